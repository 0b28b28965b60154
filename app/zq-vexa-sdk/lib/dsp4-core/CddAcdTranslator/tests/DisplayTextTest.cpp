// What a player reads for a value, through the control translator over the embedded catalogue: one row
// per display type, with the unit and the number format its control gives.
#include "dsp4-core/CddAcdTranslator/CddAcdTranslator.h"
#include "dsp4-core/CddAcdTranslator/DisplayText.h"

#include "dsp4-acd/Acds/AcdLists.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zorv {
namespace {

const CddAcdTranslator& catalogue()
{
    static const std::unique_ptr<CddAcdTranslator> translator = [] {
        LogCapture quiet;
        return std::make_unique<CddAcdTranslator>(CddList, AcdList);
    }();
    // Built before a caller captures the conversions' log lines: one capture at a time.
    return *translator;
}

struct Row
{
    const char* unit;
    const char* control;
    WireValueVariant wire;
    size_t displayType; // the alternative of DisplayDataVariant the control gives
    std::string text;
};

TEST(DisplayText, EveryControlTypeShowsItsUnitAndNumberFormat)
{
    const std::vector<Row> rows = {
        // Knobs: a frequency in whole hertz, its default in the middle of its range as the number it is, a
        // gain with one decimal, a Q as the bare number it is, an amp's 0 to 10 scale without a unit.
        {"ACD_FiveBandParamEQ", "filter1frequency", 1000.0f, 0, "1000 Hz"},
        {"ACD_FiveBandParamEQ", "filter1frequency", 10010.0f, 0, "10010 Hz"},
        {"ACD_FiveBandParamEQ", "filter1gaindb", -6.0f, 0, "-6.0 dB"},
        {"ACD_FiveBandParamEQ", "leveldb", 0.0f, 0, "0.0 dB"},
        {"ACD_FiveBandParamEQ", "filter1q", 5.05f, 0, "5.05"},
        {"ACD_KV30Brilliant", "volume", 0.5f, 0, "5.0"},
        {"ACD_KV30BrilliantCabIR", "hpf", 260.4f, 0, "260 Hz"},
        // A slider and a meter carry their units as a knob does.
        {"ACD_StepTremolo", "step1gaindb", -12.0f, 5, "-12 dB"},
        {"ACD_ZFQ1176", "displaymetervalue", -3.04f, 7, "-3.0 dB"},
        // List-like controls show the chosen entry's name, nothing added.
        {"ACD_FiveBandParamEQ", "filter1type", 2, 1, "Peak"},
        {"ACD_MultiplyDelayMono", "taps", 3, 2, "3"},
        {"ACD_MVJIntegratedPre", "bypass", true, 3, "On"},
        {"ACD_Tavvle", "mode", 2, 4, "High"},
        // The microphone's distance reads in inches, not as the unit's own list item.
        {"ACD_KV30BrilliantCabIR", "micdistance", std::string("0inch"), 1, "0 in"},
        {"ACD_KV30BrilliantCabIR", "micdistance", std::string("05inch"), 1, "0.5 in"},
        {"ACD_KV30BrilliantCabIR", "micdistance", std::string("6inch"), 1, "6 in"},
    };
    const CddAcdTranslator& translator = catalogue();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.unit) + "/" + row.control);
        LogCapture quiet;
        const DisplayDataVariant data = translator.getParameterDisplayValue(row.unit, row.control, row.wire);
        EXPECT_EQ(data.index(), row.displayType);
        EXPECT_EQ(displayText(data), row.text);
    }
}

// A cabinet selector shows the cabinet's name, never its id.
TEST(DisplayText, ACabinetShowsItsName)
{
    const CddAcdTranslator& translator = catalogue();
    LogCapture quiet;
    const DisplayDataVariant data =
        translator.getParameterDisplayValue("ACD_CabSimZQV", "cabsimid", std::string("OrrickTV115"));
    ASSERT_EQ(data.index(), 6u);
    const std::string text = displayText(data);
    EXPECT_FALSE(text.empty());
    EXPECT_NE(text, "OrrickTV115");
    EXPECT_EQ(text, std::get<CabDisplayData>(data).displayValue.name32);
}

// The units as the control definitions spell them, each shown one way; an unplaced value keeps its "?".
TEST(DisplayText, UnitsAreSpeltOneWay)
{
    struct Case
    {
        std::string value;
        std::string units;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"260", "Hz", "260 Hz"},  {"-6.0", "db", "-6.0 dB"}, {"1.5", "Sec", "1.5 s"},  {"25", "Percent", "25 %"},
        {"25", "%", "25 %"},      {"120", "ms", "120 ms"},   {"-7", "semi", "-7 semi"}, {"90", "degrees", "90\xC2\xB0"},
        {"0.71", "Q", "0.71"},    {"5.0", "", "5.0"},        {"?", "Hz", "?"},         {"", "dB", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(displayText(c.value, c.units), c.text) << c.value << " " << c.units;
    }
    EXPECT_EQ(displayText(DisplayDataVariant(KnobDisplayData{})), "?");
    EXPECT_EQ(displayText(DisplayDataVariant(SliderDisplayData{{"0", ""}, 0.0f, "dB"})), "0 dB");
}

} // namespace
} // namespace zorv
