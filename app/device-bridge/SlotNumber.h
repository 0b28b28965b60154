#pragma once

#include <QMetaType>

// A setlist's slot, or a song's position within a setlist, exactly as the device counts it: the bridge
// neither shifts nor checks it.
struct SlotNumber
{
    constexpr SlotNumber() = default;
    constexpr explicit SlotNumber(unsigned int number) : value(number) {}

    unsigned int value = 0;

    friend constexpr bool operator==(SlotNumber left, SlotNumber right) { return left.value == right.value; }
    friend constexpr bool operator!=(SlotNumber left, SlotNumber right) { return !(left == right); }
};

Q_DECLARE_METATYPE(SlotNumber)
