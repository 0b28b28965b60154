#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

// The backup files on the device's SD card, in the device's order.
using BackupList = QStringList;

// Backups of the device to a file on its own SD card and restores from one. Requests return at once and do
// nothing without a connected device; the caller is not told. Progress and outcome arrive through the
// subscriptions, for every backup and restore the device reports, whoever started it. After a restore
// ends, successfully or not, callOnRestartNeeded follows.
//
// The callOn... subscriptions deliver through a queued connection in the context object's thread and end
// when the context object is destroyed; the returned connection may be used to end one earlier.
class ILocalBackupsManager
{
public:
    virtual ~ILocalBackupsManager() = default;

    virtual void requestIsSdCardMounted() = 0;
    virtual void requestBackupToSdCard(const QString& filename) = 0;
    virtual void requestRestoreFromSdCard(const QString& filename) = 0;
    virtual void requestListOfRestoreFilesOnSdCard() = 0;

    // Whether a card is mounted, and its mount path on the device (empty when none is).
    virtual QMetaObject::Connection
    callOnIsSdCardMountedReceived(const QObject* context,
                                  std::function<void(bool, const std::string&)> callback) = 0;
    virtual QMetaObject::Connection
    callOnRestoreFilesOnSdCardReceived(const QObject* context,
                                       std::function<void(const QStringList&)> callback) = 0;
    virtual QMetaObject::Connection callOnBackupStarted(const QObject* context,
                                                        std::function<void()> callback) = 0;
    // The transfer's size, then the amount done, as the device counts them.
    virtual QMetaObject::Connection callOnBackupTransmitProgress(const QObject* context,
                                                                 std::function<void(int, int)> callback) = 0;
    virtual QMetaObject::Connection callOnBackupTransmitComplete(const QObject* context,
                                                                 std::function<void()> callback) = 0;
    // The bytes of a backup made to this application.
    virtual QMetaObject::Connection
    callOnBackupTransmitSuccess(const QObject* context, std::function<void(const std::string&)> callback) = 0;
    virtual QMetaObject::Connection callOnBackupFailed(const QObject* context,
                                                       std::function<void()> callback) = 0;
    virtual QMetaObject::Connection callOnBackupSuccess(const QObject* context,
                                                        std::function<void()> callback) = 0;
    virtual QMetaObject::Connection callOnRestoreStarted(const QObject* context,
                                                         std::function<void()> callback) = 0;
    virtual QMetaObject::Connection
    callOnRestoreTransmitProgress(const QObject* context,
                                  std::function<void(unsigned, unsigned)> callback) = 0;
    virtual QMetaObject::Connection callOnRestoreTransmitComplete(const QObject* context,
                                                                  std::function<void()> callback) = 0;
    virtual QMetaObject::Connection callOnRestoreFailed(const QObject* context,
                                                        std::function<void()> callback) = 0;
    virtual QMetaObject::Connection callOnRestoreSuccess(const QObject* context,
                                                         std::function<void()> callback) = 0;
    virtual QMetaObject::Connection callOnRestartNeeded(const QObject* context,
                                                        std::function<void()> callback) = 0;
};
