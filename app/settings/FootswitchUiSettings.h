#pragma once

#include "footswitches/FootswitchEnums.h"
#include "library/SongsModeLayoutProvider.h"
#include "settings/FootswitchSettingsConverters.h"

#include <QObject>

class IFootswitchSettingsManager;

// The device's global footswitch settings: the layouts of the preset, songs and effects modes, the mode
// itself, song labels, tap LED and tempo, the four default colours, scene changes and the tuner on preset
// loads. A write from the views is converted and sent only when it differs from the shown value, and the
// property follows the device's report; a value the device cannot hold is logged and sends nothing. The
// mode is the one property the views set directly (the device reports only Preset and Effect). GUI thread
// only. The song models read the songs mode layout through SongsModeLayoutProvider.
class FootswitchUiSettings : public QObject, public SongsModeLayoutProvider
{
    Q_OBJECT
    Q_PROPERTY(PresetModeLayout::Layout presetModeLayout READ getPresetModeLayout WRITE setPresetModeLayout
                   NOTIFY presetModeLayoutChanged)
    Q_PROPERTY(SongsModeLayout::Layout songsModeLayout READ getSongsModeLayout WRITE setSongsModeLayout NOTIFY
                   songsModeLayoutChanged)
    Q_PROPERTY(SongsLabelDisplay::Display songsLabelDisplay READ getSongsLabelDisplay WRITE
                   setSongsLabelDisplay NOTIFY songsLabelDisplayChanged)
    Q_PROPERTY(EffectsModeLayout::Layout effectsModeLayout READ getEffectsModeLayout WRITE
                   setEffectsModeLayout NOTIFY effectsModeLayoutChanged)
    Q_PROPERTY(ModeLayout::Layout modeLayout READ getModeLayout WRITE setModeLayout NOTIFY modeLayoutChanged)
    Q_PROPERTY(TapLed::Value tapLed READ getTapLed WRITE setTapLed NOTIFY tapLedChanged)
    Q_PROPERTY(
        TapTempoMode::Mode tapTempoMode READ getTapTempoMode WRITE setTapTempoMode NOTIFY tapTempoModeChanged)
    Q_PROPERTY(FootswitchColors::Rgb defaultActiveColor READ getDefaultActiveColor WRITE setDefaultActiveColor
                   NOTIFY defaultActiveColorChanged)
    Q_PROPERTY(FootswitchColors::Rgb defaultInactiveColor READ getDefaultInactiveColor WRITE
                   setDefaultInactiveColor NOTIFY defaultInactiveColorChanged)
    Q_PROPERTY(FootswitchColors::Rgb defaultPresetColor READ getDefaultPresetColor WRITE setDefaultPresetColor
                   NOTIFY defaultPresetColorChanged)
    Q_PROPERTY(FootswitchColors::Rgb defaultPresetColorInactive READ getDefaultPresetColorInactive WRITE
                   setDefaultPresetColorInactive NOTIFY defaultPresetColorInactiveChanged)
    Q_PROPERTY(SceneChangeBehavior::Behavior sceneChangeBehavior READ getSceneChangeBehavior WRITE
                   setSceneChangeBehavior NOTIFY sceneChangeBehaviorChanged)
    Q_PROPERTY(bool closeTunerOnPresetLoad READ getCloseTunerOnPresetLoad WRITE setCloseTunerOnPresetLoad
                   NOTIFY closeTunerOnPresetLoadChanged)

public:
    // The manager is not owned and must outlive the model.
    explicit FootswitchUiSettings(IFootswitchSettingsManager* manager);

    PresetModeLayout::Layout getPresetModeLayout() const { return mPresetModeLayout; }
    SongsModeLayout::Layout getSongsModeLayout() const override { return mSongsModeLayout; }
    SongsLabelDisplay::Display getSongsLabelDisplay() const { return mSongsLabelDisplay; }
    EffectsModeLayout::Layout getEffectsModeLayout() const { return mEffectsModeLayout; }
    ModeLayout::Layout getModeLayout() const { return mModeLayout; }
    TapLed::Value getTapLed() const { return mTapLed; }
    TapTempoMode::Mode getTapTempoMode() const { return mTapTempoMode; }
    FootswitchColors::Rgb getDefaultActiveColor() const { return mDefaultActiveColor; }
    FootswitchColors::Rgb getDefaultInactiveColor() const { return mDefaultInactiveColor; }
    FootswitchColors::Rgb getDefaultPresetColor() const { return mDefaultPresetColor; }
    FootswitchColors::Rgb getDefaultPresetColorInactive() const { return mDefaultPresetColorInactive; }
    SceneChangeBehavior::Behavior getSceneChangeBehavior() const { return mSceneChangeBehavior; }
    bool getCloseTunerOnPresetLoad() const { return mCloseTunerOnPresetLoad; }

    void setPresetModeLayout(PresetModeLayout::Layout layout);
    void setSongsModeLayout(SongsModeLayout::Layout layout);
    void setSongsLabelDisplay(SongsLabelDisplay::Display display);
    void setEffectsModeLayout(EffectsModeLayout::Layout layout);
    void setModeLayout(ModeLayout::Layout layout);
    void setTapLed(TapLed::Value value);
    void setTapTempoMode(TapTempoMode::Mode mode);
    void setDefaultActiveColor(FootswitchColors::Rgb color);
    void setDefaultInactiveColor(FootswitchColors::Rgb color);
    void setDefaultPresetColor(FootswitchColors::Rgb color);
    void setDefaultPresetColorInactive(FootswitchColors::Rgb color);
    void setSceneChangeBehavior(SceneChangeBehavior::Behavior behavior);
    void setCloseTunerOnPresetLoad(bool close);

signals:
    void presetModeLayoutChanged(PresetModeLayout::Layout layout);
    // The device refused to change `setting` (the name of the property the views wrote): a watch waiting
    // for it ends at once.
    void changeRefused(const QString& setting);
    void songsModeLayoutChanged(SongsModeLayout::Layout layout);
    void songsLabelDisplayChanged(SongsLabelDisplay::Display display);
    void effectsModeLayoutChanged(EffectsModeLayout::Layout layout);
    void modeLayoutChanged(ModeLayout::Layout layout);
    void tapLedChanged(TapLed::Value value);
    void tapTempoModeChanged(TapTempoMode::Mode mode);
    void defaultActiveColorChanged(FootswitchColors::Rgb color);
    void defaultInactiveColorChanged(FootswitchColors::Rgb color);
    void defaultPresetColorChanged(FootswitchColors::Rgb color);
    void defaultPresetColorInactiveChanged(FootswitchColors::Rgb color);
    void sceneChangeBehaviorChanged(SceneChangeBehavior::Behavior behavior);
    void closeTunerOnPresetLoadChanged(bool close);

private:
    void subscribe();

    IFootswitchSettingsManager* mManager;
    PresetModeLayout::Layout mPresetModeLayout = PresetModeLayout::Unknown;
    SongsModeLayout::Layout mSongsModeLayout = SongsModeLayout::Unknown;
    SongsLabelDisplay::Display mSongsLabelDisplay = SongsLabelDisplay::Unknown;
    EffectsModeLayout::Layout mEffectsModeLayout = EffectsModeLayout::SixEffects;
    ModeLayout::Layout mModeLayout = ModeLayout::Preset;
    TapLed::Value mTapLed = TapLed::On;
    TapTempoMode::Mode mTapTempoMode = TapTempoMode::Global;
    FootswitchColors::Rgb mDefaultActiveColor = FootswitchColors::RedFull;
    FootswitchColors::Rgb mDefaultInactiveColor = FootswitchColors::Off;
    FootswitchColors::Rgb mDefaultPresetColor = FootswitchColors::BlueFull;
    FootswitchColors::Rgb mDefaultPresetColorInactive = FootswitchColors::Off;
    SceneChangeBehavior::Behavior mSceneChangeBehavior = SceneChangeBehavior::Retain;
    bool mCloseTunerOnPresetLoad = true;
};
