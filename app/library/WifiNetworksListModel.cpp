/*
 * Serves a vector of scanned networks to views as a flat, read-only list. The owner swaps the
 * whole vector through reset or takes out one entry through remove, and both bracket the change
 * with the item model's begin and end calls so that bound views stay in step.
 */
#include "library/WifiNetworksListModel.h"

#include <QString>

#include <algorithm>

WifiNetworksListModel::WifiNetworksListModel(QObject* parent) : QAbstractListModel(parent) {}

int WifiNetworksListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row of this list, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(mNetworks.size());
}

QVariant WifiNetworksListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    const zorv::WifiNetworkInfo& network = mNetworks[static_cast<std::size_t>(index.row())];
    switch (role) {
    case SsidRole:
        return QString::fromStdString(network.ssid);
    case SecurityRole:
        return static_cast<int>(network.security);
    case SavedRole:
        return network.isSaved;
    case ConnectedRole:
        return network.isConnected;
    case RequiresPasswordRole:
        // False for a saved network and for an open one: only an unsaved network with some
        // security asks for a password.
        return !network.isSaved && network.security != zorv::WifiSecurity::None;
    case SignalRole:
        // Clamped before the cast, because a negative value would wrap: -1 would become 4294967295
        // with a 32-bit int.
        return static_cast<unsigned int>(std::max(network.rss, 0));
    default:
        return {};
    }
}

QHash<int, QByteArray> WifiNetworksListModel::roleNames() const
{
    return {
        {SsidRole, "ssid"},         {SecurityRole, "security"},
        {SavedRole, "saved"},       {ConnectedRole, "connected"},
        {RequiresPasswordRole, "requiresPassword"}, {SignalRole, "signal"},
    };
}

void WifiNetworksListModel::reset(std::vector<zorv::WifiNetworkInfo> networks)
{
    beginResetModel();
    mNetworks = std::move(networks);
    endResetModel();
}

void WifiNetworksListModel::remove(const zorv::WifiNetworkInfo& network)
{
    // A network is its name and security kind; whether it is saved, connected or how strong its signal is
    // changes from one scan to the next.
    const auto found = std::find_if(mNetworks.begin(), mNetworks.end(), [&](const zorv::WifiNetworkInfo& entry) {
        return entry.ssid == network.ssid && entry.security == network.security;
    });
    if (found == mNetworks.end()) {
        return;
    }
    // Taken before the erase, which invalidates the iterator.
    const int row = static_cast<int>(found - mNetworks.begin());
    beginRemoveRows(QModelIndex(), row, row);
    mNetworks.erase(found);
    endRemoveRows();
}
