#include "CloudTestSupport.h"

#include "cloud/CloudAddress.h"
#include "cloud/KeychainSecretStore.h"
#include "log/testing/LogCapture.h"

#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

constexpr char kPlainHost[] = "http://cloud.example.org";

// Everything bound for a host other than the loopback interface's (the plain host among them) goes
// through a proxy on the loopback interface, where each connection is counted: a request that would have
// left the machine is seen arriving here.
class PlainHostSink : public QNetworkProxyFactory
{
public:
    explicit PlainHostSink(quint16 port) : mPort(port) {}

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override
    {
        const QString host = query.peerHostName();
        if (host != QLatin1String("127.0.0.1") && host != QLatin1String("localhost") && host != QLatin1String("::1"))
            return {QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), mPort)};
        return {QNetworkProxy(QNetworkProxy::NoProxy)};
    }

private:
    quint16 mPort;
};

class CloudAddressTest : public CloudFixture
{
protected:
    void SetUp() override
    {
        CloudFixture::SetUp();
        ASSERT_TRUE(sink.listen(QHostAddress::LocalHost));
        // Each request is recorded by its request line. Qt sends a GET again on a new connection when the
        // first is closed before any answer, so a request may be recorded more than once.
        QObject::connect(&sink, &QTcpServer::newConnection, [this] {
            ++connections;
            while (QTcpSocket* socket = sink.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->canReadLine())
                        return;
                    requests.append(QString::fromLatin1(socket->readLine()).trimmed());
                    socket->close();
                    socket->deleteLater();
                });
            }
        });
        QNetworkProxyFactory::setApplicationProxyFactory(new PlainHostSink(sink.serverPort()));
    }

    void TearDown() override
    {
        QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
        CloudFixture::TearDown();
    }

    // True once a request for `path` has reached the sink, and no request for anything else has.
    bool onlyRequestsFor(const QString& path) const
    {
        return !requests.isEmpty() &&
               std::all_of(requests.begin(), requests.end(), [&](const QString& line) { return line.contains(path); });
    }

    QTcpServer sink;
    int connections = 0;
    QStringList requests;
};

} // namespace

TEST(CloudAddress, OnlyEncryptedOrLoopbackAddressesAreTaken)
{
    const struct
    {
        const char* url;
        bool secure;
    } cases[] = {
        {"https://api.cloud.example.org", true},
        {"https://api.cloud.example.org:8443/v1", true},
        {"HTTPS://API.EXAMPLE.ORG", true},
        {"http://127.0.0.1:8080/api", true},
        {"http://127.1.2.3/api", true},
        {"http://localhost:9/x", true},
        // The same rule as the crash reports': host names are case-insensitive.
        {"http://LOCALHOST:9/x", true},
        {"http://LocalHost/x", true},
        {"http://[::1]:9/x", true},
        {"http://api.cloud.example.org", false},
        {"http://127.0.0.1.example.org/", false},
        {"http://localhost.example.org/", false},
        {"http://10.0.0.1/", false},
        // Loopback only by address: these are names the resolver would look up.
        {"http://127./x", false},
        {"http://127.0.0.1./x", false},
        // Qt reads these short forms as 127.0.0.1 and connects there, never asking a resolver.
        {"http://127.1/x", true},
        {"http://0x7f.0.0.1/x", true},
        {"http://[::ffff:10.0.0.1]/x", false},
        {"ftp://api.cloud.example.org", false},
        {"https://user:pass@api.cloud.example.org", false},
        {"api.cloud.example.org", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cloudaddress::isSecure(QUrl(QString::fromLatin1(c.url))), c.secure) << c.url;
}

// The proxy sink catches a plain request: what the guarded client does not send is really not sent.
TEST_F(CloudAddressTest, ThePlainHostIsSeenWhenSomethingIsSent)
{
    QNetworkAccessManager plain;
    QNetworkReply* reply = plain.get(QNetworkRequest(QUrl(QString::fromLatin1(kPlainHost) + "/x")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return connections > 0; }, 10000));
    reply->abort();
    reply->deleteLater();
}

// The connectivity check carries nothing and may stay plain; nothing else to its host goes out.
TEST_F(CloudAddressTest, OnlyTheExemptAddressMayGoOutInClear)
{
    const QString plain = QString::fromLatin1(kPlainHost);
    GuardedNetworkAccessManager manager({QUrl(plain + "/generate_204")});
    LogCapture log;
    QNetworkReply* refused = manager.get(QNetworkRequest(QUrl(plain + "/api/tone/featured")));
    QSignalSpy refusedDone(refused, &QNetworkReply::finished);
    ASSERT_TRUE(refusedDone.wait(10000));
    EXPECT_NE(refused->error(), QNetworkReply::NoError);
    EXPECT_EQ(log.linesContaining("Cloud request refused"), 1);
    EXPECT_EQ(connections, 0);
    delete refused;

    QNetworkReply* exempt = manager.get(QNetworkRequest(QUrl(plain + "/generate_204?x=1")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !requests.isEmpty(); }, 10000));
    EXPECT_TRUE(onlyRequestsFor(QStringLiteral("/generate_204?x=1"))) << requests.join(QLatin1Char('\n')).toStdString();
    exempt->abort();
    delete exempt;
    EXPECT_EQ(log.linesContaining("Cloud request refused"), 1);
}

TEST_F(CloudAddressTest, APlainAddressOfEachServiceIsRefusedAndNothingLeaves)
{
    struct Case
    {
        const char* setting;
        std::function<void(CloudConfig&)> point;
        std::function<void()> drive;
    };
    const QString plain = QString::fromLatin1(kPlainHost);
    const Case cases[] = {
        {"apiHost", [&](CloudConfig& c) { c.cloudApiHost = plain + "/api"; },
         [&] {
             signInWithPassword();
             client->requestFeaturedPresets();
             client->requestBackupsList();
         }},
        {"signInHost", [&](CloudConfig& c) { c.signInHost = plain + "/signin"; },
         [&] {
             EXPECT_TRUE(client->getLoginUrl().isEmpty());
             EXPECT_TRUE(client->getGoogleLoginUrl().isEmpty());
             QSignalSpy failed(client.get(), &CloudClient::tokensRequestFailed);
             client->requestTokens(redirect("code", client->tokenProvider().signInAttempt().state));
             EXPECT_TRUE(failed.wait(10000));
             client->tokenProvider().acquire(QByteArray(kEmail), QByteArray(kPassword));
         }},
        {"userServiceHost", [&](CloudConfig& c) { c.userServiceHost = plain + "/users"; },
         [&] {
             signInHosted();
             client->deleteUser();
         }},
        {"userPoolEndpoint", [&](CloudConfig& c) { c.userPool.endpoint = (plain + "/userpool").toStdString(); },
         [&] {
             QSignalSpy failed(client.get(), &CloudClient::loginFailed);
             client->authenticate(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword));
             EXPECT_TRUE(failed.wait(10000));
             EXPECT_FALSE(client->isUserLoggedIn());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        clearNotices();
        client.reset();
        store->items.clear();
        connections = 0;
        requests.clear();
        CloudConfig config = cloud.config();
        c.point(config);
        LogCapture log;
        client = std::make_unique<CloudClient>(config, store);
        EXPECT_EQ(client->refusedServices(), QStringList{QString::fromLatin1(c.setting)});
        EXPECT_EQ(log.linesContaining(std::string("Cloud address refused, it is not https:// (setting cloud/") +
                                      c.setting + ")"),
                  1)
            << log.text();
        EXPECT_TRUE(held(MailboxEventType::InsecureCloudAddress));
        c.drive();
        // The API's requests are held back before they are built; the others are refused on their way out.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return log.linesContaining("Cloud request refused") + log.linesContaining("Cloud requests are not sent") >
                       0;
            },
            10000))
            << log.text();
        // A plain request sent after all of them: once it has arrived, any earlier one would have too.
        QNetworkAccessManager plainManager;
        QNetworkReply* barrier = plainManager.get(QNetworkRequest(QUrl(plain + "/barrier")));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !requests.isEmpty(); }, 10000));
        barrier->abort();
        delete barrier;
        EXPECT_TRUE(onlyRequestsFor(QStringLiteral("/barrier"))) << requests.join(QLatin1Char('\n')).toStdString();
    }
}

// A refused setting sends nothing, whatever its text would read as with a path after it, and each call on
// its service ends as failed. The refusal is said once, not once per request, and never with the address's
// password.
TEST_F(CloudAddressTest, ARefusedSettingSendsNothingAndItsCallsFail)
{
    struct Setting
    {
        const char* name;
        QString CloudConfig::*address;
        const char* loopbackPath; // where the fake services take its requests
        std::function<void()> before; // with a client whose settings are all taken, before the refused one
        std::function<void(LogCapture&)> drive; // each call of the service, waiting until each has failed
    };
    const Setting settings[] = {
        {"apiHost", &CloudConfig::cloudApiHost, "/api", [] {},
         [&](LogCapture&) {
             signInWithPassword();
             QSignalSpy listFailed(client.get(), &CloudClient::currentListFailed);
             QSignalSpy restoreFailed(client.get(), &CloudClient::restoreFailed);
             QSignalSpy backupFailed(client.get(), &CloudClient::backupFailed);
             client->requestFeaturedPresets();
             client->getBackup(1700000000);
             client->saveBackup(QStringLiteral("Gig"), QByteArrayLiteral("backup"));
             EXPECT_TRUE(QTest::qWaitFor(
                 [&] { return !listFailed.isEmpty() && !restoreFailed.isEmpty() && !backupFailed.isEmpty(); }, 10000));
         }},
        // The code exchange carries the sign-in's code, the refresh its refresh token.
        {"signInHost", &CloudConfig::signInHost, "/signin",
         // A hosted session for the refused client to find in the store and refresh.
         [&] { signInHosted(); },
         [&](LogCapture& log) {
             ASSERT_EQ(client->tokenProvider().tokenType(), static_cast<int>(TokenType::OAuth2));
             client->tokenProvider().refreshTokens(false);
             EXPECT_TRUE(QTest::qWaitFor([&] { return log.linesContaining("Tokens processing failed") > 0; }, 10000))
                 << log.text();
             client->logOut();
             QSignalSpy exchangeFailed(client.get(), &CloudClient::tokensRequestFailed);
             client->requestTokens(redirect("code", client->tokenProvider().signInAttempt().state));
             EXPECT_TRUE(exchangeFailed.wait(10000));
             EXPECT_FALSE(client->isUserLoggedIn());
             client->tokenProvider().acquire(QByteArray(kEmail), QByteArray(kPassword));
         }},
        // The account deletion carries the bearer token.
        {"userServiceHost", &CloudConfig::userServiceHost, "/users", [] {},
         [&](LogCapture& log) {
             signInHosted();
             client->deleteUser();
             EXPECT_TRUE(
                 QTest::qWaitFor([&] { return log.linesContaining("Account deletion request failed") > 0; }, 10000))
                 << log.text();
             EXPECT_TRUE(client->isUserLoggedIn());
         }},
    };
    for (const Setting& setting : settings) {
        const QString loopback = cloud.config().*setting.address;
        QString withUserInfo = loopback;
        withUserInfo.insert(withUserInfo.indexOf(QLatin1String("//")) + 2, QStringLiteral("alice:Zq1@"));
        const struct
        {
            const char* name;
            QString address;
        } forms[] = {
            {"plain http", QString::fromLatin1(kPlainHost) + QLatin1String(setting.loopbackPath)},
            // No host; with a path after it the text reads as https://<the path's first part>/..., which
            // passes.
            {"no host", QStringLiteral("https:/")},
            // The loopback services themselves, with a user and password in the address.
            {"user information", withUserInfo},
        };
        for (const auto& form : forms) {
            SCOPED_TRACE(std::string(setting.name) + ", " + form.name);
            client.reset();
            store->items.clear();
            makeClient();
            setting.before();
            client.reset();
            connections = 0;
            requests.clear();
            const std::size_t loopbackRequestsBefore = cloud.server.requestsTo(setting.loopbackPath).size();

            CloudConfig config = cloud.config();
            config.*setting.address = form.address;
            LogCapture log;
            client = std::make_unique<CloudClient>(config, store);
            ASSERT_EQ(client->refusedServices(), QStringList{QString::fromLatin1(setting.name)});
            setting.drive(log);

            // Requests sent after all of them, to the sink and to the loopback services: once each has
            // arrived, any earlier one would have too.
            QNetworkAccessManager plainManager;
            QNetworkReply* barrier =
                plainManager.get(QNetworkRequest(QUrl(QString::fromLatin1(kPlainHost) + "/barrier")));
            QNetworkReply* loopbackBarrier =
                plainManager.get(QNetworkRequest(QUrl(cloud.config().connectivityCheckUrl + "?barrier")));
            EXPECT_TRUE(QTest::qWaitFor([&] { return !requests.isEmpty() && loopbackBarrier->isFinished(); }, 10000));
            barrier->abort();
            delete barrier;
            delete loopbackBarrier;
            EXPECT_TRUE(onlyRequestsFor(QStringLiteral("/barrier"))) << requests.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(cloud.server.requestsTo(setting.loopbackPath).size(), loopbackRequestsBefore);

            EXPECT_EQ(log.linesContaining(std::string("Cloud requests are not sent: the address of setting cloud/") +
                                          setting.name + " was refused"),
                      1)
                << log.text();
            EXPECT_EQ(log.linesContaining("Cloud request refused"), 0) << log.text();
            EXPECT_EQ(log.linesContaining("Zq1"), 0) << log.text();
        }
    }
}

// A refused address is logged so that a wrong setting is found, but a user and password written into it stay
// out of the log, whatever characters they hold: the setting's refusal and the request's refusal alike.
// A password may hold '#', '/', '?' or '@', and then nothing after the scheme can be told from it; QUrl
// reads some of these texts as valid addresses whose host or port is part of the password.
TEST_F(CloudAddressTest, TheRefusalLineLeavesOutTheAddresssUserAndPassword)
{
    const std::string leftOut = "(the rest left out: it may hold a password)";
    const struct
    {
        std::string address;
        std::string shown;
        std::vector<std::string> secrets;
    } cases[] = {
        {"http://alice:hunter2@cloud.example.org:8080/api",
         "http://cloud.example.org:8080/api",
         {"alice", "hunter2"}},
        {"ftp://alice:hunter2@cloud.example.org", "ftp://cloud.example.org", {"alice", "hunter2"}},
        {"http://alice:hun ter2@cloud.example.org/u", "http://cloud.example.org/u", {"alice", "hun", "ter2"}},
        {"http://alice:Zq1%40Zq2@cloud.example.org/", "http://cloud.example.org/", {"alice", "Zq1", "Zq2"}},
        {"http://cloud.example.org/plain?x=1", "http://cloud.example.org/plain?x=1", {}},
        {"http://alice:Zq1#Zq2@cloud.example.org/x", "http://" + leftOut, {"alice", "Zq1", "Zq2"}},
        {"http://alice:Zq1/Zq2@cloud.example.org/x", "http://" + leftOut, {"alice", "Zq1", "Zq2"}},
        {"http://alice:Zq1?Zq2@cloud.example.org", "http://" + leftOut, {"alice", "Zq1", "Zq2"}},
        {"http://alice:Zq1@Zq2@cloud.example.org", "http://" + leftOut, {"alice", "Zq1", "Zq2"}},
        {"http://alice:7341#Zq2@cloud.example.org/x", "http://" + leftOut, {"alice", "7341", "Zq2"}},
        {"http://alice:7341/Zq2@cloud.example.org/x", "http://" + leftOut, {"alice", "7341", "Zq2"}},
        {"http://alice:7341?Zq2@cloud.example.org/x", "http://" + leftOut, {"alice", "7341", "Zq2"}},
        // An '@' in the query cannot be told from one that ends a password holding '/' or '?'.
        {"http://alice:hunter2@cloud.example.org:8080/api?x=@y", "http://" + leftOut, {"alice", "hunter2"}},
        {"alice:Zq1/Zq2@cloud.example.org", leftOut, {"alice", "Zq1", "Zq2"}},
        {"alice:Zq1://Zq2@cloud.example.org", leftOut, {"alice", "Zq1", "Zq2"}},
        // Without "//" QUrl reads the user and password as a path (or the user as a scheme): a scheme
        // cannot be told from a user name there, so nothing before the '@' is kept.
        {"http:alice:Zq1@cloud.example.org", "cloud.example.org", {"alice", "Zq1"}},
        {"HTTP:alice:Zq1@cloud.example.org/api", "cloud.example.org/api", {"alice", "Zq1"}},
        {"alice:Zq1@cloud.example.org", "cloud.example.org", {"alice", "Zq1"}},
        {"http:/alice:Zq1@cloud.example.org", leftOut, {"alice", "Zq1"}},
        {"//alice:Zq1@cloud.example.org", leftOut, {"alice", "Zq1"}},
        {"http:%2F%2Falice:Zq1@cloud.example.org", "cloud.example.org", {"alice", "Zq1"}},
        {"HTTP://alice:Zq1@cloud.example.org", "HTTP://cloud.example.org", {"alice", "Zq1"}},
        // In the path, or ended by an encoded or look-alike '@' that a later reader may take for one.
        {"http://cloud.example.org/alice:Zq1@x", "http://" + leftOut, {"alice", "Zq1"}},
        {"http://alice:Zq1%40cloud.example.org/x", "http://" + leftOut, {"alice", "Zq1"}},
        {"http://alice:Zq1%2540cloud.example.org/x", "http://" + leftOut, {"alice", "Zq1"}},
        {"http://alice:Zq1\xef\xbc\xa0" "cloud.example.org/x", "http://" + leftOut, {"alice", "Zq1"}},
        {"http://cloud.example.org@alice:Zq1%40x", "http://" + leftOut, {"alice", "Zq1"}},
        // A second '@' that a decoder or a reader of the text would not see: swallowed with the '%' just
        // before it, or after a NUL where a reader may stop.
        {"http://alice:Zq1@Zq2%@cloud.example.org", "http://" + leftOut, {"alice", "Zq1", "Zq2"}},
        {"http://alice:Zq1@Zq2%4@cloud.example.org", "http://" + leftOut, {"alice", "Zq1", "Zq2"}},
        {"http://alice:Zq1@Zq2%%40@cloud.example.org", "http://" + leftOut, {"alice", "Zq1", "Zq2"}},
        {"http://alice:Zq1@Zq2\0@cloud.example.org"s, "http://" + leftOut, {"alice", "Zq1", "Zq2"}},
        {"http://alice:Zq1@Zq2\0%40cloud.example.org"s, "http://" + leftOut, {"alice", "Zq1", "Zq2"}},
        {"http://alice:Zq1\0%40cloud.example.org/x"s, "http://" + leftOut, {"alice", "Zq1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf8(c.address.data(), static_cast<int>(c.address.size())).toStdString());
        const QString address = QString::fromUtf8(c.address.data(), static_cast<int>(c.address.size()));
        CloudConfig config = cloud.config();
        config.cloudApiHost = address;
        LogCapture log;
        EXPECT_EQ(cloudaddress::refusedServices(config), QStringList{QStringLiteral("apiHost")});
        std::vector<std::string> refusals;
        for (const LogCapture::Line& line : log.take())
            refusals.push_back(line.text);
        EXPECT_EQ(refusals,
                  std::vector<std::string>{
                      "Cloud address refused, it is not https:// (setting cloud/apiHost): " + c.shown});

        GuardedNetworkAccessManager manager;
        QNetworkReply* reply =
            manager.get(QNetworkRequest(QUrl(address + QStringLiteral("/api/tone/featured"))));
        QSignalSpy done(reply, &QNetworkReply::finished);
        ASSERT_TRUE(reply->isFinished() || done.wait(10000));
        delete reply;
        EXPECT_EQ(log.linesContaining("Cloud request refused"), 1) << log.text();
        for (const std::string& secret : c.secrets)
            EXPECT_EQ(log.linesContaining(secret), 0) << secret << " in " << log.text();
    }
    EXPECT_EQ(connections, 0);
}

TEST_F(CloudAddressTest, LoopbackAddressesInPlainHttpAreTaken)
{
    LogCapture log;
    makeClient();
    EXPECT_TRUE(client->refusedServices().isEmpty());
    EXPECT_FALSE(held(MailboxEventType::InsecureCloudAddress));
    EXPECT_FALSE(client->getLoginUrl().isEmpty());
    signInWithPassword();
    client->requestFeaturedPresets();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !cloud.server.requestsTo("/api").empty(); }, 10000));
    EXPECT_EQ(log.linesContaining("refused"), 0) << log.text();
}

TEST_F(CloudAddressTest, TheDisplayNameFallsBackToTheEmailAddress)
{
    cloud.addUser("nameless@example.org", kPassword, "", "", "user-nameless");
    makeClient();
    QSignalSpy names(client.get(), &CloudClient::userDisplayNameChanged);
    client->authenticate(QStringLiteral("nameless@example.org"), QString::fromLatin1(kPassword));
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->isUserLoggedIn() && !client->userDisplayName().isEmpty(); }, 10000));
    EXPECT_EQ(client->userDisplayName(), QStringLiteral("nameless@example.org"));
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.last().at(0).toString(), QStringLiteral("nameless@example.org"));

    // A known name wins over the address.
    client->logOut();
    signInWithPassword();
    EXPECT_TRUE(QTest::qWaitFor([&] { return client->userDisplayName() == QLatin1String("Ada Lovelace"); }, 10000));
}

TEST_F(CloudAddressTest, AStoreThatKeepsNothingIsSaidSoOnce)
{
    store->remembers = false;
    makeClient();
    EXPECT_FALSE(client->isSignInRemembered());
    client.reset();
    store->remembers = true;
    makeClient();
    EXPECT_TRUE(client->isSignInRemembered());

    // The desktop's store: where no keyring answers (a machine without a session bus), one line says so
    // for all the session's items, and nothing is queued for it later.
    LogCapture log;
    KeychainSecretStore desktop(QStringLiteral("Calvex Vexa Editor address tests"), TokenProvider::storedItemNames());
    if (desktop.remembersItems())
        GTEST_SKIP() << "a keyring answers on this machine";
    desktop.write(QStringLiteral("token"), "x");
    desktop.flush();
    EXPECT_EQ(log.linesContaining("Secure store"), 1) << log.text();
    EXPECT_EQ(log.linesContaining("Secure store unreachable, sign-ins are not remembered"), 1);
    EXPECT_EQ(desktop.read(QStringLiteral("token")), QByteArray("x"));
}
