// Arbitrary byte streams into the composer (both modes) and the decoder, plus a round-trip oracle: any
// byte string cut by the framer and put back by the composer must come out unchanged.
//
// Input: byte 0 picks the composer; the rest is a sequence of deliveries, each a length byte followed by
// up to that many bytes.

#include "dsp4-core/Messaging/MessageComposer.h"
#include "dsp4-core/Messaging/MessageFramer.h"
#include "dsp4-core/Messaging/PbCodec.h"

#include "QuarneMessageZQV.pb.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using zorv::MessageComposer;
using zorv::MessageFramer;
using Mode = MessageComposer::CompositionMode;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kMaxMessage = 65535;

void check(bool condition)
{
    if (!condition) {
        __builtin_trap();
    }
}

// Cuts message into frames and feeds them to the composer in deliveries of the given sizes (cycled;
// fragmented mode takes whole frames). Returns what the composer completed.
std::vector<Bytes> roundTrip(const MessageFramer& framer, MessageComposer& composer, const Bytes& message,
                             const uint8_t* cuts, size_t cutCount)
{
    composer.clear();
    const auto owned = std::make_unique<Bytes>(message);
    Bytes stream;
    for (uint32_t i = 0;; ++i) {
        auto frame = framer.getNextFrame(owned, i);
        check(frame != nullptr);
        const bool end = (*frame)[0] == 0x35;
        if (cutCount == 0) {
            composer.addData(std::move(frame));
        } else {
            stream.insert(stream.end(), frame->begin(), frame->end());
        }
        if (end) {
            break;
        }
    }
    for (size_t at = 0, k = 0; at < stream.size(); ++k) {
        const size_t n = std::min<size_t>(stream.size() - at, 1 + cuts[k % cutCount] * 7u);
        composer.addData(std::make_unique<Bytes>(stream.begin() + at, stream.begin() + at + n));
        at += n;
    }
    std::vector<Bytes> out;
    while (auto m = composer.retrieveCompletedMessage()) {
        out.push_back(std::move(*m));
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MessageComposer usb(63, kMaxMessage, Mode::Fragmented);
    static MessageComposer queue(65535, kMaxMessage, Mode::Streaming);
    static MessageComposer smallStream(63, kMaxMessage, Mode::Streaming);
    static const MessageFramer usbFramer(63, kMaxMessage, Mode::Fragmented);
    static const MessageFramer queueFramer(65535, kMaxMessage, Mode::Streaming);
    static zorv::PbDecoder<QuarneMessageZQV> decoder;

    if (size == 0) {
        return 0;
    }
    MessageComposer* composers[] = {&usb, &queue, &smallStream};
    MessageComposer& composer = *composers[data[0] % 3];
    composer.clear();

    for (size_t at = 1; at < size;) {
        const size_t announced = data[at];
        ++at;
        const size_t n = std::min<size_t>(announced, size - at);
        composer.addData(std::make_unique<Bytes>(data + at, data + at + n));
        at += n;
        while (auto message = composer.retrieveCompletedMessage()) {
            check(message->size() <= kMaxMessage);
            decoder.decode(std::move(message));
        }
    }

    const Bytes body(data + 1, data + std::min<size_t>(size, 1 + kMaxMessage));
    decoder.decode(std::make_unique<Bytes>(body));
    if (!body.empty()) {
        check(roundTrip(usbFramer, usb, body, nullptr, 0) == std::vector<Bytes>{body});
        check(roundTrip(queueFramer, queue, body, data, size) == std::vector<Bytes>{body});
        check(roundTrip(usbFramer, smallStream, body, data, size) == std::vector<Bytes>{body});
    }
    return 0;
}
