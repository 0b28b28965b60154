#pragma once

#include "Connection/DeviceInfo.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QVariant>

#include <vector>

// Whether two descriptions name the same device: a Bluetooth LE device by its address, any other by its
// identifier, never across transports. Names play no part.
bool equal(const zorv::DeviceInfo& left, const zorv::DeviceInfo& right);

// How the views show the way a device is attached.
class ConnectionType : public QObject
{
    Q_OBJECT

public:
    enum Type
    {
        USB = 0,
        Bluetooth = 1,
        Unknown = 2,
    };
    Q_ENUM(Type)

    static Type fromTransportType(zorv::TransportType transport);
};

// The devices that can be connected, as the device list shows them. GUI thread only.
class DeviceInfoList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum DeviceInfoRole
    {
        NameRole = 0,
        ConnectionTypeRole = 257,
        IdRole = 258,
        AddressRole = 259,
        // What the device does and does not answer, when that is less than the hardware does; else empty.
        // Its first line is a summary that can stand alone where there is no room for the rest.
        NoteRole = 260,
    };

    // Shown for a device that reports no name.
    static constexpr const char* kDefaultDeviceName = "Calvex Pro";

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces the whole list.
    void reset(const std::vector<zorv::DeviceInfo>& devices);
    void prepend(const zorv::DeviceInfo& device);
    // Whether a listed device is the same device (equal()).
    bool contains(const zorv::DeviceInfo& device) const;
    // Throws std::out_of_range for a row outside the list.
    zorv::DeviceInfo at(int row) const;

private:
    std::vector<zorv::DeviceInfo> mDevices;
};
