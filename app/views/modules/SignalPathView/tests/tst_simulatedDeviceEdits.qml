import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Singletones 1.0
import SignalPathView 1.0

// Block edits over the simulated device alone, which does not edit blocks: each edit is refused before the
// click (drawn disabled, with the reason shown where it is asked for), nothing is drawn moved, added or
// taken away, and the chain stays as the device has it. The library still opens to browse.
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

    // A block dragged to another group does not leave its lane: the toolbar's line says why before the
    // drag, and nothing is asked of the device.
    function test_dragMovesNothing() {
        compare(findItem(path, "toolbarNote").text, reason(),
                "the reason is shown before anything is tried")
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
        compare(lane(0).dragging, false, "the block is not lifted out of its lane")
        mouseRelease(path, target.x, target.y)

        compare(findItem(second, "laneNote").visible, false, "nothing was refused after the fact")
        compare(backend.signalChain.pendingMoveNode, "", "no move was asked of the device")
        compare(findVisible(second, "pendingBlock"), null, "nothing is drawn in the target lane")
        compare(backend.signalChain.guitarGroupModelForIndex(1).size, 0)
        verify(ampNode() !== null, "the amp is still first in G1")
        verify(ampTile().mapToItem(lane(0), 0, 0).y >= 0, "drawn in its own lane")
        saveScreenshot(path, "simulated_device_drag_refused")
    }

    // Remove, Replace, Add after and whether the block follows the scenes are disabled before the click,
    // with their reasons on the toolbar's line, and a click leaves the chain as it is.
    function test_toolbarActionsAreRefusedBeforeTheClick() {
        var tile = ampTile()
        mouseClick(tile, tile.width / 2, tile.height / 2 + 10)
        tryVerify(function () { return BlockSelection.node !== null && BlockSelection.node.quarneId === amp })
        var note = findItem(path, "toolbarNote")
        compare(note.text, reason())
        var follows = ampNode().sceneEditEnabled
        var buttons = ["replaceButton", "removeButton", "addAfterButton", "sceneEditButton"]
        for (var i = 0; i < buttons.length; ++i) {
            var button = findItem(path, buttons[i])
            compare(button.enabled, false, buttons[i] + " is drawn disabled")
            mouseClick(button)
            compare(path.libraryMode, "", buttons[i] + " opens no library")
            compare(BlockSelection.node, ampNode(), buttons[i] + " keeps the block")
            compare(findItem(ampTile(), "blockPlace").opacity, 1, buttons[i] + " draws nothing pending")
            compare(backend.signalChain.guitarGroupModelForIndex(0).size, 1, buttons[i] + " changes nothing")
        }
        compare(ampNode().sceneEditEnabled, follows)
        // The bypass is a parameter, which the simulated device takes.
        compare(findItem(path, "bypassButton").enabled, true)
        saveScreenshot(path, "simulated_device_toolbar_refused")
    }

    // The preset's template and its output ticks are refused before the click, with the reason in the routing
    // panel: a tick clicked stays as the device has it and the template stays the preset's.
    function test_routingIsRefusedBeforeTheClick() {
        mouseClick(findItem(path, "routingButton"))
        var routing = null
        tryVerify(function () { routing = findItem(path, "presetRouting"); return routing !== null && routing.visible },
                  5000, "the routing panel opens")
        var said = findItem(routing, "routingUnservedReason")
        compare(said.visible, true, "the panel says why")
        compare(said.text, backend.deviceManager.unservedReason("editRouting"))
        verify(said.text.indexOf("The simulated device does not change a preset's routing") === 0, said.text)
        var choice = findItem(routing, "templateChoice")
        compare(choice.enabled, false, "the template is drawn disabled")
        var template = backend.signalChain.templateType
        var outputs = backend.signalChain.outputs
        var cell = null
        for (var r = 0; r < outputs.rowCount() && !cell; ++r) {
            if (findItem(routing, "outputRow_" + r).used)
                cell = findItem(routing, "output_" + r + "_1")
        }
        verify(cell !== null, "a source the template uses")
        var ticked = cell.checked
        compare(cell.enabled, false, "the tick is drawn disabled")
        waitForRendering(path)
        saveScreenshot(path, "simulated_device_routing_refused")
        mouseClick(cell)
        compare(cell.checked, ticked, "the tick shows what the device has")
        mouseClick(findItem(choice, "choiceCombo"))
        compare(findItem(choice, "choiceCombo").popup.opened, false, "no template is offered")
        compare(backend.signalChain.templateType, template)
        path.showRouting = false
    }

    // A lane's "+" opens the library to browse; its Add and Try are disabled with the reason in the library,
    // and a block chosen there all the same (a double-click) is not sent.
    function test_theLibraryIsBrowsedButSendsNothing() {
        var plus = findItem(lane(2), "addBlockButton")
        verify(plus.enabled, "browsing asks nothing of the device")
        mouseClick(plus)
        var library = null
        tryVerify(function () { library = findItem(path, "blockLibrary"); return library !== null && library.visible },
                  5000, "the library opens to browse")
        var said = findItem(library, "libraryUnservedReason")
        verify(said.visible)
        compare(said.text, reason())
        var blocks = findItem(library, "blockList")
        var row = null
        tryVerify(function () { row = blocks.itemAtIndex(0); return row !== null && row.height > 0 }, 10000, "a block listed")
        waitForRendering(path)
        row = blocks.itemAtIndex(0)
        waitForLayout(row)
        mouseClick(row, row.width / 3, row.height / 2)
        tryVerify(function () { return library.currentElement !== null && library.canChoose }, 5000, "a block picked")
        var tryButton = findItem(library, "auditionButton")
        var addButton = findItem(library, "chooseBlockButton")
        compare(tryButton.enabled, false, "Try is drawn disabled")
        compare(addButton.enabled, false, "Add is drawn disabled")
        saveScreenshot(path, "simulated_device_add_browsing")
        mouseClick(tryButton)
        mouseClick(addButton)
        mouseDoubleClick(row, row.width / 3, row.height / 2)
        compare(library.auditioning, false, "nothing is on trial")
        compare(findItem(library, "applyAuditionButton").visible, false)
        compare(findItem(lane(2), "laneNote").visible, false, "nothing refused after the fact")
        verify(path.libraryMode !== "", "the library stays open to browse")
        compare(path.outcome.pendingEdit, null, "nothing was sent")
        compare(backend.signalChain.guitarGroupModelForIndex(0).size, 1)
        compare(backend.signalChain.guitarGroupModelForIndex(2).size, 0)
        saveScreenshot(path, "simulated_device_add_refused")
    }
}
