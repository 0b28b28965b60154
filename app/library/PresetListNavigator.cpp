/*
 * Follows which preset the device has loaded and keeps the views' multiple selection, a vector of
 * display indices, in step with it. Loading is a round trip: loadPreset() just sends the request,
 * and the state changes when onPresetLoaded() brings the device's report. A report normally
 * shrinks the selection to the loaded preset; presetsAboutToBeMoved(), called before a move, makes
 * the next report leave it alone. The selection belongs to one list at a time, the one named by
 * the current preset type, and range selection grows from an anchor kept beside it.
 */
#include "library/PresetListNavigator.h"

#include "device-bridge/IPresetsManager.h"
#include "library/LibraryQmlTypes.h"
#include "log/Logger.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace {

// The first position in `presets` holding the display index, or -1.
int positionOf(const QList<PresetListExchangeInfo>& presets, int displayIndex)
{
    for (int position = 0; position < presets.size(); ++position) {
        if (presets[position].displayIndex == displayIndex) {
            return position;
        }
    }
    return -1;
}

} // namespace

PresetListNavigator::PresetListNavigator(IPresetsManager& presetsManager, QObject* parent)
    : QObject(parent), mPresetsManager(presetsManager)
{
    registerLibraryMetaTypes();
    // A refused move reports no load: the next load, from anywhere, must not keep the selection for it.
    mPresetsManager.callOnPresetListCommandRefused(this, [this](zorv::PresetError error) {
        // Other refusals leave the flag set, because the load report of a pending move may still
        // arrive.
        if (error == zorv::PresetError::MoveUserPresetFailed ||
            error == zorv::PresetError::MoveFavoritePresetFailed) {
            mPresetsAboutToBeMoved = false;
        }
    });
}

int PresetListNavigator::currentDisplayIndex() const
{
    return mCurrentDisplayIndex;
}

std::vector<int> PresetListNavigator::selectedDisplayIndices() const
{
    return mSelectedDisplayIndices;
}

Selection::Choice PresetListNavigator::currentPresetType() const
{
    return mCurrentPresetType;
}

uint PresetListNavigator::songSlot() const
{
    return mSongSlot;
}

uint PresetListNavigator::songPresetSlot() const
{
    return mSongPresetSlot;
}

uint PresetListNavigator::setlistSlot() const
{
    return mSetlistSlot;
}

uint PresetListNavigator::setlistSongSlot() const
{
    return mSetlistSongSlot;
}

bool PresetListNavigator::presetPartiallyLoaded() const
{
    return mPresetPartiallyLoaded;
}

int PresetListNavigator::loadedUserSlot() const
{
    // A favourite is named by its user slot, so both lists give the same number. Favourite 4
    // yields 4, while factory preset 4, or a display index of 0, yields -1.
    const bool userPreset = mCurrentPresetType == Selection::My || mCurrentPresetType == Selection::Favorite;
    return userPreset && mCurrentDisplayIndex > 0 ? mCurrentDisplayIndex : -1;
}

bool PresetListNavigator::isLoaded(Selection::Choice presetType, int displayIndex) const
{
    if (displayIndex <= 0) {
        return false;
    }
    if (presetType == mCurrentPresetType) {
        return displayIndex == mCurrentDisplayIndex;
    }
    // My and Favorite share user slots, so with user preset 5 loaded, favourite 5 counts as loaded
    // too, but factory preset 5 does not.
    const bool userList = presetType == Selection::My || presetType == Selection::Favorite;
    return userList && displayIndex == loadedUserSlot();
}

Selection::Choice PresetListNavigator::tabTypeToSelection(zorv::TabType tab)
{
    switch (tab) {
    case zorv::TabType::UserPresets:
        return Selection::My;
    case zorv::TabType::FavoritePresets:
        return Selection::Favorite;
    case zorv::TabType::CloudPresets:
        return Selection::Cloud;
    case zorv::TabType::FactoryPresets:
        return Selection::Factory;
    case zorv::TabType::Songs:
        return Selection::Songs;
    case zorv::TabType::Setlists:
        return Selection::Setlists;
    default:
        Logger::get().write(LogCategory::Backend, spdlog::level::info,
                            "Selection::fromTabType given unhandled enum value. Defaulting to "
                            "Selection::Choice::My");
        return Selection::My;
    }
}

// Arms a flag for one load report. The report uses it up; a refused move or a call of loadPreset()
// clears it earlier.
void PresetListNavigator::presetsAboutToBeMoved()
{
    mPresetsAboutToBeMoved = true;
}

void PresetListNavigator::loadPreset(Selection::Choice presetType, int displayIndex, bool partially)
{
    // The report to come now answers this request and not a move, so it has to reset the
    // selection. The index must not be negative, since it is cast to unsigned below.
    mPresetsAboutToBeMoved = false;
    mPresetsManager.loadPreset(presetType, static_cast<unsigned>(displayIndex), partially);
}

void PresetListNavigator::addPresetToSelection(Selection::Choice presetType, int displayIndex)
{
    // A selection cannot span two lists, so choosing from another list loads that preset instead.
    if (presetType != mCurrentPresetType) {
        loadPreset(presetType, displayIndex, false);
        return;
    }
    bool changed = false;
    const auto found =
        std::find(mSelectedDisplayIndices.begin(), mSelectedDisplayIndices.end(), displayIndex);
    if (found == mSelectedDisplayIndices.end()) {
        // At the limit a further preset is ignored, and no signal is sent.
        if (mSelectedDisplayIndices.size() < selectionMaximum()) {
            mSelectedDisplayIndices.push_back(displayIndex);
            changed = true;
        }
    } else if (found != mSelectedDisplayIndices.begin()) {
        // Choosing a selected preset again removes it, except for the first entry, where
        // resetPresetSelection() puts the loaded preset.
        mSelectedDisplayIndices.erase(found);
        changed = true;
    }
    // The anchor for a later range is the newest remaining entry: removing 8 from 3, 5, 8 moves it
    // to 5.
    mSelectionAnchor = mSelectedDisplayIndices.empty() ? -1 : mSelectedDisplayIndices.back();
    if (changed) {
        emitSelection();
    }
}

void PresetListNavigator::addManyPresetsToSelection(Selection::Choice presetType, int displayIndex,
                                                    QList<PresetListExchangeInfo> presets)
{
    // Ranges run over positions in the given list, because neighbouring rows need not have
    // consecutive display indices.
    const int anchor = positionOf(presets, mSelectionAnchor);
    const int target = positionOf(presets, displayIndex);
    // Without a usable anchor and target in this list there is no range to build, so the call
    // becomes a plain load.
    if (presetType != mCurrentPresetType || mSelectedDisplayIndices.empty() || anchor < 0 || target < 0) {
        loadPreset(presetType, displayIndex, false);
        return;
    }

    // Undo the previous range around the anchor, on both sides, keeping the loaded preset.
    const auto unselect = [this](int index) {
        // The loaded preset is passed over without ending the walk. For other indices the find
        // succeeds, since both loops below test isSelected() first.
        if (index != mCurrentDisplayIndex) {
            mSelectedDisplayIndices.erase(
                std::find(mSelectedDisplayIndices.begin(), mSelectedDisplayIndices.end(), index));
        }
    };
    for (int position = anchor + 1; position < presets.size() && isSelected(presets[position].displayIndex);
         ++position) {
        unselect(presets[position].displayIndex);
    }
    for (int position = anchor - 1; position >= 0 && isSelected(presets[position].displayIndex); --position) {
        unselect(presets[position].displayIndex);
    }

    // Filling starts at the anchor and works outwards. With preset 5 loaded as anchor, 5 to 8
    // selected and 3 as the new target, the loops above remove 6, 7 and 8, and this one adds 4 and
    // then 3, giving 5, 4, 3.
    const int step = anchor <= target ? 1 : -1;
    const int first = anchor <= target ? anchor : anchor - 1;
    for (int position = first; position != target + step; position += step) {
        // The limit cuts off the end far from the anchor: with room for four, a range from 5 to 10
        // stops at 5, 6, 7, 8.
        if (mSelectedDisplayIndices.size() >= selectionMaximum()) {
            break;
        }
        const int index = presets[position].displayIndex;
        if (!isSelected(index)) {
            mSelectedDisplayIndices.push_back(index);
        }
    }
    // The anchor stays where it was, so the next range replaces this one from the same starting
    // point.
    emitSelection();
}

void PresetListNavigator::updateSelectedIndex(int prevIndex, int newIndex)
{
    const auto found = std::find(mSelectedDisplayIndices.begin(), mSelectedDisplayIndices.end(), prevIndex);
    if (found == mSelectedDisplayIndices.end()) {
        return;
    }
    *found = newIndex;
    // The anchor names a preset by the same kind of index, so it has to be renumbered together
    // with the entry.
    if (mSelectionAnchor == prevIndex) {
        mSelectionAnchor = newIndex;
    }
    emitSelection();
}

void PresetListNavigator::updateSelectedIndicesAfterMovement(int fromIndex, int toIndex)
{
    for (int& index : mSelectedDisplayIndices) {
        // Shifts the entries that the moved preset passed over; one equal to fromIndex keeps its
        // value. A move from 2 to 5 turns 3, 4, 5 into 2, 3, 4, and a move from 5 to 2 turns 2, 3,
        // 4 into 3, 4, 5.
        if (fromIndex < index && index <= toIndex) {
            --index;
        } else if (toIndex <= index && index < fromIndex) {
            ++index;
        }
    }
    emitSelection();
}

void PresetListNavigator::resetPresetSelection()
{
    mSelectedDisplayIndices = {mCurrentDisplayIndex};
    mSelectionAnchor = mCurrentDisplayIndex;
    emitSelection();
}

void PresetListNavigator::onPresetMoved(uint oldSlot, uint newSlot)
{
    // Favourites name user slots as well, so a selection made there follows the move too.
    if ((mCurrentPresetType != Selection::My && mCurrentPresetType != Selection::Favorite) ||
        oldSlot == newSlot || oldSlot == 0 || newSlot == 0) {
        return;
    }
    const auto from = static_cast<int>(oldSlot);
    const auto to = static_cast<int>(newSlot);
    // Maps a slot from before the move to its slot afterwards. For a move from 2 to 5, slot 2
    // becomes 5, slots 3 to 5 become 2 to 4, and others stay. No two slots map to the same one, so
    // the selection gains no duplicates.
    const auto follow = [from, to](int index) {
        if (index == from) {
            return to;
        }
        if (from < index && index <= to) {
            return index - 1;
        }
        if (to <= index && index < from) {
            return index + 1;
        }
        return index;
    };
    bool changed = false;
    for (int& index : mSelectedDisplayIndices) {
        const int followed = follow(index);
        changed = changed || followed != index;
        index = followed;
    }
    // An anchor of -1 or 0 names no slot and is left alone.
    mSelectionAnchor = mSelectionAnchor > 0 ? follow(mSelectionAnchor) : mSelectionAnchor;
    if (changed) {
        emitSelection();
    }
}

void PresetListNavigator::onPresetLoaded(LoadedPresetInfo loadedPresetInfo)
{
    // Taken before any member changes, so that the comparison near the end sees the real previous
    // slot.
    const int userSlotBefore = loadedUserSlot();
    const Selection::Choice type = tabTypeToSelection(loadedPresetInfo.tab);
    const bool typeChanged = type != mCurrentPresetType;
    // The old numbers are kept and all four members set before the first signal, so a slot
    // connected to one of them reads a consistent set.
    const uint32_t songSlot = mSongSlot;
    const uint32_t songPresetSlot = mSongPresetSlot;
    const uint32_t setlistSlot = mSetlistSlot;
    const uint32_t setlistSongSlot = mSetlistSongSlot;
    mCurrentPresetType = type;
    mSongSlot = loadedPresetInfo.songSlot;
    mSongPresetSlot = loadedPresetInfo.songPresetSlot;
    mSetlistSlot = loadedPresetInfo.setlistSlot;
    mSetlistSongSlot = loadedPresetInfo.setlistSongSlot;

    if (typeChanged) {
        // At this point currentDisplayIndex() and the selection still describe the previous
        // preset.
        emit currentPresetTypeChanged(type);
    }
    const auto displayIndex = static_cast<int32_t>(loadedPresetInfo.presetSlot);
    if (displayIndex != mCurrentDisplayIndex) {
        // Must be stored before resetPresetSelection(), which builds the selection from it. The
        // selection is then already up to date when the index change is announced.
        mCurrentDisplayIndex = displayIndex;
        if (!mPresetsAboutToBeMoved) {
            resetPresetSelection();
        }
        emit currentDisplayIndexChanged(mCurrentDisplayIndex);
    } else if (typeChanged && !mPresetsAboutToBeMoved) {
        // The selection belongs to the loaded preset's list: indices chosen in another list would name
        // other presets here.
        resetPresetSelection();
    }
    // The flag covers a single report, including one that left the display index unchanged.
    mPresetsAboutToBeMoved = false;

    if (mSongSlot != songSlot) {
        emit songSlotChanged(mSongSlot);
    }
    if (mSongPresetSlot != songPresetSlot) {
        emit songPresetSlotChanged(mSongPresetSlot);
    }
    if (mSetlistSlot != setlistSlot) {
        emit setlistSlotChanged(mSetlistSlot);
    }
    if (mSetlistSongSlot != setlistSongSlot) {
        emit setlistSongSlotChanged(mSetlistSongSlot);
    }

    // Going from user preset 5 to favourite 5 changes the type but not the user slot, so no signal
    // is sent for it.
    emitLoadedUserSlotChange(userSlotBefore);
    // Sent for each report, even when the same preset was loaded again. A directly connected slot
    // that calls presetPartiallyLoaded() still gets the previous value; the signal's second
    // argument has the new one.
    emit presetLoaded(loadedPresetInfo.sync, loadedPresetInfo.partially);
    if (loadedPresetInfo.partially != mPresetPartiallyLoaded) {
        mPresetPartiallyLoaded = loadedPresetInfo.partially;
        emit presetPartiallyLoadedChanged(mPresetPartiallyLoaded);
    }
}

bool PresetListNavigator::isSelected(int displayIndex) const
{
    return std::find(mSelectedDisplayIndices.begin(), mSelectedDisplayIndices.end(), displayIndex) !=
           mSelectedDisplayIndices.end();
}

std::size_t PresetListNavigator::selectionMaximum() const
{
    // With the limit switched off, the largest size_t stands in, so callers can compare sizes
    // without a special case.
    return mSelectionLimited ? mSelectionLimit : std::numeric_limits<std::size_t>::max();
}

void PresetListNavigator::emitSelection()
{
    emit selectedDisplayIndicesChanged(mSelectedDisplayIndices);
}

void PresetListNavigator::emitLoadedUserSlotChange(int before)
{
    const int now = loadedUserSlot();
    if (now != before) {
        emit loadedUserSlotChanged(now);
    }
}
