/*
 * Checks how the preset handler turns device messages into model values and signals, and local
 * calls into requests. One fixture drives a whole connected device object against a scripted peer;
 * the other adds a handler built by hand, with its own model, queues and event log, which is fed
 * by direct calls. `recordSignals` subscribes to either facade, so both write the same event
 * texts. Tests of preset data start from the demo preset, change its JSON, compress it and compare
 * the events with `kDataSignals` or a variation of it.
 */
#include "Handlers/PresetHandler.h"
#include "Connection/CalvexVexa.h"
#include "Connection/ConnectionManager.h"
#include "Connection/ExtraUnitDefinitions.h"
#include "Connection/ServerComm.h"
#include "Connection/tests/DeviceTestSupport.h"
#include "Connection/tests/FakeClock.h"
#include "Connection/tests/LogCapture.h"
#include "Connection/tests/ScriptedDeviceTest.h"
#include "Connection/tests/ScriptedPeer.h"
#include "DemoDevice/DemoDevicePreset.h"
#include "Interfaces/PresetInterface.h"
#include "Models/CurrentPresetModel.h"
#include "Models/PresetListModel.h"
#include "Models/TunerModel.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "Shared/MessageHelpers/TestMessageHelper.h"
#include "dsp4-acd/Acds/AcdLists.h"
#include "dsp4-utility/QuarneDebug.h"
#include "dsp4-utility/testing/Lz4Text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zorv::test {
namespace {

using Json = nlohmann::ordered_json;

// Parses the text anew on each call, so a test can edit its result without touching that of
// another.
Json demoPreset()
{
    return Json::parse(PresetKV30BrilliantV2_0);
}

// The unit ids of group G1 and the preset level: enough to tell which graph a chain was built from.
std::string describe(const SignalChain& chain)
{
    std::string text = "G1=[";
    // A chain without groups reads "G1=[]", just like one whose first group is empty; indexing an
    // empty vector would be undefined.
    if (!chain.guitarGroups.empty()) {
        for (const NodeData& node : chain.guitarGroups[0]) {
            text += node.quarneId + ";";
        }
    }
    return text + zorv::format("],level=%g", static_cast<double>(chain.presetLevel));
}

// The slots keep a reference to `events`, so the log has to be there whenever the facade raises a
// signal.
void recordSignals(PresetInterface& facade, EventLog& events)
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
        // The last figure is `sceneLoaded`: a text ending in ",1)" stands for data that arrived
        // with a loaded scene.
        events.add("SignalChainUpdated(" + describe(chain) + zorv::format(",%d)", sceneLoaded ? 1 : 0));
    });
    // The three assignment signals are noted by name alone; a test that cares about their contents
    // has to look at the model.
    facade.FootswitchAssignmentsChanged.connect(
        [&events](const FootswitchAssignments&) { events.add("FootswitchAssignmentsChanged"); });
    facade.ExpPedalAssignmentsUpdated.connect(
        [&events](const ExpPedalAssignments&) { events.add("ExpPedalAssignmentsUpdated"); });
    facade.onLoadMidiMsgAssignmentsUpdated.connect(
        [&events](const OnLoadMidiMsgAssignments&) { events.add("onLoadMidiMsgAssignmentsUpdated"); });
    // Codes 1 to 28 have a signal of their own, and the returned pointer is used unchecked, so the
    // bounds must match the codes that `presetErrorSignal` knows. `code` is captured by value
    // because it changes with each pass.
    for (uint32_t code = 1; code <= 28; ++code) {
        facade.presetErrorSignal(code)->connect(
            [&events, code] { events.add(zorv::format("presetError(%u)", code)); });
    }
    facade.changeParameterFailed.connect([&events] { events.add("changeParameterFailed"); });
}

// The events raised by one message with the unchanged demo preset, in this order and with no scene
// loaded. Tests that expect another level, group or scene flag replace the first text.
const std::vector<std::string> kDataSignals = {"SignalChainUpdated(G1=[ACD_KV30Brilliant;],level=0.75,0)",
                                               "FootswitchAssignmentsChanged", "ExpPedalAssignmentsUpdated",
                                               "onLoadMidiMsgAssignmentsUpdated"};

// A real device object over the in-process frame queues, with a scripted peer playing the device. The
// peer answers the data sync with the simulated device's preset, so the device object syncs only when the
// handler has read that preset.
class PresetHandlerDevice : public ScriptedDeviceTest
{
protected:
    void SetUp() override
    {
        startDevice();
        // Connected before the sync, so signals raised while connecting are recorded as well; the
        // last step of this set-up deals with them.
        recordSignals(device->mPresetInterface, events);
        recordLoopbacks();
        // A fatal failure inside a helper only leaves the helper. The macro ends SetUp too, so
        // nothing further runs on a device that never synced.
        ASSERT_NO_FATAL_FAILURE(connectAndSync());
        // Reports nothing and drops the events it returns, so those of the sync do not turn up in
        // the lists the tests compare.
        report(std::vector<std::unique_ptr<QuarneMessageZQV>>{});
    }
};

// A handler with everything it needs, wired by hand beside the one inside the device object.
// Messages go straight into it, so its model and events can be read as soon as `receive` returns.
struct OwnHandler
{
    OwnHandler(ConnectionManager& manager, CalvexVexa& device)
        : comm(makeDemoPipeline(toPeer, fromPeer), manager, device)
    {
        peer.attach(toPeer, fromPeer);
        comm.setClientId(0);
        // The model was constructed on this translator, so the extra units are added before the
        // first preset is read.
        for (const UnitDefinitionTexts& unit : extraUnitDefinitions()) {
            translator.addCddAcdToDatabase(unit.controlDefinition, unit.unitDefinition);
        }
        recordSignals(facade, events);
    }

    void receive(std::unique_ptr<QuarneMessageZQV> message)
    {
        // Runs on the calling thread, and the parameter keeps the message alive until the handler
        // is done with it.
        handler.handlePresetMessage(message->presetmessage());
    }

    std::vector<std::unique_ptr<QuarneMessageZQV>> sent()
    {
        // Pushes out frames until a send returns something other than Success, then collects what
        // reached the peer. Requests made before the call come back in one batch.
        while (comm.sendNextFrame() == TransportStatus::Success) {
        }
        return peer.receive();
    }

    // The order of these members matters: the queues come before `comm`, the translator before
    // `model`, and the three models before `refs`. `facade` receives a reference to `handler`
    // before that object is constructed, so its constructor may store the reference but not call
    // through it.
    FrameQueue toPeer;
    FrameQueue fromPeer;
    ScriptedPeer peer;
    ServerComm comm;
    CddAcdTranslator translator{CddList, AcdList};
    PresetListModel lists;
    CurrentPresetModel model{translator};
    TunerModel tuner;
    ModelRefs refs{lists, model, tuner};
    CommandQueue queue;
    PresetInterface facade{handler, queue, refs};
    PresetHandler handler{comm, facade, refs};
    EventLog events;
};

// Tests on this fixture look at `own->model` and `own->events`; the device's handler has a model
// and a log apart from these.
class PresetHandlerOwn : public PresetHandlerDevice
{
protected:
    void SetUp() override
    {
        PresetHandlerDevice::SetUp();
        // Needs the manager and the device, so it comes after the base set-up.
        own = std::make_unique<OwnHandler>(manager, *device);
    }

    void TearDown() override
    {
        // `comm` was given references to the manager and the device, so it is destroyed before the
        // base class takes them down.
        own.reset();
        PresetHandlerDevice::TearDown();
    }

    std::unique_ptr<OwnHandler> own;
};

TEST(PresetHandlerGroupIds, TextsBothWaysAndUnknownsFallBackToG1)
{
    LogCapture log;
    const std::vector<std::pair<GroupId, std::string>> table = {{GroupId::SplitMix, "SplitMix"},
                                                                {GroupId::G1, "G1"},
                                                                {GroupId::G7, "G7"},
                                                                {GroupId::M1, "M1"},
                                                                {GroupId::M2, "M2"},
                                                                {GroupId::M4, "M4"}};
    for (const auto& [id, text] : table) {
        EXPECT_EQ(PresetHandler::toString(id), text);
        EXPECT_EQ(PresetHandler::toGroupId(text), id);
    }
    // "Invalid group ID" begins both messages expected below, so this one check covers both
    // directions. It has to stand before the bad values are tried.
    EXPECT_FALSE(log.contains("Invalid group ID"));

    // A number without a name becomes "G1" and is logged, rather than giving an empty text.
    EXPECT_EQ(PresetHandler::toString(static_cast<GroupId>(12)), "G1");
    EXPECT_TRUE(log.contains("Invalid group ID."));
    EXPECT_EQ(PresetHandler::toGroupId("G8"), GroupId::G1);
    // Matching is case-sensitive: "g2" is not read as G2 but falls back to G1.
    EXPECT_EQ(PresetHandler::toGroupId("g2"), GroupId::G1);
    EXPECT_EQ(log.count("Invalid group ID string: "), 2u);
}

TEST_F(PresetHandlerDevice, LoadReportsArriveInOrderAndUpdateTheModel)
{
    std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
    // The five slot numbers all differ, so two swapped fields would show in the event; the tab
    // prints as 5 and the final true as 1.
    messages.push_back(PresetMessageHelper::getPresetLoaded(TabType::Songs, 1, 2, 3, 4, 5, true));
    messages.push_back(PresetMessageHelper::getCurrentPresetInfoChanged("Lead", true, false));
    messages.push_back(PresetMessageHelper::getCurrentPresetDataChanged(compressedDemoPreset(), false));
    std::vector<std::string> expected = {"PresetLoaded(5,1,2,3,4,5,1)", "CurrentPresetInfoChanged(Lead,1,0)"};
    expected.insert(expected.end(), kDataSignals.begin(), kDataSignals.end());
    EXPECT_EQ(report(std::move(messages)), expected);
    // Reports that arrive after the sync must not undo it.
    EXPECT_TRUE(device->getIsSynced());
}

TEST_F(PresetHandlerDevice, ErrorCodesRaiseTheirSignalAndOthersNothing)
{
    std::vector<std::unique_ptr<QuarneMessageZQV>> messages;
    // 0 and 29 lie just outside the range of codes that have a signal, 1 and 28 at its ends, and
    // 1000 far beyond.
    for (uint32_t code : {0u, 1u, 3u, 26u, 28u, 29u, 1000u}) {
        messages.push_back(PresetMessageHelper::getPresetErrorMessage(static_cast<PresetError>(code)));
    }
    // Seven codes give five events: 0, 29 and 1000 raise nothing, while 3 is noted twice, as
    // presetError(3) and as changeParameterFailed.
    EXPECT_EQ(report(std::move(messages)),
              (std::vector<std::string>{"presetError(1)", "presetError(3)", "changeParameterFailed",
                                        "presetError(26)", "presetError(28)"}));
}

TEST_F(PresetHandlerDevice, RequestsFromThisClientAreLoggedAsUnexpected)
{
    // A request that comes in where a report is expected raises no event; the log line with its
    // type number, 4, is the only trace.
    EXPECT_TRUE(report(PresetMessageHelper::getPresetListRequest(PresetListType::UserPresets)).empty());
    EXPECT_TRUE(log.contains("Received unexpected message type while waiting for control message. Type: 4"));
}

TEST_F(PresetHandlerDevice, PresetJsonResponseIsWrittenOutCompactly)
{
    // "b" stands before "a" on purpose: the result must keep the order of the keys and the UTF-8
    // bytes as they are, and lose only the white space.
    const std::string spacious = "{ \"b\" : [1, 2],\n  \"a\" : \"K\xC3\xB6nig\" }";
    EXPECT_EQ(report(PresetMessageHelper::getCurrentPresetDataJsonResponse(compressed(spacious))),
              std::vector<std::string>{"CurrentPresetDataReceived({\"b\":[1,2],\"a\":\"K\xC3\xB6nig\"})"});

    // This text decompresses but is not complete JSON, so the signal is still raised, with an
    // empty string. Bytes that cannot be decompressed, as further down, raise no signal at all.
    EXPECT_EQ(report(PresetMessageHelper::getCurrentPresetDataJsonResponse(compressed("{\"a\":"))),
              std::vector<std::string>{"CurrentPresetDataReceived()"});
    EXPECT_TRUE(log.contains("Invalid preset received: "));

    EXPECT_TRUE(report(PresetMessageHelper::getCurrentPresetDataJsonResponse("\xFF\xFF\xFF")).empty());
    EXPECT_TRUE(log.contains("Failed to decompressed impoted preset json."));
}

TEST_F(PresetHandlerDevice, PresetDataBeyondTheCapacityOrCorruptIsRefused)
{
    // JSON allows trailing white space, which makes a valid document of any size.
    const std::string preset = PresetKV30BrilliantV2_0;
    // Pads the preset to exactly the capacity, the largest size that is accepted. The preset must
    // not be longer than that, or the unsigned subtraction would wrap round.
    const std::string fits = preset + std::string(PresetHandler::kDecompressionCapacity - preset.size(), ' ');
    EXPECT_EQ(report(PresetMessageHelper::getCurrentPresetDataChanged(compressed(fits), false)),
              kDataSignals);

    // One more blank makes the text a single byte too long, and nothing is published.
    EXPECT_TRUE(
        report(PresetMessageHelper::getCurrentPresetDataChanged(compressed(fits + " "), false)).empty());
    EXPECT_TRUE(report(PresetMessageHelper::getCurrentPresetDataChanged("\xFF\xFF\xFF", false)).empty());
    EXPECT_TRUE(report(PresetMessageHelper::getCurrentPresetDataChanged("", false)).empty());
    // One line for each refused message: the oversized one, the corrupt one and the empty one.
    EXPECT_EQ(log.count("Failed to decompressed preset json."), 3u);
}

TEST_F(PresetHandlerOwn, RequestsCarryTheirArguments)
{
    own->handler.loadPreset(TabType::Setlists, 1, 2, 3, 4, 5);
    own->handler.getCurrentPresetInfo();
    own->handler.getCurrentPresetData();
    const std::string presetJson = PresetKV30BrilliantV2_0;
    own->handler.loadPresetDetached(TabType::FactoryPresets, 6, 7, 8, presetJson);
    own->handler.loadPresetDetached(TabType::UserPresets, 0, 0, 0, "");

    auto sent = own->sent();
    // One message per call, in the order of the calls, so the indexes below follow the list above.
    ASSERT_EQ(sent.size(), 5u);
    const LoadPreset& load = sent[0]->presetmessage().loadpreset();
    EXPECT_EQ(load.tabenum(), static_cast<uint32_t>(TabType::Setlists));
    EXPECT_EQ((std::vector<uint32_t>{load.setlistslot(), load.setlistsongslot(), load.songslot(),
                                     load.songpresetslot(), load.presetslot()}),
              (std::vector<uint32_t>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(sent[1]->presetmessage().currentpresetinforequest().dummy());
    // getCurrentPresetData asks for the data as JSON; the request has no arguments and only its
    // `dummy` field is set.
    EXPECT_TRUE(sent[2]->presetmessage().currentpresetdatajsonrequest().dummy());

    const LoadPresetDetached& detached = sent[3]->presetmessage().loadpresetdetached();
    EXPECT_EQ(detached.tabenum(), static_cast<uint32_t>(TabType::FactoryPresets));
    EXPECT_EQ(
        (std::vector<uint32_t>{detached.setlistslot(), detached.setlistsongslot(), detached.songslot()}),
        (std::vector<uint32_t>{6, 7, 8}));
    // Being smaller than the source shows that the preset went out compressed; expanding it must
    // give back the same text byte for byte.
    EXPECT_LT(detached.presetjson().size(), presetJson.size());
    EXPECT_EQ(expanded(detached.presetjson()), presetJson);
    // An empty document still compresses to a block of its own.
    EXPECT_TRUE(sent[4]->presetmessage().has_loadpresetdetached());
}

TEST_F(PresetHandlerOwn, InfoAndDataFillTheModel)
{
    own->receive(PresetMessageHelper::getCurrentPresetInfoChanged("Clean", false, true));
    Json preset = demoPreset();
    // Only loop 2 is set, while loop 1 is expected to stay false, so mixed-up loops would be
    // noticed. The output edit works alike: out2 goes off and out1 stays on.
    preset["fxLoop"]["fxLoop2Bypassed"] = true;
    preset["ampControl"]["ampControl1"] = true;
    preset["outputMixerSettings"]["comboOutput"]["out2"] = false;
    preset["inputImpedanceMode"] = "1M";
    preset["onLoadMidiMsgs"] = Json::parse(R"([{"ccNumber":7,"ccValue":100,"channel":1,"pcValue":3}])");
    preset["presetFootswitchColorActive"] = 9;
    // The second argument, true, comes out as the closing 1 of SignalChainUpdated.
    own->receive(PresetMessageHelper::getCurrentPresetDataChanged(compressed(preset.dump()), true));

    const CurrentPresetModel& model = own->model;
    EXPECT_EQ(model.displayName, "Clean");
    EXPECT_TRUE(model.isFavorite);
    EXPECT_FALSE(model.isDirty);
    EXPECT_TRUE(model.isFullyInitialized());
    EXPECT_TRUE(model.fxLoop2Bypassed);
    EXPECT_FALSE(model.fxLoop1Bypassed);
    EXPECT_TRUE(model.ampControl1);
    EXPECT_FALSE(model.outputStates[static_cast<int>(OutputType::ComboOutput)][2]);
    EXPECT_TRUE(model.outputStates[static_cast<int>(OutputType::ComboOutput)][1]);
    EXPECT_EQ(model.inputImpedanceMode, "1M");
    EXPECT_EQ(model.onLoadMidiMsgAssignments.getAssignmentCount(), 1u);
    // The 9 written into the JSON above is the number of GreenFull; the inactive colour was not
    // edited and reads NotSet.
    EXPECT_EQ(model.presetFootswitchColorActive, RgbColor::GreenFull);
    EXPECT_EQ(model.presetFootswitchColorInactive, RgbColor::NotSet);
    EXPECT_NE(model.footswitchAssignments, FootswitchAssignments());

    std::vector<std::string> expected = {"CurrentPresetInfoChanged(Clean,0,1)"};
    expected.insert(expected.end(), kDataSignals.begin(), kDataSignals.end());
    // Index 0 holds the info event, so the first data event is at 1. Only its scene flag differs
    // from the usual text.
    expected[1] = "SignalChainUpdated(G1=[ACD_KV30Brilliant;],level=0.75,1)";
    EXPECT_EQ(own->events.take(), expected);
}

TEST_F(PresetHandlerOwn, FaultyDataKeepsWhatWasReadAndStillPublishes)
{
    // Values set beforehand that faulty data has to leave alone; they differ from what a fresh
    // model could be mistaken for.
    own->model.fxLoop1Enabled = true;
    own->model.presetFootswitchColorActive = RgbColor::RedFull;
    const FootswitchAssignments before = own->model.footswitchAssignments;

    Json preset = demoPreset();
    // The data is faulty in two places: the "ftsw" section is gone and G1 holds an empty object.
    // The level of 0.25, unlike the demo's 0.75, shows whether the graph was read all the same.
    preset.erase("ftsw");
    preset["audioGraph"]["presetLevel"] = 0.25;
    preset["audioGraph"]["guitarNodes"]["G1"] = Json::parse("[{}]");
    own->receive(PresetMessageHelper::getCurrentPresetDataChanged(compressed(preset.dump()), false));

    EXPECT_TRUE(log.contains("Invalid preset received: ")) << log.text();
    EXPECT_FALSE(own->model.dataReceived);
    EXPECT_TRUE(own->model.fxLoop1Enabled);
    EXPECT_EQ(own->model.presetFootswitchColorActive, RgbColor::RedFull);
    EXPECT_EQ(own->model.footswitchAssignments, before);
    // All four signals are raised despite the fault, and the first shows the half-read state: no
    // unit in G1, but the new level.
    EXPECT_EQ(
        own->events.take(),
        (std::vector<std::string>{"SignalChainUpdated(G1=[],level=0.25,0)", "FootswitchAssignmentsChanged",
                                  "ExpPedalAssignmentsUpdated", "onLoadMidiMsgAssignmentsUpdated"}));
}

TEST_F(PresetHandlerOwn, ColoursMustBeFootswitchColours)
{
    // 0 and 20 are the ends of the accepted range, with -1 and 21 just outside. The string "9" is
    // refused because of its type, although 9 as a number is a colour.
    const std::vector<std::pair<Json, bool>> cases = {
        {Json(20), true}, {Json(0), true}, {Json(21), false}, {Json(-1), false}, {Json("9"), false}};
    for (const auto& [color, valid] : cases) {
        // Cleared each time, as a true left by an accepted colour would hide that the next one was
        // refused.
        own->model.dataReceived = false;
        Json preset = demoPreset();
        preset["presetFootswitchColorInactive"] = color;
        own->receive(PresetMessageHelper::getCurrentPresetDataChanged(compressed(preset.dump()), false));
        EXPECT_EQ(own->model.dataReceived, valid) << color.dump();
        // Accepted or refused, each message raises four events; taking them also empties the log
        // for the next case.
        EXPECT_EQ(own->events.take().size(), 4u);
    }
}

} // namespace
} // namespace zorv::test
