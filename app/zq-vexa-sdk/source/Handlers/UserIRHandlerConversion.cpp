// Only the converter's declarations here: see convertUserIRFile in UserIRHandler.h.
#include "dsp4-utility/UserIRPreProcessor/UserIRPreProcessor.h"

#include <cstddef>
#include <string>

namespace zorv {

bool convertUserIRFile(const std::string& inputPath, const std::string& outputPath)
{
    // What the device stores: 4096 samples of mono 32-bit float at 44.1 kHz, peaking at -0.2 dBFS.
    UserIRPreProcessor preProcessor(inputPath, outputPath, 44100.0f, 4096.0f, 0.9772372f);
    return preProcessor.calc();
}

size_t userIRConverterInputLimit()
{
    return static_cast<size_t>(UserIRPreProcessor::kMaxInputFileBytes);
}

} // namespace zorv
