#pragma once

#include "dsp4-utility/compression/Lz4.h"

#include <string>

namespace zorv::test {

// A text as the device sends compressed documents.
inline std::string compressed(const std::string& text)
{
    std::string buffer(Lz4::compressBound(text.size()), '\0');
    buffer.resize(Lz4::compress(text.data(), text.size(), &buffer[0], buffer.size()));
    return buffer;
}

// The text of a compressed document of at most a mebibyte.
inline std::string expanded(const std::string& payload)
{
    std::string buffer(1 << 20, '\0');
    buffer.resize(Lz4::decompress(payload.data(), payload.size(), &buffer[0], buffer.size()));
    return buffer;
}

} // namespace zorv::test
