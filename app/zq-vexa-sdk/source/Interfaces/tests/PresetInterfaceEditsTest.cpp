/*
 * Checks that the node, template and scene commands of the preset facade reach a scripted device
 * with the right fields, and that the device's reports come back as signals and as query results.
 * The command tests build a list of calls next to a list of expected texts, run the calls through
 * sentFor() and compare the two lists whole. SetUp connects the handlers that record two signals
 * for the last test and then brings up the link, so the tests start from a connected device.
 */
#include "Connection/tests/ScriptedDeviceTest.h"
#include "Interfaces/PresetInterface.h"
#include "Interfaces/tests/PresetFacadeTest.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorv::test {
namespace {

using Strings = std::vector<std::string>;

// The structure and scene commands of the facade of a connected device object, with a scripted device at
// the other end of the link.
class PresetFacadeEdits : public PresetFacadeTest
{
protected:
    void SetUp() override
    {
        startDevice();
        // The report names a group and a node id; the third argument is a display name that the
        // signal adds, as in KV 30 Brilliant for ACD_KV30Brilliant.
        facade().NodeRemoved.connect(
            [this](const std::string& group, const std::string& node, const std::string& name) {
                events.add("NodeRemoved(" + group + "," + node + "," + name + ")");
            });
        facade().sceneCreated.connect([this](SceneSlot slot, const std::string& name) {
            events.add(zorv::format("sceneCreated(%d,%s)", static_cast<int>(slot), name.c_str()));
        });
        recordLoopbacks();
        ASSERT_NO_FATAL_FAILURE(connectAndSync());
        // Clears out what connecting raised, so the last test can compare its events exactly.
        report(std::vector<std::unique_ptr<QuarneMessageZQV>>{});
    }

    // What the device received for each command, as the preset message's short text.
    Strings sentFor(const std::vector<std::function<void()>>& calls)
    {
        // Runs the whole list in one go, so the result holds the messages in the order of the
        // calls, and a missing or extra one makes the lists differ.
        const auto messages = commands([&] {
            for (const auto& call : calls) {
                call();
            }
        });
        Strings texts;
        for (const auto& message : messages) {
            texts.push_back(message->presetmessage().ShortDebugString());
        }
        return texts;
    }
};

TEST_F(PresetFacadeEdits, NodeCommandsSendTheirFieldsWithGroupTexts)
{
    // Groups travel as text: GroupId::G1 is expected as "G1". moveNode takes two groups and two
    // ids, all different, so swapped arguments would show.
    const std::vector<CommandRow> rows = {
        {[](PresetInterface& f) { f.moveNode(GroupId::G1, GroupId::M2, "amp", "gate"); },
         R"(moveNode { sourceGroup: "G1" destGroup: "M2" nodeIdToMove: "amp" nodeIdInsertLocation: "gate" })"},
        {[](PresetInterface& f) { f.replaceNode(GroupId::G7, "amp", "ACD_X"); },
         R"(replaceNode { destGroup: "G7" nodeIdToReplace: "amp" quarneId: "ACD_X" })"},
        {[](PresetInterface& f) { f.replaceNodeWithBlock(GroupId::M4, "amp", "ACD_X", 3); },
         R"(replaceNodeWithBlock { destGroup: "M4" nodeIdToReplace: "amp" quarneId: "ACD_X" index: 3 })"},
        {[](PresetInterface& f) { f.insertNode(GroupId::G2, "", "ACD_X"); },
         R"(insertNode { groupId: "G2" quarneId: "ACD_X" })"},
        {[](PresetInterface& f) { f.insertNodeAtBlockIndex(GroupId::M1, "gate", "ACD_X", 2); },
         R"(insertNodeAtBlockIndex { groupId: "M1" nodeIdInsertLocation: "gate" quarneId: "ACD_X" index: 2 })"},
        {[](PresetInterface& f) { f.removeNode(GroupId::G3, "amp"); },
         R"(removeNode { destGroup: "G3" nodeToRemove: "amp" })"},
        {[](PresetInterface& f) { f.getNodeJson(GroupId::G4, "amp"); },
         R"(nodeJsonRequest { groupId: "G4" nodeId: "amp" })"},
        {[](PresetInterface& f) { f.undoReplaceNode("{}", GroupId::G5, "new"); },
         R"(undoReplaceNode { originalNodeJson: "{}" groupId: "G5" currentNodeIdToReplace: "new" })"},
        {[](PresetInterface& f) { f.pasteBlock("amp", GroupId::G6, "{}"); },
         R"(PasteBlock { nodeId: "amp" groupId: "G6" nodeJson: "{}" })"},
    };
    std::vector<std::function<void()>> calls;
    Strings expected;
    for (const CommandRow& row : rows) {
        // row refers to an element of rows, not to a copy made by the loop, so the captured
        // reference stays valid after the loop as long as rows exists unchanged.
        calls.push_back([this, &row] { row.call(facade()); });
        expected.push_back(row.sent);
    }
    EXPECT_EQ(sentFor(calls), expected);
}

TEST_F(PresetFacadeEdits, TemplatesAreSentByNameAndAnUnknownTypeAsAnEmptyName)
{
    // The position in this list is the numeric template type, so the order matters: type 0 is
    // gtrSeries and type 11 is micSplit.
    const Strings names = {"gtrSeries",  "gtrParallel1", "gtrParallel2",   "gtrMicSeries",
                           "micSeries",  "micParallel1", "gtrMicParallel", "gtrMicMix",
                           "gtrMicMix2", "gtrMicMix3",   "gtrSplit",       "micSplit"};
    std::vector<std::function<void()>> calls;
    Strings expected;
    // Runs one past the end of the list: types 0 to 11 have names, and 12 is the unknown type.
    for (uint32_t type = 0; type <= names.size(); ++type) {
        // type is captured by value, because the call runs after the loop has moved on.
        calls.push_back([this, type] { facade().switchTemplate(static_cast<TemplateType>(type)); });
        expected.push_back(type < names.size()
                               ? R"(switchTemplate { templateType: ")" + names[type] + R"(" })"
                               : "switchTemplate { }");
    }
    EXPECT_EQ(sentFor(calls), expected);
    // One line for 13 calls: type 12 logs it and the twelve known types must not.
    EXPECT_EQ(log.count("Unknown template type."), 1u);
}

TEST_F(PresetFacadeEdits, SceneCommandsSendTheirFields)
{
    // Scene slots are numbered from zero, so scene3 is sent as 2 and scene8 as 7, with baseScene
    // after them as 8. The flags are all true because a false one would be missing from the debug
    // text and prove nothing.
    const std::vector<CommandRow> rows = {
        {[](PresetInterface& f) { f.loadScene(SceneSlot::scene3); }, "loadScene { sceneSlot: 2 }"},
        {[](PresetInterface& f) { f.loadScene(SceneSlot::baseScene); }, "loadScene { sceneSlot: 8 }"},
        {[](PresetInterface& f) { f.createScene("Verse"); }, R"(createScene { sceneName: "Verse" })"},
        {[](PresetInterface& f) { f.createSceneFrom("Copy", SceneSlot::scene2); },
         R"(createSceneFrom { sceneName: "Copy" sceneSlot: 1 })"},
        {[](PresetInterface& f) { f.deleteScene(SceneSlot::scene8); }, "deleteScene { sceneSlot: 7 }"},
        {[](PresetInterface& f) { f.moveScene(SceneSlot::scene2, SceneSlot::scene4); },
         "moveScene { oldSceneSlot: 1 newSceneSlot: 3 }"},
        {[](PresetInterface& f) { f.setSceneName(SceneSlot::scene5, "Solo"); },
         R"(setSceneName { sceneSlot: 4 sceneName: "Solo" })"},
        {[](PresetInterface& f) { f.setNodeSceneEdit(GroupId::SplitMix, "mix1", true); },
         R"(setNodeSceneEdit { nodeId: "mix1" groupId: "SplitMix" sceneEditEnable: true })"},
        {[](PresetInterface& f) { f.setFxLoop1SceneEdit(true); }, "setFxLoop1SceneEdit { enable: true }"},
        {[](PresetInterface& f) { f.setFxLoop2SceneEdit(true); }, "setFxLoop2SceneEdit { enable: true }"},
        {[](PresetInterface& f) { f.setSceneAmpControl1(true); }, "setSceneAmpControl1 { isActive: true }"},
        {[](PresetInterface& f) { f.setSceneAmpControl2(true); }, "setSceneAmpControl2 { isActive: true }"},
        {[](PresetInterface& f) { f.requestCurrentSceneData(); }, "currentSceneDataRequest { dummy: true }"},
        {[](PresetInterface& f) { f.requestSceneList(); }, "sceneListRequest { dummy: true }"},
    };
    std::vector<std::function<void()>> calls;
    Strings expected;
    for (const CommandRow& row : rows) {
        calls.push_back([this, &row] { row.call(facade()); });
        expected.push_back(row.sent);
    }
    EXPECT_EQ(sentFor(calls), expected);
}

TEST_F(PresetFacadeEdits, TheDevicesReportsReachTheFacadesSignalsAndQueries)
{
    std::vector<std::unique_ptr<QuarneMessageZQV>> reports;
    reports.push_back(PresetMessageHelper::getNodeRemoved("G1", "ACD_KV30Brilliant"));
    reports.push_back(PresetMessageHelper::getSceneCreated(0, "Intro"));
    EXPECT_EQ(report(std::move(reports)),
              (Strings{"NodeRemoved(G1,ACD_KV30Brilliant,KV 30 Brilliant)", "sceneCreated(0,Intro)"}));
    // Asked after the reports were handled: the list is expected to hold the new scene and nothing
    // else.
    EXPECT_EQ(facade().getSceneList(), Strings{"Intro"});
}

} // namespace
} // namespace zorv::test
