#include "composition/Startup.h"

#include "composition/BuildInfo.h"
#include "composition/KeyboardMock.h"
#include "log/Logger.h"
#include "views/QmlUnitCache.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQuickWindow>
#include <QResource>
#include <QScreen>
#include <QSslSocket>
#include <QStyleHints>
#include <QWindow>
#include <QtQml>

#include <fontconfig/fontconfig.h>

#include <cmath>
#include <iostream>

namespace {

void logGeneric(spdlog::level::level_enum level, std::string const& text)
{
    Logger::get().write(LogCategory::Generic, level, text);
}

// Qt's own handler, taken before main() runs: installing a null handler restores the default and returns it.
QtMessageHandler const kDefaultMessageHandler = qInstallMessageHandler(nullptr);

constexpr float kMinAspectRatio = 1.45f;
constexpr float kMaxAspectRatio = 1.96f;

// The view modules every layout loads, then those of each layout, in the order they are registered.
QList<QString> const kCommonModules = {
    QStringLiteral("DetailedView"),       QStringLiteral("FrontPanelView"), QStringLiteral("LeftNavigationBar"),
    QStringLiteral("LowerRibbons"),       QStringLiteral("Popups"),         QStringLiteral("Settings"),
    QStringLiteral("SettingsComponents"), QStringLiteral("SharedComponents"), QStringLiteral("SignalPathView"),
    QStringLiteral("Singletones"),        QStringLiteral("SignalPathTypes"), QStringLiteral("VexaList"),
    QStringLiteral("UpperRibbons"),
};

QList<QString> layoutModules(LayoutInfo::LayoutType layout)
{
    switch (layout) {
    case LayoutInfo::Desktop:
        return {QStringLiteral("CloudPresets"), QStringLiteral("IRManager"), QStringLiteral("Setlists"),
                QStringLiteral("Songs")};
    case LayoutInfo::Mobile:
        return {QStringLiteral("CloudPresets")};
    case LayoutInfo::Hardware:
        return {};
    }
    return {};
}

QString layoutSuffix(LayoutInfo::LayoutType layout)
{
    switch (layout) {
    case LayoutInfo::Desktop:
        return QStringLiteral("desktop");
    case LayoutInfo::Mobile:
        return QStringLiteral("mobile");
    case LayoutInfo::Hardware:
        return QStringLiteral("hardware");
    }
    return QStringLiteral("desktop");
}

bool registerBundle(QString const& name)
{
    return QResource::registerResource(QStringLiteral("res:") + name);
}

} // namespace

Arguments copyArguments(int argc, char** argv)
{
    Arguments arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return arguments;
}

QByteArray getOptionValue(Arguments const& arguments, QByteArray const& option)
{
    auto const index = arguments.indexOf(option);
    if (index < 0 || index + 1 >= arguments.size())
        return {};
    return arguments.at(index + 1);
}

StartupOptions parseStartupOptions(Arguments const& arguments)
{
    StartupOptions options;
    options.extendedLogs = !arguments.isEmpty() && arguments.contains("--extended-logs");
    options.virtualKeyboard = arguments.contains("--hardware") || arguments.contains("--mobile");
    if (!arguments.isEmpty()) {
        if (arguments.contains("--desktop"))
            options.layout = LayoutInfo::Desktop;
        else if (arguments.contains("--mobile"))
            options.layout = LayoutInfo::Mobile;
        else if (arguments.contains("--hardware"))
            options.layout = LayoutInfo::Hardware;
    }
    auto const extender = getOptionValue(arguments, "--extender");
    if (!extender.isEmpty())
        options.extenderFile = QFileInfo(QString::fromUtf8(extender));
    return options;
}

void setEnvironmentVariables()
{
    // Linux has no "native" web view: the web engine is its only back end.
    qputenv("QT_WEBVIEW_PLUGIN", "webengine");
    qputenv("QML_DISABLE_DISK_CACHE", "true");
    // The script engine compiles a function to machine code from its third call. The start-up runs most of
    // the views' bindings only a few times each, so compiling them costs more than it saves; a function
    // called a hundred times (as a drag's are) is still compiled. A value set by the user stands.
    if (qEnvironmentVariableIsEmpty("QV4_JIT_CALL_THRESHOLD"))
        qputenv("QV4_JIT_CALL_THRESHOLD", QByteArray::number(kScriptCompileCallThreshold));
}

bool chooseOffscreenWithoutDisplay()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}

void setUpVirtualKeyboard()
{
    qmlRegisterType<KeyboardMock>("com.quarne.InputPanel", 1, 0, "InputPanelMock");
    qputenv("QT_IM_MODULE", "qtvirtualkeyboard");
    qputenv("QT_VIRTUALKEYBOARD_LAYOUT_PATH", ":/content/VirtualKeyboard/layouts");
    qputenv("QT_VIRTUALKEYBOARD_STYLE", "custom");
}

void applyInteractionTimings()
{
    QGuiApplication::styleHints()->setMousePressAndHoldInterval(450);
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(250);
    QGuiApplication::styleHints()->setStartDragDistance(kStartDragDistance);
}

void logStartupLine()
{
    logGeneric(spdlog::level::info, QCoreApplication::applicationName().toStdString() + " started: " +
                                        BuildInfo::kPlatformName + ", version " + BuildInfo::kVersion +
                                        ", build " + BuildInfo::kBuildNumber + ", commit " +
                                        BuildInfo::kCommitId);
}

QList<QString> externalResourceBundles(LayoutInfo::LayoutType layout)
{
    QList<QString> bundles;
    auto const suffix = layoutSuffix(layout);
    for (auto const& module : kCommonModules + layoutModules(layout)) {
        bundles.append(QStringLiteral("qml/qml_%1_common.rcc").arg(module));
        bundles.append(QStringLiteral("qml/qml_%1_%2.rcc").arg(module, suffix));
    }
    return bundles;
}

void registerExternalResources(LayoutInfo::LayoutType layout)
{
    auto const resources = QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources");
    QDir::setSearchPaths(QStringLiteral("res"), {resources, resources + QStringLiteral("/qml/")});

    bool ok = true;
    QStringList registered;
    for (auto const& bundle : QStringList{QStringLiteral("qml/qml.rcc"), QStringLiteral("assets.rcc")} +
                                  externalResourceBundles(layout)) {
        if (registerBundle(bundle))
            registered.append(bundle);
        else
            ok = false;
    }
    // The bundles' documents were compiled with the executable: the engine takes those of the bundles
    // that registered as they are.
    QmlUnitCache::activate(layoutSuffix(layout), registered);
    if (ok)
        logGeneric(spdlog::level::info, "External resource registered successfully");
    else
        logGeneric(spdlog::level::critical, "External resource doesn't registered successfully");
}

std::future<void> readSystemFontConfiguration()
{
    // Fontconfig is safe to initialise from any thread, and a second initialisation (Qt's own, when the
    // first font is looked up) finds it done.
    return std::async(std::launch::async, [] { FcInit(); });
}

std::future<void> loadTlsLibrary()
{
    // Qt loads the library once, under a lock of its own, whichever thread asks first.
    return std::async(std::launch::async, [] { QSslSocket::supportsSsl(); });
}

std::future<void> loadNetworkBearers()
{
    // The first network access manager made, on whichever thread, sets up the bearers for all.
    return std::async(std::launch::async, [] { QNetworkAccessManager const loader; });
}

void loadFonts()
{
    static char const* const kFonts[] = {
        ":/vexaapp-assets/fonts/ArialBd.ttf",
        ":/vexaapp-assets/fonts/DSEG7Classic-Bold.ttf",
        ":/vexaapp-assets/fonts/Eurostile-BoldCondensed.otf",
        ":/vexaapp-assets/fonts/FuturaPTBook.otf",
        ":/vexaapp-assets/fonts/FuturaPTDemi.otf",
        ":/vexaapp-assets/fonts/FuturaPTHeavy.otf",
        ":/vexaapp-assets/fonts/FuturaPTMedium.otf",
        ":/vexaapp-assets/fonts/ShantellSans-SemiBold.ttf",
        ":/vexaapp-assets/fonts/charter/Charter Regular.otf",
        ":/vexaapp-assets/fonts/charter/Charter Italic.otf",
        ":/vexaapp-assets/fonts/charter/Charter Bold.otf",
        ":/vexaapp-assets/fonts/charter/Charter Bold Italic.otf",
    };
    // A font the bundle does not carry leaves Qt's fallback in place.
    for (auto const* font : kFonts)
        QFontDatabase::addApplicationFont(QString::fromUtf8(font));
    QFont font(QStringLiteral("Futura PT"));
    font.setStyleName(QStringLiteral("Medium"));
    QGuiApplication::setFont(font);
}

void flushStandardStreams()
{
    try {
        std::cout << "flushed stdout" << std::endl;
        std::cerr << "flushed stderr" << std::endl;
    } catch (...) {
    }
}

void customMessageHandler(QtMsgType type, QMessageLogContext const& context, QString const& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("libpng warning: iCCP: known incorrect sRGB profile")))
        return;
    if (kDefaultMessageHandler)
        kDefaultMessageHandler(type, context, message);
}

QSize limitedAspectRatioSize(QSize size, int availableWidth)
{
    auto const w = size.width();
    auto const h = size.height();
    if (h <= 0)
        return size;
    float const ratio = static_cast<float>(w) / static_cast<float>(h);
    if (ratio > kMaxAspectRatio)
        return {std::min(availableWidth, static_cast<int>(kMaxAspectRatio * static_cast<float>(h))), h};
    if (ratio < kMinAspectRatio)
        return {w, static_cast<int>(static_cast<float>(w) / kMinAspectRatio)};
    return size;
}

void applyAspectRatioLimitations(QQuickWindow* window)
{
    if (!window)
        return;
    auto apply = [window] {
        auto const available = window->screen() ? window->screen()->availableGeometry().width() : window->width();
        auto const limited = limitedAspectRatioSize(window->size(), available);
        if (limited == window->size())
            return;
        window->setWindowStates(Qt::WindowNoState);
        window->setWidth(limited.width());
        window->setHeight(limited.height());
    };
    apply();
    QObject::connect(window, &QWindow::widthChanged, window, apply);
    QObject::connect(window, &QWindow::heightChanged, window, apply);
}
