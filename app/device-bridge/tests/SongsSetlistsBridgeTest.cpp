/*
 * Checks that song and setlist edits made on the bridge reach the simulated device with their
 * values and order intact, and that reports sent as the device reach the bridge's subscribers
 * once. Commands go from the manager through the tap into commandLog, where describeCommand turns
 * them into lines of text to compare. Reports go the other way, from hear() through the callbacks
 * subscribed in the fixture's constructor into heard. takeCommands() needs a connected device,
 * because it waits until its own marker command has arrived.
 */
#include "device-bridge/ConnectionManager.h"
#include "device-bridge/ISetlistsManager.h"
#include "device-bridge/ISongsManager.h"
#include "device-bridge/tests/BridgeSubscriberTest.h"
#include "device-bridge/tests/PresetCommandText.h"

#include "Shared/MessageHelpers/SetlistMessageHelper.h"
#include "Shared/MessageHelpers/SongMessageHelper.h"

#include <QByteArray>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using zorv::RgbColor;
using zorv::SceneSlot;
using zorv::SetlistMessageHelper;
using zorv::SongMessageHelper;

// The text of the request sent last, behind the commands a test reads.
const std::string kMarker = "bpm? 4242";

std::string u(unsigned value)
{
    return std::to_string(value);
}

// "<command> <arguments>" of a song, setlist or song-preset load command sent to the device; empty for any
// other message.
std::string describeCommand(const QuarneMessageZQV& m)
{
    if (m.has_songmessage()) {
        const auto& s = m.songmessage();
        // type_case() names the one member of the protobuf oneof that is set, so a message gives
        // at most one text. A kind without a case here ends in the default and comes out empty,
        // which drops it from the log: a test would see it neither as extra nor as missing.
        switch (s.type_case()) {
        case SongMessage::kAddSong:
            // The brackets keep an empty name visible, as in "renameSong 0 []", and show stray
            // spaces at either end of a name.
            return "addSong [" + s.addsong().songname() + "]";
        case SongMessage::kRemoveSong:
            return "removeSong " + u(s.removesong().songslot());
        case SongMessage::kRenameSong:
            return "renameSong " + u(s.renamesong().songslot()) + " [" + s.renamesong().songname() + "]";
        case SongMessage::kSongNotes:
            return "songNotes " + u(s.songnotes().songslot()) + " [" + s.songnotes().songnotes() + "]";
        case SongMessage::kSetSongBpmActive:
            return "bpmActive " + u(s.setsongbpmactive().songslot()) + " " +
                   flag(s.setsongbpmactive().active());
        case SongMessage::kSongPresetListRequest:
            return "songPresets? " + u(s.songpresetlistrequest().songslot());
        case SongMessage::kSongBpmRequest:
            // This text has to keep the form of kMarker: getSongBpm(4242) must come out as "bpm?
            // 4242", or takeCommands() never recognises its marker and times out.
            return "bpm? " + u(s.songbpmrequest().songslot());
        case SongMessage::kAssignSongPreset: {
            // The two colors come last, active before inactive, so that a swap of the two shows up
            // as a different text.
            const auto& a = s.assignsongpreset();
            return "assign " + u(a.songslot()) + " " + u(a.songpresetslot()) + " " + u(a.userpresetslot()) +
                   " scene" + u(a.presetsceneslot()) + " [" + a.footswitchlabel() + "] " +
                   u(a.footswitchcolor()) + " " + u(a.footswitchcolorinactive());
        }
        case SongMessage::kClearSongPreset:
            return "clear " + u(s.clearsongpreset().songslot()) + " " +
                   u(s.clearsongpreset().songpresetslot());
        case SongMessage::kSwapSongPreset:
            return "swap " + u(s.swapsongpreset().songslot()) + " " +
                   u(s.swapsongpreset().songpresetslota()) + " " + u(s.swapsongpreset().songpresetslotb());
        default:
            return {};
        }
    }
    if (m.has_setlistmessage()) {
        const auto& s = m.setlistmessage();
        switch (s.type_case()) {
        case SetlistMessage::kSetlistListRequest:
            return "setlists?";
        case SetlistMessage::kAddSetlist:
            return "addSetlist [" + s.addsetlist().setlistname() + "]";
        case SetlistMessage::kMoveSetlist:
            return "moveSetlist " + u(s.movesetlist().oldsetlistslot()) + " " +
                   u(s.movesetlist().newsetlistslot());
        case SetlistMessage::kRemoveSetlist:
            return "removeSetlist " + u(s.removesetlist().setlistslot());
        case SetlistMessage::kRenameSetlist:
            return "renameSetlist " + u(s.renamesetlist().setlistslot()) + " [" +
                   s.renamesetlist().setlistname() + "]";
        case SetlistMessage::kSetlistSongListRequest:
            return "setlistSongs? " + u(s.setlistsonglistrequest().setlistslot());
        case SetlistMessage::kAddSetlistSong:
            return "addSetlistSong " + u(s.addsetlistsong().setlistslot()) + " " +
                   u(s.addsetlistsong().songslot());
        case SetlistMessage::kMoveSetlistSong:
            return "moveSetlistSong " + u(s.movesetlistsong().setlistslot()) + " " +
                   u(s.movesetlistsong().oldsetlistsongslot()) + " " +
                   u(s.movesetlistsong().newsetlistsongslot());
        case SetlistMessage::kRemoveSetlistSong:
            return "removeSetlistSong " + u(s.removesetlistsong().setlistslot()) + " " +
                   u(s.removesetlistsong().setlistsongslot());
        default:
            return {};
        }
    }
    if (m.has_presetmessage() && m.presetmessage().has_loadpreset()) {
        // All five slots are printed for both kinds of load. A song preset loaded outside a
        // setlist shows zeros in the setlist places: loadSongPreset(7, 1, 40) reads "0 0 7 1 40"
        // after the tab. An unset protobuf field reads as its default, so the text does not tell
        // an unset slot from one set to that default.
        const auto& l = m.presetmessage().loadpreset();
        return "load tab" + u(l.tabenum()) + " " + u(l.setlistslot()) + " " + u(l.setlistsongslot()) + " " +
               u(l.songslot()) + " " + u(l.songpresetslot()) + " " + u(l.presetslot());
    }
    return {};
}

// The bridge over the simulated device, which answers none of these commands: the test speaks as the device
// for every report. The subscriptions are those of the two interfaces, made before any device is there.
class SongsSetlistsBridgeTest : public BridgeSubscriberTest
{
protected:
    SongsSetlistsBridgeTest()
    {
        // The calls go through references to the two interfaces, so they compile only as long as
        // the interfaces themselves offer them.
        ISongsManager& songs = *manager;
        ISetlistsManager& setlists = *manager;
        songs.callOnSongAdded(&context,
                              [this](const QString& name) { note("songAdded " + name.toStdString()); });
        songs.callOnSongPresetSwapped(&context, [this](unsigned song, unsigned a, unsigned b) {
            note("swapped " + u(song) + " " + u(a) + " " + u(b));
        });
        songs.callOnSongBpmReceived(
            &context, [this](unsigned song, float bpm) { note("bpm " + u(song) + " " + text(bpm)); });
        setlists.callOnSetlistSongMoved(&context, [this](SlotNumber setlist, SlotNumber from, SlotNumber to) {
            note("setlistSongMoved " + u(setlist.value) + " " + u(from.value) + " " + u(to.value));
        });
        setlists.callOnSetlistRemoved(
            &context, [this](SlotNumber setlist) { note("setlistRemoved " + u(setlist.value)); });
        manager->callOnLoadNextSongReceived(&context, [this] { note("nextSong"); });
        manager->callOnLoadPrevSongReceived(&context, [this] { note("prevSong"); });
    }

    // The described commands sent since the last call, read behind a marker command that went through the
    // device's one command queue after them.
    Strings takeCommands()
    {
        // Slot 4242 is kept for the marker. RequestLog waits until the number of markers in the
        // tap equals the number of its own calls, so a test that asked for the bpm of this slot
        // itself would push the count past that and the wait would fail.
        return commandLog.take([this] { manager->getSongBpm(4242); },
                               [](const QuarneMessageZQV& m) { return describeCommand(m) == kMarker; },
                               kTimeoutMs);
    }

    // Sends 21 commands, one line of text each, in the order of the list that
    // EditsReachTheDeviceWithTheirValuesInOrder expects; a command added or moved here has to be
    // added or moved there too. The values include edge cases: slot 0, empty names and a name from
    // kUnicodeName.
    void sendEveryCommand()
    {
        ISongsManager& songs = *manager;
        ISetlistsManager& setlists = *manager;
        songs.addSong(QString::fromStdString(kUnicodeName));
        songs.removeSong(3);
        songs.renameSong(0, QString());
        songs.setSongNotes(4, QStringLiteral("Capo 2"));
        songs.setSongBpmActive(4, true);
        songs.getSongPresetList(5);
        // The same kind of request as the marker, told apart by its slot alone: it reads "bpm? 6"
        // and stays in the log.
        songs.getSongBpm(6);
        songs.assignPresetToSong(1, 2, 40, SceneSlot(3), QString::fromStdString(kUnicodeName),
                                 RgbColor::OrangeDimmed, RgbColor::RedDimmed);
        songs.clearSongPreset(1, 5);
        songs.swapSongPreset(1, 0, 5);
        songs.loadSongPreset(7, 1, 40);
        songs.loadSetlistSongPreset(2, 3, 7, 1, 40);
        setlists.getSetlists();
        setlists.addSetlist(QString());
        // A move onto its own slot is expected to be sent like any other, as "moveSetlist 2 2".
        setlists.moveSetlist(SlotNumber(2), SlotNumber(2));
        setlists.removeSetlist(SlotNumber(0));
        setlists.renameSetlist(SlotNumber(1), QString::fromStdString(kUnicodeName));
        setlists.getSetlistSongs(SlotNumber(1));
        setlists.addSetlistSong(SlotNumber(1), SlotNumber(8));
        setlists.moveSetlistSong(SlotNumber(1), SlotNumber(4), SlotNumber(2));
        setlists.removeSetlistSong(SlotNumber(1), SlotNumber(0));
    }

    // The marker is left out of the commands taken.
    RequestLog commandLog{tap, [](const QuarneMessageZQV& m) {
                              // Blanking the marker here does not hide it from takeCommands(),
                              // whose matcher calls describeCommand itself. Without it, each list
                              // taken would end in "bpm? 4242".
                              std::string line = describeCommand(m);
                              return line == kMarker ? std::string() : line;
                          }};
};

// Compares the whole list at once, so a command that is lost, doubled, reordered or sent with a
// changed value fails the test.
TEST_F(SongsSetlistsBridgeTest, EditsReachTheDeviceWithTheirValuesInOrder)
{
    connectSimulated();
    // The result is dropped on purpose: it holds what connecting itself sends, such as
    // "setlists?", which would otherwise stand before the first edit.
    takeCommands();
    sendEveryCommand();
    const std::string colors = number(RgbColor::OrangeDimmed) + " " + number(RgbColor::RedDimmed);
    EXPECT_EQ(takeCommands(), (Strings{"addSong [" + kUnicodeName + "]",
                                       "removeSong 3",
                                       "renameSong 0 []",
                                       "songNotes 4 [Capo 2]",
                                       "bpmActive 4 1",
                                       "songPresets? 5",
                                       "bpm? 6",
                                       "assign 1 2 40 scene3 [" + kUnicodeName + "] " + colors,
                                       "clear 1 5",
                                       "swap 1 0 5",
                                       "load tab" + number(zorv::TabType::Songs) + " 0 0 7 1 40",
                                       "load tab" + number(zorv::TabType::Setlists) + " 2 3 7 1 40",
                                       "setlists?",
                                       "addSetlist []",
                                       "moveSetlist 2 2",
                                       "removeSetlist 0",
                                       "renameSetlist 1 [" + kUnicodeName + "]",
                                       "setlistSongs? 1",
                                       "addSetlistSong 1 8",
                                       "moveSetlistSong 1 4 2",
                                       "removeSetlistSong 1 0"}));
}

// Sends the full set of commands twice while no device is connected, before the first connection
// and between the two, and expects no trace of either. The same subscriptions have to serve both
// connections without being made again.
TEST_F(SongsSetlistsBridgeTest, AcrossAReconnectionEditsAndReportsArriveOnceAndNothingIsReplayed)
{
    // Subscribed and commanded before any device: nothing is sent, now or later.
    sendEveryCommand();
    // A replay would show here even for the setlist request, which sendEveryCommand() also makes:
    // "setlists?" would then appear twice.
    connectSimulated();
    // The bridge's status requests ask for the setlists.
    EXPECT_EQ(takeCommands(), (Strings{"setlists?"}));

    manager->swapSongPreset(2, 1, 4);
    hear(SongMessageHelper::getSongPresetSwapped(2, 1, 4));
    hear(SetlistMessageHelper::getSetlistSongMoved(1, 4, 2));

    // In the middle of the edits the device goes and comes back.
    manager->disconnectDevice();
    // None of these may turn up in the next list taken, neither dropped in late nor sent on
    // reconnecting.
    sendEveryCommand();
    connectSimulated();
    manager->addSong(QStringLiteral("Encore"));
    hear(SongMessageHelper::getSongAdded("Encore"));
    hear(SetlistMessageHelper::getSetlistRemoved(0));
    hear(SongMessageHelper::getLoadNextSong());
    hear(SongMessageHelper::getLoadPrevSong());
    // 96.5 has an exact binary form, so the float comes through the message unrounded and its text
    // can be compared.
    hear(SongMessageHelper::getSongBpmResponse(2, 96.5f));

    // The log runs on across both connections. The swap comes from the first, the single
    // "setlists?" from connecting again, and "addSong [Encore]" from the edit after it.
    EXPECT_EQ(takeCommands(), (Strings{"swap 2 1 4", "setlists?", "addSong [Encore]"}));
    // Every report takes the same single hop: a copy of an earlier one would have come before this last one.
    hear(SongMessageHelper::getLoadNextSong());
    // Eight reports were sent and eight lines are expected. A subscription doubled by the second
    // connection would give "songAdded Encore" twice, and one lost with the first device would
    // leave out everything after "setlistSongMoved 1 4 2".
    EXPECT_EQ(heard, (Strings{"swapped 2 1 4", "setlistSongMoved 1 4 2", "songAdded Encore",
                              "setlistRemoved 0", "nextSong", "prevSong", "bpm 2 96.5", "nextSong"}));
    EXPECT_FALSE(offGuiThread);
}

TEST_F(SongsSetlistsBridgeTest, ASubscriberThatGoesHearsNothingMore)
{
    connectSimulated();
    {
        // The context object of the subscription. It is destroyed at the closing brace, before the
        // report is sent, and the subscription has to end with it.
        QObject shortLived;
        manager->callOnSongAdded(&shortLived, [](const QString&) { ADD_FAILURE() << "heard after its end"; });
    }
    // The fixture's own subscription, whose context still lives, has to hear this report. That
    // shows the report did arrive, so the silence of the other callback is not due to a lost
    // message.
    hear(SongMessageHelper::getSongAdded("A"));
    EXPECT_EQ(heard, Strings{"songAdded A"});
}

} // namespace
