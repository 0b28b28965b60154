#pragma once

#include "Models/ModelRefs.h"
#include "Shared/LooperTypes.h"

#include "QuarneMessageZQV.pb.h"

#include <memory>

namespace zorv {

class ServerComm;
class LooperInterface;

// Turns looper commands into protocol messages and the device's looper messages into the looper facade's
// signals. Runs on the device object's worker thread.
class LooperHandler
{
public:
    static constexpr const char* TAG = "LooperHandler";

    // The quietest volume position; 0 would be minus infinity dB on the wire.
    static constexpr float kMinVolume = 1e-6f;

    LooperHandler(ServerComm& serverComm, LooperInterface& facade, ModelRefs models);
    LooperHandler(const LooperHandler&) = delete;
    LooperHandler& operator=(const LooperHandler&) = delete;

    // The application shows the looper volume as a control position from kMinVolume to 1; the device takes
    // and reports decibels. Both directions clamp the position to that range.
    static float volumeToDecibels(float volume);
    static float decibelsToVolume(float decibels);

    void requestData();
    void setPosition(ZQVLooperPosition position);
    void setVolume(float volume);
    void incrementVolume();
    void decrementVolume();
    void setHighPassFc(float hz);
    void setLowPassFc(float hz);
    void recDub();
    void playStop();
    void oneShot();
    void undo();
    void halfSpeedToggle();
    void fwdRwdToggle();

    // Logs the group message and passes the envelope on to the device; false when it was not queued.
    bool sendLooperMessage(std::unique_ptr<QuarneMessageZQV> message);

    void handleLooperMessage(const LooperMessage& message);

private:
    void handleLooperDataChanged(const LooperDataChanged& report);
    void handleLooperError(const LooperErrorMessage& error);

    ServerComm& mServerComm;
    LooperInterface& mFacade;
    [[maybe_unused]] ModelRefs mModels;
};

} // namespace zorv
