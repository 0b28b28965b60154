#include "Shared/MessageHelpers/SetlistMessageHelper.h"

#include "Shared/MessageHelpers/Envelope.h"

namespace zorv {

std::unique_ptr<QuarneMessageZQV> SetlistMessageHelper::getSetlistErrorMessage(const SetlistError& error)
{
    auto envelope = newEnvelope();
    envelope->mutable_setlistmessage()->mutable_setlisterror()->set_error(static_cast<uint32_t>(error));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SetlistMessageHelper::getSetlistListRequest()
{
    auto envelope = newEnvelope();
    envelope->mutable_setlistmessage()->mutable_setlistlistrequest()->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
SetlistMessageHelper::getSetlistListResponse(const std::vector<SetlistListEntry>& setlists)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_setlistmessage()->mutable_setlistlistresponse();
    leaf->set_dummy(true);
    // The list's order gives the slots, so an entry's own slot is not sent.
    for (const auto& setlist : setlists) {
        leaf->add_record()->set_setlistname(setlist.setlistName);
    }
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SetlistMessageHelper::getAddSetlist(const std::string& setlistName)
{
    auto envelope = newEnvelope();
    envelope->mutable_setlistmessage()->mutable_addsetlist()->set_setlistname(setlistName);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SetlistMessageHelper::getMoveSetlist(uint32_t oldSetlistSlot,
                                                                       uint32_t newSetlistSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_setlistmessage()->mutable_movesetlist();
    leaf->set_oldsetlistslot(oldSetlistSlot);
    leaf->set_newsetlistslot(newSetlistSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SetlistMessageHelper::getRemoveSetlist(uint32_t setlistSlot)
{
    auto envelope = newEnvelope();
    envelope->mutable_setlistmessage()->mutable_removesetlist()->set_setlistslot(setlistSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SetlistMessageHelper::getRenameSetlist(uint32_t setlistSlot,
                                                                         const std::string& setlistName)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_setlistmessage()->mutable_renamesetlist();
    leaf->set_setlistslot(setlistSlot);
    leaf->set_setlistname(setlistName);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SetlistMessageHelper::getSetlistAdded(const std::string& setlistName)
{
    auto envelope = newEnvelope();
    envelope->mutable_setlistmessage()->mutable_setlistadded()->set_setlistname(setlistName);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
SetlistMessageHelper::getSetlistChanged(const std::vector<SetlistChangedListEntry>& changedSetlists)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_setlistmessage()->mutable_setlistchanged();
    leaf->set_dummy(true);
    for (const auto& setlist : changedSetlists) {
        auto* record = leaf->add_record();
        record->set_setlistslot(setlist.setlistSlot);
        record->set_setlistname(setlist.setlistName);
    }
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SetlistMessageHelper::getSetlistMoved(uint32_t oldSetlistSlot,
                                                                        uint32_t newSetlistSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_setlistmessage()->mutable_setlistmoved();
    leaf->set_oldsetlistslot(oldSetlistSlot);
    leaf->set_newsetlistslot(newSetlistSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SetlistMessageHelper::getSetlistRemoved(uint32_t setlistSlot)
{
    auto envelope = newEnvelope();
    envelope->mutable_setlistmessage()->mutable_setlistremoved()->set_setlistslot(setlistSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SetlistMessageHelper::getSetlistSongListRequest(uint32_t setlistSlot)
{
    auto envelope = newEnvelope();
    envelope->mutable_setlistmessage()->mutable_setlistsonglistrequest()->set_setlistslot(setlistSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
SetlistMessageHelper::getSetlistSongListResponse(uint32_t setlistSlot,
                                                 const std::vector<SetlistSongListEntry>& songs)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_setlistmessage()->mutable_setlistsonglistresponse();
    leaf->set_setlistslot(setlistSlot);
    for (const auto& song : songs) {
        leaf->add_record()->set_songslot(song.songSlot);
    }
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SetlistMessageHelper::getAddSetlistSong(uint32_t setlistSlot,
                                                                          uint32_t songSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_setlistmessage()->mutable_addsetlistsong();
    leaf->set_setlistslot(setlistSlot);
    leaf->set_songslot(songSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SetlistMessageHelper::getMoveSetlistSong(uint32_t setlistSlot,
                                                                           uint32_t oldSetlistSongSlot,
                                                                           uint32_t newSetlistSongSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_setlistmessage()->mutable_movesetlistsong();
    leaf->set_setlistslot(setlistSlot);
    leaf->set_oldsetlistsongslot(oldSetlistSongSlot);
    leaf->set_newsetlistsongslot(newSetlistSongSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SetlistMessageHelper::getRemoveSetlistSong(uint32_t setlistSlot,
                                                                             uint32_t setlistSongSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_setlistmessage()->mutable_removesetlistsong();
    leaf->set_setlistslot(setlistSlot);
    leaf->set_setlistsongslot(setlistSongSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SetlistMessageHelper::getSetlistSongAdded(uint32_t setlistSlot,
                                                                            uint32_t songSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_setlistmessage()->mutable_setlistsongadded();
    leaf->set_setlistslot(setlistSlot);
    leaf->set_songslot(songSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
SetlistMessageHelper::getSetlistSongChanged(const std::vector<SetlistSongChangedListEntry>& changedPositions)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_setlistmessage()->mutable_setlistsongchanged();
    leaf->set_dummy(true);
    for (const auto& position : changedPositions) {
        auto* record = leaf->add_record();
        record->set_setlistslot(position.setlistSlot);
        record->set_setlistsongslot(position.setlistSongSlot);
        record->set_songslot(position.songSlot);
    }
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> SetlistMessageHelper::getSetlistSongMoved(uint32_t setlistSlot,
                                                                            uint32_t oldSetlistSongSlot,
                                                                            uint32_t newSetlistSongSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_setlistmessage()->mutable_setlistsongmoved();
    leaf->set_setlistslot(setlistSlot);
    leaf->set_oldsetlistsongslot(oldSetlistSongSlot);
    leaf->set_newsetlistsongslot(newSetlistSongSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
SetlistMessageHelper::getSetlistSongRemoved(const std::vector<SetlistSongRemovedListEntry>& removedPositions)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_setlistmessage()->mutable_setlistsongremoved();
    leaf->set_dummy(true);
    for (const auto& position : removedPositions) {
        auto* record = leaf->add_record();
        record->set_setlistslot(position.setlistSlot);
        record->set_setlistsongslot(position.setlistSongSlot);
    }
    return envelope;
}

} // namespace zorv
