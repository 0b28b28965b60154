/*
 * Runs zorv::replaceFileDurably on a real file in a temporary folder and checks the order of its
 * flushes, its error texts and what it leaves on disk. Where the order or a failure matters,
 * recordingSync is passed as the flush function: it notes the destination's content in gFlushes
 * and fails the flush that gFailingFlush selects. A plain function carries no state of its own, so
 * both are globals, reset by SetUp before each test.
 */
#include "dsp4-utility/DurableFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::string contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What each flush saw: whether it flushed a folder, and what the destination held at that moment.
struct Flush
{
    bool folder;
    std::string destination;
    bool operator==(const Flush& other) const
    {
        return folder == other.folder && destination == other.destination;
    }
};

std::ostream& operator<<(std::ostream& out, const Flush& flush)
{
    return out << (flush.folder ? "folder" : "file") << " with destination \"" << flush.destination << "\"";
}

fs::path gDestination;
std::vector<Flush> gFlushes;
int gFailingFlush = -1; // index of the flush that fails, or -1

// Keeps the contract of fsync: 0 on success, -1 with errno set on failure.
int recordingSync(int fd)
{
    struct stat status
    {
    };
    ::fstat(fd, &status);
    // Recorded before the failure check, so a failing flush is in the list too. Its index is the
    // size after the push minus one: the first call makes the size 1 and has index 0.
    gFlushes.push_back({S_ISDIR(status.st_mode), contents(gDestination)});
    if (static_cast<int>(gFlushes.size()) - 1 == gFailingFlush) {
        errno = EIO;
        return -1;
    }
    return ::fsync(fd);
}

class DurableFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run side by side apart; remove_all clears what
        // an earlier process with the same id left.
        folder = fs::temp_directory_path() / ("durable-file-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        gDestination = folder / "out.wav";
        gFlushes.clear();
        gFailingFlush = -1;
        std::ofstream(gDestination) << "old";
    }
    void TearDown() override { fs::remove_all(folder); }

    std::vector<std::string> names() const
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            found.push_back(entry.path().filename().string());
        }
        return found;
    }

    fs::path folder;
};

TEST_F(DurableFileTest, TheFileIsFlushedBeforeTheRenameAndTheFolderAfterIt)
{
    std::string error;
    ASSERT_TRUE(zorv::replaceFileDurably(gDestination.string(), "new", error, recordingSync)) << error;
    // The rename lies between the two flushes: the first still sees the old content, the second
    // the new.
    EXPECT_THAT(gFlushes, ElementsAre(Flush{false, "old"}, Flush{true, "new"}));
    EXPECT_EQ(contents(gDestination), "new");
    EXPECT_THAT(names(), ElementsAre("out.wav"));
    // Exactly mode 0600: a single bit for group or others fails the test.
    EXPECT_EQ(fs::status(gDestination).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DurableFileTest, FailuresAreReportedAndLeaveNoTemporaryBehind)
{
    std::string error;
    gFailingFlush = 0;
    EXPECT_FALSE(zorv::replaceFileDurably(gDestination.string(), "new", error, recordingSync));
    EXPECT_THAT(error, HasSubstr("cannot flush the output to the disk"));
    EXPECT_EQ(contents(gDestination), "old");
    EXPECT_THAT(names(), ElementsAre("out.wav"));

    // With the record emptied, indexes count from 0 again, so 1 selects the folder flush. The
    // rename is done by then, so the call reports failure although the new content is in place.
    gFlushes.clear();
    gFailingFlush = 1;
    EXPECT_FALSE(zorv::replaceFileDurably(gDestination.string(), "newer", error, recordingSync));
    EXPECT_THAT(error, HasSubstr("cannot flush the output's folder"));
    EXPECT_EQ(contents(gDestination), "newer") << "the folder is flushed after the rename";
    EXPECT_THAT(names(), ElementsAre("out.wav"));

    // These calls do not pass recordingSync, so gFailingFlush, still 1, has no effect on them.
    EXPECT_FALSE(zorv::replaceFileDurably((folder / "missing" / "x").string(), "new", error));
    EXPECT_THAT(error, HasSubstr("cannot create a file beside the output"));
    EXPECT_FALSE(zorv::replaceFileDurably(folder.string() + "/", "new", error));
    EXPECT_EQ(error, "no file name");
}

TEST_F(DurableFileTest, ALinkAtTheDestinationIsReplacedNotWrittenThrough)
{
    const fs::path target = folder / "target";
    std::ofstream(target) << "keep";
    fs::remove(gDestination);
    fs::create_symlink(target, gDestination);
    std::string error;
    ASSERT_TRUE(zorv::replaceFileDurably(gDestination.string(), "new", error)) << error;
    // The name itself must have been replaced; a write through the link would have changed the
    // target's "keep".
    EXPECT_FALSE(fs::is_symlink(gDestination));
    EXPECT_EQ(contents(gDestination), "new");
    EXPECT_EQ(contents(target), "keep");
}

} // namespace
