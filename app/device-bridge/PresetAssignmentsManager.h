#pragma once

#include "device-bridge/IExpPedalAssignmentsManager.h"
#include "device-bridge/IPresetFootswitchAssignmentsManager.h"

// Both assignment managers of the current preset in one reference, so that the signal-chain model can hand
// each part to the model that edits it. Each part keeps its own IBaseAssignmentsManager; an implementation
// answers both parts' callOnAssignmentsModifiedFromAnotherDevice with the same event.
class PresetAssignmentsManager : public IExpPedalAssignmentsManager,
                                 public IPresetFootswitchAssignmentsManager
{
public:
    ~PresetAssignmentsManager() override = default;
};
