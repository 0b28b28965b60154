#pragma once

#include "signal-chain/BlockData.h"
#include "signal-chain/CategoryId.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <vector>

// A run of blocks inside a block vector: [first, last). Valid until that vector next changes.
struct BlockRange
{
    const std::vector<BlockData>* blocks = nullptr;
    std::vector<BlockData>::const_iterator first;
    std::vector<BlockData>::const_iterator last;

    std::vector<BlockData>::const_iterator begin() const { return first; }
    std::vector<BlockData>::const_iterator end() const { return last; }
    std::size_t size() const { return static_cast<std::size_t>(last - first); }
    bool empty() const { return first == last; }
};

// Categories whose blocks the views show as one continuous list: every slot's blocks follow those of the
// slots before it in one block vector.
class CategoryGroup
{
public:
    struct Slot
    {
        CategoryId id;
        int length = 0;
    };

    CategoryGroup(std::initializer_list<CategoryId> ids);
    // For lists of constant ids; a braced list takes the overload above.
    template <typename Id, std::enable_if_t<std::is_same_v<Id, const CategoryId>, int> = 0>
    CategoryGroup(std::initializer_list<Id> ids) : CategoryGroup(ids.begin(), ids.end())
    {
    }

    bool contains(const CategoryId& id) const;
    // Appends the blocks at the end of the category's range; false when the group has no such category.
    bool insert(const CategoryId& id, const std::vector<BlockData>& blocks);
    // The category of the first block of the group with the same unit id.
    std::optional<CategoryId> groupId(const BlockData& block) const;
    // Absent for a category the group lacks and for an empty one.
    std::optional<BlockRange> blockRange(const CategoryId& id) const;
    std::vector<BlockData>& allBlocks();
    const std::vector<BlockData>& allBlocks() const;
    std::optional<unsigned> getCategoryOffset(const CategoryId& id) const;
    std::optional<unsigned> getCategoryLength(const CategoryId& id) const;
    bool isLastCategory(const CategoryId& id) const;

    const std::vector<Slot>& categorySlots() const;

private:
    CategoryGroup(const CategoryId* first, const CategoryId* last);

    std::vector<Slot>::const_iterator findSlot(const CategoryId& id) const;
    std::size_t offsetOf(std::vector<Slot>::const_iterator slot) const;

    std::vector<Slot> mSlots;
    std::vector<BlockData> mBlocks;
};
