#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace zorv {

// Turns an owned message into bytes; the message is consumed. Null means failure.
template <typename Message>
class IEncoder
{
public:
    virtual ~IEncoder() = default;
    virtual std::unique_ptr<std::vector<uint8_t>> encode(std::unique_ptr<Message> message) = 0;
};

// Turns bytes into an owned message; the bytes are consumed. Null means failure.
template <typename Message>
class IDecoder
{
public:
    virtual ~IDecoder() = default;
    virtual std::unique_ptr<Message> decode(std::unique_ptr<std::vector<uint8_t>> data) = 0;
};

} // namespace zorv
