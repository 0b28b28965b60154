/*
 * Builds a fresh CategoryRepository: createInstance lays down the groups, then walks the device's
 * categories, makes a block per unit, strips the cabinet thumbnails that should not show and files
 * the blocks under the category's id. Both source pointers are dereferenced, so neither may be
 * null. A failure throws, and the unique_ptr frees the half-filled repository.
 */
#include "signal-chain/CategoriesRepositoryBuilder.h"

#include "device-bridge/INodeInfoProvider.h"
#include "signal-chain/AssetsProvider.h"
#include "signal-chain/BlockDataBuilder.h"

#include <stdexcept>
#include <utility>

namespace {

// The library draws a unit's cabinet beside it only where the amp has no cabinet of its own to show: half
// stacks always, bass heads but not bass combos, nothing else.
void applyCabinetImages(NodeCategory category, std::vector<BlockData>& blocks, const AssetsProvider& assets)
{
    if (category == NodeCategory::HalfStacks) {
        return;
    }
    for (BlockData& block : blocks) {
        // A bass head keeps its thumbnail, a bass combo loses it, and a block of another category
        // loses it whatever isCombo would say, since the test stops at the category.
        if (category != NodeCategory::BassAmps || assets.isCombo(block.quarneId)) {
            block.cabinetThumbnail.clear();
        }
    }
}

} // namespace

CategoriesRepositoryBuilder::CategoriesRepositoryBuilder(const INodeInfoProvider* nodeInfo,
                                                         const AssetsProvider* assets,
                                                         std::vector<CategoryGroup> groups)
    : nodeInfo(nodeInfo), assets(assets), groups(std::move(groups))
{
}

std::unique_ptr<CategoryRepository> CategoriesRepositoryBuilder::createInstance() const
{
    auto repository = std::make_unique<CategoryRepository>();
    // The groups must be in place before the first insertNodes, which files blocks into them.
    repository->reset(groups);

    const BlockDataBuilder blockBuilder(assets, nodeInfo);
    for (const auto& [category, quarneIds] : nodeInfo->getAvailableNodeTypes()) {
        if (category == NodeCategory::ImpulseResponse || category == NodeCategory::Unknown) {
            continue;
        }
        std::vector<BlockData> blocks;
        if (category == NodeCategory::Cabinets) {
            // Put in before the units, so the dual cabinet entry leads its category.
            blocks.push_back(BlockDataBuilder::createDualCabInstance());
        }
        for (const std::string& quarneId : quarneIds) {
            blocks.push_back(blockBuilder.createInstance(QString::fromStdString(quarneId)));
        }
        applyCabinetImages(category, blocks, *assets);

        const auto categoryId = kCategoryIdsByNodeCategory.find(category);
        if (categoryId == kCategoryIdsByNodeCategory.end()) {
            throw std::out_of_range("unordered_map::at: key not found");
        }
        if (!repository->insertNodes(categoryId->second, blocks)) {
            throw std::runtime_error("Impossible to insert nodes");
        }
    }
    return repository;
}
