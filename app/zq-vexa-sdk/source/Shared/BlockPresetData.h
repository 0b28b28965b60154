#pragma once

#include <string>

namespace zorv {

// One stored block preset of a unit model. The cabinets and the dual-cabinet state mean something only for
// the cabinet unit; for every other unit the cabinets stay empty.
struct BlockPresetData
{
    std::string name;
    bool dualCabsEnabled = false;
    std::string cab1Id;
    std::string cab2Id;
    bool favorite = false;
};

} // namespace zorv
