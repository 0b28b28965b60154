/*
 * Keeps the open song with its notes, tempo and six footswitches in step with the device, and
 * sends the user's changes and preset loads to it. Footswitch signals become calls to the songs
 * manager, and the reports subscribed to here write the results back, if they are for the song in
 * mSlot. Which footswitch is active is derived from the last loaded preset, the current scene and
 * the footswitch's own content, so it is worked out again when a preset or scene is loaded or
 * update() brings a song. Switching the song's tempo off is the one change shown ahead of the
 * device's answer.
 */
#include "library/SongUiModel.h"

#include "device-bridge/IScenesManager.h"
#include "device-bridge/ISongsManager.h"
#include "library/LibraryQmlTypes.h"
#include "library/SongsModeLayoutProvider.h"

#include <QQmlEngine>


namespace {

// Search orders over the footswitch indices, used to find the first filled one. With only indices
// 0 and 4 filled, the first order finds 0 and the second finds 4.
constexpr std::array<int, 6> kTopRowFirst{0, 1, 2, 3, 4, 5};
constexpr std::array<int, 6> kBottomRowFirst{3, 4, 5, 0, 1, 2};

} // namespace

SongUiModel::SongUiModel(ISongsManager* songsManager, IScenesManager* scenesManager,
                         PresetsProvider* presetsProvider, const SongsModeLayoutProvider& layoutProvider)
    : mSongsManager(songsManager), mLayoutProvider(layoutProvider)
{
    registerLibraryMetaTypes();
    for (std::size_t index = 0; index < mAssignments.size(); ++index) {
        mAssignments[index].setPresetsProvider(presetsProvider);
        // Song preset slots count from 1 and the array from 0: index 0 is slot 1, index 5 is slot
        // 6.
        mAssignments[index].setSongPresetSlot(static_cast<unsigned>(index + 1));
        // The footswitches are array elements of this object. The QML engine may take over
        // parentless objects returned to it from a method and delete them, which must not happen
        // to these.
        QQmlEngine::setObjectOwnership(&mAssignments[index], QQmlEngine::CppOwnership);
    }
    for (SongFootswitchAssignmentModel& footswitch : mAssignments) {
        connectFootswitch(footswitch);
    }
    if (mSongsManager) {
        forwardRefusals(*mSongsManager, this,
                        {
                         {DeviceRefusal::assignSongPresetFailed, "assignSongPreset"},
                         {DeviceRefusal::swapSongPresetFailed, "swapSongPreset"},
                         {DeviceRefusal::clearSongPresetFailed, "clearSongPreset"},
                         {DeviceRefusal::setSongNotesFailed, "setSongNotes"},
                         {DeviceRefusal::setSongBpmFailed, "setSongBpm"},
                         {DeviceRefusal::setSongBpmActiveFailed, "setSongBpmActive"},
                        },
                        [this](const QString& setting) {
                            // Switching the tempo off showed at once: a refusal puts it back on before the
                            // views hear why.
                            if (setting == QLatin1String("setSongBpmActive") && mBpmActiveBeforeRequest) {
                                // Lowered before the tempo is switched back on, so a further
                                // refusal without a new request changes nothing.
                                mBpmActiveBeforeRequest = false;
                                setBpmActive(true);
                            }
                            emit changeRefused(setting);
                        });
    }
    subscribe(scenesManager);
}

// The lambdas keep a pointer to the footswitch; it stays valid because the array's elements never
// move.
void SongUiModel::connectFootswitch(SongFootswitchAssignmentModel& footswitch)
{
    SongFootswitchAssignmentModel* self = &footswitch;
    connect(self, &SongFootswitchAssignmentModel::assignmentChanged, this,
            [this](const SongFootswitchEntry& entry) {
                sendAssignment(entry);
                // Only a new preset or scene is announced as an assignment; a changed label or
                // colour goes out through dataChanged and is just sent.
                emit assignmentRequested(mSlot, entry.songPresetSlot, entry.userPresetSlot);
            });
    connect(self, &SongFootswitchAssignmentModel::dataChanged, this,
            [this](const SongFootswitchEntry& entry) { sendAssignment(entry); });
    connect(self, &SongFootswitchAssignmentModel::cleared, this,
            [this, self] { mSongsManager->clearSongPreset(mSlot, self->getSongPresetSlot()); });
    connect(self, &SongFootswitchAssignmentModel::swappedWith, this,
            [this, self](SongFootswitchAssignmentModel* other) {
                // The view hands over any footswitch pointer; one that is null or not of this song
                // gives -1 and is ignored, as is a swap with itself.
                const int otherSlot = songPresetSlotOf(other);
                if (otherSlot > 0 && other != self) {
                    mSongsManager->swapSongPreset(mSlot, self->getSongPresetSlot(),
                                                  static_cast<unsigned>(otherSlot));
                }
            });
    connect(self, &SongFootswitchAssignmentModel::replacedWith, this,
            [this, self](SongFootswitchAssignmentModel* other) {
                const int otherSlot = songPresetSlotOf(other);
                if (otherSlot <= 0 || other == self) {
                    return;
                }
                // Taking over an empty footswitch amounts to emptying this one, so no swap is
                // needed.
                if (other->isEmpty()) {
                    self->clear();
                    return;
                }
                // A swap carries the whole song preset across, its scene included; the footswitch given
                // up is emptied afterwards.
                const bool selfWasEmpty = self->isEmpty();
                mSongsManager->swapSongPreset(mSlot, self->getSongPresetSlot(), static_cast<unsigned>(otherSlot));
                // Example: slot 2 holds A and slot 5 holds B. The swap puts B in 2 and A in 5,
                // then 5 is cleared. Had slot 2 been empty, the swap alone would leave 5 empty.
                // The state is read before the swap is sent, so a report of it can't alter the
                // decision.
                if (!selfWasEmpty) {
                    other->clear();
                }
            });
}

// The song is taken from mSlot and not from the entry, so a footswitch that still holds an older
// song number can't send its change to the wrong song. The scene's name isn't sent; it comes back
// with the report.
void SongUiModel::sendAssignment(const SongFootswitchEntry& entry)
{
    mSongsManager->assignPresetToSong(mSlot, entry.songPresetSlot, entry.userPresetSlot, entry.presetSceneSlot,
                                      QString::fromStdString(entry.footswitchLabel), entry.footswitchColor,
                                      entry.footswitchColorInactive);
}

// Each songs report names its song and is dropped unless that is mSlot, so a late answer for a
// song left behind doesn't touch the one now shown.
void SongUiModel::subscribe(IScenesManager* scenesManager)
{
    mSongsManager->callOnSongsChanged(this, [this](const std::vector<zorv::SongChangedListEntry>& entries) {
        for (const zorv::SongChangedListEntry& entry : entries) {
            if (entry.songSlot == mSlot) {
                // The device's word on the tempo: nothing shown is the request's any more.
                mBpmActiveBeforeRequest = false;
                setNotes(QString::fromStdString(entry.songNotes));
                takeReportedBpmActive(entry.songBpmActive);
                setBpm(entry.songBpm);
                return;
            }
        }
    });
    mSongsManager->callOnSongPresetAssigned(
        this, [this](unsigned songSlot, unsigned songPresetSlot, unsigned userPresetSlot, zorv::SceneSlot scene,
                     const QString& sceneName, const QString& label, zorv::RgbColor active,
                     zorv::RgbColor inactive) {
            // Slot 0 has to be refused before 1 is subtracted, since the unsigned result would
            // wrap to a huge index.
            if (songSlot != mSlot || songPresetSlot < 1 || songPresetSlot > mAssignments.size()) {
                return;
            }
            // The report has no empty flag; a footswitch that was just assigned a preset is
            // filled, hence the false.
            mAssignments[songPresetSlot - 1].reset(userPresetSlot, label, scene, sceneName, active, inactive,
                                                   false);
            emit assignmentsUpdated();
        });
    mSongsManager->callOnSongPresetChanged(
        this, [this](const std::vector<zorv::SongPresetChangedListEntry>& entries) {
            for (const zorv::SongPresetChangedListEntry& entry : entries) {
                if (entry.songSlot != mSlot || entry.songPresetSlot < 1 ||
                    entry.songPresetSlot > mAssignments.size()) {
                    // One list can mix songs, so a foreign entry is skipped and the rest still
                    // read.
                    continue;
                }
                // Unlike the assignment report, the entry carries its own empty flag, so this path
                // can also empty a footswitch.
                mAssignments[entry.songPresetSlot - 1].reset(entry);
                emit assignmentsUpdated();
            }
        });
    mSongsManager->callOnSongPresetSwapped(this, [this](unsigned songSlot, unsigned a, unsigned b) {
        const auto inRange = [this](unsigned slot) { return slot >= 1 && slot <= mAssignments.size(); };
        if (songSlot != mSlot || !inRange(a) || !inRange(b)) {
            return;
        }
        // Both states are copied before either is written; otherwise the second footswitch would
        // get its own data back. reset() ignores the slots in the entry, so each footswitch keeps
        // its place and only the content changes sides.
        const SongFootswitchEntry first = mAssignments[a - 1].getData();
        const SongFootswitchEntry second = mAssignments[b - 1].getData();
        mAssignments[a - 1].reset(second);
        mAssignments[b - 1].reset(first);
        emit assignmentsUpdated();
    });
    mSongsManager->callOnSongBpmReceived(this, [this](unsigned songSlot, float bpm) {
        if (songSlot == mSlot) {
            setBpm(bpm);
        }
    });
    scenesManager->callOnSceneLoaded(this, [this](zorv::SceneSlot slot, const QString&) {
        // Kept even if no footswitch matches, because isLoaded() needs the current scene when the
        // next preset or song arrives.
        mCurrentSceneSlot = static_cast<PresetSceneSlot::Slot>(static_cast<int>(slot));
        if (updateFootswitchActiveStates()) {
            emit assignmentsUpdated();
        }
    });
    scenesManager->callOnSceneNameChanged(this, [this](zorv::SceneSlot slot, const QString& name) {
        const auto scene = static_cast<PresetSceneSlot::Slot>(static_cast<int>(slot));
        for (SongFootswitchAssignmentModel& footswitch : mAssignments) {
            // The report names a scene but no preset, so it is applied to the loaded preset. The
            // loop goes on after a match, since several footswitches may hold the same preset and
            // scene.
            if (footswitch.getPresetSlot() == mLoadedPresetInfo.presetSlot && footswitch.getSceneSlot() == scene) {
                footswitch.setPresetName(name);
            }
        }
    });
}

// Compares addresses only and never reads through the pointer, so null or a foreign footswitch
// simply gives -1.
int SongUiModel::songPresetSlotOf(const SongFootswitchAssignmentModel* footswitch) const
{
    for (std::size_t index = 0; index < mAssignments.size(); ++index) {
        if (&mAssignments[index] == footswitch) {
            return static_cast<int>(index + 1);
        }
    }
    return -1;
}

bool SongUiModel::update(unsigned slot, const std::array<zorv::SongPresetListEntry, 6>& entries,
                         const QString& notes, bool bpmActive, float bpm)
{
    // The slot goes first, as slot 0 empties the footswitches and another slot tells them their
    // song before their data arrives.
    setSlot(slot, true);
    setNotes(notes);
    takeReportedBpmActive(bpmActive);
    setBpm(bpm);
    for (std::size_t index = 0; index < mAssignments.size(); ++index) {
        mAssignments[index].reset(entries[index]);
    }
    // Has to come last, as isLoaded() compares the slot and presets just set. The result tells the
    // caller whether an active state changed; assignmentsUpdated isn't emitted for that here.
    return updateFootswitchActiveStates();
}

// Without resetAssignments only the song's number changes and the footswitches keep their content.
// Requests still reach the right song because they use mSlot.
void SongUiModel::setSlot(unsigned slot, bool resetAssignments)
{
    if (slot != mSlot) {
        mSlot = slot;
        emit slotChanged(slot);
    }
    if (!resetAssignments) {
        return;
    }
    for (SongFootswitchAssignmentModel& footswitch : mAssignments) {
        footswitch.setActiveSongSlot(slot);
    }
    // Emitted on each call with resetAssignments, even if the slot is the same as before.
    emit initializedChanged(slot != 0);
    // With no song the footswitches have just been emptied and no data follows, so the views are
    // told here. For a real song the content comes afterwards.
    if (slot == 0) {
        emit assignmentsUpdated();
    }
}

// At most one footswitch ends up active, since isLoaded() demands the loaded song preset slot. The
// result lets callers emit assignmentsUpdated only when something changed.
bool SongUiModel::updateFootswitchActiveStates()
{
    bool changed = false;
    for (int index = 0; index < kFootswitchCount; ++index) {
        const bool active = isLoaded(index);
        SongFootswitchAssignmentModel& footswitch = mAssignments[static_cast<std::size_t>(index)];
        if (footswitch.isActive() != active) {
            footswitch.setFootswitchActive(active);
            changed = true;
        }
    }
    return changed;
}

// All four must agree. If song 4 was loaded at song preset 2 with user preset 17, index 1 counts
// as loaded while it holds 17 and the current scene; once it is given preset 18 it no longer does,
// though its place is the same.
bool SongUiModel::isLoaded(int index) const
{
    const SongFootswitchAssignmentModel& footswitch = mAssignments[static_cast<std::size_t>(index)];
    return mLoadedPresetInfo.songSlot == mSlot &&
           mLoadedPresetInfo.songPresetSlot == static_cast<uint32_t>(index + 1) &&
           mLoadedPresetInfo.presetSlot == footswitch.getPresetSlot() &&
           mCurrentSceneSlot == footswitch.getSceneSlot();
}

void SongUiModel::onPresetLoaded(LoadedPresetInfo loadedPresetInfo)
{
    mLoadedPresetInfo = loadedPresetInfo;
    // Scene names changed while the previous preset was loaded go back to the names last given by
    // reset(). The current scene isn't touched here, so the active footswitch may settle only when
    // the scene report arrives.
    for (SongFootswitchAssignmentModel& footswitch : mAssignments) {
        footswitch.resetSceneName();
    }
    if (updateFootswitchActiveStates()) {
        emit assignmentsUpdated();
    }
}

void SongUiModel::changeNotes(QString notes)
{
    // Only sent: the notes shown stay as they are until setNotes() receives them from a report or
    // update().
    mSongsManager->setSongNotes(mSlot, notes);
}

SongFootswitchAssignmentModel* SongUiModel::getAssignment(int index)
{
    if (index < 0 || index >= kFootswitchCount) {
        return nullptr;
    }
    return &mAssignments[static_cast<std::size_t>(index)];
}

// False means the index is out of range or this preset and scene are already loaded. An empty
// footswitch gives true although nothing is sent.
bool SongUiModel::loadSongPreset(uint assignmentIndex)
{
    if (assignmentIndex >= static_cast<uint>(kFootswitchCount)) {
        return false;
    }
    const int index = static_cast<int>(assignmentIndex);
    if (isLoaded(index)) {
        return false;
    }
    const SongFootswitchAssignmentModel& footswitch = mAssignments[assignmentIndex];
    if (!footswitch.isEmpty()) {
        mSongsManager->loadSongPreset(mSlot, assignmentIndex + 1, footswitch.getPresetSlot());
    }
    return true;
}

void SongUiModel::requestSongBpm()
{
    // No value is returned here; the tempo is taken when a report for this song arrives.
    mSongsManager->getSongBpm(mSlot);
}

bool SongUiModel::loadSetlistSongPreset(uint setlistSlot, uint setlistSongSlot, uint assignmentIndex)
{
    if (assignmentIndex >= static_cast<uint>(kFootswitchCount)) {
        return false;
    }
    const int index = static_cast<int>(assignmentIndex);
    // The same song can stand at several places of a setlist, or in several setlists, so a loaded
    // preset counts as loaded only at the same place. From place 2 to place 5 of one setlist it is
    // loaded again.
    if (mLoadedPresetInfo.setlistSlot == setlistSlot && mLoadedPresetInfo.setlistSongSlot == setlistSongSlot &&
        isLoaded(index)) {
        return false;
    }
    const SongFootswitchAssignmentModel& footswitch = mAssignments[assignmentIndex];
    // Without a real setlist place, or for an empty footswitch, nothing is sent, yet the result is
    // true.
    if (setlistSlot != 0 && setlistSongSlot != 0 && !footswitch.isEmpty()) {
        mSongsManager->loadSetlistSongPreset(setlistSlot, setlistSongSlot, mSlot, assignmentIndex + 1,
                                             footswitch.getPresetSlot());
    }
    return true;
}

bool SongUiModel::loadFirstAvailableSongPreset()
{
    const int index = firstInitializedFootswitchIndex();
    // Looser than isLoaded(): the user preset and scene aren't compared. If the first filled
    // footswitch is loaded and the user has moved to another scene, the preset isn't loaded again.
    if (index < 0 || (mLoadedPresetInfo.songSlot == mSlot &&
                      mLoadedPresetInfo.songPresetSlot == static_cast<uint32_t>(index + 1))) {
        return false;
    }
    return loadSongPreset(static_cast<uint>(index));
}

// False if there is no setlist place or no filled footswitch; otherwise the place and the scene
// decide in loadSetlistSongPreset() whether a load is needed.
bool SongUiModel::loadFirstAvailableSetlistSongPreset(uint setlistSlot, uint setlistSongSlot)
{
    const int index = firstInitializedFootswitchIndex();
    if (setlistSlot == 0 || setlistSongSlot == 0 || index < 0) {
        return false;
    }
    return loadSetlistSongPreset(setlistSlot, setlistSongSlot, static_cast<uint>(index));
}

// The layout decides which three footswitches are searched first; the other three follow, so a
// filled one is found wherever it is. -1 means that all six are empty.
int SongUiModel::firstInitializedFootswitchIndex() const
{
    bool topRowFirst = false;
    switch (mLayoutProvider.getSongsModeLayout()) {
    case SongsModeLayout::SixPresetsUpperLeft:
    case SongsModeLayout::ThreePresetsThreeEffectsOff:
    case SongsModeLayout::ThreePresetsThreeEffectsUpperLeft:
        topRowFirst = true;
        break;
    // Layouts not listed above, including ones added later, start at indices 3 to 5.
    default:
        break;
    }
    for (int index : topRowFirst ? kTopRowFirst : kBottomRowFirst) {
        if (!mAssignments[static_cast<std::size_t>(index)].isEmpty()) {
            return index;
        }
    }
    return -1;
}

void SongUiModel::loadSetlistSongPresetAssignment(unsigned setlistSlot, unsigned setlistSongSlot,
                                                  unsigned presetSlot)
{
    if (setlistSlot != 0 && setlistSongSlot != 0) {
        // Song preset slot 0 belongs to no footswitch, as theirs start at 1; the user preset is
        // named directly. There is no check for an already loaded preset, so each call sends a
        // load.
        mSongsManager->loadSetlistSongPreset(setlistSlot, setlistSongSlot, mSlot, 0, presetSlot);
    }
}

void SongUiModel::setSongBpmActive(bool active)
{
    // True only when a tempo that is on gets switched off, the one case a refusal has to undo.
    // Switching on changes nothing shown, so a refusal has nothing to restore.
    mBpmActiveBeforeRequest = !active && mSongBpmActive;
    if (mBpmActiveBeforeRequest) {
        mSongBpmActive = false;
        emit songBpmActiveChanged(false);
    }
    // Switching on shows only once the device reports the song changed.
    mSongsManager->setSongBpmActive(mSlot, active);
}

void SongUiModel::setNotes(const QString& notes)
{
    if (notes != mNotes) {
        mNotes = notes;
        emit notesChanged(notes);
    }
}

// Two values are kept: the one shown, which may run ahead of the device, and the one last
// reported. With both on, switching off makes the shown one false at once; the device's
// confirmation then changes only the reported one, so songBpmActiveChanged isn't emitted twice.
void SongUiModel::takeReportedBpmActive(bool active)
{
    setBpmActive(active);
    if (active != mReportedSongBpmActive) {
        mReportedSongBpmActive = active;
        emit reportedSongBpmActiveChanged(active);
    }
}

// Changes only the shown value, so undoing a refused request leaves the reported one alone.
void SongUiModel::setBpmActive(bool active)
{
    if (active != mSongBpmActive) {
        mSongBpmActive = active;
        emit songBpmActiveChanged(active);
    }
}

void SongUiModel::setBpm(float bpm)
{
    // A NaN never equals anything, so it always counts as a change.
    if (!(bpm == mSongBpm)) {
        mSongBpm = bpm;
        emit songBpmChanged(bpm);
    }
}
