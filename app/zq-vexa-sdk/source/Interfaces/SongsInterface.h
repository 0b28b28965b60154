#pragma once

#include "Interfaces/CommandFacade.h"
#include "Shared/ColorTypes.h"
#include "Shared/SceneTypes.h"
#include "Shared/Signal.h"
#include "Shared/SongTypes.h"

#include <string>
#include <vector>

namespace zorv {

class SongsHandler;

// The song commands of one device object. Each command is queued for the device worker, which runs it
// through the handler; the caller never waits and learns the outcome only from the signals, which the
// handler emits on the worker thread. Slots are the device's numbers, passed on unchanged.
class SongsInterface : public CommandFacade<SongsHandler>
{
public:
    SongsInterface(SongsHandler& handler, CommandQueue& commandQueue);

    void getSongList();
    void addSong(const std::string& songName);
    void moveSong(unsigned int oldSongSlot, unsigned int newSongSlot);
    void removeSong(unsigned int songSlot);
    void renameSong(unsigned int songSlot, const std::string& songName);
    void setSongNotes(unsigned int songSlot, const std::string& songNotes);
    void getSongPresetList(unsigned int songSlot);
    // Without a scene the song preset loads the preset's base scene.
    void assignSongPreset(unsigned int songSlot, unsigned int songPresetSlot, unsigned int userPresetSlot,
                          const std::string& footswitchLabel, const RgbColor& footswitchColor,
                          const RgbColor& footswitchColorInactive);
    void assignSongPreset(unsigned int songSlot, unsigned int songPresetSlot, unsigned int userPresetSlot,
                          SceneSlot presetSceneSlot, const std::string& footswitchLabel,
                          const RgbColor& footswitchColor, const RgbColor& footswitchColorInactive);
    void swapSongPreset(unsigned int songSlot, unsigned int songPresetSlotA, unsigned int songPresetSlotB);
    void clearSongPreset(unsigned int songSlot, unsigned int songPresetSlot);
    void setSongBpmActive(unsigned int songSlot, bool active);
    void getSongBpm(unsigned int songSlot);
    void setSongPresetFootswitchColorActive(unsigned int songSlot, unsigned int songPresetSlot,
                                            const RgbColor& color);
    void setSongPresetFootswitchColorInactive(unsigned int songSlot, unsigned int songPresetSlot,
                                              const RgbColor& color);

    // The device's song list in its order; the entries' slots are 0 since the order gives them.
    Signal<void(const std::vector<SongListEntry>&)> SongListReceived;
    Signal<void(const std::string& songName)> SongAdded;
    Signal<void(unsigned int oldSongSlot, unsigned int newSongSlot)> SongMoved;
    Signal<void(unsigned int songSlot)> SongRemoved;
    Signal<void(const std::vector<SongChangedListEntry>&)> SongChanged;
    // Entry i is song preset slot i + 1.
    Signal<void(unsigned int songSlot, const SongPresetList&)> SongPresetListReceived;
    // Note the order of the texts: the scene's name comes before the footswitch label.
    Signal<void(unsigned int songSlot, unsigned int songPresetSlot, unsigned int userPresetSlot,
                SceneSlot presetSceneSlot, const std::string& presetSceneName,
                const std::string& footswitchLabel, const RgbColor& footswitchColor,
                const RgbColor& footswitchColorInactive)>
        SongPresetAssigned;
    // Not emitted: the editor has no command that moves a song preset, so the handler treats the device's
    // move report as unexpected.
    Signal<void(unsigned int songSlot, unsigned int oldSongPresetSlot, unsigned int newSongPresetSlot)>
        SongPresetMoved;
    Signal<void(unsigned int songSlot, unsigned int songPresetSlotA, unsigned int songPresetSlotB)>
        SongPresetSwapped;
    Signal<void(const std::vector<SongPresetChangedListEntry>&)> SongPresetChanged;
    Signal<void(unsigned int songSlot, float songBpm)> SongBpmReceived;
    // The device asks the editor to step through the current setlist's songs.
    Signal<void()> LoadNextSongReceived;
    Signal<void()> LoadPrevSongReceived;
    Signal<void(unsigned int songSlot, unsigned int songPresetSlot, const RgbColor& color)>
        SongPresetFootswitchColorActiveChanged;
    Signal<void(unsigned int songSlot, unsigned int songPresetSlot, const RgbColor& color)>
        SongPresetFootswitchColorInactiveChanged;

    // The device refused a command.
    Signal<void()> addSongFailed;
    Signal<void()> moveSongFailed;
    Signal<void()> removeSongFailed;
    Signal<void()> renameSongFailed;
    Signal<void()> setSongNotesFailed;
    Signal<void()> assignSongPresetFailed;
    Signal<void()> swapSongPresetFailed;
    Signal<void()> clearSongPresetFailed;
    Signal<void()> setSongBpmFailed;
    Signal<void()> setSongBpmActiveFailed;
    // Error codes 12 to 14 belong to no command of this facade.
    Signal<void()> songError12;
    Signal<void()> songError13;
    Signal<void()> songError14;
};

} // namespace zorv
