#include "Handlers/tests/PresetHandlerRig.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <mutex>

namespace zorv::test {
namespace {

using Json = nlohmann::json;

// A scene document with every key present and nothing in scene edit.
Json emptyScene(const std::string& name)
{
    Json guitar = Json::object();
    for (const char* group : {"G1", "G2", "G3", "G4", "G5", "G6", "G7"}) {
        guitar[group] = nullptr;
    }
    Json mic = Json::object();
    for (const char* group : {"M1", "M2", "M3", "M4"}) {
        mic[group] = Json::object();
    }
    return Json{
        {"sceneName", name},         {"guitarNodes", guitar},
        {"micNodes", mic},           {"splitMix", {{"mixPoints", nullptr}, {"splitPoints", Json::array()}}},
        {"fxLoop1SceneEdit", false}, {"fxLoop2SceneEdit", false}};
}

Json node(Json parameters)
{
    return Json{{"QuarneId", "ACD_X"}, {"dspUnitParameters", std::move(parameters)}};
}

class PresetScenes : public PresetHandlerRig
{
protected:
    void SetUp() override
    {
        PresetHandlerRig::SetUp();
        facade.sceneLoaded.connect([this](SceneSlot slot, const std::string& name) {
            events.add(zorv::format("sceneLoaded(%d,%s)", static_cast<int>(slot), name.c_str()));
        });
        facade.sceneCreated.connect([this](SceneSlot slot, const std::string& name) {
            events.add(zorv::format("sceneCreated(%d,%s)", static_cast<int>(slot), name.c_str()));
        });
        facade.sceneDeleted.connect(
            [this](SceneSlot slot) { events.add(zorv::format("sceneDeleted(%d)", static_cast<int>(slot))); });
        facade.sceneNameChanged.connect([this](SceneSlot slot, const std::string& name) {
            events.add(zorv::format("sceneNameChanged(%d,%s)", static_cast<int>(slot), name.c_str()));
        });
        facade.sceneMoved.connect([this](SceneSlot from, SceneSlot to) {
            events.add(zorv::format("sceneMoved(%d,%d)", static_cast<int>(from), static_cast<int>(to)));
        });
        facade.nodeSceneEditSet.connect([this](const std::string& group, const std::string& node, bool on) {
            events.add(zorv::format("nodeSceneEditSet(%s,%s,%d)", group.c_str(), node.c_str(), on ? 1 : 0));
        });
        facade.fxLoop1SceneEditSet.connect(
            [this](bool on) { events.add(zorv::format("fxLoop1SceneEditSet(%d)", on ? 1 : 0)); });
        facade.fxLoop2SceneEditSet.connect(
            [this](bool on) { events.add(zorv::format("fxLoop2SceneEditSet(%d)", on ? 1 : 0)); });
        facade.sceneListResponse.connect([this](const std::vector<std::string>& names) {
            std::string text;
            for (const std::string& name : names) {
                text += name + ";";
            }
            events.add("sceneListResponse(" + text + ")");
        });
    }

    Strings loaded(int slot, const Json& scene)
    {
        return reported(PresetMessageHelper::getSceneLoaded(slot, compressed(scene.dump())));
    }

    // The scene data as the facade's queries see it: "slot name|group:node ...|points ...|loop1 loop2".
    std::string sceneState()
    {
        std::lock_guard<std::mutex> lock(currentPresetModel.stateMutex);
        const CurrentSceneData& scene = currentPresetModel.currentScene;
        std::string text = zorv::format("%d %s|", static_cast<int>(scene.slot), scene.name.c_str());
        for (const auto& [nodeId, groupId] : scene.sceneEditNodes) {
            text += groupId + ":" + nodeId + " ";
        }
        text += "|";
        for (const std::string& point : scene.sceneEditSplitMixNodes) {
            text += point + " ";
        }
        return text + zorv::format("|%d %d", scene.fxLoop1SceneEdit ? 1 : 0, scene.fxLoop2SceneEdit ? 1 : 0);
    }

    Strings sceneEdit(const std::string& group, const std::string& nodeId, bool on)
    {
        return reported(PresetMessageHelper::getNodeSceneEditSet(group, nodeId, on));
    }
};

TEST_F(PresetScenes, ALoadedSceneListsItsSceneEditNodesGroupByGroupInByteOrder)
{
    Json scene = emptyScene("Chorus");
    scene["guitarNodes"]["G1"] = {{"N2", node({{"bypass", true}})},
                                  {"N10", node({{"bypass", false}, {"gain", 0.5}})},
                                  {"N3", node({{"gain", 0.5}})}};
    scene["guitarNodes"]["G4"] = {
        {"A", node(Json::object())}, {"B", node(nullptr)}, {"C", node(Json::array())}};
    scene["micNodes"]["M1"] = {{"Z", node({{"bypass", 1}, {"x", 2}})}};
    scene["splitMix"] = {{"mixPoints", {{"mix2", 0}, {"mix1", nullptr}}}, {"splitPoints", {{"split3", {}}}}};
    scene["fxLoop2SceneEdit"] = true;

    EXPECT_EQ(loaded(2, scene), Strings{"sceneLoaded(2,Chorus)"});
    EXPECT_EQ(sceneState(), "2 Chorus|G1:N10 G1:N3 G4:A G4:B G4:C M1:Z |mix1 mix2 split3 |0 1");
    EXPECT_TRUE(facade.getSceneEditEnabledForNode("G4", "B"));
    EXPECT_FALSE(facade.getSceneEditEnabledForNode("G1", "N2"));
    EXPECT_TRUE(facade.getFxLoop2SceneEditEnabled());

    // The base scene clears everything without reading the document.
    EXPECT_EQ(reported(PresetMessageHelper::getSceneLoaded(8, "garbage")), Strings{"sceneLoaded(8,)"});
    EXPECT_EQ(sceneState(), "8 |||0 0");
}

TEST_F(PresetScenes, ASceneThatCannotBeReadLeavesThePreviousOne)
{
    Json scene = emptyScene("Verse");
    scene["micNodes"]["M2"] = {{"N", node({{"tone", 1}})}};
    ASSERT_EQ(loaded(0, scene), Strings{"sceneLoaded(0,Verse)"});
    const std::string kept = sceneState();

    std::vector<Json> bad(6, scene);
    bad[0]["micNodes"].erase("M4");
    bad[1].erase("fxLoop1SceneEdit");
    bad[2]["fxLoop1SceneEdit"] = "yes";
    bad[3]["splitMix"]["mixPoints"] = Json::array({"mix1"});
    bad[4]["guitarNodes"]["G3"] = {{"N", {{"QuarneId", "ACD_X"}}}};
    bad[5]["guitarNodes"]["G7"] = 3;
    for (size_t index = 0; index < bad.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(loaded(1, bad[index]).empty());
        EXPECT_EQ(log.count("Failed to parse json: "), index + 1);
    }
    EXPECT_TRUE(reported(PresetMessageHelper::getSceneLoaded(1, compressed("{\"sceneName\":"))).empty());
    EXPECT_EQ(log.count("Failed to parse json: "), bad.size() + 1);
    for (const std::string payload : {"", "\xff\xff\xff"}) {
        EXPECT_TRUE(reported(PresetMessageHelper::getSceneLoaded(1, payload)).empty());
    }
    EXPECT_EQ(log.count("Failed to decompress scene json."), 2u);
    EXPECT_EQ(sceneState(), kept);
}

TEST_F(PresetScenes, SceneEditReportsAddAndRemoveOneEntryEach)
{
    ASSERT_EQ(loaded(3, emptyScene("Solo")).size(), 1u);
    EXPECT_EQ(sceneEdit("G2", "amp", true), Strings{"nodeSceneEditSet(G2,amp,1)"});
    EXPECT_EQ(sceneEdit("G2", "amp", true), Strings{"nodeSceneEditSet(G2,amp,1)"});
    EXPECT_EQ(sceneEdit("SplitMix", "split2", true), Strings{"nodeSceneEditSet(SplitMix,split2,1)"});
    EXPECT_EQ(sceneState(), "3 Solo|G2:amp G2:amp |split2 |0 0");

    EXPECT_EQ(sceneEdit("G2", "amp", false), Strings{"nodeSceneEditSet(G2,amp,0)"});
    EXPECT_EQ(sceneState(), "3 Solo|G2:amp |split2 |0 0");
    // Found only in its own list, by node and group.
    EXPECT_TRUE(sceneEdit("G3", "amp", false).empty());
    EXPECT_TRUE(sceneEdit("SplitMix", "amp", false).empty());
    EXPECT_TRUE(sceneEdit("G2", "split2", false).empty());
    EXPECT_EQ(log.count("Node not found in scene model."), 3u);
    EXPECT_EQ(sceneEdit("SplitMix", "split2", false), Strings{"nodeSceneEditSet(SplitMix,split2,0)"});

    EXPECT_EQ(reported(PresetMessageHelper::getFxLoop1SceneEditSet(true)), Strings{"fxLoop1SceneEditSet(1)"});
    EXPECT_EQ(reported(PresetMessageHelper::getFxLoop2SceneEditSet(true)), Strings{"fxLoop2SceneEditSet(1)"});
    EXPECT_EQ(reported(PresetMessageHelper::getFxLoop1SceneEditSet(false)),
              Strings{"fxLoop1SceneEditSet(0)"});
    EXPECT_EQ(sceneState(), "3 Solo|G2:amp ||0 1");
}

TEST_F(PresetScenes, TheSceneListFollowsCreatedDeletedAndListedScenesOnly)
{
    EXPECT_EQ(reported(PresetMessageHelper::getSceneListResponse({"A", "B", "C", "D", "E"})),
              Strings{"sceneListResponse(A;B;C;D;E;)"});
    EXPECT_EQ(reported(PresetMessageHelper::getSceneCreated(0, "F")), Strings{"sceneCreated(0,F)"});
    EXPECT_EQ(reported(PresetMessageHelper::getSceneDeleted(2)), Strings{"sceneDeleted(2)"});
    EXPECT_EQ(reported(PresetMessageHelper::getSceneDeleted(7)), Strings{"sceneDeleted(7)"});
    EXPECT_EQ(facade.getSceneList(), (Strings{"A", "B", "D", "E", "F"}));

    EXPECT_EQ(reported(PresetMessageHelper::getSceneNameSet(1, "Bridge")),
              Strings{"sceneNameChanged(1,Bridge)"});
    EXPECT_EQ(reported(PresetMessageHelper::getSceneMoved(0, 4)), Strings{"sceneMoved(0,4)"});
    EXPECT_EQ(facade.getSceneList(), (Strings{"A", "B", "D", "E", "F"}));

    EXPECT_EQ(reported(PresetMessageHelper::getSceneListResponse({})), Strings{"sceneListResponse()"});
    EXPECT_TRUE(facade.getSceneList().empty());
    // A preset load leaves the scene list alone.
    reported(PresetMessageHelper::getSceneCreated(0, "G"));
    reported(PresetMessageHelper::getCurrentPresetDataChanged(compressedDemoPreset(), false));
    EXPECT_EQ(facade.getSceneList(), Strings{"G"});
}

TEST_F(PresetScenes, SwitchingSceneEditOffGivesUpPendingParameterEchoesBeforeSending)
{
    KnobDisplayData knob;
    knob.position = 0.5f;
    handler.changeParameter(GroupId::G1, "ACD_KV30Brilliant", "volume", knob);
    handler.setNodeSceneEdit(GroupId::G1, "ACD_KV30Brilliant", true);
    EXPECT_EQ(handler.localParameterChangeCount(), 1u);
    handler.setNodeSceneEdit(GroupId::G1, "ACD_KV30Brilliant", false);
    EXPECT_EQ(handler.localParameterChangeCount(), 0u);

    const auto messages = sent();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[2]->presetmessage().ShortDebugString(),
              R"(setNodeSceneEdit { nodeId: "ACD_KV30Brilliant" groupId: "G1" })");
    // Nothing changes here before the device reports.
    EXPECT_EQ(sceneState(), "8 |||0 0");
}

} // namespace
} // namespace zorv::test
