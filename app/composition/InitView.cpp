#include "composition/InitView.h"

#include "composition/QmlRegistration.h"
#include "composition/UiDependencies.h"
#include "log/Logger.h"
#include "shell/Application.h"
#include "shell/Portal.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QQmlApplicationEngine>

// The icon sits in this static library's own resource: naming it here keeps the linker from dropping it (and
// the icon from being looked for under every image format's suffix). Outside any namespace, as the macro
// needs.
static void initCompositionResource()
{
    Q_INIT_RESOURCE(composition);
}

void initView(QQmlApplicationEngine& engine, Application& application, UiDependencies& dependencies,
              Portal* portal)
{
    setRootContextProperties(engine, dependencies, portal);
    QObject::connect(&engine, &QQmlApplicationEngine::quit, &application, &QCoreApplication::quit);
    // The views have no selector folders ("+name"): without the engine's default file selector, no address is
    // looked up again under each selector while the documents load.
    engine.setUrlInterceptor(nullptr);
    engine.addImportPath(QStringLiteral(":/"));
    engine.addImportPath(QStringLiteral(":/content"));
    initCompositionResource();
    // The icon is a PNG under a name without a suffix: read as one, with its format not guessed, it asks
    // neither the MIME database nor every image-format plugin what it might be.
    QImageReader icon(QStringLiteral(":/app_icons/mac"), "png");
    icon.setAutoDetectImageFormat(false);
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImageReader(&icon)));
    auto const url = dependencies.layoutInfo->layoutUrl();
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreated, &application,
        [url](QObject* object, QUrl const& objectUrl) {
            // The engine may hand the address back in another spelling ("qrc:/" for "qrc:///").
            if (!object && objectUrl.matches(url, QUrl::RemoveAuthority | QUrl::NormalizePathSegments)) {
                Logger::get().write(LogCategory::Generic, spdlog::level::critical,
                                   "QQmlApplicationEngine: object was not created.");
                QCoreApplication::exit(-1);
            }
        },
        Qt::QueuedConnection);
    engine.load(url);
}

