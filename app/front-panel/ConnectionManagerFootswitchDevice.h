/*
 * Gives footswitch code a device to command and listen to through the IFootswitchDevice interface,
 * with the connection manager kept behind it. Commands and subscriptions share one reference taken
 * at construction, and the object holds no other state. Each callOn method takes a context object
 * and a callback and returns the Qt connection, so a subscriber can end its own subscription.
 */
#pragma once

#include "front-panel/IFootswitchDevice.h"

// A forward declaration is enough because the class stores only a reference; users of this header
// do not pull in the manager's own header.
class ConnectionManager;

// The footswitch models' device: the bridge's connection manager, passed through. A parameter value of an
// assignment goes to the typed command of its alternative. GUI thread only, like the connection manager's
// command side.
class ConnectionManagerFootswitchDevice : public IFootswitchDevice
{
public:
    // The connection manager must outlive this object.
    explicit ConnectionManagerFootswitchDevice(ConnectionManager& connection);

    // The executor passes baseScene here when a scene function is switched off.
    void loadScene(zorv::SceneSlot slot) override;
    // The executor uses this pair while the base scene is current and the setScene pair below
    // while another scene is.
    void setAmpControl1(bool enabled) override;
    void setAmpControl2(bool enabled) override;
    void setSceneAmpControl1(bool enabled) override;
    void setSceneAmpControl2(bool enabled) override;
    void sendMidiCCMessage(unsigned channel, unsigned controller, unsigned value) override;
    // Programs count from 0 here; the executor passes 128 for a function that is off.
    void sendMidiPCMessage(unsigned channel, unsigned program) override;
    void setFxLoop1Bypass(bool bypassed) override;
    void setFxLoop2Bypass(bool bypassed) override;
    // The type held in the value matters as well as its content: the executor hands over a bool
    // for "bypass".
    void changeParameterWire(const std::string& group, const std::string& nodeId, const std::string& parameterId,
                             const zorv::AssignmentParameterValue& value) override;
    void tempoButtonTap() override;
    void setPresetFootswitchAssignment(const AssignmentSlot& slot, const zorv::FootswitchFunction& value,
                                       bool swap) override;
    void loadSongPreset(unsigned songSlot, unsigned songPresetSlot, unsigned userPresetSlot) override;
    void loadSetlistSongPreset(unsigned setlistSlot, unsigned setlistSongSlot, unsigned songSlot,
                               unsigned songPresetSlot, unsigned userPresetSlot) override;

    QMetaObject::Connection
    callOnTapLedChanged(const QObject* context,
                        std::function<void(zorv::GlobalSettings::TapLed)> callback) override;
    QMetaObject::Connection callOnTapTempoBpmChanged(const QObject* context,
                                                     std::function<void(float)> callback) override;
    QMetaObject::Connection
    callOnLooperDataChanged(const QObject* context,
                            std::function<void(zorv::LooperInterface::LooperData)> callback) override;
    QMetaObject::Connection callOnEffectsModeLayoutChanged(
        const QObject* context,
        std::function<void(zorv::GlobalSettings::EffectsFootswitchModeLayout)> callback) override;
    QMetaObject::Connection
    callOnFootswitchLinkGroupSet(const QObject* context,
                                 std::function<void(zorv::FootswitchAddress, zorv::LinkGroup)> callback) override;
    QMetaObject::Connection
    callOnFootswitchEffectsStateChanged(const QObject* context,
                                        std::function<void(zorv::FootswitchAddress, bool)> callback) override;
    QMetaObject::Connection callOnLoadNextSongReceived(const QObject* context,
                                                       std::function<void()> callback) override;
    QMetaObject::Connection callOnLoadPrevSongReceived(const QObject* context,
                                                       std::function<void()> callback) override;
    QMetaObject::Connection callOnSongPresetListReceived(const QObject* context,
                                                         std::function<void(unsigned)> callback) override;
    QMetaObject::Connection callOnSceneLoaded(const QObject* context, std::function<void()> callback) override;

private:
    // Not owned. Being a reference, it cannot be empty or pointed at another manager later.
    ConnectionManager& mConnection;
};
