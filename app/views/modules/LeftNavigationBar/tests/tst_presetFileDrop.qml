import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import LeftNavigationBar 1.0

// Preset files dragged over the library where nothing can take them (the simulated device, which imports
// no presets, and no device at all): the library says why while the files are over it, once, in the place
// of a line rather than over the search field or a row, and a drop takes nothing.
Item {
    id: scene
    width: 360
    height: 720

    LeftNavigationBar {
        id: library
        width: scene.width
        height: scene.height
    }

    SignalSpy {
        id: drops
        signalName: "filesDropped"
    }

    ViewTestCase {
        name: "PresetFileDrop"

        function rectOf(item) {
            var at = item.mapToItem(scene, 0, 0)
            return Qt.rect(at.x, at.y, item.width, item.height)
        }
        function intersects(a, b) {
            return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
        }

        function test_presetFilesDraggedOverTheLibraryAreRefusedWhileOverIt_data() {
            return [
                { tag: "simulated device", connected: true, place: "presetTransferUnserved",
                  reason: "The simulated device does not import presets; connect a Vexa to import." },
                { tag: "no device", connected: false, place: "presetListNotes",
                  reason: "No device connected: connect one to import presets." }
            ]
        }
        function test_presetFilesDraggedOverTheLibraryAreRefusedWhileOverIt(data) {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            tryVerify(function() { return backend.deviceManager.simulatedDeviceConnected }, 20000, "the simulated device")
            var unserved = findChild(library, "presetTransferUnserved")
            if (data.connected) {
                verify(unserved.visible)
                verify(unserved.text.indexOf(data.reason) >= 0, "the library says it before any drag")
            } else {
                backend.deviceManager.disconnect()
                tryVerify(function() { return !backend.device.isConnected }, 20000, "disconnected")
            }
            var folder = viewTest.makeFolder("dropped presets " + data.tag)
            verify(folder !== "")
            var url = backend.localFileUrl(folder + "/lead.preset")
            var area = findChild(library, "presetDropArea")
            var place = findChild(library, data.place)
            drops.target = area
            drops.clear()
            viewTest.dragFilesOver(area, area.width / 2, area.height / 2, [url])
            tryCompare(area, "containsDrag", true, 5000)
            var hint = findChild(area, "fileDropHint")
            verify(hint.visible, "the area says why while the files are over it")
            compare(findChild(hint, "fileDropHintText").text, data.reason)
            compare(place.opacity, 0, "in the place of a line, which gives way: said once")
            if (!data.connected)
                compare(unserved.visible, false)
            // The library lays itself out again as the preset list and its notes come in; the reason follows.
            var list = findChild(library, "vexaList")
            tryVerify(function() { return rectOf(hint).y >= rectOf(list).y + list.height }, 5000,
                      "the reason covers no row")
            var banner = rectOf(hint)
            var controls = ["presetSearch", "presetNameField", "savePresetButton", "clearPresetButton",
                            "exportPresetsButton", "importPresetsButton"]
            for (var i = 0; i < controls.length; ++i)
                verify(!intersects(banner, rectOf(findChild(library, controls[i]))), "the reason covers " + controls[i])
            waitForRendering(scene)
            saveScreenshot(scene, "preset_library_drop_refused_" + data.tag.replace(/ /g, "_"))
            compare(viewTest.dropFiles(area, area.width / 2, area.height / 2), Qt.IgnoreAction, "the drop is not taken")
            compare(drops.count, 0, "nothing is handed on to import")
            viewTest.dragFilesAway(area)
            tryCompare(place, "opacity", 1, 5000)
            compare(findChild(library, "presetTransferMessage").visible, false, "the reason shows once")
            compare(backend.presetsManager.importInProgress, false)
            compare(backend.presetsManager.problem, "")
            if (data.connected) {
                waitForRendering(scene)
                saveScreenshot(scene, "preset_library_after_refused_drop")
            } else {
                backend.deviceManager.connectTo(backend.deviceManager.availableDevices.rowCount() - 1)
                tryVerify(function() { return backend.device.isConnected }, 20000, "connected again")
            }
        }
    }
}
