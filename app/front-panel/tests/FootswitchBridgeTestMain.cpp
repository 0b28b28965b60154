#include "cloud/testing/LoopbackCloudSettings.h"
#include "composition/Startup.h"
#include "log/testing/QtWarnings.h"
#include "shell/Application.h"

#include "shell/tests/OffscreenSanitizerOptions.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    Application application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("zq-tests"));
    // Each test runs in a process of its own, side by side with the others: each keeps its own data folder,
    // where the simulated device keeps its store.
    QCoreApplication::setApplicationName(
        QStringLiteral("zq_front_panel_bridge_tests-%1").arg(QCoreApplication::applicationPid()));
    // The composition root's cloud client starts talking the moment it is built: nowhere, here.
    QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    cloudtesting::writeSettings(cloudtesting::unreachableConfig());
    registerMetaTypes();
    failTestsOnQtWarnings();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
