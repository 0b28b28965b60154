/*
 * Tests a node model by filling it with units, feeding it device reports and reading back its
 * names, images, categories and signals. The fixture makes the nodes, fills them and delivers
 * reports, while its fakes record what a node sends out: parameter changes, removals,
 * replacements, preset loads and scene edit requests. Most tests therefore fill a node first, then
 * attach a log or spy, then act, so that only signals from the act are counted. A smaller part
 * checks the panel element and the appearance category on their own, without a node.
 */
#include "signal-chain/NodeUiModel.h"

#include "signal-chain/BypassParameter.h"
#include "signal-chain/Cabinet2ParametersModel.h"
#include "signal-chain/CabinetParameter.h"
#include "signal-chain/KnobParameter.h"
#include "signal-chain/MultiParameter.h"
#include "signal-chain/tests/NodeModelFixture.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds the full asset address that the model is expected to hand out. An empty name yields the
// bare prefix, which is not an empty string: the EQ panel test expects the former and the cabinet
// row of the amp table the latter.
QString image(const char* name)
{
    return QStringLiteral("qrc:/vexaapp-assets/") + QString::fromUtf8(name);
}

// The names of a node model's signals in the order it emitted them.
class SignalLog
{
public:
    // Attach the log after the node is made and, where a fill is under test, before that fill.
    // Signals emitted before this point are not seen.
    explicit SignalLog(NodeUiModel& node) : mNode(node)
    {
        record(&NodeUiModel::aboutToBeUpdated, "aboutToBeUpdated");
        record(&NodeUiModel::updated, "updated");
        record(&NodeUiModel::irFileUpdated, "irFileUpdated");
        record(&NodeUiModel::nodeNameChanged, "nodeNameChanged");
        record(&NodeUiModel::shortNodeNameChanged, "shortNodeNameChanged");
        record(&NodeUiModel::panelStyleChanged, "panelStyleChanged");
        record(&NodeUiModel::nodeCategoryChanged, "nodeCategoryChanged");
        record(&NodeUiModel::nodeVisualCategoryChanged, "nodeVisualCategoryChanged");
        record(&NodeUiModel::staticSeriesNodeImageChanged, "staticSeriesNodeImageChanged");
        record(&NodeUiModel::staticParallelNodeImageChanged, "staticParallelNodeImageChanged");
        record(&NodeUiModel::detailedNodeImageChanged, "detailedNodeImageChanged");
        record(&NodeUiModel::isAmpChanged, "isAmpChanged");
        record(&NodeUiModel::isEffectChanged, "isEffectChanged");
        record(&NodeUiModel::isEqPedalChanged, "isEqPedalChanged");
        record(&NodeUiModel::isSynthPedalChanged, "isSynthPedalChanged");
        record(&NodeUiModel::isIRChanged, "isIRChanged");
        record(&NodeUiModel::isExternalCabinetChanged, "isExternalCabinetChanged");
        record(&NodeUiModel::hasCabinetChanged, "hasCabinetChanged");
        record(&NodeUiModel::isStandaloneCabinetChanged, "isStandaloneCabinetChanged");
        record(&NodeUiModel::isDualCabinetChanged, "isDualCabinetChanged");
        record(&NodeUiModel::isSplitMixChanged, "isSplitMixChanged");
        record(&NodeUiModel::isFXLoopChanged, "isFXLoopChanged");
        record(&NodeUiModel::sceneEditEnabledChanged, "sceneEditEnabledChanged");
        record(&NodeUiModel::nodeIdChanged, "nodeIdChanged");
        record(&NodeUiModel::nodeIdAsStringChanged, "nodeIdAsStringChanged");
        record(&NodeUiModel::quarneIdChanged, "quarneIdChanged");
        record(&NodeUiModel::parametersModelChanged, "parametersModelChanged");
        record(&NodeUiModel::parametricEqModelChanged, "parametricEqModelChanged");
        record(&NodeUiModel::isUnknownChanged, "isUnknownChanged");
        record(&NodeUiModel::isParametricEqChanged, "isParametricEqChanged");
    }

    // Hands over the names and leaves the log empty, so each call covers only what was emitted
    // since the previous one and a later check needs no offset.
    std::vector<std::string> take() { return std::exchange(mNames, {}); }

private:
    template <typename Signal>
    void record(Signal signal, const char* name)
    {
        // The lambda captures this log, but the node is the connection's context, so the
        // connection lasts as long as the node does. The log must therefore be alive whenever its
        // node emits.
        QObject::connect(&mNode, signal, &mNode, [this, name] { mNames.emplace_back(name); });
    }

    NodeUiModel& mNode;
    std::vector<std::string> mNames;
};

// The signals one fill emits, in emission order. Tests compare the whole vector, so a missing,
// doubled or moved signal fails them. The order in which the log connects does not matter:
// sceneEditEnabledChanged is recorded before nodeIdChanged above, yet is emitted after
// isUnknownChanged. The framing aboutToBeUpdated is left out because only a refill has it.
const std::vector<std::string> kFillAnnouncements = {"nodeNameChanged",
                                                     "shortNodeNameChanged",
                                                     "panelStyleChanged",
                                                     "nodeCategoryChanged",
                                                     "nodeVisualCategoryChanged",
                                                     "staticSeriesNodeImageChanged",
                                                     "staticParallelNodeImageChanged",
                                                     "detailedNodeImageChanged",
                                                     "isAmpChanged",
                                                     "isEffectChanged",
                                                     "isEqPedalChanged",
                                                     "isSynthPedalChanged",
                                                     "isIRChanged",
                                                     "isExternalCabinetChanged",
                                                     "hasCabinetChanged",
                                                     "isStandaloneCabinetChanged",
                                                     "isDualCabinetChanged",
                                                     "isSplitMixChanged",
                                                     "isFXLoopChanged",
                                                     "nodeIdChanged",
                                                     "nodeIdAsStringChanged",
                                                     "quarneIdChanged",
                                                     "parametersModelChanged",
                                                     "parametricEqModelChanged",
                                                     "isUnknownChanged",
                                                     "sceneEditEnabledChanged",
                                                     "isParametricEqChanged",
                                                     "updated"};

using NodeUiModelTest = NodeModelFixture;

TEST_F(NodeUiModelTest, AFillShowsTheUnitsNamesCategoryImagesAndParameters)
{
    mNodeInfo.displayNames["ACD_Chorus"] = {"Chorus Deluxe", "CHORUS"};
    NodeUiModel& node = makeNode();
    SignalLog emitted(node);
    // The node id "ACD_Chorus_2" differs from the unit "ACD_Chorus" on purpose: the names, images
    // and quarneId must come from the unit, and the node id from the last argument.
    fill(node, "ACD_Chorus",
         {knobParameter("rate"), knobParameter("depth"), switchParameter("bypass", false)}, GuitarGroupId{1},
         "ACD_Chorus_2");

    EXPECT_EQ(node.property("nodeName").toString(), "Chorus Deluxe");
    EXPECT_EQ(node.property("shortNodeName").toString(), "CHORUS");
    EXPECT_EQ(node.property("nodeCategory").toString(), "Modulation");
    EXPECT_EQ(node.property("nodeVisualCategory").toString(), "Modulation");
    EXPECT_EQ(node.getPanelStyle(), NodeUiModel::Pedal);
    EXPECT_EQ(node.property("staticSeriesNodeImage").toString(), image("chorus"));
    EXPECT_EQ(node.property("staticParallelNodeImage").toString(), image("chorus"));
    EXPECT_EQ(node.property("detailedNodeImage").toString(), image("chorus_panel"));
    EXPECT_EQ(node.getNodeId(), NodeId("ACD_Chorus_2", GuitarGroupId{1}));
    // The text form counts groups from one, so GuitarGroupId{1} is written as G2, followed by a
    // dollar sign and the device's node id.
    EXPECT_EQ(node.property("nodeIdAsString").toString(), "G2$ACD_Chorus_2");
    EXPECT_EQ(node.property("quarneId").toString(), "ACD_Chorus");
    EXPECT_EQ(node.getNodeData().parameters.size(), 3u);
    EXPECT_FALSE(node.usesPlaceholderPanel());
    EXPECT_EQ(node.parametricEqModel(), nullptr);

    ParametersModel* parameters = node.parametersModel();
    ASSERT_NE(parameters, nullptr);
    // The node is the QObject parent of its parameters, so they are destroyed with it at the
    // latest.
    EXPECT_EQ(parameters->parent(), &node);
    // Three parameters went in, but the bypass is kept apart from the regular ones, which leaves
    // rate and depth.
    EXPECT_EQ(parameters->regularParameters().size(), 2u);
    ASSERT_NE(parameters->bypass(), nullptr);

    // A first fill is not framed as an update of an earlier unit.
    EXPECT_EQ(emitted.take(), kFillAnnouncements);
}

TEST_F(NodeUiModelTest, NamesFallBackAndTheExternalCabinetIsShoutedOut)
{
    // No display names are registered for this unit yet, so both names fall back to a question
    // mark rather than to an empty string.
    NodeUiModel& unnamed = make("ACD_Chorus");
    EXPECT_EQ(unnamed.getNodeName(), "?");
    EXPECT_EQ(unnamed.getShortNodeName(), "?");

    mNodeInfo.displayNames["ACD_ExternalCab"] = {"External Cab", "EXT"};
    NodeUiModel& external = make("ACD_ExternalCab");
    // Only the full name is put in capitals. The short name is passed through as registered; here
    // it happens to be in capitals already.
    EXPECT_EQ(external.getNodeName(), "EXTERNAL CAB");
    EXPECT_EQ(external.getShortNodeName(), "EXT");
    EXPECT_TRUE(external.isExternalCabinet());
}

TEST_F(NodeUiModelTest, AUnitTheDeviceDoesNotListIsAnUnknownEffect)
{
    mNodeInfo.displayNames["ACD_Mystery"] = {"Mystery", "MYST"};
    NodeUiModel& node = make("ACD_Mystery");
    EXPECT_EQ(node.getNodeCategory(), "Unknown");
    // A unit without a category still has to count as something the view can draw, so it is
    // treated as an effect and keeps its registered name.
    EXPECT_TRUE(node.isEffect());
    EXPECT_EQ(node.getNodeName(), "Mystery");
    bool warned = false;
    // Looks through all captured lines instead of the first, since filling the node may log other
    // things too. Both level and text must match on the same line.
    for (const auto& line : mLog.take()) {
        warned = warned || (line.level == spdlog::level::warn &&
                            line.text == "Could not find category for node: ACD_Mystery");
    }
    EXPECT_TRUE(warned);
}

TEST_F(NodeUiModelTest, AmpsAreDrawnAfterTheCabinetTheyPlayThrough)
{
    // One row is a unit, the cabinet it plays through and the drawing expected from that pair.
    struct Case
    {
        const char* unit;
        const char* cabinet; // empty: no cabinet control
        const char* staticImage;
        // The visual category can differ from the unit's own kind, because it follows the cabinet:
        // ACD_Stack is shown under Half Stacks with Cab1 but under Combo Amps with Cab2.
        const char* visualCategory;
        const char* detailedImage;
    };
    // The static and the detailed image are resolved separately, so one can fall back while the
    // other does not. With Cab3 the combo keeps combo_combo as its block image but still gets
    // combo_alt1_panel as its panel, and with Cab9 the block becomes combo_head while the panel
    // stays combo_panel.
    const Case kCases[] = {
        {"ACD_Combo", "Cab1", "combo_combo", "Combo Amps", "combo_panel"},
        // A foreign cabinet turns the combo into a head on a half stack.
        {"ACD_Combo", "Cab9", "combo_head", "Half Stacks", "combo_panel"},
        {"ACD_Combo", "Cab2", "combo_alt1", "Combo Amps", "combo_alt1_panel"},
        // The second alternative's image does not exist: the combo keeps its own.
        {"ACD_Combo", "Cab3", "combo_combo", "Combo Amps", "combo_alt1_panel"},
        {"ACD_Stack", "Cab2", "stack_alt1", "Combo Amps", "stack_panel"},
        {"ACD_Stack", "Cab1", "stack", "Half Stacks", "stack_panel"},
        {"ACD_BassHead", "Cab1", "bass", "Half Stacks", "stack_panel"},
        {"ACD_BassCombo", "Cab1", "basscombo_combo", "Combo Amps", "stack_panel"},
        // Its head image does not exist.
        {"ACD_BassCombo", "Cab9", "placeholder_block", "Half Stacks", "stack_panel"},
        {"ACD_Combo", "", "combo_head", "Half Stacks", "combo_panel"},
        {"ACD_CabSimZQV", "Cab1", "cab1", "Cabinets", ""},
    };
    for (const Case& c : kCases) {
        std::vector<zorv::ParameterData> parameters{knobParameter("gain")};
        // An empty cabinet name adds no cabinet parameter at all, which is a different case from a
        // cabinet the unit does not know. For ACD_Combo both end as a head on a half stack.
        if (*c.cabinet != '\0') {
            parameters.push_back(cabinetParameter(c.cabinet));
        }
        // Each row gets a node of its own, so no cabinet or image from an earlier row can carry
        // over.
        NodeUiModel& node = make(c.unit, parameters);
        // Appended to each failure, since the line number alone would not tell which row of the
        // table failed.
        const std::string where = std::string(c.unit) + " through " + c.cabinet;
        EXPECT_EQ(node.getStaticSeriesNodeImage(), image(c.staticImage)) << where;
        EXPECT_EQ(node.getNodeVisualCategory(), c.visualCategory) << where;
        // A row without a detailed image expects an empty string. Calling image("") here would
        // expect the bare prefix instead.
        EXPECT_EQ(node.getDetailedNodeImage(), *c.detailedImage ? image(c.detailedImage) : QString())
            << where;
    }
}

TEST_F(NodeUiModelTest, ACabinetReportRedrawsTheAmpOnlyWhenTheCabinetChanges)
{
    NodeUiModel& node = make("ACD_Combo", {knobParameter("gain"), cabinetParameter("Cab1")});
    const NodeId id = node.getNodeId();
    SignalLog emitted(node);
    // The log keeps only signal names, so a separate spy is needed to read the category the signal
    // carries.
    QSignalSpy visual(&node, &NodeUiModel::nodeVisualCategoryChanged);

    report(id, "cabsimid", zorv::CabDisplayData{{"Cab 9", "Cab 9"}, "Cab9"});
    // The order is checked as well. The detailed image is announced although it stays combo_panel
    // for both Cab1 and Cab9, so a listener must not take the signal as proof of a new value.
    EXPECT_EQ(emitted.take(),
              (std::vector<std::string>{"staticSeriesNodeImageChanged", "staticParallelNodeImageChanged",
                                        "detailedNodeImageChanged", "nodeVisualCategoryChanged"}));
    EXPECT_EQ(node.getStaticSeriesNodeImage(), image("combo_head"));
    ASSERT_EQ(visual.count(), 1);
    EXPECT_EQ(visual.at(0).at(0).toString(), "Half Stacks");
    // The node data follows the report.
    const zorv::NodeData data = node.getNodeData();
    // Index 1 is the cabinet because the knob was passed first. The get also checks the kind: it
    // throws if the report had turned the control into something else.
    const auto& cabinet = std::get<zorv::CabControlData>(data.parameters.at(1).controlData);
    EXPECT_EQ(cabinet.displayData.cabId, "Cab9");

    // The same cabinet again, another node's cabinet and a cabinet report under another control change
    // nothing.
    report(id, "cabsimid", zorv::CabDisplayData{{"Cab 9", "Cab 9"}, "Cab9"});
    // Same device id string, different group: the group is part of a node's identity, so this must
    // not reach the node under test.
    report(NodeId(id.id, MicGroupId{1}), "cabsimid", zorv::CabDisplayData{{"Cab 2", "Cab 2"}, "Cab2"});
    report(id, "cabsim2id", zorv::CabDisplayData{{"Cab 2", "Cab 2"}, "Cab2"});
    EXPECT_TRUE(emitted.take().empty());
    EXPECT_EQ(node.getNodeVisualCategory(), "Half Stacks");

    // Cab2 is one of the combo's own alternatives, so the node leaves the half stack drawing
    // again, and this time the panel image changes too.
    report(id, "cabsimid", zorv::CabDisplayData{{"Cab 2", "Cab 2"}, "Cab2"});
    EXPECT_EQ(node.getStaticSeriesNodeImage(), image("combo_alt1"));
    EXPECT_EQ(node.getDetailedNodeImage(), image("combo_alt1_panel"));
    EXPECT_EQ(node.getNodeVisualCategory(), "Combo Amps");
}

TEST_F(NodeUiModelTest, ReportsUpdateTheNodeDataOnlyForTheirNodeAndKind)
{
    NodeUiModel& node = make("ACD_Chorus", {knobParameter("rate", 0.25f)}, GuitarGroupId{1});
    // Fetches the node data anew on each call, so every check sees the value after the latest
    // report and not an earlier copy.
    const auto rate = [&node] {
        return std::get<zorv::KnobControlData>(node.getNodeData().parameters.at(0).controlData).displayData;
    };
    // The same device node id in another group is another node.
    report(NodeId("ACD_Chorus", GuitarGroupId{2}), "rate", zorv::KnobDisplayData{{"9", "9"}, 0.9f, ""});
    EXPECT_FLOAT_EQ(rate().position, 0.25f);
    // A report of another kind is not forced into the control.
    report(node.getNodeId(), "rate", zorv::MultiDisplayData{{"A", ""}, 1});
    EXPECT_FLOAT_EQ(rate().position, 0.25f);
    // A report of the right kind replaces the units along with the position, which is why both are
    // checked.
    report(node.getNodeId(), "rate", zorv::KnobDisplayData{{"5", "5"}, 0.5f, "Hz"});
    EXPECT_FLOAT_EQ(rate().position, 0.5f);
    EXPECT_EQ(rate().units, "Hz");
}

TEST_F(NodeUiModelTest, AUnitWithoutAPanelImageIsDrawnAsThePlaceholderBlock)
{
    NodeUiModel& node = make("ACD_Bare", {knobParameter("level")});
    EXPECT_TRUE(node.usesPlaceholderPanel());
    EXPECT_EQ(node.getDetailedNodeImage(), image("placeholder_panel"));
    EXPECT_EQ(node.getPanelStyle(), NodeUiModel::Pedal);
    EXPECT_EQ(node.getStaticSeriesNodeImage(), AssetsProvider::kPlaceholderBlockStaticImagePath);
    // Its parameters are laid out under the placeholder's record.
    ASSERT_NE(node.parametersModel(), nullptr);
    // The values 7 and 9 belong to the placeholder's layout record, so they show that the layout
    // was swapped together with the image.
    EXPECT_EQ(node.parametersModel()->layout()->x(), 7);
    EXPECT_EQ(node.parametersModel()->layout()->y(), 9);

    // A parametric EQ draws its curve instead and never becomes the placeholder.
    NodeUiModel& eq = make("ACD_FiveBandParamEQ", {knobParameter("leveldb")});
    EXPECT_FALSE(eq.usesPlaceholderPanel());
    EXPECT_EQ(eq.getPanelStyle(), NodeUiModel::ParametricEq);
    // The EQ has no panel image, and its address is the bare asset prefix instead of the
    // placeholder's image.
    EXPECT_EQ(eq.getDetailedNodeImage(), image(""));
    ASSERT_NE(eq.parametricEqModel(), nullptr);
    // Only one parameter was given, yet the list has five rows, so the number of bands does not
    // follow the number of parameters.
    EXPECT_EQ(eq.parametricEqModel()->rowCount(), 5);
    EXPECT_EQ(eq.parametricEqModel()->parent(), &eq);
}

TEST_F(NodeUiModelTest, TheImpulseResponseNodeIsNamedAfterItsFile)
{
    const std::vector<std::string> files = {"", "Greenback.wav", "V30.wav"};
    // The last argument is the selected index. Index 1 picks Greenback.wav from the list, and
    // index 0 is the empty entry used further down for a file without a name.
    NodeUiModel& node = make("ACD_UserIRZQV", {listParameter("file", files, 1), knobParameter("level")});
    EXPECT_EQ(node.getNodeName(), "Greenback.wav");
    EXPECT_EQ(node.getShortNodeName(), "Greenback.wav");
    EXPECT_TRUE(node.isIR());
    EXPECT_FALSE(node.usesPlaceholderPanel());

    // Counting both signals shows that one report renames the node once, although the full and the
    // short name both change.
    QSignalSpy names(&node, &NodeUiModel::nodeNameChanged);
    QSignalSpy renamed(&node, &NodeUiModel::irFileUpdated);
    report(node.getNodeId(), "file", zorv::MultiDisplayData{{"V30.wav", ""}, 2});
    EXPECT_EQ(node.getNodeName(), "V30.wav");
    EXPECT_EQ(node.getShortNodeName(), "V30.wav");
    EXPECT_EQ(names.count(), 1);
    EXPECT_EQ(renamed.count(), 1);
    // Other display data for the file is not a name.
    report(node.getNodeId(), "file", zorv::KnobDisplayData{{"1", "1"}, 1.0f, ""});
    EXPECT_EQ(renamed.count(), 1);
    EXPECT_EQ(node.getNodeName(), "V30.wav");

    // A file the device has not named leaves the block named after its kind, never "?", with a short name
    // that fits a tile.
    NodeUiModel& empty = make("ACD_UserIRZQV", {listParameter("file", files, 0)});
    EXPECT_EQ(empty.getNodeName(), "Impulse Response");
    EXPECT_EQ(empty.getShortNodeName(), "User IR");
    // The fallback name must also come back when a named file is replaced by an unnamed one, not
    // only when the node starts out without a name.
    report(node.getNodeId(), "file", zorv::MultiDisplayData{{"", ""}, 0});
    EXPECT_EQ(node.getNodeName(), "Impulse Response");
    EXPECT_EQ(node.getShortNodeName(), "User IR");
}

// A cabinet or an impulse-response file chosen here shows at once through the device library's own echo;
// when the device refuses it, its account of the preset takes the choice back, and the block's drawing and
// names go back with it, the choice saying it was refused.
TEST_F(NodeUiModelTest, TheDevicesAccountOfARefusedChoiceRedrawsAndRenamesTheBlock)
{
    NodeUiModel& amp = make("ACD_Combo", {knobParameter("gain"), cabinetParameter("Cab1")});
    CabinetParameter* cabinet = amp.parametersModel()->cab1ParametersModel()->cabinet();
    ASSERT_NE(cabinet, nullptr);
    // Plays the echo of a choice made here. The device has not confirmed it yet, but the block is
    // already redrawn as a head and the cabinet control already holds Cab9.
    mChain.onParameterUpdateReceived(amp.getNodeId(), "cabsimid",
                                     zorv::CabDisplayData{{"Cab 9", "Cab 9"}, "Cab9"}, true);
    ASSERT_EQ(amp.getStaticSeriesNodeImage(), image("combo_head"));
    ASSERT_EQ(cabinet->getCurrentCabinetId(), "Cab9");
    QSignalSpy redrawn(&amp, &NodeUiModel::staticSeriesNodeImageChanged);
    // The account still says Cab1 while the block shows Cab9, so the choice is taken back:
    // combo_head becomes combo_combo again, announced once, and the control is marked as refused.
    amp.takeDeviceAccount(
        zorv::NodeData{amp.getNodeId().id, "ACD_Combo", {knobParameter("gain"), cabinetParameter("Cab1")}},
        {"cabsimid"});
    EXPECT_EQ(cabinet->getCurrentCabinetId(), "Cab1");
    EXPECT_TRUE(cabinet->isRefused());
    EXPECT_EQ(redrawn.count(), 1);
    EXPECT_EQ(amp.getStaticSeriesNodeImage(), image("combo_combo"));
    EXPECT_EQ(amp.getNodeVisualCategory(), "Combo Amps");
    // The next choice made here, or the device's next report, ends the note.
    cabinet->changeCabinet("Cab2");
    EXPECT_FALSE(cabinet->isRefused());
    // No echo was played for Cab2, so the control still holds Cab1 and an account saying Cab1 has
    // nothing to take back.
    amp.takeDeviceAccount(
        zorv::NodeData{amp.getNodeId().id, "ACD_Combo", {knobParameter("gain"), cabinetParameter("Cab1")}},
        {"cabsimid"});
    EXPECT_FALSE(cabinet->isRefused()) << "an account that moves nothing says nothing";
    // Brings about a second refusal, so that the other way to end the note, a report from the
    // device, can be checked from a refused state.
    mChain.onParameterUpdateReceived(amp.getNodeId(), "cabsimid",
                                     zorv::CabDisplayData{{"Cab 9", "Cab 9"}, "Cab9"}, true);
    amp.takeDeviceAccount(
        zorv::NodeData{amp.getNodeId().id, "ACD_Combo", {knobParameter("gain"), cabinetParameter("Cab1")}},
        {"cabsimid"});
    ASSERT_TRUE(cabinet->isRefused());
    report(amp.getNodeId(), "cabsimid", zorv::CabDisplayData{{"Cab 2", "Cab 2"}, "Cab2"});
    EXPECT_FALSE(cabinet->isRefused());
    EXPECT_EQ(amp.getStaticSeriesNodeImage(), image("combo_alt1"));

    const std::vector<std::string> files = {"", "Greenback.wav", "V30.wav"};
    NodeUiModel& ir = make("ACD_UserIRZQV", {listParameter("file", files, 1), knobParameter("level")});
    // The cast gives null both when the parameter is missing and when it is of another type, so
    // the assert after it covers both before the pointer is used.
    auto* file = qobject_cast<MultiParameter*>(ir.parametersModel()->parameterById(std::string("file")));
    ASSERT_NE(file, nullptr);
    mChain.onParameterUpdateReceived(ir.getNodeId(), "file", zorv::MultiDisplayData{{"V30.wav", ""}, 2},
                                     true);
    ASSERT_EQ(ir.getNodeName(), "V30.wav");
    QSignalSpy renamed(&ir, &NodeUiModel::irFileUpdated);
    // Same path as for the cabinet, but with a file: the echo moved the index from 1 to 2, and the
    // account moves it back to 1, taking both names along with one announcement.
    ir.takeDeviceAccount(zorv::NodeData{
        ir.getNodeId().id, "ACD_UserIRZQV", {listParameter("file", files, 1), knobParameter("level")}},
        {"file"});
    EXPECT_EQ(file->getSelectedIndex(), 1);
    EXPECT_TRUE(file->isRefused());
    EXPECT_EQ(ir.getNodeName(), "Greenback.wav");
    EXPECT_EQ(ir.getShortNodeName(), "Greenback.wav");
    EXPECT_EQ(renamed.count(), 1);
}

TEST_F(NodeUiModelTest, ARefillIsFramedAndAnnouncesTheNewParametersBeforeTheOldGo)
{
    NodeUiModel& node = make("ACD_Chorus", {knobParameter("rate")});
    // A QPointer turns null when its object is destroyed, so it can tell whether the old
    // parameters still exist without touching freed memory.
    QPointer<ParametersModel> old = node.parametersModel();
    SignalLog emitted(node);
    bool oldAliveWhenAnnounced = false;
    ParametersModel* announced = nullptr;
    // Reads the state at the very moment of the announcement. Views may still hold the old model
    // then and need to let go of it, so it has to be alive while they are told of the new one.
    QObject::connect(&node, &NodeUiModel::parametersModelChanged, &node, [&](ParametersModel* model) {
        announced = model;
        oldAliveWhenAnnounced = !old.isNull();
    });

    fill(node, "ACD_Combo", {knobParameter("gain"), cabinetParameter("Cab1")});
    // A refill emits the same list as a first fill, preceded by one aboutToBeUpdated; updated is
    // already the last entry of that list and closes the frame.
    std::vector<std::string> expected{"aboutToBeUpdated"};
    expected.insert(expected.end(), kFillAnnouncements.begin(), kFillAnnouncements.end());
    EXPECT_EQ(emitted.take(), expected);
    EXPECT_TRUE(oldAliveWhenAnnounced);
    // The old model is gone by the time the fill returns, so a pointer to it must not be kept past
    // the announcement.
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(announced, node.parametersModel());
    EXPECT_TRUE(node.isAmp());
    EXPECT_EQ(node.getPanelStyle(), NodeUiModel::Combo);

    // The EQ's band list goes with its unit.
    fill(node, "ACD_FiveBandParamEQ", {knobParameter("leveldb")});
    // Typed to the band list, which exists only while the unit is a parametric EQ. Once a chorus
    // takes its place, the list must be destroyed and the getter must return null.
    QPointer<ParametricEqBandListModel> bands = node.parametricEqModel();
    ASSERT_FALSE(bands.isNull());
    fill(node, "ACD_Chorus", {knobParameter("rate")});
    EXPECT_TRUE(bands.isNull());
    EXPECT_EQ(node.parametricEqModel(), nullptr);
}

TEST_F(NodeUiModelTest, PanelFurnitureFollowsTheUnitAndItsBypass)
{
    NodeUiModel& node = make("ACD_Chorus", {knobParameter("rate"), switchParameter("bypass", false)});
    // Both pointers are kept through all three fills below, because a view may bind to the
    // elements once and rely on them staying the same objects.
    NodeElement* footswitch = node.getFootswitch();
    NodeElement* indicator = node.getIndicator();
    EXPECT_EQ(node.property("footswitch").value<NodeElement*>(), footswitch);
    EXPECT_EQ(footswitch->position(), QPoint(1, 2));
    EXPECT_EQ(footswitch->asset(), "qrc:/assets/footswitches/stomp");
    EXPECT_EQ(indicator->position(), QPoint(3, 4));
    EXPECT_EQ(indicator->asset(), "qrc:/indicators/led_on");

    QSignalSpy assets(indicator, &NodeElement::assetChanged);
    // A toggled bypass means that the effect is off, hence led_off. The indicator follows the
    // toggle at once, without waiting for a report.
    node.parametersModel()->bypass()->setToggledState(true);
    EXPECT_EQ(indicator->asset(), "qrc:/indicators/led_off");
    EXPECT_EQ(assets.count(), 1);

    // The same elements are moved to the new unit's places.
    fill(node, "ACD_Combo", {knobParameter("gain"), switchParameter("bypass", true)});
    EXPECT_EQ(node.getFootswitch(), footswitch);
    EXPECT_EQ(footswitch->position(), QPoint(10, 20));
    EXPECT_EQ(indicator->position(), QPoint(30, 40));
    // No toggle happened after this fill. The unit arrived with its bypass on, so the indicator
    // has to take its state from the new parameters.
    EXPECT_EQ(indicator->asset(), "qrc:/indicators/led_off");

    // A unit without a footswitch clears them.
    fill(node, "ACD_Bare", {knobParameter("level"), switchParameter("bypass", false)});
    EXPECT_EQ(footswitch->position(), QPoint(0, 0));
    EXPECT_EQ(footswitch->asset(), QString());
    EXPECT_EQ(indicator->position(), QPoint(0, 0));
    // The bypass is off here, which would otherwise give led_on. Without a place for the indicator
    // the asset stays empty.
    EXPECT_EQ(indicator->asset(), QString());
    EXPECT_TRUE(footswitch->isInitialized());
}

TEST(NodeElementTest, ResetAnnouncesOnlyChanges)
{
    NodeElement element;
    EXPECT_FALSE(element.isInitialized());
    QSignalSpy positions(&element, &NodeElement::positionChanged);
    QSignalSpy assets(&element, &NodeElement::assetChanged);
    // These are the values a new element already has, so nothing is announced, yet the element
    // counts as initialized from now on. That flag tells an element that was set to nothing from
    // one never set.
    element.reset({0, 0}, QString());
    EXPECT_TRUE(element.isInitialized());
    EXPECT_EQ(positions.count(), 0);
    EXPECT_EQ(assets.count(), 0);
    // Position and asset are compared separately. The first reset changes both, the second only
    // the asset, and the last call nothing, which makes one position signal and two asset signals.
    element.reset({4, 5}, "a");
    element.reset({4, 5}, "b");
    element.changeAsset("b");
    EXPECT_EQ(positions.count(), 1);
    EXPECT_EQ(assets.count(), 2);
    EXPECT_EQ(element.property("position").toPoint(), QPoint(4, 5));
    EXPECT_EQ(element.property("asset").toString(), "b");
}

TEST_F(NodeUiModelTest, ViewChangesLeaveWithTheNodesCurrentId)
{
    NodeUiModel& node =
        make("ACD_Chorus", {knobParameter("rate"), switchParameter("bypass", false)}, MicGroupId{0});
    // A change made on the parameter travels to the chain manager together with the id of its
    // node.
    node.parametersModel()->bypass()->setToggledState(true);
    ASSERT_EQ(mManager.parameterChanges.size(), 1u);
    EXPECT_EQ(std::get<0>(mManager.parameterChanges[0]), NodeId("ACD_Chorus", MicGroupId{0}));
    EXPECT_EQ(std::get<1>(mManager.parameterChanges[0]), "bypass");

    QSignalSpy ids(&node, &NodeUiModel::nodeIdChanged);
    QSignalSpy texts(&node, &NodeUiModel::nodeIdAsStringChanged);
    // Only the device's id string is replaced. The group stays, which is why the text form still
    // starts with M1 for MicGroupId{0}.
    node.setNodeId("ACD_Chorus_1");
    EXPECT_EQ(ids.count(), 1);
    ASSERT_EQ(texts.count(), 1);
    EXPECT_EQ(texts.at(0).at(0).toString(), "M1$ACD_Chorus_1");
    EXPECT_EQ(node.getNodeData().nodeId, "ACD_Chorus_1");

    node.parametersModel()->bypass()->setToggledState(false);
    // The parameter was created under the old id. It must send the new one, or the change would
    // address a node that no longer goes by that name.
    ASSERT_EQ(mManager.parameterChanges.size(), 2u);
    EXPECT_EQ(std::get<0>(mManager.parameterChanges[1]), NodeId("ACD_Chorus_1", MicGroupId{0}));
    // Reports now reach the node under its new id only.
    report(NodeId("ACD_Chorus_1", MicGroupId{0}), "rate", zorv::KnobDisplayData{{"3", "3"}, 0.3f, ""});
    EXPECT_FLOAT_EQ(
        std::get<zorv::KnobControlData>(node.getNodeData().parameters[0].controlData).displayData.position,
        0.3f);
}

TEST_F(NodeUiModelTest, NodeCommandsGoToTheChainManager)
{
    NodeUiModel& pedal = make("ACD_Chorus");
    pedal.deleteFromSignalChain();
    // Calls by name through the meta-object, the way QML does, so the assert fails if the method
    // is no longer invokable or takes another argument type.
    ASSERT_TRUE(QMetaObject::invokeMethod(&pedal, "replaceWith", Q_ARG(QString, "ACD_Flanger")));
    // Neither a cabinet nor an amp with one: nothing to switch.
    pedal.enableSecondCabinet();
    pedal.disableSecondCabinet();
    const NodeId id = pedal.getNodeId();
    EXPECT_EQ(mManager.removed, std::vector<NodeId>{id});
    ASSERT_EQ(mManager.replaced.size(), 1u);
    EXPECT_EQ(mManager.replaced[0], std::make_pair(id, std::string("ACD_Flanger")));
    EXPECT_TRUE(mManager.parameterChanges.empty());
}

TEST_F(NodeUiModelTest, ABlockPresetLoadsOntoItsOwnUnitOnly)
{
    NodeUiModel& pedal = make("ACD_Chorus");
    // 0 is the unit itself and below it nothing: neither is a block preset to load.
    for (int index : {0, -1}) {
        // The result says only that the method was found and called. That the index was ignored
        // shows later, when the recorded loads hold a single entry.
        ASSERT_TRUE(QMetaObject::invokeMethod(&pedal, "loadBlockPreset", Q_ARG(int, index)));
    }
    ASSERT_TRUE(QMetaObject::invokeMethod(&pedal, "loadBlockPreset", Q_ARG(int, 2)));
    ASSERT_EQ(mManager.presetLoads.size(), 1u);
    // The load names the node, the unit it holds and the preset's index, so the unit on the device
    // stays the same and nothing is replaced.
    EXPECT_EQ(mManager.presetLoads[0], std::make_tuple(pedal.getNodeId(), std::string("ACD_Chorus"), 2));
    EXPECT_TRUE(mManager.replaced.empty());

    makeNode().loadBlockPreset(1);
    EXPECT_EQ(mManager.presetLoads.size(), 1u) << "a model without a unit has no block presets";
}

TEST_F(NodeUiModelTest, TheSecondCabinetIsSwitchedByUnitOrByParameter)
{
    NodeUiModel& cabinet = make("ACD_Cab1");
    cabinet.enableSecondCabinet();
    ASSERT_EQ(mManager.replaced.size(), 1u);
    // A standalone cabinet has no switch for a second one, so the whole unit is exchanged for the
    // dual cabinet unit.
    EXPECT_EQ(mManager.replaced[0], std::make_pair(cabinet.getNodeId(), std::string("ACD_CabSimZQV")));

    NodeUiModel& dual = make("ACD_CabSimZQV", {cabinetParameter("Cab2")});
    dual.disableSecondCabinet();
    // Already dual: nothing to replace.
    dual.enableSecondCabinet();
    ASSERT_EQ(mManager.replaced.size(), 2u);
    // The way back is derived from the first cabinet's id: Cab2 gives the unit ACD_Cab2.
    EXPECT_EQ(mManager.replaced[1], std::make_pair(dual.getNodeId(), std::string("ACD_Cab2")));

    // Without a known first cabinet there is nothing to fall back to.
    NodeUiModel& unknownFirst = make("ACD_CabSimZQV");
    unknownFirst.disableSecondCabinet();
    EXPECT_EQ(mManager.replaced.size(), 2u);

    // An amp carries its cabinets as parameters, so here the second one is switched through
    // cabsim2enabled and the amp itself must not be replaced.
    NodeUiModel& amp =
        make("ACD_Combo", {cabinetParameter("Cab1"), switchParameter("cabsim2enabled", false)});
    amp.enableSecondCabinet();
    ASSERT_EQ(mManager.parameterChanges.size(), 1u);
    // The switch follows the device's answer before it can be switched back.
    report(amp.getNodeId(), "cabsim2enabled", zorv::TwoPositionSwitchDisplayData{{"On", ""}, true});
    EXPECT_TRUE(amp.parametersModel()->cab2ParametersModel()->enabled());
    amp.disableSecondCabinet();
    EXPECT_EQ(mManager.replaced.size(), 2u);
    ASSERT_EQ(mManager.parameterChanges.size(), 2u);
    EXPECT_EQ(std::get<1>(mManager.parameterChanges[0]), "cabsim2enabled");
    EXPECT_EQ(std::get<0>(mManager.parameterChanges[0]), amp.getNodeId());
    EXPECT_EQ(std::get<1>(mManager.parameterChanges[1]), "cabsim2enabled");
}

TEST_F(NodeUiModelTest, SceneEditFollowsTheDeviceOnly)
{
    const NodeId id("ACD_Chorus", GuitarGroupId{1});
    // Seeds the fake's answer before the node is made, since the node reads its state from there
    // during the fill.
    mScenes.sceneEdit = {{id, true}};
    NodeUiModel& node = make("ACD_Chorus");
    EXPECT_TRUE(node.property("sceneEditEnabled").toBool());

    QSignalSpy changes(&node, &NodeUiModel::sceneEditEnabledChanged);
    // The write succeeds as a property call but sends only a request. The value shown stays true
    // and no signal is emitted until the device answers.
    EXPECT_TRUE(node.setProperty("sceneEditEnabled", false));
    EXPECT_EQ(mScenes.requests, (std::vector<std::pair<NodeId, bool>>{{id, false}}));
    EXPECT_TRUE(node.sceneEditEnabled());
    EXPECT_EQ(changes.count(), 0);

    // Another group's node with the same id is another node.
    mScenes.deliverNodeSceneEdit(NodeId("ACD_Chorus", MicGroupId{1}), false);
    EXPECT_TRUE(node.sceneEditEnabled());
    mScenes.deliverNodeSceneEdit(id, false);
    EXPECT_FALSE(node.sceneEditEnabled());
    // The same answer a second time is silent, which keeps the count at 1.
    mScenes.deliverNodeSceneEdit(id, false);
    EXPECT_EQ(changes.count(), 1);

    // A scene load re-reads the state.
    mScenes.deliverSceneLoaded();
    EXPECT_TRUE(node.sceneEditEnabled());
    mScenes.deliverSceneLoaded();
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(NodeUiModelTest, SplitAndMixPointsAreSetUpQuietly)
{
    NodeUiModel& split = makeNode();
    SignalLog emitted(split);
    // Split and mix points take their own fill path, which emits none of the signals an ordinary
    // fill does, so their values have to be read after the call.
    split.fillFrom(zorv::SplitMixData{"split1", {{"levelA", knobParameter("levelA").controlData}}},
                   GroupType::Split);
    EXPECT_TRUE(emitted.take().empty());
    EXPECT_EQ(split.getNodeName(), "SPLITTER");
    EXPECT_EQ(split.getShortNodeName(), "SPLITTER");
    EXPECT_EQ(split.getPanelStyle(), NodeUiModel::Splitter);
    EXPECT_EQ(split.getNodeCategory(), "1 IN 2 OUT");
    // They belong to no guitar or mic group, so the text form has the SplitMix prefix instead of a
    // numbered group.
    EXPECT_EQ(split.getNodeIdAsString(), "SplitMix$split1");
    EXPECT_EQ(split.getStaticSeriesNodeImage(), NodeUiModel::kSplitMixStaticImagePath);
    ASSERT_NE(split.parametersModel(), nullptr);
    EXPECT_EQ(split.parametersModel()->regularParameters().size(), 1u);

    NodeUiModel& mix = makeNode();
    // An empty set of controls is accepted; the names and the category depend on the group type
    // alone.
    mix.fillFrom(zorv::SplitMixData{"mix1", {}}, GroupType::Mix);
    EXPECT_EQ(mix.getNodeName(), "MIXER");
    EXPECT_EQ(mix.getPanelStyle(), NodeUiModel::Mixer);
    EXPECT_EQ(mix.getNodeCategory(), "2 IN 1 OUT");
    EXPECT_TRUE(mix.isSplitMix());
}

TEST_F(NodeUiModelTest, ANodeOutsideAChainHasNoParameters)
{
    // The last argument is the chain, and here there is none. The rest of the fill still works, as
    // the category shows, but no parameters model is created and an error is logged.
    NodeUiModel node(mAssets.get(), mNodeInfo, mManager, mScenes, nullptr);
    fill(node, "ACD_Chorus", {knobParameter("rate")});
    EXPECT_EQ(node.parametersModel(), nullptr);
    EXPECT_EQ(node.getNodeCategory(), "Modulation");
    bool logged = false;
    for (const auto& line : mLog.take()) {
        logged = logged || line.level == spdlog::level::err;
    }
    EXPECT_TRUE(logged);
}

TEST(AppearanceCategoryTest, SettersReportChanges)
{
    AssetsFixture assets(kNodeModelAssets);
    NodeUiModel::AppearanceCategory appearance;
    // Each setter returns whether it changed anything, so a caller can skip a redraw when the same
    // value is set again.
    EXPECT_TRUE(appearance.setAssetsProvider(&assets.get()));
    EXPECT_FALSE(appearance.setAssetsProvider(&assets.get()));
    EXPECT_TRUE(appearance.setNode(Node{NodeId("ACD_Combo", GuitarGroupId{0}), "ACD_Combo"}));
    // The node id and the group differ, but the unit is the same. The appearance depends on the
    // unit only, so this is no change.
    EXPECT_FALSE(appearance.setNode(Node{NodeId("other", MicGroupId{0}), "ACD_Combo"}));
    EXPECT_FALSE(appearance.setDefaultCategory(NodeCategory::ComboAmps));
    EXPECT_TRUE(appearance.setCabinetId("Cab2"));
    EXPECT_FALSE(appearance.setCabinetId("Cab2"));
    // The cabinet is set by its short id and read back as a unit name, with the ACD_ prefix added.
    EXPECT_EQ(appearance.getCabinetQuarneId(), "ACD_Cab2");
    EXPECT_EQ(NodeCategory(appearance), NodeCategory::ComboAmps);
    // The unit and Cab2 are still set, yet the result is Delay: the cabinet does not override a
    // default category that is not one of the amp kinds.
    EXPECT_TRUE(appearance.setDefaultCategory(NodeCategory::Delay));
    EXPECT_EQ(NodeCategory(appearance), NodeCategory::Delay);
}

} // namespace
