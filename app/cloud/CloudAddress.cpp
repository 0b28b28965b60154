#include "cloud/CloudAddress.h"

#include "cloud/CloudConfig.h"
#include "cloud/CloudLog.h"
#include "cloud/cognito/UserPoolClient.h"

#include <QHostAddress>
#include <QNetworkRequest>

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
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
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
        // The address is the setting's own text, never a secret.
        cloudlog::error(std::string("Cloud address refused, it is not https:// (setting cloud/") + service.name +
                        "): " + service.address.left(200).toStdString());
        refused.append(QLatin1String(service.name));
    }
    return refused;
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
    if (cloudaddress::isSecure(url) || mExempt.contains(url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment)))
        return QNetworkAccessManager::createRequest(operation, request, outgoingData);
    cloudlog::error("Cloud request refused, the address is not https://: " +
                    url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
                        .toString()
                        .left(200)
                        .toStdString());
    // An address without a scheme: the base class answers with a reply that fails at once, offline.
    QNetworkRequest refused(request);
    refused.setUrl(QUrl());
    return QNetworkAccessManager::createRequest(operation, refused, outgoingData);
}
