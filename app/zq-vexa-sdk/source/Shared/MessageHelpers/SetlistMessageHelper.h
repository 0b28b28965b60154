/*
 * Declares static builders that each hand back one QuarneMessageZQV for an operation on setlists
 * or on the songs inside them. The caller owns the result through the unique_ptr, and the class
 * holds no state, so calls can come in any order. Commands, list requests and their responses, and
 * the notices of a finished change each have their own builder.
 */
#pragma once

#include "QuarneMessageZQV.pb.h"
#include "Shared/SetlistTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zorv {

// Factories of the setlist group. Slots and names are copied as given; checking them is the caller's and
// the device's business. The device-to-editor messages are built here too, for tests and simulation.
class SetlistMessageHelper
{
public:
    // Deleted because the class is only a scope for static functions; trying to create an instance
    // fails to compile.
    SetlistMessageHelper() = delete;

    static std::unique_ptr<QuarneMessageZQV> getSetlistErrorMessage(const SetlistError& error);
    static std::unique_ptr<QuarneMessageZQV> getSetlistListRequest();
    static std::unique_ptr<QuarneMessageZQV>
    getSetlistListResponse(const std::vector<SetlistListEntry>& setlists);
    static std::unique_ptr<QuarneMessageZQV> getAddSetlist(const std::string& setlistName);
    // Both slots are uint32_t, so swapped arguments still compile: moving slot 2 to slot 5 is (2,
    // 5), old position first.
    static std::unique_ptr<QuarneMessageZQV> getMoveSetlist(uint32_t oldSetlistSlot, uint32_t newSetlistSlot);
    static std::unique_ptr<QuarneMessageZQV> getRemoveSetlist(uint32_t setlistSlot);
    static std::unique_ptr<QuarneMessageZQV> getRenameSetlist(uint32_t setlistSlot,
                                                              const std::string& setlistName);
    static std::unique_ptr<QuarneMessageZQV> getSetlistAdded(const std::string& setlistName);
    static std::unique_ptr<QuarneMessageZQV>
    getSetlistChanged(const std::vector<SetlistChangedListEntry>& changedSetlists);
    static std::unique_ptr<QuarneMessageZQV> getSetlistMoved(uint32_t oldSetlistSlot,
                                                             uint32_t newSetlistSlot);
    static std::unique_ptr<QuarneMessageZQV> getSetlistRemoved(uint32_t setlistSlot);
    static std::unique_ptr<QuarneMessageZQV> getSetlistSongListRequest(uint32_t setlistSlot);
    static std::unique_ptr<QuarneMessageZQV>
    getSetlistSongListResponse(uint32_t setlistSlot, const std::vector<SetlistSongListEntry>& songs);
    // Takes a song slot, while moving and removing take a setlist song slot; both are plain
    // uint32_t, so the compiler can't tell them apart.
    static std::unique_ptr<QuarneMessageZQV> getAddSetlistSong(uint32_t setlistSlot, uint32_t songSlot);
    static std::unique_ptr<QuarneMessageZQV>
    getMoveSetlistSong(uint32_t setlistSlot, uint32_t oldSetlistSongSlot, uint32_t newSetlistSongSlot);
    static std::unique_ptr<QuarneMessageZQV> getRemoveSetlistSong(uint32_t setlistSlot,
                                                                  uint32_t setlistSongSlot);
    static std::unique_ptr<QuarneMessageZQV> getSetlistSongAdded(uint32_t setlistSlot, uint32_t songSlot);
    static std::unique_ptr<QuarneMessageZQV>
    getSetlistSongChanged(const std::vector<SetlistSongChangedListEntry>& changedPositions);
    static std::unique_ptr<QuarneMessageZQV>
    getSetlistSongMoved(uint32_t setlistSlot, uint32_t oldSetlistSongSlot, uint32_t newSetlistSongSlot);
    // Takes a list, so one message can report several removals, unlike getSetlistRemoved with its
    // single slot.
    static std::unique_ptr<QuarneMessageZQV>
    getSetlistSongRemoved(const std::vector<SetlistSongRemovedListEntry>& removedPositions);
};

} // namespace zorv
