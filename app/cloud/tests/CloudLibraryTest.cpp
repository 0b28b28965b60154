/*
 * Runs a CloudClient against a loopback server that plays the cloud service, and checks both the
 * requests it sends and what it makes of the answers. The fixture signs a user in and attaches a
 * model tester to the current list before each test. A test then usually sets up the served data,
 * calls the client, waits for a signal or a state of the list, and looks at the recorded requests.
 * Answers arrive through the event loop, so a result has to be awaited before it is read. A fault
 * set on the server applies to further requests until it is set back to None.
 */
#include "CloudTestSupport.h"

#include "cloud/testing/LoopbackCloudSettings.h"
#include "log/testing/LogCapture.h"
#include "shell/PresetGenre.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// A body that is not a JSON object gives an empty object, so a comparison with an expected value
// fails instead of crashing.
QJsonObject bodyOf(const LoopbackServer::Request& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

} // namespace

class CloudLibrary : public CloudFixture
{
protected:
    void SetUp() override
    {
        // The order matters: signing in needs the client, and the tester needs the list that the
        // client owns. From then on the tester follows each change that an answer makes to that
        // list.
        CloudFixture::SetUp();
        makeClient();
        signInWithPassword();
        tester = std::make_unique<QAbstractItemModelTester>(client->getCurrentCloudListModel(),
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    CloudPresetListModel& current() { return *client->getCurrentCloudListModel(); }

    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(CloudLibrary, EveryRequestCarriesTheIdTokenAsBearer)
{
    cloud.addPresets("featured", 3);
    // The spy is connected before the request goes out. Once the reset has been seen, the request
    // is certainly recorded, so back() has an entry to return.
    QSignalSpy reset(&current(), &QAbstractItemModel::modelReset);
    client->requestFeaturedPresets();
    ASSERT_TRUE(reset.wait(10000));
    const auto request = cloud.server.requestsTo("/api/tone/featured").back();
    EXPECT_EQ(request.header("authorization"), "Bearer " + client->tokenProvider().idToken());
    EXPECT_EQ(request.header("accept"), QByteArray("application/json"));
    EXPECT_EQ(request.header("user-agent"), QByteArray("sarvit_macos version 0.1.0"));
}

TEST_F(CloudLibrary, ACategoryIsBrowsedPageByPage)
{
    cloud.addPresets("popular", 250);
    client->requestPopularPresets();
    // The first page brings 100 of the 250 rows, and the total is known from that answer, before
    // the other pages are loaded.
    ASSERT_TRUE(QTest::qWaitFor([&] { return current().rowCount() == 100; }, 10000));
    EXPECT_EQ(current().getTotalPresets(), 250);
    EXPECT_FALSE(current().allPagesLoaded());
    EXPECT_EQ(current().getListItemName(0), QStringLiteral("Preset 0"));
    EXPECT_EQ(cloud.server.requestsTo("/api/tone/popular").back().query, QByteArray("model=pro&quantity=100&offset=0"));

    client->requestNextBunchOfCurrentCategoryPresets();
    ASSERT_TRUE(QTest::qWaitFor([&] { return current().rowCount() == 200; }, 10000));
    client->requestNextBunchOfCurrentCategoryPresets();
    ASSERT_TRUE(QTest::qWaitFor([&] { return current().rowCount() == 250; }, 10000));
    EXPECT_TRUE(current().allPagesLoaded());
    EXPECT_EQ(current().getLoadedPages(), 3u);
    // The offset moves on by the page size: 0, 100, 200. The third request brings the last 50 rows
    // and completes the list.
    EXPECT_EQ(cloud.server.requestsTo("/api/tone/popular").back().queryValue("offset"), QByteArray("200"));
}

TEST_F(CloudLibrary, OnlyTheCategoryAskedLastFillsTheList)
{
    cloud.addPresets("featured", 5);
    cloud.addPresets("recent", 2);
    client->requestFeaturedPresets();
    client->requestRecentPresets();
    // The path prefix counts both requests. The list must end with the two recent presets, not the
    // five featured ones, although both lists were asked for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cloud.server.requestsTo("/api/tone/").size() == 2u && current().rowCount() == 2; }, 10000));
    EXPECT_EQ(current().getPresetsCategory(), QStringLiteral("recent"));

    cloud.addPresets("genre/blues", 1);
    client->requestGenrePresets(PresetGenre::Blues);
    ASSERT_TRUE(QTest::qWaitFor([&] { return current().getPresetsCategory() == QLatin1String("genre/blues"); }, 10000));
    const auto before = cloud.server.requests().size();
    // Neither value is a genre that can be browsed, so the call returns without a request to the
    // service.
    client->requestGenrePresets(PresetGenre::Undefined);
    client->requestGenrePresets(4711);
    EXPECT_EQ(cloud.server.requests().size(), before);
}

TEST_F(CloudLibrary, FailedOrGarbledListsLeaveTheListAndNextPagesNeedAPageSize)
{
    cloud.addPresets("artist", 3);
    client->requestArtistPresets();
    ASSERT_TRUE(QTest::qWaitFor([&] { return current().rowCount() == 3; }, 10000));
    for (auto fault : {LoopbackServer::Fault::Fail, LoopbackServer::Fault::Garbage, LoopbackServer::Fault::Stall}) {
        cloud.server.setFault("/api/tone/", fault);
        // A failed list leaves nothing in the model to wait for, so a log line serves as the sign
        // that the failure was dealt with. Each round has a capture of its own, which keeps a line
        // from the round before from ending the wait.
        LogCapture log;
        client->requestRecentPresets();
        ASSERT_TRUE(QTest::qWaitFor([&] { return log.take().size() > 0; }, 10000));
        EXPECT_EQ(current().rowCount(), 3);
    }
    cloud.server.setFault("/api/tone/", LoopbackServer::Fault::None);

    // A list without a page size is not paged further.
    current().reset(std::vector<cloud::PresetData>{});
    const auto before = cloud.server.requests().size();
    client->requestNextBunchOfCurrentCategoryPresets();
    EXPECT_EQ(cloud.server.requests().size(), before);
}

// A list or search that cannot be had is reported with its cause, never as an empty answer; a list that
// arrives is no failure.
TEST_F(CloudLibrary, ListsThatCannotBeHadSayWhy)
{
    const QString unreachable = QStringLiteral("The cloud library could not be reached.");
    const QString refused = QStringLiteral("The cloud library did not answer as expected.");
    struct Case
    {
        const char* name;
        LoopbackServer::Fault fault;
        // A reference to one of the two texts above, which must therefore outlive the table.
        const QString& problem;
    };
    const Case cases[] = {
        {"cloud out of reach", LoopbackServer::Fault::Unreachable, unreachable},
        {"server failure", LoopbackServer::Fault::Fail, refused},
        {"no list in the answer", LoopbackServer::Fault::Garbage, refused},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cloud.server.setFault("/api/tone/", c.fault);
        // Both spies are made anew in each round, so at(0) is the message of this fault and not of
        // an earlier one.
        QSignalSpy listFailed(client.get(), &CloudClient::currentListFailed);
        client->requestPopularPresets();
        ASSERT_TRUE(listFailed.wait(10000));
        // Only the beginning is compared, so the message may go on with details after it.
        EXPECT_TRUE(listFailed.at(0).at(0).toString().startsWith(c.problem)) << listFailed.at(0).at(0).toString().toStdString();

        QSignalSpy searchFailed(client.get(), &CloudClient::searchFailed);
        std::unique_ptr<RequestTracker> tracker(client->searchPresetsRequest(QStringLiteral("blues")));
        ASSERT_TRUE(searchFailed.wait(10000));
        EXPECT_TRUE(searchFailed.at(0).at(0).toString().startsWith(c.problem));
        // The tracker is polled because the test assumes no order between the searchFailed signal
        // and the end of the tracker. The caller owns the tracker and keeps it alive until then.
        QTRY_VERIFY_WITH_TIMEOUT(tracker->failed(), 10000);
    }
    cloud.server.setFault("/api/tone/", LoopbackServer::Fault::None);
    QSignalSpy listFailed(client.get(), &CloudClient::currentListFailed);
    QSignalSpy received(client.get(), &CloudClient::currentListReceived);
    client->requestRecentPresets();
    // No recent presets are served here, so the answer is a list without entries. The model was
    // empty before as well, so the row count alone could not tell this answer from a failure; the
    // received signal does.
    ASSERT_TRUE(received.wait(10000)) << "an empty list is an answer too";
    EXPECT_EQ(current().rowCount(), 0);
    EXPECT_EQ(listFailed.count(), 0);
}

TEST_F(CloudLibrary, SearchTextIsPercentEncodedAndTrackedToItsEnd)
{
    cloud.addPresets("search", 2);
    // Unencoded, "&" and "#" would cut the text short, "%" would start an escape and "+" could be
    // read as a blank. The "é" takes more than one byte in UTF-8. The text has to come back
    // unchanged after the server has decoded it.
    const QString text = QStringLiteral("AC/DC & friends=50% #1 +é?");
    std::unique_ptr<RequestTracker> tracker(client->searchPresetsRequest(text));
    // Connecting after the call is early enough, since the answer is handled only when wait() runs
    // the event loop.
    QSignalSpy finished(tracker.get(), &RequestTracker::finishedChanged);
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_TRUE(tracker->finished());
    const auto request = cloud.server.requestsTo("/api/tone/search").back();
    EXPECT_EQ(QString::fromUtf8(request.queryValue("text")), text);
    EXPECT_EQ(request.queryValue("type"), QByteArray("match"));
    EXPECT_EQ(request.queryValue("quantity"), QByteArray("50"));
    EXPECT_EQ(client->getGlobalSearchResultsListModel()->rowCount(), 2);
    EXPECT_EQ(client->getGlobalSearchResultsListModel()->getPresetsCategory(), text);

    cloud.server.setFault("/api/tone/search", LoopbackServer::Fault::Fail);
    // The search above left a page size in the results, so a next page is asked for and a tracker
    // comes back. Without a page size the call returns a null pointer.
    std::unique_ptr<RequestTracker> failing(client->requestNextBunchOfSearchResults());
    ASSERT_NE(failing, nullptr);
    QSignalSpy failed(failing.get(), &RequestTracker::failedChanged);
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_TRUE(failing->failed());
    EXPECT_FALSE(failing->finished());

    // A tracker the views dropped is not completed, and the results still arrive.
    cloud.server.setFault("/api/tone/search", LoopbackServer::Fault::None);
    LogCapture log;
    // Deleted before the event loop can deliver the answer. The client has to notice that the
    // tracker is gone instead of completing it, and the log line shows that it did.
    delete client->searchPresetsRequest(QStringLiteral("x"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.linesContaining("Request tracker is destroyed") == 1; }, 10000));
}

TEST_F(CloudLibrary, SearchAnswersThatAreNoListEndTheSearchAsFailed)
{
    cloud.addPresets("search", 2);
    // This first search gives the two rows and the category that must survive the failing searches
    // below.
    std::unique_ptr<RequestTracker> first(client->searchPresetsRequest(QStringLiteral("Preset")));
    QSignalSpy finished(first.get(), &RequestTracker::finishedChanged);
    ASSERT_TRUE(finished.wait(10000));
    for (auto fault : {LoopbackServer::Fault::Garbage, LoopbackServer::Fault::Oversized,
                       LoopbackServer::Fault::OversizedUnannounced}) {
        cloud.server.setFault("/api/tone/search", fault);
        std::unique_ptr<RequestTracker> tracker(client->searchPresetsRequest(QStringLiteral("Other")));
        QSignalSpy failed(tracker.get(), &RequestTracker::failedChanged);
        ASSERT_TRUE(failed.wait(15000));
        EXPECT_FALSE(tracker->finished());
        // Rows and category change together, and only for an answer that is a list. If the
        // category changed alone, the rows found for "Preset" would stand under "Other".
        EXPECT_EQ(client->getGlobalSearchResultsListModel()->rowCount(), 2);
        EXPECT_EQ(client->getGlobalSearchResultsListModel()->getPresetsCategory(), QStringLiteral("Preset"));
    }
    cloud.server.setFault("/api/tone/search", LoopbackServer::Fault::None);

    // Results without a page size have no next page to ask for.
    client->getGlobalSearchResultsListModel()->reset(std::vector<cloud::PresetData>{});
    ASSERT_EQ(client->getGlobalSearchResultsListModel()->getPageSize(), 0u);
    const auto before = cloud.server.requests().size();
    // Callers have to expect the null pointer: there is no request, and so nothing to track.
    EXPECT_EQ(client->requestNextBunchOfSearchResults(), nullptr);
    EXPECT_EQ(cloud.server.requests().size(), before);
}

TEST_F(CloudLibrary, UploadsArePagedWithoutRepeats)
{
    cloud.addPresets("user", 600);
    client->requestUploadedPresets();
    // Uploads come in pages of 504, so the 600 presets need two requests: 504 rows, then 96.
    ASSERT_TRUE(QTest::qWaitFor([&] { return current().rowCount() == 504; }, 10000));
    // The first request carries no offset at all; the next one names 504, the number of rows
    // already loaded.
    EXPECT_EQ(cloud.server.requestsTo("/api/tone/user").back().query, QByteArray("model=pro&sort=recent&quantity=504"));
    EXPECT_FALSE(current().allPagesLoaded());

    client->requestNextBunchOfCurrentCategoryPresets();
    ASSERT_TRUE(QTest::qWaitFor([&] { return current().rowCount() == 600; }, 10000));
    EXPECT_EQ(cloud.server.requestsTo("/api/tone/user").back().queryValue("offset"), QByteArray("504"));
    EXPECT_TRUE(current().allPagesLoaded());
    // A set drops repeated ids, so 600 entries for 600 rows show that no preset was loaded twice
    // across the two pages.
    QSet<QString> ids;
    for (int row = 0; row < current().rowCount(); ++row)
        ids.insert(current().presetAt(row).id);
    EXPECT_EQ(ids.size(), 600);
}

// A preset's page brings what the service knows (description, genre, counts); what this device did with
// the preset stays.
TEST_F(CloudLibrary, ADetailAnswerFillsThePresetAndKeepsTheDevicesMarks)
{
    cloud.addPresets("featured", 2);
    client->requestFeaturedPresets();
    ASSERT_TRUE(QTest::qWaitFor([&] { return current().rowCount() == 2; }, 10000));
    const QModelIndex second = current().index(1);
    // Both marks are set on the row before the detail is asked for, so that the answer has
    // something it could wrongly overwrite.
    ASSERT_TRUE(current().setData(second, true, CloudPresetListModel::PresetDownloaded));
    ASSERT_TRUE(current().setData(second, true, CloudPresetListModel::OnAudition));

    client->requestPresetDetail(QStringLiteral("featured-1"));
    // The count of 999 comes with the detail answer and not with the list, so it marks the moment
    // the answer has been taken in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return current().data(second, CloudPresetListModel::LikesCount).toInt() == 999; }, 10000));
    const cloud::PresetData detail = current().presetAt(1);
    EXPECT_EQ(detail.description, QStringLiteral("The whole story of Preset 1"));
    EXPECT_EQ(detail.genre, QStringLiteral("Blues"));
    EXPECT_EQ(detail.statistics.downloads, 42);
    EXPECT_TRUE(current().data(second, CloudPresetListModel::PresetDownloaded).toBool());
    EXPECT_TRUE(current().data(second, CloudPresetListModel::OnAudition).toBool());
    // The answer goes to the preset with the requested id; the first row keeps its own count.
    EXPECT_EQ(current().data(current().index(0), CloudPresetListModel::LikesCount).toInt(), 0);
}

// A detail answer asked for before a like was made here is older than the like: it does not undo it.
TEST_F(CloudLibrary, ADetailAnswerOlderThanALikeKeepsTheLike)
{
    cloud.addPresets("featured", 1);
    client->requestFeaturedPresets();
    ASSERT_TRUE(QTest::qWaitFor([&] { return current().rowCount() == 1; }, 10000));
    const QModelIndex row = current().index(0);
    // Holding the answer back makes the order certain: the detail is asked for first, the like is
    // made while it is pending, and the answer arrives last.
    cloud.server.setFault("/api/tone/detail/", LoopbackServer::Fault::Stall);
    client->requestPresetDetail(QStringLiteral("featured-0"));
    // The detail request has to reach the server before the like is made, or the answer would not
    // be older than the like.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cloud.server.requestsTo("/api/tone/detail/").empty(); }, 10000));
    client->likePreset(QStringLiteral("featured-0"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !cloud.server.requestsTo("/api/like").empty(); }, 10000));
    // The answer as the service had it before the like.
    cloud.presets["featured"][0].insert(QStringLiteral("is_user_liked"), false);
    // Cleared before the release, so that the second detail request further down is answered
    // without being held. Exactly one answer must have been waiting.
    cloud.server.setFault("/api/tone/detail/", LoopbackServer::Fault::None);
    ASSERT_EQ(cloud.server.releaseStalled(), 1);
    // The description shows that the late answer was taken in. It is used for that field, while
    // the like and its count stay as made here: 0 + 1 = 1, not the 999 of the answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return current().presetAt(0).description == QLatin1String("The whole story of Preset 0"); }, 10000));
    EXPECT_TRUE(current().data(row, CloudPresetListModel::PresetLiked).toBool());
    EXPECT_EQ(current().data(row, CloudPresetListModel::LikesCount).toInt(), 1);

    // A fresh answer is taken whole.
    client->requestPresetDetail(QStringLiteral("featured-0"));
    // This request was sent after the like, so the service's count and its unliked state now
    // replace the local ones.
    ASSERT_TRUE(QTest::qWaitFor([&] { return current().data(row, CloudPresetListModel::LikesCount).toInt() == 999; }, 10000));
    EXPECT_FALSE(current().data(row, CloudPresetListModel::PresetLiked).toBool());
}

TEST_F(CloudLibrary, IdsArePercentEncodedInEveryPath)
{
    cloud.addPresets("featured", 1);
    // The id holds a slash, a parent folder step, a question mark and a hash. Put into the path as
    // it is, it would lead to another path and lose its end.
    cloud.presets["featured"][0].insert(QStringLiteral("shared_preset_id"), QStringLiteral("a/../b?c#d"));
    client->requestFeaturedPresets();
    ASSERT_TRUE(QTest::qWaitFor([&] { return current().rowCount() == 1; }, 10000));
    const QString id = QStringLiteral("a/../b?c#d");

    client->requestPresetDetail(id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return current().data(current().index(0), CloudPresetListModel::LikesCount).toInt() == 999; }, 10000));
    // The slashes become %2F, so ".." is no path segment of its own, and %3F and %23 keep the rest
    // of the id out of the query and the fragment.
    EXPECT_EQ(cloud.server.requestsTo("/api/tone/detail/").back().path, QByteArray("/api/tone/detail/a%2F..%2Fb%3Fc%23d"));

    client->requestPresetDSP(id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !current().presetAt(0).signalPathData.isEmpty(); }, 10000));
    // The served document names the id it was asked for, so this also shows that the encoded path
    // decodes to the same id.
    EXPECT_EQ(QJsonDocument::fromJson(current().presetAt(0).signalPathData.toUtf8()).object().value("info").toObject().value("displayName").toString(), id);
    EXPECT_EQ(cloud.server.requestsTo("/api/tone/preset/").back().path, QByteArray("/api/tone/preset/a%2F..%2Fb%3Fc%23d"));
}

TEST_F(CloudLibrary, ADownloadThatFailsOrIsNoDocumentIsReported)
{
    // One spy serves both rounds: wait() needs a new signal each time, and last() reads the
    // newest. An answer that arrives but is no document is reported like a failed one, with the id
    // that tells which download it was.
    QSignalSpy errors(client.get(), &CloudClient::presetDSPReceivingError);
    for (auto fault : {LoopbackServer::Fault::Fail, LoopbackServer::Fault::Garbage}) {
        cloud.server.setFault("/api/tone/preset/", fault);
        client->requestPresetDSP(QStringLiteral("some-id"));
        ASSERT_TRUE(errors.wait(10000));
        EXPECT_EQ(errors.last().at(0).toString(), QStringLiteral("some-id"));
    }
}

TEST_F(CloudLibrary, LikesChangeTheListAtOnceAndReachTheService)
{
    cloud.addPresets("featured", 2);
    client->requestFeaturedPresets();
    ASSERT_TRUE(QTest::qWaitFor([&] { return current().rowCount() == 2; }, 10000));
    const QString id = current().presetAt(1).id;
    client->likePreset(id);
    // Checked without waiting: the list changes inside the call, before the service has answered.
    // The preset starts with one like, so the count goes from 1 to 2 and, after unlikePreset(),
    // back to 1.
    EXPECT_TRUE(current().presetAt(1).states.liked);
    EXPECT_EQ(current().presetAt(1).statistics.likes, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cloud.server.requestsTo("/api/like").size() == 1; }, 10000));
    const QJsonObject like = bodyOf(cloud.server.requestsTo("/api/like").back());
    EXPECT_EQ(like.value("user-id").toString(), QStringLiteral("user-ada"));
    EXPECT_EQ(like.value("entities").toArray().at(0).toObject().value("id").toString(), id);
    EXPECT_EQ(cloud.server.requestsTo("/api/like").back().method, QByteArray("POST"));

    client->unlikePreset(id);
    EXPECT_FALSE(current().presetAt(1).states.liked);
    EXPECT_EQ(current().presetAt(1).statistics.likes, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cloud.server.requestsTo("/api/like").size() == 2; }, 10000));
    // Taking a like back uses the same path as giving it; only the method differs.
    EXPECT_EQ(cloud.server.requestsTo("/api/like").back().method, QByteArray("DELETE"));
}

TEST_F(CloudLibrary, SharingSendsTheDocumentWithItsInfoAndWithdrawingReportsTheId)
{
    cloud::PresetData preset = client->getEmptyPresetData();
    preset.setName(QStringLiteral("Crunch")).setGenre(QStringLiteral("Hip hop")).setDescription(QStringLiteral("Tight"));
    preset.setSongName(QStringLiteral("Song")).setArtistName(QStringLiteral("Band"));
    // The name in this document is out of date and the version and chain are not known to the
    // preset's own fields, which shows below what sharing replaces and what it leaves alone.
    preset.setSignalPathData(QStringLiteral(R"({"info":{"version":3,"displayName":"old"},"chain":[1]})"));
    QSignalSpy shared(client.get(), &CloudClient::presetShared);
    client->sharePreset(preset);
    ASSERT_TRUE(shared.wait(10000));
    EXPECT_EQ(shared.last().at(0).toMap().value("shared_preset_id").toString(), QStringLiteral("new-share-1"));
    const QJsonObject body = bodyOf(cloud.server.requestsTo("/api/amp-share/share-preset").back());
    EXPECT_EQ(body.value("user_id").toString(), QStringLiteral("user-ada"));
    const QJsonObject data = body.value("data").toObject();
    // The shown name of the genre is turned back into the service's form, the reverse of what
    // happens when a preset is read.
    EXPECT_EQ(data.value("genre").toString(), QStringLiteral("hip-hop"));
    const QJsonObject info = data.value("preset").toObject().value("info").toObject();
    // The info is merged, not replaced: the name comes from the preset, the version 3 stays from
    // the document, and the byline and product are added although the test never set them.
    EXPECT_EQ(info.value("displayName").toString(), QStringLiteral("Crunch"));
    EXPECT_EQ(info.value("version").toInt(), 3);
    EXPECT_EQ(info.value("byline").toString(), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(info.value("product_id").toString(), QStringLiteral("pro"));
    EXPECT_EQ(data.value("preset").toObject().value("chain").toArray().size(), 1);

    QSignalSpy withdrawn(client.get(), &CloudClient::sharedPresetDeleted);
    client->deleteSharedPreset(QStringLiteral("new-share-1"));
    ASSERT_TRUE(withdrawn.wait(10000));
    EXPECT_EQ(withdrawn.last().at(0).toString(), QStringLiteral("new-share-1"));
    EXPECT_EQ(cloud.server.requestsTo("/api/amp-share/share-preset").back().method, QByteArray("DELETE"));
}

TEST_F(CloudLibrary, BackupsGoUpComeBackAndAreDeleted)
{
    QSignalSpy saved(client.get(), &CloudClient::backupSaved);
    std::unique_ptr<CloudBackupRequest> backup(client->makeBackupRequest(QStringLiteral("Before the gig")));
    // The length 16 (3 + 13) is given because the array starts with a zero byte. Zero and 0xfe
    // also show that the backup travels as raw bytes and is not treated as text.
    const QByteArray bytes("\x00\x01\xfe backup bytes", 16);
    // Filling the request is what starts the upload; no further call to the client is needed.
    backup->setData(bytes);
    ASSERT_TRUE(saved.wait(10000));
    EXPECT_TRUE(held(MailboxEventType::BackupSuccessful));
    ASSERT_EQ(cloud.backups.size(), 1u);
    EXPECT_EQ(cloud.backups.begin()->second.second, bytes);

    QSignalSpy listed(client.get(), &CloudClient::backupsListChanged);
    client->requestBackupsList();
    ASSERT_TRUE(listed.wait(10000));
    // A missing field would read as -1, so the 0 shows that the field was really sent.
    EXPECT_EQ(bodyOf(cloud.server.requestsTo("/api/tone-backup/list").back()).value("next-timestamp").toInt(-1), 0);
    BackupsListModel& list = *client->getBackupsListModel();
    ASSERT_EQ(list.rowCount(), 1);
    EXPECT_EQ(list.data(list.index(0), BackupsListModel::NameRole).toString(), QStringLiteral("Before the gig"));
    // The timestamp identifies the backup from here on: it is used to fetch it and to delete it.
    const int timestamp = list.data(list.index(0), BackupsListModel::TimestampRole).toInt();

    // The client gets a plain pointer to an object on the stack, so it may fill the request but
    // must not delete it.
    CloudRestoreRequest restore(timestamp);
    QSignalSpy restored(&restore, &CloudBackupRestoreRequest::dataChanged);
    QSignalSpy started(client.get(), &CloudClient::restoreStarted);
    client->executeRestoreRequest(&restore);
    // The start is signalled inside the call, before the event loop has run.
    EXPECT_EQ(started.count(), 1);
    ASSERT_TRUE(restored.wait(10000));
    EXPECT_EQ(restore.data(), bytes);
    EXPECT_EQ(cloud.server.requestsTo("/api/tone-backup/backup/").back().path,
              "/api/tone-backup/backup/user-ada/" + QByteArray::number(timestamp));

    // A restore whose fetch fails gets nothing, and a later one only its own backup.
    clearNotices();
    // No backup has this timestamp. The request is still sent, with -5 in its path, and the
    // failure comes from the answer.
    CloudRestoreRequest missing(-5);
    QSignalSpy failed(client.get(), &CloudClient::restoreFailed);
    client->executeRestoreRequest(&missing);
    ASSERT_TRUE(failed.wait(10000));
    EXPECT_TRUE(held(MailboxEventType::RestoreFailed));
    EXPECT_EQ(cloud.server.requestsTo("/api/tone-backup/backup/").back().path, QByteArray("/api/tone-backup/backup/user-ada/-5"));
    CloudRestoreRequest again(timestamp);
    QSignalSpy againData(&again, &CloudBackupRestoreRequest::dataChanged);
    client->executeRestoreRequest(&again);
    ASSERT_TRUE(againData.wait(10000));
    EXPECT_TRUE(missing.data().isEmpty());

    QSignalSpy deleted(client.get(), &CloudClient::backupDeleted);
    listed.clear();
    client->deleteBackup(timestamp);
    ASSERT_TRUE(deleted.wait(10000));
    // The test does not ask for the list again: after a deletion the client fetches it itself, and
    // that fresh list is empty.
    ASSERT_TRUE(listed.wait(10000));
    EXPECT_EQ(list.rowCount(), 0);

    clearNotices();
    cloud.server.setFault("/api/tone-backup/save", LoopbackServer::Fault::Fail);
    QSignalSpy saveFailed(client.get(), &CloudClient::backupFailed);
    // Filling the same request a second time starts another upload, even with the same bytes,
    // because each filling is announced.
    backup->setData(bytes);
    ASSERT_TRUE(saveFailed.wait(10000));
    EXPECT_TRUE(held(MailboxEventType::BackupFailed));
}

TEST_F(CloudLibrary, ReachabilityFollowsTheConnectivityCheck)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return client->isInternetConnected(); }, 10000));
    cloud.connectivityStatus = 200;
    CloudConfig config = cloud.config();
    // A short period lets both changes show up quickly. At the default of 10000 a change might not
    // be noticed within the 10 seconds of the wait.
    config.reachabilityPeriodMs = 50;
    CloudClient quick(config, std::make_shared<InMemorySecretStore>());
    QSignalSpy quickChanged(&quick, &CloudClient::isInternetConnectedChanged);
    // A 204 counts as connected; a 200 does not, although it is a success in HTTP as well. The
    // status goes to 204 and back to 200 so that both directions of the change are seen.
    cloud.connectivityStatus = 204;
    ASSERT_TRUE(quickChanged.wait(10000));
    EXPECT_TRUE(quick.isInternetConnected());
    cloud.connectivityStatus = 200;
    ASSERT_TRUE(quickChanged.wait(10000));
    EXPECT_FALSE(quick.isInternetConnected());
}

// The editor's own client reads its settings once: a refused period is said once, and the client runs.
TEST_F(CloudLibrary, AClientFromTheSettingsSaysARefusedPeriodOnce)
{
    QTemporaryDir settingsFolder;
    ASSERT_TRUE(settingsFolder.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    cloudtesting::writeSettings(cloud.config());
    // The settings must be complete before the client is built, because its constructor reads
    // them. All but the period come from the test's own configuration, which leads the client to
    // the loopback server.
    QSettings().setValue(QStringLiteral("cloud/reachabilityPeriodMs"), 0);
    // The replacement is shared by the whole class. It is set before the client is built and taken
    // back right after, so that later clients do not get it.
    CloudClient::replaceDesktopSecretStore(std::make_shared<InMemorySecretStore>());
    // The capture has to start before the client is built, since the refusal is logged during
    // construction.
    LogCapture log;
    CloudClient fromSettings;
    CloudClient::replaceDesktopSecretStore(nullptr);
    EXPECT_EQ(log.linesContaining("Cloud setting refused"), 1) << log.text();
    EXPECT_EQ(log.linesContaining("(setting cloud/reachabilityPeriodMs): 0; the default 10000 is used"), 1)
        << log.text();
    // A refused period falls back to its default and does not cause any of the services to be
    // refused.
    EXPECT_TRUE(fromSettings.refusedServices().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return fromSettings.isInternetConnected(); }, 10000));
}
