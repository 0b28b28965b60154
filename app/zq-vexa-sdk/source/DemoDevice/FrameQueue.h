#pragma once

#include "Interfaces/ReaderWriterQueue.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorv {

// One direction of the in-process link to the simulated device: whole frames, one producer thread and one
// consumer thread.
using FrameQueue = moodycamel::ReaderWriterQueue<std::unique_ptr<std::vector<uint8_t>>, 512>;

} // namespace zorv
