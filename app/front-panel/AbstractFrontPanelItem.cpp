/*
 * Binds a Qt Quick item to one control of a panel and moves traffic both ways. A new panel, a new
 * identifier and a fresh connection of the panel lead to the same two steps:
 * connectFrontPanelControlItem finds the control and subscribes to its encoder, then
 * setupFrontPanelControl lets a derived item send its state. That order matters, since sending
 * needs the control. Commands end in the send methods, which test isLive first; encoder events are
 * filtered by the enabled state.
 */
#include "front-panel/AbstractFrontPanelItem.h"

#include "log/Logger.h"

#include <chrono>

namespace {

// The upper bounds for values that come from the view. They must follow the last enumerator when
// one is added, or the new value is refused.
constexpr int kLastFormat = AbstractFrontPanelItem::MegaMinusCenteredFormat;
constexpr int kLastColor = AbstractFrontPanelItem::WhiteDimmedColor;
constexpr int kKnobsFrom = AbstractFrontPanelItem::LeftKnob;

void warn(const std::string& text)
{
    Logger::get().write(LogCategory::QML, spdlog::level::warn, text);
}

} // namespace

AbstractFrontPanelItem::AbstractFrontPanelItem(QQuickItem* parent) : QQuickItem(parent)
{
    // QQuickItem also raises this when disabling or enabling a parent changes the item's effective
    // state.
    connect(this, &QQuickItem::enabledChanged, this, &AbstractFrontPanelItem::onEnabledChanged);
}

AbstractFrontPanelItem::~AbstractFrontPanelItem()
{
    // Qt itself would end these only in the QObject destructor, when the members the handlers use
    // are already gone.
    for (const auto& connection : mPanelConnections) {
        disconnect(connection);
    }
}

FrontPanelControl* AbstractFrontPanelItem::controlFor(Identifier id,
                                                      const std::vector<FrontPanelControl*>& footswitches,
                                                      const std::vector<FrontPanelControl*>& knobs)
{
    const int value = static_cast<int>(id);
    if (value <= None || value > RightKnob) {
        return nullptr;
    }
    const std::vector<FrontPanelControl*>& list = value >= kKnobsFrom ? knobs : footswitches;
    // Identifiers start at 1 and knobs at 11: Footswitch9 (10) gives footswitches[9] and RightKnob
    // (12) gives knobs[1].
    const auto index =
        static_cast<std::size_t>(value >= kKnobsFrom ? value - kKnobsFrom : value - Footswitch0);
    return index < list.size() ? list[index] : nullptr;
}

bool AbstractFrontPanelItem::isConnected() const
{
    // The QPointer turns null when the panel is destroyed, so a lost panel reads as not connected.
    return mFrontPanel && mFrontPanel->connected();
}

bool AbstractFrontPanelItem::isLive() const
{
    return isConnected() && isEnabled() && mIdentifier != None;
}

void AbstractFrontPanelItem::setFrontPanel(FrontPanel* panel)
{
    // Read before the pointer changes, so that the end of the method can tell whether the
    // connection state differs.
    const bool wasConnected = isConnected();
    if (mFrontPanel == panel) {
        return;
    }
    if (mFrontPanel) {
        for (const auto& connection : mPanelConnections) {
            disconnect(connection);
        }
        disconnectFrontPanelControlItem();
    }
    mPanelConnections.clear();
    mFrontPanel = panel;
    if (panel) {
        mPanelConnections.push_back(
            connect(panel, &FrontPanel::connectedChanged, this, &AbstractFrontPanelItem::connectedChanged));
        mPanelConnections.push_back(
            connect(panel, &FrontPanel::connectedChanged, this, [this](bool connected) {
                // The panel makes new controls on every connection: the old binding went with the old ones.
                if (connected && mIdentifier != None) {
                    connectFrontPanelControlItem();
                    setupFrontPanelControl();
                }
            }));
        // QPointers to the panel are already null when destroyed is emitted, so handlers of these
        // signals read no panel and no connection.
        mPanelConnections.push_back(connect(panel, &QObject::destroyed, this, [this] {
            emit connectedChanged(false);
            emit frontPanelChanged(nullptr);
        }));
        mPanelConnections.push_back(
            connect(panel, &FrontPanel::dualEncodersPressed, this, [this](int a, int b) {
                if (isConnected() && isEnabled()) {
                    emit dualEncodersPressed(a, b);
                }
            }));
        mPanelConnections.push_back(connect(panel, &FrontPanel::dualEncodersHeld, this, [this](int a, int b) {
            if (isConnected() && isEnabled()) {
                emit dualEncodersHeld(a, b);
            }
        }));
        if (isConnected() && mIdentifier != None) {
            connectFrontPanelControlItem();
            setupFrontPanelControl();
        }
    }
    emit frontPanelChanged(panel);
    // Replacing one connected panel by another raises frontPanelChanged alone.
    if (isConnected() != wasConnected) {
        emit connectedChanged(isConnected());
    }
}

void AbstractFrontPanelItem::setIdentifier(Identifier id)
{
    if (id == mIdentifier) {
        return;
    }
    // Set before binding, because both the lookup of the control and isLive read it.
    mIdentifier = id;
    disconnectFrontPanelControlItem();
    if (isConnected() && id != None) {
        connectFrontPanelControlItem();
        setupFrontPanelControl();
    }
    emit identifierChanged(id);
}

// Needs a panel: mFrontPanel is used without a check, so callers test isConnected first.
void AbstractFrontPanelItem::connectFrontPanelControlItem()
{
    FrontPanelControl* control = controlFor(mIdentifier, mFrontPanel->footswitches(), mFrontPanel->knobs());
    // Dropping the handles does not disconnect them. Callers disconnect beforehand, except on a
    // new connection of the panel, where the old controls are gone.
    mEncoderConnections.clear();
    if (control) {
        FrontPanelEncoder* encoder = control->encoder();
        // The enabled state is tested as each event arrives, so disabling and enabling the item
        // needs no new subscription.
        mEncoderConnections.push_back(connect(encoder, &FrontPanelEncoder::pressed, this, [this] {
            if (isEnabled()) {
                emit pressed();
            }
        }));
        mEncoderConnections.push_back(connect(encoder, &FrontPanelEncoder::held, this, [this] {
            if (isEnabled()) {
                emit held();
            }
        }));
        mEncoderConnections.push_back(connect(encoder, &FrontPanelEncoder::released, this, [this] {
            if (isEnabled()) {
                emit released();
            }
        }));
        mEncoderConnections.push_back(connect(encoder, &FrontPanelEncoder::turned, this, [this](int angle) {
            if (isEnabled()) {
                emit turned(angle);
            }
        }));
    }
    // Null when the panel does not offer the control; the send methods then log a warning.
    mControl = control;
}

void AbstractFrontPanelItem::disconnectFrontPanelControlItem()
{
    if (mControl) {
        for (const auto& connection : mEncoderConnections) {
            disconnect(connection);
        }
    }
    // mControl keeps its value. While the item has no identifier or no connected panel, isLive
    // keeps the send methods from using it.
    mEncoderConnections.clear();
}

void AbstractFrontPanelItem::onEnabledChanged()
{
    // Commands were dropped while the item was disabled, so a derived item has to send its whole
    // state again.
    if (isEnabled() && isConnected()) {
        setupFrontPanelControl();
    }
}

void AbstractFrontPanelItem::setScreen(Formats fmt, const QString& str1, const QString& str2)
{
    sendScreen(fmt, str1, str2);
}

void AbstractFrontPanelItem::setColor(Colors color)
{
    sendColor(color);
}

void AbstractFrontPanelItem::setTempo(uint tempoMs)
{
    sendTempo(tempoMs);
}

void AbstractFrontPanelItem::setupFrontPanelControl() {}

void AbstractFrontPanelItem::sendScreen(Formats format, const QString& top, const QString& bottom)
{
    if (!isLive()) {
        return;
    }
    // An enum argument can hold a number outside its enumerators, so the range is tested before
    // the cast to the device's type: 11 passes, 12 is logged and dropped.
    if (static_cast<int>(format) < 0 || static_cast<int>(format) > kLastFormat) {
        warn("AbstractFrontPanelItem::setScreen: no screen format " +
             std::to_string(static_cast<int>(format)));
        return;
    }
    // A live item may still lack a control, or have one without a screen; unlike a command to an
    // item that is not live, this is logged.
    if (!mControl || !mControl->screen()) {
        warn("AbstractFrontPanelItem::setScreen failed");
        return;
    }
    mControl->screen()->setContent(static_cast<zorv::ScreenFormat>(format), top, bottom);
}

void AbstractFrontPanelItem::sendColor(Colors color)
{
    if (!isLive()) {
        return;
    }
    // 0 to 18 pass, 0 being Off; 19 is logged and dropped.
    if (static_cast<int>(color) < 0 || static_cast<int>(color) > kLastColor) {
        warn("AbstractFrontPanelItem::setColor: no light colour " + std::to_string(static_cast<int>(color)));
        return;
    }
    if (!mControl || !mControl->led()) {
        warn("AbstractFrontPanelItem::setColor failed");
        return;
    }
    mControl->led()->setColor(static_cast<zorv::RgbColor>(color));
}

void AbstractFrontPanelItem::sendTempo(unsigned int tempoMs)
{
    if (!isLive()) {
        return;
    }
    if (!mControl || !mControl->led()) {
        warn("AbstractFrontPanelItem::setTempo failed");
        return;
    }
    // The value goes on as milliseconds without a range test, 0 included.
    mControl->led()->setTempo(std::chrono::milliseconds(tempoMs));
}
