#pragma once

#include "Connection/tests/ScriptedDeviceTest.h"
#include "Interfaces/SetlistsInterface.h"
#include "Interfaces/SongsInterface.h"
#include "Shared/MessageHelpers/SongMessageHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zorv::test {

inline std::string describe(const SongListEntry& e)
{
    return zorv::format("{%u,%s,%s,%d,%g}", e.songSlot, e.songName.c_str(), e.songNotes.c_str(),
                        e.songBpmActive ? 1 : 0, static_cast<double>(e.songBpm));
}

inline std::string describe(const SongChangedListEntry& e)
{
    return zorv::format("{%u,%s,%s,%d,%g}", e.songSlot, e.songName.c_str(), e.songNotes.c_str(),
                        e.songBpmActive ? 1 : 0, static_cast<double>(e.songBpm));
}

// {empty, user preset, scene, label, active colour, inactive colour, scene name}
inline std::string describe(const SongPresetListEntry& e)
{
    return zorv::format("{%d,%u,%d,%s,%u,%u,%s}", e.empty ? 1 : 0, e.userPresetSlot,
                        static_cast<int>(e.presetSceneSlot), e.footswitchLabel.c_str(),
                        static_cast<unsigned>(e.footswitchColor),
                        static_cast<unsigned>(e.footswitchColorInactive), e.presetSceneName.c_str());
}

// {song, song preset, empty, user preset, scene, label, active colour, inactive colour, scene name}
inline std::string describe(const SongPresetChangedListEntry& e)
{
    return zorv::format("{%u,%u,%d,%u,%d,%s,%u,%u,%s}", e.songSlot, e.songPresetSlot, e.empty ? 1 : 0,
                        e.userPresetSlot, static_cast<int>(e.presetSceneSlot), e.footswitchLabel.c_str(),
                        static_cast<unsigned>(e.footswitchColor),
                        static_cast<unsigned>(e.footswitchColorInactive), e.presetSceneName.c_str());
}

inline std::string describe(const SetlistListEntry& e)
{
    return zorv::format("{%u,%s}", e.setlistSlot, e.setlistName.c_str());
}

inline std::string describe(const SetlistChangedListEntry& e)
{
    return zorv::format("{%u,%s}", e.setlistSlot, e.setlistName.c_str());
}

inline std::string describe(const SetlistSongListEntry& e)
{
    return zorv::format("{%u,%u,%s,%s}", e.setlistSongSlot, e.songSlot, e.songName.c_str(),
                        e.songNotes.c_str());
}

inline std::string describe(const SetlistSongChangedListEntry& e)
{
    return zorv::format("{%u,%u,%u,%s}", e.setlistSlot, e.setlistSongSlot, e.songSlot, e.songName.c_str());
}

inline std::string describe(const SetlistSongRemovedListEntry& e)
{
    return zorv::format("{%u,%u}", e.setlistSlot, e.setlistSongSlot);
}

template <typename List>
std::string describeAll(const List& entries)
{
    std::string text = "[";
    for (const auto& entry : entries) {
        text += describe(entry);
    }
    return text + "]";
}

inline void recordSignals(SongsInterface& songs, EventLog& log)
{
    songs.SongListReceived.connect(
        [&log](const std::vector<SongListEntry>& list) { log.add("SongListReceived" + describeAll(list)); });
    songs.SongAdded.connect([&log](const std::string& name) { log.add("SongAdded(" + name + ")"); });
    songs.SongMoved.connect(
        [&log](unsigned from, unsigned to) { log.add(zorv::format("SongMoved(%u,%u)", from, to)); });
    songs.SongRemoved.connect([&log](unsigned slot) { log.add(zorv::format("SongRemoved(%u)", slot)); });
    songs.SongChanged.connect([&log](const std::vector<SongChangedListEntry>& list) {
        log.add("SongChanged" + describeAll(list));
    });
    songs.SongPresetListReceived.connect([&log](unsigned song, const SongPresetList& presets) {
        log.add(zorv::format("SongPresetListReceived(%u)", song) + describeAll(presets));
    });
    songs.SongPresetAssigned.connect([&log](unsigned song, unsigned songPreset, unsigned userPreset,
                                            SceneSlot scene, const std::string& sceneName,
                                            const std::string& label, const RgbColor& active,
                                            const RgbColor& inactive) {
        log.add(zorv::format("SongPresetAssigned(%u,%u,%u,%d,%s,%s,%u,%u)", song, songPreset, userPreset,
                             static_cast<int>(scene), sceneName.c_str(), label.c_str(),
                             static_cast<unsigned>(active), static_cast<unsigned>(inactive)));
    });
    songs.SongPresetMoved.connect([&log](unsigned song, unsigned from, unsigned to) {
        log.add(zorv::format("SongPresetMoved(%u,%u,%u)", song, from, to));
    });
    songs.SongPresetSwapped.connect([&log](unsigned song, unsigned a, unsigned b) {
        log.add(zorv::format("SongPresetSwapped(%u,%u,%u)", song, a, b));
    });
    songs.SongPresetChanged.connect([&log](const std::vector<SongPresetChangedListEntry>& list) {
        log.add("SongPresetChanged" + describeAll(list));
    });
    songs.SongBpmReceived.connect([&log](unsigned song, float bpm) {
        log.add(zorv::format("SongBpmReceived(%u,%g)", song, static_cast<double>(bpm)));
    });
    songs.LoadNextSongReceived.connect([&log] { log.add("LoadNextSongReceived"); });
    songs.LoadPrevSongReceived.connect([&log] { log.add("LoadPrevSongReceived"); });
    songs.SongPresetFootswitchColorActiveChanged.connect(
        [&log](unsigned song, unsigned preset, const RgbColor& c) {
            log.add(zorv::format("SongPresetFootswitchColorActiveChanged(%u,%u,%u)", song, preset,
                                 static_cast<unsigned>(c)));
        });
    songs.SongPresetFootswitchColorInactiveChanged.connect(
        [&log](unsigned song, unsigned preset, const RgbColor& c) {
            log.add(zorv::format("SongPresetFootswitchColorInactiveChanged(%u,%u,%u)", song, preset,
                                 static_cast<unsigned>(c)));
        });
    const std::vector<std::pair<Signal<void()>*, const char*>> errors = {
        {&songs.addSongFailed, "addSongFailed"},
        {&songs.moveSongFailed, "moveSongFailed"},
        {&songs.removeSongFailed, "removeSongFailed"},
        {&songs.renameSongFailed, "renameSongFailed"},
        {&songs.setSongNotesFailed, "setSongNotesFailed"},
        {&songs.assignSongPresetFailed, "assignSongPresetFailed"},
        {&songs.swapSongPresetFailed, "swapSongPresetFailed"},
        {&songs.clearSongPresetFailed, "clearSongPresetFailed"},
        {&songs.setSongBpmFailed, "setSongBpmFailed"},
        {&songs.setSongBpmActiveFailed, "setSongBpmActiveFailed"},
        {&songs.songError12, "songError12"},
        {&songs.songError13, "songError13"},
        {&songs.songError14, "songError14"},
    };
    for (const auto& [signal, name] : errors) {
        signal->connect([&log, name = std::string(name)] { log.add(name); });
    }
}

inline void recordSignals(SetlistsInterface& setlists, EventLog& log)
{
    setlists.SetlistListReceived.connect([&log](const std::vector<SetlistListEntry>& list) {
        log.add("SetlistListReceived" + describeAll(list));
    });
    setlists.SetlistAdded.connect([&log](const std::string& name) { log.add("SetlistAdded(" + name + ")"); });
    setlists.SetlistMoved.connect(
        [&log](unsigned from, unsigned to) { log.add(zorv::format("SetlistMoved(%u,%u)", from, to)); });
    setlists.SetlistRemoved.connect(
        [&log](unsigned slot) { log.add(zorv::format("SetlistRemoved(%u)", slot)); });
    setlists.SetlistChanged.connect([&log](const std::vector<SetlistChangedListEntry>& list) {
        log.add("SetlistChanged" + describeAll(list));
    });
    setlists.SetlistSongListReceived.connect(
        [&log](unsigned setlist, const std::vector<SetlistSongListEntry>& list) {
            log.add(zorv::format("SetlistSongListReceived(%u)", setlist) + describeAll(list));
        });
    setlists.SetlistSongAdded.connect([&log](unsigned setlist, unsigned song) {
        log.add(zorv::format("SetlistSongAdded(%u,%u)", setlist, song));
    });
    setlists.SetlistSongMoved.connect([&log](unsigned setlist, unsigned from, unsigned to) {
        log.add(zorv::format("SetlistSongMoved(%u,%u,%u)", setlist, from, to));
    });
    setlists.SetlistSongChanged.connect([&log](const std::vector<SetlistSongChangedListEntry>& list) {
        log.add("SetlistSongChanged" + describeAll(list));
    });
    setlists.SetlistSongRemoved.connect([&log](const std::vector<SetlistSongRemovedListEntry>& list) {
        log.add("SetlistSongRemoved" + describeAll(list));
    });
    const std::vector<std::pair<Signal<void()>*, const char*>> errors = {
        {&setlists.addSetlistFailed, "addSetlistFailed"},
        {&setlists.moveSetlistFailed, "moveSetlistFailed"},
        {&setlists.removeSetlistFailed, "removeSetlistFailed"},
        {&setlists.renameSetlistFailed, "renameSetlistFailed"},
        {&setlists.addSetlistSongFailed, "addSetlistSongFailed"},
        {&setlists.moveSetlistSongFailed, "moveSetlistSongFailed"},
        {&setlists.removeSetlistSongFailed, "removeSetlistSongFailed"},
    };
    for (const auto& [signal, name] : errors) {
        signal->connect([&log, name = std::string(name)] { log.add(name); });
    }
}

// A real device object over the in-process frame queues, connected to a scripted peer that plays the
// device, with every song and setlist signal recorded. The clock stands still, so no heartbeat gets in
// between.
class SongsSetlistsTestDevice : public ScriptedDeviceTest
{
protected:
    void SetUp() override
    {
        startDevice();
        recordSignals(device->mSongsInterface, events);
        recordSignals(device->mSetlistsInterface, events);
        ASSERT_NO_FATAL_FAILURE(connect());
    }

    // Passes the device's messages to the SDK and returns the signals they raised, in order. A marker
    // message follows them: once its signal is in, everything before it has been handled.
    std::vector<std::string> deliver(std::vector<std::unique_ptr<QuarneMessageZQV>> messages)
    {
        static const std::string kMarker = "end of delivery";
        for (auto& message : messages) {
            peer.send(std::move(message));
        }
        peer.send(SongMessageHelper::getSongAdded(kMarker));
        return events.takeUntil("SongAdded(" + kMarker + ")");
    }

    std::vector<std::string> deliver(std::unique_ptr<QuarneMessageZQV> message)
    {
        std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
        messages.push_back(std::move(message));
        return deliver(std::move(messages));
    }

    // Waits until `count` messages of the song or setlist groups have left the SDK and returns them.
    std::vector<std::unique_ptr<QuarneMessageZQV>> sentLibraryMessages(size_t count)
    {
        return takeSent(count, [](const QuarneMessageZQV& message) {
            return message.has_songmessage() || message.has_setlistmessage();
        });
    }
};

} // namespace zorv::test
