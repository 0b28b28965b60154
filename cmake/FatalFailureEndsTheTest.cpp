// Linked into every test executable: a fatal failure (ASSERT_*, FAIL) ends the whole test, also when it
// happens inside a helper the test called. Without this, only the helper returns and the test goes on
// from a state the helper never reached (reading the first element of an empty list, say), and what it
// then trips over hides the first failure.
//
// Only the thread that runs the tests unwinds: a fatal failure on any other thread ends only the function
// it happens in, as before, since an exception there would end the process.
#include <gtest/gtest.h>

#include <thread>

namespace {

class FatalFailureEndsTheTest : public ::testing::EmptyTestEventListener
{
public:
    void OnTestPartResult(const ::testing::TestPartResult& result) override
    {
        if (result.fatally_failed() && std::this_thread::get_id() == mTestThread) {
            // Reported already by the listeners before this one; the test runner catches it silently.
            throw ::testing::AssertionException(result);
        }
    }

private:
    // Static objects are made on the thread that goes on to run main() and the tests.
    const std::thread::id mTestThread = std::this_thread::get_id();
};

// Appended after the result printer, which the framework makes with its first use: the failure is printed
// before the test unwinds.
[[maybe_unused]] const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FatalFailureEndsTheTest);
    return true;
}();

} // namespace
