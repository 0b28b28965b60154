#pragma once

#include <botan/bigint.h>
#include <botan/rng.h>
#include <botan/secmem.h>

#include <ctime>
#include <string>

// The client half of SRP-6a in the form the user pool's password-verifier sign-in expects. Plain
// computation: no input or output, no Qt. Every intermediate byte string is wiped when released.
namespace srp {

using Bytes = Botan::secure_vector<uint8_t>;

Botan::RandomNumberGenerator& random();
const Botan::BigInt& N();
const Botan::BigInt& g();
// H(pad(N) | pad(g)).
const Botan::BigInt& k();

// The minimal two's-complement big-endian form of a non-negative number: a 0x00 byte leads when the top
// bit would otherwise be set; zero is one 0x00 byte.
Bytes pad(const Botan::BigInt& n);
// Upper-case hexadecimal of the minimal big-endian bytes; zero is "00".
std::string toHex(const Botan::BigInt& n);
// Unsigned hexadecimal in either case; throws on anything else.
Botan::BigInt fromHex(const std::string& text);

// S = (B - k·g^x)^(a + u·x) mod N. Throws std::runtime_error for B mod N = 0 or u = 0: either would let
// the server learn or fix the session key.
Botan::BigInt premasterSecret(const Botan::BigInt& a, const Botan::BigInt& B, const Botan::BigInt& u,
                              const Botan::BigInt& x);

// "%a %b %e %H:%M:%S UTC %Y" in UTC with the day never padded: "Fri Jan 5 09:07:03 UTC 2024".
std::string claimTimestamp(std::time_t time);

} // namespace srp

namespace ByteSequence {

void append(srp::Bytes& bytes, const Botan::BigInt& n);
void append(srp::Bytes& bytes, const srp::Bytes& other);

} // namespace ByteSequence

class SrpHandler
{
public:
    struct ClaimParameters
    {
        std::string poolName;
        std::string username;
        std::string password;
        std::string salt;        // hexadecimal
        std::string secretBlock; // base64
        std::string srpA;        // hexadecimal, as sent
        std::string srpB;        // hexadecimal
        std::string timestamp;
    };

    SrpHandler();

    // A = g^a mod N, hexadecimal: the "SRP_A" of the first sign-in request.
    std::string generateEphemeral() const;
    // The 16-byte key of the claim signature. Throws std::runtime_error for a server value B with
    // B mod N = 0 or a scrambler u = 0 (either would let the server learn or fix the key), and for
    // unreadable hexadecimal.
    srp::Bytes generateAuthKey(const ClaimParameters& parameters) const;
    // Base64 HMAC-SHA-256 over pool name, user name, the decoded secret block and the timestamp.
    std::string generateClaim(const ClaimParameters& parameters) const;

private:
    Botan::BigInt mPrivateEphemeral;
};
