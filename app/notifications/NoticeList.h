#pragma once

#include "notifications/Envelope.h"
#include "notifications/MessageFilter.h"

#include <QAbstractListModel>
#include <QMetaObject>

#include <memory>
#include <vector>

// Every notice held by the snackbar back end that passes the filter, in the back end's own order (its top
// notice first), so that a notice which stays for the whole session never hides the others. Each row can be
// dismissed when its notice allows it. GUI thread only.
class NoticeList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(MessageFilter* tags READ filter CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The row of the notice posted last, -1 when there is none.
    Q_PROPERTY(int newestRow READ newestRow NOTIFY newestRowChanged)

public:
    enum Roles
    {
        TextRole = Qt::UserRole + 1,
        SeverityRole,
        DiscardableRole,
    };

    explicit NoticeList(QObject* parent = nullptr);

    MessageFilter* filter() { return &mTags; }
    int count() const { return static_cast<int>(mRows.size()); }
    int newestRow() const { return mNewestRow; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Dismisses the notice of `row` when it may be dismissed; anything else does nothing.
    Q_INVOKABLE void discard(int row);
    // The notice's text, severity and whether it may be dismissed, for the views ({} for a row out of range).
    Q_INVOKABLE QVariantMap get(int row) const;

    // Brings the rows in line with these envelopes (the back end's list in its order).
    void process(const std::vector<std::shared_ptr<Envelope>>& envelopes);

signals:
    void countChanged(int count);
    void newestRowChanged(int row);

private:
    void processCurrentEnvelopes();
    void updateNewestRow();

    MessageFilter mTags;
    std::vector<std::shared_ptr<Envelope>> mRows;
    int mNewestRow = -1;
};
