#pragma once

#include "library/UserIRListModel.h"

#include <QAbstractListModel>
#include <QPointer>

// The user impulse responses in the shape of a category of the block library: every one becomes a block
// of the impulse-response unit, named after it. The rows are the source's, one to one. GUI thread only.
class UserIRCategoryModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(UserIRListModel* source READ source WRITE setSource NOTIFY sourceChanged)

public:
    enum Roles
    {
        QuarneIdRole = Qt::UserRole + 1,
        NodeNameRole,
        ThumbnailRole,
        CabinetRole,
    };

    explicit UserIRCategoryModel(QObject* parent = nullptr);

    UserIRListModel* source() const { return mSource.data(); }
    void setSource(UserIRListModel* source);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void sourceChanged(UserIRListModel* source);

private:
    void forward(UserIRListModel* source);

    QPointer<UserIRListModel> mSource;
    QList<QMetaObject::Connection> mForwarding;
};
