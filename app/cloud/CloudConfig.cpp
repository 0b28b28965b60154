#include "cloud/CloudConfig.h"

#include "cloud/CloudLog.h"

#include <QCoreApplication>
#include <QSettings>

#include <string>

namespace {

// The setting `key` of the open group when it is a whole number from `min` to `max`, else `value`
// unchanged. A refused setting is logged; its text only when it is a number, since it is the user's.
void takeMsWithin(const QSettings& settings, const char* key, int min, int max, int& value)
{
    const QVariant setting = settings.value(QLatin1String(key));
    if (!setting.isValid())
        return;
    bool isNumber = false;
    const qlonglong ms = setting.toString().trimmed().toLongLong(&isNumber);
    if (isNumber && ms >= min && ms <= max) {
        value = static_cast<int>(ms);
        return;
    }
    cloudlog::error(std::string("Cloud setting refused, it is not a whole number of milliseconds from ") +
                    std::to_string(min) + " to " + std::to_string(max) + " (setting cloud/" + key +
                    "): " + (isNumber ? std::to_string(ms) : std::string("not a number")) + "; the default " +
                    std::to_string(value) + " is used");
}

} // namespace

CloudConfig CloudConfig::defaults()
{
    CloudConfig config;
    config.signInHost = QStringLiteral("https://signin.cloud.calvex.com");
    config.oauthClientId = QStringLiteral("5k1q0calvex7vexa3editor9x2");
    config.cloudApiHost = QStringLiteral("https://api.cloud.calvex.com");
    config.userServiceHost = QStringLiteral("https://users.cloud.calvex.com");
    config.productPageUrl = QStringLiteral("https://www.calvex.com/vexa");
    config.connectivityCheckUrl = QStringLiteral("http://connectivitycheck.gstatic.com/generate_204");
    config.userPool.region = "us-east-1";
    config.userPool.poolName = "CalvexVx1";
    config.userPool.clientId = "4r8calvexvexa2editor6pool0";
    config.appVersion = QCoreApplication::applicationVersion();
    config.keychainService = QStringLiteral("Calvex Vexa Editor");
    return config;
}

CloudConfig CloudConfig::fromSettings()
{
    CloudConfig config = defaults();
    QSettings settings;
    settings.beginGroup(QStringLiteral("cloud"));
    const auto text = [&settings](const char* key, QString& value) {
        value = settings.value(QLatin1String(key), value).toString();
    };
    const auto stdText = [&settings](const char* key, std::string& value) {
        value = settings.value(QLatin1String(key), QString::fromStdString(value)).toString().toStdString();
    };
    text("signInHost", config.signInHost);
    text("oauthClientId", config.oauthClientId);
    text("apiHost", config.cloudApiHost);
    text("userServiceHost", config.userServiceHost);
    text("productPageUrl", config.productPageUrl);
    text("connectivityCheckUrl", config.connectivityCheckUrl);
    text("keychainService", config.keychainService);
    stdText("userPoolRegion", config.userPool.region);
    stdText("userPoolName", config.userPool.poolName);
    stdText("userPoolClientId", config.userPool.clientId);
    stdText("userPoolEndpoint", config.userPool.endpoint);
    config.transferTimeoutMs = settings.value(QStringLiteral("transferTimeoutMs"), config.transferTimeoutMs).toInt();
    config.userPool.transferTimeoutMs = config.transferTimeoutMs;
    // A period of 0 or less would run the check on every pass of the event loop.
    takeMsWithin(settings, "reachabilityPeriodMs", CloudConfig::kMinReachabilityPeriodMs,
                 CloudConfig::kMaxReachabilityPeriodMs, config.reachabilityPeriodMs);
    return config;
}

SignInConstants SignInConstants::make(const CloudConfig& config)
{
    SignInConstants c;
    const QByteArray host = config.signInHost.toUtf8();
    const QByteArray clientId = config.oauthClientId.toUtf8();
    c.redirectUri = QByteArray(kUrlScheme) + "://" + kRedirectHost;
    c.clientName = "sarvit_macos";
    c.userAgent = c.clientName + " version " + config.appVersion.toUtf8();
    c.loginPathAndQuery = "/login?client_id=" + clientId + "&response_type=code&redirect_uri=" + c.redirectUri +
                          "&scope=" + "openid+profile";
    c.loginUrl = host + c.loginPathAndQuery;
    c.identityProviderLoginUrl = host + "/oauth2/authorize?identity_provider=%1&client_id=" + clientId +
                                 "&response_type=code&redirect_uri=" + c.redirectUri + "&scope=" + "openid+profile";
    c.authorizationCodeBody = "grant_type=authorization_code&client_id=" + clientId + "&redirect_uri=" +
                              c.redirectUri + "&scope=" + "openid+profile" + "&code=";
    c.refreshTokenBody = "grant_type=refresh_token&client_id=" + clientId + "&refresh_token=";
    return c;
}
