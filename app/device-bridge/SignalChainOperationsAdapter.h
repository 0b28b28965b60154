#pragma once

#include "device-bridge/SlotGate.h"
#include "shell/NodeCategory.h"

#include "Shared/CurrentPresetStructs.h"
#include "Shared/Signal.h"

#include <QMetaType>
#include <QObject>

#include <map>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace zorv {
class CalvexVexa;
} // namespace zorv

// Publishes the current preset's signal chain as the views show it: the effects loops, which the device
// reports only as flags, become the first nodes of the first guitar group, and every node whose unit the
// connected device does not offer is left out.
class SignalChainOperationsAdapter : public QObject
{
    Q_OBJECT

public:
    SignalChainOperationsAdapter();
    ~SignalChainOperationsAdapter() override;

    SignalChainOperationsAdapter(const SignalChainOperationsAdapter&) = delete;
    SignalChainOperationsAdapter& operator=(const SignalChainOperationsAdapter&) = delete;

    // Follows the chain reports of `device`; null ends the subscription. The device must outlive the call
    // that replaces it.
    void setDevice(zorv::CalvexVexa* device);
    // The answer comes as currSignalChainChanged; without a device nothing happens.
    void requestCurrentSignalChain();
    // Every unit id of every category, as the connected device's product profile lists them.
    void storeProductProfile(const std::map<NodeCategory, std::vector<std::string>>& availableNodeTypes);

    // Completes and filters one chain report of the device and publishes it. Runs on the device worker;
    // callable directly with a chain of any origin.
    void onSignalChainUpdated(zorv::SignalChain chain, bool sceneLoaded);

signals:
    void currSignalChainChanged(zorv::SignalChain signalChain, bool sceneLoaded) const;

private:
    bool isAvailable(const std::string& quarneId) const;

    zorv::CalvexVexa* mDevice = nullptr;
    // Filled on the device worker and read there; the lock covers callers on other threads.
    mutable std::mutex mAvailableQuarneIdsMutex;
    std::unordered_set<std::string> mAvailableQuarneIds;
    zorv::ScopedSignalConnection mSignalChainConnection;
    SlotGate mGate;
};

Q_DECLARE_METATYPE(zorv::SignalChain)
