#include "ScriptedPeer.h"

#include "device-bridge/tests/PresetCommandText.h"
#include "device-bridge/tests/SimulatedDeviceTap.h"

#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "Shared/MessageHelpers/SetlistMessageHelper.h"
#include "Shared/MessageHelpers/SettingsMessageHelper.h"
#include "Shared/MessageHelpers/SongMessageHelper.h"
#include "dsp4-utility/testing/Lz4Text.h"

#include <nlohmann/json.hpp>

#include <exception>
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

void ScriptedPeer::sendPresetFootswitchLayout(int layout)
{
    mTap.sendToSdk(zorv::SettingsMessageHelper::getPresetFootswitchModeLayout(
        static_cast<zorv::GlobalSettings::PresetFootswitchModeLayout>(layout)));
}

QStringList ScriptedPeer::assignmentCommands() const
{
    QStringList commands;
    mTap.count([&commands](QuarneMessageZQV const& message) {
        if (!message.has_presetmessage())
            return false;
        auto const& preset = message.presetmessage();
        if (preset.has_setfootswitchassignment()) {
            auto const& set = preset.setfootswitchassignment();
            commands.append(QStringLiteral("set %1 %2").arg(set.footswitchaddress()).arg(set.functionindex()));
        } else if (preset.has_clearfootswitchassignment()) {
            auto const& clear = preset.clearfootswitchassignment();
            commands.append(QStringLiteral("clear %1 %2").arg(clear.footswitchaddress()).arg(clear.functionindex()));
        } else if (preset.has_addexppedalassignment()) {
            commands.append(QStringLiteral("add-exp %1").arg(preset.addexppedalassignment().exppedaltypeenum()));
        } else if (preset.has_removeexppedalassignment()) {
            auto const& remove = preset.removeexppedalassignment();
            commands.append(QStringLiteral("remove-exp %1 %2").arg(remove.exppedaltypeenum()).arg(remove.functionindex()));
        }
        return false;
    });
    return commands;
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
