/*
 * Builds a ParametersModel for tests without a device: the helpers make one control record of each
 * kind, NodeKind describes the node to imitate, and make() sets a parameters model into a fresh
 * node model of that kind. Category and panel style are set on the node before the parameters
 * model is created, and the identification after it, so a test gets a model that is ready for
 * setParameters. Bridge, translator, assets, node info and recording manager belong to the fixture
 * and outlive each model, so recorded activations carry over from one make() to the next.
 */
#pragma once

#include "device-bridge/ConnectionManager.h"
#include "signal-chain/NodeUiModel.h"
#include "signal-chain/ParametersModel.h"
#include "signal-chain/Translator.h"
#include "signal-chain/tests/FakeNodeInfoProvider.h"
#include "signal-chain/tests/RecordingSignalChainManager.h"
#include "signal-chain/tests/TestAssets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// What a node holds, as its node model tells the parameters model.
struct NodeKind
{
    // Text for test traces; make() does not pass it to the model.
    const char* name;
    NodeCategory category;
    std::string unit;
    NodeUiModel::PanelStyle style;
};

inline const NodeKind kPedal{"pedal", NodeCategory::Modulation, "ACD_Chorus", NodeUiModel::Pedal};
inline const NodeKind kAmp{"amp with a cabinet", NodeCategory::ComboAmps, "ACD_Combo", NodeUiModel::Combo};
inline const NodeKind kIR{"impulse response", NodeCategory::ImpulseResponse, "ACD_UserIRZQV",
                          NodeUiModel::IR};
inline const NodeKind kExternalCab{"external cabinet", NodeCategory::Cabinets, "ACD_ExternalCab",
                                   NodeUiModel::IR};
// Shares category and panel style with the external cabinet, so only the unit can make the model
// treat the two differently.
inline const NodeKind kDualCab{"dual cabinet", NodeCategory::Cabinets, "ACD_CabSimZQV", NodeUiModel::IR};
inline const NodeKind kParametricEq{"parametric EQ", NodeCategory::Eq, "ACD_FiveBandParamEQ",
                                    NodeUiModel::ParametricEq};
inline const NodeKind kSynth{"synth pedal", NodeCategory::Synth, "ACD_GuitarSynth", NodeUiModel::SynthPedal};

// One control of each kind, with a display text and a name that tell the objects apart.
inline zorv::ParameterData knobControl(const std::string& id, const std::string& name = "Knob")
{
    // Text and number agree on the range: 1.0 lies a tenth of the way from 0 to 10, hence 0.1.
    return {id, zorv::KnobControlData{{0, 10, 1}, {{"1.0", "1.0"}, 0.1f, ""}, {name, name}}};
}

inline zorv::ParameterData sliderControl(const std::string& id)
{
    return {id, zorv::SliderControlData{{0, 10, 1}, {{"2.0", "2.0"}, 0.2f, "dB"}, {"Slider", "SLD"}}};
}

inline zorv::ParameterData meterControl(const std::string& id)
{
    return {id, zorv::MeterControlData{{-20, 3, 0.1f}, {{"-6.0", "-6.0"}, 0.5f, "dB"}, {"Meter", "MTR"}}};
}

inline zorv::ParameterData multiControl(const std::string& id)
{
    // The 1 is the index of Low among the choices, counted from zero, and has to match the text
    // beside it.
    return {id, zorv::MultiControlData{
                    {{"Off", ""}, {"Low", ""}, {"High", ""}}, {{"Low", ""}, 1}, {"Multi", "MLT"}}};
}

inline zorv::ParameterData multiKnobControl(const std::string& id)
{
    return {id, zorv::MultiPositionKnobControlData{{{"A", ""}, {"B", ""}}, {{"A", ""}, 0}, {"Voice", "VOC"}}};
}

inline zorv::ParameterData switchControl(const std::string& id, bool on = false)
{
    return {id, zorv::TwoPositionSwitchControlData{
                    {{"Off", ""}, {"On", ""}}, {{on ? "On" : "Off", ""}, on}, {"Switch", "SW"}}};
}

inline zorv::ParameterData threeWayControl(const std::string& id)
{
    return {id, zorv::ThreePositionSwitchControlData{
                    {{"Lo", ""}, {"Mid", ""}, {"Hi", ""}}, {{"Mid", ""}, 1}, {"Range", "RNG"}}};
}

inline zorv::ParameterData cabinetControl(const std::string& id)
{
    return {id, zorv::CabControlData{{"Cab4x12"}, {{"4x12", "4x12"}, "Cab4x12"}, {"Cab", "CAB"}}};
}

// Records the display parameters the model activates; every other request is ignored.
class DisplayRecordingManager : public RecordingSignalChainManager
{
public:
    struct Activation
    {
        zorv::GroupId group;
        zorv::NodeId nodeId;
        zorv::ParameterId parameterId;
        zorv::DisplayDataVariant data;
    };

    void activateDisplayParameter(const zorv::GroupId& group, const zorv::NodeId& nodeId,
                                  const zorv::ParameterId& parameterId,
                                  zorv::DisplayDataVariant data) override
    {
        // The data comes by value and can be moved into the record; the ids come as references and
        // are copied.
        activations.push_back({group, nodeId, parameterId, std::move(data)});
    }

    std::vector<Activation> activations;
};

// A parameters model inside its node model, over a bridge without a device and the given assets.
class ParametersModelFixture
{
public:
    explicit ParametersModelFixture(const char* assetsDocument) : mAssets(assetsDocument) {}

    // The node model is replaced with every call; the previous parameters model goes with it.
    ParametersModel& make(const NodeKind& kind, GroupIdVariant group = GuitarGroupId{0},
                          const std::string& nodeId = std::string(), bool placeholder = false)
    {
        // Without an id of its own the node goes by its unit, so make(kPedal) builds the node
        // ACD_Chorus.
        const std::string id = nodeId.empty() ? kind.unit : nodeId;
        mNode = std::make_unique<NodeUiModel>(mAssets.get(), mNodeInfo, mManager, mBridge, nullptr);
        mNode->setNode(Node{NodeId(id, group), kind.unit});
        mNode->setCategory(kind.category);
        mNode->setPanelStyle(kind.style);
        // The node model is passed as the parent and owns this object, so nothing here deletes it.
        auto* model = new ParametersModel(mAssets.get(), mNodeInfo, mManager, mTranslator, mNode.get());
        model->setIdentificationData(group, id, kind.unit, placeholder);
        return *model;
    }

    // The order of these members counts: the translator takes the bridge when it is built, and the
    // node model, declared last, is destroyed first, while the objects it was given still exist.
    ConnectionManager mBridge;
    Translator mTranslator{mBridge, nullptr};
    AssetsFixture mAssets;
    FakeNodeInfoProvider mNodeInfo;
    DisplayRecordingManager mManager;
    std::unique_ptr<NodeUiModel> mNode;
};
