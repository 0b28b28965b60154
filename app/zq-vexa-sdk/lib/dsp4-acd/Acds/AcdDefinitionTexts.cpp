/*
 * Finds the embedded definition texts by unit id. Each lookup tries its sorted listed table by
 * binary search first, then scans the built-in pairs one by one, since those stand in the order of
 * adding and not of id.
 */
#include "dsp4-acd/Acds/AcdDefinitionTexts.h"

#include <algorithm>
#include <iterator>

namespace zorv {

namespace {

const AcdDefinitionText* findListed(const AcdDefinitionText* first, const AcdDefinitionText* last,
                                    std::string_view quarneId)
{
    // The tables are in ascending byte order of unit id, which is std::string_view's order.
    const auto* it =
        std::lower_bound(first, last, quarneId, [](const AcdDefinitionText& entry, std::string_view id) {
            return std::string_view(entry.quarneId) < id;
        });
    // The search stops at the first id not below the wanted one, which may be another unit or the
    // end. With entries "A" and "C", looking for "B" stops at "C", and the comparison turns that
    // into nullptr.
    return it != last && quarneId == it->quarneId ? it : nullptr;
}

const AcdCddTextPair* findBuiltIn(std::string_view quarneId)
{
    const auto* last = std::end(kBuiltInDefinitionPairs);
    const auto* it =
        std::find_if(std::begin(kBuiltInDefinitionPairs), last,
                     [quarneId](const AcdCddTextPair& pair) { return quarneId == pair.quarneId; });
    return it != last ? it : nullptr;
}

} // namespace

const char* acdDefinitionText(std::string_view quarneId)
{
    if (const auto* entry = findListed(std::begin(kListedAcdTexts), std::end(kListedAcdTexts), quarneId)) {
        return entry->text;
    }
    const auto* pair = findBuiltIn(quarneId);
    return pair != nullptr ? pair->acdText : nullptr;
}

const char* cddDefinitionText(std::string_view quarneId)
{
    if (const auto* entry = findListed(std::begin(kListedCddTexts), std::end(kListedCddTexts), quarneId)) {
        return entry->text;
    }
    // A unit that has only a listed unit definition gets here too, matches no pair and yields
    // nullptr.
    const auto* pair = findBuiltIn(quarneId);
    return pair != nullptr ? pair->cddText : nullptr;
}

const char* processorBudgetText()
{
    return kProcessorBudgetText;
}

} // namespace zorv
