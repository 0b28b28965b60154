/*
 * Checks a list model that always has six rows, one for each of six fixed footswitches, and fills
 * them from one page of a unit's parameters. The parameters model supplies the lists, the order
 * says which lists are shown and in what sequence, and the page index picks six of the result.
 * Changing the unit goes back to the first page, and turning a page changes the contents of the
 * rows but not their number. The rows are read through data() as a view reads them, while Qt's
 * model tester watches the same model.
 */
#include "front-panel/ParametersPageFrontPanelModel.h"

#include "front-panel/AbstractFrontPanelItem.h"
#include "signal-chain/tests/ParametersModelFixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ids = std::vector<std::string>;
using Model = ParametersPageFrontPanelModel;

// Gives one unit a front-panel order of its own, which the last part of the order test relies on;
// other units have no entry here.
constexpr const char* kAssets = R"json({
  "modules": { "ACD_Pewtrel": { "parameters": { "order": ["drive", "tone", "level"] } } },
  "defaultKnobLayouts": {}
})json";
const NodeKind kPewtrel{"pewtrel", NodeCategory::Modulation, "ACD_Pewtrel", NodeUiModel::Pedal};

// One regular knob for each id, in the order given, so expected rows can be written as plain ids.
std::vector<zorv::ParameterData> knobs(const Ids& ids)
{
    std::vector<zorv::ParameterData> controls;
    for (const std::string& id : ids) {
        controls.push_back(knobControl(id, id));
    }
    return controls;
}

// The page model over parameters models of the fixture's units, checked by the item-model tester.
class ParametersPageFrontPanelModelTest : public ::testing::Test, public ParametersModelFixture
{
protected:
    ParametersPageFrontPanelModelTest() : ParametersModelFixture(kAssets)
    {
        qRegisterMetaType<AbstractFrontPanelItem::Identifier>("AbstractFrontPanelItem::Identifier");
    }

    ParametersModel& unit(std::vector<zorv::ParameterData> controls, const NodeKind& kind = kPedal)
    {
        // The fixture owns the model; the reference is good only while the fixture's node lives.
        ParametersModel& model = make(kind);
        model.setParameters(std::move(controls));
        return model;
    }

    // The parameter ids of the rows shown; "-" for an empty row.
    Ids rows() const
    {
        Ids ids;
        for (int row = 0; row < pages.rowCount(); ++row) {
            // Both an invalid variant and a null pointer come out of value<T*>() as null, so a row
            // past the last parameter and a row whose parameter was destroyed read the same, "-".
            auto* parameter =
                pages.data(pages.index(row), Model::ParameterModelRole).value<AbstractRegularParameter*>();
            ids.push_back(parameter ? parameter->getParameterId().toStdString() : "-");
        }
        return ids;
    }

    Model pages;
    // Declared after the model whose address it takes. In fatal mode the first broken model rule
    // ends the test program, so a change that forgets a begin or end call shows up in any of these
    // tests.
    QAbstractItemModelTester tester{&pages, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(ParametersPageFrontPanelModelTest, SixRowsOnFixedControlsWhateverThePage)
{
    EXPECT_EQ(pages.rowCount(), 6);
    EXPECT_EQ(pages.pagesCount(), 1);
    EXPECT_EQ(rows(), (Ids{"-", "-", "-", "-", "-", "-"}));
    // The footswitch of a row depends on the row alone. Row 3 is footswitch 7, not 5, as the two
    // groups of three are not adjacent.
    const std::vector<int> controls = {2, 3, 4, 7, 8, 9};
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(pages.data(pages.index(row), Model::FootswitchIdRole).toInt(), controls[std::size_t(row)]);
    }
    // A row past the end, no index at all and a role the model does not know each give an invalid
    // variant.
    EXPECT_FALSE(pages.data(pages.index(6), Model::FootswitchIdRole).isValid());
    EXPECT_FALSE(pages.data(QModelIndex(), Model::FootswitchIdRole).isValid());
    EXPECT_FALSE(pages.data(pages.index(0), Qt::DisplayRole).isValid());
    // 256 is Qt::UserRole, the first number free for a model's own roles. Delegates use these
    // names, so renaming one breaks views without a compile error.
    EXPECT_EQ(pages.roleNames().value(256), QByteArray("footswitchId"));
    EXPECT_EQ(pages.roleNames().value(257), QByteArray("parameterModel"));
}

TEST_F(ParametersPageFrontPanelModelTest, TheParametersArePagedBySixAndThePagesCycle)
{
    // The page count is the parameter count over six, rounded up, and at least 1. Thirteen make
    // three pages, and the last starts after 12 with k13.
    const struct
    {
        int count;
        int pages;
        Ids lastPage;
    } cases[] = {{0, 1, {"-", "-", "-", "-", "-", "-"}},
                 {6, 1, {"k1", "k2", "k3", "k4", "k5", "k6"}},
                 {7, 2, {"k7", "-", "-", "-", "-", "-"}},
                 {13, 3, {"k13", "-", "-", "-", "-", "-"}}};
    // Set before the first unit: with an empty order no list is shown and each case would read as
    // empty.
    pages.setParametersOrder({Model::Regular});
    for (const auto& c : cases) {
        Ids ids;
        for (int n = 1; n <= c.count; ++n) {
            ids.push_back("k" + std::to_string(n));
        }
        pages.setParametersModel(&unit(knobs(ids)));
        EXPECT_EQ(pages.pagesCount(), c.pages) << c.count;
        // The previous case ended on its last page, so after the case of 7 this proves that a new
        // unit goes back from page 1 to 0.
        EXPECT_EQ(pages.currentPageIndex(), 0);
        pages.setCurrentPageIndex(c.pages - 1);
        EXPECT_EQ(rows(), c.lastPage) << c.count;
    }

    // Three pages: 2 -> 0 -> 1 -> 2; pages outside are ignored.
    QSignalSpy turned(&pages, &Model::currentPageIndexChanged);
    // The spies start here, with the 13 parameters still shown and page 2 current.
    QSignalSpy rowsChanged(&pages, &QAbstractItemModel::dataChanged);
    std::vector<int> seen;
    for (int n = 0; n < 3; ++n) {
        pages.togglePage();
        seen.push_back(pages.currentPageIndex());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(turned.count(), 3);
    ASSERT_EQ(rowsChanged.count(), 3);
    // The third argument of dataChanged lists the roles that changed. The footswitch ids stay put
    // when a page turns, so views need to read just the parameters again.
    EXPECT_EQ(rowsChanged.at(0).at(2).value<QVector<int>>(), QVector<int>{Model::ParameterModelRole});
    pages.setCurrentPageIndex(3);
    pages.setCurrentPageIndex(-1);
    EXPECT_EQ(turned.count(), 3);

    // A new unit starts again at the first page.
    QSignalSpy counts(&pages, &Model::pagesCountChanged);
    // A single parameter takes the count from three pages to one and the index from 2 to 0, and
    // each change is announced once.
    pages.setParametersModel(&unit(knobs({"a"})));
    ASSERT_EQ(turned.count(), 4);
    EXPECT_EQ(turned.last().at(0).toInt(), 0);
    ASSERT_EQ(counts.count(), 1);
    EXPECT_EQ(counts.at(0).at(0).toInt(), 1);
}

TEST_F(ParametersPageFrontPanelModelTest, TheOrderNamesTheListsAndTheGateFollowsTheRegularOnes)
{
    ParametersModel& model = unit({knobControl("k1"), sliderControl("s1"), multiControl("gatePreset")});
    pages.setParametersModel(&model);
    EXPECT_EQ(rows(), (Ids{"-", "-", "-", "-", "-", "-"})) << "no order, nothing to show";

    QSignalSpy orders(&pages, &Model::parametersOrderChanged);
    // Setting the order also announces the parameters model, though it is the same one, because
    // the rows built from it have changed.
    QSignalSpy models(&pages, &Model::paramModelChanged);
    pages.setParametersOrder({Model::Sliders, Model::Regular});
    EXPECT_EQ(rows(), (Ids{"s1", "k1", "gatePreset", "-", "-", "-"}));
    EXPECT_EQ(orders.count(), 1);
    EXPECT_EQ(models.count(), 1);
    // Sliders is 1 and Regular is 0, so the plain numbers compare equal to the enum values already
    // set and nothing is announced.
    pages.setParametersOrder({1, 0});
    EXPECT_EQ(orders.count(), 1) << "the same order again";
    pages.setParametersOrder({7, 1, 1});
    EXPECT_EQ(rows(), (Ids{"k1", "gatePreset", "s1", "s1", "-", "-"}))
        << "unknown counts as regular; twice is twice";

    // A unit with its own front-panel order keeps it whatever the order says.
    ParametersModel& pewtrel = unit(knobs({"level", "extra", "tone", "drive"}), kPewtrel);
    // The unit's order drive, tone, level replaces the order in which the parameters arrive.
    // "extra" is not named there and gets no row.
    pages.setParametersModel(&pewtrel);
    EXPECT_EQ(rows(), (Ids{"drive", "tone", "level", "-", "-", "-"}));
    pages.setParametersOrder({Model::Separate});
    EXPECT_EQ(rows(), (Ids{"drive", "tone", "level", "-", "-", "-"}));
}

TEST_F(ParametersPageFrontPanelModelTest, TheSameModelIsNothingAndNullKeepsTheRows)
{
    pages.setParametersOrder({Model::Regular});
    ParametersModel& model = unit(knobs({"a", "b"}));
    pages.setParametersModel(&model);
    // Made after the first binding, so that a repeated one would be seen.
    QSignalSpy models(&pages, &Model::paramModelChanged);
    QSignalSpy resets(&pages, &QAbstractItemModel::modelReset);
    pages.setParametersModel(&model);
    EXPECT_EQ(models.count(), 0);
    EXPECT_EQ(resets.count(), 0);

    // Unbinding resets the model and announces null, but the rows built before are kept.
    pages.setParametersModel(nullptr);
    EXPECT_EQ(resets.count(), 1);
    ASSERT_EQ(models.count(), 1);
    EXPECT_EQ(models.at(0).at(0).value<ParametersModel*>(), nullptr);
    EXPECT_EQ(rows(), (Ids{"a", "b", "-", "-", "-", "-"}));

    // Destroyed parameters read as empty rows.
    mNode.reset();
    EXPECT_EQ(rows(), (Ids{"-", "-", "-", "-", "-", "-"}));
    EXPECT_EQ(pages.paramModel(), nullptr);
}

} // namespace
