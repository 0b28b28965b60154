import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Singletones 1.0
import SignalPathView 1.0

// Block edits over the simulated device alone, which does not edit blocks: each edit says so where the
// user acted, nothing is drawn moved, added or taken away, and the chain stays as the device has it.
ViewTestCase {
    id: testCase
    name: "SimulatedDeviceEdits"
    visible: true
    width: 1200
    height: 600

    readonly property string amp: "ACD_KV30Brilliant"

    SignalPathView {
        id: path
        width: testCase.width
        height: testCase.height
    }

    function ampNode() {
        var group = backend.signalChain.guitarGroupModelForIndex(0)
        var node = group && group.size > 0 ? group.nodeModelForIndex(0) : null
        return node && node.quarneId === amp ? node : null
    }
    function lane(index) { return findItem(path, "guitarLane" + index) }
    function ampTile() {
        var node = ampNode()
        return node ? findItem(lane(0), "block_" + node.nodeIdAsString) : null
    }
    function findVisible(item, name) {
        if (!item)
            return null
        if (item.objectName === name && item.visible)
            return item
        var kids = item.children
        for (var i = 0; kids && i < kids.length; ++i) {
            var found = findVisible(kids[i], name)
            if (found)
                return found
        }
        return null
    }
    function reason() { return backend.deviceManager.unservedReason("editBlocks") }

    function initTestCase() {
        compare(scriptedPeer, null, "the simulated device, no scripted peer")
        tryVerify(function () { return backend.device.isConnected }, 30000, "the simulated device connects")
        tryVerify(function () { return ampTile() !== null }, 30000, "the chain shows the preset's amp")
        verify(backend.deviceManager.simulatedDeviceConnected)
        verify(reason() !== "", "the simulated device leaves block edits undone")
    }
    function cleanup() {
        BlockSelection.node = null
        path.closeLibrary()
    }

    // A block dragged to another group: the group says why, and the block stays where it is.
    function test_dragSaysWhyAndMovesNothing() {
        // The lanes are placed when the scene is next laid out and drawn.
        waitForRendering(path)
        var tile = ampTile()
        var second = lane(1)
        var handle = findItem(tile, "blockDragArea")
        var start = path.mapFromItem(tile, tile.width / 2, tile.height / 2)
        var target = path.mapFromItem(second, second.width / 2, second.height / 2)
        var local = handle.mapFromItem(path, start.x, start.y)
        mousePress(handle, local.x, local.y)
        for (var step = 1; step <= 10; ++step)
            mouseMove(path, start.x + (target.x - start.x) * step / 10, start.y + (target.y - start.y) * step / 10)
        mouseRelease(path, target.x, target.y)

        var note = findItem(second, "laneNote")
        tryVerify(function () { return note.visible }, 5000, "the target lane says why")
        compare(note.text, reason())
        compare(backend.signalChain.pendingMoveNode, "", "no move was asked of the device")
        compare(findVisible(second, "pendingBlock"), null, "nothing is drawn in the target lane")
        compare(backend.signalChain.guitarGroupModelForIndex(1).size, 0)
        verify(ampNode() !== null, "the amp is still first in G1")
        waitForRendering(path)
        verify(ampTile().mapToItem(lane(0), 0, 0).y >= 0, "drawn in its own lane")
        saveScreenshot(path, "simulated_device_drag_refused")
    }

    // The library opens to browse (which asks nothing of the device); a block chosen in it is not sent,
    // and the library closes.
    function chooseInLibrary() {
        var library = null
        tryVerify(function () { library = findItem(path, "blockLibrary"); return library !== null && library.visible },
                  5000, "the library opens to browse")
        library.chosen(amp, "KV 30 Brilliant", -1, -1)
        tryCompare(path, "libraryMode", "", 5000)
    }

    // Remove, replace and add say why at the toolbar or the lane, and leave the chain as it is.
    function test_toolbarAndAddSayWhy() {
        var tile = ampTile()
        mouseClick(tile, tile.width / 2, tile.height / 2 + 10)
        tryVerify(function () { return BlockSelection.node !== null && BlockSelection.node.quarneId === amp })
        var note = findItem(path, "toolbarNote")
        // Replace and Add after open the library to browse, with the reason said at once; a block chosen
        // there is not sent, and the library closes.
        var buttons = ["replaceButton", "removeButton", "addAfterButton"]
        for (var i = 0; i < buttons.length; ++i) {
            path.outcome.say("", "")
            mouseClick(findItem(path, buttons[i]))
            tryCompare(note, "text", reason(), 5000)
            if (buttons[i] === "removeButton") {
                verify(!findItem(path, "blockLibrary") || !findItem(path, "blockLibrary").visible,
                       "Remove opens no library")
            } else {
                chooseInLibrary()
                compare(note.text, reason(), buttons[i] + ": the reason stays where the user acted")
            }
            compare(BlockSelection.node, ampNode(), buttons[i] + " keeps the block")
            compare(findItem(ampTile(), "blockPlace").opacity, 1, buttons[i] + " draws nothing pending")
            compare(backend.signalChain.guitarGroupModelForIndex(0).size, 1, buttons[i] + " changes nothing")
        }
        saveScreenshot(path, "simulated_device_toolbar_refused")

        // The simulated device keeps no scenes: whether the block follows them is not asked of it.
        var follows = ampNode().sceneEditEnabled
        path.outcome.say("", "")
        mouseClick(findItem(path, "sceneEditButton"))
        tryCompare(note, "text", backend.deviceManager.unservedReason("editScenes"), 5000)
        verify(note.text !== "")
        compare(ampNode().sceneEditEnabled, follows)

        // A lane's "+" opens the library too; the reason takes the toolbar's line, which the library leaves
        // whole, rather than the lane's end, which lies under the library.
        path.outcome.say("", "")
        var plus = findItem(lane(2), "addBlockButton")
        mouseClick(plus)
        tryCompare(note, "text", reason(), 5000)
        compare(findItem(lane(2), "laneNote").visible, false, "said once")
        saveScreenshot(path, "simulated_device_add_browsing")
        chooseInLibrary()
        compare(note.text, reason())
        compare(path.libraryMode, "")
        compare(backend.signalChain.guitarGroupModelForIndex(0).size, 1)
        saveScreenshot(path, "simulated_device_add_refused")
    }

    // A block tried from the library is not sent either: the library says why and offers no try to keep.
    function test_aTryIsNotSentAndNothingIsOnTrial() {
        path.outcome.say("", "")
        mouseClick(findItem(lane(0), "addBlockButton"))
        var library = null
        tryVerify(function () { library = findItem(path, "blockLibrary"); return library !== null && library.visible },
                  5000, "the library opens to browse")
        var blocks = findItem(library, "blockList")
        var row = null
        tryVerify(function () { row = blocks.itemAtIndex(0); return row !== null && row.height > 0 }, 10000, "a block listed")
        waitForRendering(path)
        row = blocks.itemAtIndex(0)
        waitForLayout(row)
        mouseClick(row, row.width / 3, row.height / 2)
        var tryButton = findItem(library, "auditionButton")
        tryVerify(function () { return tryButton.enabled }, 5000,
                  "Try offered: row " + library.currentRow + " " + (library.currentElement ? library.currentElement.quarneId : "none") + " " + library.canChoose + " " + library.mode)
        mouseClick(tryButton)
        compare(findItem(path, "toolbarNote").text, reason())
        compare(library.auditioning, false, "nothing is on trial")
        verify(findItem(library, "chooseBlockButton").visible, "Add is offered, not Keep")
        compare(findItem(library, "applyAuditionButton").visible, false)
        compare(findItem(library, "auditionHint").visible, false)
        compare(backend.signalChain.guitarGroupModelForIndex(0).size, 1)
        saveScreenshot(path, "simulated_device_try_refused")
        path.closeLibrary()
    }
}
