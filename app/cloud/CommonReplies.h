#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>

#include <cstdint>
#include <optional>
#include <vector>

// Logs a cloud reply's network error, HTTP status and TLS errors under the reply's object name (the
// signature of the operation that sent it). Only logs; the caller keeps every other duty.
void connectCommonReplies(QNetworkReply* reply);

namespace cloudreply {

// No answer of the cloud services is larger; a reply that grows beyond its cap is aborted.
constexpr qint64 kMaxReplyBytes = 8 * 1024 * 1024;

// Aborts the reply as soon as it announces or delivers more than the cap.
void capSize(QNetworkReply* reply, qint64 cap = kMaxReplyBytes);
// Whether `capSize` aborted the reply: its error then says "cancelled", though the connection was fine.
bool wasCutShort(const QNetworkReply* reply);
// Whether the reply failed for its connection (no host, refused, timed out, ...), not for its answer.
bool failedForConnection(const QNetworkReply* reply);
// The whole body, or nothing when it is larger than the cap.
std::optional<QByteArray> readBody(QNetworkReply* reply, qint64 cap = kMaxReplyBytes);
// The body as a JSON object; nothing for a body that is too large, not JSON, or no object.
std::optional<QJsonObject> readObject(QNetworkReply* reply, qint64 cap = kMaxReplyBytes);
// The whole number at `key`; 0 when it is missing, not a number, fractional or beyond 32 bits.
int32_t int32At(const QJsonObject& object, const char* key);

// The replies of a sign-in session, held until they finish or the session is abandoned.
using SessionReplies = std::vector<QPointer<QNetworkReply>>;
// Adds `reply`, dropping the held replies that are gone.
void hold(SessionReplies& replies, QNetworkReply* reply);
// Removes `reply`.
void release(SessionReplies& replies, QNetworkReply* reply);
// Empties the list and aborts each held reply that still exists, after disconnecting its signals from
// `handlers` so that the abort reaches none of them; the replies are deleted later.
void abandon(SessionReplies& replies, const QObject* handlers);

} // namespace cloudreply
