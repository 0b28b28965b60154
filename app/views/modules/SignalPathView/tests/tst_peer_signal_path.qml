import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Singletones 1.0
import SignalPathView 1.0

// The signal path against the scripted peer, which speaks for the device where the simulated device does
// not handle nodes: it offers the units, loads a chain of an amp and a delay, and answers node commands.
ViewTestCase {
    id: testCase
    name: "SignalPath"
    visible: true
    width: 1200
    height: 600

    readonly property string amp: "ACD_KV30Brilliant"
    readonly property string delay: "ACD_BoilerPlateMono"
    readonly property string otherDelay: "ACD_BoilerPlateStereo"

    SignalPathView {
        id: path
        width: testCase.width
        height: testCase.height
    }

    function group() { return backend.signalChain.guitarGroupModelForIndex(0) }
    function quarneIdAt(index) {
        var g = group()
        var node = g ? g.nodeModelForIndex(index) : null
        return node ? node.quarneId : ""
    }
    function lane() { return findItem(path, "guitarLane0") }
    function tile(nodeId) { return findItem(lane(), "block_G1$" + nodeId) }
    function commandsSince(count) { return nodePeer.nodeCommands().slice(count) }

    // Before each case: a fresh chain of the amp followed by the delay in the first guitar group.
    function init() {
        tryVerify(function () { return backend.device.isConnected }, 30000, "the simulated device connects")
        nodePeer.sendProductProfile({ "combos": [amp], "delay": [delay, otherDelay] })
        var preset = nodePeer.demoPreset()
        var delayNode = '{"nodeId":"' + delay + '","nodeType":"dspUnit","QuarneId":"' + delay
                + '","dspUnitParameters":{"bypass":false,"bypassType":"Post"}}'
        verify(preset.indexOf('}}],"G2"') > 0, "the demo preset's first group ends where expected")
        nodePeer.sendPreset(preset.replace('}}],"G2"', '}},' + delayNode + '],"G2"'))
        tryVerify(function () { return quarneIdAt(0) === amp && quarneIdAt(1) === delay }, 20000,
                  "the chain holds the amp and the delay")
        tryVerify(function () { return tile(amp) !== null && tile(delay) !== null }, 10000, "both blocks shown")
        BlockSelection.node = null
        // The blocks are placed when the scene is next laid out and drawn.
        waitForRendering(path)
    }

    function budgetText() { return findItem(findItem(path, "processorBudget"), "meterValue").text }

    // The budget meter shows the share of the preset's processor budget the chain's units take, and follows
    // the chain as blocks come and go.
    function test_budgetFollowsTheChain() {
        var provider = backend.processorUtilizationProvider
        var budget = findItem(path, "processorBudget")
        verify(budget.visible)
        // What the product's budget document says the two units cost.
        var amp = 11.4
        var delay = 2.7
        tryVerify(function () { return Math.abs(provider.utilization - (amp + delay)) < 0.001 }, 5000,
                  "the amp and the delay are counted")
        compare(budgetText(), Math.round((amp + delay) / provider.budget * 100) + " %")
        verify(findItem(budget, "meterFill").width > 0)
        saveScreenshot(path, "signal_path_budget")

        nodePeer.sendNodeRemoved("G1", testCase.amp)
        tryVerify(function () { return Math.abs(provider.utilization - delay) < 0.001 }, 10000,
                  "the removed amp no longer counts")
        tryCompare(findItem(budget, "meterValue"), "text", Math.round(delay / provider.budget * 100) + " %")
    }

    // A chain of units the device does not offer keeps none of them: the view says so instead of showing
    // empty lines only, and the budget reads nothing used.
    function test_emptyChainSaysSo() {
        var empty = findItem(path, "emptyChainState")
        verify(!empty.visible)
        nodePeer.sendProductProfile({ "combos": [] })
        nodePeer.sendPreset(nodePeer.demoPreset())
        tryVerify(function () { return backend.signalChain.isEmpty }, 20000, "nothing of the chain survives")
        tryVerify(function () { return empty.visible }, 5000, "the empty chain is shown as such")
        compare(findItem(empty, "emptyStateTitle").text, "No blocks in this preset")
        tryCompare(backend.processorUtilizationProvider, "utilization", 0, 5000)
        compare(budgetText(), "0 %")
        verify(findItem(lane(), "addBlockButton").visible)
        saveScreenshot(path, "signal_path_empty")
    }

    function test_dragBlockToNewPlace() {
        var sent = nodePeer.nodeCommands().length
        var from = tile(delay)
        var to = tile(amp)
        var handle = findItem(from, "blockDragArea")
        verify(handle !== null)
        // Drag the delay onto the left half of the amp: it lands in front of the amp.
        var start = handle.mapFromItem(from, from.width / 2, from.height / 2)
        var target = handle.mapFromItem(to, to.width / 4, to.height / 2)
        mousePress(handle, start.x, start.y)
        for (var step = 1; step <= 10; ++step)
            mouseMove(handle, start.x + (target.x - start.x) * step / 10, start.y + (target.y - start.y) * step / 10)
        mouseRelease(handle, target.x, target.y)

        // The move shows at once and goes to the device.
        tryVerify(function () { return quarneIdAt(0) === delay && quarneIdAt(1) === amp }, 5000, "moved in the model")
        tryVerify(function () {
            return commandsSince(sent).indexOf("move G1,G1," + delay + "," + amp) >= 0
        }, 10000, "the move reached the device")
        nodePeer.sendNodeMoved("G1", "G1", delay, amp)
        tryVerify(function () { return tile(delay) !== null && tile(delay).x < tile(amp).x }, 5000,
                  "the delay is drawn in front of the amp")
        saveScreenshot(path, "signal_path_drag_block")
    }

    function test_removeBlock() {
        var sent = nodePeer.nodeCommands().length
        var block = tile(amp)
        mouseClick(block, block.width / 2, block.height / 2 + 10)
        tryVerify(function () { return BlockSelection.node !== null && BlockSelection.node.quarneId === amp })
        var remove = findItem(path, "removeButton")
        verify(remove.enabled)
        mouseClick(remove)
        tryVerify(function () { return commandsSince(sent).indexOf("remove G1," + amp) >= 0 }, 10000,
                  "the removal reached the device")
        // The block stays until the device reports it gone.
        nodePeer.sendNodeRemoved("G1", amp)
        tryVerify(function () { return group().size === 1 && tile(amp) === null }, 10000, "the amp is gone")
        compare(quarneIdAt(0), delay)
        compare(BlockSelection.node, null)
        saveScreenshot(path, "signal_path_remove_block")
    }

    function test_addBlockFromLibrary() {
        var sent = nodePeer.nodeCommands().length
        mouseClick(findItem(lane(), "addBlockButton"))
        var library = findItem(path, "blockLibrary")
        tryVerify(function () { return library.visible })
        // The categories are the loader's own names.
        var names = backend.device.categoryNodesLoader.categoryNames
        verify(names.indexOf("Delay") >= 0)
        // The library is built when first opened: its category rows come with its first layout.
        var category = null
        tryVerify(function () { category = findItem(library, "category_" + names.indexOf("Delay")); return category !== null },
                  5000, "the library lists its categories")
        compare(category.text, "Delay")
        tryVerify(function () { return category.height > 0 && findItem(library, "blockList").height > 0 }, 5000,
                  "the library is laid out")
        mouseClick(category)
        var row = null
        tryVerify(function () { row = findItem(library, "libraryRow_" + otherDelay); return row !== null }, 10000,
                  "the delay category lists the other delay")
        mouseClick(row, row.width / 3, row.height / 2)
        var choose = findItem(library, "chooseBlockButton")
        tryVerify(function () { return choose.enabled }, 5000, "the selection rules allow the delay")
        saveScreenshot(path, "signal_path_add_block_library")
        mouseClick(choose)
        tryVerify(function () { return !library.visible })

        // The block goes in at the end of the first guitar group; it shows once the device reports it.
        var insert = ""
        tryVerify(function () {
            var fresh = commandsSince(sent)
            for (var c = 0; c < fresh.length; ++c) {
                if (fresh[c].indexOf("insert G1,") === 0 && fresh[c].indexOf(otherDelay) > 0)
                    insert = fresh[c]
            }
            return insert !== ""
        }, 10000, "the insertion reached the device")
        var location = insert.split(" ")[1].split(",")[1]
        nodePeer.sendNodeInserted("G1", location, '{"nodeId":"' + otherDelay + '","nodeType":"dspUnit","QuarneId":"'
                                  + otherDelay + '","dspUnitParameters":{"bypass":false,"bypassType":"Post"}}')
        tryVerify(function () { return tile(otherDelay) !== null }, 10000, "the new block is shown")
        compare(quarneIdAt(2), otherDelay)
        saveScreenshot(path, "signal_path_add_block")
    }
}
