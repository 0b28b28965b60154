/*
 * Declares the contract for reading and changing the device's global settings, as pure virtual
 * functions without any state of their own. Control runs in a loop: a setter passes a value
 * towards the device, and the subscription for the same setting later delivers what came back.
 * There are no getters, so a caller that needs a current value must subscribe and keep the last
 * one delivered. Setters return void, so a call that had no effect looks the same to the caller as
 * one that worked.
 */
#pragma once

#include "Interfaces/SettingsInterface.h"
#include "Shared/GlobalSettings.h"
#include "device-bridge/DeviceRefusal.h"

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <string>

// The device's global input, output, expression-pedal, amp-control, re-amping, sample-rate and MIDI
// settings. Setters return at once and do nothing without a connected device; values reach the
// subscribers only when the device reports them (the line and mic gains are also shown at once).
//
// The callOn... subscriptions deliver through a queued connection in the context object's thread and end
// when the context object is destroyed; the returned connection may be used to end one earlier.
class IOSettingsManager : public virtual IDeviceRefusals
{
public:
    using MidiChannelNames = zorv::SettingsInterface::MidiChannelNames;

    // The outcome shows only in callOnInstrumentInputPadChanged, so a control bound to this switch
    // should follow that report rather than assume the call succeeded.
    virtual void setInstrumentInputPad(bool active) = 0;
    // One call can show up in two places: after setLineInputGain(6), callOnLineInputGainChanged
    // delivers 6 right away, while callOnLineInputGainReported delivers a gain only when the
    // device reports it. The plain int puts no limit on the value in the signature.
    virtual void setLineInputGain(int gain) = 0;
    // Follows the same two-step path as the line gain, through its own pair,
    // callOnMicInputGainChanged and callOnMicInputGainReported.
    virtual void setMicInputGain(int gain) = 0;
    // Unlike the gains, this is not shown ahead of the device: callOnPlus45PhantomPowerChanged
    // stays silent until the device reports the switch.
    virtual void setPlus45PhantomPower(bool enabled) = 0;
    virtual void setLoop3Level(zorv::GlobalSettings::Loop3Level level) = 0;
    virtual void setLoop4Level(zorv::GlobalSettings::Loop4Level level) = 0;
    // What an output carries and its level are separate settings with separate setters and
    // reports; setting one here does not pass a value for the other.
    virtual void setOutput1(zorv::GlobalSettings::Outputs1 outputs) = 0;
    virtual void setOutput2(zorv::GlobalSettings::Outputs2 outputs) = 0;
    virtual void setOutput1Level(zorv::GlobalSettings::Outputs1Level level) = 0;
    virtual void setOutput2Level(zorv::GlobalSettings::Outputs2Level level) = 0;
    virtual void setExpGlobalVolume(zorv::GlobalSettings::ExpressionGlobalVolume volume) = 0;
    virtual void setExp1Polarity(zorv::GlobalSettings::Expression1Polarity polarity) = 0;
    virtual void setExp2Polarity(zorv::GlobalSettings::Expression2Polarity polarity) = 0;
    virtual void setExpToeSwitch(zorv::GlobalSettings::ExpressionToeSwitch toeSwitch) = 0;
    virtual void setAmpCtrl1Polarity(zorv::GlobalSettings::AmpControl1Polarity polarity) = 0;
    virtual void setAmpCtrl2Polarity(zorv::GlobalSettings::AmpControl2Polarity polarity) = 0;
    virtual void setReampModeActive(bool active) = 0;
    // Code that depends on the rate should switch over when callOnSampleRateChanged arrives, not
    // when this call returns, because the old rate may still be in force then.
    virtual void setSampleRate(zorv::GlobalSettings::SampleRate sampleRate) = 0;
    virtual void setMidiOut(zorv::GlobalSettings::MidiOutThruMerge outThruMerge) = 0;
    // The type includes Omni as channel 0 beside channels 1 to 16, so 0 is a real choice here,
    // although setMidiChannelName sends nothing for it.
    virtual void setMidiReceiveChannel(zorv::GlobalSettings::MidiReceiveChannel channel) = 0;
    // This setter and the three for preset change and control change all take MidiOptions, so the
    // compiler cannot catch a call to the wrong one of the four.
    virtual void setSendMidiClock(zorv::GlobalSettings::MidiOptions options) = 0;
    // Receiving the clock has its own type, MidiReceiveClock, so a MidiOptions value for sending
    // the clock is not interchangeable with it by name.
    virtual void setReceiveMidiClock(zorv::GlobalSettings::MidiReceiveClock receiveClock) = 0;
    virtual void setSendMidiPresetChange(zorv::GlobalSettings::MidiOptions options) = 0;
    virtual void setReceiveMidiPresetChange(zorv::GlobalSettings::MidiOptions options) = 0;
    virtual void setReceiveMidiControlChange(zorv::GlobalSettings::MidiOptions options) = 0;
    // The name is copied before the call returns. Omni (channel 0) has no name: the device is sent nothing.
    virtual void setMidiChannelName(zorv::GlobalSettings::MidiReceiveChannel channel,
                                    const std::string& name) = 0;

    // As delivery is queued, the callback runs from the event loop of the context's thread and not
    // inside the setter call; a thread without a running event loop receives nothing. The function
    // object outlives this call, so whatever it captures by reference must live as long as the
    // connection.
    virtual QMetaObject::Connection callOnInstrumentInputPadChanged(const QObject* context,
                                                                    std::function<void(bool)> callback) = 0;
    // Suits a display that should follow the user's hand; a value seen here is no proof that the
    // device holds it.
    virtual QMetaObject::Connection callOnLineInputGainChanged(const QObject* context,
                                                               std::function<void(int)> callback) = 0;
    virtual QMetaObject::Connection callOnMicInputGainChanged(const QObject* context,
                                                              std::function<void(int)> callback) = 0;
    // The gains as the device itself reports them. A gain set from here shows through the two above before
    // the device has taken it; only these tell that it has.
    virtual QMetaObject::Connection callOnLineInputGainReported(const QObject* context,
                                                                std::function<void(int)> callback) = 0;
    // Use this, not callOnMicInputGainChanged, where a decision depends on the gain the device
    // really has.
    virtual QMetaObject::Connection callOnMicInputGainReported(const QObject* context,
                                                               std::function<void(int)> callback) = 0;
    // There is no separate "Reported" subscription for this or the settings below, since their
    // values already come only from the device.
    virtual QMetaObject::Connection callOnPlus45PhantomPowerChanged(const QObject* context,
                                                                    std::function<void(bool)> callback) = 0;
    virtual QMetaObject::Connection
    callOnLoop3LevelChanged(const QObject* context,
                            std::function<void(zorv::GlobalSettings::Loop3Level)> callback) = 0;
    virtual QMetaObject::Connection
    callOnLoop4LevelChanged(const QObject* context,
                            std::function<void(zorv::GlobalSettings::Loop4Level)> callback) = 0;
    // Says nothing about the level: a view showing both needs callOnOutput1LevelChanged too, and
    // must cope with one arriving before the other.
    virtual QMetaObject::Connection
    callOnOutput1Changed(const QObject* context,
                         std::function<void(zorv::GlobalSettings::Outputs1)> callback) = 0;
    virtual QMetaObject::Connection
    callOnOutput2Changed(const QObject* context,
                         std::function<void(zorv::GlobalSettings::Outputs2)> callback) = 0;
    virtual QMetaObject::Connection
    callOnOutput1LevelChanged(const QObject* context,
                              std::function<void(zorv::GlobalSettings::Outputs1Level)> callback) = 0;
    virtual QMetaObject::Connection
    callOnOutput2LevelChanged(const QObject* context,
                              std::function<void(zorv::GlobalSettings::Outputs2Level)> callback) = 0;
    virtual QMetaObject::Connection callOnExpGlobalVolumeChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::ExpressionGlobalVolume)> callback) = 0;
    virtual QMetaObject::Connection
    callOnExp1PolarityChanged(const QObject* context,
                              std::function<void(zorv::GlobalSettings::Expression1Polarity)> callback) = 0;
    virtual QMetaObject::Connection
    callOnExp2PolarityChanged(const QObject* context,
                              std::function<void(zorv::GlobalSettings::Expression2Polarity)> callback) = 0;
    virtual QMetaObject::Connection
    callOnExpToeSwitchChanged(const QObject* context,
                              std::function<void(zorv::GlobalSettings::ExpressionToeSwitch)> callback) = 0;
    virtual QMetaObject::Connection callOnAmpCtrl1PolarityChanged(
        const QObject* context, std::function<void(zorv::GlobalSettings::AmpControl1Polarity)> callback) = 0;
    virtual QMetaObject::Connection callOnAmpCtrl2PolarityChanged(
        const QObject* context, std::function<void(zorv::GlobalSettings::AmpControl2Polarity)> callback) = 0;
    // The settings' re-amp switch; the mixer's re-amp mode is reported apart from it.
    virtual QMetaObject::Connection callOnReampModeActiveChanged(const QObject* context,
                                                                 std::function<void(bool)> callback) = 0;
    virtual QMetaObject::Connection
    callOnSampleRateChanged(const QObject* context,
                            std::function<void(zorv::GlobalSettings::SampleRate)> callback) = 0;
    virtual QMetaObject::Connection
    callOnMidiOutChanged(const QObject* context,
                         std::function<void(zorv::GlobalSettings::MidiOutThruMerge)> callback) = 0;
    // A handler must accept 0 for Omni as well as 1 to 16, whereas callOnMidiChannelNameChanged
    // starts at 1.
    virtual QMetaObject::Connection callOnMidiReceiveChannelChanged(
        const QObject* context, std::function<void(zorv::GlobalSettings::MidiReceiveChannel)> callback) = 0;
    // The callback gets only the MidiOptions value, not which setting it belongs to. A handler
    // shared with the preset-change and control-change reports has to capture that itself.
    virtual QMetaObject::Connection
    callOnSendMidiClockChanged(const QObject* context,
                               std::function<void(zorv::GlobalSettings::MidiOptions)> callback) = 0;
    virtual QMetaObject::Connection
    callOnReceiveMidiClockChanged(const QObject* context,
                                  std::function<void(zorv::GlobalSettings::MidiReceiveClock)> callback) = 0;
    virtual QMetaObject::Connection
    callOnSendMidiPresetChangeChanged(const QObject* context,
                                      std::function<void(zorv::GlobalSettings::MidiOptions)> callback) = 0;
    virtual QMetaObject::Connection
    callOnReceiveMidiPresetChangeChanged(const QObject* context,
                                         std::function<void(zorv::GlobalSettings::MidiOptions)> callback) = 0;
    virtual QMetaObject::Connection callOnReceiveMidiControlChangeChanged(
        const QObject* context, std::function<void(zorv::GlobalSettings::MidiOptions)> callback) = 0;
    // The channel as MidiReceiveChannel numbers it: 1 to 16.
    virtual QMetaObject::Connection
    callOnMidiChannelNameChanged(const QObject* context,
                                 std::function<void(unsigned int, const std::string&)> callback) = 0;
    // All 17 names, Omni's first, empty ones included.
    virtual QMetaObject::Connection
    callOnAllMidiChannelNamesChanged(const QObject* context,
                                     std::function<void(const MidiChannelNames&)> callback) = 0;

protected:
    // Being protected, it stops outside code from deleting an object through an IOSettingsManager
    // pointer, so the owner must hold the implementing type; a std::unique_ptr to this interface
    // with the default deleter would not compile once it has to destroy the object.
    ~IOSettingsManager() = default;
};
