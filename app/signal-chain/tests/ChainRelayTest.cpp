/*
 * Checks how the chain model passes parameter updates on to whoever listens. The first suite calls
 * onParameterUpdateReceived by hand and looks at the signals that come out and at the parameters
 * models connected through attach. The second suite closes the loop with a simulated device: a
 * knob's request goes to the connection manager, and the resulting reports travel from the manager
 * through the chain back to the knobs. The chain's signal reaches all its listeners alike, and a
 * parameters model picks out the updates of its own node.
 */
#include "signal-chain/Cabinet2ParametersModel.h"
#include "signal-chain/ParametersModel.h"
#include "signal-chain/SignalChainUiModel.h"
#include "signal-chain/SwitchParameter.h"
#include "signal-chain/tests/ParametersModelFixture.h"
#include "signal-chain/tests/SimulatedDevice.h"
#include "signal-chain/tests/TestChain.h"

#include <QObject>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// A well-formed document without any artwork: these tests look at values and signals, not at
// images.
constexpr const char* kNoArtwork = R"json({"modules": {}, "defaultKnobLayouts": {}})json";

// Connects a parameters model to the chain the way its node model does.
void attach(const SignalChainUiModel& chain, ParametersModel& model)
{
    QObject::connect(&chain, &SignalChainUiModel::parameterUpdateReceived, &model,
                     &ParametersModel::onParameterUpdateReceived);
}

class ChainRelayTest : public ::testing::Test, public ParametersModelFixture
{
protected:
    ChainRelayTest() : ParametersModelFixture(kNoArtwork) {}

    // Records every signal of the chain in order.
    void record()
    {
        // The lambdas have no receiver object, so they stay connected as long as the chain exists.
        // Both append to one list, which is what makes the order between the two signals visible.
        QObject::connect(&mChain, &SignalChainUiModel::parameterUpdateReceived,
                         [this](const NodeId& node, const zorv::ParameterId& id,
                                const zorv::DisplayDataVariant&, bool isLocal) {
                             mEvents.push_back("update " + QString(node).toStdString() + " " + id +
                                               (isLocal ? " local" : " device"));
                         });
        QObject::connect(&mChain, &SignalChainUiModel::cab2EnabledChanged,
                         [this] { mEvents.push_back("cab2EnabledChanged"); });
    }

    // mChain binds to a member of mTestChain and so has to be declared after it.
    TestChain mTestChain{mAssets.get(), mManager, mNodeInfo, mBridge, mBridge, mTranslator};
    SignalChainUiModel& mChain = mTestChain.chain;
    Strings mEvents;
};

TEST_F(ChainRelayTest, EveryUpdateIsPassedOnAndTheSecondCabinetsEnableIsAnnouncedAfterIt)
{
    EXPECT_EQ(&mChain.translator(), &mTranslator);
    EXPECT_EQ(mChain.parent(), nullptr);
    record();
    const zorv::DisplayDataVariant on = zorv::TwoPositionSwitchDisplayData{{"On", ""}, true};
    // Group numbers count from zero in the code and from one in the text: MicGroupId{1} prints as
    // M2, GuitarGroupId{6} as G7.
    mChain.onParameterUpdateReceived(NodeId("ACD_CabSimZQV", MicGroupId{1}), "cabsim2enabled", on, false);
    // No node holds this one; it is passed on all the same.
    mChain.onParameterUpdateReceived(NodeId("nowhere", GuitarGroupId{6}), "gain", zorv::KnobDisplayData{},
                                     true);
    mChain.onParameterUpdateReceived(NodeId("amp", GuitarGroupId{0}), "cabsim2enabled", on, true);
    // The id is compared with its case: this update is relayed like the others, yet brings no
    // cab2EnabledChanged.
    mChain.onParameterUpdateReceived(NodeId("amp", GuitarGroupId{0}), "CABSIM2ENABLED", on, false);
    // Four updates give six events. The extra two hang on the parameter id, not on the node or the
    // flag: one follows a device update of a microphone group, the other a local update of a
    // guitar group.
    EXPECT_EQ(mEvents, (Strings{"update M2$ACD_CabSimZQV cabsim2enabled device", "cab2EnabledChanged",
                                "update G7$nowhere gain local", "update G1$amp cabsim2enabled local",
                                "cab2EnabledChanged", "update G1$amp CABSIM2ENABLED device"}));
}

TEST_F(ChainRelayTest, TheRelayedUpdatesReachOnlyTheParametersModelsOfTheirNode)
{
    ParametersModel& amp = make(kAmp, GuitarGroupId{0}, "amp");
    amp.setParameters({knobControl("gain"), switchControl("cabsim2enabled"), knobControl("hpf")});
    // This model has the same node id and unit as amp. The group alone tells them apart, so a
    // match on "amp" without the group would let the updates leak in here.
    ParametersModel other(mAssets.get(), mNodeInfo, mManager, mTranslator, nullptr);
    other.setIdentificationData(GuitarGroupId{1}, "amp", kAmp.unit, false);
    other.setParameters({knobControl("gain"), switchControl("cabsim2enabled")});
    attach(mChain, amp);
    attach(mChain, other);
    QSignalSpy enabled(amp.cab2ParametersModel(), &CabinetParametersModel::enabledChanged);
    QSignalSpy cab2(&mChain, &SignalChainUiModel::cab2EnabledChanged);

    const zorv::KnobDisplayData knob{{"4.0", "4.0"}, 0.4f, ""};
    mChain.onParameterUpdateReceived(NodeId("amp", GuitarGroupId{0}), "gain", knob, false);
    mChain.onParameterUpdateReceived(NodeId("amp", GuitarGroupId{0}), "hpf", knob, false);
    mChain.onParameterUpdateReceived(NodeId("amp", GuitarGroupId{0}), "cabsim2enabled",
                                     zorv::TwoPositionSwitchDisplayData{{"On", ""}, true}, false);
    EXPECT_EQ(amp.parameterById(QStringLiteral("gain"))->displayData(), zorv::DisplayDataVariant(knob));
    // The hpf knob is looked up in the first cabinet's model, so the update has to get past the
    // top level to arrive there.
    EXPECT_EQ(amp.cab1ParametersModel()->getParameter("hpf")->displayData(), zorv::DisplayDataVariant(knob));
    EXPECT_TRUE(amp.cab2ParametersModel()->enabled());
    // Three updates went through, but gain and hpf must not announce the second cabinet.
    EXPECT_EQ(cab2.count(), 1);
    EXPECT_NE(other.parameterById(QStringLiteral("gain"))->displayData(), zorv::DisplayDataVariant(knob));
    EXPECT_FALSE(other.cab2ParametersModel()->enabled());
}

// The whole road over the bridge and the simulated device, whose one unit stands in the first guitar group:
// a knob's request leaves with its node, and the device's reports come back through the chain to the knobs.
class ChainRelayWithDeviceTest : public SimulatedDeviceSuite
{
protected:
    // The one device manager fills every bridge role. The assets and the translator are declared
    // before mTestChain because its constructor takes them.
    ChainRelayWithDeviceTest()
        : mAssets(kNoArtwork), mTranslator(sDevice->manager(), nullptr),
          mTestChain(mAssets.get(), sDevice->manager(), sDevice->manager(), sDevice->manager(),
                     sDevice->manager(), mTranslator)
    {
        ConnectionManager& bridge = sDevice->manager();
        QObject::connect(&bridge, &ConnectionManager::parameterUpdateReceived, &mChain,
                         &SignalChainUiModel::onParameterUpdateReceived);
        mNode = std::make_unique<NodeUiModel>(mAssets.get(), bridge, bridge, bridge, nullptr);
        mNode->setNode(Node{kAmpNode, SimulatedDevice::kAmp});
        mNode->setCategory(NodeCategory::ComboAmps);
        // The Qt parent owns this model, hence the raw pointer. mNode is declared after
        // mTestChain, so the node and this model are destroyed before the chain.
        mModel = new ParametersModel(mAssets.get(), bridge, bridge, mTranslator, mNode.get());
        mModel->setIdentificationData(kAmpNode.group, kAmpNode.id, SimulatedDevice::kAmp, false);
        mModel->setParameters({knobControl("volume"), knobControl("treble"), switchControl("bypass", true)});
        attach(mChain, *mModel);
        QObject::connect(mModel, &ParametersModel::paramUpdateRequested, &bridge,
                         &ConnectionManager::updateNodeParameterData);
    }

    // The id has to name a knob handed to setParameters; "bypass" is a switch and would fail the
    // cast.
    KnobParameter& knob(const char* id)
    {
        auto* parameter = qobject_cast<KnobParameter*>(mModel->parameterById(QString::fromLatin1(id)));
        EXPECT_NE(parameter, nullptr) << id;
        return *parameter;
    }

    inline static const NodeId kAmpNode{SimulatedDevice::kAmp, GuitarGroupId{0}};
    AssetsFixture mAssets;
    Translator mTranslator;
    TestChain mTestChain;
    SignalChainUiModel& mChain = mTestChain.chain;
    std::unique_ptr<NodeUiModel> mNode;
    ParametersModel* mModel = nullptr;
};

TEST_F(ChainRelayWithDeviceTest, AKnobsTurnGoesToTheDeviceAndTheDevicesReportsComeBackToTheKnobs)
{
    std::vector<std::string> relayed;
    QObject::connect(&mChain, &SignalChainUiModel::parameterUpdateReceived,
                     [&relayed](const NodeId& node, const zorv::ParameterId& id,
                                const zorv::DisplayDataVariant&, bool isLocal) {
                         relayed.push_back(QString(node).toStdString() + " " + id +
                                           (isLocal ? " local" : " device"));
                     });

    // The user's turn shows at once; the device's echo of it is marked local and changes nothing.
    knob("treble").setPosition(3.0f);
    EXPECT_EQ(knob("treble").getValue(), QStringLiteral("3.0"));
    // Runs the event loop until the first relay arrives, at most 20 seconds. The assertion stops
    // the test before front() could read an empty list.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !relayed.empty(); }, 20000));
    EXPECT_EQ(relayed.front(), "G1$ACD_KV30Brilliant treble local");
    EXPECT_EQ(knob("treble").getPosition(), 3.0f);

    // A change the device reports of its own moves the knob.
    sDevice->manager().changeParameterWire("G1", SimulatedDevice::kAmp, "volume", 0.75f);
    // Waits for the knob's text and not for the list, which already holds the treble entry.
    ASSERT_TRUE(QTest::qWaitFor([&] { return knob("volume").getValue() == QStringLiteral("7.5"); }, 20000));
    EXPECT_EQ(knob("volume").getPosition(), 7.5f);
    EXPECT_EQ(relayed.back(), "G1$ACD_KV30Brilliant volume device");
    EXPECT_EQ(knob("treble").getValue(), QStringLiteral("3.0"));
}

} // namespace
