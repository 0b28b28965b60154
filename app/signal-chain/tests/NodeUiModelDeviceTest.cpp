#include "signal-chain/NodeUiModel.h"

#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "device-bridge/ConnectionManager.h"
#include "device-bridge/tests/SimulatedDeviceTap.h"
#include "signal-chain/KnobParameter.h"
#include "signal-chain/SignalChainUiModel.h"
#include "signal-chain/Translator.h"
#include "signal-chain/tests/TestAssets.h"
#include "signal-chain/tests/TestChain.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

// The unit the simulated device's first guitar group holds, and two of its knobs.
const std::string kAmp = "ACD_KV30Brilliant";
const NodeId kAmpNode{kAmp, GuitarGroupId{0}};

zorv::ParameterData knob(const std::string& id)
{
    return {id, zorv::KnobControlData{{0, 10, 0.1f}, {{"1.0", "1.0"}, 0.1f, ""}, {id, id}}};
}

// A node model of the device's amp in a chain over the bridge, which connects once for the suite to the
// simulated device behind a tap that can also speak as the device.
class NodeUiModelDeviceTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qRegisterMetaType<zorv::SignalChain>("zorv::SignalChain");
        qRegisterMetaType<NodeId>("NodeId");
        qRegisterMetaType<zorv::ParameterId>("zorv::ParameterId");
        qRegisterMetaType<zorv::DisplayDataVariant>("zorv::DisplayDataVariant");
        sTap = new SimulatedDeviceTap();
        zorv::ConnectionManager::Options options;
        options.demoDeviceRunner = sTap->runner();
        sBridge = new ConnectionManager(std::move(options));
        QSignalSpy established(sBridge, &ConnectionManager::deviceConnectionEstablished);
        sBridge->tryConnectToDevice(zorv::DeviceInfo{zorv::TransportType::Demo, 0, {}, {}});
        ASSERT_TRUE(established.wait(20000));
    }
    static void TearDownTestSuite()
    {
        delete sBridge; // before the tap it runs behind
        delete sTap;
        sBridge = nullptr;
        sTap = nullptr;
    }

    NodeUiModelDeviceTest()
    {
        QObject::connect(sBridge, &ConnectionManager::parameterUpdateReceived, &mChain,
                         &SignalChainUiModel::onParameterUpdateReceived);
        mNode = new NodeUiModel(mAssets.get(), *sBridge, *sBridge, *sBridge, new QObject(&mChain));
        mNode->fillFrom(zorv::NodeData{kAmp, kAmp, {knob("volume"), knob("treble")}}, kAmpNode.group);
    }

    std::string shown(std::size_t index) const
    {
        const zorv::NodeData data = mNode->getNodeData();
        return std::get<zorv::KnobControlData>(data.parameters.at(index).controlData)
            .displayData.displayValue.name32;
    }

    inline static SimulatedDeviceTap* sTap = nullptr;
    inline static ConnectionManager* sBridge = nullptr;
    AssetsFixture mAssets{R"json({"modules": {}, "defaultKnobLayouts": {}})json"};
    Translator mTranslator{*sBridge, nullptr};
    TestChain mTestChain{mAssets.get(), *sBridge, *sBridge, *sBridge, *sBridge, mTranslator};
    SignalChainUiModel& mChain = mTestChain.chain;
    NodeUiModel* mNode = nullptr;
};

TEST_F(NodeUiModelDeviceTest, TheNodeIsNamedByTheDeviceAndFollowsItsParameterReports)
{
    EXPECT_EQ(mNode->getNodeName().toStdString(), sBridge->getDisplayNames(kAmp).name32);
    EXPECT_NE(mNode->getNodeName(), QStringLiteral("?"));
    NodeCategory category = NodeCategory::Unknown;
    try {
        category = sBridge->categoryForQuarneId(kAmp);
    } catch (const std::runtime_error&) {
        // Before the device's unit list has arrived.
    }
    EXPECT_EQ(mNode->getNodeCategory(), NodeCategoryToString(category));

    // A change the device makes of its own reaches the node's data.
    sBridge->changeParameterWire("G1", kAmp, "volume", 0.75f);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(0) == "7.5"; }, 20000)) << shown(0);

    // A user's turn of a knob leaves through the node to the device, whose echo updates the node's data.
    auto* treble =
        qobject_cast<KnobParameter*>(mNode->parametersModel()->parameterById(QStringLiteral("treble")));
    ASSERT_NE(treble, nullptr);
    treble->setPosition(3.0f);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(1) == "3.0"; }, 20000)) << shown(1);
    EXPECT_EQ(shown(0), "7.5");
}

TEST_F(NodeUiModelDeviceTest, SceneEditFollowsTheDevicesReportsForThisNodeOnly)
{
    EXPECT_FALSE(mNode->sceneEditEnabled());
    QSignalSpy changes(mNode, &NodeUiModel::sceneEditEnabledChanged);

    // Asking changes nothing until the device reports; this device does not answer scene requests.
    mNode->setSceneEditEnabled(true);
    EXPECT_FALSE(mNode->sceneEditEnabled());

    // The same unit in another group is another node; the reports arrive in order.
    sTap->sendToSdk(zorv::PresetMessageHelper::getNodeSceneEditSet("G2", kAmp, true));
    sTap->sendToSdk(zorv::PresetMessageHelper::getNodeSceneEditSet("G1", kAmp, true));
    ASSERT_TRUE(changes.wait(20000));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(mNode->sceneEditEnabled());
    EXPECT_TRUE(changes.at(0).at(0).toBool());
}

} // namespace
