#include "dsp4-utility/LoopbackHost.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using namespace std::string_literals;

// The one rule for every plain-http address of the editor (crash reports and cloud alike), judged on the
// whole text given.
TEST(LoopbackHost, OnlyLoopbackByNameOrByFullAddress)
{
    const struct
    {
        std::string host;
        bool loopback;
    } cases[] = {
        {"localhost", true},
        // Host names are case-insensitive: every spelling of localhost is the same name.
        {"LOCALHOST", true},
        {"LocalHost", true},
        {"localhost.", false},
        {"localhost.example.org", false},
        {"xlocalhost", false},
        {"127.0.0.1", true},
        {"127.255.0.9", true},
        {"128.0.0.1", false},
        {"127.", false},
        {"127.0.0.1.", false},
        {"127.1", false},
        {"0x7f.0.0.1", false},
        {"127.0.0.1.example.org", false},
        {"[::1]", true},
        {"[0:0:0:0:0:0:0:1]", true},
        {"[::ffff:127.0.0.1]", false},
        {"::1", false},
        {"[]", false},
        {"", false},
        // A NUL ends the text for the address parser, never for the rule: what follows it is part of the
        // host.
        {"127.0.0.1\0.example.org"s, false},
        {"127.0.0.1\0"s, false},
        {"[::1]\0.example.org]"s, false},
        {"[::1\0]"s, false},
        {"localhost\0.example.org"s, false},
        {"\0"s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.host));
        EXPECT_EQ(zorv::isLoopbackHost(std::string_view(c.host)), c.loopback);
    }
}

} // namespace
