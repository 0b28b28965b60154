#include "trace/Whistleblower.h"

#include "Connection/CalvexVexa.h"
#include "Connection/ConnectionManager.h"
#include "log/Logger.h"
#include "trace/TraceLine.h"

#include <string>

using trace::writePlainLine;

Whistleblower::Whistleblower(zorv::ConnectionManager& connectionManager)
    : mConnectionManager(connectionManager)
{
    writePlainLine("Whistleblower::Whistleblower(ConnectionManager &)");

    mConnectionManagerConnections.emplace_back(mConnectionManager.DeviceConnectionEstablished.connect(
        [this, guard = mGuard](zorv::CalvexVexa* device, uint64_t) {
            // Held for the whole slot: the destructor waits for a slot under way, and a slot that comes
            // after it finds the guard closed and leaves this object alone.
            std::lock_guard<std::mutex> lock(guard->mutex);
            if (!guard->open) {
                return;
            }
            try {
                onDeviceConnectionEstablished(device);
            } catch (const std::exception& error) {
                reportSlotFailure(error.what());
            }
        }));
    mConnectionManagerConnections.emplace_back(mConnectionManager.DeviceConnectionFailed.connect(
        [](uint64_t, zorv::ConnectionFailure) { writePlainLine("DeviceConnectionFailed"); }));
    mConnectionManagerConnections.emplace_back(mConnectionManager.DeviceCommunicationFailed.connect(
        [](uint64_t) { writePlainLine("DeviceCommunicationFailed"); }));
    mConnectionManagerConnections.emplace_back(mConnectionManager.FrontPanelConnectionEstablished.connect(
        [](zorv::FrontPanel*) { writePlainLine("FrontPanelConnectionEstablished"); }));
    mConnectionManagerConnections.emplace_back(mConnectionManager.FrontPanelConnectionFailed.connect(
        [] { writePlainLine("FrontPanelConnectionFailed"); }));
    mConnectionManagerConnections.emplace_back(mConnectionManager.FrontPanelCommunicationFailed.connect(
        [] { writePlainLine("FrontPanelCommunicationFailed"); }));
}

Whistleblower::~Whistleblower()
{
    writePlainLine("Whistleblower::~Whistleblower()");
    std::vector<zorv::ScopedSignalConnection> managerConnections;
    std::vector<zorv::ScopedSignalConnection> deviceConnections;
    {
        std::lock_guard<std::mutex> lock(mGuard->mutex);
        mGuard->open = false;
        managerConnections = std::move(mConnectionManagerConnections);
        deviceConnections = std::move(mDeviceConnections);
    }
    // Detached here, outside the lock. A facade slot already running on the worker finishes: it uses
    // nothing of this object.
}

void Whistleblower::onDeviceConnectionEstablished(zorv::CalvexVexa* device)
{
    writePlainLine("DeviceConnectionEstablished");
    if (device == nullptr) {
        return;
    }
    mDevice = device;
    // The slots of an earlier device object went with its signals (it is torn down before the next one is
    // built); their handles are dropped.
    mDeviceConnections.clear();

    setupPresetInterfaceConnections();
    setupSettingsInterfaceConnections();
    setupWifiInterfaceConnections();
    setupTunerInterfaceConnections();
    setupMixerInterfaceConnections();
    setupSongsAndSetlistsInterfaceConnections();
    setupBackupRestoreConnections();
    setupUpdateInterfaceConnections();
    setupErrorConnections();
    setupIRInterfaceConnections();
}

void Whistleblower::reportSlotFailure(const char* what)
{
    try {
        Logger::get().write(LogCategory::Generic, spdlog::level::err,
                            std::string("A device trace line could not be written: ") + what);
    } catch (const std::exception&) {
        // Nothing else could take the report.
    }
}
