#pragma once

#include "shell/LayoutInfo.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QSize>
#include <QtGlobal>

#include <future>
#include <optional>

class QQuickWindow;

// The steps of the editor's start-up and shutdown that do not need the view engine. Each is a free function
// so that the tests run them one by one; main() runs them in order.

// The command line after the program name, one raw argument each, in order.
using Arguments = QList<QByteArray>;

Arguments copyArguments(int argc, char** argv);

// What the command line asks for. A switch counts only when an argument equals it exactly.
struct StartupOptions
{
    bool extendedLogs = false;
    bool virtualKeyboard = false;
    // Engaged only when at least one argument was given and one of the layout switches is among them.
    std::optional<LayoutInfo::LayoutType> layout;
    // The UI metadata file named after the first "--extender", when that name is not empty.
    std::optional<QFileInfo> extenderFile;
};

StartupOptions parseStartupOptions(Arguments const& arguments);

// The argument right after the first occurrence of `option`; empty when the option is missing or last.
QByteArray getOptionValue(Arguments const& arguments, QByteArray const& option);

// How many calls make the script engine compile a function to machine code, unless the user says otherwise
// (QV4_JIT_CALL_THRESHOLD).
inline constexpr int kScriptCompileCallThreshold = 100;
// The variables Qt reads as it starts: the web view's back end, no QML disk cache, the script compile
// threshold.
void setEnvironmentVariables();
// Without a display (no X11 or Wayland server named, and no platform chosen) the editor runs offscreen rather
// than aborting in the platform plugin. True when it chose that.
bool chooseOffscreenWithoutDisplay();
void setUpVirtualKeyboard();
// How far the pointer moves before a press becomes a drag, in pixels: far enough that a press with a tremor
// of the hand stays a press.
inline constexpr int kStartDragDistance = 20;
// The editor's interaction timings (press and hold, double-click, the drag distance) in the application's
// style hints, which exist once the application does. The view tests run with the same.
void applyInteractionTimings();
void logStartupLine();
void registerMetaTypes();
void registerExternalResources(LayoutInfo::LayoutType layout);
// The bundle names that registerExternalResources registers for `layout`, in order (after "qml/qml.rcc"
// and "assets.rcc").
QList<QString> externalResourceBundles(LayoutInfo::LayoutType layout);
void loadFonts();
// The system's font configuration and font caches are read the first time anything asks for a font: this
// reads them on a thread of its own, so that the window's first text finds them ready. The future waits for
// that thread when it is destroyed.
std::future<void> readSystemFontConfiguration();
// The cloud client checks for TLS support as soon as the composition root builds it, which loads and seeds
// the TLS library: this does it on a thread of its own, so that the check finds it done. The future waits for
// that thread when it is destroyed.
std::future<void> loadTlsLibrary();
// The cloud client's network access manager loads the network bearer plugins as it is made: this loads them
// on a thread of its own (Qt hands them to the main thread), so that the manager finds them loaded. Only once
// the application exists. The future waits for that thread when it is destroyed.
std::future<void> loadNetworkBearers();
void flushStandardStreams();

// Installed as Qt's message handler: drops one known, harmless libpng warning and passes every other
// message to the handler Qt had before.
void customMessageHandler(QtMsgType type, QMessageLogContext const& context, QString const& message);

// The window size that keeps a mobile window's width-to-height ratio within its limits; the size itself
// when it already is. `availableWidth` is the screen's.
QSize limitedAspectRatioSize(QSize size, int availableWidth);
// Applies the limits now and again whenever the window's width or height changes.
void applyAspectRatioLimitations(QQuickWindow* window);
