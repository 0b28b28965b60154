/*
 * Checks the footswitch assignments in four steps: the in-memory set of twenty lists, the JSON
 * form of each function kind, the parameter-change function with its typed values, and the JSON
 * form of the whole set. Builders give functions a label or a pair of values by which they are
 * recognised later; paramDocument and entries give JSON that a test then alters in one place.
 * Tests of refused input often keep a copy or a labelled function to compare afterwards, since a
 * failed call must leave its target alone. Log text is taken from a LogCapture that exists before
 * the call.
 */
#include "zq-vexa-shared/source/FootswitchAssignments/FootswitchAssignments.h"

#include "dsp4-utility/Exception.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace zorv;
using nlohmann::json;

constexpr auto kAddress3 = FootswitchAddress::Footswitch3;
// The set has lists for addresses 0 to 19, so this is the first one past the end.
constexpr auto kAddress20 = static_cast<FootswitchAddress>(20);

FootswitchFunction tapLabelled(const std::string& label)
{
    FtswTapFunction tap;
    tap.customLabel = label;
    return tap;
}

std::string labelOf(const FootswitchFunction& function)
{
    // The generic lambda is compiled for each alternative of the variant, so a new function kind
    // needs a customLabel member to pass here.
    return std::visit([](const auto& held) { return held.customLabel; }, function);
}

// The two values may be of different kinds, which the struct can hold but to_json refuses;
// ValuesOfDifferentKindsCannotBeWritten depends on that.
FtswParameterChangeFunction paramFunction(AssignmentParameterValue a, AssignmentParameterValue b)
{
    FtswParameterChangeFunction param;
    param.groupId = "G1";
    param.nodeId = "ACD_KV30Brilliant";
    param.parameterId = "volume";
    param.valueA = std::move(a);
    param.valueB = std::move(b);
    return param;
}

// --- The model -------------------------------------------------------------------------------------------

TEST(FootswitchAssignments, NewSetHasTwentyEmptyLists)
{
    const FootswitchAssignments set;
    ASSERT_EQ(set.getUnderlying().size(), 20u);
    for (const auto& list : set.getUnderlying()) {
        EXPECT_TRUE(list.empty());
    }
}

TEST(FootswitchAssignments, SettingPastTheEndFillsTheGapWithDefaultAmpControl1Functions)
{
    FootswitchAssignments set;
    // Index 3 of an empty list makes it four long: positions 0 to 2 are filled in and the new
    // function comes last.
    ASSERT_TRUE(set.setAssignment(kAddress3, 3, tapLabelled("four")));
    const auto& list = set.getUnderlying()[3];
    ASSERT_EQ(list.size(), 4u);
    for (unsigned index = 0; index < 3; ++index) {
        EXPECT_EQ(list[index], FootswitchFunction{FtswAmpControl1Function{}}) << index;
    }
    EXPECT_EQ(labelOf(list[3]), "four");
    EXPECT_EQ(set.getAssignmentCount(kAddress3), 4u);

    // Setting an existing index replaces it.
    ASSERT_TRUE(set.setAssignment(kAddress3, 1, tapLabelled("two")));
    EXPECT_EQ(set.getAssignmentCount(kAddress3), 4u);
    EXPECT_EQ(labelOf(set.getAssignment(kAddress3, 1)->get()), "two");
}

TEST(FootswitchAssignments, InvalidAddressesAndIndicesAreLoggedAndChangeNothing)
{
    FootswitchAssignments set;
    // One function at index 0 makes index 1 the list's length, while 5 is beyond the highest index
    // a list can have, 4. getAssignment logs a different text for each of the two.
    set.setAssignment(kAddress3, 0, tapLabelled("kept"));
    const FootswitchAssignments before = set;

    struct Case
    {
        const char* name;
        std::function<bool(FootswitchAssignments&)> call;
        const char* logged;
    };
    const Case kCases[] = {
        {"set at address 20", [](auto& s) { return s.setAssignment(kAddress20, 0, tapLabelled("x")); },
         "Invalid footswitch address: 20"},
        {"set at index 5", [](auto& s) { return s.setAssignment(kAddress3, 5, tapLabelled("x")); },
         "Ftsw function index too high."},
        {"clear at address 25",
         [](auto& s) { return s.clearAssignment(static_cast<FootswitchAddress>(25), 0); },
         "Invalid footswitch address: 25"},
        {"clear at index 5", [](auto& s) { return s.clearAssignment(kAddress3, 5); },
         "Ftsw function index too high."},
        {"get at address 20", [](auto& s) { return s.getAssignment(kAddress20, 0).has_value(); },
         "Invalid footswitch address: 20"},
        {"get at index 5", [](auto& s) { return s.getAssignment(kAddress3, 5).has_value(); },
         "Footswitch function index too high."},
        {"get at the list's length", [](auto& s) { return s.getAssignment(kAddress3, 1).has_value(); },
         "Empty footswitch function index requested."},
        {"count at address 20", [](auto& s) { return s.getAssignmentCount(kAddress20) != 0; },
         "Invalid footswitch address: 20"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        EXPECT_FALSE(c.call(set));
        const std::string text = log.finish();
        EXPECT_TRUE(contains(text, c.logged)) << text;
        EXPECT_TRUE(contains(text, "Error")) << text;
        EXPECT_EQ(set, before);
    }
}

TEST(FootswitchAssignments, ClearingMovesLaterFunctionsDownAndPastTheEndIsSilent)
{
    FootswitchAssignments set;
    for (unsigned index = 0; index < 3; ++index) {
        set.setAssignment(kAddress3, index, tapLabelled(std::to_string(index)));
    }
    // Removing "1" from "0", "1", "2" leaves "2" at index 1, so indices held from before the call
    // no longer fit.
    ASSERT_TRUE(set.clearAssignment(kAddress3, 1));
    ASSERT_EQ(set.getAssignmentCount(kAddress3), 2u);
    EXPECT_EQ(labelOf(set.getAssignment(kAddress3, 0)->get()), "0");
    EXPECT_EQ(labelOf(set.getAssignment(kAddress3, 1)->get()), "2");

    LogCapture log;
    // Index 2 is now the list's length. It gives false without a log line, unlike index 5 in the
    // test of invalid indices, and so does index 0 of an empty list.
    EXPECT_FALSE(set.clearAssignment(kAddress3, 2));
    EXPECT_FALSE(set.clearAssignment(FootswitchAddress::Footswitch9Alternate, 0));
    EXPECT_EQ(log.finish(), "");
    EXPECT_EQ(set.getAssignmentCount(kAddress3), 2u);
}

// --- One function as JSON --------------------------------------------------------------------------------

TEST(FootswitchFunctionJson, DefaultFunctionsDumpWithSortedKeys)
{
    // Shared fragment with the default colours and label. It ends in a comma and is inserted where
    // the sorted keys call for it, so "cc" and "channel" stand before it. The looper spells its
    // keys out because its colorA is 15 and its isActive false.
    const std::string kCommon = R"("colorA":3,"colorB":0,"customLabel":"",)";
    const std::pair<FootswitchFunction, std::string> kCases[] = {
        {FtswTapFunction{}, R"({"colorA":3,"colorB":0,"customLabel":"","func":"tap","isActive":true,)"
                            R"("linkGroup":0,"switchType":0})"},
        {FtswMidiFunction{}, R"({"cc":0,"channel":0,)" + kCommon +
                                 R"("func":"midi","isActive":true,"linkGroup":0,"switchType":0,"valueA":0,)"
                                 R"("valueB":0})"},
        {FtswMidiPCFunction{}, R"({"channel":0,)" + kCommon +
                                   R"("func":"midiPC","isActive":true,"linkGroup":0,"pc":0,"switchType":0})"},
        {FtswOnOffFunction{}, "{" + kCommon +
                                  R"("func":"on-off","isActive":true,"linkGroup":0,"nodes":[],)"
                                  R"("switchType":0})"},
        {FtswSceneFunction{}, R"({"ampControl1":false,"ampControl2":false,)" + kCommon +
                                  R"("func":"scene","isActive":true,"linkGroup":0,"midiData":[],)"
                                  R"("sceneSlot":0,"spillover":true,"switchType":0})"},
        {FtswLooperFunction{}, R"({"colorA":15,"colorB":0,"customLabel":"","func":"looper","isActive":false,)"
                               R"("linkGroup":0,"looperType":0,"switchType":0})"},
        {paramFunction(1, 2), "{" + kCommon +
                                  R"("func":"param","groupId":"G1","isActive":true,"linkGroup":0,)"
                                  R"("nodeId":"ACD_KV30Brilliant","parameterId":"volume","switchType":0,)"
                                  R"("valueA":1,"valueB":2,"valueType":1})"},
    };
    for (const auto& [function, expected] : kCases) {
        EXPECT_EQ(json(function).dump(), expected);
    }
}

TEST(FootswitchFunctionJson, EveryKindRoundTripsWithItsOwnFields)
{
    // Each field is set away from its default, so a field that is dropped in writing or reading
    // makes the comparison fail.
    FtswMidiFunction midi;
    midi.channel = 15;
    midi.cc = 74;
    midi.valueA = 127;
    midi.valueB = 3;
    midi.colorA = RgbColor::CyanDimmed;
    midi.colorB = RgbColor::NotSet;
    midi.customLabel = "Wah \xE2\x99\xAA";
    midi.switchType = FtswSwitchType::Momentary;
    midi.isActive = false;
    midi.linkGroup = LinkGroup::D;
    FtswMidiPCFunction pc;
    pc.channel = 2;
    pc.pc = 99;
    FtswOnOffFunction onOff;
    onOff.nodes = {{"G1", "ACD_A"}, {"M2", "ACD_B"}};
    FtswSceneFunction scene;
    scene.sceneSlot = SceneSlot::scene8;
    scene.ampControl1 = true;
    scene.spillover = false;
    scene.midiData = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    FtswLooperFunction looper;
    looper.looperType = FtswLooperType::Reverse;
    FtswAmpControl2Function amp2;
    amp2.linkGroup = LinkGroup::B;

    // The list includes a parameter change with two empty values: the kinds match, so it is
    // written with valueType 0 and null values, and reading gives empty values again.
    const std::vector<FootswitchFunction> kFunctions = {
        FtswAmpControl1Function{},
        amp2,
        midi,
        pc,
        onOff,
        paramFunction(0.25f, -1.5f),
        paramFunction(true, false),
        paramFunction(std::string("a"), std::string("b")),
        paramFunction(std::monostate{}, std::monostate{}),
        FtswTapFunction{},
        FtswTapTunerFunction{},
        FtswTunerFunction{},
        FtswModeFunction{},
        scene,
        looper,
    };
    for (const auto& function : kFunctions) {
        const std::string text = json(function).dump();
        SCOPED_TRACE(text);
        // Starts as a kind other than the default so that a reader that leaves its target
        // untouched is noticed; only the tuner row itself cannot show this.
        FootswitchFunction read = FtswTunerFunction{};
        LogCapture log; // a none value logs on reading
        from_json(json::parse(text), read);
        EXPECT_EQ(read.index(), function.index());
        EXPECT_EQ(read, function);
    }
}

TEST(FootswitchFunctionJson, FloatValuesAreWrittenAsTheWidenedDouble)
{
    const json written = FootswitchFunction{paramFunction(0.1f, 0.8f)};
    // 0.1f is not exactly 0.1. Its double form shows the stored value, and the reader narrows it
    // back without loss.
    EXPECT_TRUE(contains(written.dump(), R"("valueA":0.10000000149011612)")) << written.dump();
    EXPECT_EQ(written["valueType"], 2);
}

TEST(FootswitchFunctionJson, MissingKeysTakeTheDefaultsOfTheirKind)
{
    // Gives each text a freshly constructed function, so the values found afterwards come from the
    // document or from the defaults of the kind it names.
    const auto read = [](const char* text) {
        FootswitchFunction function;
        from_json(json::parse(text), function);
        return function;
    };
    const FootswitchFunction looper = read(R"({"func":"looper"})");
    ASSERT_EQ(looper.index(), 11u);
    // The looper has its own defaults: purple instead of red, and inactive. They must come from
    // the kind named in "func", not from values shared by the other kinds.
    EXPECT_EQ(std::get<FtswLooperFunction>(looper).colorA, RgbColor::PurpleFull);
    EXPECT_FALSE(std::get<FtswLooperFunction>(looper).isActive);
    EXPECT_EQ(std::get<FtswLooperFunction>(looper).looperType, FtswLooperType::Single);

    const FootswitchFunction scene = read(R"({"func":"scene","sceneSlot":3})");
    ASSERT_EQ(scene.index(), 10u);
    EXPECT_TRUE(std::get<FtswSceneFunction>(scene).spillover);
    EXPECT_EQ(std::get<FtswSceneFunction>(scene).sceneSlot, SceneSlot::scene4);

    // Keys of other kinds are ignored; floating numbers are truncated toward zero.
    const FootswitchFunction midi = read(R"({"func":"midi","cc":7.9,"pc":5,"mode":0,"nodes":3})");
    ASSERT_EQ(midi.index(), 2u);
    EXPECT_EQ(std::get<FtswMidiFunction>(midi).cc, 7u);

    const FootswitchFunction onOff = read(R"({"func":"on-off","nodes":[{"nodeId":"x"}]})");
    ASSERT_EQ(std::get<FtswOnOffFunction>(onOff).nodes.size(), 1u);
    // A node without "groupId" is accepted and gets an empty one; missing keys are filled in at
    // this level too.
    EXPECT_EQ(std::get<FtswOnOffFunction>(onOff).nodes[0], (FtswOnOffFunction::UniqueId{"", "x"}));
}

TEST(FootswitchFunctionJson, KindWordsAreMatchedExactlyAndUnknownOnesChangeNothing)
{
    const std::pair<const char*, size_t> kWords[] = {
        {"midi", 2}, {"midiPC", 3}, {"tap", 6}, {"tap-tuner", 7}, {"tuner", 8}, {"mode", 9},
    };
    for (const auto& [word, index] : kWords) {
        FootswitchFunction function;
        from_json(json{{"func", word}}, function);
        EXPECT_EQ(function.index(), index) << word;
    }

    // An unknown word is neither an error nor logged, and the function read into stays as it was.
    // The match is case-sensitive: "MIDI" and "Tap" are unknown.
    FootswitchFunction kept = tapLabelled("kept");
    LogCapture log;
    for (const char* word : {"unknown", "MIDI", "Tap", ""}) {
        from_json(json{{"func", word}}, kept);
    }
    EXPECT_EQ(log.finish(), "");
    EXPECT_EQ(labelOf(kept), "kept");

    std::vector<FootswitchFunction> list;
    parseFootswitchFunction(json::parse(R"({"func":"unknown"})"), list);
    // Unlike null or {}, an object with an unknown word does take a position: the default function
    // is appended, so later functions keep their indices.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], FootswitchFunction{FtswAmpControl1Function{}});
}

TEST(FootswitchFunctionJson, WrongTypesAreRefusedWithTheJsonErrorAndChangeNothing)
{
    // The rows mix wrong types, missing keys and numbers out of range: 2147483648 is one more than
    // int32_t can hold, -1 does not fit an unsigned field, and a midiData element with just
    // "channel" lacks the three other keys that a message needs.
    const char* kBad[] = {
        R"({"func":"midi","isActive":null})", // a present null is no absent key
        R"({"func":"midi","isActive":1})",
        R"({"func":"midi","channel":true})",
        R"({"func":"midi","channel":-1})",
        R"({"func":"tap","colorA":"3"})",
        R"({"func":"tap","colorA":2147483648})",
        R"({"func":"tap","customLabel":5})",
        R"({"func":"on-off","nodes":{}})",
        R"({"func":"on-off","nodes":[5]})",
        R"({"func":"on-off","nodes":[{"groupId":1}]})",
        R"({"func":"scene","midiData":null})",
        R"({"func":"scene","midiData":[{"channel":1}]})",
        R"({"func":3})",
        R"({"colorA":3})",
        R"([{"func":"tap"}])",
        R"("tap")",
        R"({"func":"param"})", // every key but linkGroup is required
    };
    for (const char* text : kBad) {
        SCOPED_TRACE(text);
        FootswitchFunction function = tapLabelled("kept");
        EXPECT_THROW(from_json(json::parse(text), function), json::exception);
        EXPECT_EQ(labelOf(function), "kept");

        std::vector<FootswitchFunction> list;
        EXPECT_THROW(parseFootswitchFunction(json::parse(text), list), json::exception);
        EXPECT_TRUE(list.empty());
    }
}

TEST(FootswitchFunctionJson, EmptyElementsAreSkipped)
{
    std::vector<FootswitchFunction> list;
    for (const json& element : {json(nullptr), json::object(), json::array()}) {
        parseFootswitchFunction(element, list);
    }
    EXPECT_TRUE(list.empty());
}

// --- The parameter-change function -----------------------------------------------------------------------

json paramDocument()
{
    // A complete document with the integers 1 and 2, hence valueType 1. Tests change or erase
    // single keys, so the rest is known to be readable.
    return json(FootswitchFunction{paramFunction(1, 2)});
}

TEST(FtswParameterChangeJson, ValueTypeSelectsHowBothValuesAreRead)
{
    struct Case
    {
        unsigned valueType;
        json a;
        json b;
        AssignmentParameterValue expectedA;
        AssignmentParameterValue expectedB;
    };
    // The number decides, not the JSON form of the value: 5.9 under type 1 is cut to 5, and the
    // integer 1 under type 2 becomes 1.0f.
    const Case kCases[] = {
        {1, 5, -7, 5, -7},
        {1, 5.9, 2, 5, 2},
        {2, 1, 0.5, 1.0f, 0.5f},
        {3, true, false, true, false},
        {4, "on", "off", std::string("on"), std::string("off")},
    };
    for (const auto& c : kCases) {
        json document = paramDocument();
        document["valueType"] = c.valueType;
        document["valueA"] = c.a;
        document["valueB"] = c.b;
        SCOPED_TRACE(document.dump());
        const auto read = document.get<FtswParameterChangeFunction>();
        EXPECT_EQ(read.valueA, c.expectedA);
        EXPECT_EQ(read.valueB, c.expectedB);
    }
}

TEST(FtswParameterChangeJson, ValueTypesWithoutValuesAreLoggedAndLeaveNone)
{
    const std::pair<unsigned, const char*> kCases[] = {
        {0, "Recieved uninitialized type. "},
        {5, "Unknown value type."},
        {99, "Unknown value type."},
    };
    for (const auto& [valueType, logged] : kCases) {
        SCOPED_TRACE(valueType);
        json document = paramDocument();
        document["valueType"] = valueType;
        // With a number that selects no kind the values are never fetched, so a document lacking
        // "valueB" is read without an exception. The same gap under type 1 would throw.
        document.erase("valueB");
        LogCapture log;
        const auto read = document.get<FtswParameterChangeFunction>();
        const std::string text = log.finish();
        EXPECT_TRUE(contains(text, "Error")) << text;
        EXPECT_TRUE(contains(text, logged)) << text;
        EXPECT_EQ(read.valueA.index(), 0u);
        EXPECT_EQ(read.valueB.index(), 0u);
    }
}

TEST(FtswParameterChangeJson, RequiredKeysAndLinkGroup)
{
    json withoutLinkGroup = paramDocument();
    withoutLinkGroup["linkGroup"] = 3;
    EXPECT_EQ(withoutLinkGroup.get<FtswParameterChangeFunction>().linkGroup, LinkGroup::C);
    withoutLinkGroup.erase("linkGroup");
    EXPECT_EQ(withoutLinkGroup.get<FtswParameterChangeFunction>().linkGroup, LinkGroup::None);

    for (const char* key : {"func", "groupId", "nodeId", "parameterId", "valueType", "colorA", "colorB",
                            "customLabel", "switchType", "isActive", "valueA", "valueB"}) {
        json document = paramDocument();
        document.erase(key);
        FtswParameterChangeFunction function;
        // valueA and valueB are fetched last, when the other fields have been read already; the
        // untouched function shows that these went into a temporary object first.
        EXPECT_THROW(from_json(document, function), json::out_of_range) << key;
        EXPECT_EQ(function, FtswParameterChangeFunction{}) << key;
    }

    json wrongKind = paramDocument();
    // The document still says valueType 1, and a string is not converted to a number even when it
    // consists of digits.
    wrongKind["valueA"] = "1";
    EXPECT_THROW(wrongKind.get<FtswParameterChangeFunction>(), json::type_error);
}

TEST(FtswParameterChangeJson, ValuesOfDifferentKindsCannotBeWritten)
{
    // The pairs are int with float, bool with empty, and string with int. An empty value is a kind
    // of its own here, so it does not pair with anything but another empty one.
    for (const FootswitchFunction& function : {FootswitchFunction{paramFunction(1, 1.5f)},
                                               FootswitchFunction{paramFunction(true, std::monostate{})},
                                               FootswitchFunction{paramFunction(std::string("1"), 1)}}) {
        // A recognisable value in the target; to_json assigns its result at the very end, so the
        // text must still be there after the throw.
        json target = "untouched";
        try {
            to_json(target, function);
            ADD_FAILURE() << "written: " << target.dump();
        } catch (const zorv::Exception& error) {
            EXPECT_TRUE(contains(error.what(), "Parameter assignment types are not matching."))
                << error.what();
        }
        EXPECT_EQ(target, "untouched");
    }

    FootswitchAssignments set;
    // The same error inside a whole set: the exception passes through, and the target stays null
    // instead of receiving part of the footswitches.
    set.setAssignment(FootswitchAddress::Footswitch0, 0, paramFunction(1, 1.5f));
    json target;
    EXPECT_THROW(to_json(target, set), zorv::Exception);
    EXPECT_TRUE(target.is_null());
}

// --- The whole set as JSON -------------------------------------------------------------------------------

json entries(unsigned count, const json& entry = json::array())
{
    json document = json::array();
    for (unsigned n = 0; n < count; ++n) {
        document.push_back(entry);
    }
    return document;
}

// Catches zorv::Exception alone; an error of the JSON library would leave this function and fail
// the test. The fallback text matches none of the expected ones.
std::string thrownText(const json& document, FootswitchAssignments& target)
{
    try {
        from_json(document, target);
    } catch (const zorv::Exception& error) {
        return error.what();
    }
    return "nothing thrown";
}

TEST(FootswitchAssignmentsJson, SetRoundTripsAsTwentyArraysInAddressOrder)
{
    FootswitchAssignments set;
    set.setAssignment(FootswitchAddress::Footswitch0, 0, tapLabelled("first"));
    // The list held one function, so positions 1 to 3 are filled with defaults and the list
    // becomes five long, which the size check below relies on.
    set.setAssignment(FootswitchAddress::Footswitch0, 4, paramFunction(0.5f, 0.75f));
    set.setAssignment(FootswitchAddress::Footswitch9Alternate, 1, FtswLooperFunction{});

    const json written = set;
    ASSERT_TRUE(written.is_array());
    ASSERT_EQ(written.size(), 20u);
    EXPECT_EQ(written[0].size(), 5u);
    EXPECT_EQ(written[5], json::array());
    EXPECT_EQ(written[19].size(), 2u);
    EXPECT_EQ(written[19][1]["func"], "looper");

    FootswitchAssignments read;
    from_json(json::parse(written.dump()), read);
    EXPECT_EQ(read, set);

    EXPECT_EQ(json(FootswitchAssignments{}), entries(20));
}

TEST(FootswitchAssignmentsJson, TenEntriesFillTheFootswitchesAndLeaveTheAlternatesEmpty)
{
    json document = entries(10);
    // The null and the {} are skipped, so of three elements one function remains, at index 0.
    document[9] = json::array({nullptr, json::parse(R"({"func":"tuner"})"), json::object()});
    FootswitchAssignments read;
    from_json(document, read);
    ASSERT_EQ(read.getAssignmentCount(FootswitchAddress::Footswitch9), 1u);
    EXPECT_EQ(read.getUnderlying()[9][0].index(), 8u);
    for (unsigned address = 10; address < 20; ++address) {
        EXPECT_EQ(read.getAssignmentCount(static_cast<FootswitchAddress>(address)), 0u);
    }
}

TEST(FootswitchAssignmentsJson, ObjectDocumentsAreWalkedByTheirValuesInKeyOrder)
{
    json document = json::object();
    // Object keys sort as text. Single digits keep the numeric order, whereas "k10" would come
    // between "k1" and "k2" and shift the entries.
    for (unsigned n = 0; n < 10; ++n) {
        document["k" + std::to_string(n)] = json::array();
    }
    document["k3"].push_back(json(tapLabelled("fourth key")));
    FootswitchAssignments read;
    from_json(document, read);
    EXPECT_EQ(labelOf(read.getUnderlying()[3][0]), "fourth key");
}

TEST(FootswitchAssignmentsJson, LimitsAreRefusedWithTheirTextsAndLeaveTheTargetUnchanged)
{
    json sixWithNulls = entries(20);
    // Six elements, five of them null. The limit counts elements and not functions, so the list is
    // refused although it holds a single function.
    sixWithNulls[2] = json::array({nullptr, nullptr, json(FtswTapFunction{}), nullptr, nullptr, nullptr});

    struct Case
    {
        json document;
        const char* thrown;
    };
    // Ten and twenty entries are accepted elsewhere in these tests; 11, 19 and 0 are refused with
    // their number, and null counts as 0. More than twenty has a text of its own, without a
    // number.
    const Case kCases[] = {
        {entries(11), "Incorrect footswitch count in preset. Count: 11"},
        {entries(19), "Incorrect footswitch count in preset. Count: 19"},
        {entries(0), "Incorrect footswitch count in preset. Count: 0"},
        {json(nullptr), "Incorrect footswitch count in preset. Count: 0"},
        {entries(21), "Too many footswitches in preset."},
        {sixWithNulls, "Too many footswitch assignments in preset."},
    };
    for (const auto& c : kCases) {
        FootswitchAssignments target;
        target.setAssignment(FootswitchAddress::Footswitch2, 0, tapLabelled("kept"));
        const FootswitchAssignments before = target;
        const std::string text = thrownText(c.document, target);
        EXPECT_TRUE(contains(text, c.thrown)) << text;
        EXPECT_EQ(target, before) << c.thrown;
    }

    // A bad function in the last entry leaves the entries read before it out of the target too.
    json badLast = entries(20, json::array({json(FtswTapFunction{})}));
    // Nineteen good entries come first, so a reader that stored them one by one would leave the
    // target changed.
    badLast[19] = json::array({json::parse(R"({"func":"tap","colorA":"red"})")});
    FootswitchAssignments target;
    EXPECT_THROW(from_json(badLast, target), json::type_error);
    EXPECT_EQ(target, FootswitchAssignments{});
}

} // namespace
