// The editor's whole life in a child process each (gtest's "threadsafe" death tests re-run this executable):
// start-up against the simulated device, the event loop, and shutdown. The executable sits in bin/ beside
// the editor, so it finds the same view bundles in ../Resources.
#include "cloud/CloudClient.h"
#include "cloud/testing/InMemorySecretStore.h"
#include "cloud/testing/LoopbackCloudSettings.h"
#include "composition/Backend.h"
#include "composition/EditorMain.h"
#include "crashreport/CrashReport.h"
#include "log/Logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

Backend* findBackend()
{
    for (auto* window : QGuiApplication::topLevelWindows()) {
        if (auto* engine = qmlEngine(window))
            return qobject_cast<Backend*>(engine->rootContext()->contextProperty("backend").value<QObject*>());
    }
    return nullptr;
}

// Writes `line` to standard output, in turn with the log's lines, when `object` is destroyed, with whether
// crash reporting was still open then.
void markDestruction(QObject* object, char const* line)
{
    QObject::connect(object, &QObject::destroyed, [line] {
        std::fputs(line, stdout);
        std::fputs(crashreport::isInitialised() ? " (reporting open)\n" : " (reporting closed)\n", stdout);
    });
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
            markDestruction(qmlEngine(QGuiApplication::topLevelWindows().first()), "view engine destroyed");
            markDestruction(qApp, "application destroyed");
            QCoreApplication::quit();
        } else if (++checks > 600) {
            QCoreApplication::exit(2);
        }
    });
    timer->start();
}

// The layout item the window of a run started with a layout switch must hold.
char const* gExpectedLayout = "";

// True when the editor's window holds the expected layout and none of its regions shows a placeholder.
bool showsExpectedLayout()
{
    for (auto* window : QGuiApplication::topLevelWindows()) {
        auto* quickWindow = qobject_cast<QQuickWindow*>(window);
        if (!quickWindow || quickWindow->objectName() != QLatin1String("mainWindow"))
            continue;
        auto* layout = quickWindow->findChild<QQuickItem*>(QString::fromLatin1(gExpectedLayout));
        if (!layout || !layout->isVisible() || layout->width() <= 0)
            return false;
        // Every region's view is loaded: a placeholder is shown only for a view that failed to load.
        for (auto* placeholder : layout->findChildren<QQuickItem*>(QStringLiteral("placeholder"))) {
            if (placeholder->isVisible())
                return false;
        }
        return true;
    }
    return false;
}

// Quits once the editor shows a connected device in the expected layout with every region loaded (exit
// code 0); ends with exit code 3 when, connected, it never does, and 2 when it never connects.
void quitWhenLayoutShown()
{
    cloudtesting::writeSettings(cloudtesting::unreachableConfig());
    auto* timer = new QTimer(qApp);
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, checks = 0]() mutable {
        auto* backend = findBackend();
        bool const connected = backend && backend->getDeviceUiModel()->property("isConnected").toBool();
        if (connected && showsExpectedLayout()) {
            timer->stop();
            QCoreApplication::quit();
        } else if (++checks > 600) {
            timer->stop();
            QCoreApplication::exit(connected ? 3 : 2);
        }
    });
    timer->start();
}

void throwAtStartup()
{
    throw std::runtime_error("planted start-up failure");
}

// Runs the editor with `routine` as a pre-routine of its application, and the layout switch `layoutSwitch`
// when one is given.
int runWith(void (*routine)(), char const* layoutSwitch = nullptr)
{
    qAddPreRoutine(routine);
    // The sign-in tokens stay in memory: no test touches the desktop's keyring (whose client library
    // brings threads of its own into the run).
    CloudClient::replaceDesktopSecretStore(std::make_shared<InMemorySecretStore>());
    char name[] = "Sarvit";
    std::string layout = layoutSwitch ? layoutSwitch : "";
    char* argv[] = {name, layout.data(), nullptr};
    return runEditor(layoutSwitch ? 2 : 1, argv);
}

// The log goes to standard output as well as to its file, which is flushed only once a second: the child's
// standard output is sent to a file of its own so that every line is there when the checks read it.
QString captureStandardOutput()
{
    auto const path = QDir::temp().filePath(QStringLiteral("zq-editor-run-%1.log").arg(QCoreApplication::applicationPid()));
    if (!std::freopen(path.toLocal8Bit().constData(), "w", stdout))
        return {};
    // Standard error shares the file (and its position), so that the two streams' lines keep their order.
    if (dup2(fileno(stdout), STDERR_FILENO) < 0)
        return {};
    return path;
}

// True when the lines appear in `log` in this order.
bool inOrder(QByteArray const& log, std::initializer_list<char const*> lines)
{
    int position = 0;
    for (char const* line : lines) {
        auto const next = log.indexOf(line, position);
        if (next < 0) {
            std::fprintf(stderr, "missing or out of order: %s\n", line);
            return false;
        }
        position = next;
    }
    return true;
}

// The lines that mark each step of shutdown appear in this order after the event loop ends: the view engine,
// the automation portal, the composition root, the App Nap lock, the flushed streams, then crash reporting
// is closed before the application object goes.
bool shutdownLinesInOrder(QString const& path)
{
    std::fflush(stdout);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    auto const log = file.readAll();
    auto const start = log.lastIndexOf("Starting the event loop");
    // A failing run keeps its output for the reader.
    bool const ordered = start >= 0 &&
           inOrder(log.mid(start), {"Exiting with result 0", "view engine destroyed (reporting open)",
                                    "virtual Portal::~Portal()", "virtual Backend::~Backend()", "Allow AppNap",
                                    "flushed stdout", "flushed stderr", "application destroyed (reporting closed)"});
    if (ordered)
        file.remove();
    return ordered;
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

// Started with "--hardware" or "--mobile", the editor shows that layout's screens, offscreen, with no
// region left to a placeholder.
TEST_F(EditorRun, LayoutSwitchesShowTheirLayouts)
{
    struct Case
    {
        char const* layoutSwitch;
        char const* layout;
    };
    for (auto const& run : {Case{"--hardware", "hardwareLayout"}, Case{"--mobile", "mobileLayout"}}) {
        SCOPED_TRACE(run.layoutSwitch);
        gExpectedLayout = run.layout;
        EXPECT_EXIT(
            {
                qputenv("QT_QPA_PLATFORM", "offscreen");
                std::exit(runWith(&quitWhenLayoutShown, run.layoutSwitch));
            },
            ::testing::ExitedWithCode(0), "");
    }
}

// Whether a library whose file name holds `name` is mapped into this process.
bool libraryLoaded(char const* name)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find(name) != std::string::npos)
            return true;
    }
    return false;
}

// The desktop's start loads what its window shows: Qt's widgets, which only the desktop's own file dialogs
// need, wait until a dialog is opened (loading them took a good part of the first frame's time).
TEST_F(EditorRun, TheDesktopLayoutShowsWithoutLoadingQtWidgets)
{
    EXPECT_EXIT(
        {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            auto const result = runWith(&quitWhenConnected);
            std::exit(result != 0 ? result : libraryLoaded("libQt5Widgets") ? 4 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(EditorRun, ExceptionDuringStartUpEndsWithOne)
{
    EXPECT_EXIT(std::exit(runWith(&throwAtStartup)), ::testing::ExitedWithCode(1), "");
}

// Runs the editor in a tree of its own whose view bundles lack `missing`, with `layoutSwitch` (may be empty),
// until it is stopped from outside, and gives its output.
QByteArray runWithoutBundle(QString const& missing, std::string const& layoutSwitch)
{
    QFileInfo const self(QStringLiteral("/proc/self/exe"));
    QDir const bin = self.canonicalFilePath().section(QLatin1Char('/'), 0, -2);
    QDir const resources(bin.filePath(QStringLiteral("../Resources")));
    if (!resources.exists(missing)) {
        ADD_FAILURE() << "build the zq_views target";
        return {};
    }

    QTemporaryDir tree(bin.filePath(QStringLiteral("../editor-run-XXXXXX")));
    if (!tree.isValid()) {
        ADD_FAILURE() << "no tree";
        return {};
    }
    QDir const root(tree.path());
    root.mkpath(QStringLiteral("bin"));
    auto const editor = root.filePath(QStringLiteral("bin/Sarvit"));
    // A hard link keeps the editor's own path inside the tree (a symbolic link would lead back to bin/).
    if (::link(bin.filePath(QStringLiteral("Sarvit")).toLocal8Bit().constData(), editor.toLocal8Bit().constData()) != 0) {
        EXPECT_TRUE(QFile::copy(bin.filePath(QStringLiteral("Sarvit")), editor));
    }
    for (QDirIterator files(resources.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        auto const file = files.next();
        auto const relative = resources.relativeFilePath(file);
        if (relative == missing)
            continue;
        auto const target = root.filePath(QStringLiteral("Resources/") + relative);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(target).path()));
        EXPECT_TRUE(QFile::link(file, target));
    }

    // The editor's cloud points at the loopback interface before it starts.
    QCoreApplication::setOrganizationName(QStringLiteral("Quarne Musical Instruments Corporation"));
    QCoreApplication::setApplicationName(QStringLiteral("Sarvit"));
    cloudtesting::writeSettings(cloudtesting::unreachableConfig());

    auto const command = "QT_QPA_PLATFORM=offscreen timeout -s TERM 4 '" + editor.toStdString() + "' " +
                         layoutSwitch + " 2>&1";
    auto* output = ::popen(command.c_str(), "r");
    if (!output) {
        ADD_FAILURE() << "the editor did not start";
        return {};
    }
    QByteArray log;
    char buffer[4096];
    while (auto const read = std::fread(buffer, 1, sizeof buffer, output))
        log.append(buffer, static_cast<int>(read));
    ::pclose(output);
    return log;
}

// A bundle missing from the desktop's or a layout's set: start-up logs the failure at critical level and
// goes on to run its event loop, until it is stopped from outside.
TEST_F(EditorRun, MissingBundleIsLoggedAndTheEditorStillStarts)
{
    struct Case
    {
        char const* missing;
        char const* layoutSwitch;
    };
    for (auto const& run : {Case{"qml/qml_FrontPanelView_desktop.rcc", ""},
                            Case{"qml/qml_FrontPanelView_hardware.rcc", "--hardware"},
                            Case{"qml/qml_CloudPresets_mobile.rcc", "--mobile"}}) {
        SCOPED_TRACE(run.missing);
        auto const log = runWithoutBundle(QString::fromLatin1(run.missing), run.layoutSwitch);
        // The editor was still running when it was stopped.
        EXPECT_TRUE(inOrder(log, {"[critical] External resource doesn't registered successfully",
                                  "Starting the event loop", "Received SIGTERM, shutting down"}))
            << log.toStdString();
        EXPECT_FALSE(log.contains("QQmlApplicationEngine: object was not created."));
    }
}

// How the editor beside this test is started: offscreen by choice, or as from a terminal with no display at
// all (no platform chosen, no X11 or Wayland server named).
enum class Display { Offscreen, None };

// The editor executable beside this test, started as a user starts it, with the cloud out of reach; its
// standard output and error go into `output`, a pipe made here whose two ends stay open in this process.
// Gives the editor's process id, or -1 (and a failure) when it is not built or cannot be started.
pid_t startEditor(int (&output)[2], Display display = Display::Offscreen)
{
    QFileInfo const self(QStringLiteral("/proc/self/exe"));
    QDir const bin = self.canonicalFilePath().section(QLatin1Char('/'), 0, -2);
    QString const editor = bin.filePath(QStringLiteral("Sarvit"));
    if (!QFileInfo::exists(editor)) {
        ADD_FAILURE() << "build the Sarvit target";
        return -1;
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Quarne Musical Instruments Corporation"));
    QCoreApplication::setApplicationName(QStringLiteral("Sarvit"));
    cloudtesting::writeSettings(cloudtesting::unreachableConfig());
    if (::pipe(output) != 0) {
        ADD_FAILURE() << "no pipe for the editor's output";
        return -1;
    }
    pid_t const child = ::fork();
    if (child == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(output[1], STDERR_FILENO);
        ::close(output[0]);
        if (display == Display::Offscreen) {
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        } else {
            ::unsetenv("QT_QPA_PLATFORM");
            ::unsetenv("DISPLAY");
            ::unsetenv("WAYLAND_DISPLAY");
        }
        auto const path = editor.toLocal8Bit();
        ::execl(path.constData(), path.constData(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (child < 0)
        ADD_FAILURE() << "the editor could not be started";
    return child;
}

// The editor executable, started as a user starts it, connected to the simulated device, then ended from
// outside by SIGTERM and by SIGINT (Ctrl+C in its terminal): each ends through the normal shutdown, in order
// (the composition root's destruction closes the settings, the secret store and the device link), with exit
// code 0. Started with no display at all, it runs offscreen by itself and says so.
TEST_F(EditorRun, TerminationSignalsEndTheEditorThroughItsShutdown)
{
    struct Run
    {
        int signalNumber;
        Display display;
    };
    for (Run const run : {Run{SIGTERM, Display::Offscreen}, Run{SIGINT, Display::Offscreen},
                          Run{SIGTERM, Display::None}}) {
        int const signalNumber = run.signalNumber;
        SCOPED_TRACE(signalNumber == SIGTERM ? "SIGTERM" : "SIGINT");
        SCOPED_TRACE(run.display == Display::None ? "no display" : "offscreen");
        int output[2];
        pid_t const child = startEditor(output, run.display);
        ASSERT_GE(child, 0);
        ::close(output[1]);
        QByteArray log;
        bool signalled = false;
        char buffer[4096];
        ssize_t count = 0;
        // The device link is up once the editor asks the device for its status.
        while ((count = ::read(output[0], buffer, sizeof buffer)) > 0) {
            log.append(buffer, static_cast<int>(count));
            if (!signalled && log.contains("Starting the event loop") && log.contains("requestDeviceStatus")) {
                ::kill(child, signalNumber);
                signalled = true;
            }
        }
        ::close(output[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(signalled) << log.toStdString();
        ASSERT_TRUE(WIFEXITED(status)) << log.toStdString();
        EXPECT_EQ(WEXITSTATUS(status), 0) << log.toStdString();
        std::string const received =
            std::string("Received ") + (signalNumber == SIGTERM ? "SIGTERM" : "SIGINT") + ", shutting down";
        EXPECT_TRUE(inOrder(log, {"Starting the event loop", received.c_str(), "Exiting with result 0",
                                  "virtual Portal::~Portal()", "virtual Backend::~Backend()", "Allow AppNap",
                                  "flushed stdout", "flushed stderr"}))
            << log.toStdString();
        EXPECT_EQ(log.contains("No display found: the editor runs offscreen"), run.display == Display::None)
            << log.toStdString();
    }
}

// Whether a signal sent to the process is still waiting to be delivered to it.
bool signalPending(pid_t process, int signalNumber)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (QByteArray const& line : status.readAll().split('\n')) {
        if (line.startsWith("ShdPnd:") || line.startsWith("SigPnd:")) {
            bool ok = false;
            qulonglong const mask = line.mid(7).trimmed().toULongLong(&ok, 16);
            if (ok && (mask & (1ULL << (signalNumber - 1))) != 0)
                return true;
        }
    }
    return false;
}

// An editor whose orderly end hangs (here: its terminal output is full and nobody reads it, so its next
// log line never gets written) is ended by a second Ctrl+C, as by the signal itself.
TEST_F(EditorRun, ASecondCtrlCEndsAHungEditor)
{
#if defined(__SANITIZE_THREAD__)
    // ThreadSanitizer takes every signal itself and hands it on only when the thread next passes one of its
    // waiting points. The hung editor's thread is stuck in a write, which is none, so the second Ctrl+C
    // would never reach the editor's handler in that build.
    GTEST_SKIP() << "ThreadSanitizer holds back signals while the editor's thread is stuck in a write";
#endif
    int output[2];
    pid_t const child = startEditor(output);
    ASSERT_GE(child, 0);
    QByteArray log;
    char buffer[4096];
    ssize_t count = 0;
    while (!(log.contains("Starting the event loop") && log.contains("requestDeviceStatus")) &&
           (count = ::read(output[0], buffer, sizeof buffer)) > 0)
        log.append(buffer, static_cast<int>(count));
    ASSERT_TRUE(log.contains("Starting the event loop")) << log.toStdString();

    // The terminal stops taking output: the pipe is filled through a write end of its own (a non-blocking
    // one, which leaves the editor's own blocking), and nothing reads it any more.
    int const filler = ::open(QStringLiteral("/proc/self/fd/%1").arg(output[1]).toLocal8Bit().constData(),
                              O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(filler, 0);
    std::string const padding(4096, '.');
    while (::write(filler, padding.data(), padding.size()) > 0) {
    }
    ::close(output[1]);

    // Polls for at most 20 s; the condition is asked once per poll (a reaped child is reaped once).
    auto const waitUntil = [](auto condition) {
        for (int i = 0; i < 2000; ++i) {
            if (condition())
                return true;
            ::usleep(10000);
        }
        return false;
    };
    int status = 0;
    auto const ended = [&] { return ::waitpid(child, &status, WNOHANG) == child; };
    ASSERT_EQ(::kill(child, SIGINT), 0);
    // Delivered before the second is sent: two pending at once would count as one.
    EXPECT_TRUE(waitUntil([&] { return !signalPending(child, SIGINT); }));
    bool const endedByTheFirst = ended();
    EXPECT_FALSE(endedByTheFirst) << "the first Ctrl+C asks for an orderly end, which cannot log";
    if (!endedByTheFirst) {
        ASSERT_EQ(::kill(child, SIGINT), 0);
        bool const endedBySecond = waitUntil(ended);
        if (!endedBySecond) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        EXPECT_TRUE(endedBySecond) << "still running after the second Ctrl+C";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    }
    ::close(filler);
    ::close(output[0]);
}

} // namespace
