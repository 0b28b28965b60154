/*
 * Turns requests from the views into device calls and changes its state when the device answers. A
 * load passes requestSong, which sets the flags that onSongPresetListReceived later reads to
 * decide on the first preset and the wait; onPresetLoaded or a lost connection ends that wait.
 * Removals run as a chain: each onSongRemoved updates the list, the selection and the queue, then
 * sends the next request or loads a song. Slots shift with additions and removals, so a slot kept
 * across one must be adjusted.
 */
#include "library/SongsManager.h"

#include "device-bridge/ISongsManager.h"
#include "library/LibraryQmlTypes.h"
#include "library/SongsModeLayoutProvider.h"

#include <QQmlEngine>

#include <algorithm>

SongsManager::SongsManager(ISongsManager* songsManager, IScenesManager* scenesManager,
                           PresetsProvider* presetsProvider, const SongsModeLayoutProvider& layoutProvider)
    : mSongsManager(songsManager),
      mLayoutProvider(layoutProvider),
      mActiveSong(songsManager, scenesManager, presetsProvider, layoutProvider)
{
    registerLibraryMetaTypes();
    // These objects are members, so the QML engine must not delete them when it collects garbage.
    QQmlEngine::setObjectOwnership(&mSongsList, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(&mActiveSong, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(&mSongsSelection, QQmlEngine::CppOwnership);
    subscribe();
    // Partial loads emit songLoaded as well, so the selection follows both kinds.
    connect(this, &SongsManager::songLoaded, &mSongsSelection,
            [this](uint slot) { mSongsSelection.setActiveSongSlot(slot); });
}

void SongsManager::subscribe()
{
    forwardRefusals(*mSongsManager, this,
                    {
                     {DeviceRefusal::addSongFailed, "addSong"},
                     {DeviceRefusal::removeSongFailed, "removeSong"},
                     {DeviceRefusal::renameSongFailed, "renameSong"},
                     {DeviceRefusal::moveSongFailed, "moveSong"},
                    },
                    [this](const QString& setting) { emit changeRefused(setting); });
    mSongsManager->callOnSongsListReceived(
        this, [this](const std::vector<zorv::SongListEntry>& entries) { mSongsList.reset(entries); });
    mSongsManager->callOnSongsChanged(
        this, [this](const std::vector<zorv::SongChangedListEntry>& entries) { mSongsList.updateSongs(entries); });
    mSongsManager->callOnSongAdded(this, [this](const QString& name) {
        // The list must add the song first: requestSong refuses a slot the list does not hold, and
        // slot 1 is the new song only after the shift.
        mSongsList.addSong(name);
        requestSong(1, false);
    });
    mSongsManager->callOnSongRemoved(this, [this](unsigned slot) { onSongRemoved(slot); });
    mSongsManager->callOnSongPresetListReceived(
        this, [this](unsigned slot, const std::array<zorv::SongPresetListEntry, 6>& entries) {
            onSongPresetListReceived(slot, entries);
        });
    mSongsManager->callOnSongBpmReceived(this, [this](unsigned slot, float bpm) {
        mSongPresetUpdated = true;
        emit songBpmReceived(slot, bpm);
    });
}

void SongsManager::setSetlistActive(bool setlistActive)
{
    if (setlistActive != mSetlistActive) {
        mSetlistActive = setlistActive;
        emit setlistActiveChanged(setlistActive);
    }
}

bool SongsManager::layoutLoadsFirstPreset() const
{
    switch (mLayoutProvider.getSongsModeLayout()) {
    case SongsModeLayout::SixPresetsOff:
    case SongsModeLayout::ThreeEffectsThreePresetsOff:
    case SongsModeLayout::ThreePresetsThreeEffectsOff:
        return false;
    // Default for layouts not named above, which includes Unknown before the first report.
    default:
        return true;
    }
}

bool SongsManager::requestSong(unsigned slot, bool firstPresetPending)
{
    if (!mSongsList.containsSongWithSlot(slot) || mWaitingForPresetLoad) {
        return false;
    }
    // The flags are set before the device is asked, so an answer finds them ready. A later request
    // overwrites the choice of an earlier one that is still unanswered.
    mFirstPresetPending = firstPresetPending;
    mLoadRequested = true;
    mSongPresetUpdated = false;
    mSongsManager->getSongPresetList(slot);
    mSongsManager->getSongBpm(slot);
    return true;
}

bool SongsManager::loadFirstSongWithFirstPreset()
{
    if (mSongsList.isEmpty()) {
        return false;
    }
    // Row 0 is the first song by name, which need not be slot 1.
    return loadSongWithFirstPreset(static_cast<uint>(mSongsList.getSongSlotForListIndex(0)));
}

bool SongsManager::loadSong(uint slot, bool loadFirstSongPreset, bool forceFirstSongPresetLoading)
{
    // Forcing wins over the layout; without it, both the caller and the layout must want the first
    // preset.
    return requestSong(slot, forceFirstSongPresetLoading || (loadFirstSongPreset && layoutLoadsFirstPreset()));
}

bool SongsManager::loadSongPartially(uint slot)
{
    if (!mSongsList.containsSongWithSlot(slot) || mWaitingForPresetLoad) {
        return false;
    }
    // Nothing is asked of the device here. The song counts as partial until the next preset list
    // arrives.
    mActiveSong.setSlot(slot, false);
    if (!mSongPartiallyLoaded) {
        mSongPartiallyLoaded = true;
        emit songPartiallyLoadedChanged(true);
    }
    emit songLoaded(slot, true);
    return true;
}

bool SongsManager::loadSongWithFirstPreset(uint slot)
{
    return requestSong(slot, true);
}

void SongsManager::addSong(QString name)
{
    mSongsManager->addSong(name);
}

void SongsManager::removeSong(uint slot)
{
    mRemovalQueue = {mSongsList.getListIndexForSlot(slot)};
    mSongsManager->removeSong(slot);
}

void SongsManager::removeSongs(std::vector<uint> chosenSlots)
{
    mRemovalQueue.clear();
    // Slots become rows here; unknown slots and duplicates are dropped, since a queued row without
    // a removal to match would stall the chain.
    for (uint slot : chosenSlots) {
        const int row = mSongsList.getListIndexForSlot(slot);
        if (row >= 0 && std::find(mRemovalQueue.begin(), mRemovalQueue.end(), row) == mRemovalQueue.end()) {
            mRemovalQueue.push_back(row);
        }
    }
    // The lowest row ends up at the back and goes first: rows 1 and 4 queue as {4, 1}. Each answer
    // then shifts the rest, so 4 becomes 3.
    std::sort(mRemovalQueue.begin(), mRemovalQueue.end(), std::greater<int>());
    sendNextRemoval();
}

void SongsManager::sendNextRemoval()
{
    if (mRemovalQueue.empty()) {
        return;
    }
    // The slot is looked up only now, because earlier removals have renumbered the songs.
    const int slot = mSongsList.getSongSlotForListIndex(mRemovalQueue.back());
    if (slot > 0) {
        mSongsManager->removeSong(static_cast<unsigned>(slot));
    }
}

void SongsManager::renameSong(uint slot, QString name)
{
    mSongsManager->renameSong(slot, name);
}

void SongsManager::deselectActiveSong()
{
    mActiveSong.setSlot(0, true);
    // No songLoaded is emitted on this path, so the selection is cleared directly.
    mSongsSelection.setActiveSongSlot(0);
}

void SongsManager::onSongPresetListReceived(unsigned slot, const std::array<zorv::SongPresetListEntry, 6>& entries)
{
    QString notes;
    bool bpmActive = false;
    float bpm = 120.0f;
    const int row = mSongsList.getListIndexForSlot(slot);
    if (row >= 0) {
        const SongDisplayInfo& song = mSongsList.getSongs()[row];
        notes = song.notes;
        bpmActive = song.bpmActive;
        bpm = song.bpm;
    }
    // Must be computed before the update and before the partial flag is cleared below. It is false
    // only when the list is for a song already active and fully loaded.
    const bool notYetComplete = slot != mActiveSong.getSlot() || mSongPartiallyLoaded;
    mActiveSong.update(slot, entries, notes, bpmActive, bpm);
    mSongPresetUpdated = true;
    if (mSongPartiallyLoaded) {
        mSongPartiallyLoaded = false;
        emit songPartiallyLoadedChanged(false);
    }
    emit songLoaded(slot, false);
    if (mFirstPresetPending) {
        mFirstPresetPending = false;
        const bool started = mSetlistActive
                                 ? mActiveSong.loadFirstAvailableSetlistSongPreset(
                                       static_cast<uint>(std::max(0, mCurrentSetlistSlot)),
                                       static_cast<uint>(std::max(0, mCurrentSetlistSongSlot)))
                                 : mActiveSong.loadFirstAvailableSongPreset();
        if (notYetComplete) {
            // Blocks further loads only if a preset load really started. With no preset to load
            // the wait ends at once, or nothing would end it.
            mWaitingForPresetLoad = started && mLoadRequested;
            if (!mWaitingForPresetLoad) {
                emit waitingForPresetLoadEnded();
            }
        } else {
            mWaitingForPresetLoad = false;
            emit waitingForPresetLoadEnded();
        }
    } else {
        emit waitingForPresetLoadEnded();
    }
    mLoadRequested = false;
}

void SongsManager::onPresetLoaded(LoadedPresetInfo loadedPresetInfo)
{
    // Comes first because requestSong refuses while a wait is on.
    endPresetWait();
    if (loadedPresetInfo.sync && loadedPresetInfo.songSlot != 0 &&
        loadedPresetInfo.songSlot != mActiveSong.getSlot() && loadedPresetInfo.tab == zorv::TabType::Songs) {
        // The device switched songs itself.
        requestSong(loadedPresetInfo.songSlot, false);
    }
}

void SongsManager::endPresetWait()
{
    if (mWaitingForPresetLoad) {
        mWaitingForPresetLoad = false;
        emit waitingForPresetLoadEnded();
    }
}

void SongsManager::onCurrSetlistIndexChanged(int index)
{
    // Turns an index from 0 into a slot from 1; index -1 gives 0.
    mCurrentSetlistSlot = index + 1;
}

void SongsManager::onCurrSetlistSongIndexChanged(int index)
{
    mCurrentSetlistSongSlot = index + 1;
}

void SongsManager::onDeviceConnectedChanged(bool connected)
{
    if (connected) {
        return;
    }
    mRemovalQueue.clear();
    mTrackingActiveSong = false;
    mFirstPresetPending = false;
    mLoadRequested = false;
    // No answer will come, so the outstanding request counts as finished.
    mSongPresetUpdated = true;
    endPresetWait();
}

void SongsManager::onSongRemoved(unsigned slot)
{
    const int row = mSongsList.getListIndexForSlot(slot);
    // Recorded once per sequence and before the list changes, while the active slot still matches
    // the list's numbering.
    if (!mTrackingActiveSong) {
        mTrackingActiveSong = true;
        mRemovalActiveSlot = mSongsSelection.activeSongSlot();
        mRemovalActiveRow = mSongsList.getListIndexForSlot(mRemovalActiveSlot);
        mRemovalActiveRemoved = false;
    }
    const bool requested = !mRemovalQueue.empty() && row >= 0 && mRemovalQueue.back() == row;

    mSongsList.removeSong(slot);
    mSongsSelection.removeSongFromSelection(slot);
    followActiveSongThroughRemoval(slot, row);

    // The rows still queued keep naming the songs the user chose: drop the removed one, shift those above.
    if (requested) {
        mRemovalQueue.pop_back();
    } else if (row >= 0) {
        mRemovalQueue.erase(std::remove(mRemovalQueue.begin(), mRemovalQueue.end(), row), mRemovalQueue.end());
    }
    if (row >= 0) {
        // With {4, 1} queued and row 2 removed by the device itself, 4 becomes 3 and 1 stays.
        // Nothing new is sent then, as the request for row 1 is still unanswered.
        for (int& queued : mRemovalQueue) {
            if (queued > row) {
                --queued;
            }
        }
    }

    if (mRemovalQueue.empty()) {
        // The first preset is loaded only after a removal asked for here, and only if the layout
        // wants it.
        loadSongAfterRemoval(requested && layoutLoadsFirstPreset());
        mTrackingActiveSong = false;
    } else if (requested) {
        sendNextRemoval();
    }
    emit songRemoved(slot);
}

// Runs after the list dropped the row, but `slot` and `row` are the values from before. An active
// slot 5 becomes 4 when slot 2 goes. Once the active song itself is gone, its row marks the gap,
// which moves up only for removals above it.
void SongsManager::followActiveSongThroughRemoval(unsigned slot, int row)
{
    if (mRemovalActiveSlot == 0) {
        return;
    }
    if (!mRemovalActiveRemoved) {
        if (slot == mRemovalActiveSlot) {
            mRemovalActiveRemoved = true;
            mRemovalActiveRow = row;
        } else {
            if (slot < mRemovalActiveSlot) {
                --mRemovalActiveSlot;
            }
            mRemovalActiveRow = mSongsList.getListIndexForSlot(mRemovalActiveSlot);
        }
    } else if (row >= 0 && row < mRemovalActiveRow) {
        --mRemovalActiveRow;
    }
}

void SongsManager::loadSongAfterRemoval(bool firstPresetPending)
{
    if (mRemovalActiveSlot == 0) {
        return;
    }
    int slot = -1;
    if (!mRemovalActiveRemoved) {
        // The active song stayed but may have a new slot, so it is requested again under that
        // number.
        slot = static_cast<int>(mRemovalActiveSlot);
    } else if (mRemovalActiveRow >= 0 && mRemovalActiveRow < mSongsList.rowCount()) {
        // The song that followed the removed active one.
        slot = mSongsList.getSongSlotForListIndex(mRemovalActiveRow);
    } else if (mSongsList.rowCount() > 0) {
        // The removed song was in the last row, so the new last row takes over.
        slot = mSongsList.getSongSlotForListIndex(mSongsList.rowCount() - 1);
    } else {
        mActiveSong.setSlot(0, true);
        mSongsSelection.setActiveSongSlot(0);
        return;
    }
    if (slot > 0) {
        requestSong(static_cast<unsigned>(slot), firstPresetPending);
    }
}
