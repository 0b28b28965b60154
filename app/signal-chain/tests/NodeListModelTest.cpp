/*
 * Checks the list of units and their nested presets: roles, opening and closing, preset edits,
 * refilling and lookups. Most tests start from three units filled in by the fixture and open one,
 * which inserts its presets as rows directly below it. Edits change the rows at once and send a
 * request to the recording manager, so tests compare both sides. Row numbers shift whenever a unit
 * opens or closes, while preset numbers count from 1 within their unit and units carry -1. A model
 * tester watches the fixture's model throughout.
 */
#include "signal-chain/NodeListModel.h"

#include "log/testing/LogCapture.h"
#include "shell/NodeCategory.h"
#include "signal-chain/CategoryId.h"
#include "signal-chain/CategoryRepository.h"

#include "BlockLibraryFixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace blocklibrary;

namespace {

// Closed, the units sit at rows 0, 1 and 2. The generated presets are named after their unit, "Amp
// 1" to "Amp 3", and those names stay with a preset when it is renumbered, which is how the tests
// tell position from identity.
class NodeListModelTest : public ::testing::Test
{
protected:
    NodeListModelTest()
    {
        mModel.setBlockPresetManager(&mManager);
        // Amp with three presets, a pedal without any, a delay with two.
        mModel.fill({unit("ACD_Amp", "Amp", 3), unit("ACD_Pedal", "Pedal"), unit("ACD_Delay", "Delay", 2)});
    }

    // Reads the rows directly instead of through a role, giving -1 for a unit and the number
    // within the unit for a preset.
    QList<int> presetIndexes() const
    {
        QList<int> indexes;
        for (const NodeListElement& row : mModel.rows()) {
            indexes.append(row.block.presetIndex);
        }
        return indexes;
    }

    TestAssets mAssets;
    RecordingBlockPresetManager mManager;
    NodeListModel mModel{mAssets.get()};
    // In this mode a broken model rule is logged as a warning and does not stop the test by
    // itself.
    QAbstractItemModelTester mTester{&mModel, QAbstractItemModelTester::FailureReportingMode::Warning};
};

// The roles are written as numbers, starting one above Qt::UserRole (256), so that reordering the
// enumeration is caught as well as a renamed role.
TEST_F(NodeListModelTest, RolesOfAUnitRowAndTheirNames)
{
    const QHash<int, QByteArray> roles = mModel.roleNames();
    const std::vector<std::pair<int, QByteArray>> expectedNames = {
        {257, "quarneId"},     {258, "nodeName"},    {259, "thumbnail"},      {260, "cabinet"},
        {261, "presetsCount"}, {262, "presetIndex"}, {263, "nested"},         {264, "nextNested"},
        {265, "prevNested"},   {266, "opened"},      {267, "dualCabEnabled"}, {268, "isDualCab"},
        {269, "isFavorite"},   {270, "isFXLoops"},   {271, "nameDetail"}};
    // Comparing the size catches an additional role, which the loop over the expected names would
    // pass over.
    EXPECT_EQ(roles.size(), static_cast<int>(expectedNames.size()));
    for (const auto& [number, name] : expectedNames) {
        EXPECT_EQ(roles.value(number), name) << number;
    }

    const std::vector<std::pair<int, QVariant>> expectedValues = {
        {257, QStringLiteral("ACD_Amp")},
        {258, QStringLiteral("Amp")},
        {259, QStringLiteral("qrc:/vexaapp-assets/Amp")},
        {260, QStringLiteral("qrc:/vexaapp-assets/cab_Amp")},
        {261, 3},
        {262, -1},
        {263, false},
        {264, QString()},
        {265, QString()},
        {266, false},
        {267, false},
        {268, false},
        {269, false},
        {270, false}, // no repository
        {271, QString()}};
    for (const auto& [number, value] : expectedValues) {
        EXPECT_EQ(role(mModel, 0, number), value) << number;
    }
    EXPECT_FALSE(role(mModel, 0, Qt::DisplayRole).isValid());
    // 272 is the first number past the last role.
    EXPECT_FALSE(role(mModel, 0, 272).isValid());
    EXPECT_FALSE(mModel.data(QModelIndex(), 257).isValid());
    // Only rows 0 to 2 exist, so index(3) is itself an invalid index.
    EXPECT_FALSE(mModel.data(mModel.index(3), 257).isValid());
    EXPECT_EQ(mModel.rowCount(mModel.index(0)), 0); // rows have no children
}

TEST_F(NodeListModelTest, DiscloseShowsThePresetsBelowTheUnitAndClosesOtherUnits)
{
    QSignalSpy inserted(&mModel, &QAbstractItemModel::rowsInserted);
    EXPECT_TRUE(mModel.disclose(QStringLiteral("ACD_Amp")));
    ASSERT_EQ(inserted.count(), 1);
    // The signal's arguments are parent, first and last row: the three presets arrive in one
    // insertion as rows 1 to 3, not one by one.
    EXPECT_EQ(inserted[0][1].toInt(), 1);
    EXPECT_EQ(inserted[0][2].toInt(), 3);
    EXPECT_EQ(names(mModel), (QStringList{"Amp", "Amp 1", "Amp 2", "Amp 3", "Pedal", "Delay"}));
    EXPECT_EQ(presetIndexes(), (QList<int>{-1, 1, 2, 3, -1, -1}));
    EXPECT_EQ(role(mModel, 0, NodeListModel::OpenedRole), true);
    EXPECT_EQ(role(mModel, 1, NodeListModel::NestedRole), true);
    EXPECT_EQ(role(mModel, 1, NodeListModel::PresetsCountRole), 0);
    // The neighbour roles look one row down or up and give a name only if that row is a preset.
    // Row 3 is followed by the Pedal unit and so has no next one, while the Pedal at row 4 finds
    // "Amp 3" above it.
    EXPECT_EQ(role(mModel, 0, NodeListModel::NextNestedRole), QStringLiteral("Amp 1"));
    EXPECT_EQ(role(mModel, 3, NodeListModel::NextNestedRole), QString());
    EXPECT_EQ(role(mModel, 2, NodeListModel::PrevNestedRole), QStringLiteral("Amp 1"));
    EXPECT_EQ(role(mModel, 4, NodeListModel::PrevNestedRole), QStringLiteral("Amp 3"));
    EXPECT_EQ(mModel.getOpenedBlockQuarneId(), QStringLiteral("ACD_Amp"));
    EXPECT_EQ(mModel.blockPresetIndex(3), 3);
    EXPECT_EQ(mModel.blockPresetIndex(0), -1);
    // Six rows are shown, so 6 is the first index past the end.
    EXPECT_EQ(mModel.blockPresetIndex(6), -1);

    // Again: nothing more is inserted.
    EXPECT_TRUE(mModel.disclose(0));
    EXPECT_EQ(inserted.count(), 1);

    // Another unit: the first one closes.
    EXPECT_TRUE(mModel.disclose(QStringLiteral("ACD_Delay")));
    EXPECT_EQ(names(mModel), (QStringList{"Amp", "Pedal", "Delay", "Delay 1", "Delay 2"}));
    EXPECT_EQ(role(mModel, 0, NodeListModel::OpenedRole), false);
    // With the amp closed, the delay has moved up to row 2 and its second preset sits at row 4.
    EXPECT_EQ(mModel.nestedPresetListIndex(QStringLiteral("ACD_Delay"), 2), 4);
    // A preset shown beneath its unit does not count as a standalone row, so the second lookup
    // finds nothing.
    EXPECT_EQ(mModel.standalonePresetListIndex(QStringLiteral("ACD_Delay"), 2), -1);

    // A unit without presets opens nothing but still closes the opened one.
    EXPECT_FALSE(mModel.disclose(QStringLiteral("ACD_Pedal")));
    EXPECT_EQ(names(mModel), (QStringList{"Amp", "Pedal", "Delay"}));
    EXPECT_TRUE(mModel.getOpenedBlockQuarneId().isEmpty());
}

TEST_F(NodeListModelTest, CloseAndOutOfRangeRows)
{
    mModel.disclose(0);
    EXPECT_TRUE(mModel.close(0));
    EXPECT_EQ(names(mModel), (QStringList{"Amp", "Pedal", "Delay"}));
    EXPECT_TRUE(mModel.close(1)); // a closed row stays closed

    // Three rows are left after closing, which makes 3 the first invalid index; -1 checks the
    // lower end.
    for (int index : {-1, 3, 100}) {
        EXPECT_FALSE(mModel.disclose(index)) << index;
        EXPECT_FALSE(mModel.close(index)) << index;
        EXPECT_EQ(mModel.blockPresetIndex(index), -1) << index;
    }
    EXPECT_FALSE(mModel.disclose(QStringLiteral("ACD_None")));
    EXPECT_FALSE(mModel.at(3).isValid());

    // Opening the delay brings the list to five rows, so the count of three below shows that
    // closeAll() removed its presets.
    mModel.disclose(2);
    mModel.closeAll();
    EXPECT_EQ(mModel.rowCount(), 3);
    EXPECT_TRUE(mModel.getOpenedBlockQuarneId().isEmpty());
}

TEST_F(NodeListModelTest, AtHandsARowToTheViews)
{
    mModel.disclose(0);
    // Row 2 is the amp's second preset, and the value is a copy of that row that can be kept apart
    // from the model.
    const QVariant value = mModel.at(2);
    ASSERT_TRUE(value.canConvert<NodeListElement>());
    NodeListElement element = value.value<NodeListElement>();
    EXPECT_EQ(element.getName(), QStringLiteral("Amp 2"));
    EXPECT_EQ(element.getPresetIndex(), 2);
    EXPECT_TRUE(element.nested);

    // Through the meta-object, as QML reads it; writing changes only the copy.
    const QMetaObject& meta = NodeListElement::staticMetaObject;
    const QMetaProperty nested = meta.property(meta.indexOfProperty("nested"));
    EXPECT_EQ(nested.readOnGadget(&element), true);
    // The property is writable on the gadget, yet the model's own row must stay nested, as checked
    // below.
    EXPECT_TRUE(nested.writeOnGadget(&element, false));
    EXPECT_FALSE(element.nested);
    EXPECT_EQ(role(mModel, 2, NodeListModel::NestedRole), true);
    EXPECT_EQ(meta.property(meta.indexOfProperty("quarneId")).readOnGadget(&element),
              QStringLiteral("ACD_Amp"));
    EXPECT_FALSE(meta.property(meta.indexOfProperty("quarneId")).isWritable());
}

TEST_F(NodeListModelTest, PresetRowOfTheDualCabinetShowsItsTwoCabinets)
{
    BlockData dual = unit(BlockData::kDualCabinetQuarneId, "Dual Cabs");
    // The first cabinet id resolves to an image in the test assets, the second does not and must
    // fall back to the placeholder.
    dual.presets = {zorv::BlockPresetData{"Stack", true, "CabProbe", "Unknown", true}};
    mModel.fill({dual, unit("ACD_Amp", "Amp", 1)});

    ASSERT_TRUE(mModel.disclose(0));
    const NodeListElement& row = mModel.rows()[1];
    EXPECT_EQ(row.block.thumbnail, QString::fromLatin1(TestAssets::kProbeImage));
    EXPECT_EQ(row.block.cabinetThumbnail, AssetsProvider::kPlaceholderBlockStaticImagePath);
    EXPECT_TRUE(row.block.dualCabEnabled);
    EXPECT_TRUE(row.block.favorite);
    EXPECT_EQ(role(mModel, 1, NodeListModel::IsDualCabRole), true);
    // Both rows belong to the dual cabinet, but only the unit row is its base block; the preset
    // row is an actual pair of cabinets.
    EXPECT_TRUE(mModel.at(0).value<NodeListElement>().isDualCabinetBaseBlock());
    EXPECT_FALSE(mModel.at(1).value<NodeListElement>().isDualCabinetBaseBlock());

    // Other units keep their own images.
    mModel.disclose(2);
    EXPECT_EQ(mModel.rows()[2].block.thumbnail, QStringLiteral("qrc:/vexaapp-assets/Amp"));
    EXPECT_EQ(mModel.rows()[2].block.cabinetThumbnail, QStringLiteral("qrc:/vexaapp-assets/cab_Amp"));
}

TEST_F(NodeListModelTest, RemovePresetRenumbersTheRestAndAsksTheDevice)
{
    mModel.disclose(0);
    // The argument is a list row. It equals the preset number here only because the amp is at row
    // 0 and its presets start at row 1.
    mModel.removePreset(2);

    // The device is given the number the preset had before the rest were renumbered.
    EXPECT_EQ(mManager.requests, QStringList{"requestRemoveBlockPreset(ACD_Amp, 2)"});
    EXPECT_EQ(names(mModel), (QStringList{"Amp", "Amp 1", "Amp 3", "Pedal", "Delay"}));
    // "Amp 3" keeps its name and becomes preset 2, so later requests for it agree with the
    // shortened list.
    EXPECT_EQ(presetIndexes(), (QList<int>{-1, 1, 2, -1, -1}));
    EXPECT_EQ(role(mModel, 0, NodeListModel::PresetsCountRole), 2);
    EXPECT_EQ(role(mModel, 0, NodeListModel::OpenedRole), true);

    // Down to none: the unit closes.
    mModel.removePreset(1);
    mModel.removePreset(1);
    EXPECT_EQ(names(mModel), (QStringList{"Amp", "Pedal", "Delay"}));
    EXPECT_EQ(role(mModel, 0, NodeListModel::OpenedRole), false);
    EXPECT_EQ(role(mModel, 0, NodeListModel::PresetsCountRole), 0);
}

TEST_F(NodeListModelTest, RemovePresetIgnoresRowsThatAreNoPresets)
{
    mModel.disclose(0);
    // In order: the opened unit, the Pedal below its presets, and one index beyond each end of the
    // six rows.
    for (int index : {0, 4, -1, 6}) {
        mModel.removePreset(index);
    }
    EXPECT_TRUE(mManager.requests.isEmpty());
    EXPECT_EQ(mModel.rowCount(), 6);
}

TEST_F(NodeListModelTest, MoveBlockPresetReordersTheNestedRows)
{
    struct Case
    {
        int from;
        int to;
        QStringList order;
    };
    // The target means "in front of", counted before the preset is taken out. Moving 1 to 3 puts
    // "Amp 1" ahead of "Amp 3", and 4, one past the last of three presets, moves it to the end.
    const std::vector<Case> cases = {
        {3, 1, {"Amp 3", "Amp 1", "Amp 2"}},
        {1, 2, {"Amp 1", "Amp 2", "Amp 3"}}, // before the second: where it was
        {1, 3, {"Amp 2", "Amp 1", "Amp 3"}},
        {1, 4, {"Amp 2", "Amp 3", "Amp 1"}}, // to the end
        {2, 1, {"Amp 2", "Amp 1", "Amp 3"}},
    };
    for (const Case& c : cases) {
        // Each case needs a model of its own, since a move leaves the order changed for the next
        // one. The manager is shared, so its requests are cleared each time.
        NodeListModel model(mAssets.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
        model.setBlockPresetManager(&mManager);
        model.fill({unit("ACD_Amp", "Amp", 3), unit("ACD_Pedal", "Pedal")});
        model.disclose(0);
        mManager.requests.clear();
        // Created after disclose(), so that changes announced by opening the unit are not counted.
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

        model.moveBlockPreset(QStringLiteral("ACD_Amp"), c.from, c.to);

        EXPECT_EQ(names(model).mid(1, 3), c.order) << c.from << " to " << c.to;
        // Numbers follow the new positions, whichever preset now stands there.
        EXPECT_EQ(model.rows()[1].block.presetIndex, 1);
        EXPECT_EQ(model.rows()[3].block.presetIndex, 3);
        EXPECT_EQ(changed.count(), 1);
        // The request carries the arguments as given, even for 1 to 2, which leaves the order as
        // it was.
        EXPECT_EQ(mManager.requests,
                  QStringList{QStringLiteral("moveBlockPreset(ACD_Amp, %1, %2)").arg(c.from).arg(c.to)});
    }
}

TEST_F(NodeListModelTest, MoveBlockPresetOutsideTheNestedRowsDoesNothing)
{
    mModel.disclose(0);
    const QStringList before = names(mModel);
    // In turn: no movement, the unit itself as the origin, an origin past the last preset, a
    // target past the end position 4, an unknown unit, and a unit whose presets are not shown.
    for (const auto& [id, from, to] : std::vector<std::tuple<QString, int, int>>{{"ACD_Amp", 2, 2},
                                                                                 {"ACD_Amp", 0, 2},
                                                                                 {"ACD_Amp", 4, 1},
                                                                                 {"ACD_Amp", 1, 5},
                                                                                 {"ACD_None", 1, 2},
                                                                                 {"ACD_Delay", 1, 2}}) {
        mModel.moveBlockPreset(id, from, to);
    }
    EXPECT_EQ(names(mModel), before);
    EXPECT_TRUE(mManager.requests.isEmpty());
}

TEST_F(NodeListModelTest, FavouriteOfAUnitOrAPreset)
{
    mModel.disclose(0);
    QSignalSpy changed(&mModel, &QAbstractItemModel::dataChanged);

    struct Case
    {
        int index;
        int row;
        QString request;
    };
    // The first number addresses the preset or the unit, the second is the list row expected to
    // change. Both -1 and 0 mean the unit, and either reaches the device as 0.
    const std::vector<Case> cases = {
        {2, 2, "setBlockPresetFavorite(ACD_Amp, 2, 1)"},
        {-1, 0, "setBlockPresetFavorite(ACD_Amp, 0, 1)"},
        {0, 0, "setBlockPresetFavorite(ACD_Amp, 0, 1)"}, // the device's number of the unit itself
    };
    for (const Case& c : cases) {
        mManager.requests.clear();
        mModel.setBlockPresetFavorite(QStringLiteral("ACD_Amp"), c.index, true);
        EXPECT_EQ(role(mModel, c.row, NodeListModel::IsFavoriteRole), true) << c.index;
        EXPECT_EQ(mManager.requests, QStringList{c.request});
    }
    // The third call finds the unit already marked, so no row is announced, yet its request is
    // still sent.
    EXPECT_EQ(changed.count(), 2); // the third call changed nothing in the rows

    mManager.requests.clear();
    // The amp has three presets, so 4 names no row, and nothing may be sent for it.
    mModel.setBlockPresetFavorite(QStringLiteral("ACD_Amp"), 4, true);
    mModel.setBlockPresetFavorite(QStringLiteral("ACD_None"), 0, true);
    EXPECT_TRUE(mManager.requests.isEmpty());
}

TEST_F(NodeListModelTest, FillKeepsTheRowsWhenNothingChanged)
{
    mModel.disclose(0);
    QSignalSpy reset(&mModel, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&mModel, &QAbstractItemModel::dataChanged);

    // The same contents as the fixture's first fill. Equal data must cause no signal at all, and
    // the amp stays open with its three presets.
    mModel.fill({unit("ACD_Amp", "Amp", 3), unit("ACD_Pedal", "Pedal"), unit("ACD_Delay", "Delay", 2)});

    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(mModel.rowCount(), 6);
}

TEST_F(NodeListModelTest, FillOfTheSameSizeUpdatesInPlaceAndFollowsTheOpenedUnitsPresets)
{
    mModel.disclose(0);
    QSignalSpy reset(&mModel, &QAbstractItemModel::modelReset);

    struct Case
    {
        int presets;
        QStringList rows;
    };
    // All cases run on one model, so the opened amp goes from three presets to 4, 1, 2 and 0,
    // growing and shrinking in place. Zero comes last because it closes the unit.
    const std::vector<Case> cases = {
        {4, {"Amp", "Amp 1", "Amp 2", "Amp 3", "Amp 4", "Pedal", "Delay"}},
        {1, {"Amp", "Amp 1", "Pedal", "Delay"}},
        {2, {"Amp", "Amp 1", "Amp 2", "Pedal", "Delay"}},
        {0, {"Amp", "Pedal", "Delay"}},
    };
    for (const Case& c : cases) {
        mModel.fill({unit("ACD_Amp", "Amp", c.presets), unit("ACD_Pedal", "Pedal", 0, true),
                     unit("ACD_Delay", "Delay", 2)});
        EXPECT_EQ(names(mModel), c.rows) << c.presets;
        EXPECT_EQ(role(mModel, 0, NodeListModel::OpenedRole), c.presets > 0) << c.presets;
        // The Pedal follows the amp's presets: with four of them it is at row 5. Its favourite
        // mark is new in this fill and must arrive without a reset.
        EXPECT_EQ(role(mModel, c.presets + 1, NodeListModel::IsFavoriteRole), true) << c.presets;
        for (int k = 1; k <= c.presets; ++k) {
            EXPECT_EQ(mModel.rows()[static_cast<std::size_t>(k)].block.presetIndex, k);
            EXPECT_TRUE(mModel.rows()[static_cast<std::size_t>(k)].nested);
        }
    }
    EXPECT_EQ(reset.count(), 0);
}

// Units the device gives one name (its names are cut at 32 characters) are told apart by the words of
// their ids that differ; units of a name of their own, presets and impulse responses carry no detail.
TEST_F(NodeListModelTest, UnitsOfTheSameNameAreToldApartByTheirIds)
{
    const QString morrant = QStringLiteral("Morrant Reverb 65 Blonde Vibrato");
    const QString talliver = QStringLiteral("Talliver 412 GRA Wickerant W 12");
    // The two impulse responses share both id and name and differ in the file index alone.
    BlockData ir = unit("ACD_UserIRZQV", "Room");
    ir.irFileIndex = 2;
    BlockData otherIr = unit("ACD_UserIRZQV", "Room");
    otherIr.irFileIndex = 3;
    mModel.fill({unit("ACD_MorrantReverb65BlondeVibratoCabIRConvRvb", morrant),
                 unit("ACD_MorrantReverb65BlondeVibratoNoFx", morrant, 2),
                 unit("ACD_MorrantReverb65BlondeVibratoNoFxCabIR", morrant),
                 unit("ACD_Talliver_412GRA_Wickerant_W12K", talliver),
                 unit("ACD_Talliver_412GRA_Wickerant_W12_Q30", talliver), unit("ACD_Pedal", "Pedal"), ir, otherIr});
    mModel.disclose(1); // its presets below it are named "… 1", "… 2"
    // Words shared at the start by all ids of one name are dropped and the rest is split at
    // capitals. "W12K" and "W12" count as different whole words, so the "W12" of the second stays.
    // The empty entries at rows 2 and 3 are the opened unit's presets.
    const QStringList expected = {"Cab IR Conv Rvb", "No Fx", "", "", "No Fx Cab IR", "W12K", "W12 Q30", "", "", ""};
    ASSERT_EQ(mModel.rowCount(), expected.size());
    for (int row = 0; row < mModel.rowCount(); ++row) {
        EXPECT_EQ(role(mModel, row, NodeListModel::NameDetailRole).toString(), expected.at(row)) << row;
    }

    // Two units whose one id is the start of the other's: the shorter shows its last word.
    mModel.fill({unit("ACD_AmpNoFx", "Amp"), unit("ACD_AmpNoFxCabIR", "Amp")});
    EXPECT_EQ(role(mModel, 0, NodeListModel::NameDetailRole).toString(), QStringLiteral("Fx"));
    EXPECT_EQ(role(mModel, 1, NodeListModel::NameDetailRole).toString(), QStringLiteral("Cab IR"));

    // A unit renamed in place (every row is announced anew) leaves the other alone with its name.
    mModel.fill({unit("ACD_AmpNoFx", "Amp"), unit("ACD_AmpNoFxCabIR", "Amp Cab")});
    EXPECT_EQ(role(mModel, 0, NodeListModel::NameDetailRole).toString(), QString());
}

TEST_F(NodeListModelTest, FillWithAnotherNumberOfUnitsResetsEverything)
{
    mModel.disclose(0);
    QSignalSpy reset(&mModel, &QAbstractItemModel::modelReset);

    mModel.fill({unit("ACD_Amp", "Amp", 3), unit("ACD_Pedal", "Pedal")});
    // Another number of units cannot be matched row by row, so the model resets and forgets the
    // opened unit, even though the amp is still among the new ones.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(names(mModel), (QStringList{"Amp", "Pedal"}));
    EXPECT_TRUE(mModel.getOpenedBlockQuarneId().isEmpty());

    mModel.clear();
    EXPECT_EQ(mModel.rowCount(), 0);
    EXPECT_EQ(reset.count(), 2);
}

TEST_F(NodeListModelTest, Lookups)
{
    BlockData ir = unit("ACD_UserIRZQV", "Room");
    ir.irFileIndex = 4;
    mModel.fill({unit("ACD_Amp", "Amp", 3), unit("ACD_Pedal", "Pedal"), ir});
    mModel.disclose(0);

    // With the amp open, its presets take rows 1 to 3, the Pedal row 4 and the impulse response
    // row 5.
    EXPECT_EQ(mModel.blockListIndex(QStringLiteral("ACD_Pedal")), 4);
    EXPECT_EQ(mModel.baseBlockListIndex(QStringLiteral("ACD_Amp")), 0);
    EXPECT_EQ(mModel.presetListIndex(QStringLiteral("ACD_Amp"), 2), 2);
    // The same preset is found when any kind of row will do, but not when only standalone rows are
    // asked for.
    EXPECT_EQ(mModel.presetListIndex(QStringLiteral("ACD_Amp"), 2, NodeListModel::Standalone), -1);
    // Preset 2 sits at row 2, ahead of the given start row 3.
    EXPECT_EQ(mModel.findBlockPreset(3, QStringLiteral("ACD_Amp"), 2), -1);
    EXPECT_EQ(mModel.irListIndex(QStringLiteral("Room"), 4), 5);
    // Name and file index both have to match; the right name with index 3 finds nothing.
    EXPECT_EQ(mModel.irListIndex(QStringLiteral("Room"), 3), -1);
    EXPECT_TRUE(mModel.contains(QStringLiteral("ACD_UserIRZQV")));
    EXPECT_FALSE(mModel.contains(QStringLiteral("ACD_None")));
    EXPECT_EQ(mModel.blockListIndex(QStringLiteral("ACD_None")), -1);
    // Both ends count, and so do nested rows: the amp, three presets and the Pedal make five. A
    // range given backwards or with an unknown end counts as 0.
    EXPECT_EQ(mModel.getBlocksCountInRange(QStringLiteral("ACD_Amp"), QStringLiteral("ACD_Pedal")), 5);
    EXPECT_EQ(mModel.getBlocksCountInRange(QStringLiteral("ACD_Pedal"), QStringLiteral("ACD_Amp")), 0);
    EXPECT_EQ(mModel.getBlocksCountInRange(QStringLiteral("ACD_Amp"), QStringLiteral("ACD_None")), 0);
}

TEST_F(NodeListModelTest, EffectsLoopsAreKnownThroughTheRepository)
{
    // The model is not told about this repository, so its rows must not be recognised as effects
    // loops.
    CategoryRepository repository;
    ASSERT_TRUE(repository.insertNodes(kCategoryIdsByNodeCategory.at(NodeCategory::FxLoops),
                                       {unit("ACD_Loop", "Loop")}));
    ASSERT_TRUE(repository.insertNodes(kCategoryIdsByNodeCategory.at(NodeCategory::Delay),
                                       {unit("ACD_Delay", "Delay")}));
    mModel.fill({unit("ACD_Loop", "Loop"), unit("ACD_Delay", "Delay")});
    EXPECT_EQ(role(mModel, 0, NodeListModel::IsFXLoopsRole), false);

    // Owned by pointer so that it can be destroyed while the model still refers to it.
    auto owned = std::make_unique<CategoryRepository>();
    ASSERT_TRUE(
        owned->insertNodes(kCategoryIdsByNodeCategory.at(NodeCategory::FxLoops), {unit("ACD_Loop", "Loop")}));
    mModel.setRepository(owned.get());
    EXPECT_EQ(role(mModel, 0, NodeListModel::IsFXLoopsRole), true);
    EXPECT_EQ(role(mModel, 1, NodeListModel::IsFXLoopsRole), false);
    owned.reset(); // a weak reference: a repository gone is as none
    EXPECT_EQ(role(mModel, 0, NodeListModel::IsFXLoopsRole), false);
}

TEST_F(NodeListModelTest, WithoutAManagerRowsChangeAndNothingIsSent)
{
    NodeListModel model(mAssets.get());
    model.fill({unit("ACD_Amp", "Amp", 2)});
    model.disclose(0);
    model.removePreset(1);
    // Once "Amp 1" is gone, "Amp 2" has become preset 1, so this call marks the row that now
    // follows the unit.
    model.setBlockPresetFavorite(QStringLiteral("ACD_Amp"), 1, true);
    EXPECT_EQ(names(model), (QStringList{"Amp", "Amp 2"}));
    EXPECT_EQ(role(model, 1, NodeListModel::IsFavoriteRole), true);
}

TEST_F(NodeListModelTest, AFailingDeviceCallIsLoggedAndTheRowsStillChange)
{
    LogCapture log;
    // Makes the manager's requests fail with an error whose text is looked for in the log below.
    mManager.failRequests = true;
    mModel.disclose(0);
    EXPECT_NO_THROW(mModel.removePreset(1));
    EXPECT_NO_THROW(mModel.setBlockPresetFavorite(QStringLiteral("ACD_Amp"), 0, true));
    // Six rows less the removed preset: the row change stands even though the device refused it.
    EXPECT_EQ(mModel.rowCount(), 5);
    // One logged line for each of the two failing calls.
    EXPECT_EQ(log.linesContaining("device gone"), 2);
}

} // namespace
