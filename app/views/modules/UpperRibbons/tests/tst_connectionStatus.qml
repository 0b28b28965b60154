import QtQuick 2.15
import QtTest 1.15
import com.quarne.Enums 1.0
import com.quarne.Mailbox 1.0
import ViewTests 1.0
import UpperRibbons 1.0

// The connection state, the device list and the reason a connection failed, over the simulated device.
Item {
    id: scene
    width: 1100
    height: 60

    UpperRibbon {
        id: ribbon
        width: scene.width
    }

    ViewTestCase {
        id: testCase
        name: "ConnectionStatus"

        function statusText() { return findChild(ribbon, "connectionStatusText") }

        function cleanup() {
            PostalService.discardMessage(MailboxEventType.ConnectionUnsuccessful)
        }

        function test_1_connectedToTheSimulatedDevice() {
            tryCompare(statusText(), "text", "Connected", 20000)
            tryVerify(function() { return findChild(ribbon, "device_0") !== null }, 20000, "the device list is filled")
            compare(findChild(ribbon, "device_0").text, "Simulated Vexa")
            compare(findChild(ribbon, "connectionFailureReason").visible, false)
            saveScreenshot(ribbon, "upper_ribbon_connected")
        }

        function test_2_disconnectAndConnectAgain() {
            tryCompare(statusText(), "text", "Connected", 20000)
            mouseClick(findChild(ribbon, "disconnectButton"))
            tryCompare(statusText(), "text", "Not connected", 20000)
            saveScreenshot(ribbon, "upper_ribbon_disconnected")

            tryVerify(function() { return findChild(ribbon, "device_0") !== null }, 20000, "the device is still listed")
            mouseClick(findChild(ribbon, "device_0"))
            // Connect is offered once the device list no longer shows the device as connected.
            var connect = findChild(ribbon, "connectButton")
            tryCompare(connect, "enabled", true, 20000)
            mouseClick(connect)
            tryCompare(statusText(), "text", "Connected", 20000)
        }

        function test_3_aFailedConnectionShowsItsReason() {
            tryCompare(statusText(), "text", "Connected", 20000)
            mouseClick(findChild(ribbon, "disconnectButton"))
            tryCompare(statusText(), "text", "Not connected", 20000)
            // What the device manager posts once its retries are spent.
            PostalService.postMessage(MailboxEventType.ConnectionUnsuccessful)
            tryCompare(statusText(), "text", "Connection failed")
            var reason = findChild(ribbon, "connectionFailureReason")
            compare(reason.visible, true)
            compare(reason.text, "Connection Unsuccessful. Please Try Again.")
            saveScreenshot(ribbon, "upper_ribbon_failed")

            PostalService.discardMessage(MailboxEventType.ConnectionUnsuccessful)
            mouseClick(findChild(ribbon, "device_0"))
            // Connect is offered once the device list no longer shows the device as connected.
            var connect = findChild(ribbon, "connectButton")
            tryCompare(connect, "enabled", true, 20000)
            mouseClick(connect)
            tryCompare(statusText(), "text", "Connected", 20000)
        }
    }
}
