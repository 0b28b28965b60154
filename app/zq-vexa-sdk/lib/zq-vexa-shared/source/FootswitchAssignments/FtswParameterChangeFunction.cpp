/*
 * Compares parameter-change functions and converts them to and from JSON. A value travels as plain
 * JSON beside a "valueType" number, which is the index of the held alternative in
 * AssignmentParameterValue: writing derives the number from valueA, and reading uses it to pick
 * the type in which both values are fetched. Both directions fill a local object first and move it
 * into the caller's argument as the last step, so an exception on the way leaves that argument as
 * it was.
 */
#include "zq-vexa-shared/source/FootswitchAssignments/FtswParameterChangeFunction.h"

#include "dsp4-utility/Exception.h"
#include "dsp4-utility/QuarneDebug.h"
#include "zq-vexa-shared/source/JsonFieldReading.h"

#include <tuple>

namespace zorv {

namespace {

// The "valueType" numbers: the index of each kind in AssignmentParameterValue.
enum ValueKind : uint32_t
{
    // These numbers are stored in documents and also matched against value.index(), so reordering
    // the variant's alternatives or renumbering here would change how existing documents are read.
    None = 0,
    Int = 1,
    Float = 2,
    Bool = 3,
    String = 4,
};

nlohmann::json valueToJson(const AssignmentParameterValue& value)
{
    switch (value.index()) {
    case Int:
        return std::get<int32_t>(value);
    case Float:
        // Widening is exact, so narrowing on reading gives the same float back; 0.1f is written as
        // 0.10000000149011612.
        return static_cast<double>(std::get<float>(value));
    case Bool:
        return std::get<bool>(value);
    case String:
        return std::get<std::string>(value);
    default:
        // A value that holds nothing is written as null, so the key is still present.
        return nullptr;
    }
}

template <typename T>
void readValues(const nlohmann::json& json, FtswParameterChangeFunction& function)
{
    // at() throws when the key is missing. One T serves both keys, so a pair read here is of one
    // kind and can be written again.
    function.valueA = jsonfield::read<T>(json.at("valueA"));
    function.valueB = jsonfield::read<T>(json.at("valueB"));
}

} // namespace

bool operator==(const FtswParameterChangeFunction& lhs, const FtswParameterChangeFunction& rhs)
{
    return std::tie(lhs.func, lhs.groupId, lhs.nodeId, lhs.parameterId, lhs.valueA, lhs.valueB, lhs.colorA,
                    lhs.colorB, lhs.customLabel, lhs.switchType, lhs.isActive, lhs.linkGroup) ==
           std::tie(rhs.func, rhs.groupId, rhs.nodeId, rhs.parameterId, rhs.valueA, rhs.valueB, rhs.colorA,
                    rhs.colorB, rhs.customLabel, rhs.switchType, rhs.isActive, rhs.linkGroup);
}

bool operator!=(const FtswParameterChangeFunction& lhs, const FtswParameterChangeFunction& rhs)
{
    return !(lhs == rhs);
}

void to_json(nlohmann::json& json, const FtswParameterChangeFunction& function)
{
    nlohmann::json written;
    written["func"] = function.func;
    written["groupId"] = function.groupId;
    written["nodeId"] = function.nodeId;
    written["parameterId"] = function.parameterId;
    written["valueA"] = valueToJson(function.valueA);
    written["valueB"] = valueToJson(function.valueB);
    // "valueType" stands for both values, so a pair of different kinds has no JSON form.
    if (function.valueA.index() != function.valueB.index()) {
        ZQ_THROW("Parameter assignment types are not matching.");
    }
    written["valueType"] = static_cast<uint32_t>(function.valueA.index());
    written["colorA"] = static_cast<int32_t>(function.colorA);
    written["colorB"] = static_cast<int32_t>(function.colorB);
    written["customLabel"] = function.customLabel;
    written["switchType"] = static_cast<int32_t>(function.switchType);
    written["isActive"] = function.isActive;
    written["linkGroup"] = static_cast<int32_t>(function.linkGroup);
    json = std::move(written);
}

void from_json(const nlohmann::json& json, FtswParameterChangeFunction& function)
{
    FtswParameterChangeFunction read;
    jsonfield::readRequired<std::string>(json, "func", read.func);
    jsonfield::readRequired<std::string>(json, "groupId", read.groupId);
    jsonfield::readRequired<std::string>(json, "nodeId", read.nodeId);
    jsonfield::readRequired<std::string>(json, "parameterId", read.parameterId);
    uint32_t valueType = None;
    jsonfield::readRequired<uint32_t>(json, "valueType", valueType);
    jsonfield::readRequired<int32_t>(json, "colorA", read.colorA);
    jsonfield::readRequired<int32_t>(json, "colorB", read.colorB);
    jsonfield::readRequired<std::string>(json, "customLabel", read.customLabel);
    jsonfield::readRequired<int32_t>(json, "switchType", read.switchType);
    jsonfield::readRequired<bool>(json, "isActive", read.isActive);
    // A missing key leaves the None that the fresh object starts with, not the link group the
    // caller's object had.
    jsonfield::readOptional<int32_t>(json, "linkGroup", read.linkGroup);

    switch (valueType) {
    case None:
        // Neither value key is looked at here or for an unknown number: the error is logged, both
        // values stay empty, and the other fields are still handed over.
        ZQ_ERROR("Recieved uninitialized type. ");
        break;
    case Int:
        readValues<int32_t>(json, read);
        break;
    case Float:
        readValues<float>(json, read);
        break;
    case Bool:
        readValues<bool>(json, read);
        break;
    case String:
        readValues<std::string>(json, read);
        break;
    default:
        ZQ_ERROR("Unknown value type.");
        break;
    }
    function = std::move(read);
}

} // namespace zorv
