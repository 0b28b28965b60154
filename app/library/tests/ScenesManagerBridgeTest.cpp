#include "device-bridge/tests/BridgeSubscriberTest.h"
#include "device-bridge/tests/PresetCommandText.h"
#include "library/ScenesManager.h"

#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-utility/testing/Lz4Text.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using zorv::PresetMessageHelper;

std::string text(PresetSceneSlot::Slot slot)
{
    return std::to_string(static_cast<int>(slot));
}

// A scene as the device sends it on a load: named, and changing no node.
std::string sceneDocument(const std::string& name)
{
    return zorv::test::compressed(R"({"sceneName": ")" + name + R"(",
        "guitarNodes": {"G1": null, "G2": null, "G3": null, "G4": null, "G5": null, "G6": null, "G7": null},
        "micNodes": {"M1": {}, "M2": {}, "M3": {}, "M4": {}},
        "splitMix": {"mixPoints": null, "splitPoints": []},
        "fxLoop1SceneEdit": false, "fxLoop2SceneEdit": false})");
}

// The scenes manager over the bridge and the simulated device; the test speaks as the device for every
// scene report (the simulated device knows no scenes). What the manager tells the views is noted in order.
class ScenesManagerBridgeTest : public BridgeSubscriberTest
{
protected:
    ScenesManagerBridgeTest()
    {
        QObject::connect(&scenes, &ScenesManager::currentPresetScenesChanged, &context,
                         [this](const std::vector<QString>& names) {
                             std::string joined;
                             for (const QString& name : names) {
                                 joined += (joined.empty() ? "" : ",") + name.toStdString();
                             }
                             note("names " + joined);
                         });
        QObject::connect(&scenes, &ScenesManager::currentSceneSlotChanged, &context,
                         [this](PresetSceneSlot::Slot slot) { note("current " + text(slot)); });
        QObject::connect(&scenes, &ScenesManager::sceneMoved, &context,
                         [this](PresetSceneSlot::Slot from, PresetSceneSlot::Slot to) {
                             note("moved " + text(from) + " " + text(to));
                         });
    }

    // Waits until the device received as many scene commands as expected, then checks them in order.
    void expectSent(const Strings& expected)
    {
        const auto isScene = [](const QuarneMessageZQV& m) { return !describeSceneCommand(m).empty(); };
        ASSERT_TRUE(QTest::qWaitFor([&] { return tap.count(isScene) >= expected.size(); }, kTimeoutMs));
        std::vector<SimulatedDeviceTap::Matcher> matchers;
        std::vector<size_t> inOrder;
        for (const std::string& command : expected) {
            inOrder.push_back(matchers.size());
            matchers.push_back(
                [command](const QuarneMessageZQV& m) { return describeSceneCommand(m) == command; });
        }
        EXPECT_EQ(tap.order(matchers), inOrder);
        EXPECT_EQ(tap.count(isScene), expected.size());
    }

    ScenesManager scenes{manager.get()};
};

TEST_F(ScenesManagerBridgeTest, FollowsTheDevicesScenesAndSendsTheUsersCommands)
{
    connectSimulated();
    QSignalSpy lists(&scenes, &ScenesManager::currentPresetScenesReceived);

    hear(PresetMessageHelper::getSceneListResponse({"Verse", "Chorus", "Solo"}));
    hear(PresetMessageHelper::getSceneLoaded(1, sceneDocument("Chorus")));
    EXPECT_EQ(heard, (Strings{"names Verse,Chorus,Solo", "current 1"}));
    EXPECT_EQ(lists.count(), 1);
    EXPECT_FALSE(scenes.baseSceneLoaded());
    EXPECT_FALSE(offGuiThread);

    // Loading by index asks the bridge's own list: the third scene exists, a fourth does not.
    scenes.loadSceneByIndex(3);
    scenes.loadSceneByIndex(2);
    scenes.loadBaseScene();
    scenes.renameScene(PresetSceneSlot::Scene1, QStringLiteral("Intro"));
    scenes.moveScene(PresetSceneSlot::Scene3, PresetSceneSlot::Scene1);
    scenes.deleteScene(PresetSceneSlot::Scene2);
    expectSent({"load 2", "load 8", "name 0 Intro", "move 2 0", "delete 1"});
    // Nothing here changes until the device answers.
    EXPECT_EQ(scenes.currentSceneSlot(), PresetSceneSlot::Scene2);
    EXPECT_EQ(scenes.currentScenes().size(), 3u);

    heard.clear();
    hear(PresetMessageHelper::getSceneNameSet(0, "Intro"));
    hear(PresetMessageHelper::getSceneMoved(2, 0));
    hear(PresetMessageHelper::getSceneDeleted(1));
    hear(PresetMessageHelper::getSceneLoaded(8, ""));
    // The loaded scene moved with the others: it is still the chorus.
    EXPECT_EQ(heard, (Strings{"names Intro,Chorus,Solo", "moved 2 0", "names Solo,Intro,Chorus", "current 2",
                              "names Solo,Chorus", "current 8"}));
    EXPECT_TRUE(scenes.baseSceneLoaded());
    EXPECT_EQ(scenes.currentScenes(), manager->getSceneList());
    EXPECT_EQ(manager->getSceneList(), (std::vector<QString>{"Solo", "Chorus"}));
    EXPECT_FALSE(offGuiThread);
}

} // namespace
