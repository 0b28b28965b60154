#pragma once

#include "Shared/ColorTypes.h"
#include "Shared/SceneTypes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zorv {

// Song slots count from 1 (slot n is the n-th song of the device's list); song preset slots run from 1 to
// 6.

// One song of the device's list. The list's order gives the slots, so the slot stays 0 when the entry is
// built from the device's list.
struct SongListEntry
{
    uint32_t songSlot = 0;
    std::string songName;
    std::string songNotes;
    bool songBpmActive = false;
    float songBpm = 120.0f;
};

// A song whose name, notes or tempo changed.
struct SongChangedListEntry
{
    uint32_t songSlot = 0;
    std::string songName;
    std::string songNotes;
    bool songBpmActive = false;
    float songBpm = 120.0f;
};

// One of a song's six song presets: the user preset it loads, optionally at one of its scenes, with its
// footswitch label and colours.
struct SongPresetListEntry
{
    bool empty = true;
    uint32_t userPresetSlot = 0;
    SceneSlot presetSceneSlot = SceneSlot::baseScene;
    std::string footswitchLabel;
    RgbColor footswitchColor = RgbColor::Off;
    RgbColor footswitchColorInactive = RgbColor::Off;
    std::string presetSceneName;
};

// A song preset that changed, with the song and position it belongs to.
struct SongPresetChangedListEntry
{
    uint32_t songSlot = 0;
    uint32_t songPresetSlot = 0;
    bool empty = true;
    uint32_t userPresetSlot = 0;
    SceneSlot presetSceneSlot = SceneSlot::baseScene;
    std::string footswitchLabel;
    RgbColor footswitchColor = RgbColor::Off;
    RgbColor footswitchColorInactive = RgbColor::Off;
    std::string presetSceneName;
};

constexpr std::size_t kSongPresetsPerSong = 6;

using SongList = std::vector<SongListEntry>;
using SongChangedList = std::vector<SongChangedListEntry>;
using SongPresetList = std::array<SongPresetListEntry, kSongPresetsPerSong>;
using SongPresetChangedList = std::vector<SongPresetChangedListEntry>;

// The song request the device refused; codes count from 1, 0 reports no failure.
enum class SongError : uint32_t
{
    None = 0,
    AddSong = 1,
    MoveSong = 2,
    RemoveSong = 3,
    RenameSong = 4,
    AssignSongPreset = 5,
    MoveSongPreset = 6,
    SwapSongPreset = 7,
    ClearSongPreset = 8,
    SetSongNotes = 9,
    SetSongBpm = 10,
    SetSongBpmActive = 11,
    SongCommand12 = 12,
    SongCommand13 = 13,
    SongCommand14 = 14,
};

} // namespace zorv
