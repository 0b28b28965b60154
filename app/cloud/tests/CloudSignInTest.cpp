/*
 * Follows sign-in by password and by hosted page from the first request to the tokens, the stored
 * items and the notices, and then through refresh, restart, sign-out and account operations. The
 * store belongs to the fixture and outlives a client, so destroying the client and making another
 * stands for a restart of the program. Hosted sign-ins read the state and the challenge from the
 * login address, have the cloud issue a code for that challenge and hand the client a redirect
 * with both. Spies are set up before the action whose signals they count.
 */
#include "CloudTestSupport.h"

#include "log/testing/LogCapture.h"

using CloudSignIn = CloudFixture;

TEST_F(CloudSignIn, PasswordSignInRunsTheSrpExchangeAndKeepsTheSession)
{
    makeClient();
    EXPECT_FALSE(client->isUserLoggedIn());
    QSignalSpy loggedIn(client.get(), &CloudClient::isUserLoggedInChanged);
    signInWithPassword();
    EXPECT_TRUE(cloud.lastClaimMatched);
    EXPECT_TRUE(client->isAwsTokenType());
    EXPECT_EQ(client->userDisplayName(), QStringLiteral("Ada Lovelace"));
    ASSERT_FALSE(loggedIn.isEmpty());
    // The signal carries the new state as its first argument. It may come more than once during a
    // sign-in, so the last one decides.
    EXPECT_TRUE(loggedIn.last().at(0).toBool());
    EXPECT_EQ(store->items.value(QStringLiteral("token/idToken")), cloud.issuedIdTokens.back());
    EXPECT_EQ(store->items.value(QStringLiteral("token/refreshToken")), cloud.issuedRefreshTokens.back());
    EXPECT_EQ(store->items.value(QStringLiteral("token/userId")), QByteArray("user-ada"));
    // A password session is stored as "1" and a hosted one as "2".
    EXPECT_EQ(store->items.value(QStringLiteral("token/tokenType")), QByteArray("1"));

    // A new client finds the session in the store.
    client.reset();
    // The old client was destroyed without signing out, so its items are still in the store and no
    // new sign-in is needed.
    makeClient();
    EXPECT_TRUE(client->isUserLoggedIn());
    EXPECT_EQ(client->getUsername(), QStringLiteral("user-ada"));
    const auto timers = client->tokenProvider().refreshTimerRemaining();
    // A quarter, a half and the whole of the hour left (the timers are coarse).
    EXPECT_GT(timers[0], 0);
    EXPECT_LT(timers[0], timers[1]);
    EXPECT_LT(timers[1], timers[2]);
    // For 3600 seconds the timers stand near 900, 1800 and 3600 seconds, reported in milliseconds.
    // The bound of 3,000,000 is 50 minutes, which leaves ten minutes of slack for the time the
    // test takes and for coarse timers.
    EXPECT_GT(timers[2], 3000 * 1000);
}

TEST_F(CloudSignIn, PasswordSignInFailuresPostTheirNotices)
{
    struct Case
    {
        const char* name;
        const char* password;
        LoopbackServer::Fault fault;
        MailboxEventType::Value notice;
        // How the sign-in form words it: the true cause, never the password when the cloud was not reached.
        const char* problem;
    };
    // The first three rows post the same notice, so only the wording shows whether the password or
    // the cloud is at fault. The wrong password needs no fault, because the exchange itself
    // refuses it.
    const Case cases[] = {
        {"wrong password", "wrong", LoopbackServer::Fault::None, MailboxEventType::SignInFailed,
         "The e-mail address or password is incorrect."},
        {"service fails", kPassword, LoopbackServer::Fault::Fail, MailboxEventType::SignInFailed,
         "The cloud could not sign you in just now."},
        {"answer is garbage", kPassword, LoopbackServer::Fault::Garbage, MailboxEventType::SignInFailed,
         "The cloud could not sign you in just now."},
        {"service stalls", kPassword, LoopbackServer::Fault::Stall, MailboxEventType::ConnectionUnsuccessful,
         "The cloud could not be reached. Check your internet connection"},
    };
    // The same client serves all rows, so a failed attempt must leave nothing behind that blocks
    // the next.
    makeClient();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearNotices();
        cloud.server.setFault("/userpool", c.fault);
        QSignalSpy failed(client.get(), &CloudClient::loginFailed);
        client->authenticate(QString::fromLatin1(kEmail), QString::fromLatin1(c.password));
        ASSERT_TRUE(failed.wait(10000));
        EXPECT_TRUE(held(c.notice));
        EXPECT_TRUE(client->signInProblem().startsWith(QString::fromUtf8(c.problem)))
            << client->signInProblem().toStdString();
        EXPECT_FALSE(client->isUserLoggedIn());
        EXPECT_TRUE(store->items.isEmpty());
    }
}

TEST_F(CloudSignIn, HostedSignInExchangesTheCodeWithItsPkceVerifier)
{
    makeClient();
    // The address holds the state and the challenge of the sign-in now pending. Both are read
    // before the redirect, since a completed exchange replaces them.
    const QString login = client->getLoginUrl();
    EXPECT_EQ(queryValueOf(login, "code_challenge_method"), QByteArray("S256"));
    const QByteArray challenge = queryValueOf(login, "code_challenge");
    const QByteArray state = queryValueOf(login, "state");
    ASSERT_FALSE(challenge.isEmpty());
    ASSERT_FALSE(state.isEmpty());
    EXPECT_EQ(queryValueOf(client->getGoogleLoginUrl(), "identity_provider"), QByteArray("Google"));
    // Both addresses belong to the same pending sign-in, so a redirect from either page matches.
    EXPECT_EQ(queryValueOf(client->getGoogleLoginUrl(), "state"), state);

    // A code with '=' and '+' in it is read as one whole value.
    const QByteArray code = "c0de=with+odd/chars";
    // Binds the code to this challenge: the token endpoint gives tokens only to a request whose
    // verifier hashes to it.
    cloud.issueCode(code, challenge, kEmail);
    QSignalSpy addresses(client.get(), &CloudClient::signInAddressesChanged);
    // Enters through the URL handler, as a redirect from the browser does, where most other tests
    // call requestTokens directly.
    emit client->getUrlHandler()->oAuth2CodeArrived(redirect(code, state));
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->isUserLoggedIn(); }, 10000));
    EXPECT_FALSE(client->isAwsTokenType());
    EXPECT_EQ(client->getUsername(), QStringLiteral("user-ada"));
    EXPECT_EQ(client->userDisplayName(), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(store->items.value(QStringLiteral("token/tokenType")), QByteArray("2"));
    // The redirect was good for this one exchange: the next sign-in has a new state.
    EXPECT_EQ(addresses.count(), 1);
    EXPECT_NE(queryValueOf(client->getLoginUrl(), "state"), state);
    const auto exchanges = cloud.server.requestsTo("/signin/oauth2/token");
    ASSERT_EQ(exchanges.size(), 1u);
    // In a form body a bare '+' means a space and '=' divides name from value. Getting the code
    // back unchanged shows that the client escaped both.
    EXPECT_EQ(exchanges[0].formValue("code"), code);
}

TEST_F(CloudSignIn, RedirectsThatDoNotBelongToThisSignInAreIgnored)
{
    makeClient();
    const QByteArray state = queryValueOf(client->getLoginUrl(), "state");
    const QByteArray challenge = queryValueOf(client->getLoginUrl(), "code_challenge");
    // The code is valid, so a forged redirect that got past the client would be given tokens. Only
    // the client's own check can keep the count of exchanges at one.
    cloud.issueCode("good", challenge, kEmail);
    // The entries differ from the good redirect by a wrong or empty state, another host, another
    // scheme, a missing state, a missing code, a doubled code, or no parameters at all.
    const QUrl forged[] = {
        redirect("good", "forged-state"),
        redirect("good", ""),
        redirect("good", state, "calvex://evil"),
        redirect("good", state, "https://loggedin"),
        QUrl::fromEncoded("calvex://loggedin?code=good"),
        QUrl::fromEncoded("calvex://loggedin?state=" + state),
        QUrl::fromEncoded("calvex://loggedin?code=a&code=b&state=" + state),
        QUrl::fromEncoded("calvex://loggedin"),
    };
    for (const QUrl& url : forged)
        client->requestTokens(url);
    // The real redirect still works afterwards, and it is the only exchange ever sent.
    client->requestTokens(redirect("good", state));
    // Success here also shows that the refused redirects did not use up the pending state.
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->isUserLoggedIn(); }, 10000));
    EXPECT_EQ(cloud.server.requestsTo("/signin/oauth2/token").size(), 1u);
    // Replaying the same redirect is refused too.
    client->requestTokens(redirect("good", state));
    EXPECT_EQ(cloud.server.requestsTo("/signin/oauth2/token").size(), 1u);
}

TEST_F(CloudSignIn, AFailedCodeExchangeSignsOutAndReportsAFailedSignIn)
{
    makeClient();
    const QByteArray state = queryValueOf(client->getLoginUrl(), "state");
    QSignalSpy failed(client.get(), &CloudClient::tokensRequestFailed);
    // The code was never issued: the token endpoint answers with its error object.
    client->requestTokens(redirect("unknown-code", state));
    ASSERT_TRUE(failed.wait(10000));
    // Polled for both the name and the store, so the test does not depend on whether they are
    // cleared before or after the signal.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !client->tokenProvider().username().size() && store->items.isEmpty(); }, 5000));
    EXPECT_TRUE(held(MailboxEventType::SignInFailed));
    EXPECT_FALSE(held(MailboxEventType::UserExists));
    EXPECT_FALSE(client->isUserLoggedIn());
}

TEST_F(CloudSignIn, AVerifierThatDoesNotMatchTheChallengeGetsNoTokens)
{
    makeClient();
    const QByteArray state = queryValueOf(client->getLoginUrl(), "state");
    // The code was issued for another challenge (another sign-in's).
    cloud.issueCode("stolen", SignInAttempt::challengeOf("someone else's verifier"), kEmail);
    QSignalSpy failed(client.get(), &CloudClient::tokensRequestFailed);
    // The state is right, so the client accepts the redirect and sends its own verifier. The
    // refusal has to come from the token endpoint, where that verifier does not fit the foreign
    // challenge.
    client->requestTokens(redirect("stolen", state));
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_FALSE(client->isUserLoggedIn());
}

TEST_F(CloudSignIn, RefreshReplacesTheTokensOfBothKindsOfSession)
{
    makeClient();
    signInWithPassword();
    // Copied before the refresh, which replaces the id token but has to keep the refresh token.
    const QByteArray oldId = client->tokenProvider().idToken();
    const QByteArray refresh = client->tokenProvider().refreshToken();
    QSignalSpy tokens(&client->tokenProvider(), &TokenProvider::allTokensReceived);
    client->tokenProvider().refreshTokens(false);
    ASSERT_TRUE(tokens.wait(10000));
    EXPECT_NE(client->tokenProvider().idToken(), oldId);
    EXPECT_EQ(client->tokenProvider().idToken(), cloud.issuedIdTokens.back());
    EXPECT_EQ(client->tokenProvider().refreshToken(), refresh);
    EXPECT_EQ(store->items.value(QStringLiteral("token/idToken")), cloud.issuedIdTokens.back());
    EXPECT_TRUE(client->isUserLoggedIn());

    client->logOut();
    // Read again after the sign-out, because the redirect has to match the sign-in that is pending
    // now.
    const QByteArray state = queryValueOf(client->getLoginUrl(), "state");
    cloud.issueCode("code-2", queryValueOf(client->getLoginUrl(), "code_challenge"), kEmail);
    client->requestTokens(redirect("code-2", state));
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->isUserLoggedIn(); }, 10000));
    const QByteArray hostedRefresh = client->tokenProvider().refreshToken();
    tokens.clear();
    client->tokenProvider().refreshTokens(false);
    ASSERT_TRUE(tokens.wait(10000));
    EXPECT_EQ(client->tokenProvider().idToken(), cloud.issuedIdTokens.back());
    // The refresh grant brings no refresh token: the one held stays.
    EXPECT_EQ(client->tokenProvider().refreshToken(), hostedRefresh);
    EXPECT_EQ(cloud.server.requestsTo("/signin/oauth2/token").back().formValue("refresh_token"), hostedRefresh);
}

TEST_F(CloudSignIn, AFailedRefreshKeepsTheSessionUntilTheLastChance)
{
    makeClient();
    signInWithPassword();
    // Set after the sign-in, which uses the same path. It stays in place for both refreshes, so
    // only their argument differs.
    cloud.server.setFault("/userpool", LoopbackServer::Fault::Fail);
    QSignalSpy tokens(&client->tokenProvider(), &TokenProvider::allTokensReceived);
    LogCapture log;
    client->tokenProvider().refreshTokens(false);
    // The early refresh is followed through the log, and the checks after it show that the session
    // and the store are untouched.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.linesContaining("server failure") > 0; }, 10000));
    EXPECT_TRUE(client->isUserLoggedIn());
    EXPECT_FALSE(store->items.isEmpty());
    EXPECT_FALSE(held(MailboxEventType::UserExists));

    client->tokenProvider().refreshTokens(true);
    ASSERT_TRUE(tokens.wait(10000));
    EXPECT_FALSE(client->isUserLoggedIn());
    EXPECT_TRUE(store->items.isEmpty());
    EXPECT_FALSE(held(MailboxEventType::UserExists));
}

TEST_F(CloudSignIn, AnExpiredStoredSessionIsRefreshedAtStart)
{
    makeClient();
    signInWithPassword();
    client.reset();
    // Two hours later the stored tokens have expired; the start refreshes them once, finally.
    const qint64 later = QDateTime::currentSecsSinceEpoch() + 7200;
    // The client takes its time from this function. 7200 seconds on, the one-hour tokens in the
    // store have expired.
    makeClient([later] { return later; });
    // Has to come before the wait: no event has been processed yet, so the refresh cannot have
    // been answered, and the expired token must not be handed out meanwhile.
    EXPECT_TRUE(client->tokenProvider().idToken().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->isUserLoggedIn(); }, 10000));
    EXPECT_EQ(client->tokenProvider().idToken(), cloud.issuedIdTokens.back());
}

TEST_F(CloudSignIn, SignOutLeavesNothingInTheStore)
{
    makeClient();
    signInWithPassword();
    ASSERT_FALSE(store->items.isEmpty());
    QSignalSpy loggedIn(client.get(), &CloudClient::isUserLoggedInChanged);
    client->logOut();
    // Checked without waiting, because signing out here needs no answer from the cloud. Signing
    // out everywhere does, so the second half waits.
    EXPECT_TRUE(store->items.isEmpty());
    EXPECT_FALSE(client->isUserLoggedIn());
    ASSERT_FALSE(loggedIn.isEmpty());
    EXPECT_FALSE(loggedIn.last().at(0).toBool());
    EXPECT_TRUE(client->getUsername().isEmpty());

    // Signing in again and signing out everywhere forgets the session too.
    signInWithPassword();
    client->globalSignOut();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !client->isUserLoggedIn(); }, 10000));
    EXPECT_TRUE(store->items.isEmpty());
}

TEST_F(CloudSignIn, AccountOperationsReportTheirOutcomes)
{
    makeClient();
    struct Case
    {
        const char* name;
        std::function<void()> action;
        MailboxEventType::Value notice;
    };
    const Case cases[] = {
        {"sign-up of a known e-mail", [&] { client->signUp("A", "L", kEmail, "longenough1"); }, MailboxEventType::UserExists},
        {"sign-up with a weak password", [&] { client->signUp("B", "M", "b@example.org", "short"); }, MailboxEventType::WeakPassword},
        {"reset for an unknown user", [&] { client->resetPassword("nobody@example.org"); }, MailboxEventType::IncorrectEmail},
        {"reset for a known user", [&] { client->resetPassword(kEmail); }, MailboxEventType::CodeSentToEmail},
        {"confirm with a wrong code", [&] { client->confirmResetPassword(kEmail, "000000", "newpassword1"); }, MailboxEventType::CodeDoesNotMatch},
        {"confirm with the right code", [&] { client->confirmResetPassword(kEmail, "123456", "newpassword1"); }, MailboxEventType::PasswordChanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A notice left over from the row before would satisfy the wait at once.
        clearNotices();
        c.action();
        // An EXPECT, so a row that fails does not keep the later ones from running.
        EXPECT_TRUE(QTest::qWaitFor([&] { return held(c.notice); }, 10000));
    }

    // A sign-up of a new user ends signed in.
    client->signUp(QStringLiteral("Grace"), QStringLiteral("Hopper"), QStringLiteral("grace@example.org"),
                   QStringLiteral("longenough1"));
    // Waits for the new user's name and not just for a session, which shows that the session
    // belongs to the account just made.
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->userDisplayName() == QLatin1String("Grace Hopper"); }, 10000));
    EXPECT_TRUE(client->isUserLoggedIn());

    // Deleting the account forgets the session.
    client->deleteUser();
    // The notice marks the end of the deletion, and by then the session and the store must already
    // be empty.
    ASSERT_TRUE(QTest::qWaitFor([&] { return held(MailboxEventType::AccountWillBeDeleted); }, 10000));
    EXPECT_FALSE(client->isUserLoggedIn());
    EXPECT_TRUE(store->items.isEmpty());
}
