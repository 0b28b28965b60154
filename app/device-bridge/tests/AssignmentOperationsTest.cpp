/*
 * Tests how footswitch and expression-pedal assignments travel between the application and a
 * simulated device, at two levels. The adapter tests call the adapter directly, fire the device
 * facade's signals by hand, and compare text lines for the requests sent and the signals emitted.
 * The road tests go through the whole connection manager, with device messages coming in at the
 * link and subscribers noting what they hear. Both rest on the same rules: effects loops are in
 * group "G1" for the application and "FxLoop" for the device, and a single change that answers no
 * pending request is announced as made elsewhere.
 */
#include "device-bridge/ConnectionManager.h"
#include "device-bridge/ExpFtswAssignmentOperationsAdapter.h"
#include "device-bridge/tests/AssignmentAdapterFixture.h"
#include "device-bridge/tests/BridgeSubscriberTest.h"
#include "shell/FxLoopNodeIds.h"

#include "Shared/MessageHelpers/PresetMessageHelper.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace assignment_test;

using Ftsw = zorv::FootswitchAddress;
using Pedal = zorv::ExpPedalType;

// The loops carry the application's group here. A test that speaks as the device spells the same
// loop with group "FxLoop" instead, so these constants suit requests and not reports.
const zorv::FtswOnOffFunction::UniqueId kLoop1{"G1", "ACD_FxLoop1"};
const zorv::FtswOnOffFunction::UniqueId kLoop2{"G1", "ACD_FxLoop2"};
const zorv::FtswOnOffFunction::UniqueId kUnitA{"G2", "A"};

// Prints the numeric value, so the expected lines read 0 for Exp1, 1 for Exp2 and 4 for ToeSwitch.
// A value that names no pedal still prints, which one test uses with 7.
std::string pedalName(Pedal type)
{
    return std::to_string(static_cast<uint32_t>(type));
}

// Footswitch first, then the function's index on it: {Ftsw(3), 1} becomes "3,1".
std::string slotName(const AssignmentSlot& slot)
{
    return std::to_string(static_cast<uint32_t>(slot.footswitchAddress)) + "," +
           std::to_string(slot.functionIndex);
}

// The index is printed as it is, even when it is out of range: the toe switch with index -1 gives
// "4,-1".
std::string slotName(const ExpPedalAssignmentSlot& slot)
{
    return pedalName(slot.expPedalType) + "," + std::to_string(slot.functionIndex);
}

// Keeps the list's order, so comparing the result also checks the position of each function.
Strings describeList(const std::vector<zorv::ExpressionPedalFunction>& list)
{
    Strings out;
    for (const auto& function : list) {
        out.push_back(describe(function));
    }
    return out;
}

// Every adapter signal as one line, in the order emitted; the test fires the device's signals on its own
// thread, so the adapter emits there too.
class AssignmentAdapterTest : public AssignmentAdapterFixture
{
protected:
    // The adapter is the context object of every connection. A signal emitted on its thread
    // therefore lands in `events` before the emitting call returns, while one emitted on the
    // device's worker is queued and needs the event loop to run first.
    AssignmentAdapterTest()
    {
        using A = ExpFtswAssignmentOperationsAdapter;
        // Notes just the toe switch's count, so a whole report with two toe functions reads "exp
        // lists toe 2" whatever the other pedals hold.
        QObject::connect(&adapter, &A::expPedalAssignmentsUpdated, &adapter,
                         [this](const zorv::ExpPedalAssignments& lists) {
                             events.push_back("exp lists toe " + std::to_string(lists.toe.size()));
                         });
        QObject::connect(&adapter, &A::expPedalAssignmentChanged, &adapter,
                         [this](const ExpPedalAssignmentSlot& slot, const zorv::ExpressionPedalFunction& f) {
                             events.push_back("exp changed " + slotName(slot) + " " + describe(f));
                         });
        QObject::connect(&adapter, &A::expPedalAssignmentAdded, &adapter,
                         [this](zorv::ExpPedalType type, const zorv::ExpressionPedalFunction& f) {
                             events.push_back("exp added " + pedalName(type) + " " + describe(f));
                         });
        QObject::connect(&adapter, &A::expPedalAssignmentRemoved, &adapter,
                         [this](const ExpPedalAssignmentSlot& slot) {
                             events.push_back("exp removed " + slotName(slot));
                         });
        // Counts footswitch 3 alone. A report that fills other footswitches still reads "ftsw
        // lists 0".
        QObject::connect(&adapter, &A::presetFootswitchAssignmentsChanged, &adapter,
                         [this](const zorv::FootswitchAssignments& lists) {
                             events.push_back("ftsw lists " +
                                              std::to_string(lists.getAssignmentCount(Ftsw(3))));
                         });
        QObject::connect(&adapter, &A::presetFootswitchAssignmentChanged, &adapter,
                         [this](const AssignmentSlot& slot, const zorv::FootswitchFunction& f) {
                             events.push_back("ftsw changed " + slotName(slot) + " " + describe(f));
                         });
        QObject::connect(
            &adapter, &A::presetFootswitchAssignmentCleared, &adapter,
            [this](const AssignmentSlot& slot) { events.push_back("ftsw cleared " + slotName(slot)); });
        // Recorded as a line of its own, so the tests can check that the notice comes before the
        // change it belongs to.
        QObject::connect(&adapter, &A::assignmentsModifiedFromAnotherDevice, &adapter,
                         [this] { events.push_back("modified elsewhere"); });
    }

    // Swapping leaves `events` empty, so each call returns what was emitted since the call before.
    // A test that skips a call finds the older lines in its next comparison.
    Strings takeEvents()
    {
        Strings taken;
        taken.swap(events);
        return taken;
    }

    // The device's whole footswitch lists with `functions` on footswitch 3.
    void reportFootswitch3(std::vector<zorv::FootswitchFunction> functions)
    {
        // Starts from empty lists, so the report also states that every other footswitch has no
        // functions.
        zorv::FootswitchAssignments lists;
        lists.getUnderlying()[3] = std::move(functions);
        facade().FootswitchAssignmentsChanged(lists);
    }

    // Filled by the handlers connected in the constructor and emptied by takeEvents().
    Strings events;
};

// Runs each kind of request once with the device attached and checks the line that reaches the
// device. On/off functions have their loops moved from "G1" to "FxLoop"; parameter functions keep
// "G1" even when they name a loop.
TEST_F(AssignmentAdapterTest, RequestsGoOutWithTheEffectsLoopsInTheDevicesGroup)
{
    ASSERT_NE(device, nullptr);
    adapter.setDevice(device);
    struct Case
    {
        const char* name;
        std::function<void()> request;
        // The one line expected on the wire, in the wording of the fixture's request description.
        std::string sent;
    };
    const std::vector<Case> cases = {
        {"on/off pedal function on a loop",
         [&] { adapter.addExpPedalAssignment(Pedal::ToeSwitch, expOnOff("G1", "ACD_FxLoop2")); },
         "add 4 on-off[FxLoop:ACD_FxLoop2]"},
        {"on/off pedal function on a unit",
         [&] { adapter.addExpPedalAssignment(Pedal::Exp2, expOnOff("G2", "A")); }, "add 1 on-off[G2:A]"},
        {"parameter pedal function on a loop goes as it is",
         [&] {
             adapter.changeExpPedalAssignment({Pedal::Exp1, 2}, expParam("G1", "ACD_FxLoop1"));
         },
         "change 0,2 param[G1:ACD_FxLoop1]"},
        {"remove a pedal function",
         [&] {
             adapter.removeExpPedalAssignment({Pedal::ExpMidi2, 1});
         },
         "remove 3,1"},
        {"on/off footswitch: only the loops change group",
         [&] {
             // A mixed function shows that translation works per node: unit A stays in "G2" while
             // both loops change group, and the order is kept. The last argument, true, shows up
             // as the "swap" at the end of the line.
             adapter.setPresetFootswitchAssignment({Ftsw(3), 1}, onOff({kUnitA, kLoop1, kLoop2}, "Lead"),
                                                   true);
         },
         "set 3,1 on-off[G2:A,FxLoop:ACD_FxLoop1,FxLoop:ACD_FxLoop2] 'Lead' swap"},
        {"parameter footswitch on a loop goes as it is",
         [&] {
             adapter.setPresetFootswitchAssignment({Ftsw(12), 0}, ftswParam("G1", "ACD_FxLoop1"), false);
         },
         "set 12,0 param[G1:ACD_FxLoop1]"},
        {"clear a footswitch function",
         [&] {
             adapter.clearPresetFootswitchAssignment({Ftsw(19), 4});
         },
         "clear 19,4"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        cases[i].request();
        // Comparing with a one-element list also proves that the request sent nothing besides its
        // own line.
        EXPECT_EQ(takeRequests(), Strings{cases[i].sent});
        // Nothing answers these requests, so the count rises by one per case: 1 after the first, 7
        // after the last.
        EXPECT_EQ(adapter.pendingRequestCount(), i + 1);
    }
    // Sending a request emits nothing by itself; the signals come from the device's reports.
    EXPECT_EQ(takeEvents(), Strings{});
}

// Follows the pending count, which decides whether a single change is news. Each request adds one,
// and a single-change report takes one off and is published without a notice. At zero, the same
// kind of report is preceded by "modified elsewhere".
TEST_F(AssignmentAdapterTest, OwnRequestsAreAnsweredQuietlyAndOtherChangesAnnouncedFirst)
{
    ASSERT_NE(device, nullptr);
    adapter.setDevice(device);

    adapter.clearPresetFootswitchAssignment({Ftsw(3), 0});
    facade().FootswitchAssignmentCleared(Ftsw(3), 0);
    EXPECT_EQ(takeEvents(), Strings{"ftsw cleared 3,0"});
    EXPECT_EQ(adapter.pendingRequestCount(), 0u);

    // The same report as before, but the count is back at 0, so now it is treated as somebody
    // else's change.
    facade().FootswitchAssignmentCleared(Ftsw(3), 0);
    facade().ExpPedalAssignmentRemoved(Pedal::Exp1, 0);
    EXPECT_EQ(takeEvents(),
              (Strings{"modified elsewhere", "ftsw cleared 3,0", "modified elsewhere", "exp removed 0,0"}));

    // A whole list answers no request: the pending addition still takes the next single change.
    adapter.addExpPedalAssignment(Pedal::Exp1, expMidi(7));
    facade().ExpPedalAssignmentsUpdated(zorv::ExpPedalAssignments{});
    reportFootswitch3({});
    // Two whole reports have come in and the count is still 1. Had either used it up, the addition
    // below would be announced as a foreign change.
    EXPECT_EQ(adapter.pendingRequestCount(), 1u);
    facade().ExpPedalAssignmentAdded(Pedal::Exp1, expMidi(7));
    EXPECT_EQ(takeEvents(), (Strings{"exp lists toe 0", "ftsw lists 0", "exp added 0 midi cc7"}));
    EXPECT_EQ(adapter.pendingRequestCount(), 0u);
}

// Two copies of the pedal lists are checked. expPedalAssignments() follows each single change,
// while lastReceivedExpPedalAssignments() stays at the last whole report, which the pedal restore
// later builds on.
TEST_F(AssignmentAdapterTest, ReportsKeepTheMirrorAndNameTheLoopsAsTheApplicationDoes)
{
    ASSERT_NE(device, nullptr);
    adapter.setDevice(device);

    zorv::ExpPedalAssignments lists;
    // Gives each list an on/off function on a loop beside another kind of function, so the checks
    // can tell which combination of pedal and kind is renamed.
    lists.toe = {expOnOff("FxLoop", "ACD_FxLoop1"), expParam("FxLoop", "ACD_FxLoop2")};
    lists.exp1 = {expOnOff("FxLoop", "ACD_FxLoop2"), expMidi(1)};
    facade().ExpPedalAssignmentsUpdated(lists);
    // Only the toe switch's on/off functions are renamed in a whole list.
    EXPECT_EQ(describeList(adapter.expPedalAssignments().toe),
              (Strings{"on-off[G1:ACD_FxLoop1]", "param[FxLoop:ACD_FxLoop2]"}));
    EXPECT_EQ(describeList(adapter.expPedalAssignments().exp1),
              (Strings{"on-off[FxLoop:ACD_FxLoop2]", "midi cc1"}));
    // Right after a whole report the two copies agree, renaming included.
    EXPECT_EQ(adapter.lastReceivedExpPedalAssignments(), adapter.expPedalAssignments());

    // A single change is renamed on any pedal tried here, unlike a whole list: this loop on Exp1
    // arrives as "FxLoop" and is kept as "G1".
    facade().ExpPedalAssignmentChanged(Pedal::Exp1, 1, expOnOff("FxLoop", "ACD_FxLoop1"));
    facade().ExpPedalAssignmentAdded(Pedal::Exp2, expMidi(9));
    facade().ExpPedalAssignmentRemoved(Pedal::ToeSwitch, 0);
    // Beyond a list, or no pedal at all: published, the mirror left alone.
    facade().ExpPedalAssignmentChanged(Pedal::Exp1, 2, expMidi(3));
    // An index of -1 lies before the list, just as index 2 above lies one past the two functions
    // of Exp1.
    facade().ExpPedalAssignmentRemoved(Pedal::ToeSwitch, -1);
    facade().ExpPedalAssignmentAdded(static_cast<Pedal>(7), expMidi(4));
    const zorv::ExpPedalAssignments mirror = adapter.expPedalAssignments();
    EXPECT_EQ(describeList(mirror.toe), Strings{"param[FxLoop:ACD_FxLoop2]"});
    EXPECT_EQ(describeList(mirror.exp1), (Strings{"on-off[FxLoop:ACD_FxLoop2]", "on-off[G1:ACD_FxLoop1]"}));
    EXPECT_EQ(describeList(mirror.exp2), Strings{"midi cc9"});
    // Still two, although the removal above has left one function in the mirror.
    EXPECT_EQ(adapter.lastReceivedExpPedalAssignments().toe.size(), 2u);

    zorv::FootswitchAssignments footswitches;
    // Footswitch lists have no exception like the pedals': the loop is renamed on footswitch 0 and
    // on 19, also as the second function of its list, and unit A keeps "G2".
    footswitches.getUnderlying()[0] = {onOff({{"FxLoop", "ACD_FxLoop2"}, kUnitA})};
    footswitches.getUnderlying()[19] = {midi(5), onOff({{"FxLoop", "ACD_FxLoop1"}})};
    facade().FootswitchAssignmentsChanged(footswitches);
    const zorv::FootswitchAssignments kept = adapter.footswitchAssignments();
    EXPECT_EQ(describe(kept.getUnderlying()[0][0]), "on-off[G1:ACD_FxLoop2,G2:A]");
    EXPECT_EQ(describe(kept.getUnderlying()[19][1]), "on-off[G1:ACD_FxLoop1]");
    facade().FootswitchAssignmentChanged(Ftsw(2), 0, onOff({{"FxLoop", "ACD_FxLoop1"}}));
    // A single footswitch change is published but leaves the cached lists as they were. That
    // differs from the pedals, whose mirror takes such changes in.
    EXPECT_EQ(adapter.footswitchAssignments(), kept);

    // No request is pending in this test, so each single change has its notice in front. The whole
    // lists have none, and the footswitch one reads 0 because its functions are on 0 and 19, not
    // on 3.
    EXPECT_EQ(takeEvents(),
              (Strings{"exp lists toe 2", "modified elsewhere", "exp changed 0,1 on-off[G1:ACD_FxLoop1]",
                       "modified elsewhere", "exp added 1 midi cc9", "modified elsewhere", "exp removed 4,0",
                       "modified elsewhere", "exp changed 0,2 midi cc3", "modified elsewhere",
                       "exp removed 4,-1", "modified elsewhere", "exp added 7 midi cc4", "ftsw lists 0",
                       "modified elsewhere", "ftsw changed 2,0 on-off[G1:ACD_FxLoop1]"}));
}

// The false argument asks for the lists without publishing them: the caches are filled, but no
// signal goes out for that one answer.
TEST_F(AssignmentAdapterTest, AQuietRequestRefreshesTheCacheWithoutPublishingOnce)
{
    ASSERT_NE(device, nullptr);
    adapter.setDevice(device);

    // The device's worker answers both requests from its current preset, without sending anything; it has
    // run them once the marker request queued behind them has reached the device.
    adapter.requestExpPedalAssignments(false);
    adapter.requestFootswitchAssignments(false);
    EXPECT_EQ(takeRequests(), Strings{});
    // Delivers whatever the worker may have queued to this thread. Without it, a signal published
    // by mistake would not yet be in `events` and the next check would pass for the wrong reason.
    QCoreApplication::processEvents();
    EXPECT_EQ(takeEvents(), Strings{});
    const zorv::ExpPedalAssignments fromDevice = adapter.lastReceivedExpPedalAssignments();
    // Needed for the comparison below to mean something, since two caches that were never filled
    // would be equal too.
    EXPECT_FALSE(fromDevice.toe.empty());
    EXPECT_EQ(adapter.expPedalAssignments(), fromDevice);

    // Only that one answer is quiet: later reports refresh the cache and are published.
    zorv::ExpPedalAssignments lists;
    lists.toe = {expMidi(1), expMidi(2)};
    facade().ExpPedalAssignmentsUpdated(lists);
    reportFootswitch3({midi(2)});
    EXPECT_EQ(adapter.expPedalAssignments(), lists);
    EXPECT_EQ(adapter.lastReceivedExpPedalAssignments(), lists);
    EXPECT_EQ(adapter.footswitchAssignments().getAssignmentCount(Ftsw(3)), 1u);
    reportFootswitch3({});
    EXPECT_EQ(takeEvents(), (Strings{"exp lists toe 2", "ftsw lists 1", "ftsw lists 0"}));

    // A loud request's answer is published too (from the worker, so it arrives queued).
    adapter.requestExpPedalAssignments(true);
    EXPECT_EQ(takeRequests(), Strings{});
    EXPECT_TRUE(QTest::qWaitFor([this] { return !events.empty(); }, kTimeoutMs));
    // The count comes from the device's own preset and not from the two-function list reported
    // above, so the answer was read afresh.
    EXPECT_EQ(takeEvents(), Strings{"exp lists toe " + std::to_string(fromDevice.toe.size())});
}

// A change to the chain can bring assignment changes with it, so for a while after one they are
// published without the "modified elsewhere" notice. No request is pending here, so a missing
// notice can come only from that silence.
TEST_F(AssignmentAdapterTest, ChainChangesSilenceOtherChangesForAWhileAndAPresetLoadEndsThat)
{
    ASSERT_NE(device, nullptr);
    adapter.setDevice(device);
    const std::vector<std::pair<const char*, std::function<void()>>> triggers = {
        {"node replaced", [&] { facade().NodeReplaced("G1", "A", "Unit", zorv::NodeData{}); }},
        {"node moved", [&] { facade().NodeMoved("G1", "G2", "A", "", "A2", "Unit"); }},
        {"node removed", [&] { facade().NodeRemoved("G1", "A", "Unit"); }},
        {"loop 1 switched", [&] { facade().FxLoop1EnableChanged(true); }},
        {"loop 2 switched", [&] { facade().FxLoop2EnableChanged(false); }},
    };
    for (const auto& [name, trigger] : triggers) {
        SCOPED_TRACE(name);
        trigger();
        facade().FootswitchAssignmentCleared(Ftsw(1), 0);
        EXPECT_EQ(takeEvents(), Strings{"ftsw cleared 1,0"});
        facade().PresetLoaded(zorv::TabType::UserPresets, 0, 0, 0, 0, 3, false);
        EXPECT_FALSE(adapter.notificationsSuppressed());
        // The same report as before the preset load now has its notice. This also leaves the
        // adapter unsilenced for the next trigger.
        facade().FootswitchAssignmentCleared(Ftsw(1), 0);
        EXPECT_EQ(takeEvents(), (Strings{"modified elsewhere", "ftsw cleared 1,0"}));
    }

    // Left alone, the silence ends when the timer, started on this thread, runs out.
    facade().NodeRemoved("G1", "A", "Unit");
    // Waiting has to run the event loop, because the timer can't fire while this thread is
    // blocked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !adapter.notificationsSuppressed(); }, kTimeoutMs));
    facade().ExpPedalAssignmentRemoved(Pedal::Exp2, 0);
    EXPECT_EQ(takeEvents(), (Strings{"modified elsewhere", "exp removed 1,0"}));
}

// A restore points assignments from an old node to a new one. One reference to the node is enough
// for all functions of that footswitch to be sent again, each at its own index.
TEST_F(AssignmentAdapterTest, FootswitchRestoreSendsEveryFunctionOfAnAffectedFootswitch)
{
    ASSERT_NE(device, nullptr);
    adapter.setDevice(device);
    zorv::FootswitchAssignments lists;
    // Names the old node twice in one function, and adds a MIDI function that doesn't refer to it
    // at all.
    lists.getUnderlying()[3] = {onOff({{"G2", "Old"}, {"G2", "Old"}, kUnitA}), midi(4)};
    lists.getUnderlying()[5] = {ftswParam("G2", "Old")};
    // Same node id in another group, and a footswitch that no function there ties to the node.
    lists.getUnderlying()[7] = {onOff({{"G3", "Old"}}), ftswParam("G3", "Old")};
    facade().FootswitchAssignmentsChanged(lists);

    adapter.restoreAssignments("G2", "Old", "New");
    // Only the first reference of an on/off function moves to the new node.
    EXPECT_EQ(takeRequests(),
              (Strings{"set 3,0 on-off[G2:New,G2:Old,G2:A]", "set 3,1 midi cc4", "set 5,0 param[G2:New]"}));
    // One pending request per line sent: two for footswitch 3 and one for footswitch 5. Footswitch
    // 7 is left out because its node is in "G3".
    EXPECT_EQ(adapter.pendingRequestCount(), 3u);
    // The cache names the new node at once, before the device has answered.
    EXPECT_EQ(describe(adapter.footswitchAssignments().getUnderlying()[5][0]), "param[G2:New]");

    // Old and new the same: the affected lists go again unchanged.
    adapter.restoreAssignments("G3", "Old", "Old");
    EXPECT_EQ(takeRequests(), (Strings{"set 7,0 on-off[G3:Old]", "set 7,1 param[G3:Old]"}));

    // A node that no assignment names sends nothing.
    adapter.restoreAssignments("G2", "Nobody", "New");
    EXPECT_EQ(takeRequests(), Strings{});
}

// Pedal lists are restored by emptying and refilling them, not by setting single functions. The
// number of removals follows the mirror, while the functions added come from the last whole
// report.
TEST_F(AssignmentAdapterTest, PedalRestoreRebuildsTheListAsLastReceivedWholeOnTheNewNode)
{
    ASSERT_NE(device, nullptr);
    adapter.setDevice(device);
    zorv::ExpPedalAssignments lists;
    lists.toe = {expMidi(1), expOnOff("G2", "Old")};
    lists.exp2 = {expParam("G2", "Old")};
    // Doesn't refer to the old node, so this pedal must not appear among the requests.
    lists.midiExp1 = {expMidi(2)};
    facade().ExpPedalAssignmentsUpdated(lists);
    // The toe switch's list has grown to three since.
    facade().ExpPedalAssignmentAdded(Pedal::ToeSwitch, expMidi(3));
    // Drops the lines of the setup, so the last check sees what the restore itself emits.
    takeEvents();

    adapter.restoreAssignments("G2", "Old", "New");
    // Every removal uses index 0, because the functions behind it move up each time. The toe
    // switch's mirror holds three, hence three removals, followed by the two functions of the
    // whole report with the node replaced.
    EXPECT_EQ(takeRequests(), (Strings{"remove 4,0", "remove 4,0", "remove 4,0", "add 4 midi cc1",
                                       "add 4 on-off[G2:New]", "remove 1,0", "add 1 param[G2:New]"}));
    // Three removals and two additions for the toe switch, one of each for Exp2: 3 + 2 + 1 + 1 =
    // 7.
    EXPECT_EQ(adapter.pendingRequestCount(), 7u);
    EXPECT_EQ(describeList(adapter.lastReceivedExpPedalAssignments().toe),
              (Strings{"midi cc1", "on-off[G2:New]"}));
    EXPECT_EQ(takeEvents(), Strings{});
}

TEST_F(AssignmentAdapterTest, FollowsOneDeviceAtATimeAndRecordsNothingWithoutOne)
{
    ASSERT_NE(device, nullptr);
    // Without a device: nothing sent or recorded, but a restore still re-points the cache.
    adapter.addExpPedalAssignment(Pedal::Exp1, expMidi(1));
    adapter.changeExpPedalAssignment({Pedal::Exp1, 0}, expMidi(1));
    adapter.removeExpPedalAssignment({Pedal::Exp1, 0});
    adapter.setPresetFootswitchAssignment({Ftsw(0), 0}, midi(1), false);
    adapter.clearPresetFootswitchAssignment({Ftsw(0), 0});
    adapter.requestExpPedalAssignments(false);
    adapter.requestFootswitchAssignments(false);
    // A request made without a device must not be counted: no answer would ever take it off, and a
    // later foreign change would pass as the answer.
    EXPECT_EQ(adapter.pendingRequestCount(), 0u);

    adapter.setDevice(device);
    // Setting the same device again must not connect its signals twice, or each report below would
    // be noted twice.
    adapter.setDevice(device);
    reportFootswitch3({ftswParam("G2", "Old")});
    facade().FootswitchAssignmentCleared(Ftsw(3), 1);
    // Attached once, and the quiet requests above never reached the publishing switches.
    EXPECT_EQ(takeEvents(), (Strings{"ftsw lists 1", "modified elsewhere", "ftsw cleared 3,1"}));

    adapter.setDevice(nullptr);
    facade().FootswitchAssignmentCleared(Ftsw(3), 1);
    // Would start the silence after a chain change if the adapter still listened to the old
    // device.
    facade().NodeRemoved("G1", "A", "Unit");
    EXPECT_EQ(takeEvents(), Strings{});
    EXPECT_FALSE(adapter.notificationsSuppressed());
    // The cached lists outlive the device, so the restore still finds the old node in them, though
    // nothing is sent or counted.
    adapter.restoreAssignments("G2", "Old", "New");
    EXPECT_EQ(takeRequests(), Strings{});
    EXPECT_EQ(adapter.pendingRequestCount(), 0u);
    EXPECT_EQ(describe(adapter.footswitchAssignments().getUnderlying()[3][0]), "param[G2:New]");
}

// The bridge over the simulated device: the manager's assignment interfaces, the device's reports through
// the link, and the subscribers on the GUI thread.
class AssignmentRoadTest : public BridgeSubscriberTest
{
protected:
    // Returns everything sent so far without using it up, so it can be polled while waiting and
    // compared as a whole afterwards.
    Strings requests() const { return tap.described(describeRequest); }

    void subscribeAll()
    {
        // Subscribes through the two interfaces and not through the manager's own type, so the
        // tests hear what a user of either interface would hear.
        IExpPedalAssignmentsManager& pedals = *manager;
        IPresetFootswitchAssignmentsManager& footswitches = *manager;
        pedals.callOnExpPedalAssignmentsUpdated(
            &context, [this](const zorv::ExpPedalAssignments&) { note("exp lists"); });
        pedals.callOnExpPedalAssignmentAdded(
            &context, [this](zorv::ExpPedalType type, const zorv::ExpressionPedalFunction& f) {
                note("exp added " + pedalName(type) + " " + describe(f));
            });
        pedals.callOnExpPedalAssignmentChanged(
            &context, [this](const ExpPedalAssignmentSlot& slot, const zorv::ExpressionPedalFunction& f) {
                note("exp changed " + slotName(slot) + " " + describe(f));
            });
        pedals.callOnExpPedalAssignmentRemoved(
            &context, [this](const ExpPedalAssignmentSlot& slot) { note("exp removed " + slotName(slot)); });
        // Both interfaces offer this notice. The prefix tells which one delivered it, here and in
        // the footswitch subscription below.
        pedals.callOnAssignmentsModifiedFromAnotherDevice(&context,
                                                          [this] { note("pedals: modified elsewhere"); });
        footswitches.callOnPresetFootswitchAssignmentsChanged(
            &context, [this](zorv::FootswitchAssignments) { note("ftsw lists"); });
        footswitches.callOnPresetFootswitchAssignmentChanged(
            &context, [this](AssignmentSlot slot, const zorv::FootswitchFunction& f) {
                note("ftsw changed " + slotName(slot) + " " + describe(f));
            });
        footswitches.callOnPresetFootswitchAssignmentCleared(
            &context, [this](AssignmentSlot slot) { note("ftsw cleared " + slotName(slot)); });
        footswitches.callOnAssignmentsModifiedFromAnotherDevice(
            &context, [this] { note("footswitches: modified elsewhere"); });
    }
};

// Gives the JSON text that the preset messages carry for a function, so a test can speak as the
// device.
std::string json(const zorv::FootswitchFunction& function)
{
    nlohmann::json out;
    to_json(out, function);
    return out.dump();
}

std::string json(const zorv::ExpressionPedalFunction& function)
{
    nlohmann::json out;
    to_json(out, function);
    return out.dump();
}

// Takes five requests out to the device and their answers back. The loops leave as "FxLoop" and
// reach the subscribers as "G1" again.
TEST_F(AssignmentRoadTest, TheManagerSendsThroughTheAdapterAndSubscribersHearOnTheGuiThread)
{
    // Must come before connecting, since the whole lists published during the connection are the
    // first thing checked.
    subscribeAll();
    connectSimulated();
    // The connection asks for both whole lists, published.
    waitUntilHeard(2);
    EXPECT_EQ(heard, (Strings{"exp lists", "ftsw lists"}));
    heard.clear();

    PresetAssignmentsManager& assignments = *manager;
    assignments.setPresetFootswitchAssignment({Ftsw(3), 0}, onOff({kLoop1}), false);
    assignments.addExpPedalAssignment(Pedal::ToeSwitch, expOnOff("G1", "ACD_FxLoop2"));
    assignments.changeExpPedalAssignment({Pedal::Exp1, 0}, expMidi(5));
    assignments.removeExpPedalAssignment({Pedal::Exp2, 1});
    assignments.clearPresetFootswitchAssignment({Ftsw(4), 2});
    const Strings expected = {"set 3,0 on-off[FxLoop:ACD_FxLoop1]", "add 4 on-off[FxLoop:ACD_FxLoop2]",
                              "change 0,0 midi cc5", "remove 1,1", "clear 4,2"};
    // The requests reach the device asynchronously, so the test waits for their number first; the
    // comparison after it then checks content and order.
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests().size() >= expected.size(); }, kTimeoutMs));
    EXPECT_EQ(requests(), expected);

    // The device's answers: five requests are outstanding, so none of these is news.
    hear(zorv::PresetMessageHelper::getSetFootswitchAssignment(
        Ftsw(3), 0, json(onOff({{"FxLoop", "ACD_FxLoop1"}})), false));
    hear(zorv::PresetMessageHelper::getExpPedalAssignmentAdded(Pedal::ToeSwitch,
                                                               json(expOnOff("FxLoop", "ACD_FxLoop2"))));
    hear(zorv::PresetMessageHelper::getClearFootswitchAssignment(Ftsw(4), 2));
    EXPECT_EQ(heard, (Strings{"ftsw changed 3,0 on-off[G1:ACD_FxLoop1]", "exp added 4 on-off[G1:ACD_FxLoop2]",
                              "ftsw cleared 4,2"}));

    // With the two requests left answered, a change from elsewhere reaches both managers' subscribers.
    hear(zorv::PresetMessageHelper::getExpPedalAssignmentRemoved(Pedal::Exp2, 1));
    // The fifth answer. The pending count is now 0, so the next report counts as a change from
    // elsewhere.
    hear(zorv::PresetMessageHelper::getExpPedalAssignmentChanged(Pedal::Exp1, 0, json(expMidi(5))));
    heard.clear();
    tap.sendToSdk(zorv::PresetMessageHelper::getClearFootswitchAssignment(Ftsw(3), 0));
    waitUntilHeard(3);
    // Just the two notices are sorted, as their order between the interfaces isn't part of the
    // check. The change itself must still come third, after both.
    std::sort(heard.begin(), heard.begin() + 2);
    EXPECT_EQ(heard, (Strings{"footswitches: modified elsewhere", "pedals: modified elsewhere",
                              "ftsw cleared 3,0"}));
    EXPECT_FALSE(offGuiThread);
}

// Removing a loop must not leave footswitches that switch it. A function on the loop alone is
// cleared, and one that also switches another unit is sent again without the loop.
TEST_F(AssignmentRoadTest, RemovingAnEffectsLoopRepairsTheFootswitchesThatSwitchedIt)
{
    // The validator hears the same reports queued on this thread, ahead of anything the removal below queues.
    manager->callOnPresetFootswitchAssignmentChanged(
        &context,
        [this](AssignmentSlot slot, const zorv::FootswitchFunction&) { note("changed " + slotName(slot)); });
    connectSimulated();
    // The device reports two footswitch functions on loop 1: one alone, one with another unit.
    tap.sendToSdk(zorv::PresetMessageHelper::getSetFootswitchAssignment(
        Ftsw(3), 0, json(onOff({{"FxLoop", "ACD_FxLoop1"}})), false));
    tap.sendToSdk(zorv::PresetMessageHelper::getSetFootswitchAssignment(
        Ftsw(6), 0, json(onOff({kUnitA, {"FxLoop", "ACD_FxLoop1"}}, "Both")), false));
    // Both reports must be in before the removal, because the repair works from the assignments
    // known by then.
    waitUntilHeard(2);

    manager->removeNode(kFxLoop1NodeId);
    // Footswitch 6 keeps its name 'Both' and unit A; only the loop is gone from its function.
    const Strings expected = {"clear 3,0", "set 6,0 on-off[G2:A] 'Both'"};
    ASSERT_TRUE(QTest::qWaitFor([&] { return requests().size() >= expected.size(); }, kTimeoutMs));
    Strings sent = requests();
    // The order of the two repairs isn't checked; sorting puts "clear" before "set", as in the
    // expected list.
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, expected);
}

} // namespace
