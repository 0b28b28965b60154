#pragma once

#include "zq-vexa-shared/source/ExpPedalAssignments/ExpParamFunction.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// The functions an expression input can carry. Each stores its kind word in "func", which tells the kinds
// apart in presets and messages.

namespace zorv {

// Sends a MIDI control change that follows the pedal from heel to toe.
struct ExpMidiFunction
{
    std::string func = "midi";
    int32_t channel = 0;
    int32_t cc = 0;
    int32_t heel = 0;
    int32_t toe = 127;
    std::string taper = "t50";
    bool liveMode = false;
};

// Switches one unit of the signal chain on and off.
struct ExpOnOffFunction
{
    std::string func = "on-off";
    std::string nodeId;
    std::string groupId = "M1";
};

// The index of each alternative is what the pedal models dispatch on: never reorder.
using ExpressionPedalFunction = std::variant<ExpMidiFunction, ExpOnOffFunction, ExpParamFunction>;

bool operator==(const ExpMidiFunction& lhs, const ExpMidiFunction& rhs);
bool operator!=(const ExpMidiFunction& lhs, const ExpMidiFunction& rhs);
bool operator==(const ExpOnOffFunction& lhs, const ExpOnOffFunction& rhs);
bool operator!=(const ExpOnOffFunction& lhs, const ExpOnOffFunction& rhs);

void to_json(nlohmann::json& json, const ExpMidiFunction& function);
void to_json(nlohmann::json& json, const ExpOnOffFunction& function);
// Every key is optional: a missing one keeps the default of a new function. A present key of the wrong
// type throws the JSON library's error and leaves the target unchanged.
void from_json(const nlohmann::json& json, ExpMidiFunction& function);
void from_json(const nlohmann::json& json, ExpOnOffFunction& function);

// Writes the held function.
void to_json(nlohmann::json& json, const ExpressionPedalFunction& function);

// Reads one function object of the kind its "func" names ("midi", "param" or "on-off") and appends it.
// null, {} and [] append nothing. Throws zorv::Exception for another word, the JSON library's errors for
// a bad object.
void parseExpPedalFunction(const nlohmann::json& json, std::vector<ExpressionPedalFunction>& functions);

} // namespace zorv
