/*
 * Groups the ids of the catalogue's units by device category and renders them as one JSON text.
 * For each unit, the category read from its definition goes through productProfileCategory(),
 * which answers with the device's name for it or with nothing, and nothing drops the unit. The ids
 * gather in a map and are then written out in the order of kProfileOrder. The tables therefore
 * have to agree: a profile category named in a row but absent from kProfileOrder would be
 * collected and never written.
 */
#include "DemoDevice/DemoDeviceProductProfile.h"

#include "dsp4-acd/Acds/AcdDefinitionTexts.h"
#include "dsp4-utility/QuarneDebug.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

namespace zorv {

namespace {

struct CategoryRow
{
    std::string_view catalogueCategory;
    std::string_view profileCategory;
};

// The catalogue files its amps as one category; the device offers them as combos. Distortion, overdrive
// and fuzz pedals are the device's "vexabox" units.
constexpr std::array<CategoryRow, 10> kCategories{{
    {"amp", "combos"},
    {"dist", "vexabox"},
    {"modulation", "modulation"},
    {"delay", "delay"},
    {"reverb", "reverb"},
    {"dynamicRange", "dynamicRange"},
    {"filter", "filter"},
    {"pitch", "pitch"},
    {"cabsim", "cabinets"},
    {"fxloop", "fxLoops"},
}};

// Matched by unit id, because the catalogue category "utility" alone does not tell where a unit
// belongs.
struct UnitRow
{
    std::string_view quarneId;
    std::string_view profileCategory;
};

// The utility units are filed one by one: those not listed here are no block a user places.
constexpr std::array<UnitRow, 2> kUtilityUnits{{
    {"ACD_ExternalCab", "cabinets"},
    {"ACD_UserIRZQV", "IR"},
}};

// The order in which the profile lists its categories.
constexpr std::array<std::string_view, 11> kProfileOrder{"combos",   "vexabox",      "modulation", "delay",
                                                         "reverb",   "dynamicRange", "filter",     "pitch",
                                                         "cabinets", "IR",           "fxLoops"};

// Yields an empty string when the text does not parse, lacks the key or holds something other than
// a string there. No row matches an empty category, so one bad definition costs only its own unit.
std::string catalogueCategoryOf(const char* quarneId, const char* definition)
{
    try {
        const auto document = nlohmann::json::parse(definition);
        return document.at("info").at("algoCategory").get<std::string>();
    } catch (const nlohmann::json::exception& e) {
        ZQ_ERROR("The unit definition of %s cannot be read for the product profile: %s", quarneId, e.what());
        return std::string();
    }
}

std::string buildProfile()
{
    std::map<std::string, std::vector<std::string>> units;
    const auto file = [&units](const char* quarneId, const std::string& catalogueCategory) {
        if (const auto category = productProfileCategory(catalogueCategory, quarneId)) {
            units[*category].emplace_back(quarneId);
        }
    };
    for (const AcdDefinitionText& entry : kListedAcdTexts) {
        if (!offersUnit(entry.quarneId)) {
            continue;
        }
        file(entry.quarneId, catalogueCategoryOf(entry.quarneId, entry.text));
    }
    // Of the built-in units only the effects loops are blocks; the split and mix points belong to every
    // signal path and are never offered.
    for (const AcdCddTextPair& entry : kBuiltInDefinitionPairs) {
        const std::string category = catalogueCategoryOf(entry.quarneId, entry.acdText);
        // Compared in the catalogue's spelling, "fxloop"; filing then turns it into the device's
        // "fxLoops".
        if (category == "fxloop") {
            file(entry.quarneId, category);
        }
    }

    nlohmann::json categories = nlohmann::json::array();
    for (const std::string_view name : kProfileOrder) {
        auto found = units.find(std::string(name));
        // A category without units is left out altogether instead of being listed with an empty
        // array.
        if (found == units.end()) {
            continue;
        }
        // The map orders only the categories; the ids still stand in the order the catalogue
        // tables gave them.
        std::sort(found->second.begin(), found->second.end());
        nlohmann::json dspUnits = nlohmann::json::array();
        for (const std::string& quarneId : found->second) {
            dspUnits.push_back({{"QuarneId", quarneId}});
        }
        categories.push_back({{"categoryName", std::string(name)}, {"dspUnits", std::move(dspUnits)}});
    }
    return nlohmann::json{{"effectCategories", std::move(categories)}}.dump();
}

} // namespace

bool offersUnit(std::string_view quarneId)
{
    return cddDefinitionText(quarneId) != nullptr;
}

std::optional<std::string> productProfileCategory(std::string_view catalogueCategory,
                                                  std::string_view quarneId)
{
    // Utility units are settled here and never reach the category table: "utility" with
    // "ACD_UserIRZQV" gives "IR", and with an id not listed gives nothing.
    if (catalogueCategory == "utility") {
        for (const UnitRow& row : kUtilityUnits) {
            if (row.quarneId == quarneId) {
                return std::string(row.profileCategory);
            }
        }
        return std::nullopt;
    }
    for (const CategoryRow& row : kCategories) {
        if (row.catalogueCategory == catalogueCategory) {
            return std::string(row.profileCategory);
        }
    }
    return std::nullopt;
}

const std::string& demoProductProfileJson()
{
    // A local static is initialised once even when several threads call at the same time, and the
    // returned reference stays valid until the program's static objects are destroyed.
    static const std::string profile = buildProfile();
    return profile;
}

} // namespace zorv
