#pragma once

#include "device-bridge/SlotGate.h"
#include "shell/NodeId.h"

#include "Shared/PresetTypes.h"
#include "Shared/Signal.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"

#include <QObject>

#include <atomic>
#include <vector>

namespace zorv {
class CalvexVexa;
} // namespace zorv

// The road of parameter edits between the views and the device. The device keeps the effects loops' bypass
// as preset settings; towards the views each loop is a node with one on/off parameter "bypass", edited and
// reported like any other parameter.
class ParameterOperationsAdapter : public QObject
{
    Q_OBJECT

public:
    ParameterOperationsAdapter();
    ~ParameterOperationsAdapter() override;

    ParameterOperationsAdapter(const ParameterOperationsAdapter&) = delete;
    ParameterOperationsAdapter& operator=(const ParameterOperationsAdapter&) = delete;

    // Follows the parameter reports of `device`; null ends the subscriptions. The device must outlive the
    // call that replaces it.
    void setDevice(zorv::CalvexVexa* device);
    // Returns at once; without a device nothing is sent. Any parameter of an effects-loop node is its
    // bypass and needs on/off display data: other display data for it is ignored.
    void changeParameter(const NodeId& node, const zorv::ParameterId& parameter,
                         const zorv::DisplayDataVariant& value);

signals:
    // Emitted on the device worker. `isLocal` is true for the SDK's immediate echo of a change this
    // application sent; the effects loops' reports always carry false.
    void parameterUpdateReceived(NodeId nodeId, zorv::ParameterId parameterId, zorv::DisplayDataVariant data,
                                 bool isLocal);
    // Emitted on the device worker: the device echoed a change this application made, so it took it;
    // `settled` when no later change of the parameter made here still waits for its echo.
    void parameterChangeConfirmed(NodeId nodeId, zorv::ParameterId parameterId, bool settled);

private:
    void onParameterChanged(const std::string& groupName, const std::string& nodeId,
                            const std::string& parameterId, const zorv::DisplayDataVariant& value,
                            bool isLocal);
    void onFxLoopBypassChanged(const NodeId& loop, bool bypassed);

    // Set on the thread that reports connections, read by the GUI thread's edits.
    std::atomic<zorv::CalvexVexa*> mDevice{nullptr};
    std::vector<zorv::ScopedSignalConnection> mConnections;
    // Closed first on destruction, so that no report is being handled on the worker while the members go.
    SlotGate mGate;
};
