// The device's global input, output, expression-pedal, amp-control, re-amping, sample-rate and MIDI
// settings. Their reports are translated here with those of Bluetooth, the tap tempo and the factory reset;
// several setters reach a facade operation of another name, and the four MIDI options each have a report of
// their own.

#include "device-bridge/ConnectionManager.h"

#include "Connection/CalvexVexa.h"
#include "device-bridge/ConnectionManagerInternal.h"

#include <string>
#include <utility>

using connection_manager_internal::fromUtf8;
using connection_manager_internal::subscribe;

void ConnectionManager::setupSettingsObservables()
{
    using namespace zorv::GlobalSettings;
    zorv::SettingsInterface& settings = mDevice->mSettingsInterface;
    attachEventSlot(settings.Expression2PolarityChanged,
                    [this](Expression2Polarity polarity) { emit exp2PolarityChanged(polarity); });
    attachEventSlot(settings.ExpressionToeSwitchChanged,
                    [this](ExpressionToeSwitch toeSwitch) { emit expToeSwitchChanged(toeSwitch); });
    attachEventSlot(settings.AmpControl1PolarityChanged,
                    [this](AmpControl1Polarity polarity) { emit ampCtrl1PolarityChanged(polarity); });
    attachEventSlot(settings.AmpControl2PolarityChanged,
                    [this](AmpControl2Polarity polarity) { emit ampCtrl2PolarityChanged(polarity); });
    attachEventSlot(settings.ReampModeActiveChanged,
                    [this](bool active) { emit reampModeActiveChanged(active); });
    attachEventSlot(settings.SampleRateChanged, [this](SampleRate rate) { emit sampleRateChanged(rate); });
    attachEventSlot(settings.MidiOutThruMergeChanged,
                    [this](MidiOutThruMerge merge) { emit midiOutThruMergeChanged(merge); });
    attachEventSlot(settings.MidiReceiveChannelChanged,
                    [this](MidiReceiveChannel channel) { emit midiReceiveChannelChanged(channel); });
    attachEventSlot(settings.MidiSendClockChanged,
                    [this](MidiOptions options) { emit midiTransmitClockChanged(options); });
    attachEventSlot(settings.MidiReceiveClockChanged,
                    [this](MidiReceiveClock receiveClock) { emit midiReceiveClockChanged(receiveClock); });
    attachEventSlot(settings.MidiSendPresetChangeChanged,
                    [this](MidiOptions options) { emit midiTransmitPCsChanged(options); });
    attachEventSlot(settings.MidiReceivePresetChangeChanged,
                    [this](MidiOptions options) { emit midiReceivePCsChanged(options); });
    attachEventSlot(settings.MidiReceiveControlChangeChanged,
                    [this](MidiOptions options) { emit midiReceiveCCsChanged(options); });
    attachEventSlot(settings.MidiChannelNameChanged, [this](unsigned int channel, const std::string& name) {
        emit midiChannelNameChanged(channel, name);
    });
    attachEventSlot(settings.AllMidiChannelNamesChanged,
                    [this](const zorv::SettingsInterface::MidiChannelNames& channels) {
                        emit allMidiChannelNamesChanged(channels);
                    });
    // The device also answers a reset it did not carry out: that one is a failure, not silence.
    attachEventSlot(settings.FactoryResetComplete, [this](bool done) {
        if (done) {
            emit factoryResetComplete();
        } else {
            emit factoryResetFailed();
        }
    });
    attachEventSlot(settings.BluetoothDeviceNameChanged,
                    [this](const std::string& name) { emit bluetoothDeviceNameChanged(fromUtf8(name)); });
    attachEventSlot(settings.BluetoothEnabledChanged,
                    [this](bool enabled) { emit bluetoothEnabledChanged(enabled); });
    // An answer without its flag, or the device's refusal, leaves the paired devices as they were.
    attachEventSlot(settings.BluetoothUnpairAllDevicesReceived, [this](bool unpaired) {
        if (unpaired) {
            emit allBluetoothDevicesUnpaired();
        } else {
            emit bluetoothUnpairAllDevicesFailed();
        }
    });
    attachEventSlot(settings.bluetoothUnpairAllDevicesFailed, [this] { emit bluetoothUnpairAllDevicesFailed(); });
    attachEventSlot(settings.BluetoothPairRequested,
                    [this](unsigned int pin) { emit bluetoothPairRequested(pin); });
    // The answer to a tempo request and a change of the tempo mean the same to the views.
    attachEventSlot(settings.CurrentBPMRequestReceived, [this](float bpm) { emit tapTempoBpmChanged(bpm); });
    attachEventSlot(settings.TapTempoBpmChanged, [this](float bpm) { emit tapTempoBpmChanged(bpm); });
}

void ConnectionManager::setInstrumentInputPad(bool active)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setInstrumentInputPadActive(active);
    }
}

void ConnectionManager::setLineInputGain(int gain)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setLineInputGain(gain);
    }
}

void ConnectionManager::setMicInputGain(int gain)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setMicInputGain(gain);
    }
}

void ConnectionManager::setPlus45PhantomPower(bool enabled)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setPlus45PhantomPower(enabled);
    }
}

void ConnectionManager::setLoop3Level(zorv::GlobalSettings::Loop3Level level)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setLoop3Level(level);
    }
}

void ConnectionManager::setLoop4Level(zorv::GlobalSettings::Loop4Level level)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setLoop4Level(level);
    }
}

void ConnectionManager::setOutput1(zorv::GlobalSettings::Outputs1 outputs)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setOutputs1(outputs);
    }
}

void ConnectionManager::setOutput2(zorv::GlobalSettings::Outputs2 outputs)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setOutputs2(outputs);
    }
}

void ConnectionManager::setOutput1Level(zorv::GlobalSettings::Outputs1Level level)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setOutputs1Level(level);
    }
}

void ConnectionManager::setOutput2Level(zorv::GlobalSettings::Outputs2Level level)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setOutputs2Level(level);
    }
}

void ConnectionManager::setExpGlobalVolume(zorv::GlobalSettings::ExpressionGlobalVolume volume)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setExpressionGlobalVolume(volume);
    }
}

void ConnectionManager::setExp1Polarity(zorv::GlobalSettings::Expression1Polarity polarity)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setExpression1Polarity(polarity);
    }
}

void ConnectionManager::setExp2Polarity(zorv::GlobalSettings::Expression2Polarity polarity)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setExpression2Polarity(polarity);
    }
}

void ConnectionManager::setExpToeSwitch(zorv::GlobalSettings::ExpressionToeSwitch toeSwitch)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setExpressionToeSwitch(toeSwitch);
    }
}

void ConnectionManager::setAmpCtrl1Polarity(zorv::GlobalSettings::AmpControl1Polarity polarity)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setAmpControl1Polarity(polarity);
    }
}

void ConnectionManager::setAmpCtrl2Polarity(zorv::GlobalSettings::AmpControl2Polarity polarity)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setAmpControl2Polarity(polarity);
    }
}

void ConnectionManager::setReampModeActive(bool active)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setReampModeActive(active);
    }
}

void ConnectionManager::setSampleRate(zorv::GlobalSettings::SampleRate sampleRate)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setSampleRate(sampleRate);
    }
}

void ConnectionManager::setMidiOut(zorv::GlobalSettings::MidiOutThruMerge outThruMerge)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setMidiOutThruMerge(outThruMerge);
    }
}

void ConnectionManager::setMidiReceiveChannel(zorv::GlobalSettings::MidiReceiveChannel channel)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setMidiReceiveChannel(channel);
    }
}

void ConnectionManager::setSendMidiClock(zorv::GlobalSettings::MidiOptions options)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setMidiSendClock(options);
    }
}

void ConnectionManager::setReceiveMidiClock(zorv::GlobalSettings::MidiReceiveClock receiveClock)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setMidiReceiveClock(receiveClock);
    }
}

void ConnectionManager::setSendMidiPresetChange(zorv::GlobalSettings::MidiOptions options)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setMidiSendPresetControlChange(options);
    }
}

void ConnectionManager::setReceiveMidiPresetChange(zorv::GlobalSettings::MidiOptions options)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setMidiReceivePresetChange(options);
    }
}

void ConnectionManager::setReceiveMidiControlChange(zorv::GlobalSettings::MidiOptions options)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setMidiReceiveControlChange(options);
    }
}

void ConnectionManager::setMidiChannelName(zorv::GlobalSettings::MidiReceiveChannel channel,
                                           const std::string& name)
{
    // The facade copies the name into the queued command: the caller's string may go at once.
    if (mDevice) {
        mDevice->mSettingsInterface.setMidiChannelName(channel, name);
    }
}

QMetaObject::Connection ConnectionManager::callOnInstrumentInputPadChanged(const QObject* context,
                                                                           std::function<void(bool)> callback)
{
    return subscribe(this, &ConnectionManager::instrumentInputPadChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnLineInputGainChanged(const QObject* context,
                                                                      std::function<void(int)> callback)
{
    return subscribe(this, &ConnectionManager::lineInputGainChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnMicInputGainChanged(const QObject* context,
                                                                     std::function<void(int)> callback)
{
    return subscribe(this, &ConnectionManager::micInputGainChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnLineInputGainReported(const QObject* context,
                                                                       std::function<void(int)> callback)
{
    return subscribe(this, &ConnectionManager::lineInputGainReported, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnMicInputGainReported(const QObject* context,
                                                                      std::function<void(int)> callback)
{
    return subscribe(this, &ConnectionManager::micInputGainReported, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnPlus45PhantomPowerChanged(const QObject* context,
                                                                           std::function<void(bool)> callback)
{
    return subscribe(this, &ConnectionManager::plus45PhantomPowerChanged, context, std::move(callback));
}

QMetaObject::Connection
ConnectionManager::callOnLoop3LevelChanged(const QObject* context,
                                           std::function<void(zorv::GlobalSettings::Loop3Level)> callback)
{
    return subscribe(this, &ConnectionManager::loop3LevelChanged, context, std::move(callback));
}

QMetaObject::Connection
ConnectionManager::callOnLoop4LevelChanged(const QObject* context,
                                           std::function<void(zorv::GlobalSettings::Loop4Level)> callback)
{
    return subscribe(this, &ConnectionManager::loop4LevelChanged, context, std::move(callback));
}

QMetaObject::Connection
ConnectionManager::callOnOutput1Changed(const QObject* context,
                                        std::function<void(zorv::GlobalSettings::Outputs1)> callback)
{
    return subscribe(this, &ConnectionManager::output1Changed, context, std::move(callback));
}

QMetaObject::Connection
ConnectionManager::callOnOutput2Changed(const QObject* context,
                                        std::function<void(zorv::GlobalSettings::Outputs2)> callback)
{
    return subscribe(this, &ConnectionManager::output2Changed, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnOutput1LevelChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::Outputs1Level)> callback)
{
    return subscribe(this, &ConnectionManager::output1LevelChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnOutput2LevelChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::Outputs2Level)> callback)
{
    return subscribe(this, &ConnectionManager::output2LevelChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnExpGlobalVolumeChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::ExpressionGlobalVolume)> callback)
{
    return subscribe(this, &ConnectionManager::expGlobalVolumeChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnExp1PolarityChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::Expression1Polarity)> callback)
{
    return subscribe(this, &ConnectionManager::exp1PolarityChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnExp2PolarityChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::Expression2Polarity)> callback)
{
    return subscribe(this, &ConnectionManager::exp2PolarityChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnExpToeSwitchChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::ExpressionToeSwitch)> callback)
{
    return subscribe(this, &ConnectionManager::expToeSwitchChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnAmpCtrl1PolarityChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::AmpControl1Polarity)> callback)
{
    return subscribe(this, &ConnectionManager::ampCtrl1PolarityChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnAmpCtrl2PolarityChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::AmpControl2Polarity)> callback)
{
    return subscribe(this, &ConnectionManager::ampCtrl2PolarityChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnReampModeActiveChanged(const QObject* context,
                                                                        std::function<void(bool)> callback)
{
    return subscribe(this, &ConnectionManager::reampModeActiveChanged, context, std::move(callback));
}

QMetaObject::Connection
ConnectionManager::callOnSampleRateChanged(const QObject* context,
                                           std::function<void(zorv::GlobalSettings::SampleRate)> callback)
{
    return subscribe(this, &ConnectionManager::sampleRateChanged, context, std::move(callback));
}

QMetaObject::Connection
ConnectionManager::callOnMidiOutChanged(const QObject* context,
                                        std::function<void(zorv::GlobalSettings::MidiOutThruMerge)> callback)
{
    return subscribe(this, &ConnectionManager::midiOutThruMergeChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnMidiReceiveChannelChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::MidiReceiveChannel)> callback)
{
    return subscribe(this, &ConnectionManager::midiReceiveChannelChanged, context, std::move(callback));
}

QMetaObject::Connection
ConnectionManager::callOnSendMidiClockChanged(const QObject* context,
                                              std::function<void(zorv::GlobalSettings::MidiOptions)> callback)
{
    return subscribe(this, &ConnectionManager::midiTransmitClockChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnReceiveMidiClockChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::MidiReceiveClock)> callback)
{
    return subscribe(this, &ConnectionManager::midiReceiveClockChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnSendMidiPresetChangeChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::MidiOptions)> callback)
{
    return subscribe(this, &ConnectionManager::midiTransmitPCsChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnReceiveMidiPresetChangeChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::MidiOptions)> callback)
{
    return subscribe(this, &ConnectionManager::midiReceivePCsChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnReceiveMidiControlChangeChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::MidiOptions)> callback)
{
    return subscribe(this, &ConnectionManager::midiReceiveCCsChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnMidiChannelNameChanged(
    const QObject* context, std::function<void(unsigned int, const std::string&)> callback)
{
    return subscribe(this, &ConnectionManager::midiChannelNameChanged, context, std::move(callback));
}

QMetaObject::Connection
ConnectionManager::callOnAllMidiChannelNamesChanged(const QObject* context,
                                                    std::function<void(const MidiChannelNames&)> callback)
{
    return subscribe(this, &ConnectionManager::allMidiChannelNamesChanged, context, std::move(callback));
}
