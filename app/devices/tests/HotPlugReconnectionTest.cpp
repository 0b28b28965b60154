// The device manager and the hot-plug reconnection against a stand-in for the bridge and for udev: devices
// are found, connected, unplugged and plugged in again, and attempts fail, as on a desk with hardware.
#include "devices/DeviceManager.h"
#include "devices/HotPlugReconnector.h"
#include "devices/tests/TemporaryHome.h"
#include "notifications/MailboxEventType.h"
#include "notifications/SnackbarMessage.h"
#include "notifications/SnackbarMessageMailboxBackend.h"
#include "usb-observer/tests/ScriptedUsbMonitor.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <vector>

namespace {

using zorv::DeviceInfo;
using zorv::TransportType;

// Upper bound in milliseconds for each wait; the QTRY macros run the event loop and go on as soon
// as their condition holds.
constexpr int kWaitMs = 5000;
const DeviceInfo kFirst{TransportType::Hid, 0x44, {}, "Vexa 1"};
const DeviceInfo kSecond{TransportType::Hid, 0x45, {}, "Vexa 2"};
const DeviceInfo kNoDevice{DeviceManager::kNoTransport, 0, {}, {}};

SnackbarMessageMailboxBackend& mailbox()
{
    return Singleton<SnackbarMessageMailboxBackend>::getInstance();
}

// Searches by the text the user reads. The any_cast throws std::bad_any_cast for a payload of
// another type, so this relies on the envelopes it passes holding a SnackbarMessage.
bool noticeShown()
{
    for (const auto& envelope : mailbox().envelopes()) {
        if (std::any_cast<const SnackbarMessage&>(envelope->payload()).text() ==
            QLatin1String("Connection Unsuccessful. Please Try Again."))
            return true;
    }
    return false;
}

// Answers the device manager as the bridge does, over queued connections: scans list the plugged devices,
// a connection to a plugged device succeeds unless told to fail, and pulling the connected device out
// reports "no device".
class StandInBridge : public QObject
{
    Q_OBJECT

public:
    // Both the scan result and the check made for a connection. A push_back from a test emits
    // nothing, so the manager learns of it at its next scan.
    std::vector<DeviceInfo> plugged;
    bool failing = false;
    int attempts = 0;
    DeviceInfo connectedDevice = kNoDevice;

    void onScan() { emit availableDevicesChanged(plugged); }
    // A device counts as present by its identifier alone. On success the device is reported before
    // the success itself; both are queued to the same receiver, so the manager handles them in
    // that order.
    void onConnect(DeviceInfo device)
    {
        ++attempts;
        const bool present = std::any_of(plugged.begin(), plugged.end(), [&](const DeviceInfo& d) {
            return d.identifier == device.identifier;
        });
        if (failing || !present) {
            mailbox().notify(MailboxEventType::ConnectionUnsuccessful);
            emit deviceConnectionFailed(device);
            return;
        }
        connectedDevice = device;
        emit connectedDeviceChanged(device);
        emit deviceConnectionEstablished();
        // A success takes back the notice that earlier failed attempts raised; the second test
        // checks this after its three failures.
        mailbox().dispose(MailboxEventType::ConnectionUnsuccessful);
    }
    // Pulling a device other than the connected one reports nothing. The udev side is separate: a
    // test also calls udev->detach() when the observer should notice.
    void unplug(const DeviceInfo& device)
    {
        plugged.erase(std::remove_if(plugged.begin(), plugged.end(),
                                     [&](const DeviceInfo& d) { return d.identifier == device.identifier; }),
                      plugged.end());
        if (connectedDevice.identifier == device.identifier) {
            connectedDevice = kNoDevice;
            emit connectedDeviceChanged(kNoDevice);
        }
    }

signals:
    void availableDevicesChanged(std::vector<zorv::DeviceInfo> devices);
    void connectedDeviceChanged(zorv::DeviceInfo device);
    void deviceConnectionEstablished();
    void deviceConnectionFailed(zorv::DeviceInfo device);
};

class HotPlugReconnectionTest : public ::testing::Test
{
protected:
    HotPlugReconnectionTest()
    {
        // The mailbox is one object for the whole process, so a notice could otherwise outlive the
        // test that raised it.
        mailbox().dispose(MailboxEventType::ConnectionUnsuccessful);
        bridge.plugged = {kFirst, kSecond};
        devices = std::make_unique<DeviceManager>();
        DeviceManager* d = devices.get();
        StandInBridge* b = &bridge;
        // Queued although both ends live in one thread: an answer then arrives after the asking
        // call has returned, so a test can see the in-progress state, and the event loop must run
        // before anything is answered.
        QObject::connect(b, &StandInBridge::availableDevicesChanged, d,
                         &DeviceManager::onAvailableDevicesChanged, Qt::QueuedConnection);
        QObject::connect(b, &StandInBridge::connectedDeviceChanged, d,
                         &DeviceManager::onConnectedDeviceChanged, Qt::QueuedConnection);
        QObject::connect(b, &StandInBridge::deviceConnectionEstablished, d,
                         &DeviceManager::onConnectionRequestSucceed, Qt::QueuedConnection);
        QObject::connect(b, &StandInBridge::deviceConnectionFailed, d,
                         &DeviceManager::onConnectionRequestFailed, Qt::QueuedConnection);
        QObject::connect(d, &DeviceManager::requestAvailableDevices, b, &StandInBridge::onScan,
                         Qt::QueuedConnection);
        QObject::connect(d, &DeviceManager::connectDevice, b, &StandInBridge::onConnect,
                         Qt::QueuedConnection);
        // The observer and its monitor are handed away here, but the monitor shares the script in
        // udev, through which the test goes on plugging devices in and out.
        reconnector = std::make_unique<HotPlugReconnector>(
            *devices, std::make_unique<UsbObserver>(HotPlugReconnector::watchList(),
                                                    std::make_unique<ScriptedUsbMonitor>(udev)));
    }
    ~HotPlugReconnectionTest() override
    {
        // The reconnector was built on a reference to the manager, so it goes first.
        reconnector.reset();
        devices.reset();
        mailbox().dispose(MailboxEventType::ConnectionUnsuccessful);
    }

    // Ignores its argument: both devices get the same USB id, so the id cannot tell which one was
    // plugged in. The watch list must not be empty, as front() is read.
    UsbObserver::UsbId usbIdOf(const DeviceInfo&) const
    {
        return {HotPlugReconnector::watchList().front().vendorId, 0x0001};
    }

    TemporaryHome home;
    std::shared_ptr<ScriptedUsbMonitor::Script> udev = std::make_shared<ScriptedUsbMonitor::Script>();
    StandInBridge bridge;
    std::unique_ptr<DeviceManager> devices;
    std::unique_ptr<HotPlugReconnector> reconnector;
};

TEST_F(HotPlugReconnectionTest, UnpluggedDeviceIsReconnectedWhenPluggedInAgain)
{
    devices->rescan();
    QTRY_COMPARE_WITH_TIMEOUT(devices->availableDevices()->rowCount(), 2, kWaitMs);
    // Rows follow the order of the scan, so row 1 is kSecond. The row exists once the wait above
    // has ended.
    devices->connectTo(1);
    QTRY_COMPARE_WITH_TIMEOUT(devices->connectedDeviceId().toInt(), int(kSecond.identifier), kWaitMs);
    // The id arrives one queued call before the success, so the end of the request needs a wait of
    // its own.
    QTRY_VERIFY_WITH_TIMEOUT(!devices->connectionInProgress(), kWaitMs);

    bridge.unplug(kSecond);
    udev->detach(usbIdOf(kSecond));
    QTRY_COMPARE_WITH_TIMEOUT(devices->connectedDeviceId().toInt(), 0, kWaitMs);

    // A device of another maker changes nothing.
    udev->attach(UsbObserver::UsbId{0x1, 0x2});
    EXPECT_FALSE(devices->connectionInProgress());

    // Pushed before attach(), so the device is there when the manager looks for it. The list is
    // {kFirst, kSecond} again, which puts kSecond back at row 1 for the later click.
    bridge.plugged.push_back(kSecond);
    udev->attach(usbIdOf(kSecond));
    // Read with no wait in between, so the attempt must have begun by the time attach() returns.
    EXPECT_TRUE(devices->autoconnectionInProgress());
    QTRY_COMPARE_WITH_TIMEOUT(devices->connectedDeviceId().toInt(), int(kSecond.identifier), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!devices->connectionInProgress() && !devices->autoconnectionInProgress(),
                             kWaitMs);
    EXPECT_EQ(bridge.connectedDevice.identifier, kSecond.identifier);
    EXPECT_FALSE(noticeShown());

    // Plugged in while connected, or the connected device picked again: nothing is attempted, and nothing
    // is left waiting for an answer that never comes.
    QSignalSpy asked(devices.get(), &DeviceManager::connectDevice);
    // Spies record at the moment of the emit, so their counts can be read without running the
    // event loop. Made after the reconnection, they leave its requests out.
    QSignalSpy scans(devices.get(), &DeviceManager::requestAvailableDevices);
    udev->attach(usbIdOf(kFirst));
    EXPECT_FALSE(devices->connectionInProgress());
    devices->connectTo(1); // the row of the connected device
    EXPECT_FALSE(devices->connectionInProgress());
    EXPECT_EQ(asked.count(), 0);
    EXPECT_EQ(scans.count(), 0);
}

TEST_F(HotPlugReconnectionTest, ThreeFailedAttemptsEndWithTheNotice)
{
    devices->rescan();
    QTRY_COMPARE_WITH_TIMEOUT(devices->availableDevices()->rowCount(), 2, kWaitMs);
    bridge.failing = true;
    devices->connectTo(0);
    QTRY_VERIFY_WITH_TIMEOUT(!devices->connectionInProgress(), kWaitMs);
    // The flag has to stay up between attempts: had it dropped after the first, the wait would
    // have ended with a count of 1.
    EXPECT_EQ(bridge.attempts, 3);
    EXPECT_TRUE(noticeShown());
    EXPECT_EQ(devices->connectedDeviceId().toInt(), 0);

    // The cable was loose: plugged in again, the device the user chose connects without a click.
    bridge.failing = false;
    udev->attach(usbIdOf(kFirst));
    QTRY_COMPARE_WITH_TIMEOUT(devices->connectedDeviceId().toInt(), int(kFirst.identifier), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!devices->connectionInProgress(), kWaitMs);
    EXPECT_FALSE(noticeShown());
}

// The device remembered by an earlier run comes back when it is plugged in after the start.
TEST_F(HotPlugReconnectionTest, DeviceOfAnEarlierRunIsReconnectedWhenPluggedIn)
{
    devices->rescan();
    QTRY_COMPARE_WITH_TIMEOUT(devices->availableDevices()->rowCount(), 2, kWaitMs);
    devices->connectTo(0);
    QTRY_COMPARE_WITH_TIMEOUT(devices->connectedDeviceId().toInt(), int(kFirst.identifier), kWaitMs);

    // The next start, with the device not yet plugged in.
    reconnector.reset();
    // The old reconnector referred to the old manager, so it is already gone. What the new manager
    // knows of kFirst has to come from storage, which home keeps in place across both managers.
    devices = std::make_unique<DeviceManager>();
    // Done before the new manager is wired up, so the "no device" report does not reach it.
    bridge.unplug(kFirst);
    bridge.connectedDevice = kNoDevice;
    DeviceManager* d = devices.get();
    // The old connections ended with the old manager, so all six are made again for the new one.
    QObject::connect(&bridge, &StandInBridge::availableDevicesChanged, d,
                     &DeviceManager::onAvailableDevicesChanged, Qt::QueuedConnection);
    QObject::connect(&bridge, &StandInBridge::connectedDeviceChanged, d,
                     &DeviceManager::onConnectedDeviceChanged, Qt::QueuedConnection);
    QObject::connect(&bridge, &StandInBridge::deviceConnectionEstablished, d,
                     &DeviceManager::onConnectionRequestSucceed, Qt::QueuedConnection);
    QObject::connect(&bridge, &StandInBridge::deviceConnectionFailed, d,
                     &DeviceManager::onConnectionRequestFailed, Qt::QueuedConnection);
    QObject::connect(d, &DeviceManager::requestAvailableDevices, &bridge, &StandInBridge::onScan,
                     Qt::QueuedConnection);
    QObject::connect(d, &DeviceManager::connectDevice, &bridge, &StandInBridge::onConnect,
                     Qt::QueuedConnection);
    udev = std::make_shared<ScriptedUsbMonitor::Script>();
    reconnector = std::make_unique<HotPlugReconnector>(
        *devices, std::make_unique<UsbObserver>(HotPlugReconnector::watchList(),
                                                std::make_unique<ScriptedUsbMonitor>(udev)));

    bridge.plugged.push_back(kFirst);
    // The list is now {kSecond, kFirst} and both share one USB id, so reaching kFirst shows that
    // the remembered device is chosen and not the first row. Neither rescan() nor connectTo() was
    // called on this manager.
    udev->attach(usbIdOf(kFirst));
    QTRY_COMPARE_WITH_TIMEOUT(devices->connectedDeviceId().toInt(), int(kFirst.identifier), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!devices->connectionInProgress(), kWaitMs);
}

} // namespace

#include "HotPlugReconnectionTest.moc"
