#pragma once

#include "signal-chain/CategoryGroup.h"
#include "signal-chain/CategoryRepository.h"

#include <memory>
#include <vector>

class AssetsProvider;
class INodeInfoProvider;

// Fills a block repository from the units that the connected device offers. Neither source is owned;
// both must outlive the builder.
struct CategoriesRepositoryBuilder
{
    CategoriesRepositoryBuilder(const INodeInfoProvider* nodeInfo, const AssetsProvider* assets,
                                std::vector<CategoryGroup> groups);

    // Categories the groups name get their blocks inside their group; the others become loose categories.
    // User impulse responses and unknown units get no blocks. Throws when a category cannot be filed; no
    // repository is returned then.
    std::unique_ptr<CategoryRepository> createInstance() const;

    const INodeInfoProvider* nodeInfo = nullptr;
    const AssetsProvider* assets = nullptr;
    std::vector<CategoryGroup> groups;
};
