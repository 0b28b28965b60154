/*
 * Sends a text to the device as a loopback test and hands the data of an incoming loopback message
 * to the facade. Nothing sent is remembered here, so a reply is passed on without being matched to
 * an earlier send.
 */
#include "Handlers/TestHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "Interfaces/TestInterface.h"
#include "Shared/MessageHelpers/TestMessageHelper.h"
#include "dsp4-utility/QuarneDebug.h"

namespace zorv {

TestHandler::TestHandler(ServerComm& serverComm, TestInterface& facade, ModelRefs models)
    : mServerComm(serverComm), mFacade(facade), mModels(models)
{
}

void TestHandler::sendLoopback(const std::string& text)
{
    mServerComm.encodeAndSend(TestMessageHelper::getLoopbackTest(text));
}

void TestHandler::handleTestMessage(const TestMessage& message)
{
    ZQ_INFO("DetailedMessageProcessor", "Test Message Type: %u", groupMemberNumber(message));
    // The type is tested before the payload is read: a protobuf accessor on a member that is not
    // set returns a default instance, which would pass for an empty loopback.
    if (message.type_case() == TestMessage::kLoopbackTest) {
        handleLoopback(message.loopbacktest());
        return;
    }
    ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
             groupMemberNumber(message));
}

void TestHandler::handleLoopback(const LoopbackTest& loopback)
{
    ZQ_INFO("TestMessageHandler", "Received loopback message of size: %u",
                      static_cast<unsigned int>(loopback.data().size()));
    mFacade.LoopbackReceived(loopback.data());
}

} // namespace zorv
