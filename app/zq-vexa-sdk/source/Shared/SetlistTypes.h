#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zorv {

// Slots count from 1: setlist slot n is the n-th setlist of the device, a setlist-song slot the position of
// a song within one setlist, and a song slot the song's place in the device's song list.

// One setlist of the device's list. The list's order gives the slots, so the slot stays 0 when the entry
// is built from the device's list.
struct SetlistListEntry
{
    uint32_t setlistSlot = 0;
    std::string setlistName;
};

// A setlist whose name changed.
struct SetlistChangedListEntry
{
    uint32_t setlistSlot = 0;
    std::string setlistName;
};

// One song of a setlist, in setlist order. Only the song slot comes from the device; the other members are
// left for the library models to fill.
struct SetlistSongListEntry
{
    uint32_t setlistSongSlot = 0;
    uint32_t songSlot = 0;
    std::string songName;
    std::string songNotes;
};

// The song now at a position of a setlist. The name is left for the library models to fill.
struct SetlistSongChangedListEntry
{
    uint32_t setlistSlot = 0;
    uint32_t setlistSongSlot = 0;
    uint32_t songSlot = 0;
    std::string songName;
};

// A position removed from a setlist.
struct SetlistSongRemovedListEntry
{
    uint32_t setlistSlot = 0;
    uint32_t setlistSongSlot = 0;
};

using SetlistList = std::vector<SetlistListEntry>;
using SetlistChangedList = std::vector<SetlistChangedListEntry>;
using SetlistSongList = std::vector<SetlistSongListEntry>;
using SetlistSongChangedList = std::vector<SetlistSongChangedListEntry>;
using SetlistSongRemovedList = std::vector<SetlistSongRemovedListEntry>;

// The setlist request the device refused; codes count from 1.
enum class SetlistError : uint32_t
{
    AddSetlist = 1,
    MoveSetlist = 2,
    RemoveSetlist = 3,
    RenameSetlist = 4,
    AddSetlistSong = 5,
    MoveSetlistSong = 6,
    RemoveSetlistSong = 7,
};

} // namespace zorv
