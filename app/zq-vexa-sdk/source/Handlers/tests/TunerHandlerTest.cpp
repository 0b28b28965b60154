#include "Handlers/TunerHandler.h"
#include "Connection/ServerComm.h"
#include "Handlers/tests/TunerLooperMidiDevice.h"
#include "Interfaces/CommandQueue.h"
#include "Models/CurrentPresetModel.h"
#include "Models/PresetListModel.h"
#include "Models/TunerModel.h"
#include "Shared/MessageHelpers/TunerMessageHelper.h"
#include "dsp4-acd/Acds/AcdLists.h"
#include "dsp4-core/CddAcdTranslator/CddAcdTranslator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zorv::test::tlm {
namespace {

using TunerHandlerTest = TunerLooperMidiDevice;

TEST_F(TunerHandlerTest, ReportsBecomeSignalsWithTheirValues)
{
    struct Case
    {
        std::unique_ptr<QuarneMessageZQV> message;
        std::string expected;
    };
    Case cases[] = {
        {TunerMessageHelper::getTunerActivated(true), "TunerIsActiveChanged(true)"},
        {TunerMessageHelper::getTunerActivated(false), "TunerIsActiveChanged(false)"},
        {TunerMessageHelper::getTunerNoteStatus(69, -12.5f), "TunerNoteStatusUpdated(69,-12.5)"},
        {TunerMessageHelper::getTunerIsMutedChanged(true), "TunerIsMutedChanged(true)"},
        {TunerMessageHelper::getTunerInputsChanged(false, true), "TunerInputsChanged(false,true)"},
        {TunerMessageHelper::getTunerInputsChanged(true, false), "TunerInputsChanged(true,false)"},
        {TunerMessageHelper::getTunerReferenceFrequencySet(440), "TunerReferenceFrequencySet(440)"},
        // The wire field is unsigned; the signal carries the same bits as a signed number.
        {TunerMessageHelper::getTunerReferenceFrequencySet(0xFFFFFFFFu), "TunerReferenceFrequencySet(-1)"},
        {TunerMessageHelper::getUpdateTunerDisplay(true), "UpdateTunerDisplay(true)"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(report(std::move(c.message)), std::vector<std::string>{c.expected});
    }
}

TEST_F(TunerHandlerTest, CommandsAndUnsetMessagesFromTheDeviceAreLoggedAndIgnored)
{
    std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
    messages.push_back(TunerMessageHelper::getActivateTuner(true));
    messages.push_back(TunerMessageHelper::getRequestTunerNoteStatus());
    messages.push_back(TunerMessageHelper::getSetTunerReferenceFrequency(440));
    auto empty = std::make_unique<QuarneMessageZQV>();
    empty->mutable_tunermessage();
    messages.push_back(std::move(empty));

    EXPECT_TRUE(report(std::move(messages)).empty());
    for (unsigned type : {1u, 3u, 10u, 0u}) {
        SCOPED_TRACE(type);
        const std::string typeLine = zorv::format("Tuner Message Type: %u", type);
        const std::string error = zorv::format(
            "Received unexpected message type while waiting for control message. Type: %u", type);
        const std::string text = log.text();
        ASSERT_NE(text.find(typeLine), std::string::npos);
        ASSERT_NE(text.find(error), std::string::npos);
        EXPECT_LT(text.find(typeLine), text.find(error)) << "the type line comes first";
    }
    EXPECT_NE(log.text().find("Handlers/TunerHandler"), std::string::npos)
        << "errors name the handler's source";
}

// The tuner state is the device object's own, so this test builds the handler beside one: a server link
// over queues of its own and the models the handler is given.
class TunerStateTest : public HandlerBesideDeviceTest
{
protected:
    TunerInterface facade{handler, commandQueue};
    TunerHandler handler{serverComm, facade, models()};
};

TEST_F(TunerStateTest, TheDevicesReportIsStoredBeforeSlotsRunAndTheCommandChangesNothing)
{
    std::vector<bool> seenBySlot;
    facade.TunerIsActiveChanged.connect([&](bool) { seenBySlot.push_back(tunerModel.tunerActive); });

    serverComm.setClientId(0);
    handler.setTunerIsActive(true);
    EXPECT_FALSE(tunerModel.tunerActive) << "only the device's report changes the state";

    handler.handleTunerMessage(TunerMessageHelper::getTunerActivated(true)->tunermessage());
    handler.handleTunerMessage(TunerMessageHelper::getTunerActivated(false)->tunermessage());
    EXPECT_EQ(seenBySlot, (std::vector<bool>{true, false}));
    EXPECT_FALSE(tunerModel.tunerActive);
    EXPECT_TRUE(commandQueue.sizeApprox() == 0) << "the handler queues nothing itself";
}

} // namespace
} // namespace zorv::test::tlm
