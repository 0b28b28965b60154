#include "Models/DspUnitHostZQV.h"

#include "Models/DspUnitHostZQVLog.h"
#include "dsp4-core/Constants/TemplateTables.h"
#include "dsp4-core/Parameter/Parameter.h"
#include "dsp4-utility/Exception.h"

#include <sstream>
#include <stdexcept>
#include <typeinfo>

namespace {

constexpr int kHostPorts = 4;
constexpr int kGroupPorts = 2;
constexpr float kPresetLevelTimeConstant = 0.0032f;
constexpr float kOpenInputOhms = 1000000.0f;
constexpr float kOpenInputPicofarads = 0.01f;

// The level smoother advances once per block.
float blockRate(int blockSize, float sampleRate)
{
    return blockSize > 0 ? sampleRate / static_cast<float>(blockSize) : sampleRate;
}

} // namespace

DspUnitHostZQV::DspUnitHostZQV(std::string name, int blockSize, float sampleRate, DspUnitDatabase& database)
    : DspUnitHost(std::move(name), blockSize, sampleRate, kHostPorts, kHostPorts, database),
      mPresetLevelFilter(1.0f, kPresetLevelTimeConstant, blockRate(blockSize, sampleRate))
{
    initialize(ProcessorUtilizationData(DspArchive()));
}

DspUnitHostZQV::DspUnitHostZQV(std::string name, int blockSize, float sampleRate, DspUnitDatabase& database,
                               const DspArchive& budget)
    : DspUnitHostZQV(std::move(name), blockSize, sampleRate, database, ProcessorUtilizationData(budget))
{
}

DspUnitHostZQV::DspUnitHostZQV(std::string name, int blockSize, float sampleRate, DspUnitDatabase& database,
                               const ProcessorUtilizationData& budget)
    : DspUnitHost(std::move(name), blockSize, sampleRate, kHostPorts, kHostPorts, database, budget),
      mPresetLevelFilter(1.0f, kPresetLevelTimeConstant, blockRate(blockSize, sampleRate))
{
    initialize(budget);
}

DspUnitHostZQV::~DspUnitHostZQV()
{
    // The groups, splits and mixes belong to this host; the base deletes what its node map holds, so it
    // must only see the input/output node.
    for (auto it = mNodes.begin(); it != mNodes.end();) {
        if (it->second != &mIoNode) {
            it = mNodes.erase(it);
        } else {
            ++it;
        }
    }
}

void DspUnitHostZQV::initialize(const ProcessorUtilizationData& budget)
{
    setMuteInput(false);
    setMuteOutput(false);

    // The base wired its input/output node straight through under the host's name; the templates replace
    // that wiring and the node is called "preset".
    std::map<int, AudioConnection*> passThrough;
    passThrough.swap(mConnections);
    unwire(passThrough);
    for (auto& entry : passThrough) {
        delete entry.second;
    }
    mNodes.clear();
    setNodeId("preset");
    mIoNode.setNodeId("preset");
    mNodes["preset"] = &mIoNode;

    mTemplates.clear();
    for (const auto& [templateName, text] : kTemplateTexts) {
        std::istringstream in(text);
        mTemplates[templateName] = std::make_unique<DspArchive>(in);
    }

    mGuitarGroups.clear();
    mMicGroups.clear();
    for (size_t i = 0; i < mGroupNodeIds.size(); ++i) {
        const std::string& id = mGroupNodeIds[i];
        auto group = std::make_unique<DspUnitHost>(id, mBlockSize, mSampleRate, kGroupPorts, kGroupPorts,
                                                   mDatabase, budget);
        group->setNodeId(id);
        mNodes[id] = group.get();
        (i < 7 ? mGuitarGroups : mMicGroups).push_back(std::move(group));
    }
    for (const std::string& id : mMixNodeIds) {
        auto mix = std::make_unique<DU_ZQV_StereoMix>(id, mBlockSize, mSampleRate);
        mix->setNodeId(id);
        mNodes[id] = mix.get();
        mMixes[id] = std::move(mix);
    }
    for (const std::string& id : mSplitNodeIds) {
        auto split = std::make_unique<DU_ZQV_StereoSplit>(id, mBlockSize, mSampleRate);
        split->setNodeId(id);
        mNodes[id] = split.get();
        mSplits[id] = std::move(split);
    }

    updateTemplateRunlist(mActiveTemplate);
    updateTemplateConnections({});
    runlist().toggle();
}

void DspUnitHostZQV::process()
{
    const float level = mPresetLevelFilter.calc();
    DspUnitHost::process();
    for (int output = 0; output < kHostPorts; ++output) {
        float* samples = getOutputBuffer(output);
        for (int i = 0; i < mBlockSize; ++i) {
            samples[i] *= level;
        }
    }
}

// --- templates --------------------------------------------------------------------------------------------

const DspArchive& DspUnitHostZQV::templateDocument(const std::string& templateName) const
{
    const auto it = mTemplates.find(templateName);
    if (it == mTemplates.end()) {
        throw std::out_of_range("unordered_map::at: key not found");
    }
    return *it->second;
}

void DspUnitHostZQV::unwire(const std::map<int, AudioConnection*>& connections)
{
    for (const auto& entry : connections) {
        const AudioConnection& c = *entry.second;
        const auto from = mNodes.find(c.getInputNode());
        const auto to = mNodes.find(c.getOutputNode());
        if (from != mNodes.end()) {
            from->second->disconnectOutput(c.getInputIndex(), entry.first);
        }
        if (to != mNodes.end()) {
            to->second->disconnectInput(c.getOutputIndex(), entry.first);
        }
    }
}

void DspUnitHostZQV::updateTemplateConnections(const std::map<int, AudioConnection*>& previous)
{
    const DspJson& connections =
        templateDocument(mActiveTemplate).getDoc().at("audioGraph").at("connections");
    // Unwired first, so that no input keeps a stale feed next to its new one.
    unwire(previous);
    for (const DspJson& element : connections) {
        const DspJson& source = element.at("input");
        const DspJson& destination = element.at("output");
        auto connection = std::make_unique<AudioConnection>(
            source.at("nodeId").get<std::string>(), source.at("index").get<int>(),
            destination.at("nodeId").get<std::string>(), destination.at("index").get<int>());
        if (checkAudioConnectionValidity(connection.get())) {
            connect(connection.get());
            const int id = connection->getUniqueId();
            mConnections[id] = connection.release();
        }
    }
    for (const auto& entry : previous) {
        delete entry.second;
    }
    updateTemplateRunlist(mActiveTemplate);
}

void DspUnitHostZQV::initTemplateConnections(const std::map<int, AudioConnection*>& previous)
{
    const std::map<int, AudioConnection*> copy = previous;
    updateTemplateConnections(copy);
}

void DspUnitHostZQV::updateTemplateRunlist(std::string templateName)
{
    const std::vector<std::string>& order = getTemplateRunOrder(templateName);
    runlist().erase();
    for (const std::string& nodeId : order) {
        runlist().push_back(nodeAt(nodeId));
    }
}

bool DspUnitHostZQV::templateHasNodesInPath(const std::string& templateName, const TmpSignalPath& path)
{
    switch (path) {
    case TmpSignalPath::Guitar:
        return getTemplatePaths(templateName).guitar;
    case TmpSignalPath::Mic:
        return getTemplatePaths(templateName).mic;
    }
    ZQV_HOST_ERROR("templateHasNodesInPath: Invalid signal type");
    return false;
}

bool DspUnitHostZQV::templateHasGuitarSplitpoints() const
{
    return templateDocument(mActiveTemplate).toString().find("split1") != std::string::npos;
}

void DspUnitHostZQV::switchTemplate(std::string templateName)
{
    if (templateName == mActiveTemplate) {
        return;
    }
    if (mTemplates.count(templateName) == 0) {
        ZQ_THROW("Trying to switch to an invalid template with id: %s", templateName.c_str());
    }
    mActiveTemplate = templateName;
    if (!templateHasNodesInPath(templateName, TmpSignalPath::Guitar)) {
        stripNodesInPath(TmpSignalPath::Guitar);
    }
    if (!templateHasNodesInPath(templateName, TmpSignalPath::Mic)) {
        stripNodesInPath(TmpSignalPath::Mic);
    }
    std::map<int, AudioConnection*> previous;
    previous.swap(mConnections);
    mIoNode.disconnectAllInputs();
    mIoNode.disconnectAllOutputs();
    updateTemplateConnections(previous);
    runlist().toggle();
}

std::vector<DspUnitHost*> DspUnitHostZQV::groupsOfPath(GroupKind kind) const
{
    std::vector<DspUnitHost*> groups;
    for (const auto& group : kind == GroupKind::Guitar ? mGuitarGroups : mMicGroups) {
        groups.push_back(group.get());
    }
    return groups;
}

void DspUnitHostZQV::stripNodesInPath(const TmpSignalPath& path)
{
    GroupKind kind = GroupKind::Invalid;
    switch (path) {
    case TmpSignalPath::Guitar:
        kind = GroupKind::Guitar;
        break;
    case TmpSignalPath::Mic:
        kind = GroupKind::Mic;
        break;
    }
    if (kind == GroupKind::Invalid) {
        ZQV_HOST_ERROR("stripNodesInPath: Invalid signal type");
        return;
    }
    for (DspUnitHost* group : groupsOfPath(kind)) {
        for (const std::string& quarneId : group->getAllDspUnitQuarneIds()) {
            mUtilization->removeItem(quarneId);
        }
        group->clearPresetAndReset();
    }
}

// --- preset-wide state ------------------------------------------------------------------------------------

void DspUnitHostZQV::setPresetLevel(float level)
{
    mPresetLevel = level;
    mPresetLevelFilter.set(level);
}

void DspUnitHostZQV::setTapTempoBpm(float bpm, bool seamless)
{
    const char* parameterId = seamless ? "tapTimeBPMSeamless" : "tapTimeBPM";
    for (GroupKind kind : {GroupKind::Guitar, GroupKind::Mic}) {
        for (DspUnitHost* group : groupsOfPath(kind)) {
            for (const std::string& nodeId : group->getNodeIds()) {
                IParameter* parameter = group->getNodeDspUnit(nodeId)->getParameter(parameterId);
                dynamic_cast<Parameter<float>&>(*parameter).set(bpm);
            }
        }
    }
}

// --- queries ----------------------------------------------------------------------------------------------

std::vector<std::string> DspUnitHostZQV::getAllGtrMicNodeIds() const
{
    return std::vector<std::string>(mGroupNodeIds.begin(), mGroupNodeIds.end());
}

std::vector<std::string> DspUnitHostZQV::getAllSplitMixNodeIds() const
{
    std::vector<std::string> ids(mMixNodeIds.begin(), mMixNodeIds.end());
    ids.insert(ids.end(), mSplitNodeIds.begin(), mSplitNodeIds.end());
    return ids;
}

std::string DspUnitHostZQV::getNodeJson(const std::string& nodeId, const std::string& groupId)
{
    const GroupAddress address = resolveGroup(groupId);
    if (address.host == nullptr) {
        ZQV_HOST_ERROR("Invalid groupId: %s is not a valid group", groupId.c_str());
        return std::string();
    }
    DspArchive archive;
    DspUnitHost::storeNode(address.host->getNodeDspUnit(nodeId), archive);
    return archive.getCurrentJsonChunk();
}

std::pair<float, float> DspUnitHostZQV::getInputImpedance()
{
    if (templateHasGuitarSplitpoints()) {
        return mGuitarGroups.front()->getFirstActiveDspUnitImpedance();
    }
    for (const auto& group : mGuitarGroups) {
        if (group->anyActiveEffects()) {
            return group->getFirstActiveDspUnitImpedance();
        }
    }
    return {kOpenInputOhms, kOpenInputPicofarads};
}
