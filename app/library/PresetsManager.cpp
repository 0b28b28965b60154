#include "library/PresetsManager.h"

#include "device-bridge/IPresetsManager.h"
#include "library/PresetFiles.h"
#include "library/PresetsProvider.h"
#include "log/Logger.h"
#include "notifications/SnackbarMessageMailboxBackend.h"
#include "shell/Singleton.h"
#include "shell/TaskAsEvent.h"

#include "dsp4-utility/CheckedJson.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>
#include <utility>

namespace {

// The lists whose presets can be exported, paired with the device's name for each.
constexpr std::array<std::pair<Selection::Choice, zorv::PresetListType>, 3> kExportedLists{{
    {Selection::My, zorv::PresetListType::UserPresets},
    {Selection::Favorite, zorv::PresetListType::FavoritePresets},
    {Selection::Factory, zorv::PresetListType::FactoryPresets},
}};

const QString kPresetExtension = QStringLiteral(".preset");

void log(LogCategory category, spdlog::level::level_enum level, const std::string& text)
{
    Logger::get().write(category, level, text);
}

void notify(MailboxEventType::Value event)
{
    Singleton<SnackbarMessageMailboxBackend>::getInstance().notify(event);
}

} // namespace

PresetsManager::PresetsManager(IPresetsManager* presetsManager, PresetsProvider* presetsProvider,
                               std::chrono::milliseconds answerTimeout)
    : mPresetsManager(presetsManager)
    , mPresetsProvider(presetsProvider)
    , mHandshake(answerTimeout)
{
    setupCallbacks();
}

PresetsManager::~PresetsManager()
{
    mClosing.store(true);
    mImportInProgress.store(false);
    mExportInProgress.store(false);
    mHandshake.wake();
    mImportWorker.join();
    mExportWorker.join();
}

void PresetsManager::setupCallbacks()
{
    if (!mPresetsManager) {
        return;
    }
    mPresetsManager->callOnUserPresetLimitReached(this, [this] {
        if (!mImportInProgress.load()) {
            return;
        }
        endImport();
        notify(MailboxEventType::UserPresetsFull);
        // Said where the import was started, too: the notice alone leaves the transfer bar silent.
        setProblem(tr("The device has no free user slot, so the import stopped. Clear a user preset, then "
                      "import the rest again."));
        countAnswer();
    });
    mPresetsManager->callOnImportPresetResponseReceived(
        this, [this](const std::string&, zorv::PresetListType, unsigned int slot) {
            // A late answer to an import that already ended (timed out or cut short) changes nothing.
            if (!mImportInProgress.load()) {
                return;
            }
            mLastImportedSlot = static_cast<int>(slot);
            countAnswer();
        });
    mPresetsManager->callOnImportPresetFailed(this, [this] {
        if (!mImportInProgress.load()) {
            return;
        }
        notify(MailboxEventType::PresetsImportFailed);
        setProblem(tr("The device did not take a preset. Check that the file is a preset of this device, then "
                      "import it again."));
        countAnswer();
    });
    mPresetsManager->callOnExportPresetResponseReceived(
        this, [this](const std::string& presetJson, zorv::PresetListType listType, unsigned int slot) {
            onExportAnswer(presetJson, listType, slot);
        });
}

void PresetsManager::startOperation(int count)
{
    if (mPresetsProcessed != 0) {
        mPresetsProcessed = 0;
        emit processedPresetsChanged(0);
    }
    if (mPresetsToProcess != count) {
        mPresetsToProcess = count;
        emit presetsToProcessChanged(count);
    }
}

void PresetsManager::importPresets(QList<QUrl> fileUrls)
{
    // The two operations share one answer hand-over and one progress, so they never overlap.
    if (mImportInProgress.load() || mExportInProgress.load() || mImportWorker.isBusy() ||
        mExportWorker.isBusy()) {
        return;
    }
    QList<QUrl> kept;
    for (const QUrl& url : fileUrls) {
        if (takesFile(url)) {
            kept.append(url);
        }
    }
    if (kept.isEmpty()) {
        setProblem(tr("Only .preset files can be imported. Choose files whose names end with .preset."));
        return;
    }
    setProblem({});
    mLastImportedSlot = -1;
    mImportInProgress.store(true);
    startOperation(static_cast<int>(kept.size()));
    emit importInProgressChanged(true);
    mImportWorker.start([this, kept] { importAsync(kept); }, "Preset import");
}

bool PresetsManager::takesFile(const QUrl& fileUrl) const
{
    return fileUrl.toString().endsWith(kPresetExtension, Qt::CaseSensitive);
}

void PresetsManager::exportPresets(Selection::Choice presetsType, std::vector<int> presetSlots, QUrl folderUrl)
{
    if (mImportInProgress.load() || mExportInProgress.load() || mImportWorker.isBusy() ||
        mExportWorker.isBusy() || presetSlots.empty()) {
        return;
    }
    const auto list = std::find_if(kExportedLists.begin(), kExportedLists.end(),
                                   [presetsType](const auto& pair) { return pair.first == presetsType; });
    if (list == kExportedLists.end()) {
        log(LogCategory::Generic, spdlog::level::err,
            "Unsupported preset type received for exporting: " + std::to_string(static_cast<int>(presetsType)));
        return;
    }
    mExportFolder = QDir(folderUrl.toLocalFile());
    setProblem({});
    mExportInProgress.store(true);
    startOperation(static_cast<int>(presetSlots.size()));
    emit exportInProgressChanged(true);
    log(LogCategory::Backend, spdlog::level::info,
        "Exporting of " + std::to_string(presetSlots.size()) + " presets requested");
    mExportWorker.start([this, listType = list->second, requested = std::move(presetSlots)] { exportAsync(listType, requested); },
                        "Preset export");
}

bool PresetsManager::readPresetFile(const QUrl& url, std::string& document) const
{
    const QString path = url.toLocalFile();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        log(LogCategory::Backend, spdlog::level::err, "Failed to open file: " + path.toStdString());
        log(LogCategory::Backend, spdlog::level::err, "Error: " + file.errorString().toStdString());
        notify(MailboxEventType::PresetsImportFailed);
        return false;
    }
    // Read one byte past the cap, so that a file that grows meanwhile is still caught.
    const QByteArray bytes = file.read(kMaxPresetFileBytes + 1);
    if (bytes.size() > kMaxPresetFileBytes) {
        log(LogCategory::Backend, spdlog::level::err, "Preset file is too large to import: " + path.toStdString());
        notify(MailboxEventType::PresetsImportFailed);
        return false;
    }
    document.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    try {
        const auto json = zorv::parseCheckedJson(document);
        if (!json.is_object()) {
            throw std::runtime_error("not a JSON object");
        }
    } catch (const std::exception& error) {
        log(LogCategory::Backend, spdlog::level::err,
            "Preset file is not a preset document: " + path.toStdString() + ": " + error.what());
        notify(MailboxEventType::PresetsImportFailed);
        return false;
    }
    return true;
}

void PresetsManager::importAsync(const QList<QUrl>& fileUrls)
{
    const auto ended = [this] { return !mImportInProgress.load() || mClosing.load(); };
    for (const QUrl& url : fileUrls) {
        if (ended()) {
            break;
        }
        std::string document;
        if (!readPresetFile(url, document)) {
            gui_thread::post(this, [this, name = url.fileName()] {
                setProblem(tr("%1 was not imported: it could not be read, or it is not a preset. Check the file "
                              "and try again.")
                               .arg(name));
            });
            continue;
        }
        mHandshake.expectAnswer();
        gui_thread::post(this, [this, document = std::move(document)] {
            if (mImportInProgress.load() && mPresetsManager) {
                mPresetsManager->importPreset(document);
            }
        });
        const AnswerHandshake::Outcome outcome = mHandshake.wait(ended);
        if (outcome == AnswerHandshake::Outcome::TimedOut) {
            gui_thread::post(this, [this] { onAnswerTimedOut(true); });
            break;
        }
    }
    gui_thread::post(this, [this] {
        endImport();
        if (mLastImportedSlot != -1 && mPresetsManager) {
            mPresetsManager->loadPreset(Selection::My, static_cast<unsigned int>(mLastImportedSlot), false);
        }
    });
}

void PresetsManager::exportAsync(zorv::PresetListType listType, const std::vector<int>& requested)
{
    const auto ended = [this] { return !mExportInProgress.load() || mClosing.load(); };
    for (const int slot : requested) {
        if (ended()) {
            return;
        }
        mHandshake.expectAnswer();
        gui_thread::post(this, [this, listType, slot] {
            if (mExportInProgress.load() && mPresetsManager) {
                mPresetsManager->exportPreset(listType, static_cast<unsigned int>(slot));
            }
        });
        if (mHandshake.wait(ended) == AnswerHandshake::Outcome::TimedOut) {
            gui_thread::post(this, [this] { onAnswerTimedOut(false); });
            return;
        }
    }
    gui_thread::post(this, [this] { endExport(); });
}

void PresetsManager::endImport()
{
    if (mImportInProgress.exchange(false)) {
        mHandshake.wake();
        emit importInProgressChanged(false);
    }
}

void PresetsManager::endExport()
{
    if (mExportInProgress.exchange(false)) {
        mHandshake.wake();
        emit exportInProgressChanged(false);
    }
}

void PresetsManager::onAnswerTimedOut(bool import)
{
    const std::string waited = std::to_string(mHandshake.timeout().count()) + " ms";
    if (import && mImportInProgress.load()) {
        log(LogCategory::Backend, spdlog::level::err,
            "Preset import stopped: the device did not answer within " + waited);
        endImport();
        notify(MailboxEventType::PresetsImportFailed);
        setProblem(tr("The device did not answer, so the import stopped. Check that it is switched on and "
                      "connected, then import again."));
    } else if (!import && mExportInProgress.load()) {
        log(LogCategory::Backend, spdlog::level::err,
            "Preset export stopped: the device did not answer within " + waited);
        endExport();
        notify(MailboxEventType::PresetsExportFailed);
        setProblem(tr("The device did not answer, so the export stopped. Check that it is switched on and "
                      "connected, then export again."));
    }
}

void PresetsManager::onExportAnswer(const std::string& presetJson, zorv::PresetListType listType,
                                    unsigned int slot)
{
    // A late answer to an export that already ended would write a file the user was told failed.
    if (!mExportInProgress.load()) {
        return;
    }
    const auto list = std::find_if(kExportedLists.begin(), kExportedLists.end(),
                                   [listType](const auto& pair) { return pair.second == listType; });
    bool written = false;
    if (list != kExportedLists.end() && mPresetsProvider) {
        const QList<PresetListExchangeInfo> rows = mPresetsProvider->getPresetsList(list->first);
        const auto row = std::find_if(rows.begin(), rows.end(), [slot](const PresetListExchangeInfo& info) {
            return info.displayIndex == static_cast<int32_t>(slot);
        });
        if (row != rows.end()) {
            written = !writeNewPresetFile(mExportFolder, row->name, kPresetExtension, presetJson).isEmpty();
        }
    }
    if (!written) {
        notify(MailboxEventType::PresetsExportFailed);
        setProblem(tr("A preset could not be written into %1. Check that you may write in that folder and "
                      "that the disk is not full, then export again.")
                       .arg(QDir::toNativeSeparators(mExportFolder.path())));
        log(LogCategory::Backend, spdlog::level::err, "Failed to export preset: " + std::to_string(slot));
    }
    countAnswer();
}

void PresetsManager::onDeviceConnectedChanged(bool connected)
{
    if (connected) {
        return;
    }
    endImport();
    endExport();
    mHandshake.wake();
}

void PresetsManager::setProblem(const QString& problem)
{
    if (problem == mProblem) {
        return;
    }
    mProblem = problem;
    emit problemChanged(mProblem);
}

void PresetsManager::countAnswer()
{
    ++mPresetsProcessed;
    emit processedPresetsChanged(mPresetsProcessed);
    mHandshake.answer();
}
