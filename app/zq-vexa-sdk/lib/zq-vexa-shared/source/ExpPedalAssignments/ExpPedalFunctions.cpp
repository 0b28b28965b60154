/*
 * Compares the MIDI and on-off pedal functions, converts them to and from JSON, and handles the
 * variant that can hold any kind of function. Writing visits the variant and calls the to_json of
 * the kind it holds. Reading goes through parseExpPedalFunction, which picks the kind by the word
 * in "func" and appends the result to the caller's list.
 */
#include "zq-vexa-shared/source/ExpPedalAssignments/ExpPedalFunctions.h"

#include "dsp4-utility/Exception.h"
#include "zq-vexa-shared/source/JsonFieldReading.h"

#include <tuple>

namespace zorv {

bool operator==(const ExpMidiFunction& lhs, const ExpMidiFunction& rhs)
{
    return std::tie(lhs.func, lhs.channel, lhs.cc, lhs.heel, lhs.toe, lhs.taper, lhs.liveMode) ==
           std::tie(rhs.func, rhs.channel, rhs.cc, rhs.heel, rhs.toe, rhs.taper, rhs.liveMode);
}

bool operator!=(const ExpMidiFunction& lhs, const ExpMidiFunction& rhs)
{
    return !(lhs == rhs);
}

bool operator==(const ExpOnOffFunction& lhs, const ExpOnOffFunction& rhs)
{
    return std::tie(lhs.func, lhs.nodeId, lhs.groupId) == std::tie(rhs.func, rhs.nodeId, rhs.groupId);
}

bool operator!=(const ExpOnOffFunction& lhs, const ExpOnOffFunction& rhs)
{
    return !(lhs == rhs);
}

void to_json(nlohmann::json& json, const ExpMidiFunction& function)
{
    // A braced list of pairs that each begin with a string becomes a JSON object, not an array.
    json = nlohmann::json{
        {"func", function.func},         {"taper", function.taper},
        {"channel", function.channel},   {"cc", function.cc},
        {"heel", function.heel},         {"toe", function.toe},
        {"liveMode", function.liveMode},
    };
}

void to_json(nlohmann::json& json, const ExpOnOffFunction& function)
{
    json =
        nlohmann::json{{"func", function.func}, {"nodeId", function.nodeId}, {"groupId", function.groupId}};
}

void from_json(const nlohmann::json& json, ExpMidiFunction& function)
{
    jsonfield::requireObject(json);
    // A key that is absent leaves the default of the fresh object, not the value the target held
    // before.
    ExpMidiFunction read;
    jsonfield::readOptional<std::string>(json, "func", read.func);
    jsonfield::readOptional<int32_t>(json, "channel", read.channel);
    jsonfield::readOptional<int32_t>(json, "cc", read.cc);
    jsonfield::readOptional<int32_t>(json, "heel", read.heel);
    jsonfield::readOptional<int32_t>(json, "toe", read.toe);
    jsonfield::readOptional<std::string>(json, "taper", read.taper);
    jsonfield::readOptional<bool>(json, "liveMode", read.liveMode);
    function = std::move(read);
}

void from_json(const nlohmann::json& json, ExpOnOffFunction& function)
{
    jsonfield::requireObject(json);
    ExpOnOffFunction read;
    jsonfield::readOptional<std::string>(json, "func", read.func);
    jsonfield::readOptional<std::string>(json, "nodeId", read.nodeId);
    jsonfield::readOptional<std::string>(json, "groupId", read.groupId);
    function = std::move(read);
}

void to_json(nlohmann::json& json, const ExpressionPedalFunction& function)
{
    // The held alternative has its own type, so overload resolution picks that kind's to_json and
    // not this function again.
    std::visit([&json](const auto& held) { to_json(json, held); }, function);
}

void parseExpPedalFunction(const nlohmann::json& json, std::vector<ExpressionPedalFunction>& functions)
{
    // An empty element adds nothing, so positions in the list can differ from those in the JSON:
    // after one empty element, the next function gets index 0 in a new list.
    if (jsonfield::isEmptyElement(json)) {
        return;
    }
    // Required here although the MIDI and on-off readers treat "func" as optional: without it the
    // kind is unknown, and at() throws.
    const std::string func = json.at("func").get<std::string>();
    if (func == "midi") {
        // The element is converted in full before it is appended, so one that throws adds nothing
        // to the list.
        functions.emplace_back(json.get<ExpMidiFunction>());
    } else if (func == "param") {
        functions.emplace_back(json.get<ExpParamFunction>());
    } else if (func == "on-off") {
        functions.emplace_back(json.get<ExpOnOffFunction>());
    } else {
        // Reached for any other word, compared exactly: "Midi" or "onoff" is refused.
        ZQ_THROW("Unknown function type found in json. %s", func.c_str());
    }
}

} // namespace zorv
