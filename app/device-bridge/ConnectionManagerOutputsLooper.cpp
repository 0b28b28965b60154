// Which outputs carry which source, and the looper. The tuner's reports come in here too; its settings
// live with the other global settings.

#include "device-bridge/ConnectionManager.h"

#include "Connection/CalvexVexa.h"
#include "device-bridge/ConnectionManagerInternal.h"

#include <utility>

void ConnectionManager::setupOutputTunerLooperObservables()
{
    zorv::PresetInterface& preset = mDevice->mPresetInterface;
    attachEventSlot(preset.HeadphoneOutputStateChanged, [this](bool enabled, zorv::OutputType output) {
        emit headphoneOutputStateChanged(enabled, output);
    });
    attachEventSlot(preset.Output1StateChanged, [this](bool enabled, zorv::OutputType output) {
        emit output1StateChanged(enabled, output);
    });
    attachEventSlot(preset.Output2StateChanged, [this](bool enabled, zorv::OutputType output) {
        emit output2StateChanged(enabled, output);
    });

    zorv::TunerInterface& tuner = mDevice->mTunerInterface;
    attachEventSlot(tuner.TunerIsActiveChanged, [this](bool active) { emit tunerActiveChanged(active); });
    attachEventSlot(tuner.TunerNoteStatusUpdated,
                    [this](int note, float cents) { emit tunerNoteStatusUpdated(note, cents); });
    attachEventSlot(tuner.TunerInputsChanged,
                    [this](bool line, bool mic) { emit tunerInputsChanged(line, mic); });
    attachEventSlot(tuner.TunerIsMutedChanged, [this](bool muted) { emit tunerMutedChanged(muted); });
    attachEventSlot(tuner.TunerReferenceFrequencySet,
                    [this](int frequency) { emit tunerReferenceFrequencySet(frequency); });
    attachEventSlot(tuner.UpdateTunerDisplay, [this](bool active) { emit updateTunerDisplay(active); });

    zorv::LooperInterface& looper = mDevice->mLooperInterface;
    attachEventSlot(looper.LooperDataChanged,
                    [this](const zorv::LooperInterface::LooperData& data) { emit looperDataChanged(data); });
    attachEventSlot(looper.LooperPositionChanged,
                    [this](zorv::ZQVLooperPosition position) { emit zqvLooperPositionChanged(position); });
}

void ConnectionManager::reassignOutput(zorv::OutputType output, zorv::OutputAssign assign)
{
    if (!mDevice) {
        return;
    }
    // The whole assignment goes every time, each output in a message of its own.
    zorv::PresetInterface& preset = mDevice->mPresetInterface;
    preset.enableOutput1(assign.out1, output);
    preset.enableOutput2(assign.out2, output);
    preset.enableHeadphoneOutput(assign.headphones, output);
}

QMetaObject::Connection
ConnectionManager::callOnHeadphoneOutputStateChanged(const QObject* context,
                                                     std::function<void(bool, zorv::OutputType)> callback)
{
    return connect(this, &ConnectionManager::headphoneOutputStateChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnOutput1StateChanged(const QObject* context,
                                             std::function<void(bool, zorv::OutputType)> callback)
{
    return connect(this, &ConnectionManager::output1StateChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnOutput2StateChanged(const QObject* context,
                                             std::function<void(bool, zorv::OutputType)> callback)
{
    return connect(this, &ConnectionManager::output2StateChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

void ConnectionManager::looperRequestData()
{
    if (mDevice) {
        mDevice->mLooperInterface.requestData();
    }
}

void ConnectionManager::looperSetPosition(zorv::ZQVLooperPosition position)
{
    if (mDevice) {
        mDevice->mLooperInterface.setPosition(position);
    }
}

void ConnectionManager::looperSetVolume(float volume)
{
    if (mDevice) {
        mDevice->mLooperInterface.setVolume(volume);
    }
}

void ConnectionManager::looperIncrementVolume()
{
    if (mDevice) {
        mDevice->mLooperInterface.incrementVolume();
    }
}

void ConnectionManager::looperDecrementVolume()
{
    if (mDevice) {
        mDevice->mLooperInterface.decrementVolume();
    }
}

void ConnectionManager::looperSetHighPassFc(float hz)
{
    if (mDevice) {
        mDevice->mLooperInterface.setHighPassFc(hz);
    }
}

void ConnectionManager::looperSetLowPassFc(float hz)
{
    if (mDevice) {
        mDevice->mLooperInterface.setLowPassFc(hz);
    }
}

void ConnectionManager::looperRecDub()
{
    if (mDevice) {
        mDevice->mLooperInterface.recDub();
    }
}

void ConnectionManager::looperPlayStop()
{
    if (mDevice) {
        mDevice->mLooperInterface.playStop();
    }
}

void ConnectionManager::looperOneShot()
{
    if (mDevice) {
        mDevice->mLooperInterface.oneShot();
    }
}

void ConnectionManager::looperUndo()
{
    if (mDevice) {
        mDevice->mLooperInterface.undo();
    }
}

void ConnectionManager::looperHalfSpeedToggle()
{
    if (mDevice) {
        mDevice->mLooperInterface.halfSpeedToggle();
    }
}

void ConnectionManager::looperFwdRwdToggle()
{
    if (mDevice) {
        mDevice->mLooperInterface.fwdRwdToggle();
    }
}

QMetaObject::Connection
ConnectionManager::callOnLooperDataChanged(const QObject* context,
                                           std::function<void(zorv::LooperInterface::LooperData)> callback)
{
    return connect(this, &ConnectionManager::looperDataChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}

QMetaObject::Connection
ConnectionManager::callOnLooperPositionChanged(const QObject* context,
                                               std::function<void(zorv::ZQVLooperPosition)> callback)
{
    return connect(this, &ConnectionManager::zqvLooperPositionChanged, context, std::move(callback),
                   Qt::QueuedConnection);
}
