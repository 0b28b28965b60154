/*
 * Drives a panel through a connector that writes down what it is sent, so the checks compare plain
 * command lines. Reports are emitted on the connector and come back as panel or encoder signals,
 * while writes on screens, lights and the panel travel the other way. The controls exist only
 * between a connected report and a disconnected one, so a test that needs them binds the connector
 * first and emits the report before reaching for a knob or footswitch. Brightness values are
 * checked apart from that, at the edges of their range.
 */
#include "front-panel/FrontPanel.h"

#include "front-panel/tests/RecordingFrontPanelConnector.h"
#include "log/testing/LogCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class FrontPanelTest : public ::testing::Test
{
protected:
    // Held by pointer so that a test can destroy it before the panel. When no test does, the
    // panel, declared after it, goes first.
    std::unique_ptr<RecordingFrontPanelConnector> connector = std::make_unique<RecordingFrontPanelConnector>();
    FrontPanel panel;
};

TEST_F(FrontPanelTest, AConnectionBuildsTheTwelveControlsAndADisconnectionDropsThem)
{
    // Bound twice on purpose: with a doubled subscription one report would be handled twice, which
    // the signal count below would show.
    panel.setupConnections(connector.get());
    panel.setupConnections(connector.get());
    QSignalSpy connected(&panel, &FrontPanel::connectedChanged);
    EXPECT_FALSE(panel.connected());

    emit connector->connectedReport(true);
    ASSERT_EQ(connected.count(), 1) << "binding twice subscribes once";
    EXPECT_TRUE(panel.connected());
    ASSERT_EQ(panel.knobs().size(), 2u);
    ASSERT_EQ(panel.footswitches().size(), 10u);
    // Footswitches sit at addresses 0 to 9 and the knobs follow at 10 and 11, so knob 0 answers to
    // address 10.
    EXPECT_EQ(panel.knobs()[0]->encoder()->address(), zorv::EncoderAddress(10));
    // Knobs have no light, so led() is null for them and has to be checked before use.
    EXPECT_EQ(panel.knobs()[1]->led(), nullptr);
    EXPECT_NE(panel.footswitches()[9]->led(), nullptr);

    panel.footswitches()[3]->screen()->setContent(zorv::ScreenFormat(1), QStringLiteral("TAP"), QString());
    panel.footswitches()[3]->led()->setColor(zorv::RgbColor::BlueFull);
    panel.footswitches()[3]->led()->setTempo(std::chrono::milliseconds(500));
    panel.knobs()[0]->screen()->setContent(zorv::ScreenFormat(0), QStringLiteral("GAIN"), QStringLiteral("5"));
    // A screen line reads address, format, then top and bottom text parted by a bar. The empty
    // bottom text leaves the bar at the end of "TAP|".
    EXPECT_EQ(connector->commands,
              (std::vector<std::string>{"screen 3 1 TAP|", "color 3 13", "tempo 3 500", "screen 10 0 GAIN|5"}));

    emit connector->connectedReport(false);
    EXPECT_FALSE(panel.connected());
    EXPECT_TRUE(panel.footswitches().empty());
    EXPECT_EQ(connected.count(), 2);
    EXPECT_FALSE(connected.at(1).at(0).toBool());
}

TEST_F(FrontPanelTest, EncoderReportsReachOnlyTheirEncoder)
{
    panel.setupConnections(connector.get());
    emit connector->connectedReport(true);
    QSignalSpy third(panel.footswitches()[3]->encoder(), &FrontPanelEncoder::pressed);
    QSignalSpy fourth(panel.footswitches()[4]->encoder(), &FrontPanelEncoder::pressed);
    QSignalSpy turned(panel.knobs()[1]->encoder(), &FrontPanelEncoder::turned);
    QSignalSpy dual(&panel, &FrontPanel::dualEncodersHeld);
    emit connector->pressedReport(zorv::EncoderAddress(3));
    emit connector->turnedReport(zorv::EncoderAddress(11), -4);
    // A pair held together is reported by the panel, with both addresses as arguments. Encoder 4
    // is in the pair, yet its own pressed signal stays silent.
    emit connector->dualHeldReport(zorv::EncoderAddress(4), zorv::EncoderAddress(9));
    EXPECT_EQ(third.count(), 1);
    EXPECT_EQ(fourth.count(), 0);
    ASSERT_EQ(turned.count(), 1);
    EXPECT_EQ(turned.at(0).at(0).toInt(), -4);
    ASSERT_EQ(dual.count(), 1);
    EXPECT_EQ(dual.at(0).at(1).toInt(), 9);
}

TEST_F(FrontPanelTest, WritesAfterTheConnectorIsGoneDoNothing)
{
    panel.setupConnections(connector.get());
    emit connector->connectedReport(true);
    FrontPanelScreen* screen = panel.footswitches()[0]->screen();
    // The screen pointer was taken while connected. Destroying the connector sends no disconnected
    // report, so the screen is still there and its write has nowhere to go.
    connector.reset();
    screen->setContent(zorv::ScreenFormat(0), QStringLiteral("X"), QString());
    panel.setBrightness(FrontPanelBrightness(10u));
    SUCCEED();
}

TEST_F(FrontPanelTest, BrightnessIsKeptWithinTheRange)
{
    LogCapture log;
    // 31 is the highest value taken as it is, and it logs nothing. From 32 on the value becomes 31
    // and each attempt logs one critical line.
    EXPECT_EQ(static_cast<unsigned>(FrontPanelBrightness(31u)), 31u);
    EXPECT_TRUE(log.take().empty()) << log.text();
    EXPECT_EQ(static_cast<unsigned>(FrontPanelBrightness(32u)), 31u);
    EXPECT_EQ(static_cast<unsigned>(FrontPanelBrightness(1000u)), 31u);
    EXPECT_EQ(log.take(),
              (std::vector<LogCapture::Line>{
                  {spdlog::level::critical, "The specified brightness value is out of range: 32", "Backend"},
                  {spdlog::level::critical, "The specified brightness value is out of range: 1000", "Backend"}}));
    EXPECT_EQ(static_cast<unsigned>(FrontPanelBrightness(1.0f)), 31u);
    // Fractions scale to 31 and are cut, not rounded: 0.5 gives 15.5, which becomes 15.
    EXPECT_EQ(static_cast<unsigned>(FrontPanelBrightness(0.5f)), 15u);
    EXPECT_EQ(static_cast<unsigned>(FrontPanelBrightness(0.0f)), 0u);

    // No connected report is emitted here: brightness and outdoor mode reach the connector as soon
    // as it is bound.
    panel.setupConnections(connector.get());
    panel.setBrightness(FrontPanelBrightness(0.5f));
    panel.setOutdoorMode(true);
    EXPECT_EQ(connector->commands, (std::vector<std::string>{"brightness 15", "outdoor on"}));
}

} // namespace
