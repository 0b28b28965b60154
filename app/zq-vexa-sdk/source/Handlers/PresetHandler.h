#pragma once

#include "Models/ModelRefs.h"
#include "Shared/CurrentPresetStructs.h"
#include "Shared/PresetTypes.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"

#include "QuarneMessageZQV.pb.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace zorv {

class PresetInterface;
class ServerComm;

// Turns preset commands into protocol messages and keeps the preset models up to date with the device's
// preset messages. Runs on the device object's worker thread.
class PresetHandler
{
public:
    static constexpr const char* TAG = "PresetHandler";

    // The largest preset payload accepted once expanded; anything that would expand further is refused as
    // corrupt.
    static constexpr size_t kDecompressionCapacity = 300000;

    PresetHandler(ServerComm& serverComm, PresetInterface& facade, ModelRefs models);
    PresetHandler(const PresetHandler&) = delete;
    PresetHandler& operator=(const PresetHandler&) = delete;

    // "SplitMix", "G1" to "G7", "M1" to "M4"; an unknown id logs an error and gives "G1".
    static std::string toString(GroupId groupId);
    // The exact inverse of toString(); an unknown text logs an error and gives G1.
    static GroupId toGroupId(const std::string& text);

    // Logs the group message and passes the envelope on to the device; false when it was not queued.
    bool sendPresetMessage(std::unique_ptr<QuarneMessageZQV> message);

    void handlePresetMessage(const PresetMessage& message);

    void loadPreset(TabType tab, uint32_t setlistSlot, uint32_t setlistSongSlot, uint32_t songSlot,
                    uint32_t songPresetSlot, uint32_t presetSlot);
    // Sends the preset document itself, LZ4-compressed; nothing is sent when compression fails.
    void loadPresetDetached(TabType tab, uint32_t setlistSlot, uint32_t setlistSongSlot, uint32_t songSlot,
                            const std::string& presetJson);
    void getCurrentPresetInfo();
    // Answered with the preset's JSON text through CurrentPresetDataReceived.
    void getCurrentPresetData();

    // Re-emits what the models hold; nothing is sent.
    void getProductProfile();
    void getCurrentSignalChain();

    // Parameter ids whose reports never change the model or reach the views (meters of the tempo and the
    // clip and mute states, which the device reports continuously).
    static const std::set<std::string> nonUiParameters;

    // Applies and shows the change at once, then sends it; the device's echo of it is dropped.
    void changeParameter(GroupId groupId, const std::string& nodeId, const std::string& parameterId,
                         const DisplayDataVariant& displayData);
    // Sends the wire value as it is. Nothing is shown before the device reports the change, and a local
    // change of the same parameter still waiting for its echo is given up.
    void changeParameterWire(const std::string& groupId, const std::string& nodeId,
                             const std::string& parameterId, bool value);
    void changeParameterWire(const std::string& groupId, const std::string& nodeId,
                             const std::string& parameterId, int value);
    void changeParameterWire(const std::string& groupId, const std::string& nodeId,
                             const std::string& parameterId, float value);
    void changeParameterWire(const std::string& groupId, const std::string& nodeId,
                             const std::string& parameterId, const std::string& value);
    void changeParameterWire(const std::string& groupId, const std::string& nodeId,
                             const std::string& parameterId, const char* value) = delete;
    void removeLocalParameterChangeEntries(const std::string& groupId, const std::string& nodeId,
                                           const std::string& parameterId);
    // Local changes still waiting for the device's echo.
    size_t localParameterChangeCount() const { return mPendingParameterChanges.size(); }

    // The active display parameters live in the current-preset model; every change is published whole
    // through DisplayParametersChanged, except a new value, which ParameterChanged publishes.
    void activateDisplayParameter(GroupId groupId, const std::string& nodeId, const std::string& parameterId,
                                  const DisplayDataVariant& displayData);
    void clearDisplayParameters();
    void setActiveDisplayParameterValue(GroupId groupId, const std::string& nodeId,
                                        const std::string& parameterId,
                                        const DisplayDataVariant& displayData);
    std::vector<DisplayParameterData> getActiveDisplayParameters() const;
    // Asks the device for a display parameter at a value; nothing changes here.
    void requestDisplayParameter(GroupId groupId, const std::string& nodeId, const std::string& parameterId,
                                 const DisplayDataVariant& displayData);

    // The message's short text, at most 150 characters.
    static std::string getMessageDebugString(const google::protobuf::Message& message);

private:
    void handlePresetListResponse(const PresetListResponse& response);
    void handleFavoriteListResponse(const FavoriteListResponse& response);
    void handleCurrentPresetInfoChanged(const CurrentPresetInfoChanged& message);
    void handleCurrentPresetDataChanged(const CurrentPresetDataChanged& message);
    void handleCurrentPresetDataJsonResponse(const CurrentPresetDataJsonResponse& message);
    void handlePresetLoaded(const PresetLoaded& message);
    void handlePresetErrorMessage(const PresetErrorMessage& message);
    // Every payload goes through the one buffer; the number of bytes expanded, 0 on failure.
    size_t decompress(const std::string& payload);
    // Reads the expanded current-preset document into the model, as far as it is valid.
    void readCurrentPresetData(size_t size);
    void reportUnexpected(const PresetMessage& message);
    void handleParameterChanged(const ParameterChanged& report);
    void handleProductProfileResponse(const ProductProfileResponse& response);
    // The unit id of a node of a group ("SplitMix" for the split and mix points); std::out_of_range when
    // the graph has no such node.
    std::string findQuarneId(const std::string& groupId, const std::string& nodeId);

    ServerComm& mServerComm;
    PresetInterface& mFacade;
    ModelRefs mModels;
    // A parameter change shown before the device confirmed it.
    struct PendingParameterChange
    {
        std::string groupId;
        std::string nodeId;
        std::string parameterId;
    };

    std::vector<PendingParameterChange> mPendingParameterChanges;
    std::vector<float> mPendingPresetLevels;
    std::string mDecompressionBuffer;
};

} // namespace zorv
