/*
 * Sends one message at a time through the start-up's message handler and looks for its text on
 * standard error, so the cases show that type, spelling and case must all match before a message
 * is dropped.
 */
#include "composition/Startup.h"

#include <gtest/gtest.h>

#include <QtGlobal>

namespace {

// The message handler hands everything but one known libpng warning to the handler Qt had before, which
// writes to standard error.
TEST(MessageHandler, DropsOnlyTheKnownLibpngWarning)
{
    struct Case
    {
        QtMsgType type;
        char const* text;
        bool passedOn;
    };
    // Qt may otherwise log to a system facility, where the capture sees nothing. It is set before
    // the first message because Qt decides this once.
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    QMessageLogContext const context;
    for (auto const& c : {Case{QtWarningMsg, "libpng warning: iCCP: known incorrect sRGB profile", false},
                          Case{QtDebugMsg, "libpng warning: iCCP: known incorrect sRGB profile", true},
                          Case{QtCriticalMsg, "libpng warning: iCCP: known incorrect sRGB profile", true},
                          Case{QtWarningMsg, "LIBPNG WARNING: iCCP: known incorrect sRGB profile", true},
                          Case{QtWarningMsg, "something else", true}}) {
        ::testing::internal::CaptureStderr();
        customMessageHandler(c.type, context, QString::fromUtf8(c.text));
        auto const written = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(written.find(c.text) != std::string::npos, c.passedOn) << c.text << " type " << c.type;
    }
}

} // namespace
