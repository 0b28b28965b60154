/*
 * Answers the SDK's preset requests out of the store. A request enters through
 * handlePresetMessage(), which logs it and catches storage failures, and is dispatched by type to
 * one handler. Handlers that change the store follow one order: open a transaction, read and check
 * the rows, write, commit, and only then report the change through sendMessage(). A refused
 * request returns without commit(). The loaded preset is stored with its own name, dirty flag and
 * tab, apart from the list of user presets, so a change to a slot or a favourite may also need a
 * report about the loaded preset.
 */
#include "DemoDevice/DemoDevicePresetMessageHandler.h"

#include "DemoDevice/DemoDevicePreset.h"
#include "DemoDevice/DemoDeviceProductProfile.h"
#include "DemoDevice/DemoDeviceStorageRequests.h"
#include "Shared/MessageHelpers/MessageHelper.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-utility/QuarneDebug.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace zorv {

namespace {

constexpr unsigned int kDebugStringLimit = 150;
// The simulated device serves one client, and clients identify their own changes by this id.
constexpr int kClientOriginatorId = 1;
// Names travel in every preset list reply, ten to a message: a longer one could make the list too large to
// send, and the SDK could then never sync with the device again.
constexpr size_t kMaxPresetNameBytes = 255;

// Hands a request object to the store and returns its result by value, since plain auto drops
// references. The by-value parameter gives execute() a named object even when the caller passes a
// temporary.
template <typename Request>
auto run(DemoDeviceStorage& storage, Request request)
{
    return storage.execute(request);
}

// Both ends count and may come in either order, so one test serves moves up and down: isBetween(3,
// 5, 2) checks 2 <= 3 <= 5 and holds.
bool isBetween(int value, int a, int b)
{
    return value >= std::min(a, b) && value <= std::max(a, b);
}

// Slots travel unsigned; one beyond the range of int matches no row, like any other unused slot.
int toSlot(unsigned int slot)
{
    return static_cast<int>(slot);
}

} // namespace

DemoDevicePresetMessageHandler::DemoDevicePresetMessageHandler(MessageManager<QuarneMessageZQV>& pipeline,
                                                               DemoDeviceStorage& storage)
    : mPipeline(pipeline), mStorage(storage)
{
}

// Takes ownership of the message, which must be a preset message because the log line is made from
// presetmessage(). The handlers here ignore the result, so a message that cannot be sent is logged
// and the following ones are still tried.
bool DemoDevicePresetMessageHandler::sendMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    if (!message) {
        ZQ_WARN("Failed to send message.");
        return false;
    }
    ZQ_INFO(TAG, "Sending %s",
            MessageHelper::getMessageDebugString(message->presetmessage(), kDebugStringLimit).c_str());
    if (!mPipeline.encodeAndSend(std::move(message))) {
        ZQ_WARN("Failed to send message.");
        return false;
    }
    return true;
}

void DemoDevicePresetMessageHandler::handlePresetMessage(const PresetMessage& message)
{
    ZQ_INFO(TAG, "Received %s", MessageHelper::getMessageDebugString(message, kDebugStringLimit).c_str());
    // A store that fails leaves the request unanswered, as a device would that could not serve it: never
    // an empty list that the editor would take for the truth, and never an exception out of the run loop.
    try {
        dispatchPresetMessage(message);
    } catch (const std::exception& e) {
        // In every run's log, not only with the extended one: the editor sees no more of it than a request
        // that is never confirmed.
        std::string reason = e.what();
        // Keeps the notice on one line: a reason ending in CR LF loses the line feed, then the
        // carriage return. The empty check comes first because back() on an empty string is
        // undefined.
        while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) {
            reason.pop_back();
        }
        ZQ_NOTICE("Preset request not served, the store failed: %s", reason.c_str());
    }
}

void DemoDevicePresetMessageHandler::dispatchPresetMessage(const PresetMessage& message)
{
    switch (message.type_case()) {
    case PresetMessage::kCurrentPresetInfoRequest:
        handleCurrentPresetInfoRequest(message.currentpresetinforequest());
        break;
    case PresetMessage::kCurrentPresetDataRequest:
        handleCurrentPresetDataRequest(message.currentpresetdatarequest());
        break;
    case PresetMessage::kPresetListRequest:
        handlePresetListRequest(message.presetlistrequest());
        break;
    case PresetMessage::kFavoriteListRequest:
        handleFavoriteListRequest(message.favoritelistrequest());
        break;
    case PresetMessage::kPresetDataRequest:
        handlePresetDataRequest(message.presetdatarequest());
        break;
    case PresetMessage::kLoadPreset:
        handleLoadPreset(message.loadpreset());
        break;
    case PresetMessage::kChangeParameter:
        handleChangeParameter(message.changeparameter());
        break;
    case PresetMessage::kRenameCurrentPreset:
        handleRenameCurrentPreset(message.renamecurrentpreset());
        break;
    case PresetMessage::kSaveCurrentPreset:
        handleSaveCurrentPreset(message.savecurrentpreset());
        break;
    case PresetMessage::kClearUserPreset:
        handleClearUserPreset(message.clearuserpreset());
        break;
    case PresetMessage::kMoveUserPreset:
        handleMoveUserPreset(message.moveuserpreset());
        break;
    case PresetMessage::kAddCloudPreset:
        handleAddCloudPreset(message.addcloudpreset());
        break;
    case PresetMessage::kRemoveCloudPreset:
        handleRemoveCloudPreset(message.removecloudpreset());
        break;
    case PresetMessage::kAddFavorite:
        handleAddFavorite(message.addfavorite());
        break;
    case PresetMessage::kMoveFavorite:
        handleMoveFavorite(message.movefavorite());
        break;
    case PresetMessage::kRemoveFavorite:
        handleRemoveFavorite(message.removefavorite());
        break;
    case PresetMessage::kProductProfileRequest:
        handleProductProfileRequest(message.productprofilerequest());
        break;
    default:
        ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
                 static_cast<unsigned>(message.type_case()));
        break;
    }
}

void DemoDevicePresetMessageHandler::handleCurrentPresetInfoRequest(
    const CurrentPresetInfoRequest& /*message*/)
{
    const auto current = readCurrentPreset();
    // With no loaded preset the request gets no reply; readCurrentPreset() has logged why.
    if (!current) {
        return;
    }
    sendMessage(PresetMessageHelper::getCurrentPresetInfoChanged(current->name, current->isDirty,
                                                                 current->isFavorite));
    // The four zeros are the setlist and song positions, which do not apply here. The last
    // argument is true only in handleLoadPreset(), where a load was asked for; reports of the
    // existing state pass false.
    sendMessage(PresetMessageHelper::getPresetLoaded(current->tabType, 0, 0, 0, 0,
                                                     static_cast<unsigned>(current->slot), false));
}

void DemoDevicePresetMessageHandler::handleCurrentPresetDataRequest(
    const CurrentPresetDataRequest& /*message*/)
{
    sendMessage(PresetMessageHelper::getCurrentPresetDataChanged(compressedDemoPreset(), false));
}

void DemoDevicePresetMessageHandler::handlePresetListRequest(const PresetListRequest& message)
{
    // The number is cast as it comes off the wire; one that names no list served here falls to the
    // default case and gets only a log line.
    const auto listType = static_cast<PresetListType>(message.listenum());
    switch (listType) {
    case PresetListType::UserPresets:
    case PresetListType::CloudPresets:
    case PresetListType::FactoryPresets:
        // The simulated device has one list of presets and shows it in every tab.
        sendMessage(
            PresetMessageHelper::getPresetListResponse(listType, run(mStorage, UserPresetsRequest())));
        break;
    default:
        ZQ_ERROR("Received invalid list type.");
        break;
    }
}

void DemoDevicePresetMessageHandler::handleFavoriteListRequest(const FavoriteListRequest& /*message*/)
{
    sendMessage(PresetMessageHelper::getFavoriteListResponse(run(mStorage, FavoritePresetsRequest())));
}

void DemoDevicePresetMessageHandler::handleProductProfileRequest(const ProductProfileRequest& /*message*/)
{
    sendMessage(PresetMessageHelper::getProductProfileResponse(demoProductProfileJson()));
}

void DemoDevicePresetMessageHandler::handlePresetDataRequest(const PresetDataRequest& /*message*/) {}

// A load from a list tab makes the preset of that slot the current one and sends three replies:
// the load, the info and the data. For any other tab only the load is confirmed, with the
// positions from the request, and the stored current preset stays as it was.
void DemoDevicePresetMessageHandler::handleLoadPreset(const LoadPreset& message)
{
    const auto tab = static_cast<TabType>(message.tabenum());
    // The one list of presets stands behind every list tab (handlePresetListRequest), so a factory or cloud
    // preset loads as the user preset of its slot, with its name and data like any other.
    const bool fromPresetList = tab == TabType::UserPresets || tab == TabType::FavoritePresets ||
                                tab == TabType::FactoryPresets || tab == TabType::CloudPresets;
    std::optional<PresetListEntry> entry;
    if (fromPresetList) {
        // Covers the lookup and the write together and ends with the block, before the load is
        // reported.
        DemoDeviceStorage::Transaction transaction(mStorage);
        entry = readUserPreset(message.presetslot());
        if (!entry) {
            sendError(PresetError::LoadPresetFailed);
            return;
        }
        // The false marks the preset as having no unsaved changes. The tab is stored as well,
        // because later reports repeat it and handleMoveFavorite() decides by it.
        run(mStorage, StoreCurrentPresetRequest(entry->id, entry->displayName, false, tab));
        transaction.commit();
    }
    sendMessage(PresetMessageHelper::getPresetLoaded(tab, message.setlistslot(), message.setlistsongslot(),
                                                     message.songslot(), message.songpresetslot(),
                                                     message.presetslot(), true));
    if (fromPresetList) {
        sendMessage(
            PresetMessageHelper::getCurrentPresetInfoChanged(entry->displayName, false, entry->isFavorite));
        sendMessage(PresetMessageHelper::getCurrentPresetDataChanged(compressedDemoPreset(), false));
    }
}

void DemoDevicePresetMessageHandler::handleChangeParameter(const ChangeParameter& message)
{
    // The device reports every change it takes, with the originator id of the client that made it, so
    // that the client can drop the echo of a change it already shows. Values are not kept: the demo
    // preset does not change. A change without a value is no change and goes unanswered.
    const std::string& group = message.groupid();
    const std::string& node = message.nodeid();
    const std::string& parameter = message.parameterid();
    switch (message.value_case()) {
    case ChangeParameter::kIntVal:
        sendMessage(PresetMessageHelper::getParameterChanged(kClientOriginatorId, group, node, parameter,
                                                             static_cast<int>(message.intval())));
        break;
    case ChangeParameter::kFloatVal:
        sendMessage(PresetMessageHelper::getParameterChanged(kClientOriginatorId, group, node, parameter,
                                                             message.floatval()));
        break;
    case ChangeParameter::kStringVal:
        sendMessage(PresetMessageHelper::getParameterChanged(kClientOriginatorId, group, node, parameter,
                                                             message.stringval()));
        break;
    case ChangeParameter::kBoolVal:
        sendMessage(PresetMessageHelper::getParameterChanged(kClientOriginatorId, group, node, parameter,
                                                             message.boolval()));
        break;
    // Named instead of a default case, so that a compiler can warn when a new kind of value is not
    // handled.
    case ChangeParameter::VALUE_NOT_SET:
        break;
    }
}

void DemoDevicePresetMessageHandler::handleRenameCurrentPreset(const RenameCurrentPreset& message)
{
    // The limit counts bytes, not characters: a name of 130 two-byte UTF-8 letters has 260 bytes
    // and is refused, while one of exactly 255 bytes passes.
    if (message.displayname().size() > kMaxPresetNameBytes) {
        ZQ_ERROR("Preset name of %zu bytes refused; at most %zu are kept.", message.displayname().size(),
                 kMaxPresetNameBytes);
        sendError(PresetError::RenameCurrentPresetFailed);
        return;
    }
    DemoDeviceStorage::Transaction transaction(mStorage);
    const auto current = readCurrentPreset();
    // An unchanged name writes nothing, sends nothing and leaves the dirty flag as it is.
    if (!current || message.displayname() == current->name) {
        return;
    }
    // Only the current preset takes the new name, marked dirty by the true. The row in the preset
    // list keeps its old name until handleSaveCurrentPreset() finds the two names different.
    run(mStorage, StoreCurrentPresetRequest(current->id, message.displayname(), true, current->tabType));
    transaction.commit();
    sendMessage(
        PresetMessageHelper::getCurrentPresetInfoChanged(message.displayname(), true, current->isFavorite));
}

// Copies the current preset into a user slot, where three flags decide what is written and
// reported. Example: a preset loaded from slot 2, renamed and saved to slot 2 again gives
// otherSlot false, nameDiffers true and becomesCurrent true, so the row and the current preset are
// written and both changes reported. If all three are false, nothing is written and no reply is
// sent.
void DemoDevicePresetMessageHandler::handleSaveCurrentPreset(const SaveCurrentPreset& message)
{
    const unsigned int slot = message.userslot();
    DemoDeviceStorage::Transaction transaction(mStorage);
    const auto current = readCurrentPreset();
    auto target = readUserPreset(slot);
    if (!current || !target) {
        sendError(PresetError::SaveCurrentPresetFailed);
        return;
    }
    const bool otherSlot = toSlot(slot) != current->slot;
    const bool nameDiffers = target->displayName != current->name;
    const bool becomesCurrent = otherSlot || current->isDirty;

    Replies replies;
    if (otherSlot) {
        // The target's old content is gone, and with it its place among the favourites.
        if (target->isFavorite) {
            // Read before the removal, since the lookup needs the row, and the SDK is told the
            // position the favourite had.
            const int position = run(mStorage, PresetToFavoriteSlotRequest(toSlot(slot)));
            run(mStorage, RemoveFavoriteRequest(toSlot(slot)));
            // The requests that remove a favourite are each followed by this one;
            // handleMoveFavorite() relies on positions running from 1 to the number of rows.
            run(mStorage, ValidateFavoriteSlotsRequest());
            replies.push_back(PresetMessageHelper::getFavoriteRemoved(static_cast<unsigned>(position), slot));
        }
        // The target keeps its own id and slot and takes the creation time and the empty flag from
        // the current preset; the name follows below.
        target->isFavorite = false;
        target->createdAt = current->createdAt;
        target->isEmpty = current->isEmpty;
        replies.push_back(
            PresetMessageHelper::getPresetLoaded(TabType::UserPresets, 0, 0, 0, 0, slot, false));
    }
    if (nameDiffers) {
        target->displayName = current->name;
    }
    // Another slot needs the write even under an equal name, because the favourite flag, creation
    // time and empty flag may have changed.
    if (otherSlot || nameDiffers) {
        run(mStorage, UpdateUserPresetRequest(*target));
    }
    if (nameDiffers) {
        replies.push_back(PresetMessageHelper::getPresetChanged(PresetListType::UserPresets, {*target}));
        // Only a save to the preset's own slot gets here with the flag set, as a save to another
        // slot has cleared it above.
        if (target->isFavorite) {
            if (const auto favorite = run(mStorage, GetFavoritePresetsRequest(target->id))) {
                replies.push_back(PresetMessageHelper::getFavoriteChanged({*favorite}));
            }
        }
    }
    if (becomesCurrent) {
        // From now on the target is the loaded preset, without unsaved changes and under the user
        // tab, whatever tab it was loaded from.
        run(mStorage,
            StoreCurrentPresetRequest(target->id, target->displayName, false, TabType::UserPresets));
        replies.push_back(
            PresetMessageHelper::getCurrentPresetInfoChanged(target->displayName, false, target->isFavorite));
    }
    // The editor shows what it is told: nothing of the save is reported before the store holds all of it.
    transaction.commit();
    sendAll(std::move(replies));
}

// Clearing keeps the row: the slot stays in the list as an entry named Empty and is no longer a
// favourite.
void DemoDevicePresetMessageHandler::handleClearUserPreset(const ClearUserPreset& message)
{
    const unsigned int slot = message.userslot();
    DemoDeviceStorage::Transaction transaction(mStorage);
    auto entry = readUserPreset(slot);
    if (!entry) {
        sendError(PresetError::ClearUserPresetFailed);
        return;
    }
    // Looked up while the favourite row still exists. From here on -1 means that there is no
    // favourite to remove or report.
    const int position = entry->isFavorite ? run(mStorage, PresetToFavoriteSlotRequest(toSlot(slot))) : -1;
    entry->displayName = "Empty";
    entry->isFavorite = false;
    entry->isEmpty = true;
    run(mStorage, UpdateUserPresetRequest(*entry));
    if (position != -1) {
        run(mStorage, RemoveFavoriteRequest(toSlot(slot)));
        run(mStorage, ValidateFavoriteSlotsRequest());
    }

    // Only when the loaded preset itself was cleared does it become an empty, saved preset; clearing
    // another slot leaves the loaded preset and its unsaved changes alone.
    const auto current = readCurrentPreset();
    const bool clearedCurrent = current && current->id == entry->id;
    if (clearedCurrent) {
        run(mStorage, StoreCurrentPresetRequest(current->id, entry->displayName, false, current->tabType));
    }
    transaction.commit();

    sendMessage(PresetMessageHelper::getPresetChanged(PresetListType::UserPresets, {*entry}));
    if (clearedCurrent) {
        sendMessage(PresetMessageHelper::getCurrentPresetInfoChanged(entry->displayName, false, false));
    }
    if (position != -1) {
        sendMessage(PresetMessageHelper::getFavoriteRemoved(static_cast<unsigned>(position), slot));
    }
}

void DemoDevicePresetMessageHandler::handleMoveUserPreset(const MoveUserPreset& message)
{
    const unsigned int oldSlot = message.oldslot();
    const unsigned int newSlot = message.newslot();
    if (oldSlot == newSlot) {
        return;
    }
    DemoDeviceStorage::Transaction transaction(mStorage);
    // Read before the move, because the range test below needs the slot the loaded preset had
    // until now.
    const auto current = readCurrentPreset();
    auto moved = readUserPreset(oldSlot);
    const auto destination = readUserPreset(newSlot);
    if (!moved || !destination) {
        sendError(PresetError::MoveUserPresetFailed);
        return;
    }
    run(mStorage, MoveUserPresetsRequest(toSlot(oldSlot), toSlot(newSlot)));
    // The copy was read before the move, so it still carries the id of the moved preset; it takes
    // the destination's slot and is written only after the range has been moved.
    moved->slot = destination->slot;
    run(mStorage, UpdateUserPresetRequest(*moved));
    std::optional<PresetData> shiftedCurrent;
    // A move from 2 to 5 touches slots 2 to 5, so a preset loaded in slot 4 is read again for its
    // new slot, while one in slot 7 is left alone.
    if (current && isBetween(current->slot, toSlot(oldSlot), toSlot(newSlot))) {
        shiftedCurrent = readCurrentPreset();
    }
    transaction.commit();

    sendMessage(PresetMessageHelper::getUserPresetMoved(oldSlot, newSlot));
    if (shiftedCurrent) {
        sendMessage(PresetMessageHelper::getPresetLoaded(TabType::UserPresets, 0, 0, 0, 0,
                                                         static_cast<unsigned>(shiftedCurrent->slot), false));
    }
}

void DemoDevicePresetMessageHandler::handleAddCloudPreset(const AddCloudPreset& /*message*/) {}

void DemoDevicePresetMessageHandler::handleRemoveCloudPreset(const RemoveCloudPreset& /*message*/) {}

void DemoDevicePresetMessageHandler::handleAddFavorite(const AddFavorite& message)
{
    const unsigned int slot = message.presetslot();
    DemoDeviceStorage::Transaction transaction(mStorage);
    // Adding a favourite twice leaves its one row, whose position is then reported again.
    int position = run(mStorage, PresetToFavoriteSlotRequest(toSlot(slot)));
    if (position == -1) {
        if (!readUserPreset(slot)) {
            ZQ_ERROR("No user preset in slot %u to add to the favourites.", slot);
            sendError(PresetError::AddFavoritePresetFailed);
            return;
        }
        run(mStorage, AddFavoriteRequest(toSlot(slot)));
        // The request names only the slot, so the position the store gave it is read back for the
        // reply.
        position = run(mStorage, PresetToFavoriteSlotRequest(toSlot(slot)));
    }
    // Read after the change, so the favourite flag in the report sent below is the new one.
    const auto current = readCurrentPreset();
    transaction.commit();

    sendMessage(PresetMessageHelper::getFavoriteAdded(static_cast<unsigned>(position), slot));
    if (current) {
        sendCurrentPresetState(*current);
    }
}

void DemoDevicePresetMessageHandler::handleMoveFavorite(const MoveFavorite& message)
{
    const unsigned int oldPosition = message.oldslot();
    const unsigned int newPosition = message.newslot();
    // Compared before the range check, so a move from 9 to 9 is silently ignored even in a list of
    // four.
    if (oldPosition == newPosition) {
        return;
    }
    DemoDeviceStorage::Transaction transaction(mStorage);
    // A position outside the list would leave a gap in the numbering.
    const auto count =
        static_cast<unsigned>(run(mStorage, NumOfTableRowsRequest(StorageTable::FavoritePresets)));
    // Positions start at 1: with four favourites 1 to 4 pass, while 0 and 5 are refused.
    if (oldPosition < 1 || oldPosition > count || newPosition < 1 || newPosition > count) {
        ZQ_ERROR("Favorite position out of range: %u to %u of %u.", oldPosition, newPosition, count);
        sendError(PresetError::MoveFavoritePresetFailed);
        return;
    }
    // Loaded from the favourites, the current preset is known by its position there: tell the SDK again
    // when the move shifts it.
    const auto current = readCurrentPreset();
    bool currentShifts = false;
    if (current && current->tabType == TabType::FavoritePresets) {
        // Looked up before the move: with the current preset at position 3, a move from 1 to 4
        // covers it, one from 4 to 5 does not.
        const int position = run(mStorage, PresetToFavoriteSlotRequest(current->slot));
        currentShifts = position != -1 && isBetween(position, toSlot(oldPosition), toSlot(newPosition));
    }
    run(mStorage, MoveFavoritePresetsRequest(toSlot(oldPosition), toSlot(newPosition)));
    transaction.commit();

    sendMessage(PresetMessageHelper::getFavoriteMoved(oldPosition, newPosition));
    if (currentShifts) {
        // The report names the preset by its user slot, not by its position among the favourites.
        sendMessage(PresetMessageHelper::getPresetLoaded(TabType::FavoritePresets, 0, 0, 0, 0,
                                                         static_cast<unsigned>(current->slot), false));
    }
}

void DemoDevicePresetMessageHandler::handleRemoveFavorite(const RemoveFavorite& message)
{
    const unsigned int slot = message.presetslot();
    DemoDeviceStorage::Transaction transaction(mStorage);
    const int position = run(mStorage, PresetToFavoriteSlotRequest(toSlot(slot)));
    if (position == -1) {
        ZQ_ERROR("The preset in slot %u is no favorite.", slot);
        sendError(PresetError::RemoveFavoritePresetFailed);
        return;
    }
    run(mStorage, RemoveFavoriteRequest(toSlot(slot)));
    run(mStorage, ValidateFavoriteSlotsRequest());
    const auto current = readCurrentPreset();
    transaction.commit();

    sendMessage(PresetMessageHelper::getFavoriteRemoved(static_cast<unsigned>(position), slot));
    if (current) {
        sendCurrentPresetState(*current);
    }
}

// An empty result means that the stored current preset points to no user preset. It is logged
// here, so callers need only decide whether to answer: handleSaveCurrentPreset() sends an error,
// others leave out the report.
std::optional<PresetData> DemoDevicePresetMessageHandler::readCurrentPreset()
{
    auto current = run(mStorage, CurrentPresetRequest());
    if (!current) {
        ZQ_ERROR("The current preset refers to no user preset.");
    }
    return current;
}

// Logs a slot without a preset, which leaves the callers to send the error that fits their
// request.
std::optional<PresetListEntry> DemoDevicePresetMessageHandler::readUserPreset(unsigned int slot)
{
    auto entry = run(mStorage, UserPresetForSlotRequest(toSlot(slot)));
    if (!entry) {
        ZQ_ERROR("No user preset in slot %u.", slot);
    }
    return entry;
}

void DemoDevicePresetMessageHandler::sendAll(Replies replies)
{
    for (auto& reply : replies) {
        sendMessage(std::move(reply));
    }
}

void DemoDevicePresetMessageHandler::sendError(PresetError error)
{
    sendMessage(PresetMessageHelper::getPresetErrorMessage(error));
}

// Sent after a favourite is added or removed, even if that preset is not the loaded one.
// handleCurrentPresetInfoRequest() sends the same two messages in the opposite order.
void DemoDevicePresetMessageHandler::sendCurrentPresetState(const PresetData& current)
{
    sendMessage(PresetMessageHelper::getPresetLoaded(current.tabType, 0, 0, 0, 0,
                                                     static_cast<unsigned>(current.slot), false));
    sendMessage(
        PresetMessageHelper::getCurrentPresetInfoChanged(current.name, current.isDirty, current.isFavorite));
}

} // namespace zorv
