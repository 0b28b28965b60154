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
    }
}
