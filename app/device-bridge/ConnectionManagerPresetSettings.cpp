// The current preset's own settings: level, spillover, amp controls, input impedance, footswitch colours
// and the MIDI messages sent when it loads. Their reports are translated here with those of the
// footswitches' link groups and effect states and of the block presets, which the preset interface sends.

#include "device-bridge/ConnectionManager.h"

#include "Connection/CalvexVexa.h"
#include "device-bridge/ConnectionManagerInternal.h"

#include <utility>

using connection_manager_internal::fromUtf8;

void ConnectionManager::setupPresetSettingsObservables()
{
    zorv::PresetInterface& preset = mDevice->mPresetInterface;
    attachEventSlot(preset.FootswitchLinkGroupSet,
                    [this](zorv::FootswitchAddress address, zorv::LinkGroup group) {
                        emit footswitchLinkGroupSet(address, group);
                    });
    attachEventSlot(preset.FootswitchEffectsStateChanged,
                    [this](zorv::FootswitchAddress address, bool isActive) {
                        emit footswitchEffectsStateChanged(address, isActive);
                    });
    attachEventSlot(preset.PresetLevelChanged, [this](float level) { emit presetLevelChanged(level); });
    attachEventSlot(preset.PresetSpilloverChanged,
                    [this](bool enabled) { emit presetSpilloverChanged(enabled); });
    attachEventSlot(preset.AmpControl1Changed, [this](bool enabled) { emit ampControl1Changed(enabled); });
    attachEventSlot(preset.AmpControl2Changed, [this](bool enabled) { emit ampControl2Changed(enabled); });
    attachEventSlot(preset.InputImpedanceChanged,
                    [this](const std::string& impedanceMode) { emit inputImpedanceChanged(impedanceMode); });
    attachEventSlot(preset.PresetFootswitchColorActiveChanged,
                    [this](zorv::RgbColor color) { emit presetFootswitchColorActiveChanged(color); });
    attachEventSlot(preset.PresetFootswitchColorInactiveChanged,
                    [this](zorv::RgbColor color) { emit presetFootswitchColorInactiveChanged(color); });
    attachEventSlot(preset.onLoadMidiMsgAssignmentsUpdated,
                    [this](const zorv::OnLoadMidiMsgAssignments& assignments) {
                        emit midiMsgAssignmentsUpdated(assignments);
                    });
    attachEventSlot(
        preset.onLoadMidiMsgAssignmentAdded,
        [this](const zorv::OnLoadMidiMessageFunction& function) { emit midiMsgAssignmentAdded(function); });
    attachEventSlot(preset.onLoadMidiMsgAssignmentRemoved,
                    [this](unsigned int index) { emit midiMsgAssignmentRemoved(index); });
    attachEventSlot(preset.onLoadMidiMsgAssignmentChanged,
                    [this](unsigned int index, const zorv::OnLoadMidiMessageFunction& function) {
                        emit midiMsgAssignmentChanged(index, function);
                    });
    attachEventSlot(preset.AllBlockPresetsReceived,
                    [this](std::map<std::string, std::vector<zorv::BlockPresetData>> blockPresets) {
                        emit allBlockPresetsReceived(std::move(blockPresets));
                    });
    // The lists can be long: each is moved on, not copied again here.
    attachEventSlot(preset.BlockPresetUpdated,
                    [this](const std::string& quarneId, std::vector<zorv::BlockPresetData> blockPresets) {
                        emit blockPresetUpdated(fromUtf8(quarneId), std::move(blockPresets));
                    });
}

void ConnectionManager::setPresetLevel(float level)
{
    if (mDevice) {
        mDevice->mPresetInterface.setPresetLevel(level);
    }
}

void ConnectionManager::setPresetSpillover(bool enabled)
{
    if (mDevice) {
        mDevice->mPresetInterface.setPresetSpillover(enabled);
    }
}

void ConnectionManager::setAmpControl1(bool enabled)
{
    if (mDevice) {
        mDevice->mPresetInterface.setAmpControl1(enabled);
    }
}

void ConnectionManager::setAmpControl2(bool enabled)
{
    if (mDevice) {
        mDevice->mPresetInterface.setAmpControl2(enabled);
    }
}

void ConnectionManager::setSceneAmpControl1(bool enabled)
{
    if (mDevice) {
        mDevice->mPresetInterface.setSceneAmpControl1(enabled);
    }
}

void ConnectionManager::setSceneAmpControl2(bool enabled)
{
    if (mDevice) {
        mDevice->mPresetInterface.setSceneAmpControl2(enabled);
    }
}

void ConnectionManager::setInputImpedance(const std::string& impedanceMode)
{
    if (mDevice) {
        mDevice->mPresetInterface.setPresetImpedanceMode(impedanceMode);
    }
}

void ConnectionManager::setPresetFootswitchActiveColor(zorv::RgbColor color)
{
    if (mDevice) {
        mDevice->mPresetInterface.setPresetFootswitchColorActive(color);
    }
}

void ConnectionManager::setPresetFootswitchInactiveColor(zorv::RgbColor color)
{
    if (mDevice) {
        mDevice->mPresetInterface.setPresetFootswitchColorInactive(color);
    }
}

QMetaObject::Connection ConnectionManager::callOnPresetLevelChanged(const QObject* context,
                                                                    std::function<void(float)> callback)
{
    return connect(this, &ConnectionManager::presetLevelChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnPresetSpilloverChanged(const QObject* context,
                                                                        std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::presetSpilloverChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnAmpControl1Changed(const QObject* context,
                                                                    std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::ampControl1Changed, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnAmpControl2Changed(const QObject* context,
                                                                    std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::ampControl2Changed, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnInputImpedanceChanged(const QObject* context,
                                               std::function<void(const std::string&)> callback)
{
    return connect(this, &ConnectionManager::inputImpedanceChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnPresetFootswitchColorActiveChanged(const QObject* context,
                                                            std::function<void(zorv::RgbColor)> callback)
{
    return connect(this, &ConnectionManager::presetFootswitchColorActiveChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnPresetFootswitchColorInactiveChanged(const QObject* context,
                                                              std::function<void(zorv::RgbColor)> callback)
{
    return connect(this, &ConnectionManager::presetFootswitchColorInactiveChanged, context,
                   std::move(callback), Qt::QueuedConnection);
}

void ConnectionManager::addOnLoadMidiMsgAssignment(const zorv::OnLoadMidiMessageFunction& function)
{
    if (mDevice) {
        mDevice->mPresetInterface.addOnLoadMidiMsgAssignment(function);
    }
}

void ConnectionManager::removeOnLoadMidiMsgAssignment(unsigned int index)
{
    if (mDevice) {
        mDevice->mPresetInterface.removeOnLoadMidiMsgAssignment(index);
    }
}

void ConnectionManager::changeOnLoadMidiMsgAssignment(unsigned int index,
                                                      const zorv::OnLoadMidiMessageFunction& function)
{
    if (mDevice) {
        mDevice->mPresetInterface.changeOnLoadMidiMsgAssignment(index, function);
    }
}

QMetaObject::Connection ConnectionManager::callOnMidiMsgAssignmentsUpdated(
    const QObject* context, std::function<void(const zorv::OnLoadMidiMsgAssignments&)> callback)
{
    return connect(this, &ConnectionManager::midiMsgAssignmentsUpdated, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnMidiMsgAssignmentAdded(
    const QObject* context, std::function<void(const zorv::OnLoadMidiMessageFunction&)> callback)
{
    return connect(this, &ConnectionManager::midiMsgAssignmentAdded, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnMidiMsgAssignmentRemoved(const QObject* context,
                                                  std::function<void(unsigned int)> callback)
{
    return connect(this, &ConnectionManager::midiMsgAssignmentRemoved, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnMidiMsgAssignmentChanged(
    const QObject* context,
    std::function<void(unsigned int, const zorv::OnLoadMidiMessageFunction&)> callback)
{
    return connect(this, &ConnectionManager::midiMsgAssignmentChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}
