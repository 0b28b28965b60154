/*
 * Tests the scenes manager from both of its sides without a device. Reports are played by emitting
 * the signals of the recording scenes manager, and what the manager tells its views is gathered as
 * text in mHeard; commands are called on the manager, and what it sends on is read from mScenes.
 * So take() answers "what did the views hear" and mScenes.take() "what was the device asked".
 * Reports act at once, so no test runs an event loop. Slots appear as numbers: Scene1 is 0, Scene8
 * is 7 and the base scene is 8.
 */
#include "library/ScenesManager.h"
#include "device-bridge/testing/RecordingScenesManager.h"
#include "library/LibraryQmlTypes.h"
#include "log/testing/LogCapture.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using zorv::SceneSlot;

// A scene name the views must show as it is: letters outside Latin-1 and a character outside the BMP.
const std::string kUnicodeName = "Ünïcødé Λ \xF0\x9F\x8E\xB8";

// Accepts numbers that name no slot as well, such as 9 or -1, which the tests report on purpose.
SceneSlot scene(int number)
{
    return static_cast<SceneSlot>(number);
}

std::string text(PresetSceneSlot::Slot slot)
{
    return std::to_string(static_cast<int>(slot));
}

// Brackets make an empty list visible: no names give "[]", two give "[A,B]".
std::string joined(const std::vector<QString>& names)
{
    std::string result;
    for (const QString& name : names) {
        result += (result.empty() ? "" : ",") + name.toStdString();
    }
    return "[" + result + "]";
}

// The manager over the recording scenes manager; every signal it emits is noted in order, the names as
// they were sent with it.
class ScenesManagerTest : public ::testing::Test
{
protected:
    // The manager already exists when these connections are made, so anything it emits while being
    // constructed is not noted. The first word of each note names the signal, and the expected
    // strings in all tests rely on these spellings.
    ScenesManagerTest()
    {
        connect(&ScenesManager::baseSceneLoadedChanged,
                [this](bool loaded) { note(std::string("base ") + (loaded ? "1" : "0")); });
        connect(&ScenesManager::currentPresetScenesReceived,
                [this](const std::vector<QString>& names) { note("received " + joined(names)); });
        connect(&ScenesManager::currentPresetScenesChanged,
                [this](const std::vector<QString>& names) { note("names " + joined(names)); });
        connect(&ScenesManager::currentSceneSlotChanged,
                [this](PresetSceneSlot::Slot slot) { note("current " + text(slot)); });
        connect(&ScenesManager::sceneLoaded,
                [this](PresetSceneSlot::Slot slot) { note("loaded " + text(slot)); });
        connect(&ScenesManager::sceneCreated, [this](PresetSceneSlot::Slot slot, const QString& name) {
            note("created " + text(slot) + " " + name.toStdString());
        });
        connect(&ScenesManager::sceneNameChanged, [this](PresetSceneSlot::Slot slot, const QString& name) {
            note("renamed " + text(slot) + " " + name.toStdString());
        });
        connect(&ScenesManager::sceneDeleted,
                [this](PresetSceneSlot::Slot slot) { note("deleted " + text(slot)); });
        connect(&ScenesManager::sceneMoved, [this](PresetSceneSlot::Slot from, PresetSceneSlot::Slot to) {
            note("moved " + text(from) + " " + text(to));
        });
    }

    // Sender and context are both the manager, so the slot runs directly inside the emit and the
    // note is there when the emit returns.
    template <typename Signal, typename Slot>
    void connect(Signal signal, Slot slot)
    {
        QObject::connect(&mManager, signal, &mManager, slot);
    }

    void note(const std::string& event) { mHeard.push_back(event); }

    // Returns what was heard since the last take and starts afresh, so each check covers only the
    // steps after the previous one.
    Strings take()
    {
        Strings taken;
        taken.swap(mHeard);
        return taken;
    }

    // The device reports scene `number` loaded; what that emitted is dropped.
    void loadedByDevice(int number)
    {
        // Clears everything heard so far, not just the effects of this load. Call it to set up a
        // state, never between an action and the check of its signals.
        emit mScenes.loaded(scene(number), QString());
        mHeard.clear();
    }

    void namesFromDevice(const std::vector<std::string>& names)
    {
        // Replaces the names and leaves the current slot alone; like loadedByDevice, it also drops
        // notes that were not taken yet.
        emit mScenes.listReceived(names);
        mHeard.clear();
    }

    LogCapture mLog;
    // Declared before the manager that is given its address, so it is built first and destroyed
    // last; the manager can still drop its subscriptions while it goes.
    RecordingScenesManager mScenes;
    ScenesManager mManager{&mScenes};
    Strings mHeard;
};

// Covers the state before the first report, and that a manager subscribes exactly once to each
// report and unsubscribes when destroyed.
TEST_F(ScenesManagerTest, StartsOnTheBaseSceneWithoutNamesAndFollowsEveryReportUntilItGoes)
{
    EXPECT_EQ(mManager.currentSceneSlot(), PresetSceneSlot::BaseScene);
    EXPECT_TRUE(mManager.baseSceneLoaded());
    EXPECT_TRUE(mManager.currentScenes().empty());
    EXPECT_FALSE(mManager.scenesLimitReached());
    EXPECT_EQ(mManager.parent(), nullptr);

    // SIGNAL turns each signature into plain text that the compiler does not check against the
    // class, so the types have to be spelled as in the signal declarations.
    const std::vector<const char*> reports = {
        SIGNAL(loaded(zorv::SceneSlot, QString)),        SIGNAL(created(zorv::SceneSlot, QString)),
        SIGNAL(renamed(zorv::SceneSlot, QString)),       SIGNAL(deleted(zorv::SceneSlot)),
        SIGNAL(moved(zorv::SceneSlot, zorv::SceneSlot)), SIGNAL(listReceived(std::vector<std::string>)),
    };
    for (const char* report : reports) {
        EXPECT_EQ(mScenes.subscribers(report), 1) << report;
    }

    // A second manager on the same bridge adds one subscriber and takes only its own away: the
    // count goes from 1 to 2 and back to 1.
    auto other = std::make_unique<ScenesManager>(&mScenes);
    EXPECT_EQ(mScenes.subscribers(reports.front()), 2);
    other.reset();
    for (const char* report : reports) {
        EXPECT_EQ(mScenes.subscribers(report), 1) << report;
    }
    // Neither construction nor destruction sends the device a command.
    EXPECT_TRUE(mScenes.take().empty());
}

// Fixes the order of the signals too: the new slot first, then the load, then the base flag. The
// slot is told on a change only, the other two on every load.
TEST_F(ScenesManagerTest, ASceneLoadMovesTheCurrentSlotOnlyWhenItChangesAndAlwaysTellsTheBaseSceneFlag)
{
    emit mScenes.loaded(SceneSlot::scene3, QStringLiteral("Lead"));
    EXPECT_EQ(take(), (Strings{"current 2", "loaded 2", "base 0"}));
    EXPECT_EQ(mManager.currentSceneSlot(), PresetSceneSlot::Scene3);
    EXPECT_FALSE(mManager.baseSceneLoaded());

    emit mScenes.loaded(SceneSlot::scene3, QStringLiteral("Lead"));
    EXPECT_EQ(take(), (Strings{"loaded 2", "base 0"}));

    // Slot 7 is the last ordinary scene and slot 8 the base scene, so these two loads check the
    // edge at which the flag turns.
    emit mScenes.loaded(SceneSlot::scene8, QString());
    EXPECT_EQ(take(), (Strings{"current 7", "loaded 7", "base 0"}));

    emit mScenes.loaded(SceneSlot::baseScene, QString());
    EXPECT_EQ(take(), (Strings{"current 8", "loaded 8", "base 1"}));
    EXPECT_TRUE(mManager.baseSceneLoaded());

    emit mScenes.loaded(SceneSlot::baseScene, QString());
    EXPECT_EQ(take(), (Strings{"loaded 8", "base 1"}));
    EXPECT_TRUE(mLog.take().empty());
}

TEST_F(ScenesManagerTest, ALoadOfASlotThatIsNoSceneIsIgnoredAndLogged)
{
    // Starts from a scene other than the base scene, so that a wrong fallback to the initial state
    // would show.
    loadedByDevice(4);
    // The device's slots are unsigned: the largest reads as -1 here.
    for (int slot : {9, -1}) {
        // 9 is the first number past the base scene. Both reports have to vanish whole: not even
        // "loaded" or "base" may be heard.
        emit mScenes.loaded(scene(slot), QString());
    }
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(mManager.currentSceneSlot(), PresetSceneSlot::Scene5);
    EXPECT_FALSE(mManager.baseSceneLoaded());
    EXPECT_EQ(mLog.linesContaining("ignored load of scene slot 9"), 1);
    EXPECT_EQ(mLog.linesContaining("ignored load of scene slot -1"), 1);
}

// With from, to and the current slot c: the moved scene itself goes to the target; a scene between
// them closes the gap or makes room by one; the others stay. Moving 1 to 4 puts a current 3 at 2,
// moving 4 to 1 puts a current 2 at 3, and a current 5 is untouched by a move from 0 to 2.
TEST_F(ScenesManagerTest, AMovedSceneCarriesTheCurrentSlotAlongOrShiftsItByOne)
{
    struct Case
    {
        int from;
        int to;
        int current;
        int after;
        // Whether the current slot is told, even when it keeps its value.
        bool told;
    };
    // A slot is told when it lies between from and to, both included. The row {2, 2, 2, 2} is such
    // a case: nothing changes, yet the current slot is told.
    const std::vector<Case> cases = {
        {1, 4, 3, 2, true},
        {4, 1, 2, 3, true},
        {4, 3, 3, 4, true},
        {3, 5, 3, 5, true},
        {0, 7, 7, 6, true},
        {7, 0, 0, 1, true},
        {2, 2, 2, 2, true},
        {0, 2, 5, 5, false},
        {5, 7, 2, 2, false},
        {0, 7, 8, 8, false},
        // The base scene never moves and nothing moves onto it; slots beyond the scenes name nothing.
        {8, 2, 8, 8, false},
        {2, 8, 2, 2, false},
        {9, 0, 3, 3, false},
        {-1, 5, 3, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to) + " at " +
                     std::to_string(c.current));
        // The rows share one manager, so each sets its own starting slot.
        loadedByDevice(c.current);
        emit mScenes.moved(scene(c.from), scene(c.to));
        // The move is passed on to the views in every row, even where it is ignored for the
        // current slot. No "names" line follows because this test never gives the manager any
        // names.
        Strings expected = {"moved " + std::to_string(c.from) + " " + std::to_string(c.to)};
        if (c.told) {
            expected.push_back("current " + std::to_string(c.after));
        }
        EXPECT_EQ(take(), expected);
        EXPECT_EQ(mManager.currentSceneSlot(), c.after);
        // A move leaves the base flag as the last load set it.
        EXPECT_EQ(mManager.baseSceneLoaded(), c.current == 8);
    }
    // Counts the last four rows of the table; a further row with an invalid slot raises this
    // number. The row with the current slot 8 and a move from 0 to 7 is valid and logs nothing.
    EXPECT_EQ(mLog.linesContaining("ignored move of scene slot"), 4);
}

// The name is taken out first and put back at the target index of the shortened list: moving 0 to
// 2 in A,B,C,D leaves B,C,D and then gives B,C,A,D.
TEST_F(ScenesManagerTest, TheNamesFollowAMoveAsTheDevicesListDoes)
{
    struct Case
    {
        int from;
        int to;
        std::string names; // empty: unchanged and not told
    };
    // The rows without names have a slot outside the four names, such as 7, 8 or -1, or move a
    // scene onto itself.
    const std::vector<Case> cases = {
        {0, 2, "[B,C,A,D]"}, {3, 1, "[A,D,B,C]"}, {0, 3, "[B,C,D,A]"}, {3, 0, "[D,A,B,C]"}, {1, 7, ""},
        {7, 1, ""},          {2, 2, ""},          {8, 0, ""},          {-1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        namesFromDevice({"A", "B", "C", "D"});
        emit mScenes.moved(scene(c.from), scene(c.to));
        // No "current" line is expected: the manager is still on the base scene, which no move
        // shifts.
        Strings expected = {"moved " + std::to_string(c.from) + " " + std::to_string(c.to)};
        if (!c.names.empty()) {
            expected.push_back("names " + c.names);
        }
        EXPECT_EQ(take(), expected);
        EXPECT_EQ(joined(mManager.currentScenes()), c.names.empty() ? "[A,B,C,D]" : c.names);
    }
}

TEST_F(ScenesManagerTest, NamesFollowTheDevicesReportsAndReportsBeyondThemChangeNothing)
{
    emit mScenes.listReceived({"Verse", kUnicodeName, "Solo"});
    const std::string start = "[Verse," + kUnicodeName + ",Solo]";
    // A list from the device is told twice, first as received and then as the changed names.
    EXPECT_EQ(take(), (Strings{"received " + start, "names " + start}));
    // Stops the test here on a wrong size, before the element access below could run past the end.
    ASSERT_EQ(mManager.currentScenes().size(), 3u);
    EXPECT_EQ(mManager.currentScenes()[1], QString::fromUtf8(kUnicodeName.c_str()));

    struct Case
    {
        const char* name;
        // Held as a function so that the report goes out only after the loop has reset the names
        // and the current slot.
        std::function<void()> report;
        // Two entries mean that the names changed, the second being the "names" line; one entry
        // means that the report was only passed on. The check of currentScenes below depends on
        // this.
        Strings heard;
    };
    // With three names, slot 2 is the last that can be renamed or deleted; 3, 8 and -1 lie outside
    // the list. A created scene is appended even when its slot says otherwise: slot 6 becomes the
    // fourth name.
    const std::vector<Case> cases = {
        {"created at the end whatever its slot",
         [&] { emit mScenes.created(SceneSlot::scene7, "Outro"); },
         {"created 6 Outro", "names [Verse," + kUnicodeName + ",Solo,Outro]"}},
        {"renamed",
         [&] { emit mScenes.renamed(SceneSlot::scene1, "Intro"); },
         {"renamed 0 Intro", "names [Intro," + kUnicodeName + ",Solo]"}},
        {"renamed beyond", [&] { emit mScenes.renamed(SceneSlot::scene4, "X"); }, {"renamed 3 X"}},
        {"renamed the base scene", [&] { emit mScenes.renamed(SceneSlot::baseScene, "X"); }, {"renamed 8 X"}},
        {"deleted", [&] { emit mScenes.deleted(SceneSlot::scene2); }, {"deleted 1", "names [Verse,Solo]"}},
        {"deleted last",
         [&] { emit mScenes.deleted(SceneSlot::scene3); },
         {"deleted 2", "names [Verse," + kUnicodeName + "]"}},
        {"deleted beyond", [&] { emit mScenes.deleted(SceneSlot::scene4); }, {"deleted 3"}},
        {"deleted far beyond", [&] { emit mScenes.deleted(scene(-1)); }, {"deleted -1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        namesFromDevice({"Verse", kUnicodeName, "Solo"});
        // Slot 1 is also the scene the "deleted" row removes, so the check at the end of the loop
        // covers the loss of the current scene itself.
        loadedByDevice(1);
        c.report();
        EXPECT_EQ(take(), c.heard);
        EXPECT_EQ("names " + joined(mManager.currentScenes()),
                  c.heard.size() == 2 ? c.heard[1] : "names " + start);
        // None of these moves the current scene: the device reports a load when it changes.
        EXPECT_EQ(mManager.currentSceneSlot(), PresetSceneSlot::Scene2);
    }

    // A new list replaces the names outright, an empty one included.
    emit mScenes.listReceived({});
    // The last row left three names, so the empty list is a real change here.
    EXPECT_EQ(take(), (Strings{"received []", "names []"}));
    EXPECT_TRUE(mManager.currentScenes().empty());
}

// Walks over the edge from both sides: seven names are below the limit, eight reach it, and it
// still counts as reached after a ninth report. Two deletions then bring even nine names down to
// seven.
TEST_F(ScenesManagerTest, TheLimitIsEightScenes)
{
    namesFromDevice({"1", "2", "3", "4", "5", "6", "7"});
    EXPECT_FALSE(mManager.scenesLimitReached());
    emit mScenes.created(SceneSlot::scene8, "8");
    EXPECT_TRUE(mManager.scenesLimitReached());
    emit mScenes.created(SceneSlot::scene8, "9");
    EXPECT_TRUE(mManager.scenesLimitReached());
    emit mScenes.deleted(SceneSlot::scene1);
    emit mScenes.deleted(SceneSlot::scene1);
    EXPECT_FALSE(mManager.scenesLimitReached());
}

TEST_F(ScenesManagerTest, CommandsGoToTheDeviceAsTheyAreAndChangeNothingHere)
{
    // Away from the base scene, so that loadBaseScene below has something to ask for.
    loadedByDevice(2);
    mManager.loadScene(PresetSceneSlot::Scene5);
    mManager.loadScene(PresetSceneSlot::BaseScene);
    mManager.deleteScene(PresetSceneSlot::Scene8);
    mManager.renameScene(PresetSceneSlot::Scene1, QString::fromUtf8(kUnicodeName.c_str()));
    mManager.moveScene(PresetSceneSlot::Scene4, PresetSceneSlot::Scene2);
    mManager.loadBaseScene();
    EXPECT_EQ(mScenes.take(),
              (Strings{"load 4", "load 8", "delete 7", "rename 0 " + kUnicodeName, "move 3 1", "load 8"}));
    // Sending tells the views nothing. The slot stays where the device last put it, and the rename
    // adds no name to the empty list.
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(mManager.currentSceneSlot(), PresetSceneSlot::Scene3);
    EXPECT_TRUE(mManager.currentScenes().empty());

    // With the base scene already loaded, loadBaseScene sends nothing.
    loadedByDevice(8);
    mManager.loadBaseScene();
    EXPECT_TRUE(mScenes.take().empty());

    // The views may pass any number: one that names no slot is not sent.
    const auto slot = [](int number) { return static_cast<PresetSceneSlot::Slot>(number); };
    mManager.loadScene(slot(9));
    mManager.deleteScene(slot(-1));
    mManager.renameScene(slot(42), QStringLiteral("X"));
    // Both ends of a move are checked: once the target names no slot, once the source.
    mManager.moveScene(PresetSceneSlot::Scene1, slot(9));
    mManager.moveScene(slot(-2), PresetSceneSlot::Scene1);
    EXPECT_TRUE(mScenes.take().empty());
    // One line for each of the five calls above.
    EXPECT_EQ(mLog.linesContaining("scenes: dropped"), 5);
    EXPECT_EQ(mLog.linesContaining("dropped rename of scene slot 42"), 1);
}

TEST_F(ScenesManagerTest, NewScenesAreAskedOfTheDeviceWithTheirSourceAndShowOnlyOnceReported)
{
    namesFromDevice({"Verse"});
    // The name is trimmed before it is sent, and without a source the scene is made from the base
    // scene, hence "create Chorus from 8".
    mManager.createScene(QStringLiteral("  Chorus "));
    mManager.createSceneFrom(QString::fromUtf8(kUnicodeName.c_str()), PresetSceneSlot::Scene1);
    mManager.createSceneFrom(QStringLiteral("Solo"), PresetSceneSlot::BaseScene);
    EXPECT_EQ(mScenes.take(),
              (Strings{"create Chorus from 8", "create " + kUnicodeName + " from 0", "create Solo from 8"}));
    // Asked for, not made: the names are the device's until it reports the new scene.
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(joined(mManager.currentScenes()), "[Verse]");
    // Only this report adds the name and tells the views.
    emit mScenes.created(SceneSlot::scene2, "Chorus");
    EXPECT_EQ(take(), (Strings{"created 1 Chorus", "names [Verse,Chorus]"}));

    // Nothing the device would refuse is sent: a blank name, a source that is no slot, a ninth scene.
    mManager.createScene(QStringLiteral("   "));
    mManager.createSceneFrom(QStringLiteral("X"), static_cast<PresetSceneSlot::Slot>(9));
    // Eight names fill the manager's own list, which is what the limit is judged by here; the
    // bridge's list is not set in this test.
    namesFromDevice({"1", "2", "3", "4", "5", "6", "7", "8"});
    mManager.createScene(QStringLiteral("Ninth"));
    mManager.createSceneFrom(QStringLiteral("Ninth"), PresetSceneSlot::Scene2);
    EXPECT_TRUE(mScenes.take().empty());
    EXPECT_EQ(mLog.linesContaining("scenes: dropped create of scene slot 9"), 1);
    // One line for each way of creating a scene, with and without a source.
    EXPECT_EQ(mLog.linesContaining("beyond the limit"), 2);
}

TEST_F(ScenesManagerTest, LoadingByIndexAsksForAScenePresentInTheDevicesListAndNotAlreadyLoaded)
{
    // The bridge's list counts, not the names held here.
    mScenes.names = {"A", "B", "C"};
    struct Case
    {
        int index;
        int current;
        Strings sent;
    };
    // Three names allow the indexes 0 to 2. Nothing is sent for an index past them, a negative one
    // or the scene already loaded (1 at 1). Index 8 does not reach the base scene, and the largest
    // int checks that the comparison does not overflow.
    const std::vector<Case> cases = {
        {0, 8, {"load 0"}}, {2, 8, {"load 2"}}, {2, 0, {"load 2"}}, {3, 8, {}},
        {-1, 8, {}},        {1, 1, {}},         {8, 8, {}},         {2147483647, 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + " at " + std::to_string(c.current));
        loadedByDevice(c.current);
        mManager.loadSceneByIndex(c.index);
        EXPECT_EQ(mScenes.take(), c.sent);
    }
    // Asking for a scene tells the views nothing in any of the rows.
    EXPECT_TRUE(take().empty());

    // With no scene on the bridge's side, even index 0 is refused.
    mScenes.names.clear();
    loadedByDevice(8);
    mManager.loadSceneByIndex(0);
    EXPECT_TRUE(mScenes.take().empty());
}

// The info with sync set leaves the current scene alone; the one built by simple() returns it to
// the base scene.
TEST_F(ScenesManagerTest, OnlyAPartialPresetLoadReturnsToTheBaseScene)
{
    loadedByDevice(3);
    LoadedPresetInfo byDevice;
    byDevice.tab = zorv::TabType::UserPresets;
    byDevice.presetSlot = 5;
    byDevice.sync = true;
    mManager.onPresetLoaded(byDevice);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(mManager.currentSceneSlot(), PresetSceneSlot::Scene4);

    mManager.onPresetLoaded(LoadedPresetInfo::simple(zorv::TabType::FactoryPresets, 2));
    // The slot alone is told: no "loaded" and no "base" line, since the device has reported no
    // load. Until it does, the current slot can be the base scene while baseSceneLoaded() is still
    // false.
    EXPECT_EQ(take(), Strings{"current 8"});
    EXPECT_EQ(mManager.currentSceneSlot(), PresetSceneSlot::BaseScene);
    // Only the device's load report says what is loaded.
    EXPECT_FALSE(mManager.baseSceneLoaded());

    // Already on the base scene, so a further preset load tells nothing, and neither load sends
    // the device a command.
    mManager.onPresetLoaded(LoadedPresetInfo::simple(zorv::TabType::FactoryPresets, 3));
    EXPECT_TRUE(take().empty());
    EXPECT_TRUE(mScenes.take().empty());
}

// A null bridge is allowed: each call has to return without using it. The preset load at the end
// runs the one step here that works on the manager's own state.
TEST(ScenesManagerWithoutDevice, DropsEveryCommandAndStaysOnTheBaseScene)
{
    ScenesManager manager(nullptr);
    manager.loadScene(PresetSceneSlot::Scene1);
    manager.loadSceneByIndex(0);
    manager.deleteScene(PresetSceneSlot::Scene1);
    manager.renameScene(PresetSceneSlot::Scene1, QStringLiteral("X"));
    manager.moveScene(PresetSceneSlot::Scene1, PresetSceneSlot::Scene2);
    manager.onPresetLoaded(LoadedPresetInfo::simple(zorv::TabType::UserPresets, 1));
    EXPECT_EQ(manager.currentSceneSlot(), PresetSceneSlot::BaseScene);
    EXPECT_TRUE(manager.baseSceneLoaded());
}

// The views' side: the enumeration as a document uses it, and the manager handed to a document.
TEST_F(ScenesManagerTest, DocumentsReadTheScenesAndSendCommandsThroughTheRegisteredTypes)
{
    // Has to come before the document is compiled, which is when its imports are resolved.
    registerLibraryQmlTypes();
    namesFromDevice({"Verse", kUnicodeName});
    loadedByDevice(1);
    // Set apart from the names above: the properties read the manager's own names, while
    // loadSceneByIndex in act() asks the bridge's list.
    mScenes.names = {"Verse", QString::fromUtf8(kUnicodeName.c_str())};

    QQmlEngine engine;
    // The manager is a member of the fixture, so the engine must never delete it.
    QQmlEngine::setObjectOwnership(&mManager, QQmlEngine::CppOwnership);
    // Set before the document is created, because its bindings look the name up in this context.
    engine.rootContext()->setContextProperty(QStringLiteral("scenesManager"), &mManager);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml 2.15
        import com.quarne.Enums 1.0
        import com.quarne.Scenes 1.0
        QtObject {
            property PresetSceneSlot holder: PresetSceneSlot {}
            property int count: scenesManager.currentScenes.length
            property string second: scenesManager.currentScenes[1]
            property bool atSecond: scenesManager.currentSceneSlot === PresetSceneSlot.Scene2
            property bool base: scenesManager.baseSceneLoaded
            property bool full: scenesManager.scenesLimitReached()
            property int baseScene: PresetSceneSlot.BaseScene
            function act() {
                scenesManager.loadScene(PresetSceneSlot.Scene1);
                scenesManager.loadScene(42);
                scenesManager.renameScene(PresetSceneSlot.Scene2, "Bridge");
                scenesManager.moveScene(PresetSceneSlot.Scene2, PresetSceneSlot.Scene1);
                scenesManager.deleteScene(PresetSceneSlot.Scene1);
                scenesManager.loadSceneByIndex(0);
                scenesManager.loadBaseScene();
            }
        })",
                      QUrl(QStringLiteral("qrc:/ScenesManagerTest.qml")));
    // The caller owns the created object. Declared after the engine, it is destroyed before it.
    std::unique_ptr<QObject> object(component.create(engine.rootContext()));
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("count").toInt(), 2);
    EXPECT_EQ(object->property("second").toString(), QString::fromUtf8(kUnicodeName.c_str()));
    EXPECT_TRUE(object->property("atSecond").toBool());
    EXPECT_FALSE(object->property("base").toBool());
    EXPECT_FALSE(object->property("full").toBool());
    EXPECT_EQ(object->property("baseScene").toInt(), 8);

    QMetaObject::invokeMethod(object.get(), "act");
    // Seven calls give six commands, as slot 42 is dropped. The load by index 0 and the load of
    // the base scene are both sent because the device still counts slot 1 as loaded: act() changed
    // nothing here.
    EXPECT_EQ(mScenes.take(),
              (Strings{"load 0", "rename 1 Bridge", "move 1 0", "delete 0", "load 0", "load 8"}));

    // Bindings follow the device's reports.
    emit mScenes.created(SceneSlot::scene3, "Solo");
    emit mScenes.loaded(SceneSlot::baseScene, QString());
    // The third name comes from the created report alone; the load then moves the current slot
    // from 1 to 8 and turns the base flag.
    EXPECT_EQ(object->property("count").toInt(), 3);
    EXPECT_FALSE(object->property("atSecond").toBool());
    EXPECT_TRUE(object->property("base").toBool());

    QQmlComponent creation(&engine);
    creation.setData(R"(
        import QtQml 2.15
        import com.quarne.Scenes 1.0
        ScenesManager {})",
                     QUrl(QStringLiteral("qrc:/ScenesManagerCreation.qml")));
    // The type can be imported but not instantiated by a document; views get the manager handed to
    // them, as with the context property above.
    EXPECT_TRUE(creation.isError());
}

} // namespace
