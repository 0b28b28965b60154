/*
 * Checks how a control's position, display text, switch state or list index becomes the value sent
 * on the wire, and what happens when it cannot. Tables of cases go through send() into
 * WireValueTranslator, and each result is compared with an expected value and with the captured
 * log. Faulty input has two outcomes, kept in separate tables: a fallback value, with or without a
 * log line, or an Exception. The last test enters through the control classes instead, to show
 * which field of their display data each one sends.
 */
#include "dsp4-core/CddAcdTranslator/CddControlCab.h"
#include "dsp4-core/CddAcdTranslator/CddControlKnob.h"
#include "dsp4-core/CddAcdTranslator/CddControlMulti.h"
#include "dsp4-core/CddAcdTranslator/CddControlMultiPositionKnob.h"
#include "dsp4-core/CddAcdTranslator/CddControlSlider.h"
#include "dsp4-core/CddAcdTranslator/CddControlThreePositionToggle.h"
#include "dsp4-core/CddAcdTranslator/CddControlTwoPositionToggle.h"
#include "dsp4-core/CddAcdTranslator/CddMeterDisplay.h"
#include "dsp4-core/CddAcdTranslator/WireValueTranslator.h"
#include "dsp4-core/CddAcdTranslator/tests/ConversionFixtures.h"
#include "dsp4-utility/Exception.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace zorv {
namespace {

using namespace fixtures;

// What a control produces has the same four kinds as a wire value: a float position, a display text, a
// switch state, an integer index.
WireValueVariant send(const UiElement& element, const AcdParameter& parameter, const WireValueVariant& input)
{
    // The held type picks the getWireValue overload, so the literal in a case decides what is
    // tested: 1.0f is a position, 1 an index, true a switch state. The lambda is compiled for
    // every kind the variant can hold.
    return std::visit(
        [&](const auto& value) { return WireValueTranslator::getWireValue(element, parameter, value); },
        input);
}

void expectSameWire(const WireValueVariant& actual, const WireValueVariant& expected)
{
    // A fatal assertion returns from this helper only, so the caller still checks the log. It must
    // come first: std::get<float>(expected) below throws if the two kinds differ.
    ASSERT_EQ(actual.index(), expected.index());
    if (const float* value = std::get_if<float>(&actual)) {
        const float wanted = std::get<float>(expected);
        // The tolerance grows with the value but never drops below 1e-5: about 0.0026 for 260, and
        // 1e-5 for 0.2. A NaN result fails the comparison.
        EXPECT_NEAR(*value, wanted, 1e-5f * std::max(1.0f, std::fabs(wanted)));
    } else {
        EXPECT_EQ(actual, expected);
    }
}

// One conversion that must return a value. The kind of the expected value counts as well as its
// content: an int 0 does not match 0.0f or false.
struct WireCase
{
    const char* name;
    UiElement element;
    AcdParameter parameter;
    WireValueVariant input;
    WireValueVariant expected;
    std::string logLine; // the one warning or error line expected; empty for none
};

void runCases(const std::vector<WireCase>& cases)
{
    for (const WireCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps one case's lines out of the next one's count. It has
        // to exist before send() runs, or the conversion's lines would be missed.
        LogCapture log;
        const WireValueVariant sent = send(c.element, c.parameter, c.input);
        const std::string text = log.finish();
        expectSameWire(sent, c.expected);
        // An empty logLine is a check too: the conversion must then log nothing at all.
        if (c.logLine.empty()) {
            EXPECT_EQ(text, "");
        } else {
            EXPECT_TRUE(contains(text, c.logLine)) << text;
            // Log lines end in CR LF, so counting that pair proves the expected line is the only
            // one. The text match alone would let extra lines pass.
            EXPECT_EQ(log.count("\r\n"), 1u) << text;
        }
    }
}

const UiElement kHpf = numericControl("knob", displayMap(20, 500, 1, "t50", "Hz", 0));
const UiElement kOnOff = listControl("2PositionToggle", {"Off", "On"});
// The map is indexed by the choice and holds the wire value: "On" is choice 1, and entry 1 is 0,
// so On sends false and Off sends true.
const UiElement kInverted = listControl("2PositionToggle", {"Off", "On"}, {1, 0});
const AcdParameter kBypassType = list({"Pre", "Post", "PostNoPreKill"});

TEST(WireConversion, Positions)
{
    // Positions are held to 0..1 before scaling: 0.5 gives 20 + 0.5 * 480 = 260, 1.7 gives 500,
    // and NaN lands on the low end. For a list the float is cut to an index, so -0.5 becomes 0 and
    // is valid, while 3.0 is past the three items and falls back to the first with a warning.
    runCases({
        {"mid travel", kHpf, continuous(20, 500), 0.5f, 260.0f, ""},
        {"below the travel", kHpf, continuous(20, 500), -0.3f, 20.0f, ""},
        {"above the travel", kHpf, continuous(20, 500), 1.7f, 500.0f, ""},
        {"not a number", kHpf, continuous(20, 500), std::numeric_limits<float>::quiet_NaN(), 20.0f, ""},
        {"taper", numericControl("knob", displayMap(0, 100, 1, "t20")), continuous(0, 1), 0.5f, 0.2f, ""},
        {"reversed wire map at 0", numericControl("knob", {}, 1.0f, 0.0f), continuous(0, 1), 0.0f, 1.0f, ""},
        {"reversed wire map at 1", numericControl("knob", {}, 1.0f, 0.0f), continuous(0, 1), 1.0f, 0.0f, ""},
        {"wire map over the parameter's range", numericControl("knob", {}, 0.25f, 0.75f), continuous(0, 1),
         0.5f, 0.5f, ""},
        {"switch parameter, zero", kOnOff, boolean(), 0.0f, false, ""},
        {"switch parameter, not zero", kOnOff, boolean(), 0.3f, true, ""},
        {"list index", listControl("multi", {}), kBypassType, 2.0f, std::string("PostNoPreKill"), ""},
        {"list index cut toward zero", listControl("multi", {}), kBypassType, -0.5f, std::string("Pre"), ""},
        {"list index beyond the list", listControl("multi", {}), kBypassType, 3.0f, std::string("Pre"),
         "Warn: float out of range for list control type"},
        {"empty list", listControl("multi", {}), list({}), 0.0f, std::string("?"), ""},
    });
}

TEST(WireConversion, DisplayTexts)
{
    // "3" is choice 2, and map entry 2 is 3, so 3 is sent. Without a map, as in the next control,
    // the choice's own position is sent: "5th" gives 1.
    const UiElement taps = listControl("multi", {"1", "2", "3", "4"}, {1, 2, 3, 4});
    const UiElement intervals = listControl("multi", {"Oct", "5th", "Oct+5th"});
    const UiElement voice = listControl("2PositionToggle", {"Modern", "Vintage"}, {1, 0});
    // The last two entries are swapped on purpose. "1/2" is choice 3, and entry 3 is 2, which is
    // "half" in the wire list; using the choice directly would send "dottedHalf".
    const UiElement divisions = listControl("multi", {"Off", "1", ".1/2", "1/2"}, {0, 1, 3, 2});
    const AcdParameter divisionWire = list({"off", "whole", "half", "dottedHalf"});
    const std::string unknown = "Warn: Can not find matching control ID to display Value";
    const std::string invalid = "Error: acdListMap contains invalid element value. Check CDD data.";
    const std::string outOfMap = "Error: acdListMap index is out of range.";
    // A text that cannot be resolved here does not throw: it logs one line and falls back to
    // false, 0, 0.0 or the list's first item. The discrete fallback is a plain 0 even where the
    // range starts at 1. A cabinet is looked up among the control's own entries, so "zz" gives an
    // empty string although the parameter lists it.
    runCases({
        {"switch", kOnOff, boolean(), std::string("On"), true, ""},
        {"inverted switch", kInverted, boolean(), std::string("On"), false, ""},
        {"switch, unknown text", kOnOff, boolean(), std::string("Maybe"), false, unknown},
        {"switch, map entry not 0 or 1", listControl("2PositionToggle", {"Off", "On"}, {2, 0}), boolean(),
         std::string("Off"), false, invalid},
        {"switch, choice beyond the map", listControl("2PositionToggle", {"Off", "On"}, {1}), boolean(),
         std::string("On"), false, outOfMap},
        {"discrete through the map", taps, discrete(1, 4), std::string("3"), 3, ""},
        {"discrete without a map", intervals, discrete(0, 2), std::string("5th"), 1, ""},
        {"discrete, unknown text", intervals, discrete(0, 2), std::string("9th"), 0, unknown},
        {"discrete, map entry outside the range", listControl("multi", {"1", "2"}, {1, 9}), discrete(1, 4),
         std::string("2"), 0, invalid},
        {"continuous through the map", voice, continuous(0, 1), std::string("Vintage"), 0.0f, ""},
        {"continuous without a map", kOnOff, continuous(0, 1), std::string("On"), 1.0f, ""},
        {"continuous, unknown text", voice, continuous(0, 1), std::string("Classic"), 0.0f, unknown},
        {"list through the map", divisions, divisionWire, std::string("1/2"), std::string("half"), ""},
        {"list without a map", intervals, list({"oct", "fifth", "both"}), std::string("5th"),
         std::string("fifth"), ""},
        {"list, unknown text", intervals, list({"oct", "fifth", "both"}), std::string("9th"),
         std::string("oct"), unknown},
        {"list, map entry beyond the items", listControl("multi", {"A", "B"}, {0, 7}), list({"a", "b"}),
         std::string("B"), std::string("a"), invalid},
        // The one fallback of a text that is an integer, not a text.
        {"list without items", listControl("multi", {"A"}), list({}), std::string("A"), 0,
         "Error: listItems index is out of range."},
        {"cabinet", cabControl({"c1", "c2"}), list({"c1", "c2"}), std::string("c2"), std::string("c2"), ""},
        {"unknown cabinet", cabControl({"c1", "c2"}), list({"c1", "c2", "zz"}), std::string("zz"),
         std::string(""), unknown},
    });
}

TEST(WireConversion, SwitchStatesAndIndexes)
{
    // The number in the message is the index made from the switch state: true becomes 1, which a
    // list of one item does not have.
    const std::string invalidSwitch = "Warn: Invalid wireValue: 1. Sending empty string.";
    // Without a map a switch sends the ends of a continuous range, 2 for on and 0.5 for off; with
    // one it sends the map entry itself. An unmapped list index outside the items gives an empty
    // string and a warning, unlike a float position, which falls back to the first item.
    runCases({
        {"bypass", kOnOff, boolean(), true, true, ""},
        {"spillover switch on a switch parameter", kInverted, boolean(), true, false, ""},
        {"continuous, on", kOnOff, continuous(0.5f, 2), true, 2.0f, ""},
        {"continuous, off", kOnOff, continuous(0.5f, 2), false, 0.5f, ""},
        {"continuous through the map", kInverted, continuous(0, 1), true, 0.0f, ""},
        {"discrete", kOnOff, discrete(0, 1), true, 1, ""},
        {"discrete through the map", listControl("2PositionToggle", {"A", "B"}, {3, 5}), discrete(0, 5), true,
         5, ""},
        {"list", kOnOff, kBypassType, true, std::string("Post"), ""},
        {"list too short", kOnOff, list({"only"}), true, std::string(""), invalidSwitch},
        {"spillover: off sends Post", kInverted, kBypassType, false, std::string("Post"), ""},
        {"spillover: on sends Pre", kInverted, kBypassType, true, std::string("Pre"), ""},

        {"index to a switch", kOnOff, boolean(), 2, true, ""},
        {"index to an inverted switch", kInverted, boolean(), 0, true, ""},
        {"list index", listControl("multi", {}), kBypassType, 1, std::string("Post"), ""},
        {"list index beyond the list", listControl("multi", {}), kBypassType, 5, std::string(""),
         "Warn: Invalid wireValue: 5. Sending empty string."},
        {"negative list index", listControl("multi", {}), kBypassType, -1, std::string(""),
         "Warn: Invalid wireValue: -1. Sending empty string."},
        {"list index through the map", listControl("multi", {"a", "b", "c"}, {2, 0, 1}), kBypassType, 0,
         std::string("PostNoPreKill"), ""},
        {"discrete value", listControl("multi", {}), discrete(0, 10), 7, 7, ""},
        {"discrete through the map", listControl("multi", {"1", "2", "3", "4"}, {1, 2, 3, 4}), discrete(1, 4),
         2, 3, ""},
    });
}

// One conversion that must throw, so it has a message in place of an expected value.
struct RefusedCase
{
    const char* name;
    UiElement element;
    AcdParameter parameter;
    WireValueVariant input;
    std::string message;
    std::string logLine; // logged before the throw; empty for none
};

TEST(WireConversion, RefusalsThrowAfterTheirLogLine)
{
    const AcdParameter file = parameter("string", std::nullopt, std::nullopt, {}, "file");
    const UiElement fileList = listControl("multi", {});
    const UiElement twoMapped = listControl("multi", {"1", "2"}, {1, 2});
    // Map faults that a display text survives with a fallback are refused for an index or a switch
    // state. With the map {1, 9} and the range 1 to 4, the text "2" sends 0, but index 1 throws
    // after logging its error.
    const std::vector<RefusedCase> cases{
        {"float for a discrete parameter", twoMapped, discrete(1, 2), 1.0f,
         "Cant set float for controlType: discrete, controlId: value", ""},
        {"float for a file", fileList, file, 0.0f, "Cant set float for controlType: string, controlId: file",
         ""},
        {"text for a file", fileList, file, std::string("ir.wav"), "Cant set string for controlType", ""},
        {"switch for a file", fileList, file, true, "Cant set bool for controlType", ""},
        {"index for a file", fileList, file, 0, "Cant set int for controlType: string", ""},
        {"text for a control without a parameter", kOnOff, AcdParameter{}, std::string("On"),
         "Cant set string for controlType", ""},
        {"index for a continuous parameter", kOnOff, continuous(0, 1), 1,
         "Cant set int for controlType: continuous", ""},
        {"float without a wire range", kHpf, parameter("continuous"), 0.5f,
         "No wire range for controlType: continuous, controlId: value", ""},
        {"discrete index beyond the map", twoMapped, discrete(1, 2), 7,
         "Cant set int for controlType: discrete", "Error: acdListMap index is out of range."},
        {"discrete map entry outside the range", listControl("multi", {"1", "2"}, {1, 9}), discrete(1, 4), 1,
         "Cant set int for controlType: discrete",
         "Error: acdListMap contains invalid value. Check CDD data."},
        {"list map entry beyond the items", listControl("multi", {"a"}, {5}), kBypassType, 0,
         "Cant set int for controlType: list",
         "Error: acdListMap contains invalid int value. Check CDD data."},
        {"list index beyond the map", listControl("multi", {"a"}, {0}), kBypassType, 1,
         "Cant set int for controlType: list", "Error: acdListMap index is out of range."},
        {"switch beyond a continuous map", listControl("2PositionToggle", {"Off"}, {0}), continuous(0, 1),
         true, "Cant set bool for controlType", "Error: acdListMap index is out of range."},
        {"switch map entry outside the range", listControl("2PositionToggle", {"Off", "On"}, {0, 5}),
         continuous(0, 1), true, "Cant set bool for controlType",
         "Error: acdListMap contains invalid int value. Check CDD data."},
        {"switch map entry beyond the items", listControl("2PositionToggle", {"Off", "On"}, {0, 5}),
         kBypassType, true, "Cant set bool for controlType",
         "Error: acdListMap contains invalid int value. Check CDD data."},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        try {
            send(c.element, c.parameter, c.input);
            // Reached only if send() returned. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            // The leading ": " and the closing CR LF pin the whole message. "Cant set string for
            // controlType" would not match if a type or an id followed it.
            EXPECT_TRUE(contains(e.what(), ": " + c.message + "\r\n")) << e.what();
        }
        const std::string text = log.finish();
        if (c.logLine.empty()) {
            EXPECT_EQ(text, "");
        } else {
            // Only the presence of the line is checked here, not that it is the single one, as
            // runCases does.
            EXPECT_TRUE(contains(text, c.logLine)) << text;
        }
    }
}

TEST(WireConversion, ControlClassesSendTheirField)
{
    const AcdParameter hpf = continuous(20, 500);
    UiElement curves = cabControl({"c1", "c2", "User", "None"}, "sicid");
    // The entries come from the cabinet fixture, but the type is changed to "multi", so the choice
    // arrives as an index and must be turned into the id at that place.
    curves.displayType = "multi";
    const AcdParameter curveWire = list({"c1", "c2", "User", "None"}, "sicid");
    // The labels differ from the wire items in case, so a class that sent the label instead of the
    // item would fail.
    const UiElement clipping = listControl("3PositionToggle", {"Silicon", "Open", "LED"});
    const AcdParameter clippingWire = list({"silicon", "open", "led"});

    LogCapture log;
    // The display texts are left empty in these calls, so the result can come only from the
    // position, index, state or id.
    EXPECT_EQ(CddControlKnob::getWireValue(kHpf, hpf, knob("", 0.5f, "")), WireValueVariant(260.0f));
    EXPECT_EQ(CddControlSlider::getWireValue(kHpf, hpf, slider("", 1.0f, "")), WireValueVariant(500.0f));
    EXPECT_EQ(CddMeterDisplay::getWireValue(kHpf, hpf, meter("", 0.0f, "")), WireValueVariant(20.0f));
    EXPECT_EQ(CddControlMulti::getWireValue(clipping, clippingWire, multi("", 1)), WireValueVariant("open"));
    EXPECT_EQ(CddControlMultiPositionKnob::getWireValue(clipping, clippingWire, stepped("", 2)),
              WireValueVariant("led"));
    EXPECT_EQ(CddControlThreePositionToggle::getWireValue(clipping, clippingWire, threeWay("", 0)),
              WireValueVariant("silicon"));
    // Off is choice 0, and kInverted maps it to 1, the item "Post".
    EXPECT_EQ(CddControlTwoPositionToggle::getWireValue(kInverted, kBypassType, toggle("", false)),
              WireValueVariant("Post"));
    EXPECT_EQ(
        CddControlCab::getWireValue(cabControl({"c1", "c2"}), list({"c1", "c2"}), cabinet("", "", "c2")),
        WireValueVariant("c2"));
    // The speaker-impedance selector sends the curve id at the chosen entry.
    EXPECT_EQ(CddControlMulti::getWireValue(curves, curveWire, multi("", 2)), WireValueVariant("User"));
    EXPECT_EQ(CddControlMulti::getWireValue(curves, curveWire, multi("", 0)), WireValueVariant("c1"));
    // The log is read before the calls below, so whatever they may write does not count against
    // the conversions above.
    EXPECT_EQ(log.finish(), "");

    // One below the first entry and one past the last of four. This selector throws for both,
    // where a plain unmapped list sends an empty string.
    for (int index : {-1, 4}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(CddControlMulti::getWireValue(curves, curveWire, multi("", index)), Exception);
    }
}

} // namespace
} // namespace zorv
