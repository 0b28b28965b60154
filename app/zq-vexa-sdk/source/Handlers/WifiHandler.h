#pragma once

#include "Models/ModelRefs.h"
#include "QuarneMessageZQV.pb.h"

#include <memory>

namespace zorv {

class ServerComm;
class WifiInterface;

// Turns Wi-Fi commands into protocol messages and the device's Wi-Fi messages into events.
// Runs on the device object's worker thread.
class WifiHandler
{
public:
    static constexpr const char* TAG = "WifiHandler";

    WifiHandler(ServerComm& serverComm, WifiInterface& facade, ModelRefs models);
    WifiHandler(const WifiHandler&) = delete;
    WifiHandler& operator=(const WifiHandler&) = delete;

    // Logs the group message and passes the envelope on to the device; false when it was not queued.
    bool sendWifiMessage(std::unique_ptr<QuarneMessageZQV> message);

    void handleWifiMessage(const WifiMessage& message);

private:
    ServerComm& mServerComm;
    [[maybe_unused]] WifiInterface& mFacade;
    [[maybe_unused]] ModelRefs mModels;
};

} // namespace zorv
