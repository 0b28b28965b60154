/*
 * Keeps the selected song slots in the order they were chosen and hands the whole vector to the
 * views through selectedSongSlotsChanged. Single taps, ranges and removals edit that one vector
 * with the help of isSelected and unselect, and share an anchor from which the next range starts.
 * Activating a song or resetting collapses the selection to the active slot and puts the anchor
 * there.
 */
#include "library/SongsSelection.h"

#include "library/SongsListModel.h"

#include <algorithm>

SongsSelection::SongsSelection(QObject* parent) : QObject(parent)
{
    // Registered under this name so that queued connections can carry the signal's argument.
    qRegisterMetaType<std::vector<uint>>("std::vector<uint>");
}

void SongsSelection::addSongToSelection(uint songSlot)
{
    // The slot at the front cannot be toggled off: with {3, 5}, tapping 5 leaves {3}, while
    // tapping 3 changes nothing and sends no signal. The anchor goes to the last slot in either
    // case.
    bool changed = false;
    if (!isSelected(songSlot)) {
        mSelectedSongSlots.push_back(songSlot);
        changed = true;
    } else if (mSelectedSongSlots.front() != songSlot) {
        unselect(songSlot);
        changed = true;
    }
    mAnchor = mSelectedSongSlots.empty() ? 0 : mSelectedSongSlots.back();
    if (changed) {
        emit selectedSongSlotsChanged(mSelectedSongSlots);
    }
}

void SongsSelection::addManySongsToSelection(uint toSlot, SongsListModel* songsModel)
{
    const int anchorRow = songsModel ? songsModel->getListIndexForSlot(mAnchor) : -1;
    const int targetRow = songsModel ? songsModel->getListIndexForSlot(toSlot) : -1;
    if (anchorRow < 0 || targetRow < 0) {
        emit selectedSongSlotsChanged(mSelectedSongSlots);
        return;
    }
    const auto slotAt = [songsModel](int row) {
        return static_cast<unsigned>(songsModel->getSongSlotForListIndex(row));
    };
    // The selected rows that touch the anchor on either side count as the previous range and go
    // first. With the anchor on row 2, rows 2 to 5 selected and row 0 as target, rows 3 to 5 are
    // dropped, then 1 and 0 appended. The anchor stays, so the next range starts from row 2 again.
    const int rows = songsModel->rowCount();
    for (int row = anchorRow + 1; row < rows && isSelected(slotAt(row)); ++row) {
        unselect(slotAt(row));
    }
    for (int row = anchorRow - 1; row >= 0 && isSelected(slotAt(row)); --row) {
        unselect(slotAt(row));
    }
    const auto select = [this](unsigned slot) {
        if (!isSelected(slot)) {
            mSelectedSongSlots.push_back(slot);
        }
    };
    if (targetRow < anchorRow) {
        for (int row = anchorRow - 1; row >= targetRow; --row) {
            select(slotAt(row));
        }
    } else {
        for (int row = anchorRow; row <= targetRow; ++row) {
            select(slotAt(row));
        }
    }
    emit selectedSongSlotsChanged(mSelectedSongSlots);
}

void SongsSelection::resetSelection()
{
    mAnchor = mActiveSongSlot;
    mSelectedSongSlots = {mActiveSongSlot};
    emit selectedSongSlotsChanged(mSelectedSongSlots);
}

void SongsSelection::setActiveSongSlot(unsigned slot)
{
    mActiveSongSlot = slot;
    mAnchor = slot;
    mSelectedSongSlots = {slot};
    emit selectedSongSlotsChanged(mSelectedSongSlots);
}

void SongsSelection::removeSongFromSelection(unsigned slot)
{
    // The songs above the removed one move down a slot whether or not it was selected, and the selection
    // follows them so that it still names the songs the user chose.
    const bool wasSelected = isSelected(slot);
    unselect(slot);
    bool changed = wasSelected;
    for (uint& selected : mSelectedSongSlots) {
        if (selected > slot) {
            --selected;
            changed = true;
        }
    }
    // Read after the renumbering, so it is already a new slot number: {2, 5, 7} without slot 5
    // becomes {2, 6}, and an anchor on 5 becomes 6.
    const unsigned replacement = mSelectedSongSlots.empty() ? 0 : mSelectedSongSlots.back();
    const auto follow = [slot, replacement](unsigned& value) {
        if (value == slot) {
            value = replacement;
        } else if (value > slot) {
            --value;
        }
    };
    follow(mAnchor);
    follow(mActiveSongSlot);
    if (changed) {
        emit selectedSongSlotsChanged(mSelectedSongSlots);
    }
}

bool SongsSelection::isSelected(unsigned slot) const
{
    return std::find(mSelectedSongSlots.begin(), mSelectedSongSlots.end(), slot) != mSelectedSongSlots.end();
}

void SongsSelection::unselect(unsigned slot)
{
    mSelectedSongSlots.erase(std::remove(mSelectedSongSlots.begin(), mSelectedSongSlots.end(), slot),
                             mSelectedSongSlots.end());
}
