/*
 * Carries the user's preferences between the views and the device. Setters pass requests to the
 * manager, and the held values follow its reports, apart from the brightness, which is also reset
 * when the device disconnects. Brightness is held as the device's fraction and converted to a
 * level from 0 to 100 whenever it is read or announced. Looper positions are translated by a table
 * that throws for a value it does not list, so both directions run inside settingsGuarded.
 */
#include "settings/UserPreferencesUiModel.h"

#include "device-bridge/IUserPreferencesManager.h"
#include "settings/SettingsEnumTable.h"
#include "settings/SettingsGuard.h"
#include "settings/SettingsQmlTypes.h"

#include <algorithm>
#include <cmath>

namespace GS = zorv::GlobalSettings;

namespace {

// The table is built on the first call, so it does not depend on the order in which static objects
// of other source files are initialised.
const SettingsEnumTable<GS::LooperPosition, LooperPosition::Position>& positions()
{
    using D = GS::LooperPosition;
    using V = LooperPosition;
    // One device value per view value, so toDevice has a single answer for each position listed.
    static const SettingsEnumTable<D, V::Position> table{
        {D::InstrumentPre, V::InstrumentPre},
        {D::InstrumentPost, V::InstrumentPost},
        {D::MicLinePre, V::MicLinePre},
        {D::MicLinePost, V::MicLinePost},
    };
    return table;
}

} // namespace

LooperPosition::Position LooperPosition::fromSDKPosition(GS::LooperPosition position)
{
    return positions().toView(position);
}

GS::LooperPosition LooperPosition::toSDKPosition(Position position)
{
    return positions().toDevice(position);
}

UserPreferencesUiModel::UserPreferencesUiModel(IUserPreferencesManager* manager) : mManager(manager)
{
    registerSettingsMetaTypes();
    if (!mManager) {
        return;
    }
    // Ties each refusal to the setting name that changeRefused carries. The names follow the
    // model's change signals, so WrapAroundSignalChain is announced as wrapAroundSignalPath. The
    // setters leave the held values alone, so a refusal has nothing to roll back.
    forwardRefusals(*mManager, this,
                    {
                     {DeviceRefusal::setRetainGlobalEqFailed, "retainGlobalEQ"},
                     {DeviceRefusal::setDisplayBrightnessAutoFailed, "brightnessAuto"},
                     {DeviceRefusal::setDisplayBrightnessLevelFailed, "brightnessLevel"},
                     {DeviceRefusal::setLooperPositionFailed, "looperPosition"},
                     {DeviceRefusal::setSwipeToLoadPresetFailed, "enableSwipeToLoadPreset"},
                     {DeviceRefusal::setWrapAroundSignalChainFailed, "wrapAroundSignalPath"},
                     {DeviceRefusal::setSeamlessDelayFailed, "seamlessDelay"},
                     {DeviceRefusal::setTunerDisplayFailed, "tunerDisplay"},
                    },
                    [this](const QString& setting) { emit changeRefused(setting); });
    mManager->callOnRetainGlobalEQChanged(this, [this](bool retain) {
        storeIfChanged(mRetainGlobalEQ, retain, [this](bool v) { emit retainGlobalEQChanged(v); });
    });
    mManager->callOnDisplayBrightnessAutoChanged(this, [this](bool automatic) {
        storeIfChanged(mBrightnessAuto, automatic, [this](bool v) { emit brightnessAutoChanged(v); });
    });
    mManager->callOnDisplayBrightnessLevelChanged(this, [this](float fraction) {
        // Stored and announced without a comparison, so a repeated report emits again. The signal
        // carries the level, not the reported fraction.
        mBrightness = fraction;
        emit brightnessLevelChanged(brightnessLevel());
    });
    mManager->callOnLooperPositionChanged(this, [this](GS::LooperPosition position) {
        // fromSDKPosition throws for a position without a pair. The guard then logs it, the held
        // position stays and no signal goes out.
        settingsGuarded("Looper position report", [this, position] {
            storeIfChanged(mLooperPosition, LooperPosition::fromSDKPosition(position),
                           [this](LooperPosition::Position v) { emit looperPositionChanged(v); });
        });
    });
    mManager->callOnWrapAroundSignalPathChanged(this, [this](bool enabled) {
        storeIfChanged(mWrapAroundSignalPath, enabled,
                       [this](bool v) { emit wrapAroundSignalPathChanged(v); });
    });
    mManager->callOnSwipeToLoadPresetChanged(this, [this](bool enabled) {
        storeIfChanged(mEnableSwipeToLoadPreset, enabled,
                       [this](bool v) { emit enableSwipeToLoadPresetChanged(v); });
    });
    mManager->callOnSeamlessDelayChanged(this, [this](bool enabled) {
        storeIfChanged(mSeamlessDelay, enabled, [this](bool v) { emit seamlessDelayChanged(v); });
    });
    mManager->callOnTunerDisplayChanged(this, [this](GS::TunerDisplay display) {
        // The cast relies on the two enumerations sharing their numbers.
        storeIfChanged(mTunerDisplay, static_cast<TunerDisplay::Display>(display),
                       [this](TunerDisplay::Display v) { emit tunerDisplayChanged(v); });
    });
}

// Maps 0 to 100 onto 0.02 to 1 in whole hundredths: 0 gives 0.02, 50 gives 51 / 100 = 0.51 and 100
// gives 1. The 101 levels share 99 fractions, so two neighbouring levels can give the same one.
// The level is not limited here; setBrightnessLevel does that first.
float UserPreferencesUiModel::levelToFraction(int level)
{
    return std::round(static_cast<float>(level) * 0.98f + 2.0f) / 100.0f;
}

int UserPreferencesUiModel::fractionToLevel(float fraction)
{
    // 0 is the fraction of a device not heard from yet: it stays below the scale, as unknown. Any other
    // report, however far outside the device's own range, is shown at the end of the scale it passed.
    if (std::isnan(fraction) || fraction == 0.0f) {
        // The value the formula below gives for 0: -2 / 0.98 rounds to -2. Leaving early keeps it
        // from being clamped to 0, and keeps NaN from the conversion to int, which is undefined
        // for it.
        return -2;
    }
    // The inverse of levelToFraction: 0.51 gives 0.49 * 100 / 0.98 = 50.
    const float level = std::round((fraction - 0.02f) * 100.0f / 0.98f);
    // Clamped while still a float, so a huge report cannot overflow the int. A fraction of 0.01
    // gives -1 and becomes 0; 1.2 gives 120 and becomes 100.
    return static_cast<int>(std::clamp(level, 0.0f, 100.0f));
}

// On disconnection the fraction returns to 0, so brightnessLevel() reads -2 until a new report
// arrives. A second disconnection finds it at 0 and emits nothing.
void UserPreferencesUiModel::onDeviceConnectedChanged(bool connected)
{
    // No fraction of the device's is 0: its brightness runs from 0.02 up.
    if (connected || mBrightness == 0.0f) {
        return;
    }
    mBrightness = 0.0f;
    emit brightnessLevelChanged(brightnessLevel());
}

int UserPreferencesUiModel::brightnessLevel() const
{
    return fractionToLevel(mBrightness);
}

void UserPreferencesUiModel::setEnableSwipeToLoadPreset(bool enabled)
{
    if (mManager) {
        mManager->setSwipeToLoadPreset(enabled);
    }
}

void UserPreferencesUiModel::setRetainGlobalEQ(bool retain)
{
    if (mManager) {
        mManager->setRetainGlobalEQ(retain);
    }
}

void UserPreferencesUiModel::setBrightnessAuto(bool automatic)
{
    if (mManager) {
        mManager->setDisplayBrightnessAuto(automatic);
    }
}

void UserPreferencesUiModel::setBrightnessLevel(int level)
{
    // The device's brightness runs from 0.02 to 1: a level past either end asks for that end.
    if (mManager) {
        // Clamping before the conversion keeps the request within the device's range: -5 becomes 0
        // and is sent as 0.02, 150 becomes 100 and is sent as 1. The 0 that marks an unknown
        // brightness is therefore not sent.
        mManager->setDisplayBrightnessLevel(levelToFraction(std::clamp(level, 0, 100)));
    }
}

void UserPreferencesUiModel::setLooperPosition(LooperPosition::Position position)
{
    if (!mManager || position == mLooperPosition) {
        return;
    }
    // toSDKPosition throws for a position that is not in the table. It runs before the manager is
    // called, so such a request is logged and nothing is sent.
    settingsGuarded("Looper position", [this, position] {
        mManager->setLooperPosition(LooperPosition::toSDKPosition(position));
    });
}

void UserPreferencesUiModel::setWrapAroundSignalPath(bool enabled)
{
    if (mManager) {
        mManager->setWrapAroundSignalPath(enabled);
    }
}

void UserPreferencesUiModel::setSeamlessDelay(bool enabled)
{
    if (mManager) {
        mManager->setSeamlessDelay(enabled);
    }
}

void UserPreferencesUiModel::setTunerDisplay(TunerDisplay::Display display)
{
    if (!mManager || display == mTunerDisplay) {
        return;
    }
    // The test relies on Needle having the lowest number and StrobeBlue the highest; a style added
    // outside these two would be refused here. It is needed because the cast below accepts any
    // number.
    if (display < TunerDisplay::Needle || display > TunerDisplay::StrobeBlue) {
        settingsLog(spdlog::level::warn, "Tuner display style out of range: " + std::to_string(display));
        return;
    }
    mManager->setTunerDisplay(static_cast<GS::TunerDisplay>(display));
}
