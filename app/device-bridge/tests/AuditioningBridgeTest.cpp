#include "device-bridge/ConnectionManager.h"
#include "device-bridge/ExpFtswAssignmentOperationsAdapter.h"
#include "device-bridge/NodesOperationsAdapter.h"
#include "device-bridge/tests/AssignmentAdapterFixture.h"
#include "device-bridge/tests/SimulatedDeviceTap.h"
#include "device-bridge/tests/UserIrPreset.h"

#include "Connection/CalvexVexa.h"
#include "DemoDevice/DemoDevicePreset.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-utility/compression/Lz4.h"
#include "shell/FxLoopNodeIds.h"

#include <QCoreApplication>
#include <QObject>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

const zorv::DeviceInfo kSimulated{zorv::TransportType::Demo, 0, {}, {}};
constexpr int kTimeoutMs = 20000;
// The one unit of the simulated device's preset, in the first guitar group.
const std::string kAmp = "ACD_KV30Brilliant";
const std::string kGate = "ACD_ChromeGate";
const std::string kNoiseGate = "ACD_NoiseGate";
const std::string kAmpJson = R"({"nodeId":"ACD_KV30Brilliant","QuarneId":"ACD_KV30Brilliant","gain":7})";

std::string unitNode(const std::string& quarneId)
{
    return R"({"nodeId":"n","QuarneId":")" + quarneId + R"(","dspUnitParameters":{}})";
}

// One line per structural or auditioning request sent to the device; empty for any other message, and for
// the marker requests of RequestLog (group "G7").
std::string describeRequest(const QuarneMessageZQV& m)
{
    if (!m.has_presetmessage()) {
        return {};
    }
    const PresetMessage& p = m.presetmessage();
    if (p.has_nodejsonrequest()) {
        const auto& r = p.nodejsonrequest();
        return r.groupid() == "G7" ? std::string() : "getNodeJson " + r.groupid() + "," + r.nodeid();
    }
    if (p.has_undoreplacenode()) {
        const auto& r = p.undoreplacenode();
        return "undoReplaceNode " + r.originalnodejson() + "," + r.groupid() + "," +
               r.currentnodeidtoreplace();
    }
    if (p.has_insertnode()) {
        const auto& r = p.insertnode();
        return "insertNode " + r.groupid() + "," + r.nodeidinsertlocation() + "," + r.quarneid();
    }
    if (p.has_removenode()) {
        return "removeNode " + p.removenode().destgroup() + "," + p.removenode().nodetoremove();
    }
    if (p.has_replacenode()) {
        const auto& r = p.replacenode();
        return "replaceNode " + r.destgroup() + "," + r.nodeidtoreplace() + "," + r.quarneid();
    }
    if (p.has_enablefxloop1()) {
        return std::string("enableFxLoop1 ") + (p.enablefxloop1().enable() ? "1" : "0");
    }
    if (p.has_enablefxloop2()) {
        return std::string("enableFxLoop2 ") + (p.enablefxloop2().enable() ? "1" : "0");
    }
    if (p.has_setfxloop1bypass()) {
        return std::string("fxLoop1Bypass ") + (p.setfxloop1bypass().bypass() ? "1" : "0");
    }
    if (p.has_setfxloop2bypass()) {
        return std::string("fxLoop2Bypass ") + (p.setfxloop2bypass().bypass() ? "1" : "0");
    }
    if (p.has_changeparameter()) {
        const auto& r = p.changeparameter();
        return "changeParameter " + r.groupid() + "," + r.nodeid() + "," + r.parameterid();
    }
    return {};
}

// The same, and the assignment requests, which a cancel sends again to name the node brought back.
std::string describeWithAssignments(const QuarneMessageZQV& m)
{
    const std::string node = describeRequest(m);
    return node.empty() ? assignment_test::describeRequest(m) : node;
}

// The simulated device's preset, compressed as the device sends it.
std::string demoPreset()
{
    const std::string json = zorv::PresetKV30BrilliantV2_0;
    std::vector<char> buffer(zorv::Lz4::compressBound(json.size()));
    const size_t written = zorv::Lz4::compress(json.data(), json.size(), buffer.data(), buffer.size());
    return std::string(buffer.data(), written);
}

NodeAuditionData tryUnit(const std::string& quarneId, uint32_t nodeIndex, bool addMode)
{
    NodeAuditionData data;
    data.groupType = GroupType::Guitar;
    data.groupIndex = 0;
    data.nodeIndex = nodeIndex;
    data.quarneId = quarneId;
    data.addMode = addMode;
    return data;
}

// The bridge over the simulated device, which answers no node command: the test speaks as the device.
// Subscribers note, on the GUI thread, what reached them.
class AuditioningRoadTest : public ::testing::Test
{
protected:
    AuditioningRoadTest()
    {
        zorv::ConnectionManager::Options options;
        options.demoDeviceRunner = tap.runner();
        manager = std::make_unique<ConnectionManager>(std::move(options));
        QObject::connect(manager.get(), &ConnectionManager::nodeReplaced, &context,
                         [this](const zorv::NodeData& n, const NodeId& replaced, const std::string&) {
                             note("replaced " + replaced.id + " by " + n.quarneId);
                         });
        QObject::connect(manager.get(), &ConnectionManager::nodeInserted, &context,
                         [this](const zorv::NodeData& n, const NodeId&, const std::string&) {
                             note("inserted " + n.quarneId);
                         });
        QObject::connect(manager.get(), &ConnectionManager::nodeRemoved, &context,
                         [this](const NodeId& n, const std::string&) { note("removed " + n.id); });
        // Read where it is published: the first chain of a connection may come before the preset's units
        // are in it.
        QObject::connect(
            manager.get(), &ConnectionManager::currSignalChainChanged, &context,
            [this](const zorv::SignalChain& chain, bool) {
                ++chainsPublished;
                if (!chain.guitarGroups.empty() && !chain.guitarGroups.front().empty() &&
                    chain.guitarGroups.front().front().quarneId == kAmp) {
                    ++chainsWithAmpPublished;
                }
            },
            Qt::DirectConnection);
        // Taken behind the node adapter's own copy of each chain.
        QObject::connect(manager.get(), &ConnectionManager::currSignalChainChanged, &context,
                         [this](const zorv::SignalChain&, bool) {
                             QMetaObject::invokeMethod(
                                 &context, [this] { ++chainsTaken; }, Qt::QueuedConnection);
                         });
    }

    ~AuditioningRoadTest() override { manager.reset(); }

    void note(const std::string& event)
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
            offGuiThread = true;
        }
        heard.push_back(event);
    }

    void connectSimulated()
    {
        const int withAmp = chainsWithAmpPublished.load();
        QSignalSpy established(manager.get(), &ConnectionManager::deviceConnectionEstablished);
        manager->tryConnectToDevice(kSimulated);
        ASSERT_TRUE(established.wait(kTimeoutMs));
        // The test's device offers just the three units tried here, then sends its preset again.
        tap.sendToSdk(zorv::PresetMessageHelper::getProductProfileResponse(
            R"({"effectCategories":[{"categoryName":"combos","dspUnits":[{"QuarneId":")" + kAmp +
            R"("},{"QuarneId":")" + kGate + R"("},{"QuarneId":")" + kNoiseGate + R"("}]}]})"));
        tap.sendToSdk(zorv::PresetMessageHelper::getCurrentPresetDataChanged(demoPreset(), false));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return chainsWithAmpPublished.load() > withAmp && chainsTaken == chainsPublished.load(); },
            kTimeoutMs));
    }

    // The described requests sent since the last call, read behind a marker that went through the
    // bridge's forwarding (and so the device's one command queue) after them.
    Strings takeRequests()
    {
        return requestLog.take([this] { manager->getSongBpm(4242); },
                               [](const QuarneMessageZQV& m) {
                                   return m.has_songmessage() && m.songmessage().has_songbpmrequest() &&
                                          m.songmessage().songbpmrequest().songslot() == 4242;
                               },
                               kTimeoutMs);
    }

    void hear(std::unique_ptr<QuarneMessageZQV> report)
    {
        const size_t count = heard.size() + 1;
        tap.sendToSdk(std::move(report));
        ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() >= count; }, kTimeoutMs));
    }

    SimulatedDeviceTap tap;
    std::unique_ptr<ConnectionManager> manager;
    QObject context;
    Strings heard;
    std::atomic<int> chainsPublished{0};
    std::atomic<int> chainsWithAmpPublished{0};
    int chainsTaken = 0;
    RequestLog requestLog{tap, describeRequest};
    bool offGuiThread = false;
};

TEST_F(AuditioningRoadTest, TriesThenCancelsAndBringsTheReplacedNodeBack)
{
    connectSimulated();
    takeRequests();

    // The first try asks for the replaced node's settings before it replaces anything.
    manager->auditionNode(tryUnit(kGate, 0, false));
    EXPECT_EQ(takeRequests(), Strings{"getNodeJson G1," + kAmp});
    tap.sendToSdk(zorv::PresetMessageHelper::getNodeJsonResponse(kAmpJson, "G1", kAmp));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return takeRequests() == Strings{"replaceNode G1," + kAmp + "," + kGate}; }, kTimeoutMs));
    hear(zorv::PresetMessageHelper::getNodeReplaced("G1", kAmp, unitNode(kGate)));

    // The next try replaces the tried unit, at the same position.
    manager->auditionNode(tryUnit(kNoiseGate, 0, false));
    EXPECT_EQ(takeRequests(), Strings{"replaceNode G1," + kGate + "," + kNoiseGate});
    hear(zorv::PresetMessageHelper::getNodeReplaced("G1", kGate, unitNode(kNoiseGate)));

    // Cancelling asks the device to put the replaced node back from its settings.
    manager->cancelNodeAuditioning();
    EXPECT_EQ(takeRequests(), Strings{"undoReplaceNode " + kAmpJson + ",G1," + kNoiseGate});
    // A second cancel has nothing left to take back.
    manager->cancelNodeAuditioning();
    EXPECT_EQ(takeRequests(), Strings{});
    EXPECT_EQ(heard,
              (Strings{"replaced " + kAmp + " by " + kGate, "replaced " + kGate + " by " + kNoiseGate}));
    EXPECT_FALSE(offGuiThread);
}

TEST_F(AuditioningRoadTest, AppliedOrSupersededTriesAreNeverReplayedLate)
{
    connectSimulated();
    takeRequests();

    // A second try goes ahead while the first still waits for the replaced node's settings.
    manager->auditionNode(tryUnit(kGate, 0, false));
    manager->auditionNode(tryUnit(kNoiseGate, 0, false));
    EXPECT_EQ(takeRequests(),
              (Strings{"getNodeJson G1," + kAmp, "replaceNode G1," + kAmp + "," + kNoiseGate}));
    // The settings arrive late: the first try must not come back over the newer one...
    tap.sendToSdk(zorv::PresetMessageHelper::getNodeJsonResponse(kAmpJson, "G1", kAmp));
    hear(zorv::PresetMessageHelper::getNodeReplaced("G1", kAmp, unitNode(kNoiseGate)));
    EXPECT_EQ(takeRequests(), Strings{});
    // ...but they still serve to bring the replaced node back.
    manager->cancelNodeAuditioning();
    EXPECT_EQ(takeRequests(), Strings{"undoReplaceNode " + kAmpJson + ",G1," + kNoiseGate});
    hear(zorv::PresetMessageHelper::getNodeReplaced("G1", kNoiseGate, unitNode(kAmp)));

    // Applied while waiting: the settings that arrive afterwards start nothing.
    manager->auditionNode(tryUnit(kGate, 0, false));
    EXPECT_EQ(takeRequests(), Strings{"getNodeJson G1," + kAmp});
    manager->applyAuditionedNode();
    tap.sendToSdk(zorv::PresetMessageHelper::getNodeJsonResponse(kAmpJson, "G1", kAmp));
    // A report after the answer shows that the answer has been handled.
    hear(zorv::PresetMessageHelper::getNodeInserted("G2", "", unitNode(kGate)));
    EXPECT_EQ(takeRequests(), Strings{});
    manager->cancelNodeAuditioning();
    EXPECT_EQ(takeRequests(), Strings{});
}

TEST_F(AuditioningRoadTest, AddModeTriesInsertAndCancellingTakesTheTriedUnitOut)
{
    connectSimulated();
    takeRequests();
    // The first try goes in before the node at the position, the next replaces it there.
    manager->auditionNode(tryUnit(kGate, 0, true));
    EXPECT_EQ(takeRequests(), Strings{"insertNode G1," + kAmp + "," + kGate});
    hear(zorv::PresetMessageHelper::getNodeInserted("G1", kAmp, unitNode(kGate)));
    manager->auditionNode(tryUnit(kNoiseGate, 0, true));
    EXPECT_EQ(takeRequests(), Strings{"replaceNode G1," + kGate + "," + kNoiseGate});
    hear(zorv::PresetMessageHelper::getNodeReplaced("G1", kGate, unitNode(kNoiseGate)));
    manager->cancelNodeAuditioning();
    EXPECT_EQ(takeRequests(), Strings{"removeNode G1," + kNoiseGate});

    // Applied, a try stays: a cancel afterwards takes nothing out.
    manager->auditionNode(tryUnit(kGate, 0, true));
    EXPECT_EQ(takeRequests(), Strings{"insertNode G1," + kNoiseGate + "," + kGate});
    manager->applyAuditionedNode();
    manager->cancelNodeAuditioning();
    EXPECT_EQ(takeRequests(), Strings{});
}

TEST_F(AuditioningRoadTest, AReconnectionForgetsTheTryAndDeliversNothingTwice)
{
    connectSimulated();
    takeRequests();
    manager->auditionNode(tryUnit(kGate, 0, false));
    EXPECT_EQ(takeRequests(), Strings{"getNodeJson G1," + kAmp});

    manager->disconnectDevice();
    connectSimulated();
    takeRequests();
    // The old device's question is answered only now: the new connection has no try waiting for it.
    tap.sendToSdk(zorv::PresetMessageHelper::getNodeJsonResponse(kAmpJson, "G1", kAmp));
    hear(zorv::PresetMessageHelper::getNodeReplaced("G1", kAmp, unitNode(kNoiseGate)));
    EXPECT_EQ(takeRequests(), Strings{});
    manager->cancelNodeAuditioning();
    EXPECT_EQ(takeRequests(), Strings{});
    // One report, heard once, although the subscription lived through two connections.
    EXPECT_EQ(heard, Strings{"replaced " + kAmp + " by " + kNoiseGate});
}

// The node adapter on its own over the SDK's simulated device; the test fires the preset facade's signals
// as the device worker would.
class NodesAdapterAloneTest : public ::testing::Test
{
protected:
    NodesAdapterAloneTest()
    {
        sdk = tap.makeSdk();
        device = SimulatedDeviceTap::connectSdk(*sdk);
    }
    ~NodesAdapterAloneTest() override { adapter.setDevice(nullptr); }

    SimulatedDeviceTap tap;
    std::unique_ptr<zorv::ConnectionManager> sdk;
    zorv::CalvexVexa* device = nullptr;
    ExpFtswAssignmentOperationsAdapter assignments;
    NodesOperationsAdapter adapter{&assignments};
};

Strings ids(const std::vector<zorv::NodeData>& nodes)
{
    Strings out;
    for (const zorv::NodeData& n : nodes) {
        out.push_back(n.nodeId);
    }
    return out;
}

TEST_F(NodesAdapterAloneTest, RemovingALoopNeverErasesAnotherNode)
{
    ASSERT_NE(device, nullptr);
    adapter.setDevice(device);
    struct Case
    {
        const char* name;
        bool loop1Enabled;
        bool loop2Enabled;
        Strings nodes;
        NodeId removed;
        Strings left;
    };
    const std::vector<Case> cases = {
        // The flags say a loop is there, but the chain shown does not hold it (yet).
        {"loop 1 not in the chain", true, false, {"A", "B"}, kFxLoop1NodeId, {"A", "B"}},
        {"loop 2 not in the chain", true, true, {"ACD_FxLoop1", "A"}, kFxLoop2NodeId, {"ACD_FxLoop1", "A"}},
        {"loop 2 first", false, true, {"ACD_FxLoop2", "A"}, kFxLoop2NodeId, {"A"}},
        {"both loops", true, true, {"ACD_FxLoop1", "ACD_FxLoop2", "A"}, kFxLoop1NodeId, {"ACD_FxLoop2", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zorv::SignalChain chain;
        chain.fxLoop1Enabled = c.loop1Enabled;
        chain.fxLoop2Enabled = c.loop2Enabled;
        chain.guitarGroups.emplace_back();
        for (const std::string& id : c.nodes) {
            chain.guitarGroups.front().push_back(zorv::NodeData{id, id, {}});
        }
        adapter.setCurrentSignalChain(chain);
        adapter.removeNode(c.removed);
        EXPECT_EQ(ids(adapter.getNodes(GroupType::Guitar, 0)), c.left);
    }
}

TEST_F(NodesAdapterAloneTest, ATryFollowsEditsMadeElsewhereButNotItsOwn)
{
    ASSERT_NE(device, nullptr);
    adapter.setDevice(device);
    zorv::SignalChain chain;
    chain.guitarGroups = {{zorv::NodeData{"A", "ACD_A", {}}, zorv::NodeData{"B", "ACD_B", {}}}};
    adapter.setCurrentSignalChain(chain);
    zorv::PresetInterface& facade = device->mPresetInterface;

    adapter.auditionNode(tryUnit("ACD_X", 1, true));
    // The try's own insertion is counted, so it does not move the try.
    facade.NodeInserted("G1", "B", "X", zorv::NodeData{"X", "ACD_X", {}});
    ASSERT_TRUE(adapter.auditionedNode());
    EXPECT_EQ(adapter.auditionedNode()->nodeIndex, 1u);
    // A node inserted elsewhere in front of it moves it one on.
    facade.NodeInserted("G1", "A", "Y", zorv::NodeData{"Y", "ACD_Y", {}});
    EXPECT_EQ(adapter.auditionedNode()->nodeIndex, 2u);
    // Removed elsewhere, the tried node leaves nothing to keep or take back.
    facade.NodeRemoved("G1", "X", "X");
    EXPECT_FALSE(adapter.auditionedNode());
}

zorv::NodeData unit(const std::string& nodeId, const std::string& quarneId)
{
    return zorv::NodeData{nodeId, quarneId, {}};
}

zorv::NodeData loop(const std::string& quarneId, bool bypassed)
{
    zorv::TwoPositionSwitchControlData bypass;
    bypass.controlList = {zorv::DisplayNames{"Off", ""}, zorv::DisplayNames{"On", ""}};
    bypass.displayData.displayValue = zorv::DisplayNames{bypassed ? "On" : "Off", ""};
    bypass.displayData.state = bypassed;
    return zorv::NodeData{quarneId, quarneId, {zorv::ParameterData{"bypass", std::move(bypass)}}};
}

// "G1" with the given nodes and loop flags.
zorv::SignalChain chainOf(std::vector<zorv::NodeData> nodes, bool loop1 = false, bool loop2 = false)
{
    zorv::SignalChain chain;
    chain.fxLoop1Enabled = loop1;
    chain.fxLoop2Enabled = loop2;
    chain.guitarGroups = {std::move(nodes)};
    return chain;
}

using NodeList = std::vector<zorv::NodeData>;

// "G1" and "G2" with the given nodes.
zorv::SignalChain chainOf(NodeList g1, NodeList g2)
{
    zorv::SignalChain chain;
    chain.guitarGroups = {std::move(g1), std::move(g2)};
    return chain;
}

// The node adapter with its assignment adapter over the simulated device, once the device's own answers to
// the connection are in; the test speaks as the device through the facade's signals and reads the wire.
class AuditioningAloneTest : public NodesAdapterAloneTest
{
protected:
    AuditioningAloneTest()
    {
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return device != nullptr && device->getIsSynced(); }, kTimeoutMs));
        if (!device) {
            return;
        }
        // The SDK sends an impulse response's choice only for a node its own model of the preset holds: the
        // device's preset gets a user impulse-response node in "G2".
        auto taken = std::make_shared<std::promise<void>>();
        zorv::ScopedSignalConnection chainTaken(device->mPresetInterface.SignalChainUpdated.connect(
            [taken](const zorv::SignalChain& chain, bool) {
                if (chain.guitarGroups.size() > 1 && !chain.guitarGroups[1].empty()) {
                    try {
                        taken->set_value();
                    } catch (const std::future_error&) {
                        // Only the first such chain counts.
                    }
                }
            }));
        std::future<void> ready = taken->get_future();
        tap.sendToSdk(zorv::PresetMessageHelper::getCurrentPresetDataChanged(presetWithUserIr(), false));
        EXPECT_EQ(ready.wait_for(std::chrono::milliseconds(kTimeoutMs)), std::future_status::ready);
        chainTaken.disconnect();
        assignments.setDevice(device);
        adapter.setDevice(device);
    }
    ~AuditioningAloneTest() override { assignments.setDevice(nullptr); }

public:
    // The device's side of a case, spoken from the case's steps.
    zorv::PresetInterface& facade() { return device->mPresetInterface; }
    void inserted(const std::string& before, const std::string& nodeId, const std::string& quarneId,
                  const std::string& group = "G1")
    {
        facade().NodeInserted(group, before, quarneId, unit(nodeId, quarneId));
    }
    void replaced(const std::string& old, const std::string& nodeId, const std::string& quarneId,
                  const std::string& group = "G1")
    {
        facade().NodeReplaced(group, old, quarneId, unit(nodeId, quarneId));
    }
    void presetLoaded() { facade().PresetLoaded(zorv::TabType::UserPresets, 0, 0, 0, 0, 3, false); }

    // Waits until the simulated device has answered everything sent so far and the answers have been
    // handled: it answers in order, so its echo of a loopback comes after them. A case's own assignments
    // would otherwise be overwritten by a late answer to the case before (a preset load asks again for the
    // current preset and its assignments).
    void settleDevice()
    {
        const std::string marker = "settle-" + std::to_string(++mSettles);
        auto echoed = std::make_shared<std::promise<void>>();
        std::future<void> future = echoed->get_future();
        zorv::ScopedSignalConnection echo(
            device->mTestInterface.LoopbackReceived.connect([echoed, marker](const std::string& text) {
                if (text == marker) {
                    echoed->set_value();
                }
            }));
        device->mTestInterface.loopback(marker);
        EXPECT_EQ(future.wait_for(std::chrono::milliseconds(kTimeoutMs)), std::future_status::ready);
        echo.disconnect();
        QCoreApplication::processEvents();
    }

    // Behind a song's tempo request: a node request would not tell the marker from the tries' own.
    Strings takeRequests()
    {
        return requestLog.take([this] { device->mSongsInterface.getSongBpm(4242); },
                               [](const QuarneMessageZQV& m) {
                                   return m.has_songmessage() && m.songmessage().has_songbpmrequest() &&
                                          m.songmessage().songbpmrequest().songslot() == 4242;
                               },
                               kTimeoutMs);
    }

    RequestLog requestLog{tap, describeWithAssignments};

private:
    int mSettles = 0;
};

// A user impulse response tried in "G2".
NodeAuditionData tryIr(uint32_t nodeIndex, bool addMode)
{
    NodeAuditionData data = tryUnit("ACD_UserIRZQV", nodeIndex, addMode);
    data.groupIndex = 1;
    data.name = QStringLiteral("Hall");
    data.irIndex = 5;
    return data;
}

TEST_F(AuditioningAloneTest, EachTryAndItsEndSendWhatBringsTheChainBack)
{
    ASSERT_NE(device, nullptr);
    const std::string json = R"({"nodeId":"A"})";
    using Test = AuditioningAloneTest;
    struct Case
    {
        const char* name;
        zorv::SignalChain chain;
        std::function<void(Test&, NodesOperationsAdapter&)> run;
        Strings sent;
    };
    const std::vector<Case> cases = {
        {"loop 1 replaced by a unit comes back with its bypass",
         chainOf({loop("ACD_FxLoop1", true), unit("A", "ACD_A"), unit("B", "ACD_B")}, true),
         [](Test& t, NodesOperationsAdapter& a) {
             // No settings to ask for: a loop is brought back by enabling it.
             a.auditionNode(tryUnit(kGate, 0, false));
             t.inserted("A", "Gate", kGate);
             a.cancelNodeAuditioning();
             t.facade().FxLoop1EnableChanged(true);
         },
         {"enableFxLoop1 0", "insertNode G1,A," + kGate, "removeNode G1,Gate", "enableFxLoop1 1",
          "fxLoop1Bypass 1"}},
        {"loop 2 replaced by a unit comes back with its bypass",
         chainOf({loop("ACD_FxLoop2", true), unit("A", "ACD_A")}, false, true),
         [](Test& t, NodesOperationsAdapter& a) {
             a.auditionNode(tryUnit(kGate, 0, false));
             t.inserted("A", "Gate", kGate);
             a.cancelNodeAuditioning();
             t.facade().FxLoop2EnableChanged(true);
         },
         {"enableFxLoop2 0", "insertNode G1,A," + kGate, "removeNode G1,Gate", "enableFxLoop2 1",
          "fxLoop2Bypass 1"}},
        {"loop 1 tried over itself keeps its bypass",
         chainOf({loop("ACD_FxLoop1", true), unit("A", "ACD_A")}, true),
         [](Test& t, NodesOperationsAdapter& a) {
             a.auditionNode(tryUnit("ACD_FxLoop1", 0, false));
             t.facade().FxLoop1EnableChanged(true);
             a.cancelNodeAuditioning();
         },
         {"enableFxLoop1 0", "enableFxLoop1 1", "fxLoop1Bypass 1"}},
        {"a unit replaced by loop 1 comes back in its place",
         chainOf({unit("A", "ACD_A"), unit("B", "ACD_B")}),
         [](Test& t, NodesOperationsAdapter& a) {
             a.auditionNode(tryUnit("ACD_FxLoop1", 1, false));
             t.facade().NodeJsonResponse(R"({"nodeId":"B"})", "G1", "B");
             t.facade().NodeRemoved("G1", "B", "ACD_B");
             t.facade().FxLoop1EnableChanged(true);
             a.cancelNodeAuditioning();
         },
         {"getNodeJson G1,B", "removeNode G1,B", "enableFxLoop1 1", "enableFxLoop1 0",
          "insertNode G1,,ACD_B"}},
        {"the try after a loop disables it and goes to the position",
         chainOf({unit("A", "ACD_A"), unit("B", "ACD_B")}),
         [](Test& t, NodesOperationsAdapter& a) {
             a.auditionNode(tryUnit("ACD_FxLoop1", 1, false));
             t.facade().NodeJsonResponse(R"({"nodeId":"B"})", "G1", "B");
             t.facade().NodeRemoved("G1", "B", "ACD_B");
             t.facade().FxLoop1EnableChanged(true);
             a.auditionNode(tryUnit(kGate, 1, false));
             t.inserted("", "Gate", kGate);
             a.cancelNodeAuditioning();
             t.replaced("Gate", "B2", "ACD_B");
         },
         {"getNodeJson G1,B", "removeNode G1,B", "enableFxLoop1 1", "enableFxLoop1 0",
          "insertNode G1,," + kGate, R"(undoReplaceNode {"nodeId":"B"},G1,Gate)"}},
        // The impulse response is chosen once the device has reported the node.
        {"an impulse response tried in add mode",
         chainOf({unit("A", "ACD_A")}, NodeList{}),
         [](Test& t, NodesOperationsAdapter& a) {
             a.auditionNode(tryIr(0, true));
             t.inserted("", "ACD_UserIRZQV", "ACD_UserIRZQV", "G2");
             a.applyAuditionedNode();
         },
         {"insertNode G2,,ACD_UserIRZQV", "changeParameter G2,ACD_UserIRZQV,file"}},
        {"an impulse response tried in replace mode, then cancelled",
         chainOf({unit("A", "ACD_A")}, {unit("X", "ACD_X")}),
         [json](Test& t, NodesOperationsAdapter& a) {
             a.auditionNode(tryIr(0, false));
             t.facade().NodeJsonResponse(json, "G2", "X");
             t.replaced("X", "ACD_UserIRZQV", "ACD_UserIRZQV", "G2");
             a.cancelNodeAuditioning();
             t.replaced("ACD_UserIRZQV", "X2", "ACD_X", "G2");
         },
         {"getNodeJson G2,X", "replaceNode G2,X,ACD_UserIRZQV", "changeParameter G2,ACD_UserIRZQV,file",
          "undoReplaceNode " + json + ",G2,ACD_UserIRZQV"}},
        {"a preset load ends a try",
         chainOf({unit("A", "ACD_A"), unit("B", "ACD_B")}),
         [](Test& t, NodesOperationsAdapter& a) {
             a.auditionNode(tryUnit(kGate, 1, true));
             t.inserted("B", "Gate", kGate);
             t.presetLoaded();
             a.cancelNodeAuditioning();
         },
         {"insertNode G1,B," + kGate}},
        {"a preset load ends a try still waiting for the settings",
         chainOf({unit("A", "ACD_A")}),
         [json](Test& t, NodesOperationsAdapter& a) {
             a.auditionNode(tryUnit(kGate, 0, false));
             t.presetLoaded();
             t.facade().NodeJsonResponse(json, "G1", "A");
             a.cancelNodeAuditioning();
         },
         {"getNodeJson G1,A"}},
        // The assignments that named the replaced node name the one brought back.
        {"a cancel restores the assignments",
         chainOf({unit("A", "ACD_A"), unit("B", "ACD_B")}),
         [json](Test& t, NodesOperationsAdapter& a) {
             a.auditionNode(tryUnit(kGate, 0, false));
             // The SDK answers the try's request for the assignments from its own model of the preset, on
             // its worker; that answer must be in before the device's own.
             t.settleDevice();
             // The device's answer to the try's request for the footswitch assignments.
             zorv::FootswitchAssignments lists;
             lists.getUnderlying()[3] = {assignment_test::onOff({{"G1", "A"}})};
             t.facade().FootswitchAssignmentsChanged(lists);
             t.facade().NodeJsonResponse(json, "G1", "A");
             t.replaced("A", "Gate", kGate);
             a.cancelNodeAuditioning();
             t.replaced("Gate", "A2", "ACD_A");
         },
         {"getNodeJson G1,A", "replaceNode G1,A," + kGate, "undoReplaceNode " + json + ",G1,Gate",
          "set 3,0 on-off[G1:A2]"}},
    };
    takeRequests();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adapter.applyAuditionedNode();
        settleDevice();
        takeRequests();
        adapter.setCurrentSignalChain(c.chain);
        c.run(*this, adapter);
        EXPECT_EQ(takeRequests(), c.sent);
        EXPECT_FALSE(adapter.auditionedNode());
    }
}

} // namespace
