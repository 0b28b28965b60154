/*
 * Keeps a short ordered list of MIDI messages and moves it to and from JSON. Messages are
 * addressed by their position, which shifts when an earlier one is removed. The length limit is
 * applied in addAssignment and not on the JSON path, so a list read from a document can be longer
 * than five and then refuses additions until it has shrunk to four. Parsing collects messages in a
 * local vector before the target is touched.
 */
#include "zq-vexa-shared/source/OnLoadMidiMsgAssignments/OnLoadMidiMsgAssignments.h"

#include "dsp4-utility/QuarneDebug.h"
#include "zq-vexa-shared/source/JsonFieldReading.h"

#include <tuple>

namespace zorv {

bool operator==(const OnLoadMidiMessageFunction& lhs, const OnLoadMidiMessageFunction& rhs)
{
    return std::tie(lhs.channel, lhs.pcValue, lhs.ccNumber, lhs.ccValue) ==
           std::tie(rhs.channel, rhs.pcValue, rhs.ccNumber, rhs.ccValue);
}

bool operator!=(const OnLoadMidiMessageFunction& lhs, const OnLoadMidiMessageFunction& rhs)
{
    return !(lhs == rhs);
}

bool OnLoadMidiMsgAssignments::addAssignment(OnLoadMidiMessageFunction function)
{
    // Uses >= and not ==, because from_json may already have filled the list beyond the limit;
    // with seven messages held an addition is still refused.
    if (mAssignments.size() >= MAX_ASSIGNMENTS) {
        return false;
    }
    mAssignments.push_back(function);
    return true;
}

std::size_t OnLoadMidiMsgAssignments::getAssignmentCount() const
{
    return mAssignments.size();
}

bool OnLoadMidiMsgAssignments::removeAssignment(unsigned index)
{
    if (index >= mAssignments.size()) {
        ZQ_WARN("Attempting to remove assignment index %u, but size is %zu.", index, mAssignments.size());
        return false;
    }
    // The check above keeps the iterator inside the list; erasing index 0 of three moves the
    // former 1 and 2 to 0 and 1.
    mAssignments.erase(mAssignments.begin() + index);
    return true;
}

bool OnLoadMidiMsgAssignments::changeAssignment(unsigned index, OnLoadMidiMessageFunction function)
{
    if (index >= mAssignments.size()) {
        ZQ_WARN("Attempting to change assignment index %u, but size is %zu.", index, mAssignments.size());
        return false;
    }
    mAssignments[index] = function;
    return true;
}

void OnLoadMidiMsgAssignments::clearAssignments()
{
    mAssignments.clear();
}

std::optional<OnLoadMidiMessageFunction> OnLoadMidiMsgAssignments::getAssignment(unsigned index) const
{
    if (index >= mAssignments.size()) {
        return std::nullopt;
    }
    return mAssignments[index];
}

void to_json(nlohmann::json& json, const OnLoadMidiMessageFunction& function)
{
    json = nlohmann::json{
        {"channel", function.channel},
        {"pcValue", function.pcValue},
        {"ccNumber", function.ccNumber},
        {"ccValue", function.ccValue},
    };
}

void from_json(const nlohmann::json& json, OnLoadMidiMessageFunction& function)
{
    OnLoadMidiMessageFunction read;
    jsonfield::readRequired<uint32_t>(json, "channel", read.channel);
    jsonfield::readRequired<uint32_t>(json, "pcValue", read.pcValue);
    jsonfield::readRequired<uint32_t>(json, "ccNumber", read.ccNumber);
    jsonfield::readRequired<uint32_t>(json, "ccValue", read.ccValue);
    function = read;
}

void parseOnLoadMidiMessageFunction(const nlohmann::json& json,
                                    std::vector<OnLoadMidiMessageFunction>& functions)
{
    if (jsonfield::isEmptyElement(json)) {
        return;
    }
    OnLoadMidiMessageFunction function;
    from_json(json, function);
    functions.push_back(function);
}

void to_json(nlohmann::json& json, const OnLoadMidiMsgAssignments& assignments)
{
    for (const auto& function : assignments.getUnderlying()) {
        // push_back turns a null value into an array on the first message; elements already in the
        // array stay in front.
        json.push_back(function);
    }
}

void from_json(const nlohmann::json& json, OnLoadMidiMsgAssignments& assignments)
{
    std::vector<OnLoadMidiMessageFunction> read;
    for (const auto& element : json) {
        parseOnLoadMidiMessageFunction(element, read);
    }
    // Reached only when every element has parsed. Messages already held stay in front: two held
    // and three read give five.
    assignments.mAssignments.insert(assignments.mAssignments.end(), read.begin(), read.end());
}

} // namespace zorv
