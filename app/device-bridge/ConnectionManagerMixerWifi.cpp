// The output mixer, the global EQ and the device's Wi-Fi: their reports, the mixer and Wi-Fi models'
// commands, the global EQ and output mixer managers, and the polling of the channel meters.

#include "device-bridge/ConnectionManager.h"

#include "Connection/CalvexVexa.h"
#include "device-bridge/ConnectionManagerInternal.h"
#include "shell/TaskAsEvent.h"

#include <QThread>

#include <string>
#include <utility>

using connection_manager_internal::subscribe;

void ConnectionManager::setupMixerWifiObservables()
{
    zorv::MixerInterface& mixer = mDevice->mMixerInterface;
    // Each report is emitted here, on the device worker, and reaches its subscribers by one queued hop. The
    // maps are valid during the call only: the emitted values are copies.
    attachEventSlot(mixer.ChannelDisplayStateChanged,
                    [this](zorv::MixerOutputID id, bool stereo, float faderLevel, bool linkedToMaster,
                           bool mute, bool solo, bool cut, bool monoOut, bool globalEq,
                           const zorv::MixerInterface::SourceStates& sources, bool preEnabled) {
                        emit outputMixerChannelStateChanged(
                            id, OutputChannelState{faderLevel, linkedToMaster, stereo, mute, solo, cut,
                                                   monoOut, globalEq, sources, preEnabled});
                    });
    // Attached second, so that a channel's global EQ switch follows its state report.
    attachEventSlot(mixer.ChannelDisplayStateChanged,
                    [this](zorv::MixerOutputID id, bool, float, bool, bool, bool, bool, bool, bool globalEq,
                           const zorv::MixerInterface::SourceStates&, bool) {
                        // Only the first two channels have a global EQ switch of their own.
                        if (id == zorv::MixerOutputID::Channel1 || id == zorv::MixerOutputID::Channel2) {
                            emit eqChannelStateChanged(id, globalEq);
                        }
                    });
    attachEventSlot(mixer.ChannelDisplayStateReported,
                    [this](zorv::MixerOutputID id, bool, float faderLevel, bool, bool, bool, bool, bool,
                           bool globalEq, const zorv::MixerInterface::SourceStates&, bool) {
                        emit outputMixerFaderReported(id, faderLevel);
                        if (id == zorv::MixerOutputID::Channel1 || id == zorv::MixerOutputID::Channel2) {
                            emit eqChannelStateReported(id, globalEq);
                        }
                    });
    attachEventSlot(mixer.ChannelDisplayDataChanged, [this](zorv::MixerOutputID id, unsigned int timestamp,
                                                            float sumSquaresLeft, float sumSquaresRight,
                                                            bool clipLeft, bool clipRight) {
        emit outputMixerChannelDataChanged(
            id, OutputChannelData{timestamp, sumSquaresLeft, sumSquaresRight, clipLeft, clipRight});
    });
    attachEventSlot(mixer.GlobalEqDisplayInfoChanged,
                    [this](const GlobalEqBandLevels& bandLevels, float overallGain) {
                        emit globalEqDisplayInfoChanged(bandLevels, overallGain);
                    });
    attachEventSlot(mixer.GlobalEqReported, [this](const GlobalEqBandLevels& bandLevels, float overallGain) {
        emit globalEqReported(bandLevels, overallGain);
    });
    attachEventSlot(mixer.ReAmpModeChanged, [this](bool active) { emit reAmpModeChanged(active); });
    attachEventSlot(mixer.MasterVolumeLevelChanged,
                    [this](float level) { emit masterVolumeLevelChanged(level); });
    attachEventSlot(mixer.GlobalUserEqSet, [this](zorv::UserEq userEq) { emit userEqStateChanged(userEq); });
    attachEventSlot(mixer.UserEqNamesChanged, [this](std::string name1, std::string name2, std::string name3,
                                                     std::string name4) {
        emit userEqNamesChagned(std::move(name1), std::move(name2), std::move(name3), std::move(name4));
    });

    zorv::WifiInterface& wifi = mDevice->mWifiInterface;
    attachEventSlot(wifi.WifiStatusChanged,
                    [this](const zorv::WifiStatus& status) { emit wifiStatusChanged(status); });
    attachEventSlot(wifi.NetworkForgotten, [this](const std::string& ssid, zorv::WifiSecurity security) {
        emit wifiNetworkForgotten(ssid, security);
    });
    attachEventSlot(wifi.NetworkListReceived, [this](const zorv::WifiNetworkList& networks) {
        emit wifiNetworkListReceived(networks);
    });
    // A wrong key is shown as any other refused connection.
    attachEventSlot(wifi.connectToNetworkFailed, [this] { emit wifiConnectionError(); });
    attachEventSlot(wifi.connectToNetworkFailedInvalidKey, [this] { emit wifiConnectionError(); });
}

void ConnectionManager::onOwnThread(std::function<void()> work)
{
    if (QThread::currentThread() == thread()) {
        work();
    } else {
        gui_thread::post(this, std::move(work));
    }
}

void ConnectionManager::onWifiOn()
{
    if (mDevice) {
        mDevice->mWifiInterface.enableWifi();
    }
}

void ConnectionManager::onWifiOff()
{
    if (mDevice) {
        mDevice->mWifiInterface.disableWifi();
    }
}

void ConnectionManager::onWifiRequestNetworkList()
{
    if (mDevice) {
        mDevice->mWifiInterface.requestNetworkList();
    }
}

void ConnectionManager::onWifiRequestStatus()
{
    if (mDevice) {
        mDevice->mWifiInterface.requestStatus();
    }
}

void ConnectionManager::onWifiScanNetworks()
{
    if (mDevice) {
        mDevice->mWifiInterface.scanNetworks();
    }
}

void ConnectionManager::onWifiConnectToNetwork(std::string ssid, zorv::WifiSecurity security, bool isHidden,
                                               std::string passphrase)
{
    if (mDevice) {
        mDevice->mWifiInterface.connectToNetwork(ssid, security, isHidden, passphrase);
    }
}

void ConnectionManager::onWifiDisconnectFromNetwork(std::string ssid, zorv::WifiSecurity security)
{
    if (mDevice) {
        mDevice->mWifiInterface.disconnectFromNetwork(ssid, security);
    }
}

void ConnectionManager::onWifiForgetNetwork(std::string ssid, zorv::WifiSecurity security)
{
    if (mDevice) {
        mDevice->mWifiInterface.forgetNetwork(ssid, security);
    }
}

void ConnectionManager::onChannelFaderLevelChanged(zorv::MixerOutputID id, float value)
{
    if (mDevice) {
        mDevice->mMixerInterface.setChannelFaderLevel(id, value);
    }
}

void ConnectionManager::onChannelSrcStateChanged(zorv::MixerOutputID id, zorv::StereoOutputChannelSource src,
                                                 bool value)
{
    if (mDevice) {
        mDevice->mMixerInterface.setChannelSourceState(id, src, value);
    }
}

void ConnectionManager::onChannelMuteStateChanged(zorv::MixerOutputID id, bool value)
{
    if (mDevice) {
        mDevice->mMixerInterface.setChannelMuteState(id, value);
    }
}

void ConnectionManager::onChannelSoloStateChanged(zorv::MixerOutputID id, bool value)
{
    if (mDevice) {
        mDevice->mMixerInterface.setChannelSoloState(id, value);
    }
}

void ConnectionManager::onChannelLinkToMasterChanged(zorv::MixerOutputID id, bool value)
{
    if (mDevice) {
        mDevice->mMixerInterface.setMasterLvlLinkState(id, value);
    }
}

void ConnectionManager::onChannelPreEnabledChanged(zorv::MixerOutputID id, bool value)
{
    if (mDevice) {
        mDevice->mMixerInterface.setChannelPreEnabled(id, value);
    }
}

void ConnectionManager::setGlobalEqChannelState(zorv::MixerOutputID channel, bool active)
{
    if (mDevice) {
        mDevice->mMixerInterface.setChannelGlobalEqState(channel, active);
    }
}

void ConnectionManager::setGlobalEqBandLevel(zorv::ZQVGlobalEQBands band, float level)
{
    if (mDevice) {
        mDevice->mMixerInterface.setGlobalEqBandLevel(band, level);
    }
}

void ConnectionManager::setGlobalEqOverallGain(float gain)
{
    if (mDevice) {
        mDevice->mMixerInterface.setGlobalEqOverallGain(gain);
    }
}

void ConnectionManager::requestGlobalEqDisplayInfo()
{
    if (mDevice) {
        mDevice->mMixerInterface.requestGlobalEqDisplayInfo();
    }
}

void ConnectionManager::setGlobalUserEq(zorv::UserEq userEq)
{
    if (mDevice) {
        mDevice->mMixerInterface.setGlobalUserEq(userEq);
    }
}

void ConnectionManager::saveGlobalUserEq(zorv::UserEq userEq)
{
    if (mDevice) {
        mDevice->mMixerInterface.saveGlobalUserEq(userEq);
    }
}

void ConnectionManager::setUserEqName(zorv::UserEq userEq, const std::string& name)
{
    if (mDevice) {
        mDevice->mMixerInterface.setUserEqName(userEq, name);
    }
}

QMetaObject::Connection ConnectionManager::callOnGlobalEqDisplayInfoChanged(
    const QObject* context, std::function<void(const GlobalEqBandLevels&, float)> callback)
{
    return subscribe(this, &ConnectionManager::globalEqDisplayInfoChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnGlobalEqReported(
    const QObject* context, std::function<void(const GlobalEqBandLevels&, float)> callback)
{
    return subscribe(this, &ConnectionManager::globalEqReported, context, std::move(callback));
}

QMetaObject::Connection
ConnectionManager::callOnEqChannelStateChanged(const QObject* context,
                                               std::function<void(zorv::MixerOutputID, bool)> callback)
{
    return subscribe(this, &ConnectionManager::eqChannelStateChanged, context, std::move(callback));
}

QMetaObject::Connection
ConnectionManager::callOnEqChannelStateReported(const QObject* context,
                                                std::function<void(zorv::MixerOutputID, bool)> callback)
{
    return subscribe(this, &ConnectionManager::eqChannelStateReported, context, std::move(callback));
}

QMetaObject::Connection
ConnectionManager::callOnUserEqStateChanged(const QObject* context,
                                            std::function<void(zorv::UserEq)> callback)
{
    return subscribe(this, &ConnectionManager::userEqStateChanged, context, std::move(callback));
}

QMetaObject::Connection ConnectionManager::callOnUserEqNamesChanged(
    const QObject* context,
    std::function<void(const std::string&, const std::string&, const std::string&, const std::string&)>
        callback)
{
    return subscribe(this, &ConnectionManager::userEqNamesChagned, context, std::move(callback));
}

void ConnectionManager::setMasterVolumeLevel(float level)
{
    if (mDevice) {
        mDevice->mMixerInterface.setMasterVolume(level);
    }
}

void ConnectionManager::startRequestingMixerChannelsData()
{
    // The timer belongs to this object's thread and may be started only there; the device test goes along,
    // since the device pointer is that thread's too.
    onOwnThread([this] {
        if (mDevice) {
            mMixerChannelsDataTimer.start();
        }
    });
}

void ConnectionManager::stopRequestingMixerChannelsData()
{
    onOwnThread([this] {
        if (mDevice) {
            mMixerChannelsDataTimer.stop();
        }
    });
}

void ConnectionManager::requestMixerChannelsDataOnce()
{
    if (mDevice) {
        mDevice->mMixerInterface.requestAllChannelsDisplayData();
    }
}

QMetaObject::Connection ConnectionManager::callOnMasterVolumeLevelChanged(const QObject* context,
                                                                          std::function<void(float)> callback)
{
    return subscribe(this, &ConnectionManager::masterVolumeLevelChanged, context, std::move(callback));
}
