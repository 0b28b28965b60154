#include "signal-chain/GroupUiModel.h"

#include "log/Logger.h"
#include "signal-chain/NodeUiModel.h"

#include <QQmlEngine>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>

GroupUiModel::GroupUiModel(const AssetsProvider& assets, INodeInfoProvider& nodeInfo,
                           ISignalChainManager& chainManager, IScenesManager& scenesManager,
                           GroupType::Type type, QObject* parent)
    : QAbstractListModel(parent), mAssetsProvider(assets), mNodeInfoProvider(nodeInfo),
      mSignalChainManager(chainManager), mScenesManager(scenesManager), mGroupType(type)
{
}

// The rows go before QObject's own clean-up would reach them as children.
GroupUiModel::~GroupUiModel() = default;

int GroupUiModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : size();
}

QVariant GroupUiModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= size() || role != NodeModelRole) {
        return {};
    }
    return QVariant::fromValue(mNodes[static_cast<std::size_t>(index.row())].get());
}

QHash<int, QByteArray> GroupUiModel::roleNames() const
{
    return {{NodeModelRole, QByteArrayLiteral("nodeModel")}};
}

bool GroupUiModel::containsNodeWithId(QString nodeId) const
{
    return std::any_of(mNodes.begin(), mNodes.end(),
                       [&](const auto& node) { return node->getNodeIdAsString() == nodeId; });
}

NodeUiModel* GroupUiModel::nodeModelForIndex(int nodeIndex) const
{
    if (nodeIndex < 0 || nodeIndex >= size()) {
        return nullptr;
    }
    return mNodes[static_cast<std::size_t>(nodeIndex)].get();
}

int GroupUiModel::size() const
{
    return static_cast<int>(mNodes.size());
}

GroupUiModel::Nodes::const_iterator GroupUiModel::findNode(const NodeId& nodeId) const
{
    return std::find_if(mNodes.begin(), mNodes.end(),
                        [&](const auto& node) { return node->getNodeId() == nodeId; });
}

GroupUiModel::Nodes::iterator GroupUiModel::findRow(const NodeId& nodeId)
{
    return std::find_if(mNodes.begin(), mNodes.end(),
                        [&](const auto& node) { return node->getNodeId() == nodeId; });
}

NodeUiModel* GroupUiModel::nodeModelForId(const NodeId& nodeId) const
{
    const auto found = findNode(nodeId);
    return found == mNodes.end() ? nullptr : found->get();
}

int GroupUiModel::nodeIndexForId(const NodeId& nodeId) const
{
    const auto found = findNode(nodeId);
    return found == mNodes.end() ? -1 : static_cast<int>(found - mNodes.begin());
}

bool GroupUiModel::containsNodeWithQuarneId(const QString& quarneId) const
{
    return std::any_of(mNodes.begin(), mNodes.end(),
                       [&](const auto& node) { return node->getQuarneId() == quarneId; });
}

std::unique_ptr<NodeUiModel> GroupUiModel::createNode()
{
    auto node = std::make_unique<NodeUiModel>(mAssetsProvider, mNodeInfoProvider, mSignalChainManager,
                                              mScenesManager, this);
    QQmlEngine::setObjectOwnership(node.get(), QQmlEngine::CppOwnership);
    return node;
}

void GroupUiModel::insertNode(const zorv::NodeData& nodeData, const NodeId& position)
{
    std::unique_ptr<NodeUiModel> node = createNode();
    node->fillFrom(nodeData, position.group);

    int row = size();
    if (!position.id.empty()) {
        row = nodeIndexForId(position);
        if (row < 0) {
            Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                                "group has no node " + static_cast<QString>(position).toStdString() +
                                    " to insert " + nodeData.quarneId + " in front of");
            return;
        }
    }
    beginInsertRows(QModelIndex(), row, row);
    mNodes.insert(mNodes.begin() + row, std::move(node));
    endInsertRows();
    emit sizeChanged(size());
}

void GroupUiModel::removeNode(const NodeId& nodeId)
{
    const auto found = findRow(nodeId);
    if (found == mNodes.end()) {
        return;
    }
    const int row = static_cast<int>(found - mNodes.begin());
    beginRemoveRows(QModelIndex(), row, row);
    std::unique_ptr<NodeUiModel> removed = std::move(*found);
    mNodes.erase(found);
    endRemoveRows();
    // Views may still hold the node until the removal is announced as finished.
    removed.reset();
    emit sizeChanged(size());
}

void GroupUiModel::moveNode(const NodeId& node, const NodeId& inFrontOf)
{
    const int source = nodeIndexForId(node);
    if (source < 0) {
        return;
    }
    const bool toEnd = inFrontOf.id.empty();
    const int destination = toEnd ? size() : nodeIndexForId(inFrontOf);
    if (destination < 0 || destination == source || destination == source + 1) {
        return;
    }
    if (!beginMoveRows(QModelIndex(), source, source, QModelIndex(), destination)) {
        return;
    }
    const auto from = mNodes.begin() + source;
    std::unique_ptr<NodeUiModel> moved = std::move(*from);
    mNodes.erase(from);
    const auto to = toEnd ? mNodes.end() : findRow(inFrontOf);
    mNodes.insert(to, std::move(moved));
    endMoveRows();
}

void GroupUiModel::appendByReset(Nodes created)
{
    beginResetModel();
    std::move(created.begin(), created.end(), std::back_inserter(mNodes));
    endResetModel();
    emit sizeChanged(size());
}

void GroupUiModel::fillFrom(const std::vector<zorv::NodeData>& nodes, int index)
{
    const GroupIdVariant group = getGroupId(mGroupType, static_cast<unsigned>(index));
    // Filled before the reset starts, so that the views never see a half-built row.
    Nodes created;
    created.reserve(nodes.size());
    for (const zorv::NodeData& data : nodes) {
        created.push_back(createNode());
        created.back()->fillFrom(data, group);
    }
    appendByReset(std::move(created));
}

void GroupUiModel::fillFrom(const std::vector<zorv::SplitMixData>& points)
{
    Nodes created;
    created.reserve(points.size());
    for (const zorv::SplitMixData& point : points) {
        created.push_back(createNode());
        created.back()->fillFrom(point, mGroupType);
    }
    appendByReset(std::move(created));
}

void GroupUiModel::updateNodeIds(const std::vector<zorv::NodeData>& nodeList)
{
    if (nodeList.size() != mNodes.size()) {
        // Only the rows that have an entry can be renamed; the rest keep their ids.
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            "group of " + std::to_string(mNodes.size()) + " nodes renumbered from " +
                                std::to_string(nodeList.size()) + " node ids");
    }
    const std::size_t count = std::min(nodeList.size(), mNodes.size());
    for (std::size_t row = 0; row < count; ++row) {
        mNodes[row]->setNodeId(nodeList[row].nodeId);
    }
}

bool GroupUiModel::holdsNodesOf(const std::vector<zorv::NodeData>& nodeList) const
{
    if (nodeList.size() != mNodes.size()) {
        return false;
    }
    for (std::size_t row = 0; row < mNodes.size(); ++row) {
        const NodeId nodeId = mNodes[row]->getNodeId();
        if (nodeId.id != nodeList[row].nodeId ||
            mNodes[row]->getQuarneId() != QString::fromStdString(nodeList[row].quarneId)) {
            return false;
        }
    }
    return true;
}

bool GroupUiModel::holdsNodesOf(const std::vector<zorv::SplitMixData>& points) const
{
    if (points.size() != mNodes.size()) {
        return false;
    }
    for (std::size_t row = 0; row < mNodes.size(); ++row) {
        if (mNodes[row]->getNodeId().id != points[row].nodeId) {
            return false;
        }
    }
    return true;
}

std::vector<zorv::ParameterId>
GroupUiModel::accountedOf(std::size_t row, const std::vector<zorv::ParameterAddress>& accounted) const
{
    std::vector<zorv::ParameterId> ids;
    if (accounted.empty()) {
        return ids;
    }
    const NodeId node = mNodes[row]->getNodeId();
    zorv::GroupId group;
    try {
        group = groupToSdkGroup(node.group);
    } catch (const std::out_of_range&) {
        // A group the device has no name for: nothing was changed there from here.
        return ids;
    }
    for (const zorv::ParameterAddress& address : accounted) {
        if (address.group == group && address.nodeId == node.id) {
            ids.push_back(address.parameterId);
        }
    }
    return ids;
}

void GroupUiModel::takeDeviceAccount(const std::vector<zorv::NodeData>& nodeList,
                                     const std::vector<zorv::ParameterAddress>& accounted)
{
    const std::size_t count = std::min(nodeList.size(), mNodes.size());
    for (std::size_t row = 0; row < count; ++row) {
        mNodes[row]->takeDeviceAccount(nodeList[row], accountedOf(row, accounted));
    }
}

void GroupUiModel::takeDeviceAccount(const std::vector<zorv::SplitMixData>& points,
                                     const std::vector<zorv::ParameterAddress>& accounted)
{
    const std::size_t count = std::min(points.size(), mNodes.size());
    for (std::size_t row = 0; row < count; ++row) {
        mNodes[row]->takeDeviceAccount(points[row], accountedOf(row, accounted));
    }
}

void GroupUiModel::handleAccountNotConfirmed()
{
    for (const auto& node : mNodes) {
        node->handleAccountNotConfirmed();
    }
}

void registerGroupUiModelQmlTypes()
{
    qmlRegisterUncreatableType<GroupUiModel>("com.quarne.SignalChain", 1, 0, "GroupUiModel", QString());
}
