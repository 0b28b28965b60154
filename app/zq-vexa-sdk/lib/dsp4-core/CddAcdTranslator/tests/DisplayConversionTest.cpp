#include "dsp4-core/CddAcdTranslator/CddControlCab.h"
#include "dsp4-core/CddAcdTranslator/CddControlKnob.h"
#include "dsp4-core/CddAcdTranslator/CddControlMulti.h"
#include "dsp4-core/CddAcdTranslator/CddControlMultiPositionKnob.h"
#include "dsp4-core/CddAcdTranslator/CddControlSlider.h"
#include "dsp4-core/CddAcdTranslator/CddControlThreePositionToggle.h"
#include "dsp4-core/CddAcdTranslator/CddControlTwoPositionToggle.h"
#include "dsp4-core/CddAcdTranslator/CddMeterDisplay.h"
#include "dsp4-core/CddAcdTranslator/DisplayValueTranslator.h"
#include "dsp4-core/CddAcdTranslator/tests/ConversionFixtures.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace zorv {
namespace {

using namespace fixtures;

// Each control class's variant conversion, picked by display type as the translator picks it.
DisplayDataVariant show(const UiElement& element, const AcdParameter& parameter, const WireValueVariant& wire)
{
    const std::string& type = element.displayType;
    if (type == "knob") {
        return CddControlKnob::getDisplayValue(element, parameter, wire);
    }
    if (type == "multi") {
        return CddControlMulti::getDisplayValue(element, parameter, wire);
    }
    if (type == "multiPositionKnob") {
        return CddControlMultiPositionKnob::getDisplayValue(element, parameter, wire);
    }
    if (type == "2PositionToggle") {
        return CddControlTwoPositionToggle::getDisplayValue(element, parameter, wire);
    }
    if (type == "3PositionToggle") {
        return CddControlThreePositionToggle::getDisplayValue(element, parameter, wire);
    }
    if (type == "slider") {
        return CddControlSlider::getDisplayValue(element, parameter, wire);
    }
    if (type == "cab") {
        return CddControlCab::getDisplayValue(element, parameter, wire);
    }
    return CddMeterDisplay::getDisplayValue(element, parameter, wire);
}

// Positions come out of taper arithmetic: compared within float rounding, everything else exactly.
void expectSameDisplay(const DisplayDataVariant& actual, const DisplayDataVariant& expected)
{
    ASSERT_EQ(actual.index(), expected.index());
    DisplayDataVariant comparable = actual;
    std::visit(
        [&](auto& record) {
            using Record = std::decay_t<decltype(record)>;
            if constexpr (std::is_same_v<Record, KnobDisplayData> ||
                          std::is_same_v<Record, SliderDisplayData> ||
                          std::is_same_v<Record, MeterDisplayData>) {
                const float wanted = std::get<Record>(expected).position;
                EXPECT_NEAR(record.position, wanted, 1e-5);
                record.position = wanted;
            }
        },
        comparable);
    EXPECT_EQ(comparable, expected);
}

struct DisplayCase
{
    const char* name;
    UiElement element;
    AcdParameter parameter;
    WireValueVariant wire;
    DisplayDataVariant expected;
    // The one warning or error line expected ("Warn: ..." / "Error: ..."); empty for none.
    std::string logLine;
};

void runCases(const std::vector<DisplayCase>& cases)
{
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const DisplayDataVariant shown = show(c.element, c.parameter, c.wire);
        const std::string text = log.finish();
        expectSameDisplay(shown, c.expected);
        if (c.logLine.empty()) {
            EXPECT_EQ(text, "");
        } else {
            EXPECT_TRUE(contains(text, c.logLine)) << text;
            EXPECT_EQ(log.count("\r\n"), 1u) << text;
        }
    }
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(DisplayConversion, KnobsShowNumbersOnTheirDisplayRange)
{
    const DisplayMap hz = displayMap(20, 500, 1, "t50", "Hz", 0);
    const DisplayMap db = displayMap(0, 12, 0.1f, "t50", "dB", 1);
    runCases({
        {"default map shows the travel in percent", numericControl("knob"), continuous(0, 1), 0.25f,
         knob("25", 0.25f, "%"), ""},
        {"rounded to the display step", numericControl("knob", hz), continuous(20, 500), 260.4f,
         knob("260", 0.500833f, "Hz"), ""},
        {"one decimal", numericControl("knob", db), continuous(0, 12), 6.04f, knob("6.0", 0.503333f, "dB"),
         ""},
        {"negative with one decimal", numericControl("knob", displayMap(-20, 0, 0.01f, "t50", "dB", 1)),
         continuous(-20, 0), -12.54f, knob("-12.5", 0.373f, "dB"), ""},
        {"below the range shows the low end", numericControl("knob", hz), continuous(20, 500), 5.0f,
         knob("20", 0, "Hz"), ""},
        {"above the range shows the high end", numericControl("knob", hz), continuous(20, 500), 900.0f,
         knob("500", 1, "Hz"), ""},
        {"reversed wire map, its min", numericControl("knob", {}, 1.0f, 0.0f), continuous(0, 1), 1.0f,
         knob("0", 0, "%"), ""},
        {"reversed wire map, its max", numericControl("knob", {}, 1.0f, 0.0f), continuous(0, 1), 0.0f,
         knob("100", 1, "%"), ""},
        {"reversed wire map clamps", numericControl("knob", {}, 1.0f, 0.0f), continuous(0, 1), 1.7f,
         knob("0", 0, "%"), ""},
        {"taper: a knob shows its travel", numericControl("knob", displayMap(0, 100, 1, "t20", "%", 0)),
         continuous(0, 1), 0.2f, knob("50", 0.5f, "%"), ""},
        {"a value rounding to zero from below shows 0", numericControl("knob", displayMap(-50, 50, 1)),
         continuous(0, 1), 0.499f, knob("0", 0.499f, ""), ""},
        {"a range without extent shows the low end", numericControl("knob"), continuous(1, 1), 1.0f,
         knob("0", 0, "%"), ""},
        {"a zero step does not round", numericControl("knob", displayMap(0, 10, 0, "t50", "", 2)),
         continuous(0, 1), 0.333f, knob("3.33", 0.333f, ""), ""},
        {"not a number shows the low end", numericControl("knob"), continuous(0, 1), kNaN, knob("0", 0, "%"),
         ""},
        {"no wire range", numericControl("knob"), AcdParameter{}, 0.5f, KnobDisplayData{},
         "Error: No wire range for controlId: value"},
        {"integers are refused", numericControl("knob"), discrete(0, 10), 3, KnobDisplayData{},
         "Error: CddControlKnob can not handle this wire value variant. Check CDD/ACD data"},
    });
}

TEST(DisplayConversion, KnobsAndMetersShowListsAndSwitchesByPosition)
{
    const UiElement levels = listControl("knob", {"Low", "Mid", "High"});
    const AcdParameter wire = list({"lo", "mid", "hi"});
    runCases({
        {"list text", levels, wire, std::string("hi"), knob("High", 2, ""), ""},
        {"unknown list text", levels, wire, std::string("max"), knob("Low", 0, ""),
         "Error: CddControlKnob WireValue not found"},
        {"list entry without a display entry", listControl("knob", {"Low"}), wire, std::string("hi"),
         KnobDisplayData{}, "Error: Ui element displayListItems out of range. Populating default Values"},
        {"switch", listControl("knob", {"Off", "On"}), boolean(), true, knob("On", 1, ""), ""},
        {"switch without display entries", numericControl("knob"), boolean(), true, KnobDisplayData{},
         "Error: Ui element displayListItems out of range"},
        {"meter number", numericControl("meter", displayMap(-20, 0, 0.1f, "t50", "dB", 1)),
         continuous(-20, 0), -6.0f, meter("-6.0", 0.7f, "dB"), ""},
        {"meter list text", listControl("meter", {"Low", "Mid", "High"}), wire, std::string("mid"),
         meter("Mid", 1, ""), ""},
        {"meter unknown list text", listControl("meter", {"Low"}), wire, std::string("max"),
         meter("Low", 0, ""), "Error: CddMeterDisplay WireValue not found"},
        {"meter integers are refused", numericControl("meter"), discrete(0, 1), 1, MeterDisplayData{},
         "Error: CddMeterDisplay can not handle this wire value variant. Check CDD/ACD data"},
    });
}

TEST(DisplayConversion, SlidersShowTheValueNotTheTravel)
{
    const std::string refused =
        "Error: CddControlSlider can not handle this wire value variant. Check CDD/ACD data";
    runCases({
        {"taper: a slider shows the value", numericControl("slider", displayMap(0, 100, 1, "t20", "%", 0)),
         continuous(0, 1), 0.2f, slider("20", 0.5f, "%"), ""},
        {"display range", numericControl("slider", displayMap(-100, 0, 1, "t50", "dB", 0)),
         continuous(-100, 0), -25.0f, slider("-25", 0.75f, "dB"), ""},
        // A reversed wire map reverses a slider as it does a knob.
        {"reversed wire map", numericControl("slider", {}, 1.0f, 0.0f), continuous(0, 1), 0.25f,
         slider("75", 0.75f, "%"), ""},
        {"reversed wire map clamps", numericControl("slider", {}, 1.0f, 0.0f), continuous(0, 1), -3.0f,
         slider("100", 1, "%"), ""},
        {"integer", numericControl("slider"), continuous(0, 1), 1, SliderDisplayData{}, refused},
        {"text", numericControl("slider"), continuous(0, 1), std::string("1"), SliderDisplayData{}, refused},
        {"switch", numericControl("slider"), continuous(0, 1), true, SliderDisplayData{}, refused},
    });
}

TEST(DisplayConversion, ListsShowTheEntryTheWireValueStandsFor)
{
    const UiElement intervals = listControl("multi", {"Oct", "5th", "Oct+5th"});
    const UiElement taps = listControl("multi", {"1", "2", "3", "4"}, {1, 2, 3, 4});
    // Display order differs from wire order, as for note divisions.
    const UiElement divisions = listControl("multi", {"Off", "1", ".1/2", "1/2"}, {0, 1, 3, 2});
    const AcdParameter divisionWire = list({"off", "whole", "half", "dottedHalf"});
    runCases({
        {"integer", intervals, discrete(0, 2), 2, multi("Oct+5th", 2), ""},
        {"integer through the list map", taps, discrete(1, 4), 3, multi("3", 2), ""},
        {"integer outside the parameter's range", taps, discrete(1, 4), 7, multi("1", 0),
         "Error: Bad int sign conversion for control type "},
        {"integer missing from the list map", listControl("multi", {"1", "2", "4", "8"}, {1, 2, 4, 8}),
         discrete(1, 8), 3, multi("1", 0), "Warn: Remapping from wireValue for value doesn't exist"},
        {"integer beyond the display list", intervals, discrete(0, 5), 4, multi("Oct", 0),
         "Error: List index out of bounds. Defaulting to 0. controlId: value, listIndex: 4, size: 3"},
        {"text through the list map", divisions, divisionWire, std::string("half"), multi("1/2", 3), ""},
        {"text without a map", intervals, list({"oct", "fifth", "both"}), std::string("fifth"),
         multi("5th", 1), ""},
        {"unknown text without a map", intervals, list({"oct", "fifth", "both"}), std::string("nope"),
         multi("Oct", 0), "Warn: Can not find matching wire value for: nope"},
        {"unknown text with a map", divisions, divisionWire, std::string("nope"), multi("Off", 0),
         "Error: Can not find matching wire value for: nope"},
        {"empty display list", listControl("multi", {}), list({"a"}), std::string("a"), MultiDisplayData{},
         ""},
        {"switch through the list map", listControl("multi", {"Off", "On"}, {1, 0}), boolean(), true,
         multi("Off", 0), ""},
        {"switch missing from the list map", listControl("multi", {"A", "B"}, {1, 2}), boolean(), false,
         multi("A", 0), "Warn: Remapping from wireValue for value doesn't exist"},
        {"floats are refused", intervals, continuous(0, 2), 1.0f, MultiDisplayData{},
         "Error: CddControlMulti can not handle this wire value variant. Check CDD/ACD data"},
    });
}

TEST(DisplayConversion, SteppedKnobsAndThreeWaySwitches)
{
    const UiElement steps =
        listControl("multiPositionKnob", {"1", "2", "3", "4", "5", "6", "7", "8"}, {1, 2, 3, 4, 5, 6, 7, 8});
    const UiElement clipping = listControl("3PositionToggle", {"Silicon", "Open", "LED"});
    runCases({
        {"stepped knob, integer", steps, discrete(1, 8), 5, stepped("5", 4), ""},
        {"stepped knob, text", listControl("multiPositionKnob", {"A", "B"}), list({"a", "b"}),
         std::string("b"), stepped("B", 1), ""},
        {"stepped knob, switch", listControl("multiPositionKnob", {"Off", "On"}), boolean(), true,
         stepped("On", 1), ""},
        {"stepped knob without entries", listControl("multiPositionKnob", {}), discrete(0, 6), 2,
         MultiPositionKnobDisplayData{}, "Error: Display list is empty. controlId: value"},
        {"stepped knob, floats are refused", steps, continuous(1, 8), 2.0f, MultiPositionKnobDisplayData{},
         "Error: CddControlMultiPositionKnob can not handle this wire value variant. Check CDD/ACD data"},
        {"three-way, integer", listControl("3PositionToggle", {"Low", "Mid", "High"}), discrete(0, 2), 1,
         threeWay("Mid", 1), ""},
        {"three-way, text", clipping, list({"silicon", "open", "led"}), std::string("led"),
         threeWay("LED", 2), ""},
        {"three-way, text without entries", listControl("3PositionToggle", {}), list({"a"}), std::string("a"),
         ThreePositionSwitchDisplayData{},
         "Error: List index out of bounds. Defaulting to 0. controlId: value, listIndex: 0, size: 0"},
        {"three-way, integer without entries", listControl("3PositionToggle", {}), discrete(0, 2), 1,
         ThreePositionSwitchDisplayData{}, "Error: Display list is empty. controlId: value"},
        {"three-way, switches are refused", clipping, boolean(), true, ThreePositionSwitchDisplayData{},
         "Error: CddControlThreePositionToggle can not handle this wire value variant. Check CDD/ACD data"},
    });
}

TEST(DisplayConversion, TwoPositionSwitches)
{
    const UiElement onOff = listControl("2PositionToggle", {"Off", "On"});
    const UiElement inverted = listControl("2PositionToggle", {"Off", "On"}, {1, 0});
    const UiElement voice = listControl("2PositionToggle", {"Modern", "Vintage"}, {1, 0});
    runCases({
        {"switch", onOff, boolean(), true, toggle("On", true), ""},
        {"switch off", onOff, boolean(), false, toggle("Off", false), ""},
        {"inverted switch", inverted, boolean(), true, toggle("Off", false), ""},
        {"continuous, inverted, high end", voice, continuous(0, 1), 1.0f, toggle("Modern", false), ""},
        {"continuous, inverted, low end", voice, continuous(0, 1), 0.0f, toggle("Vintage", true), ""},
        {"continuous above the range", voice, continuous(0, 1), 1.2f, toggle("Modern", false),
         "Error: range error"},
        {"continuous upper half", onOff, continuous(0, 1), 0.7f, toggle("On", true), ""},
        {"continuous below the range", onOff, continuous(0, 1), -0.5f, toggle("Off", false),
         "Error: range error"},
        {"discrete", onOff, discrete(0, 1), 1, toggle("On", true), ""},
        {"list text", listControl("2PositionToggle", {"Chorus", "Vibrato"}), list({"chorus", "vibrato"}),
         std::string("vibrato"), toggle("Vibrato", true), ""},
        {"spillover: Pre is On", inverted, list({"Pre", "Post", "PostNoPreKill"}), std::string("Pre"),
         toggle("On", true), ""},
        {"no entries", listControl("2PositionToggle", {}), boolean(), true, TwoPositionSwitchDisplayData{},
         "Error: Display list is empty. controlId: value"},
    });
}

TEST(DisplayConversion, CabinetAndSpeakerImpedanceSelectorsChooseById)
{
    const UiElement cabinets = cabControl({"c1", "c2", "c3"});
    const AcdParameter cabinetWire = list({"c1", "c2", "c3", "retired"});
    UiElement curves = cabControl({"c1", "c2", "User", "None"}, "sicid");
    curves.displayType = "multi";
    const AcdParameter curveWire = list({"c1", "c2", "User", "None"}, "sicid");
    runCases({
        {"cabinet", cabinets, cabinetWire, std::string("c2"), cabinet("Long c2", "c2", "c2"), ""},
        {"cabinet the parameter lacks", cabinets, cabinetWire, std::string("zz"),
         cabinet("Long c1", "c1", "c1"), "Error: Can not find matching wire value for: zz"},
        {"cabinet the selector lacks", cabinets, cabinetWire, std::string("retired"),
         cabinet("Long c1", "c1", "c1"), "Warn: Remapping does not exist for this wire value"},
        {"selector without cabinets", cabControl({}), cabinetWire, std::string("c1"), CabDisplayData{},
         "Error: Display list is empty. controlId: cabsimid"},
        {"cabinet, integers are refused", cabinets, cabinetWire, 1, CabDisplayData{},
         "Error: CddControlCab can not handle this wire value variant. Check CDD/ACD data"},
        {"speaker impedance curve", curves, curveWire, std::string("User"), multi("Long User", 2, "User"),
         ""},
        {"unknown speaker impedance curve", curves, curveWire, std::string("x"), multi("Long c1", 0, "c1"),
         "Error: Can not find matching wire value for: x"},
    });
}

TEST(DisplayValueTranslator, IndexLookups)
{
    const UiElement plain = listControl("multi", {"a", "b", "c", "d"});
    const UiElement mapped = listControl("multi", {"a", "b", "c"}, {2, 0, 1});
    const AcdParameter items = list({"x", "y", "z"});
    LogCapture log;
    EXPECT_EQ(DisplayValueTranslator::getIndex(plain, discrete(0, 3), 3), 3);
    EXPECT_EQ(DisplayValueTranslator::getIndex(mapped, discrete(0, 2), 0), 1);
    EXPECT_EQ(DisplayValueTranslator::getIndex(plain, discrete(0, 3), -1), 0);
    EXPECT_EQ(DisplayValueTranslator::getDisplayIndex(mapped, items, "x"), 1);
    EXPECT_EQ(DisplayValueTranslator::getDisplayIndex(plain, items, "z"), 2);
    // The parameter's item exists but the map has no choice for it: the first choice, without a message.
    EXPECT_EQ(DisplayValueTranslator::getDisplayIndex(listControl("multi", {"a"}, {2}), items, "y"), 0);
    EXPECT_EQ(DisplayValueTranslator::getCabIdIndex(cabControl({"z", "x"}), items, "x"), 1);
    EXPECT_EQ(DisplayValueTranslator::getCabIdIndex(listControl("cab", {"a", "b", "c"}), items, "y"), 1);
    EXPECT_EQ(log.count("\r\n"), 1u) << log.text();
    EXPECT_TRUE(log.has("Error: Bad int sign conversion for control type \r\n"));
}

} // namespace
} // namespace zorv
