/*
 * Holds the rows of the open setlist for the views and guards song loads against overlapping. Each
 * edit is wrapped in the matching begin and end calls of the Qt model, followed by signals for
 * what changed with it. loadSong passes a row's song slot to the songs manager and, when a first
 * preset is requested, blocks further loads until waitingForPresetLoadEnded arrives, the load is
 * refused or stopWaitingForPresetLoad is called.
 */
#include "library/SetlistSongListModel.h"

#include "library/SongsManager.h"

SetlistSongListModel::SetlistSongListModel(QObject* parent) : VexaListModel(parent)
{
    setNoEmptySlotsMessage(MailboxEventType::SongsInSetlistFull);
    setListLimit(kListLimit);
}

// The list is flat, so a valid parent has no children.
int SetlistSongListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mRows.size());
}

QVariant SetlistSongListModel::data(const QModelIndex& index, int role) const
{
    if (!indexIsValid(index.row())) {
        return {};
    }
    const SongInfo& row = mRows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case NameRole:
        return row.name;
    case NotesRole:
        return row.notes;
    case DisplayIndexRole:
        // Computed from the row instead of stored, which is why move and remove must announce this
        // role for rows that shifted.
        return index.row() + 1;
    case SongSlotRole:
        return row.songSlot;
    default:
        return {};
    }
}

QHash<int, QByteArray> SetlistSongListModel::roleNames() const
{
    return {{NameRole, "name"}, {NotesRole, "notes"}, {DisplayIndexRole, "displayIndex"}, {SongSlotRole, "songSlot"}};
}

// Entry i belongs to row i and repeated songs stay in, so an index into the result is a valid row.
QList<int> SetlistSongListModel::getSlots() const
{
    QList<int> songSlots;
    for (const SongInfo& row : mRows) {
        songSlots.append(static_cast<int>(row.songSlot));
    }
    return songSlots;
}

QString SetlistSongListModel::getListItemName(int index) const
{
    return indexIsValid(index) ? mRows[static_cast<std::size_t>(index)].name : QString();
}

// Returns the first row with this song slot, or -1 if there is none.
int SetlistSongListModel::getListIndexForSlot(uint slot) const
{
    for (std::size_t row = 0; row < mRows.size(); ++row) {
        if (mRows[row].songSlot == slot) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

bool SetlistSongListModel::indexIsValid(int index) const
{
    return index >= 0 && index < rowCount();
}

bool SetlistSongListModel::songCanBeLoaded(int index) const
{
    return indexIsValid(index) && !mWaitingForPresetLoad;
}

// Returns true once the manager was asked, even if it refused; lastLoadAccepted tells the two
// apart.
bool SetlistSongListModel::loadSong(SongsManager* songsManager, int row, bool loadFirstPreset, bool forceFirstPreset)
{
    mLastLoadAccepted = false;
    if (!songCanBeLoaded(row) || !songsManager->getSetlistActive()) {
        return false;
    }
    // The connection is made before the request so that an answer arriving during the call is not
    // missed. Any earlier connection is replaced.
    if (loadFirstPreset) {
        mWaitingForPresetLoad = true;
        QObject::disconnect(mPresetWait);
        mPresetWait = connect(songsManager, &SongsManager::waitingForPresetLoadEnded, this,
                              [this] { stopWaitingForPresetLoad(); });
    }
    mLastLoadAccepted =
        songsManager->loadSong(mRows[static_cast<std::size_t>(row)].songSlot, loadFirstPreset, forceFirstPreset);
    if (!mLastLoadAccepted) {
        // A refused load is never answered: waiting for it would block every later song load.
        stopWaitingForPresetLoad();
    }
    return true;
}

void SetlistSongListModel::stopWaitingForPresetLoad()
{
    mWaitingForPresetLoad = false;
    QObject::disconnect(mPresetWait);
}

void SetlistSongListModel::reset(const std::vector<SongInfo>& rows)
{
    beginResetModel();
    mRows = rows;
    endResetModel();
    emit isEmptyChanged(isEmpty());
}

void SetlistSongListModel::add(const SongInfo& row)
{
    // The row count before the insertion is the index of the new row.
    const int position = rowCount();
    beginInsertRows(QModelIndex(), position, position);
    mRows.push_back(row);
    endInsertRows();
    emit isEmptyChanged(isEmpty());
}

void SetlistSongListModel::move(SlotNumber from, SlotNumber to)
{
    if (from == to || !isPosition(from) || !isPosition(to)) {
        return;
    }
    const int fromRow = static_cast<int>(from.value) - 1;
    const int toRow = static_cast<int>(to.value) - 1;
    // Qt expects the row before which the moved one lands, counted before the move. Moving row 0
    // to row 2 therefore passes 3, while moving row 2 to row 0 passes 0.
    beginMoveRows(QModelIndex(), fromRow, fromRow, QModelIndex(), fromRow < toRow ? toRow + 1 : toRow);
    // Copied, since erasing would invalidate a reference. After the erase, toRow is the right
    // place in both directions: A, B, C without A is B, C, and inserting at 2 gives B, C, A.
    const SongInfo moved = mRows[static_cast<std::size_t>(fromRow)];
    mRows.erase(mRows.begin() + fromRow);
    mRows.insert(mRows.begin() + toRow, moved);
    endMoveRows();
    emit dataChanged(index(0), index(rowCount() - 1), {DisplayIndexRole});
}

void SetlistSongListModel::remove(SlotNumber position)
{
    if (!isPosition(position)) {
        return;
    }
    const int row = static_cast<int>(position.value) - 1;
    beginRemoveRows(QModelIndex(), row, row);
    mRows.erase(mRows.begin() + row);
    endRemoveRows();
    // The rows below moved up and need new numbers: removing position 2 of 5 announces rows 1 to
    // 3. After removing the last row there are none to announce.
    if (row < rowCount()) {
        emit dataChanged(index(row), index(rowCount() - 1), {DisplayIndexRole});
    }
    emit isEmptyChanged(isEmpty());
}

void SetlistSongListModel::update(SlotNumber position, const SongInfo& row)
{
    if (!isPosition(position)) {
        return;
    }
    const int changed = static_cast<int>(position.value) - 1;
    mRows[static_cast<std::size_t>(changed)] = row;
    // An empty role list tells the views that all roles may have changed.
    emit dataChanged(index(changed), index(changed), {});
}

// Drops the rows only; a wait for a preset load goes on.
void SetlistSongListModel::clear()
{
    reset({});
}
