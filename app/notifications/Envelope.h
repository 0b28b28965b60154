#pragma once

#include <any>
#include <chrono>
#include <set>
#include <string>

// One notice in transit: a payload of any copyable type, its urgency, when it was made and the tags that
// say what it is about. Made once and never changed, so it may be read from any thread; it is shared by
// the mailbox, the lists handed to the views and (weakly) the pending time-outs.
class Envelope
{
public:
    // The time is read from the steady clock now.
    Envelope(std::any payload, int priority, std::set<std::string> tags);
    Envelope(std::any payload, int priority, std::chrono::steady_clock::time_point time,
             std::set<std::string> tags);

    const std::any& payload() const { return mPayload; }
    // The smaller number is the more urgent.
    int priority() const { return mPriority; }
    std::chrono::steady_clock::time_point time() const { return mTime; }
    // Equal tag sets make two envelopes the same notice.
    const std::set<std::string>& tags() const { return mTags; }

private:
    const std::any mPayload;
    const int mPriority;
    const std::chrono::steady_clock::time_point mTime;
    const std::set<std::string> mTags;
};

// The mailbox order: the greatest envelope has the smallest priority number and, among those, was made
// last, so a fresh notice of one urgency replaces an older one of the same urgency on screen.
bool operator<(const Envelope& left, const Envelope& right);
