// MIDI messages sent through the device and its DAW-mode transport buttons, with their reports.

#include "device-bridge/ConnectionManager.h"

#include "Connection/CalvexVexa.h"

#include <utility>

// Sends MIDI messages and DAW-mode button presses to the device's MIDI interface, and turns its
// eight button-state reports into this object's signals. The setup function needs mDevice to be
// set, as it uses the pointer unchecked, while the send functions do nothing without a device.
// Sending a button emits no signal here, so a view follows the state the device reports and not
// its own press. Subscribers are called through queued connections in the thread of their context
// object.
void ConnectionManager::setupDawModeObservables()
{
    zorv::MidiInterface& midi = mDevice->mMidiInterface;
    // Pairs one device report with one signal of this class. The signal is passed as a member
    // pointer, so the eight reports share one slot body and differ only in the two arguments.
    const auto attach = [this](zorv::Signal<void(bool)>& signal, void (ConnectionManager::*changed)(bool)) {
        // The scoped connection is kept in mConnections, because it would disconnect as soon as
        // the temporary was destroyed. The slot runs through the event gate and captures the
        // member pointer by value, as the parameter is gone by the time a report arrives.
        mConnections.emplace_back(zorv::ScopedSignalConnection(signal.connect(
            mEventSlotGate.guard([this, changed](bool active) { emit(this->*changed)(active); }))));
    };
    // Each report must be paired with the signal of the same button. All have the same bool type,
    // so a mix-up compiles and simply lights the wrong button.
    attach(midi.DawModeClickChanged, &ConnectionManager::dawModeClickChanged);
    attach(midi.DawModePreRollChanged, &ConnectionManager::dawModePreRollChanged);
    attach(midi.DawModePunchInChanged, &ConnectionManager::dawModePunchInChanged);
    attach(midi.DawModeLoopChanged, &ConnectionManager::dawModeLoopChanged);
    attach(midi.DawModeReturnToZeroChanged, &ConnectionManager::dawModeReturnToZeroChanged);
    attach(midi.DawModeStopChanged, &ConnectionManager::dawModeStopChanged);
    attach(midi.DawModePlayChanged, &ConnectionManager::dawModePlayChanged);
    attach(midi.DawModeRecordChanged, &ConnectionManager::dawModeRecordChanged);
}

// The three numbers are passed on in this order and unchecked. MIDI data values run from 0 to 127,
// so the caller must keep controller and value within that range.
void ConnectionManager::sendMidiCCMessage(unsigned int channel, unsigned int controller, unsigned int value)
{
    if (mDevice) {
        mDevice->mMidiInterface.sendMidiCCMessage(channel, controller, value);
    }
}

// A program change has a single data value, hence no third argument. The channel is passed as
// given, so the caller must use the numbering the device interface expects.
void ConnectionManager::sendMidiPCMessage(unsigned int channel, unsigned int program)
{
    if (mDevice) {
        mDevice->mMidiInterface.sendMidiPCMessage(channel, program);
    }
}

// Takes no state: the call says only that the button was used, and the resulting on or off state
// comes back through dawModeClickChanged.
void ConnectionManager::sendDawModeClick()
{
    if (mDevice) {
        mDevice->mMidiInterface.sendDawModeClick();
    }
}

void ConnectionManager::sendDawModePreRoll()
{
    if (mDevice) {
        mDevice->mMidiInterface.sendDawModePreRoll();
    }
}

void ConnectionManager::sendDawModePunchIn()
{
    if (mDevice) {
        mDevice->mMidiInterface.sendDawModePunchIn();
    }
}

void ConnectionManager::sendDawModeLoop()
{
    if (mDevice) {
        mDevice->mMidiInterface.sendDawModeLoop();
    }
}

// The one transport command that carries a state. The caller must send true on press and false on
// release, or the device is not told that the button was let go.
void ConnectionManager::sendDawModeReturnToZero(bool pressed)
{
    if (mDevice) {
        mDevice->mMidiInterface.sendDawModeReturnToZero(pressed);
    }
}

// Stop, play and record are sent independently. Nothing here clears one when another is sent, so
// their states change only as the device reports them.
void ConnectionManager::sendDawModeStop()
{
    if (mDevice) {
        mDevice->mMidiInterface.sendDawModeStop();
    }
}

void ConnectionManager::sendDawModePlay()
{
    if (mDevice) {
        mDevice->mMidiInterface.sendDawModePlay();
    }
}

void ConnectionManager::sendDawModeRecord()
{
    if (mDevice) {
        mDevice->mMidiInterface.sendDawModeRecord();
    }
}

QMetaObject::Connection ConnectionManager::callOnDawModeClickChanged(const QObject* context,
                                                                     std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::dawModeClickChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnDawModePreRollChanged(const QObject* context,
                                                                       std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::dawModePreRollChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnDawModePunchInChanged(const QObject* context,
                                                                       std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::dawModePunchInChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnDawModeLoopChanged(const QObject* context,
                                                                    std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::dawModeLoopChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

// The bool is the state reported by the device, not the pressed value last sent by
// sendDawModeReturnToZero.
QMetaObject::Connection
ConnectionManager::callOnDawModeReturnToZeroChanged(const QObject* context,
                                                    std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::dawModeReturnToZeroChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnDawModeStopChanged(const QObject* context,
                                                                    std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::dawModeStopChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnDawModePlayChanged(const QObject* context,
                                                                    std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::dawModePlayChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

// As with the other buttons, only later changes are delivered: subscribing does not replay the
// current state.
QMetaObject::Connection ConnectionManager::callOnDawModeRecordChanged(const QObject* context,
                                                                      std::function<void(bool)> callback)
{
    return connect(this, &ConnectionManager::dawModeRecordChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}
