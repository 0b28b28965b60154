#pragma once

#include "Models/ModelRefs.h"

#include "QuarneMessageZQV.pb.h"

#include <memory>

namespace zorv {

class PresetInterface;
class ServerComm;

// Turns preset commands into protocol messages and keeps the preset models up to date with the device's
// preset messages. Runs on the device object's worker thread.
class PresetHandler
{
public:
    static constexpr const char* TAG = "PresetHandler";

    PresetHandler(ServerComm& serverComm, PresetInterface& facade, ModelRefs models);
    PresetHandler(const PresetHandler&) = delete;
    PresetHandler& operator=(const PresetHandler&) = delete;

    // Logs the group message and passes the envelope on to the device; false when it was not queued.
    bool sendPresetMessage(std::unique_ptr<QuarneMessageZQV> message);

    void handlePresetMessage(const PresetMessage& message);

private:
    void handlePresetListResponse(const PresetListResponse& response);
    void handleFavoriteListResponse(const FavoriteListResponse& response);

    ServerComm& mServerComm;
    [[maybe_unused]] PresetInterface& mFacade;
    ModelRefs mModels;
};

} // namespace zorv
