#include "Interfaces/PresetInterface.h"
#include "Connection/CalvexVexa.h"
#include "Connection/Clock.h"
#include "Connection/ConnectionManager.h"
#include "Connection/ExtraUnitDefinitions.h"
#include "Connection/tests/ScriptedDeviceTest.h"
#include "DemoDevice/DemoDevice.h"
#include "Handlers/PresetHandler.h"
#include "Interfaces/tests/SimulatedDeviceSession.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-utility/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace zorv::test {
namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

const std::string kAmp = "ACD_KV30Brilliant";

std::string describe(const DisplayDataVariant& data)
{
    return std::visit(
        [&data](const auto& shown) {
            return zorv::format("%zu:%s", data.index(), shown.displayValue.name32.c_str());
        },
        data);
}

std::string describe(const WireValueVariant& value)
{
    return std::visit(
        [](const auto& member) {
            using Member = std::decay_t<decltype(member)>;
            if constexpr (std::is_same_v<Member, int>) {
                return zorv::format("int %d", member);
            } else if constexpr (std::is_same_v<Member, float>) {
                return zorv::format("float %g", static_cast<double>(member));
            } else if constexpr (std::is_same_v<Member, std::string>) {
                return "string " + member;
            } else {
                return zorv::format("bool %d", member ? 1 : 0);
            }
        },
        value);
}

KnobDisplayData knobAt(float position)
{
    KnobDisplayData knob;
    knob.position = position;
    return knob;
}

void recordParameterChanges(PresetInterface& facade, EventLog& events)
{
    facade.ParameterChanged.connect([&events](const std::string& group, const std::string& node,
                                              const std::string& parameter, const DisplayDataVariant& data,
                                              bool isLocal) {
        events.add(zorv::format("ParameterChanged(%s,%s,%s,%s,%d)", group.c_str(), node.c_str(),
                                parameter.c_str(), describe(data).c_str(), isLocal ? 1 : 0));
    });
}

// The queries answer on the caller's thread from the model and the translator; no worker is involved.
class PresetQueries : public HandlerBesideDeviceTest
{
protected:
    void SetUp() override
    {
        for (const UnitDefinitionTexts& unit : extraUnitDefinitions()) {
            translator.addCddAcdToDatabase(unit.controlDefinition, unit.unitDefinition);
        }
    }

    void setScene(SceneSlot slot)
    {
        std::lock_guard<std::mutex> lock(currentPresetModel.stateMutex);
        CurrentSceneData& scene = currentPresetModel.currentScene;
        scene.slot = slot;
        scene.sceneEditNodes = {{kAmp, "G1"}, {"delay", "M2"}};
        scene.sceneEditSplitMixNodes = {"split1"};
        scene.fxLoop1SceneEdit = true;
        scene.fxLoop2SceneEdit = false;
        currentPresetModel.sceneNames = {"Verse", "Chorus"};
    }

    ModelRefs refs{models()};
    PresetInterface facade{handler, commandQueue, refs};
    PresetHandler handler{serverComm, facade, refs};
};

TEST_F(PresetQueries, DisplayNamesOfUnitsTheFixedEffectsLoopsAndUnknownIds)
{
    struct Case
    {
        std::string id;
        std::string name32;
        std::string name8;
    };
    const std::vector<Case> cases = {{kAmp, "KV 30 Brilliant", "KV30Bril"},
                                     {"ACD_FxLoop1", "FX Loop 1", "FX LOOP 1"},
                                     {"ACD_FxLoop2", "FX Loop 2", "FX LOOP 2"},
                                     {"ACD_FxLoop3", "FX Loop 3", "FX Loop 3"},
                                     {"ACD_NoSuchUnit", "", ""},
                                     {"acd_fxloop1", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const DisplayNames names = facade.getDisplayNames(c.id);
        EXPECT_EQ(names.name32, c.name32);
        EXPECT_EQ(names.name8, c.name8);
    }
    EXPECT_EQ(log.count("Failed to get display names using quarneId: "), 2u);
    EXPECT_TRUE(log.contains("Failed to get display names using quarneId: ACD_NoSuchUnit"));
}

TEST_F(PresetQueries, WireAndDisplayValuesOfARealUnit)
{
    EXPECT_EQ(describe(facade.getWireValue(kAmp, "volume", 0.5f)), "float 0.5");
    EXPECT_EQ(describe(facade.getWireValue(kAmp, "gatePreset", 2)), "string mid");
    EXPECT_EQ(describe(facade.getWireValue(kAmp, "gatePreset", std::string("Super"))), "string super");
    EXPECT_EQ(describe(facade.getWireValue(kAmp, "bypass", true)), "bool 1");

    EXPECT_EQ(describe(facade.getDisplayValue(kAmp, "volume", 0.25f)), "0:2.5");
    EXPECT_EQ(describe(facade.getDisplayValue(kAmp, "gatePreset", std::string("high"))), "1:High");
    EXPECT_EQ(describe(facade.getDisplayValue(kAmp, "bypass", false)), "3:Off");

    EXPECT_THROW(facade.getWireValue("ACD_NoSuchUnit", "volume", 0.5f), Exception);
    EXPECT_THROW(facade.getDisplayValue(kAmp, "noSuchControl", 0.5f), Exception);
}

TEST_F(PresetQueries, PositionsOfDisplayValues)
{
    EXPECT_FLOAT_EQ(facade.getPositionFromDisplayValue(kAmp, "volume", 5.0f), 0.5f);
    EXPECT_FLOAT_EQ(facade.getPositionFromDisplayValue(kAmp, "volume", 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(facade.getPositionFromDisplayValue(kAmp, "volume", 10.0f), 1.0f);

    // A toggle over a ranged parameter has no travel.
    EXPECT_FLOAT_EQ(facade.getPositionFromDisplayValue("ACD_Vossemar", "voice", 50.0f), 0.0f);
    EXPECT_TRUE(log.contains("getPositionFromDisplayValue() - Unsupported DisplayDataVariant type"));

    // List and switch parameters have no wire range.
    EXPECT_THROW(facade.getPositionFromDisplayValue(kAmp, "gatePreset", 1.0f), Exception);
    EXPECT_THROW(facade.getPositionFromDisplayValue(kAmp, "bypass", 1.0f), Exception);
}

TEST_F(PresetQueries, SceneEditIsOffForTheBaseSceneAndLooksInTheListOfItsGroup)
{
    setScene(SceneSlot::baseScene);
    EXPECT_FALSE(facade.getSceneEditEnabledForNode("G1", kAmp));
    EXPECT_FALSE(facade.getSceneEditEnabledForNode("SplitMix", "split1"));
    EXPECT_EQ(log.count("Cannot get scene edit field for node when base preset is loaded."), 2u);

    setScene(SceneSlot::scene3);
    const std::vector<std::tuple<std::string, std::string, bool>> table = {
        {"G1", kAmp, true},           {"G2", kAmp, false},          {"M2", "delay", true},
        {"SplitMix", "split1", true}, {"G1", "split1", false},      {"splitmix", "split1", false},
        {"SplitMix", kAmp, false},    {"SplitMix", "split2", false}};
    for (const auto& [group, node, enabled] : table) {
        SCOPED_TRACE(group + "/" + node);
        EXPECT_EQ(facade.getSceneEditEnabledForNode(group, node), enabled);
    }
    EXPECT_TRUE(facade.getFxLoop1SceneEditEnabled());
    EXPECT_FALSE(facade.getFxLoop2SceneEditEnabled());
    EXPECT_EQ(facade.getSceneList(), (Strings{"Verse", "Chorus"}));
    EXPECT_TRUE(facade.getActiveDisplayParameters().empty());
}

// The facade of a connected device object, with a scripted device at the other end of the link.
class PresetFacadeDevice : public ScriptedDeviceTest
{
protected:
    void SetUp() override
    {
        startDevice();
        recordParameterChanges(facade(), events);
        facade().ProductProfileReceived.connect([this](const ProductProfile& profile) {
            events.add(zorv::format("ProductProfileReceived(%zu)", profile.effectCategories.size()));
        });
        facade().SignalChainUpdated.connect([this](const SignalChain& chain, bool sceneLoaded) {
            events.add(zorv::format("SignalChainUpdated(%zu,%d)",
                                    chain.guitarGroups.empty() ? 0 : chain.guitarGroups[0].size(),
                                    sceneLoaded ? 1 : 0));
        });
        facade().DisplayParametersChanged.connect(
            [this](const std::vector<DisplayParameterData>& parameters) {
                events.add(zorv::format("DisplayParametersChanged(%zu)", parameters.size()));
            });
        recordLoopbacks();
        ASSERT_NO_FATAL_FAILURE(connectAndSync());
        report(std::vector<std::unique_ptr<QuarneMessageZQV>>{});
    }

    PresetInterface& facade() { return device->mPresetInterface; }
};

TEST_F(PresetFacadeDevice, AParameterChangeIsShownSentAndItsEchoSkipped)
{
    const auto sent = commands([&] { facade().changeParameter(GroupId::G1, kAmp, "volume", knobAt(0.5f)); });
    ASSERT_EQ(sent.size(), 1u);
    const ChangeParameter& change = sent[0]->presetmessage().changeparameter();
    EXPECT_EQ(change.groupid() + "," + change.nodeid() + "," + change.parameterid(),
              "G1,ACD_KV30Brilliant,volume");
    EXPECT_FLOAT_EQ(change.floatval(), 0.5f);

    // The local signal came before the message left; the device's echo then changes nothing, while a change
    // another client made reaches the views.
    std::vector<std::unique_ptr<QuarneMessageZQV>> reports;
    reports.push_back(PresetMessageHelper::getParameterChanged(1, "G1", kAmp, "volume", 0.5f));
    reports.push_back(PresetMessageHelper::getParameterChanged(2, "G1", kAmp, "bass", 1.0f));
    EXPECT_EQ(report(std::move(reports)), (Strings{"ParameterChanged(G1,ACD_KV30Brilliant,volume,0:5.0,1)",
                                                   "ParameterChanged(G1,ACD_KV30Brilliant,bass,0:10.0,0)"}));
}

TEST_F(PresetFacadeDevice, WireChangesCarryTheirTypeAndReEmittingCommandsSendNothing)
{
    const auto sent = commands([&] {
        facade().changeParameterWire("G1", kAmp, "bypass", true);
        facade().changeParameterWire("G1", kAmp, "gatePreset", 3);
        facade().changeParameterWire("G1", kAmp, "volume", 0.25f);
        facade().changeParameterWire("G1", kAmp, "gatePreset", std::string("low"));
        facade().getProductProfile();
        facade().getCurrentSignalChain();
        facade().activateDisplayParameter(GroupId::G1, kAmp, "volume", MeterDisplayData{});
        facade().disableAllActiveDisplayParameters();
    });
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_TRUE(sent[0]->presetmessage().changeparameter().boolval());
    EXPECT_EQ(sent[1]->presetmessage().changeparameter().intval(), 3);
    EXPECT_FLOAT_EQ(sent[2]->presetmessage().changeparameter().floatval(), 0.25f);
    EXPECT_EQ(sent[3]->presetmessage().changeparameter().stringval(), "low");
    EXPECT_EQ(report(std::vector<std::unique_ptr<QuarneMessageZQV>>{}),
              (Strings{"ProductProfileReceived(0)", "SignalChainUpdated(1,0)", "DisplayParametersChanged(1)",
                       "DisplayParametersChanged(0)"}));
}

// Time stands still, so the connection waits end only when the device has answered, and no heartbeat
// falls due; sleeping still lets the loops turn.
class StillClock : public Clock
{
public:
    TimePoint now() const override { return TimePoint(std::chrono::hours(1)); }
    void sleepFor(std::chrono::nanoseconds duration) override
    {
        std::this_thread::sleep_for(std::min<std::chrono::nanoseconds>(duration, 1ms));
    }
};

TEST(PresetFacadeSimulatedDevice, ChangesMadeHereAreShownOnceAndWireChangesWhenTheDeviceReportsThem)
{
    SimulatedDeviceSession session(std::make_shared<StillClock>());
    CalvexVexa* device = session.connect();
    ASSERT_NE(device, nullptr);

    EventLog events;
    recordParameterChanges(device->mPresetInterface, events);
    device->mTestInterface.LoopbackReceived.connect(
        [&events](const std::string& text) { events.add("Loopback(" + text + ")"); });

    PresetInterface& facade = device->mPresetInterface;
    facade.changeParameter(GroupId::G1, kAmp, "treble", knobAt(0.25f));
    device->mTestInterface.loopback("local");
    EXPECT_EQ(events.takeUntil("Loopback(local)"),
              Strings{"ParameterChanged(G1,ACD_KV30Brilliant,treble,0:2.5,1)"});

    facade.changeParameterWire("G1", kAmp, "treble", 0.75f);
    device->mTestInterface.loopback("wire");
    EXPECT_EQ(events.takeUntil("Loopback(wire)"),
              Strings{"ParameterChanged(G1,ACD_KV30Brilliant,treble,0:7.5,0)"});
    EXPECT_EQ(describe(facade.getDisplayValue(kAmp, "treble", 0.75f)), "0:7.5");
}

} // namespace
} // namespace zorv::test
