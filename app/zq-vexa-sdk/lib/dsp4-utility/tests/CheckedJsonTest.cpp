/*
 * Tests the limits on nesting depth and size that are applied to JSON before it is parsed, and the
 * matching depth check for documents already in memory. The text check only counts brackets
 * outside strings and does not validate, so several inputs here are deliberately not JSON. A
 * refusal shows as the JSON library's own parse_error.
 */
#include "dsp4-utility/CheckedJson.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::HasSubstr;

// Openers followed by as many closers. With braces this is not valid JSON, which does not matter
// to a check that only counts.
std::string nested(size_t levels, char open = '[', char close = ']')
{
    return std::string(levels, open) + std::string(levels, close);
}

// Returns the message of the refusal, or an empty string if the text was accepted. Any other
// exception type escapes and fails the test.
std::string refusal(const std::string& text, size_t maxDepth = zorv::kMaxJsonDepth,
                    size_t maxBytes = zorv::kMaxJsonBytes)
{
    try {
        zorv::checkJsonText(text, maxDepth, maxBytes);
    } catch (const nlohmann::json::parse_error& e) {
        return e.what();
    }
    return {};
}

TEST(CheckedJson, DepthIsCountedOutsideStringsOnly)
{
    struct Case
    {
        const char* name;
        std::string text;
        bool refused;
    };
    // Judged with a limit of 3. Object, array, object makes three and passes; one more array makes
    // four. In the escaped backslash case the quote after the pair ends the string, so the three
    // brackets count on top of the outer object: again four.
    const Case cases[] = {
        {"three levels", R"({"a":[{"b":1}]})", false},
        {"four levels", R"({"a":[{"b":[]}]})", true},
        {"brackets in a string", R"({"a":"[[[[{{{{"})", false},
        {"escaped quote keeps the string open", R"({"a":"\"[[[["})", false},
        {"escaped backslash closes the string", R"({"a":"\\",  "b":[[[1]]]})", true},
        {"closers do not go below zero", "]]]]][[[", false},
        {"not JSON at all", "hello", false},
    };
    for (const Case& c : cases) {
        const std::string error = refusal(c.text, 3);
        EXPECT_EQ(!error.empty(), c.refused) << c.name << ": " << error;
    }
}

TEST(CheckedJson, TheLimitsOfTheProductHold)
{
    EXPECT_EQ(refusal(nested(zorv::kMaxJsonDepth)), "");
    // The position counts from 1 and names the first opener beyond the limit, here the 513th byte.
    EXPECT_THAT(refusal(nested(zorv::kMaxJsonDepth + 1, '{', '}')),
                HasSubstr("parse error at byte 513: document nested deeper than 512 levels"));
    EXPECT_THAT(refusal(std::string(zorv::kMaxJsonBytes + 1, ' ')),
                HasSubstr("document of 4194305 bytes is larger than the 4194304 bytes allowed"));
    // Exactly 4194304 bytes are still allowed; one more was refused above.
    EXPECT_EQ(refusal(std::string(zorv::kMaxJsonBytes, ' ')), "");
}

// The document a hostile device sends: far too deep for any recursive walk of the JSON library.
TEST(CheckedJson, AHundredThousandLevelsAreRefusedBeforeParsing)
{
    // This text is well-formed, so the parse_error expected below can come only from the depth
    // limit, not from a syntax error.
    const std::string text = R"({"audioGraph":)" + nested(100000) + "}";
    EXPECT_THROW(zorv::parseCheckedJson<nlohmann::ordered_json>(text), nlohmann::json::parse_error);
    EXPECT_THROW(zorv::parseCheckedJson(text.data(), text.data() + text.size()), nlohmann::json::parse_error);

    const auto document = zorv::parseCheckedJson(R"({"a":[1,{"b":"]"}]})");
    EXPECT_EQ(document.at("a").at(1).at("b"), "]");
}

TEST(CheckedJson, DocumentsInMemoryAreMeasuredWithoutRecursion)
{
    nlohmann::json deep = nlohmann::json::array();
    for (int i = 0; i < 100000; ++i) {
        // Each turn wraps the previous value in one more array. Moving matters: a copy would
        // recurse through all the levels built so far.
        deep = nlohmann::json::array({std::move(deep)});
    }
    EXPECT_THROW(zorv::checkJsonDepth(deep), nlohmann::json::parse_error);

    const auto shallow = nlohmann::json::parse(nested(zorv::kMaxJsonDepth));
    EXPECT_NO_THROW(zorv::checkJsonDepth(shallow));
    // The same 512 levels fail once the limit is 511, so the bound is exact.
    EXPECT_THROW(zorv::checkJsonDepth(shallow, zorv::kMaxJsonDepth - 1), nlohmann::json::parse_error);
    // A bare number has no levels and passes.
    EXPECT_NO_THROW(zorv::checkJsonDepth(nlohmann::json(3)));
}

} // namespace
