#pragma once

#include "Models/ModelRefs.h"
#include "QuarneMessageZQV.pb.h"

#include <memory>

namespace zorv {

class ServerComm;
class TunerInterface;

// Turns tuner commands into protocol messages and the device's tuner messages into the tuner facade's
// signals. Runs on the device object's worker thread.
class TunerHandler
{
public:
    static constexpr const char* TAG = "TunerHandler";

    TunerHandler(ServerComm& serverComm, TunerInterface& facade, ModelRefs models);
    TunerHandler(const TunerHandler&) = delete;
    TunerHandler& operator=(const TunerHandler&) = delete;

    void setTunerIsActive(bool active);
    void setTunerLineInputEnabled(bool enabled);
    void setTunerMicInputEnabled(bool enabled);
    void setTunerIsMuted(bool muted);
    void setTunerReferenceFrequency(int frequency);

    // Logs the group message and passes the envelope on to the device; false when it was not queued.
    bool sendTunerMessage(std::unique_ptr<QuarneMessageZQV> message);

    void handleTunerMessage(const TunerMessage& message);

private:
    ServerComm& mServerComm;
    TunerInterface& mFacade;
    ModelRefs mModels;
};

} // namespace zorv
