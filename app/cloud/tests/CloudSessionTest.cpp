/*
 * Drives a real client against a loopback cloud whose paths can be made to fail, stall or answer
 * too much, and checks what is left of the session afterwards. Most tests follow one path: set a
 * fault, start a request, wait for a signal, a log line or a recorded request, then look at the
 * client, the store and the mailbox notices. The tables hold lambdas that capture by reference, so
 * they act on the client that exists when they are called. The server's request record runs
 * through a whole test, which is why counts are taken before an action and compared after it.
 */
#include "CloudTestSupport.h"

#include "log/testing/LogCapture.h"

#include <spdlog/spdlog.h>

#include <QJsonDocument>

namespace {

// User-pool operations share one path and differ only in the x-amz-target header, so a count on
// the path alone would mix sign-in steps with the operation under test. The matches keep the order
// of the server's record.
std::vector<LoopbackServer::Request> poolCalls(const LoopbackServer& server, const QByteArray& operation)
{
    std::vector<LoopbackServer::Request> found;
    for (const auto& request : server.requestsTo("/userpool")) {
        if (request.header("x-amz-target") == "AWSCognitoIdentityProviderService." + operation)
            found.push_back(request);
    }
    return found;
}

// A body that is not a JSON object gives an empty object here, so the comparisons on its fields
// fail instead of the test crashing.
QJsonObject bodyOf(const LoopbackServer::Request& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

// The log at its most detailed level while it lives.
class DetailedLog
{
public:
    // The old level is read in the initialiser, before the body changes it. Because the destructor
    // puts it back, an ASSERT that leaves the test early restores it too. A copy would restore the
    // level a second time, so copying is deleted.
    DetailedLog() : mLevel(spdlog::get_level()) { spdlog::set_level(spdlog::level::trace); }
    ~DetailedLog() { spdlog::set_level(mLevel); }
    DetailedLog(const DetailedLog&) = delete;
    DetailedLog& operator=(const DetailedLog&) = delete;

private:
    spdlog::level::level_enum mLevel;
};

} // namespace

class CloudSession : public CloudFixture
{
protected:
    // The count is a total over the whole test, not an increase: to wait for one more request,
    // pass the size read beforehand plus one. Events are processed while waiting, and the result
    // is false after ten seconds.
    bool waitForRequests(const QByteArray& prefix, std::size_t count)
    {
        return QTest::qWaitFor([&] { return cloud.server.requestsTo(prefix).size() >= count; }, 10000);
    }
};

// Each case holds one request back, signs out while it is pending and then lets the answer
// through. The late answer must not bring back a session, fill the store or be reported as a
// failure.
TEST_F(CloudSession, SignOutDropsEveryAnswerStillOnItsWay)
{
    struct Case
    {
        const char* name;
        const char* path;
        std::function<void()> signIn; // before the stall
        std::function<void()> start;  // the request that stalls
    };
    // In the last two cases the stalled request is itself the sign-in, so nothing comes before it.
    // They still need an empty lambda, because signIn is called without a check and an empty
    // std::function would throw.
    const Case cases[] = {
        {"user-pool refresh", "/userpool", [&] { signInWithPassword(); },
         [&] { client->tokenProvider().refreshTokens(false); }},
        {"hosted refresh", "/signin/oauth2/token", [&] { signInHosted(); },
         [&] { client->tokenProvider().refreshTokens(false); }},
        {"code exchange", "/signin/oauth2/token", [] {},
         [&] { client->requestTokens(issuedRedirect("late-code")); }},
        {"password sign-in", "/userpool", [] {},
         [&] { client->authenticate(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeClient();
        c.signIn();
        // Set only after signIn has finished, since the sign-in uses the same path and would stall
        // as well.
        cloud.server.setFault(c.path, LoopbackServer::Fault::Stall);
        // The sign-in and the earlier cases have already left requests on this path, so the
        // stalled one is recognised as one more than this count.
        const std::size_t before = cloud.server.requestsTo(c.path).size();
        c.start();
        ASSERT_TRUE(waitForRequests(c.path, before + 1));
        // Both spies are in place before the sign-out, so they catch a failure reported by the
        // sign-out itself as well as one caused by the late answer.
        QSignalSpy failed(client.get(), &CloudClient::tokensRequestFailed);
        QSignalSpy loginFailed(client.get(), &CloudClient::loginFailed);
        client->logOut();
        ASSERT_TRUE(store->items.isEmpty());
        clearNotices();

        // The service answers after all, and every later step of the exchange would go through.
        cloud.server.setFault(c.path, LoopbackServer::Fault::None);
        // Exactly one held request proves that the answer was still outstanding at sign-out. With
        // none, the checks below would pass without a late answer ever having been sent.
        ASSERT_EQ(cloud.server.releaseStalled(), 1);
        // There is no signal for something that does not happen, so the answer and the steps it
        // might set off are given a fixed time to do their harm.
        QTest::qWait(600);
        EXPECT_TRUE(store->items.isEmpty());
        EXPECT_FALSE(client->isUserLoggedIn());
        EXPECT_TRUE(client->tokenProvider().idToken().isEmpty());
        // Dropping the answers is no failure of a sign-in.
        EXPECT_EQ(failed.count(), 0);
        EXPECT_EQ(loginFailed.count(), 0);
        EXPECT_FALSE(held(MailboxEventType::SignInFailed));
        EXPECT_FALSE(held(MailboxEventType::ConnectionUnsuccessful));
        client.reset();
    }
}

// Leaves one claim at a time out of the id token and checks which value takes its place, first in
// the running client and then in a new one that starts from the same store.
TEST_F(CloudSession, TheHostedSessionTakesItsClaimsFromTheIdToken)
{
    struct Case
    {
        const char* name;
        QStringList omitted;
        QString username;
        bool timersRun;
    };
    // Without vk-id the name becomes "pool-user-ada" instead of "user-ada". Without exp the name
    // is unaffected, but the stored expiry is "0" and every refresh timer reports a negative
    // remaining time, meaning that it does not run.
    const Case cases[] = {
        {"every claim", {}, QStringLiteral("user-ada"), true},
        {"no vk-id: the subject", {QStringLiteral("vk-id")}, QStringLiteral("pool-user-ada"), true},
        {"no expiry: expired", {QStringLiteral("exp")}, QStringLiteral("user-ada"), false},
    };
    int codes = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case leaves its session in the store, and the new client would start signed
        // in from it.
        store->items.clear();
        // Has to be set before the sign-in, because the id token is issued during it.
        cloud.omittedIdClaims = c.omitted;
        makeClient();
        signInHosted("claims-" + QByteArray::number(++codes));
        EXPECT_EQ(client->getUsername(), c.username);
        EXPECT_EQ(client->userDisplayName(), QStringLiteral("Ada Lovelace"));
        const auto timers = client->tokenProvider().refreshTimerRemaining();
        for (int remaining : timers)
            EXPECT_EQ(remaining >= 0, c.timersRun);
        EXPECT_EQ(store->items.value(QStringLiteral("token/expireTime")) == "0", !c.timersRun);

        // The next start refreshes a session without expiry at once, and only that one.
        client.reset();
        // Counted after the old client is gone and before the new one exists, so a request beyond
        // this number comes from the new client's start.
        const std::size_t before = cloud.server.requestsTo("/signin/oauth2/token").size();
        makeClient();
        if (!c.timersRun) {
            ASSERT_TRUE(waitForRequests("/signin/oauth2/token", before + 1));
            EXPECT_EQ(cloud.server.requestsTo("/signin/oauth2/token").back().formValue("grant_type"),
                      QByteArray("refresh_token"));
        } else {
            // Gives an unwanted refresh time to arrive before the count is compared.
            QTest::qWait(200);
            EXPECT_EQ(cloud.server.requestsTo("/signin/oauth2/token").size(), before);
        }
        client.reset();
    }
}

// The table calls the decoder directly, and the last part sends a malformed id token through a
// whole code exchange to show that the refusal also stops a session from being made.
TEST_F(CloudSession, JwtPayloadsAreDecodedOrRefused)
{
    // Encodes as a JWT does, with the URL alphabet and without the trailing '='. The decoder
    // therefore has to cope with lengths that are not a multiple of four.
    const auto part = [](const QByteArray& bytes) {
        return QString::fromLatin1(
            bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    struct Case
    {
        const char* name;
        QString token;
        QByteArray payload;
        QString failure;
    };
    // Three bytes fill 4 characters exactly, five bytes give 7 and lack one '=', four bytes give 6
    // and lack two. The bytes fb ff bf become "-_-_", which the ordinary alphabet would write
    // "+/+/". At least three parts are required and the second is the one decoded, so a fourth is
    // tolerated.
    const Case cases[] = {
        {"two parts", QStringLiteral("aGVhZA.eyJhIjoxfQ"), {}, QStringLiteral("Invalid JWT token format")},
        {"one part", QStringLiteral("eyJhIjoxfQ"), {}, QStringLiteral("Invalid JWT token format")},
        {"no padding needed", QStringLiteral("h.") + part("abc") + QStringLiteral(".s"), "abc", {}},
        {"one '=' missing", QStringLiteral("h.") + part("abcde") + QStringLiteral(".s"), "abcde", {}},
        {"two '=' missing", QStringLiteral("h.") + part("abcd") + QStringLiteral(".s"), "abcd", {}},
        {"URL alphabet",
         QStringLiteral("h.") + part("\xfb\xff\xbf") + QStringLiteral(".s"),
         "\xfb\xff\xbf",
         {}},
        {"empty payload", QStringLiteral("h..s"), {}, {}},
        {"four parts", QStringLiteral("h.") + part("{}") + QStringLiteral(".s.x"), "{}", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString failure;
        // A refused token and an empty payload both return an empty array, and only the failure
        // text tells them apart. The string is new for each case, so no text is carried over from
        // the one before.
        EXPECT_EQ(TokenProvider::decodeJwtPayload(c.token, &failure), c.payload);
        EXPECT_EQ(failure, c.failure);
    }

    // An id token of two parts ends the exchange without a session.
    cloud.idTokenOverride = "aGVhZA.eyJzdWIiOiJ4In0";
    makeClient();
    // Starts before the request, so the line that the wait below counts cannot be missed.
    LogCapture log;
    QSignalSpy tokens(&client->tokenProvider(), &TokenProvider::allTokensReceived);
    client->requestTokens(issuedRedirect("two-part"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return log.linesContaining("Tokens processing failed: Invalid JWT token format") == 1; },
        10000));
    EXPECT_FALSE(client->isUserLoggedIn());
    EXPECT_TRUE(store->items.isEmpty());
}

// The first exchange is kept open by a stall so that the second redirect surely arrives in the
// middle of it.
TEST_F(CloudSession, ASecondRedirectWhileTheExchangeRunsIsIgnored)
{
    makeClient();
    cloud.server.setFault("/signin/oauth2/token", LoopbackServer::Fault::Stall);
    client->requestTokens(issuedRedirect("first"));
    ASSERT_TRUE(waitForRequests("/signin/oauth2/token", 1));
    LogCapture log;
    client->requestTokens(issuedRedirect("second"));
    // Checked without waiting: the refusal is decided inside requestTokens, before anything is
    // sent.
    EXPECT_EQ(log.linesContaining("Tokens are already being requested"), 1);
    cloud.server.setFault("/signin/oauth2/token", LoopbackServer::Fault::None);
    cloud.server.releaseStalled();
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->isUserLoggedIn(); }, 10000));
    // One request in total, carrying the first code, shows that the second redirect neither sent
    // its own nor replaced the one under way.
    EXPECT_EQ(cloud.server.requestsTo("/signin/oauth2/token").size(), 1u);
    EXPECT_EQ(cloud.server.requestsTo("/signin/oauth2/token")[0].formValue("code"), QByteArray("first"));

    // Once the first exchange is over, a new redirect starts a new one.
    client->logOut();
    signInHosted("third");
    // The record is not emptied by signing out, so two means the first exchange plus exactly one
    // new one.
    EXPECT_EQ(cloud.server.requestsTo("/signin/oauth2/token").size(), 2u);
}

// One client goes through all the faults in turn, so each round also shows that a failed exchange
// leaves it able to start the next.
TEST_F(CloudSession, EveryFailedCodeExchangeIsReportedOnce)
{
    makeClient();
    int codes = 0;
    // An answer too large is cut short as it arrives, or found too large once it is in, as the transfer
    // goes: either way it is the answer that failed, not the connection.
    for (auto fault : {LoopbackServer::Fault::Fail, LoopbackServer::Fault::Garbage, LoopbackServer::Fault::Oversized,
                       LoopbackServer::Fault::OversizedUnannounced}) {
        SCOPED_TRACE(static_cast<int>(fault));
        clearNotices();
        cloud.server.setFault("/signin/oauth2/token", fault);
        QSignalSpy failed(client.get(), &CloudClient::tokensRequestFailed);
        client->requestTokens(issuedRedirect("failing-" + QByteArray::number(++codes)));
        ASSERT_TRUE(failed.wait(15000));
        // The wait above returns at the first report. This pause lets a second one arrive, so that
        // the count of one means something.
        QTest::qWait(100);
        EXPECT_EQ(failed.count(), 1);
        EXPECT_TRUE(held(MailboxEventType::SignInFailed));
        EXPECT_FALSE(held(MailboxEventType::UserExists));
        EXPECT_EQ(client->signInProblem(),
                  QStringLiteral("The sign-in in the browser did not complete. Please sign in again."));
        EXPECT_FALSE(client->isUserLoggedIn());
        EXPECT_TRUE(store->items.isEmpty());
    }
}

// The argument of refreshTokens marks the last chance. With false a failure leaves the session
// alone, whatever its cause; with true the same failure signs out and empties the store.
TEST_F(CloudSession, AFailedHostedRefreshNeverReportsUserExists)
{
    makeClient();
    signInHosted();
    QSignalSpy failed(client.get(), &CloudClient::tokensRequestFailed);
    for (auto fault :
         {LoopbackServer::Fault::Fail, LoopbackServer::Fault::Garbage, LoopbackServer::Fault::Stall}) {
        clearNotices();
        cloud.server.setFault("/signin/oauth2/token", fault);
        // A new capture for each round, so the single line waited for belongs to this refresh and
        // not to an earlier one.
        LogCapture log;
        client->tokenProvider().refreshTokens(false);
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return log.linesContaining("Tokens processing failed") == 1; }, 10000));
        EXPECT_TRUE(client->isUserLoggedIn()) << "a refresh before the last chance keeps the session";
        EXPECT_FALSE(held(MailboxEventType::UserExists));
    }
    cloud.server.setFault("/signin/oauth2/token", LoopbackServer::Fault::Fail);
    QSignalSpy tokens(&client->tokenProvider(), &TokenProvider::allTokensReceived);
    client->tokenProvider().refreshTokens(true);
    // Here the signal tells that the refresh is over, not that it succeeded: it is expected
    // although the client is signed out afterwards.
    ASSERT_TRUE(tokens.wait(10000));
    EXPECT_FALSE(client->isUserLoggedIn());
    EXPECT_TRUE(store->items.isEmpty());
    EXPECT_FALSE(held(MailboxEventType::UserExists));
    EXPECT_EQ(failed.count(), 0) << "a refresh is no sign-in";
}

// Checks the request that reaches the pool as well as the outcome, so a wrong token or field name
// shows up even where the loopback cloud would accept it.
TEST_F(CloudSession, PasswordChangeAndTokenRevocationReachThePool)
{
    makeClient();
    struct Case
    {
        const char* name;
        LoopbackServer::Fault fault;
        QByteArray operation;
        std::function<void()> action;
        std::function<void(const QJsonObject&)> checkBody;
        MailboxEventType::Value notice; // Invalid: none
        const char* logLine;
        bool signedInAfter;
    };
    // Only marks the rows without a notice. It is compared with, and is not passed to held.
    const auto noNotice = static_cast<MailboxEventType::Value>(-1);
    // Filled in just before each action and captured by reference by the body checks. The copies
    // are needed because a successful password change ends the session, after which the client no
    // longer holds the tokens it sent.
    QByteArray access;
    QByteArray refresh;
    // A successful password change goes on to sign out everywhere. Its row waits for the log line
    // of that second step, so the session is checked only after both are done. Rows with an empty
    // checkBody skip the look at the request.
    const Case cases[] = {
        {"password changed", LoopbackServer::Fault::None, "ChangePassword",
         [&] { client->changePassword(QString::fromLatin1(kPassword), QStringLiteral("N3w&pass")); },
         [&](const QJsonObject& body) {
             EXPECT_EQ(body.value("AccessToken").toString().toUtf8(), access);
             EXPECT_EQ(body.value("PreviousPassword").toString(), QString::fromLatin1(kPassword));
             EXPECT_EQ(body.value("ProposedPassword").toString(), QStringLiteral("N3w&pass"));
         },
         MailboxEventType::PasswordChanged, "Global sign out was successfully executed.", false},
        {"password change refused",
         LoopbackServer::Fault::Fail,
         "ChangePassword",
         [&] { client->changePassword(QStringLiteral("wrong"), QStringLiteral("N3w&pass")); },
         {},
         MailboxEventType::IncorrectPassword,
         "server failure",
         true},
        {"token revoked", LoopbackServer::Fault::None, "RevokeToken", [&] { client->revokeToken(); },
         [&](const QJsonObject& body) {
             EXPECT_EQ(body.value("Token").toString().toUtf8(), refresh);
             EXPECT_EQ(body.value("ClientId").toString(), QStringLiteral("poolclient0123456789abcdef"));
         },
         noNotice, "Refresh token has been successfully revoked!", true},
        {"revocation fails",
         LoopbackServer::Fault::Fail,
         "RevokeToken",
         [&] { client->revokeToken(); },
         {},
         noNotice,
         "server failure",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first row ends signed out, so the second has to sign in again, while the later ones
        // go on with the session they find.
        if (!client->isUserLoggedIn())
            signInWithPassword();
        access = client->tokenProvider().accessToken();
        refresh = client->tokenProvider().refreshToken();
        clearNotices();
        DetailedLog detailed;
        LogCapture log;
        const std::size_t before = poolCalls(cloud.server, c.operation).size();
        cloud.server.setFault("/userpool", c.fault);
        c.action();
        ASSERT_TRUE(QTest::qWaitFor([&] { return log.linesContaining(c.logLine) == 1; }, 10000))
            << log.text();
        // Lifted at once, because the sign-in of the next row uses the same path.
        cloud.server.setFault("/userpool", LoopbackServer::Fault::None);
        ASSERT_EQ(poolCalls(cloud.server, c.operation).size(), before + 1);
        if (c.checkBody)
            c.checkBody(bodyOf(poolCalls(cloud.server, c.operation).back()));
        if (c.notice != noNotice) {
            EXPECT_TRUE(held(c.notice));
        }
        EXPECT_EQ(client->isUserLoggedIn(), c.signedInAfter);
        // The store has to agree with the client: empty when signed out, filled when still signed
        // in.
        EXPECT_EQ(store->items.isEmpty(), !c.signedInAfter);
        // The log is at trace level here, so this covers the most detailed lines the operation
        // writes.
        EXPECT_EQ(log.linesContaining(kPassword), 0);
        EXPECT_EQ(log.linesContaining(refresh.toStdString()), 0);
    }
}

// A failed account operation says why, and a cloud that cannot be reached is never taken for a wrong
// password; a failed sign-out everywhere or ending of the session is told, and leaves the session as it was.
TEST_F(CloudSession, FailedAccountOperationsTellTheirCause)
{
    makeClient();
    const auto noNotice = static_cast<MailboxEventType::Value>(-1);
    struct Case
    {
        const char* name;
        LoopbackServer::Fault fault;
        std::function<void()> action;
        // The signal that ends the operation differs from row to row, so each row names the one to
        // wait for.
        void (CloudClient::*failure)();
        MailboxEventType::Value notice;
        const char* problem;
        bool signedInAfter;
    };
    const Case cases[] = {
        {"password change without a network", LoopbackServer::Fault::Unreachable,
         [&] { client->changePassword(QString::fromLatin1(kPassword), QStringLiteral("N3w&pass")); },
         &CloudClient::passwordChangeFailed, MailboxEventType::ConnectionUnsuccessful,
         "The password was not changed: the cloud could not be reached.", true},
        {"password change with a wrong password", LoopbackServer::Fault::None,
         [&] { client->changePassword(QStringLiteral("wrong"), QStringLiteral("N3w&pass")); },
         &CloudClient::passwordChangeFailed, MailboxEventType::IncorrectPassword,
         "The password was not changed: the current password is incorrect.", true},
        {"sign-out everywhere without a network", LoopbackServer::Fault::Unreachable,
         [&] { client->globalSignOut(); }, &CloudClient::globalSignOutFailed, noNotice,
         "Not signed out everywhere: the cloud could not be reached.", true},
        {"sign-out everywhere refused", LoopbackServer::Fault::Fail, [&] { client->globalSignOut(); },
         &CloudClient::globalSignOutFailed, noNotice, "Not signed out everywhere: the cloud refused.", true},
        {"ending the session while signed in", LoopbackServer::Fault::Fail, [&] { client->revokeToken(); },
         &CloudClient::revokeFailed, noNotice, "The session was not ended: the cloud refused.", true},
        {"ending the session and signing out here", LoopbackServer::Fault::Unreachable,
         [&] {
             // The sign-out does not wait for the answer. The failure therefore arrives when the
             // session is already gone, and must still be reported, with a text that says this
             // computer is signed out.
             client->revokeToken();
             client->logOut();
         },
         &CloudClient::revokeFailed, noNotice,
         "You are signed out on this computer, but the cloud could not be reached to end the session", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!client->isUserLoggedIn())
            signInWithPassword();
        clearNotices();
        QSignalSpy failed(client.get(), c.failure);
        QSignalSpy changed(client.get(), &CloudClient::passwordChanged);
        cloud.server.setFault("/userpool", c.fault);
        c.action();
        ASSERT_TRUE(failed.wait(10000));
        cloud.server.setFault("/userpool", LoopbackServer::Fault::None);
        // Only the beginning is compared, so a text may go on with advice after its cause.
        EXPECT_TRUE(client->accountProblem().startsWith(QString::fromLatin1(c.problem)))
            << client->accountProblem().toStdString();
        if (c.notice != noNotice) {
            EXPECT_TRUE(held(c.notice));
        }
        // Every row except the wrong password also checks that this notice is absent, since a
        // refusal or a lost connection says nothing about the password.
        if (c.notice != MailboxEventType::IncorrectPassword) {
            EXPECT_FALSE(held(MailboxEventType::IncorrectPassword)) << "the password is not to blame";
        }
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(client->isUserLoggedIn(), c.signedInAfter);
        EXPECT_EQ(store->items.isEmpty(), !c.signedInAfter);
    }

    // A changed password whose sign-out everywhere fails says that the other devices stay signed in.
    if (!client->isUserLoggedIn())
        signInWithPassword();
    // Both spies exist before the change starts, because the sign-out everywhere follows the
    // change without another call from here.
    QSignalSpy changed(client.get(), &CloudClient::passwordChanged);
    QSignalSpy signOutFailed(client.get(), &CloudClient::globalSignOutFailed);
    client->changePassword(QString::fromLatin1(kPassword), QStringLiteral("N3w&pass"));
    ASSERT_TRUE(changed.wait(10000));
    // The order matters: the change must have succeeded before the pool goes away, and the
    // sign-out everywhere must not have been answered yet. Setting the fault earlier would fail
    // the change itself.
    cloud.server.setFault("/userpool", LoopbackServer::Fault::Unreachable);
    ASSERT_TRUE(signOutFailed.wait(10000));
    cloud.server.setFault("/userpool", LoopbackServer::Fault::None);
    EXPECT_TRUE(client->accountProblem().startsWith("The password was changed, but the cloud could not be reached"))
        << client->accountProblem().toStdString();
    EXPECT_TRUE(client->isUserLoggedIn());
}

// Each round removes one of the four values that the client needs to work out its answer to the
// password challenge.
TEST_F(CloudSession, AChallengeLackingAParameterFailsTheSignIn)
{
    makeClient();
    for (const char* parameter : {"USERNAME", "SALT", "SECRET_BLOCK", "SRP_B"}) {
        SCOPED_TRACE(parameter);
        clearNotices();
        cloud.omittedChallengeParameter = QString::fromLatin1(parameter);
        LogCapture log;
        QSignalSpy failed(client.get(), &CloudClient::loginFailed);
        client->authenticate(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword));
        ASSERT_TRUE(failed.wait(10000));
        EXPECT_EQ(log.linesContaining("The password challenge lacks a parameter"), 1);
        EXPECT_TRUE(held(MailboxEventType::SignInFailed));
        // The client must notice the gap before it answers. The record covers all rounds so far,
        // so an answer sent in an earlier one would be found as well.
        EXPECT_TRUE(poolCalls(cloud.server, "RespondToAuthChallenge").empty());
        EXPECT_FALSE(client->isUserLoggedIn());
        EXPECT_TRUE(store->items.isEmpty());
    }
}

// One fault per round covers three requests in a row, each with its own cap, so each must fail by
// itself without leaving results, a session or stored items.
TEST_F(CloudSession, RepliesBeyondTheirCapsFailWithoutEffect)
{
    makeClient();
    for (auto fault : {LoopbackServer::Fault::Oversized, LoopbackServer::Fault::OversizedUnannounced}) {
        SCOPED_TRACE(fault == LoopbackServer::Fault::Oversized ? "announced" : "unannounced");
        cloud.server.setFault("", fault);

        // The API (8 MiB).
        std::unique_ptr<RequestTracker> search(client->searchPresetsRequest(QStringLiteral("big")));
        QSignalSpy searchFailed(search.get(), &RequestTracker::failedChanged);
        ASSERT_TRUE(searchFailed.wait(15000));
        // A request cut off by its cap counts as failed and must not be marked finished too, and
        // the result list stays without rows.
        EXPECT_FALSE(search->finished());
        EXPECT_EQ(client->getGlobalSearchResultsListModel()->rowCount(), 0);

        // The user pool (1 MiB).
        QSignalSpy loginFailed(client.get(), &CloudClient::loginFailed);
        client->authenticate(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword));
        ASSERT_TRUE(loginFailed.wait(15000));

        // The token endpoint (256 KiB).
        QSignalSpy exchangeFailed(client.get(), &CloudClient::tokensRequestFailed);
        client->requestTokens(issuedRedirect(fault == LoopbackServer::Fault::Oversized ? "big-1" : "big-2"));
        ASSERT_TRUE(exchangeFailed.wait(15000));
        // Polled, since the store may be emptied a little after the failure signal.
        ASSERT_TRUE(QTest::qWaitFor([&] { return store->items.isEmpty(); }, 5000));
        EXPECT_FALSE(client->isUserLoggedIn());
    }
}

TEST_F(CloudSession, CommonRepliesLogNameCodeAndStatusButNoSecret)
{
    makeClient();
    signInHosted();
    // The log names a function by its whole signature, so changing the return type or a parameter
    // of either function means changing the text here.
    const std::string tokenName =
        "QNetworkReply *TokenProvider::tokenRequest(const QNetworkRequest &, const QByteArray &)";
    const std::string likeName = "void CloudClient::likePreset(const cloud::PresetId &)";
    struct Case
    {
        const char* name;
        const char* path;
        LoopbackServer::Fault fault;
        std::function<void()> action;
        std::vector<std::string> lines;
    };
    // "What" carries Qt's error number and not the HTTP status: for the failed like it is 401, the
    // value of InternalServerError, while the reply code is 500. The number and "Description"
    // stand together without a space and are matched that way. A transfer that timed out has no
    // status, hence the critical line.
    const Case cases[] = {
        {"a like the service fails",
         "/api/like",
         LoopbackServer::Fault::Fail,
         [&] { client->likePreset(QStringLiteral("p-1")); },
         {"[Cloud] [warning] " + likeName + ": What: " + std::to_string(QNetworkReply::InternalServerError) +
              "Description: ",
          "[Cloud] [debug] " + likeName + ": Reply code: 500"}},
        {"a refresh that times out",
         "/signin/oauth2/token",
         LoopbackServer::Fault::Stall,
         [&] { client->tokenProvider().refreshTokens(false); },
         // Qt 5 ends a transfer that timed out by cancelling it.
         {"[Cloud] [warning] " + tokenName +
              ": What: " + std::to_string(QNetworkReply::OperationCanceledError) + "Description: ",
          "[Cloud] [critical] " + tokenName + ": No status code available"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cloud.server.setFault(c.path, c.fault);
        // The reply code is logged at debug level, so the level is lowered for the expected lines
        // and for the search for tokens alike.
        DetailedLog detailed;
        LogCapture log;
        c.action();
        // The last line of a row is the one logged last, so once it is there the others can be
        // counted. A new row has to keep that order.
        ASSERT_TRUE(QTest::qWaitFor([&] { return log.linesContaining(c.lines.back()) == 1; }, 10000))
            << log.text();
        for (const auto& line : c.lines)
            EXPECT_EQ(log.linesContaining(line), 1) << line;
        for (const auto* list :
             {&cloud.issuedAccessTokens, &cloud.issuedIdTokens, &cloud.issuedRefreshTokens}) {
            for (const QByteArray& secret : *list)
                EXPECT_EQ(log.linesContaining(secret.toStdString()), 0) << secret.left(12).constData();
        }
        cloud.server.setFault(c.path, LoopbackServer::Fault::None);
    }
}
