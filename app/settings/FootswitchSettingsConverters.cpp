/*
 * Translates footswitch settings between the device's enumerations and the views' own, in both
 * directions. Every setting has one table of pairs, held in a function-local static, and the two
 * static functions of its class only look a value up in it: toView for a device report, toDevice
 * for a view's request. Both directions read the same rows, so a new pair is entered once. A value
 * without a row ends in an exception, so callers need to be ready to catch it.
 */
#include "settings/FootswitchSettingsConverters.h"

#include "settings/SettingsEnumTable.h"

namespace GS = zorv::GlobalSettings;

namespace {

// Each table is built on first use, once and thread-safely, so no other static initialiser can see one
// half built.

const SettingsEnumTable<GS::PresetFootswitchModeLayout, PresetModeLayout::Layout>& presetLayouts()
{
    using D = GS::PresetFootswitchModeLayout;
    using V = PresetModeLayout;
    // Several device layouts share the view value Unknown, so a trip through the view can lose
    // information: _8Presets reads as Unknown, and Unknown turned back into a device value need
    // not give _8Presets again.
    static const SettingsEnumTable<D, V::Layout> table{
        {D::_6Presets, V::SixPresets},
        {D::_8Presets, V::Unknown},
        {D::_10Presets, V::Unknown},
        {D::_3Effects3Presets, V::ThreeEffectsThreePresets},
        {D::_3Presets3Effects, V::ThreePresetsThreeEffects},
        {D::_3Presets3Effects, V::Unknown},
        {D::_4Effects4Presets, V::Unknown},
        {D::_4Presets4Effects, V::Unknown},
        {D::_5Effects5Presets, V::Unknown},
        {D::_5Presets5Effects, V::Unknown},
    };
    return table;
}

const SettingsEnumTable<GS::SongsFootswitchModeLayoutAuto, SongsModeLayout::Layout>& songsLayouts()
{
    using D = GS::SongsFootswitchModeLayoutAuto;
    using V = SongsModeLayout;
    // These pairs are one to one, so a layout survives the trip both ways: _6PresetsLowerLeft
    // becomes SixPresetsLowerLeft and comes back the same. SongsModeLayout::Unknown has no row, as
    // it only stands for "nothing reported yet" in the views.
    static const SettingsEnumTable<D, V::Layout> table{
        {D::_6PresetsOff, V::SixPresetsOff},
        {D::_6PresetsLowerLeft, V::SixPresetsLowerLeft},
        {D::_6PresetsUpperLeft, V::SixPresetsUpperLeft},
        {D::_3Effects3PresetsOff, V::ThreeEffectsThreePresetsOff},
        {D::_3Effects3PresetsLowerLeft, V::ThreeEffectsThreePresetsLowerLeft},
        {D::_3Presets3EffectsOff, V::ThreePresetsThreeEffectsOff},
        {D::_3Presets3EffectsUpperLeft, V::ThreePresetsThreeEffectsUpperLeft},
    };
    return table;
}

const SettingsEnumTable<GS::SongsLabelDisplay, SongsLabelDisplay::Display>& songsLabelDisplays()
{
    using D = GS::SongsLabelDisplay;
    using V = SongsLabelDisplay;
    static const SettingsEnumTable<D, V::Display> table{
        {D::LabelAndPreset, V::LabelAndPreset},
        {D::LabelOnly, V::LabelOnly},
    };
    return table;
}

const SettingsEnumTable<GS::EffectsFootswitchModeLayout, EffectsModeLayout::Layout>& effectsLayouts()
{
    using D = GS::EffectsFootswitchModeLayout;
    using V = EffectsModeLayout;
    // Values are paired by name, not by number. The views count SixEffects as 0 and EightEffects
    // as 1, and QML may see those numbers, so a change in the device's numbering stays hidden
    // behind this table.
    static const SettingsEnumTable<D, V::Layout> table{
        {D::_8Effects, V::EightEffects},
        {D::_6Effects, V::SixEffects},
    };
    return table;
}

const SettingsEnumTable<GS::ModeLayout, ModeLayout::Layout>& modeLayouts()
{
    using D = GS::ModeLayout;
    using V = ModeLayout;
    // Daw and Unknown have no row on purpose: no report can turn into them, and asking for their
    // device value throws.
    static const SettingsEnumTable<D, V::Layout> table{
        {D::Preset, V::Preset},
        {D::Effect, V::Effect},
    };
    return table;
}

const SettingsEnumTable<GS::TapLed, TapLed::Value>& tapLeds()
{
    using D = GS::TapLed;
    using V = TapLed;
    // Every named view value has a row, so no named TapLed value is refused on its way to the
    // device. The views' numbers are On 0, Momentary 1, Off 2; a cast would need the device to
    // number them alike, the table does not.
    static const SettingsEnumTable<D, V::Value> table{
        {D::On, V::On},
        {D::Off, V::Off},
        {D::Momentary, V::Momentary},
    };
    return table;
}

const SettingsEnumTable<GS::TapTempoMode, TapTempoMode::Mode>& tapTempoModes()
{
    using D = GS::TapTempoMode;
    using V = TapTempoMode;
    static const SettingsEnumTable<D, V::Mode> table{
        {D::Global, V::Global},
        {D::Preset, V::Preset},
    };
    return table;
}

const SettingsEnumTable<GS::DefaultFootswitchColorActive, FootswitchColors::Rgb>& defaultColors()
{
    using D = GS::DefaultFootswitchColorActive;
    // The only colours with a device value are the ones listed here. The lookup from the view
    // needs one of exactly these constants; there is no search for the nearest colour.
    static const SettingsEnumTable<D, FootswitchColors::Rgb> table{
        {D::Off, FootswitchColors::Off},           {D::Pink, FootswitchColors::PinkFull},
        {D::Red, FootswitchColors::RedFull},       {D::Orange, FootswitchColors::OrangeFull},
        {D::Yellow, FootswitchColors::YellowFull}, {D::Green, FootswitchColors::GreenFull},
        {D::Cyan, FootswitchColors::CyanFull},     {D::Blue, FootswitchColors::BlueFull},
        {D::Purple, FootswitchColors::PurpleFull}, {D::Dim, FootswitchColors::Dim},
    };
    return table;
}

const SettingsEnumTable<GS::SceneChangeBehavior, SceneChangeBehavior::Behavior>& sceneBehaviors()
{
    using D = GS::SceneChangeBehavior;
    using V = SceneChangeBehavior;
    static const SettingsEnumTable<D, V::Behavior> table{
        {D::Retain, V::Retain},
        {D::Revert, V::Revert},
    };
    return table;
}

} // namespace

PresetModeLayout::Layout PresetModeLayout::fromSDKLayout(GS::PresetFootswitchModeLayout layout)
{
    return presetLayouts().toView(layout);
}

GS::PresetFootswitchModeLayout PresetModeLayout::toSDKLayout(Layout layout)
{
    // Unlike the songs and effects layouts, Unknown has rows here, so converting it gives a device
    // layout instead of throwing. A caller that must not change the layout has to hold Unknown
    // back itself.
    return presetLayouts().toDevice(layout);
}

SongsModeLayout::Layout SongsModeLayout::fromSDKLayout(GS::SongsFootswitchModeLayoutAuto layout)
{
    return songsLayouts().toView(layout);
}

GS::SongsFootswitchModeLayoutAuto SongsModeLayout::toSDKLayout(Layout layout)
{
    // Throws for Unknown, the value FootswitchUiSettings holds before the first report.
    return songsLayouts().toDevice(layout);
}

SongsLabelDisplay::Display SongsLabelDisplay::fromSDKDisplay(GS::SongsLabelDisplay display)
{
    return songsLabelDisplays().toView(display);
}

GS::SongsLabelDisplay SongsLabelDisplay::toSDKDisplay(Display display)
{
    return songsLabelDisplays().toDevice(display);
}

EffectsModeLayout::Layout EffectsModeLayout::fromSDKLayout(GS::EffectsFootswitchModeLayout layout)
{
    return effectsLayouts().toView(layout);
}

GS::EffectsFootswitchModeLayout EffectsModeLayout::toSDKLayout(Layout layout)
{
    return effectsLayouts().toDevice(layout);
}

ModeLayout::Layout ModeLayout::fromSDKLayout(GS::ModeLayout layout)
{
    return modeLayouts().toView(layout);
}

GS::ModeLayout ModeLayout::toSDKLayout(Layout layout)
{
    return modeLayouts().toDevice(layout);
}

TapLed::Value TapLed::fromSDKTapLed(GS::TapLed value)
{
    return tapLeds().toView(value);
}

GS::TapLed TapLed::toSDKTapLed(Value value)
{
    return tapLeds().toDevice(value);
}

TapTempoMode::Mode TapTempoMode::fromSDKTapTempoMode(GS::TapTempoMode mode)
{
    return tapTempoModes().toView(mode);
}

GS::TapTempoMode TapTempoMode::toSDKTapTempoMode(Mode mode)
{
    return tapTempoModes().toDevice(mode);
}

FootswitchColors::Rgb DefaultFootswitchColor::fromSDKColor(GS::DefaultFootswitchColorActive color)
{
    return defaultColors().toView(color);
}

GS::DefaultFootswitchColorActive DefaultFootswitchColor::toSDKColor(FootswitchColors::Rgb color)
{
    // Serves all four default colours, active and inactive, since the device uses this one
    // enumeration for each of them.
    return defaultColors().toDevice(color);
}

SceneChangeBehavior::Behavior SceneChangeBehavior::fromSDKSceneBehavior(GS::SceneChangeBehavior behavior)
{
    return sceneBehaviors().toView(behavior);
}

GS::SceneChangeBehavior SceneChangeBehavior::toSDKSceneBehavior(Behavior behavior)
{
    return sceneBehaviors().toDevice(behavior);
}
