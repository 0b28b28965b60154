import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import IRManager 1.0
import SignalPathView 1.0

// Importing, moving and removing user impulse responses on the impulse-response screen, over the scripted
// peer, which speaks as the device for the impulse-response list; an imported impulse response is a block
// of the block library's search.
Item {
    id: scene
    width: 1200
    height: 600

    IRManager {
        id: irs
        width: 800
        height: scene.height
    }
    BlockLibrary {
        id: library
        x: 800
        width: 400
        height: scene.height
        mode: "add"
    }

    ViewTestCase {
        name: "IRManagerPeer"

        function commandsSince(count) {
            return scriptedPeer.libraryCommands().slice(count)
        }

        function rowText(row) {
            var item = findChild(irs, "irRow_" + row)
            return item ? item.text : ""
        }

        function test_importMoveAndRemove() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            scriptedPeer.sendUserIRList(["Room", "Hall"])
            var list = findChild(irs, "irListView")
            tryCompare(list, "count", 2, 20000)

            // Files whose names and folder hold what a URL would read as its own parts.
            var folder = viewTest.makeFolder("irs #?%")
            var paths = [folder + "/Cab #1?.wav", folder + "/Amp 2.aif", folder + "/Spring.WAV"]
            for (var p = 0; p < paths.length; ++p)
                verify(viewTest.writeImpulseResponse(paths[p]))
            var sent = scriptedPeer.libraryCommands().length

            // The file dialog: two files accepted.
            var importButton = findChild(irs, "importIRsButton")
            tryCompare(importButton, "enabled", true, 5000)
            mouseClick(importButton)
            var chooser = findChild(irs, "irFilesChooser")
            tryCompare(chooser, "opened", true, 5000)
            chooser.accept([backend.localFileUrl(paths[0]), backend.localFileUrl(paths[1])])
            var progress = findChild(irs, "irImportProgress")
            tryCompare(progress, "visible", true, 5000)
            compare(progress.progressText, "0 of 2 files")
            // One at a time: the converted audio of the first reaches the device under the file's name.
            tryVerify(function() {
                var fresh = commandsSince(sent)
                return fresh.length === 1 && fresh[0].indexOf("ir add Cab #1? ") === 0
                       && Number(fresh[0].split(" ").pop()) > 0
            }, 20000, "the first impulse response reached the device")
            // While it runs, nothing starts another import.
            compare(importButton.enabled, false)
            verify(!findChild(irs, "irImportBar").importFiles([backend.localFileUrl(paths[2])]))
            compare(findChild(irs, "irImportMessage").text, "An import is running: wait until it ends.")
            saveScreenshot(irs, "ir_manager_importing")
            scriptedPeer.sendUserIRAdded("Cab #1?")
            tryCompare(progress, "progressText", "1 of 2 files", 5000)
            tryVerify(function() { return commandsSince(sent).length === 2 }, 20000, "the second one sent")
            scriptedPeer.sendUserIRAdded("Amp 2")
            tryCompare(progress, "visible", false, 5000)
            compare(backend.userIRs.model.loadedItemsCount, 2)
            compare(backend.userIRs.model.itemsCountToLoad, 2)

            // A third, dropped on the list.
            findChild(irs, "irDropArea").filesDropped([backend.localFileUrl(paths[2])])
            tryVerify(function() { return commandsSince(sent).length === 3 }, 20000, "the dropped one sent")
            scriptedPeer.sendUserIRAdded("Spring")
            tryCompare(list, "count", 5, 20000)
            var names = commandsSince(sent).map(function(c) { return c.split(" ").slice(2, -1).join(" ") })
            compare(names, ["Cab #1?", "Amp 2", "Spring"])
            tryCompare(progress, "visible", false, 5000)
            // The list view makes the row's delegate after it has counted the row.
            tryVerify(function() { return rowText(2) === "Cab #1?" }, 5000, rowText(2))

            // Anything else dropped is refused with a line, and nothing reaches the device.
            var before = scriptedPeer.libraryCommands().length
            findChild(irs, "irDropArea").filesDropped([backend.localFileUrl(folder + "/notes.txt"),
                                                       backend.localFileUrl(paths[0])])
            var message = findChild(irs, "irImportMessage")
            tryCompare(message, "visible", true, 5000)
            compare(message.text, "Not imported: notes.txt is not a .wav or .aif file.")
            compare(backend.userIRs.model.isLoading, false)
            compare(scriptedPeer.libraryCommands().length, before)
            saveScreenshot(irs, "ir_manager_drop_refused")

            // The new impulse response is a block of the library's search.
            var search = findChild(library, "librarySearch")
            mouseClick(search)
            typeText("Cab")
            var blocks = findChild(library, "blockList")
            // Every user impulse response is a block of the same unit: the new one is among its rows.
            tryVerify(function() {
                var rows = blocks.contentItem.children
                for (var i = 0; i < rows.length; ++i) {
                    if (rows[i].objectName === "libraryRow_" + backend.userIRs.irQuarneId && rows[i].text === "Cab #1?")
                        return true
                }
                return false
            }, 10000, "the imported impulse response is listed in the block library: "
                      + Array.prototype.map.call(blocks.contentItem.children, function(r) { return r.objectName + "=" + r.text }).join(","))
            saveScreenshot(scene, "ir_manager_block_library")

            // Up: the device is asked to move slot 3 to slot 2 and reports it.
            mouseClick(findChild(irs, "irRow_2"))
            tryCompare(backend.userIRs, "currentIndex", 2, 5000)
            sent = scriptedPeer.libraryCommands().length
            mouseClick(findChild(irs, "moveIRUpButton"))
            tryVerify(function() { return commandsSince(sent).indexOf("ir move 3 2") >= 0 }, 10000, "move sent")
            scriptedPeer.sendUserIRMoved(3, 2)
            tryVerify(function() { return rowText(1) === "Cab #1?" && rowText(2) === "Hall" }, 10000, "moved")
            // [Room, Cab #1?, Hall, Amp 2, Spring]

            // Spring dragged onto Cab's place: slot 5 goes to slot 2, and back down onto Spring's old place.
            mouseClick(findChild(irs, "irRow_4"))
            tryCompare(backend.userIRs, "currentIndex", 4, 5000)
            var from = findChild(irs, "irRow_4")
            var onto = findChild(irs, "irRow_1")
            sent = scriptedPeer.libraryCommands().length
            mouseDrag(from, from.width / 2, from.height / 2, 0, onto.y - from.y, Qt.LeftButton)
            tryVerify(function() { return commandsSince(sent).join(",") === "ir move 5 2" }, 10000, commandsSince(sent).join(","))
            compare(findChild(irs, "irDropMarker").visible, false)
            scriptedPeer.sendUserIRMoved(5, 2)
            tryVerify(function() { return rowText(1) === "Spring" && rowText(2) === "Cab #1?" }, 10000, "dragged up")
            from = findChild(irs, "irRow_1")
            onto = findChild(irs, "irRow_4")
            sent = scriptedPeer.libraryCommands().length
            mouseDrag(from, from.width / 2, from.height / 2, 0, onto.y - from.y, Qt.LeftButton)
            tryVerify(function() { return commandsSince(sent).join(",") === "ir move 2 5" }, 10000, commandsSince(sent).join(","))
            scriptedPeer.sendUserIRMoved(2, 5)
            tryVerify(function() { return rowText(1) === "Cab #1?" && rowText(4) === "Spring" }, 10000, "dragged back")

            // A click chooses Hall, Shift+click on Spring takes the range, Ctrl+click adds Room.
            mouseClick(findChild(irs, "irRow_2"))
            tryCompare(backend.userIRs, "currentIndex", 2, 5000)
            var spring = findChild(irs, "irRow_4")
            mouseClick(spring, spring.width / 2, spring.height / 2, Qt.LeftButton, Qt.ShiftModifier)
            var room = findChild(irs, "irRow_0")
            mouseClick(room, room.width / 2, room.height / 2, Qt.LeftButton, Qt.ControlModifier)
            var remove = findChild(irs, "removeIRsButton")
            tryCompare(remove, "text", "Remove (4)…", 5000)
            verify(findChild(irs, "irRow_3").selected)
            verify(!findChild(irs, "irRow_1").selected)

            // Asked first: cancel sends nothing.
            sent = scriptedPeer.libraryCommands().length
            mouseClick(remove)
            var dialog = findChild(irs, "removeIRsDialog")
            tryCompare(dialog, "opened", true, 5000)
            compare(dialog.title, "Remove 4 impulse responses?")
            verify(dialog.text.indexOf("“Room”, “Hall”, “Amp 2”, “Spring”") === 0,
                   dialog.text)
            saveWindowScreenshot(scene, "ir_manager_remove_asked")
            mouseClick(findChild(dialog.contentItem, "confirmDialogCancel"))
            tryCompare(dialog, "visible", false, 5000)
            compare(commandsSince(sent), [])

            // Confirmed: exactly those rows reach the device, the highest slot first.
            mouseClick(remove)
            tryCompare(dialog, "opened", true, 5000)
            mouseClick(findChild(dialog.contentItem, "confirmDialogAccept"))
            tryVerify(function() { return commandsSince(sent).join(",") === "ir remove 5,ir remove 4,ir remove 3,ir remove 1" },
                      10000, "the removals sent")
            scriptedPeer.sendUserIRRemoved(5)
            scriptedPeer.sendUserIRRemoved(4)
            scriptedPeer.sendUserIRRemoved(3)
            scriptedPeer.sendUserIRRemoved(1)
            tryCompare(list, "count", 1, 10000)
            // The list view makes the row's delegate after it has counted the row.
            tryVerify(function() { return rowText(0) === "Cab #1?" }, 5000, rowText(0))
            saveScreenshot(irs, "ir_manager_after_remove")
        }
    }
}
