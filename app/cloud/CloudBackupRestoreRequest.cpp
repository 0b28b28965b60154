/*
 * Implements the hand-over of backup bytes: setData stores before it announces, so a slot that
 * reads data() already gets the new bytes, while title and timestamp stay fixed from construction.
 */
#include "cloud/CloudBackupRestoreRequest.h"

CloudBackupRestoreRequest::CloudBackupRestoreRequest(QObject* parent) : QObject(parent) {}

QByteArray CloudBackupRestoreRequest::data() const
{
    return mData;
}

void CloudBackupRestoreRequest::setData(const QByteArray& data)
{
    mData = data;
    emit dataChanged(mData);
}

CloudBackupRequest::CloudBackupRequest(const QString& title) : mTitle(title) {}

QString CloudBackupRequest::title() const
{
    return mTitle;
}

CloudRestoreRequest::CloudRestoreRequest(int timestamp) : mTimestamp(timestamp) {}

int CloudRestoreRequest::timestamp() const
{
    return mTimestamp;
}
