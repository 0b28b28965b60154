/*
 * Takes one client through a password session and a hosted session, then compares what reached the
 * disk and what its properties showed with the secrets those sessions used. Property text is
 * gathered while tokens are held, before each sign-out. The files are read at the end, after a
 * flush, and the search comes last because the lists of issued tokens are complete only then.
 */
#include "CloudTestSupport.h"

#include "log/Logger.h"

#include <spdlog/spdlog.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMetaProperty>
#include <QStandardPaths>
using CloudLogScan = CloudFixture;

// A whole sign-in of both kinds, a refresh and a sign-out with the log at its most detailed level: no
// secret may be found in the log files, the crash-report folder or any property the views can read.
TEST_F(CloudLogScan, NoSecretReachesTheLogOrTheViews)
{
    Logger::get();
    spdlog::set_level(spdlog::level::trace);
    makeClient();
    std::vector<QByteArray> secrets{kPassword, kEmail, QByteArray(kEmail).toPercentEncoding()};

    signInWithPassword();
    // Reads the client as it is at the moment of the call. Counting from property 0 includes the
    // inherited ones, and a value without a text form adds an empty line.
    const auto properties = [&] {
        QStringList values;
        const QMetaObject* meta = client->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i)
            values << meta->property(i).read(client.get()).toString();
        return values.join(QLatin1Char('\n')).toUtf8();
    };
    QByteArray viewsSaw = properties();
    QSignalSpy tokens(&client->tokenProvider(), &TokenProvider::allTokensReceived);
    client->tokenProvider().refreshTokens(false);
    ASSERT_TRUE(tokens.wait(10000));
    viewsSaw += properties();
    client->logOut();

    const QByteArray code = "one-time-code-4711";
    signInHosted(code);
    // The client makes the verifier itself, so it is taken from the token request the server
    // recorded.
    const QByteArray verifier = cloud.server.requestsTo("/signin/oauth2/token").back().formValue("code_verifier");
    viewsSaw += properties();
    tokens.clear();
    client->tokenProvider().refreshTokens(false);
    ASSERT_TRUE(tokens.wait(10000));
    viewsSaw += properties();
    client->logOut();

    secrets.push_back(code);
    secrets.push_back(verifier);
    for (const auto* list : {&cloud.issuedAccessTokens, &cloud.issuedIdTokens, &cloud.issuedRefreshTokens})
        secrets.insert(secrets.end(), list->begin(), list->end());
    spdlog::apply_all([](const std::shared_ptr<spdlog::logger>& logger) { logger->flush(); });
    spdlog::set_level(spdlog::level::debug);

    QByteArray written;
    for (const auto& path : Logger::logPaths()) {
        QFile file(QString::fromStdString(path));
        if (file.open(QIODevice::ReadOnly))
            written += file.readAll();
    }
    // If no log could be read, the searches below would pass without having looked at anything.
    ASSERT_TRUE(written.contains("Logged in to cloud")) << "the log file was read";
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDirIterator reports(dataFolder + QStringLiteral("/sentry-database"), QDir::Files, QDirIterator::Subdirectories);
    while (reports.hasNext()) {
        QFile file(reports.next());
        if (file.open(QIODevice::ReadOnly))
            written += file.readAll();
    }
    for (const QByteArray& secret : secrets) {
        // An empty byte array counts as contained in every other, so a secret that was not
        // captured would fail the searches for the wrong reason.
        ASSERT_FALSE(secret.isEmpty());
        EXPECT_FALSE(written.contains(secret)) << "in the log: " << secret.left(12).constData();
        // The payload of an id token is a secret in its own right.
        EXPECT_FALSE(viewsSaw.contains(secret)) << "in a property: " << secret.left(12).constData();
    }
}
