#pragma once

#include "Shared/ColorTypes.h"
#include "Shared/PresetTypes.h"
#include "Shared/SceneTypes.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The current preset as the application shows it: every node of every group with the control data of each
// of its parameters, the split and mix points, the routing template and the preset-level settings.

namespace zorv {

// One control of a node: its control id and everything a view needs to show it.
struct ParameterData
{
    std::string parameterId;
    ControlDataVariant controlData;
};

// One node of a group: its id inside the graph, the unit id and its controls in the unit's control order.
struct NodeData
{
    std::string nodeId;
    std::string quarneId;
    std::vector<ParameterData> parameters;
};

struct SplitMixParameterData
{
    std::string parameterId;
    ControlDataVariant controlData;
};

// A split or mix point: "split1" to "split3" or "mix1" to "mix3".
struct SplitMixData
{
    std::string nodeId;
    std::vector<SplitMixParameterData> parameters;
};

// The routing templates. The numbers travel in the protocol, so they must never be renumbered.
enum class TemplateType : uint32_t
{
    GtrSeries = 0,
    GtrParallel1 = 1,
    GtrParallel2 = 2,
    GtrMicSeries = 3,
    MicSeries = 4,
    MicParallel1 = 5,
    GtrMicParallel = 6,
    GtrMicMix = 7,
    GtrMicMix2 = 8,
    GtrMicMix3 = 9,
    GtrSplit = 10,
    MicSplit = 11,
};

// The type of a template name, compared exactly and case-sensitively. A name outside the twelve logs
// "Unknown TemplateType" and gives the series template (0).
TemplateType templateTypeFromName(const std::string& templateName);

// One parameter of a node of the current preset.
struct ParameterAddress
{
    GroupId group = GroupId::G1;
    std::string nodeId;
    std::string parameterId;
};

inline bool operator==(const ParameterAddress& left, const ParameterAddress& right)
{
    return left.group == right.group && left.nodeId == right.nodeId && left.parameterId == right.parameterId;
}

struct SignalChain
{
    std::vector<std::vector<NodeData>> guitarGroups; // G1 to G7
    std::vector<std::vector<NodeData>> micGroups;    // M1 to M4
    TemplateType type = TemplateType::GtrSeries;
    bool fxLoop1Enabled = false;
    bool fxLoop2Enabled = false;
    bool fxLoop1Bypassed = false;
    bool fxLoop2Bypassed = false;
    bool ampControl1 = false;
    bool ampControl2 = false;
    float presetLevel = 0.0f;
    bool spillover = false;
    std::string inputImpedanceMode;
    // Rows by OutputType; columns headphone, output 1, output 2.
    bool outputStates[3][3] = {{true, true, true}, {true, true, true}, {true, true, true}};
    std::vector<SplitMixData> splits; // split1 to split3
    std::vector<SplitMixData> mixes;  // mix1 to mix3
    RgbColor presetFootswitchColorActive = RgbColor::Off;
    RgbColor presetFootswitchColorInactive = RgbColor::Off;
    // Published from the device's answer to the request for the preset that follows a parameter refusal:
    // the device's account of which changes it kept.
    bool answersParameterRefusal = false;
    // With such an answer: the parameters changed here whose fate it tells (sent before its request and
    // told by no account before it). A control it moves elsewhere was moved by someone else.
    std::vector<ParameterAddress> accountedParameters;
    // With such an answer: how many refusals' answers are still on their way after it.
    std::size_t awaitedAccountsAfter = 0;
};

// One category of units that the device offers, with its unit ids in the device's order.
struct EffectCategory
{
    std::string categoryName;
    std::vector<std::string> dspUnits;
};

// What the device reported about the units it offers.
struct ProductProfile
{
    std::vector<EffectCategory> effectCategories;
};

// One parameter that the device's own display shows.
struct DisplayParameterData
{
    std::string id;
    std::string nodeId;
    GroupId groupId = GroupId::SplitMix;
    DisplayDataVariant displayData;
};

// The scene loaded on the device and which parts of the preset it edits.
struct CurrentSceneData
{
    SceneSlot slot = SceneSlot::baseScene;
    std::string name;
    // Guitar-group and mic-group nodes whose scene edit is on: {node id, group text}.
    std::vector<std::pair<std::string, std::string>> sceneEditNodes;
    // Split and mix points whose scene edit is on.
    std::vector<std::string> sceneEditSplitMixNodes;
    bool fxLoop1SceneEdit = false;
    bool fxLoop2SceneEdit = false;
};

} // namespace zorv
