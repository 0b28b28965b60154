// Trying units in the chain: the views' requests go to the node adapter, which holds the try's state.
#include "device-bridge/ConnectionManager.h"

void ConnectionManager::auditionNode(const NodeAuditionData& data)
{
    static const int registered = qRegisterMetaType<NodeAuditionData>("NodeAuditionData");
    Q_UNUSED(registered);
    mNodesOperationsAdapter.auditionNode(data);
}

void ConnectionManager::cancelNodeAuditioning()
{
    mNodesOperationsAdapter.cancelNodeAuditioning();
}

void ConnectionManager::applyAuditionedNode()
{
    mNodesOperationsAdapter.applyAuditionedNode();
}
