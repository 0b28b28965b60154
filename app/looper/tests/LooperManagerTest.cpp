#include "looper/LooperManager.h"
#include "looper/tests/ReportingLooperManager.h"

#include "Handlers/LooperHandler.h"
#include "Shared/MessageHelpers/LooperMessageHelper.h"
#include "device-bridge/tests/BridgeSubscriberTest.h"
#include "notifications/MailboxEventType.h"
#include "notifications/SnackbarMessage.h"
#include "notifications/SnackbarMessageMailboxBackend.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using zorv::LooperInterface;
using zorv::ZQVLooperPosition;

// The looper notices held now, by text.
Strings looperNotices()
{
    Strings texts;
    for (const auto& envelope : Singleton<SnackbarMessageMailboxBackend>::getInstance().envelopes()) {
        // The reference cast throws std::bad_any_cast for a payload of another type, so such an
        // envelope ends the test with an error instead of being skipped.
        const std::string text =
            std::any_cast<const SnackbarMessage&>(envelope->payload()).text().toStdString();
        // Starting the backward search at 0 leaves index 0 as the only possible match, which makes
        // this a prefix test: "LOOPER POSITION: PRE" gives 0, a text with the words further in
        // gives npos.
        if (text.rfind("LOOPER POSITION", 0) == 0) {
            texts.push_back(text);
        }
    }
    return texts;
}

// Both kinds are disposed of because a test may end with the looper on either side of the effects.
void withdrawLooperNotices()
{
    auto& mailbox = Singleton<SnackbarMessageMailboxBackend>::getInstance();
    mailbox.dispose(MailboxEventType::LooperPositionPre);
    mailbox.dispose(MailboxEventType::LooperPositionPost);
}

// Chooses volume and position only; a test that needs another state, speed or direction sets it on
// the returned copy.
LooperInterface::LooperData looperData(float volume, ZQVLooperPosition position)
{
    LooperInterface::LooperData data;
    data.volume = volume;
    data.position = position;
    return data;
}

class LooperManagerTest : public ::testing::Test
{
protected:
    // The constructor body runs after the members below are built and the destructor body before
    // they are destroyed, so the manager exists during both withdrawals.
    LooperManagerTest() { withdrawLooperNotices(); }
    ~LooperManagerTest() override { withdrawLooperNotices(); }

    // Declaration order matters: the manager is built on the device and the spies connect to the
    // manager, so each comes after what it uses, and destruction runs the other way round.
    ReportingLooperManager device;
    LooperManager looper{device};
    QSignalSpy volumeChanged{&looper, &LooperManager::looperVolumeChanged};
    QSignalSpy dataChanged{&looper, &LooperManager::looperDataChanged};
};

// Building the manager must neither send a command nor take the separate position subscription;
// the position is expected to arrive with the looper data.
TEST_F(LooperManagerTest, StartsWithNothingReportedAndAsksNothing)
{
    const LooperInterface::LooperData& data = looper.getLooperData();
    EXPECT_EQ(data.volume, 0.0f);
    EXPECT_EQ(data.highPassFc, 0.0f);
    EXPECT_EQ(data.lowPassFc, 0.0f);
    EXPECT_EQ(data.position, ZQVLooperPosition::InstrumentPost);
    EXPECT_EQ(data.state, zorv::LooperState::S_INIT);
    EXPECT_EQ(data.speed, zorv::LooperSpeedMode::Normal);
    EXPECT_EQ(data.direction, zorv::LooperDirectionMode::Forward);
    // Until the first report the getter and the raw data disagree: the getter gives 1.0 while the
    // data holds 0.0.
    EXPECT_EQ(looper.getVolume(), 1.0f);
    EXPECT_EQ(looper.property("volumePct").toFloat(), 100.0f);
    EXPECT_FALSE(looper.getIsPre());
    EXPECT_FALSE(looper.property("isActive").toBool());
    EXPECT_TRUE(device.commands.empty());
    EXPECT_EQ(device.positionSubscriptions, 0);
}

// The manager's values move on a report, not on a command, and this device reports nothing until a
// test tells it to.
TEST_F(LooperManagerTest, CommandsAreForwardedAndChangeNothingHere)
{
    looper.setPosition(ZQVLooperPosition::MicLinePost);
    looper.setVolume(0.25f);
    looper.incrementVolume();
    looper.decrementVolume();
    looper.setHighPassFc(80.0f);
    looper.setLowPassFc(9000.0f);
    looper.recDub();
    looper.playStop();
    looper.oneShot();
    looper.undo();
    looper.halfSpeedToggle();
    looper.fwdRwdToggle();
    // Floats are printed by std::to_string with six decimals, so 0.25 is expected as "0.250000",
    // and the position appears as its enum number.
    EXPECT_EQ(device.commands, (Strings{"position 3", "volume 0.250000", "volume+", "volume-",
                                        "highPass 80.000000", "lowPass 9000.000000", "recDub", "playStop",
                                        "oneShot", "undo", "halfSpeed", "fwdRwd"}));
    EXPECT_EQ(looper.getVolume(), 1.0f);
    EXPECT_EQ(looper.getLooperData().position, ZQVLooperPosition::InstrumentPost);
    // Counts cannot be negative, so a zero sum means that neither signal fired.
    EXPECT_EQ(volumeChanged.count() + dataChanged.count(), 0);
}

// The views read the reported state, speed and direction through properties, and the transport commands
// are callable from them by name.
TEST_F(LooperManagerTest, TheViewsReadTheReportedStateAndCallTheTransport)
{
    LooperInterface::LooperData data = looperData(1.0f, ZQVLooperPosition::InstrumentPost);
    data.state = zorv::LooperState::S_DUB;
    data.speed = zorv::LooperSpeedMode::Half;
    data.direction = zorv::LooperDirectionMode::Reverse;
    device.report(data);
    // The property is compared by number, 3 for S_DUB here and 4 for S_STOP below, which pins the
    // values the views work with.
    EXPECT_EQ(looper.property("state").toInt(), 3);
    EXPECT_TRUE(looper.property("halfSpeed").toBool());
    EXPECT_TRUE(looper.property("reverse").toBool());

    // The same data is reported again with speed and direction turned back, so a property that
    // merely stuck at true would fail here.
    data.state = zorv::LooperState::S_STOP;
    data.speed = zorv::LooperSpeedMode::Normal;
    data.direction = zorv::LooperDirectionMode::Forward;
    device.report(data);
    EXPECT_EQ(looper.property("state").toInt(), 4);
    EXPECT_FALSE(looper.property("halfSpeed").toBool());
    EXPECT_FALSE(looper.property("reverse").toBool());

    // invokeMethod looks the name up in the meta-object and returns false when it finds no
    // invokable method, so a renamed or unexposed command fails by name. The manager lives on this
    // thread, so each call runs at once and is already recorded when the list is compared.
    for (const char* method : {"recDub", "playStop", "oneShot", "undo", "halfSpeedToggle", "fwdRwdToggle"})
        EXPECT_TRUE(QMetaObject::invokeMethod(&looper, method)) << method;
    EXPECT_EQ(device.commands, (Strings{"recDub", "playStop", "oneShot", "undo", "halfSpeed", "fwdRwd"}));
}

TEST_F(LooperManagerTest, VolumeIsShownAsAWholePercentage)
{
    struct Case
    {
        float volume;
        float percentage;
    };
    // A volume of 0.5 must read 49, so the percentage is not simply the volume times 100; 1e-6 is
    // still positive but must read 0.
    for (const Case& c : std::vector<Case>{{0.5f, 49.0f}, {1e-6f, 0.0f}, {0.0f, 0.0f}, {1.0f, 100.0f}}) {
        SCOPED_TRACE(c.volume);
        device.report(looperData(c.volume, ZQVLooperPosition::InstrumentPost));
        EXPECT_EQ(looper.getVolume(), c.volume);
        EXPECT_EQ(looper.getVolumePct(), c.percentage);
        // Minus zero compares equal to 0.0f and would pass the check above; the sign bit tells the
        // two apart.
        EXPECT_FALSE(std::signbit(looper.getVolumePct()));
    }
}

TEST_F(LooperManagerTest, OnlyAChangedVolumeIsAnnounced)
{
    // The volume held at the start is 1.0, so a first report of 1.0 is no change and raises only
    // the data signal.
    device.report(looperData(1.0f, ZQVLooperPosition::InstrumentPost));
    EXPECT_EQ(volumeChanged.count(), 0);
    EXPECT_EQ(dataChanged.count(), 1);

    device.report(looperData(0.5f, ZQVLooperPosition::InstrumentPost));
    // This must be an ASSERT, because the next line reads the first recorded emission, which does
    // not exist when the count is 0.
    ASSERT_EQ(volumeChanged.count(), 1);
    EXPECT_EQ(volumeChanged.at(0).at(0).toFloat(), 0.5f);

    // Not a number never equals the volume held.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Two reports of NaN count as two changes: with the 0.5 above that makes three volume signals,
    // against four data signals for four reports.
    device.report(looperData(nan, ZQVLooperPosition::InstrumentPost));
    device.report(looperData(nan, ZQVLooperPosition::InstrumentPost));
    EXPECT_EQ(volumeChanged.count(), 3);
    EXPECT_TRUE(std::isnan(looper.getVolume()));
    EXPECT_EQ(dataChanged.count(), 4);
}

TEST_F(LooperManagerTest, MovingAcrossTheEffectsTellsTheUser)
{
    QSignalSpy noticesChanged(&Singleton<SnackbarMessageMailboxBackend>::getInstance(),
                              &SnackbarMessageMailboxBackend::envelopesChanged);
    struct Step
    {
        ZQVLooperPosition position;
        bool pre;
        Strings notices;
        // Each notice withdrawn or posted announces the held list.
        int announcements;
    };
    // The steps run on one manager, so each row depends on the row before it. Moving between
    // instrument and mic/line on the same side is silent, while crossing from post to pre or back
    // withdraws one notice and posts the other, which gives two announcements. The first crossing
    // expects two as well, although no looper notice is held before it.
    const std::vector<Step> steps = {
        {ZQVLooperPosition::InstrumentPost, false, {}, 0},
        {ZQVLooperPosition::InstrumentPre, true, {"LOOPER POSITION: PRE"}, 2},
        {ZQVLooperPosition::MicLinePre, true, {"LOOPER POSITION: PRE"}, 0},
        {ZQVLooperPosition::MicLinePost, false, {"LOOPER POSITION: POST"}, 2},
        {ZQVLooperPosition::InstrumentPost, false, {"LOOPER POSITION: POST"}, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.position));
        // Cleared at each step so that the count covers this report alone.
        noticesChanged.clear();
        device.report(looperData(1.0f, step.position));
        EXPECT_EQ(looper.getIsPre(), step.pre);
        EXPECT_EQ(looper.getLooperData().position, step.position);
        EXPECT_EQ(looperNotices(), step.notices);
        EXPECT_EQ(noticesChanged.count(), step.announcements);
    }
}

TEST_F(LooperManagerTest, StateAndPositionAreNamedAsReported)
{
    struct Report
    {
        zorv::LooperState state;
        ZQVLooperPosition position;
        const char* stateText;
        const char* positionText;
    };
    // The last row shows the fallback: a number without a text of its own must appear in the
    // result, 9 as "State 9" and 7 as "Position 7".
    const std::vector<Report> reports = {
        {zorv::LooperState::S_INIT, ZQVLooperPosition::InstrumentPost, "Empty", "Instrument, after the effects"},
        {zorv::LooperState::S_RECORD, ZQVLooperPosition::InstrumentPre, "Recording", "Instrument, before the effects"},
        {zorv::LooperState::S_PLAY, ZQVLooperPosition::MicLinePre, "Playing", "Mic/line, before the effects"},
        {zorv::LooperState::S_DUB, ZQVLooperPosition::MicLinePost, "Overdubbing", "Mic/line, after the effects"},
        {zorv::LooperState::S_STOP, ZQVLooperPosition::InstrumentPost, "Stopped", "Instrument, after the effects"},
        {zorv::LooperState::S_ONE_SHOT, ZQVLooperPosition::InstrumentPost, "One shot", "Instrument, after the effects"},
        // numbers of a later firmware
        {static_cast<zorv::LooperState>(9), static_cast<ZQVLooperPosition>(7), "State 9", "Position 7"},
    };
    for (const Report& report : reports) {
        SCOPED_TRACE(report.stateText);
        // One report must raise one data signal whatever its values; without clearing, the count
        // would grow from row to row.
        dataChanged.clear();
        LooperInterface::LooperData data = looperData(1.0f, report.position);
        data.state = report.state;
        device.report(data);
        EXPECT_EQ(dataChanged.count(), 1);
        EXPECT_EQ(looper.getStateText().toStdString(), report.stateText);
        EXPECT_EQ(looper.getPositionText().toStdString(), report.positionText);
    }
    withdrawLooperNotices();
}

TEST_F(LooperManagerTest, EverySetActiveIsAnnounced)
{
    QSignalSpy activeChanged(&looper, &LooperManager::looperActiveChanged);
    looper.setActive(true);
    // Repeating the value is still announced, unlike a repeated volume, so a listener cannot take
    // this signal as proof of a change.
    looper.setActive(true);
    EXPECT_EQ(activeChanged.count(), 2);
    EXPECT_TRUE(looper.getIsActive());
    looper.setActive(false);
    EXPECT_FALSE(looper.property("isActive").toBool());
}

// "<command> <argument>" of a looper command the SDK sent; empty for any other message.
std::string describeLooperCommand(const QuarneMessageZQV& m)
{
    // The empty string can mark a message to skip because each looper message below, even an
    // unnamed kind, yields some text.
    if (!m.has_loopermessage()) {
        return {};
    }
    const auto& l = m.loopermessage();
    switch (l.type_case()) {
    case LooperMessage::kLooperDataRequest:
        return "data?";
    case LooperMessage::kSetLooperPosition:
        return "position " + std::to_string(l.setlooperposition().positionenum());
    case LooperMessage::kSetLooperVolumedB:
        return "volumeDb " + std::to_string(l.setloopervolumedb().db());
    case LooperMessage::kIncrementLooperVolume:
        return "volume+";
    case LooperMessage::kDecrementLooperVolume:
        return "volume-";
    case LooperMessage::kSetLooperHighPassFc:
        return "highPass " + std::to_string(l.setlooperhighpassfc().hz());
    case LooperMessage::kSetLooperLowPassFc:
        return "lowPass " + std::to_string(l.setlooperlowpassfc().hz());
    case LooperMessage::kLooperRecDub:
        return "recDub";
    case LooperMessage::kLooperPlayStop:
        return "playStop";
    case LooperMessage::kLooperOneShot:
        return "oneShot";
    case LooperMessage::kLooperUndo:
        return "undo";
    case LooperMessage::kLooperHalfSpeedToggle:
        return "halfSpeed";
    case LooperMessage::kLooperFwdRwdToggle:
        return "fwdRwd";
    // A looper message of a kind not listed above still gets an entry, so an unexpected command
    // shows up in the comparison instead of vanishing.
    default:
        return "other";
    }
}

// The looper manager over the bridge and the simulated device, which answers no looper command: the test
// speaks as the device for the looper's reports.
class LooperManagerBridgeTest : public BridgeSubscriberTest
{
protected:
    LooperManagerBridgeTest() { withdrawLooperNotices(); }
    ~LooperManagerBridgeTest() override { withdrawLooperNotices(); }

    // Rebuilds the list of looper commands from the tap's whole record on each call. count()
    // serves only to visit the messages: the predicate collects the text and returns false, and
    // the resulting count is ignored.
    Strings sent() const
    {
        Strings commands;
        tap.count([&commands](const QuarneMessageZQV& m) {
            std::string command = describeLooperCommand(m);
            if (!command.empty()) {
                commands.push_back(std::move(command));
            }
            return false;
        });
        return commands;
    }

    // The base class is constructed before this member, so its manager is already there to be
    // dereferenced.
    LooperManager looper{*manager};
};

TEST_F(LooperManagerBridgeTest, CommandsReachTheDeviceInTheOrderGiven)
{
    connectSimulated();
    // The connection asks for the looper's state itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent().size() == 1; }, kTimeoutMs));

    // The connection's own request has been seen by now and is sure to head the list; commands
    // given earlier could have mixed with it.
    looper.setPosition(ZQVLooperPosition::MicLinePre);
    looper.setVolume(0.5f);
    looper.incrementVolume();
    looper.decrementVolume();
    looper.setHighPassFc(80.5f);
    looper.setLowPassFc(12000.0f);
    looper.recDub();
    looper.playStop();
    looper.oneShot();
    looper.undo();
    looper.halfSpeedToggle();
    looper.fwdRwdToggle();
    // The message carries decibels, so the expected volume goes through the handler's own
    // conversion: the test checks that 0.5 is converted that way, not the shape of the curve. The
    // frequencies are expected just as given.
    const Strings expected = {"data?",
                              "position 2",
                              "volumeDb " + std::to_string(zorv::LooperHandler::volumeToDecibels(0.5f)),
                              "volume+",
                              "volume-",
                              "highPass " + std::to_string(80.5f),
                              "lowPass " + std::to_string(12000.0f),
                              "recDub",
                              "playStop",
                              "oneShot",
                              "undo",
                              "halfSpeed",
                              "fwdRwd"};
    // Waiting for at least the expected number lets a surplus command reach the comparison below,
    // where the lists are printed, instead of ending in a time-out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent().size() >= expected.size(); }, kTimeoutMs));
    EXPECT_EQ(sent(), expected);
}

TEST_F(LooperManagerBridgeTest, TheDevicesReportReachesTheManagerOnTheGuiThread)
{
    connectSimulated();
    // Once true it stays true, so a single call on another thread is remembered however many
    // follow.
    bool offGui = false;
    QObject::connect(&looper, &LooperManager::looperDataChanged, &context, [&offGui] {
        offGui = offGui || QThread::currentThread() != QCoreApplication::instance()->thread();
    });
    QSignalSpy dataChanged(&looper, &LooperManager::looperDataChanged);
    QSignalSpy volumeChanged(&looper, &LooperManager::looperVolumeChanged);
    // Each value differs from what the manager starts with, so a field that was not carried over
    // cannot pass by chance. The spies are connected before the report is sent.
    tap.sendToSdk(zorv::LooperMessageHelper::getLooperDataChanged(
        -20.0f, 90.0f, 8000.0f, ZQVLooperPosition::MicLinePre, zorv::LooperState::S_DUB,
        zorv::LooperSpeedMode::Half, zorv::LooperDirectionMode::Reverse));
    // wait() counts only signals emitted while it runs, so the report has to arrive through the
    // event loop and not inside sendToSdk().
    ASSERT_TRUE(dataChanged.wait(kTimeoutMs));

    // Exact float comparison is enough because the expected value comes from the same conversion
    // of -20 dB that the report is expected to go through.
    const float volume = zorv::LooperHandler::decibelsToVolume(-20.0f);
    ASSERT_EQ(volumeChanged.count(), 1);
    EXPECT_EQ(volumeChanged.at(0).at(0).toFloat(), volume);
    EXPECT_EQ(looper.getVolume(), volume);
    const LooperInterface::LooperData& data = looper.getLooperData();
    EXPECT_EQ(data.highPassFc, 90.0f);
    EXPECT_EQ(data.lowPassFc, 8000.0f);
    EXPECT_EQ(data.position, ZQVLooperPosition::MicLinePre);
    EXPECT_EQ(data.state, zorv::LooperState::S_DUB);
    EXPECT_EQ(data.speed, zorv::LooperSpeedMode::Half);
    EXPECT_EQ(data.direction, zorv::LooperDirectionMode::Reverse);
    EXPECT_TRUE(looper.getIsPre());
    // The manager starts on the post side, so a first report on the pre side is already a crossing
    // and posts a notice.
    EXPECT_EQ(looperNotices(), Strings{"LOOPER POSITION: PRE"});
    EXPECT_FALSE(offGui);
}

} // namespace
