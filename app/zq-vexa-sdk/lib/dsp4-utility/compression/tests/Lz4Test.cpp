/*
 * Exercises the LZ4 wrapper in both directions: inputs of different character must survive a round
 * trip, and blocks or destinations that cannot work must yield 0 together with a logged warning.
 * The failure tests capture standard output to find that warning, which is why the fixture
 * switches the log categories on around each test.
 */
#include "dsp4-utility/compression/Lz4.h"

#include "dsp4-utility/QuarneDebug.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using zorv::Lz4;

namespace {

// The fixed seed makes the bytes the same on each run, as the output sequence of mt19937 is set by
// the C++ standard.
std::string randomBytes(size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (auto& c : s) {
        c = static_cast<char>(rng());
    }
    return s;
}

// Allocates the worst-case size, then cuts the string to what was written. A failed compression
// therefore comes back as an empty string, which callers check for.
std::string compressed(const std::string& input)
{
    std::string out(Lz4::compressBound(input.size()), '\0');
    const size_t n = Lz4::compress(input.data(), input.size(), out.data(), out.size());
    out.resize(n);
    return out;
}

class Lz4Test : public ::testing::Test
{
protected:
    void SetUp() override { QuarneDebug::enableStandardInfoCategories(); }
    void TearDown() override { QuarneDebug::disableStandardInfoCategories(); }
};

TEST_F(Lz4Test, RoundTripsGiveBackTheInput)
{
    std::string json = "{\"nodes\":[";
    for (int i = 0; i < 200; ++i) {
        json += "{\"QuarneId\":\"ACD_Amp\",\"gain\":0.5},";
    }
    json += "]}";
    const struct
    {
        const char* name;
        std::string input;
    } cases[] = {
        {"one byte", "x"},
        {"preset-like json", json},
        {"incompressible", randomBytes(5000, 1)},
        {"long run", std::string(70000, 'a')},
    };
    for (const auto& c : cases) {
        const std::string packed = compressed(c.input);
        ASSERT_GT(packed.size(), 0u) << c.name;
        // Exactly the size of the input, with no slack: decompression must manage with a
        // destination that just fits.
        std::string out(c.input.size(), '\0');
        EXPECT_EQ(Lz4::decompress(packed.data(), packed.size(), out.data(), out.size()), c.input.size())
            << c.name;
        EXPECT_EQ(out, c.input) << c.name;
    }
    // The JSON repeats one element 200 times, so it has to shrink to under a quarter; a block that
    // merely stored its input would pass the round trip but not this.
    EXPECT_LT(compressed(json).size(), json.size() / 4);
}

TEST_F(Lz4Test, EmptyInputCompressesToOneByte)
{
    char out[16];
    EXPECT_EQ(Lz4::compress("", 0, out, sizeof out), 1u);
}

TEST_F(Lz4Test, CompressionIntoTooSmallDestinationFails)
{
    // Random bytes hardly compress, so 1000 of them cannot fit into 100.
    const std::string input = randomBytes(1000, 2);
    std::string out(100, '\0');
    testing::internal::CaptureStdout();
    EXPECT_EQ(Lz4::compress(input.data(), input.size(), out.data(), out.size()), 0u);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("Warn: Error during compression. Returning 0."),
              std::string::npos);
}

TEST_F(Lz4Test, CorruptOrOversizedBlocksAreRefused)
{
    const std::string input(1000, 'q');
    const std::string good = compressed(input);
    // Ensures that the truncated case below, which drops two bytes, still has a real block left to
    // cut.
    ASSERT_GT(good.size(), 4u);

    // In the last case the block itself is intact but expands to 1000 bytes with room for only
    // 999. An empty block counts as a failure too, unlike the one-byte block made from empty
    // input.
    const struct
    {
        const char* name;
        std::string block;
        size_t capacity;
    } cases[] = {
        {"truncated", good.substr(0, good.size() - 2), input.size()},
        {"match before the start", std::string("\x1F\x61\xFF\x00\x00", 5), 100},
        {"literal run past the end", std::string("\xF0\xFF\xFF", 3), 100},
        {"empty", std::string(), input.size()},
        {"output larger than the destination", good, input.size() - 1},
    };
    for (const auto& c : cases) {
        // The 16 extra bytes lie beyond the capacity passed on and keep their filler value unless
        // decompression overruns.
        std::vector<char> out(c.capacity + 16, '\x5A');
        // Captured anew for each case, so a warning from an earlier one cannot satisfy the check.
        testing::internal::CaptureStdout();
        EXPECT_EQ(Lz4::decompress(c.block.data(), c.block.size(), out.data(), c.capacity), 0u) << c.name;
        EXPECT_NE(
            testing::internal::GetCapturedStdout().find("Warn: Error during decompression. Returning 0."),
            std::string::npos)
            << c.name;
        for (size_t i = c.capacity; i < out.size(); ++i) {
            ASSERT_EQ(out[i], '\x5A') << c.name << ": wrote past the destination";
        }
    }
}

} // namespace
