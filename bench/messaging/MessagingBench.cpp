// The whole message path of a USB connection (encode, frame into 63-byte frames, compose, decode) beside
// plain protobuf serialize + parse of the same envelopes, in the same run.
//
// Counters: ns_per_frame and pct_of_usb_frame (CPU per 63-byte frame against the 1 ms USB frame period;
// the aim is under 1 %), protobuf_ns (plain serialize + parse of the same envelope, measured in this run)
// and ratio_vs_protobuf (the aim is at most 3).

#include "Shared/MessageHelpers/TestMessageHelper.h"
#include "dsp4-core/Messaging/MessageManager.h"
#include "dsp4-core/Messaging/PbCodec.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using zorv::MessageComposer;
using Manager = zorv::MessageManager<QuarneMessageZQV>;
using Frames = std::deque<std::unique_ptr<std::vector<uint8_t>>>;

// Frames go straight from the sender into the receiver's queue, so only the pipeline is measured.
class LoopSender : public zorv::ISender
{
public:
    explicit LoopSender(Frames& frames) : mFrames(frames) {}
    TransportStatus send(std::unique_ptr<std::vector<uint8_t>> frame) override
    {
        mFrames.push_back(std::move(frame));
        return TransportStatus::Success;
    }
    uint16_t getMaxFrameSize() override { return 63; }

private:
    Frames& mFrames;
};

class LoopReceiver : public zorv::IReceiver
{
public:
    explicit LoopReceiver(Frames& frames) : mFrames(frames) {}
    std::unique_ptr<std::vector<uint8_t>> retrieveFrame() override
    {
        if (mFrames.empty()) {
            return nullptr;
        }
        auto frame = std::move(mFrames.front());
        mFrames.pop_front();
        return frame;
    }
    TransportStatus pollAndQueueFrame() override
    {
        return mFrames.empty() ? TransportStatus::NoData : TransportStatus::Success;
    }
    bool clearOldMessages() override { return false; }
    void clearQueue() override { mFrames.clear(); }
    uint16_t getMaxFrameSize() override { return 63; }

private:
    Frames& mFrames;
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
    Frames frames;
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
