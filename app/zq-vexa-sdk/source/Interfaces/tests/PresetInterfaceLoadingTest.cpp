#include "Connection/CalvexVexa.h"
#include "Connection/ConnectionManager.h"
#include "Connection/tests/FakeClock.h"
#include "Connection/tests/ScriptedDeviceTest.h"
#include "DemoDevice/DemoDevice.h"
#include "Interfaces/PresetInterface.h"
#include "Interfaces/tests/PresetFacadeTest.h"
#include "Interfaces/tests/SimulatedDeviceSession.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-utility/testing/Lz4Text.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace zorv::test {
namespace {

using Strings = std::vector<std::string>;

// The signals a preset load raises, written out with their arguments.
void recordLoading(PresetInterface& facade, EventLog& events)
{
    facade.PresetLoaded.connect([&events](TabType tab, unsigned setlist, unsigned setlistSong, unsigned song,
                                          unsigned songPreset, unsigned preset, bool sync) {
        events.add(zorv::format("PresetLoaded(%u,%u,%u,%u,%u,%u,%d)", static_cast<unsigned>(tab), setlist,
                                setlistSong, song, songPreset, preset, sync ? 1 : 0));
    });
    facade.CurrentPresetInfoChanged.connect([&events](const std::string& name, bool dirty, bool favorite) {
        events.add(zorv::format("CurrentPresetInfoChanged(%s,%d,%d)", name.c_str(), dirty ? 1 : 0,
                                favorite ? 1 : 0));
    });
    facade.CurrentPresetDataReceived.connect(
        [&events](const std::string& json) { events.add("CurrentPresetDataReceived(" + json + ")"); });
    facade.SignalChainUpdated.connect([&events](const SignalChain& chain, bool sceneLoaded) {
        events.add(zorv::format("SignalChainUpdated(%zu,%d)",
                                chain.guitarGroups.empty() ? 0 : chain.guitarGroups[0].size(),
                                sceneLoaded ? 1 : 0));
    });
    facade.FootswitchAssignmentsChanged.connect(
        [&events](const FootswitchAssignments&) { events.add("FootswitchAssignmentsChanged"); });
    facade.ExpPedalAssignmentsUpdated.connect(
        [&events](const ExpPedalAssignments&) { events.add("ExpPedalAssignmentsUpdated"); });
    facade.onLoadMidiMsgAssignmentsUpdated.connect(
        [&events](const OnLoadMidiMsgAssignments&) { events.add("onLoadMidiMsgAssignmentsUpdated"); });
    facade.loadPresetFailed.connect([&events] { events.add("loadPresetFailed"); });
}

// The loading and current-preset commands of the facade of a connected device object, with a scripted
// device at the other end of the link.
class PresetFacadeLoading : public PresetFacadeTest
{
protected:
    void SetUp() override
    {
        startDevice();
        recordLoading(facade(), events);
        recordLoopbacks();
        ASSERT_NO_FATAL_FAILURE(connectAndSync());
        report(std::vector<std::unique_ptr<QuarneMessageZQV>>{});
    }
};

TEST_F(PresetFacadeLoading, EachTabLoadsWithItsOwnSlotsAndTheRestZero)
{
    // Zero fields are left out of the debug text: a slot that shows up here was sent non-zero.
    const std::vector<CommandRow> rows = {
        {[](PresetInterface& f) { f.loadUserPreset(7); }, "loadPreset { tabEnum: 1 presetSlot: 7 }"},
        {[](PresetInterface& f) { f.loadFavoritePreset(5); }, "loadPreset { tabEnum: 2 presetSlot: 5 }"},
        {[](PresetInterface& f) { f.loadFactoryPreset(12); }, "loadPreset { tabEnum: 4 presetSlot: 12 }"},
        {[](PresetInterface& f) { f.loadCloudPreset(9); }, "loadPreset { tabEnum: 3 presetSlot: 9 }"},
        {[](PresetInterface& f) { f.loadSongPreset(3, 4, 5); },
         "loadPreset { tabEnum: 5 songSlot: 3 songPresetSlot: 4 presetSlot: 5 }"},
        {[](PresetInterface& f) { f.loadSetlistSongPreset(1, 2, 3, 4, 5); },
         "loadPreset { tabEnum: 6 setlistSlot: 1 setlistSongSlot: 2 songSlot: 3 songPresetSlot: 4 "
         "presetSlot: "
         "5 }"},
        {[](PresetInterface& f) { f.loadCloudPresetDetached(R"({"name":"From the cloud"})"); },
         "loadPresetDetached { tabEnum: 3 }"},
        {[](PresetInterface& f) { f.getCurrentPresetInfo(); }, "currentPresetInfoRequest { dummy: true }"},
        {[](PresetInterface& f) { f.getCurrentPresetData(); },
         "currentPresetDataJsonRequest { dummy: true }"},
    };
    auto messages = commands([&] {
        for (const CommandRow& row : rows) {
            row.call(facade());
        }
    });
    Strings sent;
    std::string detachedJson;
    for (auto& message : messages) {
        PresetMessage& preset = *message->mutable_presetmessage();
        if (preset.has_loadpresetdetached()) {
            // The document goes out as one LZ4 block; the rest of the message is compared below.
            detachedJson = expanded(preset.loadpresetdetached().presetjson());
            preset.mutable_loadpresetdetached()->clear_presetjson();
        }
        sent.push_back(preset.ShortDebugString());
    }
    Strings expected;
    for (const CommandRow& row : rows) {
        expected.push_back(row.sent);
    }
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(detachedJson, R"({"name":"From the cloud"})");
    // Nothing is shown before the device answers.
    EXPECT_TRUE(events.take().empty());
}

TEST_F(PresetFacadeLoading, TheDevicesAnswersReachTheirSignals)
{
    commands([&] {
        facade().loadSetlistSongPreset(1, 2, 3, 4, 5);
        facade().getCurrentPresetInfo();
        facade().getCurrentPresetData();
    });
    std::vector<std::unique_ptr<QuarneMessageZQV>> answers;
    answers.push_back(PresetMessageHelper::getPresetLoaded(TabType::Setlists, 1, 2, 3, 4, 5, true));
    answers.push_back(PresetMessageHelper::getCurrentPresetInfoChanged("Lead", true, true));
    answers.push_back(
        PresetMessageHelper::getCurrentPresetDataJsonResponse(compressed(R"({"b": [1, 2], "a": "x"})")));
    // An answer that is no JSON document still reaches the caller, as an empty text.
    answers.push_back(PresetMessageHelper::getCurrentPresetDataJsonResponse(compressed("{\"a\":")));
    // One that does not expand at all is dropped with an error line.
    answers.push_back(PresetMessageHelper::getCurrentPresetDataJsonResponse("\xff\xff\xff"));
    answers.push_back(PresetMessageHelper::getPresetErrorMessage(PresetError::LoadPresetFailed));
    EXPECT_EQ(report(std::move(answers)),
              (Strings{"PresetLoaded(6,1,2,3,4,5,1)", "CurrentPresetInfoChanged(Lead,1,1)",
                       R"(CurrentPresetDataReceived({"b":[1,2],"a":"x"}))", "CurrentPresetDataReceived()",
                       "loadPresetFailed"}));
}

// The simulated device loads from its own preset list and answers like the device: the load is reported,
// then the new preset's info and chain.
TEST(PresetFacadeLoadingSimulatedDevice, ALoadedPresetBecomesTheCurrentOne)
{
    SimulatedDeviceSession session(std::make_shared<FakeClock>());
    CalvexVexa* device = session.connect();
    ASSERT_NE(device, nullptr);

    EventLog events;
    PresetInterface& facade = device->mPresetInterface;
    recordLoading(facade, events);
    device->mTestInterface.LoopbackReceived.connect(
        [&events](const std::string& text) { events.add("Loopback(" + text + ")"); });

    facade.loadUserPreset(3);
    device->mTestInterface.loopback("loaded");
    EXPECT_EQ(events.takeUntil("Loopback(loaded)"),
              (Strings{"PresetLoaded(1,0,0,0,0,3,1)", "CurrentPresetInfoChanged(Guitar Parallel 1,0,0)",
                       "SignalChainUpdated(1,0)", "FootswitchAssignmentsChanged",
                       "ExpPedalAssignmentsUpdated", "onLoadMidiMsgAssignmentsUpdated"}));

    // The device keeps what was loaded: asked again, it names the same preset.
    facade.getCurrentPresetInfo();
    facade.loadUserPreset(999);
    device->mTestInterface.loopback("asked");
    EXPECT_EQ(events.takeUntil("Loopback(asked)"),
              (Strings{"CurrentPresetInfoChanged(Guitar Parallel 1,0,0)", "PresetLoaded(1,0,0,0,0,3,0)",
                       "loadPresetFailed"}));
}

} // namespace
} // namespace zorv::test
