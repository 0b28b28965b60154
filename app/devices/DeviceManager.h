#pragma once

#include "Connection/DeviceInfo.h"
#include "device-bridge/DeviceInfoMetaTypes.h"
#include "devices/DeviceInfoList.h"

#include <QAbstractListModel>
#include <QObject>
#include <QSettings>
#include <QVariant>

#include <cstdint>
#include <vector>

// The views' door to device discovery: lists the devices that can be connected, connects to one,
// disconnects, rescans, and reconnects by itself to the device used last time, which it keeps in the
// settings group "lastConnectedDevice". It does no device I/O: it asks the bridge through its signals and
// hears the outcome through its slots, all over queued connections. A failed attempt at a USB device is
// retried twice before the user sees the connection notice; the simulated device's attempts are the bridge's
// own, so its failure is final here. A failure ends or retries only the request for the device it names: the
// bridge also tries devices nobody here asked for (the first one found at start), which it announces. GUI
// thread only.
class DeviceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractListModel* availableDevices READ availableDevices CONSTANT)
    Q_PROPERTY(QVariant connectedDeviceId READ connectedDeviceId NOTIFY connectedDeviceIdChanged)
    Q_PROPERTY(bool rescanInProgress READ rescanInProgress NOTIFY rescanInProgressChanged)
    Q_PROPERTY(bool connectionInProgress READ connectionInProgress NOTIFY connectionInProgressChanged)
    Q_PROPERTY(
        bool autoconnectionInProgress READ autoconnectionInProgress NOTIFY autoconnectionInProgressChanged)
    // The built-in simulated device is connected: it leaves most commands unanswered (see `unservedReason`).
    Q_PROPERTY(bool simulatedDeviceConnected READ simulatedDeviceConnected NOTIFY connectedDeviceIdChanged)
    // The row of the connected device in `availableDevices`, -1 without one. A scan replaces the rows, so the
    // views ask here instead of holding on to a row they once found.
    Q_PROPERTY(int connectedDeviceIndex READ connectedDeviceIndex NOTIFY connectedDeviceIndexChanged)
    // The row of the device whose request is under way, -1 without one.
    Q_PROPERTY(int requestedDeviceIndex READ requestedDeviceIndex NOTIFY requestedDeviceIndexChanged)
    // What the connected device leaves unanswered, when it answers less than the hardware; else empty. It
    // describes the device: the simulated device has it also while a test answers in its place.
    Q_PROPERTY(QString connectedDeviceNote READ connectedDeviceNote NOTIFY connectedDeviceIndexChanged)

public:
    // Stands for "no device": none of the SDK's transports 0 to 3.
    static constexpr zorv::TransportType kNoTransport = static_cast<zorv::TransportType>(4);

    // Restores the last connected device from the application's default settings store.
    explicit DeviceManager(QObject* parent = nullptr);

    // Whether the description can name a device: never without a transport, a Bluetooth LE device only
    // with an address, a USB device only with an identifier.
    static bool isDeviceValid(const zorv::DeviceInfo& device);

    QAbstractListModel* availableDevices();
    // The connected device's address for Bluetooth LE, its identifier otherwise (0 without a device).
    QVariant connectedDeviceId() const;
    bool rescanInProgress() const;
    bool connectionInProgress() const;
    bool autoconnectionInProgress() const;
    bool isApplicationActive() const;
    // Whether the device connected now is the one remembered from the last connection.
    bool isLastConnectedDeviceConnected() const;
    bool simulatedDeviceConnected() const;
    int connectedDeviceIndex() const;
    int requestedDeviceIndex() const;
    QString connectedDeviceNote() const;

    // Why the connected device leaves `action` (a key of SimulatedDeviceLimits) undone: empty unless the
    // built-in simulated device is connected and does not serve it. A view shows it where the user acted, or
    // disables the control with it, instead of waiting for an answer that never comes.
    Q_INVOKABLE QString unservedReason(const QString& action) const;

    // The simulated device is one of the caller's own that answers as the hardware does (a test's scripted
    // peer), so that its limits do not apply.
    void setSimulatedDeviceAnswersAll(bool answersAll);

    Q_INVOKABLE void rescan();
    // A row outside the list, or the device connected now, does nothing. The device is remembered only once
    // it has connected.
    Q_INVOKABLE void connectTo(int index);
    // Forgets the remembered device and lets the connected one go.
    Q_INVOKABLE void disconnect();
    Q_INVOKABLE void tryConnectToLastConnectedDevice();

signals:
    // Towards the bridge.
    void requestAvailableDevices();
    void connectDevice(zorv::DeviceInfo device);
    void disconnectConnectedDevice();

    void connectedDeviceIdChanged();
    void rescanInProgressChanged(bool inProgress);
    void connectionInProgressChanged(bool inProgress);
    void autoconnectionInProgressChanged(bool inProgress);
    void connectedDeviceIndexChanged();
    void requestedDeviceIndexChanged();

public slots:
    // From the bridge. A scan that nobody asked for is dropped.
    void onAvailableDevicesChanged(std::vector<zorv::DeviceInfo> devices);
    void onConnectedDeviceChanged(zorv::DeviceInfo device);
    void onConnectionRequestSucceed();
    // `device` is the device of the attempt that failed.
    void onConnectionRequestFailed(zorv::DeviceInfo device);
    // The bridge has started connecting to `device` by itself, as it does at start with the first device it
    // finds. Unless a request of this object's is under way, that attempt is taken for the request under way:
    // the views say that it is connecting from their first frame, and its outcome ends it as any request's
    // does. Connected directly, so that it comes before the views are shown.
    void onConnectingByItself(zorv::DeviceInfo device);

    void onApplicationStateChanged(Qt::ApplicationState state);

private:
    static zorv::DeviceInfo noDevice();

    void restoreLastConnectedDevice();
    void storeLastConnectedDevice(const zorv::DeviceInfo& device);
    void forgetLastConnectedDevice();

    void setRescanInProgress(bool inProgress);
    void setConnectionInProgress(bool inProgress);
    void setAutoconnectionInProgress(bool inProgress);
    // After every change of the rows or of the connected device.
    void updateConnectedDeviceIndex();
    // Starts a scan unless one is already under way.
    void requestScan();

    QSettings mSettings;
    zorv::DeviceInfo mLastConnectedDevice = noDevice();
    zorv::DeviceInfo mConnectedDevice = noDevice();
    DeviceInfoList mAvailableDevices;
    int mConnectedDeviceIndex = -1;
    uint64_t mFailedConnectionAttempts = 0;
    uint64_t mAutoconnectScans = 0;
    bool mRescanInProgress = false;
    bool mConnectionInProgress = false;
    bool mAutoconnectionInProgress = false;
    bool mApplicationActive = true;
    bool mSimulatedDeviceAnswersAll = false;
};
