/*
 * Gives the views one bound property per device setting; a writable one consists of a getter, a
 * setter, a change signal and a cached member. Getters return only the cached member, so reading a
 * property never asks the manager for anything. The two input gains carry more state than the
 * other settings: a shown value, a reported value, a known flag and an optional value to go back
 * to. MIDI channel names live in a child model that is held by value and handed out as a constant
 * pointer.
 */
#pragma once

#include "settings/IOSettingsConverters.h"
#include "settings/MidiChannelsModel.h"

#include <QObject>

#include <optional>

// A forward declaration is enough because only a pointer is held here; code that calls the manager
// needs its full header.
class IOSettingsManager;

// The device's global input, output, expression-pedal, amp-control, re-amp, sample-rate and MIDI settings.
// A write from the views goes to the device (some only when it differs from the shown value) and the
// property follows the device's report; a value the device cannot hold is logged and sends nothing. GUI
// thread only.
class InputOutputUiSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool instrumentInputPad READ instrumentInputPad WRITE setInstrumentInputPad NOTIFY
                   instrumentInputPadChanged)
    Q_PROPERTY(int lineInputGain READ lineInputGain WRITE setLineInputGain NOTIFY lineInputGainChanged)
    Q_PROPERTY(int micInputGain READ micInputGain WRITE setMicInputGain NOTIFY micInputGainChanged)
    // Whether the device has reported the gain at all; until then its 0 is no level of the device's.
    Q_PROPERTY(bool lineInputGainKnown READ lineInputGainKnown NOTIFY lineInputGainChanged)
    Q_PROPERTY(bool micInputGainKnown READ micInputGainKnown NOTIFY micInputGainChanged)
    // The gains as the device itself last reported them; lineInputGain and micInputGain show a step at once.
    Q_PROPERTY(int reportedLineInputGain READ reportedLineInputGain NOTIFY reportedLineInputGainChanged)
    Q_PROPERTY(int reportedMicInputGain READ reportedMicInputGain NOTIFY reportedMicInputGainChanged)
    Q_PROPERTY(bool plus45PhantomPower READ plus45PhantomPower WRITE setPlus45PhantomPower NOTIFY
                   plus45PhantomPowerChanged)
    Q_PROPERTY(IOLevel::Level loop3level READ loop3level WRITE setLoop3level NOTIFY loop3levelChanged)
    Q_PROPERTY(IOLevel::Level loop4level READ loop4level WRITE setLoop4level NOTIFY loop4levelChanged)
    Q_PROPERTY(OutputType::Type output1 READ output1 WRITE setOutput1 NOTIFY output1Changed)
    Q_PROPERTY(OutputType::Type output2 READ output2 WRITE setOutput2 NOTIFY output2Changed)
    Q_PROPERTY(IOLevel::Level output1Level READ output1Level WRITE setOutput1Level NOTIFY output1LevelChanged)
    Q_PROPERTY(IOLevel::Level output2Level READ output2Level WRITE setOutput2Level NOTIFY output2LevelChanged)
    Q_PROPERTY(ExpGlobalVolume::Volume expGlobalVolume READ expGlobalVolume WRITE setExpGlobalVolume NOTIFY
                   expGlobalVolumeChanged)
    Q_PROPERTY(
        ExpPolarity::Polarity exp1Polarity READ exp1Polarity WRITE setExp1Polarity NOTIFY exp1PolarityChanged)
    Q_PROPERTY(
        ExpPolarity::Polarity exp2Polarity READ exp2Polarity WRITE setExp2Polarity NOTIFY exp2PolarityChanged)
    Q_PROPERTY(ExpToeSwitch::ToeSwitch expToeSwitch READ expToeSwitch WRITE setExpToeSwitch NOTIFY
                   expToeSwitchChanged)
    Q_PROPERTY(ExpPolarity::Polarity ampCtrl1Polarity READ ampCtrl1Polarity WRITE setAmpCtrl1Polarity NOTIFY
                   ampCtrl1PolarityChanged)
    Q_PROPERTY(ExpPolarity::Polarity ampCtrl2Polarity READ ampCtrl2Polarity WRITE setAmpCtrl2Polarity NOTIFY
                   ampCtrl2PolarityChanged)
    Q_PROPERTY(bool reampMode READ reampMode WRITE setReampMode NOTIFY reampModeChanged)
    Q_PROPERTY(SampleRate::Value sampleRate READ sampleRate WRITE setSampleRate NOTIFY sampleRateChanged)
    Q_PROPERTY(MidiOut::Value midiOut READ midiOut WRITE setMidiOut NOTIFY midiOutChanged)
    Q_PROPERTY(uint midiReceiveChannel READ midiReceiveChannel WRITE setMidiReceiveChannel NOTIFY
                   midiReceiveChannelChanged)
    Q_PROPERTY(MidiOptions::Value sendMidiClock READ sendMidiClock WRITE setSendMidiClock NOTIFY
                   sendMidiClockChanged)
    Q_PROPERTY(MidiReceiveClock::Value receiveMidiClock READ receiveMidiClock WRITE setReceiveMidiClock NOTIFY
                   receiveMidiClockChanged)
    Q_PROPERTY(MidiOptions::Value sendMidiPresetChange READ sendMidiPresetChange WRITE setSendMidiPresetChange
                   NOTIFY sendMidiPresetChangeChanged)
    Q_PROPERTY(MidiOptions::Value receiveMidiPresetChange READ receiveMidiPresetChange WRITE
                   setReceiveMidiPresetChange NOTIFY receiveMidiPresetChangeChanged)
    Q_PROPERTY(MidiOptions::Value receiveMidiControlChange READ receiveMidiControlChange WRITE
                   setReceiveMidiControlChange NOTIFY receiveMidiControlChangeChanged)
    Q_PROPERTY(MidiChannelsModel* midiChannels READ getMidiChannels CONSTANT)

public:
    // The pages of the inputs and outputs view.
    enum PortsQML : int
    {
        // The numbers run from 0 without gaps, so they can serve as page indexes; renumbering
        // changes what QML code gets under these names.
        Inputs = 0,
        Outputs = 1,
        ExpCtrl = 2,
        USB = 3,
        MIDI = 4,
    };
    // Registers the names with the meta-object system so that QML can use them; it has to come
    // after the enum's definition.
    Q_ENUM(PortsQML)

    // The manager is not owned and must outlive the model.
    explicit InputOutputUiSettings(IOSettingsManager* manager);

    // Points at a member, so the pointer is valid only while this object lives and must not be
    // deleted by a caller. It is read as a property, and a property read leaves ownership with
    // C++.
    MidiChannelsModel* getMidiChannels() { return &mMidiChannels; }

    // Bindings may call the getters as often as they like. Before the device's first report they
    // give the defaults set at the members below.
    bool instrumentInputPad() const { return mInstrumentInputPad; }
    int lineInputGain() const { return mLineInputGain; }
    int micInputGain() const { return mMicInputGain; }
    // Shares its NOTIFY signal with the gain, so a change of the flag alone has to emit it too. A
    // first report of 0 leaves the gain at 0 but turns the flag true, and bindings on the flag
    // would stay stale without the signal.
    bool lineInputGainKnown() const { return mLineInputGainKnown; }
    bool micInputGainKnown() const { return mMicInputGainKnown; }
    // Can differ from the shown gain while a request is open: with 10 reported and 12 requested,
    // lineInputGain() gives 12 and this gives 10 until the device reports again.
    int reportedLineInputGain() const { return mReportedLineInputGain; }
    int reportedMicInputGain() const { return mReportedMicInputGain; }
    bool plus45PhantomPower() const { return mPlus45PhantomPower; }
    IOLevel::Level loop3level() const { return mLoop3level; }
    IOLevel::Level loop4level() const { return mLoop4level; }
    // An output's type and its level are separate properties with separate signals, so a change of
    // one does not announce a change of the other.
    OutputType::Type output1() const { return mOutput1; }
    OutputType::Type output2() const { return mOutput2; }
    IOLevel::Level output1Level() const { return mOutput1Level; }
    IOLevel::Level output2Level() const { return mOutput2Level; }
    ExpGlobalVolume::Volume expGlobalVolume() const { return mExpGlobalVolume; }
    ExpPolarity::Polarity exp1Polarity() const { return mExp1Polarity; }
    ExpPolarity::Polarity exp2Polarity() const { return mExp2Polarity; }
    ExpToeSwitch::ToeSwitch expToeSwitch() const { return mExpToeSwitch; }
    // The amp-control settings reuse the expression pedals' polarity type, so a change to that
    // enum reaches them too.
    ExpPolarity::Polarity ampCtrl1Polarity() const { return mAmpCtrl1Polarity; }
    ExpPolarity::Polarity ampCtrl2Polarity() const { return mAmpCtrl2Polarity; }
    bool reampMode() const { return mReampMode; }
    SampleRate::Value sampleRate() const { return mSampleRate; }
    MidiOut::Value midiOut() const { return mMidiOut; }
    uint midiReceiveChannel() const { return mMidiReceiveChannel; }
    MidiOptions::Value sendMidiClock() const { return mSendMidiClock; }
    // Receiving the clock has an enum of its own, while sending it uses MidiOptions; a value of
    // one does not convert to the other without a cast.
    MidiReceiveClock::Value receiveMidiClock() const { return mReceiveMidiClock; }
    MidiOptions::Value sendMidiPresetChange() const { return mSendMidiPresetChange; }
    MidiOptions::Value receiveMidiPresetChange() const { return mReceiveMidiPresetChange; }
    MidiOptions::Value receiveMidiControlChange() const { return mReceiveMidiControlChange; }

    // The setters are plain methods, neither slots nor invokables, so QML reaches them only by
    // assigning to the property.
    void setInstrumentInputPad(bool value);
    // The two gain setters differ from the others in that the requested value shows before the
    // device confirms it. The gain shown until then has to be kept, or a refusal would have
    // nothing to return to.
    void setLineInputGain(int value);
    void setMicInputGain(int value);
    void setPlus45PhantomPower(bool value);
    // QML can assign a plain number to an enum property, so the parameter type alone does not
    // prove that the value is one of the enumerators.
    void setLoop3level(IOLevel::Level value);
    void setLoop4level(IOLevel::Level value);
    void setOutput1(OutputType::Type value);
    void setOutput2(OutputType::Type value);
    void setOutput1Level(IOLevel::Level value);
    void setOutput2Level(IOLevel::Level value);
    void setExpGlobalVolume(ExpGlobalVolume::Volume value);
    void setExp1Polarity(ExpPolarity::Polarity value);
    void setExp2Polarity(ExpPolarity::Polarity value);
    void setExpToeSwitch(ExpToeSwitch::ToeSwitch value);
    void setAmpCtrl1Polarity(ExpPolarity::Polarity value);
    void setAmpCtrl2Polarity(ExpPolarity::Polarity value);
    void setReampMode(bool value);
    void setSampleRate(SampleRate::Value value);
    void setMidiOut(MidiOut::Value value);
    // The parameter is unsigned, so a negative number converted in C++ arrives as a very large
    // one: -1 becomes 4294967295 with a 32-bit uint. An upper bound therefore catches it as well.
    void setMidiReceiveChannel(uint value);
    void setSendMidiClock(MidiOptions::Value value);
    void setReceiveMidiClock(MidiReceiveClock::Value value);
    void setSendMidiPresetChange(MidiOptions::Value value);
    void setReceiveMidiPresetChange(MidiOptions::Value value);
    void setReceiveMidiControlChange(MidiOptions::Value value);

public slots:
    // The gains of a device that went are no longer known: they read as unknown until the next device
    // reports its own.
    void onDeviceConnectedChanged(bool connected);

signals:
    // QML bindings ignore a change signal's argument and call the getter again, so the member has
    // to hold the new value before the signal goes out.
    void instrumentInputPadChanged(bool value);
    // The device refused to change `setting` (the name of the property the views wrote): a watch waiting
    // for it ends at once.
    void changeRefused(const QString& setting);
    // The argument is the gain alone; a handler that also depends on whether the gain is known has
    // to read lineInputGainKnown().
    void lineInputGainChanged(int value);
    void micInputGainChanged(int value);
    // Separate from lineInputGainChanged, so a listener can wait for the device's own word without
    // being woken by a step that is merely shown.
    void reportedLineInputGainChanged(int value);
    void reportedMicInputGainChanged(int value);
    void plus45PhantomPowerChanged(bool value);
    void loop3levelChanged(IOLevel::Level value);
    void loop4levelChanged(IOLevel::Level value);
    void output1Changed(OutputType::Type value);
    void output2Changed(OutputType::Type value);
    void output1LevelChanged(IOLevel::Level value);
    void output2LevelChanged(IOLevel::Level value);
    void expGlobalVolumeChanged(ExpGlobalVolume::Volume value);
    void exp1PolarityChanged(ExpPolarity::Polarity value);
    void exp2PolarityChanged(ExpPolarity::Polarity value);
    void expToeSwitchChanged(ExpToeSwitch::ToeSwitch value);
    void ampCtrl1PolarityChanged(ExpPolarity::Polarity value);
    void ampCtrl2PolarityChanged(ExpPolarity::Polarity value);
    void reampModeChanged(bool value);
    void sampleRateChanged(SampleRate::Value value);
    void midiOutChanged(MidiOut::Value value);
    void midiReceiveChannelChanged(uint value);
    void sendMidiClockChanged(MidiOptions::Value value);
    void receiveMidiClockChanged(MidiReceiveClock::Value value);
    // The repeated word is the property name sendMidiPresetChange plus the usual suffix; the QML
    // handler is onSendMidiPresetChangeChanged.
    void sendMidiPresetChangeChanged(MidiOptions::Value value);
    void receiveMidiPresetChangeChanged(MidiOptions::Value value);
    void receiveMidiControlChangeChanged(MidiOptions::Value value);

private:
    void subscribe();
    // The gains show a request at once: a refused one goes back to the gain shown before it.
    void revertRefusedGain(const QString& setting);

    // A plain pointer does not clear itself when the manager is destroyed, hence the lifetime rule
    // at the constructor. It has no initialiser here, so the constructor must set it.
    IOSettingsManager* mManager;
    // Settings other than the gains have no known flag, so this false cannot be told apart from a
    // false that the device reported.
    bool mInstrumentInputPad = false;
    int mLineInputGain = 0;
    int mMicInputGain = 0;
    bool mLineInputGainKnown = false;
    bool mMicInputGainKnown = false;
    int mReportedLineInputGain = 0;
    int mReportedMicInputGain = 0;
    // Holds the gain to go back to, with an empty optional for none. A plain int could not express
    // that, because 0 is an ordinary value for a gain member.
    std::optional<int> mLineInputGainBefore;
    std::optional<int> mMicInputGainBefore;
    bool mPlus45PhantomPower = false;
    // Empty braces set an enum member to the number 0, whether or not the enum has an enumerator
    // with that value.
    IOLevel::Level mLoop3level = {};
    IOLevel::Level mLoop4level = {};
    OutputType::Type mOutput1 = {};
    OutputType::Type mOutput2 = {};
    IOLevel::Level mOutput1Level = {};
    IOLevel::Level mOutput2Level = {};
    ExpGlobalVolume::Volume mExpGlobalVolume = {};
    ExpPolarity::Polarity mExp1Polarity = {};
    ExpPolarity::Polarity mExp2Polarity = {};
    ExpToeSwitch::ToeSwitch mExpToeSwitch = {};
    ExpPolarity::Polarity mAmpCtrl1Polarity = {};
    ExpPolarity::Polarity mAmpCtrl2Polarity = {};
    bool mReampMode = false;
    SampleRate::Value mSampleRate = {};
    MidiOut::Value mMidiOut = {};
    // The initial 0 lies below the channels 1 to 16 that MidiChannelsModel lists, so
    // getChannelName(0) gives an empty text.
    uint mMidiReceiveChannel = 0;
    MidiOptions::Value mSendMidiClock = {};
    MidiReceiveClock::Value mReceiveMidiClock = {};
    MidiOptions::Value mSendMidiPresetChange = {};
    MidiOptions::Value mReceiveMidiPresetChange = {};
    MidiOptions::Value mReceiveMidiControlChange = {};
    // This type has no default constructor, so the constructor has to pass it a manager in the
    // initialiser list. Being declared last, it is built after mManager and destroyed before the
    // other members.
    MidiChannelsModel mMidiChannels;
};
