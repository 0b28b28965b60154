/*
 * Runs the chain model against the real bridge and the simulated device, and checks that a preset
 * and a removal coming from the device reach the model's signals and lookups. Messages are
 * injected through the tap, pass through the bridge and arrive at the model over the connections
 * made in the fixture. Delivery is asynchronous, so each step waits for its signal before the next
 * message is sent.
 */
#include "signal-chain/SignalChainUiModel.h"

#include "DemoDevice/DemoDevicePreset.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "device-bridge/ConnectionManager.h"
#include "device-bridge/tests/SimulatedDeviceTap.h"
#include "dsp4-utility/testing/Lz4Text.h"
#include "signal-chain/GroupUiModel.h"
#include "signal-chain/NodeUiModel.h"
#include "signal-chain/Translator.h"
#include "signal-chain/tests/TestAssets.h"
#include "signal-chain/tests/TestChain.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

const std::string kAmp = "ACD_KV30Brilliant";
// An upper limit of 20 seconds. The waits return as soon as their condition holds, so a passing
// run does not spend it.
constexpr int kTimeoutMs = 20000;

// The chain model wired to the bridge as the application wires it, over the simulated device behind a tap
// that can also speak as the device.
class SignalChainUiModelDeviceTest : public ::testing::Test
{
protected:
    SignalChainUiModelDeviceTest()
    {
        // Queued connections and spies can carry these types only once they are registered, so
        // this comes before the bridge exists and any signal is connected.
        qRegisterMetaType<zorv::SignalChain>("zorv::SignalChain");
        qRegisterMetaType<zorv::NodeData>("zorv::NodeData");
        qRegisterMetaType<NodeId>("NodeId");
        qRegisterMetaType<std::string>("std::string");
        qRegisterMetaType<zorv::ParameterId>("zorv::ParameterId");
        qRegisterMetaType<zorv::DisplayDataVariant>("zorv::DisplayDataVariant");
        zorv::ConnectionManager::Options options;
        // Has to be set before the options are moved into the bridge, which then runs its demo
        // device behind the tap.
        options.demoDeviceRunner = mTap.runner();
        mBridge = std::make_unique<ConnectionManager>(std::move(options));
        mTranslator = std::make_unique<Translator>(*mBridge, nullptr);
        mChain =
            std::make_unique<TestChain>(mAssets.get(), *mBridge, *mBridge, *mBridge, *mBridge, *mTranslator);
        SignalChainUiModel* chain = &mChain->chain;
        QObject::connect(mBridge.get(), &ConnectionManager::currSignalChainChanged, chain,
                         &SignalChainUiModel::onCurrentSignalChainChanged);
        QObject::connect(mBridge.get(), &ConnectionManager::nodeRemoved, chain,
                         &SignalChainUiModel::onNodeRemoved);
        // Connects a signal to a signal: the model passes the bridge's notice on as its own.
        QObject::connect(mBridge.get(), &ConnectionManager::signalChainModifiedFromAnotherDevice, chain,
                         &SignalChainUiModel::modifiedFromAnotherDevice);
        QObject::connect(mBridge.get(), &ConnectionManager::parameterUpdateReceived, chain,
                         &SignalChainUiModel::onParameterUpdateReceived);
    }

    ~SignalChainUiModelDeviceTest() override
    {
        // The chain goes first because it was built on references to the bridge.
        mChain.reset();
        mBridge.reset(); // before the tap it runs behind
    }

    SimulatedDeviceTap mTap;
    // No modules and no knob layouts, so the test does not rest on any asset entry for the amp.
    AssetsFixture mAssets{R"json({"modules": {}, "defaultKnobLayouts": {}})json"};
    std::unique_ptr<ConnectionManager> mBridge;
    std::unique_ptr<Translator> mTranslator;
    std::unique_ptr<TestChain> mChain;
};

TEST_F(SignalChainUiModelDeviceTest, TheDevicesChainAndItsChangesReachTheViews)
{
    SignalChainUiModel& chain = mChain->chain;
    QSignalSpy loaded(&chain, &SignalChainUiModel::allNodesReplaced);
    // The Demo transport selects the simulated device. The chain it starts with has to arrive
    // first, so that it cannot replace the preset sent afterwards.
    mBridge->tryConnectToDevice(zorv::DeviceInfo{zorv::TransportType::Demo, 0, {}, {}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return loaded.count() > 0; }, kTimeoutMs));

    // The device offers the amp and loads a preset holding it.
    mTap.sendToSdk(zorv::PresetMessageHelper::getProductProfileResponse(
        R"({"effectCategories":[{"categoryName":"combos","dspUnits":[{"QuarneId":")" + kAmp + R"("}]}]})"));
    mTap.sendToSdk(zorv::PresetMessageHelper::getCurrentPresetDataChanged(
        zorv::test::compressed(zorv::PresetKV30BrilliantV2_0), false));
    // Looks at the latest load instead of a count, because other loads may come in between. last()
    // is valid here, as the wait above has already seen one signal.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return loaded.last().at(0).toStringList() == QStringList{QString::fromStdString(kAmp)}; },
        kTimeoutMs));
    // Group 0 in this zero-based form is the group the device calls "G1" in the removal message
    // below; the node ID in the nodeDeleted signal confirms that they match.
    const NodeId amp(kAmp, GuitarGroupId{0});
    NodeUiModel* node = chain.nodeModelForId(amp);
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->getNodeName().isEmpty());
    EXPECT_FALSE(chain.isEmpty());

    // The device removes the amp on its own.
    QSignalSpy deleted(&chain, &SignalChainUiModel::nodeDeleted);
    QSignalSpy elsewhere(&chain, &SignalChainUiModel::modifiedFromAnotherDevice);
    mTap.sendToSdk(zorv::PresetMessageHelper::getNodeRemoved("G1", kAmp));
    // Waits for both signals together, so the test does not depend on which of them comes first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return deleted.count() == 1 && elsewhere.count() == 1; }, kTimeoutMs));
    EXPECT_EQ(deleted.at(0).at(0).toString().toStdString(), kAmp);
    EXPECT_EQ(deleted.at(0).at(1).toString(), QString(amp));
    // The pointer obtained earlier is not used again after the removal; the lookup itself must now
    // come back empty.
    EXPECT_EQ(chain.nodeModelForId(amp), nullptr);
}

} // namespace
