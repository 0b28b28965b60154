/*
 * Loads definitions into a translator and checks lookups, conversions in both directions, stepping
 * and the rewriting of stored units. The EmbeddedCatalogue tests share one translator filled once
 * for the suite, so they only read from it, and tests that change definitions build their own.
 * Conversions are tested on chosen controls first and then by sending the values of the
 * catalogue's paired controls to the wire and back. Two tests run reader threads against a writer
 * on one translator. Log captures around the calls also prove that the good paths log nothing.
 */
#include "dsp4-core/CddAcdTranslator/CddAcdTranslator.h"

#include "dsp4-acd/Acds/AcdDefinitionTexts.h"
#include "dsp4-acd/Acds/AcdLists.h"
#include "dsp4-core/CddAcdTranslator/tests/ConversionFixtures.h"
#include "dsp4-core/Constants/CabinetTable.h"
#include "dsp4-utility/Exception.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace zorv {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using namespace fixtures;

// Runs the call, expects zorv::Exception and returns its message without the source position.
std::string thrownMessage(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Exception& e) {
        const std::string text = e.what();
        // Finds the second ": " and keeps what follows. In "X: Y: Ui Element type not found: dial"
        // the first is at 1, the search from 3 finds the second at 4, and the message starts at 6.
        // The later ": " before "dial" stays, which a search from the end would lose. With fewer
        // than two separators the whole text is kept.
        const size_t start = text.find(": ", text.find(": ") + 2);
        std::string message = start == std::string::npos ? text : text.substr(start + 2);
        // The length is tested first, because size() - 2 on a shorter unsigned size would wrap
        // around.
        if (message.size() >= 2 && message.compare(message.size() - 2, 2, "\r\n") == 0) {
            message.resize(message.size() - 2);
        }
        return message;
    }
    // Reached when the call returns normally. An exception of another type is not caught here and
    // fails the test through the framework. The empty text makes the caller's comparison fail as
    // well.
    ADD_FAILURE() << "no exception";
    return "";
}

// The reader returns a number by value, so nothing refers to the database once readDatabase is
// done. Control and unit definitions are counted separately because the catalogue holds fewer of
// the former.
size_t cddCount(const CddAcdTranslator& translator)
{
    return translator.readDatabase([](const CddAcdDatabase& db) { return db.getCddDatabase().size(); });
}

size_t acdCount(const CddAcdTranslator& translator)
{
    return translator.readDatabase([](const CddAcdDatabase& db) { return db.getAcdDatabase().size(); });
}

// What a device object does at start: the catalogue lists, then the split, mix and effects-loop units (the
// catalogue holds the same nine as the device object; a device test keeps the two equal).
class EmbeddedCatalogue : public testing::Test
{
protected:
    // Loading the catalogue once for the suite saves parsing hundreds of texts for each test. The
    // capture comes first so that it sees the constructor's errors, and its text is copied to sLog
    // before the capture ends with this function.
    static void SetUpTestSuite()
    {
        LogCapture log;
        sTranslator = new CddAcdTranslator(CddList, AcdList);
        // Counted between the constructor and the built-in pairs, so a test can tell what came
        // from the lists alone.
        sListedCdds = cddCount(*sTranslator);
        sListedAcds = acdCount(*sTranslator);
        for (const AcdCddTextPair& unit : kBuiltInDefinitionPairs) {
            sTranslator->addCddAcdToDatabase(unit.cddText, unit.acdText);
        }
        sLog = new std::string(log.text());
    }
    // The suite owns both objects through raw pointers, so they are released here. If the suite is
    // run again, the setup assigns fresh ones before any test uses them.
    static void TearDownTestSuite()
    {
        delete sTranslator;
        delete sLog;
    }

    // The plain auto return type copies the reader's result, so even a reader that returns a
    // reference hands out a value.
    template <typename Reader>
    static auto read(Reader&& reader)
    {
        return sTranslator->readDatabase(std::forward<Reader>(reader));
    }

    // Static because the framework creates a new fixture object for each test, while these have to
    // last for the whole suite. They are null until the setup has run.
    static CddAcdTranslator* sTranslator;
    static std::string* sLog;
    static size_t sListedCdds;
    static size_t sListedAcds;
};

CddAcdTranslator* EmbeddedCatalogue::sTranslator = nullptr;
std::string* EmbeddedCatalogue::sLog = nullptr;
size_t EmbeddedCatalogue::sListedCdds = 0;
size_t EmbeddedCatalogue::sListedAcds = 0;

TEST_F(EmbeddedCatalogue, LoadsEveryDefinitionWithoutAnError)
{
    EXPECT_EQ(AcdList.size(), 542u);
    EXPECT_EQ(CddList.size(), 372u);
    // The stored count equals the list length only if no text was refused and no two texts share
    // an id, since a later text replaces an earlier one with the same id.
    EXPECT_EQ(sListedAcds, 542u);
    EXPECT_EQ(sListedCdds, 372u);
    // The nine built-in pairs bring 542 to 551 and 372 to 381, so none of them replaced an entry
    // from the lists.
    EXPECT_EQ(acdCount(*sTranslator), 551u);
    EXPECT_EQ(cddCount(*sTranslator), 381u);
    EXPECT_EQ(*sLog, "");

    // Every control definition has its unit definition.
    const size_t unpaired = read([](const CddAcdDatabase& db) {
        size_t missing = 0;
        for (const auto& [id, cdd] : db.getCddDatabase()) {
            missing += db.getAcdDatabase().count(id) == 0 ? 1 : 0;
        }
        return missing;
    });
    EXPECT_EQ(unpaired, 0u);
}

TEST_F(EmbeddedCatalogue, BuiltInUnitsAndSpecialDefinitions)
{
    read([](const CddAcdDatabase& db) {
        const Cdd& split = db.getCddDatabase().at("split2");
        EXPECT_EQ(split.info.displayNames.name32, "Splitter");
        std::vector<std::string> controls;
        for (const UiElement& element : split.ui) {
            controls.push_back(element.controlId);
        }
        // The matcher compares the order too, as it does for any ElementsAre list.
        EXPECT_THAT(controls,
                    ElementsAre("enableXover", "levelA", "balanceA", "xoverFreq", "levelB", "balanceB"));
        EXPECT_FALSE(db.getAcdDatabase().at("mix3").io.hasBypass);
        EXPECT_EQ(db.getCddDatabase().at("ACD_FxLoop3_4").info.displayNames.name8, "FX Loop 3+4");
        EXPECT_TRUE(db.getAcdDatabase().at("ACD_FxLoop4").info.comments.empty());

        // This id exists in both kinds but is empty in both, so looking it up succeeds and gives
        // no controls, unlike an id that is not stored.
        EXPECT_TRUE(db.getAcdDatabase().at("PLOV_Unknown").parameters.empty());
        EXPECT_TRUE(db.getCddDatabase().at("PLOV_Unknown").ui.empty());
        // A unit without a control definition. The tests of failed lookups use it to show that
        // such a unit behaves as if it had no controls.
        EXPECT_EQ(db.getCddDatabase().count("ACD_SICZQV"), 0u);
        EXPECT_EQ(db.getAcdDatabase().count("ACD_SICZQV"), 1u);
    });
}

TEST_F(EmbeddedCatalogue, CabinetAndMicrophoneControlsAreCompleted)
{
    read([](const CddAcdDatabase& db) {
        const Cdd& cabinet = db.getCddDatabase().at("ACD_CabSimZQV");
        const UiElement* cab = nullptr;
        const UiElement* mic = nullptr;
        // The pointers refer to elements inside the database, so they are used only within this
        // reader. A later match would replace an earlier one, and no match leaves null.
        for (const UiElement& element : cabinet.ui) {
            cab = element.controlId == "cabsimid" ? &element : cab;
            mic = element.controlId == "mic" ? &element : mic;
        }
        // A failed ASSERT returns from the lambda, not from the test. That is enough here, because
        // everything that uses the pointers is inside the lambda.
        ASSERT_NE(cab, nullptr);
        ASSERT_NE(mic, nullptr);
        ASSERT_EQ(cab->cabIds.size(), kCabinetTable.size());
        ASSERT_EQ(cab->displayListItems.size(), kCabinetTable.size());
        EXPECT_EQ(cab->cabIds.front(), kCabinetTable.front().id);
        EXPECT_EQ(cab->displayListItems.back().name32, kCabinetTable.back().longName);

        // Every offered cabinet is a wire value of the parameter the selector sets.
        for (const AcdParameter& parameter : db.getAcdDatabase().at("ACD_CabSimZQV").parameters) {
            // The selector's ids are sent as text, so each one has to appear in the parameter's
            // own list. An id missing there could be chosen but would have no wire value.
            if (parameter.controlId == "cabsimid") {
                for (const std::string& id : cab->cabIds) {
                    EXPECT_THAT(parameter.listItems, testing::Contains(id));
                }
            }
        }

        ASSERT_EQ(mic->displayListItems.size(), 7u);
        EXPECT_EQ(mic->displayListItems[2].name32, "Dyn TG421");
        EXPECT_THAT(mic->acdListMap, ElementsAre(0, 1, 4, 2, 5, 6, 3));
    });
}

// The read-modify-store step that refreshes a unit's entries, and plain additions by text.
TEST(CddAcdTranslator, StoresDefinitionsUnderTheExclusiveLock)
{
    // Starts empty, so the counts of nine below come from the built-in pairs alone.
    CddAcdTranslator translator({}, {});
    for (const AcdCddTextPair& unit : kBuiltInDefinitionPairs) {
        translator.addCddAcdToDatabase(unit.cddText, unit.acdText);
    }
    EXPECT_EQ(cddCount(translator), 9u);
    EXPECT_EQ(acdCount(translator), 9u);

    // The unit text has an id but none of the required parts. The exception must leave the stored
    // mix1 complete, as the seven parameters below confirm.
    EXPECT_THROW(translator.addCddAcdToDatabase(cddDefinitionText("mix1"), R"({"QuarneId":"mix1"})"),
                 json::out_of_range);
    EXPECT_EQ(translator.readDatabase(
                  [](const CddAcdDatabase& db) { return db.getAcdDatabase().at("mix1").parameters.size(); }),
              7u);

    // Both records are copied, changed and stored within one update, so no other writer can come
    // between reading and storing. Changing copies also means that addAcdCddPair does not receive
    // records that live in the entries it replaces.
    translator.updateDatabase([](CddAcdDatabase& db) {
        Cdd cdd = db.getCddDatabase().at("ACD_FxLoop3");
        Acd acd = db.getAcdDatabase().at("ACD_FxLoop3");
        cdd.ui.at(0).displayListItems.push_back({"Maybe", ""});
        acd.parameters.at(0).controlType = "list";
        db.addAcdCddPair(std::move(cdd), std::move(acd));
    });
    // The control had two choices before the added "Maybe", so 3 shows that the changed copy was
    // stored.
    EXPECT_EQ(translator.readDatabase([](const CddAcdDatabase& db) {
        return db.getCddDatabase().at("ACD_FxLoop3").ui.at(0).displayListItems.size();
    }),
              3u);
}

// Readers on other threads while the worker stores definitions (run under ThreadSanitizer).
TEST(CddAcdTranslator, ReadersAndAWriterDoNotOverlap)
{
    CddAcdTranslator translator({}, {});
    // Atomic because the main thread writes it while the readers poll it; with a plain bool that
    // would be a data race in itself.
    std::atomic<bool> done{false};
    std::vector<std::thread> readers;
    for (int i = 0; i < 3; ++i) {
        // The threads capture the translator and the flag by reference, so they have to be joined
        // before either goes out of scope.
        readers.emplace_back([&] {
            while (!done.load()) {
                translator.readDatabase([](const CddAcdDatabase& db) {
                    size_t controls = 0;
                    for (const auto& [id, cdd] : db.getCddDatabase()) {
                        controls += cdd.ui.size();
                    }
                    return controls;
                });
            }
        });
    }
    // The first round adds the nine units, the other nineteen replace them, so the readers meet
    // both kinds of change: a growing map and entries swapped under a known id.
    for (int round = 0; round < 20; ++round) {
        for (const AcdCddTextPair& unit : kBuiltInDefinitionPairs) {
            translator.addCddAcdToDatabase(unit.cddText, unit.acdText);
        }
    }
    // Has to come before the joins: the readers loop until they see it, so joining first would
    // wait forever.
    done.store(true);
    for (std::thread& reader : readers) {
        reader.join();
    }
    EXPECT_EQ(cddCount(translator), 9u);
}

TEST_F(EmbeddedCatalogue, LooksUpControlsAndUnits)
{
    const CddAcdTranslator& translator = *sTranslator;
    LogCapture log;
    EXPECT_EQ(translator.getCddDisplayData("split1"), (DisplayNames{"Splitter", "Splitter"}));
    EXPECT_EQ(translator.getDisplayType("ACD_EchoMachine", "noteDivision"), "multi");
    EXPECT_EQ(translator.getUiElementDisplayStrings("ACD_EchoMachine", "bypassType"),
              (DisplayNames{"Spillover", "Spillover"}));
    EXPECT_EQ(translator.getControlList("ACD_EchoMachine", "noteDivision").size(), 20u);
    // The range comes from the control's display map in displayed units (30 to 1500 ms). The
    // parameter limit found through the pair below is in wire units, where the same upper end is
    // 1.5.
    const ControlMap time = translator.getControlMap("ACD_EchoMachine", "time");
    EXPECT_EQ(time.min, 30.0f);
    EXPECT_EQ(time.max, 1500.0f);
    EXPECT_EQ(time.step, 1.0f);
    EXPECT_EQ(translator.getCabList("ACD_CabSimZQV", "cabsimid").size(), kCabinetTable.size());
    EXPECT_EQ(translator.getUiElements("ACD_EchoMachine").size(), 6u);
    EXPECT_TRUE(translator.getUiElements("PLOV_Unknown").empty());

    // Joins a control with the parameter that has the same controlId and returns both.
    const UiElementAcdParameterPair time2 =
        translator.findUiElementAcdParameterPair("ACD_EchoMachine", "time");
    EXPECT_EQ(time2.uiElement.displayMap.units, "ms");
    EXPECT_EQ(time2.acdParameter.controlType, "continuous");
    EXPECT_EQ(time2.acdParameter.max, std::optional<float>(1.5f));
    // A control whose unit definition has no parameter of its id comes with an empty parameter.
    const UiElementAcdParameterPair bits = translator.findUiElementAcdParameterPair("ACD_LoFi", "bits");
    EXPECT_EQ(bits.uiElement.displayType, "knob");
    EXPECT_EQ(bits.acdParameter.controlType, "");
    EXPECT_FALSE(bits.acdParameter.min.has_value());

    // No embedded unit names a picture.
    const size_t withGraphic = read([](const CddAcdDatabase& db) {
        size_t count = 0;
        for (const auto& [id, cdd] : db.getCddDatabase()) {
            count += cdd.info.graphic ? 1 : 0;
        }
        return count;
    });
    EXPECT_EQ(withGraphic, 0u);
    // A known unit without a picture gives an empty text and no log line. An unknown unit gives
    // the same text but logs an error, so only the log tells them apart.
    EXPECT_EQ(translator.getGraphicsString("ACD_EchoMachine"), "");
    EXPECT_EQ(log.finish(), "");
}

TEST_F(EmbeddedCatalogue, UnknownUnitsAndControlsThrow)
{
    const CddAcdTranslator& translator = *sTranslator;
    const std::string noControl = "Wire value control id not found in cdd file";
    LogCapture log;
    // Most control lookups report an unknown unit and an unknown control with the same message, so
    // a caller cannot tell from the text which id was wrong.
    EXPECT_EQ(thrownMessage([&] { translator.findUiElementAcdParameterPair("ACD_Nope", "mix"); }), noControl);
    EXPECT_EQ(thrownMessage([&] { translator.findUiElementAcdParameterPair("ACD_EchoMachine", "nope"); }),
              noControl);
    EXPECT_EQ(thrownMessage([&] { translator.findUiElementAcdParameterPair("ACD_EchoMachine", ""); }),
              noControl);
    // A unit definition without control definition has no controls at all.
    EXPECT_EQ(thrownMessage([&] { translator.getDisplayType("ACD_SICZQV", "sicid"); }), noControl);
    EXPECT_EQ(thrownMessage([&] { translator.getControlList("ACD_Nope", "mix"); }), noControl);
    EXPECT_EQ(thrownMessage([&] { translator.getControlMap("ACD_Nope", "mix"); }), noControl);
    EXPECT_EQ(thrownMessage([&] { translator.getCabList("ACD_Nope", "mix"); }), noControl);
    EXPECT_EQ(thrownMessage([&] { translator.getUiElementDisplayStrings("ACD_Nope", "mix"); }), noControl);
    EXPECT_EQ(thrownMessage([&] { translator.getParameterDisplayValue("ACD_EchoMachine", "nope", 1.0f); }),
              noControl);
    EXPECT_EQ(thrownMessage([&] { translator.getParameterControlData("ACD_Nope", "mix", 1.0f); }), noControl);
    EXPECT_EQ(thrownMessage(
                  [&] { translator.getParameterWireValue("ACD_EchoMachine", "nope", KnobDisplayData{}); }),
              noControl);
    // Converting to a wire value is the exception: an unknown unit has a message of its own, while
    // an unknown control in a known unit gets the common one.
    EXPECT_EQ(thrownMessage([&] { translator.getParameterWireValue("ACD_Nope", "mix", KnobDisplayData{}); }),
              "CddId not found in the Cdd database");
    EXPECT_EQ(thrownMessage([&] { translator.getUiElements("ACD_Nope"); }),
              "Failed to get UI elements from CDD for Quarne ID ACD_Nope.");
    EXPECT_EQ(thrownMessage([&] { translator.getCddDisplayData("ACD_SICZQV"); }),
              "Failed to get display names from CDD for Quarne ID ACD_SICZQV");
    EXPECT_EQ(log.finish(), "");

    LogCapture graphic;
    // This lookup does not throw for an unknown unit. It logs the error and returns the empty
    // text.
    EXPECT_EQ(translator.getGraphicsString("ACD_Nope"), "");
    EXPECT_TRUE(graphic.has("Error: Failed to get graphics string from CDD: ACD_Nope.")) << graphic.text();
}

TEST(CddAcdTranslator, AControlDefinitionWithoutItsUnitDefinitionOrWithAnUnknownDisplayType)
{
    json cdd = json::parse(cddDefinitionText("ACD_EchoMachine"));
    // Element 1 is the time control. An unknown display type is stored without complaint and shows
    // up only when a value is converted.
    cdd["ui"][1]["displayType"] = "dial";
    const std::string text = cdd.dump();
    // The only unit definition given is that of mix1, so the control is found but its unit is not,
    // which leads to the message about parameters.
    const CddAcdTranslator translator({text.c_str()}, {acdDefinitionText("mix1")});
    EXPECT_EQ(thrownMessage([&] { translator.findUiElementAcdParameterPair("ACD_EchoMachine", "time"); }),
              "Quarne ID not found while looking for parameters.");

    CddAcdTranslator paired({}, {});
    paired.addCddAcdToDatabase(text, acdDefinitionText("ACD_EchoMachine"));
    // With the matching unit present, the lookup succeeds and the call gets as far as choosing a
    // conversion by display type, where "dial" fails.
    EXPECT_EQ(thrownMessage([&] { paired.getParameterDisplayValue("ACD_EchoMachine", "time", 0.5f); }),
              "Ui Element type not found: dial");
    EXPECT_EQ(thrownMessage([&] { paired.getParameterControlData("ACD_EchoMachine", "time", 0.5f); }),
              "Ui Element type not found: dial");
}

TEST_F(EmbeddedCatalogue, ConvertsThroughTheControlsDisplayType)
{
    const CddAcdTranslator& translator = *sTranslator;
    LogCapture log;
    // The expected position is taken from a second, identical call, so this checks the rounding of
    // 260.4 to "260" and the unit, but not the position.
    EXPECT_EQ(translator.getParameterDisplayValue("ACD_ExternalCab", "hpf", 260.4f),
              DisplayDataVariant(knob("260",
                                      std::get<KnobDisplayData>(translator.getParameterDisplayValue(
                                                                    "ACD_ExternalCab", "hpf", 260.4f))
                                          .position,
                                      "Hz")));
    const auto sic = translator.getParameterDisplayValue("ACD_ExternalCab", "sicid", std::string("User"));
    EXPECT_EQ(sic, DisplayDataVariant(multi("User", 62, "User")));
    EXPECT_EQ(translator.getParameterDisplayValue("ACD_ExternalCab", "sicid", std::string("None")),
              DisplayDataVariant(multi("None", 63, "None")));
    const CabinetEntry& first = kCabinetTable.front();
    EXPECT_EQ(translator.getParameterDisplayValue("ACD_ExternalCab", "sicid", first.id),
              DisplayDataVariant(multi(first.longName, 0, first.shortName)));
    EXPECT_EQ(translator.getParameterDisplayValue("ACD_CabSimZQV", "cabsimid", first.id),
              DisplayDataVariant(cabinet(first.longName, first.shortName, first.id)));
    // The list parameter's "Post" is shown as Off and "Pre" as On, so the switch state runs
    // against the order in which the two texts are usually read. The reverse conversion below has
    // to use the same mapping.
    EXPECT_EQ(translator.getParameterDisplayValue("ACD_EchoMachine", "bypassType", std::string("Post")),
              DisplayDataVariant(toggle("Off", false)));
    EXPECT_EQ(translator.getParameterDisplayValue("ACD_EchoMachine", "noteDivision", std::string("half")),
              DisplayDataVariant(multi("1/2", 3)));

    // The kind of display data picks the conversion back.
    EXPECT_EQ(translator.getParameterWireValue("ACD_ExternalCab", "hpf", knob("", 0.5f, "")),
              WireValueVariant(260.0f));
    EXPECT_EQ(translator.getParameterWireValue("ACD_ExternalCab", "sicid", multi("", 62)),
              WireValueVariant(std::string("User")));
    EXPECT_EQ(translator.getParameterWireValue("ACD_ExternalCab", "sicid", multi("", 0)),
              WireValueVariant(first.id));
    EXPECT_EQ(translator.getParameterWireValue("ACD_EchoMachine", "bypassType", toggle("On", true)),
              WireValueVariant(std::string("Pre")));
    // The same switch data gave a text for bypassType and gives a boolean here: the parameter's
    // control type decides the kind of wire value, not the display data.
    EXPECT_EQ(translator.getParameterWireValue("ACD_EchoMachine", "bypass", toggle("On", true)),
              WireValueVariant(true));
    // A position that is not a number is sent as position 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with any limit, so an ordinary clamp would let it through to the device.
    // Treated as position 0, it sends the low end of the range, 20.
    EXPECT_EQ(translator.getParameterWireValue("ACD_ExternalCab", "hpf", knob("", nan, "")),
              WireValueVariant(20.0f));
    EXPECT_EQ(translator.getParameterWireValue("ACD_ExternalCab", "hpf", slider("", nan, "")),
              WireValueVariant(20.0f));
    EXPECT_EQ(log.finish(), "");

    // Display data left without a value by a failed assignment is rejected as such.
    struct Throwing
    {
        // emplace destroys the old value before it builds the new one, so an exception from this
        // conversion leaves the variant without any value.
        operator KnobDisplayData() const { throw std::runtime_error("no knob"); }
    };
    DisplayDataVariant broken;
    EXPECT_THROW(broken.emplace<KnobDisplayData>(Throwing{}), std::runtime_error);
    ASSERT_TRUE(broken.valueless_by_exception());
    // The empty variant must lead to the standard exception instead of a wire value made from no
    // data.
    EXPECT_THROW(translator.getParameterWireValue("ACD_ExternalCab", "hpf", broken), std::bad_variant_access);
}

TEST_F(EmbeddedCatalogue, ControlDataCarriesRangeOrChoicesWithTheLabel)
{
    const CddAcdTranslator& translator = *sTranslator;
    LogCapture log;
    const ControlDataVariant hpf = translator.getParameterControlData("ACD_ExternalCab", "hpf", 500.0f);
    // The index is the place of the type within ControlDataVariant, so reordering the variant
    // fails these checks although std::get by type would still compile. The ASSERT stops the test
    // before a std::get on the wrong type could throw.
    ASSERT_EQ(hpf.index(), 0u);
    const KnobControlData& knobData = std::get<KnobControlData>(hpf);
    EXPECT_EQ(knobData.controlMap.min, 20.0f);
    EXPECT_EQ(knobData.controlMap.max, 500.0f);
    EXPECT_EQ(knobData.controlMap.step, 1.0f);
    // 500 is the top of the range, so the position is (500 - 20) / 480 = 1.
    EXPECT_EQ(knobData.displayData, knob("500", 1.0f, "Hz"));
    EXPECT_EQ(knobData.displayStrings, (DisplayNames{"Low Cut", "Low Cut"}));

    const ControlDataVariant sic =
        translator.getParameterControlData("ACD_ExternalCab", "sicid", std::string("User"));
    ASSERT_EQ(sic.index(), 1u);
    // The cabinet table plus "User" and "None" makes 64 choices, and "User" follows the 62
    // cabinets at index 62.
    EXPECT_EQ(std::get<MultiControlData>(sic).controlList.size(), kCabinetTable.size() + 2);
    EXPECT_EQ(std::get<MultiControlData>(sic).displayData.index, 62);
    EXPECT_EQ(std::get<MultiControlData>(sic).displayStrings.name8, "SIC");

    const ControlDataVariant spillover =
        translator.getParameterControlData("ACD_EchoMachine", "bypassType", std::string("Pre"));
    ASSERT_EQ(spillover.index(), 3u);
    EXPECT_EQ(std::get<TwoPositionSwitchControlData>(spillover).controlList,
              (std::vector<DisplayNames>{{"Off", ""}, {"On", ""}}));
    EXPECT_EQ(std::get<TwoPositionSwitchControlData>(spillover).displayData, toggle("On", true));

    const ControlDataVariant cab =
        translator.getParameterControlData("ACD_CabSimZQV", "cab2simid", kCabinetTable.back().id);
    ASSERT_EQ(cab.index(), 6u);
    EXPECT_EQ(std::get<CabControlData>(cab).cabList.size(), kCabinetTable.size());
    EXPECT_EQ(std::get<CabControlData>(cab).displayData.cabId, kCabinetTable.back().id);

    // -20 is the meter's minimum, so its position is 0. The text keeps one decimal, "-20.0", where
    // the knob above shows none.
    const ControlDataVariant reduction =
        translator.getParameterControlData("ACD_VXQ3", "gainreduction", -20.0f);
    ASSERT_EQ(reduction.index(), 7u);
    EXPECT_EQ(std::get<MeterControlData>(reduction).controlMap.min, -20.0f);
    EXPECT_EQ(std::get<MeterControlData>(reduction).displayData, meter("-20.0", 0.0f, "dB"));
    EXPECT_EQ(log.finish(), "");
}

// Every control the catalogue pairs with a parameter shows again what it sent: a knob position, a list
// choice, a switch state, a cabinet. Catches mismatched lists, maps and ranges in the data as well as in the
// conversions.
TEST_F(EmbeddedCatalogue, EveryControlRoundTripsThroughItsWireValue)
{
    // Holds copies of the records, so the conversions below can run after the reader has returned
    // instead of calling the translator from within it.
    struct Control
    {
        std::string quarneId;
        UiElement element;
        AcdParameter parameter;
    };
    const std::vector<Control> controls = read([](const CddAcdDatabase& db) {
        std::vector<Control> found;
        for (const auto& [id, cdd] : db.getCddDatabase()) {
            for (const UiElement& element : cdd.ui) {
                for (const AcdParameter& parameter : db.getAcdDatabase().at(id).parameters) {
                    // Takes the first parameter with the control's id that is not a string, then
                    // stops, so a control is listed at most once. Controls without such a
                    // parameter are left out.
                    if (parameter.controlId == element.controlId && parameter.controlType != "string") {
                        found.push_back({id, element, parameter});
                        break;
                    }
                }
            }
        }
        return found;
    });
    // Without a lower bound, an empty list would skip the loop and let the test pass without
    // checking anything. ASSERT also saves the pointless rest of the run.
    ASSERT_GT(controls.size(), 4000u);

    const CddAcdTranslator& translator = *sTranslator;
    LogCapture log;
    size_t checked = 0;
    for (const Control& control : controls) {
        const std::string& id = control.quarneId;
        const std::string& controlId = control.element.controlId;
        SCOPED_TRACE(id + " " + controlId);
        // Sends the display data to its wire value and converts that back, with the same unit and
        // control both times. Every call is counted for the check at the end.
        auto roundTrip = [&](const DisplayDataVariant& shown) {
            ++checked;
            return translator.getParameterDisplayValue(
                id, controlId, translator.getParameterWireValue(id, controlId, shown));
        };
        const std::string& type = control.element.displayType;
        const int choices = static_cast<int>(control.element.displayListItems.size());
        if (type == "knob" || type == "slider" || type == "meter") {
            // Both ends and three points between them: the ends show swapped limits, the inner
            // points show a taper that is not undone by its reverse.
            for (float position : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
                const DisplayDataVariant shown = type == "knob" ? DisplayDataVariant(knob("", position, ""))
                                                 : type == "slider"
                                                     ? DisplayDataVariant(slider("", position, ""))
                                                     : DisplayDataVariant(meter("", position, ""));
                const DisplayDataVariant back = roundTrip(shown);
                // Any other kind of display data gives -1, which is outside 0 to 1 and further
                // from each tested position than the tolerance, so a wrong kind fails the
                // comparison. Both branches return a float because std::visit needs one return
                // type for all alternatives.
                const float again = std::visit(
                    [](const auto& record) -> float {
                        if constexpr (std::is_same_v<std::decay_t<decltype(record)>, KnobDisplayData> ||
                                      std::is_same_v<std::decay_t<decltype(record)>, SliderDisplayData> ||
                                      std::is_same_v<std::decay_t<decltype(record)>, MeterDisplayData>) {
                            return record.position;
                        }
                        return -1.0f;
                    },
                    back);
                // The position passes through the wire value in single precision, so an exact
                // match cannot be expected.
                EXPECT_NEAR(again, position, 2e-3f);
            }
        } else if (type == "multi" || type == "multiPositionKnob" || type == "3PositionToggle") {
            // Tries each choice, because a wrong entry in a list map affects only some of the
            // indexes.
            for (int index = 0; index < choices; ++index) {
                const DisplayDataVariant shown = type == "multi" ? DisplayDataVariant(multi("", index))
                                                 : type == "multiPositionKnob"
                                                     ? DisplayDataVariant(stepped("", index))
                                                     : DisplayDataVariant(threeWay("", index));
                const DisplayDataVariant back = roundTrip(shown);
                // Makes sure that the same kind of display data came back. The visitor's -1 below
                // would fail as well, but with a less helpful message.
                ASSERT_EQ(back.index(), shown.index());
                const int again = std::visit(
                    [](const auto& record) -> int {
                        if constexpr (std::is_same_v<std::decay_t<decltype(record)>, MultiDisplayData> ||
                                      std::is_same_v<std::decay_t<decltype(record)>,
                                                     MultiPositionKnobDisplayData> ||
                                      std::is_same_v<std::decay_t<decltype(record)>,
                                                     ThreePositionSwitchDisplayData>) {
                            return record.index;
                        }
                        return -1;
                    },
                    back);
                EXPECT_EQ(again, index);
            }
        } else if (type == "2PositionToggle") {
            for (bool state : {false, true}) {
                const DisplayDataVariant back = roundTrip(toggle("", state));
                EXPECT_EQ(std::get<TwoPositionSwitchDisplayData>(back).state, state);
                // Choice 0 belongs to off and choice 1 to on. at() throws when a switch has fewer
                // than two choices, so a short list fails here too.
                EXPECT_EQ(std::get<TwoPositionSwitchDisplayData>(back).displayValue,
                          control.element.displayListItems.at(state ? 1 : 0));
            }
        } else if (type == "cab") {
            for (const std::string& cabId : control.element.cabIds) {
                // Only the id is needed to go out; the names are left empty.
                const DisplayDataVariant back = roundTrip(cabinet("", "", cabId));
                EXPECT_EQ(std::get<CabDisplayData>(back).cabId, cabId);
            }
        } else {
            // A display type without a branch here fails the test instead of being passed over, so
            // a new type has to be added to this loop.
            ADD_FAILURE() << "display type " << type;
        }
    }
    // Guards the inner loops as controls.size() guards the outer one: controls with empty choice
    // lists would add nothing to the count.
    EXPECT_GT(checked, 20000u);
    const std::string text = log.finish();
    // Only the first 2000 characters are printed on failure. The check is not weakened, since that
    // part is empty only when the whole log is.
    EXPECT_EQ(text.substr(0, 2000), "");
}

TEST_F(EmbeddedCatalogue, RecordsWrittenBackReadIntoTheSameRecords)
{
    read([](const CddAcdDatabase& db) {
        for (const auto& [id, cdd] : db.getCddDatabase()) {
            const json written = cdd;
            // Reading the written form and writing it again must change nothing. This also covers
            // the completed cabinet selectors: cabIds is always written, and its presence keeps
            // the table from being appended a second time.
            EXPECT_EQ(json(written.get<Cdd>()), written) << id;
        }
        for (const auto& [id, acd] : db.getAcdDatabase()) {
            const json written = acd;
            EXPECT_EQ(json(written.get<Acd>()), written) << id;
        }

        // Optional parts appear only when set; a control's lists always.
        const json echo = db.getCddDatabase().at("ACD_EchoMachine");
        EXPECT_FALSE(echo["info"].contains("graphic"));
        EXPECT_EQ(echo["info"]["comments"], "");
        const json& time = echo["ui"][1];
        EXPECT_FALSE(time.contains("acdMap"));
        EXPECT_EQ(time["cabIds"], json::array());
        EXPECT_EQ(time["displayMap"]["units"], "ms");
        EXPECT_EQ(echo["ui"][0]["acdListMap"], json::array());
        const json echoUnit = db.getAcdDatabase().at("ACD_EchoMachine");
        // The limits are compared as floats, because 0.03f widened to a double differs from the
        // double 0.03. The exact match also shows that no other key, such as a name, is written.
        EXPECT_EQ(
            echoUnit["parameters"][0],
            (json{{"controlId", "time"}, {"controlType", "continuous"}, {"min", 0.03f}, {"max", 1.5f}}));
        EXPECT_EQ(echoUnit["parameters"][5], (json{{"controlId", "bypass"}, {"controlType", "bool"}}));
    });

    UiElement reversed = numericControl("knob", {}, 1.0f, 0.0f);
    // The opposite of the embedded units: a picture is set and the comment is not, so the graphic
    // key has to appear and the comments key has to be absent.
    Cdd cdd{"ACD_Test", {{"Test", "T"}, std::nullopt, std::string("test.png")}, {reversed}};
    const json written = cdd;
    EXPECT_EQ(written["info"]["graphic"], "test.png");
    EXPECT_FALSE(written["info"].contains("comments"));
    EXPECT_EQ(written["ui"][0]["acdMap"], (json{{"min", 1.0f}, {"max", 0.0f}}));
    EXPECT_EQ(written.get<Cdd>().ui.at(0).acdMap.min, std::optional<float>(1.0f));
}

TEST(CddAcdTranslator, UserImpulseResponsesTurnTheFileIntoAnEmptyList)
{
    CddAcdTranslator translator({cddDefinitionText("ACD_UserIRZQV")}, {acdDefinitionText("ACD_UserIRZQV")});
    // Copies both records to JSON by value, so a later snapshot can be compared with an earlier
    // one even after the entries have been rewritten.
    auto snapshot = [&] {
        return translator.readDatabase([](const CddAcdDatabase& db) {
            return json{{"cdd", db.getCddDatabase().at("ACD_UserIRZQV")},
                        {"acd", db.getAcdDatabase().at("ACD_UserIRZQV")}};
        });
    };
    // Give the file something to clear.
    translator.updateDatabase([](CddAcdDatabase& db) {
        // Changes the stored entries in place through the mutable maps. Element 0 is the file
        // control here, and parameter 0 is its parameter.
        db.getCddDatabase().at("ACD_UserIRZQV").ui.at(0).displayListItems.push_back({"old.wav", ""});
        db.getAcdDatabase().at("ACD_UserIRZQV").parameters.at(0).listItems.push_back("old.wav");
    });

    LogCapture log;
    // Has to change both halves together: the control becomes an empty multi selector and the
    // parameter an empty list, so neither refers to a choice that the other lacks.
    translator.addUserIRs("ACD_UserIRZQV");
    const UiElementAcdParameterPair file = translator.findUiElementAcdParameterPair("ACD_UserIRZQV", "file");
    EXPECT_EQ(file.uiElement.displayType, "multi");
    EXPECT_TRUE(file.uiElement.displayListItems.empty());
    EXPECT_EQ(file.acdParameter.controlType, "list");
    EXPECT_TRUE(file.acdParameter.listItems.empty());
    // The speaker-impedance choices are not appended a second time.
    EXPECT_EQ(translator.getControlList("ACD_UserIRZQV", "sicid").size(), kCabinetTable.size() + 2);
    // The ids still match the 64 choices (62 cabinets, "User" and "None"), so an index into one
    // remains valid in the other.
    EXPECT_EQ(translator.getCabList("ACD_UserIRZQV", "sicid").size(), kCabinetTable.size() + 2);

    // Calling it again must give the same result, as the unit may be refreshed any number of
    // times.
    const json once = snapshot();
    translator.addUserIRs("ACD_UserIRZQV");
    EXPECT_EQ(snapshot(), once);

    // A list file with no items shows "?" and sends the integer 0 for any text.
    EXPECT_EQ(translator.getParameterDisplayValue("ACD_UserIRZQV", "file", std::string("a.wav")),
              DisplayDataVariant(MultiDisplayData{}));
    EXPECT_EQ(log.finish(), "");

    LogCapture failed;
    // An unknown unit is logged, not thrown, and the stored unit stays as it was.
    translator.addUserIRs("ACD_Nope");
    EXPECT_TRUE(failed.has("Error: Failed to load user IR CDD or ACD: ")) << failed.text();
    EXPECT_EQ(snapshot(), once);
}

TEST_F(EmbeddedCatalogue, SteppingAControl)
{
    const CddAcdTranslator& translator = *sTranslator;
    LogCapture log;
    const KnobControlData mix{{0, 100, 1}, knob("50", 0.5f, "%"), {"Mix", "Mix"}};
    auto stepKnob = [&](const std::string& id, const std::string& control, const ControlDataVariant& data,
                        int steps) {
        return std::get<KnobDisplayData>(translator.getIncrementedParameterValue(id, control, data, steps));
    };
    // One step of 1 in a range of 100 moves the position by 0.01, so three steps lead from 0.5 to
    // 0.53. The text comes back empty because it belonged to the old position, while the unit is
    // carried over.
    EXPECT_NEAR(stepKnob("ACD_EchoMachine", "mix", mix, 3).position, 0.53f, 1e-6f);
    EXPECT_EQ(stepKnob("ACD_EchoMachine", "mix", mix, 3).displayValue, (DisplayNames{"", ""}));
    EXPECT_EQ(stepKnob("ACD_EchoMachine", "mix", mix, 3).units, "%");
    // 80 steps would give 0.5 + 0.8 = 1.3, which is held at 1. The same number downward gives -0.3
    // and is held at 0.
    EXPECT_EQ(stepKnob("ACD_EchoMachine", "mix", mix, 80).position, 1.0f);
    EXPECT_EQ(stepKnob("ACD_EchoMachine", "mix", mix, -80).position, 0.0f);
    // A display range that runs downward (24 bits at the low end) steps within it too.
    const KnobControlData bits{{24, 4, -1}, knob("24", 0.0f, ""), {"Bits", "Bits"}};
    // The step is divided by the signed range: -1 / (4 - 24) = 0.05. With both signs negative, a
    // positive step still moves the position up, here towards fewer bits.
    EXPECT_NEAR(stepKnob("ACD_LoFi", "bits", bits, 1).position, 0.05f, 1e-6f);
    EXPECT_EQ(stepKnob("ACD_LoFi", "bits", bits, -1).position, 0.0f);

    const TwoPositionSwitchControlData bypass{
        {{"Off", ""}, {"On", ""}}, toggle("On", true), {"Bypass", "Bypass"}};
    // The sign sets the state and does not toggle it: a positive count switches on, zero or a
    // negative count switches off, even though the switch starts out on.
    for (const auto& [steps, state] : std::vector<std::pair<int, bool>>{{1, true}, {0, false}, {-1, false}}) {
        EXPECT_EQ(translator.getIncrementedParameterValue("ACD_EchoMachine", "bypass", bypass, steps),
                  DisplayDataVariant(TwoPositionSwitchDisplayData{{"", ""}, state}))
            << steps;
    }

    // The choices passed in set the limits, not the stored definition: noteDivision has 20 choices
    // in the catalogue, yet stepping stops at the last of these five, with 4 + 3 held at 4.
    const std::vector<DisplayNames> five{{"a", ""}, {"b", ""}, {"c", ""}, {"d", ""}, {"e", ""}};
    const MultiControlData division{five, multi("e", 4), {"Tap Div", "Tap Div"}};
    EXPECT_EQ(translator.getIncrementedParameterValue("ACD_EchoMachine", "noteDivision", division, 3),
              DisplayDataVariant(MultiDisplayData{{"", ""}, 4}));
    // 4 - 9 = -5 is held at 0; the index does not wrap around to the end.
    EXPECT_EQ(translator.getIncrementedParameterValue("ACD_EchoMachine", "noteDivision", division, -9),
              DisplayDataVariant(MultiDisplayData{{"", ""}, 0}));
    // Nothing to choose from: the control stays where it is.
    const MultiControlData empty{{}, multi("e", 4), {"Tap Div", "Tap Div"}};
    EXPECT_EQ(translator.getIncrementedParameterValue("ACD_EchoMachine", "noteDivision", empty, 1),
              DisplayDataVariant(multi("e", 4)));

    const std::vector<std::string> cabinets{"c1", "c2", "c3"};
    const CabControlData cab{cabinets, cabinet("C2", "", "c2"), {"Cabinet", "Cabinet"}};
    EXPECT_EQ(translator.getIncrementedParameterValue("ACD_CabSimZQV", "cabsimid", cab, 1),
              DisplayDataVariant(CabDisplayData{{"", ""}, "c3"}));
    EXPECT_EQ(translator.getIncrementedParameterValue("ACD_CabSimZQV", "cabsimid", cab, 5),
              DisplayDataVariant(CabDisplayData{{"", ""}, "c3"}));
    // The id "zz" is not in the list. One step down still gives a valid cabinet, the first one,
    // instead of an error.
    const CabControlData unknownCab{cabinets, cabinet("?", "?", "zz"), {"Cabinet", "Cabinet"}};
    EXPECT_EQ(translator.getIncrementedParameterValue("ACD_CabSimZQV", "cabsimid", unknownCab, -1),
              DisplayDataVariant(CabDisplayData{{"", ""}, "c1"}));
    // With no cabinets there is no id to return, so the data comes back unchanged, names included.
    // A real step would have emptied the names.
    const CabControlData noCabinets{{}, cabinet("C2", "", "c2"), {"Cabinet", "Cabinet"}};
    EXPECT_EQ(translator.getIncrementedParameterValue("ACD_CabSimZQV", "cabsimid", noCabinets, 1),
              DisplayDataVariant(cabinet("C2", "", "c2")));

    // A meter only shows a value, so stepping returns its data unchanged, text included.
    const MeterControlData reduction{{-20, 0, 0.1f}, meter("-3.0", 0.85f, "dB"), {"GR", "GR"}};
    EXPECT_EQ(translator.getIncrementedParameterValue("ACD_VXQ3", "gainreduction", reduction, 5),
              DisplayDataVariant(reduction.displayData));
    EXPECT_EQ(log.finish(), "");

    LogCapture unknownUnit;
    // An unknown unit does not throw here, unlike in the lookups. The result is a knob with "?" as
    // its text, position 0 and no unit.
    EXPECT_EQ(translator.getIncrementedParameterValue("ACD_Nope", "mix", mix, 1),
              DisplayDataVariant(KnobDisplayData{{"?", "?"}, 0.0f, ""}));
    // One line break means that a single line was logged for the failed step.
    EXPECT_EQ(unknownUnit.count("\r\n"), 1u);
    EXPECT_TRUE(unknownUnit.has(
        "Error: Failed  to retrieve the parameter UI elements. QuarneId: ACD_Nope, ParameterId: mix"))
        << unknownUnit.text();
    LogCapture unknownControl;
    // The placeholder knob is the same for an unknown control; only the log line tells which of
    // the two ids was not found.
    EXPECT_EQ(translator.getIncrementedParameterValue("ACD_EchoMachine", "nope", mix, 1),
              DisplayDataVariant(KnobDisplayData{{"?", "?"}, 0.0f, ""}));
    EXPECT_TRUE(
        unknownControl.has("Error: UiElement not found. QuarneId: ACD_EchoMachine, ParameterId: nope"))
        << unknownControl.text();
}

// Views convert on their own threads while the worker rewrites the user impulse-response unit (run under
// ThreadSanitizer).
TEST(CddAcdTranslator, ConversionsAndRewritesDoNotOverlap)
{
    CddAcdTranslator translator({cddDefinitionText("ACD_UserIRZQV")}, {acdDefinitionText("ACD_UserIRZQV")});
    std::atomic<bool> done{false};
    std::vector<std::thread> readers;
    for (int i = 0; i < 3; ++i) {
        readers.emplace_back([&] {
            while (!done.load()) {
                // An exception that leaves a thread function ends the whole program, so a reader
                // that found the unit half rewritten would do more than fail one check.
                translator.getParameterControlData("ACD_UserIRZQV", "hpf", 100.0f);
                translator.getParameterWireValue("ACD_UserIRZQV", "sicid", multi("", 62));
            }
        });
    }
    // Each round rewrites the file entry while the readers convert other controls of the same
    // unit, so they use the very records that are being stored.
    for (int round = 0; round < 50; ++round) {
        translator.addUserIRs("ACD_UserIRZQV");
    }
    // Set before joining, since the readers stop only when they see it.
    done.store(true);
    for (std::thread& reader : readers) {
        reader.join();
    }
    // After fifty rewrites, index 62 still sends "User", so the choices were neither lost nor
    // appended again.
    EXPECT_EQ(translator.getParameterWireValue("ACD_UserIRZQV", "sicid", multi("", 62)),
              WireValueVariant(std::string("User")));
}

} // namespace
} // namespace zorv
