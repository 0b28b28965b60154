#include "Interfaces/SongsInterface.h"
#include "Handlers/tests/SongsSetlistsTestDevice.h"
#include "Shared/MessageHelpers/SongMessageHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorv::test {
namespace {

class SongsInterfaceTest : public SongsSetlistsTestDevice
{
protected:
    SongsInterface& songs() { return device->mSongsInterface; }

    // The song messages that left the SDK, as text, once `count` have arrived.
    std::vector<std::string> sentSongs(size_t count)
    {
        std::vector<std::string> texts;
        for (const auto& message : sentLibraryMessages(count)) {
            texts.push_back(message->songmessage().ShortDebugString());
        }
        return texts;
    }
};

std::string songText(std::unique_ptr<QuarneMessageZQV> message)
{
    return message->songmessage().ShortDebugString();
}

TEST_F(SongsInterfaceTest, EveryOperationSendsItsMessageInCallOrder)
{
    struct Case
    {
        std::function<void(SongsInterface&)> call;
        std::unique_ptr<QuarneMessageZQV> expected;
    };
    std::vector<Case> cases;
    cases.push_back({[](SongsInterface& s) { s.getSongList(); }, SongMessageHelper::getSongListRequest()});
    cases.push_back(
        {[](SongsInterface& s) { s.addSong("Opener"); }, SongMessageHelper::getAddSong("Opener")});
    cases.push_back({[](SongsInterface& s) { s.moveSong(4, 2); }, SongMessageHelper::getMoveSong(4, 2)});
    cases.push_back({[](SongsInterface& s) { s.removeSong(9); }, SongMessageHelper::getRemoveSong(9)});
    cases.push_back({[](SongsInterface& s) { s.renameSong(3, "Closer"); },
                     SongMessageHelper::getRenameSong(3, "Closer")});
    cases.push_back({[](SongsInterface& s) { s.setSongNotes(3, "drop D"); },
                     SongMessageHelper::getSongNotes(3, "drop D")});
    cases.push_back(
        {[](SongsInterface& s) { s.getSongPresetList(5); }, SongMessageHelper::getSongPresetListRequest(5)});
    cases.push_back({[](SongsInterface& s) {
                         s.assignSongPreset(5, 2, 41, SceneSlot::scene6, "Verse", RgbColor::BlueFull,
                                            RgbColor::PurpleDimmed);
                     },
                     SongMessageHelper::getAssignSongPreset(5, 2, 41, SceneSlot::scene6, "Verse",
                                                            RgbColor::BlueFull, RgbColor::PurpleDimmed)});
    cases.push_back({[](SongsInterface& s) { s.swapSongPreset(5, 1, 6); },
                     SongMessageHelper::getSwapSongPreset(5, 1, 6)});
    cases.push_back(
        {[](SongsInterface& s) { s.clearSongPreset(5, 3); }, SongMessageHelper::getClearSongPreset(5, 3)});
    cases.push_back({[](SongsInterface& s) { s.setSongBpmActive(5, true); },
                     SongMessageHelper::getSetSongBpmActive(5, true)});
    cases.push_back({[](SongsInterface& s) { s.getSongBpm(8); }, SongMessageHelper::getSongBpmRequest(8)});
    cases.push_back(
        {[](SongsInterface& s) { s.setSongPresetFootswitchColorActive(5, 4, RgbColor::OrangeFull); },
         SongMessageHelper::getSetSongPresetFootswitchColorActive(5, 4, RgbColor::OrangeFull)});
    cases.push_back({[](SongsInterface& s) { s.setSongPresetFootswitchColorInactive(5, 4, RgbColor::Dim); },
                     SongMessageHelper::getSetSongPresetFootswitchColorInactive(5, 4, RgbColor::Dim)});

    std::vector<std::string> expected;
    for (Case& c : cases) {
        c.call(songs());
        expected.push_back(songText(std::move(c.expected)));
    }
    EXPECT_EQ(sentSongs(cases.size()), expected);
}

TEST_F(SongsInterfaceTest, AssigningWithoutASceneSendsOneMessageForTheBaseScene)
{
    songs().assignSongPreset(2, 6, 30, "Outro", RgbColor::WhiteFull, RgbColor::Off);
    songs().getSongBpm(2);

    const auto sent = sentLibraryMessages(2);
    ASSERT_EQ(sent.size(), 2u);
    const AssignSongPreset& assign = sent[0]->songmessage().assignsongpreset();
    EXPECT_EQ(assign.songslot(), 2u);
    EXPECT_EQ(assign.songpresetslot(), 6u);
    EXPECT_EQ(assign.userpresetslot(), 30u);
    EXPECT_EQ(assign.presetsceneslot(), 8u);
    EXPECT_EQ(assign.footswitchlabel(), "Outro");
    EXPECT_EQ(assign.footswitchcolor(), 17u);
    EXPECT_EQ(assign.footswitchcolorinactive(), 0u);
    // The next command follows at once: the short form queued nothing of its own.
    EXPECT_TRUE(sent[1]->songmessage().has_songbpmrequest());
}

TEST_F(SongsInterfaceTest, CommandsKeepTheirOwnCopiesOfTheCallersTexts)
{
    holdWorker();
    std::string name = "Working title";
    auto notes = std::make_unique<std::string>("tune down");
    std::string label = "Hook";
    songs().addSong(name);
    songs().setSongNotes(1, *notes);
    songs().assignSongPreset(1, 1, 1, SceneSlot::scene1, label, RgbColor::Off, RgbColor::Off);
    name.assign("Final title, much longer than the small-string buffer of any library");
    notes.reset();
    label.clear();
    releaseWorker();

    const auto sent = sentLibraryMessages(3);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0]->songmessage().addsong().songname(), "Working title");
    EXPECT_EQ(sent[1]->songmessage().songnotes().songnotes(), "tune down");
    EXPECT_EQ(sent[2]->songmessage().assignsongpreset().footswitchlabel(), "Hook");
}

TEST_F(SongsInterfaceTest, ABurstQueuedBeforeTheWorkerRunsIsSentWholeAndInOrder)
{
    constexpr unsigned kCommands = 600;
    holdWorker();
    for (unsigned i = 0; i < kCommands; ++i) {
        // Repeats are not merged: the same call twice is two commands.
        songs().setSongBpmActive(i / 2, true);
    }
    releaseWorker();

    const auto sent = sentLibraryMessages(kCommands);
    ASSERT_EQ(sent.size(), kCommands);
    for (unsigned i = 0; i < kCommands; ++i) {
        ASSERT_EQ(sent[i]->songmessage().setsongbpmactive().songslot(), i / 2) << "command " << i;
    }
}

} // namespace
} // namespace zorv::test
