#pragma once

#include "Interfaces/LooperInterface.h"
#include "Shared/AssignmentTypes.h"
#include "Shared/GlobalSettings.h"
#include "Shared/SceneTypes.h"
#include "device-bridge/AssignmentSlot.h"
#include "footswitches/FootswitchMetaTypes.h"

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <string>

// What the footswitch models need of the device: the commands a footswitch press sends and the device
// reports that change what the footswitches do or show. The bridge's connection manager provides all of
// it (ConnectionManagerFootswitchDevice); tests record it. Commands do nothing without a connected device.
// The callOn... subscriptions deliver on the context object's thread and end with it.
class IFootswitchDevice
{
public:
    virtual ~IFootswitchDevice() = default;

    virtual void loadScene(zorv::SceneSlot slot) = 0;
    virtual void setAmpControl1(bool enabled) = 0;
    virtual void setAmpControl2(bool enabled) = 0;
    virtual void setSceneAmpControl1(bool enabled) = 0;
    virtual void setSceneAmpControl2(bool enabled) = 0;
    virtual void sendMidiCCMessage(unsigned channel, unsigned controller, unsigned value) = 0;
    virtual void sendMidiPCMessage(unsigned channel, unsigned program) = 0;
    virtual void setFxLoop1Bypass(bool bypassed) = 0;
    virtual void setFxLoop2Bypass(bool bypassed) = 0;
    // An empty value sends nothing (the bridge logs it).
    virtual void changeParameterWire(const std::string& group, const std::string& nodeId,
                                     const std::string& parameterId,
                                     const zorv::AssignmentParameterValue& value) = 0;
    virtual void tempoButtonTap() = 0;
    virtual void setPresetFootswitchAssignment(const AssignmentSlot& slot, const zorv::FootswitchFunction& value,
                                               bool swap) = 0;
    virtual void loadSongPreset(unsigned songSlot, unsigned songPresetSlot, unsigned userPresetSlot) = 0;
    virtual void loadSetlistSongPreset(unsigned setlistSlot, unsigned setlistSongSlot, unsigned songSlot,
                                       unsigned songPresetSlot, unsigned userPresetSlot) = 0;

    virtual QMetaObject::Connection
    callOnTapLedChanged(const QObject* context, std::function<void(zorv::GlobalSettings::TapLed)> callback) = 0;
    virtual QMetaObject::Connection callOnTapTempoBpmChanged(const QObject* context,
                                                             std::function<void(float)> callback) = 0;
    virtual QMetaObject::Connection
    callOnLooperDataChanged(const QObject* context,
                            std::function<void(zorv::LooperInterface::LooperData)> callback) = 0;
    virtual QMetaObject::Connection callOnEffectsModeLayoutChanged(
        const QObject* context, std::function<void(zorv::GlobalSettings::EffectsFootswitchModeLayout)> callback) = 0;
    virtual QMetaObject::Connection
    callOnFootswitchLinkGroupSet(const QObject* context,
                                 std::function<void(zorv::FootswitchAddress, zorv::LinkGroup)> callback) = 0;
    virtual QMetaObject::Connection
    callOnFootswitchEffectsStateChanged(const QObject* context,
                                        std::function<void(zorv::FootswitchAddress, bool)> callback) = 0;
    virtual QMetaObject::Connection callOnLoadNextSongReceived(const QObject* context,
                                                               std::function<void()> callback) = 0;
    virtual QMetaObject::Connection callOnLoadPrevSongReceived(const QObject* context,
                                                               std::function<void()> callback) = 0;
    // The song whose preset list arrived.
    virtual QMetaObject::Connection callOnSongPresetListReceived(const QObject* context,
                                                                 std::function<void(unsigned)> callback) = 0;
    virtual QMetaObject::Connection callOnSceneLoaded(const QObject* context, std::function<void()> callback) = 0;
};
