/*
 * Keeps shared envelopes in a vector arranged as a max-heap. Posting appends and sifts up, while
 * removal pops the whole heap and pushes the survivors onto a new one. Both move pointers through
 * a hole that is filled last.
 */
#include "notifications/AbstractMailbox.h"

#include <utility>

bool AbstractMailbox::post(EnvelopePtr envelope)
{
    if (!envelope) {
        return false;
    }
    // A linear search, since the heap is ordered by urgency and time and says nothing about tags.
    for (const auto& held : mEnvelopes) {
        if (held && held->tags() == envelope->tags()) {
            return false;
        }
    }
    mEnvelopes.push_back(std::move(envelope));
    siftUp(mEnvelopes, mEnvelopes.size() - 1);
    return true;
}

std::size_t AbstractMailbox::removeIf(const std::function<bool(const EnvelopePtr&)>& remove)
{
    std::vector<EnvelopePtr> kept;
    kept.reserve(mEnvelopes.size());
    std::size_t removed = 0;
    while (!mEnvelopes.empty()) {
        EnvelopePtr envelope = popTop(mEnvelopes);
        if (remove(envelope)) {
            ++removed;
            continue;
        }
        kept.push_back(std::move(envelope));
        siftUp(kept, kept.size() - 1);
    }
    mEnvelopes = std::move(kept);
    return removed;
}

void AbstractMailbox::siftUp(std::vector<EnvelopePtr>& heap, std::size_t position)
{
    EnvelopePtr moving = std::move(heap[position]);
    while (position > 0) {
        const std::size_t parent = (position - 1) / 2;
        // Stops at an equal parent too, so of two equal envelopes the one already above stays
        // there.
        if (!(*heap[parent] < *moving)) {
            break;
        }
        heap[position] = std::move(heap[parent]);
        position = parent;
    }
    heap[position] = std::move(moving);
}

// Bottom-up pop: the hole left at the top sinks to a leaf along the greater children (the left one on a
// tie), and only then is the last element dropped into it and sifted up.
AbstractMailbox::EnvelopePtr AbstractMailbox::popTop(std::vector<EnvelopePtr>& heap)
{
    EnvelopePtr top = std::move(heap.front());
    const std::size_t size = heap.size();
    std::size_t hole = 0;
    for (;;) {
        const std::size_t left = 2 * hole + 1;
        if (left >= size) {
            break;
        }
        const std::size_t right = left + 1;
        // The bounds check comes first because the last parent may have only a left child: with
        // size 2, left is 1 and right would be 2.
        const std::size_t child = (right < size && *heap[left] < *heap[right]) ? right : left;
        heap[hole] = std::move(heap[child]);
        hole = child;
    }
    // A hole in the last slot, as with size 1, needs no filling; pop_back() drops it.
    if (hole != size - 1) {
        heap[hole] = std::move(heap.back());
        siftUp(heap, hole);
    }
    heap.pop_back();
    return top;
}
