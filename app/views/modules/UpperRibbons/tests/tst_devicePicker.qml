import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import UpperRibbons 1.0

// The device picker driven from the keyboard over the simulated device: the device is picked and connected
// with keys, the connecting and connected states show, and the connected device's lamp is lit.
Item {
    id: scene
    width: 1400
    height: 60

    UpperRibbon {
        id: ribbon
        width: scene.width
    }

    ViewTestCase {
        name: "DevicePicker"

        function statusText() { return findChild(ribbon, "connectionStatusText") }

        // Each test begins connected to the simulated device, however the one before it ended.
        function init() {
            tryVerify(function() { return findChild(ribbon, "device_0") !== null }, 20000, "the device list is filled")
            if (!backend.device.isConnected && !backend.deviceManager.connectionInProgress)
                backend.deviceManager.connectTo(backend.deviceManager.availableDevices.rowCount() - 1)
            tryCompare(statusText(), "text", "Connected", 20000)
        }

        function test_connectWithTheKeyboard() {
            tryCompare(statusText(), "text", "Connected", 20000)
            tryVerify(function() { return findChild(ribbon, "device_0") !== null }, 20000, "the device list is filled")
            tryCompare(findChild(ribbon, "deviceLight_0"), "lit", true)
            saveScreenshot(ribbon, "device_picker_connected")

            mouseClick(findChild(ribbon, "disconnectButton"))
            tryCompare(statusText(), "text", "Not connected", 20000)
            compare(findChild(ribbon, "deviceLight_0").lit, false)
            // Disconnecting forgets the device: nothing looks for it by itself.
            backend.deviceManager.tryConnectToLastConnectedDevice()
            compare(backend.deviceManager.connectionInProgress, false)

            // Rescan, pick the device and connect, all from the keyboard.
            var rescan = findChild(ribbon, "rescanButton")
            rescan.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryCompare(backend.deviceManager, "rescanInProgress", false, 20000)
            var device = findChild(ribbon, "device_0")
            verify(device !== null)
            device.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(device.checked, true)
            var connect = findChild(ribbon, "connectButton")
            connect.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(backend.deviceManager.connectionInProgress, true)
            compare(statusText().text, "Connecting\u2026")
            saveScreenshot(ribbon, "device_picker_connecting")
            tryCompare(statusText(), "text", "Connected", 20000)
            tryCompare(backend.deviceManager, "connectionInProgress", false, 20000)
            tryCompare(findChild(ribbon, "deviceLight_0"), "lit", true)
            compare(findChild(ribbon, "autoconnectNotice").visible, false)
        }

        // Connect is offered again after a disconnection, however often the list was scanned meanwhile: a
        // scan gives the list new rows, and the picker must follow them rather than the rows it had.
        function test_connectAgainAfterDisconnecting_data() {
            return [{ tag: "without a scan", scanConnected: false, scanDisconnected: false },
                    { tag: "scanned while connected", scanConnected: true, scanDisconnected: false },
                    { tag: "scanned while disconnected", scanConnected: false, scanDisconnected: true },
                    { tag: "scanned both ways", scanConnected: true, scanDisconnected: true }]
        }

        function test_connectAgainAfterDisconnecting(data) {
            var connect = findChild(ribbon, "connectButton")
            var disconnect = findChild(ribbon, "disconnectButton")
            var rescan = findChild(ribbon, "rescanButton")
            var rescanned = function() {
                mouseClick(rescan)
                tryCompare(backend.deviceManager, "rescanInProgress", false, 20000)
                tryVerify(function() { return findChild(ribbon, "device_0") !== null }, 20000, "the device is listed")
            }
            tryCompare(statusText(), "text", "Connected", 20000)
            tryVerify(function() { return findChild(ribbon, "device_0") !== null }, 20000, "the device list is filled")
            // Twice round, so that a second connection is proven to leave the picker as the first did.
            for (var round = 0; round < 2; ++round) {
                if (data.scanConnected)
                    rescanned()
                compare(connect.enabled, false, "the connected device is not offered again")
                tryCompare(findChild(ribbon, "deviceLight_0"), "lit", true)
                tryCompare(findChild(ribbon, "connectedDeviceNote"), "visible", true)

                mouseClick(disconnect)
                tryCompare(statusText(), "text", "Not connected", 20000)
                if (data.scanDisconnected)
                    rescanned()
                tryCompare(connect, "enabled", true, 5000)
                compare(findChild(ribbon, "deviceLight_0").lit, false)
                compare(findChild(ribbon, "connectedDeviceNote").visible, false)
                if (round === 0)
                    saveScreenshot(ribbon, "device_picker_disconnected_" + data.tag.replace(/ /g, "_"))

                mouseClick(findChild(ribbon, "device_0"))
                mouseClick(connect)
                tryCompare(statusText(), "text", "Connected", 20000)
                tryCompare(backend.deviceManager, "connectionInProgress", false, 20000)
                tryCompare(connect, "enabled", false, 5000)
            }
            tryCompare(findChild(ribbon, "deviceLight_0"), "lit", true)
        }
    }
}
