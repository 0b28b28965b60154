#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace zorv {

// A parameter value that an assignment applies: nothing yet, or one value of the unit parameter's own
// type. The alternative's index is the kind number stored beside the value in presets (0 none, 1 int,
// 2 float, 3 bool, 4 string), so the order must never change.
using AssignmentParameterValue = std::variant<std::monostate, int32_t, float, bool, std::string>;

} // namespace zorv
