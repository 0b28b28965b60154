#pragma once

#include "device-bridge/ConnectionManager.h"
#include "device-bridge/IScenesManager.h"
#include "log/testing/LogCapture.h"
#include "signal-chain/KnobParameter.h"
#include "signal-chain/NodeUiModel.h"
#include "signal-chain/SignalChainUiModel.h"
#include "signal-chain/Translator.h"
#include "signal-chain/tests/FakeNodeInfoProvider.h"
#include "signal-chain/tests/RecordingSignalChainManager.h"
#include "signal-chain/tests/TestAssets.h"
#include "signal-chain/tests/TestChain.h"

#include <QObject>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// Records the node commands and the display-data parameter changes besides the wire values.
class NodeCommandRecorder : public RecordingSignalChainManager
{
public:
    using ParameterChange = std::tuple<NodeId, zorv::ParameterId, zorv::DisplayDataVariant>;

    // The overrides append to their lists and do not call the base class, so a command has no
    // effect on the chain. A test that needs the consequence has to deliver it.
    void removeNode(const NodeId& nodeId) override { removed.push_back(nodeId); }
    void replaceNode(const NodeId& nodeId, const std::string& quarneId) override
    {
        replaced.emplace_back(nodeId, quarneId);
    }
    void replaceNodeWithBlockPreset(const NodeId& nodeId, const std::string& quarneId, int presetIndex) override
    {
        presetLoads.emplace_back(nodeId, quarneId, presetIndex);
    }
    void updateNodeParameterData(const NodeId& nodeId, const zorv::ParameterId& parameterId,
                                 const zorv::DisplayDataVariant& data) override
    {
        parameterChanges.emplace_back(nodeId, parameterId, data);
    }

    // The target node is kept as inFrontOf: the moved node is to stand ahead of it.
    void moveNode(const NodeId& node, const NodeId& newPosition, QVariant data) override
    {
        moves.push_back({node, newPosition, std::move(data)});
    }
    void auditionNode(const NodeAuditionData& data) override { auditions.push_back(data); }
    // Returns what the test has put into the public list; recorded parameter changes do not feed
    // into it.
    std::vector<zorv::DisplayParameterData> getActiveDisplayParameters() const override
    {
        return activeDisplayParameters;
    }

    struct Move
    {
        NodeId node;
        NodeId inFrontOf;
        QVariant data;
    };

    // The lists grow in the order of the calls and are not cleared here, so a test with several
    // steps has to clear them in between.
    std::vector<NodeId> removed;
    std::vector<std::pair<NodeId, std::string>> replaced;
    std::vector<std::tuple<NodeId, std::string, int>> presetLoads;
    std::vector<ParameterChange> parameterChanges;
    std::vector<Move> moves;
    std::vector<NodeAuditionData> auditions;
    std::vector<zorv::DisplayParameterData> activeDisplayParameters;
};

// The device's scene-edit state as a table; the reports are delivered at once through deliver...().
class FakeScenesManager : public IScenesManager
{
public:
    // Scene commands that these tests do not examine are accepted and dropped.
    void createScene(const QString&, zorv::SceneSlot) override {}
    void deleteScene(zorv::SceneSlot) override {}
    void loadScene(zorv::SceneSlot) override {}
    void moveScene(zorv::SceneSlot, zorv::SceneSlot) override {}
    void setSceneName(zorv::SceneSlot, const QString&) override {}
    // Records the wish without touching the table, so the getter below keeps its old answer until
    // the test edits sceneEdit, as with a device that has not replied yet.
    void setNodeSceneEdit(const NodeId& nodeId, bool enabled) override
    {
        requests.emplace_back(nodeId, enabled);
    }
    bool getSceneEditEnabledForNode(const NodeId& nodeId) const override
    {
        // The first entry for a node decides, so a second pair for the same node has no effect. A
        // node without an entry counts as disabled.
        for (const auto& [node, enabled] : sceneEdit) {
            if (node == nodeId) {
                return enabled;
            }
        }
        return false;
    }
    QString getSceneName(zorv::SceneSlot) const override { return {}; }
    std::vector<QString> getSceneList() const override { return {}; }
    // The callback is discarded. The empty connection returned here evaluates to false, and
    // disconnecting it does nothing.
    QMetaObject::Connection callOnSceneCreated(const QObject*,
                                               std::function<void(zorv::SceneSlot, const QString&)>) override
    {
        return {};
    }
    QMetaObject::Connection callOnSceneDeleted(const QObject*, std::function<void(zorv::SceneSlot)>) override
    {
        return {};
    }
    // The context object is ignored, so the callback is not dropped when its receiver is
    // destroyed, as a real connection would be. Deliver only while the subscribers are alive.
    QMetaObject::Connection
    callOnSceneLoaded(const QObject*, std::function<void(zorv::SceneSlot, const QString&)> callback) override
    {
        sceneLoaded.push_back(std::move(callback));
        return {};
    }
    QMetaObject::Connection
    callOnSceneNameChanged(const QObject*, std::function<void(zorv::SceneSlot, const QString&)>) override
    {
        return {};
    }
    QMetaObject::Connection
    callOnNodeSceneEditChanged(const QObject*, std::function<void(const NodeId&, bool)> callback) override
    {
        nodeSceneEditChanged.push_back(std::move(callback));
        return {};
    }
    QMetaObject::Connection
    callOnSceneListResponse(const QObject*, std::function<void(const std::vector<std::string>&)>) override
    {
        return {};
    }
    QMetaObject::Connection callOnSceneMoved(const QObject*,
                                             std::function<void(zorv::SceneSlot, zorv::SceneSlot)>) override
    {
        return {};
    }

    // Calls the subscribers directly, in the order they subscribed, with a default slot and a
    // fixed name. A callback must not subscribe again during the loop, since growing the list
    // would invalidate the iteration.
    void deliverSceneLoaded()
    {
        for (const auto& callback : sceneLoaded) {
            callback(zorv::SceneSlot{}, QStringLiteral("Scene"));
        }
    }
    // Leaves the sceneEdit table alone; a test whose code also asks the getter has to change the
    // table first.
    void deliverNodeSceneEdit(const NodeId& nodeId, bool enabled)
    {
        for (const auto& callback : nodeSceneEditChanged) {
            callback(nodeId, enabled);
        }
    }

    // Answers for getSceneEditEnabledForNode(), filled by the test, whereas requests below holds
    // what the code under test asked for.
    std::vector<std::pair<NodeId, bool>> sceneEdit;
    std::vector<std::pair<NodeId, bool>> requests;
    std::vector<std::function<void(zorv::SceneSlot, const QString&)>> sceneLoaded;
    std::vector<std::function<void(const NodeId&, bool)>> nodeSceneEditChanged;
};

// Artwork for the node tests. The images the test resources carry exist (node_model_tests.qrc); every
// other one does not.
inline constexpr const char* kNodeModelAssets = R"json({
  "modules": {
    "ACD_PlaceholderBlock": { "static": "placeholder_block", "detailed": "placeholder_panel",
                              "panelStyle": "Pedal", "parameters": { "x": 7, "y": 9 } },
    "ACD_Combo": { "static": "combo_combo", "detailed": "combo_panel", "panelStyle": "Combo",
                   "defaultCab": "ACD_Cab1", "altCab": "ACD_Cab2,ACD_Cab3",
                   "altStatic": "combo_alt1,combo_alt2", "altDetailed": "combo_alt1_panel",
                   "footswitch": { "type": "stomp", "x": 10, "y": 20 },
                   "indicator": { "type": "led", "x": 30, "y": 40 } },
    "ACD_Stack": { "static": "stack", "detailed": "stack_panel", "panelStyle": "Head",
                   "defaultCab": "ACD_Cab1", "altCab": "ACD_Cab2", "altStatic": "stack_alt1" },
    "ACD_BassHead": { "static": "bass", "detailed": "stack_panel", "panelStyle": "Head", "defaultCab": "ACD_Cab1" },
    "ACD_BassCombo": { "static": "basscombo_combo", "detailed": "stack_panel", "panelStyle": "Combo",
                       "defaultCab": "ACD_Cab1" },
    "ACD_Cab1": { "static": "cab1" },
    "ACD_Cab2": { "static": "cab2" },
    "ACD_Cab3": { "static": "cab3" },
    "ACD_CabSimZQV": { "static": "dual", "panelStyle": "IR" },
    "ACD_ExternalCab": { "static": "cab1", "panelStyle": "IR" },
    "ACD_UserIRZQV": { "static": "ir", "panelStyle": "IR" },
    "ACD_Chorus": { "static": "chorus", "detailed": "chorus_panel", "panelStyle": "Pedal",
                    "footswitch": { "type": "stomp", "x": 1, "y": 2 },
                    "indicator": { "type": "led", "x": 3, "y": 4 } },
    "ACD_Bare": { "static": "bare", "detailed": "bare_panel", "panelStyle": "WidePedal" },
    "ACD_FiveBandParamEQ": { "static": "eq", "panelStyle": "ParametricEQ" },
    "ACD_HighPass": { "static": "eq", "panelStyle": "ParametricEQ" },
    "ACD_HighLowPass": { "static": "eq", "panelStyle": "ParametricEQ" },
    "ACD_NotchFilter": { "static": "eq", "panelStyle": "ParametricEQ" },
    "split1": { "static": "split_point", "detailed": "split_panel", "panelStyle": "WidePedal" }
  },
  "defaultKnobLayouts": {}
})json";

// A node model inside a signal chain (chain, group, node) over recording managers and a bridge without a
// device for the value conversions.
class NodeModelFixture : public ::testing::Test
{
protected:
    NodeModelFixture()
    {
        // These types travel through signals as arguments. Registering them by name lets signal
        // spies and queued connections copy them.
        qRegisterMetaType<NodeId>("NodeId");
        qRegisterMetaType<zorv::ParameterId>("zorv::ParameterId");
        qRegisterMetaType<zorv::DisplayDataVariant>("zorv::DisplayDataVariant");
        qRegisterMetaType<NodeUiModel::PanelStyle>("NodeUiModel::PanelStyle");
        qRegisterMetaType<std::vector<QVariant>>("std::vector<QVariant>");
        // Decides which category a unit is found under. ACD_LowPass is listed here but has no
        // entry in kNodeModelAssets, which makes it a known type without artwork.
        mNodeInfo.availableNodeTypes = {
            {NodeCategory::ComboAmps, {"ACD_Combo"}},
            {NodeCategory::HalfStacks, {"ACD_Stack"}},
            {NodeCategory::BassAmps, {"ACD_BassHead", "ACD_BassCombo"}},
            {NodeCategory::Modulation, {"ACD_Chorus", "ACD_Bare"}},
            {NodeCategory::Eq, {"ACD_FiveBandParamEQ"}},
            {NodeCategory::Filter, {"ACD_HighPass", "ACD_LowPass", "ACD_HighLowPass", "ACD_NotchFilter"}},
            {NodeCategory::Cabinets, {"ACD_Cab1", "ACD_CabSimZQV", "ACD_ExternalCab"}},
            {NodeCategory::ImpulseResponse, {"ACD_UserIRZQV"}},
        };
    }

    // The node is created empty and belongs to mGroup, which goes away with the chain. The
    // reference stays valid until then and must not be deleted by the test.
    NodeUiModel& makeNode()
    {
        auto* node = new NodeUiModel(mAssets.get(), mNodeInfo, mManager, mScenes, mGroup);
        return *node;
    }

    // Without a node id the unit's id doubles as one: "ACD_Chorus" alone gives a node called
    // "ACD_Chorus". Two nodes of the same unit in one test therefore need explicit ids. It can
    // also refill a node that is already in use.
    NodeUiModel& fill(NodeUiModel& node, const std::string& quarneId,
                      std::vector<zorv::ParameterData> parameters = {},
                      GroupIdVariant group = GuitarGroupId{1}, const std::string& nodeId = std::string())
    {
        node.fillFrom(zorv::NodeData{nodeId.empty() ? quarneId : nodeId, quarneId, std::move(parameters)},
                      group);
        return node;
    }

    // Creates and fills in one step, with the unit's id as the node id.
    NodeUiModel& make(const std::string& quarneId, std::vector<zorv::ParameterData> parameters = {},
                      GroupIdVariant group = GuitarGroupId{1})
    {
        return fill(makeNode(), quarneId, std::move(parameters), group);
    }

    // As a user's turn would: without a device the knobs start at position 0.
    void turn(NodeUiModel& node, const char* id, float value)
    {
        auto* knob = qobject_cast<KnobParameter*>(node.parametersModel()->parameterById(std::string(id)));
        // Fails for an unknown id as well as for a parameter that is not a knob, because the cast
        // gives null for both. The assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(knob, nullptr) << id;
        knob->setPosition(value);
    }

    // As the device reports it, through the chain.
    void report(const NodeId& node, const zorv::ParameterId& id, const zorv::DisplayDataVariant& data)
    {
        mChain.onParameterUpdateReceived(node, id, data, false);
    }

    // Declared first, so it is capturing before the members below are built and is still there
    // while they are destroyed.
    LogCapture mLog;
    ConnectionManager mBridge;
    Translator mTranslator{mBridge, nullptr};
    AssetsFixture mAssets{kNodeModelAssets};
    FakeNodeInfoProvider mNodeInfo;
    NodeCommandRecorder mManager;
    FakeScenesManager mScenes;
    // Takes references to the members above, so it has to stay below them: they are built before
    // it and outlive it.
    TestChain mTestChain{mAssets.get(), mManager, mNodeInfo, mScenes, mBridge, mTranslator};
    // A shorthand for the chain inside mTestChain, which remains its owner.
    SignalChainUiModel& mChain = mTestChain.chain;
    // Stands for the group model; the chain owns it and the group its nodes.
    QObject* mGroup = new QObject(&mChain);
};

// One control of each kind the node tests need.
inline zorv::ParameterData knobParameter(const std::string& id, float value = 0.0f)
{
    // The id also serves as both display names. The value's text stays "0" whatever value is
    // passed, so a test that reads the text must not expect it to follow the number.
    return {id, zorv::KnobControlData{{-100.0f, 30000.0f, 0.0f}, {{"0", "0"}, value, ""}, {id, id}}};
}

// The state's text and its flag are derived from the same argument, so they cannot disagree.
inline zorv::ParameterData switchParameter(const std::string& id, bool on)
{
    return {id, zorv::TwoPositionSwitchControlData{
                    {{"Off", ""}, {"On", ""}}, {{on ? "On" : "Off", ""}, on}, {id, id}}};
}

inline zorv::ParameterData listParameter(const std::string& id, const std::vector<std::string>& names,
                                         int index)
{
    std::vector<zorv::DisplayNames> items;
    for (const std::string& name : names) {
        items.push_back({name, ""});
    }
    // The current text is looked up by the index: names {"A", "B"} with index 1 gives "B". An
    // index outside the list, a negative one included, throws from at().
    return {id, zorv::MultiControlData{items, {{names.at(std::size_t(index)), ""}, index}, {id, id}}};
}

inline zorv::ParameterData cabinetParameter(const std::string& cabinetId)
{
    // The parameter id and the four choices are fixed, and the given cabinet is not checked
    // against them. Cab9 can be chosen although no artwork entry in kNodeModelAssets bears its
    // name.
    return {"cabsimid", zorv::CabControlData{{"Cab1", "Cab2", "Cab3", "Cab9"},
                                             {{cabinetId, cabinetId}, cabinetId},
                                             {"Cabinet", "CAB"}}};
}

// A chain node of a unit with one knob; chorus by default.
inline zorv::NodeData unit(const std::string& nodeId, const std::string& quarneId = "ACD_Chorus")
{
    // The single knob starts at 0.5 rather than 0, so its value differs from the default of
    // knobParameter().
    return {nodeId, quarneId, {knobParameter("rate", 0.5f)}};
}

// One chorus node per id, in order.
inline std::vector<zorv::NodeData> units(const std::vector<std::string>& nodeIds)
{
    // Ids are taken as they come: an empty input gives an empty list, and a repeated id gives two
    // nodes with the same id.
    std::vector<zorv::NodeData> list;
    for (const std::string& id : nodeIds) {
        list.push_back(unit(id));
    }
    return list;
}
