#pragma once

#include "Models/ModelRefs.h"
#include "QuarneMessageZQV.pb.h"

#include <memory>

namespace zorv {

class ServerComm;
class SongsInterface;

// Turns song commands into protocol messages and the device's song messages into events.
// Runs on the device object's worker thread.
class SongsHandler
{
public:
    static constexpr const char* TAG = "SongsHandler";

    SongsHandler(ServerComm& serverComm, SongsInterface& facade, ModelRefs models);
    SongsHandler(const SongsHandler&) = delete;
    SongsHandler& operator=(const SongsHandler&) = delete;

    // Logs the group message and passes the envelope on to the device; false when it was not queued.
    bool sendSongMessage(std::unique_ptr<QuarneMessageZQV> message);

    void handleSongMessage(const SongMessage& message);

private:
    ServerComm& mServerComm;
    [[maybe_unused]] SongsInterface& mFacade;
    [[maybe_unused]] ModelRefs mModels;
};

} // namespace zorv
