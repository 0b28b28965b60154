#pragma once

#include "Interfaces/CommandFacade.h"
#include "Shared/GlobalSettings.h"
#include "Shared/Signal.h"

#include <array>
#include <string>

namespace zorv {

class SettingsHandler;

// The device's global settings: inputs and outputs, expression and amp-control jacks, footswitch colours and
// layouts, MIDI, tap tempo, display, Bluetooth, Wi-Fi and user preferences, with the firmware-version, tempo,
// SD-card and product-id requests, Bluetooth pairing and the factory reset.
//
// Every operation is queued for the device worker and returns at once; the facade keeps no setting values.
// The device's reports, and its refusals, arrive through the signals, emitted on the worker thread.
class SettingsInterface : public CommandFacade<SettingsHandler>
{
public:
    using MidiChannelNames = std::array<std::string, GlobalSettings::NUM_MIDI_CHANNELS>;

    SettingsInterface(SettingsHandler& handler, CommandQueue& commandQueue);

    // Feeds the tap-tempo detector; from the second tap on (within 2 s) the tempo is set from the taps.
    void tempoButtonTap();
    // Sent at once, without a confirmation step: the device answers through the signals.
    void requestBluetoothUnpairAllDevices();
    // Answers the device's BluetoothPairRequested; sent whether or not a pairing request is pending.
    void acceptBluetoothPairRequest();
    void rejectBluetoothPairRequest();
    // Sent at once, without a confirmation step: the device answers with FactoryResetComplete.
    void requestFactoryReset();
    void requestCurrentTapTempoBPM();
    void requestSystemFirmwareVersion();
    void requestIsSdCardMounted();
    void requestBluetoothSettings();
    void requestExpressionControlSettings();
    void requestFootswitchSettings();
    void requestInputSettings();
    void requestInternalSettings();
    void requestMidiSettings();
    void requestOutputSettings();
    void requestUsbSettings();
    void requestUserPreferences();
    void requestWifiSettings();
    void updateLightSensor(float lightSensorValue);
    void setAmpControl1Polarity(GlobalSettings::AmpControl1Polarity polarity);
    void setAmpControl2Polarity(GlobalSettings::AmpControl2Polarity polarity);
    void setBluetoothDeviceName(std::string name);
    void setBluetoothEnabled(bool enabled);
    void setDefaultFootswitchColorActive(GlobalSettings::DefaultFootswitchColorActive color);
    void setDefaultFootswitchColorInactive(GlobalSettings::DefaultFootswitchColorActive color);
    void setDefaultPresetFootswitchColor(GlobalSettings::DefaultFootswitchColorActive color);
    void setDefaultPresetFootswitchColorInactive(GlobalSettings::DefaultFootswitchColorActive color);
    void setDisplayBrightnessAuto(bool brightnessAuto);
    void setDisplayBrightnessLevel(float level);
    void setEffectsFootswitchModeLayout(GlobalSettings::EffectsFootswitchModeLayout layout);
    void setExpression1Polarity(GlobalSettings::Expression1Polarity polarity);
    void setExpression2Polarity(GlobalSettings::Expression2Polarity polarity);
    void setExpressionGlobalVolume(GlobalSettings::ExpressionGlobalVolume globalVolume);
    void setExpressionToeSwitch(GlobalSettings::ExpressionToeSwitch toeSwitch);
    void setFootswitchLeds(GlobalSettings::FootswitchLeds leds);
    void setInSignalChainView(bool inSignalChainView);
    void setInstrumentInputPadActive(bool active);
    // The three settings below also raise their signal at once when this client originated the change;
    // the device's echo of that value is then swallowed once.
    void setLineInputGain(int gain);
    void setLoop3Level(GlobalSettings::Loop3Level level);
    void setLoop4Level(GlobalSettings::Loop4Level level);
    void setLooperPosition(GlobalSettings::LooperPosition position);
    void setMicInputGain(int gain);
    void setMidiMapping(GlobalSettings::MidiMapping mapping);
    void setMidiOutThruMerge(GlobalSettings::MidiOutThruMerge outThruMerge);
    void setMidiReceiveChannel(GlobalSettings::MidiReceiveChannel channel);
    void setMidiReceiveClock(GlobalSettings::MidiReceiveClock receiveClock);
    void setMidiReceiveControlChange(GlobalSettings::MidiOptions options);
    void setMidiReceivePresetChange(GlobalSettings::MidiOptions options);
    // The Omni choice has no name: refused with a warning, nothing is sent.
    void setMidiChannelName(GlobalSettings::MidiReceiveChannel channel, const std::string& name);
    void setMidiSendClock(GlobalSettings::MidiOptions options);
    void setMidiSendPresetControlChange(GlobalSettings::MidiOptions options);
    void setOutputs1(GlobalSettings::Outputs1 outputs);
    void setOutputs1Level(GlobalSettings::Outputs1Level level);
    void setOutputs2(GlobalSettings::Outputs2 outputs);
    void setOutputs2Level(GlobalSettings::Outputs2Level level);
    void setPlus45PhantomPower(bool enabled);
    void setPresetFootswitchModeLayout(GlobalSettings::PresetFootswitchModeLayout layout);
    void setReampModeActive(bool active);
    void setRetainGlobalEq(bool retain);
    void setSampleRate(GlobalSettings::SampleRate sampleRate);
    void setSceneChangeBehavior(GlobalSettings::SceneChangeBehavior behavior);
    void setShowSavePrompt(bool show);
    void setShowFavoriteBlockPresets(bool show);
    void setSongsFootswitchModeLayoutAuto(GlobalSettings::SongsFootswitchModeLayoutAuto layout);
    void setSongsLabelDisplay(GlobalSettings::SongsLabelDisplay display);
    void setTapLed(GlobalSettings::TapLed tapLed);
    void setTapTempoBpm(float bpm);
    void setTapTempoMode(GlobalSettings::TapTempoMode mode);
    void setWifiEnabled(bool enabled);
    void setWrapAroundSignalChain(bool wrapAround);
    void setSwipeToLoadPresetHardware(bool enabled);
    void setSwipeToLoadPresetMobile(bool enabled);
    void setSeamlessDelay(bool enabled);
    void requestProductId();
    void setTunerDisplay(GlobalSettings::TunerDisplay display);
    void setCloseTunerOnPresetLoad(bool close);

    // Event signals carry the device's values; the error signals (no arguments, ending in "Failed") are
    // raised by the device's refusals. currentBPMRequestFailed, setShowFavoriteBlockPresetsFailed and
    // setCloseTunerOnPresetLoadFailed are never raised: no refusal of the device maps to them.
    Signal<void(std::string)> SystemFirmwareVersionReceived;
    Signal<void(bool)> FactoryResetComplete;
    Signal<void(bool)> BluetoothUnpairAllDevicesReceived;
    Signal<void()> bluetoothUnpairAllDevicesFailed;
    Signal<void(unsigned int)> BluetoothPairRequested;
    Signal<void()> currentBPMRequestFailed;
    Signal<void(float)> CurrentBPMRequestReceived;
    Signal<void(bool, std::string)> isSdCardMountedReceived;
    Signal<void(GlobalSettings::ModeLayout)> ModeLayoutChanged;
    Signal<void()> setAmpControl1PolarityFailed;
    Signal<void(GlobalSettings::AmpControl1Polarity)> AmpControl1PolarityChanged;
    Signal<void()> setAmpControl2PolarityFailed;
    Signal<void(GlobalSettings::AmpControl2Polarity)> AmpControl2PolarityChanged;
    Signal<void()> setBluetoothDeviceNameFailed;
    Signal<void(std::string)> BluetoothDeviceNameChanged;
    Signal<void()> setBluetoothEnabledFailed;
    Signal<void(bool)> BluetoothEnabledChanged;
    Signal<void()> setDefaultFootswitchColorActiveFailed;
    Signal<void(GlobalSettings::DefaultFootswitchColorActive)> DefaultFootswitchColorActiveChanged;
    Signal<void()> setDefaultFootswitchColorInactiveFailed;
    Signal<void(GlobalSettings::DefaultFootswitchColorActive)> DefaultFootswitchColorInactiveChanged;
    Signal<void()> setDefaultPresetFootswitchColorFailed;
    Signal<void(GlobalSettings::DefaultFootswitchColorActive)> DefaultPresetFootswitchColorChanged;
    Signal<void()> setDefaultPresetFootswitchColorInactiveFailed;
    Signal<void(GlobalSettings::DefaultFootswitchColorActive)> DefaultPresetFootswitchColorInactiveChanged;
    Signal<void()> setDisplayBrightnessAutoFailed;
    Signal<void(bool)> DisplayBrightnessAutoChanged;
    Signal<void()> setDisplayBrightnessLevelFailed;
    Signal<void(float)> DisplayBrightnessLevelChanged;
    Signal<void()> setEffectsFootswitchModeLayoutFailed;
    Signal<void(GlobalSettings::EffectsFootswitchModeLayout)> EffectsFootswitchModeLayoutChanged;
    Signal<void()> setExpression1PolarityFailed;
    Signal<void(GlobalSettings::Expression1Polarity)> Expression1PolarityChanged;
    Signal<void()> setExpression2PolarityFailed;
    Signal<void(GlobalSettings::Expression2Polarity)> Expression2PolarityChanged;
    Signal<void()> setExpressionGlobalVolumeFailed;
    Signal<void(GlobalSettings::ExpressionGlobalVolume)> ExpressionGlobalVolumeChanged;
    Signal<void()> setExpressionToeSwitchFailed;
    Signal<void(GlobalSettings::ExpressionToeSwitch)> ExpressionToeSwitchChanged;
    Signal<void()> setFootswitchLedsFailed;
    Signal<void(GlobalSettings::FootswitchLeds)> FootswitchLedsChanged;
    Signal<void()> setInSignalChainViewFailed;
    Signal<void(bool)> InSignalChainViewChanged;
    Signal<void()> setInstrumentInputPadActiveFailed;
    Signal<void(bool)> InstrumentInputPadActiveChanged;
    Signal<void()> setLineInputGainFailed;
    Signal<void(int)> LineInputGainChanged;
    // Every report of the gain by the device: also the one LineInputGainChanged leaves out as the device's
    // echo of a gain it already showed. The gain shown at once is only what was asked; this is what the
    // device holds. Likewise MicInputGainReported.
    Signal<void(int)> LineInputGainReported;
    Signal<void()> setLoop3LevelFailed;
    Signal<void(GlobalSettings::Loop3Level)> Loop3LevelChanged;
    Signal<void()> setLoop4LevelFailed;
    Signal<void(GlobalSettings::Loop4Level)> Loop4LevelChanged;
    Signal<void()> setLooperPositionFailed;
    Signal<void(GlobalSettings::LooperPosition)> LooperPositionChanged;
    Signal<void()> setMicInputGainFailed;
    Signal<void(int)> MicInputGainChanged;
    Signal<void(int)> MicInputGainReported;
    Signal<void()> setMidiMappingFailed;
    Signal<void(GlobalSettings::MidiMapping)> MidiMappingChanged;
    Signal<void()> setMidiOutThruMergeFailed;
    Signal<void(GlobalSettings::MidiOutThruMerge)> MidiOutThruMergeChanged;
    Signal<void()> setMidiReceiveChannelFailed;
    Signal<void(GlobalSettings::MidiReceiveChannel)> MidiReceiveChannelChanged;
    Signal<void()> setMidiReceiveClockFailed;
    Signal<void(GlobalSettings::MidiReceiveClock)> MidiReceiveClockChanged;
    Signal<void()> setMidiReceiveControlChangeFailed;
    Signal<void(GlobalSettings::MidiOptions)> MidiReceiveControlChangeChanged;
    Signal<void()> setMidiReceivePresetChangeFailed;
    Signal<void(GlobalSettings::MidiOptions)> MidiReceivePresetChangeChanged;
    Signal<void()> setMidiSendClockFailed;
    Signal<void(GlobalSettings::MidiOptions)> MidiSendClockChanged;
    Signal<void()> setMidiSendPresetControlChangeFailed;
    Signal<void(GlobalSettings::MidiOptions)> MidiSendPresetChangeChanged;
    Signal<void()> setOutputs1Failed;
    Signal<void(GlobalSettings::Outputs1)> Outputs1Changed;
    Signal<void()> setOutputs1LevelFailed;
    Signal<void(GlobalSettings::Outputs1Level)> Outputs1LevelChanged;
    Signal<void()> setOutputs2Failed;
    Signal<void(GlobalSettings::Outputs2)> Outputs2Changed;
    Signal<void()> setOutputs2LevelFailed;
    Signal<void(GlobalSettings::Outputs2Level)> Outputs2LevelChanged;
    Signal<void()> setPlus45PhantomPowerFailed;
    Signal<void(bool)> Plus45PhantomPowerChanged;
    Signal<void()> setPresetFootswitchModeLayoutFailed;
    Signal<void(GlobalSettings::PresetFootswitchModeLayout)> PresetFootswitchModeLayoutChanged;
    Signal<void()> setReampModeActiveFailed;
    Signal<void(bool)> ReampModeActiveChanged;
    Signal<void()> setRetainGlobalEqFailed;
    Signal<void(bool)> RetainGlobalEqChanged;
    Signal<void()> setSampleRateFailed;
    Signal<void(GlobalSettings::SampleRate)> SampleRateChanged;
    Signal<void()> setSceneBehaviorFailed;
    Signal<void(GlobalSettings::SceneChangeBehavior)> SceneChangeBehaviorChanged;
    Signal<void()> setMidiChannelNameFailed;
    Signal<void(MidiChannelNames)> AllMidiChannelNamesChanged;
    Signal<void(unsigned int, std::string)> MidiChannelNameChanged;
    Signal<void()> setShowSavePromptFailed;
    Signal<void(bool)> ShowSavePromptChanged;
    Signal<void()> setShowFavoriteBlockPresetsFailed;
    Signal<void(bool)> ShowFavoriteBlockPresetsChanged;
    Signal<void()> setSongsFootswitchModeLayoutAutoFailed;
    Signal<void(GlobalSettings::SongsFootswitchModeLayoutAuto)> SongsFootswitchModeLayoutChanged;
    Signal<void()> setSongsLabelDisplayFailed;
    Signal<void(GlobalSettings::SongsLabelDisplay)> SongsLabelDisplayChanged;
    Signal<void()> setTapLedFailed;
    Signal<void(GlobalSettings::TapLed)> TapLedChanged;
    Signal<void()> setTapTempoBpmFailed;
    Signal<void(float)> TapTempoBpmChanged;
    Signal<void()> setTapTempoModeFailed;
    Signal<void(GlobalSettings::TapTempoMode)> TapTempoModeChanged;
    Signal<void()> setWifiEnabledFailed;
    Signal<void(bool)> WifiEnabledChanged;
    Signal<void()> setWrapAroundSignalChainFailed;
    Signal<void(bool)> WrapAroundSignalChainChanged;
    Signal<void()> setSwipeToLoadPresetFailed;
    Signal<void(bool)> SwipeToLoadPresetHardwareChanged;
    Signal<void(bool)> SwipeToLoadPresetMobileChanged;
    Signal<void(bool)> SeamlessDelayChanged;
    Signal<void()> setSeamlessDelayFailed;
    Signal<void(GlobalSettings::ProductId)> ProductIdReceived;
    Signal<void()> setTunerDisplayFailed;
    Signal<void(GlobalSettings::TunerDisplay)> TunerDisplayChanged;
    Signal<void()> setCloseTunerOnPresetLoadFailed;
    Signal<void(bool)> CloseTunerOnPresetLoadChanged;
};

} // namespace zorv
