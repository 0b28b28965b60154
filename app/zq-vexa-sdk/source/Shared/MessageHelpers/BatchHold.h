#pragma once

#include "QuarneMessageZQV.pb.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace zorv {

// The messages of an unfinished batch, held until the batch's end arrives. Both ends of the link hold
// batches alike: a peer that opens batches and never ends them must not grow the holder's memory without
// limit, so a batch that grows past the caps before its end is dropped whole, and so is the rest of it up to
// its end (or the next batch's start).
class BatchHold
{
public:
    // A message's batch status, as the protocol numbers it.
    static constexpr int32_t kSingleMessage = 0;
    static constexpr int32_t kBatchStart = 1;
    static constexpr int32_t kBatchContinue = 2;
    static constexpr int32_t kBatchEnd = 3;

    static constexpr size_t kMaxMessages = 256;
    static constexpr size_t kMaxBytes = 2 * 1024 * 1024;

    // Takes one message whose batch status is start, continue or end, and gives the whole batch in order
    // once its end has arrived (empty while it goes on). A batch dropped at the caps is logged.
    std::vector<std::unique_ptr<QuarneMessageZQV>> take(std::unique_ptr<QuarneMessageZQV> message);
    // Drops the held batch, if any; returns how many messages it held.
    size_t clear();
    size_t size() const { return mHeld.size(); }

private:
    std::vector<std::unique_ptr<QuarneMessageZQV>> mHeld;
    size_t mBytes = 0;
    bool mDropping = false;
};

} // namespace zorv
