#pragma once

#include "Interfaces/CommandQueue.h"
#include "Models/ModelRefs.h"

namespace zorv {

class PresetHandler;

// The preset commands of one device object: each command is queued for the device worker, which runs it
// through the handler; the caller never waits.
class PresetInterface
{
public:
    PresetInterface(PresetHandler& handler, CommandQueue& commandQueue, ModelRefs& models)
        : mHandler(handler), mCommandQueue(commandQueue), mModels(models)
    {
    }
    PresetInterface(const PresetInterface&) = delete;
    PresetInterface& operator=(const PresetInterface&) = delete;

private:
    [[maybe_unused]] PresetHandler& mHandler;
    [[maybe_unused]] CommandQueue& mCommandQueue;
    [[maybe_unused]] ModelRefs& mModels;
};

} // namespace zorv
