#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace zorv {

// One MIDI message that the device sends when a preset loads (also the MIDI messages of a footswitch scene
// function). Values are passed through as the device stores them; no range is checked.
struct OnLoadMidiMessageFunction
{
    uint32_t channel = 0;
    uint32_t pcValue = 0;
    uint32_t ccNumber = 0;
    uint32_t ccValue = 0;
};

bool operator==(const OnLoadMidiMessageFunction& lhs, const OnLoadMidiMessageFunction& rhs);
bool operator!=(const OnLoadMidiMessageFunction& lhs, const OnLoadMidiMessageFunction& rhs);

// The preset's on-load MIDI messages. A plain value, copied into signals; used on one thread at a time.
class OnLoadMidiMsgAssignments
{
public:
    // The device keeps at most this many; additions beyond it are refused.
    static constexpr std::size_t MAX_ASSIGNMENTS = 5;

    // Appends while fewer than MAX_ASSIGNMENTS are held; otherwise changes nothing and returns false.
    bool addAssignment(OnLoadMidiMessageFunction function);
    std::size_t getAssignmentCount() const;
    // An index at or past the count logs a warning and changes nothing.
    bool removeAssignment(unsigned index);
    bool changeAssignment(unsigned index, OnLoadMidiMessageFunction function);
    void clearAssignments();

    // Empty for an index at or past the count.
    std::optional<OnLoadMidiMessageFunction> getAssignment(unsigned index) const;
    const std::vector<OnLoadMidiMessageFunction>& getUnderlying() const { return mAssignments; }

    friend bool operator==(const OnLoadMidiMsgAssignments& lhs, const OnLoadMidiMsgAssignments& rhs)
    {
        return lhs.mAssignments == rhs.mAssignments;
    }
    friend bool operator!=(const OnLoadMidiMsgAssignments& lhs, const OnLoadMidiMsgAssignments& rhs)
    {
        return !(lhs == rhs);
    }

private:
    friend void from_json(const nlohmann::json& json, OnLoadMidiMsgAssignments& assignments);

    std::vector<OnLoadMidiMessageFunction> mAssignments;
};

// One message object {"ccNumber", "ccValue", "channel", "pcValue"}, all unsigned integers.
void to_json(nlohmann::json& json, const OnLoadMidiMessageFunction& function);
// Needs all four keys holding numbers; throws the JSON library's errors otherwise.
void from_json(const nlohmann::json& json, OnLoadMidiMessageFunction& function);

// Reads one message object and appends it, whatever the list's length. null, {} and [] append nothing.
void parseOnLoadMidiMessageFunction(const nlohmann::json& json,
                                    std::vector<OnLoadMidiMessageFunction>& functions);

// Appends one object per message to the array; an empty list leaves the JSON value as it was (null for a
// fresh value).
void to_json(nlohmann::json& json, const OnLoadMidiMsgAssignments& assignments);
// Appends every element of the value (null has none) to the target, without the MAX_ASSIGNMENTS limit:
// presets may hold more than the editor lets the user add. On an error the target is left unchanged.
void from_json(const nlohmann::json& json, OnLoadMidiMsgAssignments& assignments);

} // namespace zorv
