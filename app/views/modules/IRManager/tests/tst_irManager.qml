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
        // reason shows once), and a drop takes nothing: on the simulated device, which keeps no impulse
        // responses, and without a device.
        function test_filesDraggedOverTheListAreRefusedWhileOverIt_data() {
            return [
                { tag: "simulated device", connected: true,
                  reason: "The simulated device does not keep impulse responses; connect a Vexa to import them." },
                { tag: "no device", connected: false,
                  reason: "No device connected: connect one to import impulse responses." }
            ]
        }
        function test_filesDraggedOverTheListAreRefusedWhileOverIt(data) {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            var folder = viewTest.makeFolder("dragged " + data.tag)
            verify(folder !== "")
            verify(viewTest.writeImpulseResponse(folder + "/room.wav"))
            var url = backend.localFileUrl(folder + "/room.wav")
            if (!data.connected) {
                backend.deviceManager.disconnect()
                tryVerify(function() { return !backend.device.isConnected }, 20000, "disconnected")
            }
            var area = findChild(irs, "irDropArea")
            var hintLine = findChild(irs, "irImportHint")
            drops.target = area
            drops.clear()
            viewTest.dragFilesOver(area, area.width / 2, area.height / 2, [url])
            tryCompare(area, "containsDrag", true, 5000)
            var hint = findChild(area, "fileDropHint")
            verify(hint.visible, "the area says why while the files are over it")
            compare(findChild(hint, "fileDropHintText").text, data.reason)
            compare(hintLine.opacity, 0, "in the bar's line, in its place: once")
            waitForRendering(scene)
            saveScreenshot(scene, "ir_manager_drop_refused_" + data.tag.replace(/ /g, "_"))
            compare(viewTest.dropFiles(area, area.width / 2, area.height / 2), Qt.IgnoreAction, "the drop is not taken")
            compare(drops.count, 0, "nothing is handed on to import")
            compare(findChild(irs, "irImportMessage").visible, false)
            viewTest.dragFilesAway(area)
            tryCompare(hintLine, "opacity", 1, 5000)
            compare(backend.userIRs.model.isLoading, false)
            if (data.connected) {
                compare(hintLine.text, data.reason)
            } else {
                backend.deviceManager.connectTo(backend.deviceManager.availableDevices.rowCount() - 1)
                tryVerify(function() { return backend.device.isConnected }, 20000, "connected again")
            }
        }
    }
}
