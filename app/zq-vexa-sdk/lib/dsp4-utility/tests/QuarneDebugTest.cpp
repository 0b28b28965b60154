/*
 * Checks which log lines QuarneDebug prints, their exact form on the console and in the debug
 * file, and that lines switched off cost nothing. The categories and DEBUG_FILE_OUTPUT are global,
 * so the fixture points the output at a file in a fresh folder, switches the categories off before
 * and after each test and restores the old path. Each test captures stdout around the calls it
 * judges and reads the debug file back where that matters.
 */
#include "dsp4-utility/QuarneDebug.h"
#include "dsp4-utility/QuarneLogger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

class QuarneDebugTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zq-debug-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mDir = pattern;
        mFile = mDir + "/DebugLog.txt";
        mSavedOutput = DEBUG_FILE_OUTPUT;
        // DEBUG_FILE_OUTPUT is a bare pointer into mFile's text, so mFile must neither change nor
        // go away until TearDown has put the old pointer back.
        DEBUG_FILE_OUTPUT = mFile.c_str();
        QuarneDebug::disableAllInfoCategories();
    }

    void TearDown() override
    {
        QuarneDebug::disableAllInfoCategories();
        DEBUG_FILE_OUTPUT = mSavedOutput;
        // rmdir removes only an empty folder, so each file a test may have made goes first; names
        // that do not exist are simply passed over.
        std::remove(mFile.c_str());
        ::unlink((mDir + "/link").c_str());
        ::unlink((mDir + "/target").c_str());
        ::rmdir(mDir.c_str());
    }

    std::string fileText() const
    {
        std::ifstream in(mFile, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        return buffer.str();
    }

    std::string mDir;
    std::string mFile;
    const char* mSavedOutput = nullptr;
};

TEST_F(QuarneDebugTest, WarningIsSilentUntilStandardCategoriesAreEnabled)
{
    testing::internal::CaptureStdout();
    // Standard categories are off after SetUp, so neither the console nor the file may receive
    // anything.
    QuarneDebug::standardInfo("Warn", "a", 7, "%s", "x");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(fileText(), "");

    QuarneDebug::enableStandardInfoCategories();
    testing::internal::CaptureStdout();
    QuarneDebug::standardInfo("Warn", "a", 7, "%s", "x");
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_THAT(console, testing::MatchesRegex("\\[ *[0-9]+\\.[0-9]{6}\\] a: 7: Warn: x\r\n"));
    EXPECT_EQ(console.find('['), 0u);
    // The opening bracket is character 0 and the stamp fills 1 to 12, which puts the closing
    // bracket at 13. A stamp of 1.234567 has 8 characters and so gets 4 blanks in front.
    EXPECT_EQ(console.find(']'), 13u) << "time stamp is right-aligned in 12 characters";

    // The file line has no blank after the level's colon and ends in a bare line feed.
    EXPECT_THAT(fileText(), testing::MatchesRegex("\\[ *[0-9]+\\.[0-9]{6}\\] a: 7: Warn:x\n"));
}

// A notice is the warning line of a run without "--extended-logs" as well, in the same form.
TEST_F(QuarneDebugTest, ANoticeIsAWarningThatPrintsWhateverIsEnabled)
{
    testing::internal::CaptureStdout();
    QuarneDebug::notice("a", 7, "%s", "x");
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::MatchesRegex("\\[ *[0-9]+\\.[0-9]{6}\\] a: 7: Warn: x\r\n"));
    EXPECT_THAT(fileText(), testing::MatchesRegex("\\[ *[0-9]+\\.[0-9]{6}\\] a: 7: Warn:x\n"));
}

TEST_F(QuarneDebugTest, TextFromOutsideIsNeverAFormat)
{
    QuarneDebug::enableStandardInfoCategories();
    testing::internal::CaptureStdout();
    // The conversions have no matching arguments: used as a format, %s and %x would read values
    // that were never passed and %n would write through one. They must come out letter for letter.
    zorv::log::warning("Tag", std::string("device said %s%n%x"));
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_NE(console.find("Warn: device said %s%n%x\r\n"), std::string::npos) << console;
    EXPECT_NE(console.find("QuarneLogger.h"), std::string::npos)
        << "logger lines carry the header's position";
    EXPECT_EQ(console.find("Tag"), std::string::npos) << "the tag is not printed on warning lines";
}

// Walks one category through off, on and off again, then switches all on. Info lines depend on
// their own category and carry no file position, unlike the warning lines.
TEST_F(QuarneDebugTest, InfoLinesFollowTheirCategory)
{
    testing::internal::CaptureStdout();
    QuarneDebug::info("A", "one %d", 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    QuarneDebug::enableInfoCategory("A");
    testing::internal::CaptureStdout();
    QuarneDebug::info("A", "two %d", 2);
    // B was not enabled, so the pattern below, which must match the whole output, allows only A's
    // line.
    QuarneDebug::info("B", "hidden");
    const std::string shown = testing::internal::GetCapturedStdout();
    EXPECT_THAT(shown, testing::MatchesRegex("\\[ *[0-9]+\\.[0-9]{6}\\] A: two 2\r\n"));

    QuarneDebug::disableInfoCategory("A");
    testing::internal::CaptureStdout();
    QuarneDebug::info("A", "three");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    QuarneDebug::enableAllInfoCategories();
    testing::internal::CaptureStdout();
    // B was never enabled by name, so this line prints only because of enableAllInfoCategories. It
    // also covers a category given as a std::string.
    QuarneDebug::info(std::string("B"), "four");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("B: four\r\n"), std::string::npos);
}

// A switched-off line builds nothing: the macros look at the category or level before any argument is
// evaluated, so the text of a whole message is never made for a line that does not print.
TEST_F(QuarneDebugTest, ASwitchedOffLineEvaluatesNoArgument)
{
    int built = 0;
    // Counts its own calls, which shows whether a macro evaluated its arguments.
    const auto text = [&built] {
        ++built;
        return std::string("expensive");
    };
    // One capture spans both halves of the test; the lines of the first half are judged by the
    // counter alone.
    testing::internal::CaptureStdout();
    ZQ_INFO("A", "%s", text().c_str());
    ZQ_WARN("%s", text().c_str());
    ZQ_ERROR("%s", text().c_str());
    EXPECT_EQ(built, 0);
    EXPECT_FALSE(QuarneDebug::isInfoEnabled("A"));
    EXPECT_FALSE(QuarneDebug::isStandardEnabled());

    QuarneDebug::enableInfoCategory("A");
    QuarneDebug::enableStandardInfoCategories();
    ZQ_INFO("A", "%s", text().c_str());
    ZQ_INFO("B", "%s", text().c_str());
    ZQ_WARN("%s", text().c_str());
    ZQ_ERROR("%s", text().c_str());
    const std::string shown = testing::internal::GetCapturedStdout();
    // The first three macros add nothing. Of the last four, the info line of A, the warning and
    // the error each build the text once, and the info line of B does not: 3.
    EXPECT_EQ(built, 3) << "category B stays off";
    EXPECT_NE(shown.find("A: expensive\r\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Warn: expensive\r\n"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Error: expensive\r\n"), std::string::npos) << shown;
}

TEST_F(QuarneDebugTest, CategoryListHoldsTenDistinctNames)
{
    static const char* const names[] = {"c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10"};
    // c0 given twice fills one slot and c1 to c9 fill nine more, which makes 10. The eleventh
    // name, c10, is refused, and the count stays at 10.
    QuarneDebug::enableInfoCategory("c0");
    QuarneDebug::enableInfoCategory("c0");
    EXPECT_EQ(QuarneDebug::infoCategoryIndex, 1) << "enabling twice uses one slot";
    for (int i = 1; i < 10; ++i) {
        QuarneDebug::enableInfoCategory(names[i]);
    }
    EXPECT_EQ(QuarneDebug::infoCategoryIndex, 10);

    // The complaint about the full list is an error line, which prints only with the standard
    // categories on.
    QuarneDebug::enableStandardInfoCategories();
    testing::internal::CaptureStdout();
    QuarneDebug::enableInfoCategory(names[10]);
    QuarneDebug::info("c10", "never");
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_NE(
        console.find("Error: QuarneDebug: Category list full, either increase MAX_CATEGORIES or disable "
                     "categories.\r\n"),
        std::string::npos)
        << console;
    EXPECT_EQ(console.find("never"), std::string::npos);
    EXPECT_EQ(QuarneDebug::infoCategoryIndex, 10);
}

TEST_F(QuarneDebugTest, DebugFileIsNotReachedThroughALink)
{
    const std::string target = mDir + "/target";
    {
        // The temporary stream creates the empty target and closes it at once, so anything found
        // in it later came through the link.
        std::ofstream(target) << "";
    }
    ASSERT_EQ(::symlink(target.c_str(), (mDir + "/link").c_str()), 0);
    const std::string link = mDir + "/link";
    // The pointer refers to the local string link, which has to outlive the logging call below.
    DEBUG_FILE_OUTPUT = link.c_str();
    QuarneDebug::enableStandardInfoCategories();
    testing::internal::CaptureStdout();
    QuarneDebug::standardInfo("Error", "f", 1, "%s", "secret path");
    // Refusing the file must not cost the console line; the same holds below for a folder that
    // does not exist.
    EXPECT_NE(testing::internal::GetCapturedStdout().find("secret path"), std::string::npos);
    std::ifstream in(target);
    EXPECT_EQ(in.peek(), std::ifstream::traits_type::eof()) << "nothing was written through the link";

    DEBUG_FILE_OUTPUT = "/nonexistent-dir/DebugLog.txt";
    testing::internal::CaptureStdout();
    QuarneDebug::standardInfo("Warn", "f", 2, "%s", "still printed");
    EXPECT_NE(testing::internal::GetCapturedStdout().find("still printed"), std::string::npos);
}

} // namespace
