// The unit operations of the device graph host. The device has already made each change when these run,
// so they repeat it on the model; each one checks what can fail before the graph changes.

#include "Models/DspUnitHostZQV.h"

#include "Models/DspUnitHostZQVLog.h"

#include <stdexcept>

namespace {

constexpr int kLastGuitarGroup = 6;
constexpr int kLastMicGroup = 3;

} // namespace

DspUnitHostZQV::GroupAddress DspUnitHostZQV::resolveGroup(const std::string& group) const
{
    // A text shorter than two characters throws std::out_of_range here, before anything changes.
    const char kind = group.at(0);
    const int index = group.at(1) - '1';
    const int last = kind == 'G' ? kLastGuitarGroup : kLastMicGroup;
    int chosen = index;
    if (index < 0) {
        ZQV_HOST_ERROR("Invalid group number, lower bound: %i", index);
        chosen = 0;
    } else if (index > last) {
        ZQV_HOST_ERROR("Invalid group number, upper bound: %i", index);
        chosen = last;
    }
    if (kind == 'G') {
        return {GroupKind::Guitar, mGuitarGroups[static_cast<size_t>(chosen)].get()};
    }
    if (kind == 'M') {
        return {GroupKind::Mic, mMicGroups[static_cast<size_t>(chosen)].get()};
    }
    return {GroupKind::Invalid, nullptr};
}

std::string DspUnitHostZQV::admitIntoGroup(const GroupAddress& address, DspArchive& node,
                                           const char* overBudgetText, const std::string& location,
                                           bool insert)
{
    node.set("nodeType", "dspUnit");
    std::string quarneId;
    node.get("QuarneId", quarneId);
    if (!mUtilization->addItemCheckOk(quarneId)) {
        throw std::out_of_range(overBudgetText);
    }
    try {
        return insert ? address.host->insertNode(location, node) : address.host->addNode(node);
    } catch (...) {
        // The group refused the unit (unknown location, a unit that cannot be made): it was never placed.
        mUtilization->removeItem(quarneId);
        throw;
    }
}

std::string DspUnitHostZQV::addNode(const std::string& group, DspArchive& node)
{
    const GroupAddress address = resolveGroup(group);
    if (address.host == nullptr) {
        ZQV_HOST_ERROR("Invalid destination group: %s is not a valid group", group.c_str());
        return std::string();
    }
    return admitIntoGroup(address, node,
                          address.kind == GroupKind::Mic ? "Can't add node to mic group: over cpu budget"
                                                         : "Can't add node to guitar group: over cpu budget",
                          std::string(), false);
}

std::string DspUnitHostZQV::insertNode(const std::string& group, const std::string& location,
                                       DspArchive& node)
{
    const GroupAddress address = resolveGroup(group);
    if (address.host == nullptr) {
        ZQV_HOST_ERROR("Invalid destination group: %s is not a valid group", group.c_str());
        return std::string();
    }
    return admitIntoGroup(address, node,
                          address.kind == GroupKind::Mic
                              ? "Can't insert node to mic group: over cpu budget"
                              : "Can't insert node to guitar group: over cpu budget",
                          location, true);
}

std::string DspUnitHostZQV::moveNode(const std::string& sourceGroup, const std::string& destinationGroup,
                                     const std::string& nodeId, const std::string& location)
{
    const GroupAddress source = resolveGroup(sourceGroup);
    const GroupAddress destination = resolveGroup(destinationGroup);
    if (source.host == nullptr) {
        ZQV_HOST_ERROR("Invalid source group: %s is not a valid group", sourceGroup.c_str());
        return std::string();
    }
    // Both ends are checked before the unit leaves its group, so a refused move loses nothing.
    if (destination.host == nullptr) {
        ZQV_HOST_ERROR("Invalid destination group: %s is not a valid group", destinationGroup.c_str());
        return std::string();
    }
    IDspUnit* unit = source.host->getNodeDspUnit(nodeId);
    const bool locationGoesWithTheUnit = destination.host == source.host && location == nodeId;
    if (!location.empty() && (locationGoesWithTheUnit || !destination.host->nodeIdInUse(location))) {
        throw std::out_of_range("nodeIdInsertLocation doesn't exist");
    }
    DspArchive archive;
    DspUnitHost::storeNode(unit, archive);
    source.host->removeNodeAndReconnect(nodeId);
    // The unit stays in the graph, so the graph's budget count does not change.
    return destination.host->insertNode(location, archive);
}

std::string DspUnitHostZQV::replaceNode(const std::string& group, const std::string& nodeId, DspArchive& node)
{
    const GroupAddress address = resolveGroup(group);
    if (address.host == nullptr) {
        ZQV_HOST_ERROR("Invalid destination group: %s is not a valid group", group.c_str());
        return std::string();
    }
    // Groups hold units only; a node object without its type is taken as one, as when adding.
    node.set("nodeType", "dspUnit");
    std::string newQuarneId;
    node.get("QuarneId", newQuarneId);
    const std::string oldQuarneId = address.host->getNodeDspUnit(nodeId)->getQuarneId();
    mUtilization->removeItem(oldQuarneId);
    if (!mUtilization->addItemCheckOk(newQuarneId)) {
        mUtilization->addItem(oldQuarneId);
        throw std::out_of_range(address.kind == GroupKind::Mic
                                    ? "Can't replace mic node: over cpu budget"
                                    : "Can't replace guitar node: over cpu budget");
    }
    try {
        return address.host->replaceNode(nodeId, node);
    } catch (...) {
        mUtilization->removeItem(newQuarneId);
        mUtilization->addItem(oldQuarneId);
        throw;
    }
}

void DspUnitHostZQV::removeNode(const std::string& group, const std::string& nodeId)
{
    const GroupAddress address = resolveGroup(group);
    if (address.host == nullptr) {
        ZQV_HOST_ERROR("Invalid destination group: %s is not a valid group", group.c_str());
        return;
    }
    const std::string quarneId = address.host->getNodeDspUnit(nodeId)->getQuarneId();
    address.host->removeNode(nodeId);
    mUtilization->removeItem(quarneId);
}

void DspUnitHostZQV::removeNodeAndReconnect(const std::string& group, const std::string& nodeId)
{
    const GroupAddress address = resolveGroup(group);
    if (address.host == nullptr) {
        ZQV_HOST_ERROR("Invalid destination group: %s is not a valid group", group.c_str());
        return;
    }
    const std::string quarneId = address.host->getNodeDspUnit(nodeId)->getQuarneId();
    address.host->removeNodeAndReconnect(nodeId);
    mUtilization->removeItem(quarneId);
}

// --- the graph's own node operations, refused -------------------------------------------------------------

std::string DspUnitHostZQV::addNode(DspArchive&)
{
    ZQV_HOST_ERROR("Deprecated method called.");
    return std::string();
}

std::string DspUnitHostZQV::insertNode(const std::string&, DspArchive&)
{
    ZQV_HOST_ERROR("Deprecated method called.");
    return std::string();
}

void DspUnitHostZQV::moveNode(const std::string&, const std::string&)
{
    ZQV_HOST_ERROR("Deprecated method called.");
}

std::string DspUnitHostZQV::replaceNode(const std::string&, DspArchive&)
{
    ZQV_HOST_ERROR("Deprecated method called.");
    return std::string();
}

void DspUnitHostZQV::removeNode(const std::string&)
{
    ZQV_HOST_ERROR("Deprecated method called.");
}

void DspUnitHostZQV::removeNodeAndReconnect(std::string)
{
    ZQV_HOST_ERROR("Deprecated method called.");
}
