// The whole message path of a USB connection (encode, frame into 63-byte frames, compose, decode) beside
// plain protobuf serialize + parse of the same envelopes, in the same run.
//
// Counters: ns_per_frame and pct_of_usb_frame (CPU per 63-byte frame against the 1 ms USB frame period;
// the aim is under 1 %), protobuf_ns (plain serialize + parse of the same envelope, measured in this run)
// and ratio_vs_protobuf (the target is at most 2).

#include "Shared/MessageHelpers/TestMessageHelper.h"
#include "dsp4-core/Messaging/MessageManager.h"
#include "dsp4-core/Messaging/PbCodec.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using zorv::MessageComposer;
using Manager = zorv::MessageManager<QuarneMessageZQV>;
// Frames go straight from the sender into the receiver, so only the pipeline is measured. Like a USB
// transport, the loop copies each frame out of the pipeline's buffer into a slot of its own ring and back,
// so the transport itself allocates nothing.
class FrameLoop
{
public:
    bool push(const uint8_t* data, size_t size)
    {
        if (mCount == mSlots.size()) {
            return false;
        }
        mSlots[(mHead + mCount) % mSlots.size()].assign(data, data + size);
        ++mCount;
        return true;
    }
    bool pop(std::vector<uint8_t>& frame)
    {
        if (mCount == 0) {
            return false;
        }
        frame.swap(mSlots[mHead]);
        mHead = (mHead + 1) % mSlots.size();
        --mCount;
        return true;
    }
    bool empty() const { return mCount == 0; }
    void clear() { mCount = 0; }

private:
    std::array<std::vector<uint8_t>, 16> mSlots;
    size_t mHead = 0;
    size_t mCount = 0;
};

class LoopSender : public zorv::ISender
{
public:
    explicit LoopSender(FrameLoop& frames) : mFrames(frames) {}
    TransportStatus send(std::unique_ptr<std::vector<uint8_t>> frame) override
    {
        return frame ? sendFrame(frame->data(), frame->size()) : TransportStatus::Error;
    }
    TransportStatus sendFrame(const uint8_t* data, size_t size) override
    {
        return mFrames.push(data, size) ? TransportStatus::Success : TransportStatus::NoData;
    }
    uint16_t getMaxFrameSize() override { return 63; }

private:
    FrameLoop& mFrames;
};

class LoopReceiver : public zorv::IReceiver
{
public:
    explicit LoopReceiver(FrameLoop& frames) : mFrames(frames) {}
    std::unique_ptr<std::vector<uint8_t>> retrieveFrame() override
    {
        auto frame = std::make_unique<std::vector<uint8_t>>();
        return mFrames.pop(*frame) ? std::move(frame) : nullptr;
    }
    bool retrieveFrameInto(std::vector<uint8_t>& frame) override { return mFrames.pop(frame); }
    TransportStatus pollAndQueueFrame() override
    {
        return mFrames.empty() ? TransportStatus::NoData : TransportStatus::Success;
    }
    bool clearOldMessages() override { return false; }
    void clearQueue() override { mFrames.clear(); }
    uint16_t getMaxFrameSize() override { return 63; }

private:
    FrameLoop& mFrames;
};

std::unique_ptr<QuarneMessageZQV> envelopeWithData(size_t dataBytes)
{
    std::string data(dataBytes, 'p');
    for (size_t i = 0; i < dataBytes; ++i) {
        data[i] = static_cast<char>('a' + (i * 7) % 26);
    }
    return zorv::TestMessageHelper::getLoopbackTest(data);
}

void serializeAndParse(const QuarneMessageZQV& envelope)
{
    const std::string bytes = envelope.SerializeAsString();
    QuarneMessageZQV parsed;
    benchmark::DoNotOptimize(parsed.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
}

// Plain protobuf on the same envelope, timed in batches over a fixed wall time.
double protobufNanoseconds(const QuarneMessageZQV& envelope)
{
    using Clock = std::chrono::steady_clock;
    size_t done = 0;
    const auto start = Clock::now();
    auto now = start;
    while (now - start < std::chrono::milliseconds(300)) {
        for (int i = 0; i < 64; ++i) {
            serializeAndParse(envelope);
        }
        done += 64;
        now = Clock::now();
    }
    return std::chrono::duration<double, std::nano>(now - start).count() / static_cast<double>(done);
}

void BM_Protobuf(benchmark::State& state)
{
    const auto envelope = envelopeWithData(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        serializeAndParse(*envelope);
    }
    state.counters["encoded_bytes"] = static_cast<double>(envelope->ByteSizeLong());
}

void BM_Pipeline(benchmark::State& state)
{
    const auto envelope = envelopeWithData(static_cast<size_t>(state.range(0)));
    FrameLoop frames;
    Manager manager(std::make_unique<LoopSender>(frames), std::make_unique<LoopReceiver>(frames),
                    std::make_unique<zorv::PbEncoder<QuarneMessageZQV>>(),
                    std::make_unique<zorv::PbDecoder<QuarneMessageZQV>>(), 65535, 1000, 1000,
                    MessageComposer::CompositionMode::Fragmented);

    using Clock = std::chrono::steady_clock;
    size_t framesPerMessage = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        // The pipeline consumes what it is given, so every pass starts from a copy, as a caller would.
        manager.encodeAndSend(std::make_unique<QuarneMessageZQV>(*envelope));
        size_t sent = 0;
        while (manager.sendNextFrame() == TransportStatus::Success) {
            manager.retrieveNextFrame();
            ++sent;
        }
        auto decoded = manager.retrieveDecodedMessage();
        benchmark::DoNotOptimize(decoded.get());
        framesPerMessage = sent;
    }
    const double perMessageNs = std::chrono::duration<double, std::nano>(Clock::now() - start).count() /
                                static_cast<double>(state.iterations());

    // Measured once per size (the function runs again while the iteration count is calibrated).
    static std::map<int64_t, double> protobufBySize;
    if (protobufBySize.count(state.range(0)) == 0) {
        protobufBySize[state.range(0)] = protobufNanoseconds(*envelope);
    }
    const double protobufNs = protobufBySize[state.range(0)];
    const double perFrameNs = perMessageNs / static_cast<double>(framesPerMessage);

    state.counters["encoded_bytes"] = static_cast<double>(envelope->ByteSizeLong());
    state.counters["frames"] = static_cast<double>(framesPerMessage);
    state.counters["ns_per_frame"] = perFrameNs;
    // The USB frame period is 1 ms = 1e6 ns.
    state.counters["pct_of_usb_frame"] = perFrameNs / 1e6 * 100.0;
    state.counters["protobuf_ns"] = protobufNs;
    state.counters["ratio_vs_protobuf"] = perMessageNs / protobufNs;
}

} // namespace

// Envelopes of about 10 bytes, 1 KB and 60 KB.
BENCHMARK(BM_Protobuf)->Arg(4)->Arg(1018)->Arg(61435);
BENCHMARK(BM_Pipeline)->Arg(4)->Arg(1018)->Arg(61435);
