/*
 * Passes transport commands on to the device bridge and mirrors the button states that come back.
 * The two directions are separate: send calls go straight to the bridge, while its callbacks run
 * through the public setters into one shared helper. That helper stores the value and emits one
 * signal common to all buttons, so a listener has to read the getters to learn which state
 * changed.
 */
#include "looper/DawModeManager.h"

#include "device-bridge/IDawModeManager.h"

// The object has no Qt parent, so its owner decides how long it lives. The state members already
// have their defaults when the subscriptions are made, and the callbacks use the same setters as
// other callers, so both get the same check for a change.
DawModeManager::DawModeManager(IDawModeManager& manager) : QObject(nullptr), mManager(manager)
{
    // The subscriptions end with this object; their handles are not needed.
    mManager.callOnDawModeClickChanged(this, [this](bool active) { setClickActive(active); });
    mManager.callOnDawModePreRollChanged(this, [this](bool active) { setPreRollActive(active); });
    mManager.callOnDawModePunchInChanged(this, [this](bool active) { setPunchInActive(active); });
    mManager.callOnDawModeLoopChanged(this, [this](bool active) { setLoopActive(active); });
    mManager.callOnDawModeRecordChanged(this, [this](bool active) { setRecordActive(active); });
    mManager.callOnDawModeReturnToZeroChanged(this, [this](bool active) { setReturnToZeroActive(active); });
    mManager.callOnDawModeStopChanged(this, [this](bool active) { setStopActive(active); });
    mManager.callOnDawModePlayChanged(this, [this](bool active) { setPlayActive(active); });
}

void DawModeManager::sendDawModeClick()
{
    mManager.sendDawModeClick();
}

void DawModeManager::sendDawModePreRoll()
{
    mManager.sendDawModePreRoll();
}

void DawModeManager::sendDawModePunchIn()
{
    mManager.sendDawModePunchIn();
}

void DawModeManager::sendDawModeLoop()
{
    mManager.sendDawModeLoop();
}

void DawModeManager::sendDawModeRecord()
{
    mManager.sendDawModeRecord();
}

void DawModeManager::sendDawModePlay()
{
    mManager.sendDawModePlay();
}

void DawModeManager::sendDawModeStop()
{
    mManager.sendDawModeStop();
}

// Both edges must be passed on: in the tests a press goes out as note 94 with velocity 127 and the
// release as the same note with velocity 0.
void DawModeManager::sendDawModeReturnToZero(bool pressed)
{
    mManager.sendDawModeReturnToZero(pressed);
}

bool DawModeManager::getClickActive() const
{
    return mClickActive;
}

bool DawModeManager::getPreRollActive() const
{
    return mPreRollActive;
}

bool DawModeManager::getPunchInActive() const
{
    return mPunchInActive;
}

bool DawModeManager::getLoopActive() const
{
    return mLoopActive;
}

bool DawModeManager::getRecordActive() const
{
    return mRecordActive;
}

bool DawModeManager::getPlayActive() const
{
    return mPlayActive;
}

bool DawModeManager::getStopActive() const
{
    return mStopActive;
}

bool DawModeManager::getReturnToZeroActive() const
{
    return mReturnToZeroActive;
}

void DawModeManager::setClickActive(bool active)
{
    setState(mClickActive, active);
}

void DawModeManager::setPreRollActive(bool active)
{
    setState(mPreRollActive, active);
}

void DawModeManager::setPunchInActive(bool active)
{
    setState(mPunchInActive, active);
}

void DawModeManager::setLoopActive(bool active)
{
    setState(mLoopActive, active);
}

void DawModeManager::setRecordActive(bool active)
{
    setState(mRecordActive, active);
}

void DawModeManager::setPlayActive(bool active)
{
    setState(mPlayActive, active);
}

void DawModeManager::setStopActive(bool active)
{
    setState(mStopActive, active);
}

void DawModeManager::setReturnToZeroActive(bool active)
{
    setState(mReturnToZeroActive, active);
}

// The state is a reference to the caller's member and is written before the signal, so a slot that
// calls the getter sees the new value. Setting a false state to true, true and false emits twice,
// as the repeated true is dropped.
void DawModeManager::setState(bool& state, bool active)
{
    if (state != active) {
        state = active;
        emit dawModeStateChanged();
    }
}
