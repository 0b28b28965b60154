#pragma once

#include "Models/ModelRefs.h"
#include "QuarneMessageZQV.pb.h"
#include "Shared/ColorTypes.h"
#include "Shared/SceneTypes.h"

#include <memory>
#include <string>

namespace zorv {

class ServerComm;
class SongsInterface;

// Turns song commands into protocol messages and the device's song messages into the facade's events.
// Keeps no state: the device owns the songs. Runs on the device object's worker thread.
class SongsHandler
{
public:
    static constexpr const char* TAG = "SongsHandler";

    SongsHandler(ServerComm& serverComm, SongsInterface& facade, ModelRefs models);
    SongsHandler(const SongsHandler&) = delete;
    SongsHandler& operator=(const SongsHandler&) = delete;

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

    // Logs the group message and passes the envelope on to the device; false when it was not queued.
    bool sendSongMessage(std::unique_ptr<QuarneMessageZQV> message);

    void handleSongMessage(const SongMessage& message);

private:
    void handleSongList(const SongListResponse& response);
    void handleSongChanged(const SongChanged& changed);
    void handleSongPresetList(const SongPresetListResponse& response);
    void handleSongPresetAssigned(const SongPresetAssigned& assigned);
    void handleSongPresetChanged(const SongPresetChanged& changed);
    void handleSongError(const SongErrorMessage& error);

    ServerComm& mServerComm;
    SongsInterface& mFacade;
    [[maybe_unused]] ModelRefs mModels;
};

} // namespace zorv
