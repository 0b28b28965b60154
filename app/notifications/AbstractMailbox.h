#pragma once

#include "notifications/Envelope.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// The held notices as a binary max-heap under the envelope order, at most one per tag set. The storage
// order is part of the contract: mailbox views take the first envelope in storage order that suits them,
// so the heap steps below are fixed rather than left to the standard library.
// No lock of its own: the owner serialises every call.
class AbstractMailbox
{
public:
    using EnvelopePtr = std::shared_ptr<Envelope>;

    // False (and nothing changes) when an envelope with an equal tag set is already held, or when the
    // pointer is empty; true when the envelope has been added.
    bool post(EnvelopePtr envelope);

    // Takes out every envelope for which `remove` is true. The remaining envelopes are popped off the old
    // heap in descending order and pushed onto a fresh one, which therefore ends up fully sorted, greatest
    // first. Returns how many envelopes were taken out.
    std::size_t removeIf(const std::function<bool(const EnvelopePtr&)>& remove);

    // The greatest envelope. Must not be called on an empty mailbox.
    const EnvelopePtr& top() const { return mEnvelopes.front(); }

    // Every held envelope, in storage order.
    const std::vector<EnvelopePtr>& all() const { return mEnvelopes; }

private:
    static void siftUp(std::vector<EnvelopePtr>& heap, std::size_t position);
    static EnvelopePtr popTop(std::vector<EnvelopePtr>& heap);

    std::vector<EnvelopePtr> mEnvelopes;
};
