/*
 * Checks the model of preset footswitch assignments from both ends: reports emitted on a recording
 * manager must show up in the model's lists, and calls on the model or edits of a function must
 * come out as recorded requests. The two directions are not joined, so a request changes no list
 * until a test emits a report. The tests of swapping, replacing and editing report a set first,
 * then act, then compare the requests. Since take empties the record, a comparison covers just
 * what was asked for since the previous take.
 */
#include "footswitches/PresetFootswitchAssignments.h"
#include "device-bridge/testing/RecordingScenesManager.h"
#include "footswitches/FootswitchMidiFunction.h"
#include "footswitches/tests/FootswitchTestSupport.h"
#include "footswitches/tests/RecordingPresetFootswitchAssignmentsManager.h"
#include "log/testing/LogCapture.h"
#include "signal-chain/CurrentSceneInfo.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Request = RecordingPresetFootswitchAssignmentsManager::Request;
using zorv::FootswitchAddress;
using Lines = std::vector<std::string>;

// Gives requests a short form that compares in one go and reads well in a failure: a set of
// controller 21 at address 1, index 0, with the swap flag becomes "set 1/0 cc21 swap". The numbers
// of MIDI messages are left out.
std::vector<std::string> summary(const std::vector<Request>& requests)
{
    std::vector<std::string> lines;
    for (const Request& request : requests) {
        std::string line = request.kind + " " +
                           std::to_string(static_cast<unsigned>(request.slot.footswitchAddress)) + "/" +
                           std::to_string(request.slot.functionIndex);
        if (request.kind == "set") {
            // std::get throws when the variant holds another kind of function, so a set that
            // carries a scene cannot go through here and has to be looked at directly.
            line += " cc" + std::to_string(std::get<zorv::FtswMidiFunction>(request.value).cc);
        }
        if (request.swap) {
            line += " swap";
        }
        lines.push_back(line);
    }
    return lines;
}

// Members are built in the order written and destroyed in reverse: the types are registered before
// a signal can carry them, and the model, which is given both managers and the current scene, is
// built last and goes first.
class PresetFootswitchAssignmentsTest : public ::testing::Test
{
protected:
    // Null when the model gives no list for the address, since an invalid QVariant converts to a
    // null QObject pointer.
    FootswitchFunctionsList* list(unsigned address) const
    {
        return qobject_cast<FootswitchFunctionsList*>(mModel.getFunctionsList(address).value<QObject*>());
    }

    // A whole-set report with the given functions at the given addresses and none elsewhere.
    void reportSet(const std::vector<std::pair<unsigned, std::vector<zorv::FootswitchFunction>>>& lists)
    {
        zorv::FootswitchAssignments assignments;
        for (const auto& [address, functions] : lists) {
            assignments.getUnderlying()[address] = functions;
        }
        // The subscribers have run by the time emit returns, so a test can look at the lists
        // straight away.
        emit mAssignments.assignmentsReported(assignments);
    }

    FootswitchTypesRegistered mTypes;
    LogCapture mLog;
    RecordingPresetFootswitchAssignmentsManager mAssignments;
    RecordingScenesManager mScenes;
    CurrentSceneInfo mCurrentScene{&mScenes, nullptr};
    PresetFootswitchAssignments mModel{mAssignments, mScenes, mCurrentScene};
};

TEST_F(PresetFootswitchAssignmentsTest, ANewModelHoldsTwentyEmptyListsOnTwoPages)
{
    EXPECT_EQ(mModel.rowCount(), 20);
    EXPECT_EQ(mModel.getPagesCount(), 2u);
    EXPECT_EQ(mModel.getPageIndex(), 0u);
    EXPECT_TRUE(mModel.isAssignmentsPageEmpty(0));
    EXPECT_TRUE(mModel.isAssignmentsPageEmpty(1));
    // Page index 2 lies past the last page and counts as empty.
    EXPECT_TRUE(mModel.isAssignmentsPageEmpty(2));
    EXPECT_EQ(mModel.roleNames().value(0), "footswitchAssignmentsModel");
    for (unsigned address = 0; address < 20; ++address) {
        ASSERT_NE(list(address), nullptr);
        EXPECT_EQ(list(address)->address(), static_cast<FootswitchAddress>(address));
        EXPECT_EQ(list(address)->actualAssignmentsCount(), 0u);
    }
    EXPECT_FALSE(mModel.getFunctionsList(20).isValid());
    // The largest unsigned value would become -1 if narrowed to int and slip under a signed
    // comparison with 20.
    EXPECT_FALSE(mModel.getFunctionsList(0xffffffffu).isValid());

    // The property name counts pages from one and getAssignmentsForPage counts from zero: page2
    // holds addresses 10 to 19, while page 2 below is past the end.
    const QVector<QVariant> page2 = mModel.property("page2").value<QVector<QVariant>>();
    ASSERT_EQ(page2.size(), 10);
    EXPECT_EQ(page2.front().value<QObject*>(), list(10));
    EXPECT_EQ(page2.back().value<QObject*>(), list(19));
    EXPECT_TRUE(mModel.getAssignmentsForPage(2).isEmpty());
    EXPECT_EQ(mModel.toStdVector().size(), 20u);
}

TEST_F(PresetFootswitchAssignmentsTest, ThePageIndexIsZeroOrOneAndAnnouncedOnlyWhenItChanges)
{
    QSignalSpy changes(&mModel, &PresetFootswitchAssignments::pageIndexChanged);
    // 5 is held to the last page, 1, so setting 1 afterwards changes nothing and the spy still has
    // a single signal.
    mModel.setProperty("pageIndex", 5);
    EXPECT_EQ(mModel.getPageIndex(), 1u);
    mModel.setPageIndex(1);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toUInt(), 1u);

    // With ten footswitches to a page, hardware switch 3 on page 1 stands for 1 * 10 + 3 = 13;
    // after the reset to page 0 it is 3 again.
    EXPECT_EQ(mModel.hwFootswitchIndexToAssignmentIndex(3), 13u);
    EXPECT_EQ(mModel.getFunctionsListForHwFootswitch(3).value<QObject*>(), list(13));

    mModel.resetPageIndex();
    mModel.resetPageIndex();
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes.at(1).at(0).toUInt(), 0u);
    EXPECT_EQ(mModel.getFunctionsListForHwFootswitch(3).value<QObject*>(), list(3));
}

TEST_F(PresetFootswitchAssignmentsTest, AWholeSetReportRebuildsEveryList)
{
    QSignalSpy changed(&mModel, &PresetFootswitchAssignments::assignmentsChanged);
    // Address 12 is the third footswitch of the second page, so the first page stays empty.
    reportSet({{12, {midi(1), midi(2)}}});
    EXPECT_EQ(list(12)->actualAssignmentsCount(), 2u);
    EXPECT_TRUE(mModel.isAssignmentsPageEmpty(0));
    EXPECT_FALSE(mModel.isAssignmentsPageEmpty(1));
    // A whole-set report does not raise assignmentsChanged, whereas a report or clear of a single
    // function does.
    EXPECT_EQ(changed.count(), 0);

    // Lists that a whole-set report does not mention are emptied, not left as they were.
    reportSet({});
    EXPECT_TRUE(mModel.isAssignmentsPageEmpty(1));
}

TEST_F(PresetFootswitchAssignmentsTest, ASingleFunctionReportIsShownByItsListBeforeItIsPassedOn)
{
    QSignalSpy changed(&mModel, &PresetFootswitchAssignments::assignmentsChanged);
    QSignalSpy cleared(&mModel, &PresetFootswitchAssignments::assignmentCleared);
    // Tells a signal that never came (-1) from one that came while the list was still empty (0).
    int countWhenPassedOn = -1;
    QObject::connect(&mModel, &PresetFootswitchAssignments::assignmentChanged, &mModel,
                     [&](AssignmentSlot slot, const zorv::FootswitchFunction&) {
                         countWhenPassedOn = static_cast<int>(
                             list(static_cast<unsigned>(slot.footswitchAddress))->actualAssignmentsCount());
                     });

    emit mAssignments.assignmentReported({FootswitchAddress::Footswitch7, 0}, midi(5));
    EXPECT_EQ(countWhenPassedOn, 1);
    EXPECT_EQ(changed.count(), 1);

    emit mAssignments.clearReported({FootswitchAddress::Footswitch7, 0});
    ASSERT_EQ(cleared.count(), 1);
    EXPECT_EQ(cleared.at(0).at(0).value<AssignmentSlot>(),
              (AssignmentSlot{FootswitchAddress::Footswitch7, 0}));
    EXPECT_EQ(list(7)->actualAssignmentsCount(), 0u);
    EXPECT_EQ(changed.count(), 2);

    QSignalSpy elsewhere(&mModel, &PresetFootswitchAssignments::assignmentsModifiedFromAnotherDevice);
    emit mAssignments.modifiedElsewhereReported();
    EXPECT_EQ(elsewhere.count(), 1);
}

TEST_F(PresetFootswitchAssignmentsTest, SwapWritesEachListsFunctionsToTheOtherAndClearsTheRest)
{
    reportSet({{1, {midi(11), midi(12), midi(13)}}, {2, {midi(21)}}});
    mModel.swap(list(1), list(2));
    // Each list gets five requests: the other list's functions, then clears that all name the
    // first index after them. List 1 takes one function and four clears at index 1; list 2 takes
    // three functions and two clears at index 3.
    EXPECT_EQ(summary(mAssignments.take()), (Lines{"set 1/0 cc21 swap", "clear 1/1", "clear 1/1", "clear 1/1",
                                                   "clear 1/1", "set 2/0 cc11 swap", "set 2/1 cc12 swap",
                                                   "set 2/2 cc13 swap", "clear 2/3", "clear 2/3"}));

    mModel.swap(list(5), list(6));
    EXPECT_EQ(summary(mAssignments.take()),
              (Lines{"clear 5/0", "clear 5/0", "clear 5/0", "clear 5/0", "clear 5/0", "clear 6/0",
                     "clear 6/0", "clear 6/0", "clear 6/0", "clear 6/0"}));
    // Nothing moves until the device reports.
    EXPECT_EQ(list(1)->actualAssignmentsCount(), 3u);
}

TEST_F(PresetFootswitchAssignmentsTest, ReplaceClearsTheSourceThenOverwritesTheTarget)
{
    reportSet({{0, {midi(1), midi(2)}}, {4, {midi(41), midi(42), midi(43), midi(44)}}});
    mModel.replace(list(0), list(4));
    // The source gets one clear for each of its two functions, both at index 0. The target gets
    // two sets and three clears, five requests as in a swap but without the swap flag.
    EXPECT_EQ(summary(mAssignments.take()), (Lines{"clear 0/0", "clear 0/0", "set 4/0 cc1", "set 4/1 cc2",
                                                   "clear 4/2", "clear 4/2", "clear 4/2"}));

    // A source's scene is deleted rather than cleared.
    reportSet({{0, {scene(zorv::SceneSlot::scene2)}}});
    mModel.replace(list(0), list(4));
    EXPECT_EQ(mScenes.take(), (Lines{"delete 1"}));
    const auto requests = mAssignments.take();
    // All five are for the target; a clear of the source would make six. The report above left
    // footswitch 4 empty, so the number of requests does not depend on what the target held.
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_TRUE(std::holds_alternative<zorv::FtswSceneFunction>(requests[0].value));

    // Onto itself it would only delete the footswitch's scenes.
    mModel.replace(list(0), list(0));
    mModel.replace(nullptr, list(0));
    EXPECT_TRUE(mScenes.take().empty());
    EXPECT_TRUE(mAssignments.take().empty());
}

TEST_F(PresetFootswitchAssignmentsTest, LinkFindsTheFootswitchesWhoseFirstFunctionIsInTheGroup)
{
    // Footswitch 5 has its group A function second and 15 is in group B, so both stay out; 2 and
    // 14 show that the search spans both pages.
    reportSet({{2, {midi(1, zorv::LinkGroup::A), midi(2)}},
               {5, {midi(3), midi(4, zorv::LinkGroup::A)}},
               {14, {midi(5, zorv::LinkGroup::A)}},
               {15, {midi(6, zorv::LinkGroup::B)}}});
    const auto linked = mModel.link(SwitchLink::A);
    ASSERT_EQ(linked.size(), 2u);
    EXPECT_EQ(linked[0], list(2)->toStdVector());
    EXPECT_EQ(linked[1], list(14)->toStdVector());
    // Off finds nothing, although the first function of footswitch 5 is in no group.
    EXPECT_TRUE(mModel.link(SwitchLink::Off).empty());
}

TEST_F(PresetFootswitchAssignmentsTest, MidiMessagesGoStraightToTheDevice)
{
    mModel.sendMidiCCMessage(2, 64, 127);
    mModel.sendMidiPCMessage(3, 10);
    const auto requests = mAssignments.take();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].kind, "cc");
    EXPECT_EQ(requests[0].numbers, (std::vector<unsigned>{2, 64, 127}));
    EXPECT_EQ(requests[1].kind, "pc");
    EXPECT_EQ(requests[1].numbers, (std::vector<unsigned>{3, 10}));
}

TEST_F(PresetFootswitchAssignmentsTest, AnEditOfAFunctionIsSentForItsAddressAndIndex)
{
    reportSet({{17, {midi(1), midi(2)}}});
    auto* second = qobject_cast<FootswitchMidiFunction*>(list(17)->toStdVector()[1]);
    second->setProperty("number", 99);
    // The position in the list is the function index of the request, and a plain edit goes out
    // without the swap flag.
    EXPECT_EQ(summary(mAssignments.take()), (Lines{"set 17/1 cc99"}));
}

} // namespace
