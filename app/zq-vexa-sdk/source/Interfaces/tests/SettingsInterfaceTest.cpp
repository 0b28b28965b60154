#include "Interfaces/SettingsInterface.h"
#include "Handlers/tests/SettingsTestDevice.h"
#include "Shared/MessageHelpers/SettingsMessageHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorv::test::settings {
namespace {

using namespace GlobalSettings;
using SettingsInterfaceTest = SettingsDevice;

struct OperationCase
{
    const char* operation;
    std::function<void(SettingsInterface&)> call;
    std::string sent; // field(number) leaf
};

// Every operation but the tempo tap (see the handler's tests), with the message it makes the device receive.
// The enumerations travel as their numbers; the device object's originator id is 1.
const std::vector<OperationCase>& operationCases()
{
    static const std::vector<OperationCase> cases = {
        {"requestBluetoothUnpairAllDevices", [](auto& s) { s.requestBluetoothUnpairAllDevices(); },
         "bluetoothUnpairAllRequest(43) dummy: true"},
        {"acceptBluetoothPairRequest", [](auto& s) { s.acceptBluetoothPairRequest(); },
         "bluetoothPinConfirmation(69) confirmation: true"},
        {"rejectBluetoothPairRequest", [](auto& s) { s.rejectBluetoothPairRequest(); },
         "bluetoothPinConfirmation(69) "},
        {"requestFactoryReset", [](auto& s) { s.requestFactoryReset(); },
         "factoryResetRequest(64) dummy: true"},
        {"requestCurrentTapTempoBPM", [](auto& s) { s.requestCurrentTapTempoBPM(); },
         "currentBPMRequest(66) dummy: true"},
        {"requestSystemFirmwareVersion", [](auto& s) { s.requestSystemFirmwareVersion(); },
         "currentFwRequest(1) dummy: true"},
        {"requestIsSdCardMounted", [](auto& s) { s.requestIsSdCardMounted(); },
         "isSdCardMountedRequest(76) dummy: true"},
        {"requestBluetoothSettings", [](auto& s) { s.requestBluetoothSettings(); },
         "bluetoothSettingsRequest(61) dummy: true"},
        {"requestExpressionControlSettings", [](auto& s) { s.requestExpressionControlSettings(); },
         "expressionControlSettingsRequest(53) dummy: true"},
        {"requestFootswitchSettings", [](auto& s) { s.requestFootswitchSettings(); },
         "footswitchSettingsRequest(47) dummy: true"},
        {"requestInputSettings", [](auto& s) { s.requestInputSettings(); },
         "inputSettingsRequest(49) dummy: true"},
        {"requestInternalSettings", [](auto& s) { s.requestInternalSettings(); },
         "internalSettingsRequest(72) dummy: true"},
        {"requestMidiSettings", [](auto& s) { s.requestMidiSettings(); },
         "midiSettingsRequest(57) dummy: true"},
        {"requestOutputSettings", [](auto& s) { s.requestOutputSettings(); },
         "outputSettingsRequest(51) dummy: true"},
        {"requestUsbSettings", [](auto& s) { s.requestUsbSettings(); }, "usbSettingsRequest(55) dummy: true"},
        {"requestUserPreferences", [](auto& s) { s.requestUserPreferences(); },
         "userPreferencesRequest(45) dummy: true"},
        {"requestWifiSettings", [](auto& s) { s.requestWifiSettings(); },
         "wifiSettingsRequest(59) dummy: true"},
        {"updateLightSensor", [](auto& s) { s.updateLightSensor(0.25f); },
         "lightSensorUpdate(70) lightSensorValue: 0.25"},
        {"setAmpControl1Polarity", [](auto& s) { s.setAmpControl1Polarity(AmpControl1Polarity::Reverse); },
         "ampControl1Polarity(28) value: 1"},
        {"setAmpControl2Polarity", [](auto& s) { s.setAmpControl2Polarity(AmpControl2Polarity::Reverse); },
         "ampControl2Polarity(29) value: 1"},
        {"setBluetoothDeviceName", [](auto& s) { s.setBluetoothDeviceName("Stage amp"); },
         "bluetoothDeviceName(42) value: \"Stage amp\""},
        {"setBluetoothEnabled", [](auto& s) { s.setBluetoothEnabled(true); },
         "bluetoothEnabled(41) value: true"},
        {"setDefaultFootswitchColorActive",
         [](auto& s) { s.setDefaultFootswitchColorActive(DefaultFootswitchColorActive::Purple); },
         "defaultFootswitchColorActive(74) value: 9"},
        {"setDefaultFootswitchColorInactive",
         [](auto& s) { s.setDefaultFootswitchColorInactive(DefaultFootswitchColorActive::Dim); },
         "defaultFootswitchColorInactive(75) value: 1"},
        {"setDefaultPresetFootswitchColor",
         [](auto& s) { s.setDefaultPresetFootswitchColor(DefaultFootswitchColorActive::Green); },
         "defaultPresetFootswitchColor(80) value: 6"},
        {"setDefaultPresetFootswitchColorInactive",
         [](auto& s) { s.setDefaultPresetFootswitchColorInactive(DefaultFootswitchColorActive::Cyan); },
         "defaultPresetFootswitchColorInactive(90) value: 7"},
        {"setDisplayBrightnessAuto", [](auto& s) { s.setDisplayBrightnessAuto(true); },
         "displayBrightnessAuto(5) value: true"},
        {"setDisplayBrightnessLevel", [](auto& s) { s.setDisplayBrightnessLevel(0.75f); },
         "displayBrightnessLevel(4) value: 0.75"},
        {"setEffectsFootswitchModeLayout",
         [](auto& s) { s.setEffectsFootswitchModeLayout(EffectsFootswitchModeLayout::_8Effects); },
         "effectsFootswitchModeLayout(9) value: 1"},
        {"setExpression1Polarity", [](auto& s) { s.setExpression1Polarity(Expression1Polarity::Reverse); },
         "expression1Polarity(25) value: 1"},
        {"setExpression2Polarity", [](auto& s) { s.setExpression2Polarity(Expression2Polarity::Reverse); },
         "expression2Polarity(26) value: 1"},
        {"setExpressionGlobalVolume",
         [](auto& s) { s.setExpressionGlobalVolume(ExpressionGlobalVolume::ExpressionTwo); },
         "expressionGlobalVolume(24) value: 2"},
        {"setExpressionToeSwitch", [](auto& s) { s.setExpressionToeSwitch(ExpressionToeSwitch::Latching); },
         "expressionToeSwitch(27) value: 1"},
        // No enumerators: the device's number passes through.
        {"setFootswitchLeds", [](auto& s) { s.setFootswitchLeds(static_cast<FootswitchLeds>(7)); },
         "footswitchLeds(10) value: 7"},
        {"setInSignalChainView", [](auto& s) { s.setInSignalChainView(true); },
         "inSignalChainView(71) value: true"},
        {"setInstrumentInputPadActive", [](auto& s) { s.setInstrumentInputPadActive(true); },
         "instrumentInputPadActive(14) value: true"},
        {"setLineInputGain", [](auto& s) { s.setLineInputGain(-6); },
         "lineInputGain(16) value: -6 originatorId: 1"},
        {"setLoop3Level", [](auto& s) { s.setLoop3Level(Loop3Level::Line); }, "loop3Level(18) value: 1"},
        {"setLoop4Level", [](auto& s) { s.setLoop4Level(Loop4Level::Line); }, "loop4Level(19) value: 1"},
        {"setLooperPosition", [](auto& s) { s.setLooperPosition(LooperPosition::MicLinePost); },
         "looperPosition(6) value: 3"},
        {"setMicInputGain", [](auto& s) { s.setMicInputGain(12); },
         "micInputGain(15) value: 12 originatorId: 1"},
        {"setMidiMapping", [](auto& s) { s.setMidiMapping(static_cast<MidiMapping>(3)); },
         "midiMapping(39) value: 3"},
        {"setMidiOutThruMerge", [](auto& s) { s.setMidiOutThruMerge(MidiOutThruMerge::Merge); },
         "midiOutThruMerge(32) value: 2"},
        {"setMidiReceiveChannel", [](auto& s) { s.setMidiReceiveChannel(MidiReceiveChannel::_16); },
         "midiReceiveChannel(33) value: 16"},
        {"setMidiReceiveClock", [](auto& s) { s.setMidiReceiveClock(MidiReceiveClock::USB); },
         "midiReceiveClock(35) value: 2"},
        {"setMidiReceiveControlChange",
         [](auto& s) { s.setMidiReceiveControlChange(MidiOptions::MIDIAndUSB); },
         "midiReceiveControlChange(38) value: 3"},
        {"setMidiReceivePresetChange", [](auto& s) { s.setMidiReceivePresetChange(MidiOptions::MIDI); },
         "midiReceivePresetChange(37) value: 1"},
        {"setMidiChannelName", [](auto& s) { s.setMidiChannelName(MidiReceiveChannel::_16, "Synth"); },
         "setMidiChannelName(84) index: 16 channelName: \"Synth\""},
        {"setMidiSendClock", [](auto& s) { s.setMidiSendClock(MidiOptions::USB); },
         "midiSendClock(34) value: 2"},
        {"setMidiSendPresetControlChange",
         [](auto& s) { s.setMidiSendPresetControlChange(MidiOptions::MIDIAndUSB); },
         "midiSendPresetControlChange(36) value: 3"},
        {"setOutputs1", [](auto& s) { s.setOutputs1(Outputs1::Mono); }, "outputs1(21) value: 1"},
        {"setOutputs1Level", [](auto& s) { s.setOutputs1Level(Outputs1Level::Line); },
         "outputs1Level(20) value: 1"},
        {"setOutputs2", [](auto& s) { s.setOutputs2(Outputs2::Mono); }, "outputs2(23) value: 1"},
        {"setOutputs2Level", [](auto& s) { s.setOutputs2Level(Outputs2Level::Line); },
         "outputs2Level(22) value: 1"},
        {"setPlus45PhantomPower", [](auto& s) { s.setPlus45PhantomPower(true); },
         "plus45PhantomPower(17) value: true"},
        {"setPresetFootswitchModeLayout",
         [](auto& s) { s.setPresetFootswitchModeLayout(PresetFootswitchModeLayout::_10Presets); },
         "presetFootswitchModeLayout(8) value: 8"},
        {"setReampModeActive", [](auto& s) { s.setReampModeActive(true); },
         "reampModeActive(30) value: true"},
        {"setRetainGlobalEq", [](auto& s) { s.setRetainGlobalEq(true); }, "retainGlobalEq(3) value: true"},
        {"setSampleRate", [](auto& s) { s.setSampleRate(SampleRate::_192000Hz); }, "sampleRate(31) value: 5"},
        {"setSceneChangeBehavior", [](auto& s) { s.setSceneChangeBehavior(SceneChangeBehavior::Revert); },
         "sceneChangeBehavior(83) value: 1"},
        {"setShowSavePrompt", [](auto& s) { s.setShowSavePrompt(true); }, "showSavePrompt(7) value: true"},
        {"setShowFavoriteBlockPresets", [](auto& s) { s.setShowFavoriteBlockPresets(true); },
         "showFavoriteBlockPresets(93) value: true"},
        {"setSongsFootswitchModeLayoutAuto",
         [](auto& s) {
             s.setSongsFootswitchModeLayoutAuto(SongsFootswitchModeLayoutAuto::_3Presets3EffectsUpperLeft);
         },
         "songsFootswitchModeLayoutAuto(79) value: 6"},
        {"setSongsLabelDisplay", [](auto& s) { s.setSongsLabelDisplay(SongsLabelDisplay::LabelOnly); },
         "songsLabelDisplay(81) value: 1"},
        {"setTapLed", [](auto& s) { s.setTapLed(TapLed::Off); }, "tapLed(13) value: 2"},
        {"setTapTempoBpm", [](auto& s) { s.setTapTempoBpm(95.5f); },
         "tapTempoBpm(12) value: 95.5 originatorId: 1"},
        {"setTapTempoMode", [](auto& s) { s.setTapTempoMode(TapTempoMode::Preset); },
         "tapTempoMode(11) value: 1"},
        {"setWifiEnabled", [](auto& s) { s.setWifiEnabled(true); }, "wifiEnabled(40) value: true"},
        {"setWrapAroundSignalChain", [](auto& s) { s.setWrapAroundSignalChain(true); },
         "wrapAroundSignalChain(82) value: true"},
        {"setSwipeToLoadPresetHardware", [](auto& s) { s.setSwipeToLoadPresetHardware(true); },
         "swipeToLoadPresetHardware(85) value: true"},
        {"setSwipeToLoadPresetMobile", [](auto& s) { s.setSwipeToLoadPresetMobile(true); },
         "swipeToLoadPresetMobile(86) value: true"},
        {"setSeamlessDelay", [](auto& s) { s.setSeamlessDelay(true); }, "seamlessDelay(87) value: true"},
        {"requestProductId", [](auto& s) { s.requestProductId(); }, "requestProductId(88) dummy: true"},
        {"setTunerDisplay", [](auto& s) { s.setTunerDisplay(TunerDisplay::StrobeBlue); },
         "setTunerDisplay(91) value: 4"},
        {"setCloseTunerOnPresetLoad", [](auto& s) { s.setCloseTunerOnPresetLoad(true); },
         "closeTunerOnPresetLoad(92) value: true"},
    };
    return cases;
}

TEST_F(SettingsInterfaceTest, EveryOperationSendsItsMessageOnTheWorker)
{
    for (const OperationCase& c : operationCases()) {
        SCOPED_TRACE(c.operation);
        EXPECT_EQ(commands([&] { c.call(settings()); }), std::vector<std::string>{c.sent});
    }
}

TEST_F(SettingsInterfaceTest, ABurstOfOperationsIsSentWholeAndInOrder)
{
    std::vector<std::string> expected;
    const auto sent = commands([&] {
        for (const OperationCase& c : operationCases()) {
            c.call(settings());
            expected.push_back(c.sent);
        }
    });
    EXPECT_EQ(sent, expected);
}

TEST_F(SettingsInterfaceTest, TheOmniChannelHasNoNameAndIsRefusedWithAWarning)
{
    EXPECT_TRUE(commands([&] { settings().setMidiChannelName(MidiReceiveChannel::Omni, "All"); }).empty());
    EXPECT_TRUE(log.contains("Can't set name for Omni channel option."));
    EXPECT_TRUE(log.contains("Handlers/SettingsHandler")) << "the warning names the handler's source";
}

TEST_F(SettingsInterfaceTest, ALocalGainChangeIsPublishedAtOnceAndItsEchoOnlyOnce)
{
    // The device object's originator id is 1: the change is published when the queued setter runs.
    EXPECT_EQ(commands([&] { settings().setLineInputGain(-6); }),
              std::vector<std::string>{"lineInputGain(16) value: -6 originatorId: 1"});
    EXPECT_EQ(report(std::vector<std::unique_ptr<QuarneMessageZQV>>{}),
              std::vector<std::string>{"LineInputGainChanged(-6)"});

    EXPECT_TRUE(report(SettingsMessageHelper::getLineInputGain(-6, 1)).empty()) << "the echo is swallowed";
    EXPECT_EQ(report(SettingsMessageHelper::getLineInputGain(-6, 1)),
              std::vector<std::string>{"LineInputGainChanged(-6)"})
        << "a second report is news";
}

TEST_F(SettingsInterfaceTest, PairingAnswersAreSentWhetherOrNotTheDeviceAsked)
{
    EXPECT_EQ(report(SettingsMessageHelper::getBluetoothPairRequest(4711)),
              std::vector<std::string>{"BluetoothPairRequested(4711)"});
    EXPECT_EQ(commands([&] {
                  settings().acceptBluetoothPairRequest();
                  settings().rejectBluetoothPairRequest();
                  settings().acceptBluetoothPairRequest();
              }),
              (std::vector<std::string>{"bluetoothPinConfirmation(69) confirmation: true",
                                        "bluetoothPinConfirmation(69) ",
                                        "bluetoothPinConfirmation(69) confirmation: true"}));
}

} // namespace
} // namespace zorv::test::settings
