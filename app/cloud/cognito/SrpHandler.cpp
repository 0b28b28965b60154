#include "cloud/cognito/SrpHandler.h"

#include <botan/auto_rng.h>
#include <botan/base64.h>
#include <botan/hash.h>
#include <botan/hex.h>
#include <botan/kdf.h>
#include <botan/mac.h>
#include <botan/numthry.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

// RFC 3526 group 15 (also the 3072-bit group of RFC 5054).
const char* const kPrimeHex =
    "FFFFFFFFFFFFFFFFC90FDAA22168C234C4C6628B80DC1CD129024E088A67CC74020BBEA63B139B22514A08798E3404DD"
    "EF9519B3CD3A431B302B0A6DF25F14374FE1356D6D51C245E485B576625E7EC6F44C42E9A637ED6B0BFF5CB6F406B7ED"
    "EE386BFB5A899FA5AE9F24117C4B1FE649286651ECE45B3DC2007CB8A163BF0598DA48361C55D39A69163FA8FD24CF5F"
    "83655D23DCA3AD961C62F356208552BB9ED529077096966D670C354E4ABC9804F1746C08CA18217C32905E462E36CE3B"
    "E39E772C180E86039B2783A2EC07A28FB5C55DF06F4C52C9DE2BCBF6955817183995497CEA956AE515D2261898FA0510"
    "15728E5A8AAAC42DAD33170D04507A33A85521ABDF1CBA64ECFB850458DBEF0A8AEA71575D060C7DB3970F85A6E1E4C7"
    "ABF5AE8CDB0933D71E8C94E04A25619DCEE3D2261AD2EE6BF12FFA06D98A0864D87602733EC86A64521F2B18177B200C"
    "BBE117577A615D6C770988C0BAD946E208E24FA074E5AB3143DB5BFCE0FD108E4B82D120A93AD2CAFFFFFFFFFFFFFFFF";

constexpr char kDerivedKeyInfo[] = "Caldera Derived Key";
constexpr std::size_t kAuthKeyBytes = 16;
constexpr std::size_t kPrivateEphemeralBits = 1024;

Botan::BigInt digestAsNumber(Botan::HashFunction& hash)
{
    const srp::Bytes digest = hash.final();
    return Botan::BigInt(digest.data(), digest.size());
}

} // namespace

namespace srp {

Botan::RandomNumberGenerator& random()
{
    static Botan::AutoSeeded_RNG generator(1024);
    return generator;
}

const Botan::BigInt& N()
{
    static const Botan::BigInt value(std::string("0x") + kPrimeHex);
    return value;
}

const Botan::BigInt& g()
{
    static const Botan::BigInt value(2);
    return value;
}

const Botan::BigInt& k()
{
    static const Botan::BigInt value = [] {
        auto hash = Botan::HashFunction::create_or_throw("SHA-256");
        hash->update(pad(N()));
        hash->update(pad(g()));
        return digestAsNumber(*hash);
    }();
    return value;
}

Bytes pad(const Botan::BigInt& n)
{
    const std::size_t length = n.bits() / 8 + 1;
    Bytes bytes(length);
    n.binary_encode(bytes.data(), bytes.size());
    return bytes;
}

std::string toHex(const Botan::BigInt& n)
{
    if (n.is_zero())
        return "00";
    const Bytes bytes = Botan::BigInt::encode_locked(n);
    return Botan::hex_encode(bytes.data(), bytes.size(), true);
}

Botan::BigInt fromHex(const std::string& text)
{
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); }))
        throw std::runtime_error("Not a hexadecimal number");
    return Botan::BigInt("0x" + text);
}

Botan::BigInt premasterSecret(const Botan::BigInt& a, const Botan::BigInt& B, const Botan::BigInt& u,
                              const Botan::BigInt& x)
{
    const Botan::BigInt& modulus = N();
    if ((B % modulus).is_zero())
        throw std::runtime_error("The server's public value is refused");
    if (u.is_zero())
        throw std::runtime_error("The scrambling parameter is refused");
    // The base is taken as its non-negative residue: k·g^x often exceeds B.
    const Botan::BigInt kgx = (k() * Botan::power_mod(g(), x, modulus)) % modulus;
    Botan::BigInt base = (B % modulus) - kgx;
    if (base.is_negative())
        base += modulus;
    return Botan::power_mod(base, a + u * x, modulus);
}

std::string claimTimestamp(std::time_t time)
{
    std::tm utc{};
    gmtime_r(&time, &utc);
    // The C locale's names, whatever the process locale is.
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[64];
    std::snprintf(text, sizeof text, "%s %s %d %02d:%02d:%02d UTC %d", kDays[utc.tm_wday], kMonths[utc.tm_mon],
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, utc.tm_year + 1900);
    return text;
}

} // namespace srp

namespace ByteSequence {

void append(srp::Bytes& bytes, const Botan::BigInt& n)
{
    const srp::Bytes padded = srp::pad(n);
    bytes.insert(bytes.end(), padded.begin(), padded.end());
}

void append(srp::Bytes& bytes, const srp::Bytes& other)
{
    bytes.insert(bytes.end(), other.begin(), other.end());
}

} // namespace ByteSequence

SrpHandler::SrpHandler() : mPrivateEphemeral(srp::random(), kPrivateEphemeralBits, true) {}

std::string SrpHandler::generateEphemeral() const
{
    return srp::toHex(Botan::power_mod(srp::g(), mPrivateEphemeral, srp::N()));
}

srp::Bytes SrpHandler::generateAuthKey(const ClaimParameters& p) const
{
    const Botan::BigInt salt = srp::fromHex(p.salt);
    const Botan::BigInt A = srp::fromHex(p.srpA);
    const Botan::BigInt B = srp::fromHex(p.srpB);

    auto hash = Botan::HashFunction::create_or_throw("SHA-256");
    hash->update(p.poolName);
    hash->update(p.username);
    hash->update(":");
    hash->update(p.password);
    const srp::Bytes inner = hash->final();

    srp::Bytes bytes;
    ByteSequence::append(bytes, A);
    ByteSequence::append(bytes, B);
    hash->update(bytes);
    const Botan::BigInt u = digestAsNumber(*hash);

    bytes.clear();
    ByteSequence::append(bytes, salt);
    ByteSequence::append(bytes, inner);
    hash->update(bytes);
    const Botan::BigInt x = digestAsNumber(*hash);

    const Botan::BigInt S = srp::premasterSecret(mPrivateEphemeral, B, u, x);

    const srp::Bytes secret = srp::pad(S);
    const srp::Bytes scrambler = srp::pad(u);
    auto kdf = Botan::KDF::create_or_throw("HKDF(SHA-256)");
    return kdf->derive_key(kAuthKeyBytes, secret.data(), secret.size(), scrambler.data(), scrambler.size(),
                           reinterpret_cast<const uint8_t*>(kDerivedKeyInfo), sizeof kDerivedKeyInfo - 1);
}

std::string SrpHandler::generateClaim(const ClaimParameters& p) const
{
    const srp::Bytes secret = Botan::base64_decode(p.secretBlock, true);
    const srp::Bytes key = generateAuthKey(p);
    auto mac = Botan::MessageAuthenticationCode::create_or_throw("HMAC(SHA-256)");
    mac->set_key(key);
    mac->update(p.poolName);
    mac->update(p.username);
    mac->update(secret);
    mac->update(p.timestamp);
    const srp::Bytes signature = mac->final();
    return Botan::base64_encode(signature.data(), signature.size());
}
