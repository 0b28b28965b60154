/*
 * Carries edits and reports between the mixer page's rows and the device bridge. An edit in a row
 * comes out of mModel, is sorted by role in handleChannelDataUpdate and leaves as a channel
 * signal, without a call to the manager. The master level takes another path: its setters call the
 * manager directly, and mMasterVolumeLevel is written only in the manager's callback. The handle
 * slots bring the device's reports into the rows.
 */
#include "settings/OutputMixerUiSettings.h"

#include "device-bridge/IOutputMixerManager.h"
#include "settings/FrontPanelFootswitches.h"
#include "settings/SettingsGuard.h"
#include "settings/SettingsQmlTypes.h"

#include <QQmlEngine>

#include <algorithm>

// mClock is declared before mLastAcceleratedChange, so it is already set when it is called here;
// swapping the two members would call an empty function.
OutputMixerUiSettings::OutputMixerUiSettings(IOutputMixerManager* manager, Clock clock)
    : mManager(manager), mClock(std::move(clock)), mLastAcceleratedChange(mClock())
{
    registerSettingsMetaTypes();
    // mModel is a member and has no parent, so the QML engine must be kept from ever deleting it.
    QQmlEngine::setObjectOwnership(&mModel, QQmlEngine::CppOwnership);
    // A direct connection runs the handler inside the emit, so the channel signal is out before
    // the emit returns.
    connect(&mModel, &OutputList::outputChannelChanged, this, &OutputMixerUiSettings::handleChannelDataUpdate,
            Qt::DirectConnection);
    // Without a manager nothing is subscribed: the rows still follow the slots, but the master
    // level stays 0 and unknown.
    if (mManager) {
        // The device names no output in a refusal: it is every row's, for the role the views wrote.
        forwardRefusals(*mManager, this,
                        {
                         {DeviceRefusal::setChannelFaderLevelFailed, "faderLevel"},
                         {DeviceRefusal::setChannelMuteStateFailed, "mute"},
                         {DeviceRefusal::setChannelSoloStateFailed, "solo"},
                         {DeviceRefusal::setChannelPreEnabledFailed, "pre"},
                         {DeviceRefusal::setChannelSourceStateFailed, "bluetooth"},
                         {DeviceRefusal::setChannelSourceStateFailed, "aux"},
                        },
                        [this](const QString& setting) {
                            // The row showed the edit at once: it goes back before the views hear why.
                            const QHash<int, QByteArray> roles = mModel.roleNames();
                            // Finds the role by its name. A name that matches no role reverts
                            // nothing, and revertLastEdit skips a role that was not the last one
                            // edited, so of "bluetooth" and "aux" at most one goes back.
                            for (auto role = roles.cbegin(); role != roles.cend(); ++role) {
                                if (QString::fromLatin1(role.value()) == setting) {
                                    mModel.revertLastEdit(static_cast<OutputList::Roles>(role.key()));
                                }
                            }
                            emit changeRefused(setting);
                        });
        // The level is stored and announced before it is marked known, so views never see an old
        // number flagged as the device's.
        mManager->callOnMasterVolumeLevelChanged(this, [this](float level) {
            mMasterVolumeLevel = level;
            emit masterVolumeLevelChanged(level);
            setMasterVolumeKnown(true);
        });
    }
}

void OutputMixerUiSettings::setMasterVolumeLevel(float level)
{
    if (mManager && level != mMasterVolumeLevel) {
        mManager->setMasterVolumeLevel(level);
    }
}

void OutputMixerUiSettings::startRequestingMixerChannelsData()
{
    if (mManager) {
        mManager->startRequestingMixerChannelsData();
    }
}

void OutputMixerUiSettings::stopRequestingMixerChannelsData()
{
    if (mManager) {
        mManager->stopRequestingMixerChannelsData();
    }
}

void OutputMixerUiSettings::requestMixerChannelsDataOnce()
{
    if (mManager) {
        mManager->requestMixerChannelsDataOnce();
    }
}

// Level after a pause, at 0.5 with angle 1: bonus 0, so 0.51 is sent. On the third quick turn in a
// row after that the index is 3 and the bonus 2, so the turn adds 0.03 instead of 0.01. From index
// 9 on the bonus stays at 5.
void OutputMixerUiSettings::setMasterVolumeLevelWithAcceleration(float angle)
{
    const auto elapsedNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(mClock() - mLastAcceleratedChange).count();
    // Narrowed to float before the comparison, so a gap of exactly 0.1 s equals 0.1f and still
    // counts as quick.
    const auto elapsed = static_cast<float>(static_cast<double>(elapsedNs) / 1e9);
    const int step = elapsed <= 0.1f ? mAccelerationIndex + 1 : 0;
    mAccelerationIndex = std::clamp(step, 0, static_cast<int>(kAccelerationSteps.size()) - 1);
    int bonus = kAccelerationSteps[static_cast<size_t>(mAccelerationIndex)];
    if (angle < 0.0f) {
        bonus = -bonus;
    }
    // Bonus and angle are hundredths of the full range and are added to the last reported level,
    // not to the last one sent.
    const float level =
        std::clamp((static_cast<float>(bonus) + angle) / 100.0f + mMasterVolumeLevel, 0.0f, 1.0f);
    if (level != mMasterVolumeLevel && mManager) {
        mManager->setMasterVolumeLevel(level);
    }
    // Set even when nothing was sent, so turning on against the end of the range keeps the
    // acceleration going.
    mLastAcceleratedChange = mClock();
}

int OutputMixerUiSettings::getFtswForIndex(uint index) const
{
    return frontPanelFootswitchForIndex(index, "Index out of range for Footswitch mixer output mapping. ");
}

void OutputMixerUiSettings::handleStateUpdate(zorv::MixerOutputID id, OutputChannelState state)
{
    // Must come before the OutputChannel constructor below, which throws for an output without a
    // name.
    if (OutputList::outputName(id).isEmpty()) {
        settingsLog(spdlog::level::warn,
                    "Mixer state of an unknown output: " + std::to_string(static_cast<uint32_t>(id)));
        return;
    }
    // The first report of an output creates its row, later ones change it.
    if (mModel.contains(id)) {
        mModel.update(id, state);
    } else {
        mModel.insert(id, OutputList::OutputChannel(id, state));
    }
}

void OutputMixerUiSettings::handleFaderReport(zorv::MixerOutputID id, float level)
{
    // A report for an output that has no row yet is dropped; the returned false is not used.
    mModel.reportFaderLevel(id, level);
}

void OutputMixerUiSettings::handleDataUpdate(zorv::MixerOutputID id, OutputChannelData data)
{
    mModel.update(id, data);
}

void OutputMixerUiSettings::onDeviceConnectedChanged(bool connected)
{
    if (connected) {
        mModel.resetTimestamps();
    } else {
        // mMasterVolumeLevel keeps its old number; only the flag says it is no longer the
        // device's.
        setMasterVolumeKnown(false);
    }
}

void OutputMixerUiSettings::setMasterVolumeKnown(bool known)
{
    // Called with every level report, so only the first one after a disconnection is announced.
    if (known != mMasterVolumeKnown) {
        mMasterVolumeKnown = known;
        emit masterVolumeKnownChanged(known);
    }
}

void OutputMixerUiSettings::handleChannelDataUpdate(zorv::MixerOutputID id, OutputList::Roles role,
                                                    const QVariant& value)
{
    switch (role) {
    case OutputList::AssignedRole:
        emit channelLinkToMasterChanged(id, value.toBool());
        break;
    case OutputList::FaderLevelRole:
        emit channelFaderLevelChanged(id, value.toFloat());
        break;
    // Both sources share one signal and differ only in the source passed along.
    case OutputList::BluetoothRole:
        emit channelSrcStateChanged(id, zorv::StereoOutputChannelSource::BT, value.toBool());
        break;
    case OutputList::AuxRole:
        emit channelSrcStateChanged(id, zorv::StereoOutputChannelSource::Aux, value.toBool());
        break;
    case OutputList::SoloRole:
        emit channelSoloStateChanged(id, value.toBool());
        break;
    case OutputList::MuteRole:
        emit channelMuteStateChanged(id, value.toBool());
        break;
    case OutputList::PreRole:
        emit channelPreEnabledChanged(id, value.toBool());
        break;
    // Roles without a channel signal, such as NameRole or MetersRole, go no further.
    default:
        break;
    }
}
