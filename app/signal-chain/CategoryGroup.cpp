/*
 * Keeps the blocks of several categories in one vector, cut into runs by the slots. A slot stores
 * just its length; its start is the sum of the lengths before it, so the lengths must add up to
 * mBlocks.size(). insert keeps the two in step, and the lookups by category go through findSlot
 * and offsetOf to turn an id into a position.
 */
#include "signal-chain/CategoryGroup.h"

#include <algorithm>
#include <iterator>

CategoryGroup::CategoryGroup(std::initializer_list<CategoryId> ids) : CategoryGroup(ids.begin(), ids.end()) {}

CategoryGroup::CategoryGroup(const CategoryId* first, const CategoryId* last)
{
    for (; first != last; ++first) {
        // Slots start empty and their order is fixed here; a repeated id would get a second slot
        // that findSlot never reaches.
        mSlots.push_back(Slot{*first, 0});
    }
}

bool CategoryGroup::contains(const CategoryId& id) const
{
    return findSlot(id) != mSlots.end();
}

bool CategoryGroup::insert(const CategoryId& id, const std::vector<BlockData>& blocks)
{
    const auto found = findSlot(id);
    if (found == mSlots.end()) {
        return false;
    }
    // With lengths 2, 3, 1, two blocks for the second category go in at 2 + 3 = 5; its length
    // becomes 5 and the third category's start moves from 5 to 7.
    const std::size_t end = offsetOf(found) + static_cast<std::size_t>(found->length);
    mBlocks.insert(mBlocks.begin() + static_cast<std::ptrdiff_t>(end), blocks.begin(), blocks.end());
    mSlots[static_cast<std::size_t>(found - mSlots.begin())].length += static_cast<int>(blocks.size());
    return true;
}

std::optional<CategoryId> CategoryGroup::groupId(const BlockData& block) const
{
    const auto found = std::find_if(mBlocks.begin(), mBlocks.end(), [&](const BlockData& candidate) {
        return candidate.quarneId == block.quarneId;
    });
    if (found == mBlocks.end()) {
        return std::nullopt;
    }
    const auto position = static_cast<std::size_t>(found - mBlocks.begin());
    std::size_t offset = 0;
    for (const Slot& slot : mSlots) {
        offset += static_cast<std::size_t>(slot.length);
        // For lengths 2, 0, 3 and position 2 the running ends are 2, 2, 5, so the empty slot is
        // passed over and the third is returned.
        if (position < offset) {
            return slot.id;
        }
    }
    return std::nullopt;
}

std::optional<BlockRange> CategoryGroup::blockRange(const CategoryId& id) const
{
    const auto found = findSlot(id);
    if (found == mSlots.end() || found->length == 0) {
        return std::nullopt;
    }
    const auto first = mBlocks.begin() + static_cast<std::ptrdiff_t>(offsetOf(found));
    return BlockRange{&mBlocks, first, first + found->length};
}

// Callers may edit blocks in place, but adding or removing one here would put the slot lengths out
// of step.
std::vector<BlockData>& CategoryGroup::allBlocks()
{
    return mBlocks;
}

const std::vector<BlockData>& CategoryGroup::allBlocks() const
{
    return mBlocks;
}

std::optional<unsigned> CategoryGroup::getCategoryOffset(const CategoryId& id) const
{
    const auto found = findSlot(id);
    if (found == mSlots.end()) {
        return std::nullopt;
    }
    // An empty category still has an offset: the place where its first block would go.
    return static_cast<unsigned>(offsetOf(found));
}

std::optional<unsigned> CategoryGroup::getCategoryLength(const CategoryId& id) const
{
    const auto found = findSlot(id);
    if (found == mSlots.end()) {
        return std::nullopt;
    }
    return static_cast<unsigned>(found->length);
}

bool CategoryGroup::isLastCategory(const CategoryId& id) const
{
    return !mSlots.empty() && mSlots.back().id == id;
}

const std::vector<CategoryGroup::Slot>& CategoryGroup::categorySlots() const
{
    return mSlots;
}

std::vector<CategoryGroup::Slot>::const_iterator CategoryGroup::findSlot(const CategoryId& id) const
{
    return std::find_if(mSlots.begin(), mSlots.end(), [&](const Slot& slot) { return slot.id == id; });
}

std::size_t CategoryGroup::offsetOf(std::vector<Slot>::const_iterator slot) const
{
    std::size_t offset = 0;
    for (auto it = mSlots.begin(); it != slot; ++it) {
        offset += static_cast<std::size_t>(it->length);
    }
    return offset;
}
