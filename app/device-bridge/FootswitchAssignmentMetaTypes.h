#pragma once

#include "zq-vexa-shared/source/FootswitchAssignments/FootswitchAssignments.h"
#include "zq-vexa-shared/source/FootswitchAssignments/FootswitchFunctions.h"

#include <QMetaType>

// The device's footswitch values that the assignment reports carry to queued subscribers.
Q_DECLARE_METATYPE(zorv::FootswitchFunction)
Q_DECLARE_METATYPE(zorv::FootswitchAssignments)
