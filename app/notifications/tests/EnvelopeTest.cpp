#include "notifications/AbstractMailbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using EnvelopePtr = std::shared_ptr<Envelope>;

const Clock::time_point kT0{Clock::duration(1'000'000'000)};

EnvelopePtr makeEnvelope(int priority, std::set<std::string> tags, Clock::time_point time = kT0)
{
    return std::make_shared<Envelope>(std::any(), priority, time, std::move(tags));
}

std::vector<std::string> nameTags(const std::vector<EnvelopePtr>& envelopes)
{
    std::vector<std::string> names;
    for (const auto& envelope : envelopes) {
        names.push_back(*envelope->tags().begin());
    }
    return names;
}

// No child is greater than its parent.
void expectHeap(const std::vector<EnvelopePtr>& heap)
{
    for (std::size_t i = 1; i < heap.size(); ++i) {
        EXPECT_FALSE(*heap[(i - 1) / 2] < *heap[i]) << "position " << i;
    }
}

TEST(Envelope, OrderPutsSmallestPriorityNumberThenLatestFirst)
{
    struct Case
    {
        int leftPriority;
        Clock::duration leftOffset;
        int rightPriority;
        Clock::duration rightOffset;
        bool leftIsLess;
    };
    const Case cases[] = {
        {48, {}, 26, {}, true}, // larger number: less urgent
        {26, {}, 48, {}, false},
        {26, std::chrono::seconds(-5), 48, {}, false},   // priority wins over time
        {32, {}, 32, std::chrono::nanoseconds(1), true}, // equal priority: the earlier is less
        {32, std::chrono::nanoseconds(1), 32, {}, false},
        {32, {}, 32, {}, false}, // equal in both: neither is less
        {-1, {}, 0, {}, false},  // negative numbers are the most urgent
    };
    for (const auto& c : cases) {
        const Envelope left(std::any(), c.leftPriority, kT0 + c.leftOffset, {});
        const Envelope right(std::any(), c.rightPriority, kT0 + c.rightOffset, {});
        EXPECT_EQ(left < right, c.leftIsLess) << c.leftPriority << " vs " << c.rightPriority;
    }
}

TEST(Envelope, KeepsWhatItWasMadeWith)
{
    const auto before = Clock::now();
    const Envelope envelope(std::string("payload"), 26, {"b", "a"});
    EXPECT_GE(envelope.time(), before);
    EXPECT_LE(envelope.time(), Clock::now());
    EXPECT_EQ(std::any_cast<std::string>(envelope.payload()), "payload");
    EXPECT_EQ(envelope.priority(), 26);
    EXPECT_EQ(envelope.tags(), (std::set<std::string>{"a", "b"}));
}

TEST(AbstractMailbox, RefusesAnEnvelopeWithAHeldTagSet)
{
    AbstractMailbox mailbox;
    EXPECT_TRUE(mailbox.all().empty());
    ASSERT_TRUE(
        mailbox.post(std::make_shared<Envelope>(1, 48, kT0, std::set<std::string>{"cloud", "NoInternet"})));

    // Whatever the payload, priority or time: the same tags are the same notice.
    EXPECT_FALSE(
        mailbox.post(std::make_shared<Envelope>(std::string("other"), 26, kT0 + std::chrono::hours(1),
                                                std::set<std::string>{"NoInternet", "cloud"})));
    // A subset, a superset or a differently cased tag is another notice.
    EXPECT_TRUE(mailbox.post(makeEnvelope(48, {"cloud"})));
    EXPECT_TRUE(mailbox.post(makeEnvelope(48, {"cloud", "NoInternet", "x"})));
    EXPECT_TRUE(mailbox.post(makeEnvelope(48, {"Cloud", "NoInternet"})));
    EXPECT_EQ(mailbox.all().size(), 4u);
}

TEST(AbstractMailbox, EmptyTagSetsAreEqualAndEmptyPointersAreRefused)
{
    AbstractMailbox mailbox;
    EXPECT_TRUE(mailbox.post(makeEnvelope(0, {})));
    EXPECT_FALSE(mailbox.post(makeEnvelope(26, {}, kT0 + std::chrono::seconds(1))));
    EXPECT_FALSE(mailbox.post(nullptr));
    EXPECT_EQ(mailbox.all().size(), 1u);
}

TEST(AbstractMailbox, TopIsTheMostUrgentAndNewest)
{
    AbstractMailbox mailbox;
    mailbox.post(makeEnvelope(48, {"a"}));
    mailbox.post(makeEnvelope(26, {"b"}));
    mailbox.post(makeEnvelope(64, {"c"}));
    EXPECT_EQ(mailbox.top()->priority(), 26);

    mailbox.post(makeEnvelope(26, {"later"}, kT0 + std::chrono::milliseconds(1)));
    EXPECT_EQ(*mailbox.top()->tags().begin(), "later");
    // Storage order is the heap's: "later" was appended under "a" and rose past "a" and "b" to the top.
    EXPECT_EQ(nameTags(mailbox.all()), (std::vector<std::string>{"later", "b", "c", "a"}));
}

TEST(AbstractMailbox, RemovalLeavesTheRestSortedGreatestFirst)
{
    AbstractMailbox mailbox;
    const int priorities[] = {64, 48, 32, 26, 48, 64, 26, 32};
    for (int i = 0; i < 8; ++i) {
        mailbox.post(makeEnvelope(priorities[i], {std::to_string(i)}, kT0 + std::chrono::seconds(i)));
    }
    ASSERT_EQ(mailbox.removeIf([](const EnvelopePtr&) { return false; }), 0u);
    // Priority 26 first (newest first within a priority), 64 last.
    EXPECT_EQ(nameTags(mailbox.all()), (std::vector<std::string>{"6", "3", "7", "2", "4", "1", "5", "0"}));

    EXPECT_EQ(mailbox.removeIf([](const EnvelopePtr& e) { return e->priority() == 48; }), 2u);
    EXPECT_EQ(nameTags(mailbox.all()), (std::vector<std::string>{"6", "3", "7", "2", "5", "0"}));

    // A removed tag set may be posted again.
    EXPECT_TRUE(mailbox.post(makeEnvelope(48, {"4"})));
}

TEST(AbstractMailbox, PopTakesTheLeftChildOnATie)
{
    // X and Y are equal under the order. The pop that removes T must move X (the left child) up, so the
    // rebuilt heap keeps X before Y; taking the right child would put Y first.
    AbstractMailbox mailbox;
    mailbox.post(makeEnvelope(10, {"T"}));
    mailbox.post(makeEnvelope(20, {"X"}));
    mailbox.post(makeEnvelope(20, {"Y"}));
    mailbox.post(makeEnvelope(30, {"Z"}));
    ASSERT_EQ(nameTags(mailbox.all()), (std::vector<std::string>{"T", "X", "Y", "Z"}));

    mailbox.removeIf([](const EnvelopePtr& e) { return e->tags().count("T") != 0; });
    EXPECT_EQ(nameTags(mailbox.all()), (std::vector<std::string>{"X", "Y", "Z"}));
}

TEST(AbstractMailbox, StaysAHeapThroughRandomPostsAndRemovals)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> priority(0, 3);
    std::uniform_int_distribution<int> tag(0, 40);
    std::uniform_int_distribution<int> time(0, 5); // many ties
    AbstractMailbox mailbox;
    for (int round = 0; round < 300; ++round) {
        const std::string name = std::to_string(tag(random));
        const bool held = std::any_of(mailbox.all().begin(), mailbox.all().end(),
                                      [&](const EnvelopePtr& e) { return *e->tags().begin() == name; });
        EXPECT_EQ(mailbox.post(
                      makeEnvelope(priority(random) * 16, {name}, kT0 + std::chrono::seconds(time(random)))),
                  !held);
        expectHeap(mailbox.all());
        if (round % 7 == 0) {
            const std::size_t before = mailbox.all().size();
            const int removedPriority = priority(random) * 16;
            const auto expected = static_cast<std::size_t>(
                std::count_if(mailbox.all().begin(), mailbox.all().end(),
                              [&](const EnvelopePtr& e) { return e->priority() == removedPriority; }));
            EXPECT_EQ(
                mailbox.removeIf([&](const EnvelopePtr& e) { return e->priority() == removedPriority; }),
                expected);
            ASSERT_EQ(mailbox.all().size(), before - expected);
            // Rebuilt by pushing in descending order: sorted, not merely a heap.
            EXPECT_TRUE(std::is_sorted(mailbox.all().begin(), mailbox.all().end(),
                                       [](const EnvelopePtr& a, const EnvelopePtr& b) { return *b < *a; }));
        }
    }
}

} // namespace
