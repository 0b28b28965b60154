#pragma once

#include "Connection/Clock.h"
#include "Models/ModelRefs.h"
#include "Models/TapButton.h"
#include "QuarneMessageZQV.pb.h"
#include "Shared/GlobalSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zorv {

class ServerComm;
class SettingsInterface;

// Turns global settings commands into protocol messages and the device's settings messages into the
// settings facade's signals; also turns tempo taps into a tempo. Runs on the device object's worker thread.
class SettingsHandler
{
public:
    static constexpr const char* TAG = "SettingsHandler";
    static constexpr float MIN_BPM = 40.0f;
    static constexpr float MAX_BPM = 300.0f;
    // Where the device's SD card is found once the device reports it mounted.
    static constexpr const char* SDCARD_MOUNT_DIR = "/run/mount/sdcard/";

    // `clock` times the tempo taps; the device object hands in its own, tests a clock they control.
    SettingsHandler(ServerComm& serverComm, SettingsInterface& facade, ModelRefs models,
                    std::shared_ptr<Clock> clock = Clock::steady());
    SettingsHandler(const SettingsHandler&) = delete;
    SettingsHandler& operator=(const SettingsHandler&) = delete;

    // Each sends one settings message. Tap tempo and the two input gains also publish the value at once
    // when this client originated the change, and then swallow the device's first echo of it.
    void requestCurrentFwVersion();
    void requestCurrentTapTempoBPM();
    void requestFactoryReset();
    void requestBluetoothUnpairAllDevices();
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
    void requestProductId();
    void setAmpControl1Polarity(const GlobalSettings::AmpControl1Polarity& polarity);
    void setAmpControl2Polarity(const GlobalSettings::AmpControl2Polarity& polarity);
    void setBluetoothDeviceName(const std::string& name);
    void setBluetoothEnabled(const bool& enabled);
    void setBluetoothPinConfirmation(bool confirmation);
    void setDefaultFootswitchColorActive(const GlobalSettings::DefaultFootswitchColorActive& color);
    void setDefaultFootswitchColorInactive(const GlobalSettings::DefaultFootswitchColorActive& color);
    void setDefaultPresetFootswitchColor(const GlobalSettings::DefaultFootswitchColorActive& color);
    void setDefaultPresetFootswitchColorInactive(const GlobalSettings::DefaultFootswitchColorActive& color);
    void setDisplayBrightnessAuto(const bool& brightnessAuto);
    void setDisplayBrightnessLevel(const float& level);
    void setEffectsFootswitchModeLayout(const GlobalSettings::EffectsFootswitchModeLayout& layout);
    void setExpression1Polarity(const GlobalSettings::Expression1Polarity& polarity);
    void setExpression2Polarity(const GlobalSettings::Expression2Polarity& polarity);
    void setExpressionGlobalVolume(const GlobalSettings::ExpressionGlobalVolume& globalVolume);
    void setExpressionToeSwitch(const GlobalSettings::ExpressionToeSwitch& toeSwitch);
    void setFootswitchLeds(const GlobalSettings::FootswitchLeds& leds);
    void setInSignalChainView(const bool& inSignalChainView);
    void setInstrumentInputPadActive(const bool& active);
    void setLineInputGain(const int& gain);
    void setLoop3Level(const GlobalSettings::Loop3Level& level);
    void setLoop4Level(const GlobalSettings::Loop4Level& level);
    void setLooperPosition(const GlobalSettings::LooperPosition& position);
    void setMicInputGain(const int& gain);
    void setMidiChannelName(const GlobalSettings::MidiReceiveChannel& channel, const std::string& name);
    void setMidiMapping(const GlobalSettings::MidiMapping& mapping);
    void setMidiOutThruMerge(const GlobalSettings::MidiOutThruMerge& outThruMerge);
    void setMidiReceiveChannel(const GlobalSettings::MidiReceiveChannel& channel);
    void setMidiReceiveClock(const GlobalSettings::MidiReceiveClock& receiveClock);
    void setMidiReceiveControlChange(const GlobalSettings::MidiOptions& options);
    void setMidiReceivePresetChange(const GlobalSettings::MidiOptions& options);
    void setMidiSendClock(const GlobalSettings::MidiOptions& options);
    void setMidiSendPresetControlChange(const GlobalSettings::MidiOptions& options);
    void setOutputs1(const GlobalSettings::Outputs1& outputs);
    void setOutputs1Level(const GlobalSettings::Outputs1Level& level);
    void setOutputs2(const GlobalSettings::Outputs2& outputs);
    void setOutputs2Level(const GlobalSettings::Outputs2Level& level);
    void setPlus45PhantomPower(const bool& enabled);
    void setPresetFootswitchModeLayout(const GlobalSettings::PresetFootswitchModeLayout& layout);
    void setReampModeActive(const bool& active);
    void setRetainGlobalEq(const bool& retain);
    void setSampleRate(const GlobalSettings::SampleRate& sampleRate);
    void setSceneChangeBehavior(const GlobalSettings::SceneChangeBehavior& behavior);
    void setSeamlessDelay(const bool& enabled);
    void setShowFavoriteBlockPresets(const bool& show);
    void setShowSavePrompt(const bool& show);
    void setSongsFootswitchModeLayoutAuto(const GlobalSettings::SongsFootswitchModeLayoutAuto& layout);
    void setSongsLabelDisplay(const GlobalSettings::SongsLabelDisplay& display);
    void setSwipeToLoadPresetHardware(const bool& enabled);
    void setSwipeToLoadPresetMobile(const bool& enabled);
    void setTapLed(const GlobalSettings::TapLed& tapLed);
    void setTapTempoBpm(const float& bpm);
    void setTapTempoMode(const GlobalSettings::TapTempoMode& mode);
    void setTunerDisplay(const GlobalSettings::TunerDisplay& display);
    void setWifiEnabled(const bool& enabled);
    void setWrapAroundSignalChain(const bool& wrapAround);
    void setCloseTunerOnPresetLoad(const bool& close);
    void updateLightSensor(const float& lightSensorValue);

    // One tap of the tempo button; from the second tap within 2 s on, sets the tempo (40 to 300 BPM).
    void tempoButtonTap();

    // Logs the group message and passes the envelope on to the device; false when it was not queued.
    bool sendSettingsMessage(std::unique_ptr<QuarneMessageZQV> message);

    void handleSettingsMessage(const SettingsMessage& message);

private:
    // Publishes the value at once when this client made the change (originator 1 or 3) and, when the link
    // took the message, notes it, so that the device's echo of it is not published a second time.
    template <typename Value, typename SignalType>
    void publishLocalChange(const Value& value, bool sent, std::vector<Value>& pending, SignalType& signal,
                            int originatorId);
    // True when a device report is the echo of a change published already; the noted value is then consumed.
    template <typename Value>
    bool consumeEcho(const Value& value, uint32_t originatorId, std::vector<Value>& pending);

    void handleUserPreferences(const GlobalSettingsMessage::UserPreferences& settings);
    void handleFootswitchSettings(const GlobalSettingsMessage::FootswitchSettings& settings);
    void handleInputSettings(const GlobalSettingsMessage::InputSettings& settings);
    void handleOutputSettings(const GlobalSettingsMessage::OutputSettings& settings);
    void handleExpressionControlSettings(const GlobalSettingsMessage::ExpressionControlSettings& settings);
    void handleUsbSettings(const GlobalSettingsMessage::UsbSettings& settings);
    void handleMidiSettings(const GlobalSettingsMessage::MidiSettings& settings);
    void handleBluetoothSettings(const GlobalSettingsMessage::BluetoothSettings& settings);
    void handleInternalSettings(const GlobalSettingsMessage::InternalSettings& settings);
    void handleSettingsError(uint32_t code);

    ServerComm& mServerComm;
    SettingsInterface& mFacade;
    ModelRefs mModels;
    TapButton mTapButton;
    std::shared_ptr<Clock> mClock;
    Clock::TimePoint mStartTime;
    std::vector<int32_t> mPendingLineInputGains;
    std::vector<int32_t> mPendingMicInputGains;
    std::vector<float> mPendingTapTempos;
};

} // namespace zorv
