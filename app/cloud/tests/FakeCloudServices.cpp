/*
 * Plays the sign-in, user-pool, preset and backup services on one loopback HTTP server, so that a
 * real client can run against them without a network. The constructor ties URL paths to handlers,
 * and config() hands the client the same paths. Password sign-in takes two requests joined by the
 * pending SRP state: InitiateAuth stores it, RespondToAuthChallenge uses it up. That flow, hosted
 * codes and refreshes all end in tokensFor, whose lists of issued tokens later decide whom an
 * access or refresh token belongs to. Users, presets and backups live in memory and last as long
 * as the object.
 */
#include "FakeCloudServices.h"

#include <botan/auto_rng.h>
#include <botan/base64.h>
#include <botan/hash.h>
#include <botan/hex.h>
#include <botan/kdf.h>
#include <botan/mac.h>
#include <botan/numthry.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

namespace {

// RFC 5054's 3072-bit group, written out here on its own so that the editor's constant is checked.
const char* const kGroupPrime =
    "0xFFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B139B22514A08798E3404DDEF9519B3CD3A"
    "431B302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A637ED6B0BFF5CB6F406B7EDEE386BFB5A899FA5AE9F2411"
    "7C4B1FE649286651ECE45B3DC2007CB8A163BF0598DA48361C55D39A69163FA8FD24CF5F83655D23DCA3AD961C62F356208552BB9ED5"
    "29077096966D670C354E4ABC9804F1746C08CA18217C32905E462E36CE3BE39E772C180E86039B2783A2EC07A28FB5C55DF06F4C52C9"
    "DE2BCBF6955817183995497CEA956AE515D2261898FA051015728E5A8AAAC42DAD33170D04507A33A85521ABDF1CBA64ECFB850458DB"
    "EF0A8AEA71575D060C7DB3970F85A6E1E4C7ABF5AE8CDB0933D71E8C94E04A25619DCEE3D2261AD2EE6BF12FFA06D98A0864D8760273"
    "3EC86A64521F2B18177B200CBBE117577A615D6C770988C0BAD946E208E24FA074E5AB3143DB5BFCE0FD108E4B82D120A93AD2CAFFFF"
    "FFFFFFFFFFFF";

Botan::AutoSeeded_RNG& rng()
{
    // Built at the first call and then shared, so seeding happens once per process and not for
    // each salt, exponent or secret block.
    static Botan::AutoSeeded_RNG generator;
    return generator;
}

const Botan::BigInt& groupN()
{
    // The hex text is parsed once; the 0x prefix makes Botan read it as hexadecimal.
    static const Botan::BigInt value(kGroupPrime);
    return value;
}

// Big-endian bytes with a leading zero whenever the top bit would otherwise be set, the form a
// signed big integer has. 0x7F stays 7F, 0x80 becomes 00 80, and zero becomes a single 00. Both
// sides hash these bytes, so a different padding here changes k, u, x and the derived key, and no
// password matches any more.
std::vector<uint8_t> padded(const Botan::BigInt& n)
{
    std::vector<uint8_t> bytes(n.bytes() + ((n.bits() % 8 == 0 || n.is_zero()) ? 1 : 0));
    n.binary_encode(bytes.data(), bytes.size());
    return bytes;
}

// Hashes the parts one after another with no separator and reads the 32-byte digest as a
// big-endian number. Callers pad their numbers first, as the bytes themselves are what both sides
// must agree on.
Botan::BigInt sha256Number(std::initializer_list<std::vector<uint8_t>> parts)
{
    auto hash = Botan::HashFunction::create_or_throw("SHA-256");
    for (const auto& part : parts)
        hash->update(part);
    const auto digest = hash->final();
    return Botan::BigInt(digest.data(), digest.size());
}

// Lowercase hex of the shortest whole-byte form, without the extra zero byte of padded(). The
// receiver has to parse it as a number and pad it again before hashing.
std::string hexOf(const Botan::BigInt& n)
{
    const auto bytes = Botan::BigInt::encode(n);
    return Botan::hex_encode(bytes.data(), bytes.size(), false);
}

// The SRP multiplier k = H(N | g). N fills its 3072 bits, so it is hashed as 385 bytes, while the
// generator 2 is the single byte 02 and is not widened to the length of N.
Botan::BigInt multiplier()
{
    return sha256Number({padded(groupN()), padded(Botan::BigInt(2))});
}


// The user pool names its error in __type, and the status stays 400 even for a refused password,
// so a client must tell errors apart by the type and not by the HTTP status.
LoopbackServer::Response poolError(const char* type, const char* message, int status = 400)
{
    const QJsonObject body{{QStringLiteral("__type"), QString::fromLatin1(type)},
                           {QStringLiteral("message"), QString::fromLatin1(message)}};
    return LoopbackServer::json(QJsonDocument(body).toJson(QJsonDocument::Compact), status);
}

LoopbackServer::Response jsonOf(const QJsonObject& object, int status = 200)
{
    return LoopbackServer::json(QJsonDocument(object).toJson(QJsonDocument::Compact), status);
}

// The kind, a hyphen and 32 hex digits, as in access-0f3c and so on. Uniqueness matters because
// tokens serve as lookup keys later.
QByteArray randomToken(const char* kind)
{
    return QByteArray(kind) + "-" + QUuid::createUuid().toByteArray(QUuid::Id128);
}

} // namespace

namespace {
// The private SRP number x = H(salt | H(pool name, user's pool name, colon, password)). The user's
// pool name goes in, not the e-mail typed at sign-in, which is why the challenge has to send that
// name back to the client.
Botan::BigInt passwordNumber(const FakeCloudServices::User& user, const std::string& pool)
{
    auto hash = Botan::HashFunction::create_or_throw("SHA-256");
    hash->update(pool + user.poolName + ":" + user.password);
    const auto inner = hash->final();
    // The inner digest is appended as its raw 32 bytes, without the padding that numbers get; only
    // the salt goes through padded().
    std::vector<uint8_t> saltPart = padded(user.salt);
    saltPart.insert(saltPart.end(), inner.begin(), inner.end());
    return sha256Number({saltPart});
}
} // namespace

FakeCloudServices::FakeCloudServices()
{
    // The handlers capture this and read the fields when a request arrives, so a test can change a
    // status, a preset or a token setting after construction and the next answer follows it.
    server.route("POST", "/userpool", [this](const auto& request) { return userPool(request); });
    server.route("POST", "/signin/oauth2/token", [this](const auto& request) { return tokenEndpoint(request); });
    server.route("GET", "/generate_204", [this](const auto&) {
        LoopbackServer::Response response;
        response.status = connectivityStatus;
        return response;
    });
    // Detail and single-preset paths also begin with /api/tone/, yet they need handlers of their
    // own: presetList would take "detail/blues-0" for a category and answer with an empty list.
    server.route("GET", "/api/tone/detail/", [this](const LoopbackServer::Request& request) {
        const QByteArray id = QByteArray::fromPercentEncoding(request.path.mid(int(qstrlen("/api/tone/detail/"))));
        for (const auto& [category, list] : presets) {
            for (const auto& preset : list) {
                if (preset.value(QLatin1String("shared_preset_id")).toString().toUtf8() == id) {
                    // The detail page knows more than the list: the description, the genre, the latest likes.
                    QJsonObject fresh = preset;
                    // The count comes from detailLikes and not from the stored preset, so detail
                    // and list can differ. With detailLikes at 40, a preset the user likes shows
                    // 41 and any other shows 40.
                    fresh.insert(QStringLiteral("likes"),
                                 detailLikes + (preset.value(QLatin1String("is_user_liked")).toBool() ? 1 : 0));
                    fresh.insert(QStringLiteral("downloads"), detailDownloads);
                    // Filled in only where the preset has none, so a test can put its own
                    // description or genre into the stored preset and see it come back.
                    if (!fresh.contains(QStringLiteral("description")))
                        fresh.insert(QStringLiteral("description"), QStringLiteral("The whole story of ") +
                                                                        fresh.value(QStringLiteral("name")).toString());
                    if (!fresh.contains(QStringLiteral("genre")))
                        fresh.insert(QStringLiteral("genre"), QStringLiteral("blues"));
                    return jsonOf({{QStringLiteral("preset"), fresh}});
                }
            }
        }
        return jsonOf({}, 404);
    });
    // Answers for any id without looking into presets: the id returns as the display name with a
    // fixed chain, which lets a test tell which preset was fetched.
    server.route("GET", "/api/tone/preset/", [](const LoopbackServer::Request& request) {
        const QString id = QString::fromUtf8(QByteArray::fromPercentEncoding(request.path.mid(int(qstrlen("/api/tone/preset/")))));
        return jsonOf({{QStringLiteral("info"), QJsonObject{{QStringLiteral("displayName"), id}}},
                       {QStringLiteral("chain"), QJsonArray{1, 2, 3}}});
    });
    server.route("GET", "/api/tone/", [this](const auto& request) { return presetList(request); });
    server.route("POST", "/api/amp-share/share-preset", [](const auto&) {
        return jsonOf({{QStringLiteral("shared_preset_id"), QStringLiteral("new-share-1")}});
    });
    server.route("DELETE", "/api/amp-share/share-preset", [](const auto&) { return jsonOf({}); });
    // A like is remembered with the preset, as the service does: its detail answer then tells it.
    for (const char* method : {"POST", "DELETE"}) {
        // Capturing the method pointer by value is enough, since it points to a string literal
        // that outlives the loop.
        server.route(method, "/api/like", [this, method](const LoopbackServer::Request& request) {
            const bool liked = qstrcmp(method, "POST") == 0;
            const auto entities = QJsonDocument::fromJson(request.body).object().value(QLatin1String("entities")).toArray();
            for (const auto& entity : entities) {
                const QString id = entity.toObject().value(QLatin1String("id")).toString();
                for (auto& [category, list] : presets) {
                    for (auto& preset : list) {
                        // Passing over presets already in the wanted state keeps repeated requests
                        // from counting twice: from 3 likes, POST gives 4, a second POST still 4,
                        // and DELETE gives 3 again. A preset without the flag counts as not liked.
                        // The search goes on after a match, so a preset listed under several
                        // categories changes in each.
                        if (preset.value(QLatin1String("shared_preset_id")).toString() != id ||
                            preset.value(QLatin1String("is_user_liked")).toBool() == liked)
                            continue;
                        preset.insert(QStringLiteral("is_user_liked"), liked);
                        preset.insert(QStringLiteral("likes"), preset.value(QLatin1String("likes")).toInt() + (liked ? 1 : -1));
                    }
                }
            }
            return jsonOf({});
        });
    }
    // One handler serves the three methods; backupRoute tells them apart by path first and by
    // method only for a single backup.
    for (const QByteArray method : {"POST", "GET", "DELETE"})
        server.route(method, "/api/tone-backup/", [this](const auto& request) { return backupRoute(request); });
    server.route("POST", "/users/request-user-deletion", [](const auto&) { return jsonOf({}); });
}

// Starts from the defaults and points each service at its own path prefix on the loopback server.
// These prefixes must match the routes of the constructor, or requests find no handler.
CloudConfig FakeCloudServices::config() const
{
    const QString base = QString::fromUtf8(server.baseUrl());
    CloudConfig config = CloudConfig::defaults();
    config.signInHost = base + QStringLiteral("/signin");
    config.oauthClientId = QStringLiteral("testclient0123456789abcdef");
    config.cloudApiHost = base + QStringLiteral("/api");
    config.userServiceHost = base + QStringLiteral("/users");
    config.connectivityCheckUrl = base + QStringLiteral("/generate_204");
    config.userPool.region = "test-region-1";
    config.userPool.poolName = kPoolName;
    config.userPool.clientId = "poolclient0123456789abcdef";
    config.userPool.endpoint = (base + QStringLiteral("/userpool")).toStdString();
    // Both limits stay well below the 10000 ms that the fixture's sign-in helpers wait.
    config.transferTimeoutMs = 1500;
    config.userPool.transferTimeoutMs = 1500;
    config.appVersion = QStringLiteral("0.1.0");
    return config;
}

// An e-mail that is already known gets its user replaced, with a new salt and verifier.
void FakeCloudServices::addUser(const std::string& email, const std::string& password, const std::string& givenName,
                                const std::string& familyName, const std::string& userId)
{
    // The pool name is derived from the user id, so user-ada becomes pool-user-ada. The verifier
    // starts empty because it depends on the salt, pool name and password set here.
    User user{email, password, "pool-" + userId, givenName, familyName, userId, Botan::BigInt(rng(), 128), {}};
    // The verifier v = 2^x mod N. Changing a stored password, salt or pool name without computing
    // this again makes sign-in fail for that user.
    user.verifier = Botan::power_mod(Botan::BigInt(2), passwordNumber(user, kPoolName), groupN());
    users[email] = user;
}

// Ties a code to the challenge of one sign-in attempt. The code is good for one exchange, and
// issuing it again replaces the earlier challenge and user.
void FakeCloudServices::issueCode(const QByteArray& code, const QByteArray& challenge, const std::string& email)
{
    mCodes[code] = IssuedCode{challenge, email};
}

// Three base64url parts without padding, joined by dots. The last part encodes a fixed word and is
// not computed from the claims, so the token can be read but not verified.
QByteArray FakeCloudServices::makeJwt(const QJsonObject& claims)
{
    const auto part = [](const QByteArray& bytes) {
        return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    return part("{\"alg\":\"none\"}") + "." + part(QJsonDocument(claims).toJson(QJsonDocument::Compact)) + "." +
           part("signature");
}

void FakeCloudServices::addPresets(const QByteArray& category, int count)
{
    auto& list = presets[category];
    for (int i = 0; i < count; ++i) {
        // Numbering continues from the present size, so a second call adds to the category instead
        // of repeating ids: after three presets in blues, the next is blues-3.
        const int n = static_cast<int>(list.size());
        list.push_back(QJsonObject{{QStringLiteral("shared_preset_id"), QStringLiteral("%1-%2").arg(QString::fromUtf8(category)).arg(n)},
                                   {QStringLiteral("name"), QStringLiteral("Preset %1").arg(n)},
                                   {QStringLiteral("byline"), QStringLiteral("Author %1").arg(n)},
                                   {QStringLiteral("likes"), n},
                                   {QStringLiteral("created_at"), 1700000000 + n}});
    }
}

// Issues an access and an ID token, plus a refresh token when asked. The answer uses the names of
// the OAuth endpoint; userPool takes its body apart and renames the fields for its own answers.
LoopbackServer::Response FakeCloudServices::tokensFor(const User& user, bool withRefresh)
{
    const QByteArray access = randomToken("access");
    // The random nonce keeps two ID tokens of the same user different even when issued within the
    // same second. A negative expiresIn yields a token that has already expired.
    QJsonObject claims{{QStringLiteral("sub"), QString::fromStdString(user.poolName)},
                       {QStringLiteral("vk-id"), QString::fromStdString(user.userId)},
                       {QStringLiteral("given_name"), QString::fromStdString(user.givenName)},
                       {QStringLiteral("family_name"), QString::fromStdString(user.familyName)},
                       {QStringLiteral("email"), QString::fromStdString(user.email)},
                       {QStringLiteral("exp"), static_cast<qint64>(QDateTime::currentSecsSinceEpoch() + expiresIn)},
                       {QStringLiteral("nonce"), QString::fromLatin1(randomToken("n"))}};
    for (const QString& omitted : omittedIdClaims)
        claims.remove(omitted);
    // An override replaces the whole token, so the claims above and the omitted ones then have no
    // effect.
    const QByteArray id = idTokenOverride.isEmpty() ? makeJwt(claims) : idTokenOverride;
    // The two lists grow together: entry i of one belongs to entry i of the other. userPool finds
    // the owner of an access token through that shared index, so neither may be appended to alone.
    issuedAccessTokens.push_back(access);
    issuedIdTokens.push_back(id);
    QJsonObject body{{QStringLiteral("id_token"), QString::fromLatin1(id)},
                     {QStringLiteral("access_token"), QString::fromLatin1(access)}};
    if (withRefresh) {
        const QByteArray refresh = randomToken("refresh");
        issuedRefreshTokens.push_back(refresh);
        mRefreshOwners[refresh] = user.email;
        body.insert(QStringLiteral("refresh_token"), QString::fromLatin1(refresh));
    }
    return jsonOf(body);
}

LoopbackServer::Response FakeCloudServices::tokenEndpoint(const LoopbackServer::Request& request)
{
    // The comparison is exact, so a content type with a charset added is refused too.
    if (request.header("content-type") != "application/x-www-form-urlencoded")
        return jsonOf({{QStringLiteral("error"), QStringLiteral("invalid_request")}}, 400);
    const QByteArray grant = request.formValue("grant_type");
    if (grant == "authorization_code") {
        const auto found = mCodes.find(request.formValue("code"));
        if (found == mCodes.end())
            return jsonOf({{QStringLiteral("error"), QStringLiteral("invalid_grant")}}, 400);
        // Copied before the erase, which ends the life of the entry. Erasing ahead of the checks
        // means that a wrong verifier or redirect also uses up the code, and a second try gets
        // invalid_grant.
        const IssuedCode issued = found->second;
        mCodes.erase(found);
        const QByteArray verifier = request.formValue("code_verifier");
        // The PKCE S256 rule: the base64url SHA-256 of the verifier, without padding, must equal
        // the challenge given when the code was issued.
        const QByteArray challenge = QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
                                         .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
        if (verifier.isEmpty() || challenge != issued.challenge ||
            request.formValue("redirect_uri") != "calvex://loggedin")
            return jsonOf({{QStringLiteral("error"), QStringLiteral("invalid_grant")}}, 400);
        return tokensFor(users.at(issued.email), true);
    }
    if (grant == "refresh_token") {
        const auto owner = mRefreshOwners.find(request.formValue("refresh_token"));
        if (owner == mRefreshOwners.end())
            return jsonOf({{QStringLiteral("error"), QStringLiteral("invalid_grant")}}, 400);
        // The refresh token stays valid and no new one is sent, so the client has to keep the one
        // it holds.
        return tokensFor(users.at(owner->second), false);
    }
    return jsonOf({{QStringLiteral("error"), QStringLiteral("unsupported_grant_type")}}, 400);
}

LoopbackServer::Response FakeCloudServices::userPool(const LoopbackServer::Request& request)
{
    if (request.header("content-type") != "application/x-amz-json-1.1")
        return poolError("SerializationException", "wrong content type");
    // The operation is named in a header, not in the path: after the prefix is cut,
    // AWSCognitoIdentityProviderService.GetUser gives GetUser.
    const QByteArray target = request.header("x-amz-target");
    const QByteArray prefix = "AWSCognitoIdentityProviderService.";
    if (!target.startsWith(prefix))
        return poolError("UnknownOperationException", "unknown operation");
    const QByteArray operation = target.mid(prefix.size());
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    // A missing or non-text value reads as an empty string, so absent fields fall into the
    // ordinary error answers below.
    const auto text = [](const QJsonObject& object, const char* key) {
        return object.value(QLatin1String(key)).toString().toStdString();
    };

    if (operation == "InitiateAuth" && text(body, "AuthFlow") == "USER_SRP_AUTH") {
        const QJsonObject parameters = body.value(QLatin1String("AuthParameters")).toObject();
        const auto user = users.find(text(parameters, "USERNAME"));
        if (user == users.end())
            return poolError("UserNotFoundException", "User does not exist.");
        PendingSrp pending;
        pending.email = user->first;
        pending.A = Botan::BigInt("0x" + text(parameters, "SRP_A"));
        // An A that is a multiple of N would make the shared secret zero whatever the password, so
        // SRP requires the server to refuse it.
        if ((pending.A % groupN()).is_zero())
            return poolError("NotAuthorizedException", "bad A");
        pending.b = Botan::BigInt(rng(), 1024);
        // B = (k*v + 2^b) mod N. The client can take k*v away again only if it derives the same x
        // from the password.
        pending.B = (multiplier() * user->second.verifier + Botan::power_mod(Botan::BigInt(2), pending.b, groupN())) % groupN();
        // 48 random bytes, 64 characters in base64. The client returns the block unchanged and
        // signs its decoded bytes, which ties the answer to this challenge.
        Botan::secure_vector<uint8_t> block(48);
        rng().randomize(block.data(), block.size());
        pending.secretBlock = QByteArray::fromStdString(Botan::base64_encode(block));
        // Keyed by pool name because the client answers with that name, not with the e-mail. A new
        // start for the same user replaces the pending one.
        mPendingSrp[user->second.poolName] = pending;
        QJsonObject challenge{{QStringLiteral("USERNAME"), QString::fromStdString(user->second.poolName)},
                              {QStringLiteral("USER_ID_FOR_SRP"), QString::fromStdString(user->second.poolName)},
                              {QStringLiteral("SALT"), QString::fromStdString(hexOf(user->second.salt))},
                              {QStringLiteral("SRP_B"), QString::fromStdString(hexOf(pending.B))},
                              {QStringLiteral("SECRET_BLOCK"), QString::fromLatin1(pending.secretBlock)}};
        // Done last so that a test can leave out one parameter by name; a name that is not in the
        // object changes nothing.
        challenge.remove(omittedChallengeParameter);
        return jsonOf({{QStringLiteral("ChallengeName"), QStringLiteral("PASSWORD_VERIFIER")},
                       {QStringLiteral("ChallengeParameters"), challenge}});
    }
    if (operation == "RespondToAuthChallenge") {
        const QJsonObject responses = body.value(QLatin1String("ChallengeResponses")).toObject();
        const auto pending = mPendingSrp.find(text(responses, "USERNAME"));
        if (pending == mPendingSrp.end())
            return poolError("NotAuthorizedException", "Incorrect username or password.");
        // Copied and erased before the check, so each challenge allows one answer. After a wrong
        // password the client has to begin again with InitiateAuth.
        const PendingSrp srp = pending->second;
        mPendingSrp.erase(pending);
        const User& user = users.at(srp.email);
        // The server side of SRP: u = H(A | B) and S = (A * v^u)^b mod N. The client reaches the
        // same S from the password, without either side sending it.
        const Botan::BigInt u = sha256Number({padded(srp.A), padded(srp.B)});
        const Botan::BigInt S = Botan::power_mod(
            (srp.A * Botan::power_mod(user.verifier, u, groupN())) % groupN(), srp.b, groupN());
        const auto secret = padded(S);
        const auto scrambler = padded(u);
        const std::string info = "Caldera Derived Key";
        // S is the input secret and u the HKDF salt, both in padded form, and 16 bytes come out.
        // Length, info text and padding all have to match the client's derivation.
        const auto key = Botan::KDF::create_or_throw("HKDF(SHA-256)")
                             ->derive_key(16, secret.data(), secret.size(), scrambler.data(), scrambler.size(),
                                          reinterpret_cast<const uint8_t*>(info.data()), info.size());
        auto mac = Botan::MessageAuthenticationCode::create_or_throw("HMAC(SHA-256)");
        mac->set_key(key);
        // The order is fixed: pool name with the user's pool name, decoded secret block, then
        // timestamp. The timestamp is used exactly as sent, and neither its format nor its age is
        // checked.
        mac->update(std::string(kPoolName) + user.poolName);
        mac->update(Botan::base64_decode(srp.secretBlock.toStdString()));
        mac->update(text(responses, "TIMESTAMP"));
        const auto expected = mac->final();
        // Kept in a field so that a test can ask whether the proof itself matched, apart from what
        // the client made of the answer. The block must also come back as it was sent.
        lastClaimMatched = Botan::base64_encode(expected) == text(responses, "PASSWORD_CLAIM_SIGNATURE") &&
                           text(responses, "PASSWORD_CLAIM_SECRET_BLOCK") == srp.secretBlock.toStdString();
        if (!lastClaimMatched)
            return poolError("NotAuthorizedException", "Incorrect username or password.");
        const auto tokens = QJsonDocument::fromJson(tokensFor(user, true).body).object();
        return jsonOf({{QStringLiteral("AuthenticationResult"),
                        QJsonObject{{QStringLiteral("AccessToken"), tokens.value(QLatin1String("access_token"))},
                                    {QStringLiteral("IdToken"), tokens.value(QLatin1String("id_token"))},
                                    {QStringLiteral("RefreshToken"), tokens.value(QLatin1String("refresh_token"))},
                                    {QStringLiteral("ExpiresIn"), expiresIn},
                                    {QStringLiteral("TokenType"), QStringLiteral("Bearer")}}}});
    }
    if (operation == "InitiateAuth" && text(body, "AuthFlow") == "REFRESH_TOKEN_AUTH") {
        const QJsonObject parameters = body.value(QLatin1String("AuthParameters")).toObject();
        const auto owner = mRefreshOwners.find(QByteArray::fromStdString(text(parameters, "REFRESH_TOKEN")));
        if (owner == mRefreshOwners.end())
            return poolError("NotAuthorizedException", "Invalid Refresh Token");
        // As at the OAuth endpoint, the answer carries no refresh token and the old one stays in
        // use.
        const auto tokens = QJsonDocument::fromJson(tokensFor(users.at(owner->second), false).body).object();
        return jsonOf({{QStringLiteral("AuthenticationResult"),
                        QJsonObject{{QStringLiteral("AccessToken"), tokens.value(QLatin1String("access_token"))},
                                    {QStringLiteral("IdToken"), tokens.value(QLatin1String("id_token"))},
                                    {QStringLiteral("ExpiresIn"), expiresIn}}}});
    }
    if (operation == "GetUser" || operation == "GlobalSignOut" || operation == "DeleteUser" ||
        operation == "ChangePassword") {
        const QByteArray access = QByteArray::fromStdString(text(body, "AccessToken"));
        const User* owner = nullptr;
        // The owner is read from the ID token issued alongside the access token. That token
        // therefore needs a payload with the e-mail of a registered user, since users.at throws
        // for an unknown one; this matters to tests that override the ID token or omit claims.
        for (std::size_t i = 0; i < issuedAccessTokens.size(); ++i) {
            if (issuedAccessTokens[i] == access) {
                const auto claims = QJsonDocument::fromJson(
                    QByteArray::fromBase64(issuedIdTokens[i].split('.')[1], QByteArray::Base64UrlEncoding)).object();
                owner = &users.at(claims.value(QLatin1String("email")).toString().toStdString());
            }
        }
        if (!owner)
            return poolError("NotAuthorizedException", "Access Token has been revoked");
        if (operation == "ChangePassword" && text(body, "PreviousPassword") != owner->password)
            return poolError("NotAuthorizedException", "Incorrect username or password.");
        // The other three operations succeed without touching the users or the token lists, so the
        // same access token and password still work in later requests.
        if (operation != "GetUser")
            return jsonOf({});
        return jsonOf({{QStringLiteral("Username"), QString::fromStdString(owner->poolName)},
                       {QStringLiteral("UserAttributes"),
                        QJsonArray{QJsonObject{{QStringLiteral("Name"), QStringLiteral("email")},
                                               {QStringLiteral("Value"), QString::fromStdString(owner->email)}},
                                   QJsonObject{{QStringLiteral("Name"), QStringLiteral("given_name")},
                                               {QStringLiteral("Value"), QString::fromStdString(owner->givenName)}},
                                   QJsonObject{{QStringLiteral("Name"), QStringLiteral("family_name")},
                                               {QStringLiteral("Value"), QString::fromStdString(owner->familyName)}},
                                   QJsonObject{{QStringLiteral("Name"), QStringLiteral("preferred_username")},
                                               {QStringLiteral("Value"), QString::fromStdString(owner->userId)}}}}});
    }
    if (operation == "SignUp") {
        const std::string email = text(body, "Username");
        if (users.count(email))
            return poolError("UsernameExistsException", "An account with the given email already exists.");
        if (text(body, "Password").size() < 8)
            return poolError("InvalidPasswordException", "Password did not conform with policy");
        std::string given;
        std::string family;
        for (const auto& value : body.value(QLatin1String("UserAttributes")).toArray()) {
            const QJsonObject attribute = value.toObject();
            (text(attribute, "Name") == "given_name" ? given : family) = text(attribute, "Value");
        }
        // The count is taken before the new user is added: with one user present, the first
        // sign-up becomes signed-up-1. The account is confirmed at once and can sign in without a
        // further step.
        addUser(email, text(body, "Password"), given, family, "signed-up-" + std::to_string(users.size()));
        return jsonOf({{QStringLiteral("UserConfirmed"), true}});
    }
    if (operation == "ForgotPassword") {
        if (!users.count(text(body, "Username")))
            return poolError("UserNotFoundException", "Username/client id combination not found.");
        return jsonOf({});
    }
    if (operation == "ConfirmForgotPassword") {
        // One fixed code is accepted, which lets tests take both branches. Success leaves the
        // stored password as it was.
        if (text(body, "ConfirmationCode") != "123456")
            return poolError("CodeMismatchException", "Invalid verification code provided, please try again.");
        return jsonOf({});
    }
    if (operation == "RevokeToken")
        return jsonOf({});
    // Also reached by an InitiateAuth whose flow is neither SRP nor refresh.
    return poolError("UnknownOperationException", "unknown operation");
}

LoopbackServer::Response FakeCloudServices::presetList(const LoopbackServer::Request& request)
{
    const QByteArray category = QByteArray::fromPercentEncoding(request.path.mid(int(qstrlen("/api/tone/"))));
    const auto found = presets.find(category);
    // A named empty list gives the reference below something to bind to for an unknown category,
    // which then answers with no results and a total of 0 instead of an error.
    const std::vector<QJsonObject> none;
    const auto& list = found == presets.end() ? none : found->second;
    const int offset = request.queryValue("offset").toInt();
    const int quantity = request.queryValue("quantity").toInt();
    QJsonArray results;
    // The page stops at the end of the list: with 25 presets, offset 20 and quantity 10 return
    // entries 20 to 24. The answer still reports quantity 10 and total 25, so a client must count
    // the results itself. A missing quantity reads as 0 and gives an empty page.
    for (int i = offset; i < offset + quantity && i < static_cast<int>(list.size()); ++i)
        results.append(list[static_cast<std::size_t>(i)]);
    return jsonOf({{QStringLiteral("results"), results},
                   {QStringLiteral("total-results"), static_cast<int>(list.size())},
                   {QStringLiteral("quantity"), quantity}});
}

LoopbackServer::Response FakeCloudServices::backupRoute(const LoopbackServer::Request& request)
{
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    if (request.path == "/api/tone-backup/save") {
        // Small predictable keys instead of the clock: the first save gets 1000 and the next 1001,
        // so tests can name a backup directly.
        const int timestamp = 1000 + static_cast<int>(backups.size());
        backups[timestamp] = {body.value(QLatin1String("title")).toString(),
                              QByteArray::fromBase64(body.value(QLatin1String("data")).toString().toLatin1())};
        return jsonOf({});
    }
    if (request.path == "/api/tone-backup/list") {
        QJsonArray list;
        // The list gives titles and timestamps only; the data takes a second request by timestamp.
        for (const auto& [timestamp, backup] : backups)
            list.append(QJsonObject{{QStringLiteral("title"), backup.first}, {QStringLiteral("timestamp"), timestamp}});
        return jsonOf({{QStringLiteral("backups"), list}, {QStringLiteral("next-timestamp"), 0}});
    }
    // The last path segment is the key. Save and list have to be handled before this, as text that
    // is not a number reads as 0 and ends in the 404 below.
    const int timestamp = request.path.mid(request.path.lastIndexOf('/') + 1).toInt();
    const auto found = backups.find(timestamp);
    if (found == backups.end())
        return jsonOf({}, 404);
    if (request.method == "DELETE") {
        backups.erase(found);
        return jsonOf({});
    }
    // Backups are held decoded, so the data is encoded again here and a test can compare the
    // stored bytes directly.
    return jsonOf({{QStringLiteral("data"), QString::fromLatin1(found->second.second.toBase64())}});
}
