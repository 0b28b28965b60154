#include "Shared/MessageHelpers/PresetMessageHelper.h"

#include "Shared/MessageHelpers/Envelope.h"

#include <cstdint>
#include <string>

namespace zorv {

namespace {

// The one-of member that is set tells the receiver the value's type, so even 0, false and "" are set.
template <typename Leaf>
void setValue(Leaf& leaf, bool value)
{
    leaf.set_boolval(value);
}

template <typename Leaf>
void setValue(Leaf& leaf, int value)
{
    leaf.set_intval(value);
}

template <typename Leaf>
void setValue(Leaf& leaf, float value)
{
    leaf.set_floatval(value);
}

template <typename Leaf>
void setValue(Leaf& leaf, const std::string& value)
{
    leaf.set_stringval(value);
}

} // namespace

namespace {

template <typename Value>
std::unique_ptr<QuarneMessageZQV> buildChangeParameter(const std::string& groupId, const std::string& nodeId,
                                                       const std::string& parameterId, const Value& value)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_changeparameter();
    leaf->set_groupid(groupId);
    leaf->set_nodeid(nodeId);
    leaf->set_parameterid(parameterId);
    setValue(*leaf, value);
    return envelope;
}

} // namespace

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getChangeParameter(const std::string& groupId,
                                                                          const std::string& nodeId,
                                                                          const std::string& parameterId,
                                                                          bool value)
{
    return buildChangeParameter(groupId, nodeId, parameterId, value);
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getChangeParameter(const std::string& groupId,
                                                                          const std::string& nodeId,
                                                                          const std::string& parameterId,
                                                                          int value)
{
    return buildChangeParameter(groupId, nodeId, parameterId, value);
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getChangeParameter(const std::string& groupId,
                                                                          const std::string& nodeId,
                                                                          const std::string& parameterId,
                                                                          float value)
{
    return buildChangeParameter(groupId, nodeId, parameterId, value);
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getChangeParameter(const std::string& groupId,
                                                                          const std::string& nodeId,
                                                                          const std::string& parameterId,
                                                                          const std::string& value)
{
    return buildChangeParameter(groupId, nodeId, parameterId, value);
}

namespace {

template <typename Value>
std::unique_ptr<QuarneMessageZQV> buildParameterChanged(int originatorId, const std::string& groupId,
                                                        const std::string& nodeId,
                                                        const std::string& parameterId, const Value& value)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_parameterchanged();
    leaf->set_originatorid(originatorId);
    leaf->set_groupid(groupId);
    leaf->set_nodeid(nodeId);
    leaf->set_parameterid(parameterId);
    setValue(*leaf, value);
    return envelope;
}

} // namespace

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getParameterChanged(int originatorId,
                                                                           const std::string& groupId,
                                                                           const std::string& nodeId,
                                                                           const std::string& parameterId,
                                                                           bool value)
{
    return buildParameterChanged(originatorId, groupId, nodeId, parameterId, value);
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getParameterChanged(int originatorId, const std::string& groupId,
                                         const std::string& nodeId, const std::string& parameterId, int value)
{
    return buildParameterChanged(originatorId, groupId, nodeId, parameterId, value);
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getParameterChanged(int originatorId,
                                                                           const std::string& groupId,
                                                                           const std::string& nodeId,
                                                                           const std::string& parameterId,
                                                                           float value)
{
    return buildParameterChanged(originatorId, groupId, nodeId, parameterId, value);
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getParameterChanged(int originatorId,
                                                                           const std::string& groupId,
                                                                           const std::string& nodeId,
                                                                           const std::string& parameterId,
                                                                           const std::string& value)
{
    return buildParameterChanged(originatorId, groupId, nodeId, parameterId, value);
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getNodeInserted(const std::string& groupId, const std::string& nodeIdInsertLocation,
                                     const std::string& nodeJson)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_nodeinserted();
    leaf->set_groupid(groupId);
    leaf->set_nodeidinsertlocation(nodeIdInsertLocation);
    leaf->set_nodejson(nodeJson);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getInsertNode(const std::string& groupId,
                                                                     const std::string& nodeIdInsertLocation,
                                                                     const std::string& quarneId)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_insertnode();
    leaf->set_groupid(groupId);
    leaf->set_nodeidinsertlocation(nodeIdInsertLocation);
    leaf->set_quarneid(quarneId);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getRemoveNode(const std::string& destGroup,
                                                                     const std::string& nodeToRemove)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_removenode();
    leaf->set_destgroup(destGroup);
    leaf->set_nodetoremove(nodeToRemove);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getNodeRemoved(const std::string& destGroup,
                                                                      const std::string& removedNode)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_noderemoved();
    leaf->set_destgroup(destGroup);
    leaf->set_removednode(removedNode);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getMoveNode(const std::string& sourceGroup,
                                                                   const std::string& destGroup,
                                                                   const std::string& nodeIdToMove,
                                                                   const std::string& nodeIdInsertLocation)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_movenode();
    leaf->set_sourcegroup(sourceGroup);
    leaf->set_destgroup(destGroup);
    leaf->set_nodeidtomove(nodeIdToMove);
    leaf->set_nodeidinsertlocation(nodeIdInsertLocation);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getNodeMoved(const std::string& sourceGroup,
                                                                    const std::string& destGroup,
                                                                    const std::string& movedNodeId,
                                                                    const std::string& nodeIdInsertLocation)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_nodemoved();
    leaf->set_sourcegroup(sourceGroup);
    leaf->set_destgroup(destGroup);
    leaf->set_movednodeid(movedNodeId);
    leaf->set_nodeidinsertlocation(nodeIdInsertLocation);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getReplaceNode(const std::string& destGroup,
                                                                      const std::string& nodeIdToReplace,
                                                                      const std::string& quarneId)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_replacenode();
    leaf->set_destgroup(destGroup);
    leaf->set_nodeidtoreplace(nodeIdToReplace);
    leaf->set_quarneid(quarneId);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getNodeReplaced(const std::string& destGroup,
                                                                       const std::string& replacedNodeId,
                                                                       const std::string& nodeJson)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_nodereplaced();
    leaf->set_destgroup(destGroup);
    leaf->set_replacednodeid(replacedNodeId);
    leaf->set_nodejson(nodeJson);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getProductProfileRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_productprofilerequest();
    leaf->set_request(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getProductProfileResponse(const std::string& profileJson)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_productprofileresponse();
    leaf->set_profilejson(profileJson);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getSwitchTemplate(const std::string& templateType)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_switchtemplate();
    leaf->set_templatetype(templateType);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getTemplateSwitched(const std::string& templateType)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_templateswitched();
    leaf->set_templatetype(templateType);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getNodeDefaultDisplayNamesRequest(const std::string& quarneId)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_nodedefaultdisplaynamesrequest();
    leaf->set_quarneid(quarneId);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getInsertNodeAtBlockIndex(const std::string& groupId,
                                               const std::string& nodeIdInsertLocation,
                                               const std::string& quarneId, unsigned int index)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_insertnodeatblockindex();
    leaf->set_groupid(groupId);
    leaf->set_nodeidinsertlocation(nodeIdInsertLocation);
    leaf->set_quarneid(quarneId);
    leaf->set_index(index);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getReplaceNodeWithBlock(const std::string& destGroup, const std::string& nodeIdToReplace,
                                             const std::string& quarneId, unsigned int index)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_replacenodewithblock();
    leaf->set_destgroup(destGroup);
    leaf->set_nodeidtoreplace(nodeIdToReplace);
    leaf->set_quarneid(quarneId);
    leaf->set_index(index);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getNodeJsonRequest(const std::string& groupId,
                                                                          const std::string& nodeId)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_nodejsonrequest();
    leaf->set_groupid(groupId);
    leaf->set_nodeid(nodeId);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getNodeJsonResponse(const std::string& nodeJsonString,
                                                                           const std::string& groupId,
                                                                           const std::string& nodeId)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_nodejsonresponse();
    leaf->set_nodejsonstring(nodeJsonString);
    leaf->set_groupid(groupId);
    leaf->set_nodeid(nodeId);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getUndoReplaceNode(const std::string& originalNodeJson, const std::string& groupId,
                                        const std::string& currentNodeIdToReplace)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_undoreplacenode();
    leaf->set_originalnodejson(originalNodeJson);
    leaf->set_groupid(groupId);
    leaf->set_currentnodeidtoreplace(currentNodeIdToReplace);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getUndoReplaceNodeResponse(const std::string& replacedNodeId,
                                                const std::string& originalNodeId, const std::string& groupId)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_undoreplacenoderesponse();
    leaf->set_replacednodeid(replacedNodeId);
    leaf->set_originalnodeid(originalNodeId);
    leaf->set_groupid(groupId);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> PresetMessageHelper::getPasteBlock(const std::string& nodeId,
                                                                     const std::string& groupId,
                                                                     const std::string& nodeJson)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_pasteblock();
    leaf->set_nodeid(nodeId);
    leaf->set_groupid(groupId);
    leaf->set_nodejson(nodeJson);
    return envelope;
}

namespace {

template <typename Value>
std::unique_ptr<QuarneMessageZQV>
buildRequestDisplayParameter(const std::string& groupId, const std::string& nodeId,
                             const std::string& parameterId, const Value& value)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_presetmessage()->mutable_requestdisplayparameter();
    leaf->set_groupid(groupId);
    leaf->set_nodeid(nodeId);
    leaf->set_parameterid(parameterId);
    setValue(*leaf, value);
    return envelope;
}

} // namespace

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getRequestDisplayParameter(const std::string& groupId, const std::string& nodeId,
                                                const std::string& parameterId, bool value)
{
    return buildRequestDisplayParameter(groupId, nodeId, parameterId, value);
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getRequestDisplayParameter(const std::string& groupId, const std::string& nodeId,
                                                const std::string& parameterId, int value)
{
    return buildRequestDisplayParameter(groupId, nodeId, parameterId, value);
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getRequestDisplayParameter(const std::string& groupId, const std::string& nodeId,
                                                const std::string& parameterId, float value)
{
    return buildRequestDisplayParameter(groupId, nodeId, parameterId, value);
}

std::unique_ptr<QuarneMessageZQV>
PresetMessageHelper::getRequestDisplayParameter(const std::string& groupId, const std::string& nodeId,
                                                const std::string& parameterId, const std::string& value)
{
    return buildRequestDisplayParameter(groupId, nodeId, parameterId, value);
}

} // namespace zorv
