#pragma once

#include "cloud/CloudAddress.h"
#include "cloud/CloudConfig.h"
#include "cloud/SignInAttempt.h"
#include "cloud/cognito/UserPoolClient.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ISecretStore;
class QNetworkAccessManager;
class QNetworkReply;

enum class TokenType : int
{
    None = 0,
    Aws = 1,
    OAuth2 = 2,
};

// The signed-in user's session: the tokens, where they came from, when they expire, who the user is. Kept
// in the secret store between runs, refreshed before it expires, forgotten on sign-out. Opened either by
// the user pool (e-mail and password) or by the hosted sign-in pages (a code exchanged for tokens). None
// of what it holds is ever logged. GUI thread.
class TokenProvider : public QObject
{
    Q_OBJECT

public:
    // The names of the stored items, in the order they are written.
    static const QStringList& storedItemNames();

    TokenProvider(std::shared_ptr<QNetworkAccessManager> manager, CloudConfig config,
                  std::shared_ptr<const cloudaddress::ServiceAddresses> addresses, std::shared_ptr<ISecretStore> store, QObject* parent = nullptr,
                  std::function<qint64()> clock = {});
    ~TokenProvider() override;
    TokenProvider(const TokenProvider&) = delete;
    TokenProvider& operator=(const TokenProvider&) = delete;

    void acquire(const std::string& email, const std::string& password);
    void acquire(const IdentityInfo& info) const;
    // Drives the hosted login page without a browser.
    void acquire(const QByteArray& username, const QByteArray& password);
    void changePassword(const std::string& previous, const std::string& proposed) const;
    void resetPassword(const std::string& email) const;
    void confirmResetPassword(const std::string& email, const std::string& code, const std::string& newPassword) const;
    void revokeToken() const;
    void globalSignOut() const;
    void deleteUser();
    void logOut();
    void refreshTokens(bool final);

    QDateTime expireTime() const;
    int tokenType() const;
    const QByteArray& idToken() const;
    const QByteArray& accessToken() const;
    const QByteArray& refreshToken() const;
    const QByteArray& username() const;
    const QByteArray& givenName() const;
    const QByteArray& familyName() const;
    const QByteArray& email() const;
    void setIdToken(const QByteArray& token);
    void setAccessToken(const QByteArray& token);
    void setUsername(const QByteArray& username);

    const SignInConstants& constants() const;
    // The login addresses of the hosted sign-in carry this attempt's challenge and state.
    const SignInAttempt& signInAttempt() const;

    // Waits (bounded) until the secret store has taken every update asked so far. Before shutdown, while
    // everything that may answer in the meantime still exists.
    void flushStore();

    // Remaining milliseconds of the quarter, half and final refresh timers; -1 for a stopped one.
    std::array<int, 3> refreshTimerRemaining() const;

    static QByteArray decodeJwtPayload(const QString& token, QString* failure);

    // Why the last sign-in (with a password, or the browser's code exchange) failed, in the player's words with
    // what to do next; empty before any failure.
    QString signInProblem() const { return mSignInProblem; }
    // Why the last account operation (a password change, a sign-out everywhere, ending this session at the
    // service) failed, in the player's words with what to do next; empty before any failure. The cause is
    // told apart: a cloud that could not be reached is never blamed on the password.
    QString accountProblem() const { return mAccountProblem; }
    // Whether the last code exchange failed for want of a network rather than by the service's answer.
    bool lastExchangeFailedForNetwork() const { return mExchangeFailedForNetwork; }

signals:
    void idTokenChanged(QByteArray token);
    void usernameChanged(QByteArray token);
    void accessTokenChanged(QByteArray token);
    void refreshTokenChanged(QByteArray token);
    void allTokensReceived();
    // A code exchange at the token endpoint failed: a network or HTTP error, or an answer without usable
    // tokens. Once per exchange.
    void tokensRequestFailed();
    void resetPasswordCodeSentToEmail();
    void passwordChanged();
    // The service refused the change (a wrong current password, a weak new one) or could not be reached.
    void passwordChangeFailed();
    // Signing out everywhere failed: this session and the others stay signed in.
    void globalSignOutFailed();
    // The service did not withdraw the refresh token: a session signed out here may still be open there.
    void revokeFailed();
    void loginFailed();
    void userDataUpdated();
    // A new hosted sign-in attempt (new challenge and state) replaced the previous one.
    void signInAttemptChanged();

public slots:
    void requestTokensByOAuth2Code(const QUrl& codeArray);
    void onSignInResult(const AwsRequestError& error, const AuthResult& result);
    void onSignUpResult(const AwsRequestError& error, const std::string& email, const std::string& password);
    void onRefreshTokensResult(const AwsRequestError& error, const AuthResult& result);
    void onChangePasswordResult(const AwsRequestError& error);
    void onResetPasswordResult(const AwsRequestError& error);
    void onConfirmResetPasswordResult(const AwsRequestError& error);
    void onGlobalSignOutResult(const AwsRequestError& error);
    void onDeleteUserResult(const AwsRequestError& error);
    void onRevokeTokenResult(const AwsRequestError& error);
    void onGetUserDataResult(const AwsRequestError& error, const IdentityInfo& info, const std::string& userID);
    void onRefreshTimeout();
    void onFinalRefreshTimeout();

private:
    QNetworkReply* loginRequest(const QNetworkRequest& request);
    QNetworkReply* codeRequest(const QNetworkRequest& request, const QByteArray& body);
    QNetworkReply* tokenRequest(const QNetworkRequest& request, const QByteArray& body);
    // False when the reply brought no usable tokens.
    bool processTokenReply(QNetworkReply* reply, bool forgetOnFailure);
    // Keeps a hosted sign-in or refresh request until it finishes, so that a sign-out can drop it.
    QNetworkReply* holdForSession(QNetworkReply* reply);
    void releaseFromSession(QNetworkReply* reply);
    // Aborts every request whose answer would open or renew the session; no answer of them is handled.
    void abandonSessionRequests();
    std::optional<QString> parseAndStoreIdToken(const QJsonObject& object);
    std::optional<QString> parseAndStoreAccessToken(const QJsonObject& object);
    std::optional<QString> parseAndStoreRefreshToken(const QJsonObject& object);

    QNetworkRequest tokenEndpointRequest() const;
    void setGenericHeaders(QNetworkRequest& request) const;
    void newSignInAttempt();

    void saveTokens();
    void restoreTokens();
    void forgetTokens();
    void startRefreshTimer();
    qint64 now() const;

    std::unique_ptr<UserPoolClient> mUserPoolClient;
    std::shared_ptr<QNetworkAccessManager> mNetworkManager;
    const CloudConfig mConfig;
    const std::shared_ptr<const cloudaddress::ServiceAddresses> mAddresses;
    const SignInConstants mConstants;
    SignInAttempt mSignInAttempt;
    QPointer<QNetworkReply> mCodeExchangeReply;
    std::vector<QPointer<QNetworkReply>> mSessionReplies;
    QTimer mHalfTimer;
    QTimer mQuarterTimer;
    QTimer mFinalTimer;
    bool mFinalAttempt = false;
    TokenType mTokenType = TokenType::None;
    QByteArray mAccessToken;
    QByteArray mIdToken;
    QByteArray mRefreshToken;
    QByteArray mUsername;
    int32_t mExpireTime = 0;
    QByteArray mGivenName;
    QByteArray mFamilyName;
    QByteArray mEmail;
    std::shared_ptr<ISecretStore> mStore;
    std::function<qint64()> mNow;
    QString mSignInProblem;
    QString mAccountProblem;
    // The sign-out everywhere under way follows a changed password.
    bool mSignOutAfterPasswordChange = false;
    bool mExchangeFailedForNetwork = false;
};
