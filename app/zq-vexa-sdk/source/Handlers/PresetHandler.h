#pragma once

#include "Models/ModelRefs.h"
#include "Models/PresetDisplayData.h"
#include "Shared/AssignmentTypes.h"
#include "Shared/ColorTypes.h"
#include "Shared/CurrentPresetStructs.h"
#include "Shared/PresetTypes.h"
#include "Shared/Signal.h"
#include "dsp4-core/CddAcdTranslator/CddAcdRecords.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"
#include "zq-vexa-shared/source/ExpPedalAssignments/ExpPedalFunctions.h"
#include "zq-vexa-shared/source/FootswitchAssignments/FootswitchFunctions.h"
#include "zq-vexa-shared/source/OnLoadMidiMsgAssignments/OnLoadMidiMsgAssignments.h"

#include "QuarneMessageZQV.pb.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

class DspUnitHost;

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

    // Preset lists, favourites and cloud presets. Requests change nothing here: the lists follow the
    // device's reports. Slot s of a list is element s; element 0 is a placeholder that no slot names.
    void getPresetList(PresetListType listType);
    void getFavoritePresetList();
    void renameCurrentPreset(const std::string& displayName);
    void saveCurrentPreset(uint32_t userSlot);
    void clearUserPreset(uint32_t userSlot);
    void moveUserPreset(uint32_t oldSlot, uint32_t newSlot);
    // Compressed like a detached preset. A document that cannot be sent is logged and reported through
    // addCloudPresetFailed.
    void addCloudPreset(const std::string& presetJson);
    void removeCloudPreset(uint32_t cloudSlot);
    void addFavoritePreset(uint32_t userSlot);
    void moveFavoritePreset(uint32_t oldSlot, uint32_t newSlot);
    void removeFavoritePreset(uint32_t userSlot);
    // Answered through NextEmptyPresetSlotReceived.
    void getNextEmptyPresetSlot(unsigned int afterSlot);
    // Answered through ExportPresetResponse.
    void exportPreset(PresetListType listType, uint32_t slot);
    // Answered through ImportPresetResponse; a document that cannot be sent is logged and reported
    // through ImportPresetFailed.
    void importPreset(const std::string& presetJson);

    // The largest preset document sent for import or to the cloud list: no larger one comes back from the
    // device either.
    static constexpr size_t kMaxPresetJsonSize = kDecompressionCapacity;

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
    // Refusals whose answer has not come (for tests and the trace). An answer is awaited until it comes,
    // however late: only a preset load or preset data of other nodes ends the wait here (a new connection
    // has a handler of its own).
    size_t awaitedAccountCount() const { return mAwaitedAccounts.size(); }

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

    // Structure edits. Nothing changes here until the device reports the edit; an empty insert location
    // means the end of the group.
    void moveNode(GroupId sourceGroup, GroupId destinationGroup, const std::string& nodeId,
                  const std::string& insertLocation);
    void replaceNode(GroupId groupId, const std::string& nodeId, const std::string& quarneId);
    // `blockIndex` names one of the unit model's block presets.
    void replaceNodeWithBlock(GroupId groupId, const std::string& nodeId, const std::string& quarneId,
                              unsigned int blockIndex);
    void insertNode(GroupId groupId, const std::string& insertLocation, const std::string& quarneId);
    void insertNodeAtBlockIndex(GroupId groupId, const std::string& insertLocation,
                                const std::string& quarneId, unsigned int blockIndex);
    void removeNode(GroupId groupId, const std::string& nodeId);
    void switchTemplate(const std::string& templateName);
    // Answered through NodeJsonResponse.
    void getNodeJson(GroupId groupId, const std::string& nodeId);
    // Puts the node a replacement removed (its JSON) back in place of `currentNodeId`.
    void undoReplaceNode(const std::string& originalNodeJson, GroupId groupId,
                         const std::string& currentNodeId);
    void pasteBlock(const std::string& nodeId, GroupId groupId, const std::string& nodeJson);

    // The control ids of the elements, in their order, without the non-UI parameters.
    static std::vector<std::string> getUiParameterIds(const std::vector<UiElement>& elements);

    // Scenes. The scene data and the scene list change only when the device reports.
    void loadScene(SceneSlot slot);
    void createScene(const std::string& name);
    void createSceneFrom(const std::string& name, const SceneSlot& source);
    void deleteScene(SceneSlot slot);
    void moveScene(const SceneSlot& from, const SceneSlot& to);
    void setSceneName(SceneSlot slot, const std::string& name);
    // Switching scene edit off also gives up every local parameter change still waiting for its echo.
    void setNodeSceneEdit(const GroupId& groupId, const std::string& nodeId, bool enable);
    void setFxLoop1SceneEdit(bool enable);
    void setFxLoop2SceneEdit(bool enable);
    void setSceneAmpControl1(bool isActive);
    void setSceneAmpControl2(bool isActive);
    void requestCurrentSceneData();
    void requestSceneList();

    // Preset settings. The device's reports update the model; only the preset level is shown before the
    // device confirms it, and its echo is then dropped.
    void enableFxLoop1(bool enable);
    void enableFxLoop2(bool enable);
    void setFxLoop1Bypass(bool bypass);
    void setFxLoop2Bypass(bool bypass);
    void setAmpControl1(bool isActive);
    void setAmpControl2(bool isActive);
    void setPresetLevel(float level);
    void setPresetSpillover(bool isActive);
    void enableOutput1(bool enable, OutputType output);
    void enableOutput2(bool enable, OutputType output);
    void enableHeadphoneOutput(bool enable, OutputType output);
    // Passed on as it is; the device knows the modes ("auto", "22k", "1M+330p", ...).
    void setPresetInputImpedanceMode(const std::string& mode);
    void setPresetFootswitchColorActive(RgbColor color);
    void setPresetFootswitchColorInactive(RgbColor color);
    // Local preset levels still waiting for the device's echo.
    size_t pendingPresetLevelCount() const { return mPendingPresetLevels.size(); }

    // Block presets live on the device only: every list it sends is passed on, nothing is kept here.
    void saveBlockPreset(const std::string& name, const std::string& nodeId, GroupId groupId);
    void updateBlockPreset(unsigned int index, const std::string& nodeId, GroupId groupId);
    void renameBlockPreset(const std::string& name, unsigned int index, const std::string& quarneId);
    void removeBlockPreset(unsigned int index, const std::string& quarneId);
    void moveBlockPreset(unsigned int oldIndex, unsigned int newIndex, const std::string& quarneId);
    void setBlockPresetFavorite(unsigned int index, const std::string& quarneId, bool favorite);
    void setOnLoadDefault(unsigned int index, const std::string& quarneId);
    // Answered through BlockPresetUpdated.
    void getNodeDefaultDisplayNames(const std::string& quarneId);
    // Answered through AllBlockPresetsReceived.
    void requestAllBlockPresets();

    // Footswitch assignments. The model changes only when the device reports a change; a command it does
    // not carry out is never reported.
    // A function that cannot be written as JSON is logged and not sent.
    void setFootswitchAssignment(FootswitchAddress address, unsigned int functionIndex,
                                 const FootswitchFunction& function, bool swap);
    void clearFootswitchAssignment(FootswitchAddress address, unsigned int functionIndex);
    // Re-emits the model's assignments through FootswitchAssignmentsChanged; nothing is sent.
    void getFootswitchAssignments();

    // Expression-pedal functions and on-load MIDI messages. As with the footswitches, only the device's
    // reports change the model; a function or message that cannot be written as JSON is logged and not sent.
    void addExpPedalAssignment(ExpPedalType pedal, const ExpressionPedalFunction& function);
    void changeExpPedalAssignment(ExpPedalType pedal, unsigned int functionIndex,
                                  const ExpressionPedalFunction& function);
    void removeExpPedalAssignment(ExpPedalType pedal, unsigned int functionIndex);
    // Re-emits the model's set through ExpPedalAssignmentsUpdated; nothing is sent.
    void getExpPedalAssignments();
    void setExpAutoOffTime(float milliseconds);
    void addOnLoadMidiMsgAssignment(const OnLoadMidiMessageFunction& message);
    void changeOnLoadMidiMsgAssignment(unsigned int messageIndex, const OnLoadMidiMessageFunction& message);
    void removeOnLoadMidiMsgAssignment(unsigned int messageIndex);
    // Re-emits the model's list through onLoadMidiMsgAssignmentsUpdated; nothing is sent.
    void getOnLoadMidiMsgAssignments();

    // The message's short text, at most 150 characters.
    static std::string getMessageDebugString(const google::protobuf::Message& message);

private:
    struct PendingParameterChange;
    void handlePresetListResponse(const PresetListResponse& response);
    void handleFavoriteListResponse(const FavoriteListResponse& response);
    void handlePresetChanged(const PresetChanged& report);
    void handleUserPresetMoved(const UserPresetMoved& report);
    void handleCloudPresetAdded(const CloudPresetAdded& report);
    void handleCloudPresetRemoved(const CloudPresetRemoved& report);
    void handleFavoriteAdded(const FavoriteAdded& report);
    void handleFavoriteChanged(const FavoriteChanged& report);
    void handleFavoriteRemoved(const FavoriteRemoved& report);
    void handleFavoriteMoved(const FavoriteMoved& report);
    void handleExportPresetResponse(const ExportPresetResponse& response);
    void handleImportPresetResponse(const ImportPresetResponse& response);
    // The preset list of a list type; null, after an error line, for a type that names no preset list.
    std::vector<PresetDisplayData>* presetList(uint32_t listType);
    // The favourite's entry in the user list; an empty entry, after an error line, for a user slot beyond it.
    PresetDisplayData favoriteEntry(uint32_t userSlot) const;
    // LZ4-compresses a preset document for sending; empty, after an error line, when it is too large or
    // does not compress.
    static std::string compressPresetJson(const std::string& presetJson, const char* failure);
    void handleCurrentPresetInfoChanged(const CurrentPresetInfoChanged& message);
    void handleCurrentPresetDataChanged(const CurrentPresetDataChanged& message);
    void handleCurrentPresetDataJsonResponse(const CurrentPresetDataJsonResponse& message);
    void handlePresetLoaded(const PresetLoaded& message);
    void handlePresetErrorMessage(const PresetErrorMessage& message);
    // Every payload goes through the one buffer; the number of bytes expanded, 0 on failure.
    size_t decompress(const std::string& payload);
    // Reads the expanded current-preset document into the model, as far as it is valid.
    void readCurrentPresetData(size_t size);
    // The changes sent after a refusal's request for the preset, set again over the device's answer.
    void reapplyChangesAfterAccountRequest(const std::vector<ParameterChanged>& changes);
    // Notes a change made here for the accounts to come (see mChangedSinceAccount, mAwaitedAccounts).
    void noteChangeForAccounts(const ParameterChanged& record);
    void noteChangedSinceAccount(const PendingParameterChange& entry);
    void forgetChangedSinceAccount(const std::string& groupId, const std::string& nodeId,
                                   const std::string& parameterId);
    // Takes the oldest awaited account for the preset data just read into the model, when it is its answer:
    // false, and no account awaited any more, when the data holds other nodes than `before`.
    bool takeAwaitedAccount(const SignalChain& before, SignalChain& answer);
    // Preset data of a scene loaded on the device while answers are awaited: not an answer, which is still
    // to come. The changes sent after the oldest awaited request reach the device after the scene, so they
    // go back on top of it. False, and no account awaited any more, when it holds other nodes than `before`.
    bool takeSceneDataWhileAwaited(const SignalChain& before, SignalChain& scene);
    // Data of other nodes than `before` while answers are awaited: a preset of its own, with nothing to say
    // of the changes made on the one before; the answers still to come are presets of their own too.
    bool keepsAwaitedAccounts(const SignalChain& before, const SignalChain& data);
    void reportUnexpected(const PresetMessage& message);
    void handleParameterChanged(const ParameterChanged& report);
    void handleProductProfileResponse(const ProductProfileResponse& response);
    void handleNodeMoved(const NodeMoved& report);
    void handleNodeReplaced(const NodeReplaced& report);
    void handleNodeInserted(const NodeInserted& report);
    void handleNodeRemoved(const NodeRemoved& report);
    void handleTemplateSwitched(const TemplateSwitched& report);
    // A guitar or mic group of the graph; std::out_of_range for any other id.
    DspUnitHost& groupHost(const std::string& groupId);
    // The long display name of a unit; zorv::Exception for a unit without a control definition.
    std::string displayNameOf(const std::string& quarneId) const;
    // Fills in the display name, then the node's ids and its UI parameters, so that a failure part way
    // leaves what was found before it.
    void describeNode(DspUnitHost& group, const std::string& nodeId, std::string& displayName,
                      NodeData& node);
    void handleSceneLoaded(const SceneLoaded& report);
    void handleSceneCreated(const SceneCreated& report);
    void handleSceneDeleted(const SceneDeleted& report);
    void handleNodeSceneEditSet(const NodeSceneEditSet& report);
    void handleFxLoopSceneEditSet(int loop, bool enable);
    void handleSceneListResponse(const SceneListResponse& report);
    void handleFxLoop1EnableChanged(const FxLoop1EnableChanged& report);
    void handleFxLoop2EnableChanged(const FxLoop2EnableChanged& report);
    void handleFxLoop1BypassChanged(const FxLoop1BypassChanged& report);
    void handleFxLoop2BypassChanged(const FxLoop2BypassChanged& report);
    void handleAmpControl1Changed(const AmpControl1Changed& report);
    void handleAmpControl2Changed(const AmpControl2Changed& report);
    void handlePresetLevelChanged(const PresetLevelChanged& report);
    void handlePresetSpilloverChanged(const PresetSpilloverChanged& report);
    void handleOutput1StateChanged(const Output1StateChanged& report);
    void handleOutput2StateChanged(const Output2StateChanged& report);
    void handleHeadphoneOutputStateChanged(const HeadphoneOutputStateChanged& report);
    // Column of the model's output-state table: 0 headphone, 1 output 1, 2 output 2.
    void handleOutputStateChanged(size_t column, bool enable, uint32_t outputType,
                                  Signal<void(bool, OutputType)>& signal);
    void handlePresetImpedanceModeChanged(const PresetInputImpedanceModeChanged& report);
    void handlePresetFootswitchColorActiveChanged(const PresetFootswitchColorActiveChanged& report);
    void handlePresetFootswitchColorInactiveChanged(const PresetFootswitchColorInactiveChanged& report);
    void handleFootswitchEffectsStateChanged(const FootswitchEffectsStateChanged& report);
    void handleBlockPresetUpdated(const BlockPresetUpdated& report);
    void handleOnLoadDefaultChanged(const OnLoadDefaultChanged& report);
    void handleAllBlockPresetsResponse(const AllBlockPresetsResponse& response);
    void handleSetFootswitchAssignment(const SetFootswitchAssignment& report);
    void handleClearFootswitchAssignment(const ClearFootswitchAssignment& report);
    void handleFootswitchLinkGroupSet(const FootswitchLinkGroupSet& report);
    void handleExpPedalAssignmentAdded(const ExpPedalAssignmentAdded& report);
    void handleExpPedalAssignmentChanged(const ExpPedalAssignmentChanged& report);
    void handleExpPedalAssignmentRemoved(const ExpPedalAssignmentRemoved& report);
    void handleExpAutoOffTimeSet(const ExpAutoOffTimeSet& report);
    void handleOnLoadMidiMsgAssignmentAdded(const OnLoadMidiMsgAssignmentAdded& report);
    void handleOnLoadMidiMsgAssignmentChanged(const OnLoadMidiMsgAssignmentChanged& report);
    void handleOnLoadMidiMsgAssignmentRemoved(const OnLoadMidiMsgAssignmentRemoved& report);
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
    // The parameters changed here whose fate the device has not told since (by an account after a refusal,
    // or by its echo of the last change of the parameter sent), one entry each: what the next refusal's
    // answer accounts for.
    std::vector<PendingParameterChange> mChangedSinceAccount;
    // A parameter refusal's request for the current preset, until the preset data that answers it. The
    // device answers its requests in order, each with the preset as it held it when the request came, so
    // the n-th answer that comes is the n-th request's as long as none is forgotten here: a wait the
    // application gives up keeps its place. Preset data of a scene loaded on the device is no answer.
    struct AwaitedAccount
    {
        // The parameters changed here whose fate the answer tells.
        std::vector<PendingParameterChange> accounted;
        // The changes sent after the request reach the device after it, so its answer holds the values from
        // before them (and the device's reports of them are dropped as echoes): they go back on top of it.
        // The last one sent of each parameter, so the list is no longer than the preset's parameters.
        std::vector<ParameterChanged> changesAfter;
    };
    std::deque<AwaitedAccount> mAwaitedAccounts;
    std::vector<float> mPendingPresetLevels;
    std::string mDecompressionBuffer;
};

} // namespace zorv
