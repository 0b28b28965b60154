#pragma once

#include "Models/ModelRefs.h"

#include "QuarneMessageZQV.pb.h"

#include <string>

namespace zorv {

class ServerComm;
class TestInterface;

// Sends loopback tests and publishes the device's loopback replies. Runs on the device worker.
class TestHandler
{
public:
    static constexpr const char* TAG = "TestHandler";

    TestHandler(ServerComm& serverComm, TestInterface& facade, ModelRefs models);
    TestHandler(const TestHandler&) = delete;
    TestHandler& operator=(const TestHandler&) = delete;

    void sendLoopback(const std::string& text);

    void handleTestMessage(const TestMessage& message);
    void handleLoopback(const LoopbackTest& loopback);

private:
    ServerComm& mServerComm;
    TestInterface& mFacade;
    [[maybe_unused]] ModelRefs mModels;
};

} // namespace zorv
