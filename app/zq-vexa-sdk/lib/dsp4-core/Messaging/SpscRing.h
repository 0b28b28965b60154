#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace zorv {

// A bounded single-producer single-consumer ring of owned items, preallocated once. One slot always stays
// free, so a ring of maximum size N has N + 1 slots. An item is stored before the write index moves past
// it and taken out before the read index moves past it, so neither side needs a lock.
template <typename T>
class SpscRing
{
public:
    explicit SpscRing(uint64_t maxSize) : mCapacity(maxSize + 1), mSlots(mCapacity) {}

    SpscRing(const SpscRing&) = delete;
    SpscRing& operator=(const SpscRing&) = delete;

    uint64_t maxSize() const { return mCapacity - 1; }

    uint64_t count() const
    {
        const uint64_t write = mWrite.load();
        const uint64_t read = mRead.load();
        return (write + mCapacity - read) % mCapacity;
    }

    bool empty() const { return mRead.load() == mWrite.load(); }

    // False (and the item is destroyed) when no slot is free.
    bool push(std::unique_ptr<T> item)
    {
        const uint64_t write = mWrite.load();
        const uint64_t next = (write + 1) % mCapacity;
        if (next == mRead.load()) {
            return false;
        }
        mSlots[write] = std::move(item);
        mWrite.store(next);
        return true;
    }

    // Null when the ring is empty.
    std::unique_ptr<T> pop()
    {
        const uint64_t read = mRead.load();
        if (read == mWrite.load()) {
            return nullptr;
        }
        std::unique_ptr<T> item = std::move(mSlots[read]);
        mRead.store((read + 1) % mCapacity);
        return item;
    }

    // Consumer side: destroys everything waiting up to the write index seen on entry, so a producer may
    // go on pushing meanwhile.
    void clear()
    {
        const uint64_t write = mWrite.load();
        uint64_t read = mRead.load();
        while (read != write) {
            mSlots[read].reset();
            read = (read + 1) % mCapacity;
            mRead.store(read);
        }
    }

private:
    const uint64_t mCapacity;
    std::vector<std::unique_ptr<T>> mSlots;
    std::atomic<uint64_t> mRead{0};
    std::atomic<uint64_t> mWrite{0};
};

} // namespace zorv
