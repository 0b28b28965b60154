#pragma once

#include <cstdint>

namespace zorv {

// One of the device's ten footswitches, or the alternate function of footswitch n at n + 10.
enum class FootswitchAddress : uint32_t
{
    Footswitch0 = 0,
    Footswitch1 = 1,
    Footswitch2 = 2,
    Footswitch3 = 3,
    Footswitch4 = 4,
    Footswitch5 = 5,
    Footswitch6 = 6,
    Footswitch7 = 7,
    Footswitch8 = 8,
    Footswitch9 = 9,
    Footswitch0Alternate = 10,
    Footswitch1Alternate = 11,
    Footswitch2Alternate = 12,
    Footswitch3Alternate = 13,
    Footswitch4Alternate = 14,
    Footswitch5Alternate = 15,
    Footswitch6Alternate = 16,
    Footswitch7Alternate = 17,
    Footswitch8Alternate = 18,
    Footswitch9Alternate = 19,
};

// Footswitches in the same link group switch together.
enum class LinkGroup : int32_t
{
    None = 0,
    A = 1,
    B = 2,
    C = 3,
    D = 4,
};

// The expression inputs that functions can be assigned to.
enum class ExpPedalType : uint32_t
{
    Exp1 = 0,
    Exp2 = 1,
    ExpMidi1 = 2,
    ExpMidi2 = 3,
    ToeSwitch = 4,
};

} // namespace zorv
