#pragma once

#include "DemoDevice/DemoDevicePreset.h"
#include "dsp4-utility/compression/Lz4.h"

#include <string>
#include <vector>

// The simulated device's preset with a user impulse-response node as the only node of "G2", compressed as
// the device sends it.
inline std::string presetWithUserIr()
{
    std::string json = zorv::PresetKV30BrilliantV2_0;
    const std::string emptyG2 = R"("G2":[{}])";
    const std::string irG2 =
        R"("G2":[{"nodeId":"ACD_UserIRZQV","nodeType":"dspUnit","QuarneId":"ACD_UserIRZQV",)"
        R"("dspUnitParameters":{"bypass":false,"bypassType":"Post","file":"",)"
        R"("sicid":"Dostrum810Y"}}])";
    json.replace(json.find(emptyG2), emptyG2.size(), irG2);
    std::vector<char> buffer(zorv::Lz4::compressBound(json.size()));
    const size_t written = zorv::Lz4::compress(json.data(), json.size(), buffer.data(), buffer.size());
    return std::string(buffer.data(), written);
}
