// The output mixer, the global EQ and Wi-Fi over the SDK and its simulated device, which answers none of
// their commands: the test speaks as the device.

#include "device-bridge/ConnectionManager.h"
#include "device-bridge/tests/PresetCommandText.h"
#include "device-bridge/tests/RequestText.h"
#include "device-bridge/tests/SpokenReportsBridgeTest.h"
#include "log/testing/LogCapture.h"

#include "Shared/MessageHelpers/MixerMessageHelper.h"
#include "Shared/MessageHelpers/TunerMessageHelper.h"
#include "Shared/MessageHelpers/WifiMessageHelper.h"
#include "dsp4-utility/QuarneDebug.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using zorv::MixerMessageHelper;
using zorv::MixerOutputID;
using zorv::StereoOutputChannelSource;
using zorv::TunerMessageHelper;
using zorv::WifiMessageHelper;
using zorv::WifiSecurity;

// The spelling is unusual enough that finding it in the captured output can only mean that the
// passphrase itself was written there.
const std::string kPassphrase = "c0rrect-h0rse-battery";

// Flattening the state into one line lets a test compare all these fields, and the order of the
// reports, with a plain list of strings. A change to the format has to be carried into the
// expected lines below.
std::string describeState(zorv::MixerOutputID id, const OutputChannelState& s)
{
    std::string sources;
    // An entry brings its own leading space, so a channel without sources ends at the word
    // "sources". Two entries read, for example, "sources 0=1 3=0", in the order the container
    // yields them.
    for (const auto& [source, active] : s.sources) {
        sources += " " + number(source) + "=" + flag(active);
    }
    return "state " + number(id) + " fader " + text(s.faderLevel) + " link " + flag(s.linkedToMasterLevel) +
           " stereo " + flag(s.stereo) + " mute " + flag(s.muteActive) + " solo " + flag(s.soloActive) +
           " cut " + flag(s.cutActive) + " mono " + flag(s.monoOutActive) + " eq " + flag(s.globalEqActive) +
           " pre " + flag(s.preEnabled) + " sources" + sources;
}

ChannelDisplayState channelState(MixerOutputID id, float fader, bool globalEq)
{
    // Mute, solo, cut, mono and pre are left unset and therefore show as 0 in the expected lines.
    // Sources are added by the test that needs them.
    ChannelDisplayState state;
    // The message carries the channel as an unsigned number counted from 0, so Channel1 travels as
    // 0 and Channel3 as 2.
    state.set_idenum(static_cast<uint32_t>(id));
    state.set_isstereo(true);
    state.set_faderlevel(fader);
    state.set_globaleqactive(globalEq);
    return state;
}

bool isPoll(const QuarneMessageZQV& m)
{
    // The requests of the polling timer and the single extra request look alike here, so tests
    // tell them apart by how the count grows.
    return m.has_mixermessage() && m.mixermessage().has_allchannelsdisplaydatarequest();
}

bool isSdCardRequest(const QuarneMessageZQV& m)
{
    // This request serves as a marker in the polling test: once the device has it, whatever was
    // queued ahead of it has been sent too.
    return m.has_settingsmessage() && m.settingsmessage().has_issdcardmountedrequest();
}

// A mixer or Wi-Fi command, leaving out the mixer's requests for state, which every connection sends.
bool isMixerOrWifiCommand(const QuarneMessageZQV& m)
{
    const std::string text = describeRequest(m);
    // Wi-Fi messages are decided before the suffix rule below, because wifiStatusRequest and
    // wifiNetworkListRequest end in "Request" and still count as commands.
    if (m.has_wifimessage()) {
        return !text.empty();
    }
    // The name is the text up to the first space, such as setChannelMuteState in
    // "setChannelMuteState idEnum=2 mute=1". Without a space, find returns npos and substr keeps
    // the whole text.
    const std::string name = text.substr(0, text.find(' '));
    const std::string suffix = "Request";
    // The length is tested first: a name shorter than the seven letters of the suffix cannot end
    // in it, and the unsigned subtraction would wrap and make compare throw.
    return m.has_mixermessage() && !text.empty() &&
           (name.size() < suffix.size() ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0);
}

// The fixture turns the reports of the manager into short lines of text and hands them to note, so
// a test can check content, order and repetition together. The subscriptions are made once, before
// a device is connected, and have to survive disconnection and reconnection.
class MixerWifiBridgeTest : public SpokenReportsBridgeTest
{
protected:
    MixerWifiBridgeTest() : SpokenReportsBridgeTest(isMixerOrWifiCommand)
    {
        ConnectionManager& m = *manager;
        // The context object is the receiver of these subscriptions: a queued connection runs its
        // lambda in the thread of that object and ends when the object is destroyed.
        const QObject* c = &context;
        // The composition root hands the channel reports to the mixer model by queued connections.
        QObject::connect(
            &m, &ConnectionManager::outputMixerChannelStateChanged, c,
            [this](MixerOutputID id, const OutputChannelState& state) { note(describeState(id, state)); },
            Qt::QueuedConnection);
        // The values are printed in the order timestamp, left and right sums, left and right clip
        // flags, so swapped channels would show.
        QObject::connect(
            &m, &ConnectionManager::outputMixerChannelDataChanged, c,
            [this](MixerOutputID id, const OutputChannelData& d) {
                note("meter " + number(id) + " " + std::to_string(d.blockTimestamp) + " " +
                     text(d.sumSquaresLeft) + " " + text(d.sumSquaresRight) + " " + flag(d.clipLeft) + " " +
                     flag(d.clipRight));
            },
            Qt::QueuedConnection);
        QObject::connect(
            &m, &ConnectionManager::reAmpModeChanged, c, [this](bool on) { note("reAmp " + flag(on)); },
            Qt::QueuedConnection);
        // The same manager is used through its SettingsManager side here, where subscribers are
        // registered with callOn functions taking a receiver and a callback instead of with
        // QObject::connect.
        SettingsManager& s = m;
        s.callOnEqChannelStateChanged(
            c, [this](MixerOutputID id, bool on) { note("eq " + number(id) + " " + flag(on)); });
        s.callOnGlobalEqDisplayInfoChanged(c, [this](const GlobalEqBandLevels& bands, float gain) {
            // The line lists the bands the callback receives, not just those the device last sent,
            // which is how the first test can see the SDK filling in the rest.
            std::string line = "bands";
            for (const auto& [band, level] : bands) {
                line += " " + number(band) + "=" + text(level);
            }
            note(line + " gain " + text(gain));
        });
        s.callOnUserEqStateChanged(c, [this](zorv::UserEq eq) { note("userEq " + number(eq)); });
        // The last but one name is called c_ so that it does not shadow c, the receiver. The
        // brackets in the line keep an empty name visible, as in "[Warm][]".
        s.callOnUserEqNamesChanged(c, [this](const std::string& a, const std::string& b,
                                             const std::string& c_, const std::string& d) {
            note("userEqNames [" + a + "][" + b + "][" + c_ + "][" + d + "]");
        });
        s.callOnMasterVolumeLevelChanged(c, [this](float level) { note("master " + text(level)); });
        s.callOnUpdateTunerDisplay(c, [this](bool on) { note("tunerDisplay " + flag(on)); });
        QObject::connect(
            &m, &ConnectionManager::wifiStatusChanged, c,
            [this](const zorv::WifiStatus& w) {
                note("wifi " + flag(w.isEnabled) + " [" + w.ssid + "] " + flag(w.isConnected) + " " +
                     number(w.security) + " " + w.ipv4Address);
            },
            Qt::QueuedConnection);
        QObject::connect(
            &m, &ConnectionManager::wifiNetworkListReceived, c,
            [this](const zorv::WifiNetworkList& networks) {
                // One line stands for the whole list, so a list split over two reports would show
                // as two lines. A network reads name, security, saved, connected and signal
                // strength, for example "[Studio] 3 1 0 80".
                std::string line = "networks";
                for (const zorv::WifiNetworkInfo& n : networks) {
                    line += " [" + n.ssid + "] " + number(n.security) + " " + flag(n.isSaved) + " " +
                            flag(n.isConnected) + " " + std::to_string(n.rss);
                }
                note(line);
            },
            Qt::QueuedConnection);
        QObject::connect(
            &m, &ConnectionManager::wifiNetworkForgotten, c,
            [this](const std::string& ssid, WifiSecurity security) {
                note("forgotten [" + ssid + "] " + number(security));
            },
            Qt::QueuedConnection);
        // The line names no cause, so two different connection errors both read "wifiError" and
        // are told apart by their number alone.
        QObject::connect(
            &m, &ConnectionManager::wifiConnectionError, c, [this] { note("wifiError"); },
            Qt::QueuedConnection);
    }
};

TEST_F(MixerWifiBridgeTest, ChannelReportsReachTheMixerModelAndTheGlobalEqOnlyForTheFirstTwoChannels)
{
    connectAndSettle();
    takeCommands(0);
    // Sources are given to the first channel alone, one active and one not, to show that an
    // inactive source is still passed on as "3=0" instead of being dropped.
    ChannelDisplayState first = channelState(MixerOutputID::Channel1, 0.5f, true);
    (*first.mutable_sourceactive())[static_cast<uint32_t>(StereoOutputChannelSource::Instrument)] = true;
    (*first.mutable_sourceactive())[static_cast<uint32_t>(StereoOutputChannelSource::BT)] = false;
    tap.sendToSdk(MixerMessageHelper::getChannelDisplayStateChanged(
        {first, channelState(MixerOutputID::Channel2, 0.75f, false),
         channelState(MixerOutputID::Channel3, 1.0f, true)},
        0));
    // The lines alternate between a channel's state and its EQ switch. The third channel has its
    // global EQ on as well, yet no "eq 2 1" follows: the switch is reported for channels 0 and 1.
    EXPECT_EQ(
        heardUntilSettled(),
        (Strings{"state 0 fader 0.5 link 0 stereo 1 mute 0 solo 0 cut 0 mono 0 eq 1 pre 0 sources 0=1 3=0",
                 "eq 0 1", "state 1 fader 0.75 link 0 stereo 1 mute 0 solo 0 cut 0 mono 0 eq 0 pre 0 sources",
                 "eq 1 0", "state 2 fader 1 link 0 stereo 1 mute 0 solo 0 cut 0 mono 0 eq 1 pre 0 sources"}));

    // A fader moved here reaches the device, and the channel shows it moving at once.
    manager->onChannelFaderLevelChanged(MixerOutputID::Channel1, 0.25f);
    // The text leaves out fields that are zero. Channel1 has the number 0, so no idEnum appears;
    // Channel2 would show as idEnum=1.
    EXPECT_EQ(takeCommands(1), Strings{"setChannelFaderLevel level=0.25"});
    // The device has not answered, so what is heard now comes from the SDK's own copy of the
    // channel.
    const Strings moved = heardUntilSettled();
    // Calling front on an empty vector is undefined, so the test has to stop here if nothing was
    // heard.
    ASSERT_FALSE(moved.empty());
    // The fader alone has changed; the stereo flag, the EQ switch and both sources are kept from
    // the device's last report.
    EXPECT_EQ(moved.front(),
              "state 0 fader 0.25 link 0 stereo 1 mute 0 solo 0 cut 0 mono 0 eq 1 pre 0 sources 0=1 3=0");

    // One meter reading, exactly as the device sent it.
    ChannelDisplayData meter;
    // The reading is for channel number 3, for which no state was reported before, and it still
    // gets through. The right clip flag is left unset and arrives as 0.
    meter.set_idenum(3);
    meter.set_numblocktimestamp(1000);
    meter.set_sumsquaresl(0.25f);
    meter.set_sumsquaresr(0.5f);
    meter.set_clipstatusl(true);
    tap.sendToSdk(MixerMessageHelper::getChannelDisplayDataChanged({meter}));
    tap.sendToSdk(MixerMessageHelper::getGlobalEqDisplayInfoChanged(
        {{zorv::ZQVGlobalEQBands::_31Hz, -3.5f}, {zorv::ZQVGlobalEQBands::_16kHz, 6.0f}}, 1.5f, 0));
    tap.sendToSdk(MixerMessageHelper::getReAmpModeChanged(true));
    tap.sendToSdk(MixerMessageHelper::getMasterLevelInfoChanged(0.8f));
    tap.sendToSdk(MixerMessageHelper::getUserEqSet(zorv::UserEq::UserEq3));
    tap.sendToSdk(MixerMessageHelper::getUserEqNamesChanged("Warm", "", kUnicodeName, "Last"));
    // The device reports all ten bands; here the SDK completes the two sent with the ones it knows. Not
    // reported: a saved user EQ and a refused mixer command.
    tap.sendToSdk(MixerMessageHelper::getUserEqSaved(zorv::UserEq::UserEq3));
    tap.sendToSdk(MixerMessageHelper::getMixerErrorMessage(zorv::MixerError::SetChannelFaderLevel));
    // User EQs are numbered from 0 in the lines, so UserEq3 reads "userEq 2". The empty second
    // name has to keep its place, or the later names would move up by one.
    EXPECT_EQ(
        heardUntilSettled(),
        (Strings{"meter 3 1000 0.25 0.5 1 0", "bands 0=-3.5 1=0 2=0 3=0 4=0 5=0 6=0 7=0 8=0 9=6 gain 1.5",
                 "reAmp 1", "master 0.8", "userEq 2", "userEqNames [Warm][][" + kUnicodeName + "][Last]"}));
    EXPECT_FALSE(offGuiThread);
}

TEST_F(MixerWifiBridgeTest, EachMixerAndEqCommandReachesItsDeviceCommand)
{
    connectAndSettle();
    takeCommands(0);
    ConnectionManager& m = *manager;
    // The arguments are nonzero because the text omits zero fields, and the first five calls use
    // different channels so that a mixed-up channel shows. Channel2 with source BT, for instance,
    // must read idEnum=1 sourceEnum=3.
    m.onChannelSrcStateChanged(MixerOutputID::Channel2, StereoOutputChannelSource::BT, true);
    m.onChannelMuteStateChanged(MixerOutputID::Channel3, true);
    m.onChannelSoloStateChanged(MixerOutputID::Channel4, true);
    m.onChannelLinkToMasterChanged(MixerOutputID::Channel5, true);
    m.onChannelPreEnabledChanged(MixerOutputID::Channel6, true);
    m.setGlobalEqChannelState(MixerOutputID::Channel2, true);
    m.setGlobalEqBandLevel(zorv::ZQVGlobalEQBands::_1kHz, -2.5f);
    m.setGlobalEqOverallGain(3.0f);
    m.setGlobalUserEq(zorv::UserEq::UserEq2);
    m.saveGlobalUserEq(zorv::UserEq::UserEq4);
    m.setUserEqName(zorv::UserEq::UserEq2, kUnicodeName);
    m.setMasterVolumeLevel(0.5f);
    // Twelve calls give twelve commands in the order of the calls. One sent twice, merged with
    // another or overtaken would break the comparison.
    EXPECT_EQ(takeCommands(12),
              (Strings{"setChannelSourceState idEnum=1 sourceEnum=3 isActive=1",
                       "setChannelMuteState idEnum=2 mute=1", "setChannelSoloState idEnum=3 solo=1",
                       "setChannelMasterLvlLinkState idEnum=4 isActive=1",
                       "setChannelPreEnabled idEnum=5 enabled=1",
                       "setChannelGlobalEqState idEnum=1 globalEqActive=1",
                       "setGlobalEqBandLevel bandEnum=5 level=-2.5", "setGlobalEqOverallGain level=3",
                       "setUserEq userEqEnum=1", "saveUserEq userEqEnum=3",
                       "setUserEqName userEqEnum=1 name=" + kUnicodeName, "SetMasterLevel masterLevel=0.5"}));
}

TEST_F(MixerWifiBridgeTest, MeterPollingRunsOnTheBridgesThreadWhoeverStartsIt)
{
    connectAndSettle();
    // Connecting sends requests for the mixer's state too, so polls are counted from this baseline
    // and not from zero.
    const size_t atConnection = tap.count(isPoll);
    // The mixer model may switch polling from any thread; the timer still belongs to the GUI thread, and Qt
    // would warn (failing the test) if it were started or stopped elsewhere.
    std::thread([this] { manager->startRequestingMixerChannelsData(); }).join();
    // Three further requests show that a timer repeats; a single one could come from the start
    // itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tap.count(isPoll) >= atConnection + 3; }, kTimeoutMs));
    // Started again here, stopped from another thread: no tick follows the stop. A tick already queued may
    // still be sent: the count is taken once a request queued here after the stop has run, and so behind
    // every tick, has reached the device.
    manager->startRequestingMixerChannelsData();
    std::thread([this] { manager->stopRequestingMixerChannelsData(); }).join();
    // Two steps are needed. The outer call runs behind the stop, and only then queues the inner
    // one, which so lands behind anything a tick had queued before the stop took effect. A single
    // queued call could land ahead of such a tick, and the count below would be taken too early.
    QMetaObject::invokeMethod(
        manager.get(),
        [this] {
            QMetaObject::invokeMethod(
                manager.get(), [this] { manager->requestIsSdCardMounted(); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tap.count(isSdCardRequest) == 1; }, kTimeoutMs));
    const size_t stopped = tap.count(isPoll);
    // Silence can be shown only for a limited time. The wait has to stay longer than the polling
    // interval, or the check would pass with the timer still running.
    QTest::qWait(300);
    EXPECT_EQ(tap.count(isPoll), stopped);

    // One extra request leaves polling as it is.
    manager->requestMixerChannelsDataOnce();
    EXPECT_TRUE(QTest::qWaitFor([&] { return tap.count(isPoll) == stopped + 1; }, kTimeoutMs));
    // Waiting again after the extra request shows that it did not bring the stopped timer back;
    // otherwise the count would go past stopped + 1.
    QTest::qWait(300);
    EXPECT_EQ(tap.count(isPoll), stopped + 1);
}

TEST_F(MixerWifiBridgeTest, AScanAndAConnectionReachTheDeviceAndThePassphraseReachesNoLog)
{
    // The log capture is created before the connection so that lines written while connecting are
    // searched as well.
    LogCapture log;
    // Every debug line of the SDK goes to the console while this runs. The switches are set while no SDK
    // thread runs.
    QuarneDebug::enableAllInfoCategories();
    QuarneDebug::enableStandardInfoCategories();
    // Capturing starts after the switches are set and before the SDK connects, so its output is
    // collected from the first line on. Both streams are taken because a debug line may go to
    // either.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();

    connectAndSettle();
    takeCommands(0);
    manager->onWifiOn();
    manager->onWifiScanNetworks();
    manager->onWifiRequestNetworkList();
    manager->onWifiConnectToNetwork("Studio", WifiSecurity::WpaWpa2Personal, true, kPassphrase);
    manager->onWifiRequestStatus();
    manager->onWifiDisconnectFromNetwork(kUnicodeName, WifiSecurity::WEP);
    manager->onWifiForgetNetwork("Studio", WifiSecurity::WpaWpa2Personal);
    manager->onWifiOff();
    // The passphrase has to arrive here unchanged: its absence from the logs means something only
    // if it really passed through the bridge and the SDK. The last "wifiEnable" is the switch-off,
    // whose false flag the text omits.
    EXPECT_EQ(takeCommands(8),
              (Strings{"wifiEnable isEnabled=1", "wifiScanNetworks", "wifiNetworkListRequest",
                       "wifiConnect ssid=Studio security=3 isHidden=1 passphrase=" + kPassphrase,
                       "wifiStatusRequest", "wifiDisconnect ssid=" + kUnicodeName + " security=2",
                       "wifiForgetNetwork ssid=Studio security=3", "wifiEnable"}));

    // The second network is neither saved nor connected and has a name outside ASCII, so both
    // values of the saved flag and the encoding of names are covered.
    tap.sendToSdk(WifiMessageHelper::getWifiNetworkListResponse(
        {{"Studio", WifiSecurity::WpaWpa2Personal, true, false, 80},
         {kUnicodeName, WifiSecurity::None, false, false, 5}}));
    zorv::WifiStatus connected;
    connected.isEnabled = true;
    connected.isConnected = true;
    connected.ssid = "Studio";
    connected.security = WifiSecurity::WpaWpa2Personal;
    connected.ipv4Address = "10.0.0.7";
    tap.sendToSdk(WifiMessageHelper::getWifiStatusChanged(connected));
    // A wrong key and a general failure to connect are separate errors of the device, and both
    // must end in the one connection error signal.
    tap.sendToSdk(WifiMessageHelper::getWifiErrorMessage(zorv::WifiError::ConnectToNetworkInvalidKey));
    tap.sendToSdk(WifiMessageHelper::getWifiErrorMessage(zorv::WifiError::ConnectToNetwork));
    // Refusals of the other commands are not reported.
    tap.sendToSdk(WifiMessageHelper::getWifiErrorMessage(zorv::WifiError::EnableWifi));
    tap.sendToSdk(WifiMessageHelper::getWifiNetworkForgotten("Studio", WifiSecurity::WpaWpa2Personal));
    EXPECT_EQ(heardUntilSettled(),
              (Strings{"networks [Studio] 3 1 0 80 [" + kUnicodeName + "] 1 0 0 5",
                       "wifi 1 [Studio] 1 3 10.0.0.7", "wifiError", "wifiError", "forgotten [Studio] 3"}));
    EXPECT_FALSE(offGuiThread);
    // The manager is destroyed before the output is read, so that lines written during shutdown
    // are included and the debug switches below are changed with no SDK thread running.
    manager.reset();

    // Fetching the text also ends the capture and gives the streams back, which has to happen
    // before another test can start a capture.
    const std::string console =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    // The switches are global to the process and would otherwise stay on for the tests that
    // follow.
    QuarneDebug::disableAllInfoCategories();
    QuarneDebug::disableStandardInfoCategories();
    EXPECT_EQ(log.linesContaining(kPassphrase), 0) << log.text();
    EXPECT_EQ(console.find(kPassphrase), std::string::npos);
    // The console did show the connection command itself.
    EXPECT_NE(console.find("wifiConnect"), std::string::npos);
}

// THREADED: the device's echo of a fader move is on its way to the subscribers while the device goes.
TEST_F(MixerWifiBridgeTest, ADisconnectionInTheMiddleOfAFaderMoveDeliversNothingTwiceOrToAGoneSubscriber)
{
    connectAndSettle();
    takeCommands(0);
    // This second subscriber has its own receiver object, so it can be destroyed while the
    // fixture's subscriptions live on.
    auto leaving = std::make_unique<QObject>();
    // The counter is shared because the lambda goes away with its connection when the receiver is
    // destroyed, while the test still reads the count afterwards.
    auto leavingHeard = std::make_shared<int>(0);
    QObject::connect(
        manager.get(), &ConnectionManager::outputMixerChannelStateChanged, leaving.get(),
        [leavingHeard](MixerOutputID, const OutputChannelState&) { ++*leavingHeard; }, Qt::QueuedConnection);
    tap.sendToSdk(MixerMessageHelper::getChannelDisplayStateChanged(
        {channelState(MixerOutputID::Channel1, 0.5f, true)}, 0));
    const std::string half =
        "state 0 fader 0.5 link 0 stereo 1 mute 0 solo 0 cut 0 mono 0 eq 1 pre 0 sources";
    const std::string quarter =
        "state 0 fader 0.25 link 0 stereo 1 mute 0 solo 0 cut 0 mono 0 eq 1 pre 0 sources";
    EXPECT_EQ(heardUntilSettled(), (Strings{half, "eq 0 1"}));

    manager->onChannelFaderLevelChanged(MixerOutputID::Channel1, 0.25f);
    EXPECT_EQ(takeCommands(1), Strings{"setChannelFaderLevel level=0.25"});
    // The departing subscriber has now counted two state reports, the one at 0.5 and the move to
    // 0.25. The echo sent next would be its third.
    EXPECT_EQ(heardUntilSettled(), (Strings{quarter, "eq 0 1"}));
    // The device's echo: the channel's state, then its global EQ switch, the last report of the two.
    speakUntilEmitted(&ConnectionManager::eqChannelStateChanged,
                      MixerMessageHelper::getChannelDisplayStateChanged(
                          {channelState(MixerOutputID::Channel1, 0.25f, true)}, 0));
    // The echo is queued but not yet handled at this point. Destroying the receiver makes Qt drop
    // the calls still waiting for it, and running the event loop before this line would defeat the
    // test.
    leaving.reset();
    manager->disconnectDevice();
    // The move to full level is made without a device: it must neither be heard now nor change
    // what the next device starts from.
    manager->onChannelFaderLevelChanged(MixerOutputID::Channel1, 1.0f);
    waitUntilHeard(2);
    // The reports queued before the disconnection still reach the remaining subscriber, once each,
    // and no line with fader 1 follows them.
    EXPECT_EQ(heard, (Strings{quarter, "eq 0 1"}));
    EXPECT_EQ(*leavingHeard, 2);

    // The next device starts from its own report; the move made without a device was not kept for it.
    connectAndSettle();
    tap.sendToSdk(MixerMessageHelper::getChannelDisplayStateChanged(
        {channelState(MixerOutputID::Channel1, 0.5f, true)}, 0));
    // The state reads 0.5, as this device reported it, and not the 1.0 set in between. Lines
    // appearing twice would mean that reconnecting had subscribed a second time.
    EXPECT_EQ(heardUntilSettled(), (Strings{half, "eq 0 1"}));
    manager->onChannelFaderLevelChanged(MixerOutputID::Channel1, 0.25f);
    EXPECT_EQ(takeCommands(1), Strings{"setChannelFaderLevel level=0.25"});
    EXPECT_EQ(heardUntilSettled(), (Strings{quarter, "eq 0 1"}));
    EXPECT_EQ(*leavingHeard, 2);
    EXPECT_FALSE(offGuiThread);
}

// THREADED: the device's answers to a scan and a connection are on their way while the device goes.
TEST_F(MixerWifiBridgeTest, ADisconnectionInTheMiddleOfAWifiConnectionDeliversNothingTwiceOrToAGoneSubscriber)
{
    connectAndSettle();
    takeCommands(0);
    auto leaving = std::make_unique<QObject>();
    auto leavingHeard = std::make_shared<int>(0);
    // Both Wi-Fi signals add to the same counter, so a late delivery of either one shows.
    QObject::connect(
        manager.get(), &ConnectionManager::wifiStatusChanged, leaving.get(),
        [leavingHeard](const zorv::WifiStatus&) { ++*leavingHeard; }, Qt::QueuedConnection);
    QObject::connect(
        manager.get(), &ConnectionManager::wifiNetworkListReceived, leaving.get(),
        [leavingHeard](const zorv::WifiNetworkList&) { ++*leavingHeard; }, Qt::QueuedConnection);
    zorv::WifiStatus connected;
    connected.isEnabled = true;
    connected.isConnected = true;
    connected.ssid = "Studio";
    connected.security = WifiSecurity::WpaWpa2Personal;
    connected.ipv4Address = "10.0.0.7";
    const std::string networks = "networks [Studio] 3 1 0 80";
    const std::string status = "wifi 1 [Studio] 1 3 10.0.0.7";

    manager->onWifiScanNetworks();
    manager->onWifiConnectToNetwork("Studio", WifiSecurity::WpaWpa2Personal, false, kPassphrase);
    EXPECT_EQ(takeCommands(2),
              (Strings{"wifiScanNetworks", "wifiConnect ssid=Studio security=3 passphrase=" + kPassphrase}));
    // The list is sent ahead of the status, so once the status has been emitted below, the list
    // has been emitted too and both are waiting in the queue.
    tap.sendToSdk(WifiMessageHelper::getWifiNetworkListResponse(
        {{"Studio", WifiSecurity::WpaWpa2Personal, true, false, 80}}));
    speakUntilEmitted(&ConnectionManager::wifiStatusChanged,
                      WifiMessageHelper::getWifiStatusChanged(connected));
    // Unlike in the fader test, this subscriber is destroyed before it has received anything, so
    // its count must stay at 0 to the end.
    leaving.reset();
    manager->disconnectDevice();
    // This attempt has no device to go to. Were it kept for later, the next connection would show
    // an extra wifiConnect among its commands.
    manager->onWifiConnectToNetwork("Studio", WifiSecurity::WpaWpa2Personal, false, kPassphrase);
    waitUntilHeard(2);
    EXPECT_EQ(heard, (Strings{networks, status}));

    connectAndSettle();
    manager->onWifiScanNetworks();
    manager->onWifiConnectToNetwork("Studio", WifiSecurity::WpaWpa2Personal, false, kPassphrase);
    // Two calls made after reconnecting give exactly two commands, so nothing was carried over
    // from the time without a device.
    EXPECT_EQ(takeCommands(2),
              (Strings{"wifiScanNetworks", "wifiConnect ssid=Studio security=3 passphrase=" + kPassphrase}));
    tap.sendToSdk(WifiMessageHelper::getWifiNetworkListResponse(
        {{"Studio", WifiSecurity::WpaWpa2Personal, true, false, 80}}));
    tap.sendToSdk(WifiMessageHelper::getWifiStatusChanged(connected));
    EXPECT_EQ(heardUntilSettled(), (Strings{networks, status}));
    EXPECT_EQ(*leavingHeard, 0);
    EXPECT_FALSE(offGuiThread);
}

TEST_F(MixerWifiBridgeTest, WithoutADeviceTheSlotsSendNothing)
{
    ConnectionManager& m = *manager;
    // The same calls are made before the first connection and again after a disconnection, because
    // a bridge that has had a device may still hold on to parts of it.
    const auto commandAll = [&m] {
        m.onWifiOn();
        m.onWifiScanNetworks();
        m.onWifiConnectToNetwork("Studio", WifiSecurity::WpaWpa2Personal, false, kPassphrase);
        m.onChannelFaderLevelChanged(MixerOutputID::Channel1, 0.5f);
        m.onChannelMuteStateChanged(MixerOutputID::Channel1, true);
        m.setGlobalEqBandLevel(zorv::ZQVGlobalEQBands::_62Hz, 1.0f);
        m.setUserEqName(zorv::UserEq::UserEq1, "x");
        m.setMasterVolumeLevel(1.0f);
        m.requestMixerChannelsDataOnce();
    };
    commandAll();
    // Connecting after the calls is part of the check: commands stored while no device was there
    // would be sent at this moment.
    connectAndSettle();
    manager->disconnectDevice();
    commandAll();
    connectAndSettle();
    EXPECT_TRUE(commands().empty());
    // With a device, a fader move is shown at once by the SDK; without one, even that local report
    // must be missing.
    EXPECT_TRUE(heard.empty());
}

} // namespace
