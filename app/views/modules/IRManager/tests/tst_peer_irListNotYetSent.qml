import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import IRManager 1.0

// Before the device has sent its list of impulse responses, the screen does not say it holds none.
Item {
    id: scene
    width: 900
    height: 600

    IRManager {
        id: irs
        anchors.fill: parent
    }

    ViewTestCase {
        name: "IRListNotYetSent"

        // A connection of its own: the list an earlier test had the device send goes with that connection.
        function reconnect() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            backend.deviceManager.disconnect()
            tryVerify(function() { return !backend.device.isConnected }, 20000, "disconnected")
            compare(findChild(irs, "irListView").count, 0, "the names went with the device")
            backend.deviceManager.connectTo(backend.deviceManager.availableDevices.rowCount() - 1)
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected again")
        }

        function test_theListIsUnknownUntilTheDeviceSendsIt() {
            reconnect()
            var state = findChild(irs, "noIRsState")
            compare(findChild(irs, "irListView").count, 0)
            compare(state.visible, true)
            compare(state.title, "Impulse responses on the device: \u2014")
            compare(state.detail, "The device has not listed its impulse responses yet.")
            // A real device takes imports.
            compare(findChild(irs, "importIRsButton").enabled, true)
            compare(findChild(irs, "irImportHint").text, "Choose .wav or .aif files, or drop them on the list.")
            saveScreenshot(irs, "ir_manager_list_not_yet_sent")

            scriptedPeer.sendUserIRList([])
            tryCompare(state, "title", "No impulse responses on the device", 10000)
            compare(state.detail, "Import .wav or .aif files, or drop them here.")
            saveScreenshot(irs, "ir_manager_list_empty")
        }
    }
}
