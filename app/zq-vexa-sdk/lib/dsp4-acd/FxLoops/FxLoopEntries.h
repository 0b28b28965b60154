#pragma once

#include "dsp4-acd/AcdDatabase/AcdDspUnitDatabase.h"

// The registry entries of the effects-loop units. They do not register themselves: the current-preset model
// adds them with AcdDspUnitDatabase::add, in this order.
extern const AcdDatabaseEntry dbACD_FxLoop3;
extern const AcdDatabaseEntry dbACD_FxLoop4;
extern const AcdDatabaseEntry dbACD_FxLoop3_4;
