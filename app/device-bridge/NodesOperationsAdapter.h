#pragma once

#include "shell/StdStringMetaType.h"

#include "device-bridge/NodeAuditionData.h"
#include "device-bridge/NodeEdit.h"
#include "device-bridge/SlotGate.h"
#include "shell/GroupType.h"
#include "shell/NodeId.h"

#include "Shared/CurrentPresetStructs.h"
#include "Shared/PresetTypes.h"
#include "Shared/Signal.h"

#include <QMetaType>
#include <QObject>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorv {
class CalvexVexa;
} // namespace zorv

class ExpFtswAssignmentOperationsAdapter;

// Structural edits of the current preset's chain: inserting, removing, moving and replacing nodes. The
// device keeps the two effects loops as preset settings; towards the views they are the first nodes of
// "G1", and inserting, removing or replacing one becomes switching it on or off.
//
// Requests return at once; the device reports each edit back, and the adapter applies the report to its own
// copy of the chain and passes it on as a signal. Reports that no request of this application accounts for
// are announced with signalChainModifiedFromAnotherDevice().
//
// Every member is guarded by one recursive mutex: the reports arrive on the device worker while the views'
// requests come from the GUI thread, and handlers call operations of the adapter.
class NodesOperationsAdapter : public QObject
{
    Q_OBJECT

public:
    // The assignment adapter of the same connection manager: when a replaced node comes back under a new
    // id, its footswitch and pedal assignments are pointed at it there. Not owned; must not be null.
    explicit NodesOperationsAdapter(ExpFtswAssignmentOperationsAdapter* assignmentOperationsAdapter);
    ~NodesOperationsAdapter() override;

    NodesOperationsAdapter(const NodesOperationsAdapter&) = delete;
    NodesOperationsAdapter& operator=(const NodesOperationsAdapter&) = delete;

    // Follows the node reports of `device`; null ends the subscriptions. A new device starts with an empty
    // copy of the chain, which the next reported chain fills. The device must outlive the call that
    // replaces it.
    void setDevice(zorv::CalvexVexa* device);

    // Without a device each of these returns at once and changes nothing. A position is the node before
    // which something goes; an empty node id means the end of its group. A negative block index loads none
    // of the unit's block presets.
    void insertNode(const NodeId& position, const std::string& quarneId, int blockIndex);
    // Once the device reports the new user impulse-response node, it is told to play `irName` (`irIndex`),
    // unless a selection was already waiting.
    void insertIRNode(const NodeId& position, const std::string& quarneId, const std::string& irName,
                      int irIndex);
    void removeNode(const NodeId& node);
    void moveNode(const NodeId& node, const NodeId& newPosition);
    // The moved node gets a new id on the device, so its impulse response is sent again once it is reported.
    void moveIR(const NodeId& node, const NodeId& newPosition, const std::string& irName, int irIndex);
    void replaceNode(const NodeId& node, const std::string& quarneId, int blockIndex);
    // A user impulse-response node keeps its place and only changes its impulse response.
    void replaceNodeWithIR(const NodeId& node, const std::string& quarneId, const std::string& irName,
                           int irIndex);

    // The node of "G1" before which the effects loop `quarneId` goes; an empty node id means the end of
    // "G1". Throws std::invalid_argument for any other unit id.
    NodeId insertPosition(const std::string& quarneId) const;
    // Sends the waiting impulse-response selection to `node` if it is a user impulse-response node.
    void applyAwaitingParameterIfAny(const NodeId& node);

    // References into the copy of the chain: valid until the next report or chain, and only for a caller
    // that keeps the adapter from changing meanwhile. Throw std::out_of_range for a group beyond the copy,
    // and the variant form std::bad_variant_access for the split/mix group.
    std::vector<zorv::NodeData>& getNodes(GroupType::Type type, unsigned index);
    std::vector<zorv::NodeData>& getNodes(const GroupIdVariant& group);

    // Called once per structural report: counts it against this application's requests, or announces it.
    void notifyIfSignalChainModifiedFromAnotherDevice();

    // Trying units at one position (definitions in NodesOperationsAuditioning.cpp). Each try lands where the
    // first one did: in add mode the first is inserted and later ones replace it, in replace mode each
    // replaces what stands at the position. Before the first replacement the replaced node's settings are
    // asked for, so that cancelling can bring it back. Without a device these return at once; applying
    // needs none and sends nothing.
    void auditionNode(const NodeAuditionData& request);
    void cancelNodeAuditioning();
    void applyAuditionedNode();
    void cancelAddModeAuditioning();
    void cancelReplaceModeAuditioning();
    void cancelFxLoopAuditioning();
    // Whether a try is under way, and where it stands now.
    std::optional<NodeAuditionData> auditionedNode() const;

public slots:
    void setCurrentSignalChain(const zorv::SignalChain& chain);

signals:
    // Emitted on the device worker, except fxLoop1Removed() and fxLoop2Removed(), which come from the
    // thread that removed the loop.
    void nodeInserted(zorv::NodeData node, NodeId pos, std::string displayData);
    void nodeRemoved(NodeId node, std::string displayData);
    void nodeReplaced(zorv::NodeData node, NodeId replacedNode, std::string displayData);
    void nodeMoved(NodeId node, NodeId newPosition, std::string newNodeId, std::string displayData);
    void fxLoop1Removed();
    void fxLoop2Removed();
    void signalChainModifiedFromAnotherDevice();
    // The device refused an edit of this application's; emitted on the device worker.
    void nodeEditRefused(NodeEdit edit);

private:
    using NodeList = std::vector<zorv::NodeData>;

    // The cached list of a reported group, or null for a group the copy cannot hold (unknown name,
    // split/mix, beyond the cached lists): such a report is dropped whole.
    NodeList* reportedList(const std::string& groupName);
    void removeFxLoop(int loop);

    void onNodeInserted(const std::string& groupName, const std::string& location,
                        const std::string& displayName, const zorv::NodeData& node);
    void onNodeRemoved(const std::string& groupName, const std::string& removedNodeId,
                       const std::string& displayName);
    void onNodeReplaced(const std::string& groupName, const std::string& replacedNodeId,
                        const std::string& displayName, const zorv::NodeData& node);
    void onNodeMoved(const std::string& destinationGroup, const std::string& sourceGroup,
                     const std::string& movedNodeId, const std::string& location,
                     const std::string& newNodeId, const std::string& displayName);
    void onFxLoopEnableChanged(int loop, bool enabled);
    // A refused edit has no report to come: it is no longer in flight, and the impulse response waiting for
    // the node it would have brought goes to no other node.
    void onNodeEditRefused(NodeEdit edit);
    // After a node was inserted or replaced in `groupName` as `newNodeId`: if a node given up by auditioning
    // is owed its assignments, they now point at `newNodeId`.
    void restoreAssignmentsIfPending(const std::string& groupName, const std::string& newNodeId);
    void onFxLoopBypassChanged(int loop, bool bypassed);
    // Auditioning's part of the reports: the replaced node's settings, a preset load that ends the try,
    // and keeping the try's position in step with edits made elsewhere.
    void onNodeJsonResponse(const std::string& nodeJson, const std::string& groupName,
                            const std::string& nodeId);
    void onPresetLoaded();
    void endAudition();
    // The cached list of the try's group, or null when the copy no longer has it.
    NodeList* auditionList(const NodeAuditionData& audition);
    bool isAuditionGroup(const std::string& groupName) const;
    // Where a node named by a chain change stands in the auditioned unit's list; none while nothing is
    // tried, while a change of this object's own is in flight, for another group and for a node not there.
    std::optional<uint32_t> auditionPositionOf(const std::string& groupName, const std::string& nodeId);
    void trackInsertion(const std::string& groupName, const std::string& newNodeId);
    void trackRemoval(const std::string& groupName, const std::string& removedNodeId);
    std::optional<std::string> trackMoveBefore();
    void trackMoveAfter(const std::string& destinationGroup, const std::string& sourceGroup,
                        const std::string& movedNodeId, const std::string& newNodeId,
                        const std::optional<std::string>& auditionedNodeId);
    // Forgets everything that belonged to the previous device: tries, waiting selections, counts.
    void resetDeviceState();

    mutable std::recursive_mutex mMutex;
    zorv::CalvexVexa* mDevice = nullptr;
    zorv::SignalChain mSignalChain;
    ExpFtswAssignmentOperationsAdapter* const mExpFtswAssignmentOperationsAdapter;
    std::vector<zorv::ScopedSignalConnection> mConnections;
    // The impulse response (shown name, index) that the next reported user impulse-response node gets.
    std::optional<std::pair<std::string, int>> mAwaitingParameter;
    // Set by auditioning when it has asked the device to bring back the node `mReplacedNodeId`; the next
    // insert or replace report points that node's assignments at the node it reports.
    std::string mReplacedNodeId;
    bool mRestoreAssignmentsPending = false;
    // The node a replace-mode try stands in for, with its settings once they arrive; the try under way; the
    // first replace-mode try, held until the replaced node's settings arrive; a replaced loop's bypass.
    std::optional<NodeAuditionData> mReplacedNode;
    std::optional<NodeAuditionData> mAuditionedNode;
    std::optional<NodeAuditionData> mPendingAudition;
    bool mReplacedNodeBypass = false;
    // Requests sent whose report has not come back yet.
    int32_t mLocalOperationsInFlight = 0;
    // Closed first on destruction, so that no report is being handled on the worker while the members go.
    SlotGate mGate;
};

Q_DECLARE_METATYPE(zorv::NodeData)
