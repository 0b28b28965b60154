#include "dsp4-core/CddAcdTranslator/CddAcdRecords.h"

#include "dsp4-core/Constants/CabinetTable.h"
#include "dsp4-core/Constants/MicrophoneTable.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace zorv {

namespace {

using nlohmann::json;

// Every number and a boolean (0 or 1) is accepted; a value that a 32-bit field cannot hold is refused
// rather than converted with undefined behaviour.
double readNumber(const json& value)
{
    if (value.is_boolean()) {
        return value.get<bool>() ? 1.0 : 0.0;
    }
    return value.get<double>();
}

float readFloat(const json& value)
{
    const double number = readNumber(value);
    if (std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        throw json::out_of_range::create(406, "number does not fit a 32-bit float", &value);
    }
    return static_cast<float>(number);
}

// A fraction is cut off, as the device's own reader does.
int32_t readInt32(const json& value)
{
    const double number = std::trunc(readNumber(value));
    if (number < static_cast<double>(std::numeric_limits<int32_t>::min()) ||
        number > static_cast<double>(std::numeric_limits<int32_t>::max())) {
        throw json::out_of_range::create(406, "number does not fit a 32-bit integer", &value);
    }
    return static_cast<int32_t>(number);
}

std::string readString(const json& value)
{
    return value.get<std::string>();
}

bool readBool(const json& value)
{
    return value.get<bool>();
}

const json& readArray(const json& value)
{
    if (!value.is_array()) {
        throw json::type_error::create(302, std::string("type must be array, but is ") + value.type_name(),
                                       &value);
    }
    return value;
}

std::vector<std::string> readStrings(const json& value)
{
    std::vector<std::string> strings;
    for (const json& item : readArray(value)) {
        strings.push_back(readString(item));
    }
    return strings;
}

DisplayNames readDisplayNames(const json& value)
{
    DisplayNames names;
    names.name32 = readString(value.at("name32"));
    names.name8 = readString(value.at("name8"));
    return names;
}

DisplayMap readDisplayMap(const json& value)
{
    DisplayMap map;
    map.max = readFloat(value.at("max"));
    map.min = readFloat(value.at("min"));
    map.step = readFloat(value.at("step"));
    map.taper = readString(value.at("taper"));
    map.units = readString(value.at("units"));
    map.precision = readInt32(value.at("precision"));
    return map;
}

std::vector<DisplayNames> toDisplayNames(const std::vector<DisplayItem>& items)
{
    std::vector<DisplayNames> names;
    names.reserve(items.size());
    for (const DisplayItem& item : items) {
        names.push_back({item.first, item.second});
    }
    return names;
}

void appendCabinetTable(UiElement& element)
{
    for (const CabinetEntry& cabinet : kCabinetTable) {
        element.cabIds.push_back(cabinet.id);
        element.displayListItems.push_back({cabinet.longName, cabinet.shortName});
    }
}

// The definitions leave the cabinet and microphone choices to the shared tables, so that every unit offers
// the same cabinets and microphones in the same order.
void completeFromSharedTables(UiElement& element, bool hasCabIds)
{
    if (!hasCabIds && element.displayType == "cab") {
        appendCabinetTable(element);
    }
    if (!hasCabIds && element.controlId == "sicid") {
        appendCabinetTable(element);
        element.cabIds.push_back("User");
        element.cabIds.push_back("None");
        element.displayListItems.push_back({"User", "User"});
        element.displayListItems.push_back({"None", "None"});
    }

    const std::string& id = element.controlId;
    if (id == "mic" || id == "miccab2") {
        element.displayListItems = toDisplayNames(kMicrophones);
        element.acdListMap = kMicrophoneListMap;
    } else if (id == "micposition" || id == "micpositioncab2") {
        element.displayListItems = toDisplayNames(kMicPositions);
    } else if (id == "micdistance" || id == "micdistancecab2") {
        element.displayListItems = toDisplayNames(kMicDistances);
    } else if (id == "micaxis" || id == "micaxiscab2") {
        element.displayListItems = toDisplayNames(kMicAxes);
        element.acdListMap = kMicAxisListMap;
    }
}

UiElement readUiElement(const json& value)
{
    UiElement element;
    element.controlId = readString(value.at("controlId"));
    element.displayNames = readDisplayNames(value.at("displayNames"));
    element.displayType = readString(value.at("displayType"));
    if (value.contains("displayMap")) {
        element.displayMap = readDisplayMap(value.at("displayMap"));
    }
    if (value.contains("displayListItems")) {
        for (const json& item : readArray(value.at("displayListItems"))) {
            element.displayListItems.push_back(readDisplayNames(item));
        }
    }
    if (value.contains("acdListMap")) {
        for (const json& item : readArray(value.at("acdListMap"))) {
            element.acdListMap.push_back(readInt32(item));
        }
    }
    if (value.contains("acdMap")) {
        const json& map = value.at("acdMap");
        element.acdMap.min = readFloat(map.at("min"));
        element.acdMap.max = readFloat(map.at("max"));
    }
    const bool hasCabIds = value.contains("cabIds");
    if (hasCabIds) {
        element.cabIds = readStrings(value.at("cabIds"));
    }
    completeFromSharedTables(element, hasCabIds);
    return element;
}

AcdParameter readParameter(const json& value)
{
    AcdParameter parameter;
    parameter.controlId = readString(value.at("controlId"));
    parameter.controlType = readString(value.at("controlType"));
    if (value.contains("min")) {
        parameter.min = readFloat(value.at("min"));
    }
    if (value.contains("max")) {
        parameter.max = readFloat(value.at("max"));
    }
    if (value.contains("listItems")) {
        parameter.listItems = readStrings(value.at("listItems"));
    }
    return parameter;
}

json writeDisplayNames(const DisplayNames& names)
{
    return json{{"name32", names.name32}, {"name8", names.name8}};
}

json writeUiElement(const UiElement& element)
{
    json written;
    written["controlId"] = element.controlId;
    written["displayNames"] = writeDisplayNames(element.displayNames);
    written["displayType"] = element.displayType;
    const DisplayMap& map = element.displayMap;
    written["displayMap"] = json{{"max", map.max},     {"min", map.min},     {"step", map.step},
                                 {"taper", map.taper}, {"units", map.units}, {"precision", map.precision}};
    json choices = json::array();
    for (const DisplayNames& choice : element.displayListItems) {
        choices.push_back(writeDisplayNames(choice));
    }
    written["displayListItems"] = std::move(choices);
    written["acdListMap"] = element.acdListMap;
    // The reader takes a wire-range map only with both ends, so a map without ends is left out.
    if (element.acdMap.min || element.acdMap.max) {
        json acdMap = json::object();
        if (element.acdMap.min) {
            acdMap["min"] = *element.acdMap.min;
        }
        if (element.acdMap.max) {
            acdMap["max"] = *element.acdMap.max;
        }
        written["acdMap"] = std::move(acdMap);
    }
    written["cabIds"] = element.cabIds;
    return written;
}

json writeParameter(const AcdParameter& parameter)
{
    json written;
    written["controlId"] = parameter.controlId;
    written["controlType"] = parameter.controlType;
    if (parameter.min) {
        written["min"] = *parameter.min;
    }
    if (parameter.max) {
        written["max"] = *parameter.max;
    }
    if (!parameter.listItems.empty()) {
        written["listItems"] = parameter.listItems;
    }
    return written;
}

} // namespace

void to_json(nlohmann::json& json, const Cdd& cdd)
{
    nlohmann::json info;
    info["displayNames"] = writeDisplayNames(cdd.info.displayNames);
    if (cdd.info.comments) {
        info["comments"] = *cdd.info.comments;
    }
    if (cdd.info.graphic) {
        info["graphic"] = *cdd.info.graphic;
    }
    nlohmann::json ui = nlohmann::json::array();
    for (const UiElement& element : cdd.ui) {
        ui.push_back(writeUiElement(element));
    }
    json = nlohmann::json{{"quarneId", cdd.quarneId}, {"info", std::move(info)}, {"ui", std::move(ui)}};
}

void to_json(nlohmann::json& json, const Acd& acd)
{
    nlohmann::json info{{"tapTempo", acd.info.tapTempo},
                        {"tapTempoParam", acd.info.tapTempoParam},
                        {"algoRootFolder", acd.info.algoRootFolder},
                        {"comments", acd.info.comments}};
    nlohmann::json io{
        {"hasBypass", acd.io.hasBypass}, {"inputs", acd.io.inputs}, {"outputs", acd.io.outputs}};
    nlohmann::json parameters = nlohmann::json::array();
    for (const AcdParameter& parameter : acd.parameters) {
        parameters.push_back(writeParameter(parameter));
    }
    json = nlohmann::json{{"QuarneId", acd.quarneId},
                          {"info", std::move(info)},
                          {"io", std::move(io)},
                          {"parameters", std::move(parameters)}};
}

void from_json(const nlohmann::json& json, Cdd& cdd)
{
    Cdd read;
    read.quarneId = readString(json.at("quarneId"));
    const nlohmann::json& info = json.at("info");
    read.info.displayNames = readDisplayNames(info.at("displayNames"));
    if (info.contains("comments")) {
        read.info.comments = readString(info.at("comments"));
    }
    if (info.contains("graphic")) {
        read.info.graphic = readString(info.at("graphic"));
    }
    for (const nlohmann::json& element : readArray(json.at("ui"))) {
        read.ui.push_back(readUiElement(element));
    }
    cdd = std::move(read);
}

void from_json(const nlohmann::json& json, Acd& acd)
{
    Acd read;
    read.quarneId = readString(json.at("QuarneId"));
    const nlohmann::json& info = json.at("info");
    read.info.tapTempo = readString(info.at("tapTempo"));
    read.info.tapTempoParam = readString(info.at("tapTempoParam"));
    read.info.algoRootFolder = readString(info.at("algoRootFolder"));
    read.info.comments = readStrings(info.at("comments"));
    const nlohmann::json& io = json.at("io");
    read.io.hasBypass = readBool(io.at("hasBypass"));
    read.io.inputs = readInt32(io.at("inputs"));
    read.io.outputs = readInt32(io.at("outputs"));
    for (const nlohmann::json& parameter : readArray(json.at("parameters"))) {
        read.parameters.push_back(readParameter(parameter));
    }
    acd = std::move(read);
}

} // namespace zorv
