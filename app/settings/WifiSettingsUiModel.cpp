/*
 * Turns the views' Wi-Fi requests into signals for the device bridge and folds the bridge's
 * reports back into properties. A request to switch leaves isOn alone, which moves in
 * statusChanged; the scanning and connecting flags go up with a request and come down with a
 * report. Each status report ends by asking for the network list. Networks reported as forgotten
 * stay in a set that filters incoming lists until the next scan starts.
 */
#include "settings/WifiSettingsUiModel.h"

#include "notifications/MailboxEventType.h"
#include "notifications/SnackbarMessageMailboxBackend.h"
#include "shell/Singleton.h"

#include "settings/SettingsQmlTypes.h"

#include <QQmlEngine>

QString WifiSecurityQML::toDisplayString(int type)
{
    switch (type) {
    case None:
        return QStringLiteral("None");
    case WEP:
        return QStringLiteral("WEP");
    case WPA_WPA2_PSK:
        return QStringLiteral("WPA/WPA2 PSK");
    case WPA_WPA2_EAP:
        return QStringLiteral("WPA/WPA2 EAP");
    default:
        return QStringLiteral("Unsupported");
    }
}

int WifiSecurityQML::toSdkValue(int type)
{
    // The range check relies on the kinds being numbered without gaps from None (1) to
    // WPA_WPA2_EAP (4): 3 stays 3, while -1 and 5 become Unsupported (0).
    return type >= None && type <= WPA_WPA2_EAP ? type : Unsupported;
}

zorv::WifiSecurity WifiSecurityQML::toSdk(int type)
{
    // The number is cast as it is, so both enumerations must keep the same numbering.
    return static_cast<zorv::WifiSecurity>(toSdkValue(type));
}

WifiSettingsUiModel::WifiSettingsUiModel()
{
    registerSettingsMetaTypes();
    // The list is a member handed to QML by pointer; the engine must not take it over and delete
    // it.
    QQmlEngine::setObjectOwnership(&mNetworks, QQmlEngine::CppOwnership);
    // The requests a view makes itself; the model's own follow-up list requests do not count as the
    // user's acting again.
    QObject::connect(this, &WifiSettingsUiModel::requestStatus, this, &WifiSettingsUiModel::withdrawFailure,
                     Qt::DirectConnection);
    QObject::connect(this, &WifiSettingsUiModel::disconnectFromNetwork, this,
                     &WifiSettingsUiModel::withdrawFailure, Qt::DirectConnection);
    QObject::connect(this, &WifiSettingsUiModel::discardCurrentError, this,
                     &WifiSettingsUiModel::withdrawFailure, Qt::DirectConnection);
}

void WifiSettingsUiModel::withdrawFailure()
{
    // The notice is withdrawn even when the flag is already clear; only the signal depends on a
    // real change.
    Singleton<SnackbarMessageMailboxBackend>::getInstance().dispose(MailboxEventType::WifiConnectionFailed);
    if (mHasError) {
        mHasError = false;
        emit hasErrorChanged(false);
    }
}

void WifiSettingsUiModel::setIsOn(bool on)
{
    withdrawFailure();
    if (!on) {
        emit turnOff();
        return;
    }
    emit turnOn();
    // While Wi-Fi is still off this only marks the scan as pending, and statusChanged starts it
    // once the device reports on. If Wi-Fi is on already, the scan starts at once.
    rescan();
}

void WifiSettingsUiModel::rescan()
{
    if (mIsScanning) {
        return;
    }
    if (!mIsOn) {
        mRescanPending = true;
        return;
    }
    // Withdrawn here and not in startScan, because statusChanged also calls startScan for a
    // pending scan, and a status report must not take a failure away.
    withdrawFailure();
    startScan();
}

void WifiSettingsUiModel::startScan()
{
    mRescanPending = false;
    mForgotten.clear();
    mIsScanning = true;
    emit isScanningChanged(true);
    emit scanNetworks();
}

void WifiSettingsUiModel::connect(const QString& ssid, int security)
{
    doConnect(ssid, WifiSecurityQML::toSdk(security), false, QString());
}

void WifiSettingsUiModel::connectToHidden(const QString& ssid, int security)
{
    doConnect(ssid, WifiSecurityQML::toSdk(security), true, QString());
}

void WifiSettingsUiModel::connectWithPassword(const QString& ssid, int security, const QString& password)
{
    doConnect(ssid, WifiSecurityQML::toSdk(security), false, password);
}

void WifiSettingsUiModel::connectToHiddenWithPassword(const QString& ssid, int security,
                                                      const QString& password)
{
    doConnect(ssid, WifiSecurityQML::toSdk(security), true, password);
}

void WifiSettingsUiModel::forget(const QString& ssid, int security)
{
    emit forgetNetwork(ssid.toStdString(), WifiSecurityQML::toSdk(security));
}

void WifiSettingsUiModel::doConnect(const QString& ssid, zorv::WifiSecurity security, bool isHidden,
                                    const QString& passphrase)
{
    withdrawFailure();
    emit connectToNetwork(ssid.toStdString(), security, isHidden, passphrase.toStdString());
    // A second request during an attempt is still sent, but the flag is not announced again.
    if (!mIsConnecting) {
        mIsConnecting = true;
        emit isConnectingChanged(true);
    }
}

void WifiSettingsUiModel::endConnecting()
{
    if (mIsConnecting) {
        mIsConnecting = false;
        emit isConnectingChanged(false);
    }
}

void WifiSettingsUiModel::statusChanged(zorv::WifiStatus status)
{
    if (status.isEnabled != mIsOn) {
        mIsOn = status.isEnabled;
        emit isOnChanged(mIsOn);
    }
    if (!mIsOn) {
        endConnecting();
    } else {
        if (mRescanPending && !mIsScanning) {
            // The user's own earlier request, waiting for Wi-Fi to come on.
            startScan();
        }
        // Enabled but not connected leaves the attempt running; it then ends with a later status
        // or with connectionError.
        if (status.isConnected) {
            endConnecting();
        }
    }
    const QString ip = QString::fromStdString(status.ipv4Address);
    if (ip != mIpAddress) {
        mIpAddress = ip;
        emit ipAddressChanged(ip);
    }
    const QString mac = QString::fromStdString(status.macAddress);
    if (mac != mMacAddress) {
        mMacAddress = mac;
        emit macAddressChanged(mac);
    }
    emit requestNetworkList();
}

void WifiSettingsUiModel::networkForgotten(std::string ssid, zorv::WifiSecurity security)
{
    zorv::WifiNetworkInfo network;
    network.ssid = std::move(ssid);
    network.security = security;
    mForgotten.insert(network);
    mNetworks.remove(network);
}

void WifiSettingsUiModel::networkListReceived(zorv::WifiNetworkList list)
{
    if (mIsScanning) {
        mIsScanning = false;
        emit isScanningChanged(false);
    }
    mNetworks.reset(std::move(list));
    // The filter has to follow the reset, since the new list may still name networks that were
    // forgotten after the scan began.
    for (const auto& forgotten : mForgotten) {
        mNetworks.remove(forgotten);
    }
    emit networksListModelChanged();
}

void WifiSettingsUiModel::connectionError()
{
    Singleton<SnackbarMessageMailboxBackend>::getInstance().notify(MailboxEventType::WifiConnectionFailed);
    if (!mHasError) {
        mHasError = true;
        emit hasErrorChanged(true);
    }
    endConnecting();
}
