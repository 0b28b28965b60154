#pragma once

#include "Shared/AssignmentTypes.h"
#include "Shared/ColorTypes.h"
#include "Shared/SceneTypes.h"
#include "zq-vexa-shared/source/FootswitchAssignments/FtswCommonTypes.h"
#include "zq-vexa-shared/source/FootswitchAssignments/FtswParameterChangeFunction.h"
#include "zq-vexa-shared/source/OnLoadMidiMsgAssignments/OnLoadMidiMsgAssignments.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The functions a footswitch can carry. Each begins with its kind word ("func"), which names it in presets
// and messages, and ends with the fields every function has (colours, label, switch type, state, link
// group). Defaults are those of a function the user has just added.

namespace zorv {

// Switches the amp's control output 1.
struct FtswAmpControl1Function
{
    std::string func = "ampcontrol1";
    RgbColor colorA = RgbColor::RedFull;
    RgbColor colorB = RgbColor::Off;
    std::string customLabel;
    FtswSwitchType switchType = FtswSwitchType::Latching;
    bool isActive = true;
    LinkGroup linkGroup = LinkGroup::None;
};

// Switches the amp's control output 2.
struct FtswAmpControl2Function
{
    std::string func = "ampcontrol2";
    RgbColor colorA = RgbColor::RedFull;
    RgbColor colorB = RgbColor::Off;
    std::string customLabel;
    FtswSwitchType switchType = FtswSwitchType::Latching;
    bool isActive = true;
    LinkGroup linkGroup = LinkGroup::None;
};

// Sends a MIDI control change: valueA when the function becomes active, valueB when it does not.
struct FtswMidiFunction
{
    std::string func = "midi";
    uint32_t channel = 0;
    uint32_t cc = 0;
    uint32_t valueA = 0;
    uint32_t valueB = 0;
    RgbColor colorA = RgbColor::RedFull;
    RgbColor colorB = RgbColor::Off;
    std::string customLabel;
    FtswSwitchType switchType = FtswSwitchType::Latching;
    bool isActive = true;
    LinkGroup linkGroup = LinkGroup::None;
};

// Sends a MIDI program change.
struct FtswMidiPCFunction
{
    std::string func = "midiPC";
    uint32_t channel = 0;
    uint32_t pc = 0;
    RgbColor colorA = RgbColor::RedFull;
    RgbColor colorB = RgbColor::Off;
    std::string customLabel;
    FtswSwitchType switchType = FtswSwitchType::Latching;
    bool isActive = true;
    LinkGroup linkGroup = LinkGroup::None;
};

// Switches units of the signal chain on and off.
struct FtswOnOffFunction
{
    // A unit of the chain: its group text ("G1", "M2", ...) and its node id.
    struct UniqueId
    {
        std::string groupId;
        std::string nodeId;
    };

    std::string func = "on-off";
    std::vector<UniqueId> nodes;
    RgbColor colorA = RgbColor::RedFull;
    RgbColor colorB = RgbColor::Off;
    std::string customLabel;
    FtswSwitchType switchType = FtswSwitchType::Latching;
    bool isActive = true;
    LinkGroup linkGroup = LinkGroup::None;
};

// Taps the tempo.
struct FtswTapFunction
{
    std::string func = "tap";
    RgbColor colorA = RgbColor::RedFull;
    RgbColor colorB = RgbColor::Off;
    std::string customLabel;
    FtswSwitchType switchType = FtswSwitchType::Latching;
    bool isActive = true;
    LinkGroup linkGroup = LinkGroup::None;
};

// Tap tempo and tuner on one footswitch.
struct FtswTapTunerFunction
{
    std::string func = "tap-tuner";
    RgbColor colorA = RgbColor::RedFull;
    RgbColor colorB = RgbColor::Off;
    std::string customLabel;
    FtswSwitchType switchType = FtswSwitchType::Latching;
    bool isActive = true;
    LinkGroup linkGroup = LinkGroup::None;
};

// Opens the tuner.
struct FtswTunerFunction
{
    std::string func = "tuner";
    RgbColor colorA = RgbColor::RedFull;
    RgbColor colorB = RgbColor::Off;
    std::string customLabel;
    FtswSwitchType switchType = FtswSwitchType::Latching;
    bool isActive = true;
    LinkGroup linkGroup = LinkGroup::None;
};

// Changes the footswitch mode.
struct FtswModeFunction
{
    std::string func = "mode";
    RgbColor colorA = RgbColor::RedFull;
    RgbColor colorB = RgbColor::Off;
    std::string customLabel;
    FtswSwitchType switchType = FtswSwitchType::Latching;
    bool isActive = true;
    LinkGroup linkGroup = LinkGroup::None;
};

// Loads a scene, with the scene's amp control and spillover states and the MIDI messages sent with it.
struct FtswSceneFunction
{
    std::string func = "scene";
    SceneSlot sceneSlot = SceneSlot::scene1;
    RgbColor colorA = RgbColor::RedFull;
    RgbColor colorB = RgbColor::Off;
    std::string customLabel;
    FtswSwitchType switchType = FtswSwitchType::Latching;
    bool isActive = true;
    bool ampControl1 = false;
    bool ampControl2 = false;
    bool spillover = true;
    std::vector<OnLoadMidiMessageFunction> midiData;
    LinkGroup linkGroup = LinkGroup::None;
};

// Drives the looper.
struct FtswLooperFunction
{
    std::string func = "looper";
    FtswLooperType looperType = FtswLooperType::Single;
    RgbColor colorA = RgbColor::PurpleFull;
    RgbColor colorB = RgbColor::Off;
    std::string customLabel;
    FtswSwitchType switchType = FtswSwitchType::Latching;
    bool isActive = false;
    LinkGroup linkGroup = LinkGroup::None;
};

// The index of each alternative is what the footswitch models dispatch on: never reorder.
using FootswitchFunction =
    std::variant<FtswAmpControl1Function, FtswAmpControl2Function, FtswMidiFunction, FtswMidiPCFunction,
                 FtswOnOffFunction, FtswParameterChangeFunction, FtswTapFunction, FtswTapTunerFunction,
                 FtswTunerFunction, FtswModeFunction, FtswSceneFunction, FtswLooperFunction>;

bool operator==(const FtswOnOffFunction::UniqueId& lhs, const FtswOnOffFunction::UniqueId& rhs);
bool operator!=(const FtswOnOffFunction::UniqueId& lhs, const FtswOnOffFunction::UniqueId& rhs);
bool operator==(const FtswAmpControl1Function& lhs, const FtswAmpControl1Function& rhs);
bool operator!=(const FtswAmpControl1Function& lhs, const FtswAmpControl1Function& rhs);
bool operator==(const FtswAmpControl2Function& lhs, const FtswAmpControl2Function& rhs);
bool operator!=(const FtswAmpControl2Function& lhs, const FtswAmpControl2Function& rhs);
bool operator==(const FtswMidiFunction& lhs, const FtswMidiFunction& rhs);
bool operator!=(const FtswMidiFunction& lhs, const FtswMidiFunction& rhs);
bool operator==(const FtswMidiPCFunction& lhs, const FtswMidiPCFunction& rhs);
bool operator!=(const FtswMidiPCFunction& lhs, const FtswMidiPCFunction& rhs);
bool operator==(const FtswOnOffFunction& lhs, const FtswOnOffFunction& rhs);
bool operator!=(const FtswOnOffFunction& lhs, const FtswOnOffFunction& rhs);
bool operator==(const FtswTapFunction& lhs, const FtswTapFunction& rhs);
bool operator!=(const FtswTapFunction& lhs, const FtswTapFunction& rhs);
bool operator==(const FtswTapTunerFunction& lhs, const FtswTapTunerFunction& rhs);
bool operator!=(const FtswTapTunerFunction& lhs, const FtswTapTunerFunction& rhs);
bool operator==(const FtswTunerFunction& lhs, const FtswTunerFunction& rhs);
bool operator!=(const FtswTunerFunction& lhs, const FtswTunerFunction& rhs);
bool operator==(const FtswModeFunction& lhs, const FtswModeFunction& rhs);
bool operator!=(const FtswModeFunction& lhs, const FtswModeFunction& rhs);
bool operator==(const FtswSceneFunction& lhs, const FtswSceneFunction& rhs);
bool operator!=(const FtswSceneFunction& lhs, const FtswSceneFunction& rhs);
bool operator==(const FtswLooperFunction& lhs, const FtswLooperFunction& rhs);
bool operator!=(const FtswLooperFunction& lhs, const FtswLooperFunction& rhs);

// JSON: one object whose keys are the field names. Readers take every key as optional (a missing key keeps
// the default of a new function of that kind), but a key that is present must hold a value of the right
// type, else the JSON library's type error is thrown and the target is left unchanged.
void to_json(nlohmann::json& json, const FtswOnOffFunction::UniqueId& node);
void from_json(const nlohmann::json& json, FtswOnOffFunction::UniqueId& node);
void to_json(nlohmann::json& json, const FtswAmpControl1Function& function);
void from_json(const nlohmann::json& json, FtswAmpControl1Function& function);
void to_json(nlohmann::json& json, const FtswAmpControl2Function& function);
void from_json(const nlohmann::json& json, FtswAmpControl2Function& function);
void to_json(nlohmann::json& json, const FtswMidiFunction& function);
void from_json(const nlohmann::json& json, FtswMidiFunction& function);
void to_json(nlohmann::json& json, const FtswMidiPCFunction& function);
void from_json(const nlohmann::json& json, FtswMidiPCFunction& function);
void to_json(nlohmann::json& json, const FtswOnOffFunction& function);
void from_json(const nlohmann::json& json, FtswOnOffFunction& function);
void to_json(nlohmann::json& json, const FtswTapFunction& function);
void from_json(const nlohmann::json& json, FtswTapFunction& function);
void to_json(nlohmann::json& json, const FtswTapTunerFunction& function);
void from_json(const nlohmann::json& json, FtswTapTunerFunction& function);
void to_json(nlohmann::json& json, const FtswTunerFunction& function);
void from_json(const nlohmann::json& json, FtswTunerFunction& function);
void to_json(nlohmann::json& json, const FtswModeFunction& function);
void from_json(const nlohmann::json& json, FtswModeFunction& function);
void to_json(nlohmann::json& json, const FtswSceneFunction& function);
void from_json(const nlohmann::json& json, FtswSceneFunction& function);
void to_json(nlohmann::json& json, const FtswLooperFunction& function);
void from_json(const nlohmann::json& json, FtswLooperFunction& function);

// Writes the held function. Throws as the parameter-change writer does; the JSON value is then unchanged.
void to_json(nlohmann::json& json, const FootswitchFunction& function);
// Replaces the function with the kind named by "func" (case-sensitive) read from the object. A "func"
// naming no kind leaves the function unchanged and is no error; a failed read throws and leaves it
// unchanged too.
void from_json(const nlohmann::json& json, FootswitchFunction& function);

// Appends one function read from the element, starting from a default amp control 1 function (so an
// unknown "func" appends that default). null, {} and [] append nothing. Throws when the read fails.
void parseFootswitchFunction(const nlohmann::json& json, std::vector<FootswitchFunction>& functions);

} // namespace zorv
