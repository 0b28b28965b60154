// The device's preset lists (user, factory and cloud presets) and the favourites, which point into the
// user list; exporting and importing presets as JSON.
//
// Slot numbers from the device index the lists directly. Element 0 of every list is a placeholder that no
// slot names, so a report that would move, erase or overwrite it is refused like a slot beyond the list.

#include "Handlers/PresetHandler.h"

#include "Interfaces/PresetInterface.h"
#include "Models/PresetListModel.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-utility/QuarneDebug.h"
#include "dsp4-utility/compression/Lz4.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace zorv {

namespace {

// Element 0 of the preset lists.
PresetDisplayData placeholder()
{
    // An empty name with both colours not set. The casts are needed because entries hold colours
    // as plain numbers, the form in which the device sends them.
    return {std::string(), static_cast<uint32_t>(RgbColor::NotSet), static_cast<uint32_t>(RgbColor::NotSet)};
}

// Whether a slot names a real element of a list of `size` elements.
bool isEntrySlot(uint32_t slot, size_t size)
{
    // For a list of 4 elements slots 1 to 3 pass, while 0 and 4 do not; for an empty list no slot
    // passes. Comparing with size directly avoids a size - 1, which would wrap round for an empty
    // list.
    return slot != 0 && slot < size;
}

// Moves element `from` so that it ends at index `to`; the elements between shift by one towards `from`.
template <typename Element>
void moveElement(std::vector<Element>& list, size_t from, size_t to)
{
    // Both indices must be inside the list, since the iterator arithmetic checks nothing; the
    // handlers test them with isEntrySlot first. Moving 1 to 3 in [-, A, B, C, D] rotates A, B, C
    // to the left by one and gives [-, B, C, A, D]. Equal indices match neither branch and change
    // nothing.
    if (from < to) {
        std::rotate(list.begin() + static_cast<std::ptrdiff_t>(from),
                    list.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    list.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    } else if (to < from) {
        // The opposite direction: moving 3 to 1 in [-, A, B, C, D] brings C in front of A and B
        // and gives [-, C, A, B, D].
        std::rotate(list.begin() + static_cast<std::ptrdiff_t>(to),
                    list.begin() + static_cast<std::ptrdiff_t>(from),
                    list.begin() + static_cast<std::ptrdiff_t>(from) + 1);
    }
}

} // namespace

// Always asks the device, even when the list is already in the model; the answer arrives in
// handlePresetListResponse.
void PresetHandler::getPresetList(PresetListType listType)
{
    sendPresetMessage(PresetMessageHelper::getPresetListRequest(listType));
}

void PresetHandler::getFavoritePresetList()
{
    sendPresetMessage(PresetMessageHelper::getFavoriteListRequest());
}

void PresetHandler::renameCurrentPreset(const std::string& displayName)
{
    sendPresetMessage(PresetMessageHelper::getRenameCurrentPreset(displayName));
}

// The slot is not checked against the user list here. The entry in the model changes when the
// device reports it.
void PresetHandler::saveCurrentPreset(uint32_t userSlot)
{
    sendPresetMessage(PresetMessageHelper::getSaveCurrentPreset(userSlot));
}

void PresetHandler::clearUserPreset(uint32_t userSlot)
{
    sendPresetMessage(PresetMessageHelper::getClearUserPreset(userSlot));
}

// Nothing moves in the model yet. handleUserPresetMoved does that when the device confirms, so the
// list is never moved twice for one request.
void PresetHandler::moveUserPreset(uint32_t oldSlot, uint32_t newSlot)
{
    sendPresetMessage(PresetMessageHelper::getMoveUserPreset(oldSlot, newSlot));
}

void PresetHandler::addCloudPreset(const std::string& presetJson)
{
    // An empty result can only mean failure, because a successful compression writes at least one
    // byte.
    const std::string compressed = compressPresetJson(presetJson, "Failed to compress cloud preset json.");
    if (compressed.empty()) {
        // The device will never answer a request that was not sent: tell the waiting caller here.
        mFacade.addCloudPresetFailed();
        return;
    }
    sendPresetMessage(PresetMessageHelper::getAddCloudPreset(compressed));
}

void PresetHandler::removeCloudPreset(uint32_t cloudSlot)
{
    sendPresetMessage(PresetMessageHelper::getRemoveCloudPreset(cloudSlot));
}

void PresetHandler::addFavoritePreset(uint32_t userSlot)
{
    sendPresetMessage(PresetMessageHelper::getAddFavorite(userSlot));
}

// The slots in the device's FavoriteMoved report are positions in the favourites list, not user
// slots.
void PresetHandler::moveFavoritePreset(uint32_t oldSlot, uint32_t newSlot)
{
    sendPresetMessage(PresetMessageHelper::getMoveFavorite(oldSlot, newSlot));
}

// Takes the user slot the favourite points to; the FavoriteRemoved report that
// handleFavoriteRemoved reads carries both this and the position in the favourites list.
void PresetHandler::removeFavoritePreset(uint32_t userSlot)
{
    sendPresetMessage(PresetMessageHelper::getRemoveFavorite(userSlot));
}

void PresetHandler::getNextEmptyPresetSlot(unsigned int afterSlot)
{
    sendPresetMessage(PresetMessageHelper::getRequestNextEmptyPresetSlot(afterSlot));
}

// The response names the list and slot again, and handleExportPresetResponse passes them on with
// the text, so a listener can match it to its request.
void PresetHandler::exportPreset(PresetListType listType, uint32_t slot)
{
    sendPresetMessage(PresetMessageHelper::getExportPresetRequest(listType, slot));
}

void PresetHandler::importPreset(const std::string& presetJson)
{
    const std::string compressed =
        compressPresetJson(presetJson, "Failed to compress preset json to import.");
    if (compressed.empty()) {
        // The import thread waits for the device's answer, which a request never sent cannot bring.
        mFacade.ImportPresetFailed();
        return;
    }
    sendPresetMessage(PresetMessageHelper::getImportPresetRequest(compressed));
}

// Returns the compressed bytes, or an empty string after logging the caller's failure text.
// Callers must test for empty and send nothing in that case.
std::string PresetHandler::compressPresetJson(const std::string& presetJson, const char* failure)
{
    // Tested before the buffer below is allocated, so an oversized text costs no memory. A text of
    // exactly the limit still passes.
    if (presetJson.size() > kMaxPresetJsonSize) {
        ZQ_ERROR("Preset json of %zu bytes is larger than the %zu bytes a preset may have.",
                 presetJson.size(), kMaxPresetJsonSize);
        ZQ_ERROR("%s", failure);
        return std::string();
    }
    // Sized for the worst case, as LZ4 output can be a little larger than input that does not
    // compress.
    std::string compressed(Lz4::compressBound(presetJson.size()), '\0');
    // A bound of 0 leaves no buffer to write into, so the call is skipped and counts as a failure.
    const size_t written = compressed.empty() ? 0
                                              : Lz4::compress(presetJson.data(), presetJson.size(),
                                                              &compressed[0], compressed.size());
    if (written == 0) {
        ZQ_ERROR("%s", failure);
        return std::string();
    }
    // Cuts off the unused rest of the worst-case buffer; without this its zero bytes would be sent
    // as part of the data.
    compressed.resize(written);
    return compressed;
}

// Takes the raw number from a message and gives a pointer into the model, which keeps ownership,
// or null after an error line for a number that names none of the three lists. Callers must check
// for null before use.
std::vector<PresetDisplayData>* PresetHandler::presetList(uint32_t listType)
{
    PresetListModel& lists = mModels.presetListModel;
    switch (static_cast<PresetListType>(listType)) {
    case PresetListType::UserPresets:
        return &lists.userPresets;
    case PresetListType::FactoryPresets:
        return &lists.factoryPresets;
    case PresetListType::CloudPresets:
        return &lists.cloudPresets;
    default:
        ZQ_ERROR("Received unexpected PresetListType: %u", listType);
        return nullptr;
    }
}

// Looks up what a favourite shows. A slot beyond the user list, which is each slot while that list
// is still empty, gives a default entry instead of reading past the end. Slot 0 is let through and
// gives the placeholder once the list is filled.
PresetDisplayData PresetHandler::favoriteEntry(uint32_t userSlot) const
{
    const std::vector<PresetDisplayData>& users = mModels.presetListModel.userPresets;
    if (userSlot >= users.size()) {
        ZQ_ERROR("Favorite points to user slot %u beyond the user list of %zu entries.", userSlot,
                 users.size());
        return PresetDisplayData();
    }
    return users[userSlot];
}

void PresetHandler::handlePresetListResponse(const PresetListResponse& response)
{
    std::vector<PresetDisplayData>* list = presetList(response.listenum());
    if (list == nullptr) {
        return;
    }
    // The response replaces the whole list, so nothing of the old one may remain. The extra
    // element reserved is for the placeholder.
    list->clear();
    list->reserve(static_cast<size_t>(response.record_size()) + 1);
    list->push_back(placeholder());
    // Records carry no slot of their own in use here: their order gives it. The first lands at
    // index 1 behind the placeholder and so is slot 1, the last of 50 is slot 50.
    for (const PresetListRecord& record : response.record()) {
        list->push_back({record.displayname(), record.activecolor(), record.inactivecolor()});
    }

    PresetListModel& lists = mModels.presetListModel;
    // presetList has already turned away unknown numbers, so the default branch can only be the
    // cloud list. A list type added there needs its own case here.
    switch (static_cast<PresetListType>(response.listenum())) {
    case PresetListType::UserPresets:
        lists.userPresetsReceived = true;
        mFacade.UserPresetListUpdate(lists.userPresets);
        break;
    case PresetListType::FactoryPresets:
        lists.factoryPresetsReceived = true;
        mFacade.FactoryPresetListUpdate(lists.factoryPresets);
        break;
    default:
        lists.cloudPresetsReceived = true;
        mFacade.CloudPresetListUpdate(lists.cloudPresets);
        break;
    }
}

void PresetHandler::handleFavoriteListResponse(const FavoriteListResponse& response)
{
    PresetListModel& lists = mModels.presetListModel;
    lists.favoritePresets.clear();
    lists.favoritePresets.reserve(static_cast<size_t>(response.record_size()) + 1);
    // Favourites are plain user slot numbers, so the placeholder is a 0. It keeps the first record
    // at favourite slot 1.
    lists.favoritePresets.push_back(0);
    for (const FavoriteListRecord& record : response.record()) {
        lists.favoritePresets.push_back(record.presetslot());
    }
    lists.favoritePresetsReceived = true;
    // The views get a copy with the element type their interface uses, so the model's list is not
    // handed out.
    mFacade.FavoritePresetListUpdate(
        std::vector<unsigned int>(lists.favoritePresets.begin(), lists.favoritePresets.end()));
}

void PresetHandler::handlePresetChanged(const PresetChanged& report)
{
    std::vector<PresetDisplayData>* list = presetList(report.listenum());
    if (list == nullptr) {
        return;
    }
    std::vector<PresetSlot> changed;
    // Collects only the entries that were really changed; the views are told once for the whole
    // report.
    changed.reserve(static_cast<size_t>(report.record_size()));
    for (const PresetChangedRecord& record : report.record()) {
        if (!isEntrySlot(record.slot(), list->size())) {
            // The other records still apply: each names its own slot.
            ZQ_ERROR("Failed to handle PresetChanged. List: %u, slot: %u, list size: %zu", report.listenum(),
                     record.slot(), list->size());
            continue;
        }
        PresetDisplayData& entry = (*list)[record.slot()];
        entry = {record.displayname(), record.activecolor(), record.inactivecolor()};
        changed.push_back({static_cast<PresetListType>(report.listenum()), record.slot(), entry});
    }
    // Sent even when every record was refused, in which case the list is empty.
    mFacade.PresetListEntriesChanged(std::move(changed));
}

void PresetHandler::handleUserPresetMoved(const UserPresetMoved& report)
{
    std::vector<PresetDisplayData>& users = mModels.presetListModel.userPresets;
    const uint32_t from = report.oldslot();
    const uint32_t to = report.newslot();
    // Both slots are tested before the list is touched, because moveElement relies on it. A
    // refused move is told through its own failure callback, and PresetMoved is not sent.
    if (!isEntrySlot(from, users.size()) || !isEntrySlot(to, users.size())) {
        ZQ_ERROR("Failed to handle UserPresetMoved oldSlot %d, newSlot %d", static_cast<int>(from),
                 static_cast<int>(to));
        mFacade.moveUserPresetFailed();
        return;
    }
    // Must come before the loop below, which reads the entries at their new places.
    moveElement(users, from, to);

    std::vector<PresetSlot> changed;
    // A move changes each slot between the two ends as well: from 2 to 5, or from 5 to 2, slots 2,
    // 3, 4 and 5 are reported. With equal slots the one entry is reported unchanged.
    for (uint32_t slot = std::min(from, to); slot <= std::max(from, to); ++slot) {
        changed.push_back({PresetListType::UserPresets, slot, users[slot]});
    }
    mFacade.PresetMoved(from, to);
    mFacade.PresetListEntriesChanged(std::move(changed));
}

void PresetHandler::handleFavoriteMoved(const FavoriteMoved& report)
{
    std::vector<uint32_t>& favorites = mModels.presetListModel.favoritePresets;
    const uint32_t from = report.oldslot();
    const uint32_t to = report.newslot();
    // Tested against the favourites list, not the user list, as these slots are positions among
    // the favourites.
    if (!isEntrySlot(from, favorites.size()) || !isEntrySlot(to, favorites.size())) {
        ZQ_ERROR("Failed to handle FavoriteMoved oldSlot %d, newSlot %d", static_cast<int>(from),
                 static_cast<int>(to));
        mFacade.moveFavoritePresetFailed();
        return;
    }
    moveElement(favorites, from, to);

    std::vector<FavoriteSlot> changed;
    for (uint32_t slot = std::min(from, to); slot <= std::max(from, to); ++slot) {
        // The favourite's own position comes first, then the user slot it points to. favoriteEntry
        // is used instead of direct indexing because that user slot may lie beyond the user list.
        changed.push_back({slot, favorites[slot], favoriteEntry(favorites[slot])});
    }
    mFacade.FavoritePresetMoved(from, to);
    mFacade.FavoriteListEntriesChanged(std::move(changed));
}

void PresetHandler::handleCloudPresetAdded(const CloudPresetAdded& report)
{
    // Built outside the try because it is passed to the views even when the insertion fails.
    const PresetDisplayData entry{report.displayname(), report.activecolor(), report.inactivecolor()};
    std::vector<PresetDisplayData>& cloud = mModels.presetListModel.cloudPresets;
    try {
        // The newest cloud preset is slot 1, behind the placeholder, so that every slot the device names
        // afterwards still is its element.
        if (cloud.empty()) {
            cloud.push_back(placeholder());
        }
        // The existing presets each move up one slot, so the former slot 1 is now slot 2. begin()
        // + 1 is valid only because the placeholder is in place.
        cloud.insert(cloud.begin() + 1, entry);
    } catch (const std::exception&) {
        ZQ_ERROR("Failed to handle CloudPresetAdded %s", report.displayname().c_str());
    }
    mFacade.CloudPresetAdded(entry);
}

void PresetHandler::handleCloudPresetRemoved(const CloudPresetRemoved& report)
{
    std::vector<PresetDisplayData>& cloud = mModels.presetListModel.cloudPresets;
    const uint32_t slot = report.cloudslot();
    if (isEntrySlot(slot, cloud.size())) {
        // The presets behind it move down one slot: with slot 2 removed, the former slot 3 is now
        // slot 2.
        cloud.erase(cloud.begin() + static_cast<std::ptrdiff_t>(slot));
    } else {
        ZQ_ERROR("Failed to handle CloudPresetRemoved. Cloud slot: %u, list size: %zu", slot, cloud.size());
    }
    // Reported either way: the device has removed it, and the views keep lists of their own.
    mFacade.CloudPresetRemoved(slot);
}

void PresetHandler::handleFavoriteAdded(const FavoriteAdded& report)
{
    // Appended even for a user slot beyond the user list, so that the favourites after it keep the slots
    // the device gives them.
    const PresetDisplayData entry = favoriteEntry(report.presetslot());
    // The list grows at its end; the favourite slot in the report is only passed on to the views
    // and does not choose the place.
    mModels.presetListModel.favoritePresets.push_back(report.presetslot());
    mFacade.FavoritePresetAdded(report.favoriteslot(), report.presetslot(), entry);
}

void PresetHandler::handleFavoriteChanged(const FavoriteChanged& report)
{
    std::vector<uint32_t>& favorites = mModels.presetListModel.favoritePresets;
    const std::vector<PresetDisplayData>& users = mModels.presetListModel.userPresets;
    std::vector<FavoriteSlot> changed;
    // Unlike handlePresetChanged, which skips a bad record, this loop stops at the first one, and
    // the entries collected before it are still published. With 5 favourites and 10 users, a
    // record of favourite slot 2 and user slot 12 is stored in the favourites, then logged, and
    // ends the loop.
    for (const FavoriteChangedRecord& record : report.record()) {
        const uint32_t favoriteSlot = record.favoriteslot();
        const uint32_t userSlot = record.presetslot();
        if (isEntrySlot(favoriteSlot, favorites.size())) {
            // The device's word on the favourite stands even while the user list is behind.
            favorites[favoriteSlot] = userSlot;
        }
        // Tests the favourite slot again because the block above merely skips a bad one. The user
        // slot is compared with the size alone, so 0 passes and shows the placeholder.
        if (!isEntrySlot(favoriteSlot, favorites.size()) || userSlot >= users.size()) {
            ZQ_ERROR("Failed to handle FavoriteChanged. Favorite slot: %d, User slot: %d",
                     static_cast<int>(favoriteSlot), static_cast<int>(userSlot));
            break;
        }
        changed.push_back({favoriteSlot, userSlot, users[userSlot]});
    }
    mFacade.FavoriteListEntriesChanged(std::move(changed));
}

void PresetHandler::handleFavoriteRemoved(const FavoriteRemoved& report)
{
    std::vector<uint32_t>& favorites = mModels.presetListModel.favoritePresets;
    const uint32_t slot = report.favoriteslot();
    // Erasing slot 0 would shift the favourites onto wrong numbers, so it is refused like a slot
    // past the end.
    if (isEntrySlot(slot, favorites.size())) {
        favorites.erase(favorites.begin() + static_cast<std::ptrdiff_t>(slot));
    } else {
        ZQ_ERROR("Failed to handle FavoriteRemoved. Favorite slot: %u, list size: %zu", slot,
                 favorites.size());
    }
    // Published whether or not the slot was found, as with the removal of a cloud preset.
    mFacade.FavoritePresetRemoved(slot, report.presetslot());
}

void PresetHandler::handleExportPresetResponse(const ExportPresetResponse& response)
{
    // The text is left in mDecompressionBuffer and the return value is its length; 0 stands for
    // failure.
    const size_t size = decompress(response.presetjson());
    if (size == 0) {
        ZQ_ERROR("Failed to decompress exported preset json.");
        return;
    }
    // Copied out with its explicit length, since the buffer is a member that the import response
    // uses too and its content beyond size does not belong to this text.
    mFacade.ExportPresetResponse(std::string(mDecompressionBuffer.data(), size),
                                 static_cast<PresetListType>(response.listenum()), response.presetslot());
}

void PresetHandler::handleImportPresetResponse(const ImportPresetResponse& response)
{
    // Overwrites whatever an earlier response left in the shared buffer, so no one may keep a
    // pointer into it.
    const size_t size = decompress(response.presetjson());
    if (size == 0) {
        ZQ_ERROR("Failed to decompress imported preset json.");
        return;
    }
    // The list and slot come from the device's response, as importPreset itself names no place for
    // the preset.
    mFacade.ImportPresetResponse(std::string(mDecompressionBuffer.data(), size),
                                 static_cast<PresetListType>(response.listenum()), response.presetslot());
}

} // namespace zorv
