#include "composition/Backend.h"
#include "device-bridge/tests/SimulatedDeviceTap.h"
#include "front-panel/ConnectionManagerFootswitchDevice.h"
#include "front-panel/FootswitchDisplayUpdater.h"
#include "front-panel/FootswitchFunctionExecutor.h"
#include "front-panel/FootswitchUiModel.h"
#include "front-panel/LibraryFootswitchPresetLists.h"
#include "front-panel/PresetFootswitchAssignmentsExecutor.h"
#include "front-panel/LibraryFootswitchSongs.h"
#include "front-panel/SignalChainFootswitchCurrentPreset.h"
#include "front-panel/SongPresetFootswitchLedData.h"
#include "signal-chain/NodeUiModel.h"

#include <nlohmann/json.hpp>

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kTimeoutMs = 20000;
using Lines = std::vector<std::string>;

// The unit the simulated device's first user preset switches from its first footswitch. The editor drops it
// from its chain (the simulated device's product profile lacks it), so only the device knows it.
const NodeId kFootswitchNode{"ACD_KV30Brilliant", std::string("G1")};

bool isChangeParameter(const QuarneMessageZQV& m)
{
    return m.has_presetmessage() && m.presetmessage().has_changeparameter();
}

// "<group>$<node> <parameter> <kind> <value>" of a parameter change the device received.
std::string describeChange(const QuarneMessageZQV& m)
{
    const auto& change = m.presetmessage().changeparameter();
    std::string text = change.groupid() + "$" + change.nodeid() + " " + change.parameterid() + " ";
    switch (change.value_case()) {
    case ChangeParameter::kIntVal:
        return text + "int " + std::to_string(change.intval());
    case ChangeParameter::kFloatVal:
        return text + "float " + std::to_string(change.floatval());
    case ChangeParameter::kStringVal:
        return text + "string " + change.stringval();
    case ChangeParameter::kBoolVal:
        return text + "bool " + (change.boolval() ? "true" : "false");
    case ChangeParameter::VALUE_NOT_SET:
        break;
    }
    return text + "none";
}

// The editor's composition root over the simulated device behind a tap, and the footswitch models over it
// through the adapters, wired as the editor wires them.
class FootswitchBridgeTest : public ::testing::Test
{
protected:
    FootswitchBridgeTest()
    {
        zorv::ConnectionManager::Options options;
        options.demoDeviceRunner = tap.runner();
        backend = std::make_unique<Backend>(std::nullopt, std::move(options));
        device = std::make_unique<ConnectionManagerFootswitchDevice>(*backend->getConnectionManager());
        presetLists = std::make_unique<LibraryFootswitchPresetLists>(*backend->getPresetListSelector(),
                                                                     *backend->getPresetNavigator());
        currentPreset = std::make_unique<SignalChainFootswitchCurrentPreset>(*backend->getSignalChainUiModel(),
                                                                             *backend->getScenesManager());
        songs = std::make_unique<LibraryFootswitchSongs>(*backend->getSongsManager(), *backend->getSetlistsManager());
        PresetFootswitchAssignments& assignments = *backend->getSignalChainUiModel()->assignments();
        uiModel = std::make_unique<FootswitchUiModel>(*device, *presetLists, assignments, *currentPreset, *songs);
        executor = std::make_unique<FootswitchFunctionExecutor>(FootswitchFunctionExecutor::Dependencies{
            *uiModel, *presetLists, assignments, *currentPreset, *songs, *backend->getLooperManager(),
            *backend->getDawModeManager(), *device}, [this] { return now; });
        updater = std::make_unique<FootswitchDisplayUpdater>(FootswitchDisplayUpdater::Dependencies{
            *uiModel, *presetLists, assignments, *currentPreset, *songs, *backend->getDawModeManager(), *device});
        QObject::connect(backend->getDeviceUiModel(), &DeviceUiModel::presetLoaded, uiModel.get(),
                         &FootswitchUiModel::onPresetLoaded);
    }

    // The models go before the composition root, the root before the tap its device runs behind.
    ~FootswitchBridgeTest() override
    {
        updater.reset();
        executor.reset();
        uiModel.reset();
        songs.reset();
        currentPreset.reset();
        presetLists.reset();
        device.reset();
        backend.reset();
    }

    // Connected, with the user presets listed and the first one loaded, its chain too (the device reports
    // the chain after the preset's name), as the simulated device starts.
    void connectAndLoad()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return backend->getDeviceUiModel()->isConnected(); }, kTimeoutMs));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return presetLists->getPresetsList(Selection::My).size() == 10 &&
                       uiModel->getInitialPresetLoaded() &&
                       !backend->getSignalChainUiModel()->getPresetName().isEmpty() &&
                       currentPreset->nodeShortName(kFootswitchNode).has_value();
            },
            kTimeoutMs))
            << presetLists->getPresetsList(Selection::My).size() << " " << uiModel->getInitialPresetLoaded();
    }

    std::string presetName() const { return backend->getSignalChainUiModel()->getPresetName().toStdString(); }

    void click(unsigned index)
    {
        executor->footswitchPressed(index);
        executor->footswitchReleased(index);
    }

    // The parameter changes the device received since the last take.
    Lines takeChanges()
    {
        Lines changes;
        Lines described;
        // The tap's count visits every recorded message in order: here it only reads them.
        tap.count([&described](const QuarneMessageZQV& m) {
            if (isChangeParameter(m)) {
                described.push_back(describeChange(m));
            }
            return false;
        });
        changes.assign(described.begin() + static_cast<std::ptrdiff_t>(mTakenChanges), described.end());
        mTakenChanges = described.size();
        return changes;
    }

    bool waitForChanges(std::size_t count, Lines& changes)
    {
        Lines taken;
        const bool arrived = QTest::qWaitFor(
            [&] {
                Lines more = takeChanges();
                taken.insert(taken.end(), more.begin(), more.end());
                return taken.size() >= count;
            },
            kTimeoutMs);
        changes = taken;
        return arrived;
    }

    // The executor's time, which stands still unless the test moves it.
    std::chrono::steady_clock::time_point now{std::chrono::hours(1)};
    SimulatedDeviceTap tap;
    std::unique_ptr<Backend> backend;
    std::unique_ptr<ConnectionManagerFootswitchDevice> device;
    std::unique_ptr<LibraryFootswitchPresetLists> presetLists;
    std::unique_ptr<SignalChainFootswitchCurrentPreset> currentPreset;
    std::unique_ptr<LibraryFootswitchSongs> songs;
    std::unique_ptr<FootswitchUiModel> uiModel;
    std::unique_ptr<FootswitchFunctionExecutor> executor;
    std::unique_ptr<FootswitchDisplayUpdater> updater;

private:
    std::size_t mTakenChanges = 0;
};

TEST_F(FootswitchBridgeTest, TheDeviceAdapterSendsEachValueKindThroughItsTypedCommand)
{
    connectAndLoad();
    takeChanges();
    device->changeParameterWire("G1", "ACD_KV30Brilliant", "gain", int32_t{3});
    device->changeParameterWire("G1", "ACD_KV30Brilliant", "gain", 0.5f);
    device->changeParameterWire("G1", "ACD_KV30Brilliant", "mode", std::string("Hi"));
    // Nothing to send: no command reaches the device.
    device->changeParameterWire("G1", "ACD_KV30Brilliant", "gain", zorv::AssignmentParameterValue{});
    device->changeParameterWire("G1", "ACD_KV30Brilliant", "bypass", true);
    Lines changes;
    ASSERT_TRUE(waitForChanges(4, changes));
    EXPECT_EQ(changes, (Lines{"G1$ACD_KV30Brilliant gain int 3", "G1$ACD_KV30Brilliant gain float 0.500000",
                              "G1$ACD_KV30Brilliant mode string Hi", "G1$ACD_KV30Brilliant bypass bool true"}));
}

TEST_F(FootswitchBridgeTest, TheListsAndCurrentPresetAdaptersReadTheEditorModels)
{
    connectAndLoad();
    const QList<PresetListExchangeInfo> user = presetLists->getPresetsList(Selection::My);
    EXPECT_EQ(user.at(6).name, QStringLiteral("Mic Series"));
    EXPECT_EQ(presetLists->listIndexByDisplayIndex(Selection::My, 7), std::optional<int>(6));
    EXPECT_EQ(presetLists->listIndexByDisplayIndex(Selection::My, 99), std::optional<int>(-1));
    EXPECT_EQ(presetLists->listIndexByDisplayIndex(Selection::Undefined, 1), std::nullopt);
    EXPECT_EQ(presetLists->loadedPresetInfo().presetSlot, uiModel->getLoadedPresetInfo().presetSlot);

    // The editor's chain holds the simulated preset's amp, which the footswitches read by its short name;
    // a node the chain lacks is no node to them.
    EXPECT_EQ(currentPreset->nodeShortName(kFootswitchNode), std::optional<QString>(QStringLiteral("KV30Bril")));
    EXPECT_FALSE(currentPreset->nodeUnknown(kFootswitchNode));
    EXPECT_EQ(currentPreset->nodeBypassToggled(kFootswitchNode), std::optional<bool>(false));
    EXPECT_EQ(currentPreset->parameterShortName(kFootswitchNode, "no-such-parameter"), std::nullopt);
    const NodeId missing{"ACD_KV30Brilliant", std::string("G2")};
    EXPECT_EQ(currentPreset->nodeShortName(missing), std::nullopt);
    EXPECT_FALSE(currentPreset->nodeUnknown(missing));
    EXPECT_EQ(currentPreset->nodeBypassToggled(missing), std::nullopt);
    EXPECT_EQ(currentPreset->parameterShortName(missing, "volume"), std::nullopt);
    EXPECT_EQ(currentPreset->footswitchActiveColor(),
              backend->getSignalChainUiModel()->getCurrentPresetSettingsModel()->getPresetFootswitchActiveColor());
    EXPECT_EQ(currentPreset->currentSceneSlot(), static_cast<int>(backend->getScenesManager()->currentSceneSlot()));

    // A preset load through the adapter reaches the device and comes back as the current preset.
    QSignalSpy named(currentPreset.get(), &FootswitchCurrentPreset::presetNameChanged);
    presetLists->loadPreset(Selection::My, 7);
    // The chain may show the new name a report before the footswitches hear of it: the wait is for both.
    ASSERT_TRUE(QTest::qWaitFor([&] { return presetName() == "Mic Series" && named.count() >= 1; }, kTimeoutMs))
        << presetName() << ", " << named.count() << " name changes heard";
}

TEST_F(FootswitchBridgeTest, TheSongsAdapterAnswersNothingWithoutASongOrSetlist)
{
    connectAndLoad();
    EXPECT_EQ(songs->activeSongSlot(), 0u);
    EXPECT_TRUE(songs->songFootswitch(0).empty);
    EXPECT_TRUE(songs->songFootswitch(6).empty);
    EXPECT_TRUE(songs->songFootswitch(-1).empty);
    EXPECT_EQ(songs->songSlotAfter(0), -1);
    EXPECT_EQ(songs->songSlotBefore(0), -1);
    EXPECT_FALSE(songs->hasCurrentSetlist());
    EXPECT_FALSE(songs->setlistSongIndexValid(0));
    EXPECT_TRUE(songs->songPresetUpdated());
    // Without an open setlist these do nothing.
    songs->selectSetlistSongPartially(0);
    songs->loadSetlistSong(1);
    EXPECT_FALSE(songs->hasCurrentSetlist());

    // A song made active reaches the footswitches.
    SongsListModel* list = backend->getSongsManager()->getSongsListModel();
    if (list->rowCount() > 0) {
        const int slot = list->getSongSlotForListIndex(0);
        QSignalSpy loaded(songs.get(), &FootswitchSongs::songLoaded);
        songs->loadSongPartially(static_cast<unsigned>(slot));
        ASSERT_EQ(loaded.count(), 1);
        EXPECT_EQ(loaded.at(0).at(0).toUInt(), static_cast<uint>(slot));
        EXPECT_TRUE(loaded.at(0).at(1).toBool());
        EXPECT_EQ(songs->activeSongSlot(), static_cast<unsigned>(slot));
    }
}

TEST_F(FootswitchBridgeTest, PresetAndEffectPressesReachTheDeviceAndTheDisplays)
{
    connectAndLoad();
    // The simulated device keeps its last preset between runs: start from the first.
    presetLists->loadPreset(Selection::My, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return uiModel->getLoadedPresetInfo().presetSlot == 1; }, kTimeoutMs));
    // Six presets a bank, as the settings deliver the device's layout: 10 user presets in banks 0 and 1.
    uiModel->onPresetModeLayoutChanged(PresetModeLayout::SixPresets);
    ASSERT_EQ(uiModel->getFootswitchFunction(0), FootswitchFunctionCode::BankUp);
    ASSERT_EQ(uiModel->getFootswitchFunction(6), FootswitchFunctionCode::Preset);

    // Bank up, then the bank's first preset.
    click(0);
    EXPECT_EQ(uiModel->getCurrentBankNumber(), 1);
    click(6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return presetName() == "Mic Series"; }, kTimeoutMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return uiModel->getLoadedPresetInfo().presetSlot == 7; }, kTimeoutMs));
    FootswitchDisplayUpdater::DisplayData shown = updater->displayDataOf(6);
    EXPECT_EQ(shown.displayString1, QStringLiteral("07"));
    EXPECT_EQ(shown.displayString2, QStringLiteral("MIC SERIES"));
    const int loadedColor = shown.ledColor;
    EXPECT_NE(updater->displayDataOf(1).ledColor, -1);

    // Bank down and the first preset again.
    click(5);
    EXPECT_EQ(uiModel->getCurrentBankNumber(), 0);
    click(6);
    // The slot's report and the name's arrive apart.
    ASSERT_TRUE(QTest::qWaitFor([&] { return presetName() == "Guitar Mic Parallel"; }, kTimeoutMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return uiModel->getLoadedPresetInfo().presetSlot == 1; }, kTimeoutMs));
    shown = updater->displayDataOf(6);
    EXPECT_EQ(shown.displayString2, QStringLiteral("GUITAR MIC PARALLEL"));
    EXPECT_EQ(shown.ledColor, loadedColor) << "the loaded preset's footswitch is lit alike";

    // The effects page: the footswitch of assignment 0 switches the unit and the display follows its state.
    uiModel->onModeLayoutChanged(ModeLayout::Effect);
    int effect = -1;
    for (unsigned index = 0; index < 10; ++index) {
        if (uiModel->getFootswitchFunction(index) == FootswitchFunctionCode::Effect &&
            uiModel->getEffectFootswitchAssignmentIndex(index) == 0) {
            effect = static_cast<int>(index);
        }
    }
    ASSERT_GE(effect, 0);
    // The editor's chain holds the unit, so the footswitch names it by its short name.
    const FootswitchDisplayUpdater::DisplayData before = updater->displayDataOf(effect);
    EXPECT_EQ(before.displayString1, QStringLiteral("KV30BRIL"));

    // The press switches the function's state on the device, and the unit's bypass with it.
    takeChanges();
    const bool wasActive = executor->getFootswitchFunctionIsActive(0, 0);
    now += std::chrono::seconds(1); // past the guard after a footswitch preset load
    click(static_cast<unsigned>(effect));
    const auto switched = [wasActive](const QuarneMessageZQV& m) {
        if (!m.has_presetmessage() || !m.presetmessage().has_setfootswitchassignment()) {
            return false;
        }
        const auto& set = m.presetmessage().setfootswitchassignment();
        const nlohmann::json function = nlohmann::json::parse(set.functionjson(), nullptr, false);
        return set.footswitchaddress() == 0 && set.functionindex() == 0 && function.is_object() &&
               function.value("isActive", wasActive) == !wasActive;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return tap.count(switched) == 1; }, kTimeoutMs));
    Lines changes;
    ASSERT_TRUE(waitForChanges(1, changes));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes.front().rfind("G1$ACD_KV30Brilliant bypass bool ", 0), 0u) << changes.front();
    // The editor's copy of the assignments follows the device's reports; the simulated device sends none for
    // a footswitch toggle, so the state shown stays the reported one.
    EXPECT_EQ(updater->displayDataOf(effect).ledColor, before.ledColor);
}

// The on-screen light of a song's preset footswitch over the editor's own preset lists and settings, as the
// views wire it: dark until every source is set, then lit from the user list; dark for no preset and past
// the list. Its colour rule runs over a table of cases in SongPresetFootswitchLedDataTest.
TEST_F(FootswitchBridgeTest, ASongPresetLightReadsTheEditorsListsAndSettings)
{
    connectAndLoad();
    presetLists->loadPreset(Selection::My, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return uiModel->getLoadedPresetInfo().presetSlot == 1; }, kTimeoutMs));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return backend->getPresetNavigator()->currentDisplayIndex() == 1; }, kTimeoutMs));

    GlobalSettingsUiModel* globalSettings = backend->getGlobalSettingsUiModel();
    FootswitchUiSettings& footswitchSettings = *globalSettings->footswitchSettings();
    PresetSettingsUiModel* presetSettings = backend->getSignalChainUiModel()->getCurrentPresetSettingsModel();
    SongFootswitchAssignmentModel assignment;
    const auto pointAt = [&assignment](unsigned slot, FootswitchColors::Rgb active) {
        SongFootswitchEntry entry;
        entry.empty = false;
        entry.userPresetSlot = slot;
        entry.footswitchColor = static_cast<zorv::RgbColor>(active);
        entry.footswitchColorInactive = static_cast<zorv::RgbColor>(FootswitchColors::Default);
        assignment.reset(entry);
    };
    pointAt(3, FootswitchColors::GreenFull);

    SongPresetFootswitchLedData light;
    QSignalSpy colours(&light, &FootswitchLedData::colorChanged);
    light.setAssignment(&assignment);
    light.setFootswitchSettings(&footswitchSettings);
    light.setPresetSettings(presetSettings);
    light.setPresetDataProvider(backend->getPresetNavigator());
    EXPECT_FALSE(light.initialized());
    EXPECT_EQ(light.color(), FootswitchColors::Off) << "a source is missing";
    light.setPresetListProvider(backend->getPresetListSelector());
    ASSERT_TRUE(light.initialized());
    EXPECT_EQ(colours.last().at(0).value<FootswitchColors::Rgb>(), light.color());

    // The assignment's own active colour comes before the preset's and the defaults, whichever preset.
    light.setActive(true);
    EXPECT_EQ(light.color(), FootswitchColors::GreenFull);
    pointAt(1, FootswitchColors::CyanFull);
    EXPECT_EQ(light.color(), FootswitchColors::CyanFull);

    // No preset, or one beyond the user list: dark.
    pointAt(0, FootswitchColors::GreenFull);
    EXPECT_EQ(light.color(), FootswitchColors::Off);
    pointAt(99, FootswitchColors::GreenFull);
    EXPECT_EQ(light.color(), FootswitchColors::Off);
}

// The views' executor of one footswitch, over the editor's chain, scenes and looper: its MIDI and amp
// commands as the device receives them.
TEST_F(FootswitchBridgeTest, TheViewsExecutorSendsMidiAndAmpCommandsForTheGivenState)
{
    connectAndLoad();
    zorv::FtswMidiFunction cc;
    cc.channel = 2;
    cc.cc = 11;
    cc.valueA = 127;
    cc.valueB = 5;
    zorv::FtswMidiPCFunction pc;
    pc.channel = 3;
    pc.pc = 9;
    // A value that does not fit the views' numbers reads negative there: it is never sent as a huge one.
    zorv::FtswMidiFunction unfit = cc;
    unfit.valueA = 0xFFFFFFFFu;
    unfit.valueB = 0xFFFFFFFFu;
    zorv::FootswitchAssignments assignments;
    assignments.getUnderlying()[2] = {unfit, cc, pc, zorv::FtswAmpControl1Function{}};
    // As the device reports a preset's assignments.
    PresetFootswitchAssignments& all = *backend->getSignalChainUiModel()->assignments();
    all.reset(assignments);

    PresetFootswitchAssignmentsExecutor viewExecutor;
    viewExecutor.setAssignments(qobject_cast<FootswitchFunctionsList*>(all.getFunctionsList(2).value<QObject*>()));
    viewExecutor.setSignalChain(backend->getSignalChainUiModel());
    viewExecutor.setTranslator(backend->getTranslator());
    viewExecutor.setScenesManager(backend->getScenesManager());
    viewExecutor.setLooperManager(backend->getLooperManager());
    viewExecutor.onFootswitchStateChanged(true);
    viewExecutor.onFootswitchStateChanged(false);

    Lines sent;
    const auto describe = [&sent](const QuarneMessageZQV& m) {
        if (m.has_midimessage() && m.midimessage().has_sendmidicc()) {
            const auto& c = m.midimessage().sendmidicc();
            sent.push_back("cc " + std::to_string(c.channel()) + " " + std::to_string(c.cc()) + " " +
                           std::to_string(c.value()));
        } else if (m.has_midimessage() && m.midimessage().has_sendmidipc()) {
            const auto& p = m.midimessage().sendmidipc();
            sent.push_back("pc " + std::to_string(p.channel()) + " " + std::to_string(p.value()));
        } else if (m.has_presetmessage() && m.presetmessage().has_setampcontrol1()) {
            sent.push_back(std::string("amp1 ") + (m.presetmessage().setampcontrol1().isactive() ? "on" : "off"));
        } else if (m.has_presetmessage() && m.presetmessage().has_setsceneampcontrol1()) {
            sent.push_back("sceneAmp1");
        }
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            sent.clear();
            tap.count(describe);
            return sent.size() >= 6;
        },
        kTimeoutMs))
        << sent.size();
    // The program change is the stored number when on and 0 when off.
    EXPECT_EQ(sent, (Lines{"cc 2 11 127", "pc 3 9", "amp1 on", "cc 2 11 5", "pc 3 0", "amp1 off"}));
}

} // namespace
