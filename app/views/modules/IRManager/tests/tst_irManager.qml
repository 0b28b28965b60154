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

    // Stands for files dragged from the desktop: it carries what a file drag carries.
    Rectangle {
        id: files
        width: 40
        height: 40
        color: "transparent"
        Drag.keys: ["text/uri-list"]
        Drag.hotSpot.x: 20
        Drag.hotSpot.y: 20
    }
    SignalSpy {
        id: drops
        signalName: "filesDropped"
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

        // Files dragged over the list hear why they are not taken, where the bar says it before the drag (the
        // reason shows once), and a drop takes nothing.
        function test_filesDraggedOverTheListAreRefusedWhileOverIt() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            var reason = "The simulated device does not keep impulse responses; connect a Vexa to import them."
            var area = findChild(irs, "irDropArea")
            drops.target = area
            drops.clear()
            var centre = area.mapToItem(scene, area.width / 2, area.height / 2)
            files.x = centre.x - 20
            files.y = centre.y - 20
            files.Drag.active = true
            tryCompare(area, "containsDrag", true, 5000)
            var hint = findChild(area, "fileDropHint")
            verify(hint.visible, "the area says why while the files are over it")
            compare(findChild(hint, "fileDropHintText").text, reason)
            compare(findChild(irs, "irImportHint").opacity, 0, "in the bar's line, in its place: once")
            waitForRendering(scene)
            saveScreenshot(scene, "ir_manager_drop_refused")
            compare(files.Drag.drop(), Qt.IgnoreAction, "the drop is not taken")
            compare(drops.count, 0, "nothing is handed on to import")
            compare(findChild(irs, "irImportMessage").visible, false)
            files.Drag.active = false
            tryCompare(findChild(irs, "irImportHint"), "opacity", 1, 5000)
            compare(findChild(irs, "irImportHint").text, reason)
            compare(backend.userIRs.model.isLoading, false)
        }
    }
}
