#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

// Keeps the rows whose text (column 0, under the proxy's filter role) contains every word typed into the
// filter, in any order, with the proxy's case sensitivity. GUI thread only.
class ListFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString customFilter READ customFilter WRITE setCustomFilter NOTIFY customFilterChanged)

public:
    explicit ListFilterModel(QObject* parent = nullptr);

    QString customFilter() const;
    void setCustomFilter(const QString& filter);

    // The text of a shown row under the filter role; empty for a row that is not shown.
    Q_INVOKABLE QString getListItemName(int row) const;

signals:
    void customFilterChanged(QString customFilter);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    void updateFilterWords();

    QString mCustomFilter;
    QStringList mFilterWords;
};
