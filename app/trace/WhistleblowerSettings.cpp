#include "trace/Whistleblower.h"

#include "Connection/CalvexVexa.h"
#include "trace/SettingsForms.h"
#include "trace/TraceLine.h"

#include <string>

using namespace trace;
namespace GS = zorv::GlobalSettings;

// The settings facade's events, with the looper facade's two. The Bluetooth pairing PIN and the MIDI
// channel names are not written; the favourite-block-presets flag is traced with the preset events.
void Whistleblower::setupSettingsInterfaceConnections()
{
    zorv::SettingsInterface& settings = mDevice->mSettingsInterface;
    // A slot that writes the signal's one value in its setting form.
    const auto setting = [this](auto& signal, const char* name) {
        attach(signal, [name](auto value) { writeParameterLine(name, settingText(value)); });
    };

    attach(settings.SystemFirmwareVersionReceived,
           [](const std::string& version) { writeParameterLine("SystemFirmwareVersionReceived", version); });
    attach(settings.RetainGlobalEqChanged, [](bool on) { writeParameterLine("RetainGlobalEqChanged", on); });
    attach(settings.DisplayBrightnessAutoChanged,
           [](bool on) { writeParameterLine("DisplayBrightnessAutoChanged", on); });
    attach(settings.DisplayBrightnessLevelChanged,
           [](float level) { writeParameterLine("DisplayBrightnessLevelChanged", level); });
    setting(settings.LooperPositionChanged, "LooperPositionChanged");
    setting(settings.TunerDisplayChanged, "TunerDisplayChanged");
    attach(settings.WrapAroundSignalChainChanged,
           [](bool on) { writeParameterLine("WrapAroundSignalChainChanged", on); });
    attach(settings.SwipeToLoadPresetMobileChanged,
           [](bool on) { writeParameterLine("SwipeToLoadPresetMobileChanged", on); });
    attach(settings.SwipeToLoadPresetHardwareChanged,
           [](bool on) { writeParameterLine("SwipeToLoadPresetHardwareChanged", on); });
    setting(settings.PresetFootswitchModeLayoutChanged, "PresetFootswitchModeLayoutChanged");
    setting(settings.SongsFootswitchModeLayoutChanged, "SongsFootswitchModeLayoutChanged");
    setting(settings.SongsLabelDisplayChanged, "SongsLabelDisplayChanged");
    setting(settings.EffectsFootswitchModeLayoutChanged, "EffectsFootswitchModeLayoutChanged");
    setting(settings.ModeLayoutChanged, "ModeLayoutChanged");
    setting(settings.TapLedChanged, "TapLedChanged");
    setting(settings.TapTempoModeChanged, "TapTempoModeChanged");
    setting(settings.DefaultPresetFootswitchColorChanged, "DefaultPresetFootswitchColorChanged");
    setting(settings.DefaultPresetFootswitchColorInactiveChanged,
            "DefaultPresetFootswitchColorInactiveChanged");
    setting(settings.DefaultFootswitchColorActiveChanged, "DefaultFootswitchColorActiveChanged");
    setting(settings.DefaultFootswitchColorInactiveChanged, "DefaultFootswitchColorInactiveChanged");
    attach(settings.SceneChangeBehaviorChanged, [](GS::SceneChangeBehavior behavior) {
        writeParameterLine("SceneChangeBehaviorChanged", sceneChangeBehaviorName(behavior));
    });
    attach(settings.CloseTunerOnPresetLoadChanged,
           [](bool on) { writeParameterLine("CloseTunerOnPresetLoadChanged", on); });
    attach(settings.InstrumentInputPadActiveChanged,
           [](bool on) { writeParameterLine("InstrumentInputPadActiveChanged", on); });

    attach(settings.LineInputGainChanged, [](int gain) { writeParameterLine("LineInputGainChanged", gain); });
    attach(settings.MicInputGainChanged, [](int gain) { writeParameterLine("MicInputGainChanged", gain); });
    attach(settings.Plus45PhantomPowerChanged,
           [](bool on) { writeParameterLine("Plus45PhantomPowerChanged", on); });
    setting(settings.Loop3LevelChanged, "Loop3LevelChanged");
    setting(settings.Loop4LevelChanged, "Loop4LevelChanged");
    setting(settings.Outputs1Changed, "Outputs1Changed");
    setting(settings.Outputs2Changed, "Outputs2Changed");
    setting(settings.Outputs1LevelChanged, "Outputs1LevelChanged");
    setting(settings.Outputs2LevelChanged, "Outputs2LevelChanged");
    setting(settings.ExpressionGlobalVolumeChanged, "ExpressionGlobalVolumeChanged");
    setting(settings.Expression1PolarityChanged, "Expression1PolarityChanged");
    setting(settings.Expression2PolarityChanged, "Expression2PolarityChanged");
    setting(settings.AmpControl1PolarityChanged, "AmpControl1PolarityChanged");
    setting(settings.AmpControl2PolarityChanged, "AmpControl2PolarityChanged");
    setting(settings.ExpressionToeSwitchChanged, "ExpressionToeSwitchChanged");
    attach(settings.ReampModeActiveChanged,
           [](bool on) { writeParameterLine("ReampModeActiveChanged", on); });
    setting(settings.SampleRateChanged, "SampleRateChanged");
    setting(settings.MidiOutThruMergeChanged, "MidiOutThruMergeChanged");
    setting(settings.MidiReceiveChannelChanged, "MidiReceiveChannelChanged");
    setting(settings.MidiReceiveClockChanged, "MidiReceiveClockChanged");
    setting(settings.MidiSendClockChanged, "MidiSendClockChanged");
    setting(settings.MidiReceivePresetChangeChanged, "MidiReceivePresetChangeChanged");
    setting(settings.MidiSendPresetChangeChanged, "MidiSendPresetChangeChanged");
    setting(settings.MidiReceiveControlChangeChanged, "MidiReceiveControlChangeChanged");
    attach(settings.MidiChannelNameChanged, [](unsigned int index, const std::string& name) {
        writeParameterLine("MidiChannelNameChanged", index, name);
    });
    attach(settings.AllMidiChannelNamesChanged, [](const zorv::SettingsInterface::MidiChannelNames&) {
        writePlainLine("AllMidiChannelNamesChanged");
    });
    attach(settings.BluetoothDeviceNameChanged,
           [](const std::string& name) { writeParameterLine("BluetoothDeviceNameChanged", name); });
    attach(settings.BluetoothEnabledChanged,
           [](bool on) { writeParameterLine("BluetoothEnabledChanged", on); });
    attach(settings.BluetoothUnpairAllDevicesReceived,
           [](bool requested) { writeParameterLine("BluetoothUnpairAllDevicesReceived", requested); });
    // The pairing PIN is a secret: only the request is traced.
    attach(settings.BluetoothPairRequested, [](unsigned int) { writePlainLine("BluetoothPairRequested"); });
    attach(settings.CurrentBPMRequestReceived,
           [](float bpm) { writeParameterLine("CurrentBPMRequestReceived", bpm); });
    attach(settings.TapTempoBpmChanged, [](float bpm) { writeParameterLine("TapTempoBpmChanged", bpm); });

    zorv::LooperInterface& looper = mDevice->mLooperInterface;
    attach(looper.LooperDataChanged, [](const zorv::LooperInterface::LooperData& data) {
        writeParameterLine("LooperDataChanged", looperDataText(data));
    });
    attach(looper.LooperPositionChanged, [](zorv::ZQVLooperPosition position) {
        writeParameterLine("LooperPositionChanged", looperPositionText(position));
    });

    attach(settings.isSdCardMountedReceived, [](bool mounted, const std::string& mountPath) {
        writeParameterLine("isSdCardMountedReceived", mounted, mountPath);
    });
}
