// Delivery of the reports of a database folder to an ingest endpoint on the loopback interface, over the
// reporter that writes them.
#include "crashreport/upload/ReportUploader.h"
#include "crashreport/CrashReport.h"
#include "crashreport/Delivery.h"

#include "LoopbackServer.h"

#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using nlohmann::json;

constexpr int kWaitMs = 20000;
constexpr char kKey[] = "0123456789abcdef0123456789abcdef";

void writeText(std::filesystem::path const& file, std::string const& text)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

struct EnvelopeItem
{
    json header;
    std::string payload;
};

// The envelope's header line, then each item's header and payload.
std::pair<json, std::vector<EnvelopeItem>> parseEnvelope(QByteArray const& body)
{
    std::string const text = body.toStdString();
    std::size_t position = text.find('\n');
    json const header = json::parse(text.substr(0, position));
    std::vector<EnvelopeItem> items;
    ++position;
    while (position < text.size()) {
        std::size_t const end = text.find('\n', position);
        EnvelopeItem item;
        item.header = json::parse(text.substr(position, end - position));
        std::size_t const length = item.header.at("length").get<std::size_t>();
        item.payload = text.substr(end + 1, length);
        position = end + 1 + length + 1;
        items.push_back(std::move(item));
    }
    return {header, items};
}

// The crash-report service's ingest endpoint of project 42, accepting every envelope.
class Ingest : public LoopbackServer
{
public:
    Ingest()
    {
        route("POST", "/api/42/envelope/", [](Request const&) { return json("{\"id\":\"accepted\"}"); });
    }
    quint16 port() const
    {
        return static_cast<quint16>(baseUrl().mid(baseUrl().lastIndexOf(':') + 1).toUInt());
    }
};

// An ingest endpoint that turns every envelope away for now (503) with an answer of the given size.
class SizedRefusal : public LoopbackServer
{
public:
    explicit SizedRefusal(int answerBytes)
    {
        route("POST", "/api/42/envelope/", [answerBytes](Request const&) {
            Response response;
            response.status = 503;
            response.body = QByteArray(answerBytes, 'x');
            return response;
        });
    }
    quint16 port() const
    {
        return static_cast<quint16>(baseUrl().mid(baseUrl().lastIndexOf(':') + 1).toUInt());
    }
};

// An ingest endpoint that never finishes its answer: it either trickles a 503 answer a byte at a time for as
// long as the client listens, or sends a 200 answer's first megabyte (announcing nine) and then holds the
// connection open. It counts what the client has taken off the connection.
class HeldAnswerService : public QObject
{
public:
    enum class Mode
    {
        Trickle,
        FirstMegabyteThenHold,
    };
    explicit HeldAnswerService(Mode mode) : mMode(mode)
    {
        EXPECT_TRUE(mServer.listen(QHostAddress::LocalHost));
        QObject::connect(&mServer, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = mServer.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { onData(socket); });
            }
        });
        mTrickle.setInterval(20);
        QObject::connect(&mTrickle, &QTimer::timeout, this, [this] {
            for (QTcpSocket* socket : findChildren<QTcpSocket*>()) {
                if (mMode == Mode::Trickle && socket->property("answering").toBool() &&
                    socket->state() == QTcpSocket::ConnectedState) {
                    socket->write("x");
                }
            }
        });
        mTrickle.start();
    }
    quint16 port() const { return mServer.serverPort(); }
    int requests() const { return mRequests; }

private:
    void onData(QTcpSocket* socket)
    {
        QByteArray& buffer = mBuffers[socket];
        buffer += socket->readAll();
        int const headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0 || socket->property("answering").toBool()) {
            return;
        }
        int const lengthAt = buffer.toLower().indexOf("content-length:");
        int const length = lengthAt < 0 ? 0 : buffer.mid(lengthAt + 15, headerEnd - lengthAt - 15).trimmed().toInt();
        if (buffer.size() < headerEnd + 4 + length) {
            return;
        }
        ++mRequests;
        socket->setProperty("answering", true);
        if (mMode == Mode::Trickle) {
            socket->write("HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\n\r\n");
        } else {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 9437184\r\nContent-Type: text/plain\r\n\r\n");
            socket->write(QByteArray(1024 * 1024, 'x'));
        }
    }

    Mode mMode;
    QTcpServer mServer;
    QTimer mTrickle;
    QMap<QTcpSocket*, QByteArray> mBuffers;
    int mRequests = 0;
};

// The reporter's thread runs its jobs one at a time in the order posted, off the posting thread; a job that
// throws is dropped and the next still runs; drain waits for what was posted, and the destructor runs what
// is still queued before it joins.
TEST(ReporterThreadTest, RunsItsJobsInOrderOffTheCallersThread)
{
    std::vector<int> ran; // written by the jobs only, read after drain
    std::thread::id jobThread;
    {
        ReporterThread thread;
        for (int i = 0; i < 50; ++i) {
            thread.post([&ran, &jobThread, i] {
                jobThread = std::this_thread::get_id();
                if (i == 10) {
                    throw std::runtime_error("a report that could not be written");
                }
                ran.push_back(i);
            });
        }
        thread.drain();
        ASSERT_EQ(ran.size(), 49u);
        EXPECT_NE(jobThread, std::this_thread::get_id());
        for (std::size_t i = 1; i < ran.size(); ++i) {
            EXPECT_LT(ran[i - 1], ran[i]);
        }
        for (int i = 50; i < 60; ++i) {
            thread.post([&ran, i] { ran.push_back(i); });
        }
    }
    ASSERT_EQ(ran.size(), 59u);
    EXPECT_EQ(ran.back(), 59);
}

class ReportUploaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mFolder.isValid());
        mLog = std::filesystem::path(mFolder.path().toStdString()) / "Sarvit.log";
        writeText(mLog, "line written before the report\n");
        crashreport::Options options;
        options.release = "sarvit@1.0+1";
        options.environment = "production";
        options.databasePath = database();
        options.attachments = {mLog.string(), (mLog.parent_path() / "Sarvit.1.log").string()};
        ASSERT_EQ(crashreport::init(options), crashreport::kInitOk);
    }
    void TearDown() override { crashreport::close(); }

    std::filesystem::path database() const
    {
        return std::filesystem::path(mFolder.path().toStdString()) / "db";
    }

    crashreport::Dsn dsnFor(quint16 port) const
    {
        auto dsn = crashreport::parseDsn("http://" + std::string(kKey) +
                                         ":topsecret@127.0.0.1:" + std::to_string(port) + "/42");
        EXPECT_TRUE(dsn.has_value());
        return *dsn;
    }

    std::unique_ptr<ReportUploader> uploader(quint16 port, ReportUploader::Limits limits = {})
    {
        return std::make_unique<ReportUploader>(dsnFor(port), database(), limits);
    }

    std::size_t pending() const { return crashreport::pendingReports(database()).size(); }

    QTemporaryDir mFolder;
    std::filesystem::path mLog;
};

TEST_F(ReportUploaderTest, DeliveredReportCarriesTheLogAsItWasAndLeavesTheDatabase)
{
    std::string const id =
        crashreport::captureMessage(crashreport::Level::Info, "manual", "Error report 1a2b3c4d");
    ASSERT_FALSE(id.empty());
    // The log rotates after the report was made: the report keeps what the log said then.
    writeText(mLog, "line written after rotation\n");

    Ingest ingest;
    auto sender = uploader(ingest.port());
    QSignalSpy delivered(sender.get(), &ReportUploader::delivered);
    sender->sendPending();
    ASSERT_TRUE(delivered.count() == 1 || delivered.wait(kWaitMs));
    EXPECT_EQ(delivered.first().first().toString().toStdString(), id);
    EXPECT_EQ(pending(), 0u);
    EXPECT_FALSE(std::filesystem::exists(database() / crashreport::kReportsFolder / (id + ".attachments")));

    ASSERT_EQ(ingest.requests().size(), 1u);
    auto const& request = ingest.requests().front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/api/42/envelope/");
    EXPECT_EQ(request.header("content-type"), "application/x-sentry-envelope");
    EXPECT_TRUE(request.header("x-sentry-auth").contains(QByteArray("sentry_key=") + kKey));
    EXPECT_FALSE(request.body.contains("topsecret"));
    EXPECT_FALSE(request.header("x-sentry-auth").contains("topsecret"));

    auto const [header, items] = parseEnvelope(request.body);
    EXPECT_EQ(header["event_id"], id);
    EXPECT_EQ(header["dsn"],
              "http://" + std::string(kKey) + "@127.0.0.1:" + std::to_string(ingest.port()) + "/42");
    ASSERT_EQ(items.size(), 2u); // the event and the one log file that existed
    EXPECT_EQ(items[0].header["type"], "event");
    json const event = json::parse(items[0].payload);
    EXPECT_EQ(event["event_id"], id);
    EXPECT_EQ(event["message"], "Error report 1a2b3c4d");
    EXPECT_EQ(event["level"], "info");
    EXPECT_EQ(event["logger"], "manual");
    EXPECT_EQ(event["release"], "sarvit@1.0+1");
    EXPECT_TRUE(event["breadcrumbs"].contains("values"));
    EXPECT_FALSE(event.contains("type"));
    EXPECT_EQ(items[1].header["type"], "attachment");
    EXPECT_EQ(items[1].header["filename"], "Sarvit.log");
    EXPECT_EQ(items[1].payload, "line written before the report\n");
}

// A report that could not go stays in the database and goes with the next start, not again in this run.
TEST_F(ReportUploaderTest, RefusedWithServerErrorIsKeptAndDeliveredByALaterStart)
{
    std::string const id = crashreport::captureMessage(crashreport::Level::Info, "manual", "kept");
    Ingest ingest;
    ingest.setFault("", LoopbackServer::Fault::Fail);
    {
        auto sender = uploader(ingest.port());
        QSignalSpy deferred(sender.get(), &ReportUploader::deferred);
        sender->sendPending();
        ASSERT_TRUE(deferred.wait(kWaitMs));
        EXPECT_EQ(deferred.first().at(1).toString(), "status 500");
        EXPECT_EQ(pending(), 1u);
        QSignalSpy idle(sender.get(), &ReportUploader::idle);
        sender->sendPending(); // already tried in this run
        EXPECT_EQ(idle.count(), 1);
        EXPECT_EQ(ingest.requests().size(), 1u);
    }
    ingest.setFault("", LoopbackServer::Fault::None);
    auto nextStart = uploader(ingest.port());
    QSignalSpy delivered(nextStart.get(), &ReportUploader::delivered);
    nextStart->sendPending();
    ASSERT_TRUE(delivered.wait(kWaitMs));
    EXPECT_EQ(delivered.first().first().toString().toStdString(), id);
    EXPECT_EQ(ingest.requests().size(), 2u);
    EXPECT_EQ(pending(), 0u);
}

TEST_F(ReportUploaderTest, UnreachableOrSilentServiceKeepsTheReports)
{
    crashreport::captureMessage(crashreport::Level::Info, "manual", "first");
    crashreport::captureMessage(crashreport::Level::Warning, "manual", "second");

    quint16 closedPort = 0;
    {
        QTcpServer placeholder;
        ASSERT_TRUE(placeholder.listen(QHostAddress::LocalHost));
        closedPort = placeholder.serverPort();
    }
    auto unreachable = uploader(closedPort);
    QSignalSpy refused(unreachable.get(), &ReportUploader::deferred);
    QSignalSpy unreachableIdle(unreachable.get(), &ReportUploader::idle);
    unreachable->sendPending();
    ASSERT_TRUE(unreachableIdle.wait(kWaitMs));
    EXPECT_EQ(refused.count(), 2);
    EXPECT_EQ(pending(), 2u);

    Ingest silent;
    silent.setFault("", LoopbackServer::Fault::Stall);
    ReportUploader::Limits limits;
    limits.transferTimeoutMs = 200;
    auto timedOut = uploader(silent.port(), limits);
    QSignalSpy deferred(timedOut.get(), &ReportUploader::deferred);
    QSignalSpy idle(timedOut.get(), &ReportUploader::idle);
    timedOut->sendPending();
    ASSERT_TRUE(idle.wait(kWaitMs));
    EXPECT_EQ(deferred.count(), 2);
    EXPECT_EQ(silent.requests().size(), 2u);
    EXPECT_EQ(pending(), 2u);
}

// Only the status of the answer counts: an answer beyond 64 KiB, far beyond any the service gives, is cut
// short, with and without its length announced, and the run goes on.
TEST_F(ReportUploaderTest, OversizedAnswerIsCutShort)
{
    for (auto const fault : {LoopbackServer::Fault::Oversized, LoopbackServer::Fault::OversizedUnannounced}) {
        crashreport::captureMessage(crashreport::Level::Info, "manual", "answered at length");
        Ingest ingest;
        ingest.setFault("", fault);
        auto sender = uploader(ingest.port());
        QSignalSpy idle(sender.get(), &ReportUploader::idle);
        QSignalSpy delivered(sender.get(), &ReportUploader::delivered);
        sender->sendPending();
        ASSERT_TRUE(idle.wait(kWaitMs));
        EXPECT_EQ(delivered.count(), 1);
        EXPECT_EQ(pending(), 0u);
    }

    // The answer's first megabyte arrives and the rest never does: only a client that stops reading at the
    // cap sees its status and goes on; one that reads on waits for the rest until its time runs out.
    crashreport::captureMessage(crashreport::Level::Info, "manual", "answered and held");
    HeldAnswerService held(HeldAnswerService::Mode::FirstMegabyteThenHold);
    ReportUploader::Limits limits;
    limits.transferTimeoutMs = 600000;
    auto sender = uploader(held.port(), limits);
    QSignalSpy idle(sender.get(), &ReportUploader::idle);
    QSignalSpy delivered(sender.get(), &ReportUploader::delivered);
    sender->sendPending();
    ASSERT_TRUE(idle.wait(kWaitMs));
    EXPECT_EQ(held.requests(), 1);
    EXPECT_EQ(delivered.count(), 1);
    EXPECT_EQ(pending(), 0u);

    // The cap is 64 KiB to the byte: an answer of that size is read whole (its status is the reason the
    // report stays), one byte more is cut short.
    crashreport::captureMessage(crashreport::Level::Info, "manual", "answered at the cap");
    const struct
    {
        int answerBytes;
        std::string reason;
    } atTheCap[] = {
        {64 * 1024, "status 503"},
        {64 * 1024 + 1, "the answer was too large"},
    };
    for (auto const& c : atTheCap) {
        SCOPED_TRACE(c.answerBytes);
        SizedRefusal refusal(c.answerBytes);
        auto refused = uploader(refusal.port());
        QSignalSpy refusedIdle(refused.get(), &ReportUploader::idle);
        QSignalSpy deferred(refused.get(), &ReportUploader::deferred);
        refused->sendPending();
        ASSERT_TRUE(refusedIdle.wait(kWaitMs));
        ASSERT_EQ(deferred.count(), 1);
        EXPECT_EQ(deferred.first().at(1).toString().toStdString(), c.reason);
        EXPECT_EQ(pending(), 1u);
    }
}

// The time-out is the whole transfer's: an answer that keeps coming a byte at a time never pauses long
// enough for an idle-connection limit, and still ends, the report kept for a later start.
TEST_F(ReportUploaderTest, AnAnswerThatNeverEndsIsGivenUpAtTheTimeOut)
{
    crashreport::captureMessage(crashreport::Level::Info, "manual", "first");
    crashreport::captureMessage(crashreport::Level::Info, "manual", "second");
    HeldAnswerService trickling(HeldAnswerService::Mode::Trickle);
    ReportUploader::Limits limits;
    limits.transferTimeoutMs = 300;
    auto sender = uploader(trickling.port(), limits);
    QSignalSpy deferred(sender.get(), &ReportUploader::deferred);
    QSignalSpy idle(sender.get(), &ReportUploader::idle);
    sender->sendPending();
    ASSERT_TRUE(idle.wait(kWaitMs));
    EXPECT_EQ(trickling.requests(), 2);
    ASSERT_EQ(deferred.count(), 2);
    EXPECT_TRUE(deferred.first().at(1).toString().contains(QStringLiteral("300 ms")))
        << deferred.first().at(1).toString().toStdString();
    EXPECT_EQ(pending(), 2u);
}

// Ended sessions follow the reports, in the service's session format; the open one stays until it has ended,
// and one that an earlier run never closed goes as "abnormal".
TEST_F(ReportUploaderTest, EndedSessionsAreDeliveredAndTheOpenOneStays)
{
    crashreport::startSession();
    std::string const ended = crashreport::openSessionId();
    crashreport::startSession(); // ends the first one as "exited"
    std::string const open = crashreport::openSessionId();
    auto const sessions = database() / crashreport::kSessionsFolder;
    writeText(
        sessions / "0badc0de.json",
        R"({"sid":"0badc0de","did":"x","init":true,"started":"2026-01-01T00:00:00.000Z","status":"ok","errors":0})");
    crashreport::captureMessage(crashreport::Level::Info, "manual", "before the sessions");

    Ingest ingest;
    auto sender = uploader(ingest.port());
    QSignalSpy idle(sender.get(), &ReportUploader::idle);
    sender->sendPending();
    ASSERT_TRUE(idle.wait(kWaitMs));
    ASSERT_EQ(ingest.requests().size(), 3u);

    EXPECT_EQ(parseEnvelope(ingest.requests()[0].body).second.at(0).header["type"], "event");
    std::map<std::string, json> sent;
    for (std::size_t i = 1; i < 3; ++i) {
        auto const [header, items] = parseEnvelope(ingest.requests()[i].body);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].header["type"], "session");
        json const session = json::parse(items[0].payload);
        sent[session["sid"].get<std::string>()] = session;
    }
    ASSERT_EQ(sent.count(ended), 1u);
    EXPECT_EQ(sent[ended]["status"], "exited");
    EXPECT_TRUE(sent[ended]["duration"].is_number());
    EXPECT_FALSE(sent[ended].contains("duration_ms"));
    EXPECT_EQ(sent["0badc0de"]["status"], "abnormal");
    EXPECT_EQ(sent.count(open), 0u);

    EXPECT_TRUE(std::filesystem::exists(sessions / (open + ".json")));
    EXPECT_FALSE(std::filesystem::exists(sessions / (ended + ".json")));
    EXPECT_FALSE(std::filesystem::exists(sessions / "0badc0de.json"));
}

// A report of an odd shape (a field of another type, nesting deeper than any report) is set aside with its
// reason and the others still go, in the order they were made; the envelopes are built on the reporter's
// thread, the uploader's own going on meanwhile.
TEST_F(ReportUploaderTest, ReportsOfAnOddShapeAreSetAsideAndTheOthersStillGo)
{
    auto const reports = database() / crashreport::kReportsFolder;
    std::string const first = crashreport::captureMessage(crashreport::Level::Info, "manual", "first");
    writeText(reports / "0dd.json", R"({"event_id":"0dd","type":null})");
    writeText(reports / "dee9.json", R"({"event_id":"dee9","extra":)" + std::string(100000, '[') +
                                         std::string(100000, ']') + "}");
    writeText(database() / crashreport::kSessionsFolder / "5e55.json", R"({"sid":"5e55","status":7})");
    std::string const second = crashreport::captureMessage(crashreport::Level::Info, "manual", "second");
    // The file times decide the order: the odd files between the two reports.
    auto const now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(database() / crashreport::kReportsFolder / (first + ".json"),
                                     now - std::chrono::seconds(30));
    std::filesystem::last_write_time(reports / "0dd.json", now - std::chrono::seconds(20));
    std::filesystem::last_write_time(reports / "dee9.json", now - std::chrono::seconds(10));

    Ingest ingest;
    auto sender = uploader(ingest.port());
    QSignalSpy delivered(sender.get(), &ReportUploader::delivered);
    QSignalSpy discarded(sender.get(), &ReportUploader::discarded);
    QSignalSpy idle(sender.get(), &ReportUploader::idle);
    sender->sendPending();
    EXPECT_FALSE(sender->isIdle());
    ASSERT_TRUE(idle.wait(kWaitMs));
    ASSERT_EQ(delivered.count(), 2);
    EXPECT_EQ(delivered.at(0).at(0).toString().toStdString(), first);
    EXPECT_EQ(delivered.at(1).at(0).toString().toStdString(), second);
    ASSERT_EQ(discarded.count(), 3);
    for (auto const& refusal : discarded) {
        EXPECT_FALSE(refusal.at(1).toString().isEmpty());
    }
    EXPECT_EQ(pending(), 0u);
    EXPECT_TRUE(crashreport::pendingSessions(database(), crashreport::openSessionId()).empty());
}

// A file in the reports folder that is no report is removed unsent rather than retried for ever.
TEST_F(ReportUploaderTest, FileThatIsNoReportIsDiscarded)
{
    writeText(database() / crashreport::kReportsFolder / "planted.json", "not json");
    Ingest ingest;
    auto sender = uploader(ingest.port());
    QSignalSpy discarded(sender.get(), &ReportUploader::discarded);
    QSignalSpy idle(sender.get(), &ReportUploader::idle);
    sender->sendPending();
    ASSERT_TRUE(idle.count() == 1 || idle.wait(kWaitMs));
    EXPECT_EQ(discarded.count(), 1);
    EXPECT_TRUE(ingest.requests().empty());
    EXPECT_EQ(pending(), 0u);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
