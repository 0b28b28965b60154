// The footswitches and the front panel as the composition root wires them, over the simulated device behind
// a tap: a footswitch pressed on screen reaches the device, the device's settings reach the footswitch
// model, and the front panel's reports reach the panel on the GUI thread.
#include "composition/Backend.h"
#include "device-bridge/tests/SilentFrontPanel.h"
#include "device-bridge/tests/SimulatedDeviceTap.h"

#include "Connection/FrontPanel.h"
#include "DemoDevice/DemoDeviceReceiver.h"
#include "DemoDevice/DemoDeviceSender.h"
#include "DemoDevice/FrameQueue.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "Shared/MessageHelpers/SettingsMessageHelper.h"
#include "Shared/MessageHelpers/TunerMessageHelper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kTimeoutMs = 20000;
using zorv::EncoderAddress;

// Fires `report` on a thread of its own, as the device's and the panel's workers do, and waits until done.
template <typename Report>
void onWorkerThread(Report report)
{
    std::thread worker(report);
    worker.join();
}

// Counts the queued calls delivered to an object and whether any ran off the GUI thread.
class QueuedCallProbe : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall) {
            ++calls;
            offGuiThread = offGuiThread || QThread::currentThread() != qApp->thread();
        }
        return QObject::eventFilter(watched, event);
    }

    int calls = 0;
    bool offGuiThread = false;
};

class BackendFrontPanelTest : public ::testing::Test
{
protected:
    BackendFrontPanelTest()
    {
        zorv::ConnectionManager::Options options;
        options.demoDeviceRunner = tap.runner();
        backend = std::make_unique<Backend>(std::nullopt, std::move(options));
    }

    ~BackendFrontPanelTest() override
    {
        // The composition root, and the bridge's device with it, go before the panel the bridge follows.
        backend.reset();
    }

    // Connected, with the user presets listed and a preset loaded.
    void connectAndLoad()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return backend->getDeviceUiModel()->isConnected(); }, kTimeoutMs));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return backend->getFootswitchUiModel()->getInitialPresetLoaded() &&
                       backend->getPresetListSelector()->getPresetsModel(Selection::My) != nullptr &&
                       !backend->getSignalChainUiModel()->getPresetName().isEmpty();
            },
            kTimeoutMs));
    }

    void click(unsigned index)
    {
        backend->getFootswitchFunctionExecutor()->footswitchPressed(index);
        backend->getFootswitchFunctionExecutor()->footswitchReleased(index);
    }

    size_t loadsOf(unsigned presetSlot) const
    {
        return tap.count([presetSlot](const QuarneMessageZQV& m) {
            return m.has_presetmessage() && m.presetmessage().has_loadpreset() &&
                   m.presetmessage().loadpreset().presetslot() == presetSlot;
        });
    }

    std::unique_ptr<zorv::FrontPanel> makePanel()
    {
        return makeSilentFrontPanel(backend->getConnectionManager()->sdkConnectionManager(), frames);
    }

    zorv::FrameQueue frames;
    SimulatedDeviceTap tap;
    std::unique_ptr<Backend> backend;
};

TEST_F(BackendFrontPanelTest, AnOnScreenFootswitchPressLoadsItsPresetOnTheDeviceAndTheDisplayFollows)
{
    connectAndLoad();
    FootswitchUiModel& footswitches = *backend->getFootswitchUiModel();
    FootswitchDisplayUpdater& updater = *backend->getFootswitchDisplayUpdater();
    // Until the device reports its presets-mode layout no footswitch stands for a preset.
    EXPECT_TRUE(updater.displayDataOf(7).displayString2.isEmpty());

    // The device's layout report reaches the footswitch model through the settings model.
    tap.sendToSdk(zorv::SettingsMessageHelper::getPresetFootswitchModeLayout(
        zorv::GlobalSettings::PresetFootswitchModeLayout::_6Presets));
    ASSERT_TRUE(QTest::qWaitFor([&] { return footswitches.getPresetModeBankSize() == 6; }, kTimeoutMs));
    ASSERT_EQ(footswitches.getFootswitchFunction(7), FootswitchFunctionCode::Preset);
    EXPECT_EQ(updater.displayDataOf(7).displayString1, QStringLiteral("02"));

    // Bank up, then the bank's second preset: the eighth user preset.
    const int bank = footswitches.getCurrentBankNumber();
    click(0);
    EXPECT_EQ(footswitches.getCurrentBankNumber(), bank + 1);
    const size_t before = loadsOf(8);
    click(7);
    ASSERT_TRUE(QTest::qWaitFor([&] { return loadsOf(8) == before + 1; }, kTimeoutMs)) << "the load reaches the device";
    ASSERT_TRUE(QTest::qWaitFor([&] { return footswitches.getLoadedPresetInfo().presetSlot == 8; }, kTimeoutMs));
    // The chain takes the loaded preset's name from its own report, which may come a moment later.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return updater.displayDataOf(7).displayString2 ==
                   backend->getSignalChainUiModel()->getPresetName().toUpper();
        },
        kTimeoutMs))
        << "the footswitch shows the loaded preset's name";
    const FootswitchDisplayUpdater::DisplayData shown = updater.displayDataOf(7);
    EXPECT_EQ(shown.displayString1, QStringLiteral("08"));
    EXPECT_EQ(shown.displayString2, backend->getSignalChainUiModel()->getPresetName().toUpper());
    EXPECT_NE(shown.ledColor, updater.displayDataOf(8).ledColor) << "the loaded preset's light stands out";
}

// The device's reports reach the footswitch model through the settings models, and its display follows.
TEST_F(BackendFrontPanelTest, TheDevicesSettingsReportsReachTheFootswitches)
{
    connectAndLoad();
    FootswitchUiModel& footswitches = *backend->getFootswitchUiModel();
    FootswitchDisplayUpdater& updater = *backend->getFootswitchDisplayUpdater();
    struct Case
    {
        const char* report;
        std::function<std::unique_ptr<QuarneMessageZQV>()> message;
        std::function<bool()> arrived;
    };
    const std::vector<Case> cases = {
        {"tuner on", [] { return zorv::TunerMessageHelper::getTunerActivated(true); },
         [&] { return footswitches.getTunerIsActive() && updater.displayDataOf(9).displayString1 == "EXIT TUNER"; }},
        {"tuner off", [] { return zorv::TunerMessageHelper::getTunerActivated(false); },
         [&] { return !footswitches.getTunerIsActive() && updater.displayDataOf(9).displayString2 == "HOLD: TUNER"; }},
        {"effects mode",
         [] { return zorv::SettingsMessageHelper::getModeLayoutChanged(zorv::GlobalSettings::ModeLayout::Effect); },
         [&] { return footswitches.getCurrentMode() == ModeLayout::Effect; }},
        {"presets mode",
         [] { return zorv::SettingsMessageHelper::getModeLayoutChanged(zorv::GlobalSettings::ModeLayout::Preset); },
         [&] { return footswitches.getCurrentMode() == ModeLayout::Preset; }},
        {"three presets a bank",
         [] {
             return zorv::SettingsMessageHelper::getPresetFootswitchModeLayout(
                 zorv::GlobalSettings::PresetFootswitchModeLayout::_3Presets3Effects);
         },
         [&] { return footswitches.getPresetModeLayout() == PresetModeLayout::ThreePresetsThreeEffects &&
                        footswitches.getPresetModeBankSize() == 3; }},
    };
    for (const Case& c : cases) {
        tap.sendToSdk(c.message());
        EXPECT_TRUE(QTest::qWaitFor(c.arrived, kTimeoutMs)) << c.report;
    }
}

TEST_F(BackendFrontPanelTest, APresetRenamedOnTheDeviceIsShownOnItsFootswitchAtOnce)
{
    connectAndLoad();
    tap.sendToSdk(zorv::SettingsMessageHelper::getPresetFootswitchModeLayout(
        zorv::GlobalSettings::PresetFootswitchModeLayout::_6Presets));
    FootswitchUiModel& footswitches = *backend->getFootswitchUiModel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return footswitches.getPresetModeBankSize() == 6; }, kTimeoutMs));
    // The footswitch of the second user preset in the bank shown.
    const int bank = footswitches.getCurrentBankNumber();
    const unsigned slot = static_cast<unsigned>(6 * bank + 2);
    QString shown;
    QObject::connect(backend->getFootswitchDisplayUpdater(), &FootswitchDisplayUpdater::displayUpdated,
                     backend.get(), [&shown](int index, const QString&, const QString& line2, int) {
                         if (index == 7) {
                             shown = line2;
                         }
                     });

    std::vector<zorv::PresetListEntry> renamed(1);
    renamed[0].slot = static_cast<int>(slot);
    renamed[0].displayName = "Lead Tone";
    renamed[0].isEmpty = false;
    tap.sendToSdk(zorv::PresetMessageHelper::getPresetChanged(zorv::PresetListType::UserPresets, renamed));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown == QStringLiteral("LEAD TONE"); }, kTimeoutMs)) << shown.toStdString();
    EXPECT_EQ(backend->getFootswitchDisplayUpdater()->displayDataOf(7).displayString1,
              QString::number(slot).rightJustified(2, QLatin1Char('0')));
}

TEST_F(BackendFrontPanelTest, FrontPanelReportsReachThePanelOnTheGuiThread)
{
    connectAndLoad();
    FrontPanel& panel = *backend->getFrontPanelController();
    EXPECT_FALSE(panel.connected());
    const std::unique_ptr<zorv::FrontPanel> device = makePanel();

    bool connectedOffGuiThread = false;
    QObject::connect(&panel, &FrontPanel::connectedChanged, &panel, [&] {
        connectedOffGuiThread = QThread::currentThread() != qApp->thread();
    });
    onWorkerThread([&] { backend->getConnectionManager()->sdkConnectionManager().FrontPanelConnectionEstablished(device.get()); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.connected(); }, kTimeoutMs));
    EXPECT_FALSE(connectedOffGuiThread);
    ASSERT_EQ(panel.footswitches().size(), 10u);

    // A press of the device's footswitch 3, and one of footswitch 4 raised by a view, reach only their
    // encoders, on the GUI thread.
    std::vector<std::string> heard;
    bool pressOffGuiThread = false;
    for (FrontPanelControl* control : panel.footswitches()) {
        FrontPanelEncoder* encoder = control->encoder();
        QObject::connect(encoder, &FrontPanelEncoder::pressed, encoder, [&, encoder] {
            heard.push_back("pressed " + std::to_string(static_cast<unsigned>(encoder->address())));
            pressOffGuiThread = pressOffGuiThread || QThread::currentThread() != qApp->thread();
        });
    }
    onWorkerThread([&] { device->EncoderPressed(EncoderAddress::Encoder3); });
    emit backend->getDeviceUiModel()->pressHardwareFootswitch(EncoderAddress::Encoder4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return heard.size() == 2; }, kTimeoutMs));
    EXPECT_EQ(heard, (std::vector<std::string>{"pressed 3", "pressed 4"}));
    EXPECT_FALSE(pressOffGuiThread);

    // The brightness the device reports on its worker thread is handed to the panel on the GUI thread.
    QueuedCallProbe probe;
    panel.installEventFilter(&probe);
    onWorkerThread([&] { emit backend->getConnectionManager()->displayBrightnessLevelChanged(0.5f); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe.calls >= 1; }, kTimeoutMs));
    EXPECT_FALSE(probe.offGuiThread);
    panel.removeEventFilter(&probe);
}

} // namespace
