#pragma once

#include "cloud/cognito/UserPoolTypes.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

// The addresses and ids of the cloud services: settings (group "cloud" of the application's settings)
// with the product's defaults, so that a test or a staging set-up points them elsewhere.
struct CloudConfig
{
    QString signInHost;           // hosted sign-in: scheme and host, no trailing slash
    QString oauthClientId;        // its OAuth2 client id
    QString cloudApiHost;         // cloud REST API: scheme and host
    QString userServiceHost;      // account deletion for hosted sign-ins
    QString productPageUrl;
    QString connectivityCheckUrl; // answers 204
    UserPoolClientIndexProd userPool;
    QString appVersion;
    QString keychainService;      // the secret store's service name
    int transferTimeoutMs = 30000;
    // How often the connectivity check runs. The setting is taken only from a second (the check is a
    // request over the network) to a day; outside that, or not a whole number, the default stays.
    int reachabilityPeriodMs = 10000;
    static constexpr int kMinReachabilityPeriodMs = 1000;
    static constexpr int kMaxReachabilityPeriodMs = 24 * 60 * 60 * 1000;

    static CloudConfig defaults();
    // The defaults, each replaced by the setting of the same name where one is set; a setting refused is
    // logged with its name.
    static CloudConfig fromSettings();
};

// The hosted sign-in's fixed texts, built once from the configuration.
struct SignInConstants
{
    QByteArray redirectUri;              // "calvex://loggedin"
    QByteArray clientName;               // "sarvit_macos"
    QByteArray userAgent;
    QByteArray loginPathAndQuery;        // on the sign-in host, without the per-attempt PKCE challenge and state
    QByteArray loginUrl;                 // the same with the host, for the browser
    QByteArray identityProviderLoginUrl; // "%1" stands for the identity provider
    QByteArray authorizationCodeBody;
    QByteArray refreshTokenBody;

    static SignInConstants make(const CloudConfig& config);
};

constexpr char kUrlScheme[] = "calvex";
constexpr char kRedirectHost[] = "loggedin";
