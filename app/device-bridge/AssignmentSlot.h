#pragma once

#include "Shared/AssignmentTypes.h"

#include <QMetaType>

#include <cstddef>
#include <cstdint>
#include <functional>

// The address of one footswitch function of the current preset: the footswitch (alternate functions
// included) and the function's position in that footswitch's list.
struct AssignmentSlot
{
    zorv::FootswitchAddress footswitchAddress = zorv::FootswitchAddress::Footswitch0;
    uint32_t functionIndex = 0;
};

inline bool operator==(const AssignmentSlot& left, const AssignmentSlot& right)
{
    return left.footswitchAddress == right.footswitchAddress && left.functionIndex == right.functionIndex;
}

inline bool operator!=(const AssignmentSlot& left, const AssignmentSlot& right)
{
    return !(left == right);
}

template <>
struct std::hash<AssignmentSlot>
{
    size_t operator()(const AssignmentSlot& slot) const noexcept
    {
        const auto address = static_cast<uint64_t>(slot.footswitchAddress);
        const auto index = static_cast<uint64_t>(slot.functionIndex);
        return static_cast<size_t>(address ^ (index << 1));
    }
};

Q_DECLARE_METATYPE(AssignmentSlot)
