#pragma once

#include "device-bridge/NodesOperationsAdapter.h"
#include "device-bridge/OutputChannel.h"
#include "library/WifiNetworksListModel.h"

#include "Interfaces/WifiInterface.h"
#include "Shared/WifiTypes.h"

#include <QObject>
#include <QString>

#include <string>
#include <unordered_set>

// The security kinds of a Wi-Fi network as the views name and show them.
class WifiSecurityQML : public QObject
{
    Q_OBJECT

public:
    enum SecurityType : int
    {
        Unsupported = 0,
        None = 1,
        WEP = 2,
        WPA_WPA2_PSK = 3,
        WPA_WPA2_EAP = 4,
    };
    Q_ENUM(SecurityType)

    explicit WifiSecurityQML(QObject* parent = nullptr) : QObject(parent) {}

    // Any number outside the enumeration shows as "Unsupported" and converts to Unsupported.
    Q_INVOKABLE static QString toDisplayString(int type);
    Q_INVOKABLE static int toSdkValue(int type);
    static zorv::WifiSecurity toSdk(int type);
};

struct WifiNetworkIdentityHash
{
    size_t operator()(const zorv::WifiNetworkInfo& network) const
    {
        return std::hash<std::string>()(network.ssid) ^ static_cast<size_t>(network.security);
    }
};

struct WifiNetworkIdentityEqual
{
    bool operator()(const zorv::WifiNetworkInfo& a, const zorv::WifiNetworkInfo& b) const
    {
        return a.ssid == b.ssid && a.security == b.security;
    }
};

// The device's Wi-Fi for the views: on or off, scanning, connecting, its addresses and the networks it
// sees. It talks to the device bridge only through its signals and slots, which the composition root
// connects (queued). A failed connection posts a notice that stays until the user acts again (switches,
// scans, connects, asks for the status) or dismisses it; the model's own follow-up requests leave it. No
// passphrase is kept: it lives only in the one request that carries it. GUI thread only.
class WifiSettingsUiModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isOn READ isOn WRITE setIsOn NOTIFY isOnChanged)
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY isScanningChanged)
    Q_PROPERTY(bool isConnecting READ isConnecting NOTIFY isConnectingChanged)
    Q_PROPERTY(QString ipAddress READ ipAddress NOTIFY ipAddressChanged)
    Q_PROPERTY(QString macAddress READ macAddress NOTIFY macAddressChanged)
    // A connection failed and the user has not dismissed it (nor acted again) yet.
    Q_PROPERTY(bool hasError READ hasError NOTIFY hasErrorChanged)
    Q_PROPERTY(
        WifiNetworksListModel* networksListModel READ getNetworksListModel NOTIFY networksListModelChanged)

public:
    WifiSettingsUiModel();

    bool isOn() const { return mIsOn; }
    bool isScanning() const { return mIsScanning; }
    bool isConnecting() const { return mIsConnecting; }
    QString ipAddress() const { return mIpAddress; }
    QString macAddress() const { return mMacAddress; }
    bool hasError() const { return mHasError; }
    WifiNetworksListModel* getNetworksListModel() { return &mNetworks; }

    // Asks the device to switch; the property follows the device's status. Switching on also scans, once
    // the device reports Wi-Fi on.
    void setIsOn(bool on);

    Q_INVOKABLE void rescan();
    // `security` is a WifiSecurity number; an unknown one goes as Unsupported.
    Q_INVOKABLE void connect(const QString& ssid, int security);
    Q_INVOKABLE void connectToHidden(const QString& ssid, int security);
    Q_INVOKABLE void connectWithPassword(const QString& ssid, int security, const QString& password);
    Q_INVOKABLE void connectToHiddenWithPassword(const QString& ssid, int security, const QString& password);
    Q_INVOKABLE void forget(const QString& ssid, int security);

    void doConnect(const QString& ssid, zorv::WifiSecurity security, bool isHidden,
                   const QString& passphrase);

public slots:
    void statusChanged(zorv::WifiStatus status);
    void networkForgotten(std::string ssid, zorv::WifiSecurity security);
    void networkListReceived(zorv::WifiNetworkList list);
    void connectionError();

signals:
    void isOnChanged(bool on);
    void isScanningChanged(bool scanning);
    void isConnectingChanged(bool connecting);
    void ipAddressChanged(QString address);
    void macAddressChanged(QString address);
    void hasErrorChanged(bool hasError);
    void networksListModelChanged();

    void turnOn();
    void turnOff();
    void requestNetworkList();
    void requestStatus();
    void scanNetworks();
    void connectToNetwork(std::string ssid, zorv::WifiSecurity security, bool isHidden,
                          std::string passphrase);
    void disconnectFromNetwork(std::string ssid, zorv::WifiSecurity security);
    void forgetNetwork(std::string ssid, zorv::WifiSecurity security);
    // The user dismissed the connection failure.
    void discardCurrentError();

private:
    void startScan();
    void endConnecting();
    void withdrawFailure();

    bool mIsOn = false;
    bool mIsScanning = false;
    bool mIsConnecting = false;
    bool mHasError = false;
    bool mRescanPending = false;
    QString mIpAddress;
    QString mMacAddress;
    WifiNetworksListModel mNetworks;
    std::unordered_set<zorv::WifiNetworkInfo, WifiNetworkIdentityHash, WifiNetworkIdentityEqual> mForgotten;
};
