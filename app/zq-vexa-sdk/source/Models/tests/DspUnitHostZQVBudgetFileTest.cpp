/*
 * Checks that a host built from a budget file on disk matches one built from the same budget text
 * in memory, and that an unusable path is refused with a message naming it. BudgetFile owns a
 * temporary file for the length of a test, and hostFromFile hands its path to the constructor.
 * failureOf turns the thrown exception into text, which the tests match by its ending.
 */
#include "Models/DspUnitHostZQV.h"
#include "dsp4-acd/AcdDatabase/AcdDspUnitDatabase.h"
#include "dsp4-core/DspUnitSystem/ProcessorUtilization/PU_ZQ_PRO.h"
#include "dsp4-utility/Exception.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using testing::EndsWith;

// A file of the test's own, removed at the end.
class BudgetFile
{
public:
    explicit BudgetFile(const std::string& text)
    {
        char path[] = "/tmp/zqv-budget-XXXXXX";
        const int fd = ::mkstemp(path);
        // If mkstemp fails, mPath stays empty, so a test must check path() before relying on the
        // file.
        if (fd >= 0) {
            ::close(fd);
            mPath = path;
            // The unnamed stream is destroyed at the end of this statement, which flushes the text
            // before a host opens the file.
            std::ofstream(mPath, std::ios::binary) << text;
        }
    }
    ~BudgetFile() { std::remove(mPath.c_str()); }
    BudgetFile(const BudgetFile&) = delete;
    BudgetFile& operator=(const BudgetFile&) = delete;

    const std::string& path() const { return mPath; }

private:
    std::string mPath;
};

std::unique_ptr<DspUnitHostZQV> hostFromFile(const std::string& path)
{
    return std::make_unique<DspUnitHostZQV>("DspUnitHost", 512, 44100.0f, *AcdDspUnitDatabase::instance(),
                                            path);
}

// The message of a zorv::Exception, without the source position that leads its text.
std::string failureOf(const std::string& path)
{
    try {
        hostFromFile(path);
    } catch (const zorv::Exception& error) {
        std::string text = error.what();
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
            text.pop_back();
        }
        return text;
    }
    // This text matches none of the expected endings, so a host that builds by mistake fails the
    // test.
    return "built";
}

TEST(DspUnitHostZQVBudgetFileTest, BuildsOnTheBudgetInTheFile)
{
    BudgetFile file(PU_ZQ_PRO);
    ASSERT_FALSE(file.path().empty());
    const auto host = hostFromFile(file.path());
    const auto reference = std::make_unique<DspUnitHostZQV>(
        "DspUnitHost", 512, 44100.0f, *AcdDspUnitDatabase::instance(), DspArchive(PU_ZQ_PRO));
    EXPECT_FLOAT_EQ(host->getPercentAvailable(), reference->getPercentAvailable());
    EXPECT_EQ(host->getActiveTemplate(), "gtrMicSeries");
    EXPECT_EQ(host->getConnections().size(), reference->getConnections().size());
}

TEST(DspUnitHostZQVBudgetFileTest, RefusesAMissingOrUnreadableFile)
{
    const std::string missing = "/nonexistent-dir/budget.json";
    EXPECT_THAT(failureOf(missing), EndsWith(missing + " not found"));

    // The object breaks off after its colon, so the file opens but does not parse.
    BudgetFile broken("{\"utilizationBudget\": ");
    EXPECT_THAT(failureOf(broken.path()), EndsWith("Problems reading " + broken.path()));

    // A directory opens but cannot be read as a document.
    EXPECT_THAT(failureOf("/tmp"), EndsWith("Problems reading /tmp"));
}

} // namespace
