#include "log/Logger.h"

#include <spdlog/spdlog.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

QStringList gCriticalMessages;

void collectMessage(QtMsgType type, QMessageLogContext const&, QString const& message)
{
    if (type == QtCriticalMsg) {
        gCriticalMessages << message;
    }
}

// The log file cannot be created (its folder would have to be made inside a plain file): the log says so on
// Qt's critical stream and the application goes on without loggers.
TEST(LoggerFailure, UnusableLogFolderLeavesALogThatWritesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile blocker(folder.filePath(QStringLiteral("data")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data/inner"))));
    QCoreApplication::setOrganizationName(QStringLiteral("ZqTests"));
    QCoreApplication::setApplicationName(QStringLiteral("zq-log-failure"));

    qInstallMessageHandler(&collectMessage);
    Logger& logger = Logger::get();
    qInstallMessageHandler(nullptr);

    ASSERT_EQ(gCriticalMessages.size(), 1);
    EXPECT_THAT(gCriticalMessages[0].toStdString(), ::testing::StartsWith("Failed to initialize loggers: "));
    EXPECT_THAT(gCriticalMessages[0].toStdString(), ::testing::HasSubstr("zq-log-failure.log"));
    EXPECT_EQ(spdlog::get("Backend"), nullptr);

    for (int category = 0; category <= 7; ++category) {
        logger.write(static_cast<LogCategory>(category), spdlog::level::critical, "nowhere to go");
    }
    {
        Timer timer("quiet");
    }
    EXPECT_EQ(&Logger::get(), &logger);
}

} // namespace
