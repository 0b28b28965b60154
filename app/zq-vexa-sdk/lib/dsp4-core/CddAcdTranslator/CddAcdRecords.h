#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The records that the catalogue's control definitions and unit definitions are read into. Only the keys
// the device SDK uses are kept; everything else in a definition is never looked at.

namespace zorv {

struct DisplayNames
{
    std::string name32; // the full text
    std::string name8;  // the short text for small displays
};

inline bool operator==(const DisplayNames& left, const DisplayNames& right)
{
    return left.name32 == right.name32 && left.name8 == right.name8;
}
inline bool operator!=(const DisplayNames& left, const DisplayNames& right)
{
    return !(left == right);
}

// How a numeric control shows its value; the defaults are what a control without a display map shows.
struct DisplayMap
{
    float min = 0.0f;
    float max = 100.0f;
    float step = 1.0f;
    std::string taper = "t50";
    std::string units = "%";
    int32_t precision = 0;
};

// The wire range a control's display range stands for, when it is not the parameter's own range.
struct AcdMap
{
    std::optional<float> min;
    std::optional<float> max;
};

// One control of a control definition.
struct UiElement
{
    std::string controlId;
    DisplayNames displayNames;
    std::string displayType;
    DisplayMap displayMap;
    std::vector<DisplayNames> displayListItems;
    std::vector<int32_t> acdListMap; // for each choice, the index of the wire value it stands for
    std::vector<std::string> cabIds;
    AcdMap acdMap;
};

struct CddInfo
{
    DisplayNames displayNames;
    std::optional<std::string> comments;
    std::optional<std::string> graphic;
};

// One control definition: how the parameters of one unit model are shown.
struct Cdd
{
    std::string quarneId;
    CddInfo info;
    std::vector<UiElement> ui;
};

struct AcdInfo
{
    std::string tapTempo;
    std::string tapTempoParam;
    std::string algoRootFolder;
    std::vector<std::string> comments;
};

struct AcdIo
{
    bool hasBypass = false;
    int32_t inputs = 0;
    int32_t outputs = 0;
};

// One parameter of a unit definition, with the wire values the device accepts for it.
struct AcdParameter
{
    std::string controlId;
    std::string controlType;
    std::optional<float> min;
    std::optional<float> max;
    std::vector<std::string> listItems;
};

// One unit definition: a unit model's tap-tempo binding, inputs, outputs and parameters.
struct Acd
{
    std::string quarneId;
    AcdInfo info;
    AcdIo io;
    std::vector<AcdParameter> parameters;
};

// Read a parsed definition into its record. A missing required key or a value of the wrong JSON type
// throws the JSON library's exception and nothing is returned: a definition is taken whole or not at all.
// Cabinet selectors without their own cabinet ids, and the microphone selectors, get their choices from
// the shared cabinet and microphone tables.
void from_json(const nlohmann::json& json, Cdd& cdd);
void from_json(const nlohmann::json& json, Acd& acd);

// Write a record back in the shape it was read from, so that a rewritten definition reads again into the
// same record. Optional texts, ranges and the wire-range map appear only when set, a parameter's list only
// when it has items; a control's display map, choices, list map and cabinet ids are always written (the
// written cabinet ids keep the reader from appending the shared cabinet table a second time).
void to_json(nlohmann::json& json, const Cdd& cdd);
void to_json(nlohmann::json& json, const Acd& acd);

} // namespace zorv
