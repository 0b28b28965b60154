/*
 * Compares the row count that a subclass reports with a limit set by the owner, and answers a
 * request for a free slot with a snackbar notice once the list is full. The rows live in the
 * subclass and are reached through rowCount and getListItemName.
 */
#include "library/VexaListModel.h"

#include "notifications/SnackbarMessageMailboxBackend.h"
#include "shell/Singleton.h"

VexaListModel::VexaListModel(QObject* parent) : QAbstractListModel(parent) {}

bool VexaListModel::hasEmptySlots() const
{
    // The limit starts at 0, so until setListLimit is called even an empty list counts as full.
    return rowCount() < mListLimit;
}

void VexaListModel::setListLimit(unsigned long limit)
{
    mListLimit = static_cast<int32_t>(static_cast<uint32_t>(limit));
}

void VexaListModel::setNoEmptySlotsMessage(MailboxEventType::Value message)
{
    mNoEmptySlotsMessage = message;
}

void VexaListModel::requestEmptySlotsCheck() const
{
    if (hasEmptySlots()) {
        return;
    }
    Singleton<SnackbarMessageMailboxBackend>::getInstance().notify(mNoEmptySlotsMessage);
}

int VexaListModel::nameCount(const QString& name) const
{
    int count = 0;
    for (int row = 0, rows = rowCount(); row < rows; ++row) {
        if (getListItemName(row) == name) {
            ++count;
        }
    }
    return count;
}

bool VexaListModel::isResetActive() const
{
    return mResetActive;
}

int VexaListModel::getMaximumListSize() const
{
    return mListLimit;
}

void VexaListModel::beginResetModel()
{
    // Raised before the base call, so that handlers of modelAboutToBeReset already find it set.
    mResetActive = true;
    QAbstractListModel::beginResetModel();
}

void VexaListModel::endResetModel()
{
    QAbstractListModel::endResetModel();
    mResetActive = false;
}
