/*
 * Turns plain arguments into protobuf messages about the current preset, preset lists, favourites,
 * cloud presets, export and import. Each factory takes an envelope from newEnvelope(), goes
 * through mutable_presetmessage() to one leaf, fills that leaf and returns the envelope, which the
 * caller then owns. The mutable_ accessors create a nested message on first use and mark it
 * present, so the choice of accessor decides which message is built. The leaf pointer belongs to
 * the envelope and must be neither freed nor kept beyond it. The factories keep no state between
 * calls and pass values on without a range check.
 */
#include "Shared/MessageHelpers/PresetMessageHelper.h"

#include "Shared/MessageHelpers/Envelope.h"

#include <cstdint>

namespace zorv {

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getCurrentPresetInfoRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_currentpresetinforequest();
    // The request has no arguments, so dummy is the one field written. The leaf itself was already
    // marked present by the mutable_ call above.
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getCurrentPresetDataRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_currentpresetdatarequest();
    leaf->set_dummy(true);
    return envelope;
}

// Shares its payload field with getPresetDataChanged() but carries no list or slot, because it
// speaks of the current preset wherever that came from.
std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getCurrentPresetDataChanged(const std::string& presetJson, bool sceneLoaded)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_currentpresetdatachanged();
    // The payload is a std::string with its own length, so zero bytes inside compressed content do
    // not cut it short.
    leaf->set_presetjson(presetJson);
    leaf->set_sceneloaded(sceneLoaded);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getPresetListRequest(PresetListType listType)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_presetlistrequest();
    // The number sent is the enumerator's underlying value. Renumbering PresetListType would
    // therefore change what a receiver reads, even though this code would still compile.
    leaf->set_listenum(static_cast<uint32_t>(listType));
    return envelope;
}

// An empty vector is valid input: the message then carries the list type and no records.
std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getPresetListResponse(PresetListType listType,
                                           const std::vector<PresetListEntry>& entries)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_presetlistresponse();
    leaf->set_listenum(static_cast<uint32_t>(listType));
    // The records carry no slot: their order is the list order.
    for (const auto& entry : entries) {
        // add_record() appends an empty record and returns it, so the setters below fill this
        // entry alone. Entries with slots 7 and 3 become records 0 and 1 and their slot numbers
        // are not sent, so the caller must pass the vector in list order.
        auto* record = leaf->add_record();
        record->set_displayname(entry.displayName);
        record->set_activecolor(static_cast<uint32_t>(entry.activeColor));
        record->set_inactivecolor(static_cast<uint32_t>(entry.inactiveColor));
    }
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getFavoriteListRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_favoritelistrequest();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getFavoriteListResponse(const std::vector<FavoriteListEntry>& entries)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_favoritelistresponse();
    // Set outside the loop, so the leaf has a field written even when there are no favourites.
    leaf->set_dummy(true);
    // The records carry no favourite slot: their order is the list order.
    for (const auto& entry : entries) {
        // Only the preset slot is copied and entry.favoriteSlot is ignored. An entry with
        // favoriteSlot 5 that stands first in the vector is sent as record 0.
        leaf->add_record()->set_presetslot(static_cast<uint32_t>(entry.presetSlot));
    }
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getPresetDataRequest(PresetListType listType,
                                                                            unsigned int presetSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_presetdatarequest();
    leaf->set_listenum(static_cast<uint32_t>(listType));
    leaf->set_presetslot(presetSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getPresetDataChanged(PresetListType listType,
                                                                            unsigned int presetSlot,
                                                                            const std::string& presetJson)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_presetdatachanged();
    leaf->set_listenum(static_cast<uint32_t>(listType));
    leaf->set_presetslot(presetSlot);
    leaf->set_presetjson(presetJson);
    return envelope;
}

// The five slot numbers are written whatever the tab is. Nothing here selects the ones that matter
// for a tab, so the caller has to supply a value for each.
std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getLoadPreset(TabType tab, unsigned int setlistSlot,
                                                                     unsigned int setlistSongSlot,
                                                                     unsigned int songSlot,
                                                                     unsigned int songPresetSlot,
                                                                     unsigned int presetSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_loadpreset();
    leaf->set_tabenum(static_cast<uint32_t>(tab));
    leaf->set_setlistslot(setlistSlot);
    leaf->set_setlistsongslot(setlistSongSlot);
    leaf->set_songslot(songSlot);
    leaf->set_songpresetslot(songPresetSlot);
    leaf->set_presetslot(presetSlot);
    return envelope;
}

// Writes the same six fields as getLoadPreset() under the same names, plus sync. A field added to
// one of the two probably concerns the other as well.
std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getPresetLoaded(TabType tab, unsigned int setlistSlot,
                                                                       unsigned int setlistSongSlot,
                                                                       unsigned int songSlot,
                                                                       unsigned int songPresetSlot,
                                                                       unsigned int presetSlot, bool sync)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_presetloaded();
    leaf->set_tabenum(static_cast<uint32_t>(tab));
    leaf->set_setlistslot(setlistSlot);
    leaf->set_setlistsongslot(setlistSongSlot);
    leaf->set_songslot(songSlot);
    leaf->set_songpresetslot(songPresetSlot);
    leaf->set_presetslot(presetSlot);
    leaf->set_sync(sync);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getRenameCurrentPreset(const std::string& displayName)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_renamecurrentpreset();
    leaf->set_displayname(displayName);
    return envelope;
}

// Sends the target slot only. The content to be saved is not part of the message, so the receiver
// has to take it from its own current preset.
std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSaveCurrentPreset(unsigned int userSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_savecurrentpreset();
    leaf->set_userslot(userSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getClearUserPreset(unsigned int userSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_clearuserpreset();
    leaf->set_userslot(userSlot);
    return envelope;
}

// The old slot comes first: getMoveUserPreset(2, 5) writes oldslot 2 and newslot 5.
// getUserPresetMoved() keeps the same order for the announcement.
std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getMoveUserPreset(unsigned int oldSlot,
                                                                         unsigned int newSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_moveuserpreset();
    leaf->set_oldslot(oldSlot);
    leaf->set_newslot(newSlot);
    return envelope;
}

// Carries the whole preset and no slot, so the caller does not choose where it goes.
std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getAddCloudPreset(const std::string& presetJson)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_addcloudpreset();
    leaf->set_presetjson(presetJson);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getRemoveCloudPreset(unsigned int cloudSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_removecloudpreset();
    leaf->set_cloudslot(cloudSlot);
    return envelope;
}

// Names the preset but not a position among the favourites. getFavoriteAdded() carries both
// numbers.
std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getAddFavorite(unsigned int presetSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_addfavorite();
    leaf->set_presetslot(presetSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getMoveFavorite(unsigned int oldSlot,
                                                                       unsigned int newSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_movefavorite();
    leaf->set_oldslot(oldSlot);
    leaf->set_newslot(newSlot);
    return envelope;
}

// The favourite is identified by the preset it refers to, not by its position in the favourites.
// getFavoriteRemoved() reports both.
std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getRemoveFavorite(unsigned int presetSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_removefavorite();
    leaf->set_presetslot(presetSlot);
    return envelope;
}

// Sends the three values together, so a caller that changed only one flag still has to pass the
// current name and the other flag.
std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getCurrentPresetInfoChanged(const std::string& displayName, bool isDirty,
                                                 bool isFavorite)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_currentpresetinfochanged();
    leaf->set_displayname(displayName);
    leaf->set_isdirty(isDirty);
    leaf->set_isfavorite(isFavorite);
    return envelope;
}

// Differs from getPresetListResponse() in writing the slot into each record. Entries with slots 7
// and 3 arrive as 7 and 3, so the order of the vector does not have to tell which preset is meant.
std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getPresetChanged(PresetListType listType, const std::vector<PresetListEntry>& entries)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_presetchanged();
    leaf->set_listenum(static_cast<uint32_t>(listType));
    for (const auto& entry : entries) {
        auto* record = leaf->add_record();
        record->set_slot(static_cast<uint32_t>(entry.slot));
        record->set_displayname(entry.displayName);
        record->set_activecolor(static_cast<uint32_t>(entry.activeColor));
        record->set_inactivecolor(static_cast<uint32_t>(entry.inactiveColor));
    }
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getUserPresetMoved(unsigned int oldSlot,
                                                                          unsigned int newSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_userpresetmoved();
    leaf->set_oldslot(oldSlot);
    leaf->set_newslot(newSlot);
    return envelope;
}

// Describes the new preset by name and colours, without its JSON and without a slot number. The
// colours are sent as plain 32-bit numbers.
std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getCloudPresetAdded(const std::string& displayName,
                                                                           RgbColor activeColor,
                                                                           RgbColor inactiveColor)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_cloudpresetadded();
    leaf->set_displayname(displayName);
    leaf->set_activecolor(static_cast<uint32_t>(activeColor));
    leaf->set_inactivecolor(static_cast<uint32_t>(inactiveColor));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getCloudPresetRemoved(unsigned int cloudSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_cloudpresetremoved();
    leaf->set_cloudslot(cloudSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getFavoriteAdded(unsigned int favoriteSlot,
                                                                        unsigned int presetSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_favoriteadded();
    leaf->set_favoriteslot(favoriteSlot);
    leaf->set_presetslot(presetSlot);
    return envelope;
}

// Writes both slots per record, where getFavoriteListResponse() leaves the favourite slot to the
// record order. An empty vector gives a message with no records.
std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getFavoriteChanged(const std::vector<FavoriteListEntry>& entries)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_favoritechanged();
    leaf->set_dummy(true);
    for (const auto& entry : entries) {
        auto* record = leaf->add_record();
        record->set_favoriteslot(static_cast<uint32_t>(entry.favoriteSlot));
        record->set_presetslot(static_cast<uint32_t>(entry.presetSlot));
    }
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getFavoriteRemoved(unsigned int favoriteSlot,
                                                                          unsigned int presetSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_favoriteremoved();
    leaf->set_favoriteslot(favoriteSlot);
    leaf->set_presetslot(presetSlot);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getFavoriteMoved(unsigned int oldSlot,
                                                                        unsigned int newSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_favoritemoved();
    leaf->set_oldslot(oldSlot);
    leaf->set_newslot(newSlot);
    return envelope;
}

// Only the error number is sent. No slot, list or text goes with it, so a receiver cannot tell
// from this message which preset was involved.
std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getPresetErrorMessage(const PresetError& error)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_preseterror();
    leaf->set_error(static_cast<uint32_t>(error));
    return envelope;
}

// Fills a different leaf from getCurrentPresetDataRequest(), so the two requests are not
// interchangeable. The reply for this one is built by getCurrentPresetDataJsonResponse().
std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getCurrentPresetDataJsonRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_currentpresetdatajsonrequest();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getCurrentPresetDataJsonResponse(const std::string& presetJson)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_currentpresetdatajsonresponse();
    leaf->set_presetjson(presetJson);
    return envelope;
}

// Brings the preset as JSON in place of the song-preset slot and preset slot that getLoadPreset()
// sends. The tab and the remaining three slots are still written.
std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getLoadPresetDetached(TabType tab,
                                                                             unsigned int setlistSlot,
                                                                             unsigned int setlistSongSlot,
                                                                             unsigned int songSlot,
                                                                             const std::string& presetJson)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_loadpresetdetached();
    leaf->set_tabenum(static_cast<uint32_t>(tab));
    leaf->set_setlistslot(setlistSlot);
    leaf->set_setlistsongslot(setlistSongSlot);
    leaf->set_songslot(songSlot);
    leaf->set_presetjson(presetJson);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getRequestNextEmptyPresetSlot(unsigned int afterSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_requestnextemptypresetslot();
    // This slot field goes through a signed type, unlike the slots of the load and move messages.
    // Values up to 2147483647 keep their meaning, while 4294967295 becomes -1.
    leaf->set_afterslot(static_cast<int32_t>(afterSlot));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getNextEmptyPresetSlotResponse(unsigned int presetSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_nextemptypresetslotresponse();
    // Signed in the same way as the slot in the request, so the two sides of the exchange use one
    // range.
    leaf->set_presetslot(static_cast<int32_t>(presetSlot));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getExportPresetRequest(PresetListType listType,
                                                                              unsigned int presetSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_exportpresetrequest();
    leaf->set_listenum(static_cast<uint32_t>(listType));
    leaf->set_presetslot(presetSlot);
    return envelope;
}

// Repeats the list and slot beside the JSON, so a receiver can pair the reply with the
// getExportPresetRequest() that named them.
std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getExportPresetResponse(const std::string& presetJson,
                                                                               PresetListType listType,
                                                                               unsigned int presetSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_exportpresetresponse();
    leaf->set_presetjson(presetJson);
    leaf->set_listenum(static_cast<uint32_t>(listType));
    leaf->set_presetslot(presetSlot);
    return envelope;
}

// Only the JSON is sent, with no list or slot. The place of the imported preset is first named in
// getImportPresetResponse().
std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getImportPresetRequest(const std::string& presetJson)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_importpresetrequest();
    leaf->set_presetjson(presetJson);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getImportPresetResponse(const std::string& presetJson,
                                                                               PresetListType listType,
                                                                               unsigned int presetSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_importpresetresponse();
    leaf->set_presetjson(presetJson);
    leaf->set_listenum(static_cast<uint32_t>(listType));
    leaf->set_presetslot(presetSlot);
    return envelope;
}

} // namespace zorv
