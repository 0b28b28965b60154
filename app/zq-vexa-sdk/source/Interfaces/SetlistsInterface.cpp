/*
 * Turns each setlist call into a SetlistsHandler member-function pointer plus its arguments and
 * hands both to queue(), so nothing is carried out or checked here. A slot or name the device
 * won't take is therefore not rejected at the call; the refusal signals in the header tell of it
 * later.
 */
#include "Interfaces/SetlistsInterface.h"

#include "Handlers/SetlistsHandler.h"

namespace zorv {

SetlistsInterface::SetlistsInterface(SetlistsHandler& handler, CommandQueue& commandQueue)
    : CommandFacade(handler, commandQueue)
{
}

void SetlistsInterface::getSetlistList()
{
    queue(&SetlistsHandler::getSetlistList);
}

void SetlistsInterface::addSetlist(const std::string& setlistName)
{
    queue(&SetlistsHandler::addSetlist, setlistName);
}

void SetlistsInterface::moveSetlist(unsigned int oldSetlistSlot, unsigned int newSetlistSlot)
{
    queue(&SetlistsHandler::moveSetlist, oldSetlistSlot, newSetlistSlot);
}

void SetlistsInterface::removeSetlist(unsigned int setlistSlot)
{
    queue(&SetlistsHandler::removeSetlist, setlistSlot);
}

void SetlistsInterface::renameSetlist(unsigned int setlistSlot, const std::string& setlistName)
{
    queue(&SetlistsHandler::renameSetlist, setlistSlot, setlistName);
}

void SetlistsInterface::getSetlistSongList(unsigned int setlistSlot)
{
    queue(&SetlistsHandler::getSetlistSongList, setlistSlot);
}

void SetlistsInterface::addSetlistSong(unsigned int setlistSlot, unsigned int songSlot)
{
    queue(&SetlistsHandler::addSetlistSong, setlistSlot, songSlot);
}

void SetlistsInterface::moveSetlistSong(unsigned int setlistSlot, unsigned int oldSetlistSongSlot,
                                        unsigned int newSetlistSongSlot)
{
    // All three slots are plain unsigned ints, so swapping two would still compile. With 2, 5, 0
    // the song at slot 5 of setlist 2 is asked to move to slot 0.
    queue(&SetlistsHandler::moveSetlistSong, setlistSlot, oldSetlistSongSlot, newSetlistSongSlot);
}

void SetlistsInterface::removeSetlistSong(unsigned int setlistSlot, unsigned int setlistSongSlot)
{
    queue(&SetlistsHandler::removeSetlistSong, setlistSlot, setlistSongSlot);
}

} // namespace zorv
