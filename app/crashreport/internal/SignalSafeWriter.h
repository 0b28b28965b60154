#pragma once

#include <cstddef>
#include <cstdint>

namespace crashreport::internal {

// Buffered output to a file descriptor for code running in a signal handler: no allocation, no locks, only
// write(2). Text that is not valid UTF-8 is written as '?' inside JSON strings so that the report stays
// readable by strict parsers.
class SignalSafeWriter
{
public:
    explicit SignalSafeWriter(int fd) : mFd(fd) {}
    ~SignalSafeWriter() { flush(); }
    SignalSafeWriter(SignalSafeWriter const&) = delete;
    SignalSafeWriter& operator=(SignalSafeWriter const&) = delete;

    void write(char const* data, std::size_t size);
    void write(char const* text);
    void writeUnsigned(std::uint64_t value);
    void writeSigned(std::int64_t value);
    void writeHex(std::uintptr_t value); // "0x" and lower-case digits
    // Quoted and escaped.
    void writeJsonString(char const* data, std::size_t size);
    void flush();

    bool failed() const { return mFailed; }

private:
    void put(char c);

    int mFd;
    char mBuffer[1024];
    std::size_t mUsed = 0;
    bool mFailed = false;
};

// strlen without the library, for handler code.
std::size_t safeLength(char const* text);

} // namespace crashreport::internal
