/*
 * In-memory fakes and a GoogleTest fixture that run the footswitch model, executor and display
 * updater without hardware. The fakes answer queries from public fields that a test sets directly,
 * and append commands to string lists that the test compares. Setting a field emits no signal, so
 * a test that changes state must also send the matching report; assign, loadUserPreset and
 * reportLooper do both steps. The fixture hands the same fakes and managers to the model, the
 * executor and the updater, so their results can be compared against one shared state.
 */
#pragma once

#include "device-bridge/testing/RecordingScenesManager.h"
#include "footswitches/PresetFootswitchAssignments.h"
#include "footswitches/tests/FootswitchTestSupport.h"
#include "footswitches/tests/RecordingPresetFootswitchAssignmentsManager.h"
#include "front-panel/FootswitchDisplayUpdater.h"
#include "front-panel/FootswitchFunctionExecutor.h"
#include "front-panel/FootswitchSources.h"
#include "front-panel/FootswitchUiModel.h"
#include "front-panel/tests/RecordingFootswitchDevice.h"
#include "log/testing/LogCapture.h"
#include "looper/DawModeManager.h"
#include "looper/LooperManager.h"
#include "looper/tests/ReportingLooperManager.h"
#include "signal-chain/CurrentSceneInfo.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// Preset lists held by the test; loads are recorded as "load <choice> <display index>".
class FakePresetLists : public IFootswitchPresetLists
{
public:
    QList<PresetListExchangeInfo> getPresetsList(Selection::Choice choice) const override
    {
        // QMap::value gives an empty list for a choice that has none and inserts nothing, so
        // asking here does not change what listIndexByDisplayIndex answers later.
        return lists.value(choice);
    }
    // Two kinds of miss are kept apart: nullopt when the choice has no list at all, -1 when it has
    // one without that display index. After fill(My, 3), display index 2 gives row 1 and display
    // index 5 gives -1.
    std::optional<int> listIndexByDisplayIndex(Selection::Choice choice, int displayIndex) const override
    {
        if (!lists.contains(choice)) {
            return std::nullopt;
        }
        const QList<PresetListExchangeInfo> presets = lists.value(choice);
        for (int row = 0; row < presets.size(); ++row) {
            if (presets[row].displayIndex == displayIndex) {
                return row;
            }
        }
        return -1;
    }
    LoadedPresetInfo loadedPresetInfo() const override { return loaded; }
    // Only records the request. `loaded` stays as it was, so a test that needs the load to take
    // effect must report it, for example through loadUserPreset.
    void loadPreset(Selection::Choice choice, int displayIndex) override
    {
        loads.push_back("load " + std::to_string(choice) + " " + std::to_string(displayIndex));
    }

    // `count` presets named "Preset <n>" with display indices 1 to count.
    void fill(Selection::Choice choice, int count, int firstDisplayIndex = 1)
    {
        QList<PresetListExchangeInfo> presets;
        for (int row = 0; row < count; ++row) {
            PresetListExchangeInfo preset;
            preset.name = QStringLiteral("Preset %1").arg(row + 1);
            preset.listIndex = row;
            // firstDisplayIndex shifts the display indices alone: with count 3 and a first index
            // of 5 the rows get 5, 6 and 7, while the names stay "Preset 1" to "Preset 3" and the
            // list indices 0 to 2.
            preset.displayIndex = firstDisplayIndex + row;
            preset.activeColor = FootswitchColors::Default;
            preset.inactiveColor = FootswitchColors::Default;
            presets.push_back(preset);
        }
        // Replaces the list the choice had before. A count of 0 still leaves an entry, so a lookup
        // in it gives -1 and not nullopt.
        lists[choice] = presets;
    }

    QMap<Selection::Choice, QList<PresetListExchangeInfo>> lists;
    LoadedPresetInfo loaded;
    std::vector<std::string> loads;
};

// A current preset whose nodes, colours and scene the test sets.
class FakeCurrentPreset : public FootswitchCurrentPreset
{
public:
    struct Node
    {
        QString shortName;
        // Empty means the node has no bypass state to report; nodeBypassToggled then answers just
        // as it does for a node that is not in the map.
        std::optional<bool> toggled;
        std::map<std::string, QString> parameters;
    };

    std::optional<QString> nodeShortName(const NodeId& node) const override
    {
        const auto found = nodes.find(toString(node));
        // The explicit optional gives both branches of the conditional one type. A node that is
        // present with an empty name still yields a value, unlike a missing node.
        return found == nodes.end() ? std::nullopt : std::optional<QString>(found->second.shortName);
    }
    // Answers false even for a node missing from `nodes`; such a node shows up through the nullopt
    // of the other lookups.
    bool nodeUnknown(const NodeId&) const override { return false; }
    std::optional<bool> nodeBypassToggled(const NodeId& node) const override
    {
        const auto found = nodes.find(toString(node));
        return found == nodes.end() ? std::nullopt : found->second.toggled;
    }
    std::optional<QString> parameterShortName(const NodeId& node, const std::string& parameter) const override
    {
        const auto found = nodes.find(toString(node));
        // The node is checked before its parameters, since `found` may not be dereferenced at
        // end(). The count check also keeps the at() below from throwing.
        if (found == nodes.end() || !found->second.parameters.count(parameter)) {
            return std::nullopt;
        }
        return found->second.parameters.at(parameter);
    }
    FootswitchColors::Rgb footswitchActiveColor() const override { return activeColor; }
    FootswitchColors::Rgb footswitchInactiveColor() const override { return inactiveColor; }
    int currentSceneSlot() const override { return sceneSlot; }

    // The node lookups above build their key here, so a test that fills `nodes` has to use the
    // same form: group text, a dollar sign, then the id.
    static std::string toString(const NodeId& node) { return groupToString(node.group) + "$" + node.id; }

    // Keyed "<group>$<node id>".
    std::map<std::string, Node> nodes;
    FootswitchColors::Rgb activeColor = FootswitchColors::Default;
    FootswitchColors::Rgb inactiveColor = FootswitchColors::Default;
    int sceneSlot = 8;
};

// Songs and a setlist the test sets; the requests are recorded as lines.
class FakeSongs : public FootswitchSongs
{
public:
    unsigned activeSongSlot() const override { return activeSong; }
    SongFootswitch songFootswitch(int position) const override
    {
        // The range check runs before the cast, as a negative position would otherwise become a
        // huge index. Positions outside 0 to 5 give a default SongFootswitch.
        return position >= 0 && position < 6 ? footswitches[static_cast<std::size_t>(position)] : SongFootswitch{};
    }
    bool setlistActive() const override { return playingSetlist; }
    bool songPresetUpdated() const override { return presetUpdated; }
    // Slots count from 1 and -1 means there is no neighbour. With songCount 3, the slot after 2 is
    // 3 and after 3 is -1; the slot before 3 is 2 and before 1 is -1. With songCount 0 both
    // directions give -1.
    int songSlotAfter(int slot) const override { return slot >= 1 && slot < songCount ? slot + 1 : -1; }
    int songSlotBefore(int slot) const override { return slot > 1 && slot <= songCount ? slot - 1 : -1; }
    void loadSong(unsigned slot) override { requests.push_back("loadSong " + std::to_string(slot)); }
    // Unlike loadSong, this moves activeSong at once, so a following activeSongSlot() already sees
    // the new slot. The recorded word is "selectSong".
    void loadSongPartially(unsigned slot) override
    {
        activeSong = slot;
        requests.push_back("selectSong " + std::to_string(slot));
    }
    bool hasCurrentSetlist() const override { return setlistIndex >= 0; }
    int currentSetlistIndex() const override { return setlistIndex; }
    int currentSetlistSongIndex() const override { return setlistSongIndex; }
    bool setlistSongIndexValid(int index) const override { return index >= 0 && index < setlistSongs; }
    // Stores the index as given; the range test is left to setlistSongIndexValid. loadSetlistSong,
    // in contrast, leaves the index alone.
    void selectSetlistSongPartially(int index) override
    {
        setlistSongIndex = index;
        requests.push_back("selectSetlistSong " + std::to_string(index));
    }
    void loadSetlistSong(int position) override
    {
        requests.push_back("loadSetlistSong " + std::to_string(position));
    }

    // Hands over the recorded requests and empties the list, so the next call returns just what
    // came in between.
    std::vector<std::string> take()
    {
        std::vector<std::string> taken;
        taken.swap(requests);
        return taken;
    }

    unsigned activeSong = 0;
    int songCount = 0;
    std::array<SongFootswitch, 6> footswitches{};
    bool playingSetlist = false;
    bool presetUpdated = true;
    // A negative index means there is no current setlist. This is separate from playingSetlist, so
    // a test can have a setlist active without a current one.
    int setlistIndex = -1;
    int setlistSongIndex = 0;
    int setlistSongs = 0;
    std::vector<std::string> requests;
};

// The footswitch models over stand-ins of the device, the lists and the songs, and over the real
// assignment lists, looper and DAW managers. Time stands still unless the test moves it.
class FootswitchFixture : public ::testing::Test
{
public:
    using Codes = std::vector<int>;

    // The functions of footswitches 0 to 9 in order, as plain ints, so that they compare with a
    // braced list of numbers.
    Codes codes() const
    {
        Codes result;
        for (unsigned index = 0; index < 10; ++index) {
            result.push_back(static_cast<int>(uiModel.getFootswitchFunction(index)));
        }
        return result;
    }

    // Reports the functions of one footswitch address, as the device does after a preset load.
    void assign(unsigned address, const std::vector<zorv::FootswitchFunction>& functions)
    {
        // `current` keeps what earlier calls stored: this address gets its new functions, the
        // others keep theirs, and the whole set is reported again.
        current.getUnderlying()[address] = functions;
        emit assignmentsManager.assignmentsReported(current);
    }

    // A full load of a user preset, as the device reports it.
    void loadUserPreset(unsigned slot)
    {
        LoadedPresetInfo info;
        info.tab = zorv::TabType::UserPresets;
        info.presetSlot = slot;
        info.sync = true;
        // Stored before the model is told, so that anything reading loadedPresetInfo() during the
        // call finds the same info the model received.
        presetLists.loaded = info;
        uiModel.onPresetLoaded(info);
    }

    // Sends one state along two routes: the signal of the device, which the model is built on, and
    // the bridge, which the LooperManager is built on. Sending just one would let the two
    // disagree.
    void reportLooper(zorv::LooperState state)
    {
        zorv::LooperInterface::LooperData data;
        data.state = state;
        emit device.looperData(data);
        looperBridge.report(data);
    }

    // The executor reads its time from `now`, so this lets time-dependent behaviour be tested
    // without sleeping.
    void advance(std::chrono::milliseconds time) { now += time; }

    // Members are constructed in the order written here and destroyed in reverse. Keep that order:
    // this one comes before the objects below, and later members take earlier ones as constructor
    // arguments.
    FootswitchTypesRegistered types;

    // One hour past the clock's epoch, so a default-constructed time_point lies well in the past
    // instead of being equal to the present.
    std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
    RecordingFootswitchDevice device;
    RecordingPresetFootswitchAssignmentsManager assignmentsManager;
    RecordingScenesManager scenes;
    CurrentSceneInfo currentScene{&scenes, nullptr};
    PresetFootswitchAssignments assignments{assignmentsManager, scenes, currentScene};
    zorv::FootswitchAssignments current;
    FakePresetLists presetLists;
    FakeCurrentPreset currentPreset;
    FakeSongs songs;
    ReportingLooperManager looperBridge;
    LooperManager looper{looperBridge};
    RecordingDawManager dawBridge;
    DawModeManager daw{dawBridge};
    FootswitchUiModel uiModel{device, presetLists, assignments, currentPreset, songs};
    // The lambda reads `now` at each call, so advance() takes effect at once. It captures `this`,
    // which ties the executor to this fixture object.
    FootswitchFunctionExecutor executor{
        {uiModel, presetLists, assignments, currentPreset, songs, looper, daw, device}, [this] { return now; }};
    // Built on the executor's sources except the looper.
    FootswitchDisplayUpdater updater{{uiModel, presetLists, assignments, currentPreset, songs, daw, device}};
};
