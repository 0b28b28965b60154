#include "devices/DeviceManager.h"

#include "devices/SimulatedDeviceLimits.h"

#include "log/Logger.h"
#include "notifications/MailboxEventType.h"
#include "notifications/SnackbarMessageMailboxBackend.h"

#include <QByteArray>
#include <QQmlEngine>
#include <QString>

#include <algorithm>
#include <string>
#include <utility>

namespace {

const QString kLastConnectedDeviceKey = QStringLiteral("lastConnectedDevice");
const QString kTransportTypeKey = QStringLiteral("lastConnectedDevice/transportType");
const QString kIdKey = QStringLiteral("lastConnectedDevice/id");
const QString kAddressKey = QStringLiteral("lastConnectedDevice/address");
const QString kDeviceNameKey = QStringLiteral("lastConnectedDevice/deviceName");

// A request is tried this many times in a row before the user is told that it failed; the same bound
// holds for the scans that look for the remembered device.
constexpr uint64_t kAttemptsBeforeNotice = 3;

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

std::string toUtf8(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), static_cast<std::size_t>(utf8.size()));
}

// USB devices come first and the simulated device last, so that nobody picks it for the hardware.
int listingRank(const zorv::DeviceInfo& device)
{
    if (device.transportType == zorv::TransportType::Hid) {
        return 0;
    }
    return device.transportType == zorv::TransportType::Demo ? 2 : 1;
}

SnackbarMessageMailboxBackend& mailbox()
{
    return Singleton<SnackbarMessageMailboxBackend>::getInstance();
}

} // namespace

DeviceManager::DeviceManager(QObject* parent) : QObject(parent)
{
    // The views reach the list through a property; it lives as long as this object does.
    QQmlEngine::setObjectOwnership(&mAvailableDevices, QQmlEngine::CppOwnership);
    restoreLastConnectedDevice();
    // Every end of a connection attempt also ends an automatic one.
    connect(this, &DeviceManager::connectionInProgressChanged, this, [this](bool inProgress) {
        if (!inProgress && mAutoconnectionInProgress) {
            setAutoconnectionInProgress(false);
        }
    });
}

bool DeviceManager::isDeviceValid(const zorv::DeviceInfo& device)
{
    if (device.transportType == kNoTransport) {
        return false;
    }
    if (device.transportType == zorv::TransportType::Ble) {
        return !device.address.empty();
    }
    if (device.transportType == zorv::TransportType::Hid) {
        return device.identifier != 0;
    }
    // Whatever else a description names, it is left to the bridge to try.
    return true;
}

QAbstractListModel* DeviceManager::availableDevices()
{
    return &mAvailableDevices;
}

QVariant DeviceManager::connectedDeviceId() const
{
    if (mConnectedDevice.transportType == zorv::TransportType::Ble) {
        return fromUtf8(mConnectedDevice.address);
    }
    return static_cast<int>(mConnectedDevice.identifier);
}

bool DeviceManager::rescanInProgress() const
{
    return mRescanInProgress;
}

bool DeviceManager::connectionInProgress() const
{
    return mConnectionInProgress;
}

bool DeviceManager::autoconnectionInProgress() const
{
    return mAutoconnectionInProgress;
}

bool DeviceManager::isApplicationActive() const
{
    return mApplicationActive;
}

bool DeviceManager::isLastConnectedDeviceConnected() const
{
    return isDeviceValid(mConnectedDevice) && equal(mConnectedDevice, mLastConnectedDevice);
}

void DeviceManager::rescan()
{
    requestScan();
}

void DeviceManager::connectTo(int index)
{
    if (index < 0 || index >= mAvailableDevices.rowCount()) {
        return;
    }
    // The bridge leaves a device that is connected already as it is and reports nothing, which would leave
    // the attempt "in progress" for ever.
    if (isDeviceValid(mConnectedDevice) && equal(mAvailableDevices.at(index), mConnectedDevice)) {
        return;
    }
    // The device whose request is under way is not asked for again: its attempts go on.
    if (mConnectionInProgress && equal(mAvailableDevices.at(index), mLastConnectedDevice)) {
        return;
    }
    mLastConnectedDevice = mAvailableDevices.at(index);
    // A new request, also one made while another is under way: its own tries are counted afresh.
    mFailedConnectionAttempts = 0;
    setConnectionInProgress(true);
    emit requestedDeviceIndexChanged();
    emit connectDevice(mLastConnectedDevice);
}

void DeviceManager::disconnect()
{
    forgetLastConnectedDevice();
    // The bridge ends an attempt under way with the connection, and reports nothing of it.
    mFailedConnectionAttempts = 0;
    setConnectionInProgress(false);
    emit disconnectConnectedDevice();
}

void DeviceManager::tryConnectToLastConnectedDevice()
{
    if (!isDeviceValid(mLastConnectedDevice)) {
        return;
    }
    Logger::get().write(LogCategory::Generic, spdlog::level::debug,
                        "Trying to connect automatically to the last connected device...");
    setConnectionInProgress(true);
    setAutoconnectionInProgress(true);
    requestScan();
}

void DeviceManager::onAvailableDevicesChanged(std::vector<zorv::DeviceInfo> devices)
{
    if (!mRescanInProgress) {
        return;
    }
    std::vector<zorv::DeviceInfo> sorted = devices;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const zorv::DeviceInfo& left, const zorv::DeviceInfo& right) {
                         return listingRank(left) < listingRank(right);
                     });
    mAvailableDevices.reset(sorted);
    if (isDeviceValid(mConnectedDevice) && !mAvailableDevices.contains(mConnectedDevice)) {
        mAvailableDevices.prepend(mConnectedDevice);
    }
    updateConnectedDeviceIndex();
    setRescanInProgress(false);

    if (!mAutoconnectionInProgress) {
        return;
    }
    const auto found = std::find_if(devices.begin(), devices.end(), [this](const zorv::DeviceInfo& device) {
        return equal(device, mLastConnectedDevice);
    });
    if (found != devices.end()) {
        // The scan has the device's current address and name.
        mLastConnectedDevice = *found;
        mAutoconnectScans = 0;
        emit connectDevice(mLastConnectedDevice);
        return;
    }
    if (++mAutoconnectScans >= kAttemptsBeforeNotice) {
        mAutoconnectScans = 0;
        setConnectionInProgress(false);
        mailbox().notify(MailboxEventType::ConnectionUnsuccessful);
        return;
    }
    requestScan();
}

bool DeviceManager::simulatedDeviceConnected() const
{
    return mConnectedDevice.transportType == zorv::TransportType::Demo && !mSimulatedDeviceAnswersAll;
}

QString DeviceManager::unservedReason(const QString& action) const
{
    return simulatedDeviceConnected() ? simulated_device::unservedReason(action) : QString();
}

void DeviceManager::setSimulatedDeviceAnswersAll(bool answersAll)
{
    if (mSimulatedDeviceAnswersAll == answersAll)
        return;
    mSimulatedDeviceAnswersAll = answersAll;
    emit connectedDeviceIdChanged();
}

int DeviceManager::connectedDeviceIndex() const
{
    return mConnectedDeviceIndex;
}

int DeviceManager::requestedDeviceIndex() const
{
    for (int row = 0; mConnectionInProgress && row < mAvailableDevices.rowCount(); ++row) {
        if (equal(mAvailableDevices.at(row), mLastConnectedDevice)) {
            return row;
        }
    }
    return -1;
}

QString DeviceManager::connectedDeviceNote() const
{
    if (mConnectedDeviceIndex < 0)
        return {};
    return mAvailableDevices.data(mAvailableDevices.index(mConnectedDeviceIndex), DeviceInfoList::NoteRole).toString();
}

void DeviceManager::updateConnectedDeviceIndex()
{
    int index = -1;
    for (int row = 0; isDeviceValid(mConnectedDevice) && row < mAvailableDevices.rowCount(); ++row) {
        if (equal(mAvailableDevices.at(row), mConnectedDevice)) {
            index = row;
            break;
        }
    }
    // Announced also when the row number stays: the rows behind it may be new ones.
    mConnectedDeviceIndex = index;
    emit connectedDeviceIndexChanged();
    emit requestedDeviceIndexChanged();
}

void DeviceManager::onConnectedDeviceChanged(zorv::DeviceInfo device)
{
    mConnectedDevice = device;
    emit connectedDeviceIdChanged();
    // A disconnection arrives as "no device": the remembered device stays.
    if (isDeviceValid(device)) {
        storeLastConnectedDevice(device);
        if (!mAvailableDevices.contains(device)) {
            mAvailableDevices.prepend(device);
        }
    }
    updateConnectedDeviceIndex();
}

void DeviceManager::onConnectionRequestSucceed()
{
    setConnectionInProgress(false);
    mFailedConnectionAttempts = 0;
}

void DeviceManager::onConnectionRequestFailed(zorv::DeviceInfo device)
{
    // The bridge has posted the connection notice already; it stays only once the last attempt of a request
    // has failed.
    if (!mConnectionInProgress) {
        mailbox().dispose(MailboxEventType::ConnectionUnsuccessful);
        return;
    }
    if (!equal(device, mLastConnectedDevice)) {
        // The attempt of a device nobody here asked for, such as the first one found at start: the request
        // under way goes on and waits for its own device's outcome.
        Logger::get().write(
            LogCategory::Generic, spdlog::level::info,
            "An attempt at another device than the one asked for failed; the request goes on");
        mailbox().dispose(MailboxEventType::ConnectionUnsuccessful);
        return;
    }
    // The bridge tries the simulated device again itself, with waits suited to a busy machine, and reports
    // it only once its own attempts are spent: asking again here would stack attempts on attempts.
    const bool triedByTheBridge = mLastConnectedDevice.transportType == zorv::TransportType::Demo;
    if (triedByTheBridge || ++mFailedConnectionAttempts >= kAttemptsBeforeNotice) {
        mFailedConnectionAttempts = 0;
        setConnectionInProgress(false);
        return;
    }
    mailbox().dispose(MailboxEventType::ConnectionUnsuccessful);
    emit connectDevice(mLastConnectedDevice);
}

void DeviceManager::onConnectingByItself(zorv::DeviceInfo device)
{
    if (mConnectionInProgress || !isDeviceValid(device)) {
        return;
    }
    // As a request from the list would: remembered only once it has connected.
    mLastConnectedDevice = device;
    mFailedConnectionAttempts = 0;
    setConnectionInProgress(true);
}

void DeviceManager::onApplicationStateChanged(Qt::ApplicationState state)
{
    mApplicationActive = state == Qt::ApplicationActive;
}

zorv::DeviceInfo DeviceManager::noDevice()
{
    return zorv::DeviceInfo{kNoTransport, 0, {}, {}};
}

void DeviceManager::restoreLastConnectedDevice()
{
    if (mSettings.value(kLastConnectedDeviceKey).isNull()) {
        return;
    }
    mLastConnectedDevice.transportType =
        static_cast<zorv::TransportType>(mSettings.value(kTransportTypeKey).toInt());
    mLastConnectedDevice.identifier = mSettings.value(kIdKey).toInt();
    mLastConnectedDevice.address = toUtf8(mSettings.value(kAddressKey).toString());
    mLastConnectedDevice.deviceName = toUtf8(mSettings.value(kDeviceNameKey).toString());
    Logger::get().write(LogCategory::Generic, spdlog::level::debug,
                        "Last connected device successfully restored");
}

void DeviceManager::storeLastConnectedDevice(const zorv::DeviceInfo& device)
{
    mLastConnectedDevice = device;
    mSettings.setValue(kLastConnectedDeviceKey, true);
    mSettings.setValue(kTransportTypeKey, static_cast<int>(device.transportType));
    mSettings.setValue(kIdKey, static_cast<int>(device.identifier));
    mSettings.setValue(kAddressKey, fromUtf8(device.address));
    mSettings.setValue(kDeviceNameKey, fromUtf8(device.deviceName));
}

void DeviceManager::forgetLastConnectedDevice()
{
    mLastConnectedDevice = noDevice();
    mSettings.remove(kLastConnectedDeviceKey);
    mSettings.remove(kTransportTypeKey);
    mSettings.remove(kIdKey);
    mSettings.remove(kAddressKey);
    mSettings.remove(kDeviceNameKey);
}

void DeviceManager::setRescanInProgress(bool inProgress)
{
    if (mRescanInProgress != inProgress) {
        mRescanInProgress = inProgress;
        emit rescanInProgressChanged(inProgress);
    }
}

void DeviceManager::setConnectionInProgress(bool inProgress)
{
    if (mConnectionInProgress != inProgress) {
        mConnectionInProgress = inProgress;
        emit connectionInProgressChanged(inProgress);
        emit requestedDeviceIndexChanged();
    }
}

void DeviceManager::setAutoconnectionInProgress(bool inProgress)
{
    if (mAutoconnectionInProgress != inProgress) {
        mAutoconnectionInProgress = inProgress;
        emit autoconnectionInProgressChanged(inProgress);
    }
}

void DeviceManager::requestScan()
{
    if (mRescanInProgress) {
        return;
    }
    setRescanInProgress(true);
    emit requestAvailableDevices();
}
