/*
 * Checks which features the simulated device offers and what the user is told about the others.
 * The first test asks the free functions in simulated_device directly, by feature key. The second
 * feeds connection reports straight into a DeviceManager, with no bridge, and checks that the same
 * reasons appear only while the built-in simulated device is connected.
 */
#include "devices/DeviceManager.h"
#include "devices/SimulatedDeviceLimits.h"
#include "devices/tests/TemporaryHome.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const zorv::DeviceInfo kUsb{zorv::TransportType::Hid, 0x44, {}, {}};
// Identifier 0 is also what the hot-plug test uses for no device, so the transport is what tells
// the two apart.
const zorv::DeviceInfo kSimulated{zorv::TransportType::Demo, 0, {}, "Simulated Vexa"};

TEST(SimulatedDeviceLimits, TheLibraryOfPresetsIsServedTheRestIsSaidForWhatItIs)
{
    for (const char* served : {"loadPresets", "renamePresets", "savePresets", "movePresets", "favourites"}) {
        EXPECT_TRUE(simulated_device::serves(QString::fromLatin1(served))) << served;
    }
    EXPECT_EQ(simulated_device::unservedReason(QStringLiteral("importPresets")).toStdString(),
              "The simulated device does not import presets; connect a Vexa to import.");
    // The last key is made up: an unknown feature must get a sentence of the same form, not an
    // empty reason.
    for (const char* unserved : {"editBlocks", "editRouting", "editScenes", "editAssignments", "changeSettings", "exportPresets",
                                 "songs", "setlists", "impulseResponses", "backups", "tuner", "firmwareUpdate",
                                 "factoryReset", "a key nobody knows"}) {
        const QString reason = simulated_device::unservedReason(QString::fromLatin1(unserved));
        EXPECT_TRUE(reason.startsWith(QStringLiteral("The simulated device "))) << unserved;
        EXPECT_TRUE(reason.contains(QStringLiteral("connect a Vexa"))) << unserved;
    }
}

class DeviceManagerLimitsTest : public ::testing::Test
{
protected:
    TemporaryHome mHome;
    DeviceManager mManager;
};

TEST_F(DeviceManagerLimitsTest, OnlyTheBuiltInSimulatedDeviceHasReasons)
{
    QSignalSpy changes(&mManager, &DeviceManager::connectedDeviceIdChanged);
    EXPECT_TRUE(mManager.unservedReason(QStringLiteral("importPresets")).isEmpty());

    mManager.onConnectedDeviceChanged(kSimulated);
    EXPECT_TRUE(mManager.simulatedDeviceConnected());
    EXPECT_FALSE(mManager.unservedReason(QStringLiteral("importPresets")).isEmpty());
    EXPECT_TRUE(mManager.unservedReason(QStringLiteral("loadPresets")).isEmpty());

    // A scripted peer in the simulated device's place answers as the hardware does.
    mManager.setSimulatedDeviceAnswersAll(true);
    EXPECT_FALSE(mManager.simulatedDeviceConnected());
    EXPECT_TRUE(mManager.unservedReason(QStringLiteral("importPresets")).isEmpty());
    mManager.setSimulatedDeviceAnswersAll(false);

    mManager.onConnectedDeviceChanged(kUsb);
    EXPECT_FALSE(mManager.simulatedDeviceConnected());
    EXPECT_TRUE(mManager.unservedReason(QStringLiteral("importPresets")).isEmpty());
    // One change is expected from each of the four steps: simulated device connected, answers-all
    // on, answers-all off, USB device connected. More are allowed.
    EXPECT_GE(changes.count(), 4);
}

} // namespace
