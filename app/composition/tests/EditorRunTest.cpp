// The editor's whole life in a child process each (gtest's "threadsafe" death tests re-run this executable):
// start-up against the simulated device, the event loop, and shutdown. The executable sits in bin/ beside
// the editor, so it finds the same view bundles in ../Resources.
#include "cloud/testing/LoopbackCloudSettings.h"
#include "composition/Backend.h"
#include "composition/EditorMain.h"
#include "log/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

Backend* findBackend()
{
    for (auto* window : QGuiApplication::topLevelWindows()) {
        if (auto* engine = qmlEngine(window))
            return qobject_cast<Backend*>(engine->rootContext()->contextProperty("backend").value<QObject*>());
    }
    return nullptr;
}

// Quits once the editor shows a connected device, or gives up with exit code 2 after `limit` checks.
void quitWhenConnected()
{
    cloudtesting::writeSettings(cloudtesting::unreachableConfig());
    auto* timer = new QTimer(qApp);
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, checks = 0]() mutable {
        auto* backend = findBackend();
        if (backend && backend->getDeviceUiModel()->property("isConnected").toBool()) {
            timer->stop();
            QCoreApplication::quit();
        } else if (++checks > 600) {
            QCoreApplication::exit(2);
        }
    });
    timer->start();
}

void throwAtStartup()
{
    throw std::runtime_error("planted start-up failure");
}

int runWith(void (*routine)())
{
    qAddPreRoutine(routine);
    char name[] = "Sarvit";
    char* argv[] = {name, nullptr};
    return runEditor(1, argv);
}

// The log goes to standard output as well as to its file, which is flushed only once a second: the child's
// standard output is sent to a file of its own so that every line is there when the checks read it.
QString captureStandardOutput()
{
    auto const path = QDir::temp().filePath(QStringLiteral("zq-editor-run-%1.log").arg(QCoreApplication::applicationPid()));
    if (!std::freopen(path.toLocal8Bit().constData(), "w", stdout))
        return {};
    return path;
}

// The lines that mark each step of shutdown appear in this order after the event loop ends.
bool shutdownLinesInOrder(QString const& path)
{
    std::fflush(stdout);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    auto const log = file.readAll();
    file.remove();
    int position = log.lastIndexOf("Starting the event loop");
    for (char const* line : {"Exiting with result 0", "virtual Backend::~Backend()", "Allow AppNap"}) {
        auto const next = log.indexOf(line, position);
        if (position < 0 || next < position)
            return false;
        position = next;
    }
    return true;
}

class EditorRun : public ::testing::Test
{
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(EditorRun, ConnectsToTheSimulatedDeviceAndEndsCleanlyOnQuit)
{
    EXPECT_EXIT(
        {
            auto const output = captureStandardOutput();
            auto const result = runWith(&quitWhenConnected);
            std::exit(result == 0 && shutdownLinesInOrder(output) ? 0 : 10 + result);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(EditorRun, ExceptionDuringStartUpEndsWithOne)
{
    EXPECT_EXIT(std::exit(runWith(&throwAtStartup)), ::testing::ExitedWithCode(1), "");
}

} // namespace
