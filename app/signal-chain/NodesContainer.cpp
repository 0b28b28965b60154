/*
 * Keeps an ordered list of block ids for QML and decides which ids may join it. A single addition
 * passes the filter first, then the size limit and the duplicate check; a refusal by the filter
 * raises a mailbox notice, while the other refusals are logged. Changes of the list go out as
 * signals, and the emptiness signal is left out where the size cannot change. The mailbox is a
 * shared singleton, so a notice is raised and withdrawn by its event type.
 */
#include "signal-chain/NodesContainer.h"

#include "log/Logger.h"
#include "notifications/MailboxEventType.h"
#include "notifications/SnackbarMessageMailboxBackend.h"
#include "signal-chain/NodesFilterWrapper.h"

#include <QtQml/qqml.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

SnackbarMessageMailboxBackend& mailbox()
{
    return Singleton<SnackbarMessageMailboxBackend>::getInstance();
}

} // namespace

QVector<NodeId> NodesContainer::getNodeIds() const
{
    return mNodeIds;
}

bool NodesContainer::isEmpty() const
{
    return mNodeIds.isEmpty();
}

bool NodesContainer::isMultipleSelectionModeEnabled() const
{
    return mMultipleSelectionModeEnabled;
}

void NodesContainer::setMultipleSelectionModeEnabled(bool enabled)
{
    if (mMultipleSelectionModeEnabled == enabled) {
        return;
    }
    mMultipleSelectionModeEnabled = enabled;
    emit multipleSelectionModeEnabledChanged();
}

int NodesContainer::getMaxNumOfNodes() const
{
    return mMaxNumOfNodes;
}

void NodesContainer::setMaxNumOfNodes(int maxNumOfNodes)
{
    if (mMaxNumOfNodes == maxNumOfNodes) {
        return;
    }
    mMaxNumOfNodes = maxNumOfNodes;
    emit maxNumOfNodesChanged();
}

NodesFilter* NodesContainer::getFilter() const
{
    return mFilter.data();
}

void NodesContainer::setFilter(NodesFilter* filter)
{
    if (mFilter.data() == filter) {
        return;
    }
    mFilter = filter;
    emit filterChanged(filter);
}

void NodesContainer::resetNodes(QVector<NodeId> nodeIds)
{
    // Equal means the same ids in the same order, so a mere reordering is taken and announced.
    if (nodeIds == mNodeIds || nodeIds.contains(NodeId{})) {
        return;
    }
    mNodeIds = std::move(nodeIds);
    announceListChanged();
}

void NodesContainer::clear()
{
    mNodeIds.clear();
    announceListChanged();
}

void NodesContainer::addNode(NodeId nodeId)
{
    // The filter is asked first so that its refusal ends in a notice; what canAddNode then turns
    // down is a full list or a duplicate. With a limit of 2 and two ids held, an accepted third id
    // is logged and dropped.
    if (refuseWithNotice(nodeId)) {
        return;
    }
    if (!canAddNode(nodeId)) {
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            "NodesContainer::cannot add node to container");
        return;
    }
    mNodeIds.append(std::move(nodeId));
    announceListChanged();
}

void NodesContainer::replaceFirstNode(NodeId nodeId)
{
    if (refuseWithNotice(nodeId)) {
        return;
    }
    if (mNodeIds.isEmpty()) {
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            "NodesContainer::cannot replace first node, container is empty");
        return;
    }
    // Built afresh rather than assigned in place: GCC 12 misreads an element assignment into a QVector
    // as an overflow (-Wstringop-overflow).
    QVector<NodeId> replaced;
    replaced.reserve(mNodeIds.size());
    replaced.append(std::move(nodeId));
    // The ids after the first keep their places: replacing the first of A, B, C with D gives D, B,
    // C. The empty check above is what makes std::next valid here.
    std::copy(std::next(mNodeIds.cbegin()), mNodeIds.cend(), std::back_inserter(replaced));
    mNodeIds = std::move(replaced);
    // The size is unchanged, so isEmpty cannot have changed and only the ids are announced.
    emit nodeIdsChanged();
}

bool NodesContainer::tryRemoveNode(NodeId nodeId)
{
    if (!mNodeIds.removeOne(nodeId)) {
        return false;
    }
    announceListChanged();
    return true;
}

bool NodesContainer::canAddNode(NodeId nodeId)
{
    return mNodeIds.size() < mMaxNumOfNodes && !mNodeIds.contains(nodeId) && acceptable(nodeId);
}

bool NodesContainer::contains(NodeId nodeId)
{
    return mNodeIds.contains(nodeId);
}

bool NodesContainer::acceptable(NodeId nodeId)
{
    return mFilter.isNull() || mFilter->check(nodeId);
}

void NodesContainer::discardCurrentError()
{
    mailbox().dispose(MailboxEventType::BlockAssignmentConflict);
}

bool NodesContainer::refuseWithNotice(const NodeId& nodeId)
{
    if (acceptable(nodeId)) {
        return false;
    }
    mailbox().notify(MailboxEventType::BlockAssignmentConflict);
    return true;
}

// isEmptyChanged goes out even when the answer stays the same, as when a second id joins the
// first; views then read the same value again.
void NodesContainer::announceListChanged()
{
    emit nodeIdsChanged();
    emit isEmptyChanged();
}

void registerNodesContainerQmlTypes()
{
    // The engine has to know the filter base before it can assign any filter to a `filter` property.
    qmlRegisterAnonymousType<NodesFilter>("com.quarne.NodesContainer", 1);
    qmlRegisterType<NodesContainer>("com.quarne.NodesContainer", 1, 0, "NodesContainer");
    qmlRegisterType<NodesFilterWrapper>("com.quarne.NodesContainer", 1, 0, "NodesFilterWrapper");
}
