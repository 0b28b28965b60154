// The device object in one run, each figure beside a plain use of what lies underneath:
//   BM_CatalogueParse     a plain parse of the unit catalogue (what every device object used to do);
//   BM_DeviceObject       building and tearing down a device object (ratio_vs_catalogue_parse);
//   BM_ConnectAndSync     connect request -> synced on the simulated device, each round on a fresh store
//                         file with a manager of its own: the first connect (the store is created and
//                         seeded before the device object starts its 0.25 s window) and a reconnect;
//                         percentiles in ms and the count of failed connects (the aim: p90 under 100 ms,
//                         no failure in 1,000 rounds, ZQ_BENCH_CONNECTS=1000);
//   BM_ParameterRoundTrip a parameter change sent to the simulated device until its report is back, in us
//                         (the aim: p99 under 2 ms), beside a plain condition-variable round trip between two
//                         threads (ratio_vs_thread_round_trip; the change crosses four threads' hand-overs).

#include "Connection/CalvexVexa.h"
#include "Connection/Clock.h"
#include "Connection/ConnectionManager.h"
#include "DemoDevice/DemoDevice.h"
#include "DemoDevice/DemoDeviceReceiver.h"
#include "DemoDevice/DemoDeviceSender.h"
#include "DemoDevice/FrameQueue.h"
#include "dsp4-acd/Acds/AcdLists.h"
#include "dsp4-core/CddAcdTranslator/CddAcdDatabase.h"
#include "dsp4-core/Messaging/PbCodec.h"

#include "BenchBrief.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Takes the list by value because it sorts it. The index is p percent of the size, rounded down
// and held to the last element: with ten values, p 50 gives index 5, and p 100 gives index 10,
// which becomes 9, the maximum. An empty list gives 0, so a zero figure should be read together
// with the failure or loss counter.
double percentile(std::vector<double> values, double p)
{
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(p / 100.0 * values.size()));
    return values[index];
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Figures kept for the whole run, so that one benchmark can use a reference value without
// measuring it again. There is no lock, so it should be used from the benchmark thread only.
std::map<std::string, double>& measured()
{
    static std::map<std::string, double> values;
    return values;
}

class ScratchFolder
{
public:
    ScratchFolder()
    {
        // mkdtemp writes the generated name into its argument, so this has to be a writable array
        // and not a pointer to a literal. The result is null when no folder could be made, and the
        // path is then left empty.
        char pattern[] = "/tmp/zq-bench-device-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        mPath = made != nullptr ? made : "";
    }
    ~ScratchFolder()
    {
        // With an error code, remove_all reports a failed removal through it instead of throwing a
        // filesystem error out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    std::filesystem::path file(const std::string& name) const { return std::filesystem::path(mPath) / name; }

private:
    std::string mPath;
};

void BM_CatalogueParse(benchmark::State& state)
{
    for (auto _ : state) {
        zorv::CddAcdDatabase database(CddList, AcdList);
        benchmark::DoNotOptimize(database.getCddDatabase().size());
    }
    // Builds one more database after the loop just to read the count, so this one is not timed.
    state.counters["units"] = static_cast<double>(zorv::CddAcdDatabase(CddList, AcdList).getCddDatabase().size());
}

// Mean time of one catalogue parse over five runs, measured on the first call and taken from the
// stored figures afterwards. BM_DeviceObject calls it twice and pays for the measurement once.
double catalogueParseMs()
{
    auto& values = measured();
    if (values.count("catalogue") == 0) {
        const auto start = Clock::now();
        constexpr int kRuns = 5;
        for (int i = 0; i < kRuns; ++i) {
            zorv::CddAcdDatabase database(CddList, AcdList);
            benchmark::DoNotOptimize(database.getCddDatabase().size());
        }
        values["catalogue"] = millisecondsSince(start) / kRuns;
    }
    return values["catalogue"];
}

void BM_DeviceObject(benchmark::State& state)
{
    // The manager and both queues are made once, outside the loop, and outlive every device built
    // in it. Their cost does not count towards the figure per object.
    zorv::ConnectionManager manager;
    zorv::FrameQueue toDevice;
    zorv::FrameQueue fromDevice;
    const auto start = Clock::now();
    for (auto _ : state) {
        auto pipeline = std::make_unique<zorv::MessageManager<QuarneMessageZQV>>(
            std::make_unique<zorv::DemoDeviceSender>(toDevice, 65535),
            std::make_unique<zorv::DemoDeviceReceiver>(fromDevice, 65535),
            std::make_unique<zorv::PbEncoder<QuarneMessageZQV>>(),
            std::make_unique<zorv::PbDecoder<QuarneMessageZQV>>(), 65535, 1000, 1000,
            zorv::MessageComposer::CompositionMode::Streaming);
        // The device takes over the pipeline and both are gone at the end of the iteration, so the
        // time covers building the pipeline and the teardown as well.
        auto device = std::make_unique<zorv::CalvexVexa>(manager, std::move(pipeline));
        benchmark::DoNotOptimize(device.get());
    }
    // Taken before the catalogue is parsed below, so the reference measurement does not run into
    // this figure.
    const double perObjectMs = millisecondsSince(start) / static_cast<double>(state.iterations());
    state.counters["ms_per_object"] = perObjectMs;
    state.counters["catalogue_parse_ms"] = catalogueParseMs();
    state.counters["ratio_vs_catalogue_parse"] = perObjectMs / catalogueParseMs();
}

// Waits for the manager's next connection outcome.
struct Outcomes
{
    std::mutex mutex;
    std::condition_variable changed;
    int established = 0;
    int failed = 0;
    zorv::CalvexVexa* device = nullptr;

    // Must be called before a connection is started, otherwise an early outcome would go
    // uncounted. The device pointer is stored under the same lock as the count, so it is set by
    // the time await sees the success.
    void watch(zorv::ConnectionManager& manager)
    {
        manager.DeviceConnectionEstablished.connect([this](zorv::CalvexVexa* connected, uint64_t) {
            std::lock_guard<std::mutex> lock(mutex);
            ++established;
            device = connected;
            changed.notify_all();
        });
        manager.DeviceConnectionFailed.connect([this](uint64_t, zorv::ConnectionFailure) {
            std::lock_guard<std::mutex> lock(mutex);
            ++failed;
            changed.notify_all();
        });
    }

    // True when the attempt established.
    bool await(int attempt)
    {
        std::unique_lock<std::mutex> lock(mutex);
        // The counts run over the life of this object, so attempt is the number of outcomes
        // expected so far: 1 for the first connect, 2 for the reconnect. This is why a new manager
        // gets a new Outcomes.
        changed.wait_for(lock, 30s, [&] { return established + failed >= attempt; });
        // A recorded failure makes the result false, even if an earlier attempt succeeded: one
        // success and one failure end the wait for attempt 2, but the answer is false. After a
        // timeout the success count is still below attempt, which gives false too.
        return established >= attempt - failed && failed == 0;
    }
};

void BM_ConnectAndSync(benchmark::State& state)
{
    const char* configured = std::getenv("ZQ_BENCH_CONNECTS");
    // A value that is not a number reads as 0 and is raised to 1, so at least one round runs.
    const int rounds = configured != nullptr ? std::max(1, std::atoi(configured)) : 100;
    std::vector<double> first;
    std::vector<double> again;
    int failures = 0;
    ScratchFolder folder;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            zorv::ConnectionManager manager;
            Outcomes outcomes;
            outcomes.watch(manager);
            const zorv::DeviceInfo info = manager.createDemoDevice(folder.file(std::to_string(round) + ".db"));

            auto start = Clock::now();
            manager.initiateDeviceConnection(info);
            if (outcomes.await(1)) {
                first.push_back(millisecondsSince(start));
            } else {
                ++failures;
                // Without a first connection there is nothing to reconnect, so the round ends here
                // and adds one failure, not two.
                continue;
            }
            // Disconnecting happens before the clock is restarted, so only the reconnect is timed.
            manager.disconnectDevice();
            start = Clock::now();
            manager.initiateDeviceConnection(info);
            if (outcomes.await(2)) {
                again.push_back(millisecondsSince(start));
            } else {
                ++failures;
            }
        }
    }
    // The storage path is a static setting that would outlast this benchmark, so it is emptied
    // while the scratch folder still exists.
    zorv::DemoDevice::setStoragePath({});
    state.counters["rounds"] = rounds;
    state.counters["failed_connects"] = failures;
    state.counters["first_p50_ms"] = percentile(first, 50);
    state.counters["first_p90_ms"] = percentile(first, 90);
    state.counters["first_max_ms"] = percentile(first, 100);
    state.counters["again_p50_ms"] = percentile(again, 50);
    state.counters["again_p90_ms"] = percentile(again, 90);
    state.counters["again_max_ms"] = percentile(again, 100);
}

// A plain round trip between two threads through a mutex and a condition variable.
double threadRoundTripUs()
{
    std::mutex mutex;
    std::condition_variable changed;
    int turn = 0;
    bool stop = false;
    // The partner thread waits for turn to become 1 and sets it back to 0. One trip is thus two
    // hand-overs, and the wait gives up the mutex so the other side can proceed.
    std::thread other([&] {
        std::unique_lock<std::mutex> lock(mutex);
        while (true) {
            changed.wait(lock, [&] { return turn == 1 || stop; });
            if (stop) {
                return;
            }
            turn = 0;
            changed.notify_all();
        }
    });
    constexpr int kTrips = 2000;
    const auto start = Clock::now();
    for (int i = 0; i < kTrips; ++i) {
        std::unique_lock<std::mutex> lock(mutex);
        turn = 1;
        changed.notify_all();
        changed.wait(lock, [&] { return turn == 0; });
    }
    // Milliseconds to microseconds, divided by the trips: 20 ms in total would be 10 us per trip.
    const double us = millisecondsSince(start) * 1000.0 / kTrips;
    {
        // Set under the mutex, so the partner cannot check its condition, miss the change and then
        // sleep through the notification.
        std::lock_guard<std::mutex> lock(mutex);
        stop = true;
    }
    changed.notify_all();
    other.join();
    return us;
}

void BM_ParameterRoundTrip(benchmark::State& state)
{
    // Declared before the manager and therefore destroyed after it, so the store file is not
    // removed while the manager still exists.
    ScratchFolder folder;
    zorv::ConnectionManager manager;
    Outcomes outcomes;
    outcomes.watch(manager);
    manager.initiateDeviceConnection(manager.createDemoDevice(folder.file("trip.db")));
    if (!outcomes.await(1)) {
        skipBeforeLoop(state, "no connection to the simulated device");
        return;
    }
    zorv::CalvexVexa* device = outcomes.device;

    std::mutex mutex;
    std::condition_variable changed;
    int reports = 0;
    device->mPresetInterface.ParameterChanged.connect(
        [&](const std::string&, const std::string&, const std::string&, const zorv::DisplayDataVariant&,
            bool isLocal) {
            // Reports marked as local are left out, so a trip ends only with one that is not.
            if (!isLocal) {
                std::lock_guard<std::mutex> lock(mutex);
                ++reports;
                changed.notify_all();
            }
        });

    std::vector<double> trips;
    int lost = 0;
    for (auto _ : state) {
        const int before = reports;
        // Alternates with the number of completed trips, so after a completed trip the next change
        // carries a different value.
        const float value = (trips.size() % 2 == 0) ? 0.25f : 0.75f;
        const auto start = Clock::now();
        device->mPresetInterface.changeParameterWire("G1", "ACD_KV30Brilliant", "treble", value);
        // Locked only after the change is sent, because the slot needs the same mutex to count the
        // report. A report that arrives before the wait begins is not missed, as the condition
        // looks at the count and not at the notification.
        std::unique_lock<std::mutex> lock(mutex);
        if (changed.wait_for(lock, 1s, [&] { return reports > before; })) {
            trips.push_back(millisecondsSince(start) * 1000.0);
        } else {
            ++lost;
        }
    }
    manager.disconnectDevice();
    zorv::DemoDevice::setStoragePath({});
    // Measured after the device has been disconnected and set against the median trip, which a few
    // slow trips hardly move.
    const double plain = threadRoundTripUs();
    state.counters["lost"] = lost;
    state.counters["p50_us"] = percentile(trips, 50);
    state.counters["p99_us"] = percentile(trips, 99);
    state.counters["max_us"] = percentile(trips, 100);
    state.counters["thread_round_trip_us"] = plain;
    state.counters["ratio_vs_thread_round_trip"] = percentile(trips, 50) / plain;
}

} // namespace

BENCHMARK(BM_CatalogueParse)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(5));
BENCHMARK(BM_DeviceObject)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(20));
// One iteration, because the rounds are looped inside. ZQ_BENCH_BRIEF therefore does not shorten
// it; ZQ_BENCH_CONNECTS does.
BENCHMARK(BM_ConnectAndSync)->Unit(benchmark::kMillisecond)->Iterations(1);
// With 2000 trips and none lost, p99 is the value at index 1980, so twenty samples lie at or above
// it.
BENCHMARK(BM_ParameterRoundTrip)->Unit(benchmark::kMicrosecond)->Iterations(benchIterations(2000));
