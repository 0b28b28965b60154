#pragma once

#include "Interfaces/CommandFacade.h"
#include "Shared/SetlistTypes.h"
#include "Shared/Signal.h"

#include <string>
#include <vector>

namespace zorv {

class SetlistsHandler;

// The setlist commands of one device object. Each command is queued for the device worker, which runs it
// through the handler; the caller never waits and learns the outcome only from the signals, which the
// handler emits on the worker thread. Slots are the device's numbers, passed on unchanged.
class SetlistsInterface : public CommandFacade<SetlistsHandler>
{
public:
    SetlistsInterface(SetlistsHandler& handler, CommandQueue& commandQueue);

    void getSetlistList();
    void addSetlist(const std::string& setlistName);
    void moveSetlist(unsigned int oldSetlistSlot, unsigned int newSetlistSlot);
    void removeSetlist(unsigned int setlistSlot);
    void renameSetlist(unsigned int setlistSlot, const std::string& setlistName);
    void getSetlistSongList(unsigned int setlistSlot);
    void addSetlistSong(unsigned int setlistSlot, unsigned int songSlot);
    void moveSetlistSong(unsigned int setlistSlot, unsigned int oldSetlistSongSlot,
                         unsigned int newSetlistSongSlot);
    void removeSetlistSong(unsigned int setlistSlot, unsigned int setlistSongSlot);

    // The device's setlists in its order; the entries' slots are 0 since the order gives them.
    Signal<void(const std::vector<SetlistListEntry>&)> SetlistListReceived;
    Signal<void(const std::string& setlistName)> SetlistAdded;
    Signal<void(unsigned int oldSetlistSlot, unsigned int newSetlistSlot)> SetlistMoved;
    Signal<void(unsigned int setlistSlot)> SetlistRemoved;
    Signal<void(const std::vector<SetlistChangedListEntry>&)> SetlistChanged;
    // The songs of one setlist in setlist order; only the entries' song slots are filled.
    Signal<void(unsigned int setlistSlot, const std::vector<SetlistSongListEntry>&)> SetlistSongListReceived;
    Signal<void(unsigned int setlistSlot, unsigned int songSlot)> SetlistSongAdded;
    Signal<void(unsigned int setlistSlot, unsigned int oldSetlistSongSlot, unsigned int newSetlistSongSlot)>
        SetlistSongMoved;
    Signal<void(const std::vector<SetlistSongChangedListEntry>&)> SetlistSongChanged;
    Signal<void(const std::vector<SetlistSongRemovedListEntry>&)> SetlistSongRemoved;

    // The device refused a command.
    Signal<void()> addSetlistFailed;
    Signal<void()> moveSetlistFailed;
    Signal<void()> removeSetlistFailed;
    Signal<void()> renameSetlistFailed;
    Signal<void()> addSetlistSongFailed;
    Signal<void()> moveSetlistSongFailed;
    Signal<void()> removeSetlistSongFailed;
};

} // namespace zorv
