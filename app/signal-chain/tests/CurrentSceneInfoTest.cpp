#include "signal-chain/CurrentSceneInfo.h"

#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "device-bridge/ConnectionManager.h"
#include "device-bridge/tests/SimulatedDeviceTap.h"
#include "dsp4-utility/compression/Lz4.h"
#include "signal-chain/tests/NodeModelFixture.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using zorv::SceneSlot;

SceneSlot slot(int number)
{
    return static_cast<SceneSlot>(number);
}

int number(SceneSlot slot)
{
    return static_cast<int>(slot);
}

// Keeps the scene subscriptions with their context objects and delivers the reports at once.
class ScriptedScenes : public FakeScenesManager
{
public:
    QMetaObject::Connection
    callOnSceneLoaded(const QObject* context,
                      std::function<void(SceneSlot, const QString&)> callback) override
    {
        subscriptions.push_back({"loaded", context});
        loaded = std::move(callback);
        return {};
    }
    QMetaObject::Connection callOnSceneMoved(const QObject* context,
                                             std::function<void(SceneSlot, SceneSlot)> callback) override
    {
        subscriptions.push_back({"moved", context});
        moved = std::move(callback);
        return {};
    }

    std::vector<std::pair<std::string, const QObject*>> subscriptions;
    std::function<void(SceneSlot, const QString&)> loaded;
    std::function<void(SceneSlot, SceneSlot)> moved;
};

class CurrentSceneInfoTest : public ::testing::Test
{
protected:
    CurrentSceneInfoTest() { qRegisterMetaType<SceneSlot>("zorv::SceneSlot"); }

    // The slots announced since the last call.
    std::vector<int> announced()
    {
        std::vector<int> numbers;
        for (const QList<QVariant>& arguments : mChanges) {
            numbers.push_back(number(arguments.at(0).value<SceneSlot>()));
        }
        mChanges.clear();
        return numbers;
    }

    LogCapture mLog;
    ScriptedScenes mScenes;
    CurrentSceneInfo mInfo{&mScenes, nullptr};
    QSignalSpy mChanges{&mInfo, &CurrentSceneInfo::currentSceneChanged};
};

TEST_F(CurrentSceneInfoTest, SubscribesToLoadsThenMovesInItsOwnContext)
{
    ASSERT_EQ(mScenes.subscriptions.size(), 2u);
    EXPECT_EQ(mScenes.subscriptions[0], (std::pair<std::string, const QObject*>{"loaded", &mInfo}));
    EXPECT_EQ(mScenes.subscriptions[1], (std::pair<std::string, const QObject*>{"moved", &mInfo}));

    CurrentSceneInfo alone(nullptr, nullptr);
    EXPECT_FALSE(alone.initialized());
}

TEST_F(CurrentSceneInfoTest, LoadsAnnounceOnlyANewScene)
{
    EXPECT_FALSE(mInfo.initialized());
    // A move before any load has nothing to move.
    mScenes.moved(slot(0), slot(3));
    EXPECT_FALSE(mInfo.initialized());

    // Whatever slot comes first is announced, the base scene too.
    mScenes.loaded(SceneSlot::baseScene, QString());
    EXPECT_TRUE(mInfo.initialized());
    EXPECT_EQ(mInfo.currentScene(), SceneSlot::baseScene);
    mScenes.loaded(slot(2), QStringLiteral("Lead"));
    mScenes.loaded(slot(2), QStringLiteral("Lead again"));
    mScenes.loaded(slot(0), QStringLiteral("Clean"));
    EXPECT_EQ(announced(), (std::vector<int>{8, 2, 0}));
    EXPECT_EQ(mInfo.currentScene(), slot(0));
}

TEST_F(CurrentSceneInfoTest, ALoadOfASlotThatNamesNoSceneIsIgnored)
{
    for (int bad : {9, -1, 1000}) {
        mScenes.loaded(slot(bad), QString());
    }
    EXPECT_FALSE(mInfo.initialized());
    EXPECT_TRUE(announced().empty());

    mScenes.loaded(slot(7), QString());
    mScenes.loaded(slot(9), QString());
    EXPECT_EQ(mInfo.currentScene(), slot(7));
    EXPECT_EQ(announced(), (std::vector<int>{7}));
}

TEST_F(CurrentSceneInfoTest, TheCurrentSceneFollowsTheSceneOrder)
{
    struct Case
    {
        int current;
        int from;
        int to;
        int expected; // -1: nothing announced
    };
    const std::vector<Case> cases = {
        {3, 1, 3, 2},  // the scenes up to the current one close up
        {3, 5, 3, 4},  // the current one makes room
        {3, 0, 6, 2},  // passed over forwards
        {3, 6, 0, 4},  // passed over backwards
        {3, 1, 2, -1}, // both below
        {3, 4, 7, -1}, // both above
        {3, 3, 6, 6},  // the current scene itself
        {3, 3, 0, 0},
        {3, 3, 3, 3}, // moved onto its own slot: still announced
        {0, 7, 0, 1},
        {7, 0, 7, 6},
        // The base scene is no place in the order: it neither moves nor is moved onto.
        {8, 0, 7, -1},
        {8, 8, 2, -1},
        {3, 8, 2, -1},
        {3, 2, 8, -1},
        // Slots the device should never report.
        {3, -1, 5, -1},
        {3, 5, 9, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.current) + ": " + std::to_string(c.from) + " to " +
                     std::to_string(c.to));
        ScriptedScenes scenes;
        CurrentSceneInfo info(&scenes, nullptr);
        scenes.loaded(slot(c.current), QString());
        QSignalSpy changes(&info, &CurrentSceneInfo::currentSceneChanged);

        scenes.moved(slot(c.from), slot(c.to));

        if (c.expected < 0) {
            EXPECT_EQ(changes.count(), 0);
            EXPECT_EQ(info.currentScene(), slot(c.current));
        } else {
            ASSERT_EQ(changes.count(), 1);
            EXPECT_EQ(changes.at(0).at(0).value<SceneSlot>(), slot(c.expected));
            EXPECT_EQ(info.currentScene(), slot(c.expected));
        }
    }
}

// A scene as the device sends it on a load: named, with nothing taking part in scene edits.
std::string sceneJson(const std::string& name)
{
    const std::string text = R"({"sceneName": ")" + name + R"(",
        "guitarNodes": {"G1": null, "G2": null, "G3": null, "G4": null, "G5": null, "G6": null, "G7": null},
        "micNodes": {"M1": {}, "M2": {}, "M3": {}, "M4": {}},
        "splitMix": {"mixPoints": null, "splitPoints": []},
        "fxLoop1SceneEdit": false, "fxLoop2SceneEdit": false})";
    std::string buffer(zorv::Lz4::compressBound(text.size()), '\0');
    buffer.resize(zorv::Lz4::compress(text.data(), text.size(), &buffer[0], buffer.size()));
    return buffer;
}

// Over the bridge and the simulated device, which knows no scenes: the test speaks as the device.
TEST(CurrentSceneInfoDeviceTest, FollowsTheDevicesSceneReportsThroughTheBridge)
{
    qRegisterMetaType<SceneSlot>("zorv::SceneSlot");
    SimulatedDeviceTap tap;
    zorv::ConnectionManager::Options options;
    options.demoDeviceRunner = tap.runner();
    auto bridge = std::make_unique<ConnectionManager>(std::move(options));
    auto info = std::make_unique<CurrentSceneInfo>(bridge.get(), nullptr);
    QSignalSpy changes(info.get(), &CurrentSceneInfo::currentSceneChanged);
    QSignalSpy established(bridge.get(), &ConnectionManager::deviceConnectionEstablished);
    bridge->tryConnectToDevice(zorv::DeviceInfo{zorv::TransportType::Demo, 0, {}, {}});
    ASSERT_TRUE(established.wait(20000));

    // Reports that change nothing are not announced; each step ends with one that does, so that the
    // announcement waited for proves the earlier ones were heard.
    const auto expectNext = [&](int expected) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return changes.count() > 0; }, 20000));
        ASSERT_EQ(changes.count(), 1);
        EXPECT_EQ(number(changes.takeFirst().at(0).value<SceneSlot>()), expected);
        EXPECT_EQ(number(info->currentScene()), expected);
    };
    tap.sendToSdk(zorv::PresetMessageHelper::getSceneMoved(0, 2));
    tap.sendToSdk(zorv::PresetMessageHelper::getSceneLoaded(2, sceneJson("Lead")));
    expectNext(2);
    tap.sendToSdk(zorv::PresetMessageHelper::getSceneLoaded(2, sceneJson("Lead")));
    tap.sendToSdk(zorv::PresetMessageHelper::getSceneMoved(0, 1));
    tap.sendToSdk(zorv::PresetMessageHelper::getSceneMoved(0, 2));
    expectNext(1);
    tap.sendToSdk(zorv::PresetMessageHelper::getSceneMoved(1, 4));
    expectNext(4);
    tap.sendToSdk(zorv::PresetMessageHelper::getSceneLoaded(8, ""));
    expectNext(8);

    // Gone before the bridge: later reports reach nobody.
    QObject listener;
    bool heard = false;
    bridge->callOnSceneLoaded(&listener, [&](SceneSlot, const QString&) { heard = true; });
    info.reset();
    tap.sendToSdk(zorv::PresetMessageHelper::getSceneLoaded(3, sceneJson("Solo")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard; }, 20000));
    bridge.reset(); // before the tap it runs behind
}

} // namespace
