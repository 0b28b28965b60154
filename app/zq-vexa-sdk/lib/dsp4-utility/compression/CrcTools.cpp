/*
 * Computes CRC-32 one byte at a time through a 256-entry table built at compile time. The buffer
 * and file routines share one scheme: start the register at all ones, pass each byte through
 * updateCRC32, complement the result. Equal bytes thus give equal checksums whether they come from
 * memory or from disk.
 */
#include "dsp4-utility/compression/CrcTools.h"

#include "dsp4-utility/QuarneDebug.h"

#include <array>
#include <cstdio>

namespace zorv {

namespace {

constexpr std::array<unsigned int, 256> makeTable()
{
    std::array<unsigned int, 256> table{};
    for (unsigned int n = 0; n < 256; ++n) {
        unsigned int c = n;
        for (int k = 0; k < 8; ++k) {
            // Shifts one bit out and folds the polynomial in when that bit was 1. For n = 128,
            // seven plain shifts leave 1 and the eighth yields 0xEDB88320, which becomes
            // table[128].
            c = (c & 1u) ? (0xEDB88320u ^ (c >> 1)) : (c >> 1);
        }
        table[n] = c;
    }
    return table;
}

constexpr std::array<unsigned int, 256> kCrcTable = makeTable();

} // namespace

unsigned int CrcTools::updateCRC32(unsigned char octet, unsigned int crc)
{
    // The low register byte, mixed with the input, picks the entry that stands for eight
    // single-bit steps; the shift brings down the other 24 bits.
    return (crc >> 8) ^ kCrcTable[(crc ^ octet) & 0xFFu];
}

unsigned int CrcTools::crc32buf(const char* buffer, size_t length)
{
    if (length == 0) {
        return 0;
    }
    unsigned int crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < length; ++i) {
        crc = updateCRC32(static_cast<unsigned char>(buffer[i]), crc);
    }
    return ~crc;
}

bool CrcTools::crc32file(const char* path, unsigned int* crc, long* count, long maxBytes)
{
    *count = 0;
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        std::perror(path);
        return false;
    }

    unsigned int reg = 0xFFFFFFFFu;
    unsigned char chunk[64 * 1024];
    bool tooLarge = false;
    for (;;) {
        const size_t got = std::fread(chunk, 1, sizeof chunk, file);
        // Comparing with the remaining allowance avoids adding past the limit. With maxBytes 8, a
        // 9-byte file gives 9 > 8 and stops with *count at 9; with maxBytes 9 it passes.
        if (static_cast<long>(got) > maxBytes - *count) {
            *count += static_cast<long>(got);
            tooLarge = true;
            break;
        }
        *count += static_cast<long>(got);
        for (size_t i = 0; i < got; ++i) {
            reg = updateCRC32(chunk[i], reg);
        }
        // A short read means end of file or an error, and ferror below tells which. A file that
        // fills its last chunk exactly needs one more read, which returns 0.
        if (got < sizeof chunk) {
            break;
        }
    }

    const bool readError = !tooLarge && std::ferror(file) != 0;
    if (readError) {
        std::perror(path);
        *count = -1;
    }
    std::fclose(file);

    if (tooLarge) {
        ZQ_ERROR("File is larger than %ld bytes; no checksum computed: %s", maxBytes, path);
        return false;
    }
    if (readError) {
        return false;
    }
    *crc = (*count == 0) ? 0u : ~reg;
    return true;
}

} // namespace zorv
