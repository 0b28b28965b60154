/*
 * Checks the builders of song messages in two independent ways: by what they put into a message,
 * and by the protobuf schema underneath. A table pairs calls having fixed arguments with the
 * expected message in protobuf text format, and one test hands the whole table to a shared helper.
 * A second test goes deeper into one conversion the table only touches, the tempo that is a float
 * in the arguments but a whole number in list records. The last test pins field names, numbers and
 * types, since text format identifies fields by name and would not notice a changed number.
 */
#include "GroupChecks.h"
#include "MessageChecks.h"
#include "Shared/MessageHelpers/SongMessageHelper.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

using namespace zorv;

namespace {

// Builds the input for the getSongPresetListResponse row: six entries of which only the second is
// filled. The mix shows that empty entries still produce a record each, so a preset's place in the
// array is also its place in the message.
std::array<SongPresetListEntry, 6> onePresetAssigned()
{
    // The braces give every entry its default values, and those are not all zero: the expected
    // text for an untouched entry reads isEmpty: true and presetSceneSlot: 8. Changing the
    // defaults of SongPresetListEntry therefore changes five of the six expected records.
    std::array<SongPresetListEntry, 6> presets{};
    // This has to be a reference, as the assignments below must reach the array that is returned.
    // Index 1 rather than 0 makes the position count: the filled record must come second, after an
    // empty one.
    auto& second = presets[1];
    // An entry starts out as empty, so the flag has to be cleared by hand. The expected second
    // record shows no isEmpty at all, because false is the field's default and is left out of the
    // text.
    second.empty = false;
    second.userPresetSlot = 42;
    // Scenes travel as numbers counted from zero, so scene3 is expected as presetSceneSlot: 2. The
    // 8 seen in the empty records lies just past scene8, which is sent as 7.
    second.presetSceneSlot = SceneSlot::scene3;
    second.footswitchLabel = "Solo";
    // The two colours are different on purpose of the check: GreenFull must arrive as
    // footswitchColor: 9 and GreenDimmed as footswitchColorInactive: 10, so exchanging them in the
    // builder changes the expected text.
    second.footswitchColor = RgbColor::GreenFull;
    second.footswitchColorInactive = RgbColor::GreenDimmed;
    second.presetSceneName = "Lead boost";
    return presets;
}

// Each row holds a label, a callable that builds the message, and the expected text. The label is
// free text, as "getSongListResponse, no songs" shows. Numbers within a row differ from each
// other, so swapped arguments show up: getMoveSong(12u, 13u) must give oldSongSlot: 12 and
// newSongSlot: 13. Enums are expected as their numbers, for instance SongError::SetSongBpmActive
// as 11. Requests without data of their own still carry a flag set to true, dummy or placeHolder.
// Fields that are zero, false or empty do not appear in the expected text.
const std::vector<test::FactoryCase> kFactories = {
    {"getSongListRequest", [] { return SongMessageHelper::getSongListRequest(); },
     R"(songMessage { songListRequest { dummy: true } })"},
    {"getAddSong", [] { return SongMessageHelper::getAddSong("songName-11"); },
     R"(songMessage { addSong { songName: "songName-11" } })"},
    {"getMoveSong", [] { return SongMessageHelper::getMoveSong(12u, 13u); },
     R"(songMessage { moveSong { oldSongSlot: 12 newSongSlot: 13 } })"},
    {"getRemoveSong", [] { return SongMessageHelper::getRemoveSong(14u); },
     R"(songMessage { removeSong { songSlot: 14 } })"},
    {"getRenameSong", [] { return SongMessageHelper::getRenameSong(15u, "songName-16"); },
     R"(songMessage { renameSong { songSlot: 15 songName: "songName-16" } })"},
    {"getSongNotes", [] { return SongMessageHelper::getSongNotes(17u, "songNotes-18"); },
     R"(songMessage { songNotes { songSlot: 17 songNotes: "songNotes-18" } })"},
    {"getSetSongBpmActive", [] { return SongMessageHelper::getSetSongBpmActive(19u, true); },
     R"(songMessage { setSongBpmActive { songSlot: 19 active: true } })"},
    {"getSongBpmRequest", [] { return SongMessageHelper::getSongBpmRequest(21u); },
     R"(songMessage { songBpmRequest { songSlot: 21 } })"},
    {"getLoadNextSong", [] { return SongMessageHelper::getLoadNextSong(); },
     R"(songMessage { loadNextSong { placeHolder: true } })"},
    {"getLoadPrevSong", [] { return SongMessageHelper::getLoadPrevSong(); },
     R"(songMessage { loadPrevSong { placeHolder: true } })"},
    {"getSongAdded", [] { return SongMessageHelper::getSongAdded("songName-22"); },
     R"(songMessage { songAdded { songName: "songName-22" } })"},
    {"getSongMoved", [] { return SongMessageHelper::getSongMoved(23u, 24u); },
     R"(songMessage { songMoved { oldSongSlot: 23 newSongSlot: 24 } })"},
    {"getSongRemoved", [] { return SongMessageHelper::getSongRemoved(25u); },
     R"(songMessage { songRemoved { songSlot: 25 } })"},
    {"getSongPresetListRequest", [] { return SongMessageHelper::getSongPresetListRequest(26u); },
     R"(songMessage { songPresetListRequest { songSlot: 26 } })"},
    {"getMoveSongPreset", [] { return SongMessageHelper::getMoveSongPreset(27u, 28u, 29u); },
     R"(songMessage { moveSongPreset { songSlot: 27 oldSongPresetSlot: 28 newSongPresetSlot: 29 } })"},
    {"getSwapSongPreset", [] { return SongMessageHelper::getSwapSongPreset(30u, 31u, 32u); },
     R"(songMessage { swapSongPreset { songSlot: 30 songPresetSlotA: 31 songPresetSlotB: 32 } })"},
    {"getClearSongPreset", [] { return SongMessageHelper::getClearSongPreset(33u, 34u); },
     R"(songMessage { clearSongPreset { songSlot: 33 songPresetSlot: 34 } })"},
    {"getSongPresetMoved", [] { return SongMessageHelper::getSongPresetMoved(35u, 36u, 37u); },
     R"(songMessage { songPresetMoved { songSlot: 35 oldSongPresetSlot: 36 newSongPresetSlot: 37 } })"},
    {"getSongPresetSwapped", [] { return SongMessageHelper::getSongPresetSwapped(38u, 39u, 40u); },
     R"(songMessage { songPresetSwapped { songSlot: 38 songPresetSlotA: 39 songPresetSlotB: 40 } })"},
    {"getSongBpmResponse", [] { return SongMessageHelper::getSongBpmResponse(41u, 42.5f); },
     R"(songMessage { songBpmResponse { songSlot: 41 songBpm: 42.5 } })"},
    {"getSetSongPresetFootswitchColorActive",
     [] { return SongMessageHelper::getSetSongPresetFootswitchColorActive(43u, 44u, RgbColor::CyanDimmed); },
     R"(songMessage { setSongPresetFootswitchColorActive { songSlot: 43 songPresetSlot: 44 value: 12 } })"},
    {"getSetSongPresetFootswitchColorInactive",
     [] {
         // Takes the same kinds of arguments as the row for the active colour and gives the same
         // three fields, so only the name of the enclosing message tells the two apart. A builder
         // that filled the active variant by mistake would fail on that name alone.
         return SongMessageHelper::getSetSongPresetFootswitchColorInactive(46u, 47u, RgbColor::CyanDimmed);
     },
     R"(songMessage { setSongPresetFootswitchColorInactive { songSlot: 46 songPresetSlot: 47 value: 12 } })"},
    {"getSongPresetFootswitchColorActiveChanged",
     [] {
         // The change notices add an originator after the colour. The colour enum arrives as
         // value: 12 and the last argument as originatorId: 52, so the two cannot be mistaken for
         // each other.
         return SongMessageHelper::getSongPresetFootswitchColorActiveChanged(49u, 50u, RgbColor::CyanDimmed,
                                                                             52);
     },
     R"(songMessage { songPresetFootswitchColorActiveChanged { songSlot: 49 songPresetSlot: 50 value: 12 originatorId: 52 } })"},
    {"getSongPresetFootswitchColorInactiveChanged",
     [] {
         // Mirrors the row above for the inactive colour, with its own slot numbers 53 and 54 and
         // originator 56, so the expected text shares nothing but the colour value with the active
         // variant.
         return SongMessageHelper::getSongPresetFootswitchColorInactiveChanged(53u, 54u, RgbColor::CyanDimmed,
                                                                               56);
     },
     R"(songMessage { songPresetFootswitchColorInactiveChanged { songSlot: 53 songPresetSlot: 54 value: 12 originatorId: 56 } })"},
    {"getSongErrorMessage",
     [] { return SongMessageHelper::getSongErrorMessage(SongError::SetSongBpmActive); },
     R"(songMessage { songError { error: 11 } })"},
    // Factories whose arguments come in another order than their fields, or that take lists.
    {"getAssignSongPreset",
     [] {
         // The scene is passed before the label, whereas the message numbers the label 4, the
         // active colour 5 and the scene 6. Here scene6 must become presetSceneSlot: 5, RedFull
         // footswitchColor: 3 and BlueDimmed footswitchColorInactive: 14. The two colours share a
         // type, so the compiler would accept them the wrong way round and only the expected
         // values reveal it.
         return SongMessageHelper::getAssignSongPreset(2u, 3u, 40u, SceneSlot::scene6, "Chorus",
                                                       RgbColor::RedFull, RgbColor::BlueDimmed);
     },
     R"(songMessage { assignSongPreset { songSlot: 2 songPresetSlot: 3 userPresetSlot: 40 footswitchLabel: "Chorus" footswitchColor: 3 presetSceneSlot: 5 footswitchColorInactive: 14 } })"},
    {"getSongPresetAssigned",
     [] {
         // Two strings stand side by side here, first the scene name and then the footswitch
         // label, while the message numbers the label before the scene name. Exchanging them would
         // still compile, so the row uses different texts: "Lead" must end up in presetSceneName
         // and "Chorus" in footswitchLabel.
         return SongMessageHelper::getSongPresetAssigned(2u, 3u, 40u, SceneSlot::scene6, "Lead", "Chorus",
                                                         RgbColor::RedFull, RgbColor::BlueDimmed);
     },
     R"(songMessage { songPresetAssigned { songSlot: 2 songPresetSlot: 3 userPresetSlot: 40 footswitchLabel: "Chorus" footswitchColor: 3 presetSceneSlot: 5 presetSceneName: "Lead" footswitchColorInactive: 14 } })"},
    {"getSongListResponse",
     [] {
         // The slots 5 and 6 given here have no counterpart in the expected records, because
         // SongListRecord has no slot field; a song is known by its place in the list. The tempo
         // 120.7 becomes 120. The second song has empty notes and an inactive tempo, so just its
         // name and songBpm: 99 remain in the text.
         return SongMessageHelper::getSongListResponse(
             {{5u, "Intro", "capo 2", true, 120.7f}, {6u, "Outro", "", false, 99.0f}});
     },
     R"(songMessage { songListResponse { dummy: true record { songName: "Intro" songNotes: "capo 2" songBpmActive: true songBpm: 120 } record { songName: "Outro" songBpm: 99 } } })"},
    {"getSongListResponse, no songs", [] { return SongMessageHelper::getSongListResponse({}); },
     R"(songMessage { songListResponse { dummy: true } })"},
    {"getSongChanged",
     [] {
         // Unlike the full list, these records name their slot, so they can describe songs 4 and 9
         // without the ones between. The tempo 88.9 must give 88, which rounding would turn into
         // 89. The second song keeps songBpm: 140 although its tempo is not active: the flag does
         // not suppress the value.
         return SongMessageHelper::getSongChanged(
             {{4u, "Verse", "slow", true, 88.9f}, {9u, "Bridge", "drop D", false, 140.0f}});
     },
     R"(songMessage { songChanged { dummy: true record { songSlot: 4 songName: "Verse" songNotes: "slow" songBpmActive: true songBpm: 88 } record { songSlot: 9 songName: "Bridge" songNotes: "drop D" songBpm: 140 } } })"},
    {"getSongPresetListResponse",
     [] { return SongMessageHelper::getSongPresetListResponse(7u, onePresetAssigned()); },
     R"(songMessage { songPresetListResponse { songSlot: 7
        record { isEmpty: true presetSceneSlot: 8 }
        record { userPresetSlot: 42 footswitchLabel: "Solo" footswitchColor: 9 presetSceneSlot: 2 presetSceneName: "Lead boost" footswitchColorInactive: 10 }
        record { isEmpty: true presetSceneSlot: 8 }
        record { isEmpty: true presetSceneSlot: 8 }
        record { isEmpty: true presetSceneSlot: 8 }
        record { isEmpty: true presetSceneSlot: 8 } } })"},
    {"getSongPresetChanged",
     [] {
         // Fills every member of one entry, to be sent together with a cleared one. Each record
         // carries both its song slot and its preset slot, so a single message can report changes
         // in different songs.
         SongPresetChangedListEntry entry;
         entry.songSlot = 11;
         entry.songPresetSlot = 6;
         entry.empty = false;
         // 300 does not fit into eight bits, so the row would also catch a slot number narrowed to
         // a byte on its way into the message, where it would arrive as 44.
         entry.userPresetSlot = 300;
         // The highest scene used in these rows, expected as 7. It sits right beside the 8 that an
         // entry without a scene carries, so an offset of one would make the two look alike.
         entry.presetSceneSlot = SceneSlot::scene8;
         entry.footswitchLabel = "Outro";
         entry.footswitchColor = RgbColor::PurpleFull;
         entry.footswitchColorInactive = RgbColor::WhiteDimmed;
         entry.presetSceneName = "Ambient";
         // Only the two slots are set here; everything else stays at its default. The expected
         // record therefore reads isEmpty: true and presetSceneSlot: 8 next to the slots, with
         // label, colours, user preset and scene name absent.
         SongPresetChangedListEntry cleared;
         cleared.songSlot = 12;
         cleared.songPresetSlot = 1;
         return SongMessageHelper::getSongPresetChanged({entry, cleared});
     },
     R"(songMessage { songPresetChanged { dummy: true
        record { songSlot: 11 songPresetSlot: 6 userPresetSlot: 300 footswitchLabel: "Outro" footswitchColor: 15 presetSceneSlot: 7 presetSceneName: "Ambient" footswitchColorInactive: 18 }
        record { isEmpty: true songSlot: 12 songPresetSlot: 1 presetSceneSlot: 8 } } })"},
};

// Runs the whole table in a single test, so a further builder is covered by adding a row to
// kFactories and needs no test of its own.
TEST(SongFactoryTest, EveryFactoryFillsItsLeafFromItsArguments)
{
    test::expectFactoriesBuild(kFactories);
}

// The list records carry the tempo as a whole number cut towards zero; tempos no unsigned number can hold
// are pinned to the nearest end rather than converted.
TEST(SongFactoryTest, ListRecordsCarryTheTempoAsAWholeNumber)
{
    // The rows cover both ends of the uint32 range. Converting a float whose whole part does not
    // fit the target is undefined in C++, so -3.7, the infinities and NaN need a decision before
    // any cast; NaN, having no nearest end, is expected as 0. Floats just below 2^32 lie 256
    // apart, hence 4294967040 converts exactly, while 4294967295 itself has no float. The next
    // float, 4294967296, is already one too large and must give 4294967295.
    const struct
    {
        float bpm;
        uint32_t expected;
    } cases[] = {
        {120.7f, 120},
        {0.9f, 0},
        {-3.7f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {-std::numeric_limits<float>::infinity(), 0},
        {4294967040.0f, 4294967040u}, // the largest float below 2^32
        {4294967296.0f, 4294967295u},
        {std::numeric_limits<float>::infinity(), 4294967295u},
    };
    for (const auto& c : cases) {
        // Adds the tempo to any failure message in this pass of the loop; without it, a failed
        // comparison would not directly tell which row it came from.
        SCOPED_TRACE(c.bpm);
        const auto list = SongMessageHelper::getSongListResponse({{0u, "Song", "", true, c.bpm}});
        EXPECT_EQ(list->songmessage().songlistresponse().record(0).songbpm(), c.expected);
        // The same tempo goes through the other list builder as well, since SongChangedRecord is a
        // separate message type from SongListRecord with a tempo field of its own. Both have to
        // cut and limit in the same way.
        const auto changed = SongMessageHelper::getSongChanged({{1u, "Song", "", true, c.bpm}});
        EXPECT_EQ(changed->songmessage().songchanged().record(0).songbpm(), c.expected);
    }
    // The counterpart to the loop: the reply about a single song has a float field, so 120.7 must
    // keep its fraction instead of becoming 120. The comparison allows the few units of rounding
    // that EXPECT_FLOAT_EQ grants.
    EXPECT_FLOAT_EQ(
        SongMessageHelper::getSongBpmResponse(1u, 120.7f)->songmessage().songbpmresponse().songbpm(), 120.7f);
}

// Pins the layout that both ends of a connection must share. Protobuf's binary form identifies a
// field by its number, not its name, so a renumbered or retyped field could still pass the text
// comparisons above while being misread by a peer built with the old layout.
TEST(SongSchemaTest, FieldsOfEveryMessage)
{
    // A row reads message, field, number, type. Fields of the same name do not share a number
    // across messages: footswitchColorInactive is 7 in AssignSongPreset, 8 in SongPresetAssigned,
    // where the scene name takes 7, and 9 in SongPresetChangedRecord. Types differ too: songBpm is
    // uint32 in the two song record types but float in SongBpmResponse, which is why the tempo
    // test treats them separately.
    test::expectSchema({
        {"SongMessage", "songError", 1, "SongErrorMessage"},
        {"SongMessage", "songListRequest", 2, "SongListRequest"},
        {"SongMessage", "songListResponse", 3, "SongListResponse"},
        {"SongMessage", "addSong", 4, "AddSong"},
        {"SongMessage", "moveSong", 5, "MoveSong"},
        {"SongMessage", "removeSong", 6, "RemoveSong"},
        {"SongMessage", "renameSong", 7, "RenameSong"},
        {"SongMessage", "songAdded", 8, "SongAdded"},
        {"SongMessage", "songChanged", 9, "SongChanged"},
        {"SongMessage", "songMoved", 10, "SongMoved"},
        {"SongMessage", "songRemoved", 11, "SongRemoved"},
        {"SongMessage", "songPresetListRequest", 12, "SongPresetListRequest"},
        {"SongMessage", "songPresetListResponse", 13, "SongPresetListResponse"},
        {"SongMessage", "assignSongPreset", 14, "AssignSongPreset"},
        {"SongMessage", "moveSongPreset", 15, "MoveSongPreset"},
        {"SongMessage", "swapSongPreset", 16, "SwapSongPreset"},
        {"SongMessage", "clearSongPreset", 17, "ClearSongPreset"},
        {"SongMessage", "songPresetAssigned", 18, "SongPresetAssigned"},
        {"SongMessage", "songPresetChanged", 19, "SongPresetChanged"},
        {"SongMessage", "songPresetMoved", 20, "SongPresetMoved"},
        {"SongMessage", "songPresetSwapped", 21, "SongPresetSwapped"},
        {"SongMessage", "songNotes", 22, "SongNotes"},
        {"SongMessage", "setSongBpmActive", 23, "SetSongBpmActive"},
        {"SongMessage", "songBpmRequest", 24, "SongBpmRequest"},
        {"SongMessage", "songBpmResponse", 25, "SongBpmResponse"},
        {"SongMessage", "loadNextSong", 26, "LoadNextSong"},
        {"SongMessage", "loadPrevSong", 27, "LoadPrevSong"},
        {"SongMessage", "setSongPresetFootswitchColorActive", 28, "SetSongPresetFootswitchColorActive"},
        {"SongMessage", "setSongPresetFootswitchColorInactive", 29, "SetSongPresetFootswitchColorInactive"},
        {"SongMessage", "songPresetFootswitchColorActiveChanged", 30,
         "SongPresetFootswitchColorActiveChanged"},
        {"SongMessage", "songPresetFootswitchColorInactiveChanged", 31,
         "SongPresetFootswitchColorInactiveChanged"},
        {"SongErrorMessage", "error", 1, "uint32"},
        {"SongListRequest", "dummy", 1, "bool"},
        {"SongListResponse", "dummy", 1, "bool"},
        {"SongListResponse", "record", 2, "repeated SongListRecord"},
        {"SongListRecord", "songName", 1, "string"},
        {"SongListRecord", "songNotes", 2, "string"},
        {"SongListRecord", "songBpmActive", 3, "bool"},
        {"SongListRecord", "songBpm", 4, "uint32"},
        {"AddSong", "songName", 1, "string"},
        {"MoveSong", "oldSongSlot", 1, "uint32"},
        {"MoveSong", "newSongSlot", 2, "uint32"},
        {"RemoveSong", "songSlot", 1, "uint32"},
        {"RenameSong", "songSlot", 1, "uint32"},
        {"RenameSong", "songName", 2, "string"},
        {"SongAdded", "songName", 1, "string"},
        {"SongChanged", "dummy", 1, "bool"},
        {"SongChanged", "record", 2, "repeated SongChangedRecord"},
        {"SongChangedRecord", "songSlot", 1, "uint32"},
        {"SongChangedRecord", "songName", 2, "string"},
        {"SongChangedRecord", "songNotes", 3, "string"},
        {"SongChangedRecord", "songBpmActive", 4, "bool"},
        {"SongChangedRecord", "songBpm", 5, "uint32"},
        {"SongMoved", "oldSongSlot", 1, "uint32"},
        {"SongMoved", "newSongSlot", 2, "uint32"},
        {"SongRemoved", "songSlot", 1, "uint32"},
        {"SongPresetListRequest", "songSlot", 1, "uint32"},
        {"SongPresetListResponse", "songSlot", 1, "uint32"},
        {"SongPresetListResponse", "record", 2, "repeated SongPresetListRecord"},
        {"SongPresetListRecord", "isEmpty", 1, "bool"},
        {"SongPresetListRecord", "userPresetSlot", 2, "uint32"},
        {"SongPresetListRecord", "footswitchLabel", 3, "string"},
        {"SongPresetListRecord", "footswitchColor", 4, "uint32"},
        {"SongPresetListRecord", "presetSceneSlot", 5, "uint32"},
        {"SongPresetListRecord", "presetSceneName", 6, "string"},
        {"SongPresetListRecord", "footswitchColorInactive", 7, "uint32"},
        {"AssignSongPreset", "songSlot", 1, "uint32"},
        {"AssignSongPreset", "songPresetSlot", 2, "uint32"},
        {"AssignSongPreset", "userPresetSlot", 3, "uint32"},
        {"AssignSongPreset", "footswitchLabel", 4, "string"},
        {"AssignSongPreset", "footswitchColor", 5, "uint32"},
        {"AssignSongPreset", "presetSceneSlot", 6, "uint32"},
        {"AssignSongPreset", "footswitchColorInactive", 7, "uint32"},
        {"MoveSongPreset", "songSlot", 1, "uint32"},
        {"MoveSongPreset", "oldSongPresetSlot", 2, "uint32"},
        {"MoveSongPreset", "newSongPresetSlot", 3, "uint32"},
        {"SwapSongPreset", "songSlot", 1, "uint32"},
        {"SwapSongPreset", "songPresetSlotA", 2, "uint32"},
        {"SwapSongPreset", "songPresetSlotB", 3, "uint32"},
        {"ClearSongPreset", "songSlot", 1, "uint32"},
        {"ClearSongPreset", "songPresetSlot", 2, "uint32"},
        {"SongPresetAssigned", "songSlot", 1, "uint32"},
        {"SongPresetAssigned", "songPresetSlot", 2, "uint32"},
        {"SongPresetAssigned", "userPresetSlot", 3, "uint32"},
        {"SongPresetAssigned", "footswitchLabel", 4, "string"},
        {"SongPresetAssigned", "footswitchColor", 5, "uint32"},
        {"SongPresetAssigned", "presetSceneSlot", 6, "uint32"},
        {"SongPresetAssigned", "presetSceneName", 7, "string"},
        {"SongPresetAssigned", "footswitchColorInactive", 8, "uint32"},
        {"SongPresetChanged", "dummy", 1, "bool"},
        {"SongPresetChanged", "record", 2, "repeated SongPresetChangedRecord"},
        {"SongPresetChangedRecord", "isEmpty", 1, "bool"},
        {"SongPresetChangedRecord", "songSlot", 2, "uint32"},
        {"SongPresetChangedRecord", "songPresetSlot", 3, "uint32"},
        {"SongPresetChangedRecord", "userPresetSlot", 4, "uint32"},
        {"SongPresetChangedRecord", "footswitchLabel", 5, "string"},
        {"SongPresetChangedRecord", "footswitchColor", 6, "uint32"},
        {"SongPresetChangedRecord", "presetSceneSlot", 7, "uint32"},
        {"SongPresetChangedRecord", "presetSceneName", 8, "string"},
        {"SongPresetChangedRecord", "footswitchColorInactive", 9, "uint32"},
        {"SongPresetMoved", "songSlot", 1, "uint32"},
        {"SongPresetMoved", "oldSongPresetSlot", 2, "uint32"},
        {"SongPresetMoved", "newSongPresetSlot", 3, "uint32"},
        {"SongPresetSwapped", "songSlot", 1, "uint32"},
        {"SongPresetSwapped", "songPresetSlotA", 2, "uint32"},
        {"SongPresetSwapped", "songPresetSlotB", 3, "uint32"},
        {"SongNotes", "songSlot", 1, "uint32"},
        {"SongNotes", "songNotes", 2, "string"},
        {"SetSongBpmActive", "songSlot", 1, "uint32"},
        {"SetSongBpmActive", "active", 2, "bool"},
        {"SongBpmRequest", "songSlot", 1, "uint32"},
        {"SongBpmResponse", "songSlot", 1, "uint32"},
        {"SongBpmResponse", "songBpm", 2, "float"},
        {"LoadNextSong", "placeHolder", 1, "bool"},
        {"LoadPrevSong", "placeHolder", 1, "bool"},
        {"SetSongPresetFootswitchColorActive", "songSlot", 1, "uint32"},
        {"SetSongPresetFootswitchColorActive", "songPresetSlot", 2, "uint32"},
        {"SetSongPresetFootswitchColorActive", "value", 3, "uint32"},
        {"SetSongPresetFootswitchColorInactive", "songSlot", 1, "uint32"},
        {"SetSongPresetFootswitchColorInactive", "songPresetSlot", 2, "uint32"},
        {"SetSongPresetFootswitchColorInactive", "value", 3, "uint32"},
        {"SongPresetFootswitchColorActiveChanged", "songSlot", 1, "uint32"},
        {"SongPresetFootswitchColorActiveChanged", "songPresetSlot", 2, "uint32"},
        {"SongPresetFootswitchColorActiveChanged", "value", 3, "uint32"},
        {"SongPresetFootswitchColorActiveChanged", "originatorId", 4, "uint32"},
        {"SongPresetFootswitchColorInactiveChanged", "songSlot", 1, "uint32"},
        {"SongPresetFootswitchColorInactiveChanged", "songPresetSlot", 2, "uint32"},
        {"SongPresetFootswitchColorInactiveChanged", "value", 3, "uint32"},
        {"SongPresetFootswitchColorInactiveChanged", "originatorId", 4, "uint32"},
    });
    // The rows above say nothing about how the fields of SongMessage are grouped, so that is
    // checked apart from them. In protobuf, setting one member of a oneof clears the others, which
    // lets a message hold at most one of them at a time.
    test::expectOneOfType("SongMessage");
}

} // namespace
