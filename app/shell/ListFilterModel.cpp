/*
 * Splits the filter text into words whenever it changes and has the proxy test its rows again, so
 * filterAcceptsRow works on a ready word list.
 */
#include "shell/ListFilterModel.h"

#include <QRegularExpression>

#include <algorithm>

ListFilterModel::ListFilterModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    // Connected first, so listeners added later find the rows already refiltered when they hear of
    // the change.
    connect(this, &ListFilterModel::customFilterChanged, this, &ListFilterModel::updateFilterWords);
}

QString ListFilterModel::customFilter() const
{
    return mCustomFilter;
}

void ListFilterModel::setCustomFilter(const QString& filter)
{
    if (filter == mCustomFilter) {
        return;
    }
    mCustomFilter = filter;
    emit customFilterChanged(mCustomFilter);
}

QString ListFilterModel::getListItemName(int row) const
{
    return data(index(row, 0), filterRole()).toString();
}

bool ListFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QString text = sourceModel()->index(sourceRow, 0, sourceParent).data(filterRole()).toString();
    const Qt::CaseSensitivity sensitivity = filterCaseSensitivity();
    // Words match as substrings, so "12 cab" accepts "cab_4x12". With no words, as for a blank
    // filter, every row passes.
    return std::all_of(mFilterWords.cbegin(), mFilterWords.cend(),
                       [&](const QString& word) { return text.contains(word, sensitivity); });
}

void ListFilterModel::updateFilterWords()
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    mFilterWords = mCustomFilter.split(whitespace, Qt::SkipEmptyParts);
    invalidateFilter();
}
