// The preset's "audioGraph" object: presetLevel, template, spillover, splitMix {splitPoints, mixPoints},
// guitarNodes {G1..G7} and micNodes {M1..M4}, each group an array of unit nodes in run order.

#include "Models/DspUnitHostZQV.h"

#include "Models/DspUnitHostZQVLog.h"
#include "dsp4-core/DspUnitBypassStereo/DspUnitStereo.h"
#include "dsp4-utility/CheckedJson.h"

#include <set>
#include <stdexcept>

namespace {

using Json = nlohmann::ordered_json;

// Makes the run order of the new wiring live however loading ends, so that the live list always matches
// the connections that were made.
class ToggleOnExit
{
public:
    explicit ToggleOnExit(Runlist& runlist) : mRunlist(runlist) {}
    ~ToggleOnExit() { mRunlist.toggle(); }
    ToggleOnExit(const ToggleOnExit&) = delete;
    ToggleOnExit& operator=(const ToggleOnExit&) = delete;

private:
    Runlist& mRunlist;
};

template <typename Unit>
void checkPoints(const Json& points, const std::unordered_map<std::string, std::unique_ptr<Unit>>& units)
{
    for (const Json& point : points.get_ref<const Json::array_t&>()) {
        if (units.count(point.at("nodeId").get<std::string>()) == 0) {
            throw std::out_of_range("unordered_map::at: key not found");
        }
        point.at("parameters");
    }
}

void checkGroups(const Json& groups)
{
    for (const auto& member : groups.get_ref<const Json::object_t&>()) {
        member.second.get_ref<const Json::array_t&>();
    }
}

bool isEmptyElement(const Json& node)
{
    return node.is_null() || ((node.is_object() || node.is_array()) && node.empty());
}

void collectTexts(const Json& value, std::set<std::string>& texts)
{
    if (value.is_string()) {
        texts.insert(value.get<std::string>());
    } else if (value.is_structured()) {
        for (const Json& child : value) {
            collectTexts(child, texts);
        }
    }
}

template <typename Unit>
Json pointOf(const std::string& nodeId, Unit& unit)
{
    DspArchive archive;
    unit.store(archive);
    Json point = Json::object();
    point["nodeId"] = nodeId;
    point["parameters"] = archive.getDoc().is_null() ? Json::object() : archive.getDoc();
    return point;
}

// Used points first, then the unused ones reset to their defaults, each in id order.
template <typename Unit, size_t N>
Json pointsOf(const std::array<std::string, N>& ids,
              const std::unordered_map<std::string, std::unique_ptr<Unit>>& units,
              const std::set<std::string>& used)
{
    Json points = Json::array();
    for (const std::string& id : ids) {
        if (used.count(id) != 0) {
            points.push_back(pointOf(id, *units.at(id)));
        }
    }
    for (const std::string& id : ids) {
        if (used.count(id) == 0) {
            units.at(id)->initialize();
            points.push_back(pointOf(id, *units.at(id)));
        }
    }
    return points;
}

} // namespace

void DspUnitHostZQV::load(DspArchive&)
{
    ZQV_HOST_ERROR("Calling deprecated version of DspUnitHostZQV.load without bpm");
}

void DspUnitHostZQV::load(const nlohmann::ordered_json& audioGraph, float bpm)
{
    // Everything but the unit nodes themselves is read before the graph changes, so a malformed document
    // leaves the previous preset in place. Points and nodes are written out as text on their way into
    // archives, and writing recurses once per level: a document too deep for that is refused first.
    zorv::checkJsonDepth(audioGraph);
    const float presetLevel = audioGraph.at("presetLevel").get<float>();
    const std::string templateName = audioGraph.at("template").get<std::string>();
    const bool spillover = audioGraph.at("spillover").get<bool>();
    const Json& splitMix = audioGraph.at("splitMix");
    const Json& splitPoints = splitMix.at("splitPoints");
    const Json& mixPoints = splitMix.at("mixPoints");
    checkPoints(splitPoints, mSplits);
    checkPoints(mixPoints, mMixes);
    const Json& guitarNodes = audioGraph.at("guitarNodes");
    const Json& micNodes = audioGraph.at("micNodes");
    checkGroups(guitarNodes);
    checkGroups(micNodes);

    if (!mUtilization->addPresetCheckOk(audioGraph)) {
        ZQV_HOST_ERROR("Preset cpu usage is over budget");
    }

    std::map<int, AudioConnection*> previous;
    previous.swap(mConnections);
    for (const auto& group : mGuitarGroups) {
        group->clearPresetAndReset();
    }
    for (const auto& group : mMicGroups) {
        group->clearPresetAndReset();
    }
    mIoNode.disconnectAllInputs();
    mIoNode.disconnectAllOutputs();

    mPresetLevel = presetLevel;
    mPresetLevelFilter.setImmediate(presetLevel);
    if (mTemplates.count(templateName) != 0) {
        mActiveTemplate = templateName;
    } else {
        ZQV_HOST_WARN("Trying to load invalid template: %s", templateName.c_str());
        mActiveTemplate = kDefaultTemplate;
    }
    mSpillover = spillover;

    ToggleOnExit toggle(runlist());
    updateTemplateConnections(previous);
    loadSplitMixPoints(splitPoints, true);
    loadSplitMixPoints(mixPoints, false);
    appendGroupNodes(guitarNodes, GroupKind::Guitar, bpm);
    appendGroupNodes(micNodes, GroupKind::Mic, bpm);
}

void DspUnitHostZQV::loadSplitMixPoints(const nlohmann::ordered_json& points, bool splits)
{
    for (const Json& point : points) {
        const std::string nodeId = point.at("nodeId").get<std::string>();
        DspArchive parameters(point.at("parameters").dump());
        if (splits) {
            mSplits.at(nodeId)->load(parameters);
        } else {
            mMixes.at(nodeId)->load(parameters);
        }
    }
}

void DspUnitHostZQV::appendGroupNodes(const nlohmann::ordered_json& groups, GroupKind kind, float bpm)
{
    const auto& hosts = kind == GroupKind::Guitar ? mGuitarGroups : mMicGroups;
    const char lastDigit = static_cast<char>('0' + hosts.size());
    for (auto member = groups.begin(); member != groups.end(); ++member) {
        // The group is named by the key's last character; anything else goes to the last group.
        const std::string& key = member.key();
        const char digit = key.empty() ? '\0' : key.back();
        const size_t index =
            digit >= '1' && digit <= lastDigit ? static_cast<size_t>(digit - '1') : hosts.size() - 1;
        DspUnitHost& group = *hosts[index];
        for (const Json& node : member.value()) {
            if (isEmptyElement(node)) {
                continue;
            }
            IDspUnit* unit = group.appendNodeWithId(node);
            if (auto* stereo = dynamic_cast<DspUnitStereo*>(unit)) {
                stereo->setTapTimeBPM(bpm);
            }
        }
    }
}

void DspUnitHostZQV::store(DspArchive& archive)
{
    Json audioGraph = Json::object();
    audioGraph["presetLevel"] = static_cast<double>(mPresetLevel);
    audioGraph["template"] = mActiveTemplate;
    audioGraph["spillover"] = mSpillover;
    storeSplitMixData(audioGraph);
    storeGuitarNodes(audioGraph);
    storeMicNodes(audioGraph);
    archive.getDoc()["audioGraph"] = std::move(audioGraph);
}

void DspUnitHostZQV::storeSplitMixData(nlohmann::ordered_json& audioGraph)
{
    std::set<std::string> used;
    collectTexts(templateDocument(mActiveTemplate).getDoc().at("audioGraph").at("connections"), used);
    Json splitMix = Json::object();
    splitMix["splitPoints"] = pointsOf(mSplitNodeIds, mSplits, used);
    splitMix["mixPoints"] = pointsOf(mMixNodeIds, mMixes, used);
    audioGraph["splitMix"] = std::move(splitMix);
}

void DspUnitHostZQV::storeGuitarNodes(nlohmann::ordered_json& audioGraph)
{
    storeGroupNodes(audioGraph, GroupKind::Guitar);
}

void DspUnitHostZQV::storeMicNodes(nlohmann::ordered_json& audioGraph)
{
    storeGroupNodes(audioGraph, GroupKind::Mic);
}

void DspUnitHostZQV::storeGroupNodes(nlohmann::ordered_json& audioGraph, GroupKind kind)
{
    const bool guitar = kind == GroupKind::Guitar;
    const TmpSignalPath path = guitar ? TmpSignalPath::Guitar : TmpSignalPath::Mic;
    if (!templateHasNodesInPath(mActiveTemplate, path)) {
        stripNodesInPath(path);
    }
    Json groups = Json::object();
    for (DspUnitHost* group : groupsOfPath(kind)) {
        DspArchive archive;
        group->store(archive);
        const Json& nodes = archive.getDoc().at("audioGraph").at("nodes");
        groups[group->getNodeId()] = nodes.is_null() ? Json::array() : nodes;
    }
    audioGraph[guitar ? "guitarNodes" : "micNodes"] = std::move(groups);
}
