/*
 * Builds the front panel's controls when the device reports a connection and removes them when it
 * reports a disconnection. Input flows from the connector to every encoder, which passes on only
 * its own events; output flows from screens and LED rings back to the connector. All of them hold
 * the connector weakly for output, so a call made after it is gone has no effect. setupConnections
 * has to run first, since nothing is built without a connector.
 */
#include "front-panel/FrontPanel.h"

#include "device-bridge/IFrontPanelConnector.h"

#include <stdexcept>

namespace {

// Encoders 10 and 11 are the knobs, and 0 to 9 are the footswitches.
constexpr unsigned kKnobEncoders[] = {10, 11};
constexpr unsigned kFootswitchEncoders = 10;
constexpr unsigned kEncodersWithScreen = 12;

// Null when the object has been destroyed, was never set or does not implement the interface.
// Callers look it up for each call instead of keeping the result.
IFrontPanelConnector* connectorOf(const QPointer<QObject>& object)
{
    return object ? qobject_cast<IFrontPanelConnector*>(object.data()) : nullptr;
}

// Encoders and screens share their numbers, so encoder 11 has screen 11. From 12 on there is no
// screen and the cast would give an invalid address, hence the exception.
zorv::ScreenAddress screenOf(zorv::EncoderAddress address)
{
    const auto number = static_cast<unsigned>(address);
    if (number >= kEncodersWithScreen) {
        throw std::out_of_range("no screen for encoder " + std::to_string(number));
    }
    return static_cast<zorv::ScreenAddress>(number);
}

} // namespace

// The connector reports every encoder to every subscriber, so each callback compares the address
// before it emits.
FrontPanelEncoder::FrontPanelEncoder(zorv::EncoderAddress address, IFrontPanelConnector& connector)
    : mAddress(address)
{
    connector.callOnFrontPanelEncoderPressed(this, [this](zorv::EncoderAddress from) {
        if (from == mAddress) {
            emit pressed();
        }
    });
    connector.callOnFrontPanelEncoderHeld(this, [this](zorv::EncoderAddress from) {
        if (from == mAddress) {
            emit held();
        }
    });
    connector.callOnFrontPanelEncoderReleased(this, [this](zorv::EncoderAddress from) {
        if (from == mAddress) {
            emit released();
        }
    });
    connector.callOnFrontPanelEncoderTurned(this, [this](zorv::EncoderAddress from, int angle) {
        if (from == mAddress) {
            emit turned(angle);
        }
    });
}

FrontPanelScreen::FrontPanelScreen(zorv::ScreenAddress address, QObject* connector)
    : mConnector(connector), mAddress(address)
{
}

void FrontPanelScreen::setContent(zorv::ScreenFormat format, const QString& line1, const QString& line2)
{
    setContent(format, line1.toStdString(), line2.toStdString());
}

// The text is dropped, not queued, when there is no connector.
void FrontPanelScreen::setContent(zorv::ScreenFormat format, const std::string& line1, const std::string& line2)
{
    if (IFrontPanelConnector* connector = connectorOf(mConnector)) {
        connector->setFrontPanelScreen(mAddress, format, line1, line2);
    }
}

FrontPanelLedRing::FrontPanelLedRing(zorv::RgbAddress address, QObject* connector)
    : mConnector(connector), mAddress(address)
{
}

void FrontPanelLedRing::setColor(zorv::RgbColor color)
{
    if (IFrontPanelConnector* connector = connectorOf(mConnector)) {
        connector->setFootswitchColor(mAddress, color);
    }
}

void FrontPanelLedRing::setTempo(std::chrono::milliseconds period)
{
    if (IFrontPanelConnector* connector = connectorOf(mConnector)) {
        connector->setFootswitchTempo(mAddress, period);
    }
}

FrontPanelControl::FrontPanelControl(zorv::EncoderAddress address, QObject* connectorObject,
                                     IFrontPanelConnector& connector)
    : mScreen(screenOf(address), connectorObject), mEncoder(address, connector)
{
    // Only the footswitches have an LED ring, under the same number as their encoder. For knobs 10
    // and 11 mLed stays empty, so check it before use.
    if (static_cast<unsigned>(address) < kFootswitchEncoders) {
        mLed.emplace(static_cast<zorv::RgbAddress>(static_cast<unsigned>(address)), connectorObject);
    }
}

FrontPanel::FrontPanel(QObject* parent) : QObject(parent) {}

FrontPanel::~FrontPanel() = default;

IFrontPanelConnector* FrontPanel::connector() const
{
    return connectorOf(mConnector);
}

// An object that does not implement the connector interface is ignored, and the previous setup
// stays in force.
void FrontPanel::setupConnections(QObject* connectorObject)
{
    auto* connector = qobject_cast<IFrontPanelConnector*>(connectorObject);
    if (!connector) {
        return;
    }
    // Drops the panel's earlier connections to this object, so that calling this again does not
    // deliver each report twice.
    disconnect(connectorObject, nullptr, this, nullptr);
    connector->callOnLightSensorChanged(this, [this](float value) { emit lightingChanged(value); });
    connector->callOnFrontPanelConnectedChanged(this, [this](bool connected) {
        if (connected) {
            initControls();
        } else {
            resetControls();
        }
    });
    // initControls reads this pointer and returns early while it is empty.
    mConnector = connectorObject;
    connector->callOnFrontPanelDualEncodersPressed(this, [this](zorv::EncoderAddress a, zorv::EncoderAddress b) {
        emit dualEncodersPressed(static_cast<int>(a), static_cast<int>(b));
    });
    connector->callOnFrontPanelDualEncodersHeld(this, [this](zorv::EncoderAddress a, zorv::EncoderAddress b) {
        emit dualEncodersHeld(static_cast<int>(a), static_cast<int>(b));
    });
}

// Destroys any existing controls, so pointers obtained earlier from knobs() or footswitches()
// become invalid, also on a repeated connection report.
void FrontPanel::initControls()
{
    IFrontPanelConnector* panelConnector = connector();
    if (!panelConnector) {
        return;
    }
    // A connection report without a disconnection between: the controls are rebuilt rather than doubled.
    mKnobs.clear();
    mFootswitches.clear();
    for (unsigned encoder : kKnobEncoders) {
        mKnobs.push_back(std::make_unique<FrontPanelControl>(static_cast<zorv::EncoderAddress>(encoder),
                                                             mConnector.data(), *panelConnector));
    }
    for (unsigned encoder = 0; encoder < kFootswitchEncoders; ++encoder) {
        mFootswitches.push_back(std::make_unique<FrontPanelControl>(static_cast<zorv::EncoderAddress>(encoder),
                                                                    mConnector.data(), *panelConnector));
    }
    // Sent once both groups are complete, so a listener can fetch the controls right away.
    emit connectedChanged(true);
}

// Removes the controls from the last to the first, knobs before footswitches. The signal follows
// when they are already gone, so listeners must not touch their old pointers in response.
void FrontPanel::resetControls()
{
    while (!mKnobs.empty()) {
        mKnobs.pop_back();
    }
    while (!mFootswitches.empty()) {
        mFootswitches.pop_back();
    }
    emit connectedChanged(false);
}

// The panel keeps ownership. The pointers are valid until the next connection or disconnection
// report, and the list is empty while disconnected.
std::vector<FrontPanelControl*> FrontPanel::knobs() const
{
    std::vector<FrontPanelControl*> controls;
    for (const auto& control : mKnobs) {
        controls.push_back(control.get());
    }
    return controls;
}

std::vector<FrontPanelControl*> FrontPanel::footswitches() const
{
    std::vector<FrontPanelControl*> controls;
    for (const auto& control : mFootswitches) {
        controls.push_back(control.get());
    }
    return controls;
}

// Judged by the controls and not by the connector: true from a completed initControls until the
// controls are removed.
bool FrontPanel::connected() const
{
    return !mKnobs.empty() && !mFootswitches.empty();
}

// Forwarded at once and not remembered here, so a value set without a connector is lost. The same
// goes for the outdoor mode.
void FrontPanel::setBrightness(FrontPanelBrightness brightness)
{
    if (IFrontPanelConnector* panelConnector = connector()) {
        panelConnector->setGlobalBrightness(brightness);
    }
}

void FrontPanel::setOutdoorMode(bool enabled)
{
    if (IFrontPanelConnector* panelConnector = connector()) {
        panelConnector->setOutdoorMode(enabled);
    }
}
