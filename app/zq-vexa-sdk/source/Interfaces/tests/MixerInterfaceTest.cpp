/*
 * Checks the mixer facade from both ends: which messages its calls put on the link, and which
 * display signals come back. The tests run their calls inside exchange(), which hands back the
 * sent messages and the raised signals as lists of text, so order and number are compared along
 * with content. Besides the plain mapping of calls to messages, they cover arguments that change
 * or die after the call, a long burst, and the thread the handlers run on.
 */
#include "Interfaces/MixerInterface.h"
#include "Handlers/tests/MixerTestDevice.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace zorv::test::mixer {
namespace {

using Strings = std::vector<std::string>;
using MixerInterfaceTest = MixerDevice;

struct Operation
{
    std::function<void(MixerInterface&)> call;
    // Also serves as the trace text of the row, so a failure names the message it was about.
    std::string sent;
};

// Channel names count from one while the ids in the messages count from zero, so Channel5 is
// expected as idEnum=4. The same holds for the user EQs: UserEq4 becomes userEqEnum=3.
TEST_F(MixerInterfaceTest, EveryOperationSendsItsMessageWithItsArguments)
{
    const Operation operations[] = {
        {[](MixerInterface& m) { m.clearMutes(); }, "clearMutes(dummy=true)"},
        {[](MixerInterface& m) { m.clearSolos(); }, "clearSolos(dummy=true)"},
        {[](MixerInterface& m) { m.requestAllChannelsDisplayData(); },
         "allChannelsDisplayDataRequest(dummy=true)"},
        {[](MixerInterface& m) { m.requestAllChannelsDisplayState(); },
         "allChannelsDisplayStateRequest(dummy=true)"},
        {[](MixerInterface& m) { m.requestGlobalEqDisplayInfo(); }, "globalEqDisplayInfoRequest(dummy=true)"},
        {[](MixerInterface& m) { m.requestReAmpMode(); }, "reAmpModeRequest(dummy=true)"},
        {[](MixerInterface& m) { m.requestMasterVolumeLevel(); }, "masterLevelInfoRequest(dummy=true)"},
        {[](MixerInterface& m) { m.resetChannelClipping(MixerOutputID::Channel5); },
         "resetChannelClipping(idEnum=4)"},
        {[](MixerInterface& m) { m.setChannelFaderLevel(MixerOutputID::Channel2, -12.5f); },
         "setChannelFaderLevel(idEnum=1,level=-12.5)"},
        {[](MixerInterface& m) { m.setChannelGlobalEqState(MixerOutputID::Channel3, true); },
         "setChannelGlobalEqState(idEnum=2,globalEqActive=true)"},
        {[](MixerInterface& m) { m.setChannelMonoMixdown(MixerOutputID::Channel4, true); },
         "setChannelMonoMixdown(idEnum=3,monoOutActive=true)"},
        {[](MixerInterface& m) { m.setChannelMuteState(MixerOutputID::Channel5, true); },
         "setChannelMuteState(idEnum=4,mute=true)"},
        {[](MixerInterface& m) { m.setChannelSoloState(MixerOutputID::Channel6, true); },
         "setChannelSoloState(idEnum=5,solo=true)"},
        {[](MixerInterface& m) { m.setChannelPreEnabled(MixerOutputID::Channel1, true); },
         "setChannelPreEnabled(idEnum=0,enabled=true)"},
        {[](MixerInterface& m) {
             m.setChannelSourceState(MixerOutputID::Channel2, StereoOutputChannelSource::BT, true);
         },
         "setChannelSourceState(idEnum=1,sourceEnum=3,isActive=true)"},
        {[](MixerInterface& m) { m.setGlobalEqBandLevel(ZQVGlobalEQBands::_16kHz, 4.5f); },
         "setGlobalEqBandLevel(bandEnum=9,level=4.5)"},
        {[](MixerInterface& m) { m.setGlobalEqOverallGain(-3.25f); }, "setGlobalEqOverallGain(level=-3.25)"},
        {[](MixerInterface& m) { m.setReAmpMode(true); }, "setReAmpMode(isActive=true)"},
        {[](MixerInterface& m) { m.setMasterVolume(0.75f); }, "SetMasterLevel(masterLevel=0.75)"},
        {[](MixerInterface& m) { m.setMasterLvlLinkState(MixerOutputID::Channel3, true); },
         "setChannelMasterLvlLinkState(idEnum=2,isActive=true)"},
        {[](MixerInterface& m) { m.setGlobalUserEq(UserEq::UserEq4); }, "setUserEq(userEqEnum=3)"},
        {[](MixerInterface& m) { m.saveGlobalUserEq(UserEq::UserEq2); }, "saveUserEq(userEqEnum=1)"},
        {[](MixerInterface& m) { m.setUserEqName(UserEq::UserEq1, "Live room"); },
         "setUserEqName(userEqEnum=0,name=\"Live room\")"},
        // The flags travel as given, not as a fixed "on".
        {[](MixerInterface& m) { m.setChannelGlobalEqState(MixerOutputID::Channel3, false); },
         "setChannelGlobalEqState(idEnum=2,globalEqActive=false)"},
        {[](MixerInterface& m) { m.setChannelMonoMixdown(MixerOutputID::Channel4, false); },
         "setChannelMonoMixdown(idEnum=3,monoOutActive=false)"},
        {[](MixerInterface& m) { m.setChannelMuteState(MixerOutputID::Channel5, false); },
         "setChannelMuteState(idEnum=4,mute=false)"},
        {[](MixerInterface& m) { m.setChannelSoloState(MixerOutputID::Channel6, false); },
         "setChannelSoloState(idEnum=5,solo=false)"},
        {[](MixerInterface& m) { m.setChannelPreEnabled(MixerOutputID::Channel1, false); },
         "setChannelPreEnabled(idEnum=0,enabled=false)"},
        {[](MixerInterface& m) {
             // Zero and false are written out in this text form, so the row can tell a false flag
             // from a missing one.
             m.setChannelSourceState(MixerOutputID::Channel2, StereoOutputChannelSource::Instrument, false);
         },
         "setChannelSourceState(idEnum=1,sourceEnum=0,isActive=false)"},
        {[](MixerInterface& m) { m.setReAmpMode(false); }, "setReAmpMode(isActive=false)"},
        {[](MixerInterface& m) { m.setMasterLvlLinkState(MixerOutputID::Channel3, false); },
         "setChannelMasterLvlLinkState(idEnum=2,isActive=false)"},
    };
    for (const Operation& operation : operations) {
        SCOPED_TRACE(operation.sent);
        // One exchange per row: comparing with a one-element list fails on a missing message as
        // well as on an extra one.
        EXPECT_EQ(exchange([&] { operation.call(mixer()); }).sent, Strings{operation.sent});
    }
    EXPECT_TRUE(log.contains("MixerHandler: Sending setChannelFaderLevel { idEnum: 1 level: -12.5 }"));
}

TEST_F(MixerInterfaceTest, ANameIsSentAsItWasAtTheCall)
{
    // Long enough to live on the heap rather than inside the string.
    auto name = std::make_unique<std::string>("A user EQ for the small room with the carpet");
    // Copied up front, because name is destroyed before the comparison takes place.
    const std::string expected = *name;
    std::string reused = "Flat";
    const Exchange done = exchange([&] {
        mixer().setUserEqName(UserEq::UserEq3, *name);
        // Frees the text straight after the call, so a message built later from a kept reference
        // could not rely on it.
        name.reset();
        mixer().setUserEqName(UserEq::UserEq4, reused);
        // Overwrites the string instead of destroying it: a late read would give "changed" where
        // "Flat" is expected.
        reused = "changed";
    });
    EXPECT_EQ(done.sent, (Strings{"setUserEqName(userEqEnum=2,name=\"" + expected + "\")",
                                  "setUserEqName(userEqEnum=3,name=\"Flat\")"}));
}

// Mixes two commands so that their relative order counts: even steps move the fader of Channel1,
// odd steps set the master volume. That makes 150 fader messages, each with one state signal
// expected, and 150 master messages with none.
TEST_F(MixerInterfaceTest, ABurstOfCommandsIsSentWholeAndInOrderWithOneEchoPerShownChange)
{
    Strings expectedSent;
    Strings expectedRaised;
    const Exchange done = exchange([&] {
        for (unsigned i = 0; i < 300; ++i) {
            if (i % 2 == 0) {
                // The same level twice in a row is sent and shown twice.
                const float level = static_cast<float>(i / 4);
                // Integer division keeps a level for two fader steps: i = 4 and i = 6 both give 1,
                // and the last one, i = 298, gives 74.
                mixer().setChannelFaderLevel(MixerOutputID::Channel1, level);
                expectedSent.push_back(
                    zorv::format("setChannelFaderLevel(idEnum=0,level=%g)", static_cast<double>(level)));
                // The first field is the channel, zero for Channel1, and the third is the level.
                // The others are expected to stay zero or empty throughout.
                expectedRaised.push_back(
                    zorv::format("State(0,0,%g,0,0,0,0,0,0,{},0)", static_cast<double>(level)));
            } else {
                // Every odd step has a value of its own, from 1 to 299, so a lost or swapped
                // message shows up. Whole numbers this small are exact as float, which lets %u
                // build the expected text.
                mixer().setMasterVolume(static_cast<float>(i));
                expectedSent.push_back(zorv::format("SetMasterLevel(masterLevel=%u)", i));
            }
        }
    });
    EXPECT_EQ(done.sent, expectedSent);
    EXPECT_EQ(done.raised, expectedRaised);
}

TEST_F(MixerInterfaceTest, ChangesShownAtOnceAreStillRaisedOnTheWorkerThread)
{
    // Filled by the handlers on another thread without a lock, and read here once exchange() has
    // returned.
    std::vector<std::thread::id> raisedOn;
    mixer().ChannelDisplayStateChanged.connect(
        [&raisedOn](MixerOutputID, bool, float, bool, bool, bool, bool, bool, bool,
                    const MixerInterface::SourceStates&,
                    bool) { raisedOn.push_back(std::this_thread::get_id()); });
    mixer().GlobalEqDisplayInfoChanged.connect([&raisedOn](const MixerInterface::BandLevels&, float) {
        raisedOn.push_back(std::this_thread::get_id());
    });
    const Exchange done = exchange([&] {
        mixer().setChannelMonoMixdown(MixerOutputID::Channel2, true);
        mixer().setGlobalEqOverallGain(1.0f);
    });
    // Both counts must stop the test if wrong, since the loop below would pass on an empty list
    // without having compared a thread.
    ASSERT_EQ(done.raised.size(), 2u);
    ASSERT_EQ(raisedOn.size(), 2u);
    for (const std::thread::id& id : raisedOn) {
        // Rules out the test's own thread; it does not demand that the two ids be equal.
        EXPECT_NE(id, std::this_thread::get_id());
    }
}

} // namespace
} // namespace zorv::test::mixer
