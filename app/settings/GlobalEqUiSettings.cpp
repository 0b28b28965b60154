/*
 * Connects the EQ properties of the views with the device manager in both directions. Writes from
 * the views become manager calls, and the callbacks registered in the constructor bring the
 * device's answers back into the bands, slots, switches and names. The origin passed to the
 * setters decides whether a change is sent on, so a value that came from the device is not
 * returned to it as a new command. Output switches show a request at once and remember the earlier
 * state for a refusal, while band levels and presets wait for a level report.
 */
#include "settings/GlobalEqUiSettings.h"

#include "device-bridge/IGlobalEqSettingsManager.h"
#include "settings/SettingsGuard.h"
#include "settings/SettingsQmlTypes.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

using Curve = std::vector<float>;

// Levels of bands 0-9; the overall gain is no part of a curve.
const std::map<GlobalEqUiSettings::EqPresetType, Curve>& builtInCurves()
{
    // Each curve holds ten levels indexed by band number, which both recogniseCurve and
    // setPresetType rely on. EqCustom has no entry, and that is why choosing it sends nothing.
    static const std::map<GlobalEqUiSettings::EqPresetType, Curve> curves{
        {GlobalEqUiSettings::EqFlat, Curve(10, 0.5f)},
        {GlobalEqUiSettings::EqHighCut, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.25f, 0.0f}},
        {GlobalEqUiSettings::EqLowCut, {0.0f, 0.25f, 0.375f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
    };
    return curves;
}

// One step of the device's 240-step scale.
constexpr float kCurveTolerance = 1.0f / 240.0f;

// Hands the pointer through so that the check can run in the constructor's initialiser list,
// before mUserSlots registers with the manager.
IGlobalEqSettingsManager* requireManager(IGlobalEqSettingsManager* manager)
{
    if (!manager) {
        throw std::invalid_argument("Settings manager can't be nullptr");
    }
    return manager;
}

} // namespace

void GlobalEqPreset::setValues(const QVariantMap& values)
{
    // Writing an equal map stays silent, so a two-way binding does not keep triggering itself.
    if (values == mValues) {
        return;
    }
    mValues = values;
    emit valuesChanged(mValues);
}

GlobalEqUserSlots::GlobalEqUserSlots(IGlobalEqSettingsManager* manager) : mManager(manager)
{
    // Without a manager the slots still work as local flags; nothing is received or sent.
    if (mManager) {
        mManager->callOnUserEqStateChanged(this, [this](zorv::UserEq slot) {
            // Checked here so that the odd number gets logged; setUserState would drop it
            // silently.
            if (static_cast<uint32_t>(slot) >= mActive.size()) {
                settingsLog(spdlog::level::warn, "Device recalled an unknown user EQ: " +
                                                     std::to_string(static_cast<uint32_t>(slot)));
                return;
            }
            setUserState(slot, true, FromDevice);
        });
    }
}

void GlobalEqUserSlots::setUser1State(bool on, DataOrigin origin)
{
    setUserState(zorv::UserEq::UserEq1, on, origin);
}

void GlobalEqUserSlots::setUser2State(bool on, DataOrigin origin)
{
    setUserState(zorv::UserEq::UserEq2, on, origin);
}

void GlobalEqUserSlots::setUser3State(bool on, DataOrigin origin)
{
    setUserState(zorv::UserEq::UserEq3, on, origin);
}

void GlobalEqUserSlots::setUser4State(bool on, DataOrigin origin)
{
    setUserState(zorv::UserEq::UserEq4, on, origin);
}

// Each slot has its own signal because each property has its own NOTIFY. The default case is slot
// 3, as setUserState has already limited the index to 0-3.
void GlobalEqUserSlots::announce(size_t slot, bool on)
{
    switch (slot) {
    case 0:
        emit user1StateChanged(on);
        break;
    case 1:
        emit user2StateChanged(on);
        break;
    case 2:
        emit user3StateChanged(on);
        break;
    default:
        emit user4StateChanged(on);
        break;
    }
}

void GlobalEqUserSlots::setUserState(zorv::UserEq slot, bool on, DataOrigin origin)
{
    const auto index = static_cast<size_t>(slot);
    if (index >= mActive.size()) {
        return;
    }
    // Only an unchanged flag is silent: switching an active slot off is told like switching one on.
    if (mActive[index] == on) {
        return;
    }
    // The flag is stored before its signal, so a listener reads the new value. With slot 0 active,
    // switching slot 2 on announces slot 2 as on first and then slot 0 as off; in between, both
    // flags read true.
    mActive[index] = on;
    announce(index, on);
    for (size_t other = 0; other < mActive.size(); ++other) {
        if (other != index && mActive[other]) {
            mActive[other] = false;
            announce(other, false);
        }
    }
    // Only switching on from the views reaches the device. Switching off stays local, whatever its
    // origin.
    if (on && origin == FromUi && mManager) {
        mManager->setGlobalUserEq(slot);
    }
}

void GlobalEqUserSlots::saveToSlot(int slotIndex)
{
    if (slotIndex >= 0 && slotIndex < static_cast<int>(mActive.size()) && mManager) {
        mManager->saveGlobalUserEq(static_cast<zorv::UserEq>(slotIndex));
    }
}

void GlobalEqUserSlots::reset()
{
    // FromUi sends nothing here because the flags are only switched off. Slots that are already
    // off stay silent, so at most one signal goes out.
    for (uint32_t slot = 0; slot < mActive.size(); ++slot) {
        setUserState(static_cast<zorv::UserEq>(slot), false, FromUi);
    }
}

GlobalEqUiSettings::GlobalEqUiSettings(IGlobalEqSettingsManager* manager)
    : mManager(requireManager(manager)), mUserSlots(manager)
{
    registerSettingsMetaTypes();
    // Both objects are members of this one, so the QML engine must never delete them.
    QQmlEngine::setObjectOwnership(&mBands, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(&mUserSlots, QQmlEngine::CppOwnership);
    connect(&mBands, &GlobalEqBandsList::levelChanged, this, &GlobalEqUiSettings::onBandLevelChanged);
    // One command of the device sets either output's EQ switch: its refusal is both switches'.
    forwardRefusals(*mManager, this,
                    {
                     {DeviceRefusal::setChannelGlobalEqStateFailed, "output1"},
                     {DeviceRefusal::setChannelGlobalEqStateFailed, "output2"},
                     {DeviceRefusal::setGlobalEqBandLevelFailed, "bandLevel"},
                     // A curve is set band by band.
                     {DeviceRefusal::setGlobalEqBandLevelFailed, "presetType"},
                     {DeviceRefusal::setGlobalEqOverallGainFailed, "overallGain"},
                    },
                    [this](const QString& setting) {
                        // The switch showed the request at once: it goes back before the views hear why.
                        if (mEqStateBefore && setting == QLatin1String(mEqStateBefore->first == zorv::MixerOutputID::Channel1
                                                                           ? "output1"
                                                                           : "output2")) {
                            // The pair is copied out because reset() destroys it. FromDevice then
                            // puts the switch back without sending another command.
                            const auto [output, on] = *mEqStateBefore;
                            mEqStateBefore.reset();
                            output == zorv::MixerOutputID::Channel1 ? setOutput1(on, FromDevice) : setOutput2(on, FromDevice);
                        }
                        // The device's link keeps a refused level as if it were the device's, and shows it
                        // again with the next change of any band: the device's own EQ replaces it.
                        if (setting == QLatin1String("bandLevel") || setting == QLatin1String("overallGain")) {
                            mManager->requestGlobalEqDisplayInfo();
                        }
                        emit changeRefused(setting);
                    });
    mManager->callOnGlobalEqDisplayInfoChanged(
        this, [this](const GlobalEqBandLevels& levels, float gain) { onDisplayInfo(levels, gain); });
    mManager->callOnGlobalEqReported(this, [this](const GlobalEqBandLevels& levels, float gain) {
        mBands.setReportedLevels(levels, gain);
        storeIfChanged(mReportedPresetType, recogniseCurve(levels),
                       [this](EqPresetType type) { emit reportedPresetTypeChanged(type); });
    });
    mManager->callOnUserEqNamesChanged(this, [this](const std::string& n1, const std::string& n2,
                                                    const std::string& n3, const std::string& n4) {
        // All four names are replaced before the one signal, which the four name properties share.
        mUserEqNames = {QString::fromStdString(n1), QString::fromStdString(n2), QString::fromStdString(n3),
                        QString::fromStdString(n4)};
        emit userEqNamesChanged();
    });
    mManager->callOnEqChannelStateChanged(this, [this](zorv::MixerOutputID output, bool on) {
        if (output == zorv::MixerOutputID::Channel1) {
            setOutput1(on, FromDevice);
        } else {
            setOutput2(on, FromDevice);
        }
    });
    mManager->callOnEqChannelStateReported(this, [this](zorv::MixerOutputID output, bool on) {
        if (output == zorv::MixerOutputID::Channel1) {
            storeIfChanged(mReportedOutput1, on, [this](bool value) { emit reportedOutput1Changed(value); });
        } else {
            storeIfChanged(mReportedOutput2, on, [this](bool value) { emit reportedOutput2Changed(value); });
        }
    });
}

GlobalEqUiSettings::EqPresetType
GlobalEqUiSettings::recogniseCurve(const std::map<zorv::ZQVGlobalEQBands, float>& bandLevels)
{
    for (const auto& [type, curve] : builtInCurves()) {
        // An echo with only some of the bands can never match, since every curve has ten levels.
        if (bandLevels.size() != curve.size()) {
            continue;
        }
        bool matches = true;
        size_t band = 0;
        for (const auto& [reportedBand, level] : bandLevels) {
            // The map runs in ascending key order, so comparing each key with the counter proves
            // that the bands are exactly 0 to 9. The tolerance is about 0.0042: 0.504 still passes
            // as 0.5, 0.505 does not. Written as a negated "less than", the test also rejects a
            // NaN level.
            if (static_cast<size_t>(reportedBand) != band ||
                !(std::fabs(level - curve[band]) < kCurveTolerance)) {
                matches = false;
                break;
            }
            ++band;
        }
        if (matches) {
            return type;
        }
    }
    return EqCustom;
}

void GlobalEqUiSettings::setPresetType(EqPresetType type)
{
    const auto found = builtInCurves().find(type);
    if (found == builtInCurves().end()) {
        return;
    }
    // The bands go out one at a time, so a report in between can read as EqCustom: from flat to
    // low cut, band 0 at 0 with the rest at 0.5 matches no curve.
    for (size_t band = 0; band < found->second.size(); ++band) {
        mManager->setGlobalEqBandLevel(static_cast<zorv::ZQVGlobalEQBands>(band), found->second[band]);
    }
}

void GlobalEqUiSettings::setOutput1(bool on, DataOrigin origin)
{
    // An unchanged value ends here, so a device report that confirms a request is neither
    // announced nor sent again.
    if (on == mOutput1) {
        return;
    }
    mOutput1 = on;
    emit output1Changed(on);
    if (origin == FromUi) {
        // The early return above guarantees that the switch showed !on before. It is noted ahead
        // of the manager call so that a refusal arriving during that call already finds it.
        mEqStateBefore = std::make_pair(zorv::MixerOutputID::Channel1, !on);
        mManager->setGlobalEqChannelState(zorv::MixerOutputID::Channel1, on);
    }
}

void GlobalEqUiSettings::setOutput2(bool on, DataOrigin origin)
{
    if (on == mOutput2) {
        return;
    }
    mOutput2 = on;
    emit output2Changed(on);
    if (origin == FromUi) {
        // Replaces whatever a request for output 1 left here, as only the latest request is
        // remembered.
        mEqStateBefore = std::make_pair(zorv::MixerOutputID::Channel2, !on);
        mManager->setGlobalEqChannelState(zorv::MixerOutputID::Channel2, on);
    }
}

void GlobalEqUiSettings::setUserEqName(int slot, const QString& name) const
{
    // Nothing is stored, which is why the method can be const; the names callback brings the new
    // name back.
    if (slot >= 0 && slot < static_cast<int>(mUserEqNames.size())) {
        mManager->setUserEqName(static_cast<zorv::UserEq>(slot), name.toStdString());
    }
}

void GlobalEqUiSettings::onDeviceConnectedChanged(bool connected)
{
    // Cleared on connecting as well as on disconnecting, while the levels are forgotten only when
    // the device goes.
    mGainKnown = false;
    if (!connected) {
        mBands.forgetLevels();
    }
}

void GlobalEqUiSettings::onBandLevelChanged(GlobalEqBandsList::Bands band, float level)
{
    if (band == GlobalEqBandsList::OverallGain) {
        // Set before the manager call: if the echo arrives during it, onDisplayInfo must already
        // accept the gain, or the row would keep its old level.
        mGainKnown = true;
        mManager->setGlobalEqOverallGain(level);
    } else {
        // The row numbers 0-9 are used directly as the device's band numbers, just as the list
        // does when it takes a report.
        mManager->setGlobalEqBandLevel(static_cast<zorv::ZQVGlobalEQBands>(band), level);
    }
}

void GlobalEqUiSettings::onDisplayInfo(const std::map<zorv::ZQVGlobalEQBands, float>& bandLevels,
                                       float overallGain)
{
    // The device's own reports always carry all ten bands. Before the device has reported its EQ, the
    // device link echoes a change at once with only the bands set so far and a gain it does not know
    // (0): taking that gain would drop the volume to nothing at the first touch of a band.
    const auto reportedBands = std::count_if(bandLevels.begin(), bandLevels.end(), [](const auto& entry) {
        return static_cast<uint32_t>(entry.first) < static_cast<uint32_t>(GlobalEqBandsList::OverallGain);
    });
    // OverallGain is 10, so it doubles as the number of bands. Map keys are unique, so a count of
    // ten means that each band is present. The flag is not cleared here, so later partial echoes
    // have their gain taken too.
    if (reportedBands == GlobalEqBandsList::OverallGain) {
        mGainKnown = true;
    }
    // Any new set of levels clears the user slots; a recall announced afterwards marks its slot
    // again.
    mUserSlots.reset();
    // With the gain shown at 0.5 and still unknown, an echo of one band with gain 0 passes 0.5 on,
    // and the gain's text stays a dash.
    mBands.update(bandLevels, mGainKnown ? overallGain : mBands.level(GlobalEqBandsList::OverallGain), mGainKnown);
    // Comes after the bands are updated, so a listener to presetTypeChanged already reads the
    // levels that belong to the curve.
    storeIfChanged(mPresetType, recogniseCurve(bandLevels),
                   [this](EqPresetType type) { emit presetTypeChanged(type); });
}
