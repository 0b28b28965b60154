#include "device-bridge/PresetFootswitchAssignmentsValidator.h"
#include "device-bridge/tests/AssignmentAdapterFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace assignment_test;

using Ftsw = zorv::FootswitchAddress;
using Node = zorv::FtswOnOffFunction::UniqueId;

const Node kLoop1{"G1", "ACD_FxLoop1"};
const Node kLoop2{"G1", "ACD_FxLoop2"};
const Node kUnitA{"G2", "A"};

// "<address>,<index>" of each tracked slot, sorted.
Strings trackedSlots(const PresetFootswitchAssignmentsValidator::Assignments& assignments)
{
    Strings out;
    for (const auto& entry : assignments) {
        out.push_back(std::to_string(static_cast<uint32_t>(entry.first.footswitchAddress)) + "," +
                      std::to_string(entry.first.functionIndex));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The validator over a real assignment adapter, whose requests the tap shows. The adapter's reports are
// fired on this thread, so they reach the validator directly.
class ValidatorTest : public AssignmentAdapterFixture
{
protected:
    ValidatorTest()
    {
        adapter.setDevice(device);
        validator.setAssignmentOperationsAdapter(&adapter);
    }

    void report(Ftsw address, unsigned index, const zorv::FootswitchFunction& function)
    {
        facade().FootswitchAssignmentChanged(address, index, function);
    }

    PresetFootswitchAssignmentsValidator validator;
};

TEST_F(ValidatorTest, RemovingALoopRepairsEveryFunctionThatSwitchedIt)
{
    ASSERT_NE(device, nullptr);
    struct Case
    {
        const char* name;
        std::vector<std::pair<AssignmentSlot, zorv::FootswitchFunction>> functions;
        Strings sentOnLoop1Removal;
    };
    const std::vector<Case> cases = {
        {"the loop alone is cleared", {{{Ftsw(3), 0}, onOff({kLoop1})}}, {"clear 3,0"}},
        {"the other nodes stay, with every other field",
         {{{Ftsw(3), 0}, onOff({kUnitA, kLoop1}, "Lead")}},
         {"set 3,0 on-off[G2:A] 'Lead'"}},
        {"the other loop stays",
         {{{Ftsw(4), 1}, onOff({kLoop1, kLoop2})}},
         {"set 4,1 on-off[FxLoop:ACD_FxLoop2]"}},
        {"a tracked function loses the loop whatever group names it",
         {{{Ftsw(5), 0}, onOff({{"G3", "ACD_FxLoop1"}, kUnitA, kLoop1})}},
         {"set 5,0 on-off[G2:A]"}},
        {"the loop under another group only is not tracked",
         {{{Ftsw(5), 0}, onOff({{"G3", "ACD_FxLoop1"}})}},
         {}},
        {"other kinds are never touched",
         {{{Ftsw(6), 0}, ftswParam("G1", "ACD_FxLoop1")}, {{Ftsw(6), 1}, midi(3)}},
         {}},
        // Clearing index 0 first would move the second function to index 0 before its own clear.
        {"later functions of a footswitch go first",
         {{{Ftsw(7), 0}, onOff({kLoop1})},
          {{Ftsw(7), 1}, onOff({kLoop1, kUnitA})},
          {{Ftsw(7), 2}, onOff({kLoop1})}},
         {"clear 7,2", "set 7,1 on-off[G2:A]", "clear 7,0"}},
        {"nothing switches the loop", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Straight into the slots: the adapter would already have named every loop node "G1".
        validator.reset(zorv::FootswitchAssignments{});
        for (const auto& [slot, function] : c.functions) {
            validator.update(slot, function);
        }
        validator.onFxLoop1Removed();
        EXPECT_EQ(takeRequests(), c.sentOnLoop1Removal);
    }
}

TEST_F(ValidatorTest, AFunctionOnBothLoopsIsSentAgainThenClearedOnceTheDeviceAnswered)
{
    ASSERT_NE(device, nullptr);
    report(Ftsw(2), 0, onOff({kLoop1, kLoop2}));
    validator.onFxLoop1Removed();
    EXPECT_EQ(takeRequests(), Strings{"set 2,0 on-off[FxLoop:ACD_FxLoop2]"});
    // The repair leaves the tables to the device's answer.
    EXPECT_EQ(trackedSlots(validator.fxLoop1Assignments()), Strings{"2,0"});

    report(Ftsw(2), 0, onOff({{"FxLoop", "ACD_FxLoop2"}}));
    EXPECT_EQ(trackedSlots(validator.fxLoop1Assignments()), Strings{});
    EXPECT_EQ(trackedSlots(validator.fxLoop2Assignments()), Strings{"2,0"});
    validator.onFxLoop2Removed();
    EXPECT_EQ(takeRequests(), Strings{"clear 2,0"});
}

TEST_F(ValidatorTest, TheTablesFollowTheAdaptersReports)
{
    ASSERT_NE(device, nullptr);
    zorv::FootswitchAssignments lists;
    lists.getUnderlying()[0] = {midi(1), onOff({kLoop1}), onOff({kLoop2}), onOff({kLoop1, kLoop2})};
    lists.getUnderlying()[19] = {onOff({{"FxLoop", "ACD_FxLoop2"}})};
    facade().FootswitchAssignmentsChanged(lists);
    EXPECT_EQ(trackedSlots(validator.fxLoop1Assignments()), (Strings{"0,1", "0,3"}));
    EXPECT_EQ(trackedSlots(validator.fxLoop2Assignments()), (Strings{"0,2", "0,3", "19,0"}));

    // Changed so that it no longer switches loop 1.
    report(Ftsw(0), 3, onOff({kLoop2}));
    EXPECT_EQ(trackedSlots(validator.fxLoop1Assignments()), Strings{"0,1"});

    // A clear of an untracked slot changes nothing; a clear moves the footswitch's later slots up, as on
    // the device.
    facade().FootswitchAssignmentCleared(Ftsw(5), 0);
    facade().FootswitchAssignmentCleared(Ftsw(0), 0);
    EXPECT_EQ(trackedSlots(validator.fxLoop1Assignments()), Strings{"0,0"});
    EXPECT_EQ(trackedSlots(validator.fxLoop2Assignments()), (Strings{"0,1", "0,2", "19,0"}));
    validator.onFxLoop2Removed();
    EXPECT_EQ(takeRequests(), (Strings{"clear 0,2", "clear 0,1", "clear 19,0"}));

    facade().FootswitchAssignmentsChanged(zorv::FootswitchAssignments{});
    EXPECT_TRUE(validator.fxLoop1Assignments().empty());
    EXPECT_TRUE(validator.fxLoop2Assignments().empty());
}

TEST_F(ValidatorTest, FollowsOneAdapterAndSendsNothingWithoutOne)
{
    ASSERT_NE(device, nullptr);
    report(Ftsw(1), 0, onOff({kLoop1}));
    validator.setAssignmentOperationsAdapter(&adapter);

    auto other = std::make_unique<ExpFtswAssignmentOperationsAdapter>();
    validator.setAssignmentOperationsAdapter(other.get());
    // The first adapter is no longer heard.
    report(Ftsw(2), 0, onOff({kLoop1}));
    EXPECT_EQ(trackedSlots(validator.fxLoop1Assignments()), Strings{"1,0"});

    // The repair goes to the adapter followed now, which has no device: nothing is sent.
    validator.onFxLoop1Removed();
    other.reset();
    validator.onFxLoop1Removed();
    EXPECT_EQ(takeRequests(), Strings{});
    EXPECT_EQ(adapter.pendingRequestCount(), 0u);

    validator.setAssignmentOperationsAdapter(&adapter);
    validator.onFxLoop1Removed();
    EXPECT_EQ(takeRequests(), Strings{"clear 1,0"});
}

} // namespace
