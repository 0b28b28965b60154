#pragma once

#include "cloud/cognito/UserPoolTypes.h"

#include <QJsonObject>
#include <QObject>

#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

// A thin client of the user pool's public JSON API: each operation sends its request and ends in exactly
// one emission of its result signal. Nothing here is logged: requests carry passwords, codes and tokens.
// GUI thread.
class UserPoolClient : public QObject
{
    Q_OBJECT

public:
    UserPoolClient(UserPoolClientIndexProd index, std::shared_ptr<QNetworkAccessManager> manager);
    ~UserPoolClient() override;

    void signIn(const std::string& username, const std::string& password) const;
    void signUp(const IdentityInfo& info) const;
    void changePassword(const std::string& accessToken, const std::string& previous, const std::string& proposed) const;
    void resetPassword(const std::string& username) const;
    void confirmResetPassword(const std::string& username, const std::string& code, const std::string& password) const;
    void revokeToken(const std::string& refreshToken) const;
    void refreshToken(const std::string& refreshToken) const;
    void globalSignOut(const std::string& accessToken) const;
    void deleteUser(const std::string& accessToken) const;
    void getUserData(const std::string& accessToken) const;

    // Drops the requests whose answers open or renew a session (sign-in, refresh, user data): they are
    // aborted and their result signals are never emitted. For a sign-out.
    void abandonSessionRequests();

    // The service address the index names.
    static std::string endpointOf(const UserPoolClientIndexProd& index);

signals:
    void signInResult(const AwsRequestError&, const AuthResult& authResult = {}) const;
    void signUpResult(const AwsRequestError&, const std::string& email = {}, const std::string& password = {}) const;
    void refreshTokensResult(const AwsRequestError&, const AuthResult& authResult = {}) const;
    void changePasswordResult(const AwsRequestError&) const;
    void resetPasswordResult(const AwsRequestError&) const;
    void confirmResetPasswordResult(const AwsRequestError&) const;
    void globalSignOutResult(const AwsRequestError&) const;
    void deleteUserResult(const AwsRequestError&) const;
    void revokeTokenResult(const AwsRequestError&) const;
    void getUserDataResult(const AwsRequestError&, const IdentityInfo& info = {}, const std::string& userID = {}) const;

private:
    using Handler = std::function<void(const AwsRequestError&, const QJsonObject&)>;
    enum class Scope
    {
        Account, // an account operation: its answer holds no session
        Session, // its answer opens or renews the session
    };
    // Sends one operation; the handler runs once with either an error or the answer's object, unless a
    // session operation is abandoned first.
    void call(const char* operation, const QJsonObject& body, Handler handler, Scope scope = Scope::Account) const;
    void answerChallenge(const QJsonObject& challenge, const std::string& srpA, const std::string& password,
                         std::shared_ptr<const class SrpHandler> srp) const;

    const UserPoolClientIndexProd mIndex;
    std::shared_ptr<QNetworkAccessManager> mManager;
    mutable std::vector<QPointer<QNetworkReply>> mSessionReplies;
};
