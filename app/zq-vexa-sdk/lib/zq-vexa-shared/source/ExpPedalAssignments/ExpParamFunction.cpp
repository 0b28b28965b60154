/*
 * Compares pedal parameter functions and converts them to and from preset JSON. The text in
 * valueType decides the type in which heel and toe are read, while writing goes by the type the
 * variant really holds, so the two must agree for a function to survive a round trip. Both
 * directions build a local result first and hand it over at the end.
 */
#include "zq-vexa-shared/source/ExpPedalAssignments/ExpParamFunction.h"

#include "dsp4-utility/Exception.h"
#include "dsp4-utility/QuarneDebug.h"
#include "zq-vexa-shared/source/JsonFieldReading.h"

#include <tuple>

namespace zorv {

namespace {

void writeValue(nlohmann::json& json, const char* key, const AssignmentParameterValue& value)
{
    if (const auto* number = std::get_if<int32_t>(&value)) {
        json[key] = *number;
    } else if (const auto* real = std::get_if<float>(&value)) {
        // Widening to double is exact, so the float comes back unchanged, although the JSON may
        // show more digits: 0.1f becomes 0.10000000149011612.
        json[key] = static_cast<double>(*real);
    } else if (const auto* flag = std::get_if<bool>(&value)) {
        json[key] = *flag;
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        json[key] = *text;
    } else {
        // The key stays absent. readValues fetches heel and toe with at(), which throws for a
        // missing key, so both need a value if the JSON is to be read back.
        ZQ_ERROR("Recieved uninitialized type.");
    }
}

template <typename T>
void readValues(const nlohmann::json& json, ExpParamFunction& function)
{
    function.heel = jsonfield::read<T>(json.at("heel"));
    function.toe = jsonfield::read<T>(json.at("toe"));
}

} // namespace

bool operator==(const ExpParamFunction& lhs, const ExpParamFunction& rhs)
{
    // Variants are equal only if they hold the same type and value: heel as int 1 differs from
    // heel as float 1.0. A new field must be added to both ties at the same position.
    return std::tie(lhs.func, lhs.nodeId, lhs.paramId, lhs.heel, lhs.toe, lhs.taper, lhs.valueType,
                    lhs.groupId, lhs.expAutoOn, lhs.expAutoOff, lhs.liveMode) ==
           std::tie(rhs.func, rhs.nodeId, rhs.paramId, rhs.heel, rhs.toe, rhs.taper, rhs.valueType,
                    rhs.groupId, rhs.expAutoOn, rhs.expAutoOff, rhs.liveMode);
}

bool operator!=(const ExpParamFunction& lhs, const ExpParamFunction& rhs)
{
    return !(lhs == rhs);
}

void to_json(nlohmann::json& json, const ExpParamFunction& function)
{
    nlohmann::json written;
    written["nodeId"] = function.nodeId;
    written["paramId"] = function.paramId;
    written["taper"] = function.taper;
    written["valueType"] = function.valueType;
    written["func"] = function.func;
    written["groupId"] = function.groupId;
    written["expAutoOn"] = static_cast<uint32_t>(function.expAutoOn);
    written["expAutoOff"] = function.expAutoOff;
    written["liveMode"] = function.liveMode;
    writeValue(written, "heel", function.heel);
    writeValue(written, "toe", function.toe);
    json = std::move(written);
}

void from_json(const nlohmann::json& json, ExpParamFunction& function)
{
    // Starts with the struct's defaults, which remain for the optional keys that are absent:
    // expAutoOn Off, expAutoOff true, liveMode false.
    ExpParamFunction read;
    jsonfield::readRequired<std::string>(json, "func", read.func);
    jsonfield::readRequired<std::string>(json, "nodeId", read.nodeId);
    jsonfield::readRequired<std::string>(json, "paramId", read.paramId);
    jsonfield::readRequired<std::string>(json, "taper", read.taper);
    jsonfield::readRequired<std::string>(json, "valueType", read.valueType);
    jsonfield::readRequired<std::string>(json, "groupId", read.groupId);

    // Needs valueType, read above. With "int", a heel of 0 and a toe of 127 are both stored as
    // int32_t.
    if (read.valueType == "int") {
        readValues<int32_t>(json, read);
    } else if (read.valueType == "float") {
        readValues<float>(json, read);
    } else if (read.valueType == "bool") {
        readValues<bool>(json, read);
    } else if (read.valueType == "string") {
        readValues<std::string>(json, read);
    } else {
        ZQ_THROW("Incompatible type received while parsing exp json data.");
    }

    // Presets may lack these three; the defaults stand in for them.
    if (json.contains("expAutoOn")) {
        jsonfield::readRequired<uint32_t>(json, "expAutoOn", read.expAutoOn);
    } else {
        ZQ_WARN("expAutoOn not found in json data.");
    }
    if (json.contains("expAutoOff")) {
        jsonfield::readRequired<bool>(json, "expAutoOff", read.expAutoOff);
    } else {
        ZQ_WARN("expAutoOff not found in json data.");
    }
    if (json.contains("liveMode")) {
        jsonfield::readRequired<bool>(json, "liveMode", read.liveMode);
    } else {
        ZQ_WARN("liveMode not found in json data.");
    }
    // Reached only when nothing threw, which is what keeps the target unchanged on an error.
    function = std::move(read);
}

} // namespace zorv
