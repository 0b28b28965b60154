/*
 * Runs the device list and the connection bridge together and checks that a scan, a connection, a
 * disconnection and a failure travel between them and back. Requests go from the list to the
 * bridge as signals, and the results return the same way, so the tests act on one side and then
 * wait for the other. What the pair leaves behind is checked too: the remembered device in the
 * settings, the store file in the data folder, the log and the notices.
 */
#include "device-bridge/ConnectionManager.h"
#include "devices/DeviceManager.h"
#include "devices/tests/TemporaryHome.h"
#include "log/testing/LogCapture.h"
#include "notifications/MailboxEventType.h"
#include "notifications/SnackbarMessage.h"
#include "notifications/SnackbarMessageMailboxBackend.h"

#include <QDir>

#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace {

// The upper limit of each wait, not a delay: a wait ends as soon as its condition holds.
constexpr int kTimeoutMs = 20000;

// The device list wired to the bridge as the application wires them, over the SDK's own simulated device.
class DeviceManagerBridgeTest : public ::testing::Test
{
protected:
    DeviceManagerBridgeTest()
    {
        bridge = std::make_unique<ConnectionManager>();
        devices = std::make_unique<DeviceManager>();
        ConnectionManager* b = bridge.get();
        DeviceManager* d = devices.get();
        // All seven connections are queued, so a slot runs only once the event loop turns. A call
        // such as connectTo therefore returns before the bridge has acted, and a test has to wait
        // for the outcome. The first four carry the bridge's reports to the list, the last three
        // the list's requests to the bridge.
        QObject::connect(b, &ConnectionManager::availableDevicesChanged, d,
                         &DeviceManager::onAvailableDevicesChanged, Qt::QueuedConnection);
        QObject::connect(b, &ConnectionManager::connectedDeviceChanged, d,
                         &DeviceManager::onConnectedDeviceChanged, Qt::QueuedConnection);
        QObject::connect(b, &ConnectionManager::deviceConnectionEstablished, d,
                         &DeviceManager::onConnectionRequestSucceed, Qt::QueuedConnection);
        QObject::connect(b, &ConnectionManager::deviceConnectionFailed, d,
                         &DeviceManager::onConnectionRequestFailed, Qt::QueuedConnection);
        QObject::connect(d, &DeviceManager::requestAvailableDevices, b,
                         &ConnectionManager::onRequestAvailableDevices, Qt::QueuedConnection);
        QObject::connect(d, &DeviceManager::disconnectConnectedDevice, b, &ConnectionManager::onDisconnect,
                         Qt::QueuedConnection);
        QObject::connect(d, &DeviceManager::connectDevice, b, &ConnectionManager::onConnectDevice,
                         Qt::QueuedConnection);
    }

    ~DeviceManagerBridgeTest() override
    {
        devices.reset();
        bridge.reset();
    }

    // Built before the constructor body makes the bridge and the list, and destroyed after the
    // destructor has released both, so the folder outlasts them.
    TemporaryHome home;
    std::unique_ptr<ConnectionManager> bridge;
    std::unique_ptr<DeviceManager> devices;
};

TEST_F(DeviceManagerBridgeTest, WithoutHardwareTheSimulatedDeviceIsOfferedAndConnects)
{
    LogCapture log;
    devices->rescan();
    // rescan raises the flag before it returns, so seeing it down means that the scan's result has
    // reached the list.
    QTRY_VERIFY_WITH_TIMEOUT(!devices->rescanInProgress(), kTimeoutMs);
    EXPECT_EQ(log.linesContaining("Device scanning finished. Found devices: "), 1);

    // Any USB device attached to this machine comes first; the simulated device is last, and says what it is.
    const QAbstractItemModel& list = *devices->availableDevices();
    // Stops here on an empty list, where last would become -1.
    ASSERT_GE(list.rowCount(), 1);
    const int last = list.rowCount() - 1;
    for (int row = 0; row < last; ++row) {
        EXPECT_EQ(list.data(list.index(row, 0), DeviceInfoList::ConnectionTypeRole).toInt(),
                  ConnectionType::USB);
    }
    EXPECT_EQ(list.data(list.index(last, 0), DeviceInfoList::NameRole).toString(), "Simulated Vexa");
    EXPECT_EQ(list.data(list.index(last, 0), DeviceInfoList::ConnectionTypeRole).toInt(),
              ConnectionType::Unknown);
    // Its presets are kept in the application's data folder, made for it.
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    EXPECT_TRUE(dataFolder.startsWith(home.dataFolder())) << dataFolder.toStdString();

    QSignalSpy established(bridge.get(), &ConnectionManager::deviceConnectionEstablished);
    devices->connectTo(last);
    EXPECT_TRUE(devices->connectionInProgress());
    ASSERT_TRUE(established.wait(kTimeoutMs));
    // The spy sees the bridge's signal at once, but the list's slot is queued behind it, so the
    // list's own flag needs a second wait.
    QTRY_VERIFY_WITH_TIMEOUT(!devices->connectionInProgress(), kTimeoutMs);
    EXPECT_TRUE(bridge->isDeviceConnected());
    EXPECT_TRUE(QFileInfo::exists(dataFolder + "/simulated-device.db"));
    // The stored 3 is TransportType::Demo.
    QTRY_COMPARE_WITH_TIMEOUT(QSettings().value("lastConnectedDevice/transportType").toInt(), 3, kTimeoutMs);
    EXPECT_EQ(QSettings().value("lastConnectedDevice/deviceName").toString(), "Simulated Vexa");

    // Letting it go forgets it.
    QSignalSpy disconnected(bridge.get(), &ConnectionManager::deviceConnectedChanged);
    devices->disconnect();
    ASSERT_TRUE(disconnected.wait(kTimeoutMs));
    EXPECT_FALSE(bridge->isDeviceConnected());
    EXPECT_FALSE(QSettings().contains("lastConnectedDevice"));
}

TEST_F(DeviceManagerBridgeTest, AtStartWithoutHardwareTheSimulatedDeviceIsConnected)
{
    devices->rescan();
    QTRY_VERIFY_WITH_TIMEOUT(!devices->rescanInProgress(), kTimeoutMs);
    // With a USB device present the simulated one is no longer the first device found, which is
    // the one the bridge tries by itself.
    if (devices->availableDevices()->rowCount() > 1) {
        GTEST_SKIP() << "a USB device is attached to this machine";
    }
    QSignalSpy established(bridge.get(), &ConnectionManager::deviceConnectionEstablished);
    bridge->initDeviceConnection();
    ASSERT_TRUE(established.wait(kTimeoutMs));
    // The device list learns of it and remembers it for the next start.
    QTRY_COMPARE_WITH_TIMEOUT(QSettings().value("lastConnectedDevice/transportType").toInt(), 3, kTimeoutMs);
    // The connected device matches the row already listed, so it is not added a second time.
    EXPECT_EQ(devices->availableDevices()->rowCount(), 1);
}

// A simulated device whose store cannot be opened (here a folder stands where its file goes) fails its
// attempt at once with that reason, not as a time-out that is tried again; the log and the notice say why,
// and once the store can be opened the device connects.
TEST_F(DeviceManagerBridgeTest, ASimulatedDeviceThatCannotOpenItsStoreSaysSo)
{
    const QString store =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/simulated-device.db";
    ASSERT_TRUE(QDir().mkpath(store));
    LogCapture log;
    devices->rescan();
    QTRY_VERIFY_WITH_TIMEOUT(!devices->rescanInProgress(), kTimeoutMs);
    const int last = devices->availableDevices()->rowCount() - 1;
    QSignalSpy failed(bridge.get(), &ConnectionManager::deviceConnectionFailed);
    devices->connectTo(last);
    ASSERT_TRUE(failed.wait(kTimeoutMs));
    QTRY_VERIFY_WITH_TIMEOUT(!devices->connectionInProgress(), kTimeoutMs);
    EXPECT_EQ(log.linesContaining("The simulated device could not open its store: "), 1) << log.text();
    EXPECT_EQ(log.linesContaining("did not connect in time"), 0) << log.text();
    EXPECT_EQ(log.linesContaining("trying it again"), 0) << log.text();
    std::vector<std::string> notices;
    // The mailbox is a single instance for the whole process. Its entire content is compared, so a
    // general connection notice beside the specific one would fail the test too.
    for (const auto& envelope : Singleton<SnackbarMessageMailboxBackend>::getInstance().envelopes()) {
        notices.push_back(std::any_cast<const SnackbarMessage&>(envelope->payload()).text().toStdString());
    }
    EXPECT_EQ(notices, std::vector<std::string>{
                           "The Simulated Device Could Not Open Its Store. See the Log for Why."});

    // The folder has to be gone before the next attempt, which would otherwise fail for the same
    // reason.
    ASSERT_TRUE(QDir(store).removeRecursively());
    QSignalSpy established(bridge.get(), &ConnectionManager::deviceConnectionEstablished);
    // The row number still holds, as no scan has replaced the rows since.
    devices->connectTo(last);
    ASSERT_TRUE(established.wait(kTimeoutMs));
    EXPECT_TRUE(bridge->isDeviceConnected());
    // The success also has to withdraw the notice of the failed attempt, and by the time its
    // signal has arrived: nothing waits here.
    EXPECT_TRUE(Singleton<SnackbarMessageMailboxBackend>::getInstance().envelopes().empty());
}

} // namespace
