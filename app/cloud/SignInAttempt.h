#pragma once

#include <QByteArray>
#include <QUrl>

// One hosted sign-in in the browser: the PKCE verifier and its S256 challenge, and the random state that
// the redirect must bring back. A redirect is taken only for the attempt it belongs to.
struct SignInAttempt
{
    QByteArray verifier;
    QByteArray challenge;
    QByteArray state;

    static SignInAttempt make();
    static QByteArray challengeOf(const QByteArray& verifier);
    // The query the login addresses carry for this attempt, starting with '&'.
    QByteArray query() const;
};

namespace signin {

// The redirect's path: the redirect address names no path, which a browser may hand back as "/".
bool isRedirectPath(const QString& path);

// The authorization code of a redirect to the application's own address, when the redirect is one
// (scheme, host, no path) and carries the expected state; empty otherwise. The code is read as one whole query
// value, whatever characters it holds.
QByteArray codeOfRedirect(const QUrl& url, const QByteArray& expectedState);

} // namespace signin
