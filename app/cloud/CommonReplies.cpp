#include "cloud/CommonReplies.h"

#include "log/Logger.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <QSslError>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Set on a reply that capSize aborted.
constexpr char kCutShortProperty[] = "cloudReplyCutShort";

void log(spdlog::level::level_enum level, const std::string& text)
{
    Logger::get().write(LogCategory::Cloud, level, text);
}

} // namespace

void connectCommonReplies(QNetworkReply* reply)
{
    QObject::connect(reply, &QNetworkReply::errorOccurred, reply, [reply](QNetworkReply::NetworkError code) {
        const std::string name = reply->objectName().toStdString();
        log(spdlog::level::warn, name + ": " + "What: " + std::to_string(static_cast<int>(code)) + "Description: " +
                                     reply->errorString().toStdString());
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid())
            log(spdlog::level::debug, name + ": " + "Reply code: " + status.toString().toStdString());
        else
            log(spdlog::level::critical, name + ": " + "No status code available");
    });
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [reply](const QList<QSslError>& errors) {
        const std::string name = reply->objectName().toStdString();
        for (const auto& error : errors)
            log(spdlog::level::critical, name + ": " + "Reply sslError: " + std::to_string(static_cast<int>(error.error())));
    });
}

namespace cloudreply {

void capSize(QNetworkReply* reply, qint64 cap)
{
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, cap](qint64 received, qint64 total) {
        if (received > cap || total > cap) {
            reply->setProperty(kCutShortProperty, true);
            reply->abort();
        }
    });
}

bool wasCutShort(const QNetworkReply* reply)
{
    return reply->property(kCutShortProperty).toBool();
}

bool failedForConnection(const QNetworkReply* reply)
{
    // Qt's codes below 100 are those of the connection itself.
    const auto code = reply->error();
    return code != QNetworkReply::NoError && code < QNetworkReply::ProxyConnectionRefusedError && !wasCutShort(reply);
}

std::optional<QByteArray> readBody(QNetworkReply* reply, qint64 cap)
{
    if (wasCutShort(reply))
        return std::nullopt;
    // A reply that timed out or was aborted is closed: it has no body.
    if (!reply->isOpen())
        return QByteArray();
    QByteArray body = reply->read(cap + 1);
    if (body.size() > cap)
        return std::nullopt;
    return body;
}

std::optional<QJsonObject> readObject(QNetworkReply* reply, qint64 cap)
{
    const auto body = readBody(reply, cap);
    if (!body)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(*body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

int32_t int32At(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (std::trunc(number) != number || number < std::numeric_limits<int32_t>::min() ||
        number > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(number);
}

void hold(SessionReplies& replies, QNetworkReply* reply)
{
    replies.erase(std::remove_if(replies.begin(), replies.end(),
                                 [](const QPointer<QNetworkReply>& held) { return held.isNull(); }),
                  replies.end());
    replies.emplace_back(reply);
}

void release(SessionReplies& replies, QNetworkReply* reply)
{
    replies.erase(std::remove(replies.begin(), replies.end(), reply), replies.end());
}

void abandon(SessionReplies& replies, const QObject* handlers)
{
    auto abandoned = std::move(replies);
    replies.clear();
    for (const QPointer<QNetworkReply>& reply : abandoned) {
        if (!reply)
            continue;
        // The handlers go first, so the abort neither stores nor reports anything.
        QObject::disconnect(reply, nullptr, handlers, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

} // namespace cloudreply
