#pragma once

#include "Models/ModelRefs.h"
#include "QuarneMessageZQV.pb.h"

#include <memory>
#include <string>

namespace zorv {

class ServerComm;
class SetlistsInterface;

// Turns setlist commands into protocol messages and the device's setlist messages into the facade's
// events. Keeps no state: the device owns the setlists. Runs on the device object's worker thread.
class SetlistsHandler
{
public:
    // Received messages are logged under TAG and sent ones under SEND_TAG, so that the debug log can show
    // one direction without the other.
    static constexpr const char* TAG = "SetlistsHandler";
    static constexpr const char* SEND_TAG = "SetlistHandler";

    SetlistsHandler(ServerComm& serverComm, SetlistsInterface& facade, ModelRefs models);
    SetlistsHandler(const SetlistsHandler&) = delete;
    SetlistsHandler& operator=(const SetlistsHandler&) = delete;

    void getSetlistList();
    void addSetlist(const std::string& setlistName);
    void moveSetlist(unsigned int oldSetlistSlot, unsigned int newSetlistSlot);
    void removeSetlist(unsigned int setlistSlot);
    void renameSetlist(unsigned int setlistSlot, const std::string& setlistName);
    void getSetlistSongList(unsigned int setlistSlot);
    void addSetlistSong(unsigned int setlistSlot, unsigned int songSlot);
    void moveSetlistSong(unsigned int setlistSlot, unsigned int oldSetlistSongSlot,
                         unsigned int newSetlistSongSlot);
    void removeSetlistSong(unsigned int setlistSlot, unsigned int setlistSongSlot);

    // Logs the group message and passes the envelope on to the device; false when it was not queued.
    bool sendSetlistMessage(std::unique_ptr<QuarneMessageZQV> message);

    void handleSetlistMessage(const SetlistMessage& message);

private:
    void handleSetlistList(const SetlistListResponse& response);
    void handleSetlistChanged(const SetlistChanged& changed);
    void handleSetlistSongList(const SetlistSongListResponse& response);
    void handleSetlistSongChanged(const SetlistSongChanged& changed);
    void handleSetlistSongRemoved(const SetlistSongRemoved& removed);
    void handleSetlistError(const SetlistErrorMessage& error);

    ServerComm& mServerComm;
    SetlistsInterface& mFacade;
    [[maybe_unused]] ModelRefs mModels;
};

} // namespace zorv
