/*
 * Checks the checksum code against published reference values, then uses the buffer routine as the
 * yardstick for the file routine. The file tests work in a temporary directory and cover input
 * longer than one read chunk, an empty file, each way of failing and the exact size limit.
 */
#include "dsp4-utility/compression/CrcTools.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

using zorv::CrcTools;

namespace {

// One input with its expected checksum. The data is a std::string, not a C string, so that it can
// hold zero bytes; such cases pass an explicit length.
struct CrcCase
{
    const char* name;
    std::string data;
    unsigned int crc;
};

// Reference values of CRC-32/ISO-HDLC (the zlib checksum).
const CrcCase kCrcCases[] = {
    {"check value", "123456789", 0xCBF43926u},
    {"no bytes", "", 0x00000000u},
    {"one letter", "a", 0xE8B7BE43u},
    {"pangram", "The quick brown fox jumps over the lazy dog", 0x414FA339u},
    {"zero bytes", std::string(4, '\0'), 0x2144DF1Cu},
    {"high bytes", std::string("\xFF\xFF\xFF\xFF", 4), 0xFFFFFFFFu},
};

TEST(CrcToolsTest, BufferChecksumsMatchReferenceValues)
{
    for (const auto& c : kCrcCases) {
        EXPECT_EQ(CrcTools::crc32buf(c.data.data(), c.data.size()), c.crc) << c.name;

        // Feeding the table step byte by byte is the same computation.
        if (!c.data.empty()) {
            unsigned int reg = 0xFFFFFFFFu;
            for (char ch : c.data) {
                reg = CrcTools::updateCRC32(static_cast<unsigned char>(ch), reg);
            }
            EXPECT_EQ(~reg, c.crc) << c.name;
        }
    }
}

// Gives each test a fresh temporary directory holding at most one file, named "file", which
// write() creates or replaces.
class CrcFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/zq-crc-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        mDir = pattern;
    }
    void TearDown() override
    {
        // The file has to go first, since rmdir removes only empty directories. Where a test wrote
        // no file, the failed remove is ignored.
        std::remove(path("file").c_str());
        ::rmdir(mDir.c_str());
    }
    std::string path(const char* name) const { return mDir + "/" + name; }
    void write(const std::string& bytes)
    {
        // A failed ASSERT leaves only this helper; the calling test carries on and is marked as
        // failed.
        std::FILE* f = std::fopen(path("file").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), f), bytes.size());
        std::fclose(f);
    }

    std::string mDir;
};

TEST_F(CrcFileTest, FileChecksumEqualsBufferChecksum)
{
    // Larger than one read chunk, so chunk boundaries are crossed.
    std::string bytes(200 * 1024 + 7, '\0');
    // The 204807 bytes make three full 65536-byte chunks and a last one of 8199. i * 131 alone
    // would repeat every 256 bytes; the i >> 9 term changes the pattern every 512, so neighbouring
    // chunks differ and mixing them up would show.
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>((i * 131u) ^ (i >> 9));
    }
    write(bytes);

    unsigned int crc = 0;
    long count = 0;
    ASSERT_TRUE(CrcTools::crc32file(path("file").c_str(), &crc, &count));
    EXPECT_EQ(crc, CrcTools::crc32buf(bytes.data(), bytes.size()));
    EXPECT_EQ(count, static_cast<long>(bytes.size()));
}

TEST_F(CrcFileTest, EmptyFileHasChecksumZero)
{
    write("");
    // Nonzero start values prove that both outputs are really written for an empty file.
    unsigned int crc = 123;
    long count = 5;
    ASSERT_TRUE(CrcTools::crc32file(path("file").c_str(), &crc, &count));
    EXPECT_EQ(crc, 0u);
    EXPECT_EQ(count, 0);
}

TEST_F(CrcFileTest, FailuresNeverReportAChecksum)
{
    write("123456789");
    struct Case
    {
        const char* name;
        std::string path;
        long limit;
        long count;
    };
    // The limit of 8 is one less than the file's 9 bytes. They arrive in a single read, so the
    // count reported is 9, the bytes seen, and not 8.
    const Case cases[] = {
        {"missing file", path("missing"), CrcTools::kMaxFileBytes, 0},
        // Opening a directory succeeds, reading it fails: a read error, not a checksum of nothing.
        {"read error", mDir, CrcTools::kMaxFileBytes, -1},
        {"over the size limit", path("file"), 8, 9},
    };
    for (const auto& c : cases) {
        // Start values that no case expects: crc must keep its own, while count must be replaced
        // even when the file cannot be opened.
        unsigned int crc = 0xDEADBEEFu;
        long count = 77;
        EXPECT_FALSE(CrcTools::crc32file(c.path.c_str(), &crc, &count, c.limit)) << c.name;
        EXPECT_EQ(crc, 0xDEADBEEFu) << c.name;
        EXPECT_EQ(count, c.count) << c.name;
    }

    // The limit is inclusive: 9 bytes against a limit of 9 still give the checksum.
    unsigned int crc = 0;
    long count = 0;
    EXPECT_TRUE(CrcTools::crc32file(path("file").c_str(), &crc, &count, 9)) << "exactly at the limit";
    EXPECT_EQ(crc, 0xCBF43926u);
}

} // namespace
