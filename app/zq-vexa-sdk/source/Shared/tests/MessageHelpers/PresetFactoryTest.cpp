/*
 * Builds preset messages through PresetMessageHelper and compares them with what the device
 * protocol expects, at compile time for enumerator values and overload choice and at run time for
 * message content. The run-time checks are table driven: a row pairs a label and a lambda that
 * calls one factory with either a text-format message or a string of hex bytes. The TEST bodies
 * hand such tables to the checkers in the test namespace, which work through the rows. The text
 * rows prove that arguments land in the right fields, while the byte rows also pin field numbers
 * and encodings that text cannot show. The entry lists near the top are shared by several rows and
 * stay constant, so rows do not depend on each other.
 */
#include "MessageChecks.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"

#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using namespace zorv;

namespace {

// Wire numbers that the device relies on; renumbering an enumerator would silently change the protocol.
static_assert(static_cast<uint32_t>(TabType::Setlists) == 6);
// The tables below write enumerators as bare numbers, so this value is what makes listEnum: 4 the
// right expectation for FactoryPresets. The same tables expect 1 for UserPresets, 2 for
// FavoritePresets and 3 for CloudPresets. TabType is a separate enumeration with its own numbers,
// even where an enumerator name occurs in both.
static_assert(static_cast<uint32_t>(PresetListType::FactoryPresets) == 4);
// The last two colours matter as a pair: NotSet is an ordinary value, 20, and not zero. A colour
// that is not set is therefore written to the message like any other, as the "Lead" record shows
// with inactiveColor: 20. A colour inserted before Dim would move both numbers.
static_assert(static_cast<uint32_t>(RgbColor::Dim) == 19 && static_cast<uint32_t>(RgbColor::NotSet) == 20);
// Together with ComboOutput, which the output rows expect as 1, this gives two non-zero values.
// The rows for headphones, output 1 and output 2 alternate between them, so a factory that sent a
// constant output would fail in one of them.
static_assert(static_cast<uint32_t>(OutputType::USB12Input) == 2);
// The pedal rows expect the neighbours as Exp2 = 1, ExpMidi1 = 2 and ExpMidi2 = 3, so pinning the
// value 4 here also notices an enumerator inserted in front of ToeSwitch.
static_assert(static_cast<uint32_t>(ExpPedalType::ToeSwitch) == 4);
// Alternate addresses start right after the ten values 0 to 9, so the alternate of switch n is n +
// 10. The rows below rely on it: Footswitch6Alternate is expected as 16 and Footswitch3 as plain
// 3.
static_assert(static_cast<uint32_t>(FootswitchAddress::Footswitch0Alternate) == 10);
// Upper end of the alternate range. With 10 fixed for switch 0 and 19 for switch 9, an enumerator
// added or dropped between them fails to compile here as long as the values are numbered
// consecutively.
static_assert(static_cast<uint32_t>(FootswitchAddress::Footswitch9Alternate) == 19);
// Scene names count from one but their values count from zero, so scene8 is 7, scene5 is 4 and
// scene2 is 1. The base scene follows as 8 and is not slot 0. Mixing up name and value shifts a
// request by one scene, which is why the last numbered scene and the base scene are checked
// together.
static_assert(static_cast<int32_t>(SceneSlot::scene8) == 7 &&
              static_cast<int32_t>(SceneSlot::baseScene) == 8);
// The groups start at A = 1, as the link group rows expect, so D is 4 and the value 0 does not
// stand for group A. Starting the enumeration at 0 would shift the group sent for a footswitch and
// make group A vanish from the encoded message as a default value.
static_assert(static_cast<int32_t>(LinkGroup::D) == 4);
// The getPresetErrorMessage row expects this number as error: 26. An error code inserted earlier
// in the enumeration would change the meaning of codes that a receiver already knows, so new codes
// have to leave this one where it is.
static_assert(static_cast<uint32_t>(PresetError::PresetLimitReached) == 26);

// A string literal must not reach the bool overload of the value factories.
template <typename T, typename = void>
struct ChangeParameterTakes : std::false_type
{
};
// Chosen when a call with three strings and a T compiles. The call sits in decltype and is never
// executed; if it is well formed, void_t yields void, which matches the defaulted second parameter
// of the primary template, and this specialization wins. If overload resolution fails, finds an
// ambiguity or picks a deleted function, substitution fails without an error and the primary
// template answers false.
template <typename T>
struct ChangeParameterTakes<T, std::void_t<decltype(PresetMessageHelper::getChangeParameter(
                                   std::string(), std::string(), std::string(), std::declval<T>()))>>
    : std::true_type
{
};
// The danger is a language rule: a pointer converts to bool by a standard conversion, which ranks
// above the user-defined conversion to std::string. With plain bool and string overloads, passing
// "abc" would quietly send boolVal: true. The check uses const char* because that is what a
// literal decays to when it is passed by value.
static_assert(!ChangeParameterTakes<const char*>::value);
// Counter-check for the line above. If the trait were false for every type, for instance after a
// change to the leading parameters of getChangeParameter, the negative assertion would still hold
// and prove nothing. These two types must stay accepted for it to mean something.
static_assert(ChangeParameterTakes<std::string>::value && ChangeParameterTakes<bool>::value);

// Makes a list record whose values can be told apart in the finished message. The two colours have
// the same type, so a swap would compile; callers pass different ones to make it visible.
PresetListEntry listEntry(int slot, const std::string& name, RgbColor active, RgbColor inactive)
{
    PresetListEntry entry;
    // Kept far from the slot so the two cannot be confused: slot 40 gets id 1040. A factory that
    // copied the id into the slot field would produce 1040 where the getPresetChanged row expects
    // 40.
    entry.id = slot + 1000;
    entry.slot = slot;
    // Ends up as displayName in both kinds of list message. It replaces the name of a
    // default-constructed entry, which the edge cases expect to be "Empty".
    entry.displayName = name;
    // No expected message below has a counterpart for this flag or for the id; both stay on the
    // host side of the conversion.
    entry.isEmpty = false;
    entry.activeColor = active;
    entry.inactiveColor = inactive;
    return entry;
}

// Makes a favourite with four different numbers, so whichever member a factory reads can be
// recognised in its output. Both parameters are plain ints, and the favourite slot comes first.
FavoriteListEntry favoriteEntry(int favoriteSlot, int presetSlot)
{
    FavoriteListEntry entry;
    // For favorite slot 5 this gives 2005, which lies outside the range of slots used here and
    // would stand out if it were sent in place of one.
    entry.id = favoriteSlot + 2000;
    // A second offset keeps this apart from the entry's own id as well: preset slot 12 gives 3012,
    // whereas favorite slot 5 gives id 2005. The expected messages contain neither of them, just
    // the slots.
    entry.presetId = presetSlot + 3000;
    entry.favoriteSlot = favoriteSlot;
    entry.presetSlot = presetSlot;
    return entry;
}

// Used by the getPresetListResponse and getPresetChanged rows, which show how the two messages
// differ: the response sends name and colours without a slot, while the change also sends slot 40
// or 41. The lambdas need no capture because the vector has static storage duration. It is defined
// ahead of the table since objects in one source file are initialised in order of definition.
const std::vector<PresetListEntry> kListEntries = {
    listEntry(40, "Clean", RgbColor::RedFull, RgbColor::RedDimmed),
    listEntry(41, "Lead", RgbColor::BlueFull, RgbColor::NotSet)};
// The favourite messages differ in the same way. The list response carries presetSlot 12 and 13
// alone, so the position in the list is all it says about order, while the change message adds
// favoriteSlot 5 and 6. Slots that differ within an entry reveal a factory that reads the wrong
// one.
const std::vector<FavoriteListEntry> kFavorites = {favoriteEntry(5, 12), favoriteEntry(6, 13)};

// Every factory of the group with distinct, non-default arguments, so that a swapped argument or a field set
// from the wrong argument shows.
const std::vector<test::FactoryCase> kPresetFactories = {
    {"getCurrentPresetInfoRequest", [] { return PresetMessageHelper::getCurrentPresetInfoRequest(); },
     R"(presetMessage { currentPresetInfoRequest { dummy: true } })"},
    {"getCurrentPresetDataRequest", [] { return PresetMessageHelper::getCurrentPresetDataRequest(); },
     R"(presetMessage { currentPresetDataRequest { dummy: true } })"},
    {"getCurrentPresetDataChanged",
     [] { return PresetMessageHelper::getCurrentPresetDataChanged("presetJson-1", true); },
     R"(presetMessage { currentPresetDataChanged { presetJson: "presetJson-1" sceneLoaded: true } })"},
    {"getPresetListRequest",
     [] { return PresetMessageHelper::getPresetListRequest(PresetListType::FactoryPresets); },
     R"(presetMessage { presetListRequest { listEnum: 4 } })"},
    {"getFavoriteListRequest", [] { return PresetMessageHelper::getFavoriteListRequest(); },
     R"(presetMessage { favoriteListRequest { dummy: true } })"},
    {"getPresetDataRequest",
     [] { return PresetMessageHelper::getPresetDataRequest(PresetListType::CloudPresets, 105u); },
     R"(presetMessage { presetDataRequest { listEnum: 3 presetSlot: 105 } })"},
    {"getPresetDataChanged",
     [] {
         // The values in this part of the table follow a running argument number: texts end in the
         // number and integers are the number plus 100. Here the slot is argument 7, hence 107,
         // and the JSON is argument 8, hence "presetJson-8". A mismatch therefore points to the
         // argument that went astray. New rows need values that differ within the row, but they do
         // not have to continue the count.
         return PresetMessageHelper::getPresetDataChanged(PresetListType::FavoritePresets, 107u,
                                                          "presetJson-8");
     },
     R"(presetMessage { presetDataChanged { listEnum: 2 presetSlot: 107 presetJson: "presetJson-8" } })"},
    {"getLoadPreset",
     [] { return PresetMessageHelper::getLoadPreset(TabType::Setlists, 110u, 111u, 112u, 113u, 114u); },
     R"(presetMessage { loadPreset { tabEnum: 6 setlistSlot: 110 setlistSongSlot: 111 songSlot: 112 songPresetSlot: 113 presetSlot: 114 } })"},
    {"getPresetLoaded",
     [] { return PresetMessageHelper::getPresetLoaded(TabType::Songs, 116u, 117u, 118u, 119u, 120u, true); },
     R"(presetMessage { presetLoaded { tabEnum: 5 setlistSlot: 116 setlistSongSlot: 117 songSlot: 118 songPresetSlot: 119 presetSlot: 120 sync: true } })"},
    {"getRenameCurrentPreset", [] { return PresetMessageHelper::getRenameCurrentPreset("displayName-22"); },
     R"(presetMessage { renameCurrentPreset { displayName: "displayName-22" } })"},
    {"getSaveCurrentPreset", [] { return PresetMessageHelper::getSaveCurrentPreset(123u); },
     R"(presetMessage { saveCurrentPreset { userSlot: 123 } })"},
    {"getClearUserPreset", [] { return PresetMessageHelper::getClearUserPreset(124u); },
     R"(presetMessage { clearUserPreset { userSlot: 124 } })"},
    {"getMoveUserPreset", [] { return PresetMessageHelper::getMoveUserPreset(125u, 126u); },
     R"(presetMessage { moveUserPreset { oldSlot: 125 newSlot: 126 } })"},
    {"getAddCloudPreset", [] { return PresetMessageHelper::getAddCloudPreset("presetJson-27"); },
     R"(presetMessage { addCloudPreset { presetJson: "presetJson-27" } })"},
    {"getRemoveCloudPreset", [] { return PresetMessageHelper::getRemoveCloudPreset(128u); },
     R"(presetMessage { removeCloudPreset { cloudSlot: 128 } })"},
    {"getAddFavorite", [] { return PresetMessageHelper::getAddFavorite(129u); },
     R"(presetMessage { addFavorite { presetSlot: 129 } })"},
    {"getMoveFavorite", [] { return PresetMessageHelper::getMoveFavorite(130u, 131u); },
     R"(presetMessage { moveFavorite { oldSlot: 130 newSlot: 131 } })"},
    {"getRemoveFavorite", [] { return PresetMessageHelper::getRemoveFavorite(132u); },
     R"(presetMessage { removeFavorite { presetSlot: 132 } })"},
    {"getCurrentPresetInfoChanged",
     [] { return PresetMessageHelper::getCurrentPresetInfoChanged("displayName-33", true, false); },
     R"(presetMessage { currentPresetInfoChanged { displayName: "displayName-33" isDirty: true } })"},
    {"getUserPresetMoved", [] { return PresetMessageHelper::getUserPresetMoved(136u, 137u); },
     R"(presetMessage { userPresetMoved { oldSlot: 136 newSlot: 137 } })"},
    {"getCloudPresetAdded",
     [] {
         // Both colours share a type, so the compiler accepts them in either order. Using 20 for
         // active and 19 for inactive makes a swap show up as exchanged numbers, and neither value
         // is zero, so a forgotten field is noticed too.
         return PresetMessageHelper::getCloudPresetAdded("displayName-38", RgbColor::NotSet, RgbColor::Dim);
     },
     R"(presetMessage { cloudPresetAdded { displayName: "displayName-38" activeColor: 20 inactiveColor: 19 } })"},
    {"getCloudPresetRemoved", [] { return PresetMessageHelper::getCloudPresetRemoved(141u); },
     R"(presetMessage { cloudPresetRemoved { cloudSlot: 141 } })"},
    {"getFavoriteAdded", [] { return PresetMessageHelper::getFavoriteAdded(142u, 143u); },
     R"(presetMessage { favoriteAdded { favoriteSlot: 142 presetSlot: 143 } })"},
    {"getFavoriteRemoved", [] { return PresetMessageHelper::getFavoriteRemoved(144u, 145u); },
     R"(presetMessage { favoriteRemoved { favoriteSlot: 144 presetSlot: 145 } })"},
    {"getFavoriteMoved", [] { return PresetMessageHelper::getFavoriteMoved(146u, 147u); },
     R"(presetMessage { favoriteMoved { oldSlot: 146 newSlot: 147 } })"},
    {"getNodeInserted",
     [] {
         // Three strings in a row give the compiler nothing to check, which is why each text
         // repeats the name of the field it belongs in. The notification carries the complete node
         // as JSON in third place, where the matching request carries a quarneId.
         return PresetMessageHelper::getNodeInserted("groupId-48", "nodeIdInsertLocation-49", "nodeJson-50");
     },
     R"(presetMessage { nodeInserted { groupId: "groupId-48" nodeIdInsertLocation: "nodeIdInsertLocation-49" nodeJson: "nodeJson-50" } })"},
    {"getInsertNode",
     [] {
         // The request names the node to create by quarneId and not by JSON. Apart from that the
         // arguments match getNodeInserted, so the two factories are easily confused; the
         // different leaf name in the expected text tells them apart.
         return PresetMessageHelper::getInsertNode("groupId-51", "nodeIdInsertLocation-52", "quarneId-53");
     },
     R"(presetMessage { insertNode { groupId: "groupId-51" nodeIdInsertLocation: "nodeIdInsertLocation-52" quarneId: "quarneId-53" } })"},
    {"getRemoveNode", [] { return PresetMessageHelper::getRemoveNode("destGroup-54", "nodeToRemove-55"); },
     R"(presetMessage { removeNode { destGroup: "destGroup-54" nodeToRemove: "nodeToRemove-55" } })"},
    {"getNodeRemoved", [] { return PresetMessageHelper::getNodeRemoved("destGroup-56", "removedNode-57"); },
     R"(presetMessage { nodeRemoved { destGroup: "destGroup-56" removedNode: "removedNode-57" } })"},
    {"getMoveNode",
     [] {
         // Source group comes before destination group, followed by the node and then the
         // location. Swapping the groups would still give a well-formed message, but one that asks
         // for the move in the opposite direction.
         return PresetMessageHelper::getMoveNode("sourceGroup-58", "destGroup-59", "nodeIdToMove-60",
                                                 "nodeIdInsertLocation-61");
     },
     R"(presetMessage { moveNode { sourceGroup: "sourceGroup-58" destGroup: "destGroup-59" nodeIdToMove: "nodeIdToMove-60" nodeIdInsertLocation: "nodeIdInsertLocation-61" } })"},
    {"getNodeMoved",
     [] {
         // Same four positions as getMoveNode, but the third field is called movedNodeId here
         // instead of nodeIdToMove. Code copied from one factory to the other has to change that
         // setter along with the leaf.
         return PresetMessageHelper::getNodeMoved("sourceGroup-62", "destGroup-63", "movedNodeId-64",
                                                  "nodeIdInsertLocation-65");
     },
     R"(presetMessage { nodeMoved { sourceGroup: "sourceGroup-62" destGroup: "destGroup-63" movedNodeId: "movedNodeId-64" nodeIdInsertLocation: "nodeIdInsertLocation-65" } })"},
    {"getReplaceNode",
     [] { return PresetMessageHelper::getReplaceNode("destGroup-66", "nodeIdToReplace-67", "quarneId-68"); },
     R"(presetMessage { replaceNode { destGroup: "destGroup-66" nodeIdToReplace: "nodeIdToReplace-67" quarneId: "quarneId-68" } })"},
    {"getNodeReplaced",
     [] { return PresetMessageHelper::getNodeReplaced("destGroup-69", "replacedNodeId-70", "nodeJson-71"); },
     R"(presetMessage { nodeReplaced { destGroup: "destGroup-69" replacedNodeId: "replacedNodeId-70" nodeJson: "nodeJson-71" } })"},
    {"getProductProfileRequest", [] { return PresetMessageHelper::getProductProfileRequest(); },
     R"(presetMessage { productProfileRequest { request: true } })"},
    {"getProductProfileResponse",
     [] { return PresetMessageHelper::getProductProfileResponse("profileJson-72"); },
     R"(presetMessage { productProfileResponse { profileJson: "profileJson-72" } })"},
    {"getSwitchTemplate", [] { return PresetMessageHelper::getSwitchTemplate("templateType-73"); },
     R"(presetMessage { switchTemplate { templateType: "templateType-73" } })"},
    {"getTemplateSwitched", [] { return PresetMessageHelper::getTemplateSwitched("templateType-74"); },
     R"(presetMessage { templateSwitched { templateType: "templateType-74" } })"},
    {"getEnableFxLoop1", [] { return PresetMessageHelper::getEnableFxLoop1(true); },
     R"(presetMessage { enableFxLoop1 { enable: true } })"},
    {"getEnableFxLoop2", [] { return PresetMessageHelper::getEnableFxLoop2(true); },
     R"(presetMessage { enableFxLoop2 { enable: true } })"},
    {"getFxLoop1EnableChanged", [] { return PresetMessageHelper::getFxLoop1EnableChanged(true); },
     R"(presetMessage { fxLoop1EnableChanged { enable: true } })"},
    {"getFxLoop2EnableChanged", [] { return PresetMessageHelper::getFxLoop2EnableChanged(true); },
     R"(presetMessage { fxLoop2EnableChanged { enable: true } })"},
    {"getSetFxLoop1Bypass", [] { return PresetMessageHelper::getSetFxLoop1Bypass(true); },
     R"(presetMessage { setFxLoop1Bypass { bypass: true } })"},
    {"getSetFxLoop2Bypass", [] { return PresetMessageHelper::getSetFxLoop2Bypass(true); },
     R"(presetMessage { setFxLoop2Bypass { bypass: true } })"},
    {"getFxLoop1BypassChanged", [] { return PresetMessageHelper::getFxLoop1BypassChanged(true); },
     R"(presetMessage { fxLoop1BypassChanged { bypass: true } })"},
    {"getFxLoop2BypassChanged", [] { return PresetMessageHelper::getFxLoop2BypassChanged(true); },
     R"(presetMessage { fxLoop2BypassChanged { bypass: true } })"},
    {"getSetFootswitchAssignment",
     [] {
         // The swap flag is passed as true on purpose of detection: a false value equals the
         // default and would be missing from the expected text, just as isFavorite is missing in
         // the getCurrentPresetInfoChanged row. A factory that forgot to set it would then go
         // unnoticed. The same holds for the other rows that take a single flag.
         return PresetMessageHelper::getSetFootswitchAssignment(FootswitchAddress::Footswitch9Alternate, 184u,
                                                                "functionJson-85", true);
     },
     R"(presetMessage { setFootswitchAssignment { footswitchAddress: 19 functionIndex: 184 functionJson: "functionJson-85" swap: true } })"},
    {"getClearFootswitchAssignment",
     [] {
         // Address 18 differs from the 19 of the assignment row above, so a factory with a fixed
         // address cannot satisfy both. The function index is needed beside the address because
         // clearing concerns one function of a switch.
         return PresetMessageHelper::getClearFootswitchAssignment(FootswitchAddress::Footswitch8Alternate,
                                                                  188u);
     },
     R"(presetMessage { clearFootswitchAssignment { footswitchAddress: 18 functionIndex: 188 } })"},
    {"getAddExpPedalAssignment",
     [] {
         // The six pedal rows go through the values 4, 3, 2, 1, 4 and 3. All of them are non-zero,
         // so the type appears in the expected text and a missing setter would be noticed.
         return PresetMessageHelper::getAddExpPedalAssignment(ExpPedalType::ToeSwitch, "expPedalFuncJson-90");
     },
     R"(presetMessage { addExpPedalAssignment { expPedalTypeEnum: 4 expPedalFuncJson: "expPedalFuncJson-90" } })"},
    {"getRemoveExpPedalAssignment",
     [] { return PresetMessageHelper::getRemoveExpPedalAssignment(ExpPedalType::ExpMidi2, 192u); },
     R"(presetMessage { removeExpPedalAssignment { expPedalTypeEnum: 3 functionIndex: 192 } })"},
    {"getExpPedalAssignmentAdded",
     [] {
         // The notification repeats the argument list of the request that adds an assignment. A
         // different pedal type, 2 instead of 4, and a different text keep the rows from passing
         // with each other's data.
         return PresetMessageHelper::getExpPedalAssignmentAdded(ExpPedalType::ExpMidi1,
                                                                "expPedalFuncJson-94");
     },
     R"(presetMessage { expPedalAssignmentAdded { expPedalTypeEnum: 2 expPedalFuncJson: "expPedalFuncJson-94" } })"},
    {"getExpPedalAssignmentRemoved",
     [] { return PresetMessageHelper::getExpPedalAssignmentRemoved(ExpPedalType::Exp2, 196u); },
     R"(presetMessage { expPedalAssignmentRemoved { expPedalTypeEnum: 1 functionIndex: 196 } })"},
    {"getChangeExpPedalAssignment",
     [] {
         // Changing an assignment needs the index of the existing function as well as its new
         // JSON, whereas adding one takes no index. The index is 198 and the pedal type 4, so
         // exchanging the two numbers would be visible.
         return PresetMessageHelper::getChangeExpPedalAssignment(ExpPedalType::ToeSwitch, 198u,
                                                                 "functionJson-99");
     },
     R"(presetMessage { changeExpPedalAssignment { expPedalTypeEnum: 4 functionIndex: 198 functionJson: "functionJson-99" } })"},
    {"getExpPedalAssignmentChanged",
     [] {
         // Mirrors getChangeExpPedalAssignment argument by argument. The pair differs in its leaf,
         // so building the request in place of the notification fails on the leaf name even before
         // any value is compared.
         return PresetMessageHelper::getExpPedalAssignmentChanged(ExpPedalType::ExpMidi2, 201u,
                                                                  "functionJson-102");
     },
     R"(presetMessage { expPedalAssignmentChanged { expPedalTypeEnum: 3 functionIndex: 201 functionJson: "functionJson-102" } })"},
    {"getSetAmpControl1", [] { return PresetMessageHelper::getSetAmpControl1(true); },
     R"(presetMessage { setAmpControl1 { isActive: true } })"},
    {"getSetAmpControl2", [] { return PresetMessageHelper::getSetAmpControl2(true); },
     R"(presetMessage { setAmpControl2 { isActive: true } })"},
    {"getAmpControl1Changed", [] { return PresetMessageHelper::getAmpControl1Changed(true); },
     R"(presetMessage { ampControl1Changed { isOn: true } })"},
    {"getAmpControl2Changed", [] { return PresetMessageHelper::getAmpControl2Changed(true); },
     R"(presetMessage { ampControl2Changed { isOn: true } })"},
    {"getSetPresetSpillover", [] { return PresetMessageHelper::getSetPresetSpillover(true); },
     R"(presetMessage { setPresetSpillover { isActive: true } })"},
    {"getPresetSpilloverChanged", [] { return PresetMessageHelper::getPresetSpilloverChanged(true); },
     R"(presetMessage { presetSpilloverChanged { isOn: true } })"},
    {"getSetPresetInputImpedanceMode",
     [] { return PresetMessageHelper::getSetPresetInputImpedanceMode("presetInputImpedanceMode-109"); },
     R"(presetMessage { setPresetInputImpedanceMode { presetInputImpedanceMode: "presetInputImpedanceMode-109" } })"},
    {"getPresetInputImpedanceModeChanged",
     [] { return PresetMessageHelper::getPresetInputImpedanceModeChanged("presetInputImpedanceMode-110"); },
     R"(presetMessage { presetInputImpedanceModeChanged { presetInputImpedanceMode: "presetInputImpedanceMode-110" } })"},
    {"getEnableHeadphoneOutput",
     [] { return PresetMessageHelper::getEnableHeadphoneOutput(true, OutputType::USB12Input); },
     R"(presetMessage { enableHeadphoneOutput { enable: true output: 2 } })"},
    {"getEnableOutput1", [] { return PresetMessageHelper::getEnableOutput1(true, OutputType::ComboOutput); },
     R"(presetMessage { enableOutput1 { enable: true output: 1 } })"},
    {"getEnableOutput2", [] { return PresetMessageHelper::getEnableOutput2(true, OutputType::USB12Input); },
     R"(presetMessage { enableOutput2 { enable: true output: 2 } })"},
    {"getHeadphoneOutputStateChanged",
     [] { return PresetMessageHelper::getHeadphoneOutputStateChanged(true, OutputType::ComboOutput); },
     R"(presetMessage { headphoneOutputStateChanged { enable: true output: 1 } })"},
    {"getOutput1StateChanged",
     [] { return PresetMessageHelper::getOutput1StateChanged(true, OutputType::USB12Input); },
     R"(presetMessage { output1StateChanged { enable: true output: 2 } })"},
    {"getOutput2StateChanged",
     [] { return PresetMessageHelper::getOutput2StateChanged(true, OutputType::ComboOutput); },
     R"(presetMessage { output2StateChanged { enable: true output: 1 } })"},
    {"getSetPresetLevel", [] { return PresetMessageHelper::getSetPresetLevel(123.5f); },
     R"(presetMessage { setPresetLevel { presetLevel: 123.5 } })"},
    {"getCurrentPresetDataJsonRequest", [] { return PresetMessageHelper::getCurrentPresetDataJsonRequest(); },
     R"(presetMessage { currentPresetDataJsonRequest { dummy: true } })"},
    {"getCurrentPresetDataJsonResponse",
     [] { return PresetMessageHelper::getCurrentPresetDataJsonResponse("presetJson-124"); },
     R"(presetMessage { currentPresetDataJsonResponse { presetJson: "presetJson-124" } })"},
    {"getLoadPresetDetached",
     [] {
         // Takes the same first four arguments as getLoadPreset, but ends with the preset's JSON
         // where that factory takes songPresetSlot and presetSlot. The tab is 4 here, against 6
         // and 5 in the other two load rows, so a constant tab would be found.
         return PresetMessageHelper::getLoadPresetDetached(TabType::FactoryPresets, 226u, 227u, 228u,
                                                           "presetJson-129");
     },
     R"(presetMessage { loadPresetDetached { tabEnum: 4 setlistSlot: 226 setlistSongSlot: 227 songSlot: 228 presetJson: "presetJson-129" } })"},
    {"getRequestNextEmptyPresetSlot", [] { return PresetMessageHelper::getRequestNextEmptyPresetSlot(230u); },
     R"(presetMessage { requestNextEmptyPresetSlot { afterSlot: 230 } })"},
    {"getNextEmptyPresetSlotResponse",
     [] { return PresetMessageHelper::getNextEmptyPresetSlotResponse(231u); },
     R"(presetMessage { nextEmptyPresetSlotResponse { presetSlot: 231 } })"},
    {"getAddOnLoadMidiMsgAssignment",
     [] { return PresetMessageHelper::getAddOnLoadMidiMsgAssignment("onLoadMidiMsgFuncJson-132"); },
     R"(presetMessage { addOnLoadMidiMsgAssignment { onLoadMidiMsgFuncJson: "onLoadMidiMsgFuncJson-132" } })"},
    {"getOnLoadMidiMsgAssignmentAdded",
     [] { return PresetMessageHelper::getOnLoadMidiMsgAssignmentAdded("onLoadMidiMsgFuncJson-133"); },
     R"(presetMessage { onLoadMidiMsgAssignmentAdded { onLoadMidiMsgFuncJson: "onLoadMidiMsgFuncJson-133" } })"},
    {"getRemoveOnLoadMidiMsgAssignment",
     [] { return PresetMessageHelper::getRemoveOnLoadMidiMsgAssignment(234u); },
     R"(presetMessage { removeOnLoadMidiMsgAssignment { messageIndex: 234 } })"},
    {"getOnLoadMidiMsgAssignmentRemoved",
     [] { return PresetMessageHelper::getOnLoadMidiMsgAssignmentRemoved(235u); },
     R"(presetMessage { onLoadMidiMsgAssignmentRemoved { messageIndex: 235 } })"},
    {"getChangeOnLoadMidiMsgAssignment",
     [] { return PresetMessageHelper::getChangeOnLoadMidiMsgAssignment(236u, "messageJson-137"); },
     R"(presetMessage { changeOnLoadMidiMsgAssignment { messageIndex: 236 messageJson: "messageJson-137" } })"},
    {"getOnLoadMidiMsgAssignmentChanged",
     [] { return PresetMessageHelper::getOnLoadMidiMsgAssignmentChanged(238u, "messageJson-139"); },
     R"(presetMessage { onLoadMidiMsgAssignmentChanged { messageIndex: 238 messageJson: "messageJson-139" } })"},
    {"getSetExpAutoOffTime", [] { return PresetMessageHelper::getSetExpAutoOffTime(140.5f); },
     R"(presetMessage { setExpAutoOffTime { expAutoOffTimeMS: 140.5 } })"},
    {"getExpAutoOffTimeSet", [] { return PresetMessageHelper::getExpAutoOffTimeSet(141.5f); },
     R"(presetMessage { expAutoOffTimeSet { expAutoOffTimeMS: 141.5 } })"},
    {"getSaveBlockPreset",
     [] {
         // Node comes before group here, while getNodeJsonRequest and getSetNodeSceneEdit take the
         // group first. Since both are strings, a call written from memory of the other order
         // compiles; the labelled texts are what exposes it.
         return PresetMessageHelper::getSaveBlockPreset("blockDisplayName-142", "nodeId-143", "groupId-144");
     },
     R"(presetMessage { saveBlockPreset { blockDisplayName: "blockDisplayName-142" nodeId: "nodeId-143" groupId: "groupId-144" } })"},
    {"getRenameBlockPreset",
     [] { return PresetMessageHelper::getRenameBlockPreset("blockDisplayName-145", 246u, "quarneId-147"); },
     R"(presetMessage { renameBlockPreset { blockDisplayName: "blockDisplayName-145" index: 246 quarneId: "quarneId-147" } })"},
    {"getRemoveBlockPreset", [] { return PresetMessageHelper::getRemoveBlockPreset(248u, "quarneId-149"); },
     R"(presetMessage { removeBlockPreset { index: 248 quarneId: "quarneId-149" } })"},
    {"getNodeDefaultDisplayNamesRequest",
     [] { return PresetMessageHelper::getNodeDefaultDisplayNamesRequest("quarneId-150"); },
     R"(presetMessage { nodeDefaultDisplayNamesRequest { quarneId: "quarneId-150" } })"},
    {"getSetOnLoadDefault", [] { return PresetMessageHelper::getSetOnLoadDefault(251u, "quarneId-152"); },
     R"(presetMessage { setOnLoadDefault { index: 251 quarneId: "quarneId-152" } })"},
    {"getOnLoadDefaultChanged",
     [] { return PresetMessageHelper::getOnLoadDefaultChanged("quarneId-153", 254u); },
     R"(presetMessage { onLoadDefaultChanged { dummy: true quarneId: "quarneId-153" index: 254 } })"},
    {"getInsertNodeAtBlockIndex",
     [] {
         // The block index comes last, after the three strings known from getInsertNode. Its value
         // 258 does not fit into eight bits: narrowed to a byte on the way it would arrive as 2,
         // so the row also guards the width of the field.
         return PresetMessageHelper::getInsertNodeAtBlockIndex("groupId-155", "nodeIdInsertLocation-156",
                                                               "quarneId-157", 258u);
     },
     R"(presetMessage { insertNodeAtBlockIndex { groupId: "groupId-155" nodeIdInsertLocation: "nodeIdInsertLocation-156" quarneId: "quarneId-157" index: 258 } })"},
    {"getReplaceNodeWithBlock",
     [] {
         // Extends getReplaceNode by an index in the same way as the insert variant above. The
         // value 262 would turn into 6 if it were cut to eight bits.
         return PresetMessageHelper::getReplaceNodeWithBlock("destGroup-159", "nodeIdToReplace-160",
                                                             "quarneId-161", 262u);
     },
     R"(presetMessage { replaceNodeWithBlock { destGroup: "destGroup-159" nodeIdToReplace: "nodeIdToReplace-160" quarneId: "quarneId-161" index: 262 } })"},
    {"getLoadScene", [] { return PresetMessageHelper::getLoadScene(3); },
     R"(presetMessage { loadScene { sceneSlot: 3 } })"},
    {"getSceneLoaded", [] { return PresetMessageHelper::getSceneLoaded(4, "sceneJson-165"); },
     R"(presetMessage { sceneLoaded { sceneSlot: 4 sceneJson: "sceneJson-165" } })"},
    {"getCreateScene", [] { return PresetMessageHelper::getCreateScene("sceneName-166"); },
     R"(presetMessage { createScene { sceneName: "sceneName-166" } })"},
    {"getSceneCreated", [] { return PresetMessageHelper::getSceneCreated(7, "sceneName-168"); },
     R"(presetMessage { sceneCreated { sceneSlot: 7 sceneName: "sceneName-168" } })"},
    {"getDeleteScene", [] { return PresetMessageHelper::getDeleteScene(1); },
     R"(presetMessage { deleteScene { sceneSlot: 1 } })"},
    {"getSceneDeleted", [] { return PresetMessageHelper::getSceneDeleted(2); },
     R"(presetMessage { sceneDeleted { sceneSlot: 2 } })"},
    {"getSetSceneName", [] { return PresetMessageHelper::getSetSceneName(3, "sceneName-172"); },
     R"(presetMessage { setSceneName { sceneSlot: 3 sceneName: "sceneName-172" } })"},
    {"getSceneNameSet", [] { return PresetMessageHelper::getSceneNameSet(5, "sceneName-174"); },
     R"(presetMessage { sceneNameSet { sceneSlot: 5 sceneName: "sceneName-174" } })"},
    {"getSetFxLoop1SceneEdit", [] { return PresetMessageHelper::getSetFxLoop1SceneEdit(true); },
     R"(presetMessage { setFxLoop1SceneEdit { enable: true } })"},
    {"getFxLoop1SceneEditSet", [] { return PresetMessageHelper::getFxLoop1SceneEditSet(true); },
     R"(presetMessage { fxLoop1SceneEditSet { enable: true } })"},
    {"getSetFxLoop2SceneEdit", [] { return PresetMessageHelper::getSetFxLoop2SceneEdit(true); },
     R"(presetMessage { setFxLoop2SceneEdit { enable: true } })"},
    {"getFxLoop2SceneEditSet", [] { return PresetMessageHelper::getFxLoop2SceneEditSet(true); },
     R"(presetMessage { fxLoop2SceneEditSet { enable: true } })"},
    {"getExportPresetRequest",
     [] { return PresetMessageHelper::getExportPresetRequest(PresetListType::UserPresets, 280u); },
     R"(presetMessage { exportPresetRequest { listEnum: 1 presetSlot: 280 } })"},
    {"getExportPresetResponse",
     [] {
         // The response puts the JSON first and then repeats list and slot from the request, whose
         // arguments start with the list. The list is 4 here and 1 in the request row, so the
         // number has to come from the argument.
         return PresetMessageHelper::getExportPresetResponse("presetJson-181", PresetListType::FactoryPresets,
                                                             283u);
     },
     R"(presetMessage { exportPresetResponse { presetJson: "presetJson-181" listEnum: 4 presetSlot: 283 } })"},
    {"getImportPresetRequest", [] { return PresetMessageHelper::getImportPresetRequest("presetJson-184"); },
     R"(presetMessage { importPresetRequest { presetJson: "presetJson-184" } })"},
    {"getImportPresetResponse",
     [] {
         // An import request holds nothing but JSON, so the list and slot in this response are
         // information the requester did not supply. The argument order is that of
         // getExportPresetResponse; values 3 and 287 keep the two rows distinct.
         return PresetMessageHelper::getImportPresetResponse("presetJson-185", PresetListType::CloudPresets,
                                                             287u);
     },
     R"(presetMessage { importPresetResponse { presetJson: "presetJson-185" listEnum: 3 presetSlot: 287 } })"},
    {"getNodeJsonRequest",
     [] { return PresetMessageHelper::getNodeJsonRequest("groupId-188", "nodeId-189"); },
     R"(presetMessage { nodeJsonRequest { groupId: "groupId-188" nodeId: "nodeId-189" } })"},
    {"getNodeJsonResponse",
     [] {
         // The request takes group and node, and the response places the JSON in front of them.
         // Reusing the request's positions would put the group id into nodeJsonString without any
         // compile error.
         return PresetMessageHelper::getNodeJsonResponse("nodeJsonString-190", "groupId-191", "nodeId-192");
     },
     R"(presetMessage { nodeJsonResponse { nodeJsonString: "nodeJsonString-190" groupId: "groupId-191" nodeId: "nodeId-192" } })"},
    {"getUndoReplaceNode",
     [] {
         // An undo needs the full JSON of the earlier node, because an id alone could not restore
         // its content, plus the id of the node that now takes its place. The group stands between
         // the two.
         return PresetMessageHelper::getUndoReplaceNode("originalNodeJson-193", "groupId-194",
                                                        "currentNodeIdToReplace-195");
     },
     R"(presetMessage { undoReplaceNode { originalNodeJson: "originalNodeJson-193" groupId: "groupId-194" currentNodeIdToReplace: "currentNodeIdToReplace-195" } })"},
    {"getUndoReplaceNodeResponse",
     [] {
         // The group moves from second place in the request to last place here, and the first two
         // arguments are both node ids. Only their texts, "replacedNodeId-196" and
         // "originalNodeId-197", tell the two ids apart if they are exchanged.
         return PresetMessageHelper::getUndoReplaceNodeResponse("replacedNodeId-196", "originalNodeId-197",
                                                                "groupId-198");
     },
     R"(presetMessage { undoReplaceNodeResponse { replacedNodeId: "replacedNodeId-196" originalNodeId: "originalNodeId-197" groupId: "groupId-198" } })"},
    {"getMoveBlockPreset", [] { return PresetMessageHelper::getMoveBlockPreset(299u, 300u, "quarneId-201"); },
     R"(presetMessage { moveBlockPreset { oldIndex: 299 newIndex: 300 quarneId: "quarneId-201" } })"},
    {"getUpdateBlockPreset",
     [] { return PresetMessageHelper::getUpdateBlockPreset(302u, "nodeId-203", "groupId-204"); },
     R"(presetMessage { updateBlockPreset { index: 302 nodeId: "nodeId-203" groupId: "groupId-204" } })"},
    {"getSceneListRequest", [] { return PresetMessageHelper::getSceneListRequest(); },
     R"(presetMessage { sceneListRequest { dummy: true } })"},
    {"getCurrentSceneDataRequest", [] { return PresetMessageHelper::getCurrentSceneDataRequest(); },
     R"(presetMessage { currentSceneDataRequest { dummy: true } })"},
    {"getSceneMoved", [] { return PresetMessageHelper::getSceneMoved(5, 6); },
     R"(presetMessage { sceneMoved { oldSceneSlot: 5 newSceneSlot: 6 } })"},
    {"getFootswitchEffectsStateChanged",
     [] {
         // Switch 7 in its alternate role is 17. The flag goes to newIsActive and is true so that
         // it cannot be mistaken for a field left at its default.
         return PresetMessageHelper::getFootswitchEffectsStateChanged(FootswitchAddress::Footswitch7Alternate,
                                                                      true);
     },
     R"(presetMessage { footswitchEffectsStateChanged { footswitchAddress: 17 newIsActive: true } })"},
    {"getPasteBlock",
     [] { return PresetMessageHelper::getPasteBlock("nodeId-209", "groupId-210", "nodeJson-211"); },
     R"(presetMessage { PasteBlock { nodeId: "nodeId-209" groupId: "groupId-210" nodeJson: "nodeJson-211" } })"},
    {"getSetSceneAmpControl1", [] { return PresetMessageHelper::getSetSceneAmpControl1(true); },
     R"(presetMessage { setSceneAmpControl1 { isActive: true } })"},
    {"getSetSceneAmpControl2", [] { return PresetMessageHelper::getSetSceneAmpControl2(true); },
     R"(presetMessage { setSceneAmpControl2 { isActive: true } })"},
    {"getRequestAllBlockPresets", [] { return PresetMessageHelper::getRequestAllBlockPresets(); },
     R"(presetMessage { requestAllBlockPresets { dummy: true } })"},
    {"getAllBlockPresetsResponse",
     [] { return PresetMessageHelper::getAllBlockPresetsResponse("blockPresetsMap-214"); },
     R"(presetMessage { allBlockPresetsResponse { blockPresetsMap: "blockPresetsMap-214" } })"},
    {"getSetPresetFootswitchColorActive",
     [] { return PresetMessageHelper::getSetPresetFootswitchColorActive(RgbColor::WhiteDimmed); },
     R"(presetMessage { setPresetFootswitchColorActive { value: 18 } })"},
    {"getSetPresetFootswitchColorInactive",
     [] { return PresetMessageHelper::getSetPresetFootswitchColorInactive(RgbColor::WhiteFull); },
     R"(presetMessage { setPresetFootswitchColorInactive { value: 17 } })"},
    {"getPresetListResponse",
     [] { return PresetMessageHelper::getPresetListResponse(PresetListType::CloudPresets, kListEntries); },
     R"(presetMessage { presetListResponse { listEnum: 3 record { displayName: "Clean" activeColor: 3 inactiveColor: 4 } record { displayName: "Lead" activeColor: 13 inactiveColor: 20 } } })"},
    {"getPresetChanged",
     [] { return PresetMessageHelper::getPresetChanged(PresetListType::FactoryPresets, kListEntries); },
     R"(presetMessage { presetChanged { listEnum: 4 record { slot: 40 displayName: "Clean" activeColor: 3 inactiveColor: 4 } record { slot: 41 displayName: "Lead" activeColor: 13 inactiveColor: 20 } } })"},
    {"getFavoriteListResponse", [] { return PresetMessageHelper::getFavoriteListResponse(kFavorites); },
     R"(presetMessage { favoriteListResponse { dummy: true record { presetSlot: 12 } record { presetSlot: 13 } } })"},
    {"getFavoriteChanged", [] { return PresetMessageHelper::getFavoriteChanged(kFavorites); },
     R"(presetMessage { favoriteChanged { dummy: true record { favoriteSlot: 5 presetSlot: 12 } record { favoriteSlot: 6 presetSlot: 13 } } })"},
    {"getPresetErrorMessage",
     [] { return PresetMessageHelper::getPresetErrorMessage(PresetError::PresetLimitReached); },
     R"(presetMessage { presetError { error: 26 } })"},
    {"getChangeParameter(bool)",
     [] { return PresetMessageHelper::getChangeParameter("G3", "node-1", "param-1", true); },
     R"(presetMessage { changeParameter { groupId: "G3" nodeId: "node-1" parameterId: "param-1" boolVal: true } })"},
    {"getChangeParameter(int)",
     [] { return PresetMessageHelper::getChangeParameter("G4", "node-2", "param-2", -42); },
     R"(presetMessage { changeParameter { groupId: "G4" nodeId: "node-2" parameterId: "param-2" intVal: -42 } })"},
    {"getChangeParameter(float)",
     [] { return PresetMessageHelper::getChangeParameter("G5", "node-3", "param-3", 2.5f); },
     R"(presetMessage { changeParameter { groupId: "G5" nodeId: "node-3" parameterId: "param-3" floatVal: 2.5 } })"},
    {"getChangeParameter(string)",
     [] { return PresetMessageHelper::getChangeParameter("G6", "node-4", "param-4", std::string("text-4")); },
     R"(presetMessage { changeParameter { groupId: "G6" nodeId: "node-4" parameterId: "param-4" stringVal: "text-4" } })"},
    {"getParameterChanged(bool)",
     [] { return PresetMessageHelper::getParameterChanged(-7, "M1", "node-5", "param-5", true); },
     R"(presetMessage { parameterChanged { originatorId: -7 groupId: "M1" nodeId: "node-5" parameterId: "param-5" boolVal: true } })"},
    {"getParameterChanged(int)",
     [] { return PresetMessageHelper::getParameterChanged(8, "M2", "node-6", "param-6", 43); },
     R"(presetMessage { parameterChanged { originatorId: 8 groupId: "M2" nodeId: "node-6" parameterId: "param-6" intVal: 43 } })"},
    {"getParameterChanged(float)",
     [] { return PresetMessageHelper::getParameterChanged(9, "M3", "node-7", "param-7", -3.25f); },
     R"(presetMessage { parameterChanged { originatorId: 9 groupId: "M3" nodeId: "node-7" parameterId: "param-7" floatVal: -3.25 } })"},
    {"getParameterChanged(string)",
     [] {
         // The value is wrapped in std::string to pick the text overload, since a bare literal is
         // a pointer and does not match that type exactly. The originator is the first argument,
         // ahead of the group, and this shifts the remaining ones by one place compared with
         // getChangeParameter.
         return PresetMessageHelper::getParameterChanged(10, "M4", "node-8", "param-8",
                                                         std::string("text-8"));
     },
     R"(presetMessage { parameterChanged { originatorId: 10 groupId: "M4" nodeId: "node-8" parameterId: "param-8" stringVal: "text-8" } })"},
    {"getRequestDisplayParameter(bool)",
     [] { return PresetMessageHelper::getRequestDisplayParameter("SplitMix", "node-9", "param-9", true); },
     R"(presetMessage { requestDisplayParameter { groupId: "SplitMix" nodeId: "node-9" parameterId: "param-9" boolVal: true } })"},
    {"getRequestDisplayParameter(int)",
     [] { return PresetMessageHelper::getRequestDisplayParameter("G7", "node-10", "param-10", 44); },
     R"(presetMessage { requestDisplayParameter { groupId: "G7" nodeId: "node-10" parameterId: "param-10" intVal: 44 } })"},
    {"getRequestDisplayParameter(float)",
     [] { return PresetMessageHelper::getRequestDisplayParameter("G1", "node-11", "param-11", 4.75f); },
     R"(presetMessage { requestDisplayParameter { groupId: "G1" nodeId: "node-11" parameterId: "param-11" floatVal: 4.75 } })"},
    {"getRequestDisplayParameter(string)",
     [] {
         // Again the explicit std::string selects the overload. This request has no originator, so
         // its arguments line up with getChangeParameter, and the leaf name is what separates the
         // two messages.
         return PresetMessageHelper::getRequestDisplayParameter("G2", "node-12", "param-12",
                                                                std::string("text-12"));
     },
     R"(presetMessage { requestDisplayParameter { groupId: "G2" nodeId: "node-12" parameterId: "param-12" stringVal: "text-12" } })"},
    {"getFootswitchLinkGroupSet",
     [] {
         // Arguments and fields run in opposite directions: the address is passed first, but
         // linkGroup has the lower field number and appears first in the message. With 16 for the
         // address and 4 for the group, setting the fields in argument order would be noticed.
         return PresetMessageHelper::getFootswitchLinkGroupSet(FootswitchAddress::Footswitch6Alternate,
                                                               LinkGroup::D);
     },
     R"(presetMessage { footswitchLinkGroupSet { linkGroup: 4 FootswitchAddress: 16 } })"},
    {"getPresetLevelChanged", [] { return PresetMessageHelper::getPresetLevelChanged(-6.5f, 3); },
     R"(presetMessage { presetLevelChanged { presetLevel: -6.5 originatorId: 3 } })"},
    {"getPresetFootswitchColorActiveChanged",
     [] { return PresetMessageHelper::getPresetFootswitchColorActiveChanged(RgbColor::CyanDimmed, 5); },
     R"(presetMessage { presetFootswitchColorActiveChanged { value: 12 originatorId: 5 } })"},
    {"getPresetFootswitchColorInactiveChanged",
     [] { return PresetMessageHelper::getPresetFootswitchColorInactiveChanged(RgbColor::WhiteFull, 6); },
     R"(presetMessage { presetFootswitchColorInactiveChanged { value: 17 originatorId: 6 } })"},
    {"getSetNodeSceneEdit", [] { return PresetMessageHelper::getSetNodeSceneEdit("G2", "node-13", true); },
     R"(presetMessage { setNodeSceneEdit { nodeId: "node-13" groupId: "G2" sceneEditEnable: true } })"},
    {"getNodeSceneEditSet", [] { return PresetMessageHelper::getNodeSceneEditSet("M4", "node-14", true); },
     R"(presetMessage { nodeSceneEditSet { nodeId: "node-14" groupId: "M4" sceneEditEnable: true } })"},
    {"getSceneListResponse",
     [] {
         // The third name is empty and must still be sent. Elements of a repeated field are kept
         // even when they equal the default, unlike a single string field, so the list arrives
         // with three entries; skipping the blank one would leave two.
         return PresetMessageHelper::getSceneListResponse({"Verse", "Chorus", ""});
     },
     R"(presetMessage { sceneListResponse { dummy: true sceneList: "Verse" sceneList: "Chorus" sceneList: "" } })"},
    {"getBlockPresetUpdated",
     [] {
         // Five parallel lists follow the id, two of them bool and three of them text. The bool
         // lists are {true, false} and {false, true}, so exchanging dualCabsEnabled with
         // favoriteBlocks changes the result, and the texts differ across all three name lists.
         // Element order is checked as well because the two values within a list are never equal.
         return PresetMessageHelper::getBlockPresetUpdated("ACD_Amp1", {"Clean", "Crunch"}, {true, false},
                                                           {"cabA", "cabB"}, {"cabC", "cabD"}, {false, true});
     },
     R"(presetMessage { blockPresetUpdated { dummy: true quarneId: "ACD_Amp1" blockNames: "Clean" blockNames: "Crunch" dualCabsEnabled: true dualCabsEnabled: false cab1Names: "cabA" cab1Names: "cabB" cab2Names: "cabC" cab2Names: "cabD" favoriteBlocks: false favoriteBlocks: true } })"},
    {"getMoveScene",
     [] { return PresetMessageHelper::getMoveScene(SceneSlot::scene2, SceneSlot::baseScene); },
     R"(presetMessage { moveScene { oldSceneSlot: 1 newSceneSlot: 8 } })"},
    {"getCreateSceneFrom", [] { return PresetMessageHelper::getCreateSceneFrom("Lead", SceneSlot::scene5); },
     R"(presetMessage { createSceneFrom { sceneName: "Lead" sceneSlot: 4 } })"},
    {"getSetFavoriteBlockPreset",
     [] { return PresetMessageHelper::getSetFavoriteBlockPreset("ACD_Delay", 9, true); },
     R"(presetMessage { setFavoriteBlockPreset { quarneId: "ACD_Delay" blockIndex: 9 favorite: true } })"},
};

// Compares by field name and value. Text format does not mention field numbers, so a renumbered
// field in the schema could still pass here; the byte comparison at the end is what catches that.
TEST(PresetMessageFactoryTest, EveryFactoryFillsItsLeafFromItsArguments)
{
    test::expectFactoriesBuild(kPresetFactories);
}

// What the factories must copy unchanged although it looks odd: empty lists, values at their default, numbers
// outside their enumeration, negative ids in unsigned fields and bytes that are no text.
TEST(PresetMessageFactoryTest, EdgeValuesAreCopiedUnchanged)
{
    // The value rows depend on one-of presence: intVal: 0 must appear although 0 is the default,
    // because otherwise a receiver could not tell which type was sent. The binary string is built
    // with an explicit length of 6, since construction from a plain pointer would stop at the zero
    // byte after four characters. Its expectation is a raw string, so the backslashes there are
    // text-format escapes and not C++ ones.
    test::expectFactoriesBuild({
        {"info flags the other way round",
         [] { return PresetMessageHelper::getCurrentPresetInfoChanged("", false, true); },
         R"(presetMessage { currentPresetInfoChanged { isFavorite: true } })"},
        {"empty preset list",
         [] { return PresetMessageHelper::getPresetListResponse(PresetListType::UserPresets, {}); },
         R"(presetMessage { presetListResponse { listEnum: 1 } })"},
        {"list type 2 and 0 sent as they are",
         [] {
             // A default-constructed entry is sent as it stands, which ties this row to the
             // initial values of PresetListEntry: the name "Empty" and 20, the NotSet colour, for
             // both colours. Changing those defaults changes what goes out for an untouched entry
             // and breaks this expectation.
             return PresetMessageHelper::getPresetListResponse(PresetListType::FavoritePresets,
                                                               {PresetListEntry()});
         },
         R"(presetMessage { presetListResponse { listEnum: 2 record { displayName: "Empty" activeColor: 20 inactiveColor: 20 } } })"},
        {"list type 0", [] { return PresetMessageHelper::getPresetChanged(PresetListType::NotSet, {}); },
         R"(presetMessage { presetChanged { } })"},
        {"empty favourites", [] { return PresetMessageHelper::getFavoriteListResponse({}); },
         R"(presetMessage { favoriteListResponse { dummy: true } })"},
        {"empty favourite change", [] { return PresetMessageHelper::getFavoriteChanged({}); },
         R"(presetMessage { favoriteChanged { dummy: true } })"},
        {"compressed bytes with zeros",
         [] { return PresetMessageHelper::getAddCloudPreset(std::string("\x04\x22\x4d\x18\x00\xff", 6)); },
         R"(presetMessage { addCloudPreset { presetJson: "\004\"M\030\000\377" } })"},
        {"value 0 still picks its member",
         [] { return PresetMessageHelper::getChangeParameter("", "", "", 0); },
         R"(presetMessage { changeParameter { intVal: 0 } })"},
        {"false still picks its member",
         [] { return PresetMessageHelper::getParameterChanged(0, "", "", "", false); },
         R"(presetMessage { parameterChanged { boolVal: false } })"},
        {"empty text still picks its member",
         [] { return PresetMessageHelper::getRequestDisplayParameter("", "", "", std::string()); },
         R"(presetMessage { requestDisplayParameter { stringVal: "" } })"},
        {"0.0 still picks its member",
         [] { return PresetMessageHelper::getRequestDisplayParameter("", "", "", 0.0f); },
         R"(presetMessage { requestDisplayParameter { floatVal: 0 } })"},
        {"link group: address 3, group 1",
         [] {
             // Covers a plain address, where the main table uses an alternate one. The small
             // numbers 3 and 1 still differ, so a swap of address and group would be seen.
             return PresetMessageHelper::getFootswitchLinkGroupSet(FootswitchAddress::Footswitch3,
                                                                   LinkGroup::A);
         },
         R"(presetMessage { footswitchLinkGroupSet { linkGroup: 1 FootswitchAddress: 3 } })"},
        {"originator -1 in an unsigned field",
         [] { return PresetMessageHelper::getPresetLevelChanged(0.5f, -1); },
         R"(presetMessage { presetLevelChanged { presetLevel: 0.5 originatorId: 4294967295 } })"},
        {"colour outside its enumeration, originator -2",
         [] {
             // The cast produces a number with no enumerator, and the factory has to pass on 99
             // without clamping it or replacing it with NotSet. The originator is an int stored in
             // an unsigned 32-bit field, so -2 becomes 4294967296 - 2 = 4294967294.
             return PresetMessageHelper::getPresetFootswitchColorActiveChanged(static_cast<RgbColor>(99), -2);
         },
         R"(presetMessage { presetFootswitchColorActiveChanged { value: 99 originatorId: 4294967294 } })"},
        {"negative scene slot", [] { return PresetMessageHelper::getLoadScene(-1); },
         R"(presetMessage { loadScene { sceneSlot: 4294967295 } })"},
        {"scene slot above 8",
         [] { return PresetMessageHelper::getMoveScene(static_cast<SceneSlot>(12), SceneSlot::scene1); },
         R"(presetMessage { moveScene { oldSceneSlot: 12 } })"},
        {"block presets without entries",
         [] { return PresetMessageHelper::getBlockPresetUpdated("ACD_1", {}, {}, {}, {}, {}); },
         R"(presetMessage { blockPresetUpdated { dummy: true quarneId: "ACD_1" } })"},
        {"lists of different lengths",
         [] {
             // The lists hold 3, 1, 0, 1 and 2 elements, and each is copied with its own length,
             // neither padded nor cut. A single loop that ran to the number of block names and
             // indexed the others with it would read past the end of the shorter vectors.
             return PresetMessageHelper::getBlockPresetUpdated("ACD_2", {"a", "b", "c"}, {true}, {}, {"x"},
                                                               {false, false});
         },
         R"(presetMessage { blockPresetUpdated { dummy: true quarneId: "ACD_2" blockNames: "a" blockNames: "b" blockNames: "c" dualCabsEnabled: true cab2Names: "x" favoriteBlocks: false favoriteBlocks: false } })"},
        {"unsigned slot past the signed range",
         [] { return PresetMessageHelper::getRequestNextEmptyPresetSlot(4294967295u); },
         R"(presetMessage { requestNextEmptyPresetSlot { afterSlot: -1 } })"},
    });
}

// Exact envelopes on the wire: the flag of a request is always written, a value at its default is still sent
// as the member of its one-of, members above 15 take two-byte tags, and negative numbers in unsigned fields
// keep their 32-bit pattern.
const std::vector<test::GoldenCase> kPresetGolden = {
    {"current preset info request", [] { return PresetMessageHelper::getCurrentPresetInfoRequest(); },
     "12 04 0A 02 08 01"},
    {"current preset data request", [] { return PresetMessageHelper::getCurrentPresetDataRequest(); },
     "12 04 12 02 08 01"},
    {"favourite list request", [] { return PresetMessageHelper::getFavoriteListRequest(); },
     "12 04 32 02 08 01"},
    {"preset list request, user list",
     [] { return PresetMessageHelper::getPresetListRequest(PresetListType::UserPresets); },
     "12 04 22 02 08 01"},
    {"product profile request", [] { return PresetMessageHelper::getProductProfileRequest(); },
     "12 05 CA 02 02 08 01"},
    {"current preset JSON request", [] { return PresetMessageHelper::getCurrentPresetDataJsonRequest(); },
     "12 05 F2 04 02 08 01"},
    {"scene list request", [] { return PresetMessageHelper::getSceneListRequest(); }, "12 05 F2 07 02 08 01"},
    {"current scene request", [] { return PresetMessageHelper::getCurrentSceneDataRequest(); },
     "12 05 FA 07 02 08 01"},
    {"all block presets request", [] { return PresetMessageHelper::getRequestAllBlockPresets(); },
     "12 05 BA 08 02 08 01"},
    {"empty preset list of list type 0",
     [] { return PresetMessageHelper::getPresetListResponse(PresetListType::NotSet, {}); }, "12 02 2A 00"},
    {"preset list record without its slot",
     [] {
         // Reading the expected bytes: 12 0B opens the preset message with 11 bytes, 2A 09 the
         // list response with 9, and 08 01 is list type 1. Then 12 05 starts a record of 5 bytes,
         // made of 0A 01 41 for the name "A" and 10 03 for the active colour 3. Slot 9 appears
         // nowhere, and the inactive colour Off takes no bytes because it equals the field's
         // default.
         return PresetMessageHelper::getPresetListResponse(
             PresetListType::UserPresets, {listEntry(9, "A", RgbColor::RedFull, RgbColor::Off)});
     },
     "12 0B 2A 09 08 01 12 05 0A 01 41 10 03"},
    {"empty favourite list", [] { return PresetMessageHelper::getFavoriteListResponse({}); },
     "12 04 3A 02 08 01"},
    {"change parameter to false", [] { return PresetMessageHelper::getChangeParameter("", "", "", false); },
     "12 04 62 02 38 00"},
    {"change parameter to 0", [] { return PresetMessageHelper::getChangeParameter("", "", "", 0); },
     "12 04 62 02 20 00"},
    {"change parameter to 0.0", [] { return PresetMessageHelper::getChangeParameter("", "", "", 0.0f); },
     "12 07 62 05 2D 00 00 00 00"},
    {"change parameter to empty text",
     [] { return PresetMessageHelper::getChangeParameter("", "", "", std::string()); }, "12 04 62 02 32 00"},
    {"change parameter with ids", [] { return PresetMessageHelper::getChangeParameter("G1", "n", "p", 0); },
     "12 0E 62 0C 0A 02 47 31 12 01 6E 1A 01 70 20 00"},
    {"parameter changed to 0, one number higher",
     [] { return PresetMessageHelper::getParameterChanged(0, "", "", "", 0); }, "12 05 BA 01 02 28 00"},
    {"parameter changed to false",
     [] { return PresetMessageHelper::getParameterChanged(0, "", "", "", false); }, "12 05 BA 01 02 40 00"},
    {"display parameter, empty text",
     [] { return PresetMessageHelper::getRequestDisplayParameter("", "", "", std::string()); },
     "12 05 EA 08 02 32 00"},
    {"link group, fields reversed",
     [] {
         // The leaf tag takes two bytes, DA 05: 0x5A + 5 * 128 = 730, which is field 91 with wire
         // type 2. Its 4 bytes are 08 01, group 1 in field 1, and 10 03, address 3 in field 2. So
         // the bytes follow the field numbers and not the order of the arguments.
         return PresetMessageHelper::getFootswitchLinkGroupSet(FootswitchAddress::Footswitch3, LinkGroup::A);
     },
     "12 07 DA 05 04 08 01 10 03"},
    {"preset level, originator -1", [] { return PresetMessageHelper::getPresetLevelChanged(0.0f, -1); },
     "12 09 EA 04 06 10 FF FF FF FF 0F"},
    {"load scene -1", [] { return PresetMessageHelper::getLoadScene(-1); },
     "12 09 AA 06 06 08 FF FF FF FF 0F"},
    {"node scene edit, fields reversed",
     [] { return PresetMessageHelper::getSetNodeSceneEdit("G2", "n1", true); },
     "12 0D DA 06 0A 0A 02 6E 31 12 02 47 32 18 01"},
    {"block presets without entries",
     [] { return PresetMessageHelper::getBlockPresetUpdated("ACD_1", {}, {}, {}, {}, {}); },
     "12 0C 82 06 09 08 01 12 05 41 43 44 5F 31"},
    {"packed bools",
     [] {
         // The bools share one tag and one length: 22 02 01 00 is field 4 with two bytes, true and
         // false. The false element is kept because it belongs to a list. The empty id and the
         // four empty lists add nothing, which leaves the flag 08 01 and these four bytes, 6 in
         // total.
         return PresetMessageHelper::getBlockPresetUpdated("", {}, {true, false}, {}, {}, {});
     },
     "12 09 82 06 06 08 01 22 02 01 00"},
    {"signed slot from an unsigned argument",
     [] { return PresetMessageHelper::getRequestNextEmptyPresetSlot(4294967295u); },
     "12 0E 8A 05 0B 08 FF FF FF FF FF FF FF FF FF 01"},
};

// Pins what text cannot show. Changing a parameter to 0 gives 12 04 62 02 20 00: the preset
// message, leaf 12, then field 4 with value 0. In parameterChanged the int value is tagged 28,
// field 5, because that message also holds the originator, so the value numbers of one message
// must not be reused for the other.
TEST(PresetMessageFactoryTest, GoldenBytes)
{
    // Two rows show why the signedness of a field matters for -1. In an unsigned 32-bit field it
    // takes five bytes, FF FF FF FF 0F. In the signed afterSlot field, protobuf extends the value
    // to 64 bits and writes ten, nine times FF and then 01; with the field tag that makes a leaf
    // of 11 bytes, the 0B in front of it. Changing the type of such a field would alter the
    // message length even though the C++ argument stays the same.
    test::expectGoldenBytes(kPresetGolden);
}

} // namespace
