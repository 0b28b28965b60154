/*
 * Carries the views' Bluetooth commands to the manager and turns its callbacks into property
 * changes and signals. Without a manager the commands do nothing and the properties keep their
 * defaults. A second class gives the view engines one shared object holding a fixed text.
 */
#include "settings/BluetoothSettingsUiModel.h"

#include "device-bridge/IBluetoothSettingsManager.h"
#include "settings/SettingsGuard.h"

#include <QQmlEngine>

BluetoothSettingsUiModel::BluetoothSettingsUiModel(IBluetoothSettingsManager* manager) : mManager(manager)
{
    if (!mManager) {
        return;
    }
    // Each refusal is told under the property's name, so renaming a property means changing its
    // text here too.
    forwardRefusals(*mManager, this,
                    {
                     {DeviceRefusal::setBluetoothEnabledFailed, "enabled"},
                     {DeviceRefusal::setBluetoothDeviceNameFailed, "deviceName"},
                    },
                    [this](const QString& setting) { emit changeRefused(setting); });
    mManager->callOnBluetoothDeviceNameChanged(this, [this](const QString& name) {
        storeIfChanged(mDeviceName, name, [this](const QString& v) { emit deviceNameChanged(v); });
    });
    mManager->callOnBluetoothEnabledChanged(this, [this](bool enabled) {
        storeIfChanged(mEnabled, enabled, [this](bool v) { emit enabledChanged(v); });
    });
    mManager->callOnBluetoothPairRequested(
        this, [this](unsigned int code) { emit pairingRequested(confirmationCodeText(code)); });
    // A refusal is no success: the views must not go on showing the devices as unpaired.
    mManager->callOnBluetoothUnpairAllDevicesFailed(this, [this] { emit unpairFailed(); });
    mManager->callOnAllBluetoothDevicesUnpaired(this, [this] { emit devicesUnpaired(); });
}

QString BluetoothSettingsUiModel::confirmationCodeText(unsigned int code)
{
    // Width 6, base 10, filled with '0': 1234 becomes "001234", while 1234567 keeps all seven
    // digits.
    return QStringLiteral("%1").arg(code, 6, 10, QLatin1Char('0'));
}

void BluetoothSettingsUiModel::setEnabled(bool enabled)
{
    // mEnabled stays as it is until the manager reports a change, so a refused write leaves the
    // old value and emits no enabledChanged.
    if (mManager) {
        mManager->setBluetoothEnabled(enabled);
    }
}

void BluetoothSettingsUiModel::setDeviceName(const QString& name)
{
    if (mManager) {
        mManager->setBluetoothDeviceName(name);
    }
}

void BluetoothSettingsUiModel::unpairDevices()
{
    if (mManager) {
        mManager->unpairAllBluetoothDevices();
    }
}

void BluetoothSettingsUiModel::acceptPairRequest()
{
    // The confirmed code is not passed along; the manager gets the bare answer.
    if (mManager) {
        mManager->acceptBluetoothPairRequest();
    }
}

void BluetoothSettingsUiModel::rejectPairRequest()
{
    if (mManager) {
        mManager->rejectBluetoothPairRequest();
    }
}

CreditsProvider::CreditsProvider()
    : mCredits(QStringLiteral(
          "Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut "
          "labore "
          "et dolore magna aliqua.\n"
          "Ut enim ad minim veniam, quis nostrud exercitation ullamco laboris nisi ut aliquip ex ea commodo "
          "consequat. Duis aute irure\n"
          "dolor in reprehenderit in voluptate velit esse cillum dolore eu fugiat nulla pariatur. Excepteur "
          "sint occaecat cupidatat non\n"
          "proident, sunt in culpa qui officia deserunt mollit anim id est laborum."))
{
}

QObject* CreditsProvider::qmlInstance(QQmlEngine*, QJSEngine*)
{
    static CreditsProvider* instance = [] {
        auto* created = new CreditsProvider();
        // An engine may otherwise take ownership of an object without a parent that a singleton
        // provider returns, and delete it on teardown; the static pointer would then dangle for
        // the next engine.
        QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
        return created;
    }();
    return instance;
}
