#pragma once

#include "shell/NodeCategory.h"

#include <QMetaType>
#include <QString>

#include <cstddef>
#include <unordered_map>

// A category of the block library: its display string and its category number.
struct CategoryId
{
    QString name;
    int category = static_cast<int>(NodeCategory::Unknown);
};

bool operator==(const CategoryId& left, const CategoryId& right);
bool operator!=(const CategoryId& left, const CategoryId& right);

struct CategoryIdHash
{
    std::size_t operator()(const CategoryId& id) const noexcept;
};

namespace detail {
std::unordered_map<NodeCategory, CategoryId> makeCategoryIdsByNodeCategory();
std::unordered_map<QString, CategoryId> makeCategoryIdsByDisplayName();
CategoryId makeCategoryId(NodeCategory category);
} // namespace detail

// Inline, so that they are built before any constant that a file defines from them after including this.
// The library's categories, Combo Amps (0) to FX Loops (15); the split and mix points have none.
inline const std::unordered_map<NodeCategory, CategoryId> kCategoryIdsByNodeCategory =
    detail::makeCategoryIdsByNodeCategory();
inline const std::unordered_map<QString, CategoryId> kCategoryIdsByDisplayName =
    detail::makeCategoryIdsByDisplayName();
// The category of a unit that no category holds.
inline const CategoryId kUnknownCategoryId = detail::makeCategoryId(NodeCategory::Unknown);

// Travels in the repository's change signal.
Q_DECLARE_METATYPE(CategoryId)
