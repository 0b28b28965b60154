#pragma once

#include "Shared/GlobalSettings.h"
#include "footswitches/FootswitchEnums.h"

#include <QObject>

// Translators between the footswitch settings as the device numbers them and as the views name them. Each
// device-to-view function throws std::out_of_range for a device value it has no pair for; each
// view-to-device function throws std::invalid_argument ("Cannot retrieve map key ...") for a view value the
// device cannot hold. The classes exist for their enumerations and static functions; the views may create
// them only to name the values.

class PresetModeLayout : public QObject
{
    Q_OBJECT

public:
    // Only three of the device's layouts can be shown; every other one reads as Unknown.
    enum Layout : int
    {
        Unknown = 0,
        SixPresets = 1,
        ThreeEffectsThreePresets = 2,
        ThreePresetsThreeEffects = 3,
    };
    Q_ENUM(Layout)

    explicit PresetModeLayout(QObject* parent = nullptr) : QObject(parent) {}

    static Layout fromSDKLayout(zorv::GlobalSettings::PresetFootswitchModeLayout layout);
    // Unknown gives one of the layouts that read as Unknown.
    static zorv::GlobalSettings::PresetFootswitchModeLayout toSDKLayout(Layout layout);
};

class SongsModeLayout : public QObject
{
    Q_OBJECT

public:
    enum Layout : int
    {
        Unknown = 0,
        SixPresetsOff = 1,
        SixPresetsLowerLeft = 2,
        SixPresetsUpperLeft = 3,
        ThreeEffectsThreePresetsOff = 4,
        ThreeEffectsThreePresetsLowerLeft = 5,
        ThreePresetsThreeEffectsOff = 6,
        ThreePresetsThreeEffectsUpperLeft = 7,
    };
    Q_ENUM(Layout)

    explicit SongsModeLayout(QObject* parent = nullptr) : QObject(parent) {}

    static Layout fromSDKLayout(zorv::GlobalSettings::SongsFootswitchModeLayoutAuto layout);
    static zorv::GlobalSettings::SongsFootswitchModeLayoutAuto toSDKLayout(Layout layout);
};

class SongsLabelDisplay : public QObject
{
    Q_OBJECT

public:
    enum Display : int
    {
        Unknown = 0,
        LabelAndPreset = 1,
        LabelOnly = 2,
    };
    Q_ENUM(Display)

    explicit SongsLabelDisplay(QObject* parent = nullptr) : QObject(parent) {}

    static Display fromSDKDisplay(zorv::GlobalSettings::SongsLabelDisplay display);
    static zorv::GlobalSettings::SongsLabelDisplay toSDKDisplay(Display display);
};

class EffectsModeLayout : public QObject
{
    Q_OBJECT

public:
    enum Layout : int
    {
        SixEffects = 0,
        EightEffects = 1,
        Unknown = 2,
    };
    Q_ENUM(Layout)

    explicit EffectsModeLayout(QObject* parent = nullptr) : QObject(parent) {}

    static Layout fromSDKLayout(zorv::GlobalSettings::EffectsFootswitchModeLayout layout);
    static zorv::GlobalSettings::EffectsFootswitchModeLayout toSDKLayout(Layout layout);
};

class ModeLayout : public QObject
{
    Q_OBJECT

public:
    // Daw and Unknown are the application's own; the device never holds them.
    enum Layout : int
    {
        Preset = 0,
        Effect = 1,
        Daw = 2,
        Unknown = 3,
    };
    Q_ENUM(Layout)

    explicit ModeLayout(QObject* parent = nullptr) : QObject(parent) {}

    static Layout fromSDKLayout(zorv::GlobalSettings::ModeLayout layout);
    static zorv::GlobalSettings::ModeLayout toSDKLayout(Layout layout);
};

class TapLed : public QObject
{
    Q_OBJECT

public:
    enum Value : int
    {
        On = 0,
        Momentary = 1,
        Off = 2,
    };
    Q_ENUM(Value)

    explicit TapLed(QObject* parent = nullptr) : QObject(parent) {}

    static Value fromSDKTapLed(zorv::GlobalSettings::TapLed value);
    static zorv::GlobalSettings::TapLed toSDKTapLed(Value value);
};

class TapTempoMode : public QObject
{
    Q_OBJECT

public:
    enum Mode : int
    {
        Global = 0,
        Preset = 1,
    };
    Q_ENUM(Mode)

    explicit TapTempoMode(QObject* parent = nullptr) : QObject(parent) {}

    static Mode fromSDKTapTempoMode(zorv::GlobalSettings::TapTempoMode mode);
    static zorv::GlobalSettings::TapTempoMode toSDKTapTempoMode(Mode mode);
};

// The global default colour of preset footswitches: only Off, Dim and the full-strength colours but white
// can be chosen.
class DefaultFootswitchColor : public QObject
{
    Q_OBJECT

public:
    explicit DefaultFootswitchColor(QObject* parent = nullptr) : QObject(parent) {}

    static FootswitchColors::Rgb fromSDKColor(zorv::GlobalSettings::DefaultFootswitchColorActive color);
    static zorv::GlobalSettings::DefaultFootswitchColorActive toSDKColor(FootswitchColors::Rgb color);
};

class SceneChangeBehavior : public QObject
{
    Q_OBJECT

public:
    enum Behavior : int
    {
        Retain = 0,
        Revert = 1,
    };
    Q_ENUM(Behavior)

    explicit SceneChangeBehavior(QObject* parent = nullptr) : QObject(parent) {}

    static Behavior fromSDKSceneBehavior(zorv::GlobalSettings::SceneChangeBehavior behavior);
    static zorv::GlobalSettings::SceneChangeBehavior toSDKSceneBehavior(Behavior behavior);
};
