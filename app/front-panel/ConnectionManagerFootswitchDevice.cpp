/*
 * Passes footswitch actions to the connection manager and subscriptions back from it, so that
 * footswitch code can work against the narrower device interface. It keeps no state beyond the
 * reference, and calls go through at once with their arguments in the same order. Three methods do
 * more than forward: changeParameterWire picks an overload by the value's type, and the
 * subscriptions for song preset lists and loaded scenes cut the arguments down.
 */
#include "front-panel/ConnectionManagerFootswitchDevice.h"

#include "device-bridge/ConnectionManager.h"

#include <type_traits>
#include <variant>

// Holds a reference and does not own the manager, which therefore has to outlive this object.
ConnectionManagerFootswitchDevice::ConnectionManagerFootswitchDevice(ConnectionManager& connection)
    : mConnection(connection)
{
}

void ConnectionManagerFootswitchDevice::loadScene(zorv::SceneSlot slot)
{
    mConnection.loadScene(slot);
}

void ConnectionManagerFootswitchDevice::setAmpControl1(bool enabled)
{
    mConnection.setAmpControl1(enabled);
}

void ConnectionManagerFootswitchDevice::setAmpControl2(bool enabled)
{
    mConnection.setAmpControl2(enabled);
}

// The scene amp controls have bridge calls of their own, apart from setAmpControl1 and
// setAmpControl2; mixing them up would still compile, as the signatures match.
void ConnectionManagerFootswitchDevice::setSceneAmpControl1(bool enabled)
{
    mConnection.setSceneAmpControl1(enabled);
}

void ConnectionManagerFootswitchDevice::setSceneAmpControl2(bool enabled)
{
    mConnection.setSceneAmpControl2(enabled);
}

// All three numbers are unsigned, so the compiler would not notice if two changed places: channel,
// controller, value.
void ConnectionManagerFootswitchDevice::sendMidiCCMessage(unsigned channel, unsigned controller, unsigned value)
{
    mConnection.sendMidiCCMessage(channel, controller, value);
}

void ConnectionManagerFootswitchDevice::sendMidiPCMessage(unsigned channel, unsigned program)
{
    mConnection.sendMidiPCMessage(channel, program);
}

// True means bypassed here, the opposite sense to the enabled flag of the amp controls; the flag
// is passed on without being inverted.
void ConnectionManagerFootswitchDevice::setFxLoop1Bypass(bool bypassed)
{
    mConnection.setFxLoop1Bypass(bypassed);
}

void ConnectionManagerFootswitchDevice::setFxLoop2Bypass(bool bypassed)
{
    mConnection.setFxLoop2Bypass(bypassed);
}

// The value is a variant, while the bridge has overloads by type, so the type held at run time
// decides which one is called.
void ConnectionManagerFootswitchDevice::changeParameterWire(const std::string& group, const std::string& nodeId,
                                                            const std::string& parameterId,
                                                            const zorv::AssignmentParameterValue& value)
{
    std::visit(
        [&](const auto& typed) {
            using Type = std::decay_t<decltype(typed)>;
            // The test is made at compile time for each alternative of the variant. An int32_t of
            // 5 goes out as the int 5, and the other alternatives keep their type.
            if constexpr (std::is_same_v<Type, int32_t>) {
                // The bridge's integer overload takes a plain int.
                mConnection.changeParameterWire(group, nodeId, parameterId, static_cast<int>(typed));
            } else {
                // A new alternative in the variant compiles only if the bridge has an overload
                // that accepts it.
                mConnection.changeParameterWire(group, nodeId, parameterId, typed);
            }
        },
        value);
}

// The tap carries no time of its own and is passed on at once.
void ConnectionManagerFootswitchDevice::tempoButtonTap()
{
    mConnection.tempoButtonTap();
}

// The swap flag must reach the bridge as given, since it marks a write as part of an exchange of
// two footswitches.
void ConnectionManagerFootswitchDevice::setPresetFootswitchAssignment(const AssignmentSlot& slot,
                                                                      const zorv::FootswitchFunction& value, bool swap)
{
    mConnection.setPresetFootswitchAssignment(slot, value, swap);
}

// Song slot, song preset slot and user preset slot share one type, so their order must be kept by
// hand.
void ConnectionManagerFootswitchDevice::loadSongPreset(unsigned songSlot, unsigned songPresetSlot,
                                                       unsigned userPresetSlot)
{
    mConnection.loadSongPreset(songSlot, songPresetSlot, userPresetSlot);
}

// The same holds for these five numbers: the two setlist positions come first, then the three in
// the order loadSongPreset takes them.
void ConnectionManagerFootswitchDevice::loadSetlistSongPreset(unsigned setlistSlot, unsigned setlistSongSlot,
                                                              unsigned songSlot, unsigned songPresetSlot,
                                                              unsigned userPresetSlot)
{
    mConnection.loadSetlistSongPreset(setlistSlot, setlistSongSlot, songSlot, songPresetSlot, userPresetSlot);
}

// As in the other subscriptions, the context goes to the bridge unchanged and its connection
// handle is returned, so the caller can end the subscription itself. The callback is taken by
// value and moved on, which saves a copy.
QMetaObject::Connection
ConnectionManagerFootswitchDevice::callOnTapLedChanged(const QObject* context,
                                                       std::function<void(zorv::GlobalSettings::TapLed)> callback)
{
    return mConnection.callOnTapLedChanged(context, std::move(callback));
}

QMetaObject::Connection ConnectionManagerFootswitchDevice::callOnTapTempoBpmChanged(const QObject* context,
                                                                                    std::function<void(float)> callback)
{
    return mConnection.callOnTapTempoBpmChanged(context, std::move(callback));
}

QMetaObject::Connection ConnectionManagerFootswitchDevice::callOnLooperDataChanged(
    const QObject* context, std::function<void(zorv::LooperInterface::LooperData)> callback)
{
    return mConnection.callOnLooperDataChanged(context, std::move(callback));
}

QMetaObject::Connection ConnectionManagerFootswitchDevice::callOnEffectsModeLayoutChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::EffectsFootswitchModeLayout)> callback)
{
    return mConnection.callOnEffectsModeLayoutChanged(context, std::move(callback));
}

// The callback gets the footswitch address along with the group, so one subscription can tell
// footswitches apart.
QMetaObject::Connection ConnectionManagerFootswitchDevice::callOnFootswitchLinkGroupSet(
    const QObject* context, std::function<void(zorv::FootswitchAddress, zorv::LinkGroup)> callback)
{
    return mConnection.callOnFootswitchLinkGroupSet(context, std::move(callback));
}

QMetaObject::Connection ConnectionManagerFootswitchDevice::callOnFootswitchEffectsStateChanged(
    const QObject* context, std::function<void(zorv::FootswitchAddress, bool)> callback)
{
    return mConnection.callOnFootswitchEffectsStateChanged(context, std::move(callback));
}

QMetaObject::Connection ConnectionManagerFootswitchDevice::callOnLoadNextSongReceived(const QObject* context,
                                                                                      std::function<void()> callback)
{
    return mConnection.callOnLoadNextSongReceived(context, std::move(callback));
}

QMetaObject::Connection ConnectionManagerFootswitchDevice::callOnLoadPrevSongReceived(const QObject* context,
                                                                                      std::function<void()> callback)
{
    return mConnection.callOnLoadPrevSongReceived(context, std::move(callback));
}

// The bridge reports the slot of the song with its six entries; the callback learns only which
// song's list arrived.
QMetaObject::Connection
ConnectionManagerFootswitchDevice::callOnSongPresetListReceived(const QObject* context,
                                                                std::function<void(unsigned)> callback)
{
    // The lambda owns the callback, because it is called long after this method has returned and
    // its parameter is gone.
    return mConnection.callOnSongPresetListReceived(
        context, [callback = std::move(callback)](unsigned songSlot, const std::array<zorv::SongPresetListEntry, 6>&) {
            callback(songSlot);
        });
}

// Tells only that a scene was loaded: the slot and the text the bridge sends along are dropped, so
// a subscriber that needs them must get them elsewhere.
QMetaObject::Connection ConnectionManagerFootswitchDevice::callOnSceneLoaded(const QObject* context,
                                                                             std::function<void()> callback)
{
    return mConnection.callOnSceneLoaded(
        context, [callback = std::move(callback)](zorv::SceneSlot, const QString&) { callback(); });
}
