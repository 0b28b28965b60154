/*
 * Keeps its own copy of the device descriptions and serves it to Qt views, one row per device and
 * one role per field. Both reset() and prepend() change the vector between the model's begin and
 * end notifications, so attached views follow it. Views read through data() and C++ callers
 * through at(), with rowCount() as the shared bound. Device identity is settled by equal(), which
 * contains() applies to the rows.
 */
#include "devices/DeviceInfoList.h"

#include <QString>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

} // namespace

bool equal(const zorv::DeviceInfo& left, const zorv::DeviceInfo& right)
{
    if (left.transportType != right.transportType) {
        return false;
    }
    // Two Ble entries with one address match even when their identifiers differ; Hid entries with
    // identifiers 5 and 6 stay apart even if their addresses agree.
    if (left.transportType == zorv::TransportType::Ble) {
        return left.address == right.address;
    }
    return left.identifier == right.identifier;
}

ConnectionType::Type ConnectionType::fromTransportType(zorv::TransportType transport)
{
    switch (transport) {
    case zorv::TransportType::Hid:
        return USB;
    case zorv::TransportType::Ble:
        return Bluetooth;
    // Demo lands here, as does the device manager's kNoTransport.
    default:
        return Unknown;
    }
}

int DeviceInfoList::rowCount(const QModelIndex& parent) const
{
    // A row of a list has no rows beneath it; views and proxies ask.
    return parent.isValid() ? 0 : static_cast<int>(mDevices.size());
}

QVariant DeviceInfoList::data(const QModelIndex& index, int role) const
{
    // With three devices, rows 0 to 2 pass and row 3 gives an empty QVariant, which keeps the
    // unchecked vector access below in range.
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    const zorv::DeviceInfo& device = mDevices[static_cast<std::size_t>(index.row())];
    // NameRole is 0, the value of Qt::DisplayRole, so a view that asks only for display text gets
    // the name.
    switch (role) {
    case NameRole:
        return device.deviceName.empty() ? QString::fromLatin1(kDefaultDeviceName)
                                         : fromUtf8(device.deviceName);
    case ConnectionTypeRole:
        return static_cast<int>(ConnectionType::fromTransportType(device.transportType));
    case IdRole:
        return static_cast<unsigned int>(device.identifier);
    case AddressRole:
        return fromUtf8(device.address);
    case NoteRole:
        // The simulated device answers only the preset side of the protocol: it shows the blocks of its one
        // demo preset, whichever preset is loaded, and takes parameter changes without a word back.
        return device.transportType == zorv::TransportType::Demo
                   ? tr("Simulated device: presets and favourites only.\n"
                        "It shows its demo preset's blocks but does not edit them, and parameter changes get no "
                        "answer. No scenes, settings, songs, setlists, IRs, tuner, looper, backups or transfers.")
                   : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> DeviceInfoList::roleNames() const
{
    return {
        {NameRole, QByteArrayLiteral("name")},
        {ConnectionTypeRole, QByteArrayLiteral("connectionType")},
        {IdRole, QByteArrayLiteral("id")},
        {AddressRole, QByteArrayLiteral("address")},
        {NoteRole, QByteArrayLiteral("note")},
    };
}

void DeviceInfoList::reset(const std::vector<zorv::DeviceInfo>& devices)
{
    // Announced even when the argument is the model's own vector: views then drop their indexes
    // and read the rows again.
    beginResetModel();
    if (&devices != &mDevices) {
        mDevices = devices;
    }
    endResetModel();
}

void DeviceInfoList::prepend(const zorv::DeviceInfo& device)
{
    // Copied first: the argument may be one of the listed devices.
    const zorv::DeviceInfo copy = device;
    // Must precede the insertion; both bounds are 0 because a single row enters at the top.
    beginInsertRows(QModelIndex(), 0, 0);
    mDevices.insert(mDevices.begin(), copy);
    endInsertRows();
}

bool DeviceInfoList::contains(const zorv::DeviceInfo& device) const
{
    return std::any_of(mDevices.begin(), mDevices.end(),
                       [&device](const zorv::DeviceInfo& listed) { return equal(listed, device); });
}

// Returns a copy, which stays usable after a later reset() or prepend().
zorv::DeviceInfo DeviceInfoList::at(int row) const
{
    if (row < 0 || row >= rowCount()) {
        throw std::out_of_range("No device at row " + std::to_string(row));
    }
    return mDevices[static_cast<std::size_t>(row)];
}
