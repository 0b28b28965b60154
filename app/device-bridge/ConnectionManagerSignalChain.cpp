// Edits of the current signal chain: its nodes, their parameters, the effects loops' bypass, and the
// display parameters. The device's answers come back through the adapters' reports.

#include "device-bridge/ConnectionManager.h"

#include "Connection/CalvexVexa.h"
#include "device-bridge/NodeDataIR.h"
#include "log/Logger.h"

#include <QByteArray>

#include <string>
#include <utility>

// Edits of the chain take one of two routes. Node operations and parameter edits given as display
// data go through adapters, called here without a check of the device pointer. Wire-typed
// parameter values and the effects loop bypasses go straight to the device's preset interface and
// are dropped in silence when mDevice is null. No command returns a result, so callers follow
// parameter updates and refused edits by subscribing to this object's signals.
void ConnectionManager::removeNode(const NodeId& nodeId)
{
    mNodesOperationsAdapter.removeNode(nodeId);
}

void ConnectionManager::replaceNode(const NodeId& nodeId, const std::string& quarneId)
{
    // The index -1 stands for no block preset. It cannot clash with replaceNodeWithBlockPreset,
    // which passes on 1 or more.
    mNodesOperationsAdapter.replaceNode(nodeId, quarneId, -1);
}

void ConnectionManager::replaceNodeWithBlockPreset(const NodeId& nodeId, const std::string& quarneId,
                                                   int presetIndex)
{
    // Index 0 would be the unit itself, which is a plain replace.
    if (presetIndex < 1) {
        // Negative values end here too, so -1 cannot slip through and become the plain replace
        // above.
        return;
    }
    mNodesOperationsAdapter.replaceNode(nodeId, quarneId, presetIndex);
}

// The variant picks the kind of move: one that converts to NodeDataIR moves an impulse response,
// anything else, an empty variant included, moves the node.
void ConnectionManager::moveNode(const NodeId& node, const NodeId& newPosition, QVariant data)
{
    static const int registered = qRegisterMetaType<NodeDataIR>("NodeDataIR");
    Q_UNUSED(registered);
    if (data.isValid() && data.canConvert<NodeDataIR>()) {
        const NodeDataIR ir = data.value<NodeDataIR>();
        // The bytes need a named owner because constData points into it. The length counts bytes,
        // not characters: "é" is one character but gives a size of 2.
        const QByteArray name = ir.name.toUtf8();
        mNodesOperationsAdapter.moveIR(node, newPosition,
                                       std::string(name.constData(), static_cast<std::size_t>(name.size())),
                                       ir.irIndex);
        // Without this return the same request would also go out as a plain node move.
        return;
    }
    mNodesOperationsAdapter.moveNode(node, newPosition);
}

void ConnectionManager::updateNodeParameterData(const NodeId& nodeId, const zorv::ParameterId& parameterId,
                                                const zorv::DisplayDataVariant& data)
{
    mParameterOperationsAdapter.changeParameter(nodeId, parameterId, data);
}

// The value's type picks the overload. A string literal would pick this one, since pointer to bool
// ranks ahead of the conversion to std::string, so pass a real std::string for text.
void ConnectionManager::changeParameterWire(const std::string& group, const zorv::NodeId& nodeId,
                                            const zorv::ParameterId& parameterId, bool value)
{
    if (mDevice) {
        mDevice->mPresetInterface.changeParameterWire(group, nodeId, parameterId, value);
    }
}

void ConnectionManager::changeParameterWire(const std::string& group, const zorv::NodeId& nodeId,
                                            const zorv::ParameterId& parameterId, int value)
{
    if (mDevice) {
        mDevice->mPresetInterface.changeParameterWire(group, nodeId, parameterId, value);
    }
}

void ConnectionManager::changeParameterWire(const std::string& group, const zorv::NodeId& nodeId,
                                            const zorv::ParameterId& parameterId, float value)
{
    if (mDevice) {
        mDevice->mPresetInterface.changeParameterWire(group, nodeId, parameterId, value);
    }
}

void ConnectionManager::changeParameterWire(const std::string& group, const zorv::NodeId& nodeId,
                                            const zorv::ParameterId& parameterId, const std::string& value)
{
    if (mDevice) {
        mDevice->mPresetInterface.changeParameterWire(group, nodeId, parameterId, value);
    }
}

// The empty alternative of a variant holds nothing to send, so this overload leaves a debug line
// and never touches the device.
void ConnectionManager::changeParameterWire(const std::string& /*group*/, const zorv::NodeId& /*nodeId*/,
                                            const zorv::ParameterId& /*parameterId*/,
                                            const std::monostate& /*value*/)
{
    Logger::get().write(LogCategory::Backend, spdlog::level::debug, "Uninitialized wire value.");
}

QMetaObject::Connection ConnectionManager::callOnParameterUpdateReceived(
    const QObject* context,
    std::function<void(const NodeId&, const zorv::ParameterId&, const zorv::DisplayDataVariant&)> callback)
{
    // The signal's isLocal flag has no place in the callback's signature, so the lambda drops it
    // and subscribers cannot tell local updates from others.
    return connect(
        this, &ConnectionManager::parameterUpdateReceived, context,
        [callback = std::move(callback)](const NodeId& nodeId, const zorv::ParameterId& parameterId,
                                         const zorv::DisplayDataVariant& data,
                                         bool /*isLocal*/) { callback(nodeId, parameterId, data); },
        Qt::QueuedConnection);
}

QMetaObject::Connection ConnectionManager::callOnNodeEditRefused(const QObject* context,
                                                                std::function<void(NodeEdit)> callback)
{
    // A queued connection copies its arguments through Qt's metatype system, so NodeEdit is
    // registered before connecting. The static does it once.
    static const int registered = qRegisterMetaType<NodeEdit>("NodeEdit");
    Q_UNUSED(registered);
    return connect(this, &ConnectionManager::nodeEditRefused, context, std::move(callback),
                   Qt::QueuedConnection);
}

void ConnectionManager::activateDisplayParameter(const zorv::GroupId& /*groupId*/,
                                                 const zorv::NodeId& /*nodeId*/,
                                                 const zorv::ParameterId& /*parameterId*/,
                                                 zorv::DisplayDataVariant /*data*/)
{
    // The views' own display parameters stay inside the application: the device is not asked to show them.
}

// Activation does nothing, so there is nothing to take back, and the getter below answers with an
// empty list.
void ConnectionManager::disableAllActiveDisplayParameters() {}

std::vector<zorv::DisplayParameterData> ConnectionManager::getActiveDisplayParameters() const
{
    return {};
}

// The flag is not kept here: a call without a device leaves nothing to apply after a later
// connection.
void ConnectionManager::setFxLoop1Bypass(bool bypassed)
{
    if (mDevice) {
        mDevice->mPresetInterface.setFxLoop1Bypass(bypassed);
    }
}

void ConnectionManager::setFxLoop2Bypass(bool bypassed)
{
    if (mDevice) {
        mDevice->mPresetInterface.setFxLoop2Bypass(bypassed);
    }
}
