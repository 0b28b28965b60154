// The preset road from end to end: the bridge over the SDK and its simulated device, with the application's
// preset lists, navigator and chain model wired to it as the application wires them.

#include "device-bridge/ConnectionManager.h"
#include "device-bridge/tests/PresetCommandText.h"
#include "device-bridge/tests/RequestText.h"
#include "device-bridge/tests/SimulatedDeviceTap.h"
#include "library/PresetListNavigator.h"
#include "library/PresetListSelector.h"
#include "log/testing/LogCapture.h"
#include "shell/TaskAsEvent.h"
#include "signal-chain/SignalChainUiModel.h"
#include "signal-chain/Translator.h"
#include "signal-chain/tests/TestAssets.h"
#include "trace/testing/TraceLines.h"

#include "DemoDevice/DemoDevice.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-utility/testing/Lz4Text.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using zorv::PresetMessageHelper;

constexpr int kTimeoutMs = 20000;

const Strings kSeededPresets = {"Guitar Mic Parallel", "Guitar Series",     "Guitar Parallel 1",
                                "Guitar Parallel 2",   "Guitar Split",      "Mic Split",
                                "Mic Series",          "Guitar Mic Mix V1", "Guitar Mic Mix V2",
                                "Guitar Mic Mix V3"};

std::string describe(const LoadedPresetInfo& info)
{
    return "loaded tab" + number(info.tab) + " slot" + std::to_string(info.presetSlot) + " song" +
           std::to_string(info.songSlot) + "/" + std::to_string(info.songPresetSlot) + " setlist" +
           std::to_string(info.setlistSlot) + "/" + std::to_string(info.setlistSongSlot) +
           (info.partially ? " partial" : " full") + " sync" + flag(info.sync);
}

Strings names(const QList<PresetListExchangeInfo>& presets)
{
    Strings result;
    for (const PresetListExchangeInfo& preset : presets) {
        result.push_back(preset.name.toStdString());
    }
    return result;
}

std::vector<int> displayIndices(const QList<PresetListExchangeInfo>& presets)
{
    std::vector<int> result;
    for (const PresetListExchangeInfo& preset : presets) {
        result.push_back(preset.displayIndex);
    }
    return result;
}

std::string joined(const Strings& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        text += "\n  " + line;
    }
    return text;
}

size_t occurrences(const Strings& all, const std::string& one)
{
    return static_cast<size_t>(std::count(all.begin(), all.end(), one));
}

// The bridge over the simulated device, with the preset models connected to its signals by queued
// connections as the application connects them, and a listener that records, in the order it hears them on
// the GUI thread, the load reports and the current preset's name and flags.
class PresetsBridgeTest : public ::testing::Test
{
protected:
    PresetsBridgeTest()
    {
        // Every simulated device starts from its seeded presets.
        zorv::DemoDevice::setStoragePath({});
        zorv::ConnectionManager::Options options;
        options.demoDeviceRunner = tap.runner();
        manager = std::make_unique<ConnectionManager>(std::move(options));
        selector = std::make_unique<PresetListSelector>(*manager, *manager);
        navigator = std::make_unique<PresetListNavigator>(*manager);
        translator = std::make_unique<Translator>(*manager);
        chain = std::make_unique<SignalChainUiModel>(assets.get(), *manager, *manager, *manager, *manager,
                                                     *manager, *manager, *manager, *manager, *selector,
                                                     *translator);
        wireModels();
        listen();
    }

    ~PresetsBridgeTest() override { destroyBridge(); }

    // The models go first: they hold the bridge. The bridge goes before the tap its device runs behind.
    void destroyBridge()
    {
        chain.reset();
        translator.reset();
        navigator.reset();
        selector.reset();
        manager.reset();
    }

    void wireModels()
    {
        ConnectionManager* m = manager.get();
        PresetListSelector* s = selector.get();
        const auto queued = [](auto sender, auto signal, auto receiver, auto slot) {
            ASSERT_TRUE(QObject::connect(sender, signal, receiver, slot, Qt::QueuedConnection));
        };
        queued(m, &ConnectionManager::userPresetListUpdated, s, &PresetListSelector::onUserPresetListUpdated);
        queued(m, &ConnectionManager::factoryPresetsListUpdated, s,
               &PresetListSelector::onFactoryPresetsListUpdated);
        queued(m, &ConnectionManager::cloudPresetsListUpdated, s, &PresetListSelector::onCloudPresetListUpdated);
        queued(m, &ConnectionManager::favoritePresetListUpdated, s,
               &PresetListSelector::onFavoritePresetListUpdated);
        queued(m, &ConnectionManager::presetListEntriesChanged, s,
               &PresetListSelector::onPresetListEntriesChanged);
        queued(m, &ConnectionManager::favoriteListEntriesChanged, s,
               &PresetListSelector::onFavoriteListEntriesChanged);
        queued(m, &ConnectionManager::presetMoved, s, &PresetListSelector::onPresetMoved);
        queued(m, &ConnectionManager::favoritePresetMoved, s, &PresetListSelector::onFavoritePresetMoved);
        queued(m, &ConnectionManager::favoritePresetAdded, s, &PresetListSelector::onFavoritePresetAdded);
        queued(m, &ConnectionManager::favoritePresetRemoved, s, &PresetListSelector::onFavoritePresetRemoved);
        queued(m, &ConnectionManager::cloudPresetAdded, s, &PresetListSelector::onCloudPresetAdded);
        queued(m, &ConnectionManager::cloudPresetRemoved, s, &PresetListSelector::onCloudPresetRemoved);
        queued(m, &ConnectionManager::presetLoaded, s, &PresetListSelector::onPresetLoaded);
        queued(m, &ConnectionManager::presetLoaded, navigator.get(), &PresetListNavigator::onPresetLoaded);
        queued(m, &ConnectionManager::presetLoaded, chain.get(), &SignalChainUiModel::onPresetLoaded);
        queued(m, &ConnectionManager::currentPresetInfoChanged, chain.get(),
               &SignalChainUiModel::onCurrentPresetInfoChanged);
    }

    void note(const std::string& event)
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
            offGuiThread = true;
        }
        heard.push_back(event);
    }

    // Runs `work` on the GUI thread as a queued signal would, at the same priority and so in the same order
    // as the models' queued slots, but through the hand-over the thread sanitizer sees: the report is copied
    // on the emitting thread, inside `work`.
    void onGuiThread(std::function<void()> work)
    {
        gui_thread::postEvent(QCoreApplication::instance(),
                              new gui_thread::TaskAsEvent<void>(std::packaged_task<void()>(std::move(work)), &listener),
                              Qt::NormalEventPriority);
    }

    void listen()
    {
        QObject::connect(
            manager.get(), &ConnectionManager::presetLoaded, &listener,
            [this](const LoadedPresetInfo& info) { onGuiThread([this, info] { note(describe(info)); }); },
            Qt::DirectConnection);
        QObject::connect(
            manager.get(), &ConnectionManager::currentPresetInfoChanged, &listener,
            [this](const QString& name, bool isFavorite, bool isDirty) {
                onGuiThread([this, line = "info " + name.toStdString() + " fav" + flag(isFavorite) + " dirty" +
                                          flag(isDirty)] { note(line); });
            },
            Qt::DirectConnection);
        QObject::connect(
            manager.get(), &ConnectionManager::presetLoadFailed, &listener,
            [this] { onGuiThread([this] { note("load failed"); }); }, Qt::DirectConnection);
    }

    void connectSimulated()
    {
        QSignalSpy established(manager.get(), &ConnectionManager::deviceConnectionEstablished);
        manager->tryConnectToDevice(zorv::DeviceInfo{zorv::TransportType::Demo, 0, {}, {}});
        ASSERT_TRUE(established.wait(kTimeoutMs));
    }

    // Connected, with the device's answers to the status request in the lists and the chain model.
    void connectAndSync()
    {
        connectSimulated();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return names(selector->getPresetsList(Selection::My)) == kSeededPresets &&
                       selector->getPresetsList(Selection::Favorite).size() == 5 &&
                       occurrences(heard, "info Guitar Mic Parallel fav1 dirty0") == 1 &&
                       occurrences(heard, "loaded tab1 slot1 song0/0 setlist0/0 full sync0") == 1;
            },
            kTimeoutMs))
            << ::testing::PrintToString(heard);
        // The looper's is the last of the requests a connection sends for the device's state: no later one
        // is taken for a test's own.
        waitForRequest("looperDataRequest");
    }

    Strings requests() const
    {
        Strings all;
        tap.count([&all](const QuarneMessageZQV& m) {
            std::string line = describeRequest(m);
            if (!line.empty() && line.rfind("Heartbeat", 0) != 0) {
                all.push_back(std::move(line));
            }
            return false;
        });
        return all;
    }

    // Waits until the device has received `request`, `times` times in all.
    void waitForRequest(const std::string& request, size_t times = 1)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return occurrences(requests(), request) >= times; }, kTimeoutMs))
            << request << " in " << joined(requests());
    }

    void waitUntilHeard(const std::string& event, size_t times = 1)
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return occurrences(heard, event) >= times; }, kTimeoutMs))
            << event << " in " << ::testing::PrintToString(heard);
    }

    SimulatedDeviceTap tap;
    AssetsFixture assets{R"json({"modules": {}, "defaultKnobLayouts": {}})json"};
    std::unique_ptr<ConnectionManager> manager;
    std::unique_ptr<PresetListSelector> selector;
    std::unique_ptr<PresetListNavigator> navigator;
    std::unique_ptr<Translator> translator;
    std::unique_ptr<SignalChainUiModel> chain;
    QObject listener;
    Strings heard;
    bool offGuiThread = false;
};

TEST_F(PresetsBridgeTest, ConnectingAsksForTheWholeStateInItsOrder)
{
    connectSimulated();
    waitForRequest("looperDataRequest");

    // What the status request sends, in its order. The SDK answers five of its requests from the state the
    // connection's initial sync left it (the product profile, the on-load MIDI messages, the signal chain
    // and the two assignment lists): those send nothing.
    const Strings expected = {
        "currentFwRequest",
        "presetListRequest listEnum=1",
        "presetListRequest listEnum=4",
        "favoriteListRequest",
        "presetListRequest listEnum=3",
        "userIRListRequest",
        "songListRequest",
        "setlistListRequest",
        "userPreferencesRequest",
        "footswitchSettingsRequest",
        "inputSettingsRequest",
        "outputSettingsRequest",
        "expressionControlSettingsRequest",
        "usbSettingsRequest",
        "midiSettingsRequest",
        "bluetoothSettingsRequest",
        "internalSettingsRequest",
        "currentPresetInfoRequest",
        "sceneListRequest",
        "currentSceneDataRequest",
        "allChannelsDisplayDataRequest",
        "allChannelsDisplayStateRequest",
        "globalEqDisplayInfoRequest",
        "reAmpModeRequest",
        "masterLevelInfoRequest",
        "looperDataRequest",
    };
    const Strings all = requests();
    const auto firmware = std::find(all.rbegin(), all.rend(), "currentFwRequest");
    ASSERT_NE(firmware, all.rend()) << joined(all);
    const Strings sent(firmware.base() - 1, all.end());
    EXPECT_EQ(sent, expected) << joined(sent);
}

TEST_F(PresetsBridgeTest, ThePresetListsAndTheCurrentPresetReachTheModels)
{
    connectAndSync();

    EXPECT_EQ(displayIndices(selector->getPresetsList(Selection::My)),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The simulated device shows its one list in every tab.
    EXPECT_EQ(names(selector->getPresetsList(Selection::Factory)), kSeededPresets);
    EXPECT_EQ(names(selector->getPresetsList(Selection::Cloud)), kSeededPresets);
    const QList<PresetListExchangeInfo> favorites = selector->getPresetsList(Selection::Favorite);
    EXPECT_EQ(displayIndices(favorites), (std::vector<int>{1, 2, 4, 6, 7}));
    EXPECT_EQ(names(favorites),
              (Strings{"Guitar Mic Parallel", "Guitar Series", "Guitar Parallel 2", "Mic Split", "Mic Series"}));

    EXPECT_EQ(chain->getPresetName().toStdString(), "Guitar Mic Parallel");
    EXPECT_TRUE(chain->isFavorite());
    EXPECT_EQ(navigator->currentPresetType(), Selection::My);
    EXPECT_EQ(navigator->currentDisplayIndex(), 1);
    EXPECT_FALSE(offGuiThread);
}

TEST_F(PresetsBridgeTest, ALoadFromAListReachesTheModelsInTheOrderTheDeviceReportedIt)
{
    connectAndSync();
    heard.clear();

    navigator->loadPreset(Selection::My, 4);
    waitUntilHeard("info Guitar Parallel 2 fav1 dirty0");
    // The device reports the load before the new preset's name; the listener hears them in that order.
    EXPECT_EQ(heard, (Strings{"loaded tab1 slot4 song0/0 setlist0/0 full sync1",
                              "info Guitar Parallel 2 fav1 dirty0"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return navigator->currentDisplayIndex() == 4; }, kTimeoutMs));
    EXPECT_EQ(navigator->currentPresetType(), Selection::My);
    EXPECT_FALSE(navigator->presetPartiallyLoaded());
    EXPECT_EQ(selector->getLoadedPresetInfo().presetSlot, 4u);
    EXPECT_EQ(chain->getPresetName().toStdString(), "Guitar Parallel 2");

    // A favourite is loaded by its place among the favourites. The device's reports of that load are in
    // before the next one: arriving after it, they would move the models back.
    navigator->loadPreset(Selection::Favorite, 4);
    waitForRequest("loadPreset tabEnum=2 presetSlot=4");
    waitUntilHeard("info Guitar Parallel 2 fav1 dirty0", 2);

    // A partial load sends nothing: the models move to the chosen preset at once, by the same road.
    heard.clear();
    const size_t sentBefore = requests().size();
    navigator->loadPreset(Selection::Favorite, 6, true);
    waitUntilHeard("loaded tab2 slot6 song0/0 setlist0/0 partial sync0");
    EXPECT_TRUE(QTest::qWaitFor([&] { return chain->getPresetName() == QLatin1String("Mic Split"); },
                                kTimeoutMs));
    EXPECT_TRUE(chain->isFavorite());
    EXPECT_EQ(navigator->currentPresetType(), Selection::Favorite);
    EXPECT_EQ(navigator->currentDisplayIndex(), 6);
    EXPECT_TRUE(navigator->presetPartiallyLoaded());
    QTest::qWait(50);
    const Strings after = requests();
    EXPECT_EQ(Strings(after.begin() + static_cast<std::ptrdiff_t>(sentBefore), after.end()), Strings{});
    EXPECT_EQ(occurrences(after, "loadPreset tabEnum=2 presetSlot=6"), 0u);

    // A slot the device does not have is refused.
    navigator->loadPreset(Selection::My, 99);
    waitUntilHeard("load failed");
    EXPECT_FALSE(offGuiThread);
}

TEST_F(PresetsBridgeTest, EveryListIsLoadedWithItsOwnCommandAndReportedAsTheDeviceLoadedIt)
{
    connectAndSync();
    heard.clear();
    struct Case
    {
        Selection::Choice choice;
        unsigned int slot;
        std::string request;
        std::string report;
        // The preset lists' presets come with their name (the simulated device shows one list in every tab).
        std::string info;
    };
    const std::vector<Case> cases = {
        {Selection::Factory, 2, "loadPreset tabEnum=4 presetSlot=2",
         "loaded tab4 slot2 song0/0 setlist0/0 full sync1", "info Guitar Series fav1 dirty0"},
        {Selection::Cloud, 3, "loadPreset tabEnum=3 presetSlot=3",
         "loaded tab3 slot3 song0/0 setlist0/0 full sync1", "info Guitar Parallel 1 fav0 dirty0"},
        {Selection::Songs, 5, "loadPreset tabEnum=5 presetSlot=5",
         "loaded tab5 slot5 song0/0 setlist0/0 full sync1", ""},
        {Selection::Setlists, 7, "loadPreset tabEnum=6 presetSlot=7",
         "loaded tab6 slot7 song0/0 setlist0/0 full sync1", ""},
    };
    for (const Case& c : cases) {
        manager->loadPreset(c.choice, c.slot, false);
        waitForRequest(c.request);
        waitUntilHeard(c.info.empty() ? c.report : c.info);
    }
    // Lists that hold no presets load nothing, partially or not.
    for (const Selection::Choice choice : {Selection::Undefined, Selection::IRManager, Selection::Empty}) {
        manager->loadPreset(choice, 1, false);
        manager->loadPreset(choice, 1, true);
    }
    manager->loadPreset(Selection::Songs, 2, true);
    waitUntilHeard("loaded tab5 slot2 song0/0 setlist0/0 partial sync0");
    Strings expected;
    for (const Case& c : cases) {
        expected.push_back(c.report);
        if (!c.info.empty()) {
            expected.push_back(c.info);
        }
    }
    expected.push_back("loaded tab5 slot2 song0/0 setlist0/0 partial sync0");
    EXPECT_EQ(heard, expected);

    // A setlist song is reported with all its slots as the device gives them.
    tap.sendToSdk(PresetMessageHelper::getPresetLoaded(zorv::TabType::Setlists, 2, 3, 4, 1, 12, true));
    waitUntilHeard("loaded tab6 slot12 song4/1 setlist2/3 full sync1");
    EXPECT_EQ(navigator->songSlot(), 4u);
    EXPECT_EQ(navigator->setlistSongSlot(), 3u);
}

TEST_F(PresetsBridgeTest, MovesAndFavouritesReachTheLists)
{
    connectAndSync();
    const auto favoriteNames = [&] { return names(selector->getPresetsList(Selection::Favorite)); };
    const auto myNames = [&] { return names(selector->getPresetsList(Selection::My)); };

    manager->onAddFavorite(8);
    const Strings added = {"Guitar Mic Parallel", "Guitar Series", "Guitar Parallel 2", "Mic Split",
                           "Mic Series",          "Guitar Mic Mix V1"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return favoriteNames() == added; }, kTimeoutMs))
        << ::testing::PrintToString(favoriteNames());

    manager->onRemoveFavorite(1);
    const Strings removed = {"Guitar Series", "Guitar Parallel 2", "Mic Split", "Mic Series",
                             "Guitar Mic Mix V1"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return favoriteNames() == removed; }, kTimeoutMs))
        << ::testing::PrintToString(favoriteNames());

    manager->onMoveFavoritePreset(1, 3);
    const Strings favoriteMoved = {"Guitar Parallel 2", "Mic Split", "Guitar Series", "Mic Series",
                                   "Guitar Mic Mix V1"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return favoriteNames() == favoriteMoved; }, kTimeoutMs))
        << ::testing::PrintToString(favoriteNames());

    manager->onMoveMyPreset(2, 5);
    const Strings moved = {"Guitar Mic Parallel", "Guitar Parallel 1", "Guitar Parallel 2", "Guitar Split",
                           "Guitar Series",       "Mic Split",         "Mic Series",        "Guitar Mic Mix V1",
                           "Guitar Mic Mix V2",   "Guitar Mic Mix V3"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return myNames() == moved; }, kTimeoutMs))
        << ::testing::PrintToString(myNames());

    // The device's own renaming of a list entry, and a download arriving and going.
    tap.sendToSdk(PresetMessageHelper::getCloudPresetAdded(kUnicodeName, zorv::RgbColor{}, zorv::RgbColor{}));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return names(selector->getPresetsList(Selection::Cloud)).front() == kUnicodeName; }, kTimeoutMs));
    tap.sendToSdk(PresetMessageHelper::getCloudPresetRemoved(1));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return names(selector->getPresetsList(Selection::Cloud)) == kSeededPresets; }, kTimeoutMs));
}

TEST_F(PresetsBridgeTest, TheDeviceModelsPresetCommandsReachTheDeviceInTheirOrder)
{
    connectAndSync();
    const std::string document = R"({"name":"Imported"})";
    struct Case
    {
        const char* name;
        std::function<void()> command;
        Strings sent;
    };
    const std::vector<Case> cases = {
        {"create", [&] { manager->onCreatePreset(5); },
         {"loadPreset tabEnum=1 presetSlot=5", "renameCurrentPreset displayName=New Preset"}},
        {"save as", [&] { manager->onSaveAsCurrentPreset(7, QString::fromStdString(kUnicodeName)); },
         {"renameCurrentPreset displayName=" + kUnicodeName, "saveCurrentPreset userSlot=7"}},
        {"rename", [&] { manager->onRenameCurrentPreset(QString::fromStdString(kUnicodeName)); },
         {"renameCurrentPreset displayName=" + kUnicodeName}},
        {"clear", [&] { manager->onClearPreset(3); }, {"clearUserPreset userSlot=3"}},
        {"delete download", [&] { manager->onDeleteDownloadedPreset(2); }, {"removeCloudPreset cloudSlot=2"}},
        {"request document", [&] { manager->onRequestCurrentPresetDSP(); }, {"currentPresetDataJsonRequest"}},
        {"switch template", [&] { manager->onSwitchTemplate(SignalPathTemplate::GtrParallel1); },
         {"switchTemplate templateType=gtrParallel1"}},
        {"unknown template",
         [&] {
             LogCapture log;
             manager->onSwitchTemplate(static_cast<SignalPathTemplate::Type>(99));
             // The device's trace of the cases before may still be arriving: the bridge's own lines count.
             EXPECT_EQ(
                 withoutTraceLines(log.take()),
                 (std::vector<LogCapture::Line>{
                     {spdlog::level::err, "Cannot match signal path template to template type", "Backend"}}));
         },
         {}},
        {"user lists", [&] { manager->requestUserPresetLists(); },
         {"presetListRequest listEnum=1", "favoriteListRequest"}},
        {"favourites", [&] { manager->requestFavoritePresetList(); }, {"favoriteListRequest"}},
        {"next empty slot", [&] { manager->getNextEmptyPresetSlot(3); }, {"requestNextEmptyPresetSlot afterSlot=3"}},
        {"export from another thread",
         [&] { std::thread([&] { manager->exportPreset(zorv::PresetListType::UserPresets, 4); }).join(); },
         {"exportPresetRequest listEnum=1 presetSlot=4"}},
    };
    for (const Case& c : cases) {
        const size_t before = requests().size();
        c.command();
        // The last request of the case has arrived once it is counted; nothing else is sent meanwhile.
        ASSERT_TRUE(QTest::qWaitFor([&] { return requests().size() >= before + c.sent.size(); }, kTimeoutMs))
            << c.name;
        QTest::qWait(20);
        const Strings all = requests();
        EXPECT_EQ(Strings(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.sent) << c.name;
    }

    // Documents go out compressed: only their arrival is checked.
    std::thread([&] { manager->importPreset(document); }).join();
    waitForRequest("importPresetRequest presetJson=<" +
                   std::to_string(zorv::test::compressed(document).size()) + " bytes>");
    manager->onSaveDownloadedPreset(QString::fromStdString(document));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const Strings all = requests();
            return std::any_of(all.begin(), all.end(),
                               [](const std::string& r) { return r.rfind("addCloudPreset presetJson=", 0) == 0; });
        },
        kTimeoutMs));
    manager->onAuditionCloudPreset(QString::fromStdString(document));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const Strings all = requests();
            return std::any_of(all.begin(), all.end(),
                               [](const std::string& r) { return r.rfind("loadPresetDetached", 0) == 0; });
        },
        kTimeoutMs))
        << ::testing::PrintToString(requests());
}

TEST_F(PresetsBridgeTest, TheDevicesAnswersReachTheSubscriptions)
{
    Strings answers;
    QObject context;
    manager->callOnNextEmptyPresetSlotReceived(&context, [&](int slot) {
        answers.push_back("next empty " + std::to_string(slot));
    });
    manager->callOnExportPresetResponseReceived(
        &context, [&](const std::string& json, zorv::PresetListType list, unsigned int slot) {
            answers.push_back("exported " + json + " list" + number(list) + " slot" + std::to_string(slot));
        });
    manager->callOnImportPresetResponseReceived(
        &context, [&](const std::string& json, zorv::PresetListType list, unsigned int slot) {
            answers.push_back("imported " + json + " list" + number(list) + " slot" + std::to_string(slot));
        });
    manager->callOnImportPresetFailed(&context, [&] { answers.push_back("import failed"); });
    manager->callOnUserPresetLimitReached(&context, [&] { answers.push_back("limit reached"); });
    connectAndSync();

    const std::string document = R"({"name":")" + kUnicodeName + R"("})";
    tap.sendToSdk(PresetMessageHelper::getNextEmptyPresetSlotResponse(6));
    tap.sendToSdk(PresetMessageHelper::getExportPresetResponse(zorv::test::compressed(document),
                                                                zorv::PresetListType::UserPresets, 4));
    tap.sendToSdk(PresetMessageHelper::getImportPresetResponse(zorv::test::compressed(document),
                                                                zorv::PresetListType::UserPresets, 9));
    tap.sendToSdk(PresetMessageHelper::getPresetErrorMessage(zorv::PresetError::ImportPresetFailed));
    tap.sendToSdk(PresetMessageHelper::getPresetErrorMessage(zorv::PresetError::PresetLimitReached));
    // The device's flags are dirty then favourite; the views' favourite then dirty.
    tap.sendToSdk(PresetMessageHelper::getCurrentPresetInfoChanged(kUnicodeName, true, false));

    const Strings expected = {"next empty 6", "exported " + document + " list1 slot4",
                              "imported " + document + " list1 slot9", "import failed", "limit reached"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers.size() >= expected.size(); }, kTimeoutMs));
    EXPECT_EQ(answers, expected);
    waitUntilHeard("info " + kUnicodeName + " fav0 dirty1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return chain->isDirty() && !chain->isFavorite(); }, kTimeoutMs));
}

// Each refusal of a command on the preset lists reaches the subscription as the device named it; the
// device's other preset errors, which have subscriptions of their own or none, do not.
TEST_F(PresetsBridgeTest, ThePresetListRefusalsReachTheirSubscription)
{
    std::vector<uint32_t> refused;
    QObject context;
    manager->callOnPresetListCommandRefused(
        &context, [&](zorv::PresetError error) { refused.push_back(static_cast<uint32_t>(error)); });
    connectAndSync();

    for (uint32_t code = 1; code <= 28; ++code) {
        tap.sendToSdk(PresetMessageHelper::getPresetErrorMessage(static_cast<zorv::PresetError>(code)));
    }
    // Sent last: once it is heard, every refusal before it has had its turn.
    tap.sendToSdk(PresetMessageHelper::getCurrentPresetInfoChanged("after the refusals", false, false));
    waitUntilHeard("info after the refusals fav0 dirty0");

    const std::vector<uint32_t> expected = {2, 4, 7, 9, 11, 13, 15};
    EXPECT_EQ(refused, expected);
}

TEST_F(PresetsBridgeTest, WithoutADeviceNothingIsSentReportedOrLogged)
{
    LogCapture log;
    navigator->loadPreset(Selection::My, 4);
    navigator->loadPreset(Selection::My, 4, true);
    manager->onCreatePreset(5);
    manager->onSaveAsCurrentPreset(7, QStringLiteral("Name"));
    manager->onClearPreset(3);
    manager->onMoveMyPreset(2, 5);
    manager->onMoveFavoritePreset(1, 3);
    manager->onAddFavorite(8);
    manager->onRemoveFavorite(1);
    manager->onDeleteDownloadedPreset(2);
    manager->onSaveDownloadedPreset(QStringLiteral("{}"));
    manager->onAuditionCloudPreset(QStringLiteral("{}"));
    manager->onRequestCurrentPresetDSP();
    manager->onSwitchTemplate(SignalPathTemplate::GtrSeries);
    manager->requestUserPresetLists();
    manager->getNextEmptyPresetSlot(1);
    manager->importPreset("{}");
    manager->exportPreset(zorv::PresetListType::UserPresets, 1);
    QTest::qWait(50);
    EXPECT_TRUE(heard.empty()) << ::testing::PrintToString(heard);
    EXPECT_TRUE(log.take().empty()) << log.text();

    // The commands left nothing behind for the device that connects next.
    connectAndSync();
    for (const std::string& request : requests()) {
        for (const char* command : {"loadPreset", "rename", "saveCurrent", "clearUser", "move", "addFavorite",
                                    "removeFavorite", "removeCloud", "addCloud", "switchTemplate",
                                    "requestNextEmpty", "importPreset", "exportPreset"}) {
            EXPECT_NE(request.rfind(command, 0), 0u) << request;
        }
    }
}

// THREADED: the device's reports race the disconnection on the device worker.
TEST_F(PresetsBridgeTest, ALoadCutShortByADisconnectionDeliversNothingTwiceAfterReconnecting)
{
    connectAndSync();
    navigator->loadPreset(Selection::My, 4);
    manager->disconnectDevice();
    // Without a device the next load goes nowhere.
    navigator->loadPreset(Selection::My, 5);

    heard.clear();
    connectSimulated();
    // The status request's answer names whichever preset is current: the first load may or may not have
    // reached the device before the disconnection.
    const auto statusAnswers = [&] {
        return std::count_if(heard.begin(), heard.end(), [](const std::string& event) {
            return event.rfind("loaded tab1 slot", 0) == 0 && event.find("full sync0") != std::string::npos;
        });
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return statusAnswers() > 0; }, kTimeoutMs)) << joined(heard);
    navigator->loadPreset(Selection::My, 6);
    navigator->loadPreset(Selection::My, 7);
    waitUntilHeard("loaded tab1 slot7 song0/0 setlist0/0 full sync1");
    // Reports arrive in the device's order, so a second copy of the first would have come before the second.
    EXPECT_EQ(occurrences(heard, "loaded tab1 slot6 song0/0 setlist0/0 full sync1"), 1u);
    EXPECT_EQ(occurrences(heard, "loaded tab1 slot7 song0/0 setlist0/0 full sync1"), 1u);
    EXPECT_EQ(occurrences(heard, "info Mic Split fav1 dirty0"), 1u);
    EXPECT_EQ(statusAnswers(), 1);
    EXPECT_EQ(occurrences(requests(), "loadPreset tabEnum=1 presetSlot=5"), 0u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return navigator->currentDisplayIndex() == 7; }, kTimeoutMs));
    EXPECT_FALSE(offGuiThread);
}

// THREADED: the bridge goes while the device worker is still reporting the loads it asked for.
TEST_F(PresetsBridgeTest, TheBridgeCanGoWhileTheDeviceReportsLoads)
{
    connectAndSync();
    for (int slot = 1; slot <= 10; ++slot) {
        manager->loadPreset(Selection::My, static_cast<unsigned int>(slot), false);
    }
    waitForRequest("loadPreset tabEnum=1 presetSlot=10");
    destroyBridge();
    // Reports already queued for the listener arrive safely; nothing else does.
    QTest::qWait(50);
    EXPECT_FALSE(offGuiThread);
}

} // namespace
