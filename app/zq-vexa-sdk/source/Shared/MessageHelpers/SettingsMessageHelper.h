#pragma once

#include "QuarneMessageZQV.pb.h"
#include "Shared/GlobalSettings.h"
#include "Shared/SettingsError.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace zorv {

// Factories of the settings group, in the order of the group's members. Values are written unchanged: an
// enumeration as its number, with no range check, clamp or scaling (limits belong to the callers). The
// device-to-editor messages and the snapshots are built here too, for tests and simulation.
class SettingsMessageHelper
{
public:
    SettingsMessageHelper() = delete;

    static std::unique_ptr<QuarneMessageZQV> getCurrentFwRequest();
    static std::unique_ptr<QuarneMessageZQV> getCurrentFwResponse(const std::string& version);
    static std::unique_ptr<QuarneMessageZQV> getRetainGlobalEq(bool retainGlobalEq);
    static std::unique_ptr<QuarneMessageZQV> getDisplayBrightnessLevel(float level);
    static std::unique_ptr<QuarneMessageZQV> getDisplayBrightnessAuto(bool displayBrightnessAuto);
    static std::unique_ptr<QuarneMessageZQV> getLooperPosition(GlobalSettings::LooperPosition looperPosition);
    static std::unique_ptr<QuarneMessageZQV> getShowSavePrompt(bool showSavePrompt);
    static std::unique_ptr<QuarneMessageZQV>
    getPresetFootswitchModeLayout(GlobalSettings::PresetFootswitchModeLayout presetFootswitchModeLayout);
    static std::unique_ptr<QuarneMessageZQV>
    getEffectsFootswitchModeLayout(GlobalSettings::EffectsFootswitchModeLayout effectsFootswitchModeLayout);
    static std::unique_ptr<QuarneMessageZQV> getFootswitchLeds(GlobalSettings::FootswitchLeds footswitchLeds);
    static std::unique_ptr<QuarneMessageZQV> getTapTempoMode(GlobalSettings::TapTempoMode tapTempoMode);
    static std::unique_ptr<QuarneMessageZQV> getTapTempoBpm(float bpm, int originatorId);
    static std::unique_ptr<QuarneMessageZQV> getTapLed(GlobalSettings::TapLed tapLed);
    static std::unique_ptr<QuarneMessageZQV> getInstrumentInputPadActive(bool instrumentInputPadActive);
    static std::unique_ptr<QuarneMessageZQV> getMicInputGain(int gain, int originatorId);
    static std::unique_ptr<QuarneMessageZQV> getLineInputGain(int gain, int originatorId);
    static std::unique_ptr<QuarneMessageZQV> getPlus45PhantomPower(bool plus45PhantomPower);
    static std::unique_ptr<QuarneMessageZQV> getLoop3Level(GlobalSettings::Loop3Level loop3Level);
    static std::unique_ptr<QuarneMessageZQV> getLoop4Level(GlobalSettings::Loop4Level loop4Level);
    static std::unique_ptr<QuarneMessageZQV> getOutputs1Level(GlobalSettings::Outputs1Level outputs1Level);
    static std::unique_ptr<QuarneMessageZQV> getOutputs1(GlobalSettings::Outputs1 outputs1);
    static std::unique_ptr<QuarneMessageZQV> getOutputs2Level(GlobalSettings::Outputs2Level outputs2Level);
    static std::unique_ptr<QuarneMessageZQV> getOutputs2(GlobalSettings::Outputs2 outputs2);
    static std::unique_ptr<QuarneMessageZQV>
    getExpressionGlobalVolume(GlobalSettings::ExpressionGlobalVolume expressionGlobalVolume);
    static std::unique_ptr<QuarneMessageZQV>
    getExpression1Polarity(GlobalSettings::Expression1Polarity expression1Polarity);
    static std::unique_ptr<QuarneMessageZQV>
    getExpression2Polarity(GlobalSettings::Expression2Polarity expression2Polarity);
    static std::unique_ptr<QuarneMessageZQV>
    getExpressionToeSwitch(GlobalSettings::ExpressionToeSwitch expressionToeSwitch);
    static std::unique_ptr<QuarneMessageZQV>
    getAmpControl1Polarity(GlobalSettings::AmpControl1Polarity ampControl1Polarity);
    static std::unique_ptr<QuarneMessageZQV>
    getAmpControl2Polarity(GlobalSettings::AmpControl2Polarity ampControl2Polarity);
    static std::unique_ptr<QuarneMessageZQV> getReampModeActive(bool reampModeActive);
    static std::unique_ptr<QuarneMessageZQV> getSampleRate(GlobalSettings::SampleRate sampleRate);
    static std::unique_ptr<QuarneMessageZQV>
    getMidiOutThruMerge(GlobalSettings::MidiOutThruMerge midiOutThruMerge);
    static std::unique_ptr<QuarneMessageZQV>
    getMidiReceiveChannel(GlobalSettings::MidiReceiveChannel midiReceiveChannel);
    static std::unique_ptr<QuarneMessageZQV> getMidiSendClock(GlobalSettings::MidiOptions midiSendClock);
    static std::unique_ptr<QuarneMessageZQV>
    getMidiReceiveClock(GlobalSettings::MidiReceiveClock midiReceiveClock);
    static std::unique_ptr<QuarneMessageZQV>
    getMidiSendPresetControlChange(GlobalSettings::MidiOptions midiSendPresetControlChange);
    static std::unique_ptr<QuarneMessageZQV>
    getMidiReceivePresetChange(GlobalSettings::MidiOptions midiReceivePresetChange);
    static std::unique_ptr<QuarneMessageZQV>
    getMidiReceiveControlChange(GlobalSettings::MidiOptions midiReceiveControlChange);
    static std::unique_ptr<QuarneMessageZQV> getMidiMapping(GlobalSettings::MidiMapping midiMapping);
    static std::unique_ptr<QuarneMessageZQV> getWifiEnabled(bool wifiEnabled);
    static std::unique_ptr<QuarneMessageZQV> getBluetoothEnabled(bool bluetoothEnabled);
    static std::unique_ptr<QuarneMessageZQV> getBluetoothDeviceName(std::string deviceName);
    static std::unique_ptr<QuarneMessageZQV> getBluetoothUnpairAllRequest();
    static std::unique_ptr<QuarneMessageZQV> getBluetoothUnpairAllResponse(bool isRequested);
    static std::unique_ptr<QuarneMessageZQV> getUserPreferencesRequest();
    static std::unique_ptr<QuarneMessageZQV> getFootswitchSettingsRequest();
    static std::unique_ptr<QuarneMessageZQV> getInputSettingsRequest();
    static std::unique_ptr<QuarneMessageZQV> getOutputSettingsRequest();
    static std::unique_ptr<QuarneMessageZQV> getExpressionControlSettingsRequest();
    static std::unique_ptr<QuarneMessageZQV> getUsbSettingsRequest();
    static std::unique_ptr<QuarneMessageZQV> getMidiSettingsRequest();
    static std::unique_ptr<QuarneMessageZQV> getWifiSettingsRequest();
    static std::unique_ptr<QuarneMessageZQV> getBluetoothSettingsRequest();
    static std::unique_ptr<QuarneMessageZQV> getSettingsErrorMessage(const SettingsError& error);
    static std::unique_ptr<QuarneMessageZQV> getFactoryResetRequest();
    static std::unique_ptr<QuarneMessageZQV> getFactoryResetRequestResponse(bool isRequested);
    static std::unique_ptr<QuarneMessageZQV> getCurrentBPMRequest();
    static std::unique_ptr<QuarneMessageZQV> getCurrentBPMResponse(float bpm);
    static std::unique_ptr<QuarneMessageZQV> getBluetoothPairRequest(uint32_t pin);
    static std::unique_ptr<QuarneMessageZQV> getBluetoothPinConfirmation(bool confirmation);
    static std::unique_ptr<QuarneMessageZQV> getLightSensorUpdate(float lightSensorValue);
    static std::unique_ptr<QuarneMessageZQV> getInSignalChainView(bool inSignalChainView);
    static std::unique_ptr<QuarneMessageZQV> getInternalSettingsRequest();
    static std::unique_ptr<QuarneMessageZQV> getDefaultFootswitchColorActive(
        GlobalSettings::DefaultFootswitchColorActive defaultFootswitchColorActive);
    static std::unique_ptr<QuarneMessageZQV> getDefaultFootswitchColorInactive(
        GlobalSettings::DefaultFootswitchColorActive defaultFootswitchColorInactive);
    static std::unique_ptr<QuarneMessageZQV> getIsSdCardMountedRequest();
    static std::unique_ptr<QuarneMessageZQV> getIsSdCardMountedResponse(bool isMounted);
    static std::unique_ptr<QuarneMessageZQV> getModeLayoutChanged(GlobalSettings::ModeLayout modeLayout);
    static std::unique_ptr<QuarneMessageZQV> getSongsFootswitchModeLayoutAuto(
        GlobalSettings::SongsFootswitchModeLayoutAuto songsFootswitchModeLayoutAuto);
    static std::unique_ptr<QuarneMessageZQV> getDefaultPresetFootswitchColor(
        GlobalSettings::DefaultFootswitchColorActive defaultPresetFootswitchColor);
    static std::unique_ptr<QuarneMessageZQV>
    getSongsLabelDisplay(GlobalSettings::SongsLabelDisplay songsLabelDisplay);
    static std::unique_ptr<QuarneMessageZQV> getWrapAroundSignalChain(bool wrapAroundSignalChain);
    static std::unique_ptr<QuarneMessageZQV>
    getSceneChangeBehavior(GlobalSettings::SceneChangeBehavior sceneChangeBehavior);
    static std::unique_ptr<QuarneMessageZQV> getSetMidiChannelName(GlobalSettings::MidiReceiveChannel index,
                                                                   const std::string& channelName);
    static std::unique_ptr<QuarneMessageZQV> getSwipeToLoadPresetHardware(bool swipeToLoadPresetHardware);
    static std::unique_ptr<QuarneMessageZQV> getSwipeToLoadPresetMobile(bool swipeToLoadPresetMobile);
    static std::unique_ptr<QuarneMessageZQV> getSeamlessDelay(bool seamlessDelay);
    static std::unique_ptr<QuarneMessageZQV> getRequestProductId();
    static std::unique_ptr<QuarneMessageZQV> getProductIdResponse(GlobalSettings::ProductId productId);
    static std::unique_ptr<QuarneMessageZQV> getDefaultPresetFootswitchColorInactive(
        GlobalSettings::DefaultFootswitchColorActive defaultPresetFootswitchColorInactive);
    static std::unique_ptr<QuarneMessageZQV> getSetTunerDisplay(GlobalSettings::TunerDisplay tunerDisplay);
    static std::unique_ptr<QuarneMessageZQV> getCloseTunerOnPresetLoad(bool closeTunerOnPresetLoad);
    static std::unique_ptr<QuarneMessageZQV> getShowFavoriteBlockPresets(bool showFavoriteBlockPresets);

    // Snapshots of one settings area each. Every setting's sub-message is written, even at its default, and
    // the originator ids inside a snapshot stay 0.
    static std::unique_ptr<QuarneMessageZQV> getUserPreferencesResponse(
        bool displayBrightnessAuto, float displayBrightnessLevel,
        GlobalSettings::LooperPosition looperPosition, bool retainGlobalEq, bool showSavePrompt,
        bool wrapAroundSignalChain, bool swipeToLoadPresetHardware, bool swipeToLoadPresetMobile,
        bool seamlessDelay, GlobalSettings::TunerDisplay tunerDisplay, bool closeTunerOnPresetLoad);
    static std::unique_ptr<QuarneMessageZQV>
    getFootswitchSettingsResponse(GlobalSettings::DefaultFootswitchColorActive activeColor,
                                  GlobalSettings::DefaultFootswitchColorActive inactiveColor,
                                  GlobalSettings::DefaultFootswitchColorActive presetColor,
                                  GlobalSettings::DefaultFootswitchColorActive inactivePresetColor,
                                  GlobalSettings::EffectsFootswitchModeLayout effectsLayout,
                                  GlobalSettings::FootswitchLeds footswitchLeds,
                                  GlobalSettings::PresetFootswitchModeLayout presetLayout,
                                  GlobalSettings::SceneChangeBehavior sceneChangeBehavior,
                                  GlobalSettings::SongsFootswitchModeLayoutAuto songsLayout,
                                  GlobalSettings::SongsLabelDisplay songsLabelDisplay,
                                  GlobalSettings::TapLed tapLed, float tapTempoBpm,
                                  GlobalSettings::TapTempoMode tapTempoMode);
    static std::unique_ptr<QuarneMessageZQV>
    getInputSettingsResponse(bool instrumentInputPadActive, int lineInputGain,
                             GlobalSettings::Loop3Level loop3Level, GlobalSettings::Loop4Level loop4Level,
                             int micInputGain, bool plus45PhantomPower);
    static std::unique_ptr<QuarneMessageZQV>
    getOutputSettingsResponse(GlobalSettings::Outputs1 outputs1, GlobalSettings::Outputs1Level outputs1Level,
                              GlobalSettings::Outputs2 outputs2, GlobalSettings::Outputs2Level outputs2Level);
    static std::unique_ptr<QuarneMessageZQV>
    getExpressionControlSettingsResponse(GlobalSettings::AmpControl1Polarity ampControl1Polarity,
                                         GlobalSettings::AmpControl2Polarity ampControl2Polarity,
                                         GlobalSettings::Expression1Polarity expression1Polarity,
                                         GlobalSettings::Expression2Polarity expression2Polarity,
                                         GlobalSettings::ExpressionGlobalVolume expressionGlobalVolume,
                                         GlobalSettings::ExpressionToeSwitch expressionToeSwitch);
    static std::unique_ptr<QuarneMessageZQV> getUsbSettingsResponse(bool reampModeActive,
                                                                    GlobalSettings::SampleRate sampleRate);
    static std::unique_ptr<QuarneMessageZQV> getMidiSettingsResponse(
        GlobalSettings::MidiMapping midiMapping, GlobalSettings::MidiOutThruMerge midiOutThruMerge,
        GlobalSettings::MidiReceiveChannel midiReceiveChannel,
        GlobalSettings::MidiReceiveClock midiReceiveClock,
        GlobalSettings::MidiOptions midiReceiveControlChange,
        GlobalSettings::MidiOptions midiReceivePresetChange, GlobalSettings::MidiOptions midiSendClock,
        GlobalSettings::MidiOptions midiSendPresetControlChange,
        const std::array<std::string, GlobalSettings::NUM_MIDI_CHANNELS>& channelNames);
    static std::unique_ptr<QuarneMessageZQV> getWifiSettingsResponse(bool wifiEnabled);
    static std::unique_ptr<QuarneMessageZQV> getBluetoothSettingsResponse(std::string deviceName,
                                                                          bool bluetoothEnabled);
    static std::unique_ptr<QuarneMessageZQV> getInternalSettingsResponse(bool inSignalChainView,
                                                                         bool showFavoriteBlockPresets);
};

} // namespace zorv
