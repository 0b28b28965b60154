#pragma once

#include "dsp4-core/Messaging/ICodec.h"
#include "dsp4-utility/QuarneDebug.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorv {

// The standard protocol-buffers wire encoding of the whole message; nothing is added around it, since the
// frame headers carry the lengths.
template <typename Message>
class PbEncoder : public IEncoder<Message>
{
public:
    std::unique_ptr<std::vector<uint8_t>> encode(std::unique_ptr<Message> message) override
    {
        if (!message) {
            ZQ_WARN("Tried to encode a nullptr messagePtr. Returning nullptr. \r\n");
            return nullptr;
        }
        const size_t size = message->ByteSizeLong();
        if (size > maxMessageSize) {
            ZQ_WARN("Tried to encode a messagePtr that would be too large.");
            return nullptr;
        }
        // Serialized straight into the result: the same bytes as SerializeAsString, without the copy.
        auto bytes = std::make_unique<std::vector<uint8_t>>(size);
        if (size == 0 || !message->SerializeToArray(bytes->data(), static_cast<int>(size))) {
            ZQ_WARN("Failed to encode messagePtr.");
            return nullptr;
        }
        return bytes;
    }

    bool encodeInto(std::unique_ptr<Message> message, std::vector<uint8_t>& bytes) override
    {
        if (!message) {
            ZQ_WARN("Tried to encode a nullptr messagePtr. Returning nullptr. \r\n");
            return false;
        }
        const size_t size = message->ByteSizeLong();
        if (size > maxMessageSize) {
            ZQ_WARN("Tried to encode a messagePtr that would be too large.");
            return false;
        }
        if (size == 0) {
            ZQ_WARN("Failed to encode messagePtr.");
            return false;
        }
        // A reused buffer keeps its size between messages, so resizing fills only what it grows by. The
        // size was just computed, so the message is written with it rather than measured again.
        bytes.resize(size);
        message->SerializeWithCachedSizesToArray(bytes.data());
        return true;
    }

    uint16_t maxMessageSize = 65535;
};

template <typename Message>
class PbDecoder : public IDecoder<Message>
{
public:
    std::unique_ptr<Message> decode(std::unique_ptr<std::vector<uint8_t>> data) override
    {
        if (!data) {
            ZQ_WARN("Tried to decode a nullptr message. Returning nullptr.\r\n");
            return nullptr;
        }
        return decodeBytes(data->data(), data->size());
    }

    std::unique_ptr<Message> decodeBytes(const uint8_t* data, size_t size) override
    {
        if (size > maxMessageSize) {
            // Worth a line, but the bytes are already in memory, so they are still given a chance.
            ZQ_ERROR("Tried to decode too large of a message.\r\n");
        }
        auto message = std::make_unique<Message>();
        if (!message->ParseFromArray(data, static_cast<int>(size))) {
            ZQ_WARN("Failed protobuf parse.");
            return nullptr;
        }
        return message;
    }

    uint16_t maxMessageSize = 65535;
};

} // namespace zorv
