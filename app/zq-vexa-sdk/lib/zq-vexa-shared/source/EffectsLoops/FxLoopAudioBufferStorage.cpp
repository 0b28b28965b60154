/*
 * Hands out the effects-loop buffers through two alternating slots per index, all in static
 * tables. setBufferAddress only stores the hardware pointer; getBufferAddress copies it into a
 * slot, so a slot already handed out keeps its old pointer.
 */
#include "zq-vexa-shared/source/EffectsLoops/FxLoopAudioBufferStorage.h"

#include "dsp4-utility/QuarneDebug.h"

float* FxLoopAudioBufferStorage::hwBuffers[kBufferCount] = {};
float* FxLoopAudioBufferStorage::shared[kBufferCount][2] = {};
uint8_t FxLoopAudioBufferStorage::inUse[kBufferCount] = {};

namespace {

bool isBufferIndex(int index)
{
    return index >= 0 && index < FxLoopAudioBufferStorage::kBufferCount;
}

} // namespace

void FxLoopAudioBufferStorage::setBufferAddress(int index, float* buffer)
{
    if (!isBufferIndex(index)) {
        ZQ_ERROR("setAddr index %d doesn't exist", index);
        return;
    }
    hwBuffers[index] = buffer;
}

float** FxLoopAudioBufferStorage::getBufferAddress(int index)
{
    if (!isBufferIndex(index)) {
        ZQ_ERROR("getAddr index %d doesn't exist", index);
        return nullptr;
    }
    // Taking the buffer away from the unit that received it last is what silences that unit.
    shared[index][inUse[index]] = nullptr;
    // Turns 0 into 1 and 1 into 0. inUse starts at 0, so the first call hands out slot 1 and the
    // second slot 0.
    inUse[index] = static_cast<uint8_t>(1 - inUse[index]);
    shared[index][inUse[index]] = hwBuffers[index];
    return &shared[index][inUse[index]];
}
