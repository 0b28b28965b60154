/*
 * Keeps the values of the global footswitch settings that the views show and moves changes between
 * views and device. A view's write passes through a setter, which converts it and hands it to the
 * manager without touching the stored value. The manager's report later comes back through the
 * callbacks made in subscribe, which convert it, store it and emit the change signal. A refusal
 * takes a third path and is announced under the property's name. Only the mode skips the round
 * trip and is stored at once.
 */
#include "settings/FootswitchUiSettings.h"

#include "device-bridge/IFootswitchSettingsManager.h"
#include "settings/SettingsGuard.h"
#include "settings/SettingsQmlTypes.h"

namespace GS = zorv::GlobalSettings;

namespace {

// Sends a view value the views asked for, converted, unless it is the value already shown.
template <typename View, typename Convert, typename Send>
void sendIfChanged(const IFootswitchSettingsManager* manager, const char* where, View held, View wanted,
                   Convert convert, Send send)
{
    // The comparison is with the shown value, not with the last one sent: with On shown, writing
    // Off twice before a report arrives sends Off twice. It also holds back a preset layout of
    // Unknown while Unknown is shown; otherwise, with _8Presets on the device, writing back what
    // is shown could select another layout.
    if (!manager || held == wanted) {
        return;
    }
    // The conversion must stay inside the guarded call and ahead of the send. When it throws, as
    // for SongsModeLayout::Unknown, send is never reached and the exception is left to the guard
    // instead of escaping into the view's property write.
    settingsGuarded(where, [&] { send(convert(wanted)); });
}

} // namespace

FootswitchUiSettings::FootswitchUiSettings(IFootswitchSettingsManager* manager) : mManager(manager)
{
    // Done before subscribing, so the types are registered by the time a report can emit a signal
    // carrying one of them, and done without a manager too, as the views can still read the
    // default values.
    registerSettingsMetaTypes();
    // Without a manager the object still works as a holder of defaults: the setters send nothing,
    // and only the mode can change.
    if (mManager) {
        subscribe();
    }
}

void FootswitchUiSettings::subscribe()
{
    // Each name must match its Q_PROPERTY exactly, because changeRefused passes it on as the only
    // hint of which write failed. A misspelt name would leave a watch on that property waiting.
    // The mode has no entry, since its setter sends nothing that could be refused.
    forwardRefusals(*mManager, this,
                    {
                     {DeviceRefusal::setPresetFootswitchModeLayoutFailed, "presetModeLayout"},
                     {DeviceRefusal::setSongsFootswitchModeLayoutAutoFailed, "songsModeLayout"},
                     {DeviceRefusal::setSongsLabelDisplayFailed, "songsLabelDisplay"},
                     {DeviceRefusal::setEffectsFootswitchModeLayoutFailed, "effectsModeLayout"},
                     {DeviceRefusal::setTapLedFailed, "tapLed"},
                     {DeviceRefusal::setTapTempoModeFailed, "tapTempoMode"},
                     {DeviceRefusal::setSceneBehaviorFailed, "sceneChangeBehavior"},
                     {DeviceRefusal::setCloseTunerOnPresetLoadFailed, "closeTunerOnPresetLoad"},
                     {DeviceRefusal::setDefaultFootswitchColorActiveFailed, "defaultActiveColor"},
                     {DeviceRefusal::setDefaultFootswitchColorInactiveFailed, "defaultInactiveColor"},
                     {DeviceRefusal::setDefaultPresetFootswitchColorFailed, "defaultPresetColor"},
                     {DeviceRefusal::setDefaultPresetFootswitchColorInactiveFailed, "defaultPresetColorInactive"},
                    },
                    [this](const QString& setting) { emit changeRefused(setting); });
    // Each report is converted and stored when it differs; a device value without a view value is logged
    // and leaves the shown value.
    const auto report = [this](const char* where, auto& field, auto convert, auto announce) {
        // The returned callback outlives this call, so what it captures must as well. The field is
        // held by reference and has to be a member, never a local; the text is held as a bare
        // pointer and has to be a string literal. The device parameter is generic, which lets one
        // helper serve every converted setting.
        return [this, where, &field, convert, announce](auto device) {
            // The conversion is evaluated before storeIfChanged is entered, so a throw leaves the
            // field as it was and emits nothing.
            settingsGuarded(where, [&] { storeIfChanged(field, convert(device), announce); });
        };
    };
    // The field starts as Unknown, so a first report of _6Presets emits a change, while a first
    // report of _8Presets, which also reads as Unknown, emits none.
    mManager->callOnPresetModeLayoutChanged(
        this, report("Preset layout report", mPresetModeLayout, &PresetModeLayout::fromSDKLayout,
                     [this](PresetModeLayout::Layout v) { emit presetModeLayoutChanged(v); }));
    mManager->callOnSongsModeLayoutChanged(
        this, report("Songs layout report", mSongsModeLayout, &SongsModeLayout::fromSDKLayout,
                     [this](SongsModeLayout::Layout v) { emit songsModeLayoutChanged(v); }));
    mManager->callOnSongsLabelDisplayChanged(
        this, report("Song label report", mSongsLabelDisplay, &SongsLabelDisplay::fromSDKDisplay,
                     [this](SongsLabelDisplay::Display v) { emit songsLabelDisplayChanged(v); }));
    mManager->callOnEffectsModeLayoutChanged(
        this, report("Effects layout report", mEffectsModeLayout, &EffectsModeLayout::fromSDKLayout,
                     [this](EffectsModeLayout::Layout v) { emit effectsModeLayoutChanged(v); }));
    // The device can still overwrite a mode that the views set: with Daw shown, a report of Preset
    // replaces it and emits modeLayoutChanged.
    mManager->callOnModeLayoutChanged(this,
                                      report("Mode report", mModeLayout, &ModeLayout::fromSDKLayout,
                                             [this](ModeLayout::Layout v) { emit modeLayoutChanged(v); }));
    // The default is On, so a first report of On causes no signal. A listener should read the
    // getter once rather than wait for the first change.
    mManager->callOnTapLedChanged(this, report("Tap LED report", mTapLed, &TapLed::fromSDKTapLed,
                                               [this](TapLed::Value v) { emit tapLedChanged(v); }));
    mManager->callOnTapTempoModeChanged(
        this, report("Tap tempo mode report", mTapTempoMode, &TapTempoMode::fromSDKTapTempoMode,
                     [this](TapTempoMode::Mode v) { emit tapTempoModeChanged(v); }));
    // The four colour reports share a converter and a log text, and differ only in field and
    // signal. Take care to keep each field with its own signal, as the compiler would accept a
    // mix-up.
    mManager->callOnDefaultFootswitchColorActiveChanged(
        this, report("Default colour report", mDefaultActiveColor, &DefaultFootswitchColor::fromSDKColor,
                     [this](FootswitchColors::Rgb v) { emit defaultActiveColorChanged(v); }));
    mManager->callOnDefaultFootswitchColorInactiveChanged(
        this, report("Default colour report", mDefaultInactiveColor, &DefaultFootswitchColor::fromSDKColor,
                     [this](FootswitchColors::Rgb v) { emit defaultInactiveColorChanged(v); }));
    mManager->callOnDefaultPresetFootswitchColorChanged(
        this, report("Default colour report", mDefaultPresetColor, &DefaultFootswitchColor::fromSDKColor,
                     [this](FootswitchColors::Rgb v) { emit defaultPresetColorChanged(v); }));
    mManager->callOnDefaultPresetFootswitchColorInactiveChanged(
        this,
        report("Default colour report", mDefaultPresetColorInactive, &DefaultFootswitchColor::fromSDKColor,
               [this](FootswitchColors::Rgb v) { emit defaultPresetColorInactiveChanged(v); }));
    mManager->callOnSceneChangeBehaviorChanged(
        this,
        report("Scene behaviour report", mSceneChangeBehavior, &SceneChangeBehavior::fromSDKSceneBehavior,
               [this](SceneChangeBehavior::Behavior v) { emit sceneChangeBehaviorChanged(v); }));
    // A bool has the same form on both sides, so there is no conversion that could throw and this
    // callback needs no guard.
    mManager->callOnCloseTunerOnPresetLoadChanged(this, [this](bool close) {
        storeIfChanged(mCloseTunerOnPresetLoad, close,
                       [this](bool v) { emit closeTunerOnPresetLoadChanged(v); });
    });
}

void FootswitchUiSettings::setPresetModeLayout(PresetModeLayout::Layout layout)
{
    // The lambda uses mManager without a check, which holds because sendIfChanged returns before
    // calling it when the manager is null. The other setters built on sendIfChanged rely on the
    // same order.
    sendIfChanged(mManager, "Preset layout", mPresetModeLayout, layout, &PresetModeLayout::toSDKLayout,
                  [this](GS::PresetFootswitchModeLayout d) { mManager->setPresetModeLayout(d); });
}

void FootswitchUiSettings::setSongsModeLayout(SongsModeLayout::Layout layout)
{
    sendIfChanged(mManager, "Songs layout", mSongsModeLayout, layout, &SongsModeLayout::toSDKLayout,
                  [this](GS::SongsFootswitchModeLayoutAuto d) { mManager->setSongsModeLayout(d); });
}

void FootswitchUiSettings::setSongsLabelDisplay(SongsLabelDisplay::Display display)
{
    sendIfChanged(mManager, "Song label", mSongsLabelDisplay, display, &SongsLabelDisplay::toSDKDisplay,
                  [this](GS::SongsLabelDisplay d) { mManager->setSongsLabelDisplay(d); });
}

void FootswitchUiSettings::setEffectsModeLayout(EffectsModeLayout::Layout layout)
{
    // EffectsModeLayout::Unknown differs from any value shown here, so it gets as far as the
    // conversion, which throws, and nothing is sent.
    sendIfChanged(mManager, "Effects layout", mEffectsModeLayout, layout, &EffectsModeLayout::toSDKLayout,
                  [this](GS::EffectsFootswitchModeLayout d) { mManager->setEffectsModeLayout(d); });
}

void FootswitchUiSettings::setModeLayout(ModeLayout::Layout layout)
{
    // Stored directly because Daw and Unknown have no device value and could never come back as a
    // report. Nothing goes to the manager, so the change is seen at once and works without one.
    storeIfChanged(mModeLayout, layout, [this](ModeLayout::Layout v) { emit modeLayoutChanged(v); });
}

void FootswitchUiSettings::setTapLed(TapLed::Value value)
{
    sendIfChanged(mManager, "Tap LED", mTapLed, value, &TapLed::toSDKTapLed,
                  [this](GS::TapLed d) { mManager->setTapLed(d); });
}

void FootswitchUiSettings::setTapTempoMode(TapTempoMode::Mode mode)
{
    sendIfChanged(mManager, "Tap tempo mode", mTapTempoMode, mode, &TapTempoMode::toSDKTapTempoMode,
                  [this](GS::TapTempoMode d) { mManager->setTapTempoMode(d); });
}

void FootswitchUiSettings::setDefaultActiveColor(FootswitchColors::Rgb color)
{
    sendIfChanged(
        mManager, "Default colour", mDefaultActiveColor, color, &DefaultFootswitchColor::toSDKColor,
        [this](GS::DefaultFootswitchColorActive d) { mManager->setDefaultFootswitchColorActive(d); });
}

void FootswitchUiSettings::setDefaultInactiveColor(FootswitchColors::Rgb color)
{
    // The device type is named after the active colour but is also the one for inactive colours;
    // the manager call alone decides which setting is written.
    sendIfChanged(
        mManager, "Default colour", mDefaultInactiveColor, color, &DefaultFootswitchColor::toSDKColor,
        [this](GS::DefaultFootswitchColorActive d) { mManager->setDefaultFootswitchColorInactive(d); });
}

void FootswitchUiSettings::setDefaultPresetColor(FootswitchColors::Rgb color)
{
    sendIfChanged(
        mManager, "Default colour", mDefaultPresetColor, color, &DefaultFootswitchColor::toSDKColor,
        [this](GS::DefaultFootswitchColorActive d) { mManager->setDefaultPresetFootswitchColor(d); });
}

void FootswitchUiSettings::setDefaultPresetColorInactive(FootswitchColors::Rgb color)
{
    sendIfChanged(
        mManager, "Default colour", mDefaultPresetColorInactive, color, &DefaultFootswitchColor::toSDKColor,
        [this](GS::DefaultFootswitchColorActive d) { mManager->setDefaultPresetFootswitchColorInactive(d); });
}

void FootswitchUiSettings::setSceneChangeBehavior(SceneChangeBehavior::Behavior behavior)
{
    // The stored behaviour stays as it is until the report arrives: with Retain shown, writing
    // Revert leaves the getter at Retain until then.
    sendIfChanged(mManager, "Scene behaviour", mSceneChangeBehavior, behavior,
                  &SceneChangeBehavior::toSDKSceneBehavior,
                  [this](GS::SceneChangeBehavior d) { mManager->setSceneChangeBehavior(d); });
}

void FootswitchUiSettings::setCloseTunerOnPresetLoad(bool close)
{
    // Makes the same two checks as sendIfChanged, written out because a bool needs no conversion.
    // The field is again left for the report to update.
    if (close != mCloseTunerOnPresetLoad && mManager) {
        mManager->setCloseTunerOnPresetLoad(close);
    }
}
