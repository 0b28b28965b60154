/*
 * Adapts the int-based LZ4 block functions to size_t sizes and turns their failure codes into a
 * return value of 0. Sizes are checked or clamped before each cast to int, and a failed compress
 * or decompress also logs a warning.
 */
#include "dsp4-utility/compression/Lz4.h"

#include "dsp4-utility/QuarneDebug.h"

#include <lz4.h>

#include <climits>

namespace zorv {

namespace {

// The library takes int sizes; a size_t beyond INT_MAX must not wrap into a small or negative int.
constexpr size_t kMaxIntSize = static_cast<size_t>(INT_MAX);

} // namespace

size_t Lz4::compressBound(size_t inputSize)
{
    // Checked before the cast, which could otherwise turn a huge size into a small valid one.
    if (inputSize > static_cast<size_t>(LZ4_MAX_INPUT_SIZE)) {
        return 0;
    }
    return static_cast<size_t>(LZ4_compressBound(static_cast<int>(inputSize)));
}

size_t Lz4::compress(const char* source, size_t sourceSize, char* destination, size_t destinationCapacity)
{
    int result = 0;
    if (sourceSize <= static_cast<size_t>(LZ4_MAX_INPUT_SIZE)) {
        // A larger capacity is clamped, not refused: the library is then merely told of less room
        // than there is.
        const int capacity =
            static_cast<int>(destinationCapacity < kMaxIntSize ? destinationCapacity : kMaxIntSize);
        result = LZ4_compress_default(source, destination, static_cast<int>(sourceSize), capacity);
    }
    if (result > 0) {
        return static_cast<size_t>(result);
    }
    ZQ_WARN("Error during compression. Returning 0.");
    return 0;
}

size_t Lz4::decompress(const char* source, size_t sourceSize, char* destination, size_t destinationCapacity)
{
    // Starts negative so that a source too large for int, which skips the call, ends as a failure.
    int result = -1;
    if (sourceSize <= kMaxIntSize) {
        const int capacity =
            static_cast<int>(destinationCapacity < kMaxIntSize ? destinationCapacity : kMaxIntSize);
        result = LZ4_decompress_safe(source, destination, static_cast<int>(sourceSize), capacity);
    }
    // Zero is a valid result here: the one-byte block of an empty input decodes to nothing. The
    // caller gets 0 then as well, but without the warning.
    if (result >= 0) {
        return static_cast<size_t>(result);
    }
    ZQ_WARN("Error during decompression. Returning 0.");
    return 0;
}

} // namespace zorv
