// Each start-up iteration runs this executable again as a child (--child-editor or --child-bare) that quits
// on its first frame, so every start is a cold process start; the parent times the child from spawn to exit.
#include "Connection/ConnectionManager.h"
#include "cloud/testing/LoopbackCloudSettings.h"
#include "composition/EditorMain.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::string gSelf;

// Quits the process's event loop once the first window has shown a frame.
void quitOnFirstFrame()
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer] {
        for (auto* window : QGuiApplication::topLevelWindows()) {
            if (auto* quick = qobject_cast<QQuickWindow*>(window)) {
                timer->stop();
                QObject::connect(quick, &QQuickWindow::frameSwapped, qApp, &QCoreApplication::quit,
                                 Qt::QueuedConnection);
                return;
            }
        }
    });
    timer->start();
}

int runBareWindow(int argc, char** argv)
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                    "Window { visible: true; width: 1280; height: 800; color: \"#15171a\" }");
    quitOnFirstFrame();
    return application.exec();
}

void spawnChild(benchmark::State& state, char const* mode)
{
    for (auto _ : state) {
        char* argv[] = {gSelf.data(), const_cast<char*>(mode), nullptr};
        pid_t pid = 0;
        // The child's log lines would drown the report.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        auto const spawned = posix_spawn(&pid, gSelf.c_str(), &quiet, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0) {
            state.SkipWithError("spawn failed");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("child failed");
            return;
        }
    }
}

void BM_BareQmlWindowToFirstFrame(benchmark::State& state)
{
    spawnChild(state, "--child-bare");
}

void BM_EditorToFirstFrame(benchmark::State& state)
{
    spawnChild(state, "--child-editor");
}

// Connect request to "linked and synced" on a fresh simulated device, through the SDK alone.
void BM_ConnectAndSyncSimulatedDevice(benchmark::State& state)
{
    auto const folder = std::filesystem::temp_directory_path() / ("zq-bench-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    int run = 0;
    for (auto _ : state) {
        zorv::ConnectionManager manager;
        std::mutex mutex;
        std::condition_variable condition;
        bool done = false;
        bool connected = false;
        manager.DeviceConnectionEstablished.connect([&](zorv::CalvexVexa*) {
            std::lock_guard lock(mutex);
            done = connected = true;
            condition.notify_all();
        });
        manager.DeviceConnectionFailed.connect([&] {
            std::lock_guard lock(mutex);
            done = true;
            condition.notify_all();
        });
        auto const device = manager.createDemoDevice(folder / ("store-" + std::to_string(run++) + ".sqlite"));
        manager.initiateDeviceConnection(device);
        std::unique_lock lock(mutex);
        condition.wait(lock, [&] { return done; });
        if (!connected) {
            state.SkipWithError("connection failed");
            return;
        }
        state.PauseTiming();
        lock.unlock();
        manager.disconnectDevice();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_BareQmlWindowToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_EditorToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ConnectAndSyncSimulatedDevice)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char** argv)
{
    gSelf = std::filesystem::canonical("/proc/self/exe").string();
    if (argc > 1 && std::strcmp(argv[1], "--child-bare") == 0)
        return runBareWindow(1, argv);
    if (argc > 1 && std::strcmp(argv[1], "--child-editor") == 0) {
        // Nothing of the editor's cloud side may leave the machine while it is measured.
        qAddPreRoutine([] { cloudtesting::writeSettings(cloudtesting::unreachableConfig()); });
        qAddPreRoutine(quitOnFirstFrame);
        return runEditor(1, argv);
    }
    // The children run offscreen and keep their logs, settings and simulated-device store out of the
    // user's own folders.
    auto const home = std::filesystem::temp_directory_path() / "zq-bench-startup-home";
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
