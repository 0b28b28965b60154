#include "ViewTestSetup.h"

#include "log/Sentry.h"

#include "CloudTestServices.h"
#include "NodePeer.h"
#include "ScriptedPeer.h"
#include "ViewTestHelper.h"

#include "composition/Backend.h"
#include "composition/QmlRegistration.h"
#include "composition/Startup.h"
#include "composition/UiDependencies.h"
#include "device-bridge/tests/SimulatedDeviceTap.h"
#include "shell/LayoutInfo.h"
#include "shell/Portal.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QResource>
#include <QSettings>
#include <QSGRendererInterface>

#include <exception>

namespace {

bool registerBundle(QString const& name)
{
    auto const file = QDir(QStringLiteral(ZQ_QML_TEST_RESOURCES_DIR)).filePath(name);
    if (QResource::registerResource(file))
        return true;
    qWarning("View tests: the view bundle %s is missing; build the zq_views target", qPrintable(file));
    return false;
}

} // namespace

ViewTestSetup::ViewTestSetup(Peer peer, LayoutInfo::LayoutType layout, Start start)
    : mPeer(peer), mLayout(layout), mStart(start)
{
    // The setup object exists before the application: the scene graph's back end is chosen here, so that a
    // test started by hand renders like one started by CTest.
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    qputenv("QML_DISABLE_DISK_CACHE", "true");
    // The input method is chosen when the application is made, so the keyboard is set up before it.
    if (mLayout != LayoutInfo::Desktop)
        setUpVirtualKeyboard();
}

ViewTestSetup::~ViewTestSetup() = default;

void ViewTestSetup::applicationAvailable()
{
    try {
        QCoreApplication::setOrganizationName(QStringLiteral("Quarne Musical Instruments Corporation"));
        QCoreApplication::setApplicationName(QStringLiteral("SarvitViewTests"));
        // Each executable has settings of its own, so that executables running side by side do not read
        // one another's cloud addresses; the cloud is on the loopback interface before anything reads them.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettingsFolder.path());
        mCloud = std::make_unique<CloudTestServices>();
        mCloud->writeSettings();
        // Reports made by the views land in the test's own data folder and never leave the machine.
        Sentry::init(Sentry::AppVersionData{"view-tests", "0"}, "test", std::string());
        // A press, a tremor and a drag are told apart as in the editor.
        applyInteractionTimings();
        registerMetaTypes();
        registerQMLTypes();
        // The views of the layout, from the build tree's bundles, as start-up registers them beside the
        // executable.
        registerBundle(QStringLiteral("qml/qml.rcc"));
        registerBundle(QStringLiteral("assets.rcc"));
        for (auto const& bundle : externalResourceBundles(mLayout))
            registerBundle(bundle);
        buildDependencies();
    } catch (std::exception const& error) {
        qCritical("View tests: the views' dependencies could not be built: %s", error.what());
    }
}

void ViewTestSetup::buildDependencies()
{
    mDependencies = std::make_unique<UiDependencies>(std::nullopt);
    mDependencies->layoutInfo->setLayoutType(mLayout);
    if (mPeer == Peer::Scripted) {
        // The default composition root is replaced by one whose simulated device runs behind the tap. The
        // old one goes first: one simulated device at a time.
        mDependencies->backend.reset();
        mTap = std::make_unique<SimulatedDeviceTap>();
        if (mStart == Start::Held)
            mTap->holdStart();
        zorv::ConnectionManager::Options options;
        options.demoDeviceRunner = mTap->runner();
        mDependencies->backend = std::make_unique<Backend>(std::nullopt, std::move(options));
        mScriptedPeer = std::make_unique<ScriptedPeer>(*mTap);
        mNodePeer = std::make_unique<NodePeer>(*mTap);
    }
    mCloud->setDevice(mDependencies->backend->getDeviceUiModel());
    mPortal = std::make_unique<Portal>(nullptr);
    mHelper = std::make_unique<ViewTestHelper>(QStringLiteral(ZQ_QML_TEST_SCREENSHOT_DIR));
    mDependencies->windowPlacement = std::make_unique<WindowPlacement>(mHelper->screenAreas());
}

void ViewTestSetup::qmlEngineAvailable(QQmlEngine* engine)
{
    engine->addImportPath(QStringLiteral(":/"));
    engine->addImportPath(QStringLiteral(":/content"));
    if (!mDependencies)
        return;
    setRootContextProperties(*engine, *mDependencies, mPortal.get());
    auto* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("viewTest"), mHelper.get());
    context->setContextProperty(QStringLiteral("scriptedPeer"), mScriptedPeer.get());
    context->setContextProperty(QStringLiteral("nodePeer"), mNodePeer.get());
    context->setContextProperty(QStringLiteral("cloudServices"), mCloud.get());
}

void ViewTestSetup::cleanupTestCase()
{
    // Everything goes while the application still exists, the composition root before the tap.
    mHelper.reset();
    mScriptedPeer.reset();
    mNodePeer.reset();
    mPortal.reset();
    mDependencies.reset();
    mTap.reset();
    mCloud.reset();
    Sentry::close();
}
