/*
 * Checks the expression pedal assignments from outside: the per-pedal lists, the JSON form of one
 * function, and the JSON form of a whole set. Small builders make functions that can be told
 * apart, and parsed and parsedOne run JSON through parseExpPedalFunction. Several failure tests
 * copy the set or start from an empty list, provoke the error, and then compare, so they check
 * both the report and that nothing changed. Log output is read through LogCapture, which is
 * created before the call under test and read with finish() after it.
 */
#include "zq-vexa-shared/source/ExpPedalAssignments/ExpPedalAssignments.h"

#include "dsp4-utility/Exception.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zorv;
using nlohmann::json;

// A number that the tests need to lie outside the five pedals; a new enumerator with this value
// would make the unknown-pedal cases fail.
constexpr auto kNoPedal = static_cast<ExpPedalType>(7);

// Leaves the other fields at their defaults, so cc acts as a tag by which a test recognises a
// function after lists have been moved or read back.
ExpMidiFunction midiOnCc(int32_t cc)
{
    ExpMidiFunction midi;
    midi.cc = cc;
    return midi;
}

// valueType is passed apart from the two values, so a test can also build a mismatch such as an
// empty heel marked "int". The last three fields differ from what the reader assumes for missing
// keys (Off, true, false); a round trip that lost one of them would therefore not compare equal.
ExpParamFunction paramFunction(AssignmentParameterValue heel, AssignmentParameterValue toe,
                               const std::string& valueType)
{
    ExpParamFunction param;
    param.nodeId = "ACD_Wah";
    param.paramId = "position";
    param.groupId = "G2";
    param.heel = std::move(heel);
    param.toe = std::move(toe);
    param.valueType = valueType;
    param.expAutoOn = ExpAutoOnState::Auto;
    param.expAutoOff = false;
    param.liveMode = true;
    return param;
}

std::vector<ExpressionPedalFunction> parsed(const json& element)
{
    std::vector<ExpressionPedalFunction> list;
    parseExpPedalFunction(element, list);
    return list;
}

// The failure is recorded without stopping the test, and a default function is returned so that
// list[0] is not read from an empty list.
ExpressionPedalFunction parsedOne(const char* text)
{
    const auto list = parsed(json::parse(text));
    if (list.size() != 1) {
        ADD_FAILURE() << text << " gave " << list.size() << " functions";
        return {};
    }
    return list[0];
}

// --- The model -------------------------------------------------------------------------------------------

TEST(ExpPedalAssignments, EachPedalHasItsOwnList)
{
    ExpPedalAssignments set;
    // Pairs each pedal with a pointer to the list member it should reach, so functions added
    // through the enumeration can be looked up directly in the structure.
    const std::pair<ExpPedalType, ExpPedalAssignments::FunctionList ExpPedalAssignments::*> kPedals[] = {
        {ExpPedalType::Exp1, &ExpPedalAssignments::exp1},
        {ExpPedalType::Exp2, &ExpPedalAssignments::exp2},
        {ExpPedalType::ExpMidi1, &ExpPedalAssignments::midiExp1},
        {ExpPedalType::ExpMidi2, &ExpPedalAssignments::midiExp2},
        {ExpPedalType::ToeSwitch, &ExpPedalAssignments::toe},
    };
    // The pedals get one to five functions in table order, each tagged with the same number. Two
    // mixed-up lists would differ in both length and tag: Exp2 must hold two functions with cc 2.
    int32_t cc = 0;
    for (const auto& [pedal, list] : kPedals) {
        ++cc;
        for (int32_t n = 0; n < cc; ++n) {
            ASSERT_TRUE(set.addAssignment(pedal, midiOnCc(cc)));
        }
    }
    cc = 0;
    for (const auto& [pedal, list] : kPedals) {
        ++cc;
        EXPECT_EQ(set.getAssignmentCount(pedal), static_cast<size_t>(cc));
        EXPECT_EQ((set.*list).size(), static_cast<size_t>(cc));
        EXPECT_EQ(std::get<ExpMidiFunction>((set.*list)[0]).cc, cc);
    }
}

TEST(ExpPedalAssignments, ChangeReplacesAnyKindAndRemoveMovesLaterFunctionsDown)
{
    ExpPedalAssignments set;
    for (int32_t cc = 0; cc < 3; ++cc) {
        // Starts as cc 0, 1, 2. Index 1 becomes an on-off function, and removing index 0 leaves
        // the on-off function at 0 and cc 2 at 1.
        set.addAssignment(ExpPedalType::Exp2, midiOnCc(cc));
    }
    ASSERT_TRUE(set.changeAssignment(ExpPedalType::Exp2, 1, ExpOnOffFunction{}));
    EXPECT_EQ(set.getAssignment(ExpPedalType::Exp2, 1), ExpressionPedalFunction{ExpOnOffFunction{}});

    ASSERT_TRUE(set.removeAssignment(ExpPedalType::Exp2, 0));
    ASSERT_EQ(set.getAssignmentCount(ExpPedalType::Exp2), 2u);
    EXPECT_EQ(set.getAssignment(ExpPedalType::Exp2, 0)->index(), 1u);
    EXPECT_EQ(set.getAssignment(ExpPedalType::Exp2, 1), ExpressionPedalFunction{midiOnCc(2)});
}

TEST(ExpPedalAssignments, UnknownPedalsAndIndicesPastTheEndAreLoggedAndChangeNothing)
{
    ExpPedalAssignments set;
    // With one function held, index 1 is the first position past the end.
    set.addAssignment(ExpPedalType::Exp1, midiOnCc(1));
    const ExpPedalAssignments before = set;

    struct Case
    {
        const char* name;
        // Counts and optionals are turned into bool inside the lambdas so that false means refused
        // for every row.
        std::function<bool(ExpPedalAssignments&)> call;
        std::vector<const char*> logged;
    };
    const Case kCases[] = {
        {"add to no pedal",
         [](auto& s) { return s.addAssignment(kNoPedal, midiOnCc(2)); },
         {"Unknown expression pedal."}},
        {"count of no pedal",
         [](auto& s) { return s.getAssignmentCount(kNoPedal) != 0; },
         {"Unknown expression pedal."}},
        {"remove at the list's length",
         [](auto& s) { return s.removeAssignment(ExpPedalType::Exp1, 1); },
         {"Function index out of range."}},
        {"change at the list's length",
         [](auto& s) { return s.changeAssignment(ExpPedalType::Exp1, 1, midiOnCc(2)); },
         {"Function index out of range."}},
        {"get from an empty list",
         [](auto& s) { return s.getAssignment(ExpPedalType::Exp2, 0).has_value(); },
         {"Function index out of range."}},
        {"remove from no pedal",
         [](auto& s) { return s.removeAssignment(kNoPedal, 0); },
         {"Unknown expression pedal.", "Function index out of range."}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each row keeps lines of earlier rows from satisfying the search.
        LogCapture log;
        EXPECT_FALSE(c.call(set));
        const std::string text = log.finish();
        EXPECT_TRUE(contains(text, "Error")) << text;
        for (const char* line : c.logged) {
            EXPECT_TRUE(contains(text, line)) << text;
        }
        EXPECT_EQ(set, before);
    }
}

// --- One function as JSON --------------------------------------------------------------------------------

TEST(ExpPedalFunctionJson, FunctionsDumpWithSortedKeys)
{
    // The library keeps object keys sorted, which makes the whole text comparable; the enumeration
    // expAutoOn is written as a number, 2 for Auto.
    EXPECT_EQ(json(ExpressionPedalFunction{ExpMidiFunction{}}).dump(),
              R"({"cc":0,"channel":0,"func":"midi","heel":0,"liveMode":false,"taper":"t50","toe":127})");
    EXPECT_EQ(json(ExpressionPedalFunction{ExpOnOffFunction{}}).dump(),
              R"({"func":"on-off","groupId":"M1","nodeId":""})");
    EXPECT_EQ(json(ExpressionPedalFunction{paramFunction(0, 100, "int")}).dump(),
              R"({"expAutoOff":false,"expAutoOn":2,"func":"param","groupId":"G2","heel":0,"liveMode":true,)"
              R"("nodeId":"ACD_Wah","paramId":"position","taper":"t50","toe":100,"valueType":"int"})");
}

TEST(ExpPedalFunctionJson, EveryKindRoundTrips)
{
    ExpMidiFunction midi;
    midi.channel = 16;
    midi.cc = 11;
    midi.heel = 20;
    midi.toe = 90;
    midi.taper = "t10";
    midi.liveMode = true;
    ExpOnOffFunction onOff;
    onOff.nodeId = "ACD_Drive";
    onOff.groupId = "SplitMix";

    const std::vector<ExpressionPedalFunction> kFunctions = {
        midi,
        onOff,
        paramFunction(-5, 12, "int"),
        paramFunction(0.1f, 0.9f, "float"),
        paramFunction(false, true, "bool"),
        paramFunction(std::string("Low"), std::string("High"), "string"),
    };
    for (const auto& function : kFunctions) {
        const std::string text = json(function).dump();
        SCOPED_TRACE(text);
        // Text is parsed again instead of handing the JSON value over, so number formatting is
        // covered: 0.1f is dumped in its double form and must narrow to the same float.
        EXPECT_EQ(parsedOne(text.c_str()), function);
    }
}

TEST(ExpPedalFunctionJson, MissingOptionalKeysKeepTheDefaults)
{
    EXPECT_EQ(parsedOne(R"({"func":"midi"})"), ExpressionPedalFunction{ExpMidiFunction{}});
    const auto midi = std::get<ExpMidiFunction>(parsedOne(R"({"func":"midi"})"));
    EXPECT_EQ(midi.toe, 127);
    EXPECT_EQ(midi.taper, "t50");

    const auto onOff = std::get<ExpOnOffFunction>(parsedOne(R"({"func":"on-off","nodeId":"ACD_X"})"));
    EXPECT_EQ(onOff.nodeId, "ACD_X");
    EXPECT_EQ(onOff.groupId, "M1");

    // Capturing begins after the midi and on-off reads, so the count of three warnings below
    // belongs to the param read alone, one for each missing key.
    LogCapture log;
    const auto param = std::get<ExpParamFunction>(parsedOne(
        R"({"func":"param","nodeId":"n","paramId":"p","taper":"t50","valueType":"bool","groupId":"G1",)"
        R"("heel":true,"toe":false})"));
    const std::string text = log.finish();
    EXPECT_EQ(param.expAutoOn, ExpAutoOnState::Off);
    EXPECT_TRUE(param.expAutoOff);
    EXPECT_FALSE(param.liveMode);
    EXPECT_EQ(param.heel, AssignmentParameterValue{true});
    EXPECT_EQ(param.toe, AssignmentParameterValue{false});
    for (const char* line : {"expAutoOn not found in json data.", "expAutoOff not found in json data.",
                             "liveMode not found in json data."}) {
        EXPECT_TRUE(contains(text, line)) << text;
    }
    EXPECT_EQ(log.count("Warn"), 3u) << text;
}

TEST(ExpPedalFunctionJson, ParamValueTypeOutsideTheFourWordsIsRefused)
{
    for (const char* word : {"double", "Int", ""}) {
        // Starts from a valid document and spoils one key. "Int" shows that the words are
        // case-sensitive, and "" that an empty word is no default.
        json document = json(ExpressionPedalFunction{paramFunction(1, 2, "int")});
        document["valueType"] = word;
        try {
            parsed(document);
            ADD_FAILURE() << word << " was read";
        } catch (const zorv::Exception& error) {
            EXPECT_TRUE(contains(error.what(), "Incompatible type received while parsing exp json data."))
                << error.what();
        }
    }
}

TEST(ExpPedalFunctionJson, ParamWithoutAHeelValueIsWrittenWithoutTheKey)
{
    LogCapture log;
    // The conversion happens in this initialisation, so the capture has to exist already. The
    // missing heel is logged as an error but does not stop the writing of the other keys.
    const json written = ExpressionPedalFunction{paramFunction(std::monostate{}, 3, "int")};
    const std::string text = log.finish();
    EXPECT_FALSE(written.contains("heel"));
    EXPECT_EQ(written["toe"], 3);
    EXPECT_TRUE(contains(text, "Recieved uninitialized type.")) << text;
    EXPECT_TRUE(contains(text, "Error")) << text;
}

TEST(ExpPedalFunctionJson, BadObjectsAreRefusedWithTheJsonError)
{
    // Covers wrong types, missing required keys and values that are no objects. null counts as a
    // wrong type and not as a missing key, and liveMode takes no number, not even 0.
    const char* kBad[] = {
        R"({"func":"midi","cc":"7"})",
        R"({"func":"midi","liveMode":0})",
        R"({"func":"midi","toe":null})",
        R"({"func":"midi","heel":true})",
        R"({"func":"on-off","nodeId":5})",
        R"({"func":"param","nodeId":"n","paramId":"p","taper":"t50","valueType":"int","groupId":"G1","heel":1})",
        R"({"func":"param","nodeId":"n","paramId":"p","taper":"t50","valueType":"int","groupId":"G1",)"
        R"("heel":1,"toe":"2"})",
        R"({"func":"param","paramId":"p","taper":"t50","valueType":"int","groupId":"G1","heel":1,"toe":2})",
        R"({"func":"param","nodeId":"n","paramId":"p","taper":"t50","valueType":"int","groupId":"G1",)"
        R"("heel":1,"toe":2,"expAutoOn":"on"})",
        R"({"cc":7})",
        R"({"func":7})",
        R"(7)",
        R"(["midi"])",
    };
    for (const char* text : kBad) {
        std::vector<ExpressionPedalFunction> list;
        LogCapture log;
        EXPECT_THROW(parseExpPedalFunction(json::parse(text), list), json::exception) << text;
        // A function that failed to parse must not be left half-filled in the list.
        EXPECT_TRUE(list.empty()) << text;
    }
}

TEST(ExpPedalFunctionJson, UnknownKindWordIsRefusedWithTheWord)
{
    try {
        parsed(json::parse(R"({"func":"tap"})"));
        ADD_FAILURE() << "read";
    } catch (const zorv::Exception& error) {
        EXPECT_TRUE(contains(error.what(), "Unknown function type found in json. tap")) << error.what();
    }
}

// --- The whole set as JSON -------------------------------------------------------------------------------

TEST(ExpPedalAssignmentsJson, SetRoundTripsAndEmptyListsAreNull)
{
    ExpPedalAssignments set;
    set.addAssignment(ExpPedalType::ToeSwitch, ExpOnOffFunction{});
    set.addAssignment(ExpPedalType::Exp1, midiOnCc(1));
    set.addAssignment(ExpPedalType::Exp1, paramFunction(0.0f, 1.0f, "float"));

    const json written = set;
    // A list without functions is written as null under its key, so the five keys are there in any
    // case.
    EXPECT_EQ(written["exp2"], nullptr);
    EXPECT_EQ(written["midiExp2"], nullptr);
    EXPECT_EQ(written["exp1"].size(), 2u);
    std::vector<std::string> keys;
    for (const auto& item : written.items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"exp1", "exp2", "midiExp1", "midiExp2", "toe"}));

    ExpPedalAssignments read;
    from_json(json::parse(written.dump()), read);
    EXPECT_EQ(read, set);
}

TEST(ExpPedalAssignmentsJson, EmptyElementsAreSkippedInOrder)
{
    json document = json(ExpPedalAssignments{});
    // Two of the five elements are functions; the null, {} and [] before and between them must not
    // take up positions.
    document["midiExp1"] = json::array({nullptr, json(ExpMidiFunction{midiOnCc(1)}), json::object(),
                                        json::array(), json(ExpMidiFunction{midiOnCc(2)})});
    ExpPedalAssignments read;
    from_json(document, read);
    ASSERT_EQ(read.midiExp1.size(), 2u);
    EXPECT_EQ(std::get<ExpMidiFunction>(read.midiExp1[0]).cc, 1);
    EXPECT_EQ(std::get<ExpMidiFunction>(read.midiExp1[1]).cc, 2);
}

TEST(ExpPedalAssignmentsJson, RefusedDocumentsLeaveTheTargetUnchanged)
{
    // Valid apart from the erased key. The toe function gives the reader something to store, so a
    // target filled while reading would no longer equal its copy.
    json withoutMidiExp2 = json(ExpPedalAssignments{});
    withoutMidiExp2["toe"] = json::array({json(ExpOnOffFunction{})});
    withoutMidiExp2.erase("midiExp2");

    json badLast = json(ExpPedalAssignments{});
    badLast["toe"] = json::array({json(ExpOnOffFunction{})});
    badLast["midiExp2"] = json::array({json::parse(R"({"func":"tap"})")});

    ExpPedalAssignments target;
    target.addAssignment(ExpPedalType::Exp2, midiOnCc(9));
    const ExpPedalAssignments before = target;
    EXPECT_THROW(from_json(withoutMidiExp2, target), json::out_of_range);
    EXPECT_THROW(from_json(badLast, target), zorv::Exception);
    EXPECT_THROW(from_json(json::array(), target), json::type_error);
    EXPECT_EQ(target, before);
}

} // namespace
