#include "library/UserIRCategoryModel.h"

#include "library/UserIRs.h"
#include "signal-chain/AssetsProvider.h"

UserIRCategoryModel::UserIRCategoryModel(QObject* parent) : QAbstractListModel(parent)
{
    connect(this, &UserIRCategoryModel::sourceChanged, this, &UserIRCategoryModel::forward);
}

void UserIRCategoryModel::setSource(UserIRListModel* source)
{
    if (mSource.data() == source) {
        return;
    }
    mSource = source;
    emit sourceChanged(source);
}

void UserIRCategoryModel::forward(UserIRListModel* source)
{
    // The rows come from the new source only: announce the change of source as a reset.
    for (const QMetaObject::Connection& connection : mForwarding) {
        disconnect(connection);
    }
    mForwarding.clear();
    beginResetModel();
    endResetModel();
    if (!source) {
        return;
    }
    // Replayed through the model's own begin and end calls, so that Qt's bookkeeping of this model stays
    // right; the rows correspond one to one, so the positions pass unchanged.
    using Model = QAbstractItemModel;
    mForwarding = {
        connect(source, &Model::modelAboutToBeReset, this, [this] { beginResetModel(); }),
        connect(source, &Model::modelReset, this, [this] { endResetModel(); }),
        connect(source, &Model::rowsAboutToBeInserted, this,
                [this](const QModelIndex&, int first, int last) { beginInsertRows(QModelIndex(), first, last); }),
        connect(source, &Model::rowsInserted, this, [this] { endInsertRows(); }),
        connect(source, &Model::rowsAboutToBeRemoved, this,
                [this](const QModelIndex&, int first, int last) { beginRemoveRows(QModelIndex(), first, last); }),
        connect(source, &Model::rowsRemoved, this, [this] { endRemoveRows(); }),
        connect(source, &Model::rowsAboutToBeMoved, this,
                [this](const QModelIndex&, int first, int last, const QModelIndex&, int row) {
                    beginMoveRows(QModelIndex(), first, last, QModelIndex(), row);
                }),
        connect(source, &Model::rowsMoved, this, [this] { endMoveRows(); }),
        // The two models' roles differ, so every role of the rows counts as changed.
        connect(source, &Model::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    emit dataChanged(index(topLeft.row()), index(bottomRight.row()), {});
                }),
    };
}

int UserIRCategoryModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !mSource) {
        return 0;
    }
    return mSource->rowCount();
}

QVariant UserIRCategoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.column() != 0 || !mSource || index.row() >= rowCount()) {
        return {};
    }
    switch (role) {
    case QuarneIdRole:
        return UserIRs::kQuarneId;
    case NodeNameRole:
        return mSource->data(mSource->index(index.row()), UserIRListModel::Name);
    case ThumbnailRole:
        return AssetsProvider::kExternalCabinetStaticImagePath;
    default:
        // Qt's own roles (size hints, fonts, colours) expect values of their own types or none.
        return role < Qt::UserRole ? QVariant() : QVariant(QString());
    }
}

QHash<int, QByteArray> UserIRCategoryModel::roleNames() const
{
    return {{QuarneIdRole, "quarneId"}, {NodeNameRole, "nodeName"}, {ThumbnailRole, "thumbnail"},
            {CabinetRole, "cabinet"}};
}
