/*
 * Implements the signal chain interface so that parameter objects can send values with no device
 * behind them. Float changes are kept in full, with group, node and parameter, in the order sent;
 * changes of other types are merely counted. Callbacks for device refusals are stored for a test
 * to call, while those for parameter updates and node edits are dropped.
 */
#pragma once

#include "device-bridge/ISignalChainManager.h"

#include <string>
#include <tuple>
#include <vector>

// Records the wire values the parameter objects send; every other request is ignored.
class RecordingSignalChainManager : public ISignalChainManager
{
public:
    using WireChange = std::tuple<std::string, zorv::NodeId, zorv::ParameterId, float>;

    void auditionNode(const NodeAuditionData&) override {}
    void cancelNodeAuditioning() override {}
    void applyAuditionedNode() override {}
    void removeNode(const NodeId&) override {}
    void replaceNode(const NodeId&, const std::string&) override {}
    void replaceNodeWithBlockPreset(const NodeId&, const std::string&, int) override {}
    void moveNode(const NodeId&, const NodeId&, QVariant) override {}
    void updateNodeParameterData(const NodeId&, const zorv::ParameterId&,
                                 const zorv::DisplayDataVariant&) override
    {
    }
    // Overload resolution sorts the values: bool, int, string and monostate each have an overload
    // that adds to the same counter. After one bool and one int, otherWireChanges is 2 and
    // floatWireChanges is still empty.
    void changeParameterWire(const std::string&, const zorv::NodeId&, const zorv::ParameterId&, bool) override
    {
        ++otherWireChanges;
    }
    void changeParameterWire(const std::string&, const zorv::NodeId&, const zorv::ParameterId&, int) override
    {
        ++otherWireChanges;
    }
    void changeParameterWire(const std::string& group, const zorv::NodeId& nodeId,
                             const zorv::ParameterId& parameterId, float value) override
    {
        // The addressing is stored with the value, so a test can tell apart equal values sent to
        // different parameters.
        floatWireChanges.emplace_back(group, nodeId, parameterId, value);
    }
    void changeParameterWire(const std::string&, const zorv::NodeId&, const zorv::ParameterId&,
                             const std::string&) override
    {
        ++otherWireChanges;
    }
    void changeParameterWire(const std::string&, const zorv::NodeId&, const zorv::ParameterId&,
                             const std::monostate&) override
    {
        ++otherWireChanges;
    }
    QMetaObject::Connection callOnParameterUpdateReceived(
        const QObject*,
        std::function<void(const NodeId&, const zorv::ParameterId&, const zorv::DisplayDataVariant&)>)
        override
    {
        // The callback is not stored, so a model under test hears no parameter updates through
        // this recorder.
        return {};
    }
    void activateDisplayParameter(const zorv::GroupId&, const zorv::NodeId&, const zorv::ParameterId&,
                                  zorv::DisplayDataVariant) override
    {
    }
    void disableAllActiveDisplayParameters() override {}
    std::vector<zorv::DisplayParameterData> getActiveDisplayParameters() const override { return {}; }
    QMetaObject::Connection callOnNodeEditRefused(const QObject*, std::function<void(NodeEdit)>) override
    {
        return {};
    }
    QMetaObject::Connection callOnDeviceRefused(const QObject*,
                                                std::function<void(DeviceRefusal)> callback) override
    {
        // The context is not kept. A test calls the stored function directly and at once, without
        // the event loop, so the subscriber must still be alive at that moment.
        refusalSubscribers.push_back(std::move(callback));
        return {};
    }

    // What the model subscribed to hear of the device's refusals; a test calls them to refuse.
    std::vector<std::function<void(DeviceRefusal)>> refusalSubscribers;

    std::vector<WireChange> floatWireChanges;
    // Lets a test show that nothing but floats was sent, by expecting zero; it does not tell which
    // type a counted change had.
    int otherWireChanges = 0;
};
