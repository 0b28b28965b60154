#pragma once

#include "library/TransferWorker.h"
#include "library/UserIRListModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVector>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

class IUserIRsManager;

// The user impulse responses on the device: their list kept in step with the device, the import of WAV and
// AIFF files, removals, moves, and the user's selection and current IR in the list. An import runs on a
// worker thread of this object's own that hands the files over one at a time, each after the device
// answered the previous one (at most the answer time-out). GUI thread, except the worker.
class UserIRs : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UserIRListModel* model READ model CONSTANT)
    Q_PROPERTY(QVector<int> indicesOfSelectedIRs READ indicesOfSelectedIRs NOTIFY indicesOfSelectedIRsChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE selectIR NOTIFY currentIndexChanged)
    Q_PROPERTY(QString irQuarneId READ getUserIRQuarneId CONSTANT)
    // What went wrong in the last import beyond the files the device does not take (those have their
    // notice), in the player's words with what to do next; empty when nothing did. Cleared by the next one.
    Q_PROPERTY(QString problem READ problem NOTIFY problemChanged)

public:
    // The unit id under which user impulse responses appear in the catalogue; node ids of such units carry
    // it, followed by any suffix the graph adds.
    inline static const QString kQuarneId = QStringLiteral("ACD_UserIRZQV");
    // The converter refuses larger files unread; reading them into memory would only cost.
    static constexpr qint64 kMaxIRFileBytes = 50ll * 1024 * 1024;
    // Conversion happens before the device is asked, so an answer may take a while.
    static constexpr std::chrono::milliseconds kDefaultAnswerTimeout{30000};

    // The manager is not owned and must outlive this object; without one nothing is subscribed or sent.
    explicit UserIRs(IUserIRsManager* manager,
                     std::chrono::milliseconds answerTimeout = kDefaultAnswerTimeout);
    // Ends a running import and joins its worker.
    ~UserIRs() override;

    UserIRs(const UserIRs&) = delete;
    UserIRs& operator=(const UserIRs&) = delete;

    UserIRListModel* model() { return &mModel; }
    const QVector<int>& indicesOfSelectedIRs() const { return mSelectedRows; }
    int currentIndex() const { return mCurrentIndex; }
    QString problem() const { return mProblem; }

    // Files whose URL ends with ".wav" or ".aif", in any letter case. Ignored while an import runs.
    Q_INVOKABLE void import(QList<QUrl> fileUrls);
    // Whether import takes the file (what a drop on the impulse-response list may offer).
    Q_INVOKABLE bool takesFile(const QUrl& fileUrl) const;
    Q_INVOKABLE void removeSelected();
    // `sourceIndex` is the slot of the dragged IR, `destinationIndex` the row before which it is dropped.
    Q_INVOKABLE void move(uint sourceIndex, uint destinationIndex);
    Q_INVOKABLE void resetSelectedIRs();
    // Toggles one row; the first selected row stays.
    Q_INVOKABLE void addIRToSelection(int index);
    // Selects the range from the anchor to the row.
    Q_INVOKABLE void addManyIRsToSelection(int index);
    Q_INVOKABLE void selectIR(int index);
    Q_INVOKABLE QString getUserIRQuarneId() const { return kQuarneId; }

    // Ends a running import at once.
    void interruptImport();

signals:
    void currentIndexChanged(int index);
    void indicesOfSelectedIRsChanged(QVector<int> indices);
    void problemChanged(const QString& problem);

public slots:
    void onIsDeviceConnectedChanged(bool isConnected);

private:
    void onReceived(const std::vector<zorv::UserIRListEntry>& list);
    void onAdded(const std::string& name);
    void onMoved(unsigned from, unsigned to);
    void onRemoved(unsigned slot);
    void onAddFailed();
    void onLimitReached();

    void importAsync(const std::vector<QUrl>& fileUrls);
    // Reads one file; false, with its log lines, when it cannot be read or is too large.
    bool readFile(const QUrl& url, QString& name, QByteArray& data);
    void checkImportForCompletion();
    // A file the worker could not read: counted, but it is no answer of the device, so the worker is not
    // woken (it is not waiting for one, and a late wake would end the wait for the next file).
    void countUnreadFile();
    void onAnswerTimedOut();
    void wakeWorker();
    void setProblem(const QString& problem);

    void continueIRMoving(unsigned last);
    void processIndicesAndMove(unsigned source, unsigned destination);
    void requestToMove(unsigned from, unsigned to);
    void finishMoveStep(unsigned last);
    void setCurrentIndex(int index);

    IUserIRsManager* mManager;
    UserIRListModel mModel;
    QVector<int> mSelectedRows;
    int mPendingMoves = 0;
    int mCurrentIndex = -1;
    int mAnchor = -1;
    QString mProblem;
    AnswerHandshake mHandshake;
    std::atomic<bool> mImportHadFailures{false};
    std::atomic<bool> mClosing{false};
    // Declared last: joined first, while everything the worker touches still exists.
    TransferThread mImportWorker;
};
