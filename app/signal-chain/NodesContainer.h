#pragma once

#include "shell/NodeId.h"
#include "shell/NodesFilter.h"

#include <QObject>
#include <QPointer>
#include <QVector>

#include <limits>

// The blocks a view collects, for example the targets of an assignment: an ordered list without
// duplicates, bounded in size, and guarded by an optional filter. A block the filter refuses is not an
// error but a notice to the user. The container does not follow the chain: ids of removed blocks stay until
// the view removes them.
//
// Adding to a full container, adding a block it already holds and replacing the first block of an empty
// one are caller errors: they are logged and change nothing (the views ask canAddNode / isEmpty first). The
// callers are views, and an exception thrown into QML would end the editor.
class NodesContainer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVector<NodeId> nodeIds READ getNodeIds NOTIFY nodeIdsChanged)
    Q_PROPERTY(bool multipleSelectionModeEnabled READ isMultipleSelectionModeEnabled WRITE
                   setMultipleSelectionModeEnabled NOTIFY multipleSelectionModeEnabledChanged)
    Q_PROPERTY(int maxNumOfNodes READ getMaxNumOfNodes WRITE setMaxNumOfNodes NOTIFY maxNumOfNodesChanged)
    Q_PROPERTY(NodesFilter* filter READ getFilter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)

public:
    static constexpr int kNoLimit = std::numeric_limits<int>::max();

    using QObject::QObject;

    QVector<NodeId> getNodeIds() const;
    bool isEmpty() const;

    // Published for the views only; the container itself does not consult it.
    bool isMultipleSelectionModeEnabled() const;
    void setMultipleSelectionModeEnabled(bool enabled);

    // Neither setting touches the blocks already held; they only decide later additions.
    int getMaxNumOfNodes() const;
    void setMaxNumOfNodes(int maxNumOfNodes);
    // Not owned; reads as null once the filter is destroyed.
    NodesFilter* getFilter() const;
    void setFilter(NodesFilter* filter);

    // Takes the list as it is (neither the limit nor the filter applies), unless it equals the current one
    // or holds a default node id, which no block of a chain has.
    Q_INVOKABLE void resetNodes(QVector<NodeId> nodeIds);
    // Announces the change even when the container was already empty.
    Q_INVOKABLE void clear();
    Q_INVOKABLE void addNode(NodeId nodeId);
    // Keeps the size, so neither the limit nor the duplicate rule applies.
    Q_INVOKABLE void replaceFirstNode(NodeId nodeId);
    Q_INVOKABLE bool tryRemoveNode(NodeId nodeId);
    Q_INVOKABLE bool canAddNode(NodeId nodeId);
    Q_INVOKABLE bool contains(NodeId nodeId);
    Q_INVOKABLE bool acceptable(NodeId nodeId);
    // Withdraws the refusal notice before it times out.
    Q_INVOKABLE void discardCurrentError();

signals:
    void nodeIdsChanged();
    void multipleSelectionModeEnabledChanged();
    void maxNumOfNodesChanged();
    void filterChanged(NodesFilter* filter);
    void isEmptyChanged();

private:
    // True when the filter refuses the node; the user is told why nothing happened.
    bool refuseWithNotice(const NodeId& nodeId);
    void announceListChanged();

    QVector<NodeId> mNodeIds;
    bool mMultipleSelectionModeEnabled = true;
    int mMaxNumOfNodes = kNoLimit;
    QPointer<NodesFilter> mFilter;
};

// Makes NodesContainer and NodesFilterWrapper creatable in QML under "com.quarne.NodesContainer" 1.0.
void registerNodesContainerQmlTypes();
