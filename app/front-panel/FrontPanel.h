#pragma once

#include "Connection/FrontPanelTypes.h"
#include "Shared/ColorTypes.h"
#include "device-bridge/FrontPanelBrightness.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IFrontPanelConnector;

// One rotary encoder of the device's front panel: its presses, holds, releases and turns.
class FrontPanelEncoder : public QObject
{
    Q_OBJECT

public:
    FrontPanelEncoder(zorv::EncoderAddress address, IFrontPanelConnector& connector);

    zorv::EncoderAddress address() const { return mAddress; }

signals:
    void pressed() const;
    void held() const;
    void released() const;
    void turned(int angle) const;

private:
    zorv::EncoderAddress mAddress;
};

// The small screen above an encoder. Writes do nothing once the connector is gone.
class FrontPanelScreen : public QObject
{
    Q_OBJECT

public:
    FrontPanelScreen(zorv::ScreenAddress address, QObject* connector);

    void setContent(zorv::ScreenFormat format, const QString& line1, const QString& line2);
    void setContent(zorv::ScreenFormat format, const std::string& line1, const std::string& line2);

private:
    QPointer<QObject> mConnector;
    zorv::ScreenAddress mAddress;
};

// The light ring around a footswitch encoder. Writes do nothing once the connector is gone.
class FrontPanelLedRing : public QObject
{
    Q_OBJECT

public:
    FrontPanelLedRing(zorv::RgbAddress address, QObject* connector);

    void setColor(zorv::RgbColor color);
    void setTempo(std::chrono::milliseconds period);

private:
    QPointer<QObject> mConnector;
    zorv::RgbAddress mAddress;
};

// One control of the panel: a screen, an encoder and, for a footswitch, a light ring.
class FrontPanelControl : public QObject
{
    Q_OBJECT

public:
    // Throws std::out_of_range for an encoder without a screen (only 0 to 11 have one).
    FrontPanelControl(zorv::EncoderAddress address, QObject* connectorObject, IFrontPanelConnector& connector);

    FrontPanelScreen* screen() { return &mScreen; }
    FrontPanelEncoder* encoder() { return &mEncoder; }
    // Null for a knob, which has no light ring.
    FrontPanelLedRing* led() { return mLed ? &*mLed : nullptr; }

private:
    FrontPanelScreen mScreen;
    FrontPanelEncoder mEncoder;
    std::optional<FrontPanelLedRing> mLed;
};

// The device's own front panel as the device-screen layout drives it: ten footswitch controls (encoders 0
// to 9) and two knob controls (10 and 11), which exist only while the bridge reports the panel connected.
// Built empty; setupConnections binds it to the bridge. GUI thread only: the bridge's reports arrive here
// through its queued subscriptions.
class FrontPanel : public QObject
{
    Q_OBJECT

public:
    explicit FrontPanel(QObject* parent = nullptr);
    ~FrontPanel() override;

    // `connector` is the bridge's QObject that implements IFrontPanelConnector; binding twice subscribes once.
    void setupConnections(QObject* connector);

    void initControls();
    void resetControls();

    std::vector<FrontPanelControl*> knobs() const;
    std::vector<FrontPanelControl*> footswitches() const;
    bool connected() const;

    void setBrightness(FrontPanelBrightness brightness);
    void setOutdoorMode(bool enabled);

signals:
    void connectedChanged(bool value);
    void lightingChanged(float value);
    void dualEncodersPressed(int index1, int index2);
    void dualEncodersHeld(int index1, int index2);

private:
    IFrontPanelConnector* connector() const;

    QPointer<QObject> mConnector;
    std::vector<std::unique_ptr<FrontPanelControl>> mKnobs;
    std::vector<std::unique_ptr<FrontPanelControl>> mFootswitches;
};
