#pragma once

#include "Models/ModelRefs.h"
#include "QuarneMessageZQV.pb.h"

#include <memory>

namespace zorv {

class ServerComm;
class SettingsInterface;

// Turns global settings commands into protocol messages and the device's global settings messages into
// events. Runs on the device object's worker thread.
class SettingsHandler
{
public:
    static constexpr const char* TAG = "SettingsHandler";

    SettingsHandler(ServerComm& serverComm, SettingsInterface& facade, ModelRefs models);
    SettingsHandler(const SettingsHandler&) = delete;
    SettingsHandler& operator=(const SettingsHandler&) = delete;

    // Logs the group message and passes the envelope on to the device; false when it was not queued.
    bool sendSettingsMessage(std::unique_ptr<QuarneMessageZQV> message);

    void handleSettingsMessage(const SettingsMessage& message);

private:
    ServerComm& mServerComm;
    [[maybe_unused]] SettingsInterface& mFacade;
    [[maybe_unused]] ModelRefs mModels;
};

} // namespace zorv
