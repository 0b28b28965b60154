/*
 * Turns the signals of a settings facade into comparable lines of text and provides the two
 * fixtures that work with them. record() connects a listener that formats the arguments through
 * the text() overloads and adds one line to an event log, and recordSignals() does this for the
 * facade's signals one by one. In the other direction, describe() puts a settings message sent to
 * the device into words. SettingsDevice uses both on a connected device object, and
 * SettingsHandlerBeside on a handler that the test thread drives itself. Both fixtures connect the
 * recorder before the test body runs.
 */
#pragma once

#include "Connection/CalvexVexa.h"
#include "Connection/ConnectionManager.h"
#include "Connection/ServerComm.h"
#include "Connection/tests/DeviceTestSupport.h"
#include "Connection/tests/FakeClock.h"
#include "Connection/tests/LogCapture.h"
#include "Connection/tests/ScriptedDeviceTest.h"
#include "Connection/tests/ScriptedPeer.h"
#include "Handlers/SettingsHandler.h"
#include "Interfaces/CommandQueue.h"
#include "Interfaces/SettingsInterface.h"
#include "Models/CurrentPresetModel.h"
#include "Models/PresetListModel.h"
#include "Models/TunerModel.h"
#include "Shared/MessageHelpers/TestMessageHelper.h"
#include "dsp4-acd/Acds/AcdLists.h"
#include "dsp4-core/CddAcdTranslator/CddAcdTranslator.h"
#include "dsp4-utility/QuarneDebug.h"

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// The settings facade's signals written out as text in the order raised, a connected device object with a
// scripted device on the other end of its link, and a settings handler built beside a device object for the
// tests that need to set its originator id or its clock. Shared by the settings handler and facade tests.
namespace zorv::test::settings {

// The text() overloads let record() format an argument by its type alone. Without this one a bool
// would be promoted to int and appear as 1 or 0.
inline std::string text(bool value)
{
    return value ? "true" : "false";
}
inline std::string text(float value)
{
    return zorv::format("%g", static_cast<double>(value));
}
inline std::string text(int value)
{
    return zorv::format("%d", value);
}
// Needed beside the int version: converting an unsigned value to bool, float or int ranks equally,
// so without this overload the call would be ambiguous.
inline std::string text(unsigned int value)
{
    return zorv::format("%u", value);
}
// The quotes keep an empty string visible as "" and set text apart from numbers and flags. A plain
// char pointer would choose the bool overload instead, since that conversion ranks before building
// a std::string, so text arguments have to arrive as std::string.
inline std::string text(const std::string& value)
{
    return "\"" + value + "\"";
}
// The names stand without quotes inside square brackets, separated by commas, so the whole array
// counts as one argument: [Omni,Ch1,Ch2] for three names.
inline std::string text(const SettingsInterface::MidiChannelNames& names)
{
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : ",") + name;
    }
    return "[" + joined + "]";
}
// Accepts enumerations only and prints their number, so a value without an enumerator can be shown
// too: 9 cast to LooperPosition gives "9". Overloads for built-in and standard types have to stand
// above record(), because at instantiation only argument-dependent lookup is repeated and it would
// not find them in this namespace.
template <typename Setting, typename = std::enable_if_t<std::is_enum_v<Setting>>>
std::string text(Setting value)
{
    return zorv::format("%u", static_cast<unsigned>(value));
}

// "Name(argument,...)", or the bare name for a signal without arguments.
template <typename... Args>
void record(Signal<void(Args...)>& signal, const char* name, EventLog& log)
{
    // The name is copied into the listener, but the log is held by reference and has to exist for
    // as long as the signal can be raised.
    signal.connect([&log, name = std::string(name)](Args... args) {
        // A signal without arguments gets its bare name and no empty brackets, which is the form
        // the expected failure signals are written in.
        if constexpr (sizeof...(Args) == 0) {
            log.add(name);
        } else {
            // The fold handles the arguments from left to right. No text() result for a single
            // argument is empty, since strings have quotes and arrays brackets, so an empty buffer
            // means that the first argument is still to come and no comma is due. True and an
            // empty string give (true,"").
            std::string joined;
            ((joined += (joined.empty() ? "" : ",") + text(args)), ...);
            log.add(name + "(" + joined + ")");
        }
    });
}

// Tests compare text, so each string has to repeat the member's name exactly. A signal that is not
// connected here stays invisible to the tests, whatever the handler does with it;
// LineInputGainReported and MicInputGainReported are such signals, and the test that needs them
// connects them itself. When the facade gains a signal, add it here, unless existing expectations
// should stay without it.
inline void recordSignals(SettingsInterface& settings, EventLog& log)
{
    record(settings.SystemFirmwareVersionReceived, "SystemFirmwareVersionReceived", log);
    record(settings.FactoryResetComplete, "FactoryResetComplete", log);
    record(settings.BluetoothUnpairAllDevicesReceived, "BluetoothUnpairAllDevicesReceived", log);
    record(settings.bluetoothUnpairAllDevicesFailed, "bluetoothUnpairAllDevicesFailed", log);
    record(settings.BluetoothPairRequested, "BluetoothPairRequested", log);
    record(settings.currentBPMRequestFailed, "currentBPMRequestFailed", log);
    record(settings.CurrentBPMRequestReceived, "CurrentBPMRequestReceived", log);
    // The one signal near the top with two arguments, a flag and a path; both appear between the
    // same brackets.
    record(settings.isSdCardMountedReceived, "isSdCardMountedReceived", log);
    record(settings.ModeLayoutChanged, "ModeLayoutChanged", log);
    record(settings.setAmpControl1PolarityFailed, "setAmpControl1PolarityFailed", log);
    record(settings.AmpControl1PolarityChanged, "AmpControl1PolarityChanged", log);
    record(settings.setAmpControl2PolarityFailed, "setAmpControl2PolarityFailed", log);
    record(settings.AmpControl2PolarityChanged, "AmpControl2PolarityChanged", log);
    record(settings.setBluetoothDeviceNameFailed, "setBluetoothDeviceNameFailed", log);
    record(settings.BluetoothDeviceNameChanged, "BluetoothDeviceNameChanged", log);
    record(settings.setBluetoothEnabledFailed, "setBluetoothEnabledFailed", log);
    record(settings.BluetoothEnabledChanged, "BluetoothEnabledChanged", log);
    record(settings.setDefaultFootswitchColorActiveFailed, "setDefaultFootswitchColorActiveFailed", log);
    record(settings.DefaultFootswitchColorActiveChanged, "DefaultFootswitchColorActiveChanged", log);
    record(settings.setDefaultFootswitchColorInactiveFailed, "setDefaultFootswitchColorInactiveFailed", log);
    record(settings.DefaultFootswitchColorInactiveChanged, "DefaultFootswitchColorInactiveChanged", log);
    record(settings.setDefaultPresetFootswitchColorFailed, "setDefaultPresetFootswitchColorFailed", log);
    record(settings.DefaultPresetFootswitchColorChanged, "DefaultPresetFootswitchColorChanged", log);
    record(settings.setDefaultPresetFootswitchColorInactiveFailed,
           "setDefaultPresetFootswitchColorInactiveFailed", log);
    record(settings.DefaultPresetFootswitchColorInactiveChanged,
           "DefaultPresetFootswitchColorInactiveChanged", log);
    record(settings.setDisplayBrightnessAutoFailed, "setDisplayBrightnessAutoFailed", log);
    record(settings.DisplayBrightnessAutoChanged, "DisplayBrightnessAutoChanged", log);
    record(settings.setDisplayBrightnessLevelFailed, "setDisplayBrightnessLevelFailed", log);
    record(settings.DisplayBrightnessLevelChanged, "DisplayBrightnessLevelChanged", log);
    record(settings.setEffectsFootswitchModeLayoutFailed, "setEffectsFootswitchModeLayoutFailed", log);
    record(settings.EffectsFootswitchModeLayoutChanged, "EffectsFootswitchModeLayoutChanged", log);
    record(settings.setExpression1PolarityFailed, "setExpression1PolarityFailed", log);
    record(settings.Expression1PolarityChanged, "Expression1PolarityChanged", log);
    record(settings.setExpression2PolarityFailed, "setExpression2PolarityFailed", log);
    record(settings.Expression2PolarityChanged, "Expression2PolarityChanged", log);
    record(settings.setExpressionGlobalVolumeFailed, "setExpressionGlobalVolumeFailed", log);
    record(settings.ExpressionGlobalVolumeChanged, "ExpressionGlobalVolumeChanged", log);
    record(settings.setExpressionToeSwitchFailed, "setExpressionToeSwitchFailed", log);
    record(settings.ExpressionToeSwitchChanged, "ExpressionToeSwitchChanged", log);
    record(settings.setFootswitchLedsFailed, "setFootswitchLedsFailed", log);
    record(settings.FootswitchLedsChanged, "FootswitchLedsChanged", log);
    record(settings.setInSignalChainViewFailed, "setInSignalChainViewFailed", log);
    record(settings.InSignalChainViewChanged, "InSignalChainViewChanged", log);
    record(settings.setInstrumentInputPadActiveFailed, "setInstrumentInputPadActiveFailed", log);
    record(settings.InstrumentInputPadActiveChanged, "InstrumentInputPadActiveChanged", log);
    record(settings.setLineInputGainFailed, "setLineInputGainFailed", log);
    record(settings.LineInputGainChanged, "LineInputGainChanged", log);
    record(settings.setLoop3LevelFailed, "setLoop3LevelFailed", log);
    record(settings.Loop3LevelChanged, "Loop3LevelChanged", log);
    record(settings.setLoop4LevelFailed, "setLoop4LevelFailed", log);
    record(settings.Loop4LevelChanged, "Loop4LevelChanged", log);
    record(settings.setLooperPositionFailed, "setLooperPositionFailed", log);
    record(settings.LooperPositionChanged, "LooperPositionChanged", log);
    record(settings.setMicInputGainFailed, "setMicInputGainFailed", log);
    record(settings.MicInputGainChanged, "MicInputGainChanged", log);
    record(settings.setMidiMappingFailed, "setMidiMappingFailed", log);
    record(settings.MidiMappingChanged, "MidiMappingChanged", log);
    record(settings.setMidiOutThruMergeFailed, "setMidiOutThruMergeFailed", log);
    record(settings.MidiOutThruMergeChanged, "MidiOutThruMergeChanged", log);
    record(settings.setMidiReceiveChannelFailed, "setMidiReceiveChannelFailed", log);
    record(settings.MidiReceiveChannelChanged, "MidiReceiveChannelChanged", log);
    record(settings.setMidiReceiveClockFailed, "setMidiReceiveClockFailed", log);
    record(settings.MidiReceiveClockChanged, "MidiReceiveClockChanged", log);
    record(settings.setMidiReceiveControlChangeFailed, "setMidiReceiveControlChangeFailed", log);
    record(settings.MidiReceiveControlChangeChanged, "MidiReceiveControlChangeChanged", log);
    record(settings.setMidiReceivePresetChangeFailed, "setMidiReceivePresetChangeFailed", log);
    record(settings.MidiReceivePresetChangeChanged, "MidiReceivePresetChangeChanged", log);
    record(settings.setMidiSendClockFailed, "setMidiSendClockFailed", log);
    record(settings.MidiSendClockChanged, "MidiSendClockChanged", log);
    // The failure and the change of a setting do not share a stem everywhere: here
    // "PresetControlChange" stands against "PresetChange", and further down "SceneBehavior"
    // against "SceneChangeBehavior". The text follows the member in each case, so expectations
    // cannot be derived from one another.
    record(settings.setMidiSendPresetControlChangeFailed, "setMidiSendPresetControlChangeFailed", log);
    record(settings.MidiSendPresetChangeChanged, "MidiSendPresetChangeChanged", log);
    record(settings.setOutputs1Failed, "setOutputs1Failed", log);
    record(settings.Outputs1Changed, "Outputs1Changed", log);
    record(settings.setOutputs1LevelFailed, "setOutputs1LevelFailed", log);
    record(settings.Outputs1LevelChanged, "Outputs1LevelChanged", log);
    record(settings.setOutputs2Failed, "setOutputs2Failed", log);
    record(settings.Outputs2Changed, "Outputs2Changed", log);
    record(settings.setOutputs2LevelFailed, "setOutputs2LevelFailed", log);
    record(settings.Outputs2LevelChanged, "Outputs2LevelChanged", log);
    record(settings.setPlus45PhantomPowerFailed, "setPlus45PhantomPowerFailed", log);
    record(settings.Plus45PhantomPowerChanged, "Plus45PhantomPowerChanged", log);
    record(settings.setPresetFootswitchModeLayoutFailed, "setPresetFootswitchModeLayoutFailed", log);
    record(settings.PresetFootswitchModeLayoutChanged, "PresetFootswitchModeLayoutChanged", log);
    record(settings.setReampModeActiveFailed, "setReampModeActiveFailed", log);
    record(settings.ReampModeActiveChanged, "ReampModeActiveChanged", log);
    record(settings.setRetainGlobalEqFailed, "setRetainGlobalEqFailed", log);
    record(settings.RetainGlobalEqChanged, "RetainGlobalEqChanged", log);
    record(settings.setSampleRateFailed, "setSampleRateFailed", log);
    record(settings.SampleRateChanged, "SampleRateChanged", log);
    record(settings.setSceneBehaviorFailed, "setSceneBehaviorFailed", log);
    record(settings.SceneChangeBehaviorChanged, "SceneChangeBehaviorChanged", log);
    record(settings.setMidiChannelNameFailed, "setMidiChannelNameFailed", log);
    record(settings.AllMidiChannelNamesChanged, "AllMidiChannelNamesChanged", log);
    record(settings.MidiChannelNameChanged, "MidiChannelNameChanged", log);
    record(settings.setShowSavePromptFailed, "setShowSavePromptFailed", log);
    record(settings.ShowSavePromptChanged, "ShowSavePromptChanged", log);
    record(settings.setShowFavoriteBlockPresetsFailed, "setShowFavoriteBlockPresetsFailed", log);
    record(settings.ShowFavoriteBlockPresetsChanged, "ShowFavoriteBlockPresetsChanged", log);
    record(settings.setSongsFootswitchModeLayoutAutoFailed, "setSongsFootswitchModeLayoutAutoFailed", log);
    record(settings.SongsFootswitchModeLayoutChanged, "SongsFootswitchModeLayoutChanged", log);
    record(settings.setSongsLabelDisplayFailed, "setSongsLabelDisplayFailed", log);
    record(settings.SongsLabelDisplayChanged, "SongsLabelDisplayChanged", log);
    record(settings.setTapLedFailed, "setTapLedFailed", log);
    record(settings.TapLedChanged, "TapLedChanged", log);
    record(settings.setTapTempoBpmFailed, "setTapTempoBpmFailed", log);
    record(settings.TapTempoBpmChanged, "TapTempoBpmChanged", log);
    record(settings.setTapTempoModeFailed, "setTapTempoModeFailed", log);
    record(settings.TapTempoModeChanged, "TapTempoModeChanged", log);
    record(settings.setWifiEnabledFailed, "setWifiEnabledFailed", log);
    record(settings.WifiEnabledChanged, "WifiEnabledChanged", log);
    record(settings.setWrapAroundSignalChainFailed, "setWrapAroundSignalChainFailed", log);
    record(settings.WrapAroundSignalChainChanged, "WrapAroundSignalChainChanged", log);
    // One failure signal serves both swipe settings, hardware and mobile, while their changes are
    // announced separately.
    record(settings.setSwipeToLoadPresetFailed, "setSwipeToLoadPresetFailed", log);
    record(settings.SwipeToLoadPresetHardwareChanged, "SwipeToLoadPresetHardwareChanged", log);
    record(settings.SwipeToLoadPresetMobileChanged, "SwipeToLoadPresetMobileChanged", log);
    record(settings.SeamlessDelayChanged, "SeamlessDelayChanged", log);
    record(settings.setSeamlessDelayFailed, "setSeamlessDelayFailed", log);
    record(settings.ProductIdReceived, "ProductIdReceived", log);
    record(settings.setTunerDisplayFailed, "setTunerDisplayFailed", log);
    record(settings.TunerDisplayChanged, "TunerDisplayChanged", log);
    record(settings.setCloseTunerOnPresetLoadFailed, "setCloseTunerOnPresetLoadFailed", log);
    record(settings.CloseTunerOnPresetLoadChanged, "CloseTunerOnPresetLoadChanged", log);
}

// A settings message as "field(number) leaf", the leaf in protobuf's short text; independent of the message
// factories, so that a wrong field or a wrong leaf value shows.
inline std::string describe(const QuarneMessageZQV& envelope)
{
    // Checked first because reading an unset submessage in protobuf gives a default instance; any
    // other kind of message would then be reported as an empty settings message.
    if (!envelope.has_settingsmessage()) {
        return "not a settings message: " + envelope.ShortDebugString();
    }
    const SettingsMessage& message = envelope.settingsmessage();
    // Asks protobuf's reflection which member of the oneof is set, so new message kinds are
    // described without a change here. The lookup depends on the oneof being called "type" in the
    // schema.
    const google::protobuf::FieldDescriptor* member = message.GetReflection()->GetOneofFieldDescriptor(
        message, message.GetDescriptor()->FindOneofByName("type"));
    // Null means that no member is chosen. This has to be caught before the leaf is read, since
    // there would be no field to read it from.
    if (member == nullptr) {
        return "empty settings message";
    }
    // Works for members that are messages themselves, as GetMessage() does not accept a scalar
    // field. A scalar added to the oneof would need a branch of its own.
    const auto& leaf = message.GetReflection()->GetMessage(message, member);
    // Gives, for example, "micInputGain(15) value: 95 originatorId: 1". The field number is
    // included so that a renumbered field is noticed even if its name stays the same.
    return zorv::format("%s(%d) %s", member->name().c_str(), member->number(),
                        leaf.ShortDebugString().c_str());
}

// A connected device object whose settings signals are recorded.
class SettingsDevice : public ScriptedDeviceTest
{
protected:
    // The order matters: the device object has to exist before its facade can be recorded, and the
    // recorder is connected before the link comes up. What arrives while connecting is then
    // cleared away, so that a test starts from nothing.
    void SetUp() override
    {
        startDevice();
        recordSignals(device->mSettingsInterface, events);
        recordLoopbacks();
        // Connected is enough for the settings group; the data sync that follows is flushed unanswered.
        peer.clientId = 0;
        // A fatal failure inside a helper function only ends that helper. The macro carries it
        // over to SetUp(), which stops here and does not go on with an unconnected device.
        ASSERT_NO_FATAL_FAILURE(connect());
        // Issues nothing and drops the result; the call is made to collect the messages that
        // connecting has caused, so they are not counted among a test's own.
        commands([] {});
        received.clear();
    }

    // The facade belongs to the device object, so the reference is good only as long as that
    // object exists.
    SettingsInterface& settings() { return device->mSettingsInterface; }

    // What the device received from `issue`, described.
    std::vector<std::string> commands(const std::function<void()>& issue)
    {
        // This method hides the base class version of the same name. The qualified call below
        // reaches that version, which returns the messages themselves; without the qualifier the
        // method would call itself.
        std::vector<std::string> described;
        for (const auto& message : ScriptedDeviceTest::commands(issue)) {
            described.push_back(describe(*message));
        }
        return described;
    }

    // A member, so it stays in effect for the life of the fixture object, which GoogleTest creates
    // anew for every test.
    ScopedInfoCategories categories{SettingsHandler::TAG, "TapButton"};
};

// A settings handler of the test's own, beside a device object that is never connected: the test thread
// plays the worker, so it may set the originator id, move the tap clock and read the tempo. What the handler
// sends is read from its server link's frames.
class SettingsHandlerBeside : public HandlerBesideDeviceTest
{
protected:
    // The members exist by the time this body runs, so the handler has made its own connection to
    // the facade before the recorder is connected. Client id 0 is what lets messages go out; with
    // -1 the link refuses them.
    SettingsHandlerBeside()
    {
        serverComm.setClientId(0);
        peer.attach(linkOut, linkIn);
        recordSignals(facade, events);
    }

    // Plays the part of the sending worker: moves the waiting frames over the link and returns
    // what the peer got from them, described. Calling it again gives only newer messages, and an
    // empty list if nothing was sent.
    std::vector<std::string> sent()
    {
        // Each call handles one frame, so the loop runs until the status is something other than
        // Success. Without it the peer would have nothing to read, since no other thread sends
        // here.
        while (serverComm.sendNextFrame() == TransportStatus::Success) {
        }
        std::vector<std::string> described;
        for (const auto& message : peer.receive()) {
            described.push_back(describe(*message));
        }
        return described;
    }

    ScriptedPeer peer;
    // Declared before the facade and therefore destroyed after it, which keeps the log alive for
    // as long as the recorded signals that refer to it.
    EventLog events;
    // Built before the handler, which connects to its tempo signal.
    SettingsInterface facade{handler, commandQueue};
    // Facade and handler refer to each other. The facade is given the handler before that is
    // constructed, so its constructor may keep the reference but must not use it. Destruction runs
    // the other way round: the handler goes first, while the facade it is connected to still
    // exists.
    SettingsHandler handler{serverComm, facade, models(), clock};
};

} // namespace zorv::test::settings
