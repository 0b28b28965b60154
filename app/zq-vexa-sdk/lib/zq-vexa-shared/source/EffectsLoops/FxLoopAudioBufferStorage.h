#pragma once

#include <cstdint>

// The device's effects-loop audio: one send and one return buffer per loop, and the slots through which the
// effects-loop units reach them. Each new unit takes a slot per buffer it uses; taking a slot empties the
// slot that the previous unit for the same buffer received, so that only the newest unit of a loop is live
// and an older one finds its slot empty and fades out.
//
// No lock: units are built and processed on the thread that owns the signal graph. Successive device
// connections own their graphs on successive worker threads, and each worker is joined before the next
// one starts, which orders their use of these tables. Two graphs running at once would need a lock here.
class FxLoopAudioBufferStorage
{
public:
    enum FxLoopAudioBufferIndex
    {
        FX_LOOP3_RETURN = 0,
        FX_LOOP3_SEND = 1,
        FX_LOOP4_RETURN = 2,
        FX_LOOP4_SEND = 3,
    };
    static constexpr int kBufferCount = 4;

    FxLoopAudioBufferStorage() = delete;

    // The hardware buffer for an index; units built afterwards receive it. An unknown index is an error and
    // changes nothing.
    static void setBufferAddress(int index, float* buffer);
    // A slot that holds the index's hardware buffer (null until one is set). An unknown index is an error and
    // gives null.
    static float** getBufferAddress(int index);

private:
    static float* hwBuffers[kBufferCount];
    // Two slots per index, handed out in turn.
    static float* shared[kBufferCount][2];
    // Per index, the slot handed out last.
    static uint8_t inUse[kBufferCount];
};
