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

            // A folder whose name holds what a URL would read as its own parts, chosen in the folder dialog.
            var folder = viewTest.makeFolder("export #1 ?%")
            verify(folder !== "")
            var exportButton = findChild(library, "exportPresetsButton")
            tryCompare(exportButton, "enabled", true, 5000)
            compare(exportButton.text, "Export (3)\u2026")
            var progress = findChild(library, "presetTransferProgress")
            mouseClick(exportButton)
            var folderChooser = findChild(library, "exportFolderChooser")
            tryCompare(folderChooser, "opened", true, 5000)
            compare(folderChooser.selectFolder, true)
            folderChooser.accept([backend.localFileUrl(folder)])
            // The device has not answered yet: the progress shows, and nothing starts a second transfer.
            tryCompare(progress, "visible", true, 5000)
            compare(progress.progressText, "0 of 3 presets")
            compare(exportButton.enabled, false)
            compare(findChild(library, "importPresetsButton").enabled, false)
            saveScreenshot(library, "preset_transfer_exporting")
            scriptedPeer.answersPresetTransfers = true
            tryCompare(backend.presetsManager, "exportInProgress", false, 20000)
            compare(progress.visible, false)
            compare(backend.presetsManager.presetsProcessed, 3)
            compare(backend.presetsManager.presetsToProcess, 3)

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

            // Back in: two accepted in the file dialog, then the third dropped on the list.
            scriptedPeer.answersPresetTransfers = false
            var importButton = findChild(library, "importPresetsButton")
            tryCompare(importButton, "enabled", true, 5000)
            mouseClick(importButton)
            var filesChooser = findChild(library, "importFilesChooser")
            tryCompare(filesChooser, "opened", true, 5000)
            compare(filesChooser.nameFilters, ["Presets (*.preset)"])
            compare(filesChooser.selectMultiple, true)
            filesChooser.accept([backend.localFileUrl(folder + "/" + files[0]), backend.localFileUrl(folder + "/" + files[1])])
            tryCompare(progress, "visible", true, 5000)
            compare(progress.progressText, "0 of 2 presets")
            tryVerify(function() { return scriptedPeer.importedPresetDocuments().length === 1 }, 20000, "first import")
            // A drop while the import runs starts nothing.
            var drop = findChild(library, "presetDropArea")
            drop.filesDropped([backend.localFileUrl(folder + "/" + files[2])])
            compare(findChild(library, "presetTransferMessage").text, "A transfer is running: wait until it ends.")
            saveScreenshot(library, "preset_transfer_wait_line")
            scriptedPeer.answersPresetTransfers = true
            tryCompare(backend.presetsManager, "importInProgress", false, 20000)
            compare(backend.presetsManager.presetsProcessed, 2)
            // The transfer it asked to wait for is over: the line has gone.
            tryCompare(findChild(library, "presetTransferMessage"), "visible", false, 5000)
            saveScreenshot(library, "preset_transfer_wait_line_gone")
            drop.filesDropped([backend.localFileUrl(folder + "/" + files[2])])
            tryCompare(backend.presetsManager, "importInProgress", false, 20000)
            tryVerify(function() { return scriptedPeer.importedPresetDocuments().length === 3 }, 20000, "third import")
            compare(scriptedPeer.importedPresetDocuments(), documents)
            compare(findChild(library, "presetTransferMessage").visible, false)
            saveScreenshot(library, "preset_transfer_imported")

            // Anything but preset files is refused with a line, and nothing reaches the device.
            drop.filesDropped([backend.localFileUrl(folder + "/notes.txt"), backend.localFileUrl(folder + "/" + files[0])])
            var message = findChild(library, "presetTransferMessage")
            tryCompare(message, "visible", true, 5000)
            compare(message.text, "Not imported: notes.txt is not a .preset file.")
            compare(backend.presetsManager.importInProgress, false)
            compare(scriptedPeer.importedPresetDocuments().length, 3)
            saveScreenshot(library, "preset_transfer_drop_refused")
        }

        // The selection belongs to the loaded preset's list: with a user preset loaded and the factory
        // presets shown, nothing is offered for export and nothing is exported.
        function test_exportIsOfferedOnlyWhereTheSelectionIs() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            mouseClick(findChild(library, "userTab"))
            var list = findChild(library, "vexaList")
            tryVerify(function() { return presetRows(list).length > 0 }, 20000, "user presets listed")
            var row = presetRows(list)[0]
            list.positionViewAtIndex(row, ListView.Contain)
            mouseClick(findChild(list, "presetRow_" + row))
            tryCompare(presetNavigator, "currentPresetType", Selection.My, 20000)
            var exportButton = findChild(library, "exportPresetsButton")
            tryCompare(exportButton, "enabled", true, 5000)

            mouseClick(findChild(library, "factoryTab"))
            tryCompare(exportButton, "enabled", false, 5000)
            mouseClick(exportButton)
            compare(findChild(library, "exportFolderChooser").opened, false)
            // Even a folder handed over now exports nothing.
            var folder = viewTest.makeFolder("factory")
            findChild(library, "exportFolderChooser").accept([backend.localFileUrl(folder)])
            compare(backend.presetsManager.exportInProgress, false)
            compare(viewTest.fileNames(folder).length, 0)
            saveScreenshot(library, "preset_transfer_factory_tab")
        }
        // A user preset loaded from the favourites is exported as the user preset it is: the device is asked
        // for that user slot, and the file is named after it.
        function test_aFavouriteExportsAsItsUserPreset() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            mouseClick(findChild(library, "favoritesTab"))
            var list = findChild(library, "vexaList")
            if (list.presets.size < 1)
                backend.device.addFavorite(1)
            tryVerify(function() { return list.presets.size >= 1 && findChild(list, "presetRow_0") !== null }, 20000,
                      "a favourite listed")
            list.positionViewAtIndex(0, ListView.Beginning)
            var row = findChild(list, "presetRow_0")
            var userSlot = row.displayIndex
            var name = row.text
            if (presetNavigator.isLoaded(Selection.Favorite, userSlot)) {
                // Another preset first, so that the click below loads the favourite.
                presetNavigator.loadPreset(Selection.My, userSlot === 1 ? 2 : 1)
                tryVerify(function() { return !presetNavigator.isLoaded(Selection.Favorite, userSlot) }, 20000)
            }
            list.positionViewAtIndex(0, ListView.Beginning)
            mouseClick(findChild(list, "presetRow_0"))
            tryCompare(presetNavigator, "currentPresetType", Selection.Favorite, 20000)
            tryCompare(presetNavigator, "currentDisplayIndex", userSlot, 20000)

            var exportButton = findChild(library, "exportPresetsButton")
            tryCompare(exportButton, "enabled", true, 5000)
            var folder = viewTest.makeFolder("favourite export")
            var sent = scriptedPeer.deviceCommands().length
            mouseClick(exportButton)
            var chooser = findChild(library, "exportFolderChooser")
            tryCompare(chooser, "opened", true, 5000)
            scriptedPeer.answersPresetTransfers = true
            chooser.accept([backend.localFileUrl(folder)])
            tryVerify(function() { return viewTest.fileNames(folder).length === 1 }, 20000, "one file written")
            tryCompare(backend.presetsManager, "exportInProgress", false, 20000)
            var exports = scriptedPeer.deviceCommands().slice(sent).filter(function(c) { return c.indexOf("export") === 0 })
            compare(exports, ["exportPresetRequest listEnum=1 presetSlot=" + userSlot])
            compare(viewTest.fileNames(folder), [name + ".preset"])
            compare(backend.presetsManager.problem, "")
            saveScreenshot(library, "preset_transfer_favourite_exported")
            scriptedPeer.answersPresetTransfers = false
            // Left loaded from the user list, as the other cases expect to find it.
            presetNavigator.loadPreset(Selection.My, userSlot)
            tryCompare(presetNavigator, "currentPresetType", Selection.My, 20000)
        }

        // An import the device refuses, or cannot take for want of a free slot, ends at once (the import
        // waits 15 s for an answer), with the reason at the transfer bar and nothing loaded. Named to run
        // after the cases that count the imports from the start.
        function test_refusedImportsEndAtOnce_data() {
            return [
                { tag: "refused", code: 25,
                  problem: "The device did not take a preset. Check that the file is a preset of this device, then import it again." },
                { tag: "no free slot", code: 26,
                  problem: "The device has no free user slot, so the import stopped. Clear a user preset, then import the rest again." },
            ]
        }

        function test_refusedImportsEndAtOnce(data) {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            mouseClick(findChild(library, "userTab"))
            var list = findChild(library, "vexaList")
            tryVerify(function() { return presetRows(list).length > 0 }, 20000, "user presets listed")
            var row = presetRows(list)[0]
            list.positionViewAtIndex(row, ListView.Contain)
            var loaded = list.model.getDisplayIndex(row)
            mouseClick(findChild(list, "presetRow_" + row))
            tryCompare(presetNavigator, "currentPresetType", Selection.My, 20000)
            tryCompare(presetNavigator, "currentDisplayIndex", loaded, 20000)

            // A preset file to import: the loaded preset, exported.
            var folder = viewTest.makeFolder("refused import " + data.code)
            var exportButton = findChild(library, "exportPresetsButton")
            tryCompare(exportButton, "enabled", true, 5000)
            mouseClick(exportButton)
            var folderChooser = findChild(library, "exportFolderChooser")
            tryCompare(folderChooser, "opened", true, 5000)
            scriptedPeer.answersPresetTransfers = true
            folderChooser.accept([backend.localFileUrl(folder)])
            tryVerify(function() { return viewTest.fileNames(folder).length > 0 }, 20000, "exported")
            tryCompare(backend.presetsManager, "exportInProgress", false, 20000)
            scriptedPeer.answersPresetTransfers = false

            var imported = scriptedPeer.importedPresetDocuments().length
            var sent = scriptedPeer.deviceCommands().length
            var importButton = findChild(library, "importPresetsButton")
            tryCompare(importButton, "enabled", true, 5000)
            mouseClick(importButton)
            var filesChooser = findChild(library, "importFilesChooser")
            tryCompare(filesChooser, "opened", true, 5000)
            filesChooser.accept([backend.localFileUrl(folder + "/" + viewTest.fileNames(folder)[0])])
            tryVerify(function() { return scriptedPeer.importedPresetDocuments().length === imported + 1 }, 20000,
                      "the import reached the device")
            compare(backend.presetsManager.importInProgress, true)

            scriptedPeer.sendPresetError(data.code)
            // Well within the 15 s the import would wait for an answer.
            tryCompare(backend.presetsManager, "importInProgress", false, 3000)
            var problem = findChild(library, "presetTransferProblem")
            compare(problem.visible, true)
            compare(problem.text, data.problem)
            compare(findChild(library, "presetTransferProgress").visible, false)
            compare(scriptedPeer.deviceCommands().slice(sent).filter(function(c) { return /load/i.test(c) }), [])
            compare(presetNavigator.currentDisplayIndex, loaded)
            saveScreenshot(library, "preset_import_refused_" + data.code)
        }
    }
}
