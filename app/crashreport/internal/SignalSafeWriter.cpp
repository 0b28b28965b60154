/*
 * Formats text, numbers and JSON strings into a fixed member buffer and sends them to a file
 * descriptor, without allocating or locking, so a signal handler can use it. Output passes through
 * put, which calls flush when the buffer is full; flush alone touches the descriptor. The first
 * write error other than EINTR sets mFailed, after which output is silently dropped.
 */
#include "crashreport/internal/SignalSafeWriter.h"

#include <cerrno>
#include <unistd.h>

namespace crashreport::internal {

namespace {

// Length of the valid UTF-8 sequence starting at data, or 0.
std::size_t utf8SequenceLength(unsigned char const* data, std::size_t available)
{
    unsigned char const lead = data[0];
    std::size_t length = 0;
    // 0xc0 and 0xc1 could only start overlong forms, and leads above 0xf4 lie beyond U+10FFFF.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
    } else {
        return 0;
    }
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // is never read past it.
    if (length > available) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((data[i] & 0xc0) != 0x80) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::size_t safeLength(char const* text)
{
    std::size_t length = 0;
    while (text[length] != '\0') {
        ++length;
    }
    return length;
}

void SignalSafeWriter::put(char c)
{
    if (mUsed == sizeof(mBuffer)) {
        flush();
    }
    mBuffer[mUsed++] = c;
}

void SignalSafeWriter::write(char const* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i) {
        put(data[i]);
    }
}

void SignalSafeWriter::write(char const* text)
{
    write(text, safeLength(text));
}

void SignalSafeWriter::writeUnsigned(std::uint64_t value)
{
    // The largest 64-bit value, 18446744073709551615, has exactly 20 digits.
    char digits[20];
    std::size_t count = 0;
    // Runs at least once, so zero gives "0"; digits come out lowest first and are emitted
    // backwards.
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0) {
        put(digits[--count]);
    }
}

void SignalSafeWriter::writeSigned(std::int64_t value)
{
    if (value < 0) {
        put('-');
        // Negating the smallest int64 directly would overflow. For -5: -(-5 + 1) is 4, and adding
        // 1 after the unsigned cast gives 5.
        writeUnsigned(static_cast<std::uint64_t>(-(value + 1)) + 1);
    } else {
        writeUnsigned(static_cast<std::uint64_t>(value));
    }
}

void SignalSafeWriter::writeHex(std::uintptr_t value)
{
    static char const hex[] = "0123456789abcdef";
    char digits[sizeof(std::uintptr_t) * 2];
    std::size_t count = 0;
    do {
        digits[count++] = hex[value & 0xf];
        value >>= 4;
    } while (value != 0);
    put('0');
    put('x');
    while (count > 0) {
        put(digits[--count]);
    }
}

void SignalSafeWriter::writeJsonString(char const* data, std::size_t size)
{
    static char const hex[] = "0123456789abcdef";
    auto const* bytes = reinterpret_cast<unsigned char const*>(data);
    put('"');
    for (std::size_t i = 0; i < size;) {
        unsigned char const c = bytes[i];
        if (c == '"' || c == '\\') {
            put('\\');
            put(static_cast<char>(c));
            ++i;
        } else if (c < 0x20 || c == 0x7f) {
            put('\\');
            put('u');
            put('0');
            put('0');
            put(hex[c >> 4]);
            put(hex[c & 0xf]);
            ++i;
        } else if (c < 0x80) {
            put(static_cast<char>(c));
            ++i;
        } else if (std::size_t const length = utf8SequenceLength(bytes + i, size - i); length > 0) {
            write(data + i, length);
            i += length;
        } else {
            // Only this one byte is replaced and scanning resumes at the next: 0xff followed by
            // "A" gives "?A".
            put('?');
            ++i;
        }
    }
    put('"');
}

void SignalSafeWriter::flush()
{
    std::size_t written = 0;
    while (written < mUsed && !mFailed) {
        ssize_t const result = ::write(mFd, mBuffer + written, mUsed - written);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            mFailed = true;
        } else {
            written += static_cast<std::size_t>(result);
        }
    }
    // Reset even after a failure, so put always has room to store its character.
    mUsed = 0;
}

} // namespace crashreport::internal
