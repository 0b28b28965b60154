#pragma once

#include <QObject>
#include <QString>

class IBluetoothSettingsManager;
class QJSEngine;
class QQmlEngine;

// The device's Bluetooth for the views: on or off, the name it is seen under, and pairing requests with the
// code to confirm. The setters send every value, also the one already shown; the properties follow the
// device's reports. GUI thread only.
class BluetoothSettingsUiModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString deviceName READ deviceName WRITE setDeviceName NOTIFY deviceNameChanged)

public:
    // The manager is not owned and must outlive the model.
    explicit BluetoothSettingsUiModel(IBluetoothSettingsManager* manager);

    // The code as the views show it: at least six digits, zero-padded on the left.
    static QString confirmationCodeText(unsigned int code);

    bool enabled() const { return mEnabled; }
    QString deviceName() const { return mDeviceName; }
    void setEnabled(bool enabled);
    void setDeviceName(const QString& name);

    Q_INVOKABLE void unpairDevices();
    Q_INVOKABLE void acceptPairRequest();
    Q_INVOKABLE void rejectPairRequest();

signals:
    // The device refused to change `setting` (the name of the property the views wrote): a watch waiting
    // for it ends at once.
    void changeRefused(const QString& setting);
    void enabledChanged(bool enabled);
    void deviceNameChanged(QString name);
    void pairingRequested(QString confirmationCode);
    // The device refused to unpair its devices: they are still paired.
    void unpairFailed();
    // The device confirmed that it unpaired all its devices.
    void devicesUnpaired();

private:
    IBluetoothSettingsManager* mManager;
    bool mEnabled = false;
    QString mDeviceName = QStringLiteral("Calvex Pro");
};

// The text of the credits page; one instance for all views.
class CreditsProvider : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString credits READ credits CONSTANT)

public:
    CreditsProvider();

    // The view engine's provider of the singleton: the same instance, built on the first call, for every
    // engine; it is never deleted by an engine.
    static QObject* qmlInstance(QQmlEngine* engine, QJSEngine* scriptEngine);

    QString credits() const { return mCredits; }

private:
    QString mCredits;
};
