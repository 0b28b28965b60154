#include "crashreport/upload/ReportUploader.h"

#include "crashreport/CrashReport.h"

#include <QByteArray>
#include <QMetaObject>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <system_error>
#include <utility>
#include <vector>

namespace {

QString nameOf(std::filesystem::path const& report)
{
    return QString::fromStdString(report.stem().string());
}

} // namespace

ReportUploader::ReportUploader(crashreport::Dsn dsn, std::filesystem::path databasePath, Limits limits,
                               QObject* parent, ReporterThread* thread)
    : QObject(parent), mDsn(std::move(dsn)), mDatabasePath(std::move(databasePath)), mLimits(limits),
      mOwnThread(thread == nullptr ? std::make_unique<ReporterThread>() : nullptr),
      mThread(thread == nullptr ? mOwnThread.get() : thread)
{
    // A report goes straight to the service: a proxy would see the log text it carries.
    mNetwork.setProxy(QNetworkProxy::NoProxy);
}

ReportUploader::ReportUploader(crashreport::Dsn dsn, std::filesystem::path databasePath, QObject* parent)
    : ReportUploader(std::move(dsn), std::move(databasePath), Limits{}, parent)
{
}

ReportUploader::~ReportUploader()
{
    // No build may still be about to answer this object: what it posted back is dropped with it.
    if (mOwnThread) {
        mOwnThread.reset();
    } else {
        mThread->drain();
    }
    if (mInFlight) {
        mInFlight->disconnect(this);
        mInFlight->abort();
        delete mInFlight.data();
    }
}

void ReportUploader::sendPending()
{
    std::vector<std::filesystem::path> files = crashreport::pendingReports(mDatabasePath);
    // Sessions of earlier runs follow their reports; the open one goes once it has ended, with a later start.
    for (auto& session : crashreport::pendingSessions(mDatabasePath, crashreport::openSessionId())) {
        files.push_back(std::move(session));
    }
    for (std::filesystem::path const& report : files) {
        QString const id = nameOf(report);
        if (mTried.contains(id)) {
            continue;
        }
        mTried.insert(id);
        mQueue.push_back(report);
    }
    sendNext();
}

bool ReportUploader::isIdle() const
{
    return !mInFlight && !mBuilding && mQueue.empty();
}

void ReportUploader::sendNext()
{
    if (mInFlight || mBuilding) {
        return;
    }
    if (mQueue.empty()) {
        emit idle();
        return;
    }
    std::filesystem::path const report = mQueue.front();
    mQueue.pop_front();
    mBuilding = true;
    // Reading the report and its copied logs is file work: it goes to the reporter's thread, and the
    // envelope comes back here. One at a time, so the reports keep their order.
    mThread->post([this, report, dsn = mDsn] {
        Built built;
        bool const session = report.parent_path().filename() == crashreport::kSessionsFolder;
        built.envelope = session ? crashreport::buildSessionEnvelope(dsn, report, built.error)
                                 : crashreport::buildEnvelope(dsn, report, built.error);
        if (!built.envelope) {
            std::error_code ignored;
            built.vanished = !std::filesystem::exists(report, ignored);
            if (!built.vanished) {
                crashreport::removeReport(report);
            }
        }
        QMetaObject::invokeMethod(
            this, [this, report, built = std::move(built)]() mutable { onBuilt(report, std::move(built)); },
            Qt::QueuedConnection);
    });
}

void ReportUploader::onBuilt(std::filesystem::path const& report, Built built)
{
    mBuilding = false;
    QString const id = nameOf(report);
    if (!built.envelope) {
        if (!built.vanished) {
            emit discarded(id, QString::fromStdString(built.error));
        }
        sendNext();
        return;
    }
    QNetworkRequest request(QUrl(QString::fromStdString(mDsn.envelopeUrl())));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-sentry-envelope"));
    request.setRawHeader(QByteArrayLiteral("X-Sentry-Auth"), QByteArray::fromStdString(mDsn.authHeader()));
    // Never follow a redirect: the envelope goes to the configured service or nowhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = mNetwork.post(request, QByteArray::fromStdString(built.envelope->body));
    // Qt stops reading from the connection once about this much waits unread.
    reply->setReadBufferSize(mLimits.maxAnswerBytes + 1);
    mInFlight = reply;
    // A limit on the whole transfer, not on a pause in it: a service that answers a byte at a time
    // would otherwise hold the queue for as long as it likes. The timer goes with the reply.
    QTimer::singleShot(mLimits.transferTimeoutMs, reply, [reply] {
        reply->setProperty("timedOut", true);
        reply->abort();
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        // Only the status matters: an answer that goes on and on is cut short.
        if (reply->bytesAvailable() > mLimits.maxAnswerBytes) {
            reply->setProperty("oversized", true);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, report, id] { onFinished(reply, report, id); });
}

void ReportUploader::onFinished(QNetworkReply* reply, std::filesystem::path const& report,
                                QString const& eventId)
{
    reply->deleteLater();
    mInFlight.clear();
    int const status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool const oversized = reply->property("oversized").toBool();
    bool const timedOut = reply->property("timedOut").toBool();
    if (status >= 200 && status < 300) {
        crashreport::removeReport(report);
        emit delivered(eventId);
    } else if (status >= 400 && status < 500 && status != 408 && status != 429) {
        crashreport::removeReport(report);
        emit discarded(eventId, QStringLiteral("status %1").arg(status));
    } else {
        QString const reason = oversized    ? QStringLiteral("the answer was too large")
                               : timedOut   ? QStringLiteral("no whole answer within %1 ms").arg(mLimits.transferTimeoutMs)
                               : status > 0 ? QStringLiteral("status %1").arg(status)
                                            : reply->errorString();
        emit deferred(eventId, reason);
    }
    sendNext();
}
