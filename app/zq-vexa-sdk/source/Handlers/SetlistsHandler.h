#pragma once

#include "Models/ModelRefs.h"
#include "QuarneMessageZQV.pb.h"

#include <memory>

namespace zorv {

class ServerComm;
class SetlistsInterface;

// Turns setlist commands into protocol messages and the device's setlist messages into events.
// Runs on the device object's worker thread.
class SetlistsHandler
{
public:
    static constexpr const char* TAG = "SetlistsHandler";

    SetlistsHandler(ServerComm& serverComm, SetlistsInterface& facade, ModelRefs models);
    SetlistsHandler(const SetlistsHandler&) = delete;
    SetlistsHandler& operator=(const SetlistsHandler&) = delete;

    // Logs the group message and passes the envelope on to the device; false when it was not queued.
    bool sendSetlistMessage(std::unique_ptr<QuarneMessageZQV> message);

    void handleSetlistMessage(const SetlistMessage& message);

private:
    ServerComm& mServerComm;
    [[maybe_unused]] SetlistsInterface& mFacade;
    [[maybe_unused]] ModelRefs mModels;
};

} // namespace zorv
