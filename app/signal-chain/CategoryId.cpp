/*
 * Derives category ids from the NodeCategory enum, builds the two lookup tables from them, and
 * defines their equality and hash, which both read name and category so that equal ids hash alike.
 */
#include "signal-chain/CategoryId.h"

#include <QHash>

namespace detail {

CategoryId makeCategoryId(NodeCategory category)
{
    return CategoryId{NodeCategoryToString(category), static_cast<int>(category)};
}

std::unordered_map<NodeCategory, CategoryId> makeCategoryIdsByNodeCategory()
{
    std::unordered_map<NodeCategory, CategoryId> ids;
    // Walks the enum as integers, ends included, so the enumerators between the two must have no
    // gaps and a new one counts only if it lies between them.
    for (int category = static_cast<int>(NodeCategory::ComboAmps);
         category <= static_cast<int>(NodeCategory::FxLoops); ++category) {
        ids.emplace(static_cast<NodeCategory>(category), makeCategoryId(static_cast<NodeCategory>(category)));
    }
    return ids;
}

std::unordered_map<QString, CategoryId> makeCategoryIdsByDisplayName()
{
    std::unordered_map<QString, CategoryId> ids;
    for (const auto& entry : makeCategoryIdsByNodeCategory()) {
        // emplace keeps the first entry for a name, so two categories must not share one.
        ids.emplace(entry.second.name, entry.second);
    }
    return ids;
}

} // namespace detail

bool operator==(const CategoryId& left, const CategoryId& right)
{
    return left.name == right.name && left.category == right.category;
}

bool operator!=(const CategoryId& left, const CategoryId& right)
{
    return !(left == right);
}

std::size_t CategoryIdHash::operator()(const CategoryId& id) const noexcept
{
    return static_cast<std::size_t>(qHash(id.name, 0)) ^ (static_cast<std::size_t>(id.category) * 2);
}
