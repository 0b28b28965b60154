#pragma once

#include <cstddef>
#include <cstdint>

namespace zorv {

// CRC-32 as used by IEEE 802.3 and zlib (reflected polynomial 0xEDB88320, preset and final complement),
// for the backup data exchanged with the device.
class CrcTools
{
public:
    CrcTools() = delete;

    // Files larger than this are refused rather than read: a backup chunk or image is far smaller.
    static constexpr long kMaxFileBytes = 1L << 31;

    // One table step, without preset or final complement, for callers that feed bytes one at a time.
    static unsigned int updateCRC32(unsigned char octet, unsigned int crc);

    // CRC-32 of length bytes; 0 for no bytes.
    static unsigned int crc32buf(const char* buffer, size_t length);

    // CRC-32 of a whole file and the number of bytes read. False, with *crc untouched, when the file
    // cannot be opened, cannot be read to its end, or holds more than maxBytes; *count is then 0 (not
    // opened), -1 (read error) or the bytes seen before the limit was passed.
    static bool crc32file(const char* path, unsigned int* crc, long* count, long maxBytes = kMaxFileBytes);
};

} // namespace zorv
