// The output mixer models over a recording manager that speaks as the device.

#include "RecordingSettingsManager.h"
#include "log/testing/LogCapture.h"
#include "settings/OutputMixerUiSettings.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using Id = zorv::MixerOutputID;
using namespace std::chrono_literals;

// The two sources start in opposite states, Bluetooth on and Aux off, so a role that read the
// other source would show up in a test.
OutputChannelState stateWith(float fader, bool mute = false)
{
    OutputChannelState state;
    state.faderLevel = fader;
    state.muteActive = mute;
    state.sources = {{zorv::StereoOutputChannelSource::BT, true},
                     {zorv::StereoOutputChannelSource::Aux, false}};
    return state;
}

// The sums are running totals, not levels: a meter works from how far they grew since the reading
// before, so a test passes the total so far. The right clip flag keeps its default.
OutputChannelData reading(uint32_t timestamp, float left, float right, bool clipLeft = false)
{
    OutputChannelData data;
    data.blockTimestamp = timestamp;
    data.sumSquaresLeft = left;
    data.sumSquaresRight = right;
    data.clipLeft = clipLeft;
    return data;
}

// Members are built in declaration order and destroyed in reverse, so the clock and the device
// exist before the model that is given them, and the tester goes before the model it watches. The
// model's clock is a lambda that reads now when called, so a test moves time by adding to now. In
// Fatal mode the tester aborts the run when the list breaks the item model rules.
class OutputMixerTest : public ::testing::Test
{
protected:
    OutputMixerTest()
        : model(&device, [this] { return now; }),
          tester(model.model(), QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
    }

    // Reads through data() by role, as a view does, so the tests check what is shown and not how
    // the model stores it.
    QVariant shown(int row, OutputList::Roles role)
    {
        return model.model()->data(model.model()->index(row), role);
    }

    // The number of meters depends on the output: two for the headphones, one for usb_3. The meter
    // test holds these pointers across several readings, so the model has to keep the same meter
    // objects while it updates them.
    std::vector<OutputChannelMeter*> meters(int row)
    {
        return shown(row, OutputList::MetersRole).value<std::vector<OutputChannelMeter*>>();
    }

    std::chrono::steady_clock::time_point now{std::chrono::steady_clock::time_point{} + 100s};
    RecordingSettingsManager device;
    OutputMixerUiSettings model;
    QAbstractItemModelTester tester;
};

TEST_F(OutputMixerTest, RowsAppearAsTheDeviceReportsThemWithTheHeadphonesFirst)
{
    // Reported in the order 1, 5, 3, the rows come out as 5, 1, 3: Channel5 is the headphones and
    // goes above the row that was already there.
    model.handleStateUpdate(Id::Channel1, stateWith(0.3f));
    model.handleStateUpdate(Id::Channel5, stateWith(0.4f));
    model.handleStateUpdate(Id::Channel3, stateWith(0.5f));
    ASSERT_EQ(model.model()->rowCount(), 3);
    EXPECT_EQ(shown(0, OutputList::NameRole).toString(), "headphones");
    EXPECT_EQ(shown(1, OutputList::NameRole).toString(), "output_1");
    EXPECT_EQ(shown(2, OutputList::NameRole).toString(), "usb_3");
    EXPECT_TRUE(shown(1, OutputList::BluetoothRole).toBool());
    EXPECT_FALSE(shown(1, OutputList::AuxRole).toBool());
    EXPECT_TRUE(shown(1, OutputList::ProcessedRole).toBool());
    EXPECT_EQ(meters(0).size(), 2U);
    EXPECT_EQ(meters(2).size(), 1U);

    // A second report for a known output updates its row in place, with one dataChanged that names
    // seven roles although just the fader and the mute differ. Channel1 is at row 1 because the
    // headphones took row 0.
    QSignalSpy changed(model.model(), &QAbstractItemModel::dataChanged);
    model.handleStateUpdate(Id::Channel1, stateWith(0.7f, true));
    EXPECT_EQ(model.model()->rowCount(), 3);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>().size(), 7);
    EXPECT_TRUE(shown(1, OutputList::MuteRole).toBool());

    LogCapture log;
    // The value 9 matches no output the model knows, so the state is dropped with a log line and
    // gets no row.
    model.handleStateUpdate(static_cast<Id>(9), stateWith(0.1f));
    EXPECT_EQ(model.model()->rowCount(), 3);
    EXPECT_EQ(log.linesContaining("unknown output: 9"), 1);
}

TEST_F(OutputMixerTest, EditsOfARowLeaveAsTheMatchingChannelCommand)
{
    // With a single output reported, row 0 is Channel2, and that is the id the commands have to
    // carry.
    model.handleStateUpdate(Id::Channel2, stateWith(0.3f));
    QSignalSpy fader(&model, &OutputMixerUiSettings::channelFaderLevelChanged);
    QSignalSpy source(&model, &OutputMixerUiSettings::channelSrcStateChanged);
    QSignalSpy mute(&model, &OutputMixerUiSettings::channelMuteStateChanged);
    QSignalSpy link(&model, &OutputMixerUiSettings::channelLinkToMasterChanged);
    QSignalSpy pre(&model, &OutputMixerUiSettings::channelPreEnabledChanged);
    QSignalSpy rows(model.model(), &QAbstractItemModel::dataChanged);
    OutputList* list = model.model();
    const QModelIndex row = list->index(0);

    // Each editable role maps to a command signal of its own. AuxRole becomes a source command
    // with Aux as its argument, since both sources share one signal.
    EXPECT_TRUE(list->setData(row, 0.8, OutputList::FaderLevelRole));
    EXPECT_TRUE(list->setData(row, true, OutputList::AuxRole));
    EXPECT_TRUE(list->setData(row, true, OutputList::MuteRole));
    EXPECT_TRUE(list->setData(row, true, OutputList::AssignedRole));
    EXPECT_TRUE(list->setData(row, true, OutputList::PreRole));
    ASSERT_EQ(fader.count(), 1);
    EXPECT_EQ(fader.at(0).at(0).value<Id>(), Id::Channel2);
    EXPECT_FLOAT_EQ(fader.at(0).at(1).toFloat(), 0.8f);
    ASSERT_EQ(source.count(), 1);
    EXPECT_EQ(source.at(0).at(1).value<zorv::StereoOutputChannelSource>(),
              zorv::StereoOutputChannelSource::Aux);
    EXPECT_EQ(mute.count() + link.count() + pre.count(), 3);
    // Taking an edit raises no dataChanged; what leaves the model is the command signal.
    EXPECT_EQ(rows.count(), 0);
    // Levels outside 0 to 1 are accepted but clamped: 1.4 leaves as 1.0 and -0.2 as 0.0.
    EXPECT_TRUE(list->setData(row, 1.4, OutputList::FaderLevelRole));
    EXPECT_TRUE(list->setData(row, -0.2, OutputList::FaderLevelRole));
    ASSERT_EQ(fader.count(), 3);
    EXPECT_FLOAT_EQ(fader.at(1).at(1).toFloat(), 1.0f);
    EXPECT_FLOAT_EQ(fader.at(2).at(1).toFloat(), 0.0f);

    LogCapture log;
    // The two failures differ. A role that cannot be edited is logged, while row 5 of a one-row
    // list gives an invalid index, which is turned down without that line, so the count stays at
    // one.
    EXPECT_FALSE(list->setData(row, "x", OutputList::NameRole));
    EXPECT_FALSE(list->setData(list->index(5), true, OutputList::MuteRole));
    EXPECT_EQ(log.linesContaining("OutputList::setData: Invalid role"), 1);
}

// The row shows an edit at once; the device's refusal of it puts back what the row showed before, and tells
// the views which role was refused. A refusal of another command leaves the edit shown.
TEST_F(OutputMixerTest, ARefusedEditGoesBackAndIsToldByItsRole)
{
    model.handleStateUpdate(Id::Channel2, stateWith(0.3f));
    OutputList* list = model.model();
    QSignalSpy refused(&model, &OutputMixerUiSettings::changeRefused);
    QSignalSpy rows(list, &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(list->setData(list->index(0), 0.8, OutputList::FaderLevelRole));

    // No mute edit is waiting here. The fader keeps its 0.8, yet changeRefused still names "mute",
    // so views hear of a refusal even when there is nothing to put back.
    device.report<void(DeviceRefusal)>("callOnDeviceRefused", DeviceRefusal::setChannelMuteStateFailed);
    EXPECT_FLOAT_EQ(shown(0, OutputList::FaderLevelRole).toFloat(), 0.8f);
    device.report<void(DeviceRefusal)>("callOnDeviceRefused", DeviceRefusal::setChannelFaderLevelFailed);
    EXPECT_FLOAT_EQ(shown(0, OutputList::FaderLevelRole).toFloat(), 0.3f);
    // The one dataChanged is the return from 0.8 to 0.3; neither the edit nor the mute refusal
    // raised one.
    ASSERT_EQ(rows.count(), 1);
    ASSERT_EQ(refused.count(), 2);
    EXPECT_EQ(refused.at(0).at(0).toString(), "mute");
    EXPECT_EQ(refused.at(1).at(0).toString(), "faderLevel");

    // Refused twice, the edit goes back once: the second refusal finds nothing of its own.
    device.report<void(DeviceRefusal)>("callOnDeviceRefused", DeviceRefusal::setChannelFaderLevelFailed);
    EXPECT_EQ(rows.count(), 1);
}

TEST_F(OutputMixerTest, MetersTurnTheGrowthOfTheSumsIntoDecibelsAndIgnoreOldReadings)
{
    // Both states come first because they create the rows and their meters: Channel1 is row 0 and
    // Channel6 is row 1.
    model.handleStateUpdate(Id::Channel1, stateWith(0.3f));
    model.handleStateUpdate(Id::Channel6, stateWith(0.3f));
    OutputChannelMeter* left = meters(0).at(0);
    OutputChannelMeter* right = meters(0).at(1);
    QSignalSpy leftClip(left, &OutputChannelMeter::clipChanged);

    // 10 blocks of 32 samples with a sum growing by 3.2: mean square 0.01, -20 dB.
    model.handleDataUpdate(Id::Channel1, reading(10, 3.2f, 0.32f, true));
    EXPECT_NEAR(left->value(), -20.0f, 1e-4);
    EXPECT_NEAR(right->value(), -30.0f, 1e-4);
    EXPECT_TRUE(left->clip());

    // Not newer: nothing at all changes, not even the clip light.
    model.handleDataUpdate(Id::Channel1, reading(10, 9.0f, 9.0f, false));
    EXPECT_TRUE(left->clip());
    EXPECT_EQ(leftClip.count(), 1);

    // Sums that did not grow are silence; a shrinking sum keeps the level but takes the reading.
    model.handleDataUpdate(Id::Channel1, reading(20, 3.2f, 0.1f, false));
    EXPECT_EQ(left->value(), -std::numeric_limits<float>::infinity());
    EXPECT_NEAR(right->value(), -30.0f, 1e-4);
    EXPECT_FALSE(left->clip());

    // A new connection takes the next reading whatever its timestamp.
    model.onDeviceConnectedChanged(true);
    // Timestamp 5 is behind the last one, 20, and would be dropped without the reconnection. The
    // blocks count from 0 again, but the sum still counts from 3.2: 1.6 over 5 * 32 = 160 samples
    // is 0.01, or -20 dB. Had the sum restarted too, 4.8 / 160 = 0.03 would give about -15.2 dB.
    model.handleDataUpdate(Id::Channel1, reading(5, 3.2f + 1.6f, 0.1f));
    EXPECT_NEAR(left->value(), -20.0f, 1e-4);

    // A one-meter output shows the left channel only.
    model.handleDataUpdate(Id::Channel6, reading(10, 3.2f, 100.0f));
    ASSERT_EQ(meters(1).size(), 1U);
    EXPECT_NEAR(meters(1).at(0)->value(), -20.0f, 1e-4);
}

TEST_F(OutputMixerTest, TheMasterLevelFollowsTheDeviceAndQuickTurnsAccelerate)
{
    QSignalSpy master(&model, &OutputMixerUiSettings::masterVolumeLevelChanged);
    // The same level reported twice gives two signals: reports are passed on without a check for
    // change.
    device.report<void(float)>("callOnMasterVolumeLevelChanged", 0.5f);
    device.report<void(float)>("callOnMasterVolumeLevelChanged", 0.5f);
    EXPECT_EQ(master.count(), 2);
    // 0.5 is the level already held, so nothing is sent for it. 0.6 is sent, but the model keeps
    // showing 0.5 until the device reports otherwise.
    model.setMasterVolumeLevel(0.5f);
    model.setMasterVolumeLevel(0.6f);
    EXPECT_EQ(device.take(), Lines{"setMasterVolumeLevel 0.6"});
    EXPECT_FLOAT_EQ(model.masterVolumeLevel(), 0.5f);

    // Five turns 50 ms apart, the first after a pause, with the device echoing each level.
    std::vector<float> sent;
    // Steps grow while turns follow quickly: 0.01, 0.02, 0.02, 0.03 and 0.03, starting from 0.5.
    // The echo is needed because the model does not take over a level it has merely sent, so
    // without it the next turn would start from the old one.
    for (int turn = 0; turn < 5; ++turn) {
        now += turn == 0 ? 1s : 50ms;
        model.setMasterVolumeLevelWithAcceleration(1.0f);
        const Lines commands = device.take();
        ASSERT_EQ(commands.size(), 1U);
        // A recorded command is its name, a space and the argument, so the number begins after the
        // first space.
        sent.push_back(std::stof(commands[0].substr(commands[0].find(' ') + 1)));
        device.report<void(float)>("callOnMasterVolumeLevelChanged", sent.back());
    }
    const std::vector<float> expected{0.51f, 0.53f, 0.55f, 0.58f, 0.61f};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(sent[i], expected[i], 1e-4) << i;
    }

    // At full level an upward turn cannot change anything, so no command leaves.
    device.report<void(float)>("callOnMasterVolumeLevelChanged", 1.0f);
    now += 1s;
    model.setMasterVolumeLevelWithAcceleration(2.0f);
    EXPECT_TRUE(device.take().empty());
}

// The level the model starts with, or the last device's, is not the connected device's word.
TEST_F(OutputMixerTest, TheMasterLevelIsKnownOnlyOnceTheConnectedDeviceReportsIt)
{
    QSignalSpy known(&model, &OutputMixerUiSettings::masterVolumeKnownChanged);
    EXPECT_FALSE(model.masterVolumeKnown());
    model.onDeviceConnectedChanged(true);
    EXPECT_FALSE(model.masterVolumeKnown());

    device.report<void(float)>("callOnMasterVolumeLevelChanged", 0.0f);
    EXPECT_TRUE(model.masterVolumeKnown()) << "a reported 0 is a level";
    device.report<void(float)>("callOnMasterVolumeLevelChanged", 0.4f);
    EXPECT_EQ(known.count(), 1);

    model.onDeviceConnectedChanged(false);
    EXPECT_FALSE(model.masterVolumeKnown());
    // The 0.4 from the earlier connection does not count for the new one; a fresh report is needed
    // even when it brings the same number.
    model.onDeviceConnectedChanged(true);
    EXPECT_FALSE(model.masterVolumeKnown());
    device.report<void(float)>("callOnMasterVolumeLevelChanged", 0.4f);
    EXPECT_TRUE(model.masterVolumeKnown());
    // The three changes are the first report, the disconnection and the report after reconnecting.
    // Connecting while the level is unknown, or a second report, changes nothing.
    EXPECT_EQ(known.count(), 3);
}

TEST_F(OutputMixerTest, MetersArePolledOnlyBetweenStartAndStop)
{
    model.startRequestingMixerChannelsData();
    model.requestMixerChannelsDataOnce();
    model.stopRequestingMixerChannelsData();
    EXPECT_EQ(device.take(), (Lines{"startRequestingMixerChannelsData", "requestMixerChannelsDataOnce",
                                    "stopRequestingMixerChannelsData"}));
    EXPECT_EQ(model.getFtswForIndex(5), 9);
    LogCapture log;
    // Index 5 still has an entry; index 6 falls back to 2 and logs the error.
    EXPECT_EQ(model.getFtswForIndex(6), 2);
    EXPECT_EQ(log.linesContaining("Index out of range"), 1);
}

} // namespace
