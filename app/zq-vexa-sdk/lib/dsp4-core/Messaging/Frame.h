#pragma once

#include <cstdint>

namespace zorv {

// Every frame starts with a type byte and a big-endian 16-bit payload length; the payload follows.
enum class FrameType : uint8_t
{
    Start = 0x33,
    Continue = 0x34,
    End = 0x35,
};

constexpr uint32_t kFrameHeaderSize = 3;

constexpr bool isFrameType(uint8_t byte)
{
    return byte == static_cast<uint8_t>(FrameType::Start) ||
           byte == static_cast<uint8_t>(FrameType::Continue) || byte == static_cast<uint8_t>(FrameType::End);
}

} // namespace zorv
