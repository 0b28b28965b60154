// Impulse-response file bytes through the preprocessor: read (WAV, AIFF and whatever libsndfile takes),
// checked, resampled, normalised and written.

#include "dsp4-utility/UserIRPreProcessor/UserIRPreProcessor.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    char input[] = "/tmp/zq-fuzz-ir-in-XXXXXX";
    const int fd = ::mkstemp(input);
    if (fd < 0) {
        return 0;
    }
    const bool written = ::write(fd, data, size) == static_cast<ssize_t>(size);
    ::close(fd);
    const std::string output = std::string(input) + ".wav";
    if (written) {
        zorv::UserIRPreProcessor preprocessor(input, output, 48000.0f, 0.5f, 1.0f);
        if (preprocessor.isLoaded()) {
            preprocessor.calc();
        }
    }
    std::remove(output.c_str());
    std::remove(input);
    return 0;
}
