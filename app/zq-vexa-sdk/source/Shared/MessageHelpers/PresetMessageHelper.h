/*
 * Declares the stateless builders for preset messages, from lists and loading to nodes,
 * assignments, scenes and block presets. A caller picks the function for one message, passes plain
 * values and receives a unique_ptr to a protobuf envelope that it then owns. Many functions come
 * in pairs, a command such as getMoveNode() and an announcement such as getNodeMoved(), or a
 * request and its response. The two halves do not call each other and share no state. Argument
 * order differs between some related functions, and several take neighbouring arguments of one
 * type, so check the order at each call.
 */
#pragma once

#include "QuarneMessageZQV.pb.h"
#include "Shared/AssignmentTypes.h"
#include "Shared/ColorTypes.h"
#include "Shared/PresetTypes.h"
#include "Shared/SceneTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace zorv {

// Factories of the preset group: one per leaf, four for the leaves whose value may be of any parameter
// type. Arguments are copied as given; preset, scene and block-preset payloads arrive already compressed.
class PresetMessageHelper
{
public:
    // Everything is reached through the class name. Deleting the constructor keeps callers from
    // creating objects that would hold nothing.
    PresetMessageHelper() = delete;

    // Preset lists, loading, the current preset, favourites, cloud presets, export and import.
    static std::unique_ptr<QuarneMessageZQV> getCurrentPresetInfoRequest();
    static std::unique_ptr<QuarneMessageZQV> getCurrentPresetDataRequest();
    // sceneLoaded has no default, so the caller must state it with each new payload.
    static std::unique_ptr<QuarneMessageZQV> getCurrentPresetDataChanged(const std::string& presetJson,
                                                                         bool sceneLoaded);
    static std::unique_ptr<QuarneMessageZQV> getPresetListRequest(PresetListType listType);
    // The order of entries is significant, because the message built from them does not contain
    // their slot numbers. Sort the vector before calling.
    static std::unique_ptr<QuarneMessageZQV>
    getPresetListResponse(PresetListType listType, const std::vector<PresetListEntry>& entries);
    static std::unique_ptr<QuarneMessageZQV> getFavoriteListRequest();
    static std::unique_ptr<QuarneMessageZQV>
    getFavoriteListResponse(const std::vector<FavoriteListEntry>& entries);
    static std::unique_ptr<QuarneMessageZQV> getPresetDataRequest(PresetListType listType,
                                                                  unsigned int presetSlot);
    // Takes the list and slot that getPresetDataRequest() takes, followed by the data, so an
    // answer can name the preset it belongs to.
    static std::unique_ptr<QuarneMessageZQV>
    getPresetDataChanged(PresetListType listType, unsigned int presetSlot, const std::string& presetJson);
    // Five unsigned numbers follow the tab, and swapping any two of them compiles. Keep the order
    // setlist, setlist song, song, song preset, preset.
    static std::unique_ptr<QuarneMessageZQV> getLoadPreset(TabType tab, unsigned int setlistSlot,
                                                           unsigned int setlistSongSlot,
                                                           unsigned int songSlot, unsigned int songPresetSlot,
                                                           unsigned int presetSlot);
    // Takes the arguments of getLoadPreset() in the same order, with sync at the end, so a load
    // command's values can be passed on unchanged.
    static std::unique_ptr<QuarneMessageZQV>
    getPresetLoaded(TabType tab, unsigned int setlistSlot, unsigned int setlistSongSlot,
                    unsigned int songSlot, unsigned int songPresetSlot, unsigned int presetSlot, bool sync);
    // Has no slot argument because it concerns the current preset only.
    static std::unique_ptr<QuarneMessageZQV> getRenameCurrentPreset(const std::string& displayName);
    static std::unique_ptr<QuarneMessageZQV> getSaveCurrentPreset(unsigned int userSlot);
    static std::unique_ptr<QuarneMessageZQV> getClearUserPreset(unsigned int userSlot);
    // Old position first, as in the other move functions of this class. Both arguments are
    // unsigned, so a reversed call is accepted and describes the opposite move.
    static std::unique_ptr<QuarneMessageZQV> getMoveUserPreset(unsigned int oldSlot, unsigned int newSlot);
    static std::unique_ptr<QuarneMessageZQV> getAddCloudPreset(const std::string& presetJson);
    static std::unique_ptr<QuarneMessageZQV> getRemoveCloudPreset(unsigned int cloudSlot);
    static std::unique_ptr<QuarneMessageZQV> getAddFavorite(unsigned int presetSlot);
    static std::unique_ptr<QuarneMessageZQV> getMoveFavorite(unsigned int oldSlot, unsigned int newSlot);
    // Expects the slot of the preset, not a position in the favourites list, although both are
    // plain unsigned numbers.
    static std::unique_ptr<QuarneMessageZQV> getRemoveFavorite(unsigned int presetSlot);
    static std::unique_ptr<QuarneMessageZQV> getCurrentPresetInfoChanged(const std::string& displayName,
                                                                         bool isDirty, bool isFavorite);
    // Reads the slot of each entry, so that member must be filled in here, whereas
    // getPresetListResponse() ignores it.
    static std::unique_ptr<QuarneMessageZQV> getPresetChanged(PresetListType listType,
                                                              const std::vector<PresetListEntry>& entries);
    static std::unique_ptr<QuarneMessageZQV> getUserPresetMoved(unsigned int oldSlot, unsigned int newSlot);
    // The active colour comes before the inactive one. Both have the same type, so the compiler
    // does not notice a swap.
    static std::unique_ptr<QuarneMessageZQV>
    getCloudPresetAdded(const std::string& displayName, RgbColor activeColor, RgbColor inactiveColor);
    static std::unique_ptr<QuarneMessageZQV> getCloudPresetRemoved(unsigned int cloudSlot);
    static std::unique_ptr<QuarneMessageZQV> getFavoriteAdded(unsigned int favoriteSlot,
                                                              unsigned int presetSlot);
    // Reads both the favourite slot and the preset slot of each entry, so fill in both before
    // calling.
    static std::unique_ptr<QuarneMessageZQV>
    getFavoriteChanged(const std::vector<FavoriteListEntry>& entries);
    static std::unique_ptr<QuarneMessageZQV> getFavoriteRemoved(unsigned int favoriteSlot,
                                                                unsigned int presetSlot);
    static std::unique_ptr<QuarneMessageZQV> getFavoriteMoved(unsigned int oldSlot, unsigned int newSlot);
    static std::unique_ptr<QuarneMessageZQV> getPresetErrorMessage(const PresetError& error);
    static std::unique_ptr<QuarneMessageZQV> getCurrentPresetDataJsonRequest();
    static std::unique_ptr<QuarneMessageZQV> getCurrentPresetDataJsonResponse(const std::string& presetJson);
    // Needs no song-preset or preset slot, because the preset itself is handed over as JSON.
    static std::unique_ptr<QuarneMessageZQV> getLoadPresetDetached(TabType tab, unsigned int setlistSlot,
                                                                   unsigned int setlistSongSlot,
                                                                   unsigned int songSlot,
                                                                   const std::string& presetJson);
    static std::unique_ptr<QuarneMessageZQV> getRequestNextEmptyPresetSlot(unsigned int afterSlot);
    static std::unique_ptr<QuarneMessageZQV> getNextEmptyPresetSlotResponse(unsigned int presetSlot);
    static std::unique_ptr<QuarneMessageZQV> getExportPresetRequest(PresetListType listType,
                                                                    unsigned int presetSlot);
    // The JSON comes first here and in getImportPresetResponse(), while getPresetDataChanged()
    // takes it last.
    static std::unique_ptr<QuarneMessageZQV>
    getExportPresetResponse(const std::string& presetJson, PresetListType listType, unsigned int presetSlot);
    static std::unique_ptr<QuarneMessageZQV> getImportPresetRequest(const std::string& presetJson);
    static std::unique_ptr<QuarneMessageZQV>
    getImportPresetResponse(const std::string& presetJson, PresetListType listType, unsigned int presetSlot);

    // Nodes, parameters, templates and the product profile.
    static std::unique_ptr<QuarneMessageZQV> getChangeParameter(const std::string& groupId,
                                                                const std::string& nodeId,
                                                                const std::string& parameterId, bool value);
    // Chosen for int and for smaller integer types, which promote to int. An unsigned or long
    // argument matches no overload better than the others, so the call is ambiguous until it is
    // cast.
    static std::unique_ptr<QuarneMessageZQV> getChangeParameter(const std::string& groupId,
                                                                const std::string& nodeId,
                                                                const std::string& parameterId, int value);
    // Needs a real float: 0.5f selects this overload, while plain 0.5 is a double, which converts
    // equally well to bool, int and float and makes the call ambiguous.
    static std::unique_ptr<QuarneMessageZQV> getChangeParameter(const std::string& groupId,
                                                                const std::string& nodeId,
                                                                const std::string& parameterId, float value);
    // The value must already be a std::string. Wrap a literal, as in std::string("x"), because a
    // bare one selects the deleted overload below.
    static std::unique_ptr<QuarneMessageZQV> getChangeParameter(const std::string& groupId,
                                                                const std::string& nodeId,
                                                                const std::string& parameterId,
                                                                const std::string& value);
    // A literal would otherwise bind to the bool overload and send the wrong type.
    static std::unique_ptr<QuarneMessageZQV> getChangeParameter(const std::string& groupId,
                                                                const std::string& nodeId,
                                                                const std::string& parameterId,
                                                                const char* value) = delete;
    // The originator comes first here, before the ids, while getPresetLevelChanged() and the
    // footswitch colour announcements take it last. The rest of the arguments match
    // getChangeParameter().
    static std::unique_ptr<QuarneMessageZQV> getParameterChanged(int originatorId, const std::string& groupId,
                                                                 const std::string& nodeId,
                                                                 const std::string& parameterId, bool value);
    static std::unique_ptr<QuarneMessageZQV> getParameterChanged(int originatorId, const std::string& groupId,
                                                                 const std::string& nodeId,
                                                                 const std::string& parameterId, int value);
    // As with getChangeParameter(), a double has to be cast to float before the call. The type of
    // the value decides which overload builds the message.
    static std::unique_ptr<QuarneMessageZQV> getParameterChanged(int originatorId, const std::string& groupId,
                                                                 const std::string& nodeId,
                                                                 const std::string& parameterId, float value);
    static std::unique_ptr<QuarneMessageZQV> getParameterChanged(int originatorId, const std::string& groupId,
                                                                 const std::string& nodeId,
                                                                 const std::string& parameterId,
                                                                 const std::string& value);
    // A literal would otherwise bind to the bool overload and send the wrong type.
    static std::unique_ptr<QuarneMessageZQV> getParameterChanged(int originatorId, const std::string& groupId,
                                                                 const std::string& nodeId,
                                                                 const std::string& parameterId,
                                                                 const char* value) = delete;
    // Carries the inserted node as JSON, while the command getInsertNode() only names what to
    // insert through quarneId. A receiver can thus add the node from this message.
    static std::unique_ptr<QuarneMessageZQV> getNodeInserted(const std::string& groupId,
                                                             const std::string& nodeIdInsertLocation,
                                                             const std::string& nodeJson);
    // The three arguments are strings, so nothing but their order tells the group, the insert
    // location and quarneId apart.
    static std::unique_ptr<QuarneMessageZQV> getInsertNode(const std::string& groupId,
                                                           const std::string& nodeIdInsertLocation,
                                                           const std::string& quarneId);
    static std::unique_ptr<QuarneMessageZQV> getRemoveNode(const std::string& destGroup,
                                                           const std::string& nodeToRemove);
    static std::unique_ptr<QuarneMessageZQV> getNodeRemoved(const std::string& destGroup,
                                                            const std::string& removedNode);
    // Source group first, then destination group, then the node and its insert location. Both
    // groups have to be given, since neither has a default.
    static std::unique_ptr<QuarneMessageZQV> getMoveNode(const std::string& sourceGroup,
                                                         const std::string& destGroup,
                                                         const std::string& nodeIdToMove,
                                                         const std::string& nodeIdInsertLocation);
    // Keeps the argument order of getMoveNode(), so a command's values can be repeated in the
    // announcement.
    static std::unique_ptr<QuarneMessageZQV> getNodeMoved(const std::string& sourceGroup,
                                                          const std::string& destGroup,
                                                          const std::string& movedNodeId,
                                                          const std::string& nodeIdInsertLocation);
    // Names the replacement by quarneId. getNodeReplaced() reports the outcome with the node's
    // JSON in that place.
    static std::unique_ptr<QuarneMessageZQV> getReplaceNode(const std::string& destGroup,
                                                            const std::string& nodeIdToReplace,
                                                            const std::string& quarneId);
    static std::unique_ptr<QuarneMessageZQV> getNodeReplaced(const std::string& destGroup,
                                                             const std::string& replacedNodeId,
                                                             const std::string& nodeJson);
    static std::unique_ptr<QuarneMessageZQV> getProductProfileRequest();
    static std::unique_ptr<QuarneMessageZQV> getProductProfileResponse(const std::string& profileJson);
    static std::unique_ptr<QuarneMessageZQV> getSwitchTemplate(const std::string& templateType);
    static std::unique_ptr<QuarneMessageZQV> getTemplateSwitched(const std::string& templateType);
    static std::unique_ptr<QuarneMessageZQV> getNodeDefaultDisplayNamesRequest(const std::string& quarneId);
    // Adds a block index to the arguments of getInsertNode(). The index is unsigned, so a negative
    // int passed here wraps: -1 becomes 4294967295.
    static std::unique_ptr<QuarneMessageZQV>
    getInsertNodeAtBlockIndex(const std::string& groupId, const std::string& nodeIdInsertLocation,
                              const std::string& quarneId, unsigned int index);
    // Takes the arguments of getReplaceNode() plus an index. The shorter function has no way to
    // state one.
    static std::unique_ptr<QuarneMessageZQV> getReplaceNodeWithBlock(const std::string& destGroup,
                                                                     const std::string& nodeIdToReplace,
                                                                     const std::string& quarneId,
                                                                     unsigned int index);
    static std::unique_ptr<QuarneMessageZQV> getNodeJsonRequest(const std::string& groupId,
                                                                const std::string& nodeId);
    // The JSON leads and the two ids follow in the order of getNodeJsonRequest(), which lets a
    // requester match the reply to the node it asked for.
    static std::unique_ptr<QuarneMessageZQV> getNodeJsonResponse(const std::string& nodeJsonString,
                                                                 const std::string& groupId,
                                                                 const std::string& nodeId);
    // Takes the earlier node as complete JSON, where getReplaceNode() takes only a quarneId. The
    // caller must therefore have kept that JSON from before the replacement.
    static std::unique_ptr<QuarneMessageZQV> getUndoReplaceNode(const std::string& originalNodeJson,
                                                                const std::string& groupId,
                                                                const std::string& currentNodeIdToReplace);
    // Reports node ids only, without JSON, and puts the group last. The two node ids stand side by
    // side with one type, so watch their order.
    static std::unique_ptr<QuarneMessageZQV> getUndoReplaceNodeResponse(const std::string& replacedNodeId,
                                                                        const std::string& originalNodeId,
                                                                        const std::string& groupId);
    // The node id comes before the group id, the reverse of getChangeParameter() and
    // getNodeJsonRequest(). Both are strings, so the wrong order compiles.
    static std::unique_ptr<QuarneMessageZQV>
    getPasteBlock(const std::string& nodeId, const std::string& groupId, const std::string& nodeJson);
    static std::unique_ptr<QuarneMessageZQV> getRequestDisplayParameter(const std::string& groupId,
                                                                        const std::string& nodeId,
                                                                        const std::string& parameterId,
                                                                        bool value);
    // The overloads mirror those of getChangeParameter(), with the same argument order and the
    // same rules for picking one, so code that dispatches on a value type can treat both alike.
    static std::unique_ptr<QuarneMessageZQV> getRequestDisplayParameter(const std::string& groupId,
                                                                        const std::string& nodeId,
                                                                        const std::string& parameterId,
                                                                        int value);
    static std::unique_ptr<QuarneMessageZQV> getRequestDisplayParameter(const std::string& groupId,
                                                                        const std::string& nodeId,
                                                                        const std::string& parameterId,
                                                                        float value);
    // Takes the value as a std::string for the same reason as the other two families: a bare
    // literal is rejected at compile time.
    static std::unique_ptr<QuarneMessageZQV> getRequestDisplayParameter(const std::string& groupId,
                                                                        const std::string& nodeId,
                                                                        const std::string& parameterId,
                                                                        const std::string& value);
    // A literal would otherwise bind to the bool overload and send the wrong type.
    static std::unique_ptr<QuarneMessageZQV> getRequestDisplayParameter(const std::string& groupId,
                                                                        const std::string& nodeId,
                                                                        const std::string& parameterId,
                                                                        const char* value) = delete;

    // Preset settings, footswitch and expression-pedal assignments and on-load MIDI messages.
    static std::unique_ptr<QuarneMessageZQV> getEnableFxLoop1(bool enable);
    static std::unique_ptr<QuarneMessageZQV> getEnableFxLoop2(bool enable);
    static std::unique_ptr<QuarneMessageZQV> getFxLoop1EnableChanged(bool enable);
    static std::unique_ptr<QuarneMessageZQV> getFxLoop2EnableChanged(bool enable);
    // Bypass has its own message apart from getEnableFxLoop1(). Setting one flag says nothing
    // about the other, so a change of both takes two messages.
    static std::unique_ptr<QuarneMessageZQV> getSetFxLoop1Bypass(bool bypass);
    static std::unique_ptr<QuarneMessageZQV> getSetFxLoop2Bypass(bool bypass);
    static std::unique_ptr<QuarneMessageZQV> getFxLoop1BypassChanged(bool bypass);
    static std::unique_ptr<QuarneMessageZQV> getFxLoop2BypassChanged(bool bypass);
    // functionIndex selects one function of the footswitch, so a switch with two functions is
    // assigned in two calls. swap has no default and must be stated.
    static std::unique_ptr<QuarneMessageZQV> getSetFootswitchAssignment(FootswitchAddress footswitchAddress,
                                                                        unsigned int functionIndex,
                                                                        const std::string& functionJson,
                                                                        bool swap);
    static std::unique_ptr<QuarneMessageZQV> getClearFootswitchAssignment(FootswitchAddress footswitchAddress,
                                                                          unsigned int functionIndex);
    // No index is passed when adding, so the caller does not choose the position. Removing and
    // changing an assignment both need one.
    static std::unique_ptr<QuarneMessageZQV> getAddExpPedalAssignment(ExpPedalType pedal,
                                                                      const std::string& expPedalFuncJson);
    static std::unique_ptr<QuarneMessageZQV> getRemoveExpPedalAssignment(ExpPedalType pedal,
                                                                         unsigned int functionIndex);
    static std::unique_ptr<QuarneMessageZQV> getExpPedalAssignmentAdded(ExpPedalType pedal,
                                                                        const std::string& expPedalFuncJson);
    static std::unique_ptr<QuarneMessageZQV> getExpPedalAssignmentRemoved(ExpPedalType pedal,
                                                                          unsigned int functionIndex);
    // Takes the full JSON of the function at the given index, not just the part that differs.
    static std::unique_ptr<QuarneMessageZQV> getChangeExpPedalAssignment(ExpPedalType pedal,
                                                                         unsigned int functionIndex,
                                                                         const std::string& functionJson);
    static std::unique_ptr<QuarneMessageZQV> getExpPedalAssignmentChanged(ExpPedalType pedal,
                                                                          unsigned int functionIndex,
                                                                          const std::string& functionJson);
    static std::unique_ptr<QuarneMessageZQV> getSetAmpControl1(bool isActive);
    static std::unique_ptr<QuarneMessageZQV> getSetAmpControl2(bool isActive);
    static std::unique_ptr<QuarneMessageZQV> getAmpControl1Changed(bool isOn);
    static std::unique_ptr<QuarneMessageZQV> getAmpControl2Changed(bool isOn);
    static std::unique_ptr<QuarneMessageZQV> getSetPresetSpillover(bool isActive);
    static std::unique_ptr<QuarneMessageZQV> getPresetSpilloverChanged(bool isOn);
    // The mode is free text here, not an enum, so the compiler does not catch a misspelt value.
    static std::unique_ptr<QuarneMessageZQV>
    getSetPresetInputImpedanceMode(const std::string& presetInputImpedanceMode);
    static std::unique_ptr<QuarneMessageZQV>
    getPresetInputImpedanceModeChanged(const std::string& presetInputImpedanceMode);
    static std::unique_ptr<QuarneMessageZQV> getEnableHeadphoneOutput(bool enable, OutputType output);
    static std::unique_ptr<QuarneMessageZQV> getEnableOutput1(bool enable, OutputType output);
    static std::unique_ptr<QuarneMessageZQV> getEnableOutput2(bool enable, OutputType output);
    static std::unique_ptr<QuarneMessageZQV> getHeadphoneOutputStateChanged(bool enable, OutputType output);
    static std::unique_ptr<QuarneMessageZQV> getOutput1StateChanged(bool enable, OutputType output);
    static std::unique_ptr<QuarneMessageZQV> getOutput2StateChanged(bool enable, OutputType output);
    static std::unique_ptr<QuarneMessageZQV> getSetPresetLevel(float presetLevel);
    // The level comes first and the originator last. Both are numbers that convert into each
    // other, so a swapped call with 3 and 0.5f compiles and yields level 3.0 with originator 0.
    static std::unique_ptr<QuarneMessageZQV> getPresetLevelChanged(float presetLevel, int originatorId);
    static std::unique_ptr<QuarneMessageZQV>
    getAddOnLoadMidiMsgAssignment(const std::string& onLoadMidiMsgFuncJson);
    // Repeats the JSON of the added message but gives no index, while the removed and changed
    // announcements identify the message by its index.
    static std::unique_ptr<QuarneMessageZQV>
    getOnLoadMidiMsgAssignmentAdded(const std::string& onLoadMidiMsgFuncJson);
    static std::unique_ptr<QuarneMessageZQV> getRemoveOnLoadMidiMsgAssignment(unsigned int messageIndex);
    static std::unique_ptr<QuarneMessageZQV> getOnLoadMidiMsgAssignmentRemoved(unsigned int messageIndex);
    // The index picks the message and the JSON supplies its new content, in the same order as in
    // getOnLoadMidiMsgAssignmentChanged().
    static std::unique_ptr<QuarneMessageZQV> getChangeOnLoadMidiMsgAssignment(unsigned int messageIndex,
                                                                              const std::string& messageJson);
    static std::unique_ptr<QuarneMessageZQV>
    getOnLoadMidiMsgAssignmentChanged(unsigned int messageIndex, const std::string& messageJson);
    static std::unique_ptr<QuarneMessageZQV> getSetExpAutoOffTime(float expAutoOffTimeMS);
    static std::unique_ptr<QuarneMessageZQV> getExpAutoOffTimeSet(float expAutoOffTimeMS);
    static std::unique_ptr<QuarneMessageZQV> getFootswitchLinkGroupSet(FootswitchAddress address,
                                                                       LinkGroup linkGroup);
    static std::unique_ptr<QuarneMessageZQV>
    getFootswitchEffectsStateChanged(FootswitchAddress footswitchAddress, bool newIsActive);
    static std::unique_ptr<QuarneMessageZQV> getSetPresetFootswitchColorActive(RgbColor value);
    // Adds an originatorId that the setter lacks, so whoever announces the colour must know where
    // the change came from.
    static std::unique_ptr<QuarneMessageZQV> getPresetFootswitchColorActiveChanged(RgbColor color,
                                                                                   int originatorId);
    static std::unique_ptr<QuarneMessageZQV> getSetPresetFootswitchColorInactive(RgbColor value);
    static std::unique_ptr<QuarneMessageZQV> getPresetFootswitchColorInactiveChanged(RgbColor color,
                                                                                     int originatorId);

    // Scenes and block presets.
    static std::unique_ptr<QuarneMessageZQV> getSaveBlockPreset(const std::string& blockDisplayName,
                                                                const std::string& nodeId,
                                                                const std::string& groupId);
    // A block preset is addressed by index and quarneId together. The new name comes first, and
    // the other two follow in the order that getRemoveBlockPreset() uses.
    static std::unique_ptr<QuarneMessageZQV> getRenameBlockPreset(const std::string& blockDisplayName,
                                                                  unsigned int index,
                                                                  const std::string& quarneId);
    static std::unique_ptr<QuarneMessageZQV> getRemoveBlockPreset(unsigned int index,
                                                                  const std::string& quarneId);
    // The block list is spread over five separate vectors, and their types do not tie the lengths
    // together. Build them in one pass so that position i means the same block in each of them.
    static std::unique_ptr<QuarneMessageZQV>
    getBlockPresetUpdated(const std::string& quarneId, const std::vector<std::string>& blockNames,
                          const std::vector<bool>& dualCabsEnabled, const std::vector<std::string>& cab1Names,
                          const std::vector<std::string>& cab2Names, const std::vector<bool>& favoriteBlocks);
    static std::unique_ptr<QuarneMessageZQV> getSetOnLoadDefault(unsigned int index,
                                                                 const std::string& quarneId);
    // quarneId comes before the index here, the reverse of getSetOnLoadDefault().
    static std::unique_ptr<QuarneMessageZQV> getOnLoadDefaultChanged(const std::string& quarneId,
                                                                     unsigned int index);
    // Scene slots are signed ints, unlike the unsigned preset slots above, so a negative number
    // reaches this function unchanged.
    static std::unique_ptr<QuarneMessageZQV> getLoadScene(int sceneSlot);
    static std::unique_ptr<QuarneMessageZQV> getSceneLoaded(int sceneSlot, const std::string& sceneJson);
    static std::unique_ptr<QuarneMessageZQV> getCreateScene(const std::string& sceneName);
    // Supplies the slot that getCreateScene() could not name, so a receiver learns the new scene's
    // place from this announcement.
    static std::unique_ptr<QuarneMessageZQV> getSceneCreated(int sceneSlot, const std::string& sceneName);
    static std::unique_ptr<QuarneMessageZQV> getDeleteScene(int sceneSlot);
    static std::unique_ptr<QuarneMessageZQV> getSceneDeleted(int sceneSlot);
    static std::unique_ptr<QuarneMessageZQV>
    getSetNodeSceneEdit(const std::string& groupId, const std::string& nodeId, bool sceneEditEnable);
    // Matches getSetNodeSceneEdit() argument for argument, with the group before the node.
    static std::unique_ptr<QuarneMessageZQV>
    getNodeSceneEditSet(const std::string& groupId, const std::string& nodeId, bool sceneEditEnable);
    static std::unique_ptr<QuarneMessageZQV> getSetSceneName(int sceneSlot, const std::string& sceneName);
    static std::unique_ptr<QuarneMessageZQV> getSceneNameSet(int sceneSlot, const std::string& sceneName);
    static std::unique_ptr<QuarneMessageZQV> getSetFxLoop1SceneEdit(bool enable);
    static std::unique_ptr<QuarneMessageZQV> getFxLoop1SceneEditSet(bool enable);
    static std::unique_ptr<QuarneMessageZQV> getSetFxLoop2SceneEdit(bool enable);
    static std::unique_ptr<QuarneMessageZQV> getFxLoop2SceneEditSet(bool enable);
    static std::unique_ptr<QuarneMessageZQV> getMoveBlockPreset(unsigned int oldIndex, unsigned int newIndex,
                                                                const std::string& quarneId);
    // Identifies the source by node and group and the target by index. Here the node id comes
    // before the group id, as it does in getSaveBlockPreset().
    static std::unique_ptr<QuarneMessageZQV>
    getUpdateBlockPreset(unsigned int index, const std::string& nodeId, const std::string& groupId);
    // Receives names without slot numbers, so the order of the vector is the only clue to which
    // scene a name belongs to.
    static std::unique_ptr<QuarneMessageZQV> getSceneListResponse(const std::vector<std::string>& names);
    static std::unique_ptr<QuarneMessageZQV> getSceneListRequest();
    static std::unique_ptr<QuarneMessageZQV> getCurrentSceneDataRequest();
    // Takes SceneSlot values, while the announcement getSceneMoved() takes plain ints. Code that
    // reports a move it was asked for has to convert between the two.
    static std::unique_ptr<QuarneMessageZQV> getMoveScene(const SceneSlot& oldSceneSlot,
                                                          const SceneSlot& newSceneSlot);
    static std::unique_ptr<QuarneMessageZQV> getSceneMoved(int oldSceneSlot, int newSceneSlot);
    // Adds a scene slot to the name that getCreateScene() takes, so the message can refer to an
    // existing scene.
    static std::unique_ptr<QuarneMessageZQV> getCreateSceneFrom(const std::string& sceneName,
                                                                const SceneSlot& sceneSlot);
    // The scene setters for the two amp controls have no scene-specific announcement in this
    // class, unlike the scene-edit setters of the FX loops.
    static std::unique_ptr<QuarneMessageZQV> getSetSceneAmpControl1(bool isActive);
    static std::unique_ptr<QuarneMessageZQV> getSetSceneAmpControl2(bool isActive);
    static std::unique_ptr<QuarneMessageZQV> getRequestAllBlockPresets();
    // The whole collection arrives as one string, so the caller serialises it before the call.
    static std::unique_ptr<QuarneMessageZQV> getAllBlockPresetsResponse(const std::string& blockPresetsMap);
    // blockIndex is a signed int here, while the other block-preset functions take an unsigned
    // index. A value shared between them must be non-negative to mean the same block.
    static std::unique_ptr<QuarneMessageZQV> getSetFavoriteBlockPreset(const std::string& quarneId,
                                                                       int blockIndex, bool favorite);
};

} // namespace zorv
