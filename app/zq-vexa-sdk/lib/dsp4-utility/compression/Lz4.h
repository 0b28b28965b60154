#pragma once

#include <cstddef>

namespace zorv {

// LZ4 block compression (the library's raw block: no frame header, no stored sizes, no checksum). The
// decompressed size is not part of the data, so the caller supplies a large enough destination.
class Lz4
{
public:
    Lz4() = delete;

    // The largest compressed size for inputSize bytes; 0 when inputSize is beyond what LZ4 accepts.
    static size_t compressBound(size_t inputSize);

    // The compressed size, or 0 on failure (an empty input compresses to one byte, so 0 is never a
    // success).
    static size_t compress(const char* source, size_t sourceSize, char* destination,
                           size_t destinationCapacity);

    // The decompressed size, or 0 on failure: malformed input, or output that would not fit. Never writes
    // beyond destinationCapacity bytes.
    static size_t decompress(const char* source, size_t sourceSize, char* destination,
                             size_t destinationCapacity);
};

} // namespace zorv
