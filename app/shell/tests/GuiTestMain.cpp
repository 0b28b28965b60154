#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// A Qt warning from the code under test means something was silently not done (a property that could not
// be written, a signal that could not be queued), so it fails the running test.
void failOnQtWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg) {
        return;
    }
    ADD_FAILURE() << "Qt message: " << message.toStdString();
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// Qt 5.15's offscreen platform never frees its screen and cursor. Those blocks are allocated only inside
// the platform plugin, which the full stacks show (the fast unwinder stops at Qt's frames).
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}
#endif

int main(int argc, char** argv)
{
    // Windows render without a GPU, so that frames are produced under the offscreen platform.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("zq-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("zq_shell_view_tests"));
    QGuiApplication application(argc, argv);
    qInstallMessageHandler(failOnQtWarning);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
