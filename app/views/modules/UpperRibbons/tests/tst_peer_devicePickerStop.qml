import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import UpperRibbons 1.0

// An attempt under way, which the device leaves unanswered, is ended from the picker: its Disconnect
// button reads "Stop Connecting" then, and another device may be picked meanwhile.
Item {
    id: scene
    width: 1400
    height: 60

    UpperRibbon {
        id: ribbon
        width: scene.width
    }

    ViewTestCase {
        name: "DevicePickerStop"

        function statusText() { return findChild(ribbon, "connectionStatusText") }

        function init() {
            tryVerify(function() { return findChild(ribbon, "device_0") !== null }, 20000, "the device list is filled")
            if (!backend.device.isConnected && !backend.deviceManager.connectionInProgress)
                backend.deviceManager.connectTo(backend.deviceManager.availableDevices.rowCount() - 1)
            tryCompare(statusText(), "text", "Connected", 20000)
        }

        function cleanup() {
            scriptedPeer.holdDeviceAnswers(false)
        }

        function test_stopConnectingEndsTheAttempt() {
            var connect = findChild(ribbon, "connectButton")
            var disconnect = findChild(ribbon, "disconnectButton")
            mouseClick(disconnect)
            tryCompare(statusText(), "text", "Not connected", 20000)
            compare(disconnect.enabled, false, "nothing to end")

            // The device's answers wait, so the attempt stays under way.
            scriptedPeer.holdDeviceAnswers(true)
            mouseClick(findChild(ribbon, "device_0"))
            mouseClick(connect)
            compare(backend.deviceManager.connectionInProgress, true)
            compare(disconnect.enabled, true)
            compare(disconnect.text, "Stop Connecting")
            compare(backend.deviceManager.requestedDeviceIndex, 0)
            compare(connect.enabled, false, "the device being connected is not asked for again")
            saveScreenshot(ribbon, "device_picker_stop_connecting")

            mouseClick(disconnect)
            compare(backend.deviceManager.connectionInProgress, false)
            tryCompare(statusText(), "text", "Not connected", 20000)
            compare(disconnect.text, "Disconnect")
            compare(disconnect.enabled, false)
            compare(backend.device.isConnected, false)

            // Nothing of the ended attempt stands in the way of the next one.
            scriptedPeer.holdDeviceAnswers(false)
            mouseClick(connect)
            tryCompare(statusText(), "text", "Connected", 20000)
            tryCompare(backend.deviceManager, "connectionInProgress", false, 20000)
        }
    }
}
