/*
 * Attaches a log-writing slot to each preset signal named below and to one signal of the settings
 * facade. onDeviceConnectionEstablished runs this step first for each device object, with mDevice
 * already set and the handles of an earlier device dropped. When a signal fires, the wrapper made
 * by attach() calls the slot, which turns structured arguments into text, passes plain ones
 * through and writes a single line. The slots capture nothing, so they share no state with the
 * logger or with one another. A parameter left unnamed in a slot is received but not written.
 */
#include "trace/Whistleblower.h"

#include "Connection/CalvexVexa.h"
#include "trace/PresetForms.h"
#include "trace/TraceLine.h"

#include <map>
#include <string>
#include <vector>

using namespace trace;

// The preset facade's events in a fixed order (the settings facade's favourite-block-presets flag among
// them). The current preset's data and the import and export JSON are never written out: they are whole
// preset documents.
void Whistleblower::setupPresetInterfaceConnections()
{
    // Used only to reach the signals while attaching. The sequence below settles when each slot is
    // attached; the log's order follows the signals as they fire.
    zorv::PresetInterface& preset = mDevice->mPresetInterface;

    // The product profile, the current preset and the preset lists.
    attach(preset.ProductProfileReceived, [](const zorv::ProductProfile& profile) {
        // Conversion happens when the event arrives, not when the slot is attached. If it throws a
        // standard exception, attach() reports the failure at error level, this line is missing,
        // and the SDK's thread never sees the exception.
        writeParameterLine("ProductProfileReceived", productProfileText(profile));
    });
    // A preset named Clean with isDirty true and isFavorite false gives "CurrentPresetInfoChanged
    // called with parameters: [Clean] [true] [false] ".
    attach(preset.CurrentPresetInfoChanged, [](const std::string& name, bool isDirty, bool isFavorite) {
        writeParameterLine("CurrentPresetInfoChanged", name, isDirty, isFavorite);
    });
    // The line marks only the moment of arrival. Not even the size of the data is written, unlike
    // the backup data in BackupTransmitSuccess.
    attach(preset.CurrentPresetDataReceived,
           [](const std::string&) { writePlainLine("CurrentPresetDataReceived"); });
    attach(preset.SignalChainUpdated, [](const zorv::SignalChain& chain, bool sceneLoaded) {
        writeParameterLine("SignalChainUpdated", signalChainText(chain), sceneLoaded);
    });
    // The user, factory and cloud lists share one element type and one text form, so in the log
    // only the event name says which list was updated.
    attach(preset.UserPresetListUpdate, [](const std::vector<zorv::PresetDisplayData>& presets) {
        writeParameterLine("UserPresetListUpdate", presetDisplayListText(presets));
    });
    attach(preset.FactoryPresetListUpdate, [](const std::vector<zorv::PresetDisplayData>& presets) {
        writeParameterLine("FactoryPresetListUpdate", presetDisplayListText(presets));
    });
    attach(preset.CloudPresetListUpdate, [](const std::vector<zorv::PresetDisplayData>& presets) {
        writeParameterLine("CloudPresetListUpdate", presetDisplayListText(presets));
    });
    // Favourites arrive as bare numbers rather than display entries, hence a different form from
    // the three lists above.
    attach(preset.FavoritePresetListUpdate, [](const std::vector<unsigned int>& favorites) {
        writeParameterLine("FavoritePresetListUpdate", slotListText(favorites));
    });
    // Carries slot entries of type PresetSlot, not the PresetDisplayData of the list updates, so
    // the two kinds of line do not read alike.
    attach(preset.PresetListEntriesChanged, [](const std::vector<zorv::PresetSlot>& entries) {
        writeParameterLine("PresetListEntriesChanged", presetSlotListText(entries));
    });
    attach(preset.FavoriteListEntriesChanged, [](const std::vector<zorv::FavoriteSlot>& entries) {
        writeParameterLine("FavoriteListEntriesChanged", favoriteSlotListText(entries));
    });
    attach(preset.PresetMoved, [](unsigned int oldSlot, unsigned int newSlot) {
        writeParameterLine("PresetMoved", oldSlot, newSlot);
    });
    attach(preset.FavoritePresetMoved, [](unsigned int oldSlot, unsigned int newSlot) {
        writeParameterLine("FavoritePresetMoved", oldSlot, newSlot);
    });
    // Five unsigned slot numbers stand side by side, and a swapped pair would compile unnoticed,
    // so the write order must follow the signal. With slots 1, 2, 3, 4 and 5 and sync false, the
    // line ends in "[1] [2] [3] [4] [5] [false] " after the tab's text.
    attach(preset.PresetLoaded,
           [](zorv::TabType tab, unsigned int setlistSlot, unsigned int setlistSongSlot,
              unsigned int songSlot, unsigned int songPresetSlot, unsigned int presetSlot, bool sync) {
               writeParameterLine("PresetLoaded", tabTypeText(tab), setlistSlot, setlistSongSlot, songSlot,
                                  songPresetSlot, presetSlot, sync);
           });
    // The favourite slot precedes the preset slot, here and in FavoritePresetRemoved, so the two
    // lines can be compared position by position.
    attach(preset.FavoritePresetAdded,
           [](unsigned int favoriteSlot, unsigned int presetSlot, const zorv::PresetDisplayData& entry) {
               writeParameterLine("FavoritePresetAdded", favoriteSlot, presetSlot, presetDisplayText(entry));
           });
    attach(preset.FavoritePresetRemoved, [](unsigned int favoriteSlot, unsigned int presetSlot) {
        writeParameterLine("FavoritePresetRemoved", favoriteSlot, presetSlot);
    });
    attach(preset.CloudPresetAdded, [](const zorv::PresetDisplayData& entry) {
        writeParameterLine("CloudPresetAdded", presetDisplayText(entry));
    });
    // Gives the slot alone. To learn which preset it was, a reader has to go back to earlier cloud
    // lines in the log.
    attach(preset.CloudPresetRemoved,
           [](unsigned int cloudSlot) { writeParameterLine("CloudPresetRemoved", cloudSlot); });

    // Nodes, parameters, effects loops, import and export replies and the assignments.
    attach(preset.NodeInserted, [](const std::string& groupId, const std::string& location,
                                   const std::string& displayName, const zorv::NodeData& node) {
        // The prefix is joined to the node's text before the call, so both share one bracket:
        // "[zorv::NodeData = ...] ". Passed as two arguments, they would land in two brackets and
        // shift the positions that readers rely on.
        writeParameterLine("NodeInserted", groupId, location, displayName,
                           "zorv::NodeData = " + nodeText(node));
    });
    attach(preset.NodeRemoved,
           [](const std::string& groupId, const std::string& removedNode, const std::string& displayName) {
               writeParameterLine("NodeRemoved", groupId, removedNode, displayName);
           });
    // The destination group comes before the source group, the reverse of the old-then-new order
    // in PresetMoved. All six values are strings, so nothing but this order tells them apart.
    attach(preset.NodeMoved,
           [](const std::string& destGroup, const std::string& sourceGroup, const std::string& movedNodeId,
              const std::string& location, const std::string& newNodeId, const std::string& displayName) {
               writeParameterLine("NodeMoved", destGroup, sourceGroup, movedNodeId, location, newNodeId,
                                  displayName);
           });
    attach(preset.NodeReplaced, [](const std::string& groupId, const std::string& replacedNodeId,
                                   const std::string& displayName, const zorv::NodeData& node) {
        // The node that went is known only by its id, while the one that took its place is written
        // in full, in the same labelled bracket as for NodeInserted.
        writeParameterLine("NodeReplaced", groupId, replacedNodeId, displayName,
                           "zorv::NodeData = " + nodeText(node));
    });
    // Here the JSON is written whole, in the first bracket, so the line grows with the node. The
    // import and export replies below leave their JSON out.
    attach(preset.NodeJsonResponse,
           [](const std::string& nodeJson, const std::string& groupId, const std::string& nodeId) {
               writeParameterLine("NodeJsonResponse", nodeJson, groupId, nodeId);
           });
    // The group id comes last here, whereas NodeInserted, NodeRemoved and NodeReplaced put it
    // first.
    attach(preset.UndoReplaceNodeResponse, [](const std::string& replacedNodeId,
                                              const std::string& originalNodeId, const std::string& groupId) {
        writeParameterLine("UndoReplaceNodeResponse", replacedNodeId, originalNodeId, groupId);
    });
    // The variant is reduced to a string before it reaches the line. Its number format is
    // therefore settled in displayDataText, and the line stream's two decimals no longer apply to
    // it.
    attach(preset.ParameterChanged,
           [](const std::string& groupId, const std::string& nodeId, const std::string& parameterId,
              const zorv::DisplayDataVariant& displayData, bool isLocal) {
               writeParameterLine("ParameterChanged", groupId, nodeId, parameterId,
                                  displayDataText(displayData), isLocal);
           });
    // Carries no value, only the ids and the settled flag; the value itself is found in the
    // ParameterChanged lines for the same ids.
    attach(preset.ParameterChangeConfirmed,
           [](const std::string& groupId, const std::string& nodeId, const std::string& parameterId,
              bool settled) {
               writeParameterLine("ParameterChangeConfirmed", groupId, nodeId, parameterId, settled);
           });
    // Each effects loop has separate enable and bypass signals, and a line gives just the one
    // flag. To work out a loop's state from the log, take the latest line of both kinds.
    attach(preset.FxLoop1EnableChanged,
           [](bool enabled) { writeParameterLine("FxLoop1EnableChanged", enabled); });
    attach(preset.FxLoop2EnableChanged,
           [](bool enabled) { writeParameterLine("FxLoop2EnableChanged", enabled); });
    attach(preset.FxLoop1BypassChanged,
           [](bool bypassed) { writeParameterLine("FxLoop1BypassChanged", bypassed); });
    attach(preset.FxLoop2BypassChanged,
           [](bool bypassed) { writeParameterLine("FxLoop2BypassChanged", bypassed); });
    // The unnamed string is the JSON, kept out of the line. What remains is the list type and the
    // slot, so a reply for slot 7 ends in "[7] ".
    attach(preset.ImportPresetResponse,
           [](const std::string&, zorv::PresetListType listType, unsigned int slot) {
               writeParameterLine("ImportPresetResponse", presetListTypeText(listType), slot);
           });
    attach(preset.ExportPresetResponse,
           [](const std::string&, zorv::PresetListType listType, unsigned int slot) {
               writeParameterLine("ExportPresetResponse", presetListTypeText(listType), slot);
           });
    attach(preset.PresetLimitReached, [] { writePlainLine("PresetLimitReached"); });
    // Writes the whole set of pedal assignments, while the three signals that follow report a
    // single one each.
    attach(preset.ExpPedalAssignmentsUpdated, [](const zorv::ExpPedalAssignments& assignments) {
        writeParameterLine("ExpPedalAssignmentsUpdated", expPedalAssignmentsText(assignments));
    });
    // The index is a signed int, unlike the unsigned index of the footswitch signals, so a
    // negative value would be printed with its minus sign.
    attach(preset.ExpPedalAssignmentChanged,
           [](zorv::ExpPedalType pedal, int index, const zorv::ExpressionPedalFunction& function) {
               writeParameterLine("ExpPedalAssignmentChanged", expPedalTypeText(pedal), index,
                                  expPedalFunctionText(function));
           });
    // The signal gives no index, so the line cannot say at which position the function was added.
    attach(preset.ExpPedalAssignmentAdded,
           [](zorv::ExpPedalType pedal, const zorv::ExpressionPedalFunction& function) {
               writeParameterLine("ExpPedalAssignmentAdded", expPedalTypeText(pedal),
                                  expPedalFunctionText(function));
           });
    attach(preset.ExpPedalAssignmentRemoved, [](zorv::ExpPedalType pedal, int index) {
        writeParameterLine("ExpPedalAssignmentRemoved", expPedalTypeText(pedal), index);
    });
    // Writes the complete set in one bracket. The changed and cleared events below name one
    // footswitch address and one index instead.
    attach(preset.FootswitchAssignmentsChanged, [](const zorv::FootswitchAssignments& assignments) {
        writeParameterLine("FootswitchAssignmentsChanged", footswitchAssignmentsText(assignments));
    });

    // Footswitch assignments, outputs, levels, colours, on-load MIDI, scenes and block presets.
    attach(preset.FootswitchAssignmentChanged,
           [](zorv::FootswitchAddress address, unsigned int index, const zorv::FootswitchFunction& function) {
               // The address is written as a name and the function as its tag, giving three
               // brackets: address, index, tag.
               writeParameterLine("FootswitchAssignmentChanged", footswitchAddressName(address), index,
                                  functionTag(function));
           });
    attach(preset.FootswitchAssignmentCleared, [](zorv::FootswitchAddress address, unsigned int index) {
        writeParameterLine("FootswitchAssignmentCleared", footswitchAddressName(address), index);
    });
    // The two outputs and the headphone output report the same pair of values, so the number or
    // word in the event name is the only sign of which one changed.
    attach(preset.Output1StateChanged, [](bool enabled, zorv::OutputType type) {
        writeParameterLine("Output1StateChanged", enabled, outputTypeText(type));
    });
    attach(preset.Output2StateChanged, [](bool enabled, zorv::OutputType type) {
        writeParameterLine("Output2StateChanged", enabled, outputTypeText(type));
    });
    attach(preset.HeadphoneOutputStateChanged, [](bool enabled, zorv::OutputType type) {
        writeParameterLine("HeadphoneOutputStateChanged", enabled, outputTypeText(type));
    });
    // The level is rounded to two decimals in the line, so 0.756 is written as [0.76] and changes
    // smaller than that can look like repeats.
    attach(preset.PresetLevelChanged, [](float level) { writeParameterLine("PresetLevelChanged", level); });
    attach(preset.PresetSpilloverChanged, [](bool on) { writeParameterLine("PresetSpilloverChanged", on); });
    attach(preset.AmpControl1Changed, [](bool on) { writeParameterLine("AmpControl1Changed", on); });
    attach(preset.AmpControl2Changed, [](bool on) { writeParameterLine("AmpControl2Changed", on); });
    // The colour is taken by value here and by const reference in SongPresetAssigned. Either
    // works, because the wrapper in attach() hands its arguments on as const references that the
    // slot may copy.
    attach(preset.PresetFootswitchColorActiveChanged, [](zorv::RgbColor color) {
        writeParameterLine("PresetFootswitchColorActiveChanged", rgbColorText(color));
    });
    attach(preset.PresetFootswitchColorInactiveChanged, [](zorv::RgbColor color) {
        writeParameterLine("PresetFootswitchColorInactiveChanged", rgbColorText(color));
    });
    // From here on many signal names begin with a small letter, and the lines copy that spelling;
    // a case-sensitive search must do the same.
    attach(preset.onLoadMidiMsgAssignmentsUpdated, [](const zorv::OnLoadMidiMsgAssignments& assignments) {
        writeParameterLine("onLoadMidiMsgAssignmentsUpdated", onLoadMidiListText(assignments));
    });
    attach(preset.onLoadMidiMsgAssignmentAdded, [](const zorv::OnLoadMidiMessageFunction& message) {
        writeParameterLine("onLoadMidiMsgAssignmentAdded", onLoadMidiMessageText(message));
    });
    attach(preset.onLoadMidiMsgAssignmentRemoved,
           [](unsigned int index) { writeParameterLine("onLoadMidiMsgAssignmentRemoved", index); });
    // The index comes first and the message as it now stands second. The earlier message is not
    // part of the signal, so the line cannot show what was replaced.
    attach(preset.onLoadMidiMsgAssignmentChanged,
           [](unsigned int index, const zorv::OnLoadMidiMessageFunction& message) {
               writeParameterLine("onLoadMidiMsgAssignmentChanged", index, onLoadMidiMessageText(message));
           });
    attach(preset.onLoadDefaultChanged, [](const std::string& unitId, int index) {
        writeParameterLine("onLoadDefaultChanged", unitId, index);
    });
    // The slot is written as a name and the scene's own name follows in its own bracket. An empty
    // name still yields a bracket pair, "[] ", so the positions hold.
    attach(preset.sceneLoaded, [](zorv::SceneSlot slot, const std::string& name) {
        writeParameterLine("sceneLoaded", sceneSlotName(slot), name);
    });
    attach(preset.sceneCreated, [](zorv::SceneSlot slot, const std::string& name) {
        writeParameterLine("sceneCreated", sceneSlotName(slot), name);
    });
    // Only the slot is known at this point; the scene's name has to be taken from an earlier line
    // for the same slot.
    attach(preset.sceneDeleted,
           [](zorv::SceneSlot slot) { writeParameterLine("sceneDeleted", sceneSlotName(slot)); });
    attach(preset.sceneNameChanged, [](zorv::SceneSlot slot, const std::string& name) {
        writeParameterLine("sceneNameChanged", sceneSlotName(slot), name);
    });
    // The reply holds names without slots, so it cannot be matched to the other scene lines by
    // slot name, only by scene name.
    attach(preset.sceneListResponse, [](const std::vector<std::string>& names) {
        writeParameterLine("sceneListResponse", sceneNameListText(names));
    });
    attach(preset.nodeSceneEditSet, [](const std::string& groupId, const std::string& nodeId, bool enabled) {
        writeParameterLine("nodeSceneEditSet", groupId, nodeId, enabled);
    });
    attach(preset.fxLoop1SceneEditSet,
           [](bool enabled) { writeParameterLine("fxLoop1SceneEditSet", enabled); });
    attach(preset.fxLoop2SceneEditSet,
           [](bool enabled) { writeParameterLine("fxLoop2SceneEditSet", enabled); });
    // The map covers the block presets of many units at once, so the slot ignores it and notes
    // only that it came. BlockPresetUpdated writes the list for a single unit.
    attach(preset.AllBlockPresetsReceived,
           [](const std::map<std::string, std::vector<zorv::BlockPresetData>>&) {
               writePlainLine("AllBlockPresetsReceived");
           });
    attach(preset.BlockPresetUpdated,
           [](const std::string& unitId, const std::vector<zorv::BlockPresetData>& blockPresets) {
               writeParameterLine("BlockPresetUpdated", unitId, blockPresetListText(blockPresets));
           });
    // Belongs to the settings facade, so it is reached through mDevice and not through preset.
    // Attaching it in the settings step as well would write every change twice.
    attach(mDevice->mSettingsInterface.ShowFavoriteBlockPresetsChanged,
           [](bool show) { writeParameterLine("ShowFavoriteBlockPresetsChanged", show); });
}
