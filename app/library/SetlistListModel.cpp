#include "library/SetlistListModel.h"

#include "device-bridge/ISetlistsManager.h"
#include "log/Logger.h"

#include <algorithm>
#include <iterator>
#include <string>

SetlistListModel::SetlistListModel(ISetlistsManager* manager, QObject* parent)
    : VexaListModel(parent), mManager(manager)
{
    qRegisterMetaType<std::vector<uint>>("std::vector<uint>");
    setNoEmptySlotsMessage(MailboxEventType::SetlistsFull);
    setListLimit(kListLimit);
    subscribe();
}

void SetlistListModel::subscribe()
{
    forwardRefusals(*mManager, this,
                    {
                     {DeviceRefusal::addSetlistFailed, "add"},
                     {DeviceRefusal::renameSetlistFailed, "rename"},
                     {DeviceRefusal::moveSetlistFailed, "move"},
                     {DeviceRefusal::removeSetlistFailed, "remove"},
                    },
                    [this](const QString& setting) { emit changeRefused(setting); });
    mManager->callOnSetlistsReceived(this, [this](const std::vector<zorv::SetlistListEntry>& entries) {
        beginResetModel();
        mNames.clear();
        for (const zorv::SetlistListEntry& entry : entries) {
            mNames.push_back(QString::fromStdString(entry.setlistName));
        }
        endResetModel();
        emit isEmptyChanged(isEmpty());
    });
    mManager->callOnSetlistAdded(this, [this](const QString& name) {
        const int row = rowCount();
        beginInsertRows(QModelIndex(), row, row);
        mNames.push_back(name);
        endInsertRows();
        emit isEmptyChanged(false);
    });
    mManager->callOnSetlistRemoved(this, [this](SlotNumber slot) {
        // The device reports only slots of its own list; anything else would be a stale report.
        if (isSlotInList(slot.value)) {
            const int row = static_cast<int>(slot.value) - 1;
            beginRemoveRows(QModelIndex(), row, row);
            mNames.erase(mNames.begin() + row);
            endRemoveRows();
            if (row < rowCount()) {
                emit dataChanged(index(row), index(rowCount() - 1), {DisplayIndexRole});
            }
        }
        if (!mRemovalQueue.empty()) {
            mManager->removeSetlist(SlotNumber(static_cast<unsigned>(nextSlotToRemove())));
        }
        emit setlistRemoved(slot.value);
        emit isEmptyChanged(isEmpty());
    });
    mManager->callOnSetlistChanged(this, [this](const std::vector<zorv::SetlistChangedListEntry>& entries) {
        for (const zorv::SetlistChangedListEntry& entry : entries) {
            if (!isSlotInList(entry.setlistSlot)) {
                continue;
            }
            const int row = static_cast<int>(entry.setlistSlot) - 1;
            mNames[static_cast<std::size_t>(row)] = QString::fromStdString(entry.setlistName);
            emit dataChanged(index(row), index(row), {NameRole});
        }
    });
    mManager->callOnSetlistMoved(this, [this](SlotNumber from, SlotNumber to) {
        if (from == to || !isSlotInList(from.value) || !isSlotInList(to.value)) {
            return;
        }
        const int fromRow = static_cast<int>(from.value) - 1;
        const int toRow = static_cast<int>(to.value) - 1;
        beginMoveRows(QModelIndex(), fromRow, fromRow, QModelIndex(), fromRow < toRow ? toRow + 1 : toRow);
        const QString name = mNames[static_cast<std::size_t>(fromRow)];
        mNames.erase(mNames.begin() + fromRow);
        mNames.insert(mNames.begin() + toRow, name);
        endMoveRows();
        emit dataChanged(index(0), index(rowCount() - 1), {DisplayIndexRole});
    });
}

int SetlistListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mNames.size());
}

QVariant SetlistListModel::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    switch (role) {
    case NameRole:
        return mNames[static_cast<std::size_t>(index.row())];
    case DisplayIndexRole:
        return index.row() + 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> SetlistListModel::roleNames() const
{
    return {{NameRole, "name"}, {DisplayIndexRole, "displayIndex"}};
}

void SetlistListModel::add(QString name)
{
    if (!hasEmptySlots()) {
        return;
    }
    mManager->addSetlist(name);
}

void SetlistListModel::move(uint fromSlot, uint toSlot)
{
    if (fromSlot == toSlot) {
        return;
    }
    const auto count = static_cast<uint32_t>(rowCount());
    if (static_cast<uint32_t>(fromSlot - 1) >= count || static_cast<uint32_t>(toSlot - 1) >= count) {
        Logger::get().write(LogCategory::Generic, spdlog::level::err,
                            "Failed to move setlist from " + std::to_string(fromSlot) + " to " +
                                std::to_string(toSlot) + ", setlists count: " + std::to_string(count));
        return;
    }
    mManager->moveSetlist(SlotNumber(fromSlot), SlotNumber(toSlot));
}

void SetlistListModel::remove(uint setlistSlot)
{
    mManager->removeSetlist(SlotNumber(setlistSlot));
}

void SetlistListModel::removeSlots(std::vector<int> chosenSlots)
{
    // Each chosen setlist once: a repeated or impossible slot would remove a setlist nobody chose.
    mRemovalQueue.clear();
    std::copy_if(chosenSlots.begin(), chosenSlots.end(), std::back_inserter(mRemovalQueue), [](int slot) { return slot > 0; });
    std::sort(mRemovalQueue.begin(), mRemovalQueue.end());
    mRemovalQueue.erase(std::unique(mRemovalQueue.begin(), mRemovalQueue.end()), mRemovalQueue.end());
    emit setlistsAboutToBeRemoved(std::vector<uint>(mRemovalQueue.begin(), mRemovalQueue.end()));
    if (!mRemovalQueue.empty()) {
        mManager->removeSetlist(SlotNumber(static_cast<unsigned>(nextSlotToRemove())));
    }
}

void SetlistListModel::rename(uint setlistSlot, QString name)
{
    mManager->renameSetlist(SlotNumber(setlistSlot), name);
}

QString SetlistListModel::getListItemName(int index) const
{
    return index >= 0 && index < rowCount() ? mNames[static_cast<std::size_t>(index)] : QString();
}

int SetlistListModel::nextSlotToRemove()
{
    const int slot = mRemovalQueue.back();
    mRemovalQueue.pop_back();
    return slot;
}
