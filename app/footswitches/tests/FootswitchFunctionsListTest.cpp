/*
 * Checks a footswitch's list of functions, and the active state read from it, against managers
 * that record requests instead of reaching a device. Edits and commands go out as recorded
 * requests, which a test collects with take(). The device's side is played by emitting the
 * manager's report signals, and a row changes kind only on such a report or on a reset. The same
 * fixture serves both groups of tests, so the list, its address and the recorded requests are
 * shared by them.
 */
#include "footswitches/FootswitchFunctionsList.h"
#include "device-bridge/testing/RecordingScenesManager.h"
#include "footswitches/FootswitchActiveData.h"
#include "footswitches/FootswitchLooperFunction.h"
#include "footswitches/FootswitchMidiFunction.h"
#include "footswitches/FootswitchOnOffFunction.h"
#include "footswitches/FootswitchSceneFunction.h"
#include "footswitches/PlaceholderFootswitchFunction.h"
#include "footswitches/UnsupportedFootswitchFunction.h"
#include "footswitches/tests/FootswitchTestSupport.h"
#include "footswitches/tests/RecordingPresetFootswitchAssignmentsManager.h"
#include "log/testing/LogCapture.h"
#include "shell/testing/HeldConfirmations.h"
#include "signal-chain/CurrentSceneInfo.h"

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using Origin = AbstractFootswitchFunction::DataOrigin;
using Request = RecordingPresetFootswitchAssignmentsManager::Request;
using zorv::FootswitchAddress;

// The list under test answers for this address, which prints as 3 in the request summaries. "set
// 3/1" is therefore function index 1 of this list.
constexpr auto kAddress = FootswitchAddress::Footswitch3;

// std::get throws when the value holds another kind, so a request carrying the wrong function
// fails the test instead of reading a wrong number.
uint32_t ccOf(const zorv::FootswitchFunction& value)
{
    return std::get<zorv::FtswMidiFunction>(value).cc;
}

// "set <index>" or "clear <index>" for each request, with "swap" when the flag is set.
std::vector<std::string> summary(const std::vector<Request>& requests)
{
    std::vector<std::string> lines;
    for (const Request& request : requests) {
        std::string line = request.kind + " " +
                           std::to_string(static_cast<unsigned>(request.slot.footswitchAddress)) + "/" +
                           std::to_string(request.slot.functionIndex);
        if (request.swap) {
            line += " swap";
        }
        lines.push_back(line);
    }
    return lines;
}

using Lines = std::vector<std::string>;

// No item-model tester here: the views read each row's object under role 0, the display role, which the
// tester insists must read as text.
class FootswitchFunctionsListTest : public ::testing::Test
{
protected:
    // "P" for an unfrozen placeholder, "p" for a frozen one, otherwise the class's short name.
    std::string shape() const
    {
        // One letter for each row in row order, placeholders included, so three functions in a
        // list of five rows read like "MSUPp".
        std::string text;
        for (const AbstractFootswitchFunction* function : mList.toStdVector()) {
            if (const auto* placeholder = qobject_cast<const PlaceholderFootswitchFunction*>(function)) {
                text += placeholder->frozen() ? "p" : "P";
            } else if (qobject_cast<const FootswitchSceneFunction*>(function)) {
                text += "S";
            } else if (qobject_cast<const FootswitchMidiFunction*>(function)) {
                text += "M";
            } else if (qobject_cast<const UnsupportedFootswitchFunction*>(function)) {
                text += "U";
            } else {
                // Catches the kinds without a branch of their own, so an "F" does not tell which
                // of them the row holds.
                text += "F";
            }
        }
        return text;
    }

    // The list owns the returned object, and a reset destroys it, so a pointer from here must be
    // fetched again after one. A row outside the list throws, a negative one too, because the cast
    // turns it into a huge index.
    AbstractFootswitchFunction* at(int row) const
    {
        return mList.toStdVector().at(static_cast<std::size_t>(row));
    }

    // Plays the device reporting one function of this list's address. The tests read the rows
    // straight after the call, so the list must have taken the report by the time the emit
    // returns.
    void report(uint32_t index, const zorv::FootswitchFunction& value)
    {
        emit mAssignments.assignmentReported({kAddress, index}, value);
    }

    // The order of these members matters. They are built downwards and destroyed upwards, so the
    // managers and the current scene outlive the list that was given them, and the spies find a
    // finished list to connect to.
    FootswitchTypesRegistered mTypes;
    LogCapture mLog;
    RecordingPresetFootswitchAssignmentsManager mAssignments;
    RecordingScenesManager mScenes;
    CurrentSceneInfo mCurrentScene{&mScenes, nullptr};
    FootswitchFunctionsList mList{mAssignments, mScenes, mCurrentScene, kAddress};
    // The spies count everything since the list was made, resets included. A test that wants the
    // count of a single report clears them after its reset.
    QSignalSpy mItemChanged{&mList, &FootswitchFunctionsList::itemChanged};
    QSignalSpy mFirstChanged{&mList, &FootswitchFunctionsList::firstFunctionChanged};
    QSignalSpy mRowsChanged{&mList, &QAbstractItemModel::dataChanged};
};

TEST_F(FootswitchFunctionsListTest, ANewListHoldsFivePlaceholdersOnlyTheFirstOpen)
{
    EXPECT_EQ(shape(), "Ppppp");
    EXPECT_EQ(mList.rowCount(), 5);
    // Placeholders fill rows but are no assignments, hence five rows and a count of zero.
    EXPECT_EQ(mList.actualAssignmentsCount(), 0u);
    EXPECT_EQ(mList.firstFunction(), at(0));
    EXPECT_EQ(mList.data(mList.index(2), 0).value<QObject*>(), at(2));
    // The row objects are served under role 0 alone of the two roles tried here; asking under
    // Qt::UserRole yields an invalid variant.
    EXPECT_FALSE(mList.data(mList.index(2), Qt::UserRole).isValid());
    EXPECT_EQ(mList.roleNames().value(0), "footswitchFunctionModel");
}

TEST_F(FootswitchFunctionsListTest, ResetBuildsTheRowsFromTheDevicesList)
{
    mList.reset({midi(1), scene(zorv::SceneSlot::scene1), zorv::FtswTunerFunction{}});
    // The tuner value shows as an unsupported function, yet it keeps its row and counts as an
    // assignment. The first free row after the three is the open placeholder, the last one stays
    // frozen.
    EXPECT_EQ(shape(), "MSUPp");
    EXPECT_EQ(mList.actualAssignmentsCount(), 3u);
    // One announcement for the whole reset, not one for each row.
    EXPECT_EQ(mFirstChanged.count(), 1);

    // A QPointer turns null when its object is destroyed. Comparing raw addresses would prove
    // nothing, as a new object may be given the old one's memory.
    const QPointer<AbstractFootswitchFunction> before = at(0);
    mList.reset({midi(1), midi(2), midi(3), midi(4), midi(5)});
    EXPECT_EQ(shape(), "MMMMM");
    // Every function gets a new object, even when its value did not change.
    EXPECT_TRUE(before.isNull());

    mList.reset({});
    EXPECT_EQ(shape(), "Ppppp");
}

TEST_F(FootswitchFunctionsListTest, AReportForAFunctionOfTheSameKindUpdatesItInPlace)
{
    mList.reset({midi(1), midi(2)});
    mItemChanged.clear();
    // Kept to show that the report changes this very object. Whoever holds a pointer to it, such
    // as a view, stays valid across a report of the same kind.
    AbstractFootswitchFunction* second = at(1);
    report(1, midi(20));
    EXPECT_EQ(at(1), second);
    EXPECT_EQ(qobject_cast<FootswitchMidiFunction*>(second)->number(), 20);
    EXPECT_EQ(mItemChanged.count(), 1);
    // The row still holds the same object, so the model has no data change to announce; only the
    // list's own itemChanged is emitted.
    EXPECT_EQ(mRowsChanged.count(), 0);

    // Another address's reports are not this list's.
    emit mAssignments.assignmentReported({FootswitchAddress::Footswitch4, 1}, midi(30));
    EXPECT_EQ(qobject_cast<FootswitchMidiFunction*>(second)->number(), 20);
    // Taking a report must not send anything, or the device's report would come back to it as a
    // new request.
    EXPECT_TRUE(mAssignments.requests.empty());
}

TEST_F(FootswitchFunctionsListTest, AReportOfAnotherKindReplacesTheObjectAndOpensTheNextRow)
{
    mList.reset({midi(1), midi(2)});
    mFirstChanged.clear();
    mItemChanged.clear();

    report(0, scene(zorv::SceneSlot::scene1));
    // Row 0 changes from MIDI to scene and the other rows keep their kind, the open placeholder at
    // row 2 included.
    EXPECT_EQ(shape(), "SMPpp");
    EXPECT_EQ(mItemChanged.count(), 1);
    ASSERT_EQ(mRowsChanged.count(), 1);
    EXPECT_EQ(mRowsChanged.at(0).at(0).toModelIndex().row(), 0);
    // The first function is announced again because row 0 now holds another object, and the signal
    // carries the new one.
    ASSERT_EQ(mFirstChanged.count(), 1);
    EXPECT_EQ(mFirstChanged.at(0).at(0).value<AbstractFootswitchFunction*>(), at(0));

    // Index 2 is the open placeholder's row. Filling it opens row 3, while row 0 keeps its object,
    // so the first function is not announced a second time.
    report(2, midi(3));
    EXPECT_EQ(shape(), "SMMPp");
    EXPECT_EQ(mFirstChanged.count(), 1);

    // Beyond the five rows: nothing to show it in.
    report(5, midi(9));
    EXPECT_EQ(shape(), "SMMPp");
    EXPECT_EQ(mLog.linesContaining("function index 5"), 1);
}

TEST_F(FootswitchFunctionsListTest, AClearedFunctionClosesTheGapAndTheMovedFunctionsSendWithTheirNewIndex)
{
    mList.reset({midi(1), midi(2), midi(3), midi(4)});
    QSignalSpy cleared(&mList, &FootswitchFunctionsList::assignmentCleared);
    // Taken before the clear, so that the checks below can tell objects that moved from objects
    // made anew.
    AbstractFootswitchFunction* third = at(2);
    AbstractFootswitchFunction* fourth = at(3);

    // Clearing index 1 of four moves rows 2 and 3 up to 1 and 2, and row 3 becomes the open
    // placeholder.
    emit mAssignments.clearReported({kAddress, 1});
    EXPECT_EQ(shape(), "MMMPp");
    EXPECT_EQ(at(1), third);
    EXPECT_EQ(at(2), fourth);
    EXPECT_EQ(cleared.count(), 1);
    ASSERT_EQ(mRowsChanged.count(), 1);
    // The announced range runs from the cleared row to the last one, 1 to 4, since the rows behind
    // the gap shift. Row 0 is left out because nothing moved there.
    EXPECT_EQ(mRowsChanged.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(mRowsChanged.at(0).at(1).toModelIndex().row(), 4);

    // The moved functions are edited first. Had they kept their old indices, these edits would go
    // out as 3/2 and 3/3 and reach the wrong functions on the device.
    third->setColorA(FootswitchColors::Dim, Origin::User);
    fourth->setColorA(FootswitchColors::Dim, Origin::User);
    at(0)->setColorA(FootswitchColors::Dim, Origin::User);
    const auto requests = mAssignments.take();
    EXPECT_EQ(summary(requests), (Lines{"set 3/1", "set 3/2", "set 3/0"}));
    // The value belongs to the moved function as well: index 1 now carries controller 3, from the
    // function built by midi(3).
    EXPECT_EQ(ccOf(requests[0].value), 3u);
}

TEST_F(FootswitchFunctionsListTest,
       ClearAsksTheDeviceToEraseTheFirstFunctionOnceForEachAndScenesDeleteThemselves)
{
    // With nothing assigned there is nothing to erase, so no request goes out.
    mList.clear();
    EXPECT_TRUE(mAssignments.requests.empty());

    mList.reset({midi(1), scene(zorv::SceneSlot::scene3), midi(3)});
    mList.clear();
    // Both clears name index 0 because each cleared function closes the gap and brings the next
    // one to the front. Counting up instead, a clear of 0 and then of 1 would skip a function. The
    // scene function has no clear of its own here; it goes by deleting its scene, where scene3
    // counts as 2.
    EXPECT_EQ(summary(mAssignments.take()), (Lines{"clear 3/0", "clear 3/0"}));
    EXPECT_EQ(mScenes.take(), (std::vector<std::string>{"delete 2"}));
    // Nothing changes until the device reports.
    EXPECT_EQ(shape(), "MSMPp");
}

TEST_F(FootswitchFunctionsListTest, ReplaceSendsTheNewFunctionOrAClearAndLeavesTheRowsToTheReports)
{
    mList.reset({midi(1)});
    FootswitchMidiFunction replacement;
    replacement.setNumber(42, Origin::Device);
    PlaceholderFootswitchFunction empty;

    // Six calls give three requests. A function over a function or over the open placeholder is a
    // set, and a placeholder over a function is a clear. A frozen row, an object outside the list
    // and a placeholder over a placeholder send nothing.
    mList.replace(at(0), &replacement);
    mList.replace(at(0), &empty);
    mList.replace(at(1), &replacement);  // the open placeholder
    mList.replace(at(2), &replacement);  // a frozen one
    mList.replace(&replacement, &empty); // not in the list
    mList.replace(at(1), &empty);
    const auto requests = mAssignments.take();
    EXPECT_EQ(summary(requests), (Lines{"set 3/0", "clear 3/0", "set 3/1"}));
    EXPECT_EQ(ccOf(requests[0].value), 42u);
    // The requests alone change no row: the first function is still there although a clear was
    // asked for.
    EXPECT_EQ(shape(), "MPppp");
}

TEST_F(FootswitchFunctionsListTest, SharedDataCopiesTheCommonFieldsToTheOtherFunctionsAndSendsEachChange)
{
    mList.reset({midi(1), midi(2), midi(3)});
    AbstractFootswitchFunction* source = at(1);
    // Changes made with the device as origin send nothing, so the requests counted below come from
    // the sharing alone.
    source->setColorA(FootswitchColors::GreenFull, Origin::Device);
    source->setLabel("both", Origin::Device);

    mList.setSharedData(source);
    // Two fields differ, colour and label, and there are two other functions, which makes four
    // requests. The source at index 1 sends none.
    EXPECT_EQ(summary(mAssignments.take()), (Lines{"set 3/0", "set 3/0", "set 3/2", "set 3/2"}));
    EXPECT_EQ(at(0)->label(), "BOTH");
    EXPECT_EQ(at(2)->colorA(), FootswitchColors::GreenFull);
    // A null source has to be accepted; the call only needs to return.
    mList.setSharedData(nullptr);
}

// An edit of a function's own fields shows at once; the device's report of it is what confirms it, and one
// never confirmed goes back to the device's last word without sending anything.
TEST_F(FootswitchFunctionsListTest, EditsTheDeviceDidNotConfirmGoBackToItsLastReport)
{
    mList.reset({midi(1), midi(2)});
    auto* first = qobject_cast<FootswitchMidiFunction*>(at(0));
    auto* second = qobject_cast<FootswitchMidiFunction*>(at(1));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    QSignalSpy reports(first, &AbstractFootswitchFunction::reportsChanged);

    first->setLabel("wah", Origin::User);
    first->setNumber(64, Origin::User);
    second->setColorA(FootswitchColors::GreenFull, Origin::User);
    EXPECT_EQ(summary(mAssignments.take()), (Lines{"set 3/0", "set 3/0", "set 3/1"}));
    EXPECT_EQ(first->label(), "WAH");
    // Own edits show at once but do not count as reports, which is how an unconfirmed edit can be
    // told from a confirmed one.
    EXPECT_EQ(reports.count(), 0);

    // The device confirms the second function's colour only.
    zorv::FootswitchFunction confirmed = midi(2);
    std::get<zorv::FtswMidiFunction>(confirmed).colorA = static_cast<zorv::RgbColor>(FootswitchColors::GreenFull);
    report(1, confirmed);
    // The count is kept by each function for itself: the report of index 1 leaves the first
    // function unconfirmed.
    EXPECT_EQ(second->reports(), 1);
    EXPECT_EQ(first->reports(), 0);

    QSignalSpy labels(first, &AbstractFootswitchFunction::labelChanged);
    // The first function falls back to the values of the reset, an empty label and number 1. The
    // second keeps its green because the report above made that the device's last word.
    mList.restoreReported();
    EXPECT_EQ(first->label(), "");
    EXPECT_EQ(first->number(), 1);
    // The fallback is announced like any other change, so that whatever shows the label follows it
    // back.
    EXPECT_EQ(labels.count(), 1);
    EXPECT_EQ(second->colorA(), FootswitchColors::GreenFull);
    EXPECT_TRUE(mAssignments.requests.empty()) << "a restore sends nothing";
    EXPECT_EQ(reports.count(), 0) << "a restore is no report of the device";

    // Later edits are taken back to the newest report.
    zorv::FootswitchFunction reported = midi(7);
    report(0, reported);
    EXPECT_EQ(first->reports(), 1);
    first->setNumber(99, Origin::User);
    mList.restoreReported();
    // Back to 7 from the newest report, not to the 1 the list was reset with.
    EXPECT_EQ(first->number(), 7);
    mAssignments.take();
}

// The settings watch is one of the waits a test holds: held, an edit waits however long the device takes;
// run out, it goes back as if its time were up; released, an edit still waiting gets the list's own time.
TEST_F(FootswitchFunctionsListTest, ATestsHoldReachesTheSettingsWatch)
{
    mList.reset({midi(1)});
    // Far shorter than the 100 let pass below, so an edit that was not held would have run out by
    // then.
    mList.setConfirmationTimeout(10);
    auto* first = at(0);
    QSignalSpy unconfirmed(&mList, &FootswitchFunctionsList::settingsUnconfirmedChanged);
    // Kept in an optional so that the hold can be released in the middle of the test with reset().
    std::optional<HeldConfirmations> held(std::in_place);

    first->setLabel("wah", Origin::User);
    ASSERT_TRUE(mList.settingsPending());
    ASSERT_TRUE(letTimePass(100));
    EXPECT_TRUE(mList.settingsPending()) << "held past the list's own time";
    EXPECT_EQ(unconfirmed.count(), 0);
    EXPECT_EQ(first->label(), "WAH");

    // Ends the running wait while the hold itself stays in force, as the later edit shows by still
    // being pending.
    ConfirmationTimer::runOutForTest();
    EXPECT_FALSE(mList.settingsPending());
    EXPECT_TRUE(mList.settingsUnconfirmed());
    EXPECT_EQ(first->label(), "") << "back to the device's word";

    first->setLabel("lead", Origin::User);
    EXPECT_TRUE(mList.settingsPending()) << "a later edit is held still";
    held.reset();
    // wait() is satisfied only by a signal that arrives while it runs, so the earlier expiry
    // cannot be mistaken for this one. The 5000 is only an upper limit.
    ASSERT_TRUE(unconfirmed.wait(5000)) << "released, the list's own time runs";
    EXPECT_TRUE(mList.settingsUnconfirmed());
    EXPECT_EQ(first->label(), "");
    mAssignments.take();
}

TEST_F(FootswitchFunctionsListTest, SceneFunctionsShareTheListsScenesAndFollowSceneLoads)
{
    mScenes.names = {"Intro"};
    // A scene function made outside the list knows no scenes at first. The list lends it its own
    // manager, after which the default slot, scene1, reads as "Intro".
    FootswitchSceneFunction madeByTheViews;
    mList.shareScenesManager(&madeByTheViews);
    mList.shareCurrentSceneInfo(&madeByTheViews);
    mList.shareScenesManager(nullptr);
    EXPECT_EQ(madeByTheViews.name(), "Intro");

    mList.reset({scene(zorv::SceneSlot::scene1)});
    auto* function = qobject_cast<FootswitchSceneFunction*>(at(0));
    // Clears the count of the reset, so that the one below stands for the scene load alone.
    mItemChanged.clear();
    emit mScenes.loaded(zorv::SceneSlot::scene1, "Intro");
    EXPECT_TRUE(function->active());
    EXPECT_EQ(function->label(), "INTRO");
    // The new label is a change of the list's.
    EXPECT_EQ(mItemChanged.count(), 1);
}

// Adds the active-state object to the list's fixture. It starts without a list, and being a member
// of the derived class it is destroyed before the list it may hold.
class FootswitchActiveDataTest : public FootswitchFunctionsListTest
{
protected:
    FootswitchActiveData mData;
    QSignalSpy mActive{&mData, &FootswitchActiveData::activeChanged};
    QSignalSpy mMethod{&mData, &FootswitchActiveData::activationMethodChanged};
};

TEST_F(FootswitchActiveDataTest, FollowsTheFirstFunctionOfTheListItHolds)
{
    zorv::FtswMidiFunction first;
    first.switchType = zorv::FtswSwitchType::Momentary;
    mList.reset({first, midi(2)});
    QSignalSpy held(&mData, &FootswitchActiveData::assignmentsChanged);
    // The same list is set twice, once as a property and once through the setter. The second time
    // changes nothing and must neither announce nor connect again.
    mData.setProperty("assignments", QVariant::fromValue(&mList));
    mData.setAssignments(&mList);
    EXPECT_EQ(held.count(), 1);
    EXPECT_TRUE(mData.active());
    EXPECT_EQ(mData.activationMethod(), SwitchTypes::Momentary);
    EXPECT_EQ(mActive.count(), 1);

    // Followed once, whatever the number of model resets.
    at(0)->setActive(false, Origin::Device);
    // A single step, from 1 to 2, for a single change of the first function.
    EXPECT_EQ(mActive.count(), 2);
    EXPECT_FALSE(mData.active());

    // A report of the same kind updates the first function in place, and both the active state and
    // the activation method must follow. The default switch type reads as latching.
    report(0, midi(9));
    EXPECT_TRUE(mData.active());
    EXPECT_EQ(mData.activationMethod(), SwitchTypes::Latching);
}

TEST_F(FootswitchActiveDataTest, ToggleSetsEveryFunctionUpToTheFirstEmptyRowAndSendsEach)
{
    mList.reset({midi(1), midi(2), midi(3)});
    mData.setAssignments(&mList);
    mData.toggleActive();
    const auto requests = mAssignments.take();
    // The functions start out active, so the toggle switches all three off. The placeholders
    // behind them send nothing.
    EXPECT_EQ(summary(requests), (Lines{"set 3/0", "set 3/1", "set 3/2"}));
    for (const Request& request : requests) {
        EXPECT_FALSE(std::get<zorv::FtswMidiFunction>(request.value).isActive);
    }
}

TEST_F(FootswitchActiveDataTest, ToggleLeavesALooperOrALoneSingleNodeSwitchAlone)
{
    // No list is held yet, and toggling must cope with that.
    mData.toggleActive();
    // A looper in the first row stops the toggle for the whole switch, the MIDI function behind it
    // included.
    mList.reset({zorv::FtswLooperFunction{}, midi(2)});
    mData.setAssignments(&mList);
    mData.toggleActive();
    zorv::FtswOnOffFunction onOff;
    onOff.nodes = {{"G1", "ACD_Drive"}};
    // The list is reset but not set again: the active data keeps following it across resets.
    mList.reset({onOff});
    mData.toggleActive();
    EXPECT_TRUE(mAssignments.requests.empty());

    // The exception is for a single-node switch standing alone. With a second function beside it,
    // both are toggled.
    mList.reset({onOff, midi(2)});
    mData.toggleActive();
    EXPECT_EQ(summary(mAssignments.take()), (Lines{"set 3/0", "set 3/1"}));
}

TEST_F(FootswitchActiveDataTest, TheHeldListReadsNullOnceItIsGone)
{
    RecordingScenesManager scenes;
    // A list of its own, because the fixture's list lives until the test is over and could not be
    // destroyed here.
    auto list = std::make_unique<FootswitchFunctionsList>(mAssignments, scenes, mCurrentScene, kAddress);
    mData.setAssignments(list.get());
    list.reset();
    EXPECT_EQ(mData.assignments(), nullptr);
    QSignalSpy held(&mData, &FootswitchActiveData::assignmentsChanged);
    mData.setAssignments(nullptr);
    // The held list already reads null, so setting null is no change and is not announced.
    EXPECT_EQ(held.count(), 0);
    mData.toggleActive();
    EXPECT_TRUE(mAssignments.requests.empty());
}

} // namespace
