import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import LeftNavigationBar 1.0

// Preset files dragged over the library over the simulated device, which imports no presets: the library
// says why while the files are over it, a drop takes nothing, and the reason stays said once.
Item {
    id: scene
    width: 360
    height: 720

    LeftNavigationBar {
        id: library
        width: scene.width
        height: scene.height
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
        name: "PresetFileDrop"

        function test_presetFilesDraggedOverTheLibraryAreRefusedWhileOverIt() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            tryVerify(function() { return backend.deviceManager.simulatedDeviceConnected }, 20000, "the simulated device")
            var reason = "The simulated device does not import presets; connect a Vexa to import."
            var unserved = findChild(library, "presetTransferUnserved")
            verify(unserved.visible)
            verify(unserved.text.indexOf(reason) >= 0, "the library says it before any drag")
            var area = findChild(library, "presetDropArea")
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
            waitForRendering(scene)
            saveScreenshot(scene, "preset_library_drop_refused")
            compare(files.Drag.drop(), Qt.IgnoreAction, "the drop is not taken")
            compare(drops.count, 0, "nothing is handed on to import")
            // Dropped twice: the reason is not said again below the one the library shows.
            files.Drag.active = true
            tryCompare(area, "containsDrag", true, 5000)
            files.Drag.drop()
            compare(findChild(library, "presetTransferMessage").visible, false, "the reason shows once")
            compare(backend.presetsManager.importInProgress, false)
            compare(backend.presetsManager.problem, "")
            waitForRendering(scene)
            saveScreenshot(scene, "preset_library_after_refused_drop")
        }
    }
}
