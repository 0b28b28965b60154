/*
 * Builds the application's object graph around one connection manager, connects it, and starts
 * looking for a device. Construction runs in fixed stages: members first, then QML ownership,
 * signal wiring, the connection attempts, the USB watcher and last the start-up notices. Device
 * traffic afterwards flows through the connections made in setupSignals(), not through methods
 * here. What remains are small calls for QML that forward to the logger, the file helpers and the
 * error report.
 */
#include "composition/Backend.h"

#include "log/Logger.h"
#include "log/Sentry.h"
#include "notifications/MailboxEventType.h"
#include "notifications/SnackbarMessageMailboxBackend.h"
#include "shell/NativeDialogs.h"
#include "shell/FileUtils.h"

#include <QQmlEngine>
#include <QUuid>

namespace {

void log(LogCategory category, spdlog::level::level_enum level, QString const& message)
{
    Logger::get().write(category, level, message.toStdString());
}

} // namespace

Backend::Backend(std::optional<QFileInfo> extenderFile, QObject* parent)
    : Backend(std::move(extenderFile), zorv::ConnectionManager::Options{}, parent)
{
}

// Most models receive the same mConnectionManager, each cast to the one interface it needs. Some
// initializers call into members built earlier: the songs manager dereferences
// mGlobalSettings.footswitchSettings(), and the footswitch models dereference
// mSignalChainUiModel.assignments(). Moving those members later in the class would make these
// calls reach objects not yet constructed, whatever the order written here. Members absent from
// this list are default-constructed at their declared place.
Backend::Backend(std::optional<QFileInfo> extenderFile, zorv::ConnectionManager::Options sdkOptions,
                 QObject* parent)
    : QObject(parent)
    , mSimulatedDeviceAnswersAll(static_cast<bool>(sdkOptions.demoDeviceRunner))
    , mAssetsProvider(std::move(extenderFile))
    , mConnectionManager(std::move(sdkOptions))
    , mDeviceUiModel(mAssetsProvider, static_cast<INodeInfoProvider&>(mConnectionManager),
                     static_cast<IBlockPresetManager*>(&mConnectionManager),
                     static_cast<IUpdateManager*>(&mConnectionManager))
    , mGlobalSettings(static_cast<SettingsManager*>(&mConnectionManager))
    , mPresetListSelector(static_cast<IPresetsManager&>(mConnectionManager),
                          static_cast<IScenesManager&>(mConnectionManager))
    , mPresetListNavigator(static_cast<IPresetsManager&>(mConnectionManager))
    , mPresetsManager(static_cast<IPresetsManager*>(&mConnectionManager), &mPresetListSelector)
    , mTranslator(mConnectionManager)
    , mSignalChainUiModel(mAssetsProvider, mConnectionManager, mConnectionManager, mConnectionManager,
                          mConnectionManager, mConnectionManager, mConnectionManager, mConnectionManager,
                          mConnectionManager, mPresetListSelector, mTranslator)
    , mSongsManager(static_cast<ISongsManager*>(&mConnectionManager), static_cast<IScenesManager*>(&mConnectionManager),
                    &mPresetListSelector, *mGlobalSettings.footswitchSettings())
    , mLooperManager(static_cast<ILooperManager&>(mConnectionManager))
    , mSetlistsManager(static_cast<ISetlistsManager*>(&mConnectionManager), &mSongsManager)
    , mDawModeManager(static_cast<IDawModeManager&>(mConnectionManager))
    , mScenesManager(static_cast<IScenesManager*>(&mConnectionManager))
    , mFootswitchDevice(mConnectionManager)
    , mFootswitchPresetLists(mPresetListSelector, mPresetListNavigator)
    , mFootswitchCurrentPreset(mSignalChainUiModel, mScenesManager)
    , mFootswitchSongs(mSongsManager, mSetlistsManager)
    , mFootswitchUiModel(mFootswitchDevice, mFootswitchPresetLists, *mSignalChainUiModel.assignments(),
                         mFootswitchCurrentPreset, mFootswitchSongs)
    , mFootswitchFunctionExecutor(FootswitchFunctionExecutor::Dependencies{
          mFootswitchUiModel, mFootswitchPresetLists, *mSignalChainUiModel.assignments(), mFootswitchCurrentPreset,
          mFootswitchSongs, mLooperManager, mDawModeManager, mFootswitchDevice})
    , mFootswitchDisplayUpdater(FootswitchDisplayUpdater::Dependencies{
          mFootswitchUiModel, mFootswitchPresetLists, *mSignalChainUiModel.assignments(), mFootswitchCurrentPreset,
          mFootswitchSongs, mDawModeManager, mFootswitchDevice})
    , mNodesWithoutParamsAssignmentFilter(mSignalChainUiModel)
    , mNodeCategoriesProvider(static_cast<INodeInfoProvider*>(&mConnectionManager))
    , mUserIRs(static_cast<IUserIRsManager*>(&mConnectionManager))
    , mBlockPresetCreator(static_cast<IBlockPresetManager*>(&mConnectionManager))
    , mLocalBackupsModel(static_cast<ILocalBackupsManager*>(&mConnectionManager))
{
    log(LogCategory::Backend, spdlog::level::debug, QStringLiteral("Backend::Backend(std::optional<QFileInfo>, QObject *)"));

    // These objects are members of Backend, not separate heap allocations. If the QML engine took
    // ownership of one and collected it, it would delete memory that cannot be freed on its own.
    for (QObject* object : std::initializer_list<QObject*>{
             &mCloudClient, &mDeviceUiModel, &mDeviceManager, &mSignalChainUiModel, &mPresetListSelector,
             &mPresetListNavigator, &mPresetsManager, &mProcessorUtilizationProvider, &mGlobalSettings, &mFrontPanel,
             &mNodesWithoutParamsAssignmentFilter, &mSplitMixAssignmentFilter, &mFootswitchFunctionExecutor,
             &mFootswitchDisplayUpdater, &mFootswitchUiModel, &mNodeCategoriesProvider, &mUserIRs, &mSongsManager, &mLooperManager, &mSetlistsManager, &mTranslator, &mBlockPresetCreator, &mLocalBackupsModel})
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);

    // A simulated device of the caller's own (a test's scripted peer) answers as the hardware does.
    mDeviceManager.setSimulatedDeviceAnswersAll(mSimulatedDeviceAnswersAll);
    // The wiring has to exist before the next calls start a connection, because a signal emitted
    // with nothing connected is lost. The directly connected connectingByItself in particular can
    // be raised before the event loop runs.
    setupSignals();
    // The device used last time is looked for at start (an attempt already under way for it runs on), and
    // comes back by itself whenever it is plugged in again. Asked for before the first device found is
    // tried, so that the device list takes that attempt for its own only when it remembers no device.
    mDeviceManager.tryConnectToLastConnectedDevice();
    mConnectionManager.initDeviceConnection();
    // The reconnector takes ownership of the USB observer and works on mDeviceManager by
    // reference. It is created once the first attempts have been made.
    mHotPlugReconnector = std::make_unique<HotPlugReconnector>(
        mDeviceManager, std::make_unique<UsbObserver>(HotPlugReconnector::watchList()));

    // These notices are posted at each construction. The later NoInternet changes come from the
    // connectivity connection made in setupSignals().
    auto& mailbox = Singleton<SnackbarMessageMailboxBackend>::getInstance();
    for (auto event : {MailboxEventType::NewUploads, MailboxEventType::FootswitchPresetsModeInfo,
                       MailboxEventType::FootswitchEffectsModeInfo, MailboxEventType::IRImportFiles})
        mailbox.notify(event);
    // The client reports no connectivity until its first check has answered, so this is normally posted.
    if (!mCloudClient.isInternetConnected())
        mailbox.notify(MailboxEventType::NoInternet);
}

// The body runs while all members still exist; they are destroyed afterwards, in reverse order of
// declaration.
Backend::~Backend()
{
    log(LogCategory::Backend, spdlog::level::debug, QStringLiteral("virtual Backend::~Backend()"));
}

QString Backend::localFileUrl(QString typedPath) const
{
    // The leading :: picks the free function; without it the name would find this method. Full
    // encoding keeps the text a valid URL, with a space written as %20.
    return ::localFileUrl(typedPath).toString(QUrl::FullyEncoded);
}

bool Backend::platformOffersFileDialogs() const
{
    return ::platformOffersFileDialogs();
}

void Backend::logDebug(QString message) const
{
    log(LogCategory::QML, spdlog::level::debug, message);
}

void Backend::logInfo(QString message) const
{
    log(LogCategory::QML, spdlog::level::info, message);
}

void Backend::logWarning(QString message) const
{
    log(LogCategory::QML, spdlog::level::warn, message);
}

void Backend::logCritical(QString message) const
{
    log(LogCategory::QML, spdlog::level::critical, message);
}

QString Backend::generateErrorReport()
{
    return mProblemReport.send();
}
