/*
 * Declares static factories that each hand back one message for song work as a std::unique_ptr, so
 * the caller owns the result. The arguments are the only input visible here: slots are unsigned
 * integers, names and notes are strings, and colours are RgbColor references. Requests and
 * commands stand beside the responses and change reports that mirror them, such as moving a song
 * and reporting that it moved. Many parameters in a row share a type, so their order is part of
 * the contract and the compiler can't check it.
 */
#pragma once

#include "Shared/ColorTypes.h"
#include "Shared/SceneTypes.h"
#include "Shared/SongTypes.h"

#include "QuarneMessageZQV.pb.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace zorv {

// Factories of the song group: the song list, each song's six song presets, and the device's change
// reports and navigation requests.
class SongMessageHelper
{
public:
    // The deleted constructor keeps this a plain holder of static functions; an attempt to create
    // an instance fails to compile.
    SongMessageHelper() = delete;

    // Takes the error by const reference, as a value of a type from the shared song types, not as
    // loose text or a bare number.
    static std::unique_ptr<QuarneMessageZQV> getSongErrorMessage(const SongError& error);
    static std::unique_ptr<QuarneMessageZQV> getSongListRequest();
    // The records carry no slot: a song's place in the list is its slot.
    static std::unique_ptr<QuarneMessageZQV> getSongListResponse(const std::vector<SongListEntry>& songs);
    // Takes a name and no slot, so a caller can't ask for a position here; getMoveSong is the call
    // that takes one.
    static std::unique_ptr<QuarneMessageZQV> getAddSong(const std::string& songName);
    // Old slot first, new slot second. Both are unsigned int, so swapped arguments still compile
    // and ask for the opposite move: (2, 5) names 2 as the source, (5, 2) names 5.
    static std::unique_ptr<QuarneMessageZQV> getMoveSong(unsigned int oldSongSlot, unsigned int newSongSlot);
    // Slots are unsigned throughout, so a "not found" value of -1 converts silently to the largest
    // unsigned int, 4294967295 where that type has 32 bits. Check such an index before passing it.
    static std::unique_ptr<QuarneMessageZQV> getRemoveSong(unsigned int songSlot);
    static std::unique_ptr<QuarneMessageZQV> getRenameSong(unsigned int songSlot,
                                                           const std::string& songName);
    static std::unique_ptr<QuarneMessageZQV> getSongAdded(const std::string& songName);
    // Has no slot parameter, so whatever identifies the changed songs has to come in the entries
    // themselves.
    static std::unique_ptr<QuarneMessageZQV> getSongChanged(const std::vector<SongChangedListEntry>& songs);
    static std::unique_ptr<QuarneMessageZQV> getSongMoved(unsigned int oldSongSlot, unsigned int newSongSlot);
    static std::unique_ptr<QuarneMessageZQV> getSongRemoved(unsigned int songSlot);
    static std::unique_ptr<QuarneMessageZQV> getSongPresetListRequest(unsigned int songSlot);
    // The array type fixes the number of presets at six when compiling, unlike the vector of
    // getSongListResponse, so a shorter or longer list can't be passed.
    static std::unique_ptr<QuarneMessageZQV>
    getSongPresetListResponse(unsigned int songSlot, const std::array<SongPresetListEntry, 6>& songPresets);
    // The scene slot comes before the label here although the leaf stores it after the active colour.
    static std::unique_ptr<QuarneMessageZQV>
    getAssignSongPreset(unsigned int songSlot, unsigned int songPresetSlot, unsigned int userPresetSlot,
                        SceneSlot presetSceneSlot, const std::string& footswitchLabel,
                        const RgbColor& footswitchColor, const RgbColor& footswitchColorInactive);
    // The song slot comes first and stays the same for both positions: the signature has room for
    // one song only, so a preset can't be moved from one song to another with it.
    static std::unique_ptr<QuarneMessageZQV>
    getMoveSongPreset(unsigned int songSlot, unsigned int oldSongPresetSlot, unsigned int newSongPresetSlot);
    static std::unique_ptr<QuarneMessageZQV>
    getSwapSongPreset(unsigned int songSlot, unsigned int songPresetSlotA, unsigned int songPresetSlotB);
    static std::unique_ptr<QuarneMessageZQV> getClearSongPreset(unsigned int songSlot,
                                                                unsigned int songPresetSlot);
    // The scene slot and name come before the label here although the leaf stores them after the active
    // colour.
    static std::unique_ptr<QuarneMessageZQV>
    getSongPresetAssigned(unsigned int songSlot, unsigned int songPresetSlot, unsigned int userPresetSlot,
                          SceneSlot presetSceneSlot, const std::string& presetSceneName,
                          const std::string& footswitchLabel, const RgbColor& footswitchColor,
                          const RgbColor& footswitchColorInactive);
    // Unlike the neighbouring preset reports, this takes no song slot; one call can cover several
    // entries, and each has to bring its own identification.
    static std::unique_ptr<QuarneMessageZQV>
    getSongPresetChanged(const std::vector<SongPresetChangedListEntry>& songPresets);
    static std::unique_ptr<QuarneMessageZQV>
    getSongPresetMoved(unsigned int songSlot, unsigned int oldSongPresetSlot, unsigned int newSongPresetSlot);
    static std::unique_ptr<QuarneMessageZQV>
    getSongPresetSwapped(unsigned int songSlot, unsigned int songPresetSlotA, unsigned int songPresetSlotB);
    static std::unique_ptr<QuarneMessageZQV> getSongNotes(unsigned int songSlot,
                                                          const std::string& songNotes);
    // The flag sits beside the slot, and the tempo itself is not a parameter; it appears as a
    // float in getSongBpmResponse.
    static std::unique_ptr<QuarneMessageZQV> getSetSongBpmActive(unsigned int songSlot, bool active);
    static std::unique_ptr<QuarneMessageZQV> getSongBpmRequest(unsigned int songSlot);
    static std::unique_ptr<QuarneMessageZQV> getSongBpmResponse(unsigned int songSlot, float songBpm);
    // Neither this nor getLoadPrevSong takes a slot, so the receiver has to work out the target
    // from its own current song.
    static std::unique_ptr<QuarneMessageZQV> getLoadNextSong();
    static std::unique_ptr<QuarneMessageZQV> getLoadPrevSong();
    static std::unique_ptr<QuarneMessageZQV>
    getSetSongPresetFootswitchColorActive(unsigned int songSlot, unsigned int songPresetSlot,
                                          const RgbColor& value);
    static std::unique_ptr<QuarneMessageZQV>
    getSetSongPresetFootswitchColorInactive(unsigned int songSlot, unsigned int songPresetSlot,
                                            const RgbColor& value);
    // The two colour reports carry an originatorId that the matching set commands lack. It is a
    // signed int, unlike the slots.
    static std::unique_ptr<QuarneMessageZQV>
    getSongPresetFootswitchColorActiveChanged(unsigned int songSlot, unsigned int songPresetSlot,
                                              const RgbColor& value, int originatorId);
    static std::unique_ptr<QuarneMessageZQV>
    getSongPresetFootswitchColorInactiveChanged(unsigned int songSlot, unsigned int songPresetSlot,
                                                const RgbColor& value, int originatorId);
};

} // namespace zorv
