#pragma once

#include "Models/ModelRefs.h"
#include "QuarneMessageZQV.pb.h"

#include <memory>

namespace zorv {

class ServerComm;
class LooperInterface;

// Turns looper commands into protocol messages and the device's looper messages into events.
// Runs on the device object's worker thread.
class LooperHandler
{
public:
    static constexpr const char* TAG = "LooperHandler";

    LooperHandler(ServerComm& serverComm, LooperInterface& facade, ModelRefs models);
    LooperHandler(const LooperHandler&) = delete;
    LooperHandler& operator=(const LooperHandler&) = delete;

    // Logs the group message and passes the envelope on to the device; false when it was not queued.
    bool sendLooperMessage(std::unique_ptr<QuarneMessageZQV> message);

    void handleLooperMessage(const LooperMessage& message);

private:
    ServerComm& mServerComm;
    [[maybe_unused]] LooperInterface& mFacade;
    [[maybe_unused]] ModelRefs mModels;
};

} // namespace zorv
