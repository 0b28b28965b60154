/*
 * Checks the start-up's helper functions by their results: reading the command line, setting
 * environment variables, limiting the window size and listing the resource bundles. No application
 * or engine is created. The switches run as a table, one test per row; the other tests call their
 * function directly. The environment is the only process-wide state touched, and its test puts it
 * back.
 */
#include "composition/Startup.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

Arguments args(std::initializer_list<char const*> list)
{
    Arguments arguments;
    for (auto const* argument : list)
        arguments.append(QByteArray(argument));
    return arguments;
}

struct SwitchCase
{
    // Becomes the end of the test's name, so it must be unique in the table and consist of
    // letters, digits and underscores.
    char const* name;
    Arguments arguments;
    bool extendedLogs;
    bool virtualKeyboard;
    // Empty when no switch names a layout, which is different from a default layout.
    std::optional<LayoutInfo::LayoutType> layout;
    std::optional<QString> extender;
};

class StartupSwitches : public ::testing::TestWithParam<SwitchCase>
{
};

// Compares every option in each case, so a switch that also changes an unrelated option is caught.
TEST_P(StartupSwitches, AreReadExactlyAsGiven)
{
    auto const& c = GetParam();
    auto const options = parseStartupOptions(c.arguments);
    EXPECT_EQ(options.extendedLogs, c.extendedLogs);
    EXPECT_EQ(options.virtualKeyboard, c.virtualKeyboard);
    EXPECT_EQ(options.layout, c.layout);
    // Presence is compared first and with ASSERT, because the path is read through the optional
    // below.
    ASSERT_EQ(options.extenderFile.has_value(), c.extender.has_value());
    if (c.extender) {
        EXPECT_EQ(options.extenderFile->filePath(), *c.extender);
    }
}

// The keyboard depends on "--mobile" or "--hardware" being present, even where another switch
// decides the layout: "--mobile --desktop" gives Desktop with the keyboard. An "--extender" with a
// missing or empty value counts as not given.
INSTANTIATE_TEST_SUITE_P(
    Table, StartupSwitches,
    ::testing::Values(
        SwitchCase{"NoArguments", {}, false, false, std::nullopt, std::nullopt},
        SwitchCase{"DesktopWithMobile", args({"--mobile", "--desktop"}), false, true, LayoutInfo::Desktop, std::nullopt},
        SwitchCase{"HardwareWithMobile", args({"--hardware", "--mobile"}), false, true, LayoutInfo::Mobile,
                   std::nullopt},
        SwitchCase{"HardwareAlone", args({"--hardware"}), false, true, LayoutInfo::Hardware, std::nullopt},
        SwitchCase{"ExtendedLogs", args({"--extended-logs"}), true, false, std::nullopt, std::nullopt},
        SwitchCase{"ExtenderWithPath", args({"--extender", "/tmp/ui.json"}), false, false, std::nullopt,
                   QStringLiteral("/tmp/ui.json")},
        SwitchCase{"ExtenderLast", args({"--desktop", "--extender"}), false, false, LayoutInfo::Desktop,
                   std::nullopt},
        SwitchCase{"ExtenderEmpty", args({"--extender", "", "--desktop"}), false, false, LayoutInfo::Desktop,
                   std::nullopt},
        SwitchCase{"ExtenderTwiceTakesFirst", args({"--extender", "/a.json", "--extender", "/b.json"}), false, false,
                   std::nullopt, QStringLiteral("/a.json")},
        SwitchCase{"WrongCase", args({"--Mobile", "--EXTENDED-LOGS"}), false, false, std::nullopt, std::nullopt},
        SwitchCase{"OneDash", args({"-mobile", "-desktop"}), false, false, std::nullopt, std::nullopt},
        SwitchCase{"JoinedValue", args({"--extender=/tmp/ui.json", "--mobile=1"}), false, false, std::nullopt,
                   std::nullopt}),
    [](auto const& info) { return std::string(info.param.name); });

// The start-up's own threshold for compiling scripts applies unless the user set one.
TEST(StartupEnvironment, TheScriptCompileThresholdIsTheUsersWhenSet)
{
    // The variables the start-up sets are given back as they were, for the other tests of this process.
    struct Kept
    {
        char const* name;
        // Kept apart from the value, since a variable set to an empty text must be restored as set
        // and not removed.
        bool set;
        QByteArray value;
    };
    std::vector<Kept> kept;
    for (char const* name : {"QV4_JIT_CALL_THRESHOLD", "QT_WEBVIEW_PLUGIN", "QML_DISABLE_DISK_CACHE"})
        kept.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});

    // The variable may come from the environment the tests were started in, which would hide the
    // start-up's own value.
    qunsetenv("QV4_JIT_CALL_THRESHOLD");
    setEnvironmentVariables();
    EXPECT_EQ(qgetenv("QV4_JIT_CALL_THRESHOLD"), QByteArray::number(kScriptCompileCallThreshold));
    qputenv("QV4_JIT_CALL_THRESHOLD", "7");
    // A second call, now with a user's value present, must leave the 7 alone.
    setEnvironmentVariables();
    EXPECT_EQ(qgetenv("QV4_JIT_CALL_THRESHOLD"), QByteArray("7"));

    // Reached even after a failed check, because EXPECT does not leave the test; an ASSERT above
    // would skip the restoring.
    for (auto const& variable : kept) {
        if (variable.set)
            qputenv(variable.name, variable.value);
        else
            qunsetenv(variable.name);
    }
}

// An option without a value and an option that is absent both give an empty result, so callers
// cannot tell them apart by it.
TEST(StartupOptionValue, IsTheArgumentAfterTheFirstOccurrence)
{
    EXPECT_EQ(getOptionValue(args({"--a", "1", "--a", "2"}), "--a"), QByteArray("1"));
    EXPECT_TRUE(getOptionValue(args({"--a"}), "--a").isEmpty());
    EXPECT_TRUE(getOptionValue(args({"--b", "1"}), "--a").isEmpty());
}

// The cases fit width-to-height limits of 1.45 and 1.96. At 1000x400 the width shrinks to 400 *
// 1.96 = 784; at 500x500 the height becomes 500 / 1.45 = 344.8, cut to 344. Sizes exactly on a
// limit stay as they are.
TEST(StartupAspectRatio, KeepsMobileWindowsWithinTheirLimits)
{
    struct Case
    {
        QSize size;
        // Also caps the width: 1000x400 with 700 available becomes 700x400, a ratio of 1.75 that
        // needs no further change.
        int available;
        QSize expected;
    };
    for (auto const& c : {Case{{1000, 400}, 1200, {784, 400}}, Case{{500, 500}, 1200, {500, 344}},
                          Case{{1450, 1000}, 2000, {1450, 1000}}, Case{{1000, 400}, 700, {700, 400}},
                          Case{{1960, 1000}, 2000, {1960, 1000}}}) {
        EXPECT_EQ(limitedAspectRatioSize(c.size, c.available), c.expected)
            << c.size.width() << "x" << c.size.height();
    }
}

TEST(StartupResources, BundlesOfEachLayout)
{
    auto const desktop = externalResourceBundles(LayoutInfo::Desktop);
    // Two bundles for each of 17 names, the common one before the layout's own. ASSERT, because
    // the lines below read elements that a shorter list might not have.
    ASSERT_EQ(desktop.size(), 2 * 17);
    EXPECT_EQ(desktop.first(), QStringLiteral("qml/qml_DetailedView_common.rcc"));
    EXPECT_EQ(desktop.at(1), QStringLiteral("qml/qml_DetailedView_desktop.rcc"));
    EXPECT_EQ(desktop.last(), QStringLiteral("qml/qml_Songs_desktop.rcc"));
    EXPECT_EQ(externalResourceBundles(LayoutInfo::Mobile).size(), 2 * 14);
    EXPECT_EQ(externalResourceBundles(LayoutInfo::Hardware).last(), QStringLiteral("qml/qml_UpperRibbons_hardware.rcc"));
}

} // namespace
