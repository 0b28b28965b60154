#include "Handlers/SongsHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "Interfaces/SongsInterface.h"
#include "Shared/MessageHelpers/SongMessageHelper.h"
#include "Shared/SongTypes.h"
#include "dsp4-utility/QuarneDebug.h"

#include <utility>
#include <vector>

namespace zorv {

namespace {

// Slots, scene slots and colours travel as unsigned numbers and are passed on as the device sent them.
SceneSlot toSceneSlot(uint32_t wire)
{
    return static_cast<SceneSlot>(wire);
}

RgbColor toColor(uint32_t wire)
{
    return static_cast<RgbColor>(wire);
}

template <typename Entry, typename Record>
Entry songEntry(const Record& record)
{
    Entry entry;
    entry.songName = record.songname();
    entry.songNotes = record.songnotes();
    entry.songBpmActive = record.songbpmactive();
    entry.songBpm = static_cast<float>(record.songbpm());
    return entry;
}

} // namespace

SongsHandler::SongsHandler(ServerComm& serverComm, SongsInterface& facade, ModelRefs models)
    : mServerComm(serverComm), mFacade(facade), mModels(models)
{
}

void SongsHandler::getSongList()
{
    sendSongMessage(SongMessageHelper::getSongListRequest());
}

void SongsHandler::addSong(const std::string& songName)
{
    sendSongMessage(SongMessageHelper::getAddSong(songName));
}

void SongsHandler::moveSong(unsigned int oldSongSlot, unsigned int newSongSlot)
{
    sendSongMessage(SongMessageHelper::getMoveSong(oldSongSlot, newSongSlot));
}

void SongsHandler::removeSong(unsigned int songSlot)
{
    sendSongMessage(SongMessageHelper::getRemoveSong(songSlot));
}

void SongsHandler::renameSong(unsigned int songSlot, const std::string& songName)
{
    sendSongMessage(SongMessageHelper::getRenameSong(songSlot, songName));
}

void SongsHandler::setSongNotes(unsigned int songSlot, const std::string& songNotes)
{
    sendSongMessage(SongMessageHelper::getSongNotes(songSlot, songNotes));
}

void SongsHandler::getSongPresetList(unsigned int songSlot)
{
    sendSongMessage(SongMessageHelper::getSongPresetListRequest(songSlot));
}

void SongsHandler::assignSongPreset(unsigned int songSlot, unsigned int songPresetSlot,
                                    unsigned int userPresetSlot, const std::string& footswitchLabel,
                                    const RgbColor& footswitchColor, const RgbColor& footswitchColorInactive)
{
    assignSongPreset(songSlot, songPresetSlot, userPresetSlot, SceneSlot::baseScene, footswitchLabel,
                     footswitchColor, footswitchColorInactive);
}

void SongsHandler::assignSongPreset(unsigned int songSlot, unsigned int songPresetSlot,
                                    unsigned int userPresetSlot, SceneSlot presetSceneSlot,
                                    const std::string& footswitchLabel, const RgbColor& footswitchColor,
                                    const RgbColor& footswitchColorInactive)
{
    sendSongMessage(SongMessageHelper::getAssignSongPreset(songSlot, songPresetSlot, userPresetSlot,
                                                           presetSceneSlot, footswitchLabel, footswitchColor,
                                                           footswitchColorInactive));
}

void SongsHandler::swapSongPreset(unsigned int songSlot, unsigned int songPresetSlotA,
                                  unsigned int songPresetSlotB)
{
    sendSongMessage(SongMessageHelper::getSwapSongPreset(songSlot, songPresetSlotA, songPresetSlotB));
}

void SongsHandler::clearSongPreset(unsigned int songSlot, unsigned int songPresetSlot)
{
    sendSongMessage(SongMessageHelper::getClearSongPreset(songSlot, songPresetSlot));
}

void SongsHandler::setSongBpmActive(unsigned int songSlot, bool active)
{
    sendSongMessage(SongMessageHelper::getSetSongBpmActive(songSlot, active));
}

void SongsHandler::getSongBpm(unsigned int songSlot)
{
    sendSongMessage(SongMessageHelper::getSongBpmRequest(songSlot));
}

void SongsHandler::setSongPresetFootswitchColorActive(unsigned int songSlot, unsigned int songPresetSlot,
                                                      const RgbColor& color)
{
    sendSongMessage(
        SongMessageHelper::getSetSongPresetFootswitchColorActive(songSlot, songPresetSlot, color));
}

void SongsHandler::setSongPresetFootswitchColorInactive(unsigned int songSlot, unsigned int songPresetSlot,
                                                        const RgbColor& color)
{
    sendSongMessage(
        SongMessageHelper::getSetSongPresetFootswitchColorInactive(songSlot, songPresetSlot, color));
}

bool SongsHandler::sendSongMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    if (message) {
        logSending(TAG, message->songmessage());
    }
    return mServerComm.encodeAndSend(std::move(message));
}

void SongsHandler::handleSongMessage(const SongMessage& message)
{
    logReceived(TAG, message);
    switch (message.type_case()) {
    case SongMessage::kSongListResponse:
        handleSongList(message.songlistresponse());
        break;
    case SongMessage::kSongAdded:
        mFacade.SongAdded(message.songadded().songname());
        break;
    case SongMessage::kSongMoved:
        mFacade.SongMoved(message.songmoved().oldsongslot(), message.songmoved().newsongslot());
        break;
    case SongMessage::kSongRemoved:
        mFacade.SongRemoved(message.songremoved().songslot());
        break;
    case SongMessage::kSongChanged:
        handleSongChanged(message.songchanged());
        break;
    case SongMessage::kSongPresetListResponse:
        handleSongPresetList(message.songpresetlistresponse());
        break;
    case SongMessage::kSongPresetAssigned:
        handleSongPresetAssigned(message.songpresetassigned());
        break;
    case SongMessage::kSongPresetSwapped: {
        const SongPresetSwapped& swapped = message.songpresetswapped();
        mFacade.SongPresetSwapped(swapped.songslot(), swapped.songpresetslota(), swapped.songpresetslotb());
        break;
    }
    case SongMessage::kSongPresetChanged:
        handleSongPresetChanged(message.songpresetchanged());
        break;
    case SongMessage::kSongBpmResponse:
        mFacade.SongBpmReceived(message.songbpmresponse().songslot(), message.songbpmresponse().songbpm());
        break;
    case SongMessage::kLoadNextSong:
        mFacade.LoadNextSongReceived();
        break;
    case SongMessage::kLoadPrevSong:
        mFacade.LoadPrevSongReceived();
        break;
    case SongMessage::kSongPresetFootswitchColorActiveChanged: {
        const SongPresetFootswitchColorActiveChanged& changed =
            message.songpresetfootswitchcoloractivechanged();
        mFacade.SongPresetFootswitchColorActiveChanged(changed.songslot(), changed.songpresetslot(),
                                                       toColor(changed.value()));
        break;
    }
    case SongMessage::kSongPresetFootswitchColorInactiveChanged: {
        const SongPresetFootswitchColorInactiveChanged& changed =
            message.songpresetfootswitchcolorinactivechanged();
        mFacade.SongPresetFootswitchColorInactiveChanged(changed.songslot(), changed.songpresetslot(),
                                                         toColor(changed.value()));
        break;
    }
    case SongMessage::kSongError:
        handleSongError(message.songerror());
        break;
    default:
        // The requests only this side sends, a song preset move and a message with nothing set.
        ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
                 groupMemberNumber(message));
        break;
    }
}

void SongsHandler::handleSongList(const SongListResponse& response)
{
    std::vector<SongListEntry> songs;
    songs.reserve(static_cast<size_t>(response.record_size()));
    for (const SongListRecord& record : response.record()) {
        songs.push_back(songEntry<SongListEntry>(record));
    }
    mFacade.SongListReceived(songs);
}

void SongsHandler::handleSongChanged(const SongChanged& changed)
{
    std::vector<SongChangedListEntry> songs;
    songs.reserve(static_cast<size_t>(changed.record_size()));
    for (const SongChangedRecord& record : changed.record()) {
        SongChangedListEntry entry = songEntry<SongChangedListEntry>(record);
        entry.songSlot = record.songslot();
        songs.push_back(std::move(entry));
    }
    mFacade.SongChanged(songs);
}

void SongsHandler::handleSongPresetList(const SongPresetListResponse& response)
{
    if (static_cast<size_t>(response.record_size()) > kSongPresetsPerSong) {
        // A song has six song presets; the rest have no place to go, but the six are still worth showing.
        ZQ_WARN("Song preset list of song %u has %d records; records after the sixth are ignored.",
                response.songslot(), response.record_size());
    }
    SongPresetList presets{};
    for (size_t i = 0; i < presets.size() && i < static_cast<size_t>(response.record_size()); ++i) {
        const SongPresetListRecord& record = response.record(static_cast<int>(i));
        SongPresetListEntry& entry = presets[i];
        entry.empty = record.isempty();
        entry.userPresetSlot = record.userpresetslot();
        entry.presetSceneSlot = toSceneSlot(record.presetsceneslot());
        entry.footswitchLabel = record.footswitchlabel();
        entry.presetSceneName = record.presetscenename();
        entry.footswitchColor = toColor(record.footswitchcolor());
        entry.footswitchColorInactive = toColor(record.footswitchcolorinactive());
    }
    mFacade.SongPresetListReceived(response.songslot(), presets);
}

void SongsHandler::handleSongPresetAssigned(const SongPresetAssigned& assigned)
{
    mFacade.SongPresetAssigned(assigned.songslot(), assigned.songpresetslot(), assigned.userpresetslot(),
                               toSceneSlot(assigned.presetsceneslot()), assigned.presetscenename(),
                               assigned.footswitchlabel(), toColor(assigned.footswitchcolor()),
                               toColor(assigned.footswitchcolorinactive()));
}

void SongsHandler::handleSongPresetChanged(const SongPresetChanged& changed)
{
    std::vector<SongPresetChangedListEntry> presets;
    presets.reserve(static_cast<size_t>(changed.record_size()));
    for (const SongPresetChangedRecord& record : changed.record()) {
        SongPresetChangedListEntry entry;
        entry.songSlot = record.songslot();
        entry.songPresetSlot = record.songpresetslot();
        entry.empty = record.isempty();
        entry.userPresetSlot = record.userpresetslot();
        entry.presetSceneSlot = toSceneSlot(record.presetsceneslot());
        entry.footswitchLabel = record.footswitchlabel();
        entry.presetSceneName = record.presetscenename();
        entry.footswitchColor = toColor(record.footswitchcolor());
        entry.footswitchColorInactive = toColor(record.footswitchcolorinactive());
        presets.push_back(std::move(entry));
    }
    mFacade.SongPresetChanged(presets);
}

void SongsHandler::handleSongError(const SongErrorMessage& error)
{
    // Codes without a signal (none, a song preset move, or newer than this editor) are dropped quietly.
    switch (static_cast<SongError>(error.error())) {
    case SongError::AddSong:
        mFacade.addSongFailed();
        break;
    case SongError::MoveSong:
        mFacade.moveSongFailed();
        break;
    case SongError::RemoveSong:
        mFacade.removeSongFailed();
        break;
    case SongError::RenameSong:
        mFacade.renameSongFailed();
        break;
    case SongError::AssignSongPreset:
        mFacade.assignSongPresetFailed();
        break;
    case SongError::SwapSongPreset:
        mFacade.swapSongPresetFailed();
        break;
    case SongError::ClearSongPreset:
        mFacade.clearSongPresetFailed();
        break;
    case SongError::SetSongNotes:
        mFacade.setSongNotesFailed();
        break;
    case SongError::SetSongBpm:
        mFacade.setSongBpmFailed();
        break;
    case SongError::SetSongBpmActive:
        mFacade.setSongBpmActiveFailed();
        break;
    case SongError::SongCommand12:
        mFacade.songError12();
        break;
    case SongError::SongCommand13:
        mFacade.songError13();
        break;
    case SongError::SongCommand14:
        mFacade.songError14();
        break;
    default:
        break;
    }
}

} // namespace zorv
