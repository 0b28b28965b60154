/*
 * Runs the on-load MIDI list model against the real bridge and a simulated device, to check the
 * whole round trip. A request on the model is followed to the device as a command text, and the
 * rows must stay as they are until the test sends the matching report back. The fixture counts the
 * commands sent so far, so each expectation also proves that nothing else went out.
 */
#include "device-bridge/tests/PresetCommandText.h"
#include "settings/PresetMidiSettingsUiModel.h"

#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "device-bridge/tests/BridgeSubscriberTest.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using zorv::PresetMessageHelper;
using Message = zorv::OnLoadMidiMessageFunction;

// The list model over the bridge and its simulated device, which answers none of the on-load MIDI
// commands: the test speaks as the device.
class PresetMidiSettingsBridgeTest : public BridgeSubscriberTest
{
protected:
    PresetMidiSettingsBridgeTest()
    {
        // Subscribed after the model, so each note comes once the model has taken the same report.
        ConnectionManager& bridge = *manager;
        // The subscriptions are tied to context, and each one just notes a name, which is what the
        // test waits on.
        bridge.callOnMidiMsgAssignmentsUpdated(
            &context, [this](const zorv::OnLoadMidiMsgAssignments&) { note("list"); });
        bridge.callOnMidiMsgAssignmentAdded(&context, [this](const Message&) { note("added"); });
        bridge.callOnMidiMsgAssignmentChanged(&context,
                                              [this](unsigned int, const Message&) { note("changed"); });
        bridge.callOnMidiMsgAssignmentRemoved(&context, [this](unsigned int) { note("removed"); });
    }

    // Waits until the device has been sent `expected` as its next preset command.
    void expectSent(const std::string& expected)
    {
        // The count covers the whole test, not this call, so every command a test causes has to be
        // expected here, in turn.
        ++mSent;
        const auto isCommand = [](const QuarneMessageZQV& m) { return !describePresetCommand(m).empty(); };
        ASSERT_TRUE(QTest::qWaitFor([&] { return tap.count(isCommand) >= mSent; }, kTimeoutMs)) << expected;
        // The text must occur once among everything sent since the start, so a test cannot expect
        // the same command twice.
        EXPECT_EQ(tap.count([&](const QuarneMessageZQV& m) { return describePresetCommand(m) == expected; }),
                  1u)
            << expected;
        EXPECT_EQ(tap.count(isCommand), mSent);
    }

    // Renders a row in the same form as the commands, with "*" for the selected row and "-" for an
    // empty one.
    std::string row(int r) const
    {
        const QModelIndex at = model.index(r);
        if (model.data(at, PresetMidiSettingsUiModel::EmptyRole).toBool()) {
            return "-";
        }
        return std::string(model.data(at, PresetMidiSettingsUiModel::SelectedRole).toBool() ? "*" : "") +
               describeMidi(Message{model.data(at, PresetMidiSettingsUiModel::ChannelRole).toUInt(),
                                    model.data(at, PresetMidiSettingsUiModel::ProgramChangeRole).toUInt(),
                                    model.data(at, PresetMidiSettingsUiModel::NumberRole).toUInt(),
                                    model.data(at, PresetMidiSettingsUiModel::ValueRole).toUInt()});
    }

    // A member initializer runs before the constructor body, which is what puts the model's
    // subscriptions ahead of the fixture's own.
    PresetMidiSettingsUiModel model{*manager};

private:
    size_t mSent = 0;
};

TEST_F(PresetMidiSettingsBridgeTest, RequestsGoToTheDeviceAndItsReportsFillTheRows)
{
    connectSimulated();
    // The preset's list, asked for on connection.
    waitUntilHeard(1);
    EXPECT_EQ(model.size(), 0);

    model.addAssignment(3);
    expectSent("midiAdd ch3 pc0 cc128=0");
    EXPECT_EQ(model.size(), 0);

    hear(PresetMessageHelper::getOnLoadMidiMsgAssignmentAdded(midiJson(Message{3, 0, 128, 0})));
    hear(PresetMessageHelper::getOnLoadMidiMsgAssignmentAdded(midiJson(Message{4, 10, 7, 64})));
    EXPECT_EQ(model.size(), 2);
    EXPECT_EQ(row(0), "ch3 pc0 cc128=0");
    // The newest message takes the selection, so the change and removal below act on index 1.
    EXPECT_EQ(row(1), "*ch4 pc10 cc7=64");

    // Moving the number to 128 also sets the value to 0: the held 64 leaves as "cc128=0".
    model.changeMidiCCNumber(128);
    expectSent("midiChange 1 ch4 pc10 cc128=0");
    hear(PresetMessageHelper::getOnLoadMidiMsgAssignmentChanged(1, midiJson(Message{4, 10, 128, 0})));
    EXPECT_EQ(row(1), "*ch4 pc10 cc128=0");

    model.removeCurrentAssignment();
    expectSent("midiRemove 1");
    hear(PresetMessageHelper::getOnLoadMidiMsgAssignmentRemoved(1));
    // Once the selected last row is gone, the selection falls back to the row before it.
    EXPECT_EQ(model.size(), 1);
    EXPECT_EQ(row(0), "*ch3 pc0 cc128=0");
    EXPECT_EQ(row(1), "-");
    EXPECT_FALSE(offGuiThread);
}

} // namespace
