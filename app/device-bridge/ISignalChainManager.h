#pragma once

#include "Shared/CurrentPresetStructs.h"
#include "Shared/PresetTypes.h"
#include "device-bridge/DeviceRefusal.h"
#include "device-bridge/NodeAuditionData.h"
#include "device-bridge/NodeDataIR.h"
#include "device-bridge/NodeEdit.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"
#include "shell/NodeId.h"

#include <QMetaObject>
#include <QObject>
#include <QVariant>

#include <functional>
#include <string>
#include <variant>
#include <vector>

// Edits the current preset's signal chain: tries units out at a position, removes, replaces and moves
// nodes, and changes their parameters. Commands return at once and do nothing without a connected device;
// the device reports each change back, and the signal-chain models follow those reports.
//
// The callOn... subscription delivers through a queued connection in the context object's thread and ends
// when the context object is destroyed; the returned connection may be used to end it earlier. The device's
// refusal of a template switch comes with its other refusals (IDeviceRefusals).
class ISignalChainManager : public virtual IDeviceRefusals
{
public:
    virtual ~ISignalChainManager() = default;

    // A first try inserts the unit (add mode) or replaces the node at the position; every later try lands
    // on the same position until the audition is applied or cancelled.
    virtual void auditionNode(const NodeAuditionData& data) = 0;
    // Puts back what stood at the position before the first try.
    virtual void cancelNodeAuditioning() = 0;
    // Keeps the unit tried last.
    virtual void applyAuditionedNode() = 0;
    virtual void removeNode(const NodeId& nodeId) = 0;
    // The new node arrives later as the device's replace report.
    virtual void replaceNode(const NodeId& nodeId, const std::string& quarneId) = 0;
    // Replaces the node by the unit `quarneId` with the settings of its block preset `presetIndex` (1 for
    // the first); the new node arrives later as the device's replace report.
    virtual void replaceNodeWithBlockPreset(const NodeId& nodeId, const std::string& quarneId, int presetIndex) = 0;
    // Moves `node` before `newPosition`; an empty node id in `newPosition` means the end of its group.
    // `data` holds a NodeDataIR when an impulse-response node changes group, so that the moved node keeps
    // its impulse response; otherwise it is left invalid.
    virtual void moveNode(const NodeId& node, const NodeId& newPosition, QVariant data) = 0;
    // The value as the views show it; the SDK turns it into the device's wire value.
    virtual void updateNodeParameterData(const NodeId& nodeId, const zorv::ParameterId& parameterId,
                                         const zorv::DisplayDataVariant& data) = 0;

    // The value already in the device's wire form. `group` is the group name ("SplitMix", "G1".."G7",
    // "M1".."M4"). The std::monostate overload stands for a value that was never set: it sends nothing.
    virtual void changeParameterWire(const std::string& group, const zorv::NodeId& nodeId,
                                     const zorv::ParameterId& parameterId, bool value) = 0;
    virtual void changeParameterWire(const std::string& group, const zorv::NodeId& nodeId,
                                     const zorv::ParameterId& parameterId, int value) = 0;
    virtual void changeParameterWire(const std::string& group, const zorv::NodeId& nodeId,
                                     const zorv::ParameterId& parameterId, float value) = 0;
    virtual void changeParameterWire(const std::string& group, const zorv::NodeId& nodeId,
                                     const zorv::ParameterId& parameterId, const std::string& value) = 0;
    virtual void changeParameterWire(const std::string& group, const zorv::NodeId& nodeId,
                                     const zorv::ParameterId& parameterId, const std::monostate& value) = 0;

    // Every parameter change, whether this application or the device made it.
    virtual QMetaObject::Connection callOnParameterUpdateReceived(
        const QObject* context,
        std::function<void(const NodeId&, const zorv::ParameterId&, const zorv::DisplayDataVariant&)>
            callback) = 0;

    // Parameters shown on the device's own display. The callers work when none is active.
    virtual void activateDisplayParameter(const zorv::GroupId& groupId, const zorv::NodeId& nodeId,
                                          const zorv::ParameterId& parameterId,
                                          zorv::DisplayDataVariant data) = 0;
    virtual void disableAllActiveDisplayParameters() = 0;
    virtual std::vector<zorv::DisplayParameterData> getActiveDisplayParameters() const = 0;

    // The device refused an insert, replace, move or remove this application sent: no report of it comes.
    virtual QMetaObject::Connection callOnNodeEditRefused(const QObject* context,
                                                          std::function<void(NodeEdit)> callback) = 0;
};
