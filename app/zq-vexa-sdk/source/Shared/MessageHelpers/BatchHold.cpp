#include "Shared/MessageHelpers/BatchHold.h"

#include <utility>

namespace zorv {

namespace {

constexpr int32_t kBatchStart = 1;
constexpr int32_t kBatchEnd = 3;

} // namespace

BatchHold::Outcome BatchHold::take(std::unique_ptr<QuarneMessageZQV> message)
{
    Outcome outcome;
    if (!message) {
        return outcome;
    }
    const int32_t status = message->batchstatus();
    if (mDropping) {
        // The rest of a batch that was dropped; a new start begins a batch of its own.
        if (status != kBatchStart) {
            mDropping = status != kBatchEnd;
            return outcome;
        }
        mDropping = false;
    }
    const size_t bytes = message->ByteSizeLong();
    if (mHeld.size() >= kMaxMessages || bytes > kMaxBytes - mBytes) {
        clear();
        mDropping = status != kBatchEnd;
        outcome.dropped = true;
        return outcome;
    }
    mHeld.push_back(std::move(message));
    mBytes += bytes;
    if (status == kBatchEnd) {
        outcome.batch = std::move(mHeld);
        mHeld.clear();
        mBytes = 0;
    }
    return outcome;
}

size_t BatchHold::clear()
{
    const size_t held = mHeld.size();
    mHeld.clear();
    mBytes = 0;
    mDropping = false;
    return held;
}

} // namespace zorv
