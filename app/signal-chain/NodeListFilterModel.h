#pragma once

#include "signal-chain/CategoryId.h"
#include "signal-chain/NodeListModel.h"

#include <QAbstractItemModel>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <array>
#include <vector>

// The block library's second list: the blocks, block presets and user impulse responses that match a
// search text across all categories, or, with favourites only and no text, the favourites of the current
// category's group. The rows are computed only when asked (refresh, filterBlocks, filterFavoriteBlocks,
// setShowFavoritesOnly) and when the impulse-response list changes. GUI thread only.
class NodeListFilterModel : public NodeListModel
{
    Q_OBJECT
    // Any list model whose rows name one user impulse response each under the "nodeName" role.
    Q_PROPERTY(QAbstractItemModel* irSource READ getIrSource WRITE setIrSource NOTIFY irSourceChanged)
    // Writing it does not search again; the views call refresh() when they want the results.
    Q_PROPERTY(QString filter READ getFilter WRITE setFilter NOTIFY filterUpdated)

public:
    // The categories searched, in the order their results are listed. Impulse responses come from the
    // impulse-response source, after all of them.
    static const std::array<NodeCategory, 15> kSearchOrder;

    // The source is the list the user browses (not owned); a unit opened there is opened in the results.
    NodeListFilterModel(NodeListModel* source, const AssetsProvider& assets, QObject* parent = nullptr);

    QAbstractItemModel* getIrSource() const;
    void setIrSource(QAbstractItemModel* source);
    QString getFilter() const;
    void setFilter(const QString& filter);
    bool showFavoritesOnly() const;

    // Searches when a text is entered, else lists the favourites.
    Q_INVOKABLE void refresh();
    // Marks the unit or preset as favourite on the device; un-marking in the favourites view drops the
    // row at once, elsewhere the rows take the new flag when they are next computed.
    Q_INVOKABLE void setBlockPresetFavorite(QString quarneId, int index, bool favorite) override;

    void setCategoryId(const CategoryId& id);
    // Stores the mode and computes the rows again.
    void setShowFavoritesOnly(bool showFavoritesOnly);

signals:
    void irSourceChanged(QAbstractItemModel* source);
    // Notifies the filter property; the model never raises it itself.
    void filterUpdated(bool);
    void updated();

protected:
    Q_INVOKABLE void filterBlocks();
    Q_INVOKABLE void filterFavoriteBlocks();

private:
    void onIrSourceChanged(QAbstractItemModel* source);
    void appendImpulseResponses(const QStringList& words, std::vector<BlockData>& rows) const;

    QPointer<NodeListModel> mSource;
    QPointer<QAbstractItemModel> mIrSource;
    QString mFilter;
    bool mShowFavoritesOnly = false;
    CategoryId mCategoryId;
    std::vector<QMetaObject::Connection> mIrSourceConnections;
};
