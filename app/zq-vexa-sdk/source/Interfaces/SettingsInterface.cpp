/*
 * Forwards global-settings calls to the device worker: each method picks one SettingsHandler
 * member function and gives it to queue() with the caller's arguments. Nothing is range-checked or
 * compared with the current setting here, so setting the same value twice passes it on twice. The
 * methods return void, which means a caller who needs a value must connect to the matching signal
 * before asking for it, and must expect its slot to run on the worker thread. The methods share no
 * state of their own, so a new setting needs only its method here, a handler function and its
 * signals.
 */
#include "Interfaces/SettingsInterface.h"

#include "Handlers/SettingsHandler.h"

#include <utility>

namespace zorv {

// Both references go straight to CommandFacade. The class header only forward-declares
// SettingsHandler, so the handler's own header has to be included in this file: the member
// pointers below need the full class definition.
SettingsInterface::SettingsInterface(SettingsHandler& handler, CommandQueue& commandQueue)
    : CommandFacade(handler, commandQueue)
{
}

void SettingsInterface::tempoButtonTap()
{
    // Only the fact of the tap is handed over, without a time stamp, so whatever measures the
    // interval between taps has to take its times further along.
    queue(&SettingsHandler::tempoButtonTap);
}

void SettingsInterface::requestBluetoothUnpairAllDevices()
{
    queue(&SettingsHandler::requestBluetoothUnpairAllDevices);
}

void SettingsInterface::acceptBluetoothPairRequest()
{
    // Accepting and rejecting share one handler function and differ only in this flag: true here,
    // false in rejectBluetoothPairRequest. Swapping the two would still compile and would confirm
    // the pairings a user turned down.
    queue(&SettingsHandler::setBluetoothPinConfirmation, true);
}

void SettingsInterface::rejectBluetoothPairRequest()
{
    queue(&SettingsHandler::setBluetoothPinConfirmation, false);
}

void SettingsInterface::requestFactoryReset()
{
    queue(&SettingsHandler::requestFactoryReset);
}

void SettingsInterface::requestCurrentTapTempoBPM()
{
    queue(&SettingsHandler::requestCurrentTapTempoBPM);
}

void SettingsInterface::requestSystemFirmwareVersion()
{
    // The handler's name for this request differs from the public one, so a search for the public
    // name won't lead to the handler function. The answer is the string carried by
    // SystemFirmwareVersionReceived.
    queue(&SettingsHandler::requestCurrentFwVersion);
}

void SettingsInterface::requestIsSdCardMounted()
{
    queue(&SettingsHandler::requestIsSdCardMounted);
}

void SettingsInterface::requestBluetoothSettings()
{
    queue(&SettingsHandler::requestBluetoothSettings);
}

void SettingsInterface::requestExpressionControlSettings()
{
    queue(&SettingsHandler::requestExpressionControlSettings);
}

void SettingsInterface::requestFootswitchSettings()
{
    queue(&SettingsHandler::requestFootswitchSettings);
}

void SettingsInterface::requestInputSettings()
{
    queue(&SettingsHandler::requestInputSettings);
}

void SettingsInterface::requestInternalSettings()
{
    queue(&SettingsHandler::requestInternalSettings);
}

void SettingsInterface::requestMidiSettings()
{
    queue(&SettingsHandler::requestMidiSettings);
}

void SettingsInterface::requestOutputSettings()
{
    queue(&SettingsHandler::requestOutputSettings);
}

void SettingsInterface::requestUsbSettings()
{
    queue(&SettingsHandler::requestUsbSettings);
}

void SettingsInterface::requestUserPreferences()
{
    queue(&SettingsHandler::requestUserPreferences);
}

void SettingsInterface::requestWifiSettings()
{
    queue(&SettingsHandler::requestWifiSettings);
}

void SettingsInterface::updateLightSensor(float lightSensorValue)
{
    // The header declares no signal named after this call, so a caller should not wait for a
    // report or a refusal of a reading.
    queue(&SettingsHandler::updateLightSensor, lightSensorValue);
}

void SettingsInterface::setAmpControl1Polarity(GlobalSettings::AmpControl1Polarity polarity)
{
    queue(&SettingsHandler::setAmpControl1Polarity, polarity);
}

void SettingsInterface::setAmpControl2Polarity(GlobalSettings::AmpControl2Polarity polarity)
{
    queue(&SettingsHandler::setAmpControl2Polarity, polarity);
}

void SettingsInterface::setBluetoothDeviceName(std::string name)
{
    // The name is taken by value, so this method owns its string and can move it into the call
    // without another copy. The caller's own string stays intact unless the caller moved it in.
    // After this line the parameter must not be read again.
    queue(&SettingsHandler::setBluetoothDeviceName, std::move(name));
}

void SettingsInterface::setBluetoothEnabled(bool enabled)
{
    queue(&SettingsHandler::setBluetoothEnabled, enabled);
}

void SettingsInterface::setDefaultFootswitchColorActive(GlobalSettings::DefaultFootswitchColorActive color)
{
    queue(&SettingsHandler::setDefaultFootswitchColorActive, color);
}

void SettingsInterface::setDefaultFootswitchColorInactive(GlobalSettings::DefaultFootswitchColorActive color)
{
    // The inactive colours use the DefaultFootswitchColorActive type too. As the four
    // default-colour setters share that one type, the compiler can't notice a call wired to the
    // wrong handler function; only the function name keeps active, inactive and preset colours
    // apart.
    queue(&SettingsHandler::setDefaultFootswitchColorInactive, color);
}

void SettingsInterface::setDefaultPresetFootswitchColor(GlobalSettings::DefaultFootswitchColorActive color)
{
    queue(&SettingsHandler::setDefaultPresetFootswitchColor, color);
}

void SettingsInterface::setDefaultPresetFootswitchColorInactive(
    GlobalSettings::DefaultFootswitchColorActive color)
{
    queue(&SettingsHandler::setDefaultPresetFootswitchColorInactive, color);
}

void SettingsInterface::setDisplayBrightnessAuto(bool brightnessAuto)
{
    queue(&SettingsHandler::setDisplayBrightnessAuto, brightnessAuto);
}

void SettingsInterface::setDisplayBrightnessLevel(float level)
{
    // The level is queued as given, without clamping. Nothing here turns automatic brightness off;
    // that is the separate setDisplayBrightnessAuto command.
    queue(&SettingsHandler::setDisplayBrightnessLevel, level);
}

void SettingsInterface::setEffectsFootswitchModeLayout(GlobalSettings::EffectsFootswitchModeLayout layout)
{
    queue(&SettingsHandler::setEffectsFootswitchModeLayout, layout);
}

void SettingsInterface::setExpression1Polarity(GlobalSettings::Expression1Polarity polarity)
{
    queue(&SettingsHandler::setExpression1Polarity, polarity);
}

void SettingsInterface::setExpression2Polarity(GlobalSettings::Expression2Polarity polarity)
{
    queue(&SettingsHandler::setExpression2Polarity, polarity);
}

void SettingsInterface::setExpressionGlobalVolume(GlobalSettings::ExpressionGlobalVolume globalVolume)
{
    queue(&SettingsHandler::setExpressionGlobalVolume, globalVolume);
}

void SettingsInterface::setExpressionToeSwitch(GlobalSettings::ExpressionToeSwitch toeSwitch)
{
    queue(&SettingsHandler::setExpressionToeSwitch, toeSwitch);
}

void SettingsInterface::setFootswitchLeds(GlobalSettings::FootswitchLeds leds)
{
    queue(&SettingsHandler::setFootswitchLeds, leds);
}

void SettingsInterface::setInSignalChainView(bool inSignalChainView)
{
    queue(&SettingsHandler::setInSignalChainView, inSignalChainView);
}

void SettingsInterface::setInstrumentInputPadActive(bool active)
{
    queue(&SettingsHandler::setInstrumentInputPadActive, active);
}

void SettingsInterface::setLineInputGain(int gain)
{
    // The gain is passed on without clamping, and successive values are not merged here: a slider
    // going through 10, 11 and 12 makes three queue() calls. The same holds for setMicInputGain.
    queue(&SettingsHandler::setLineInputGain, gain);
}

void SettingsInterface::setLoop3Level(GlobalSettings::Loop3Level level)
{
    queue(&SettingsHandler::setLoop3Level, level);
}

void SettingsInterface::setLoop4Level(GlobalSettings::Loop4Level level)
{
    queue(&SettingsHandler::setLoop4Level, level);
}

void SettingsInterface::setLooperPosition(GlobalSettings::LooperPosition position)
{
    queue(&SettingsHandler::setLooperPosition, position);
}

void SettingsInterface::setMicInputGain(int gain)
{
    queue(&SettingsHandler::setMicInputGain, gain);
}

void SettingsInterface::setMidiMapping(GlobalSettings::MidiMapping mapping)
{
    queue(&SettingsHandler::setMidiMapping, mapping);
}

void SettingsInterface::setMidiOutThruMerge(GlobalSettings::MidiOutThruMerge outThruMerge)
{
    queue(&SettingsHandler::setMidiOutThruMerge, outThruMerge);
}

void SettingsInterface::setMidiReceiveChannel(GlobalSettings::MidiReceiveChannel channel)
{
    queue(&SettingsHandler::setMidiReceiveChannel, channel);
}

void SettingsInterface::setMidiReceiveClock(GlobalSettings::MidiReceiveClock receiveClock)
{
    queue(&SettingsHandler::setMidiReceiveClock, receiveClock);
}

void SettingsInterface::setMidiReceiveControlChange(GlobalSettings::MidiOptions options)
{
    // MidiOptions is shared by the setters for received control changes, received preset changes,
    // sent clock and sent preset control changes, so a mix-up among these four would compile.
    // setMidiReceiveClock, in contrast, takes a type of its own name.
    queue(&SettingsHandler::setMidiReceiveControlChange, options);
}

void SettingsInterface::setMidiReceivePresetChange(GlobalSettings::MidiOptions options)
{
    queue(&SettingsHandler::setMidiReceivePresetChange, options);
}

void SettingsInterface::setMidiChannelName(GlobalSettings::MidiReceiveChannel channel,
                                           const std::string& name)
{
    // Omni is not filtered here: it is queued like any other channel and turned down only later,
    // so the call looks the same to the caller. The channel goes in as the enum, while
    // MidiChannelNameChanged reports it as an unsigned int, so a listener comparing the two has to
    // convert.
    queue(&SettingsHandler::setMidiChannelName, channel, name);
}

void SettingsInterface::setMidiSendClock(GlobalSettings::MidiOptions options)
{
    queue(&SettingsHandler::setMidiSendClock, options);
}

void SettingsInterface::setMidiSendPresetControlChange(GlobalSettings::MidiOptions options)
{
    // The signal names differ here: the refusal is setMidiSendPresetControlChangeFailed, but the
    // change signal is called MidiSendPresetChangeChanged.
    queue(&SettingsHandler::setMidiSendPresetControlChange, options);
}

void SettingsInterface::setOutputs1(GlobalSettings::Outputs1 outputs)
{
    queue(&SettingsHandler::setOutputs1, outputs);
}

void SettingsInterface::setOutputs1Level(GlobalSettings::Outputs1Level level)
{
    queue(&SettingsHandler::setOutputs1Level, level);
}

void SettingsInterface::setOutputs2(GlobalSettings::Outputs2 outputs)
{
    queue(&SettingsHandler::setOutputs2, outputs);
}

void SettingsInterface::setOutputs2Level(GlobalSettings::Outputs2Level level)
{
    queue(&SettingsHandler::setOutputs2Level, level);
}

void SettingsInterface::setPlus45PhantomPower(bool enabled)
{
    queue(&SettingsHandler::setPlus45PhantomPower, enabled);
}

void SettingsInterface::setPresetFootswitchModeLayout(GlobalSettings::PresetFootswitchModeLayout layout)
{
    queue(&SettingsHandler::setPresetFootswitchModeLayout, layout);
}

void SettingsInterface::setReampModeActive(bool active)
{
    queue(&SettingsHandler::setReampModeActive, active);
}

void SettingsInterface::setRetainGlobalEq(bool retain)
{
    queue(&SettingsHandler::setRetainGlobalEq, retain);
}

void SettingsInterface::setSampleRate(GlobalSettings::SampleRate sampleRate)
{
    queue(&SettingsHandler::setSampleRate, sampleRate);
}

void SettingsInterface::setSceneChangeBehavior(GlobalSettings::SceneChangeBehavior behavior)
{
    // The refusal signal for this setting is named setSceneBehaviorFailed, without the "Change"
    // that the method and SceneChangeBehaviorChanged have.
    queue(&SettingsHandler::setSceneChangeBehavior, behavior);
}

void SettingsInterface::setShowSavePrompt(bool show)
{
    queue(&SettingsHandler::setShowSavePrompt, show);
}

void SettingsInterface::setShowFavoriteBlockPresets(bool show)
{
    // Since setShowFavoriteBlockPresetsFailed is never raised, a caller waiting for either outcome
    // could wait forever after a refusal; it needs a limit of its own.
    queue(&SettingsHandler::setShowFavoriteBlockPresets, show);
}

void SettingsInterface::setSongsFootswitchModeLayoutAuto(GlobalSettings::SongsFootswitchModeLayoutAuto layout)
{
    // The change signal drops the "Auto": it is SongsFootswitchModeLayoutChanged, though it
    // carries the SongsFootswitchModeLayoutAuto type.
    queue(&SettingsHandler::setSongsFootswitchModeLayoutAuto, layout);
}

void SettingsInterface::setSongsLabelDisplay(GlobalSettings::SongsLabelDisplay display)
{
    queue(&SettingsHandler::setSongsLabelDisplay, display);
}

void SettingsInterface::setTapLed(GlobalSettings::TapLed tapLed)
{
    queue(&SettingsHandler::setTapLed, tapLed);
}

void SettingsInterface::setTapTempoBpm(float bpm)
{
    // The tempo has a second source in tempoButtonTap. A value of 120 set here gives way once two
    // taps within 2 s follow it.
    queue(&SettingsHandler::setTapTempoBpm, bpm);
}

void SettingsInterface::setTapTempoMode(GlobalSettings::TapTempoMode mode)
{
    queue(&SettingsHandler::setTapTempoMode, mode);
}

void SettingsInterface::setWifiEnabled(bool enabled)
{
    queue(&SettingsHandler::setWifiEnabled, enabled);
}

void SettingsInterface::setWrapAroundSignalChain(bool wrapAround)
{
    queue(&SettingsHandler::setWrapAroundSignalChain, wrapAround);
}

void SettingsInterface::setSwipeToLoadPresetHardware(bool enabled)
{
    // The hardware and mobile variants have separate change signals but a single refusal signal,
    // setSwipeToLoadPresetFailed, which has no arguments. A listener with both commands
    // outstanding can't tell from it which one was refused.
    queue(&SettingsHandler::setSwipeToLoadPresetHardware, enabled);
}

void SettingsInterface::setSwipeToLoadPresetMobile(bool enabled)
{
    queue(&SettingsHandler::setSwipeToLoadPresetMobile, enabled);
}

void SettingsInterface::setSeamlessDelay(bool enabled)
{
    queue(&SettingsHandler::setSeamlessDelay, enabled);
}

void SettingsInterface::requestProductId()
{
    queue(&SettingsHandler::requestProductId);
}

void SettingsInterface::setTunerDisplay(GlobalSettings::TunerDisplay display)
{
    queue(&SettingsHandler::setTunerDisplay, display);
}

void SettingsInterface::setCloseTunerOnPresetLoad(bool close)
{
    // As with setShowFavoriteBlockPresets, the refusal signal declared for this setting is never
    // raised, so silence doesn't mean that the device took the value;
    // CloseTunerOnPresetLoadChanged is the one to watch.
    queue(&SettingsHandler::setCloseTunerOnPresetLoad, close);
}

} // namespace zorv
