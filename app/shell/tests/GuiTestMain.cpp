#include "log/testing/QtWarnings.h"
#include "shell/tests/OffscreenSanitizerOptions.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Windows render without a GPU, so that frames are produced under the offscreen platform.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("zq-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("zq_shell_view_tests"));
    QGuiApplication application(argc, argv);
    failTestsOnQtWarnings();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
