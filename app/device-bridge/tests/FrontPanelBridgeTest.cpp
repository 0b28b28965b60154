#include "device-bridge/ConnectionManager.h"
#include "device-bridge/FrontPanelBrightness.h"
#include "device-bridge/IFrontPanelConnector.h"
#include "device-bridge/tests/BridgeSubscriberTest.h"
#include "device-bridge/tests/PresetCommandText.h"
#include "device-bridge/tests/SilentFrontPanel.h"

#include "Connection/FrontPanel.h"
#include "DemoDevice/DemoDeviceReceiver.h"
#include "DemoDevice/DemoDeviceSender.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using zorv::EncoderAddress;

std::string address(EncoderAddress encoder)
{
    return std::to_string(static_cast<unsigned>(encoder));
}

bool isLightSensorUpdate(const QuarneMessageZQV& m)
{
    return m.has_settingsmessage() && m.settingsmessage().has_lightsensorupdate();
}

// The bridge over the simulated device, with a front panel that the test hands over as the SDK would on a
// platform that has one, and whose gestures the test fires on a thread of its own, as the panel's worker
// would. The subscriptions are the interface's, made before any device or panel is there.
class FrontPanelBridgeTest : public BridgeSubscriberTest
{
protected:
    FrontPanelBridgeTest()
    {
        panel = makeSilentFrontPanel(manager->sdkConnectionManager(), frames);

        IFrontPanelConnector& connector = *manager;
        connector.callOnFrontPanelConnectedChanged(
            &context, [this](bool connected) { note(std::string("panel ") + (connected ? "on" : "off")); });
        connector.callOnFrontPanelEncoderTurned(&context, [this](EncoderAddress encoder, int angle) {
            note("turned " + address(encoder) + " " + std::to_string(angle));
        });
        connector.callOnFrontPanelEncoderPressed(
            &context, [this](EncoderAddress encoder) { note("pressed " + address(encoder)); });
        connector.callOnFrontPanelDualEncodersHeld(&context, [this](EncoderAddress a, EncoderAddress b) {
            note("dual held " + address(a) + "+" + address(b));
        });
        connector.callOnFrontPanelDualEncodersPressed(&context, [this](EncoderAddress a, EncoderAddress b) {
            note("dual pressed " + address(a) + "+" + address(b));
        });
        connector.callOnFrontPanelEncoderHeld(
            &context, [this](EncoderAddress encoder) { note("held " + address(encoder)); });
        connector.callOnFrontPanelEncoderReleased(
            &context, [this](EncoderAddress encoder) { note("released " + address(encoder)); });
        connector.callOnLightSensorChanged(&context, [this](float value) { note("light " + text(value)); });
    }

    ~FrontPanelBridgeTest() override
    {
        // The bridge's device goes before the panel it follows.
        manager.reset();
    }

    void connectPanel()
    {
        const size_t count = heard.size() + 1;
        manager->sdkConnectionManager().FrontPanelConnectionEstablished(panel.get());
        waitUntilHeard(count);
    }

    // Fires `gesture` on a thread of its own, as the panel's worker does, and waits until it is done.
    template <typename Gesture>
    void onPanelThread(Gesture gesture)
    {
        std::thread worker(gesture);
        worker.join();
    }

    zorv::FrameQueue frames;
    std::unique_ptr<zorv::FrontPanel> panel;
};

TEST_F(FrontPanelBridgeTest, GesturesReachSubscribersOnceAndOnlyWhileThePanelIsConnected)
{
    connectSimulated();
    EXPECT_FALSE(manager->isFrontPanelConnected());
    connectPanel();
    EXPECT_TRUE(manager->isFrontPanelConnected());

    onPanelThread([this] { panel->EncoderTurned(EncoderAddress::Encoder10, -3); });
    onPanelThread([this] { panel->EncoderPressed(EncoderAddress::Encoder0); });
    onPanelThread([this] { panel->DualEncodersHeld(EncoderAddress::Encoder10, EncoderAddress::Encoder11); });
    onPanelThread([this] { panel->DualEncodersPressed(EncoderAddress::Encoder1, EncoderAddress::Encoder2); });
    onPanelThread([this] { panel->EncoderHeld(EncoderAddress::Encoder3); });
    onPanelThread([this] { panel->EncoderReleased(EncoderAddress::Encoder3); });
    waitUntilHeard(7);

    // A disconnection in the middle ends the panel with the device; its gestures reach nobody.
    manager->disconnectDevice();
    waitUntilHeard(8);
    EXPECT_FALSE(manager->isFrontPanelConnected());
    onPanelThread([this] { panel->EncoderTurned(EncoderAddress::Encoder11, 1); });

    connectSimulated();
    connectPanel();
    onPanelThread([this] { panel->EncoderTurned(EncoderAddress::Encoder11, 2); });
    waitUntilHeard(10);
    EXPECT_EQ(heard, (Strings{"panel on", "turned 10 -3", "pressed 0", "dual held 10+11", "dual pressed 1+2",
                              "held 3", "released 3", "panel off", "panel on", "turned 11 2"}));
    EXPECT_FALSE(offGuiThread);
}

TEST_F(FrontPanelBridgeTest, TheLightSensorGoesToTheDeviceOnlyWhileOneIsConnected)
{
    connectPanel();
    onPanelThread([this] { panel->LightSensorChanged(0.25f); });
    waitUntilHeard(2);

    // The panel stays while a device comes; the SDK reporting it again changes nothing.
    connectSimulated();
    manager->sdkConnectionManager().FrontPanelConnectionEstablished(panel.get());
    onPanelThread([this] { panel->LightSensorChanged(0.5f); });
    waitUntilHeard(3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tap.count(isLightSensorUpdate) == 1; }, kTimeoutMs));
    EXPECT_EQ(tap.count([](const QuarneMessageZQV& m) {
        return isLightSensorUpdate(m) && m.settingsmessage().lightsensorupdate().lightsensorvalue() == 0.5f;
    }),
              1u);
    // A copy of the reading, had it been delivered twice, would come before this later gesture.
    onPanelThread([this] { panel->EncoderPressed(EncoderAddress::Encoder1); });
    waitUntilHeard(4);
    EXPECT_EQ(heard, (Strings{"panel on", "light 0.25", "light 0.5", "pressed 1"}));
}

TEST_F(FrontPanelBridgeTest, CommandsWithoutAPanelDoNothingAndTheConnectorCastsBack)
{
    // No panel: nothing to reach, and nothing goes wrong.
    manager->setFrontPanelScreen(zorv::ScreenAddress::Screen0, zorv::ScreenFormat::TwoLines, kUnicodeName,
                                 "");
    manager->setFootswitchColor(zorv::RgbAddress::Rgb3, zorv::RgbColor::RedDimmed);
    manager->setFootswitchTempo(zorv::RgbAddress::Rgb3, std::chrono::milliseconds(500));
    manager->setGlobalBrightness(FrontPanelBrightness(31u));
    manager->setOutdoorMode(true);
    manager->tryConnectToFrontPanel();
    EXPECT_FALSE(manager->isFrontPanelConnected());

    // The front-panel objects hold a guarded pointer to the bridge and cast it back to the interface.
    QPointer<QObject> guarded(manager.get());
    EXPECT_EQ(qobject_cast<IFrontPanelConnector*>(guarded.data()),
              static_cast<IFrontPanelConnector*>(manager.get()));
}

TEST(FrontPanelBrightnessTest, KeepsToThePanelsRange)
{
    struct Case
    {
        unsigned int level;
        unsigned int expected;
    };
    for (const Case& c : {Case{0, 0}, Case{31, 31}, Case{32, 31}, Case{1000, 31}}) {
        EXPECT_EQ(static_cast<unsigned int>(FrontPanelBrightness(c.level)), c.expected) << c.level;
    }
    struct Normalised
    {
        float level;
        unsigned int expected;
    };
    for (const Normalised& c : {Normalised{0.0f, 0}, Normalised{0.5f, 15}, Normalised{1.0f, 31}}) {
        EXPECT_EQ(static_cast<unsigned int>(FrontPanelBrightness(c.level)), c.expected) << c.level;
    }
}

} // namespace
