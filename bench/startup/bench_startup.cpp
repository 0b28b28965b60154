// Each start-up iteration runs this executable again as a child (--child-editor or --child-bare) that quits
// on its first frame, so every start is a cold process start; the parent times the child from its spawn to
// the first frame it reports (the time of its exit is not part of the figure).
// The peak-memory pair runs children too: a bare window that reports its peak resident size at its first
// frame (--child-bare-peak), and the editor that reports its own after ten preset changes on the simulated
// device (--child-editor-peak); ratio_vs_bare_window is the editor's peak over the bare window's.
#include "Connection/ConnectionManager.h"
#include "cloud/testing/LoopbackCloudSettings.h"
#include "composition/Backend.h"
#include "composition/EditorMain.h"
#include "library/PresetListNavigator.h"
#include "library/PresetListSelector.h"
#include "library/PresetsModel.h"
#include "settings/DeviceUiModel.h"
#include "shell/Selection.h"
#include "signal-chain/SignalChainUiModel.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include "BenchBrief.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::string gSelf;

// The steady clock's reading in nanoseconds; the same clock in every process of the machine.
long long steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Where a first-frame child writes the time of its first frame (the parent names the file).
void reportFirstFrameAndQuit()
{
    if (const char* file = std::getenv("ZQ_BENCH_FIRST_FRAME_FILE")) {
        std::ofstream(file) << steadyNanoseconds() << "\n";
    }
    QCoreApplication::quit();
}

// Quits the process's event loop once the first window has shown a frame, noting when that was.
void quitOnFirstFrame()
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer] {
        for (auto* window : QGuiApplication::topLevelWindows()) {
            if (auto* quick = qobject_cast<QQuickWindow*>(window)) {
                timer->stop();
                QObject::connect(quick, &QQuickWindow::frameSwapped, qApp, reportFirstFrameAndQuit,
                                 Qt::DirectConnection);
                return;
            }
        }
    });
    timer->start();
}

// The peak resident set size of this process so far, in KiB (VmHWM); 0 when it cannot be read.
long peakResidentKib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return 0;
}

// Where a peak child writes its figure (the parent names the file).
void reportPeakAndQuit()
{
    if (const char* file = std::getenv("ZQ_BENCH_PEAK_FILE")) {
        std::ofstream(file) << peakResidentKib() << "\n";
    }
    QCoreApplication::quit();
}

// Once the editor's window is up and the simulated device connected, loads ten presets of the user list one
// after the other, each once its predecessor's chain has been loaded, then reports the peak and quits.
void tenPresetChangesThenReportPeak()
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer] {
        QQuickWindow* window = nullptr;
        for (auto* top : QGuiApplication::topLevelWindows()) {
            window = window ? window : qobject_cast<QQuickWindow*>(top);
        }
        QQmlEngine* engine = window ? qmlEngine(window) : nullptr;
        auto* backend =
            engine
                ? qobject_cast<Backend*>(engine->rootContext()->contextProperty("backend").value<QObject*>())
                : nullptr;
        auto* navigator =
            engine ? qobject_cast<PresetListNavigator*>(
                         engine->rootContext()->contextProperty("presetNavigator").value<QObject*>())
                   : nullptr;
        auto* selector =
            engine ? qobject_cast<PresetListSelector*>(
                         engine->rootContext()->contextProperty("presetListSelector").value<QObject*>())
                   : nullptr;
        PresetsModel* presets = selector ? selector->getPresetsModel(Selection::My) : nullptr;
        if (!backend || !navigator || !presets || !backend->getDeviceUiModel()->isConnected() ||
            presets->rowCount() < 2 || backend->getSignalChainUiModel()->isEmpty()) {
            return;
        }
        timer->stop();
        auto changes = std::make_shared<int>(0);
        auto loadNext = [navigator, presets, changes] {
            const int row = (*changes + 1) % presets->rowCount();
            navigator->loadPreset(Selection::My, presets->getDisplayIndex(row));
        };
        QObject::connect(
            backend->getSignalChainUiModel(), &SignalChainUiModel::signalChainLoaded, qApp,
            [changes, loadNext] {
                if (++*changes == 10) {
                    // The last chain drawn, then the figure.
                    QTimer::singleShot(100, qApp, reportPeakAndQuit);
                } else if (*changes < 10) {
                    loadNext();
                }
            },
            Qt::QueuedConnection);
        loadNext();
    });
    timer->start();
}

// The plain use of Qt Quick that the editor is measured beside: one empty window.
void loadBareWindow(QQmlApplicationEngine& engine)
{
    engine.loadData("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                    "Window { visible: true; width: 1280; height: 800; color: \"#15171a\" }");
}

int runBareWindow(int argc, char** argv)
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    loadBareWindow(engine);
    quitOnFirstFrame();
    return application.exec();
}

// Runs this executable once as the child `mode`; false (the benchmark skipped) when it fails.
bool spawnChildOnce(benchmark::State& state, char const* mode)
{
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
        return false;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        state.SkipWithError("child failed");
        return false;
    }
    return true;
}

// Spawns the child once and gives the time from its spawn to its first frame in ms; empty (the benchmark
// skipped) when it fails or reports no frame.
std::optional<double> firstFrameMs(benchmark::State& state, char const* mode)
{
    auto const file =
        std::filesystem::temp_directory_path() / ("zq-bench-first-frame-" + std::to_string(getpid()));
    setenv("ZQ_BENCH_FIRST_FRAME_FILE", file.c_str(), 1);
    std::filesystem::remove(file);
    const long long spawned = steadyNanoseconds();
    const bool ran = spawnChildOnce(state, mode);
    std::ifstream in(file);
    long long frame = 0;
    const bool reported = ran && (in >> frame) && frame >= spawned;
    std::filesystem::remove(file);
    unsetenv("ZQ_BENCH_FIRST_FRAME_FILE");
    if (!reported) {
        if (ran) {
            state.SkipWithError("the child reported no first frame");
        }
        return std::nullopt;
    }
    return static_cast<double>(frame - spawned) / 1e6;
}

double median(std::vector<double> values)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int runBarePeakWindow(int argc, char** argv)
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    loadBareWindow(engine);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) {
        return 1;
    }
    QObject::connect(window, &QQuickWindow::frameSwapped, qApp, reportPeakAndQuit, Qt::QueuedConnection);
    return application.exec();
}

// Runs the child once per iteration and keeps the largest peak it reports, in KiB.
long peakOfChildren(benchmark::State& state, char const* mode)
{
    auto const file = std::filesystem::temp_directory_path() / ("zq-bench-peak-" + std::to_string(getpid()));
    setenv("ZQ_BENCH_PEAK_FILE", file.c_str(), 1);
    long peak = 0;
    for (auto _ : state) {
        std::filesystem::remove(file);
        spawnChildOnce(state, mode);
        std::ifstream in(file);
        long kib = 0;
        if (!(in >> kib) || kib <= 0) {
            state.SkipWithError("the child reported no peak");
            break;
        }
        peak = std::max(peak, kib);
    }
    std::filesystem::remove(file);
    unsetenv("ZQ_BENCH_PEAK_FILE");
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
    return peak;
}

long gBarePeakKib = 0;

void BM_BareQmlWindowPeakMemory(benchmark::State& state)
{
    gBarePeakKib = peakOfChildren(state, "--child-bare-peak");
}

void BM_EditorPeakMemoryAfterTenPresetChanges(benchmark::State& state)
{
    const long peak = peakOfChildren(state, "--child-editor-peak");
    if (gBarePeakKib > 0) {
        state.counters["ratio_vs_bare_window"] =
            static_cast<double>(peak) / static_cast<double>(gBarePeakKib);
    }
}

void BM_BareQmlWindowToFirstFrame(benchmark::State& state)
{
    std::vector<double> times;
    for (auto _ : state) {
        const auto ms = firstFrameMs(state, "--child-bare");
        if (!ms) {
            return;
        }
        state.SetIterationTime(*ms / 1000.0);
        times.push_back(*ms);
    }
    state.counters["median_ms"] = median(times);
}

// Each round starts a bare window and then the editor, so that both meet the same load of a shared machine;
// ratio_vs_bare_window is the median of the rounds' ratios.
void BM_EditorToFirstFrame(benchmark::State& state)
{
    std::vector<double> times;
    std::vector<double> ratios;
    for (auto _ : state) {
        const auto bare = firstFrameMs(state, "--child-bare");
        const auto editor = bare ? firstFrameMs(state, "--child-editor") : std::nullopt;
        if (!editor) {
            return;
        }
        state.SetIterationTime(*editor / 1000.0);
        times.push_back(*editor);
        ratios.push_back(*editor / *bare);
    }
    state.counters["median_ms"] = median(times);
    state.counters["ratio_vs_bare_window"] = median(ratios);
}

// Connect request to "linked and synced" on a fresh simulated device, through the SDK alone.
void BM_ConnectAndSyncSimulatedDevice(benchmark::State& state)
{
    auto const folder =
        std::filesystem::temp_directory_path() / ("zq-bench-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    int run = 0;
    for (auto _ : state) {
        zorv::ConnectionManager manager;
        std::mutex mutex;
        std::condition_variable condition;
        bool done = false;
        bool connected = false;
        manager.DeviceConnectionEstablished.connect([&](zorv::CalvexVexa*, uint64_t) {
            std::lock_guard lock(mutex);
            done = connected = true;
            condition.notify_all();
        });
        manager.DeviceConnectionFailed.connect([&](uint64_t, zorv::ConnectionFailure) {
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

BENCHMARK(BM_BareQmlWindowToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(benchIterations(41));
BENCHMARK(BM_EditorToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(benchIterations(41));
BENCHMARK(BM_ConnectAndSyncSimulatedDevice)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(30));
BENCHMARK(BM_BareQmlWindowPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(3));
BENCHMARK(BM_EditorPeakMemoryAfterTenPresetChanges)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(3));

// Runs the editor as a child, its window at the size of a first start on a desktop's screen: the offscreen
// platform's one screen is 800 x 600, which the window would otherwise be fitted to. Qt's own option sets
// the size as the window is shown.
int runEditorChild(char* self)
{
    static char geometryOption[] = "-qwindowgeometry";
    static char geometry[] = "1440x900";
    static char* arguments[] = {self, geometryOption, geometry, nullptr};
    return runEditor(3, arguments);
}

} // namespace

int main(int argc, char** argv)
{
    gSelf = std::filesystem::canonical("/proc/self/exe").string();
    if (argc > 1 && std::strcmp(argv[1], "--child-bare") == 0)
        return runBareWindow(1, argv);
    if (argc > 1 && std::strcmp(argv[1], "--child-bare-peak") == 0)
        return runBarePeakWindow(1, argv);
    if (argc > 1 && std::strcmp(argv[1], "--child-editor-peak") == 0) {
        qAddPreRoutine(tenPresetChangesThenReportPeak);
        return runEditorChild(argv[0]);
    }
    if (argc > 1 && std::strcmp(argv[1], "--child-editor") == 0) {
        qAddPreRoutine(quitOnFirstFrame);
        return runEditorChild(argv[0]);
    }
    // The children run offscreen and keep their logs, settings and simulated-device store out of the
    // user's own folders.
    auto const home = std::filesystem::temp_directory_path() / "zq-bench-startup-home";
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    // Nothing of the editor's cloud side may leave the machine while it is measured. The settings are the
    // editor's own (its organisation and name), written once here, so that no child's start includes the
    // write.
    QCoreApplication::setOrganizationName(QStringLiteral("Quarne Musical Instruments Corporation"));
    QCoreApplication::setApplicationName(QStringLiteral("Sarvit"));
    cloudtesting::writeSettings(cloudtesting::unreachableConfig());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
