#include "signal-chain/OutputsListModel.h"

#include "device-bridge/IOutputAssignManager.h"
#include "log/testing/LogCapture.h"
#include "signal-chain/tests/RecordingOutputAssignManager.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStringListModel>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zorv {
bool operator==(const OutputAssign& left, const OutputAssign& right)
{
    return left.headphones == right.headphones && left.out1 == right.out1 && left.out2 == right.out2;
}
void PrintTo(const OutputAssign& assign, std::ostream* out)
{
    *out << "{headphones " << assign.headphones << ", out1 " << assign.out1 << ", out2 " << assign.out2
         << "}";
}
void PrintTo(OutputType type, std::ostream* out)
{
    *out << "OutputType " << static_cast<unsigned>(type);
}
} // namespace zorv

namespace {

using zorv::OutputAssign;
using zorv::OutputType;
using zorv::TemplateType;

constexpr int kHeadphones = OutputsListModel::Headphones;
constexpr int kOut1 = OutputsListModel::Out1;
constexpr int kOut2 = OutputsListModel::Out2;

// Each source routed differently, so that a row showing another row's flags stands out.
constexpr OutputAssign kUpper{true, false, false};
constexpr OutputAssign kLower{false, true, true};
constexpr OutputAssign kUsb{true, true, false};

zorv::SignalChain chainWith(TemplateType type, OutputAssign upper = kUpper, OutputAssign lower = kLower,
                            OutputAssign usb = kUsb)
{
    zorv::SignalChain chain;
    chain.type = type;
    const std::array<OutputAssign, 3> assigns{upper, lower, usb};
    for (std::size_t row = 0; row < assigns.size(); ++row) {
        chain.outputStates[row][0] = assigns[row].headphones;
        chain.outputStates[row][1] = assigns[row].out1;
        chain.outputStates[row][2] = assigns[row].out2;
    }
    return chain;
}

class OutputsListModelTest : public ::testing::Test
{
protected:
    // Delivers every report posted so far.
    static void deliver() { QCoreApplication::sendPostedEvents(); }

    QModelIndex row(int r) const { return mModel.index(r); }
    bool flag(int r, int role) const { return mModel.data(row(r), role).toBool(); }
    OutputAssign shown(int r) const { return {flag(r, kHeadphones), flag(r, kOut1), flag(r, kOut2)}; }
    bool enabled(int r) const { return mModel.data(row(r), OutputsListModel::InputEnabled).toBool(); }

    void fill(TemplateType type)
    {
        mModel.fill(chainWith(type));
        mDataChanged.clear();
    }

    // Expects exactly one dataChanged over every row with the given roles.
    void expectOneChangeOverAllRows(const QVector<int>& roles)
    {
        ASSERT_EQ(mDataChanged.count(), 1);
        EXPECT_EQ(mDataChanged[0][0].toModelIndex(), row(0));
        EXPECT_EQ(mDataChanged[0][1].toModelIndex(), row(2));
        EXPECT_EQ(mDataChanged[0][2].value<QVector<int>>(), roles);
        mDataChanged.clear();
    }

    RecordingOutputAssignManager mManager;
    OutputsListModel mModel{mManager};
    QAbstractItemModelTester mTester{&mModel, QAbstractItemModelTester::FailureReportingMode::Warning};
    QSignalSpy mDataChanged{&mModel, &QAbstractItemModel::dataChanged};
    QSignalSpy mReset{&mModel, &QAbstractItemModel::modelReset};
};

TEST_F(OutputsListModelTest, StartsWithThreePlaceholderRowsAndSubscribesInItsOwnContext)
{
    ASSERT_EQ(mManager.subscriptions.size(), 3U);
    EXPECT_EQ(mManager.subscriptions[0].name, "callOnHeadphoneOutputStateChanged");
    EXPECT_EQ(mManager.subscriptions[1].name, "callOnOutput1StateChanged");
    EXPECT_EQ(mManager.subscriptions[2].name, "callOnOutput2StateChanged");
    for (const auto& subscription : mManager.subscriptions) {
        EXPECT_EQ(subscription.context, &mModel);
    }

    ASSERT_EQ(mModel.rowCount(), 3);
    EXPECT_EQ(mModel.rowCount(row(0)), 0);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(mModel.data(row(r), OutputsListModel::InputName).toString(), QString());
        EXPECT_FALSE(enabled(r));
        EXPECT_EQ(shown(r), (OutputAssign{false, false, false}));
    }
    EXPECT_TRUE(mManager.sent.empty());
}

TEST_F(OutputsListModelTest, RoleNamesAndValuesAreTheViewsContract)
{
    const QHash<int, QByteArray> expected{
        {257, "inputName"}, {258, "inputEnabled"}, {259, "headphones"}, {260, "out1"}, {261, "out2"}};
    EXPECT_EQ(mModel.roleNames(), expected);
}

TEST_F(OutputsListModelTest, FillTakesTheChainsRoutingAndTheTemplatesSources)
{
    struct Case
    {
        TemplateType type;
        std::array<bool, 3> enabled;
        bool forced; // rows 0 and 1 show the lower path's flags
    };
    const std::vector<Case> cases = {
        {TemplateType::GtrSeries, {true, false, true}, false},
        {TemplateType::GtrParallel1, {true, false, true}, false},
        {TemplateType::GtrParallel2, {true, false, true}, false},
        {TemplateType::GtrMicSeries, {true, true, true}, false},
        {TemplateType::MicSeries, {true, false, true}, true},
        {TemplateType::MicParallel1, {true, false, true}, true},
        {TemplateType::GtrMicParallel, {true, true, true}, false},
        {TemplateType::GtrMicMix, {true, false, true}, false},
        {TemplateType::GtrMicMix2, {true, false, true}, false},
        {TemplateType::GtrMicMix3, {true, false, true}, false},
        {TemplateType::GtrSplit, {true, true, true}, false},
        {TemplateType::MicSplit, {true, true, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        mModel.fill(chainWith(c.type));
        expectOneChangeOverAllRows({});

        EXPECT_EQ(mModel.data(row(0), OutputsListModel::InputName).toString(), QStringLiteral("Upper Path"));
        EXPECT_EQ(mModel.data(row(1), OutputsListModel::InputName).toString(), QStringLiteral("Lower Path"));
        EXPECT_EQ(mModel.data(row(2), OutputsListModel::InputName).toString(), QStringLiteral("USB 1/2"));
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(enabled(r), c.enabled[static_cast<std::size_t>(r)]) << "row " << r;
            EXPECT_EQ(mModel.needToForceLowerPathOutputs(row(r)), c.forced && r != 2) << "row " << r;
        }
        EXPECT_EQ(shown(0), c.forced ? kLower : kUpper);
        EXPECT_EQ(shown(1), kLower); // an unused path still shows what the preset stores for it
        EXPECT_EQ(shown(2), kUsb);
    }
    EXPECT_EQ(mReset.count(), 0);
    EXPECT_TRUE(mManager.sent.empty());
}

TEST_F(OutputsListModelTest, FillReplacesEarlierReportsAndChanges)
{
    fill(TemplateType::GtrMicSeries);
    ASSERT_TRUE(mModel.setData(row(0), false, kHeadphones));
    mManager.report("callOnOutput2StateChanged", false, OutputType::USB12Input);
    deliver();

    mModel.fill(chainWith(TemplateType::GtrMicSeries, kUsb, kUpper, kLower));
    EXPECT_EQ(shown(0), kUsb);
    EXPECT_EQ(shown(1), kUpper);
    EXPECT_EQ(shown(2), kLower);
}

TEST_F(OutputsListModelTest, TickSendsTheWholeAssignmentOfTheEditedSource)
{
    struct Case
    {
        TemplateType type;
        int row;
        int role;
        bool value;
        OutputType sentType;
        OutputAssign sentAssign;
        std::array<OutputAssign, 3> ownFlagsAfter; // read back in a template without forcing
    };
    const std::vector<Case> cases = {
        {TemplateType::GtrMicSeries,
         0,
         kOut2,
         true,
         OutputType::InstrumentOutput,
         {true, false, true},
         {OutputAssign{true, false, true}, kLower, kUsb}},
        {TemplateType::GtrMicSeries,
         1,
         kHeadphones,
         true,
         OutputType::ComboOutput,
         {true, true, true},
         {kUpper, OutputAssign{true, true, true}, kUsb}},
        // The upper path's row edits the lower path in the mic-only templates; its own flags stay.
        {TemplateType::MicSeries,
         0,
         kHeadphones,
         true,
         OutputType::ComboOutput,
         {true, true, true},
         {kUpper, OutputAssign{true, true, true}, kUsb}},
        {TemplateType::MicParallel1,
         0,
         kOut1,
         false,
         OutputType::ComboOutput,
         {false, false, true},
         {kUpper, OutputAssign{false, false, true}, kUsb}},
        // USB 1/2 is never redirected.
        {TemplateType::MicSeries,
         2,
         kOut2,
         true,
         OutputType::USB12Input,
         {true, true, true},
         {kUpper, kLower, OutputAssign{true, true, true}}},
        // An unused path can still be routed: the preset keeps it for other templates.
        {TemplateType::GtrSeries,
         1,
         kOut1,
         false,
         OutputType::ComboOutput,
         {false, false, true},
         {kUpper, OutputAssign{false, false, true}, kUsb}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " row " + std::to_string(c.row));
        fill(c.type);
        mManager.sent.clear();

        const OutputAssign before = shown(c.row);
        EXPECT_TRUE(mModel.setData(row(c.row), c.value, c.role));
        ASSERT_EQ(mManager.sent.size(), 1U);
        EXPECT_EQ(mManager.sent[0].first, c.sentType);
        EXPECT_EQ(mManager.sent[0].second, c.sentAssign);
        // Nothing shows before the device reports it.
        EXPECT_EQ(mDataChanged.count(), 0);
        EXPECT_EQ(shown(c.row), before);

        // The device reports the assignment it took, one output at a time.
        mManager.report("callOnHeadphoneOutputStateChanged", c.sentAssign.headphones, c.sentType);
        mManager.report("callOnOutput1StateChanged", c.sentAssign.out1, c.sentType);
        mManager.report("callOnOutput2StateChanged", c.sentAssign.out2, c.sentType);
        deliver();
        EXPECT_EQ(flag(c.row, c.role), c.value);

        mModel.updateInputsAvailability(TemplateType::GtrMicSeries);
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(shown(r), c.ownFlagsAfter[static_cast<std::size_t>(r)]) << "row " << r;
        }
    }
}

TEST_F(OutputsListModelTest, TickTakesTheValuesBooleanConversion)
{
    fill(TemplateType::GtrMicSeries);
    EXPECT_TRUE(mModel.setData(row(1), 2, kHeadphones));
    ASSERT_EQ(mManager.sent.size(), 1U);
    EXPECT_TRUE(mManager.sent[0].second.headphones);
    mManager.report("callOnHeadphoneOutputStateChanged", true, OutputType::ComboOutput);
    deliver();
    EXPECT_TRUE(flag(1, kHeadphones));
    EXPECT_TRUE(mModel.setData(row(1), QStringLiteral("false"), kHeadphones));
    ASSERT_EQ(mManager.sent.size(), 2U);
    EXPECT_FALSE(mManager.sent[1].second.headphones);
}

TEST_F(OutputsListModelTest, RefusedEditsChangeNothingAndSendNothing)
{
    fill(TemplateType::MicSeries);
    QStringListModel otherModel({QStringLiteral("a")});
    struct Case
    {
        const char* what;
        QModelIndex index;
        QVariant value;
        int role;
    };
    const std::vector<Case> cases = {
        {"same value", row(2), kUsb.out1, kOut1},
        {"same value of the forced row", row(0), kLower.out2, kOut2},
        {"name", row(0), QStringLiteral("Renamed"), OutputsListModel::InputName},
        {"enabled flag", row(1), true, OutputsListModel::InputEnabled},
        {"display role", row(0), true, Qt::DisplayRole},
        {"invalid index", QModelIndex(), true, kOut1},
        {"another model's index", otherModel.index(0), true, kHeadphones},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(mModel.setData(c.index, c.value, c.role));
    }
    EXPECT_EQ(mDataChanged.count(), 0);
    EXPECT_TRUE(mManager.sent.empty());
    EXPECT_EQ(mModel.data(row(0), OutputsListModel::InputName).toString(), QStringLiteral("Upper Path"));
    EXPECT_FALSE(enabled(1));
}

TEST_F(OutputsListModelTest, DataOutsideTheRowsOrRolesIsInvalid)
{
    fill(TemplateType::GtrMicSeries);
    EXPECT_FALSE(mModel.data(QModelIndex(), kHeadphones).isValid());
    EXPECT_FALSE(mModel.data(row(0), Qt::DisplayRole).isValid());
    EXPECT_FALSE(mModel.data(row(0), OutputsListModel::Out2 + 1).isValid());
    EXPECT_FALSE(mModel.index(3).isValid());
}

TEST_F(OutputsListModelTest, TickBeforeTheFirstChainIsRefusedAndLogged)
{
    LogCapture log;
    EXPECT_FALSE(mModel.setData(row(0), true, kHeadphones));
    EXPECT_FALSE(flag(0, kHeadphones));
    EXPECT_EQ(mDataChanged.count(), 0);
    EXPECT_TRUE(mManager.sent.empty());
    EXPECT_EQ(log.linesContaining("OutputsListModel: routing change on row 0 refused: Invalid name"), 1);
}

TEST_F(OutputsListModelTest, FailingSendIsLoggedAndShowsWhatTheDeviceHas)
{
    LogCapture log;
    fill(TemplateType::GtrMicSeries);
    mManager.failRequests = true;
    bool accepted = false;
    EXPECT_NO_THROW(accepted = mModel.setData(row(2), false, kHeadphones));
    EXPECT_TRUE(accepted);
    EXPECT_TRUE(flag(2, kHeadphones));
    EXPECT_EQ(mManager.sent.size(), 1U);
    EXPECT_EQ(log.linesContaining("device gone"), 1);
    EXPECT_EQ(log.linesContaining("[error]"), 1);
}

TEST_F(OutputsListModelTest, DeviceReportsSetTheSourcesOwnFlag)
{
    struct Case
    {
        const char* subscription;
        int role;
    };
    const std::vector<Case> cases = {
        {"callOnHeadphoneOutputStateChanged", kHeadphones},
        {"callOnOutput1StateChanged", kOut1},
        {"callOnOutput2StateChanged", kOut2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subscription);
        fill(TemplateType::GtrMicSeries);
        const bool before = flag(2, c.role);

        mManager.report(c.subscription, !before, OutputType::USB12Input);
        EXPECT_EQ(mDataChanged.count(), 0); // the report is queued, not called back on the spot
        deliver();
        expectOneChangeOverAllRows({c.role});
        EXPECT_EQ(flag(2, c.role), !before);
        EXPECT_EQ(shown(0), kUpper);
        EXPECT_EQ(shown(1), kLower);

        // A repeated state is announced again: the views read the same value.
        mManager.report(c.subscription, !before, OutputType::USB12Input);
        deliver();
        expectOneChangeOverAllRows({c.role});
    }
    EXPECT_TRUE(mManager.sent.empty());
}

TEST_F(OutputsListModelTest, DeviceReportOfTheUpperPathInAMicTemplateStaysOnItsOwnRow)
{
    fill(TemplateType::MicSeries);
    mManager.report("callOnOutput1StateChanged", true, OutputType::InstrumentOutput);
    deliver();
    EXPECT_EQ(shown(0), kLower); // still forced to the lower path
    mModel.updateInputsAvailability(TemplateType::GtrMicSeries);
    EXPECT_EQ(shown(0), (OutputAssign{true, true, false}));
}

TEST_F(OutputsListModelTest, DeviceReportOfAnUnknownSourceIsIgnored)
{
    LogCapture log;
    fill(TemplateType::GtrMicSeries);
    mManager.report("callOnHeadphoneOutputStateChanged", false, static_cast<OutputType>(7));
    deliver();
    EXPECT_EQ(mDataChanged.count(), 0);
    EXPECT_EQ(shown(0), kUpper);
    EXPECT_EQ(shown(1), kLower);
    EXPECT_EQ(shown(2), kUsb);
    EXPECT_EQ(log.linesContaining("unknown source 7"), 1);
}

TEST_F(OutputsListModelTest, AvailabilityFollowsTheTemplateAndKeepsTheFlags)
{
    fill(TemplateType::GtrSeries);
    ASSERT_FALSE(enabled(1));

    mModel.updateInputsAvailability(TemplateType::GtrSplit);
    expectOneChangeOverAllRows({});
    EXPECT_TRUE(enabled(1));
    EXPECT_EQ(shown(0), kUpper);
    EXPECT_EQ(shown(1), kLower);

    mModel.updateInputsAvailability(TemplateType::MicParallel1);
    expectOneChangeOverAllRows({});
    EXPECT_FALSE(enabled(1));
    EXPECT_TRUE(mModel.needToForceLowerPathOutputs(row(0)));
    EXPECT_EQ(shown(0), kLower);
    EXPECT_TRUE(mManager.sent.empty());
}

TEST_F(OutputsListModelTest, TemplateOutsideTheTableShowsNoSourceAsUsed)
{
    LogCapture log;
    fill(TemplateType::GtrMicSeries);
    mModel.updateInputsAvailability(static_cast<TemplateType>(12));
    expectOneChangeOverAllRows({});
    for (int r = 0; r < 3; ++r) {
        EXPECT_FALSE(enabled(r)) << "row " << r;
    }
    EXPECT_EQ(shown(2), kUsb);
    EXPECT_EQ(log.linesContaining("unknown template type 12"), 1);
}

TEST(OutputsListModelDataTest, RowConvertsBackToItsSourceAndAssignment)
{
    const OutputsListModel::OutputData row(OutputType::ComboOutput, OutputAssign{true, false, true});
    EXPECT_EQ(row.name, QStringLiteral("Lower Path"));
    EXPECT_TRUE(row.enabled);
    const auto [type, assign] = row.sdk();
    EXPECT_EQ(type, OutputType::ComboOutput);
    EXPECT_EQ(assign, (OutputAssign{true, false, true}));

    try {
        OutputsListModel::OutputData().sdk();
        ADD_FAILURE() << "a placeholder row has no source";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Invalid name");
    }
}

TEST(OutputsListModelQml, ViewsReadTheRolesEnumButCannotCreateTheModel)
{
    registerOutputsListModelQmlType();
    QQmlEngine engine;

    QQmlComponent reader(&engine);
    reader.setData(R"(
        import QtQml 2.15
        import com.quarne.OutputsListModel 1.0
        QtObject { property int role: OutputsListModel.Out1 }
    )",
                   QUrl());
    std::unique_ptr<QObject> object(reader.create());
    ASSERT_NE(object, nullptr) << reader.errorString().toStdString();
    EXPECT_EQ(object->property("role"), QVariant(260));

    QQmlComponent creator(&engine);
    creator.setData(R"(
        import com.quarne.OutputsListModel 1.0
        OutputsListModel {}
    )",
                    QUrl());
    EXPECT_TRUE(creator.isError());
}

} // namespace
