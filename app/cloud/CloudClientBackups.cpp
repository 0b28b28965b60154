// Device backups kept in the cloud: upload, list, fetch for a restore, delete.
#include "cloud/CloudClient.h"

#include "cloud/CloudLog.h"
#include "cloud/CommonReplies.h"
#include "notifications/SnackbarMessageMailboxBackend.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QQmlEngine>

namespace {

constexpr char kProductFamily[] = "calvex";
// A backup of the whole device, in Base64 inside its JSON answer.
constexpr qint64 kMaxBackupReplyBytes = 64 * 1024 * 1024;

SnackbarMessageMailboxBackend& notices()
{
    return Singleton<SnackbarMessageMailboxBackend>::getInstance();
}

} // namespace

CloudBackupRequest* CloudClient::makeBackupRequest(QString title)
{
    auto* request = new CloudBackupRequest(title);
    QQmlEngine::setObjectOwnership(request, QQmlEngine::JavaScriptOwnership);
    connect(request, &CloudBackupRestoreRequest::dataChanged, request,
            [this, request, title] { saveBackup(title, request->data()); }, Qt::DirectConnection);
    return request;
}

void CloudClient::saveBackup(QString title, QByteArray data)
{
    const QJsonObject body{{QStringLiteral("user-id"), userId()},
                           {QStringLiteral("product-family"), QLatin1String(kProductFamily)},
                           {QStringLiteral("title"), title},
                           {QStringLiteral("data"), QString::fromLatin1(data.toBase64())}};
    QNetworkReply* reply = send("POST", apiRequest("/tone-backup/save"), QJsonDocument(body).toJson(QJsonDocument::Indented));
    reply->setObjectName(QStringLiteral("void CloudClient::saveBackup(const QString &, const QByteArray &)"));
    connectCommonReplies(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onSaveBackupReply(reply); });
}

void CloudClient::onSaveBackupReply(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        cloudlog::error(reply->errorString().toStdString());
        notices().notify(MailboxEventType::BackupFailed);
        emit backupFailed();
        return;
    }
    emit backupSaved();
    notices().notify(MailboxEventType::BackupSuccessful);
}

void CloudClient::requestBackupsList()
{
    requestBackupsList(0);
}

void CloudClient::requestBackupsList(int nextTimestamp)
{
    const QJsonObject body{{QStringLiteral("user-id"), userId()},
                           {QStringLiteral("product-family"), QLatin1String(kProductFamily)},
                           {QStringLiteral("next-timestamp"), nextTimestamp}};
    QNetworkReply* reply = send("POST", apiRequest("/tone-backup/list"), QJsonDocument(body).toJson(QJsonDocument::Indented));
    reply->setObjectName(QStringLiteral("void CloudClient::requestBackupsList(int)"));
    connectCommonReplies(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onBackupsListReply(reply); });
}

void CloudClient::onBackupsListReply(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        cloudlog::error(reply->errorString().toStdString());
        return;
    }
    const auto object = cloudreply::readObject(reply);
    if (!object) {
        cloudlog::error("The cloud backups list answer is not a JSON object");
        return;
    }
    mBackupsList.reset(backupsFrom(*object));
    emit backupsListChanged(object->toVariantMap());
}

void CloudClient::executeRestoreRequest(CloudRestoreRequest* request)
{
    if (!request)
        return;
    QPointer<CloudRestoreRequest> guarded(request);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &CloudClient::backupReceived, this, [this, guarded, connection](QByteArray data) {
        disconnect(*connection);
        mPendingRestores.erase(std::remove(mPendingRestores.begin(), mPendingRestores.end(), *connection),
                               mPendingRestores.end());
        if (guarded)
            guarded->setData(data);
    });
    mPendingRestores.push_back(*connection);
    emit restoreStarted();
    getBackup(request->timestamp());
}

void CloudClient::getBackup(int timestamp)
{
    QNetworkReply* reply = send("GET", apiRequest("/tone-backup/backup/" + QUrl::toPercentEncoding(userId()) + "/" +
                                                  QByteArray::number(timestamp)),
                                 {}, kMaxBackupReplyBytes);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onBackupReply(reply); });
}

void CloudClient::onBackupReply(QNetworkReply* reply)
{
    reply->deleteLater();
    std::optional<QJsonObject> object;
    if (reply->error() == QNetworkReply::NoError)
        object = cloudreply::readObject(reply, kMaxBackupReplyBytes);
    if (!object) {
        cloudlog::error(reply->error() != QNetworkReply::NoError ? reply->errorString().toStdString()
                                                                 : std::string("The cloud backup answer is not a JSON object"));
        notices().notify(MailboxEventType::RestoreFailed);
        emit restoreFailed();
        for (auto& pending : mPendingRestores)
            disconnect(pending);
        mPendingRestores.clear();
        return;
    }
    emit backupReceived(QByteArray::fromBase64(object->value(QLatin1String("data")).toString().toLatin1()));
}

void CloudClient::deleteBackup(int timestamp)
{
    QNetworkReply* reply = send("DELETE", apiRequest("/tone-backup/backup/" + QUrl::toPercentEncoding(userId()) + "/" +
                                                     QByteArray::number(timestamp)));
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onDeleteBackupReply(reply); });
}

void CloudClient::onDeleteBackupReply(QNetworkReply* reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        cloudlog::error(reply->errorString().toStdString());
        return;
    }
    emit backupDeleted();
    requestBackupsList(0);
}
