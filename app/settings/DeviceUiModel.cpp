#include "settings/DeviceUiModel.h"

#include "device-bridge/INodeInfoProvider.h"
#include "device-bridge/IUpdateManager.h"
#include "log/Logger.h"
#include "log/Sentry.h"
#include "notifications/MailboxEventType.h"
#include "notifications/SnackbarMessageMailboxBackend.h"
#include "shell/Screenshot.h"
#include "shell/Singleton.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlEngine>

#include <exception>

// The requirement document sits in a static library; naming its resource here keeps the linker from
// dropping it. Q_INIT_RESOURCE has to be used outside any namespace.
static void initFirmwareRequirementResource()
{
    Q_INIT_RESOURCE(zq_settings);
}

namespace {

constexpr int kAuditionTab = static_cast<int>(zorv::TabType::CloudPresets);
constexpr int kFactoryTab = static_cast<int>(zorv::TabType::FactoryPresets);
constexpr int kSongTab = static_cast<int>(zorv::TabType::Songs);

void logError(const char* where, const std::exception& error)
{
    Logger::get().write(LogCategory::Backend, spdlog::level::err,
                        std::string(where) + " failed: " + error.what());
}

void logUnknownError(const char* where)
{
    Logger::get().write(LogCategory::Backend, spdlog::level::err, std::string(where) + " failed");
}

// Runs a call that the views or a queued connection made, so that no exception leaves this model.
template <typename Call>
void guarded(const char* where, Call&& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        logError(where, error);
    } catch (...) {
        logUnknownError(where);
    }
}

void postNotice(MailboxEventType::Value event)
{
    auto& notices = Singleton<SnackbarMessageMailboxBackend>::getInstance();
    // Backup and restore outcomes share one tag set, so a held notice of the group would refuse the new
    // one: a success after a failure would go unseen. The newest outcome replaces the older.
    notices.dispose(event);
    notices.notify(event);
}

} // namespace

DeviceUiModel::DeviceUiModel(const AssetsProvider& assets, INodeInfoProvider& nodeInfoProvider,
                             IBlockPresetManager* blockPresetManager, IUpdateManager* updateManager)
    : mAssets(assets), mNodeInfoProvider(nodeInfoProvider),
      mCategoryNodesLoader(blockPresetManager, assets, this), mUpdateManager(updateManager)
{
    QQmlEngine::setObjectOwnership(&mCategoryNodesLoader, QQmlEngine::CppOwnership);
    if (mUpdateManager) {
        mUpdateManager->callOnFirmwareUpdateRequested(this, [this] { onFirmwareUpdateRequested(); });
    }
}

DeviceUiModel::~DeviceUiModel() = default;

QString DeviceUiModel::readFirmwareRequirement(const QString& path)
{
    initFirmwareRequirementResource();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Logger::get().write(LogCategory::Generic, spdlog::level::critical,
                            "Cannot read the file with firmware version requirements");
        return {};
    }
    // toInt reads a missing or non-numeric member as 0; a document that is no object has no members.
    const QJsonObject requirement = QJsonDocument::fromJson(file.readAll()).object();
    const int major = requirement.value(QStringLiteral("major")).toInt();
    const int minor = requirement.value(QStringLiteral("minor")).toInt();
    return QString::number(major) + QLatin1Char('.') + QString::number(minor);
}

CategoryNodesLoader* DeviceUiModel::getCategoryNodesLoader()
{
    return &mCategoryNodesLoader;
}

QString DeviceUiModel::firmwareVersion() const
{
    return mFirmwareVersion;
}

QString DeviceUiModel::requiredFirmwareVersion() const
{
    static const QString required = readFirmwareRequirement(kFirmwareRequirementPath);
    return required;
}

bool DeviceUiModel::isFirmwareUpdateRequested() const
{
    return mFirmwareUpdateRequested;
}

bool DeviceUiModel::isConnected() const
{
    return mConnected;
}

bool DeviceUiModel::isAuditioning() const
{
    return mLoadedPresetTab == kAuditionTab;
}

bool DeviceUiModel::isFactoryPresetLoaded() const
{
    return mLoadedPresetTab == kFactoryTab;
}

bool DeviceUiModel::isSongPresetLoaded() const
{
    return mLoadedPresetTab == kSongTab;
}

bool DeviceUiModel::screenshotsEnabled() const
{
    return kScreenshotsEnabled;
}

void DeviceUiModel::setMainWindow(QQuickWindow* window)
{
    mMainWindow = window;
}

void DeviceUiModel::executeBackupRequest(CloudBackupRequest* request)
{
    guarded("Cloud backup request", [this, request] {
        if (!request) {
            Logger::get().write(LogCategory::Backend, spdlog::level::warn, "Cloud backup without a request");
            return;
        }
        // The views' engine owns the request and may drop it before the device answers.
        QPointer<CloudBackupRequest> target(request);
        auto* answer = new QObject();
        QObject::connect(this, &DeviceUiModel::backupRequestSuccess, answer,
                         [this, target, answer](const std::string& data) {
                             endAnswer(answer);
                             if (target) {
                                 target->setData(QByteArray(data.data(), static_cast<int>(data.size())));
                             }
                         });
        QObject::connect(this, &DeviceUiModel::backupFailed, answer, [this, answer] {
            endAnswer(answer);
            postNotice(MailboxEventType::BackupFailed);
        });
        emit backupStarted();
        emit requestBackup();
    });
}

CloudRestoreRequest* DeviceUiModel::makeRestoreRequest(int timestamp)
{
    CloudRestoreRequest* request = nullptr;
    guarded("Cloud restore request", [this, timestamp, &request] {
        request = new CloudRestoreRequest(timestamp);
        // The request may outlive this model in the views' hands.
        QPointer<DeviceUiModel> self(this);
        QObject::connect(
            request, &CloudBackupRestoreRequest::dataChanged, request,
            [self](const QByteArray& data) {
                if (self) {
                    self->restoreFromRequest(data);
                }
            },
            Qt::DirectConnection);
    });
    return request;
}

void DeviceUiModel::restoreFromRequest(const QByteArray& data)
{
    guarded("Cloud restore", [this, &data] {
        if (data.isEmpty()) {
            // A backup that could not be fetched arrives empty; restoring it would wipe the device.
            Logger::get().write(LogCategory::Backend, spdlog::level::err, "Cloud restore without backup data");
            postNotice(MailboxEventType::RestoreFailed);
            return;
        }
        if (mRestoresInFlight == 0) {
            // The device answers restores in the order they were asked for; each answer goes to the oldest
            // request still waiting, so two restores never both take the first answer.
            auto* outcome = new QObject();
            mRestoreOutcome = outcome;
            QObject::connect(this, &DeviceUiModel::restoreFinished, outcome,
                             [this] { answerOldestRestore(MailboxEventType::RestoreSuccessful); });
            QObject::connect(this, &DeviceUiModel::restoreFailed, outcome,
                             [this] { answerOldestRestore(MailboxEventType::RestoreFailed); });
        }
        ++mRestoresInFlight;
        emit requestRestore(data.toStdString());
    });
}

void DeviceUiModel::answerOldestRestore(MailboxEventType::Value outcome)
{
    if (mRestoresInFlight == 0) {
        return;
    }
    --mRestoresInFlight;
    if (mRestoresInFlight == 0 && mRestoreOutcome) {
        endAnswer(mRestoreOutcome);
        mRestoreOutcome = nullptr;
    }
    postNotice(outcome);
}

void DeviceUiModel::endAnswer(QObject* answer)
{
    // Deletion waits for the event loop: cutting the connections now keeps a second signal emitted before
    // then from answering the same request again.
    QObject::disconnect(this, nullptr, answer, nullptr);
    answer->deleteLater();
}

void DeviceUiModel::tryCaptureScreenshot()
{
    guarded("Screenshot", [this] { ::tryCaptureScreenshot(mMainWindow); });
}

void DeviceUiModel::requestFirmwareUpdate()
{
    guarded("Firmware update request", [this] {
        if (mUpdateManager) {
            mUpdateManager->requestFirmwareUpdate();
        }
    });
}

void DeviceUiModel::notifyReadyForFirmwareUpdate()
{
    guarded("Firmware update readiness", [this] {
        if (mUpdateManager) {
            mUpdateManager->notifyReadyForFirmwareUpdate();
        }
    });
}

void DeviceUiModel::onDeviceConnectedChanged(bool connected)
{
    if (connected == mConnected) {
        return;
    }
    mConnected = connected;
    emit isConnectedChanged(connected);
}

void DeviceUiModel::onProductProfileReceived()
{
    guarded("Block library initialisation", [this] { mCategoryNodesLoader.initialize(mNodeInfoProvider); });
}

void DeviceUiModel::onPresetLoaded(LoadedPresetInfo loadedPresetInfo)
{
    const int oldTab = mLoadedPresetTab;
    const int newTab = static_cast<int>(loadedPresetInfo.tab);
    mLoadedPresetTab = newTab;
    mLoadedPresetSlot = static_cast<int>(loadedPresetInfo.presetSlot);

    if ((oldTab == kFactoryTab) != (newTab == kFactoryTab)) {
        emit isFactoryPresetLoadedChanged(newTab == kFactoryTab);
    }
    if ((oldTab == kAuditionTab) != (newTab == kAuditionTab)) {
        emit isAuditioningChanged(newTab == kAuditionTab);
    }
    if ((oldTab == kSongTab) != (newTab == kSongTab)) {
        emit isSongPresetLoadedChanged(newTab == kSongTab);
    }
    emit presetLoaded(loadedPresetInfo);
}

void DeviceUiModel::onSystemFirmwareVersionReceived(std::string displayName)
{
    guarded("Firmware version tag", [&displayName] { Sentry::setFirmwareVersion(displayName); });
    mFirmwareVersion = QString::fromStdString(displayName);
    emit currentFirmwareVersionChanged();
}

void DeviceUiModel::onConnect()
{
    if (!mConnected) {
        emit connect();
    }
}

void DeviceUiModel::onDisconnect()
{
    if (mConnected) {
        emit disconnect();
    }
}

void DeviceUiModel::onFirmwareUpdateRequested()
{
    mFirmwareUpdateRequested = true;
    emit isFirmwareUpdateRequestedChanged();
}
