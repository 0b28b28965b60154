#include "Handlers/LooperHandler.h"
#include "Handlers/tests/TunerLooperMidiDevice.h"
#include "Shared/MessageHelpers/TunerMessageHelper.h"

#include <gtest/gtest.h>

#include <google/protobuf/text_format.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace zorv::test::tlm {
namespace {

// What the device received, one line per message: the leaf of its group with every field, zeros included
// (the short debug text leaves out fields at their default, which hides a channel 0 or a velocity 0).
std::vector<std::string> texts(const std::vector<std::unique_ptr<QuarneMessageZQV>>& messages)
{
    using google::protobuf::FieldDescriptor;
    using google::protobuf::Message;
    // The member set in the one-of "type" of a message, or null.
    const auto member = [](const Message& message) -> const Message* {
        const auto* oneof = message.GetDescriptor()->FindOneofByName("type");
        const FieldDescriptor* field =
            oneof ? message.GetReflection()->GetOneofFieldDescriptor(message, oneof) : nullptr;
        return field ? &message.GetReflection()->GetMessage(message, field) : nullptr;
    };
    std::vector<std::string> lines;
    for (const auto& message : messages) {
        const Message* group = member(*message);
        const Message* leaf = group ? member(*group) : nullptr;
        if (leaf == nullptr) {
            lines.push_back("?");
            continue;
        }
        const auto* oneof = group->GetDescriptor()->FindOneofByName("type");
        std::string line = group->GetReflection()->GetOneofFieldDescriptor(*group, oneof)->name() + "(";
        for (int i = 0; i < leaf->GetDescriptor()->field_count(); ++i) {
            const FieldDescriptor* field = leaf->GetDescriptor()->field(i);
            std::string value;
            google::protobuf::TextFormat::PrintFieldValueToString(*leaf, field, -1, &value);
            line += (i > 0 ? "," : "") + field->name() + "=" + value;
        }
        lines.push_back(line + ")");
    }
    return lines;
}

using TunerLooperMidiInterfaceTest = TunerLooperMidiDevice;

struct Operation
{
    std::function<void(CalvexVexa&)> call;
    std::string sent;
};

TEST_F(TunerLooperMidiInterfaceTest, EveryOperationSendsItsMessageWithItsArguments)
{
    const Operation operations[] = {
        {[](CalvexVexa& d) { d.mTunerInterface.setTunerIsActive(true); }, "activateTuner(isActive=true)"},
        {[](CalvexVexa& d) { d.mTunerInterface.setTunerLineInputEnabled(true); },
         "setTunerLineInputEnabled(enabled=true)"},
        {[](CalvexVexa& d) { d.mTunerInterface.setTunerMicInputEnabled(true); },
         "setTunerMicInputEnabled(enabled=true)"},
        {[](CalvexVexa& d) { d.mTunerInterface.setTunerIsMuted(true); }, "setTunerIsMuted(isMuted=true)"},
        {[](CalvexVexa& d) { d.mTunerInterface.setTunerReferenceFrequency(440); },
         "setTunerReferenceFrequency(referenceFrequency=440)"},
        // The flags travel as given, not as a fixed "on".
        {[](CalvexVexa& d) { d.mTunerInterface.setTunerIsActive(false); }, "activateTuner(isActive=false)"},
        {[](CalvexVexa& d) { d.mTunerInterface.setTunerLineInputEnabled(false); },
         "setTunerLineInputEnabled(enabled=false)"},
        {[](CalvexVexa& d) { d.mTunerInterface.setTunerMicInputEnabled(false); },
         "setTunerMicInputEnabled(enabled=false)"},
        {[](CalvexVexa& d) { d.mTunerInterface.setTunerIsMuted(false); }, "setTunerIsMuted(isMuted=false)"},
        // The wire field is unsigned: a negative frequency keeps its bits, unchecked.
        {[](CalvexVexa& d) { d.mTunerInterface.setTunerReferenceFrequency(-1); },
         "setTunerReferenceFrequency(referenceFrequency=4294967295)"},

        {[](CalvexVexa& d) { d.mLooperInterface.requestData(); }, "looperDataRequest(dummy=true)"},
        {[](CalvexVexa& d) { d.mLooperInterface.setPosition(ZQVLooperPosition::MicLinePost); },
         "setLooperPosition(positionEnum=3)"},
        {[](CalvexVexa& d) { d.mLooperInterface.setVolume(0.5f); }, "setLooperVolumedB(dB=-20)"},
        {[](CalvexVexa& d) { d.mLooperInterface.incrementVolume(); }, "incrementLooperVolume(dummy=true)"},
        {[](CalvexVexa& d) { d.mLooperInterface.decrementVolume(); }, "decrementLooperVolume(dummy=true)"},
        {[](CalvexVexa& d) { d.mLooperInterface.setHighPassFc(120.5f); }, "setLooperHighPassFc(Hz=120.5)"},
        {[](CalvexVexa& d) { d.mLooperInterface.setLowPassFc(9000.0f); }, "setLooperLowPassFc(Hz=9000)"},
        {[](CalvexVexa& d) { d.mLooperInterface.recDub(); }, "looperRecDub(dummy=true)"},
        {[](CalvexVexa& d) { d.mLooperInterface.playStop(); }, "looperPlayStop(dummy=true)"},
        {[](CalvexVexa& d) { d.mLooperInterface.oneShot(); }, "looperOneShot(dummy=true)"},
        {[](CalvexVexa& d) { d.mLooperInterface.undo(); }, "looperUndo(dummy=true)"},
        {[](CalvexVexa& d) { d.mLooperInterface.halfSpeedToggle(); }, "looperHalfSpeedToggle(dummy=true)"},
        {[](CalvexVexa& d) { d.mLooperInterface.fwdRwdToggle(); }, "looperFwdRwdToggle(dummy=true)"},

        {[](CalvexVexa& d) { d.mMidiInterface.sendMidiCCMessage(2, 7, 100); },
         "sendMidiCC(channel=2,cc=7,value=100)"},
        {[](CalvexVexa& d) { d.mMidiInterface.sendMidiPCMessage(3, 42); }, "sendMidiPC(channel=3,value=42)"},
        // Values outside MIDI's ranges are the caller's business and travel as given.
        {[](CalvexVexa& d) { d.mMidiInterface.sendMidiNoteOnMessage(16, 200, 300); },
         "sendMidiNoteOn(channel=16,note=200,velocity=300)"},
    };
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.sent);
        const auto sent = texts(commands([&] { operation.call(*device); }));
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent.front(), operation.sent);
    }
    // Each handler logs what it sends under its own name.
    EXPECT_TRUE(log.contains("TunerHandler: Sending activateTuner { isActive: true }"));
    EXPECT_TRUE(log.contains("LooperHandler: Sending looperRecDub { dummy: true }"));
    EXPECT_TRUE(log.contains("MidiHandler: Sending sendMidiCC { channel: 2 cc: 7 value: 100 }"));
}

TEST_F(TunerLooperMidiInterfaceTest, VolumeIsClampedBeforeItGoesToTheDevice)
{
    LooperInterface& looper = device->mLooperInterface;
    const auto sent = commands([&] {
        looper.setVolume(0.0f);
        looper.setVolume(-1.0f);
        looper.setVolume(1e-7f);
        looper.setVolume(1.5f);
        looper.setVolume(1.0f);
    });
    ASSERT_EQ(sent.size(), 5u);
    const float quietest = LooperHandler::volumeToDecibels(1e-6f);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(sent[i]->loopermessage().setloopervolumedb().db(), quietest) << i;
    }
    EXPECT_FLOAT_EQ(sent[3]->loopermessage().setloopervolumedb().db(), 0.0f);
    EXPECT_FLOAT_EQ(sent[4]->loopermessage().setloopervolumedb().db(), 0.0f);
}

TEST_F(TunerLooperMidiInterfaceTest, DawModeButtonsAreFullVelocityNotesOnChannelZero)
{
    MidiInterface& midi = device->mMidiInterface;
    const auto sent = texts(commands([&] {
        midi.sendDawModeClick();
        midi.sendDawModePreRoll();
        midi.sendDawModePunchIn();
        midi.sendDawModeLoop();
        midi.sendDawModeReturnToZero(true);
        midi.sendDawModeReturnToZero(false);
        midi.sendDawModeStop();
        midi.sendDawModePlay();
        midi.sendDawModeRecord();
    }));
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "sendMidiNoteOn(channel=0,note=90,velocity=127)",
                        "sendMidiNoteOn(channel=0,note=91,velocity=127)",
                        "sendMidiNoteOn(channel=0,note=92,velocity=127)",
                        "sendMidiNoteOn(channel=0,note=93,velocity=127)",
                        "sendMidiNoteOn(channel=0,note=94,velocity=127)",
                        "sendMidiNoteOn(channel=0,note=94,velocity=0)",
                        "sendMidiNoteOn(channel=0,note=95,velocity=127)",
                        "sendMidiNoteOn(channel=0,note=96,velocity=127)",
                        "sendMidiNoteOn(channel=0,note=97,velocity=127)",
                    }));
}

TEST_F(TunerLooperMidiInterfaceTest, ABurstAcrossTheFacadesArrivesWholeAndInOrder)
{
    std::vector<std::string> expected;
    const auto sent = texts(commands([&] {
        for (unsigned i = 0; i < 300; ++i) {
            switch (i % 3) {
            case 0:
                device->mMidiInterface.sendMidiCCMessage(1, i % 128, i);
                expected.push_back(zorv::format("sendMidiCC(channel=1,cc=%u,value=%u)", i % 128, i));
                break;
            case 1:
                device->mTunerInterface.setTunerReferenceFrequency(static_cast<int>(430 + i));
                expected.push_back(
                    zorv::format("setTunerReferenceFrequency(referenceFrequency=%u)", 430 + i));
                break;
            default:
                // The same command twice in a row is sent twice.
                device->mLooperInterface.playStop();
                expected.push_back("looperPlayStop(dummy=true)");
                break;
            }
        }
    }));
    EXPECT_EQ(sent, expected);
}

TEST_F(TunerLooperMidiInterfaceTest, AReportRaisesTheFacadesSignalOnTheWorkerThread)
{
    std::thread::id raisedOn;
    device->mTunerInterface.TunerIsMutedChanged.connect(
        [&raisedOn](bool) { raisedOn = std::this_thread::get_id(); });
    ASSERT_EQ(report(TunerMessageHelper::getTunerIsMutedChanged(false)),
              std::vector<std::string>{"TunerIsMutedChanged(false)"});
    EXPECT_NE(raisedOn, std::thread::id());
    EXPECT_NE(raisedOn, std::this_thread::get_id());
}

} // namespace
} // namespace zorv::test::tlm
