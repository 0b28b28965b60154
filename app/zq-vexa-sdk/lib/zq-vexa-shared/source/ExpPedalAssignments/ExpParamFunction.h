#pragma once

#include "Shared/ExpAutoOnState.h"
#include "zq-vexa-shared/source/AssignmentParameterValue.h"

#include <nlohmann/json.hpp>

#include <string>

namespace zorv {

// Sweeps one unit parameter between its heel and toe values as the pedal moves. valueType names the kind
// of heel and toe in presets ("int", "float", "bool" or "string").
struct ExpParamFunction
{
    std::string func = "param";
    std::string nodeId;
    std::string paramId;
    AssignmentParameterValue heel;
    AssignmentParameterValue toe;
    std::string taper = "t50";
    std::string valueType;
    std::string groupId = "M1";
    ExpAutoOnState expAutoOn = ExpAutoOnState::Off;
    bool expAutoOff = true;
    bool liveMode = false;
};

bool operator==(const ExpParamFunction& lhs, const ExpParamFunction& rhs);
bool operator!=(const ExpParamFunction& lhs, const ExpParamFunction& rhs);

// A heel or toe that holds no value is left out (and logged).
void to_json(nlohmann::json& json, const ExpParamFunction& function);
// The texts are required, "heel" and "toe" are read as "valueType" says (zorv::Exception for a word other
// than the four); "expAutoOn", "expAutoOff" and "liveMode" are optional, each absence logged as a warning.
// Throws the JSON library's errors otherwise; the target is then unchanged.
void from_json(const nlohmann::json& json, ExpParamFunction& function);

} // namespace zorv
