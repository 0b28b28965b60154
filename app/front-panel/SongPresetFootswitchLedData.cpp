#include "front-panel/SongPresetFootswitchLedData.h"

using FootswitchColors::Rgb;

SongPresetFootswitchLedData::SongPresetFootswitchLedData(QObject* parent) : FootswitchLedData(parent) {}

bool SongPresetFootswitchLedData::initialized() const
{
    return mAssignment && mFootswitchSettings && mPresetSettings && mNavigator && mSelector;
}

Rgb SongPresetFootswitchLedData::color() const
{
    if (!mAssignment) {
        return FootswitchColors::Off;
    }
    return ledColor(mAssignment->getActiveFootswitchColor(), mAssignment->getInactiveFootswitchColor(), active());
}

Rgb SongPresetFootswitchLedData::ledColor(Rgb assignmentActiveColor, Rgb assignmentInactiveColor,
                                          bool assignmentActive) const
{
    if (!initialized()) {
        return FootswitchColors::Off;
    }
    const unsigned slot = mAssignment->getPresetSlot();
    const QList<PresetListExchangeInfo> presets = mSelector->getPresetsList(Selection::My);
    if (slot < 1 || slot > static_cast<unsigned>(presets.size())) {
        return FootswitchColors::Off;
    }
    Rgb presetActive;
    Rgb presetInactive;
    const Selection::Choice loadedType = mNavigator->currentPresetType();
    // The loaded preset's colours may have been edited since the list was read: take them live. A factory or
    // cloud preset with the same number is another preset.
    if (mNavigator->currentDisplayIndex() == static_cast<int>(slot) && loadedType != Selection::Factory &&
        loadedType != Selection::Cloud) {
        presetActive = mPresetSettings->getPresetFootswitchActiveColor();
        presetInactive = mPresetSettings->getPresetFootswitchInactiveColor();
    } else {
        const PresetListExchangeInfo& preset = presets.at(static_cast<int>(slot) - 1);
        presetActive = static_cast<Rgb>(preset.activeColor);
        presetInactive = static_cast<Rgb>(preset.inactiveColor);
    }
    return FootswitchLedData::ledColor(assignmentActiveColor, assignmentInactiveColor, presetActive, presetInactive,
                                       mFootswitchSettings->getDefaultPresetColor(),
                                       mFootswitchSettings->getDefaultPresetColorInactive(), assignmentActive);
}

void SongPresetFootswitchLedData::setAssignment(SongFootswitchAssignmentModel* assignment)
{
    if (mAssignment == assignment) {
        return;
    }
    if (mAssignment) {
        mAssignment->disconnect(this);
    }
    mAssignment = assignment;
    if (assignment) {
        connect(assignment, &SongFootswitchAssignmentModel::activeFootswitchColorChanged, this,
                &SongPresetFootswitchLedData::reportCurrColor);
        connect(assignment, &SongFootswitchAssignmentModel::inactiveFootswitchColorChanged, this,
                &SongPresetFootswitchLedData::reportCurrColor);
    }
    emit assignmentChanged(assignment);
    emit colorChanged(color());
}

void SongPresetFootswitchLedData::setFootswitchSettings(FootswitchUiSettings* settings)
{
    if (mFootswitchSettings == settings) {
        return;
    }
    if (mFootswitchSettings) {
        mFootswitchSettings->disconnect(this);
    }
    mFootswitchSettings = settings;
    if (settings) {
        connect(settings, &FootswitchUiSettings::defaultPresetColorChanged, this,
                &SongPresetFootswitchLedData::reportCurrColor);
        connect(settings, &FootswitchUiSettings::defaultPresetColorInactiveChanged, this,
                &SongPresetFootswitchLedData::reportCurrColor);
    }
    announceIfInitialized();
}

void SongPresetFootswitchLedData::setPresetSettings(PresetSettingsUiModel* settings)
{
    if (mPresetSettings == settings) {
        return;
    }
    if (mPresetSettings) {
        mPresetSettings->disconnect(this);
    }
    mPresetSettings = settings;
    if (settings) {
        connect(settings, &PresetSettingsUiModel::presetFootswitchColorActiveChanged, this,
                &SongPresetFootswitchLedData::reportCurrColor);
        connect(settings, &PresetSettingsUiModel::presetFootswitchColorInactiveChanged, this,
                &SongPresetFootswitchLedData::reportCurrColor);
    }
    announceIfInitialized();
}

void SongPresetFootswitchLedData::setPresetDataProvider(PresetListNavigator* navigator)
{
    if (mNavigator == navigator) {
        return;
    }
    if (mNavigator) {
        mNavigator->disconnect(this);
    }
    mNavigator = navigator;
    if (navigator) {
        connect(navigator, &PresetListNavigator::presetLoaded, this, &SongPresetFootswitchLedData::reportCurrColor);
    }
    announceIfInitialized();
}

void SongPresetFootswitchLedData::setPresetListProvider(PresetListSelector* selector)
{
    if (mSelector == selector) {
        return;
    }
    mSelector = selector;
    announceIfInitialized();
}

void SongPresetFootswitchLedData::announceIfInitialized()
{
    if (initialized()) {
        emit colorChanged(color());
    }
}
