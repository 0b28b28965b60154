#include "trace/tests/TraceRig.h"

#include "Shared/MessageHelpers/PresetMessageHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Device = zorv::CalvexVexa;
namespace GS = zorv::GlobalSettings;

// One traced (or deliberately untraced) event: raised through the device object's facade as its handler
// would raise it, and the one line the log must then hold ("" for none).
struct EventRow
{
    const char* event;
    std::function<void(Device&)> raise;
    std::string line;
};

template <typename T>
struct Given
{
    using type = T;
};

// Emits the signal with arguments of its own parameter types, so that a row can write them as braces.
template <typename... Parameters>
void fire(zorv::Signal<void(Parameters...)>& signal, typename Given<Parameters>::type... arguments)
{
    signal(arguments...);
}

zorv::SignalChain twoGroupChain()
{
    zorv::SignalChain chain;
    chain.type = zorv::TemplateType::GtrSeries;
    chain.guitarGroups.resize(7);
    chain.micGroups.resize(4);
    chain.guitarGroups[0] = {
        {"n1", "ACD_A", {}}, {"n2", "ACD_B", {}}, {"n3", "ACD_C", {}}, {"n4", "ACD_D", {}}};
    chain.guitarGroups[2] = {{"n5", "ACD_E", {}}};
    chain.micGroups[1] = {{"m1", "ACD_F", {}}};
    return chain;
}

zorv::FootswitchAssignments tapAndSceneOnAlternate0()
{
    zorv::FootswitchAssignments assignments;
    assignments.getUnderlying()[10] = {zorv::FtswTapFunction{}, zorv::FtswSceneFunction{}};
    return assignments;
}

std::string footswitchLines(const std::string& alternate0)
{
    std::string text = "zorv::FootswitchAssignments {\n";
    for (int i = 0; i < 10; ++i) {
        text += "    Footswitch " + std::to_string(i) + ": [ ],\n";
    }
    for (int i = 0; i < 10; ++i) {
        text += "    Footswitch " + std::to_string(i) + " (A): [ " + (i == 0 ? alternate0 : "") + "],\n";
    }
    return text + "}";
}

const EventRow kEvents[] = {
    // --- the preset facade
    {"ProductProfileReceived",
     [](Device& d) {
         fire(d.mPresetInterface.ProductProfileReceived, 
             zorv::ProductProfile{{{"Drive", {"a", "b", "c", "d"}}, {"Delay", {"e"}}}});
     },
     "ProductProfileReceived called with parameters: [Categories: 2\n\tcategory: 'Drive', effects: std::vector "
     "{size=4, elements=[a, b, ..., d]}\n\tcategory: 'Delay', effects: std::vector {size=1, elements=[e]}\n] "},
    {"CurrentPresetInfoChanged", [](Device& d) { fire(d.mPresetInterface.CurrentPresetInfoChanged, "Clean", true, false); },
     "CurrentPresetInfoChanged called with parameters: [Clean] [true] [false] "},
    {"CurrentPresetDataReceived",
     [](Device& d) { fire(d.mPresetInterface.CurrentPresetDataReceived, std::string(100000, 'x')); },
     "CurrentPresetDataReceived called"},
    {"SignalChainUpdated", [](Device& d) { fire(d.mPresetInterface.SignalChainUpdated, twoGroupChain(), true); },
     "SignalChainUpdated called with parameters: [zorv::SignalChain {type='Guitar Series', guitarGroups=7, "
     "micGroups=4\n\tG1: std::vector {size=4, elements=[(*n1, 'ACD_A'), (*n2, 'ACD_B'), ..., (*n4, 'ACD_D')]}"
     "\n\tG3: std::vector {size=1, elements=[(*n5, 'ACD_E')]}\n\tM2: std::vector {size=1, elements=[(*m1, "
     "'ACD_F')]}\n}] [true] "},
    {"UserPresetListUpdate", [](Device& d) { fire(d.mPresetInterface.UserPresetListUpdate, {}); },
     "UserPresetListUpdate called with parameters: [std::vector {size=0, elements=[]}] "},
    {"FactoryPresetListUpdate",
     [](Device& d) { fire(d.mPresetInterface.FactoryPresetListUpdate, {{"A", 1, 2}, {"B", 0, 0}, {"C", 0, 0}}); },
     "FactoryPresetListUpdate called with parameters: [std::vector {size=3, elements=[A, B, C]}] "},
    {"CloudPresetListUpdate",
     [](Device& d) { fire(d.mPresetInterface.CloudPresetListUpdate, {{"A", 0, 0}, {"B", 0, 0}, {"C", 0, 0}, {"D", 0, 0}}); },
     "CloudPresetListUpdate called with parameters: [std::vector {size=4, elements=[A, B, ..., D]}] "},
    {"FavoritePresetListUpdate", [](Device& d) { fire(d.mPresetInterface.FavoritePresetListUpdate, {4, 9, 17, 30, 31}); },
     "FavoritePresetListUpdate called with parameters: [std::vector {size=5, elements=[4, 9, ..., 31]}] "},
    {"PresetListEntriesChanged",
     [](Device& d) {
         fire(d.mPresetInterface.PresetListEntriesChanged, 
             {{zorv::PresetListType::UserPresets, 3, {"It's", 0, 0}}, {static_cast<zorv::PresetListType>(7), 4, {}}});
     },
     "PresetListEntriesChanged called with parameters: [std::vector<zorv::PresetSlot> {size=2, slots: [\n"
     "\tzorv::PresetSlot {listType='UserPresets', slot=3, displayName='It's'}\n"
     "\tzorv::PresetSlot {listType='', slot=4, displayName=''}\n]}] "},
    {"FavoriteListEntriesChanged", [](Device& d) { fire(d.mPresetInterface.FavoriteListEntriesChanged, {{1, 5, {"Lead", 0, 0}}}); },
     "FavoriteListEntriesChanged called with parameters: [std::vector<zorv::FavoriteSlot> {size=1, slots: [\n"
     "\tzorv::FavoriteSlot {favoriteSlot=1, userSlot=5, displayName='Lead'}\n]}] "},
    {"PresetMoved", [](Device& d) { fire(d.mPresetInterface.PresetMoved, 3u, 7u); },
     "PresetMoved called with parameters: [3] [7] "},
    {"FavoritePresetMoved", [](Device& d) { fire(d.mPresetInterface.FavoritePresetMoved, 0u, 2u); },
     "FavoritePresetMoved called with parameters: [0] [2] "},
    {"PresetLoaded",
     [](Device& d) { fire(d.mPresetInterface.PresetLoaded, zorv::TabType::Songs, 1u, 2u, 3u, 4u, 5u, true); },
     "PresetLoaded called with parameters: [zorv::TabType {Songs}] [1] [2] [3] [4] [5] [true] "},
    {"FavoritePresetAdded", [](Device& d) { fire(d.mPresetInterface.FavoritePresetAdded, 2u, 9u, {"Crunch", 3, 4}); },
     "FavoritePresetAdded called with parameters: [2] [9] [Crunch] "},
    {"FavoritePresetRemoved", [](Device& d) { fire(d.mPresetInterface.FavoritePresetRemoved, 2u, 9u); },
     "FavoritePresetRemoved called with parameters: [2] [9] "},
    {"CloudPresetAdded", [](Device& d) { fire(d.mPresetInterface.CloudPresetAdded, {"Shared", 0, 0}); },
     "CloudPresetAdded called with parameters: [Shared] "},
    {"CloudPresetRemoved", [](Device& d) { fire(d.mPresetInterface.CloudPresetRemoved, 6u); },
     "CloudPresetRemoved called with parameters: [6] "},
    {"NodeInserted",
     [](Device& d) { fire(d.mPresetInterface.NodeInserted, "G1", "n2", "Overdrive", {"n9", "ACD_Drive", {}}); },
     "NodeInserted called with parameters: [G1] [n2] [Overdrive] [zorv::NodeData = (*n9, 'ACD_Drive')] "},
    {"NodeRemoved", [](Device& d) { fire(d.mPresetInterface.NodeRemoved, "G2", "n3", "Chorus"); },
     "NodeRemoved called with parameters: [G2] [n3] [Chorus] "},
    {"NodeMoved", [](Device& d) { fire(d.mPresetInterface.NodeMoved, "G3", "G1", "n1", "", "n7", "Delay"); },
     "NodeMoved called with parameters: [G3] [G1] [n1] [] [n7] [Delay] "},
    {"NodeReplaced", [](Device& d) { fire(d.mPresetInterface.NodeReplaced, "M1", "n4", "Comp", {"n8", "ACD_Comp", {}}); },
     "NodeReplaced called with parameters: [M1] [n4] [Comp] [zorv::NodeData = (*n8, 'ACD_Comp')] "},
    {"NodeJsonResponse", [](Device& d) { fire(d.mPresetInterface.NodeJsonResponse, "{\"a\":[1]}", "G1", "n1"); },
     "NodeJsonResponse called with parameters: [{\"a\":[1]}] [G1] [n1] "},
    {"UndoReplaceNodeResponse", [](Device& d) { fire(d.mPresetInterface.UndoReplaceNodeResponse, "n8", "n4", "M1"); },
     "UndoReplaceNodeResponse called with parameters: [n8] [n4] [M1] "},
    {"ParameterChanged",
     [](Device& d) {
         fire(d.mPresetInterface.ParameterChanged, "a", "b", "c", zorv::TwoPositionSwitchDisplayData{{"On", "On"}, true},
                                             false);
     },
     "ParameterChanged called with parameters: [a] [b] [c] [TwoPositionSwitchDisplayData { On, 1 }] [false] "},
    {"ParameterChangeConfirmed", [](Device& d) { fire(d.mPresetInterface.ParameterChangeConfirmed, "a", "b", "c", true); },
     "ParameterChangeConfirmed called with parameters: [a] [b] [c] [true] "},
    {"FxLoop1EnableChanged", [](Device& d) { fire(d.mPresetInterface.FxLoop1EnableChanged, true); },
     "FxLoop1EnableChanged called with parameters: [true] "},
    {"FxLoop2EnableChanged", [](Device& d) { fire(d.mPresetInterface.FxLoop2EnableChanged, false); },
     "FxLoop2EnableChanged called with parameters: [false] "},
    {"FxLoop1BypassChanged", [](Device& d) { fire(d.mPresetInterface.FxLoop1BypassChanged, true); },
     "FxLoop1BypassChanged called with parameters: [true] "},
    {"FxLoop2BypassChanged", [](Device& d) { fire(d.mPresetInterface.FxLoop2BypassChanged, true); },
     "FxLoop2BypassChanged called with parameters: [true] "},
    {"ImportPresetResponse",
     [](Device& d) { fire(d.mPresetInterface.ImportPresetResponse, "{\"secret\":1}", zorv::PresetListType::UserPresets, 7u); },
     "ImportPresetResponse called with parameters: [zorv::PresetListType {UserPresets}] [7] "},
    {"ExportPresetResponse",
     [](Device& d) { fire(d.mPresetInterface.ExportPresetResponse, "{}", static_cast<zorv::PresetListType>(9), 1u); },
     "ExportPresetResponse called with parameters: [zorv::PresetListType {}] [1] "},
    {"PresetLimitReached", [](Device& d) { d.mPresetInterface.PresetLimitReached(); }, "PresetLimitReached called"},
    {"ExpPedalAssignmentsUpdated",
     [](Device& d) {
         zorv::ExpPedalAssignments assignments;
         assignments.exp1 = {zorv::ExpMidiFunction{}, zorv::ExpOnOffFunction{}, zorv::ExpParamFunction{}};
         assignments.exp2 = {zorv::ExpMidiFunction{}, zorv::ExpOnOffFunction{}, zorv::ExpMidiFunction{},
                             zorv::ExpParamFunction{}};
         fire(d.mPresetInterface.ExpPedalAssignmentsUpdated, assignments);
     },
     "ExpPedalAssignmentsUpdated called with parameters: [zorv::ExpPedalAssignments {\n"
     "    ToeSwitch: std::vector {size=0, elements=[]}\n"
     "    Exp1: std::vector {size=3, elements=[midi, on-off, param]}\n"
     "    Exp2: std::vector {size=4, elements=[midi, on-off, ..., param]}\n"
     "    MidiExp1: std::vector {size=0, elements=[]}\n"
     "    MidiExp2: std::vector {size=0, elements=[]}\n}] "},
    {"ExpPedalAssignmentChanged",
     [](Device& d) { fire(d.mPresetInterface.ExpPedalAssignmentChanged, zorv::ExpPedalType::Exp2, 1, zorv::ExpParamFunction{}); },
     "ExpPedalAssignmentChanged called with parameters: [zorv::ExpPedalType {Exp2}] [1] "
     "[zorv::ExpressionPedalFunction {param}] "},
    {"ExpPedalAssignmentAdded",
     [](Device& d) { fire(d.mPresetInterface.ExpPedalAssignmentAdded, zorv::ExpPedalType::ExpMidi1, zorv::ExpMidiFunction{}); },
     "ExpPedalAssignmentAdded called with parameters: [zorv::ExpPedalType {ExpMidi1}] "
     "[zorv::ExpressionPedalFunction {midi}] "},
    {"ExpPedalAssignmentRemoved",
     [](Device& d) { fire(d.mPresetInterface.ExpPedalAssignmentRemoved, zorv::ExpPedalType::ToeSwitch, 2); },
     "ExpPedalAssignmentRemoved called with parameters: [zorv::ExpPedalType {ToeSwitch}] [2] "},
    {"FootswitchAssignmentsChanged",
     [](Device& d) { fire(d.mPresetInterface.FootswitchAssignmentsChanged, tapAndSceneOnAlternate0()); },
     "FootswitchAssignmentsChanged called with parameters: [" + footswitchLines("tap, scene, ") + "] "},
    {"FootswitchAssignmentChanged",
     [](Device& d) {
         fire(d.mPresetInterface.FootswitchAssignmentChanged, zorv::FootswitchAddress::Footswitch3Alternate, 1u,
                                                        zorv::FtswLooperFunction{});
     },
     "FootswitchAssignmentChanged called with parameters: [Footswitch 3 (A)] [1] [looper] "},
    {"FootswitchAssignmentCleared",
     [](Device& d) { fire(d.mPresetInterface.FootswitchAssignmentCleared, zorv::FootswitchAddress::Footswitch9, 0u); },
     "FootswitchAssignmentCleared called with parameters: [Footswitch 9] [0] "},
    {"Output1StateChanged", [](Device& d) { fire(d.mPresetInterface.Output1StateChanged, true, zorv::OutputType::USB12Input); },
     "Output1StateChanged called with parameters: [true] [zorv::OutputType {USB12Input}] "},
    {"Output2StateChanged",
     [](Device& d) { fire(d.mPresetInterface.Output2StateChanged, false, zorv::OutputType::ComboOutput); },
     "Output2StateChanged called with parameters: [false] [zorv::OutputType {ComboOutput}] "},
    {"HeadphoneOutputStateChanged",
     [](Device& d) { fire(d.mPresetInterface.HeadphoneOutputStateChanged, true, zorv::OutputType::InstrumentOutput); },
     "HeadphoneOutputStateChanged called with parameters: [true] [zorv::OutputType {InstrumentOutput}] "},
    {"PresetLevelChanged", [](Device& d) { fire(d.mPresetInterface.PresetLevelChanged, -6.0f); },
     "PresetLevelChanged called with parameters: [-6.00] "},
    {"PresetSpilloverChanged", [](Device& d) { fire(d.mPresetInterface.PresetSpilloverChanged, true); },
     "PresetSpilloverChanged called with parameters: [true] "},
    {"AmpControl1Changed", [](Device& d) { fire(d.mPresetInterface.AmpControl1Changed, false); },
     "AmpControl1Changed called with parameters: [false] "},
    {"AmpControl2Changed", [](Device& d) { fire(d.mPresetInterface.AmpControl2Changed, true); },
     "AmpControl2Changed called with parameters: [true] "},
    {"PresetFootswitchColorActiveChanged",
     [](Device& d) { fire(d.mPresetInterface.PresetFootswitchColorActiveChanged, zorv::RgbColor::RedDimmed); },
     "PresetFootswitchColorActiveChanged called with parameters: [zorv::RgbColor {RedDimmed}] "},
    {"PresetFootswitchColorInactiveChanged",
     [](Device& d) { fire(d.mPresetInterface.PresetFootswitchColorInactiveChanged, static_cast<zorv::RgbColor>(21)); },
     "PresetFootswitchColorInactiveChanged called with parameters: [zorv::RgbColor {Unknown}] "},
    {"onLoadMidiMsgAssignmentsUpdated",
     [](Device& d) {
         zorv::OnLoadMidiMsgAssignments assignments;
         assignments.addAssignment({1, 5, 0, 0});
         assignments.addAssignment({2, 0, 7, 100});
         fire(d.mPresetInterface.onLoadMidiMsgAssignmentsUpdated, assignments);
     },
     "onLoadMidiMsgAssignmentsUpdated called with parameters: [\n\tchannel: 1; pc value: 5; cc number: 0; cc value: "
     "0\n\tchannel: 2; pc value: 0; cc number: 7; cc value: 100] "},
    {"onLoadMidiMsgAssignmentAdded", [](Device& d) { fire(d.mPresetInterface.onLoadMidiMsgAssignmentAdded, {3, 1, 2, 4}); },
     "onLoadMidiMsgAssignmentAdded called with parameters: [\n\tchannel: 3; pc value: 1; cc number: 2; cc value: 4] "},
    {"onLoadMidiMsgAssignmentRemoved", [](Device& d) { fire(d.mPresetInterface.onLoadMidiMsgAssignmentRemoved, 4u); },
     "onLoadMidiMsgAssignmentRemoved called with parameters: [4] "},
    {"onLoadMidiMsgAssignmentChanged",
     [](Device& d) { fire(d.mPresetInterface.onLoadMidiMsgAssignmentChanged, 0u, {16, 127, 0, 0}); },
     "onLoadMidiMsgAssignmentChanged called with parameters: [0] [\n\tchannel: 16; pc value: 127; cc number: 0; cc "
     "value: 0] "},
    {"onLoadDefaultChanged", [](Device& d) { fire(d.mPresetInterface.onLoadDefaultChanged, "ACD_Wah", -1); },
     "onLoadDefaultChanged called with parameters: [ACD_Wah] [-1] "},
    {"sceneLoaded", [](Device& d) { fire(d.mPresetInterface.sceneLoaded, zorv::SceneSlot::baseScene, ""); },
     "sceneLoaded called with parameters: [baseScene] [] "},
    {"sceneCreated", [](Device& d) { fire(d.mPresetInterface.sceneCreated, zorv::SceneSlot::scene1, "Verse"); },
     "sceneCreated called with parameters: [scene1] [Verse] "},
    {"sceneDeleted", [](Device& d) { fire(d.mPresetInterface.sceneDeleted, static_cast<zorv::SceneSlot>(9)); },
     "sceneDeleted called with parameters: [Unknown] "},
    {"sceneNameChanged", [](Device& d) { fire(d.mPresetInterface.sceneNameChanged, zorv::SceneSlot::scene2, "Chorus"); },
     "sceneNameChanged called with parameters: [scene2] [Chorus] "},
    {"sceneListResponse", [](Device& d) { fire(d.mPresetInterface.sceneListResponse, {"A", "B"}); },
     "sceneListResponse called with parameters: [std::vector {size=2, elements=[A, B]}] "},
    {"nodeSceneEditSet", [](Device& d) { fire(d.mPresetInterface.nodeSceneEditSet, "G1", "n1", true); },
     "nodeSceneEditSet called with parameters: [G1] [n1] [true] "},
    {"fxLoop1SceneEditSet", [](Device& d) { fire(d.mPresetInterface.fxLoop1SceneEditSet, true); },
     "fxLoop1SceneEditSet called with parameters: [true] "},
    {"fxLoop2SceneEditSet", [](Device& d) { fire(d.mPresetInterface.fxLoop2SceneEditSet, false); },
     "fxLoop2SceneEditSet called with parameters: [false] "},
    {"AllBlockPresetsReceived",
     [](Device& d) { fire(d.mPresetInterface.AllBlockPresetsReceived, {{"ACD_X", {{"Wash", false, "", "", true}}}}); },
     "AllBlockPresetsReceived called"},
    {"BlockPresetUpdated",
     [](Device& d) {
         fire(d.mPresetInterface.BlockPresetUpdated, "ACD_Ambient",
                                               {{"Wash", false, "", "", true}, {"Room", false, "", "", false}});
     },
     "BlockPresetUpdated called with parameters: [ACD_Ambient] [std::vector<zorv::BlockPresetData> {size=2, slots: "
     "std::vector {size=2, elements=[BlockPreset {name=Wash, dualCabEnabled=0, favorite=1}, BlockPreset {name=Room, "
     "dualCabEnabled=0, favorite=0}]}}] "},
    {"ShowFavoriteBlockPresetsChanged", [](Device& d) { fire(d.mSettingsInterface.ShowFavoriteBlockPresetsChanged, true); },
     "ShowFavoriteBlockPresetsChanged called with parameters: [true] "},

    // --- the settings and looper facades
    {"SystemFirmwareVersionReceived", [](Device& d) { fire(d.mSettingsInterface.SystemFirmwareVersionReceived, "1.2.3"); },
     "SystemFirmwareVersionReceived called with parameters: [1.2.3] "},
    {"RetainGlobalEqChanged", [](Device& d) { fire(d.mSettingsInterface.RetainGlobalEqChanged, true); },
     "RetainGlobalEqChanged called with parameters: [true] "},
    {"DisplayBrightnessAutoChanged", [](Device& d) { fire(d.mSettingsInterface.DisplayBrightnessAutoChanged, false); },
     "DisplayBrightnessAutoChanged called with parameters: [false] "},
    {"DisplayBrightnessLevelChanged", [](Device& d) { fire(d.mSettingsInterface.DisplayBrightnessLevelChanged, 0.333f); },
     "DisplayBrightnessLevelChanged called with parameters: [0.33] "},
    {"LooperPositionChanged (setting)",
     [](Device& d) { fire(d.mSettingsInterface.LooperPositionChanged, GS::LooperPosition::InstrumentPost); },
     "LooperPositionChanged called with parameters: [zorv::GlobalSettings::LooperPosition {InstrumentPost}] "},
    {"TunerDisplayChanged", [](Device& d) { fire(d.mSettingsInterface.TunerDisplayChanged, GS::TunerDisplay::StrobeRGB); },
     "TunerDisplayChanged called with parameters: [zorv::GlobalSettings::TunerDisplay {StrobeRGB}] "},
    {"WrapAroundSignalChainChanged", [](Device& d) { fire(d.mSettingsInterface.WrapAroundSignalChainChanged, true); },
     "WrapAroundSignalChainChanged called with parameters: [true] "},
    {"SwipeToLoadPresetMobileChanged", [](Device& d) { fire(d.mSettingsInterface.SwipeToLoadPresetMobileChanged, true); },
     "SwipeToLoadPresetMobileChanged called with parameters: [true] "},
    {"SwipeToLoadPresetHardwareChanged",
     [](Device& d) { fire(d.mSettingsInterface.SwipeToLoadPresetHardwareChanged, false); },
     "SwipeToLoadPresetHardwareChanged called with parameters: [false] "},
    {"PresetFootswitchModeLayoutChanged",
     [](Device& d) { fire(d.mSettingsInterface.PresetFootswitchModeLayoutChanged, GS::PresetFootswitchModeLayout::_10Presets); },
     "PresetFootswitchModeLayoutChanged called with parameters: "
     "[zorv::GlobalSettings::PresetFootswitchModeLayout {_10Presets}] "},
    {"SongsFootswitchModeLayoutChanged",
     [](Device& d) {
         fire(d.mSettingsInterface.SongsFootswitchModeLayoutChanged, GS::SongsFootswitchModeLayoutAuto::_3Effects3PresetsLowerLeft);
     },
     "SongsFootswitchModeLayoutChanged called with parameters: "
     "[zorv::GlobalSettings::SongsFootswitchModeLayoutAuto {_3Effects3PresetsLowerLeft}] "},
    {"SongsLabelDisplayChanged",
     [](Device& d) { fire(d.mSettingsInterface.SongsLabelDisplayChanged, static_cast<GS::SongsLabelDisplay>(2)); },
     "SongsLabelDisplayChanged called with parameters: [zorv::GlobalSettings::SongsLabelDisplay {Unknown}] "},
    {"EffectsFootswitchModeLayoutChanged",
     [](Device& d) {
         fire(d.mSettingsInterface.EffectsFootswitchModeLayoutChanged, GS::EffectsFootswitchModeLayout::_8Effects);
     },
     "EffectsFootswitchModeLayoutChanged called with parameters: "
     "[zorv::GlobalSettings::EffectsFootswitchModeLayout {_8Effects}] "},
    {"ModeLayoutChanged", [](Device& d) { fire(d.mSettingsInterface.ModeLayoutChanged, GS::ModeLayout::Effect); },
     "ModeLayoutChanged called with parameters: [zorv::GlobalSettings::ModeLayout {Effect}] "},
    {"TapLedChanged", [](Device& d) { fire(d.mSettingsInterface.TapLedChanged, GS::TapLed::Off); },
     "TapLedChanged called with parameters: [zorv::GlobalSettings::TapLed {Off}] "},
    {"TapTempoModeChanged", [](Device& d) { fire(d.mSettingsInterface.TapTempoModeChanged, GS::TapTempoMode::Preset); },
     "TapTempoModeChanged called with parameters: [zorv::GlobalSettings::TapTempoMode {Preset}] "},
    {"DefaultPresetFootswitchColorChanged",
     [](Device& d) { fire(d.mSettingsInterface.DefaultPresetFootswitchColorChanged, GS::DefaultFootswitchColorActive::Dim); },
     "DefaultPresetFootswitchColorChanged called with parameters: "
     "[zorv::GlobalSettings::DefaultFootswitchColorActive {Dim}] "},
    {"DefaultPresetFootswitchColorInactiveChanged",
     [](Device& d) {
         fire(d.mSettingsInterface.DefaultPresetFootswitchColorInactiveChanged, GS::DefaultFootswitchColorActive::Off);
     },
     "DefaultPresetFootswitchColorInactiveChanged called with parameters: "
     "[zorv::GlobalSettings::DefaultFootswitchColorActive {Off}] "},
    {"DefaultFootswitchColorActiveChanged",
     [](Device& d) { fire(d.mSettingsInterface.DefaultFootswitchColorActiveChanged, GS::DefaultFootswitchColorActive::Green); },
     "DefaultFootswitchColorActiveChanged called with parameters: "
     "[zorv::GlobalSettings::DefaultFootswitchColorActive {Green}] "},
    {"DefaultFootswitchColorInactiveChanged",
     [](Device& d) {
         fire(d.mSettingsInterface.DefaultFootswitchColorInactiveChanged, GS::DefaultFootswitchColorActive::Purple);
     },
     "DefaultFootswitchColorInactiveChanged called with parameters: "
     "[zorv::GlobalSettings::DefaultFootswitchColorActive {Purple}] "},
    {"SceneChangeBehaviorChanged",
     [](Device& d) { fire(d.mSettingsInterface.SceneChangeBehaviorChanged, GS::SceneChangeBehavior::Revert); },
     "SceneChangeBehaviorChanged called with parameters: [Revert] "},
    {"CloseTunerOnPresetLoadChanged", [](Device& d) { fire(d.mSettingsInterface.CloseTunerOnPresetLoadChanged, true); },
     "CloseTunerOnPresetLoadChanged called with parameters: [true] "},
    {"InstrumentInputPadActiveChanged", [](Device& d) { fire(d.mSettingsInterface.InstrumentInputPadActiveChanged, false); },
     "InstrumentInputPadActiveChanged called with parameters: [false] "},
    {"LineInputGainChanged", [](Device& d) { fire(d.mSettingsInterface.LineInputGainChanged, -12); },
     "LineInputGainChanged called with parameters: [-12] "},
    {"MicInputGainChanged", [](Device& d) { fire(d.mSettingsInterface.MicInputGainChanged, 40); },
     "MicInputGainChanged called with parameters: [40] "},
    {"Plus45PhantomPowerChanged", [](Device& d) { fire(d.mSettingsInterface.Plus45PhantomPowerChanged, true); },
     "Plus45PhantomPowerChanged called with parameters: [true] "},
    {"Loop3LevelChanged", [](Device& d) { fire(d.mSettingsInterface.Loop3LevelChanged, GS::Loop3Level::Instrument); },
     "Loop3LevelChanged called with parameters: [zorv::GlobalSettings::Loop3Level {Instrument}] "},
    {"Loop4LevelChanged", [](Device& d) { fire(d.mSettingsInterface.Loop4LevelChanged, GS::Loop4Level::Line); },
     "Loop4LevelChanged called with parameters: [zorv::GlobalSettings::Loop4Level {Line}] "},
    {"Outputs1Changed", [](Device& d) { fire(d.mSettingsInterface.Outputs1Changed, GS::Outputs1::Mono); },
     "Outputs1Changed called with parameters: [zorv::GlobalSettings::Outputs1 {Mono}] "},
    {"Outputs2Changed", [](Device& d) { fire(d.mSettingsInterface.Outputs2Changed, GS::Outputs2::Stereo); },
     "Outputs2Changed called with parameters: [zorv::GlobalSettings::Outputs2 {Stereo}] "},
    {"Outputs1LevelChanged", [](Device& d) { fire(d.mSettingsInterface.Outputs1LevelChanged, GS::Outputs1Level::Instrument); },
     "Outputs1LevelChanged called with parameters: [zorv::GlobalSettings::Outputs1Level {Instrument}] "},
    {"Outputs2LevelChanged", [](Device& d) { fire(d.mSettingsInterface.Outputs2LevelChanged, GS::Outputs2Level::Line); },
     "Outputs2LevelChanged called with parameters: [zorv::GlobalSettings::Outputs2Level {Line}] "},
    {"ExpressionGlobalVolumeChanged",
     [](Device& d) { fire(d.mSettingsInterface.ExpressionGlobalVolumeChanged, GS::ExpressionGlobalVolume::ExpressionTwo); },
     "ExpressionGlobalVolumeChanged called with parameters: "
     "[zorv::GlobalSettings::ExpressionGlobalVolume {ExpressionTwo}] "},
    {"Expression1PolarityChanged",
     [](Device& d) { fire(d.mSettingsInterface.Expression1PolarityChanged, GS::Expression1Polarity::Reverse); },
     "Expression1PolarityChanged called with parameters: [zorv::GlobalSettings::Expression1Polarity {Reverse}] "},
    {"Expression2PolarityChanged",
     [](Device& d) { fire(d.mSettingsInterface.Expression2PolarityChanged, GS::Expression2Polarity::Normal); },
     "Expression2PolarityChanged called with parameters: [zorv::GlobalSettings::Expression2Polarity {Normal}] "},
    {"AmpControl1PolarityChanged",
     [](Device& d) { fire(d.mSettingsInterface.AmpControl1PolarityChanged, GS::AmpControl1Polarity::Reverse); },
     "AmpControl1PolarityChanged called with parameters: [zorv::GlobalSettings::AmpControl1Polarity {Reverse}] "},
    {"AmpControl2PolarityChanged",
     [](Device& d) { fire(d.mSettingsInterface.AmpControl2PolarityChanged, GS::AmpControl2Polarity::Normal); },
     "AmpControl2PolarityChanged called with parameters: [zorv::GlobalSettings::AmpControl2Polarity {Normal}] "},
    {"ExpressionToeSwitchChanged",
     [](Device& d) { fire(d.mSettingsInterface.ExpressionToeSwitchChanged, GS::ExpressionToeSwitch::Momentary); },
     "ExpressionToeSwitchChanged called with parameters: [zorv::GlobalSettings::ExpressionToeSwitch {Momentary}] "},
    {"ReampModeActiveChanged", [](Device& d) { fire(d.mSettingsInterface.ReampModeActiveChanged, true); },
     "ReampModeActiveChanged called with parameters: [true] "},
    {"SampleRateChanged", [](Device& d) { fire(d.mSettingsInterface.SampleRateChanged, GS::SampleRate::_96000Hz); },
     "SampleRateChanged called with parameters: [zorv::GlobalSettings::SampleRate {_96000Hz}] "},
    {"MidiOutThruMergeChanged", [](Device& d) { fire(d.mSettingsInterface.MidiOutThruMergeChanged, GS::MidiOutThruMerge::Thru); },
     "MidiOutThruMergeChanged called with parameters: [zorv::GlobalSettings::MidiOutThruMerge {Thru}] "},
    {"MidiReceiveChannelChanged",
     [](Device& d) { fire(d.mSettingsInterface.MidiReceiveChannelChanged, GS::MidiReceiveChannel::_16); },
     "MidiReceiveChannelChanged called with parameters: [zorv::GlobalSettings::MidiReceiveChannel {_16}] "},
    {"MidiReceiveClockChanged", [](Device& d) { fire(d.mSettingsInterface.MidiReceiveClockChanged, GS::MidiReceiveClock::USB); },
     "MidiReceiveClockChanged called with parameters: [zorv::GlobalSettings::MidiReceiveClock {USB}] "},
    {"MidiSendClockChanged", [](Device& d) { fire(d.mSettingsInterface.MidiSendClockChanged, GS::MidiOptions::MIDIAndUSB); },
     "MidiSendClockChanged called with parameters: [zorv::GlobalSettings::MidiOptions {MIDI + USB}] "},
    {"MidiReceivePresetChangeChanged",
     [](Device& d) { fire(d.mSettingsInterface.MidiReceivePresetChangeChanged, GS::MidiOptions::Off); },
     "MidiReceivePresetChangeChanged called with parameters: [zorv::GlobalSettings::MidiOptions {Off}] "},
    {"MidiSendPresetChangeChanged",
     [](Device& d) { fire(d.mSettingsInterface.MidiSendPresetChangeChanged, GS::MidiOptions::MIDI); },
     "MidiSendPresetChangeChanged called with parameters: [zorv::GlobalSettings::MidiOptions {MIDI}] "},
    {"MidiReceiveControlChangeChanged",
     [](Device& d) { fire(d.mSettingsInterface.MidiReceiveControlChangeChanged, GS::MidiOptions::USB); },
     "MidiReceiveControlChangeChanged called with parameters: [zorv::GlobalSettings::MidiOptions {USB}] "},
    {"MidiChannelNameChanged", [](Device& d) { fire(d.mSettingsInterface.MidiChannelNameChanged, 3u, ""); },
     "MidiChannelNameChanged called with parameters: [3] [] "},
    {"AllMidiChannelNamesChanged",
     [](Device& d) { fire(d.mSettingsInterface.AllMidiChannelNamesChanged, zorv::SettingsInterface::MidiChannelNames{"Omni"}); },
     "AllMidiChannelNamesChanged called"},
    {"BluetoothDeviceNameChanged", [](Device& d) { fire(d.mSettingsInterface.BluetoothDeviceNameChanged, "Vexa"); },
     "BluetoothDeviceNameChanged called with parameters: [Vexa] "},
    {"BluetoothEnabledChanged", [](Device& d) { fire(d.mSettingsInterface.BluetoothEnabledChanged, true); },
     "BluetoothEnabledChanged called with parameters: [true] "},
    {"BluetoothUnpairAllDevicesReceived",
     [](Device& d) { fire(d.mSettingsInterface.BluetoothUnpairAllDevicesReceived, false); },
     "BluetoothUnpairAllDevicesReceived called with parameters: [false] "},
    {"BluetoothPairRequested", [](Device& d) { fire(d.mSettingsInterface.BluetoothPairRequested, 482913u); },
     "BluetoothPairRequested called"},
    {"CurrentBPMRequestReceived", [](Device& d) { fire(d.mSettingsInterface.CurrentBPMRequestReceived, 98.5f); },
     "CurrentBPMRequestReceived called with parameters: [98.50] "},
    {"TapTempoBpmChanged", [](Device& d) { fire(d.mSettingsInterface.TapTempoBpmChanged, 120.0f); },
     "TapTempoBpmChanged called with parameters: [120.00] "},
    {"LooperDataChanged",
     [](Device& d) {
         zorv::LooperInterface::LooperData data;
         data.volume = 0.5f;
         data.highPassFc = 80.0f;
         data.lowPassFc = 12000.0f;
         data.position = zorv::ZQVLooperPosition::InstrumentPost;
         data.state = zorv::LooperState::S_PLAY;
         fire(d.mLooperInterface.LooperDataChanged, data);
     },
     "LooperDataChanged called with parameters: [zorv::LooperData {volume=0.50, highPassFc=80.00, "
     "lowPassFc=12000.00, position=InstrumentPost, state=S_PLAY}] "},
    {"LooperPositionChanged (looper)",
     [](Device& d) { fire(d.mLooperInterface.LooperPositionChanged, zorv::ZQVLooperPosition::MicLinePost); },
     "LooperPositionChanged called with parameters: [zorv::ZQVLooperPosition {MicLinePost}] "},
    {"isSdCardMountedReceived", [](Device& d) { fire(d.mSettingsInterface.isSdCardMountedReceived, false, ""); },
     "isSdCardMountedReceived called with parameters: [false] [] "},

    // --- Wi-Fi, tuner, mixer and backup
    {"WifiStatusChanged",
     [](Device& d) {
         fire(d.mWifiInterface.WifiStatusChanged, zorv::WifiStatus{true, "00:11:22:33:44:55", true, "192.168.1.20", "Studio",
                                                             zorv::WifiSecurity::WpaWpa2Personal});
     },
     "WifiStatusChanged called with parameters: [zorv::WifiStatus {ON, SSID: Studio, WPA/WPA2-Personal, connected, "
     "MAC: 00:11:22:33:44:55, IP: 192.168.1.20}] "},
    {"NetworkForgotten", [](Device& d) { fire(d.mWifiInterface.NetworkForgotten, "Cafe", zorv::WifiSecurity::None); },
     "NetworkForgotten called with parameters: [Cafe] [None] "},
    {"NetworkListReceived",
     [](Device& d) {
         fire(d.mWifiInterface.NetworkListReceived, {{"Home", zorv::WifiSecurity::WEP, true, false, 80},
                                               {"Lab", zorv::WifiSecurity::Eap8021x, false, true, 35}});
     },
     "NetworkListReceived called with parameters: [zorv::WifiNetworkList {[\n\tzorv::WifiNetworkInfo {SSID: Home, "
     "WEP, saved, not connected, RSSI: 80%}\n\tzorv::WifiNetworkInfo {SSID: Lab, 802.1x EAP, not saved, connected, "
     "RSSI: 35%}\n]}] "},
    {"TunerInputsChanged", [](Device& d) { fire(d.mTunerInterface.TunerInputsChanged, true, false); },
     "TunerInputsChanged [Line, Mic] called with parameters: [true] [false] "},
    {"TunerIsActiveChanged", [](Device& d) { fire(d.mTunerInterface.TunerIsActiveChanged, true); },
     "TunerIsActiveChanged called with parameters: [true] "},
    {"TunerIsMutedChanged", [](Device& d) { fire(d.mTunerInterface.TunerIsMutedChanged, false); },
     "TunerIsMutedChanged called with parameters: [false] "},
    {"UpdateTunerDisplay", [](Device& d) { fire(d.mTunerInterface.UpdateTunerDisplay, true); }, "UpdateTunerDisplay called"},
    {"ChannelDisplayStateChanged",
     [](Device& d) {
         fire(d.mMixerInterface.ChannelDisplayStateChanged, 
             zorv::MixerOutputID::Channel3, true, -6.25f, false, true, false, false, true, false,
             {{zorv::StereoOutputChannelSource::Instrument, true}, {zorv::StereoOutputChannelSource::Mic, false}},
             true);
     },
     "ChannelDisplayStateChanged called with parameters: [2] [true] [-6.25] [false] [true] [false] [false] [true] "
     "[false] [std::map {size=2, elements={Instrument: 1, Mic: 0, }}] [true] "},
    {"ReAmpModeChanged", [](Device& d) { fire(d.mMixerInterface.ReAmpModeChanged, true); },
     "ReAmpModeChanged called with parameters: [true] "},
    {"MasterVolumeLevelChanged", [](Device& d) { fire(d.mMixerInterface.MasterVolumeLevelChanged, 0.5f); },
     "MasterVolumeLevelChanged called with parameters: [0.50] "},
    {"GlobalEqDisplayInfoChanged",
     [](Device& d) {
         fire(d.mMixerInterface.GlobalEqDisplayInfoChanged, 
             {{zorv::ZQVGlobalEQBands::_1kHz, -3.5f}, {zorv::ZQVGlobalEQBands::_31Hz, 2.0f}}, -3.5f);
     },
     "GlobalEqDisplayInfoChanged called with parameters: [std::map {size=2, elements={_31Hz: 2.000000, _1kHz: "
     "-3.500000, }}] [-3.50] "},
    {"GlobalEqReported",
     [](Device& d) {
         fire(d.mMixerInterface.GlobalEqReported, {{zorv::ZQVGlobalEQBands::_1kHz, -3.5f}}, 1.0f);
     },
     "GlobalEqReported called with parameters: [std::map {size=1, elements={_1kHz: -3.500000, }}] [1.00] "},
    {"GlobalUserEqSet", [](Device& d) { fire(d.mMixerInterface.GlobalUserEqSet, zorv::UserEq::UserEq3); },
     "GlobalUserEqSet called with parameters: [2] "},
    {"GlobalUserEqSaved", [](Device& d) { fire(d.mMixerInterface.GlobalUserEqSaved, zorv::UserEq::UserEq1); },
     "GlobalUserEqSaved called with parameters: [0] "},
    {"BackupStarted", [](Device& d) { d.mBackupInterface.BackupStarted(); }, "BackupStarted called"},
    {"BackupSuccess", [](Device& d) { d.mBackupInterface.BackupSuccess(); }, "BackupSuccess called"},
    {"BackupTransmitComplete", [](Device& d) { d.mBackupInterface.BackupTransmitComplete(); },
     "BackupTransmitComplete called"},
    {"BackupTransmitSuccess", [](Device& d) { fire(d.mBackupInterface.BackupTransmitSuccess, std::string(1048576, 'b')); },
     "BackupTransmitSuccess called with parameters: [1048576] "},
    {"BackupTransmitProgress", [](Device& d) { fire(d.mBackupInterface.BackupTransmitProgress, 100u, 7u); },
     "BackupTransmitProgress called with parameters: [100] [7] "},
    {"RestoreStarted", [](Device& d) { d.mBackupInterface.RestoreStarted(); }, "RestoreStarted called"},
    {"RestoreSuccess", [](Device& d) { d.mBackupInterface.RestoreSuccess(); }, "RestoreSuccess called"},
    {"RestoreTransmitComplete", [](Device& d) { d.mBackupInterface.RestoreTransmitComplete(); },
     "RestoreTransmitComplete called"},
    {"RestoreTransmitProgress", [](Device& d) { fire(d.mBackupInterface.RestoreTransmitProgress, 5u, 1u); },
     "RestoreTransmitProgress called with parameters: [5] [1] "},
    {"RestoreFilesOnSdCardReceived", [](Device& d) { fire(d.mBackupInterface.RestoreFilesOnSdCardReceived, {}); },
     "RestoreFilesOnSdCardReceived called with parameters: [0] "},
    {"RestartNeeded", [](Device& d) { d.mBackupInterface.RestartNeeded(); }, "RestartNeeded called"},

    // --- songs and setlists
    {"SongAdded", [](Device& d) { fire(d.mSongsInterface.SongAdded, "Say \"hi\""); },
     "SongAdded called with parameters: [Say \"hi\"] "},
    {"SongChanged", [](Device& d) { fire(d.mSongsInterface.SongChanged, {{4, "Blue", "", true, 96.0f}}); },
     "SongChanged called with parameters: [zorv::SongChangedList {std::vector {size=1, elements=[SongChangedListEntry "
     "{songSlot=4, songName=\"Blue\", songNotes=\"\", songBpm=96, songBpmActive=1}]}}] "},
    {"SongRemoved", [](Device& d) { fire(d.mSongsInterface.SongRemoved, 3u); }, "SongRemoved called with parameters: [3] "},
    {"SongListReceived",
     [](Device& d) {
         fire(d.mSongsInterface.SongListReceived, 
             {{0, "A", "", false, 120.0f}, {1, "B", "", false, 120.0f}, {2, "C", "", false, 120.0f}, {3, "D", "", false, 120.0f}});
     },
     "SongListReceived called with parameters: [zorv::SongList {std::vector {size=4, elements=[A, B, ..., D]}}] "},
    {"SongMoved", [](Device& d) { fire(d.mSongsInterface.SongMoved, 1u, 4u); }, "SongMoved called with parameters: [1] [4] "},
    {"SongPresetAssigned",
     [](Device& d) {
         fire(d.mSongsInterface.SongPresetAssigned, 2u, 0u, 17u, zorv::SceneSlot::scene3, "Verse", "Intro",
                                              zorv::RgbColor::RedFull, zorv::RgbColor::RedDimmed);
     },
     "SongPresetAssigned called with parameters: [2] [0] [17] [scene3] [Verse] [Intro] [zorv::RgbColor {RedFull}] "
     "[zorv::RgbColor {RedDimmed}] "},
    {"SongPresetChanged",
     [](Device& d) {
         zorv::SongPresetChangedListEntry entry;
         entry.songSlot = 1;
         entry.songPresetSlot = 2;
         entry.empty = false;
         entry.userPresetSlot = 9;
         entry.presetSceneSlot = zorv::SceneSlot::scene1;
         entry.footswitchLabel = "Solo";
         entry.footswitchColor = static_cast<zorv::RgbColor>(21);
         fire(d.mSongsInterface.SongPresetChanged, {entry});
     },
     "SongPresetChanged called with parameters: [zorv::SongPresetChangedList {std::vector {size=1, elements=["
     "SongPresetChangedListEntry {empty=0, songSlot=1, songPresetSlot=2, userPresetSlot=9, presetSceneSlot=scene1, "
     "footswitchLabel=Solo, footswitchColor=Unknown}]}}] "},
    {"SongPresetMoved", [](Device& d) { fire(d.mSongsInterface.SongPresetMoved, 1u, 2u, 3u); },
     "SongPresetMoved called with parameters: [1] [2] [3] "},
    {"SongPresetSwapped", [](Device& d) { fire(d.mSongsInterface.SongPresetSwapped, 1u, 0u, 5u); },
     "SongPresetSwapped called with parameters: [1] [0] [5] "},
    {"SongPresetListReceived",
     [](Device& d) {
         zorv::SongPresetList presets{};
         presets[0].empty = false;
         presets[0].userPresetSlot = 3;
         presets[0].presetSceneSlot = zorv::SceneSlot::scene2;
         presets[0].footswitchLabel = "A";
         presets[0].footswitchColor = zorv::RgbColor::GreenFull;
         fire(d.mSongsInterface.SongPresetListReceived, 7u, presets);
     },
     "SongPresetListReceived called with parameters: [7] [zorv::SongPresetList {\n"
     "\tSongPresetListEntry {empty=0, userPresetSlot=3, presetSceneSlot=scene2, footswitchLabel=A, "
     "footswitchColor=GreenFull}\n"
     "\tSongPresetListEntry {empty=1, userPresetSlot=0, presetSceneSlot=baseScene, footswitchLabel=, footswitchColor=Off}\n"
     "\tSongPresetListEntry {empty=1, userPresetSlot=0, presetSceneSlot=baseScene, footswitchLabel=, footswitchColor=Off}\n"
     "\tSongPresetListEntry {empty=1, userPresetSlot=0, presetSceneSlot=baseScene, footswitchLabel=, footswitchColor=Off}\n"
     "\tSongPresetListEntry {empty=1, userPresetSlot=0, presetSceneSlot=baseScene, footswitchLabel=, footswitchColor=Off}\n"
     "\tSongPresetListEntry {empty=1, userPresetSlot=0, presetSceneSlot=baseScene, footswitchLabel=, footswitchColor=Off}\n"
     "}] "},
    {"SongBpmReceived", [](Device& d) { fire(d.mSongsInterface.SongBpmReceived, 2u, 98.5f); },
     "SongBpmReceived called with parameters: [2] [98.50] "},
    {"SetlistAdded", [](Device& d) { fire(d.mSetlistsInterface.SetlistAdded, "Gig"); },
     "SetlistAdded called with parameters: [Gig] "},
    {"SetlistChanged", [](Device& d) { fire(d.mSetlistsInterface.SetlistChanged, {{1, "One"}, {4, "Four"}}); },
     "SetlistChanged called with parameters: [zorv::SetlistChangedList {std::vector {size=2, elements=[1, 4]}}] "},
    {"SetlistRemoved", [](Device& d) { fire(d.mSetlistsInterface.SetlistRemoved, 2u); },
     "SetlistRemoved called with parameters: [2] "},
    {"SetlistMoved", [](Device& d) { fire(d.mSetlistsInterface.SetlistMoved, 0u, 1u); },
     "SetlistMoved called with parameters: [0] [1] "},
    {"SetlistListReceived", [](Device& d) { fire(d.mSetlistsInterface.SetlistListReceived, {{0, "Gig"}, {1, "Rehearsal"}}); },
     "SetlistListReceived called with parameters: [zorv::SetlistList {std::vector {size=2, elements=[Gig, "
     "Rehearsal]}}] "},
    {"SetlistSongAdded", [](Device& d) { fire(d.mSetlistsInterface.SetlistSongAdded, 1u, 8u); },
     "SetlistSongAdded called with parameters: [1] [8] "},
    {"SetlistSongChanged", [](Device& d) { fire(d.mSetlistsInterface.SetlistSongChanged, {{1, 2, 3, "x"}}); },
     "SetlistSongChanged called with parameters: [zorv::SetlistSongChangedList {std::vector {size=1, elements=["
     "SetlistSongChangedListEntry {setlistSlot=1, setlistSongSlot=2, songSlot=3}]}}] "},
    {"SetlistSongRemoved", [](Device& d) { fire(d.mSetlistsInterface.SetlistSongRemoved, {{1, 2}}); },
     "SetlistSongRemoved called with parameters: [zorv::SetlistSongRemovedList {std::vector {size=1, elements=["
     "SetlistSongRemovedListEntry {setlistSlot=1, setlistSongSlot=2}]}}] "},
    {"SetlistSongMoved", [](Device& d) { fire(d.mSetlistsInterface.SetlistSongMoved, 1u, 2u, 3u); },
     "SetlistSongMoved called with parameters: [1] [2] [3] "},
    {"SetlistSongListReceived", [](Device& d) { fire(d.mSetlistsInterface.SetlistSongListReceived, 1u, {{0, 5, "", ""}}); },
     "SetlistSongListReceived called with parameters: [1] [zorv::SetlistSongList {std::vector {size=1, elements=[5]}}] "},

    // --- firmware update and user impulse responses
    {"FirmwareUpdateRequested", [](Device& d) { d.mUpdateInterface.FirmwareUpdateRequested(); },
     "FirmwareUpdateRequested called"},
    {"UserIRListReceived", [](Device& d) { fire(d.mUserIRInterface.UserIRListReceived, {{"Room", true}, {"", false}}); },
     "UserIRListReceived called with parameters: [zorv::UserIRList: [ Room, ,  ]] "},
    {"UserIRAdded", [](Device& d) { fire(d.mUserIRInterface.UserIRAdded, "Hall"); },
     "UserIRAdded called with parameters: [Hall] "},
    {"UserIRMoved", [](Device& d) { fire(d.mUserIRInterface.UserIRMoved, 3u, 5u); },
     "UserIRMoved called with parameters: [3] [5] "},
    {"UserIRRemoved", [](Device& d) { fire(d.mUserIRInterface.UserIRRemoved, 4u); },
     "UserIRRemoved called with parameters: [4] "},
    {"AddUserIRFailed", [](Device& d) { fire(d.mUserIRInterface.AddUserIRFailed, ""); },
     "AddUserIRFailed called with parameters: [] "},
    {"UserIRLimitReached", [](Device& d) { d.mUserIRInterface.UserIRLimitReached(); }, "UserIRLimitReached called"},
    {"MoveUserIRFailed", [](Device& d) { d.mUserIRInterface.MoveUserIRFailed(); }, "MoveUserIRFailed called"},
    {"RemoveUserIRFailed", [](Device& d) { d.mUserIRInterface.RemoveUserIRFailed(); }, "RemoveUserIRFailed called"},

    // --- events that are deliberately not traced
    {"TunerNoteStatusUpdated", [](Device& d) { fire(d.mTunerInterface.TunerNoteStatusUpdated, 69, 1.5f); }, ""},
    {"TunerReferenceFrequencySet", [](Device& d) { fire(d.mTunerInterface.TunerReferenceFrequencySet, 440); }, ""},
    {"ChannelDisplayDataChanged",
     [](Device& d) { fire(d.mMixerInterface.ChannelDisplayDataChanged, zorv::MixerOutputID::Channel1, 1u, 0.f, 0.f, false, false); },
     ""},
    {"UserEqNamesChanged", [](Device& d) { fire(d.mMixerInterface.UserEqNamesChanged, "a", "b", "c", "d"); }, ""},
    {"mixer error 13", [](Device& d) { d.mMixerInterface.mixerError13(); }, ""},
    {"preset error 17", [](Device& d) { d.mPresetInterface.presetError17(); }, ""},
    {"InputImpedanceChanged", [](Device& d) { fire(d.mPresetInterface.InputImpedanceChanged, "high"); }, ""},
    {"sceneMoved", [](Device& d) { fire(d.mPresetInterface.sceneMoved, zorv::SceneSlot::scene1, zorv::SceneSlot::scene2); },
     ""},
    {"LoadNextSongReceived", [](Device& d) { d.mSongsInterface.LoadNextSongReceived(); }, ""},
    {"song error 12", [](Device& d) { d.mSongsInterface.songError12(); }, ""},
    {"looper error 1", [](Device& d) { d.mLooperInterface.looperError1(); }, ""},
    {"WifiEnabledChanged", [](Device& d) { fire(d.mSettingsInterface.WifiEnabledChanged, true); }, ""},
    {"setDefaultFootswitchColorActiveFailed",
     [](Device& d) { d.mSettingsInterface.setDefaultFootswitchColorActiveFailed(); }, ""},
};

#define FAILURE_ROW(facade, member)                                                                          \
    EventRow                                                                                                 \
    {                                                                                                        \
#member, [](Device & d) { d.facade.member(); }, #member " called"                                    \
    }

// Every failure signal the trace names, by its own member name.
const EventRow kFailures[] = {
    FAILURE_ROW(mMixerInterface, clearMutesFailed),
    FAILURE_ROW(mMixerInterface, clearSolosFailed),
    FAILURE_ROW(mMixerInterface, resetChannelClippingFailed),
    FAILURE_ROW(mMixerInterface, setChannelFaderLevelFailed),
    FAILURE_ROW(mMixerInterface, setChannelGlobalEqStateFailed),
    FAILURE_ROW(mMixerInterface, setChannelMonoMixdownFailed),
    FAILURE_ROW(mMixerInterface, setChannelMuteStateFailed),
    FAILURE_ROW(mMixerInterface, setChannelSoloStateFailed),
    FAILURE_ROW(mMixerInterface, setChannelSourceStateFailed),
    FAILURE_ROW(mMixerInterface, setGlobalEqBandLevelFailed),
    FAILURE_ROW(mMixerInterface, setGlobalEqOverallGainFailed),
    FAILURE_ROW(mMixerInterface, setReampModeFailed),
    FAILURE_ROW(mMixerInterface, setChannelPreEnabledFailed),
    FAILURE_ROW(mPresetInterface, addCloudPresetFailed),
    FAILURE_ROW(mPresetInterface, addFavoritePresetFailed),
    FAILURE_ROW(mPresetInterface, changeParameterFailed),
    FAILURE_ROW(mPresetInterface, clearUserPresetFailed),
    FAILURE_ROW(mPresetInterface, insertNodeFailed),
    FAILURE_ROW(mPresetInterface, loadPresetFailed),
    FAILURE_ROW(mPresetInterface, moveFavoritePresetFailed),
    FAILURE_ROW(mPresetInterface, moveNodeFailed),
    FAILURE_ROW(mPresetInterface, moveUserPresetFailed),
    FAILURE_ROW(mPresetInterface, removeCloudPresetFailed),
    FAILURE_ROW(mPresetInterface, removeFavoritePresetFailed),
    FAILURE_ROW(mPresetInterface, removeNodeFailed),
    FAILURE_ROW(mPresetInterface, renameCurrentPresetFailed),
    FAILURE_ROW(mPresetInterface, replaceNodeFailed),
    FAILURE_ROW(mPresetInterface, saveCurrentPresetFailed),
    FAILURE_ROW(mPresetInterface, switchTemplateFailed),
    FAILURE_ROW(mPresetInterface, addOnLoadMidiMsgAssignmentFailed),
    FAILURE_ROW(mPresetInterface, changeOnLoadMidiMsgAssignmentFailed),
    FAILURE_ROW(mPresetInterface, removeOnLoadMidiMsgAssignmentFailed),
    FAILURE_ROW(mPresetInterface, ImportPresetFailed),
    FAILURE_ROW(mSettingsInterface, setRetainGlobalEqFailed),
    FAILURE_ROW(mSettingsInterface, setDisplayBrightnessAutoFailed),
    FAILURE_ROW(mSettingsInterface, setDisplayBrightnessLevelFailed),
    FAILURE_ROW(mSettingsInterface, setLooperPositionFailed),
    FAILURE_ROW(mSettingsInterface, setInstrumentInputPadActiveFailed),
    FAILURE_ROW(mSettingsInterface, setMicInputGainFailed),
    FAILURE_ROW(mSettingsInterface, setLineInputGainFailed),
    FAILURE_ROW(mSettingsInterface, setPlus45PhantomPowerFailed),
    FAILURE_ROW(mSettingsInterface, setLoop3LevelFailed),
    FAILURE_ROW(mSettingsInterface, setLoop4LevelFailed),
    FAILURE_ROW(mSettingsInterface, setOutputs1LevelFailed),
    FAILURE_ROW(mSettingsInterface, setOutputs1Failed),
    FAILURE_ROW(mSettingsInterface, setOutputs2LevelFailed),
    FAILURE_ROW(mSettingsInterface, setOutputs2Failed),
    FAILURE_ROW(mSettingsInterface, setExpressionGlobalVolumeFailed),
    FAILURE_ROW(mSettingsInterface, setExpression1PolarityFailed),
    FAILURE_ROW(mSettingsInterface, setExpression2PolarityFailed),
    FAILURE_ROW(mSettingsInterface, setExpressionToeSwitchFailed),
    FAILURE_ROW(mSettingsInterface, setAmpControl1PolarityFailed),
    FAILURE_ROW(mSettingsInterface, setAmpControl2PolarityFailed),
    FAILURE_ROW(mSettingsInterface, setReampModeActiveFailed),
    FAILURE_ROW(mSettingsInterface, setSampleRateFailed),
    FAILURE_ROW(mSettingsInterface, setMidiOutThruMergeFailed),
    FAILURE_ROW(mSettingsInterface, setMidiReceiveChannelFailed),
    FAILURE_ROW(mSettingsInterface, setMidiSendClockFailed),
    FAILURE_ROW(mSettingsInterface, setMidiReceiveClockFailed),
    FAILURE_ROW(mSettingsInterface, setMidiSendPresetControlChangeFailed),
    FAILURE_ROW(mSettingsInterface, setMidiReceivePresetChangeFailed),
    FAILURE_ROW(mSettingsInterface, setMidiReceiveControlChangeFailed),
    FAILURE_ROW(mSettingsInterface, setMidiChannelNameFailed),
    FAILURE_ROW(mSettingsInterface, setPresetFootswitchModeLayoutFailed),
    FAILURE_ROW(mSettingsInterface, setSongsFootswitchModeLayoutAutoFailed),
    FAILURE_ROW(mSettingsInterface, setSongsLabelDisplayFailed),
    FAILURE_ROW(mSettingsInterface, setEffectsFootswitchModeLayoutFailed),
    FAILURE_ROW(mSettingsInterface, setTapTempoModeFailed),
    FAILURE_ROW(mSettingsInterface, setTapLedFailed),
    FAILURE_ROW(mSettingsInterface, setSceneBehaviorFailed),
    FAILURE_ROW(mSettingsInterface, setCloseTunerOnPresetLoadFailed),
    FAILURE_ROW(mSettingsInterface, setBluetoothEnabledFailed),
    FAILURE_ROW(mSettingsInterface, setBluetoothDeviceNameFailed),
    FAILURE_ROW(mSettingsInterface, bluetoothUnpairAllDevicesFailed),
    FAILURE_ROW(mSettingsInterface, currentBPMRequestFailed),
    FAILURE_ROW(mSettingsInterface, setTapTempoBpmFailed),
    FAILURE_ROW(mSettingsInterface, setFootswitchLedsFailed),
    FAILURE_ROW(mSettingsInterface, setMidiMappingFailed),
    FAILURE_ROW(mSettingsInterface, setWifiEnabledFailed),
    FAILURE_ROW(mWifiInterface, enableWifiFailed),
    FAILURE_ROW(mWifiInterface, disableWifiFailed),
    FAILURE_ROW(mWifiInterface, connectToNetworkFailed),
    FAILURE_ROW(mWifiInterface, connectToNetworkFailedInvalidKey),
    FAILURE_ROW(mWifiInterface, disconnectFromNetworkFailed),
    FAILURE_ROW(mWifiInterface, forgetNetworkFailed),
    FAILURE_ROW(mBackupInterface, backupFailed),
    FAILURE_ROW(mBackupInterface, restoreFailed),
    FAILURE_ROW(mSongsInterface, addSongFailed),
    FAILURE_ROW(mSongsInterface, moveSongFailed),
    FAILURE_ROW(mSongsInterface, removeSongFailed),
    FAILURE_ROW(mSongsInterface, renameSongFailed),
    FAILURE_ROW(mSongsInterface, swapSongPresetFailed),
    FAILURE_ROW(mSongsInterface, clearSongPresetFailed),
    FAILURE_ROW(mSongsInterface, assignSongPresetFailed),
    FAILURE_ROW(mSongsInterface, setSongNotesFailed),
    FAILURE_ROW(mSongsInterface, setSongBpmFailed),
    FAILURE_ROW(mSongsInterface, setSongBpmActiveFailed),
    FAILURE_ROW(mSetlistsInterface, addSetlistFailed),
    FAILURE_ROW(mSetlistsInterface, moveSetlistFailed),
    FAILURE_ROW(mSetlistsInterface, removeSetlistFailed),
    FAILURE_ROW(mSetlistsInterface, renameSetlistFailed),
    FAILURE_ROW(mSetlistsInterface, addSetlistSongFailed),
    FAILURE_ROW(mSetlistsInterface, moveSetlistSongFailed),
    FAILURE_ROW(mSetlistsInterface, removeSetlistSongFailed),
};

#undef FAILURE_ROW

// One device connection for the whole table: connecting is the slow part, and every row leaves the
// device as it found it.
class WhistleblowerEventTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        rig = new TraceRig;
        device = rig->connect();
    }
    static void TearDownTestSuite()
    {
        delete rig;
        rig = nullptr;
        device = nullptr;
    }

    // Raises each row's event and checks its line; rows that fail are named.
    static void check(const EventRow* begin, const EventRow* end)
    {
        ASSERT_NE(device, nullptr);
        rig->traceLines();
        for (const EventRow* row = begin; row != end; ++row) {
            row->raise(*device);
            const std::vector<std::string> expected =
                row->line.empty() ? std::vector<std::string>{} : std::vector<std::string>{row->line};
            EXPECT_EQ(rig->traceLines(), expected) << "event " << row->event;
        }
    }

    static TraceRig* rig;
    static Device* device;
};

TraceRig* WhistleblowerEventTest::rig = nullptr;
Device* WhistleblowerEventTest::device = nullptr;

TEST_F(WhistleblowerEventTest, EveryEventWritesItsOneLine)
{
    check(std::begin(kEvents), std::end(kEvents));
}

TEST_F(WhistleblowerEventTest, EveryFailureSignalWritesItsName)
{
    EXPECT_EQ(std::size(kFailures), 104u);
    check(std::begin(kFailures), std::end(kFailures));
}

// The road from the device's message through the handler to the line.
TEST_F(WhistleblowerEventTest, DeviceReportsAreTracedAsTheyArrive)
{
    ASSERT_NE(device, nullptr);
    rig->traceLines();
    std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
    messages.push_back(zorv::PresetMessageHelper::getCurrentPresetInfoChanged("Lead", true, false));
    messages.push_back(zorv::PresetMessageHelper::getPresetErrorMessage(zorv::PresetError::LoadPresetFailed));
    messages.push_back(zorv::PresetMessageHelper::getPresetErrorMessage(zorv::PresetError::Error17));
    rig->report(std::move(messages));
    EXPECT_EQ(rig->traceLines(),
              (std::vector<std::string>{
                  "CurrentPresetInfoChanged called with parameters: [Lead] [true] [false] ",
                  "loadPresetFailed called",
              }));
}

// Secrets never reach the log, whatever the event carries.
TEST_F(WhistleblowerEventTest, NoSecretReachesTheLog)
{
    ASSERT_NE(device, nullptr);
    rig->traceLines();
    device->mSettingsInterface.BluetoothPairRequested(482913u);
    device->mWifiInterface.connectToNetwork("Studio", zorv::WifiSecurity::WpaWpa2Personal, false,
                                            "correct horse battery");
    rig->settle();
    device->mWifiInterface.connectToNetworkFailedInvalidKey();
    const std::string everything = rig->log.text();
    EXPECT_EQ(everything.find("482913"), std::string::npos) << everything;
    EXPECT_EQ(everything.find("correct horse"), std::string::npos) << everything;
}

} // namespace
