#pragma once

#include <string>

namespace zorv {

// The one preset the simulated device has: whichever preset is loaded, this is its data. Compact JSON in
// the form the device stores presets in.
extern const char* const PresetKV30BrilliantV2_0;

// The preset as the device sends it in CurrentPresetDataChanged.presetJson: LZ4-compressed (raw block).
// Compressed once per process; empty, with an error line, if compression fails.
const std::string& compressedDemoPreset();

} // namespace zorv
