/*
 * Makes the one-time values of a browser sign-in and checks the redirect that answers it. make
 * draws the verifier and state from the system's random source and derives the challenge; query
 * puts the challenge and state, but not the verifier, into the login address; codeOfRedirect gives
 * the code back when the state matches.
 */
#include "cloud/SignInAttempt.h"

#include "cloud/CloudConfig.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace {

QByteArray randomText(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(raw.begin(), raw.end());
    // URL-safe Base64 without padding: 32 bytes give 43 characters and 16 give 22, none of which
    // needs percent-encoding in query.
    return raw.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// Compares in time independent of where the texts differ.
bool sameText(const QByteArray& left, const QByteArray& right)
{
    if (left.size() != right.size())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < left.size(); ++i)
        difference |= static_cast<unsigned char>(left[i] ^ right[i]);
    return difference == 0;
}

} // namespace

SignInAttempt SignInAttempt::make()
{
    SignInAttempt attempt;
    attempt.verifier = randomText(32);
    attempt.challenge = challengeOf(attempt.verifier);
    attempt.state = randomText(16);
    return attempt;
}

QByteArray SignInAttempt::challengeOf(const QByteArray& verifier)
{
    // The hash is taken over the verifier's text, not over the random bytes behind it.
    return QCryptographicHash::hash(verifier, QCryptographicHash::Sha256)
        .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QByteArray SignInAttempt::query() const
{
    return "&code_challenge=" + challenge + "&code_challenge_method=S256&state=" + state;
}

namespace signin {

bool isRedirectPath(const QString& path)
{
    return path.isEmpty() || path == QLatin1String("/");
}

QByteArray codeOfRedirect(const QUrl& url, const QByteArray& expectedState)
{
    if (!url.isValid() || url.scheme().compare(QLatin1String(kUrlScheme), Qt::CaseInsensitive) != 0 ||
        url.host().compare(QLatin1String(kRedirectHost), Qt::CaseInsensitive) != 0 || !isRedirectPath(url.path()))
        return {};
    const QUrlQuery query(url);
    const auto states = query.allQueryItemValues(QStringLiteral("state"), QUrl::FullyDecoded);
    const auto codes = query.allQueryItemValues(QStringLiteral("code"), QUrl::FullyDecoded);
    // A repeated or absent state or code is refused, and so is an empty expected state, which an
    // empty state in the redirect would otherwise match.
    if (states.size() != 1 || codes.size() != 1 || expectedState.isEmpty() ||
        !sameText(states.front().toUtf8(), expectedState))
        return {};
    return codes.front().toUtf8();
}

} // namespace signin
