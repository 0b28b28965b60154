#include "Connection/CalvexVexa.h"
#include "Connection/ConnectionManager.h"
#include "Connection/tests/DeviceTestSupport.h"
#include "Connection/tests/FakeClock.h"
#include "Interfaces/PresetInterface.h"
#include "dsp4-utility/QuarneDebug.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace zorv::test {
namespace {

// A device object whose worker runs, with nobody on the other end of its link: enough to have its preset
// facade and a worker thread to emit on.
class PresetInterfaceSignalsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        device = std::make_unique<CalvexVexa>(manager, makeDemoPipeline(toDevice, fromDevice));
    }

    void TearDown() override { device.reset(); }

    PresetInterface& facade() { return device->mPresetInterface; }

    // Runs `work` on the device worker and returns that thread's id once it has run.
    std::thread::id onWorker(std::function<void()> work)
    {
        Inbox<std::thread::id> done;
        device->getCommandQueue().enqueue([&done, work = std::move(work)] {
            work();
            done.push(std::this_thread::get_id());
        });
        EXPECT_TRUE(done.waitForSize(1));
        return done.values().empty() ? std::thread::id() : done.values().front();
    }

    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    ConnectionManager manager{ConnectionManager::Options{clock, {}, {}}};
    FrameQueue toDevice;
    FrameQueue fromDevice;
    std::unique_ptr<CalvexVexa> device;
};

// What a slot saw, and on which thread.
struct Received
{
    std::thread::id thread;
    std::string text;
};

TEST_F(PresetInterfaceSignalsTest, SlotsConnectedElsewhereRunOnTheWorkerWithTheArgumentsIntact)
{
    Inbox<Received> inbox;
    const FootswitchFunction* passedFunction = nullptr;
    const FootswitchFunction* receivedFunction = nullptr;
    std::vector<ScopedSignalConnection> connections;

    // Subscribe from a thread that is neither the test's nor the worker's, as the application's bridge does.
    std::thread subscriber([&] {
        auto note = [&inbox](std::string text) { inbox.push({std::this_thread::get_id(), std::move(text)}); };
        connections.emplace_back(facade().PresetLoaded.connect(
            [note](TabType tab, unsigned a, unsigned b, unsigned c, unsigned d, unsigned e, bool sync) {
                note(zorv::format("PresetLoaded %u %u %u %u %u %u %d", static_cast<unsigned>(tab), a, b, c, d,
                                  e, sync));
            }));
        connections.emplace_back(facade().ParameterChanged.connect(
            [note](std::string group, std::string node, std::string parameter, DisplayDataVariant data,
                   bool isLocal) {
                const auto* knob = std::get_if<KnobDisplayData>(&data);
                note(zorv::format("ParameterChanged %s %s %s %s %s %.2f %s %d", group.c_str(), node.c_str(),
                                  parameter.c_str(), knob ? knob->displayValue.name32.c_str() : "-",
                                  knob ? knob->displayValue.name8.c_str() : "-",
                                  knob ? static_cast<double>(knob->position) : -1.0,
                                  knob ? knob->units.c_str() : "-", isLocal));
            }));
        connections.emplace_back(facade().FootswitchAssignmentChanged.connect(
            [note, &receivedFunction](FootswitchAddress address, unsigned index,
                                      const FootswitchFunction& function) {
                receivedFunction = &function;
                const auto* pc = std::get_if<FtswMidiPCFunction>(&function);
                note(zorv::format("FootswitchAssignmentChanged %u %u %u %u", static_cast<unsigned>(address),
                                  index, pc ? pc->channel : 99u, pc ? pc->pc : 99u));
            }));
        connections.emplace_back(
            facade().FavoriteListEntriesChanged.connect([note](std::vector<FavoriteSlot> slots) {
                std::string text = "FavoriteListEntriesChanged";
                for (const auto& slot : slots) {
                    text += zorv::format(" %u>%u:%s/%u/%u", slot.favoriteSlot, slot.presetSlot,
                                         slot.presetData.displayName.c_str(), slot.presetData.activeColor,
                                         slot.presetData.inactiveColor);
                }
                note(text);
            }));
        connections.emplace_back(facade().AllBlockPresetsReceived.connect(
            [note](std::map<std::string, std::vector<BlockPresetData>> all) {
                std::string text = "AllBlockPresetsReceived";
                for (const auto& [unit, presets] : all) {
                    text += " " + unit + ":";
                    for (const auto& p : presets) {
                        text += zorv::format("[%s %d %s %s %d]", p.name.c_str(), p.dualCabsEnabled,
                                             p.cab1Id.c_str(), p.cab2Id.c_str(), p.favorite);
                    }
                }
                note(text);
            }));
        connections.emplace_back(facade().sceneMoved.connect([note](SceneSlot from, SceneSlot to) {
            note(zorv::format("sceneMoved %d %d", static_cast<int>(from), static_cast<int>(to)));
        }));
        connections.emplace_back(
            facade().DisplayParametersChanged.connect([note](std::vector<DisplayParameterData> parameters) {
                note(zorv::format("DisplayParametersChanged %zu", parameters.size()));
            }));
        connections.emplace_back(facade().PresetLimitReached.connect([note] { note("PresetLimitReached"); }));
    });
    subscriber.join();

    const std::thread::id worker = onWorker([&] {
        facade().PresetLoaded(TabType::Setlists, 1u, 2u, 3u, 4u, 5u, true);
        facade().ParameterChanged("G3", "node7", "gain", KnobDisplayData{{"7.5 dB", "7.5"}, 0.75f, "dB"},
                                  true);
        FtswMidiPCFunction programChange;
        programChange.channel = 15;
        programChange.pc = 127;
        const FootswitchFunction function = programChange;
        passedFunction = &function;
        facade().FootswitchAssignmentChanged(FootswitchAddress::Footswitch9Alternate, 4u, function);
        facade().FavoriteListEntriesChanged(
            std::vector<FavoriteSlot>{{0, 7, {"Lead", 3, 4}}, {1, 0, {"<empty>", 0, 20}}});
        facade().AllBlockPresetsReceived(std::map<std::string, std::vector<BlockPresetData>>{
            {"ACD_CabSimZQV", {{"Twin", true, "cabA", "cabB", true}}},
            {"ACD_Drive", {{"Edge", false, "", "", false}, {"Soft", false, "", "", true}}}});
        facade().sceneMoved(SceneSlot::scene8, SceneSlot::scene1);
        facade().DisplayParametersChanged(std::vector<DisplayParameterData>());
        facade().PresetLimitReached();
    });

    const std::vector<std::string> expected = {
        "PresetLoaded 6 1 2 3 4 5 1",
        "ParameterChanged G3 node7 gain 7.5 dB 7.5 0.75 dB 1",
        "FootswitchAssignmentChanged 19 4 15 127",
        "FavoriteListEntriesChanged 0>7:Lead/3/4 1>0:<empty>/0/20",
        "AllBlockPresetsReceived ACD_CabSimZQV:[Twin 1 cabA cabB 1] ACD_Drive:[Edge 0   0][Soft 0   1]",
        "sceneMoved 7 0",
        "DisplayParametersChanged 0",
        "PresetLimitReached",
    };
    ASSERT_TRUE(inbox.waitForSize(expected.size()));
    const auto received = inbox.values();
    ASSERT_EQ(received.size(), expected.size());
    EXPECT_NE(worker, std::this_thread::get_id());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(received[i].text, expected[i]);
        EXPECT_EQ(received[i].thread, worker) << expected[i];
    }
    // The footswitch function reaches its slots by reference, not as a copy.
    EXPECT_EQ(receivedFunction, passedFunction);
}

TEST_F(PresetInterfaceSignalsTest, ListArgumentsAreEachSlotsOwnCopy)
{
    std::vector<std::vector<PresetDisplayData>> seen;
    // A slot may consume its list; the slots after it still get the list as emitted.
    facade().UserPresetListUpdate.connect([&seen](std::vector<PresetDisplayData> list) {
        seen.push_back(list);
        list.clear();
    });
    facade().UserPresetListUpdate.connect(
        [&seen](std::vector<PresetDisplayData> list) { seen.push_back(list); });
    std::vector<PresetDisplayData> emitted = {{"<empty>", 0, 20}, {"Clean", 9, 10}};

    onWorker([&] { facade().UserPresetListUpdate(emitted); });

    ASSERT_EQ(seen.size(), 2u);
    for (const auto& list : seen) {
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[1].displayName, "Clean");
        EXPECT_EQ(list[1].activeColor, 9u);
    }
    EXPECT_EQ(emitted.size(), 2u);
}

TEST_F(PresetInterfaceSignalsTest, EachDevicePresetErrorCodeHasItsOwnSignal)
{
    struct Case
    {
        uint32_t code;
        Signal<void()>* expected;
    };
    PresetInterface& f = facade();
    const Case cases[] = {
        {0, nullptr},
        {1, &f.addCloudPresetFailed},
        {3, &f.changeParameterFailed},
        {6, &f.loadPresetFailed},
        {7, &f.moveFavoritePresetFailed},
        {9, &f.moveUserPresetFailed},
        {16, &f.switchTemplateFailed},
        {17, &f.presetError17},
        {21, &f.presetError21},
        {22, &f.addOnLoadMidiMsgAssignmentFailed},
        {23, &f.removeOnLoadMidiMsgAssignmentFailed},
        {24, &f.changeOnLoadMidiMsgAssignmentFailed},
        {25, &f.ImportPresetFailed},
        {26, &f.PresetLimitReached},
        {28, &f.presetError28},
        {29, nullptr},
        {0xFFFFFFFFu, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f.presetErrorSignal(c.code), c.expected) << "code " << c.code;
    }

    // No two codes share a signal, so no failure is reported as another.
    std::set<Signal<void()>*> distinct;
    for (uint32_t code = 1; code <= 28; ++code) {
        ASSERT_NE(f.presetErrorSignal(code), nullptr) << "code " << code;
        distinct.insert(f.presetErrorSignal(code));
    }
    EXPECT_EQ(distinct.size(), 28u);
}

} // namespace
} // namespace zorv::test
