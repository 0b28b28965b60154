#include "composition/EditorMain.h"

#include "ResponseMaths/SpeakerImpedanceCurves.h"
#include "cloud/SignInRedirectForwarder.h"
#include "composition/CommandLineInfo.h"
#include "composition/InitView.h"
#include "dsp4-utility/QuarneDebug.h"
#include "composition/BuildInfo.h"
#include "composition/QmlRegistration.h"
#include "composition/Startup.h"
#include "composition/UiDependencies.h"
#include "log/Logger.h"
#include "log/Sentry.h"
#include "shell/AppNapLock.h"
#include "shell/Application.h"
#include "shell/Portal.h"
#include "shell/ProcessorUtilizationProvider.h"
#include "shell/TerminationSignals.h"
#include "signal-chain/AssetsProvider.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <QtWebView/QtWebView>

#include <cstdio>
#include <exception>
#include <future>
#include <memory>

namespace {

void logGeneric(spdlog::level::level_enum level, std::string const& text)
{
    Logger::get().write(LogCategory::Generic, level, text);
}

// Leaving runEditor() by any road flushes the standard streams and closes crash reporting.
struct ReportingGuard
{
    ~ReportingGuard()
    {
        flushStandardStreams();
        try {
            Sentry::close();
        } catch (...) {
        }
    }
};

// Starts building the speaker impedance curves once `window` has shown its first frame, or at once when
// there is no window to wait for.
void prepareCurvesAfterFirstFrame(QQuickWindow* window)
{
    if (!window) {
        zorv::prepareSpeakerImpedanceCurves();
        return;
    }
    // The frame may be swapped on the render thread; the build starts on the GUI thread, once.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, qApp,
        [connection] {
            QObject::disconnect(*connection);
            zorv::prepareSpeakerImpedanceCurves();
        },
        Qt::QueuedConnection);
}

} // namespace

int runEditor(int argc, char** argv)
{
    // Answered before anything of the window exists: neither needs a display.
    if (auto const information = informationRequested(copyArguments(argc, argv))) {
        std::fputs(information->c_str(), stdout);
        std::fflush(stdout);
        return 0;
    }
    try {
        QCoreApplication::setOrganizationName(QStringLiteral("Quarne Musical Instruments Corporation"));
        QCoreApplication::setOrganizationDomain(QString::fromUtf8(BuildInfo::kOrganizationDomain));
        QCoreApplication::setApplicationName(QStringLiteral("Sarvit"));
        setEnvironmentVariables();
        bool const offscreenForLackOfDisplay = chooseOffscreenWithoutDisplay();

        auto const arguments = copyArguments(argc, argv);
        auto const options = parseStartupOptions(arguments);
        if (options.virtualKeyboard)
            setUpVirtualKeyboard();
        // The environment is complete before the threads below start: Fontconfig and OpenSSL read it there,
        // and a variable set meanwhile may move the table they are reading.
        //
        // The unit artwork document is the largest thing start-up reads: it is parsed while the web view
        // module and the application are set up, and the composition root takes it from there. The system's
        // font configuration, the processor budget document and the TLS library are read meanwhile as well.
        AssetsDocumentPrefetch const assetsDocument(options.extenderFile);
        auto const fontConfiguration = readSystemFontConfiguration();
        ProcessorUtilizationProvider::prefetchBuiltInDocument();
        auto const tlsLibrary = loadTlsLibrary();
        if (options.extendedLogs)
            QuarneDebug::enableStandardInfoCategories();
        QtWebView::initialize();

        QGuiApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
        QGuiApplication::setAttribute(Qt::AA_DisableShaderDiskCache);

        Application application(argc, argv);
        auto const networkBearers = loadNetworkBearers();
        // Ctrl+C and SIGTERM end the event loop like a quit from the window: shutdown then closes the settings,
        // the secret store and the device link in its usual order.
        TerminationSignals terminationSignals;
        // The hosted sign-in ends with the desktop starting the editor with "calvex://loggedin...": the editor
        // that began the sign-in holds its verifier and state, so the address goes to it and this start ends.
        if (auto const redirect = SignInRedirectForwarder::redirectArgument(QCoreApplication::arguments());
            redirect && SignInRedirectForwarder::forward(*redirect))
            return 0;
        SignInRedirectForwarder redirects;
        redirects.listen();
        QObject::connect(&redirects, &SignInRedirectForwarder::urlReceived, &application, &Application::urlOpened);
        applyInteractionTimings();
        // Offscreen there is no OpenGL context to be had: the scene graph draws in software.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        qInstallMessageHandler(customMessageHandler);
        logStartupLine();
        if (offscreenForLackOfDisplay)
            logGeneric(spdlog::level::info, "No display found: the editor runs offscreen (quit with Ctrl+C)");

        Sentry::init(Sentry::AppVersionData{BuildInfo::kVersion, BuildInfo::kBuildNumber}, BuildInfo::kEnvironment);
        ReportingGuard reporting;

        registerMetaTypes();
        // The views' types are registered on a thread of their own while the objects they will show are
        // composed, which needs none of them; the engine is made once both are done.
        auto viewTypes = std::async(std::launch::async, registerQMLTypes);
        AppNapLock appNapLock;

        auto dependencies = std::make_unique<UiDependencies>(options.extenderFile);
        if (options.layout)
            dependencies->layoutInfo->setLayoutType(*options.layout);
        auto const layout = dependencies->layoutInfo->layoutType();
        registerExternalResources(layout);
        loadFonts();
        QQuickWindow::setTextRenderType(QQuickWindow::NativeTextRendering);
        viewTypes.get();

        auto portal = std::make_unique<Portal>(nullptr);
        logGeneric(spdlog::level::info, "Instantiating view");
        auto engine = std::make_unique<QQmlApplicationEngine>();
        initView(*engine, application, *dependencies, portal.get());

        auto& backend = *dependencies->backend;
        QObject::connect(&application, &Application::urlOpened, backend.getCloudClient()->getUrlHandler(),
                         &CloudClientHandler::oAuth2CodeArrived);
        QObject::connect(&application, &QGuiApplication::applicationStateChanged, backend.getCloudClient(),
                         &CloudClient::onApplicationStateChanged);
        QObject::connect(&application, &QGuiApplication::applicationStateChanged, backend.getDeviceManager(),
                         &DeviceManager::onApplicationStateChanged);

        auto const roots = engine->rootObjects();
        auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
        // The cabinet views' curves are built beside the running editor once its first frame is up: the
        // start-up does not need them and shares the machine with nothing it does not need.
        prepareCurvesAfterFirstFrame(window);
        if (window) {
            backend.getDeviceUiModel()->setMainWindow(window);
            if (layout == LayoutInfo::Mobile) {
                auto const screen = window->screen()->availableSize();
                logGeneric(spdlog::level::info, "Device screen size: " + std::to_string(screen.width()) + "x" +
                                                    std::to_string(screen.height()) + ", App window size: " +
                                                    std::to_string(window->width()) + "x" +
                                                    std::to_string(window->height()));
                applyAspectRatioLimitations(window);
            }
        }

        logGeneric(spdlog::level::info, "Starting the event loop");
        auto const result = application.exec();
        logGeneric(spdlog::level::info, "Exiting with result " + std::to_string(result));

        engine.reset();
        portal.reset();
        dependencies.reset();
        return result;
    } catch (std::exception const& error) {
        logGeneric(spdlog::level::err, std::string("Error: ") + error.what());
        return 1;
    } catch (...) {
        logGeneric(spdlog::level::err, "Unknown error");
        return 1;
    }
}
