/*
 * Decides which setlist is open and keeps its index, the setlist selection and the open setlist's
 * model consistent as setlists are added, moved, removed or reloaded. initSetlist requests a
 * setlist's songs, and the index changes only when those songs arrive. Each index change also sets
 * the slot number of mCurrentSetlist, so later song reports still match. Most ways of opening a
 * setlist are ignored while an earlier selection is unfinished.
 */
#include "library/SetlistsUiManager.h"

#include "device-bridge/ISetlistsManager.h"

#include <QQmlEngine>

#include <algorithm>

SetlistsUiManager::SetlistsUiManager(ISetlistsManager* manager, SongsManager* songsManager)
    : mManager(manager), mCurrentSetlist(manager, songsManager), mSetlistList(manager)
{
    // All three are members of this object, so the QML engine must never delete them.
    QQmlEngine::setObjectOwnership(&mCurrentSetlist, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(&mSetlistList, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(&mSelectedSetlists, QQmlEngine::CppOwnership);
    subscribe();
    // Row 2 becomes slot 3, and -1 stays -1 for no open setlist. This keeps the open setlist
    // matched to its reports after a move or removal without fetching its songs again.
    connect(this, &SetlistsUiManager::currSetlistIndexChanged, this,
            [this](int index) { mCurrentSetlist.setSlotNumber(index < 0 ? -1 : index + 1); });
    connect(&mSetlistList, &SetlistListModel::setlistsAboutToBeRemoved, this,
            [this](const std::vector<uint>& chosenSlots) {
                // Counts the confirmations still to come after the first: three chosen setlists
                // give 2. onSetlistRemoved holds back reopening until the count is used up.
                mPendingRemovals = std::max(0, static_cast<int>(chosenSlots.size()) - 1);
            });
    connect(&mSetlistList, &SetlistListModel::setlistRemoved, this,
            [this](uint slot) { onSetlistRemoved(slot); });
}

void SetlistsUiManager::subscribe()
{
    mManager->callOnSetlistSongsReceived(this, [this](SlotNumber setlist, const std::vector<zorv::SetlistSongListEntry>&) {
        // Only the songs of the setlist asked for open it; the setlist model ignores any other's, and so does
        // the index, which would otherwise name one setlist while the songs shown are another's.
        if (!mCurrentSetlist.isThisSetlist(setlist.value)) {
            return;
        }
        const int row = static_cast<int>(setlist.value) - 1;
        if (row != mCurrentSetlistIndex) {
            setIndexSignalled(row);
        }
        emit currSetlistChanged();
    });
    mManager->callOnSetlistAdded(this, [this](const QString&) {
        mCurrentSetlist.deselect();
        // Opens the last row, so mSetlistList must already hold the new setlist at this point.
        initSetlist(mSetlistList.rowCount() - 1);
    });
    mManager->callOnSetlistMoved(this, [this](SlotNumber from, SlotNumber to) { onSetlistMoved(from.value, to.value); });
    mManager->callOnSetlistChanged(this, [this](const std::vector<zorv::SetlistChangedListEntry>& entries) {
        for (const zorv::SetlistChangedListEntry& entry : entries) {
            if (static_cast<int>(entry.setlistSlot) == mCurrentSetlistIndex + 1) {
                mCurrentSetlist.setName(QString::fromStdString(entry.setlistName));
                return;
            }
        }
    });
    mManager->callOnSetlistsReceived(this, [this](const std::vector<zorv::SetlistListEntry>& entries) {
        if (mCurrentSetlistIndex >= 0) {
            mCurrentSetlist.skipFirstSetlistSongPresetLoading();
            // Reopens the same row after a new list, or the last one if the list got shorter:
            // index 4 with 3 entries gives row 2. An empty list gives -1, which opens nothing.
            initSetlist(std::min(mCurrentSetlistIndex, static_cast<int>(entries.size()) - 1));
        }
    });
}

// Signals even when the value is unchanged, so callers compare first where that matters.
void SetlistsUiManager::setIndexSignalled(int index)
{
    mCurrentSetlistIndex = index;
    emit currSetlistIndexChanged(index);
}

// Name and slot are set before select, which sends the slot and whose answer is matched against
// it. A row outside the list opens nothing and only moves the selection.
void SetlistsUiManager::initSetlist(int row)
{
    if (mCurrentSetlist.waitingForSelectionToBeCompleted()) {
        return;
    }
    if (row >= 0 && row < mSetlistList.rowCount()) {
        mCurrentSetlist.setName(mSetlistList.getListItemName(row));
        mCurrentSetlist.setSlotNumber(row + 1);
        mCurrentSetlist.select();
    }
    mSelectedSetlists.setCurrentIndex(row);
}

// Compares with the slot number, which is set as soon as a setlist is requested, while the index
// still lags behind. deselect resets the current song, so the new setlist opens at its first one.
void SetlistsUiManager::setCurrSetlistIndex(int index)
{
    if (mCurrentSetlist.waitingForSelectionToBeCompleted() || index < 0 || index >= mSetlistList.rowCount() ||
        mCurrentSetlist.slotNumber() == index + 1) {
        return;
    }
    mCurrentSetlist.deselect();
    initSetlist(index);
}

void SetlistsUiManager::loadSetlistAndSong(uint setlistSlot, uint songSlot, bool forceFirstSongPresetLoading)
{
    // Checked before saving, so a selection in progress keeps its own song index and force flag.
    if (mCurrentSetlist.waitingForSelectionToBeCompleted()) {
        return;
    }
    mCurrentSetlist.saveCurrSongIndex(static_cast<int>(songSlot) - 1, forceFirstSongPresetLoading);
    initSetlist(static_cast<int>(setlistSlot) - 1);
}

// The selected row and slot are read first, and the row is saved after deselect, which would
// otherwise reset it to -1.
void SetlistsUiManager::loadSelectedSongAndItsFirstPreset()
{
    const int songIndex = mCurrentSetlist.songsSelection()->currentIndex();
    const int slot = mCurrentSetlist.slotNumber();
    mCurrentSetlist.deselect();
    mCurrentSetlist.saveCurrSongIndex(songIndex, true);
    initSetlist(slot - 1);
}

// Follows a preset loaded elsewhere to its setlist and song. If setlist 3, position 5 is reported
// while setlist 1 is open, row 4 is saved and setlist row 2 is opened.
void SetlistsUiManager::onPresetLoaded(LoadedPresetInfo loadedPresetInfo)
{
    if (loadedPresetInfo.tab != zorv::TabType::Setlists || !loadedPresetInfo.sync) {
        return;
    }
    const auto setlist = static_cast<int>(loadedPresetInfo.setlistSlot);
    const auto position = static_cast<int>(loadedPresetInfo.setlistSongSlot);
    if (setlist == mCurrentSetlist.slotNumber() && position == mCurrentSetlist.currSongIndex() + 1) {
        return;
    }
    // A preset is already loaded, so opening its song must not load the first preset over it.
    if (setlist != 0) {
        mCurrentSetlist.skipFirstSetlistSongPresetLoading();
    }
    if (setlist == mCurrentSetlist.slotNumber()) {
        mCurrentSetlist.loadSong(position);
        return;
    }
    if (!mCurrentSetlist.waitingForSelectionToBeCompleted()) {
        mCurrentSetlist.saveCurrSongIndex(position - 1, false);
        initSetlist(setlist - 1);
    }
}

// A removal batch cut off by the disconnect gets no more confirmations, and its leftover count
// would hold back reopening after the next removal.
void SetlistsUiManager::onDeviceConnectedChanged(bool connected)
{
    if (!connected) {
        mCurrentSetlist.onDeviceDisconnected();
        mPendingRemovals = 0;
        mOpenSetlistRemoved = false;
    }
}

void SetlistsUiManager::onSetlistMoved(unsigned from, unsigned to)
{
    const int fromRow = static_cast<int>(from) - 1;
    const int toRow = static_cast<int>(to) - 1;
    // Every selected setlist keeps its selection, the moved one and those it passed alike.
    mSelectedSetlists.rowMoved(fromRow, toRow);
    emit setlistMoved(fromRow, toRow);
    // The open setlist only changed its row, so the index and slot follow it and its songs stay
    // loaded.
    const int current = IndicesSelection::rowAfterMove(mCurrentSetlistIndex, fromRow, toRow);
    if (current != mCurrentSetlistIndex) {
        setIndexSignalled(current);
    }
}

void SetlistsUiManager::onSetlistRemoved(unsigned slot)
{
    const int row = static_cast<int>(slot) - 1;
    // The index keeps naming the open setlist; when that one went, the row it left now holds the next one.
    if (mCurrentSetlistIndex >= 0) {
        if (row == mCurrentSetlistIndex) {
            mOpenSetlistRemoved = true;
        } else if (row < mCurrentSetlistIndex) {
            setIndexSignalled(mCurrentSetlistIndex - 1);
        }
    }
    mSelectedSetlists.rowRemoved(row);
    // Until the batch is done, a newly opened setlist could itself be the next to go.
    if (mPendingRemovals > 0) {
        --mPendingRemovals;
        return;
    }
    if (mOpenSetlistRemoved) {
        mOpenSetlistRemoved = false;
        mCurrentSetlist.deselect();
        const int rows = mSetlistList.rowCount();
        if (rows == 0) {
            setIndexSignalled(-1);
            mSelectedSetlists.setCurrentIndex(-1);
        } else {
            // With six setlists, index 4 open and slots 5 and 2 removed, the first report sets the
            // flag and the second lowers the index to 3. Row 3 of the remaining four is the former
            // slot 6, the one after the removed setlist. The limit matters when the open one was
            // last.
            initSetlist(std::min(mCurrentSetlistIndex, rows - 1));
        }
    }
    emit currSetlistChanged();
}
