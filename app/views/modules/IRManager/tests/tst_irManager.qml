import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import IRManager 1.0

// The impulse-response screen over the simulated device.
Item {
    id: scene
    width: 900
    height: 600

    IRManager {
        id: irs
        anchors.fill: parent
    }

    ViewTestCase {
        name: "IRManagerScreen"

        function test_theImportControlsFollowTheInput() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            var importButton = findChild(irs, "importIRsButton")
            // The simulated device keeps no impulse responses: the bar says so and imports nothing.
            var reason = "The simulated device does not keep impulse responses; connect a Vexa to import them."
            tryCompare(findChild(irs, "irImportHint"), "text", reason, 5000)
            compare(importButton.enabled, false)
            mouseClick(importButton)
            var chooser = findChild(irs, "irFilesChooser")
            compare(chooser.opened, false)
            // Files dropped on the list are refused; the reason stays said once, in the bar.
            compare(findChild(irs, "irImportBar").importFiles(["file:///tmp/none.wav"]), false)
            compare(findChild(irs, "irImportMessage").visible, false)
            compare(findChild(irs, "irImportHint").text, reason)
            compare(backend.userIRs.model.isLoading, false)
            compare(findChild(irs, "removeIRsButton").enabled, findChild(irs, "irListView").count > 0)
            compare(findChild(irs, "irImportProgress").visible, false)
            // The simulated device never lists impulse responses: the list does not claim there are none.
            compare(findChild(irs, "noIRsState").visible, findChild(irs, "irListView").count === 0)
            compare(findChild(irs, "noIRsState").title, "Impulse responses on the device: \u2014")
            saveScreenshot(irs, "ir_manager_screen")
        }
    }
}
