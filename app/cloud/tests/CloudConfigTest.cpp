/*
 * Checks how the period of the connectivity check is read from the settings. A test writes one
 * value, reads the configuration back with CloudConfig::fromSettings(), and compares the period
 * and the captured log lines. A whole number from 1000 to 86400000 is used; other values give the
 * default and one log line that names the setting.
 */
#include "cloud/CloudConfig.h"
#include "log/testing/LogCapture.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

#include <string>

namespace {

class CloudConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on without
        // a valid folder.
        ASSERT_TRUE(mFolder.isValid());
        // A settings folder of its own per test.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mFolder.path());
    }

    static void writeCloudSetting(const char* key, const QVariant& value)
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("cloud"));
        settings.setValue(QLatin1String(key), value);
        settings.sync();
    }

    QTemporaryDir mFolder;
};

} // namespace

// The connectivity check runs at this period: 0 or a text would start it on every pass of the event loop.
TEST_F(CloudConfigTest, TheReachabilityPeriodIsTakenOnlyWithinItsRange)
{
    const int byDefault = CloudConfig::defaults().reachabilityPeriodMs;
    ASSERT_EQ(byDefault, 10000);
    // An invalid QVariant stands for a setting that is absent, which gives the default without a
    // log line. 999 and 86400001 lie one outside each end, and 99999999999 does not fit an int.
    // "1e4" would equal the default if it were read as a number, so only the log line shows that
    // it was refused.
    const struct
    {
        QVariant setting;
        int used;
    } cases[] = {
        {QVariant(), byDefault},
        {QStringLiteral("1000"), 1000},
        {QStringLiteral("60000"), 60000},
        {QStringLiteral(" 2500 "), 2500},
        {QStringLiteral("86400000"), 86400000},
        {3600000, 3600000},
        {QStringLiteral("0"), byDefault},
        {QStringLiteral("-5000"), byDefault},
        {QStringLiteral("999"), byDefault},
        {QStringLiteral("86400001"), byDefault},
        {QStringLiteral("99999999999"), byDefault},
        {QStringLiteral("often"), byDefault},
        {QStringLiteral("1e4"), byDefault},
        {QStringLiteral("1500.5"), byDefault},
        {QStringLiteral(""), byDefault},
    };
    for (const auto& c : cases) {
        const std::string written = c.setting.isValid() ? c.setting.toString().toStdString() : "(none)";
        SCOPED_TRACE(written);
        {
            // Removes the value of the row before, so that a row without a setting finds none.
            QSettings settings;
            settings.remove(QStringLiteral("cloud"));
        }
        if (c.setting.isValid())
            writeCloudSetting("reachabilityPeriodMs", c.setting);
        LogCapture log;
        EXPECT_EQ(CloudConfig::fromSettings().reachabilityPeriodMs, c.used);
        // A row counts as refused when it writes a value and still expects the default. An
        // accepted row must therefore not use 10000 itself, or the test would wait for a log line
        // that has no cause.
        const bool refused = c.setting.isValid() && c.used == byDefault;
        EXPECT_EQ(log.linesContaining("Cloud setting refused"), refused ? 1 : 0) << log.text();
        if (refused) {
            EXPECT_EQ(log.linesContaining("(setting cloud/reachabilityPeriodMs)"), 1) << log.text();
        }
        EXPECT_EQ(log.linesContaining("; the default 10000 is used"), refused ? 1 : 0) << log.text();
    }
}

// What the user wrote is logged only when it is a number: a text may be anything.
TEST_F(CloudConfigTest, ARefusedPeriodIsLoggedWithItsNumberOnly)
{
    writeCloudSetting("reachabilityPeriodMs", QStringLiteral("0"));
    {
        LogCapture log;
        CloudConfig::fromSettings();
        const auto lines = log.take();
        ASSERT_EQ(lines.size(), 1U) << log.text();
        EXPECT_EQ(lines[0].text, "Cloud setting refused, it is not a whole number of milliseconds from 1000 to "
                                 "86400000 (setting cloud/reachabilityPeriodMs): 0; the default 10000 is used");
    }
    writeCloudSetting("reachabilityPeriodMs", QStringLiteral("Zq1secret"));
    LogCapture log;
    CloudConfig::fromSettings();
    EXPECT_EQ(log.linesContaining("(setting cloud/reachabilityPeriodMs): not a number; the default 10000 is used"), 1)
        << log.text();
    EXPECT_EQ(log.linesContaining("Zq1secret"), 0) << log.text();
}
