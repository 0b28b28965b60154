/*
 * Checks how node edits become device requests and how device reports update the adapter's copy of
 * the signal chain, with requests, reports and refusals written as text so whole sequences compare
 * as string lists. One fixture calls the adapter directly and fires the preset facade's signals
 * itself; the other goes through the connection manager and needs the Qt event loop to run before
 * results appear. Attaching a device empties the adapter's copy, so tests attach first and set the
 * chain afterwards. The adapter counts its own outstanding requests, and many checks read that
 * count indirectly: a report arriving at zero is followed by "modified elsewhere".
 */
#include "device-bridge/ConnectionManager.h"
#include "device-bridge/ExpFtswAssignmentOperationsAdapter.h"
#include "device-bridge/NodeDataIR.h"
#include "device-bridge/NodesOperationsAdapter.h"
#include "device-bridge/tests/SimulatedDeviceTap.h"
#include "device-bridge/tests/UserIrPreset.h"
#include "shell/FxLoopNodeIds.h"

#include "Connection/CalvexVexa.h"
#include "DemoDevice/DemoDevicePreset.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-utility/compression/Lz4.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// Lets a failing comparison show the node as the application prints it.
static void PrintTo(const NodeId& node, std::ostream* out)
{
    *out << static_cast<QString>(node).toStdString();
}

namespace {

using Strings = std::vector<std::string>;

const zorv::DeviceInfo kSimulated{zorv::TransportType::Demo, 0, {}, {}};
// Upper limit in milliseconds for a single wait. The waits end as soon as their condition holds,
// so only a failing test spends the full time.
constexpr int kTimeoutMs = 20000;
// The one unit of the simulated device's preset, in the first guitar group.
const std::string kAmp = "ACD_KV30Brilliant";
// Group indexes in the id types start at zero while the wire names start at one, so
// GuitarGroupId{0} is "G1" and MicGroupId{1} is "M2".
const NodeId kAmpNode{kAmp, GuitarGroupId{0}};
const std::string kUserIr = "ACD_UserIRZQV";

// Gives the group name, a dollar sign and the node id, such as "G1$B". A position with no node id
// prints as "G2$" and stands for the end of that group.
std::string print(const NodeId& node)
{
    return static_cast<QString>(node).toStdString();
}

// The type goes in front of the value so that an integer 1 and a float 1 do not compare equal.
std::string describeWire(const ChangeParameter& change)
{
    switch (change.value_case()) {
    case ChangeParameter::kIntVal:
        return "int " + std::to_string(change.intval());
    case ChangeParameter::kFloatVal:
        // QString::number keeps six significant digits by default, so 0.1f widened to double
        // prints as 0.1 without the digits of its binary rounding.
        return "float " + QString::number(static_cast<double>(change.floatval())).toStdString();
    case ChangeParameter::kStringVal:
        return "string " + change.stringval();
    case ChangeParameter::kBoolVal:
        return std::string("bool ") + (change.boolval() ? "1" : "0");
    case ChangeParameter::VALUE_NOT_SET:
        break;
    }
    return "none";
}

// One line per structural request or parameter change sent to the device; empty for any other message.
std::string describeRequest(const QuarneMessageZQV& m)
{
    // Messages outside the preset family give an empty text, and so does a preset message that
    // matches none of the branches below.
    if (!m.has_presetmessage()) {
        return {};
    }
    const PresetMessage& p = m.presetmessage();
    if (p.has_insertnode()) {
        const auto& r = p.insertnode();
        // Fields are joined by commas without any padding, so an insert at the end of a group
        // shows two commas in a row, as in "insertNode G3,,ACD_UserIRZQV".
        return "insertNode " + r.groupid() + "," + r.nodeidinsertlocation() + "," + r.quarneid();
    }
    if (p.has_insertnodeatblockindex()) {
        const auto& r = p.insertnodeatblockindex();
        return "insertNodeAtBlockIndex " + r.groupid() + "," + r.nodeidinsertlocation() + "," + r.quarneid() +
               "," + std::to_string(r.index());
    }
    if (p.has_removenode()) {
        return "removeNode " + p.removenode().destgroup() + "," + p.removenode().nodetoremove();
    }
    if (p.has_movenode()) {
        const auto& r = p.movenode();
        // The source group comes before the destination group here. A move of A from "G1" to the
        // end of "G2" reads "moveNode G1,G2,A," with a trailing comma for the missing location.
        return "moveNode " + r.sourcegroup() + "," + r.destgroup() + "," + r.nodeidtomove() + "," +
               r.nodeidinsertlocation();
    }
    if (p.has_replacenode()) {
        const auto& r = p.replacenode();
        return "replaceNode " + r.destgroup() + "," + r.nodeidtoreplace() + "," + r.quarneid();
    }
    if (p.has_replacenodewithblock()) {
        const auto& r = p.replacenodewithblock();
        return "replaceNodeWithBlock " + r.destgroup() + "," + r.nodeidtoreplace() + "," + r.quarneid() +
               "," + std::to_string(r.index());
    }
    if (p.has_enablefxloop1()) {
        return std::string("enableFxLoop1 ") + (p.enablefxloop1().enable() ? "1" : "0");
    }
    if (p.has_enablefxloop2()) {
        return std::string("enableFxLoop2 ") + (p.enablefxloop2().enable() ? "1" : "0");
    }
    if (p.has_changeparameter()) {
        const auto& r = p.changeparameter();
        // The wire form of an impulse-response selection is the SDK's to choose.
        const std::string head = "changeParameter " + r.groupid() + "," + r.nodeid() + "," + r.parameterid();
        // A "file" change ends after the parameter name, so checks on it compare group, node and
        // parameter only. Other parameters get their typed value appended, for instance ",bool 1".
        return r.parameterid() == "file" ? head : head + "," + describeWire(r);
    }
    return {};
}

// The default unit name serves tests in which only the node id matters. The node has no
// parameters, so bypassOf passes over it even if its id is that of a loop.
zorv::NodeData node(const std::string& nodeId, const std::string& quarneId = "ACD_Unit")
{
    return zorv::NodeData{nodeId, quarneId, {}};
}

// Builds a loop node whose node id equals its unit id, with one "bypass" switch. Shown text and
// state both come from the same flag, so they cannot disagree in the starting chain.
zorv::NodeData fxLoop(const std::string& quarneId, bool bypassed)
{
    zorv::TwoPositionSwitchControlData bypass;
    // Two entries are needed: bypassOf reports a switch with any other number as "malformed".
    bypass.controlList = {zorv::DisplayNames{"Off", ""}, zorv::DisplayNames{"On", ""}};
    bypass.displayData.displayValue = zorv::DisplayNames{bypassed ? "On" : "Off", ""};
    bypass.displayData.state = bypassed;
    return zorv::NodeData{quarneId, quarneId, {zorv::ParameterData{"bypass", std::move(bypass)}}};
}

// "G1" holds both effects loops and the units A and B, "G2" the unit C; one mic group stands empty.
zorv::SignalChain chainWithBothLoops()
{
    zorv::SignalChain chain;
    // The flags have to match the loop nodes below, because insertPosition works out the place of
    // loop 2 from the flags and not from the nodes it finds.
    chain.fxLoop1Enabled = true;
    chain.fxLoop2Enabled = true;
    chain.guitarGroups = {{fxLoop("ACD_FxLoop1", false), fxLoop("ACD_FxLoop2", false), node("A"), node("B")},
                          {node("C")}};
    // The inner braces make one empty group rather than no group at all. Mic group 0 can therefore
    // be read and filled, while asking for mic group 1 throws.
    chain.micGroups = {{}};
    return chain;
}

// Reduces a group to its node ids in chain order, so one comparison covers content, order and
// duplicates.
Strings ids(const std::vector<zorv::NodeData>& nodes)
{
    Strings out;
    for (const zorv::NodeData& n : nodes) {
        out.push_back(n.nodeId);
    }
    return out;
}

// "<long text>/<short text> on|off" of an effects loop's bypass switch in `nodes`, or "none".
std::string bypassOf(const std::vector<zorv::NodeData>& nodes, const std::string& loop)
{
    for (const zorv::NodeData& n : nodes) {
        // A loop node with a missing, additional or differently named parameter is skipped and
        // ends up as "none", the same result as a loop that is absent.
        if (n.nodeId != loop || n.parameters.size() != 1 || n.parameters.front().parameterId != "bypass") {
            continue;
        }
        // get_if returns null when the parameter holds another kind of control, which becomes
        // "malformed" instead of an exception in the middle of a check.
        const auto* bypass =
            std::get_if<zorv::TwoPositionSwitchControlData>(&n.parameters.front().controlData);
        if (!bypass || bypass->controlList.size() != 2) {
            return "malformed";
        }
        // Text and state are both included, so a report that changed one and left the other behind
        // would show up in the comparison.
        return bypass->displayData.displayValue.name32 + "/" + bypass->displayData.displayValue.name8 +
               (bypass->displayData.state ? " on" : " off");
    }
    return "none";
}

// The adapter on its own over the SDK's simulated device. The test thread fires the preset facade's signals
// as the device worker would, and the tap shows what reaches the device.
class NodesAdapterTest : public ::testing::Test
{
protected:
    // Connects the simulated device but leaves the adapter without it, so each test decides when
    // to attach. The device pointer can be null after a failed connection, which is why tests
    // using it assert on it first.
    NodesAdapterTest()
    {
        sdk = tap.makeSdk();
        device = SimulatedDeviceTap::connectSdk(*sdk);
        const auto record = [this](std::string event) {
            std::lock_guard<std::mutex> lock(mutex);
            events.push_back(std::move(event));
        };
        // The adapter is also the context object and lives on the test thread. A facade signal
        // fired from that thread is thus recorded before the call returns, and takeEvents needs no
        // event loop.
        QObject::connect(&adapter, &NodesOperationsAdapter::nodeInserted, &adapter,
                         [record](const zorv::NodeData& n, const NodeId& pos, const std::string& d) {
                             record("inserted " + n.nodeId + " before " + print(pos) + " '" + d + "'");
                         });
        QObject::connect(&adapter, &NodesOperationsAdapter::nodeRemoved, &adapter,
                         [record](const NodeId& n, const std::string& d) {
                             record("removed " + print(n) + " '" + d + "'");
                         });
        QObject::connect(&adapter, &NodesOperationsAdapter::nodeReplaced, &adapter,
                         [record](const zorv::NodeData& n, const NodeId& replaced, const std::string& d) {
                             record("replaced " + print(replaced) + " by " + n.nodeId + " '" + d + "'");
                         });
        QObject::connect(
            &adapter, &NodesOperationsAdapter::nodeMoved, &adapter,
            [record](const NodeId& n, const NodeId& pos, const std::string& newId, const std::string& d) {
                record("moved " + print(n) + " before " + print(pos) + " as " + newId + " '" + d + "'");
            });
        QObject::connect(&adapter, &NodesOperationsAdapter::fxLoop1Removed, &adapter,
                         [record] { record("fxLoop1Removed"); });
        QObject::connect(&adapter, &NodesOperationsAdapter::fxLoop2Removed, &adapter,
                         [record] { record("fxLoop2Removed"); });
        QObject::connect(&adapter, &NodesOperationsAdapter::signalChainModifiedFromAnotherDevice, &adapter,
                         [record] { record("modified elsewhere"); });
    }

    // Detaching here happens while the event list and mutex still exist. Members go in reverse
    // order of declaration, so without this step they would be destroyed while the adapter was
    // still attached to the device.
    ~NodesAdapterTest() override { adapter.setDevice(nullptr); }

    zorv::PresetInterface& facade() { return device->mPresetInterface; }

    // Swapping empties the log under the lock, so each check sees just the events since the
    // previous call.
    Strings takeEvents()
    {
        std::lock_guard<std::mutex> lock(mutex);
        Strings taken;
        taken.swap(events);
        return taken;
    }

    // The requests that reached the device since the last call. A marker request goes last through the
    // device's one command queue, so every request made before it has arrived once the marker has.
    Strings takeRequests() { return requestLog.take(facade(), kTimeoutMs); }

    // Declared ahead of the SDK manager it creates, so it is destroyed after it.
    SimulatedDeviceTap tap;
    std::unique_ptr<zorv::ConnectionManager> sdk;
    // Not owned by the fixture; it comes from the connected SDK manager and must not be used once
    // that is gone.
    zorv::CalvexVexa* device = nullptr;
    // Must stand before the adapter, which receives its address on construction.
    ExpFtswAssignmentOperationsAdapter assignments;
    NodesOperationsAdapter adapter{&assignments};
    std::mutex mutex;
    Strings events;
    RequestLog requestLog{tap, describeRequest};
};

// Ordinary edits only send a message and leave the copy as it was until the device reports back.
// Switching a loop off is the exception: the loop leaves the copy at once, which the last column
// of the table checks.
TEST_F(NodesAdapterTest, EachRequestSendsItsMessages)
{
    ASSERT_NE(device, nullptr);
    adapter.setDevice(device);
    struct Case
    {
        const char* name;
        std::function<void()> request;
        Strings sent;
        // Node ids of "G1" right after the request, before the test has fired any report.
        Strings firstGroupAfter;
    };
    const Strings untouched = {"ACD_FxLoop1", "ACD_FxLoop2", "A", "B"};
    // A block index of -1 selects the plain insert or replace message, while 3 or 2 selects the
    // form that carries an index. The loops have a fixed place, so inserting one ignores the
    // requested location: loop 1 asked for before B in "G2" sends just "enableFxLoop1 1".
    // Replacing loop 2 by a unit has to name a location, and takes the node that followed the
    // loop, here A.
    const std::vector<Case> cases = {
        {"insert before a node",
         [&] { adapter.insertNode(NodeId("B", GuitarGroupId{0}), "ACD_X", -1); },
         {"insertNode G1,B,ACD_X"},
         untouched},
        {"insert a block preset at the end",
         [&] { adapter.insertNode(NodeId("", MicGroupId{1}), "ACD_X", 3); },
         {"insertNodeAtBlockIndex M2,,ACD_X,3"},
         untouched},
        {"insert effects loop 1",
         [&] { adapter.insertNode(NodeId("B", GuitarGroupId{1}), "ACD_FxLoop1", 3); },
         {"enableFxLoop1 1"},
         untouched},
        {"insert effects loop 2",
         [&] { adapter.insertNode(NodeId("", MicGroupId{0}), "ACD_FxLoop2", -1); },
         {"enableFxLoop2 1"},
         untouched},
        {"remove",
         [&] { adapter.removeNode(NodeId("C", GuitarGroupId{1})); },
         {"removeNode G2,C"},
         untouched},
        {"move",
         [&] { adapter.moveNode(NodeId("A", GuitarGroupId{0}), NodeId("", GuitarGroupId{1})); },
         {"moveNode G1,G2,A,"},
         untouched},
        {"move within the split/mix section",
         [&] { adapter.moveNode(NodeId("split1", SplitMixGroupId{}), NodeId("mix1", SplitMixGroupId{})); },
         {"moveNode SplitMix,SplitMix,split1,mix1"},
         untouched},
        {"replace",
         [&] { adapter.replaceNode(NodeId("C", GuitarGroupId{1}), "ACD_Y", -1); },
         {"replaceNode G2,C,ACD_Y"},
         untouched},
        {"replace with a block preset",
         [&] { adapter.replaceNode(NodeId("C", GuitarGroupId{1}), "ACD_Y", 2); },
         {"replaceNodeWithBlock G2,C,ACD_Y,2"},
         untouched},
        {"replace loop 1 by loop 2",
         [&] { adapter.replaceNode(kFxLoop1NodeId, "ACD_FxLoop2", -1); },
         {"enableFxLoop1 0", "enableFxLoop2 1"},
         {"ACD_FxLoop2", "A", "B"}},
        {"replace loop 2 by a unit",
         [&] { adapter.replaceNode(kFxLoop2NodeId, "ACD_Z", 4); },
         {"enableFxLoop2 0", "insertNode G1,A,ACD_Z"},
         {"ACD_FxLoop1", "A", "B"}},
        {"replace a unit by loop 1",
         [&] { adapter.replaceNode(NodeId("B", GuitarGroupId{0}), "ACD_FxLoop1", 1); },
         {"removeNode G1,B", "enableFxLoop1 1"},
         untouched},
        {"remove loop 1",
         [&] { adapter.removeNode(kFxLoop1NodeId); },
         {"enableFxLoop1 0"},
         {"ACD_FxLoop2", "A", "B"}},
        {"remove loop 2",
         [&] { adapter.removeNode(kFxLoop2NodeId); },
         {"enableFxLoop2 0"},
         {"ACD_FxLoop1", "A", "B"}},
        // A node of that name outside "G1" is an ordinary node.
        {"remove a node named as a loop",
         [&] { adapter.removeNode(NodeId("ACD_FxLoop1", GuitarGroupId{1})); },
         {"removeNode G2,ACD_FxLoop1"},
         untouched},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh chain, since the loop cases remove nodes from the copy.
        adapter.setCurrentSignalChain(chainWithBothLoops());
        c.request();
        // Waits for the marker, so a message too many is noticed here as well as a missing or
        // misordered one.
        EXPECT_EQ(takeRequests(), c.sent) << c.name;
        EXPECT_EQ(ids(adapter.getNodes(GuitarGroupId{0})), c.firstGroupAfter) << c.name;
        // Loop removals also emit signals of their own. They are discarded here, as this table is
        // about messages and the copy.
        takeEvents();
    }
}

TEST_F(NodesAdapterTest, OwnRequestsAreCountedAndOtherChangesAnnounced)
{
    ASSERT_NE(device, nullptr);
    adapter.setDevice(device);
    adapter.setCurrentSignalChain(chainWithBothLoops());

    // The count goes from 0 to 2 with these two requests and back to 0 with the two reports below,
    // so neither report is followed by "modified elsewhere".
    adapter.removeNode(NodeId("C", GuitarGroupId{1}));
    adapter.moveNode(NodeId("A", GuitarGroupId{0}), NodeId("", GuitarGroupId{1}));
    facade().NodeRemoved("G2", "C", "Unit C");
    // The facade's signal names the destination group first and the source group second, the
    // reverse of the moveNode request. This one takes A out of "G1" and puts it at the end of "G2"
    // under its new id A2.
    facade().NodeMoved("G2", "G1", "A", "", "A2", "Unit A");
    EXPECT_EQ(takeEvents(), (Strings{"removed G2$C 'Unit C'", "moved G1$A before G2$ as A2 'Unit A'"}));

    // Nothing is outstanding: each further report is news from elsewhere, and the count stays at zero.
    facade().NodeRemoved("G1", "B", "Unit B");
    facade().NodeInserted("M1", "", "Unit D", node("D"));
    // The announcement comes after the signal for the change itself, once for each report. If the
    // count could drop below zero here, the replacement requested next would not bring it to one
    // and its report would be announced too.
    EXPECT_EQ(takeEvents(), (Strings{"removed G1$B 'Unit B'", "modified elsewhere",
                                     "inserted D before M1$ 'Unit D'", "modified elsewhere"}));
    adapter.replaceNode(NodeId("D", MicGroupId{0}), "ACD_E", -1);
    facade().NodeReplaced("M1", "D", "Unit E", node("E", "ACD_E"));
    EXPECT_EQ(takeEvents(), Strings{"replaced M1$D by E 'Unit E'"});

    EXPECT_EQ(ids(adapter.getNodes(GuitarGroupId{0})), (Strings{"ACD_FxLoop1", "ACD_FxLoop2"}));
    // This overload takes the group type and index separately and reads the same groups as the one
    // taking a group id.
    EXPECT_EQ(ids(adapter.getNodes(GroupType::Guitar, 1)), Strings{"A2"});
    EXPECT_EQ(ids(adapter.getNodes(MicGroupId{0})), Strings{"E"});
    EXPECT_EQ(adapter.getNodes(GroupType::Mic, 0).front().quarneId, "ACD_E");

    // Two own requests and three reports: the third is the one announced.
    adapter.insertNode(NodeId("", GuitarGroupId{1}), "ACD_F", -1);
    // Switching on a loop counts as a request like any other. Reports are not matched to requests
    // by kind, so the insertion of G below uses up this one.
    adapter.insertNode(NodeId("", GuitarGroupId{1}), "ACD_FxLoop1", -1);
    facade().NodeInserted("G2", "", "Unit F", node("F"));
    facade().NodeInserted("G2", "A2", "Unit G", node("G"));
    facade().NodeRemoved("G2", "F", "Unit F");
    EXPECT_EQ(takeEvents(), (Strings{"inserted F before G2$ 'Unit F'", "inserted G before G2$A2 'Unit G'",
                                     "removed G2$F 'Unit F'", "modified elsewhere"}));
    // "G2" held A2; F went to the end, G went before A2, and F was removed again, which leaves G
    // and A2.
    EXPECT_EQ(ids(adapter.getNodes(GuitarGroupId{1})), (Strings{"G", "A2"}));
}

// Covers the two ways a loop leaves the copy, by the user's own removal and by the device's
// report, and what state it has when it returns.
TEST_F(NodesAdapterTest, EffectsLoopsFollowTheirEnableAndBypassReports)
{
    ASSERT_NE(device, nullptr);
    adapter.setDevice(device);
    adapter.setCurrentSignalChain(chainWithBothLoops());

    // Removing loop 2 here changes the copy at once; the device's later report finds nothing to remove.
    adapter.removeNode(kFxLoop2NodeId);
    // The user's own removal emits this signal and not nodeRemoved, which follows when the device
    // confirms.
    EXPECT_EQ(takeEvents(), Strings{"fxLoop2Removed"});
    EXPECT_EQ(ids(adapter.getNodes(GuitarGroupId{0})), (Strings{"ACD_FxLoop1", "A", "B"}));
    facade().FxLoop2EnableChanged(false);
    // The confirmation answers the one outstanding request, so there is no announcement. The
    // description of a removed loop is its id, whereas an inserted loop gets a readable name such
    // as 'FX Loop 2'.
    EXPECT_EQ(takeEvents(), Strings{"removed G1$ACD_FxLoop2 'ACD_FxLoop2'"});
    EXPECT_EQ(ids(adapter.getNodes(GuitarGroupId{0})), (Strings{"ACD_FxLoop1", "A", "B"}));

    // Switched on elsewhere: loop 2 goes right after loop 1, switched off and unbypassed.
    facade().FxLoop2EnableChanged(true);
    EXPECT_EQ(takeEvents(), (Strings{"inserted ACD_FxLoop2 before G1$A 'FX Loop 2'", "modified elsewhere"}));
    EXPECT_EQ(ids(adapter.getNodes(GuitarGroupId{0})), (Strings{"ACD_FxLoop1", "ACD_FxLoop2", "A", "B"}));
    EXPECT_EQ(bypassOf(adapter.getNodes(GuitarGroupId{0}), "ACD_FxLoop2"), "Off/ off");
    EXPECT_EQ(adapter.getNodes(GuitarGroupId{0})[1].quarneId, "ACD_FxLoop2");

    facade().FxLoop1BypassChanged(true);
    EXPECT_EQ(bypassOf(adapter.getNodes(GuitarGroupId{0}), "ACD_FxLoop1"), "On/ on");
    facade().FxLoop2BypassChanged(true);
    // Going on and off again exercises the change back as well as the change itself.
    facade().FxLoop2BypassChanged(false);
    EXPECT_EQ(bypassOf(adapter.getNodes(GuitarGroupId{0}), "ACD_FxLoop2"), "Off/ off");
    EXPECT_TRUE(takeEvents().empty()) << "a bypass is no structural change";

    // Loop 1 off elsewhere; loop 1 on again goes first; a bypass of a loop the copy lacks changes nothing.
    facade().FxLoop1EnableChanged(false);
    // Arrives while loop 1 is absent from the copy.
    facade().FxLoop1BypassChanged(true);
    facade().FxLoop1EnableChanged(true);
    EXPECT_EQ(takeEvents(),
              (Strings{"removed G1$ACD_FxLoop1 'ACD_FxLoop1'", "modified elsewhere",
                       "inserted ACD_FxLoop1 before G1$ACD_FxLoop2 'FX Loop 1'", "modified elsewhere"}));
    EXPECT_EQ(ids(adapter.getNodes(GuitarGroupId{0})), (Strings{"ACD_FxLoop1", "ACD_FxLoop2", "A", "B"}));
    // Loop 1 was bypassed before it was switched off, and another bypass report came while it was
    // gone. The node that returns is new and starts unbypassed, so neither is remembered.
    EXPECT_EQ(bypassOf(adapter.getNodes(GuitarGroupId{0}), "ACD_FxLoop1"), "Off/ off");

    // Own removal of loop 1 while loop 2 stays: the next loop 2 position follows the flags.
    adapter.removeNode(kFxLoop1NodeId);
    EXPECT_EQ(takeEvents(), Strings{"fxLoop1Removed"});
    // The copy is now loop 2, A, B, with only the second flag set. One set flag means one place
    // taken at the head, so the position is the node at index 1, which is A.
    EXPECT_EQ(adapter.insertPosition("ACD_FxLoop2"), NodeId("A", GuitarGroupId{0}));
    EXPECT_EQ(adapter.insertPosition("ACD_FxLoop1"), NodeId("ACD_FxLoop2", GuitarGroupId{0}));
}

// Runs without a device, since setting a chain and asking for a position need none.
TEST_F(NodesAdapterTest, InsertPositionOfTheEffectsLoops)
{
    struct Case
    {
        const char* name;
        bool loop1;
        bool loop2;
        // An empty outer list means no guitar group at all, which must give the end position
        // instead of an out-of-range access.
        std::vector<std::vector<zorv::NodeData>> guitarGroups;
        std::string quarneId;
        std::string expected;
    };
    // Loop 1 goes before whatever is first. Loop 2 skips one place for each flag that is set: with
    // both flags and the nodes loop 1, loop 2, A it skips two and lands on A, while with loop 1
    // alone it skips one and reaches the end. Flags and nodes are set separately here, so some
    // cases hold combinations in which they differ.
    const std::vector<Case> cases = {
        {"loop 2 after loop 1", true, false, {{fxLoop("ACD_FxLoop1", false), node("A")}}, "ACD_FxLoop2", "A"},
        {"loop 2 at the end", true, false, {{fxLoop("ACD_FxLoop1", false)}}, "ACD_FxLoop2", ""},
        {"loop 2 after both",
         true,
         true,
         {{fxLoop("ACD_FxLoop1", false), fxLoop("ACD_FxLoop2", false), node("A")}},
         "ACD_FxLoop2",
         "A"},
        {"loop 2 first", false, false, {{node("A"), node("B")}}, "ACD_FxLoop2", "A"},
        {"loop 1 first", true, true, {{node("A")}}, "ACD_FxLoop1", "A"},
        {"loop 1 without groups", false, false, {}, "ACD_FxLoop1", ""},
        {"loop 2 without groups", true, true, {}, "ACD_FxLoop2", ""},
    };
    for (const Case& c : cases) {
        zorv::SignalChain chain;
        chain.fxLoop1Enabled = c.loop1;
        chain.fxLoop2Enabled = c.loop2;
        chain.guitarGroups = c.guitarGroups;
        adapter.setCurrentSignalChain(chain);
        EXPECT_EQ(adapter.insertPosition(c.quarneId), NodeId(c.expected, GuitarGroupId{0})) << c.name;
    }
    // The unit id must match exactly: another number, lower case, an empty id and a trailing space
    // are all refused.
    for (const char* other : {"ACD_FxLoop3", "acd_fxloop1", "", "ACD_FxLoop1 "}) {
        try {
            adapter.insertPosition(other);
            // Reached only if the call returns normally. An exception of another type is not
            // caught here and fails the test through the framework.
            ADD_FAILURE() << "no error for '" << other << "'";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Invalid Quarne ID passed");
        }
    }
}

// Separates reports that are dropped entirely from those that leave the copy alone but are still
// passed on. The single request made first acts as a probe for the count.
TEST_F(NodesAdapterTest, ReportsTheCopyCannotPlace)
{
    ASSERT_NE(device, nullptr);
    adapter.setDevice(device);
    adapter.setCurrentSignalChain(chainWithBothLoops());
    adapter.removeNode(NodeId("C", GuitarGroupId{1}));

    // Unknown group names, the split/mix section and groups beyond the copy: dropped whole, nothing counted.
    facade().NodeRemoved("G9", "C", "x");
    facade().NodeRemoved("SplitMix", "split1", "x");
    facade().NodeInserted("G3", "", "x", node("X"));
    facade().NodeReplaced("M2", "C", "x", node("X"));
    facade().NodeMoved("G1", "G5", "C", "", "C", "x");
    facade().NodeMoved("G6", "G2", "C", "", "C", "x");
    // A real report: it answers the one request outstanding, so what follows is news from elsewhere.
    facade().FxLoop1EnableChanged(false);
    // Had one of the six dropped reports been counted, the request would have been used up and the
    // loop report would show "modified elsewhere" in the list checked below.
    EXPECT_EQ(ids(adapter.getNodes(GuitarGroupId{0})), (Strings{"ACD_FxLoop2", "A", "B"}));
    EXPECT_EQ(ids(adapter.getNodes(GuitarGroupId{1})), Strings{"C"});

    // Nodes the copy lacks: the copy stays, the signal and the count still come.
    facade().NodeRemoved("G2", "nope", "x");
    // The new node Y is not added when the node it should replace is missing, though the signal
    // still carries it.
    facade().NodeReplaced("G2", "nope", "Unit Y", node("Y"));
    facade().NodeInserted("G2", "nope", "Unit Z", node("Z"));
    facade().NodeMoved("G2", "G2", "nope", "", "nope2", "Unit N");
    EXPECT_EQ(ids(adapter.getNodes(GuitarGroupId{1})), Strings{"C"});
    // A move to a missing location takes the node out and places it nowhere.
    facade().NodeMoved("G2", "G1", "A", "nope", "A2", "Unit A");
    EXPECT_EQ(ids(adapter.getNodes(GuitarGroupId{0})), (Strings{"ACD_FxLoop2", "B"}));
    // A2 is absent: the location "nope" does not exist in "G2", and there is no fallback to the
    // end of the group.
    EXPECT_EQ(ids(adapter.getNodes(GuitarGroupId{1})), Strings{"C"});
    EXPECT_EQ(
        takeEvents(),
        (Strings{"removed G1$ACD_FxLoop1 'ACD_FxLoop1'", "removed G2$nope 'x'", "modified elsewhere",
                 "replaced G2$nope by Y 'Unit Y'", "modified elsewhere", "inserted Z before G2$nope 'Unit Z'",
                 "modified elsewhere", "moved G2$nope before G2$ as nope2 'Unit N'", "modified elsewhere",
                 "moved G1$A before G2$nope as A2 'Unit A'", "modified elsewhere"}));

    // The chain has guitar groups 0 and 1 and mic group 0, so these are the first indexes beyond
    // each list.
    EXPECT_THROW(adapter.getNodes(GuitarGroupId{2}), std::out_of_range);
    EXPECT_THROW(adapter.getNodes(GroupType::Mic, 1), std::out_of_range);
    // The split/mix id is neither a guitar nor a mic group, so it fails as a wrong variant
    // alternative and not as a bad index.
    EXPECT_THROW(adapter.getNodes(SplitMixGroupId{}), std::bad_variant_access);

    // A request for a group the device has no id for fails before anything is sent or counted.
    EXPECT_THROW(adapter.removeNode(NodeId("C", GuitarGroupId{9})), std::out_of_range);
    EXPECT_THROW(adapter.insertNode(NodeId("", MicGroupId{7}), "ACD_X", -1), std::out_of_range);
    // The source is valid and only the destination is not, so both ends must be turned into names
    // before the message goes out.
    EXPECT_THROW(adapter.moveNode(NodeId("C", GuitarGroupId{1}), NodeId("", GuitarGroupId{8})),
                 std::out_of_range);
    facade().NodeRemoved("G2", "C", "Unit C");
    // The announcement shows that none of the three failed requests raised the count.
    EXPECT_EQ(takeEvents(), (Strings{"removed G2$C 'Unit C'", "modified elsewhere"}));
    // First reading of the request log in this test, so it covers everything since the start: only
    // the initial removal was sent.
    EXPECT_EQ(takeRequests(), Strings{"removeNode G2,C"});
}

// Choosing an impulse response for a new node takes two steps: the structural request goes out at
// once, and the file change follows when the device reports a user impulse-response node. A node
// of that kind already in place gets the change straight away.
TEST_F(NodesAdapterTest, ImpulseResponseSelectionGoesToTheNextUserIrNodeReported)
{
    ASSERT_NE(device, nullptr);
    // The device's model needs the impulse-response node before it sends a change of it.
    std::promise<void> presetTaken;
    zorv::ScopedSignalConnection taken(
        facade().SignalChainUpdated.connect([&presetTaken](const zorv::SignalChain& chain, bool) {
            // Waits for a chain with something in the second guitar group. The simulated device's
            // own preset has its one unit in the first group, so an update carrying that preset
            // does not end the wait.
            if (chain.guitarGroups.size() > 1 && !chain.guitarGroups[1].empty()) {
                try {
                    // A further matching update would set the promise twice, which throws
                    // future_error; the handler swallows it because the first one is enough.
                    presetTaken.set_value();
                } catch (const std::future_error&) {
                }
            }
        }));
    // Taking the future after connecting loses nothing, since the promise keeps a value that was
    // set earlier.
    std::future<void> presetReady = presetTaken.get_future();
    tap.sendToSdk(zorv::PresetMessageHelper::getCurrentPresetDataChanged(presetWithUserIr(), false));
    ASSERT_EQ(presetReady.wait_for(std::chrono::milliseconds(kTimeoutMs)), std::future_status::ready);
    taken.disconnect();

    adapter.setDevice(device);
    zorv::SignalChain chain;
    // The third group is empty and serves as the target "G3" of the insertion below. Its index
    // must exist in the copy, or the report for it would be dropped.
    chain.guitarGroups = {{node(kAmp, kAmp)}, {node(kUserIr, kUserIr)}, {}};
    adapter.setCurrentSignalChain(chain);
    const NodeId irNode(kUserIr, GuitarGroupId{1});

    // An impulse-response node already in place keeps its place and only changes its impulse response.
    adapter.replaceNodeWithIR(irNode, kUserIr, "Room", 4);
    // No replaceNode is sent, and the change goes out without waiting for a report.
    EXPECT_EQ(takeRequests(), Strings{"changeParameter G2,ACD_UserIRZQV,file"});

    // The first selection waits for a user impulse-response node; other nodes leave it waiting.
    adapter.insertIRNode(NodeId("", GuitarGroupId{2}), kUserIr, "Hall", 2);
    adapter.replaceNodeWithIR(kAmpNode, kUserIr, "Plate", 3);
    EXPECT_EQ(takeRequests(),
              (Strings{"insertNode G3,," + kUserIr, "replaceNode G1,ACD_KV30Brilliant," + kUserIr}));
    facade().NodeInserted("G3", "", "Amp", node("ACD_Other"));
    // The reported node is another unit, so no change is sent and the selection goes on waiting.
    EXPECT_EQ(takeRequests(), Strings{});
    // A move selection replaces the waiting one.
    adapter.moveIR(irNode, NodeId("", GuitarGroupId{0}), "Studio", 1);
    // The move sends only its structural message at this point; the file change has to wait for
    // the report.
    EXPECT_EQ(takeRequests(), Strings{"moveNode G2,G1," + kUserIr + ","});
    facade().NodeMoved("G2", "G2", kUserIr, "", kUserIr, "User IR");
    // Exactly one change is sent, although three selections were made since the last one. The
    // target is the node and group named by the report, not those of the request.
    EXPECT_EQ(takeRequests(), Strings{"changeParameter G2,ACD_UserIRZQV,file"});
    // Nothing waits any more.
    facade().NodeReplaced("G2", kUserIr, "User IR", node(kUserIr, kUserIr));
    // The same node reported again triggers nothing, because a selection is used once.
    EXPECT_EQ(takeRequests(), Strings{});
    EXPECT_EQ(ids(adapter.getNodes(GuitarGroupId{1})), Strings{kUserIr});

    // A replacement the device refuses brings no node: its selection goes to no node reported later.
    adapter.replaceNodeWithIR(kAmpNode, kUserIr, "Plate", 3);
    EXPECT_EQ(takeRequests(), Strings{"replaceNode G1,ACD_KV30Brilliant," + kUserIr});
    // The refusal must discard the waiting selection. Otherwise the report on the next line, about
    // a user impulse-response node in "G2", would receive the file chosen for the amp.
    facade().replaceNodeFailed();
    facade().NodeReplaced("G2", kUserIr, "User IR", node(kUserIr, kUserIr));
    EXPECT_EQ(takeRequests(), Strings{});
}

// The device's refusal of an edit is passed on, and the edit no longer counts as on its way: the next report
// is news from elsewhere again.
TEST_F(NodesAdapterTest, RefusedEditsArePassedOnAndNoLongerAwaited)
{
    ASSERT_NE(device, nullptr);
    adapter.setDevice(device);
    adapter.setCurrentSignalChain(chainWithBothLoops());
    // Filled directly during the facade call, as the signal is delivered on the test thread.
    std::vector<NodeEdit> refused;
    QObject::connect(&adapter, &NodesOperationsAdapter::nodeEditRefused, &adapter,
                     [&refused](NodeEdit edit) { refused.push_back(edit); });

    adapter.insertNode(NodeId("", GuitarGroupId{1}), "ACD_F", -1);
    adapter.replaceNode(NodeId("C", GuitarGroupId{1}), "ACD_E", -1);
    adapter.moveNode(NodeId("A", GuitarGroupId{0}), NodeId("", GuitarGroupId{1}));
    adapter.removeNode(NodeId("B", GuitarGroupId{0}));
    // Each failure signal lowers the count by one, from four down to zero after the last.
    facade().insertNodeFailed();
    facade().replaceNodeFailed();
    facade().moveNodeFailed();
    facade().removeNodeFailed();
    EXPECT_EQ(refused, (std::vector<NodeEdit>{NodeEdit::Insert, NodeEdit::Replace, NodeEdit::Move,
                                              NodeEdit::Remove}));
    EXPECT_EQ(takeEvents(), Strings{});
    // Nothing has to be undone after a refusal, because these edits never touched the copy.
    EXPECT_EQ(ids(adapter.getNodes(GuitarGroupId{0})), (Strings{"ACD_FxLoop1", "ACD_FxLoop2", "A", "B"}));

    facade().NodeRemoved("G1", "B", "Unit B");
    // Only a count of zero brings the announcement, so this shows that all four refused requests
    // were taken off.
    EXPECT_EQ(takeEvents(), (Strings{"removed G1$B 'Unit B'", "modified elsewhere"}));
}

TEST_F(NodesAdapterTest, FollowsOneDeviceAtATimeAndNothingWithoutOne)
{
    ASSERT_NE(device, nullptr);
    // Without a device nothing is sent, counted, kept waiting or changed.
    adapter.setCurrentSignalChain(chainWithBothLoops());
    adapter.insertNode(NodeId("", GuitarGroupId{0}), "ACD_X", -1);
    adapter.insertIRNode(NodeId("", GuitarGroupId{0}), kUserIr, "Hall", 2);
    // With a device attached this would take loop 1 out of the copy immediately; without one the
    // copy stays complete.
    adapter.removeNode(kFxLoop1NodeId);
    adapter.moveIR(NodeId("A", GuitarGroupId{0}), NodeId("", GuitarGroupId{1}), "Hall", 2);
    adapter.replaceNode(kFxLoop2NodeId, "ACD_X", -1);
    adapter.replaceNodeWithIR(NodeId(kUserIr, GuitarGroupId{1}), kUserIr, "Hall", 2);
    // The log is read through the fixture's own device, which is connected even though the adapter
    // has not been given it.
    EXPECT_EQ(takeRequests(), Strings{});
    EXPECT_EQ(takeEvents(), Strings{});
    EXPECT_EQ(ids(adapter.getNodes(GuitarGroupId{0})), (Strings{"ACD_FxLoop1", "ACD_FxLoop2", "A", "B"}));

    // A new device starts with an empty copy; attaching it twice subscribes once.
    adapter.setDevice(device);
    // Attaching discards the chain set before, so not even the first group exists until a new
    // chain is set.
    EXPECT_THROW(adapter.getNodes(GuitarGroupId{0}), std::out_of_range);
    adapter.setCurrentSignalChain(chainWithBothLoops());
    adapter.setDevice(device);
    // Setting the same device again is no change: the copy keeps its four nodes instead of being
    // emptied.
    EXPECT_EQ(ids(adapter.getNodes(GuitarGroupId{0})).size(), 4u);
    facade().NodeRemoved("G1", "A", "Unit A");
    // A second subscription would list the removal twice. The announcement also shows that the
    // requests made without a device were not counted.
    EXPECT_EQ(takeEvents(), (Strings{"removed G1$A 'Unit A'", "modified elsewhere"}));

    adapter.setDevice(nullptr);
    // Detaching empties the copy as attaching does, yet a chain can still be set afterwards.
    EXPECT_THROW(adapter.getNodes(GuitarGroupId{0}), std::out_of_range);
    adapter.setCurrentSignalChain(chainWithBothLoops());
    facade().NodeRemoved("G1", "B", "Unit B");
    facade().FxLoop1EnableChanged(false);
    facade().FxLoop2BypassChanged(true);
    EXPECT_EQ(takeEvents(), Strings{});
    // B, loop 1 and the bypass state of loop 2 are unchanged, so the structural, enable and bypass
    // reports were all ignored after detaching.
    EXPECT_EQ(ids(adapter.getNodes(GuitarGroupId{0})), (Strings{"ACD_FxLoop1", "ACD_FxLoop2", "A", "B"}));
    EXPECT_EQ(bypassOf(adapter.getNodes(GuitarGroupId{0}), "ACD_FxLoop2"), "Off/ off");
}

// The bridge over the simulated device: requests through the manager's interface, the device's reports
// through the link.
class NodesRoadTest : public ::testing::Test
{
protected:
    NodesRoadTest()
    {
        zorv::ConnectionManager::Options options;
        // Routes the simulated device through the tap, which lets the test read what the manager
        // sends and inject device messages.
        options.demoDeviceRunner = tap.runner();
        manager = std::make_unique<ConnectionManager>(std::move(options));
        // Notes a call on the wrong thread in a flag that tests check at the end, so one stray
        // delivery is kept even if later ones are right.
        const auto onGui = [this] {
            if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
                offGuiThread = true;
            }
        };
        // The context object lives on the test thread, so a signal emitted from another thread is
        // queued and recorded here only while the event loop runs. That is why this event list
        // needs no mutex.
        QObject::connect(manager.get(), &ConnectionManager::nodeInserted, &context,
                         [this, onGui](const zorv::NodeData& n, const NodeId& pos, const std::string& d) {
                             onGui();
                             events.push_back("inserted " + n.nodeId + " before " + print(pos) + " '" + d +
                                              "'");
                         });
        QObject::connect(manager.get(), &ConnectionManager::nodeRemoved, &context,
                         [this, onGui](const NodeId& n, const std::string& d) {
                             onGui();
                             // Ids are also kept as objects, since the printed text alone would
                             // not show whether they compare equal to the expected ones.
                             nodes.push_back(n);
                             events.push_back("removed " + print(n) + " '" + d + "'");
                         });
        QObject::connect(
            manager.get(), &ConnectionManager::nodeReplaced, &context,
            [this, onGui](const zorv::NodeData& n, const NodeId& replaced, const std::string& d) {
                onGui();
                events.push_back("replaced " + print(replaced) + " by " + n.nodeId + " '" + d + "'");
            });
        QObject::connect(manager.get(), &ConnectionManager::nodeMoved, &context,
                         [this, onGui](const NodeId& n, const NodeId& pos, const std::string& newId,
                                       const std::string& d) {
                             onGui();
                             nodes.push_back(n);
                             nodes.push_back(pos);
                             events.push_back("moved " + print(n) + " before " + print(pos) + " as " + newId +
                                              " '" + d + "'");
                         });
        QObject::connect(manager.get(), &ConnectionManager::signalChainModifiedFromAnotherDevice, &context,
                         [this, onGui] {
                             onGui();
                             events.push_back("modified elsewhere");
                         });
        // Queued behind the node adapter's own copy of each chain.
        QObject::connect(
            manager.get(), &ConnectionManager::currSignalChainChanged, &context,
            [this](const zorv::SignalChain&, bool) {
                // Posting a second time puts the increment behind everything already queued when
                // the outer handler runs, so a raised count means the adapter has taken the chain
                // too.
                QMetaObject::invokeMethod(
                    &context, [this] { ++chainsTaken; }, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
    }

    // The manager goes first, while the context, lists and counters used by its handlers still
    // exist. Plain reverse destruction would remove those before the manager.
    ~NodesRoadTest() override { manager.reset(); }

    void connectSimulated()
    {
        // The spy is created before the attempt, so a connection established quickly cannot be
        // missed.
        QSignalSpy established(manager.get(), &ConnectionManager::deviceConnectionEstablished);
        manager->tryConnectToDevice(kSimulated);
        ASSERT_TRUE(established.wait(kTimeoutMs));
        // Being connected is not enough: until the first chain is in the copy, a report for "G1"
        // names a group the copy lacks and is dropped.
        ASSERT_TRUE(QTest::qWaitFor([&] { return chainsTaken >= 1; }, kTimeoutMs));
    }

    // Returns the requests so far without clearing them, so it can be polled and then compared,
    // unlike takeRequests in the other fixture.
    Strings requests() const { return tap.described(describeRequest); }

    SimulatedDeviceTap tap;
    std::unique_ptr<ConnectionManager> manager;
    QObject context;
    Strings events;
    std::vector<NodeId> nodes;
    int chainsTaken = 0;
    bool offGuiThread = false;
};

// Five edits go out back to back with no report in between, so the amp keeps its id and place in
// the copy for each of them.
TEST_F(NodesRoadTest, RequestsGoOutAndTheirReportsComeBackAsSignals)
{
    connectSimulated();
    manager->replaceNode(kAmpNode, "ACD_Vossemar");
    manager->moveNode(kAmpNode, NodeId("", GuitarGroupId{1}), QVariant());
    // The impulse response travels inside the variant. The move message looks the same as without
    // it, because the selection is sent only after a matching report.
    manager->moveNode(kAmpNode, NodeId("", MicGroupId{0}), QVariant::fromValue(NodeDataIR{"Room", 4}));
    // Data of another kind is no impulse response.
    manager->moveNode(kAmpNode, NodeId("", MicGroupId{1}), QVariant(QStringLiteral("Room")));
    manager->removeNode(kAmpNode);
    const Strings expected = {"replaceNode G1,ACD_KV30Brilliant,ACD_Vossemar",
                              "moveNode G1,G2,ACD_KV30Brilliant,", "moveNode G1,M1,ACD_KV30Brilliant,",
                              "moveNode G1,M2,ACD_KV30Brilliant,", "removeNode G1,ACD_KV30Brilliant"};
    // Requests reach the device asynchronously, so the test waits for the number first and then
    // compares content and order.
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests().size() >= expected.size(); }, kTimeoutMs));
    EXPECT_EQ(requests(), expected);

    // The device answers the last request; four are still outstanding, so no report here is news.
    tap.sendToSdk(zorv::PresetMessageHelper::getNodeRemoved("G1", kAmp));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !events.empty(); }, kTimeoutMs));
    // The injected message has only the group and node id; the readable name in quotes is added on
    // the way to the signal.
    EXPECT_EQ(events, Strings{"removed G1$ACD_KV30Brilliant 'KV 30 Brilliant'"});
    EXPECT_EQ(nodes, std::vector<NodeId>{kAmpNode});
    EXPECT_FALSE(offGuiThread);
}

TEST_F(NodesRoadTest, ChangesMadeElsewhereAreAnnouncedOnTheGuiThread)
{
    connectSimulated();
    // This helper takes the source group first, unlike the facade's NodeMoved signal. No request
    // was made, so the count is zero and the report is news.
    tap.sendToSdk(zorv::PresetMessageHelper::getNodeMoved("G1", "G2", kAmp, ""));
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() >= 2; }, kTimeoutMs));
    // The wait ends at two or more events, so the exact number is checked separately.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events.back(), "modified elsewhere");
    // The first id is the node where it was, the second the place it went to, here the end of
    // "G2".
    EXPECT_EQ(nodes, (std::vector<NodeId>{kAmpNode, NodeId("", GuitarGroupId{1})}));
    // A move makes the bridge ask for the whole chain again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return chainsTaken >= 2; }, kTimeoutMs));

    events.clear();
    tap.sendToSdk(zorv::PresetMessageHelper::getFxLoop1EnableChanged(true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.size() >= 2; }, kTimeoutMs));
    // The move left "G1" empty, so loop 1 has no node to stand before and its position is the end
    // of the group.
    EXPECT_EQ(events, (Strings{"inserted ACD_FxLoop1 before G1$ 'FX Loop 1'", "modified elsewhere"}));
    EXPECT_FALSE(offGuiThread);
}

} // namespace
