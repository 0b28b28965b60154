#pragma once

#include "Shared/AssignmentTypes.h"
#include "Shared/ColorTypes.h"
#include "zq-vexa-shared/source/AssignmentParameterValue.h"
#include "zq-vexa-shared/source/FootswitchAssignments/FtswCommonTypes.h"

#include <nlohmann/json.hpp>

#include <string>

namespace zorv {

// Sets one unit parameter to valueA while the footswitch is active and to valueB while it is not.
struct FtswParameterChangeFunction
{
    std::string func = "param";
    std::string groupId;
    std::string nodeId;
    std::string parameterId;
    AssignmentParameterValue valueA;
    AssignmentParameterValue valueB;
    RgbColor colorA = RgbColor::RedFull;
    RgbColor colorB = RgbColor::Off;
    std::string customLabel;
    FtswSwitchType switchType = FtswSwitchType::Latching;
    bool isActive = true;
    LinkGroup linkGroup = LinkGroup::None;
};

bool operator==(const FtswParameterChangeFunction& lhs, const FtswParameterChangeFunction& rhs);
bool operator!=(const FtswParameterChangeFunction& lhs, const FtswParameterChangeFunction& rhs);

// Throws zorv::Exception when valueA and valueB are of different kinds; the JSON value is then unchanged.
void to_json(nlohmann::json& json, const FtswParameterChangeFunction& function);
// Every key but "linkGroup" is required; "valueType" selects how "valueA" and "valueB" are read. Throws
// the JSON library's errors on a missing key or a wrong type.
void from_json(const nlohmann::json& json, FtswParameterChangeFunction& function);

} // namespace zorv
