#pragma once

#include "library/TransferWorker.h"
#include "shell/Selection.h"

#include "Shared/PresetTypes.h"

#include <QDir>
#include <QList>
#include <QObject>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

class IPresetsManager;
class PresetsProvider;

// Moves presets between the device and ".preset" files: import hands the chosen files' text to the
// device one at a time and then loads the last preset it stored; export asks the device for presets of one
// list, one at a time, and writes each answer into a new file of the chosen folder. Each operation runs on
// a worker thread of this object's own that hands one request to the GUI thread (the device's command
// queue takes commands from there only) and waits for the answer, at most the answer time-out. GUI thread,
// except the workers.
class PresetsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool importInProgress READ isImportInProgress NOTIFY importInProgressChanged)
    Q_PROPERTY(bool exportInProgress READ isExportInProgress NOTIFY exportInProgressChanged)
    Q_PROPERTY(int presetsProcessed READ getPresetsProcessed NOTIFY processedPresetsChanged)
    Q_PROPERTY(int presetsToProcess READ getPresetsToProcess NOTIFY presetsToProcessChanged)
    // What went wrong in the last import or export, in the player's words with what to do next; empty
    // when nothing did. Cleared when the next one starts.
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)

public:
    // A preset document is at most a few hundred kilobytes; anything much larger is not one.
    static constexpr qint64 kMaxPresetFileBytes = 1024 * 1024;
    static constexpr std::chrono::milliseconds kDefaultAnswerTimeout{15000};

    // Neither is owned; both must outlive this object.
    PresetsManager(IPresetsManager* presetsManager, PresetsProvider* presetsProvider,
                   std::chrono::milliseconds answerTimeout = kDefaultAnswerTimeout);
    // Ends a running operation as a disconnection does and joins its worker.
    ~PresetsManager() override;

    PresetsManager(const PresetsManager&) = delete;
    PresetsManager& operator=(const PresetsManager&) = delete;

    bool isImportInProgress() const { return mImportInProgress.load(); }
    bool isExportInProgress() const { return mExportInProgress.load(); }
    int getPresetsProcessed() const { return mPresetsProcessed; }
    int getPresetsToProcess() const { return mPresetsToProcess; }
    QString problem() const { return mProblem; }

    // Files whose URL ends with ".preset". Ignored while an import or an export runs.
    Q_INVOKABLE void importPresets(QList<QUrl> fileUrls);
    // Whether importPresets takes the file (what a drop on the preset library may offer).
    Q_INVOKABLE bool takesFile(const QUrl& fileUrl) const;
    // The user, favourite or factory presets of the given display indices, into the folder. Ignored while
    // an import or an export runs.
    Q_INVOKABLE void exportPresets(Selection::Choice presetsType, std::vector<int> presetSlots, QUrl folderUrl);

signals:
    void importInProgressChanged(bool inProgress) const;
    void exportInProgressChanged(bool inProgress) const;
    void processedPresetsChanged(int processed) const;
    void presetsToProcessChanged(int toProcess) const;
    void problemChanged(const QString& problem) const;

public slots:
    void onDeviceConnectedChanged(bool connected);

private:
    void setupCallbacks();
    void importAsync(const QList<QUrl>& fileUrls);
    void exportAsync(zorv::PresetListType listType, const std::vector<int>& requested);
    // Reads and checks one chosen file; false, with its log line and notice, when it is not sent.
    bool readPresetFile(const QUrl& url, std::string& document) const;

    void startOperation(int count);
    void endImport();
    void endExport();
    void onAnswerTimedOut(bool import);
    void onExportAnswer(const std::string& presetJson, zorv::PresetListType listType, unsigned int slot);
    void countAnswer();
    void setProblem(const QString& problem);

    IPresetsManager* mPresetsManager;
    PresetsProvider* mPresetsProvider;
    QDir mExportFolder;
    std::atomic<bool> mExportInProgress{false};
    std::atomic<bool> mImportInProgress{false};
    // Set once destruction begins; the workers then leave at once.
    std::atomic<bool> mClosing{false};
    int mPresetsProcessed = 0;
    int mPresetsToProcess = 0;
    int mLastImportedSlot = -1;
    QString mProblem;
    AnswerHandshake mHandshake;
    // Declared last: joined first, while everything the workers touch still exists.
    TransferThread mImportWorker;
    TransferThread mExportWorker;
};
