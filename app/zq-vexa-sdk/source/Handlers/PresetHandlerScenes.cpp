// Scenes: the requests go out as they are; the current scene's data and the scene list follow the device's
// reports. The facade's queries read both from application threads, so every write holds stateMutex.

#include "Handlers/PresetHandler.h"

#include "Interfaces/PresetInterface.h"
#include "Models/CurrentPresetModel.h"
#include "Shared/MessageHelpers/PresetMessageHelper.h"
#include "dsp4-utility/CheckedJson.h"
#include "dsp4-utility/QuarneDebug.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <utility>

namespace zorv {

namespace {

// Objects keep their members sorted by name, which is the order scene-edit entries are listed in.
using SortedJson = nlohmann::json;

constexpr const char* kSplitMixGroup = "SplitMix";
constexpr const char* kGuitarGroups[] = {"G1", "G2", "G3", "G4", "G5", "G6", "G7"};
constexpr const char* kMicGroups[] = {"M1", "M2", "M3", "M4"};

// A node stores only its on/off state in the scene unless its scene edit is on.
bool hasSceneEdit(const SortedJson& node)
{
    const SortedJson& parameters = node.at("dspUnitParameters");
    return !(parameters.is_object() && parameters.size() == 1 && parameters.contains("bypass"));
}

// An object's member names; null and an empty array stand for no members.
void appendMemberNames(const SortedJson& points, std::vector<std::string>& names)
{
    if (points.is_null() || (points.is_array() && points.empty())) {
        return;
    }
    for (const auto& member : points.get<SortedJson::object_t>()) {
        names.push_back(member.first);
    }
}

void appendSceneEditNodes(const SortedJson& groups, const char* const* groupIds, size_t count,
                          CurrentSceneData& scene)
{
    for (size_t index = 0; index < count; ++index) {
        const SortedJson& nodes = groups.at(groupIds[index]);
        if (nodes.is_null()) {
            continue;
        }
        for (const auto& member : nodes.get<SortedJson::object_t>()) {
            if (hasSceneEdit(member.second)) {
                scene.sceneEditNodes.emplace_back(member.first, groupIds[index]);
            }
        }
    }
}

CurrentSceneData readScene(SceneSlot slot, const char* text, size_t size)
{
    const SortedJson document = parseCheckedJson<SortedJson>(text, text + size);
    CurrentSceneData scene;
    scene.slot = slot;
    scene.name = document.at("sceneName").get<std::string>();
    appendSceneEditNodes(document.at("guitarNodes"), kGuitarGroups, std::size(kGuitarGroups), scene);
    appendSceneEditNodes(document.at("micNodes"), kMicGroups, std::size(kMicGroups), scene);
    const SortedJson& splitMix = document.at("splitMix");
    appendMemberNames(splitMix.at("mixPoints"), scene.sceneEditSplitMixNodes);
    appendMemberNames(splitMix.at("splitPoints"), scene.sceneEditSplitMixNodes);
    scene.fxLoop1SceneEdit = document.at("fxLoop1SceneEdit").get<bool>();
    scene.fxLoop2SceneEdit = document.at("fxLoop2SceneEdit").get<bool>();
    return scene;
}

} // namespace

void PresetHandler::loadScene(SceneSlot slot)
{
    sendPresetMessage(PresetMessageHelper::getLoadScene(static_cast<int>(slot)));
}

void PresetHandler::createScene(const std::string& name)
{
    sendPresetMessage(PresetMessageHelper::getCreateScene(name));
}

void PresetHandler::createSceneFrom(const std::string& name, const SceneSlot& source)
{
    sendPresetMessage(PresetMessageHelper::getCreateSceneFrom(name, source));
}

void PresetHandler::deleteScene(SceneSlot slot)
{
    sendPresetMessage(PresetMessageHelper::getDeleteScene(static_cast<int>(slot)));
}

void PresetHandler::moveScene(const SceneSlot& from, const SceneSlot& to)
{
    sendPresetMessage(PresetMessageHelper::getMoveScene(from, to));
}

void PresetHandler::setSceneName(SceneSlot slot, const std::string& name)
{
    sendPresetMessage(PresetMessageHelper::getSetSceneName(static_cast<int>(slot), name));
}

void PresetHandler::setNodeSceneEdit(const GroupId& groupId, const std::string& nodeId, bool enable)
{
    if (!enable) {
        // The scene stops holding the node's values, so the device's next reports of them may differ from
        // what was shown here; none of them may be dropped as an echo.
        mPendingParameterChanges.clear();
    }
    sendPresetMessage(PresetMessageHelper::getSetNodeSceneEdit(toString(groupId), nodeId, enable));
}

void PresetHandler::setFxLoop1SceneEdit(bool enable)
{
    sendPresetMessage(PresetMessageHelper::getSetFxLoop1SceneEdit(enable));
}

void PresetHandler::setFxLoop2SceneEdit(bool enable)
{
    sendPresetMessage(PresetMessageHelper::getSetFxLoop2SceneEdit(enable));
}

void PresetHandler::setSceneAmpControl1(bool isActive)
{
    sendPresetMessage(PresetMessageHelper::getSetSceneAmpControl1(isActive));
}

void PresetHandler::setSceneAmpControl2(bool isActive)
{
    sendPresetMessage(PresetMessageHelper::getSetSceneAmpControl2(isActive));
}

void PresetHandler::requestCurrentSceneData()
{
    sendPresetMessage(PresetMessageHelper::getCurrentSceneDataRequest());
}

void PresetHandler::requestSceneList()
{
    sendPresetMessage(PresetMessageHelper::getSceneListRequest());
}

void PresetHandler::handleSceneLoaded(const SceneLoaded& report)
{
    ZQ_INFO(TAG, "%s(%d)", "handleSceneLoaded", static_cast<int>(report.sceneslot()));
    CurrentPresetModel& model = mModels.currentPresetModel;
    const auto slot = static_cast<SceneSlot>(report.sceneslot());
    if (slot == SceneSlot::baseScene) {
        {
            std::lock_guard<std::mutex> lock(model.stateMutex);
            model.currentScene = CurrentSceneData{};
        }
        mFacade.sceneLoaded(SceneSlot::baseScene, std::string());
        return;
    }

    const size_t size = decompress(report.scenejson());
    if (size == 0) {
        ZQ_ERROR("Failed to decompress scene json.");
        return;
    }
    CurrentSceneData scene;
    try {
        scene = readScene(slot, mDecompressionBuffer.data(), size);
    } catch (const nlohmann::json::exception& e) {
        // Half a scene would show scene edits that the device does not apply: the previous one stays.
        ZQ_ERROR("Failed to parse json: %s", e.what());
        return;
    }
    std::string name;
    {
        std::lock_guard<std::mutex> lock(model.stateMutex);
        model.currentScene = std::move(scene);
        name = model.currentScene.name;
    }
    mFacade.sceneLoaded(slot, name);
}

void PresetHandler::handleSceneCreated(const SceneCreated& report)
{
    CurrentPresetModel& model = mModels.currentPresetModel;
    {
        std::lock_guard<std::mutex> lock(model.stateMutex);
        model.sceneNames.push_back(report.scenename());
    }
    mFacade.sceneCreated(static_cast<SceneSlot>(report.sceneslot()), report.scenename());
}

void PresetHandler::handleSceneDeleted(const SceneDeleted& report)
{
    CurrentPresetModel& model = mModels.currentPresetModel;
    {
        std::lock_guard<std::mutex> lock(model.stateMutex);
        if (report.sceneslot() < model.sceneNames.size()) {
            model.sceneNames.erase(model.sceneNames.begin() + report.sceneslot());
        }
    }
    mFacade.sceneDeleted(static_cast<SceneSlot>(report.sceneslot()));
}

void PresetHandler::handleNodeSceneEditSet(const NodeSceneEditSet& report)
{
    const std::string& groupId = report.groupid();
    const std::string& nodeId = report.nodeid();
    const bool enable = report.sceneeditenable();
    const bool splitMix = groupId == kSplitMixGroup;
    CurrentPresetModel& model = mModels.currentPresetModel;
    bool found = true;
    {
        std::lock_guard<std::mutex> lock(model.stateMutex);
        CurrentSceneData& scene = model.currentScene;
        if (enable && splitMix) {
            scene.sceneEditSplitMixNodes.push_back(nodeId);
        } else if (enable) {
            scene.sceneEditNodes.emplace_back(nodeId, groupId);
        } else if (splitMix) {
            auto& points = scene.sceneEditSplitMixNodes;
            const auto entry = std::find(points.begin(), points.end(), nodeId);
            found = entry != points.end();
            if (found) {
                points.erase(entry);
            }
        } else {
            auto& nodes = scene.sceneEditNodes;
            const auto entry = std::find(nodes.begin(), nodes.end(), std::make_pair(nodeId, groupId));
            found = entry != nodes.end();
            if (found) {
                nodes.erase(entry);
            }
        }
    }
    if (!found) {
        ZQ_WARN("Node not found in scene model.");
        return;
    }
    mFacade.nodeSceneEditSet(groupId, nodeId, enable);
}

void PresetHandler::handleFxLoopSceneEditSet(int loop, bool enable)
{
    CurrentPresetModel& model = mModels.currentPresetModel;
    {
        std::lock_guard<std::mutex> lock(model.stateMutex);
        (loop == 1 ? model.currentScene.fxLoop1SceneEdit : model.currentScene.fxLoop2SceneEdit) = enable;
    }
    (loop == 1 ? mFacade.fxLoop1SceneEditSet : mFacade.fxLoop2SceneEditSet)(enable);
}

void PresetHandler::handleSceneListResponse(const SceneListResponse& report)
{
    std::vector<std::string> names(report.scenelist().begin(), report.scenelist().end());
    CurrentPresetModel& model = mModels.currentPresetModel;
    {
        std::lock_guard<std::mutex> lock(model.stateMutex);
        model.sceneNames = names;
    }
    mFacade.sceneListResponse(std::move(names));
}

} // namespace zorv
