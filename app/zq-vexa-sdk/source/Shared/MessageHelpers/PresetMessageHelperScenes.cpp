#include "Shared/MessageHelpers/PresetMessageHelper.h"

#include "Shared/MessageHelpers/Envelope.h"

#include <cstdint>

namespace zorv {

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSaveBlockPreset(const std::string& blockDisplayName,
                                                                          const std::string& nodeId,
                                                                          const std::string& groupId)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_saveblockpreset();
    leaf->set_blockdisplayname(blockDisplayName);
    leaf->set_nodeid(nodeId);
    leaf->set_groupid(groupId);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getRenameBlockPreset(const std::string& blockDisplayName, unsigned int index,
                                          const std::string& quarneId)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_renameblockpreset();
    leaf->set_blockdisplayname(blockDisplayName);
    leaf->set_index(index);
    leaf->set_quarneid(quarneId);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getRemoveBlockPreset(unsigned int index,
                                                                            const std::string& quarneId)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_removeblockpreset();
    leaf->set_index(index);
    leaf->set_quarneid(quarneId);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getBlockPresetUpdated(
    const std::string& quarneId, const std::vector<std::string>& blockNames,
    const std::vector<bool>& dualCabsEnabled, const std::vector<std::string>& cab1Names,
    const std::vector<std::string>& cab2Names, const std::vector<bool>& favoriteBlocks)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_blockpresetupdated();
    leaf->set_dummy(true);
    leaf->set_quarneid(quarneId);
    // The lists run in parallel; a receiver checks their lengths, so they are copied as given.
    *leaf->mutable_blocknames() = {blockNames.begin(), blockNames.end()};
    *leaf->mutable_dualcabsenabled() = {dualCabsEnabled.begin(), dualCabsEnabled.end()};
    *leaf->mutable_cab1names() = {cab1Names.begin(), cab1Names.end()};
    *leaf->mutable_cab2names() = {cab2Names.begin(), cab2Names.end()};
    *leaf->mutable_favoriteblocks() = {favoriteBlocks.begin(), favoriteBlocks.end()};
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSetOnLoadDefault(unsigned int index,
                                                                           const std::string& quarneId)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_setonloaddefault();
    leaf->set_index(index);
    leaf->set_quarneid(quarneId);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getOnLoadDefaultChanged(const std::string& quarneId,
                                                                               unsigned int index)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_onloaddefaultchanged();
    leaf->set_dummy(true);
    leaf->set_quarneid(quarneId);
    leaf->set_index(index);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getLoadScene(int sceneSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_loadscene();
    leaf->set_sceneslot(static_cast<uint32_t>(sceneSlot));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSceneLoaded(int sceneSlot,
                                                                      const std::string& sceneJson)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_sceneloaded();
    leaf->set_sceneslot(static_cast<uint32_t>(sceneSlot));
    leaf->set_scenejson(sceneJson);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getCreateScene(const std::string& sceneName)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_createscene();
    leaf->set_scenename(sceneName);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSceneCreated(int sceneSlot,
                                                                       const std::string& sceneName)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_scenecreated();
    leaf->set_sceneslot(static_cast<uint32_t>(sceneSlot));
    leaf->set_scenename(sceneName);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getDeleteScene(int sceneSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_deletescene();
    leaf->set_sceneslot(static_cast<uint32_t>(sceneSlot));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSceneDeleted(int sceneSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_scenedeleted();
    leaf->set_sceneslot(static_cast<uint32_t>(sceneSlot));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSetNodeSceneEdit(const std::string& groupId,
                                                                           const std::string& nodeId,
                                                                           bool sceneEditEnable)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_setnodesceneedit();
    leaf->set_nodeid(nodeId);
    leaf->set_groupid(groupId);
    leaf->set_sceneeditenable(sceneEditEnable);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getNodeSceneEditSet(const std::string& groupId,
                                                                           const std::string& nodeId,
                                                                           bool sceneEditEnable)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_nodesceneeditset();
    leaf->set_nodeid(nodeId);
    leaf->set_groupid(groupId);
    leaf->set_sceneeditenable(sceneEditEnable);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSetSceneName(int sceneSlot,
                                                                       const std::string& sceneName)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_setscenename();
    leaf->set_sceneslot(static_cast<uint32_t>(sceneSlot));
    leaf->set_scenename(sceneName);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSceneNameSet(int sceneSlot,
                                                                       const std::string& sceneName)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_scenenameset();
    leaf->set_sceneslot(static_cast<uint32_t>(sceneSlot));
    leaf->set_scenename(sceneName);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSetFxLoop1SceneEdit(bool enable)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_setfxloop1sceneedit();
    leaf->set_enable(enable);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getFxLoop1SceneEditSet(bool enable)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_fxloop1sceneeditset();
    leaf->set_enable(enable);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSetFxLoop2SceneEdit(bool enable)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_setfxloop2sceneedit();
    leaf->set_enable(enable);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getFxLoop2SceneEditSet(bool enable)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_fxloop2sceneeditset();
    leaf->set_enable(enable);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getMoveBlockPreset(unsigned int oldIndex,
                                                                          unsigned int newIndex,
                                                                          const std::string& quarneId)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_moveblockpreset();
    leaf->set_oldindex(oldIndex);
    leaf->set_newindex(newIndex);
    leaf->set_quarneid(quarneId);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getUpdateBlockPreset(unsigned int index,
                                                                            const std::string& nodeId,
                                                                            const std::string& groupId)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_updateblockpreset();
    leaf->set_index(index);
    leaf->set_nodeid(nodeId);
    leaf->set_groupid(groupId);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getSceneListResponse(const std::vector<std::string>& names)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_scenelistresponse();
    leaf->set_dummy(true);
    for (const auto& name : names) {
        leaf->add_scenelist(name);
    }
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSceneListRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_scenelistrequest();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getCurrentSceneDataRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_currentscenedatarequest();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getMoveScene(const SceneSlot& oldSceneSlot,
                                                                    const SceneSlot& newSceneSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_movescene();
    leaf->set_oldsceneslot(static_cast<uint32_t>(oldSceneSlot));
    leaf->set_newsceneslot(static_cast<uint32_t>(newSceneSlot));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSceneMoved(int oldSceneSlot, int newSceneSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_scenemoved();
    leaf->set_oldsceneslot(static_cast<uint32_t>(oldSceneSlot));
    leaf->set_newsceneslot(static_cast<uint32_t>(newSceneSlot));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getCreateSceneFrom(const std::string& sceneName,
                                                                          const SceneSlot& sceneSlot)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_createscenefrom();
    leaf->set_scenename(sceneName);
    leaf->set_sceneslot(static_cast<uint32_t>(sceneSlot));
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSetSceneAmpControl1(bool isActive)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_setsceneampcontrol1();
    leaf->set_isactive(isActive);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSetSceneAmpControl2(bool isActive)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_setsceneampcontrol2();
    leaf->set_isactive(isActive);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getRequestAllBlockPresets()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_requestallblockpresets();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getAllBlockPresetsResponse(const std::string& blockPresetsMap)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_allblockpresetsresponse();
    leaf->set_blockpresetsmap(blockPresetsMap);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getSetFavoriteBlockPreset(const std::string& quarneId, int blockIndex, bool favorite)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_setfavoriteblockpreset();
    leaf->set_quarneid(quarneId);
    leaf->set_blockindex(static_cast<uint32_t>(blockIndex));
    leaf->set_favorite(favorite);
    return envelope;
}

} // namespace zorv
