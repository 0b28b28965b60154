/*
 * Plays the device for view tests in two ways. On demand, a test's plain values become a device
 * message that goes through the tap into the SDK. On its own, a timer looks through the tap's
 * record for scene loads, preset exports and preset imports not yet answered, and replies to them
 * while the matching switch is on. The record is also read back as text lines or documents, so a
 * test can check what the editor sent. The automatic replies depend on counters of how much of the
 * record was dealt with, and loaded scenes take their names from the last scene list sent.
 */
#include "ScriptedPeer.h"

#include "device-bridge/tests/PresetCommandText.h"
#include "device-bridge/tests/RequestText.h"
#include "device-bridge/tests/SimulatedDeviceTap.h"

#include "Shared/MessageHelpers/BackupMessageHelper.h"
#include "Shared/MessageHelpers/MixerMessageHelper.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "Shared/MessageHelpers/SetlistMessageHelper.h"
#include "Shared/MessageHelpers/SettingsMessageHelper.h"
#include "Shared/MessageHelpers/SongMessageHelper.h"
#include "Shared/MessageHelpers/UserIRMessageHelper.h"
#include "Shared/MessageHelpers/WifiMessageHelper.h"
#include "dsp4-utility/testing/Lz4Text.h"

#include <google/protobuf/text_format.h>
#include <nlohmann/json.hpp>

#include <QtGlobal>

#include <array>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using zorv::PresetMessageHelper;

// Automatic answers come from a timer, so they need a running event loop and arrive some 10 ms
// after the request, never inside the call that made it. A test has to wait for them.
constexpr int kPollIntervalMs = 10;
// The device's number of the base scene.
constexpr int kBaseSceneSlot = 8;

// A scene as the device reports it on load: named, with no scene edits of its own.
std::string sceneJson(std::string const& name)
{
    // Both maps are created explicitly as objects. Guitar groups are null and mic groups are empty
    // objects, a difference to keep when a group is added.
    nlohmann::json guitar = nlohmann::json::object();
    for (auto const* group : {"G1", "G2", "G3", "G4", "G5", "G6", "G7"})
        guitar[group] = nullptr;
    nlohmann::json mic = nlohmann::json::object();
    for (auto const* group : {"M1", "M2", "M3", "M4"})
        mic[group] = nlohmann::json::object();
    // The braces become a JSON object only because each inner list is a pair that starts with a
    // string. An entry of another shape would silently turn the whole scene into an array.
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

// A song, setlist or user impulse-response command as libraryCommands() lists it; empty for any other.
std::string describeLibraryCommand(QuarneMessageZQV const& m)
{
    // Writes a numeric field in decimal, whatever its integer type.
    auto const n = [](auto value) { return std::to_string(value); };
    if (m.has_songmessage()) {
        auto const& s = m.songmessage();
        if (s.has_addsong())
            return "song add " + s.addsong().songname();
        // The slot stands before the name, here and in the notes, because the text may contain
        // spaces: in "song rename 3 My Song" whatever follows the second space after "song" is the
        // name.
        if (s.has_renamesong())
            return "song rename " + n(s.renamesong().songslot()) + " " + s.renamesong().songname();
        if (s.has_removesong())
            return "song remove " + n(s.removesong().songslot());
        // The order is song slot, position in the song, user preset, scene, active colour,
        // inactive colour, label. For example, "song assign 2 0 5 8 0 0 Intro" puts user preset 5
        // with the base scene (8) at position 0 of song 2. The label comes last since it is free
        // text, and an empty one leaves a trailing space.
        if (s.has_assignsongpreset()) {
            auto const& a = s.assignsongpreset();
            return "song assign " + n(a.songslot()) + " " + n(a.songpresetslot()) + " " + n(a.userpresetslot()) +
                   " " + n(a.presetsceneslot()) + " " + n(a.footswitchcolor()) + " " +
                   n(a.footswitchcolorinactive()) + " " + a.footswitchlabel();
        }
        if (s.has_swapsongpreset()) {
            auto const& a = s.swapsongpreset();
            return "song swap " + n(a.songslot()) + " " + n(a.songpresetslota()) + " " + n(a.songpresetslotb());
        }
        if (s.has_movesongpreset()) {
            auto const& a = s.movesongpreset();
            return "song movePreset " + n(a.songslot()) + " " + n(a.oldsongpresetslot()) + " " +
                   n(a.newsongpresetslot());
        }
        if (s.has_clearsongpreset())
            return "song clear " + n(s.clearsongpreset().songslot()) + " " + n(s.clearsongpreset().songpresetslot());
        if (s.has_songpresetlistrequest())
            return "song presets? " + n(s.songpresetlistrequest().songslot());
        if (s.has_songnotes())
            return "song notes " + n(s.songnotes().songslot()) + " " + s.songnotes().songnotes();
        // The flag is written as a number, so a test looks for 1 or 0 and not for true or false.
        if (s.has_setsongbpmactive())
            return "song bpmActive " + n(s.setsongbpmactive().songslot()) + " " +
                   n(int(s.setsongbpmactive().active()));
        // A song message of another kind gives no line, so it is left out of libraryCommands()
        // instead of showing up as an incomplete one. The setlist and impulse-response groups end
        // the same way.
        return {};
    }
    if (m.has_setlistmessage()) {
        auto const& s = m.setlistmessage();
        if (s.has_addsetlist())
            return "setlist add " + s.addsetlist().setlistname();
        if (s.has_removesetlist())
            return "setlist remove " + n(s.removesetlist().setlistslot());
        if (s.has_addsetlistsong())
            return "setlist addSong " + n(s.addsetlistsong().setlistslot()) + " " + n(s.addsetlistsong().songslot());
        if (s.has_movesetlistsong()) {
            auto const& a = s.movesetlistsong();
            return "setlist moveSong " + n(a.setlistslot()) + " " + n(a.oldsetlistsongslot()) + " " +
                   n(a.newsetlistsongslot());
        }
        if (s.has_removesetlistsong())
            return "setlist removeSong " + n(s.removesetlistsong().setlistslot()) + " " +
                   n(s.removesetlistsong().setlistsongslot());
        return {};
    }
    if (m.has_userirmessage()) {
        auto const& s = m.userirmessage();
        // Only the size of the impulse response is listed, after its name, which keeps the line
        // short enough to compare while still showing that data was sent.
        if (s.has_adduserir())
            return "ir add " + s.adduserir().name() + " " + n(s.adduserir().irdata().size());
        if (s.has_moveuserir())
            return "ir move " + n(s.moveuserir().oldslot()) + " " + n(s.moveuserir().newslot());
        if (s.has_removeuserir())
            return "ir remove " + n(s.removeuserir().slot());
        return {};
    }
    return {};
}

} // namespace

// The timer is prepared but not started: until a test turns on one of the two kinds of automatic
// answers, the peer sends only what it is told to.
ScriptedPeer::ScriptedPeer(SimulatedDeviceTap& tap) : mTap(tap)
{
    mPoll.setInterval(kPollIntervalMs);
    connect(&mPoll, &QTimer::timeout, this, &ScriptedPeer::answer);
}

// The names are kept as well as sent, because sendSceneLoaded looks them up by slot. Send the list
// before a scene is loaded, or the scene arrives with an empty name.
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

// Only the names differ between the entries; the number in front is 0 for each of them, so the
// editor can tell setlists apart only by position and name.
void ScriptedPeer::sendSetlistList(const QStringList& names)
{
    std::vector<zorv::SetlistListEntry> setlists;
    for (auto const& name : names)
        setlists.push_back({0, name.toStdString()});
    mTap.sendToSdk(zorv::SetlistMessageHelper::getSetlistListResponse(setlists));
}

// Slots are converted without a range check, as in the other senders that take slots: -1 would go
// out as 4294967295.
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

void ScriptedPeer::sendSongRemoved(int songSlot)
{
    mTap.sendToSdk(zorv::SongMessageHelper::getSongRemoved(static_cast<unsigned>(songSlot)));
}

// The message has a fixed number of places per song. Slots beyond that number are ignored, and
// places without a slot keep the default entry. A value of 0 or less marks its place as empty: [5,
// 0] puts user preset 5 in the first place and leaves the second empty.
void ScriptedPeer::sendSongPresets(int songSlot, const QList<int>& userPresetSlots)
{
    std::array<zorv::SongPresetListEntry, zorv::kSongPresetsPerSong> entries{};
    for (std::size_t i = 0; i < entries.size() && i < static_cast<std::size_t>(userPresetSlots.size()); ++i) {
        int const preset = userPresetSlots.at(static_cast<int>(i));
        entries[i].empty = preset <= 0;
        entries[i].userPresetSlot = preset > 0 ? static_cast<uint32_t>(preset) : 0;
    }
    mTap.sendToSdk(zorv::SongMessageHelper::getSongPresetListResponse(static_cast<unsigned>(songSlot), entries));
}

// The scene name is made up from the slot and not taken from the names given to sendSceneList:
// slot 0 becomes "Scene 1", slot 7 "Scene 8", and the base scene, slot 8, has an empty name. Both
// footswitch colours are reported as off.
void ScriptedPeer::sendSongPresetAssigned(int songSlot, int songPresetSlot, int userPresetSlot, int sceneSlot,
                                          const QString& label)
{
    auto const sceneName = sceneSlot == kBaseSceneSlot ? std::string() : "Scene " + std::to_string(sceneSlot + 1);
    mTap.sendToSdk(zorv::SongMessageHelper::getSongPresetAssigned(
        static_cast<unsigned>(songSlot), static_cast<unsigned>(songPresetSlot), static_cast<unsigned>(userPresetSlot),
        static_cast<zorv::SceneSlot>(sceneSlot), sceneName, label.toStdString(), zorv::RgbColor::Off,
        zorv::RgbColor::Off));
}

void ScriptedPeer::sendSongPresetSwapped(int songSlot, int songPresetSlotA, int songPresetSlotB)
{
    mTap.sendToSdk(zorv::SongMessageHelper::getSongPresetSwapped(static_cast<unsigned>(songSlot),
                                                                 static_cast<unsigned>(songPresetSlotA),
                                                                 static_cast<unsigned>(songPresetSlotB)));
}

void ScriptedPeer::sendSetlistSongAdded(int setlistSlot, int songSlot)
{
    mTap.sendToSdk(zorv::SetlistMessageHelper::getSetlistSongAdded(static_cast<uint32_t>(setlistSlot),
                                                                   static_cast<uint32_t>(songSlot)));
}

void ScriptedPeer::sendSetlistSongMoved(int setlistSlot, int oldPosition, int newPosition)
{
    mTap.sendToSdk(zorv::SetlistMessageHelper::getSetlistSongMoved(static_cast<uint32_t>(setlistSlot),
                                                                   static_cast<uint32_t>(oldPosition),
                                                                   static_cast<uint32_t>(newPosition)));
}

void ScriptedPeer::sendSetlistRemoved(int setlistSlot)
{
    mTap.sendToSdk(zorv::SetlistMessageHelper::getSetlistRemoved(static_cast<uint32_t>(setlistSlot)));
}

void ScriptedPeer::sendSetlistSongRemoved(int setlistSlot, int position)
{
    mTap.sendToSdk(zorv::SetlistMessageHelper::getSetlistSongRemoved(
        {{static_cast<uint32_t>(setlistSlot), static_cast<uint32_t>(position)}}));
}

void ScriptedPeer::sendUserIRList(const QStringList& names)
{
    std::vector<zorv::UserIRListEntry> list;
    for (auto const& name : names)
        list.push_back({name.toStdString(), true});
    mTap.sendToSdk(zorv::UserIRMessageHelper::getUserIRListResponse(list));
}

void ScriptedPeer::sendUserIRAdded(const QString& name)
{
    mTap.sendToSdk(zorv::UserIRMessageHelper::getUserIRAdded(name.toStdString()));
}

void ScriptedPeer::sendUserIRMoved(int oldSlot, int newSlot)
{
    mTap.sendToSdk(zorv::UserIRMessageHelper::getMoveUserIR(static_cast<unsigned>(oldSlot),
                                                            static_cast<unsigned>(newSlot)));
}

void ScriptedPeer::sendUserIRRemoved(int slot)
{
    mTap.sendToSdk(zorv::UserIRMessageHelper::getRemoveUserIR(static_cast<unsigned>(slot)));
}

// Lists the commands in the order the tap gives them, from the whole record, so lines from earlier
// steps of a test are still there. Messages of other groups leave no gap or empty line.
QStringList ScriptedPeer::libraryCommands() const
{
    QStringList commands;
    mTap.count([&commands](QuarneMessageZQV const& message) {
        auto const command = describeLibraryCommand(message);
        if (!command.empty())
            commands.append(QString::fromStdString(command));
        return false;
    });
    return commands;
}

// The name comes from the last sendSceneList: after ["Clean", "Lead"], slot 1 loads "Lead". A slot
// outside the list, negative ones included, does not fail but loads a scene with an empty name.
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

// Lists the changes of footswitch and expression pedal assignments, such as "set 3 1" for function
// 1 of footswitch 3. An "add-exp" line has only the pedal, without a function index.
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
        } else if (preset.has_changeexppedalassignment()) {
            auto const& change = preset.changeexppedalassignment();
            commands.append(QStringLiteral("change-exp %1 %2").arg(change.exppedaltypeenum()).arg(change.functionindex()));
        }
        return false;
    });
    return commands;
}

// Gives the function documents in the order of the commands that carry one. Clearing and removing
// carry none, so the positions do not match assignmentCommands(): after a set, a clear and an
// add-exp there are three commands but two documents, and the second document belongs to the third
// command.
QStringList ScriptedPeer::assignmentFunctionDocuments() const
{
    QStringList documents;
    mTap.count([&documents](QuarneMessageZQV const& message) {
        if (!message.has_presetmessage())
            return false;
        auto const& preset = message.presetmessage();
        if (preset.has_setfootswitchassignment())
            documents.append(QString::fromStdString(preset.setfootswitchassignment().functionjson()));
        else if (preset.has_addexppedalassignment())
            documents.append(QString::fromStdString(preset.addexppedalassignment().exppedalfuncjson()));
        else if (preset.has_changeexppedalassignment())
            documents.append(QString::fromStdString(preset.changeexppedalassignment().functionjson()));
        return false;
    });
    return documents;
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
    // Leaving early when nothing changes matters: a second call with true would otherwise move the
    // counter past loads that are still waiting for the next tick, and these would never be
    // answered.
    if (answers == mAnswersSceneLoads)
        return;
    mAnswersSceneLoads = answers;
    // The counter is an index into sceneCommands(), so it covers scene commands of every kind and
    // not just loads. It has to be set before the timer starts, or the first tick would answer old
    // loads.
    if (answers) {
        // Only the loads asked for from now on are answered.
        mAnsweredCommands = sceneCommands().size();
    }
    // One timer serves both kinds of answers, so it stops only when both are off. The condition
    // reads as (loads or transfers) ? start : stop.
    mAnswersSceneLoads || mAnswersPresetTransfers ? mPoll.start() : mPoll.stop();
    emit answersSceneLoadsChanged(answers);
}

void ScriptedPeer::setAnswersPresetTransfers(bool answers)
{
    if (answers == mAnswersPresetTransfers)
        return;
    // The counters of exports and imports are not moved here, unlike the one for scene loads:
    // transfers asked for while this was off are answered at the first tick after it is turned on.
    mAnswersPresetTransfers = answers;
    mAnswersSceneLoads || mAnswersPresetTransfers ? mPoll.start() : mPoll.stop();
    emit answersPresetTransfersChanged(answers);
}

// Repeated requests for the same slot are all kept, in order. The answering loop uses positions in
// this list as its progress, so dropping duplicates would make it lose its place.
std::vector<unsigned> ScriptedPeer::exportRequests() const
{
    std::vector<unsigned> requested;
    mTap.count([&requested](QuarneMessageZQV const& m) {
        if (m.has_presetmessage() && m.presetmessage().has_exportpresetrequest())
            requested.push_back(m.presetmessage().exportpresetrequest().presetslot());
        return false;
    });
    return requested;
}

// Gives the documents as readable text, although they travel compressed. Every import on record is
// expanded again at each call, and the timer calls this at each tick while transfers are answered.
QStringList ScriptedPeer::importedPresetDocuments() const
{
    QStringList documents;
    mTap.count([&documents](QuarneMessageZQV const& m) {
        if (m.has_presetmessage() && m.presetmessage().has_importpresetrequest())
            documents.append(QString::fromStdString(
                zorv::test::expanded(m.presetmessage().importpresetrequest().presetjson())));
        return false;
    });
    return documents;
}

// Runs in a timer callback, where an exception must not reach the event loop. A counter advances
// only after its answer went out, so a request whose answer threw is tried again at the next tick,
// with a warning each time. If the scene loads throw, the transfers wait for a later tick.
void ScriptedPeer::answer()
{
    try {
        if (mAnswersSceneLoads)
            answerNewSceneLoads();
        if (mAnswersPresetTransfers)
            answerNewPresetTransfers();
    } catch (std::exception const& error) {
        qWarning("Scripted peer: %s", error.what());
    }
}

void ScriptedPeer::answerNewPresetTransfers()
{
    // Exports are answered before imports, even if the editor asked for an import first. An export
    // of slot 4 gets the document {"name": "Preset 4", "slot": 4}, made up here and not taken from
    // any earlier import.
    auto const exports = exportRequests();
    for (; mAnsweredExports < exports.size(); ++mAnsweredExports) {
        auto const slot = exports.at(mAnsweredExports);
        nlohmann::json const document = {{"name", "Preset " + std::to_string(slot)}, {"slot", slot}};
        mTap.sendToSdk(PresetMessageHelper::getExportPresetResponse(zorv::test::compressed(document.dump()),
                                                                    zorv::PresetListType::UserPresets, slot));
    }
    // An import is answered with its own document, compressed again, under the next free number.
    // That number goes up with each answer, so two imports of the same document get different
    // slots.
    auto const imports = importedPresetDocuments();
    for (; mAnsweredImports < imports.size(); ++mAnsweredImports) {
        mTap.sendToSdk(PresetMessageHelper::getImportPresetResponse(
            zorv::test::compressed(imports.at(mAnsweredImports).toStdString()), zorv::PresetListType::UserPresets,
            mNextImportSlot++));
    }
}

void ScriptedPeer::answerNewSceneLoads()
{
    auto const commands = sceneCommands();
    for (; mAnsweredCommands < commands.size(); ++mAnsweredCommands) {
        auto const parts = commands.at(mAnsweredCommands).split(QLatin1Char(' '));
        // A line such as "load 3" has exactly two parts and is answered with slot 3. Other
        // commands are skipped but still counted, because continue goes through the loop's
        // increment, so later ticks do not look at them again.
        if (parts.size() != 2 || parts.first() != QLatin1String("load"))
            continue;
        bool ok = false;
        int const slot = parts.at(1).toInt(&ok);
        if (ok)
            sendSceneLoaded(slot);
    }
}

// These lines come from the same describeRequest that confirmCommand compares with, so a line from
// this list can be passed to it unchanged.
QStringList ScriptedPeer::deviceCommands() const
{
    QStringList commands;
    for (auto const& line : mTap.described(describeRequest))
        commands.append(QString::fromStdString(line));
    return commands;
}

// Echoes a command back to the SDK as if the device had confirmed it. The text must match the
// description exactly. If the same command was sent several times, the walk keeps overwriting its
// copy, so the latest one is returned. Without a match nothing is sent and the result is false.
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

// Later commands for the band overwrite earlier ones. NaN means that no level was set for it,
// which keeps that case apart from a level of 0; NaN is unequal even to itself, so a test has to
// check it with isNaN.
qreal ScriptedPeer::lastGlobalEqBandLevel(int band) const
{
    qreal level = std::numeric_limits<qreal>::quiet_NaN();
    mTap.count([&](QuarneMessageZQV const& message) {
        if (message.has_mixermessage() && message.mixermessage().has_setglobaleqbandlevel()) {
            auto const& command = message.mixermessage().setglobaleqbandlevel();
            if (static_cast<int>(command.bandenum()) == band)
                level = command.level();
        }
        return false;
    });
    return level;
}

// Takes a message in protobuf's text format, for reports that have no sender of their own here.
// Text that does not parse is only warned about: nothing is sent, and the false result is what the
// test should check.
bool ScriptedPeer::sendDeviceText(const QString& text)
{
    auto message = std::make_unique<QuarneMessageZQV>();
    if (!google::protobuf::TextFormat::ParseFromString(text.toStdString(), message.get())) {
        qWarning("Not a device message: %s", qPrintable(text));
        return false;
    }
    mTap.sendToSdk(std::move(message));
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
    // Security and address are filled in only for a connection; otherwise they keep their default
    // values. The network name is sent in both cases, as given.
    if (connected) {
        status.security = zorv::WifiSecurity::WpaWpa2Personal;
        status.ipv4Address = "192.168.1.20";
    }
    mTap.sendToSdk(zorv::WifiMessageHelper::getWifiStatusChanged(status));
}

// The two lists are matched by position, and a network without a strength gets 50: three names
// with strengths [80] are sent as 80, 50 and 50. Surplus strengths are ignored. The networks share
// one kind of security.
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
    // Failure is the starting value, so any word other than "started" or "success", a misspelt one
    // included, reports a failed backup.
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

// A channel's id is its position in the list, so a level for channel 2 needs entries for channels
// 0 and 1 before it.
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

void ScriptedPeer::holdDeviceAnswers(bool hold)
{
    mTap.holdDeviceFrames(hold);
}

void ScriptedPeer::releaseStart()
{
    mTap.releaseStart();
}

void ScriptedPeer::leaveNextParameterChangeToTheTest()
{
    mTap.leaveNextParameterChangeToTheTest();
}

void ScriptedPeer::leaveParameterChangesToTheTest(bool leave)
{
    mTap.leaveParameterChangesToTheTest(leave);
}

// Ends holdDeviceAnswers and both ways of leaving parameter changes to the test. It does not call
// releaseStart, which stays a separate step.
void ScriptedPeer::releaseHolds()
{
    mTap.holdDeviceFrames(false);
    mTap.leaveNothingToTheTest();
}

void ScriptedPeer::sendPresetError(int code)
{
    // The tap is told before the refusal goes out, so that a request for the preset's data made in
    // reply to it already finds the tap prepared. Sending first could let that request pass.
    if (static_cast<zorv::PresetError>(code) == zorv::PresetError::ChangeParameterFailed) {
        mTap.leaveNextPresetDataRequestToTheTest();
    }
    mTap.sendToSdk(PresetMessageHelper::getPresetErrorMessage(static_cast<zorv::PresetError>(code)));
}

// The refusals of the mixer, settings, song and setlist groups.
bool ScriptedPeer::sendRefusal(const QString& group, int code)
{
    auto const error = static_cast<uint32_t>(code);
    if (group == QLatin1String("mixer"))
        mTap.sendToSdk(zorv::MixerMessageHelper::getMixerErrorMessage(static_cast<zorv::MixerError>(error)));
    else if (group == QLatin1String("settings"))
        mTap.sendToSdk(zorv::SettingsMessageHelper::getSettingsErrorMessage(static_cast<zorv::SettingsError>(error)));
    else if (group == QLatin1String("song"))
        mTap.sendToSdk(zorv::SongMessageHelper::getSongErrorMessage(static_cast<zorv::SongError>(error)));
    else if (group == QLatin1String("setlist"))
        mTap.sendToSdk(zorv::SetlistMessageHelper::getSetlistErrorMessage(static_cast<zorv::SetlistError>(error)));
    else {
        qWarning("No refusals of the group %s", qPrintable(group));
        return false;
    }
    return true;
}
