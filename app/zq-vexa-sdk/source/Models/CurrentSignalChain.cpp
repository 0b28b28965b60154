// The chain shown to the user, built from the current preset's graph. Nothing is cached: every build reads
// each parameter's current value again.

#include "Models/CurrentPresetModel.h"

#include "Models/CurrentPresetModelLog.h"
#include "dsp4-core/DspUnit/IDspUnit.h"
#include "dsp4-utility/Exception.h"

#include <exception>

namespace zorv {

namespace {

const char* const kGuitarGroups[] = {"G1", "G2", "G3", "G4", "G5", "G6", "G7"};
const char* const kMicGroups[] = {"M1", "M2", "M3", "M4"};
const char* const kSplitPoints[] = {"split1", "split2", "split3"};
const char* const kMixPoints[] = {"mix1", "mix2", "mix3"};

enum class ChainPart
{
    GuitarGroup,
    Other,
};

void logSkippedControl(ChainPart part, const std::string& controlId)
{
    if (part == ChainPart::GuitarGroup) {
        CURRENT_PRESET_LOG("Warn", "UI parameter is not in CDD file: %s", controlId.c_str());
    } else {
        CURRENT_PRESET_LOG("Warn", "Not a UI parameter: %s", controlId.c_str());
    }
}

// The controls of one unit in the order of its control definition. A control that the translator cannot
// show, or that the unit lacks, is left out with a warning; a unit without a control definition throws.
template <typename Entry>
std::vector<Entry> controlsOf(CurrentPresetModel& model, IDspUnit* unit, const std::string& definitionId,
                              ChainPart part)
{
    std::vector<Entry> controls;
    for (const UiElement& element : model.translator.getUiElements(definitionId)) {
        try {
            controls.push_back(Entry{element.controlId,
                                     model.getControlDataFromParam(unit, element.controlId, definitionId)});
        } catch (const Exception&) {
            logSkippedControl(part, element.controlId);
        } catch (const std::exception&) {
            // The unit has no parameter for the control, or cannot give its value: the view cannot show it
            // either, and one such control must not cost the whole chain.
            logSkippedControl(part, element.controlId);
        }
    }
    return controls;
}

std::vector<NodeData> nodesOf(CurrentPresetModel& model, const char* groupId, ChainPart part)
{
    auto& group = dynamic_cast<DspUnitHost&>(*model.host.getNodeDspUnit(groupId));
    std::vector<NodeData> nodes;
    for (const std::string& nodeId : group.getNodeIds()) {
        IDspUnit* unit = group.getNodeDspUnit(nodeId);
        const std::string quarneId = unit->getQuarneId();
        nodes.push_back(NodeData{nodeId, quarneId, controlsOf<ParameterData>(model, unit, quarneId, part)});
    }
    return nodes;
}

SplitMixData pointOf(CurrentPresetModel& model, const char* nodeId)
{
    IDspUnit* unit = model.host.getNodeDspUnit(nodeId);
    // The control definitions of the split and mix points are keyed by the node id itself.
    return SplitMixData{nodeId, controlsOf<SplitMixParameterData>(model, unit, nodeId, ChainPart::Other)};
}

} // namespace

SignalChain CurrentPresetModel::getCurrentSignalChain()
{
    try {
        SignalChain chain;
        for (const char* groupId : kGuitarGroups) {
            chain.guitarGroups.push_back(nodesOf(*this, groupId, ChainPart::GuitarGroup));
        }
        for (const char* groupId : kMicGroups) {
            chain.micGroups.push_back(nodesOf(*this, groupId, ChainPart::Other));
        }
        chain.type = templateTypeFromName(host.getActiveTemplate());
        chain.fxLoop1Enabled = fxLoop1Enabled;
        chain.fxLoop2Enabled = fxLoop2Enabled;
        chain.fxLoop1Bypassed = fxLoop1Bypassed;
        chain.fxLoop2Bypassed = fxLoop2Bypassed;
        chain.ampControl1 = ampControl1;
        chain.ampControl2 = ampControl2;
        chain.inputImpedanceMode = inputImpedanceMode;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                chain.outputStates[row][column] = outputStates[row][column];
            }
        }
        chain.spillover = host.getSpilloverState();
        chain.presetLevel = host.getPresetLevel();
        for (const char* nodeId : kSplitPoints) {
            chain.splits.push_back(pointOf(*this, nodeId));
        }
        for (const char* nodeId : kMixPoints) {
            chain.mixes.push_back(pointOf(*this, nodeId));
        }
        chain.presetFootswitchColorActive = presetFootswitchColorActive;
        chain.presetFootswitchColorInactive = presetFootswitchColorInactive;
        return chain;
    } catch (const Exception& e) {
        CURRENT_PRESET_LOG("Warn", "Failed to get current signal chain data. %s", e.what());
        return SignalChain{};
    }
}

} // namespace zorv
