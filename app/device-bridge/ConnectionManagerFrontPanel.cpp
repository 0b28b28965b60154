// The device's own front panel: a second SDK object beside the device object. Its commands go to the
// panel; its gestures become this object's signals, and its light-sensor readings also go to the device.
#include "device-bridge/ConnectionManager.h"

#include "Connection/CalvexVexa.h"
#include "Connection/FrontPanel.h"
#include "device-bridge/ConnectionManagerInternal.h"
#include "log/Logger.h"
#include "shell/TaskAsEvent.h"

#include <QThread>

#include <utility>

// Connects to the front panel, sends its screen, light and brightness commands, and turns its
// gestures into this object's signals. The attempt gives no panel back: the pointer arrives in
// onFrontPanelConnectionEstablished, which stores it, attaches the slots and then announces the
// connection. Until then the commands do nothing. Gestures go only to subscribers, while a light
// reading also goes to the device, by a task posted to this object's thread. Subscribers are
// called through queued connections.
void ConnectionManager::tryConnectToFrontPanel()
{
    // mFrontPanel is read here without a lock, so the call must come from this object's own
    // thread. The assertion checks this in debug builds only.
    Q_ASSERT(QThread::currentThread() == thread());
    if (mFrontPanel) {
        return;
    }
    Logger::get().write(LogCategory::Backend, spdlog::level::info,
                        "Trying to establish connection with the front panel");
    // No result is returned or waited for, and mFrontPanel stays null until the panel is handed
    // over. A second call before that starts another attempt.
    mSdkConnectionManager.initiateFrontPanelConnection();
}

void ConnectionManager::onFrontPanelConnectionEstablished(zorv::FrontPanel* panel)
{
    // A null pointer is ignored as well, so nothing is announced and a panel already followed
    // stays in use.
    if (!panel || panel == mFrontPanel) {
        // Followed already: a second set of subscriptions would deliver every gesture twice.
        return;
    }
    // The order matters: the setup function dereferences mFrontPanel, and listeners told of the
    // connection may send commands that need it.
    mFrontPanel = panel;
    setupFrontPanelConnections();
    emit frontPanelConnectedChanged(true);
}

void ConnectionManager::setupFrontPanelConnections()
{
    // Only the attaching uses this reference. The slots capture this alone and get their values
    // from the panel's arguments.
    zorv::FrontPanel& panel = *mFrontPanel;
    // Through the event gate, like the device's reports: no gesture is handled while this object goes.
    attachEventSlot(panel.EncoderPressed,
                    [this](zorv::EncoderAddress address) { emit frontPanelEncoderPressed(address); });
    // Both addresses are passed on in the order the panel gives them. Nothing sorts them, so a
    // listener comparing pairs must allow for either order.
    attachEventSlot(panel.DualEncodersPressed,
                    [this](zorv::EncoderAddress first, zorv::EncoderAddress second) {
                        emit frontPanelDualEncodersPressed(first, second);
                    });
    attachEventSlot(panel.DualEncodersHeld, [this](zorv::EncoderAddress first, zorv::EncoderAddress second) {
        emit frontPanelDualEncodersHeld(first, second);
    });
    attachEventSlot(panel.EncoderHeld,
                    [this](zorv::EncoderAddress address) { emit frontPanelEncoderHeld(address); });
    attachEventSlot(panel.EncoderReleased,
                    [this](zorv::EncoderAddress address) { emit frontPanelEncoderReleased(address); });
    // The angle is a signed int and is passed on unscaled and without being summed, so a listener
    // that needs a position must add up the turns.
    attachEventSlot(panel.EncoderTurned, [this](zorv::EncoderAddress address, int angle) {
        emit frontPanelEncoderTurned(address, angle);
    });
    attachEventSlot(panel.LightSensorChanged, [this](float value) {
        emit frontPanelLightSensorChanged(value);
        // The panel reports on its own thread, but only this object's thread reads the device pointer and
        // feeds the device's command queue.
        gui_thread::post(this, [this, value] {
            // Tested when the task runs and not when it is posted, because the device may have
            // been let go in between. The reading is then dropped.
            if (mDevice) {
                mDevice->mSettingsInterface.updateLightSensor(value);
            }
        });
    });
}

// Both lines are replaced together. To change one, the caller must pass the other again, as no
// earlier text is kept here.
void ConnectionManager::setFrontPanelScreen(zorv::ScreenAddress screen, zorv::ScreenFormat format,
                                            const std::string& line1, const std::string& line2)
{
    if (mFrontPanel) {
        mFrontPanel->setScreen(screen, format, line1, line2);
    }
}

void ConnectionManager::setFootswitchColor(zorv::RgbAddress light, zorv::RgbColor color)
{
    if (mFrontPanel) {
        mFrontPanel->setFootswitchLed(light, color);
    }
}

// The light is given a period, not a tempo in beats per minute. A coarser duration converts by
// itself: one second arrives as 1000 milliseconds.
void ConnectionManager::setFootswitchTempo(zorv::RgbAddress light, std::chrono::milliseconds period)
{
    if (mFrontPanel) {
        mFrontPanel->setFootswitchLedTapTempo(light, period);
    }
}

// The panel receives the enumerator's numeric value, so renumbering FrontPanelBrightness changes
// what is sent even though the code still compiles.
void ConnectionManager::setGlobalBrightness(FrontPanelBrightness brightness)
{
    if (mFrontPanel) {
        mFrontPanel->setGlobalBrightness(static_cast<unsigned int>(brightness));
    }
}

void ConnectionManager::setOutdoorMode(bool enabled)
{
    if (mFrontPanel) {
        mFrontPanel->setOutdoorMode(enabled);
    }
}

// The current state is not replayed on subscribing. A view created after the panel was connected
// does not hear the earlier true.
QMetaObject::Connection
ConnectionManager::callOnFrontPanelConnectedChanged(const QObject* context,
                                                    std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::frontPanelConnectedChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnFrontPanelEncoderPressed(const QObject* context,
                                                  std::function<void(zorv::EncoderAddress)> callback)
{
    return connect(this, &ConnectionManager::frontPanelEncoderPressed, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnFrontPanelDualEncodersPressed(
    const QObject* context, std::function<void(zorv::EncoderAddress, zorv::EncoderAddress)> callback)
{
    return connect(this, &ConnectionManager::frontPanelDualEncodersPressed, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnFrontPanelDualEncodersHeld(
    const QObject* context, std::function<void(zorv::EncoderAddress, zorv::EncoderAddress)> callback)
{
    return connect(this, &ConnectionManager::frontPanelDualEncodersHeld, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnFrontPanelEncoderHeld(const QObject* context,
                                               std::function<void(zorv::EncoderAddress)> callback)
{
    return connect(this, &ConnectionManager::frontPanelEncoderHeld, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnFrontPanelEncoderReleased(const QObject* context,
                                                   std::function<void(zorv::EncoderAddress)> callback)
{
    return connect(this, &ConnectionManager::frontPanelEncoderReleased, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnFrontPanelEncoderTurned(const QObject* context,
                                                 std::function<void(zorv::EncoderAddress, int)> callback)
{
    return connect(this, &ConnectionManager::frontPanelEncoderTurned, context, std::move(callback),
                   Qt::QueuedConnection);
}

// Delivers the panel's readings whether or not a device is connected, as the signal is emitted
// before the device is looked at.
QMetaObject::Connection ConnectionManager::callOnLightSensorChanged(const QObject* context,
                                                                    std::function<void(float)> callback)
{
    return connect(this, &ConnectionManager::frontPanelLightSensorChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}
