/*
 * Checks the setlist message group in two independent ways. A constant table pairs a label and a
 * callable with the protobuf text of the message that the callable should produce, and one test
 * hands the whole table to the shared factory check. The text refers to fields by name, so a
 * renumbered field would go unnoticed there. The second test closes that gap with a table of
 * message, field, number and type. The tests share no mutable state and can run in any order, but
 * a new member of the group needs an entry in both tables.
 */
#include "MessageChecks.h"
#include "Shared/MessageHelpers/SetlistMessageHelper.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zorv;

namespace {

using H = SetlistMessageHelper;

// Every factory of the group with distinct, non-default arguments; list factories get several entries so
// that the record order and the one-record-per-entry rule show, and entries carry members that must not be
// sent.
const std::vector<zorv::test::FactoryCase> kSetlistFactories = {
    {"getSetlistErrorMessage", [] { return H::getSetlistErrorMessage(SetlistError::RemoveSetlistSong); },
     R"(setlistMessage { setlistError { error: 7 } })"},
    {"getSetlistErrorMessage, unknown code", [] { return H::getSetlistErrorMessage(SetlistError(8)); },
     R"(setlistMessage { setlistError { error: 8 } })"},
    {"getSetlistListRequest", [] { return H::getSetlistListRequest(); },
     R"(setlistMessage { setlistListRequest { dummy: true } })"},
    {"getSetlistListResponse",
     [] {
         // The slots 91 to 93 appear nowhere in the expected text, because SetlistListRecord has a
         // setlistName field and no slot. A receiver can therefore tell the setlists apart by
         // position alone. That is why the middle entry must still yield a record, even one
         // without fields: dropping it would move "Encore" from the third position to the second.
         return H::getSetlistListResponse({{91, "Friday"}, {92, ""}, {93, "Encore"}});
     },
     R"(setlistMessage { setlistListResponse { dummy: true
          record { setlistName: "Friday" } record { } record { setlistName: "Encore" } } })"},
    {"getSetlistListResponse, no setlists", [] { return H::getSetlistListResponse({}); },
     R"(setlistMessage { setlistListResponse { dummy: true } })"},
    {"getAddSetlist", [] { return H::getAddSetlist("Wedding \xE2\x99\xAB"); },
     R"(setlistMessage { addSetlist { setlistName: "Wedding \342\231\253" } })"},
    {"getMoveSetlist", [] { return H::getMoveSetlist(3, 8); },
     R"(setlistMessage { moveSetlist { oldSetlistSlot: 3 newSetlistSlot: 8 } })"},
    {"getRemoveSetlist", [] { return H::getRemoveSetlist(4); },
     R"(setlistMessage { removeSetlist { setlistSlot: 4 } })"},
    {"getRenameSetlist", [] { return H::getRenameSetlist(5, "Sunday"); },
     R"(setlistMessage { renameSetlist { setlistSlot: 5 setlistName: "Sunday" } })"},
    {"getSetlistAdded", [] { return H::getSetlistAdded("Tour"); },
     R"(setlistMessage { setlistAdded { setlistName: "Tour" } })"},
    {"getSetlistChanged",
     [] {
         // Unlike the list response, this record does carry the slot, so both members of an entry
         // are expected. The slots descend, 6 before 2, which makes a factory that sorts by slot
         // fail here. The dummy flag is expected alongside the records and also in the case below
         // without any.
         return H::getSetlistChanged({{6, "Late"}, {2, "Early"}});
     },
     R"(setlistMessage { setlistChanged { dummy: true
          record { setlistSlot: 6 setlistName: "Late" } record { setlistSlot: 2 setlistName: "Early" } } })"},
    {"getSetlistChanged, none", [] { return H::getSetlistChanged({}); },
     R"(setlistMessage { setlistChanged { dummy: true } })"},
    {"getSetlistMoved", [] { return H::getSetlistMoved(9, 1); },
     R"(setlistMessage { setlistMoved { oldSetlistSlot: 9 newSetlistSlot: 1 } })"},
    {"getSetlistRemoved", [] { return H::getSetlistRemoved(10); },
     R"(setlistMessage { setlistRemoved { setlistSlot: 10 } })"},
    {"getSetlistSongListRequest", [] { return H::getSetlistSongListRequest(11); },
     R"(setlistMessage { setlistSongListRequest { setlistSlot: 11 } })"},
    {"getSetlistSongListResponse",
     [] {
         // Of each song entry the second number alone is sent: 31 and 33 arrive as songSlot, while
         // 81, 82, the names and the notes are left out. Since 81 and 31 differ, picking the wrong
         // number of the entry would show. The leaf has no dummy flag; the setlist slot 12 stands
         // beside the records, and with an empty song list it is all that remains.
         return H::getSetlistSongListResponse(12,
                                              {{81, 31, "name-a", "notes-a"}, {82, 33, "name-b", "notes-b"}});
     },
     R"(setlistMessage { setlistSongListResponse { setlistSlot: 12
          record { songSlot: 31 } record { songSlot: 33 } } })"},
    {"getSetlistSongListResponse, no songs", [] { return H::getSetlistSongListResponse(13, {}); },
     R"(setlistMessage { setlistSongListResponse { setlistSlot: 13 } })"},
    {"getAddSetlistSong", [] { return H::getAddSetlistSong(14, 15); },
     R"(setlistMessage { addSetlistSong { setlistSlot: 14 songSlot: 15 } })"},
    {"getMoveSetlistSong", [] { return H::getMoveSetlistSong(16, 17, 18); },
     R"(setlistMessage { moveSetlistSong { setlistSlot: 16 oldSetlistSongSlot: 17 newSetlistSongSlot: 18 } })"},
    {"getRemoveSetlistSong", [] { return H::getRemoveSetlistSong(19, 20); },
     R"(setlistMessage { removeSetlistSong { setlistSlot: 19 setlistSongSlot: 20 } })"},
    {"getSetlistSongAdded", [] { return H::getSetlistSongAdded(21, 22); },
     R"(setlistMessage { setlistSongAdded { setlistSlot: 21 songSlot: 22 } })"},
    {"getSetlistSongChanged",
     [] {
         // The three numbers of an entry go to setlistSlot, setlistSongSlot and songSlot in that
         // order, and the trailing string has no field in the record. The string differs between
         // the two entries, yet both records must have the same shape. All six numbers are
         // different, so neither swapped members nor values mixed between entries can pass.
         return H::getSetlistSongChanged({{23, 24, 25, "ignored"}, {26, 27, 28, ""}});
     },
     R"(setlistMessage { setlistSongChanged { dummy: true
          record { setlistSlot: 23 setlistSongSlot: 24 songSlot: 25 }
          record { setlistSlot: 26 setlistSongSlot: 27 songSlot: 28 } } })"},
    {"getSetlistSongChanged, none", [] { return H::getSetlistSongChanged({}); },
     R"(setlistMessage { setlistSongChanged { dummy: true } })"},
    {"getSetlistSongMoved", [] { return H::getSetlistSongMoved(29, 30, 31); },
     R"(setlistMessage { setlistSongMoved { setlistSlot: 29 oldSetlistSongSlot: 30 newSetlistSongSlot: 31 } })"},
    {"getSetlistSongRemoved",
     [] {
         // Each pair is a setlist slot followed by the position of the song within that setlist,
         // for example 32 and 33. No number occurs twice across the three entries, so a factory
         // that repeated the first entry or crossed the members of two entries would give a
         // different text.
         return H::getSetlistSongRemoved({{32, 33}, {34, 35}, {36, 37}});
     },
     R"(setlistMessage { setlistSongRemoved { dummy: true
          record { setlistSlot: 32 setlistSongSlot: 33 } record { setlistSlot: 34 setlistSongSlot: 35 }
          record { setlistSlot: 36 setlistSongSlot: 37 } } })"},
    {"getSetlistSongRemoved, none", [] { return H::getSetlistSongRemoved({}); },
     R"(setlistMessage { setlistSongRemoved { dummy: true } })"},
};

// The label in each row matters when a case fails, since one test covers the whole group. Labels
// with a suffix, such as "none" or "unknown code", are further cases of a factory that already has
// a row. The unknown code 8 has to come through as the plain number.
TEST(SetlistMessageFactoryTest, EveryFactoryFillsItsMemberFromItsArguments)
{
    // The rows hold callables rather than finished messages, so no factory runs while the table is
    // being initialised; the messages are built once the check calls them.
    zorv::test::expectFactoriesBuild(kSetlistFactories);
}

// Transcribed from the protocol's tables, independently of the schema files.
TEST(SetlistMessageSchemaTest, GroupLeavesAndRecords)
{
    // Each row reads message, field, field number and type, with "repeated" in front of the type
    // for lists. For example, newSetlistSongSlot must be number 3 of MoveSetlistSong and a uint32.
    // The rows run from the 20 members of the group to the fields of each member and then to the
    // record types. Numbers are what protobuf puts on the wire, so changing one breaks peers using
    // the old number even though every field name stays the same.
    zorv::test::expectSchema({
        {"SetlistMessage", "setlistError", 1, "SetlistErrorMessage"},
        {"SetlistMessage", "setlistListRequest", 2, "SetlistListRequest"},
        {"SetlistMessage", "setlistListResponse", 3, "SetlistListResponse"},
        {"SetlistMessage", "addSetlist", 4, "AddSetlist"},
        {"SetlistMessage", "moveSetlist", 5, "MoveSetlist"},
        {"SetlistMessage", "removeSetlist", 6, "RemoveSetlist"},
        {"SetlistMessage", "renameSetlist", 7, "RenameSetlist"},
        {"SetlistMessage", "setlistAdded", 8, "SetlistAdded"},
        {"SetlistMessage", "setlistChanged", 9, "SetlistChanged"},
        {"SetlistMessage", "setlistMoved", 10, "SetlistMoved"},
        {"SetlistMessage", "setlistRemoved", 11, "SetlistRemoved"},
        {"SetlistMessage", "setlistSongListRequest", 12, "SetlistSongListRequest"},
        {"SetlistMessage", "setlistSongListResponse", 13, "SetlistSongListResponse"},
        {"SetlistMessage", "addSetlistSong", 14, "AddSetlistSong"},
        {"SetlistMessage", "moveSetlistSong", 15, "MoveSetlistSong"},
        {"SetlistMessage", "removeSetlistSong", 16, "RemoveSetlistSong"},
        {"SetlistMessage", "setlistSongAdded", 17, "SetlistSongAdded"},
        {"SetlistMessage", "setlistSongChanged", 18, "SetlistSongChanged"},
        {"SetlistMessage", "setlistSongMoved", 19, "SetlistSongMoved"},
        {"SetlistMessage", "setlistSongRemoved", 20, "SetlistSongRemoved"},

        {"SetlistErrorMessage", "error", 1, "uint32"},
        {"SetlistListRequest", "dummy", 1, "bool"},
        {"SetlistListResponse", "dummy", 1, "bool"},
        {"SetlistListResponse", "record", 2, "repeated SetlistListRecord"},
        {"AddSetlist", "setlistName", 1, "string"},
        {"MoveSetlist", "oldSetlistSlot", 1, "uint32"},
        {"MoveSetlist", "newSetlistSlot", 2, "uint32"},
        {"RemoveSetlist", "setlistSlot", 1, "uint32"},
        {"RenameSetlist", "setlistSlot", 1, "uint32"},
        {"RenameSetlist", "setlistName", 2, "string"},
        {"SetlistAdded", "setlistName", 1, "string"},
        {"SetlistChanged", "dummy", 1, "bool"},
        {"SetlistChanged", "record", 2, "repeated SetlistChangedRecord"},
        {"SetlistMoved", "oldSetlistSlot", 1, "uint32"},
        {"SetlistMoved", "newSetlistSlot", 2, "uint32"},
        {"SetlistRemoved", "setlistSlot", 1, "uint32"},
        {"SetlistSongListRequest", "setlistSlot", 1, "uint32"},
        {"SetlistSongListResponse", "setlistSlot", 1, "uint32"},
        {"SetlistSongListResponse", "record", 2, "repeated SetlistSongListRecord"},
        {"AddSetlistSong", "setlistSlot", 1, "uint32"},
        {"AddSetlistSong", "songSlot", 2, "uint32"},
        {"MoveSetlistSong", "setlistSlot", 1, "uint32"},
        {"MoveSetlistSong", "oldSetlistSongSlot", 2, "uint32"},
        {"MoveSetlistSong", "newSetlistSongSlot", 3, "uint32"},
        {"RemoveSetlistSong", "setlistSlot", 1, "uint32"},
        {"RemoveSetlistSong", "setlistSongSlot", 2, "uint32"},
        {"SetlistSongAdded", "setlistSlot", 1, "uint32"},
        {"SetlistSongAdded", "songSlot", 2, "uint32"},
        {"SetlistSongChanged", "dummy", 1, "bool"},
        {"SetlistSongChanged", "record", 2, "repeated SetlistSongChangedRecord"},
        {"SetlistSongMoved", "setlistSlot", 1, "uint32"},
        {"SetlistSongMoved", "oldSetlistSongSlot", 2, "uint32"},
        {"SetlistSongMoved", "newSetlistSongSlot", 3, "uint32"},
        {"SetlistSongRemoved", "dummy", 1, "bool"},
        {"SetlistSongRemoved", "record", 2, "repeated SetlistSongRemovedRecord"},

        {"SetlistListRecord", "setlistName", 1, "string"},
        {"SetlistChangedRecord", "setlistSlot", 1, "uint32"},
        {"SetlistChangedRecord", "setlistName", 2, "string"},
        {"SetlistSongListRecord", "songSlot", 1, "uint32"},
        {"SetlistSongChangedRecord", "setlistSlot", 1, "uint32"},
        {"SetlistSongChangedRecord", "setlistSongSlot", 2, "uint32"},
        {"SetlistSongChangedRecord", "songSlot", 3, "uint32"},
        {"SetlistSongRemovedRecord", "setlistSlot", 1, "uint32"},
        {"SetlistSongRemovedRecord", "setlistSongSlot", 2, "uint32"},
    });
}

} // namespace
