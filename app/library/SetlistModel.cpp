/*
 * Keeps the open setlist's rows, current song and selection in step with the device. Requests go
 * out through mManager, and the callbacks registered in subscribe apply the reported results to
 * mSongs, then adjust the selection and the current index. Opening runs from setSlotNumber and
 * select to onSongsReceived, which fills the rows and loads the current song. Edits of several
 * songs wait in mRemovalQueue and mAddQueue, where each confirmation sends the next request. The
 * skip and force flags are one-shot: the next setCurrSongIndex reads and clears them.
 */
#include "library/SetlistModel.h"

#include "device-bridge/ISetlistsManager.h"
#include "library/SongsManager.h"
#include "log/Logger.h"

#include <QQmlEngine>

#include <algorithm>
#include <set>
#include <string>

SetlistModel::SetlistModel(ISetlistsManager* manager, SongsManager* songsManager)
    : mManager(manager), mSongsManager(songsManager)
{
    // Lets the meta-object system carry the list argument of removeSlots under this type name.
    qRegisterMetaType<std::vector<int>>("std::vector<int>");
    // Follows the active song by moving only the current index: nothing is loaded and the
    // selection stays. An empty list is left alone, which also covers the setSlot(0) in deselect.
    connect(mSongsManager->getActiveSongModel(), &SongUiModel::slotChanged, this, [this](uint newSlot) {
        if (mSongs.isEmpty()) {
            return;
        }
        const QList<int> songSlots = mSongs.getSlots();
        // The same song may stand at several positions, and the lookup below finds only the first.
        // With slots 4, 8, 4 and row 2 current, a report of slot 4 must leave row 2 current
        // instead of jumping to row 0.
        if (mSongs.indexIsValid(mCurrSongIndex) && songSlots[mCurrSongIndex] == static_cast<int>(newSlot)) {
            return;
        }
        setCurrentIndexSignalled(mSongs.getListIndexForSlot(newSlot));
    });
    subscribe();
    // Both objects are members of this one, so the QML engine must never delete them.
    QQmlEngine::setObjectOwnership(&mSongs, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(&mSongsSelection, QQmlEngine::CppOwnership);
}

void SetlistModel::subscribe()
{
    mManager->callOnSetlistSongsReceived(
        this, [this](SlotNumber setlist, const std::vector<zorv::SetlistSongListEntry>& entries) {
            if (isThisSetlist(setlist.value)) {
                onSongsReceived(entries);
            }
        });
    mManager->callOnSetlistSongAdded(this, [this](SlotNumber setlist, SlotNumber songSlot) {
        if (isThisSetlist(setlist.value)) {
            onSongAdded(songSlot.value);
        }
    });
    mManager->callOnSetlistSongMoved(this, [this](SlotNumber setlist, SlotNumber from, SlotNumber to) {
        if (isThisSetlist(setlist.value)) {
            onSongMoved(from.value, to.value);
        }
    });
    // One removal report can name several setlists, so onSongsRemoved does the filtering entry by
    // entry.
    mManager->callOnSetlistSongRemoved(
        this, [this](const std::vector<zorv::SetlistSongRemovedListEntry>& entries) { onSongsRemoved(entries); });
    mManager->callOnSetlistSongChanged(
        this, [this](const std::vector<zorv::SetlistSongChangedListEntry>& entries) {
            for (const zorv::SetlistSongChangedListEntry& entry : entries) {
                if (isThisSetlist(entry.setlistSlot)) {
                    mSongs.update(SlotNumber(entry.setlistSongSlot), buildRow(entry.songSlot));
                }
            }
        });
}

// The sign is tested first because -1, cast to unsigned, would become a huge slot number.
bool SetlistModel::isThisSetlist(unsigned setlistSlot) const
{
    return mSlotNumber > 0 && setlistSlot == static_cast<unsigned>(mSlotNumber);
}

// Name and notes are copied from the library, so a row shows later library edits only once it is
// built again.
SetlistSongListModel::SongInfo SetlistModel::buildRow(unsigned songSlot) const
{
    const SongsListModel* library = mSongsManager->getSongsListModel();
    const int row = library->getListIndexForSlot(songSlot);
    // A song the library does not hold (yet) shows without name and notes.
    return {songSlot, library->getListItemName(row), library->getSongNotes(row)};
}

void SetlistModel::setName(const QString& name)
{
    if (name != mName) {
        mName = name;
        emit nameChanged(name);
    }
}

void SetlistModel::setSlotNumber(int slot)
{
    if (slot != mSlotNumber) {
        mSlotNumber = slot;
        emit slotNumberChanged(static_cast<uint>(slot));
    }
}

// Changes the current index without loading a song or touching the selection, for cases where the
// rows shifted or the song is already active.
void SetlistModel::setCurrentIndexSignalled(int index)
{
    if (index != mCurrSongIndex) {
        mCurrSongIndex = index;
        emit currSongIndexChanged(index);
    }
}

// Stores the row unchecked and without a signal. onSongsReceived falls back to row 0 if it is out
// of range, and deselect overwrites it, so it has to be called after deselect.
void SetlistModel::saveCurrSongIndex(int index, bool forceFirstPreset)
{
    mCurrSongIndex = index;
    mForceFirstPreset = forceFirstPreset;
}

void SetlistModel::skipFirstSetlistSongPresetLoading()
{
    mSkipFirstPreset = true;
}

// The waiting flag goes up before the request and stays up until onSongsReceived, or until the
// first preset has loaded when one was requested. A second call in between is dropped.
void SetlistModel::select()
{
    if (mWaitingForSelection) {
        return;
    }
    mWaitingForSelection = true;
    mManager->getSetlistSongs(SlotNumber(static_cast<unsigned>(mSlotNumber)));
}

// The rows are cleared first so that the slotChanged handler finds an empty list and returns if
// setSlot triggers it.
void SetlistModel::deselect()
{
    mSongs.clear();
    mSongsManager->getActiveSongModel()->setSlot(0, true);
    mCurrSongIndex = -1;
}

// The song list has its own wait for a preset; left standing, it would make setCurrSongIndex
// refuse every later row.
void SetlistModel::onDeviceDisconnected()
{
    QObject::disconnect(mSelectionWait);
    mWaitingForSelection = false;
    mSongs.stopWaitingForPresetLoad();
    mRemovalQueue.clear();
    mAddQueue.clear();
    mAdding = false;
    mRemoving = false;
    mSkipFirstPreset = false;
    mForceFirstPreset = false;
}

// Returns false for an invalid row or while a preset load is pending. True means the row became
// current, not that a load was sent; mLastLoadSent tells that.
bool SetlistModel::setCurrSongIndex(int index)
{
    // The flags are consumed before the checks, so even a refused call uses them up and they
    // cannot leak into a later, unrelated load.
    const bool skip = mSkipFirstPreset;
    const bool force = mForceFirstPreset;
    mSkipFirstPreset = false;
    mForceFirstPreset = false;
    mLastLoadSent = false;
    if (mSongs.isWaitingForPresetLoad() || !mSongs.indexIsValid(index)) {
        return false;
    }
    mCurrSongIndex = index;
    mSongsSelection.setCurrentIndex(index);
    emit currSongIndexChanged(index);
    if (mSongPartiallyLoaded) {
        mSongPartiallyLoaded = false;
        emit songPartiallyLoadedChanged(false);
    }
    mSongs.loadSong(mSongsManager, index, !skip, force);
    mLastLoadSent = mSongs.lastLoadAccepted();
    return true;
}

bool SetlistModel::loadSong(int position)
{
    return setCurrSongIndex(position - 1);
}

// Makes the row current and selected without loading its song, and marks that state until
// setCurrSongIndex next succeeds. Pending skip and force flags are kept.
bool SetlistModel::setCurrSongIndexPartial(int index)
{
    if (mSongs.isWaitingForPresetLoad() || !mSongs.indexIsValid(index)) {
        return false;
    }
    mCurrSongIndex = index;
    mSongsSelection.setCurrentIndex(index);
    emit currSongIndexChanged(index);
    if (!mSongPartiallyLoaded) {
        mSongPartiallyLoaded = true;
        emit songPartiallyLoadedChanged(true);
    }
    return true;
}

// Loads the selected song when it differs from the current one, leaving out its first preset.
void SetlistModel::reloadSelectedSong()
{
    if (mSongsSelection.currentIndex() == mCurrSongIndex) {
        return;
    }
    mSkipFirstPreset = true;
    setCurrSongIndex(mSongsSelection.currentIndex());
}

void SetlistModel::loadSetlistSongPreset(uint assignmentIndex)
{
    mSongsManager->getActiveSongModel()->loadSetlistSongPreset(static_cast<uint>(mSlotNumber),
                                                               static_cast<uint>(mCurrSongIndex + 1), assignmentIndex);
}

void SetlistModel::auditionPreset(uint displayIndex)
{
    mSongsManager->getActiveSongModel()->loadSetlistSongPresetAssignment(
        static_cast<unsigned>(mSlotNumber), static_cast<unsigned>(mCurrSongIndex + 1), displayIndex);
}

// mAdding marks the addition as requested here; onSongAdded uses it to decide whether the new
// song's first preset is loaded.
void SetlistModel::sendAdd(int songSlot)
{
    mAdding = true;
    mManager->addSetlistSong(SlotNumber(static_cast<unsigned>(mSlotNumber)), SlotNumber(static_cast<unsigned>(songSlot)));
}

// mRemoving plays the same part for onSongsRemoved.
void SetlistModel::sendRemove(int position)
{
    mRemoving = true;
    mManager->removeSetlistSong(SlotNumber(static_cast<unsigned>(mSlotNumber)),
                                SlotNumber(static_cast<unsigned>(position)));
}

void SetlistModel::add(uint songSlot)
{
    sendAdd(static_cast<int>(songSlot));
}

void SetlistModel::remove(uint slot)
{
    sendRemove(static_cast<int>(slot));
}

void SetlistModel::removeSlots(std::vector<int> chosenSlots)
{
    // Each chosen position once, and only positions of the list: anything else would remove a song the
    // user did not choose.
    mRemovalQueue.clear();
    for (int position : chosenSlots) {
        if (mSongs.indexIsValid(position - 1)) {
            mRemovalQueue.push_back(position);
        }
    }
    // Sorting puts duplicates side by side for unique and the highest position at the back, where
    // nextSongSlotToRemove takes it. Going downwards keeps the remaining positions valid: choosing
    // 2, 5, 2 queues 2, 5 and sends 5 first.
    std::sort(mRemovalQueue.begin(), mRemovalQueue.end());
    mRemovalQueue.erase(std::unique(mRemovalQueue.begin(), mRemovalQueue.end()), mRemovalQueue.end());
    if (!mRemovalQueue.empty()) {
        sendRemove(nextSongSlotToRemove());
    }
}

void SetlistModel::addSlots(const std::vector<int>& songSlots)
{
    mAddQueue = songSlots;
    if (!mAddQueue.empty()) {
        sendAdd(nextSongSlotToAdd());
    }
}

// Takes from the back, so the queue holds the additions in reverse. It must not be empty.
int SetlistModel::nextSongSlotToAdd()
{
    const int slot = mAddQueue.back();
    mAddQueue.pop_back();
    return slot;
}

// Takes the highest position, since the queue is sorted ascending. It must not be empty.
int SetlistModel::nextSongSlotToRemove()
{
    const int position = mRemovalQueue.back();
    mRemovalQueue.pop_back();
    return position;
}

// Only sends the request; the rows change in onSongMoved once the device reports the move.
void SetlistModel::move(uint fromSlot, uint toSlot)
{
    if (fromSlot == toSlot) {
        return;
    }
    if (mSongs.indexIsValid(static_cast<int>(fromSlot) - 1) && mSongs.indexIsValid(static_cast<int>(toSlot) - 1)) {
        mManager->moveSetlistSong(SlotNumber(static_cast<unsigned>(mSlotNumber)), SlotNumber(fromSlot),
                                  SlotNumber(toSlot));
        return;
    }
    Logger::get().write(LogCategory::Generic, spdlog::level::err,
                        "Failed to move setlist song from " + std::to_string(fromSlot) + " to " +
                            std::to_string(toSlot) + ", songs count: " + std::to_string(mSongs.rowCount()));
}

// Compares the old and new slots and queues the difference. Old 5, 7, 9 and new 7, 12, 3 give
// removal positions 1 and 3, sent as 3 then 1, and additions 12 then 3, which end up as 7, 12, 3.
void SetlistModel::modify(QList<int> modifiedSongSlots)
{
    const QList<int> old = mSongs.getSlots();
    const std::set<int> oldSet(old.begin(), old.end());
    const std::set<int> newSet(modifiedSongSlots.begin(), modifiedSongSlots.end());
    std::vector<int> positions;
    for (int slot : oldSet) {
        if (newSet.count(slot) == 0) {
            positions.push_back(static_cast<int>(old.indexOf(slot)) + 1);
        }
    }
    std::vector<int> toAdd;
    // Walked backwards because nextSongSlotToAdd takes from the back.
    for (auto it = modifiedSongSlots.rbegin(); it != modifiedSongSlots.rend(); ++it) {
        if (oldSet.count(*it) == 0) {
            toAdd.push_back(*it);
        }
    }
    // The additions are queued before the first removal goes out, because onSongsRemoved starts
    // them after the last removal.
    mAddQueue = toAdd;
    if (positions.empty()) {
        if (!mAddQueue.empty()) {
            sendAdd(nextSongSlotToAdd());
        }
        return;
    }
    // The set yields song slots in ascending order, which need not be the order of their
    // positions.
    std::sort(positions.begin(), positions.end());
    mRemovalQueue = positions;
    sendRemove(nextSongSlotToRemove());
}

// Ends the selection at the next waitingForPresetLoadEnded. An older connection is dropped first,
// so at most one exists.
void SetlistModel::waitForFirstPreset()
{
    QObject::disconnect(mSelectionWait);
    mSelectionWait = connect(mSongsManager, &SongsManager::waitingForPresetLoadEnded, this, [this] {
        mWaitingForSelection = false;
        QObject::disconnect(mSelectionWait);
    });
}

void SetlistModel::onSongsReceived(const std::vector<zorv::SetlistSongListEntry>& entries)
{
    std::vector<SetlistSongListModel::SongInfo> rows;
    rows.reserve(entries.size());
    for (const zorv::SetlistSongListEntry& entry : entries) {
        rows.push_back(buildRow(entry.songSlot));
    }
    // Read now, since setCurrSongIndex clears the flag before it is needed below.
    const bool skip = mSkipFirstPreset;
    mSongs.reset(rows);
    mWaitingForSelection = false;
    if (mSongs.isEmpty()) {
        mSkipFirstPreset = false;
        mForceFirstPreset = false;
        return;
    }
    const int row = mSongs.indexIsValid(mCurrSongIndex) ? mCurrSongIndex : 0;
    const bool started = setCurrSongIndex(row);
    // Only a load that went out is answered; waiting for any other would lock the setlist.
    mWaitingForSelection = started && mLastLoadSent;
    mSkipFirstPreset = false;
    mForceFirstPreset = false;
    if (mWaitingForSelection) {
        // Without a first preset to load there is no preset load to wait for, so the selection is
        // complete at once.
        if (skip) {
            mWaitingForSelection = false;
        } else {
            waitForFirstPreset();
        }
    }
}

// Sends the next queued addition, or after the last one makes the new bottom row current. A song
// added from elsewhere is made current too, but without its first preset.
void SetlistModel::onSongAdded(unsigned songSlot)
{
    mSongs.add(buildRow(songSlot));
    if (mAddQueue.empty()) {
        mSkipFirstPreset = !mAdding;
        mAdding = false;
        setCurrSongIndex(mSongs.rowCount() - 1);
    } else {
        sendAdd(nextSongSlotToAdd());
    }
}

void SetlistModel::onSongMoved(unsigned from, unsigned to)
{
    if (from == to || !mSongs.indexIsValid(static_cast<int>(from) - 1) ||
        !mSongs.indexIsValid(static_cast<int>(to) - 1)) {
        return;
    }
    const int fromRow = static_cast<int>(from) - 1;
    const int toRow = static_cast<int>(to) - 1;
    mSongs.move(SlotNumber(from), SlotNumber(to));
    // Every selected song keeps its selection, the moved one and those it passed alike.
    mSongsSelection.rowMoved(fromRow, toRow);
    emit songMoved(fromRow, toRow);
    // The current index follows its song to the new row, so nothing has to be loaded.
    const int current = IndicesSelection::rowAfterMove(mCurrSongIndex, fromRow, toRow);
    setCurrentIndexSignalled(current);
}

void SetlistModel::onSongsRemoved(const std::vector<zorv::SetlistSongRemovedListEntry>& entries)
{
    for (const zorv::SetlistSongRemovedListEntry& entry : entries) {
        if (!isThisSetlist(entry.setlistSlot)) {
            continue;
        }
        const int position = static_cast<int>(entry.setlistSongSlot);
        if (!mSongs.indexIsValid(position - 1)) {
            continue;
        }
        // Taken before the removal changes the row count.
        const bool wasLastRow = position == mSongs.rowCount();
        mSongs.remove(SlotNumber(entry.setlistSongSlot));
        mSongsSelection.rowRemoved(position - 1);

        int current = mCurrSongIndex;
        // Removing a row above the current one shifts it up: current 4 with position 2 removed
        // becomes 3. When the current row itself goes, the index stays and names the next song, or
        // steps back to the new last row if it was at the bottom.
        if (position - 1 == current) {
            if (wasLastRow) {
                current = mSongs.isEmpty() ? -1 : mSongs.rowCount() - 1;
            }
        } else if (position - 1 < current) {
            --current;
        }
        setCurrentIndexSignalled(current);
        if (current < 0 && mSongs.isEmpty()) {
            mSongsManager->getActiveSongModel()->setSlot(0, true);
        }

        if (!mRemovalQueue.empty()) {
            continue;
        }
        // After the last removal the current row is loaded again, with its first preset only if
        // the removal was requested here. If that is refused, the selection is still set to the
        // current row.
        if (mAddQueue.empty()) {
            mSkipFirstPreset = !mRemoving;
            if (!setCurrSongIndex(mCurrSongIndex)) {
                mSongsSelection.setCurrentIndex(mCurrSongIndex);
            }
        } else {
            sendAdd(nextSongSlotToAdd());
        }
        mRemoving = false;
    }
    // Sent once after the loop, so a report with several entries triggers only one further
    // request.
    if (!mRemovalQueue.empty()) {
        sendRemove(nextSongSlotToRemove());
    }
}
