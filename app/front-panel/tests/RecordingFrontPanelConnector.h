/*
 * Turns each panel command into one line of text, appended to a single vector in call order, so a
 * test can compare the lines it expects. The other direction runs through Qt signals: the callOn
 * methods connect a callback to the matching report signal, and a test emits that signal to play
 * the panel. With the callback's context object on the emitting thread, the callback has run by
 * the time the emit returns. take() separates the steps of a test by handing over the lines
 * gathered so far.
 */
#pragma once

#include "device-bridge/IFrontPanelConnector.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// Records the panel commands and delivers the panel's reports at once, as the bridge does on the GUI thread.
class RecordingFrontPanelConnector : public QObject, public IFrontPanelConnector
{
    Q_OBJECT
    Q_INTERFACES(IFrontPanelConnector)

public:
    void setFrontPanelScreen(zorv::ScreenAddress screen, zorv::ScreenFormat format, const std::string& line1,
                             const std::string& line2) override
    {
        // Enumerators are written as their numbers, and the two text lines are joined by a bar.
        // Screen 1 with format 0 and the lines "Lead" and "Live" gives "screen 1 0 Lead|Live".
        commands.push_back("screen " + std::to_string(static_cast<int>(screen)) + " " +
                           std::to_string(static_cast<int>(format)) + " " + line1 + "|" + line2);
    }
    void setFootswitchColor(zorv::RgbAddress light, zorv::RgbColor color) override
    {
        // Light 2 with colour number 5 gives "color 2 5".
        commands.push_back("color " + std::to_string(static_cast<int>(light)) + " " +
                           std::to_string(static_cast<int>(color)));
    }
    void setFootswitchTempo(zorv::RgbAddress light, std::chrono::milliseconds period) override
    {
        // The period is written in milliseconds, without a unit: 500 ms on light 2 gives "tempo 2
        // 500".
        commands.push_back("tempo " + std::to_string(static_cast<int>(light)) + " " +
                           std::to_string(period.count()));
    }
    void setGlobalBrightness(FrontPanelBrightness brightness) override
    {
        commands.push_back("brightness " + std::to_string(static_cast<unsigned>(brightness)));
    }
    void setOutdoorMode(bool enabled) override { commands.push_back(enabled ? "outdoor on" : "outdoor off"); }

    // The context object bounds the connection's life, here and in the methods below: Qt drops the
    // connection when the context or this connector is destroyed, so a callback may capture the
    // context. The returned handle allows an earlier disconnect.
    QMetaObject::Connection callOnFrontPanelConnectedChanged(const QObject* context,
                                                             std::function<void(bool)> callback) override
    {
        return connect(this, &RecordingFrontPanelConnector::connectedReport, context, std::move(callback));
    }
    QMetaObject::Connection
    callOnFrontPanelEncoderPressed(const QObject* context,
                                   std::function<void(zorv::EncoderAddress)> callback) override
    {
        return connect(this, &RecordingFrontPanelConnector::pressedReport, context, std::move(callback));
    }
    // Both addresses reach the callback in the order in which the signal was emitted.
    QMetaObject::Connection callOnFrontPanelDualEncodersPressed(
        const QObject* context,
        std::function<void(zorv::EncoderAddress, zorv::EncoderAddress)> callback) override
    {
        return connect(this, &RecordingFrontPanelConnector::dualPressedReport, context, std::move(callback));
    }
    QMetaObject::Connection callOnFrontPanelDualEncodersHeld(
        const QObject* context,
        std::function<void(zorv::EncoderAddress, zorv::EncoderAddress)> callback) override
    {
        return connect(this, &RecordingFrontPanelConnector::dualHeldReport, context, std::move(callback));
    }
    QMetaObject::Connection
    callOnFrontPanelEncoderHeld(const QObject* context,
                                std::function<void(zorv::EncoderAddress)> callback) override
    {
        return connect(this, &RecordingFrontPanelConnector::heldReport, context, std::move(callback));
    }
    QMetaObject::Connection
    callOnFrontPanelEncoderReleased(const QObject* context,
                                    std::function<void(zorv::EncoderAddress)> callback) override
    {
        return connect(this, &RecordingFrontPanelConnector::releasedReport, context, std::move(callback));
    }
    QMetaObject::Connection
    callOnFrontPanelEncoderTurned(const QObject* context,
                                  std::function<void(zorv::EncoderAddress, int)> callback) override
    {
        return connect(this, &RecordingFrontPanelConnector::turnedReport, context, std::move(callback));
    }
    QMetaObject::Connection callOnLightSensorChanged(const QObject* context,
                                                     std::function<void(float)> callback) override
    {
        return connect(this, &RecordingFrontPanelConnector::lightReport, context, std::move(callback));
    }

    // The commands since the last take.
    std::vector<std::string> take()
    {
        // Swapping with an empty vector hands the lines over without copying them and leaves
        // commands empty. A second take() with no command in between returns an empty vector.
        std::vector<std::string> taken;
        taken.swap(commands);
        return taken;
    }

    // Public, so a test can also look at the lines without removing them.
    std::vector<std::string> commands;

signals:
    // Qt makes signals public members, so a test can emit these from outside the class. An emit
    // with no callback connected does nothing.
    void connectedReport(bool connected);
    void pressedReport(zorv::EncoderAddress address);
    void heldReport(zorv::EncoderAddress address);
    void releasedReport(zorv::EncoderAddress address);
    void turnedReport(zorv::EncoderAddress address, int angle);
    void dualPressedReport(zorv::EncoderAddress first, zorv::EncoderAddress second);
    void dualHeldReport(zorv::EncoderAddress first, zorv::EncoderAddress second);
    void lightReport(float value);
};
