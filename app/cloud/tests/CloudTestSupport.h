#pragma once

#include "FakeCloudServices.h"

#include "cloud/CloudClient.h"
#include "cloud/testing/InMemorySecretStore.h"
#include "notifications/MailboxEventType.h"
#include "notifications/testing/HeldNotices.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// The value of one query item of an address, decoded.
inline QByteArray queryValueOf(const QString& address, const char* name)
{
    return QUrlQuery(QUrl(address)).queryItemValue(QLatin1String(name), QUrl::FullyDecoded).toUtf8();
}

// The address the browser brings back after a hosted sign-in.
inline QUrl redirect(const QByteArray& code, const QByteArray& state, const char* head = "calvex://loggedin")
{
    return QUrl::fromEncoded(QByteArray(head) + "?code=" + QUrl::toPercentEncoding(QString::fromUtf8(code)) +
                             "&state=" + QUrl::toPercentEncoding(QString::fromUtf8(state)));
}

// A cloud client over the fake services and an in-memory secret store, with the notices of each test
// only.
class CloudFixture : public ::testing::Test
{
protected:
    static constexpr char kEmail[] = "ada@example.org";
    static constexpr char kPassword[] = "S3cret&pass=+%";

    void SetUp() override
    {
        cloud.addUser(kEmail, kPassword, "Ada", "Lovelace", "user-ada");
        clearNotices();
    }

    void TearDown() override { clearNotices(); }

    static void clearNotices()
    {
        for (int event = 0; event <= MailboxEventType::InsecureCloudAddress; ++event)
            mailbox().dispose(static_cast<MailboxEventType::Value>(event));
    }

    static bool held(MailboxEventType::Value event)
    {
        const auto texts = heldNotices();
        const std::string text = SnackbarMessageMailboxBackend::Event(event).text();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    CloudClient& makeClient(std::function<qint64()> clock = {})
    {
        client = std::make_unique<CloudClient>(cloud.config(), store, nullptr, std::move(clock));
        return *client;
    }

    // Signs in with e-mail and password and waits for the user data.
    void signInWithPassword()
    {
        QSignalSpy names(client.get(), &CloudClient::userDisplayNameChanged);
        client->authenticate(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword));
        ASSERT_TRUE(QTest::qWaitFor([&] { return client->getUsername() == QLatin1String("user-ada"); }, 10000));
        ASSERT_TRUE(client->isUserLoggedIn());
    }

    // The redirect the browser would bring back for a code issued to this sign-in attempt.
    QUrl issuedRedirect(const QByteArray& code)
    {
        cloud.issueCode(code, queryValueOf(client->getLoginUrl(), "code_challenge"), kEmail);
        return redirect(code, queryValueOf(client->getLoginUrl(), "state"));
    }

    // Signs in as the hosted pages would, with a code issued for this attempt.
    void signInHosted(const QByteArray& code = "hosted-code")
    {
        client->requestTokens(issuedRedirect(code));
        ASSERT_TRUE(QTest::qWaitFor([&] { return client->isUserLoggedIn(); }, 10000));
    }

    FakeCloudServices cloud;
    std::shared_ptr<InMemorySecretStore> store = std::make_shared<InMemorySecretStore>();
    std::unique_ptr<CloudClient> client;
};
