/*
 * Checks how user impulse-response commands travel from ConnectionManager to the simulated device,
 * and how impulse-response, song and setlist reports travel back to subscribers. Outgoing messages
 * become short texts in describeCommand and are counted or put in order through tap; incoming
 * reports become short texts in the lambdas of subscribe and gather in heard. The tests compare
 * those texts, so one string covers both the kind of message and the values it carries.
 * connectAndSettle must run before a test counts its own commands, because a connection sends list
 * requests that match the same filter.
 */
#include "device-bridge/ConnectionManager.h"
#include "device-bridge/tests/BridgeSubscriberTest.h"
#include "device-bridge/tests/PresetCommandText.h"

#include "Shared/MessageHelpers/SetlistMessageHelper.h"
#include "Shared/MessageHelpers/SongMessageHelper.h"
#include "Shared/MessageHelpers/UserIRMessageHelper.h"
#include "dsp4-utility/UserIRPreProcessor/FloatWavWriter.h"

#include <QByteArray>
#include <QDir>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Report = BridgeSubscriberTest::Report;
using zorv::RgbColor;
using zorv::SceneSlot;
using zorv::SetlistMessageHelper;
using zorv::SongMessageHelper;
using zorv::UserIRMessageHelper;

// The byte array is kept in a local so that the pointer stays valid while the string is built.
// Passing the size keeps a zero character inside the text, where a plain C string would end.
std::string utf8(const QString& value)
{
    const QByteArray bytes = value.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Unwraps the number, so slots read the same in a note whether the signal carries a SlotNumber or
// a plain unsigned.
std::string slot(SlotNumber value)
{
    return std::to_string(value.value);
}

// The comma goes in only once some text has been gathered, so there is no leading comma and an
// empty list gives "[]". The describe function must return a std::string: with a plain character
// pointer the addition would not compile.
template <typename List, typename Describe>
std::string join(const List& list, Describe describe)
{
    std::string all;
    for (const auto& entry : list) {
        all += (all.empty() ? "" : ",") + describe(entry);
    }
    return "[" + all + "]";
}

// "<command> <arguments>" of a user impulse-response command sent to the device; empty for any other.
std::string describeCommand(const QuarneMessageZQV& m)
{
    if (!m.has_userirmessage()) {
        return {};
    }
    const auto& u = m.userirmessage();
    // The message holds one kind of content at a time, and type_case tells which. Kinds without a
    // case here fall to the empty text, which isCommand takes to mean that the message does not
    // count.
    switch (u.type_case()) {
    case UserIRMessage::kUserIRListRequest:
        return "irList?";
    case UserIRMessage::kAddUserIR:
        // The brackets mark where the name begins and ends, so an empty name or one with spaces
        // stays visible in a failed comparison.
        return "irAdd [" + u.adduserir().name() + "]";
    case UserIRMessage::kMoveUserIR:
        return "irMove " + std::to_string(u.moveuserir().oldslot()) + " " +
               std::to_string(u.moveuserir().newslot());
    case UserIRMessage::kRemoveUserIR:
        return "irRemove " + std::to_string(u.removeuserir().slot());
    default:
        return {};
    }
}

// Matches whatever describeCommand has a text for. Giving a further message kind a text there also
// changes the totals that the tests and connectAndSettle compare.
bool isCommand(const QuarneMessageZQV& m)
{
    return !describeCommand(m).empty();
}

SimulatedDeviceTap::Matcher command(const std::string& expected)
{
    // The expected text is captured by copy, since callers pass temporaries that are gone before
    // the matcher is used.
    return [expected](const QuarneMessageZQV& m) { return describeCommand(m) == expected; };
}

// A short impulse response as a 32-bit float WAV file: its header alone holds several zero bytes.
QByteArray impulseResponseFile()
{
    std::vector<float> samples(64, 0.0f);
    for (size_t i = 0; i < samples.size(); ++i) {
        // A decaying signal that changes sign at each sample: sample 0 is 0.5, sample 1 about
        // -0.44 and sample 8 about 0.18. The index is cast before it is negated, because negating
        // the unsigned index would wrap round to a huge value.
        samples[i] = std::exp(-static_cast<float>(i) / 8.0f) * (i % 2 == 0 ? 0.5f : -0.5f);
    }
    const std::vector<uint8_t> file = zorv::floatWavFile(44100, 1, samples);
    // The byte array copies the bytes, so it outlives the local vector, and the explicit size
    // carries it past the zero bytes.
    return QByteArray(reinterpret_cast<const char*>(file.data()), static_cast<int>(file.size()));
}

// Calls addUserIR on a thread of its own, as the import does, and waits until that call has returned.
void addUserIROffThread(ConnectionManager& manager, const QString& name, const QByteArray& data)
{
    // Capturing by reference is valid here because the thread is joined before the arguments can
    // go away.
    std::thread importer([&] { manager.addUserIR(name, data); });
    // The calling thread runs no events while it is blocked here, so addUserIR has to return
    // without needing one handled on this thread.
    importer.join();
}

// The bridge over the simulated device, which answers none of these commands: the test speaks as the device
// for every report. Each subscriber notes what it heard, on the context's thread.
class UserIRsSongsSetlistsBridgeTest : public BridgeSubscriberTest
{
protected:
    // main has already switched QStandardPaths to test mode when a fixture is built, so the folder
    // made here is the test location.
    UserIRsSongsSetlistsBridgeTest()
    {
        // The SDK converts an imported file in the application's data folder.
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        // Subscribes once, before any device is connected. The test that disconnects and connects
        // again relies on these same subscriptions still being heard.
        subscribe(context);
    }

    // Queued delivery runs the slot from the event loop of the context's thread, whichever thread
    // emits the signal. The arguments are copied into the event, which is why main registers the
    // bridge's own types with Qt first. The connection ends when the context is destroyed.
    template <typename Signal, typename Slot>
    void listen(Signal signal, Slot slot)
    {
        QObject::connect(manager.get(), signal, &context, std::move(slot), Qt::QueuedConnection);
    }

    // The user impulse-response subscriptions, and the song and setlist reports connected the same way.
    void subscribe(const QObject& to)
    {
        ConnectionManager& m = *manager;
        const QObject* c = &to;
        m.callOnUserIRListReceived(c, [this](const std::vector<zorv::UserIRListEntry>& list) {
            // An entry is its name followed by a plus if it exists and a minus if not. One without
            // a name that does not exist still shows as "-", so the positions in the list stay
            // countable.
            note("irList " +
                 join(list, [](const zorv::UserIRListEntry& e) { return e.name + (e.exists ? "+" : "-"); }));
        });
        m.callOnUserIRAdded(c, [this](const std::string& name) { note("irAdded [" + name + "]"); });
        // The trailing underscore keeps the second slot apart from the parameter of subscribe,
        // just as slot_ below is kept apart from the slot function.
        m.callOnUserIRMoved(c, [this](unsigned from, unsigned to_) {
            note("irMoved " + std::to_string(from) + " " + std::to_string(to_));
        });
        m.callOnUserIRRemoved(c, [this](unsigned slot_) { note("irRemoved " + std::to_string(slot_)); });
        m.callOnAddUserIRFailed(c, [this](const std::string& name) { note("irAddFailed [" + name + "]"); });
        // This report and the two after it carry no values, so each needs a word of its own for
        // the test to tell them apart.
        m.callOnUserIRLimitReached(c, [this] { note("irLimit"); });
        m.callOnMoveUserIRFailed(c, [this] { note("irMoveFailed"); });
        m.callOnRemoveUserIRFailed(c, [this] { note("irRemoveFailed"); });

        // Songs and setlists: some through the interfaces' subscriptions, the rest through the signals those
        // subscriptions connect.
        using CM = ConnectionManager;
        listen(&CM::songsListReceived, [this](const zorv::SongList& list) {
            note("songs " + join(list, [](const zorv::SongListEntry& e) {
                     // Only the name, the notes and the tempo are written down, so a difference in
                     // the other values of an entry would not show in the comparison.
                     return e.songName + "/" + e.songNotes + "/" + text(e.songBpm);
                 }));
        });
        listen(&CM::songAdded, [this](const QString& name) { note("songAdded [" + utf8(name) + "]"); });
        listen(&CM::songRemoved, [this](unsigned int s) { note("songRemoved " + std::to_string(s)); });
        m.callOnSongsChanged(c, [this](const zorv::SongChangedList& list) {
            note("songsChanged " + join(list, [](const zorv::SongChangedListEntry& e) {
                     return std::to_string(e.songSlot) + ":" + e.songName;
                 }));
        });
        listen(&CM::songPresetListReceived, [this](unsigned int song, const zorv::SongPresetList& presets) {
            note("songPresets " + std::to_string(song) + " " +
                 join(presets, [](const zorv::SongPresetListEntry& e) {
                     // The empty flag decides, not a slot of zero, because slot 0 can hold a
                     // preset: such an entry without a label reads "0:" while an empty one reads
                     // "-".
                     return e.empty ? std::string("-")
                                    : std::to_string(e.userPresetSlot) + ":" + e.footswitchLabel;
                 }));
        });
        m.callOnSongPresetAssigned(c, [this](unsigned int song, unsigned int position, unsigned int preset,
                                             SceneSlot scene, const QString& sceneName, const QString& label,
                                             RgbColor active, RgbColor inactive) {
            // The values are written in the order the signal passes them, so two that trade places
            // change the text. The brackets keep empty texts visible: without a scene name and a
            // label the note has "[] []" in the middle.
            note("songPresetAssigned " + std::to_string(song) + " " + std::to_string(position) + " " +
                 std::to_string(preset) + " " + number(scene) + " [" + utf8(sceneName) + "] [" + utf8(label) +
                 "] " + number(active) + " " + number(inactive));
        });
        listen(&CM::songPresetSwapped, [this](unsigned int song, unsigned int a, unsigned int b) {
            note("songPresetSwapped " + std::to_string(song) + " " + std::to_string(a) + " " +
                 std::to_string(b));
        });
        m.callOnSongPresetChanged(c, [this](const zorv::SongPresetChangedList& list) {
            note("songPresetsChanged " + join(list, [](const zorv::SongPresetChangedListEntry& e) {
                     return std::to_string(e.songSlot) + "." + std::to_string(e.songPresetSlot);
                 }));
        });
        listen(&CM::songBpmReceived, [this](unsigned int song, float bpm) {
            note("songBpm " + std::to_string(song) + " " + text(bpm));
        });
        listen(&CM::loadNextSongReceived, [this] { note("nextSong"); });
        listen(&CM::loadPrevSongReceived, [this] { note("prevSong"); });

        listen(&CM::setlistsReceived, [this](const zorv::SetlistList& list) {
            note("setlists " + join(list, [](const zorv::SetlistListEntry& e) { return e.setlistName; }));
        });
        m.callOnSetlistAdded(c, [this](const QString& name) { note("setlistAdded [" + utf8(name) + "]"); });
        listen(&CM::setlistMoved, [this](SlotNumber from, SlotNumber to_) {
            note("setlistMoved " + slot(from) + " " + slot(to_));
        });
        listen(&CM::setlistRemoved, [this](SlotNumber s) { note("setlistRemoved " + slot(s)); });
        m.callOnSetlistChanged(c, [this](const zorv::SetlistChangedList& list) {
            note("setlistChanged " + join(list, [](const zorv::SetlistChangedListEntry& e) {
                     return std::to_string(e.setlistSlot) + ":" + e.setlistName;
                 }));
        });
        listen(&CM::setlistSongsReceived, [this](SlotNumber setlist, const zorv::SetlistSongList& songs) {
            // The entries are written as bare song slots, so the order of the list is part of what
            // is compared.
            note("setlistSongs " + slot(setlist) + " " +
                 join(songs, [](const zorv::SetlistSongListEntry& e) { return std::to_string(e.songSlot); }));
        });
        listen(&CM::setlistSongAdded, [this](SlotNumber setlist, SlotNumber song) {
            note("setlistSongAdded " + slot(setlist) + " " + slot(song));
        });
        listen(&CM::setlistSongMoved, [this](SlotNumber setlist, SlotNumber from, SlotNumber to_) {
            note("setlistSongMoved " + slot(setlist) + " " + slot(from) + " " + slot(to_));
        });
        m.callOnSetlistSongChanged(c, [this](const zorv::SetlistSongChangedList& list) {
            note("setlistSongChanged " + join(list, [](const zorv::SetlistSongChangedListEntry& e) {
                     // Reads as setlist, position in it and the song now there: "1.2=9" is song
                     // slot 9 at position 2 of setlist 1.
                     return std::to_string(e.setlistSlot) + "." + std::to_string(e.setlistSongSlot) + "=" +
                            std::to_string(e.songSlot);
                 }));
        });
        listen(&CM::setlistSongRemoved, [this](const zorv::SetlistSongRemovedList& list) {
            note("setlistSongRemoved " + join(list, [](const zorv::SetlistSongRemovedListEntry& e) {
                     // One report can remove several songs, and they are written into a single
                     // note.
                     return std::to_string(e.setlistSlot) + "." + std::to_string(e.setlistSongSlot);
                 }));
        });
    }

    // Each connection asks for the list twice: while the SDK syncs, and again once the bridge has attached.
    static constexpr size_t kConnectionRequests = 2;

    // Connects and waits until the connection's own requests for the list have gone out.
    void connectAndSettle()
    {
        // The tap keeps counting across connections, so the wait is for two more than before and
        // not for a fixed total. The count has to be read before connecting, as the requests start
        // to go out while the connection is being made.
        const size_t requested = tap.count(isCommand);
        connectSimulated();
        // A failed ASSERT leaves only this helper; the test that called it carries on with its
        // next line.
        ASSERT_TRUE(QTest::qWaitFor([&] { return tap.count(isCommand) == requested + kConnectionRequests; },
                                    kTimeoutMs));
    }
};

TEST_F(UserIRsSongsSetlistsBridgeTest, CommandsReachTheDeviceInTheOrderGiven)
{
    connectAndSettle();
    manager->requestUserIRList();
    manager->moveUserIR(3, 1);
    manager->removeUserIR(0);
    // The largest 32-bit unsigned value would come out as -1 if it passed through a signed type on
    // the way and was printed as such.
    manager->moveUserIR(4294967295u, 2);
    // The total includes the connection's requests: two of those and the four commands above make
    // six.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tap.count(isCommand) == kConnectionRequests + 4; }, kTimeoutMs));
    // Each number is the index of the matcher that a message met, in the order of sending. The
    // first two zeros are the connection's list requests and the third is the test's own, followed
    // by the move, the removal and the second move.
    EXPECT_EQ(tap.order({command("irList?"), command("irMove 3 1"), command("irRemove 0"),
                         command("irMove 4294967295 2")}),
              (std::vector<size_t>{0, 0, 0, 1, 2, 3}));
}

TEST_F(UserIRsSongsSetlistsBridgeTest, AnImportFromAnotherThreadReachesTheDeviceWhole)
{
    connectAndSettle();
    const QByteArray file = impulseResponseFile();
    // Checks the premise of the test: without a zero byte in the file, an import that cut the data
    // short at one could not be noticed.
    ASSERT_TRUE(file.contains('\0'));
    addUserIROffThread(*manager, QString::fromStdString(kUnicodeName), file);
    // Cut at its first zero byte the file could not be converted, and the import would fail.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return tap.count(command("irAdd [" + kUnicodeName + "]")) == 1; }, kTimeoutMs));

    // Content that is no audio file: the SDK reports the failure with the name.
    addUserIROffThread(*manager, QStringLiteral("Broken"), QByteArray("RIFF\0\0\0\0WAVE", 12));
    // The failure reaches the subscriber through the event queue, so it is not yet in heard when
    // the importing thread has finished.
    waitUntilHeard(1);
    // Comparing the whole list also shows that the first import, which was sent, brought no
    // failure report.
    EXPECT_EQ(heard, Strings{"irAddFailed [Broken]"});
    // Two connection requests and the one good import: the broken file was turned down before a
    // command went to the device.
    EXPECT_EQ(tap.count(isCommand), kConnectionRequests + 1);
    // The imports were called on another thread, yet their report has to be noted on the GUI
    // thread.
    EXPECT_FALSE(offGuiThread);
}

TEST_F(UserIRsSongsSetlistsBridgeTest, WithoutADeviceCommandsDoNothingAndAreNotReplayedLater)
{
    // Used twice, once before there has been a device and once after it was disconnected, as both
    // states must drop the commands.
    const auto commandAll = [this] {
        manager->requestUserIRList();
        manager->moveUserIR(1, 2);
        manager->removeUserIR(1);
        addUserIROffThread(*manager, QStringLiteral("Early"), impulseResponseFile());
    };
    commandAll();
    // This connects after the first round of commands, so commands that had been kept for later
    // would now go out and raise the final count.
    connectAndSettle();
    manager->disconnectDevice();
    commandAll();

    // An import without a device fails at once, rather than leave the importer waiting for an answer that
    // cannot come. The subscriptions made before the first device hear the second one.
    connectAndSettle();
    // Speaking a report and waiting for it gives the failures queued earlier time to arrive, since
    // they come before it in the same queue.
    hear(UserIRMessageHelper::getUserIRAdded("Late"));
    // One failure for each round of commands, then the late report. The list request, the move and
    // the removal leave no trace in either round.
    EXPECT_EQ(heard, (Strings{"irAddFailed [Early]", "irAddFailed [Early]", "irAdded [Late]"}));
    // Two connections with two requests each make four. A single command kept and sent later would
    // make the total five.
    EXPECT_EQ(tap.count(isCommand), 2 * kConnectionRequests);
    EXPECT_EQ(tap.count(command("irAdd [Early]")), 0u);
}

TEST_F(UserIRsSongsSetlistsBridgeTest, ReportsReachSubscribersOnTheGuiThreadWithTheirValues)
{
    connectAndSettle();
    // Entries that are not filled in stay empty and read "-". Filling the second and the last
    // shows that each keeps its own place: "[-,17:...,-,-,-,0:]".
    zorv::SongPresetList presets;
    presets[1].empty = false;
    presets[1].userPresetSlot = 17;
    presets[1].footswitchLabel = kUnicodeName;
    presets[5].empty = false;
    presets[5].userPresetSlot = 0;
    struct Case
    {
        const char* name;
        // A function and not a finished message, so each report is built inside the trace of its
        // own case, right before it is spoken.
        std::function<Report()> report;
        // The expected note. It shares its name with the fixture's list of notes, so the loop
        // below compares heard with c.heard.
        std::string heard;
    };
    const std::vector<Case> cases = {
        {"impulse responses",
         [] {
             return UserIRMessageHelper::getUserIRListResponse({{"A", true}, {"", false}});
         },
         "irList [A+,-]"},
        {"no impulse responses", [] { return UserIRMessageHelper::getUserIRListResponse({}); }, "irList []"},
        {"impulse response added", [] { return UserIRMessageHelper::getUserIRAdded(kUnicodeName); },
         "irAdded [" + kUnicodeName + "]"},
        {"impulse response moved", [] { return UserIRMessageHelper::getMoveUserIR(3, 1); }, "irMoved 3 1"},
        {"impulse response removed", [] { return UserIRMessageHelper::getRemoveUserIR(0); }, "irRemoved 0"},
        {"import refused", [] { return UserIRMessageHelper::getAddUserIRFailed("Hall"); },
         "irAddFailed [Hall]"},
        {"no room",
         [] { return UserIRMessageHelper::getUserIRErrorMessage(zorv::UserIRError::LimitReached); },
         "irLimit"},
        {"move refused",
         [] { return UserIRMessageHelper::getUserIRErrorMessage(zorv::UserIRError::MoveFailed); },
         "irMoveFailed"},
        {"removal refused",
         [] { return UserIRMessageHelper::getUserIRErrorMessage(zorv::UserIRError::RemoveFailed); },
         "irRemoveFailed"},
        {"songs",
         [] {
             // Whole tempos are written without decimals, so 120.0f reads 120, and the empty notes
             // of the first song leave two slashes side by side.
             return SongMessageHelper::getSongListResponse(
                 {{0, "Intro", "", false, 120.0f}, {0, kUnicodeName, "notes", true, 96.0f}});
         },
         "songs [Intro//120," + kUnicodeName + "/notes/96]"},
        {"no songs", [] { return SongMessageHelper::getSongListResponse({}); }, "songs []"},
        {"song added", [] { return SongMessageHelper::getSongAdded(kUnicodeName); },
         "songAdded [" + kUnicodeName + "]"},
        {"song removed", [] { return SongMessageHelper::getSongRemoved(4); }, "songRemoved 4"},
        {"songs changed",
         [] {
             return SongMessageHelper::getSongChanged({{2, "Verse", "", false, 120.0f}});
         },
         "songsChanged [2:Verse]"},
        {"a song's six presets", [&] { return SongMessageHelper::getSongPresetListResponse(3, presets); },
         "songPresets 3 [-,17:" + kUnicodeName + ",-,-,-,0:]"},
        {"song preset assigned",
         [] {
             // The two colours differ so that a mix-up between them would show: the dimmed orange
             // is written as 6 and off as 0.
             return SongMessageHelper::getSongPresetAssigned(1, 6, 250, SceneSlot(2), kUnicodeName, "Lead",
                                                             RgbColor::OrangeDimmed, RgbColor::Off);
         },
         "songPresetAssigned 1 6 250 2 [" + kUnicodeName + "] [Lead] 6 0"},
        {"song preset assigned without texts",
         [] {
             // The counterpart with nothing in the texts and off as the first colour. The expected
             // text takes the scene through number, so it does not depend on which value the base
             // scene has.
             return SongMessageHelper::getSongPresetAssigned(2, 1, 0, SceneSlot::baseScene, "", "",
                                                             RgbColor::Off, RgbColor::RedDimmed);
         },
         "songPresetAssigned 2 1 0 " + number(SceneSlot::baseScene) + " [] [] 0 4"},
        {"song presets swapped", [] { return SongMessageHelper::getSongPresetSwapped(5, 1, 6); },
         "songPresetSwapped 5 1 6"},
        {"song presets changed",
         [] {
             // The fields are set by name and the rest of the entry keeps its defaults; only these
             // two are written in the note, as "7.2".
             zorv::SongPresetChangedListEntry entry;
             entry.songSlot = 7;
             entry.songPresetSlot = 2;
             return SongMessageHelper::getSongPresetChanged({entry});
         },
         "songPresetsChanged [7.2]"},
        {"song tempo", [] { return SongMessageHelper::getSongBpmResponse(9, 140.25f); }, "songBpm 9 140.25"},
        {"next song", [] { return SongMessageHelper::getLoadNextSong(); }, "nextSong"},
        {"previous song", [] { return SongMessageHelper::getLoadPrevSong(); }, "prevSong"},
        {"setlists",
         [] {
             return SetlistMessageHelper::getSetlistListResponse({{0, "Gig"}, {0, kUnicodeName}});
         },
         "setlists [Gig," + kUnicodeName + "]"},
        {"no setlists", [] { return SetlistMessageHelper::getSetlistListResponse({}); }, "setlists []"},
        {"setlist added", [] { return SetlistMessageHelper::getSetlistAdded(kUnicodeName); },
         "setlistAdded [" + kUnicodeName + "]"},
        {"setlist moved", [] { return SetlistMessageHelper::getSetlistMoved(0, 3); }, "setlistMoved 0 3"},
        {"setlist removed", [] { return SetlistMessageHelper::getSetlistRemoved(0); }, "setlistRemoved 0"},
        {"setlist renamed",
         [] {
             return SetlistMessageHelper::getSetlistChanged({{2, "Tour"}});
         },
         "setlistChanged [2:Tour]"},
        {"a setlist's songs",
         [] {
             // The higher song slot comes first, so a list that was sorted on the way would read
             // "[1,5]" and fail.
             return SetlistMessageHelper::getSetlistSongListResponse(2, {{0, 5, "", ""}, {0, 1, "", ""}});
         },
         "setlistSongs 2 [5,1]"},
        {"an empty setlist", [] { return SetlistMessageHelper::getSetlistSongListResponse(0, {}); },
         "setlistSongs 0 []"},
        {"setlist song added", [] { return SetlistMessageHelper::getSetlistSongAdded(1, 8); },
         "setlistSongAdded 1 8"},
        {"setlist song moved", [] { return SetlistMessageHelper::getSetlistSongMoved(1, 4, 2); },
         "setlistSongMoved 1 4 2"},
        {"setlist song changed",
         [] {
             // Three different numbers, so swapping the setlist, the position or the song would
             // change the text.
             return SetlistMessageHelper::getSetlistSongChanged({{1, 2, 9, ""}});
         },
         "setlistSongChanged [1.2=9]"},
        {"setlist song removed",
         [] {
             // Two removals from the same setlist in one report must arrive as one note with both,
             // not as two notes.
             return SetlistMessageHelper::getSetlistSongRemoved({{3, 1}, {3, 2}});
         },
         "setlistSongRemoved [3.1,3.2]"},
    };
    for (const Case& c : cases) {
        // Puts the name of the case into the failure message, as all cases share the same
        // comparison line.
        SCOPED_TRACE(c.name);
        heard.clear();
        hear(c.report());
        // An EXPECT lets the remaining cases run after a failure. The whole list is compared, so a
        // report that caused a second note would fail too.
        EXPECT_EQ(heard, Strings{c.heard});
    }

    // A song's move and the device's refusals of song and setlist commands are not reported; the report after
    // them still is.
    heard.clear();
    // These three are sent without waiting, because no note comes back that a wait could end on.
    tap.sendToSdk(SongMessageHelper::getSongMoved(1, 2));
    tap.sendToSdk(SongMessageHelper::getSongErrorMessage(zorv::SongError::AddSong));
    tap.sendToSdk(SetlistMessageHelper::getSetlistErrorMessage(zorv::SetlistError::AddSetlist));
    hear(SongMessageHelper::getLoadNextSong());
    // The report spoken last arrives behind the other three, so a note caused by one of them would
    // already stand before it in the list.
    EXPECT_EQ(heard, Strings{"nextSong"});
    EXPECT_FALSE(offGuiThread);
}

TEST_F(UserIRsSongsSetlistsBridgeTest, ASubscriptionEndsWithItsContextOrItsConnection)
{
    connectAndSettle();
    // The lambdas below hold a reference to this list, so it is declared outside the block and
    // outlives their subscriptions.
    Strings late;
    {
        // Qt drops the connections made with this object as context when it is destroyed at the
        // end of the block.
        QObject shortLived;
        manager->callOnUserIRAdded(&shortLived, [&late](const std::string&) { late.push_back("added"); });
        manager->callOnUserIRLimitReached(&shortLived, [&late] { late.push_back("limit"); });
    }
    const QMetaObject::Connection ended =
        manager->callOnUserIRRemoved(&context, [&late](unsigned) { late.push_back("removed"); });
    // disconnect returns true only for a connection that still exists, so this also shows that the
    // handle returned by the subscription is a real one.
    EXPECT_TRUE(QObject::disconnect(ended));

    hear(UserIRMessageHelper::getUserIRAdded("A"));
    hear(UserIRMessageHelper::getUserIRErrorMessage(zorv::UserIRError::LimitReached));
    hear(UserIRMessageHelper::getRemoveUserIR(1));
    // The fixture's own subscriptions to the same three reports still hear them, which proves that
    // the reports were delivered and that the empty list below means something.
    EXPECT_EQ(heard, (Strings{"irAdded [A]", "irLimit", "irRemoved 1"}));
    // The streamed text is evaluated only if the check fails, so front is not called on an empty
    // list.
    EXPECT_TRUE(late.empty()) << late.front();
}

} // namespace
