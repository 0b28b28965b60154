#pragma once

#include "settings/OutputList.h"

#include <QObject>

#include <array>
#include <chrono>
#include <functional>

class IOutputMixerManager;

// The output mixer page: the outputs with their faders, switches and meters, and the master level. A
// user's edit of a row leaves as one of the channel signals, which the composition root hands to the
// device bridge; rows and the master level follow the device's reports. The meters are polled by the
// bridge only between startRequestingMixerChannelsData and stopRequestingMixerChannelsData, which the
// page calls while it is shown. GUI thread only.
class OutputMixerUiSettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(OutputList* model READ model CONSTANT)
    Q_PROPERTY(float masterVolumeLevel READ masterVolumeLevel WRITE setMasterVolumeLevel NOTIFY
                   masterVolumeLevelChanged)
    // Whether the device of this connection has reported its master level; until then the level is not
    // the device's and is shown as unknown.
    Q_PROPERTY(bool masterVolumeKnown READ masterVolumeKnown NOTIFY masterVolumeKnownChanged)

public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // The manager is not owned and must outlive the model; the clock times the knob's acceleration.
    explicit OutputMixerUiSettings(IOutputMixerManager* manager,
                                   Clock clock = &std::chrono::steady_clock::now);

    OutputList* model() { return &mModel; }
    float masterVolumeLevel() const { return mMasterVolumeLevel; }
    bool masterVolumeKnown() const { return mMasterVolumeKnown; }
    // Sent when it differs from the device's last level, which stays shown until the device reports.
    void setMasterVolumeLevel(float level);

    Q_INVOKABLE void startRequestingMixerChannelsData();
    Q_INVOKABLE void stopRequestingMixerChannelsData();
    Q_INVOKABLE void requestMixerChannelsDataOnce();
    // A turn of the front panel's knob: quick turns, 0.1 s apart or less, move further each time.
    Q_INVOKABLE void setMasterVolumeLevelWithAcceleration(float angle);
    // The front-panel footswitch item of the output at that index on the device's own screen.
    Q_INVOKABLE int getFtswForIndex(uint index) const;

public slots:
    void handleStateUpdate(zorv::MixerOutputID id, OutputChannelState state);
    void handleDataUpdate(zorv::MixerOutputID id, OutputChannelData data);
    // The device's own report of an output's fader, the echo of an edit shown at once included.
    void handleFaderReport(zorv::MixerOutputID id, float level);
    // A new connection's first meter reading counts whatever its timestamp; the level of the device that went is
    // no longer known.
    void onDeviceConnectedChanged(bool connected);

signals:
    void channelFaderLevelChanged(zorv::MixerOutputID id, float value);
    // The device refused to change `setting` (the name of the property, or of the row's role, the views wrote): a watch waiting
    // for it ends at once.
    void changeRefused(const QString& setting);
    void channelMuteStateChanged(zorv::MixerOutputID id, bool value);
    void channelSoloStateChanged(zorv::MixerOutputID id, bool value);
    void channelLinkToMasterChanged(zorv::MixerOutputID id, bool value);
    void channelSrcStateChanged(zorv::MixerOutputID id, zorv::StereoOutputChannelSource src, bool value);
    void masterVolumeLevelChanged(float level);
    void masterVolumeKnownChanged(bool known);
    void channelPreEnabledChanged(zorv::MixerOutputID id, bool value);

private slots:
    void handleChannelDataUpdate(zorv::MixerOutputID id, OutputList::Roles role, const QVariant& value);

private:
    void setMasterVolumeKnown(bool known);

    IOutputMixerManager* mManager;
    Clock mClock;
    OutputList mModel;
    std::chrono::steady_clock::time_point mLastAcceleratedChange;
    static constexpr std::array<int, 10> kAccelerationSteps{0, 1, 1, 2, 2, 3, 3, 4, 4, 5};
    int mAccelerationIndex = 0;
    float mMasterVolumeLevel = 0.0f;
    bool mMasterVolumeKnown = false;
};
