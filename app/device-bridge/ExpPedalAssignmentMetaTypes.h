#pragma once

#include "Shared/AssignmentTypes.h"
#include "zq-vexa-shared/source/ExpPedalAssignments/ExpPedalAssignments.h"
#include "zq-vexa-shared/source/ExpPedalAssignments/ExpPedalFunctions.h"

#include <QMetaType>

// The device's expression-pedal values that the assignment reports carry to queued subscribers and that
// the pedal models pass around. Declared once here, where the reports start.
Q_DECLARE_METATYPE(zorv::ExpressionPedalFunction)
Q_DECLARE_METATYPE(zorv::ExpPedalType)
Q_DECLARE_METATYPE(zorv::ExpPedalAssignments)
