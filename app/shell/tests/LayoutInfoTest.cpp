/*
 * Checks how LayoutInfo turns a layout type into a main QML document, a change signal and log
 * lines, and that AppNapLock logs at both ends of its life. The log checks go through LogCapture,
 * whose take() hands over the lines gathered since the last call.
 */
#include "log/testing/LogCapture.h"

#include "shell/AppNapLock.h"
#include "shell/LayoutInfo.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Line = LogCapture::Line;

// Expected before the layout line on every setter call, even one that repeats the current type.
const Line kSetterLine{spdlog::level::info, "void LayoutInfo::setLayoutType(LayoutType)", "Generic"};

Line layoutLine(const char* name)
{
    return {spdlog::level::info, std::string("Layout: ") + name + " version", "Backend"};
}

void expectFlagsOff(const LayoutInfo& info)
{
    EXPECT_FALSE(info.isRunningOnHardware());
    EXPECT_FALSE(info.usingHardwareAssets());
    EXPECT_FALSE(info.isTouchZoneHighlightingEnabled());
}

class LayoutInfoTest : public testing::Test
{
protected:
    // QSignalSpy can store the enum argument of layoutTypeChanged only if its type is registered
    // under the name used in the signal.
    static void SetUpTestSuite() { qRegisterMetaType<LayoutInfo::LayoutType>("LayoutInfo::LayoutType"); }
};

TEST_F(LayoutInfoTest, StartsAtDesktopAndLogsTheSetterOnce)
{
    // The capture starts before the object is built, because the constructor's own log lines are
    // what is checked.
    LogCapture log;
    LayoutInfo info;

    EXPECT_EQ(info.layoutType(), LayoutInfo::Desktop);
    EXPECT_EQ(info.property("layout").value<LayoutInfo::LayoutType>(), LayoutInfo::Desktop);
    EXPECT_EQ(info.layoutUrl(), QUrl(QStringLiteral("qrc:///content/MainLayouts/MainDesktop.qml")));
    EXPECT_EQ(log.take(), (std::vector<Line>{kSetterLine, layoutLine("Desktop")}));
    expectFlagsOff(info);
}

TEST_F(LayoutInfoTest, ChangesAndSignalsOnlyForANewType)
{
    // Built before the capture, so the constructor's Desktop lines stay out of the comparison
    // below.
    LayoutInfo info;
    LogCapture log;
    QSignalSpy changed(&info, &LayoutInfo::layoutTypeChanged);

    info.setLayoutType(LayoutInfo::Mobile);
    info.setLayoutType(LayoutInfo::Mobile);

    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<LayoutInfo::LayoutType>(), LayoutInfo::Mobile);
    EXPECT_EQ(log.take(),
              (std::vector<Line>{kSetterLine, layoutLine("Mobile"), kSetterLine, layoutLine("Mobile")}));
    EXPECT_EQ(info.property("layout").value<LayoutInfo::LayoutType>(), LayoutInfo::Mobile);
    expectFlagsOff(info);
}

TEST_F(LayoutInfoTest, EachLayoutHasItsMainDocument)
{
    const struct
    {
        LayoutInfo::LayoutType type;
        const char* url;
    } cases[] = {
        {LayoutInfo::Hardware, "qrc:///content/MainLayouts/MainHardware.qml"},
        {LayoutInfo::Mobile, "qrc:///content/MainLayouts/MainMobile.qml"},
        {LayoutInfo::Desktop, "qrc:///content/MainLayouts/MainDesktop.qml"},
    };
    LayoutInfo info;
    for (const auto& c : cases) {
        info.setLayoutType(c.type);
        EXPECT_EQ(info.layoutUrl().toString().toStdString(), c.url);
        expectFlagsOff(info);
    }
}

TEST_F(LayoutInfoTest, HasNoDocumentForAnUndefinedType)
{
    LayoutInfo info;
    // The setter accepts a value outside the three layouts; the exception comes only when the
    // document is looked up.
    info.setLayoutType(static_cast<LayoutInfo::LayoutType>(7));
    EXPECT_THROW(info.layoutUrl(), std::out_of_range);
}

TEST(AppNapLockTest, LogsItsHoldAndRelease)
{
    LogCapture log;
    {
        // The inner block destroys the lock before the second take(), which then holds the release
        // line alone.
        AppNapLock lock;
        EXPECT_EQ(log.take(), (std::vector<Line>{{spdlog::level::info, "Prevent AppNap", "Generic"}}));
    }
    EXPECT_EQ(log.take(), (std::vector<Line>{{spdlog::level::info, "Allow AppNap", "Generic"}}));
}

} // namespace
