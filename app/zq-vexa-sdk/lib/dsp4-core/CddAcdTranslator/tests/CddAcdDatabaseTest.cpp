/*
 * Turns JSON texts into stored control and unit definitions and checks which fields are kept and
 * what a refused text leaves behind. The database tests start from two small JSON documents,
 * change one or more spots, and pass the dumped texts to the constructor or to addAcdCddPair. The
 * cabinet and microphone tests skip the database and read a single control straight into its
 * record. The constructor logs a bad text and carries on, whereas addAcdCddPair throws. A log
 * capture has to exist before the call it watches, so each is created just ahead of that call.
 */
#include "dsp4-core/CddAcdTranslator/CddAcdDatabase.h"

#include "dsp4-core/Constants/CabinetTable.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace zorv {
namespace {

using nlohmann::json;
using testing::ElementsAre;

// A small but complete pair, in the shape of the embedded definitions.
json controlDefinition(const std::string& id = "ACD_Test")
{
    // Several values use loose number forms that the field test relies on: step true reads as 1,
    // precision 1.9 as 1, and the list map 1.0, 0.0 as the integers 1, 0. The mix control has no
    // displayMap, which brings in the defaults. patch returns a changed copy and throws if the
    // path to replace does not exist.
    return json::parse(R"({"quarneId":"ACD_Test","info":{"comments":"","displayNames":{"name32":"Test Unit",
        "name8":"Test"}},"ui":[{"controlId":"time","displayNames":{"name32":"Time","name8":"Tm"},
        "displayType":"knob","displayMap":{"max":1500.0,"min":30,"step":true,"taper":"t20","units":"ms",
        "precision":1.9},"acdMap":{"min":1.5,"max":0.03}},{"controlId":"bypassType","displayNames":{
        "name32":"Spillover","name8":"Spillover","name3":"Spl"},"displayType":"2PositionToggle",
        "displayListItems":[{"name32":"Off","name8":""},{"name32":"On","name8":""}],"acdListMap":[1.0,0.0]},
        {"controlId":"mix","displayNames":{"name32":"Mix","name8":"Mix"},"displayType":"knob"}]})")
        .patch(json::array({{{"op", "replace"}, {"path", "/quarneId"}, {"value", id}}}));
}

// The four parameters outnumber the three controls, because nothing in controlDefinition has the
// id "bypass". Their order matters: the refusal cases below reach into parameters by index. inputs
// 2.0 and outputs true are numbers in loose form and read as 2 and 1.
json unitDefinition(const std::string& id = "ACD_Test")
{
    return json::parse(R"({"QuarneId":"ACD_Test","info":{"algoName":"Test","algoCategory":"delay",
        "acdCategory":"","tapTempo":"time","tapTempoParam":"Time","tapTempoParam2":"none",
        "algoRootFolder":"Test","MINDELAY":0.03,"comments":["This file is auto generated"]},
        "io":{"hasBypass":true,"inputs":2.0,"outputs":true},"additionalInfo":{"dependentParams":[]},
        "parameters":[{"name":"Time","controlId":"time","controlType":"continuous","min":0.03,"max":1.5},
        {"name":"Mix","controlId":"mix","controlType":"continuous","min":0,"max":1.0},
        {"name":"BypassType","controlId":"bypassType","controlType":"list","listItems":["Pre","Post"]},
        {"name":"Bypass","controlId":"bypass","controlType":"bool"}]})")
        .patch(json::array({{{"op", "replace"}, {"path", "/QuarneId"}, {"value", id}}}));
}

// A control definition holding just the given control.
json withControl(const json& control)
{
    // The whole ui array is replaced, so the given control is element 0, where readControl picks
    // it up.
    json cdd = controlDefinition();
    cdd["ui"] = json::array({control});
    return cdd;
}

// Owns the strings that databaseOf points into, one list for each kind of definition.
struct Texts
{
    std::vector<std::string> cdd;
    std::vector<std::string> acd;
};

// The c_str pointers are valid only while texts lives. A temporary argument lasts until the end of
// the caller's full expression, by which time the constructor has read the texts. The pointer
// lists themselves end with this function.
CddAcdDatabase databaseOf(const Texts& texts)
{
    std::vector<const char*> cddList;
    std::vector<const char*> acdList;
    for (const std::string& text : texts.cdd) {
        cddList.push_back(text.c_str());
    }
    for (const std::string& text : texts.acd) {
        acdList.push_back(text.c_str());
    }
    return CddAcdDatabase(cddList, acdList);
}

TEST(CddAcdDatabase, ReadsTheKeptFieldsOfBothKinds)
{
    const CddAcdDatabase database = databaseOf({{controlDefinition().dump()}, {unitDefinition().dump()}});

    const Cdd& cdd = database.getCddDatabase().at("ACD_Test");
    EXPECT_EQ(cdd.info.displayNames.name32, "Test Unit");
    EXPECT_EQ(cdd.info.displayNames.name8, "Test");
    // An empty comment in the text is a present value, while the graphic key is absent and leaves
    // its optional empty.
    EXPECT_EQ(cdd.info.comments, std::optional<std::string>(""));
    EXPECT_FALSE(cdd.info.graphic.has_value());
    ASSERT_EQ(cdd.ui.size(), 3u);

    const UiElement& time = cdd.ui[0];
    EXPECT_EQ(time.displayNames.name8, "Tm");
    EXPECT_EQ(time.displayType, "knob");
    EXPECT_FLOAT_EQ(time.displayMap.min, 30.0f);
    EXPECT_FLOAT_EQ(time.displayMap.max, 1500.0f);
    EXPECT_FLOAT_EQ(time.displayMap.step, 1.0f); // a boolean reads as 0 or 1
    EXPECT_EQ(time.displayMap.taper, "t20");
    EXPECT_EQ(time.displayMap.units, "ms");
    EXPECT_EQ(time.displayMap.precision, 1); // a fraction is cut off
    // This range runs downward and is kept as written: min 1.5 and max 0.03 are not swapped into
    // order. Comparing with an optional also checks that a value is there at all.
    EXPECT_EQ(time.acdMap.min, std::optional<float>(1.5f));
    EXPECT_EQ(time.acdMap.max, std::optional<float>(0.03f));
    EXPECT_TRUE(time.displayListItems.empty());

    const UiElement& spillover = cdd.ui[1];
    EXPECT_EQ(spillover.displayNames.name32, "Spillover");
    ASSERT_EQ(spillover.displayListItems.size(), 2u);
    EXPECT_EQ(spillover.displayListItems[1].name32, "On");
    EXPECT_THAT(spillover.acdListMap, ElementsAre(1, 0));
    EXPECT_FALSE(spillover.acdMap.min.has_value());

    // Without a display map a control shows 0 to 100 % on the linear taper.
    const DisplayMap& defaults = cdd.ui[2].displayMap;
    EXPECT_EQ(defaults.min, 0.0f);
    EXPECT_EQ(defaults.max, 100.0f);
    EXPECT_EQ(defaults.step, 1.0f);
    EXPECT_EQ(defaults.taper, "t50");
    EXPECT_EQ(defaults.units, "%");
    EXPECT_EQ(defaults.precision, 0);

    const Acd& acd = database.getAcdDatabase().at("ACD_Test");
    EXPECT_EQ(acd.info.tapTempo, "time");
    EXPECT_EQ(acd.info.tapTempoParam, "Time");
    EXPECT_EQ(acd.info.algoRootFolder, "Test");
    EXPECT_THAT(acd.info.comments, ElementsAre("This file is auto generated"));
    EXPECT_TRUE(acd.io.hasBypass);
    EXPECT_EQ(acd.io.inputs, 2);
    EXPECT_EQ(acd.io.outputs, 1);
    ASSERT_EQ(acd.parameters.size(), 4u);
    EXPECT_EQ(acd.parameters[0].controlType, "continuous");
    EXPECT_EQ(acd.parameters[0].min, std::optional<float>(0.03f));
    // A written 0 counts as present. The Bypass parameter has neither limit in the text, so its
    // optionals stay empty below instead of becoming 0.
    EXPECT_EQ(acd.parameters[1].min, std::optional<float>(0.0f));
    EXPECT_EQ(acd.parameters[1].max, std::optional<float>(1.0f));
    EXPECT_THAT(acd.parameters[2].listItems, ElementsAre("Pre", "Post"));
    EXPECT_FALSE(acd.parameters[3].min.has_value());
    EXPECT_FALSE(acd.parameters[3].max.has_value());
    EXPECT_TRUE(acd.parameters[3].listItems.empty());
}

struct RefusalCase
{
    const char* name;
    bool controlDefinitionRefused; // otherwise the unit definition is the refused one
    // Called inside the loop once SCOPED_TRACE has set the case name, so a failure while building
    // the text is reported under that name.
    std::function<std::string()> text;
    // Matched as a substring, so the wording around it is free, but a JSON library that phrases
    // its errors differently would fail the case.
    const char* reason; // part of the library's error text
};

// One bad text of either kind: the refusal names the reason and shows the whole text, the bad entry is
// missing, and the good definition of the other kind is stored all the same.
TEST(CddAcdDatabase, RefusesABadDefinitionWholeAndKeepsTheOtherKind)
{
    // Each entry takes a good definition and spoils one spot, which ties the expected reason to
    // that spot. The indexes follow the order of controls and parameters in the two builders at
    // the top, so reordering those changes what a case tests.
    const std::vector<RefusalCase> cases = {
        {"control without displayType", true,
         [] {
             json cdd = controlDefinition();
             // Element 2 is the mix control. It may lack a displayMap, but displayType is
             // required.
             cdd["ui"][2].erase("displayType");
             return cdd.dump();
         },
         "key 'displayType' not found"},
        {"label without name8", true,
         [] {
             json cdd = controlDefinition();
             cdd["ui"][1]["displayNames"].erase("name8");
             return cdd.dump();
         },
         "key 'name8' not found"},
        {"display map without precision", true,
         [] {
             json cdd = controlDefinition();
             cdd["ui"][0]["displayMap"].erase("precision");
             return cdd.dump();
         },
         "key 'precision' not found"},
        {"text inside the list map", true,
         [] {
             json cdd = controlDefinition();
             // The map is checked element by element: the quoted "1" is not converted to a number,
             // although the other entry is fine.
             cdd["ui"][1]["acdListMap"][0] = "1";
             return cdd.dump();
         },
         "type must be number, but is string"},
        {"acd map without max", true,
         [] {
             json cdd = controlDefinition();
             cdd["ui"][0]["acdMap"].erase("max");
             return cdd.dump();
         },
         "key 'max' not found"},
        {"ui is an object", true,
         [] {
             json cdd = controlDefinition();
             // An empty object holds no controls to read, yet it is still refused, because the
             // type of ui itself is checked.
             cdd["ui"] = json::object();
             return cdd.dump();
         },
         "type must be array, but is object"},
        {"comment in the text", true, [] { return "/* no */" + controlDefinition().dump(); }, "parse error"},
        {"cut short", true, [] { return controlDefinition().dump().substr(0, 40); }, "parse error"},
        {"info without tapTempoParam", false,
         [] {
             json acd = unitDefinition();
             // This key is required even when it names nothing, while algoName from the same
             // object may be left out, as the test of ignored keys shows.
             acd["info"].erase("tapTempoParam");
             return acd.dump();
         },
         "key 'tapTempoParam' not found"},
        {"hasBypass as a number", false,
         [] {
             json acd = unitDefinition();
             // Conversion works in one direction: a boolean is accepted where a number is expected
             // (outputs true reads as 1), but the number 1 is not accepted as a boolean.
             acd["io"]["hasBypass"] = 1;
             return acd.dump();
         },
         "type must be boolean, but is number"},
        {"inputs as text", false,
         [] {
             json acd = unitDefinition();
             acd["io"]["inputs"] = "2";
             return acd.dump();
         },
         "type must be number, but is string"},
        {"inputs beyond 32 bits", false,
         [] {
             json acd = unitDefinition();
             // 1e12 is larger than any 32-bit integer, signed or unsigned. Converting such a
             // floating-point value to a 32-bit integer is undefined in C++, so the range has to
             // be tested before the cast.
             acd["io"]["inputs"] = 1e12;
             return acd.dump();
         },
         "32-bit integer"},
        {"min beyond a float", false,
         [] {
             json acd = unitDefinition();
             // -1e300 is a valid double and parses without trouble. A float reaches only about
             // 3.4e38 in size, so the refusal comes from the narrowing and not from the parser.
             acd["parameters"][0]["min"] = -1e300;
             return acd.dump();
         },
         "32-bit float"},
        {"parameter without controlType", false,
         [] {
             json acd = unitDefinition();
             acd["parameters"][3].erase("controlType");
             return acd.dump();
         },
         "key 'controlType' not found"},
        {"listItems is text", false,
         [] {
             json acd = unitDefinition();
             acd["parameters"][2]["listItems"] = "Pre";
             return acd.dump();
         },
         "type must be array, but is string"},
        {"parameter is a number", false,
         [] {
             json acd = unitDefinition();
             // The expected message is that of a key lookup on a number, so the reader reaches the
             // lookup without a type check of the element first.
             acd["parameters"][0] = 5;
             return acd.dump();
         },
         "cannot use at() with number"},
    };

    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bad = c.text();
        // The other kind always gets a good text, so the size checks at the end show that one
        // refusal does not stop the rest from loading.
        const Texts texts = c.controlDefinitionRefused ? Texts{{bad}, {unitDefinition().dump()}}
                                                       : Texts{{controlDefinition().dump()}, {bad}};
        // Created before the database because the error is logged inside the constructor.
        LogCapture log;
        const CddAcdDatabase database = databaseOf(texts);
        const std::string text = log.text();

        const std::string prefix =
            c.controlDefinitionRefused ? "Failed to parse CDD - " : "Failed to parse ACD - ";
        EXPECT_TRUE(contains(text, "Error")) << text;
        EXPECT_TRUE(contains(text, prefix)) << text;
        EXPECT_TRUE(contains(text, c.reason)) << text;
        // The refused text stands alone between line breaks, character for character, including
        // the one that is cut off after 40 characters.
        EXPECT_TRUE(contains(text, "\r\n" + bad + "\r\n")) << text;
        // One line per refused text: the same error must not be logged again further up.
        EXPECT_EQ(log.count("Failed to parse"), 1u);
        EXPECT_EQ(database.getCddDatabase().size(), c.controlDefinitionRefused ? 0u : 1u);
        EXPECT_EQ(database.getAcdDatabase().size(), c.controlDefinitionRefused ? 1u : 0u);
    }
}

TEST(CddAcdDatabase, IgnoresKeysItDoesNotKeep)
{
    json cdd = controlDefinition();
    cdd["info"].erase("comments");
    cdd["extra"] = {1, 2};
    json acd = unitDefinition();
    acd["info"].erase("algoName");
    acd["info"]["tapTempoParam3"] = 7;
    acd["parameters"][0].erase("name");

    LogCapture log;
    const CddAcdDatabase database = databaseOf({{cdd.dump()}, {acd.dump()}});
    // An empty log shows that nothing was refused. The default capture also leaves out the
    // "Adding" lines, which the next test can count only by asking for Lines::All.
    EXPECT_EQ(log.text(), "");
    EXPECT_FALSE(database.getCddDatabase().at("ACD_Test").info.comments.has_value());
    EXPECT_EQ(database.getAcdDatabase().at("ACD_Test").parameters.size(), 4u);
}

TEST(CddAcdDatabase, ALaterTextOfTheSameIdReplacesTheEarlierAndBothAreLogged)
{
    json second = controlDefinition();
    second["info"]["displayNames"]["name32"] = "Second";
    // With no controls and no parameters in the second texts, any entry left over from the first
    // would show that the two were merged instead of replaced.
    second["ui"] = json::array();
    json secondUnit = unitDefinition();
    secondUnit["parameters"] = json::array();

    LogCapture log(LogCapture::Lines::All);
    const CddAcdDatabase database = databaseOf(
        {{controlDefinition().dump(), second.dump()}, {unitDefinition().dump(), secondUnit.dump()}});

    EXPECT_EQ(
        log.count("CddAcdTranslatorSearch: Adding ccd To translator:cddId = ACD_Test, QuarneId = ACD_Test"),
        2u);
    // The space and line break at the end of the pattern pin the end of the line, so a longer id
    // that merely starts with ACD_Test would not be counted.
    EXPECT_EQ(log.count("CddAcdTranslatorSearch: Adding Acd Data To translator: QuarneId = ACD_Test \r\n"),
              2u);
    ASSERT_EQ(database.getCddDatabase().size(), 1u);
    EXPECT_EQ(database.getCddDatabase().at("ACD_Test").info.displayNames.name32, "Second");
    EXPECT_TRUE(database.getCddDatabase().at("ACD_Test").ui.empty());
    EXPECT_TRUE(database.getAcdDatabase().at("ACD_Test").parameters.empty());
}

TEST(CddAcdDatabase, UnpairedEntriesAndEmptyListsAreFine)
{
    {
        // The block ends this capture before the next one starts, so the two do not overlap.
        LogCapture log(LogCapture::Lines::All);
        const CddAcdDatabase empty({}, {});
        EXPECT_TRUE(empty.getCddDatabase().empty());
        EXPECT_TRUE(empty.getAcdDatabase().empty());
        EXPECT_EQ(log.text(), "");
    }
    // A unit definition without its control definition is stored and logged like any other.
    LogCapture log(LogCapture::Lines::All);
    const CddAcdDatabase database = databaseOf({{}, {unitDefinition("ACD_Alone").dump()}});
    EXPECT_TRUE(log.has("Adding Acd Data To translator: QuarneId = ACD_Alone "));
    EXPECT_TRUE(database.getCddDatabase().empty());
    EXPECT_EQ(database.getAcdDatabase().count("ACD_Alone"), 1u);
}

// Both halves are parsed before either is stored, so a bad half leaves the database as it was.
// Callers can therefore catch the exception and go on using the old pair.
TEST(CddAcdDatabase, AddingAPairReadsBothBeforeStoringEither)
{
    CddAcdDatabase database({}, {});
    database.addAcdCddPair(controlDefinition().dump(), unitDefinition().dump());

    json changed = controlDefinition();
    changed["info"]["displayNames"]["name32"] = "Changed";
    json noIo = unitDefinition();
    noIo.erase("io");
    // The control half is good and carries a new name, while the unit half lacks io. Storing the
    // first before reading the second would leave "Changed" behind, which the name check below
    // would catch.
    EXPECT_THROW(database.addAcdCddPair(changed.dump(), noIo.dump()), json::out_of_range);
    EXPECT_THROW(database.addAcdCddPair(changed, noIo), json::out_of_range);
    // Uses an id that is not stored yet: had the control half gone in, the size would be 2 instead
    // of 1.
    EXPECT_THROW(database.addAcdCddPair(controlDefinition("ACD_New").dump(), "{"), json::parse_error);
    EXPECT_EQ(database.getCddDatabase().size(), 1u);
    EXPECT_EQ(database.getCddDatabase().at("ACD_Test").info.displayNames.name32, "Test Unit");
    EXPECT_EQ(database.getAcdDatabase().size(), 1u);

    // A good pair replaces both entries, without a log line.
    LogCapture log(LogCapture::Lines::All);
    json fewer = unitDefinition();
    // Removes the Time parameter by index, which leaves three of the four.
    fewer["parameters"].erase(0);
    database.addAcdCddPair(changed, fewer);
    EXPECT_EQ(log.text(), "");
    EXPECT_EQ(database.getCddDatabase().at("ACD_Test").info.displayNames.name32, "Changed");
    EXPECT_EQ(database.getAcdDatabase().at("ACD_Test").parameters.size(), 3u);
}

// Keeps the table's order, since the comparison with a control's cabIds goes element by element.
std::vector<std::string> cabinetIds()
{
    std::vector<std::string> ids;
    for (const CabinetEntry& cabinet : kCabinetTable) {
        ids.push_back(cabinet.id);
    }
    return ids;
}

// Runs the JSON conversion without a database, so a bad control would throw here instead of being
// logged. The cabinet and microphone lists are filled in during this conversion. The element is
// returned by value because cdd ends with the function.
UiElement readControl(const json& control)
{
    const Cdd cdd = withControl(control).get<Cdd>();
    return cdd.ui.at(0);
}

// Holds just the id, the label and the display type. Tests add the optional lists themselves, so
// an absent key and an empty list can be told apart.
json control(const std::string& id, const std::string& type)
{
    return {{"controlId", id}, {"displayNames", {{"name32", id}, {"name8", id}}}, {"displayType", type}};
}

TEST(CddAcdDatabase, CabinetSelectorsTakeTheSharedTableUnlessTheyBringTheirOwn)
{
    ASSERT_EQ(kCabinetTable.size(), 62u);

    // Choices that the text gives stay in front of the table's.
    json cab = control("cabsimid", "cab");
    // The outer braces make an array, the next pair its single object. With one choice from the
    // text and 62 from the table, the list has 63 entries, and table entry n sits at index n + 1.
    cab["displayListItems"] = {{{"name32", "Own"}, {"name8", ""}}};
    const UiElement filled = readControl(cab);
    EXPECT_EQ(filled.cabIds, cabinetIds());
    ASSERT_EQ(filled.displayListItems.size(), 63u);
    EXPECT_EQ(filled.displayListItems[0].name32, "Own");
    EXPECT_EQ(filled.displayListItems[1].name32, kCabinetTable[0].longName);
    EXPECT_EQ(filled.displayListItems[62].name8, kCabinetTable[61].shortName);

    // The presence of the key decides, not its content: an empty cabIds list already turns the
    // filling off, so only the control's own choice remains.
    cab["cabIds"] = json::array();
    const UiElement own = readControl(cab);
    EXPECT_TRUE(own.cabIds.empty());
    EXPECT_EQ(own.displayListItems.size(), 1u);

    const UiElement sic = readControl(control("sicid", "multi"));
    // This selector gets the 62 table entries at 0 to 61, then "User" at 62 and "None" at 63. The
    // ids and the displayed choices have to stay the same length, because one index serves both.
    ASSERT_EQ(sic.cabIds.size(), 64u);
    EXPECT_EQ(sic.cabIds[0], kCabinetTable[0].id);
    EXPECT_EQ(sic.cabIds[62], "User");
    EXPECT_EQ(sic.cabIds[63], "None");
    ASSERT_EQ(sic.displayListItems.size(), 64u);
    EXPECT_EQ(sic.displayListItems[63].name32, "None");
    EXPECT_EQ(sic.displayListItems[63].name8, "None");

    // Other multi controls are left alone.
    EXPECT_TRUE(readControl(control("cabsim2", "multi")).cabIds.empty());
}

TEST(CddAcdDatabase, MicrophoneSelectorsTakeTheSharedLists)
{
    struct MicCase
    {
        const char* controlId;
        std::vector<std::string> names;
        std::vector<int32_t> listMap;
    };
    const std::vector<std::string> mics = {"Cond Z414", "Cond Q23", "Dyn TG421",  "Dyn BO20",
                                           "Dyn LU7B",  "Dyn LU57", "Ribbon J121"};
    const std::vector<std::string> positions = {"cap", "capEdge", "cone", "coneEdge"};
    const std::vector<std::string> distances = {"0 in", "0.5 in", "1 in", "2 in", "3 in", "4 in", "5 in", "6 in"};
    const std::vector<int32_t> kept = {9}; // as the text gave it
    const std::vector<MicCase> cases = {
        {"mic", mics, {0, 1, 4, 2, 5, 6, 3}},
        {"miccab2", mics, {0, 1, 4, 2, 5, 6, 3}},
        {"micposition", positions, kept},
        {"micpositioncab2", positions, kept},
        {"micdistance", distances, kept},
        {"micdistancecab2", distances, kept},
        {"micaxis", {"off", "on"}, {1, 0}},
        {"micaxiscab2", {"off", "on"}, {1, 0}},
        {"mics", {"Given"}, kept},
    };
    // Here the shared list replaces the text's choices instead of following them, unlike the
    // cabinet table. Position and distance selectors keep the map from the text (9), while the
    // microphone and axis selectors get a new one. The last id, "mics", is a near miss and shows
    // that the id must match exactly.
    for (const MicCase& c : cases) {
        SCOPED_TRACE(c.controlId);
        json mic = control(c.controlId, "multi");
        mic["displayListItems"] = {{{"name32", "Given"}, {"name8", "G"}}};
        mic["acdListMap"] = {9};
        // An empty cabIds list stops the filling of a cabinet selector but has no such effect on
        // microphone selectors.
        mic["cabIds"] = json::array();
        const UiElement element = readControl(mic);
        std::vector<std::string> names;
        for (const DisplayNames& item : element.displayListItems) {
            names.push_back(item.name32);
            // The near miss keeps its own short name "G", so the check for empty short names
            // applies only to the shared lists.
            if (c.names != std::vector<std::string>{"Given"}) {
                EXPECT_EQ(item.name8, "");
            }
        }
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(element.acdListMap, c.listMap);
    }
}

// The shared catalogue is read by every device object and never changes: a database over it finds the
// catalogue's units, keeps what it stores to itself (a replaced unit hides the catalogue's entry only there)
// and leaves the catalogue as it was for every other reader.
TEST(CddAcdDatabase, ADatabaseOverTheSharedCatalogueKeepsItsStoresToItself)
{
    // The catalogue holds two control definitions but one unit definition, so ACD_Other can be
    // found as a control definition and not as a unit.
    const auto catalogue = std::make_shared<const CddAcdDatabase>(databaseOf(
        {{controlDefinition().dump(), controlDefinition("ACD_Other").dump()}, {unitDefinition().dump()}}));
    CddAcdDatabase first(catalogue);
    CddAcdDatabase second(catalogue);

    ASSERT_NE(first.findCdd("ACD_Other"), nullptr);
    EXPECT_EQ(first.findCdd("ACD_Test"), catalogue->findCdd("ACD_Test")) << "read in place, not copied";
    // The two kinds of lookup differ on an unknown id: find returns null, at throws.
    EXPECT_EQ(first.findAcd("ACD_Other"), nullptr);
    EXPECT_THROW(first.acdAt("ACD_Other"), std::out_of_range);
    EXPECT_TRUE(first.getCddDatabase().empty()) << "no entries of its own until it stores one";

    json renamed = controlDefinition();
    renamed["info"]["displayNames"]["name32"] = "Renamed";
    first.addAcdCddPair(renamed.dump(), unitDefinition().dump());
    // The same id now gives "Renamed" through first, whose own entry is looked up ahead of the
    // catalogue's, and "Test Unit" through second and the catalogue.
    EXPECT_EQ(first.cddAt("ACD_Test").info.displayNames.name32, "Renamed");
    EXPECT_EQ(second.cddAt("ACD_Test").info.displayNames.name32, "Test Unit");
    EXPECT_EQ(catalogue->cddAt("ACD_Test").info.displayNames.name32, "Test Unit");
    EXPECT_EQ(first.getCddDatabase().size(), 1u);
}

} // namespace
} // namespace zorv
