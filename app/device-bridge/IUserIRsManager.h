#pragma once

#include "Shared/UserIRTypes.h"

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

// The user impulse responses stored on the device, addressed by their slot in the device's list. Commands
// return at once and do nothing without a connected device; the device's answers and refusals arrive only
// through the subscriptions.
//
// The callOn... subscriptions deliver through a queued connection in the context object's thread and end
// when the context object is destroyed; the returned connection may be used to end one earlier.
class IUserIRsManager
{
public:
    virtual ~IUserIRsManager() = default;

    virtual void requestUserIRList() = 0;
    // `data` is the whole content of a WAV or AIFF file; the SDK converts it to the device's format. May be
    // called from any thread.
    virtual void addUserIR(const QString& name, const QByteArray& data) = 0;
    virtual void moveUserIR(unsigned oldSlot, unsigned newSlot) = 0;
    virtual void removeUserIR(unsigned slot) = 0;

    virtual QMetaObject::Connection
    callOnUserIRListReceived(const QObject* context,
                             std::function<void(const std::vector<zorv::UserIRListEntry>&)> callback) = 0;
    virtual QMetaObject::Connection callOnUserIRAdded(const QObject* context,
                                                      std::function<void(const std::string&)> callback) = 0;
    virtual QMetaObject::Connection callOnUserIRMoved(const QObject* context,
                                                      std::function<void(unsigned, unsigned)> callback) = 0;
    virtual QMetaObject::Connection callOnUserIRRemoved(const QObject* context,
                                                        std::function<void(unsigned)> callback) = 0;
    virtual QMetaObject::Connection
    callOnAddUserIRFailed(const QObject* context, std::function<void(const std::string&)> callback) = 0;
    // The device holds no more user impulse responses.
    virtual QMetaObject::Connection callOnUserIRLimitReached(const QObject* context,
                                                             std::function<void()> callback) = 0;
    virtual QMetaObject::Connection callOnMoveUserIRFailed(const QObject* context,
                                                           std::function<void()> callback) = 0;
    virtual QMetaObject::Connection callOnRemoveUserIRFailed(const QObject* context,
                                                             std::function<void()> callback) = 0;
};
