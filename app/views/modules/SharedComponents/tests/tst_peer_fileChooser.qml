import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import com.quarne.Enums 1.0
import ViewTests 1.0
import Singletones 1.0
import SharedComponents 1.0
import IRManager 1.0
import LeftNavigationBar 1.0

// The editor's own file and folder dialog, where the platform has none (as offscreen), opened from the
// screens that choose files, read at the editor's window sizes and driven with the keyboard alone.
Item {
    id: scene
    width: LayoutMetrics.mainWindowWidth
    height: LayoutMetrics.mainWindowHeight

    IRManager {
        id: irs
        width: 900
        height: scene.height
    }
    PresetTransferBar {
        id: transfer
        x: 940
        width: 360
        listType: Selection.My
    }
    SignalSpy { id: exportChosen; signalName: "chosen" }

    ViewTestCase {
        name: "FileChooserPeer"

        function resizeWindow(width, height) {
            var window = scene.Window.window
            window.width = width
            window.height = height
            scene.width = width
            scene.height = height
            tryCompare(window.contentItem, "width", width)
            tryCompare(window.contentItem, "height", height)
        }

        function openFrom(buttonName, chooserName, owner) {
            var button = findChild(owner, buttonName)
            tryCompare(button, "enabled", true, 20000)
            mouseClick(button)
            var chooser = findChild(owner, chooserName)
            tryCompare(chooser, "opened", true, 5000)
            verify(chooser.fallbackDialog !== null, "the editor's own dialog stands in")
            tryCompare(chooser.fallbackDialog, "visible", true, 5000)
            return chooser.fallbackDialog
        }

        // Whether the keyboard is inside the dialog.
        function focusInside(dialog) {
            for (var item = scene.Window.window.activeFocusItem; item; item = item.parent) {
                if (item === dialog)
                    return true
            }
            return false
        }

        function filesShown(dialog, count) {
            var files = findChild(dialog, "fileChooserFiles")
            tryCompare(files, "count", count, 10000)
            return files
        }

        function test_readableAtTheWindowSizes_data() {
            return [
                { tag: "impulse responses, 1440x900", width: 1440, height: 900, button: "importIRsButton",
                  chooser: "irFilesChooser", owner: irs, filter: "Impulse responses (*.wav *.aif)",
                  shot: "file_dialog_irs_1440x900" },
                { tag: "impulse responses, 1100x700", width: 1100, height: 700, button: "importIRsButton",
                  chooser: "irFilesChooser", owner: irs, filter: "Impulse responses (*.wav *.aif)",
                  shot: "file_dialog_irs_1100x700" },
                { tag: "presets, 1440x900", width: 1440, height: 900, button: "importPresetsButton",
                  chooser: "importFilesChooser", owner: transfer, filter: "Presets (*.preset)",
                  shot: "file_dialog_presets_1440x900" },
                { tag: "presets, 1100x700", width: 1100, height: 700, button: "importPresetsButton",
                  chooser: "importFilesChooser", owner: transfer, filter: "Presets (*.preset)",
                  shot: "file_dialog_presets_1100x700" },
            ]
        }

        function test_readableAtTheWindowSizes(data) {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            resizeWindow(data.width, data.height)
            var folder = viewTest.makeFolder("readable " + data.tag)
            verify(viewTest.writeImpulseResponse(folder + "/Celestion Vintage 30 close.wav"))
            verify(viewTest.writeImpulseResponse(folder + "/Room.aif"))
            findChild(data.owner, data.chooser).startFolder = backend.localFileUrl(folder)
            var dialog = openFrom(data.button, data.chooser, data.owner)

            // Inside the window, with room for the rows.
            var panel = findChild(dialog, "fileChooserPanel")
            var corner = panel.mapToItem(scene.Window.window.contentItem, 0, 0)
            verify(corner.x >= 0 && corner.y >= 0, "the dialog starts inside the window")
            verify(corner.x + panel.width <= data.width && corner.y + panel.height <= data.height, "and ends inside it")
            verify(panel.width >= 2 * Theme.libraryWidth, "wide enough: " + panel.width)
            verify(panel.height >= 15 * Theme.rowHeight, "tall enough: " + panel.height)
            compare(findChild(dialog, "fileChooserTitle").font.pixelSize, Theme.fontLarge)
            // Of the usual folders the platform names, only those that are there are offered.
            var top = folder.replace(/\/[^\/]*$/, "")
            verify(viewTest.makeFolder("desktop " + data.tag) !== "")
            dialog.shortcuts = { home: backend.localFileUrl(top), "/": "file:///",
                                 desktop: backend.localFileUrl(top + "/desktop " + data.tag),
                                 documents: backend.localFileUrl(top + "/no documents") }
            var places = findChild(dialog, "fileChooserPlaces")
            tryVerify(function() { return places.count === 3 }, 10000, "three places")
            compare([places.model[0].name, places.model[1].name, places.model[2].name], ["Home", "Desktop", "Computer"])
            // The filter's name whole, not cut.
            var combo = findChild(findChild(dialog, "fileChooserFilter"), "choiceCombo")
            compare(combo.displayText, data.filter)
            verify(!combo.contentItem.truncated, "the filter's name is whole")
            var files = filesShown(dialog, data.button === "importIRsButton" ? 2 : 0)
            if (files.count > 0) {
                var row = findChild(files, "fileRow_0")
                verify(row.height >= Theme.rowHeight)
                compare(row.text, "Celestion Vintage 30 close.wav")
            }
            saveWindowScreenshot(scene, data.shot)

            // Escape leaves it without a word to the screen behind.
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false, 5000)
            compare(findChild(data.owner, data.chooser).opened, false)
            compare(backend.presetsManager.importInProgress, false)
            compare(backend.userIRs.model.isLoading, false)
            resizeWindow(LayoutMetrics.mainWindowWidth, LayoutMetrics.mainWindowHeight)
        }

        // Where the platform has no dialog, the first opening of a chooser, of files or of a folder, brings
        // the editor's own without an error line from the platform's module.
        Component { id: freshChooser; FileChooser { title: "Fresh" } }
        function test_theFirstOpeningWritesNoError_data() {
            return [{ tag: "files", folder: false }, { tag: "folder", folder: true }]
        }
        function test_theFirstOpeningWritesNoError(data) {
            var chooser = createTemporaryObject(freshChooser, scene, { selectFolder: data.folder })
            verify(chooser !== null)
            viewTest.clearViewWarnings()
            chooser.open()
            tryVerify(function() { return chooser.fallbackDialog !== null && chooser.fallbackDialog.visible }, 5000,
                      "the editor's own dialog stands in")
            compare(chooser.platform, null, "the platform's dialog was never built")
            compare(viewTest.criticalMessages().filter(function(m) { return m.indexOf("FileDialog") >= 0
                                                                     || m.indexOf("FolderDialog") >= 0 }), [],
                    "no error line")
            saveWindowScreenshot(scene, "file_dialog_first_opening_" + data.tag)
            keyClick(Qt.Key_Escape)
            tryCompare(chooser.fallbackDialog, "visible", false, 5000)
        }

        // The keyboard's place shows in the focus ring's colour, on the places as on the files, once each.
        function test_theKeyboardIsMarkedWithTheFocusRing_data() {
            return [{ tag: "1440x900", width: 1440, height: 900 }, { tag: "1100x700", width: 1100, height: 700 }]
        }
        function test_theKeyboardIsMarkedWithTheFocusRing(data) {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            resizeWindow(data.width, data.height)
            var folder = viewTest.makeFolder("focus " + data.tag)
            verify(viewTest.writeImpulseResponse(folder + "/Room.wav"))
            findChild(irs, "irFilesChooser").startFolder = backend.localFileUrl(folder)
            var dialog = openFrom("importIRsButton", "irFilesChooser", irs)
            var files = filesShown(dialog, 1)
            verify(files.activeFocus, "the files have the keyboard")
            var frame = findChild(dialog, "fileChooserFilesFrame")
            compare(String(frame.border.color), String(Theme.focusRing), "the files' frame marks the keyboard")
            saveWindowScreenshot(scene, "file_dialog_focus_files_" + data.tag)

            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(scene.Window.window.activeFocusItem.objectName, "fileChooserPlace_0")
            var mark = findChild(dialog, "fileChooserPlacesFocus")
            verify(mark !== null && mark.visible, "the places show where the keyboard is")
            compare(String(mark.border.color), String(Theme.focusRing))
            compare(String(frame.border.color), String(Theme.border), "the files' frame lets the mark go")
            var row = findChild(dialog, "fileChooserPlace_0")
            var rings = 0
            for (var i = 0; i < row.children.length; ++i) {
                if (row.children[i].objectName === "focusRing" && row.children[i].visible)
                    ++rings
            }
            compare(rings, 0, "the place's row draws no second ring")
            saveWindowScreenshot(scene, "file_dialog_focus_places_" + data.tag)

            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false, 5000)
            resizeWindow(LayoutMetrics.mainWindowWidth, LayoutMetrics.mainWindowHeight)
        }

        function test_severalFilesChosenWithTheKeyboard() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            scriptedPeer.sendUserIRList(["Hall"])
            tryCompare(findChild(irs, "irListView"), "count", 1, 20000)
            var folder = viewTest.makeFolder("keyboard #?%")
            var names = ["Amp 2.aif", "Cab #1?.wav", "Spring.WAV"]
            for (var n = 0; n < names.length; ++n)
                verify(viewTest.writeImpulseResponse(folder + "/" + names[n]))
            verify(viewTest.writeImpulseResponse(folder + "/notes.txt"))
            var chooser = findChild(irs, "irFilesChooser")
            chooser.startFolder = backend.localFileUrl(folder)
            var dialog = openFrom("importIRsButton", "irFilesChooser", irs)
            // Only what the filter names, the case of the extension aside.
            var files = filesShown(dialog, 3)
            compare(findChild(files, "fileRow_2").text, "Spring.WAV")
            verify(files.activeFocus, "the files have the keyboard when the dialog opens")

            // Tab goes round the dialog and comes back to the files, never behind the dialog.
            var stops = []
            for (var t = 0; t < 12 && (t === 0 || !files.activeFocus); ++t) {
                keyClick(Qt.Key_Tab)
                verify(focusInside(dialog), "Tab " + (t + 1) + " stays inside the dialog")
                stops.push(scene.Window.window.activeFocusItem.objectName)
            }
            verify(files.activeFocus, "Tab reaches the files again: " + stops.join(", "))
            compare(stops, ["choiceCombo", "fileChooserCancel", "fileChooserLocation", "fileChooserUp",
                            "fileChooserPlace_0", "fileChooserFiles"])
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(scene.Window.window.activeFocusItem.objectName, "fileChooserPlace_0")
            keyClick(Qt.Key_Tab)
            verify(files.activeFocus)

            // Down chooses the first, Shift+Down takes the second too, Ctrl+Down moves on without choosing,
            // Ctrl+Space adds the third, Ctrl+Up and Space drop the second again.
            keyClick(Qt.Key_Down)
            compare(files.chosenRows, [0])
            keyClick(Qt.Key_Down, Qt.ShiftModifier)
            compare(files.chosenRows, [0, 1])
            keyClick(Qt.Key_Down, Qt.ControlModifier)
            compare(files.currentIndex, 2)
            compare(files.chosenRows, [0, 1])
            keyClick(Qt.Key_Space, Qt.ControlModifier)
            compare(files.chosenRows, [0, 1, 2])
            keyClick(Qt.Key_Up, Qt.ControlModifier)
            keyClick(Qt.Key_Space)
            compare(files.chosenRows, [0, 2])
            compare(findChild(dialog, "fileChooserSummary").text, "Chosen: Amp 2.aif, Spring.WAV")
            saveWindowScreenshot(scene, "file_dialog_two_chosen")

            var sent = scriptedPeer.libraryCommands().length
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "visible", false, 5000)
            compare(chooser.opened, false)
            // The two files, one after the other, and nothing else.
            tryVerify(function() {
                var fresh = scriptedPeer.libraryCommands().slice(sent)
                return fresh.length === 1 && fresh[0].indexOf("ir add Amp 2 ") === 0
            }, 20000, "the first one reached the device")
            scriptedPeer.sendUserIRAdded("Amp 2")
            tryVerify(function() { return scriptedPeer.libraryCommands().length === sent + 2 }, 20000, "the second sent")
            verify(scriptedPeer.libraryCommands()[sent + 1].indexOf("ir add Spring ") === 0,
                   scriptedPeer.libraryCommands()[sent + 1])
            scriptedPeer.sendUserIRAdded("Spring")
            tryCompare(findChild(irs, "irImportProgress"), "visible", false, 10000)
            compare(scriptedPeer.libraryCommands().length, sent + 2)
            // The dialog opens there next time.
            compare(decodeURIComponent(chooser.startFolder), decodeURIComponent(backend.localFileUrl(folder)))
        }

        // A file's path typed into the location opens that file; a file of another kind is refused as such; a
        // path of no such file goes there as a folder, which says it is not there.
        function test_aFileTypedIntoTheLocation() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            scriptedPeer.sendUserIRList(["Hall"])
            tryCompare(findChild(irs, "irListView"), "count", 1, 20000)
            var folder = viewTest.makeFolder("typed")
            verify(viewTest.writeImpulseResponse(folder + "/Room.wav"))
            verify(viewTest.writeImpulseResponse(folder + "/Plate.wav"))
            var chooser = findChild(irs, "irFilesChooser")
            chooser.startFolder = backend.localFileUrl(folder)
            var dialog = openFrom("importIRsButton", "irFilesChooser", irs)
            filesShown(dialog, 2)
            var location = findChild(dialog, "fileChooserLocation")
            var typeLocation = function(text) {
                location.forceActiveFocus()
                location.selectAll()
                keyClick(Qt.Key_Delete)
                typeText(text)
                keyClick(Qt.Key_Return)
            }

            var sent = scriptedPeer.libraryCommands().length
            typeLocation(folder + "/Missing.wav")
            tryCompare(findChild(findChild(dialog, "fileChooserEmpty"), "emptyStateTitle"), "text",
                       "This folder is not there", 10000)
            compare(dialog.visible, true)
            compare(scriptedPeer.libraryCommands().length, sent, "nothing sent")

            // A file that is there but not of the kind offered is refused as such, and the dialog stays put.
            verify(viewTest.writeImpulseResponse(folder + "/Notes.txt"))
            typeLocation(folder + "/Notes.txt")
            var problem = findChild(dialog, "fileChooserTypedProblem")
            tryCompare(problem, "text",
                       "\u201cNotes.txt\u201d is not of the kind offered here: Impulse responses (*.wav *.aif).", 10000)
            compare(dialog.visible, true)
            filesShown(dialog, 2)
            compare(scriptedPeer.libraryCommands().length, sent, "nothing sent")
            saveScreenshot(dialog, "file_dialog_typed_file_of_another_kind")

            typeLocation(folder + "/Plate.wav")
            tryCompare(dialog, "visible", false, 10000)
            tryVerify(function() {
                var fresh = scriptedPeer.libraryCommands().slice(sent)
                return fresh.length === 1 && fresh[0].indexOf("ir add Plate ") === 0
            }, 20000, "the typed file reached the device: " + scriptedPeer.libraryCommands().slice(sent))
            scriptedPeer.sendUserIRAdded("Plate")
            tryCompare(findChild(irs, "irImportProgress"), "visible", false, 10000)
            compare(scriptedPeer.libraryCommands().length, sent + 1, "only the typed file")
        }

        // Click, Ctrl+click and Shift+click choose as in the editor's lists; a double-click goes into a folder.
        function test_theMouseChoosesToo() {
            var top = viewTest.makeFolder("mouse")
            var inner = viewTest.makeFolder("mouse inner")
            var names = ["a.wav", "b.wav", "c.wav", "d.wav"]
            for (var n = 0; n < names.length; ++n)
                verify(viewTest.writeImpulseResponse(top + "/" + names[n]))
            verify(viewTest.writeImpulseResponse(inner + "/inside.wav"))
            var chooser = findChild(irs, "irFilesChooser")
            chooser.startFolder = backend.localFileUrl(top)
            var dialog = openFrom("importIRsButton", "irFilesChooser", irs)
            var files = filesShown(dialog, 4)
            mouseClick(findChild(files, "fileRow_0"))
            compare(files.chosenRows, [0])
            var row = findChild(files, "fileRow_2")
            mouseClick(row, row.width / 2, row.height / 2, Qt.LeftButton, Qt.ShiftModifier)
            compare(files.chosenRows, [0, 1, 2])
            row = findChild(files, "fileRow_1")
            mouseClick(row, row.width / 2, row.height / 2, Qt.LeftButton, Qt.ControlModifier)
            compare(files.chosenRows, [0, 2])
            // The keyboard goes on from the row clicked last.
            compare(files.currentIndex, 1)
            tryCompare(files.highlightItem, "y", row.y, 5000)
            // Drawn as keyboard focus is everywhere, not in the loaded preset's accent.
            compare(String(files.highlightItem.border.color), String(Theme.focusRing))
            compare(findChild(dialog, "fileChooserSummary").text, "Chosen: a.wav, c.wav")
            saveWindowScreenshot(scene, "file_dialog_mouse_chosen")
            // The folder above, then into the inner one with a double-click.
            mouseClick(findChild(dialog, "fileChooserUp"))
            tryCompare(dialog, "currentPath", top.replace(/\/[^\/]*$/, ""), 5000)
            compare(files.chosenRows, [])
            var folderRow = null
            tryVerify(function() {
                for (var r = 0; r < files.count; ++r) {
                    var item = findChild(files, "fileRow_" + r)
                    if (item && item.text === "mouse inner") { folderRow = item; return true }
                }
                return false
            }, 10000, "the inner folder listed")
            files.positionViewAtIndex(Number(folderRow.objectName.replace("fileRow_", "")), ListView.Center)
            mouseDoubleClickSequence(folderRow)
            tryCompare(dialog, "currentPath", inner, 5000)
            filesShown(dialog, 1)
            compare(findChild(files, "fileRow_0").text, "inside.wav")
            mouseClick(findChild(dialog, "fileChooserCancel"))
            tryCompare(dialog, "visible", false, 5000)
            compare(backend.userIRs.model.isLoading, false)
        }

        // The folder used last time, deleted since: the dialog says so, and it cannot be chosen.
        function test_aFolderThatIsNotThere() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            tryVerify(function() { return presetNavigator.selectedDisplayIndices.length > 0 }, 20000, "a preset chosen")
            var top = viewTest.makeFolder("above the gone one").replace(/\/[^\/]*$/, "")
            var chooser = findChild(transfer, "exportFolderChooser")
            chooser.startFolder = backend.localFileUrl(top + "/gone #1")
            exportChosen.target = chooser
            exportChosen.clear()
            var dialog = openFrom("exportPresetsButton", "exportFolderChooser", transfer)
            var empty = findChild(dialog, "fileChooserEmpty")
            tryCompare(findChild(empty, "emptyStateTitle"), "text", "This folder is not there", 10000)
            compare(findChild(dialog, "fileChooserOpen").enabled, false)
            compare(findChild(dialog, "fileChooserSummary").text, "Choose a folder; Enter goes into it.")
            saveWindowScreenshot(scene, "folder_dialog_not_there")
            keyClick(Qt.Key_Return)
            compare(dialog.visible, true)
            // Backspace goes up, where there is something to choose.
            keyClick(Qt.Key_Backspace)
            tryCompare(dialog, "currentPath", top, 5000)
            tryCompare(findChild(dialog, "fileChooserOpen"), "enabled", true, 10000)
            compare(findChild(empty, "emptyStateTitle").text === "This folder is not there" && empty.visible, false)
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false, 5000)
            compare(exportChosen.count, 0)
            compare(backend.presetsManager.exportInProgress, false)
        }

        function test_aFolderChosenWithTheKeyboard() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            tryVerify(function() { return presetNavigator.selectedDisplayIndices.length > 0 }, 20000, "a preset chosen")
            tryCompare(presetNavigator, "currentPresetType", Selection.My, 20000)
            scriptedPeer.answersPresetTransfers = true
            var target = viewTest.makeFolder("export here")
            var base = target.replace(/\/[^\/]*$/, "")
            exportChosen.target = findChild(transfer, "exportFolderChooser")
            exportChosen.clear()
            var dialog = openFrom("exportPresetsButton", "exportFolderChooser", transfer)
            var files = findChild(dialog, "fileChooserFiles")

            // The folder above typed into the location, from the files back over the places and Up.
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            var location = findChild(dialog, "fileChooserLocation")
            verify(location.activeFocus, "Shift+Tab reaches the location")
            location.selectAll()
            typeText(base)
            keyClick(Qt.Key_Return)
            verify(files.activeFocus, "back to the folders")
            tryVerify(function() { return files.count > 0 }, 10000, "the folders above listed")
            // Only folders, and the one wanted among them: Down until it is chosen, Enter goes into it.
            for (var d = 0; d < files.count && (files.currentIndex < 0 || findChild(files, "fileRow_" + files.currentIndex).text !== "export here"); ++d)
                keyClick(Qt.Key_Down)
            compare(findChild(files, "fileRow_" + files.currentIndex).text, "export here")
            compare(findChild(files, "fileRow_" + files.currentIndex).secondaryText, "Folder")
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "currentPath", target, 5000)
            compare(findChild(dialog, "fileChooserSummary").text, "Folder: " + target)
            saveWindowScreenshot(scene, "folder_dialog_chosen")
            // Tab to Choose (no filter in a folder dialog), Enter.
            keyClick(Qt.Key_Tab)
            compare(scene.Window.window.activeFocusItem.objectName, "fileChooserCancel")
            keyClick(Qt.Key_Tab)
            compare(scene.Window.window.activeFocusItem.objectName, "fileChooserOpen")
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "visible", false, 5000)
            compare(exportChosen.count, 1)
            compare(decodeURIComponent(String(exportChosen.signalArguments[0][0][0])),
                    decodeURIComponent(backend.localFileUrl(target)))
            // The export went there: the device's presets are written into the folder.
            tryVerify(function() { return viewTest.fileNames(target).length > 0 }, 30000, "presets exported")
            tryCompare(backend.presetsManager, "exportInProgress", false, 30000)
        }
    }
}
