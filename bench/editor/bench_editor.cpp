// The editor's responsiveness through the real composition root and views, offscreen, on the simulated
// device (behind the views' test tap, which can speak as the device), each figure beside one frame at 60 Hz
// (16.7 ms, ratio_vs_frame; the aim: under one frame):
//   BM_PresetChangeToSignalPathDrawn  the device's report of a new current preset, from the moment it is
//                                     handed to the link until the first frame that shows the new chain's
//                                     blocks; two presets in turn (the amp alone, the amp and a delay);
//   BM_KnobDragToSdkCommand           one mouse move of a knob being dragged in the detailed view until the
//                                     parameter change has been handed to the device SDK; the drag is
//                                     started past the editor's drag threshold first, untimed.
#include "ViewTestSetup.h"
#include "shell/Application.h"

#include "signal-chain/GroupUiModel.h"
#include "signal-chain/NodeUiModel.h"
#include "signal-chain/ParametersModel.h"
#include "signal-chain/SignalChainUiModel.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>

#include "BenchBrief.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kWaitMs = 10000;

const char* const kAmp = "ACD_KV30Brilliant";
const char* const kDelay = "ACD_BoilerPlateMono";

const char* const kScene = R"qml(
import QtQuick 2.15
import SignalPathView 1.0
import DetailedView 1.0
Item {
    width: 1200
    height: 800
    SignalPathView { objectName: "benchPath"; width: parent.width; height: 360 }
    DetailedView { objectName: "benchDetail"; y: 360; width: parent.width; height: 440 }
}
)qml";

struct Editor
{
    QQmlEngine* engine = nullptr;
    QQuickWindow* window = nullptr;
    QQuickItem* path = nullptr;
    QQuickItem* detail = nullptr;
    QObject* backend = nullptr;
    QObject* nodePeer = nullptr;
    QString onlyAmp;
    QString ampAndDelay;
};

Editor gEditor;

QObject* contextObject(const char* name)
{
    return gEditor.engine->rootContext()->contextProperty(QString::fromLatin1(name)).value<QObject*>();
}

QObject* objectProperty(QObject* object, const char* name)
{
    return object ? object->property(name).value<QObject*>() : nullptr;
}

// The item of that name in the visual tree below `item`, shown or not.
QQuickItem* findItem(QQuickItem* item, const QString& name)
{
    if (!item) {
        return nullptr;
    }
    if (item->objectName() == name) {
        return item;
    }
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, name)) {
            return found;
        }
    }
    return nullptr;
}

bool shown(QQuickItem* item)
{
    return item && item->isVisible() && item->window() && item->width() > 0;
}

QQuickItem* tile(const char* unit)
{
    QQuickItem* lane = findItem(gEditor.path, QStringLiteral("guitarLane0"));
    QQuickItem* found = findItem(lane, QStringLiteral("block_G1$") + QString::fromLatin1(unit));
    return shown(found) ? found : nullptr;
}

NodeUiModel* firstNode()
{
    auto* chain = qobject_cast<SignalChainUiModel*>(objectProperty(gEditor.backend, "signalChain"));
    GroupUiModel* group = chain ? chain->guitarGroupModelForIndex(0) : nullptr;
    return group ? group->nodeModelForIndex(0) : nullptr;
}

// Turns the event loop until `done` holds or the wait is over; false then.
template <typename Done>
bool waitFor(Done done, int timeoutMs = kWaitMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void sendPreset(const QString& json)
{
    QMetaObject::invokeMethod(gEditor.nodePeer, "sendPreset", Q_ARG(QString, json));
}

// Turns the event loop until the window has drawn `count` frames more: items are placed (polished) before
// a frame is drawn, so an item's place read afterwards is where a press lands.
bool waitForFrames(int count)
{
    int drawn = 0;
    const auto onFrame = QObject::connect(gEditor.window, &QQuickWindow::frameSwapped, [&] {
        ++drawn;
        if (drawn < count) {
            gEditor.window->update();
        }
    });
    gEditor.window->update();
    const bool ok = waitFor([&] { return drawn >= count; });
    QObject::disconnect(onFrame);
    return ok;
}

void BM_PresetChangeToSignalPathDrawn(benchmark::State& state)
{
    bool withDelay = tile(kDelay) != nullptr;
    double totalMs = 0;
    for (auto _ : state) {
        withDelay = !withDelay;
        std::optional<Clock::time_point> drawn;
        const auto onFrame = QObject::connect(gEditor.window, &QQuickWindow::frameSwapped, [&] {
            const bool delayShown = tile(kDelay) != nullptr;
            if (!drawn && tile(kAmp) && delayShown == withDelay) {
                drawn = Clock::now();
            }
        });
        const auto start = Clock::now();
        sendPreset(withDelay ? gEditor.ampAndDelay : gEditor.onlyAmp);
        const bool ok = waitFor([&] { return drawn.has_value(); });
        QObject::disconnect(onFrame);
        if (!ok) {
            state.SkipWithError("the new chain was never drawn");
            return;
        }
        const double ms = std::chrono::duration<double, std::milli>(*drawn - start).count();
        totalMs += ms;
        state.SetIterationTime(ms / 1000.0);
    }
    const double meanMs = totalMs / static_cast<double>(state.iterations());
    state.counters["mean_ms"] = meanMs;
    state.counters["ratio_vs_frame"] = meanMs / kFrameMs;
}

void BM_KnobDragToSdkCommand(benchmark::State& state)
{
    // The amp alone, selected, its first knob in the detailed view. The device's preset rebuilds the chain
    // (and drops the selection) when the editor takes it, so the block is clicked only once it has.
    auto* chain = qobject_cast<SignalChainUiModel*>(objectProperty(gEditor.backend, "signalChain"));
    if (!chain) {
        skipBeforeLoop(state, "the editor has no signal chain");
        return;
    }
    bool loaded = false;
    const auto onLoaded =
        QObject::connect(chain, &SignalChainUiModel::signalChainLoaded, [&] { loaded = true; });
    sendPreset(gEditor.onlyAmp);
    const bool amp = waitFor([&] { return loaded && tile(kAmp) && !tile(kDelay); });
    QObject::disconnect(onLoaded);
    if (!amp) {
        skipBeforeLoop(state, "the amp is not shown");
        return;
    }
    if (!QTest::qWaitForWindowExposed(gEditor.window)) {
        skipBeforeLoop(state, "the window is not shown");
        return;
    }
    // Let the replaced chain's blocks go, and the new ones take their places, before one is clicked.
    waitFor([] { return false; }, 200);
    QQuickItem* block = waitForFrames(2) ? tile(kAmp) : nullptr;
    if (!block) {
        skipBeforeLoop(state, "the amp is not shown");
        return;
    }
    const QPointF blockCentre = block->mapToScene(QPointF(block->width() / 2, block->height() / 2 + 10));
    QTest::mouseClick(gEditor.window, Qt::LeftButton, Qt::NoModifier, blockCentre.toPoint());
    const auto findDial = [] {
        return findItem(findItem(gEditor.detail, QStringLiteral("regularParameters")),
                        QStringLiteral("knobMouseArea"));
    };
    QQuickItem* dial = nullptr;
    ParametersModel* parameters = nullptr;
    const bool ready = waitFor([&] {
        NodeUiModel* node = firstNode();
        parameters = node ? node->parametersModel() : nullptr;
        return shown(findDial()) && parameters;
    });
    // The detailed view places the block's controls when it next draws: the knob and its place are read
    // after that.
    if (ready && waitForFrames(2)) {
        dial = findDial();
    }
    if (!shown(dial)) {
        skipBeforeLoop(state, "no knob is shown");
        return;
    }

    std::optional<Clock::time_point> handed;
    const auto onCommand = QObject::connect(parameters, &ParametersModel::paramUpdateRequested, [&] {
        if (!handed) {
            handed = Clock::now();
        }
    });
    // A move within the drag threshold of the press turns nothing (a press and a tremor are no turn): the
    // drag is taken past it first, untimed, the way the knob measures it, and every timed move stays well
    // beyond it. It goes away from the nearer end of the knob's travel, so that no move is stopped at an end.
    const int threshold = QGuiApplication::styleHints()->startDragDistance();
    QQuickItem* knob = dial;
    while (knob && !knob->property("normalizedValue").isValid()) {
        knob = knob->parentItem();
    }
    // Upwards turns the value up.
    const int away = knob && knob->property("normalizedValue").toDouble() > 0.5 ? 1 : -1;
    const int nearest = threshold + 8;
    const int farthest = threshold + 48;
    const QPoint centre = dial->mapToScene(QPointF(dial->width() / 2, dial->height() / 2)).toPoint();
    const auto moveTo = [&](int distance) {
        QMouseEvent move(QEvent::MouseMove, centre + QPoint(0, away * distance), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(gEditor.window, &move);
    };
    QTest::mousePress(gEditor.window, Qt::LeftButton, Qt::NoModifier, centre);
    int distance = 0;
    while (distance < nearest) {
        distance = std::min(nearest, distance + 4);
        moveTo(distance);
    }
    if (!waitFor([&] { return handed.has_value(); })) {
        QTest::mouseRelease(gEditor.window, Qt::LeftButton, Qt::NoModifier,
                            centre + QPoint(0, away * distance));
        QObject::disconnect(onCommand);
        skipBeforeLoop(state, "the knob's change never reached the SDK");
        return;
    }
    waitFor([] { return false; }, 2);
    // Further and back in turn, a few pixels a move, as a hand drags.
    int direction = 1;
    double totalMs = 0;
    for (auto _ : state) {
        distance += 4 * direction;
        if (distance <= nearest || distance >= farthest) {
            direction = -direction;
        }
        handed.reset();
        const auto start = Clock::now();
        moveTo(distance);
        if (!waitFor([&] { return handed.has_value(); })) {
            state.SkipWithError("the knob's change never reached the SDK");
            break;
        }
        const double ms = std::chrono::duration<double, std::milli>(*handed - start).count();
        totalMs += ms;
        state.SetIterationTime(ms / 1000.0);
        // The device's report of the change is not part of the figure.
        state.PauseTiming();
        waitFor([] { return false; }, 2);
        state.ResumeTiming();
    }
    QTest::mouseRelease(gEditor.window, Qt::LeftButton, Qt::NoModifier, centre + QPoint(0, away * distance));
    QObject::disconnect(onCommand);
    const double meanMs =
        totalMs / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["mean_ms"] = meanMs;
    state.counters["ratio_vs_frame"] = meanMs / kFrameMs;
}

BENCHMARK(BM_PresetChangeToSignalPathDrawn)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(benchIterations(40));
BENCHMARK(BM_KnobDragToSdkCommand)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(benchIterations(200));

bool setUp()
{
    QObject* device = objectProperty(gEditor.backend, "device");
    if (!waitFor([device] { return device && device->property("isConnected").toBool(); }, 30000)) {
        std::fprintf(stderr, "The simulated device did not connect.\n");
        return false;
    }
    if (!waitFor([] { return tile(kAmp) != nullptr; }, 30000)) {
        std::fprintf(stderr, "The simulated device's preset is not shown.\n");
        return false;
    }
    QMetaObject::invokeMethod(gEditor.nodePeer, "demoPreset", Q_RETURN_ARG(QString, gEditor.onlyAmp));
    const QString delayNode = QStringLiteral(R"({"nodeId":"%1","nodeType":"dspUnit","QuarneId":"%1",)"
                                             R"("dspUnitParameters":{"bypass":false,"bypassType":"Post"}})")
                                  .arg(QString::fromLatin1(kDelay));
    gEditor.ampAndDelay = gEditor.onlyAmp;
    gEditor.ampAndDelay.replace(QStringLiteral(R"(}}],"G2")"),
                                QStringLiteral(R"(}},)") + delayNode + QStringLiteral(R"(],"G2")"));
    return gEditor.ampAndDelay != gEditor.onlyAmp;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    benchmark::Initialize(&argc, argv);
    int result = 1;
    {
        ViewTestSetup setup(ViewTestSetup::Peer::Scripted);
        // The editor's own application object: work handed to the GUI thread runs through it.
        Application application(argc, argv);
        // Also gives the application the editor's own drag threshold, which the knob reads.
        setup.applicationAvailable();
        {
            QQmlEngine engine;
            setup.qmlEngineAvailable(&engine);
            gEditor.engine = &engine;
            gEditor.backend = contextObject("backend");
            gEditor.nodePeer = contextObject("nodePeer");

            QQmlComponent component(&engine);
            component.setData(kScene, QUrl(QStringLiteral("qrc:/bench/EditorScene.qml")));
            std::unique_ptr<QObject> root(component.create());
            auto* scene = qobject_cast<QQuickItem*>(root.get());
            if (!scene) {
                std::fprintf(stderr, "The scene could not be built: %s\n",
                             qPrintable(component.errorString()));
            } else {
                QQuickWindow window;
                window.resize(1200, 800);
                scene->setParentItem(window.contentItem());
                window.show();
                window.requestActivate();
                gEditor.window = &window;
                gEditor.path = findItem(scene, QStringLiteral("benchPath"));
                gEditor.detail = findItem(scene, QStringLiteral("benchDetail"));
                if (setUp()) {
                    benchmark::RunSpecifiedBenchmarks();
                    result = 0;
                }
                scene->setParentItem(nullptr);
                root.reset();
            }
            gEditor = Editor{};
        }
        setup.cleanupTestCase();
    }
    benchmark::Shutdown();
    return result;
}
