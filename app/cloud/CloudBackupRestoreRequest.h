#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// The bytes of one backup on their way between the device and the cloud. The side that fills a request
// calls setData; the side that waits for it has connected to dataChanged beforehand. Neither side knows
// the other. GUI thread only.
class CloudBackupRestoreRequest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QByteArray data READ data WRITE setData NOTIFY dataChanged)

public:
    explicit CloudBackupRestoreRequest(QObject* parent = nullptr);

    QByteArray data() const;
    // Announces every call, also with unchanged bytes: each call is one more hand-over.
    void setData(const QByteArray& data);

signals:
    void dataChanged(QByteArray data);

private:
    QByteArray mData;
};

// A backup that the device makes and the cloud keeps under the title.
class CloudBackupRequest : public CloudBackupRestoreRequest
{
    Q_OBJECT

public:
    explicit CloudBackupRequest(const QString& title);

    QString title() const;

private:
    const QString mTitle;
};

// A backup that the cloud keeps under the timestamp and the device restores.
class CloudRestoreRequest : public CloudBackupRestoreRequest
{
    Q_OBJECT

public:
    explicit CloudRestoreRequest(int timestamp);

    int timestamp() const;

private:
    const int mTimestamp;
};
