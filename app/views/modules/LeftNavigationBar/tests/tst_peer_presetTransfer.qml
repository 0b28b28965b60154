import QtQuick 2.15
import QtTest 1.15
import com.quarne.Enums 1.0
import ViewTests 1.0
import LeftNavigationBar 1.0

// Exporting presets chosen in the library into a folder and importing the files back, with the progress
// shown, over the scripted peer, which answers the transfers as the device does.
Item {
    id: scene
    width: 360
    height: 760

    LeftNavigationBar {
        id: library
        width: scene.width
        height: scene.height
    }

    ViewTestCase {
        name: "PresetTransferPeer"

        // The rows of the first three presets that are not empty.
        function presetRows(list) {
            var rows = []
            for (var row = 0; row < list.model.size && rows.length < 3; ++row) {
                list.positionViewAtIndex(row, ListView.Contain)
                var item = findChild(list, "presetRow_" + row)
                if (item && item.text !== "<empty>")
                    rows.push(row)
            }
            return rows
        }

        function test_exportThreePresetsAndImportThemBack() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            mouseClick(findChild(library, "userTab"))
            var list = findChild(library, "vexaList")
            tryVerify(function() { return presetRows(list).length === 3 }, 20000, "user presets listed")
            var rows = presetRows(list)

            // A click loads the first, control-clicks add the other two.
            list.positionViewAtIndex(rows[0], ListView.Contain)
            mouseClick(findChild(list, "presetRow_" + rows[0]))
            tryCompare(presetNavigator, "currentDisplayIndex", list.model.getDisplayIndex(rows[0]), 20000)
            for (var i = 1; i < 3; ++i) {
                list.positionViewAtIndex(rows[i], ListView.Contain)
                var row = findChild(list, "presetRow_" + rows[i])
                mouseClick(row, row.width / 2, row.height / 2, Qt.LeftButton, Qt.ControlModifier)
            }
            tryVerify(function() { return presetNavigator.selectedDisplayIndices.length === 3 }, 5000, "three chosen")
            verify(findChild(list, "presetRow_" + rows[2]).selected)

            // A folder whose name holds what a URL would read as its own parts.
            var folder = viewTest.makeFolder("export #1 ?%")
            verify(folder !== "")
            mouseClick(findChild(library, "exportFolderField"))
            typeText(folder)
            var exportButton = findChild(library, "exportPresetsButton")
            tryCompare(exportButton, "enabled", true, 5000)
            var progress = findChild(library, "presetTransferProgress")
            mouseClick(exportButton)
            // The device has not answered yet: the progress shows.
            tryCompare(progress, "visible", true, 5000)
            compare(progress.text, "0 of 3")
            saveScreenshot(library, "preset_transfer_exporting")
            scriptedPeer.answersPresetTransfers = true
            tryCompare(backend.presetsManager, "exportInProgress", false, 20000)
            compare(progress.visible, false)

            var files = viewTest.fileNames(folder)
            compare(files.length, 3)
            var documents = []
            var slots = []
            for (var f = 0; f < files.length; ++f) {
                verify(files[f].indexOf(".preset") > 0, files[f])
                var text = viewTest.readText(folder + "/" + files[f])
                documents.push(text)
                slots.push(JSON.parse(text).slot)
            }
            slots.sort()
            var expected = presetNavigator.selectedDisplayIndices.slice().sort()
            compare(slots, expected)

            // Back in, named by their paths.
            scriptedPeer.answersPresetTransfers = false
            mouseClick(findChild(library, "importFilesField"))
            typeText(files.map(function(name) { return folder + "/" + name }).join(";"))
            var importButton = findChild(library, "importPresetsButton")
            tryCompare(importButton, "enabled", true, 5000)
            mouseClick(importButton)
            tryCompare(progress, "visible", true, 5000)
            compare(progress.text, "0 of 3")
            tryVerify(function() { return scriptedPeer.importedPresetDocuments().length === 1 }, 20000, "first import")
            scriptedPeer.answersPresetTransfers = true
            tryCompare(backend.presetsManager, "importInProgress", false, 20000)
            compare(scriptedPeer.importedPresetDocuments(), documents)
            compare(backend.presetsManager.presetsProcessed, 3)
            saveScreenshot(library, "preset_transfer_imported")
        }
    }
}
