#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-core/DspUnitSystem/ProcessorUtilization/PU_ZQ_PRO.h"
#include "dsp4-core/DspUnitSystem/ProcessorUtilization/ProcessorUtilizationManager.h"

#include "dsp4-utility/testing/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// A small budget document: costs chosen to sit on the rounding edges of the budget 76.5.
const char* const kTestDocument = R"({
  "productId": "test",
  "utilizationBudget": 76.5,
  "modules": [
    {"quarneId": "ACD_Seventy", "utilizationPercentage": 70},
    {"quarneId": "ACD_SixFour", "utilizationPercentage": 6.4},
    {"quarneId": "ACD_SixFive", "utilizationPercentage": 6.5},
    {"quarneId": "ACD_Half", "utilizationPercentage": 0.5},
    {"quarneId": "ACD_Loop", "utilizationPercentage": 0},
    {"quarneId": "ACD_Twice", "utilizationPercentage": 1},
    {"quarneId": "ACD_Twice", "utilizationPercentage": 2},
    {"quarneId": "ACD_NoCost"},
    {"utilizationPercentage": 3},
    42
  ]
})";

ProcessorUtilizationManager testManager()
{
    return ProcessorUtilizationManager(DspArchive(std::string(kTestDocument)));
}

// A file in a fresh temporary folder, removed again with the fixture.
class BudgetFile
{
public:
    explicit BudgetFile(const std::string& content)
    {
        char pattern[] = "/tmp/zq-budget-XXXXXX";
        if (mkdtemp(pattern) != nullptr) {
            mDir = pattern;
            mPath = mDir + "/budget.json";
            std::ofstream(mPath, std::ios::binary) << content;
        }
    }
    ~BudgetFile()
    {
        std::remove(mPath.c_str());
        ::rmdir(mDir.c_str());
    }
    const std::string& path() const { return mPath; }
    const std::string& dir() const { return mDir; }

private:
    std::string mDir;
    std::string mPath;
};

TEST(ProcessorUtilizationDataTest, ReadsTheDocumentFromAnArchiveOrAFile)
{
    DspArchive archive{std::string(kTestDocument)};
    archive.enter("modules"); // the table is read from the root whatever the cursor
    const ProcessorUtilizationData fromArchive(archive);
    BudgetFile file(kTestDocument);
    const ProcessorUtilizationData fromFile(file.path());

    for (const ProcessorUtilizationData* data : {&fromArchive, &fromFile}) {
        EXPECT_FLOAT_EQ(data->getUtilizationBudget(), 76.5f);
        EXPECT_FLOAT_EQ(data->getUtilizationPercentage("ACD_SixFour"), 6.4f);
        EXPECT_FLOAT_EQ(data->getUtilizationPercentage("ACD_Loop"), 0.0f);
        EXPECT_FLOAT_EQ(data->getUtilizationPercentage("ACD_Twice"), 2.0f) << "a later row overwrites";
        EXPECT_FLOAT_EQ(data->getUtilizationPercentage("ACD_NoCost"), 20.0f);
        EXPECT_FLOAT_EQ(data->getUtilizationPercentage(""), 3.0f)
            << "a row without an id is stored under \"\"";
        EXPECT_EQ(data->getModules().size(), 8u);
    }
}

TEST(ProcessorUtilizationDataTest, ProductTable)
{
    const ProcessorUtilizationManager manager{DspArchive(std::string(PU_ZQ_PRO))};
    EXPECT_FLOAT_EQ(manager.getUtilizationBudget(), 76.5f);
    struct Row
    {
        const char* id;
        float cost;
    };
    for (const Row& row :
         {Row{"ACD_FxLoop3", 0}, Row{"ACD_FxLoop4", 0}, Row{"ACD_FxLoop3_4", 0}, Row{"ACD_Boost", 1},
          Row{"ACD_UserIRZQV", 4.1f}, Row{"ACD_CabSimZQV", 4.2f}, Row{"ACD_ExternalCab", 4.3f},
          Row{"ACD_MorrantReverb65Normal", 10.3f}, Row{"ACD_MorrantReverb65NormalCabIR", 14.5f},
          Row{"ACD_MorrantReverb65VibratoCabIRConvRvb", 32}, Row{"ACD_GuitarSynth", 36},
          Row{"PLOV_Unknown", 20}, Row{"ACD_NotInTheTable", 20}}) {
        EXPECT_FLOAT_EQ(manager.getUtilizationPercentage(row.id), row.cost) << row.id;
    }
}

TEST(ProcessorUtilizationDataTest, BadSourcesFallBackToBudget100AndAnEmptyTable)
{
    BudgetFile notJson("{\"utilizationBudget\": 50, ");
    BudgetFile noBudget(R"({"modules": [{"quarneId": "ACD_A", "utilizationPercentage": 5}]})");
    BudgetFile noModules(R"({"utilizationBudget": 60})");
    BudgetFile tooLarge(std::string(ProcessorUtilizationData::kMaxDocumentBytes + 1, ' '));
    struct Case
    {
        std::string path;
        float budget;
        size_t rows;
        const char* message;
    };
    const Case cases[] = {
        {"", 100.0f, 0, " not found"},
        {"/nonexistent-dir/budget.json", 100.0f, 0, "/nonexistent-dir/budget.json not found"},
        {notJson.path(), 100.0f, 0, "Problems reading"},
        {notJson.dir(), 100.0f, 0, "Problems reading"},
        {tooLarge.path(), 100.0f, 0, "Problems reading"},
        {noBudget.path(), 100.0f, 1, "utilizationBudget not found"},
        {noModules.path(), 60.0f, 0, "modules array is missing"},
    };
    for (const Case& c : cases) {
        LogCapture capture(LogCapture::Lines::All);
        ProcessorUtilizationManager manager(c.path);
        const std::string log = capture.finish();
        EXPECT_FLOAT_EQ(manager.getUtilizationBudget(), c.budget) << c.path;
        EXPECT_TRUE(contains(log, c.message)) << c.path << ": " << log;
        EXPECT_FLOAT_EQ(manager.getUtilizationPercentage("ACD_Boost"), 20.0f);
        EXPECT_EQ(manager.getPercentInUse(), 0.0f);
    }

    LogCapture capture(LogCapture::Lines::All);
    const ProcessorUtilizationData data{DspArchive(std::string(kTestDocument))};
    data.getUtilizationPercentage("ACD_Mystery");
    const std::string log = capture.finish();
    EXPECT_TRUE(contains(log, "array item 9 is missing")) << log;
    EXPECT_TRUE(contains(log, "added ACD_SixFour : 6.400000")) << log;
    EXPECT_TRUE(contains(log, "utilizationBudget is 76.500000")) << log;
    EXPECT_TRUE(contains(log, "ProcessorUtilizationData: quarneId not known, ACD_Mystery")) << log;
}

TEST(ProcessorUtilizationManagerTest, EmptyTableFitsFiveUnknownUnits)
{
    ProcessorUtilizationManager manager{std::string()};
    EXPECT_FLOAT_EQ(manager.getUtilizationBudget(), 100.0f);
    for (float total : {20.0f, 40.0f, 60.0f, 80.0f, 100.0f}) {
        EXPECT_TRUE(manager.addItemCheckOk("ACD_Anything"));
        EXPECT_FLOAT_EQ(manager.getPercentInUse(), total);
    }
    EXPECT_FALSE(manager.addItemCheckOk("ACD_Anything"));
    EXPECT_FLOAT_EQ(manager.getPercentInUse(), 100.0f);
    EXPECT_FLOAT_EQ(manager.getPercentAvailable(), 0.0f);
}

// Each row: starting total, the unit to add, whether it fits.
TEST(ProcessorUtilizationManagerTest, AddItemRoundsHalvesAwayFromZeroAgainstTheBudget)
{
    struct Case
    {
        const char* label;
        std::vector<const char*> before;
        const char* id;
        bool fits;
        float total;
    };
    const Case cases[] = {
        {"76.4 rounds to 76", {"ACD_Seventy"}, "ACD_SixFour", true, 76.4f},
        {"76.5 rounds to 77", {"ACD_Seventy"}, "ACD_SixFive", false, 70.0f},
        {"76.4 plus 0.5 rounds to 77", {"ACD_Seventy", "ACD_SixFour", "ACD_Loop"}, "ACD_Half", false, 76.4f},
        {"free unit at a full budget", {"ACD_Seventy", "ACD_SixFour"}, "ACD_Loop", true, 76.4f},
        {"unknown unit costs 20", {"ACD_Seventy"}, "ACD_Mystery", false, 70.0f},
        {"fraction is kept", {"ACD_Half"}, "ACD_Half", true, 1.0f},
    };
    for (const Case& c : cases) {
        ProcessorUtilizationManager manager = testManager();
        for (const char* id : c.before) {
            manager.addItem(id);
        }
        EXPECT_EQ(manager.addItemCheckOk(c.id), c.fits) << c.label;
        EXPECT_NEAR(manager.getPercentInUse(), c.total, 1e-5f) << c.label;
    }
}

TEST(ProcessorUtilizationManagerTest, RunningTotalHasNoFloorAndAvailableNeverGoesNegative)
{
    ProcessorUtilizationManager manager = testManager();
    manager.addItem("ACD_Seventy");
    manager.addItem("ACD_Seventy");
    EXPECT_FLOAT_EQ(manager.getPercentInUse(), 140.0f);
    EXPECT_FLOAT_EQ(manager.getPercentAvailable(), 0.0f);
    manager.removeAll();
    manager.removeItem("ACD_SixFive");
    EXPECT_FLOAT_EQ(manager.getPercentInUse(), -6.5f);
    EXPECT_FLOAT_EQ(manager.getPercentAvailable(), 83.0f);
    manager.removeAll();
    EXPECT_FLOAT_EQ(manager.getPercentInUse(), 0.0f);
}

using nlohmann::json;

json hostPreset(json guitarGroups, json micGroups)
{
    json preset = json::object();
    preset["presetLevel"] = 0.0;
    preset["guitarNodes"] = std::move(guitarGroups);
    preset["micNodes"] = std::move(micGroups);
    return preset;
}

json unit(const char* id)
{
    json node = json::object();
    node["nodeId"] = std::string(id) + "_1";
    node["QuarneId"] = id;
    return node;
}

json groups(std::initializer_list<std::pair<const char*, json>> members)
{
    json result = json::object();
    for (const auto& [name, group] : members) {
        result[name] = group;
    }
    return result;
}

json nodes(std::initializer_list<json> items)
{
    json result = json::array();
    for (const json& item : items) {
        result.push_back(item);
    }
    return result;
}

TEST(ProcessorUtilizationManagerTest, HostPresetSumsEveryGroup)
{
    json objectGroup = json::object();
    objectGroup["a"] = unit("ACD_Half");
    struct Case
    {
        const char* label;
        json preset;
        bool fits;
        float sum;
    };
    const Case cases[] = {
        {"three free loops",
         hostPreset(groups({{"G1", nodes({unit("ACD_Loop"), unit("ACD_Loop")})}, {"G2", json::array()}}),
                    groups({{"M1", nodes({unit("ACD_Loop")})}})),
         true, 0.0f},
        {"76.4 fits",
         hostPreset(groups({{"G1", nodes({unit("ACD_Seventy")})}, {"G7", nodes({unit("ACD_SixFour")})}}),
                    json::object()),
         true, 76.4f},
        {"76.5 is over",
         hostPreset(groups({{"G1", nodes({unit("ACD_Seventy"), unit("ACD_SixFive")})}}), json::object()),
         false, 76.5f},
        {"unknown ids cost 20 each, empty nodes nothing",
         hostPreset(groups({{"G1", nodes({unit("ACD_Mystery")})}}),
                    groups({{"M2", nodes({unit("ACD_Mystery"), json(), json::object(), json::array()})}})),
         true, 40.0f},
        {"any member name counts, and object groups",
         hostPreset(groups({{"odd", objectGroup}, {"G3", nodes({unit("ACD_Half")})}, {"G4", json()}}),
                    json::object()),
         true, 1.0f},
    };
    for (const Case& c : cases) {
        ProcessorUtilizationManager manager = testManager();
        manager.addItem("ACD_Seventy");
        LogCapture capture(LogCapture::Lines::All);
        EXPECT_EQ(manager.addPresetCheckOk(c.preset), c.fits) << c.label;
        const std::string log = capture.finish();
        EXPECT_NEAR(manager.getPercentInUse(), c.sum, 1e-5f) << c.label;
        EXPECT_EQ(contains(log, "Preset is over budget at"), !c.fits) << c.label << ": " << log;
        // The ordered form gives the same answer.
        ProcessorUtilizationManager ordered = testManager();
        EXPECT_EQ(ordered.addPresetCheckOk(nlohmann::ordered_json(c.preset)), c.fits) << c.label;
        EXPECT_NEAR(ordered.getPercentInUse(), c.sum, 1e-5f) << c.label;
    }

    ProcessorUtilizationManager manager = testManager();
    LogCapture capture(LogCapture::Lines::All);
    manager.addPresetCheckOk(
        hostPreset(groups({{"G1", nodes({unit("ACD_Seventy"), unit("ACD_SixFive")})}}), json::object()));
    EXPECT_TRUE(contains(capture.finish(), "Preset is over budget at 76.5%\n"));
}

TEST(ProcessorUtilizationManagerTest, MalformedHostPresetThrowsAndKeepsTheTotal)
{
    json noId = json::object();
    noId["nodeId"] = "x";
    json numericId = json::object();
    numericId["QuarneId"] = 5;
    json onlyGuitar = json::object();
    onlyGuitar["guitarNodes"] = json::object();
    const json bad[] = {
        onlyGuitar,
        json::array(),
        hostPreset(groups({{"G1", nodes({noId})}}), json::object()),
        hostPreset(groups({{"G1", nodes({numericId})}}), json::object()),
        hostPreset(groups({{"G1", nodes({json(42)})}}), json::object()),
        hostPreset(groups({{"G1", unit("ACD_Half")}}),
                   json::object()), // a bare node is read as a group of texts
        hostPreset(groups({{"G1", nodes({unit("ACD_Seventy")})}}), groups({{"M1", nodes({numericId})}})),
    };
    for (const json& preset : bad) {
        ProcessorUtilizationManager manager = testManager();
        manager.addItem("ACD_SixFour");
        EXPECT_THROW(manager.addPresetCheckOk(preset), nlohmann::json::exception) << preset.dump();
        EXPECT_FLOAT_EQ(manager.getPercentInUse(), 6.4f) << preset.dump();
    }
}

TEST(ProcessorUtilizationManagerTest, GraphDocumentSumsNodesAndNumberedGroups)
{
    struct Case
    {
        const char* label;
        const char* document;
        bool fits;
        float sum;
    };
    const Case cases[] = {
        {"no audioGraph", R"({"nodeType": "dspUnitHost"})", true, 0.0f},
        {"nodes", R"({"audioGraph": {"nodes": [{"QuarneId": "ACD_Seventy"}, {"QuarneId": "ACD_SixFour"}]}})",
         true, 76.4f},
        {"node without id costs the empty id (3 in this table)",
         R"({"audioGraph": {"nodes": [{"QuarneId": "ACD_Seventy"}, {"nodeId": "x"}]}})", true, 73.0f},
        {"numbered groups", R"({"audioGraph": {"guitarNodes": {"group1": [{"QuarneId": "ACD_Seventy"}],
            "group2": [{"QuarneId": "ACD_SixFive"}, {}]}, "micNodes": {"group1": [{"QuarneId": "ACD_Half"}]}}})",
         false, 77.0f},
        {"groups named otherwise add nothing",
         R"({"audioGraph": {"guitarNodes": {"G1": [{"QuarneId": "ACD_Seventy"}], "group3": [{"QuarneId": "ACD_Half"}]}}})",
         true, 0.0f},
    };
    for (const Case& c : cases) {
        ProcessorUtilizationManager manager = testManager();
        manager.addItem("ACD_SixFour");
        DspArchive preset{std::string(c.document)};
        LogCapture capture(LogCapture::Lines::All);
        EXPECT_EQ(manager.addPresetCheckOk(preset), c.fits) << c.label;
        const std::string log = capture.finish();
        EXPECT_NEAR(manager.getPercentInUse(), c.sum, 1e-5f) << c.label;
        EXPECT_EQ(contains(log, "Preset is over budget"), !c.fits) << c.label;
        // The cursor is back where it started: a second pass sees the same graph.
        EXPECT_EQ(manager.addPresetCheckOk(preset), c.fits) << c.label;
        EXPECT_NEAR(manager.getPercentInUse(), c.sum, 1e-5f) << c.label;
    }

    ProcessorUtilizationManager manager = testManager();
    DspArchive preset{
        std::string(R"({"audioGraph": {"micNodes": {"group1": [{}]}, "guitarNodes": {"group1": [{}]}}})")};
    LogCapture capture(LogCapture::Lines::All);
    manager.addPresetCheckOk(preset);
    const std::string log = capture.finish();
    EXPECT_TRUE(contains(log, "ProcessorUtilizationManager: No node in this guitar group.")) << log;
    EXPECT_TRUE(contains(log, "ProcessorUtilizationManager: No node in this mic group.")) << log;
}

} // namespace
