#pragma once

#include "Interfaces/CommandFacade.h"
#include "Shared/LooperTypes.h"
#include "Shared/Signal.h"

namespace zorv {

class LooperHandler;

// The device's looper: transport, volume, filters and its place in the signal path. Every command is
// queued for the device worker; the device's reports arrive through the signals, emitted on the worker
// thread.
class LooperInterface : public CommandFacade<LooperHandler>
{
public:
    // The looper as the device last reported it.
    struct LooperData
    {
        // The volume control's position, 1e-6 to 1; the device itself works in dB.
        float volume = 1.0f;
        float highPassFc = 0.0f;
        float lowPassFc = 0.0f;
        ZQVLooperPosition position = ZQVLooperPosition::InstrumentPre;
        // State, speed and direction are the device's numbers, passed on even when the editor does not
        // know them.
        LooperState state = LooperState::S_INIT;
        LooperSpeedMode speed = LooperSpeedMode::Normal;
        LooperDirectionMode direction = LooperDirectionMode::Forward;
    };

    LooperInterface(LooperHandler& handler, CommandQueue& commandQueue);

    void requestData();
    void setPosition(ZQVLooperPosition position);
    // A control position from 0 to 1; values outside are clamped before the device sees them.
    void setVolume(float volume);
    void incrementVolume();
    void decrementVolume();
    void setHighPassFc(float hz);
    void setLowPassFc(float hz);
    void recDub();
    void playStop();
    void oneShot();
    void undo();
    void halfSpeedToggle();
    void fwdRwdToggle();

    Signal<void(LooperData data)> LooperDataChanged;
    Signal<void(ZQVLooperPosition position)> LooperPositionChanged;

    // The device refused a looper command; each signal is named by the device's error code, since which
    // command a code stands for is the device's business.
    Signal<void()> looperError1;
    Signal<void()> looperError2;
    Signal<void()> looperError3;
    Signal<void()> looperError4;
    Signal<void()> looperError5;
    Signal<void()> looperError6;
    Signal<void()> looperError7;
    Signal<void()> looperError8;
    Signal<void()> looperError9;
    Signal<void()> looperError10;
    Signal<void()> looperError11;
    Signal<void()> looperError12;
};

} // namespace zorv
