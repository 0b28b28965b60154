/*
 * Gives access to presets, their signal chain, scenes, assignments and block presets in two ways.
 * Commands queue one handler call each and return no result. The const getters at the end run on
 * the caller's thread instead: the converting ones ask the translator of the current preset model,
 * and those for scene and display-parameter state copy it while they hold stateMutex. A getter
 * therefore shows what the model holds at that moment, and a change that was only just queued may
 * not be in it yet.
 */
#include "Interfaces/PresetInterface.h"

#include "Handlers/PresetHandler.h"
#include "Models/CurrentPresetModel.h"
#include "dsp4-core/CddAcdTranslator/WireValueTranslator.h"
#include "dsp4-utility/Exception.h"
#include "dsp4-utility/QuarneDebug.h"

#include <exception>
#include <iterator>
#include <mutex>
#include <utility>

namespace zorv {

namespace {

// The scene-edit nodes of this group are kept in a list of their own. getSceneEditEnabledForNode
// compares the caller's group id with this text, so the spelling and case must match exactly.
constexpr const char* kSplitMixGroup = "SplitMix";

// The effects loops are units of the graph but have no control definition: their names are fixed here.
struct FxLoopNames
{
    // Compared by content with the id that is asked for. All three pointers refer to string
    // literals, so the table owns nothing and needs no cleanup.
    const char* quarneId;
    const char* name32;
    const char* name8;
};

// getDisplayNames searches this table before it turns to the translator, so an id listed here
// never reaches the translator.
constexpr FxLoopNames kFxLoopNames[] = {
    {"ACD_FxLoop1", "FX Loop 1", "FX LOOP 1"},
    {"ACD_FxLoop2", "FX Loop 2", "FX LOOP 2"},
};

} // namespace

// The models serve the const getters; the queued commands work through the handler alone. Those
// commands hold the address of this object, so it has to exist until the worker has run them.
PresetInterface::PresetInterface(PresetHandler& handler, CommandQueue& commandQueue, ModelRefs& models)
    : CommandFacade(handler, commandQueue), mModels(models)
{
}

void PresetInterface::loadUserPreset(UserPresetSlotIndex slot)
{
    // Loads from a slot share one handler function, whose arguments are the tab, the setlist, the
    // song's place in the setlist, the song, the preset's place in the song and last the preset
    // slot. The four zeros fill the setlist and song places, for which a plain slot has no values.
    queue(&PresetHandler::loadPreset, TabType::UserPresets, 0u, 0u, 0u, 0u, slot);
}

void PresetInterface::loadFavoritePreset(FavoritePresetSlotIndex slot)
{
    // The favorite's own index goes in the last place, where loadUserPreset puts a user slot. The
    // tab type alone tells the two apart, so it must fit the kind of index.
    queue(&PresetHandler::loadPreset, TabType::FavoritePresets, 0u, 0u, 0u, 0u, slot);
}

void PresetInterface::loadFactoryPreset(uint32_t slot)
{
    queue(&PresetHandler::loadPreset, TabType::FactoryPresets, 0u, 0u, 0u, 0u, slot);
}

void PresetInterface::loadCloudPreset(CloudPresetSlotIndex slot)
{
    queue(&PresetHandler::loadPreset, TabType::CloudPresets, 0u, 0u, 0u, 0u, slot);
}

void PresetInterface::loadCloudPresetDetached(const std::string& presetJson)
{
    // The preset comes as text instead of a slot, and the command carries a full copy of it until
    // the worker has run it.
    queue(&PresetHandler::loadPresetDetached, TabType::CloudPresets, 0u, 0u, 0u, presetJson);
}

void PresetInterface::loadSongPreset(uint32_t songSlot, uint32_t songPresetSlot, UserPresetSlotIndex slot)
{
    // Song 3 with its preset 1, kept in user slot 12, is queued as Songs, 0, 0, 3, 1, 12. The two
    // zeros are the setlist places.
    queue(&PresetHandler::loadPreset, TabType::Songs, 0u, 0u, songSlot, songPresetSlot, slot);
}

void PresetInterface::loadSetlistSongPreset(uint32_t setlistSlot, uint32_t setlistSongSlot, uint32_t songSlot,
                                            uint32_t songPresetSlot, UserPresetSlotIndex slot)
{
    // The same preset reached through place 0 of setlist 2 is queued as Setlists, 2, 0, 3, 1, 12.
    // The four values in the middle are plain integers of one type, so the compiler does not
    // notice when two of them are swapped.
    queue(&PresetHandler::loadPreset, TabType::Setlists, setlistSlot, setlistSongSlot, songSlot,
          songPresetSlot, slot);
}

void PresetInterface::getCurrentPresetInfo()
{
    // Like the other get functions that return void, this only queues the question; the caller has
    // to be connected to the signals to learn the answer.
    queue(&PresetHandler::getCurrentPresetInfo);
}

void PresetInterface::getCurrentPresetData()
{
    queue(&PresetHandler::getCurrentPresetData);
}

void PresetInterface::getUserPresetList()
{
    // The user, factory and cloud lists share one handler function and differ in the list type;
    // the favorites have a function of their own.
    queue(&PresetHandler::getPresetList, PresetListType::UserPresets);
}

void PresetInterface::getFavoritePresetList()
{
    queue(&PresetHandler::getFavoritePresetList);
}

void PresetInterface::getFactoryPresetList()
{
    queue(&PresetHandler::getPresetList, PresetListType::FactoryPresets);
}

void PresetInterface::getCloudPresetList()
{
    queue(&PresetHandler::getPresetList, PresetListType::CloudPresets);
}

void PresetInterface::saveCurrentPreset(UserPresetSlotIndex slot)
{
    // Only the target slot is passed. Edits that the same thread queued before this call reach the
    // handler first, because the queue keeps its order.
    queue(&PresetHandler::saveCurrentPreset, slot);
}

void PresetInterface::clearUserPreset(UserPresetSlotIndex slot)
{
    queue(&PresetHandler::clearUserPreset, slot);
}

void PresetInterface::moveUserPreset(UserPresetSlotIndex from, UserPresetSlotIndex to)
{
    queue(&PresetHandler::moveUserPreset, from, to);
}

void PresetInterface::renameCurrentPreset(const DisplayName& displayName)
{
    queue(&PresetHandler::renameCurrentPreset, displayName);
}

void PresetInterface::addFavoritePreset(UserPresetSlotIndex slot)
{
    queue(&PresetHandler::addFavoritePreset, slot);
}

void PresetInterface::moveFavoritePreset(FavoritePresetSlotIndex from, FavoritePresetSlotIndex to)
{
    queue(&PresetHandler::moveFavoritePreset, from, to);
}

void PresetInterface::removeFavoritePreset(UserPresetSlotIndex slot)
{
    // Takes the slot of the user preset, as addFavoritePreset does, and not the position among the
    // favorites that moveFavoritePreset works with.
    queue(&PresetHandler::removeFavoritePreset, slot);
}

void PresetInterface::addCloudPreset(const std::string& presetJson)
{
    // The text is not parsed here, so malformed JSON cannot be reported to the caller by this
    // call.
    queue(&PresetHandler::addCloudPreset, presetJson);
}

void PresetInterface::removeCloudPreset(CloudPresetSlotIndex slot)
{
    queue(&PresetHandler::removeCloudPreset, slot);
}

void PresetInterface::getNextEmptyPresetSlot(unsigned int afterSlot)
{
    queue(&PresetHandler::getNextEmptyPresetSlot, afterSlot);
}

void PresetInterface::exportPreset(PresetListType listType, uint32_t slot)
{
    // The slot number means nothing without the list type: slot 5 of the user presets and slot 5
    // of the factory presets are different presets.
    queue(&PresetHandler::exportPreset, listType, slot);
}

void PresetInterface::importPreset(const std::string& presetJson)
{
    queue(&PresetHandler::importPreset, presetJson);
}

void PresetInterface::getProductProfile()
{
    queue(&PresetHandler::getProductProfile);
}

void PresetInterface::getCurrentSignalChain()
{
    queue(&PresetHandler::getCurrentSignalChain);
}

void PresetInterface::changeParameter(GroupId groupId, const NodeId& nodeId, const ParameterId& parameterId,
                                      const DisplayDataVariant& displayData)
{
    // The variant is copied whole, so the handler sees the same alternative that the caller chose.
    // The group is a GroupId here, whereas the wire functions below take it as text.
    queue(&PresetHandler::changeParameter, groupId, nodeId, parameterId, displayData);
}

void PresetInterface::changeParameterWire(const std::string& groupId, const NodeId& nodeId,
                                          const ParameterId& parameterId, bool value)
{
    // The handler's function is overloaded, so its plain address does not tell queue() which one
    // is meant. The cast names the exact signature and has to follow when the handler's signature
    // changes.
    queue(static_cast<void (PresetHandler::*)(const std::string&, const std::string&, const std::string&,
                                              bool)>(&PresetHandler::changeParameterWire),
          groupId, nodeId, parameterId, value);
}

void PresetInterface::changeParameterWire(const std::string& groupId, const NodeId& nodeId,
                                          const ParameterId& parameterId, int value)
{
    // Selects the int overload. A whole number such as 1 lands here, while 1.0f goes to the float
    // overload and true to the bool one, so the type of the argument decides how the value is
    // sent.
    queue(
        static_cast<void (PresetHandler::*)(const std::string&, const std::string&, const std::string&, int)>(
            &PresetHandler::changeParameterWire),
        groupId, nodeId, parameterId, value);
}

void PresetInterface::changeParameterWire(const std::string& groupId, const NodeId& nodeId,
                                          const ParameterId& parameterId, float value)
{
    queue(static_cast<void (PresetHandler::*)(const std::string&, const std::string&, const std::string&,
                                              float)>(&PresetHandler::changeParameterWire),
          groupId, nodeId, parameterId, value);
}

void PresetInterface::changeParameterWire(const std::string& groupId, const NodeId& nodeId,
                                          const ParameterId& parameterId, const std::string& value)
{
    // Callers should pass a real std::string: among these overloads a string literal prefers the
    // bool one, since the language ranks pointer to bool above a conversion to a class.
    queue(static_cast<void (PresetHandler::*)(const std::string&, const std::string&, const std::string&,
                                              const std::string&)>(&PresetHandler::changeParameterWire),
          groupId, nodeId, parameterId, value);
}

void PresetInterface::activateDisplayParameter(GroupId groupId, const NodeId& nodeId,
                                               const ParameterId& parameterId,
                                               const DisplayDataVariant& displayData)
{
    queue(&PresetHandler::activateDisplayParameter, groupId, nodeId, parameterId, displayData);
}

void PresetInterface::disableAllActiveDisplayParameters()
{
    queue(&PresetHandler::clearDisplayParameters);
}

void PresetInterface::moveNode(GroupId sourceGroup, GroupId destinationGroup, const NodeId& nodeId,
                               const NodeId& insertLocation)
{
    // The destination is given as a group and a node id, not as a number, so the caller needs no
    // knowledge of positions within the group.
    queue(&PresetHandler::moveNode, sourceGroup, destinationGroup, nodeId, insertLocation);
}

void PresetInterface::replaceNode(GroupId groupId, const NodeId& nodeId, const QuarneId& quarneId)
{
    queue(&PresetHandler::replaceNode, groupId, nodeId, quarneId);
}

void PresetInterface::replaceNodeWithBlock(GroupId groupId, const NodeId& nodeId, const QuarneId& quarneId,
                                           unsigned int blockIndex)
{
    // A handler function separate from replaceNode, with the block index as an extra last
    // argument; replaceNode itself passes no index.
    queue(&PresetHandler::replaceNodeWithBlock, groupId, nodeId, quarneId, blockIndex);
}

void PresetInterface::insertNode(GroupId groupId, const NodeId& insertLocation, const QuarneId& quarneId)
{
    queue(&PresetHandler::insertNode, groupId, insertLocation, quarneId);
}

void PresetInterface::insertNodeAtBlockIndex(GroupId groupId, const NodeId& insertLocation,
                                             const QuarneId& quarneId, unsigned int blockIndex)
{
    queue(&PresetHandler::insertNodeAtBlockIndex, groupId, insertLocation, quarneId, blockIndex);
}

void PresetInterface::removeNode(GroupId groupId, const NodeId& nodeId)
{
    queue(&PresetHandler::removeNode, groupId, nodeId);
}

void PresetInterface::switchTemplate(TemplateType templateType)
{
    // In TemplateType order.
    static constexpr const char* kTemplateNames[] = {
        "gtrSeries",      "gtrParallel1", "gtrParallel2", "gtrMicSeries", "micSeries", "micParallel1",
        "gtrMicParallel", "gtrMicMix",    "gtrMicMix2",   "gtrMicMix3",   "gtrSplit",  "micSplit"};
    // The enum's number is the index into the table: 0 gives gtrSeries, 7 gives gtrMicMix and 11,
    // the last, gives micSplit. A negative number turns into a huge unsigned one and fails the
    // same bound check, so one comparison covers both ends.
    const auto index = static_cast<size_t>(templateType);
    std::string name;
    if (index < std::size(kTemplateNames)) {
        name = kTemplateNames[index];
    } else {
        // The error is only logged. The name stays empty and the command is still queued, so the
        // handler is called for an unknown type too.
        ZQ_ERROR("Unknown template type.");
    }
    // The name is moved into the command because the local string is not used again.
    queue(&PresetHandler::switchTemplate, std::move(name));
}

void PresetInterface::getNodeJson(GroupId groupId, const NodeId& nodeId)
{
    queue(&PresetHandler::getNodeJson, groupId, nodeId);
}

void PresetInterface::undoReplaceNode(const std::string& originalNodeJson, GroupId groupId,
                                      const NodeId& currentNodeId)
{
    // The JSON is the caller's to keep: this class stores no undo history, so the text of the
    // original node must be at hand when the replacement is to be undone.
    queue(&PresetHandler::undoReplaceNode, originalNodeJson, groupId, currentNodeId);
}

void PresetInterface::pasteBlock(const NodeId& nodeId, GroupId groupId, const std::string& nodeJson)
{
    // The node comes before the group here, the reverse of getNodeJson. The order follows the
    // handler's parameters and must not be evened out on this side alone.
    queue(&PresetHandler::pasteBlock, nodeId, groupId, nodeJson);
}

void PresetInterface::loadScene(SceneSlot slot)
{
    queue(&PresetHandler::loadScene, slot);
}

void PresetInterface::createScene(const std::string& name)
{
    queue(&PresetHandler::createScene, name);
}

void PresetInterface::createSceneFrom(const std::string& name, SceneSlot source)
{
    queue(&PresetHandler::createSceneFrom, name, source);
}

void PresetInterface::deleteScene(SceneSlot slot)
{
    queue(&PresetHandler::deleteScene, slot);
}

void PresetInterface::moveScene(SceneSlot from, SceneSlot to)
{
    queue(&PresetHandler::moveScene, from, to);
}

void PresetInterface::setSceneName(SceneSlot slot, const std::string& name)
{
    queue(&PresetHandler::setSceneName, slot, name);
}

void PresetInterface::setNodeSceneEdit(GroupId groupId, const NodeId& nodeId, bool enable)
{
    queue(&PresetHandler::setNodeSceneEdit, groupId, nodeId, enable);
}

void PresetInterface::setFxLoop1SceneEdit(bool enable)
{
    // Each effects loop has a handler function of its own for scene editing, so no group or node
    // id is passed as in setNodeSceneEdit.
    queue(&PresetHandler::setFxLoop1SceneEdit, enable);
}

void PresetInterface::setFxLoop2SceneEdit(bool enable)
{
    queue(&PresetHandler::setFxLoop2SceneEdit, enable);
}

void PresetInterface::setSceneAmpControl1(bool isActive)
{
    // Goes to a different handler function than setAmpControl1, so the two calls are not
    // interchangeable.
    queue(&PresetHandler::setSceneAmpControl1, isActive);
}

void PresetInterface::setSceneAmpControl2(bool isActive)
{
    queue(&PresetHandler::setSceneAmpControl2, isActive);
}

void PresetInterface::requestCurrentSceneData()
{
    queue(&PresetHandler::requestCurrentSceneData);
}

void PresetInterface::requestSceneList()
{
    queue(&PresetHandler::requestSceneList);
}

void PresetInterface::enableFxLoop1(bool enable)
{
    queue(&PresetHandler::enableFxLoop1, enable);
}

void PresetInterface::enableFxLoop2(bool enable)
{
    queue(&PresetHandler::enableFxLoop2, enable);
}

void PresetInterface::setFxLoop1Bypass(bool bypass)
{
    queue(&PresetHandler::setFxLoop1Bypass, bypass);
}

void PresetInterface::setFxLoop2Bypass(bool bypass)
{
    queue(&PresetHandler::setFxLoop2Bypass, bypass);
}

void PresetInterface::setAmpControl1(bool isActive)
{
    queue(&PresetHandler::setAmpControl1, isActive);
}

void PresetInterface::setAmpControl2(bool isActive)
{
    queue(&PresetHandler::setAmpControl2, isActive);
}

void PresetInterface::setPresetLevel(float level)
{
    queue(&PresetHandler::setPresetLevel, level);
}

void PresetInterface::setPresetSpillover(bool isActive)
{
    queue(&PresetHandler::setPresetSpillover, isActive);
}

void PresetInterface::enableOutput1(bool enable, OutputType output)
{
    // The switch and the output type travel in one command, so no other command can come between
    // them.
    queue(&PresetHandler::enableOutput1, enable, output);
}

void PresetInterface::enableOutput2(bool enable, OutputType output)
{
    queue(&PresetHandler::enableOutput2, enable, output);
}

void PresetInterface::enableHeadphoneOutput(bool enable, OutputType output)
{
    queue(&PresetHandler::enableHeadphoneOutput, enable, output);
}

void PresetInterface::setPresetImpedanceMode(const std::string& mode)
{
    queue(&PresetHandler::setPresetInputImpedanceMode, mode);
}

void PresetInterface::setPresetFootswitchColorActive(RgbColor color)
{
    queue(&PresetHandler::setPresetFootswitchColorActive, color);
}

void PresetInterface::setPresetFootswitchColorInactive(RgbColor color)
{
    queue(&PresetHandler::setPresetFootswitchColorInactive, color);
}

void PresetInterface::setFootswitchAssignment(FootswitchAddress address, unsigned int functionIndex,
                                              const FootswitchFunction& function, bool swap)
{
    // The address and the function index together pick the entry. The function is copied whole, so
    // later changes to the caller's object do not affect the command.
    queue(&PresetHandler::setFootswitchAssignment, address, functionIndex, function, swap);
}

void PresetInterface::clearFootswitchAssignment(FootswitchAddress address, unsigned int functionIndex)
{
    queue(&PresetHandler::clearFootswitchAssignment, address, functionIndex);
}

void PresetInterface::getFootswitchAssignments()
{
    queue(&PresetHandler::getFootswitchAssignments);
}

void PresetInterface::getExpPedalAssignments()
{
    queue(&PresetHandler::getExpPedalAssignments);
}

void PresetInterface::addExpPedalAssignment(ExpPedalType pedal, const ExpressionPedalFunction& function)
{
    queue(&PresetHandler::addExpPedalAssignment, pedal, function);
}

void PresetInterface::changeExpPedalAssignment(ExpPedalType pedal, unsigned int functionIndex,
                                               const ExpressionPedalFunction& function)
{
    // Adding takes no index, but changing and removing do. The handler sees the index only when
    // the worker gets to the command, after additions and removals queued earlier, so the caller
    // has to count those in.
    queue(&PresetHandler::changeExpPedalAssignment, pedal, functionIndex, function);
}

void PresetInterface::removeExpPedalAssignment(ExpPedalType pedal, unsigned int functionIndex)
{
    queue(&PresetHandler::removeExpPedalAssignment, pedal, functionIndex);
}

void PresetInterface::setExpAutoOffTime(float milliseconds)
{
    queue(&PresetHandler::setExpAutoOffTime, milliseconds);
}

void PresetInterface::getOnLoadMidiMsgAssignments()
{
    queue(&PresetHandler::getOnLoadMidiMsgAssignments);
}

void PresetInterface::addOnLoadMidiMsgAssignment(const OnLoadMidiMessageFunction& message)
{
    queue(&PresetHandler::addOnLoadMidiMsgAssignment, message);
}

void PresetInterface::changeOnLoadMidiMsgAssignment(unsigned int messageIndex,
                                                    const OnLoadMidiMessageFunction& message)
{
    // The index comes first and the new message replaces the entry as a whole; there is no call
    // here for changing a single field of it.
    queue(&PresetHandler::changeOnLoadMidiMsgAssignment, messageIndex, message);
}

void PresetInterface::removeOnLoadMidiMsgAssignment(unsigned int messageIndex)
{
    queue(&PresetHandler::removeOnLoadMidiMsgAssignment, messageIndex);
}

void PresetInterface::saveBlockPreset(const std::string& name, const NodeId& nodeId, GroupId groupId)
{
    queue(&PresetHandler::saveBlockPreset, name, nodeId, groupId);
}

void PresetInterface::updateBlockPreset(unsigned int index, const NodeId& nodeId, GroupId groupId)
{
    // Names the existing block preset by index and the source by node and group. No quarneId is
    // passed, unlike in the calls that follow.
    queue(&PresetHandler::updateBlockPreset, index, nodeId, groupId);
}

void PresetInterface::renameBlockPreset(const std::string& name, unsigned int index, const QuarneId& quarneId)
{
    // From here on a block preset is addressed by its index together with a quarneId, without a
    // node. An index alone is therefore not enough to find one.
    queue(&PresetHandler::renameBlockPreset, name, index, quarneId);
}

void PresetInterface::removeBlockPreset(unsigned int index, const QuarneId& quarneId)
{
    queue(&PresetHandler::removeBlockPreset, index, quarneId);
}

void PresetInterface::moveBlockPreset(unsigned int oldIndex, unsigned int newIndex, const QuarneId& quarneId)
{
    queue(&PresetHandler::moveBlockPreset, oldIndex, newIndex, quarneId);
}

void PresetInterface::setBlockPresetFavorite(unsigned int index, const QuarneId& quarneId, bool favorite)
{
    queue(&PresetHandler::setBlockPresetFavorite, index, quarneId, favorite);
}

void PresetInterface::setOnLoadDefault(unsigned int index, const QuarneId& quarneId)
{
    queue(&PresetHandler::setOnLoadDefault, index, quarneId);
}

// Asks through the worker and returns nothing, whereas getDisplayNames answers the caller directly
// from the model.
void PresetInterface::getNodeDefaultDisplayNames(const QuarneId& quarneId)
{
    queue(&PresetHandler::getNodeDefaultDisplayNames, quarneId);
}

void PresetInterface::requestAllBlockPresets()
{
    queue(&PresetHandler::requestAllBlockPresets);
}

DisplayNames PresetInterface::getDisplayNames(const QuarneId& quarneId) const
{
    // The loops come first because the translator works from control definitions, which they lack.
    for (const FxLoopNames& loop : kFxLoopNames) {
        if (quarneId == loop.quarneId) {
            return DisplayNames{loop.name32, loop.name8};
        }
    }
    // An id that the translator rejects with an exception is logged and answered with default
    // display names, so for such ids the caller has nothing to catch.
    try {
        return mModels.currentPresetModel.translator.getCddDisplayData(quarneId);
    } catch (const std::exception&) {
        ZQ_ERROR("Failed to get display names using quarneId: %s", quarneId.c_str());
        return DisplayNames{};
    }
}

WireValueVariant PresetInterface::getWireValue(const QuarneId& quarneId, const std::string& controlId,
                                               float position) const
{
    // The lookup finds the control's UI element and the device parameter behind it, and the
    // conversion needs both. Nothing is caught here: unlike in getDisplayNames, an exception from
    // the lookup or the conversion reaches the caller.
    const UiElementAcdParameterPair pair =
        mModels.currentPresetModel.translator.findUiElementAcdParameterPair(quarneId, controlId);
    return WireValueTranslator::getWireValue(pair.uiElement, pair.acdParameter, position);
}

// The four versions differ in the type of the last argument, which also picks the conversion. 3 is
// taken as an index and 3.0f as a position, so a wrong literal type gives another result without
// an error.
WireValueVariant PresetInterface::getWireValue(const QuarneId& quarneId, const std::string& controlId,
                                               int index) const
{
    const UiElementAcdParameterPair pair =
        mModels.currentPresetModel.translator.findUiElementAcdParameterPair(quarneId, controlId);
    return WireValueTranslator::getWireValue(pair.uiElement, pair.acdParameter, index);
}

WireValueVariant PresetInterface::getWireValue(const QuarneId& quarneId, const std::string& controlId,
                                               bool state) const
{
    const UiElementAcdParameterPair pair =
        mModels.currentPresetModel.translator.findUiElementAcdParameterPair(quarneId, controlId);
    return WireValueTranslator::getWireValue(pair.uiElement, pair.acdParameter, state);
}

// The text needs to be a std::string; a literal would choose the bool version.
WireValueVariant PresetInterface::getWireValue(const QuarneId& quarneId, const std::string& controlId,
                                               const std::string& displayText) const
{
    const UiElementAcdParameterPair pair =
        mModels.currentPresetModel.translator.findUiElementAcdParameterPair(quarneId, controlId);
    return WireValueTranslator::getWireValue(pair.uiElement, pair.acdParameter, displayText);
}

DisplayDataVariant PresetInterface::getDisplayValue(const QuarneId& quarneId, const std::string& controlId,
                                                    const WireValueVariant& wireValue) const
{
    // The opposite direction to getWireValue. The translator does the lookup itself, so no pair is
    // fetched here.
    return mModels.currentPresetModel.translator.getParameterDisplayValue(quarneId, controlId, wireValue);
}

// Works in two steps: the displayed number is scaled back to a wire value, and that value is then
// converted forward to display data, which contains the position. The translator thus stays the
// one place that knows how a wire value maps to a position.
float PresetInterface::getPositionFromDisplayValue(const QuarneId& quarneId, const std::string& controlId,
                                                   float displayValue) const
{
    const UiElementAcdParameterPair pair =
        mModels.currentPresetModel.translator.findUiElementAcdParameterPair(quarneId, controlId);
    const UiElement& element = pair.uiElement;
    const AcdParameter& parameter = pair.acdParameter;
    // Both ends of the parameter's range must exist, even when the UI element brings its own;
    // otherwise the call ends with an exception.
    if (!parameter.min || !parameter.max) {
        ZQ_THROW("Parameter %s of %s has no wire range.", controlId.c_str(), quarneId.c_str());
    }
    // The UI element's range goes before the parameter's, and each end is chosen separately. With
    // a parameter range of 0 to 1 and an element that sets only a minimum of 0.2, the result is
    // 0.2 to 1.
    const float wireMin = element.acdMap.min ? *element.acdMap.min : *parameter.min;
    const float wireMax = element.acdMap.max ? *element.acdMap.max : *parameter.max;
    const float displayMin = element.displayMap.min;
    const float displayMax = element.displayMap.max;
    // A straight line from the display range to the wire range. With wire 0.2 to 1 and display 0
    // to 10, a displayed 5 gives 0.8 * 5 / 10 + 0.2 = 0.6. Nothing is clamped: a displayed 12
    // gives 1.16.
    const float wire =
        (wireMax - wireMin) * (displayValue - displayMin) / (displayMax - displayMin) + wireMin;

    const DisplayDataVariant display = getDisplayValue(quarneId, controlId, WireValueVariant(wire));
    // Only knobs and sliders are read for a position. get_if returns null for another alternative,
    // so the checks can follow one another without throwing.
    if (const auto* knob = std::get_if<KnobDisplayData>(&display)) {
        return knob->position;
    }
    if (const auto* slider = std::get_if<SliderDisplayData>(&display)) {
        return slider->position;
    }
    ZQ_WARN("getPositionFromDisplayValue() - Unsupported DisplayDataVariant type");
    // A control of another kind also yields 0, which a caller cannot tell from a real position of
    // 0 except by the logged warning.
    return 0.0f;
}

// Answers false both for a node without scene editing and while the base scene is loaded; only the
// second case is logged.
bool PresetInterface::getSceneEditEnabledForNode(const std::string& groupId, const NodeId& nodeId) const
{
    const CurrentPresetModel& model = mModels.currentPresetModel;
    // Both findings leave the locked block through these flags, so that the warning can wait until
    // the lock is released.
    bool baseScene = false;
    bool enabled = false;
    {
        std::lock_guard<std::mutex> lock(model.stateMutex);
        const CurrentSceneData& scene = model.currentScene;
        if (scene.slot == SceneSlot::baseScene) {
            baseScene = true;
        } else if (groupId == kSplitMixGroup) {
            // These entries hold only the node, since the group is already settled by the branch.
            for (const std::string& node : scene.sceneEditSplitMixNodes) {
                enabled = enabled || node == nodeId;
            }
        } else {
            // Each entry pairs a node with its group and both must match, so an equal node id in
            // another group does not count.
            for (const auto& entry : scene.sceneEditNodes) {
                enabled = enabled || (entry.first == nodeId && entry.second == groupId);
            }
        }
    }
    if (baseScene) {
        // Logged outside the lock: the log's sinks must not hold up the worker.
        ZQ_WARN("Cannot get scene edit field for node when base preset is loaded.");
    }
    return enabled;
}

bool PresetInterface::getFxLoop1SceneEditEnabled() const
{
    const CurrentPresetModel& model = mModels.currentPresetModel;
    // Held only while one flag is copied. The worker may need the same mutex, so slow work does
    // not belong under it.
    std::lock_guard<std::mutex> lock(model.stateMutex);
    return model.currentScene.fxLoop1SceneEdit;
}

bool PresetInterface::getFxLoop2SceneEditEnabled() const
{
    const CurrentPresetModel& model = mModels.currentPresetModel;
    std::lock_guard<std::mutex> lock(model.stateMutex);
    return model.currentScene.fxLoop2SceneEdit;
}

std::vector<std::string> PresetInterface::getSceneList() const
{
    const CurrentPresetModel& model = mModels.currentPresetModel;
    std::lock_guard<std::mutex> lock(model.stateMutex);
    // The returned list is built before the lock is released, so the caller gets a complete list
    // of its own that later updates do not touch. Nothing is asked of the device here;
    // requestSceneList does that.
    return model.sceneNames;
}

std::vector<DisplayParameterData> PresetInterface::getActiveDisplayParameters() const
{
    const CurrentPresetModel& model = mModels.currentPresetModel;
    std::lock_guard<std::mutex> lock(model.stateMutex);
    // Also a copy made under the lock; changing it has no effect on which parameters are active.
    return model.activeDisplayParameters;
}

} // namespace zorv
