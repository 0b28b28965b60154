/*
 * Holds the views' picture of the signal chain as groups of node models and brings it up to date
 * from the device's reports. Edits asked for here go to the signal chain manager, and the groups
 * change only when the device reports the edit. A whole chain can arrive for three reasons, which
 * onCurrentSignalChainChanged tells apart: it confirms a move already applied, it answers a
 * refused parameter change, or it is a new chain to build. Two timers bound the waits, one for a
 * requested move and one for the device's account after a refusal.
 */
#include "signal-chain/SignalChainUiModel.h"

#include "device-bridge/INodeInfoProvider.h"
#include "device-bridge/ISignalChainManager.h"
#include "device-bridge/NodeDataIR.h"
#include "device-bridge/PresetAssignmentsManager.h"
#include "library/PresetsProvider.h"
#include "log/Logger.h"
#include "shell/NodeCategory.h"
#include "signal-chain/BypassParameter.h"
#include "signal-chain/Cabinet2ParametersModel.h"
#include "signal-chain/GroupUiModel.h"
#include "signal-chain/MultiParameter.h"
#include "signal-chain/NodeUiModel.h"
#include "signal-chain/ParametersModel.h"

#include <QQmlEngine>

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <sstream>
#include <type_traits>
#include <utility>

namespace {

// The series templates have a single line, hence no split or mix points.
constexpr std::array<SignalPathTemplate::Type, 3> kTemplatesWithoutSplitMix = {
    SignalPathTemplate::GtrSeries, SignalPathTemplate::GtrMicSeries, SignalPathTemplate::MicSeries};

// The list to read when the application announces a load itself; songs and setlist songs are user presets.
const std::map<zorv::TabType, Selection::Choice> kLoadedTabToChoice = {
    {zorv::TabType::UserPresets, Selection::My},     {zorv::TabType::FavoritePresets, Selection::Favorite},
    {zorv::TabType::CloudPresets, Selection::Cloud}, {zorv::TabType::FactoryPresets, Selection::Factory},
    {zorv::TabType::Songs, Selection::My},           {zorv::TabType::Setlists, Selection::My},
};

const QString kParametricEq5QuarneId = QStringLiteral("ACD_FiveBandParamEQ");
const QString kGaddock800HalfStackQuarneId = QStringLiteral("ACD_ZqGaddockV3CabIR");

// Without this the QML engine may take over an object without a parent that an invokable method
// returns, and delete it while C++ still holds it.
void markApplicationOwned(QObject* object)
{
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
}

// The views pass any index, so both ends are checked: with three groups, -1 and 3 give null. The
// pointer is borrowed and ends when the groups are replaced.
template <typename Groups>
GroupUiModel* groupAt(const Groups& groups, int index)
{
    return index >= 0 && std::size_t(index) < groups.size() ? groups[std::size_t(index)].get() : nullptr;
}

// Group numbers run through guitar and mic lines in one sequence: 1 to 7 become G1 to G7 and 8 to
// 11 become M1 to M4, so 9 reads "M2".
std::string groupName(zorv::GroupId group)
{
    const auto value = static_cast<uint32_t>(group);
    if (value == 0) {
        return "SplitMix";
    }
    if (value <= 7) {
        return "G" + std::to_string(value);
    }
    if (value <= 11) {
        return "M" + std::to_string(value - 7);
    }
    return "Unknown";
}

// Starts with the display name and adds the value for the kinds that have one listed here, for
// example the name followed by ", 2" for an index or ", true" for a switch. Other kinds give the
// name alone.
std::string describe(const zorv::DisplayDataVariant& data)
{
    return std::visit(
        [](const auto& display) {
            using Display = std::decay_t<decltype(display)>;
            std::string text = display.displayValue.name32;
            if constexpr (std::is_same_v<Display, zorv::MultiDisplayData> ||
                          std::is_same_v<Display, zorv::MultiPositionKnobDisplayData> ||
                          std::is_same_v<Display, zorv::ThreePositionSwitchDisplayData>) {
                text += ", " + std::to_string(display.index);
            } else if constexpr (std::is_same_v<Display, zorv::TwoPositionSwitchDisplayData>) {
                text += display.state ? ", true" : ", false";
            } else if constexpr (std::is_same_v<Display, zorv::CabDisplayData>) {
                text += ", " + display.cabId;
            } else if constexpr (std::is_same_v<Display, zorv::MeterDisplayData>) {
                std::ostringstream position;
                // A stream writes a fractional position such as 0.5 in short form, where
                // std::to_string would write 0.500000.
                position << display.position;
                text += ", " + position.str();
            }
            return text;
        },
        data);
}

std::string describe(const zorv::DisplayParameterData& parameter)
{
    return "DisplayParameterData {id=" + parameter.id + ", nodeId=" + parameter.nodeId +
           ", groupId=" + groupName(parameter.groupId) + ", displayData=" + describe(parameter.displayData) +
           "}";
}

// Node ids from the views are plain text, and NodeId throws on text it cannot read. The exception
// stops here, so the lookups by text answer with null, -1 or an empty map instead.
std::optional<NodeId> parseNodeId(const QString& text)
{
    try {
        return NodeId(text);
    } catch (const std::exception& error) {
        Logger::get().write(LogCategory::Backend, spdlog::level::warn, error.what());
        return std::nullopt;
    }
}

} // namespace

SignalChainUiModel::SignalChainUiModel(
    const AssetsProvider& assets, ISignalChainManager& signalChainManager,
    INodeInfoProvider& nodeInfoProvider, PresetAssignmentsManager& assignmentsManager,
    IPresetSettingsManager& presetSettingsManager, IPresetMidiSettingsManager& presetMidiSettingsManager,
    ITapTempoManager& tapTempoManager, IOutputAssignManager& outputAssignManager,
    IScenesManager& scenesManager, PresetsProvider& presetsProvider, Translator& translator)
    : mAssetsProvider(assets), mSignalChainManager(signalChainManager), mNodeInfoProvider(nodeInfoProvider),
      mScenesManager(scenesManager), mPresetsProvider(presetsProvider), mTranslator(translator),
      mExpPedalAssignments(translator, static_cast<IExpPedalAssignmentsManager&>(assignmentsManager)),
      mCurrentSceneInfo(&scenesManager, nullptr),
      mFootswitchAssignments(static_cast<IPresetFootswitchAssignmentsManager&>(assignmentsManager),
                             scenesManager, mCurrentSceneInfo),
      mOutputs(outputAssignManager), mPresetSettings(presetSettingsManager),
      mPresetMidiSettings(presetMidiSettingsManager, nullptr), mTapTempo(tapTempoManager)
{
    // These are members of this object and must never be deleted on their own, yet the getters
    // below hand them to the views.
    for (QObject* exposed :
         std::initializer_list<QObject*>{&mFootswitchAssignments, &mExpPedalAssignments, &mOutputs,
                                         &mPresetSettings, &mPresetMidiSettings, &mTapTempo}) {
        markApplicationOwned(exposed);
    }
    connect(&mMoveTimer, &ConfirmationTimer::timeout, this, [this] {
        // Copied first, since endPendingMove clears it. The signal comes last, when a new move can
        // already be requested from a slot.
        const QString node = mPendingMoveNode;
        mMoveRequested = false;
        endPendingMove();
        emit moveNotConfirmed(node);
    });
    // The device's account after a refusal has the time of every other wait. When it runs out, the
    // controls changed here since the device's last word show what was sent and say that the device did
    // not confirm it. The answer is still awaited, however late: it is then taken in place all the same.
    connect(&mAccountTimer, &ConfirmationTimer::timeout, this, [this] {
        for (const Groups* groups : {&mGuitarGroups, &mMicGroups}) {
            for (const auto& group : *groups) {
                group->handleAccountNotConfirmed();
            }
        }
        for (GroupUiModel* points : {mMixerGroup.get(), mSplitterGroup.get()}) {
            if (points != nullptr) {
                points->handleAccountNotConfirmed();
            }
        }
    });
    // Refusals of all four kinds of edit arrive through this one callback.
    mSignalChainManager.callOnNodeEditRefused(this, [this](NodeEdit edit) { onNodeEditRefused(edit); });
    // A refused template sends no report: the preset stays on its template.
    forwardRefusals(mSignalChainManager, this, {{DeviceRefusal::switchTemplateFailed, "templateType"}},
                    [this](const QString& setting) { emit changeRefused(setting); });
}

SignalChainUiModel::~SignalChainUiModel() = default;

Translator& SignalChainUiModel::translator()
{
    return mTranslator;
}

ExpPedalAssignments* SignalChainUiModel::expPedalAssignments()
{
    return &mExpPedalAssignments;
}

PresetFootswitchAssignments* SignalChainUiModel::assignments()
{
    return &mFootswitchAssignments;
}

OutputsListModel* SignalChainUiModel::outputsListModel()
{
    return &mOutputs;
}

PresetSettingsUiModel* SignalChainUiModel::getCurrentPresetSettingsModel()
{
    return &mPresetSettings;
}

PresetMidiSettingsUiModel* SignalChainUiModel::getCurrentPresetMidiSettingsModel()
{
    return &mPresetMidiSettings;
}

TapTempoUiModel* SignalChainUiModel::getTapTempoModel()
{
    return &mTapTempo;
}

QString SignalChainUiModel::getParametricEq5QuarneId() const
{
    return kParametricEq5QuarneId;
}

QString SignalChainUiModel::getGaddock800HalfStackQuarneId() const
{
    return kGaddock800HalfStackQuarneId;
}

// A device that lists no such category gives an empty list and a warning in the log.
QStringList SignalChainUiModel::fxLoopQuarneIds() const
{
    const auto& available = mNodeInfoProvider.getAvailableNodeTypes();
    const auto found = available.find(NodeCategory::FxLoops);
    if (found == available.end()) {
        Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                            "Failed to get FX loops: the device lists no FX-loop category");
        return {};
    }
    QStringList quarneIds;
    for (const std::string& quarneId : found->second) {
        quarneIds.append(QString::fromStdString(quarneId));
    }
    return quarneIds;
}

// Everything but Guitar reads as the mic line, so a caller that can be given Split or Mix has to
// sort them out first.
const SignalChainUiModel::Groups& SignalChainUiModel::groupsOf(GroupType::Type type) const
{
    return type == GroupType::Guitar ? mGuitarGroups : mMicGroups;
}

GroupUiModel* SignalChainUiModel::guitarGroupModelForIndex(int index) const
{
    return groupAt(mGuitarGroups, index);
}

GroupUiModel* SignalChainUiModel::micGroupModelForIndex(int index) const
{
    return groupAt(mMicGroups, index);
}

GroupUiModel* SignalChainUiModel::groupModelForIndex(GroupType::Type type, int index) const
{
    return groupAt(groupsOf(type), index);
}

// Gives positions in the line, not group numbers: sizes 2, 0 and 1 give 0 and 2.
QVector<int> SignalChainUiModel::getNotEmptyGroupIndicies(GroupType::Type type) const
{
    QVector<int> indices;
    const Groups& groups = groupsOf(type);
    for (std::size_t index = 0; index < groups.size(); ++index) {
        if (groups[index]->size() > 0) {
            indices.append(static_cast<int>(index));
        }
    }
    return indices;
}

// For guitar and mic the group is found by its number alone, whether or not it holds the node.
// onNodeInserted and moveNodeModel need this, because a place at the end of a group carries no
// node id.
GroupUiModel* SignalChainUiModel::groupModelForNodeId(const NodeId& nodeId) const
{
    return std::visit(
        [this, &nodeId](const auto& group) -> GroupUiModel* {
            using Group = std::decay_t<decltype(group)>;
            if constexpr (std::is_same_v<Group, SplitMixGroupId>) {
                // Split and mix points share one kind of group id, so only looking for the node
                // tells which of the two holds it. Both groups are null under a series template.
                for (GroupUiModel* candidate : {mMixerGroup.get(), mSplitterGroup.get()}) {
                    if (candidate != nullptr && candidate->nodeModelForId(nodeId) != nullptr) {
                        return candidate;
                    }
                }
                return nullptr;
            } else if constexpr (std::is_same_v<Group, GuitarGroupId>) {
                return groupAt(mGuitarGroups, static_cast<int>(group.number));
            } else {
                return groupAt(mMicGroups, static_cast<int>(group.number));
            }
        },
        nodeId.group);
}

NodeUiModel* SignalChainUiModel::nodeModelForId(const NodeId& nodeId) const
{
    GroupUiModel* group = groupModelForNodeId(nodeId);
    return group != nullptr ? group->nodeModelForId(nodeId) : nullptr;
}

NodeUiModel* SignalChainUiModel::nodeModelForStringId(QString nodeId) const
{
    const std::optional<NodeId> parsed = parseNodeId(nodeId);
    return parsed ? nodeModelForId(*parsed) : nullptr;
}

GroupUiModel* SignalChainUiModel::groupModelForNodeStringId(QString nodeId) const
{
    const std::optional<NodeId> parsed = parseNodeId(nodeId);
    return parsed ? groupModelForNodeId(*parsed) : nullptr;
}

bool SignalChainUiModel::containsNodeWithQuarneId(QString quarneId) const
{
    for (const Groups* groups : {&mGuitarGroups, &mMicGroups}) {
        for (const auto& group : *groups) {
            if (group->containsNodeWithQuarneId(quarneId)) {
                return true;
            }
        }
    }
    return false;
}

// Split and mix points do not count: a chain that has only those is empty.
bool SignalChainUiModel::isEmpty() const
{
    for (const Groups* groups : {&mGuitarGroups, &mMicGroups}) {
        for (const auto& group : *groups) {
            if (group->size() > 0) {
                return false;
            }
        }
    }
    return true;
}

int SignalChainUiModel::getNodesCount(GroupType::Type type) const
{
    int count = 0;
    for (const auto& group : groupsOf(type)) {
        count += group->size();
    }
    return count;
}

// Counts through the groups as one row. With groups of 2, 0 and 3 nodes, the second node of the
// third group has index 2 + 0 + 1 = 3. The result is -1 for an unreadable id or a node that is not
// in this line.
int SignalChainUiModel::getNodeIndex(GroupType::Type type, QString nodeStringId) const
{
    const std::optional<NodeId> nodeId = parseNodeId(nodeStringId);
    if (!nodeId) {
        return -1;
    }
    int before = 0;
    for (const auto& group : groupsOf(type)) {
        const int row = group->nodeIndexForId(*nodeId);
        if (row >= 0) {
            return before + row;
        }
        before += group->size();
    }
    return -1;
}

QString SignalChainUiModel::unitAt(GroupType::Type type, int groupIndex, int position) const
{
    // Checked here because groupsOf would take a split or mix type for the mic line.
    if (type != GroupType::Guitar && type != GroupType::Mic) {
        return {};
    }
    GroupUiModel* group = groupAt(groupsOf(type), groupIndex);
    NodeUiModel* node = group != nullptr && position >= 0 && position < group->size()
                            ? group->nodeModelForIndex(position)
                            : nullptr;
    return node != nullptr ? node->getQuarneId() : QString();
}

// The reverse of unitAt: finds the type, group and row of a node by searching both lines. A split
// or mix point, an unknown node and an unreadable id all give an empty map, so callers have to
// test for the keys.
QVariantMap SignalChainUiModel::placeOfNode(QString nodeId) const
{
    const std::optional<NodeId> parsed = parseNodeId(nodeId);
    if (!parsed) {
        return {};
    }
    for (const GroupType::Type type : {GroupType::Guitar, GroupType::Mic}) {
        const Groups& groups = groupsOf(type);
        for (std::size_t index = 0; index < groups.size(); ++index) {
            const int position = groups[index]->nodeIndexForId(*parsed);
            if (position >= 0) {
                return {{QStringLiteral("groupType"), int(type)},
                        {QStringLiteral("groupIndex"), int(index)},
                        {QStringLiteral("position"), position}};
            }
        }
    }
    return {};
}

// The group has this model as its parent and a unique_ptr as its owner. That does not delete it
// twice: a QObject deleted through the pointer leaves its parent's list, and the members go before
// the QObject base deletes its children.
std::unique_ptr<GroupUiModel> SignalChainUiModel::createGroup(GroupType::Type type)
{
    auto group = std::make_unique<GroupUiModel>(mAssetsProvider, mNodeInfoProvider, mSignalChainManager,
                                                mScenesManager, type, this);
    markApplicationOwned(group.get());
    return group;
}

// Builds complete groups without touching the shown ones, so that replaceGroups can swap them in.
// The position in the list is handed to each group as its index.
SignalChainUiModel::Groups
SignalChainUiModel::buildGroups(const std::vector<std::vector<zorv::NodeData>>& groups, GroupType::Type type)
{
    Groups built;
    built.reserve(groups.size());
    for (std::size_t index = 0; index < groups.size(); ++index) {
        built.push_back(createGroup(type));
        built.back()->fillFrom(groups[index], static_cast<int>(index));
    }
    return built;
}

void SignalChainUiModel::replaceGroups(Groups& groups, Groups built)
{
    // The new groups are complete before the old ones go, last first.
    while (!groups.empty()) {
        // Taking them off one by one fixes the order; clear() would leave the order of destruction
        // to the library.
        groups.pop_back();
    }
    groups = std::move(built);
}

// Compares the number of groups and the size of each, but no ids, because a node moved to another
// group comes back with a new id. It also guards the indexing in the loops that follow, which walk
// both sides with one index.
bool SignalChainUiModel::hasShapeOf(const zorv::SignalChain& chain) const
{
    const auto sameShape = [](const Groups& groups, const std::vector<std::vector<zorv::NodeData>>& lists) {
        if (groups.size() != lists.size()) {
            return false;
        }
        for (std::size_t index = 0; index < groups.size(); ++index) {
            if (std::size_t(groups[index]->size()) != lists[index].size()) {
                return false;
            }
        }
        return true;
    };
    return sameShape(mGuitarGroups, chain.guitarGroups) && sameShape(mMicGroups, chain.micGroups);
}

// Takes back everything that draws a move as pending and stops its timer. The signal is sent only
// if a move was shown. mMoveRequested is not touched: each caller clears it, and one that needs
// the node's id copies it before the call.
void SignalChainUiModel::endPendingMove()
{
    mMoveTimer.stop();
    if (mPendingMoveNode.isEmpty()) {
        return;
    }
    mPendingMoveNode.clear();
    mPendingMoveGroupType = 0;
    mPendingMoveGroupIndex = -1;
    mPendingMovePosition = -1;
    emit pendingMoveChanged();
}

// Takes a whole chain from the device. After a reported move, a chain of the same shape only
// renews the node ids. While an account is awaited, an answer with the same nodes only renews the
// values. In every other case all groups are built anew, and pointers to the old groups and nodes
// become invalid. Both short paths keep the node models, and with them whatever the views have
// attached to them.
void SignalChainUiModel::onCurrentSignalChainChanged(zorv::SignalChain model, bool sceneLoaded)
{
    if (mNodeMovedLocally) {
        // Used up by the first chain after the move, whether it fits or not. If the shape differs,
        // the chain goes through the remaining steps like any other.
        mNodeMovedLocally = false;
        if (hasShapeOf(model)) {
            mMoveRequested = false;
            endPendingMove();
            // The device confirms a move already shown: only the node ids are new.
            for (std::size_t index = 0; index < mGuitarGroups.size(); ++index) {
                mGuitarGroups[index]->updateNodeIds(model.guitarGroups[index]);
            }
            for (std::size_t index = 0; index < mMicGroups.size(); ++index) {
                mMicGroups[index]->updateNodeIds(model.micGroups[index]);
            }
            // The same chain can confirm the move and answer a refusal. Its values have to be
            // taken here, since this path returns before the check below.
            if (mAwaitsDeviceAccount && model.answersParameterRefusal) {
                takeAwaitedAccount(model);
            }
            return;
        }
    }
    // Only the device's answers to the requests that follow parameter refusals give its account, one
    // answer to each refusal, whether it comes in its time or after: the device library tells them from any
    // other chain (a scene's data, a template switch published from its model), which is built anew and
    // leaves the wait to the answers. A chain of other nodes, answer or not, is a preset of its own, with
    // nothing to say: the answers still to come are presets too.
    if (mAwaitsDeviceAccount) {
        if (!holdsNodesOf(model)) {
            endAccountWait();
        } else if (model.answersParameterRefusal) {
            // An account moves no block: a drag waiting for the device waits on for its own report.
            takeAwaitedAccount(model);
            return;
        }
    }

    // The chain about to be built may no longer hold the node that waits to be moved. The wait
    // ends quietly, with neither moveRefused nor moveNotConfirmed.
    mMoveRequested = false;
    endPendingMove();

    // Sent while the old groups still exist, so that listeners can let go of them.
    emit signalChainAboutToBeLoaded(sceneLoaded);
    replaceGroups(mGuitarGroups, buildGroups(model.guitarGroups, GroupType::Guitar));
    replaceGroups(mMicGroups, buildGroups(model.micGroups, GroupType::Mic));

    // Starts from the current template, which therefore stays in force when the chain names an
    // unknown one and the conversion throws.
    SignalPathTemplate::Type templateType = mTemplateType;
    try {
        templateType = SignalPathTemplate::fromTemplateType(model.type);
    } catch (const std::exception& error) {
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            std::string("Signal chain with an unknown template: ") + error.what());
    }
    if (templateType != mTemplateType) {
        mTemplateType = templateType;
        emit templateTypeChanged(mTemplateType);
    }
    emit isEmptyChanged(isEmpty());
    emit signalChainLoaded(sceneLoaded);

    // Has to follow the template step above, because the template decides whether these groups
    // exist. Listeners of signalChainLoaded still find the previous ones; splitMixGroupsChanged
    // announces the new state, also when there are none.
    mMixerGroup.reset();
    mSplitterGroup.reset();
    if (std::find(kTemplatesWithoutSplitMix.begin(), kTemplatesWithoutSplitMix.end(), mTemplateType) ==
        kTemplatesWithoutSplitMix.end()) {
        mMixerGroup = createGroup(GroupType::Mix);
        mMixerGroup->fillFrom(model.mixes);
        mSplitterGroup = createGroup(GroupType::Split);
        mSplitterGroup->fillFrom(model.splits);
    }
    emit splitMixGroupsChanged();

    QStringList quarneIds;
    for (const Groups* groups : {&mGuitarGroups, &mMicGroups}) {
        for (const auto& group : *groups) {
            for (const auto& node : group->nodes()) {
                quarneIds.append(node->getQuarneId());
            }
        }
    }
    // The list covers the guitar line and then the mic line, without split and mix points.
    emit allNodesReplaced(quarneIds);

    mPresetSettings.update(model);
    mOutputs.fill(model);
}

// The position names the node to insert in front of, and its group receives the new node. A group
// that this chain does not have leaves everything as it was, without signals.
void SignalChainUiModel::onNodeInserted(zorv::NodeData nodeData, NodeId position)
{
    GroupUiModel* group = groupModelForNodeId(position);
    if (group == nullptr) {
        return;
    }
    group->insertNode(nodeData, position);
    // The announced id joins the new node's own id with the group of the position; the position's
    // node id is that of its neighbour.
    emit nodeInserted(QString::fromStdString(nodeData.quarneId),
                      nodeIdText(NodeId(nodeData.nodeId, position.group)));
    emit isEmptyChanged(isEmpty());
    emit updated();
}

void SignalChainUiModel::onNodeRemoved(NodeId nodeId)
{
    GroupUiModel* group = groupModelForNodeId(nodeId);
    NodeUiModel* node = group != nullptr ? group->nodeModelForId(nodeId) : nullptr;
    if (node == nullptr) {
        return;
    }
    // Read before the removal, after which the node model can no longer be used.
    // nodeAboutToBeDeleted is sent while the node can still be looked up, nodeDeleted when it no
    // longer can.
    const QString quarneId = node->getQuarneId();
    emit nodeAboutToBeDeleted(nodeIdText(nodeId));
    group->removeNode(nodeId);
    emit nodeDeleted(quarneId, nodeIdText(nodeId));
    emit isEmptyChanged(isEmpty());
    emit updated();
}

// The node model stays and is filled with the new unit, so its row and its group do not change.
// The number of nodes stays the same too, hence no isEmptyChanged.
void SignalChainUiModel::onNodeReplaced(zorv::NodeData nodeData, NodeId replacedNode)
{
    NodeUiModel* node = nodeModelForId(replacedNode);
    if (node == nullptr) {
        return;
    }
    // Has to be read before fillFrom overwrites it.
    const QString oldQuarneId = node->getQuarneId();
    node->fillFrom(nodeData, replacedNode.group);
    emit nodeReplaced(oldQuarneId, QString::fromStdString(nodeData.quarneId));
    emit updated();
}

void SignalChainUiModel::onNodeMoved(NodeId node, NodeId inFrontOf, std::string newNodeId)
{
    // Every move report is applied: the model never moves a node before the device has.
    mMoveRequested = false;
    endPendingMove();
    moveNodeModel(node, inFrontOf, newNodeId);
    // Both ids are those from before the move. After a move to another group the node is found
    // under newNodeId instead.
    emit nodeMoved(nodeIdText(node), nodeIdText(inFrontOf));
}

void SignalChainUiModel::onNodeEditRefused(NodeEdit edit)
{
    switch (edit) {
    case NodeEdit::Insert:
        emit insertRefused();
        break;
    case NodeEdit::Replace:
        emit replaceRefused();
        break;
    case NodeEdit::Remove:
        emit removeRefused();
        break;
    case NodeEdit::Move:
        // A refusal that comes after the move's time ran out finds nothing waiting: the move was already
        // said not to be done.
        if (mMoveRequested) {
            // Copied because endPendingMove clears the member before the signal goes out.
            const QString node = mPendingMoveNode;
            mMoveRequested = false;
            endPendingMove();
            emit moveRefused(node);
        }
        break;
    }
}

// Inside one group the node model only changes its row. Between groups the node is taken out and
// inserted again under the id the device gave it, so pointers to its old model end here.
void SignalChainUiModel::moveNodeModel(const NodeId& node, const NodeId& inFrontOf,
                                       const std::string& newNodeId)
{
    GroupUiModel* from = groupModelForNodeId(node);
    if (node.group == inFrontOf.group) {
        if (from != nullptr) {
            from->moveNode(node, inFrontOf);
        }
    } else {
        GroupUiModel* to = groupModelForNodeId(inFrontOf);
        NodeUiModel* moved = from != nullptr ? from->nodeModelForId(node) : nullptr;
        if (moved != nullptr && to != nullptr) {
            // The data is copied out before removeNode, since the model it comes from does not
            // outlive that call.
            zorv::NodeData data = moved->getNodeData();
            data.nodeId = newNodeId;
            from->removeNode(node);
            to->insertNode(data, inFrontOf);
        }
    }
    // Tells onCurrentSignalChainChanged that the next chain may be the confirmation of this move.
    mNodeMovedLocally = true;
    emit updated();
}

// Asks the device for a move and changes no group itself; the node is moved in onNodeMoved. Only
// one request runs at a time, and further ones are dropped until it is reported, refused, timed
// out or overtaken by a new chain. An unknown node or group and a negative position are ignored.
void SignalChainUiModel::moveNodeTo(NodeId nodeId, GroupType::Type groupType, int groupIndex, int position)
{
    if (mMoveRequested) {
        return;
    }
    GroupUiModel* targetGroup = groupModelForIndex(groupType, groupIndex);
    if (targetGroup == nullptr || position < 0) {
        return;
    }
    NodeUiModel* node = nodeModelForId(nodeId);
    if (node == nullptr) {
        return;
    }
    // The device is told which node to insert in front of. Past the last node there is none, so
    // the target is the group with an empty node id: in a group of 3, position 5 goes to the end
    // and is drawn as pending at 3.
    const NodeId target =
        position < targetGroup->size()
            ? targetGroup->nodeModelForIndex(position)->getNodeId()
            : NodeId(std::string(), getGroupId(groupType, static_cast<unsigned>(groupIndex)));
    mMoveRequested = true;

    // The chain shows the node where the device has it: the move is drawn as pending until the device
    // reports it, and forgotten when the device does not within the confirmation time.
    mPendingMoveNode = nodeIdText(nodeId);
    mPendingMoveGroupType = groupType;
    mPendingMoveGroupIndex = groupIndex;
    mPendingMovePosition = std::min(position, targetGroup->size());
    emit pendingMoveChanged();
    mMoveTimer.start();

    QVariant extra;
    if (node->isIR() && nodeId.group != target.group) {
        // The device gives the node a new id in its new group and loses its file unless told it again.
        NodeDataIR irData;
        if (ParametersModel* parameters = node->parametersModel()) {
            for (const zorv::ParameterId& id : parameters->regularParametersIds()) {
                // The first multiple-choice parameter among the regular ones gives the file's
                // index. If there is none, the default-constructed data is sent.
                if (auto* choice = qobject_cast<MultiParameter*>(parameters->parameterById(id))) {
                    irData = NodeDataIR{node->getNodeName(), choice->getSelectedIndex()};
                    break;
                }
            }
        }
        extra = QVariant::fromValue(irData);
    }
    // Comes last, so an answer that arrives during the call finds the pending move and its timer
    // already set up.
    mSignalChainManager.moveNode(nodeId, target, extra);
}

// The full form, to which the shorter ones below lead. It only packs the values for the manager;
// the groups do not change here.
void SignalChainUiModel::auditionNode(GroupType::Type groupType, uint groupIndex, uint nodeIndex,
                                      QString quarneId, QString name, int irIndex, bool addMode,
                                      int blockIndex)
{
    NodeAuditionData data;
    data.groupType = groupType;
    data.groupIndex = groupIndex;
    data.nodeIndex = nodeIndex;
    data.quarneId = quarneId.toStdString();
    data.name = name;
    data.irIndex = irIndex;
    data.blockIndex = blockIndex;
    data.addMode = addMode;
    mSignalChainManager.auditionNode(data);
}

void SignalChainUiModel::auditionNode(GroupType::Type groupType, uint groupIndex, uint nodeIndex,
                                      QString quarneId, QString name, int irIndex, bool addMode)
{
    auditionNode(groupType, groupIndex, nodeIndex, quarneId, name, irIndex, addMode, -1);
}

void SignalChainUiModel::auditionNode(GroupType::Type groupType, uint groupIndex, uint nodeIndex,
                                      QString quarneId, QString name, int irIndex)
{
    auditionNode(groupType, groupIndex, nodeIndex, quarneId, name, irIndex, true, -1);
}

void SignalChainUiModel::auditionNode(GroupType::Type groupType, uint groupIndex, uint nodeIndex,
                                      QString quarneId, QString name)
{
    auditionNode(groupType, groupIndex, nodeIndex, quarneId, name, -1, true, -1);
}

// The shortest form: no name, -1 for both the file and the block index, and add mode on. The forms
// above fill in the same values for what they leave out.
void SignalChainUiModel::auditionNode(GroupType::Type groupType, uint groupIndex, uint nodeIndex,
                                      QString quarneId)
{
    auditionNode(groupType, groupIndex, nodeIndex, quarneId, QString(), -1, true, -1);
}

void SignalChainUiModel::cancelNodeAuditioning()
{
    mSignalChainManager.cancelNodeAuditioning();
}

void SignalChainUiModel::applyAuditionedNode()
{
    mSignalChainManager.applyAuditionedNode();
}

void SignalChainUiModel::disableAllActiveDisplayParameters()
{
    mSignalChainManager.disableAllActiveDisplayParameters();
}

std::string
SignalChainUiModel::describeActiveDisplayParameters(const std::vector<zorv::DisplayParameterData>& list)
{
    std::string elements;
    const std::size_t count = list.size();
    for (std::size_t index = 0; index < count; ++index) {
        // More than three: the first two, an ellipsis and the last.
        if (count > 3 && index >= 2 && index + 1 < count) {
            if (index == 2) {
                elements += ", ...";
            }
            continue;
        }
        if (index > 0) {
            elements += ", ";
        }
        elements += describe(list[index]);
    }
    return "Active Display Parameters: \nstd::vector {size=" + std::to_string(count) + ", elements=[" +
           elements + "]}";
}

void SignalChainUiModel::printAllActiveDisplayParameters()
{
    Logger::get().write(LogCategory::Backend, spdlog::level::info,
                        describeActiveDisplayParameters(mSignalChainManager.getActiveDisplayParameters()));
}

// Name, favourite and edited state are looked up here only for a partial load; otherwise they are
// left as they are. The footswitch page goes back to its start in both cases.
void SignalChainUiModel::onPresetLoaded(LoadedPresetInfo info)
{
    // The chain that follows is the loaded preset's, which says nothing about a refusal before it.
    endAccountWait();
    if (info.partially) {
        const auto choice = kLoadedTabToChoice.find(info.tab);
        if (choice != kLoadedTabToChoice.end()) {
            // The slot number is used as the display index of the list that belongs to the tab.
            updateCurrentPresetInfo(choice->second, static_cast<int>(info.presetSlot));
        } else {
            Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                                "Preset selected from an unknown list: " +
                                    std::to_string(static_cast<uint32_t>(info.tab)));
        }
    }
    mFootswitchAssignments.resetPageIndex();
}

// Finds the entry by its display index. If the list has none, nothing changes, not even the edited
// mark; otherwise the preset counts as freshly loaded and the mark is cleared.
void SignalChainUiModel::updateCurrentPresetInfo(Selection::Choice choice, int displayIndex)
{
    const auto holds = [displayIndex](const QList<PresetListExchangeInfo>& list) {
        return std::find_if(list.begin(), list.end(), [displayIndex](const PresetListExchangeInfo& entry) {
            return entry.displayIndex == displayIndex;
        });
    };
    // Kept in a local, because the iterator found in it is used until the end of the method.
    const QList<PresetListExchangeInfo> presets = mPresetsProvider.getPresetsList(choice);
    const auto entry = holds(presets);
    if (entry == presets.end()) {
        return;
    }
    bool favorite = choice == Selection::Favorite;
    if (!favorite) {
        const QList<PresetListExchangeInfo> favorites = mPresetsProvider.getPresetsList(Selection::Favorite);
        favorite = holds(favorites) != favorites.end();
    }
    if (entry->name != mPresetName) {
        mPresetName = entry->name;
        emit presetNameChanged(mPresetName);
    }
    if (favorite != mIsFavorite) {
        mIsFavorite = favorite;
        emit isFavoriteChanged(mIsFavorite);
    }
    if (mIsDirty) {
        mIsDirty = false;
        emit isDirtyChanged(false);
    }
}

// Each value is stored before its signal, and a value that did not change sends none.
void SignalChainUiModel::onCurrentPresetInfoChanged(QString presetName, bool isFavorite, bool isDirty)
{
    if (presetName != mPresetName) {
        mPresetName = presetName;
        emit presetNameChanged(mPresetName);
    }
    if (isFavorite != mIsFavorite) {
        mIsFavorite = isFavorite;
        emit isFavoriteChanged(mIsFavorite);
    }
    if (isDirty != mIsDirty) {
        mIsDirty = isDirty;
        emit isDirtyChanged(mIsDirty);
    }
}

// Opens the wait for the device's account. A further refusal during the wait only starts the timer
// again; how many answers are still to come is read from the chains themselves.
void SignalChainUiModel::onParameterChangeFailed()
{
    mAwaitsDeviceAccount = true;
    // Each refusal's answer has its time, from the refusal on.
    mAccountTimer.start();
}

void SignalChainUiModel::onConnectionChanged()
{
    // A new connection starts without a wait of the old one: its first chain is a chain of its own.
    endAccountWait();
}

void SignalChainUiModel::endAccountWait()
{
    mAwaitsDeviceAccount = false;
    mAccountTimer.stop();
}

// Stricter than hasShapeOf: the template, the nodes of each group and the split and mix points all
// have to agree. Only then can values be taken in place, as a chain of other nodes needs new
// models.
bool SignalChainUiModel::holdsNodesOf(const zorv::SignalChain& chain) const
{
    const auto sameNodes = [](const Groups& groups, const std::vector<std::vector<zorv::NodeData>>& lists) {
        if (groups.size() != lists.size()) {
            return false;
        }
        for (std::size_t index = 0; index < groups.size(); ++index) {
            if (!groups[index]->holdsNodesOf(lists[index])) {
                return false;
            }
        }
        return true;
    };
    const auto samePoints = [](const std::unique_ptr<GroupUiModel>& group,
                               const std::vector<zorv::SplitMixData>& points) {
        // A template without split and mix points shows none of them.
        return group == nullptr || group->holdsNodesOf(points);
    };
    try {
        if (SignalPathTemplate::fromTemplateType(chain.type) != mTemplateType) {
            return false;
        }
    } catch (const std::exception&) {
        // A template that cannot be read matches nothing, so the chain is built anew.
        return false;
    }
    return sameNodes(mGuitarGroups, chain.guitarGroups) && sameNodes(mMicGroups, chain.micGroups) &&
           samePoints(mMixerGroup, chain.mixes) && samePoints(mSplitterGroup, chain.splits);
}

// After two refusals the first answer still announces one to come, so the timer starts again and
// the wait stays open. The second announces none and ends it.
void SignalChainUiModel::takeAwaitedAccount(const zorv::SignalChain& chain)
{
    takeDeviceAccount(chain);
    if (chain.awaitedAccountsAfter == 0) {
        endAccountWait();
    } else {
        // The next answer has its own time, also after an answer that came late.
        mAccountTimer.start();
    }
}

// The chain must have as many groups as the model, because both are walked with one index. The
// callers make sure of this through hasShapeOf or holdsNodesOf. The accounted addresses go to
// every group along with the new data.
void SignalChainUiModel::takeDeviceAccount(const zorv::SignalChain& chain)
{
    // The blocks stay (a knob under the mouse, the selection); only their values follow the device.
    const std::vector<zorv::ParameterAddress>& accounted = chain.accountedParameters;
    for (std::size_t index = 0; index < mGuitarGroups.size(); ++index) {
        mGuitarGroups[index]->takeDeviceAccount(chain.guitarGroups[index], accounted);
    }
    for (std::size_t index = 0; index < mMicGroups.size(); ++index) {
        mMicGroups[index]->takeDeviceAccount(chain.micGroups[index], accounted);
    }
    if (mMixerGroup != nullptr) {
        mMixerGroup->takeDeviceAccount(chain.mixes, accounted);
    }
    if (mSplitterGroup != nullptr) {
        mSplitterGroup->takeDeviceAccount(chain.splits, accounted);
    }
    mPresetSettings.update(chain);
    mOutputs.fill(chain);
}

// Passes the update on as a signal without changing a model here. The cabinet switch gets a second
// signal, as cab2EnabledChanged carries no node or value of its own.
void SignalChainUiModel::onParameterUpdateReceived(NodeId nodeId, zorv::ParameterId parameterId,
                                                   zorv::DisplayDataVariant data, bool isLocal)
{
    emit parameterUpdateReceived(nodeId, parameterId, data, isLocal);
    if (parameterId == Cabinet2ParametersModel::kCabEnabledParamId) {
        emit cab2EnabledChanged();
    }
}

// The node may have been removed or replaced between the change and its confirmation; a node or
// parameter that is not found is passed over.
void SignalChainUiModel::onParameterChangeConfirmed(NodeId nodeId, zorv::ParameterId parameterId, bool settled)
{
    auto* node = nodeModelForId(nodeId);
    auto* parameters = node ? node->parametersModel() : nullptr;
    if (parameters == nullptr) {
        return;
    }
    if (AbstractParameter* parameter = parameters->anyParameterById(parameterId)) {
        // The parameter settles its own state first, so that listeners of confirmed already read
        // the result.
        parameter->handleChangeConfirmed(settled);
        emit parameter->confirmed();
    }
}

// Arguments of queued signals and values kept in a QVariant need a registered type. The names are
// spelled with their namespace, as in the signatures that use them.
void registerSignalChainUiModelQmlTypes()
{
    qRegisterMetaType<NodeDataIR>("NodeDataIR");
    qRegisterMetaType<LoadedPresetInfo>("LoadedPresetInfo");
    qRegisterMetaType<zorv::SignalChain>("zorv::SignalChain");
    qRegisterMetaType<zorv::NodeData>("zorv::NodeData");
    qRegisterMetaType<std::string>("std::string");
    qmlRegisterUncreatableType<SignalChainUiModel>("com.quarne.SignalChain", 1, 0, "SignalChainUiModel",
                                                   QString());
}

// Hands out the node's parameters model through its narrower interface. The pointer is null for an
// unknown node and lasts no longer than the model behind it, so it should be asked for anew after
// a chain change.
const INodeParameterKinds* SignalChainUiModel::parameterKindsForNode(const NodeId& node) const
{
    auto* nodeModel = nodeModelForId(node);
    return nodeModel ? nodeModel->parametersModel() : nullptr;
}
