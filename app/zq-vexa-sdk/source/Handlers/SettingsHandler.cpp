/*
 * Carries the settings traffic between the facade and the device in both directions. Commands
 * become protocol messages through SettingsMessageHelper and leave through sendSettingsMessage;
 * incoming messages enter at handleSettingsMessage, which raises the matching facade signal or
 * hands a grouped snapshot to the method that splits it into signals. Tempo, mic gain and line
 * gain take a longer path: publishLocalChange shows the new value at once and notes it in a
 * pending list, and consumeEcho later strikes it off when the device repeats it. The tempo is also
 * mirrored into the current-preset model by a connection made in the constructor, and that model
 * supplies the originator number which steers the echo logic.
 */
#include "Handlers/SettingsHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "Interfaces/SettingsInterface.h"
#include "Models/CurrentPresetModel.h"
#include "Shared/MessageHelpers/SettingsMessageHelper.h"
#include "dsp4-utility/QuarneDebug.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace zorv {

namespace {

// The error signal of each refusal code, from code 1 on; the device does not use code 44.
Signal<void()> SettingsInterface::*const kErrorSignals[] = {
    &SettingsInterface::bluetoothUnpairAllDevicesFailed,               // 1
    &SettingsInterface::setAmpControl1PolarityFailed,                  // 2
    &SettingsInterface::setAmpControl2PolarityFailed,                  // 3
    &SettingsInterface::setBluetoothDeviceNameFailed,                  // 4
    &SettingsInterface::setBluetoothEnabledFailed,                     // 5
    &SettingsInterface::setDefaultFootswitchColorActiveFailed,         // 6
    &SettingsInterface::setDefaultFootswitchColorInactiveFailed,       // 7
    &SettingsInterface::setDefaultPresetFootswitchColorFailed,         // 8
    &SettingsInterface::setDefaultPresetFootswitchColorInactiveFailed, // 9
    &SettingsInterface::setDisplayBrightnessAutoFailed,                // 10
    &SettingsInterface::setDisplayBrightnessLevelFailed,               // 11
    &SettingsInterface::setEffectsFootswitchModeLayoutFailed,          // 12
    &SettingsInterface::setExpression1PolarityFailed,                  // 13
    &SettingsInterface::setExpression2PolarityFailed,                  // 14
    &SettingsInterface::setExpressionGlobalVolumeFailed,               // 15
    &SettingsInterface::setExpressionToeSwitchFailed,                  // 16
    &SettingsInterface::setFootswitchLedsFailed,                       // 17
    &SettingsInterface::setInSignalChainViewFailed,                    // 18
    &SettingsInterface::setInstrumentInputPadActiveFailed,             // 19
    &SettingsInterface::setLineInputGainFailed,                        // 20
    &SettingsInterface::setLoop3LevelFailed,                           // 21
    &SettingsInterface::setLoop4LevelFailed,                           // 22
    &SettingsInterface::setLooperPositionFailed,                       // 23
    &SettingsInterface::setMicInputGainFailed,                         // 24
    &SettingsInterface::setMidiMappingFailed,                          // 25
    &SettingsInterface::setMidiOutThruMergeFailed,                     // 26
    &SettingsInterface::setMidiReceiveChannelFailed,                   // 27
    &SettingsInterface::setMidiReceiveClockFailed,                     // 28
    &SettingsInterface::setMidiReceiveControlChangeFailed,             // 29
    &SettingsInterface::setMidiReceivePresetChangeFailed,              // 30
    &SettingsInterface::setMidiSendClockFailed,                        // 31
    &SettingsInterface::setMidiSendPresetControlChangeFailed,          // 32
    &SettingsInterface::setOutputs1Failed,                             // 33
    &SettingsInterface::setOutputs1LevelFailed,                        // 34
    &SettingsInterface::setOutputs2Failed,                             // 35
    &SettingsInterface::setOutputs2LevelFailed,                        // 36
    &SettingsInterface::setPlus45PhantomPowerFailed,                   // 37
    &SettingsInterface::setPresetFootswitchModeLayoutFailed,           // 38
    &SettingsInterface::setReampModeActiveFailed,                      // 39
    &SettingsInterface::setRetainGlobalEqFailed,                       // 40
    &SettingsInterface::setSampleRateFailed,                           // 41
    &SettingsInterface::setSceneBehaviorFailed,                        // 42
    &SettingsInterface::setShowSavePromptFailed,                       // 43
    nullptr,                                                           // 44
    &SettingsInterface::setSongsFootswitchModeLayoutAutoFailed,        // 45
    &SettingsInterface::setSongsLabelDisplayFailed,                    // 46
    &SettingsInterface::setTapLedFailed,                               // 47
    &SettingsInterface::setTapTempoBpmFailed,                          // 48
    &SettingsInterface::setTapTempoModeFailed,                         // 49
    &SettingsInterface::setWifiEnabledFailed,                          // 50
    &SettingsInterface::setWrapAroundSignalChainFailed,                // 51
    &SettingsInterface::setMidiChannelNameFailed,                      // 52
    &SettingsInterface::setSwipeToLoadPresetFailed,                    // 53
    &SettingsInterface::setSeamlessDelayFailed,                        // 54
    &SettingsInterface::setTunerDisplayFailed,                         // 55
};

// A setting's number becomes its enumeration as it is, with no range test: the device alone knows which
// values it uses, and the views decide what to show for an unknown one.
template <typename Setting, typename Leaf>
Setting setting(const Leaf& leaf)
{
    // Works for any message that has a value() field. A leaf missing from a snapshot is read as
    // protobuf's default instance, so it still yields a setting, made from the field's default
    // number.
    return static_cast<Setting>(leaf.value());
}

// This client's changes carry originator 1 or 3 (see the current-preset model); only those are echoed
// back to be swallowed.
bool isLocalOriginator(int originatorId)
{
    return originatorId == 1 || originatorId == 3;
}

} // namespace

// The clock pointer is moved into mClock, so mStartTime has to be read through the member and not
// through the emptied parameter. This relies on mClock being declared ahead of mStartTime in the
// class, because members are initialised in declaration order and not in the order written here.
// The clock must not be null, since it is used at once.
SettingsHandler::SettingsHandler(ServerComm& serverComm, SettingsInterface& facade, ModelRefs models,
                                 std::shared_ptr<Clock> clock)
    : mServerComm(serverComm), mFacade(facade), mModels(models), mClock(std::move(clock)),
      mStartTime(mClock->now())
{
    // Every tempo the facade publishes, set here, tapped or reported by the device, is the preset's tempo.
    // The signal is raised on the worker thread only, where the model is kept. Never disconnected: the
    // facade and this handler live and die with the same device object.
    mFacade.TapTempoBpmChanged.connect([this](float bpm) { mModels.currentPresetModel.tempo = bpm; });
}

// Like the other request methods, this sends a question and returns without waiting. The answer
// arrives later in handleSettingsMessage, here as kCurrentFwResponse, and reaches the views
// through SystemFirmwareVersionReceived. The result of the send is not passed back to the caller.
void SettingsHandler::requestCurrentFwVersion()
{
    sendSettingsMessage(SettingsMessageHelper::getCurrentFwRequest());
}

// The answer is raised as CurrentBPMRequestReceived and not as TapTempoBpmChanged, so it does not
// run the connection that stores the tempo in the preset model.
void SettingsHandler::requestCurrentTapTempoBPM()
{
    sendSettingsMessage(SettingsMessageHelper::getCurrentBPMRequest());
}

// The device's answer is raised as FactoryResetComplete, with the flag it carries passed on as
// received.
void SettingsHandler::requestFactoryReset()
{
    sendSettingsMessage(SettingsMessageHelper::getFactoryResetRequest());
}

// An answer raises BluetoothUnpairAllDevicesReceived; a refusal comes back as settings error 1 and
// raises bluetoothUnpairAllDevicesFailed.
void SettingsHandler::requestBluetoothUnpairAllDevices()
{
    sendSettingsMessage(SettingsMessageHelper::getBluetoothUnpairAllRequest());
}

// The answer carries just a mounted flag; the path that listeners receive with it is added in
// handleSettingsMessage.
void SettingsHandler::requestIsSdCardMounted()
{
    sendSettingsMessage(SettingsMessageHelper::getIsSdCardMountedRequest());
}

// Answered by a snapshot that handleBluetoothSettings splits into the device name and the enabled
// state, using the same signals as single changes.
void SettingsHandler::requestBluetoothSettings()
{
    sendSettingsMessage(SettingsMessageHelper::getBluetoothSettingsRequest());
}

// The snapshot covers the two amp control polarities as well as the expression settings; see
// handleExpressionControlSettings.
void SettingsHandler::requestExpressionControlSettings()
{
    sendSettingsMessage(SettingsMessageHelper::getExpressionControlSettingsRequest());
}

// The snapshot also holds the tempo, so its answer raises TapTempoBpmChanged and thereby rewrites
// the tempo in the current-preset model.
void SettingsHandler::requestFootswitchSettings()
{
    sendSettingsMessage(SettingsMessageHelper::getFootswitchSettingsRequest());
}

// The answer raises both the Changed and the Reported signal for the mic and line gains, without
// consulting the pending lists.
void SettingsHandler::requestInputSettings()
{
    sendSettingsMessage(SettingsMessageHelper::getInputSettingsRequest());
}

void SettingsHandler::requestInternalSettings()
{
    sendSettingsMessage(SettingsMessageHelper::getInternalSettingsRequest());
}

// The answer brings the MIDI options and the complete list of channel names; handleMidiSettings
// publishes the names as one array.
void SettingsHandler::requestMidiSettings()
{
    sendSettingsMessage(SettingsMessageHelper::getMidiSettingsRequest());
}

void SettingsHandler::requestOutputSettings()
{
    sendSettingsMessage(SettingsMessageHelper::getOutputSettingsRequest());
}

void SettingsHandler::requestUsbSettings()
{
    sendSettingsMessage(SettingsMessageHelper::getUsbSettingsRequest());
}

// Show-favourite-block-presets is not part of this answer: handleInternalSettings publishes it, so
// a view that needs it has to call requestInternalSettings.
void SettingsHandler::requestUserPreferences()
{
    sendSettingsMessage(SettingsMessageHelper::getUserPreferencesRequest());
}

// The snapshot is read for one value, so handleSettingsMessage raises WifiEnabledChanged itself
// with no separate method for the group.
void SettingsHandler::requestWifiSettings()
{
    sendSettingsMessage(SettingsMessageHelper::getWifiSettingsRequest());
}

void SettingsHandler::requestProductId()
{
    sendSettingsMessage(SettingsMessageHelper::getRequestProductId());
}

// From here to updateLightSensor the methods send and do nothing else: no facade signal is raised
// and no value is remembered. This handler raises AmpControl1PolarityChanged when a device message
// carries the polarity, and the matching Failed signal when the device answers with an error code,
// here 2.
void SettingsHandler::setAmpControl1Polarity(const GlobalSettings::AmpControl1Polarity& polarity)
{
    sendSettingsMessage(SettingsMessageHelper::getAmpControl1Polarity(polarity));
}

void SettingsHandler::setAmpControl2Polarity(const GlobalSettings::AmpControl2Polarity& polarity)
{
    sendSettingsMessage(SettingsMessageHelper::getAmpControl2Polarity(polarity));
}

void SettingsHandler::setBluetoothDeviceName(const std::string& name)
{
    sendSettingsMessage(SettingsMessageHelper::getBluetoothDeviceName(name));
}

void SettingsHandler::setBluetoothEnabled(const bool& enabled)
{
    sendSettingsMessage(SettingsMessageHelper::getBluetoothEnabled(enabled));
}

// Answers the pairing request that the facade announced through BluetoothPairRequested. Only the
// yes or no is handed to the message helper, not the PIN, and the refusal table has no entry for
// it.
void SettingsHandler::setBluetoothPinConfirmation(bool confirmation)
{
    sendSettingsMessage(SettingsMessageHelper::getBluetoothPinConfirmation(confirmation));
}

void SettingsHandler::setDefaultFootswitchColorActive(
    const GlobalSettings::DefaultFootswitchColorActive& color)
{
    sendSettingsMessage(SettingsMessageHelper::getDefaultFootswitchColorActive(color));
}

// Takes the enumeration of the active colour: the four footswitch colour settings share one type,
// and the receiving side converts to the same one. What tells them apart is the message built
// here, so the helper call must match the method.
void SettingsHandler::setDefaultFootswitchColorInactive(
    const GlobalSettings::DefaultFootswitchColorActive& color)
{
    sendSettingsMessage(SettingsMessageHelper::getDefaultFootswitchColorInactive(color));
}

void SettingsHandler::setDefaultPresetFootswitchColor(
    const GlobalSettings::DefaultFootswitchColorActive& color)
{
    sendSettingsMessage(SettingsMessageHelper::getDefaultPresetFootswitchColor(color));
}

void SettingsHandler::setDefaultPresetFootswitchColorInactive(
    const GlobalSettings::DefaultFootswitchColorActive& color)
{
    sendSettingsMessage(SettingsMessageHelper::getDefaultPresetFootswitchColorInactive(color));
}

void SettingsHandler::setDisplayBrightnessAuto(const bool& brightnessAuto)
{
    sendSettingsMessage(SettingsMessageHelper::getDisplayBrightnessAuto(brightnessAuto));
}

// The level is forwarded as given, with no clamping on this side; a value the device refuses comes
// back as error 11.
void SettingsHandler::setDisplayBrightnessLevel(const float& level)
{
    sendSettingsMessage(SettingsMessageHelper::getDisplayBrightnessLevel(level));
}

void SettingsHandler::setEffectsFootswitchModeLayout(
    const GlobalSettings::EffectsFootswitchModeLayout& layout)
{
    sendSettingsMessage(SettingsMessageHelper::getEffectsFootswitchModeLayout(layout));
}

void SettingsHandler::setExpression1Polarity(const GlobalSettings::Expression1Polarity& polarity)
{
    sendSettingsMessage(SettingsMessageHelper::getExpression1Polarity(polarity));
}

void SettingsHandler::setExpression2Polarity(const GlobalSettings::Expression2Polarity& polarity)
{
    sendSettingsMessage(SettingsMessageHelper::getExpression2Polarity(polarity));
}

void SettingsHandler::setExpressionGlobalVolume(const GlobalSettings::ExpressionGlobalVolume& globalVolume)
{
    sendSettingsMessage(SettingsMessageHelper::getExpressionGlobalVolume(globalVolume));
}

void SettingsHandler::setExpressionToeSwitch(const GlobalSettings::ExpressionToeSwitch& toeSwitch)
{
    sendSettingsMessage(SettingsMessageHelper::getExpressionToeSwitch(toeSwitch));
}

void SettingsHandler::setFootswitchLeds(const GlobalSettings::FootswitchLeds& leds)
{
    sendSettingsMessage(SettingsMessageHelper::getFootswitchLeds(leds));
}

// Reported back either as a single change or inside the internal-settings snapshot, and raised as
// InSignalChainViewChanged in both cases.
void SettingsHandler::setInSignalChainView(const bool& inSignalChainView)
{
    sendSettingsMessage(SettingsMessageHelper::getInSignalChainView(inSignalChainView));
}

void SettingsHandler::setInstrumentInputPadActive(const bool& active)
{
    sendSettingsMessage(SettingsMessageHelper::getInstrumentInputPadActive(active));
}

void SettingsHandler::setLoop3Level(const GlobalSettings::Loop3Level& level)
{
    sendSettingsMessage(SettingsMessageHelper::getLoop3Level(level));
}

void SettingsHandler::setLoop4Level(const GlobalSettings::Loop4Level& level)
{
    sendSettingsMessage(SettingsMessageHelper::getLoop4Level(level));
}

void SettingsHandler::setLooperPosition(const GlobalSettings::LooperPosition& position)
{
    sendSettingsMessage(SettingsMessageHelper::getLooperPosition(position));
}

void SettingsHandler::setMidiMapping(const GlobalSettings::MidiMapping& mapping)
{
    sendSettingsMessage(SettingsMessageHelper::getMidiMapping(mapping));
}

void SettingsHandler::setMidiOutThruMerge(const GlobalSettings::MidiOutThruMerge& outThruMerge)
{
    sendSettingsMessage(SettingsMessageHelper::getMidiOutThruMerge(outThruMerge));
}

void SettingsHandler::setMidiReceiveChannel(const GlobalSettings::MidiReceiveChannel& channel)
{
    sendSettingsMessage(SettingsMessageHelper::getMidiReceiveChannel(channel));
}

void SettingsHandler::setMidiReceiveClock(const GlobalSettings::MidiReceiveClock& receiveClock)
{
    sendSettingsMessage(SettingsMessageHelper::getMidiReceiveClock(receiveClock));
}

// MidiOptions is shared by four settings: received control changes, received preset changes, sent
// clock and sent preset changes. The compiler therefore can't notice if the helper of one is
// swapped for that of another.
void SettingsHandler::setMidiReceiveControlChange(const GlobalSettings::MidiOptions& options)
{
    sendSettingsMessage(SettingsMessageHelper::getMidiReceiveControlChange(options));
}

void SettingsHandler::setMidiReceivePresetChange(const GlobalSettings::MidiOptions& options)
{
    sendSettingsMessage(SettingsMessageHelper::getMidiReceivePresetChange(options));
}

void SettingsHandler::setMidiSendClock(const GlobalSettings::MidiOptions& options)
{
    sendSettingsMessage(SettingsMessageHelper::getMidiSendClock(options));
}

// The names differ on the way back: the device's value is raised as MidiSendPresetChangeChanged,
// while a refusal raises setMidiSendPresetControlChangeFailed.
void SettingsHandler::setMidiSendPresetControlChange(const GlobalSettings::MidiOptions& options)
{
    sendSettingsMessage(SettingsMessageHelper::getMidiSendPresetControlChange(options));
}

void SettingsHandler::setOutputs1(const GlobalSettings::Outputs1& outputs)
{
    sendSettingsMessage(SettingsMessageHelper::getOutputs1(outputs));
}

void SettingsHandler::setOutputs1Level(const GlobalSettings::Outputs1Level& level)
{
    sendSettingsMessage(SettingsMessageHelper::getOutputs1Level(level));
}

void SettingsHandler::setOutputs2(const GlobalSettings::Outputs2& outputs)
{
    sendSettingsMessage(SettingsMessageHelper::getOutputs2(outputs));
}

void SettingsHandler::setOutputs2Level(const GlobalSettings::Outputs2Level& level)
{
    sendSettingsMessage(SettingsMessageHelper::getOutputs2Level(level));
}

void SettingsHandler::setPlus45PhantomPower(const bool& enabled)
{
    sendSettingsMessage(SettingsMessageHelper::getPlus45PhantomPower(enabled));
}

void SettingsHandler::setPresetFootswitchModeLayout(const GlobalSettings::PresetFootswitchModeLayout& layout)
{
    sendSettingsMessage(SettingsMessageHelper::getPresetFootswitchModeLayout(layout));
}

void SettingsHandler::setReampModeActive(const bool& active)
{
    sendSettingsMessage(SettingsMessageHelper::getReampModeActive(active));
}

void SettingsHandler::setRetainGlobalEq(const bool& retain)
{
    sendSettingsMessage(SettingsMessageHelper::getRetainGlobalEq(retain));
}

void SettingsHandler::setSampleRate(const GlobalSettings::SampleRate& sampleRate)
{
    sendSettingsMessage(SettingsMessageHelper::getSampleRate(sampleRate));
}

// A refusal is error 42 and raises setSceneBehaviorFailed, whose name lacks the word Change; an
// accepted value is raised as SceneChangeBehaviorChanged.
void SettingsHandler::setSceneChangeBehavior(const GlobalSettings::SceneChangeBehavior& behavior)
{
    sendSettingsMessage(SettingsMessageHelper::getSceneChangeBehavior(behavior));
}

void SettingsHandler::setSeamlessDelay(const bool& enabled)
{
    sendSettingsMessage(SettingsMessageHelper::getSeamlessDelay(enabled));
}

// The refusal table has no signal for this setting, so listeners learn of the outcome through
// ShowFavoriteBlockPresetsChanged alone.
void SettingsHandler::setShowFavoriteBlockPresets(const bool& show)
{
    sendSettingsMessage(SettingsMessageHelper::getShowFavoriteBlockPresets(show));
}

void SettingsHandler::setShowSavePrompt(const bool& show)
{
    sendSettingsMessage(SettingsMessageHelper::getShowSavePrompt(show));
}

// The value comes back through SongsFootswitchModeLayoutChanged, without Auto in the signal's
// name, though the type is the same.
void SettingsHandler::setSongsFootswitchModeLayoutAuto(
    const GlobalSettings::SongsFootswitchModeLayoutAuto& layout)
{
    sendSettingsMessage(SettingsMessageHelper::getSongsFootswitchModeLayoutAuto(layout));
}

void SettingsHandler::setSongsLabelDisplay(const GlobalSettings::SongsLabelDisplay& display)
{
    sendSettingsMessage(SettingsMessageHelper::getSongsLabelDisplay(display));
}

// Hardware and mobile swiping are two settings with their own messages and Changed signals, but
// the refusal table holds one entry for both, code 53. A listener to setSwipeToLoadPresetFailed
// can't tell from the signal which of the two was refused.
void SettingsHandler::setSwipeToLoadPresetHardware(const bool& enabled)
{
    sendSettingsMessage(SettingsMessageHelper::getSwipeToLoadPresetHardware(enabled));
}

void SettingsHandler::setSwipeToLoadPresetMobile(const bool& enabled)
{
    sendSettingsMessage(SettingsMessageHelper::getSwipeToLoadPresetMobile(enabled));
}

void SettingsHandler::setTapLed(const GlobalSettings::TapLed& tapLed)
{
    sendSettingsMessage(SettingsMessageHelper::getTapLed(tapLed));
}

void SettingsHandler::setTapTempoMode(const GlobalSettings::TapTempoMode& mode)
{
    sendSettingsMessage(SettingsMessageHelper::getTapTempoMode(mode));
}

void SettingsHandler::setTunerDisplay(const GlobalSettings::TunerDisplay& display)
{
    sendSettingsMessage(SettingsMessageHelper::getSetTunerDisplay(display));
}

void SettingsHandler::setWifiEnabled(const bool& enabled)
{
    sendSettingsMessage(SettingsMessageHelper::getWifiEnabled(enabled));
}

void SettingsHandler::setWrapAroundSignalChain(const bool& wrapAround)
{
    sendSettingsMessage(SettingsMessageHelper::getWrapAroundSignalChain(wrapAround));
}

// Has no entry in the refusal table either; the value is raised again by a single change or by the
// user-preferences snapshot.
void SettingsHandler::setCloseTunerOnPresetLoad(const bool& close)
{
    sendSettingsMessage(SettingsMessageHelper::getCloseTunerOnPresetLoad(close));
}

// Passes a sensor reading to the device and not a setting: handleSettingsMessage has no case for
// an answer, and the refusal table has no entry.
void SettingsHandler::updateLightSensor(const float& lightSensorValue)
{
    sendSettingsMessage(SettingsMessageHelper::getLightSensorUpdate(lightSensorValue));
}

// With originator 3 and a gain of 12, the message goes out marked 3, LineInputGainChanged(12) is
// raised at once and 12 joins the pending list. When the device repeats 12 with originator 3,
// consumeEcho removes it, so the views get no second Changed, just LineInputGainReported(12). With
// originator 2 the message is still sent, but nothing is raised until the device reports the gain.
void SettingsHandler::setLineInputGain(const int& gain)
{
    // Read once and used for both the message and the local publication, so that the two agree on
    // who made the change.
    const int originatorId = mModels.currentPresetModel.originatorId;
    const bool sent = sendSettingsMessage(SettingsMessageHelper::getLineInputGain(gain, originatorId));
    // publishLocalChange deduces Value from the value and from the pending list, and the two must
    // come out as the same type. The cast makes the gain match the list's element type on
    // platforms where int and int32_t differ.
    publishLocalChange(static_cast<int32_t>(gain), sent, mPendingLineInputGains, mFacade.LineInputGainChanged,
                       originatorId);
}

// Follows the same path as the line input gain with a pending list of its own. The lists must stay
// apart: in a shared one, an echo of line gain 12 could strike off a mic gain of 12.
void SettingsHandler::setMicInputGain(const int& gain)
{
    const int originatorId = mModels.currentPresetModel.originatorId;
    const bool sent = sendSettingsMessage(SettingsMessageHelper::getMicInputGain(gain, originatorId));
    publishLocalChange(static_cast<int32_t>(gain), sent, mPendingMicInputGains, mFacade.MicInputGainChanged,
                       originatorId);
}

// Publishing locally raises TapTempoBpmChanged, so the connection made in the constructor stores
// the tempo in the preset model before the device has answered. The value is sent unclamped; the
// limits MIN_BPM and MAX_BPM are applied by tempoButtonTap, not here.
void SettingsHandler::setTapTempoBpm(const float& bpm)
{
    const int originatorId = mModels.currentPresetModel.originatorId;
    const bool sent = sendSettingsMessage(SettingsMessageHelper::getTapTempoBpm(bpm, originatorId));
    publishLocalChange(bpm, sent, mPendingTapTempos, mFacade.TapTempoBpmChanged, originatorId);
}

void SettingsHandler::setMidiChannelName(const GlobalSettings::MidiReceiveChannel& channel,
                                         const std::string& name)
{
    // In MIDI, Omni means listening on all channels, so it is not one channel that could bear a
    // name. The call ends before a message is built, and a log line is the sole trace of it: no
    // Failed signal is raised.
    if (channel == GlobalSettings::MidiReceiveChannel::Omni) {
        ZQ_WARN("Can't set name for Omni channel option.");
        return;
    }
    sendSettingsMessage(SettingsMessageHelper::getSetMidiChannelName(channel, name));
}

// Turns taps into a tempo. Each tap's time goes to mTapButton, which returns the interval to use,
// and the resulting tempo takes the same route as one set directly: sent, published and noted as
// pending.
void SettingsHandler::tempoButtonTap()
{
    // Time is counted from the handler's construction because it is narrowed to float, which holds
    // about seven significant digits. Small numbers keep the fractions of a second that the
    // interval between taps depends on; seconds counted from a distant epoch would lose them.
    const float time = static_cast<float>(secondsBetween(mStartTime, mClock->now()));
    const float interval = mTapButton.buttonTapped(time);
    // Exactly -1 marks a tap that yields no interval, so the tempo stays as it is. The exact
    // comparison works because -1 has an exact float representation.
    if (interval == -1.0f) {
        return;
    }
    // Seconds per beat become beats per minute: 0.5 s gives 120 and 0.25 s gives 240, before the
    // limits are applied. An interval of zero gives infinity in IEEE arithmetic, which the first
    // test below turns into MAX_BPM.
    const float tempo = 60.0f / interval;
    if (tempo > MAX_BPM) {
        setTapTempoBpm(MAX_BPM);
    } else if (tempo < MIN_BPM) {
        setTapTempoBpm(MIN_BPM);
    } else {
        setTapTempoBpm(tempo);
    }
}

// Shows a change made here without waiting for the device, and remembers it so that its echo can
// be dropped. Value is float for the tempo and int32_t for the gains. The sent flag governs just
// the remembering; the signal is raised either way.
template <typename Value, typename SignalType>
void SettingsHandler::publishLocalChange(const Value& value, bool sent, std::vector<Value>& pending,
                                         SignalType& signal, int originatorId)
{
    // For another originator number, consumeEcho lets the device's message through, so that
    // message does the publishing. Raising the signal here as well would show the change twice.
    if (!isLocalOriginator(originatorId)) {
        return;
    }
    signal(value);
    // A message the link refused is never echoed: noting it would only make the list grow.
    if (sent) {
        // Duplicates are kept on purpose of the count: setting 12 twice adds two entries, and each
        // of the two echoes removes one.
        pending.push_back(value);
    }
}

// Tells whether an incoming value is the device repeating a change already shown here; on true the
// caller must not raise the Changed signal. Say tempos 100, 110 and 120 were set in quick
// succession with originator 1. The echo of 100 finds its entry, leaves 110 and 120 pending and
// returns true. If it were published, the views and the preset model would jump from 120 back to
// 100.
template <typename Value>
bool SettingsHandler::consumeEcho(const Value& value, uint32_t originatorId, std::vector<Value>& pending)
{
    const int ownId = mModels.currentPresetModel.originatorId;
    // The order of the tests matters for the cast: once the first has passed, ownId is 1 or 3, so
    // converting it to unsigned can't change its value. A message with another originator is
    // someone else's change and has to be shown, even if its value happens to be pending here.
    if (!isLocalOriginator(ownId) || originatorId != static_cast<uint32_t>(ownId)) {
        return false;
    }
    // The comparison is exact, for float tempos too. If the device answers with a value it has
    // adjusted, no entry matches, false is returned and the caller publishes the device's value.
    const auto found = std::find(pending.begin(), pending.end(), value);
    if (found == pending.end()) {
        return false;
    }
    // Removes one entry, not all equal ones, so that a value set twice can absorb two echoes.
    pending.erase(found);
    return true;
}

// The one way out for the settings messages built in this class. It takes ownership of the
// envelope. The result says whether the link took the message and not whether the device accepted
// the setting; a refusal by the device arrives later as a settings error.
bool SettingsHandler::sendSettingsMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    // Logging has to come before the send, since the move leaves this pointer empty. A null
    // message is not logged but is still handed on, which leaves the result to encodeAndSend.
    if (message) {
        logSending(TAG, message->settingsmessage());
    }
    return mServerComm.encodeAndSend(std::move(message));
}

// Entry point for what the device says about settings. The message holds one member of a protobuf
// oneof, and type_case selects the single accessor that is valid to read. Single changes raise
// their signal here, snapshots go to the group methods, and both use the same Changed signals, so
// a listener need not know which kind arrived.
void SettingsHandler::handleSettingsMessage(const SettingsMessage& message)
{
    logReceived(TAG, message);

    switch (message.type_case()) {
    case SettingsMessage::kCurrentFwResponse:
        mFacade.SystemFirmwareVersionReceived(message.currentfwresponse().data());
        break;
    // A swallowed echo needs no work on the preset model: the tempo was stored when it was
    // published locally. A foreign tempo is stored by the signal raised here.
    case SettingsMessage::kTapTempoBpm: {
        const auto& leaf = message.taptempobpm();
        if (!consumeEcho(leaf.value(), leaf.originatorid(), mPendingTapTempos)) {
            mFacade.TapTempoBpmChanged(leaf.value());
        }
        break;
    }
    // Changed and Reported serve different listeners. Changed is left out for the echo of a local
    // change, so a control being moved is not pulled back to an older value.
    case SettingsMessage::kMicInputGain: {
        const auto& leaf = message.micinputgain();
        if (!consumeEcho(leaf.value(), leaf.originatorid(), mPendingMicInputGains)) {
            mFacade.MicInputGainChanged(leaf.value());
        }
        // Stands outside the echo test so that it is raised for each gain the device sends, echoes
        // included. A listener can take it as what the device holds.
        mFacade.MicInputGainReported(leaf.value());
        break;
    }
    case SettingsMessage::kLineInputGain: {
        const auto& leaf = message.lineinputgain();
        if (!consumeEcho(leaf.value(), leaf.originatorid(), mPendingLineInputGains)) {
            mFacade.LineInputGainChanged(leaf.value());
        }
        // As with the mic gain, raised whether or not the message was an echo.
        mFacade.LineInputGainReported(leaf.value());
        break;
    }
    case SettingsMessage::kBluetoothUnpairAllResponse:
        mFacade.BluetoothUnpairAllDevicesReceived(message.bluetoothunpairallresponse().isrequested());
        break;
    case SettingsMessage::kUserPreferencesResponse:
        handleUserPreferences(message.userpreferencesresponse());
        break;
    case SettingsMessage::kFootswitchSettingsResponse:
        handleFootswitchSettings(message.footswitchsettingsresponse());
        break;
    case SettingsMessage::kInputSettingsResponse:
        handleInputSettings(message.inputsettingsresponse());
        break;
    case SettingsMessage::kOutputSettingsResponse:
        handleOutputSettings(message.outputsettingsresponse());
        break;
    case SettingsMessage::kExpressionControlSettingsResponse:
        handleExpressionControlSettings(message.expressioncontrolsettingsresponse());
        break;
    case SettingsMessage::kUsbSettingsResponse:
        handleUsbSettings(message.usbsettingsresponse());
        break;
    case SettingsMessage::kMidiSettingsResponse:
        handleMidiSettings(message.midisettingsresponse());
        break;
    case SettingsMessage::kWifiSettingsResponse:
        mFacade.WifiEnabledChanged(message.wifisettingsresponse().wifienabled().value());
        break;
    case SettingsMessage::kBluetoothSettingsResponse:
        handleBluetoothSettings(message.bluetoothsettingsresponse());
        break;
    case SettingsMessage::kInternalSettingsResponse:
        handleInternalSettings(message.internalsettingsresponse());
        break;
    // The error carries a bare number; handleSettingsError maps it to the Failed signal of the
    // setting concerned.
    case SettingsMessage::kSettingsError:
        handleSettingsError(message.settingserror().error());
        break;
    case SettingsMessage::kFactoryResetResponse:
        mFacade.FactoryResetComplete(message.factoryresetresponse().isrequested());
        break;
    // Raised as the answer to a question, apart from TapTempoBpmChanged. It touches neither the
    // preset model's tempo through the constructor's connection nor the pending tempos.
    case SettingsMessage::kCurrentBPMResponse:
        mFacade.CurrentBPMRequestReceived(message.currentbpmresponse().bpm());
        break;
    case SettingsMessage::kBluetoothPairRequest:
        mFacade.BluetoothPairRequested(message.bluetoothpairrequest().pin());
        break;
    case SettingsMessage::kIsSdCardMountedResponse: {
        const bool isMounted = message.issdcardmountedresponse().ismounted();
        // The path is a constant of this program and not part of the message. Without a card
        // listeners get an empty path, so the flag and the path agree.
        mFacade.isSdCardMountedReceived(isMounted, isMounted ? std::string(SDCARD_MOUNT_DIR) : std::string());
        break;
    }
    case SettingsMessage::kModeLayoutChanged:
        // Cast directly because the field is named modelayoutenum; the setting helper works on
        // messages with a value() field. The product id further down is cast for the same reason.
        mFacade.ModeLayoutChanged(
            static_cast<GlobalSettings::ModeLayout>(message.modelayoutchanged().modelayoutenum()));
        break;
    case SettingsMessage::kSetMidiChannelName:
        // The index is handed on as the device sent it, without a range test or a shift. This
        // signal covers one renamed channel; the full list is raised by handleMidiSettings as
        // AllMidiChannelNamesChanged.
        mFacade.MidiChannelNameChanged(message.setmidichannelname().index(),
                                       message.setmidichannelname().channelname());
        break;
    case SettingsMessage::kProductIdResponse:
        mFacade.ProductIdReceived(
            static_cast<GlobalSettings::ProductId>(message.productidresponse().productid()));
        break;
    // The cases from here on report one setting each. They are raised without an echo test, since
    // their setters neither publish locally nor note a pending value.
    case SettingsMessage::kRetainGlobalEq:
        mFacade.RetainGlobalEqChanged(message.retainglobaleq().value());
        break;
    case SettingsMessage::kDisplayBrightnessLevel:
        mFacade.DisplayBrightnessLevelChanged(message.displaybrightnesslevel().value());
        break;
    case SettingsMessage::kDisplayBrightnessAuto:
        mFacade.DisplayBrightnessAutoChanged(message.displaybrightnessauto().value());
        break;
    case SettingsMessage::kLooperPosition:
        mFacade.LooperPositionChanged(setting<GlobalSettings::LooperPosition>(message.looperposition()));
        break;
    case SettingsMessage::kShowSavePrompt:
        mFacade.ShowSavePromptChanged(message.showsaveprompt().value());
        break;
    case SettingsMessage::kPresetFootswitchModeLayout:
        mFacade.PresetFootswitchModeLayoutChanged(
            setting<GlobalSettings::PresetFootswitchModeLayout>(message.presetfootswitchmodelayout()));
        break;
    case SettingsMessage::kEffectsFootswitchModeLayout:
        mFacade.EffectsFootswitchModeLayoutChanged(
            setting<GlobalSettings::EffectsFootswitchModeLayout>(message.effectsfootswitchmodelayout()));
        break;
    case SettingsMessage::kFootswitchLeds:
        mFacade.FootswitchLedsChanged(setting<GlobalSettings::FootswitchLeds>(message.footswitchleds()));
        break;
    case SettingsMessage::kTapTempoMode:
        mFacade.TapTempoModeChanged(setting<GlobalSettings::TapTempoMode>(message.taptempomode()));
        break;
    case SettingsMessage::kTapLed:
        mFacade.TapLedChanged(setting<GlobalSettings::TapLed>(message.tapled()));
        break;
    case SettingsMessage::kInstrumentInputPadActive:
        mFacade.InstrumentInputPadActiveChanged(message.instrumentinputpadactive().value());
        break;
    case SettingsMessage::kPlus45PhantomPower:
        mFacade.Plus45PhantomPowerChanged(message.plus45phantompower().value());
        break;
    case SettingsMessage::kLoop3Level:
        mFacade.Loop3LevelChanged(setting<GlobalSettings::Loop3Level>(message.loop3level()));
        break;
    case SettingsMessage::kLoop4Level:
        mFacade.Loop4LevelChanged(setting<GlobalSettings::Loop4Level>(message.loop4level()));
        break;
    case SettingsMessage::kOutputs1Level:
        mFacade.Outputs1LevelChanged(setting<GlobalSettings::Outputs1Level>(message.outputs1level()));
        break;
    case SettingsMessage::kOutputs1:
        mFacade.Outputs1Changed(setting<GlobalSettings::Outputs1>(message.outputs1()));
        break;
    case SettingsMessage::kOutputs2Level:
        mFacade.Outputs2LevelChanged(setting<GlobalSettings::Outputs2Level>(message.outputs2level()));
        break;
    case SettingsMessage::kOutputs2:
        mFacade.Outputs2Changed(setting<GlobalSettings::Outputs2>(message.outputs2()));
        break;
    case SettingsMessage::kExpressionGlobalVolume:
        mFacade.ExpressionGlobalVolumeChanged(
            setting<GlobalSettings::ExpressionGlobalVolume>(message.expressionglobalvolume()));
        break;
    case SettingsMessage::kExpression1Polarity:
        mFacade.Expression1PolarityChanged(
            setting<GlobalSettings::Expression1Polarity>(message.expression1polarity()));
        break;
    case SettingsMessage::kExpression2Polarity:
        mFacade.Expression2PolarityChanged(
            setting<GlobalSettings::Expression2Polarity>(message.expression2polarity()));
        break;
    case SettingsMessage::kExpressionToeSwitch:
        mFacade.ExpressionToeSwitchChanged(
            setting<GlobalSettings::ExpressionToeSwitch>(message.expressiontoeswitch()));
        break;
    case SettingsMessage::kAmpControl1Polarity:
        mFacade.AmpControl1PolarityChanged(
            setting<GlobalSettings::AmpControl1Polarity>(message.ampcontrol1polarity()));
        break;
    case SettingsMessage::kAmpControl2Polarity:
        mFacade.AmpControl2PolarityChanged(
            setting<GlobalSettings::AmpControl2Polarity>(message.ampcontrol2polarity()));
        break;
    case SettingsMessage::kReampModeActive:
        mFacade.ReampModeActiveChanged(message.reampmodeactive().value());
        break;
    case SettingsMessage::kSampleRate:
        mFacade.SampleRateChanged(setting<GlobalSettings::SampleRate>(message.samplerate()));
        break;
    case SettingsMessage::kMidiOutThruMerge:
        mFacade.MidiOutThruMergeChanged(
            setting<GlobalSettings::MidiOutThruMerge>(message.midioutthrumerge()));
        break;
    case SettingsMessage::kMidiReceiveChannel:
        mFacade.MidiReceiveChannelChanged(
            setting<GlobalSettings::MidiReceiveChannel>(message.midireceivechannel()));
        break;
    case SettingsMessage::kMidiSendClock:
        mFacade.MidiSendClockChanged(setting<GlobalSettings::MidiOptions>(message.midisendclock()));
        break;
    case SettingsMessage::kMidiReceiveClock:
        mFacade.MidiReceiveClockChanged(
            setting<GlobalSettings::MidiReceiveClock>(message.midireceiveclock()));
        break;
    case SettingsMessage::kMidiSendPresetControlChange:
        // Despite the shorter signal name, this is the setting sent by
        // setMidiSendPresetControlChange.
        mFacade.MidiSendPresetChangeChanged(
            setting<GlobalSettings::MidiOptions>(message.midisendpresetcontrolchange()));
        break;
    case SettingsMessage::kMidiReceivePresetChange:
        mFacade.MidiReceivePresetChangeChanged(
            setting<GlobalSettings::MidiOptions>(message.midireceivepresetchange()));
        break;
    case SettingsMessage::kMidiReceiveControlChange:
        mFacade.MidiReceiveControlChangeChanged(
            setting<GlobalSettings::MidiOptions>(message.midireceivecontrolchange()));
        break;
    case SettingsMessage::kMidiMapping:
        mFacade.MidiMappingChanged(setting<GlobalSettings::MidiMapping>(message.midimapping()));
        break;
    case SettingsMessage::kWifiEnabled:
        mFacade.WifiEnabledChanged(message.wifienabled().value());
        break;
    case SettingsMessage::kBluetoothEnabled:
        mFacade.BluetoothEnabledChanged(message.bluetoothenabled().value());
        break;
    case SettingsMessage::kBluetoothDeviceName:
        mFacade.BluetoothDeviceNameChanged(message.bluetoothdevicename().value());
        break;
    case SettingsMessage::kInSignalChainView:
        mFacade.InSignalChainViewChanged(message.insignalchainview().value());
        break;
    case SettingsMessage::kDefaultFootswitchColorActive:
        mFacade.DefaultFootswitchColorActiveChanged(
            setting<GlobalSettings::DefaultFootswitchColorActive>(message.defaultfootswitchcoloractive()));
        break;
    case SettingsMessage::kDefaultFootswitchColorInactive:
        // The type is the active colour's enumeration, which the four footswitch colour settings
        // share.
        mFacade.DefaultFootswitchColorInactiveChanged(
            setting<GlobalSettings::DefaultFootswitchColorActive>(message.defaultfootswitchcolorinactive()));
        break;
    case SettingsMessage::kSongsFootswitchModeLayoutAuto:
        mFacade.SongsFootswitchModeLayoutChanged(
            setting<GlobalSettings::SongsFootswitchModeLayoutAuto>(message.songsfootswitchmodelayoutauto()));
        break;
    case SettingsMessage::kDefaultPresetFootswitchColor:
        mFacade.DefaultPresetFootswitchColorChanged(
            setting<GlobalSettings::DefaultFootswitchColorActive>(message.defaultpresetfootswitchcolor()));
        break;
    case SettingsMessage::kSongsLabelDisplay:
        mFacade.SongsLabelDisplayChanged(
            setting<GlobalSettings::SongsLabelDisplay>(message.songslabeldisplay()));
        break;
    case SettingsMessage::kWrapAroundSignalChain:
        mFacade.WrapAroundSignalChainChanged(message.wraparoundsignalchain().value());
        break;
    case SettingsMessage::kSceneChangeBehavior:
        mFacade.SceneChangeBehaviorChanged(
            setting<GlobalSettings::SceneChangeBehavior>(message.scenechangebehavior()));
        break;
    case SettingsMessage::kSwipeToLoadPresetHardware:
        mFacade.SwipeToLoadPresetHardwareChanged(message.swipetoloadpresethardware().value());
        break;
    case SettingsMessage::kSwipeToLoadPresetMobile:
        mFacade.SwipeToLoadPresetMobileChanged(message.swipetoloadpresetmobile().value());
        break;
    case SettingsMessage::kSeamlessDelay:
        mFacade.SeamlessDelayChanged(message.seamlessdelay().value());
        break;
    case SettingsMessage::kDefaultPresetFootswitchColorInactive:
        mFacade.DefaultPresetFootswitchColorInactiveChanged(
            setting<GlobalSettings::DefaultFootswitchColorActive>(
                message.defaultpresetfootswitchcolorinactive()));
        break;
    case SettingsMessage::kSetTunerDisplay:
        mFacade.TunerDisplayChanged(setting<GlobalSettings::TunerDisplay>(message.settunerdisplay()));
        break;
    case SettingsMessage::kCloseTunerOnPresetLoad:
        mFacade.CloseTunerOnPresetLoadChanged(message.closetuneronpresetload().value());
        break;
    case SettingsMessage::kShowFavoriteBlockPresets:
        mFacade.ShowFavoriteBlockPresetsChanged(message.showfavoriteblockpresets().value());
        break;
    // Also reached when the message has no member set, as type_case then returns its not-set
    // value. The message is logged with its member number and dropped; no signal is raised.
    default:
        ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
                 groupMemberNumber(message));
        break;
    }
}

// Publishes a snapshot setting by setting. Values are not compared with earlier ones, so listeners
// get a Changed signal even where nothing changed. A setting missing from the snapshot is
// published too, with the field's default value. The other group methods work the same way.
void SettingsHandler::handleUserPreferences(const GlobalSettingsMessage::UserPreferences& settings)
{
    mFacade.DisplayBrightnessAutoChanged(settings.displaybrightnessauto().value());
    mFacade.DisplayBrightnessLevelChanged(settings.displaybrightnesslevel().value());
    mFacade.LooperPositionChanged(setting<GlobalSettings::LooperPosition>(settings.looperposition()));
    mFacade.RetainGlobalEqChanged(settings.retainglobaleq().value());
    mFacade.ShowSavePromptChanged(settings.showsaveprompt().value());
    mFacade.WrapAroundSignalChainChanged(settings.wraparoundsignalchain().value());
    mFacade.SwipeToLoadPresetHardwareChanged(settings.swipetoloadpresethardware().value());
    mFacade.SwipeToLoadPresetMobileChanged(settings.swipetoloadpresetmobile().value());
    mFacade.SeamlessDelayChanged(settings.seamlessdelay().value());
    mFacade.TunerDisplayChanged(setting<GlobalSettings::TunerDisplay>(settings.settunerdisplay()));
    mFacade.CloseTunerOnPresetLoadChanged(settings.closetuneronpresetload().value());
}

// The three inactive and preset colours are converted to the active colour's type, as in the
// single-change cases, so each accessor must be paired with its own signal by hand.
void SettingsHandler::handleFootswitchSettings(const GlobalSettingsMessage::FootswitchSettings& settings)
{
    mFacade.DefaultFootswitchColorActiveChanged(
        setting<GlobalSettings::DefaultFootswitchColorActive>(settings.defaultfootswitchcoloractive()));
    mFacade.DefaultFootswitchColorInactiveChanged(
        setting<GlobalSettings::DefaultFootswitchColorActive>(settings.defaultfootswitchcolorinactive()));
    mFacade.DefaultPresetFootswitchColorChanged(
        setting<GlobalSettings::DefaultFootswitchColorActive>(settings.defaultpresetfootswitchcolor()));
    mFacade.DefaultPresetFootswitchColorInactiveChanged(setting<GlobalSettings::DefaultFootswitchColorActive>(
        settings.defaultpresetfootswitchcolorinactive()));
    mFacade.EffectsFootswitchModeLayoutChanged(
        setting<GlobalSettings::EffectsFootswitchModeLayout>(settings.effectsfootswitchmodelayout()));
    mFacade.FootswitchLedsChanged(setting<GlobalSettings::FootswitchLeds>(settings.footswitchleds()));
    mFacade.PresetFootswitchModeLayoutChanged(
        setting<GlobalSettings::PresetFootswitchModeLayout>(settings.presetfootswitchmodelayout()));
    mFacade.SceneChangeBehaviorChanged(
        setting<GlobalSettings::SceneChangeBehavior>(settings.scenechangebehavior()));
    mFacade.SongsFootswitchModeLayoutChanged(
        setting<GlobalSettings::SongsFootswitchModeLayoutAuto>(settings.songsfootswitchmodelayoutauto()));
    mFacade.SongsLabelDisplayChanged(
        setting<GlobalSettings::SongsLabelDisplay>(settings.songslabeldisplay()));
    mFacade.TapLedChanged(setting<GlobalSettings::TapLed>(settings.tapled()));
    // Goes out without the echo test, because the value is part of the device's full state and not
    // a reply to one change. It also sets the tempo in the preset model and leaves the pending
    // tempos alone.
    mFacade.TapTempoBpmChanged(settings.taptempobpm().value());
    mFacade.TapTempoModeChanged(setting<GlobalSettings::TapTempoMode>(settings.taptempomode()));
}

void SettingsHandler::handleInputSettings(const GlobalSettingsMessage::InputSettings& settings)
{
    mFacade.InstrumentInputPadActiveChanged(settings.instrumentinputpadactive().value());
    // Both gain signals are raised, in the same order as for a single gain message: Changed first,
    // then Reported. There is no echo test here, so Changed is raised even for a value that was
    // set from this side.
    mFacade.LineInputGainChanged(settings.lineinputgain().value());
    mFacade.LineInputGainReported(settings.lineinputgain().value());
    mFacade.Loop3LevelChanged(setting<GlobalSettings::Loop3Level>(settings.loop3level()));
    mFacade.Loop4LevelChanged(setting<GlobalSettings::Loop4Level>(settings.loop4level()));
    mFacade.MicInputGainChanged(settings.micinputgain().value());
    mFacade.MicInputGainReported(settings.micinputgain().value());
    mFacade.Plus45PhantomPowerChanged(settings.plus45phantompower().value());
}

void SettingsHandler::handleOutputSettings(const GlobalSettingsMessage::OutputSettings& settings)
{
    mFacade.Outputs1Changed(setting<GlobalSettings::Outputs1>(settings.outputs1()));
    mFacade.Outputs1LevelChanged(setting<GlobalSettings::Outputs1Level>(settings.outputs1level()));
    mFacade.Outputs2Changed(setting<GlobalSettings::Outputs2>(settings.outputs2()));
    mFacade.Outputs2LevelChanged(setting<GlobalSettings::Outputs2Level>(settings.outputs2level()));
}

// The amp control polarities travel in this group, so a view showing them has to ask through
// requestExpressionControlSettings.
void SettingsHandler::handleExpressionControlSettings(
    const GlobalSettingsMessage::ExpressionControlSettings& settings)
{
    mFacade.AmpControl1PolarityChanged(
        setting<GlobalSettings::AmpControl1Polarity>(settings.ampcontrol1polarity()));
    mFacade.AmpControl2PolarityChanged(
        setting<GlobalSettings::AmpControl2Polarity>(settings.ampcontrol2polarity()));
    mFacade.Expression1PolarityChanged(
        setting<GlobalSettings::Expression1Polarity>(settings.expression1polarity()));
    mFacade.Expression2PolarityChanged(
        setting<GlobalSettings::Expression2Polarity>(settings.expression2polarity()));
    mFacade.ExpressionGlobalVolumeChanged(
        setting<GlobalSettings::ExpressionGlobalVolume>(settings.expressionglobalvolume()));
    mFacade.ExpressionToeSwitchChanged(
        setting<GlobalSettings::ExpressionToeSwitch>(settings.expressiontoeswitch()));
}

void SettingsHandler::handleUsbSettings(const GlobalSettingsMessage::UsbSettings& settings)
{
    mFacade.ReampModeActiveChanged(settings.reampmodeactive().value());
    mFacade.SampleRateChanged(setting<GlobalSettings::SampleRate>(settings.samplerate()));
}

// Publishes the MIDI options first and the channel names last. The order matters for a bad name
// list: the options have already been raised by the time the list is rejected.
void SettingsHandler::handleMidiSettings(const GlobalSettingsMessage::MidiSettings& settings)
{
    mFacade.MidiMappingChanged(setting<GlobalSettings::MidiMapping>(settings.midimapping()));
    mFacade.MidiOutThruMergeChanged(setting<GlobalSettings::MidiOutThruMerge>(settings.midioutthrumerge()));
    mFacade.MidiReceiveChannelChanged(
        setting<GlobalSettings::MidiReceiveChannel>(settings.midireceivechannel()));
    mFacade.MidiReceiveClockChanged(setting<GlobalSettings::MidiReceiveClock>(settings.midireceiveclock()));
    mFacade.MidiReceiveControlChangeChanged(
        setting<GlobalSettings::MidiOptions>(settings.midireceivecontrolchange()));
    mFacade.MidiReceivePresetChangeChanged(
        setting<GlobalSettings::MidiOptions>(settings.midireceivepresetchange()));
    mFacade.MidiSendClockChanged(setting<GlobalSettings::MidiOptions>(settings.midisendclock()));
    mFacade.MidiSendPresetChangeChanged(
        setting<GlobalSettings::MidiOptions>(settings.midisendpresetcontrolchange()));
    // The field setMidiChannelName of this snapshot is not read: the names come as one list.
    const auto& names = settings.midichannelnames().value();
    // The count must match exactly because the copy below writes into a fixed-size array without
    // checking bounds. One name too many would write past its end, and one too few would leave a
    // blank entry published as if it were a name. The cast is needed as protobuf's size() returns
    // a signed int.
    if (static_cast<std::size_t>(names.size()) != GlobalSettings::NUM_MIDI_CHANNELS) {
        ZQ_ERROR("Received incorrect amount of midi channel names.");
        return;
    }
    SettingsInterface::MidiChannelNames channelNames;
    std::copy(names.begin(), names.end(), channelNames.begin());
    // Raised once for the whole set, so that listeners can replace their list in one step instead
    // of handling one signal per channel.
    mFacade.AllMidiChannelNamesChanged(channelNames);
}

void SettingsHandler::handleBluetoothSettings(const GlobalSettingsMessage::BluetoothSettings& settings)
{
    mFacade.BluetoothDeviceNameChanged(settings.bluetoothdevicename().value());
    mFacade.BluetoothEnabledChanged(settings.bluetoothenabled().value());
}

// Covers two settings, of which show-favourite-block-presets has no entry in the refusal table;
// this snapshot and the single-change message are its two ways back to the facade.
void SettingsHandler::handleInternalSettings(const GlobalSettingsMessage::InternalSettings& settings)
{
    mFacade.InSignalChainViewChanged(settings.insignalchainview().value());
    mFacade.ShowFavoriteBlockPresetsChanged(settings.showfavoriteblockpresets().value());
}

// Turns a refusal code into the Failed signal of the setting it concerns. Code 52, for instance,
// selects index 51, setMidiChannelNameFailed. The signals carry no arguments, so a listener learns
// which setting was refused but not which value.
void SettingsHandler::handleSettingsError(uint32_t code)
{
    // Zero has to be caught before the subtraction below, where the unsigned code would wrap to a
    // huge index. The table has 55 entries, so 55 is the last code accepted and 56 is ignored
    // without a log line of its own.
    if (code == 0 || code > std::size(kErrorSignals)) {
        return;
    }
    // The table holds pointers to members and not signals, so it can be constant and shared by all
    // handlers; the signal itself is picked out of this handler's facade at the call.
    Signal<void()> SettingsInterface::*const signal = kErrorSignals[code - 1];
    // Filters out the empty slot of code 44, which exists to keep the later codes aligned with
    // their index. Calling through a null member pointer would be undefined.
    if (signal != nullptr) {
        (mFacade.*signal)();
    }
}

} // namespace zorv
