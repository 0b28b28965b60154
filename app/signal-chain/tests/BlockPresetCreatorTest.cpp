#include "signal-chain/BlockPresetCreator.h"

#include "RecordingBlockPresetManager.h"
#include "log/testing/LogCapture.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using PresetList = RecordingBlockPresetManager::PresetList;
using PresetMap = RecordingBlockPresetManager::PresetMap;

// The two empty strings and the false flag are fillers. Only the name, and in one test the
// favourite flag, differ between entries.
zorv::BlockPresetData entry(std::string name, bool favorite = false)
{
    return zorv::BlockPresetData{std::move(name), false, "", "", favorite};
}

// The device's list of a unit: the unit itself, then `count` block presets named "<prefix>1".. .
PresetList unitList(int count, const std::string& prefix = "P")
{
    // The list is one longer than count: unitList(2) holds three entries, of which the creator
    // should keep P1 and P2. unitList(0) still holds the unit's own entry, which is not the same
    // input as an empty list.
    PresetList list{entry("the unit itself")};
    for (int i = 1; i <= count; ++i) {
        list.push_back(entry(prefix + std::to_string(i)));
    }
    return list;
}

// GoogleTest builds a new fixture object for each test, so recorded requests, stored names and
// signal counts start from zero. Only the application object is shared between tests.
class BlockPresetCreatorTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The answers travel as posted events, which need an application object.
        if (QCoreApplication::instance() == nullptr) {
            // QCoreApplication keeps references to argc and argv for its whole life, so these must
            // be static and not locals of this function. The name is a writable array because argv
            // takes char*, and the list ends in a null pointer as argv does in main.
            static int argc = 1;
            static char name[] = "zq_signal_chain_tests";
            static char* argv[] = {name, nullptr};
            static QCoreApplication application(argc, argv);
        }
    }

    // Delivers every answer posted so far.
    static void deliver() { QCoreApplication::sendPostedEvents(); }

    // The order of these three members matters. The creator takes a pointer to the manager and the
    // spy connects to the creator, so each must exist before the next. Destruction runs the other
    // way round, so the manager outlives the creator.
    RecordingBlockPresetManager mManager;
    std::unique_ptr<BlockPresetCreator> mCreator = std::make_unique<BlockPresetCreator>(&mManager);
    QSignalSpy mNamesReceived{mCreator.get(), &BlockPresetCreator::blockPresetNamesReceived};
};

TEST_F(BlockPresetCreatorTest, SubscribesToOneUnitThenToAllUnitsInItsOwnContext)
{
    // The exact count of two also guards against a further subscription slipping in. The context
    // object matters because an answer posted to it is dropped once the creator is gone, which the
    // last test relies on.
    ASSERT_EQ(mManager.subscriptions.size(), 2U);
    EXPECT_EQ(mManager.subscriptions[0].name, "callOnBlockPresetUpdated");
    EXPECT_EQ(mManager.subscriptions[1].name, "callOnAllBlockPresetsReceived");
    EXPECT_EQ(mManager.subscriptions[0].context, mCreator.get());
    EXPECT_EQ(mManager.subscriptions[1].context, mCreator.get());
    EXPECT_TRUE(mManager.requests.isEmpty()); // nothing is asked of the device at construction
}

TEST_F(BlockPresetCreatorTest, RequestsReachTheDeviceUnchangedAndLeaveTheNamesAlone)
{
    // Known names are stored first, so that the end of the test can show that no request changed
    // them. The announcement this causes is cleared, and the final count of 0 then speaks for the
    // requests alone.
    mManager.answerUpdate(QStringLiteral("ACD_Amp"), unitList(2));
    deliver();
    mNamesReceived.clear();

    // The group number is zero-based in code but one-based in the recorded text: GuitarGroupId{2}
    // is written as G3, and MicGroupId{0} in the next test as M1. The preset indexes, by contrast,
    // are passed on as they are.
    const NodeId node("ACD_Amp2", GuitarGroupId{2});
    struct Case
    {
        std::function<void(BlockPresetCreator&)> call;
        QString request;
    };
    const std::vector<Case> cases = {
        {[&](auto& c) { c.saveBlockPreset(node, QStringLiteral("My Lead")); },
         QStringLiteral("requestSaveBlockPreset(G3$ACD_Amp2, My Lead)")},
        {[&](auto& c) { c.updateBlockPreset(node, 2); },
         QStringLiteral("requestUpdateBlockPreset(G3$ACD_Amp2, 2)")},
        {[](auto& c) { c.renameBlockPreset(QStringLiteral("ACD_Amp"), 1, QStringLiteral("Crunch")); },
         QStringLiteral("requestRenameBlockPreset(ACD_Amp, 1, Crunch)")},
        {[](auto& c) { c.requestPresetsForBlock(QStringLiteral("ACD_Amp")); },
         QStringLiteral("requestPresetsForBlock(ACD_Amp)")},
    };
    for (const Case& c : cases) {
        // Clearing before each call lets the comparison with a one-element list prove two things:
        // the text is right, and the call made no second request.
        mManager.requests.clear();
        c.call(*mCreator);
        EXPECT_EQ(mManager.requests, QStringList{c.request});
    }
    // Flushes whatever the requests might have posted. Without it, a wrongly triggered answer
    // would still be waiting in the queue and the checks below would pass regardless.
    deliver();
    EXPECT_EQ(mCreator->getPresetsForBlock(QStringLiteral("ACD_Amp")),
              (QStringList{QStringLiteral("P1"), QStringLiteral("P2")}));
    EXPECT_EQ(mNamesReceived.count(), 0);
}

TEST_F(BlockPresetCreatorTest, InvokableFromTheViews)
{
    // The views call by name with the arguments QML converts to.
    ASSERT_TRUE(QMetaObject::invokeMethod(mCreator.get(), "renameBlockPreset", Q_ARG(QString, "ACD_Amp"),
                                          Q_ARG(int, 3), Q_ARG(QString, "Solo")));
    // invokeMethod finds the method by name and argument type names, and returns false when no
    // invokable method fits. Changing the uint parameter to int, or dropping the invokable
    // marking, therefore fails here although the C++ callers would still compile.
    ASSERT_TRUE(QMetaObject::invokeMethod(mCreator.get(), "updateBlockPreset",
                                          Q_ARG(NodeId, NodeId("ACD_Amp", MicGroupId{0})), Q_ARG(uint, 4)));
    EXPECT_EQ(mManager.requests, (QStringList{QStringLiteral("requestRenameBlockPreset(ACD_Amp, 3, Solo)"),
                                              QStringLiteral("requestUpdateBlockPreset(M1$ACD_Amp, 4)")}));
    EXPECT_EQ(mCreator->property("totalBlockPresetsLimit"), QVariant(500));
}

TEST_F(BlockPresetCreatorTest, FailedRequestIsLoggedAndGoesNoFurther)
{
    LogCapture log;
    // A failing request is still recorded before it fails, which is why four requests are counted
    // below along with four error lines. Each of the four calls has to catch the failure itself,
    // since QML callers cannot handle a C++ exception.
    mManager.failRequests = true;

    EXPECT_NO_THROW(mCreator->saveBlockPreset(NodeId("ACD_Amp", GuitarGroupId{0}), QStringLiteral("X")));
    EXPECT_NO_THROW(mCreator->updateBlockPreset(NodeId("ACD_Amp", GuitarGroupId{0}), 1));
    EXPECT_NO_THROW(mCreator->renameBlockPreset(QStringLiteral("ACD_Amp"), 1, QStringLiteral("Y")));
    EXPECT_NO_THROW(mCreator->requestPresetsForBlock(QStringLiteral("ACD_Amp")));

    EXPECT_EQ(mManager.requests.size(), 4);
    EXPECT_EQ(log.linesContaining("device gone"), 4);
    EXPECT_EQ(log.linesContaining("[error]"), 4);
}

TEST_F(BlockPresetCreatorTest, UnitUpdateStoresTheSavedPresetNamesAndAnnouncesThem)
{
    // Starts with the unit's own entry alone, so the two names added next are the only saved
    // presets. The three-entry list must come out as two names, in the device's order.
    PresetList list = unitList(0);
    // The bytes are the UTF-8 form of the note sign in the expected list. A conversion as Latin-1
    // would turn them into three separate characters and fail the comparison.
    list.push_back(entry("Lead \xE2\x99\xAA"));
    list.push_back(entry("Rhythm", true));
    mManager.answerUpdate(QStringLiteral("ACD_Amp"), list);
    EXPECT_EQ(mNamesReceived.count(), 0); // the answer is queued, not called back on the spot
    deliver();

    const QStringList expected{QString::fromUtf8("Lead ♪"), QStringLiteral("Rhythm")};
    ASSERT_EQ(mNamesReceived.count(), 1);
    EXPECT_EQ(mNamesReceived[0][0].toString(), QStringLiteral("ACD_Amp"));
    EXPECT_EQ(mNamesReceived[0][1].toStringList(), expected);
    EXPECT_EQ(mCreator->getPresetsForBlock(QStringLiteral("ACD_Amp")), expected);
    EXPECT_TRUE(mCreator->blockHasPresets(QStringLiteral("ACD_Amp")));
    EXPECT_EQ(mCreator->getTotalBlockPresetsCount(), 2);
}

TEST_F(BlockPresetCreatorTest, UnitUpdateReplacesTheEarlierNamesAndAnnouncesEvenWithoutChange)
{
    // All three answers are queued before one delivery, so they are handled in the order posted:
    // three Old names, then New1, then New1 again. Names that were merged instead of replaced
    // would give a total of 4 or 5, not 1.
    mManager.answerUpdate(QStringLiteral("ACD_Amp"), unitList(3, "Old"));
    mManager.answerUpdate(QStringLiteral("ACD_Amp"), unitList(1, "New"));
    mManager.answerUpdate(QStringLiteral("ACD_Amp"), unitList(1, "New"));
    deliver();

    EXPECT_EQ(mNamesReceived.count(), 3);
    EXPECT_EQ(mCreator->getPresetsForBlock(QStringLiteral("ACD_Amp")), QStringList{QStringLiteral("New1")});
    EXPECT_EQ(mCreator->getTotalBlockPresetsCount(), 1);
}

TEST_F(BlockPresetCreatorTest, UnitWithoutSavedPresetsHasAnEmptyEntry)
{
    // Covers both shapes of "nothing saved": a list with just the unit, and a list with no entry
    // at all. The second one would break code that skips the first element without checking that
    // there is one.
    for (const PresetList& list : {unitList(0), PresetList{}}) {
        mNamesReceived.clear();
        mManager.answerUpdate(QStringLiteral("ACD_Amp"), list);
        deliver();

        ASSERT_EQ(mNamesReceived.count(), 1) << "list of " << list.size();
        EXPECT_TRUE(mNamesReceived[0][1].toStringList().isEmpty());
        // blockHasPresets tells whether the unit has an entry in the store, not whether that entry
        // holds names. Here it is true with an empty name list and a total of 0; it is false for a
        // unit that was not reported.
        EXPECT_TRUE(mCreator->blockHasPresets(QStringLiteral("ACD_Amp")));
        EXPECT_TRUE(mCreator->getPresetsForBlock(QStringLiteral("ACD_Amp")).isEmpty());
        EXPECT_EQ(mCreator->getTotalBlockPresetsCount(), 0);
    }
}

TEST_F(BlockPresetCreatorTest, UnknownUnitHasNoEntryAndAsksNothing)
{
    EXPECT_FALSE(mCreator->blockHasPresets(QStringLiteral("ACD_Amp")));
    EXPECT_TRUE(mCreator->getPresetsForBlock(QStringLiteral("ACD_Amp")).isEmpty());
    EXPECT_TRUE(mManager.requests.isEmpty());
}

TEST_F(BlockPresetCreatorTest, AllPresetsReplaceEveryEntrySilently)
{
    // ACD_Gone is stored first and then left out of the full answer. Its entry has to disappear,
    // which shows that the answer replaces the store and is not merged into it.
    mManager.answerUpdate(QStringLiteral("ACD_Gone"), unitList(2));
    deliver();
    mNamesReceived.clear();

    mManager.answerAll(
        PresetMap{{"ACD_Amp", unitList(2, "A")}, {"ACD_Delay", unitList(0)}, {"ACD_Empty", {}}});
    deliver();

    EXPECT_EQ(mNamesReceived.count(), 0);
    EXPECT_FALSE(mCreator->blockHasPresets(QStringLiteral("ACD_Gone")));
    EXPECT_TRUE(mCreator->getPresetsForBlock(QStringLiteral("ACD_Gone")).isEmpty());
    EXPECT_EQ(mCreator->getPresetsForBlock(QStringLiteral("ACD_Amp")),
              (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
    EXPECT_TRUE(mCreator->blockHasPresets(QStringLiteral("ACD_Delay")));
    EXPECT_TRUE(mCreator->blockHasPresets(QStringLiteral("ACD_Empty")));
    EXPECT_EQ(mCreator->getTotalBlockPresetsCount(), 2);

    // An empty map is a valid answer and clears the store. It must not be taken for "no news".
    mManager.answerAll({});
    deliver();
    EXPECT_FALSE(mCreator->blockHasPresets(QStringLiteral("ACD_Amp")));
    EXPECT_EQ(mCreator->getTotalBlockPresetsCount(), 0);
}

TEST_F(BlockPresetCreatorTest, LimitCountsSavedPresetsOfAllUnitsTogether)
{
    struct Case
    {
        int first;
        int second;
        bool reached;
    };
    // Each unit's own first entry is never counted: 300 + 199 saved presets come in lists of 301 and 200.
    const std::vector<Case> cases = {
        {0, 0, false}, {300, 199, false}, {300, 200, true}, {500, 0, true}, {450, 100, true}};
    for (const Case& c : cases) {
        // Each round replaces both units, so totals do not add up from one case to the next. The
        // limit counts as reached at exactly 500 and above it: 300 + 199 = 499 is below, 300 + 200
        // = 500 reaches it, and 450 + 100 = 550 is past it.
        mManager.answerAll(PresetMap{{"ACD_A", unitList(c.first)}, {"ACD_B", unitList(c.second)}});
        deliver();
        EXPECT_EQ(mCreator->getTotalBlockPresetsCount(), c.first + c.second);
        EXPECT_EQ(mCreator->blockPresetsLimitReached(), c.reached) << c.first << " + " << c.second;
        EXPECT_EQ(mCreator->getTotalBlockPresetsLimit(), 500);
        EXPECT_EQ(mCreator->property("totalBlockPresetsLimit"), QVariant(500));
    }

    // A unit's update moves the total as well: 300 + 200 down to 300 + 199.
    mManager.answerAll(PresetMap{{"ACD_A", unitList(300)}, {"ACD_B", unitList(200)}});
    // Posted after the full answer and delivered with it, so it is applied second. In the other
    // order the full answer would put ACD_B back to 200 and the total to 500.
    mManager.answerUpdate(QStringLiteral("ACD_B"), unitList(199));
    deliver();
    EXPECT_EQ(mCreator->getTotalBlockPresetsCount(), 499);
    EXPECT_FALSE(mCreator->blockPresetsLimitReached());
}

TEST_F(BlockPresetCreatorTest, AnswersForADestroyedCreatorAreDropped)
{
    // Both kinds of answer are posted while the creator is alive and are still queued when it is
    // destroyed. Qt removes the events posted to an object when that object is destroyed, so using
    // the creator as context is what keeps the callbacks from running.
    mManager.answerUpdate(QStringLiteral("ACD_Amp"), unitList(1));
    mManager.answerAll(PresetMap{{"ACD_Amp", unitList(1)}});
    mCreator.reset();
    deliver(); // must not reach the destroyed object
    SUCCEED();
}

} // namespace
