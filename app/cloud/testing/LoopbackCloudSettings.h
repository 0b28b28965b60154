#pragma once

#include "cloud/CloudConfig.h"

#include <QSettings>
#include <QString>

// Points the cloud of a process under test at the loopback interface: every test that builds the editor's
// composition root writes these settings first, because the cloud client starts talking (connectivity check,
// stored session) the moment it is built.
namespace cloudtesting {

// Every address of the configuration on `base` ("http://127.0.0.1:<port>"), laid out as the fake cloud
// services of the tests serve them. The secret store's service name keeps test sessions apart from the
// user's own.
inline CloudConfig loopbackConfig(const QString& base)
{
    CloudConfig config = CloudConfig::defaults();
    config.signInHost = base + QStringLiteral("/signin");
    config.oauthClientId = QStringLiteral("testclient0123456789abcdef");
    config.cloudApiHost = base + QStringLiteral("/api");
    config.userServiceHost = base + QStringLiteral("/users");
    config.productPageUrl = base + QStringLiteral("/product");
    config.connectivityCheckUrl = base + QStringLiteral("/generate_204");
    config.userPool.region = "test-region-1";
    config.userPool.clientId = "poolclient0123456789abcdef";
    config.userPool.endpoint = (base + QStringLiteral("/userpool")).toStdString();
    config.keychainService = QStringLiteral("Calvex Vexa Editor tests");
    config.transferTimeoutMs = 1500;
    config.userPool.transferTimeoutMs = 1500;
    return config;
}

// For a process that has no fake services: a loopback port where nothing listens, so every cloud request
// fails at once and nothing leaves the machine.
inline CloudConfig unreachableConfig()
{
    return loopbackConfig(QStringLiteral("http://127.0.0.1:9"));
}

// Writes the configuration into the settings group "cloud" of the application's settings, as
// CloudConfig::fromSettings reads it. Call after the application's organisation and name are set and before
// the composition root is built.
inline void writeSettings(const CloudConfig& config)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("cloud"));
    settings.setValue(QStringLiteral("signInHost"), config.signInHost);
    settings.setValue(QStringLiteral("oauthClientId"), config.oauthClientId);
    settings.setValue(QStringLiteral("apiHost"), config.cloudApiHost);
    settings.setValue(QStringLiteral("userServiceHost"), config.userServiceHost);
    settings.setValue(QStringLiteral("productPageUrl"), config.productPageUrl);
    settings.setValue(QStringLiteral("connectivityCheckUrl"), config.connectivityCheckUrl);
    settings.setValue(QStringLiteral("keychainService"), config.keychainService);
    settings.setValue(QStringLiteral("userPoolRegion"), QString::fromStdString(config.userPool.region));
    settings.setValue(QStringLiteral("userPoolName"), QString::fromStdString(config.userPool.poolName));
    settings.setValue(QStringLiteral("userPoolClientId"), QString::fromStdString(config.userPool.clientId));
    settings.setValue(QStringLiteral("userPoolEndpoint"), QString::fromStdString(config.userPool.endpoint));
    settings.setValue(QStringLiteral("transferTimeoutMs"), config.transferTimeoutMs);
    settings.setValue(QStringLiteral("reachabilityPeriodMs"), config.reachabilityPeriodMs);
    settings.endGroup();
    settings.sync();
}

} // namespace cloudtesting
