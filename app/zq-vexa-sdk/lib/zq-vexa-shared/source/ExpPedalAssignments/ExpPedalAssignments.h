#pragma once

#include "Shared/AssignmentTypes.h"
#include "zq-vexa-shared/source/ExpPedalAssignments/ExpPedalFunctions.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <vector>

namespace zorv {

// A preset's expression-pedal functions: one ordered list per expression input, without a length limit.
// A plain value, copied into signals; used on one thread at a time. A value that is no ExpPedalType, or an
// index past a list's end, is logged and refused.
class ExpPedalAssignments
{
public:
    using FunctionList = std::vector<ExpressionPedalFunction>;

    bool addAssignment(ExpPedalType pedal, ExpressionPedalFunction function);
    std::optional<ExpressionPedalFunction> getAssignment(ExpPedalType pedal, unsigned index) const;
    std::size_t getAssignmentCount(ExpPedalType pedal) const;
    // Later functions move down by one.
    bool removeAssignment(ExpPedalType pedal, unsigned index);
    // The kind of the function may change.
    bool changeAssignment(ExpPedalType pedal, unsigned index, ExpressionPedalFunction function);

    // The lists, named by their keys in presets.
    FunctionList toe;
    FunctionList exp1;
    FunctionList exp2;
    FunctionList midiExp1;
    FunctionList midiExp2;

private:
    // Null (after logging) for a value that is no pedal.
    FunctionList* listOf(ExpPedalType pedal);
    const FunctionList* listOf(ExpPedalType pedal) const;
    // Logs and gives false for an unknown pedal or an index at or past the list's end.
    bool indexIsValid(ExpPedalType pedal, unsigned index) const;
};

bool operator==(const ExpPedalAssignments& lhs, const ExpPedalAssignments& rhs);
bool operator!=(const ExpPedalAssignments& lhs, const ExpPedalAssignments& rhs);

// An object with the keys "toe", "exp1", "exp2", "midiExp1" and "midiExp2", each an array of that input's
// function objects, or null for an empty list.
void to_json(nlohmann::json& json, const ExpPedalAssignments& assignments);
// Needs all five keys (null reads as an empty list) and appends to the target's lists (callers pass an
// empty set). Throws as parseExpPedalFunction does; the target is then unchanged.
void from_json(const nlohmann::json& json, ExpPedalAssignments& assignments);

} // namespace zorv
