#include "Handlers/SetlistsHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "Interfaces/SetlistsInterface.h"
#include "Shared/MessageHelpers/SetlistMessageHelper.h"
#include "Shared/SetlistTypes.h"
#include "dsp4-utility/QuarneDebug.h"

#include <utility>
#include <vector>

namespace zorv {

SetlistsHandler::SetlistsHandler(ServerComm& serverComm, SetlistsInterface& facade, ModelRefs models)
    : mServerComm(serverComm), mFacade(facade), mModels(models)
{
}

void SetlistsHandler::getSetlistList()
{
    sendSetlistMessage(SetlistMessageHelper::getSetlistListRequest());
}

void SetlistsHandler::addSetlist(const std::string& setlistName)
{
    sendSetlistMessage(SetlistMessageHelper::getAddSetlist(setlistName));
}

void SetlistsHandler::moveSetlist(unsigned int oldSetlistSlot, unsigned int newSetlistSlot)
{
    sendSetlistMessage(SetlistMessageHelper::getMoveSetlist(oldSetlistSlot, newSetlistSlot));
}

void SetlistsHandler::removeSetlist(unsigned int setlistSlot)
{
    sendSetlistMessage(SetlistMessageHelper::getRemoveSetlist(setlistSlot));
}

void SetlistsHandler::renameSetlist(unsigned int setlistSlot, const std::string& setlistName)
{
    sendSetlistMessage(SetlistMessageHelper::getRenameSetlist(setlistSlot, setlistName));
}

void SetlistsHandler::getSetlistSongList(unsigned int setlistSlot)
{
    sendSetlistMessage(SetlistMessageHelper::getSetlistSongListRequest(setlistSlot));
}

void SetlistsHandler::addSetlistSong(unsigned int setlistSlot, unsigned int songSlot)
{
    sendSetlistMessage(SetlistMessageHelper::getAddSetlistSong(setlistSlot, songSlot));
}

void SetlistsHandler::moveSetlistSong(unsigned int setlistSlot, unsigned int oldSetlistSongSlot,
                                      unsigned int newSetlistSongSlot)
{
    sendSetlistMessage(
        SetlistMessageHelper::getMoveSetlistSong(setlistSlot, oldSetlistSongSlot, newSetlistSongSlot));
}

void SetlistsHandler::removeSetlistSong(unsigned int setlistSlot, unsigned int setlistSongSlot)
{
    sendSetlistMessage(SetlistMessageHelper::getRemoveSetlistSong(setlistSlot, setlistSongSlot));
}

bool SetlistsHandler::sendSetlistMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    if (message) {
        logSending(SEND_TAG, message->setlistmessage());
    }
    return mServerComm.encodeAndSend(std::move(message));
}

void SetlistsHandler::handleSetlistMessage(const SetlistMessage& message)
{
    logReceived(TAG, message);
    switch (message.type_case()) {
    case SetlistMessage::kSetlistListResponse:
        handleSetlistList(message.setlistlistresponse());
        break;
    case SetlistMessage::kSetlistAdded:
        mFacade.SetlistAdded(message.setlistadded().setlistname());
        break;
    case SetlistMessage::kSetlistMoved:
        mFacade.SetlistMoved(message.setlistmoved().oldsetlistslot(),
                             message.setlistmoved().newsetlistslot());
        break;
    case SetlistMessage::kSetlistRemoved:
        mFacade.SetlistRemoved(message.setlistremoved().setlistslot());
        break;
    case SetlistMessage::kSetlistChanged:
        handleSetlistChanged(message.setlistchanged());
        break;
    case SetlistMessage::kSetlistSongListResponse:
        handleSetlistSongList(message.setlistsonglistresponse());
        break;
    case SetlistMessage::kSetlistSongAdded:
        mFacade.SetlistSongAdded(message.setlistsongadded().setlistslot(),
                                 message.setlistsongadded().songslot());
        break;
    case SetlistMessage::kSetlistSongMoved: {
        const SetlistSongMoved& moved = message.setlistsongmoved();
        mFacade.SetlistSongMoved(moved.setlistslot(), moved.oldsetlistsongslot(), moved.newsetlistsongslot());
        break;
    }
    case SetlistMessage::kSetlistSongChanged:
        handleSetlistSongChanged(message.setlistsongchanged());
        break;
    case SetlistMessage::kSetlistSongRemoved:
        handleSetlistSongRemoved(message.setlistsongremoved());
        break;
    case SetlistMessage::kSetlistError:
        handleSetlistError(message.setlisterror());
        break;
    default:
        // The requests only this side sends, and a message with nothing set.
        ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
                 groupMemberNumber(message));
        break;
    }
}

void SetlistsHandler::handleSetlistList(const SetlistListResponse& response)
{
    std::vector<SetlistListEntry> setlists;
    setlists.reserve(static_cast<size_t>(response.record_size()));
    for (const SetlistListRecord& record : response.record()) {
        SetlistListEntry entry;
        entry.setlistName = record.setlistname();
        setlists.push_back(std::move(entry));
    }
    mFacade.SetlistListReceived(setlists);
}

void SetlistsHandler::handleSetlistChanged(const SetlistChanged& changed)
{
    std::vector<SetlistChangedListEntry> setlists;
    setlists.reserve(static_cast<size_t>(changed.record_size()));
    for (const SetlistChangedRecord& record : changed.record()) {
        SetlistChangedListEntry entry;
        entry.setlistSlot = record.setlistslot();
        entry.setlistName = record.setlistname();
        setlists.push_back(std::move(entry));
    }
    mFacade.SetlistChanged(setlists);
}

void SetlistsHandler::handleSetlistSongList(const SetlistSongListResponse& response)
{
    std::vector<SetlistSongListEntry> songs;
    songs.reserve(static_cast<size_t>(response.record_size()));
    for (const SetlistSongListRecord& record : response.record()) {
        SetlistSongListEntry entry;
        entry.songSlot = record.songslot();
        songs.push_back(std::move(entry));
    }
    mFacade.SetlistSongListReceived(response.setlistslot(), songs);
}

void SetlistsHandler::handleSetlistSongChanged(const SetlistSongChanged& changed)
{
    std::vector<SetlistSongChangedListEntry> positions;
    positions.reserve(static_cast<size_t>(changed.record_size()));
    for (const SetlistSongChangedRecord& record : changed.record()) {
        SetlistSongChangedListEntry entry;
        entry.setlistSlot = record.setlistslot();
        entry.setlistSongSlot = record.setlistsongslot();
        entry.songSlot = record.songslot();
        positions.push_back(std::move(entry));
    }
    mFacade.SetlistSongChanged(positions);
}

void SetlistsHandler::handleSetlistSongRemoved(const SetlistSongRemoved& removed)
{
    std::vector<SetlistSongRemovedListEntry> positions;
    positions.reserve(static_cast<size_t>(removed.record_size()));
    for (const SetlistSongRemovedRecord& record : removed.record()) {
        SetlistSongRemovedListEntry entry;
        entry.setlistSlot = record.setlistslot();
        entry.setlistSongSlot = record.setlistsongslot();
        positions.push_back(entry);
    }
    mFacade.SetlistSongRemoved(positions);
}

void SetlistsHandler::handleSetlistError(const SetlistErrorMessage& error)
{
    // Codes without a signal (none, or newer than this editor) are dropped quietly.
    switch (static_cast<SetlistError>(error.error())) {
    case SetlistError::AddSetlist:
        mFacade.addSetlistFailed();
        break;
    case SetlistError::MoveSetlist:
        mFacade.moveSetlistFailed();
        break;
    case SetlistError::RemoveSetlist:
        mFacade.removeSetlistFailed();
        break;
    case SetlistError::RenameSetlist:
        mFacade.renameSetlistFailed();
        break;
    case SetlistError::AddSetlistSong:
        mFacade.addSetlistSongFailed();
        break;
    case SetlistError::MoveSetlistSong:
        mFacade.moveSetlistSongFailed();
        break;
    case SetlistError::RemoveSetlistSong:
        mFacade.removeSetlistSongFailed();
        break;
    default:
        break;
    }
}

} // namespace zorv
