#pragma once

#include "Shared/AssignmentTypes.h"
#include "zq-vexa-shared/source/FootswitchAssignments/FootswitchFunctions.h"

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace zorv {

// A preset's footswitch functions: for each of the 20 addresses (footswitches 0 to 9, then their alternate
// functions) an ordered list of at most five functions. A plain value, copied into signals; used on one
// thread at a time. Invalid addresses and indices are logged and refused; nothing here throws.
class FootswitchAssignments
{
public:
    static constexpr unsigned ADDRESS_COUNT = 20;
    static constexpr unsigned MAX_FUNCTIONS = 5;

    using FunctionList = std::vector<FootswitchFunction>;
    using Lists = std::array<FunctionList, ADDRESS_COUNT>;

    // Stores a copy at the index, first filling any gap before it with default amp control 1 functions.
    bool setAssignment(FootswitchAddress address, unsigned index, const FootswitchFunction& function);
    // Empty for an invalid address or index, or an index past the end of the list.
    std::optional<std::reference_wrapper<const FootswitchFunction>> getAssignment(FootswitchAddress address,
                                                                                  unsigned index) const;
    // Removes the entry; later entries move down by one. An index past the end returns false unlogged.
    bool clearAssignment(FootswitchAddress address, unsigned index);
    unsigned getAssignmentCount(FootswitchAddress address) const;

    // The lists in address order. Writers through this reference keep to MAX_FUNCTIONS per list.
    Lists& getUnderlying() { return mLists; }
    const Lists& getUnderlying() const { return mLists; }

    friend bool operator==(const FootswitchAssignments& lhs, const FootswitchAssignments& rhs)
    {
        return lhs.mLists == rhs.mLists;
    }
    friend bool operator!=(const FootswitchAssignments& lhs, const FootswitchAssignments& rhs)
    {
        return !(lhs == rhs);
    }

private:
    Lists mLists;
};

// An array of 20 arrays in address order, each holding that address's function objects in index order.
// Throws as the function writers do; the JSON value is then unchanged.
void to_json(nlohmann::json& json, const FootswitchAssignments& assignments);
// Appends to the target's lists (callers pass an empty set). Accepts 10 entries (footswitches only) or
// 20; each entry's elements go through parseFootswitchFunction. Throws zorv::Exception for too many
// entries or functions and the JSON library's errors for bad functions; the target is then unchanged.
void from_json(const nlohmann::json& json, FootswitchAssignments& assignments);

} // namespace zorv
