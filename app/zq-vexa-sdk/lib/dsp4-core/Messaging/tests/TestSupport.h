#pragma once

#include "Shared/MessageHelpers/TestMessageHelper.h"
#include "dsp4-utility/QuarneDebug.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace zorv::test {

using Bytes = std::vector<uint8_t>;

inline std::unique_ptr<Bytes> owned(Bytes bytes)
{
    return std::make_unique<Bytes>(std::move(bytes));
}

// A frame: type byte, big-endian payload size, payload; padded with zeros to padTo bytes when given.
inline Bytes frame(uint8_t type, const Bytes& payload, size_t padTo = 0, int announcedSize = -1)
{
    const unsigned size = announcedSize >= 0 ? static_cast<unsigned>(announcedSize) : payload.size();
    Bytes out{type, static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size & 0xFF)};
    out.insert(out.end(), payload.begin(), payload.end());
    if (out.size() < padTo) {
        out.resize(padTo, 0);
    }
    return out;
}

// n bytes that differ from one message to the next.
inline Bytes pattern(size_t n, uint8_t seed)
{
    Bytes out(n);
    for (size_t i = 0; i < n; ++i) {
        out[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 8));
    }
    return out;
}

// A loopback envelope whose encoded size is exactly size bytes (size >= 7); the batch status absorbs the
// length-prefix steps the data alone cannot bridge.
inline std::unique_ptr<QuarneMessageZQV> envelopeOfSize(size_t size, char fill = 'a')
{
    for (int32_t batch : {0, 1, 128, 16384, 2097152}) {
        const size_t from = size > 24 ? size - 24 : 1;
        for (size_t data = from; data <= size; ++data) {
            std::string text(data, fill);
            for (size_t i = 0; i < data; i += 97) {
                text[i] = static_cast<char>('A' + (i / 97) % 26);
            }
            auto envelope = TestMessageHelper::getLoopbackTest(text);
            envelope->set_batchstatus(batch);
            if (envelope->ByteSizeLong() == size) {
                return envelope;
            }
        }
    }
    ADD_FAILURE() << "no loopback envelope of " << size << " bytes";
    return nullptr;
}

} // namespace zorv::test
