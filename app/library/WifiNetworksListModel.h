#pragma once

#include "Shared/WifiTypes.h"

#include <QAbstractListModel>

#include <vector>

// The Wi-Fi networks the device found, one row per network in the device's order. Its owner replaces the
// whole list when the device delivers one and takes out the networks the user forgot. GUI thread only.
class WifiNetworksListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum WifiNetworkRole
    {
        // Qt's display role: a view that asks for the display text gets the network name.
        SsidRole = 0,
        SecurityRole = Qt::UserRole + 1,
        SavedRole,
        ConnectedRole,
        RequiresPasswordRole,
        SignalRole,
    };
    Q_ENUM(WifiNetworkRole)

    explicit WifiNetworksListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(std::vector<zorv::WifiNetworkInfo> networks);
    // Takes out the first network of the same name and security kind, if any.
    void remove(const zorv::WifiNetworkInfo& network);

private:
    std::vector<zorv::WifiNetworkInfo> mNetworks;
};
