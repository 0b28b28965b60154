/*
 * Checks how mixer commands and the device's mixer reports work together through a cached record
 * per output and a list of pending local changes. Which changes are shown at once depends on the
 * originator id; a change shown at once becomes pending, and the report that echoes it is then not
 * shown a second time. MixerHandlerTest goes through a device object, whose originator id is 1,
 * while MixerOriginatorTest calls a handler directly to try other ids. Signals are compared as
 * text such as "State(2,0,0.5,...)", so the order of the fields in it matters.
 */
#include "Handlers/MixerHandler.h"
#include "Connection/ServerComm.h"
#include "Handlers/tests/MixerTestDevice.h"
#include "Interfaces/CommandQueue.h"
#include "Models/CurrentPresetModel.h"
#include "Models/PresetListModel.h"
#include "Models/TunerModel.h"
#include "Shared/MessageHelpers/MixerMessageHelper.h"
#include "dsp4-acd/Acds/AcdLists.h"
#include "dsp4-core/CddAcdTranslator/CddAcdTranslator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace zorv::test::mixer {
namespace {

using Strings = std::vector<std::string>;

// The recorded signals print these as 0, 1, 2, 3 and 5. The fields of a State text are id, stereo,
// fader, master link, mute, solo, cut, mono, global EQ, {source:active} and pre.
constexpr auto kOut1 = MixerOutputID::Channel1;
constexpr auto kOut2 = MixerOutputID::Channel2;
constexpr auto kPhones = MixerOutputID::Channel3;
constexpr auto kUsb12 = MixerOutputID::Channel4;
constexpr auto kUsb4 = MixerOutputID::Channel6;

// The device object's originator id is 1: fader, EQ, mono and link changes show at once; the others wait
// for the device.
using MixerHandlerTest = MixerDevice;

// One call on the facade and the signals it must raise before any report from the device.
struct Step
{
    std::function<void(MixerInterface&)> call;
    Strings raised;
};

TEST_F(MixerHandlerTest, ChannelSettersCacheTheirValueAndShowTheWholeRecordWhereTheOriginatorAllows)
{
    // The steps build on one another and cannot be reordered: each expected record holds what the
    // earlier steps cached. The later mono change shows mute, solo and the sources {1:0,3:1},
    // which raised nothing when they were set, while pre is still 0.
    const Step steps[] = {
        {[](MixerInterface& m) { m.setChannelFaderLevel(kPhones, 0.5f); },
         {"State(2,0,0.5,0,0,0,0,0,0,{},0)"}},
        {[](MixerInterface& m) { m.setChannelGlobalEqState(kPhones, true); },
         {"State(2,0,0.5,0,0,0,0,0,1,{},0)"}},
        {[](MixerInterface& m) { m.setChannelMonoMixdown(kPhones, true); },
         {"State(2,0,0.5,0,0,0,0,1,1,{},0)"}},
        {[](MixerInterface& m) { m.setMasterLvlLinkState(kPhones, true); },
         {"State(2,0,0.5,1,0,0,0,1,1,{},0)"}},
        // Mute, solo and source wait for the device under originator 1, but are cached all the same...
        {[](MixerInterface& m) { m.setChannelMuteState(kPhones, true); }, {}},
        {[](MixerInterface& m) { m.setChannelSoloState(kPhones, true); }, {}},
        {[](MixerInterface& m) { m.setChannelSourceState(kPhones, StereoOutputChannelSource::BT, true); },
         {}},
        {[](MixerInterface& m) { m.setChannelSourceState(kPhones, StereoOutputChannelSource::Mic, false); },
         {}},
        // ... while the pre switch is left to the device's report altogether.
        {[](MixerInterface& m) { m.setChannelPreEnabled(kPhones, true); }, {}},
        {[](MixerInterface& m) { m.setChannelMonoMixdown(kPhones, false); },
         {"State(2,0,0.5,1,1,1,0,0,1,{1:0,3:1},0)"}},
        // Another channel has a record of its own.
        {[](MixerInterface& m) { m.setChannelFaderLevel(kOut1, -3.0f); }, {"State(0,0,-3,0,0,0,0,0,0,{},0)"}},
        // Requests and the setters without a cached value show nothing.
        {[](MixerInterface& m) {
             m.clearMutes();
             m.clearSolos();
             m.resetChannelClipping(kPhones);
             m.requestAllChannelsDisplayState();
             m.setReAmpMode(true);
             m.setMasterVolume(0.25f);
             m.setGlobalUserEq(UserEq::UserEq2);
             m.saveGlobalUserEq(UserEq::UserEq2);
             m.setUserEqName(UserEq::UserEq2, "Bright");
         },
         {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::PrintToString(step.raised));
        const Exchange done = exchange([&] { step.call(mixer()); });
        // Showing nothing does not mean doing nothing: the command must go out in either case.
        EXPECT_FALSE(done.sent.empty()) << "every setter sends whatever it shows";
        EXPECT_EQ(done.raised, step.raised);
    }
}

TEST_F(MixerHandlerTest, TheDevicesEchoOfAChangeShownAtOnceIsSwallowedOnce)
{
    ASSERT_EQ(raisedBy([&] { mixer().setChannelFaderLevel(kPhones, 0.5f); }),
              Strings{"State(2,0,0.5,0,0,0,0,0,0,{},0)"});

    const std::vector<ChannelDisplayState> echo = {channelState(kPhones, 0.5f)};
    // The report carries this client's id and equals the pending record, so it is swallowed and
    // the entry is used up. The same report sent again is therefore shown.
    EXPECT_TRUE(reportStates(echo, 1).empty());
    EXPECT_EQ(reportStates(echo, 1), Strings{"State(2,0,0.5,0,0,0,0,0,0,{},0)"}) << "nothing left pending";

    // Another client's report, or one that differs in any member, is always shown, and leaves the pending
    // change in place for its own echo.
    ASSERT_EQ(raisedBy([&] { mixer().setChannelFaderLevel(kPhones, 0.75f); }).size(), 1u);
    const std::vector<ChannelDisplayState> sameState = {channelState(kPhones, 0.75f)};
    // The values equal the pending change, but ids 2 and 0 are not this client's, so these are no
    // echoes.
    EXPECT_EQ(reportStates(sameState, 2), Strings{"State(2,0,0.75,0,0,0,0,0,0,{},0)"});
    EXPECT_EQ(reportStates(sameState, 0), Strings{"State(2,0,0.75,0,0,0,0,0,0,{},0)"});
    auto withGlobalEq = sameState;
    withGlobalEq[0].set_globaleqactive(true);
    EXPECT_EQ(reportStates(withGlobalEq, 1), Strings{"State(2,0,0.75,0,0,0,0,0,1,{},0)"})
        << "the global EQ switch counts like every other member";
    auto withSource = sameState;
    (*withSource[0].mutable_sourceactive())[0] = false;
    // An entry that says "off" is not the same as no entry: {0:0} differs from the empty map, so
    // the report is shown.
    EXPECT_EQ(reportStates(withSource, 1), Strings{"State(2,0,0.75,0,0,0,0,0,0,{0:0},0)"});
    // The change to 0.75 outlived the four reports before it and is matched only now.
    EXPECT_TRUE(reportStates(sameState, 1).empty());

    // Two changes pending: an echo matches the oldest equal entry, whatever their order.
    ASSERT_EQ(raisedBy([&] {
                  mixer().setChannelFaderLevel(kOut2, 0.1f);
                  mixer().setChannelFaderLevel(kOut2, 0.2f);
              }).size(),
              2u);
    // The echo of the second change comes first. Matching searches the pending entries instead of
    // looking just at the front one, so the echo of 0.1 still finds its entry afterwards.
    EXPECT_TRUE(reportStates({channelState(kOut2, 0.2f)}, 1).empty());
    EXPECT_TRUE(reportStates({channelState(kOut2, 0.1f)}, 1).empty());
    // Both entries are used up, so this equal report is shown.
    EXPECT_EQ(reportStates({channelState(kOut2, 0.2f)}, 1), Strings{"State(1,0,0.2,0,0,0,0,0,0,{},0)"});
}

TEST_F(MixerHandlerTest, AReportOfAChangeNotShownAtOnceIsShownAndReplacesTheCachedRecord)
{
    // Mute waits for the device under originator 1, so its report is not an echo even from this client.
    EXPECT_TRUE(raisedBy([&] { mixer().setChannelMuteState(kUsb12, true); }).empty());
    auto muted = channelState(kUsb12, 0.0f);
    muted.set_muteactive(true);
    EXPECT_EQ(reportStates({muted}, 1), Strings{"State(3,0,0,0,1,0,0,0,0,{},0)"});

    // The device's report replaces the whole cached record, pre switch and source map included.
    ChannelDisplayState full = channelState(kUsb12, 0.3f);
    full.set_isstereo(true);
    full.set_cutactive(true);
    full.set_preenabled(true);
    (*full.mutable_sourceactive())[2] = true;
    EXPECT_EQ(reportStates({full}, 2), Strings{"State(3,1,0.3,0,0,0,1,0,0,{2:1},1)"});
    // The local change starts from the device's record: stereo, fader, cut, source 2 and pre all
    // come from the report, and the EQ switch alone is new.
    EXPECT_EQ(raisedBy([&] { mixer().setChannelGlobalEqState(kUsb12, true); }),
              Strings{"State(3,1,0.3,0,0,0,1,0,1,{2:1},1)"});
}

TEST_F(MixerHandlerTest, AFaderLinkedToTheMasterLevelMovesTheOtherLinkedFaders)
{
    // Returns the signals raised by changing the link, so that a test can check that the change
    // was shown.
    const auto link = [&](MixerOutputID channel, bool linked) {
        return raisedBy([&] { mixer().setMasterLvlLinkState(channel, linked); });
    };
    ASSERT_EQ(link(kOut1, true).size(), 1u);
    ASSERT_EQ(link(kUsb12, true).size(), 1u);
    ASSERT_EQ(link(kUsb4, true).size(), 1u);

    // With outputs 0, 3 and 5 linked, moving 3 sends one command but shows three records: the
    // moved fader first, then the others by rising id.
    const Exchange moved = exchange([&] { mixer().setChannelFaderLevel(kUsb12, 0.8f); });
    EXPECT_EQ(moved.sent, Strings{"setChannelFaderLevel(idEnum=3,level=0.8)"})
        << "the device moves the others";
    EXPECT_EQ(moved.raised, (Strings{"State(3,0,0.8,1,0,0,0,0,0,{},0)", "State(0,0,0.8,1,0,0,0,0,0,{},0)",
                                     "State(5,0,0.8,1,0,0,0,0,0,{},0)"}));
    // The device's reports of all three are echoes.
    std::vector<ChannelDisplayState> echoes;
    for (MixerOutputID channel : {kUsb12, kOut1, kUsb4}) {
        echoes.push_back(channelState(channel, 0.8f));
        // An echo is compared as a whole record, so the link flag has to be set as it is in the
        // cache. Each of the three faders left a pending entry of its own.
        echoes.back().set_linktomasterlvl(true);
    }
    EXPECT_TRUE(reportStates(echoes, 1).empty());

    // An unlinked fader moves alone, and so does a linked one when no other is linked.
    ASSERT_EQ(link(kUsb12, false).size(), 1u);
    EXPECT_EQ(raisedBy([&] { mixer().setChannelFaderLevel(kUsb12, 0.1f); }),
              Strings{"State(3,0,0.1,0,0,0,0,0,0,{},0)"});
    // Output 3 is no longer linked, so moving output 0 takes just output 5 along.
    EXPECT_EQ(raisedBy([&] { mixer().setChannelFaderLevel(kOut1, 0.2f); }),
              (Strings{"State(0,0,0.2,1,0,0,0,0,0,{},0)", "State(5,0,0.2,1,0,0,0,0,0,{},0)"}));
    ASSERT_EQ(link(kUsb4, false).size(), 1u);
    // Output 0 is still linked but has no partner left, so it moves alone.
    EXPECT_EQ(raisedBy([&] { mixer().setChannelFaderLevel(kOut1, 0.3f); }),
              Strings{"State(0,0,0.3,1,0,0,0,0,0,{},0)"});
}

TEST_F(MixerHandlerTest, EqChangesAreShownAtOnceAndAReportAlwaysCarriesAllTenBands)
{
    EXPECT_EQ(raisedBy([&] { mixer().setGlobalEqBandLevel(ZQVGlobalEQBands::_1kHz, 2.5f); }),
              Strings{"Eq({5:2.5},0)"})
        << "before any report only the bands set so far are known";
    // The pending change knows the 1 kHz band alone, and a report with that one band matches it.
    EXPECT_TRUE(
        report(MixerMessageHelper::getGlobalEqDisplayInfoChanged({{ZQVGlobalEQBands::_1kHz, 2.5f}}, 0.0f, 1))
            .empty());

    const std::map<ZQVGlobalEQBands, float> sparse = {{ZQVGlobalEQBands::_31Hz, -1.5f},
                                                      {ZQVGlobalEQBands::_500Hz, 3.0f}};
    const std::string full = "{0:-1.5,1:0,2:0,3:0,4:3,5:0,6:0,7:0,8:0,9:0}";
    // Bands missing from a report become 0 and do not keep the cached value: 1 kHz, band 5, was
    // 2.5 before and is 0 now.
    EXPECT_EQ(report(MixerMessageHelper::getGlobalEqDisplayInfoChanged(sparse, 1.0f, 2)),
              Strings{"Eq(" + full + ",1)"});

    // The cache now holds the completed map; the local change and its echo carry all of it.
    EXPECT_EQ(raisedBy([&] { mixer().setGlobalEqOverallGain(-2.0f); }), Strings{"Eq(" + full + ",-2)"});
    // The echo has to hold all ten bands, since the pending change was made from the completed
    // map.
    std::map<ZQVGlobalEQBands, float> echoed;
    for (unsigned band = 0; band < 10; ++band) {
        echoed[static_cast<ZQVGlobalEQBands>(band)] = 0.0f;
    }
    echoed[ZQVGlobalEQBands::_31Hz] = -1.5f;
    echoed[ZQVGlobalEQBands::_500Hz] = 3.0f;
    const auto echo = [&] {
        return report(MixerMessageHelper::getGlobalEqDisplayInfoChanged(echoed, -2.0f, 1));
    };
    EXPECT_TRUE(echo().empty());
    // The first echo used up the pending change, so the same report is now shown as news.
    EXPECT_EQ(echo(), Strings{"Eq(" + full + ",-2)"});
}

// A change shown at once is only what was asked for: the device's word on it comes with the device's
// report, which is told even where it is the echo that GlobalEqDisplayInfoChanged leaves out.
TEST_F(MixerHandlerTest, EveryEqReportOfTheDeviceIsToldAsTheDevicesWordTheEchoOfAChangeShownAtOnceIncluded)
{
    // Connected in this test and not by the fixture, so the other tests see the shown changes
    // without these extra lines.
    mixer().GlobalEqReported.connect([this](const std::map<ZQVGlobalEQBands, float>& bands, float gain) {
        events.add(zorv::format("Reported(%s,%g)", describeBands(bands).c_str(), static_cast<double>(gain)));
    });
    std::map<ZQVGlobalEQBands, float> flat;
    for (unsigned band = 0; band < 10; ++band) {
        flat[static_cast<ZQVGlobalEQBands>(band)] = 0.5f;
    }
    const std::string flatText = "{0:0.5,1:0.5,2:0.5,3:0.5,4:0.5,5:0.5,6:0.5,7:0.5,8:0.5,9:0.5}";
    // No change is pending here, so the report is both shown and told, in that order.
    EXPECT_EQ(report(MixerMessageHelper::getGlobalEqDisplayInfoChanged(flat, 0.5f, 2)),
              (Strings{"Eq(" + flatText + ",0.5)", "Reported(" + flatText + ",0.5)"}));

    const std::string boostedText = "{0:0.5,1:0.5,2:0.5,3:0.5,4:0.5,5:0.75,6:0.5,7:0.5,8:0.5,9:0.5}";
    EXPECT_EQ(raisedBy([&] { mixer().setGlobalEqBandLevel(ZQVGlobalEQBands::_1kHz, 0.75f); }),
              Strings{"Eq(" + boostedText + ",0.5)"})
        << "shown at once, but not the device's word";
    // Starts from the map the device last reported, because an echo must equal the pending change
    // in all ten bands and in the gain.
    auto boosted = flat;
    boosted[ZQVGlobalEQBands::_1kHz] = 0.75f;
    EXPECT_EQ(report(MixerMessageHelper::getGlobalEqDisplayInfoChanged(boosted, 0.5f, 1)),
              Strings{"Reported(" + boostedText + ",0.5)"})
        << "the echo: not shown again, but now the device's word";

    // A report that lacks bands is told whole, as it is shown.
    EXPECT_EQ(raisedBy([&] { mixer().setGlobalEqOverallGain(0.25f); }),
              Strings{"Eq(" + boostedText + ",0.25)"});
    // The report has this client's id and the requested gain, but its nine missing bands count as
    // 0 where the pending change has 0.5. It is therefore no echo, and both signals are raised
    // with the completed map.
    EXPECT_EQ(report(MixerMessageHelper::getGlobalEqDisplayInfoChanged({{ZQVGlobalEQBands::_1kHz, 0.75f}}, 0.25f, 1)),
              (Strings{"Eq({0:0,1:0,2:0,3:0,4:0,5:0.75,6:0,7:0,8:0,9:0},0.25)",
                       "Reported({0:0,1:0,2:0,3:0,4:0,5:0.75,6:0,7:0,8:0,9:0},0.25)"}));
}

// A channel change shown at once (a fader, an output's global EQ switch) is only what was asked for: the
// device's word on it comes with the device's report, which is told even where it is the echo that
// ChannelDisplayStateChanged leaves out.
TEST_F(MixerHandlerTest,
       EveryChannelReportOfTheDeviceIsToldAsTheDevicesWordTheEchoOfAChangeShownAtOnceIncluded)
{
    // Takes the same arguments as the State signal, so the two texts differ only in the "Reported"
    // prefix.
    mixer().ChannelDisplayStateReported.connect(
        [this](MixerOutputID id, bool isStereo, float fader, bool link, bool mute, bool solo, bool cut,
               bool mono, bool eq, const std::map<StereoOutputChannelSource, bool>& sources, bool pre) {
            events.add("Reported" +
                       describeState(id, isStereo, fader, link, mute, solo, cut, mono, eq, sources, pre));
        });
    EXPECT_EQ(reportStates({channelState(kOut1, 0.5f)}, 2),
              (Strings{"State(0,0,0.5,0,0,0,0,0,0,{},0)", "ReportedState(0,0,0.5,0,0,0,0,0,0,{},0)"}));

    EXPECT_EQ(raisedBy([&] { mixer().setChannelGlobalEqState(kOut1, true); }),
              Strings{"State(0,0,0.5,0,0,0,0,0,1,{},0)"})
        << "shown at once, but not the device's word";
    // The record must repeat the fader level 0.5 as well as the switch; with the switch alone it
    // would not equal the pending record.
    auto switchedOn = channelState(kOut1, 0.5f);
    switchedOn.set_globaleqactive(true);
    EXPECT_EQ(reportStates({switchedOn}, 1), Strings{"ReportedState(0,0,0.5,0,0,0,0,0,1,{},0)"})
        << "the echo: not shown again, but now the device's word";

    // Several channels in one report: each is told.
    EXPECT_EQ(raisedBy([&] { mixer().setChannelFaderLevel(kOut2, 0.25f); }).size(), 1u);
    // Whether a record is an echo is decided for each channel by itself. Output 1 is one, so it is
    // just told, while output 2 has nothing pending and is shown and then told.
    EXPECT_EQ(reportStates({channelState(kOut2, 0.25f), channelState(kPhones, 0.75f)}, 1),
              (Strings{"ReportedState(1,0,0.25,0,0,0,0,0,0,{},0)", "State(2,0,0.75,0,0,0,0,0,0,{},0)",
                       "ReportedState(2,0,0.75,0,0,0,0,0,0,{},0)"}));
}

TEST_F(MixerHandlerTest, RepliesRaiseTheirSignals)
{
    // The message is held by unique_ptr and moved out when it is reported, so the table of cases
    // cannot be const.
    struct Case
    {
        std::unique_ptr<QuarneMessageZQV> message;
        Strings raised;
    };
    ChannelDisplayData a;
    a.set_idenum(0);
    // Above 2147483647, the largest signed 32-bit value, so passing it through an int would show
    // up as a negative number.
    a.set_numblocktimestamp(4000000000u);
    a.set_sumsquaresl(0.25f);
    a.set_clipstatusr(true);
    ChannelDisplayData b;
    b.set_idenum(5);
    b.set_sumsquaresr(1.5f);
    ChannelDisplayData c;
    c.set_idenum(2);
    c.set_clipstatusl(true);
    // One signal is raised per record, in the order of the message: ids 0, 5, 2 are not sorted.
    // Empty lists raise nothing. The user EQs print from zero, so UserEq3 is 2, and an empty EQ
    // name is passed on as it is.
    Case cases[] = {
        {MixerMessageHelper::getChannelDisplayDataChanged({a, b, c}),
         {"Data(0,4000000000,0.25,0,0,1)", "Data(5,0,0,1.5,0,0)", "Data(2,0,0,0,1,0)"}},
        {MixerMessageHelper::getChannelDisplayDataChanged({}), {}},
        {MixerMessageHelper::getChannelDisplayStateChanged({}, 1), {}},
        {MixerMessageHelper::getReAmpModeChanged(true), {"ReAmpModeChanged(1)"}},
        {MixerMessageHelper::getReAmpModeChanged(false), {"ReAmpModeChanged(0)"}},
        {MixerMessageHelper::getMasterLevelInfoChanged(-6.5f), {"MasterVolumeLevelChanged(-6.5)"}},
        {MixerMessageHelper::getUserEqSaved(UserEq::UserEq3), {"GlobalUserEqSaved(2)"}},
        {MixerMessageHelper::getUserEqSet(UserEq::UserEq4), {"GlobalUserEqSet(3)"}},
        {MixerMessageHelper::getUserEqNamesChanged("Flat", "", "Bright", "Dark"),
         {"UserEqNamesChanged(Flat,,Bright,Dark)"}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.raised));
        EXPECT_EQ(report(std::move(c.message)), c.raised);
    }
}

TEST_F(MixerHandlerTest, EachErrorCodeRaisesItsSignal)
{
    // Codes 13 to 16 raise signals named after their number. Code 17 has a name again, so the
    // named codes are not one unbroken range.
    const std::map<uint32_t, std::string> named = {
        {1, "clearMutesFailed"},
        {2, "clearSolosFailed"},
        {3, "resetChannelClippingFailed"},
        {4, "setChannelFaderLevelFailed"},
        {5, "setChannelGlobalEqStateFailed"},
        {6, "setChannelMonoMixdownFailed"},
        {7, "setChannelMuteStateFailed"},
        {8, "setChannelSoloStateFailed"},
        {9, "setChannelSourceStateFailed"},
        {10, "setGlobalEqBandLevelFailed"},
        {11, "setGlobalEqOverallGainFailed"},
        {12, "setReampModeFailed"},
        {13, "mixerError13"},
        {14, "mixerError14"},
        {15, "mixerError15"},
        {16, "mixerError16"},
        {17, "setChannelPreEnabledFailed"},
    };
    // Adds 0, 18 and the largest value to the table's codes; they are not in the map, so no signal
    // is expected.
    for (uint32_t code :
         {0u, 1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(code);
        const auto raised = report(MixerMessageHelper::getMixerErrorMessage(static_cast<MixerError>(code)));
        const auto name = named.find(code);
        EXPECT_EQ(raised, name == named.end() ? Strings{} : Strings{name->second});
    }
    EXPECT_FALSE(log.contains("Handlers/MixerHandler")) << "unknown codes are not logged";
    EXPECT_FALSE(log.contains("Received unexpected message type"));
}

TEST_F(MixerHandlerTest, CommandsAndUnsetMessagesFromTheDeviceAreLoggedAndIgnored)
{
    std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
    messages.push_back(MixerMessageHelper::getAllChannelsDisplayDataRequest());
    messages.push_back(MixerMessageHelper::getSetChannelFaderLevel(kOut1, 0.5f));
    messages.push_back(MixerMessageHelper::getSetUserEqName(UserEq::UserEq1, "x"));
    auto empty = std::make_unique<QuarneMessageZQV>();
    // Selects the mixer part of the envelope without setting a message in it, which is logged as
    // type 0.
    empty->mutable_mixermessage();
    messages.push_back(std::move(empty));

    EXPECT_TRUE(report(std::move(messages)).empty());
    for (unsigned type : {1u, 18u, 31u, 0u}) {
        // The line break belongs to the searched text: without it "Type: 1" would also be found in
        // "Type: 18" and the count would be 2.
        EXPECT_EQ(
            log.count(zorv::format(
                "Received unexpected message type while waiting for control message. Type: %u\n", type)),
            1u)
            << type;
    }
    EXPECT_TRUE(log.contains("Handlers/MixerHandler"));
    EXPECT_TRUE(log.contains("MixerHandler: Received setChannelFaderLevel"));
    // Nothing reached the cache: the next local change shows the channel as it was.
    EXPECT_EQ(raisedBy([&] { mixer().setChannelMonoMixdown(kOut1, true); }),
              Strings{"State(0,0,0,0,0,0,0,1,0,{},0)"});
}

TEST_F(MixerHandlerTest, ChannelsOutsideTheSixOutputsNeverReachTheCache)
{
    // The first id past the six outputs, which are 0 to 5. A record looked up with it must not be
    // created or touched.
    const auto bad = static_cast<MixerOutputID>(6);
    const Exchange set = exchange([&] {
        mixer().setChannelFaderLevel(bad, 0.5f);
        mixer().setChannelMuteState(static_cast<MixerOutputID>(0xFFFFFFFFu), true);
    });
    EXPECT_EQ(set.sent, (Strings{"setChannelFaderLevel(idEnum=6,level=0.5)",
                                 "setChannelMuteState(idEnum=4294967295,mute=true)"}))
        << "whether the channel exists is the device's to say";
    // The commands were sent, but without a cached record there is nothing to show.
    EXPECT_TRUE(set.raised.empty());

    // A report's other records are still handled.
    EXPECT_EQ(reportStates({channelState(bad, 1.0f), channelState(kOut2, 0.4f)}, 2),
              Strings{"State(1,0,0.4,0,0,0,0,0,0,{},0)"});
    EXPECT_TRUE(log.contains("Mixer channel 6 is not one of the device's outputs"));
}

TEST_F(MixerHandlerTest, ReportsAreLoggedFieldByField)
{
    // Logged with two decimals: 0.125 lies exactly between two values and prints as 0.12.
    ChannelDisplayState state = channelState(kPhones, 0.125f);
    state.set_isstereo(true);
    state.set_preenabled(true);
    ChannelDisplayData data;
    data.set_idenum(4);
    data.set_numblocktimestamp(17);
    data.set_sumsquaresl(0.5f);
    data.set_clipstatusl(true);
    std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
    messages.push_back(MixerMessageHelper::getChannelDisplayStateChanged({state}, 2));
    messages.push_back(MixerMessageHelper::getChannelDisplayDataChanged({data}));
    messages.push_back(
        MixerMessageHelper::getGlobalEqDisplayInfoChanged({{ZQVGlobalEQBands::_16kHz, -4.0f}}, 1.5f, 2));
    // Each of the three messages raises one signal.
    ASSERT_EQ(report(std::move(messages)).size(), 3u);

    // The text is matched up to its closing brace, so it also pins down which fields are logged:
    // the cut switch and the sources are not among them.
    EXPECT_TRUE(
        log.contains("handleChannelDisplayStateChanged: { id: 2, isStereo: true, faderLevel: 0.12, "
                     "linkToMasterLvl: false, muteActive: false, soloActive: false, monoOutActive: false, "
                     "globalEqActive: false, preEnabled: true }"));
    EXPECT_TRUE(
        log.contains("handleChannelDisplayDataChanged: { id: 4, numBlockTimestamp: 17, sumSquaresL: 0.50, "
                     "sumSquaresR: 0.00, clipStatusL: true, clipStatusR: false }"));
    // The report named the 16 kHz band alone; the log shows the completed map, with 0.00 for the
    // other nine bands.
    EXPECT_TRUE(log.contains("handleGlobalEqDisplayInfoChanged: { overallGain: 1.50, 31Hz: 0.00, 62Hz: 0.00, "
                             "125Hz: 0.00, 250Hz: 0.00, 500Hz: 0.00, 1kHz: 0.00, 2kHz: 0.00, 4kHz: 0.00, "
                             "8kHz: 0.00, 16kHz: -4.00 }"));
}

// The device object's originator id is always 1; the other ids are tried on a handler built beside one,
// with a server link over queues of its own and the models the handler is given.
class MixerOriginatorTest : public HandlerBesideDeviceTest
{
protected:
    void SetUp() override
    {
        serverComm.setClientId(0);
        // There is no device between the two here: the signals are recorded from the facade this
        // handler was given.
        recordSignals(facade, events);
    }

    // What a step raised; the handler runs on this thread here, so its signals are raised before it returns.
    Strings raisedBy(const std::function<void()>& step)
    {
        step();
        // The marker closes the step, so a step that raised nothing gives an empty list instead of
        // a wait.
        events.add("end");
        return events.takeUntil("end");
    }

    Strings reportStates(const std::vector<ChannelDisplayState>& states, int originatorId)
    {
        // The message is a temporary that lives until the handler call returns, which is long
        // enough because the handler runs on this thread.
        return raisedBy([&] {
            handler.handleMixerMessage(
                MixerMessageHelper::getChannelDisplayStateChanged(states, originatorId)->mixermessage());
        });
    }

    // Each of these two is given a reference to the other. Members are built in the order they are
    // declared, so the handler does not exist yet while the facade is constructed, and the
    // facade's constructor may do no more than keep the reference.
    MixerInterface facade{handler, commandQueue};
    MixerHandler handler{serverComm, facade, models()};
    EventLog events;
};

TEST_F(MixerOriginatorTest, UnderOriginatorThreeEveryChannelChangeIsShownAtOnceAndItsEchoSwallowed)
{
    currentPresetModel.originatorId = 3;
    // Under originator 1 mute, solo and source raised nothing; under 3 each is shown and leaves a
    // pending entry. The records add up, from mute alone to mute, solo and source 2.
    EXPECT_EQ(raisedBy([&] { handler.setChannelMuteState(kOut2, true); }),
              Strings{"State(1,0,0,0,1,0,0,0,0,{},0)"});
    EXPECT_EQ(raisedBy([&] { handler.setChannelSoloState(kOut2, true); }),
              Strings{"State(1,0,0,0,1,1,0,0,0,{},0)"});
    EXPECT_EQ(raisedBy([&] { handler.setChannelSourceState(kOut2, StereoOutputChannelSource::Aux, true); }),
              Strings{"State(1,0,0,0,1,1,0,0,0,{2:1},0)"});
    // The pre switch waits for the device under this originator too.
    EXPECT_TRUE(raisedBy([&] { handler.setChannelPreEnabled(kOut2, true); }).empty());

    // Holds mute alone, so it equals the first of the three pending records and not the later
    // ones, which also have solo set.
    ChannelDisplayState echo = channelState(kOut2, 0.0f);
    echo.set_muteactive(true);
    EXPECT_EQ(reportStates({echo}, 1), Strings{"State(1,0,0,0,1,0,0,0,0,{},0)"}) << "not this client's id";
    EXPECT_TRUE(reportStates({echo}, 3).empty());
    // The matching entry went with the report before, so this one is shown.
    EXPECT_EQ(reportStates({echo}, 3), Strings{"State(1,0,0,0,1,0,0,0,0,{},0)"});
}

TEST_F(MixerOriginatorTest, UnderAnyOtherOriginatorNothingIsShownBeforeTheDeviceReportsIt)
{
    // The values around 1 and 3, and a negative one: the two ids count singly, not as a range or a
    // lower limit.
    for (int originatorId : {0, 2, 4, -1}) {
        SCOPED_TRACE(originatorId);
        currentPresetModel.originatorId = originatorId;
        EXPECT_TRUE(raisedBy([&] {
                        handler.setChannelFaderLevel(kOut1, 0.5f);
                        handler.setMasterLvlLinkState(kOut1, true);
                        handler.setChannelMuteState(kOut1, true);
                        handler.setGlobalEqBandLevel(ZQVGlobalEQBands::_62Hz, 1.0f);
                        handler.setGlobalEqOverallGain(2.0f);
                    }).empty());
        // Its own id gives no echo to swallow either.
        ChannelDisplayState state = channelState(kOut1, 0.5f);
        state.set_linktomasterlvl(true);
        state.set_muteactive(true);
        // The report equals what was asked for and carries the current id, but nothing was shown
        // and so nothing is pending; it has to be shown.
        EXPECT_EQ(reportStates({state}, originatorId), Strings{"State(0,0,0.5,1,1,0,0,0,0,{},0)"});
    }
}

TEST_F(MixerOriginatorTest, ChangesTheDeviceNeverEchoesDoNotPileUpWithoutBound)
{
    currentPresetModel.originatorId = 1;
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    // A NaN level equals nothing, so its echo can never match.
    ASSERT_EQ(raisedBy([&] { handler.setChannelFaderLevel(kOut1, kNaN); }).size(), 1u);
    EXPECT_EQ(reportStates({channelState(kOut1, kNaN)}, 1).size(), 1u);

    // With the NaN entry this makes two more than the limit. The NaN entry and level 0 are pushed
    // out, and levels 1 to kMaxPendingStates remain.
    for (size_t i = 0; i < MixerHandler::kMaxPendingStates + 1; ++i) {
        handler.setChannelFaderLevel(kOut1, static_cast<float>(i));
    }
    // Takes away the signals the loop raised, which would otherwise be counted with those of the
    // next report.
    raisedBy([] {});
    // The oldest was forgotten to make room, so its echo is shown; the newest is still pending.
    EXPECT_EQ(reportStates({channelState(kOut1, 0.0f)}, 1).size(), 1u);
    // Level 1 is now the oldest entry still held, so together with the newest it marks both ends
    // of what the list kept.
    EXPECT_TRUE(reportStates({channelState(kOut1, 1.0f)}, 1).empty());
    EXPECT_TRUE(
        reportStates({channelState(kOut1, static_cast<float>(MixerHandler::kMaxPendingStates))}, 1).empty());
}

} // namespace
} // namespace zorv::test::mixer
