/*
 * Builds envelopes, stamping the time when none is given, and defines their order.
 */
#include "notifications/Envelope.h"

#include <utility>

Envelope::Envelope(std::any payload, int priority, std::set<std::string> tags)
    : Envelope(std::move(payload), priority, std::chrono::steady_clock::now(), std::move(tags))
{
}

Envelope::Envelope(std::any payload, int priority, std::chrono::steady_clock::time_point time,
                   std::set<std::string> tags)
    : mPayload(std::move(payload)), mPriority(priority), mTime(time), mTags(std::move(tags))
{
}

bool operator<(const Envelope& left, const Envelope& right)
{
    if (left.priority() != right.priority()) {
        // Reversed because smaller numbers are more urgent: for 0 against 2, 0 > 2 is false, so
        // priority 0 is not the lesser.
        return left.priority() > right.priority();
    }
    return left.time() < right.time();
}
