/*
 * Checks the on-load MIDI list model alone, over a manager that records requests and lets the test
 * play the device's reports. Requests go out from the model, but its rows, size and selection are
 * expected to follow reports and select() calls, so most tests compare the two sides separately.
 * The rows are rendered as short texts and the dataChanged ranges are drained after each step,
 * which pins down both what the views show and what they are told to redraw. Log lines are
 * captured too, since some bad requests are logged and still sent.
 */
#include "settings/PresetMidiSettingsUiModel.h"
#include "settings/tests/RecordingPresetMidiSettingsManager.h"

#include "log/testing/LogCapture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using Message = zorv::OnLoadMidiMessageFunction;
using Model = PresetMidiSettingsUiModel;

// The defaults are the values that a newly requested assignment carries: program 0, number 128,
// value 0.
Message message(unsigned channel, unsigned pc = 0, unsigned cc = 128, unsigned value = 0)
{
    return Message{channel, pc, cc, value};
}

class PresetMidiSettingsUiModelTest : public ::testing::Test
{
protected:
    // Each row as the views read it: "-" for an empty row, "*" before the selected one.
    Strings rows() const
    {
        Strings shown;
        // rowCount() stays at five while fewer messages are held, so the result includes the empty
        // rows.
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex at = model.index(row);
            if (model.data(at, Model::EmptyRole).toBool()) {
                // An empty row has to read as zeros and unselected. Anything left over from a
                // removed message turns into a text that no expectation contains, so the
                // comparison fails visibly.
                const bool allZero = model.data(at, Model::ChannelRole).toInt() == 0 &&
                                     model.data(at, Model::ProgramChangeRole).toInt() == 0 &&
                                     model.data(at, Model::NumberRole).toInt() == 0 &&
                                     model.data(at, Model::ValueRole).toInt() == 0 &&
                                     !model.data(at, Model::SelectedRole).toBool();
                shown.push_back(allZero ? "-" : "empty row with data");
                continue;
            }
            shown.push_back(std::string(model.data(at, Model::SelectedRole).toBool() ? "*" : "") + "ch" +
                            std::to_string(model.data(at, Model::ChannelRole).toInt()) + " pc" +
                            std::to_string(model.data(at, Model::ProgramChangeRole).toInt()) + " cc" +
                            std::to_string(model.data(at, Model::NumberRole).toInt()) + "=" +
                            std::to_string(model.data(at, Model::ValueRole).toInt()));
        }
        return shown;
    }

    // The rows that dataChanged named since the last call, as "first-last".
    Strings takeChangedRows()
    {
        Strings ranges;
        // The first two arguments of dataChanged are the top left and bottom right indexes.
        // Clearing the spy afterwards makes every call report just what is new.
        for (const QList<QVariant>& signal : dataChanged) {
            ranges.push_back(std::to_string(signal.at(0).toModelIndex().row()) + "-" +
                             std::to_string(signal.at(1).toModelIndex().row()));
        }
        dataChanged.clear();
        return ranges;
    }

    // Three messages held with `row` selected.
    void holdThree(int selected)
    {
        // The list is replaced by a report, so this also works as a reset between cases. The spies
        // are cleared last, because the report and the selection raise signals of their own.
        device.reportList({message(1), message(2), message(3)});
        model.select(selected);
        sizeChanged.clear();
        dataChanged.clear();
    }

    LogCapture log;
    // The device is declared before the model, which takes a reference to it, and so outlives it.
    RecordingPresetMidiSettingsManager device;
    Model model{device};
    // In Warning mode a broken item model rule is logged and the test goes on.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Warning};
    QSignalSpy sizeChanged{&model, &Model::sizeChanged};
    QSignalSpy dataChanged{&model, &Model::dataChanged};
};

TEST_F(PresetMidiSettingsUiModelTest, StartsWithFiveEmptyRowsAndNoSelection)
{
    // The recorder keeps the order in which the model subscribed to the device's reports.
    EXPECT_EQ(device.order, (Strings{"added", "changed", "removed", "updated"}));
    EXPECT_EQ(rows(), Strings(5, "-"));
    EXPECT_EQ(model.property("size").toInt(), 0);
    EXPECT_EQ(model.property("capacity").toInt(), 5);
    EXPECT_EQ(model.selectedAssignmentIndex(), -1);
    const QHash<int, QByteArray> roles = model.roleNames();
    // The role numbers and names are checked literally because views bind to these names; a
    // renamed role would leave a delegate without its data.
    EXPECT_EQ(roles.value(0), "empty");
    EXPECT_EQ(roles.value(1), "selected");
    EXPECT_EQ(roles.value(2), "channel");
    EXPECT_EQ(roles.value(3), "programChange");
    EXPECT_EQ(roles.value(4), "number");
    EXPECT_EQ(roles.value(5), "value");
    // A role the model does not offer and an index outside the list both give an invalid QVariant.
    EXPECT_FALSE(model.data(model.index(0), Qt::UserRole).isValid());
    EXPECT_FALSE(model.data(QModelIndex(), Model::EmptyRole).isValid());

    // Without a selection the change and removal requests have nothing to act on.
    model.changeMidiChannel(3);
    model.changeMidiPCNumber(3);
    model.changeMidiCCNumber(3);
    model.changeMidiCCValue(3);
    model.removeCurrentAssignment();
    EXPECT_TRUE(device.requests.empty());
    EXPECT_TRUE(log.take().empty());
}

TEST_F(PresetMidiSettingsUiModelTest, AdditionsAreAskedOfTheDeviceWhateverTheChecksSay)
{
    // The call goes by name through the meta-object, which works just for methods exposed to it.
    // Channels 1 and 16 are the ends of the accepted range, while the other three are logged as
    // invalid and sent all the same. The channel becomes unsigned on the way, so -1 leaves as
    // 4294967295.
    for (int channel : {1, 16, 0, 17, -1}) {
        ASSERT_TRUE(QMetaObject::invokeMethod(&model, "addAssignment", Q_ARG(int, channel)));
    }
    EXPECT_EQ(device.requests, (Strings{"add ch1 pc0 cc128=0", "add ch16 pc0 cc128=0", "add ch0 pc0 cc128=0",
                                        "add ch17 pc0 cc128=0", "add ch4294967295 pc0 cc128=0"}));
    const LogCapture::Line invalid{spdlog::level::err, "Invalid MIDI channel value", "Backend"};
    EXPECT_EQ(log.take(), (std::vector<LogCapture::Line>{invalid, invalid, invalid}));

    device.requests.clear();
    // With five messages held, the limit is checked before the channel: channel 1 logs the limit,
    // and channel 0 logs the limit and then the invalid channel. Both requests still go out.
    device.reportList({message(1), message(2), message(3), message(4), message(5)});
    model.addAssignment(1);
    model.addAssignment(0);
    EXPECT_EQ(device.requests, (Strings{"add ch1 pc0 cc128=0", "add ch0 pc0 cc128=0"}));
    const LogCapture::Line full{spdlog::level::warn, "MIDI assignment limit has been reached", "Backend"};
    EXPECT_EQ(log.take(), (std::vector<LogCapture::Line>{full, full, invalid}));
    // Nothing shows until the device reports it.
    EXPECT_EQ(model.size(), 5);
}

TEST_F(PresetMidiSettingsUiModelTest, ReportedAdditionsAppearSelectedUpToFiveRows)
{
    device.reportAdded(message(1, 5));
    EXPECT_EQ(rows(), (Strings{"*ch1 pc5 cc128=0", "-", "-", "-", "-"}));
    // The first range covers the five rows after the size changed, the second is the newly
    // selected row.
    EXPECT_EQ(takeChangedRows(), (Strings{"0-4", "0-0"}));
    ASSERT_EQ(sizeChanged.count(), 1);
    EXPECT_EQ(sizeChanged.takeFirst().at(0).toInt(), 1);

    device.reportAdded(message(2, 6, 7, 8));
    EXPECT_EQ(rows(), (Strings{"ch1 pc5 cc128=0", "*ch2 pc6 cc7=8", "-", "-", "-"}));
    // This time a selection existed, so the row losing it, 0-0, is told before the row gaining it,
    // 1-1.
    EXPECT_EQ(takeChangedRows(), (Strings{"0-4", "0-0", "1-1"}));
    EXPECT_EQ(model.selectedAssignmentIndex(), 1);

    // Channels 3, 4 and 5 fill the remaining rows. The sixth addition is ignored, so channel 5
    // stays last and selected.
    for (unsigned channel = 3; channel <= 6; ++channel) {
        device.reportAdded(message(channel));
    }
    EXPECT_EQ(model.size(), 5);
    EXPECT_EQ(rows().back(), "*ch5 pc0 cc128=0");
    EXPECT_TRUE(device.requests.empty());
}

TEST_F(PresetMidiSettingsUiModelTest, ChangeRequestsEditTheSelectedMessageOnly)
{
    device.reportList({message(1, 2, 3, 4), message(5, 6, 64, 64), message(9)});
    model.select(1);
    // The requests are built from the held message, and no report arrives in between, so each one
    // starts again from ch5 pc6 cc64=64 and differs in the requested field. Number 128 is the
    // exception, as it sets the value to 0 as well, while number 7 keeps 64.
    model.changeMidiChannel(16);
    model.changeMidiPCNumber(127);
    model.changeMidiCCNumber(7);
    model.changeMidiCCValue(0);
    model.changeMidiCCNumber(128);
    model.removeCurrentAssignment();
    EXPECT_EQ(device.requests,
              (Strings{"change 1 ch16 pc6 cc64=64", "change 1 ch5 pc127 cc64=64", "change 1 ch5 pc6 cc7=64",
                       "change 1 ch5 pc6 cc64=0", "change 1 ch5 pc6 cc128=0", "remove 1"}));
    // Requests change nothing until the device answers.
    EXPECT_EQ(rows(), (Strings{"ch1 pc2 cc3=4", "*ch5 pc6 cc64=64", "ch9 pc0 cc128=0", "-", "-"}));

    dataChanged.clear();
    device.reportChanged(1, message(6, 7, 8, 9));
    // Index 3 is one past the three held messages, so this report is ignored and adds no range.
    device.reportChanged(3, message(6, 7, 8, 9));
    EXPECT_EQ(rows(), (Strings{"ch1 pc2 cc3=4", "*ch6 pc7 cc8=9", "ch9 pc0 cc128=0", "-", "-"}));
    EXPECT_EQ(takeChangedRows(), Strings{"1-1"});
}

TEST_F(PresetMidiSettingsUiModelTest, ARemovalKeepsASelection)
{
    struct Case
    {
        const char* name;
        int selected;
        unsigned removed;
        Strings shown;
    };
    // The selection follows its message when another one goes. When the selected message itself
    // goes, the row before it takes over, or the new first row if there is none before.
    const std::vector<Case> cases = {
        {"the selected last row: the row before",
         2,
         2,
         {"ch1 pc0 cc128=0", "*ch2 pc0 cc128=0", "-", "-", "-"}},
        {"the selected middle row: the row before",
         1,
         1,
         {"*ch1 pc0 cc128=0", "ch3 pc0 cc128=0", "-", "-", "-"}},
        {"the selected first row: the new first",
         0,
         0,
         {"*ch2 pc0 cc128=0", "ch3 pc0 cc128=0", "-", "-", "-"}},
        {"another row: the same message", 2, 0, {"ch2 pc0 cc128=0", "*ch3 pc0 cc128=0", "-", "-", "-"}},
        {"a later row: the same row", 0, 1, {"*ch1 pc0 cc128=0", "ch3 pc0 cc128=0", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holdThree(c.selected);
        device.reportRemoved(c.removed);
        EXPECT_EQ(rows(), c.shown);
        // A single range covers both the shifted rows and the moved selection, so no separate
        // selection ranges follow.
        EXPECT_EQ(takeChangedRows(), Strings{"0-4"});
        ASSERT_EQ(sizeChanged.count(), 1);
        EXPECT_EQ(sizeChanged.takeFirst().at(0).toInt(), 2);
    }

    holdThree(0);
    // Removing an index past the end changes nothing and tells nobody.
    device.reportRemoved(3);
    EXPECT_EQ(model.size(), 3);
    EXPECT_EQ(sizeChanged.count(), 0);
    EXPECT_TRUE(takeChangedRows().empty());

    // Removing the last message leaves nothing to select, so the index goes back to -1.
    device.reportList({message(1)});
    device.reportRemoved(0);
    EXPECT_EQ(rows(), Strings(5, "-"));
    EXPECT_EQ(model.selectedAssignmentIndex(), -1);
}

TEST_F(PresetMidiSettingsUiModelTest, TheDevicesListReplacesEverythingEvenPastFiveRows)
{
    // An earlier message is held and selected first, to show that the list replaces it and the
    // selection returns to the first row.
    device.reportAdded(message(9));
    QSignalSpy reset(&model, &Model::modelReset);
    sizeChanged.clear();
    std::vector<Message> seven;
    for (unsigned channel = 1; channel <= 7; ++channel) {
        seven.push_back(message(channel));
    }
    // The limit of five applies to single additions, not to a whole list: size reports 7 while the
    // view still has five rows.
    device.reportList(seven);
    EXPECT_EQ(reset.count(), 1);
    ASSERT_EQ(sizeChanged.count(), 1);
    EXPECT_EQ(sizeChanged.takeFirst().at(0).toInt(), 7);
    EXPECT_EQ(rows(), (Strings{"*ch1 pc0 cc128=0", "ch2 pc0 cc128=0", "ch3 pc0 cc128=0", "ch4 pc0 cc128=0",
                               "ch5 pc0 cc128=0"}));

    // The hidden messages stay held and selectable, but have no row to notify.
    dataChanged.clear();
    // The addition is refused because seven are held already. The change to index 6 is taken, as
    // the later request with ch16 shows, and select(6) tells only row 0, which loses its mark.
    device.reportAdded(message(8));
    device.reportChanged(6, message(16));
    model.select(6);
    EXPECT_EQ(model.size(), 7);
    EXPECT_EQ(model.selectedAssignmentIndex(), 6);
    EXPECT_EQ(takeChangedRows(), Strings{"0-0"});
    model.changeMidiPCNumber(1);
    EXPECT_EQ(device.requests, Strings{"change 6 ch16 pc1 cc128=0"});

    // Even the same list is a reset, and the empty list leaves no selection.
    device.reportList({});
    EXPECT_EQ(reset.count(), 2);
    // The earlier signal was taken out of the spy, so this one belongs to the empty list.
    EXPECT_EQ(sizeChanged.count(), 1);
    EXPECT_EQ(model.selectedAssignmentIndex(), -1);
    EXPECT_EQ(rows(), Strings(5, "-"));
}

TEST_F(PresetMidiSettingsUiModelTest, SelectionMovesOnlyWithinTheHeldMessages)
{
    holdThree(0);
    ASSERT_TRUE(QMetaObject::invokeMethod(&model, "select", Q_ARG(int, 2)));
    EXPECT_EQ(model.selectedAssignmentIndex(), 2);
    EXPECT_EQ(takeChangedRows(), (Strings{"0-0", "2-2"}));

    // Selecting the selected row again is not filtered out: the row is told once as the old
    // selection and once as the new.
    model.select(2);
    EXPECT_EQ(takeChangedRows(), (Strings{"2-2", "2-2"}));

    // 3 is the first index past the held messages, 5 is past the rows as well, and -1 shows that
    // select() cannot be used to clear the selection.
    for (int invalid : {3, 5, -1}) {
        model.select(invalid);
    }
    EXPECT_EQ(model.selectedAssignmentIndex(), 2);
    EXPECT_TRUE(takeChangedRows().empty());
    const LogCapture::Line refused{spdlog::level::err, "Invalid MIDI assignment index", "Backend"};
    EXPECT_EQ(log.take(), (std::vector<LogCapture::Line>{refused, refused, refused}));
    EXPECT_TRUE(device.requests.empty());
}

} // namespace
