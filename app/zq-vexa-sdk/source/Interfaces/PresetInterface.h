#pragma once

#include "Interfaces/CommandFacade.h"
#include "Interfaces/CommandQueue.h"
#include "Models/ModelRefs.h"
#include "Models/PresetDisplayData.h"
#include "Shared/AssignmentTypes.h"
#include "Shared/BlockPresetData.h"
#include "Shared/ColorTypes.h"
#include "Shared/CurrentPresetStructs.h"
#include "Shared/PresetListSlots.h"
#include "Shared/PresetTypes.h"
#include "Shared/SceneTypes.h"
#include "Shared/Signal.h"
#include "dsp4-core/CddAcdTranslator/CddAcdRecords.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"
#include "zq-vexa-shared/source/ExpPedalAssignments/ExpPedalAssignments.h"
#include "zq-vexa-shared/source/ExpPedalAssignments/ExpPedalFunctions.h"
#include "zq-vexa-shared/source/FootswitchAssignments/FootswitchAssignments.h"
#include "zq-vexa-shared/source/FootswitchAssignments/FootswitchFunctions.h"
#include "zq-vexa-shared/source/OnLoadMidiMsgAssignments/OnLoadMidiMsgAssignments.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zorv {

class PresetHandler;

// Slots of the preset lists as the device numbers them (slot s is element s of the list; 0 names none).
using UserPresetSlotIndex = uint32_t;
using FavoritePresetSlotIndex = uint32_t;
using CloudPresetSlotIndex = uint32_t;
// A preset's name as the lists show it.
using DisplayName = std::string;

// The preset commands of one device object: each command is queued for the device worker, which runs it
// through the handler; the caller never waits.
//
// Every preset event reaches the application through the signals below, emitted by the preset handler on
// the device worker thread; slots run there, and the handler goes on only once they have returned. Any
// thread may connect or disconnect at any time. The declaration order is fixed: the device's preset error
// code k (1 to 28) is the k-th error signal, see presetErrorSignal().
//
// The queries (the get... methods that return a value) do not use the queue: they answer at once, on the
// caller's thread, from the current-preset model and the control translator.
class PresetInterface : public CommandFacade<PresetHandler>
{
public:
    // Keeps the references only: the handler and the models may still be under construction.
    PresetInterface(PresetHandler& handler, CommandQueue& commandQueue, ModelRefs& models);

    // Commands, answered through the signals.

    // Loading a preset: the device answers with PresetLoaded, then CurrentPresetInfoChanged and the new
    // chain (SignalChainUpdated and the assignment signals), or with loadPresetFailed. Slots a tab does not
    // use go out as 0.
    void loadUserPreset(UserPresetSlotIndex slot);
    void loadFavoritePreset(FavoritePresetSlotIndex slot);
    void loadFactoryPreset(uint32_t slot);
    void loadCloudPreset(CloudPresetSlotIndex slot);
    // Loads a preset document that the device does not store, sent LZ4-compressed as a cloud preset;
    // nothing is sent when it does not compress.
    void loadCloudPresetDetached(const std::string& presetJson);
    void loadSongPreset(uint32_t songSlot, uint32_t songPresetSlot, UserPresetSlotIndex slot);
    void loadSetlistSongPreset(uint32_t setlistSlot, uint32_t setlistSongSlot, uint32_t songSlot,
                               uint32_t songPresetSlot, UserPresetSlotIndex slot);
    // Asks again for the current preset's name and flags, through CurrentPresetInfoChanged.
    void getCurrentPresetInfo();
    // The current preset's document as JSON text, through CurrentPresetDataReceived (empty when the
    // device's answer is no valid document).
    void getCurrentPresetData();

    // Preset lists and favourites. Nothing changes before the device reports it (UserPresetListUpdate,
    // PresetListEntriesChanged, PresetMoved, FavoritePresetAdded, ... or the matching error signal).
    void getUserPresetList();
    void getFavoritePresetList();
    void getFactoryPresetList();
    void getCloudPresetList();
    void saveCurrentPreset(UserPresetSlotIndex slot);
    void clearUserPreset(UserPresetSlotIndex slot);
    void moveUserPreset(UserPresetSlotIndex from, UserPresetSlotIndex to);
    void renameCurrentPreset(const DisplayName& displayName);
    void addFavoritePreset(UserPresetSlotIndex slot);
    void moveFavoritePreset(FavoritePresetSlotIndex from, FavoritePresetSlotIndex to);
    void removeFavoritePreset(UserPresetSlotIndex slot);
    // Stores a preset document in the device's cloud list; answered through CloudPresetAdded, or
    // addCloudPresetFailed (also for a document that is too large to send).
    void addCloudPreset(const std::string& presetJson);
    void removeCloudPreset(CloudPresetSlotIndex slot);
    // The first empty user slot after `afterSlot`, through NextEmptyPresetSlotReceived.
    void getNextEmptyPresetSlot(unsigned int afterSlot);
    // A stored preset's document, through ExportPresetResponse.
    void exportPreset(PresetListType listType, uint32_t slot);
    // Stores a preset document in the user list; answered through ImportPresetResponse, or
    // ImportPresetFailed (also for a document that is too large to send).
    void importPreset(const std::string& presetJson);

    // Re-emits the device's product profile through ProductProfileReceived.
    void getProductProfile();
    // Re-emits the chain shown to the user through SignalChainUpdated (scene-loaded flag false).
    void getCurrentSignalChain();
    // Shown at once (ParameterChanged with isLocal true), then sent in the parameter's wire form.
    void changeParameter(GroupId groupId, const NodeId& nodeId, const ParameterId& parameterId,
                         const DisplayDataVariant& displayData);
    // Sends a wire value as it is; the change is shown once the device reports it.
    void changeParameterWire(const std::string& groupId, const NodeId& nodeId, const ParameterId& parameterId,
                             bool value);
    void changeParameterWire(const std::string& groupId, const NodeId& nodeId, const ParameterId& parameterId,
                             int value);
    void changeParameterWire(const std::string& groupId, const NodeId& nodeId, const ParameterId& parameterId,
                             float value);
    void changeParameterWire(const std::string& groupId, const NodeId& nodeId, const ParameterId& parameterId,
                             const std::string& value);
    // A string literal would otherwise be taken as a bool.
    void changeParameterWire(const std::string& groupId, const NodeId& nodeId, const ParameterId& parameterId,
                             const char* value) = delete;
    void activateDisplayParameter(GroupId groupId, const NodeId& nodeId, const ParameterId& parameterId,
                                  const DisplayDataVariant& displayData);
    void disableAllActiveDisplayParameters();

    // Structure edits: the graph changes when the device reports the edit (NodeMoved, NodeReplaced,
    // NodeInserted, NodeRemoved, SignalChainUpdated). An empty insert location means the end of the group.
    void moveNode(GroupId sourceGroup, GroupId destinationGroup, const NodeId& nodeId,
                  const NodeId& insertLocation);
    void replaceNode(GroupId groupId, const NodeId& nodeId, const QuarneId& quarneId);
    void replaceNodeWithBlock(GroupId groupId, const NodeId& nodeId, const QuarneId& quarneId,
                              unsigned int blockIndex);
    void insertNode(GroupId groupId, const NodeId& insertLocation, const QuarneId& quarneId);
    void insertNodeAtBlockIndex(GroupId groupId, const NodeId& insertLocation, const QuarneId& quarneId,
                                unsigned int blockIndex);
    void removeNode(GroupId groupId, const NodeId& nodeId);
    // A type outside the twelve templates is logged and sent as an empty name, which the device refuses.
    void switchTemplate(TemplateType templateType);
    void getNodeJson(GroupId groupId, const NodeId& nodeId);
    void undoReplaceNode(const std::string& originalNodeJson, GroupId groupId, const NodeId& currentNodeId);
    void pasteBlock(const NodeId& nodeId, GroupId groupId, const std::string& nodeJson);

    // Scenes, answered through the scene signals.
    void loadScene(SceneSlot slot);
    void createScene(const std::string& name);
    void createSceneFrom(const std::string& name, SceneSlot source);
    void deleteScene(SceneSlot slot);
    void moveScene(SceneSlot from, SceneSlot to);
    void setSceneName(SceneSlot slot, const std::string& name);
    void setNodeSceneEdit(GroupId groupId, const NodeId& nodeId, bool enable);
    void setFxLoop1SceneEdit(bool enable);
    void setFxLoop2SceneEdit(bool enable);
    void setSceneAmpControl1(bool isActive);
    void setSceneAmpControl2(bool isActive);
    void requestCurrentSceneData();
    void requestSceneList();

    // Preset settings. The model follows the device's reports, except the level, which is shown at once
    // (PresetLevelChanged) and then sent.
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
    // One of "auto", "22k", "22k+330p", "330k", "330k+330p", "1M", "1M+330p"; sent as it is.
    void setPresetImpedanceMode(const std::string& mode);
    void setPresetFootswitchColorActive(RgbColor color);
    void setPresetFootswitchColorInactive(RgbColor color);

    // Footswitch and expression-pedal functions and on-load MIDI messages of the current preset: the model
    // and the signals follow the device's reports (FootswitchAssignmentChanged, ExpPedalAssignmentAdded,
    // onLoadMidiMsgAssignmentAdded, ...), not the commands.
    void setFootswitchAssignment(FootswitchAddress address, unsigned int functionIndex,
                                 const FootswitchFunction& function, bool swap);
    void clearFootswitchAssignment(FootswitchAddress address, unsigned int functionIndex);
    // Re-emits the model's assignments through FootswitchAssignmentsChanged.
    void getFootswitchAssignments();
    // Re-emits the model's set through ExpPedalAssignmentsUpdated.
    void getExpPedalAssignments();
    void addExpPedalAssignment(ExpPedalType pedal, const ExpressionPedalFunction& function);
    void changeExpPedalAssignment(ExpPedalType pedal, unsigned int functionIndex,
                                  const ExpressionPedalFunction& function);
    void removeExpPedalAssignment(ExpPedalType pedal, unsigned int functionIndex);
    void setExpAutoOffTime(float milliseconds);
    // Re-emits the model's list through onLoadMidiMsgAssignmentsUpdated.
    void getOnLoadMidiMsgAssignments();
    void addOnLoadMidiMsgAssignment(const OnLoadMidiMessageFunction& message);
    void changeOnLoadMidiMsgAssignment(unsigned int messageIndex, const OnLoadMidiMessageFunction& message);
    void removeOnLoadMidiMsgAssignment(unsigned int messageIndex);

    // Block presets of a unit model, addressed by their index in the device's list for that model. The
    // device answers with BlockPresetUpdated, onLoadDefaultChanged or AllBlockPresetsReceived.
    void saveBlockPreset(const std::string& name, const NodeId& nodeId, GroupId groupId);
    void updateBlockPreset(unsigned int index, const NodeId& nodeId, GroupId groupId);
    void renameBlockPreset(const std::string& name, unsigned int index, const QuarneId& quarneId);
    void removeBlockPreset(unsigned int index, const QuarneId& quarneId);
    void moveBlockPreset(unsigned int oldIndex, unsigned int newIndex, const QuarneId& quarneId);
    void setBlockPresetFavorite(unsigned int index, const QuarneId& quarneId, bool favorite);
    void setOnLoadDefault(unsigned int index, const QuarneId& quarneId);
    void getNodeDefaultDisplayNames(const QuarneId& quarneId);
    void requestAllBlockPresets();

    // Queries, on the caller's thread.

    // The unit's own names; two empty names (after an error line) for a unit without a control definition.
    DisplayNames getDisplayNames(const QuarneId& quarneId) const;
    // The wire value for a control position 0..1, a list position, an on/off state or a display list item.
    // The translator's zorv::Exception reaches the caller.
    WireValueVariant getWireValue(const QuarneId& quarneId, const std::string& controlId,
                                  float position) const;
    WireValueVariant getWireValue(const QuarneId& quarneId, const std::string& controlId, int index) const;
    WireValueVariant getWireValue(const QuarneId& quarneId, const std::string& controlId, bool state) const;
    WireValueVariant getWireValue(const QuarneId& quarneId, const std::string& controlId,
                                  const std::string& displayText) const;
    WireValueVariant getWireValue(const QuarneId& quarneId, const std::string& controlId,
                                  const char* displayText) const = delete;
    DisplayDataVariant getDisplayValue(const QuarneId& quarneId, const std::string& controlId,
                                       const WireValueVariant& wireValue) const;
    // Where on its travel (0..1) the control shows `displayValue`; 0 after a warning for a control that
    // has no travel. Throws zorv::Exception for a parameter without a wire range.
    float getPositionFromDisplayValue(const QuarneId& quarneId, const std::string& controlId,
                                      float displayValue) const;
    // False (after a warning) while the preset itself, not a scene, is loaded.
    bool getSceneEditEnabledForNode(const std::string& groupId, const NodeId& nodeId) const;
    bool getFxLoop1SceneEditEnabled() const;
    bool getFxLoop2SceneEditEnabled() const;
    std::vector<std::string> getSceneList() const;
    std::vector<DisplayParameterData> getActiveDisplayParameters() const;

    // The error signal that reports the device's preset error `code`; null for a code the device does not
    // define (0, or above 28), which is reported nowhere.
    Signal<void()>* presetErrorSignal(uint32_t code);

    // Event signals.
    Signal<void(std::string displayName, bool isDirty, bool isFavorite)> CurrentPresetInfoChanged;
    Signal<void(std::string presetJson)> CurrentPresetDataReceived;
    Signal<void(TabType tab, unsigned int setlistSlot, unsigned int setlistSongSlot, unsigned int songSlot,
                unsigned int songPresetSlot, unsigned int presetSlot, bool sync)>
        PresetLoaded;
    Signal<void(std::vector<PresetDisplayData> presets)> UserPresetListUpdate;
    // User slots, in favourite order.
    Signal<void(std::vector<unsigned int> favorites)> FavoritePresetListUpdate;
    Signal<void(std::vector<PresetDisplayData> presets)> FactoryPresetListUpdate;
    Signal<void(std::vector<PresetDisplayData> presets)> CloudPresetListUpdate;
    Signal<void(std::vector<PresetSlot> entries)> PresetListEntriesChanged;
    Signal<void(unsigned int oldSlot, unsigned int newSlot)> PresetMoved;
    Signal<void(unsigned int oldSlot, unsigned int newSlot)> FavoritePresetMoved;
    Signal<void(std::vector<FavoriteSlot> entries)> FavoriteListEntriesChanged;
    Signal<void(unsigned int favoriteSlot, unsigned int presetSlot, PresetDisplayData preset)>
        FavoritePresetAdded;
    Signal<void(unsigned int favoriteSlot, unsigned int presetSlot)> FavoritePresetRemoved;
    Signal<void(PresetDisplayData preset)> CloudPresetAdded;
    Signal<void(unsigned int cloudSlot)> CloudPresetRemoved;
    // `isLocal` is true when the change is shown before the device has confirmed it.
    Signal<void(std::string groupId, std::string nodeId, std::string parameterId,
                DisplayDataVariant displayData, bool isLocal)>
        ParameterChanged;
    // The device's echo of a change this application made: the device took it. The value was shown when the
    // change was made, so the echo itself is not published as a change (it could be older than a later one).
    // `settled` is true when no later change of the parameter made here still waits for its echo: the device
    // then holds what is shown.
    Signal<void(std::string groupId, std::string nodeId, std::string parameterId, bool settled)>
        ParameterChangeConfirmed;
    Signal<void(std::string destGroup, std::string sourceGroup, std::string movedNodeId,
                std::string nodeIdInsertLocation, std::string newNodeId, std::string displayName)>
        NodeMoved;
    Signal<void(std::string destGroup, std::string replacedNodeId, std::string displayName, NodeData node)>
        NodeReplaced;
    Signal<void(std::string groupId, std::string nodeIdInsertLocation, std::string displayName,
                NodeData node)>
        NodeInserted;
    Signal<void(std::string destGroup, std::string removedNode, std::string displayName)> NodeRemoved;
    Signal<void(SignalChain chain, bool sceneLoaded)> SignalChainUpdated;
    Signal<void(ProductProfile profile)> ProductProfileReceived;
    Signal<void(FootswitchAssignments assignments)> FootswitchAssignmentsChanged;
    Signal<void(FootswitchAddress address, unsigned int functionIndex, const FootswitchFunction& function)>
        FootswitchAssignmentChanged;
    Signal<void(FootswitchAddress address, unsigned int functionIndex)> FootswitchAssignmentCleared;
    Signal<void(bool enabled)> FxLoop1EnableChanged;
    Signal<void(bool enabled)> FxLoop2EnableChanged;
    Signal<void(bool bypassed)> FxLoop1BypassChanged;
    Signal<void(bool bypassed)> FxLoop2BypassChanged;
    Signal<void(ExpPedalAssignments assignments)> ExpPedalAssignmentsUpdated;
    Signal<void(ExpPedalType pedal, ExpressionPedalFunction function)> ExpPedalAssignmentAdded;
    Signal<void(ExpPedalType pedal, int index, ExpressionPedalFunction function)> ExpPedalAssignmentChanged;
    Signal<void(ExpPedalType pedal, int index)> ExpPedalAssignmentRemoved;
    Signal<void(bool on)> AmpControl1Changed;
    Signal<void(bool on)> AmpControl2Changed;
    Signal<void(float level)> PresetLevelChanged;
    Signal<void(bool spillover)> PresetSpilloverChanged;
    Signal<void(bool enabled, OutputType outputType)> HeadphoneOutputStateChanged;
    Signal<void(bool enabled, OutputType outputType)> Output1StateChanged;
    Signal<void(bool enabled, OutputType outputType)> Output2StateChanged;
    Signal<void(std::string impedanceMode)> InputImpedanceChanged;
    Signal<void(int slot)> NextEmptyPresetSlotReceived;
    Signal<void(OnLoadMidiMsgAssignments assignments)> onLoadMidiMsgAssignmentsUpdated;
    Signal<void(OnLoadMidiMessageFunction message)> onLoadMidiMsgAssignmentAdded;
    Signal<void(unsigned int index)> onLoadMidiMsgAssignmentRemoved;
    Signal<void(unsigned int index, OnLoadMidiMessageFunction message)> onLoadMidiMsgAssignmentChanged;
    Signal<void(FootswitchAddress address, LinkGroup linkGroup)> FootswitchLinkGroupSet;
    Signal<void(float milliseconds)> ExpAutoOffTimeSet;
    Signal<void(std::string quarneId, std::vector<BlockPresetData> blockPresets)> BlockPresetUpdated;
    Signal<void(SceneSlot slot, std::string sceneName)> sceneLoaded;
    Signal<void(SceneSlot slot, std::string sceneName)> sceneCreated;
    Signal<void(SceneSlot slot)> sceneDeleted;
    Signal<void(std::string quarneId, int index)> onLoadDefaultChanged;
    Signal<void(std::string groupId, std::string nodeId, bool enabled)> nodeSceneEditSet;
    Signal<void(SceneSlot slot, std::string sceneName)> sceneNameChanged;
    Signal<void(bool enabled)> fxLoop1SceneEditSet;
    Signal<void(bool enabled)> fxLoop2SceneEditSet;
    Signal<void(std::string presetJson, PresetListType listType, unsigned int slot)> ExportPresetResponse;
    Signal<void(std::string presetJson, PresetListType listType, unsigned int slot)> ImportPresetResponse;
    Signal<void(std::string nodeJson, std::string groupId, std::string nodeId)> NodeJsonResponse;
    Signal<void(std::string replacedNodeId, std::string originalNodeId, std::string groupId)>
        UndoReplaceNodeResponse;
    Signal<void(std::vector<std::string> sceneNames)> sceneListResponse;
    Signal<void(SceneSlot oldSlot, SceneSlot newSlot)> sceneMoved;
    Signal<void(FootswitchAddress address, bool isActive)> FootswitchEffectsStateChanged;
    // Keyed by unit id.
    Signal<void(std::map<std::string, std::vector<BlockPresetData>> blockPresets)> AllBlockPresetsReceived;
    Signal<void(RgbColor color)> PresetFootswitchColorActiveChanged;
    Signal<void(RgbColor color)> PresetFootswitchColorInactiveChanged;
    // The whole active list each time, empty once cleared.
    Signal<void(std::vector<DisplayParameterData> parameters)> DisplayParametersChanged;

    // Error signals, in the order of the device's preset error codes 1 to 28.
    Signal<void()> addCloudPresetFailed;
    Signal<void()> addFavoritePresetFailed;
    Signal<void()> changeParameterFailed;
    Signal<void()> clearUserPresetFailed;
    Signal<void()> insertNodeFailed;
    Signal<void()> loadPresetFailed;
    Signal<void()> moveFavoritePresetFailed;
    Signal<void()> moveNodeFailed;
    Signal<void()> moveUserPresetFailed;
    Signal<void()> removeCloudPresetFailed;
    Signal<void()> removeFavoritePresetFailed;
    Signal<void()> removeNodeFailed;
    Signal<void()> renameCurrentPresetFailed;
    Signal<void()> replaceNodeFailed;
    Signal<void()> saveCurrentPresetFailed;
    Signal<void()> switchTemplateFailed;
    // The device gives codes 17 to 21, 27 and 28 no documented cause.
    Signal<void()> presetError17;
    Signal<void()> presetError18;
    Signal<void()> presetError19;
    Signal<void()> presetError20;
    Signal<void()> presetError21;
    Signal<void()> addOnLoadMidiMsgAssignmentFailed;
    Signal<void()> removeOnLoadMidiMsgAssignmentFailed;
    Signal<void()> changeOnLoadMidiMsgAssignmentFailed;
    Signal<void()> ImportPresetFailed;
    Signal<void()> PresetLimitReached;
    Signal<void()> presetError27;
    Signal<void()> presetError28;

private:
    ModelRefs& mModels;
};

inline Signal<void()>* PresetInterface::presetErrorSignal(uint32_t code)
{
    // Indexed by code - 1.
    static constexpr Signal<void()> PresetInterface::*kByCode[] = {
        &PresetInterface::addCloudPresetFailed,
        &PresetInterface::addFavoritePresetFailed,
        &PresetInterface::changeParameterFailed,
        &PresetInterface::clearUserPresetFailed,
        &PresetInterface::insertNodeFailed,
        &PresetInterface::loadPresetFailed,
        &PresetInterface::moveFavoritePresetFailed,
        &PresetInterface::moveNodeFailed,
        &PresetInterface::moveUserPresetFailed,
        &PresetInterface::removeCloudPresetFailed,
        &PresetInterface::removeFavoritePresetFailed,
        &PresetInterface::removeNodeFailed,
        &PresetInterface::renameCurrentPresetFailed,
        &PresetInterface::replaceNodeFailed,
        &PresetInterface::saveCurrentPresetFailed,
        &PresetInterface::switchTemplateFailed,
        &PresetInterface::presetError17,
        &PresetInterface::presetError18,
        &PresetInterface::presetError19,
        &PresetInterface::presetError20,
        &PresetInterface::presetError21,
        &PresetInterface::addOnLoadMidiMsgAssignmentFailed,
        &PresetInterface::removeOnLoadMidiMsgAssignmentFailed,
        &PresetInterface::changeOnLoadMidiMsgAssignmentFailed,
        &PresetInterface::ImportPresetFailed,
        &PresetInterface::PresetLimitReached,
        &PresetInterface::presetError27,
        &PresetInterface::presetError28,
    };
    constexpr uint32_t kCodeCount = sizeof(kByCode) / sizeof(kByCode[0]);
    static_assert(kCodeCount == 28, "one error signal per preset error code");
    if (code == 0 || code > kCodeCount) {
        return nullptr;
    }
    return &(this->*kByCode[code - 1]);
}

} // namespace zorv
