// The global settings models over the real device bridge and the SDK's simulated device, which answers no
// settings command: the test speaks as the device, confirming a setting with the same message the way the
// device does, or refusing it, or reporting a change made on the hardware.

#include "device-bridge/ConnectionManager.h"
#include "device-bridge/tests/BridgeSubscriberTest.h"
#include "device-bridge/tests/RequestText.h"
#include "notifications/testing/HeldNotices.h"
#include "settings/DeviceUiModel.h"
#include "settings/GlobalEqUiSettings.h"
#include "settings/GlobalSettingsUiModel.h"
#include "settings/LocalBackupsModel.h"
#include "shell/ScopedConnection.h"
#include "signal-chain/AssetsProvider.h"

#include "Shared/MessageHelpers/MixerMessageHelper.h"
#include "Shared/MessageHelpers/SettingsMessageHelper.h"
#include "Shared/MessageHelpers/TunerMessageHelper.h"
#include "Shared/MessageHelpers/WifiMessageHelper.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using zorv::SettingsMessageHelper;
using zorv::TunerMessageHelper;
namespace gs = zorv::GlobalSettings;

// A test changes a model the way a view would, picks up the resulting command with awaitCommand(),
// plays the device's answer through tap.sendToSdk(), lets it arrive with settle() and then reads
// the model. The models work on the manager that the base fixture owns, so the path in between is
// the bridge's own. connectAndSettle() comes before the first exchange; without it the device's
// opening reports could still arrive in the middle of a check.
class GlobalSettingsModelsBridgeTest : public BridgeSubscriberTest
{
protected:
    GlobalSettingsModelsBridgeTest()
        : settings(std::make_unique<GlobalSettingsUiModel>(manager.get())),
          backups(std::make_unique<LocalBackupsModel>(manager.get()))
    {
        // The composition root's connections of the mixer and the Wi-Fi, all queued.
        ConnectionManager* m = manager.get();
        // The first two connections carry changes from the views to the manager, the last two
        // bring the device's reports back. Being queued, they run only when the event loop turns:
        // a fader change has not reached the manager when setData() returns, which is why the
        // tests wait for the command instead of looking at once.
        OutputMixerUiSettings* mixer = settings->outputMixerSettings();
        QObject::connect(mixer, &OutputMixerUiSettings::channelFaderLevelChanged, m,
                         &ConnectionManager::onChannelFaderLevelChanged, Qt::QueuedConnection);
        QObject::connect(mixer, &OutputMixerUiSettings::channelMuteStateChanged, m,
                         &ConnectionManager::onChannelMuteStateChanged, Qt::QueuedConnection);
        QObject::connect(m, &ConnectionManager::outputMixerChannelStateChanged, mixer,
                         &OutputMixerUiSettings::handleStateUpdate, Qt::QueuedConnection);
        QObject::connect(m, &ConnectionManager::outputMixerChannelDataChanged, mixer,
                         &OutputMixerUiSettings::handleDataUpdate, Qt::QueuedConnection);
        // Four signals go out to the manager and three reports come back. The status report
        // matters most here: the scan that follows switching on is started by it, not by the test.
        WifiSettingsUiModel* wifi = settings->wifiSettings();
        QObject::connect(wifi, &WifiSettingsUiModel::turnOn, m, &ConnectionManager::onWifiOn,
                         Qt::QueuedConnection);
        QObject::connect(wifi, &WifiSettingsUiModel::scanNetworks, m, &ConnectionManager::onWifiScanNetworks,
                         Qt::QueuedConnection);
        QObject::connect(wifi, &WifiSettingsUiModel::requestNetworkList, m,
                         &ConnectionManager::onWifiRequestNetworkList, Qt::QueuedConnection);
        QObject::connect(wifi, &WifiSettingsUiModel::connectToNetwork, m,
                         &ConnectionManager::onWifiConnectToNetwork, Qt::QueuedConnection);
        QObject::connect(m, &ConnectionManager::wifiStatusChanged, wifi, &WifiSettingsUiModel::statusChanged,
                         Qt::QueuedConnection);
        QObject::connect(m, &ConnectionManager::wifiNetworkListReceived, wifi,
                         &WifiSettingsUiModel::networkListReceived, Qt::QueuedConnection);
        QObject::connect(m, &ConnectionManager::wifiConnectionError, wifi,
                         &WifiSettingsUiModel::connectionError, Qt::QueuedConnection);
    }

    ~GlobalSettingsModelsBridgeTest() override
    {
        // The failed connection test leaves a notice that heldNotices() reads back. Disposing of
        // its event here keeps it from showing up in a test that runs later.
        mailbox().dispose(MailboxEventType::WifiConnectionFailed);
        // Both models were given the manager's raw pointer, so they go while the base class,
        // destroyed after this body, still has it. They go in the reverse of the order in which
        // they were built.
        backups.reset();
        settings.reset();
    }

    // Listens for the first signal chain before connecting, so that a chain reported during the
    // connection is not missed. Once it has come, settle() flushes whatever else the device said
    // on connecting, and the values a test then reads as its starting point no longer move.
    void connectAndSettle()
    {
        // The lambda writes to this local by reference, so the connection must not outlast it.
        // chainReported is declared later and is therefore destroyed first.
        int chains = 0;
        const ScopedConnection chainReported(QObject::connect(
            manager.get(), &ConnectionManager::currSignalChainChanged, &context,
            [&chains](const zorv::SignalChain&, bool) { ++chains; }, Qt::QueuedConnection));
        connectSimulated();
        ASSERT_TRUE(QTest::qWaitFor([&] { return chains > 0; }, kTimeoutMs));
        settle();
    }

    // Waits until everything the device said before now has reached the models: a last report goes the
    // same one queued hop, after all earlier ones.
    void settle()
    {
        // The spy exists before the marker is sent, and wait() counts only signals emitted while
        // it runs. That is sound because the queued hop cannot deliver the marker until the event
        // loop turns inside wait().
        QSignalSpy marker(settings->tunerSettings(), &TunerSettingsUiModel::updateTunerDisplay);
        tap.sendToSdk(TunerMessageHelper::getUpdateTunerDisplay(true));
        ASSERT_TRUE(marker.wait(kTimeoutMs));
    }

    // Waits for one more command of exactly that description to reach the device and hands back a copy.
    Report awaitCommand(const std::string& described)
    {
        const auto matches = [&described](const QuarneMessageZQV& m) {
            return describeRequest(m) == described;
        };
        // A description not awaited before starts at 0 in the map. Counting from what was already
        // awaited, not from what was already sent, lets a command that went out before this call
        // satisfy it. With one "tapLed value=1" recorded, the first call returns at once, while a
        // second call waits for the count to reach 2.
        const size_t before = seen[described];
        if (!QTest::qWaitFor([&] { return tap.count(matches) > before; }, kTimeoutMs)) {
            // On a timeout the failure lists the commands the tap did record, which usually shows
            // whether a value was wrong or nothing was sent. The null result is what callers test
            // with ASSERT_NE before they use or echo the command.
            std::string sent;
            for (const std::string& line : tap.described(describeRequest)) {
                sent += "\n  " + line;
            }
            ADD_FAILURE() << "not sent: " << described << "; sent:" << sent;
            return nullptr;
        }
        // Marks just one command as used, even if several equal ones have arrived, so the next
        // call can still claim the rest.
        seen[described] = before + 1;
        Report copy;
        // count() serves here as a walk over the recorded messages: the predicate returns false
        // throughout and its result is dropped. Each match replaces the copy, so the last one
        // visited is handed back. A copy is needed because callers move it into sendToSdk() while
        // the tap keeps its record.
        tap.count([&](const QuarneMessageZQV& m) {
            if (matches(m)) {
                copy = std::make_unique<QuarneMessageZQV>(m);
            }
            return false;
        });
        return copy;
    }

    // How many commands of each description awaitCommand() has already handed out. GoogleTest
    // builds a new fixture for each test, so the counts start empty every time.
    std::map<std::string, size_t> seen;
    std::unique_ptr<GlobalSettingsUiModel> settings;
    std::unique_ptr<LocalBackupsModel> backups;
};

// Runs one round per setting: set the property, see the command, check that the view still shows
// the old value, confirm, check the new one. Settings that share this contract can be covered by
// another row in the table.
TEST_F(GlobalSettingsModelsBridgeTest, AChangeFromTheViewsReachesTheDeviceAndShowsOnceConfirmed)
{
    connectAndSettle();
    struct Case
    {
        QObject* model;
        const char* property;
        QVariant value;
        std::string sent;
        // Left empty where the device confirms with the command itself; an empty std::function
        // tests as false and the loop then echoes the command. The tuner's reference frequency is
        // confirmed by a message of another kind, so it supplies its own.
        std::function<Report()> answer = {};
    };
    // The value is what a view sets, the text is what the device gets, and the two scales can
    // differ: a brightness of 100 goes out as 1, and the 96 kHz sample rate as 3. A row proves
    // something only if its value differs from the one the model starts with, since otherwise the
    // checks before and after the confirmation would both hold anyway.
    const std::vector<Case> cases{
        {settings->footswitchSettings(), "presetModeLayout", PresetModeLayout::ThreePresetsThreeEffects,
         "presetFootswitchModeLayout value=1"},
        {settings->footswitchSettings(), "tapLed", TapLed::Momentary, "tapLed value=1"},
        {settings->footswitchSettings(), "defaultPresetColor", FootswitchColors::GreenFull,
         "defaultPresetFootswitchColor value=6"},
        {settings->ioSettings(), "sampleRate", static_cast<int>(SampleRate::Value::Rate96000Hz),
         "sampleRate value=3"},
        {settings->ioSettings(), "midiReceiveChannel", 16U, "midiReceiveChannel value=16"},
        {settings->ioSettings(), "sendMidiClock", static_cast<int>(MidiOptions::Value::Usb),
         "midiSendClock value=2"},
        {settings->userPreferences(), "looperPosition", LooperPosition::MicLinePost,
         "looperPosition value=3"},
        {settings->userPreferences(), "brightnessLevel", 100, "displayBrightnessLevel value=1"},
        {settings->tunerSettings(), "referenceFrequency", 432,
         "setTunerReferenceFrequency referenceFrequency=432",
         [] { return TunerMessageHelper::getTunerReferenceFrequencySet(432); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        const QVariant before = c.model->property(c.property);
        ASSERT_TRUE(c.model->setProperty(c.property, c.value));
        Report command = awaitCommand(c.sent);
        ASSERT_NE(command, nullptr);
        // The command is out but unconfirmed, so the property must not have moved. A model that
        // adopted the new value on its own would fail here.
        EXPECT_EQ(c.model->property(c.property), before);
        tap.sendToSdk(c.answer ? c.answer() : std::move(command));
        settle();
        // Compared as integers because the table holds enums, signed and unsigned numbers, and a
        // property's own type need not match the one in its row.
        EXPECT_EQ(c.model->property(c.property).toInt(), c.value.toInt());
    }
}

// Covers the two ways in which the shown value and the views' last request part: the device turns
// a request down, or changes a setting nobody here asked for.
TEST_F(GlobalSettingsModelsBridgeTest, ARefusedChangeKeepsTheShownValueAndHardwareChangesAreShown)
{
    connectAndSettle();
    FootswitchUiSettings* footswitches = settings->footswitchSettings();
    footswitches->setTapLed(TapLed::Off);
    ASSERT_NE(awaitCommand("tapLed value=2"), nullptr);
    tap.sendToSdk(SettingsMessageHelper::getSettingsErrorMessage(zorv::SettingsError::SetTapLed));
    settle();
    // On is the value from before the request. Off was never confirmed, so there is nothing to
    // roll back; the refusal must simply leave the shown value alone.
    EXPECT_EQ(footswitches->getTapLed(), TapLed::On);

    // Made on the hardware: no command from here, the views follow.
    QSignalSpy inactive(footswitches, &FootswitchUiSettings::defaultInactiveColorChanged);
    tap.sendToSdk(SettingsMessageHelper::getModeLayoutChanged(gs::ModeLayout::Effect));
    tap.sendToSdk(
        SettingsMessageHelper::getDefaultFootswitchColorInactive(gs::DefaultFootswitchColorActive::Cyan));
    settle();
    EXPECT_EQ(footswitches->getModeLayout(), ModeLayout::Effect);
    EXPECT_EQ(footswitches->getDefaultInactiveColor(), FootswitchColors::CyanFull);
    // Two reports came in, but only one concerned this colour, so its signal is expected exactly
    // once.
    EXPECT_EQ(inactive.count(), 1);
}

// Plays the possible outcomes one after another and counts three signals for each, so that an
// outcome reported through the wrong signal fails as well as one that is not reported.
TEST_F(GlobalSettingsModelsBridgeTest, AFactoryResetOrUnpairingTheDeviceRefusesReachesItsModelAsAFailure)
{
    const AssetsProvider assets{std::nullopt};
    DeviceUiModel device(assets, *manager, manager.get(), manager.get());
    // The composition root's connections of the reset's outcome, queued.
    QObject::connect(manager.get(), &ConnectionManager::factoryResetComplete, &device,
                     &DeviceUiModel::factoryResetComplete, Qt::QueuedConnection);
    QObject::connect(manager.get(), &ConnectionManager::factoryResetFailed, &device,
                     &DeviceUiModel::factoryResetFailed, Qt::QueuedConnection);
    QSignalSpy resetDone(&device, &DeviceUiModel::factoryResetComplete);
    QSignalSpy resetFailed(&device, &DeviceUiModel::factoryResetFailed);
    // Unlike the reset's outcome, this one needs no connection here: the Bluetooth model built by
    // the fixture already gets it from the manager.
    QSignalSpy unpairFailed(settings->bluetoothSettings(), &BluetoothSettingsUiModel::unpairFailed);
    connectAndSettle();

    struct Case
    {
        const char* name;
        std::function<Report()> answer;
        int done;
        int failed;
        int unpairingFailed;
    };
    // The numbers are the expected counts of reset done, reset failed and unpairing failed. A
    // refused unpairing can arrive as a negative response or as a settings error, and both must
    // end in one unpairFailed. A successful unpairing raises none of the three.
    const std::vector<Case> cases = {
        {"reset refused", [] { return SettingsMessageHelper::getFactoryResetRequestResponse(false); }, 0, 1,
         0},
        {"reset done", [] { return SettingsMessageHelper::getFactoryResetRequestResponse(true); }, 1, 0, 0},
        {"unpairing refused", [] { return SettingsMessageHelper::getBluetoothUnpairAllResponse(false); }, 0,
         0, 1},
        {"unpairing refused by error",
         [] {
             return SettingsMessageHelper::getSettingsErrorMessage(
                 zorv::SettingsError::BluetoothUnpairAllDevices);
         },
         0, 0, 1},
        {"unpaired", [] { return SettingsMessageHelper::getBluetoothUnpairAllResponse(true); }, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The spies live through the whole loop, so they are emptied to make the counts belong to
        // one case. settle() at the end of a round ensures that no late signal spills into the
        // next.
        resetDone.clear();
        resetFailed.clear();
        unpairFailed.clear();
        tap.sendToSdk(c.answer());
        settle();
        EXPECT_EQ(resetDone.count(), c.done);
        EXPECT_EQ(resetFailed.count(), c.failed);
        EXPECT_EQ(unpairFailed.count(), c.unpairingFailed);
    }
}

// Follows a channel report into the rows, a fader change back out, and then the meter polling,
// which has to repeat while asked for and cease afterwards.
TEST_F(GlobalSettingsModelsBridgeTest, MixerRowsFollowTheDeviceAndMetersArePolledOnlyWhileAsked)
{
    connectAndSettle();
    ChannelDisplayState headphones;
    headphones.set_idenum(static_cast<uint32_t>(zorv::MixerOutputID::Channel3));
    headphones.set_faderlevel(0.5f);
    ChannelDisplayState first;
    first.set_idenum(static_cast<uint32_t>(zorv::MixerOutputID::Channel1));
    first.set_faderlevel(0.75f);
    // The headphones, on Channel3, are sent second but expected in row 0: the list keeps its own
    // order, not that of the message. The fader moved below in row 1 is therefore the one of
    // Channel1.
    tap.sendToSdk(zorv::MixerMessageHelper::getChannelDisplayStateChanged({first, headphones}, 0));
    settle();
    OutputList* rows = settings->outputMixerSettings()->model();
    ASSERT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(rows->data(rows->index(0), OutputList::NameRole).toString(), "headphones");

    // Levels such as 0.25 and 0.5 are exact in binary floating point, so the command's text can be
    // compared literally.
    rows->setData(rows->index(1), 0.25f, OutputList::FaderLevelRole);
    ASSERT_NE(awaitCommand("setChannelFaderLevel level=0.25"), nullptr);

    const auto isPoll = [](const QuarneMessageZQV& m) {
        return m.has_mixermessage() && m.mixermessage().has_allchannelsdisplaydatarequest();
    };
    const size_t idle = tap.count(isPoll);
    settings->outputMixerSettings()->startRequestingMixerChannelsData();
    // Two polls beyond the idle count are required because a single one would also come from a
    // model that asks once and never repeats.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tap.count(isPoll) >= idle + 2; }, kTimeoutMs));
    settings->outputMixerSettings()->stopRequestingMixerChannelsData();
    settle();
    const size_t stopped = tap.count(isPoll);
    settle();
    settle();
    // A poll already under way when polling stopped may still be recorded after the count was
    // taken, so one more is allowed. With 5 counted, 6 passes and 7 means that polling goes on;
    // the two settle() calls before this give it the time to show.
    EXPECT_LE(tap.count(isPoll), stopped + 1);
}

// Walks one session in order: switch on, scan, list, failed connection. Each step relies on the
// state left by the one before it.
TEST_F(GlobalSettingsModelsBridgeTest, WifiSwitchesOnScansAndShowsAFailedConnection)
{
    connectAndSettle();
    WifiSettingsUiModel* wifi = settings->wifiSettings();
    wifi->setIsOn(true);
    ASSERT_NE(awaitCommand("wifiEnable isEnabled=1"), nullptr);
    zorv::WifiStatus on;
    on.isEnabled = true;
    tap.sendToSdk(zorv::WifiMessageHelper::getWifiStatusChanged(on));
    // The test asks for no scan. The report that Wi-Fi is enabled makes the model start one, and
    // it counts as scanning until the network list arrives.
    ASSERT_NE(awaitCommand("wifiScanNetworks"), nullptr);
    EXPECT_TRUE(wifi->isOn());
    EXPECT_TRUE(wifi->isScanning());
    tap.sendToSdk(zorv::WifiMessageHelper::getWifiNetworkListResponse(
        {{"Studio", zorv::WifiSecurity::WpaWpa2Personal, false, false, 80}}));
    settle();
    EXPECT_FALSE(wifi->isScanning());
    EXPECT_EQ(wifi->getNetworksListModel()->rowCount(), 1);

    wifi->connectWithPassword("Studio", WifiSecurityQML::WPA_WPA2_PSK, "secret");
    ASSERT_NE(awaitCommand("wifiConnect ssid=Studio security=3 passphrase=secret"), nullptr);
    // The error is followed by a plain status report, and both are handled before the checks. The
    // attempt must have ended, and the later status must not have removed the notice or added
    // another, as the whole list is compared.
    tap.sendToSdk(zorv::WifiMessageHelper::getWifiErrorMessage(zorv::WifiError::ConnectToNetworkInvalidKey));
    tap.sendToSdk(zorv::WifiMessageHelper::getWifiStatusChanged(on));
    settle();
    EXPECT_FALSE(wifi->isConnecting());
    EXPECT_EQ(heldNotices(), std::vector<std::string>{"Connection failed. Please try again."});
}

// A backup takes two steps: the model first asks whether a card is mounted and sends the backup
// request only after a positive answer.
TEST_F(GlobalSettingsModelsBridgeTest, AnSdCardBackupWaitsForTheCardAndGoesOutUnderItsName)
{
    connectAndSettle();
    backups->requestBackupToSdCard("Gig");
    ASSERT_NE(awaitCommand("isSdCardMountedRequest"), nullptr);
    QSignalSpy status(backups.get(), &LocalBackupsModel::sdCardStatusReceived);
    tap.sendToSdk(SettingsMessageHelper::getIsSdCardMountedResponse(true));
    ASSERT_TRUE(status.wait(kTimeoutMs));
    ASSERT_NE(awaitCommand("sdBackupRequest filename=Gig"), nullptr);

    // This name would lead out of the backup directory. It is turned down before the card is even
    // asked for, so the count stays at the 1 left by "Gig"; settle() gives a wrongly sent request
    // time to appear.
    backups->requestBackupToSdCard("../Gig");
    settle();
    EXPECT_EQ(
        tap.count([](const QuarneMessageZQV& m) { return describeRequest(m) == "isSdCardMountedRequest"; }),
        1U);
}

// Ten band levels as the device reports them: flat at 0.5 but for the given bands.
std::map<zorv::ZQVGlobalEQBands, float> eqLevels(const std::map<int, float>& changed = {})
{
    std::map<zorv::ZQVGlobalEQBands, float> levels;
    for (int band = 0; band < 10; ++band) {
        const auto found = changed.find(band);
        // eqLevels({{5, 0.75f}}) gives 0.75 for band 5 and 0.5 for the other nine. Entries outside
        // 0 to 9 are never looked up and so have no effect.
        levels[static_cast<zorv::ZQVGlobalEQBands>(band)] = found == changed.end() ? 0.5f : found->second;
    }
    return levels;
}

// Reads a level through the role, as a view does. Rows 0 to 9 are the bands and row 10 is the
// volume.
float shownLevel(GlobalEqBandsList* bands, int row)
{
    return bands->data(bands->index(row), GlobalEqBandsList::LevelRole).toFloat();
}

// Goes through the equalizer's parts in sequence on one model, so the later steps build on earlier
// ones: the volume of 0.25 set first is still reported with the built-in curve.
TEST_F(GlobalSettingsModelsBridgeTest, GlobalEqChangesReachTheDeviceAndItsReportsAreShown)
{
    connectAndSettle();
    using zorv::MixerMessageHelper;
    GlobalEqUiSettings* eq = settings->globalEqSettings();
    GlobalEqBandsList* bands = eq->bands();

    // Bands and the volume: sent, and shown as the device reports its curve (the SDK may echo the
    // change at once).
    ASSERT_TRUE(bands->setData(bands->index(5), 0.75f, GlobalEqBandsList::LevelRole));
    ASSERT_NE(awaitCommand("setGlobalEqBandLevel bandEnum=5 level=0.75"), nullptr);
    bands->setBandLevel("VOL", 0.25f);
    ASSERT_NE(awaitCommand("setGlobalEqOverallGain level=0.25"), nullptr);
    tap.sendToSdk(MixerMessageHelper::getGlobalEqDisplayInfoChanged(eqLevels({{5, 0.75f}}), 0.25f, 0));
    settle();
    EXPECT_FLOAT_EQ(shownLevel(bands, 5), 0.75f);
    EXPECT_FLOAT_EQ(shownLevel(bands, 10), 0.25f);
    // The type follows from the reported levels: one band at 0.75 among flat ones fits no built-in
    // curve, which makes it custom.
    EXPECT_EQ(eq->presetType(), GlobalEqUiSettings::EqCustom);

    // A built-in curve: its levels go out, the type shows with the device's report.
    ASSERT_TRUE(eq->setProperty("presetType", GlobalEqUiSettings::EqHighCut));
    ASSERT_NE(awaitCommand("setGlobalEqBandLevel bandEnum=8 level=0.25"), nullptr);
    // The level for band 9 is 0, and the description leaves a zero out, so the text ends after the
    // band. Switched-off flags further down are described the same way.
    ASSERT_NE(awaitCommand("setGlobalEqBandLevel bandEnum=9"), nullptr);
    // Whether the SDK's own echo of the levels has come back by now is a matter of timing, so the type is
    // looked at only once the device has reported its curve.
    tap.sendToSdk(
        MixerMessageHelper::getGlobalEqDisplayInfoChanged(eqLevels({{8, 0.25f}, {9, 0.0f}}), 0.25f, 0));
    settle();
    // Bands 8 and 9 at 0.25 and 0 with the rest at 0.5 are recognised as the high cut, whatever
    // the volume is: it still stands at 0.25 here.
    EXPECT_EQ(eq->presetType(), GlobalEqUiSettings::EqHighCut);

    // User slots: a recall from the views is sent; one made on the hardware shows; the curve the device
    // then reports clears the slot, and the views are told.
    GlobalEqUserSlots* userSlots = eq->userSlots();
    QSignalSpy two(userSlots, &GlobalEqUserSlots::user2StateChanged);
    QSignalSpy four(userSlots, &GlobalEqUserSlots::user4StateChanged);
    ASSERT_TRUE(userSlots->setProperty("user2", true));
    // Slots are counted from 0 on the wire and from 1 in the property names, so user2 goes out as
    // 1. saveToSlot() and setUserEqName() below take the number counted from 0.
    ASSERT_NE(awaitCommand("setUserEq userEqEnum=1"), nullptr);
    tap.sendToSdk(MixerMessageHelper::getUserEqSet(zorv::UserEq::UserEq4));
    settle();
    EXPECT_TRUE(userSlots->user4());
    EXPECT_FALSE(userSlots->user2());
    tap.sendToSdk(MixerMessageHelper::getGlobalEqDisplayInfoChanged(eqLevels(), 0.5f, 0));
    settle();
    EXPECT_FALSE(userSlots->user4());
    // Each slot signals twice, the last time with false. Checking the signals and not just the
    // getters matters because a bound view would otherwise keep showing a slot as active.
    ASSERT_EQ(two.count(), 2);
    EXPECT_FALSE(two.last().at(0).toBool());
    ASSERT_EQ(four.count(), 2);
    EXPECT_FALSE(four.last().at(0).toBool());
    EXPECT_EQ(eq->presetType(), GlobalEqUiSettings::EqFlat);
    userSlots->saveToSlot(2);
    ASSERT_NE(awaitCommand("saveUserEq userEqEnum=2"), nullptr);

    // Names: shown once the device reports them.
    eq->setUserEqName(1, "Warm");
    ASSERT_NE(awaitCommand("setUserEqName userEqEnum=1 name=Warm"), nullptr);
    // The old name stays until the device reports its names; sending the command alone changes
    // nothing in the view.
    EXPECT_EQ(eq->userEq2Name(), "USER 2");
    tap.sendToSdk(MixerMessageHelper::getUserEqNamesChanged("USER 1", "Warm", "USER 3", "Stage"));
    settle();
    EXPECT_EQ(eq->userEq2Name(), "Warm");
    EXPECT_EQ(eq->userEq4Name(), "Stage");

    // Output switches: a switch from the views is sent; one made on the hardware shows.
    ASSERT_TRUE(eq->setProperty("output2", true));
    ASSERT_NE(awaitCommand("setChannelGlobalEqState idEnum=1 globalEqActive=1"), nullptr);
    ChannelDisplayState first;
    first.set_idenum(static_cast<uint32_t>(zorv::MixerOutputID::Channel1));
    first.set_globaleqactive(true);
    tap.sendToSdk(MixerMessageHelper::getChannelDisplayStateChanged({first}, 0));
    settle();
    EXPECT_TRUE(eq->output1());
    // The report mentions only Channel1, so it must switch the first output on without touching
    // the second.
    EXPECT_TRUE(eq->output2());
}

TEST_F(GlobalSettingsModelsBridgeTest, BluetoothFollowsTheDeviceAndAnswersAPairingRequest)
{
    connectAndSettle();
    BluetoothSettingsUiModel* bluetooth = settings->bluetoothSettings();
    // The starting state is read and then inverted, so the test does not depend on how the
    // simulated device comes up. Switching off is awaited without a value, as false is left out of
    // the description.
    const bool wasEnabled = bluetooth->enabled();
    bluetooth->setEnabled(!wasEnabled);
    Report switched = awaitCommand(wasEnabled ? "bluetoothEnabled" : "bluetoothEnabled value=1");
    ASSERT_NE(switched, nullptr);
    EXPECT_EQ(bluetooth->enabled(), wasEnabled);
    tap.sendToSdk(std::move(switched));
    bluetooth->setDeviceName("Rig");
    Report named = awaitCommand("bluetoothDeviceName value=Rig");
    ASSERT_NE(named, nullptr);
    tap.sendToSdk(std::move(named));
    settle();
    EXPECT_EQ(bluetooth->enabled(), !wasEnabled);
    EXPECT_EQ(bluetooth->deviceName(), "Rig");

    // A phone asks to pair: the code shows, and the user's answer reaches the device.
    QSignalSpy pairing(bluetooth, &BluetoothSettingsUiModel::pairingRequested);
    tap.sendToSdk(SettingsMessageHelper::getBluetoothPairRequest(4321));
    ASSERT_TRUE(pairing.wait(kTimeoutMs));
    // The code 4321 is shown as "004321", padded with zeros to six digits. Shown as a bare number
    // it would lack the leading zeros.
    EXPECT_EQ(pairing.at(0).at(0).toString(), "004321");
    bluetooth->acceptPairRequest();
    ASSERT_NE(awaitCommand("bluetoothPinConfirmation confirmation=1"), nullptr);
    bluetooth->rejectPairRequest();
    // Descriptions are compared whole, so the earlier acceptance, which ends in "confirmation=1",
    // cannot satisfy this wait for the refusal.
    ASSERT_NE(awaitCommand("bluetoothPinConfirmation"), nullptr);
    bluetooth->unpairDevices();
    ASSERT_NE(awaitCommand("bluetoothUnpairAllRequest"), nullptr);

    // Changed on the hardware.
    tap.sendToSdk(SettingsMessageHelper::getBluetoothSettingsResponse("Stage", false));
    settle();
    EXPECT_EQ(bluetooth->deviceName(), "Stage");
    EXPECT_FALSE(bluetooth->enabled());
}

TEST_F(GlobalSettingsModelsBridgeTest, MidiChannelNamesAreRenamedOnTheDeviceAndFollowItsReports)
{
    connectAndSettle();
    MidiChannelsModel* channels = settings->ioSettings()->getMidiChannels();
    const QString before = channels->getChannelName(3);
    QSignalSpy rows(channels, &QAbstractItemModel::dataChanged);
    channels->renameChannel(3, "Bass");
    Report renamed = awaitCommand("setMidiChannelName index=3 channelName=Bass");
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(channels->getChannelName(3), before);
    tap.sendToSdk(std::move(renamed));
    settle();
    EXPECT_EQ(channels->getChannelName(3), "Bass");
    ASSERT_EQ(rows.count(), 1);
    // Omni, channel 0, has no row, so channel n sits in row n - 1 and channel 3 in row 2.
    EXPECT_EQ(rows.at(0).at(0).toModelIndex().row(), 2);

    // Omni has no name: nothing goes out.
    channels->renameChannel(0, "All");
    settle();
    // rfind() with position 0 tests for a prefix, so a rename of any channel would count. The 1 is
    // the earlier rename to "Bass".
    EXPECT_EQ(tap.count([](const QuarneMessageZQV& m) {
        return describeRequest(m).rfind("setMidiChannelName", 0) == 0;
    }),
              1U);

    // Every name as the device keeps them, after a change on the hardware.
    std::array<std::string, gs::NUM_MIDI_CHANNELS> names;
    // The array is indexed by channel number with Omni at 0, which is why index 16 is valid and
    // the model still shows 16 rows.
    for (size_t channel = 0; channel < names.size(); ++channel) {
        names[channel] = channel == 0 ? "Omni" : "Ch" + std::to_string(channel);
    }
    names[16] = "Keys";
    QSignalSpy reset(channels, &QAbstractItemModel::modelReset);
    tap.sendToSdk(SettingsMessageHelper::getMidiSettingsResponse(
        static_cast<gs::MidiMapping>(0), gs::MidiOutThruMerge::Out, gs::MidiReceiveChannel::Omni,
        gs::MidiReceiveClock::Off, gs::MidiOptions::Off, gs::MidiOptions::Off, gs::MidiOptions::Off,
        gs::MidiOptions::Off, names));
    settle();
    // A full set of names replaces the list in one reset instead of a signal per row, and it
    // overrides the "Bass" confirmed earlier.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(channels->rowCount(), 16);
    EXPECT_EQ(channels->getChannelName(3), "Ch3");
    EXPECT_EQ(channels->getChannelName(16), "Keys");
}

} // namespace
