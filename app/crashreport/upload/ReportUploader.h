#pragma once

#include "crashreport/Delivery.h"
#include "crashreport/upload/ReporterThread.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QNetworkReply;

// Delivers the reports of a crash-report database folder, then its ended release-health sessions, to the
// crash-report service, one at a time, over Qt Network: nothing here waits, so the GUI thread goes on while
// a report is on its way. A report leaves the folder only once the service has taken it (a 2xx answer) or
// refused it for good (a 4xx answer other than 408 and 429); without a network, with a 5xx answer or a
// time-out it stays, and is sent again by the next start (not again in this run, so that a service that is
// down is not hammered). Each report is read into its envelope on the reporter's thread, never on the
// thread that owns the uploader. Build, use and destroy it on one thread with an event loop.
class ReportUploader : public QObject
{
    Q_OBJECT

public:
    struct Limits
    {
        int transferTimeoutMs = 30000;     // from the request to the last byte of the answer
        qint64 maxAnswerBytes = 64 * 1024; // read no further: the answer's status is all that counts
    };

    // The address must be a safe transport (Dsn::isSafeTransport): the caller checks. `thread` is the
    // reporter's thread the envelopes are built on (it must outlive the uploader); none: one of its own.
    ReportUploader(crashreport::Dsn dsn, std::filesystem::path databasePath, Limits limits,
                   QObject* parent = nullptr, ReporterThread* thread = nullptr);
    ReportUploader(crashreport::Dsn dsn, std::filesystem::path databasePath, QObject* parent = nullptr);
    // A report still on its way is abandoned; it stays in the folder.
    ~ReportUploader() override;

    // Queues every report and ended session of the folder not yet tried in this run; sending starts at once
    // if idle.
    void sendPending();
    bool isIdle() const;

signals:
    void delivered(QString eventId);
    // Kept for a later start.
    void deferred(QString eventId, QString reason);
    // Removed without being delivered.
    void discarded(QString eventId, QString reason);
    // Nothing queued and nothing on its way.
    void idle();

private:
    // What the reporter's thread made of one queued file.
    struct Built
    {
        std::optional<crashreport::Envelope> envelope;
        std::string error;
        bool vanished = false; // delivered or removed meanwhile
    };

    void sendNext();
    void onBuilt(std::filesystem::path const& report, Built built);
    void onFinished(QNetworkReply* reply, std::filesystem::path const& report, QString const& eventId);

    crashreport::Dsn mDsn;
    std::filesystem::path mDatabasePath;
    Limits mLimits;
    QNetworkAccessManager mNetwork;
    std::deque<std::filesystem::path> mQueue;
    QSet<QString> mTried;
    QPointer<QNetworkReply> mInFlight;
    bool mBuilding = false;
    std::unique_ptr<ReporterThread> mOwnThread;
    ReporterThread* mThread;
};
