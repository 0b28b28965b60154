#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class DeviceUiModel;
class FakeCloudServices;
class InMemorySecretStore;

// The "cloudServices" root-context property of the view tests: the cloud services on a loopback server,
// which the harness points the editor's cloud at before the composition root is built, the desktop's
// secret store, which here is a store in memory (no test touches the desktop's keyring), and the desktop's
// browser, which here only records the addresses the views open (nothing is ever handed to a real browser).
// A test adds users and presets, reads what reached the services and plays the browser's part of a hosted
// sign-in.
class CloudTestServices : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList openedUrls READ openedUrls NOTIFY openedUrlsChanged)
    // While true, the desktop opens no web address, as on a machine without a browser: the views' attempts
    // fail and nothing is recorded in openedUrls.
    Q_PROPERTY(
        bool failOpeningUrls READ failOpeningUrls WRITE setFailOpeningUrls NOTIFY failOpeningUrlsChanged)
    // The bytes of the last restore that reached the device bridge.
    Q_PROPERTY(QString deviceRestoreData READ deviceRestoreData NOTIFY deviceRestoreDataChanged)

public:
    CloudTestServices();
    ~CloudTestServices() override;

    // Writes the settings group "cloud" of the application's settings so that every address of the cloud
    // is on this server. Before the composition root is built.
    void writeSettings() const;

    QStringList openedUrls() const;
    bool failOpeningUrls() const { return mFailOpeningUrls; }
    void setFailOpeningUrls(bool fail);
    QString deviceRestoreData() const;
    // The device side of cloud backups, which the simulated device does not answer: the harness speaks
    // for the bridge there.
    void setDevice(DeviceUiModel* device);

    Q_INVOKABLE void addUser(const QString& email, const QString& password, const QString& givenName,
                             const QString& familyName, const QString& userId);
    // Presets "<category>-<n>" named "Preset <n>" by "Author <n>" in a category ("featured", "genre/rock",
    // "search", ...).
    Q_INVOKABLE void addPresets(const QString& category, int count);
    Q_INVOKABLE int requestCount(const QString& pathPrefix) const;
    // How many calls of the user pool's operation ("ChangePassword", "GlobalSignOut", ...) reached it.
    Q_INVOKABLE int userPoolCalls(const QString& operation) const;
    Q_INVOKABLE QString lastRequestBody(const QString& pathPrefix) const;
    // Until changed, the services whose path begins with the prefix ("/userpool", "/api/tone/", "" for all)
    // answer as `fault` says: "unreachable" (the connection is dropped unanswered, as when the cloud cannot
    // be reached), "fail" (a server error), "garbage" or "none".
    Q_INVOKABLE void setServiceFault(const QString& pathPrefix, const QString& fault);
    Q_INVOKABLE QString lastRequestTarget(const QString& pathPrefix) const;
    Q_INVOKABLE QStringList backupTitles() const;
    // How many items of the session the editor's secret store holds.
    Q_INVOKABLE int storedItemCount() const;
    // The browser's part of a hosted sign-in: the sign-in pages, opened last, sign the user in and send the
    // desktop to the editor's redirect address with a fresh code and the attempt's state. False when no
    // sign-in page was opened.
    Q_INVOKABLE bool completeHostedSignIn(const QString& email);
    // The device's answer to a backup request, as the bridge relays it.
    Q_INVOKABLE void answerDeviceBackup(const QString& data);
    // The device's report of a preset added to its cloud list (a download), as the bridge relays it; the
    // simulated device does not answer downloads.
    Q_INVOKABLE void answerCloudPresetAdded(const QString& name);
    // The device's report of a cloud preset loaded on audition, as the bridge relays it; the simulated
    // device does not answer auditions.
    Q_INVOKABLE void answerAudition();

    // The likes and downloads every later detail answer gives (999 and 42 until set).
    Q_INVOKABLE void setDetailCounts(int likes, int downloads);

public slots:
    // The desktop's handler of web addresses while the tests run.
    void openUrl(const QUrl& url);

signals:
    void openedUrlsChanged();
    void failOpeningUrlsChanged();
    void deviceRestoreDataChanged();

private:
    void handleUrls(const char* method);

    bool mFailOpeningUrls = false;
    std::unique_ptr<FakeCloudServices> mServices;
    std::shared_ptr<InMemorySecretStore> mStore;
    QStringList mOpenedUrls;
    DeviceUiModel* mDevice = nullptr;
    QString mDeviceRestoreData;
    int mIssuedCodes = 0;
};
