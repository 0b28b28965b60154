/*
 * Ties the views to the token provider, the connectivity check and the cloud's API. All
 * constructors end in one that builds the members and wires the provider's signals to this class's
 * own. A browser redirect travels from the URL handler to requestTokens and on to the provider,
 * whose allTokensReceived comes back to onAllTokensReceived, which refreshes the sign-in
 * properties. API traffic has two steps: apiRequest builds the address and headers, then send
 * issues it with a size cap.
 */
#include "cloud/CloudClient.h"

#include "cloud/CloudAddress.h"
#include "cloud/CloudLog.h"
#include "cloud/CommonReplies.h"
#include "cloud/KeychainSecretStore.h"
#include "notifications/SnackbarMessageMailboxBackend.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QQmlEngine>
#include <QSslSocket>

#include <stdexcept>

namespace {

// Keeps the text before the first zero byte: the five bytes "ab", zero, "cd" give "ab". Without a
// zero byte the whole array is converted, and a null array gives a null string.
QString utf8UpToZero(const QByteArray& bytes)
{
    if (bytes.isNull())
        return {};
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

// A static inside the function is built at the first call, so it exists however early a caller
// sets or reads it.
std::shared_ptr<ISecretStore>& replacementStore()
{
    static std::shared_ptr<ISecretStore> store;
    return store;
}

// Clients built while a replacement is set share that one store; otherwise each call makes a new
// keychain store.
std::shared_ptr<ISecretStore> desktopStore(const CloudConfig& config)
{
    if (replacementStore())
        return replacementStore();
    return std::make_shared<KeychainSecretStore>(config.keychainService, TokenProvider::storedItemNames());
}

} // namespace

// The store is chosen while a client is being constructed, so a client that already exists keeps
// the one it has.
void CloudClient::replaceDesktopSecretStore(std::shared_ptr<ISecretStore> store)
{
    replacementStore() = std::move(store);
}

CloudClient::CloudClient(QObject* parent) : CloudClient(FromSettings{}, CloudConfig::fromSettings(), parent) {}

// The settings are read once: a refused one is logged once.
CloudClient::CloudClient(FromSettings, const CloudConfig& config, QObject* parent)
    : CloudClient(config, desktopStore(config), parent)
{
}

// Members are initialised in the order the header declares them, and this list depends on it:
// mConfig is copied before config is moved into the token provider, mAddresses reads that copy,
// and mSignInRemembered asks the store before the store is moved away. The connectivity address
// loses its query and fragment because the network manager compares exempt addresses without them.
CloudClient::CloudClient(CloudConfig config, std::shared_ptr<ISecretStore> store, QObject* parent,
                         std::function<qint64()> clock)
    : QObject(parent),
      mNetworkManager(std::make_shared<GuardedNetworkAccessManager>(
          QList<QUrl>{QUrl(config.connectivityCheckUrl).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment)})),
      mConfig(config),
      mAddresses(std::make_shared<const cloudaddress::ServiceAddresses>(mConfig)),
      mSignInRemembered(store && store->remembersItems()),
      mTokenProvider(mNetworkManager, std::move(config), mAddresses, std::move(store), nullptr, std::move(clock))
{
    // The models are members of this object, so the QML engine must never take them over and
    // delete them.
    for (QObject* model : std::initializer_list<QObject*>{&mCurrentList, &mGlobalSearchResults,
                                                           &mLocalSearchResults, &mBackupsList})
        QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);

    // This check comes before the URL handler is registered: a constructor that throws never
    // reaches the destructor, which is where the handler is unregistered.
    if (!QSslSocket::supportsSsl()) {
        cloudlog::error("SSL unsupported");
        throw std::runtime_error("no SSL detected");
    }
    cloudlog::debug("SSL supported");
    if (!mAddresses->refused().isEmpty())
        Singleton<SnackbarMessageMailboxBackend>::getInstance().notify(MailboxEventType::InsecureCloudAddress);
    cloudlog::debug(QSslSocket::sslLibraryVersionString().toStdString());

    // Qt finds the handler's method by this text at run time, so a rename that misses it still
    // compiles but the sign-in redirect no longer arrives.
    QDesktopServices::setUrlHandler(QLatin1String(kUrlScheme), &mUrlHandler, "oAuth2CodeArrived");
    connect(&mUrlHandler, &CloudClientHandler::oAuth2CodeArrived, this, &CloudClient::requestTokens);

    connect(&mTokenProvider, &TokenProvider::usernameChanged, this,
            [this](const QByteArray& name) { emit usernameChanged(utf8UpToZero(name)); });
    connect(&mTokenProvider, &TokenProvider::allTokensReceived, this, &CloudClient::onAllTokensReceived);
    connect(&mTokenProvider, &TokenProvider::userDataUpdated, this,
            [this] { emit userDisplayNameChanged(userDisplayName()); });
    connect(&mTokenProvider, &TokenProvider::signInAttemptChanged, this, &CloudClient::signInAddressesChanged);

    connect(&mReachabilityTimer, &QTimer::timeout, this, &CloudClient::checkReachability);
    // The first check goes out at once instead of one timer period later; until its answer comes
    // the client counts as offline.
    checkReachability();
    mReachabilityTimer.start(mConfig.reachabilityPeriodMs);

    connect(&mTokenProvider, &TokenProvider::resetPasswordCodeSentToEmail, this,
            &CloudClient::resetPasswordCodeWasSentToEmail);
    connect(&mTokenProvider, &TokenProvider::passwordChanged, this, &CloudClient::passwordChanged);
    connect(&mTokenProvider, &TokenProvider::passwordChangeFailed, this, &CloudClient::passwordChangeFailed);
    connect(&mTokenProvider, &TokenProvider::globalSignOutFailed, this, &CloudClient::globalSignOutFailed);
    connect(&mTokenProvider, &TokenProvider::revokeFailed, this, &CloudClient::revokeFailed);
    connect(&mTokenProvider, &TokenProvider::loginFailed, this, &CloudClient::loginFailed);
    // A failed code exchange is a failed sign-in; it says nothing about whether the user exists.
    connect(&mTokenProvider, &TokenProvider::tokensRequestFailed, this, [this] {
        // Without a network it is not the password that was wrong.
        Singleton<SnackbarMessageMailboxBackend>::getInstance().notify(
            mTokenProvider.lastExchangeFailedForNetwork() ? MailboxEventType::ConnectionUnsuccessful
                                                          : MailboxEventType::SignInFailed);
        emit tokensRequestFailed();
    });
}

CloudClient::~CloudClient()
{
    // A sign-out just before quitting reaches the secret store while the whole client still exists.
    mTokenProvider.flushStore();
    // The handler is a member, so the scheme is released before that object is destroyed.
    QDesktopServices::unsetUrlHandler(QLatin1String(kUrlScheme));
    for (auto& pending : mPendingRestores)
        disconnect(pending);
}

QUrl CloudClient::getInstructionsUrl() const { return QUrl(mConfig.productPageUrl); }
QUrl CloudClient::getAppUpdateUrl() const { return QUrl(mConfig.productPageUrl); }

// An empty string means that there is no page to open, so a caller has to expect it.
QString CloudClient::getLoginUrl() const
{
    // The browser would send the password to a page that is not encrypted.
    if (isRefused("signInHost"))
        return {};
    return QString::fromUtf8(mTokenProvider.constants().loginUrl + mTokenProvider.signInAttempt().query());
}

QString CloudClient::getGoogleLoginUrl() const
{
    // The browser would send the password to a page that is not encrypted.
    if (isRefused("signInHost"))
        return {};
    // The provider's name goes in after the query is appended. QString::arg fills the
    // lowest-numbered place marker of the joined text, so an escape such as %20 in the query reads
    // as marker 20 and stays as it is while the address holds a lower one.
    return QString::fromUtf8(mTokenProvider.constants().identityProviderLoginUrl + mTokenProvider.signInAttempt().query())
        .arg(QStringLiteral("Google"));
}

QString CloudClient::getAppleLoginUrl() const
{
    // The browser would send the password to a page that is not encrypted.
    if (isRefused("signInHost"))
        return {};
    return QString::fromUtf8(mTokenProvider.constants().identityProviderLoginUrl + mTokenProvider.signInAttempt().query())
        .arg(QStringLiteral("SignInWithApple"));
}

QString CloudClient::getFacebookLoginUrl() const
{
    // The browser would send the password to a page that is not encrypted.
    if (isRefused("signInHost"))
        return {};
    return QString::fromUtf8(mTokenProvider.constants().identityProviderLoginUrl + mTokenProvider.signInAttempt().query())
        .arg(QStringLiteral("Facebook"));
}

// Either name alone is enough to show a name; the e-mail address serves only when both are empty.
// Both go into one arg call, so a given name that contains "%2" is shown as written and not
// replaced by the family name.
QString CloudClient::userDisplayName() const
{
    const QString given = QString::fromUtf8(mTokenProvider.givenName());
    const QString family = QString::fromUtf8(mTokenProvider.familyName());
    if (!given.isEmpty() || !family.isEmpty())
        return QStringLiteral("%1 %2").arg(given, family);
    return QString::fromUtf8(mTokenProvider.email());
}

// The text must match a name in refusedServices exactly, including case: a misspelt one reads as
// not refused.
bool CloudClient::isRefused(const char* service) const
{
    return mAddresses->refused().contains(QLatin1String(service));
}

QStringList CloudClient::refusedServices() const { return mAddresses->refused(); }

QString CloudClient::getUsername() const { return utf8UpToZero(mTokenProvider.username()); }
QString CloudClient::getIdToken() const { return utf8UpToZero(mTokenProvider.idToken()); }
// These getters hand out pointers to members, valid only as long as this client lives.
CloudPresetListModel* CloudClient::getCurrentCloudListModel() { return &mCurrentList; }
CloudPresetListModel* CloudClient::getGlobalSearchResultsListModel() { return &mGlobalSearchResults; }
CloudPresetListModel* CloudClient::getLocalSearchResultsListModel() { return &mLocalSearchResults; }
BackupsListModel* CloudClient::getBackupsListModel() { return &mBackupsList; }
CloudClientHandler* CloudClient::getUrlHandler() { return &mUrlHandler; }
TokenProvider& CloudClient::tokenProvider() { return mTokenProvider; }

// All three tokens must be present. Their age is not looked at, so a session with expired tokens
// still counts as signed in until they are replaced or cleared.
bool CloudClient::isUserLoggedIn() const
{
    return !mTokenProvider.idToken().isEmpty() && !mTokenProvider.accessToken().isEmpty() &&
           !mTokenProvider.refreshToken().isEmpty();
}

bool CloudClient::isAwsTokenType() const
{
    return mTokenProvider.tokenType() == static_cast<int>(TokenType::Aws);
}

bool CloudClient::isInternetConnected() const { return mInternetConnected; }
bool CloudClient::isSignInRemembered() const { return mSignInRemembered; }

void CloudClient::checkReachability()
{
    QNetworkRequest request{QUrl(mConfig.connectivityCheckUrl)};
    request.setTransferTimeout(mConfig.transferTimeoutMs);
    QNetworkReply* reply = mNetworkManager->get(request);
    cloudreply::capSize(reply, 64 * 1024);
    // With this as the context object, a reply that finishes after the client is gone does not
    // call the lambda.
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        // Only status 204 counts as connected. A login page that a network puts in the way with
        // status 200 reads as offline, and so does a failed request, whose missing status converts
        // to 0.
        const bool connected = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 204;
        if (connected != mInternetConnected) {
            mInternetConnected = connected;
            emit isInternetConnectedChanged(connected);
        }
    });
}

void CloudClient::authenticate(QString name, QString password)
{
    mTokenProvider.acquire(name.toStdString(), password.toStdString());
}

void CloudClient::signUp(QString firstName, QString lastName, QString name, QString pass)
{
    // Passing an IdentityInfo selects the acquire overload for a new account. Its fields are
    // filled by position: first name, last name, name, password.
    mTokenProvider.acquire(IdentityInfo{firstName.toStdString(), lastName.toStdString(), name.toStdString(),
                                        pass.toStdString()});
}

void CloudClient::changePassword(QString oldPassword, QString newPassword)
{
    mTokenProvider.changePassword(oldPassword.toStdString(), newPassword.toStdString());
}

void CloudClient::resetPassword(QString email)
{
    mTokenProvider.resetPassword(email.toStdString());
}

void CloudClient::confirmResetPassword(QString email, QString confirmationCode, QString newPassword)
{
    mTokenProvider.confirmResetPassword(email.toStdString(), confirmationCode.toStdString(), newPassword.toStdString());
}

void CloudClient::revokeToken() { mTokenProvider.revokeToken(); }
void CloudClient::globalSignOut() { mTokenProvider.globalSignOut(); }
void CloudClient::deleteUser() { mTokenProvider.deleteUser(); }

// Both signals go out after the provider has logged out, so they carry the new state, and they go
// out even if nothing changed.
void CloudClient::logOut()
{
    mTokenProvider.logOut();
    emit isUserLoggedInChanged(isUserLoggedIn());
    emit isAwsTokenTypeChanged(isAwsTokenType());
}

void CloudClient::requestTokens(QUrl codeArray)
{
    mTokenProvider.requestTokensByOAuth2Code(codeArray);
}

// Runs for an ending session as well: with a token missing it announces and logs a logout. The
// state is read once, so the signal and the log line agree.
void CloudClient::onAllTokensReceived()
{
    const bool loggedIn = isUserLoggedIn();
    emit isUserLoggedInChanged(loggedIn);
    emit isAwsTokenTypeChanged(isAwsTokenType());
    emit userDisplayNameChanged(userDisplayName());
    cloudlog::info(loggedIn ? "Logged in to cloud" : "Logged out from cloud");
}

void CloudClient::manuallyValidateTokens()
{
    // The expiry moment itself already counts as expired. Whether anyone is signed in is not
    // checked here; onApplicationStateChanged does that before it calls.
    if (QDateTime::currentDateTime() >= mTokenProvider.expireTime()) {
        cloudlog::warn("Tokens have not updated in the background");
        mTokenProvider.refreshTokens(true);
    }
}

void CloudClient::onApplicationStateChanged(Qt::ApplicationState state)
{
    // Only becoming active matters, as that is when tokens may have run out while the application
    // was in the background.
    if (state == Qt::ApplicationActive && isUserLoggedIn())
        manuallyValidateTokens();
}

// The bearer is the ID token held at this moment, so a request kept across a token refresh would
// still carry the old one.
void CloudClient::setCommonHeaders(QNetworkRequest& request) const
{
    request.setHeader(QNetworkRequest::UserAgentHeader, mTokenProvider.constants().userAgent);
    request.setRawHeader("Accept", "application/json");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader("Authorization", "Bearer " + mTokenProvider.idToken());
    request.setTransferTimeout(mConfig.transferTimeoutMs);
}

QNetworkRequest CloudClient::apiRequest(const QByteArray& encodedPathAndQuery) const
{
    QNetworkRequest request(mAddresses->url(cloudaddress::ServiceAddresses::Service::Api, encodedPathAndQuery));
    // A request held back carries nothing, not even the bearer token.
    if (request.url().isEmpty())
        return request;
    setCommonHeaders(request);
    return request;
}

// Verbs are compared exactly: "GET" ignores the body, "POST" sends it, and another verb such as
// "DELETE" goes out as a custom request with the body attached. A request without an address also
// yields a reply, one that fails, so callers handle both cases through the same finished signal.
// The caller has to release the reply with deleteLater.
QNetworkReply* CloudClient::send(const QByteArray& verb, const QNetworkRequest& request, const QByteArray& body,
                                 qint64 sizeCap)
{
    QNetworkReply* reply = nullptr;
    if (verb == "GET")
        reply = mNetworkManager->get(request);
    else if (verb == "POST")
        reply = mNetworkManager->post(request, body);
    else
        reply = mNetworkManager->sendCustomRequest(request, verb, body);
    cloudreply::capSize(reply, sizeCap);
    return reply;
}

// Converts the provider's username directly, without the utf8UpToZero step that getUsername takes.
QString CloudClient::userId() const
{
    return QString::fromUtf8(mTokenProvider.username());
}
