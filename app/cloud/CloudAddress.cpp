#include "cloud/CloudAddress.h"

#include "cloud/CloudConfig.h"
#include "cloud/CloudLog.h"
#include "cloud/cognito/UserPoolClient.h"
#include "dsp4-utility/LoopbackHost.h"

#include <QNetworkRequest>
#include <QRegularExpression>

namespace cloudaddress {

bool isSecure(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    // The same rule as every plain-http address of the editor: loopback by address, never by its text.
    const QString host = url.host();
    const QString written = host.contains(QLatin1Char(':')) ? QLatin1Char('[') + host + QLatin1Char(']') : host;
    return zorv::isLoopbackHost(written.toStdString());
}

QStringList refusedServices(const CloudConfig& config)
{
    const struct
    {
        const char* name;
        QString address;
    } services[] = {
        {"apiHost", config.cloudApiHost},
        {"signInHost", config.signInHost},
        {"userServiceHost", config.userServiceHost},
        {"userPoolEndpoint", QString::fromStdString(UserPoolClient::endpointOf(config.userPool))},
    };
    QStringList refused;
    for (const auto& service : services) {
        if (isSecure(QUrl(service.address)))
            continue;
        // The setting's own text, but an address may carry a user and password: those stay out of the log.
        cloudlog::error(std::string("Cloud address refused, it is not https:// (setting cloud/") + service.name +
                        "): " + loggable(service.address).left(200).toStdString());
        refused.append(QLatin1String(service.name));
    }
    return refused;
}

ServiceAddresses::ServiceAddresses(const CloudConfig& config)
    : mRefused(refusedServices(config)),
      mEntries{{"apiHost", config.cloudApiHost.toUtf8(), false, false},
               {"signInHost", config.signInHost.toUtf8(), false, false},
               {"userServiceHost", config.userServiceHost.toUtf8(), false, false}}
{
    for (Entry& e : mEntries)
        e.refused = mRefused.contains(QLatin1String(e.setting));
}

const ServiceAddresses::Entry& ServiceAddresses::entry(Service service) const
{
    return mEntries[static_cast<int>(service)];
}

bool ServiceAddresses::isRefused(Service service) const { return entry(service).refused; }

QUrl ServiceAddresses::url(Service service, const QByteArray& encodedPathAndQuery) const
{
    const Entry& e = entry(service);
    if (e.refused) {
        if (!e.heldBackSaid)
            cloudlog::error(std::string("Cloud requests are not sent: the address of setting cloud/") + e.setting +
                            " was refused");
        e.heldBackSaid = true;
        return {};
    }
    return QUrl::fromEncoded(e.base + encodedPathAndQuery, QUrl::StrictMode);
}

} // namespace cloudaddress

GuardedNetworkAccessManager::GuardedNetworkAccessManager(QList<QUrl> exempt, QObject* parent)
    : QNetworkAccessManager(parent), mExempt(std::move(exempt))
{
}

QNetworkReply* GuardedNetworkAccessManager::createRequest(Operation operation, const QNetworkRequest& request,
                                                          QIODevice* outgoingData)
{
    const QUrl url = request.url();
    // A request without an address was held back by the part that built it, which said why; the base class
    // fails it at once, offline.
    if (url.isEmpty() || cloudaddress::isSecure(url) ||
        mExempt.contains(url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment)))
        return QNetworkAccessManager::createRequest(operation, request, outgoingData);
    // The query and fragment hold what the request is about (a search text, an id), not where it goes.
    QString shown = cloudaddress::loggable(url.toString(QUrl::FullyEncoded));
    const int queryStart = shown.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    if (queryStart >= 0)
        shown.truncate(queryStart);
    if (shown.isEmpty())
        shown = QStringLiteral("(not a valid address)");
    cloudlog::error("Cloud request refused, the address is not https://: " + shown.left(200).toStdString());
    // An address without a scheme: the base class answers with a reply that fails at once, offline.
    QNetworkRequest refused(request);
    refused.setUrl(QUrl());
    return QNetworkAccessManager::createRequest(operation, refused, outgoingData);
}
