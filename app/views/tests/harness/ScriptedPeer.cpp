#include "ScriptedPeer.h"

#include "device-bridge/tests/PresetCommandText.h"
#include "device-bridge/tests/RequestText.h"
#include "device-bridge/tests/SimulatedDeviceTap.h"

#include "Shared/MessageHelpers/BackupMessageHelper.h"
#include "Shared/MessageHelpers/MixerMessageHelper.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "Shared/MessageHelpers/SettingsMessageHelper.h"
#include "Shared/MessageHelpers/SetlistMessageHelper.h"
#include "Shared/MessageHelpers/SongMessageHelper.h"
#include "Shared/MessageHelpers/WifiMessageHelper.h"
#include "dsp4-utility/testing/Lz4Text.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

using zorv::PresetMessageHelper;

constexpr int kPollIntervalMs = 10;
// The device's number of the base scene.
constexpr int kBaseSceneSlot = 8;

// A scene as the device reports it on load: named, with no scene edits of its own.
std::string sceneJson(std::string const& name)
{
    nlohmann::json guitar = nlohmann::json::object();
    for (auto const* group : {"G1", "G2", "G3", "G4", "G5", "G6", "G7"})
        guitar[group] = nullptr;
    nlohmann::json mic = nlohmann::json::object();
    for (auto const* group : {"M1", "M2", "M3", "M4"})
        mic[group] = nlohmann::json::object();
    nlohmann::json const scene = {
        {"sceneName", name},
        {"guitarNodes", guitar},
        {"micNodes", mic},
        {"splitMix", {{"mixPoints", nullptr}, {"splitPoints", nlohmann::json::array()}}},
        {"fxLoop1SceneEdit", false},
        {"fxLoop2SceneEdit", false},
    };
    return zorv::test::compressed(scene.dump());
}

} // namespace

ScriptedPeer::ScriptedPeer(SimulatedDeviceTap& tap) : mTap(tap)
{
    mPoll.setInterval(kPollIntervalMs);
    connect(&mPoll, &QTimer::timeout, this, &ScriptedPeer::answerNewSceneLoads);
}

void ScriptedPeer::sendSceneList(const QStringList& names)
{
    mSceneNames = names;
    std::vector<std::string> list;
    for (auto const& name : names)
        list.push_back(name.toStdString());
    mTap.sendToSdk(PresetMessageHelper::getSceneListResponse(list));
}

void ScriptedPeer::sendSongList(const QStringList& names)
{
    std::vector<zorv::SongListEntry> songs;
    for (auto const& name : names) {
        zorv::SongListEntry song;
        song.songName = name.toStdString();
        songs.push_back(song);
    }
    mTap.sendToSdk(zorv::SongMessageHelper::getSongListResponse(songs));
}

void ScriptedPeer::sendSetlistList(const QStringList& names)
{
    std::vector<zorv::SetlistListEntry> setlists;
    for (auto const& name : names)
        setlists.push_back({0, name.toStdString()});
    mTap.sendToSdk(zorv::SetlistMessageHelper::getSetlistListResponse(setlists));
}

void ScriptedPeer::sendSetlistSongs(int setlistSlot, const QList<int>& songSlots)
{
    std::vector<zorv::SetlistSongListEntry> songs;
    for (int slot : songSlots) {
        zorv::SetlistSongListEntry song;
        song.songSlot = static_cast<uint32_t>(slot);
        songs.push_back(song);
    }
    mTap.sendToSdk(zorv::SetlistMessageHelper::getSetlistSongListResponse(static_cast<uint32_t>(setlistSlot), songs));
}

void ScriptedPeer::sendSceneLoaded(int slot)
{
    auto const name = slot >= 0 && slot < mSceneNames.size() ? mSceneNames.at(slot) : QString();
    // The base scene carries no document; every other scene the device sends compressed.
    mTap.sendToSdk(PresetMessageHelper::getSceneLoaded(slot, slot == kBaseSceneSlot ? std::string()
                                                                                     : sceneJson(name.toStdString())));
}

QStringList ScriptedPeer::sceneCommands() const
{
    QStringList commands;
    mTap.count([&commands](QuarneMessageZQV const& message) {
        auto const command = describeSceneCommand(message);
        if (!command.empty())
            commands.append(QString::fromStdString(command));
        return false;
    });
    return commands;
}

void ScriptedPeer::setAnswersSceneLoads(bool answers)
{
    if (answers == mAnswersSceneLoads)
        return;
    mAnswersSceneLoads = answers;
    if (answers) {
        // Only the loads asked for from now on are answered.
        mAnsweredCommands = sceneCommands().size();
        mPoll.start();
    } else {
        mPoll.stop();
    }
    emit answersSceneLoadsChanged(answers);
}

void ScriptedPeer::answerNewSceneLoads()
{
    try {
        auto const commands = sceneCommands();
        for (; mAnsweredCommands < commands.size(); ++mAnsweredCommands) {
            auto const parts = commands.at(mAnsweredCommands).split(QLatin1Char(' '));
            if (parts.size() != 2 || parts.first() != QLatin1String("load"))
                continue;
            bool ok = false;
            int const slot = parts.at(1).toInt(&ok);
            if (ok)
                sendSceneLoaded(slot);
        }
    } catch (std::exception const& error) {
        qWarning("Scripted peer: %s", error.what());
    }
}

QStringList ScriptedPeer::deviceCommands() const
{
    QStringList commands;
    for (auto const& line : mTap.described(describeRequest))
        commands.append(QString::fromStdString(line));
    return commands;
}

bool ScriptedPeer::confirmCommand(const QString& described)
{
    auto const wanted = described.toStdString();
    std::unique_ptr<QuarneMessageZQV> last;
    mTap.count([&](QuarneMessageZQV const& message) {
        if (describeRequest(message) == wanted)
            last = std::make_unique<QuarneMessageZQV>(message);
        return false;
    });
    if (!last)
        return false;
    mTap.sendToSdk(std::move(last));
    return true;
}

void ScriptedPeer::sendBluetoothDeviceName(const QString& name)
{
    mTap.sendToSdk(zorv::SettingsMessageHelper::getBluetoothDeviceName(name.toStdString()));
}

void ScriptedPeer::sendWifiStatus(bool enabled, bool connected, const QString& ssid)
{
    zorv::WifiStatus status;
    status.isEnabled = enabled;
    status.isConnected = connected;
    status.ssid = ssid.toStdString();
    if (connected) {
        status.security = zorv::WifiSecurity::WpaWpa2Personal;
        status.ipv4Address = "192.168.1.20";
    }
    mTap.sendToSdk(zorv::WifiMessageHelper::getWifiStatusChanged(status));
}

void ScriptedPeer::sendWifiNetworks(const QStringList& ssids, const QList<int>& strengths)
{
    std::vector<zorv::WifiNetworkInfo> networks;
    for (int i = 0; i < ssids.size(); ++i)
        networks.push_back({ssids.at(i).toStdString(), zorv::WifiSecurity::WpaWpa2Personal, false, false,
                            i < strengths.size() ? strengths.at(i) : 50});
    mTap.sendToSdk(zorv::WifiMessageHelper::getWifiNetworkListResponse(networks));
}

void ScriptedPeer::sendSdCardMounted(bool mounted)
{
    mTap.sendToSdk(zorv::SettingsMessageHelper::getIsSdCardMountedResponse(mounted));
}

void ScriptedPeer::sendSdBackupState(const QString& state)
{
    auto kind = BackupRestoreState::BACKUP_FAILED;
    if (state == QLatin1String("started"))
        kind = BackupRestoreState::SD_BACKUP_STARTED;
    else if (state == QLatin1String("success"))
        kind = BackupRestoreState::BACKUP_SUCCESS;
    mTap.sendToSdk(zorv::BackupMessageHelper::getBackupRestoreState(kind, 0, 0));
}

void ScriptedPeer::sendSdBackupFiles(const QStringList& names)
{
    std::vector<zorv::BackupFileListEntry> files;
    for (auto const& name : names)
        files.push_back({name.toStdString()});
    mTap.sendToSdk(zorv::BackupMessageHelper::getSdBackupFileListResponse(files));
}

void ScriptedPeer::sendMixerChannels(const QList<qreal>& faderLevels)
{
    std::vector<ChannelDisplayState> channels;
    for (int id = 0; id < faderLevels.size(); ++id) {
        ChannelDisplayState channel;
        channel.set_idenum(static_cast<uint32_t>(id));
        channel.set_faderlevel(static_cast<float>(faderLevels.at(id)));
        channels.push_back(channel);
    }
    mTap.sendToSdk(zorv::MixerMessageHelper::getChannelDisplayStateChanged(channels, 0));
}
