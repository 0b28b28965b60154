/*
 * Checks how DspArchive writes, reads, navigates, copies, parses and prints JSON, by comparing
 * exact text, cursor position and log output. Tables of cases drive the write, read and refusal
 * tests, while hand-written sequences cover the cursor, copies and streams. An archive is a
 * document plus a cursor: enter(), push() and pushArray() move the cursor down, leave(), pop() and
 * popArray() move it up, and reads and writes act on the node under it. Refused reads and writes
 * are expected to log a warning and change nothing, whereas structural misuse, malformed text and
 * unwritable strings throw the JSON library's exceptions.
 */
#include "dsp4-core/DspUnitSystem/DspArchive.h"
#include "dsp4-core/DspUnitSystem/DspFileJSON.h"
#include "dsp4-utility/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

using testing::HasSubstr;

// One row of the write table: the operations run on an archive parsed from start, and the whole
// document must then print as expected. Because the text is compared exactly, member order and
// number formatting count too.
struct WriteCase
{
    const char* name;
    const char* start; // nullptr: a new, empty archive
    std::function<void(DspArchive&)> operations;
    const char* expected;
};

class ArchiveWrites : public testing::TestWithParam<WriteCase>
{
};

// The log must stay empty as well, so a write that gives the right text but also warns fails here.
TEST_P(ArchiveWrites, GiveExactText)
{
    const WriteCase& c = GetParam();
    DspArchive archive = c.start ? DspArchive(c.start) : DspArchive();
    LogCapture log;
    c.operations(archive);
    EXPECT_EQ(archive.toString(), c.expected);
    EXPECT_EQ(log.text(), "");
}

DspArchive nested()
{
    return DspArchive(R"({"outer":{"k":"v","n":[1,2]}})");
}

const WriteCase kWriteCases[] = {
    {"NewArchiveIsNull", nullptr, [](DspArchive&) {}, "null"},
    {"ReplacedMemberKeepsItsPlace", nullptr,
     [](DspArchive& a) {
         // The second write to "a" must overwrite the value where it stands: 1 becomes 3 ahead of
         // "b", and no second "a" appears at the end.
         a.set("a", 1);
         a.set("b", 2.5);
         a.set("a", 3);
     },
     R"({"a":3,"b":2.5})"},
    {"FloatIsWidenedExactly", nullptr, [](DspArchive& a) { a.set("x", 0.1f); },
     R"({"x":0.10000000149011612})"},
    {"WholeDoubleKeepsItsPoint", nullptr, [](DspArchive& a) { a.set("d", 2.0); }, R"({"d":2.0})"},
    {"IntHasNoPoint", nullptr, [](DspArchive& a) { a.set("i", -7); }, R"({"i":-7})"},
    {"NonFiniteIsNull", nullptr, [](DspArchive& a) { a.set("n", std::numeric_limits<double>::quiet_NaN()); },
     R"({"n":null})"},
    {"StringsAndBooleans", nullptr,
     [](DspArchive& a) {
         a.set("s", "caf\xc3\xa9 \"q\"");
         a.set("t", true);
         a.set("u", std::string("x"));
     },
     "{\"s\":\"caf\xc3\xa9 \\\"q\\\"\",\"t\":true,\"u\":\"x\"}"},
    {"ArrayOfObjects", nullptr,
     [](DspArchive& a) {
         a.pushArray("list");
         // An empty key on an array appends an element and moves the cursor into it. The first
         // element gets a member before its pop(), the second gets none and still prints as {}
         // rather than null.
         a.push("");
         a.set("k", 1);
         a.pop();
         a.push("");
         a.pop();
         a.popArray();
     },
     R"({"list":[{"k":1},{}]})"},
    {"PushOnArrayAppendsTheKeyText", nullptr,
     [](DspArchive& a) {
         a.pushArray("names");
         // A key that is not empty, pushed on an array, is not a member name: its text becomes a
         // string element, so nothing is written between push() and pop().
         a.push("a");
         a.pop();
         a.push("b");
         a.pop();
         a.popArray();
     },
     R"({"names":["a","b"]})"},
    {"PushedMemberBecomesAnObject", nullptr,
     [](DspArchive& a) {
         // A pushed member starts as null and turns into an object with its first set(). "p"
         // receives "q" and becomes an object, while "r" is popped untouched and stays null.
         a.push("p");
         a.set("q", false);
         a.pop();
         a.push("r");
         a.pop();
     },
     R"({"p":{"q":false},"r":null})"},
    {"PushArrayEmptiesAnArrayInPlace", R"({"a":1,"l":[1,2,3],"z":0})",
     [](DspArchive& a) {
         // pushArray() on an existing array discards its three elements but keeps the member
         // between "a" and "z".
         a.pushArray("l");
         a.popArray();
     },
     R"({"a":1,"l":[],"z":0})"},
    {"EmptyKeyAppendsToNullRoot", nullptr, [](DspArchive& a) { a.set("", 5); }, "[5]"},
    {"EmptyKeyReplaceIsAnOrdinaryKey", R"({"a":1})", [](DspArchive& a) { a.replace("", 5); },
     R"({"a":1,"":5})"},
    {"ReplaceByIndexExtendsWithNulls", R"([1])",
     [](DspArchive& a) {
         const DspArchive other(R"({"c":true})");
         // Index 3 lies beyond the one-element array, so positions 1 and 2 are filled with null
         // and the new value lands at 3, giving four elements.
         a.replace(3, other);
     },
     R"([1,null,null,{"c":true}])"},
    {"ReplaceByIndexOverwrites", R"([1,2])", [](DspArchive& a) { a.replace(0, DspArchive("\"x\"")); },
     R"(["x",2])"},
    {"ClearKeepsTheType", R"({"a":1})", [](DspArchive& a) { a.clear(); }, "{}"},
    {"RemoveKeyClosesTheGap", R"({"a":1,"b":2,"c":3})",
     [](DspArchive& a) {
         a.remove("b");
         // Removing a key that does not exist is a silent no-op: the test also demands an empty
         // log.
         a.remove("missing");
     },
     R"({"a":1,"c":3})"},
    {"RemoveIndex", R"([1,2,3])", [](DspArchive& a) { a.remove(1); }, "[1,3]"},
    {"SetCopiesTheOtherCursorNode", R"({"a":1})",
     [](DspArchive& a) {
         DspArchive other = nested();
         // The copied value is the node under the other archive's cursor, not its root, so "copy"
         // receives the contents of "outer" without the "outer" level itself.
         other.enter("outer");
         a.set("copy", other);
     },
     R"({"a":1,"copy":{"k":"v","n":[1,2]}})"},
    {"SetOfItselfIsACopy", R"({"a":1})", [](DspArchive& a) { a.set("self", a); },
     R"({"a":1,"self":{"a":1}})"},
    {"WritesInsideAnEnteredMember", R"({"outer":{"k":"v"},"after":0})",
     [](DspArchive& a) {
         ASSERT_TRUE(a.enter("outer"));
         // Fifty insertions followed by fifty removals (k and k1 to k49) make the entered object
         // grow and shrink under the cursor. Only k0 may be left.
         for (int i = 0; i < 50; ++i) {
             a.set("k" + std::to_string(i), i);
         }
         a.remove("k");
         for (int i = 1; i < 50; ++i) {
             a.remove("k" + std::to_string(i));
         }
         a.leave();
         // This write must land in the root's existing "after" member, which shows that leave()
         // still finds the parent after all the changes below it.
         a.set("after", 1);
     },
     R"({"outer":{"k0":0},"after":1})"},
};

// The case name becomes the test name, so GoogleTest needs each name to be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Archive, ArchiveWrites, testing::ValuesIn(kWriteCases),
                         [](const testing::TestParamInfo<WriteCase>& info) { return info.param.name; });

// One member read into each target type: the expected value, or std::monostate for a refusal whose
// warning must name the key and carry the reason.
using Expected = std::variant<std::monostate, std::string, float, int, double, bool>;

// One JSON value and the outcome of reading it as each of the five types. The literals must have
// the exact column type, such as 1.0f for float and 1 for int, because checkRead() takes them out
// with std::get<T>, which throws when the variant holds another alternative.
struct ReadCase
{
    const char* json;
    Expected asString;
    Expected asFloat;
    Expected asInt;
    Expected asDouble;
    Expected asBool;
};

const std::monostate kRefused;

// The rows pin the conversion rules. Booleans read as float or int but not as double, and numbers
// never read as bool. Fractions are cut toward zero for int, so -2.7 gives -2 and 2.9 gives 2.
// Values outside the target's range are refused: 3000000000 exceeds the int maximum of 2147483647,
// and 1e300 exceeds the float range, while -2147483648 just fits.
const ReadCase kReadCases[] = {
    {"true", kRefused, 1.0f, 1, kRefused, true},
    {"false", kRefused, 0.0f, 0, kRefused, false},
    {"-2.7", kRefused, -2.7f, -2, -2.7, kRefused},
    {"2.9", kRefused, 2.9f, 2, 2.9, kRefused},
    {"42", kRefused, 42.0f, 42, 42.0, kRefused},
    {"\"12\"", std::string("12"), kRefused, kRefused, kRefused, kRefused},
    {"null", kRefused, kRefused, kRefused, kRefused, kRefused},
    {"[1]", kRefused, kRefused, kRefused, kRefused, kRefused},
    {"{}", kRefused, kRefused, kRefused, kRefused, kRefused},
    {"1e10", kRefused, 1e10f, kRefused, 1e10, kRefused},
    {"3000000000", kRefused, 3e9f, kRefused, 3e9, kRefused},
    {"-2147483648", kRefused, -2147483648.0f, std::numeric_limits<int>::min(), -2147483648.0, kRefused},
    {"1e300", kRefused, kRefused, kRefused, 1e300, kRefused},
};

// Reads the value through a one-member object into a variable preset to sentinel. A refusal must
// leave the sentinel in place and log a library error, and an accepted read must log nothing.
template <typename T>
void checkRead(const char* json, const Expected& expected, T sentinel)
{
    SCOPED_TRACE(std::string("value ") + json + " as " + typeid(T).name());
    const DspArchive archive(std::string(R"({"v":)") + json + "}");
    T value = sentinel;
    LogCapture log;
    archive.get("v", value);
    // Taking the text ends the capture before the checks run, so that a failure message from
    // GoogleTest reaches the real standard output instead of the captured text.
    const std::string text = log.text();
    if (std::holds_alternative<std::monostate>(expected)) {
        EXPECT_EQ(value, sentinel);
        EXPECT_THAT(text, HasSubstr("Warn: Failed to get value at key \"v\": [json.exception."));
    } else {
        EXPECT_EQ(value, std::get<T>(expected));
        EXPECT_EQ(text, "");
    }
}

TEST(ArchiveReads, ConvertOrRefuseByTable)
{
    for (const ReadCase& c : kReadCases) {
        // The type is given explicitly because the sentinel is a plain literal: deduction would
        // give const char* here, not std::string.
        checkRead<std::string>(c.json, c.asString, "unchanged");
        checkRead<float>(c.json, c.asFloat, 123.5f);
        checkRead<int>(c.json, c.asInt, 77);
        checkRead<double>(c.json, c.asDouble, 9.25);
        checkRead<bool>(c.json, c.asBool, true);
    }
}

// The table test accepts any library error, whereas these cases fix the full wording, including
// the error number and the actual type of the value. A change in the JSON library's messages shows
// up here.
TEST(ArchiveReads, RefusalsCarryTheLibraryWording)
{
    const DspArchive archive(R"({"b":true,"n":1,"s":"x"})");
    struct
    {
        std::function<void()> read;
        const char* warning;
    } cases[] = {
        {[&] {
             double d = 0;
             archive.get("b", d);
         },
         "Failed to get value at key \"b\": [json.exception.type_error.302] type must be number, but is "
         "boolean"},
        {[&] {
             bool b = false;
             archive.get("n", b);
         },
         "Failed to get value at key \"n\": [json.exception.type_error.302] type must be boolean, but is "
         "number"},
        {[&] {
             int i = 0;
             archive.get("s", i);
         },
         "Failed to get value at key \"s\": [json.exception.type_error.302] type must be number, but is "
         "string"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        c.read();
        const std::string text = log.text();
        EXPECT_THAT(text, HasSubstr("zq-vexa-sdk/lib/dsp4-core/DspUnitSystem/DspFileJSON: "));
        // The trailing line break in the expected text proves that nothing follows the library's
        // message on the line.
        EXPECT_THAT(text, HasSubstr(std::string("Warn: ") + c.warning + "\r\n"));
    }
}

// A missing key is reported without a library error, and the wording depends on the target type:
// the float overload says "Failed to get value", the bool overload "Key not found". Either way the
// caller's variable keeps its value, so it can be preset to a default.
TEST(ArchiveReads, MissingKeysWarnAndKeepTheValue)
{
    DspArchive archive(R"({"a":[1,2],"n":5})");
    float f = 3.5f;
    bool b = true;
    {
        LogCapture log;
        archive.get("missing", f);
        archive.get("missing", b);
        const std::string text = log.text();
        EXPECT_THAT(text, HasSubstr("Warn: Failed to get value at key \"missing\".\r\n"));
        EXPECT_THAT(text, HasSubstr("Warn: Key not found: \"missing\".\r\n"));
    }
    EXPECT_EQ(f, 3.5f);
    EXPECT_TRUE(b);

    // A cursor on an array or on a number has no members at all.
    ASSERT_TRUE(archive.enter("a"));
    {
        LogCapture log;
        // The key "0" is not taken as an index: on an array, lookups by key fail, and elements are
        // reached through getArrayItem().
        archive.get("0", f);
        EXPECT_THAT(log.text(), HasSubstr("Failed to get value at key \"0\"."));
    }
    archive.leave();
    ASSERT_TRUE(archive.enter("n"));
    EXPECT_EQ(archive.getCurrentJsonChunk(), "5");
    {
        LogCapture log;
        // The cursor stands on the number 5 itself, so "n" is looked up inside it and not found.
        // After leave() the same call succeeds and gives 5.0.
        archive.get("n", f);
        EXPECT_THAT(log.text(), HasSubstr("Failed to get value at key \"n\"."));
    }
    archive.leave();
    archive.get("n", f);
    EXPECT_EQ(f, 5.0f);
}

TEST(ArchiveReads, ArrayItems)
{
    DspArchive archive(R"({"a":["x",2.5,true],"o":{"k":1}})");
    ASSERT_TRUE(archive.enter("a"));
    EXPECT_EQ(archive.getArraySize(), 3);
    std::string s;
    float f = 0;
    bool b = false;
    EXPECT_TRUE(archive.getArrayItem(0, s));
    EXPECT_TRUE(archive.getArrayItem(1, f));
    EXPECT_TRUE(archive.getArrayItem(2, b));
    EXPECT_EQ(s, "x");
    EXPECT_EQ(f, 2.5f);
    EXPECT_TRUE(b);

    // With three elements, 3 is the first index past the end. A negative index must be reported as
    // -1, not as a huge unsigned number. The last row has a valid index but a string where an int
    // is wanted.
    struct
    {
        int index;
        const char* warning;
    } refusals[] = {
        {3,
         "Failed to get value at index 3: [json.exception.out_of_range.401] array index 3 is out of range"},
        {-1,
         "Failed to get value at index -1: [json.exception.out_of_range.401] array index -1 is out of range"},
        {0, "Failed to get value at index 0: [json.exception.type_error.302] type must be number, but is "
            "string"},
    };
    for (const auto& r : refusals) {
        int i = 9;
        LogCapture log;
        EXPECT_FALSE(archive.getArrayItem(r.index, i));
        EXPECT_THAT(log.text(), HasSubstr(r.warning));
        EXPECT_EQ(i, 9);
    }
    archive.leave();
    ASSERT_TRUE(archive.enter("o"));
    LogCapture log;
    int i = 9;
    // An object cannot be read by index even though it has a member, and the refusal is a type
    // error rather than a range error.
    EXPECT_FALSE(archive.getArrayItem(0, i));
    EXPECT_THAT(log.text(), HasSubstr("Failed to get value at index 0: [json.exception.type_error.304]"));
}

// Each case applies a write that does not suit the type of the node or the range of its indices,
// such as a key on an array, an index on an object or a negative index. Unlike push() and
// pushArray(), these calls log the library's error instead of letting it escape.
TEST(ArchiveWritesRefused, LogAndChangeNothing)
{
    struct
    {
        const char* start;
        std::function<void(DspArchive&)> operation;
        const char* warning;
    } cases[] = {
        {R"({"a":1})", [](DspArchive& a) { a.set("", 5); },
         "Failed to set value at key \"\": [json.exception.type_error.308] cannot use push_back() with "
         "object"},
        {R"([1])", [](DspArchive& a) { a.set("k", 5); },
         "Failed to set value at key \"k\": [json.exception."},
        {R"("text")", [](DspArchive& a) { a.set("k", 5.0f); }, "Failed to set value at key \"k\": "},
        {R"([1])", [](DspArchive& a) { a.replace("k", true); },
         "Failed to replace value at key k: [json.exception."},
        {R"({"a":1})", [](DspArchive& a) { a.replace(0, DspArchive("1")); },
         "Failed to replace value at index 0: [json.exception.type_error.305]"},
        {R"([1])", [](DspArchive& a) { a.replace(-1, DspArchive("1")); },
         "Failed to replace value at index -1: "},
        {R"([1])", [](DspArchive& a) { a.remove("a"); },
         "Failed to remove value at key a: [json.exception.type_error.307]"},
        {R"([1])", [](DspArchive& a) { a.remove(1); },
         "Failed to remove value at index 1: [json.exception.out_of_range.401] array index 1 is out of "
         "range"},
        {R"([1])", [](DspArchive& a) { a.remove(-1); }, "Failed to remove value at index -1: "},
        {R"({"a":1})", [](DspArchive& a) { a.remove(0); },
         "Failed to remove value at index 0: [json.exception.type_error.307]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warning);
        DspArchive archive(c.start);
        // The reference is the archive's own output, so the comparison does not depend on how the
        // start text was spaced.
        const std::string before = archive.toString();
        LogCapture log;
        c.operation(archive);
        EXPECT_THAT(log.text(), HasSubstr(std::string("Warn: ") + c.warning));
        EXPECT_EQ(archive.toString(), before);
        // The cursor began at the root, so an equal chunk shows that the refused write did not
        // move it.
        EXPECT_EQ(archive.getCurrentJsonChunk(), before);
    }
}

TEST(ArchiveCursor, EnterAndLeave)
{
    DspArchive archive(R"({"a":{"b":[{"c":1}]},"n":3})");
    LogCapture log;
    // A failed enter() returns false without moving the cursor, so it needs no matching leave().
    // Three successful steps are therefore undone by exactly three leave() calls, although four
    // other attempts failed.
    EXPECT_FALSE(archive.enter("missing"));
    ASSERT_TRUE(archive.enter("a"));
    ASSERT_TRUE(archive.enter("b"));
    EXPECT_FALSE(archive.enterArrayObject(1));
    EXPECT_FALSE(archive.enterArrayObject(-1));
    ASSERT_TRUE(archive.enterArrayObject(0));
    EXPECT_EQ(archive.getCurrentJsonChunk(), R"({"c":1})");
    EXPECT_FALSE(archive.enterArrayObject(0)); // an object is not an array
    archive.leave();
    archive.leave();
    archive.leave();
    EXPECT_EQ(archive.getCurrentJsonChunk(), archive.toString());
    archive.leave(); // already at the root: stays there
    EXPECT_EQ(archive.getCurrentJsonChunk(), archive.toString());
    // Failed navigation is reported through the return value only; nothing may appear in the log.
    EXPECT_EQ(log.text(), "");

    EXPECT_TRUE(archive.enter("a"));
    archive.reset();
    // The root has two members and "a" has one, so a size of 2 proves that reset() went back to
    // the root.
    EXPECT_EQ(archive.getArraySize(), 2);
}

// The size is 0 for null, the number of members or elements for objects and arrays, and 1 for a
// plain value, even when that value is 0.
TEST(ArchiveCursor, SizeOfEachKindOfNode)
{
    EXPECT_EQ(DspArchive().getArraySize(), 0);
    EXPECT_TRUE(DspArchive().isEmpty());
    EXPECT_EQ(DspArchive("{\"a\":1,\"b\":2}").getArraySize(), 2);
    EXPECT_EQ(DspArchive("[1,2,3]").getArraySize(), 3);
    EXPECT_EQ(DspArchive("\"s\"").getArraySize(), 1);
    EXPECT_EQ(DspArchive("0").getArraySize(), 1);
    DspArchive cleared("{\"a\":1}");
    cleared.clear();
    // An object without members does not count as empty, while the null archive above does:
    // clear() keeps the object type.
    EXPECT_FALSE(cleared.isEmpty());
}

// Pushing where the node cannot take a child throws to the caller instead of logging. The cases
// are an empty key on an object, a key on a number, and an array member on an array.
TEST(ArchiveStructuralMisuse, ThrowsTheLibraryTypeError)
{
    DspArchive object(R"({"a":1})");
    EXPECT_THROW(object.push(""), DspJson::type_error);
    ASSERT_TRUE(object.enter("a"));
    EXPECT_THROW(object.push("k"), DspJson::type_error);
    EXPECT_THROW(object.pushArray("k"), DspJson::type_error);
    object.leave();
    // After the failed pushes one leave() is enough to return from "a", and the document is
    // unchanged.
    EXPECT_EQ(object.toString(), R"({"a":1})");

    DspArchive array("[]");
    EXPECT_THROW(array.pushArray("k"), DspJson::type_error);

    // Text that is not valid UTF-8 cannot be written.
    DspArchive bad;
    // The byte 0xFF cannot occur in UTF-8. Storing it is accepted, and the error appears only when
    // the text is produced.
    bad.set("s", std::string("\xff"));
    EXPECT_THROW(bad.toString(), DspJson::type_error);
}

// Copy construction and assignment duplicate the document but not the cursor: the original stands
// in "a", yet both copies start at the root.
TEST(ArchiveCopies, StartAtTheRootOfAnEqualDocument)
{
    DspArchive original(R"({"a":{"b":1.5},"c":[true]})");
    ASSERT_TRUE(original.enter("a"));
    DspArchive copy(original);
    EXPECT_EQ(copy.toString(), original.toString());
    EXPECT_EQ(copy.getCurrentJsonChunk(), original.toString());

    copy.set("d", 1);
    EXPECT_EQ(original.toString(), R"({"a":{"b":1.5},"c":[true]})");

    DspArchive assigned;
    assigned = original;
    EXPECT_EQ(assigned.getCurrentJsonChunk(), original.toString());
    ASSERT_TRUE(assigned.enter("a"));
    const DspArchive& self = assigned;
    // Self-assignment is the exception to the restart at the root: the cursor has to stay inside
    // "a". The reference lets the statement assign the object to itself without naming it twice.
    assigned = self;
    EXPECT_EQ(assigned.getCurrentJsonChunk(), R"({"b":1.5})");
}

// Text input must be one complete JSON value, with only white space around it; trailing
// characters, comments and empty text throw. Stream input stops after the first value, so what
// follows it in the stream is no error.
TEST(ArchiveText, ParsingIsStrictForTextsAndStopsAfterOneValueInStreams)
{
    EXPECT_THROW(DspArchive(R"({"a":1} x)"), DspJson::parse_error);
    EXPECT_THROW(DspArchive("{\"a\":1 /* c */}"), DspJson::parse_error);
    EXPECT_THROW(DspArchive(""), DspJson::parse_error);
    EXPECT_EQ(DspArchive(std::string_view(" {\"a\":1} \n")).toString(), R"({"a":1})");

    std::istringstream stream(R"({"a":1} x)");
    DspArchive fromStream(stream);
    EXPECT_EQ(fromStream.toString(), R"({"a":1})");

    DspArchive target(R"({"old":true})");
    ASSERT_TRUE(target.enter("old"));
    std::istringstream next(R"([1,2] [3])");
    // Reading into an archive in use replaces the document and brings the cursor back to the root,
    // since the node it stood on is gone.
    next >> target;
    EXPECT_EQ(target.toString(), "[1,2]");
    EXPECT_EQ(target.getCurrentJsonChunk(), "[1,2]");

    std::istringstream broken("{\"a\":");
    EXPECT_THROW(broken >> target, DspJson::parse_error);
    // After a failed read only the cursor is pinned down: it must stand at the root of whatever
    // document the archive then holds.
    EXPECT_EQ(target.getCurrentJsonChunk(), target.toString());
}

TEST(ArchiveText, DeeplyNestedDocumentsAreRefused)
{
    const int depth = DspFileJSON::kMaxNestingDepth + 10;
    const std::string deep = std::string(depth, '[') + std::string(depth, ']');
    // The braces matter: DspArchive(deep) as a statement would declare a new variable named deep
    // and parse nothing.
    EXPECT_THROW(DspArchive{deep}, DspJson::parse_error);
    std::istringstream stream(deep);
    EXPECT_THROW(DspArchive{stream}, DspJson::parse_error);

    // Exactly kMaxNestingDepth levels must still parse, which keeps the limit from being tightened
    // by accident.
    const int allowed = DspFileJSON::kMaxNestingDepth;
    const std::string fits = std::string(allowed, '[') + std::string(allowed, ']');
    EXPECT_NO_THROW(DspArchive{fits});
}

TEST(ArchiveText, StreamOutputIndentsByTheFieldWidth)
{
    const DspArchive archive(R"({"a":[1,{"b":2.0}]})");
    std::ostringstream compact;
    compact << archive;
    EXPECT_EQ(compact.str(), R"({"a":[1,{"b":2.0}]})");

    std::ostringstream indented;
    // The field width gives the number of indent characters per level and the fill character is
    // what they consist of, so the third level starts with six dots. Without a width the output is
    // compact.
    indented << std::setw(2) << std::setfill('.') << archive;
    EXPECT_EQ(indented.str(), "{\n..\"a\": [\n....1,\n....{\n......\"b\": 2.0\n....}\n..]\n}");
    // Like the standard formatted inserters, the operator must reset the width, or the next value
    // written to the stream would be padded.
    EXPECT_EQ(indented.width(), 0);
}

} // namespace
