// The global settings over the SDK and its simulated device, which answers no settings command: the test
// speaks as the device, answering each command the way the device confirms a setting, with the same message.

#include "device-bridge/ConnectionManager.h"
#include "device-bridge/tests/PresetCommandText.h"
#include "device-bridge/tests/RequestText.h"
#include "device-bridge/tests/SpokenReportsBridgeTest.h"

#include "Shared/MessageHelpers/SettingsMessageHelper.h"
#include "Shared/MessageHelpers/TunerMessageHelper.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using zorv::SettingsMessageHelper;
using zorv::TunerMessageHelper;
namespace gs = zorv::GlobalSettings;

// Lets a test write an enumeration value as the plain number that shows up again in the texts it
// compares: value<gs::SampleRate>(3) is expected as "sampleRate value=3" in the command and as
// "sampleRate 3" at the subscriber. The cast checks no range, so a wrong number compiles.
template <typename Enum>
Enum value(int number)
{
    return static_cast<Enum>(number);
}

// A command of the settings or the tuner, not a request for state.
bool isSettingCommand(const QuarneMessageZQV& m)
{
    // Tuner commands travel in a message of their own, so both kinds have to pass here or the
    // tuner cases would count no command.
    if (!m.has_settingsmessage() && !m.has_tunermessage()) {
        return false;
    }
    const std::string text = describeRequest(m);
    // The name is the text up to the first space. Without a space, find gives npos and the whole
    // text is the name, as for "factoryResetRequest".
    const std::string name = text.substr(0, text.find(' '));
    const std::string suffix = "Request";
    // The length test comes first because the subtraction below would wrap around for a short
    // name: "tapLed" has 6 letters against the 7 of the suffix, and counts as a command. The empty
    // text needs its own test, since it is shorter than the suffix too and would otherwise count.
    // "factoryResetRequest" ends in the suffix and is left out, which is why the reset is counted
    // separately further down.
    return !text.empty() && (name.size() < suffix.size() ||
                             name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0);
}

// Turns callbacks into lines of text and compares them with the expected lists. A setter sends a
// command, the test picks the command from the tap and sends it or another answer back to the SDK,
// and the subscriptions note what arrives. The filter handed to the base is the one used for
// counting here, so both agree on what a command is.
class GlobalSettingsBridgeTest : public SpokenReportsBridgeTest
{
protected:
    // Subscribes before a test has connected a device, so the tests also depend on subscriptions
    // that survive connecting, disconnecting and connecting again.
    GlobalSettingsBridgeTest() : SpokenReportsBridgeTest(isSettingCommand) { subscribe(*manager, context); }

    // Every subscription of the settings interfaces, through the aggregate the settings models hold, and
    // the failure reports the device model hears.
    void subscribe(SettingsManager& s, const QObject& to)
    {
        const QObject* c = &to;
        // Makes the callback for one subscription. The name is captured by value, because the
        // callback runs long after this call has returned. The parameter pack lets one lambda
        // serve callbacks with no value, one or several: "factoryResetFailed", "wrapAround 1",
        // "tunerInputs 1 0".
        const auto on = [this](std::string name) {
            return [this, name](auto... values) {
                // A copy, since the captured name is const in this lambda and has to stay bare for
                // the next call. The fold then adds a space and the description of each value from
                // left to right, and adds nothing for an empty pack.
                std::string line = name;
                ((line += " " + describe(values)), ...);
                note(line);
            };
        };
        // Each subscription gets a label of its own. A callback wired to the wrong setting
        // therefore shows as a wrong word in the heard list, even where two settings carry the
        // same number.
        s.callOnSwipeToLoadPresetChanged(c, on("swipe"));
        s.callOnWrapAroundSignalPathChanged(c, on("wrapAround"));
        s.callOnRetainGlobalEQChanged(c, on("retainEq"));
        s.callOnDisplayBrightnessAutoChanged(c, on("brightnessAuto"));
        s.callOnDisplayBrightnessLevelChanged(c, on("brightness"));
        s.callOnLooperPositionChanged(c, on("looperPosition"));
        s.callOnSeamlessDelayChanged(c, on("seamlessDelay"));
        // Labelled apart from "tunerDisplay" below, which belongs to the callback for updates of
        // the tuner display and not to this setting.
        s.callOnTunerDisplayChanged(c, on("tunerDisplaySetting"));
        s.callOnPresetModeLayoutChanged(c, on("presetLayout"));
        s.callOnSongsModeLayoutChanged(c, on("songsLayout"));
        s.callOnSongsLabelDisplayChanged(c, on("songsLabel"));
        s.callOnEffectsModeLayoutChanged(c, on("effectsLayout"));
        s.callOnModeLayoutChanged(c, on("modeLayout"));
        s.callOnTapLedChanged(c, on("tapLed"));
        s.callOnTapTempoModeChanged(c, on("tapTempoMode"));
        s.callOnDefaultFootswitchColorActiveChanged(c, on("colorActive"));
        s.callOnDefaultFootswitchColorInactiveChanged(c, on("colorInactive"));
        s.callOnDefaultPresetFootswitchColorChanged(c, on("presetColor"));
        s.callOnDefaultPresetFootswitchColorInactiveChanged(c, on("presetColorInactive"));
        s.callOnSceneChangeBehaviorChanged(c, on("sceneBehavior"));
        s.callOnCloseTunerOnPresetLoadChanged(c, on("closeTuner"));
        s.callOnInstrumentInputPadChanged(c, on("pad"));
        s.callOnLineInputGainChanged(c, on("lineGain"));
        s.callOnMicInputGainChanged(c, on("micGain"));
        s.callOnPlus45PhantomPowerChanged(c, on("phantom"));
        s.callOnLoop3LevelChanged(c, on("loop3"));
        s.callOnLoop4LevelChanged(c, on("loop4"));
        s.callOnOutput1Changed(c, on("out1"));
        s.callOnOutput2Changed(c, on("out2"));
        s.callOnOutput1LevelChanged(c, on("out1Level"));
        s.callOnOutput2LevelChanged(c, on("out2Level"));
        s.callOnExpGlobalVolumeChanged(c, on("expVolume"));
        s.callOnExp1PolarityChanged(c, on("exp1Polarity"));
        s.callOnExp2PolarityChanged(c, on("exp2Polarity"));
        s.callOnExpToeSwitchChanged(c, on("toeSwitch"));
        s.callOnAmpCtrl1PolarityChanged(c, on("amp1Polarity"));
        s.callOnAmpCtrl2PolarityChanged(c, on("amp2Polarity"));
        s.callOnReampModeActiveChanged(c, on("reamp"));
        s.callOnSampleRateChanged(c, on("sampleRate"));
        s.callOnMidiOutChanged(c, on("midiOut"));
        s.callOnMidiReceiveChannelChanged(c, on("rxChannel"));
        s.callOnSendMidiClockChanged(c, on("txClock"));
        s.callOnReceiveMidiClockChanged(c, on("rxClock"));
        s.callOnSendMidiPresetChangeChanged(c, on("txPCs"));
        s.callOnReceiveMidiPresetChangeChanged(c, on("rxPCs"));
        s.callOnReceiveMidiControlChangeChanged(c, on("rxCCs"));
        s.callOnMidiChannelNameChanged(c, on("channelName"));
        s.callOnTunerActiveChanged(c, on("tuner"));
        s.callOnTunerMutedChanged(c, on("tunerMuted"));
        s.callOnTunerInputsChanged(c, on("tunerInputs"));
        s.callOnTunerReferenceFrequencySet(c, on("tunerReference"));
        s.callOnUpdateTunerDisplay(c, on("tunerDisplay"));
        s.callOnBluetoothUnpairAllDevicesFailed(c, on("unpairFailed"));
        // Made on the manager itself rather than through the aggregate. The matching case below
        // likewise has to cast across to IBlockPresetManager to reach the setter.
        manager->callOnShowOnlyFavoriteBlocksChanged(c, on("favoriteBlocks"));
        manager->callOnIsSdCardMountedReceived(c, on("sdCard"));
        // These are plain signals, connected by hand. The queued connection runs the callback from
        // the event loop of the context's thread instead of inside the emit, and it ends when the
        // context is destroyed.
        QObject::connect(manager.get(), &ConnectionManager::systemFirmwareVersionReceived, c, on("firmware"),
                         Qt::QueuedConnection);
        QObject::connect(manager.get(), &ConnectionManager::factoryResetFailed, c, on("factoryResetFailed"),
                         Qt::QueuedConnection);
    }

    // Chooses the format by the exact type of the value. With if constexpr the branches not chosen
    // are discarded for that type, so a string does not have to compile as a number. A new
    // callback type without a branch of its own falls through to the last one.
    template <typename Value>
    static std::string describe(const Value& v)
    {
        if constexpr (std::is_same_v<Value, bool>) {
            return flag(v);
        } else if constexpr (std::is_same_v<Value, float>) {
            return text(v);
        } else if constexpr (std::is_same_v<Value, std::string>) {
            // The brackets keep an empty string visible: a report without a card reads "sdCard 0
            // []" and not "sdCard 0 " with nothing to see.
            return "[" + v + "]";
        } else {
            // Enumerations and integers end here, negative ones included, as in "lineGain -12".
            return number(v);
        }
    }

    // Copies of the setting commands the device received, in order.
    std::vector<Report> settingCommands() const
    {
        std::vector<Report> commands;
        // The count serves as a walk over the messages: the predicate copies those that match and
        // returns false, and the resulting number is ignored. Copies are needed because the tests
        // move a command out of the list to send it back, while the tap keeps its own record.
        tap.count([&commands](const QuarneMessageZQV& m) {
            if (isSettingCommand(m)) {
                commands.push_back(std::make_unique<QuarneMessageZQV>(m));
            }
            return false;
        });
        return commands;
    }

    // Uses the same filter as settingCommands(), so the two can be compared. The number does not
    // start again for each case, so a test in a loop has to take it before the setter and look at
    // the difference.
    size_t commandCount() const { return tap.count(isSettingCommand); }
};

// One setting's round trip. The table is shared by the test that runs it against a connected
// device and by the one that calls the setters without a device, so a new entry is covered by
// both.
struct Case
{
    const char* name;
    // Takes the aggregate interface, so the entry is not tied to one fixture's manager and the
    // table can be built outside the class.
    std::function<void(SettingsManager&)> set;
    // The whole text of the command, arguments included. The gains therefore have to list their
    // originatorId too.
    std::string sent;
    // The complete list in order, not a minimum: a second delivery of the same value fails the
    // case just as a missing one does.
    Strings heard;
    // The device's own answer, where it is not the command itself.
    std::function<BridgeSubscriberTest::Report()> answer = {};
};

// Builds a fresh table on each call. The values are true or differ from zero, so a command or
// report that lost its value on the way would not match. Entries that leave out the last member
// get an empty answer, which makes the test echo the command itself.
std::vector<Case> settingCases()
{
    return {
        {"wrap around",
         [](SettingsManager& s) { s.setWrapAroundSignalPath(true); },
         "wrapAroundSignalChain value=1",
         {"wrapAround 1"}},
        {"retain EQ",
         [](SettingsManager& s) { s.setRetainGlobalEQ(true); },
         "retainGlobalEq value=1",
         {"retainEq 1"}},
        {"brightness auto",
         [](SettingsManager& s) { s.setDisplayBrightnessAuto(true); },
         "displayBrightnessAuto value=1",
         {"brightnessAuto 1"}},
        {"brightness level",
         [](SettingsManager& s) { s.setDisplayBrightnessLevel(1.0f); },
         "displayBrightnessLevel value=1",
         {"brightness 1"}},
        {"looper position",
         [](SettingsManager& s) { s.setLooperPosition(value<gs::LooperPosition>(1)); },
         "looperPosition value=1",
         {"looperPosition 1"}},
        {"seamless delay",
         [](SettingsManager& s) { s.setSeamlessDelay(true); },
         "seamlessDelay value=1",
         {"seamlessDelay 1"}},
        {"tuner display",
         [](SettingsManager& s) { s.setTunerDisplay(value<gs::TunerDisplay>(1)); },
         "setTunerDisplay value=1",
         {"tunerDisplaySetting 1"}},
        {"preset layout",
         [](SettingsManager& s) { s.setPresetModeLayout(value<gs::PresetFootswitchModeLayout>(2)); },
         "presetFootswitchModeLayout value=2",
         {"presetLayout 2"}},
        {"songs layout",
         [](SettingsManager& s) { s.setSongsModeLayout(value<gs::SongsFootswitchModeLayoutAuto>(1)); },
         "songsFootswitchModeLayoutAuto value=1",
         {"songsLayout 1"}},
        {"songs label",
         [](SettingsManager& s) { s.setSongsLabelDisplay(value<gs::SongsLabelDisplay>(1)); },
         "songsLabelDisplay value=1",
         {"songsLabel 1"}},
        {"effects layout",
         [](SettingsManager& s) { s.setEffectsModeLayout(value<gs::EffectsFootswitchModeLayout>(1)); },
         "effectsFootswitchModeLayout value=1",
         {"effectsLayout 1"}},
        {"tap LED",
         [](SettingsManager& s) { s.setTapLed(value<gs::TapLed>(1)); },
         "tapLed value=1",
         {"tapLed 1"}},
        {"tap tempo mode",
         [](SettingsManager& s) { s.setTapTempoMode(value<gs::TapTempoMode>(1)); },
         "tapTempoMode value=1",
         {"tapTempoMode 1"}},
        // One enumeration for four colours: each reaches its own command and its own report.
        {"active colour",
         [](SettingsManager& s) {
             // The setters for the four colours take the same type, so the compiler would not
             // notice two of them being swapped. The cases use 3, 4, 5 and 6, so a mix-up shows in
             // the number as well as in the name.
             s.setDefaultFootswitchColorActive(value<gs::DefaultFootswitchColorActive>(3));
         },
         "defaultFootswitchColorActive value=3",
         {"colorActive 3"}},
        {"inactive colour",
         [](SettingsManager& s) {
             s.setDefaultFootswitchColorInactive(value<gs::DefaultFootswitchColorActive>(4));
         },
         "defaultFootswitchColorInactive value=4",
         {"colorInactive 4"}},
        {"preset colour",
         [](SettingsManager& s) {
             s.setDefaultPresetFootswitchColor(value<gs::DefaultFootswitchColorActive>(5));
         },
         "defaultPresetFootswitchColor value=5",
         {"presetColor 5"}},
        {"preset inactive colour",
         [](SettingsManager& s) {
             s.setDefaultPresetFootswitchColorInactive(value<gs::DefaultFootswitchColorActive>(6));
         },
         "defaultPresetFootswitchColorInactive value=6",
         {"presetColorInactive 6"}},
        {"scene behaviour",
         [](SettingsManager& s) { s.setSceneChangeBehavior(value<gs::SceneChangeBehavior>(1)); },
         "sceneChangeBehavior value=1",
         {"sceneBehavior 1"}},
        {"close tuner",
         [](SettingsManager& s) { s.setCloseTunerOnPresetLoad(true); },
         "closeTunerOnPresetLoad value=1",
         {"closeTuner 1"}},
        {"pad",
         [](SettingsManager& s) { s.setInstrumentInputPad(true); },
         "instrumentInputPadActive value=1",
         {"pad 1"}},
        // Shown at once; the device's confirmation is not shown a second time.
        {"line gain",
         [](SettingsManager& s) { s.setLineInputGain(-12); },
         "lineInputGain value=-12 originatorId=1",
         {"lineGain -12"}},
        {"mic gain",
         [](SettingsManager& s) { s.setMicInputGain(40); },
         "micInputGain value=40 originatorId=1",
         {"micGain 40"}},
        {"phantom power",
         [](SettingsManager& s) { s.setPlus45PhantomPower(true); },
         "plus45PhantomPower value=1",
         {"phantom 1"}},
        {"loop 3",
         [](SettingsManager& s) { s.setLoop3Level(value<gs::Loop3Level>(1)); },
         "loop3Level value=1",
         {"loop3 1"}},
        {"loop 4",
         [](SettingsManager& s) { s.setLoop4Level(value<gs::Loop4Level>(1)); },
         "loop4Level value=1",
         {"loop4 1"}},
        {"output 1",
         [](SettingsManager& s) { s.setOutput1(value<gs::Outputs1>(1)); },
         "outputs1 value=1",
         {"out1 1"}},
        {"output 2",
         [](SettingsManager& s) { s.setOutput2(value<gs::Outputs2>(2)); },
         "outputs2 value=2",
         {"out2 2"}},
        {"output 1 level",
         [](SettingsManager& s) { s.setOutput1Level(value<gs::Outputs1Level>(1)); },
         "outputs1Level value=1",
         {"out1Level 1"}},
        {"output 2 level",
         [](SettingsManager& s) { s.setOutput2Level(value<gs::Outputs2Level>(1)); },
         "outputs2Level value=1",
         {"out2Level 1"}},
        {"expression volume",
         [](SettingsManager& s) { s.setExpGlobalVolume(value<gs::ExpressionGlobalVolume>(1)); },
         "expressionGlobalVolume value=1",
         {"expVolume 1"}},
        {"expression 1 polarity",
         [](SettingsManager& s) { s.setExp1Polarity(value<gs::Expression1Polarity>(1)); },
         "expression1Polarity value=1",
         {"exp1Polarity 1"}},
        {"expression 2 polarity",
         [](SettingsManager& s) { s.setExp2Polarity(value<gs::Expression2Polarity>(1)); },
         "expression2Polarity value=1",
         {"exp2Polarity 1"}},
        {"toe switch",
         [](SettingsManager& s) { s.setExpToeSwitch(value<gs::ExpressionToeSwitch>(1)); },
         "expressionToeSwitch value=1",
         {"toeSwitch 1"}},
        {"amp control 1 polarity",
         [](SettingsManager& s) { s.setAmpCtrl1Polarity(value<gs::AmpControl1Polarity>(1)); },
         "ampControl1Polarity value=1",
         {"amp1Polarity 1"}},
        {"amp control 2 polarity",
         [](SettingsManager& s) { s.setAmpCtrl2Polarity(value<gs::AmpControl2Polarity>(1)); },
         "ampControl2Polarity value=1",
         {"amp2Polarity 1"}},
        {"re-amping",
         [](SettingsManager& s) { s.setReampModeActive(true); },
         "reampModeActive value=1",
         {"reamp 1"}},
        {"sample rate",
         [](SettingsManager& s) { s.setSampleRate(value<gs::SampleRate>(3)); },
         "sampleRate value=3",
         {"sampleRate 3"}},
        {"MIDI out",
         [](SettingsManager& s) { s.setMidiOut(value<gs::MidiOutThruMerge>(2)); },
         "midiOutThruMerge value=2",
         {"midiOut 2"}},
        {"receive channel",
         [](SettingsManager& s) { s.setMidiReceiveChannel(value<gs::MidiReceiveChannel>(16)); },
         "midiReceiveChannel value=16",
         {"rxChannel 16"}},
        // Four settings share the MIDI options: each reaches its own command, and only its own subscriber.
        {"send clock",
         [](SettingsManager& s) { s.setSendMidiClock(value<gs::MidiOptions>(2)); },
         "midiSendClock value=2",
         {"txClock 2"}},
        {"receive clock",
         [](SettingsManager& s) { s.setReceiveMidiClock(value<gs::MidiReceiveClock>(1)); },
         "midiReceiveClock value=1",
         {"rxClock 1"}},
        {"send program changes",
         [](SettingsManager& s) { s.setSendMidiPresetChange(value<gs::MidiOptions>(3)); },
         "midiSendPresetControlChange value=3",
         {"txPCs 3"}},
        {"receive program changes",
         [](SettingsManager& s) { s.setReceiveMidiPresetChange(value<gs::MidiOptions>(1)); },
         "midiReceivePresetChange value=1",
         {"rxPCs 1"}},
        {"receive control changes",
         [](SettingsManager& s) { s.setReceiveMidiControlChange(value<gs::MidiOptions>(2)); },
         "midiReceiveControlChange value=2",
         {"rxCCs 2"}},
        {"channel name",
         [](SettingsManager& s) {
             // A local string that is overwritten with as many 'x' right after the call. The
             // length stays the same, so the characters change in place: a command that still
             // referred to this buffer would carry the 'x' and not match the expected name.
             std::string name = kUnicodeName;
             s.setMidiChannelName(value<gs::MidiReceiveChannel>(3), name);
             // The caller's string may go at once.
             name.assign(name.size(), 'x');
         },
         "setMidiChannelName index=3 channelName=" + kUnicodeName,
         {"channelName 3 [" + kUnicodeName + "]"}},
        {"favourite blocks only",
         [](SettingsManager& s) { dynamic_cast<IBlockPresetManager&>(s).setShowOnlyFavoriteBlocks(true); },
         "showFavoriteBlockPresets value=1",
         {"favoriteBlocks 1"}},
        // The tuner answers with reports of its own.
        {"tuner on",
         [](SettingsManager& s) { s.setTunerActive(true); },
         "activateTuner isActive=1",
         {"tuner 1"},
         [] { return TunerMessageHelper::getTunerActivated(true); }},
        {"tuner muted",
         [](SettingsManager& s) { s.setTunerMuted(true); },
         "setTunerIsMuted isMuted=1",
         {"tunerMuted 1"},
         [] { return TunerMessageHelper::getTunerIsMutedChanged(true); }},
        {"tuner instrument input",
         [](SettingsManager& s) { s.setTunerInstrumentInputEnabled(true); },
         "setTunerLineInputEnabled enabled=1",
         {"tunerInputs 1 0"},
         [] { return TunerMessageHelper::getTunerInputsChanged(true, false); }},
        {"tuner mic input",
         [](SettingsManager& s) { s.setTunerMicInputEnabled(true); },
         "setTunerMicInputEnabled enabled=1",
         {"tunerInputs 1 1"},
         [] { return TunerMessageHelper::getTunerInputsChanged(true, true); }},
        {"tuner reference",
         [](SettingsManager& s) { s.setTunerReferenceFrequency(432); },
         "setTunerReferenceFrequency referenceFrequency=432",
         {"tunerReference 432"},
         [] { return TunerMessageHelper::getTunerReferenceFrequencySet(432); }},
    };
}

// Runs the table over one connection. Each case has to finish its round trip before the next
// begins, because the newest command in the tap is taken to be the current case's.
TEST_F(GlobalSettingsBridgeTest, ASettingReachesTheDeviceAndItsConfirmationReachesTheSubscribers)
{
    connectAndSettle();
    for (const Case& c : settingCases()) {
        SCOPED_TRACE(c.name);
        // Commands of earlier cases remain in the tap. With 5 recorded so far, this case has to
        // bring the number to exactly 6.
        const size_t before = commandCount();
        c.set(*manager);
        // Waits for at least one more, so a setter that sends twice ends the wait and is reported
        // by the exact comparison below.
        if (!QTest::qWaitFor([&] { return commandCount() >= before + 1; }, kTimeoutMs)) {
            ADD_FAILURE() << "nothing sent";
            // Goes on with the next case instead of ending the test. Falling through would take
            // the previous case's command as this one's, or read the back of an empty list in the
            // first case.
            continue;
        }
        std::vector<Report> commands = settingCommands();
        EXPECT_EQ(commands.size(), before + 1);
        // Has to come before the send below, which may move this very command out of the list.
        EXPECT_EQ(describeRequest(*commands.back()), c.sent);
        tap.sendToSdk(c.answer ? c.answer() : std::move(commands.back()));
        // Yields the lines since the previous case and waits for deliveries to finish, so a late
        // report cannot slip into the next case. For the gains it also covers the line noted by
        // the setter itself.
        EXPECT_EQ(heardUntilSettled(), c.heard);
    }
    EXPECT_FALSE(offGuiThread);
}

TEST_F(GlobalSettingsBridgeTest, TheDevicesOwnReportsReachTheSubscribersUnchanged)
{
    connectAndSettle();
    // The underscore keeps this type apart from the inherited Report, which its own member still
    // needs by that name.
    struct Report_
    {
        const char* name;
        // A function that makes the message, not the message itself: the entries of a braced list
        // are copied into the vector, whereas a message is handed over by move when it is sent.
        std::function<Report()> report;
        Strings heard;
    };
    const std::vector<Report_> reports = {
        {"firmware",
         [] { return SettingsMessageHelper::getCurrentFwResponse("2.4.1"); },
         {"firmware [2.4.1]"}},
        // Not mounted is news too, with its empty path.
        {"no card", [] { return SettingsMessageHelper::getIsSdCardMountedResponse(false); }, {"sdCard 0 []"}},
        {"brightness 0",
         [] { return SettingsMessageHelper::getDisplayBrightnessLevel(0.0f); },
         {"brightness 0"}},
        {"mode layout",
         [] { return SettingsMessageHelper::getModeLayoutChanged(value<gs::ModeLayout>(1)); },
         {"modeLayout 1"}},
        {"inactive colour",
         [] {
             return SettingsMessageHelper::getDefaultFootswitchColorInactive(
                 value<gs::DefaultFootswitchColorActive>(7));
         },
         {"colorInactive 7"}},
        {"refused reset",
         [] { return SettingsMessageHelper::getFactoryResetRequestResponse(false); },
         {"factoryResetFailed"}},
        {"refused unpairing",
         [] { return SettingsMessageHelper::getBluetoothUnpairAllResponse(false); },
         {"unpairFailed"}},
    };
    for (const Report_& r : reports) {
        SCOPED_TRACE(r.name);
        // No setter was called before, so what is heard comes from the report alone and not from a
        // command waiting for its answer.
        tap.sendToSdk(r.report());
        EXPECT_EQ(heardUntilSettled(), r.heard);
    }
    // A refused setting reaches no subscriber.
    tap.sendToSdk(SettingsMessageHelper::getSettingsErrorMessage(zorv::SettingsError::SetTapLed));
    EXPECT_EQ(heardUntilSettled(), Strings{});
    EXPECT_FALSE(offGuiThread);
}

TEST_F(GlobalSettingsBridgeTest, SwipeToLoadComesBackWithoutReachingTheDevice)
{
    // A call before the connection. It leaves no line in the list compared below, which holds just
    // the two later calls.
    manager->setSwipeToLoadPreset(true);
    connectAndSettle();
    const size_t before = commandCount();
    manager->setSwipeToLoadPreset(true);
    // Heard after the call, never inside it.
    EXPECT_TRUE(heard.empty());
    // The same value again is reported again: the expected list has two equal lines, so repeats
    // are not filtered out.
    manager->setSwipeToLoadPreset(true);
    EXPECT_EQ(heardUntilSettled(), (Strings{"swipe 1", "swipe 1"}));
    // Compared after the wait above, so a command sent with some delay would have been counted
    // too.
    EXPECT_EQ(commandCount(), before);
}

TEST_F(GlobalSettingsBridgeTest, WithoutADeviceNothingIsSentAndSubscriptionsOutliveConnections)
{
    // Calls every setter of the table, and adds the two actions that the table does not hold.
    const auto setAll = [this] {
        for (const Case& c : settingCases()) {
            c.set(*manager);
        }
        manager->setSwipeToLoadPreset(false);
        manager->onRequestFactoryReset();
    };
    setAll();
    connectAndSettle();
    manager->disconnectDevice();
    // Repeats the calls after a disconnection, which is a different state from having had no
    // device yet. Connecting once more afterwards would bring out commands that had been held back
    // for the next device.
    setAll();
    connectAndSettle();
    // Nothing was sent while no device was connected, and nothing was heard.
    EXPECT_EQ(commandCount(), 0u);
    EXPECT_TRUE(heard.empty());

    // The subscriptions made before the first connection hear the second device, once each.
    manager->setRetainGlobalEQ(true);
    // Ends the test on a timeout, since the lines below read the first and last command and need
    // the list to hold one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return commandCount() >= 1; }, kTimeoutMs));
    ASSERT_EQ(commandCount(), 1u) << describeRequest(*settingCommands().front());
    // The list is a temporary that lives to the end of this statement, long enough to move the
    // message out of it.
    tap.sendToSdk(std::move(settingCommands().back()));
    EXPECT_EQ(heardUntilSettled(), Strings{"retainEq 1"});
    const auto isReset = [](const QuarneMessageZQV& m) {
        return describeRequest(m) == "factoryResetRequest";
    };
    // Checked separately because commandCount() leaves out names ending in "Request". Zero here
    // means that neither of the two earlier reset calls without a device was sent.
    EXPECT_EQ(tap.count(isReset), 0u);
    manager->onRequestFactoryReset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return tap.count(isReset) == 1; }, kTimeoutMs));
}

// THREADED: the device's confirmation is on its way to the subscribers while the device goes.
TEST_F(GlobalSettingsBridgeTest, ADisconnectionInTheMiddleOfARoundTripDeliversNothingTwiceOrToAGoneSubscriber)
{
    connectAndSettle();
    auto leaving = std::make_unique<QObject>();
    // Shared with the callback by value, so the counter exists as long as either the test or the
    // callback does, whichever goes last.
    auto leavingHeard = std::make_shared<int>(0);
    manager->callOnWrapAroundSignalPathChanged(leaving.get(), [leavingHeard](bool) { ++*leavingHeard; });

    manager->setWrapAroundSignalPath(true);
    EXPECT_EQ(takeCommands(1), Strings{"wrapAroundSignalChain value=1"});
    // Waits for the signal rather than for the subscribers. At that point the callbacks are queued
    // but have not run, which is the gap the next steps need; waiting until things settle would
    // deliver them first.
    speakUntilEmitted(&ConnectionManager::wrapAroundSignalPathChanged, std::move(settingCommands().back()));
    // Its subscriber and the device go while the confirmation is still queued for them.
    leaving.reset();
    manager->disconnectDevice();
    // Without a device a setting goes nowhere, now or later.
    manager->setRetainGlobalEQ(false);
    // The fixture's own context is still alive, so its queued line arrives although the device has
    // gone. The context destroyed above gets nothing from the same signal.
    waitUntilHeard(1);
    EXPECT_EQ(heard, Strings{"wrapAround 1"});

    connectAndSettle();
    // Sends true where the call without a device sent false, so that earlier setting, had it been
    // kept, would show here as a different command.
    manager->setRetainGlobalEQ(true);
    EXPECT_EQ(takeCommands(1), Strings{"retainGlobalEq value=1"});
    tap.sendToSdk(std::move(settingCommands().back()));
    // Each confirmation once: the subscriptions are not attached twice by the second connection.
    EXPECT_EQ(heardUntilSettled(), Strings{"retainEq 1"});
    // Repeats the setting that was interrupted, to show that its subscription works after the new
    // connection and delivers one line.
    manager->setWrapAroundSignalPath(true);
    EXPECT_EQ(takeCommands(1), Strings{"wrapAroundSignalChain value=1"});
    tap.sendToSdk(std::move(settingCommands().back()));
    EXPECT_EQ(heardUntilSettled(), Strings{"wrapAround 1"});
    // Covers both confirmations: the one queued before the context went and the one sent after the
    // second connection.
    EXPECT_EQ(*leavingHeard, 0);
    EXPECT_FALSE(offGuiThread);
}

TEST_F(GlobalSettingsBridgeTest, ASubscriptionEndsWithItsContext)
{
    connectAndSettle();
    auto shortLived = std::make_unique<QObject>();
    auto lateCalls = std::make_shared<int>(0);
    manager->callOnRetainGlobalEQChanged(shortLived.get(), [lateCalls](bool) { ++*lateCalls; });
    // Together with the subscription above this covers two routes: swipe comes back from the
    // bridge itself, the EQ setting from a report of the device.
    manager->callOnSwipeToLoadPresetChanged(shortLived.get(), [lateCalls](bool) { ++*lateCalls; });
    manager->setSwipeToLoadPreset(true);
    // The swipe callback is already pending here, while the device's report is sent afterwards.
    // Neither may reach the destroyed context.
    shortLived.reset();
    tap.sendToSdk(SettingsMessageHelper::getRetainGlobalEq(false));
    // The fixture's subscriptions to the same two settings still hear both, in the order they were
    // caused, so the zero below cannot be explained by nothing having been delivered.
    EXPECT_EQ(heardUntilSettled(), (Strings{"swipe 1", "retainEq 0"}));
    EXPECT_EQ(*lateCalls, 0);
}

} // namespace
