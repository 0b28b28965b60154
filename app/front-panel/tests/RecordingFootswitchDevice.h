/*
 * Stands in for the device side in tests with two recorders, one for footswitch commands and one
 * for DAW transport. A command becomes one line of text appended to a public list, so a test
 * compares a whole sequence with plain strings. Device reports run the other way: code under test
 * subscribes through the callOn functions, and a test emits the matching signal to deliver the
 * report. The DAW recorder accepts subscriptions but never calls them. Neither class acts on a
 * command, so a reply has to be emitted by the test itself.
 */
#pragma once

#include "device-bridge/IDawModeManager.h"
#include "front-panel/IFootswitchDevice.h"

#include <QObject>

#include <string>
#include <variant>
#include <vector>

// Records every footswitch command as a line ("scene 2", "cc 1 64 127", "assign 3/0 on", ...) and delivers
// the device's reports to the subscribers at once, on the calling thread.
class RecordingFootswitchDevice : public QObject, public IFootswitchDevice
{
    Q_OBJECT

public:
    // Slots are written as their enum's number, so the expected lines depend on the enum values
    // and not on their names.
    void loadScene(zorv::SceneSlot slot) override { note("scene " + number(slot)); }
    void setAmpControl1(bool on) override { note("amp1 " + onOff(on)); }
    void setAmpControl2(bool on) override { note("amp2 " + onOff(on)); }
    void setSceneAmpControl1(bool on) override { note("sceneAmp1 " + onOff(on)); }
    void setSceneAmpControl2(bool on) override { note("sceneAmp2 " + onOff(on)); }
    // Channel, controller and value are written in this order and as given, with no range check or
    // shift of the channel.
    void sendMidiCCMessage(unsigned channel, unsigned controller, unsigned value) override
    {
        note("cc " + std::to_string(channel) + " " + std::to_string(controller) + " " + std::to_string(value));
    }
    void sendMidiPCMessage(unsigned channel, unsigned program) override
    {
        note("pc " + std::to_string(channel) + " " + std::to_string(program));
    }
    // The flag is the bypass, so "fxLoop1 on" means the loop is bypassed.
    void setFxLoop1Bypass(bool bypassed) override { note("fxLoop1 " + onOff(bypassed)); }
    void setFxLoop2Bypass(bool bypassed) override { note("fxLoop2 " + onOff(bypassed)); }
    void changeParameterWire(const std::string& group, const std::string& nodeId, const std::string& parameterId,
                             const zorv::AssignmentParameterValue& value) override
    {
        // Group and node are joined by a dollar sign, then come the parameter and its value: 0.75
        // for "rate" of Chorus in G1 gives "param G1$Chorus rate 0.750000".
        std::string text = "param " + group + "$" + nodeId + " " + parameterId + " ";
        // get_if matches the exact type the variant holds, so a bool is never taken for a number
        // and the order of the branches does not matter. A value of none of the four types is
        // written as "none".
        if (const bool* b = std::get_if<bool>(&value)) {
            text += onOff(*b);
        } else if (const int32_t* i = std::get_if<int32_t>(&value)) {
            text += std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            // to_string writes a float with six decimals, so 0.25 is expected as "0.250000" and
            // finer differences are lost.
            text += std::to_string(*f);
        } else if (const std::string* s = std::get_if<std::string>(&value)) {
            text += *s;
        } else {
            text += "none";
        }
        note(text);
    }
    void tempoButtonTap() override { note("tap"); }
    void setPresetFootswitchAssignment(const AssignmentSlot& slot, const zorv::FootswitchFunction& value,
                                       bool swap) override
    {
        // The visitor is generic, so each kind of function the variant can hold needs an isActive
        // member; a kind without one does not compile.
        const bool active = std::visit([](const auto& f) { return f.isActive; }, value);
        // Of the assignment, just its place and active state are written, as in "assign 3/0 on
        // swap". Two functions that differ in anything else give the same line.
        note("assign " + number(slot.footswitchAddress) + "/" + std::to_string(slot.functionIndex) + " " +
             onOff(active) + (swap ? " swap" : ""));
    }
    void loadSongPreset(unsigned song, unsigned songPreset, unsigned userPreset) override
    {
        // Three plain numbers of the same type follow each other here, so the order in the line is
        // what reveals swapped arguments at the caller.
        note("songPreset " + std::to_string(song) + " " + std::to_string(songPreset) + " " +
             std::to_string(userPreset));
    }
    void loadSetlistSongPreset(unsigned setlist, unsigned setlistSong, unsigned song, unsigned songPreset,
                               unsigned userPreset) override
    {
        // The order runs from the outside in: setlist, the song's place in it, the song, its
        // preset, the user preset.
        note("setlistSongPreset " + std::to_string(setlist) + " " + std::to_string(setlistSong) + " " +
             std::to_string(song) + " " + std::to_string(songPreset) + " " + std::to_string(userPreset));
    }

    QMetaObject::Connection callOnTapLedChanged(const QObject* context,
                                                std::function<void(zorv::GlobalSettings::TapLed)> callback) override
    {
        // The context is the receiver, so the subscription ends by itself when that object is
        // destroyed; the returned connection allows ending it sooner. The same holds for the
        // subscriptions below. The callback runs inside the emit when the context lives in the
        // emitting thread, so a test can check the effect on the next line.
        return connect(this, &RecordingFootswitchDevice::tapLed, context, std::move(callback));
    }
    QMetaObject::Connection callOnTapTempoBpmChanged(const QObject* context,
                                                     std::function<void(float)> callback) override
    {
        return connect(this, &RecordingFootswitchDevice::tempo, context, std::move(callback));
    }
    QMetaObject::Connection
    callOnLooperDataChanged(const QObject* context,
                            std::function<void(zorv::LooperInterface::LooperData)> callback) override
    {
        return connect(this, &RecordingFootswitchDevice::looperData, context, std::move(callback));
    }
    QMetaObject::Connection callOnEffectsModeLayoutChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::EffectsFootswitchModeLayout)> callback) override
    {
        return connect(this, &RecordingFootswitchDevice::effectsLayout, context, std::move(callback));
    }
    QMetaObject::Connection
    callOnFootswitchLinkGroupSet(const QObject* context,
                                 std::function<void(zorv::FootswitchAddress, zorv::LinkGroup)> callback) override
    {
        // The callback gets the signal's arguments in the same order, so a signal's parameter list
        // and its function type have to be changed together.
        return connect(this, &RecordingFootswitchDevice::linkGroupSet, context, std::move(callback));
    }
    QMetaObject::Connection
    callOnFootswitchEffectsStateChanged(const QObject* context,
                                        std::function<void(zorv::FootswitchAddress, bool)> callback) override
    {
        return connect(this, &RecordingFootswitchDevice::effectsState, context, std::move(callback));
    }
    QMetaObject::Connection callOnLoadNextSongReceived(const QObject* context, std::function<void()> callback) override
    {
        // Carries no data: the report is just that the next song was asked for, and the subscriber
        // has to know which one that is.
        return connect(this, &RecordingFootswitchDevice::nextSong, context, std::move(callback));
    }
    QMetaObject::Connection callOnLoadPrevSongReceived(const QObject* context, std::function<void()> callback) override
    {
        return connect(this, &RecordingFootswitchDevice::prevSong, context, std::move(callback));
    }
    QMetaObject::Connection callOnSongPresetListReceived(const QObject* context,
                                                         std::function<void(unsigned)> callback) override
    {
        return connect(this, &RecordingFootswitchDevice::songPresetList, context, std::move(callback));
    }
    QMetaObject::Connection callOnSceneLoaded(const QObject* context, std::function<void()> callback) override
    {
        return connect(this, &RecordingFootswitchDevice::sceneLoaded, context, std::move(callback));
    }

    // The commands since the last take.
    std::vector<std::string> take()
    {
        // Swapping with an empty list hands the lines over without copying and leaves the record
        // empty, so the next take holds just what came after this one.
        std::vector<std::string> taken;
        taken.swap(commands);
        return taken;
    }

    // Public, so a test can also look at the lines without removing them.
    std::vector<std::string> commands;

signals:
    // Qt makes signals public, which is what lets a test emit them on the device as if the
    // hardware had reported. With no subscriber an emit does nothing.
    void tapLed(zorv::GlobalSettings::TapLed value);
    void tempo(float bpm);
    void looperData(zorv::LooperInterface::LooperData data);
    void effectsLayout(zorv::GlobalSettings::EffectsFootswitchModeLayout layout);
    void linkGroupSet(zorv::FootswitchAddress address, zorv::LinkGroup group);
    void effectsState(zorv::FootswitchAddress address, bool active);
    void nextSong();
    void prevSong();
    void songPresetList(unsigned songSlot);
    void sceneLoaded();

private:
    template <typename Enum>
    static std::string number(Enum value)
    {
        // A scoped enum does not convert to a number by itself. The wide type also keeps an enum
        // based on a character type from being taken for a character.
        return std::to_string(static_cast<long long>(value));
    }
    static std::string onOff(bool on) { return on ? "on" : "off"; }
    void note(std::string line) { commands.push_back(std::move(line)); }
};

// Records the DAW transport commands; the button states come from the DAW manager's setters in tests.
class RecordingDawManager : public IDawModeManager
{
public:
    void sendDawModeClick() override { commands.push_back("click"); }
    void sendDawModePreRoll() override { commands.push_back("preRoll"); }
    void sendDawModePunchIn() override { commands.push_back("punchIn"); }
    void sendDawModeLoop() override { commands.push_back("loop"); }
    // The one transport command with a state: press and release are recorded as separate lines, so
    // a missing release can be seen.
    void sendDawModeReturnToZero(bool pressed) override
    {
        commands.push_back(pressed ? "returnToZero on" : "returnToZero off");
    }
    void sendDawModeStop() override { commands.push_back("stop"); }
    void sendDawModePlay() override { commands.push_back("play"); }
    void sendDawModeRecord() override { commands.push_back("record"); }
// Each subscription drops its callback and returns an empty connection, which tests as false and
// can be disconnected without effect. A button state therefore has to be set on the DAW manager
// directly.
#define ZQ_DAW_SUBSCRIPTION(name)                                                                             \
    QMetaObject::Connection name(const QObject*, std::function<void(bool)>) override { return {}; }
    // The names have to match the interface exactly; override turns a misspelt or renamed one into
    // a compile error.
    ZQ_DAW_SUBSCRIPTION(callOnDawModeClickChanged)
    ZQ_DAW_SUBSCRIPTION(callOnDawModePreRollChanged)
    ZQ_DAW_SUBSCRIPTION(callOnDawModePunchInChanged)
    ZQ_DAW_SUBSCRIPTION(callOnDawModeLoopChanged)
    ZQ_DAW_SUBSCRIPTION(callOnDawModeReturnToZeroChanged)
    ZQ_DAW_SUBSCRIPTION(callOnDawModeStopChanged)
    ZQ_DAW_SUBSCRIPTION(callOnDawModePlayChanged)
    ZQ_DAW_SUBSCRIPTION(callOnDawModeRecordChanged)
#undef ZQ_DAW_SUBSCRIPTION

    std::vector<std::string> commands;
};
