/*
 * Checks how two devices are matched and what the list model shows of them. The equality test
 * calls equal on pairs of devices; the fixture's tests fill one list with reset and prepend and
 * read it back by role, by row and by identity, while a model tester attached to the same list
 * follows its signals. The three sample devices differ in transport, so they bring out different
 * names, connection types and notes. The last test pins the conversion from transport to
 * connection type by itself.
 */
#include "devices/DeviceInfoList.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using zorv::DeviceInfo;
using zorv::TransportType;

const DeviceInfo kUsb{TransportType::Hid, 0x44, {}, {}};
// The name holds UTF-8 bytes, c3 a9 being one accented letter, so a model that read them as
// Latin-1 would show two characters for each and fail the name check below.
const DeviceInfo kPedal{TransportType::Ble, 7, "AA:BB:CC", "Pedal \xc3\xa9t\xc3\xa9"};
const DeviceInfo kSimulated{TransportType::Demo, 0, {}, "Simulated Vexa"};

TEST(DeviceEqualityTest, BluetoothByAddressOthersByIdentifierNeverAcrossTransports)
{
    struct Case
    {
        const char* name;
        DeviceInfo left;
        DeviceInfo right;
        bool equal;
    };
    // The pairs also vary fields that must not count: the Bluetooth devices at address AA have
    // identifiers 1 and 2 and are still one device, while the USB devices with identifier 5 differ
    // in address and name. The last pair shares identifier 0, so only the transport tells the two
    // apart.
    const std::vector<Case> cases = {
        {"bluetooth, same address",
         {TransportType::Ble, 1, "AA", "x"},
         {TransportType::Ble, 2, "AA", "y"},
         true},
        {"bluetooth, other address",
         {TransportType::Ble, 1, "AA", {}},
         {TransportType::Ble, 1, "AB", {}},
         false},
        {"usb, same identifier",
         {TransportType::Hid, 5, "a", "One"},
         {TransportType::Hid, 5, "b", "Two"},
         true},
        {"usb, other identifier", {TransportType::Hid, 5, {}, {}}, {TransportType::Hid, 6, {}, {}}, false},
        {"simulated", {TransportType::Demo, 0, {}, {}}, {TransportType::Demo, 0, {}, "Simulated Vexa"}, true},
        {"other transport", {TransportType::Hid, 0, {}, {}}, {TransportType::Demo, 0, {}, {}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(equal(c.left, c.right), c.equal);
        // Swapped as well, since a comparison that looked at one side's transport alone could
        // still pass one way round.
        EXPECT_EQ(equal(c.right, c.left), c.equal);
    }
}

class DeviceInfoListTest : public ::testing::Test
{
protected:
    QVariant cell(int row, int role) const { return list.data(list.index(row), role); }

    DeviceInfoList list;
    // Declared after the list, so it is built on a finished model and destroyed before it. In
    // Warning mode a broken model rule is logged and does not by itself fail the test.
    QAbstractItemModelTester tester{&list, QAbstractItemModelTester::FailureReportingMode::Warning};
};

TEST_F(DeviceInfoListTest, RowsShowNameConnectionTypeIdAndAddress)
{
    QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
    list.reset({kUsb, kPedal, kSimulated});
    // One reset covers all three rows, so a view rebuilds once.
    EXPECT_EQ(reset.count(), 1);
    ASSERT_EQ(list.rowCount(), 3);
    // A flat list has no children: a row asked about as a parent counts 0 rows.
    EXPECT_EQ(list.rowCount(list.index(0)), 0);

    const QHash<int, QByteArray> roles = list.roleNames();
    EXPECT_EQ(roles.value(DeviceInfoList::NameRole), "name");
    EXPECT_EQ(roles.value(DeviceInfoList::ConnectionTypeRole), "connectionType");
    EXPECT_EQ(roles.value(DeviceInfoList::IdRole), "id");
    EXPECT_EQ(roles.value(DeviceInfoList::AddressRole), "address");
    EXPECT_EQ(roles.value(DeviceInfoList::NoteRole), "note");
    EXPECT_EQ(roles.size(), 5);

    // A device without a name of its own gets the product's.
    EXPECT_EQ(cell(0, DeviceInfoList::NameRole).toString(), "Calvex Pro");
    EXPECT_EQ(cell(0, DeviceInfoList::ConnectionTypeRole).toInt(), ConnectionType::USB);
    EXPECT_EQ(cell(0, DeviceInfoList::IdRole), QVariant(0x44u));
    EXPECT_EQ(cell(0, DeviceInfoList::AddressRole).toString(), "");

    EXPECT_EQ(cell(1, DeviceInfoList::NameRole).toString(), QString::fromUtf8("Pedal \xc3\xa9t\xc3\xa9"));
    EXPECT_EQ(cell(1, DeviceInfoList::ConnectionTypeRole).toInt(), ConnectionType::Bluetooth);
    EXPECT_EQ(cell(1, DeviceInfoList::AddressRole).toString(), "AA:BB:CC");

    EXPECT_EQ(cell(2, DeviceInfoList::NameRole).toString(), "Simulated Vexa");
    EXPECT_EQ(cell(2, DeviceInfoList::ConnectionTypeRole).toInt(), ConnectionType::Unknown);
    // Only the simulated device says what it does not answer.
    EXPECT_TRUE(cell(0, DeviceInfoList::NoteRole).toString().isEmpty());
    EXPECT_TRUE(cell(1, DeviceInfoList::NoteRole).toString().isEmpty());
    // It says what the simulated device does: its demo preset's blocks are shown, only not edited, and a
    // parameter change is taken without an answer. Its first line stands alone where room is short.
    const QString note = cell(2, DeviceInfoList::NoteRole).toString();
    EXPECT_EQ(note.section(QLatin1Char('\n'), 0, 0), "Simulated device: presets and favourites only.");
    EXPECT_FALSE(note.contains("No blocks")) << note.toStdString();
    EXPECT_TRUE(note.contains("shows its demo preset's blocks but does not edit them")) << note.toStdString();
    EXPECT_TRUE(note.contains("parameter changes get no answer")) << note.toStdString();

    // Outside the list or its roles there is nothing.
    EXPECT_FALSE(cell(0, Qt::UserRole + 50).isValid());
    EXPECT_FALSE(list.data(QModelIndex(), DeviceInfoList::NameRole).isValid());
    EXPECT_FALSE(list.data(list.index(3), DeviceInfoList::NameRole).isValid());
}

TEST_F(DeviceInfoListTest, PrependPutsTheDeviceFirstAndFindsItByIdentity)
{
    list.reset({kUsb, kSimulated});
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
    EXPECT_FALSE(list.contains(kPedal));
    list.prepend(kPedal);
    ASSERT_EQ(inserted.count(), 1);
    // The signal carries the parent, the first row and the last row; 0 for both rows means a
    // single row inserted at the top.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 0);

    EXPECT_EQ(list.at(0).address, kPedal.address);
    EXPECT_EQ(list.at(1).identifier, kUsb.identifier);
    EXPECT_EQ(list.at(2).transportType, TransportType::Demo);
    // Another name, the same device.
    EXPECT_TRUE(list.contains(DeviceInfo{TransportType::Ble, 99, "AA:BB:CC", "renamed"}));
    EXPECT_FALSE(list.contains(DeviceInfo{TransportType::Hid, 0x45, {}, {}}));

    // With three rows, 3 is the first row past the end. Unlike data, which answers with an invalid
    // value, at throws.
    EXPECT_THROW(list.at(3), std::out_of_range);
    EXPECT_THROW(list.at(-1), std::out_of_range);

    list.reset({});
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_FALSE(list.contains(kUsb));
}

TEST(ConnectionTypeTest, FromTransportType)
{
    EXPECT_EQ(ConnectionType::fromTransportType(TransportType::Hid), ConnectionType::USB);
    EXPECT_EQ(ConnectionType::fromTransportType(TransportType::Ble), ConnectionType::Bluetooth);
    EXPECT_EQ(ConnectionType::fromTransportType(TransportType::Pmq), ConnectionType::Unknown);
    EXPECT_EQ(ConnectionType::fromTransportType(TransportType::Demo), ConnectionType::Unknown);
    // A value beyond the four transports above still has to convert; DeviceManagerTest stores 4
    // for no device.
    EXPECT_EQ(ConnectionType::fromTransportType(static_cast<TransportType>(4)), ConnectionType::Unknown);
}

} // namespace
