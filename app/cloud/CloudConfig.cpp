#include "cloud/CloudConfig.h"

#include <QCoreApplication>
#include <QSettings>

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
    config.reachabilityPeriodMs =
        settings.value(QStringLiteral("reachabilityPeriodMs"), config.reachabilityPeriodMs).toInt();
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
    c.loginUrl = host + "/login?client_id=" + clientId + "&response_type=code&redirect_uri=" + c.redirectUri +
                 "&scope=" + "openid+profile";
    c.identityProviderLoginUrl = host + "/oauth2/authorize?identity_provider=%1&client_id=" + clientId +
                                 "&response_type=code&redirect_uri=" + c.redirectUri + "&scope=" + "openid+profile";
    c.authorizationCodeBody = "grant_type=authorization_code&client_id=" + clientId + "&redirect_uri=" +
                              c.redirectUri + "&scope=" + "openid+profile" + "&code=";
    c.refreshTokenBody = "grant_type=refresh_token&client_id=" + clientId + "&refresh_token=";
    c.tokenUrl = QUrl(config.signInHost + QStringLiteral("/oauth2/token"));
    c.signInHost = QUrl(config.signInHost);
    return c;
}
