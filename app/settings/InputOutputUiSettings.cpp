/*
 * Mirrors the device's input, output, pedal and MIDI settings for the views and passes the views'
 * changes on to the device. Values come in through the callbacks registered in subscribe, which
 * store them and emit the change signals; the setters send a request through the manager and do
 * not write the shown value themselves. The two input gains carry extra state: whether they are
 * known, and the gain to put back if the device refuses a request. Settings that have a converter
 * go through it inside settingsGuarded, the others are cast by number.
 */
#include "settings/InputOutputUiSettings.h"

#include "device-bridge/IOSettingsManager.h"
#include "settings/SettingsGuard.h"
#include "settings/SettingsQmlTypes.h"

#include <QQmlEngine>

namespace GS = zorv::GlobalSettings;

InputOutputUiSettings::InputOutputUiSettings(IOSettingsManager* manager)
    : mManager(manager), mMidiChannels(manager)
{
    // Comes before subscribe, so the setting types are registered before a callback can emit a
    // signal that carries one.
    registerSettingsMetaTypes();
    // The channel list is a member of this object, so QML must not delete it.
    QQmlEngine::setObjectOwnership(&mMidiChannels, QQmlEngine::CppOwnership);
    // subscribe dereferences the manager without a test, so the test is here; the setters make the
    // same test before they send.
    if (mManager) {
        subscribe();
    }
}

// Marks both input gains as unknown when the device goes away. The numbers stay as they are, but
// the signals are emitted so that listeners look again. With a known line gain of 12, a disconnect
// clears the flag and emits lineInputGainChanged(12); a following setLineInputGain then has no
// earlier gain to remember.
void InputOutputUiSettings::onDeviceConnectedChanged(bool connected)
{
    // Connecting needs no work here: a gain becomes known again when its change callback next
    // runs.
    if (connected) {
        return;
    }
    if (mLineInputGainKnown) {
        // The flag falls before the signal, so code run by the signal already finds the gain
        // unknown.
        mLineInputGainKnown = false;
        emit lineInputGainChanged(mLineInputGain);
    }
    if (mMicInputGainKnown) {
        mMicInputGainKnown = false;
        emit micInputGainChanged(mMicInputGain);
    }
}

// Puts back the gain that was shown before a refused request; a name other than the two gains does
// nothing. If 10 was shown and 20 was asked for, the refusal sets the gain to 10 again and emits
// the signal with 10.
void InputOutputUiSettings::revertRefusedGain(const QString& setting)
{
    // The remembered gain is cleared before the announcement. A second refusal without a new
    // request therefore changes nothing, and a listener that sends a new request from the signal
    // does not have its own remembered gain wiped afterwards.
    const auto revert = [](std::optional<int>& before, int& gain, auto&& announce) {
        if (before) {
            gain = *before;
            before.reset();
            announce(gain);
        }
    };
    // The two names must stay equal to the ones listed in subscribe; a name changed in one place
    // only would leave the refused gain on show.
    if (setting == QLatin1String("lineInputGain")) {
        revert(mLineInputGainBefore, mLineInputGain, [this](int gain) { emit lineInputGainChanged(gain); });
    } else if (setting == QLatin1String("micInputGain")) {
        revert(mMicInputGainBefore, mMicInputGain, [this](int gain) { emit micInputGainChanged(gain); });
    }
}

// Connects this object to the manager's refusals and reports, and needs a manager that is not
// null. Most reports pass through storeIfChanged with a lambda that emits the signal for that
// setting.
void InputOutputUiSettings::subscribe()
{
    // A channel's name is the only setting of the MIDI channel list: its refusal is told here.
    forwardRefusals(*mManager, this,
                    {
                     {DeviceRefusal::setInstrumentInputPadActiveFailed, "instrumentInputPad"},
                     {DeviceRefusal::setLineInputGainFailed, "lineInputGain"},
                     {DeviceRefusal::setMicInputGainFailed, "micInputGain"},
                     {DeviceRefusal::setPlus45PhantomPowerFailed, "plus45PhantomPower"},
                     {DeviceRefusal::setLoop3LevelFailed, "loop3level"},
                     {DeviceRefusal::setLoop4LevelFailed, "loop4level"},
                     {DeviceRefusal::setOutputs1Failed, "output1"},
                     {DeviceRefusal::setOutputs2Failed, "output2"},
                     {DeviceRefusal::setOutputs1LevelFailed, "output1Level"},
                     {DeviceRefusal::setOutputs2LevelFailed, "output2Level"},
                     {DeviceRefusal::setExpressionGlobalVolumeFailed, "expGlobalVolume"},
                     {DeviceRefusal::setExpression1PolarityFailed, "exp1Polarity"},
                     {DeviceRefusal::setExpression2PolarityFailed, "exp2Polarity"},
                     {DeviceRefusal::setExpressionToeSwitchFailed, "expToeSwitch"},
                     {DeviceRefusal::setAmpControl1PolarityFailed, "ampCtrl1Polarity"},
                     {DeviceRefusal::setAmpControl2PolarityFailed, "ampCtrl2Polarity"},
                     {DeviceRefusal::setReampModeActiveFailed, "reampMode"},
                     {DeviceRefusal::setSampleRateFailed, "sampleRate"},
                     {DeviceRefusal::setMidiOutThruMergeFailed, "midiOut"},
                     {DeviceRefusal::setMidiReceiveChannelFailed, "midiReceiveChannel"},
                     {DeviceRefusal::setMidiSendClockFailed, "sendMidiClock"},
                     {DeviceRefusal::setMidiReceiveClockFailed, "receiveMidiClock"},
                     {DeviceRefusal::setMidiSendPresetControlChangeFailed, "sendMidiPresetChange"},
                     {DeviceRefusal::setMidiReceivePresetChangeFailed, "receiveMidiPresetChange"},
                     {DeviceRefusal::setMidiReceiveControlChangeFailed, "receiveMidiControlChange"},
                     {DeviceRefusal::setMidiChannelNameFailed, "midiChannelName"},
                    },
                    [this](const QString& setting) {
                        // The gain goes back first, so a listener of changeRefused that reads the
                        // gain finds the restored one and not the refused one.
                        revertRefusedGain(setting);
                        emit changeRefused(setting);
                    });
    // Gains are announced on every report: the device reports them while a knob on the hardware turns,
    // and a view dragging its own control needs to be put back to the device's value each time.
    mManager->callOnInstrumentInputPadChanged(this, [this](bool value) {
        storeIfChanged(mInstrumentInputPad, value, [this](bool v) { emit instrumentInputPadChanged(v); });
    });
    // Stored directly, not through storeIfChanged, so an equal value is announced too. If the
    // device holds 12 and a view has been dragged to 15, another 12 still emits and pulls the view
    // back. Value and flag are both set before the signal goes out.
    mManager->callOnLineInputGainChanged(this, [this](int value) {
        mLineInputGain = value;
        mLineInputGainKnown = true;
        emit lineInputGainChanged(value);
    });
    mManager->callOnMicInputGainChanged(this, [this](int value) {
        mMicInputGain = value;
        mMicInputGainKnown = true;
        emit micInputGainChanged(value);
    });
    // The reported gain has a field and signal of its own. Neither a refusal nor a disconnect
    // changes it, as both act on mLineInputGain alone.
    mManager->callOnLineInputGainReported(this, [this](int value) {
        storeIfChanged(mReportedLineInputGain, value,
                       [this](int v) { emit reportedLineInputGainChanged(v); });
    });
    mManager->callOnMicInputGainReported(this, [this](int value) {
        storeIfChanged(mReportedMicInputGain, value, [this](int v) { emit reportedMicInputGainChanged(v); });
    });
    mManager->callOnPlus45PhantomPowerChanged(this, [this](bool value) {
        storeIfChanged(mPlus45PhantomPower, value, [this](bool v) { emit plus45PhantomPowerChanged(v); });
    });
    mManager->callOnLoop3LevelChanged(this, [this](GS::Loop3Level value) {
        // The cast relies on the device numbering its levels as IOLevel does: 0 is Instrument, 1
        // is Line. Nothing here checks the range, so a change in the device's numbering would need
        // a converter like those for the sample rate.
        storeIfChanged(mLoop3level, static_cast<IOLevel::Level>(value),
                       [this](IOLevel::Level v) { emit loop3levelChanged(v); });
    });
    mManager->callOnLoop4LevelChanged(this, [this](GS::Loop4Level value) {
        storeIfChanged(mLoop4level, static_cast<IOLevel::Level>(value),
                       [this](IOLevel::Level v) { emit loop4levelChanged(v); });
    });
    mManager->callOnOutput1Changed(this, [this](GS::Outputs1 value) {
        // Cast by number as well: 0 is Stereo and 1 is Mono.
        storeIfChanged(mOutput1, static_cast<OutputType::Type>(value),
                       [this](OutputType::Type v) { emit output1Changed(v); });
    });
    mManager->callOnOutput2Changed(this, [this](GS::Outputs2 value) {
        storeIfChanged(mOutput2, static_cast<OutputType::Type>(value),
                       [this](OutputType::Type v) { emit output2Changed(v); });
    });
    mManager->callOnOutput1LevelChanged(this, [this](GS::Outputs1Level value) {
        storeIfChanged(mOutput1Level, static_cast<IOLevel::Level>(value),
                       [this](IOLevel::Level v) { emit output1LevelChanged(v); });
    });
    mManager->callOnOutput2LevelChanged(this, [this](GS::Outputs2Level value) {
        storeIfChanged(mOutput2Level, static_cast<IOLevel::Level>(value),
                       [this](IOLevel::Level v) { emit output2LevelChanged(v); });
    });
    mManager->callOnExpGlobalVolumeChanged(this, [this](GS::ExpressionGlobalVolume value) {
        // fromSDKVolume throws std::out_of_range for a device value without a pair, so conversion
        // and store both run inside settingsGuarded. The throw comes while the arguments are
        // evaluated, which leaves the stored volume and the signal untouched.
        settingsGuarded("ExpGlobalVolume report", [this, value] {
            storeIfChanged(mExpGlobalVolume, ExpGlobalVolume::fromSDKVolume(value),
                           [this](ExpGlobalVolume::Volume v) { emit expGlobalVolumeChanged(v); });
        });
    });
    mManager->callOnExp1PolarityChanged(this, [this](GS::Expression1Polarity value) {
        storeIfChanged(mExp1Polarity, static_cast<ExpPolarity::Polarity>(value),
                       [this](ExpPolarity::Polarity v) { emit exp1PolarityChanged(v); });
    });
    mManager->callOnExp2PolarityChanged(this, [this](GS::Expression2Polarity value) {
        storeIfChanged(mExp2Polarity, static_cast<ExpPolarity::Polarity>(value),
                       [this](ExpPolarity::Polarity v) { emit exp2PolarityChanged(v); });
    });
    mManager->callOnExpToeSwitchChanged(this, [this](GS::ExpressionToeSwitch value) {
        storeIfChanged(mExpToeSwitch, static_cast<ExpToeSwitch::ToeSwitch>(value),
                       [this](ExpToeSwitch::ToeSwitch v) { emit expToeSwitchChanged(v); });
    });
    mManager->callOnAmpCtrl1PolarityChanged(this, [this](GS::AmpControl1Polarity value) {
        // The amp controls share ExpPolarity with the pedals: 0 is Normal, 1 is Reverse.
        storeIfChanged(mAmpCtrl1Polarity, static_cast<ExpPolarity::Polarity>(value),
                       [this](ExpPolarity::Polarity v) { emit ampCtrl1PolarityChanged(v); });
    });
    mManager->callOnAmpCtrl2PolarityChanged(this, [this](GS::AmpControl2Polarity value) {
        storeIfChanged(mAmpCtrl2Polarity, static_cast<ExpPolarity::Polarity>(value),
                       [this](ExpPolarity::Polarity v) { emit ampCtrl2PolarityChanged(v); });
    });
    mManager->callOnReampModeActiveChanged(this, [this](bool value) {
        storeIfChanged(mReampMode, value, [this](bool v) { emit reampModeChanged(v); });
    });
    mManager->callOnSampleRateChanged(this, [this](GS::SampleRate value) {
        settingsGuarded("SampleRate report", [this, value] {
            storeIfChanged(mSampleRate, SampleRate::fromSDKValue(value),
                           [this](SampleRate::Value v) { emit sampleRateChanged(v); });
        });
    });
    mManager->callOnMidiOutChanged(this, [this](GS::MidiOutThruMerge value) {
        settingsGuarded("MidiOut report", [this, value] {
            storeIfChanged(mMidiOut, MidiOut::fromSDKValue(value),
                           [this](MidiOut::Value v) { emit midiOutChanged(v); });
        });
    });
    mManager->callOnMidiReceiveChannelChanged(this, [this](GS::MidiReceiveChannel value) {
        // The channel is kept as a plain number, taken from the device's enumeration as it comes;
        // the range test in setMidiReceiveChannel applies to the views' requests alone.
        storeIfChanged(mMidiReceiveChannel, static_cast<uint>(value),
                       [this](uint v) { emit midiReceiveChannelChanged(v); });
    });
    mManager->callOnSendMidiClockChanged(this, [this](GS::MidiOptions value) {
        settingsGuarded("SendMidiClock report", [this, value] {
            storeIfChanged(mSendMidiClock, MidiOptions::fromSDKValue(value),
                           [this](MidiOptions::Value v) { emit sendMidiClockChanged(v); });
        });
    });
    mManager->callOnReceiveMidiClockChanged(this, [this](GS::MidiReceiveClock value) {
        // The receive clock has its own enumeration, without the combined MIDI and USB value that
        // the send clock can hold.
        settingsGuarded("ReceiveMidiClock report", [this, value] {
            storeIfChanged(mReceiveMidiClock, MidiReceiveClock::fromSDKValue(value),
                           [this](MidiReceiveClock::Value v) { emit receiveMidiClockChanged(v); });
        });
    });
    mManager->callOnSendMidiPresetChangeChanged(this, [this](GS::MidiOptions value) {
        settingsGuarded("SendMidiPresetChange report", [this, value] {
            storeIfChanged(mSendMidiPresetChange, MidiOptions::fromSDKValue(value),
                           [this](MidiOptions::Value v) { emit sendMidiPresetChangeChanged(v); });
        });
    });
    mManager->callOnReceiveMidiPresetChangeChanged(this, [this](GS::MidiOptions value) {
        settingsGuarded("ReceiveMidiPresetChange report", [this, value] {
            storeIfChanged(mReceiveMidiPresetChange, MidiOptions::fromSDKValue(value),
                           [this](MidiOptions::Value v) { emit receiveMidiPresetChangeChanged(v); });
        });
    });
    mManager->callOnReceiveMidiControlChangeChanged(this, [this](GS::MidiOptions value) {
        settingsGuarded("ReceiveMidiControlChange report", [this, value] {
            storeIfChanged(mReceiveMidiControlChange, MidiOptions::fromSDKValue(value),
                           [this](MidiOptions::Value v) { emit receiveMidiControlChangeChanged(v); });
        });
    });
}

// Not compared with the stored value, unlike the level and polarity setters: asking for the state
// already shown still reaches the manager.
void InputOutputUiSettings::setInstrumentInputPad(bool value)
{
    if (mManager) {
        mManager->setInstrumentInputPad(value);
    }
}

// Remembers the gain on show, then sends the new one. One earlier gain is held and each call
// overwrites it; while the gain is unknown it is left empty, so a refusal has nothing to put back.
// The value is passed on without a range test.
void InputOutputUiSettings::setLineInputGain(int value)
{
    if (mManager) {
        // The gain shows at once: the one shown before is what a refusal puts back.
        mLineInputGainBefore = mLineInputGainKnown ? std::optional<int>(mLineInputGain) : std::nullopt;
        // Must follow the line above: if the manager announces the new gain during this call,
        // mLineInputGain already holds the requested value and the earlier one would be lost.
        mManager->setLineInputGain(value);
    }
}

// Works as setLineInputGain does, with its own remembered gain, so a refusal of one input leaves
// the other alone.
void InputOutputUiSettings::setMicInputGain(int value)
{
    if (mManager) {
        // The gain shows at once: the one shown before is what a refusal puts back.
        mMicInputGainBefore = mMicInputGainKnown ? std::optional<int>(mMicInputGain) : std::nullopt;
        mManager->setMicInputGain(value);
    }
}

void InputOutputUiSettings::setPlus45PhantomPower(bool value)
{
    if (mManager) {
        mManager->setPlus45PhantomPower(value);
    }
}

// Drops a request for the level already stored. The stored level is not changed here, so with
// Instrument stored, two calls with Line are both sent unless a report of Line arrives between
// them.
void InputOutputUiSettings::setLoop3level(IOLevel::Level value)
{
    if (mManager && value != mLoop3level) {
        // The reverse of the cast in subscribe; both depend on the same numbering.
        mManager->setLoop3Level(static_cast<GS::Loop3Level>(value));
    }
}

void InputOutputUiSettings::setLoop4level(IOLevel::Level value)
{
    if (mManager && value != mLoop4level) {
        mManager->setLoop4Level(static_cast<GS::Loop4Level>(value));
    }
}

void InputOutputUiSettings::setOutput1(OutputType::Type value)
{
    if (mManager && value != mOutput1) {
        mManager->setOutput1(static_cast<GS::Outputs1>(value));
    }
}

void InputOutputUiSettings::setOutput2(OutputType::Type value)
{
    if (mManager && value != mOutput2) {
        mManager->setOutput2(static_cast<GS::Outputs2>(value));
    }
}

// Level and type are separate settings of one output: this one chooses instrument or line,
// setOutput1 chooses stereo or mono.
void InputOutputUiSettings::setOutput1Level(IOLevel::Level value)
{
    if (mManager && value != mOutput1Level) {
        mManager->setOutput1Level(static_cast<GS::Outputs1Level>(value));
    }
}

void InputOutputUiSettings::setOutput2Level(IOLevel::Level value)
{
    if (mManager && value != mOutput2Level) {
        mManager->setOutput2Level(static_cast<GS::Outputs2Level>(value));
    }
}

// A number outside 0 to 2 makes toSDKVolume throw std::invalid_argument. The conversion is the
// argument of the manager's setter, so it fails before anything is sent.
void InputOutputUiSettings::setExpGlobalVolume(ExpGlobalVolume::Volume value)
{
    if (mManager && value != mExpGlobalVolume) {
        settingsGuarded("ExpGlobalVolume",
                        [this, value] { mManager->setExpGlobalVolume(ExpGlobalVolume::toSDKVolume(value)); });
    }
}

void InputOutputUiSettings::setExp1Polarity(ExpPolarity::Polarity value)
{
    if (mManager && value != mExp1Polarity) {
        mManager->setExp1Polarity(static_cast<GS::Expression1Polarity>(value));
    }
}

void InputOutputUiSettings::setExp2Polarity(ExpPolarity::Polarity value)
{
    if (mManager && value != mExp2Polarity) {
        mManager->setExp2Polarity(static_cast<GS::Expression2Polarity>(value));
    }
}

// Sent by number, with 0 for Momentary and 1 for Latching.
void InputOutputUiSettings::setExpToeSwitch(ExpToeSwitch::ToeSwitch value)
{
    if (mManager && value != mExpToeSwitch) {
        mManager->setExpToeSwitch(static_cast<GS::ExpressionToeSwitch>(value));
    }
}

void InputOutputUiSettings::setAmpCtrl1Polarity(ExpPolarity::Polarity value)
{
    if (mManager && value != mAmpCtrl1Polarity) {
        mManager->setAmpCtrl1Polarity(static_cast<GS::AmpControl1Polarity>(value));
    }
}

void InputOutputUiSettings::setAmpCtrl2Polarity(ExpPolarity::Polarity value)
{
    if (mManager && value != mAmpCtrl2Polarity) {
        mManager->setAmpCtrl2Polarity(static_cast<GS::AmpControl2Polarity>(value));
    }
}

// Sent even when equal to the stored state, as with the other on/off settings.
void InputOutputUiSettings::setReampMode(bool value)
{
    if (mManager) {
        mManager->setReampModeActive(value);
    }
}

// The views' number is never sent as it is: Rate48000Hz is 1 here and goes through the table to
// the device's _48000Hz.
void InputOutputUiSettings::setSampleRate(SampleRate::Value value)
{
    if (mManager && value != mSampleRate) {
        settingsGuarded("SampleRate",
                        [this, value] { mManager->setSampleRate(SampleRate::toSDKValue(value)); });
    }
}

void InputOutputUiSettings::setMidiOut(MidiOut::Value value)
{
    if (mManager && value != mMidiOut) {
        settingsGuarded("MidiOut", [this, value] { mManager->setMidiOut(MidiOut::toSDKValue(value)); });
    }
}

// Accepts 0 up to and including the count of numbered channels: with a count of 16, 16 would pass
// and 17 would be logged and dropped. The test stands before the cast because the cast itself
// would accept a number that the enumeration does not name.
void InputOutputUiSettings::setMidiReceiveChannel(uint value)
{
    // The value is unsigned, so one upper bound is enough: a -1 converted to uint becomes a huge
    // number and is refused too.
    if (value > static_cast<uint>(MidiChannelsModel::getNumberedMidiChannelsCount())) {
        settingsLog(spdlog::level::warn, "MIDI receive channel out of range: " + std::to_string(value));
        return;
    }
    if (mManager && value != mMidiReceiveChannel) {
        mManager->setMidiReceiveChannel(static_cast<GS::MidiReceiveChannel>(value));
    }
}

// Sent without comparing it to the stored value, as are the four setters that follow.
void InputOutputUiSettings::setSendMidiClock(MidiOptions::Value value)
{
    if (mManager) {
        settingsGuarded("SendMidiClock",
                        [this, value] { mManager->setSendMidiClock(MidiOptions::toSDKValue(value)); });
    }
}

void InputOutputUiSettings::setReceiveMidiClock(MidiReceiveClock::Value value)
{
    if (mManager) {
        // The number 3, valid as a MidiOptions value, has no pair in the receive clock's table, so
        // the conversion throws before the manager is called.
        settingsGuarded("ReceiveMidiClock", [this, value] {
            mManager->setReceiveMidiClock(MidiReceiveClock::toSDKValue(value));
        });
    }
}

void InputOutputUiSettings::setSendMidiPresetChange(MidiOptions::Value value)
{
    if (mManager) {
        settingsGuarded("SendMidiPresetChange",
                        [this, value] { mManager->setSendMidiPresetChange(MidiOptions::toSDKValue(value)); });
    }
}

void InputOutputUiSettings::setReceiveMidiPresetChange(MidiOptions::Value value)
{
    if (mManager) {
        settingsGuarded("ReceiveMidiPresetChange", [this, value] {
            mManager->setReceiveMidiPresetChange(MidiOptions::toSDKValue(value));
        });
    }
}

// Takes the same four choices as the send settings; Midi_Usb, for example, becomes the device's
// MIDIAndUSB.
void InputOutputUiSettings::setReceiveMidiControlChange(MidiOptions::Value value)
{
    if (mManager) {
        settingsGuarded("ReceiveMidiControlChange", [this, value] {
            mManager->setReceiveMidiControlChange(MidiOptions::toSDKValue(value));
        });
    }
}
