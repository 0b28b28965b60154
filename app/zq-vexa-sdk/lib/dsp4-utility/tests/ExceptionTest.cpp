/*
 * Checks how zorv::Exception lays out its text, built directly and through ZQ_THROW.
 */
#include "dsp4-utility/Exception.h"

#include <gtest/gtest.h>

namespace {

TEST(ExceptionTest, TextCarriesFileAndLine)
{
    const zorv::Exception e("f", 12, "bad %d", 3);
    EXPECT_STREQ(e.what(), "f: 12: bad 3\r\n");
}

TEST(ExceptionTest, ThrownWithThePositionOfTheThrow)
{
    try {
        ZQ_THROW("unit %s not found", "ACD_X");
        FAIL();
    } catch (const zorv::Exception& e) {
        const std::string text = e.what();
        // rfind with position 0 matches only at the start, so this is a prefix test.
        EXPECT_EQ(text.rfind(__FILE__, 0), 0u) << text;
        EXPECT_NE(text.find(": unit ACD_X not found\r\n"), std::string::npos) << text;
    }
}

} // namespace
