/*
 * Gives the settings handler the messages a device would send and checks, as text and in order,
 * the signals that come out of the settings facade. The first half goes through a connected device
 * object: report() takes over one message or a batch and returns what was recorded. The second
 * half calls the handler directly and depends on state kept between steps: the originator id and
 * tempo in the preset model, the changes still awaiting an echo, and the tap clock. There
 * events.take() and sent() empty what they return, so each check covers what happened since the
 * one before.
 */
#include "Handlers/SettingsHandler.h"
#include "Handlers/tests/SettingsTestDevice.h"
#include "Shared/MessageHelpers/SettingsMessageHelper.h"
#include "Shared/SettingsError.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zorv::test::settings {
namespace {

using namespace GlobalSettings;
using namespace std::chrono_literals;
using Events = std::vector<std::string>;
using SettingsHandlerTest = SettingsDevice;
using Helper = SettingsMessageHelper;

// One message from the device and the full list of signals it has to raise. The comparison is of
// whole vectors, so an extra, missing or reordered signal fails the case as well as a wrong value.
struct ReportCase
{
    // Moved out when the case runs and null from then on. This makes the struct move-only, which
    // is why the tables are non-const arrays walked by non-const reference.
    std::unique_ptr<QuarneMessageZQV> message;
    Events expected;
};

// Names that all differ, so that a shifted or exchanged entry shows in the joined text. Index 0 is
// "Omni" and index i is "Ch" followed by i, which puts "Ch16" at the last of the seventeen places.
SettingsInterface::MidiChannelNames channelNames()
{
    SettingsInterface::MidiChannelNames names;
    for (size_t i = 0; i < names.size(); ++i) {
        names[i] = i == 0 ? "Omni" : zorv::format("Ch%zu", i);
    }
    return names;
}

// Takes the bare number instead of an enumerator, so that a loop can run through a range of codes
// and a table can hold numbers for which no signal is expected.
std::unique_ptr<QuarneMessageZQV> settingsError(uint32_t code)
{
    return Helper::getSettingsErrorMessage(static_cast<SettingsError>(code));
}

// One message about one setting must raise exactly one signal. Each value in the table is true,
// non-zero or non-empty, so a handler that raised the right signal but lost the payload on the way
// would print a default and fail.
TEST_F(SettingsHandlerTest, SingleSettingReportsRaiseTheirSignalWithTheValue)
{
    // Enumerations are printed as their numbers, which pins the numeric values too: MicLinePre has
    // to arrive as 2. Where several settings share one type the signal name is what tells them
    // apart, as with the active and inactive footswitch colours, and the colours sent differ as
    // well (3, 4, 5 and 8).
    ReportCase cases[] = {
        {Helper::getRetainGlobalEq(true), {"RetainGlobalEqChanged(true)"}},
        {Helper::getDisplayBrightnessLevel(0.5f), {"DisplayBrightnessLevelChanged(0.5)"}},
        {Helper::getDisplayBrightnessAuto(true), {"DisplayBrightnessAutoChanged(true)"}},
        {Helper::getLooperPosition(LooperPosition::MicLinePre), {"LooperPositionChanged(2)"}},
        // A number outside the enumeration is passed on as it is.
        {Helper::getLooperPosition(static_cast<LooperPosition>(9)), {"LooperPositionChanged(9)"}},
        {Helper::getShowSavePrompt(true), {"ShowSavePromptChanged(true)"}},
        {Helper::getPresetFootswitchModeLayout(PresetFootswitchModeLayout::_8Presets),
         {"PresetFootswitchModeLayoutChanged(7)"}},
        {Helper::getEffectsFootswitchModeLayout(EffectsFootswitchModeLayout::_8Effects),
         {"EffectsFootswitchModeLayoutChanged(1)"}},
        {Helper::getFootswitchLeds(static_cast<FootswitchLeds>(5)), {"FootswitchLedsChanged(5)"}},
        {Helper::getTapTempoMode(TapTempoMode::Preset), {"TapTempoModeChanged(1)"}},
        {Helper::getTapLed(TapLed::Momentary), {"TapLedChanged(1)"}},
        {Helper::getInstrumentInputPadActive(true), {"InstrumentInputPadActiveChanged(true)"}},
        {Helper::getPlus45PhantomPower(true), {"Plus45PhantomPowerChanged(true)"}},
        {Helper::getLoop3Level(Loop3Level::Line), {"Loop3LevelChanged(1)"}},
        {Helper::getLoop4Level(Loop4Level::Line), {"Loop4LevelChanged(1)"}},
        {Helper::getOutputs1Level(Outputs1Level::Line), {"Outputs1LevelChanged(1)"}},
        {Helper::getOutputs1(Outputs1::Mono), {"Outputs1Changed(1)"}},
        {Helper::getOutputs2Level(Outputs2Level::Line), {"Outputs2LevelChanged(1)"}},
        {Helper::getOutputs2(Outputs2::Mono), {"Outputs2Changed(1)"}},
        {Helper::getExpressionGlobalVolume(ExpressionGlobalVolume::ExpressionOne),
         {"ExpressionGlobalVolumeChanged(1)"}},
        {Helper::getExpression1Polarity(Expression1Polarity::Reverse), {"Expression1PolarityChanged(1)"}},
        {Helper::getExpression2Polarity(Expression2Polarity::Reverse), {"Expression2PolarityChanged(1)"}},
        {Helper::getExpressionToeSwitch(ExpressionToeSwitch::Latching), {"ExpressionToeSwitchChanged(1)"}},
        {Helper::getAmpControl1Polarity(AmpControl1Polarity::Reverse), {"AmpControl1PolarityChanged(1)"}},
        {Helper::getAmpControl2Polarity(AmpControl2Polarity::Reverse), {"AmpControl2PolarityChanged(1)"}},
        {Helper::getReampModeActive(true), {"ReampModeActiveChanged(true)"}},
        {Helper::getSampleRate(SampleRate::_96000Hz), {"SampleRateChanged(3)"}},
        {Helper::getMidiOutThruMerge(MidiOutThruMerge::Thru), {"MidiOutThruMergeChanged(1)"}},
        {Helper::getMidiReceiveChannel(MidiReceiveChannel::_10), {"MidiReceiveChannelChanged(10)"}},
        {Helper::getMidiSendClock(MidiOptions::USB), {"MidiSendClockChanged(2)"}},
        {Helper::getMidiReceiveClock(MidiReceiveClock::MIDI), {"MidiReceiveClockChanged(1)"}},
        {Helper::getMidiSendPresetControlChange(MidiOptions::MIDIAndUSB), {"MidiSendPresetChangeChanged(3)"}},
        {Helper::getMidiReceivePresetChange(MidiOptions::MIDI), {"MidiReceivePresetChangeChanged(1)"}},
        {Helper::getMidiReceiveControlChange(MidiOptions::USB), {"MidiReceiveControlChangeChanged(2)"}},
        {Helper::getMidiMapping(static_cast<MidiMapping>(4)), {"MidiMappingChanged(4)"}},
        {Helper::getWifiEnabled(true), {"WifiEnabledChanged(true)"}},
        {Helper::getBluetoothEnabled(true), {"BluetoothEnabledChanged(true)"}},
        {Helper::getBluetoothDeviceName("Rig"), {"BluetoothDeviceNameChanged(\"Rig\")"}},
        {Helper::getInSignalChainView(true), {"InSignalChainViewChanged(true)"}},
        {Helper::getDefaultFootswitchColorActive(DefaultFootswitchColorActive::Red),
         {"DefaultFootswitchColorActiveChanged(3)"}},
        {Helper::getDefaultFootswitchColorInactive(DefaultFootswitchColorActive::Orange),
         {"DefaultFootswitchColorInactiveChanged(4)"}},
        {Helper::getSongsFootswitchModeLayoutAuto(SongsFootswitchModeLayoutAuto::_3Effects3PresetsOff),
         {"SongsFootswitchModeLayoutChanged(3)"}},
        {Helper::getDefaultPresetFootswitchColor(DefaultFootswitchColorActive::Yellow),
         {"DefaultPresetFootswitchColorChanged(5)"}},
        {Helper::getSongsLabelDisplay(SongsLabelDisplay::LabelOnly), {"SongsLabelDisplayChanged(1)"}},
        {Helper::getWrapAroundSignalChain(true), {"WrapAroundSignalChainChanged(true)"}},
        {Helper::getSceneChangeBehavior(SceneChangeBehavior::Revert), {"SceneChangeBehaviorChanged(1)"}},
        {Helper::getSwipeToLoadPresetHardware(true), {"SwipeToLoadPresetHardwareChanged(true)"}},
        {Helper::getSwipeToLoadPresetMobile(true), {"SwipeToLoadPresetMobileChanged(true)"}},
        {Helper::getSeamlessDelay(true), {"SeamlessDelayChanged(true)"}},
        {Helper::getDefaultPresetFootswitchColorInactive(DefaultFootswitchColorActive::Blue),
         {"DefaultPresetFootswitchColorInactiveChanged(8)"}},
        {Helper::getSetTunerDisplay(TunerDisplay::StrobeGreen), {"TunerDisplayChanged(3)"}},
        {Helper::getCloseTunerOnPresetLoad(true), {"CloseTunerOnPresetLoadChanged(true)"}},
        {Helper::getShowFavoriteBlockPresets(true), {"ShowFavoriteBlockPresetsChanged(true)"}},
        // Reports of another client's changes pass the echo filter untouched.
        {Helper::getTapTempoBpm(132.5f, 2), {"TapTempoBpmChanged(132.5)"}},
        {Helper::getLineInputGain(-3, 0), {"LineInputGainChanged(-3)"}},
        {Helper::getMicInputGain(9, 2), {"MicInputGainChanged(9)"}},
    };
    for (ReportCase& c : cases) {
        // The trace text is built here, while the message still exists; after the std::move in the
        // next statement there would be nothing left to describe.
        SCOPED_TRACE(describe(*c.message));
        EXPECT_EQ(report(std::move(c.message)), c.expected);
    }
}

// Answers and notices that are not stored settings. They go through the same check as the settings
// above, one signal for each message.
TEST_F(SettingsHandlerTest, OneOffRepliesRaiseTheirSignals)
{
    // The card reply carries only a flag, yet its signal has two arguments: true brings the mount
    // path along and false an empty string. The product id is written in hex but printed in
    // decimal, so 0x51 is expected as 81.
    ReportCase cases[] = {
        {Helper::getCurrentFwResponse("2.4.1"), {"SystemFirmwareVersionReceived(\"2.4.1\")"}},
        {Helper::getBluetoothUnpairAllResponse(true), {"BluetoothUnpairAllDevicesReceived(true)"}},
        {Helper::getFactoryResetRequestResponse(true), {"FactoryResetComplete(true)"}},
        {Helper::getCurrentBPMResponse(87.5f), {"CurrentBPMRequestReceived(87.5)"}},
        {Helper::getBluetoothPairRequest(123456), {"BluetoothPairRequested(123456)"}},
        {Helper::getIsSdCardMountedResponse(true), {"isSdCardMountedReceived(true,\"/run/mount/sdcard/\")"}},
        {Helper::getIsSdCardMountedResponse(false), {"isSdCardMountedReceived(false,\"\")"}},
        {Helper::getModeLayoutChanged(ModeLayout::Effect), {"ModeLayoutChanged(1)"}},
        {Helper::getSetMidiChannelName(MidiReceiveChannel::_3, "Keys"),
         {"MidiChannelNameChanged(3,\"Keys\")"}},
        {Helper::getProductIdResponse(static_cast<ProductId>(0x51)), {"ProductIdReceived(81)"}},
    };
    for (ReportCase& c : cases) {
        SCOPED_TRACE(describe(*c.message));
        EXPECT_EQ(report(std::move(c.message)), c.expected);
    }
}

// A snapshot carries a whole group of settings in one message and is taken apart into the same
// Changed signals that single reports raise. The order within a group is part of what is checked,
// so moving one signal in the handler breaks its case here.
TEST_F(SettingsHandlerTest, SnapshotsRaiseOneSignalPerSettingInTheirOrder)
{
    // Neighbouring settings of the same type get different values where an exchange would
    // otherwise go unseen. The four footswitch colours are 2, 1, 3 and 0, and the four MIDI
    // options are 1, 2, 3 and 0. The zeros also show that a setting at its lowest value is still
    // announced and not taken for absent.
    ReportCase cases[] = {
        {Helper::getUserPreferencesResponse(true, 0.25f, LooperPosition::InstrumentPost, true, false, true,
                                            false, true, true, TunerDisplay::StrobeRed, true),
         {"DisplayBrightnessAutoChanged(true)", "DisplayBrightnessLevelChanged(0.25)",
          "LooperPositionChanged(1)", "RetainGlobalEqChanged(true)", "ShowSavePromptChanged(false)",
          "WrapAroundSignalChainChanged(true)", "SwipeToLoadPresetHardwareChanged(false)",
          "SwipeToLoadPresetMobileChanged(true)", "SeamlessDelayChanged(true)", "TunerDisplayChanged(2)",
          "CloseTunerOnPresetLoadChanged(true)"}},
        {Helper::getFootswitchSettingsResponse(
             DefaultFootswitchColorActive::Pink, DefaultFootswitchColorActive::Dim,
             DefaultFootswitchColorActive::Red, DefaultFootswitchColorActive::Off,
             EffectsFootswitchModeLayout::_8Effects, static_cast<FootswitchLeds>(2),
             PresetFootswitchModeLayout::_4Effects4Presets, SceneChangeBehavior::Revert,
             SongsFootswitchModeLayoutAuto::_6PresetsUpperLeft, SongsLabelDisplay::LabelOnly, TapLed::Off,
             101.5f, TapTempoMode::Preset),
         {"DefaultFootswitchColorActiveChanged(2)", "DefaultFootswitchColorInactiveChanged(1)",
          "DefaultPresetFootswitchColorChanged(3)", "DefaultPresetFootswitchColorInactiveChanged(0)",
          "EffectsFootswitchModeLayoutChanged(1)", "FootswitchLedsChanged(2)",
          "PresetFootswitchModeLayoutChanged(4)", "SceneChangeBehaviorChanged(1)",
          "SongsFootswitchModeLayoutChanged(2)", "SongsLabelDisplayChanged(1)", "TapLedChanged(2)",
          "TapTempoBpmChanged(101.5)", "TapTempoModeChanged(1)"}},
        {Helper::getInputSettingsResponse(true, -4, Loop3Level::Line, Loop4Level::Instrument, 7, true),
         {"InstrumentInputPadActiveChanged(true)", "LineInputGainChanged(-4)", "Loop3LevelChanged(1)",
          "Loop4LevelChanged(0)", "MicInputGainChanged(7)", "Plus45PhantomPowerChanged(true)"}},
        {Helper::getOutputSettingsResponse(Outputs1::Mono, Outputs1Level::Instrument, Outputs2::Stereo,
                                           Outputs2Level::Line),
         {"Outputs1Changed(1)", "Outputs1LevelChanged(0)", "Outputs2Changed(0)", "Outputs2LevelChanged(1)"}},
        {Helper::getExpressionControlSettingsResponse(
             AmpControl1Polarity::Reverse, AmpControl2Polarity::Normal, Expression1Polarity::Normal,
             Expression2Polarity::Reverse, ExpressionGlobalVolume::ExpressionTwo,
             ExpressionToeSwitch::Latching),
         {"AmpControl1PolarityChanged(1)", "AmpControl2PolarityChanged(0)", "Expression1PolarityChanged(0)",
          "Expression2PolarityChanged(1)", "ExpressionGlobalVolumeChanged(2)",
          "ExpressionToeSwitchChanged(1)"}},
        {Helper::getUsbSettingsResponse(true, SampleRate::_88200Hz),
         {"ReampModeActiveChanged(true)", "SampleRateChanged(2)"}},
        {Helper::getMidiSettingsResponse(static_cast<MidiMapping>(1), MidiOutThruMerge::Merge,
                                         MidiReceiveChannel::_2, MidiReceiveClock::USB, MidiOptions::MIDI,
                                         MidiOptions::USB, MidiOptions::MIDIAndUSB, MidiOptions::Off,
                                         channelNames()),
         {"MidiMappingChanged(1)", "MidiOutThruMergeChanged(2)", "MidiReceiveChannelChanged(2)",
          "MidiReceiveClockChanged(2)", "MidiReceiveControlChangeChanged(1)",
          "MidiReceivePresetChangeChanged(2)", "MidiSendClockChanged(3)", "MidiSendPresetChangeChanged(0)",
          "AllMidiChannelNamesChanged([Omni,Ch1,Ch2,Ch3,Ch4,Ch5,Ch6,Ch7,Ch8,Ch9,Ch10,Ch11,Ch12,Ch13,Ch14,"
          "Ch15,"
          "Ch16])"}},
        {Helper::getWifiSettingsResponse(true), {"WifiEnabledChanged(true)"}},
        {Helper::getBluetoothSettingsResponse("Rig", true),
         {"BluetoothDeviceNameChanged(\"Rig\")", "BluetoothEnabledChanged(true)"}},
        {Helper::getInternalSettingsResponse(true, false),
         {"InSignalChainViewChanged(true)", "ShowFavoriteBlockPresetsChanged(false)"}},
    };
    for (ReportCase& c : cases) {
        SCOPED_TRACE(describe(*c.message));
        EXPECT_EQ(report(std::move(c.message)), c.expected);
    }
}

// Absence of a field does not suppress its signal. Listeners get the complete group each time,
// with the protobuf default standing in for what did not come.
TEST_F(SettingsHandlerTest, ASnapshotMissingASettingStillRaisesItsSignalWithTheDefault)
{
    auto input = Helper::getInputSettingsResponse(true, -4, Loop3Level::Line, Loop4Level::Line, 7, true);
    // The gain was built as 7 and is removed again, so the expected 0 can only come from the
    // default. The signal keeps its fifth place between the loop 4 level and the phantom power.
    input->mutable_settingsmessage()->mutable_inputsettingsresponse()->clear_micinputgain();
    EXPECT_EQ(
        report(std::move(input)),
        (Events{"InstrumentInputPadActiveChanged(true)", "LineInputGainChanged(-4)", "Loop3LevelChanged(1)",
                "Loop4LevelChanged(1)", "MicInputGainChanged(0)", "Plus45PhantomPowerChanged(true)"}));

    // An empty snapshot: every setting at its default.
    auto empty = std::make_unique<QuarneMessageZQV>();
    // Calling the mutable accessor selects this member of the oneof without filling in anything.
    // The message is therefore recognised as a Bluetooth snapshot, although it has neither a name
    // nor a flag in it.
    empty->mutable_settingsmessage()->mutable_bluetoothsettingsresponse();
    EXPECT_EQ(report(std::move(empty)),
              (Events{"BluetoothDeviceNameChanged(\"\")", "BluetoothEnabledChanged(false)"}));
}

// The names are all or nothing: with one too few or one too many their signal is withheld and a
// line is logged, while the other settings of the same snapshot are raised as usual.
TEST_F(SettingsHandlerTest, MidiChannelNamesArePublishedOnlyWhenAllSeventeenCame)
{
    auto midi = Helper::getMidiSettingsResponse(
        static_cast<MidiMapping>(0), MidiOutThruMerge::Out, MidiReceiveChannel::Omni, MidiReceiveClock::Off,
        MidiOptions::Off, MidiOptions::Off, MidiOptions::Off, MidiOptions::Off, channelNames());
    // Takes "Ch16" away and leaves sixteen names, one short of the full set.
    midi->mutable_settingsmessage()
        ->mutable_midisettingsresponse()
        ->mutable_midichannelnames()
        ->mutable_value()
        ->RemoveLast();
    // What remains of the snapshot when the names are refused: the eight plain settings, all sent
    // as 0, and no AllMidiChannelNamesChanged at the end. Both halves of the test expect this same
    // list.
    const Events eightSettings = {"MidiMappingChanged(0)",
                                  "MidiOutThruMergeChanged(0)",
                                  "MidiReceiveChannelChanged(0)",
                                  "MidiReceiveClockChanged(0)",
                                  "MidiReceiveControlChangeChanged(0)",
                                  "MidiReceivePresetChangeChanged(0)",
                                  "MidiSendClockChanged(0)",
                                  "MidiSendPresetChangeChanged(0)"};
    EXPECT_EQ(report(std::move(midi)), eightSettings);
    // The captured log keeps growing during the test, so this count is 1 after the short list and
    // 2 after the long one. That shows one line for each refused snapshot.
    EXPECT_EQ(log.count("Received incorrect amount of midi channel names."), 1u);

    auto tooMany = Helper::getMidiSettingsResponse(
        static_cast<MidiMapping>(0), MidiOutThruMerge::Out, MidiReceiveChannel::Omni, MidiReceiveClock::Off,
        MidiOptions::Off, MidiOptions::Off, MidiOptions::Off, MidiOptions::Off, channelNames());
    // An eighteenth name after a complete set. The first seventeen would be usable by themselves,
    // but the list is refused as a whole and not cut to length.
    tooMany->mutable_settingsmessage()->mutable_midisettingsresponse()->mutable_midichannelnames()->add_value(
        "x");
    EXPECT_EQ(report(std::move(tooMany)), eightSettings);
    EXPECT_EQ(log.count("Received incorrect amount of midi channel names."), 2u);
}

// An error message carries just a code, and the handler turns it into the failure signal of the
// setting concerned. These signals have no arguments, hence the bare names in the expected lists.
TEST_F(SettingsHandlerTest, RefusalsRaiseTheErrorSignalOfTheirCode)
{
    // Samples from the range, then its edges: 0 lies just before the first code, 56 just after the
    // last, and 44 is a gap between two codes in use. The largest 32-bit number would turn into -1
    // if the code were handled as a signed int on the way.
    const std::pair<uint32_t, Events> cases[] = {
        {1, {"bluetoothUnpairAllDevicesFailed"}},
        {2, {"setAmpControl1PolarityFailed"}},
        {20, {"setLineInputGainFailed"}},
        {42, {"setSceneBehaviorFailed"}},
        {43, {"setShowSavePromptFailed"}},
        {45, {"setSongsFootswitchModeLayoutAutoFailed"}},
        {48, {"setTapTempoBpmFailed"}},
        {52, {"setMidiChannelNameFailed"}},
        {53, {"setSwipeToLoadPresetFailed"}},
        {54, {"setSeamlessDelayFailed"}},
        {55, {"setTunerDisplayFailed"}},
        // Codes the device does not use.
        {0, {}},
        {44, {}},
        {56, {}},
        {0xFFFFFFFFu, {}},
    };
    for (const auto& [code, expected] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(report(settingsError(code)), expected);
    }
    // Looks at the log of the whole table, so the known codes must not have produced a line from
    // this source either.
    EXPECT_FALSE(log.contains("Handlers/SettingsHandler")) << "unknown codes are ignored without a log line";
}

// Complements the sampled table above by covering the range without gaps. It does not say which
// signal belongs to which code, only how many there are, that they are failures and that they
// differ.
TEST_F(SettingsHandlerTest, EveryCodeFromOneToFiftyFiveButFortyFourRaisesExactlyOneErrorSignal)
{
    // All codes go out as one batch, so a single list holds what the whole range raised.
    std::vector<std::unique_ptr<QuarneMessageZQV>> errors;
    for (uint32_t code = 1; code <= 55; ++code) {
        errors.push_back(settingsError(code));
    }
    const Events raised = report(std::move(errors));
    // 55 codes are sent and 44 raises nothing, which leaves 54.
    ASSERT_EQ(raised.size(), 54u);
    for (const std::string& name : raised) {
        // "Failed" has six letters, so its first occurrence must start six before the end: in
        // "setLoop3LevelFailed", 19 characters long, at position 13. A Changed signal gives npos
        // and fails, and so does a signal recorded with arguments, because its text ends in a
        // bracket.
        EXPECT_EQ(name.find("Failed"), name.size() - 6) << name;
    }
    // The set drops repeated names, so its size falls below that of the list as soon as two codes
    // lead to the same signal.
    const std::set<std::string> distinct(raised.begin(), raised.end());
    EXPECT_EQ(distinct.size(), raised.size()) << "no two codes share a signal";
}

// These messages are valid settings messages, but they are ones the handler has no signal for,
// mostly requests that a client would send. They must leave a log line each and raise nothing.
TEST_F(SettingsHandlerTest, RequestsAndEmptyMessagesFromTheDeviceAreLoggedAndIgnored)
{
    std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
    messages.push_back(Helper::getCurrentBPMRequest());
    messages.push_back(Helper::getCurrentFwRequest());
    messages.push_back(Helper::getLightSensorUpdate(0.5f));
    messages.push_back(Helper::getBluetoothPinConfirmation(true));
    messages.push_back(Helper::getRequestProductId());
    messages.push_back(Helper::getUserPreferencesRequest());
    auto empty = std::make_unique<QuarneMessageZQV>();
    // The envelope says "settings message", but no member of the inner oneof is chosen. Protobuf
    // reports the case of such a oneof as 0, which is the last type looked for in the log below.
    empty->mutable_settingsmessage();
    messages.push_back(std::move(empty));

    EXPECT_TRUE(report(std::move(messages)).empty());
    // The search does not depend on the order of the log lines. The trace names the type that was
    // not found.
    for (unsigned type : {66u, 1u, 70u, 69u, 88u, 45u, 0u}) {
        SCOPED_TRACE(type);
        EXPECT_TRUE(log.contains(zorv::format(
            "Received unexpected message type while waiting for control message. Type: %u", type)));
    }
    EXPECT_TRUE(log.contains("Handlers/SettingsHandler")) << "errors name the handler's source";
}

// Originator ids, the tap clock and the tempo, on a handler of the test's own.
using SettingsHandlerState = SettingsHandlerBeside;

// A line-input gain report as the device sends it after a change, with the id of the client that
// made the change. Callers pass a reference into the temporary message, which lives until the end
// of that statement, so the handler has to be finished with it when it returns.
std::unique_ptr<QuarneMessageZQV> lineEcho(int gain, uint32_t originatorId)
{
    return Helper::getLineInputGain(gain, static_cast<int>(originatorId));
}

// A change made under id 1 or 3 is published at once and noted as pending. A report with the same
// value and the model's own id uses up one pending entry and raises nothing; any other report is
// published. With two changes and three echoes that makes 2 local signals and 1 from the third
// report, 3 in all. With another value or another id nothing is swallowed, which makes 2 + 3 = 5.
TEST_F(SettingsHandlerState, EchoesOfThisClientsChangesAreSwallowedOncePerChange)
{
    struct Case
    {
        const char* what;
        // Originator id in the preset model while the gain is set. Under 1 and 3 the change is
        // published locally; under 2 it is only sent, so the three signals of that case all come
        // from the reports.
        int modelId;
        int gainSet; // set twice under the model's id
        int echoed;  // then reported three times
        // Id carried by the reports. It has to equal the model's id for a report to count as an
        // echo: 3 is swallowed while the model holds 3, but not while it holds 1.
        uint32_t echoId;
        Events expected; // local publications, then what the three reports raise
    };
    const Case cases[] = {
        {"own echoes, id 1",
         1,
         -6,
         -6,
         1,
         {"LineInputGainChanged(-6)", "LineInputGainChanged(-6)", "LineInputGainChanged(-6)"}},
        {"own echoes, id 3",
         3,
         4,
         4,
         3,
         {"LineInputGainChanged(4)", "LineInputGainChanged(4)", "LineInputGainChanged(4)"}},
        {"another value",
         1,
         -6,
         -5,
         1,
         {"LineInputGainChanged(-6)", "LineInputGainChanged(-6)", "LineInputGainChanged(-5)",
          "LineInputGainChanged(-5)", "LineInputGainChanged(-5)"}},
        {"another client",
         1,
         -6,
         -6,
         0,
         {"LineInputGainChanged(-6)", "LineInputGainChanged(-6)", "LineInputGainChanged(-6)",
          "LineInputGainChanged(-6)", "LineInputGainChanged(-6)"}},
        {"id 3 while ours is 1",
         1,
         -6,
         -6,
         3,
         {"LineInputGainChanged(-6)", "LineInputGainChanged(-6)", "LineInputGainChanged(-6)",
          "LineInputGainChanged(-6)", "LineInputGainChanged(-6)"}},
        {"not originated here",
         2,
         -6,
         -6,
         2,
         {"LineInputGainChanged(-6)", "LineInputGainChanged(-6)", "LineInputGainChanged(-6)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the changes, because the id in force at that moment decides whether they are
        // published and noted as pending.
        currentPresetModel.originatorId = c.modelId;
        handler.setLineInputGain(c.gainSet);
        handler.setLineInputGain(c.gainSet);
        // Both messages go out under every id, also where nothing is published locally. Reading
        // them here also empties the link, so that the next case starts its count at zero.
        EXPECT_EQ(sent().size(), 2u);
        for (int i = 0; i < 3; ++i) {
            handler.handleSettingsMessage(lineEcho(c.echoed, c.echoId)->settingsmessage());
        }
        EXPECT_EQ(events.take(), c.expected);
        // Whatever is left pending would swallow the next case's echoes: flush it under the same id.
        for (int i = 0; i < 2; ++i) {
            // Uses the gain that was set, not the one echoed, because that is the value the
            // pending entries hold. After "another value" two entries of -6 are still waiting;
            // after "own echoes" none are, and the two reports raise signals instead.
            handler.handleSettingsMessage(
                lineEcho(c.gainSet, static_cast<uint32_t>(c.modelId))->settingsmessage());
        }
        // Discards whatever the flush raised, so it does not turn up in the next case's list.
        events.take();
    }
}

// Tempo, mic gain and line gain each keep their own pending changes. All three use the number 95
// here, so one common list would let a report of one setting use up the entry of another.
TEST_F(SettingsHandlerState, TempoAndMicGainFollowTheSameRuleWithListsOfTheirOwn)
{
    currentPresetModel.originatorId = 1;
    handler.setTapTempoBpm(95.0f);
    handler.setMicInputGain(95);
    EXPECT_EQ(sent(), (Events{"tapTempoBpm(12) value: 95 originatorId: 1",
                              "micInputGain(15) value: 95 originatorId: 1"}));
    EXPECT_EQ(events.take(), (Events{"TapTempoBpmChanged(95)", "MicInputGainChanged(95)"}));
    // A local tempo change reaches the preset model straight away, without waiting for the device
    // to confirm it.
    EXPECT_EQ(currentPresetModel.tempo, 95.0f);

    // The line-input list holds nothing: its report is news, and the others' entries stay.
    handler.handleSettingsMessage(lineEcho(95, 1)->settingsmessage());
    // Uses up the single pending tempo, and the next line does the same for the mic gain. The
    // second tempo report finds nothing left and is published, which gives the two signals
    // expected below.
    handler.handleSettingsMessage(Helper::getTapTempoBpm(95.0f, 1)->settingsmessage());
    handler.handleSettingsMessage(Helper::getMicInputGain(95, 1)->settingsmessage());
    handler.handleSettingsMessage(Helper::getTapTempoBpm(95.0f, 1)->settingsmessage());
    EXPECT_EQ(events.take(), (Events{"LineInputGainChanged(95)", "TapTempoBpmChanged(95)"}));

    // Under another client's id only the message goes out.
    currentPresetModel.originatorId = 2;
    handler.setTapTempoBpm(70.0f);
    EXPECT_EQ(sent(), Events{"tapTempoBpm(12) value: 70 originatorId: 2"});
    EXPECT_TRUE(events.take().empty());
    EXPECT_EQ(currentPresetModel.tempo, 95.0f);
}

// A gain shown at once is only what was asked for: the device's word on it comes with the device's report,
// which is told even where it is the echo that the Changed signals leave out.
TEST_F(SettingsHandlerState, EveryGainReportOfTheDeviceIsToldAsTheDevicesWordTheEchoIncluded)
{
    // The fixture does not record the two Reported signals, so the other tests need not list them.
    // Writing them to the same log as the Changed signals makes the order between the two kinds
    // visible.
    record(facade.LineInputGainReported, "LineInputGainReported", events);
    record(facade.MicInputGainReported, "MicInputGainReported", events);
    currentPresetModel.originatorId = 1;
    handler.setLineInputGain(-6);
    handler.setMicInputGain(12);
    EXPECT_EQ(events.take(), (Events{"LineInputGainChanged(-6)", "MicInputGainChanged(12)"}))
        << "shown at once, but not the device's word";
    handler.handleSettingsMessage(lineEcho(-6, 1)->settingsmessage());
    handler.handleSettingsMessage(Helper::getMicInputGain(12, 1)->settingsmessage());
    EXPECT_EQ(events.take(), (Events{"LineInputGainReported(-6)", "MicInputGainReported(12)"}))
        << "the echoes: not shown again, but now the device's word";
    // Id 0 is not the model's id, so this is news: the value is shown first and then told as the
    // device's word.
    handler.handleSettingsMessage(lineEcho(-3, 0)->settingsmessage());
    EXPECT_EQ(events.take(), (Events{"LineInputGainChanged(-3)", "LineInputGainReported(-3)"}));
}

// A tempo report and a footswitch snapshot both end in TapTempoBpmChanged, and the model follows
// each of them: 133, then 88. The reply to a tempo request has a signal of its own and leaves the
// model alone.
TEST_F(SettingsHandlerState, EveryPublishedTempoBecomesThePresetTempoButTheAnsweredRequestDoesNot)
{
    handler.handleSettingsMessage(Helper::getTapTempoBpm(133.0f, 0)->settingsmessage());
    EXPECT_EQ(currentPresetModel.tempo, 133.0f);

    // Only the tempo of 88 matters here; the other arguments are there to complete the snapshot.
    handler.handleSettingsMessage(Helper::getFootswitchSettingsResponse(
                                      DefaultFootswitchColorActive::Off, DefaultFootswitchColorActive::Off,
                                      DefaultFootswitchColorActive::Off, DefaultFootswitchColorActive::Off,
                                      EffectsFootswitchModeLayout::_6Effects, static_cast<FootswitchLeds>(0),
                                      PresetFootswitchModeLayout::_6Presets, SceneChangeBehavior::Retain,
                                      SongsFootswitchModeLayoutAuto::_6PresetsOff,
                                      SongsLabelDisplay::LabelAndPreset, TapLed::On, 88.0f,
                                      TapTempoMode::Global)
                                      ->settingsmessage());
    EXPECT_EQ(currentPresetModel.tempo, 88.0f);

    // 150 differs from both earlier tempos, so it would show at once if the reply were written to
    // the model.
    handler.handleSettingsMessage(Helper::getCurrentBPMResponse(150.0f)->settingsmessage());
    EXPECT_EQ(currentPresetModel.tempo, 88.0f);
}

// An entry is noted as pending only if the message was sent. Otherwise it would wait for an echo
// that cannot come and later swallow a genuine report of the same value.
TEST_F(SettingsHandlerState, AChangeTheLinkRefusedIsPublishedButExpectsNoEcho)
{
    // With client id -1 the link refuses to send, yet the new gain is still shown locally.
    serverComm.setClientId(-1);
    handler.setLineInputGain(-6);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(events.take(), Events{"LineInputGainChanged(-6)"});

    // Back to the id the fixture starts with. The report then has the value and originator of the
    // refused change, which would make it an echo if an entry had been kept.
    serverComm.setClientId(0);
    handler.handleSettingsMessage(lineEcho(-6, 1)->settingsmessage());
    EXPECT_EQ(events.take(), Events{"LineInputGainChanged(-6)"}) << "nothing was pending to swallow it";
}

// The tempo is 60 divided by the seconds between two taps, held to 40 at the bottom and 300 at the
// top. A first tap has no interval and sends nothing. The rows build on each other: one handler
// and one clock run through all of them, so their order matters.
TEST_F(SettingsHandlerState, TapsSetTheTempoFromTheirIntervalWithinFortyToThreeHundred)
{
    struct Case
    {
        const char* what;
        std::chrono::milliseconds after; // since the previous tap
        Events sent;
    };
    // 0.5 s gives 120. 0.1 s gives 600 and is held to 300. The gap of 2.5 s is too long for a
    // tempo, so that tap counts as a new first one and the next interval is measured from it: 1.6
    // s gives 37.5, raised to 40.
    const Case taps[] = {
        {"first tap", 1000ms, {}},
        {"0.5 s later", 500ms, {"tapTempoBpm(12) value: 120 originatorId: 1"}},
        {"0.1 s: 600 BPM", 100ms, {"tapTempoBpm(12) value: 300 originatorId: 1"}},
        {"after a pause", 2500ms, {}},
        {"1.6 s: 37.5 BPM", 1600ms, {"tapTempoBpm(12) value: 40 originatorId: 1"}},
    };
    for (const Case& tap : taps) {
        SCOPED_TRACE(tap.what);
        clock->advance(tap.after);
        handler.tempoButtonTap();
        EXPECT_EQ(sent(), tap.sent);
    }
}

// A tap close to the current pace is blended into it, six parts old to four parts new, while a
// clearly different one replaces it. Blending the last interval as well would give 0.6 * 0.52 +
// 0.4 * 0.25 = 0.412 s, about 146 BPM, in place of the 240 expected.
TEST_F(SettingsHandlerState, SteadyTapsAreSmoothedAndAChangeOfPaceStartsAfresh)
{
    clock->advance(1s);
    handler.tempoButtonTap();
    clock->advance(500ms);
    handler.tempoButtonTap(); // 120
    clock->advance(550ms);
    handler.tempoButtonTap(); // 0.6 * 0.5 + 0.4 * 0.55 = 0.52 s
    clock->advance(250ms);
    handler.tempoButtonTap(); // half the reference pace: 0.25 s taken as it is
    // Empties the link and drops the result; the signals and the model are what this test looks
    // at.
    sent();
    // The text has six significant digits, so 60 / 0.52 = 115.3846... appears as 115.385.
    EXPECT_EQ(events.take(),
              (Events{"TapTempoBpmChanged(120)", "TapTempoBpmChanged(115.385)", "TapTempoBpmChanged(240)"}));
    // A tolerance is needed because the tempo is computed in floating point from an interval; the
    // rounded text above would hide a small deviation.
    EXPECT_NEAR(currentPresetModel.tempo, 240.0f, 0.01f);
}

} // namespace
} // namespace zorv::test::settings
