#include "front-panel/LibraryFootswitchSongs.h"

#include "library/SetlistModel.h"
#include "library/SetlistSongListModel.h"
#include "library/SetlistsUiManager.h"
#include "library/SongsManager.h"

LibraryFootswitchSongs::LibraryFootswitchSongs(SongsManager& songs, SetlistsUiManager& setlists, QObject* parent)
    : FootswitchSongs(parent)
    , mSongs(songs)
    , mSetlists(setlists)
{
    connect(&mSongs, &SongsManager::songLoaded, this, &FootswitchSongs::songLoaded);
    SongUiModel* activeSong = mSongs.getActiveSongModel();
    connect(activeSong, &SongUiModel::assignmentsUpdated, this, &FootswitchSongs::songAssignmentsUpdated);
    connect(activeSong, &SongUiModel::assignmentRequested, this, &FootswitchSongs::songPresetAssignmentRequested);
}

unsigned LibraryFootswitchSongs::activeSongSlot() const
{
    return mSongs.getActiveSongModel()->getSlot();
}

SongFootswitch LibraryFootswitchSongs::songFootswitch(int position) const
{
    if (position < 0 || position >= SongUiModel::kFootswitchCount || activeSongSlot() == 0) {
        return {};
    }
    const SongFootswitchAssignmentModel* assignment = mSongs.getActiveSongModel()->getAssignment(position);
    if (!assignment) {
        return {};
    }
    SongFootswitch footswitch;
    footswitch.empty = assignment->isEmpty();
    footswitch.presetSlot = assignment->getPresetSlot();
    footswitch.presetName = assignment->getPresetName();
    footswitch.label = assignment->getFootswitchLabel();
    footswitch.activeColor = assignment->getActiveFootswitchColor();
    footswitch.inactiveColor = assignment->getInactiveFootswitchColor();
    footswitch.active = assignment->isActive();
    return footswitch;
}

bool LibraryFootswitchSongs::setlistActive() const
{
    return mSongs.getSetlistActive();
}

bool LibraryFootswitchSongs::songPresetUpdated() const
{
    return mSongs.getSongPresetUpdated();
}

int LibraryFootswitchSongs::songSlotAfter(int slot) const
{
    return slot < 1 ? -1 : mSongs.getSongsListModel()->getSongSlotAfter(static_cast<uint>(slot));
}

int LibraryFootswitchSongs::songSlotBefore(int slot) const
{
    return slot < 1 ? -1 : mSongs.getSongsListModel()->getSongSlotBefore(static_cast<uint>(slot));
}

void LibraryFootswitchSongs::loadSong(unsigned slot)
{
    mSongs.loadSong(slot);
}

void LibraryFootswitchSongs::loadSongPartially(unsigned slot)
{
    mSongs.loadSongPartially(slot);
}

bool LibraryFootswitchSongs::hasCurrentSetlist() const
{
    return mSetlists.currSetlistIndex() >= 0;
}

int LibraryFootswitchSongs::currentSetlistIndex() const
{
    return mSetlists.currSetlistIndex();
}

int LibraryFootswitchSongs::currentSetlistSongIndex() const
{
    return mSetlists.getSetlistModel()->currSongIndex();
}

bool LibraryFootswitchSongs::setlistSongIndexValid(int index) const
{
    return hasCurrentSetlist() && mSetlists.getSetlistModel()->songsModel()->indexIsValid(index);
}

void LibraryFootswitchSongs::selectSetlistSongPartially(int index)
{
    if (hasCurrentSetlist()) {
        mSetlists.getSetlistModel()->setCurrSongIndexPartial(index);
    }
}

void LibraryFootswitchSongs::loadSetlistSong(int position)
{
    if (hasCurrentSetlist()) {
        mSetlists.getSetlistModel()->loadSong(position);
    }
}
