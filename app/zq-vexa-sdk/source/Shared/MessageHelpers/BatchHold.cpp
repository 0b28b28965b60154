/*
 * Gathers a batch message by message and hands it over when its end arrives; passing a cap empties
 * the hold, and take() then discards what follows until an end or a new start.
 */
#include "Shared/MessageHelpers/BatchHold.h"

#include "dsp4-utility/QuarneDebug.h"

#include <utility>

namespace zorv {

std::vector<std::unique_ptr<QuarneMessageZQV>> BatchHold::take(std::unique_ptr<QuarneMessageZQV> message)
{
    std::vector<std::unique_ptr<QuarneMessageZQV>> batch;
    if (!message) {
        return batch;
    }
    const int32_t status = message->batchstatus();
    if (mDropping) {
        // The rest of a batch that was dropped; a new start begins a batch of its own.
        if (status != kBatchStart) {
            mDropping = status != kBatchEnd;
            return batch;
        }
        mDropping = false;
    }
    const size_t bytes = message->ByteSizeLong();
    // Subtracting from the cap avoids an overflowing sum; mBytes never exceeds kMaxBytes, so the
    // difference cannot wrap.
    if (mHeld.size() >= kMaxMessages || bytes > kMaxBytes - mBytes) {
        clear();
        // Set after clear(), which resets the flag; an end message leaves nothing more to skip.
        mDropping = status != kBatchEnd;
        ZQ_ERROR("Dropped a batch that grew beyond %zu messages or %zu bytes before its end.", kMaxMessages,
                 kMaxBytes);
        return batch;
    }
    mHeld.push_back(std::move(message));
    mBytes += bytes;
    if (status == kBatchEnd) {
        batch = std::move(mHeld);
        mHeld.clear();
        mBytes = 0;
    }
    return batch;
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
