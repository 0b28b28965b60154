/*
 * Holds what one footswitch shows and turns the views' edits into requests. An edit copies the
 * present state with getData(), changes the copy and emits it, so the members stay as they are
 * until reset() brings the result. The three reset() forms end in one that compares field by field
 * and signals only real differences. Names are worked out here: the base scene shows the user
 * preset's name, another scene its own.
 */
#include "library/SongFootswitchAssignmentModel.h"

#include "library/LibraryQmlTypes.h"
#include "library/PresetsProvider.h"

namespace {

// The number passes through unchanged, so a colour keeps its meaning only while both enumerations
// share their numbering.
FootswitchColors::Rgb toViewColor(zorv::RgbColor color)
{
    return static_cast<FootswitchColors::Rgb>(static_cast<int>(color));
}

zorv::RgbColor toDeviceColor(FootswitchColors::Rgb color)
{
    return static_cast<zorv::RgbColor>(static_cast<uint32_t>(color));
}

} // namespace

SongFootswitchAssignmentModel::SongFootswitchAssignmentModel(QObject* parent) : QObject(parent)
{
    registerLibraryMetaTypes();
}

void SongFootswitchAssignmentModel::setPresetsProvider(PresetsProvider* provider)
{
    mPresetsProvider = provider;
}

void SongFootswitchAssignmentModel::setSongPresetSlot(unsigned slot)
{
    mSongPresetSlot = slot;
}

// Slot 0 means no song: the footswitch then takes the values of a default entry and stops being
// active. For another slot the content stays until a reset() follows.
void SongFootswitchAssignmentModel::setActiveSongSlot(unsigned slot)
{
    mActiveSongSlot = slot;
    if (slot == 0) {
        reset(zorv::SongPresetListEntry{});
        setFootswitchActive(false);
    }
}

void SongFootswitchAssignmentModel::reset(const SongFootswitchEntry& entry)
{
    reset(entry.userPresetSlot, QString::fromStdString(entry.footswitchLabel), entry.presetSceneSlot,
          QString::fromStdString(entry.presetSceneName), entry.footswitchColor, entry.footswitchColorInactive,
          entry.empty);
}

void SongFootswitchAssignmentModel::reset(const zorv::SongPresetListEntry& entry)
{
    reset(entry.userPresetSlot, QString::fromStdString(entry.footswitchLabel), entry.presetSceneSlot,
          QString::fromStdString(entry.presetSceneName), entry.footswitchColor, entry.footswitchColorInactive,
          entry.empty);
}

// Signals go out one by one while later fields are still old: a listener to presetSlotChanged can
// still read the previous label and colours.
void SongFootswitchAssignmentModel::reset(unsigned presetSlot, const QString& footswitchLabel,
                                          zorv::SceneSlot sceneSlot, const QString& sceneName,
                                          zorv::RgbColor active, zorv::RgbColor inactive, bool empty)
{
    const auto scene = static_cast<PresetSceneSlot::Slot>(static_cast<int>(sceneSlot));
    const bool baseScene = scene == PresetSceneSlot::BaseScene;
    // Kept apart from the shown name so that resetSceneName() can return to it; for the base scene
    // it is empty, which makes resetSceneName() do nothing.
    mSceneName = baseScene ? QString() : sceneName;
    if (presetSlot != mPresetSlot) {
        mPresetSlot = presetSlot;
        emit presetSlotChanged(presetSlot);
    }
    if (scene != mSceneSlot) {
        mSceneSlot = scene;
        emit sceneSlotChanged(scene);
    }
    // Has to follow the update of mPresetSlot, which the lookup uses. With preset 12 and the base
    // scene, the name of the row with display index 12 is shown; with another scene, sceneName.
    setPresetName(baseScene ? userPresetName(mPresetSlot) : sceneName);
    if (footswitchLabel != mFootswitchLabel) {
        mFootswitchLabel = footswitchLabel;
        emit footswitchLabelChanged(footswitchLabel);
    }
    if (toViewColor(active) != mActiveColor) {
        mActiveColor = toViewColor(active);
        emit activeFootswitchColorChanged(mActiveColor);
    }
    if (toViewColor(inactive) != mInactiveColor) {
        mInactiveColor = toViewColor(inactive);
        emit inactiveFootswitchColorChanged(mInactiveColor);
    }
    if (empty != mIsEmpty) {
        mIsEmpty = empty;
        emit isEmptyChanged(empty);
    }
}

void SongFootswitchAssignmentModel::setFootswitchActive(bool active)
{
    if (active != mIsActive) {
        mIsActive = active;
        emit isActiveChanged(active);
    }
}

// Undoes a name set by setPresetName() alone, which leaves mSceneName untouched.
void SongFootswitchAssignmentModel::resetSceneName()
{
    if (!mSceneName.isEmpty()) {
        setPresetName(mSceneName);
    }
}

void SongFootswitchAssignmentModel::setPresetName(const QString& name)
{
    if (name != mPresetName) {
        mPresetName = name;
        emit presetNameChanged(name);
    }
}

// The scene name handed out is the name now shown, so a renamed scene keeps its new name in a
// swap. For the base scene it is the user preset's name, which reset() ignores and looks up again.
SongFootswitchEntry SongFootswitchAssignmentModel::getData() const
{
    SongFootswitchEntry entry;
    entry.empty = mIsEmpty;
    entry.songSlot = mActiveSongSlot;
    entry.songPresetSlot = mSongPresetSlot;
    entry.userPresetSlot = mPresetSlot;
    entry.presetSceneSlot = static_cast<zorv::SceneSlot>(static_cast<int>(mSceneSlot));
    entry.footswitchLabel = mFootswitchLabel.toStdString();
    entry.footswitchColor = toDeviceColor(mActiveColor);
    entry.footswitchColorInactive = toDeviceColor(mInactiveColor);
    entry.presetSceneName = mPresetName.toStdString();
    return entry;
}

void SongFootswitchAssignmentModel::assignPresetToSong(uint presetSlot, PresetSceneSlot::Slot sceneSlot)
{
    SongFootswitchEntry entry = getData();
    const auto scene = static_cast<zorv::SceneSlot>(static_cast<int>(sceneSlot));
    // Both must match to drop the request: the same preset with another scene is a new assignment.
    if (presetSlot == entry.userPresetSlot && scene == entry.presetSceneSlot) {
        return;
    }
    entry.userPresetSlot = presetSlot;
    entry.presetSceneSlot = scene;
    // An empty footswitch sends NotSet instead of the colours it shows; a filled one keeps its
    // colours when the preset changes.
    if (mIsEmpty) {
        entry.footswitchColor = zorv::RgbColor::NotSet;
        entry.footswitchColorInactive = zorv::RgbColor::NotSet;
    }
    emit assignmentChanged(entry);
}

// Both colours travel together: if only the inactive one differs, the request still carries the
// active one, with the label, preset and scene unchanged.
void SongFootswitchAssignmentModel::setFootswitchColors(int activeColor, int inactiveColor)
{
    SongFootswitchEntry entry = getData();
    const auto active = static_cast<zorv::RgbColor>(activeColor);
    const auto inactive = static_cast<zorv::RgbColor>(inactiveColor);
    if (active == entry.footswitchColor && inactive == entry.footswitchColorInactive) {
        return;
    }
    entry.footswitchColor = active;
    entry.footswitchColorInactive = inactive;
    emit dataChanged(entry);
}

void SongFootswitchAssignmentModel::clear()
{
    // Nothing to empty, so no request goes out. Otherwise the footswitch still counts as filled
    // until reset() reports it empty.
    if (!mIsEmpty) {
        emit cleared();
    }
}

void SongFootswitchAssignmentModel::setFootswitchLabel(const QString& label)
{
    SongFootswitchEntry entry = getData();
    // Compared as UTF-8, the form in which the label is kept in the entry.
    const std::string bytes = label.toStdString();
    if (bytes == entry.footswitchLabel) {
        return;
    }
    entry.footswitchLabel = bytes;
    emit dataChanged(entry);
}

QString SongFootswitchAssignmentModel::userPresetName(unsigned presetSlot) const
{
    if (mPresetsProvider) {
        for (const PresetListExchangeInfo& row : mPresetsProvider->getPresetsList(Selection::My)) {
            // The sign is tested first because a display index of -1 would turn into a huge
            // unsigned number. The first matching row wins; without a provider or a match the name
            // is "Undefined".
            if (row.displayIndex >= 0 && static_cast<unsigned>(row.displayIndex) == presetSlot) {
                return row.name;
            }
        }
    }
    return QStringLiteral("Undefined");
}
