#include "shell/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

std::atomic<int> gConstructions{0};

class Registry : public Singleton<Registry>
{
public:
    Registry()
    {
        ++gConstructions;
        // A slow construction keeps the second caller arriving while the first one is still building.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        mReady = true;
    }

    bool ready() const { return mReady; }

private:
    bool mReady = false;
};

TEST(Singleton, ConcurrentFirstCallsBuildOneObject)
{
    std::atomic<bool> go{false};
    Registry* seen[2] = {nullptr, nullptr};
    bool ready[2] = {false, false};
    const auto call = [&](int slot) {
        while (!go.load()) {
            std::this_thread::yield();
        }
        Registry& registry = Registry::getInstance();
        seen[slot] = &registry;
        // Both callers see the object fully built, the one that waited included.
        ready[slot] = registry.ready();
    };
    std::thread first(call, 0);
    std::thread second(call, 1);
    go = true;
    first.join();
    second.join();

    EXPECT_EQ(gConstructions.load(), 1);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_TRUE(ready[0]);
    EXPECT_TRUE(ready[1]);
    EXPECT_EQ(&Registry::getInstance(), seen[0]);
    EXPECT_EQ(gConstructions.load(), 1);
}

} // namespace
