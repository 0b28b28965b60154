/*
 * Parses the embedded definition texts once into a map by model id and checks them against
 * figures, orders and parameter tables written out here. That shared, read-only map is reached
 * through small lookups, which return a null JSON value when a parameter or control is absent.
 * Expected parameters are written as short signature strings, from which the ids owned by a
 * framework base are left out, so one comparison covers names, types, ranges and order. Several
 * totals depend on one another, so adding or removing a model changes more than one of them.
 */
#include "dsp4-acd/Acds/AcdDefinitionTexts.h"

#include "UnitTable.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

// Consistency of the embedded unit catalogue: every model of the unit table has its definitions, the
// catalogue's figures hold, each control fits the parameter it shows, the texts and parameter tables that
// the device fixes are carried unchanged, and the processor budget document is complete.

namespace {

using nlohmann::json;

// The order counts: the table test compares this list with the built-in definition pairs position
// by position. These nine models are not in the unit table, which is why the whole catalogue has
// 542 + 9 = 551 entries.
const std::vector<std::string> kBuiltIns = {"split1", "split2",      "split3",      "mix1",         "mix2",
                                            "mix3",   "ACD_FxLoop3", "ACD_FxLoop4", "ACD_FxLoop3_4"};

// The 68 cabinet ids in the order in which the definitions list them. The list serves three
// checks: the choices of "cabsimid" and "cab2simid" must equal it element by element, the
// impedance curve lists are this list followed by "User" and "None", and each id with "ACD_" in
// front must be a unit of its own. An id added here therefore needs all three in the definition
// texts.
const std::vector<std::string> kCabinetIds = {"Dostrum810Y",
                                              "OrrickTV115",
                                              "BlsVzkIV_WickerantTypeA",
                                              "BlsVzkIV_Porrick_Y12Z",
                                              "Talliver_412GRA_Wickerant_W12K",
                                              "Talliver_412GRA_Wickerant_W12_Q30",
                                              "British212Hollern",
                                              "Pramwell412TZQ",
                                              "Qor412W12K30",
                                              "Qor5150iii_412st",
                                              "Qor5150iii_4x12_Wickerant_W12_QOR",
                                              "Qrn57Velko",
                                              "Qrn57CustomMorrant_talbrane",
                                              "Qrn57MqtBlue",
                                              "Qrn65MqtHLQ",
                                              "Qrn65MqtKWAZ120f",
                                              "Qrn65KessaKWAZ120f",
                                              "Qrn68MqtW12N70",
                                              "Qrn68DalvoW10L30",
                                              "QrnTarnWick412Q30",
                                              "QrnOrrick115Neo",
                                              "QrnOrrick410Neo",
                                              "QrnOrrick610Neo",
                                              "QrnOrrick810Neo",
                                              "QrnOrrickHLQ",
                                              "QrnOrrick_Porrick_Special",
                                              "QrnBluesVzkLTD_PorrickSpecial",
                                              "QrnBrownDalvoreVXQ12",
                                              "QrnBrownDalvorePorY10Q",
                                              "QrnMqtRvbZqCream_w12neo",
                                              "QrnMqtRvb_y12j",
                                              "QrnDalvHLQ",
                                              "QrnDalvoreRvb_porrick",
                                              "QrnPlennRvb_f10l",
                                              "QrnQuellon100_412WPRT_q30",
                                              "QrnKssRvbZqCream_w12neo",
                                              "QrnKssRvb_Porrick_Y12J",
                                              "QrnKessaTal15",
                                              "QrnSzrrKng_f10lm",
                                              "QrnStarroKing_2x12_q30",
                                              "Qrn_Tarnwick_Wickerant_W12N_70",
                                              "WubboTop",
                                              "Nostel_DW4x12_Hollern_Q30",
                                              "Nostel_DW4x12_Q30_Hollern",
                                              "VJQPNX410",
                                              "Corbeck412Ravik",
                                              "Zandrel_112",
                                              "Trumbell_PLW_137_7014",
                                              "Brd1960aQ30",
                                              "Brd1960aQ30Alt",
                                              "Brd1960tvHLQ",
                                              "Brd212Tryx100",
                                              "Brd412Tryx100",
                                              "Brd412W1265",
                                              "BrdW12K30TWQ",
                                              "Bradwyn_PLK800_1960A",
                                              "Hsk412DMMTClosed",
                                              "Hsk_MkIIWPlus_OJP12T",
                                              "Hsk_DornavexTrad_WickerantQ30",
                                              "Bdw_Vantrel_Slant_Wickerant_W12Vintage",
                                              "SelvinDLW412",
                                              "Gorrish5150_4x12_Wentmoor_1200",
                                              "Nubbick210",
                                              "VatTessaChorus_VNQ120",
                                              "Ket_4x12_Slant_W12K",
                                              "Dunnavel2x12Vertical",
                                              "RelmKV30_Wickerant_W12_Alinco_Blue",
                                              "RelmKV30_Wickerant_Hollern"};

// Twenty names, "off" first. Definitions must repeat them in this order, because the controls
// refer to them by position: in the fixed text of ACD_EchoMachine the choice shown as ".1/2" is
// third and maps to index 3, which is "dottedHalf" here, while the plain "1/2" after it maps to
// index 2.
const std::vector<std::string> kNoteDivisions = {"off",
                                                 "whole",
                                                 "half",
                                                 "dottedHalf",
                                                 "halfNoteTriplet",
                                                 "quarter",
                                                 "dottedQuarter",
                                                 "quarterNoteTriplet",
                                                 "eighth",
                                                 "dottedEighth",
                                                 "eighthNoteTriplet",
                                                 "sixteenthNote",
                                                 "dottedSixteenthNote",
                                                 "sixteenthNoteTriplet",
                                                 "thirtySecondsNote",
                                                 "dottedThirtySecondsNote",
                                                 "thirtySecondsNoteTriplet",
                                                 "sixtyFourthsNote",
                                                 "dottedSixtyFourthsNote",
                                                 "sixtyFourthsNoteTriplet"};

// The ids that ownedByBase counts as the framework's for every family. The synth test also filters
// by this set directly.
const std::set<std::string> kCommonIds = {"bypass", "bypassType", "clipState", "muteInput", "muteOutput"};
// Eighteen ids: eight settings that exist once for each of the two cabinets, such as "hpf" and
// "hpfcab2", plus the switch for the second cabinet and the blend between them. They count as the
// base's only in the two cabinet amp families; in ACD_CabSimZQV the same ids are the unit's own
// parameters.
const std::vector<std::string> kCabinetPairIds = {
    "cabsimid",    "cabsim2enabled",  "cab2simid", "mic",         "miccab2", "micposition", "micpositioncab2",
    "micdistance", "micdistancecab2", "micaxis",   "micaxiscab2", "hpf",     "hpfcab2",     "lpf",
    "lpfcab2",     "pancab1",         "pancab2",   "dualcabblend"};

// One model put together from up to three sources: its unit definition, its control definition and
// its row in the unit table. The built-in units have no row, so they keep the defaults below, with
// listed and unitClass false and an empty category. Tests that count table units must therefore
// skip entries that are not listed.
struct Unit
{
    json acd;
    json cdd; // null when the model has no control definition
    bool listed = false;
    bool unitClass = false;
    std::string category;
};

// Every model of the catalogue, parsed once.
const std::map<std::string, Unit>& catalogue()
{
    // A function-local static is built on the first call and stays until the program ends, so the
    // references that the lookups return remain valid throughout. A text that does not parse
    // throws from here, and the next call then tries the initialisation again.
    static const std::map<std::string, Unit> units = [] {
        std::map<std::string, Unit> all;
        for (const auto& entry : zorv::kListedAcdTexts) {
            all[entry.quarneId].acd = json::parse(entry.text);
            all[entry.quarneId].listed = true;
        }
        for (const auto& entry : zorv::kListedCddTexts) {
            // operator[] creates the entry when the id is new, so the passes do not depend on each
            // other's order. It also means that a control text or table row without a unit
            // definition would show up as an extra model with a null acd; the set comparisons of
            // the table test and the total of 551 catch that.
            all[entry.quarneId].cdd = json::parse(entry.text);
        }
        for (const auto& pair : zorv::kBuiltInDefinitionPairs) {
            all[pair.quarneId].acd = json::parse(pair.acdText);
            all[pair.quarneId].cdd = json::parse(pair.cddText);
        }
        for (const auto& row : catalogue_test::kUnitTable) {
            auto& unit = all[std::string(row.quarneId)];
            unit.unitClass = row.unitClass;
            unit.category = std::string(row.category);
        }
        return all;
    }();
    return units;
}

const Unit& unit(const std::string& id)
{
    // An unknown id throws std::out_of_range, which GoogleTest reports as a failure of the running
    // test. A misspelt id in an expectation thus cannot pass as an empty definition.
    return catalogue().at(id);
}

const json& parameter(const json& acd, const std::string& controlId)
{
    // Linear search that returns the first match. Whether an id occurs twice is checked
    // separately, in the test that pairs controls with parameters.
    for (const auto& p : acd.at("parameters")) {
        if (p.at("controlId") == controlId) {
            return p;
        }
    }
    // The null value is static because the function returns a reference, which would dangle with a
    // local one. Callers test it with is_null(); going on with at() on it throws.
    static const json none;
    return none;
}

std::set<std::string> ownedByBase(const std::string& family)
{
    // Starts from the common ids and adds by family, giving 5 ids for a plain unit, 5 + 2 = 7 for
    // DspUnitACDAmp and 7 + 18 = 25 for the two cabinet families. A family that is not named here,
    // such as DspUnitACDConvEffect, gets the common five, so anything else its definitions list
    // counts as the unit's own.
    std::set<std::string> ids = kCommonIds;
    if (family == "DspUnitACDAmp" || family == "DspUnitACDAmpCabsim" ||
        family == "DspUnitACDAmpCabsimReverb") {
        ids.insert({"outputLevel", "gatePreset"});
    }
    if (family == "DspUnitACDAmpCabsim" || family == "DspUnitACDAmpCabsimReverb") {
        ids.insert(kCabinetPairIds.begin(), kCabinetPairIds.end());
    }
    return ids;
}

std::string number(double value)
{
    char text[32];
    // %g drops trailing zeros, so a bound written as 1 or as 1.0 gives the same "1", and 0.03
    // stays "0.03". It keeps six significant digits and turns to exponent form from 1000000
    // upwards, so expected signatures with such a bound would have to be written that way.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string joined(const std::vector<std::string>& items)
{
    std::string text;
    for (const auto& item : items) {
        // The separator goes in front of an item once there is text, so the result has no trailing
        // comma: three items "a", "b", "c" give "a,b,c".
        text += (text.empty() ? "" : ",") + item;
    }
    return text;
}

// "controlId(Name):c[min,max]", ":d[min,max]", ":b", ":s" or ":l{item,item}".
std::string signature(const json& p)
{
    // A parameter named "Gain" with the id "gain", continuous from 0 to 1, becomes
    // "gain(Gain):c[0,1]". The format has no blanks of its own, which lets ownSignature use a
    // blank as the separator.
    std::string text = p.at("controlId").get<std::string>() + "(" + p.at("name").get<std::string>() + "):";
    const auto type = p.at("controlType").get<std::string>();
    if (type == "continuous" || type == "discrete") {
        text += std::string(type == "continuous" ? "c" : "d") + "[" + number(p.at("min")) + "," +
                number(p.at("max")) + "]";
    } else if (type == "list") {
        text += "l{" + joined(p.at("listItems").get<std::vector<std::string>>()) + "}";
    } else {
        // Everything that is not numeric, a list or a bool is written as a string parameter. That
        // the type is one of the five known ones is checked by the test of the required keys.
        text += type == "bool" ? "b" : "s";
    }
    return text;
}

// The unit's own parameters (not owned by its framework base), as signatures separated by blanks.
std::string ownSignature(const std::string& id)
{
    // The definition's order is kept, so comparing two signatures also fails when parameters only
    // changed places. For ACD_FxLoop3 the definition lists "bypass" and "trails"; the first is a
    // common id and drops out, which leaves "trails(trails):b".
    const auto& acd = unit(id).acd;
    const auto owned = ownedByBase(acd.at("info").at("acdCategory"));
    std::string text;
    for (const auto& p : acd.at("parameters")) {
        if (owned.count(p.at("controlId")) == 0) {
            text += (text.empty() ? "" : " ") + signature(p);
        }
    }
    return text;
}

std::string list(const std::vector<std::string>& items)
{
    // Writes a list type exactly as signature does, so that expected texts can be put together
    // from vectors.
    return "l{" + joined(items) + "}";
}

const json& control(const json& cdd, const std::string& controlId)
{
    // The counterpart of parameter() for control definitions, with the same null result for an
    // absent id. The caller must pass a definition that is not null, since at("ui") throws on a
    // null one.
    for (const auto& element : cdd.at("ui")) {
        if (element.at("controlId") == controlId) {
            return element;
        }
    }
    static const json none;
    return none;
}

// Compares the sorted definition tables with the unit table as sets and checks the order within
// each table separately. The set of ids is built from the unit table first, and its size of 542 is
// asserted before anything is compared with it.
TEST(AcdDataCatalogueTables, HoldEveryModelOfTheUnitTableInOrder)
{
    std::set<std::string> table;
    for (const auto& row : catalogue_test::kUnitTable) {
        table.insert(std::string(row.quarneId));
    }
    ASSERT_EQ(table.size(), 542u);

    std::set<std::string> listed;
    for (std::size_t i = 0; i < zorv::kListedAcdTextCount; ++i) {
        const auto& entry = zorv::kListedAcdTexts[i];
        if (i > 0) {
            // Strictly ascending ids also rule out two entries with the same id, which the set
            // built below would silently merge.
            EXPECT_LT(std::string(zorv::kListedAcdTexts[i - 1].quarneId), std::string(entry.quarneId));
        }
        EXPECT_EQ(json::parse(entry.text).at("QuarneId"), entry.quarneId);
        listed.insert(entry.quarneId);
    }
    EXPECT_EQ(listed, table);
    // In ascending order this id comes last, since "P" sorts after the "A" of the "ACD_" ids. A
    // listed model whose id sorts after it would move it from the end and fail here.
    EXPECT_EQ(std::string(zorv::kListedAcdTexts[zorv::kListedAcdTextCount - 1].quarneId), "PLOV_Unknown");

    const std::set<std::string> withoutClass(catalogue_test::kControlDefinitionWithoutClass.begin(),
                                             catalogue_test::kControlDefinitionWithoutClass.end());
    std::set<std::string> expectedCdd;
    for (const auto& row : catalogue_test::kUnitTable) {
        const std::string id(row.quarneId);
        // A control definition is expected for each model with a unit class except ACD_SICZQV, and
        // for the models named in the separate list although they have no class. Building the
        // expected set from the table means that a new class without a control definition fails
        // the comparison below by name.
        if ((row.unitClass && id != "ACD_SICZQV") || withoutClass.count(id) != 0) {
            expectedCdd.insert(id);
        }
    }
    std::set<std::string> cdd;
    for (std::size_t i = 0; i < zorv::kListedCddTextCount; ++i) {
        const auto& entry = zorv::kListedCddTexts[i];
        if (i > 0) {
            EXPECT_LT(std::string(zorv::kListedCddTexts[i - 1].quarneId), std::string(entry.quarneId));
        }
        EXPECT_EQ(json::parse(entry.text).at("quarneId"), entry.quarneId);
        cdd.insert(entry.quarneId);
    }
    // Together with the nine built-in units this makes the 372 + 9 = 381 control definitions that
    // the later figures test counts.
    EXPECT_EQ(cdd.size(), 372u);
    EXPECT_EQ(cdd, expectedCdd);

    for (std::size_t i = 0; i < kBuiltIns.size(); ++i) {
        const auto& pair = zorv::kBuiltInDefinitionPairs[i];
        EXPECT_EQ(pair.quarneId, kBuiltIns[i]);
        // The two kinds of text spell the key differently: "QuarneId" in a unit definition,
        // "quarneId" in a control definition. JSON keys are case-sensitive and at() throws on a
        // missing one, so the spellings cannot be swapped.
        EXPECT_EQ(json::parse(pair.acdText).at("QuarneId"), kBuiltIns[i]);
        EXPECT_EQ(json::parse(pair.cddText).at("quarneId"), kBuiltIns[i]);
    }
}

// Runs the two lookup functions over each id of the catalogue and compares their texts with what
// was parsed straight from the tables. Ids that must not be found follow.
TEST(AcdDataCatalogueTables, LookUpAnyModelById)
{
    for (const auto& [id, u] : catalogue()) {
        const char* acd = zorv::acdDefinitionText(id);
        ASSERT_NE(acd, nullptr) << id;
        EXPECT_EQ(json::parse(acd), u.acd) << id;
        const char* cdd = zorv::cddDefinitionText(id);
        // Holds both ways: a model with a control definition must be found, and one without must
        // give a null pointer rather than an empty text.
        EXPECT_EQ(cdd != nullptr, !u.cdd.is_null()) << id;
    }
    EXPECT_EQ(catalogue().size(), 551u);
    EXPECT_EQ(zorv::acdDefinitionText("ACD_NoSuchUnit"), nullptr);
    EXPECT_EQ(zorv::acdDefinitionText(""), nullptr);
    // A real id with its last letter missing. A lookup that matched by prefix, or returned the
    // nearest entry of the sorted table, would find ACD_EchoMachine here.
    EXPECT_EQ(zorv::acdDefinitionText("ACD_EchoMachin"), nullptr);
    EXPECT_EQ(zorv::cddDefinitionText("ACD_SICZQV"), nullptr);
    EXPECT_NE(zorv::cddDefinitionText("mix3"), nullptr);
    EXPECT_STREQ(zorv::processorBudgetText(), zorv::kProcessorBudgetText);
}

// Checks presence and type of the keys in all 551 unit definitions. ASSERT is used where the
// following lines would have nothing to work on, and SCOPED_TRACE adds the model's id to each
// failure message.
TEST(AcdDataUnitDefinitions, CarryEveryKeyTheReaderRequires)
{
    for (const auto& [id, u] : catalogue()) {
        SCOPED_TRACE(id);
        const auto& acd = u.acd;
        ASSERT_TRUE(acd.at("QuarneId").is_string());
        const auto& info = acd.at("info");
        for (const char* key : {"tapTempo", "tapTempoParam", "algoRootFolder", "algoName", "algoCategory",
                                "acdCategory", "tapTempoParam2"}) {
            EXPECT_TRUE(info.at(key).is_string()) << key;
        }
        ASSERT_TRUE(info.at("comments").is_array());
        const auto& io = acd.at("io");
        EXPECT_TRUE(io.at("hasBypass").is_boolean());
        EXPECT_EQ(io.at("inputs"), 2);
        EXPECT_EQ(io.at("outputs"), 2);
        // rfind with position 0 can match only at the start, which makes it a prefix test. Units
        // whose id starts with "split" or "mix" must say that they have no bypass, and the others
        // that they have one.
        EXPECT_EQ(io.at("hasBypass").get<bool>(), id.rfind("split", 0) != 0 && id.rfind("mix", 0) != 0);
        ASSERT_TRUE(acd.at("parameters").is_array());
        for (const auto& p : acd.at("parameters")) {
            EXPECT_TRUE(p.at("name").is_string());
            EXPECT_TRUE(p.at("controlId").is_string());
            const auto type = p.at("controlType").get<std::string>();
            // Each of the three optional keys is tied to the type in both directions: a numeric
            // parameter must have "min" and "max" and no other type may carry them, and
            // "listItems" goes with lists alone. signature() relies on this when it picks the keys
            // to read.
            const bool numeric = type == "continuous" || type == "discrete";
            EXPECT_EQ(p.contains("min"), numeric) << p;
            EXPECT_EQ(p.contains("max"), numeric) << p;
            EXPECT_EQ(p.contains("listItems"), type == "list") << p;
            if (numeric) {
                EXPECT_TRUE(p.at("min").is_number() && p.at("max").is_number()) << p;
            }
            EXPECT_TRUE(type == "continuous" || type == "discrete" || type == "bool" || type == "list" ||
                        type == "string")
                << p;
        }
        // The built-in units are left out, as their comments differ; the fixed text of
        // ACD_FxLoop3, for one, has an empty comment array.
        if (u.listed) {
            EXPECT_EQ(info.at("comments"), json::array({"This file is auto generated"}));
            EXPECT_TRUE(io.at("hasBypass").get<bool>());
        }
    }
    EXPECT_EQ(unit("PLOV_Unknown").acd.at("parameters"), json::array());
}

// Counts features over the 542 listed models and compares the totals at the end. Conditions that
// tie one key to another are checked for each model inside the loop, so a failure there names the
// model, whereas a wrong total only says that something changed.
TEST(AcdDataUnitDefinitions, MatchTheCatalogueFigures)
{
    std::map<std::string, int> categories;
    std::map<std::string, int> families;
    std::set<std::string> roots;
    int additionalInfo = 0, seamless = 0, seamlessWithDelay = 0, seamlessTrue = 0, impedance = 0;
    int forwarding = 0, tapUnits = 0;
    std::map<std::string, int> parameterCounts;
    for (const auto& [id, u] : catalogue()) {
        SCOPED_TRACE(id);
        const auto& info = u.acd.at("info");
        // Keeps the nine built-in units out of the totals. Their categories and families, such as
        // "fxloop" and "na" in ACD_FxLoop3, are not among those expected below.
        if (!u.listed) {
            continue;
        }
        ++categories[info.at("algoCategory")];
        ++families[info.at("acdCategory")];
        EXPECT_EQ(info.at("algoCategory"), u.category);
        roots.insert(info.at("algoRootFolder"));
        if (u.category == "cabsim") {
            EXPECT_EQ(info.at("algoRootFolder"), "CabSimZQV");
            EXPECT_EQ(info.at("algoName"), "CabSimZQV");
        }
        if (u.acd.contains("additionalInfo")) {
            ++additionalInfo;
            EXPECT_EQ(u.acd.at("additionalInfo"), json::parse(R"({"dependentParams":[]})"));
        }
        if (info.contains("seamless")) {
            ++seamless;
            // Counted only inside the "seamless" branch, so of the 42 models with that key, 41
            // also carry delay bounds and one does not.
            seamlessWithDelay += info.contains("MINDELAY") ? 1 : 0;
            seamlessTrue += info.at("seamless").get<bool>() ? 1 : 0;
        }
        if (info.contains("impedance")) {
            ++impedance;
            for (const char* key : {"impedance", "capacitance"}) {
                const auto text = info.at(key).get<std::string>();
                std::size_t used = 0;
                // The value is stored as text. stod stops at the first character that it cannot
                // use and reports how many it read, so "1000000" gives 7 of 7, while a text such
                // as "47k" would give 2 of 3 and fail on the next line.
                EXPECT_GE(std::stod(text, &used), 0.0);
                EXPECT_EQ(used, text.size()) << text;
            }
        }
        if (info.contains("bypassForwarding")) {
            ++forwarding;
            EXPECT_TRUE(info.at("bypassForwarding").get<bool>());
        }
        // Only the fallback unit's fixed text goes without it.
        EXPECT_EQ(info.contains("tapTempoParam3"), id != "PLOV_Unknown");
        if (info.at("tapTempo") != "none") {
            ++tapUnits;
        }
        // Models of these two families, 55 + 50 = 105 of them, have neither a unit class nor a
        // control definition.
        const bool jvrOrWmx =
            info.at("acdCategory") == "DspUnitACDAmpJVR" || info.at("acdCategory") == "DspUnitACDAmpWMX";
        if (jvrOrWmx) {
            EXPECT_FALSE(u.unitClass);
            EXPECT_TRUE(u.cdd.is_null());
        }
        for (const auto& p : u.acd.at("parameters")) {
            ++parameterCounts[p.at("controlId")];
        }
        const auto& bypassType = parameter(u.acd, "bypassType");
        if (!bypassType.is_null()) {
            EXPECT_EQ(bypassType.at("listItems"), json::parse(R"(["Pre","Post","PostNoPreKill"])"));
        }
        const auto& gate = parameter(u.acd, "gatePreset");
        // Both directions again: each amp has a gate preset and no other category has one. The
        // count of 255 is the same for the category and the parameter below.
        EXPECT_EQ(gate.is_null(), u.category != "amp");
        if (!gate.is_null()) {
            EXPECT_EQ(gate.at("listItems"), json::parse(R"(["off","low","mid","high","super"])"));
        }
        for (const char* id2 : {"cabsimid", "cab2simid"}) {
            const auto& cab = parameter(u.acd, id2);
            if (!cab.is_null()) {
                // Compared as vectors, so the order of the cabinets matters as well as their
                // names.
                EXPECT_EQ(cab.at("listItems").get<std::vector<std::string>>(), kCabinetIds);
            }
        }
        const auto& division = parameter(u.acd, "noteDivision");
        if (!division.is_null()) {
            EXPECT_EQ(division.at("listItems").get<std::vector<std::string>>(), kNoteDivisions);
            // A note division makes sense only with a tempo binding, so a model that lists one
            // must name a kind other than "none".
            EXPECT_NE(info.at("tapTempo"), "none");
        }
    }
    // The ten categories add up to the 542 listed models. Comparing whole maps also catches a new
    // category that is spelt differently from the known ones.
    const std::map<std::string, int> expectedCategories = {
        {"amp", 255},       {"cabsim", 69}, {"dist", 46},  {"reverb", 40},       {"delay", 39},
        {"modulation", 38}, {"filter", 20}, {"pitch", 18}, {"dynamicRange", 12}, {"utility", 5}};
    EXPECT_EQ(categories, expectedCategories);
    // These add up to 542 too. The five amp families give 81 + 60 + 55 + 50 + 9 = 255, the same as
    // the "amp" category above, so moving a model between an amp family and another one has to
    // change both tables.
    const std::map<std::string, int> expectedFamilies = {{"", 276},
                                                         {"DspUnitACDAmp", 81},
                                                         {"DspUnitACDAmpCabsim", 60},
                                                         {"DspUnitACDAmpJVR", 55},
                                                         {"DspUnitACDAmpWMX", 50},
                                                         {"DspUnitACDConvEffect", 11},
                                                         {"DspUnitACDAmpCabsimReverb", 9}};
    EXPECT_EQ(families, expectedFamilies);
    EXPECT_EQ(roots.size(), 276u);
    EXPECT_EQ(additionalInfo, 42);
    EXPECT_EQ(seamless, 42);
    EXPECT_EQ(seamlessWithDelay, 41);
    EXPECT_EQ(seamlessTrue, 25);
    EXPECT_EQ(impedance, 37);
    EXPECT_EQ(forwarding, 1);
    EXPECT_EQ(tapUnits, 75);
    // One less than the 542 listed models, because PLOV_Unknown has an empty parameter list.
    for (const char* id : {"clipState", "muteInput", "muteOutput"}) {
        EXPECT_EQ(parameterCounts[id], 541) << id;
    }
    EXPECT_EQ(parameterCounts["bypass"] + 3, 489); // the effects loops carry it too
    EXPECT_EQ(parameterCounts["bypassType"], 486);
    EXPECT_EQ(parameterCounts["gatePreset"], 255);
    // One tap time for each of the 75 tempo-bound models. "noteDivision" occurs in only 66 of
    // them, as nine models tap two or three parameters and use numbered or left and right names
    // instead: 66 + 9 = 75.
    EXPECT_EQ(parameterCounts["tapTime"], 75);
    EXPECT_EQ(parameterCounts["noteDivision"], 66);
    EXPECT_EQ(parameterCounts["file"], 1);
}

// Checks the split between the parameters that a unit class defines itself and those that its
// framework base supplies, for the listed models that have a class.
TEST(AcdDataUnitDefinitions, GiveTheUnitClassesTheirOwnParameters)
{
    std::map<std::string, int> classes;
    int own = 0;
    for (const auto& [id, u] : catalogue()) {
        if (!u.listed || !u.unitClass) {
            continue;
        }
        const auto family = u.acd.at("info").at("acdCategory").get<std::string>();
        ++classes[family];
        const auto owned = ownedByBase(family);
        bool baseSeen = false;
        for (const auto& p : u.acd.at("parameters")) {
            const bool isOwned = owned.count(p.at("controlId")) != 0;
            // The parameters that the base owns stand after the unit's own.
            EXPECT_FALSE(baseSeen && !isOwned) << id << " " << p.at("controlId");
            // Once a base parameter has been seen the flag stays set, so any own parameter after
            // it fails the check above. An order of own, own, base, base passes; own, base, own
            // fails at the third.
            baseSeen = baseSeen || isOwned;
            own += isOwned ? 0 : 1;
        }
        for (const auto& ownedId : owned) {
            // The reverse check: each id that ownedByBase names for the family must really be in
            // the definition, so for a cabinet amp all 25 have to be there.
            EXPECT_FALSE(parameter(u.acd, ownedId).is_null()) << id << " lacks " << ownedId;
        }
    }
    // The families add up to 225 + 10 + 55 + 53 + 9 = 352 unit classes. The two families without
    // classes, JVR and WMX, do not appear at all.
    const std::map<std::string, int> expected = {{"", 225},
                                                 {"DspUnitACDConvEffect", 10},
                                                 {"DspUnitACDAmp", 55},
                                                 {"DspUnitACDAmpCabsim", 53},
                                                 {"DspUnitACDAmpCabsimReverb", 9}};
    EXPECT_EQ(classes, expected);
    EXPECT_EQ(own, 2398);
}

// Walks through all control definitions, counts how parameters are displayed and checks the form
// of each display range. Models without a control definition are skipped.
TEST(AcdDataControlDefinitions, MatchTheCatalogueFigures)
{
    // Compared at the end with the sets that were really seen. An unknown name in a definition
    // fails, and so does a name in these sets that no definition uses any more. The units include
    // both "dB" and "db", and both "s" and "Sec", since the texts are compared as they stand.
    const std::set<std::string> tapers = {"t50", "t20", "t5", "t20r", "t30", "t10", "t25"};
    const std::set<std::string> units = {"Hz", "dB",      "ms", "",  "semi",    "cents",
                                         "Q",  "Percent", "db", "s", "degrees", "Sec"};
    std::map<std::string, int> displayTypes;
    std::set<std::string> tapersSeen, unitsSeen;
    int definitions = 0, thirdNames = 0;
    for (const auto& [id, u] : catalogue()) {
        if (u.cdd.is_null()) {
            continue;
        }
        SCOPED_TRACE(id);
        ++definitions;
        const auto& info = u.cdd.at("info");
        EXPECT_EQ(info.at("comments"), "");
        EXPECT_FALSE(info.contains("graphic"));
        EXPECT_TRUE(info.at("displayNames").at("name32").is_string());
        EXPECT_TRUE(info.at("displayNames").at("name8").is_string());
        for (const auto& element : u.cdd.at("ui")) {
            ++displayTypes[element.at("displayType")];
            EXPECT_TRUE(element.at("controlId").is_string());
            EXPECT_TRUE(element.at("displayNames").at("name32").is_string());
            EXPECT_TRUE(element.at("displayNames").at("name8").is_string());
            thirdNames += element.at("displayNames").contains("name3") ? 1 : 0;
            EXPECT_FALSE(element.contains("cabIds"));
            if (element.contains("displayMap")) {
                const auto& map = element.at("displayMap");
                // The six keys are "min", "max", "step", "taper", "units" and "precision"; each is
                // read below, so with the size fixed there is no room for a further one.
                EXPECT_EQ(map.size(), 6u);
                for (const char* key : {"min", "max", "step"}) {
                    EXPECT_TRUE(map.at(key).is_number()) << key;
                }
                EXPECT_NE(map.at("step").get<float>(), 0.0f);
                // The step's sign follows the direction of the range. A display from 30 to 1500
                // needs a positive step, one that runs from a higher to a lower number needs a
                // negative one, and a step of zero is excluded above because it would never move.
                EXPECT_EQ(map.at("step").get<float>() < 0,
                          map.at("min").get<float>() > map.at("max").get<float>());
                tapersSeen.insert(map.at("taper").get<std::string>());
                unitsSeen.insert(map.at("units").get<std::string>());
                EXPECT_TRUE(map.at("precision").is_number_integer());
                EXPECT_LE(map.at("precision").get<int>(), 2);
            }
            // value() supplies an empty array when the key is missing, so a control without
            // choices passes through the loop without a check.
            for (const auto& choice : element.value("displayListItems", json::array())) {
                EXPECT_TRUE(choice.at("name32").is_string());
                EXPECT_TRUE(choice.at("name8").is_string());
            }
            if (element.contains("acdMap")) {
                EXPECT_TRUE(element.at("acdMap").at("min").is_number());
                EXPECT_TRUE(element.at("acdMap").at("max").is_number());
            }
        }
    }
    // The 372 listed control definitions and the nine of the built-in units.
    EXPECT_EQ(definitions, 381);
    const std::map<std::string, int> expected = {{"knob", 2236},
                                                 {"multi", 1084},
                                                 {"multiPositionKnob", 6},
                                                 {"2PositionToggle", 709},
                                                 {"3PositionToggle", 27},
                                                 {"slider", 121},
                                                 {"cab", 134},
                                                 {"meter", 2}};
    EXPECT_EQ(displayTypes, expected);
    EXPECT_EQ(tapersSeen, tapers);
    EXPECT_EQ(unitsSeen, units);
    // Counts the controls that carry a third, extra name beside the two that are required; exactly
    // one does.
    EXPECT_EQ(thirdNames, 1);
    const auto& unknown = unit("PLOV_Unknown").cdd;
    EXPECT_EQ(unknown.at("ui"), json::array());
    EXPECT_EQ(unknown.at("info").at("displayNames"),
              json::parse(R"({"name32":"Unknown","name8":"Unknown"})"));
}

// The control types that each display type shows.
bool showable(const std::string& displayType, const std::string& controlType)
{
    // For instance, a bool fits only a two-position toggle, and a string parameter only "multi".
    // The toggle also admits a continuous parameter, which the next test limits to a single case.
    static const std::map<std::string, std::set<std::string>> pairs = {
        {"knob", {"continuous"}},
        {"multi", {"list", "discrete", "string"}},
        {"multiPositionKnob", {"discrete"}},
        {"2PositionToggle", {"bool", "list", "discrete", "continuous"}},
        {"3PositionToggle", {"discrete", "list"}},
        {"slider", {"continuous"}},
        {"cab", {"list"}},
        {"meter", {"continuous"}}};
    // A display type that is not in the table gives false, so a new one fails for each control
    // that uses it until it is added here.
    const auto it = pairs.find(displayType);
    return it != pairs.end() && it->second.count(controlType) != 0;
}

// Joins the two definitions of each model by control id. The first half checks the parameters
// alone and runs for all models; the second needs a control definition and checks display type,
// choices and value mapping against the parameter.
TEST(AcdDataControlDefinitions, PairEachControlWithItsParameter)
{
    int withoutParameter = 0, continuousSwitches = 0;
    for (const auto& [id, u] : catalogue()) {
        SCOPED_TRACE(id);
        std::set<std::string> parameterIds;
        for (const auto& p : u.acd.at("parameters")) {
            const auto cid = p.at("controlId").get<std::string>();
            // insert reports false in its second member when the id is already in the set, which
            // turns the insertion itself into the check for duplicates.
            EXPECT_TRUE(parameterIds.insert(cid).second) << "parameter twice: " << cid;
            if (p.contains("min")) {
                // The generated classes start at the middle of the range; it must lie inside.
                const float lo = p.at("min"), hi = p.at("max");
                EXPECT_LE(lo, hi) << cid;
                // A discrete range from 0 to 5 starts at trunc(2.5) = 2 and one from 1 to 8 at
                // trunc(4.5) = 4, while a continuous range from -24 to 12 starts at -6.
                const float middle =
                    p.at("controlType") == "discrete" ? std::trunc((lo + hi) / 2) : (lo + hi) / 2;
                EXPECT_TRUE(middle >= lo && middle <= hi) << cid;
            }
            if (p.contains("listItems")) {
                const auto items = p.at("listItems").get<std::vector<std::string>>();
                EXPECT_FALSE(items.empty()) << cid;
                // A list parameter's value is the item's text, so two equal items could not be
                // told apart. The set drops repeats, and a smaller size than the vector's shows
                // that there were some.
                EXPECT_EQ(std::set<std::string>(items.begin(), items.end()).size(), items.size())
                    << "list wire values repeat: " << cid;
            }
        }
        // From here on a control definition is needed; models without one have had their
        // parameters checked already.
        if (u.cdd.is_null()) {
            continue;
        }
        const auto owned = ownedByBase(u.acd.at("info").at("acdCategory"));
        std::set<std::string> shown;
        for (const auto& element : u.cdd.at("ui")) {
            const auto cid = element.at("controlId").get<std::string>();
            EXPECT_TRUE(shown.insert(cid).second) << "control twice: " << cid;
            const auto& p = parameter(u.acd, cid);
            if (p.is_null()) {
                ++withoutParameter;
                // Only ACD_LoFi may have controls that no parameter backs. Such a control is
                // counted and then skipped, because the checks below all read the parameter; the
                // total is fixed at four after the loop.
                EXPECT_EQ(id, "ACD_LoFi") << cid;
                continue;
            }
            const auto type = p.at("controlType").get<std::string>();
            const auto displayType = element.at("displayType").get<std::string>();
            EXPECT_TRUE(showable(displayType, type)) << cid << " " << displayType << " " << type;
            const auto choices = element.value("displayListItems", json::array());
            // The map gives, for each displayed choice, the parameter value that it selects. For
            // the bypass type of ACD_EchoMachine the choices "Off" and "On" map to 1 and 0, that
            // is to "Post" and "Pre" in the parameter's list, so the display can use another order
            // than the parameter.
            if (element.contains("acdListMap")) {
                const auto map = element.at("acdListMap").get<std::vector<int>>();
                EXPECT_EQ(map.size(), choices.size()) << cid;
                for (int index : map) {
                    // What a mapped number means depends on the parameter: a position in the list,
                    // the value itself for a discrete parameter, and for the other types one of
                    // the two ends 0 and 1.
                    if (type == "list") {
                        EXPECT_TRUE(index >= 0 && index < int(p.at("listItems").size())) << cid;
                    } else if (type == "discrete") {
                        EXPECT_TRUE(index >= p.at("min").get<int>() && index <= p.at("max").get<int>())
                            << cid;
                    } else {
                        EXPECT_TRUE(index == 0 || index == 1) << cid;
                    }
                }
                // No two choices may select the same value; otherwise the display could not tell
                // which of them is active.
                EXPECT_EQ(std::set<int>(map.begin(), map.end()).size(), map.size()) << cid;
            } else if (!choices.empty() && type == "list") {
                // Without a map the choice's position is the list position, so each item needs
                // exactly one label.
                EXPECT_EQ(choices.size(), p.at("listItems").size()) << cid;
            } else if (!choices.empty() && type == "discrete") {
                // Without a map the position is also the value, which works only for a range that
                // starts at 0. A range from 0 to 15 then needs 15 + 1 = 16 choices.
                EXPECT_EQ(p.at("min"), 0) << cid;
                EXPECT_EQ(int(choices.size()), p.at("max").get<int>() + 1) << cid;
            } else if (!choices.empty() && type == "bool") {
                EXPECT_EQ(choices.size(), 2u) << cid;
            }
            // The one continuous parameter shown as a switch must map its two choices to 1 and 0;
            // the total of one is checked at the end.
            if (type == "continuous" && displayType == "2PositionToggle") {
                ++continuousSwitches;
                EXPECT_EQ(element.at("acdListMap"), json::parse("[1,0]"));
            }
            if (displayType == "cab") {
                EXPECT_TRUE(cid == "cabsimid" || cid == "cab2simid") << cid;
            }
        }
        // Every parameter of the unit's own is shown; the framework's parameters and the tap time may not be.
        for (const auto& cid : parameterIds) {
            if (owned.count(cid) == 0 && cid != "tapTime") {
                // A unit that gains a parameter without a control fails here with the parameter's
                // id.
                EXPECT_EQ(shown.count(cid), 1u) << "not shown: " << cid;
            }
        }
    }
    EXPECT_EQ(withoutParameter, 4);
    EXPECT_EQ(continuousSwitches, 1);
}

// Compares whole texts character by character. That also covers what the parsed comparisons do not
// see, such as the order of keys, the spacing and whether a number is written as 1500.0 or 1500.
TEST(AcdDataFixedTexts, AreEmbeddedExactly)
{
    EXPECT_STREQ(
        zorv::acdDefinitionText("ACD_EchoMachine"),
        R"({"QuarneId":"ACD_EchoMachine","info":{"algoName":"EchoMachine","algoCategory":"delay","acdCategory":"","tapTempo":"time","tapTempoParam":"Time","tapTempoParam2":"none","tapTempoParam3":"none","algoRootFolder":"EchoMachine","MINDELAY":0.03,"MAXDELAY":1.5,"seamless":true,"comments":["This file is auto generated"]},"io":{"hasBypass":true,"inputs":2,"outputs":2},"additionalInfo":{"dependentParams":[]},"parameters":[{"name":"Time","controlId":"time","controlType":"continuous","min":0.03,"max":1.5},{"name":"Feedback","controlId":"feedback","controlType":"continuous","min":0,"max":1},{"name":"Mix","controlId":"mix","controlType":"continuous","min":0,"max":1},{"name":"TapTime","controlId":"tapTime","controlType":"continuous","min":0.03,"max":1.5},{"name":"NoteDivision","controlId":"noteDivision","controlType":"list","listItems":["off","whole","half","dottedHalf","halfNoteTriplet","quarter","dottedQuarter","quarterNoteTriplet","eighth","dottedEighth","eighthNoteTriplet","sixteenthNote","dottedSixteenthNote","sixteenthNoteTriplet","thirtySecondsNote","dottedThirtySecondsNote","thirtySecondsNoteTriplet","sixtyFourthsNote","dottedSixtyFourthsNote","sixtyFourthsNoteTriplet"]},{"name":"Bypass","controlId":"bypass","controlType":"bool"},{"name":"BypassType","controlId":"bypassType","controlType":"list","listItems":["Pre","Post","PostNoPreKill"]},{"name":"ClipState","controlId":"clipState","controlType":"bool"},{"name":"MuteInput","controlId":"muteInput","controlType":"bool"},{"name":"MuteOutput","controlId":"muteOutput","controlType":"bool"}]})");
    EXPECT_STREQ(
        zorv::acdDefinitionText("ACD_FxLoop3"),
        R"({"QuarneId":"ACD_FxLoop3","info":{"algoName":"ACD_FxLoop3","algoCategory":"fxloop","acdCategory":"na","tapTempo":"none","tapTempoParam":"none","tapTempoParam2":"none","algoRootFolder":"na","comments":[]},"io":{"hasBypass":true,"inputs":2,"outputs":2},"parameters":[{"name":"Bypass","controlId":"bypass","controlType":"bool"},{"name":"trails","controlId":"trails","controlType":"bool"}]})");
    EXPECT_STREQ(
        zorv::acdDefinitionText("PLOV_Unknown"),
        R"({"QuarneId":"PLOV_Unknown","info":{"algoName":"Empty","algoCategory":"utility","acdCategory":"","tapTempo":"none","tapTempoParam":"none","tapTempoParam2":"none","algoRootFolder":"Unknown","comments":["This file is auto generated"]},"io":{"hasBypass":true,"inputs":2,"outputs":2},"parameters":[]})");
    EXPECT_STREQ(
        zorv::cddDefinitionText("ACD_EchoMachine"),
        R"({"quarneId":"ACD_EchoMachine","info":{"comments":"","displayNames":{"name32":"Faddler","name8":"Faddler"}},"ui":[{"controlId":"bypass","displayNames":{"name32":"Bypass","name8":"Bypass"},"displayType":"2PositionToggle","displayListItems":[{"name32":"Off","name8":""},{"name32":"On","name8":""}]},{"controlId":"time","displayNames":{"name32":"Time","name8":"Time"},"displayType":"knob","displayMap":{"max":1500.0,"min":30.0,"step":1.0,"taper":"t50","units":"ms","precision":0}},{"controlId":"feedback","displayNames":{"name32":"Feedback","name8":"Feedback"},"displayType":"knob"},{"controlId":"mix","displayNames":{"name32":"Mix","name8":"Mix"},"displayType":"knob"},{"controlId":"noteDivision","displayNames":{"name32":"Tap Div","name8":"Tap Div"},"displayType":"multi","displayListItems":[{"name32":"Off","name8":""},{"name32":"1","name8":""},{"name32":".1/2","name8":""},{"name32":"1/2","name8":""},{"name32":"1/2T","name8":""},{"name32":".1/4","name8":""},{"name32":"1/4","name8":""},{"name32":"1/4T","name8":""},{"name32":".1/8","name8":""},{"name32":"1/8","name8":""},{"name32":"1/8T","name8":""},{"name32":".1/16","name8":""},{"name32":"1/16","name8":""},{"name32":"1/16T","name8":""},{"name32":".1/32","name8":""},{"name32":"1/32","name8":""},{"name32":"1/32T","name8":""},{"name32":".1/64","name8":""},{"name32":"1/64","name8":""},{"name32":"1/64T","name8":""}],"acdListMap":[0,1,3,2,4,6,5,7,9,8,10,12,11,13,15,14,16,18,17,19]},{"controlId":"bypassType","displayNames":{"name32":"Spillover","name8":"Spillover"},"displayType":"2PositionToggle","displayListItems":[{"name32":"Off","name8":""},{"name32":"On","name8":""}],"acdListMap":[1,0]}]})");
    EXPECT_STREQ(
        zorv::cddDefinitionText("ACD_CabSimZQV"),
        R"({"quarneId":"ACD_CabSimZQV","info":{"comments":"","displayNames":{"name32":"Cabinet","name8":"Cabinet"}},"ui":[{"controlId":"bypass","displayNames":{"name32":"Bypass","name8":"Bypass"},"displayType":"2PositionToggle","displayListItems":[{"name32":"Off","name8":""},{"name32":"On","name8":""}]},{"controlId":"mic","displayNames":{"name32":"Mic","name8":"Mic"},"displayType":"multi"},{"controlId":"micposition","displayNames":{"name32":"Mic Position","name8":"Mic Pos"},"displayType":"multi"},{"controlId":"micdistance","displayNames":{"name32":"Mic Distance","name8":"Mic Dis"},"displayType":"multi"},{"controlId":"micaxis","displayNames":{"name32":"Mic Axis","name8":"Mic Axis"},"displayType":"multi"},{"controlId":"lpf","displayNames":{"name32":"High Cut","name8":"High Cut"},"displayType":"knob","displayMap":{"max":20000.0,"min":1000.0,"step":100,"taper":"t50","units":"Hz","precision":0}},{"controlId":"hpf","displayNames":{"name32":"Low Cut","name8":"Low Cut"},"displayType":"knob","displayMap":{"max":500.0,"min":20.0,"step":1,"taper":"t50","units":"Hz","precision":0}},{"controlId":"miccab2","displayNames":{"name32":"Mic 2","name8":"Mic 2"},"displayType":"multi"},{"controlId":"micpositioncab2","displayNames":{"name32":"Mic 2 Position","name8":"Mic 2 Position"},"displayType":"multi"},{"controlId":"micdistancecab2","displayNames":{"name32":"Mic 2 Distance","name8":"Mic 2 Distance"},"displayType":"multi"},{"controlId":"micaxiscab2","displayNames":{"name32":"Mic 2 Axis","name8":"Mic 2 Axis"},"displayType":"multi"},{"controlId":"lpfcab2","displayNames":{"name32":"High Cut 2","name8":"High Cut 2"},"displayType":"knob","displayMap":{"max":20000.0,"min":1000.0,"step":100,"taper":"t50","units":"Hz","precision":0}},{"controlId":"hpfcab2","displayNames":{"name32":"Low Cut 2","name8":"Low Cut 2"},"displayType":"knob","displayMap":{"max":500.0,"min":20.0,"step":1,"taper":"t50","units":"Hz","precision":0}},{"controlId":"cabsim2enabled","displayNames":{"name32":"Enable Mic 2","name8":"Enable Mic 2"},"displayType":"2PositionToggle","displayListItems":[{"name32":"Off","name8":""},{"name32":"On","name8":""}]},{"controlId":"pancab1","displayNames":{"name32":"Pan 1","name8":"Pan 1"},"displayType":"knob"},{"controlId":"pancab2","displayNames":{"name32":"Pan 2","name8":"Pan 2"},"displayType":"knob"},{"controlId":"dualcabblend","displayNames":{"name32":"Blend","name8":"Blend"},"displayType":"knob"},{"controlId":"cabsimid","displayNames":{"name32":"Cabinet","name8":"Cabinet"},"displayType":"cab"},{"controlId":"cab2simid","displayNames":{"name32":"Cabinet","name8":"Cabinet"},"displayType":"cab"}]})");
    const std::string mixer =
        R"({"quarneId":"mix1","info":{"comments":"","displayNames":{"name32":"Mixer","name8":"Mixer"}},"ui":[{"controlId":"levelA","displayNames":{"name32":"Level A","name8":"Level A"},"displayType":"knob"},{"controlId":"toneA","displayNames":{"name32":"Tone A","name8":"Tone A"},"displayType":"knob"},{"controlId":"panA","displayNames":{"name32":"Pan A","name8":"Pan A"},"displayType":"knob","displayMap":{"min":-50,"max":50,"step":1,"taper":"t50","units":"","precision":0}},{"controlId":"levelB","displayNames":{"name32":"Level B","name8":"Level B"},"displayType":"knob"},{"controlId":"toneB","displayNames":{"name32":"Tone B","name8":"Tone B"},"displayType":"knob"},{"controlId":"panB","displayNames":{"name32":"Pan B","name8":"Pan B"},"displayType":"knob","displayMap":{"min":-50,"max":50,"step":1,"taper":"t50","units":"","precision":0}},{"controlId":"mainLevel","displayNames":{"name32":"Main Level","name8":"Main Level"},"displayType":"knob"}]})";
    // The right side is a std::string, so this compares characters and not pointers.
    EXPECT_EQ(zorv::cddDefinitionText("mix1"), mixer);
    for (const char* id : {"mix2", "mix3"}) {
        auto text = mixer;
        // The first "mix1" in the text is the id itself, and four characters are replaced by the
        // new one. The three mixers may therefore differ in nothing but their id.
        text.replace(text.find("mix1"), 4, id);
        EXPECT_EQ(zorv::cddDefinitionText(id), text);
    }
}

// Checks the nine built-in units in three groups. Units of a group share one definition apart from
// their id and, for the effects loops, their titles.
TEST(AcdDataBuiltInUnits, FollowTheirTable)
{
    for (const char* id : {"split1", "split2", "split3"}) {
        const auto& acd = unit(id).acd;
        EXPECT_EQ(acd.at("info").at("algoName"), "ACD_SplitData");
        EXPECT_EQ(acd.at("info").at("acdCategory"), "DspUnitACDAmp");
        EXPECT_EQ(acd.at("info").at("algoRootFolder"), "KV30");
        // The splitters belong to the family DspUnitACDAmp, so an output level or a gate preset in
        // their definitions would count as the base's and be missing from this text.
        EXPECT_EQ(ownSignature(id), "balanceA(BalanceA):c[0,1] balanceB(BalanceB):c[0,1] "
                                    "enableXover(EnableCrossover):b levelA(LevelA):c[0,1] levelB(LevelB):c[0,1] "
                                    "xoverFreq(CrossoverFrequency):c[20,15000]");
        const auto& cdd = unit(id).cdd;
        EXPECT_EQ(cdd.at("info").at("displayNames").at("name32"), "Splitter");
        EXPECT_EQ(control(cdd, "enableXover").at("displayType"), "2PositionToggle");
        EXPECT_EQ(control(cdd, "balanceA").at("displayNames").at("name32"), "Pan A");
        EXPECT_EQ(control(cdd, "xoverFreq").at("displayMap").at("units"), "Hz");
    }
    for (const char* id : {"mix1", "mix2", "mix3"}) {
        EXPECT_EQ(unit(id).acd.at("info").at("algoName"), "ACD_MixData");
        EXPECT_FALSE(unit(id).acd.at("io").at("hasBypass").get<bool>());
        EXPECT_EQ(unit(id).acd.at("parameters").size(), 7u);
    }
    // Long title first, then the short one. They differ only for the stereo unit.
    const std::map<std::string, std::pair<std::string, std::string>> loops = {
        {"ACD_FxLoop3", {"FX Loop 3", "FX Loop 3"}},
        {"ACD_FxLoop4", {"FX Loop 4", "FX Loop 4"}},
        {"ACD_FxLoop3_4", {"FX Loop 3+4 Stereo", "FX Loop 3+4"}}};
    for (const auto& [id, title] : loops) {
        EXPECT_EQ(unit(id).acd.at("info").at("algoName"), id);
        // The loop units also register clip flags and jack switches in their constructors, but
        // their definitions describe only the trails switch besides the common ids.
        EXPECT_EQ(ownSignature(id), "trails(trails):b");
        const auto& cdd = unit(id).cdd;
        EXPECT_EQ(cdd.at("info").at("displayNames").at("name32"), title.first);
        EXPECT_EQ(cdd.at("info").at("displayNames").at("name8"), title.second);
        EXPECT_EQ(control(cdd, "trails").at("displayNames").at("name32"), "Spillover");
    }
}

// Writes a run of numbered parameters for an expected signature. Each item starts with a blank, so
// the result can be appended straight to a text that does not end in one.
std::string floats(const std::string& prefix, int count, const std::string& range, int first = 1)
{
    std::string text;
    for (int n = first; n < first + count; ++n) {
        std::string item = prefix;
        // Replaces every '#' and not just the first, since the number occurs in both the id and
        // the name: for n = 1 "step#fc(Step#Fc):c[20,20000]" becomes
        // "step1fc(Step1Fc):c[20,20000]". The search can start over each time because the inserted
        // digits contain no '#'.
        for (auto at = item.find('#'); at != std::string::npos; at = item.find('#')) {
            item.replace(at, 1, std::to_string(n));
        }
        text += " " + item + range;
    }
    return text;
}

// Holds the parameter tables of selected units as signatures. Pieces that several units share are
// built once at the top, so a change in a shared piece has to hold for every unit that uses it.
TEST(AcdDataFamilyTables, AreCarriedExactly)
{
    const std::string markTwo =
        "gain(Gain):c[0,1] bright(Bright):b bassshift(BassShift):b bass(Bass):c[0,1] mid(Mid):c[0,1] "
        "treb(Treb):c[0,1] trebshift(TrebShift):b deep(Deep):b leadbright(LeadBright):b "
        "mastervolume(MasterVolume):c[0,1] lowgeq(LowGEQ):c[-12,12] lowmidgeq(LowMidGEQ):c[-12,12] "
        "midgeq(MidGEQ):c[-12,12] highmidgeq(HighMidGEQ):c[-12,12] highgeq(HighGEQ):c[-12,12] "
        "enablegeq(EnableGEQ):b presence(Presence):c[0,1] sag(Sag):d[0,2]";
    const std::string mics = list({"z414", "q23", "bo20", "j121", "tg421", "lu7b", "lu57"});
    const std::string positions = list({"cap", "capEdge", "cone", "coneEdge"});
    const std::string distances =
        list({"0inch", "05inch", "1inch", "2inch", "3inch", "4inch", "5inch", "6inch"});
    const std::string axes = list({"on_axis", "off_axis"});
    const std::string cabs = list(kCabinetIds);
    // The 68 cabinets followed by two further choices, 70 in all. The order is part of the
    // expectation.
    std::vector<std::string> curves = kCabinetIds;
    curves.insert(curves.end(), {"User", "None"});
    const std::string response =
        "hpf(HPF):c[20,500] lowfreq(LowFreq):c[20,500] lowfreqresonance(LowFreqResonance):c[0,12] "
        "lowfreqq(LowFreqQ):c[0.1,10] cabinetresonance(CabinetResonance):c[0,12] "
        "highfreq(HighFreq):c[1000,20000] "
        "highfreqresonance(HighFreqResonance):c[0,12] highfreqq(HighFreqQ):c[0.1,10] lpf(LPF):c[1000,20000] "
        "outputlevel(OutputLevel):c[-36,0]";
    const std::string convolution = "predelay(PreDelay):c[0,0.2] loweqfc(LowEQFc):c[0,1] "
                                    "higheqgain(HighEQGain):c[0,1] mix(Mix):c[0,1] stereo(Stereo):b";
    const std::string divisions = list(kNoteDivisions);
    std::string fiveBand;
    // Six parameters for each of five bands, and the level after the loop, make 31. Each band ends
    // with a blank, so that the next one, or the level, can follow directly. The first band starts
    // with "filter1type(Filter1Type):d[0,4]".
    for (int n = 1; n <= 5; ++n) {
        const auto b = "filter" + std::to_string(n), B = "Filter" + std::to_string(n);
        fiveBand += b + "type(" + B + "Type):d[0,4] " + b + "frequency(" + B + "Frequency):c[20,20000] " + b +
                    "q(" + B + "Q):c[0.1,10] " + b + "gaindb(" + B + "GainDB):c[-12,12] " + b + "order(" + B +
                    "Order):d[0,4] " + b + "bypass(" + B + "Bypass):b ";
    }
    fiveBand += "leveldb(LevelDB):c[-6,6]";

    // Maps a model id to its complete own signature. Both units that use the shared amp text need
    // only that text, since ids owned by their base are filtered out on the other side of the
    // comparison.
    const std::map<std::string, std::string> expected = {
        {"ACD_KV30Brilliant",
         "volume(Volume):c[0,1] treble(Treble):c[0,1] bass(Bass):c[0,1] cut(Cut):c[0,1]"},
        {"ACD_MarkIIWClassAB", markTwo},
        {"ACD_MarkIIWClassABCabIR", markTwo},
        {"ACD_ZqPlennReverbVibratoCabIRConRvb",
         "volume(Volume):c[0,1] bass(Bass):c[0,1] mid(Mid):c[0,1] treb(Treb):c[0,1] brightsw(BrightSw):b "
         "reverb(Reverb):c[0,1] reverbmute(ReverbMute):b speed(Speed):c[0,1] intensity(Intensity):c[0,1] "
         "tremolomute(TremoloMute):b"},
        {"ACD_CabSimZQV",
         "cabsimid(CabSimID):" + cabs + " cabsim2enabled(CabSim2Enabled):b cab2simid(Cab2SimID):" + cabs +
             " mic(Mic):" + mics + " miccab2(MicCab2):" + mics + " micposition(MicPosition):" + positions +
             " micpositioncab2(MicPositionCab2):" + positions + " micdistance(MicDistance):" + distances +
             " micdistancecab2(MicDistanceCab2):" + distances + " micaxis(MicAxis):" + axes +
             " micaxiscab2(MicAxisCab2):" + axes +
             " hpf(HPF):c[20,500] hpfcab2(HPFCab2):c[20,500] lpf(LPF):c[1000,20000] "
             "lpfcab2(LPFCab2):c[1000,20000] pancab1(PanCab1):c[0,1] pancab2(PanCab2):c[0,1] "
             "dualcabblend(DualCabBlend):c[0,1]"},
        {"ACD_OrvenEchoStereo",
         "delaytime(DelayTime):c[0.03,1.5] sustain(Sustain):c[0,1] recordlevel(RecordLevel):c[0,1] "
         "mix(Mix):c[0,1] "
         "bass(Bass):c[0,1] treble(Treble):c[0,1] mode(Mode):d[0,6] noiselevel(NoiseLevel):c[0,1] "
         "wowflutter(WowFlutter):c[0,1] bypassed(Bypassed):b panhead1(PanHead1):c[0,1] "
         "panhead2(PanHead2):c[0,1] "
         "panhead3(PanHead3):c[0,1] tapTime(TapTime):c[0.03,1.5] noteDivision(NoteDivision):" +
             divisions},
        {"ACD_StepFilter",
         "delaytime(DelayTime):c[0.02,2] filtertype(FilterType):d[0,2] depth(Depth):c[0,1] "
         "stepsmoothness(StepSmoothness):c[0,1] numsteps(NumSteps):d[1,8] stereo(Stereo):c[0,1] "
         "randomizeorder(RandomizeOrder):c[0,1] restartsequence(RestartSequence):b mix(Mix):c[0,1] "
         "speedglitch(SpeedGlitch):c[0,1] resonance(Resonance):c[0.1,20]" +
             floats("step#fc(Step#Fc):c[20,20000]", 8, "") +
             " tapTime(TapTime):c[0.02,2] noteDivision(NoteDivision):" + divisions},
        {"ACD_Cremmont",
         "midfreq(MidFreq):c[0,1] midgain(MidGain):c[0,1] bassgain(BassGain):c[0,1] "
         "trebgain(TrebGain):c[0,1] presence(Presence):c[0,1] level(Level):c[0,1] gain(Gain):c[0,1] "
         "resonance(Resonance):c[0,1] boost(Boost):c[0,1] boostenable(BoostEnable):b"},
        {"ACD_Tavvle", "level(Level):c[0,1] gain(Gain):c[0,1] tone(Tone):c[0,1] mode(Mode):d[0,2]"},
        {"ACD_GeFuzzDrell", "gain(Gain):c[0,1] level(Level):c[0,1]"},
        {"ACD_DraskWimbrel", "gain(Gain):c[0,1] treble(Treble):c[0,1] output(Output):c[0,1]"},
        {"ACD_ZFQ1176",
         "input(Input):c[0,1] output(Output):c[0,1] blend(Blend):c[0,1] ratio(Ratio):" +
             list({"none", "4", "8", "12", "20", "4+8", "8+12", "12+20", "4+8+12", "8+12+20", "all"}) +
             " attack(Attack):c[0,1] release(Release):c[0,1] metermode(MeterMode):b "
             "gainreductionactive(GainReductionActive):b displaymetervalue(DisplayMeterValue):c[-20,3]"},
        {"ACD_FiveBandParamEQ", fiveBand},
        {"ACD_StepTremolo",
         "delaytime(DelayTime):c[0.02,2] depth(Depth):c[0,1] stepsmoothness(StepSmoothness):c[0,1] "
         "numsteps(NumSteps):d[1,8] stereo(Stereo):c[0,1] randomizeorder(RandomizeOrder):c[0,1] "
         "restartsequence(RestartSequence):b mix(Mix):c[0,1] speedglitch(SpeedGlitch):c[0,1]" +
             floats("step#gaindb(Step#GainDB):c[-100,0]", 8, "") +
             " tapTime(TapTime):c[0.02,2] "
             "noteDivision(NoteDivision):" +
             divisions},
        {"ACD_PitchSequencer",
         "delaytime(DelayTime):c[0.001,3] glide(Glide):c[0,1] numsteps(NumSteps):d[1,8] "
         "speedglitch(SpeedGlitch):c[0,1] pitchglitch(PitchGlitch):c[0,1] stereo(Stereo):c[0,1] "
         "randomizeorder(RandomizeOrder):c[0,1] restartsequence(RestartSequence):b mix(Mix):c[0,1] "
         "freeze(Freeze):d[0,2] freezemode(FreezeMode):d[0,2]" +
             floats("step#pitch(Step#Pitch):c[-12,12]", 8, "") +
             " tapTime(TapTime):c[0.001,3] "
             "noteDivision(NoteDivision):" +
             divisions},
        {"ACD_ZqAmbienceConv", convolution},
        {"ACD_ZqSpring63Conv", "dwell(Dwell):c[0,1] mixer(Mixer):c[0,1] tone(Tone):c[0,1]"},
        {"ACD_ZqSpring65Conv", "reverb(Reverb):c[0,1]"},
        {"ACD_ExternalCab", "sicid(SICID):" + list(curves) + " " + response},
        {"ACD_UserIRZQV", "file(File):s sicid(SICID):" + list(curves) + " " + response},
        {"ACD_SICZQV", "sicid(SICID):" + list(curves)},
    };
    // Each mismatch prints both signatures in full along with the id, so the differing parameter
    // can be read from the message.
    for (const auto& [id, signatureText] : expected) {
        EXPECT_EQ(ownSignature(id), signatureText) << id;
    }
    // Seven further convolution reverbs with the same five parameters as ACD_ZqAmbienceConv. Their
    // family is checked too, because it decides which ids count as the base's.
    for (const char* id :
         {"ACD_ZqCathedralConv", "ACD_ZqChamberConv", "ACD_ZqHallOfGrellConv", "ACD_ZqLumbrackHallConv",
          "ACD_ZqNewAgeHallConv", "ACD_ZqRichPlateConv", "ACD_ZqWarmPlateConv"}) {
        EXPECT_EQ(ownSignature(id), convolution) << id;
        EXPECT_EQ(unit(id).acd.at("info").at("acdCategory"), "DspUnitACDConvEffect");
    }
    for (const auto& cabinet : kCabinetIds) {
        // A single cabinet has one microphone, so its six parameters are the first-cabinet half of
        // the pairs, without the second cabinet's ids, the pan positions and the blend.
        EXPECT_EQ(ownSignature("ACD_" + cabinet),
                  "mic(Mic):" + mics + " micposition(MicPosition):" + positions +
                      " micdistance(MicDistance):" + distances + " micaxis(MicAxis):" + axes +
                      " hpf(HPF):c[20,500] lpf(LPF):c[1000,20000]")
            << cabinet;
    }
    // The parameters of the amp bases, as every amp definition lists them.
    for (const auto& [id, u] : catalogue()) {
        const auto family = u.acd.at("info").at("acdCategory").get<std::string>();
        if (!u.listed || u.category != "amp") {
            continue;
        }
        EXPECT_EQ(signature(parameter(u.acd, "outputLevel")), "outputLevel(OutputLevel):c[0,1]") << id;
        // A sample of three stands for the base's cabinet parameters: the cabinet list, a setting
        // of the second microphone and a range. That all of the ids are present is checked for the
        // class units in an earlier test.
        if (family == "DspUnitACDAmpCabsim" || family == "DspUnitACDAmpCabsimReverb") {
            EXPECT_EQ(signature(parameter(u.acd, "cabsimid")), "cabsimid(CabSimID):" + cabs) << id;
            EXPECT_EQ(signature(parameter(u.acd, "micaxiscab2")), "micaxiscab2(MicAxisCab2):" + axes) << id;
            EXPECT_EQ(signature(parameter(u.acd, "lpfcab2")), "lpfcab2(LPFCab2):c[1000,20000]") << id;
        }
    }
}

// Checks the controls of the two cabinet utility units in full: order, labels, display range and
// unit. Both use the same knob table; one has a file control in addition.
TEST(AcdDataFamilyTables, GiveTheUtilityUnitsTheirControls)
{
    // One expected knob. The display ranges in the table repeat the parameter ranges of the shared
    // response signature, so what is shown here is the parameter's own value. Elsewhere the two
    // can differ: the time knob of ACD_EchoMachine shows 30 to 1500 ms for a parameter from 0.03
    // to 1.5.
    struct Knob
    {
        const char* id;
        const char* label;
        const char* shortLabel;
        double min, max, step;
        const char* units;
        int precision;
    };
    const std::vector<Knob> knobs = {
        {"hpf", "Low Cut", "Low Cut", 20, 500, 1, "Hz", 0},
        {"lowfreq", "Low Freq", "Low Freq", 20, 500, 1, "Hz", 0},
        {"lowfreqresonance", "LF Res", "LF Res", 0, 12, 0.1, "dB", 1},
        {"lowfreqq", "LF Q", "LF Q", 0.1, 10, 0.1, "", 1},
        {"cabinetresonance", "Cabinet Resonance", "Cab Res", 0, 12, 0.1, "dB", 1},
        {"highfreq", "High Freq", "High Freq", 1000, 20000, 100, "Hz", 0},
        {"highfreqresonance", "HF Res", "HF Res", 0, 12, 0.1, "dB", 1},
        {"highfreqq", "HF Q", "HF Q", 0.1, 10, 0.1, "", 1},
        {"lpf", "High Cut", "High Cut", 1000, 20000, 100, "Hz", 0},
        {"outputlevel", "Level", "Level", -36, 0, 1, "dB", 0}};
    for (const char* id : {"ACD_ExternalCab", "ACD_UserIRZQV"}) {
        const auto& ui = unit(id).cdd.at("ui");
        std::vector<std::string> order;
        for (const auto& element : ui) {
            order.push_back(element.at("controlId"));
        }
        std::vector<std::string> expectedOrder = {"sicid", "bypass"};
        if (std::string(id) == "ACD_UserIRZQV") {
            // Puts the file control in front, so the expected order for this unit is "file",
            // "sicid", "bypass" and then the ten knobs, 13 controls in all.
            expectedOrder.insert(expectedOrder.begin(), "file");
            // The key must be present with an empty array; at() would throw if it were missing.
            EXPECT_EQ(control(unit(id).cdd, "file").at("displayListItems"), json::array());
        }
        for (const auto& k : knobs) {
            expectedOrder.push_back(k.id);
            const auto& element = control(unit(id).cdd, k.id);
            EXPECT_EQ(element.at("displayType"), "knob");
            EXPECT_EQ(element.at("displayNames").at("name32"), k.label);
            EXPECT_EQ(element.at("displayNames").at("name8"), k.shortLabel);
            const auto& map = element.at("displayMap");
            // Both sides are narrowed to float and compared with a tolerance of a few units in the
            // last place, so a step of 0.1 does not fail over its rounding.
            EXPECT_FLOAT_EQ(map.at("min").get<float>(), float(k.min)) << k.id;
            EXPECT_FLOAT_EQ(map.at("max").get<float>(), float(k.max)) << k.id;
            EXPECT_FLOAT_EQ(map.at("step").get<float>(), float(k.step)) << k.id;
            EXPECT_EQ(map.at("units"), k.units);
            EXPECT_EQ(map.at("taper"), "t50");
            EXPECT_EQ(map.at("precision"), k.precision);
            EXPECT_FALSE(element.contains("acdMap"));
        }
        // Compares the complete order at the end, after the loop has appended the knobs, so a
        // control too many is noticed as well as one too few.
        EXPECT_EQ(order, expectedOrder) << id;
        const auto& sic = control(unit(id).cdd, "sicid");
        EXPECT_EQ(sic.at("displayNames"),
                  json::parse(R"({"name32":"Speaker Impedance Curve","name8":"SIC"})"));
        EXPECT_EQ(sic.at("displayType"), "multi");
    }
    EXPECT_EQ(unit("ACD_ExternalCab").cdd.at("info").at("displayNames"),
              json::parse(R"({"name32":"External Cabinet","name8":"External Cab"})"));
    EXPECT_EQ(unit("ACD_UserIRZQV").cdd.at("info").at("displayNames"),
              json::parse(R"({"name32":"Impulse Response","name8":"Impulse Response"})"));
}

// Fixes the parameter order of the three synths and the names of their presets. The preset
// parameter is a number, and the name at that position is what the user sees.
TEST(AcdDataFamilyTables, SynthsListTheirVoicesAndParameters)
{
    // The position is the preset number: 0 is "Custom" and 15 is "Soaring Lead", which matches the
    // discrete range from 0 to 15 that is checked below. Inserting a name in the middle would give
    // the later numbers other names.
    const std::vector<std::string> voices = {
        "Custom",      "Brakkon Walker",  "Massive Bass", "Glide Synth", "Corrupt Transmission",
        "Wub",         "Vibraphone",      "8-Bit Bell",   "Shark Tooth", "Mello Flute",
        "Mello Cello", "Broken Computer", "Organ",        "Synth Bass",  "Marble Spill",
        "Soaring Lead"};
    // Parameter ids in definition order, with the tap time and the note divisions at the end. The
    // first synth has three rates and so three divisions, the other two have one of each.
    const std::map<std::string, std::vector<std::string>> order = {
        {"ACD_GuitarSynth", {"mastervolume",    "mix",
                             "spread",          "attack",
                             "lpffc",           "lpfq",
                             "lpfenvamount",    "lpfenvsensitivity",
                             "osc1waveform",    "osc2waveform",
                             "osc3waveform",    "osc1level",
                             "osc2level",       "osc3level",
                             "osc1pitch",       "osc2pitch",
                             "osc3pitch",       "detune",
                             "pitchwheel",      "filterlfoshape",
                             "filterlfodepth",  "ratehz1",
                             "pitchlfoshape",   "pitchlfodepth",
                             "ratehz2",         "volumelfoshape",
                             "volumelfodepth",  "ratehz3",
                             "synthfreeze",     "synthfreezeglissando",
                             "synthfreezemode", "preset",
                             "tapTime",         "noteDivision1",
                             "noteDivision2",   "noteDivision3"}},
        {"ACD_GuitarSynthLite",
         {"mastervolume",
          "mix",
          "spread",
          "attack",
          "lpffc",
          "lpfq",
          "lpfenvamount",
          "lpfenvsensitivity",
          "oscwaveform",
          "oscpitch",
          "pitchwheel",
          "lfodestination",
          "lfoshape",
          "lfodepth",
          "ratehz",
          "synthfreeze",
          "synthfreezeglissando",
          "synthfreezemode",
          "preset",
          "tapTime",
          "noteDivision"}},
        {"ACD_QuenNitSynth",
         {"quennit",
          "spread",
          "attack",
          "lpffc",
          "lpfq",
          "envamount",
          "envsensitivity",
          "envdestination",
          "osc1waveform",
          "osc1pitch",
          "pitchwheel",
          "lfoshape",
          "lfodepth",
          "ratehz",
          "lfodestination",
          "synthfreeze",
          "synthfreezeglissando",
          "synthfreezemode",
          "mastervolume",
          "mix",
          "preset",
          "tapTime",
          "noteDivision"}}};
    for (const auto& [id, ids] : order) {
        const auto& acd = unit(id).acd;
        std::vector<std::string> own;
        for (const auto& p : acd.at("parameters")) {
            // Filters by the common ids alone, so the tap time and the divisions stay in the list.
            if (kCommonIds.count(p.at("controlId")) == 0) {
                own.push_back(p.at("controlId"));
            }
        }
        EXPECT_EQ(own, ids) << id;
        const auto& preset = control(unit(id).cdd, "preset");
        std::vector<std::string> names;
        for (const auto& choice : preset.at("displayListItems")) {
            names.push_back(choice.at("name32"));
        }
        if (std::string(id) == "ACD_QuenNitSynth") {
            // Six names for the range from 0 to 5; this synth has presets of its own and does not
            // share the voice list.
            EXPECT_EQ(names, (std::vector<std::string>{"Custom", "Amplify", "Dubstep", "Sprechel", "Pimmeral",
                                                       "Grunge"}));
            EXPECT_EQ(signature(parameter(acd, "preset")), "preset(Preset):d[0,5]");
            EXPECT_EQ(signature(parameter(acd, "ratehz")), "ratehz(RateHz):c[0.01,20]");
        } else {
            EXPECT_EQ(names, voices);
            EXPECT_EQ(signature(parameter(acd, "preset")), "preset(Preset):d[0,15]");
        }
    }
    // These rates start at 0, while the tempo table below gives the same synths a lowest
    // tempo-bound rate of 0.01 Hz. The two bounds are separate entries of the definition.
    EXPECT_EQ(signature(parameter(unit("ACD_GuitarSynth").acd, "ratehz1")), "ratehz1(RateHz1):c[0,20]");
    EXPECT_EQ(signature(parameter(unit("ACD_GuitarSynthLite").acd, "ratehz")), "ratehz(RateHz):c[0,20]");
    // The new-unit values of the voice tables are the middles of these ranges.
    EXPECT_EQ(signature(parameter(unit("ACD_GuitarSynth").acd, "lpffc")), "lpffc(LPFFc):c[100,20000]");
    // The middle of -24 to 12 is -6, and of the filter range above (100 + 20000) / 2 = 10050. For
    // the other synth below, -36 to 0 gives -18 and 0 to 255 gives 127.5. Changing a range moves
    // the new-unit value with it.
    EXPECT_EQ(signature(parameter(unit("ACD_GuitarSynth").acd, "osc1pitch")),
              "osc1pitch(Osc1Pitch):c[-24,12]");
    EXPECT_EQ(signature(parameter(unit("ACD_QuenNitSynth").acd, "osc1pitch")),
              "osc1pitch(Osc1Pitch):c[-36,0]");
    EXPECT_EQ(signature(parameter(unit("ACD_QuenNitSynth").acd, "quennit")), "quennit(Quennit):c[0,255]");
}

// Expected tempo binding of one unit. The bounds are seconds for the kind "time" and Hz for
// "frequency", and the number of tapped ids decides which note division parameters the unit must
// have.
struct TapRow
{
    const char* id;
    const char* kind;
    std::vector<std::string> tapped; // control ids, in tapTempoParam order
    double lo, hi;
    int seamless; // -1 absent, 0 false, 1 true
};

// Checks, for each unit class with a tempo, that the info block, the parameter list and the tap
// time's range agree with one row of the table.
TEST(AcdDataFamilyTables, BindTheTempoAsListed)
{
    const std::vector<TapRow> rows = {
        {"ACD_AutoSwellDelay", "time", {"delaytime"}, 0.03, 1.5, 1},
        {"ACD_BoilerPlateMono", "time", {"delaytime"}, 0.001, 2, 1},
        {"ACD_BoilerPlateStereo", "time", {"delaytimeleft", "delaytimeright"}, 0.001, 2, 1},
        {"ACD_DynamicDelay", "time", {"delaytime"}, 0.03, 2, 1},
        {"ACD_EchoMachine", "time", {"time"}, 0.03, 1.5, 1},
        {"ACD_FTX2", "time", {"delaytime"}, 0.03, 1.5, 1},
        {"ACD_Hevlinor", "time", {"delay"}, 0.03, 1, 1},
        {"ACD_HevlinorStereo", "time", {"delayleft", "delayright"}, 0.03, 1, 1},
        {"ACD_HoldDelay", "time", {"time"}, 0.005, 2, 0},
        {"ACD_HoldDelayStereo", "time", {"delayleft", "delayright"}, 0.005, 2, 0},
        {"ACD_MarvollWDQ3", "time", {"delaytime"}, 0.03, 1.5, 1},
        {"ACD_MarvollWDQ3Stereo", "time", {"delaytimeleft", "delaytimeright"}, 0.03, 1.5, 1},
        {"ACD_ModDelay", "time", {"dlytime"}, 0.03, 2, 1},
        {"ACD_MultiplyDelay", "time", {"delayleft", "delayright"}, 0.005, 2, 0},
        {"ACD_MultiplyDelayMono", "time", {"delay"}, 0.005, 2, 0},
        {"ACD_OrvenEcho", "time", {"delaytime"}, 0.03, 1.5, 1},
        {"ACD_OrvenEchoStereo", "time", {"delaytime"}, 0.03, 1.5, 1},
        {"ACD_PruvDelay", "time", {"time"}, 0.001, 2, 1},
        {"ACD_PruvDelayStereo", "time", {"time"}, 0.001, 2, 1},
        {"ACD_Quaddrel", "time", {"delayleft", "delayright"}, 0.001, 2, 1},
        {"ACD_RackDelay", "time", {"time"}, 0.005, 5, 0},
        {"ACD_RackDelayStereo", "time", {"delayleft", "delayright"}, 0.005, 5, 0},
        {"ACD_Snevvel", "time", {"time"}, 0, 3, 0},
        {"ACD_SpectralDelay", "time", {"delaytime"}, 0, 1.5, 0},
        {"ACD_StepFilterDelay", "time", {"delaytimeleft", "delaytimeright"}, 0.001, 2, 1},
        {"ACD_ZqDelayFilter", "time", {"delaytime"}, 0.001, 2, 1},
        {"ACD_ZqDelayFilterStereo", "time", {"delaytime"}, 0.001, 2, 1},
        {"ACD_ZqPingPong", "time", {"delaytime"}, 0.001, 2, 1},
        {"ACD_ZqReverse", "time", {"dlytime"}, 0.03, 1.5, 1},
        {"ACD_StepFilter", "time", {"delaytime"}, 0.02, 2, -1},
        {"ACD_ChorusRJX2", "frequency", {"ratehz"}, 0.3, 4, -1},
        {"ACD_ChorusRJX2B", "frequency", {"ratehz"}, 0.3, 4, -1},
        {"ACD_ChorusRJX3", "frequency", {"ratehz"}, 0.3, 4, -1},
        {"ACD_Chorus_RJX5Mono", "frequency", {"rate"}, 0.257, 8.747, -1},
        {"ACD_Chorus_RJX5Stereo", "frequency", {"rate"}, 0.257, 8.747, -1},
        {"ACD_ElectricFallory", "frequency", {"ratehz"}, 0.0455, 11.5, -1},
        {"ACD_QorFlanger", "frequency", {"speed"}, 0.078, 8.26, -1},
        {"ACD_Flanger2p0Mono", "frequency", {"ratehz"}, 0.1, 12, -1},
        {"ACD_Flanger2p0Stereo", "frequency", {"ratehz"}, 0.1, 12, -1},
        {"ACD_VNQ120VibratoEffect", "frequency", {"speed"}, 0.958, 8.26, -1},
        {"ACD_LurreVerbTremolo", "frequency", {"ratehz"}, 0.975, 10.8, -1},
        {"ACD_PhaserJ90", "frequency", {"ratehz"}, 0.1, 10, -1},
        {"ACD_PhaserTQJ3", "frequency", {"rate"}, 0.1, 22, -1},
        {"ACD_SmallQuerrit", "frequency", {"ratehz"}, 0.15, 16, -1},
        {"ACD_StereoPanner", "frequency", {"rate"}, 0.5, 10, -1},
        {"ACD_TremoloBias", "frequency", {"ratehz"}, 0.75, 12, -1},
        {"ACD_TremoloHarmonic", "frequency", {"ratehz"}, 1.75, 8.5, -1},
        {"ACD_TremoloSine", "frequency", {"ratehz"}, 1.3, 10, -1},
        {"ACD_OssaVibe", "frequency", {"speed"}, 0, 8.3, -1},
        {"ACD_VibratoKPJ2", "frequency", {"ratehz"}, 2.4, 15, -1},
        {"ACD_GuitarSynth", "frequency", {"ratehz1", "ratehz2", "ratehz3"}, 0.01, 20, -1},
        {"ACD_GuitarSynthLite", "frequency", {"ratehz"}, 0.01, 20, -1},
        {"ACD_QuenNitSynth", "frequency", {"ratehz"}, 0.01, 20, -1},
        {"ACD_StepTremolo", "time", {"delaytime"}, 0.02, 2, -1},
        {"ACD_PitchSequencer", "time", {"delaytime"}, 0.001, 3, -1},
        {"ACD_ChromaticPitchShifter", "time", {"delay"}, 0, 0.5, 1},
        {"ACD_DiatonicPitchShifter", "time", {"delay"}, 0, 0.5, 1},
        {"ACD_GranularArp", "time", {"time"}, 0, 1, 0},
    };
    ASSERT_EQ(rows.size(), 58u);
    int classTapUnits = 0;
    for (const auto& [id, u] : catalogue()) {
        // Counted from the catalogue and not from the rows, so a new tempo-bound class fails here
        // until it gets a row. The other 75 - 58 = 17 tempo-bound models have no unit class.
        classTapUnits += u.listed && u.unitClass && u.acd.at("info").at("tapTempo") != "none" ? 1 : 0;
    }
    EXPECT_EQ(classTapUnits, 58);

    const char* paramKeys[] = {"tapTempoParam", "tapTempoParam2", "tapTempoParam3"};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        const auto& acd = unit(row.id).acd;
        const auto& info = acd.at("info");
        EXPECT_EQ(info.at("tapTempo"), row.kind);
        const bool time = std::string(row.kind) == "time";
        // The kind selects the pair of keys: a time unit must have the delay bounds and a rate
        // unit the Hz bounds, and at() throws if the expected pair is missing.
        EXPECT_FLOAT_EQ(info.at(time ? "MINDELAY" : "MIN_HZ").get<float>(), float(row.lo));
        EXPECT_FLOAT_EQ(info.at(time ? "MAXDELAY" : "MAX_HZ").get<float>(), float(row.hi));
        EXPECT_EQ(info.contains("seamless"), row.seamless >= 0);
        if (row.seamless >= 0) {
            EXPECT_EQ(info.at("seamless").get<bool>(), row.seamless == 1);
        }
        // The info names the tapped parameters by name, in order; none beyond them.
        std::vector<std::size_t> positions;
        for (std::size_t k = 0; k < 3; ++k) {
            // A missing key counts as "none", because the third one is absent from some
            // definitions. For a unit with one tapped parameter the second and third must both
            // come out as "none".
            const auto name = info.value(paramKeys[k], std::string("none"));
            if (k >= row.tapped.size()) {
                EXPECT_EQ(name, "none");
                continue;
            }
            const auto& p = parameter(acd, row.tapped[k]);
            ASSERT_FALSE(p.is_null()) << row.tapped[k];
            // The row gives the control id, while the info block refers to the parameter by its
            // name: "time" in the row, "Time" in the info of ACD_EchoMachine.
            EXPECT_EQ(p.at("name"), name);
            EXPECT_EQ(p.at("controlType"), "continuous");
        }
        // Tapped parameters, then "tapTime", then the division parameters.
        const auto& params = acd.at("parameters");
        std::vector<std::string> ids;
        for (const auto& p : params) {
            ids.push_back(p.at("controlId"));
        }
        const auto tapTime = std::find(ids.begin(), ids.end(), "tapTime");
        ASSERT_NE(tapTime, ids.end());
        for (const auto& tapped : row.tapped) {
            // Compares positions in the list: the iterator of the tapped id must come before that
            // of "tapTime". An id that is missing gives end(), which is not before it, and fails
            // too.
            EXPECT_LT(std::find(ids.begin(), ids.end(), tapped), tapTime) << tapped;
        }
        std::vector<std::string> divisions;
        if (row.tapped.size() == 1) {
            divisions = {"noteDivision"};
        } else if (row.tapped.size() == 2) {
            divisions = {"noteDivisionLeft", "noteDivisionRight"};
        } else {
            divisions = {"noteDivision1", "noteDivision2", "noteDivision3"};
        }
        for (std::size_t k = 0; k < divisions.size(); ++k) {
            // Makes sure that the position exists before the next line dereferences it; ASSERT
            // leaves the test when it does not.
            ASSERT_LT(std::size_t(tapTime - ids.begin()) + 1 + k, ids.size());
            EXPECT_EQ(*(tapTime + 1 + k), divisions[k]);
            EXPECT_EQ(parameter(acd, divisions[k]).at("listItems").get<std::vector<std::string>>(),
                      kNoteDivisions);
        }
        // The tap time's range: the time bounds, or the reciprocal rate bounds cut at 10 s.
        const auto& tap = parameter(acd, "tapTime");
        // For a rate the bounds swap places. From 0.3 to 4 Hz the tap time runs from 1 / 4 = 0.25
        // s to 1 / 0.3 = 3.33 s. From 0.01 to 20 Hz it runs from 0.05 s to 100 s, which is cut to
        // 10 s. A lowest rate of 0 has no reciprocal and takes the 10 s directly.
        const double tapMax = time ? row.hi : (row.lo <= 0 ? 10.0 : std::min(10.0, 1.0 / row.lo));
        const double tapMin = time ? row.lo : 1.0 / row.hi;
        // The tolerance of a millisecond allows for reciprocals that the definitions store
        // rounded.
        EXPECT_NEAR(tap.at("min").get<double>(), tapMin, 1e-3);
        EXPECT_NEAR(tap.at("max").get<double>(), tapMax, 1e-3);
    }
    // Here the parameter's own range starts at 0.02 although the unit's tempo bounds start at
    // 0.001, so a tapped parameter's range cannot be derived from the row.
    EXPECT_EQ(signature(parameter(unit("ACD_StepFilterDelay").acd, "delaytimeright")),
              "delaytimeright(DelayTimeRight):c[0.02,2]");
}

// Checks the input loads in both directions: a unit with an impedance entry and no family must be
// in the table with the same figures, and a unit without the entry must not be in it.
TEST(AcdDataFamilyTables, GiveTheInputLoads)
{
    // Impedance first, capacitance second, as numbers; the definitions hold both as text.
    const std::map<std::string, std::pair<double, double>> loads = {
        {"ACD_Arbolite", {1000000, 0}},        {"ACD_BluesHobbert", {687500, 0}},
        {"ACD_Cremmont", {993400, 220}},       {"ACD_DistortionTrine", {1000000, 60}},
        {"ACD_DolkHeadVrk", {36000, 0}},       {"ACD_DraskWimbrel", {1000000, 0}},
        {"ACD_GeFuzzDrell", {12000, 0}},       {"ACD_GreenTernishVrk", {45000, 0}},
        {"ACD_Halverd", {14000, 60}},          {"ACD_JorrelV3", {580000, 110}},
        {"ACD_Korvle", {1000000, 0}},          {"ACD_LQZ1", {401000, 3.5}},
        {"ACD_Marrowin", {824500, 0}},         {"ACD_Mulvane10", {420000, 0}},
        {"ACD_NWQ1", {322000, 47000}},         {"ACD_OrvenEcho", {1000000, 0}},
        {"ACD_OrvenEchoStereo", {1000000, 0}}, {"ACD_RoundFuzz", {12000, 0}},
        {"ACD_SoravalDrive", {1000000, 0}},    {"ACD_Tavvle", {1000000, 0}},
        {"ACD_Tib", {540000, 1000}},           {"ACD_TubeGallorn", {287000, 2.5}},
        {"ACD_TubeNorrin", {1000000, 47}},     {"ACD_Vossemar", {500000, 2}},
        {"ACD_VokDrive", {1000000, 0}},        {"ACD_QorFlanger", {480000, 0}},
        {"ACD_PhaserJ90", {480000, 0}},        {"ACD_SmallQuerrit", {1000000, 0}},
        {"ACD_OssaVibe", {44800, 0}}};
    int plainUnits = 0, amps = 0;
    for (const auto& [id, u] : catalogue()) {
        const auto& info = u.acd.at("info");
        if (!info.contains("impedance")) {
            EXPECT_EQ(loads.count(id), 0u) << id;
            continue;
        }
        // Only units without a framework family are compared figure by figure. The others must be
        // amps and are merely counted.
        if (info.at("acdCategory") == "") {
            ++plainUnits;
            ASSERT_EQ(loads.count(id), 1u) << id;
            EXPECT_DOUBLE_EQ(std::stod(info.at("impedance").get<std::string>()), loads.at(id).first) << id;
            EXPECT_DOUBLE_EQ(std::stod(info.at("capacitance").get<std::string>()), loads.at(id).second) << id;
            EXPECT_TRUE(u.unitClass) << id;
        } else {
            ++amps;
            EXPECT_EQ(u.category, "amp") << id;
        }
    }
    // Equal to the number of table rows, so each row has been matched by a unit. With the eight
    // amps this gives the 37 models with an impedance that the figures test counts.
    EXPECT_EQ(plainUnits, 29);
    EXPECT_EQ(amps, 8);
}

// Checks the budget document by itself first, with its ranges, rounding and single rows, and then
// against the catalogue in both directions, since neither side covers the other completely.
TEST(AcdDataProcessorBudget, ListsEveryOfferedModelOnce)
{
    const auto document = json::parse(zorv::kProcessorBudgetText);
    EXPECT_EQ(document.at("productId"), "zqVexa");
    EXPECT_FLOAT_EQ(document.at("utilizationBudget").get<float>(), 76.5f);
    const auto& rows = document.at("modules");
    ASSERT_EQ(rows.size(), 467u);

    std::map<std::string, double> costs;
    for (const auto& row : rows) {
        const auto id = row.at("quarneId").get<std::string>();
        const double cost = row.at("utilizationPercentage").get<double>();
        // emplace leaves an existing entry alone and returns false in its second member, so a
        // repeated id is reported and the first cost is kept.
        EXPECT_TRUE(costs.emplace(id, cost).second) << "two rows for " << id;
        EXPECT_GE(cost, 0.0) << id;
        EXPECT_LE(cost, 36.0) << id;
        // Allows one decimal place. A cost of 14.5 gives 145, which equals its rounded value;
        // 14.55 would give 145.5, half a unit away from it. The small tolerance absorbs the binary
        // rounding of the decimals.
        EXPECT_NEAR(cost * 10, std::round(cost * 10), 1e-6) << id;
        // An equivalence: the effects loops cost nothing, and no other model may have a cost of
        // zero. The next line does the same for the highest cost, which belongs to one synth
        // alone.
        EXPECT_EQ(cost == 0.0, id.rfind("ACD_FxLoop", 0) == 0) << id;
        EXPECT_EQ(cost == 36.0, id == "ACD_GuitarSynth") << id;
    }
    EXPECT_EQ(rows.back(), json::parse(R"({"quarneId":"PLOV_Unknown","utilizationPercentage":20})"));

    // Single costs that anchor the table. One amp appears in three forms, at 10.3 plain, 14.5 with
    // a cabinet and 32 with cabinet and reverb, so swapped rows would show.
    const std::map<std::string, double> telling = {{"ACD_FxLoop3", 0},
                                                   {"ACD_FxLoop4", 0},
                                                   {"ACD_FxLoop3_4", 0},
                                                   {"ACD_Boost", 1},
                                                   {"ACD_UserIRZQV", 4.1},
                                                   {"ACD_CabSimZQV", 4.2},
                                                   {"ACD_ExternalCab", 4.3},
                                                   {"ACD_MorrantReverb65Normal", 10.3},
                                                   {"ACD_MorrantReverb65NormalCabIR", 14.5},
                                                   {"ACD_MorrantReverb65VibratoCabIRConvRvb", 32},
                                                   {"ACD_GuitarSynth", 36},
                                                   {"PLOV_Unknown", 20}};
    for (const auto& [id, cost] : telling) {
        ASSERT_EQ(costs.count(id), 1u) << id;
        EXPECT_DOUBLE_EQ(costs.at(id), cost) << id;
    }

    // Budget rows whose ids the catalogue does not know. The list is compared exactly, so it has
    // to shrink when one of these models gets a definition.
    const std::set<std::string> undefined = {"ACD_CompressorSoftKnee",
                                             "ACD_MorrantReverb65BlondeVibrato",
                                             "ACD_QrnTarnWick_WickerantVType",
                                             "ACD_QrnPlennRvb_Meranti_f10l",
                                             "ACD_Bdw_Vantrel_Straight_Wickerant_W12Vintage",
                                             "ACD_PolyKestrow"};
    std::set<std::string> withoutDefinition;
    for (const auto& [id, cost] : costs) {
        if (catalogue().count(id) == 0) {
            withoutDefinition.insert(id);
        }
    }
    EXPECT_EQ(withoutDefinition, undefined);

    int withoutRow = 0, wmx = 0, jvr = 0;
    // The size is compared first: without it the subtraction would wrap around for an id shorter
    // than the suffix.
    auto endsWith = [](const std::string& text, const std::string& tail) {
        return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
    };
    for (const auto& [id, u] : catalogue()) {
        if (costs.count(id) == 0) {
            ++withoutRow;
            wmx += endsWith(id, "WMX") ? 1 : 0;
            jvr += endsWith(id, "JVR") ? 1 : 0;
        }
    }
    // Follows from the other totals: 467 rows less the 6 without a definition cover 461 models,
    // and 551 - 461 = 90 have no row. By the ending of their ids, 50 + 7 = 57 of them belong to
    // the two groups counted below.
    EXPECT_EQ(withoutRow, 90);
    EXPECT_EQ(wmx, 50);
    EXPECT_EQ(jvr, 7);
}

} // namespace
