// The hosted sign-in pages: the code exchange, the refresh-token grant, the token replies and their id
// token's claims, the account deletion of hosted sign-ins and the scripted login.
#include "cloud/TokenProvider.h"

#include "cloud/CloudLog.h"
#include "cloud/CommonReplies.h"
#include "notifications/SnackbarMessageMailboxBackend.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkReply>
#include <QUrlQuery>

#include <algorithm>

namespace {

constexpr qint64 kMaxTokenReplyBytes = 256 * 1024;

std::optional<QJsonObject> toJson(const QByteArray& bytes, QString* failure)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        *failure = QStringLiteral("Failed to parse json object: ") + error.errorString();
        return std::nullopt;
    }
    if (!document.isObject()) {
        *failure = QStringLiteral("Failed to parse json object: not an object");
        return std::nullopt;
    }
    return document.object();
}

} // namespace

void TokenProvider::setGenericHeaders(QNetworkRequest& request) const
{
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::UserAgentHeader, mConstants.userAgent);
    request.setRawHeader("Accept", "application/json");
    request.setTransferTimeout(mConfig.transferTimeoutMs);
}

QNetworkRequest TokenProvider::tokenEndpointRequest() const
{
    QNetworkRequest request(mAddresses->url(cloudaddress::ServiceAddresses::Service::SignIn, "/oauth2/token"));
    setGenericHeaders(request);
    return request;
}

void TokenProvider::newSignInAttempt()
{
    mSignInAttempt = SignInAttempt::make();
    emit signInAttemptChanged();
}

QNetworkReply* TokenProvider::loginRequest(const QNetworkRequest& request)
{
    QNetworkReply* reply = mNetworkManager->get(request);
    reply->setObjectName(QStringLiteral("QNetworkReply *TokenProvider::loginRequest(const QNetworkRequest &)"));
    connectCommonReplies(reply);
    cloudreply::capSize(reply, kMaxTokenReplyBytes);
    return reply;
}

QNetworkReply* TokenProvider::codeRequest(const QNetworkRequest& request, const QByteArray& body)
{
    QNetworkReply* reply = mNetworkManager->post(request, body);
    reply->setObjectName(
        QStringLiteral("QNetworkReply *TokenProvider::codeRequest(const QNetworkRequest &, const QByteArray &)"));
    connectCommonReplies(reply);
    cloudreply::capSize(reply, kMaxTokenReplyBytes);
    return reply;
}

QNetworkReply* TokenProvider::tokenRequest(const QNetworkRequest& request, const QByteArray& body)
{
    QNetworkReply* reply = mNetworkManager->post(request, body);
    reply->setObjectName(
        QStringLiteral("QNetworkReply *TokenProvider::tokenRequest(const QNetworkRequest &, const QByteArray &)"));
    connectCommonReplies(reply);
    cloudreply::capSize(reply, kMaxTokenReplyBytes);
    return reply;
}

QNetworkReply* TokenProvider::holdForSession(QNetworkReply* reply)
{
    cloudreply::hold(mSessionReplies, reply);
    return reply;
}

void TokenProvider::releaseFromSession(QNetworkReply* reply)
{
    cloudreply::release(mSessionReplies, reply);
}

void TokenProvider::abandonSessionRequests()
{
    mUserPoolClient->abandonSessionRequests();
    // This provider's handlers go first: the abort neither stores nor reports anything.
    cloudreply::abandon(mSessionReplies, this);
}

void TokenProvider::requestTokensByOAuth2Code(const QUrl& codeArray)
{
    if (mCodeExchangeReply && mCodeExchangeReply->isRunning()) {
        cloudlog::warn("Tokens are already being requested");
        return;
    }
    // Only the redirect of the sign-in this editor started is taken: right scheme and host, the state it
    // sent, and one code.
    const QByteArray code = signin::codeOfRedirect(codeArray, mSignInAttempt.state);
    if (code.isEmpty()) {
        cloudlog::warn("Sign-in redirect ignored: it does not belong to a sign-in of this editor");
        return;
    }
    const QByteArray verifier = mSignInAttempt.verifier;
    // A redirect is good for one exchange only.
    newSignInAttempt();
    mTokenType = TokenType::OAuth2;
    const QByteArray body = mConstants.authorizationCodeBody + QUrl::toPercentEncoding(QString::fromUtf8(code)) +
                            "&code_verifier=" + verifier;
    QNetworkReply* reply = holdForSession(tokenRequest(tokenEndpointRequest(), body));
    mCodeExchangeReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        releaseFromSession(reply);
        mCodeExchangeReply = nullptr;
        // An answer without usable tokens fails the exchange as a network error does: once.
        if (!processTokenReply(reply, true)) {
            mExchangeFailedForNetwork = cloudreply::failedForConnection(reply);
            mSignInProblem = mExchangeFailedForNetwork
                                 ? tr("The cloud could not be reached. Check your internet connection, then sign in "
                                      "again.")
                                 : tr("The sign-in in the browser did not complete. Please sign in again.");
            emit tokensRequestFailed();
        }
    });
}

bool TokenProvider::processTokenReply(QNetworkReply* reply, bool forgetOnFailure)
{
    QString failure;
    const auto body = cloudreply::readBody(reply, kMaxTokenReplyBytes);
    std::optional<QJsonObject> object;
    if (!body)
        failure = QStringLiteral("Token response is too large");
    else
        object = toJson(*body, &failure);
    if (object) {
        const QString error = object->value(QLatin1String("error")).toString();
        if (!error.isEmpty())
            failure = error;
    }
    if (failure.isEmpty()) {
        for (auto step : {&TokenProvider::parseAndStoreIdToken, &TokenProvider::parseAndStoreAccessToken,
                          &TokenProvider::parseAndStoreRefreshToken}) {
            if (auto stepFailure = (this->*step)(*object)) {
                failure = *stepFailure;
                break;
            }
        }
    }
    if (!failure.isEmpty()) {
        if (forgetOnFailure)
            forgetTokens();
        cloudlog::error("Tokens processing failed: " + failure.toStdString());
        return false;
    }
    startRefreshTimer();
    emit idTokenChanged(mIdToken);
    emit accessTokenChanged(mAccessToken);
    emit refreshTokenChanged(mRefreshToken);
    emit allTokensReceived();
    saveTokens();
    return true;
}

std::optional<QString> TokenProvider::parseAndStoreIdToken(const QJsonObject& object)
{
    const QString token = object.value(QLatin1String("id_token")).toString();
    if (token.isEmpty())
        return QStringLiteral("Token response does not contain an id_token");
    QString failure;
    const QByteArray payload = decodeJwtPayload(token, &failure);
    if (!failure.isEmpty())
        return failure;
    const auto claims = toJson(payload, &failure);
    if (!claims)
        return failure;
    const QString vkId = claims->value(QLatin1String("vk-id")).toString();
    if (!vkId.isEmpty()) {
        setUsername(vkId.toUtf8());
        cloudlog::debug("Using 'vk-id' as a user id");
    } else {
        setUsername(claims->value(QLatin1String("sub")).toString().toUtf8());
        cloudlog::debug("Using 'sub' as a user id");
    }
    mIdToken = token.toUtf8();
    mGivenName = claims->value(QLatin1String("given_name")).toString().toUtf8();
    mFamilyName = claims->value(QLatin1String("family_name")).toString().toUtf8();
    mEmail = claims->value(QLatin1String("email")).toString().toUtf8();
    mExpireTime = cloudreply::int32At(*claims, "exp");
    cloudlog::debug("Acquired user id: " + mUsername.toStdString());
    return std::nullopt;
}

std::optional<QString> TokenProvider::parseAndStoreAccessToken(const QJsonObject& object)
{
    const QString token = object.value(QLatin1String("access_token")).toString();
    if (token.isEmpty())
        return QStringLiteral("Token response does not contain an access_token");
    mAccessToken = token.toUtf8();
    return std::nullopt;
}

std::optional<QString> TokenProvider::parseAndStoreRefreshToken(const QJsonObject& object)
{
    if (object.contains(QLatin1String("refresh_token"))) {
        mRefreshToken = object.value(QLatin1String("refresh_token")).toString().toUtf8();
        return std::nullopt;
    }
    if (mIdToken.isEmpty() || mAccessToken.isEmpty())
        return QStringLiteral("Token response does not contain a refresh_token");
    return std::nullopt;
}

QByteArray TokenProvider::decodeJwtPayload(const QString& token, QString* failure)
{
    const QStringList parts = token.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() < 3) {
        *failure = QStringLiteral("Invalid JWT token format");
        return {};
    }
    QByteArray payload = parts[1].toUtf8();
    payload.replace('-', '+').replace('_', '/');
    while (payload.size() % 4 != 0)
        payload.append('=');
    return QByteArray::fromBase64(payload);
}

void TokenProvider::deleteUser()
{
    if (mTokenType == TokenType::Aws) {
        mUserPoolClient->deleteUser(mAccessToken.toStdString());
        return;
    }
    QNetworkRequest request(
        mAddresses->url(cloudaddress::ServiceAddresses::Service::UserService, "/request-user-deletion"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("X-Client-Name", mConstants.clientName);
    request.setRawHeader("X-Client-Version", mConfig.appVersion.toUtf8());
    request.setRawHeader("Accept", "application/json");
    request.setRawHeader("Authorization", "Bearer " + mIdToken);
    request.setTransferTimeout(mConfig.transferTimeoutMs);
    QNetworkReply* reply = mNetworkManager->post(request, QByteArray());
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            cloudlog::error("Account deletion request failed: " + reply->errorString().toStdString());
            return;
        }
        forgetTokens();
        Singleton<SnackbarMessageMailboxBackend>::getInstance().notify(MailboxEventType::AccountWillBeDeleted);
        cloudlog::debug("Account will be deleted within 30 days");
    });
}

void TokenProvider::acquire(const QByteArray& username, const QByteArray& password)
{
    struct State
    {
        QByteArray pair;
        QByteArray csrf;
        QByteArray username;
        QByteArray password;
    };
    auto state = std::make_shared<State>(State{{}, {}, username, password});

    QUrl loginUrl = mAddresses->url(cloudaddress::ServiceAddresses::Service::SignIn, {});
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("client_id"), mConfig.oauthClientId);
    query.addQueryItem(QStringLiteral("redirect_uri"), QString::fromUtf8(mConstants.redirectUri));
    query.addQueryItem(QStringLiteral("scope"), QStringLiteral("openid+profile"));
    query.addQueryItem(QStringLiteral("code_challenge"), QString::fromUtf8(mSignInAttempt.challenge));
    query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    query.addQueryItem(QStringLiteral("state"), QString::fromUtf8(mSignInAttempt.state));
    if (!loginUrl.isEmpty())
        loginUrl.setQuery(query);
    QNetworkRequest loginPage(loginUrl);
    setGenericHeaders(loginPage);

    QNetworkReply* first = holdForSession(loginRequest(loginPage));
    connect(first, &QNetworkReply::finished, this, [this, first, state] {
        first->deleteLater();
        releaseFromSession(first);
        if (!state->pair.isEmpty())
            return;
        const auto cookies = first->header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>();
        if (cookies.isEmpty())
            return;
        state->pair = cookies.front().toRawForm(QNetworkCookie::NameAndValueOnly);
        state->csrf = cookies.front().value();
        const QByteArray body = "username=" + QUrl::toPercentEncoding(QString::fromUtf8(state->username)) +
                                "&password=" + QUrl::toPercentEncoding(QString::fromUtf8(state->password)) +
                                "&_csrf=" + QUrl::toPercentEncoding(QString::fromUtf8(state->csrf));
        QNetworkRequest form(mAddresses->url(cloudaddress::ServiceAddresses::Service::SignIn,
                                             mConstants.loginPathAndQuery + mSignInAttempt.query()));
        setGenericHeaders(form);
        form.setRawHeader("Cookie", state->pair);
        QNetworkReply* second = holdForSession(codeRequest(form, body));
        connect(second, &QNetworkReply::finished, this, [this, second] {
            second->deleteLater();
            releaseFromSession(second);
            if (second->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 302)
                return;
            requestTokensByOAuth2Code(QUrl(second->header(QNetworkRequest::LocationHeader).toString()));
        });
    });
}
