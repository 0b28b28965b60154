#pragma once

#include "dsp4-core/Messaging/Platform/Linux/HidApi.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace zorv::test {

// A USB cable with a HID device on each end: what one end writes, the other end reads, report by report.
// Every report written is recorded; a hook may drop, duplicate or fail a write.
class FakeHidCable
{
public:
    using Report = std::vector<uint8_t>;

    struct End
    {
        std::deque<Report> inbox;
        std::vector<Report> written;
        // Given the report and its number on this end: how many copies reach the other end (0 drops it,
        // 2 duplicates it), or -1 to fail the write. Runs outside the cable's lock, so it may block.
        std::function<int(const Report&, size_t)> onWrite;
        int failingReads = 0;
        size_t writes = 0;
    };

    std::mutex mutex;
    End host;
    End device;

    End& peerOf(End& end) { return &end == &host ? device : host; }
};

class FakeHidHandle : public IHidHandle
{
public:
    FakeHidHandle(std::shared_ptr<FakeHidCable> cable, FakeHidCable::End& self)
        : mCable(std::move(cable)), mSelf(self)
    {
    }

    int write(const uint8_t* data, size_t length) override
    {
        FakeHidCable::Report report(data, data + length);
        size_t number;
        std::function<int(const FakeHidCable::Report&, size_t)> hook;
        {
            std::lock_guard<std::mutex> lock(mCable->mutex);
            number = mSelf.writes++;
            hook = mSelf.onWrite;
        }
        const int copies = hook ? hook(report, number) : 1;
        std::lock_guard<std::mutex> lock(mCable->mutex);
        mSelf.written.push_back(report);
        if (copies < 0) {
            return -1;
        }
        for (int i = 0; i < copies; ++i) {
            mCable->peerOf(mSelf).inbox.push_back(report);
        }
        return static_cast<int>(length);
    }

    int readTimeout(uint8_t* data, size_t length, int) override
    {
        std::lock_guard<std::mutex> lock(mCable->mutex);
        if (mSelf.failingReads > 0) {
            --mSelf.failingReads;
            return -1;
        }
        if (mSelf.inbox.empty()) {
            return 0;
        }
        const FakeHidCable::Report report = std::move(mSelf.inbox.front());
        mSelf.inbox.pop_front();
        const size_t n = std::min(length, report.size());
        std::memcpy(data, report.data(), n);
        return static_cast<int>(n);
    }

private:
    std::shared_ptr<FakeHidCable> mCable;
    FakeHidCable::End& mSelf;
};

// The HID library as seen from one end of the cable: lists the given interfaces and opens the cable's end
// for any product id among them.
class FakeHidApi : public IHidApi
{
public:
    FakeHidApi(std::shared_ptr<FakeHidCable> cable, FakeHidCable::End& end,
               std::vector<HidDeviceInfo> devices)
        : mCable(std::move(cable)), mEnd(end), mDevices(std::move(devices))
    {
    }

    std::vector<HidDeviceInfo> enumerate(uint16_t vendorId, uint16_t productId) override
    {
        enumerateCalls.emplace_back(vendorId, productId);
        std::vector<HidDeviceInfo> out;
        for (const auto& d : mDevices) {
            if (d.vendorId == vendorId && (productId == 0 || d.productId == productId)) {
                out.push_back(d);
            }
        }
        return out;
    }

    std::unique_ptr<IHidHandle> open(uint16_t vendorId, uint16_t productId) override
    {
        openCalls.emplace_back(vendorId, productId);
        for (const auto& d : mDevices) {
            if (d.vendorId == vendorId && d.productId == productId) {
                return std::make_unique<FakeHidHandle>(mCable, mEnd);
            }
        }
        return nullptr;
    }

    std::vector<std::pair<uint16_t, uint16_t>> enumerateCalls;
    std::vector<std::pair<uint16_t, uint16_t>> openCalls;

private:
    std::shared_ptr<FakeHidCable> mCable;
    FakeHidCable::End& mEnd;
    std::vector<HidDeviceInfo> mDevices;
};

} // namespace zorv::test
