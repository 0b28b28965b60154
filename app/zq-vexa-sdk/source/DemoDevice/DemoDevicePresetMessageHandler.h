#pragma once

#include "DemoDevice/DemoDeviceStorage.h"
#include "Shared/PresetTypes.h"
#include "dsp4-core/Messaging/MessageManager.h"

#include "QuarneMessageZQV.pb.h"

#include <memory>
#include <optional>
#include <vector>

namespace zorv {

// The simulated device's preset group: user presets, favourites and the current preset kept in the
// storage, answered with the messages the SDK's preset handling expects of a device. Preset content is not
// modelled: every preset loads as the one demo preset. The product profile offers every unit of the
// catalogue.
//
// A command about a slot that holds no user preset, a favourite that does not exist or a name too long to
// keep changes nothing and is answered with the preset error of that command. A command that changes the
// store writes all of its changes at once, or none when one fails, and is answered only once they are
// kept: a store that fails leaves the command unanswered, never answered as done.
class DemoDevicePresetMessageHandler
{
public:
    static constexpr const char* TAG = "DemoDevicePresetMessageHandler";

    DemoDevicePresetMessageHandler(MessageManager<QuarneMessageZQV>& pipeline, DemoDeviceStorage& storage);

    void handlePresetMessage(const PresetMessage& message);

    void handleCurrentPresetInfoRequest(const CurrentPresetInfoRequest& message);
    void handleCurrentPresetDataRequest(const CurrentPresetDataRequest& message);
    void handlePresetListRequest(const PresetListRequest& message);
    void handleFavoriteListRequest(const FavoriteListRequest& message);
    void handlePresetDataRequest(const PresetDataRequest& message);
    void handleLoadPreset(const LoadPreset& message);
    void handleChangeParameter(const ChangeParameter& message);
    void handleRenameCurrentPreset(const RenameCurrentPreset& message);
    void handleSaveCurrentPreset(const SaveCurrentPreset& message);
    void handleClearUserPreset(const ClearUserPreset& message);
    void handleMoveUserPreset(const MoveUserPreset& message);
    void handleAddCloudPreset(const AddCloudPreset& message);
    void handleRemoveCloudPreset(const RemoveCloudPreset& message);
    void handleAddFavorite(const AddFavorite& message);
    void handleMoveFavorite(const MoveFavorite& message);
    void handleRemoveFavorite(const RemoveFavorite& message);
    // The catalogue's units that the editor can show, as a device reports what it offers in the data sync.
    void handleProductProfileRequest(const ProductProfileRequest& message);

    // Queues one reply; false (with a warning) when the pipeline refuses it.
    bool sendMessage(std::unique_ptr<QuarneMessageZQV> message);

private:
    using Replies = std::vector<std::unique_ptr<QuarneMessageZQV>>;

    // Empty, with an error line, when the current preset row refers to no user preset.
    std::optional<PresetData> readCurrentPreset();
    // Empty, with an error line, when the slot holds no user preset.
    std::optional<PresetListEntry> readUserPreset(unsigned int slot);
    void dispatchPresetMessage(const PresetMessage& message);
    void sendAll(Replies replies);
    void sendError(PresetError error);
    // The current preset's slot, tab and information, restated after a change to the favourites. The name
    // reported is the working name, which a rename changes before any save.
    void sendCurrentPresetState(const PresetData& current);

    MessageManager<QuarneMessageZQV>& mPipeline;
    DemoDeviceStorage& mStorage;
};

} // namespace zorv
