// The device's global settings: their reports, the user preferences, the global footswitch settings, the
// tuner, and the factory reset. A setter only queues its command; the new value reaches the models when
// the device reports it, through the same signal as a change made on the device itself.

#include "device-bridge/ConnectionManager.h"

#include "Connection/CalvexVexa.h"
#include "device-bridge/ConnectionManagerInternal.h"

#include <string>
#include <utility>

using connection_manager_internal::subscribe;

// Relays the device's settings reports as Qt signals and sends the application's settings and
// tuner commands to the device. The setup function attaches one slot per settings signal and
// dereferences mDevice directly, so a device must be set before it runs. The setters test mDevice
// first and do nothing without one, giving the caller no sign of it. No value is cached here: a
// model learns the current state from the callbacks it registers through the callOn functions.
// Those pass the signal, the context and the moved callback to subscribe() and return the
// connection, with which the caller can end the subscription.
void ConnectionManager::setupGlobalSettingsObservables()
{
    using namespace zorv::GlobalSettings;
    // A local shorthand for the attachments below. The slots capture this and not the reference,
    // so none of them depends on it after the function returns.
    zorv::SettingsInterface& settings = mDevice->mSettingsInterface;
    // Each report is emitted here, on the device worker, and reaches its subscribers by one queued hop.
    attachEventSlot(settings.SystemFirmwareVersionReceived,
                    [this](const std::string& version) { emit systemFirmwareVersionReceived(version); });
    // A card that is not mounted is news too: the report goes on with its empty path.
    attachEventSlot(settings.isSdCardMountedReceived, [this](bool mounted, const std::string& path) {
        emit isSdCardMountedReceived(mounted, path);
    });
    // The signal changes name on the way: the device's favorite block presets flag is what
    // subscribers know as showing only favorite blocks. The value is not inverted.
    attachEventSlot(settings.ShowFavoriteBlockPresetsChanged,
                    [this](bool show) { emit showOnlyFavoriteBlocksChanged(show); });
    attachEventSlot(settings.RetainGlobalEqChanged,
                    [this](bool retain) { emit retainGlobalEQChanged(retain); });
    attachEventSlot(settings.DisplayBrightnessAutoChanged,
                    [this](bool enabled) { emit displayBrightnessAutoChanged(enabled); });
    // The level is passed on unscaled, in the same float form that setDisplayBrightnessLevel()
    // sends.
    attachEventSlot(settings.DisplayBrightnessLevelChanged,
                    [this](float level) { emit displayBrightnessLevelChanged(level); });
    attachEventSlot(settings.LooperPositionChanged,
                    [this](LooperPosition position) { emit looperPositionChanged(position); });
    attachEventSlot(settings.TunerDisplayChanged,
                    [this](TunerDisplay display) { emit tunerDisplayChanged(display); });
    // The device says signal chain where the application says signal path; both names stand for
    // the same flag, here and in setWrapAroundSignalPath().
    attachEventSlot(settings.WrapAroundSignalChainChanged,
                    [this](bool enabled) { emit wrapAroundSignalPathChanged(enabled); });
    attachEventSlot(settings.SeamlessDelayChanged,
                    [this](bool enabled) { emit seamlessDelayChanged(enabled); });
    attachEventSlot(settings.PresetFootswitchModeLayoutChanged,
                    [this](PresetFootswitchModeLayout layout) { emit presetModeLayoutChanged(layout); });
    // The payload is the Auto layout type although the signal's name lacks the word. The setter
    // and the subscription for this setting use the same type.
    attachEventSlot(settings.SongsFootswitchModeLayoutChanged,
                    [this](SongsFootswitchModeLayoutAuto layout) { emit songsModeLayoutChanged(layout); });
    attachEventSlot(settings.SongsLabelDisplayChanged,
                    [this](SongsLabelDisplay display) { emit songsLabelDisplayChanged(display); });
    attachEventSlot(settings.EffectsFootswitchModeLayoutChanged,
                    [this](EffectsFootswitchModeLayout layout) { emit effectsModeLayoutChanged(layout); });
    // The overall mode layout is a setting apart from the preset, songs and effects layouts above,
    // with its own type and signal.
    attachEventSlot(settings.ModeLayoutChanged,
                    [this](ModeLayout layout) { emit modeLayoutChanged(layout); });
    attachEventSlot(settings.TapLedChanged, [this](TapLed tapLed) { emit tapLedChanged(tapLed); });
    attachEventSlot(settings.TapTempoModeChanged,
                    [this](TapTempoMode mode) { emit tapTempoModeChanged(mode); });
    attachEventSlot(settings.DefaultFootswitchColorActiveChanged, [this](DefaultFootswitchColorActive color) {
        emit defaultFootswitchColorActiveChanged(color);
    });
    // The inactive color is also expressed in the DefaultFootswitchColorActive type. The four
    // color signals therefore look alike to the compiler, and attaching one to the wrong emit
    // would go unnoticed.
    attachEventSlot(
        settings.DefaultFootswitchColorInactiveChanged,
        [this](DefaultFootswitchColorActive color) { emit defaultFootswitchColorInactiveChanged(color); });
    // The preset footswitch defaults are reported apart from the general footswitch defaults, so a
    // change to one pair sends no signal for the other from here.
    attachEventSlot(settings.DefaultPresetFootswitchColorChanged, [this](DefaultFootswitchColorActive color) {
        emit defaultPresetFootswitchColorChanged(color);
    });
    attachEventSlot(settings.DefaultPresetFootswitchColorInactiveChanged,
                    [this](DefaultFootswitchColorActive color) {
                        emit defaultPresetFootswitchColorInactiveChanged(color);
                    });
    attachEventSlot(settings.SceneChangeBehaviorChanged,
                    [this](SceneChangeBehavior behavior) { emit sceneChangeBehaviorChanged(behavior); });
    attachEventSlot(settings.CloseTunerOnPresetLoadChanged,
                    [this](bool close) { emit closeTunerOnPresetLoadChanged(close); });
    attachEventSlot(settings.InstrumentInputPadActiveChanged,
                    [this](bool active) { emit instrumentInputPadChanged(active); });
    // Changed and Reported are separate device signals for the same gain and stay separate here. A
    // subscriber that needs both kinds of news has to listen to both.
    attachEventSlot(settings.LineInputGainChanged, [this](int gain) { emit lineInputGainChanged(gain); });
    attachEventSlot(settings.MicInputGainChanged, [this](int gain) { emit micInputGainChanged(gain); });
    attachEventSlot(settings.LineInputGainReported, [this](int gain) { emit lineInputGainReported(gain); });
    attachEventSlot(settings.MicInputGainReported, [this](int gain) { emit micInputGainReported(gain); });
    attachEventSlot(settings.Plus45PhantomPowerChanged,
                    [this](bool enabled) { emit plus45PhantomPowerChanged(enabled); });
    attachEventSlot(settings.Loop3LevelChanged, [this](Loop3Level level) { emit loop3LevelChanged(level); });
    attachEventSlot(settings.Loop4LevelChanged, [this](Loop4Level level) { emit loop4LevelChanged(level); });
    // The level of an output pair and the outputs setting attached below are two different
    // reports. The Qt names drop the plural: Outputs1Level arrives as output1LevelChanged.
    attachEventSlot(settings.Outputs1LevelChanged,
                    [this](Outputs1Level level) { emit output1LevelChanged(level); });
    attachEventSlot(settings.Outputs2LevelChanged,
                    [this](Outputs2Level level) { emit output2LevelChanged(level); });
    attachEventSlot(settings.Outputs1Changed, [this](Outputs1 outputs) { emit output1Changed(outputs); });
    attachEventSlot(settings.Outputs2Changed, [this](Outputs2 outputs) { emit output2Changed(outputs); });
    attachEventSlot(settings.ExpressionGlobalVolumeChanged,
                    [this](ExpressionGlobalVolume volume) { emit expGlobalVolumeChanged(volume); });
    // The polarity belongs to expression 1, while the volume report above it is global.
    attachEventSlot(settings.Expression1PolarityChanged,
                    [this](Expression1Polarity polarity) { emit exp1PolarityChanged(polarity); });
}

// Sends the reset at once, with no question to the user and no result for the caller. Any
// confirmation has to happen before this call.
void ConnectionManager::onRequestFactoryReset()
{
    if (mDevice) {
        mDevice->mSettingsInterface.requestFactoryReset();
    }
}

void ConnectionManager::setSwipeToLoadPreset(bool enabled)
{
    // The device has no such setting: the value goes straight back to every subscriber, the setter's
    // model included, which hears it after this call returns.
    if (mDevice) {
        // There is no check for an unchanged value: calling the setter twice with true gives each
        // subscriber two callbacks. A callback that answered by calling the setter again would
        // keep the event loop going round without end.
        emit swipeToLoadPresetChanged(enabled);
    }
}

void ConnectionManager::setWrapAroundSignalPath(bool enabled)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setWrapAroundSignalChain(enabled);
    }
}

// Covers whether the global EQ is retained, not the EQ's own values.
void ConnectionManager::setRetainGlobalEQ(bool retain)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setRetainGlobalEq(retain);
    }
}

// Automatic brightness and the brightness level are independent commands. Switching one here
// neither sends nor resets the other.
void ConnectionManager::setDisplayBrightnessAuto(bool enabled)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setDisplayBrightnessAuto(enabled);
    }
}

// The value goes to the device interface without a clamp or a range check at this point, so the
// caller has to supply it already normalized.
void ConnectionManager::setDisplayBrightnessLevel(float normalized)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setDisplayBrightnessLevel(normalized);
    }
}

// The device library's own enum is used from the model down to the command, so there is no mapping
// table to extend when a position is added.
void ConnectionManager::setLooperPosition(zorv::GlobalSettings::LooperPosition position)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setLooperPosition(position);
    }
}

void ConnectionManager::setSeamlessDelay(bool enabled)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setSeamlessDelay(enabled);
    }
}

// Sets how the tuner is displayed, through the settings interface. Switching the tuner on or off
// goes through setTunerActive() and the tuner interface instead.
void ConnectionManager::setTunerDisplay(zorv::GlobalSettings::TunerDisplay tunerDisplay)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setTunerDisplay(tunerDisplay);
    }
}

// These callbacks are fed by setSwipeToLoadPreset() and not by a device report, so a new
// subscriber hears nothing until that setter is called with a device present.
QMetaObject::Connection ConnectionManager::callOnSwipeToLoadPresetChanged(const QObject* context,
                                                                          std::function<void(bool)> callback)
{
    return subscribe(this, &ConnectionManager::swipeToLoadPresetChanged, context, std::move(callback));
}

QMetaObject::Connection
ConnectionManager::callOnWrapAroundSignalPathChanged(const QObject* context,
                                                     std::function<void(bool)> callback)
{
    return subscribe(this, &ConnectionManager::wrapAroundSignalPathChanged, context, std::move(callback));
}

// The callback is moved on because it is taken by value; after this line the parameter must not be
// used again.
QMetaObject::Connection ConnectionManager::callOnRetainGlobalEQChanged(const QObject* context,
                                                                       std::function<void(bool)> callback)
{
    return subscribe(this, &ConnectionManager::retainGlobalEQChanged, context, std::move(callback));
}

QMetaObject::Connection
ConnectionManager::callOnDisplayBrightnessAutoChanged(const QObject* context,
                                                      std::function<void(bool)> callback)
{
    return subscribe(this, &ConnectionManager::displayBrightnessAutoChanged, context, std::move(callback));
}

// The callback also runs for levels that the subscriber itself has just set. A slider that sends
// what it receives would answer its own change.
QMetaObject::Connection
ConnectionManager::callOnDisplayBrightnessLevelChanged(const QObject* context,
                                                       std::function<void(float)> callback)
{
    return subscribe(this, &ConnectionManager::displayBrightnessLevelChanged, context, std::move(callback));
}

// Subscribing does not replay the current position; the callback waits for the next report.
QMetaObject::Connection ConnectionManager::callOnLooperPositionChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::LooperPosition)> callback)
{
    return subscribe(this, &ConnectionManager::looperPositionChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnSeamlessDelayChanged(const QObject* context,
                                                                      std::function<void(bool)> callback)
{
    return subscribe(this, &ConnectionManager::seamlessDelayChanged, context, std::move(callback));
}

// Delivers the display setting as an enum. The bool of callOnUpdateTunerDisplay() comes from
// another signal and is not a short form of this one.
QMetaObject::Connection
ConnectionManager::callOnTunerDisplayChanged(const QObject* context,
                                             std::function<void(zorv::GlobalSettings::TunerDisplay)> callback)
{
    return subscribe(this, &ConnectionManager::tunerDisplayChanged, context, std::move(callback));
}

// The application's shorter name maps to the device's preset footswitch mode layout, as does
// presetModeLayoutChanged on the way back.
void ConnectionManager::setPresetModeLayout(zorv::GlobalSettings::PresetFootswitchModeLayout layout)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setPresetFootswitchModeLayout(layout);
    }
}

// Uses the device's Auto command, whose argument type matches the one in the songs layout report.
void ConnectionManager::setSongsModeLayout(zorv::GlobalSettings::SongsFootswitchModeLayoutAuto layout)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setSongsFootswitchModeLayoutAuto(layout);
    }
}

// Chooses the label display for songs and leaves the songs footswitch layout as it is; the two are
// sent separately.
void ConnectionManager::setSongsLabelDisplay(zorv::GlobalSettings::SongsLabelDisplay display)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setSongsLabelDisplay(display);
    }
}

void ConnectionManager::setEffectsModeLayout(zorv::GlobalSettings::EffectsFootswitchModeLayout layout)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setEffectsFootswitchModeLayout(layout);
    }
}

// Concerns the tap LED alone. The tap tempo mode has its own command and its own report.
void ConnectionManager::setTapLed(zorv::GlobalSettings::TapLed tapLed)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setTapLed(tapLed);
    }
}

void ConnectionManager::setTapTempoMode(zorv::GlobalSettings::TapTempoMode mode)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setTapTempoMode(mode);
    }
}

// The four color setters take the same type, so the method chosen is what decides between active
// and inactive and between general and preset footswitches.
void ConnectionManager::setDefaultFootswitchColorActive(
    zorv::GlobalSettings::DefaultFootswitchColorActive color)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setDefaultFootswitchColorActive(color);
    }
}

// The word Active in the parameter type names the shared color type, not the state being set; the
// color applies to the inactive state.
void ConnectionManager::setDefaultFootswitchColorInactive(
    zorv::GlobalSettings::DefaultFootswitchColorActive color)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setDefaultFootswitchColorInactive(color);
    }
}

// Sets the active default for preset footswitches. Its inactive counterpart is a separate command,
// so changing both takes two calls and brings two separate reports.
void ConnectionManager::setDefaultPresetFootswitchColor(
    zorv::GlobalSettings::DefaultFootswitchColorActive color)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setDefaultPresetFootswitchColor(color);
    }
}

void ConnectionManager::setDefaultPresetFootswitchColorInactive(
    zorv::GlobalSettings::DefaultFootswitchColorActive color)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setDefaultPresetFootswitchColorInactive(color);
    }
}

// The choice is stored by the device; loadScene() does not consult it on this side.
void ConnectionManager::setSceneChangeBehavior(zorv::GlobalSettings::SceneChangeBehavior behavior)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setSceneChangeBehavior(behavior);
    }
}

// The device acts on this flag when a preset loads. Nothing here closes the tuner.
void ConnectionManager::setCloseTunerOnPresetLoad(bool close)
{
    if (mDevice) {
        mDevice->mSettingsInterface.setCloseTunerOnPresetLoad(close);
    }
}

QMetaObject::Connection ConnectionManager::callOnPresetModeLayoutChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::PresetFootswitchModeLayout)> callback)
{
    return subscribe(this, &ConnectionManager::presetModeLayoutChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnSongsModeLayoutChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::SongsFootswitchModeLayoutAuto)> callback)
{
    return subscribe(this, &ConnectionManager::songsModeLayoutChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnSongsLabelDisplayChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::SongsLabelDisplay)> callback)
{
    return subscribe(this, &ConnectionManager::songsLabelDisplayChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnEffectsModeLayoutChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::EffectsFootswitchModeLayout)> callback)
{
    return subscribe(this, &ConnectionManager::effectsModeLayoutChanged, context, std::move(callback));
}

// Fed by the device's ModeLayoutChanged report. The preset, songs and effects layouts do not pass
// through this signal.
QMetaObject::Connection
ConnectionManager::callOnModeLayoutChanged(const QObject* context,
                                           std::function<void(zorv::GlobalSettings::ModeLayout)> callback)
{
    return subscribe(this, &ConnectionManager::modeLayoutChanged, context, std::move(callback));
}

QMetaObject::Connection
ConnectionManager::callOnTapLedChanged(const QObject* context,
                                       std::function<void(zorv::GlobalSettings::TapLed)> callback)
{
    return subscribe(this, &ConnectionManager::tapLedChanged, context, std::move(callback));
}

QMetaObject::Connection
ConnectionManager::callOnTapTempoModeChanged(const QObject* context,
                                             std::function<void(zorv::GlobalSettings::TapTempoMode)> callback)
{
    return subscribe(this, &ConnectionManager::tapTempoModeChanged, context, std::move(callback));
}

// This and the next three subscriptions take the same callback type, so naming the wrong signal
// would still compile and deliver another setting's color.
QMetaObject::Connection ConnectionManager::callOnDefaultFootswitchColorActiveChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::DefaultFootswitchColorActive)> callback)
{
    return subscribe(this, &ConnectionManager::defaultFootswitchColorActiveChanged, context,
                     std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnDefaultFootswitchColorInactiveChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::DefaultFootswitchColorActive)> callback)
{
    return subscribe(this, &ConnectionManager::defaultFootswitchColorInactiveChanged, context,
                     std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnDefaultPresetFootswitchColorChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::DefaultFootswitchColorActive)> callback)
{
    return subscribe(this, &ConnectionManager::defaultPresetFootswitchColorChanged, context,
                     std::move(callback));
}

// Pairs with setDefaultPresetFootswitchColorInactive(); the color comes in the shared Active type
// here as well.
QMetaObject::Connection ConnectionManager::callOnDefaultPresetFootswitchColorInactiveChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::DefaultFootswitchColorActive)> callback)
{
    return subscribe(this, &ConnectionManager::defaultPresetFootswitchColorInactiveChanged, context,
                     std::move(callback));
}

// Tells of a change to the setting, not of a scene change; callOnSceneLoaded() and its neighbors
// report the scenes themselves.
QMetaObject::Connection ConnectionManager::callOnSceneChangeBehaviorChanged(
    const QObject* context, std::function<void(zorv::GlobalSettings::SceneChangeBehavior)> callback)
{
    return subscribe(this, &ConnectionManager::sceneChangeBehaviorChanged, context, std::move(callback));
}

QMetaObject::Connection
ConnectionManager::callOnCloseTunerOnPresetLoadChanged(const QObject* context,
                                                       std::function<void(bool)> callback)
{
    return subscribe(this, &ConnectionManager::closeTunerOnPresetLoadChanged, context, std::move(callback));
}

// The address tells which footswitch the link group belongs to, so one subscription serves all
// footswitches and the callback has to filter by address.
QMetaObject::Connection ConnectionManager::callOnFootswitchLinkGroupSet(
    const QObject* context, std::function<void(zorv::FootswitchAddress, zorv::LinkGroup)> callback)
{
    return subscribe(this, &ConnectionManager::footswitchLinkGroupSet, context, std::move(callback));
}

// The bool is the state for the footswitch at the given address. It must not be read as a state of
// the whole device.
QMetaObject::Connection ConnectionManager::callOnFootswitchEffectsStateChanged(
    const QObject* context, std::function<void(zorv::FootswitchAddress, bool)> callback)
{
    return subscribe(this, &ConnectionManager::footswitchEffectsStateChanged, context, std::move(callback));
}

// From here on the commands go to mTunerInterface, not to the settings interface used above.
void ConnectionManager::setTunerActive(bool active)
{
    if (mDevice) {
        mDevice->mTunerInterface.setTunerIsActive(active);
    }
}

// Muting is independent of activation: this call does not start the tuner, and setTunerActive()
// does not touch the mute.
void ConnectionManager::setTunerMuted(bool muted)
{
    if (mDevice) {
        mDevice->mTunerInterface.setTunerIsMuted(muted);
    }
}

// Changes the microphone input alone. Choosing the microphone in place of the instrument takes two
// calls, this one and setTunerInstrumentInputEnabled(false).
void ConnectionManager::setTunerMicInputEnabled(bool enabled)
{
    if (mDevice) {
        mDevice->mTunerInterface.setTunerMicInputEnabled(enabled);
    }
}

void ConnectionManager::setTunerInstrumentInputEnabled(bool enabled)
{
    // The tuner's instrument input is the device's line input.
    if (mDevice) {
        mDevice->mTunerInterface.setTunerLineInputEnabled(enabled);
    }
}

// The reference is in whole hertz: 440 is sent as 440, while 441.5 passed by a caller becomes 441
// in the conversion to int. No range is enforced here.
void ConnectionManager::setTunerReferenceFrequency(int hz)
{
    if (mDevice) {
        mDevice->mTunerInterface.setTunerReferenceFrequency(hz);
    }
}

QMetaObject::Connection ConnectionManager::callOnTunerActiveChanged(const QObject* context,
                                                                    std::function<void(bool)> callback)
{
    return subscribe(this, &ConnectionManager::tunerActiveChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnTunerMutedChanged(const QObject* context,
                                                                   std::function<void(bool)> callback)
{
    return subscribe(this, &ConnectionManager::tunerMutedChanged, context, std::move(callback));
}

// Both input flags arrive in one callback although they are set one at a time. Since both are
// bool, their order has to be taken from the signal's declaration.
QMetaObject::Connection ConnectionManager::callOnTunerInputsChanged(const QObject* context,
                                                                    std::function<void(bool, bool)> callback)
{
    return subscribe(this, &ConnectionManager::tunerInputsChanged, context, std::move(callback));
}

// Queued calls are not merged, so a slow callback gets the backlog of updates one by one and not
// just the newest note.
QMetaObject::Connection
ConnectionManager::callOnTunerNoteStatusUpdated(const QObject* context,
                                                std::function<void(int, float)> callback)
{
    return subscribe(this, &ConnectionManager::tunerNoteStatusUpdated, context, std::move(callback));
}

// Despite the similar name, this is not the report of setTunerDisplay(); that one arrives through
// callOnTunerDisplayChanged().
QMetaObject::Connection ConnectionManager::callOnUpdateTunerDisplay(const QObject* context,
                                                                    std::function<void(bool)> callback)
{
    return subscribe(this, &ConnectionManager::updateTunerDisplay, context, std::move(callback));
}

// The frequency comes as an int, the same whole hertz that setTunerReferenceFrequency() takes.
QMetaObject::Connection ConnectionManager::callOnTunerReferenceFrequencySet(const QObject* context,
                                                                            std::function<void(int)> callback)
{
    return subscribe(this, &ConnectionManager::tunerReferenceFrequencySet, context, std::move(callback));
}
