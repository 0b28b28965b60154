// The device list's side of the bridge: scanning for devices, connecting to the one chosen and letting it
// go. The simulated device is always offered, after the USB devices, so that the editor can be used on a
// machine without the hardware.
#include "device-bridge/ConnectionManager.h"

#include "log/Logger.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QThread>

#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

// The name shown in the device list: nobody should take the simulated device for the hardware.
const std::string kSimulatedDeviceName = "Simulated Vexa";
const char* const kSimulatedDeviceStorageFile = "simulated-device.db";

// The simulated device keeps its presets in the application's data folder, made here when missing. Without
// a usable folder the empty path makes SQLite keep a private temporary database: the device still works,
// but forgets its presets at the end of the run.
std::filesystem::path simulatedDeviceStoragePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                            "The application's data folder cannot be made: the simulated device keeps its "
                            "presets for this run only");
        return {};
    }
    const QByteArray file =
        QFile::encodeName(QDir(folder).filePath(QLatin1String(kSimulatedDeviceStorageFile)));
    return std::filesystem::path(std::string(file.constData(), static_cast<std::size_t>(file.size())));
}

void logSlotFailure(const char* slot, const std::exception& error)
{
    Logger::get().write(LogCategory::Backend, spdlog::level::err,
                        std::string(slot) + " failed: " + error.what());
}

} // namespace

std::vector<zorv::DeviceInfo> ConnectionManager::listAvailableDevices()
{
    std::vector<zorv::DeviceInfo> devices = mSdkConnectionManager.enumerateDevices();
    zorv::DeviceInfo simulated = mSdkConnectionManager.createDemoDevice(simulatedDeviceStoragePath());
    simulated.deviceName = kSimulatedDeviceName;
    devices.push_back(std::move(simulated));
    return devices;
}

void ConnectionManager::onRequestAvailableDevices()
{
    Q_ASSERT(QThread::currentThread() == thread());
    try {
        const std::vector<zorv::DeviceInfo> devices = listAvailableDevices();
        emit availableDevicesChanged(devices);
        Logger::get().write(LogCategory::Backend, spdlog::level::info,
                            "Device scanning finished. Found devices: " + std::to_string(devices.size()));
    } catch (const std::exception& error) {
        logSlotFailure("Device scanning", error);
    }
}

void ConnectionManager::onConnectDevice(zorv::DeviceInfo device)
{
    try {
        tryConnectToDevice(device);
    } catch (const std::exception& error) {
        logSlotFailure("Connecting to the device", error);
    }
}

void ConnectionManager::onDisconnect()
{
    try {
        disconnectDevice();
    } catch (const std::exception& error) {
        logSlotFailure("Disconnecting the device", error);
    }
}
