#pragma once

#include "Shared/CurrentPresetStructs.h"
#include "shell/GroupType.h"
#include "shell/NodeId.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QModelIndex>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class AssetsProvider;
class INodeInfoProvider;
class IScenesManager;
class ISignalChainManager;
class NodeUiModel;

// The blocks of one line of the current chain (a guitar or mic group, the split points or the mix points),
// one node model per row in signal order. The chain model creates a group as its own child and applies the
// device's single-node changes to it; each node model is a child of its group and finds the chain model as
// its parent's parent, so a group must always live under a chain model. A row's node model is owned by the
// row and destroyed when the row goes or the group does. GUI thread only.
class GroupUiModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY sizeChanged)

public:
    enum GroupRoles
    {
        NodeModelRole = Qt::UserRole + 1,
    };
    Q_ENUM(GroupRoles)

    using Nodes = std::vector<std::unique_ptr<NodeUiModel>>;

    // The providers and managers are lent to every node model and must outlive the group.
    GroupUiModel(const AssetsProvider& assets, INodeInfoProvider& nodeInfo, ISignalChainManager& chainManager,
                 IScenesManager& scenesManager, GroupType::Type type, QObject* parent);
    ~GroupUiModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Compares with the node ids' printed form ("<group>$<id>").
    Q_INVOKABLE bool containsNodeWithId(QString nodeId) const;
    // Null for a row outside the list.
    Q_INVOKABLE NodeUiModel* nodeModelForIndex(int nodeIndex) const;

    GroupType::Type type() const { return mGroupType; }
    const Nodes& nodes() const { return mNodes; }
    int size() const;
    // The first row holding the node, or nodes().end().
    Nodes::const_iterator findNode(const NodeId& nodeId) const;
    NodeUiModel* nodeModelForId(const NodeId& nodeId) const;
    // -1 when no row holds the node.
    int nodeIndexForId(const NodeId& nodeId) const;
    bool containsNodeWithQuarneId(const QString& quarneId) const;

    // Inserts a node in front of `position`, or at the end when the position's node id text is empty. A
    // position that this group does not hold inserts nothing.
    void insertNode(const zorv::NodeData& nodeData, const NodeId& position);
    // A node that this group does not hold is left alone.
    void removeNode(const NodeId& nodeId);
    // Moves `node` in front of `inFrontOf`, or to the end when that node id text is empty. Nothing happens
    // unless the group holds both, and a move onto the node's own place announces nothing.
    void moveNode(const NodeId& node, const NodeId& inFrontOf);
    // Appends one row per node of guitar or mic group number `index` (the group's kind decides which).
    void fillFrom(const std::vector<zorv::NodeData>& nodes, int index);
    // Appends one row per split or mix point.
    void fillFrom(const std::vector<zorv::SplitMixData>& points);
    // The chain was renumbered: row i takes the node id of entry i, in signal order.
    void updateNodeIds(const std::vector<zorv::NodeData>& nodeList);
    // Whether row i holds the node and unit of entry i, for every row and entry.
    bool holdsNodesOf(const std::vector<zorv::NodeData>& nodeList) const;
    bool holdsNodesOf(const std::vector<zorv::SplitMixData>& points) const;
    // The device's account of the group's nodes after a refusal, entry i to row i, with the parameters
    // changed here whose fate it tells (NodeUiModel::takeDeviceAccount); only for a list the group holds
    // (holdsNodesOf).
    void takeDeviceAccount(const std::vector<zorv::NodeData>& nodeList,
                           const std::vector<zorv::ParameterAddress>& accounted);
    void takeDeviceAccount(const std::vector<zorv::SplitMixData>& points,
                           const std::vector<zorv::ParameterAddress>& accounted);
    // The device's account did not come in time (NodeUiModel::handleAccountNotConfirmed), for every node.
    void handleAccountNotConfirmed();

signals:
    void sizeChanged(int size);

private:
    std::unique_ptr<NodeUiModel> createNode();
    // The ids of `accounted` that belong to the node of `row`.
    std::vector<zorv::ParameterId> accountedOf(std::size_t row,
                                               const std::vector<zorv::ParameterAddress>& accounted) const;
    Nodes::iterator findRow(const NodeId& nodeId);
    void appendByReset(Nodes created);

    const AssetsProvider& mAssetsProvider;
    INodeInfoProvider& mNodeInfoProvider;
    ISignalChainManager& mSignalChainManager;
    IScenesManager& mScenesManager;
    const GroupType::Type mGroupType;
    Nodes mNodes;
};

// Registers the group model (uncreatable) for the views.
void registerGroupUiModelQmlTypes();
