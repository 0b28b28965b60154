#pragma once

#include <QObject>
#include <QString>
#include <QVersionNumber>

// Tells the views whether the device's firmware, this application or nothing needs updating, from the
// major and minor numbers of the firmware version and of the version this application requires. Both
// texts are set by the views. GUI thread only.
class VersionCompatibilityChecker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        QString firmwareVersion READ firmwareVersion WRITE setFirmwareVersion NOTIFY firmwareVersionChanged)
    Q_PROPERTY(
        QString requiredVersion READ requiredVersion WRITE setRequiredVersion NOTIFY requiredVersionChanged)
    Q_PROPERTY(int status READ status NOTIFY statusChanged)

public:
    enum Status
    {
        None = 0,
        UpdateFirmware = 1,
        UpdateControlApp = -1,
    };
    Q_ENUM(Status)

    explicit VersionCompatibilityChecker(QObject* parent = nullptr);

    // The stored numbers, segments joined by "."; empty while unset or unparsable.
    QString firmwareVersion() const;
    QString requiredVersion() const;
    // The leading run of dot-separated decimal segments counts ("1.8.10-beta" is 1.8.10); a text that does
    // not begin with a digit clears the number. statusChanged follows every call.
    void setFirmwareVersion(const QString& text);
    void setRequiredVersion(const QString& text);

    // None while either number is unknown.
    int status() const;

    static QVersionNumber parseVersion(const QString& text);

signals:
    void firmwareVersionChanged(QString version);
    void requiredVersionChanged(QString version);
    void statusChanged(int status);

private:
    QVersionNumber mFirmwareVersion;
    QVersionNumber mRequiredVersion;
};
