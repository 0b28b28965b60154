#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace zorv {

// Turns an owned message into bytes; the message is consumed. Null means failure.
template <typename Message>
class IEncoder
{
public:
    virtual ~IEncoder() = default;
    virtual std::unique_ptr<std::vector<uint8_t>> encode(std::unique_ptr<Message> message) = 0;

    // The same bytes written into `bytes`, whose storage is reused; false means failure. The default goes
    // through encode().
    virtual bool encodeInto(std::unique_ptr<Message> message, std::vector<uint8_t>& bytes)
    {
        std::unique_ptr<std::vector<uint8_t>> encoded = encode(std::move(message));
        if (!encoded) {
            return false;
        }
        bytes.swap(*encoded);
        return true;
    }
};

// Turns bytes into an owned message; the bytes are consumed. Null means failure.
template <typename Message>
class IDecoder
{
public:
    virtual ~IDecoder() = default;
    virtual std::unique_ptr<Message> decode(std::unique_ptr<std::vector<uint8_t>> data) = 0;

    // Decodes bytes that stay the caller's. The default goes through decode() with an owned copy.
    virtual std::unique_ptr<Message> decodeBytes(const uint8_t* data, size_t size)
    {
        return decode(std::make_unique<std::vector<uint8_t>>(data, data + size));
    }
};

} // namespace zorv
