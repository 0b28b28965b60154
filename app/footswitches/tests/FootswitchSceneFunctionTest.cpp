/*
 * Checks a scene function: a footswitch function whose name, label and active state come from the
 * scenes manager and the current scene, and not from its own stored value. Tests play the device
 * by emitting the manager's signals or by calling update(), then compare the order of the signals
 * the function sent. Requests to the scenes manager and values sent for the function are recorded
 * separately. The function's MIDI list is tested along with it, since its edits go out as part of
 * the function's value.
 */
#include "footswitches/FootswitchSceneFunction.h"
#include "device-bridge/testing/RecordingScenesManager.h"
#include "footswitches/tests/FootswitchTestSupport.h"
#include "log/testing/LogCapture.h"
#include "signal-chain/CurrentSceneInfo.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using Origin = AbstractFootswitchFunction::DataOrigin;
using zorv::SceneSlot;

// Sets the slot alone and leaves the other fields at the defaults of the value type.
zorv::FtswSceneFunction sceneValue(SceneSlot slot)
{
    zorv::FtswSceneFunction value;
    value.sceneSlot = slot;
    return value;
}

class FootswitchSceneFunctionTest : public ::testing::Test
{
protected:
    // The members exist before this body runs, so mSignals is already attached to the function.
    // The connections added here put the scene function's own signals into the same record, which
    // lets a test compare the order of all of them.
    FootswitchSceneFunctionTest()
    {
        mScenes.names = {"Verse", "Chorus", "Solo"};
        mFunction.setScenesManager(&mScenes);
        mFunction.setCurrentSceneInfoProvider(&mCurrentScene);
        // The connection is tied to the context object and ends with it, so the lambda is not
        // called once that is gone.
        QObject::connect(&mFunction, &FootswitchSceneFunction::nameChanged, mSignals.context(),
                         [this](const QString& name) { mSignals.note("name:" + name.toStdString()); });
        QObject::connect(
            &mFunction, &FootswitchSceneFunction::spilloverChanged, mSignals.context(),
            [this](bool on) { mSignals.note(std::string("spillover:") + (on ? "true" : "false")); });
        QObject::connect(&mFunction, &FootswitchSceneFunction::sceneCreated, mSignals.context(),
                         [this] { mSignals.note("sceneCreated"); });
    }

    // Announces a loaded scene as the manager would. The function is not asked for anything, so no
    // load request is recorded.
    void loadScene(SceneSlot slot) { emit mScenes.loaded(slot, mScenes.getSceneName(slot)); }

    FootswitchTypesRegistered mTypes;
    LogCapture mLog;
    RecordingScenesManager mScenes;
    CurrentSceneInfo mCurrentScene{&mScenes, nullptr};
    // Scene2 is the second name, "Chorus", and appears as 1 in the manager's requests, which count
    // from zero.
    FootswitchSceneFunction mFunction{sceneValue(SceneSlot::scene2)};
    FunctionSignals mSignals{mFunction};
};

TEST_F(FootswitchSceneFunctionTest, ANewFunctionHasTheDefaultsOfANewScene)
{
    const FootswitchSceneFunction function;
    EXPECT_EQ(function.sceneSlot(), SceneSlot::scene1);
    EXPECT_TRUE(function.spillover());
    EXPECT_FALSE(function.ampControl1());
    EXPECT_FALSE(function.ampControl2());
    EXPECT_TRUE(function.midiList()->empty());
    EXPECT_EQ(function.midiList()->rowCount(), 0);
    // Without a scenes manager it has no name and asks nothing.
    EXPECT_EQ(function.name(), "");
    EXPECT_FALSE(function.active());
}

TEST_F(FootswitchSceneFunctionTest, WritingActiveFromTheViewsLoadsScenesAndStoresNothing)
{
    loadScene(SceneSlot::scene1);
    mSignals.take();
    mFunction.setProperty("active", true);
    EXPECT_EQ(mScenes.take(), (std::vector<std::string>{"load 1"}));
    // Switching off a function whose scene is not the loaded one must not disturb the scene that
    // is, so nothing is asked.
    mFunction.setProperty("active", false);
    EXPECT_TRUE(mScenes.take().empty());
    // Writing active only asks for a scene. The function's own state changes when the load is
    // announced.
    EXPECT_TRUE(mSignals.take().empty());

    loadScene(SceneSlot::scene2);
    EXPECT_TRUE(mFunction.active());
    EXPECT_TRUE(mFunction.sceneIsLoaded());
    mFunction.setProperty("active", false);
    // Switching off the loaded scene is itself a load, of slot 8, and not a request without a
    // scene.
    EXPECT_EQ(mScenes.take(), (std::vector<std::string>{"load 8"}));
}

TEST_F(FootswitchSceneFunctionTest, ItFollowsTheCurrentSceneAndNeverReadsActiveBeforeOneIsKnown)
{
    EXPECT_FALSE(mFunction.active());
    loadScene(SceneSlot::scene2);
    // The label follows the name before other listeners hear of it.
    EXPECT_EQ(mSignals.take(), (Events{"label:CHORUS", "name:Chorus", "active:true"}));
    loadScene(SceneSlot::baseScene);
    // The label is unchanged and so not repeated. The name is, although it is the same.
    EXPECT_EQ(mSignals.take(), (Events{"name:Chorus", "active:false"}));
}

TEST_F(FootswitchSceneFunctionTest, TheNameIsTheScenesAndTheLabelFollowsItUpperCased)
{
    mFunction.rerfeshNameAndState();
    EXPECT_EQ(mFunction.name(), "Chorus");
    EXPECT_EQ(mFunction.shortName(), "Chorus");
    EXPECT_EQ(mFunction.label(), "CHORUS");
    EXPECT_EQ(mSignals.take(), (Events{"label:CHORUS", "name:Chorus", "active:false"}));
    // A label that follows the scene's name is not an edit, so nothing is sent to the device for
    // it.
    EXPECT_TRUE(mSignals.sent.empty());
    // Compared with the upper-cased label, a name in mixed case is announced on every refresh.
    mFunction.refreshName();
    EXPECT_EQ(mSignals.take(), (Events{"name:Chorus"}));

    mFunction.setProperty("name", "Bridge");
    // A rename goes to the scenes manager, and the function keeps the old name until the manager
    // announces the new one.
    EXPECT_EQ(mScenes.take(), (std::vector<std::string>{"rename 1 Bridge"}));
    EXPECT_EQ(mFunction.name(), "Chorus");
    mScenes.names[1] = "Bridge";
    emit mScenes.renamed(SceneSlot::scene2, "Bridge");
    EXPECT_EQ(mFunction.label(), "BRIDGE");
}

TEST_F(FootswitchSceneFunctionTest, DataCarriesTheCurrentStateAndTheScenesName)
{
    // Loaded before the second function is made, so that it finds the current scene already known
    // when it is given the provider.
    loadScene(SceneSlot::scene2);
    zorv::FtswSceneFunction stored = sceneValue(SceneSlot::scene2);
    // The stored state and label are both out of date on purpose: the value handed out must take
    // them from the scene instead.
    stored.isActive = false;
    stored.customLabel = "OLD";
    FootswitchSceneFunction function(stored);
    function.setScenesManager(&mScenes);
    function.setCurrentSceneInfoProvider(&mCurrentScene);
    const auto data = std::get<zorv::FtswSceneFunction>(*function.data());
    EXPECT_TRUE(data.isActive);
    // The value carries the name in its own case, "Chorus", whereas label() would give "CHORUS".
    EXPECT_EQ(data.customLabel, "Chorus");
}

TEST_F(FootswitchSceneFunctionTest, MidiRowsAreAskedForAndShownWhenTheDeviceReportsThem)
{
    SceneMIDIList& list = *mFunction.midiList();
    // Set to fatal, the tester aborts as soon as the model breaks a rule of item models, for
    // instance by announcing a row wrongly.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy asked(&list, &SceneMIDIList::listChanged);

    list.append(1, 5, SceneMIDIList::kCcOffValue, 0);
    // Appending only asks. The row is missing until a report brings it, although the request
    // already carries a list of one.
    EXPECT_EQ(list.rowCount(), 0);
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0).at(0).value<std::vector<zorv::OnLoadMidiMessageFunction>>().size(), 1u);
    // The list's request is passed on as the whole function's value, since MIDI messages are no
    // separate item on the device's side here.
    ASSERT_EQ(mSignals.sent.size(), 1u);
    const auto sent = std::get<zorv::FtswSceneFunction>(mSignals.sent[0]);
    ASSERT_EQ(sent.midiData.size(), 1u);
    EXPECT_EQ(sent.midiData[0].pcValue, 5u);
    EXPECT_EQ(sent.midiData[0].ccNumber, 128u);

    QSignalSpy emptiness(&list, &SceneMIDIList::emptyChanged);
    // Feeds the sent value back as the device's report, which is what makes the row appear.
    mFunction.update(sent);
    EXPECT_EQ(list.rowCount(), 1);
    EXPECT_EQ(list.data(list.index(0), SceneMIDIList::ProgramChangeRole), 5);
    EXPECT_FALSE(list.data(list.index(0), Qt::DisplayRole).isValid());
    ASSERT_EQ(emptiness.count(), 1);
    EXPECT_FALSE(emptiness.at(0).at(0).toBool());
}

TEST_F(FootswitchSceneFunctionTest, FieldEditsChangeTheRowAtOnceAndBadIndicesDoNothing)
{
    zorv::FtswSceneFunction value = sceneValue(SceneSlot::scene2);
    value.midiData = {{1, 10, 20, 30}, {2, 11, 21, 31}};
    FootswitchSceneFunction function(value);
    // This test makes its own function with two rows, so it needs a recorder of its own; the
    // fixture's listens to another function.
    FunctionSignals recorded(function);
    SceneMIDIList& list = *function.midiList();
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy asked(&list, &SceneMIDIList::listChanged);
    QSignalSpy rows(&list, &QAbstractItemModel::dataChanged);
    EXPECT_FALSE(list.empty());

    // None of these four calls may ask for anything. Row 1 already has program 11, and -1 and 2
    // lie outside the rows 0 and 1.
    list.updatePC(1, 11);
    list.remove(-1);
    list.remove(2);
    list.updateCC(2, 5);
    EXPECT_EQ(asked.count(), 0);

    list.updatePC(1, 99);
    // Unlike an added or removed row, an edited field is visible before the device reports it.
    EXPECT_EQ(list.data(list.index(1), SceneMIDIList::ProgramChangeRole), 99);
    ASSERT_EQ(asked.count(), 1);
    ASSERT_EQ(rows.count(), 1);
    EXPECT_EQ(rows.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(std::get<zorv::FtswSceneFunction>(recorded.sent.at(0)).midiData[1].pcValue, 99u);

    list.remove(0);
    // The request already holds one message, but both rows stay until a report takes the removed
    // one away.
    EXPECT_EQ(list.rowCount(), 2);
    EXPECT_EQ(std::get<zorv::FtswSceneFunction>(recorded.sent.at(1)).midiData.size(), 1u);
}

TEST_F(FootswitchSceneFunctionTest, AFunctionWhoseSceneIsDeletedFallsSilentUntilANewSceneIsAskedFor)
{
    emit mScenes.deleted(SceneSlot::scene2);
    // Drops whatever the deletion itself announced; the silence is measured from here.
    mSignals.take();
    loadScene(SceneSlot::scene2);
    mFunction.setSpillover(false, Origin::User);
    EXPECT_TRUE(mSignals.take().empty());

    // An empty name is refused without a request to the manager.
    mFunction.createAssociatedScene("", PresetSceneSlot::Scene1);
    EXPECT_TRUE(mScenes.take().empty());
    mFunction.createAssociatedScene("Outro", PresetSceneSlot::Scene1);
    // The second argument names the scene to start from; Scene1 goes out as 0.
    EXPECT_EQ(mScenes.take(), (std::vector<std::string>{"create Outro from 0"}));
    mScenes.names.push_back("Outro");
    // The function was waiting for a scene, so it takes the slot of the one announced. Scene4
    // belongs to the fourth name, "Outro".
    emit mScenes.created(SceneSlot::scene4, "Outro");
    EXPECT_EQ(mFunction.sceneSlot(), SceneSlot::scene4);
    const Events events = mSignals.take();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "label:OUTRO");
    // Searched for anywhere in the record, since only the label's place at the front is laid down.
    EXPECT_NE(std::find(events.begin(), events.end(), "sceneCreated"), events.end());

    // Another function's scene created: refreshed, but it stays where it is.
    emit mScenes.created(SceneSlot::scene5, "Other");
    // The function no longer waits for a scene, so another creation does not move it away from its
    // slot.
    EXPECT_EQ(mFunction.sceneSlot(), SceneSlot::scene4);

    mFunction.deleteAssociatedScene();
    mFunction.loadAssociatedScene();
    mFunction.unloadAssociatedScene();
    // Deleting and loading use the adopted slot, 3 for scene4, while unloading asks for slot 8 as
    // switching off does.
    EXPECT_EQ(mScenes.take(), (std::vector<std::string>{"delete 3", "load 3", "load 8"}));
}

TEST_F(FootswitchSceneFunctionTest, ADeviceReportAppliesEveryFieldWithoutSending)
{
    zorv::FtswSceneFunction reported = sceneValue(SceneSlot::scene2);
    reported.spillover = false;
    mFunction.update(reported);
    // Read before take(): the spillover change is not among the events when update() returns and
    // turns up last in what take() gives.
    EXPECT_EQ(mSignals.events, (Events{"active:false", "label:CHORUS", "name:Chorus", "active:false"}));
    EXPECT_EQ(mSignals.take().back(), "spillover:false");
    EXPECT_TRUE(mSignals.sent.empty());

    reported.sceneSlot = SceneSlot::scene3;
    reported.ampControl2 = true;
    mFunction.update(reported);
    EXPECT_EQ(mFunction.sceneSlot(), SceneSlot::scene3);
    EXPECT_TRUE(mFunction.ampControl2());
    // A report may move the function to another slot, and the name then comes from the new scene,
    // the third in the list.
    EXPECT_EQ(mFunction.name(), "Solo");
    EXPECT_TRUE(mSignals.sent.empty());

    // A value of another kind cannot be applied to this object and is logged. The list handles a
    // change of kind by making a new object.
    mFunction.update(zorv::FtswTapFunction{});
    EXPECT_EQ(mLog.linesContaining("AbstractFootswitchFunction update type mismatch"), 1);
}

TEST_F(FootswitchSceneFunctionTest, OwnFlagsAreSentFromTheViewsAndAnnouncedAfterTheCall)
{
    mFunction.setProperty("ampControl1", true);
    EXPECT_EQ(mSignals.events, (Events{"data"}));
    EXPECT_TRUE(std::get<zorv::FtswSceneFunction>(mSignals.sent.at(0)).ampControl1);
    mFunction.setProperty("spillover", true);
    // Spillover is on by default, so writing true changes nothing and the count stays at the one
    // value sent for the amp control.
    EXPECT_EQ(mSignals.sent.size(), 1u);
}

TEST_F(FootswitchSceneFunctionTest, ReplacingTheScenesManagerEndsTheOldSubscriptions)
{
    RecordingScenesManager other;
    other.names = {"A", "B"};
    mFunction.setScenesManager(&other);
    // Drops the signals of the switch itself, so that the next check sees only what the old
    // manager still causes.
    mSignals.take();
    emit mScenes.renamed(SceneSlot::scene2, "Changed");
    EXPECT_TRUE(mSignals.take().empty());
    emit other.renamed(SceneSlot::scene2, "B");
    EXPECT_EQ(mSignals.take(), (Events{"label:B", "name:B", "active:false"}));
}

} // namespace

TEST_F(FootswitchSceneFunctionTest, TheViewsSelectOneOfTheEightScenesAndNothingElse)
{
    struct Case
    {
        // A plain int, so that the table can hold numbers that name no slot, such as -1 and 42.
        int slot;
        SceneSlot expected;
        // The total so far and not the warnings of this row: the log is not emptied between rows,
        // so the three refusals count 1, 2, 3.
        int warnings;
    };
    const Case cases[] = {
        {PresetSceneSlot::Scene3, SceneSlot::scene3, 0},
        {PresetSceneSlot::Scene8, SceneSlot::scene8, 0},
        {PresetSceneSlot::Scene1, SceneSlot::scene1, 0},
        {PresetSceneSlot::BaseScene, SceneSlot::scene1, 1},
        {-1, SceneSlot::scene1, 2},
        {42, SceneSlot::scene1, 3},
    };
    for (const Case& row : cases) {
        // The cast carries numbers outside the enumeration to the function as they are, so it has
        // to check the range itself.
        mFunction.selectScene(static_cast<PresetSceneSlot::Slot>(row.slot));
        // The three refused rows come after Scene1 was chosen, and the slot still reads scene1
        // after each of them.
        EXPECT_EQ(mFunction.sceneSlot(), row.expected) << row.slot;
        const auto held = mFunction.data();
        ASSERT_TRUE(held.has_value());
        EXPECT_EQ(std::get<zorv::FtswSceneFunction>(*held).sceneSlot, row.expected) << row.slot;
        EXPECT_EQ(mLog.linesContaining("refused scene slot"), row.warnings) << row.slot;
    }
    // Choosing the scene of a function to be assigned asks the device nothing.
    EXPECT_TRUE(mScenes.take().empty());
}
