#include "zq-vexa-shared/source/FootswitchAssignments/FootswitchFunctions.h"

#include "zq-vexa-shared/source/JsonFieldReading.h"

#include <tuple>

namespace zorv {

namespace {

// The fields every function ends with, for comparisons.
template <typename Function>
auto commonFields(const Function& f)
{
    return std::tie(f.func, f.colorA, f.colorB, f.customLabel, f.switchType, f.isActive, f.linkGroup);
}

template <typename Function>
void writeCommon(nlohmann::json& json, const Function& function)
{
    json["func"] = function.func;
    json["colorA"] = static_cast<int32_t>(function.colorA);
    json["colorB"] = static_cast<int32_t>(function.colorB);
    json["customLabel"] = function.customLabel;
    json["switchType"] = static_cast<int32_t>(function.switchType);
    json["isActive"] = function.isActive;
    json["linkGroup"] = static_cast<int32_t>(function.linkGroup);
}

template <typename Function>
void readCommon(const nlohmann::json& json, Function& function)
{
    jsonfield::requireObject(json);
    jsonfield::readOptional<std::string>(json, "func", function.func);
    jsonfield::readOptional<int32_t>(json, "colorA", function.colorA);
    jsonfield::readOptional<int32_t>(json, "colorB", function.colorB);
    jsonfield::readOptional<std::string>(json, "customLabel", function.customLabel);
    jsonfield::readOptional<int32_t>(json, "switchType", function.switchType);
    jsonfield::readOptional<bool>(json, "isActive", function.isActive);
    jsonfield::readOptional<int32_t>(json, "linkGroup", function.linkGroup);
}

// The six functions without fields of their own.
template <typename Function>
void writeCommonOnly(nlohmann::json& json, const Function& function)
{
    nlohmann::json written;
    writeCommon(written, function);
    json = std::move(written);
}

template <typename Function>
void readCommonOnly(const nlohmann::json& json, Function& function)
{
    Function read;
    readCommon(json, read);
    function = std::move(read);
}

// A present key must hold an array; null is not taken for an empty one.
const nlohmann::json* findArray(const nlohmann::json& json, const char* key)
{
    const auto found = json.find(key);
    if (found == json.end()) {
        return nullptr;
    }
    if (!found->is_array()) {
        throw nlohmann::json::type_error::create(
            302, std::string("type must be array, but is ") + found->type_name(), &*found);
    }
    return &*found;
}

template <typename Function>
bool tryRead(const nlohmann::json& json, const std::string& func, FootswitchFunction& function)
{
    if (func != Function{}.func) {
        return false;
    }
    Function read;
    from_json(json, read);
    function = std::move(read);
    return true;
}

template <typename... Functions>
void readAlternative(const nlohmann::json& json, const std::string& func, FootswitchFunction& function,
                     std::variant<Functions...>*)
{
    (tryRead<Functions>(json, func, function) || ...);
}

} // namespace

#define ZQ_FTSW_EQUALITY(Type, ...)                                                                          \
    bool operator==(const Type& lhs, const Type& rhs)                                                        \
    {                                                                                                        \
        const auto own = [](const Type& f) { return std::tie(__VA_ARGS__); };                                \
        return commonFields(lhs) == commonFields(rhs) && own(lhs) == own(rhs);                               \
    }                                                                                                        \
    bool operator!=(const Type& lhs, const Type& rhs)                                                        \
    {                                                                                                        \
        return !(lhs == rhs);                                                                                \
    }

ZQ_FTSW_EQUALITY(FtswAmpControl1Function, f.func)
ZQ_FTSW_EQUALITY(FtswAmpControl2Function, f.func)
ZQ_FTSW_EQUALITY(FtswMidiFunction, f.channel, f.cc, f.valueA, f.valueB)
ZQ_FTSW_EQUALITY(FtswMidiPCFunction, f.channel, f.pc)
ZQ_FTSW_EQUALITY(FtswOnOffFunction, f.nodes)
ZQ_FTSW_EQUALITY(FtswTapFunction, f.func)
ZQ_FTSW_EQUALITY(FtswTapTunerFunction, f.func)
ZQ_FTSW_EQUALITY(FtswTunerFunction, f.func)
ZQ_FTSW_EQUALITY(FtswModeFunction, f.func)
ZQ_FTSW_EQUALITY(FtswSceneFunction, f.sceneSlot, f.ampControl1, f.ampControl2, f.spillover, f.midiData)
ZQ_FTSW_EQUALITY(FtswLooperFunction, f.looperType)

#undef ZQ_FTSW_EQUALITY

bool operator==(const FtswOnOffFunction::UniqueId& lhs, const FtswOnOffFunction::UniqueId& rhs)
{
    return lhs.groupId == rhs.groupId && lhs.nodeId == rhs.nodeId;
}

bool operator!=(const FtswOnOffFunction::UniqueId& lhs, const FtswOnOffFunction::UniqueId& rhs)
{
    return !(lhs == rhs);
}

void to_json(nlohmann::json& json, const FtswOnOffFunction::UniqueId& node)
{
    json = nlohmann::json{{"groupId", node.groupId}, {"nodeId", node.nodeId}};
}

void from_json(const nlohmann::json& json, FtswOnOffFunction::UniqueId& node)
{
    jsonfield::requireObject(json);
    FtswOnOffFunction::UniqueId read;
    jsonfield::readOptional<std::string>(json, "groupId", read.groupId);
    jsonfield::readOptional<std::string>(json, "nodeId", read.nodeId);
    node = std::move(read);
}

void to_json(nlohmann::json& json, const FtswAmpControl1Function& function)
{
    writeCommonOnly(json, function);
}

void from_json(const nlohmann::json& json, FtswAmpControl1Function& function)
{
    readCommonOnly(json, function);
}

void to_json(nlohmann::json& json, const FtswAmpControl2Function& function)
{
    writeCommonOnly(json, function);
}

void from_json(const nlohmann::json& json, FtswAmpControl2Function& function)
{
    readCommonOnly(json, function);
}

void to_json(nlohmann::json& json, const FtswMidiFunction& function)
{
    nlohmann::json written;
    writeCommon(written, function);
    written["channel"] = function.channel;
    written["cc"] = function.cc;
    written["valueA"] = function.valueA;
    written["valueB"] = function.valueB;
    json = std::move(written);
}

void from_json(const nlohmann::json& json, FtswMidiFunction& function)
{
    FtswMidiFunction read;
    readCommon(json, read);
    jsonfield::readOptional<uint32_t>(json, "channel", read.channel);
    jsonfield::readOptional<uint32_t>(json, "cc", read.cc);
    jsonfield::readOptional<uint32_t>(json, "valueA", read.valueA);
    jsonfield::readOptional<uint32_t>(json, "valueB", read.valueB);
    function = std::move(read);
}

void to_json(nlohmann::json& json, const FtswMidiPCFunction& function)
{
    nlohmann::json written;
    writeCommon(written, function);
    written["channel"] = function.channel;
    written["pc"] = function.pc;
    json = std::move(written);
}

void from_json(const nlohmann::json& json, FtswMidiPCFunction& function)
{
    FtswMidiPCFunction read;
    readCommon(json, read);
    jsonfield::readOptional<uint32_t>(json, "channel", read.channel);
    jsonfield::readOptional<uint32_t>(json, "pc", read.pc);
    function = std::move(read);
}

void to_json(nlohmann::json& json, const FtswOnOffFunction& function)
{
    nlohmann::json written;
    writeCommon(written, function);
    written["nodes"] = nlohmann::json::array();
    for (const auto& node : function.nodes) {
        written["nodes"].push_back(node);
    }
    json = std::move(written);
}

void from_json(const nlohmann::json& json, FtswOnOffFunction& function)
{
    FtswOnOffFunction read;
    readCommon(json, read);
    if (const nlohmann::json* nodes = findArray(json, "nodes")) {
        for (const auto& node : *nodes) {
            read.nodes.push_back(node.get<FtswOnOffFunction::UniqueId>());
        }
    }
    function = std::move(read);
}

void to_json(nlohmann::json& json, const FtswTapFunction& function)
{
    writeCommonOnly(json, function);
}

void from_json(const nlohmann::json& json, FtswTapFunction& function)
{
    readCommonOnly(json, function);
}

void to_json(nlohmann::json& json, const FtswTapTunerFunction& function)
{
    writeCommonOnly(json, function);
}

void from_json(const nlohmann::json& json, FtswTapTunerFunction& function)
{
    readCommonOnly(json, function);
}

void to_json(nlohmann::json& json, const FtswTunerFunction& function)
{
    writeCommonOnly(json, function);
}

void from_json(const nlohmann::json& json, FtswTunerFunction& function)
{
    readCommonOnly(json, function);
}

void to_json(nlohmann::json& json, const FtswModeFunction& function)
{
    writeCommonOnly(json, function);
}

void from_json(const nlohmann::json& json, FtswModeFunction& function)
{
    readCommonOnly(json, function);
}

void to_json(nlohmann::json& json, const FtswSceneFunction& function)
{
    nlohmann::json written;
    writeCommon(written, function);
    written["sceneSlot"] = static_cast<int32_t>(function.sceneSlot);
    written["ampControl1"] = function.ampControl1;
    written["ampControl2"] = function.ampControl2;
    written["spillover"] = function.spillover;
    written["midiData"] = nlohmann::json::array();
    for (const auto& message : function.midiData) {
        written["midiData"].push_back(message);
    }
    json = std::move(written);
}

void from_json(const nlohmann::json& json, FtswSceneFunction& function)
{
    FtswSceneFunction read;
    readCommon(json, read);
    jsonfield::readOptional<int32_t>(json, "sceneSlot", read.sceneSlot);
    jsonfield::readOptional<bool>(json, "ampControl1", read.ampControl1);
    jsonfield::readOptional<bool>(json, "ampControl2", read.ampControl2);
    jsonfield::readOptional<bool>(json, "spillover", read.spillover);
    if (const nlohmann::json* midiData = findArray(json, "midiData")) {
        for (const auto& message : *midiData) {
            parseOnLoadMidiMessageFunction(message, read.midiData);
        }
    }
    function = std::move(read);
}

void to_json(nlohmann::json& json, const FtswLooperFunction& function)
{
    nlohmann::json written;
    writeCommon(written, function);
    written["looperType"] = static_cast<int32_t>(function.looperType);
    json = std::move(written);
}

void from_json(const nlohmann::json& json, FtswLooperFunction& function)
{
    FtswLooperFunction read;
    readCommon(json, read);
    jsonfield::readOptional<int32_t>(json, "looperType", read.looperType);
    function = std::move(read);
}

void to_json(nlohmann::json& json, const FootswitchFunction& function)
{
    std::visit([&json](const auto& held) { to_json(json, held); }, function);
}

void from_json(const nlohmann::json& json, FootswitchFunction& function)
{
    const std::string func = json.at("func").get<std::string>();
    readAlternative(json, func, function, static_cast<FootswitchFunction*>(nullptr));
}

void parseFootswitchFunction(const nlohmann::json& json, std::vector<FootswitchFunction>& functions)
{
    if (jsonfield::isEmptyElement(json)) {
        return;
    }
    FootswitchFunction function;
    from_json(json, function);
    functions.push_back(std::move(function));
}

} // namespace zorv
