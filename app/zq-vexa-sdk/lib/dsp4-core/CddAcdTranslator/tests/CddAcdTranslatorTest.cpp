#include "dsp4-core/CddAcdTranslator/CddAcdTranslator.h"

#include "dsp4-acd/Acds/AcdDefinitionTexts.h"
#include "dsp4-acd/Acds/AcdLists.h"
#include "dsp4-core/Constants/CabinetTable.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace zorv {
namespace {

using nlohmann::json;
using testing::ElementsAre;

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
    static void SetUpTestSuite()
    {
        LogCapture log;
        sTranslator = new CddAcdTranslator(CddList, AcdList);
        sListedCdds = cddCount(*sTranslator);
        sListedAcds = acdCount(*sTranslator);
        for (const AcdCddTextPair& unit : kBuiltInDefinitionPairs) {
            sTranslator->addCddAcdToDatabase(unit.cddText, unit.acdText);
        }
        sLog = new std::string(log.text());
    }
    static void TearDownTestSuite()
    {
        delete sTranslator;
        delete sLog;
    }

    template <typename Reader>
    static auto read(Reader&& reader)
    {
        return sTranslator->readDatabase(std::forward<Reader>(reader));
    }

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
    EXPECT_EQ(sListedAcds, 542u);
    EXPECT_EQ(sListedCdds, 372u);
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
        EXPECT_THAT(controls,
                    ElementsAre("enableXover", "levelA", "balanceA", "xoverFreq", "levelB", "balanceB"));
        EXPECT_FALSE(db.getAcdDatabase().at("mix3").io.hasBypass);
        EXPECT_EQ(db.getCddDatabase().at("ACD_FxLoop3_4").info.displayNames.name8, "FX Loop 3+4");
        EXPECT_TRUE(db.getAcdDatabase().at("ACD_FxLoop4").info.comments.empty());

        EXPECT_TRUE(db.getAcdDatabase().at("PLOV_Unknown").parameters.empty());
        EXPECT_TRUE(db.getCddDatabase().at("PLOV_Unknown").ui.empty());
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
        for (const UiElement& element : cabinet.ui) {
            cab = element.controlId == "cabsimid" ? &element : cab;
            mic = element.controlId == "mic" ? &element : mic;
        }
        ASSERT_NE(cab, nullptr);
        ASSERT_NE(mic, nullptr);
        ASSERT_EQ(cab->cabIds.size(), kCabinetTable.size());
        ASSERT_EQ(cab->displayListItems.size(), kCabinetTable.size());
        EXPECT_EQ(cab->cabIds.front(), kCabinetTable.front().id);
        EXPECT_EQ(cab->displayListItems.back().name32, kCabinetTable.back().longName);

        // Every offered cabinet is a wire value of the parameter the selector sets.
        for (const AcdParameter& parameter : db.getAcdDatabase().at("ACD_CabSimZQV").parameters) {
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
    CddAcdTranslator translator({}, {});
    for (const AcdCddTextPair& unit : kBuiltInDefinitionPairs) {
        translator.addCddAcdToDatabase(unit.cddText, unit.acdText);
    }
    EXPECT_EQ(cddCount(translator), 9u);
    EXPECT_EQ(acdCount(translator), 9u);

    EXPECT_THROW(translator.addCddAcdToDatabase(cddDefinitionText("mix1"), R"({"QuarneId":"mix1"})"),
                 json::out_of_range);
    EXPECT_EQ(translator.readDatabase(
                  [](const CddAcdDatabase& db) { return db.getAcdDatabase().at("mix1").parameters.size(); }),
              7u);

    translator.updateDatabase([](CddAcdDatabase& db) {
        Cdd cdd = db.getCddDatabase().at("ACD_FxLoop3");
        Acd acd = db.getAcdDatabase().at("ACD_FxLoop3");
        cdd.ui.at(0).displayListItems.push_back({"Maybe", ""});
        acd.parameters.at(0).controlType = "list";
        db.addAcdCddPair(std::move(cdd), std::move(acd));
    });
    EXPECT_EQ(translator.readDatabase([](const CddAcdDatabase& db) {
        return db.getCddDatabase().at("ACD_FxLoop3").ui.at(0).displayListItems.size();
    }),
              3u);
}

// Readers on other threads while the worker stores definitions (run under ThreadSanitizer).
TEST(CddAcdTranslator, ReadersAndAWriterDoNotOverlap)
{
    CddAcdTranslator translator({}, {});
    std::atomic<bool> done{false};
    std::vector<std::thread> readers;
    for (int i = 0; i < 3; ++i) {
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
    for (int round = 0; round < 20; ++round) {
        for (const AcdCddTextPair& unit : kBuiltInDefinitionPairs) {
            translator.addCddAcdToDatabase(unit.cddText, unit.acdText);
        }
    }
    done.store(true);
    for (std::thread& reader : readers) {
        reader.join();
    }
    EXPECT_EQ(cddCount(translator), 9u);
}

} // namespace
} // namespace zorv
