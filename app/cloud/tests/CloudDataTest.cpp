/*
 * Checks the data classes of the cloud library without a server: presets read from JSON, the paged
 * preset list with its row changes and local search, the list of backups, and the tracker that
 * records how one request ended. The list tests fill a model with reset() or append() and then
 * read it back. Where a model tester is attached, its Fatal mode ends the run as soon as a change
 * breaks Qt's rules for item models.
 */
#include "cloud/BackupsListModel.h"
#include "cloud/CloudPresetData.h"
#include "cloud/CloudPresetListModel.h"
#include "cloud/RequestTracker.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// The ids run from first to first + count - 1, and the preset index is one higher: presets(2, 5)
// gives ids "5" and "6" with indexes 6 and 7. Passing a different first keeps an appended page
// free of ids the list already holds.
std::vector<cloud::PresetData> presets(int count, int first = 0)
{
    std::vector<cloud::PresetData> list;
    for (int i = first; i < first + count; ++i)
        list.push_back(cloud::PresetData().setId(QString::number(i)).setName(QStringLiteral("Preset %1").arg(i)).setPresetIndex(static_cast<uint32_t>(i + 1)));
    return list;
}

} // namespace

TEST(CloudPresetData, ReadsAPresetObjectAndDefaultsWhatIsMissing)
{
    cloud::PresetData preset;
    // Neither value is in the JSON below. That both are back to empty and 0 afterwards shows that
    // fromJson() starts afresh instead of merging into the old preset.
    preset.setSignalPathData(QStringLiteral("{}")).setPresetIndex(7);
    preset.fromJson(object(R"({"shared_preset_id":"p1","created_at":60,"name":"Lead","genre":"hip-hop",
        "byline":"","author_id":"a1","likes":3,"downloads":4.5,"is_user_liked":true,"is_author_quarne":true,
        "song_name":"S","artist_name":"A"})"));
    EXPECT_EQ(preset.id, QStringLiteral("p1"));
    EXPECT_EQ(preset.uploadedDate.toSecsSinceEpoch(), 60);
    EXPECT_EQ(preset.genre, QStringLiteral("Hip hop"));
    EXPECT_EQ(preset.author.name, QStringLiteral("Unknown"));
    EXPECT_EQ(preset.author.id, QStringLiteral("a1"));
    EXPECT_EQ(preset.statistics.likes, 3);
    EXPECT_EQ(preset.statistics.downloads, 0);
    EXPECT_TRUE(preset.states.liked);
    EXPECT_TRUE(preset.states.quarnePreset);
    EXPECT_TRUE(preset.signalPathData.isEmpty());
    EXPECT_EQ(preset.presetIndex, 0u);

    // A fraction, a number one above the largest unsigned 32-bit value and a text are no usable
    // times: each reads as second 0.
    for (const char* created : {R"({"created_at":1.5})", R"({"created_at":4294967296})", R"({"created_at":"x"})"})
        EXPECT_EQ(cloud::PresetData().fromJson(object(created)).uploadedDate.toSecsSinceEpoch(), 0) << created;
    EXPECT_EQ(cloud::PresetData().fromJson(object(R"({"genre":"polka-core"})")).genre, QStringLiteral("polka-core"));
    EXPECT_EQ(cloud::PresetData().fromJson(QJsonObject()).author.name, QStringLiteral("Unknown"));
}

TEST(CloudPresetData, ContainsLooksAtTheShownTextsOnly)
{
    cloud::PresetData preset;
    preset.setId(QStringLiteral("needle-id")).setName(QStringLiteral("Blues Lead")).setGenre(QStringLiteral("needle"));
    EXPECT_TRUE(preset.contains(QStringLiteral("BLUES")));
    EXPECT_FALSE(preset.contains(QStringLiteral("needle")));
}

TEST(CloudPresetListModel, PagesCountUpUntilTheTotal)
{
    CloudPresetListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy all(&model, &CloudPresetListModel::allPagesLoadedChanged);
    // With 250 presets and a page size of 100, the list is complete after 100 + 100 + 50 rows, so
    // the short third page counts as a page too.
    model.reset(presets(100), QStringLiteral("popular"), 250, 100);
    EXPECT_EQ(model.getLoadedPages(), 1u);
    EXPECT_FALSE(model.allPagesLoaded());
    EXPECT_EQ(model.getTotalPresets(), 250);
    model.append(presets(100, 100));
    EXPECT_FALSE(model.allPagesLoaded());
    model.append(presets(50, 200));
    EXPECT_EQ(model.getLoadedPages(), 3u);
    EXPECT_TRUE(model.allPagesLoaded());
    EXPECT_EQ(all.count(), 3); // true (one-page reset), false, true

    model.reset(std::vector<cloud::PresetData>{}, QStringLiteral("empty"), 0, 100);
    EXPECT_EQ(model.getLoadedPages(), 0u);
    EXPECT_TRUE(model.allPagesLoaded());
}

TEST(CloudPresetListModel, ResetWithTheSameIdsChangesNothing)
{
    CloudPresetListModel model;
    model.reset(presets(2));
    auto changed = presets(2);
    // reset() compares the ids only. They are "0" and "1" both times, so the new count of 50 likes
    // is not taken over and no reset is signalled.
    changed[0].statistics.likes = 50;
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.reset(changed);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model.presetAt(0).statistics.likes, 0);
}

TEST(CloudPresetListModel, RowStatesDisplayIndexesAndRemoval)
{
    CloudPresetListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.reset(presets(4));
    // setData() returns true only for a change it made: the mark is already off here, then it is
    // switched on, and the name cannot be written at all.
    EXPECT_FALSE(model.setData(model.index(0), false, CloudPresetListModel::OnAudition));
    EXPECT_TRUE(model.setData(model.index(0), true, CloudPresetListModel::OnAudition));
    EXPECT_FALSE(model.setData(model.index(0), true, CloudPresetListModel::PresetName));
    model.likePreset(QStringLiteral("2"));
    model.likePreset(QStringLiteral("2"));
    EXPECT_EQ(model.data(model.index(2), CloudPresetListModel::LikesCount).toInt(), 2);
    model.likePreset(QStringLiteral("missing"));
    // Display indexes start at 1 and wrap round at both ends of the four rows; 7 is not among them
    // and gives -1.
    EXPECT_EQ(model.getPresetDisplayIndexBefore(1), 4);
    EXPECT_EQ(model.getPresetDisplayIndexAfter(4), 1);
    EXPECT_EQ(model.getPresetDisplayIndexAfter(7), -1);
    model.deletePreset(QStringLiteral("1"));
    ASSERT_EQ(model.rowCount(), 3);
    // The numbering closes up after a removal, so the three rows left show 1 to 3 without a gap.
    EXPECT_EQ(model.getDisplayIndex(1), 2);
    EXPECT_EQ(model.getDisplayIndex(2), 3);
    EXPECT_EQ(model.data(model.index(0), CloudPresetListModel::Section).toString(), QStringLiteral("cloud"));
    EXPECT_FALSE(model.data(model.index(5), CloudPresetListModel::Id).isValid());
}

TEST(CloudPresetListModel, LocalSearchNeedsEveryWord)
{
    CloudPresetListModel model;
    auto list = presets(3);
    list[0].setName(QStringLiteral("Blues lead"));
    // One word is in the name and the other in the description: the words of a search may match in
    // different texts, in either case.
    list[1].setName(QStringLiteral("Blues")).setDescription(QStringLiteral("for LEAD"));
    list[2].setName(QStringLiteral("Lead"));
    model.reset(list);
    const auto found = model.getPresetsForFilter(QStringLiteral("  blues    Lead "));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1].id, QStringLiteral("1"));
    // A text of blanks holds no words, so no preset is left out.
    EXPECT_EQ(model.getPresetsForFilter(QStringLiteral("   ")).size(), 3u);
    EXPECT_EQ(QJsonDocument::fromJson(model.convertToDictionary().toUtf8()).object().value("cloudPresets").toArray().size(), 3);
}

TEST(BackupsListModel, CountsAsFullFromTwentyFiveEntries)
{
    BackupsListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy full(&model, &BackupsListModel::isFullChanged);
    model.reset(std::vector<BackupData>(24, BackupData{QStringLiteral("b"), 1}));
    EXPECT_FALSE(model.isFull());
    model.reset(std::vector<BackupData>(25, BackupData{QStringLiteral("b"), 1}));
    EXPECT_TRUE(model.isFull());
    // Two resets give two signals although the answer turns true only once, so a receiver has to
    // read isFull() instead of toggling on the signal.
    EXPECT_EQ(full.count(), 2);
    EXPECT_TRUE(model.contains(QStringLiteral("b")));
    EXPECT_FALSE(model.contains(QStringLiteral("B")));
}

TEST(RequestTracker, EndsOnceFinishedOrFailed)
{
    RequestTracker finished;
    QSignalSpy finishedSpy(&finished, &RequestTracker::finishedChanged);
    QSignalSpy failedSpy(&finished, &RequestTracker::failedChanged);
    finished.complete(QNetworkReply::NoError);
    EXPECT_TRUE(finished.finished());
    EXPECT_EQ(finishedSpy.count(), 1);
    EXPECT_EQ(failedSpy.count(), 0);
    // A tracker takes one outcome. A second complete() throws and leaves the first outcome as it
    // was.
    EXPECT_THROW(finished.complete(QNetworkReply::TimeoutError), std::runtime_error);
    EXPECT_FALSE(finished.failed());

    RequestTracker failed;
    failed.complete(QNetworkReply::HostNotFoundError);
    EXPECT_TRUE(failed.failed());
    EXPECT_FALSE(failed.finished());
}
