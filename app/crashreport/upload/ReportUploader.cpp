#include "crashreport/upload/ReportUploader.h"

#include "crashreport/CrashReport.h"

#include <QByteArray>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <utility>
#include <vector>

namespace {

QString nameOf(std::filesystem::path const& report)
{
    return QString::fromStdString(report.stem().string());
}

} // namespace

ReportUploader::ReportUploader(crashreport::Dsn dsn, std::filesystem::path databasePath, Limits limits,
                               QObject* parent)
    : QObject(parent), mDsn(std::move(dsn)), mDatabasePath(std::move(databasePath)), mLimits(limits)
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
    if (!mInFlight) {
        sendNext();
    }
}

bool ReportUploader::isIdle() const
{
    return !mInFlight && mQueue.empty();
}

void ReportUploader::sendNext()
{
    while (!mQueue.empty()) {
        std::filesystem::path const report = mQueue.front();
        mQueue.pop_front();
        QString const id = nameOf(report);
        std::string error;
        bool const session = report.parent_path().filename() == crashreport::kSessionsFolder;
        std::optional<crashreport::Envelope> envelope =
            session ? crashreport::buildSessionEnvelope(mDsn, report, error)
                    : crashreport::buildEnvelope(mDsn, report, error);
        if (!envelope) {
            std::error_code ignored;
            if (!std::filesystem::exists(report, ignored)) {
                continue; // delivered or removed meanwhile
            }
            crashreport::removeReport(report);
            emit discarded(id, QString::fromStdString(error));
            continue;
        }
        QNetworkRequest request(QUrl(QString::fromStdString(mDsn.envelopeUrl())));
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-sentry-envelope"));
        request.setRawHeader(QByteArrayLiteral("X-Sentry-Auth"),
                             QByteArray::fromStdString(mDsn.authHeader()));
        // Never follow a redirect: the envelope goes to the configured service or nowhere.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* reply = mNetwork.post(request, QByteArray::fromStdString(envelope->body));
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
                return;
            }
        });
        connect(reply, &QNetworkReply::finished, this,
                [this, reply, report, id] { onFinished(reply, report, id); });
        return;
    }
    emit idle();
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
