/*
 * Plays the device's side of the settings for tests, keeping text and callbacks but no setting
 * values. A command passes through describe() and record() into one list shared by all commands,
 * so their relative order can be checked. A subscription passes through keep(), which files the
 * callback under the subscribing method's own name; report() looks it up by that same string.
 * Commands and reports aren't linked: a setter calls no subscriber, so a test that wants the
 * device to confirm a change must report it itself. Subscribing has to come before the report, as
 * nothing is replayed to later subscribers.
 */
#pragma once

#include "device-bridge/ILocalBackupsManager.h"
#include "device-bridge/SettingsManager.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <any>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Every settings manager interface, recording each command as one line ("setTapLed 1") and keeping each
// subscription, so that a test can speak as the device with report(). Reports reach the subscribers at
// once, as the bridge's queued delivery would on the GUI thread; a subscriber whose context is gone hears
// nothing.
class RecordingSettingsManager : public SettingsManager, public ILocalBackupsManager
{
public:
    // Turns one value into the text used in a command line, with the branch chosen at compile time
    // from the exact type. For example true gives "1", the int -6 gives "-6", the float 0.25 gives
    // "0.25" and the string Lead gives "[Lead]". A type that is neither listed here nor an enum
    // must have a stream operator, or the call won't compile.
    template <typename Value>
    static std::string describe(const Value& v)
    {
        if constexpr (std::is_same_v<Value, bool>) {
            return v ? "1" : "0";
        } else if constexpr (std::is_same_v<Value, QString>) {
            // The brackets mark where a text starts and ends, so an empty name shows as "[]" and
            // one with spaces stays recognisable as a single value.
            return "[" + v.toStdString() + "]";
        } else if constexpr (std::is_same_v<Value, std::string>) {
            return "[" + v + "]";
        } else if constexpr (std::is_enum_v<Value>) {
            // Enums are written as their underlying number, because a scoped enum has no stream
            // output of its own. Expected lines in tests therefore depend on the enumerators'
            // values, and renumbering an enum changes them.
            return std::to_string(static_cast<long long>(v));
        } else {
            // A fresh stream uses the default format, with up to six significant digits and no
            // trailing zeros: 1.0f becomes "1" and a third becomes "0.333333".
            std::ostringstream text;
            text << v;
            return text.str();
        }
    }

    // Speaks as the device: every subscriber of `name` hears the values. The signature names the
    // callback's parameter types exactly as the interface declares them.
    template <typename Signature, typename... Values>
    int report(const std::string& name, Values&&... values)
    {
        // Counts the callbacks actually run, so a test can tell a report nobody heard (0) from one
        // that was delivered.
        int heard = 0;
        // Subscribers are called in the order in which they subscribed. A name without
        // subscriptions, or a misspelt one, gives an empty list and a result of 0, not an error.
        for (auto& subscriber : mSubscribers[name]) {
            // The context was destroyed after subscribing, or was null when given. The entry stays
            // in the list but is neither called nor counted.
            if (!subscriber.context) {
                continue;
            }
            // The cast succeeds only if Signature is exactly the one the callback was stored with;
            // otherwise it throws std::bad_any_cast. The values themselves may still convert:
            // report<void(float)>(name, 0.5) passes a double to a float callback, while
            // report<void(double)> would throw for the same subscriber.
            std::any_cast<std::function<Signature>&>(subscriber.callback)(std::forward<Values>(values)...);
            ++heard;
        }
        return heard;
    }

    // Counts subscriptions made, including those whose context is gone, so it can be higher than
    // what report() returns. It uses find() because it is const and must not create an entry for
    // an unknown name.
    int subscriberCount(const std::string& name) const
    {
        const auto found = mSubscribers.find(name);
        return found == mSubscribers.end() ? 0 : static_cast<int>(found->second.size());
    }

    // The commands so far, then forgotten.
    std::vector<std::string> take() { return std::exchange(commands, {}); }

    // Holds one line per command in call order. It can be read directly when the lines should
    // stay; take() empties it, so that the next check sees only newer commands.
    std::vector<std::string> commands;
    // The order in which subscriptions were made.
    std::vector<std::string> subscriptionOrder;

    // Like the other commands here, this only adds a line: true gives "setSwipeToLoadPreset 1".
    // Setting the same value twice gives two lines, which lets a test notice a redundant command.
    void setSwipeToLoadPreset(bool enabled) override
    {
        record(std::string("setSwipeToLoadPreset") + " " + describe(enabled));
    }
    void setWrapAroundSignalPath(bool enabled) override
    {
        record(std::string("setWrapAroundSignalPath") + " " + describe(enabled));
    }
    void setRetainGlobalEQ(bool retain) override
    {
        record(std::string("setRetainGlobalEQ") + " " + describe(retain));
    }
    void setDisplayBrightnessAuto(bool enabled) override
    {
        record(std::string("setDisplayBrightnessAuto") + " " + describe(enabled));
    }
    // The level is recorded as passed, without clamping or rounding to a step, so a value outside
    // the expected range shows up in the line. 0.5 gives "setDisplayBrightnessLevel 0.5".
    void setDisplayBrightnessLevel(float normalized) override
    {
        record(std::string("setDisplayBrightnessLevel") + " " + describe(normalized));
    }
    // The position goes through the enum branch of describe(), so the line ends in a number and
    // not in the enumerator's name.
    void setLooperPosition(zorv::GlobalSettings::LooperPosition position) override
    {
        record(std::string("setLooperPosition") + " " + describe(position));
    }
    void setSeamlessDelay(bool enabled) override
    {
        record(std::string("setSeamlessDelay") + " " + describe(enabled));
    }
    void setTunerDisplay(zorv::GlobalSettings::TunerDisplay tunerDisplay) override
    {
        record(std::string("setTunerDisplay") + " " + describe(tunerDisplay));
    }
    // The key given to keep() is this method's name, as in the subscribing methods below. A test
    // reaches the callback with report<void(bool)>("callOnSwipeToLoadPresetChanged", true).
    // Renaming a method means changing its string and the tests' strings too, since the compiler
    // doesn't tie them together.
    QMetaObject::Connection callOnSwipeToLoadPresetChanged(const QObject* context,
                                                           std::function<void(bool)> callback) override
    {
        return keep("callOnSwipeToLoadPresetChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnWrapAroundSignalPathChanged(const QObject* context,
                                                              std::function<void(bool)> callback) override
    {
        return keep("callOnWrapAroundSignalPathChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnRetainGlobalEQChanged(const QObject* context,
                                                        std::function<void(bool)> callback) override
    {
        return keep("callOnRetainGlobalEQChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnDisplayBrightnessAutoChanged(const QObject* context,
                                                               std::function<void(bool)> callback) override
    {
        return keep("callOnDisplayBrightnessAutoChanged", context, std::move(callback));
    }
    // Takes a float, so the report must be written with void(float), even when the value passed is
    // a double or an int literal.
    QMetaObject::Connection callOnDisplayBrightnessLevelChanged(const QObject* context,
                                                                std::function<void(float)> callback) override
    {
        return keep("callOnDisplayBrightnessLevelChanged", context, std::move(callback));
    }
    // The enum type is part of the stored signature. A report has to name
    // zorv::GlobalSettings::LooperPosition; using int instead would throw in the cast.
    QMetaObject::Connection
    callOnLooperPositionChanged(const QObject* context,
                                std::function<void(zorv::GlobalSettings::LooperPosition)> callback) override
    {
        return keep("callOnLooperPositionChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnSeamlessDelayChanged(const QObject* context,
                                                       std::function<void(bool)> callback) override
    {
        return keep("callOnSeamlessDelayChanged", context, std::move(callback));
    }
    QMetaObject::Connection
    callOnTunerDisplayChanged(const QObject* context,
                              std::function<void(zorv::GlobalSettings::TunerDisplay)> callback) override
    {
        return keep("callOnTunerDisplayChanged", context, std::move(callback));
    }
    // Each layout command has its own parameter type, but the recorded line shows only the number.
    // The command name at the front is what tells a preset layout from a songs or effects layout
    // with the same value.
    void setPresetModeLayout(zorv::GlobalSettings::PresetFootswitchModeLayout layout) override
    {
        record(std::string("setPresetModeLayout") + " " + describe(layout));
    }
    void setSongsModeLayout(zorv::GlobalSettings::SongsFootswitchModeLayoutAuto layout) override
    {
        record(std::string("setSongsModeLayout") + " " + describe(layout));
    }
    void setSongsLabelDisplay(zorv::GlobalSettings::SongsLabelDisplay display) override
    {
        record(std::string("setSongsLabelDisplay") + " " + describe(display));
    }
    void setEffectsModeLayout(zorv::GlobalSettings::EffectsFootswitchModeLayout layout) override
    {
        record(std::string("setEffectsModeLayout") + " " + describe(layout));
    }
    void setTapLed(zorv::GlobalSettings::TapLed tapLed) override
    {
        record(std::string("setTapLed") + " " + describe(tapLed));
    }
    void setTapTempoMode(zorv::GlobalSettings::TapTempoMode mode) override
    {
        record(std::string("setTapTempoMode") + " " + describe(mode));
    }
    // The four default colour setters share one enum type, the inactive ones included. Passing one
    // setter's colour to another therefore compiles, and only the name in the recorded line shows
    // which was called.
    void setDefaultFootswitchColorActive(zorv::GlobalSettings::DefaultFootswitchColorActive color) override
    {
        record(std::string("setDefaultFootswitchColorActive") + " " + describe(color));
    }
    void setDefaultFootswitchColorInactive(zorv::GlobalSettings::DefaultFootswitchColorActive color) override
    {
        record(std::string("setDefaultFootswitchColorInactive") + " " + describe(color));
    }
    void setDefaultPresetFootswitchColor(zorv::GlobalSettings::DefaultFootswitchColorActive color) override
    {
        record(std::string("setDefaultPresetFootswitchColor") + " " + describe(color));
    }
    // The longest of the four colour names begins with the name of the setter before it. A test
    // that searches for "setDefaultPresetFootswitchColor" as a mere prefix would match both;
    // comparing whole lines keeps them apart.
    void
    setDefaultPresetFootswitchColorInactive(zorv::GlobalSettings::DefaultFootswitchColorActive color) override
    {
        record(std::string("setDefaultPresetFootswitchColorInactive") + " " + describe(color));
    }
    void setSceneChangeBehavior(zorv::GlobalSettings::SceneChangeBehavior behavior) override
    {
        record(std::string("setSceneChangeBehavior") + " " + describe(behavior));
    }
    // Recorded through the bool branch: false gives "setCloseTunerOnPresetLoad 0".
    void setCloseTunerOnPresetLoad(bool close) override
    {
        record(std::string("setCloseTunerOnPresetLoad") + " " + describe(close));
    }
    QMetaObject::Connection callOnPresetModeLayoutChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::PresetFootswitchModeLayout)> callback) override
    {
        return keep("callOnPresetModeLayoutChanged", context, std::move(callback));
    }
    // The signature uses SongsFootswitchModeLayoutAuto, the same type as setSongsModeLayout(), and
    // a report must spell it that way.
    QMetaObject::Connection callOnSongsModeLayoutChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::SongsFootswitchModeLayoutAuto)> callback) override
    {
        return keep("callOnSongsModeLayoutChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnSongsLabelDisplayChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::SongsLabelDisplay)> callback) override
    {
        return keep("callOnSongsLabelDisplayChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnEffectsModeLayoutChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::EffectsFootswitchModeLayout)> callback) override
    {
        return keep("callOnEffectsModeLayoutChanged", context, std::move(callback));
    }
    // Reported separately from the preset, songs and effects layouts, with a ModeLayout value. No
    // command in this class has a matching name, so a test produces this change through report()
    // alone.
    QMetaObject::Connection
    callOnModeLayoutChanged(const QObject* context,
                            std::function<void(zorv::GlobalSettings::ModeLayout)> callback) override
    {
        return keep("callOnModeLayoutChanged", context, std::move(callback));
    }
    QMetaObject::Connection
    callOnTapLedChanged(const QObject* context,
                        std::function<void(zorv::GlobalSettings::TapLed)> callback) override
    {
        return keep("callOnTapLedChanged", context, std::move(callback));
    }
    QMetaObject::Connection
    callOnTapTempoModeChanged(const QObject* context,
                              std::function<void(zorv::GlobalSettings::TapTempoMode)> callback) override
    {
        return keep("callOnTapTempoModeChanged", context, std::move(callback));
    }
    // The four colour subscriptions have the same signature. A report under the wrong one of their
    // names therefore doesn't throw; it reaches the other name's subscribers, or returns 0 if
    // there are none.
    QMetaObject::Connection callOnDefaultFootswitchColorActiveChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::DefaultFootswitchColorActive)> callback) override
    {
        return keep("callOnDefaultFootswitchColorActiveChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnDefaultFootswitchColorInactiveChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::DefaultFootswitchColorActive)> callback) override
    {
        return keep("callOnDefaultFootswitchColorInactiveChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnDefaultPresetFootswitchColorChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::DefaultFootswitchColorActive)> callback) override
    {
        return keep("callOnDefaultPresetFootswitchColorChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnDefaultPresetFootswitchColorInactiveChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::DefaultFootswitchColorActive)> callback) override
    {
        return keep("callOnDefaultPresetFootswitchColorInactiveChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnSceneChangeBehaviorChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::SceneChangeBehavior)> callback) override
    {
        return keep("callOnSceneChangeBehaviorChanged", context, std::move(callback));
    }
    // A plain bool subscription; report<void(bool)>("callOnCloseTunerOnPresetLoadChanged", false)
    // calls it with false.
    QMetaObject::Connection callOnCloseTunerOnPresetLoadChanged(const QObject* context,
                                                                std::function<void(bool)> callback) override
    {
        return keep("callOnCloseTunerOnPresetLoadChanged", context, std::move(callback));
    }
    void setInstrumentInputPad(bool active) override
    {
        record(std::string("setInstrumentInputPad") + " " + describe(active));
    }
    // The gain is a signed int, written as it comes and without a unit: -6 gives "setLineInputGain
    // -6". No limit is applied, so range checks belong to the code under test.
    void setLineInputGain(int gain) override
    {
        record(std::string("setLineInputGain") + " " + describe(gain));
    }
    void setMicInputGain(int gain) override { record(std::string("setMicInputGain") + " " + describe(gain)); }
    void setPlus45PhantomPower(bool enabled) override
    {
        record(std::string("setPlus45PhantomPower") + " " + describe(enabled));
    }
    // The loop number is part of the command name and not a value, so level 1 for this loop reads
    // "setLoop3Level 1", and the other loop's line differs in its name.
    void setLoop3Level(zorv::GlobalSettings::Loop3Level level) override
    {
        record(std::string("setLoop3Level") + " " + describe(level));
    }
    void setLoop4Level(zorv::GlobalSettings::Loop4Level level) override
    {
        record(std::string("setLoop4Level") + " " + describe(level));
    }
    // The routing and the level of an output are separate commands, so a change of both leaves two
    // lines, in the order in which they were made.
    void setOutput1(zorv::GlobalSettings::Outputs1 outputs) override
    {
        record(std::string("setOutput1") + " " + describe(outputs));
    }
    void setOutput2(zorv::GlobalSettings::Outputs2 outputs) override
    {
        record(std::string("setOutput2") + " " + describe(outputs));
    }
    void setOutput1Level(zorv::GlobalSettings::Outputs1Level level) override
    {
        record(std::string("setOutput1Level") + " " + describe(level));
    }
    void setOutput2Level(zorv::GlobalSettings::Outputs2Level level) override
    {
        record(std::string("setOutput2Level") + " " + describe(level));
    }
    // The three expression settings from here on that take a volume or polarity, and the toe
    // switch after them, each record one enum number. None of them alters another, as no setting
    // is stored.
    void setExpGlobalVolume(zorv::GlobalSettings::ExpressionGlobalVolume volume) override
    {
        record(std::string("setExpGlobalVolume") + " " + describe(volume));
    }
    void setExp1Polarity(zorv::GlobalSettings::Expression1Polarity polarity) override
    {
        record(std::string("setExp1Polarity") + " " + describe(polarity));
    }
    void setExp2Polarity(zorv::GlobalSettings::Expression2Polarity polarity) override
    {
        record(std::string("setExp2Polarity") + " " + describe(polarity));
    }
    void setExpToeSwitch(zorv::GlobalSettings::ExpressionToeSwitch toeSwitch) override
    {
        record(std::string("setExpToeSwitch") + " " + describe(toeSwitch));
    }
    void setAmpCtrl1Polarity(zorv::GlobalSettings::AmpControl1Polarity polarity) override
    {
        record(std::string("setAmpCtrl1Polarity") + " " + describe(polarity));
    }
    void setAmpCtrl2Polarity(zorv::GlobalSettings::AmpControl2Polarity polarity) override
    {
        record(std::string("setAmpCtrl2Polarity") + " " + describe(polarity));
    }
    // Reamp mode is a bool and gives "1" or "0", unlike the enum settings around it, whose lines
    // may end in other numbers.
    void setReampModeActive(bool active) override
    {
        record(std::string("setReampModeActive") + " " + describe(active));
    }
    void setSampleRate(zorv::GlobalSettings::SampleRate sampleRate) override
    {
        record(std::string("setSampleRate") + " " + describe(sampleRate));
    }
    // The recorded name is the short "setMidiOut", though the value is of type MidiOutThruMerge.
    // Tests match on the method name.
    void setMidiOut(zorv::GlobalSettings::MidiOutThruMerge outThruMerge) override
    {
        record(std::string("setMidiOut") + " " + describe(outThruMerge));
    }
    void setMidiReceiveChannel(zorv::GlobalSettings::MidiReceiveChannel channel) override
    {
        record(std::string("setMidiReceiveChannel") + " " + describe(channel));
    }
    // Sending and receiving the clock take different types: MidiOptions here and MidiReceiveClock
    // in setReceiveMidiClock(). The same number in the two lines need not mean the same choice.
    void setSendMidiClock(zorv::GlobalSettings::MidiOptions options) override
    {
        record(std::string("setSendMidiClock") + " " + describe(options));
    }
    void setReceiveMidiClock(zorv::GlobalSettings::MidiReceiveClock receiveClock) override
    {
        record(std::string("setReceiveMidiClock") + " " + describe(receiveClock));
    }
    void setSendMidiPresetChange(zorv::GlobalSettings::MidiOptions options) override
    {
        record(std::string("setSendMidiPresetChange") + " " + describe(options));
    }
    // Uses the same MidiOptions type as the matching send command, so the word Send or Receive in
    // the line is what separates the two directions.
    void setReceiveMidiPresetChange(zorv::GlobalSettings::MidiOptions options) override
    {
        record(std::string("setReceiveMidiPresetChange") + " " + describe(options));
    }
    void setReceiveMidiControlChange(zorv::GlobalSettings::MidiOptions options) override
    {
        record(std::string("setReceiveMidiControlChange") + " " + describe(options));
    }
    // Records two values, channel first: a channel whose enum value is 3 and the name Lead give
    // "setMidiChannelName 3 [Lead]". The number is the enumerator's value, which need not equal
    // the channel number shown to a user.
    void setMidiChannelName(zorv::GlobalSettings::MidiReceiveChannel channel,
                            const std::string& name) override
    {
        record(std::string("setMidiChannelName") + " " + describe(channel) + " " + describe(name));
    }
    QMetaObject::Connection callOnInstrumentInputPadChanged(const QObject* context,
                                                            std::function<void(bool)> callback) override
    {
        return keep("callOnInstrumentInputPadChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnLineInputGainChanged(const QObject* context,
                                                       std::function<void(int)> callback) override
    {
        return keep("callOnLineInputGainChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnMicInputGainChanged(const QObject* context,
                                                      std::function<void(int)> callback) override
    {
        return keep("callOnMicInputGainChanged", context, std::move(callback));
    }
    // Line and mic gain each have a Changed and a Reported subscription with the same signature.
    // They are filed under separate names, and reporting one doesn't call the other, so a test for
    // code that listens to both must send both.
    QMetaObject::Connection callOnLineInputGainReported(const QObject* context,
                                                        std::function<void(int)> callback) override
    {
        return keep("callOnLineInputGainReported", context, std::move(callback));
    }
    QMetaObject::Connection callOnMicInputGainReported(const QObject* context,
                                                       std::function<void(int)> callback) override
    {
        return keep("callOnMicInputGainReported", context, std::move(callback));
    }
    QMetaObject::Connection callOnPlus45PhantomPowerChanged(const QObject* context,
                                                            std::function<void(bool)> callback) override
    {
        return keep("callOnPlus45PhantomPowerChanged", context, std::move(callback));
    }
    // The signature carries this loop's own level type, so a report for it names Loop3Level, and
    // one for the subscription below names Loop4Level.
    QMetaObject::Connection
    callOnLoop3LevelChanged(const QObject* context,
                            std::function<void(zorv::GlobalSettings::Loop3Level)> callback) override
    {
        return keep("callOnLoop3LevelChanged", context, std::move(callback));
    }
    QMetaObject::Connection
    callOnLoop4LevelChanged(const QObject* context,
                            std::function<void(zorv::GlobalSettings::Loop4Level)> callback) override
    {
        return keep("callOnLoop4LevelChanged", context, std::move(callback));
    }
    QMetaObject::Connection
    callOnOutput1Changed(const QObject* context,
                         std::function<void(zorv::GlobalSettings::Outputs1)> callback) override
    {
        return keep("callOnOutput1Changed", context, std::move(callback));
    }
    QMetaObject::Connection
    callOnOutput2Changed(const QObject* context,
                         std::function<void(zorv::GlobalSettings::Outputs2)> callback) override
    {
        return keep("callOnOutput2Changed", context, std::move(callback));
    }
    // Level and routing of an output are subscribed to separately; a report of one leaves the
    // other's subscribers untouched.
    QMetaObject::Connection
    callOnOutput1LevelChanged(const QObject* context,
                              std::function<void(zorv::GlobalSettings::Outputs1Level)> callback) override
    {
        return keep("callOnOutput1LevelChanged", context, std::move(callback));
    }
    QMetaObject::Connection
    callOnOutput2LevelChanged(const QObject* context,
                              std::function<void(zorv::GlobalSettings::Outputs2Level)> callback) override
    {
        return keep("callOnOutput2LevelChanged", context, std::move(callback));
    }
    // The type in the signature is ExpressionGlobalVolume, longer than the Exp in the method name.
    // The report's string follows the method, and its signature follows the type.
    QMetaObject::Connection callOnExpGlobalVolumeChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::ExpressionGlobalVolume)> callback) override
    {
        return keep("callOnExpGlobalVolumeChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnExp1PolarityChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::Expression1Polarity)> callback) override
    {
        return keep("callOnExp1PolarityChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnExp2PolarityChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::Expression2Polarity)> callback) override
    {
        return keep("callOnExp2PolarityChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnExpToeSwitchChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::ExpressionToeSwitch)> callback) override
    {
        return keep("callOnExpToeSwitchChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnAmpCtrl1PolarityChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::AmpControl1Polarity)> callback) override
    {
        return keep("callOnAmpCtrl1PolarityChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnAmpCtrl2PolarityChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::AmpControl2Polarity)> callback) override
    {
        return keep("callOnAmpCtrl2PolarityChanged", context, std::move(callback));
    }
    // Reported with void(bool), while the sample rate and the MIDI settings that follow need their
    // enum types in the signature.
    QMetaObject::Connection callOnReampModeActiveChanged(const QObject* context,
                                                         std::function<void(bool)> callback) override
    {
        return keep("callOnReampModeActiveChanged", context, std::move(callback));
    }
    QMetaObject::Connection
    callOnSampleRateChanged(const QObject* context,
                            std::function<void(zorv::GlobalSettings::SampleRate)> callback) override
    {
        return keep("callOnSampleRateChanged", context, std::move(callback));
    }
    QMetaObject::Connection
    callOnMidiOutChanged(const QObject* context,
                         std::function<void(zorv::GlobalSettings::MidiOutThruMerge)> callback) override
    {
        return keep("callOnMidiOutChanged", context, std::move(callback));
    }
    // Carries the channel as the enum type, unlike the channel name subscription further down,
    // which takes a plain unsigned number.
    QMetaObject::Connection callOnMidiReceiveChannelChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::MidiReceiveChannel)> callback) override
    {
        return keep("callOnMidiReceiveChannelChanged", context, std::move(callback));
    }
    // Several MIDI subscriptions share the MidiOptions signature. As with the colours, a report
    // under the wrong name isn't caught by the cast, so its return value is worth checking.
    QMetaObject::Connection
    callOnSendMidiClockChanged(const QObject* context,
                               std::function<void(zorv::GlobalSettings::MidiOptions)> callback) override
    {
        return keep("callOnSendMidiClockChanged", context, std::move(callback));
    }
    // Takes MidiReceiveClock and not MidiOptions, so copying the send clock's report and changing
    // only the name would throw std::bad_any_cast.
    QMetaObject::Connection callOnReceiveMidiClockChanged(
        const QObject* context, std::function<void(zorv::GlobalSettings::MidiReceiveClock)> callback) override
    {
        return keep("callOnReceiveMidiClockChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnSendMidiPresetChangeChanged(
        const QObject* context, std::function<void(zorv::GlobalSettings::MidiOptions)> callback) override
    {
        return keep("callOnSendMidiPresetChangeChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnReceiveMidiPresetChangeChanged(
        const QObject* context, std::function<void(zorv::GlobalSettings::MidiOptions)> callback) override
    {
        return keep("callOnReceiveMidiPresetChangeChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnReceiveMidiControlChangeChanged(
        const QObject* context, std::function<void(zorv::GlobalSettings::MidiOptions)> callback) override
    {
        return keep("callOnReceiveMidiControlChangeChanged", context, std::move(callback));
    }
    // The channel is an unsigned int here, while setMidiChannelName() takes a MidiReceiveChannel.
    // A report needs void(unsigned int, const std::string&), with the reference and const as
    // written, because they are part of the function type.
    QMetaObject::Connection
    callOnMidiChannelNameChanged(const QObject* context,
                                 std::function<void(unsigned int, const std::string&)> callback) override
    {
        return keep("callOnMidiChannelNameChanged", context, std::move(callback));
    }
    // Delivers the whole set of names in one call. It is independent of the single-name
    // subscription above: a report here doesn't produce one call per channel there.
    QMetaObject::Connection
    callOnAllMidiChannelNamesChanged(const QObject* context,
                                     std::function<void(const MidiChannelNames&)> callback) override
    {
        return keep("callOnAllMidiChannelNamesChanged", context, std::move(callback));
    }
    // Two values follow the name, the output and then its state. An output with the value 2
    // switched on gives "setGlobalEqChannelState 2 1".
    void setGlobalEqChannelState(zorv::MixerOutputID channel, bool active) override
    {
        record(std::string("setGlobalEqChannelState") + " " + describe(channel) + " " + describe(active));
    }
    // Band first, then level: a band with the value 3 set to -1.5 gives "setGlobalEqBandLevel 3
    // -1.5". Each call leaves its own line, so a dragged slider can be checked for how many
    // commands it sent.
    void setGlobalEqBandLevel(zorv::ZQVGlobalEQBands band, float level) override
    {
        record(std::string("setGlobalEqBandLevel") + " " + describe(band) + " " + describe(level));
    }
    void setGlobalEqOverallGain(float gain) override
    {
        record(std::string("setGlobalEqOverallGain") + " " + describe(gain));
    }
    // Commands without values record the bare name, with no trailing space. The answer doesn't
    // follow by itself; a test sends the display data with report().
    void requestGlobalEqDisplayInfo() override { record("requestGlobalEqDisplayInfo"); }
    // Setting and saving a user EQ take the same value and differ only in the verb of the line.
    // Since all commands share one list, a test can check which of the two came first.
    void setGlobalUserEq(zorv::UserEq userEq) override
    {
        record(std::string("setGlobalUserEq") + " " + describe(userEq));
    }
    void saveGlobalUserEq(zorv::UserEq userEq) override
    {
        record(std::string("saveGlobalUserEq") + " " + describe(userEq));
    }
    // The user EQ's number comes before the bracketed name, and an empty name is still visible:
    // "setUserEqName 1 []" for the value 1.
    void setUserEqName(zorv::UserEq userEq, const std::string& name) override
    {
        record(std::string("setUserEqName") + " " + describe(userEq) + " " + describe(name));
    }
    // The band levels travel by const reference together with a float. Both must appear in the
    // report's signature: void(const GlobalEqBandLevels&, float).
    QMetaObject::Connection
    callOnGlobalEqDisplayInfoChanged(const QObject* context,
                                     std::function<void(const GlobalEqBandLevels&, float)> callback) override
    {
        return keep("callOnGlobalEqDisplayInfoChanged", context, std::move(callback));
    }
    // Has the same signature as the display info subscription but its own key, so a test can reach
    // either one without the other.
    QMetaObject::Connection
    callOnGlobalEqReported(const QObject* context,
                           std::function<void(const GlobalEqBandLevels&, float)> callback) override
    {
        return keep("callOnGlobalEqReported", context, std::move(callback));
    }
    // The Changed and Reported forms of the channel state are separate keys, as they are for the
    // input gains. Both pass the output first and its state second.
    QMetaObject::Connection
    callOnEqChannelStateChanged(const QObject* context,
                                std::function<void(zorv::MixerOutputID, bool)> callback) override
    {
        return keep("callOnEqChannelStateChanged", context, std::move(callback));
    }
    QMetaObject::Connection
    callOnEqChannelStateReported(const QObject* context,
                                 std::function<void(zorv::MixerOutputID, bool)> callback) override
    {
        return keep("callOnEqChannelStateReported", context, std::move(callback));
    }
    QMetaObject::Connection callOnUserEqStateChanged(const QObject* context,
                                                     std::function<void(zorv::UserEq)> callback) override
    {
        return keep("callOnUserEqStateChanged", context, std::move(callback));
    }
    // All four names arrive in one call and have the same type. The order of the arguments is the
    // only thing that tells them apart, so a swapped pair in a report compiles and runs.
    QMetaObject::Connection callOnUserEqNamesChanged(
        const QObject* context,
        std::function<void(const std::string&, const std::string&, const std::string&, const std::string&)>
            callback) override
    {
        return keep("callOnUserEqNamesChanged", context, std::move(callback));
    }
    void setMasterVolumeLevel(float level) override
    {
        record(std::string("setMasterVolumeLevel") + " " + describe(level));
    }
    // Starting and stopping only leave lines; no timer runs and no data is produced. Whether each
    // start is matched by a stop has to be read from the recorded sequence.
    void startRequestingMixerChannelsData() override
    {
        record(std::string("startRequestingMixerChannelsData"));
    }
    void stopRequestingMixerChannelsData() override
    {
        record(std::string("stopRequestingMixerChannelsData"));
    }
    // Its name is distinct from the start command, so a single request can't be mistaken for the
    // beginning of continuous ones.
    void requestMixerChannelsDataOnce() override { record(std::string("requestMixerChannelsDataOnce")); }
    // Receives the level as a float. setMasterVolumeLevel() doesn't call it, so code that waits
    // for the device's confirmation sees none until the test reports it.
    QMetaObject::Connection callOnMasterVolumeLevelChanged(const QObject* context,
                                                           std::function<void(float)> callback) override
    {
        return keep("callOnMasterVolumeLevelChanged", context, std::move(callback));
    }
    // Activating the tuner has no effect on the other tuner commands here: muting or choosing
    // inputs is recorded whether or not the tuner was activated first.
    void setTunerActive(bool active) override
    {
        record(std::string("setTunerActive") + " " + describe(active));
    }
    void setTunerMuted(bool muted) override { record(std::string("setTunerMuted") + " " + describe(muted)); }
    // The mic and instrument inputs are set by two commands, but callOnTunerInputsChanged()
    // reports both states together.
    void setTunerMicInputEnabled(bool enabled) override
    {
        record(std::string("setTunerMicInputEnabled") + " " + describe(enabled));
    }
    void setTunerInstrumentInputEnabled(bool enabled) override
    {
        record(std::string("setTunerInstrumentInputEnabled") + " " + describe(enabled));
    }
    // Written as a whole number without a unit: 440 gives "setTunerReferenceFrequency 440".
    void setTunerReferenceFrequency(int hz) override
    {
        record(std::string("setTunerReferenceFrequency") + " " + describe(hz));
    }
    QMetaObject::Connection callOnTunerActiveChanged(const QObject* context,
                                                     std::function<void(bool)> callback) override
    {
        return keep("callOnTunerActiveChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnTunerMutedChanged(const QObject* context,
                                                    std::function<void(bool)> callback) override
    {
        return keep("callOnTunerMutedChanged", context, std::move(callback));
    }
    // Two bools in one call. Swapping them in a report isn't caught by the compiler, so the order
    // has to follow the interface.
    QMetaObject::Connection callOnTunerInputsChanged(const QObject* context,
                                                     std::function<void(bool, bool)> callback) override
    {
        return keep("callOnTunerInputsChanged", context, std::move(callback));
    }
    // The pair is an int and then a float. The report's signature must be void(int, float), though
    // an int literal may be passed for the second value.
    QMetaObject::Connection callOnTunerNoteStatusUpdated(const QObject* context,
                                                         std::function<void(int, float)> callback) override
    {
        return keep("callOnTunerNoteStatusUpdated", context, std::move(callback));
    }
    // This name breaks the usual pattern, with Update at the front and no Changed at the end. It
    // takes a bool and is a different subscription from callOnTunerDisplayChanged(), which takes
    // an enum.
    QMetaObject::Connection callOnUpdateTunerDisplay(const QObject* context,
                                                     std::function<void(bool)> callback) override
    {
        return keep("callOnUpdateTunerDisplay", context, std::move(callback));
    }
    // Ends in Set where most others end in Changed. A report that guesses the usual ending would
    // find no subscriber and return 0.
    QMetaObject::Connection callOnTunerReferenceFrequencySet(const QObject* context,
                                                             std::function<void(int)> callback) override
    {
        return keep("callOnTunerReferenceFrequencySet", context, std::move(callback));
    }
    void unpairAllBluetoothDevices() override { record(std::string("unpairAllBluetoothDevices")); }
    // The QString is converted to UTF-8 for the line, so an expected text with non-ASCII letters
    // must be UTF-8 as well. The name Stage gives "setBluetoothDeviceName [Stage]".
    void setBluetoothDeviceName(const QString& name) override
    {
        record(std::string("setBluetoothDeviceName") + " " + describe(name));
    }
    void setBluetoothEnabled(bool enabled) override
    {
        record(std::string("setBluetoothEnabled") + " " + describe(enabled));
    }
    // Accepting and rejecting carry no value, so the line doesn't say which pairing request was
    // answered. A test that reports several requests has to rely on the order of the lines.
    void acceptBluetoothPairRequest() override { record(std::string("acceptBluetoothPairRequest")); }
    void rejectBluetoothPairRequest() override { record(std::string("rejectBluetoothPairRequest")); }
    // Subscriptions without values are reported with an empty parameter list:
    // report<void()>("callOnAllBluetoothDevicesUnpaired"). Success and failure of unpairing are
    // two keys, and the test decides which one the device answers with.
    QMetaObject::Connection callOnAllBluetoothDevicesUnpaired(const QObject* context,
                                                              std::function<void()> callback) override
    {
        return keep("callOnAllBluetoothDevicesUnpaired", context, std::move(callback));
    }
    QMetaObject::Connection callOnBluetoothUnpairAllDevicesFailed(const QObject* context,
                                                                  std::function<void()> callback) override
    {
        return keep("callOnBluetoothUnpairAllDevicesFailed", context, std::move(callback));
    }
    // Takes a const QString&, unlike the std::string used for the MIDI channel names, so the
    // signature in the report has to name QString.
    QMetaObject::Connection
    callOnBluetoothDeviceNameChanged(const QObject* context,
                                     std::function<void(const QString&)> callback) override
    {
        return keep("callOnBluetoothDeviceNameChanged", context, std::move(callback));
    }
    QMetaObject::Connection callOnBluetoothEnabledChanged(const QObject* context,
                                                          std::function<void(bool)> callback) override
    {
        return keep("callOnBluetoothEnabledChanged", context, std::move(callback));
    }
    // The value is an unsigned number. The signature void(unsigned) is the same type as
    // void(unsigned int), so either spelling works in a report, but void(int) throws.
    QMetaObject::Connection callOnBluetoothPairRequested(const QObject* context,
                                                         std::function<void(unsigned)> callback) override
    {
        return keep("callOnBluetoothPairRequested", context, std::move(callback));
    }
    // Only asks; no card state is kept here. The reply comes when the test reports
    // callOnIsSdCardMountedReceived with a bool and a text.
    void requestIsSdCardMounted() override { record(std::string("requestIsSdCardMounted")); }
    // The file name is recorded unchanged inside brackets, with no check of its form or extension,
    // so a test sees exactly what the code under test composed: "requestBackupToSdCard [a.bin]"
    // for a.bin.
    void requestBackupToSdCard(const QString& filename) override
    {
        record(std::string("requestBackupToSdCard") + " " + describe(filename));
    }
    void requestRestoreFromSdCard(const QString& filename) override
    {
        record(std::string("requestRestoreFromSdCard") + " " + describe(filename));
    }
    // The list isn't invented here. Until a test reports callOnRestoreFilesOnSdCardReceived, the
    // code under test stays in its waiting state, which makes that state easy to examine.
    void requestListOfRestoreFilesOnSdCard() override
    {
        record(std::string("requestListOfRestoreFilesOnSdCard"));
    }
    QMetaObject::Connection
    callOnIsSdCardMountedReceived(const QObject* context,
                                  std::function<void(bool, const std::string&)> callback) override
    {
        return keep("callOnIsSdCardMountedReceived", context, std::move(callback));
    }
    // An empty QStringList is a valid report and still calls the subscriber, which differs from
    // sending no report at all.
    QMetaObject::Connection
    callOnRestoreFilesOnSdCardReceived(const QObject* context,
                                       std::function<void(const QStringList&)> callback) override
    {
        return keep("callOnRestoreFilesOnSdCardReceived", context, std::move(callback));
    }
    // The stages of a backup are independent keys, and no order among them is enforced. A test can
    // play a full run, stop halfway, or report a failure at any point.
    QMetaObject::Connection callOnBackupStarted(const QObject* context,
                                                std::function<void()> callback) override
    {
        return keep("callOnBackupStarted", context, std::move(callback));
    }
    // Progress is a pair of signed ints for a backup. The restore counterpart uses unsigned
    // values, so the two reports need different signatures.
    QMetaObject::Connection callOnBackupTransmitProgress(const QObject* context,
                                                         std::function<void(int, int)> callback) override
    {
        return keep("callOnBackupTransmitProgress", context, std::move(callback));
    }
    // Transmit complete, transmit success and backup success are three separate subscriptions.
    // Only the transmit success one carries a text, so its report needs void(const std::string&)
    // and the other two need void().
    QMetaObject::Connection callOnBackupTransmitComplete(const QObject* context,
                                                         std::function<void()> callback) override
    {
        return keep("callOnBackupTransmitComplete", context, std::move(callback));
    }
    QMetaObject::Connection
    callOnBackupTransmitSuccess(const QObject* context,
                                std::function<void(const std::string&)> callback) override
    {
        return keep("callOnBackupTransmitSuccess", context, std::move(callback));
    }
    QMetaObject::Connection callOnBackupFailed(const QObject* context,
                                               std::function<void()> callback) override
    {
        return keep("callOnBackupFailed", context, std::move(callback));
    }
    QMetaObject::Connection callOnBackupSuccess(const QObject* context,
                                                std::function<void()> callback) override
    {
        return keep("callOnBackupSuccess", context, std::move(callback));
    }
    QMetaObject::Connection callOnRestoreStarted(const QObject* context,
                                                 std::function<void()> callback) override
    {
        return keep("callOnRestoreStarted", context, std::move(callback));
    }
    // The signature is void(unsigned, unsigned). Reusing the backup's void(int, int) here throws
    // std::bad_any_cast, even if the numbers passed are the same.
    QMetaObject::Connection
    callOnRestoreTransmitProgress(const QObject* context,
                                  std::function<void(unsigned, unsigned)> callback) override
    {
        return keep("callOnRestoreTransmitProgress", context, std::move(callback));
    }
    QMetaObject::Connection callOnRestoreTransmitComplete(const QObject* context,
                                                          std::function<void()> callback) override
    {
        return keep("callOnRestoreTransmitComplete", context, std::move(callback));
    }
    // Failure and success of a restore are separate keys, and reporting one doesn't rule out the
    // other later; a test must send the single outcome it means.
    QMetaObject::Connection callOnRestoreFailed(const QObject* context,
                                                std::function<void()> callback) override
    {
        return keep("callOnRestoreFailed", context, std::move(callback));
    }
    QMetaObject::Connection callOnRestoreSuccess(const QObject* context,
                                                 std::function<void()> callback) override
    {
        return keep("callOnRestoreSuccess", context, std::move(callback));
    }
    // Independent of the restore reports: success doesn't imply it, so a test that expects the
    // restart notice has to report this as well.
    QMetaObject::Connection callOnRestartNeeded(const QObject* context,
                                                std::function<void()> callback) override
    {
        return keep("callOnRestartNeeded", context, std::move(callback));
    }

    // The device's refusals, heard through report<void(DeviceRefusal)>("callOnDeviceRefused", ...). Kept out
    // of subscriptionOrder, which lists the reports of values.
    QMetaObject::Connection callOnDeviceRefused(const QObject* context,
                                                std::function<void(DeviceRefusal)> callback) override
    {
        // Stored directly and not through keep(), which would also add the name to
        // subscriptionOrder. report() and subscriberCount() find it like any other subscription.
        mSubscribers["callOnDeviceRefused"].push_back(Subscriber{context, std::any(std::move(callback))});
        return {};
    }

private:
    // One subscription. The QPointer turns null by itself when the context is destroyed, which is
    // how report() knows to skip it. std::any lets callbacks with different signatures sit in the
    // same map, at the price that the exact type must be named again to get one out.
    struct Subscriber
    {
        QPointer<const QObject> context;
        std::any callback;
    };

    // Signature is deduced from the std::function the caller moves in, so the stored type is
    // exactly the one declared in the interface. Subscribing twice under a name keeps both
    // entries, and both are called.
    template <typename Signature>
    QMetaObject::Connection keep(const std::string& name, const QObject* context,
                                 std::function<Signature> callback)
    {
        // The name is logged again for each repeated subscription, so duplicates are visible in
        // the order list too.
        subscriptionOrder.push_back(name);
        mSubscribers[name].push_back(Subscriber{context, std::any(std::move(callback))});
        // The default connection refers to nothing: disconnecting it doesn't remove the
        // subscription. Only the end of the context's life silences the callback.
        return {};
    }

    // The single way into the command list for the methods of this class, so every command is
    // appended at the end in call order.
    void record(std::string line) { commands.push_back(std::move(line)); }

    // Maps a subscribing method's name to its subscriptions, oldest first. Entries aren't removed
    // when a context dies, and report() may add an empty list for a name it doesn't find.
    std::map<std::string, std::vector<Subscriber>> mSubscribers;
};
