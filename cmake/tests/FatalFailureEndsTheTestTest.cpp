#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

void helperThatFails()
{
    ASSERT_TRUE(false) << "the helper's step failed";
}

// Run only by the test below, in a process of its own: it fails on purpose.
TEST(FatalFailureInAHelper, DISABLED_EndsTheTest)
{
    // A fatal failure on another thread ends only that thread's function.
    std::thread other([] {
        ASSERT_TRUE(false) << "the other thread's step failed";
    });
    other.join();
    std::printf("went on after the other thread\n");
    helperThatFails();
    std::printf("went on after the helper\n");
}

std::string runSelf(const std::string& arguments)
{
    // Read here: inside the shell that runs the command, /proc/self/exe names the shell.
    const std::string command = std::filesystem::read_symlink("/proc/self/exe").string() + " " + arguments + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    if (!pipe) {
        return output;
    }
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr) {
        output += buffer.data();
    }
    return output;
}

TEST(FatalFailureInAHelper, EndsTheTestThereAndIsReported)
{
    const std::string output =
        runSelf("--gtest_also_run_disabled_tests --gtest_filter=FatalFailureInAHelper.DISABLED_EndsTheTest");
    EXPECT_NE(output.find("the helper's step failed"), std::string::npos) << output;
    EXPECT_NE(output.find("the other thread's step failed"), std::string::npos) << output;
    EXPECT_NE(output.find("went on after the other thread"), std::string::npos) << output;
    EXPECT_EQ(output.find("went on after the helper"), std::string::npos) << output;
    EXPECT_NE(output.find("[  FAILED  ] FatalFailureInAHelper.DISABLED_EndsTheTest"), std::string::npos) << output;
}

} // namespace
