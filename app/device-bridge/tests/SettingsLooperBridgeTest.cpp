/*
 * Drives a ConnectionManager against a simulated device and checks the traffic in both directions.
 * Outgoing messages are turned into short strings by describeCommand() and counted or put in order
 * through the tap; incoming reports are spoken by the test, pass through the manager's signals and
 * end up as similar strings in heard. The fixture subscribes once, before any connection, and
 * connectAndSettle() has to run before a test compares traffic, because connecting itself sends
 * requests and brings reports. Delivery to the subscribers is queued, so each check of heard
 * follows a wait.
 */
#include "device-bridge/ConnectionManager.h"
#include "device-bridge/tests/BridgeSubscriberTest.h"
#include "device-bridge/tests/PresetCommandText.h"

#include "Shared/MessageHelpers/LooperMessageHelper.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "Shared/MessageHelpers/SettingsMessageHelper.h"
#include "Shared/MessageHelpers/TunerMessageHelper.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Matcher = SimulatedDeviceTap::Matcher;
using Report = BridgeSubscriberTest::Report;
using zorv::LooperMessageHelper;
using zorv::OutputType;
using zorv::PresetMessageHelper;
using zorv::SettingsMessageHelper;
using zorv::TunerMessageHelper;
using zorv::ZQVLooperPosition;
namespace gs = zorv::GlobalSettings;

// Copies the bytes by length, so a name with a zero byte inside survives whole: "Amp\0Two" gives 7
// bytes, where building from the pointer alone would stop after "Amp". A null QString gives an
// empty string.
std::string utf8(const QString& value)
{
    const QByteArray bytes = value.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// "<command> <arguments>" of a looper, Bluetooth, light-sensor, tempo or output command sent to the device;
// empty for any other message.
std::string describeCommand(const QuarneMessageZQV& m)
{
    // Both this branch and the settings branch return from their switch in every case, so a looper
    // or settings message that is not listed comes back empty and is not looked at further.
    if (m.has_loopermessage()) {
        const auto& l = m.loopermessage();
        switch (l.type_case()) {
        case LooperMessage::kLooperDataRequest:
            return "looperData?";
        case LooperMessage::kSetLooperPosition:
            return "looperPosition " + std::to_string(l.setlooperposition().positionenum());
        case LooperMessage::kSetLooperVolumedB:
            // The number is the decibel value in the message, not the volume handed to the
            // manager: looperSetVolume(1.0f) appears here as "looperVolumeDb 0".
            return "looperVolumeDb " + text(l.setloopervolumedb().db());
        case LooperMessage::kIncrementLooperVolume:
            return "looperVolume+";
        case LooperMessage::kDecrementLooperVolume:
            return "looperVolume-";
        case LooperMessage::kSetLooperHighPassFc:
            return "looperHighPass " + text(l.setlooperhighpassfc().hz());
        case LooperMessage::kSetLooperLowPassFc:
            return "looperLowPass " + text(l.setlooperlowpassfc().hz());
        case LooperMessage::kLooperRecDub:
            return "looperRecDub";
        case LooperMessage::kLooperPlayStop:
            return "looperPlayStop";
        case LooperMessage::kLooperOneShot:
            return "looperOneShot";
        case LooperMessage::kLooperUndo:
            return "looperUndo";
        case LooperMessage::kLooperHalfSpeedToggle:
            return "looperHalfSpeed";
        case LooperMessage::kLooperFwdRwdToggle:
            return "looperFwdRwd";
        default:
            return {};
        }
    }
    if (m.has_settingsmessage()) {
        const auto& s = m.settingsmessage();
        switch (s.type_case()) {
        case SettingsMessage::kBluetoothUnpairAllRequest:
            return "unpairAll";
        case SettingsMessage::kBluetoothDeviceName:
            // The brackets keep an empty name visible: it reads "bluetoothName []", which differs
            // from a missing value and can still be compared exactly.
            return "bluetoothName [" + s.bluetoothdevicename().value() + "]";
        case SettingsMessage::kBluetoothEnabled:
            return "bluetooth " + flag(s.bluetoothenabled().value());
        case SettingsMessage::kBluetoothPinConfirmation:
            return "pin " + flag(s.bluetoothpinconfirmation().confirmation());
        case SettingsMessage::kLightSensorUpdate:
            return "light " + text(s.lightsensorupdate().lightsensorvalue());
        case SettingsMessage::kCurrentBPMRequest:
            // The request ends in a question mark, while a tempo being set starts with "bpm " and
            // a space. The tempo button test relies on that space to tell the two apart, so keep
            // the two forms distinct.
            return "bpm?";
        case SettingsMessage::kTapTempoBpm:
            return "bpm " + text(s.taptempobpm().value());
        default:
            return {};
        }
    }
    // Preset messages are tested field by field, since just the three output switches matter here.
    // Any other preset message falls through to the empty result at the end.
    if (m.has_presetmessage()) {
        const auto& p = m.presetmessage();
        if (p.has_enableoutput1()) {
            // The first number is the on/off flag and the second the numeric output type. "out1 0
            // 1" therefore means output 1 switched off for the type numbered 1, which the tests
            // write as OutputType::ComboOutput.
            return "out1 " + flag(p.enableoutput1().enable()) + " " +
                   std::to_string(p.enableoutput1().output());
        }
        if (p.has_enableoutput2()) {
            return "out2 " + flag(p.enableoutput2().enable()) + " " +
                   std::to_string(p.enableoutput2().output());
        }
        if (p.has_enableheadphoneoutput()) {
            return "phones " + flag(p.enableheadphoneoutput().enable()) + " " +
                   std::to_string(p.enableheadphoneoutput().output());
        }
    }
    // Empty is the mark for "not a command" that isCommand() tests, so no described command may
    // produce an empty string.
    return {};
}

// Defines what the tests count as traffic. A message that describeCommand() does not know is
// invisible to every count made with this function, so a new command has to be described there
// before a test can notice it missing or sent twice.
bool isCommand(const QuarneMessageZQV& m)
{
    return !describeCommand(m).empty();
}

// Every command of the looper, Bluetooth, light sensor, outputs and tap tempo, with what it sends. The
// looper's volume goes to the device in decibels.
struct Command
{
    // Takes the manager as an argument instead of capturing it, so the same list can be run with a
    // device connected, before the first connection or after a disconnect.
    std::function<void(ConnectionManager&)> run;
    // The descriptions in the order they must go out. One call may send several messages: each
    // reassignOutput() entry lists three.
    Strings sent;
};

std::vector<Command> allCommands()
{
    // The first test joins the sent lists in this order and compares the whole sequence, so moving
    // an entry moves its expected messages with it. An entry that also causes a report changes
    // what that test must find in heard, as setTapTempoBpm() does with "bpm 500".
    return {
        {[](ConnectionManager& m) { m.looperRequestData(); }, {"looperData?"}},
        {[](ConnectionManager& m) { m.looperSetPosition(ZQVLooperPosition::MicLinePost); },
         {"looperPosition 3"}},
        {[](ConnectionManager& m) { m.looperSetVolume(1.0f); }, {"looperVolumeDb 0"}},
        // Above the control's range: the SDK, not the bridge, limits it.
        {[](ConnectionManager& m) { m.looperSetVolume(1.5f); }, {"looperVolumeDb 0"}},
        {[](ConnectionManager& m) { m.looperIncrementVolume(); }, {"looperVolume+"}},
        {[](ConnectionManager& m) { m.looperDecrementVolume(); }, {"looperVolume-"}},
        {[](ConnectionManager& m) { m.looperSetHighPassFc(80.5f); }, {"looperHighPass 80.5"}},
        {[](ConnectionManager& m) { m.looperSetLowPassFc(12000.0f); }, {"looperLowPass 12000"}},
        {[](ConnectionManager& m) { m.looperRecDub(); }, {"looperRecDub"}},
        {[](ConnectionManager& m) { m.looperPlayStop(); }, {"looperPlayStop"}},
        {[](ConnectionManager& m) { m.looperOneShot(); }, {"looperOneShot"}},
        {[](ConnectionManager& m) { m.looperUndo(); }, {"looperUndo"}},
        {[](ConnectionManager& m) { m.looperHalfSpeedToggle(); }, {"looperHalfSpeed"}},
        {[](ConnectionManager& m) { m.looperFwdRwdToggle(); }, {"looperFwdRwd"}},
        {[](ConnectionManager& m) { m.unpairAllBluetoothDevices(); }, {"unpairAll"}},
        {[](ConnectionManager& m) { m.setBluetoothDeviceName(QString::fromStdString(kUnicodeName)); },
         {"bluetoothName [" + kUnicodeName + "]"}},
        {[](ConnectionManager& m) { m.setBluetoothDeviceName(QString()); }, {"bluetoothName []"}},
        {[](ConnectionManager& m) { m.setBluetoothEnabled(false); }, {"bluetooth 0"}},
        {[](ConnectionManager& m) { m.acceptBluetoothPairRequest(); }, {"pin 1"}},
        {[](ConnectionManager& m) { m.rejectBluetoothPairRequest(); }, {"pin 0"}},
        {[](ConnectionManager& m) { m.setLightSensorUpdate(0.125f); }, {"light 0.125"}},
        {[](ConnectionManager& m) {
             // The three flags are not in the order in which the messages go out. The false in the
             // middle belongs to output 1, as "out1 0 1" shows, while output 2 and the headphones
             // are both on.
             m.reassignOutput(OutputType::ComboOutput, {true, false, true});
         },
         {"out1 0 1", "out2 1 1", "phones 1 1"}},
        // Nothing routed is still a whole assignment: all three go, output 1 first, headphones last.
        {[](ConnectionManager& m) { m.reassignOutput(OutputType::USB12Input, {}); },
         {"out1 0 2", "out2 0 2", "phones 0 2"}},
        {[](ConnectionManager& m) { m.requestCurrentTapTempoBPM(); }, {"bpm?"}},
        {[](ConnectionManager& m) { m.setTapTempoBpm(500.0f); }, {"bpm 500"}},
    };
}

// The bridge over the simulated device, which answers none of these commands: the test speaks as the device
// for every report. Each subscriber notes what it heard, on the context's thread.
class SettingsLooperBridgeTest : public BridgeSubscriberTest
{
protected:
    // Subscribing in the constructor puts the subscriptions in place before any device is
    // connected. They are not renewed later, which is what lets a test show that they last across
    // a disconnect and a second connection.
    SettingsLooperBridgeTest() { subscribe(context); }

    // Connects a signal of the manager straight to a functor, with the given object as its
    // context. The queued connection makes the functor run in that object's thread from its event
    // loop, even when the signal is emitted on the same thread, so a note appears only once events
    // are processed. The connection ends when the context object is destroyed.
    template <typename Signal, typename Slot>
    void listen(const QObject* to, Signal signal, Slot slot)
    {
        QObject::connect(manager.get(), signal, to, std::move(slot), Qt::QueuedConnection);
    }

    // The subscriptions of the looper, Bluetooth, outputs and tap tempo, and the reports whose subscriptions
    // belong to other managers, connected the same way.
    void subscribe(const QObject& to)
    {
        ConnectionManager& m = *manager;
        const QObject* c = &to;
        // The note lists volume, high-pass, low-pass, position, state, speed and direction in that
        // order. The volume is not in decibels here: a report of 0 dB is expected as 1, the
        // reverse of what happens to a volume that is sent.
        m.callOnLooperDataChanged(c, [this](zorv::LooperInterface::LooperData d) {
            note("looper " + text(d.volume) + " " + text(d.highPassFc) + " " + text(d.lowPassFc) + " " +
                 number(d.position) + " " + number(d.state) + " " + number(d.speed) + " " +
                 number(d.direction));
        });
        m.callOnLooperPositionChanged(c,
                                      [this](ZQVLooperPosition p) { note("looperPosition " + number(p)); });
        m.callOnAllBluetoothDevicesUnpaired(c, [this] { note("unpaired"); });
        m.callOnBluetoothUnpairAllDevicesFailed(c, [this] { note("unpairFailed"); });
        // The name arrives as a QString and goes through utf8(), so the note holds the same bytes
        // as the std::string in the report and the two compare equal, zero bytes included.
        m.callOnBluetoothDeviceNameChanged(
            c, [this](const QString& name) { note("bluetoothName [" + utf8(name) + "]"); });
        m.callOnBluetoothEnabledChanged(c, [this](bool on) { note("bluetooth " + flag(on)); });
        m.callOnBluetoothPairRequested(c, [this](unsigned pin) { note("pair " + std::to_string(pin)); });
        m.callOnHeadphoneOutputStateChanged(
            c, [this](bool on, OutputType output) { note("phones " + flag(on) + " " + number(output)); });
        m.callOnOutput1StateChanged(
            c, [this](bool on, OutputType output) { note("out1 " + flag(on) + " " + number(output)); });
        m.callOnOutput2StateChanged(
            c, [this](bool on, OutputType output) { note("out2 " + flag(on) + " " + number(output)); });
        // Hears tempos from two sources: the device's reports, and a tempo set or tapped through
        // the manager, which is announced without waiting for the device.
        m.callOnTapTempoBpmChanged(c, [this](float bpm) { note("bpm " + text(bpm)); });

        using CM = ConnectionManager;
        listen(c, &CM::exp2PolarityChanged,
               [this](gs::Expression2Polarity v) { note("exp2Polarity " + number(v)); });
        listen(c, &CM::expToeSwitchChanged,
               [this](gs::ExpressionToeSwitch v) { note("toeSwitch " + number(v)); });
        listen(c, &CM::ampCtrl1PolarityChanged,
               [this](gs::AmpControl1Polarity v) { note("amp1Polarity " + number(v)); });
        listen(c, &CM::ampCtrl2PolarityChanged,
               [this](gs::AmpControl2Polarity v) { note("amp2Polarity " + number(v)); });
        listen(c, &CM::reampModeActiveChanged, [this](bool on) { note("reamp " + flag(on)); });
        listen(c, &CM::sampleRateChanged, [this](gs::SampleRate v) { note("sampleRate " + number(v)); });
        listen(c, &CM::midiOutThruMergeChanged,
               [this](gs::MidiOutThruMerge v) { note("outThruMerge " + number(v)); });
        listen(c, &CM::midiReceiveChannelChanged,
               [this](gs::MidiReceiveChannel v) { note("rxChannel " + number(v)); });
        listen(c, &CM::midiTransmitClockChanged, [this](gs::MidiOptions v) { note("txClock " + number(v)); });
        listen(c, &CM::midiReceiveClockChanged,
               [this](gs::MidiReceiveClock v) { note("rxClock " + number(v)); });
        listen(c, &CM::midiTransmitPCsChanged, [this](gs::MidiOptions v) { note("txPCs " + number(v)); });
        listen(c, &CM::midiReceivePCsChanged, [this](gs::MidiOptions v) { note("rxPCs " + number(v)); });
        listen(c, &CM::midiReceiveCCsChanged, [this](gs::MidiOptions v) { note("rxCCs " + number(v)); });
        // The channel is noted beside the name because this signal carries a single channel, while
        // the one below hands over all names at once.
        listen(c, &CM::midiChannelNameChanged, [this](unsigned int channel, const std::string& name) {
            note("channelName " + std::to_string(channel) + " [" + name + "]");
        });
        m.callOnAllMidiChannelNamesChanged(c, [this](const zorv::SettingsInterface::MidiChannelNames& names) {
            // Joins the names in index order with brackets around each one. The position of a
            // bracket pair gives the channel index, so a name stored under the wrong index or a
            // dropped empty name changes the string.
            std::string all;
            for (const std::string& name : names) {
                all += "[" + name + "]";
            }
            note("channelNames " + all);
        });
        listen(c, &CM::factoryResetComplete, [this] { note("factoryReset"); });
        listen(c, &CM::factoryResetFailed, [this] { note("factoryResetFailed"); });
        listen(c, &CM::tunerActiveChanged, [this](bool on) { note("tuner " + flag(on)); });
        // The trailing underscore matters: a parameter called note would hide the fixture's note()
        // inside the lambda, and the call below would no longer compile.
        m.callOnTunerNoteStatusUpdated(c, [this](int note_, float cents) {
            note("tunerNote " + std::to_string(note_) + " " + text(cents));
        });
        listen(c, &CM::tunerInputsChanged,
               [this](bool line, bool mic) { note("tunerInputs " + flag(line) + " " + flag(mic)); });
        listen(c, &CM::tunerMutedChanged, [this](bool on) { note("tunerMuted " + flag(on)); });
        listen(c, &CM::tunerReferenceFrequencySet,
               [this](int hz) { note("tunerReference " + std::to_string(hz)); });
        listen(c, &CM::updateTunerDisplay, [this](bool on) { note("tunerDisplay " + flag(on)); });
    }

    // Connects and waits until the reports the connection asks for are in, so that none of them mixes with
    // what a test speaks as the device. Each connection asks for the tempo while the SDK syncs, then for the
    // looper's state: both are in the tap by then.
    static constexpr size_t kConnectionRequests = 2;
    // Returns void because the ASSERT macros leave the function with a plain return. It can be
    // called again after a disconnect, since its counts are relative to what was already sent.
    void connectAndSettle()
    {
        // The tap's count runs on across connections, so the number before connecting is the base.
        // On a second connection with 2 commands already counted, the wait below ends at 4.
        const size_t sent = tap.count(isCommand);
        // The chain is reported on the device worker: it is counted on this thread.
        int chains = 0;
        // The handler refers to the local chains, so this connection must not outlive the
        // function. The queued delivery to context also means the counter is changed and read on
        // one thread and needs no lock.
        const ScopedConnection chainReported(QObject::connect(
            manager.get(), &ConnectionManager::currSignalChainChanged, &context,
            [&chains](const zorv::SignalChain&, bool) { ++chains; }, Qt::QueuedConnection));
        connectSimulated();
        ASSERT_TRUE(QTest::qWaitFor([&] { return chains > 0; }, kTimeoutMs));
        // Waits for exactly the two requests, not for at least two, so a connection that stays at
        // a different number of commands fails here and not later in a test's own count.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return tap.count(isCommand) == sent + kConnectionRequests; }, kTimeoutMs));
        // This report serves as a marker: it is spoken after the connection's own traffic, and
        // once it has been heard, the notes that came before it are in the list. Clearing then
        // removes them together with the marker's own "tunerDisplay 0", and the test starts from
        // an empty list.
        hear(TunerMessageHelper::getUpdateTunerDisplay(false));
        heard.clear();
    }
};

TEST_F(SettingsLooperBridgeTest, EachCommandSendsItsMessagesInTheOrderGiven)
{
    connectAndSettle();
    const std::vector<Command> commands = allCommands();
    // The connection's own requests came first.
    Strings expected{"bpm?", "looperData?"};
    // The commands run back to back with no wait between them, so the test covers the order in
    // which a burst is sent and not just each message alone.
    for (const Command& c : commands) {
        c.run(*manager);
        expected.insert(expected.end(), c.sent.begin(), c.sent.end());
    }
    // One matcher per expected message, duplicates included, while inOrder holds the index of the
    // first equal text. The list starts "bpm?", "looperData?", "looperData?", "looperPosition 3",
    // "looperVolumeDb 0", "looperVolumeDb 0", which gives the indices 0, 1, 1, 3, 4, 4.
    std::vector<Matcher> matchers;
    std::vector<size_t> inOrder;
    for (const std::string& sent : expected) {
        // A message that two commands send is matched by the first of them.
        inOrder.push_back(
            static_cast<size_t>(std::find(expected.begin(), expected.end(), sent) - expected.begin()));
        // The capture copies the string, so the matcher does not depend on the loop variable or on
        // the expected list.
        matchers.push_back([sent](const QuarneMessageZQV& m) { return describeCommand(m) == sent; });
    }
    // Waiting for at least the expected number lets a surplus message end the wait too; the exact
    // comparison of the count below then reports it as a failure and not as a timeout.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tap.count(isCommand) >= expected.size(); }, kTimeoutMs));
    EXPECT_EQ(tap.order(matchers), inOrder);
    EXPECT_EQ(tap.count(isCommand), expected.size());
    // A tempo set here is shown at once, before the device answers.
    waitUntilHeard(1);
    // An exact comparison: of all the commands run above, setting the tempo is the one that may
    // produce a note without the device having spoken.
    EXPECT_EQ(heard, Strings{"bpm 500"});
    EXPECT_FALSE(offGuiThread);
}

TEST_F(SettingsLooperBridgeTest, TwoTapsOfTheTempoButtonSendOneTempo)
{
    connectAndSettle();
    manager->tempoButtonTap();
    manager->tempoButtonTap();
    // Matches a tempo being set but not the "bpm?" that the connection has already sent, because
    // of the space after "bpm".
    const auto isTempo = [](const QuarneMessageZQV& m) { return describeCommand(m).rfind("bpm ", 0) == 0; };
    ASSERT_TRUE(QTest::qWaitFor([&] { return tap.count(isTempo) == 1; }, kTimeoutMs));
    // Taps this close together are faster than any tempo the device keeps; it is shown at once.
    waitUntilHeard(1);
    // Stops the test if the list does not hold exactly one note, since front() on an empty list is
    // undefined. Just the start of the note is checked, as the number depends on the tapping and
    // is not fixed by the test.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard.front().rfind("bpm ", 0), 0u);
    // The two connection requests plus one tempo make 3. A message for each tap would make it 4.
    EXPECT_EQ(tap.count(isCommand), kConnectionRequests + 1);
}

TEST_F(SettingsLooperBridgeTest, ReportsReachSubscribersOnTheGuiThreadWithTheirValues)
{
    connectAndSettle();
    // The names are indexed from 0 to 16, with 0 used for Omni. Filling the first, the last and
    // one in between leaves gaps at 1 to 4 and 6 to 15, so a shift by one place would show in the
    // snapshot case.
    zorv::SettingsInterface::MidiChannelNames names;
    names[0] = "Omni";
    names[5] = kUnicodeName;
    names[16] = "Last";
    struct Case
    {
        const char* name;
        // A function and not a finished message, so each report is built when its turn comes.
        std::function<Report()> report;
        // Every note the report must cause, in order. Its size is also the number of notes the
        // loop waits for, as with the two notes of the Bluetooth snapshot.
        Strings heard;
    };
    const std::vector<Case> cases = {
        {"exp 2 polarity",
         [] { return SettingsMessageHelper::getExpression2Polarity(gs::Expression2Polarity::Reverse); },
         {"exp2Polarity 1"}},
        {"toe switch",
         [] { return SettingsMessageHelper::getExpressionToeSwitch(gs::ExpressionToeSwitch::Latching); },
         {"toeSwitch 1"}},
        {"amp control 1 polarity",
         [] { return SettingsMessageHelper::getAmpControl1Polarity(gs::AmpControl1Polarity::Reverse); },
         {"amp1Polarity 1"}},
        {"amp control 2 polarity",
         [] { return SettingsMessageHelper::getAmpControl2Polarity(gs::AmpControl2Polarity::Normal); },
         {"amp2Polarity 0"}},
        {"re-amping", [] { return SettingsMessageHelper::getReampModeActive(true); }, {"reamp 1"}},
        {"sample rate",
         [] { return SettingsMessageHelper::getSampleRate(gs::SampleRate::_192000Hz); },
         {"sampleRate 5"}},
        {"out/thru/merge",
         [] { return SettingsMessageHelper::getMidiOutThruMerge(gs::MidiOutThruMerge::Merge); },
         {"outThruMerge 2"}},
        {"receive channel",
         [] { return SettingsMessageHelper::getMidiReceiveChannel(gs::MidiReceiveChannel::_16); },
         {"rxChannel 16"}},
        {"send clock",
         [] { return SettingsMessageHelper::getMidiSendClock(gs::MidiOptions::USB); },
         {"txClock 2"}},
        {"receive clock",
         [] { return SettingsMessageHelper::getMidiReceiveClock(gs::MidiReceiveClock::MIDI); },
         {"rxClock 1"}},
        {"send program changes",
         [] { return SettingsMessageHelper::getMidiSendPresetControlChange(gs::MidiOptions::MIDIAndUSB); },
         {"txPCs 3"}},
        {"receive program changes",
         [] { return SettingsMessageHelper::getMidiReceivePresetChange(gs::MidiOptions::Off); },
         {"rxPCs 0"}},
        {"receive control changes",
         [] { return SettingsMessageHelper::getMidiReceiveControlChange(gs::MidiOptions::MIDI); },
         {"rxCCs 1"}},
        {"one channel's name",
         [] {
             return SettingsMessageHelper::getSetMidiChannelName(gs::MidiReceiveChannel::_3, kUnicodeName);
         },
         {"channelName 3 [" + kUnicodeName + "]"}},
        // The snapshot reports each of its settings, then all 17 names, the empty ones too.
        {"MIDI snapshot",
         [&] {
             // The four MidiOptions arguments all differ, so a mix-up between them shows. In order
             // they are received control changes (USB, 2), received program changes (MIDI, 1),
             // sent clock (Off, 0) and sent program changes (MIDIAndUSB, 3). The mapping passed
             // first leads to no note.
             return SettingsMessageHelper::getMidiSettingsResponse(
                 static_cast<gs::MidiMapping>(0), gs::MidiOutThruMerge::Thru, gs::MidiReceiveChannel::Omni,
                 gs::MidiReceiveClock::USB, gs::MidiOptions::USB, gs::MidiOptions::MIDI, gs::MidiOptions::Off,
                 gs::MidiOptions::MIDIAndUSB, names);
         },
         {"outThruMerge 1", "rxChannel 0", "rxClock 2", "rxCCs 2", "rxPCs 1", "txClock 0", "txPCs 3",
          "channelNames [Omni][][][][][" + kUnicodeName + "][][][][][][][][][][][Last]"}},
        {"factory reset done",
         [] { return SettingsMessageHelper::getFactoryResetRequestResponse(true); },
         {"factoryReset"}},
        {"Bluetooth name",
         [] { return SettingsMessageHelper::getBluetoothDeviceName(kUnicodeName); },
         {"bluetoothName [" + kUnicodeName + "]"}},
        {"Bluetooth name with a zero byte",
         [] { return SettingsMessageHelper::getBluetoothDeviceName(std::string("Amp\0Two", 7)); },
         {"bluetoothName [" + std::string("Amp\0Two", 7) + "]"}},
        {"Bluetooth snapshot",
         [] { return SettingsMessageHelper::getBluetoothSettingsResponse("", true); },
         {"bluetoothName []", "bluetooth 1"}},
        {"Bluetooth off", [] { return SettingsMessageHelper::getBluetoothEnabled(false); }, {"bluetooth 0"}},
        {"unpaired", [] { return SettingsMessageHelper::getBluetoothUnpairAllResponse(true); }, {"unpaired"}},
        // An answer without its flag, and the device's refusal, left the devices paired.
        {"unpair answer without its flag",
         [] { return SettingsMessageHelper::getBluetoothUnpairAllResponse(false); },
         {"unpairFailed"}},
        {"unpairing refused",
         [] {
             // A refusal comes as a settings error, a different message from the unpair answer
             // above, yet subscribers must hear the same "unpairFailed" for both.
             return SettingsMessageHelper::getSettingsErrorMessage(zorv::SettingsError::BluetoothUnpairAllDevices);
         },
         {"unpairFailed"}},
        {"pair request",
         [] { return SettingsMessageHelper::getBluetoothPairRequest(4294967295u); },
         {"pair 4294967295"}},
        {"tempo answer", [] { return SettingsMessageHelper::getCurrentBPMResponse(87.5f); }, {"bpm 87.5"}},
        {"same tempo changed", [] { return SettingsMessageHelper::getTapTempoBpm(87.5f, 0); }, {"bpm 87.5"}},
        {"headphones",
         [] { return PresetMessageHelper::getHeadphoneOutputStateChanged(true, OutputType::USB12Input); },
         {"phones 1 2"}},
        {"output 1",
         [] { return PresetMessageHelper::getOutput1StateChanged(false, OutputType::InstrumentOutput); },
         {"out1 0 0"}},
        {"output 2",
         [] { return PresetMessageHelper::getOutput2StateChanged(true, OutputType::ComboOutput); },
         {"out2 1 1"}},
        {"tuner on", [] { return TunerMessageHelper::getTunerActivated(true); }, {"tuner 1"}},
        {"tuner note",
         [] { return TunerMessageHelper::getTunerNoteStatus(69, -12.5f); },
         {"tunerNote 69 -12.5"}},
        {"tuner inputs",
         [] { return TunerMessageHelper::getTunerInputsChanged(false, true); },
         {"tunerInputs 0 1"}},
        {"tuner muted", [] { return TunerMessageHelper::getTunerIsMutedChanged(true); }, {"tunerMuted 1"}},
        {"tuner reference",
         [] { return TunerMessageHelper::getTunerReferenceFrequencySet(432); },
         {"tunerReference 432"}},
        {"tuner display", [] { return TunerMessageHelper::getUpdateTunerDisplay(true); }, {"tunerDisplay 1"}},
        {"looper state",
         [] {
             // The first argument is in decibels, so 0.0f is heard as volume 1. The other values
             // follow in the order of the note: 90 and 8000 Hz, position 2, state 3, speed 1 and
             // direction 1.
             return LooperMessageHelper::getLooperDataChanged(
                 0.0f, 90.0f, 8000.0f, ZQVLooperPosition::MicLinePre, zorv::LooperState::S_DUB,
                 zorv::LooperSpeedMode::Half, zorv::LooperDirectionMode::Reverse);
         },
         {"looper 1 90 8000 2 3 1 1"}},
        {"looper's own position",
         [] { return LooperMessageHelper::getLooperPositionChanged(ZQVLooperPosition::InstrumentPost); },
         {"looperPosition 1"}},
    };
    // All cases share one connection and run in sequence, so state left by one report is present
    // for the next. The two tempo cases use this: the second repeats 87.5 and must still be heard.
    // Clearing the list first keeps the notes of one case out of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        tap.sendToSdk(c.report());
        waitUntilHeard(c.heard.size());
        EXPECT_EQ(heard, c.heard);
    }

    // A reset the device did not carry out is a failure, not a success; the global looper-position setting
    // reaches none of these subscribers, and the report after them still does.
    heard.clear();
    tap.sendToSdk(SettingsMessageHelper::getFactoryResetRequestResponse(false));
    tap.sendToSdk(SettingsMessageHelper::getLooperPosition(gs::LooperPosition(1)));
    tap.sendToSdk(TunerMessageHelper::getTunerIsMutedChanged(false));
    // Three reports were sent but two notes are expected. The last report shows that the middle
    // one has been passed over: had it caused a note, that note would stand between the two and
    // the comparison would fail.
    waitUntilHeard(2);
    EXPECT_EQ(heard, (Strings{"factoryResetFailed", "tunerMuted 0"}));
    EXPECT_FALSE(offGuiThread);
}

TEST_F(SettingsLooperBridgeTest, WithoutADeviceNothingIsSentAndSubscriptionsOutliveConnections)
{
    // Runs the whole command list and adds two taps of the tempo button, which together would send
    // one tempo if a device were connected.
    const auto commandAll = [this] {
        for (const Command& c : allCommands()) {
            c.run(*manager);
        }
        manager->tempoButtonTap();
        manager->tempoButtonTap();
    };
    // First without any connection so far, then again after a disconnect. The manager must accept
    // every command in both states and must not keep any of them for the next connection.
    commandAll();
    connectAndSettle();
    manager->disconnectDevice();
    commandAll();
    // Between the connections no report is heard: the device object that could send one is gone.

    connectAndSettle();
    // Only each connection's own requests went out.
    EXPECT_EQ(tap.count(isCommand), 2 * kConnectionRequests);
    // These two reports are heard through the subscriptions made in the constructor, before the
    // first connection. Connecting emptied the list at its end, so the comparison below covers
    // just what is spoken here.
    hear(SettingsMessageHelper::getBluetoothEnabled(true));
    hear(LooperMessageHelper::getLooperPositionChanged(ZQVLooperPosition::MicLinePost));
    EXPECT_EQ(heard, (Strings{"bluetooth 1", "looperPosition 3"}));
    // Shows that commands reach the device again after reconnecting. The count rises from 4 to 5,
    // and a single looperUndo in the tap confirms that the two issued without a device were not
    // sent late.
    manager->looperUndo();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return tap.count(isCommand) == 2 * kConnectionRequests + 1; }, kTimeoutMs));
    EXPECT_EQ(tap.count([](const QuarneMessageZQV& m) { return describeCommand(m) == "looperUndo"; }), 1u);
    EXPECT_FALSE(offGuiThread);
}

TEST_F(SettingsLooperBridgeTest, ASubscriptionEndsWithItsContextOrItsConnection)
{
    connectAndSettle();
    // Declared ahead of the context object because the handlers hold a reference to it; it has to
    // outlive every subscription that could write to it.
    Strings late;
    {
        // Leaving this block destroys the context object, and Qt removes the connections that use
        // it as their context. Nothing is disconnected by hand here.
        QObject shortLived;
        manager->callOnLooperDataChanged(
            &shortLived, [&late](zorv::LooperInterface::LooperData) { late.push_back("looper"); });
        manager->callOnBluetoothPairRequested(&shortLived, [&late](unsigned) { late.push_back("pair"); });
    }
    const QMetaObject::Connection ended =
        manager->callOnOutput1StateChanged(&context, [&late](bool, OutputType) { late.push_back("out1"); });
    // disconnect() returns true only for a connection that still existed, so this also checks that
    // the handle returned by callOnOutput1StateChanged() is a real one.
    EXPECT_TRUE(QObject::disconnect(ended));

    // One report for each ended subscription. The fixture's own subscriptions to the same signals
    // are still active, and their notes prove that the reports arrived, so an empty late list
    // means more than that nothing happened.
    tap.sendToSdk(SettingsMessageHelper::getBluetoothPairRequest(1234));
    tap.sendToSdk(PresetMessageHelper::getOutput1StateChanged(true, OutputType::ComboOutput));
    tap.sendToSdk(LooperMessageHelper::getLooperDataChanged(
        0.0f, 1.0f, 2.0f, ZQVLooperPosition::InstrumentPre, zorv::LooperState::S_PLAY,
        zorv::LooperSpeedMode::Normal, zorv::LooperDirectionMode::Forward));
    // The three reports may be heard one by one: wait for all of them, not for the first.
    waitUntilHeard(3);
    EXPECT_EQ(heard, (Strings{"pair 1234", "out1 1 1", "looper 1 1 2 0 2 0 0"}));
    // The message after the macro is evaluated only when the check fails, when late has at least
    // one element, so front() is not called on an empty list.
    EXPECT_TRUE(late.empty()) << late.front();
}

} // namespace
