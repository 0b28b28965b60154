/*
 * Checks the writer through real file descriptors, by the bytes that come out of them. The output
 * tests go through written(), which lends the writer a temporary file and reads it back. The
 * failure test uses a pipe that nobody reads, and the last test covers the signal names.
 */
#include "crashreport/internal/SignalSafeWriter.h"

#include "crashreport/internal/CrashHandler.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <unistd.h>

namespace {

using crashreport::internal::SignalSafeWriter;

// Runs the writer into a temporary file and returns what arrived.
template <typename Write>
std::string written(Write&& write)
{
    std::FILE* file = std::tmpfile();
    {
        // The inner block destroys the writer before the file is read: the callers never flush, so
        // their output must have arrived by then.
        SignalSafeWriter out(fileno(file));
        write(out);
    }
    std::string text;
    // The writer's descriptor shares its offset with the file, which now stands at the end of the
    // output.
    std::rewind(file);
    // An int keeps the byte 0xff apart from EOF.
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        text += static_cast<char>(c);
    }
    std::fclose(file);
    return text;
}

TEST(SignalSafeWriter, JsonStringsAreEscapedAndKeptValidUtf8)
{
    struct Case
    {
        std::string input;
        std::string output;
    };
    // The explicit length 18 keeps the NUL inside the fourth input. Valid sequences of two, three
    // and four bytes pass unchanged, while each byte of an invalid or cut one becomes a question
    // mark: the two bytes c0 80 give two.
    Case const cases[] = {
        {"plain", "\"plain\""},
        {"", "\"\""},
        {"a\"b\\c", R"("a\"b\\c")"},
        {std::string("nl\n tab\t nul\0 del\x7f", 18), R"("nl\u000a tab\u0009 nul\u0000 del\u007f")"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb8", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb8\""},
        {"bad \xff \xc0\x80 cut \xe2\x82", "\"bad ? ?? cut ??\""},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(
            written([&](SignalSafeWriter& out) { out.writeJsonString(c.input.data(), c.input.size()); }),
            c.output);
    }
}

TEST(SignalSafeWriter, NumbersAndLongOutput)
{
    EXPECT_EQ(written([](SignalSafeWriter& out) {
                  out.writeUnsigned(0);
                  out.write(" ");
                  out.writeUnsigned(std::numeric_limits<std::uint64_t>::max());
                  out.write(" ");
                  // The smallest value has no positive counterpart in 64 signed bits, so a writer
                  // that simply negated it would overflow.
                  out.writeSigned(std::numeric_limits<std::int64_t>::min());
                  out.write(" ");
                  out.writeSigned(-7);
                  out.write(" ");
                  out.writeHex(0);
                  out.write(" ");
                  out.writeHex(0xdeadbeefu);
              }),
              "0 18446744073709551615 -9223372036854775808 -7 0x0 0xdeadbeef");

    // More than the writer's buffer holds arrives whole.
    std::string const big(5000, 'z');
    EXPECT_EQ(written([&](SignalSafeWriter& out) { out.writeJsonString(big.data(), big.size()); }),
              "\"" + big + "\"");
}

TEST(SignalSafeWriter, FailedWriteIsRemembered)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    ::close(fds[0]);
    // By default SIGPIPE would end the test process at the first write; ignored, the write fails
    // with an error instead.
    std::signal(SIGPIPE, SIG_IGN);
    SignalSafeWriter out(fds[1]);
    out.write("lost");
    // Four bytes may still sit in the writer's buffer, so the flush forces the write that has to
    // fail.
    out.flush();
    EXPECT_TRUE(out.failed());
    ::close(fds[1]);
}

TEST(SignalSafeWriter, SignalNames)
{
    EXPECT_STREQ(crashreport::internal::signalName(SIGSEGV), "SIGSEGV");
    EXPECT_STREQ(crashreport::internal::signalName(SIGBUS), "SIGBUS");
    EXPECT_STREQ(crashreport::internal::signalName(SIGILL), "SIGILL");
    EXPECT_STREQ(crashreport::internal::signalName(SIGFPE), "SIGFPE");
    EXPECT_STREQ(crashreport::internal::signalName(SIGABRT), "SIGABRT");
    EXPECT_STREQ(crashreport::internal::signalName(SIGTRAP), "SIGTRAP");
    EXPECT_STREQ(crashreport::internal::signalName(SIGUSR1), "unknown");
}

} // namespace
