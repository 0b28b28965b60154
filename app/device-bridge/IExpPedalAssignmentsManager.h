#pragma once

#include "Shared/AssignmentTypes.h"
#include "device-bridge/ExpPedalAssignmentMetaTypes.h"
#include "device-bridge/ExpPedalAssignmentSlot.h"
#include "device-bridge/IBaseAssignmentsManager.h"
#include "zq-vexa-shared/source/ExpPedalAssignments/ExpPedalAssignments.h"
#include "zq-vexa-shared/source/ExpPedalAssignments/ExpPedalFunctions.h"

#include <QMetaObject>
#include <QObject>

#include <functional>

// The functions assigned to the expression inputs of the current preset. Commands return at once and do
// nothing without a connected device; the device answers each with the matching report below.
//
// The callOn... subscriptions deliver through a queued connection in the context object's thread and end
// when the context object is destroyed; the returned connection may be used to end one earlier.
class IExpPedalAssignmentsManager : public IBaseAssignmentsManager
{
public:
    ~IExpPedalAssignmentsManager() override = default;

    // Appends the function to the input's list.
    virtual void addExpPedalAssignment(zorv::ExpPedalType pedal,
                                       const zorv::ExpressionPedalFunction& function) = 0;
    // Replaces the function at the slot.
    virtual void changeExpPedalAssignment(const ExpPedalAssignmentSlot& slot,
                                          const zorv::ExpressionPedalFunction& function) = 0;
    // Later functions of the input move up.
    virtual void removeExpPedalAssignment(const ExpPedalAssignmentSlot& slot) = 0;

    // Every input's list at once.
    virtual QMetaObject::Connection
    callOnExpPedalAssignmentsUpdated(const QObject* context,
                                     std::function<void(const zorv::ExpPedalAssignments&)> callback) = 0;
    // A function added at the end of an input's list.
    virtual QMetaObject::Connection callOnExpPedalAssignmentAdded(
        const QObject* context,
        std::function<void(zorv::ExpPedalType, const zorv::ExpressionPedalFunction&)> callback) = 0;
    virtual QMetaObject::Connection callOnExpPedalAssignmentChanged(
        const QObject* context,
        std::function<void(const ExpPedalAssignmentSlot&, const zorv::ExpressionPedalFunction&)>
            callback) = 0;
    virtual QMetaObject::Connection
    callOnExpPedalAssignmentRemoved(const QObject* context,
                                    std::function<void(const ExpPedalAssignmentSlot&)> callback) = 0;
};
