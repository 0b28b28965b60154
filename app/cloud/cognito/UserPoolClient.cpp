#include "cloud/cognito/UserPoolClient.h"

#include "cloud/CommonReplies.h"
#include "cloud/cognito/SrpHandler.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <algorithm>
#include <ctime>
#include <exception>
#include <mutex>

namespace {

constexpr char kTargetPrefix[] = "AWSCognitoIdentityProviderService.";
constexpr char kContentType[] = "application/x-amz-json-1.1";
constexpr qint64 kMaxAnswerBytes = 1024 * 1024;

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string s(const QJsonValue& value)
{
    return value.toString().toStdString();
}

UserPoolError::Type typeOf(const std::string& name)
{
    static const std::pair<const char*, UserPoolError::Type> kTypes[] = {
        {"InvalidPasswordException", UserPoolError::Type::InvalidPassword},
        {"UsernameExistsException", UserPoolError::Type::UsernameExists},
        {"UserLambdaValidationException", UserPoolError::Type::UserLambdaValidation},
        {"CodeMismatchException", UserPoolError::Type::CodeMismatch},
        {"UserNotFoundException", UserPoolError::Type::UserNotFound},
        {"NotAuthorizedException", UserPoolError::Type::NotAuthorized},
    };
    for (const auto& [known, type] : kTypes) {
        if (name == known)
            return type;
    }
    return UserPoolError::Type::Unknown;
}

UserPoolError invalidResponse(const char* message, int status = 0)
{
    UserPoolError error;
    error.type = UserPoolError::Type::InvalidResponse;
    error.exceptionName = "InvalidResponse";
    error.message = message;
    error.httpStatus = status;
    return error;
}

AuthResult authResultOf(const QJsonObject& answer)
{
    const QJsonObject result = answer.value(QLatin1String("AuthenticationResult")).toObject();
    AuthResult auth;
    auth.accessToken = s(result.value(QLatin1String("AccessToken")));
    auth.idToken = s(result.value(QLatin1String("IdToken")));
    auth.refreshToken = s(result.value(QLatin1String("RefreshToken")));
    auth.expiresIn = result.value(QLatin1String("ExpiresIn")).toInt(0);
    return auth;
}

} // namespace

UserPoolClient::UserPoolClient(UserPoolClientIndexProd index, std::shared_ptr<QNetworkAccessManager> manager)
    : mIndex(std::move(index)), mManager(std::move(manager))
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        qRegisterMetaType<AwsRequestError>("AwsRequestError");
        qRegisterMetaType<AuthResult>("AuthResult");
        qRegisterMetaType<IdentityInfo>("IdentityInfo");
        qRegisterMetaType<std::string>("std::string");
    });
}

UserPoolClient::~UserPoolClient() = default;

std::string UserPoolClient::endpointOf(const UserPoolClientIndexProd& index)
{
    if (!index.endpoint.empty())
        return index.endpoint;
    return "https://cognito-idp." + index.region + ".amazonaws.com/";
}

void UserPoolClient::abandonSessionRequests()
{
    // The handler goes first, so the abort reaches no one here.
    cloudreply::abandon(mSessionReplies, this);
}

void UserPoolClient::call(const char* operation, const QJsonObject& body, Handler handler, Scope scope) const
{
    QNetworkRequest request(QUrl(q(endpointOf(mIndex))));
    request.setRawHeader("X-Amz-Target", QByteArray(kTargetPrefix) + operation);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray(kContentType));
    request.setRawHeader("Accept", "application/json");
    request.setTransferTimeout(mIndex.transferTimeoutMs);
    QNetworkReply* reply = mManager->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    cloudreply::capSize(reply, kMaxAnswerBytes);
    if (scope == Scope::Session) {
        cloudreply::hold(mSessionReplies, reply);
    }
    connect(reply, &QNetworkReply::finished, this, [this, reply, handler = std::move(handler)] {
        reply->deleteLater();
        cloudreply::release(mSessionReplies, reply);
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const auto body = cloudreply::readBody(reply, kMaxAnswerBytes);
        QJsonParseError parseError{};
        const QJsonDocument document = body ? QJsonDocument::fromJson(*body, &parseError) : QJsonDocument();
        const bool isObject = body && parseError.error == QJsonParseError::NoError && document.isObject();
        if (!status.isValid()) {
            UserPoolError error;
            error.type = UserPoolError::Type::NetworkConnection;
            error.exceptionName = "NetworkConnection";
            error.message = reply->errorString().toStdString();
            error.retryable = true;
            handler(error, {});
            return;
        }
        const int code = status.toInt();
        if (code < 200 || code >= 300) {
            UserPoolError error;
            error.httpStatus = code;
            error.retryable = code >= 500;
            if (isObject) {
                // "__type" may carry a namespace before '#'.
                std::string name = s(document.object().value(QLatin1String("__type")));
                const auto hash = name.rfind('#');
                if (hash != std::string::npos)
                    name = name.substr(hash + 1);
                error.exceptionName = name;
                error.type = typeOf(name);
                error.message = s(document.object().value(QLatin1String("message")));
            } else {
                error.exceptionName = "HttpError";
            }
            handler(error, {});
            return;
        }
        if (!isObject) {
            handler(invalidResponse("The service's answer is no JSON object", code), {});
            return;
        }
        handler(std::nullopt, document.object());
    });
}

void UserPoolClient::signIn(const std::string& username, const std::string& password) const
{
    auto srp = std::make_shared<const SrpHandler>();
    const std::string srpA = srp->generateEphemeral();
    const QJsonObject body{
        {QStringLiteral("AuthFlow"), QStringLiteral("USER_SRP_AUTH")},
        {QStringLiteral("ClientId"), q(mIndex.clientId)},
        {QStringLiteral("AuthParameters"), QJsonObject{{QStringLiteral("USERNAME"), q(username)},
                                                       {QStringLiteral("SRP_A"), q(srpA)}}},
    };
    call("InitiateAuth", body, [this, srpA, password, srp](const AwsRequestError& error, const QJsonObject& answer) {
        if (error) {
            emit signInResult(error, {});
            return;
        }
        answerChallenge(answer, srpA, password, srp);
    }, Scope::Session);
}

void UserPoolClient::answerChallenge(const QJsonObject& answer, const std::string& srpA, const std::string& password,
                                     std::shared_ptr<const SrpHandler> srp) const
{
    const QJsonObject challenge = answer.value(QLatin1String("ChallengeParameters")).toObject();
    const std::time_t now = std::time(nullptr);
    SrpHandler::ClaimParameters p;
    p.poolName = mIndex.poolName;
    p.username = s(challenge.value(QLatin1String("USERNAME")));
    p.secretBlock = s(challenge.value(QLatin1String("SECRET_BLOCK")));
    p.salt = s(challenge.value(QLatin1String("SALT")));
    p.srpB = s(challenge.value(QLatin1String("SRP_B")));
    p.password = password;
    p.srpA = srpA;
    p.timestamp = srp::claimTimestamp(now);
    if (p.username.empty() || p.secretBlock.empty() || p.salt.empty() || p.srpB.empty()) {
        emit signInResult(invalidResponse("The password challenge lacks a parameter"), {});
        return;
    }
    std::string claim;
    try {
        claim = srp->generateClaim(p);
    } catch (const std::exception& refused) {
        emit signInResult(invalidResponse(refused.what()), {});
        return;
    }
    const QJsonObject body{
        {QStringLiteral("ClientId"), q(mIndex.clientId)},
        {QStringLiteral("ChallengeName"), answer.value(QLatin1String("ChallengeName"))},
        {QStringLiteral("ChallengeResponses"),
         QJsonObject{{QStringLiteral("PASSWORD_CLAIM_SECRET_BLOCK"), q(p.secretBlock)},
                     {QStringLiteral("PASSWORD_CLAIM_SIGNATURE"), q(claim)},
                     {QStringLiteral("USERNAME"), q(p.username)},
                     {QStringLiteral("TIMESTAMP"), q(p.timestamp)}}},
    };
    const std::string username = p.username;
    call("RespondToAuthChallenge", body, [this, username](const AwsRequestError& error, const QJsonObject& reply) {
        if (error) {
            emit signInResult(error, {});
            return;
        }
        AuthResult auth = authResultOf(reply);
        auth.username = username;
        emit signInResult(std::nullopt, auth);
    }, Scope::Session);
}

void UserPoolClient::signUp(const IdentityInfo& info) const
{
    const QJsonObject body{
        {QStringLiteral("ClientId"), q(mIndex.clientId)},
        {QStringLiteral("Username"), q(info.email)},
        {QStringLiteral("Password"), q(info.password)},
        {QStringLiteral("UserAttributes"),
         QJsonArray{QJsonObject{{QStringLiteral("Name"), QStringLiteral("given_name")},
                                {QStringLiteral("Value"), q(info.givenName)}},
                    QJsonObject{{QStringLiteral("Name"), QStringLiteral("family_name")},
                                {QStringLiteral("Value"), q(info.familyName)}}}},
    };
    call("SignUp", body, [this, info](const AwsRequestError& error, const QJsonObject&) {
        if (error)
            emit signUpResult(error, {}, {});
        else
            emit signUpResult(std::nullopt, info.email, info.password);
    });
}

void UserPoolClient::changePassword(const std::string& accessToken, const std::string& previous,
                                    const std::string& proposed) const
{
    call("ChangePassword",
         {{QStringLiteral("AccessToken"), q(accessToken)},
          {QStringLiteral("PreviousPassword"), q(previous)},
          {QStringLiteral("ProposedPassword"), q(proposed)}},
         [this](const AwsRequestError& error, const QJsonObject&) { emit changePasswordResult(error); });
}

void UserPoolClient::resetPassword(const std::string& username) const
{
    call("ForgotPassword", {{QStringLiteral("ClientId"), q(mIndex.clientId)}, {QStringLiteral("Username"), q(username)}},
         [this](const AwsRequestError& error, const QJsonObject&) { emit resetPasswordResult(error); });
}

void UserPoolClient::confirmResetPassword(const std::string& username, const std::string& code,
                                          const std::string& password) const
{
    call("ConfirmForgotPassword",
         {{QStringLiteral("ClientId"), q(mIndex.clientId)},
          {QStringLiteral("Username"), q(username)},
          {QStringLiteral("ConfirmationCode"), q(code)},
          {QStringLiteral("Password"), q(password)}},
         [this](const AwsRequestError& error, const QJsonObject&) { emit confirmResetPasswordResult(error); });
}

void UserPoolClient::revokeToken(const std::string& refreshToken) const
{
    call("RevokeToken", {{QStringLiteral("Token"), q(refreshToken)}, {QStringLiteral("ClientId"), q(mIndex.clientId)}},
         [this](const AwsRequestError& error, const QJsonObject&) { emit revokeTokenResult(error); });
}

void UserPoolClient::refreshToken(const std::string& refreshToken) const
{
    const QJsonObject body{
        {QStringLiteral("AuthFlow"), QStringLiteral("REFRESH_TOKEN_AUTH")},
        {QStringLiteral("AuthParameters"), QJsonObject{{QStringLiteral("REFRESH_TOKEN"), q(refreshToken)}}},
        {QStringLiteral("ClientId"), q(mIndex.clientId)},
    };
    call("InitiateAuth", body, [this](const AwsRequestError& error, const QJsonObject& answer) {
        if (error) {
            emit refreshTokensResult(error, {});
            return;
        }
        AuthResult auth = authResultOf(answer);
        auth.refreshToken.clear();
        emit refreshTokensResult(std::nullopt, auth);
    }, Scope::Session);
}

void UserPoolClient::globalSignOut(const std::string& accessToken) const
{
    call("GlobalSignOut", {{QStringLiteral("AccessToken"), q(accessToken)}},
         [this](const AwsRequestError& error, const QJsonObject&) { emit globalSignOutResult(error); });
}

void UserPoolClient::deleteUser(const std::string& accessToken) const
{
    call("DeleteUser", {{QStringLiteral("AccessToken"), q(accessToken)}},
         [this](const AwsRequestError& error, const QJsonObject&) { emit deleteUserResult(error); });
}

void UserPoolClient::getUserData(const std::string& accessToken) const
{
    call("GetUser", {{QStringLiteral("AccessToken"), q(accessToken)}},
         [this](const AwsRequestError& error, const QJsonObject& answer) {
             if (error) {
                 emit getUserDataResult(error, {}, {});
                 return;
             }
             IdentityInfo info;
             std::string userId;
             for (const auto& value : answer.value(QLatin1String("UserAttributes")).toArray()) {
                 const QJsonObject attribute = value.toObject();
                 const QString name = attribute.value(QLatin1String("Name")).toString();
                 const std::string text = s(attribute.value(QLatin1String("Value")));
                 if (name == QLatin1String("given_name"))
                     info.givenName = text;
                 else if (name == QLatin1String("family_name"))
                     info.familyName = text;
                 else if (name == QLatin1String("preferred_username"))
                     userId = text;
             }
             emit getUserDataResult(std::nullopt, info, userId);
         },
         Scope::Session);
}
