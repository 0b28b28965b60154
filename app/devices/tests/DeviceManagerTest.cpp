#include "devices/DeviceManager.h"
#include "devices/tests/TemporaryHome.h"
#include "log/testing/LogCapture.h"
#include "notifications/MailboxEventType.h"
#include "notifications/SnackbarMessage.h"
#include "notifications/SnackbarMessageMailboxBackend.h"

#include <QAbstractItemModelTester>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

namespace {

using zorv::DeviceInfo;
using zorv::TransportType;
using Strings = std::vector<std::string>;

const DeviceInfo kUsbA{TransportType::Hid, 0x44, {}, {}};
const DeviceInfo kUsbB{TransportType::Hid, 0x45, {}, {}};
const DeviceInfo kPedal{TransportType::Ble, 0, "AA:BB:CC", "Pedal"};
const DeviceInfo kSimulated{TransportType::Demo, 0, {}, "Simulated Vexa"};
const DeviceInfo kNoDevice{DeviceManager::kNoTransport, 0, {}, {}};

const std::string kConnectionNotice = "Connection Unsuccessful. Please Try Again.";

int connectionNotices()
{
    int held = 0;
    for (const auto& envelope : Singleton<SnackbarMessageMailboxBackend>::getInstance().envelopes()) {
        held += std::any_cast<const SnackbarMessage&>(envelope->payload()).text().toStdString() ==
                kConnectionNotice;
    }
    return held;
}

void withdrawConnectionNotice()
{
    Singleton<SnackbarMessageMailboxBackend>::getInstance().dispose(MailboxEventType::ConnectionUnsuccessful);
}

// "<transport>:<identifier>:<address>" of a device.
std::string describe(const DeviceInfo& device)
{
    return std::to_string(static_cast<int>(device.transportType)) + ":" + std::to_string(device.identifier) +
           ":" + device.address;
}

// The manager with its own settings folder; the test plays the bridge and records what is asked of it.
class DeviceManagerTest : public ::testing::Test
{
protected:
    DeviceManagerTest() { withdrawConnectionNotice(); }
    ~DeviceManagerTest() override { withdrawConnectionNotice(); }

    // Builds the manager (again), as a start of the application does.
    void start()
    {
        tester.reset();
        manager = std::make_unique<DeviceManager>();
        tester = std::make_unique<QAbstractItemModelTester>(
            manager->availableDevices(), QAbstractItemModelTester::FailureReportingMode::Warning);
        QObject::connect(manager.get(), &DeviceManager::requestAvailableDevices,
                         [this] { asked.push_back("scan"); });
        QObject::connect(manager.get(), &DeviceManager::connectDevice, [this](const DeviceInfo& device) {
            asked.push_back("connect " + describe(device));
        });
        QObject::connect(manager.get(), &DeviceManager::disconnectConnectedDevice,
                         [this] { asked.push_back("disconnect"); });
    }

    Strings rows() const
    {
        Strings shown;
        const QAbstractItemModel& model = *manager->availableDevices();
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            shown.push_back(model.data(index, DeviceInfoList::NameRole).toString().toStdString() + " " +
                            model.data(index, DeviceInfoList::IdRole).toString().toStdString());
        }
        return shown;
    }

    Strings take()
    {
        Strings taken;
        taken.swap(asked);
        return taken;
    }

    // The bridge's report of a finished connection attempt.
    void connected(const DeviceInfo& device)
    {
        manager->onConnectedDeviceChanged(device);
        manager->onConnectionRequestSucceed();
    }

    // The bridge's report of a failed attempt at `device`: it posts the notice first.
    void failed(const DeviceInfo& device)
    {
        Singleton<SnackbarMessageMailboxBackend>::getInstance().notify(
            MailboxEventType::ConnectionUnsuccessful);
        manager->onConnectionRequestFailed(device);
    }

    bool flags(bool rescan, bool connection, bool autoconnection) const
    {
        return manager->rescanInProgress() == rescan && manager->connectionInProgress() == connection &&
               manager->autoconnectionInProgress() == autoconnection;
    }

    TemporaryHome home;
    std::unique_ptr<DeviceManager> manager;
    std::unique_ptr<QAbstractItemModelTester> tester;
    Strings asked;
};

TEST_F(DeviceManagerTest, ScanListsUsbDevicesFirstAndTheSimulatedDeviceLast)
{
    start();
    QSignalSpy rescanChanged(manager.get(), &DeviceManager::rescanInProgressChanged);
    manager->rescan();
    manager->rescan();
    EXPECT_EQ(take(), Strings{"scan"}) << "a second rescan waits for the first";
    EXPECT_TRUE(flags(true, false, false));

    manager->onAvailableDevicesChanged({kSimulated, kUsbA, kPedal, kUsbB});
    EXPECT_EQ(rows(), (Strings{"Calvex Pro 68", "Calvex Pro 69", "Pedal 0", "Simulated Vexa 0"}));
    EXPECT_TRUE(flags(false, false, false));
    EXPECT_EQ(rescanChanged.count(), 2);

    // A scan nobody asked for changes nothing.
    manager->onAvailableDevicesChanged({kUsbB});
    EXPECT_EQ(rows().size(), 4u);
    EXPECT_TRUE(take().empty());

    // Choosing a row connects to it; a row outside the list does nothing.
    manager->connectTo(4);
    manager->connectTo(-1);
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(manager->connectionInProgress());
    manager->connectTo(3);
    EXPECT_EQ(take(), Strings{"connect 3:0:"});
    EXPECT_TRUE(flags(false, true, false));
    EXPECT_FALSE(QSettings().contains("lastConnectedDevice")) << "remembered only once connected";
    connected(kSimulated);
    EXPECT_TRUE(flags(false, false, false));
    EXPECT_EQ(QSettings().value("lastConnectedDevice/transportType").toInt(), 3);
}

TEST_F(DeviceManagerTest, TheConnectedDeviceStaysListedAndADisconnectionKeepsTheRows)
{
    start();
    QSignalSpy idChanged(manager.get(), &DeviceManager::connectedDeviceIdChanged);
    connected(kUsbB);
    EXPECT_EQ(manager->connectedDeviceId(), QVariant(0x45));
    EXPECT_EQ(rows(), Strings{"Calvex Pro 69"});

    // Missing from the scan, it is still shown, first.
    manager->rescan();
    manager->onAvailableDevicesChanged({kUsbA, kSimulated});
    EXPECT_EQ(rows(), (Strings{"Calvex Pro 69", "Calvex Pro 68", "Simulated Vexa 0"}));

    connected(kPedal);
    EXPECT_EQ(manager->connectedDeviceId(), QVariant(QString("AA:BB:CC")));
    EXPECT_EQ(rows().front(), "Pedal 0");

    manager->onConnectedDeviceChanged(kNoDevice);
    EXPECT_EQ(manager->connectedDeviceId(), QVariant(0));
    EXPECT_EQ(rows().size(), 4u);
    EXPECT_EQ(idChanged.count(), 3);
    // A disconnection leaves the remembered device alone.
    EXPECT_EQ(QSettings().value("lastConnectedDevice/address").toString(), "AA:BB:CC");
}

// The views find the connected device's row here: every replacement of the rows is announced, also one
// that leaves the row number as it was, since the rows the views held are gone.
TEST_F(DeviceManagerTest, TheConnectedRowIsAnnouncedAfterEveryScanAndConnection)
{
    start();
    QSignalSpy indexChanged(manager.get(), &DeviceManager::connectedDeviceIndexChanged);
    EXPECT_EQ(manager->connectedDeviceIndex(), -1);
    manager->rescan();
    manager->onAvailableDevicesChanged({kSimulated, kUsbA});
    EXPECT_EQ(manager->connectedDeviceIndex(), -1);
    EXPECT_TRUE(manager->connectedDeviceNote().isEmpty());

    connected(kSimulated);
    EXPECT_EQ(manager->connectedDeviceIndex(), 1) << "USB devices are listed first";
    EXPECT_TRUE(manager->connectedDeviceNote().startsWith("Simulated device: presets and favourites only."))
        << manager->connectedDeviceNote().toStdString();

    const int before = indexChanged.count();
    manager->rescan();
    manager->onAvailableDevicesChanged({kUsbA, kSimulated});
    EXPECT_EQ(manager->connectedDeviceIndex(), 1);
    EXPECT_GT(indexChanged.count(), before) << "new rows, announced though the number stayed";

    manager->rescan();
    manager->onAvailableDevicesChanged({kUsbB, kUsbA, kSimulated});
    EXPECT_EQ(manager->connectedDeviceIndex(), 2);

    manager->onConnectedDeviceChanged(kNoDevice);
    EXPECT_EQ(manager->connectedDeviceIndex(), -1);
    EXPECT_TRUE(manager->connectedDeviceNote().isEmpty());

    // A device connected that no scan listed is put first.
    connected(kPedal);
    EXPECT_EQ(manager->connectedDeviceIndex(), 0);
    EXPECT_TRUE(manager->connectedDeviceNote().isEmpty()) << "the hardware answers everything";
}

TEST_F(DeviceManagerTest, TheLastConnectedDeviceOutlivesARestartUntilDisconnected)
{
    start();
    const DeviceInfo named{TransportType::Ble, 12, "11:22", "Vexa \xe2\x80\x94 stage"};
    connected(named);
    {
        QSettings settings;
        EXPECT_TRUE(settings.value("lastConnectedDevice").toBool());
        EXPECT_EQ(settings.value("lastConnectedDevice/transportType").toInt(), 1);
        EXPECT_EQ(settings.value("lastConnectedDevice/id").toInt(), 12);
        EXPECT_EQ(settings.value("lastConnectedDevice/address").toString(), "11:22");
        EXPECT_EQ(settings.value("lastConnectedDevice/deviceName").toString(),
                  QString::fromUtf8("Vexa \xe2\x80\x94 stage"));
    }

    LogCapture log;
    start();
    EXPECT_EQ(log.linesContaining("Last connected device successfully restored"), 1);
    manager->tryConnectToLastConnectedDevice();
    EXPECT_EQ(take(), Strings{"scan"});
    EXPECT_TRUE(flags(true, true, true));
    EXPECT_EQ(log.linesContaining("Trying to connect automatically to the last connected device..."), 1);
    // Found by its address; the scan's name is the one kept.
    manager->onAvailableDevicesChanged({kUsbA, DeviceInfo{TransportType::Ble, 0, "11:22", "Renamed"}});
    EXPECT_EQ(take(), Strings{"connect 1:0:11:22"});
    EXPECT_TRUE(flags(false, true, true));

    manager->disconnect();
    EXPECT_EQ(take(), Strings{"disconnect"});
    EXPECT_TRUE(QSettings().allKeys().isEmpty()) << QSettings().allKeys().join(',').toStdString();
    start();
    manager->tryConnectToLastConnectedDevice();
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(flags(false, false, false));
}

TEST_F(DeviceManagerTest, OnlyAValidRememberedDeviceIsLookedFor)
{
    struct Case
    {
        const char* name;
        QVariant transport;
        QVariant id;
        QVariant address;
        bool lookedFor;
    };
    const std::vector<Case> cases = {
        {"bluetooth without an address", 1, 5, "", false},
        {"bluetooth with an address", 1, 0, "AA", true},
        {"usb without an identifier", 0, 0, "", false},
        {"usb with an identifier", 0, 0x44, "", true},
        {"simulated", 3, 0, "", true},
        {"no device", 4, 9, "AA", false},
        // Values of the wrong type read as 0.
        {"usb identifier that is no number", 0, "many", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QSettings settings;
            settings.setValue("lastConnectedDevice", true);
            settings.setValue("lastConnectedDevice/transportType", c.transport);
            settings.setValue("lastConnectedDevice/id", c.id);
            settings.setValue("lastConnectedDevice/address", c.address);
            settings.setValue("lastConnectedDevice/deviceName", "x");
        }
        start();
        manager->tryConnectToLastConnectedDevice();
        EXPECT_EQ(take(), c.lookedFor ? Strings{"scan"} : Strings{});
        EXPECT_EQ(manager->connectionInProgress(), c.lookedFor);
    }
}

TEST_F(DeviceManagerTest, AFailedConnectionIsRetriedTwiceSilentlyThenTheNoticeStays)
{
    start();
    manager->rescan();
    manager->onAvailableDevicesChanged({kUsbA, kUsbB, kSimulated});
    take();
    manager->connectTo(0);
    EXPECT_EQ(take(), Strings{"connect 0:68:"});

    failed(kUsbA);
    failed(kUsbA);
    EXPECT_EQ(take(), (Strings{"connect 0:68:", "connect 0:68:"}));
    EXPECT_EQ(connectionNotices(), 0);
    EXPECT_TRUE(manager->connectionInProgress());

    failed(kUsbA);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(connectionNotices(), 1);
    EXPECT_TRUE(flags(false, false, false));

    // The count starts again with the next request, and a success ends it.
    manager->connectTo(1);
    failed(kUsbB);
    failed(kUsbB);
    connected(kUsbB);
    manager->connectTo(0);
    failed(kUsbA);
    failed(kUsbA);
    EXPECT_EQ(take(), (Strings{"connect 0:69:", "connect 0:69:", "connect 0:69:", "connect 0:68:",
                               "connect 0:68:", "connect 0:68:"}));
    EXPECT_TRUE(manager->connectionInProgress());
    failed(kUsbA);
    EXPECT_FALSE(manager->connectionInProgress());
    EXPECT_EQ(connectionNotices(), 1);

    // A failure nobody is waiting for is no news to the user.
    failed(kUsbA);
    EXPECT_EQ(connectionNotices(), 0);
    EXPECT_TRUE(take().empty());
}

// The bridge tries the simulated device again by itself and reports it only once those attempts are spent:
// asked again here, it would be tried up to nine times, with the notice posted and withdrawn between them.
TEST_F(DeviceManagerTest, TheSimulatedDeviceIsAskedForOnceAndItsFailureIsFinal)
{
    start();
    manager->rescan();
    manager->onAvailableDevicesChanged({kUsbA, kSimulated});
    take();
    manager->connectTo(1);
    EXPECT_EQ(take(), Strings{"connect 3:0:"});

    failed(kSimulated);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(connectionNotices(), 1);
    EXPECT_TRUE(flags(false, false, false));
}

// At start the list asks for the device used last time, and the bridge tries the first device found by
// itself. A failure of the bridge's own attempt, at a USB device that cannot be opened, is no failure of the
// list's request: the remembered simulated device still connects, and the user sees no notice.
TEST_F(DeviceManagerTest, AnotherDevicesFailureLeavesTheRequestUnderWay)
{
    start();
    connected(kSimulated);
    start();
    take();
    LogCapture log;
    manager->tryConnectToLastConnectedDevice();
    // Before the scan has come back, and after the request has gone out.
    failed(kUsbA);
    EXPECT_TRUE(flags(true, true, true));
    manager->onAvailableDevicesChanged({kUsbA, kSimulated});
    failed(kUsbA);
    EXPECT_EQ(take(), (Strings{"scan", "connect 3:0:"}));
    EXPECT_TRUE(flags(false, true, true));
    EXPECT_EQ(connectionNotices(), 0);
    EXPECT_EQ(log.linesContaining("another device than the one asked for"), 2) << log.text();

    connected(kSimulated);
    EXPECT_TRUE(flags(false, false, false));
    EXPECT_EQ(connectionNotices(), 0);
    EXPECT_EQ(manager->connectedDeviceIndex(), 1);
    EXPECT_TRUE(take().empty());
}

// At a start with no device remembered, the bridge's own attempt at the first device found is taken for the
// request under way: the views say it is connecting until it ends, and it ends, or is tried again, as a
// request from the list does. A request under way stays the one under way.
TEST_F(DeviceManagerTest, TheBridgesOwnAttemptIsTheRequestUnderWayWhenThereIsNone)
{
    start();
    manager->onConnectingByItself(kSimulated);
    EXPECT_TRUE(flags(false, true, false));
    failed(kSimulated);
    EXPECT_TRUE(flags(false, false, false));
    EXPECT_EQ(connectionNotices(), 1);
    withdrawConnectionNotice();

    manager->onConnectingByItself(kUsbA);
    failed(kUsbA);
    EXPECT_EQ(take(), Strings{"connect 0:68:"});
    EXPECT_EQ(connectionNotices(), 0);
    connected(kUsbA);
    EXPECT_TRUE(flags(false, false, false));
    EXPECT_TRUE(manager->isLastConnectedDeviceConnected());

    manager->rescan();
    manager->onAvailableDevicesChanged({kUsbA, kSimulated});
    take();
    manager->connectTo(1);
    manager->onConnectingByItself(kUsbB);
    EXPECT_EQ(manager->requestedDeviceIndex(), 1);
    failed(kUsbB);
    EXPECT_TRUE(flags(false, true, false));
    EXPECT_EQ(take(), Strings{"connect 3:0:"});
}

// Another device picked while a request is under way replaces the request: the first device's failure is
// no longer this request's, and the new one counts its own tries. The device being asked for is not asked for
// again.
TEST_F(DeviceManagerTest, AnotherDevicePickedDuringARequestReplacesIt)
{
    start();
    manager->rescan();
    manager->onAvailableDevicesChanged({kUsbA, kUsbB, kSimulated});
    take();
    EXPECT_EQ(manager->requestedDeviceIndex(), -1);
    manager->connectTo(0);
    failed(kUsbA);
    EXPECT_EQ(manager->requestedDeviceIndex(), 0);
    manager->connectTo(1);
    manager->connectTo(1);
    EXPECT_EQ(manager->requestedDeviceIndex(), 1);
    EXPECT_EQ(take(), (Strings{"connect 0:68:", "connect 0:68:", "connect 0:69:"}));

    failed(kUsbA);
    EXPECT_TRUE(take().empty());
    failed(kUsbB);
    failed(kUsbB);
    EXPECT_EQ(take(), (Strings{"connect 0:69:", "connect 0:69:"}));
    EXPECT_EQ(connectionNotices(), 0);
    failed(kUsbB);
    EXPECT_FALSE(manager->connectionInProgress());
    EXPECT_EQ(manager->requestedDeviceIndex(), -1);
    EXPECT_EQ(connectionNotices(), 1);
}

// The bridge ends an attempt under way with the connection and reports nothing of it, so the request ends
// here too; the next one starts its count afresh.
TEST_F(DeviceManagerTest, DisconnectEndsTheRequestUnderWay)
{
    start();
    manager->rescan();
    manager->onAvailableDevicesChanged({kUsbA, kSimulated});
    take();
    manager->connectTo(0);
    failed(kUsbA);
    manager->disconnect();
    EXPECT_EQ(take(), (Strings{"connect 0:68:", "connect 0:68:", "disconnect"}));
    EXPECT_TRUE(flags(false, false, false));

    manager->connectTo(0);
    failed(kUsbA);
    failed(kUsbA);
    EXPECT_EQ(take(), (Strings{"connect 0:68:", "connect 0:68:", "connect 0:68:"}));
    EXPECT_TRUE(manager->connectionInProgress());
}

TEST_F(DeviceManagerTest, AutomaticConnectionGivesUpAfterThreeScansWithoutTheDevice)
{
    start();
    connected(kUsbA);
    manager->onConnectedDeviceChanged(kNoDevice);
    QSignalSpy autoconnection(manager.get(), &DeviceManager::autoconnectionInProgressChanged);

    manager->tryConnectToLastConnectedDevice();
    manager->onAvailableDevicesChanged({kSimulated});
    manager->onAvailableDevicesChanged({kUsbB, kSimulated});
    EXPECT_EQ(take(), (Strings{"scan", "scan", "scan"}));
    EXPECT_EQ(connectionNotices(), 0);
    manager->onAvailableDevicesChanged({kSimulated});
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(flags(false, false, false));
    EXPECT_EQ(connectionNotices(), 1);
    EXPECT_EQ(autoconnection.count(), 2);
    EXPECT_EQ(rows(), (Strings{"Simulated Vexa 0"}));
}

TEST_F(DeviceManagerTest, AutomaticConnectionReconnectsOnceTheDeviceIsPluggedInAgain)
{
    start();
    connected(kUsbA);
    manager->onConnectedDeviceChanged(kNoDevice);

    manager->tryConnectToLastConnectedDevice();
    // Unplugged: only the simulated device is there, and the manager looks again.
    manager->onAvailableDevicesChanged({kSimulated});
    EXPECT_EQ(take(), (Strings{"scan", "scan"}));
    // Plugged in again.
    manager->onAvailableDevicesChanged({kUsbB, kSimulated, kUsbA});
    EXPECT_EQ(take(), Strings{"connect 0:68:"});
    EXPECT_EQ(rows(), (Strings{"Calvex Pro 69", "Calvex Pro 68", "Simulated Vexa 0"}));
    EXPECT_TRUE(flags(false, true, true));

    connected(kUsbA);
    EXPECT_TRUE(flags(false, false, false));
    EXPECT_EQ(manager->connectedDeviceId(), QVariant(0x44));
    EXPECT_EQ(connectionNotices(), 0);
}

TEST_F(DeviceManagerTest, FollowsTheApplicationState)
{
    start();
    EXPECT_TRUE(manager->isApplicationActive());
    const std::vector<std::pair<Qt::ApplicationState, bool>> states = {{Qt::ApplicationInactive, false},
                                                                       {Qt::ApplicationActive, true},
                                                                       {Qt::ApplicationSuspended, false},
                                                                       {Qt::ApplicationHidden, false}};
    for (const auto& [state, active] : states) {
        manager->onApplicationStateChanged(state);
        EXPECT_EQ(manager->isApplicationActive(), active) << state;
    }
}

} // namespace
