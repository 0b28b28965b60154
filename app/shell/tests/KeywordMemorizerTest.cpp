/*
 * Checks which KeywordMemorizer objects hear of a change to the keywords that all instances share.
 * Two instances with the same keyword both read it as memorised once one of them stores it, but
 * only the storing one emits memorizedChanged. The spies are attached after the opening setKeyword
 * calls, so the counts cover only the steps that follow.
 */
#include "shell/KeywordMemorizer.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The set of memorised keywords lives for the whole process, so every test uses keywords of its own.

TEST(KeywordMemorizer, OnlyTheMemorizingInstanceIsTold)
{
    KeywordMemorizer first;
    KeywordMemorizer second;
    first.setKeyword(QStringLiteral("reverb"));
    second.setKeyword(QStringLiteral("reverb"));
    EXPECT_FALSE(first.memorized());

    QSignalSpy firstSpy(&first, &KeywordMemorizer::memorizedChanged);
    QSignalSpy secondSpy(&second, &KeywordMemorizer::memorizedChanged);
    first.memorize();
    ASSERT_EQ(firstSpy.count(), 1);
    EXPECT_TRUE(firstSpy.at(0).at(0).toBool());
    EXPECT_EQ(secondSpy.count(), 0);
    // The answer comes from the shared set, so it turns true here although this instance emitted
    // nothing.
    EXPECT_TRUE(second.memorized());

    // Memorising a keyword the set already holds tells nobody.
    second.memorize();
    first.memorize();
    EXPECT_EQ(firstSpy.count(), 1);
    EXPECT_EQ(secondSpy.count(), 0);
}

TEST(KeywordMemorizer, EveryKeywordChangeAnnouncesWhetherItIsMemorized)
{
    KeywordMemorizer memorizer;
    memorizer.setKeyword(QStringLiteral("Delay"));
    memorizer.memorize();

    QSignalSpy keywordSpy(&memorizer, &KeywordMemorizer::keywordChanged);
    QSignalSpy memorizedSpy(&memorizer, &KeywordMemorizer::memorizedChanged);
    memorizer.setKeyword(QStringLiteral("delay")); // case-sensitive: another keyword
    memorizer.setKeyword(QStringLiteral("chorus"));
    memorizer.setKeyword(QStringLiteral("chorus")); // unchanged: nothing
    memorizer.setKeyword(QStringLiteral("Delay"));

    // Three of the four calls change the keyword. Each of them emits memorizedChanged, even from
    // "delay" to "chorus", where the answer stays false.
    ASSERT_EQ(keywordSpy.count(), 3);
    ASSERT_EQ(memorizedSpy.count(), 3);
    EXPECT_FALSE(memorizedSpy.at(0).at(0).toBool());
    EXPECT_FALSE(memorizedSpy.at(1).at(0).toBool());
    EXPECT_TRUE(memorizedSpy.at(2).at(0).toBool());
    EXPECT_EQ(memorizer.property("keyword").toString(), QStringLiteral("Delay"));
    EXPECT_TRUE(memorizer.property("memorized").toBool());
}

} // namespace
