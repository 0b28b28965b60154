#pragma once

#include "Shared/AssignmentTypes.h"

#include <QMetaType>

#include <cstdint>

// The address of one expression-pedal function of the current preset: the input and the function's
// position in that input's list.
struct ExpPedalAssignmentSlot
{
    zorv::ExpPedalType expPedalType = zorv::ExpPedalType::Exp1;
    // Signed like the device's own reports of a changed or removed function.
    int32_t functionIndex = 0;
};

inline bool operator==(const ExpPedalAssignmentSlot& left, const ExpPedalAssignmentSlot& right)
{
    return left.expPedalType == right.expPedalType && left.functionIndex == right.functionIndex;
}

inline bool operator!=(const ExpPedalAssignmentSlot& left, const ExpPedalAssignmentSlot& right)
{
    return !(left == right);
}

Q_DECLARE_METATYPE(ExpPedalAssignmentSlot)
