#include "Handlers/tests/SongsSetlistsTestDevice.h"
#include "Shared/MessageHelpers/Envelope.h"
#include "Shared/MessageHelpers/SongMessageHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zorv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using SongsHandlerTest = SongsSetlistsTestDevice;

std::unique_ptr<QuarneMessageZQV> songPresetListResponse(uint32_t songSlot, size_t records)
{
    auto envelope = newEnvelope();
    auto* response = envelope->mutable_songmessage()->mutable_songpresetlistresponse();
    response->set_songslot(songSlot);
    for (size_t i = 0; i < records; ++i) {
        auto* record = response->add_record();
        record->set_isempty(false);
        record->set_userpresetslot(static_cast<uint32_t>(10 + i));
        record->set_footswitchlabel("L" + std::to_string(i + 1));
        record->set_footswitchcolor(static_cast<uint32_t>(i + 1));
        record->set_presetsceneslot(static_cast<uint32_t>(i));
        record->set_presetscenename("S" + std::to_string(i + 1));
        record->set_footswitchcolorinactive(static_cast<uint32_t>(i + 2));
    }
    return envelope;
}

TEST_F(SongsHandlerTest, SongListsKeepRecordOrderWithTheTempoAsANumber)
{
    std::vector<SongListEntry> songs(2);
    songs[0].songName = "Intro";
    songs[0].songNotes = "slow";
    songs[0].songBpmActive = true;
    songs[0].songBpm = 90.0f;
    songs[1].songName = "Outro";
    songs[1].songBpm = 172.0f;
    SongChangedListEntry renamed;
    renamed.songSlot = 7;
    renamed.songName = "Bridge";
    renamed.songNotes = "capo 2";
    renamed.songBpm = 60.0f;

    std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
    messages.push_back(SongMessageHelper::getSongListResponse(songs));
    messages.push_back(SongMessageHelper::getSongListResponse({}));
    messages.push_back(SongMessageHelper::getSongChanged({renamed}));
    messages.push_back(SongMessageHelper::getSongChanged({}));

    // The list's order gives its slots, so list entries keep slot 0; changes name their slot.
    EXPECT_THAT(deliver(std::move(messages)),
                ElementsAre("SongListReceived[{0,Intro,slow,1,90}{0,Outro,,0,172}]", "SongListReceived[]",
                            "SongChanged[{7,Bridge,capo 2,0,60}]", "SongChanged[]"));
}

TEST_F(SongsHandlerTest, SongPresetListFillsItsRecordsAndLeavesTheRestEmptyAtTheBaseScene)
{
    EXPECT_THAT(deliver(songPresetListResponse(3, 2)),
                ElementsAre("SongPresetListReceived(3)"
                            "[{0,10,0,L1,1,2,S1}{0,11,1,L2,2,3,S2}"
                            "{1,0,8,,0,0,}{1,0,8,,0,0,}{1,0,8,,0,0,}{1,0,8,,0,0,}]"));
    EXPECT_THAT(
        deliver(songPresetListResponse(5, 0)),
        ElementsAre("SongPresetListReceived(5)"
                    "[{1,0,8,,0,0,}{1,0,8,,0,0,}{1,0,8,,0,0,}{1,0,8,,0,0,}{1,0,8,,0,0,}{1,0,8,,0,0,}]"));
}

TEST_F(SongsHandlerTest, SongPresetListBeyondSixRecordsShowsTheFirstSix)
{
    EXPECT_THAT(deliver(songPresetListResponse(2, 8)),
                ElementsAre("SongPresetListReceived(2)"
                            "[{0,10,0,L1,1,2,S1}{0,11,1,L2,2,3,S2}{0,12,2,L3,3,4,S3}"
                            "{0,13,3,L4,4,5,S4}{0,14,4,L5,5,6,S5}{0,15,5,L6,6,7,S6}]"));
    EXPECT_TRUE(
        log.contains("Song preset list of song 2 has 8 records; records after the sixth are ignored."));
}

TEST_F(SongsHandlerTest, SongPresetReportsPassTheirFields)
{
    SongPresetChangedListEntry cleared;
    cleared.songSlot = 4;
    cleared.songPresetSlot = 6;
    SongPresetChangedListEntry assigned;
    assigned.songSlot = 4;
    assigned.songPresetSlot = 1;
    assigned.empty = false;
    assigned.userPresetSlot = 33;
    assigned.presetSceneSlot = SceneSlot::scene8;
    assigned.footswitchLabel = "Chorus";
    assigned.footswitchColor = RgbColor::CyanFull;
    assigned.footswitchColorInactive = RgbColor::CyanDimmed;
    assigned.presetSceneName = "Wide";

    std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
    messages.push_back(SongMessageHelper::getSongPresetAssigned(
        4, 2, 17, SceneSlot::scene3, "Lead boost", "Solo", RgbColor::RedFull, RgbColor::RedDimmed));
    messages.push_back(SongMessageHelper::getSongPresetChanged({cleared, assigned}));
    messages.push_back(SongMessageHelper::getSongPresetSwapped(4, 1, 6));
    messages.push_back(
        SongMessageHelper::getSongPresetFootswitchColorActiveChanged(4, 3, RgbColor::GreenFull, 1));
    messages.push_back(
        SongMessageHelper::getSongPresetFootswitchColorInactiveChanged(4, 3, RgbColor::NotSet, 2));

    EXPECT_THAT(deliver(std::move(messages)),
                ElementsAre("SongPresetAssigned(4,2,17,2,Lead boost,Solo,3,4)",
                            "SongPresetChanged[{4,6,1,0,8,,0,0,}{4,1,0,33,7,Chorus,11,12,Wide}]",
                            "SongPresetSwapped(4,1,6)", "SongPresetFootswitchColorActiveChanged(4,3,9)",
                            "SongPresetFootswitchColorInactiveChanged(4,3,20)"));
}

TEST_F(SongsHandlerTest, SongEventsAndNavigationRequestsPassTheirFields)
{
    std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
    messages.push_back(SongMessageHelper::getSongAdded("Encore"));
    messages.push_back(SongMessageHelper::getSongMoved(3, 1));
    messages.push_back(SongMessageHelper::getSongRemoved(12));
    messages.push_back(SongMessageHelper::getSongBpmResponse(5, 97.5f));
    messages.push_back(SongMessageHelper::getLoadNextSong());
    messages.push_back(SongMessageHelper::getLoadPrevSong());

    EXPECT_THAT(deliver(std::move(messages)),
                ElementsAre("SongAdded(Encore)", "SongMoved(3,1)", "SongRemoved(12)",
                            "SongBpmReceived(5,97.5)", "LoadNextSongReceived", "LoadPrevSongReceived"));
}

TEST_F(SongsHandlerTest, ErrorCodesRaiseTheirSignalAndOthersNothing)
{
    std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
    for (uint32_t code = 0; code <= 15; ++code) {
        messages.push_back(SongMessageHelper::getSongErrorMessage(static_cast<SongError>(code)));
    }
    messages.push_back(SongMessageHelper::getSongErrorMessage(static_cast<SongError>(0xFFFFFFFFu)));

    // 0 reports no failure, 6 (a song preset move) has no command here, 15 and above are unknown.
    EXPECT_THAT(deliver(std::move(messages)),
                ElementsAre("addSongFailed", "moveSongFailed", "removeSongFailed", "renameSongFailed",
                            "assignSongPresetFailed", "swapSongPresetFailed", "clearSongPresetFailed",
                            "setSongNotesFailed", "setSongBpmFailed", "setSongBpmActiveFailed", "songError12",
                            "songError13", "songError14"));
}

TEST_F(SongsHandlerTest, RequestsAndSongPresetMovesFromTheDeviceAreLoggedAndDropped)
{
    auto nothingSet = newEnvelope();
    nothingSet->mutable_songmessage();

    std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
    messages.push_back(SongMessageHelper::getSongPresetMoved(2, 1, 3));
    messages.push_back(SongMessageHelper::getAddSong("echo"));
    messages.push_back(std::move(nothingSet));

    EXPECT_THAT(deliver(std::move(messages)), IsEmpty());
    for (const char* type : {"Type: 20", "Type: 4", "Type: 0"}) {
        EXPECT_TRUE(log.contains(std::string("Received unexpected message type while waiting for control "
                                             "message. ") +
                                 type))
            << type;
    }
}

} // namespace
} // namespace zorv::test
