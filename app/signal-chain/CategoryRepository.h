#pragma once

#include "Shared/BlockPresetData.h"
#include "signal-chain/BlockData.h"
#include "signal-chain/CategoryGroup.h"
#include "signal-chain/CategoryId.h"

#include <QObject>
#include <QString>

#include <optional>
#include <unordered_map>
#include <vector>

// Every block of the block library, by category. Categories named by a group keep their blocks inside
// that group's one list; the others ("loose" categories) each have a list of their own. Between builds
// only the block presets and favourite flags of blocks change. GUI thread only.
class CategoryRepository : public QObject
{
    Q_OBJECT

public:
    CategoryRepository() = default;

    // A loose category's whole list (even when empty), or a group category's range when it has blocks.
    // Ranges stay valid until the repository next changes.
    std::optional<BlockRange> categoryContent(const CategoryId& id) const;
    // The whole list of the first group that has the category; absent for loose and unknown categories.
    std::optional<BlockRange> categoryGroupContent(const CategoryId& id) const;

    // Starts over from the given groups, with no loose categories.
    void reset(const std::vector<CategoryGroup>& groups);
    // Appends to the category's range in the first group that has it; otherwise makes it a loose
    // category, which fails (false, list unchanged) when that loose category already exists.
    bool insertNodes(const CategoryId& id, const std::vector<BlockData>& blocks);
    // Applies the device's list for a unit (the unit itself first, then its block presets) to the unit's
    // block; false when no block has that unit id.
    bool insertNodePresetNames(const QString& quarneId, const std::vector<zorv::BlockPresetData>& presets);

    bool locatedInOneGroup(const CategoryId& first, const CategoryId& second) const;
    // kUnknownCategoryId for a unit that no block has.
    CategoryId getNodeCategory(const QString& quarneId) const;
    // 0 for a category that no group has.
    std::optional<unsigned> getCategoryOffset(const CategoryId& id) const;
    // Absent for a category that is neither in a group nor loose.
    std::optional<unsigned> getCategoryLength(const CategoryId& id) const;
    bool isLastCategoryInGroup(const CategoryId& id) const;

    const std::vector<CategoryGroup>& groups() const;
    const std::unordered_map<CategoryId, std::vector<BlockData>, CategoryIdHash>& looseCategories() const;

signals:
    void categoryContentChanged(CategoryId id);

private:
    const CategoryGroup* firstGroupWith(const CategoryId& id) const;

    std::vector<CategoryGroup> mGroups;
    std::unordered_map<CategoryId, std::vector<BlockData>, CategoryIdHash> mLooseCategories;
};
