// The current preset's expression-pedal and footswitch assignments. The assignment adapter sends the
// commands and reports the device's answers; these pass both on.

#include "device-bridge/ConnectionManager.h"

#include <utility>

QMetaObject::Connection
ConnectionManager::callOnAssignmentsModifiedFromAnotherDevice(const QObject* context,
                                                              std::function<void()> callback)
{
    return connect(&mExpFtswAssignmentOperationsAdapter,
                   &ExpFtswAssignmentOperationsAdapter::assignmentsModifiedFromAnotherDevice, context,
                   std::move(callback), Qt::QueuedConnection);
}

// The assignment adapter tests for the device itself.
void ConnectionManager::addExpPedalAssignment(zorv::ExpPedalType pedal,
                                              const zorv::ExpressionPedalFunction& function)
{
    mExpFtswAssignmentOperationsAdapter.addExpPedalAssignment(pedal, function);
}

void ConnectionManager::changeExpPedalAssignment(const ExpPedalAssignmentSlot& slot,
                                                 const zorv::ExpressionPedalFunction& function)
{
    mExpFtswAssignmentOperationsAdapter.changeExpPedalAssignment(slot, function);
}

void ConnectionManager::removeExpPedalAssignment(const ExpPedalAssignmentSlot& slot)
{
    mExpFtswAssignmentOperationsAdapter.removeExpPedalAssignment(slot);
}

QMetaObject::Connection ConnectionManager::callOnExpPedalAssignmentsUpdated(
    const QObject* context, std::function<void(const zorv::ExpPedalAssignments&)> callback)
{
    return connect(&mExpFtswAssignmentOperationsAdapter,
                   &ExpFtswAssignmentOperationsAdapter::expPedalAssignmentsUpdated, context,
                   std::move(callback), Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnExpPedalAssignmentAdded(
    const QObject* context,
    std::function<void(zorv::ExpPedalType, const zorv::ExpressionPedalFunction&)> callback)
{
    return connect(&mExpFtswAssignmentOperationsAdapter,
                   &ExpFtswAssignmentOperationsAdapter::expPedalAssignmentAdded, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnExpPedalAssignmentChanged(
    const QObject* context,
    std::function<void(const ExpPedalAssignmentSlot&, const zorv::ExpressionPedalFunction&)> callback)
{
    return connect(&mExpFtswAssignmentOperationsAdapter,
                   &ExpFtswAssignmentOperationsAdapter::expPedalAssignmentChanged, context,
                   std::move(callback), Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnExpPedalAssignmentRemoved(
    const QObject* context, std::function<void(const ExpPedalAssignmentSlot&)> callback)
{
    return connect(&mExpFtswAssignmentOperationsAdapter,
                   &ExpFtswAssignmentOperationsAdapter::expPedalAssignmentRemoved, context,
                   std::move(callback), Qt::QueuedConnection);
}

void ConnectionManager::setPresetFootswitchAssignment(const AssignmentSlot& slot,
                                                      const zorv::FootswitchFunction& value, bool swap)
{
    mExpFtswAssignmentOperationsAdapter.setPresetFootswitchAssignment(slot, value, swap);
}

void ConnectionManager::clearPresetFootswitchAssignment(const AssignmentSlot& slot)
{
    mExpFtswAssignmentOperationsAdapter.clearPresetFootswitchAssignment(slot);
}

QMetaObject::Connection ConnectionManager::callOnPresetFootswitchAssignmentsChanged(
    const QObject* context, std::function<void(zorv::FootswitchAssignments)> callback)
{
    return connect(&mExpFtswAssignmentOperationsAdapter,
                   &ExpFtswAssignmentOperationsAdapter::presetFootswitchAssignmentsChanged, context,
                   std::move(callback), Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnPresetFootswitchAssignmentChanged(
    const QObject* context, std::function<void(AssignmentSlot, const zorv::FootswitchFunction&)> callback)
{
    return connect(&mExpFtswAssignmentOperationsAdapter,
                   &ExpFtswAssignmentOperationsAdapter::presetFootswitchAssignmentChanged, context,
                   std::move(callback), Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnPresetFootswitchAssignmentCleared(const QObject* context,
                                                           std::function<void(AssignmentSlot)> callback)
{
    return connect(&mExpFtswAssignmentOperationsAdapter,
                   &ExpFtswAssignmentOperationsAdapter::presetFootswitchAssignmentCleared, context,
                   std::move(callback), Qt::QueuedConnection);
}
