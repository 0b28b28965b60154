/*
 * Checks the settings message group from the factory arguments down to the field numbers. One
 * table runs the factories with telling arguments and compares the result with protobuf text, and
 * a second table does the same for the snapshots at their defaults. Flags have just two values and
 * cannot be made distinct, so a separate test raises them one at a time and reads them back by
 * name through reflection. The remaining tests keep the pairing pin out of debug text and compare
 * the compiled schema with a written table. Tests share constant data alone, so their order does
 * not matter.
 */
#include "MessageChecks.h"
#include "Shared/MessageHelpers/MessageHelper.h"
#include "Shared/MessageHelpers/SettingsMessageHelper.h"

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace zorv;
namespace GS = zorv::GlobalSettings;

namespace {

using H = SettingsMessageHelper;

// Gives every MIDI channel position its own name, so that a shifted, dropped or reordered name
// shows in the MIDI snapshot. The expected text there spells out "ch0" to "ch16", seventeen names,
// and has to be edited by hand if NUM_MIDI_CHANNELS changes.
std::array<std::string, GS::NUM_MIDI_CHANNELS> channelNames()
{
    // The array length is part of the type, so the factory receives one name per channel position
    // and the caller cannot pass too few or too many.
    std::array<std::string, GS::NUM_MIDI_CHANNELS> names;
    // The bound comes from the array itself, so the loop fills every position whatever
    // NUM_MIDI_CHANNELS is.
    for (size_t i = 0; i < names.size(); ++i) {
        // The name carries its own index: position 12 becomes "ch12". A name that turns up in the
        // wrong place therefore also tells where it came from.
        names[i] = "ch" + std::to_string(i);
    }
    return names;
}

// Every factory of the group with distinct, non-default arguments (flags can only be true), so that a
// swapped argument or a setting written into the wrong member shows.
const std::vector<zorv::test::FactoryCase> kSettingsFactories = {
    {"getCurrentFwRequest", [] { return H::getCurrentFwRequest(); },
     R"(settingsMessage { currentFwRequest { dummy: true } })"},
    {"getCurrentFwResponse", [] { return H::getCurrentFwResponse("4.2.1"); },
     R"(settingsMessage { currentFwResponse { data: "4.2.1" } })"},
    {"getRetainGlobalEq", [] { return H::getRetainGlobalEq(true); },
     R"(settingsMessage { retainGlobalEq { value: true } })"},
    {"getDisplayBrightnessLevel", [] { return H::getDisplayBrightnessLevel(0.75f); },
     R"(settingsMessage { displayBrightnessLevel { value: 0.75 } })"},
    {"getDisplayBrightnessAuto", [] { return H::getDisplayBrightnessAuto(true); },
     R"(settingsMessage { displayBrightnessAuto { value: true } })"},
    {"getLooperPosition", [] { return H::getLooperPosition(GS::LooperPosition::MicLinePre); },
     R"(settingsMessage { looperPosition { value: 2 } })"},
    {"getShowSavePrompt", [] { return H::getShowSavePrompt(true); },
     R"(settingsMessage { showSavePrompt { value: true } })"},
    {"getPresetFootswitchModeLayout",
     [] { return H::getPresetFootswitchModeLayout(GS::PresetFootswitchModeLayout::_10Presets); },
     R"(settingsMessage { presetFootswitchModeLayout { value: 8 } })"},
    {"getEffectsFootswitchModeLayout",
     [] { return H::getEffectsFootswitchModeLayout(GS::EffectsFootswitchModeLayout::_8Effects); },
     R"(settingsMessage { effectsFootswitchModeLayout { value: 1 } })"},
    {"getFootswitchLeds", [] { return H::getFootswitchLeds(GS::FootswitchLeds(3)); },
     R"(settingsMessage { footswitchLeds { value: 3 } })"},
    {"getTapTempoMode", [] { return H::getTapTempoMode(GS::TapTempoMode::Preset); },
     R"(settingsMessage { tapTempoMode { value: 1 } })"},
    {"getTapTempoBpm", [] { return H::getTapTempoBpm(132.5f, 17); },
     R"(settingsMessage { tapTempoBpm { value: 132.5 originatorId: 17 } })"},
    {"getTapTempoBpm, above any sensible tempo", [] { return H::getTapTempoBpm(400.0f, 1); },
     R"(settingsMessage { tapTempoBpm { value: 400 originatorId: 1 } })"},
    {"getTapTempoBpm, below any sensible tempo", [] { return H::getTapTempoBpm(20.0f, 1); },
     R"(settingsMessage { tapTempoBpm { value: 20 originatorId: 1 } })"},
    {"getTapLed", [] { return H::getTapLed(GS::TapLed::Off); }, R"(settingsMessage { tapLed { value: 2 } })"},
    {"getInstrumentInputPadActive", [] { return H::getInstrumentInputPadActive(true); },
     R"(settingsMessage { instrumentInputPadActive { value: true } })"},
    {"getMicInputGain", [] { return H::getMicInputGain(-12, 5); },
     R"(settingsMessage { micInputGain { value: -12 originatorId: 5 } })"},
    {"getLineInputGain", [] { return H::getLineInputGain(9, 6); },
     R"(settingsMessage { lineInputGain { value: 9 originatorId: 6 } })"},
    {"getPlus45PhantomPower", [] { return H::getPlus45PhantomPower(true); },
     R"(settingsMessage { plus45PhantomPower { value: true } })"},
    {"getLoop3Level", [] { return H::getLoop3Level(GS::Loop3Level::Line); },
     R"(settingsMessage { loop3Level { value: 1 } })"},
    {"getLoop4Level", [] { return H::getLoop4Level(GS::Loop4Level::Line); },
     R"(settingsMessage { loop4Level { value: 1 } })"},
    {"getOutputs1Level", [] { return H::getOutputs1Level(GS::Outputs1Level::Line); },
     R"(settingsMessage { outputs1Level { value: 1 } })"},
    {"getOutputs1", [] { return H::getOutputs1(GS::Outputs1::Mono); },
     R"(settingsMessage { outputs1 { value: 1 } })"},
    {"getOutputs2Level", [] { return H::getOutputs2Level(GS::Outputs2Level::Line); },
     R"(settingsMessage { outputs2Level { value: 1 } })"},
    {"getOutputs2", [] { return H::getOutputs2(GS::Outputs2::Mono); },
     R"(settingsMessage { outputs2 { value: 1 } })"},
    {"getExpressionGlobalVolume",
     [] { return H::getExpressionGlobalVolume(GS::ExpressionGlobalVolume::ExpressionTwo); },
     R"(settingsMessage { expressionGlobalVolume { value: 2 } })"},
    {"getExpression1Polarity", [] { return H::getExpression1Polarity(GS::Expression1Polarity::Reverse); },
     R"(settingsMessage { expression1Polarity { value: 1 } })"},
    {"getExpression2Polarity", [] { return H::getExpression2Polarity(GS::Expression2Polarity::Reverse); },
     R"(settingsMessage { expression2Polarity { value: 1 } })"},
    {"getExpressionToeSwitch", [] { return H::getExpressionToeSwitch(GS::ExpressionToeSwitch::Latching); },
     R"(settingsMessage { expressionToeSwitch { value: 1 } })"},
    {"getAmpControl1Polarity", [] { return H::getAmpControl1Polarity(GS::AmpControl1Polarity::Reverse); },
     R"(settingsMessage { ampControl1Polarity { value: 1 } })"},
    {"getAmpControl2Polarity", [] { return H::getAmpControl2Polarity(GS::AmpControl2Polarity::Reverse); },
     R"(settingsMessage { ampControl2Polarity { value: 1 } })"},
    {"getReampModeActive", [] { return H::getReampModeActive(true); },
     R"(settingsMessage { reampModeActive { value: true } })"},
    {"getSampleRate", [] { return H::getSampleRate(GS::SampleRate::_176400Hz); },
     R"(settingsMessage { sampleRate { value: 4 } })"},
    {"getMidiOutThruMerge", [] { return H::getMidiOutThruMerge(GS::MidiOutThruMerge::Merge); },
     R"(settingsMessage { midiOutThruMerge { value: 2 } })"},
    {"getMidiReceiveChannel", [] { return H::getMidiReceiveChannel(GS::MidiReceiveChannel::_16); },
     R"(settingsMessage { midiReceiveChannel { value: 16 } })"},
    {"getMidiSendClock", [] { return H::getMidiSendClock(GS::MidiOptions::MIDIAndUSB); },
     R"(settingsMessage { midiSendClock { value: 3 } })"},
    {"getMidiReceiveClock", [] { return H::getMidiReceiveClock(GS::MidiReceiveClock::USB); },
     R"(settingsMessage { midiReceiveClock { value: 2 } })"},
    {"getMidiSendPresetControlChange",
     [] { return H::getMidiSendPresetControlChange(GS::MidiOptions::MIDI); },
     R"(settingsMessage { midiSendPresetControlChange { value: 1 } })"},
    {"getMidiReceivePresetChange", [] { return H::getMidiReceivePresetChange(GS::MidiOptions::USB); },
     R"(settingsMessage { midiReceivePresetChange { value: 2 } })"},
    {"getMidiReceiveControlChange",
     [] { return H::getMidiReceiveControlChange(GS::MidiOptions::MIDIAndUSB); },
     R"(settingsMessage { midiReceiveControlChange { value: 3 } })"},
    {"getMidiMapping", [] { return H::getMidiMapping(GS::MidiMapping(4)); },
     R"(settingsMessage { midiMapping { value: 4 } })"},
    {"getWifiEnabled", [] { return H::getWifiEnabled(true); },
     R"(settingsMessage { wifiEnabled { value: true } })"},
    {"getBluetoothEnabled", [] { return H::getBluetoothEnabled(true); },
     R"(settingsMessage { bluetoothEnabled { value: true } })"},
    {"getBluetoothDeviceName", [] { return H::getBluetoothDeviceName("Stage Rig \xC3\xA9"); },
     R"(settingsMessage { bluetoothDeviceName { value: "Stage Rig \303\251" } })"},
    {"getBluetoothUnpairAllRequest", [] { return H::getBluetoothUnpairAllRequest(); },
     R"(settingsMessage { bluetoothUnpairAllRequest { dummy: true } })"},
    {"getBluetoothUnpairAllResponse", [] { return H::getBluetoothUnpairAllResponse(true); },
     R"(settingsMessage { bluetoothUnpairAllResponse { isRequested: true } })"},
    {"getUserPreferencesRequest", [] { return H::getUserPreferencesRequest(); },
     R"(settingsMessage { userPreferencesRequest { dummy: true } })"},
    {"getUserPreferencesResponse",
     [] {
         // The parameters do not follow the field order of the message. The first one is
         // displayBrightnessAuto, followed by the level 0.25, the looper position and then
         // retainGlobalEq, which is field 1 of the snapshot. All eight flags are true here, so
         // this case shows that each is passed on but not that each lands in its own setting;
         // EachSnapshotFlagLandsInItsOwnSetting covers that. The brightness 0.25 is exact in
         // binary, so it compares without rounding.
         return H::getUserPreferencesResponse(true, 0.25f, GS::LooperPosition::MicLinePost, true, true, true,
                                              true, true, true, GS::TunerDisplay::StrobeBlue, true);
     },
     R"(settingsMessage { userPreferencesResponse {
          retainGlobalEq { value: true } displayBrightnessLevel { value: 0.25 }
          displayBrightnessAuto { value: true } looperPosition { value: 3 } showSavePrompt { value: true }
          wrapAroundSignalChain { value: true } swipeToLoadPresetHardware { value: true }
          swipeToLoadPresetMobile { value: true } seamlessDelay { value: true } setTunerDisplay { value: 4 }
          closeTunerOnPresetLoad { value: true } } })"},
    {"getFootswitchSettingsRequest", [] { return H::getFootswitchSettingsRequest(); },
     R"(settingsMessage { footswitchSettingsRequest { dummy: true } })"},
    {"getFootswitchSettingsResponse",
     [] {
         // Numbers beyond the enumerators where the enumerators alone could not be told apart.
         return H::getFootswitchSettingsResponse(
             GS::DefaultFootswitchColorActive::Pink, GS::DefaultFootswitchColorActive::Red,
             GS::DefaultFootswitchColorActive::Orange, GS::DefaultFootswitchColorActive::Yellow,
             GS::EffectsFootswitchModeLayout(11), GS::FootswitchLeds(9),
             GS::PresetFootswitchModeLayout::_8Presets, GS::SceneChangeBehavior(12),
             GS::SongsFootswitchModeLayoutAuto::_3Presets3EffectsUpperLeft, GS::SongsLabelDisplay(13),
             GS::TapLed(14), 98.5f, GS::TapTempoMode(15));
     },
     R"(settingsMessage { footswitchSettingsResponse {
          presetFootswitchModeLayout { value: 7 } effectsFootswitchModeLayout { value: 11 }
          footswitchLeds { value: 9 } tapTempoMode { value: 15 } tapTempoBpm { value: 98.5 }
          tapLed { value: 14 } defaultFootswitchColorActive { value: 2 }
          defaultFootswitchColorInactive { value: 3 } songsFootswitchModeLayoutAuto { value: 6 }
          defaultPresetFootswitchColor { value: 4 } songsLabelDisplay { value: 13 }
          sceneChangeBehavior { value: 12 } defaultPresetFootswitchColorInactive { value: 5 } } })"},
    {"getInputSettingsRequest", [] { return H::getInputSettingsRequest(); },
     R"(settingsMessage { inputSettingsRequest { dummy: true } })"},
    {"getInputSettingsResponse",
     [] { return H::getInputSettingsResponse(true, -4, GS::Loop3Level::Line, GS::Loop4Level(2), 11, true); },
     R"(settingsMessage { inputSettingsResponse {
          instrumentInputPadActive { value: true } micInputGain { value: 11 } lineInputGain { value: -4 }
          plus45PhantomPower { value: true } loop3Level { value: 1 } loop4Level { value: 2 } } })"},
    {"getOutputSettingsRequest", [] { return H::getOutputSettingsRequest(); },
     R"(settingsMessage { outputSettingsRequest { dummy: true } })"},
    {"getOutputSettingsResponse",
     [] {
         // The parameters put each output before its level, while the message puts the level
         // first. Mono and Line both have the number 1, so the enumerators could not reveal a
         // swap; 5, 6 and 7 can. The expected text has outputs1Level 5, outputs1 1, outputs2Level
         // 7 and outputs2 6, which also shows that the factory passes numbers on without limiting
         // them to the enumerators.
         return H::getOutputSettingsResponse(GS::Outputs1::Mono, GS::Outputs1Level(5), GS::Outputs2(6),
                                             GS::Outputs2Level(7));
     },
     R"(settingsMessage { outputSettingsResponse {
          outputs1Level { value: 5 } outputs1 { value: 1 } outputs2Level { value: 7 } outputs2 { value: 6 } } })"},
    {"getExpressionControlSettingsRequest", [] { return H::getExpressionControlSettingsRequest(); },
     R"(settingsMessage { expressionControlSettingsRequest { dummy: true } })"},
    {"getExpressionControlSettingsResponse",
     [] {
         // Values beyond the enumerators tell the six polarity-like arguments apart.
         return H::getExpressionControlSettingsResponse(
             GS::AmpControl1Polarity(11), GS::AmpControl2Polarity(12), GS::Expression1Polarity(13),
             GS::Expression2Polarity(14), GS::ExpressionGlobalVolume(15), GS::ExpressionToeSwitch(16));
     },
     R"(settingsMessage { expressionControlSettingsResponse {
          expressionGlobalVolume { value: 15 } expression1Polarity { value: 13 }
          expression2Polarity { value: 14 } expressionToeSwitch { value: 16 }
          ampControl1Polarity { value: 11 } ampControl2Polarity { value: 12 } } })"},
    {"getUsbSettingsRequest", [] { return H::getUsbSettingsRequest(); },
     R"(settingsMessage { usbSettingsRequest { dummy: true } })"},
    {"getUsbSettingsResponse", [] { return H::getUsbSettingsResponse(true, GS::SampleRate::_96000Hz); },
     R"(settingsMessage { usbSettingsResponse { reampModeActive { value: true } sampleRate { value: 3 } } })"},
    {"getMidiSettingsRequest", [] { return H::getMidiSettingsRequest(); },
     R"(settingsMessage { midiSettingsRequest { dummy: true } })"},
    {"getMidiSettingsResponse",
     [] {
         // Four neighbouring parameters share the type MidiOptions, so the compiler accepts them
         // in any order and the numbers alone can expose a mix-up. In parameter order, 25 is
         // midiReceiveControlChange, 26 is midiReceivePresetChange, 27 is midiSendClock and 28 is
         // midiSendPresetControlChange. That is not the order of the fields in the message, where
         // midiSendClock comes before the others.
         return H::getMidiSettingsResponse(GS::MidiMapping(21), GS::MidiOutThruMerge(22),
                                           GS::MidiReceiveChannel(23), GS::MidiReceiveClock(24),
                                           GS::MidiOptions(25), GS::MidiOptions(26), GS::MidiOptions(27),
                                           GS::MidiOptions(28), channelNames());
     },
     R"(settingsMessage { midiSettingsResponse {
          midiOutThruMerge { value: 22 } midiReceiveChannel { value: 23 } midiSendClock { value: 27 }
          midiReceiveClock { value: 24 } midiSendPresetControlChange { value: 28 }
          midiReceivePresetChange { value: 26 } midiReceiveControlChange { value: 25 }
          midiMapping { value: 21 }
          midiChannelNames { value: "ch0" value: "ch1" value: "ch2" value: "ch3" value: "ch4" value: "ch5"
            value: "ch6" value: "ch7" value: "ch8" value: "ch9" value: "ch10" value: "ch11" value: "ch12"
            value: "ch13" value: "ch14" value: "ch15" value: "ch16" } } })"},
    {"getWifiSettingsRequest", [] { return H::getWifiSettingsRequest(); },
     R"(settingsMessage { wifiSettingsRequest { dummy: true } })"},
    {"getWifiSettingsResponse", [] { return H::getWifiSettingsResponse(true); },
     R"(settingsMessage { wifiSettingsResponse { wifiEnabled { value: true } } })"},
    {"getBluetoothSettingsRequest", [] { return H::getBluetoothSettingsRequest(); },
     R"(settingsMessage { bluetoothSettingsRequest { dummy: true } })"},
    {"getBluetoothSettingsResponse", [] { return H::getBluetoothSettingsResponse("Rig-7", true); },
     R"(settingsMessage { bluetoothSettingsResponse {
          bluetoothEnabled { value: true } bluetoothDeviceName { value: "Rig-7" } } })"},
    {"getSettingsErrorMessage", [] { return H::getSettingsErrorMessage(SettingsError::SetTunerDisplay); },
     R"(settingsMessage { settingsError { error: 55 } })"},
    {"getFactoryResetRequest", [] { return H::getFactoryResetRequest(); },
     R"(settingsMessage { factoryResetRequest { dummy: true } })"},
    {"getFactoryResetRequestResponse", [] { return H::getFactoryResetRequestResponse(true); },
     R"(settingsMessage { factoryResetResponse { isRequested: true } })"},
    {"getCurrentBPMRequest", [] { return H::getCurrentBPMRequest(); },
     R"(settingsMessage { currentBPMRequest { dummy: true } })"},
    {"getCurrentBPMResponse", [] { return H::getCurrentBPMResponse(87.25f); },
     R"(settingsMessage { currentBPMResponse { bpm: 87.25 } })"},
    {"getBluetoothPairRequest", [] { return H::getBluetoothPairRequest(482913u); },
     R"(settingsMessage { bluetoothPairRequest { pin: 482913 } })"},
    {"getBluetoothPinConfirmation", [] { return H::getBluetoothPinConfirmation(true); },
     R"(settingsMessage { bluetoothPinConfirmation { confirmation: true } })"},
    {"getLightSensorUpdate", [] { return H::getLightSensorUpdate(0.625f); },
     R"(settingsMessage { lightSensorUpdate { lightSensorValue: 0.625 } })"},
    {"getInSignalChainView", [] { return H::getInSignalChainView(true); },
     R"(settingsMessage { inSignalChainView { value: true } })"},
    {"getInternalSettingsRequest", [] { return H::getInternalSettingsRequest(); },
     R"(settingsMessage { internalSettingsRequest { dummy: true } })"},
    {"getInternalSettingsResponse", [] { return H::getInternalSettingsResponse(true, true); },
     R"(settingsMessage { internalSettingsResponse {
          inSignalChainView { value: true } showFavoriteBlockPresets { value: true } } })"},
    {"getDefaultFootswitchColorActive",
     [] { return H::getDefaultFootswitchColorActive(GS::DefaultFootswitchColorActive::Green); },
     R"(settingsMessage { defaultFootswitchColorActive { value: 6 } })"},
    {"getDefaultFootswitchColorInactive",
     [] { return H::getDefaultFootswitchColorInactive(GS::DefaultFootswitchColorActive::Cyan); },
     R"(settingsMessage { defaultFootswitchColorInactive { value: 7 } })"},
    {"getIsSdCardMountedRequest", [] { return H::getIsSdCardMountedRequest(); },
     R"(settingsMessage { isSdCardMountedRequest { dummy: true } })"},
    {"getIsSdCardMountedResponse", [] { return H::getIsSdCardMountedResponse(true); },
     R"(settingsMessage { isSdCardMountedResponse { isMounted: true } })"},
    {"getModeLayoutChanged", [] { return H::getModeLayoutChanged(GS::ModeLayout::Effect); },
     R"(settingsMessage { modeLayoutChanged { modeLayoutEnum: 1 } })"},
    {"getSongsFootswitchModeLayoutAuto",
     [] {
         // The expected 3 pins the number behind this enumerator. Two other numbers of the same
         // enumeration are pinned by the footswitch snapshots: _3Presets3EffectsUpperLeft must be
         // 6, and _6PresetsOff must be 0 because it leaves its setting empty.
         return H::getSongsFootswitchModeLayoutAuto(GS::SongsFootswitchModeLayoutAuto::_3Effects3PresetsOff);
     },
     R"(settingsMessage { songsFootswitchModeLayoutAuto { value: 3 } })"},
    {"getDefaultPresetFootswitchColor",
     [] { return H::getDefaultPresetFootswitchColor(GS::DefaultFootswitchColorActive::Blue); },
     R"(settingsMessage { defaultPresetFootswitchColor { value: 8 } })"},
    {"getSongsLabelDisplay", [] { return H::getSongsLabelDisplay(GS::SongsLabelDisplay::LabelOnly); },
     R"(settingsMessage { songsLabelDisplay { value: 1 } })"},
    {"getWrapAroundSignalChain", [] { return H::getWrapAroundSignalChain(true); },
     R"(settingsMessage { wrapAroundSignalChain { value: true } })"},
    {"getSceneChangeBehavior", [] { return H::getSceneChangeBehavior(GS::SceneChangeBehavior::Revert); },
     R"(settingsMessage { sceneChangeBehavior { value: 1 } })"},
    {"getSetMidiChannelName", [] { return H::getSetMidiChannelName(GS::MidiReceiveChannel::_12, "Synth"); },
     R"(settingsMessage { setMidiChannelName { index: 12 channelName: "Synth" } })"},
    {"getSetMidiChannelName, Omni",
     [] { return H::getSetMidiChannelName(GS::MidiReceiveChannel::Omni, "All"); },
     R"(settingsMessage { setMidiChannelName { channelName: "All" } })"},
    {"getSwipeToLoadPresetHardware", [] { return H::getSwipeToLoadPresetHardware(true); },
     R"(settingsMessage { swipeToLoadPresetHardware { value: true } })"},
    {"getSwipeToLoadPresetMobile", [] { return H::getSwipeToLoadPresetMobile(true); },
     R"(settingsMessage { swipeToLoadPresetMobile { value: true } })"},
    {"getSeamlessDelay", [] { return H::getSeamlessDelay(true); },
     R"(settingsMessage { seamlessDelay { value: true } })"},
    {"getRequestProductId", [] { return H::getRequestProductId(); },
     R"(settingsMessage { requestProductId { dummy: true } })"},
    {"getProductIdResponse", [] { return H::getProductIdResponse(GS::ProductId(42)); },
     R"(settingsMessage { productIdResponse { productId: 42 } })"},
    {"getDefaultPresetFootswitchColorInactive",
     [] { return H::getDefaultPresetFootswitchColorInactive(GS::DefaultFootswitchColorActive::Purple); },
     R"(settingsMessage { defaultPresetFootswitchColorInactive { value: 9 } })"},
    {"getSetTunerDisplay", [] { return H::getSetTunerDisplay(GS::TunerDisplay::StrobeBlue); },
     R"(settingsMessage { setTunerDisplay { value: 4 } })"},
    {"getSetTunerDisplay, beyond the enumerators", [] { return H::getSetTunerDisplay(GS::TunerDisplay(7)); },
     R"(settingsMessage { setTunerDisplay { value: 7 } })"},
    {"getCloseTunerOnPresetLoad", [] { return H::getCloseTunerOnPresetLoad(true); },
     R"(settingsMessage { closeTunerOnPresetLoad { value: true } })"},
    {"getShowFavoriteBlockPresets", [] { return H::getShowFavoriteBlockPresets(true); },
     R"(settingsMessage { showFavoriteBlockPresets { value: true } })"},
};

// Covers the single settings, the requests, the responses and the filled snapshots in one run.
// Some rows check more than the choice of member. The tempos 400 and 20 must come through
// unlimited, the gain -12 must keep its sign, and the Omni channel must leave the index out of the
// text, because its number is the default 0.
TEST(SettingsMessageFactoryTest, EveryFactoryFillsItsMemberFromItsArguments)
{
    // The callables run inside this call, not when the table is initialised. This also means that
    // channelNames() is evaluated during the test, when the MIDI snapshot row is built.
    zorv::test::expectFactoriesBuild(kSettingsFactories);
}

// A snapshot names every setting of its area: a setting at its default is still sent, as an empty
// sub-message, so that the receiver can tell "0" from "not reported".
TEST(SettingsMessageFactoryTest, SnapshotsAtTheirDefaultsStillCarryEverySetting)
{
    // The table holds the ten snapshot factories, each called with values equal to zero or empty.
    // In the expected text, "wifiEnabled {}" means that the sub-message is present without fields,
    // which differs from leaving the name out. On the wire the difference is two bytes: the
    // disabled Wi-Fi snapshot ends in 0A 00, which is field 1 with length 0. A factory that
    // skipped settings at their default would lose those bytes and fail here.
    zorv::test::expectFactoriesBuild({
        {"getUserPreferencesResponse",
         [] {
             // All eleven settings must come out empty, so the case also pins InstrumentPre and
             // Needle to the number 0. If either enumerator got another number, its setting would
             // carry a value and no longer match the empty braces.
             return H::getUserPreferencesResponse(false, 0.0f, GS::LooperPosition::InstrumentPre, false,
                                                  false, false, false, false, false, GS::TunerDisplay::Needle,
                                                  false);
         },
         R"(settingsMessage { userPreferencesResponse {
              retainGlobalEq {} displayBrightnessLevel {} displayBrightnessAuto {} looperPosition {}
              showSavePrompt {} wrapAroundSignalChain {} swipeToLoadPresetHardware {}
              swipeToLoadPresetMobile {} seamlessDelay {} setTunerDisplay {} closeTunerOnPresetLoad {} } })"},
        {"getFootswitchSettingsResponse",
         [] {
             // One constant serves the four colour parameters, which all have the same type. It
             // has to be the enumerator with the number 0, or the four colour settings would not
             // be empty.
             const auto off = GS::DefaultFootswitchColorActive::Off;
             // FootswitchLeds{} is value-initialised and thus 0 without naming an enumerator. The
             // tempo setting is expected to be empty as well, so a tempo of 0 must not be sent and
             // no originatorId may be added. The filled snapshot agrees with this: its tempo has
             // the value 98.5 and nothing else, although the single setting getTapTempoBpm does
             // send an originator.
             return H::getFootswitchSettingsResponse(
                 off, off, off, off, GS::EffectsFootswitchModeLayout::_6Effects, GS::FootswitchLeds{},
                 GS::PresetFootswitchModeLayout::_6Presets, GS::SceneChangeBehavior::Retain,
                 GS::SongsFootswitchModeLayoutAuto::_6PresetsOff, GS::SongsLabelDisplay::LabelAndPreset,
                 GS::TapLed::On, 0.0f, GS::TapTempoMode::Global);
         },
         R"(settingsMessage { footswitchSettingsResponse {
              presetFootswitchModeLayout {} effectsFootswitchModeLayout {} footswitchLeds {} tapTempoMode {}
              tapTempoBpm {} tapLed {} defaultFootswitchColorActive {} defaultFootswitchColorInactive {}
              songsFootswitchModeLayoutAuto {} defaultPresetFootswitchColor {} songsLabelDisplay {}
              sceneChangeBehavior {} defaultPresetFootswitchColorInactive {} } })"},
        {"getInputSettingsResponse",
         [] {
             // The two gains are easy to confuse, because the second parameter is the line gain
             // and the fifth is the mic gain. The filled case shows it: -4 in second place ends up
             // in lineInputGain and 11 in fifth place in micInputGain. Here both are 0, which must
             // leave the two settings present and empty, without a value or an originatorId.
             return H::getInputSettingsResponse(false, 0, GS::Loop3Level::Instrument,
                                                GS::Loop4Level::Instrument, 0, false);
         },
         R"(settingsMessage { inputSettingsResponse {
              instrumentInputPadActive {} micInputGain {} lineInputGain {} plus45PhantomPower {}
              loop3Level {} loop4Level {} } })"},
        {"getOutputSettingsResponse",
         [] {
             // Stereo and Instrument must have the number 0 for both outputs. Together with the
             // filled case, where Mono gives 1, this fixes the numbers of the two output modes for
             // the first output.
             return H::getOutputSettingsResponse(GS::Outputs1::Stereo, GS::Outputs1Level::Instrument,
                                                 GS::Outputs2::Stereo, GS::Outputs2Level::Instrument);
         },
         R"(settingsMessage { outputSettingsResponse { outputs1Level {} outputs1 {} outputs2Level {} outputs2 {} } })"},
        {"getExpressionControlSettingsResponse",
         [] {
             // Normal, Off and Momentary must all be 0. The filled case uses numbers from 11 to 16
             // to show which parameter goes where, so this one is left with the question of
             // presence: six settings, none with a value.
             return H::getExpressionControlSettingsResponse(
                 GS::AmpControl1Polarity::Normal, GS::AmpControl2Polarity::Normal,
                 GS::Expression1Polarity::Normal, GS::Expression2Polarity::Normal,
                 GS::ExpressionGlobalVolume::Off, GS::ExpressionToeSwitch::Momentary);
         },
         R"(settingsMessage { expressionControlSettingsResponse {
              expressionGlobalVolume {} expression1Polarity {} expression2Polarity {} expressionToeSwitch {}
              ampControl1Polarity {} ampControl2Polarity {} } })"},
        {"getUsbSettingsResponse", [] { return H::getUsbSettingsResponse(false, GS::SampleRate::_44100Hz); },
         R"(settingsMessage { usbSettingsResponse { reampModeActive {} sampleRate {} } })"},
        {"getMidiSettingsResponse, every name empty",
         [] {
             // Stands for the four MidiOptions parameters, which need the number 0 here to leave
             // their settings empty.
             const auto off = GS::MidiOptions::Off;
             // The braces at the end make an array of default-constructed, empty strings. A
             // repeated field keeps its empty elements, so all seventeen must appear as separate
             // values, unlike a single string field, which is omitted when empty. Without them the
             // receiver could not match a later name to its channel. MidiSettings also has a field
             // setMidiChannelName, number 10 in the schema table, which neither MIDI snapshot case
             // expects to be filled.
             return H::getMidiSettingsResponse(GS::MidiMapping{}, GS::MidiOutThruMerge::Out,
                                               GS::MidiReceiveChannel::Omni, GS::MidiReceiveClock::Off, off,
                                               off, off, off, {});
         },
         R"(settingsMessage { midiSettingsResponse {
              midiOutThruMerge {} midiReceiveChannel {} midiSendClock {} midiReceiveClock {}
              midiSendPresetControlChange {} midiReceivePresetChange {} midiReceiveControlChange {}
              midiMapping {}
              midiChannelNames { value: "" value: "" value: "" value: "" value: "" value: "" value: ""
                value: "" value: "" value: "" value: "" value: "" value: "" value: "" value: "" value: ""
                value: "" } } })"},
        {"getWifiSettingsResponse", [] { return H::getWifiSettingsResponse(false); },
         R"(settingsMessage { wifiSettingsResponse { wifiEnabled {} } })"},
        {"getBluetoothSettingsResponse", [] { return H::getBluetoothSettingsResponse("", false); },
         R"(settingsMessage { bluetoothSettingsResponse { bluetoothEnabled {} bluetoothDeviceName {} } })"},
        {"getInternalSettingsResponse", [] { return H::getInternalSettingsResponse(false, false); },
         R"(settingsMessage { internalSettingsResponse { inSignalChainView {} showFavoriteBlockPresets {} } })"},
    });
}

// The value of the flag setting `name` inside a snapshot.
bool flagIn(const google::protobuf::Message& snapshot, const std::string& name)
{
    // The lookup uses the name as written in the schema, such as "retainGlobalEq", not the
    // lower-case form of the generated accessors. An unknown name gives a null pointer. Searching
    // by name lets one helper read any snapshot without a separate accessor call for every
    // setting.
    const auto* field = snapshot.GetDescriptor()->FindFieldByName(name);
    // Records a misspelt or renamed setting as a failure together with its name. EXPECT is used
    // because the ASSERT macros return without a value and so do not compile in a function that
    // returns bool.
    EXPECT_NE(field, nullptr) << name;
    // EXPECT does not leave the function, so the null pointer has to be caught here before it
    // reaches the reflection calls below.
    if (field == nullptr) {
        // The result no longer decides the outcome, since the test has already been marked as
        // failed by the check above.
        return false;
    }
    // For a setting that is not present, GetMessage returns the default instance of its type, so a
    // missing setting reads as false rather than failing. This helper therefore cannot tell
    // "absent" from "false"; the test of the snapshots at their defaults does that. The field must
    // be a single sub-message, because reflection treats a call for the wrong kind of field as a
    // fatal error.
    const auto& setting = snapshot.GetReflection()->GetMessage(snapshot, field);
    // Callers must name a setting whose sub-message has a bool field called "value". Every name
    // passed in this file meets that, as the schema table lists bool for each of them. A setting
    // such as looperPosition would not do, because its value is a uint32 and GetBool accepts bool
    // fields alone.
    return setting.GetReflection()->GetBool(setting, setting.GetDescriptor()->FindFieldByName("value"));
}

// Flags cannot be told apart by distinct values, so each snapshot flag is raised alone and must appear in
// its own setting only.
TEST(SettingsMessageFactoryTest, EachSnapshotFlagLandsInItsOwnSetting)
{
    // The names stand in the order of the flag parameters of getUserPreferencesResponse, not in
    // the field order of the message: displayBrightnessAuto is first here but is field 3. Position
    // i of this list and on[i] below must mean the same flag. A new flag needs its name here and
    // its argument in the call, at matching positions.
    const std::vector<std::string> userPreferenceFlags = {
        "displayBrightnessAuto",     "retainGlobalEq",          "showSavePrompt", "wrapAroundSignalChain",
        "swipeToLoadPresetHardware", "swipeToLoadPresetMobile", "seamlessDelay",  "closeTunerOnPresetLoad"};
    // Eight rounds with eight checks each, so every flag is seen once raised and seven times while
    // another one is raised.
    for (size_t raised = 0; raised < userPreferenceFlags.size(); ++raised) {
        // Adds the raised flag to every failure message of this round. The check in the inner loop
        // names the setting being read, so the two together show which argument went to which
        // setting.
        SCOPED_TRACE(userPreferenceFlags[raised]);
        // Created anew in each round, so the flag raised in the previous round is down again. The
        // vector takes its length from the name list, which keeps the two the same size.
        std::vector<bool> on(userPreferenceFlags.size(), false);
        // With raised equal to 2, for example, on[2] alone is true and the factory is asked for
        // showSavePrompt and nothing else.
        on[raised] = true;
        // The flags are split up by the other parameters: on[0] comes before the brightness and
        // looper position, on[1] to on[6] follow them, and on[7] comes after the tuner display.
        // The values that are not flags stay the same in all rounds, so any difference between two
        // rounds comes from the flags. The result is kept in a variable because the snapshot below
        // refers into it.
        const auto envelope =
            H::getUserPreferencesResponse(on[0], 0.5f, GS::LooperPosition::InstrumentPost, on[1], on[2],
                                          on[3], on[4], on[5], on[6], GS::TunerDisplay::StrobeRed, on[7]);
        // A reference into the envelope, valid as long as the envelope lives. If the factory had
        // filled another member of the group, this accessor would return an empty default
        // snapshot, and the check of the raised flag would fail.
        const auto& snapshot = envelope->settingsmessage().userpreferencesresponse();
        // Goes through all the settings rather than just the raised one, because a flag written to
        // two settings would otherwise pass.
        for (size_t i = 0; i < userPreferenceFlags.size(); ++i) {
            // The comparison covers both directions: true is expected where i equals raised, and
            // false elsewhere. If the factory swapped showSavePrompt and wrapAroundSignalChain,
            // round 2 would fail twice, once for each of the two names.
            EXPECT_EQ(flagIn(snapshot, userPreferenceFlags[i]), i == raised) << userPreferenceFlags[i];
        }
    }

    // The input and the internal snapshot have two flags each, so a row per flag is enough: raise
    // one and look at both. The USB, Wi-Fi and Bluetooth snapshots contain a single flag and have
    // nothing to be confused with, which is why they are not listed.
    const struct
    {
        // Schema name of the setting that must read true; it also labels the failures of the row.
        const char* raised;
        // Builds the envelope when called, so each row gets a fresh message inside the loop.
        zorv::test::Factory build;
        // Schema name of the remaining flag in the same snapshot, which must read false. It must
        // not come from another snapshot, since flagIn would not find it there and would report a
        // failure.
        const char* other;
    } pairs[] = {
        {"instrumentInputPadActive",
         [] {
             // The pad flag is the first parameter and the phantom power flag the last. Gains and
             // loop levels are the same as in the next row, so the two calls differ in the flags
             // alone.
             return H::getInputSettingsResponse(true, 1, GS::Loop3Level::Line, GS::Loop4Level::Line, 2,
                                                false);
         },
         "plus45PhantomPower"},
        {"plus45PhantomPower",
         [] {
             // The mirror image of the row above, with the first flag down and the last one up.
             // Both rows are needed, because a factory that set the pad flag to a constant true
             // would satisfy the first one.
             return H::getInputSettingsResponse(false, 1, GS::Loop3Level::Line, GS::Loop4Level::Line, 2,
                                                true);
         },
         "instrumentInputPadActive"},
        {"inSignalChainView", [] { return H::getInternalSettingsResponse(true, false); },
         "showFavoriteBlockPresets"},
        {"showFavoriteBlockPresets", [] { return H::getInternalSettingsResponse(false, true); },
         "inSignalChainView"},
    };
    // Runs the four rows through the same code, although they come from two different snapshot
    // types.
    for (const auto& pair : pairs) {
        // Names the row in each failure message; without it the two checks at the end would give
        // the same text for every row.
        SCOPED_TRACE(pair.raised);
        // Owns the message that the references in this round point into, so it has to stay in
        // scope until the last check.
        const auto envelope = pair.build();
        // Both snapshot types are members of this one group, which allows the rows to share the
        // code below.
        const auto& group = envelope->settingsmessage();
        // The two accessors return unrelated message types, so each side is cast to the common
        // base class to give the conditional expression a single type. Nothing is copied; the
        // result refers into the envelope. If neither snapshot had been filled, the second branch
        // would give an empty default message, and the check for the raised flag would fail.
        const google::protobuf::Message& snapshot =
            group.has_inputsettingsresponse()
                ? static_cast<const google::protobuf::Message&>(group.inputsettingsresponse())
                : static_cast<const google::protobuf::Message&>(group.internalsettingsresponse());
        // Fails when the argument is lost or goes to the wrong setting.
        EXPECT_TRUE(flagIn(snapshot, pair.raised));
        // Needed in addition to the check above: a factory that wrote one argument to both
        // settings would pass the first check and fail this one.
        EXPECT_FALSE(flagIn(snapshot, pair.other));
    }
}

// Debug text may end up in places where the pin does not belong, so the text must show which
// request it was without the pin. The test looks at the rendered text for both the digits and the
// field name, and then confirms that the message still holds the value to be sent.
TEST(SettingsMessageDebugStringTest, PairingPinNeverShown)
{
    // The pin has six different digits in a row, so finding them in the text by coincidence is
    // unlikely. The same digits are searched for as a string below and have to be changed together
    // with this value.
    const auto envelope = H::getBluetoothPairRequest(482913u);
    // The request is rendered twice, once as the whole envelope and once as the settings group
    // inside it, so hiding the pin must not depend on starting from the outermost message. The
    // casts are needed because a braced list in a range-based for loop must have one element type,
    // and the two pointers have different ones. The pointers do not own anything; the envelope
    // outlives the loop.
    for (const google::protobuf::Message* message :
         {static_cast<const google::protobuf::Message*>(envelope.get()),
          static_cast<const google::protobuf::Message*>(&envelope->settingsmessage())}) {
        // Takes the base class, so the same function has to find the pin field in messages of
        // different types.
        const std::string text = MessageHelper::getMessageDebugString(*message, 150);
        // Guards the two checks that follow: an empty text would contain no pin either and would
        // pass them without showing anything.
        EXPECT_NE(text.find("bluetoothPairRequest"), std::string::npos) << text;
        // Looks for the complete number in decimal, the form in which protobuf text prints a
        // uint32.
        EXPECT_EQ(text.find("482913"), std::string::npos) << text;
        // The field name must be gone too, so replacing just the number is not enough. The search
        // is case-sensitive and covers the whole text, including any other names that contain
        // these three letters in lower case. The leaf name "bluetoothPairRequest" does not contain
        // them, so this check does not conflict with the one that requires it.
        EXPECT_EQ(text.find("pin"), std::string::npos) << text;
    }
    // Read after both renderings, so it also shows that they did not clear the field. Without this
    // check, a factory that left the pin out altogether would pass the loop above.
    EXPECT_EQ(envelope->settingsmessage().bluetoothpairrequest().pin(), 482913u)
        << "the message itself keeps its pin";
}

// Transcribed from the protocol's tables, independently of the schema files.
TEST(SettingsMessageSchemaTest, GroupLeavesSettingsAndSnapshots)
{
    // Each row reads message, field, number and type, where a nested type is written with its
    // scope, as in "GlobalSettingsMessage.TapLed". The rows go from the members of the group to
    // the fields of single settings and then to the snapshots. The type matters as much as the
    // number: the gains are sint32, so -3 is sent as the single byte 05, while an int32 would take
    // ten bytes and be read differently. The same setting type serves as group member and as
    // snapshot field, under a different number in each.
    zorv::test::expectSchema({
        {"SettingsMessage", "currentFwRequest", 1, "CurrentFwRequest"},
        {"SettingsMessage", "currentFwResponse", 2, "CurrentFwResponse"},
        {"SettingsMessage", "retainGlobalEq", 3, "GlobalSettingsMessage.RetainGlobalEq"},
        {"SettingsMessage", "displayBrightnessLevel", 4, "GlobalSettingsMessage.DisplayBrightnessLevel"},
        {"SettingsMessage", "displayBrightnessAuto", 5, "GlobalSettingsMessage.DisplayBrightnessAuto"},
        {"SettingsMessage", "looperPosition", 6, "GlobalSettingsMessage.LooperPosition"},
        {"SettingsMessage", "showSavePrompt", 7, "GlobalSettingsMessage.ShowSavePrompt"},
        {"SettingsMessage", "presetFootswitchModeLayout", 8,
         "GlobalSettingsMessage.PresetFootswitchModeLayout"},
        {"SettingsMessage", "effectsFootswitchModeLayout", 9,
         "GlobalSettingsMessage.EffectsFootswitchModeLayout"},
        {"SettingsMessage", "footswitchLeds", 10, "GlobalSettingsMessage.FootswitchLeds"},
        {"SettingsMessage", "tapTempoMode", 11, "GlobalSettingsMessage.TapTempoMode"},
        {"SettingsMessage", "tapTempoBpm", 12, "GlobalSettingsMessage.TapTempoBpm"},
        {"SettingsMessage", "tapLed", 13, "GlobalSettingsMessage.TapLed"},
        {"SettingsMessage", "instrumentInputPadActive", 14, "GlobalSettingsMessage.InstrumentInputPadActive"},
        {"SettingsMessage", "micInputGain", 15, "GlobalSettingsMessage.MicInputGain"},
        {"SettingsMessage", "lineInputGain", 16, "GlobalSettingsMessage.LineInputGain"},
        {"SettingsMessage", "plus45PhantomPower", 17, "GlobalSettingsMessage.Plus45PhantomPower"},
        {"SettingsMessage", "loop3Level", 18, "GlobalSettingsMessage.Loop3Level"},
        {"SettingsMessage", "loop4Level", 19, "GlobalSettingsMessage.Loop4Level"},
        {"SettingsMessage", "outputs1Level", 20, "GlobalSettingsMessage.Outputs1Level"},
        {"SettingsMessage", "outputs1", 21, "GlobalSettingsMessage.Outputs1"},
        {"SettingsMessage", "outputs2Level", 22, "GlobalSettingsMessage.Outputs2Level"},
        {"SettingsMessage", "outputs2", 23, "GlobalSettingsMessage.Outputs2"},
        {"SettingsMessage", "expressionGlobalVolume", 24, "GlobalSettingsMessage.ExpressionGlobalVolume"},
        {"SettingsMessage", "expression1Polarity", 25, "GlobalSettingsMessage.Expression1Polarity"},
        {"SettingsMessage", "expression2Polarity", 26, "GlobalSettingsMessage.Expression2Polarity"},
        {"SettingsMessage", "expressionToeSwitch", 27, "GlobalSettingsMessage.ExpressionToeSwitch"},
        {"SettingsMessage", "ampControl1Polarity", 28, "GlobalSettingsMessage.AmpControl1Polarity"},
        {"SettingsMessage", "ampControl2Polarity", 29, "GlobalSettingsMessage.AmpControl2Polarity"},
        {"SettingsMessage", "reampModeActive", 30, "GlobalSettingsMessage.ReampModeActive"},
        {"SettingsMessage", "sampleRate", 31, "GlobalSettingsMessage.SampleRate"},
        {"SettingsMessage", "midiOutThruMerge", 32, "GlobalSettingsMessage.MidiOutThruMerge"},
        {"SettingsMessage", "midiReceiveChannel", 33, "GlobalSettingsMessage.MidiReceiveChannel"},
        {"SettingsMessage", "midiSendClock", 34, "GlobalSettingsMessage.MidiSendClock"},
        {"SettingsMessage", "midiReceiveClock", 35, "GlobalSettingsMessage.MidiReceiveClock"},
        {"SettingsMessage", "midiSendPresetControlChange", 36,
         "GlobalSettingsMessage.MidiSendPresetControlChange"},
        {"SettingsMessage", "midiReceivePresetChange", 37, "GlobalSettingsMessage.MidiReceivePresetChange"},
        {"SettingsMessage", "midiReceiveControlChange", 38, "GlobalSettingsMessage.MidiReceiveControlChange"},
        {"SettingsMessage", "midiMapping", 39, "GlobalSettingsMessage.MidiMapping"},
        {"SettingsMessage", "wifiEnabled", 40, "GlobalSettingsMessage.WifiEnabled"},
        {"SettingsMessage", "bluetoothEnabled", 41, "GlobalSettingsMessage.BluetoothEnabled"},
        {"SettingsMessage", "bluetoothDeviceName", 42, "GlobalSettingsMessage.BluetoothDeviceName"},
        {"SettingsMessage", "bluetoothUnpairAllRequest", 43, "BluetoothUnpairAllRequest"},
        {"SettingsMessage", "bluetoothUnpairAllResponse", 44, "BluetoothUnpairAllResponse"},
        {"SettingsMessage", "userPreferencesRequest", 45, "EmptyRequestMessage"},
        {"SettingsMessage", "userPreferencesResponse", 46, "GlobalSettingsMessage.UserPreferences"},
        {"SettingsMessage", "footswitchSettingsRequest", 47, "EmptyRequestMessage"},
        {"SettingsMessage", "footswitchSettingsResponse", 48, "GlobalSettingsMessage.FootswitchSettings"},
        {"SettingsMessage", "inputSettingsRequest", 49, "EmptyRequestMessage"},
        {"SettingsMessage", "inputSettingsResponse", 50, "GlobalSettingsMessage.InputSettings"},
        {"SettingsMessage", "outputSettingsRequest", 51, "EmptyRequestMessage"},
        {"SettingsMessage", "outputSettingsResponse", 52, "GlobalSettingsMessage.OutputSettings"},
        {"SettingsMessage", "expressionControlSettingsRequest", 53, "EmptyRequestMessage"},
        {"SettingsMessage", "expressionControlSettingsResponse", 54,
         "GlobalSettingsMessage.ExpressionControlSettings"},
        {"SettingsMessage", "usbSettingsRequest", 55, "EmptyRequestMessage"},
        {"SettingsMessage", "usbSettingsResponse", 56, "GlobalSettingsMessage.UsbSettings"},
        {"SettingsMessage", "midiSettingsRequest", 57, "EmptyRequestMessage"},
        {"SettingsMessage", "midiSettingsResponse", 58, "GlobalSettingsMessage.MidiSettings"},
        {"SettingsMessage", "wifiSettingsRequest", 59, "EmptyRequestMessage"},
        {"SettingsMessage", "wifiSettingsResponse", 60, "GlobalSettingsMessage.WifiSettings"},
        {"SettingsMessage", "bluetoothSettingsRequest", 61, "EmptyRequestMessage"},
        {"SettingsMessage", "bluetoothSettingsResponse", 62, "GlobalSettingsMessage.BluetoothSettings"},
        {"SettingsMessage", "settingsError", 63, "SettingsErrorMessage"},
        {"SettingsMessage", "factoryResetRequest", 64, "FactoryResetRequest"},
        {"SettingsMessage", "factoryResetResponse", 65, "FactoryResetResponse"},
        {"SettingsMessage", "currentBPMRequest", 66, "CurrentBPMRequest"},
        {"SettingsMessage", "currentBPMResponse", 67, "CurrentBPMResponse"},
        {"SettingsMessage", "bluetoothPairRequest", 68, "BluetoothPairRequest"},
        {"SettingsMessage", "bluetoothPinConfirmation", 69, "BluetoothPinConfirmation"},
        {"SettingsMessage", "lightSensorUpdate", 70, "LightSensorUpdate"},
        {"SettingsMessage", "inSignalChainView", 71, "GlobalSettingsMessage.InSignalChainView"},
        {"SettingsMessage", "internalSettingsRequest", 72, "EmptyRequestMessage"},
        {"SettingsMessage", "internalSettingsResponse", 73, "GlobalSettingsMessage.InternalSettings"},
        {"SettingsMessage", "defaultFootswitchColorActive", 74,
         "GlobalSettingsMessage.DefaultFootswitchColorActive"},
        {"SettingsMessage", "defaultFootswitchColorInactive", 75,
         "GlobalSettingsMessage.DefaultFootswitchColorInactive"},
        {"SettingsMessage", "isSdCardMountedRequest", 76, "EmptyRequestMessage"},
        {"SettingsMessage", "isSdCardMountedResponse", 77, "IsSdCardMounted"},
        {"SettingsMessage", "modeLayoutChanged", 78, "ModeLayoutChanged"},
        {"SettingsMessage", "songsFootswitchModeLayoutAuto", 79,
         "GlobalSettingsMessage.SongsFootswitchModeLayoutAuto"},
        {"SettingsMessage", "defaultPresetFootswitchColor", 80,
         "GlobalSettingsMessage.DefaultPresetFootswitchColor"},
        {"SettingsMessage", "songsLabelDisplay", 81, "GlobalSettingsMessage.SongsLabelDisplay"},
        {"SettingsMessage", "wrapAroundSignalChain", 82, "GlobalSettingsMessage.WrapAroundSignalChain"},
        {"SettingsMessage", "sceneChangeBehavior", 83, "GlobalSettingsMessage.SceneChangeBehavior"},
        {"SettingsMessage", "setMidiChannelName", 84, "GlobalSettingsMessage.SetMidiChannelName"},
        {"SettingsMessage", "swipeToLoadPresetHardware", 85,
         "GlobalSettingsMessage.SwipeToLoadPresetHardware"},
        {"SettingsMessage", "swipeToLoadPresetMobile", 86, "GlobalSettingsMessage.SwipeToLoadPresetMobile"},
        {"SettingsMessage", "seamlessDelay", 87, "GlobalSettingsMessage.SeamlessDelay"},
        {"SettingsMessage", "requestProductId", 88, "GlobalSettingsMessage.RequestProductId"},
        {"SettingsMessage", "productIdResponse", 89, "GlobalSettingsMessage.ProductIdResponse"},
        {"SettingsMessage", "defaultPresetFootswitchColorInactive", 90,
         "GlobalSettingsMessage.DefaultPresetFootswitchColorInactive"},
        {"SettingsMessage", "setTunerDisplay", 91, "GlobalSettingsMessage.SetTunerDisplay"},
        {"SettingsMessage", "closeTunerOnPresetLoad", 92, "GlobalSettingsMessage.CloseTunerOnPresetLoad"},
        {"SettingsMessage", "showFavoriteBlockPresets", 93, "GlobalSettingsMessage.ShowFavoriteBlockPresets"},

        {"EmptyRequestMessage", "dummy", 1, "bool"},
        {"CurrentFwRequest", "dummy", 1, "bool"},
        {"CurrentFwResponse", "data", 1, "string"},
        {"BluetoothUnpairAllRequest", "dummy", 1, "bool"},
        {"BluetoothUnpairAllResponse", "isRequested", 1, "bool"},
        {"SettingsErrorMessage", "error", 1, "uint32"},
        {"FactoryResetRequest", "dummy", 1, "bool"},
        {"FactoryResetResponse", "isRequested", 1, "bool"},
        {"CurrentBPMRequest", "dummy", 1, "bool"},
        {"CurrentBPMResponse", "bpm", 1, "float"},
        {"BluetoothPairRequest", "pin", 1, "uint32"},
        {"BluetoothPinConfirmation", "confirmation", 1, "bool"},
        {"LightSensorUpdate", "lightSensorValue", 1, "float"},
        {"IsSdCardMounted", "isMounted", 1, "bool"},
        {"ModeLayoutChanged", "modeLayoutEnum", 1, "uint32"},

        {"GlobalSettingsMessage.RetainGlobalEq", "value", 1, "bool"},
        {"GlobalSettingsMessage.DisplayBrightnessLevel", "value", 1, "float"},
        {"GlobalSettingsMessage.DisplayBrightnessAuto", "value", 1, "bool"},
        {"GlobalSettingsMessage.LooperPosition", "value", 1, "uint32"},
        {"GlobalSettingsMessage.ShowSavePrompt", "value", 1, "bool"},
        {"GlobalSettingsMessage.PresetFootswitchModeLayout", "value", 1, "uint32"},
        {"GlobalSettingsMessage.EffectsFootswitchModeLayout", "value", 1, "uint32"},
        {"GlobalSettingsMessage.FootswitchLeds", "value", 1, "uint32"},
        {"GlobalSettingsMessage.TapTempoMode", "value", 1, "uint32"},
        {"GlobalSettingsMessage.TapTempoBpm", "value", 1, "float"},
        {"GlobalSettingsMessage.TapTempoBpm", "originatorId", 2, "uint32"},
        {"GlobalSettingsMessage.TapLed", "value", 1, "uint32"},
        {"GlobalSettingsMessage.InstrumentInputPadActive", "value", 1, "bool"},
        {"GlobalSettingsMessage.MicInputGain", "value", 1, "sint32"},
        {"GlobalSettingsMessage.MicInputGain", "originatorId", 2, "uint32"},
        {"GlobalSettingsMessage.LineInputGain", "value", 1, "sint32"},
        {"GlobalSettingsMessage.LineInputGain", "originatorId", 2, "uint32"},
        {"GlobalSettingsMessage.Plus45PhantomPower", "value", 1, "bool"},
        {"GlobalSettingsMessage.Loop3Level", "value", 1, "uint32"},
        {"GlobalSettingsMessage.Loop4Level", "value", 1, "uint32"},
        {"GlobalSettingsMessage.Outputs1Level", "value", 1, "uint32"},
        {"GlobalSettingsMessage.Outputs1", "value", 1, "uint32"},
        {"GlobalSettingsMessage.Outputs2Level", "value", 1, "uint32"},
        {"GlobalSettingsMessage.Outputs2", "value", 1, "uint32"},
        {"GlobalSettingsMessage.ExpressionGlobalVolume", "value", 1, "uint32"},
        {"GlobalSettingsMessage.Expression1Polarity", "value", 1, "uint32"},
        {"GlobalSettingsMessage.Expression2Polarity", "value", 1, "uint32"},
        {"GlobalSettingsMessage.ExpressionToeSwitch", "value", 1, "uint32"},
        {"GlobalSettingsMessage.AmpControl1Polarity", "value", 1, "uint32"},
        {"GlobalSettingsMessage.AmpControl2Polarity", "value", 1, "uint32"},
        {"GlobalSettingsMessage.ReampModeActive", "value", 1, "bool"},
        {"GlobalSettingsMessage.SampleRate", "value", 1, "uint32"},
        {"GlobalSettingsMessage.MidiOutThruMerge", "value", 1, "uint32"},
        {"GlobalSettingsMessage.MidiReceiveChannel", "value", 1, "uint32"},
        {"GlobalSettingsMessage.MidiSendClock", "value", 1, "uint32"},
        {"GlobalSettingsMessage.MidiReceiveClock", "value", 1, "uint32"},
        {"GlobalSettingsMessage.MidiSendPresetControlChange", "value", 1, "uint32"},
        {"GlobalSettingsMessage.MidiReceivePresetChange", "value", 1, "uint32"},
        {"GlobalSettingsMessage.MidiReceiveControlChange", "value", 1, "uint32"},
        {"GlobalSettingsMessage.MidiMapping", "value", 1, "uint32"},
        {"GlobalSettingsMessage.WifiEnabled", "value", 1, "bool"},
        {"GlobalSettingsMessage.BluetoothEnabled", "value", 1, "bool"},
        {"GlobalSettingsMessage.BluetoothDeviceName", "value", 1, "string"},
        {"GlobalSettingsMessage.InSignalChainView", "value", 1, "bool"},
        {"GlobalSettingsMessage.DefaultFootswitchColorActive", "value", 1, "uint32"},
        {"GlobalSettingsMessage.DefaultFootswitchColorInactive", "value", 1, "uint32"},
        {"GlobalSettingsMessage.SongsFootswitchModeLayoutAuto", "value", 1, "uint32"},
        {"GlobalSettingsMessage.DefaultPresetFootswitchColor", "value", 1, "uint32"},
        {"GlobalSettingsMessage.SongsLabelDisplay", "value", 1, "uint32"},
        {"GlobalSettingsMessage.WrapAroundSignalChain", "value", 1, "bool"},
        {"GlobalSettingsMessage.SceneChangeBehavior", "value", 1, "uint32"},
        {"GlobalSettingsMessage.SetMidiChannelName", "index", 1, "uint32"},
        {"GlobalSettingsMessage.SetMidiChannelName", "channelName", 2, "string"},
        {"GlobalSettingsMessage.SwipeToLoadPresetHardware", "value", 1, "bool"},
        {"GlobalSettingsMessage.SwipeToLoadPresetMobile", "value", 1, "bool"},
        {"GlobalSettingsMessage.SeamlessDelay", "value", 1, "bool"},
        {"GlobalSettingsMessage.RequestProductId", "dummy", 1, "bool"},
        {"GlobalSettingsMessage.ProductIdResponse", "productId", 1, "uint32"},
        {"GlobalSettingsMessage.DefaultPresetFootswitchColorInactive", "value", 1, "uint32"},
        {"GlobalSettingsMessage.SetTunerDisplay", "value", 1, "uint32"},
        {"GlobalSettingsMessage.CloseTunerOnPresetLoad", "value", 1, "bool"},
        {"GlobalSettingsMessage.ShowFavoriteBlockPresets", "value", 1, "bool"},
        {"GlobalSettingsMessage.MidiChannelNames", "value", 1, "repeated string"},

        {"GlobalSettingsMessage.UserPreferences", "retainGlobalEq", 1,
         "GlobalSettingsMessage.RetainGlobalEq"},
        {"GlobalSettingsMessage.UserPreferences", "displayBrightnessLevel", 2,
         "GlobalSettingsMessage.DisplayBrightnessLevel"},
        {"GlobalSettingsMessage.UserPreferences", "displayBrightnessAuto", 3,
         "GlobalSettingsMessage.DisplayBrightnessAuto"},
        {"GlobalSettingsMessage.UserPreferences", "looperPosition", 4,
         "GlobalSettingsMessage.LooperPosition"},
        {"GlobalSettingsMessage.UserPreferences", "showSavePrompt", 5,
         "GlobalSettingsMessage.ShowSavePrompt"},
        {"GlobalSettingsMessage.UserPreferences", "wrapAroundSignalChain", 6,
         "GlobalSettingsMessage.WrapAroundSignalChain"},
        {"GlobalSettingsMessage.UserPreferences", "swipeToLoadPresetHardware", 7,
         "GlobalSettingsMessage.SwipeToLoadPresetHardware"},
        {"GlobalSettingsMessage.UserPreferences", "swipeToLoadPresetMobile", 8,
         "GlobalSettingsMessage.SwipeToLoadPresetMobile"},
        {"GlobalSettingsMessage.UserPreferences", "seamlessDelay", 9, "GlobalSettingsMessage.SeamlessDelay"},
        {"GlobalSettingsMessage.UserPreferences", "setTunerDisplay", 10,
         "GlobalSettingsMessage.SetTunerDisplay"},
        {"GlobalSettingsMessage.UserPreferences", "closeTunerOnPresetLoad", 11,
         "GlobalSettingsMessage.CloseTunerOnPresetLoad"},

        {"GlobalSettingsMessage.FootswitchSettings", "presetFootswitchModeLayout", 1,
         "GlobalSettingsMessage.PresetFootswitchModeLayout"},
        {"GlobalSettingsMessage.FootswitchSettings", "effectsFootswitchModeLayout", 2,
         "GlobalSettingsMessage.EffectsFootswitchModeLayout"},
        {"GlobalSettingsMessage.FootswitchSettings", "footswitchLeds", 3,
         "GlobalSettingsMessage.FootswitchLeds"},
        {"GlobalSettingsMessage.FootswitchSettings", "tapTempoMode", 4, "GlobalSettingsMessage.TapTempoMode"},
        {"GlobalSettingsMessage.FootswitchSettings", "tapTempoBpm", 5, "GlobalSettingsMessage.TapTempoBpm"},
        {"GlobalSettingsMessage.FootswitchSettings", "tapLed", 6, "GlobalSettingsMessage.TapLed"},
        {"GlobalSettingsMessage.FootswitchSettings", "defaultFootswitchColorActive", 7,
         "GlobalSettingsMessage.DefaultFootswitchColorActive"},
        {"GlobalSettingsMessage.FootswitchSettings", "defaultFootswitchColorInactive", 8,
         "GlobalSettingsMessage.DefaultFootswitchColorInactive"},
        {"GlobalSettingsMessage.FootswitchSettings", "songsFootswitchModeLayoutAuto", 9,
         "GlobalSettingsMessage.SongsFootswitchModeLayoutAuto"},
        {"GlobalSettingsMessage.FootswitchSettings", "defaultPresetFootswitchColor", 10,
         "GlobalSettingsMessage.DefaultPresetFootswitchColor"},
        {"GlobalSettingsMessage.FootswitchSettings", "songsLabelDisplay", 11,
         "GlobalSettingsMessage.SongsLabelDisplay"},
        {"GlobalSettingsMessage.FootswitchSettings", "sceneChangeBehavior", 12,
         "GlobalSettingsMessage.SceneChangeBehavior"},
        {"GlobalSettingsMessage.FootswitchSettings", "defaultPresetFootswitchColorInactive", 13,
         "GlobalSettingsMessage.DefaultPresetFootswitchColorInactive"},

        {"GlobalSettingsMessage.InputSettings", "instrumentInputPadActive", 1,
         "GlobalSettingsMessage.InstrumentInputPadActive"},
        {"GlobalSettingsMessage.InputSettings", "micInputGain", 2, "GlobalSettingsMessage.MicInputGain"},
        {"GlobalSettingsMessage.InputSettings", "lineInputGain", 3, "GlobalSettingsMessage.LineInputGain"},
        {"GlobalSettingsMessage.InputSettings", "plus45PhantomPower", 4,
         "GlobalSettingsMessage.Plus45PhantomPower"},
        {"GlobalSettingsMessage.InputSettings", "loop3Level", 5, "GlobalSettingsMessage.Loop3Level"},
        {"GlobalSettingsMessage.InputSettings", "loop4Level", 6, "GlobalSettingsMessage.Loop4Level"},

        {"GlobalSettingsMessage.OutputSettings", "outputs1Level", 1, "GlobalSettingsMessage.Outputs1Level"},
        {"GlobalSettingsMessage.OutputSettings", "outputs1", 2, "GlobalSettingsMessage.Outputs1"},
        {"GlobalSettingsMessage.OutputSettings", "outputs2Level", 3, "GlobalSettingsMessage.Outputs2Level"},
        {"GlobalSettingsMessage.OutputSettings", "outputs2", 4, "GlobalSettingsMessage.Outputs2"},

        {"GlobalSettingsMessage.ExpressionControlSettings", "expressionGlobalVolume", 1,
         "GlobalSettingsMessage.ExpressionGlobalVolume"},
        {"GlobalSettingsMessage.ExpressionControlSettings", "expression1Polarity", 2,
         "GlobalSettingsMessage.Expression1Polarity"},
        {"GlobalSettingsMessage.ExpressionControlSettings", "expression2Polarity", 3,
         "GlobalSettingsMessage.Expression2Polarity"},
        {"GlobalSettingsMessage.ExpressionControlSettings", "expressionToeSwitch", 4,
         "GlobalSettingsMessage.ExpressionToeSwitch"},
        {"GlobalSettingsMessage.ExpressionControlSettings", "ampControl1Polarity", 5,
         "GlobalSettingsMessage.AmpControl1Polarity"},
        {"GlobalSettingsMessage.ExpressionControlSettings", "ampControl2Polarity", 6,
         "GlobalSettingsMessage.AmpControl2Polarity"},

        {"GlobalSettingsMessage.UsbSettings", "reampModeActive", 1, "GlobalSettingsMessage.ReampModeActive"},
        {"GlobalSettingsMessage.UsbSettings", "sampleRate", 2, "GlobalSettingsMessage.SampleRate"},

        {"GlobalSettingsMessage.MidiSettings", "midiOutThruMerge", 1,
         "GlobalSettingsMessage.MidiOutThruMerge"},
        {"GlobalSettingsMessage.MidiSettings", "midiReceiveChannel", 2,
         "GlobalSettingsMessage.MidiReceiveChannel"},
        {"GlobalSettingsMessage.MidiSettings", "midiSendClock", 3, "GlobalSettingsMessage.MidiSendClock"},
        {"GlobalSettingsMessage.MidiSettings", "midiReceiveClock", 4,
         "GlobalSettingsMessage.MidiReceiveClock"},
        {"GlobalSettingsMessage.MidiSettings", "midiSendPresetControlChange", 5,
         "GlobalSettingsMessage.MidiSendPresetControlChange"},
        {"GlobalSettingsMessage.MidiSettings", "midiReceivePresetChange", 6,
         "GlobalSettingsMessage.MidiReceivePresetChange"},
        {"GlobalSettingsMessage.MidiSettings", "midiReceiveControlChange", 7,
         "GlobalSettingsMessage.MidiReceiveControlChange"},
        {"GlobalSettingsMessage.MidiSettings", "midiMapping", 8, "GlobalSettingsMessage.MidiMapping"},
        {"GlobalSettingsMessage.MidiSettings", "midiChannelNames", 9,
         "GlobalSettingsMessage.MidiChannelNames"},
        {"GlobalSettingsMessage.MidiSettings", "setMidiChannelName", 10,
         "GlobalSettingsMessage.SetMidiChannelName"},

        {"GlobalSettingsMessage.WifiSettings", "wifiEnabled", 1, "GlobalSettingsMessage.WifiEnabled"},

        {"GlobalSettingsMessage.BluetoothSettings", "bluetoothEnabled", 1,
         "GlobalSettingsMessage.BluetoothEnabled"},
        {"GlobalSettingsMessage.BluetoothSettings", "bluetoothDeviceName", 2,
         "GlobalSettingsMessage.BluetoothDeviceName"},

        {"GlobalSettingsMessage.InternalSettings", "inSignalChainView", 1,
         "GlobalSettingsMessage.InSignalChainView"},
        {"GlobalSettingsMessage.InternalSettings", "showFavoriteBlockPresets", 2,
         "GlobalSettingsMessage.ShowFavoriteBlockPresets"},
    });

    // The scope message holds nothing of its own; the group has exactly its 93 members.
    const auto* pool = google::protobuf::DescriptorPool::generated_pool();
    // The generated pool contains the schema compiled into the program, so this looks at what the
    // factories really use. The lookup takes the full name, and the plain name suffices because
    // the message is declared without a package.
    const auto* scope = pool->FindMessageTypeByName("GlobalSettingsMessage");
    // ASSERT ends the test here, since the next line would otherwise follow a null pointer.
    ASSERT_NE(scope, nullptr);
    // Counts the direct fields; the message types nested inside, such as
    // GlobalSettingsMessage.RetainGlobalEq, do not add to it. The number is therefore 0 although
    // the table above names many types in this scope.
    EXPECT_EQ(scope->field_count(), 0);
    // The remaining checks look at the structure of the group as a whole, which a row about a
    // single field cannot express.
    const auto* group = pool->FindMessageTypeByName("SettingsMessage");
    // As above, a missing message has to end the test before the pointer is used.
    ASSERT_NE(group, nullptr);
    // This is an ASSERT because the lines below access the oneof at index 0, which must exist. A
    // second oneof would fail as well, and so would a proto3 field marked optional, because
    // protobuf represents it as a oneof of its own and includes it in this count.
    ASSERT_EQ(group->oneof_decl_count(), 1);
    // The name of the oneof is not sent on the wire, but the generated code derives identifiers
    // from it, so renaming it breaks code that asks which member is set.
    EXPECT_EQ(group->oneof_decl(0)->name(), "type");
    // Counts the fields inside the oneof, not those of the message. A member moved out of the
    // oneof would keep its name, number and type and still satisfy its row, but the count would
    // drop to 92 and the member could be set next to another one. Adding a member means raising
    // this number and adding its rows to the table, along with a case in kSettingsFactories for
    // its factory.
    EXPECT_EQ(group->oneof_decl(0)->field_count(), 93);
}

} // namespace
