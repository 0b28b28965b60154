/*
 * Checks how a list model of presets keeps its rows, numbering and change signals right while
 * scenes are shown, hidden, edited, filtered and moved. A scene is a row of its own under its
 * preset, so a row number, a list index (presets counted from 0) and a display index can all
 * differ for one entry. A typical test fills the model, reveals one preset's scenes, starts
 * recording and then compares both the row layout and the exact order of signals. Recording begins
 * after the set-up, because the signals of filling and revealing would otherwise land in the
 * expected list. Rows are compared as text: "P2 1/2" is list index 1 and display index 2, and "
 * S0 0 5" is slot 0 under display index 5.
 */
#include "library/PresetsModel.h"
#include "library/LibraryQmlTypes.h"
#include "library/tests/PresetListFixtures.h"
#include "log/testing/LogCapture.h"
#include "notifications/SnackbarMessage.h"
#include "notifications/SnackbarMessageMailboxBackend.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <any>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Shape = std::vector<std::string>;

// Reads through data(), the path a view takes, so the checks cover the role mapping and not just
// the stored rows.
QVariant roleOf(const PresetsModel& model, int row, int role)
{
    return model.data(model.index(row), role);
}

// Keeps the order and any repeats, so a scene row left in the list would show up as its preset's
// display index twice.
std::vector<int> displayIndicesOf(const QList<PresetListExchangeInfo>& presets)
{
    std::vector<int> indices;
    for (const auto& preset : presets) {
        indices.push_back(preset.displayIndex);
    }
    return indices;
}

// Gives each test a fresh model with a consistency tester attached from the start. Signals are
// turned into short strings, so one vector comparison checks kind, range and order together.
class PresetsModelTest : public ::testing::Test
{
protected:
    // Presets P1 to Pn; the given display index has scenes S0, S1 ... (count given).
    void fill(int count, int withScenes = 0, int sceneCount = 0)
    {
        QList<PresetListExchangeInfo> presets = numberedPresets(count);
        for (auto& preset : presets) {
            // The default of 0 matches no preset, since numbering starts at 1, so fill(3) yields
            // presets without scenes. The scenes are only names here; they become rows once
            // revealPresetScenes is called.
            if (preset.displayIndex == withScenes) {
                for (int slot = 0; slot < sceneCount; ++slot) {
                    preset.scenes.push_back(QStringLiteral("S%1").arg(slot));
                }
            }
        }
        model.resetList(presets);
    }

    // Every signal of the model that tells the views about a change, in order of emission.
    void recordSignals()
    {
        // The recorder is the context object of each connection, which lets stopRecording drop
        // them all at once. Calling recordSignals twice without stopRecording in between would
        // store each signal twice.
        QObject::connect(&model, &PresetsModel::sizeChanged, &recorder,
                         [this](int size) { emitted.push_back("size " + std::to_string(size)); });
        QObject::connect(&model, &PresetsModel::isEmptyChanged, &recorder,
                         [this](bool empty) { emitted.push_back(empty ? "empty" : "not empty"); });
        QObject::connect(&model, &PresetsModel::presetAppended, &recorder,
                         [this] { emitted.push_back("appended"); });
        QObject::connect(&model, &VexaListModel::updated, &recorder, [this](bool onlyScenes) {
            emitted.push_back(onlyScenes ? "updated scenes" : "updated");
        });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &recorder,
                         [this](const QModelIndex&, int first, int last) {
                             emitted.push_back("inserted " + std::to_string(first) + "-" +
                                               std::to_string(last));
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &recorder,
                         [this](const QModelIndex&, int first, int last) {
                             emitted.push_back("removed " + std::to_string(first) + "-" +
                                               std::to_string(last));
                         });
        QObject::connect(&model, &QAbstractItemModel::rowsMoved, &recorder,
                         [this](const QModelIndex&, int first, int last, const QModelIndex&, int to) {
                             emitted.push_back("moved " + std::to_string(first) + "-" + std::to_string(last) +
                                               " before " + std::to_string(to));
                         });
        QObject::connect(
            &model, &QAbstractItemModel::dataChanged, &recorder,
            [this](const QModelIndex& first, const QModelIndex& last, const QVector<int>& roles) {
                std::string text =
                    "changed " + std::to_string(first.row()) + "-" + std::to_string(last.row());
                // Role names follow in the order the model sent them, so that order is part of the
                // expectation. An empty role list, which in Qt means that all roles may have
                // changed, leaves the bare range, as in "changed 0-2".
                for (int role : roles) {
                    text += " " + model.roleNames().value(role).toStdString();
                }
                emitted.push_back(text);
            });
    }

    // The null signal and null method act as wildcards, but the receiver is given, so the tester's
    // own connections to the model stay in place.
    void stopRecording() { QObject::disconnect(&model, nullptr, &recorder, nullptr); }

    std::vector<std::string> takeEmitted()
    {
        std::vector<std::string> taken;
        // Swapping leaves the member empty, so the next call returns only what was emitted since
        // this one.
        taken.swap(emitted);
        return taken;
    }

    // Declared before the tester, which is built with its address and is destroyed before it.
    PresetsModel model;
    // In this mode a broken model rule is written to the log as a warning and does not by itself
    // fail the test.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Warning};
    QObject recorder;
    std::vector<std::string> emitted;
};

TEST_F(PresetsModelTest, RowsShowTheirFieldsUnderTheNineRoles)
{
    // The numbers are spelled out so that a reordered enum shows up here. 0 is Qt::DisplayRole and
    // 256 is Qt::UserRole, where an application's own roles may begin.
    const QHash<int, QByteArray> expected = {
        {0, "name"},        {256, "id"},      {257, "isEmpty"},   {258, "listIndex"}, {259, "displayIndex"},
        {260, "sceneSlot"}, {261, "isScene"}, {262, "prevScene"}, {263, "nextScene"},
    };
    EXPECT_EQ(model.roleNames(), expected);
    EXPECT_TRUE(model.property("isEmpty").toBool());

    fill(2, 1, 1);
    model.revealPresetScenes(1);
    // This is a copy, so setting the flag on it does not touch the model until the row is written
    // back.
    auto empty = *model.getPresetByDisplayIndex(2);
    empty.isEmpty = true;
    model.updatePresetByDisplayIndex(2, empty, false);

    // Rows: P1, its scene S0, P2.
    EXPECT_EQ(model.property("size").toInt(), 3);
    EXPECT_FALSE(model.property("isEmpty").toBool());
    EXPECT_EQ(roleOf(model, 0, PresetsModel::NameRole).toString(), QStringLiteral("P1"));
    EXPECT_EQ(roleOf(model, 0, PresetsModel::IdRole).toString(), QStringLiteral("id-P1"));
    // A preset row reads 8 here, whereas the scene row below it reads its own slot, 0.
    EXPECT_EQ(roleOf(model, 0, PresetsModel::SceneSlotRole).toInt(), 8);
    EXPECT_FALSE(roleOf(model, 0, PresetsModel::IsSceneRole).toBool());
    // These two roles describe the neighbouring rows: P1 has nothing above it and S0 below it, and
    // P2 in row 2 has S0 above it and nothing below.
    EXPECT_FALSE(roleOf(model, 0, PresetsModel::PrevSceneRole).toBool());
    EXPECT_TRUE(roleOf(model, 0, PresetsModel::NextSceneRole).toBool());

    EXPECT_EQ(roleOf(model, 1, PresetsModel::NameRole).toString(), QStringLiteral("S0"));
    EXPECT_EQ(roleOf(model, 1, PresetsModel::IdRole).toString(), QStringLiteral("id-P1"));
    // Scene rows stay out of the preset count and carry -1, while the id and display index are
    // those of their preset.
    EXPECT_EQ(roleOf(model, 1, PresetsModel::ListIndexRole).toInt(), -1);
    EXPECT_EQ(roleOf(model, 1, PresetsModel::DisplayIndexRole).toInt(), 1);
    EXPECT_EQ(roleOf(model, 1, PresetsModel::SceneSlotRole).toInt(), 0);
    EXPECT_TRUE(roleOf(model, 1, PresetsModel::IsSceneRole).toBool());

    EXPECT_TRUE(roleOf(model, 2, PresetsModel::PrevSceneRole).toBool());
    EXPECT_FALSE(roleOf(model, 2, PresetsModel::NextSceneRole).toBool());
    EXPECT_TRUE(roleOf(model, 2, PresetsModel::IsEmptyRole).toBool());
    // P2 stands in row 2 but has list index 1, because S0 is not counted.
    EXPECT_EQ(roleOf(model, 2, PresetsModel::ListIndexRole).toInt(), 1);

    EXPECT_FALSE(roleOf(model, 0, Qt::UserRole + 50).isValid());
    // With rows 0 to 2 the sibling in row 3 does not exist, so data() is asked with an invalid
    // index.
    EXPECT_FALSE(model.data(model.index(0).sibling(3, 0), PresetsModel::NameRole).isValid());

    // Both values lie just outside the rows 0 to 2. The answers are then 0 and an empty name.
    for (int row : {-1, 3}) {
        EXPECT_EQ(model.getDisplayIndex(row), 0);
        EXPECT_TRUE(model.getListItemName(row).isEmpty());
    }
    EXPECT_EQ(model.getListItemName(1), QStringLiteral("S0"));
    EXPECT_EQ(model.getDisplayIndex(2), 2);
}

TEST_F(PresetsModelTest, LookupsByIndexFindOnlyPresetRows)
{
    // Once revealed, the rows are P1, P2, S0, S1, S2, P3, P4, so P3 has list index 2 but stands in
    // row 5.
    fill(4, 2, 3);
    model.revealPresetScenes(2);

    EXPECT_EQ(model.getListIndexByDisplayIndex(9), -1);
    EXPECT_EQ(model.getListIndexByDisplayIndex(2), 1);
    EXPECT_EQ(model.getListIndexByDisplayIndex(3), 2);

    // An unsigned list index never meets the -1 of a scene row, not even when a slot of 0 wraps.
    EXPECT_FALSE(model.getPresetByListIndex(std::numeric_limits<unsigned>::max()));
    EXPECT_EQ(model.findPresetByListIndex(std::numeric_limits<unsigned>::max()), model.rows().end());
    EXPECT_EQ(model.findPresetByDisplayIndex(3) - model.rows().begin(), 5);
    EXPECT_EQ(model.getPresetByListIndex(3)->name, QStringLiteral("P4"));
    // The search runs from the given iterator to the end. P2 is the opened preset in row 1, so a
    // search that starts in row 2 misses it.
    EXPECT_EQ(model.findOpenedPreset(model.rows().begin()) - model.rows().begin(), 1);
    EXPECT_EQ(model.findOpenedPreset(model.rows().begin() + 2), model.rows().end());

    model.hideAllPresetScenes();
    EXPECT_EQ(model.findOpenedPreset(model.rows().begin()), model.rows().end());
}

// Display index 0 is no preset, so cases with 0 in the revealed column show no scenes. With P2
// revealed its neighbour P3 is in row 4, not row 2, and with P3 revealed at the end the step after
// it must pass two scene rows before wrapping to P1.
TEST_F(PresetsModelTest, NeighboursWrapAroundAndStepOverScenes)
{
    struct Case
    {
        const char* name;
        int presets;
        int revealed;
        int from;
        int before;
        int after;
    };
    const std::vector<Case> cases = {
        {"middle", 4, 0, 2, 1, 3},
        {"first wraps back to the last", 4, 0, 1, 4, 2},
        {"last wraps on to the first", 4, 0, 4, 3, 1},
        {"single preset", 1, 0, 1, 1, 1},
        {"absent", 4, 0, 7, -1, -1},
        {"over the scenes below", 4, 2, 2, 1, 3},
        {"over the scenes above", 4, 2, 3, 2, 4},
        {"last with scenes wraps", 3, 3, 3, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(c.presets, c.revealed, 2);
        model.revealPresetScenes(static_cast<uint>(c.revealed));
        EXPECT_EQ(model.getPresetDisplayIndexBefore(c.from), c.before);
        EXPECT_EQ(model.getPresetDisplayIndexAfter(c.from), c.after);
        model.hideAllPresetScenes();
    }
}

TEST_F(PresetsModelTest, FilterMatchesEveryWordIgnoringCaseAndRenumbersTheMatches)
{
    QList<PresetListExchangeInfo> presets;
    for (const char* name : {"xcdxAB", "abc", "Clean CD ab", "Lead"}) {
        // The size is read before the append, which numbers the presets 1 to 4.
        presets.append(presetRow(QString::fromUtf8(name), presets.size() + 1));
    }
    presets[2].scenes = {QStringLiteral("Verse"), QStringLiteral("Chorus")};
    model.resetList(presets);
    model.revealPresetScenes(3);

    struct Case
    {
        const char* text;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"ab CD", {"xcdxAB", "Clean CD ab", "Verse", "Chorus"}},
        {"  \t ", {"xcdxAB", "abc", "Clean CD ab", "Verse", "Chorus", "Lead"}},
        {"", {"xcdxAB", "abc", "Clean CD ab", "Verse", "Chorus", "Lead"}},
        {"lead", {"Lead"}},
        // Scene rows are never matched for themselves.
        {"verse", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QList<PresetListExchangeInfo> matches = model.getPresetsForFilter(QString::fromUtf8(c.text));
        std::vector<std::string> names;
        int listIndex = 0;
        for (const auto& match : matches) {
            names.push_back(match.name.toStdString());
            // The counter moves on only at preset rows. For "ab CD" the expected list indices are
            // 0, 1, -1, -1, and "Lead" becomes 0 although it was 3 in the source list.
            EXPECT_EQ(match.listIndex, match.isPresetRow() ? listIndex++ : -1);
        }
        EXPECT_EQ(names, c.names);
    }
}

TEST_F(PresetsModelTest, RevealingScenesInsertsThemUnderThePresetAndHidesOthersFirst)
{
    fill(6, 5, 3);
    auto sixth = *model.getPresetByDisplayIndex(6);
    sixth.scenes = {QStringLiteral("A")};
    model.updatePresetByDisplayIndex(6, sixth, false);
    recordSignals();

    // P5 is in row 4, so its three scenes take rows 5 to 7. P5 itself also changes, because the
    // row below it is now a scene.
    model.revealPresetScenes(5);
    EXPECT_EQ(takeEmitted(),
              (std::vector<std::string>{"inserted 5-7", "changed 4-4 nextScene", "updated scenes"}));
    expectConsistent(model);
    EXPECT_EQ(shape(model)[5], "  S0 0 5");

    // P5's scenes go first, which brings P6 back from row 8 to row 5. Its single scene is
    // therefore inserted at row 6, not row 9.
    model.revealPresetScenes(6);
    EXPECT_EQ(takeEmitted(),
              (std::vector<std::string>{"removed 5-7", "changed 4-4 nextScene", "updated scenes",
                                        "inserted 6-6", "changed 5-5 nextScene", "updated scenes"}));
    expectConsistent(model);

    // A preset without scenes is marked revealed but shows nothing.
    model.revealPresetScenes(1);
    // Only the hiding of P6's scene is announced. The flag on P1 is set without any row or signal,
    // and hideAllPresetScenes clears it just as quietly.
    EXPECT_EQ(takeEmitted(),
              (std::vector<std::string>{"removed 6-6", "changed 5-5 nextScene", "updated scenes"}));
    EXPECT_TRUE(model.at(0).scenesRevealed);
    model.hideAllPresetScenes();
    EXPECT_TRUE(takeEmitted().empty());
    EXPECT_FALSE(model.at(0).scenesRevealed);
}

TEST_F(PresetsModelTest, SceneEditsFollowTheNamesAndTheShownRows)
{
    fill(3, 2, 3);
    model.revealPresetScenes(2);
    recordSignals();

    // P2 is in row 1 and scene4 is slot 3, so the new row is 1 + 1 + 3 = 5. S2 in row 4 was the
    // last scene until now, which is why its nextScene changes.
    model.addPresetSceneByDisplayIndex(2, zorv::SceneSlot::scene4, QStringLiteral("S3"));
    EXPECT_EQ(takeEmitted(),
              (std::vector<std::string>{"inserted 5-5", "changed 4-4 nextScene", "updated scenes"}));

    model.updatePresetSceneByDisplayIndex(2, zorv::SceneSlot::scene2, QStringLiteral("Bridge"));
    EXPECT_EQ(takeEmitted(), (std::vector<std::string>{"changed 3-3 name", "updated scenes"}));

    // Removing slot 0 moves the later scenes up by one slot, so the change covers P2 in row 1 and
    // its remaining scenes in rows 2 to 4.
    model.removePresetSceneByDisplayIndex(2, zorv::SceneSlot::scene1);
    EXPECT_EQ(takeEmitted(),
              (std::vector<std::string>{"removed 2-2", "changed 1-4 sceneSlot nextScene prevScene",
                                        "updated scenes"}));
    EXPECT_EQ(shape(model), (Shape{"P1 0/1", "P2 1/2", "  Bridge 0 2", "  S2 1 2", "  S3 2 2", "P3 2/3"}));
    // The names stored on the preset and the scene rows shown below it must stay in step.
    EXPECT_EQ(model.at(1).scenes, (std::vector<QString>{"Bridge", "S2", "S3"}));

    // Slots past the names and absent presets change nothing.
    model.updatePresetSceneByDisplayIndex(2, zorv::SceneSlot::scene6, QStringLiteral("X"));
    model.removePresetSceneByDisplayIndex(2, zorv::SceneSlot::scene4);
    model.addPresetSceneByDisplayIndex(9, zorv::SceneSlot::scene1, QStringLiteral("X"));
    EXPECT_TRUE(takeEmitted().empty());

    // A hidden preset only keeps the names.
    model.addPresetSceneByDisplayIndex(3, zorv::SceneSlot::scene1, QStringLiteral("Intro"));
    model.updatePresetSceneByDisplayIndex(3, zorv::SceneSlot::scene1, QStringLiteral("Outro"));
    EXPECT_TRUE(takeEmitted().empty());
    EXPECT_EQ(model.at(5).scenes, (std::vector<QString>{"Outro"}));
    expectConsistent(model);
}

TEST_F(PresetsModelTest, NewSceneNamesRebuildOnlyChangedRevealedScenes)
{
    fill(2, 1, 2);
    model.revealPresetScenes(1);
    recordSignals();

    // Equal names are recognised and the shown rows are left alone, which spares the views a
    // needless removal and insertion.
    model.resetPresetScenesByDisplayIndex(1, {"S0", "S1"});
    EXPECT_TRUE(takeEmitted().empty());

    model.resetPresetScenesByDisplayIndex(1, {"Verse", "Chorus", "Solo"});
    EXPECT_EQ(shape(model), (Shape{"P1 0/1", "  Verse 0 1", "  Chorus 1 1", "  Solo 2 1", "P2 1/2"}));

    // Drops the signals of the rebuild, so the next check sees only what the hidden preset causes.
    takeEmitted();
    model.resetPresetScenesByDisplayIndex(2, {"A"});
    EXPECT_TRUE(takeEmitted().empty());
    EXPECT_EQ(model.at(4).scenes, (std::vector<QString>{"A"}));
}

TEST_F(PresetsModelTest, RemovingAPresetHidesItsScenesAndRenumbersTheRowsBelow)
{
    fill(4, 2, 2);
    model.revealPresetScenes(2);
    recordSignals();

    // The scene rows 2 and 3 go before the preset row itself, so no scene is ever left without its
    // preset. With false the display indices stay, giving "P3 1/3", and only list indices are
    // renumbered.
    model.removePresetByDisplayIndex(2, false);
    EXPECT_EQ(takeEmitted(), (std::vector<std::string>{"removed 2-3", "changed 1-1 nextScene",
                                                       "updated scenes", "removed 1-1", "size 3", "not empty",
                                                       "changed 1-2 listIndex", "updated"}));
    EXPECT_EQ(shape(model), (Shape{"P1 0/1", "P3 1/3", "P4 2/4"}));

    // Below a revealed preset its scene rows stay as they were.
    model.resetPresetScenesByDisplayIndex(3, {"S0", "S1"});
    model.revealPresetScenes(3);
    // The argument counts presets, not rows: 2 is P4 in row 4, while row 2 is the scene S0.
    model.removePresetByListIndex(2);
    EXPECT_EQ(shape(model), (Shape{"P1 0/1", "P3 1/3", "  S0 0 3", "  S1 1 3"}));

    // Neither display index 9 nor row 7 exists, so the four rows remain.
    model.removePresetByDisplayIndex(9, true);
    model.removeRow(7, false);
    EXPECT_EQ(model.rowCount(), 4);
}

TEST_F(PresetsModelTest, ShiftingRemovalsAndPrependsCarryTheShownScenesAlong)
{
    fill(3, 3, 2);
    model.revealPresetScenes(3);
    recordSignals();

    // With true the display indices below move down as well, and the scene rows take over the new
    // number of their preset, here from 3 to 2.
    model.removePresetByDisplayIndex(1, true);
    EXPECT_EQ(shape(model), (Shape{"P2 0/1", "P3 1/2", "  S0 0 2", "  S1 1 2"}));
    // The entry at 3 follows the removal, the size and the emptiness.
    EXPECT_EQ(takeEmitted().at(3), "changed 0-3 listIndex displayIndex");
    // Display index 2 is the preset, not one of its scenes.
    EXPECT_EQ(model.findPresetByDisplayIndex(2) - model.rows().begin(), 1);

    model.prependPreset(presetRow(QStringLiteral("New"), 1), true);
    EXPECT_EQ(shape(model), (Shape{"New 0/1", "P2 1/2", "P3 2/3", "  S0 0 3", "  S1 1 3"}));
    // The size counts all rows: three presets and two scenes.
    EXPECT_EQ(takeEmitted(), (std::vector<std::string>{"inserted 0-0", "size 5", "not empty",
                                                       "changed 1-4 listIndex displayIndex", "updated"}));

    // With false the rows below keep their display indices, so "Newer" and "New" both carry 1.
    // List indices are renumbered all the same.
    model.prependPreset(presetRow(QStringLiteral("Newer"), 1), false);
    EXPECT_EQ(shape(model)[1], "New 1/1");
    expectConsistent(model);
}

TEST_F(PresetsModelTest, ANewDisplayIndexOfARevealedPresetReachesItsSceneRows)
{
    fill(3, 1, 2);
    model.revealPresetScenes(1);
    auto moved = *model.getPresetByListIndex(0);
    moved.displayIndex = 3;
    auto other = *model.getPresetByListIndex(2);
    other.displayIndex = 1;
    recordSignals();

    // After the first call both P1 and P3 have display index 3, so the second one addresses its
    // row by list index, which stays unique.
    model.updatePresetByListIndex(0, moved, true);
    model.updatePresetByListIndex(2, other, false);
    // The first range also covers P1's two scene rows, since they repeat its display index. The
    // last argument decides whether "updated" follows, and it is absent after the second call.
    EXPECT_EQ(takeEmitted(), (std::vector<std::string>{"changed 0-2", "updated", "changed 4-4"}));
    EXPECT_EQ(shape(model), (Shape{"P1 0/3", "  S0 0 3", "  S1 1 3", "P2 1/2", "P3 2/1"}));
    EXPECT_EQ(model.getListIndexByDisplayIndex(1), 2);
}

TEST_F(PresetsModelTest, MovesKeepTheScenesUnderTheirPreset)
{
    struct Case
    {
        const char* name;
        int revealed; // display index, 0 for none
        unsigned displayIndex;
        // The target is a list index counted from 0, whereas the preset to move is named by its
        // display index.
        unsigned to;
        Shape rows;
        std::string moved;
        std::string changed;
    };
    const std::vector<Case> cases = {
        {"down, nothing revealed",
         0,
         2,
         3,
         {"P1 0/1", "P3 1/3", "P4 2/4", "P2 3/2", "P5 4/5"},
         "moved 1-1 before 4",
         "changed 1-3 listIndex"},
        {"up, nothing revealed",
         0,
         4,
         1,
         {"P1 0/1", "P4 1/4", "P2 2/2", "P3 3/3", "P5 4/5"},
         "moved 3-3 before 1",
         "changed 1-3 listIndex"},
        {"revealed above",
         1,
         2,
         3,
         {"P1 0/1", "  S0 0 1", "  S1 1 1", "P3 1/3", "P4 2/4", "P2 3/2", "P5 4/5"},
         "moved 3-3 before 6",
         "changed 3-5 listIndex"},
        {"revealed below",
         5,
         3,
         1,
         {"P1 0/1", "P3 1/3", "P2 2/2", "P4 3/4", "P5 4/5", "  S0 0 5", "  S1 1 5"},
         "moved 2-2 before 1",
         "changed 1-2 listIndex"},
        {"the revealed one, down",
         2,
         2,
         3,
         {"P1 0/1", "P3 1/3", "P4 2/4", "P2 3/2", "  S0 0 2", "  S1 1 2", "P5 4/5"},
         "moved 1-3 before 6",
         "changed 1-5 listIndex"},
        {"the revealed one, up",
         4,
         4,
         1,
         {"P1 0/1", "P4 1/4", "  S0 0 4", "  S1 1 4", "P2 2/2", "P3 3/3", "P5 4/5"},
         "moved 3-5 before 1",
         "changed 1-5 listIndex"},
        {"over a revealed one, down",
         3,
         2,
         3,
         {"P1 0/1", "P3 1/3", "  S0 0 3", "  S1 1 3", "P4 2/4", "P2 3/2", "P5 4/5"},
         "moved 1-1 before 6",
         "changed 1-5 listIndex"},
        {"onto a revealed one, down",
         4,
         2,
         3,
         {"P1 0/1", "P3 1/3", "P4 2/4", "  S0 0 4", "  S1 1 4", "P2 3/2", "P5 4/5"},
         "moved 1-1 before 6",
         "changed 1-5 listIndex"},
        {"over a revealed one, up",
         3,
         5,
         1,
         {"P1 0/1", "P5 1/5", "P2 2/2", "P3 3/3", "  S0 0 3", "  S1 1 3", "P4 4/4"},
         "moved 6-6 before 1",
         "changed 1-6 listIndex"},
        {"onto a revealed one, up",
         2,
         4,
         1,
         {"P1 0/1", "P4 1/4", "P2 2/2", "  S0 0 2", "  S1 1 2", "P3 3/3", "P5 4/5"},
         "moved 5-5 before 1",
         "changed 1-5 listIndex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill(5, c.revealed, 2);
        model.revealPresetScenes(static_cast<uint>(c.revealed));
        recordSignals();
        model.movePresetByDisplayIndex(c.displayIndex, c.to, true);
        // The display indices stay with their presets, so a moved P2 reads "3/2"; a move renumbers
        // only list indices.
        EXPECT_EQ(shape(model), c.rows);
        EXPECT_EQ(takeEmitted(), (std::vector<std::string>{c.moved, c.changed, "updated"}));
        expectConsistent(model);
        // Keeps the refill of the next case out of the record, and keeps recordSignals from
        // connecting a second time.
        stopRecording();
    }
}

TEST_F(PresetsModelTest, MovesThatCannotBeMadeLeaveTheRows)
{
    fill(3);
    recordSignals();
    LogCapture log;

    // P2 already has list index 1, and no row has display index 7. The targets 3 and the largest
    // unsigned lie past the last list index, 2. None of the four calls may touch a row, and
    // exactly two refusals are logged.
    model.movePresetByDisplayIndex(2, 1, true);
    model.movePresetByDisplayIndex(7, 0, true);
    model.movePresetByDisplayIndex(2, 3, true);
    model.movePresetByDisplayIndex(2, std::numeric_limits<unsigned>::max(), true);

    EXPECT_TRUE(takeEmitted().empty());
    EXPECT_EQ(shape(model), (Shape{"P1 0/1", "P2 1/2", "P3 2/3"}));
    EXPECT_EQ(log.linesContaining("refused, the list holds 3 presets"), 2);

    // A row whose list index lies past the list (a favourite the device numbered beyond its end) stays put.
    model.appendPreset(presetRow(QStringLiteral("Far"), 9));
    takeEmitted();
    model.movePresetByDisplayIndex(9, 0, true);
    EXPECT_TRUE(takeEmitted().empty());
    EXPECT_EQ(shape(model).back(), "Far 8/9");
    EXPECT_EQ(log.linesContaining("refused, the list holds 4 presets"), 1);
}

TEST_F(PresetsModelTest, WholeListChangesAnnounceSizeAndUpdate)
{
    recordSignals();
    model.resetList(numberedPresets(2));
    model.appendPreset(presetRow(QStringLiteral("P3"), 3));
    model.clear();
    // Resetting and clearing record no row signals, as the recorder does not listen to modelReset.
    // Emptiness is sent on every such change, even when it stays the same, so "not empty" comes
    // twice.
    EXPECT_EQ(takeEmitted(),
              (std::vector<std::string>{"size 2", "not empty", "updated", "inserted 2-2", "size 3",
                                        "not empty", "appended", "updated", "size 0", "empty", "updated"}));
}

TEST_F(PresetsModelTest, AHandedOverRevealedPresetIsHiddenBeforeAnotherIsRevealed)
{
    fill(3, 2, 2);
    model.revealPresetScenes(2);

    PresetsModel filtered;
    QAbstractItemModelTester filteredTester{&filtered,
                                            QAbstractItemModelTester::FailureReportingMode::Warning};
    auto withScenes = model.getPresetsForFilter(QStringLiteral("p"));
    // The matches are P1, P2, S0, S1, P3, so entry 4 is P3. The second model thus receives a list
    // in which P2's scenes are already shown, without having revealed them itself.
    withScenes[4].scenes = {QStringLiteral("X")};
    filtered.resetList(withScenes);
    filtered.revealPresetScenes(3);
    EXPECT_EQ(shape(filtered), (Shape{"P1 0/1", "P2 1/2", "P3 2/3", "  X 0 3"}));
    expectConsistent(filtered);
}

TEST_F(PresetsModelTest, EmptySlotsAreEmptyRowsWhateverTheLimit)
{
    auto& mailbox = Singleton<SnackbarMessageMailboxBackend>::getInstance();
    // Reads the waiting messages and then empties the mailbox, so each call reports only the
    // latest check. The any_cast throws if a message of another type is waiting.
    const auto held = [&mailbox] {
        std::vector<std::string> texts;
        for (const auto& envelope : mailbox.envelopes()) {
            texts.push_back(std::any_cast<const SnackbarMessage&>(envelope->payload()).text().toStdString());
        }
        mailbox.dispose(MailboxEventType::UserPresetsFull);
        return texts;
    };
    // The mailbox is a singleton that outlives a single test, so leftovers are dropped before the
    // first check.
    mailbox.dispose(MailboxEventType::UserPresetsFull);
    const std::vector<std::string> full{"Preset Limit Reached"};

    model.requestEmptySlotsCheck();
    EXPECT_EQ(held(), full);

    fill(3);
    // A limit of 100 leaves room for 97 more presets, yet the message still appears: only a row
    // marked isEmpty counts as an empty slot.
    model.setListLimit(100);
    model.requestEmptySlotsCheck();
    EXPECT_EQ(held(), full);

    auto empty = *model.getPresetByDisplayIndex(2);
    empty.isEmpty = true;
    model.updatePresetByDisplayIndex(2, empty, false);
    EXPECT_TRUE(model.hasEmptySlots());
    model.requestEmptySlotsCheck();
    EXPECT_TRUE(held().empty());
}

TEST_F(PresetsModelTest, CopiesAndDictionaryListTheRowsInOrder)
{
    fill(2, 2, 1);
    model.revealPresetScenes(2);

    EXPECT_EQ(model.getAllPresets().size(), 3);
    EXPECT_EQ(displayIndicesOf(model.getPresetsWithoutScenes()), (std::vector<int>{1, 2}));
    // The text is compared exactly, so row order, compact form and the alphabetical order of the
    // keys all matter. The scene row repeats the id and display index of P2 but has its own name
    // and list index -1.
    EXPECT_EQ(model.convertToDictionary().toStdString(),
              R"({"items":[{"displayIndex":1,"id":"id-P1","isScene":false,"listIndex":0,"name":"P1"},)"
              R"({"displayIndex":2,"id":"id-P2","isScene":false,"listIndex":1,"name":"P2"},)"
              R"({"displayIndex":2,"id":"id-P2","isScene":true,"listIndex":-1,"name":"S0"}]})");
}

TEST_F(PresetsModelTest, ViewsPassRowListsFromOneListToAnother)
{
    // The type must be registered before the component is loaded, or its import cannot be
    // resolved.
    registerLibraryQmlTypes();
    fill(3);
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("source"), &model);
    QQmlComponent component(&engine);
    // The row list goes from one model's return value straight into the other's resetList through
    // QML, which works only if the engine can carry the list type. onCompleted runs within
    // create(), so the rows are there once that returns.
    component.setData("import QtQml 2.15\nimport com.quarne.Presets 1.0\n"
                      "Presets { Component.onCompleted: resetList(source.getPresetsForFilter('p2')) }",
                      QUrl());
    // The caller owns the created object. It is declared after the engine and so is destroyed
    // before it.
    std::unique_ptr<QObject> view(component.create());
    ASSERT_TRUE(view) << component.errorString().toStdString();
    auto* filtered = qobject_cast<PresetsModel*>(view.get());
    ASSERT_NE(filtered, nullptr);
    // 'p2' finds P2 whatever the case. It becomes list index 0 in the new list but keeps display
    // index 2.
    EXPECT_EQ(shape(*filtered), (Shape{"P2 0/2"}));
    EXPECT_EQ(view->property("size").toInt(), 1);
}

} // namespace
