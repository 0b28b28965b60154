#include "cloud/CloudAddress.h"

#include "cloud/CloudConfig.h"
#include "cloud/CloudLog.h"
#include "cloud/cognito/UserPoolClient.h"
#include "dsp4-utility/LoopbackHost.h"

#include <QNetworkRequest>

namespace cloudaddress {

namespace {

// Where an address's user information would begin: after its scheme, or at its start when the text has no
// scheme (a user name followed by "://" is no scheme: it holds a ':' or starts otherwise).
int authorityStart(const QString& address)
{
    const int schemeEnd = address.indexOf(QLatin1String("://"));
    if (schemeEnd <= 0)
        return 0;
    const auto isAsciiLetter = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    };
    if (!isAsciiLetter(address.at(0)))
        return 0;
    for (int i = 1; i < schemeEnd; ++i) {
        const QChar c = address.at(i);
        if (!isAsciiLetter(c) && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && c != QLatin1Char('+') &&
            c != QLatin1Char('-') && c != QLatin1Char('.'))
            return 0;
    }
    return schemeEnd + 3;
}

// A password may hold any character, '/', '?', '#' and '@' among them. The user and password can be told
// from the rest of an address only when one '@' ends them with none of those before it; with any other '@'
// in the text, everything up to it may be a password (and QUrl's own reading of such a text may put part
// of one in the host).
bool mayHideUserInfo(const QString& address)
{
    const int start = authorityStart(address);
    const int at = address.indexOf(QLatin1Char('@'), start);
    if (at < 0)
        return false;
    if (address.indexOf(QLatin1Char('@'), at + 1) >= 0)
        return true;
    for (const QChar end : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const int found = address.indexOf(end, start);
        if (found >= 0 && found < at)
            return true;
    }
    return false;
}

// The address's text as it may be logged: a user and password written into it are left out, even when the
// rest is no address at all. Where they cannot be told from the rest, only the scheme is kept.
QString withoutUserInfo(const QString& address)
{
    const int start = authorityStart(address);
    if (mayHideUserInfo(address))
        return address.left(start) + QStringLiteral("(the rest left out: it may hold a password)");
    const int at = address.indexOf(QLatin1Char('@'), start);
    if (at < 0)
        return address;
    return address.left(start) + address.mid(at + 1);
}

} // namespace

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
                        "): " + withoutUserInfo(service.address).left(200).toStdString());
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
    const QString written = url.toString(QUrl::FullyEncoded);
    const QString shown =
        cloudaddress::mayHideUserInfo(written)
            ? cloudaddress::withoutUserInfo(written)
            : url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    cloudlog::error("Cloud request refused, the address is not https://: " + shown.left(200).toStdString());
    // An address without a scheme: the base class answers with a reply that fails at once, offline.
    QNetworkRequest refused(request);
    refused.setUrl(QUrl());
    return QNetworkAccessManager::createRequest(operation, refused, outgoingData);
}
