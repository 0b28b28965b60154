/*
 * Drives ConnectionManager over a simulated device in both directions. Commands given to the
 * manager are read back from the tap as text, and reports injected through the tap come back as
 * text in the fixture's list of what its subscribers heard. Reports arrive on a device worker and
 * reach subscribers through queued calls, so each test waits before it compares. Connecting
 * produces one entry of its own, "midiList []", which the tests wait for before they go on.
 * Comparisons are exact, so the list is cleared between steps.
 */
#include "device-bridge/ConnectionManager.h"
#include "device-bridge/tests/BridgeSubscriberTest.h"
#include "device-bridge/tests/PresetCommandText.h"
#include "device-bridge/tests/RequestText.h"

#include "Shared/MessageHelpers/MidiMessageHelper.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-utility/testing/Lz4Text.h"

#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Matcher = SimulatedDeviceTap::Matcher;
using Report = BridgeSubscriberTest::Report;
using zorv::MidiMessageHelper;
using zorv::PresetMessageHelper;
using zorv::RgbColor;
using zorv::test::compressed;

// Each preset is written as its name, then the dual-cabinet flag, both cabinet ids and the
// favourite flag. Empty ids leave their separators behind, so a favourite "Lush" without cabinets
// gives "[Lush(0   1)]" with three spaces.
std::string describe(const std::vector<zorv::BlockPresetData>& presets)
{
    std::string result = "[";
    for (const zorv::BlockPresetData& p : presets) {
        // The text starts as "[", so a size of 1 means that no preset has been written yet and no
        // comma is due.
        result += (result.size() > 1 ? "," : "") + p.name + "(" + flag(p.dualCabsEnabled) + " " + p.cab1Id +
                  " " + p.cab2Id + " " + flag(p.favorite) + ")";
    }
    return result + "]";
}

// "<command> <arguments>" of a preset-settings or MIDI command sent to the device; empty for any other.
std::string describeCommand(const QuarneMessageZQV& m)
{
    // A MIDI message is settled in this branch, and one of another kind returns empty without
    // being tried as a preset command.
    if (m.has_midimessage()) {
        const auto& midi = m.midimessage();
        if (midi.has_sendmidicc()) {
            return "cc " + std::to_string(midi.sendmidicc().channel()) + " " +
                   std::to_string(midi.sendmidicc().cc()) + " " + std::to_string(midi.sendmidicc().value());
        }
        if (midi.has_sendmidipc()) {
            return "pc " + std::to_string(midi.sendmidipc().channel()) + " " +
                   std::to_string(midi.sendmidipc().value());
        }
        if (midi.has_sendmidinoteon()) {
            return "note " + std::to_string(midi.sendmidinoteon().channel()) + " " +
                   std::to_string(midi.sendmidinoteon().note()) + " " +
                   std::to_string(midi.sendmidinoteon().velocity());
        }
        return {};
    }
    return describePresetCommand(m);
}

// Messages without a command text, such as other requests made while connecting, do not count as
// commands.
bool isCommand(const QuarneMessageZQV& m)
{
    return !describeCommand(m).empty();
}

// The expected text is captured by value because callers pass temporaries that are gone before the
// matcher runs. Whole texts are compared, so a wrong argument fails to match just as a wrong
// command does.
Matcher command(const std::string& expected)
{
    return [expected](const QuarneMessageZQV& m) { return describeCommand(m) == expected; };
}

// The four values differ from each other, so two swapped fields would change the text.
const zorv::OnLoadMidiMessageFunction kMessage{3, 17, 64, 127};
// Both large values lie above 2147483647, the highest signed 32-bit number, and the second is the
// highest unsigned one. A pass through a signed int on the way would show in the text, and the
// zero shows that an empty value is kept.
const zorv::OnLoadMidiMessageFunction kLargeMessage{15, 4000000000u, 0, 4294967295u};

// Every command of the current preset's settings, on-load MIDI, MIDI messages, DAW mode and effects loops.
struct Command
{
    std::function<void(ConnectionManager&)> run;
    // What describeCommand must return for the message that the call produces.
    std::string sent;
};

// The order of the entries is the order in which they are sent and checked. Each text occurs once
// in the list, and a new entry needs a text of its own too, above all at the end, where the
// sending test waits for a single match of the last one.
std::vector<Command> allCommands()
{
    return {
        {[](ConnectionManager& m) { m.setPresetLevel(0.25f); }, "level 0.25"},
        {[](ConnectionManager& m) { m.setPresetSpillover(true); }, "spillover 1"},
        {[](ConnectionManager& m) { m.setPresetSpillover(false); }, "spillover 0"},
        {[](ConnectionManager& m) { m.setAmpControl1(true); }, "amp1 1"},
        {[](ConnectionManager& m) { m.setAmpControl2(false); }, "amp2 0"},
        {[](ConnectionManager& m) { m.setSceneAmpControl1(false); }, "sceneAmp1 0"},
        {[](ConnectionManager& m) { m.setSceneAmpControl2(true); }, "sceneAmp2 1"},
        {[](ConnectionManager& m) { m.setInputImpedance("22k+330p"); }, "impedance [22k+330p]"},
        {[](ConnectionManager& m) { m.setInputImpedance(""); }, "impedance []"},
        {[](ConnectionManager& m) { m.setPresetFootswitchActiveColor(RgbColor::Off); }, "colorActive 0"},
        {[](ConnectionManager& m) { m.setPresetFootswitchInactiveColor(RgbColor::OrangeDimmed); },
         "colorInactive 6"},
        {[](ConnectionManager& m) { m.addOnLoadMidiMsgAssignment(kMessage); },
         "midiAdd " + describeMidi(kMessage)},
        {[](ConnectionManager& m) { m.changeOnLoadMidiMsgAssignment(1, kLargeMessage); },
         "midiChange 1 " + describeMidi(kLargeMessage)},
        // The index is the device's to check.
        {[](ConnectionManager& m) { m.removeOnLoadMidiMsgAssignment(9); }, "midiRemove 9"},
        {[](ConnectionManager& m) { m.removeOnLoadMidiMsgAssignment(0); }, "midiRemove 0"},
        {[](ConnectionManager& m) { m.sendMidiCCMessage(2, 64, 127); }, "cc 2 64 127"},
        {[](ConnectionManager& m) { m.sendMidiPCMessage(15, 100); }, "pc 15 100"},
        {[](ConnectionManager& m) { m.sendDawModeClick(); }, "note 0 90 127"},
        {[](ConnectionManager& m) { m.sendDawModePreRoll(); }, "note 0 91 127"},
        {[](ConnectionManager& m) { m.sendDawModePunchIn(); }, "note 0 92 127"},
        {[](ConnectionManager& m) { m.sendDawModeLoop(); }, "note 0 93 127"},
        {[](ConnectionManager& m) { m.sendDawModeReturnToZero(true); }, "note 0 94 127"},
        {[](ConnectionManager& m) { m.sendDawModeReturnToZero(false); }, "note 0 94 0"},
        {[](ConnectionManager& m) { m.sendDawModeStop(); }, "note 0 95 127"},
        {[](ConnectionManager& m) { m.sendDawModePlay(); }, "note 0 96 127"},
        {[](ConnectionManager& m) { m.sendDawModeRecord(); }, "note 0 97 127"},
        {[](ConnectionManager& m) { m.setFxLoop1Bypass(true); }, "fxLoop1Bypass 1"},
        {[](ConnectionManager& m) { m.setFxLoop2Bypass(false); }, "fxLoop2Bypass 0"},
    };
}

// The bridge over the simulated device, which answers none of these commands: the test speaks as the device
// for every report. Each subscriber notes what it heard, on the context's thread.
class PresetSettingsBridgeTest : public BridgeSubscriberTest
{
protected:
    // Subscribing before any connection is made lets the list reported on connecting be heard as
    // well.
    PresetSettingsBridgeTest() { subscribe(context); }

    // Every subscription of the preset settings, the on-load MIDI messages and the DAW mode, and the
    // settings reports whose subscriptions belong to other managers, connected the same way.
    void subscribe(const QObject& to)
    {
        ConnectionManager& m = *manager;
        // The context decides on which thread the handlers run and how long the subscriptions
        // last: they end when it is destroyed.
        const QObject* c = &to;
        // The handlers write a word and its values in the same form as the command texts.
        m.callOnPresetLevelChanged(c, [this](float level) { note("level " + text(level)); });
        m.callOnPresetSpilloverChanged(c, [this](bool on) { note("spillover " + flag(on)); });
        m.callOnAmpControl1Changed(c, [this](bool on) { note("amp1 " + flag(on)); });
        m.callOnAmpControl2Changed(c, [this](bool on) { note("amp2 " + flag(on)); });
        m.callOnInputImpedanceChanged(c,
                                      [this](const std::string& mode) { note("impedance [" + mode + "]"); });
        m.callOnPresetFootswitchColorActiveChanged(
            c, [this](RgbColor color) { note("colorActive " + number(color)); });
        m.callOnPresetFootswitchColorInactiveChanged(
            c, [this](RgbColor color) { note("colorInactive " + number(color)); });
        m.callOnMidiMsgAssignmentsUpdated(c, [this](const zorv::OnLoadMidiMsgAssignments& list) {
            // Joined with commas between the brackets; an empty list gives "midiList []".
            std::string all;
            for (const auto& f : list.getUnderlying()) {
                all += (all.empty() ? "" : ",") + describeMidi(f);
            }
            note("midiList [" + all + "]");
        });
        m.callOnMidiMsgAssignmentAdded(
            c, [this](const zorv::OnLoadMidiMessageFunction& f) { note("midiAdded " + describeMidi(f)); });
        m.callOnMidiMsgAssignmentRemoved(
            c, [this](unsigned int index) { note("midiRemoved " + std::to_string(index)); });
        m.callOnMidiMsgAssignmentChanged(
            c, [this](unsigned int index, const zorv::OnLoadMidiMessageFunction& f) {
                note("midiChanged " + std::to_string(index) + " " + describeMidi(f));
            });
        m.callOnDawModeClickChanged(c, [this](bool on) { note("dawClick " + flag(on)); });
        m.callOnDawModePreRollChanged(c, [this](bool on) { note("dawPreRoll " + flag(on)); });
        m.callOnDawModePunchInChanged(c, [this](bool on) { note("dawPunchIn " + flag(on)); });
        m.callOnDawModeLoopChanged(c, [this](bool on) { note("dawLoop " + flag(on)); });
        m.callOnDawModeReturnToZeroChanged(c, [this](bool on) { note("dawReturnToZero " + flag(on)); });
        m.callOnDawModeStopChanged(c, [this](bool on) { note("dawStop " + flag(on)); });
        m.callOnDawModePlayChanged(c, [this](bool on) { note("dawPlay " + flag(on)); });
        m.callOnDawModeRecordChanged(c, [this](bool on) { note("dawRecord " + flag(on)); });

        // This signal and the three after it are connected directly, so the queued type is named
        // here: the call is posted to the context's thread instead of running on the thread that
        // emits.
        QObject::connect(
            &m, &ConnectionManager::footswitchLinkGroupSet, c,
            [this](zorv::FootswitchAddress a, zorv::LinkGroup g) {
                note("linkGroup " + number(a) + " " + number(g));
            },
            Qt::QueuedConnection);
        QObject::connect(
            &m, &ConnectionManager::footswitchEffectsStateChanged, c,
            [this](zorv::FootswitchAddress a, bool on) {
                note("effectsState " + number(a) + " " + flag(on));
            },
            Qt::QueuedConnection);
        QObject::connect(
            &m, &ConnectionManager::blockPresetUpdated, c,
            [this](const QString& quarneId, const std::vector<zorv::BlockPresetData>& presets) {
                note("blockPresets " + quarneId.toStdString() + " " + describe(presets));
            },
            Qt::QueuedConnection);
        QObject::connect(
            &m, &ConnectionManager::allBlockPresetsReceived, c,
            [this](const std::map<std::string, std::vector<zorv::BlockPresetData>>& all) {
                std::string units;
                // The map is walked in key order, so the text is sorted by unit id whatever the
                // order in the device's document: ACD_Chorus comes before ACD_Delay.
                for (const auto& [quarneId, presets] : all) {
                    units += (units.empty() ? "" : ",") + quarneId + describe(presets);
                }
                note("allBlockPresets {" + units + "}");
            },
            Qt::QueuedConnection);
    }
};

// Gives the whole list without waiting in between, so that the order of sending is put to the test
// too.
TEST_F(PresetSettingsBridgeTest, EachCommandSendsItsMessageInTheOrderGiven)
{
    connectSimulated();
    const std::vector<Command> commands = allCommands();
    std::vector<Matcher> matchers;
    std::vector<size_t> inOrder;
    for (const Command& c : commands) {
        c.run(*manager);
        // The size before the push is the index of the matcher about to be added, so this becomes
        // 0, 1, 2 and so on, the result expected when nothing overtakes anything.
        inOrder.push_back(matchers.size());
        matchers.push_back(command(c.sent));
    }
    // The messages reach the tap asynchronously. With the order kept, the last one's arrival means
    // that the earlier ones are there too.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tap.count(command(commands.back().sent)) == 1; }, kTimeoutMs));
    EXPECT_EQ(tap.order(matchers), inOrder);
    // A command sent twice, or one beyond the list, would raise this count above the number of
    // entries.
    EXPECT_EQ(tap.count(isCommand), commands.size());

    // The level is shown at once, before the device answers, and its echo from the device is not shown again.
    waitUntilHeard(2);
    // The second argument is 1 for this echo; the next test sends a level with 0 there, as from
    // another client, and that one is heard.
    tap.sendToSdk(PresetMessageHelper::getPresetLevelChanged(0.25f, 1));
    // This report comes behind the echo and serves as a marker: had the echo been shown, a second
    // level entry would stand before "amp1 1".
    hear(PresetMessageHelper::getAmpControl1Changed(true));
    EXPECT_EQ(heard, (Strings{"midiList []", "level 0.25", "amp1 1"}));
    EXPECT_FALSE(offGuiThread);
}

// Plays the device's part: each report is injected alone and must produce exactly one entry with
// its values.
TEST_F(PresetSettingsBridgeTest, ReportsReachSubscribersOnTheGuiThreadWithTheirValues)
{
    connectSimulated();
    // The list of on-load messages is asked for on connection.
    waitUntilHeard(1);
    EXPECT_EQ(heard, Strings{"midiList []"});

    // The raw string is broken off to splice in the Unicode name. ACD_Delay has an empty list, to
    // show that a unit without presets is still reported, as "ACD_Delay[]".
    const std::string chorusPresets =
        R"({"ACD_Chorus": [{"name": "Lush", "dualCabsEnabled": false, "cab1Id": "", "cab2Id": "", "favorite": true},
                           {"name": ")" +
        kUnicodeName + R"(", "dualCabsEnabled": false, "cab1Id": "", "cab2Id": "", "favorite": false}],
            "ACD_Delay": []})";
    struct Case
    {
        const char* name;
        // Kept as a function so that the report is built inside the loop, under the trace that
        // names its case.
        std::function<Report()> report;
        // The expected entry, compared with the fixture's list of the same name.
        std::string heard;
    };
    const std::vector<Case> cases = {
        {"link group",
         [] {
             // Enums appear by value: Footswitch3Alternate is 13 and LinkGroup::B is 2.
             return PresetMessageHelper::getFootswitchLinkGroupSet(
                 zorv::FootswitchAddress::Footswitch3Alternate, zorv::LinkGroup::B);
         },
         "linkGroup 13 2"},
        {"link group none",
         [] {
             // Both values are 0 here, and the report must still come through and not pass for an
             // empty one.
             return PresetMessageHelper::getFootswitchLinkGroupSet(zorv::FootswitchAddress::Footswitch0,
                                                                   zorv::LinkGroup::None);
         },
         "linkGroup 0 0"},
        {"effects on",
         [] {
             return PresetMessageHelper::getFootswitchEffectsStateChanged(
                 zorv::FootswitchAddress::Footswitch9, true);
         },
         "effectsState 9 1"},
        {"effects off",
         [] {
             return PresetMessageHelper::getFootswitchEffectsStateChanged(
                 zorv::FootswitchAddress::Footswitch1, false);
         },
         "effectsState 1 0"},
        {"level from another client", [] { return PresetMessageHelper::getPresetLevelChanged(0.5f, 0); },
         "level 0.5"},
        {"spillover", [] { return PresetMessageHelper::getPresetSpilloverChanged(true); }, "spillover 1"},
        {"amp control 1", [] { return PresetMessageHelper::getAmpControl1Changed(true); }, "amp1 1"},
        {"amp control 2", [] { return PresetMessageHelper::getAmpControl2Changed(false); }, "amp2 0"},
        {"impedance", [] { return PresetMessageHelper::getPresetInputImpedanceModeChanged("auto"); },
         "impedance [auto]"},
        {"impedance empty", [] { return PresetMessageHelper::getPresetInputImpedanceModeChanged(""); },
         "impedance []"},
        {"active colour off",
         [] { return PresetMessageHelper::getPresetFootswitchColorActiveChanged(RgbColor::Off, 0); },
         "colorActive 0"},
        {"inactive colour",
         [] { return PresetMessageHelper::getPresetFootswitchColorInactiveChanged(RgbColor::RedDimmed, 0); },
         "colorInactive 4"},
        {"midi added",
         [] { return PresetMessageHelper::getOnLoadMidiMsgAssignmentAdded(midiJson(kMessage)); },
         "midiAdded " + describeMidi(kMessage)},
        {"midi changed",
         [] { return PresetMessageHelper::getOnLoadMidiMsgAssignmentChanged(4, midiJson(kLargeMessage)); },
         "midiChanged 4 " + describeMidi(kLargeMessage)},
        {"midi removed first", [] { return PresetMessageHelper::getOnLoadMidiMsgAssignmentRemoved(0); },
         "midiRemoved 0"},
        {"unit's last block preset gone",
         [] { return PresetMessageHelper::getBlockPresetUpdated("ACD_Chorus", {}, {}, {}, {}, {}); },
         "blockPresets ACD_Chorus []"},
        {"unit id decoded as UTF-8",
         [] { return PresetMessageHelper::getBlockPresetUpdated(kUnicodeName, {}, {}, {}, {}, {}); },
         "blockPresets " + kUnicodeName + " []"},
        {"cabinet block presets",
         [] {
             // The lists run in parallel, and each preset takes the element at its own position
             // from all five. The second one gets the Unicode name, false, "cabC", an empty second
             // cabinet and true, which gives "(0 cabC  1)".
             return PresetMessageHelper::getBlockPresetUpdated("ACD_CabSimZQV", {"Stack", kUnicodeName},
                                                               {true, false}, {"cabA", "cabC"}, {"cabB", ""},
                                                               {false, true});
         },
         "blockPresets ACD_CabSimZQV [Stack(1 cabA cabB 0)," + kUnicodeName + "(0 cabC  1)]"},
        {"no block presets at all",
         [] { return PresetMessageHelper::getAllBlockPresetsResponse(compressed("{}")); },
         "allBlockPresets {}"},
        {"all block presets",
         [&] { return PresetMessageHelper::getAllBlockPresetsResponse(compressed(chorusPresets)); },
         "allBlockPresets {ACD_Chorus[Lush(0   1)," + kUnicodeName + "(0   0)],ACD_Delay[]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that a report which produces a second entry fails in its own
        // case and does not spill into the next.
        heard.clear();
        hear(c.report());
        EXPECT_EQ(heard, Strings{c.heard});
    }

    // The DAW's buttons, from the click's note to the record's, on and off.
    const Strings buttons = {"dawClick",        "dawPreRoll", "dawPunchIn", "dawLoop",
                             "dawReturnToZero", "dawStop",    "dawPlay",    "dawRecord"};
    // The position in the list gives the note, so the names must stay in note order: index 0 is
    // note 90 for the click, index 4 is note 94 for return to zero and index 7 is note 97 for
    // record.
    for (unsigned int i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(buttons[i]);
        heard.clear();
        // The velocity carries the state: 127 is reported as on, and the note-on with 0 that
        // follows as off.
        hear(MidiMessageHelper::getMidiNoteOnReceived(0, 90 + i, 127));
        hear(MidiMessageHelper::getMidiNoteOnReceived(0, 90 + i, 0));
        EXPECT_EQ(heard, (Strings{buttons[i] + " 1", buttons[i] + " 0"}));
    }

    // A refused on-load message is not reported; the reports after it still are.
    heard.clear();
    // No entry is expected from the error, so there is nothing to wait for; the amp report behind
    // it shows that the error has been passed over.
    tap.sendToSdk(PresetMessageHelper::getPresetErrorMessage(static_cast<zorv::PresetError>(22)));
    hear(PresetMessageHelper::getAmpControl1Changed(false));
    EXPECT_EQ(heard, Strings{"amp1 0"});
    EXPECT_FALSE(offGuiThread);
}

// Picks the block-preset requests out of the traffic. A new kind of request has to be listed here
// as well, or the test below would wait for a text that never appears.
bool isBlockPresetCommand(const QuarneMessageZQV& m)
{
    if (!m.has_presetmessage()) {
        return false;
    }
    const auto& p = m.presetmessage();
    return p.has_requestallblockpresets() || p.has_nodedefaultdisplaynamesrequest() ||
           p.has_saveblockpreset() || p.has_updateblockpreset() || p.has_removeblockpreset() ||
           p.has_renameblockpreset() || p.has_moveblockpreset() || p.has_setfavoriteblockpreset();
}

// Checks the requests through the block-preset interface first, then the two kinds of list the
// device sends back.
TEST_F(PresetSettingsBridgeTest, BlockPresetCommandsReachTheDeviceAndItsListsReachTheSubscribers)
{
    connectSimulated();
    waitUntilHeard(1);
    heard.clear();
    // The block-preset subscriptions of the models, beside the fixture's own listeners of the signals.
    IBlockPresetManager& blocks = *manager;
    // Kept apart from the fixture's own list, which hears the same two signals, so that each path
    // is checked for itself.
    Strings subscribed;
    blocks.callOnBlockPresetUpdated(
        &context, [&subscribed](const QString& quarneId, const std::vector<zorv::BlockPresetData>& presets) {
            subscribed.push_back("updated " + quarneId.toStdString() + " " + describe(presets));
        });
    blocks.callOnAllBlockPresetsReceived(
        &context, [&subscribed](const std::map<std::string, std::vector<zorv::BlockPresetData>>& all) {
            std::string units;
            for (const auto& [quarneId, presets] : all) {
                units += (units.empty() ? "" : ",") + quarneId + describe(presets);
            }
            subscribed.push_back("all {" + units + "}");
        });

    // Like Command, but run against the interface. The expected text is that of describeRequest,
    // which writes fields as name=value.
    struct BlockCommand
    {
        const char* name;
        std::function<void(IBlockPresetManager&)> run;
        std::string sent;
    };
    // The Unicode name serves as a unit id and as a display name, so both conversions from QString
    // are covered.
    const QString unit = QString::fromStdString(kUnicodeName);
    const std::vector<BlockCommand> commands = {
        {"all units", [](IBlockPresetManager& b) { b.requestPresetsForAllBlocks(); },
         "requestAllBlockPresets"},
        {"one unit", [&](IBlockPresetManager& b) { b.requestPresetsForBlock(unit); },
         "nodeDefaultDisplayNamesRequest quarneId=" + kUnicodeName},
        // The group goes by its device id: M2 is 9, G1 is 1, the split/mix group 0.
        {"save from M2",
         [](IBlockPresetManager& b) {
             // The group index counts from zero and the written name from one: MicGroupId{1} is
             // M2, and GuitarGroupId{0} in the next case is G1.
             b.requestSaveBlockPreset(NodeId("ACD_CabSimZQV", MicGroupId{1}), QStringLiteral("Room"));
         },
         "saveBlockPreset blockDisplayName=Room nodeId=ACD_CabSimZQV groupId=M2"},
        {"save from G1",
         [&](IBlockPresetManager& b) {
             b.requestSaveBlockPreset(NodeId("ACD_Chorus", GuitarGroupId{0}), unit);
         },
         "saveBlockPreset blockDisplayName=" + kUnicodeName + " nodeId=ACD_Chorus groupId=G1"},
        {"save from split",
         [](IBlockPresetManager& b) {
             b.requestSaveBlockPreset(NodeId("split1", SplitMixGroupId{}), QStringLiteral("Even"));
         },
         "saveBlockPreset blockDisplayName=Even nodeId=split1 groupId=SplitMix"},
        {"update in M2",
         [](IBlockPresetManager& b) { b.requestUpdateBlockPreset(NodeId("ACD_Delay2", MicGroupId{1}), 4); },
         "updateBlockPreset index=4 nodeId=ACD_Delay2 groupId=M2"},
        {"remove",
         [](IBlockPresetManager& b) { b.requestRemoveBlockPreset(QStringLiteral("ACD_Chorus"), 3); },
         "removeBlockPreset index=3 quarneId=ACD_Chorus"},
        {"rename",
         [&](IBlockPresetManager& b) { b.requestRenameBlockPreset(QStringLiteral("ACD_Chorus"), 2, unit); },
         "renameBlockPreset blockDisplayName=" + kUnicodeName + " index=2 quarneId=ACD_Chorus"},
        // A field of value 0 is not written on the wire, and so not in the text.
        {"move down", [](IBlockPresetManager& b) { b.moveBlockPreset(QStringLiteral("ACD_Chorus"), 0, 3); },
         "moveBlockPreset newIndex=3 quarneId=ACD_Chorus"},
        {"move up", [](IBlockPresetManager& b) { b.moveBlockPreset(QStringLiteral("ACD_Chorus"), 4, 1); },
         "moveBlockPreset oldIndex=4 newIndex=1 quarneId=ACD_Chorus"},
        {"favourite",
         [](IBlockPresetManager& b) { b.setBlockPresetFavorite(QStringLiteral("ACD_Chorus"), 1, true); },
         "setFavoriteBlockPreset quarneId=ACD_Chorus blockIndex=1 favorite=1"},
        {"not favourite",
         [](IBlockPresetManager& b) { b.setBlockPresetFavorite(QStringLiteral("ACD_Delay"), 2, false); },
         "setFavoriteBlockPreset quarneId=ACD_Delay blockIndex=2"},
    };
    // Reads the tap afresh on each call. Other messages are given an empty text, which keeps them
    // out of the list.
    const auto sent = [this] {
        return tap.described(
            [](const QuarneMessageZQV& m) { return isBlockPresetCommand(m) ? describeRequest(m) : std::string(); });
    };
    // Connecting may already have caused such requests, so whatever is there forms the start of
    // the expected list. With one request present, the 12 commands make 13 lines.
    const Strings before = sent();
    Strings expected = before;
    for (const BlockCommand& c : commands) {
        c.run(blocks);
        expected.push_back(c.sent);
    }
    // Waiting for at least the expected number lets a surplus request end the wait too; the exact
    // comparison below then shows which one it was.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent().size() >= expected.size(); }, kTimeoutMs));
    EXPECT_EQ(sent(), expected);

    // Both cabinet lists are empty although there are two names; the presets then come out with
    // empty cabinet ids.
    hear(PresetMessageHelper::getBlockPresetUpdated("ACD_Chorus", {"Lush", kUnicodeName}, {false, false}, {},
                                                    {}, {true, false}));
    hear(PresetMessageHelper::getAllBlockPresetsResponse(compressed(
        R"({"ACD_Delay": [{"name": "Tape", "dualCabsEnabled": false, "cab1Id": "", "cab2Id": "", "favorite": true}]})")));
    // These callbacks are queued separately from the fixture's listeners and may still be pending
    // when those have run, so they need a wait of their own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return subscribed.size() >= 2; }, kTimeoutMs));
    EXPECT_EQ(subscribed, (Strings{"updated ACD_Chorus [Lush(0   1)," + kUnicodeName + "(0   0)]",
                                   "all {ACD_Delay[Tape(0   1)]}"}));
    EXPECT_FALSE(offGuiThread);
}

// Gives every command before the first connection and again after it has ended, then connects once
// more to see that nothing was kept back and that the old subscriptions still work.
TEST_F(PresetSettingsBridgeTest, WithoutADeviceNothingIsSentAndSubscriptionsOutliveConnections)
{
    const auto commandAll = [this] {
        for (const Command& c : allCommands()) {
            c.run(*manager);
        }
    };
    commandAll();
    // The device is let go only once it has reported the chain, the last report the connection asks for,
    // and a later report has been seen on the worker itself: Qt hands its connection objects between the
    // threads through atomics the thread sanitizer cannot see, this flag it can.
    int chains = 0;
    // Queued to the context's thread, where the test also reads the counter, so a plain int is
    // enough.
    QObject::connect(
        manager.get(), &ConnectionManager::currSignalChainChanged, &context,
        [&chains](const zorv::SignalChain&, bool) { ++chains; }, Qt::QueuedConnection);
    // Atomic because the direct connection below writes it on the emitting thread while the test
    // polls it from its own.
    std::atomic<bool> seenOnWorker{false};
    const QMetaObject::Connection onWorker = QObject::connect(
        manager.get(), &ConnectionManager::presetSpilloverChanged, &context,
        [&seenOnWorker](bool) { seenOnWorker.store(true); }, Qt::DirectConnection);
    connectSimulated();
    waitUntilHeard(1);
    ASSERT_TRUE(QTest::qWaitFor([&chains] { return chains > 0; }, kTimeoutMs));
    // One report serves both waits: it sets the flag on the worker and adds "spillover 0" as the
    // second entry after "midiList []".
    tap.sendToSdk(PresetMessageHelper::getPresetSpilloverChanged(false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seenOnWorker.load(); }, kTimeoutMs));
    // The queued call of that report has to run before the list is cleared, or it could turn up
    // among the entries of the second connection.
    waitUntilHeard(2);
    // The flag has done its work, so the spillover report of the second device no longer goes to
    // it.
    QObject::disconnect(onWorker);
    manager->disconnectDevice();
    commandAll();

    // The subscriptions made before the first device hear the second one, each report once.
    heard.clear();
    connectSimulated();
    waitUntilHeard(1);
    // A subscription that was doubled by connecting again would add "spillover 1" twice.
    hear(PresetMessageHelper::getPresetSpilloverChanged(true));
    hear(MidiMessageHelper::getMidiNoteOnReceived(0, 96, 127));
    EXPECT_EQ(heard, (Strings{"midiList []", "spillover 1", "dawPlay 1"}));

    manager->sendDawModeStop();
    // Exactly one command in the tap means that neither run without a device left anything to be
    // sent later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tap.count(isCommand) == 1; }, kTimeoutMs));
    EXPECT_EQ(tap.count(command("note 0 95 127")), 1u);
    EXPECT_FALSE(offGuiThread);
}

// Covers three ways for a subscription to end: its context goes while a call is pending, its
// context goes with nothing pending, and its connection is cut by hand.
TEST_F(PresetSettingsBridgeTest, ASubscriptionEndsWithItsContextOrItsConnection)
{
    connectSimulated();
    waitUntilHeard(1);
    heard.clear();
    // Collects the calls that must not come, and has to be empty at the end.
    Strings late;
    // Held by pointer so that the test can destroy the context at a chosen moment.
    auto shortLived = std::make_unique<QObject>();
    // For this subscription a call will be waiting when the context goes; for the loop one below
    // there will be none.
    manager->callOnAmpControl2Changed(shortLived.get(), [&late](bool) { late.push_back("amp2"); });
    manager->callOnDawModeLoopChanged(shortLived.get(), [&late](bool) { late.push_back("loop"); });
    // Here the context lives on and the returned handle alone ends the subscription.
    const QMetaObject::Connection ended =
        manager->callOnPresetSpilloverChanged(&context, [&late](bool) { late.push_back("spillover"); });
    // Qt returns true when there was a connection to cut, so this also shows that the handle was a
    // real one.
    EXPECT_TRUE(QObject::disconnect(ended));

    // Told on the device worker, after the queued calls for the subscribers have been posted.
    std::atomic<int> emitted{0};
    // Qt calls the receivers of a signal in the order they were connected. This one comes last, so
    // once the counter moves, the earlier queued calls have been posted.
    QObject::connect(
        manager.get(), &ConnectionManager::ampControl2Changed, &context, [&emitted](bool) { ++emitted; },
        Qt::DirectConnection);
    tap.sendToSdk(PresetMessageHelper::getAmpControl2Changed(true));
    // No events are processed here: the call for the short-lived context is still waiting when it goes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    // A plain sleep is used because QTest::qWaitFor runs the event loop, which would deliver the
    // waiting call before its context is destroyed. The deadline keeps a lost report from hanging
    // the test.
    while (emitted.load() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(emitted.load(), 1);
    // Destroying a QObject discards the events still posted to it, and the waiting call goes with
    // them.
    shortLived.reset();
    // Events are processed again from here on. The fixture's own call for the same report arrives
    // as "amp2 1", so the report did go out.
    waitUntilHeard(1);

    hear(PresetMessageHelper::getPresetSpilloverChanged(true));
    // Note 93 is the loop button, so this would reach the second subscription of the destroyed
    // context if it were still alive.
    hear(MidiMessageHelper::getMidiNoteOnReceived(0, 93, 127));
    EXPECT_EQ(heard, (Strings{"amp2 1", "spillover 1", "dawLoop 1"}));
    // The streamed part is evaluated when the check fails, and the list then has a first element
    // to show.
    EXPECT_TRUE(late.empty()) << late.front();
}

} // namespace
