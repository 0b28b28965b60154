/*
 * Checks the bridge's handling of scenes in both directions: reports sent as the device must
 * update the scene names and reach subscribers, and calls on the manager must reach the device as
 * the right commands. The fixture subscribes once in its constructor and writes each event as a
 * line of text, which tests compare as a list. For most events the line also holds the scene names
 * at that moment, so it shows that the bridge updated its state before it told anyone. Commands
 * are compared as text too, through matchers given to the tap. State and subscriptions are also
 * followed across disconnections.
 */
#include "device-bridge/ConnectionManager.h"
#include "device-bridge/tests/BridgeSubscriberTest.h"
#include "device-bridge/tests/PresetCommandText.h"
#include "shell/FxLoopNodeIds.h"

#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-utility/testing/Lz4Text.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Matcher = SimulatedDeviceTap::Matcher;
using Report = BridgeSubscriberTest::Report;
using zorv::PresetMessageHelper;
using zorv::SceneSlot;
using zorv::test::compressed;

// A scene name the views must show as it is: letters outside Latin-1 and a character outside the BMP.
const std::string kUnicodeName = "Ünïcødé Λ \xF0\x9F\x8E\xB8";

std::string utf8(const QString& text)
{
    return text.toStdString();
}

// The number used in the event texts. The slots count from zero, so scene1 is 0 and scene5 is 4,
// and the base scene is 8.
int number(SceneSlot slot)
{
    return static_cast<int>(slot);
}

// The comma depends on the text so far, so an empty name at the front leaves no mark: an empty
// name and "B" give just "B".
std::string joined(const std::vector<QString>& names)
{
    std::string text;
    for (const QString& name : names) {
        text += (text.empty() ? "" : ",") + utf8(name);
    }
    return text;
}

// A scene of the third guitar group: the chorus and a node named like the first effects loop keep their
// values in the scene; the delay keeps only its on/off state. Of the two effects loops only the second
// takes part.
std::string leadScene()
{
    // G3 is GuitarGroupId{2} in the tests. A node with a parameter besides bypass counts as being
    // in scene edit: the chorus has rate and the node under the key ACD_FxLoop1 has mix, while the
    // delay has bypass alone. The real loops are governed by the two flags at the end.
    return R"({"sceneName": "Lead",
        "guitarNodes": {"G1": null, "G2": null,
            "G3": {"ACD_Chorus": {"QuarneId": "ACD_Chorus", "dspUnitParameters": {"bypass": false, "rate": 0.5}},
                   "ACD_Delay": {"QuarneId": "ACD_Delay", "dspUnitParameters": {"bypass": true}},
                   "ACD_FxLoop1": {"QuarneId": "ACD_X", "dspUnitParameters": {"bypass": false, "mix": 1}}},
            "G4": null, "G5": null, "G6": null, "G7": null},
        "micNodes": {"M1": {}, "M2": {}, "M3": {}, "M4": {}},
        "splitMix": {"mixPoints": null, "splitPoints": []},
        "fxLoop1SceneEdit": false, "fxLoop2SceneEdit": true})";
}

bool isSceneCommand(const QuarneMessageZQV& m)
{
    // An empty description stands for a message that is not a scene command, which keeps all other
    // traffic out of the counts.
    return !describeSceneCommand(m).empty();
}

Matcher sceneCommand(const std::string& expected)
{
    // The expected text is captured by value, so the matcher does not depend on the caller's
    // string staying alive.
    return [expected](const QuarneMessageZQV& m) { return describeSceneCommand(m) == expected; };
}

// The bridge over the simulated device. The simulated device knows no scenes, so the test speaks as the
// device for every scene report. Every subscription is recorded on the context's thread together with the
// scene names the bridge holds at that moment.
class ScenesBridgeTest : public BridgeSubscriberTest
{
protected:
    ScenesBridgeTest()
    {

        // The names are read when the event is handled, not when it is subscribed to. The handlers
        // below capture this helper by value because it is a local of the constructor.
        const auto withList = [this](const std::string& event) {
            note(event + " [" + joined(manager->getSceneList()) + "]");
        };
        // Written without the list, since loading a scene does not change the names.
        manager->callOnSceneLoaded(&context, [this](SceneSlot slot, const QString& name) {
            note("loaded " + std::to_string(number(slot)) + " " + utf8(name));
        });
        manager->callOnSceneCreated(&context, [withList](SceneSlot slot, const QString& name) {
            withList("created " + std::to_string(number(slot)) + " " + utf8(name));
        });
        manager->callOnSceneNameChanged(&context, [withList](SceneSlot slot, const QString& name) {
            withList("renamed " + std::to_string(number(slot)) + " " + utf8(name));
        });
        manager->callOnSceneDeleted(
            &context, [withList](SceneSlot slot) { withList("deleted " + std::to_string(number(slot))); });
        manager->callOnSceneMoved(&context, [withList](SceneSlot from, SceneSlot to) {
            withList("moved " + std::to_string(number(from)) + " " + std::to_string(number(to)));
        });
        manager->callOnSceneListResponse(&context, [withList](const std::vector<std::string>& names) {
            std::string text;
            for (const std::string& name : names) {
                text += (text.empty() ? "" : ",") + name;
            }
            withList("list " + text);
        });
        // The id is kept as an object as well as text. The text form joins group and node, as in
        // "G3$ACD_Chorus"; the object lets a test compare against a NodeId it builds itself.
        manager->callOnNodeSceneEditChanged(&context, [this](const NodeId& node, bool enabled) {
            sceneEditNodes.push_back(node);
            note("sceneEdit " + utf8(static_cast<QString>(node)) + (enabled ? " 1" : " 0"));
        });
    }

    // Speaks as the device and waits until the subscribers have heard `count` events in all.
    void report(std::vector<Report> reports, size_t count)
    {
        // Each report is moved into the tap, which is why the vector is taken by value. The count
        // is the total in heard, not the number of new events.
        for (Report& r : reports) {
            tap.sendToSdk(std::move(r));
        }
        waitUntilHeard(count);
    }

    // The device's scene list (A, B, C), as it answers a list request.
    static Report listABC() { return PresetMessageHelper::getSceneListResponse({"A", "B", "C"}); }

    // Filled by the scene-edit subscription. Clearing heard does not clear it.
    std::vector<NodeId> sceneEditNodes;
};

TEST_F(ScenesBridgeTest, TheSceneListFollowsEveryReportBeforeSubscribersHearOfIt)
{
    connectSimulated();
    struct Case
    {
        const char* name;
        // A function, so that the report is built when its case runs and can be handed over to the
        // tap.
        std::function<Report()> report;
        std::string heard;
    };
    // The target of a move counts in the list after the scene was taken out: moving 0 to 2 in A,
    // B, C leaves B, C and puts A at index 2. A slot outside the list changes no names, yet
    // subscribers still hear the event with the slot as sent. A created scene goes to the end
    // whatever its slot.
    const std::vector<Case> cases = {
        {"moved forward", [] { return PresetMessageHelper::getSceneMoved(0, 2); }, "moved 0 2 [B,C,A]"},
        {"moved back", [] { return PresetMessageHelper::getSceneMoved(2, 0); }, "moved 2 0 [C,A,B]"},
        {"moved in place", [] { return PresetMessageHelper::getSceneMoved(1, 1); }, "moved 1 1 [A,B,C]"},
        {"moved beyond", [] { return PresetMessageHelper::getSceneMoved(0, 7); }, "moved 0 7 [A,B,C]"},
        {"moved from beyond", [] { return PresetMessageHelper::getSceneMoved(5, 0); }, "moved 5 0 [A,B,C]"},
        {"deleted", [] { return PresetMessageHelper::getSceneDeleted(1); }, "deleted 1 [A,C]"},
        {"deleted beyond", [] { return PresetMessageHelper::getSceneDeleted(5); }, "deleted 5 [A,B,C]"},
        // The device's slots are unsigned: the largest reads as a negative slot here and is outside too.
        {"deleted far beyond", [] { return PresetMessageHelper::getSceneDeleted(-1); }, "deleted -1 [A,B,C]"},
        {"created", [] { return PresetMessageHelper::getSceneCreated(3, "D"); }, "created 3 D [A,B,C,D]"},
        {"created at any slot", [] { return PresetMessageHelper::getSceneCreated(6, "E"); },
         "created 6 E [A,B,C,E]"},
        {"renamed", [] { return PresetMessageHelper::getSceneNameSet(1, kUnicodeName); },
         "renamed 1 " + kUnicodeName + " [A," + kUnicodeName + ",C]"},
        {"renamed beyond", [] { return PresetMessageHelper::getSceneNameSet(7, "X"); },
         "renamed 7 X [A,B,C]"},
        {"loaded", [] { return PresetMessageHelper::getSceneLoaded(8, ""); }, "loaded 8 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins with an empty record and a new list reply, so the changes made by one
        // case do not reach the next.
        heard.clear();
        hear(listABC());
        hear(c.report());
        EXPECT_EQ(heard, (Strings{"list A,B,C [A,B,C]", c.heard}));
    }

    // Created scenes keep going to the end.
    heard.clear();
    // No list reply comes first here: the names are still A, B, C, because the last case only
    // loaded a scene. The second creation must therefore build on the first.
    hear(PresetMessageHelper::getSceneCreated(3, "D"));
    hear(PresetMessageHelper::getSceneCreated(6, "E"));
    EXPECT_EQ(heard, (Strings{"created 3 D [A,B,C,D]", "created 6 E [A,B,C,D,E]"}));
    EXPECT_FALSE(offGuiThread);
}

TEST_F(ScenesBridgeTest, AListReplyReplacesTheNamesAndReachesSubscribersAsSent)
{
    connectSimulated();
    hear(PresetMessageHelper::getSceneListResponse({"Verse", kUnicodeName, "Solo"}));
    const std::vector<QString> expected = {QStringLiteral("Verse"), QString::fromStdString(kUnicodeName),
                                           QStringLiteral("Solo")};
    EXPECT_EQ(manager->getSceneList(), expected);
    // One name after three, then none: a reply that was merged instead of replacing would leave
    // old names behind.
    hear(PresetMessageHelper::getSceneListResponse({"Clean"}));
    hear(PresetMessageHelper::getSceneListResponse({}));

    const std::string sent = "Verse," + kUnicodeName + ",Solo";
    // The last entry has two blanks because the joined names between them are empty.
    EXPECT_EQ(heard, (Strings{"list " + sent + " [" + sent + "]", "list Clean [Clean]", "list  []"}));
    EXPECT_TRUE(manager->getSceneList().empty());
}

TEST_F(ScenesBridgeTest, SceneEditReportsNameTheNodeAndSkipUnknownGroups)
{
    connectSimulated();
    std::vector<Report> reports;
    reports.push_back(PresetMessageHelper::getNodeSceneEditSet("G3", "ACD_Chorus", true));
    // Groups the views do not have: nothing is reported and the device's reports go on.
    reports.push_back(PresetMessageHelper::getNodeSceneEditSet("G9", "ACD_Chorus", true));
    reports.push_back(PresetMessageHelper::getNodeSceneEditSet("", "ACD_Chorus", true));
    // The reports for the loops carry no node id. The bridge supplies one, and both loops appear
    // under G1. Loop 2 is sent first, so the expected order is that of sending and not of
    // numbering.
    reports.push_back(PresetMessageHelper::getFxLoop2SceneEditSet(false));
    reports.push_back(PresetMessageHelper::getFxLoop1SceneEditSet(true));
    reports.push_back(PresetMessageHelper::getNodeSceneEditSet("SplitMix", "split1", true));
    reports.push_back(PresetMessageHelper::getNodeSceneEditSet("M2", "ACD_CabSimZQV", true));
    // Seven reports go in and five events are awaited, since the groups "G9" and "" must give
    // none.
    report(std::move(reports), 5);
    // The device's reports are handled in order: nothing else was reported before this one.
    hear(PresetMessageHelper::getSceneLoaded(8, ""));

    EXPECT_EQ(heard, (Strings{"sceneEdit G3$ACD_Chorus 1", "sceneEdit G1$ACD_FxLoop2 0",
                              "sceneEdit G1$ACD_FxLoop1 1", "sceneEdit SplitMix$split1 1",
                              "sceneEdit M2$ACD_CabSimZQV 1", "loaded 8 "}));
    // Fatal, because the elements are indexed below. Group numbers in a NodeId start at zero: G3
    // is GuitarGroupId{2} and M2 is MicGroupId{1}.
    ASSERT_EQ(sceneEditNodes.size(), 5u);
    EXPECT_TRUE(sceneEditNodes[0] == NodeId("ACD_Chorus", GuitarGroupId{2}));
    EXPECT_TRUE(sceneEditNodes[1] == kFxLoop2NodeId);
    EXPECT_TRUE(sceneEditNodes[2] == kFxLoop1NodeId);
    EXPECT_TRUE(sceneEditNodes[4] == NodeId("ACD_CabSimZQV", MicGroupId{1}));
    EXPECT_FALSE(offGuiThread);
}

TEST_F(ScenesBridgeTest, SceneEditQueriesFollowTheLoadedScene)
{
    connectSimulated();
    const NodeId chorus("ACD_Chorus", GuitarGroupId{2});
    // Only the preset itself is loaded yet: no node takes part.
    EXPECT_FALSE(manager->getSceneEditEnabledForNode(chorus));

    // The slot comes from the report and the name from the compressed scene data, hence "loaded 2
    // Lead".
    hear(PresetMessageHelper::getSceneLoaded(2, compressed(leadScene())));
    EXPECT_EQ(heard, Strings{"loaded 2 Lead"});
    struct Case
    {
        const char* name;
        NodeId node;
        bool enabled;
    };
    // The answers follow from the scene above. The chorus is found only in its own group, and the
    // same id ACD_FxLoop1 gives false as the real loop, through its flag, but true as a node of
    // the third group, through its mix parameter.
    const std::vector<Case> cases = {
        {"node in scene edit", chorus, true},
        {"node keeping its on/off state only", NodeId("ACD_Delay", GuitarGroupId{2}), false},
        {"same node id in another group", NodeId("ACD_Chorus", GuitarGroupId{3}), false},
        {"first effects loop", kFxLoop1NodeId, false},
        {"second effects loop", kFxLoop2NodeId, true},
        {"loop's node id in another group is an ordinary node", NodeId("ACD_FxLoop1", GuitarGroupId{2}),
         true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(manager->getSceneEditEnabledForNode(c.node), c.enabled) << c.name;
    }

    // The device's own reports change the answers.
    hear(PresetMessageHelper::getNodeSceneEditSet("G3", "ACD_Delay", true));
    // The loaded scene alone gave false for the delay, so the change comes from the report.
    EXPECT_TRUE(manager->getSceneEditEnabledForNode(NodeId("ACD_Delay", GuitarGroupId{2})));

    // Slot 8 arrives with no scene data; afterwards the chorus no longer takes part, although the
    // scene before had it.
    hear(PresetMessageHelper::getSceneLoaded(8, ""));
    EXPECT_EQ(heard.back(), "loaded 8 ");
    EXPECT_FALSE(manager->getSceneEditEnabledForNode(chorus));
}

TEST_F(ScenesBridgeTest, CommandsGoToTheDeviceAsTheFacadeSendsThem)
{
    connectSimulated();
    // The base scene as source gives a plain create, any other slot a createFrom with its number:
    // scene3 becomes "createFrom Lead 2".
    manager->createScene(QStringLiteral("Lead"), SceneSlot::baseScene);
    manager->createScene(QStringLiteral("Lead"), SceneSlot::scene3);
    manager->deleteScene(SceneSlot::scene2);
    manager->loadScene(SceneSlot::scene5);
    manager->moveScene(SceneSlot::scene1, SceneSlot::scene4);
    manager->setSceneName(SceneSlot::scene2, QString::fromStdString(kUnicodeName));
    // The effects loops have commands of their own; the per-node command is not sent for them.
    manager->setNodeSceneEdit(kFxLoop2NodeId, true);
    manager->setNodeSceneEdit(kFxLoop1NodeId, false);
    // The same node id as the first loop but in another group, so it must go out as an ordinary
    // node command.
    manager->setNodeSceneEdit(NodeId("ACD_FxLoop1", GuitarGroupId{2}), true);
    manager->setNodeSceneEdit(NodeId("split1", SplitMixGroupId{0}), false);
    manager->setNodeSceneEdit(NodeId("ACD_CabSimZQV", MicGroupId{3}), true);
    // Sent last and used as the end marker: the wait below is for this command.
    manager->loadScene(SceneSlot::baseScene);

    const Strings expected = {
        "create Lead",
        "createFrom Lead 2",
        "delete 1",
        "load 4",
        "move 0 3",
        "name 1 " + kUnicodeName,
        "fxLoop2 1",
        "fxLoop1 0",
        "node G3 ACD_FxLoop1 1",
        "node SplitMix split1 0",
        "node M4 ACD_CabSimZQV 1",
        "load 8",
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return tap.count(sceneCommand("load 8")) == 1; }, kTimeoutMs));
    std::vector<Matcher> matchers;
    // Holds 0, 1, 2 and so on, one index for each matcher, so equality with the tap's result means
    // that the commands came in the order listed.
    std::vector<size_t> inOrder;
    for (const std::string& command : expected) {
        inOrder.push_back(matchers.size());
        matchers.push_back(sceneCommand(command));
    }
    EXPECT_EQ(tap.order(matchers), inOrder);
    // The order check covers the expected commands; this total also rules out an extra one, such
    // as a per-node command sent along with a loop's own.
    EXPECT_EQ(tap.count(isSceneCommand), expected.size());
}

TEST_F(ScenesBridgeTest, WithoutADeviceNothingIsSentAndOnlyTheListIsAnswered)
{
    const NodeId chorus("ACD_Chorus", GuitarGroupId{2});
    // Each scene command with both kinds of creation and all three kinds of scene edit. It runs
    // once before the first connection and once after the disconnection.
    const auto commandAll = [&] {
        manager->createScene(QStringLiteral("Lead"), SceneSlot::baseScene);
        manager->createScene(QStringLiteral("Lead"), SceneSlot::scene1);
        manager->deleteScene(SceneSlot::scene1);
        manager->loadScene(SceneSlot::scene1);
        manager->moveScene(SceneSlot::scene1, SceneSlot::scene2);
        manager->setSceneName(SceneSlot::scene1, QStringLiteral("X"));
        manager->setNodeSceneEdit(chorus, true);
        manager->setNodeSceneEdit(kFxLoop1NodeId, true);
        manager->setNodeSceneEdit(kFxLoop2NodeId, true);
    };
    commandAll();
    EXPECT_FALSE(manager->getSceneEditEnabledForNode(chorus));
    EXPECT_FALSE(manager->getSceneEditEnabledForNode(kFxLoop2NodeId));
    EXPECT_TRUE(manager->getSceneName(SceneSlot::scene1).isEmpty());
    EXPECT_TRUE(manager->getSceneList().empty());

    // The connection asks for the scenes; the reply fills the names.
    connectSimulated();
    const auto isSceneListRequest = [](const QuarneMessageZQV& m) {
        return m.presetmessage().has_scenelistrequest();
    };
    const auto isCurrentSceneRequest = [](const QuarneMessageZQV& m) {
        return m.presetmessage().has_currentscenedatarequest();
    };
    // The request for the current scene is expected second, so once it has been seen the order of
    // both can be checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tap.count(isCurrentSceneRequest) == 1; }, kTimeoutMs));
    EXPECT_EQ(tap.order({isSceneListRequest, isCurrentSceneRequest}), (std::vector<size_t>{0, 1}));
    hear(listABC());
    EXPECT_EQ(manager->getSceneName(SceneSlot::scene2), QStringLiteral("B"));
    // The list has three names. A slot past its end, and the base scene, give an empty name
    // instead of failing.
    EXPECT_TRUE(manager->getSceneName(SceneSlot::scene8).isEmpty());
    EXPECT_TRUE(manager->getSceneName(SceneSlot::baseScene).isEmpty());
    hear(PresetMessageHelper::getSceneLoaded(2, compressed(leadScene())));
    // Shows that the answer was true while connected, so the false after the disconnection below
    // is a real change.
    EXPECT_TRUE(manager->getSceneEditEnabledForNode(kFxLoop2NodeId));

    // A disconnection forgets the names: the next device, even the same one, brings its own.
    manager->disconnectDevice();
    EXPECT_TRUE(manager->getSceneList().empty());
    EXPECT_TRUE(manager->getSceneName(SceneSlot::scene2).isEmpty());
    EXPECT_FALSE(manager->getSceneEditEnabledForNode(chorus));
    EXPECT_FALSE(manager->getSceneEditEnabledForNode(kFxLoop2NodeId));
    commandAll();

    // Nothing was held back for the next device; its reports arrive once each.
    heard.clear();
    connectSimulated();
    hear(PresetMessageHelper::getSceneCreated(3, "D"));
    hear(PresetMessageHelper::getSceneLoaded(8, ""));
    // The list holds D alone, though its slot is 3: the names A, B, C from the earlier connection
    // are gone.
    EXPECT_EQ(heard, (Strings{"created 3 D [D]", "loaded 8 "}));
    manager->loadScene(SceneSlot::scene1);
    // If a command from either commandAll call had been kept and sent later, the count of scene
    // commands would not stay at one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tap.count(isSceneCommand) == 1; }, kTimeoutMs));
    EXPECT_EQ(tap.count(sceneCommand("load 0")), 1u);
}

TEST_F(ScenesBridgeTest, ASubscriptionEndsWithItsContextOrItsConnection)
{
    connectSimulated();
    // Collects whatever reaches a subscription that should have ended, so it must stay empty to
    // the end of the test.
    Strings late;
    auto shortLived = std::make_unique<QObject>();
    manager->callOnSceneCreated(shortLived.get(),
                                [&late](SceneSlot, const QString& name) { late.push_back(utf8(name)); });
    manager->callOnSceneListResponse(shortLived.get(),
                                     [&late](const std::vector<std::string>&) { late.push_back("list"); });
    // Here the context lives on and the connection itself is cut, which is the other way for a
    // subscription to end.
    const QMetaObject::Connection ended =
        manager->callOnSceneDeleted(&context, [&late](SceneSlot) { late.push_back("deleted"); });
    EXPECT_TRUE(QObject::disconnect(ended));

    // Told on the device worker, after the queued calls for the subscribers have been posted.
    std::atomic<int> emitted{0};
    QObject::connect(
        manager.get(), &ConnectionManager::sceneCreated, &context,
        [&emitted](SceneSlot, const QString&) { ++emitted; }, Qt::DirectConnection);

    tap.sendToSdk(PresetMessageHelper::getSceneCreated(0, "A"));
    // No events are processed here: the call for the short-lived context is still waiting when it goes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    // Sleeps instead of using a Qt wait, which would process events and deliver the call before
    // the context is gone.
    while (emitted.load() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(emitted.load(), 1);
    // Destroying a QObject discards the events still posted to it, so the waiting call must not
    // run.
    shortLived.reset();
    // Events are processed again from here, and the fixture's own subscription still gets the same
    // creation.
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() == 1; }, kTimeoutMs));

    hear(PresetMessageHelper::getSceneDeleted(0));
    hear(listABC());
    // A is created and then deleted at slot 0, which empties the list before the reply fills it
    // again.
    EXPECT_EQ(heard, (Strings{"created 0 A [A]", "deleted 0 []", "list A,B,C [A,B,C]"}));
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(late.empty()) << late.front();
}

} // namespace
