/*
 * Keeps a cloud session alive from sign-in to sign-out. A sign-in answer from the user pool
 * client, or the items a past run stored, fill the token fields; startRefreshTimer then plans up
 * to three refreshes before the expiry, and a successful answer stores the new tokens and plans
 * again. forgetTokens is the common end: it empties the fields, stops the timers and clears the
 * store. Answers from the user pool come back through slots, some of which put a message in
 * mSignInProblem or mAccountProblem before they signal a failure. mTokenType tells which service
 * refreshes the session; None stands for no session.
 */
#include "cloud/TokenProvider.h"

#include "cloud/CloudLog.h"
#include "cloud/SecretStore.h"
#include "notifications/SnackbarMessageMailboxBackend.h"

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <limits>
#include <utility>

namespace {

// restoreTokens asks whether this item exists, not what it holds.
const QString kMarker = QStringLiteral("token");
const QString kTokenType = QStringLiteral("token/tokenType");
const QString kAccessToken = QStringLiteral("token/accessToken");
const QString kIdToken = QStringLiteral("token/idToken");
const QString kRefreshToken = QStringLiteral("token/refreshToken");
const QString kExpireTime = QStringLiteral("token/expireTime");
const QString kUserId = QStringLiteral("token/userId");
const QString kGivenName = QStringLiteral("token/userGivenName");
const QString kFamilyName = QStringLiteral("token/userFamilyName");
const QString kEmail = QStringLiteral("token/userEmail");

SnackbarMessageMailboxBackend& notices()
{
    return Singleton<SnackbarMessageMailboxBackend>::getInstance();
}

void logServiceError(const AwsRequestError& error)
{
    cloudlog::critical(error->exceptionName + ": " + error->message);
}

bool is(const AwsRequestError& error, UserPoolError::Type type)
{
    return error && error->type == type;
}

// QTimer takes an int of milliseconds, which ends at 2147483647, about 24.8 days. A longer wait is
// cut to that instead of wrapping to a negative one.
int toTimerInterval(qint64 milliseconds)
{
    return static_cast<int>(std::min<qint64>(milliseconds, std::numeric_limits<int>::max()));
}

} // namespace

// forgetTokens removes exactly the items listed here. An item that saveTokens writes but this list
// lacks would stay in the store after a sign-out, so a new name belongs in both places.
const QStringList& TokenProvider::storedItemNames()
{
    static const QStringList names{kMarker,  kTokenType, kAccessToken, kIdToken,    kRefreshToken,
                                   kExpireTime, kUserId, kGivenName,   kFamilyName, kEmail};
    return names;
}

// Members are initialised in the order the class declares them, whatever the order here. The user
// pool client has to come before manager and config are moved from, and mConfig before mConstants,
// which is made from it. An empty clock means the system's; a given one must count in seconds
// since the epoch, as the stored expiry does.
TokenProvider::TokenProvider(std::shared_ptr<QNetworkAccessManager> manager, CloudConfig config,
                             std::shared_ptr<const cloudaddress::ServiceAddresses> addresses,
                             std::shared_ptr<ISecretStore> store, QObject* parent, std::function<qint64()> clock)
    : QObject(parent),
      mUserPoolClient(std::make_unique<UserPoolClient>(config.userPool, manager)),
      mNetworkManager(std::move(manager)),
      mConfig(std::move(config)),
      mAddresses(std::move(addresses)),
      mConstants(SignInConstants::make(mConfig)),
      mSignInAttempt(SignInAttempt::make()),
      mStore(std::move(store)),
      mNow(clock ? std::move(clock) : [] { return QDateTime::currentSecsSinceEpoch(); })
{
    for (QTimer* timer : {&mHalfTimer, &mQuarterTimer, &mFinalTimer})
        timer->setSingleShot(true);
    connect(&mHalfTimer, &QTimer::timeout, this, &TokenProvider::onRefreshTimeout);
    connect(&mQuarterTimer, &QTimer::timeout, this, &TokenProvider::onRefreshTimeout);
    connect(&mFinalTimer, &QTimer::timeout, this, &TokenProvider::onFinalRefreshTimeout);

    const UserPoolClient* pool = mUserPoolClient.get();
    connect(pool, qOverload<const AwsRequestError&, const AuthResult&>(&UserPoolClient::signInResult), this,
            &TokenProvider::onSignInResult);
    connect(pool,
            qOverload<const AwsRequestError&, const std::string&, const std::string&>(&UserPoolClient::signUpResult),
            this, &TokenProvider::onSignUpResult);
    connect(pool, qOverload<const AwsRequestError&, const AuthResult&>(&UserPoolClient::refreshTokensResult), this,
            &TokenProvider::onRefreshTokensResult);
    connect(pool, &UserPoolClient::changePasswordResult, this, &TokenProvider::onChangePasswordResult);
    connect(pool, &UserPoolClient::resetPasswordResult, this, &TokenProvider::onResetPasswordResult);
    connect(pool, &UserPoolClient::confirmResetPasswordResult, this, &TokenProvider::onConfirmResetPasswordResult);
    connect(pool, &UserPoolClient::globalSignOutResult, this, &TokenProvider::onGlobalSignOutResult);
    connect(pool, &UserPoolClient::deleteUserResult, this, &TokenProvider::onDeleteUserResult);
    connect(pool, &UserPoolClient::revokeTokenResult, this, &TokenProvider::onRevokeTokenResult);
    connect(pool,
            qOverload<const AwsRequestError&, const IdentityInfo&, const std::string&>(
                &UserPoolClient::getUserDataResult),
            this, &TokenProvider::onGetUserDataResult);

    // Restoring comes last: it may send a refresh at once, whose answer needs the connections
    // above. Signals it emits reach no listener outside, since nobody can connect before the
    // constructor returns; an owner reads the restored values through the getters.
    restoreTokens();
}

TokenProvider::~TokenProvider() = default;

void TokenProvider::flushStore()
{
    mStore->flush();
}

qint64 TokenProvider::now() const
{
    return mNow();
}

void TokenProvider::acquire(const std::string& email, const std::string& password)
{
    // The handler of the sign-in answer does not set the address, so it is kept from here for
    // saveTokens.
    mEmail = QByteArray::fromStdString(email);
    mUserPoolClient->signIn(email, password);
}

void TokenProvider::acquire(const IdentityInfo& info) const
{
    mUserPoolClient->signUp(info);
}

void TokenProvider::changePassword(const std::string& previous, const std::string& proposed) const
{
    mUserPoolClient->changePassword(mAccessToken.toStdString(), previous, proposed);
}

void TokenProvider::resetPassword(const std::string& email) const
{
    mUserPoolClient->resetPassword(email);
}

void TokenProvider::confirmResetPassword(const std::string& email, const std::string& code,
                                         const std::string& newPassword) const
{
    mUserPoolClient->confirmResetPassword(email, code, newPassword);
}

void TokenProvider::revokeToken() const
{
    // Sends the refresh token as it is now, so a caller that also wants logOut has to call this
    // first: forgetTokens empties it.
    mUserPoolClient->revokeToken(mRefreshToken.toStdString());
}

void TokenProvider::globalSignOut() const
{
    mUserPoolClient->globalSignOut(mAccessToken.toStdString());
}

void TokenProvider::logOut()
{
    forgetTokens();
}

// With no session mExpireTime is 0, which gives the start of 1970 in UTC and not an invalid date.
QDateTime TokenProvider::expireTime() const { return QDateTime::fromSecsSinceEpoch(mExpireTime); }
int TokenProvider::tokenType() const { return static_cast<int>(mTokenType); }
const QByteArray& TokenProvider::idToken() const { return mIdToken; }
const QByteArray& TokenProvider::accessToken() const { return mAccessToken; }
const QByteArray& TokenProvider::refreshToken() const { return mRefreshToken; }
const QByteArray& TokenProvider::username() const { return mUsername; }
const QByteArray& TokenProvider::givenName() const { return mGivenName; }
const QByteArray& TokenProvider::familyName() const { return mFamilyName; }
const QByteArray& TokenProvider::email() const { return mEmail; }
// This setter and the next change memory only: the store, the expiry and the timers stay as they
// are, and no signal is sent.
void TokenProvider::setIdToken(const QByteArray& token) { mIdToken = token; }
void TokenProvider::setAccessToken(const QByteArray& token) { mAccessToken = token; }
const SignInConstants& TokenProvider::constants() const { return mConstants; }
const SignInAttempt& TokenProvider::signInAttempt() const { return mSignInAttempt; }

void TokenProvider::setUsername(const QByteArray& username)
{
    mUsername = username;
    emit usernameChanged(mUsername);
}

std::array<int, 3> TokenProvider::refreshTimerRemaining() const
{
    // Milliseconds in the order the timers fire: quarter, half, final. QTimer gives -1 for one
    // that is not running.
    return {mQuarterTimer.remainingTime(), mHalfTimer.remainingTime(), mFinalTimer.remainingTime()};
}

void TokenProvider::saveTokens()
{
    mStore->write(kMarker, QByteArrayLiteral("true"));
    // Numbers are stored as decimal text, which restoreTokens reads back with toInt; the two sides
    // have to change together.
    mStore->write(kTokenType, QByteArray::number(static_cast<int>(mTokenType)));
    mStore->write(kAccessToken, mAccessToken);
    mStore->write(kIdToken, mIdToken);
    mStore->write(kRefreshToken, mRefreshToken);
    mStore->write(kExpireTime, QByteArray::number(mExpireTime));
    mStore->write(kUserId, mUsername);
    mStore->write(kGivenName, mGivenName);
    mStore->write(kFamilyName, mFamilyName);
    mStore->write(kEmail, mEmail);
}

void TokenProvider::restoreTokens()
{
    if (!mStore->read(kMarker))
        return;
    const auto item = [this](const QString& name) { return mStore->read(name).value_or(QByteArray()); };
    const int type = item(kTokenType).toInt();
    // Text that is no number is read as 0. A number that is neither that of Aws nor that of OAuth2
    // becomes None, for which refreshTokens sends nothing.
    mTokenType = type == static_cast<int>(TokenType::Aws) || type == static_cast<int>(TokenType::OAuth2)
                     ? static_cast<TokenType>(type)
                     : TokenType::None;
    mAccessToken = item(kAccessToken);
    mIdToken = item(kIdToken);
    mRefreshToken = item(kRefreshToken);
    mExpireTime = item(kExpireTime).toInt();
    setUsername(item(kUserId));
    mGivenName = item(kGivenName);
    mFamilyName = item(kFamilyName);
    mEmail = item(kEmail);
    // The second of expiry itself counts as expired. The refresh token is kept, since the refresh
    // needs it, while the old access and ID tokens are cleared so that the getters do not hand
    // them out. No timer is running yet to try again, so this attempt is the final one: if the
    // user pool refuses it, the session is forgotten.
    if (now() >= mExpireTime) {
        mIdToken.clear();
        mAccessToken.clear();
        refreshTokens(true);
        return;
    }
    cloudlog::debug("Restarted previous session");
    startRefreshTimer();
}

void TokenProvider::forgetTokens()
{
    // With None set, onGetUserDataResult drops an answer still to come, and onRevokeTokenResult
    // knows that this computer is signed out.
    mTokenType = TokenType::None;
    mAccessToken.clear();
    mIdToken.clear();
    mRefreshToken.clear();
    mUsername.clear();
    mExpireTime = 0;
    mGivenName.clear();
    mFamilyName.clear();
    mEmail.clear();
    // Nothing of a forgotten session is left for a later refresh to send, and no answer still on its way
    // brings it back.
    for (QTimer* timer : {&mHalfTimer, &mQuarterTimer, &mFinalTimer})
        timer->stop();
    abandonSessionRequests();
    for (const QString& name : storedItemNames())
        mStore->remove(name);
    // The same signal announces new tokens and their loss, so a receiver has to look at the tokens
    // and not take it for a sign-in.
    emit allTokensReceived();
}

void TokenProvider::startRefreshTimer()
{
    // For a token that expires in 3600 seconds this is 3600000 ms, so the refreshes are due after
    // 15, 30 and 60 minutes. A success plans all three anew from the new expiry; the later two
    // matter when an earlier one failed.
    const qint64 remaining = (static_cast<qint64>(mExpireTime) - now()) * 1000;
    const auto start = [](QTimer& timer, qint64 interval) {
        if (interval < 0)
            timer.stop();
        else
            timer.start(toTimerInterval(interval));
    };
    start(mHalfTimer, remaining / 2);
    start(mQuarterTimer, remaining / 4);
    start(mFinalTimer, remaining);
}

void TokenProvider::onRefreshTimeout()
{
    cloudlog::debug("It's time to refresh token");
    refreshTokens(false);
}

void TokenProvider::onFinalRefreshTimeout()
{
    cloudlog::debug("It's last chance to refresh token");
    refreshTokens(true);
}

void TokenProvider::refreshTokens(bool final)
{
    // The user pool's answer does not carry the flag, so onRefreshTokensResult reads it from the
    // member. The OAuth2 branch hands its own copy to the lambda.
    mFinalAttempt = final;
    switch (mTokenType) {
    case TokenType::Aws:
        mUserPoolClient->refreshToken(mRefreshToken.toStdString());
        break;
    case TokenType::OAuth2: {
        // The token is appended to a prepared body, where a bare '+', '&' or '=' could be read as
        // part of the form syntax: "a+b=" is sent as "a%2Bb%3D".
        QNetworkReply* reply = holdForSession(tokenRequest(
            tokenEndpointRequest(), mConstants.refreshTokenBody + QUrl::toPercentEncoding(QString::fromUtf8(mRefreshToken))));
        connect(reply, &QNetworkReply::finished, this, [this, reply, final] {
            reply->deleteLater();
            releaseFromSession(reply);
            processTokenReply(reply, final);
        });
        break;
    }
    case TokenType::None:
        break;
    }
}

void TokenProvider::onSignInResult(const AwsRequestError& error, const AuthResult& result)
{
    // The order of the tests matters. A lockout is known by its message alone, so it is tested
    // before NotAuthorized: if it came with that type, the later test would call it a wrong
    // password. An unknown user and a wrong password share one message, which does not tell
    // whether the account exists. The text is set before loginFailed, so a slot can read it.
    if (error) {
        if (is(error, UserPoolError::Type::NetworkConnection)) {
            notices().notify(MailboxEventType::ConnectionUnsuccessful);
            mSignInProblem = tr("The cloud could not be reached. Check your internet connection, then sign in again.");
        } else if (error->message == "Password attempts exceeded") {
            notices().notify(MailboxEventType::AccountLockout);
            mSignInProblem = tr("Too many failed attempts: your account is locked for 12 hours.");
        } else if (is(error, UserPoolError::Type::NotAuthorized) || is(error, UserPoolError::Type::UserNotFound)) {
            notices().notify(MailboxEventType::SignInFailed);
            mSignInProblem = tr("The e-mail address or password is incorrect. Check both, then sign in again.");
        } else {
            notices().notify(MailboxEventType::SignInFailed);
            mSignInProblem = tr("The cloud could not sign you in just now. Please try again in a few minutes.");
        }
        logServiceError(error);
        emit loginFailed();
        return;
    }
    // The fields and timers are in place before allTokensReceived and the token signals, so a slot
    // called directly reads the new session from the getters.
    mTokenType = TokenType::Aws;
    setUsername(QByteArray::fromStdString(result.username));
    mAccessToken = QByteArray::fromStdString(result.accessToken);
    mIdToken = QByteArray::fromStdString(result.idToken);
    mRefreshToken = QByteArray::fromStdString(result.refreshToken);
    // Both terms are seconds: at 1700000000 an expiresIn of 3600 gives 1700003600.
    mExpireTime = static_cast<int32_t>(now() + result.expiresIn);
    startRefreshTimer();
    emit idTokenChanged(mIdToken);
    emit accessTokenChanged(mAccessToken);
    emit refreshTokenChanged(mRefreshToken);
    emit allTokensReceived();
    saveTokens();
    mUserPoolClient->getUserData(mAccessToken.toStdString());
}

// A new account is signed in straight away with the address and password that come with this
// answer; the tokens then arrive in onSignInResult.
void TokenProvider::onSignUpResult(const AwsRequestError& error, const std::string& email, const std::string& password)
{
    if (error) {
        if (is(error, UserPoolError::Type::NetworkConnection))
            notices().notify(MailboxEventType::ConnectionUnsuccessful);
        else if (is(error, UserPoolError::Type::InvalidPassword))
            notices().notify(MailboxEventType::WeakPassword);
        else if (is(error, UserPoolError::Type::UsernameExists) || is(error, UserPoolError::Type::UserLambdaValidation))
            notices().notify(MailboxEventType::UserExists);
        logServiceError(error);
        return;
    }
    mEmail = QByteArray::fromStdString(email);
    mUserPoolClient->signIn(email, password);
    cloudlog::debug("User has been signed up successfully");
}

void TokenProvider::onRefreshTokensResult(const AwsRequestError& error, const AuthResult& result)
{
    if (error) {
        // A failed early refresh leaves the session as it is, with a later timer still to try. The
        // final one has no successor, so its failure ends the session, for a lost connection as
        // for a refusal.
        if (mFinalAttempt)
            forgetTokens();
        logServiceError(error);
        return;
    }
    // The refresh token stays the one already held: this answer's is not read.
    mIdToken = QByteArray::fromStdString(result.idToken);
    mAccessToken = QByteArray::fromStdString(result.accessToken);
    mExpireTime = static_cast<int32_t>(now() + result.expiresIn);
    startRefreshTimer();
    emit idTokenChanged(mIdToken);
    emit accessTokenChanged(mAccessToken);
    emit allTokensReceived();
    saveTokens();
    cloudlog::debug("Tokens have been successfully refresed.");
}

void TokenProvider::onChangePasswordResult(const AwsRequestError& error)
{
    if (error) {
        // Only the service's own refusal says anything about the passwords.
        if (is(error, UserPoolError::Type::NetworkConnection)) {
            notices().notify(MailboxEventType::ConnectionUnsuccessful);
            mAccountProblem = tr("The password was not changed: the cloud could not be reached. Check your internet "
                                 "connection, then try again.");
        } else if (is(error, UserPoolError::Type::InvalidPassword)) {
            notices().notify(MailboxEventType::WeakPassword);
            mAccountProblem = tr("The password was not changed: the new password does not meet the account's rules. "
                                 "Choose a longer one, at least eight characters.");
        } else if (is(error, UserPoolError::Type::NotAuthorized)) {
            notices().notify(MailboxEventType::IncorrectPassword);
            mAccountProblem = tr("The password was not changed: the current password is incorrect.");
        } else {
            notices().notify(MailboxEventType::IncorrectPassword);
            mAccountProblem = tr("The password was not changed. Check the current password; the new one needs at "
                                 "least eight characters.");
        }
        logServiceError(error);
        emit passwordChangeFailed();
        return;
    }
    cloudlog::debug("Password has been changed successfully!");
    notices().dispose(MailboxEventType::ConnectionUnsuccessful);
    notices().notify(MailboxEventType::PasswordChanged);
    // Set before the request, so that onGlobalSignOutResult can tell that the password did change
    // even if the sign-out fails.
    mSignOutAfterPasswordChange = true;
    globalSignOut();
    emit passwordChanged();
}

// On success the service has sent a code, which goes back to it through confirmResetPassword; that
// answer comes to onConfirmResetPasswordResult.
void TokenProvider::onResetPasswordResult(const AwsRequestError& error)
{
    if (error) {
        notices().notify(is(error, UserPoolError::Type::UserNotFound) ? MailboxEventType::IncorrectEmail
                                                                       : MailboxEventType::ConnectionUnsuccessful);
        logServiceError(error);
        return;
    }
    cloudlog::debug("Confirmation code was sent to given email");
    notices().dispose(MailboxEventType::ConnectionUnsuccessful);
    notices().notify(MailboxEventType::CodeSentToEmail);
    emit resetPasswordCodeSentToEmail();
}

void TokenProvider::onConfirmResetPasswordResult(const AwsRequestError& error)
{
    if (error) {
        notices().notify(is(error, UserPoolError::Type::CodeMismatch) ? MailboxEventType::CodeDoesNotMatch
                                                                       : MailboxEventType::ConnectionUnsuccessful);
        logServiceError(error);
        return;
    }
    cloudlog::debug("Password has been successfully reseted");
    notices().dispose(MailboxEventType::ConnectionUnsuccessful);
    notices().notify(MailboxEventType::PasswordChanged);
    mSignOutAfterPasswordChange = true;
    globalSignOut();
    emit passwordChanged();
}

void TokenProvider::onGlobalSignOutResult(const AwsRequestError& error)
{
    // Read and cleared in one step and before the error test, so neither outcome leaves the flag
    // set: a sign-out the user asks for later is then not reported as part of a password change.
    const bool afterPasswordChange = std::exchange(mSignOutAfterPasswordChange, false);
    if (error) {
        const bool unreachable = is(error, UserPoolError::Type::NetworkConnection);
        if (afterPasswordChange) {
            mAccountProblem = unreachable ? tr("The password was changed, but the cloud could not be reached to sign "
                                               "out the other devices: they stay signed in until their sessions end.")
                                          : tr("The password was changed, but the cloud did not sign out the other "
                                               "devices: they stay signed in until their sessions end.");
        } else {
            mAccountProblem = unreachable ? tr("Not signed out everywhere: the cloud could not be reached. You are "
                                               "still signed in; check your internet connection, then try again.")
                                          : tr("Not signed out everywhere: the cloud refused. You are still signed "
                                               "in; please try again in a few minutes.");
        }
        logServiceError(error);
        emit globalSignOutFailed();
        return;
    }
    // The tokens go after the service has agreed; on an error the session stays as it was.
    forgetTokens();
    cloudlog::debug("Global sign out was successfully executed.");
}

void TokenProvider::onDeleteUserResult(const AwsRequestError& error)
{
    if (error) {
        logServiceError(error);
        return;
    }
    forgetTokens();
    notices().notify(MailboxEventType::AccountWillBeDeleted);
    cloudlog::debug("Account deleted");
}

void TokenProvider::onRevokeTokenResult(const AwsRequestError& error)
{
    if (error) {
        const bool unreachable = is(error, UserPoolError::Type::NetworkConnection);
        // None means that the tokens were forgotten before the answer came: the user is signed out
        // here, and just the session at the service may still be open. Otherwise the tokens are
        // still held and the user can try again.
        if (mTokenType == TokenType::None) {
            mAccountProblem = unreachable
                                  ? tr("You are signed out on this computer, but the cloud could not be reached to "
                                       "end the session: it may stay open until it expires. To end it now, sign in "
                                       "and sign out everywhere.")
                                  : tr("You are signed out on this computer, but the cloud did not end the session: "
                                       "it may stay open until it expires. To end it now, sign in and sign out "
                                       "everywhere.");
        } else {
            mAccountProblem = unreachable ? tr("The session was not ended: the cloud could not be reached. Check your "
                                               "internet connection, then try again.")
                                          : tr("The session was not ended: the cloud refused. Please try again in a "
                                               "few minutes.");
        }
        logServiceError(error);
        emit revokeFailed();
        return;
    }
    // Nothing local changes on success: dropping the tokens is left to logOut.
    cloudlog::debug("Refresh token has been successfully revoked!");
}

void TokenProvider::onGetUserDataResult(const AwsRequestError& error, const IdentityInfo& info,
                                        const std::string& userID)
{
    if (error) {
        logServiceError(error);
        return;
    }
    // The user signed out while the answer was on its way: nothing of it may be stored again.
    if (mTokenType == TokenType::None)
        return;
    mGivenName = QByteArray::fromStdString(info.givenName);
    mFamilyName = QByteArray::fromStdString(info.familyName);
    mStore->write(kGivenName, mGivenName);
    mStore->write(kFamilyName, mFamilyName);
    // An empty ID keeps the user name already set; another replaces it in memory and in the store.
    if (!userID.empty()) {
        setUsername(QByteArray::fromStdString(userID));
        mStore->write(kUserId, mUsername);
        cloudlog::debug("Using 'vk-id' as a user id");
    }
    emit userDataUpdated();
    cloudlog::debug("User data received");
}
