#pragma once

#include "Shared/Signal.h"

#include <exception>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace zorv {
class CalvexVexa;
class ConnectionManager;
} // namespace zorv

// The device trace log: one line in the application log (category Generic, level debug) for every device
// event and failure signal, with the event's parameters, so that support can read what the device did.
//
// It attaches to the SDK connection manager's six connection signals when built, and to the command
// facades of each device object the manager reports as connected. It only listens: it sends nothing and
// keeps no device state.
//
// Lifetime: every slot it attaches is detached when it is destroyed, and the one slot that refers to this
// object (the connection-established slot) is disarmed under a lock first, so no trace slot ever runs on a
// destroyed logger, even while the manager's connection thread is inside it. The other slots hold nothing
// of this object. Its owner destroys it before the connection manager it observes.
class Whistleblower
{
public:
    explicit Whistleblower(zorv::ConnectionManager& connectionManager);
    ~Whistleblower();
    Whistleblower(const Whistleblower&) = delete;
    Whistleblower& operator=(const Whistleblower&) = delete;

private:
    // Whether the connection-established slot may still use this object; shared with that slot.
    struct Guard
    {
        std::mutex mutex;
        bool open = true;
    };

    // Connection thread, under the guard's lock.
    void onDeviceConnectionEstablished(zorv::CalvexVexa* device);

    // The attachment steps, in the order they run for each device object.
    void setupPresetInterfaceConnections();
    void setupSettingsInterfaceConnections();
    void setupWifiInterfaceConnections();
    void setupTunerInterfaceConnections();
    void setupMixerInterfaceConnections();
    void setupSongsAndSetlistsInterfaceConnections();
    void setupBackupRestoreConnections();
    void setupUpdateInterfaceConnections();
    void setupErrorConnections();
    void setupIRInterfaceConnections();

    // Appends `slot` to the device object's signal until this object goes. A slot that throws is caught at
    // the emitting thread's boundary and reported, never passed into the SDK's threads.
    template <typename Signal, typename Slot>
    void attach(Signal& signal, Slot slot)
    {
        mDeviceConnections.emplace_back(signal.connect([slot = std::move(slot)](const auto&... arguments) {
            try {
                slot(arguments...);
            } catch (const std::exception& error) {
                reportSlotFailure(error.what());
            }
        }));
    }
    static void reportSlotFailure(const char* what);

    zorv::ConnectionManager& mConnectionManager;
    // The device object of the latest established connection; not owned. Written and read only by the
    // connection-established slot, under the guard's lock.
    zorv::CalvexVexa* mDevice = nullptr;
    std::shared_ptr<Guard> mGuard = std::make_shared<Guard>();
    std::vector<zorv::ScopedSignalConnection> mConnectionManagerConnections;
    // Under the guard's lock. Those of an earlier device object went with its signals and are dropped when
    // the next one connects.
    std::vector<zorv::ScopedSignalConnection> mDeviceConnections;
};
