#pragma once

namespace zorv {

// The editor draws every filter response at this rate, whatever rate the device runs at, so that a curve
// looks the same on every device.
inline constexpr float kResponseSampleRate = 44100.0f;

} // namespace zorv
