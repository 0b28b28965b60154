#pragma once

#include "Shared/PresetTypes.h"

#include <QMetaType>

#include <cstdint>

// Which preset is current, and from which list: the value of every preset-load report, whether the device
// loaded the preset or the application only selected it. The first six fields follow the device's own load
// report in order and meaning; the song and setlist fields are 0 outside songs and setlists.
struct LoadedPresetInfo
{
    zorv::TabType tab = zorv::TabType::NotSet;
    uint32_t setlistSlot = 0;
    uint32_t setlistSongSlot = 0;
    uint32_t songSlot = 0;
    uint32_t songPresetSlot = 0;
    uint32_t presetSlot = 0;
    // The application selected the preset without asking the device to load it.
    bool partially = false;
    // The device's own flag on its load report.
    bool sync = false;

    // The device's load report, field by field.
    static LoadedPresetInfo reported(zorv::TabType tab, uint32_t setlistSlot, uint32_t setlistSongSlot,
                                     uint32_t songSlot, uint32_t songPresetSlot, uint32_t presetSlot, bool sync)
    {
        LoadedPresetInfo info;
        info.tab = tab;
        info.setlistSlot = setlistSlot;
        info.setlistSongSlot = setlistSongSlot;
        info.songSlot = songSlot;
        info.songPresetSlot = songPresetSlot;
        info.presetSlot = presetSlot;
        info.sync = sync;
        return info;
    }

    // A selection the application announces itself: nothing was loaded, so no song or setlist applies.
    static LoadedPresetInfo simple(zorv::TabType tab, unsigned int presetSlot)
    {
        LoadedPresetInfo info;
        info.tab = tab;
        info.presetSlot = presetSlot;
        info.partially = true;
        return info;
    }
};

inline bool operator==(const LoadedPresetInfo& left, const LoadedPresetInfo& right)
{
    return left.tab == right.tab && left.setlistSlot == right.setlistSlot &&
           left.setlistSongSlot == right.setlistSongSlot && left.songSlot == right.songSlot &&
           left.songPresetSlot == right.songPresetSlot && left.presetSlot == right.presetSlot &&
           left.partially == right.partially && left.sync == right.sync;
}

inline bool operator!=(const LoadedPresetInfo& left, const LoadedPresetInfo& right)
{
    return !(left == right);
}

// Load reports come from the device worker thread, so they reach the models through queued connections.
Q_DECLARE_METATYPE(LoadedPresetInfo)
