/*
 * Holds a copy of the loaded preset's settings for the views. Reports from the manager and whole
 * signal chains meet in the take functions, which drop an unchanged value, store a changed one and
 * then emit its signal. The setters go the other way: they hand the request to the manager and do
 * not touch the stored copy, so a view sees its own change when the report of it comes back.
 * Colours and the impedance mode are converted at this border, so the stored members hold view
 * types.
 */
#include "settings/PresetSettingsUiModel.h"

#include "Shared/CurrentPresetStructs.h"
#include "device-bridge/IPresetSettingsManager.h"
#include "log/Logger.h"

#include <stdexcept>
#include <string>

namespace {

// The two enumerations share their numbers, Default included (the device's NotSet).
FootswitchColors::Rgb toViewColor(zorv::RgbColor color)
{
    // The cast checks nothing, so a colour added to one enumeration needs the same number in the
    // other.
    return static_cast<FootswitchColors::Rgb>(color);
}

zorv::RgbColor toDeviceColor(FootswitchColors::Rgb color)
{
    return static_cast<zorv::RgbColor>(color);
}

} // namespace

PresetSettingsUiModel::PresetSettingsUiModel(IPresetSettingsManager& manager, QObject* parent)
    : QObject(parent), mManager(manager)
{
    mManager.callOnPresetLevelChanged(this, [this](float level) { takePresetLevel(level); });
    mManager.callOnPresetSpilloverChanged(this, [this](bool enabled) { takePresetSpillover(enabled); });
    mManager.callOnAmpControl1Changed(this, [this](bool enabled) { takeAmpControl1(enabled); });
    mManager.callOnAmpControl2Changed(this, [this](bool enabled) { takeAmpControl2(enabled); });
    // The manager reports the mode as text, so it is converted before it can be compared with the
    // held value.
    mManager.callOnInputImpedanceChanged(
        this, [this](const std::string& mode) { takeInputImpedance(InputImpedance::fromSDKValue(mode)); });
    mManager.callOnPresetFootswitchColorActiveChanged(this, [this](zorv::RgbColor color) {
        // The colour's own signal goes out inside takeActiveColor and the combined one follows it.
        // A report that repeats the held colour emits neither.
        if (takeActiveColor(toViewColor(color))) {
            emit presetFootswitchColorsChanged();
        }
    });
    mManager.callOnPresetFootswitchColorInactiveChanged(this, [this](zorv::RgbColor color) {
        if (takeInactiveColor(toViewColor(color))) {
            emit presetFootswitchColorsChanged();
        }
    });
}

// Each value is stored and announced before the next one is taken. A slot called directly by
// presetLevelChanged therefore still reads the previous chain's spillover, amp controls, impedance
// and colours.
void PresetSettingsUiModel::update(zorv::SignalChain const& chain)
{
    takePresetLevel(chain.presetLevel);
    takePresetSpillover(chain.spillover);
    takeAmpControl1(chain.ampControl1);
    takeAmpControl2(chain.ampControl2);
    takeInputImpedance(InputImpedance::fromSDKValue(chain.inputImpedanceMode));
    // The chain's colours reach the footswitch lights with the preset load itself, so no combined notice.
    takeActiveColor(toViewColor(chain.presetFootswitchColorActive));
    takeInactiveColor(toViewColor(chain.presetFootswitchColorInactive));
}

float PresetSettingsUiModel::presetLevel() const
{
    return mPresetLevel;
}

bool PresetSettingsUiModel::presetSpillover() const
{
    return mPresetSpillover;
}

bool PresetSettingsUiModel::ampControl1() const
{
    return mAmpControl1;
}

bool PresetSettingsUiModel::ampControl2() const
{
    return mAmpControl2;
}

InputImpedance::Value PresetSettingsUiModel::inputImpedance() const
{
    return mInputImpedance;
}

FootswitchColors::Rgb PresetSettingsUiModel::getPresetFootswitchActiveColor() const
{
    return mPresetFootswitchActiveColor;
}

FootswitchColors::Rgb PresetSettingsUiModel::getPresetFootswitchInactiveColor() const
{
    return mPresetFootswitchInactiveColor;
}

void PresetSettingsUiModel::setPresetLevel(float level)
{
    // The comparison is with the last level taken from the device, not the last one sent: with 0.5
    // shown, two writes of 0.7 both go out until 0.7 is reported.
    if (level == mPresetLevel) {
        return;
    }
    mManager.setPresetLevel(level);
}

void PresetSettingsUiModel::setPresetSpillover(bool enabled)
{
    // Sent without a comparison, as the amp controls and colours are, so a write that repeats the
    // shown value still reaches the manager.
    mManager.setPresetSpillover(enabled);
}

void PresetSettingsUiModel::setAmpControl1(bool enabled)
{
    mManager.setAmpControl1(enabled);
}

void PresetSettingsUiModel::setAmpControl2(bool enabled)
{
    mManager.setAmpControl2(enabled);
}

// No scene value is kept in this model: the request is passed on and mAmpControl1 stays as it is.
void PresetSettingsUiModel::setSceneAmpControl1(bool enabled)
{
    mManager.setSceneAmpControl1(enabled);
}

void PresetSettingsUiModel::setSceneAmpControl2(bool enabled)
{
    mManager.setSceneAmpControl2(enabled);
}

void PresetSettingsUiModel::setInputImpedance(InputImpedance::Value value)
{
    if (value == mInputImpedance) {
        return;
    }
    // Written from the views, where an exception has nowhere to go.
    std::string mode;
    // The return in the handler keeps the still empty text from being sent. Only
    // std::invalid_argument is handled here; another exception type would leave the setter.
    try {
        mode = InputImpedance::toSDKValue(value);
    } catch (const std::invalid_argument& error) {
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            "Input impedance " + std::to_string(static_cast<int>(value)) +
                                " not sent: " + error.what());
        return;
    }
    mManager.setInputImpedance(mode);
}

void PresetSettingsUiModel::setPresetFootswitchActiveColor(FootswitchColors::Rgb color)
{
    // Default is a valid request too: it reaches the manager as the device's NotSet.
    mManager.setPresetFootswitchActiveColor(toDeviceColor(color));
}

void PresetSettingsUiModel::setPresetFootswitchInactiveColor(FootswitchColors::Rgb color)
{
    mManager.setPresetFootswitchInactiveColor(toDeviceColor(color));
}

// The member is written before the signal, so a slot that calls the getter sees the new level. The
// held level starts at 0, so a first report of 0 emits nothing.
void PresetSettingsUiModel::takePresetLevel(float level)
{
    if (level == mPresetLevel) {
        return;
    }
    mPresetLevel = level;
    emit presetLevelChanged(mPresetLevel);
}

void PresetSettingsUiModel::takePresetSpillover(bool enabled)
{
    if (enabled == mPresetSpillover) {
        return;
    }
    mPresetSpillover = enabled;
    emit presetSpilloverChanged(mPresetSpillover);
}

void PresetSettingsUiModel::takeAmpControl1(bool enabled)
{
    if (enabled == mAmpControl1) {
        return;
    }
    mAmpControl1 = enabled;
    emit ampControl1Changed(mAmpControl1);
}

void PresetSettingsUiModel::takeAmpControl2(bool enabled)
{
    if (enabled == mAmpControl2) {
        return;
    }
    mAmpControl2 = enabled;
    emit ampControl2Changed(mAmpControl2);
}

void PresetSettingsUiModel::takeInputImpedance(InputImpedance::Value value)
{
    if (value == mInputImpedance) {
        return;
    }
    mInputImpedance = value;
    emit inputImpedanceChanged(mInputImpedance);
}

// Returns whether the colour changed. The report callbacks need that to decide on the combined
// signal, while update() ignores it.
bool PresetSettingsUiModel::takeActiveColor(FootswitchColors::Rgb color)
{
    if (color == mPresetFootswitchActiveColor) {
        return false;
    }
    mPresetFootswitchActiveColor = color;
    emit presetFootswitchColorActiveChanged(mPresetFootswitchActiveColor);
    return true;
}

bool PresetSettingsUiModel::takeInactiveColor(FootswitchColors::Rgb color)
{
    if (color == mPresetFootswitchInactiveColor) {
        return false;
    }
    mPresetFootswitchInactiveColor = color;
    emit presetFootswitchColorInactiveChanged(mPresetFootswitchInactiveColor);
    return true;
}
