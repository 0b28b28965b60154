#pragma once

#include "Models/ModelRefs.h"
#include "QuarneMessageZQV.pb.h"

#include <memory>

namespace zorv {

class ServerComm;
class UserIRInterface;

// Turns user impulse-response commands into protocol messages and the device's user impulse-response messages
// into events. Runs on the device object's worker thread.
class UserIRHandler
{
public:
    static constexpr const char* TAG = "UserIRHandler";

    UserIRHandler(ServerComm& serverComm, UserIRInterface& facade, ModelRefs models);
    UserIRHandler(const UserIRHandler&) = delete;
    UserIRHandler& operator=(const UserIRHandler&) = delete;

    // Logs the group message and passes the envelope on to the device; false when it was not queued.
    bool sendUserIRMessage(std::unique_ptr<QuarneMessageZQV> message);

    void handleUserIRMessage(const UserIRMessage& message);

private:
    ServerComm& mServerComm;
    [[maybe_unused]] UserIRInterface& mFacade;
    [[maybe_unused]] ModelRefs mModels;
};

} // namespace zorv
