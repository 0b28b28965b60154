#pragma once

#include "front-panel/FootswitchLedData.h"
#include "library/PresetListNavigator.h"
#include "library/PresetListSelector.h"
#include "library/SongFootswitchAssignmentModel.h"
#include "settings/FootswitchUiSettings.h"
#include "settings/PresetSettingsUiModel.h"

#include <QPointer>

// The light of a song's preset footswitch on screen: the footswitch's own colours, where they are Default
// the preset's colours (live ones while that preset is the loaded user preset), then the global default
// preset colours. The five sources are weak: a destroyed one counts as not set. GUI thread only.
class SongPresetFootswitchLedData : public FootswitchLedData
{
    Q_OBJECT
    Q_PROPERTY(SongFootswitchAssignmentModel* assignment READ assignment WRITE setAssignment NOTIFY
                   assignmentChanged)
    Q_PROPERTY(FootswitchUiSettings* footswitchSettings READ footswitchSettings WRITE setFootswitchSettings)
    Q_PROPERTY(PresetSettingsUiModel* presetSettings READ presetSettings WRITE setPresetSettings)
    Q_PROPERTY(PresetListNavigator* presetDataProvider READ presetDataProvider WRITE setPresetDataProvider)
    Q_PROPERTY(PresetListSelector* presetListProvider READ presetListProvider WRITE setPresetListProvider)

public:
    explicit SongPresetFootswitchLedData(QObject* parent = nullptr);

    FootswitchColors::Rgb color() const override;
    bool initialized() const override;

    // Off until all five sources are set, and for a preset slot outside the user preset list.
    Q_INVOKABLE FootswitchColors::Rgb ledColor(FootswitchColors::Rgb assignmentActiveColor,
                                               FootswitchColors::Rgb assignmentInactiveColor,
                                               bool assignmentActive) const;

    SongFootswitchAssignmentModel* assignment() const { return mAssignment; }
    void setAssignment(SongFootswitchAssignmentModel* assignment);
    FootswitchUiSettings* footswitchSettings() const { return mFootswitchSettings; }
    void setFootswitchSettings(FootswitchUiSettings* settings);
    PresetSettingsUiModel* presetSettings() const { return mPresetSettings; }
    void setPresetSettings(PresetSettingsUiModel* settings);
    PresetListNavigator* presetDataProvider() const { return mNavigator; }
    void setPresetDataProvider(PresetListNavigator* navigator);
    PresetListSelector* presetListProvider() const { return mSelector; }
    void setPresetListProvider(PresetListSelector* selector);

signals:
    void assignmentChanged(SongFootswitchAssignmentModel* assignment);

private:
    void announceIfInitialized();

    QPointer<SongFootswitchAssignmentModel> mAssignment;
    QPointer<FootswitchUiSettings> mFootswitchSettings;
    QPointer<PresetSettingsUiModel> mPresetSettings;
    QPointer<PresetListNavigator> mNavigator;
    QPointer<PresetListSelector> mSelector;
};
