/*
 * Turns each song call into one queued SongsHandler call, so the handler does not run on the
 * caller's thread. Each method gives queue() a handler method and its arguments, and the command
 * keeps its own copies, so a string or colour passed by reference may change or end once the call
 * returns. Commands run in the order they were issued. Slot numbers and texts are not checked
 * here.
 */
#include "Interfaces/SongsInterface.h"

#include "Handlers/SongsHandler.h"

namespace zorv {

SongsInterface::SongsInterface(SongsHandler& handler, CommandQueue& commandQueue)
    : CommandFacade(handler, commandQueue)
{
}

void SongsInterface::getSongList()
{
    queue(&SongsHandler::getSongList);
}

void SongsInterface::addSong(const std::string& songName)
{
    queue(&SongsHandler::addSong, songName);
}

// Both slots are plain unsigned numbers, so swapping them would still compile; keep the order old,
// then new, the same as SongMoved reports.
void SongsInterface::moveSong(unsigned int oldSongSlot, unsigned int newSongSlot)
{
    queue(&SongsHandler::moveSong, oldSongSlot, newSongSlot);
}

void SongsInterface::removeSong(unsigned int songSlot)
{
    queue(&SongsHandler::removeSong, songSlot);
}

void SongsInterface::renameSong(unsigned int songSlot, const std::string& songName)
{
    queue(&SongsHandler::renameSong, songSlot, songName);
}

void SongsInterface::setSongNotes(unsigned int songSlot, const std::string& songNotes)
{
    queue(&SongsHandler::setSongNotes, songSlot, songNotes);
}

void SongsInterface::getSongPresetList(unsigned int songSlot)
{
    queue(&SongsHandler::getSongPresetList, songSlot);
}

// Queues nothing itself: it fills in the base scene and leaves the queueing to the overload below.
void SongsInterface::assignSongPreset(unsigned int songSlot, unsigned int songPresetSlot,
                                      unsigned int userPresetSlot, const std::string& footswitchLabel,
                                      const RgbColor& footswitchColor,
                                      const RgbColor& footswitchColorInactive)
{
    // One command either way, so that the device always receives a scene slot.
    assignSongPreset(songSlot, songPresetSlot, userPresetSlot, SceneSlot::baseScene, footswitchLabel,
                     footswitchColor, footswitchColorInactive);
}

void SongsInterface::assignSongPreset(unsigned int songSlot, unsigned int songPresetSlot,
                                      unsigned int userPresetSlot, SceneSlot presetSceneSlot,
                                      const std::string& footswitchLabel, const RgbColor& footswitchColor,
                                      const RgbColor& footswitchColorInactive)
{
    using WithScene = void (SongsHandler::*)(unsigned int, unsigned int, unsigned int, SceneSlot,
                                             const std::string&, const RgbColor&, const RgbColor&);
    // The cast names the exact signature, since queue() cannot deduce a method type from the bare
    // name of an overloaded method.
    queue(static_cast<WithScene>(&SongsHandler::assignSongPreset), songSlot, songPresetSlot, userPresetSlot,
          presetSceneSlot, footswitchLabel, footswitchColor, footswitchColorInactive);
}

// One song slot covers both presets, so a swap cannot reach across two songs.
void SongsInterface::swapSongPreset(unsigned int songSlot, unsigned int songPresetSlotA,
                                    unsigned int songPresetSlotB)
{
    queue(&SongsHandler::swapSongPreset, songSlot, songPresetSlotA, songPresetSlotB);
}

void SongsInterface::clearSongPreset(unsigned int songSlot, unsigned int songPresetSlot)
{
    queue(&SongsHandler::clearSongPreset, songSlot, songPresetSlot);
}

// Carries only the on/off flag; no command of this facade sets the BPM value.
void SongsInterface::setSongBpmActive(unsigned int songSlot, bool active)
{
    queue(&SongsHandler::setSongBpmActive, songSlot, active);
}

void SongsInterface::getSongBpm(unsigned int songSlot)
{
    queue(&SongsHandler::getSongBpm, songSlot);
}

// The active and inactive colours are separate commands, so changing both takes two calls, while
// assignSongPreset() sends them together.
void SongsInterface::setSongPresetFootswitchColorActive(unsigned int songSlot, unsigned int songPresetSlot,
                                                        const RgbColor& color)
{
    queue(&SongsHandler::setSongPresetFootswitchColorActive, songSlot, songPresetSlot, color);
}

void SongsInterface::setSongPresetFootswitchColorInactive(unsigned int songSlot, unsigned int songPresetSlot,
                                                          const RgbColor& color)
{
    queue(&SongsHandler::setSongPresetFootswitchColorInactive, songSlot, songPresetSlot, color);
}

} // namespace zorv
