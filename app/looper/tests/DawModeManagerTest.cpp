#include "looper/DawModeManager.h"

#include "Shared/MessageHelpers/MidiMessageHelper.h"
#include "device-bridge/tests/BridgeSubscriberTest.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// "<channel> <note> <velocity>" of a MIDI note the SDK sent; empty for any other message.
std::string describeNote(const QuarneMessageZQV& m)
{
    if (!m.has_midimessage() || !m.midimessage().has_sendmidinoteon()) {
        return {};
    }
    const auto& note = m.midimessage().sendmidinoteon();
    return std::to_string(note.channel()) + " " + std::to_string(note.note()) + " " +
           std::to_string(note.velocity());
}

// One transport button: its reported note and its state's getter.
struct Button
{
    const char* name;
    unsigned int note;
    bool (DawModeManager::*active)() const;
};

const std::vector<Button> kButtons = {
    {"click", 90, &DawModeManager::getClickActive},
    {"pre-roll", 91, &DawModeManager::getPreRollActive},
    {"punch-in", 92, &DawModeManager::getPunchInActive},
    {"loop", 93, &DawModeManager::getLoopActive},
    {"return to zero", 94, &DawModeManager::getReturnToZeroActive},
    {"stop", 95, &DawModeManager::getStopActive},
    {"play", 96, &DawModeManager::getPlayActive},
    {"record", 97, &DawModeManager::getRecordActive},
};

// The DAW-mode manager over the bridge and the simulated device, which does not answer DAW mode: the test
// speaks as the device for the buttons' states.
class DawModeManagerTest : public BridgeSubscriberTest
{
protected:
    Strings notesSent() const
    {
        Strings notes;
        tap.count([&notes](const QuarneMessageZQV& m) {
            std::string note = describeNote(m);
            if (!note.empty()) {
                notes.push_back(std::move(note));
            }
            return false;
        });
        return notes;
    }

    int activeButtons() const
    {
        int active = 0;
        for (const Button& button : kButtons) {
            active += (daw.*button.active)() ? 1 : 0;
        }
        return active;
    }

    DawModeManager daw{*manager};
    QSignalSpy stateChanged{&daw, &DawModeManager::dawModeStateChanged};
};

TEST_F(DawModeManagerTest, EachCommandSendsItsButtonsNote)
{
    connectSimulated();
    daw.sendDawModeClick();
    daw.sendDawModePreRoll();
    daw.sendDawModePunchIn();
    daw.sendDawModeLoop();
    daw.sendDawModeReturnToZero(true);
    daw.sendDawModeReturnToZero(false);
    daw.sendDawModeStop();
    daw.sendDawModePlay();
    daw.sendDawModeRecord();
    const Strings expected = {"0 90 127", "0 91 127", "0 92 127", "0 93 127", "0 94 127",
                              "0 94 0",   "0 95 127", "0 96 127", "0 97 127"};
    ASSERT_TRUE(QTest::qWaitFor([&] { return notesSent().size() >= expected.size(); }, kTimeoutMs));
    EXPECT_EQ(notesSent(), expected);
    // Only the device's reports change the states.
    EXPECT_EQ(activeButtons(), 0);
    EXPECT_EQ(stateChanged.count(), 0);
}

TEST_F(DawModeManagerTest, EachReportedStateChangeIsAnnouncedOnce)
{
    EXPECT_EQ(activeButtons(), 0) << "nothing is on before the device says so";
    connectSimulated();
    for (const Button& button : kButtons) {
        SCOPED_TRACE(button.name);
        const int before = stateChanged.count();
        tap.sendToSdk(zorv::MidiMessageHelper::getMidiNoteOnReceived(0, button.note, 127));
        ASSERT_TRUE(QTest::qWaitFor([&] { return (daw.*button.active)(); }, kTimeoutMs));
        EXPECT_EQ(activeButtons(), 1);
        // The same state again changes nothing; the reports arrive in order, so once the button is off both
        // have been heard.
        tap.sendToSdk(zorv::MidiMessageHelper::getMidiNoteOnReceived(0, button.note, 127));
        tap.sendToSdk(zorv::MidiMessageHelper::getMidiNoteOnReceived(0, button.note, 0));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !(daw.*button.active)(); }, kTimeoutMs));
        EXPECT_EQ(stateChanged.count(), before + 2);
    }

    // The setters follow the same rule.
    daw.setPlayActive(true);
    daw.setPlayActive(true);
    daw.setPlayActive(false);
    EXPECT_EQ(stateChanged.count(), 2 * static_cast<int>(kButtons.size()) + 2);
}

} // namespace
