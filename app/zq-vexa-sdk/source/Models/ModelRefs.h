#pragma once

namespace zorv {

class CurrentPresetModel;
struct PresetListModel;
struct TunerModel;

// The models of one device object, handed to its handlers.
struct ModelRefs
{
    PresetListModel& presetListModel;
    CurrentPresetModel& currentPresetModel;
    TunerModel& tunerModel;
};

} // namespace zorv
