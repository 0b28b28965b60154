#include "Handlers/PresetHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "Models/CurrentPresetModel.h"
#include "Models/PresetListModel.h"
#include "Shared/PresetTypes.h"
#include "dsp4-utility/QuarneDebug.h"

#include <vector>

namespace zorv {

namespace {

std::vector<PresetDisplayData> toDisplayData(const PresetListResponse& response)
{
    std::vector<PresetDisplayData> entries;
    entries.reserve(static_cast<size_t>(response.record_size()));
    for (const PresetListRecord& record : response.record()) {
        entries.push_back({record.displayname(), record.activecolor(), record.inactivecolor()});
    }
    return entries;
}

} // namespace

PresetHandler::PresetHandler(ServerComm& serverComm, PresetInterface& facade, ModelRefs models)
    : mServerComm(serverComm), mFacade(facade), mModels(models)
{
}

bool PresetHandler::sendPresetMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    if (message) {
        logSending(TAG, message->presetmessage());
    }
    return mServerComm.encodeAndSend(std::move(message));
}

void PresetHandler::handlePresetMessage(const PresetMessage& message)
{
    logReceived(TAG, message);
    switch (message.type_case()) {
    case PresetMessage::kPresetListResponse:
        handlePresetListResponse(message.presetlistresponse());
        break;
    case PresetMessage::kFavoriteListResponse:
        handleFavoriteListResponse(message.favoritelistresponse());
        break;
    case PresetMessage::kCurrentPresetInfoChanged:
        mModels.currentPresetModel.infoReceived = true;
        break;
    case PresetMessage::kCurrentPresetDataChanged:
        mModels.currentPresetModel.dataReceived = true;
        break;
    default:
        ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
                 groupMemberNumber(message));
        break;
    }
}

void PresetHandler::handlePresetListResponse(const PresetListResponse& response)
{
    PresetListModel& lists = mModels.presetListModel;
    switch (static_cast<PresetListType>(response.listenum())) {
    case PresetListType::UserPresets:
        lists.userPresets = toDisplayData(response);
        lists.userPresetsReceived = true;
        break;
    case PresetListType::FactoryPresets:
        lists.factoryPresets = toDisplayData(response);
        lists.factoryPresetsReceived = true;
        break;
    case PresetListType::CloudPresets:
        lists.cloudPresets = toDisplayData(response);
        lists.cloudPresetsReceived = true;
        break;
    default:
        ZQ_WARN("Received unexpected PresetListType: %u", response.listenum());
        break;
    }
}

void PresetHandler::handleFavoriteListResponse(const FavoriteListResponse& response)
{
    PresetListModel& lists = mModels.presetListModel;
    lists.favoritePresets.clear();
    lists.favoritePresets.reserve(static_cast<size_t>(response.record_size()));
    for (const FavoriteListRecord& record : response.record()) {
        lists.favoritePresets.push_back(record.presetslot());
    }
    lists.favoritePresetsReceived = true;
}

} // namespace zorv
