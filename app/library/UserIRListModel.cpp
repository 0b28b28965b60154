/*
 * Holds the impulse-response names as a list model and derives the slot number from the row, so no
 * slot is stored. Names are replaced, appended, removed or moved inside Qt's begin and end calls,
 * which keeps attached views and UserIRCategoryModel in step. Import progress is separate state: a
 * total, a count and a running flag, driven by initiateItemsLoading, incrementLoadedItemsCount and
 * completeItemsLoading in that order.
 */
#include "library/UserIRListModel.h"

#include "notifications/SnackbarMessageMailboxBackend.h"
#include "shell/Singleton.h"

UserIRListModel::UserIRListModel(QObject* parent) : VexaListModel(parent)
{
    setListLimit(kListLimit);
    setNoEmptySlotsMessage(MailboxEventType::IRLimitReached);
}

int UserIRListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mNames.size());
}

QVariant UserIRListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    switch (role) {
    case Slot:
        return index.row() + 1;
    case Name:
        return mNames[static_cast<std::size_t>(index.row())];
    default:
        return {};
    }
}

QHash<int, QByteArray> UserIRListModel::roleNames() const
{
    return {{Slot, "slot"}, {Name, "name"}};
}

QString UserIRListModel::getListItemName(int index) const
{
    if (index < 0 || index >= rowCount()) {
        return {};
    }
    return mNames[static_cast<std::size_t>(index)];
}

QString UserIRListModel::getFileName(int index) const
{
    return getListItemName(index);
}

int UserIRListModel::getFileIndex(QString name) const
{
    for (std::size_t row = 0; row < mNames.size(); ++row) {
        if (mNames[row] == name) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

void UserIRListModel::reset(const std::vector<zorv::UserIRListEntry>& entries)
{
    beginResetModel();
    mNames.clear();
    for (const zorv::UserIRListEntry& entry : entries) {
        mNames.push_back(QString::fromStdString(entry.name));
    }
    endResetModel();
    // Announced for the first list after construction or forgetListReceived; a later list is just
    // a model reset. The names are in place by now, so a view that reacts to the signal finds the
    // rows.
    if (!mListReceived) {
        mListReceived = true;
        emit listReceivedChanged(true);
    }
}

void UserIRListModel::forgetListReceived()
{
    // The names were that device's word; without it they are not known, and are not shown as if they were.
    if (!mNames.empty()) {
        beginResetModel();
        mNames.clear();
        endResetModel();
    }
    if (mListReceived) {
        mListReceived = false;
        emit listReceivedChanged(false);
    }
}

void UserIRListModel::append(const std::string& name)
{
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    mNames.push_back(QString::fromStdString(name));
    endInsertRows();
}

void UserIRListModel::remove(unsigned int slot)
{
    if (slot < 1 || slot > mNames.size()) {
        return;
    }
    const int row = static_cast<int>(slot) - 1;
    beginRemoveRows(QModelIndex(), row, row);
    mNames.erase(mNames.begin() + row);
    endRemoveRows();
    // The slot is computed from the row, so the rows that moved up have new numbers, which the
    // removal alone does not tell the views. Removing slot 2 of 4 turns slots 3 and 4 into 2 and
    // 3.
    if (!mNames.empty()) {
        emit dataChanged(index(0), index(rowCount() - 1), {Slot});
    }
}

void UserIRListModel::move(unsigned int from, unsigned int to)
{
    if (from < 1 || from > mNames.size() || to < 1 || to > mNames.size()) {
        return;
    }
    beginResetModel();
    // `to` is the slot the name has afterwards, so the insertion counts in the list without it: A
    // B C D with from 1 and to 3 becomes B C A D.
    const QString name = mNames[from - 1];
    mNames.erase(mNames.begin() + (from - 1));
    mNames.insert(mNames.begin() + (to - 1), name);
    endResetModel();
}

void UserIRListModel::addUserIRFailed() const
{
    Singleton<SnackbarMessageMailboxBackend>::getInstance().notify(MailboxEventType::IRImportFailed);
}

void UserIRListModel::limitReached() const
{
    Singleton<SnackbarMessageMailboxBackend>::getInstance().notify(MailboxEventType::IRLimitReached);
}

void UserIRListModel::initiateItemsLoading(int count)
{
    // Total and count are set before the flag goes up, so a view that reacts to isLoading does not
    // show the last import's numbers.
    if (mItemsCountToLoad != count) {
        mItemsCountToLoad = count;
        emit itemsCountToLoadChanged(count);
    }
    if (mLoadedItemsCount != 0) {
        mLoadedItemsCount = 0;
        emit loadedItemsCountChanged(0);
    }
    mIsLoading.store(true);
    emit isLoadingChanged(true);
}

void UserIRListModel::incrementLoadedItemsCount()
{
    ++mLoadedItemsCount;
    emit loadedItemsCountChanged(mLoadedItemsCount);
}

void UserIRListModel::completeItemsLoading()
{
    // The import worker in UserIRs reads this flag to learn that the import has ended, so it has
    // to be down before that worker is woken.
    mIsLoading.store(false);
    emit isLoadingChanged(false);
}
