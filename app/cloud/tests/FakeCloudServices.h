#pragma once

#include "LoopbackServer.h"

#include "cloud/CloudConfig.h"

#include <botan/bigint.h>

#include <QJsonObject>
#include <QStringList>

#include <map>
#include <string>
#include <vector>

// The cloud services on a loopback server, as far as the editor uses them: the user pool (with a real SRP
// verifier, computed here independently of the editor's own SRP code), the hosted sign-in's token
// endpoint and login page (with PKCE), the preset library, likes, sharing, backups, the user service and
// the connectivity check.
class FakeCloudServices
{
public:
    struct User
    {
        std::string email;
        std::string password;
        std::string poolName; // the pool's own name for the user, used in the SRP exchange
        std::string givenName;
        std::string familyName;
        std::string userId;
        Botan::BigInt salt;
        Botan::BigInt verifier;
    };

    static constexpr char kPoolName[] = "TestPool9";

    FakeCloudServices();

    // A configuration that points every service at this server, with short transfer time-outs.
    CloudConfig config() const;

    void addUser(const std::string& email, const std::string& password, const std::string& givenName,
                 const std::string& familyName, const std::string& userId);
    // A code the sign-in pages hand out for the given PKCE challenge.
    void issueCode(const QByteArray& code, const QByteArray& challenge, const std::string& email);
    // A JWT whose payload is the object (header and signature are not checked by the editor).
    static QByteArray makeJwt(const QJsonObject& claims);

    // Presets the library lists: "<category>" -> presets.
    void addPresets(const QByteArray& category, int count);

    LoopbackServer server;
    std::map<std::string, User> users;
    int expiresIn = 3600;
    // The last password claim the pool checked, and whether it matched.
    bool lastClaimMatched = false;
    std::vector<QByteArray> issuedAccessTokens;
    std::vector<QByteArray> issuedIdTokens;
    std::vector<QByteArray> issuedRefreshTokens;
    std::map<QByteArray, std::vector<QJsonObject>> presets;
    std::map<int, std::pair<QString, QByteArray>> backups;
    int connectivityStatus = 204;
    // Left out of every password challenge the pool sends ("SALT", ...).
    QString omittedChallengeParameter;
    // Left out of every id token issued ("vk-id", "exp", ...).
    QStringList omittedIdClaims;
    // When set, the id token of every answer, as it is.
    QByteArray idTokenOverride;
    // The counts every detail answer gives (a like of the user's own adds one to the likes).
    int detailLikes = 999;
    int detailDownloads = 42;

private:
    struct PendingSrp
    {
        std::string email;
        Botan::BigInt A;
        Botan::BigInt b;
        Botan::BigInt B;
        QByteArray secretBlock;
    };
    struct IssuedCode
    {
        QByteArray challenge;
        std::string email;
    };

    LoopbackServer::Response userPool(const LoopbackServer::Request& request);
    LoopbackServer::Response tokenEndpoint(const LoopbackServer::Request& request);
    LoopbackServer::Response tokensFor(const User& user, bool withRefresh);
    LoopbackServer::Response presetList(const LoopbackServer::Request& request);
    LoopbackServer::Response backupRoute(const LoopbackServer::Request& request);

    std::map<std::string, PendingSrp> mPendingSrp;
    std::map<QByteArray, IssuedCode> mCodes;
    std::map<QByteArray, std::string> mRefreshOwners;
};
