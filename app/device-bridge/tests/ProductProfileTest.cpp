/*
 * Checks how a product profile becomes the bridge's map from categories to unit ids, and how that
 * map then decides which units stay in a signal chain. The fixture tests run a ConnectionManager
 * over a simulated device: messages go in through the tap, and queued handlers record the
 * resulting maps and chains while the test spins the event loop. The adapter tests call
 * SignalChainOperationsAdapter directly and read what it emits as soon as the call returns. Chains
 * are compared as short text lines. A connection brings a profile and a chain of its own, so tests
 * let those arrive before they count further ones.
 */
#include "device-bridge/ConnectionManager.h"
#include "device-bridge/SignalChainOperationsAdapter.h"
#include "device-bridge/tests/SimulatedDeviceTap.h"
#include "log/testing/LogCapture.h"
#include "trace/testing/TraceLines.h"

#include "DemoDevice/DemoDevicePreset.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-utility/compression/Lz4.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

using NodeTypes = std::map<NodeCategory, std::vector<std::string>>;
using Categories = std::vector<std::pair<std::string, std::vector<std::string>>>;

const zorv::DeviceInfo kSimulated{zorv::TransportType::Demo, 0, {}, {}};
// An upper bound, not a delay: the waits return as soon as their condition holds.
constexpr int kTimeoutMs = 20000;

// Expected in the impulse-response category whenever a profile brings no "IR" category; a profile
// that has one keeps its own list instead.
const std::string kUserIr = "ACD_UserIRZQV";
const std::string kDemoAmp = "ACD_KV30Brilliant";
// The text that follows the unit id in a removal line. removalLines cuts the line here to get the
// id back, so the wording has to match the log exactly.
const std::string kRemovedSuffix =
    " has been removed from the current signal chain because it's missing in the Product Profile";
const std::string kReinitializing = "Product profile already exists, reinitializing it.";

// Builds the structure directly, without the JSON step, for storeProductProfile. Order and
// repeated names survive because Categories is a vector of pairs; the cases with a repeated or a
// second unknown category depend on that.
zorv::ProductProfile profileOf(const Categories& categories)
{
    zorv::ProductProfile profile;
    for (const auto& [name, units] : categories) {
        profile.effectCategories.push_back(zorv::EffectCategory{name, units});
    }
    return profile;
}

// The profile as the device sends it.
std::string profileJson(const Categories& categories)
{
    // Names and ids are pasted in without escaping, so they must hold no quotes or backslashes.
    // One category "delay" with the unit ACD_D1 gives
    // {"effectCategories":[{"categoryName":"delay","dspUnits":[{"QuarneId":"ACD_D1"}]}]}.
    std::string json = R"({"effectCategories":[)";
    for (size_t c = 0; c < categories.size(); ++c) {
        // The separator goes before an element, from the second one on, so neither an empty list
        // nor the last element leaves a stray comma.
        json +=
            (c ? "," : "") + std::string(R"({"categoryName":")") + categories[c].first + R"(","dspUnits":[)";
        for (size_t u = 0; u < categories[c].second.size(); ++u) {
            json += (u ? "," : "") + std::string(R"({"QuarneId":")") + categories[c].second[u] + R"("})";
        }
        json += "]}";
    }
    return json + "]}";
}

// The simulated device's preset with its effects-loop flags changed, compressed as the device sends it.
std::string demoPresetWithFxLoops(bool loop1Enabled, bool loop1Bypassed)
{
    // A copy, so the shared preset text stays as it is for the next call.
    std::string text = zorv::PresetKV30BrilliantV2_0;
    const auto set = [&text](const std::string& key, bool value) {
        // The key must stand in the preset as false and without a space after the colon; the first
        // match is replaced. Setting a flag to false leaves the text unchanged but still checks
        // that the key is there.
        const std::string from = "\"" + key + "\":false";
        const size_t at = text.find(from);
        if (at == std::string::npos) {
            ADD_FAILURE() << "the demo preset has no " << key;
            return;
        }
        text.replace(at, from.size(), "\"" + key + "\":" + (value ? "true" : "false"));
    };
    set("fxLoop1Enabled", loop1Enabled);
    set("fxLoop1Bypassed", loop1Bypassed);
    // The buffer first gets the worst-case size, then shrinks to the number of bytes that compress
    // returns. If that were zero, the string would be empty and the check below would report it.
    std::string compressed(zorv::Lz4::compressBound(text.size()), '\0');
    compressed.resize(zorv::Lz4::compress(text.data(), text.size(), compressed.data(), compressed.size()));
    EXPECT_FALSE(compressed.empty());
    return compressed;
}

// A group as a line of its nodes; an effects-loop node shows its switch as [id=shown text/value].
std::string describe(const std::vector<zorv::NodeData>& group)
{
    // For example, an amplifier behind the bypassed first loop reads "ACD_FxLoop1[bypass=On/true]
    // ACD_A1". An empty group gives an empty string.
    std::string text;
    for (const zorv::NodeData& node : group) {
        text += (text.empty() ? "" : " ") + node.quarneId;
        // The node id is shown only where it differs from the unit id, so ordinary nodes stay
        // short and an unexpected id still breaks a comparison.
        if (node.nodeId != node.quarneId) {
            text += "#" + node.nodeId;
        }
        // With position 0, rfind can match only at the start, so this is a prefix test. Other
        // nodes are listed without their parameters.
        if (node.quarneId.rfind("ACD_FxLoop", 0) != 0) {
            continue;
        }
        for (const zorv::ParameterData& parameter : node.parameters) {
            // Null when the parameter holds another kind of control; the text then shows "?"
            // instead of a value.
            const auto* control = std::get_if<zorv::TwoPositionSwitchControlData>(&parameter.controlData);
            text += "[" + parameter.parameterId + "=" +
                    (control ? control->displayData.displayValue.name32 + "/" +
                                   (control->displayData.state ? "true" : "false")
                             : std::string("?")) +
                    "]";
        }
    }
    return text;
}

std::vector<std::string> describe(const std::vector<std::vector<zorv::NodeData>>& groups)
{
    // An emptied group keeps its line as "", so a comparison tells a group without nodes from a
    // group that is gone.
    std::vector<std::string> lines;
    for (const auto& group : groups) {
        lines.push_back(describe(group));
    }
    return lines;
}

std::string firstGroup(const zorv::SignalChain& chain)
{
    // The marker keeps a chain without guitar groups apart from one whose first group is empty,
    // which reads "".
    return chain.guitarGroups.empty() ? "<no guitar group>" : describe(chain.guitarGroups.front());
}

zorv::NodeData node(const std::string& quarneId)
{
    // Both ids are the same, so describe adds no "#" part, and the node has no parameters.
    return zorv::NodeData{quarneId, quarneId, {}};
}

std::vector<std::string> removalLines(LogCapture& log)
{
    std::vector<std::string> units;
    // Other log lines are skipped. Order and repeats are kept: a unit removed from two groups
    // appears twice.
    for (const LogCapture::Line& line : log.take()) {
        const size_t at = line.text.find(kRemovedSuffix);
        if (at != std::string::npos) {
            // A matching line must also come from the expected logger and level, so each caller
            // checks these without asking for it.
            EXPECT_EQ(line.logger, "Generic");
            EXPECT_EQ(line.level, spdlog::level::info);
            units.push_back(line.text.substr(0, at));
        }
    }
    return units;
}

// The bridge over the simulated device, which the tap lets a test speak for.
class ProductProfileTest : public ::testing::Test
{
protected:
    ProductProfileTest()
    {
        // The runner has to be in the options before they are moved into the manager, since that
        // is what puts the tap between the bridge and the simulated device.
        zorv::ConnectionManager::Options options;
        options.demoDeviceRunner = tap.runner();
        manager = std::make_unique<ConnectionManager>(std::move(options));
        // Queued, as every model receives the chain.
        QObject::connect(
            manager.get(), &ConnectionManager::currSignalChainChanged, &context,
            [this](const zorv::SignalChain& chain, bool sceneLoaded) {
                // Both vectors grow together, so the same index in chains and sceneFlags belongs
                // to one report.
                chains.push_back(chain);
                sceneFlags.push_back(sceneLoaded);
            },
            Qt::QueuedConnection);
        // With a context object and the default connection type, Qt runs the handler in the
        // context's thread. The flag records the thread so that a test can check it at its end.
        QObject::connect(manager.get(), &ConnectionManager::productProfileReceived, &context, [this] {
            if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
                profileOffGuiThread = true;
            }
            // A subscriber finds the new map in place as soon as it hears of it.
            profilesSeen.push_back(manager->getAvailableNodeTypes());
        });
    }

    // Members go in reverse order of declaration, so without this reset the recording vectors and
    // the context would be destroyed while the manager could still emit into them.
    ~ProductProfileTest() override { manager.reset(); }

    void connectSimulated()
    {
        // The spy exists before the attempt starts, so a signal emitted during the call is counted
        // too. A failed ASSERT leaves only this helper; the calling test goes on.
        QSignalSpy established(manager.get(), &ConnectionManager::deviceConnectionEstablished);
        manager->tryConnectToDevice(kSimulated);
        ASSERT_TRUE(established.wait(kTimeoutMs));
    }

    // Connects and waits for the profile and the chain that every connection brings.
    void connectAndSettle()
    {
        // Both counts are taken before connecting, because the profile and the chain may arrive
        // while connectSimulated is still waiting.
        const size_t profiles = profilesSeen.size();
        const size_t reports = chains.size();
        connectSimulated();
        // The exact count is awaited: more than one new entry arriving in a single round of events
        // would end in a timeout.
        ASSERT_TRUE(QTest::qWaitFor([&] { return profilesSeen.size() == profiles + 1; }, kTimeoutMs));
        ASSERT_TRUE(QTest::qWaitFor([&] { return chains.size() == reports + 1; }, kTimeoutMs));
    }

    void deviceSendsProfile(const Categories& categories)
    {
        // Taken before sending, so the wait is for this profile and not for an earlier one. When
        // it ends, the map is already in profilesSeen.back().
        const size_t before = profilesSeen.size();
        tap.sendToSdk(zorv::PresetMessageHelper::getProductProfileResponse(profileJson(categories)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return profilesSeen.size() == before + 1; }, kTimeoutMs));
    }

    // The chain published for the preset, or an empty one (after a failure) when none came.
    zorv::SignalChain deviceSendsPreset(bool loop1Enabled, bool loop1Bypassed, bool sceneLoaded)
    {
        const size_t before = chains.size();
        tap.sendToSdk(zorv::PresetMessageHelper::getCurrentPresetDataChanged(
            demoPresetWithFxLoops(loop1Enabled, loop1Bypassed), sceneLoaded));
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // added by hand and the caller gets an empty chain to compare.
        if (!QTest::qWaitFor([&] { return chains.size() == before + 1; }, kTimeoutMs)) {
            ADD_FAILURE() << "no chain was published";
            return zorv::SignalChain{};
        }
        return chains.back();
    }

    // Declared before the manager, so it is destroyed after it and the runner's source outlasts
    // the bridge that uses it.
    SimulatedDeviceTap tap;
    std::unique_ptr<ConnectionManager> manager;
    // The receiver of the recording connections. It is created on the test's thread, which is
    // therefore where the handlers run, and only while the test processes events.
    QObject context;
    std::vector<zorv::SignalChain> chains;
    std::vector<bool> sceneFlags;
    std::vector<NodeTypes> profilesSeen;
    bool profileOffGuiThread = false;
};

// Stores profiles straight into the manager, with no device connected, and compares the whole map.
// The order of units within a category counts; the order of the categories in the expected text
// does not, because NodeTypes is a sorted map.
TEST_F(ProductProfileTest, AProfileBecomesTheBlockLibrarysCategories)
{
    struct Case
    {
        const char* name;
        Categories profile;
        NodeTypes expected;
    };
    const std::vector<Case> cases = {
        {"user impulse responses get a category of their own",
         {{"delay", {"ACD_D1", "ACD_D2"}}, {"reverb", {"ACD_R1"}}},
         {{NodeCategory::Delay, {"ACD_D1", "ACD_D2"}},
          {NodeCategory::Reverb, {"ACD_R1"}},
          {NodeCategory::ImpulseResponse, {kUserIr}}}},
        {"the profile's own impulse-response list is kept",
         {{"IR", {"ACD_IrA"}}},
         {{NodeCategory::ImpulseResponse, {"ACD_IrA"}}}},
        {"the two effects loops lead their category",
         {{"fxLoops", {"ACD_FxLoop3"}}},
         {{NodeCategory::ImpulseResponse, {kUserIr}},
          {NodeCategory::FxLoops, {"ACD_FxLoop1", "ACD_FxLoop2", "ACD_FxLoop3"}}}},
        {"an empty effects-loop category still offers both loops",
         {{"fxLoops", {}}},
         {{NodeCategory::ImpulseResponse, {kUserIr}},
          {NodeCategory::FxLoops, {"ACD_FxLoop1", "ACD_FxLoop2"}}}},
        {"unrecognised names are Unknown and only the first one's units count",
         {{"mystery", {"ACD_M1"}}, {"riddle", {"ACD_M2"}}},
         {{NodeCategory::ImpulseResponse, {kUserIr}}, {NodeCategory::Unknown, {"ACD_M1"}}}},
        {"a repeated category is not merged",
         {{"combos", {"ACD_A1"}}, {"combos", {"ACD_A2"}}},
         {{NodeCategory::ComboAmps, {"ACD_A1"}}, {NodeCategory::ImpulseResponse, {kUserIr}}}},
        {"an empty profile", {}, {{NodeCategory::ImpulseResponse, {kUserIr}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One manager serves all cases, so each profile must replace the map of the case before.
        // Were they merged, the delay units of the first case would turn up in the second.
        manager->storeProductProfile(profileOf(c.profile));
        EXPECT_EQ(manager->getAvailableNodeTypes(), c.expected);
    }
}

TEST_F(ProductProfileTest, CategoryForQuarneId)
{
    {
        // Runs before the first profile is stored, so these two answers cannot come from the map.
        SCOPED_TRACE("without a profile only the fixed ids have a category");
        EXPECT_EQ(manager->categoryForQuarneId("PLOV_Unknown"), NodeCategory::Unknown);
        EXPECT_EQ(manager->categoryForQuarneId("ACD_CabSimZQV"), NodeCategory::Cabinets);
    }

    // ACD_Shared stands under reverb first and under combos second, so the expected answer shows
    // that the order of the categories decides, not the order in the profile. ACD_CabSimZQV is put
    // under reverb to show that its fixed category wins.
    manager->storeProductProfile(profileOf({{"reverb", {"ACD_R1", "ACD_Shared", "ACD_CabSimZQV"}},
                                            {"combos", {"ACD_A1", "ACD_Shared"}},
                                            {"fxLoops", {}},
                                            {"mystery", {"PLOV_Unknown"}}}));
    const std::vector<std::pair<std::string, NodeCategory>> cases = {
        {"ACD_A1", NodeCategory::ComboAmps},       {"ACD_R1", NodeCategory::Reverb},
        {"ACD_Shared", NodeCategory::ComboAmps}, // the lower category wins
        {kUserIr, NodeCategory::ImpulseResponse},  {"ACD_FxLoop2", NodeCategory::FxLoops},
        {"ACD_CabSimZQV", NodeCategory::Cabinets}, // wherever the profile lists it
        {"PLOV_Unknown", NodeCategory::Unknown},
    };
    for (const auto& [quarneId, expected] : cases) {
        EXPECT_EQ(manager->categoryForQuarneId(quarneId), expected) << quarneId;
    }

    // The lookup is exact: another letter case, a trailing blank or an empty id finds nothing and
    // throws. The declared string type turns the literals into strings, so the message below can
    // be put together from them.
    for (const std::string quarneId : {"ACD_Nowhere", "acd_a1", "ACD_A1 ", ""}) {
        // Caught by hand because the message is compared as well, with the id in it exactly as it
        // was passed.
        try {
            manager->categoryForQuarneId(quarneId);
            ADD_FAILURE() << "no exception for '" << quarneId << "'";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "Could not find category for node: " + quarneId);
        }
    }
}

TEST_F(ProductProfileTest, WithoutADeviceDisplayNamesAreEmpty)
{
    // This is the id for which a connected bridge gives a name in a later test, so the empty names
    // here come from the missing device and not from an unknown unit.
    const zorv::DisplayNames names = manager->getDisplayNames(kDemoAmp);
    EXPECT_TRUE(names.name32.empty());
    EXPECT_TRUE(names.name8.empty());
}

// The adapter alone, fed chains as the device worker would.
TEST(SignalChainOperationsAdapterTest, CompletesAndFiltersEachReport)
{
    // Neither map lists ACD_CabSimZQV or PLOV_Unknown. Where the cases expect these two to stay,
    // they stay without the profile's help.
    const NodeTypes withLoops = {{NodeCategory::ComboAmps, {"ACD_A1"}},
                                 {NodeCategory::Delay, {"ACD_D1"}},
                                 {NodeCategory::FxLoops, {"ACD_FxLoop1", "ACD_FxLoop2"}}};
    const NodeTypes withoutLoops = {{NodeCategory::ComboAmps, {"ACD_A1"}}, {NodeCategory::Delay, {"ACD_D1"}}};

    // The group texts are in the form that describe gives, and removed lists the ids in the order
    // they are logged: guitar groups first, then microphone groups, with repeats.
    struct Case
    {
        const char* name;
        const NodeTypes* profile; // null: no profile has arrived yet
        std::vector<std::vector<std::string>> guitar;
        std::vector<std::vector<std::string>> mic;
        bool loop1Enabled, loop2Enabled, loop1Bypassed, loop2Bypassed, sceneLoaded;
        std::vector<std::string> expectedGuitar;
        std::vector<std::string> expectedMic;
        std::vector<std::string> removed;
    };
    // The five flags stand in the order of the struct: loop 1 enabled, loop 2 enabled, loop 1
    // bypassed, loop 2 bypassed, scene loaded. In the first case they are true, false, true, true,
    // false: loop 1 is shown as On, and the bypass flag of loop 2 has no effect because that loop
    // is not enabled. Loops are put in before the filter runs, so with no profile ACD_FxLoop1 is
    // added and then heads the removed units. A group that loses its last unit stays as "".
    const std::vector<Case> cases = {
        {"loop 1 bypassed leads the first group",
         &withLoops,
         {{"ACD_A1"}, {"ACD_D1"}},
         {},
         true,
         false,
         true,
         true,
         false,
         {"ACD_FxLoop1[bypass=On/true] ACD_A1", "ACD_D1"},
         {},
         {}},
        {"both loops, neither bypassed",
         &withLoops,
         {{"ACD_A1"}},
         {},
         true,
         true,
         false,
         false,
         true,
         {"ACD_FxLoop1[bypass=Off/false] ACD_FxLoop2[bypass=Off/false] ACD_A1"},
         {},
         {}},
        {"loop 2 alone, bypassed",
         &withLoops,
         {{}},
         {},
         false,
         true,
         false,
         true,
         false,
         {"ACD_FxLoop2[bypass=On/true]"},
         {},
         {}},
        {"loops the profile does not offer are added, then removed",
         &withoutLoops,
         {{"ACD_A1"}},
         {},
         true,
         true,
         false,
         false,
         false,
         {"ACD_A1"},
         {},
         {"ACD_FxLoop1", "ACD_FxLoop2"}},
        {"no guitar group, no loops",
         &withLoops,
         {},
         {{"ACD_D1"}},
         true,
         true,
         true,
         true,
         false,
         {},
         {"ACD_D1"},
         {}},
        {"unlisted units leave every group; the fixed ones stay, in order",
         &withLoops,
         {{"ACD_Gone", "ACD_A1", "ACD_CabSimZQV"}, {"PLOV_Unknown", "ACD_Gone"}},
         {{"ACD_Lost", "ACD_D1"}, {"ACD_CabSimZQV"}},
         false,
         false,
         false,
         false,
         true,
         {"ACD_A1 ACD_CabSimZQV", "PLOV_Unknown"},
         {"ACD_D1", "ACD_CabSimZQV"},
         {"ACD_Gone", "ACD_Gone", "ACD_Lost"}},
        {"before any profile only the fixed units stay",
         nullptr,
         {{"ACD_A1", "ACD_CabSimZQV", "PLOV_Unknown"}},
         {{"ACD_D1"}},
         true,
         false,
         false,
         false,
         false,
         {"ACD_CabSimZQV PLOV_Unknown"},
         {""},
         {"ACD_FxLoop1", "ACD_A1", "ACD_D1"}},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh adapter for each case, so no profile carries over and the null case really has
        // none.
        SignalChainOperationsAdapter adapter;
        if (c.profile) {
            adapter.storeProductProfile(*c.profile);
        }
        std::vector<std::pair<zorv::SignalChain, bool>> published;
        // Without a context object the connection is direct: the lambda runs inside
        // onSignalChainUpdated, and published can be read right after that call with no event
        // loop.
        QObject::connect(&adapter, &SignalChainOperationsAdapter::currSignalChainChanged,
                         [&](const zorv::SignalChain& chain, bool sceneLoaded) {
                             published.emplace_back(chain, sceneLoaded);
                         });

        // Groups are added even when they have no ids: the case with one empty guitar group needs
        // it as the place for its loop.
        zorv::SignalChain chain;
        for (const auto& ids : c.guitar) {
            chain.guitarGroups.emplace_back();
            for (const auto& id : ids) {
                chain.guitarGroups.back().push_back(node(id));
            }
        }
        for (const auto& ids : c.mic) {
            chain.micGroups.emplace_back();
            for (const auto& id : ids) {
                chain.micGroups.back().push_back(node(id));
            }
        }
        chain.fxLoop1Enabled = c.loop1Enabled;
        chain.fxLoop2Enabled = c.loop2Enabled;
        chain.fxLoop1Bypassed = c.loop1Bypassed;
        chain.fxLoop2Bypassed = c.loop2Bypassed;
        // A marker for the fields that the adapter should leave alone. 0.25 is exact in binary, so
        // comparing with EXPECT_EQ holds.
        chain.presetLevel = 0.25f;

        // Starts after the profile is stored, so the lines examined are those of the update alone.
        LogCapture log;
        adapter.onSignalChainUpdated(chain, c.sceneLoaded);

        // Fatal, because the lines below index the first report. It ends the whole test, later
        // cases included.
        ASSERT_EQ(published.size(), 1u);
        EXPECT_EQ(describe(published[0].first.guitarGroups), c.expectedGuitar);
        EXPECT_EQ(describe(published[0].first.micGroups), c.expectedMic);
        EXPECT_EQ(published[0].second, c.sceneLoaded);
        EXPECT_EQ(published[0].first.presetLevel, 0.25f) << "the rest of the chain passes unchanged";
        EXPECT_EQ(removalLines(log), c.removed);
    }
}

TEST(SignalChainOperationsAdapterTest, AnEffectsLoopIsAnOnOffSwitchNamedBypass)
{
    SignalChainOperationsAdapter adapter;
    // The profile must offer the loops, or the filter would take the new node out again before it
    // is published.
    adapter.storeProductProfile({{NodeCategory::FxLoops, {"ACD_FxLoop1", "ACD_FxLoop2"}}});
    std::vector<zorv::SignalChain> published;
    QObject::connect(&adapter, &SignalChainOperationsAdapter::currSignalChainChanged,
                     [&](const zorv::SignalChain& chain, bool) { published.push_back(chain); });
    zorv::SignalChain chain;
    // One empty group is enough, but it is needed: the loop goes into the first guitar group, and
    // without a group none is added.
    chain.guitarGroups.resize(1);
    chain.fxLoop1Enabled = true;
    adapter.onSignalChainUpdated(chain, false);

    ASSERT_EQ(published.size(), 1u);
    // These counts are fatal checks because the next lines take references into the vectors.
    ASSERT_EQ(published[0].guitarGroups[0].size(), 1u);
    const zorv::NodeData& loop = published[0].guitarGroups[0][0];
    EXPECT_EQ(loop.nodeId, "ACD_FxLoop1");
    ASSERT_EQ(loop.parameters.size(), 1u);
    EXPECT_EQ(loop.parameters[0].parameterId, "bypass");
    const auto* control = std::get_if<zorv::TwoPositionSwitchControlData>(&loop.parameters[0].controlData);
    ASSERT_NE(control, nullptr);
    // The list runs Off, On. A loop that is not bypassed shows "Off" with state false, so the
    // switch tells whether the bypass is on, not whether the loop is.
    EXPECT_EQ(control->controlList,
              (std::vector<zorv::DisplayNames>{zorv::DisplayNames{"Off", ""}, zorv::DisplayNames{"On", ""}}));
    EXPECT_EQ(control->displayData.displayValue, (zorv::DisplayNames{"Off", ""}));
    EXPECT_FALSE(control->displayData.state);
}

TEST(SignalChainOperationsAdapterTest, WithoutADeviceARequestDoesNothing)
{
    SignalChainOperationsAdapter adapter;
    QSignalSpy published(&adapter, &SignalChainOperationsAdapter::currSignalChainChanged);
    adapter.requestCurrentSignalChain();
    adapter.setDevice(nullptr);
    // qWait processes events, so an emission that was queued or came a little late would still be
    // counted.
    QTest::qWait(20);
    EXPECT_EQ(published.count(), 0);
}

TEST_F(ProductProfileTest, TheDevicesProfileShapesTheMapAndTheChain)
{
    // Every connection brings the profile the SDK holds (the simulated device's own, which offers the
    // whole unit catalogue) and the chain, whose amplifier that profile offers.
    {
        // Opened before connecting, so that a removal made in the very first chain is seen.
        LogCapture log;
        connectAndSettle();
        EXPECT_TRUE(removalLines(log).empty());
    }
    {
        // A reference into profilesSeen, kept inside this block: the next profile appends to the
        // vector and may move its elements.
        const NodeTypes& offered = profilesSeen.back();
        // Checked first because at() throws for a missing category; likewise the size check below
        // guards begin() + 2.
        ASSERT_EQ(offered.count(NodeCategory::ComboAmps), 1u);
        const auto& amps = offered.at(NodeCategory::ComboAmps);
        EXPECT_NE(std::find(amps.begin(), amps.end(), kDemoAmp), amps.end());
        EXPECT_EQ(offered.count(NodeCategory::Unknown), 0u);
        ASSERT_EQ(offered.count(NodeCategory::FxLoops), 1u);
        const auto& loops = offered.at(NodeCategory::FxLoops);
        ASSERT_GE(loops.size(), 2u);
        EXPECT_EQ(std::vector<std::string>(loops.begin(), loops.begin() + 2),
                  (std::vector<std::string>{"ACD_FxLoop1", "ACD_FxLoop2"}));
    }
    EXPECT_EQ(manager->categoryForQuarneId(kDemoAmp), NodeCategory::ComboAmps);
    EXPECT_EQ(firstGroup(chains.back()), kDemoAmp);

    // What the next profile should give: its fxLoops list is empty, so both loops are filled in,
    // and as it has no IR list the user entry is added.
    const NodeTypes first = {{NodeCategory::ComboAmps, {kDemoAmp}},
                             {NodeCategory::ImpulseResponse, {kUserIr}},
                             {NodeCategory::FxLoops, {"ACD_FxLoop1", "ACD_FxLoop2"}}};
    {
        LogCapture log;
        // The connection has already stored a profile, so this second one brings the warning. The
        // comparison below wants that one line and no others once trace lines are left out.
        deviceSendsProfile({{"combos", {kDemoAmp}}, {"fxLoops", {}}});
        EXPECT_EQ(profilesSeen.back(), first);
        EXPECT_EQ(manager->getAvailableNodeTypes(), first);
        EXPECT_EQ(manager->categoryForQuarneId(kDemoAmp), NodeCategory::ComboAmps);
        EXPECT_EQ(withoutTraceLines(log.take()),
                  (std::vector<LogCapture::Line>{{spdlog::level::warn, kReinitializing, "Backend"}}));

        // The adapter took the same units: the loop and the amplifier stay.
        const zorv::SignalChain chain = deviceSendsPreset(true, true, true);
        EXPECT_EQ(firstGroup(chain), "ACD_FxLoop1[bypass=On/true] " + kDemoAmp);
        EXPECT_TRUE(sceneFlags.back());
        EXPECT_TRUE(removalLines(log).empty());
    }

    {
        SCOPED_TRACE("a second profile replaces the first completely");
        LogCapture log;
        // This profile has neither combos nor fxLoops, so both the amplifier and the loops must
        // disappear from the map.
        deviceSendsProfile({{"delay", {"ACD_D1"}}});
        const NodeTypes second = {{NodeCategory::Delay, {"ACD_D1"}},
                                  {NodeCategory::ImpulseResponse, {kUserIr}}};
        EXPECT_EQ(manager->getAvailableNodeTypes(), second);
        EXPECT_THROW(manager->categoryForQuarneId(kDemoAmp), std::runtime_error);
        EXPECT_EQ(withoutTraceLines(log.take()),
                  (std::vector<LogCapture::Line>{{spdlog::level::warn, kReinitializing, "Backend"}}));

        // Loop 1 is enabled, so it is put in front of the amplifier; then both are removed, in
        // that order, and the first group stays but is empty.
        const zorv::SignalChain chain = deviceSendsPreset(true, false, false);
        EXPECT_EQ(firstGroup(chain), "");
        EXPECT_FALSE(sceneFlags.back());
        EXPECT_EQ(removalLines(log), (std::vector<std::string>{"ACD_FxLoop1", kDemoAmp}));
    }
    // Covers all the profiles received in this test, since the flag is never set back.
    EXPECT_FALSE(profileOffGuiThread);

    // The device's display names come from the SDK's unit catalogue.
    EXPECT_FALSE(manager->getDisplayNames(kDemoAmp).name32.empty());
}

// Connects twice with the same manager. Handlers that were attached again without the old ones
// going away would show up as doubled profiles and chains.
TEST_F(ProductProfileTest, AfterReconnectingEachEventArrivesOnce)
{
    connectAndSettle();
    deviceSendsProfile({{"combos", {kDemoAmp}}});
    manager->disconnectDevice();

    // The map goes with the device: the next connection's profile, the simulated device's own, starts
    // afresh, without the warning.
    EXPECT_THROW(manager->categoryForQuarneId(kDemoAmp), std::runtime_error);
    {
        // Opened after the disconnection, so the warning caused by the earlier profile is not in
        // it.
        LogCapture log;
        connectAndSettle();
        EXPECT_EQ(log.linesContaining(kReinitializing), 0);
    }
    EXPECT_EQ(manager->categoryForQuarneId(kDemoAmp), NodeCategory::ComboAmps);
    // The stored profile offers no such unit, so the lookup throws even though the map is filled
    // again.
    EXPECT_THROW(manager->categoryForQuarneId("ACD_D1"), std::runtime_error);

    // A chain right behind a profile is already filtered by that profile.
    const size_t profiles = profilesSeen.size();
    // The starting point for the final counts: from here on one profile and one preset are sent.
    const size_t reports = chains.size();
    // Sent directly and not with deviceSendsProfile, which would wait for the profile to arrive.
    // The preset has to follow while the profile may still be on its way.
    tap.sendToSdk(
        zorv::PresetMessageHelper::getProductProfileResponse(profileJson({{"combos", {kDemoAmp}}})));
    const zorv::SignalChain chain = deviceSendsPreset(false, false, false);
    EXPECT_EQ(firstGroup(chain), kDemoAmp);
    // Anything duplicated would have arrived by now.
    QTest::qWait(200);
    // Exactly one more of each; a second delivery of either message would make it two.
    EXPECT_EQ(profilesSeen.size(), profiles + 1);
    EXPECT_EQ(chains.size(), reports + 1);
}

} // namespace
