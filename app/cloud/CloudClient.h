#pragma once

#include "cloud/BackupsListModel.h"
#include "cloud/CloudBackupRestoreRequest.h"
#include "cloud/CloudClientHandler.h"
#include "cloud/CloudConfig.h"
#include "cloud/CloudPresetData.h"
#include "cloud/CloudPresetListModel.h"
#include "cloud/RequestTracker.h"
#include "cloud/TokenProvider.h"

#include <QByteArray>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <cstddef>
#include <memory>

class ISecretStore;
class QNetworkAccessManager;

// The views' one way to the cloud: sign-in and account, the cloud preset library (browse, search,
// details, download, share, like) and cloud backups. Owns the network access manager, the token provider
// and the list models. GUI thread.
class CloudClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl instructionsUrl READ getInstructionsUrl CONSTANT)
    Q_PROPERTY(QUrl appUpdateUrl READ getAppUpdateUrl CONSTANT)
    // The hosted sign-in addresses carry the current attempt's challenge and state: a new attempt begins
    // after each redirect taken.
    Q_PROPERTY(QString loginUrl READ getLoginUrl NOTIFY signInAddressesChanged)
    Q_PROPERTY(QString googleLoginUrl READ getGoogleLoginUrl NOTIFY signInAddressesChanged)
    Q_PROPERTY(QString appleLoginUrl READ getAppleLoginUrl NOTIFY signInAddressesChanged)
    Q_PROPERTY(QString facebookLoginUrl READ getFacebookLoginUrl NOTIFY signInAddressesChanged)
    Q_PROPERTY(QString userDisplayName READ userDisplayName NOTIFY userDisplayNameChanged)
    Q_PROPERTY(QString username READ getUsername NOTIFY usernameChanged)
    Q_PROPERTY(CloudPresetListModel* currentCloudListModel READ getCurrentCloudListModel CONSTANT)
    Q_PROPERTY(CloudPresetListModel* globalSearchResultsListModel READ getGlobalSearchResultsListModel CONSTANT)
    Q_PROPERTY(CloudPresetListModel* localSearchResultsListModel READ getLocalSearchResultsListModel CONSTANT)
    Q_PROPERTY(BackupsListModel* backupsListModel READ getBackupsListModel CONSTANT)
    Q_PROPERTY(bool isUserLoggedIn READ isUserLoggedIn NOTIFY isUserLoggedInChanged)
    Q_PROPERTY(bool isAwsTokenType READ isAwsTokenType NOTIFY isAwsTokenTypeChanged)
    Q_PROPERTY(bool isInternetConnected READ isInternetConnected NOTIFY isInternetConnectedChanged)
    // False when no secret store keeps the session: a sign-in lasts for this run only.
    Q_PROPERTY(bool signInRemembered READ isSignInRemembered CONSTANT)

public:
    // The product's configuration from the settings and the desktop's secret store (or the store that
    // replaces it in a process under test).
    explicit CloudClient(QObject* parent = nullptr);
    CloudClient(CloudConfig config, std::shared_ptr<ISecretStore> store, QObject* parent = nullptr,
                std::function<qint64()> clock = {});
    ~CloudClient() override;

    // For a process under test, before its composition root is built: clients built from the settings keep
    // their session in the given store instead of the desktop's secret store. Null restores the desktop's.
    static void replaceDesktopSecretStore(std::shared_ptr<ISecretStore> store);

    QUrl getInstructionsUrl() const;
    QUrl getAppUpdateUrl() const;
    QString getLoginUrl() const;
    QString getGoogleLoginUrl() const;
    QString getAppleLoginUrl() const;
    QString getFacebookLoginUrl() const;
    QString userDisplayName() const;
    QString getUsername() const;
    CloudPresetListModel* getCurrentCloudListModel();
    CloudPresetListModel* getGlobalSearchResultsListModel();
    CloudPresetListModel* getLocalSearchResultsListModel();
    BackupsListModel* getBackupsListModel();
    bool isUserLoggedIn() const;
    bool isAwsTokenType() const;
    bool isInternetConnected() const;
    bool isSignInRemembered() const;

    // The service addresses refused because they are not encrypted ("apiHost", "signInHost",
    // "userServiceHost", "userPoolEndpoint"); their requests never leave the machine.
    QStringList refusedServices() const;

    CloudClientHandler* getUrlHandler();
    // The session, for the composition root's own checks and for tests; QML never sees it.
    TokenProvider& tokenProvider();

    Q_INVOKABLE void authenticate(QString name, QString password);
    // Why the last sign-in failed, in the player's words with what to do next.
    Q_INVOKABLE QString signInProblem() const { return mTokenProvider.signInProblem(); }
    // Why the last password change, sign-out everywhere or ending of the session failed, in the player's words.
    Q_INVOKABLE QString accountProblem() const { return mTokenProvider.accountProblem(); }
    Q_INVOKABLE void signUp(QString firstName, QString lastName, QString name, QString pass);
    Q_INVOKABLE void changePassword(QString oldPassword, QString newPassword);
    Q_INVOKABLE void resetPassword(QString email);
    Q_INVOKABLE void confirmResetPassword(QString email, QString confirmationCode, QString newPassword);
    Q_INVOKABLE void revokeToken();
    Q_INVOKABLE void globalSignOut();
    Q_INVOKABLE void deleteUser();
    Q_INVOKABLE void logOut();
    Q_INVOKABLE cloud::PresetData getEmptyPresetData();
    // Native callers only: the token never reaches the views.
    QString getIdToken() const;

    Q_INVOKABLE void requestFeaturedPresets();
    Q_INVOKABLE void requestArtistPresets();
    Q_INVOKABLE void requestPopularPresets();
    Q_INVOKABLE void requestRecentPresets();
    Q_INVOKABLE void requestUploadedPresets();
    Q_INVOKABLE void requestGenrePresets(int genre);
    Q_INVOKABLE void requestNextBunchOfCurrentCategoryPresets();
    Q_INVOKABLE RequestTracker* searchPresetsRequest(QString text, size_t pageIndex);
    Q_INVOKABLE RequestTracker* searchPresetsRequest(QString text);
    Q_INVOKABLE RequestTracker* requestNextBunchOfSearchResults();
    Q_INVOKABLE void requestPresetDetail(cloud::PresetId presetId);
    Q_INVOKABLE void requestPresetDSP(QString sharedPresetId);
    Q_INVOKABLE void getBackup(int timestamp);
    Q_INVOKABLE void deleteBackup(int timestamp);
    Q_INVOKABLE CloudBackupRequest* makeBackupRequest(QString title);
    Q_INVOKABLE void executeRestoreRequest(CloudRestoreRequest* request);
    Q_INVOKABLE void sharePreset(cloud::PresetData presetData);
    Q_INVOKABLE void likePreset(cloud::PresetId presetId);
    Q_INVOKABLE void unlikePreset(cloud::PresetId presetId);
    Q_INVOKABLE void requestBackupsList(int nextTimestamp);
    Q_INVOKABLE void requestBackupsList();
    Q_INVOKABLE void deleteSharedPreset(QString presetId);

    void manuallyValidateTokens();

signals:
    void presetDSPReceivingError(QString sharedPresetId);
    // The list of the category asked for last, or a search, could not be had: the list keeps what it held.
    // The problem says why, in the player's words: a cloud that could not be reached is told apart.
    void currentListFailed(QString problem);
    // The answer for the category asked for last is in the current list (an unchanged list announces no
    // reset of its own).
    void currentListReceived();
    void searchFailed(QString problem);
    void backupReceived(QByteArray data);
    void isUserLoggedInChanged(bool loggedIn);
    void isAwsTokenTypeChanged(bool awsTokenType);
    void isInternetConnectedChanged(bool connected);
    void userDisplayNameChanged(QString name);
    void usernameChanged(QString name);
    void tokensRequestFailed();
    void restoreStarted();
    void restoreFailed();
    void presetShared(QVariantMap data);
    void backupsListChanged(QVariantMap data);
    void backupSaved();
    void backupFailed();
    void sharedPresetDeleted(QString presetId);
    void backupDeleted();
    void resetPasswordCodeWasSentToEmail();
    void passwordChanged();
    void passwordChangeFailed();
    void globalSignOutFailed();
    void revokeFailed();
    void loginFailed();
    void signInAddressesChanged();

public slots:
    void onPresetDetailReply(QNetworkReply* reply, bool keepLike = false);
    void onPresetDSPReply(QString sharedPresetId, QNetworkReply* reply);
    void onBackupReply(QNetworkReply* reply);
    void onDeleteBackupReply(QNetworkReply* reply);
    void onSharePresetReply(QNetworkReply* reply);
    void saveBackup(QString title, QByteArray data);
    void onSaveBackupReply(QNetworkReply* reply);
    void onBackupsListReply(QNetworkReply* reply);
    void onDeleteSharedPresetReply(QNetworkReply* reply, QString presetId);
    void requestTokens(QUrl codeArray);
    void onAllTokensReceived();
    void onApplicationStateChanged(Qt::ApplicationState state);
    void onIsDeviceConnectedChanged();

private:
    struct FromSettings
    {
    };
    CloudClient(FromSettings, const CloudConfig& config, QObject* parent);

    void checkReachability();
    void setCommonHeaders(QNetworkRequest& request) const;
    // The API address of an already percent-encoded path and query; no address at all when the API's
    // setting was refused.
    QNetworkRequest apiRequest(const QByteArray& encodedPathAndQuery) const;
    QNetworkReply* send(const QByteArray& verb, const QNetworkRequest& request, const QByteArray& body = {},
                        qint64 sizeCap = 8 * 1024 * 1024);
    QString userId() const;
    bool isRefused(const char* service) const;

    void requestPresetList(const QString& category, size_t pageIndex);
    void requestPresetList(const QString& category, const QByteArray& query, size_t pageIndex, size_t pageSize);
    QNetworkRequest makePresetListRequest(const QString& category, const QByteArray& query) const;
    // False when the reply failed or holds no list of presets; the model is then left unchanged.
    bool processPresetsListReply(QNetworkReply* reply, CloudPresetListModel& model, const QString& category,
                                 size_t pageIndex, size_t requestedPageSize);
    void forEachList(const std::function<void(CloudPresetListModel&)>& action);
    QByteArray createLikePresetRequestBody(const cloud::PresetId& presetId) const;

    std::shared_ptr<QNetworkAccessManager> mNetworkManager;
    CloudClientHandler mUrlHandler;
    CloudConfig mConfig;
    const std::shared_ptr<const cloudaddress::ServiceAddresses> mAddresses;
    const bool mSignInRemembered;
    TokenProvider mTokenProvider;
    CloudPresetListModel mCurrentList;
    CloudPresetListModel mGlobalSearchResults;
    CloudPresetListModel mLocalSearchResults;
    BackupsListModel mBackupsList;
    QString mCurrentCategory;
    bool mInternetConnected = false;
    QTimer mReachabilityTimer;
    // The restore requests waiting for the next fetched backup.
    std::vector<QMetaObject::Connection> mPendingRestores;
    // Presets liked or unliked here since their detail answer was last asked for.
    QSet<QString> mLikedSinceDetailAsked;
};
