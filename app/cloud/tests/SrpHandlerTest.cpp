/*
 * Checks the SRP login arithmetic against values worked out directly with Botan. The helpers in
 * the anonymous namespace rebuild padding and hashing, so that the handler's own versions are not
 * used to judge themselves. The encoding tests fix exact bytes and text; the full exchange then
 * plays the server, deriving verifier, B, shared key and claim, and compares the last two with the
 * handler's. The closing tests cover input that must end in an exception.
 */
#include "cloud/cognito/SrpHandler.h"

#include <botan/auto_rng.h>
#include <botan/base64.h>
#include <botan/hash.h>
#include <botan/hex.h>
#include <botan/kdf.h>
#include <botan/mac.h>
#include <botan/numthry.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

std::vector<uint8_t> bytes(std::initializer_list<int> values)
{
    std::vector<uint8_t> out;
    for (int value : values)
        out.push_back(static_cast<uint8_t>(value));
    return out;
}

std::vector<uint8_t> asVector(const srp::Bytes& in)
{
    return {in.begin(), in.end()};
}

// Written here from the definition, not from the handler: the big-endian number with one leading zero
// byte exactly when the top bit would be set.
std::vector<uint8_t> referencePad(const Botan::BigInt& n)
{
    std::vector<uint8_t> minimal = Botan::BigInt::encode(n);
    if (minimal.empty() || (minimal.front() & 0x80))
        minimal.insert(minimal.begin(), 0);
    return minimal;
}

// Reading the digest as a number drops its leading zero bytes, so a result that is hashed or used
// as key material must be padded again: a digest starting with 80 takes 33 bytes, one starting
// with 00 7F takes 31.
Botan::BigInt sha(const std::vector<uint8_t>& data)
{
    auto hash = Botan::HashFunction::create_or_throw("SHA-256");
    hash->update(data);
    const auto digest = hash->final();
    return Botan::BigInt(digest.data(), digest.size());
}

} // namespace

TEST(SrpEncoding, PadsToTheMinimalTwosComplementForm)
{
    EXPECT_EQ(asVector(srp::pad(Botan::BigInt(2))), bytes({0x02}));
    EXPECT_EQ(asVector(srp::pad(Botan::BigInt(0x80))), bytes({0x00, 0x80}));
    EXPECT_EQ(asVector(srp::pad(Botan::BigInt(0x7F))), bytes({0x7F}));
    EXPECT_EQ(asVector(srp::pad(Botan::BigInt(0))), bytes({0x00}));
    const srp::Bytes paddedN = srp::pad(srp::N());
    // 3072 bits fill 384 bytes with the top bit set, so the sign byte makes 385.
    ASSERT_EQ(paddedN.size(), 385u);
    EXPECT_EQ(paddedN[0], 0x00);
    EXPECT_EQ(srp::N().bits(), 3072u);
}

TEST(SrpEncoding, HexadecimalInAndOut)
{
    EXPECT_EQ(srp::toHex(Botan::BigInt(0)), "00");
    EXPECT_EQ(srp::toHex(Botan::BigInt(0x0ABC)), "0ABC");
    EXPECT_EQ(srp::fromHex("00ff"), Botan::BigInt(255));
    EXPECT_EQ(srp::fromHex("00FF"), srp::fromHex("ff"));
    for (const char* bad : {"", "xyz", "12 34", "-12", "0x12"})
        EXPECT_THROW(srp::fromHex(bad), std::exception) << bad;
}

TEST(SrpEncoding, ClaimTimestampHasOneBlankBeforeTheDay)
{
    // 1704412800 is midnight, and 9 * 3600 + 7 * 60 + 3 = 32823 seconds more give 09:07:03. The
    // text enters the MAC, so a second blank before the day would change the claim.
    EXPECT_EQ(srp::claimTimestamp(1704445623), "Fri Jan 5 09:07:03 UTC 2024");
    EXPECT_EQ(srp::claimTimestamp(1704445623 + 10 * 86400), "Mon Jan 15 09:07:03 UTC 2024");
    // Midnight UTC decides the day.
    EXPECT_EQ(srp::claimTimestamp(1704412800), "Fri Jan 5 00:00:00 UTC 2024");
}

TEST(SrpHandler, MultiplierIsTheDigestOfThePaddedGroup)
{
    std::vector<uint8_t> input = referencePad(srp::N());
    input.push_back(0x02);
    ASSERT_EQ(input.size(), 386u);
    EXPECT_EQ(srp::k(), sha(input));
}

TEST(SrpHandler, EphemeralIsEvenLengthHexAndCopiesKeepTheSecret)
{
    const SrpHandler handler;
    const SrpHandler copy = handler;
    const std::string A = handler.generateEphemeral();
    // Equal results show that the secret is drawn at construction and copied, not drawn by each
    // call.
    EXPECT_EQ(A, copy.generateEphemeral());
    EXPECT_NE(A, SrpHandler().generateEphemeral());
    EXPECT_EQ(A.size() % 2, 0u);
    EXPECT_LE(A.size(), 768u);
    EXPECT_EQ(A.find_first_not_of("0123456789ABCDEF"), std::string::npos);
}

// The server's side of one exchange, computed here with the verifier: both sides must reach the same key
// and the claim must verify.
TEST(SrpHandler, FullExchangeMatchesTheServersComputation)
{
    Botan::AutoSeeded_RNG rng;
    const std::string pool = "TestPool9";
    const std::string user = "pool-user-1";
    const std::string password = "pa:ss&w=rd+é";
    const Botan::BigInt salt(rng, 128);
    const Botan::BigInt N = srp::N();

    auto hash = Botan::HashFunction::create_or_throw("SHA-256");
    hash->update(pool + user + ":" + password);
    const auto inner = hash->final();
    // The inner digest is appended as its 32 raw bytes; passing it through a number would lose
    // leading zeros and change x.
    std::vector<uint8_t> xInput = referencePad(salt);
    xInput.insert(xInput.end(), inner.begin(), inner.end());
    const Botan::BigInt x = sha(xInput);
    const Botan::BigInt v = Botan::power_mod(Botan::BigInt(2), x, N);
    std::vector<uint8_t> kInput = referencePad(N);
    kInput.push_back(2);
    const Botan::BigInt k = sha(kInput);

    const Botan::BigInt b(rng, 1024);
    const Botan::BigInt B = (k * v + Botan::power_mod(Botan::BigInt(2), b, N)) % N;

    const SrpHandler handler;
    const std::string A = handler.generateEphemeral();
    const Botan::BigInt Anum("0x" + A);
    std::vector<uint8_t> uInput = referencePad(Anum);
    const auto paddedB = referencePad(B);
    uInput.insert(uInput.end(), paddedB.begin(), paddedB.end());
    const Botan::BigInt u = sha(uInput);
    // Since v = g^x, this equals the client's (B - k * g^x)^(a + u * x), which is why both sides
    // reach one key.
    const Botan::BigInt S = Botan::power_mod((Anum * Botan::power_mod(v, u, N)) % N, b, N);
    const auto secret = referencePad(S);
    const auto scrambler = referencePad(u);
    const std::string info = "Caldera Derived Key";
    // S is the secret and u the salt of the derivation. Both go in padded, so a missing sign byte
    // on either side would give another key.
    const auto serverKey = Botan::KDF::create_or_throw("HKDF(SHA-256)")
                               ->derive_key(16, secret.data(), secret.size(), scrambler.data(), scrambler.size(),
                                            reinterpret_cast<const uint8_t*>(info.data()), info.size());

    Botan::secure_vector<uint8_t> block(40);
    rng.randomize(block.data(), block.size());
    // The salt is written in lower case and B in upper case, so both must be readable. Neither
    // carries a sign byte; the handler has to add it.
    SrpHandler::ClaimParameters p{pool,
                                  user,
                                  password,
                                  Botan::hex_encode(Botan::BigInt::encode(salt), false),
                                  Botan::base64_encode(block),
                                  A,
                                  Botan::hex_encode(Botan::BigInt::encode(B)),
                                  srp::claimTimestamp(1704445623)};
    EXPECT_EQ(asVector(handler.generateAuthKey(p)), std::vector<uint8_t>(serverKey.begin(), serverKey.end()));

    auto mac = Botan::MessageAuthenticationCode::create_or_throw("HMAC(SHA-256)");
    mac->set_key(serverKey);
    // The fields are joined without separators in this order, and the block counts as its 40 raw
    // bytes, not as the base64 text in the parameters.
    mac->update(pool + user);
    mac->update(block);
    mac->update(p.timestamp);
    const std::string claim = handler.generateClaim(p);
    EXPECT_EQ(claim, Botan::base64_encode(mac->final()));
    EXPECT_EQ(claim.size(), 44u);

    // A wrong password gives another claim.
    p.password = "pa:ss&w=rd";
    EXPECT_NE(handler.generateClaim(p), claim);
}

TEST(SrpHandler, RefusesAServerValueThatIsAMultipleOfTheModulus)
{
    const SrpHandler handler;
    SrpHandler::ClaimParameters p{"Pool", "user", "password", "ab12", "AAAA", handler.generateEphemeral(), "", "t"};
    // All three values are 0 modulo N, but N and 2N are not zero themselves, so comparing B with
    // zero before reducing it would let them through.
    for (const Botan::BigInt& B : {Botan::BigInt(0), srp::N(), srp::N() * 2}) {
        p.srpB = srp::toHex(B);
        EXPECT_THROW(handler.generateAuthKey(p), std::runtime_error);
        EXPECT_THROW(handler.generateClaim(p), std::runtime_error);
    }
}

TEST(SrpHandler, RefusesAZeroScrambler)
{
    const Botan::BigInt a(17);
    // With u = 0 the exponent a + u * x is just a and the password no longer affects it. The two
    // calls differ in u alone.
    EXPECT_THROW(srp::premasterSecret(a, Botan::BigInt(5), Botan::BigInt(0), Botan::BigInt(3)), std::runtime_error);
    EXPECT_NO_THROW(srp::premasterSecret(a, Botan::BigInt(5), Botan::BigInt(1), Botan::BigInt(3)));
}

TEST(SrpHandler, UnreadableChallengeValuesThrow)
{
    const SrpHandler handler;
    SrpHandler::ClaimParameters p{"Pool", "user", "password", "not hex", "AAAA", handler.generateEphemeral(), "12", "t"};
    EXPECT_THROW(handler.generateAuthKey(p), std::exception);
    // The salt is made readable first, which leaves the secret block as the unreadable value in
    // the next call.
    p.salt = "12";
    p.secretBlock = "***";
    EXPECT_THROW(handler.generateClaim(p), std::exception);
}
