#pragma once

namespace zorv {

// The tuner state as the device last reported it. Written and read on the device object's worker thread.
struct TunerModel
{
    bool tunerActive = false;
};

} // namespace zorv
