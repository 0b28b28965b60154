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
            tryCompare(importButton, "enabled", true, 5000)
            // The dialog opens; closing it without a choice imports nothing.
            mouseClick(importButton)
            var chooser = findChild(irs, "irFilesChooser")
            tryCompare(chooser, "opened", true, 5000)
            chooser.cancel()
            compare(chooser.opened, false)
            compare(backend.userIRs.model.isLoading, false)
            compare(findChild(irs, "removeIRsButton").enabled, findChild(irs, "irListView").count > 0)
            compare(findChild(irs, "irImportProgress").visible, false)
            // Nothing stored yet: the list says what to do.
            compare(findChild(irs, "noIRsState").visible, findChild(irs, "irListView").count === 0)
            saveScreenshot(irs, "ir_manager_screen")
        }
    }
}
