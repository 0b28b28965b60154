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

            // A file whose name and folder hold what a URL would read as its own parts.
            var folder = viewTest.makeFolder("irs #?%")
            var path = folder + "/Cab #1?.wav"
            verify(viewTest.writeImpulseResponse(path))
            var sent = scriptedPeer.libraryCommands().length
            mouseClick(findChild(irs, "irPathsField"))
            typeText(path)
            var importButton = findChild(irs, "importIRsButton")
            tryCompare(importButton, "enabled", true, 5000)
            mouseClick(importButton)
            var progress = findChild(irs, "irImportProgress")
            tryCompare(progress, "visible", true, 5000)
            compare(progress.text, "0 of 1")
            // The converted audio reaches the device under the file's name.
            tryVerify(function() {
                var fresh = commandsSince(sent)
                return fresh.length === 1 && fresh[0].indexOf("ir add Cab #1? ") === 0
                       && Number(fresh[0].split(" ").pop()) > 0
            }, 20000, "the impulse response reached the device")
            saveScreenshot(irs, "ir_manager_importing")
            scriptedPeer.sendUserIRAdded("Cab #1?")
            tryCompare(list, "count", 3, 20000)
            tryCompare(progress, "visible", false, 5000)
            // The list view makes the row's delegate after it has counted the row.
            tryVerify(function() { return rowText(2) === "Cab #1?" }, 5000, rowText(2))

            // The new impulse response is a block of the library's search.
            var search = findChild(library, "librarySearch")
            mouseClick(search)
            typeText("Cab")
            var blocks = findChild(library, "blockList")
            tryVerify(function() {
                var row = findChild(blocks, "libraryRow_" + backend.userIRs.irQuarneId)
                return row !== null && row.text === "Cab #1?"
            }, 10000, "the imported impulse response is listed in the block library")
            saveScreenshot(scene, "ir_manager_block_library")

            // Up: the device is asked to move slot 3 to slot 2 and reports it.
            mouseClick(findChild(irs, "irRow_2"))
            tryCompare(backend.userIRs, "currentIndex", 2, 5000)
            sent = scriptedPeer.libraryCommands().length
            mouseClick(findChild(irs, "moveIRUpButton"))
            tryVerify(function() { return commandsSince(sent).indexOf("ir move 3 2") >= 0 }, 10000, "move sent")
            scriptedPeer.sendUserIRMoved(3, 2)
            tryVerify(function() { return rowText(1) === "Cab #1?" && rowText(2) === "Hall" }, 10000, "moved")

            // A click chooses Room; with "Select" on, a click adds Hall. Exactly those two reach the device,
            // the highest slot first.
            mouseClick(findChild(irs, "irRow_0"))
            tryCompare(backend.userIRs, "currentIndex", 0, 5000)
            var select = findChild(irs, "selectIRsButton")
            mouseClick(select)
            compare(select.checked, true)
            mouseClick(findChild(irs, "irRow_2"))
            var remove = findChild(irs, "removeIRsButton")
            tryCompare(remove, "text", "Remove selected (2)", 5000)
            verify(findChild(irs, "irRow_2").selected)
            verify(!findChild(irs, "irRow_1").selected)
            sent = scriptedPeer.libraryCommands().length
            mouseClick(remove)
            tryVerify(function() { return commandsSince(sent).join(",") === "ir remove 3,ir remove 1" }, 10000,
                      "the removals sent")
            scriptedPeer.sendUserIRRemoved(3)
            scriptedPeer.sendUserIRRemoved(1)
            tryCompare(list, "count", 1, 10000)
            // The list view makes the row's delegate after it has counted the row.
            tryVerify(function() { return rowText(0) === "Cab #1?" }, 5000, rowText(0))
            saveScreenshot(irs, "ir_manager_after_remove")
        }
    }
}
