#pragma once

#include "Models/ModelRefs.h"
#include "QuarneMessageZQV.pb.h"

#include <memory>

namespace zorv {

class ServerComm;
class MixerInterface;

// Turns mixer commands into protocol messages and the device's mixer messages into events.
// Runs on the device object's worker thread.
class MixerHandler
{
public:
    static constexpr const char* TAG = "MixerHandler";

    MixerHandler(ServerComm& serverComm, MixerInterface& facade, ModelRefs models);
    MixerHandler(const MixerHandler&) = delete;
    MixerHandler& operator=(const MixerHandler&) = delete;

    // Logs the group message and passes the envelope on to the device; false when it was not queued.
    bool sendMixerMessage(std::unique_ptr<QuarneMessageZQV> message);

    void handleMixerMessage(const MixerMessage& message);

private:
    ServerComm& mServerComm;
    [[maybe_unused]] MixerInterface& mFacade;
    [[maybe_unused]] ModelRefs mModels;
};

} // namespace zorv
