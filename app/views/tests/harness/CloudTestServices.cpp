#include "CloudTestServices.h"

#include "FakeCloudServices.h"

#include "cloud/CloudClient.h"
#include "cloud/testing/InMemorySecretStore.h"
#include "cloud/testing/LoopbackCloudSettings.h"
#include "settings/DeviceUiModel.h"

#include <QDesktopServices>
#include <QUrlQuery>

CloudTestServices::CloudTestServices()
    : mServices(std::make_unique<FakeCloudServices>()), mStore(std::make_shared<InMemorySecretStore>())
{
    handleUrls("openUrl");
    // Before the composition root builds its cloud client.
    CloudClient::replaceDesktopSecretStore(mStore);
}

CloudTestServices::~CloudTestServices()
{
    CloudClient::replaceDesktopSecretStore(nullptr);
    for (const char* scheme : {"http", "https"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void CloudTestServices::handleUrls(const char* method)
{
    for (const char* scheme : {"http", "https"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), this, method);
}

void CloudTestServices::setFailOpeningUrls(bool fail)
{
    if (fail == mFailOpeningUrls)
        return;
    mFailOpeningUrls = fail;
    // The desktop takes a handler's word for success only by whether it could be called: one it cannot call
    // (there is no such slot; Qt warns of it) fails the opening, and no address ever reaches the platform's
    // browser.
    handleUrls(fail ? "refuseUrl" : "openUrl");
    emit failOpeningUrlsChanged();
}

int CloudTestServices::storedItemCount() const
{
    return mStore->items.size();
}

void CloudTestServices::writeSettings() const
{
    CloudConfig config = mServices->config();
    // Test sessions stay apart from a session of the editor on the same desktop.
    config.keychainService = QStringLiteral("Calvex Vexa Editor view tests");
    // The connectivity a view shows is the fake services' first answer, held for the whole test file: a
    // later check that a busy machine let time out would post "No Internet" in the middle of a test that
    // watches its own notices. Nothing in the view tests changes the connectivity, and the services they
    // make unreachable drop their connections, which fails at once whatever the time-out.
    config.reachabilityPeriodMs = 24 * 60 * 60 * 1000;
    config.transferTimeoutMs = 15000;
    cloudtesting::writeSettings(config);
}

QStringList CloudTestServices::openedUrls() const { return mOpenedUrls; }
QString CloudTestServices::deviceRestoreData() const { return mDeviceRestoreData; }

void CloudTestServices::setDevice(DeviceUiModel* device)
{
    mDevice = device;
    connect(device, &DeviceUiModel::requestRestore, this, [this](const std::string& data) {
        mDeviceRestoreData = QString::fromStdString(data);
        emit deviceRestoreDataChanged();
    });
}

void CloudTestServices::answerDeviceBackup(const QString& data)
{
    if (mDevice)
        emit mDevice->backupRequestSuccess(data.toStdString());
}

void CloudTestServices::answerCloudPresetAdded(const QString& name)
{
    if (mDevice)
        emit mDevice->cloudPresetAdded(zorv::PresetDisplayData{name.toStdString()});
}

void CloudTestServices::answerAudition()
{
    if (mDevice)
        mDevice->onPresetLoaded(LoadedPresetInfo::simple(zorv::TabType::CloudPresets, 0));
}

void CloudTestServices::addUser(const QString& email, const QString& password, const QString& givenName,
                                const QString& familyName, const QString& userId)
{
    mServices->addUser(email.toStdString(), password.toStdString(), givenName.toStdString(),
                       familyName.toStdString(), userId.toStdString());
}

void CloudTestServices::addPresets(const QString& category, int count)
{
    mServices->addPresets(category.toUtf8(), count);
}

int CloudTestServices::requestCount(const QString& pathPrefix) const
{
    return static_cast<int>(mServices->server.requestsTo(pathPrefix.toUtf8()).size());
}

int CloudTestServices::userPoolCalls(const QString& operation) const
{
    const QByteArray target = "AWSCognitoIdentityProviderService." + operation.toUtf8();
    int calls = 0;
    for (const auto& request : mServices->server.requestsTo("/userpool"))
        calls += request.header("x-amz-target") == target ? 1 : 0;
    return calls;
}

void CloudTestServices::setServiceFault(const QString& pathPrefix, const QString& fault)
{
    using Fault = LoopbackServer::Fault;
    const Fault kind = fault == QLatin1String("unreachable") ? Fault::Unreachable
                       : fault == QLatin1String("fail")      ? Fault::Fail
                       : fault == QLatin1String("garbage")   ? Fault::Garbage
                                                             : Fault::None;
    mServices->server.setFault(pathPrefix.toUtf8(), kind);
}

QString CloudTestServices::lastRequestBody(const QString& pathPrefix) const
{
    const auto requests = mServices->server.requestsTo(pathPrefix.toUtf8());
    return requests.empty() ? QString() : QString::fromUtf8(requests.back().body);
}

QString CloudTestServices::lastRequestTarget(const QString& pathPrefix) const
{
    const auto requests = mServices->server.requestsTo(pathPrefix.toUtf8());
    return requests.empty() ? QString() : QString::fromUtf8(requests.back().target);
}

QStringList CloudTestServices::backupTitles() const
{
    QStringList titles;
    for (const auto& [timestamp, backup] : mServices->backups)
        titles.append(backup.first);
    return titles;
}

bool CloudTestServices::completeHostedSignIn(const QString& email)
{
    if (mOpenedUrls.isEmpty())
        return false;
    const QUrlQuery page(QUrl(mOpenedUrls.last()));
    const QString challenge = page.queryItemValue(QStringLiteral("code_challenge"));
    const QString state = page.queryItemValue(QStringLiteral("state"));
    if (challenge.isEmpty() || state.isEmpty())
        return false;
    const QByteArray code = "view-test-code-" + QByteArray::number(++mIssuedCodes);
    mServices->issueCode(code, challenge.toUtf8(), email.toStdString());
    return QDesktopServices::openUrl(QUrl(QStringLiteral("calvex://loggedin?code=%1&state=%2")
                                              .arg(QString::fromLatin1(code), state)));
}

void CloudTestServices::openUrl(const QUrl& url)
{
    mOpenedUrls.append(url.toString());
    emit openedUrlsChanged();
}

void CloudTestServices::setDetailCounts(int likes, int downloads)
{
    mServices->detailLikes = likes;
    mServices->detailDownloads = downloads;
}
