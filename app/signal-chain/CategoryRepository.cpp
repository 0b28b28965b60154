/*
 * Keeps the blocks of the library and finds them again by category or by unit id. reset sets up
 * the groups, insertNodes then files blocks into a group or a loose list, and
 * insertNodePresetNames later updates single blocks and signals the category concerned. Lookups
 * are linear searches, and those by category use the first group that contains it, the same one
 * insertNodes writes to.
 */
#include "signal-chain/CategoryRepository.h"

#include <algorithm>

namespace {

std::vector<BlockData>::iterator findUnit(std::vector<BlockData>& blocks, const QString& quarneId)
{
    return std::find_if(blocks.begin(), blocks.end(),
                        [&](const BlockData& block) { return block.quarneId == quarneId; });
}

} // namespace

std::optional<BlockRange> CategoryRepository::categoryContent(const CategoryId& id) const
{
    // Asking the loose lists first cannot hide a group: insertNodes makes a category loose only
    // when no group contains it, and reset clears the loose ones.
    const auto loose = mLooseCategories.find(id);
    if (loose != mLooseCategories.end()) {
        return BlockRange{&loose->second, loose->second.begin(), loose->second.end()};
    }
    const CategoryGroup* group = firstGroupWith(id);
    if (group == nullptr) {
        return std::nullopt;
    }
    return group->blockRange(id);
}

std::optional<BlockRange> CategoryRepository::categoryGroupContent(const CategoryId& id) const
{
    const CategoryGroup* group = firstGroupWith(id);
    if (group == nullptr) {
        return std::nullopt;
    }
    const std::vector<BlockData>& blocks = group->allBlocks();
    return BlockRange{&blocks, blocks.begin(), blocks.end()};
}

// Emits no signal, so whoever resets a repository in use has to refresh its readers.
void CategoryRepository::reset(const std::vector<CategoryGroup>& groups)
{
    mGroups = groups;
    mLooseCategories.clear();
}

bool CategoryRepository::insertNodes(const CategoryId& id, const std::vector<BlockData>& blocks)
{
    for (CategoryGroup& group : mGroups) {
        if (group.contains(id)) {
            return group.insert(id, blocks);
        }
    }
    return mLooseCategories.emplace(id, blocks).second;
}

// A list of the unit followed by A and B sets the block's favourite flag from the first entry and
// stores A and B as its presets. The groups are searched before the loose categories, and the
// first block with the unit id is the one updated.
bool CategoryRepository::insertNodePresetNames(const QString& quarneId,
                                               const std::vector<zorv::BlockPresetData>& presets)
{
    BlockData* block = nullptr;
    std::optional<CategoryId> category;
    for (CategoryGroup& group : mGroups) {
        auto found = findUnit(group.allBlocks(), quarneId);
        if (found != group.allBlocks().end()) {
            // A pointer into the list is enough, because nothing is inserted or erased before the
            // last write through it.
            block = &*found;
            category = group.groupId(*found);
            break;
        }
    }
    if (block == nullptr) {
        for (auto& [id, blocks] : mLooseCategories) {
            auto found = findUnit(blocks, quarneId);
            if (found != blocks.end()) {
                block = &*found;
                category = id;
                break;
            }
        }
    }
    if (block == nullptr || !category) {
        return false;
    }

    // The device's first entry is the unit itself and carries the unit's favourite flag.
    const bool favorite = presets.empty() ? block->favorite : presets.front().favorite;
    std::vector<zorv::BlockPresetData> saved;
    // Without this check an empty list would step past its end. An empty list clears the presets
    // but keeps the favourite flag.
    if (!presets.empty()) {
        saved.assign(presets.begin() + 1, presets.end());
    }
    // A repeated report succeeds without a signal, which spares the views a refill.
    if (block->presets == saved && block->favorite == favorite) {
        return true;
    }
    block->favorite = favorite;
    block->presets = std::move(saved);
    // Sent after both fields are written, since direct handlers read the block at once.
    emit categoryContentChanged(*category);
    return true;
}

// False for a loose category even when compared with itself, so callers test for equality
// separately.
bool CategoryRepository::locatedInOneGroup(const CategoryId& first, const CategoryId& second) const
{
    return std::any_of(mGroups.begin(), mGroups.end(), [&](const CategoryGroup& group) {
        return group.contains(first) && group.contains(second);
    });
}

CategoryId CategoryRepository::getNodeCategory(const QString& quarneId) const
{
    for (const auto& [id, blocks] : mLooseCategories) {
        const bool holds = std::any_of(blocks.begin(), blocks.end(),
                                       [&](const BlockData& block) { return block.quarneId == quarneId; });
        if (holds) {
            return id;
        }
    }
    // groupId takes a block, so one carrying just the unit id stands in for it. This works as long
    // as groupId needs no other field.
    BlockData probe;
    probe.quarneId = quarneId;
    for (const CategoryGroup& group : mGroups) {
        if (auto id = group.groupId(probe)) {
            return *id;
        }
    }
    return kUnknownCategoryId;
}

std::optional<unsigned> CategoryRepository::getCategoryOffset(const CategoryId& id) const
{
    const CategoryGroup* group = firstGroupWith(id);
    if (group == nullptr) {
        return 0U;
    }
    return group->getCategoryOffset(id);
}

std::optional<unsigned> CategoryRepository::getCategoryLength(const CategoryId& id) const
{
    if (const CategoryGroup* group = firstGroupWith(id)) {
        return group->getCategoryLength(id);
    }
    const auto loose = mLooseCategories.find(id);
    if (loose != mLooseCategories.end()) {
        return static_cast<unsigned>(loose->second.size());
    }
    return std::nullopt;
}

bool CategoryRepository::isLastCategoryInGroup(const CategoryId& id) const
{
    return std::any_of(mGroups.begin(), mGroups.end(),
                       [&](const CategoryGroup& group) { return group.isLastCategory(id); });
}

const std::vector<CategoryGroup>& CategoryRepository::groups() const
{
    return mGroups;
}

const std::unordered_map<CategoryId, std::vector<BlockData>, CategoryIdHash>&
CategoryRepository::looseCategories() const
{
    return mLooseCategories;
}

// The pointer leads into mGroups and must not be kept across a reset.
const CategoryGroup* CategoryRepository::firstGroupWith(const CategoryId& id) const
{
    const auto found = std::find_if(mGroups.begin(), mGroups.end(),
                                    [&](const CategoryGroup& group) { return group.contains(id); });
    return found == mGroups.end() ? nullptr : &*found;
}
