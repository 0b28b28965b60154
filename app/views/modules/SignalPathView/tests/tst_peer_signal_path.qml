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

    SignalSpy {
        id: loads
        target: backend.signalChain
        signalName: "signalChainLoaded"
    }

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

    // The amp followed by the delay in the first guitar group.
    function preset() {
        var demo = nodePeer.demoPreset()
        var delayNode = '{"nodeId":"' + delay + '","nodeType":"dspUnit","QuarneId":"' + delay
                + '","dspUnitParameters":{"bypass":false,"bypassType":"Post"}}'
        verify(demo.indexOf('}}],"G2"') > 0, "the demo preset's first group ends where expected")
        return demo.replace('}}],"G2"', '}},' + delayNode + '],"G2"')
    }

    // Before each case: a fresh chain of the amp followed by the delay in the first guitar group.
    function init() {
        tryVerify(function () { return backend.device.isConnected }, 30000, "the simulated device connects")
        nodePeer.sendProductProfile({ "combos": [amp], "delay": [delay, otherDelay] })
        loads.clear()
        nodePeer.sendPreset(preset())
        // this load, not an earlier one of the same blocks
        tryVerify(function () { return loads.count > 0 && quarneIdAt(0) === amp && quarneIdAt(1) === delay }, 20000,
                  "the chain holds the amp and the delay")
        tryVerify(function () { return tile(amp) !== null && tile(delay) !== null }, 10000, "both blocks shown")
        BlockSelection.node = null
        compare(findItem(path, "toolbarNote").text, "", "a new chain starts without a note")
        // The blocks are placed when the scene is next laid out and drawn.
        waitForRendering(path)
    }

    function cleanup() {
        path.outcome.watch.timeout = 3000
        releaseWatches()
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

    // Drags the tile `from` by its handle and lets it go at (x, y) of `onto`.
    function dragTile(from, onto, x, y) {
        var handle = findItem(from, "blockDragArea")
        verify(handle !== null)
        // In the view's coordinates: the tile leaves its row while it is dragged.
        var start = path.mapFromItem(from, from.width / 2, from.height / 2)
        var target = path.mapFromItem(onto, x, y)
        var local = handle.mapFromItem(path, start.x, start.y)
        mousePress(handle, local.x, local.y)
        for (var step = 1; step <= 10; ++step)
            mouseMove(path, start.x + (target.x - start.x) * step / 10, start.y + (target.y - start.y) * step / 10)
        mouseRelease(path, target.x, target.y)
    }
    // The block drawn pending in a lane, or null.
    function pendingIn(laneItem) { return findVisible(laneItem, "pendingBlock") }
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

    // A dragged block is drawn dimmed in its new place until the device has moved it; the device's report
    // puts it there.
    function test_dragBlockToNewPlace() {
        var sent = nodePeer.nodeCommands().length
        // Drag the delay onto the left half of the amp: it goes in front of the amp.
        dragTile(tile(delay), tile(amp), tile(amp).width / 4, tile(amp).height / 2)
        tryVerify(function () {
            return commandsSince(sent).indexOf("move G1,G1," + delay + "," + amp) >= 0
        }, 10000, "the move reached the device")
        compare(quarneIdAt(0), amp, "the chain stays as the device has it")
        compare(quarneIdAt(1), delay)
        var pending = null
        tryVerify(function () { pending = pendingIn(lane()); return pending !== null }, 5000, "the move is drawn pending")
        compare(pending.name, group().nodeModelForIndex(1).nodeName)
        verify(pending.opacity < 1, "dimmed")
        verify(pending.mapToItem(lane(), 0, 0).x < findItem(tile(amp), "blockPlace").mapToItem(lane(), 0, 0).x,
               "in front of the amp")
        saveScreenshot(path, "signal_path_drag_pending")

        nodePeer.sendNodeMoved("G1", "G1", delay, amp)
        tryVerify(function () { return quarneIdAt(0) === delay && quarneIdAt(1) === amp }, 10000, "moved by the device")
        tryVerify(function () { return pendingIn(lane()) === null }, 5000, "nothing pending any more")
        tryVerify(function () { return tile(delay) !== null && tile(delay).x < tile(amp).x }, 5000,
                  "the delay is drawn in front of the amp")
        verify(!findItem(lane(), "laneNote").visible)
        saveScreenshot(path, "signal_path_drag_block")
    }

    // A block dragged to another group that the device never moves stays where it was: after the
    // confirmation time the pending place goes and the target lane says so, without moving its "+".
    function test_dragThatTheDeviceDoesNotMake() {
        var second = findItem(path, "guitarLane1")
        var plus = findItem(second, "addBlockButton")
        var plusAt = plus.mapToItem(path, 0, 0)
        var sent = nodePeer.nodeCommands().length
        dragTile(tile(delay), second, second.width / 2, second.height / 2)
        tryVerify(function () { return commandsSince(sent).indexOf("move G1,G2," + delay + ",") >= 0 }, 10000,
                  "the move reached the device: " + commandsSince(sent))
        tryVerify(function () { return pendingIn(second) !== null }, 5000, "drawn pending in G2")
        compare(group().size, 2)
        saveScreenshot(path, "signal_path_drag_other_group_pending")

        var note = findItem(second, "laneNote")
        tryVerify(function () { return note.visible }, 10000, "the lane says the device did not move it")
        compare(note.text, "Not confirmed by the device")
        verify(note.mapToItem(path, 0, 0).x > plus.mapToItem(path, 0, 0).x + plus.width, "the note lies past the +")
        compare(pendingIn(second), null, "the pending place is gone")
        compare(backend.signalChain.guitarGroupModelForIndex(1).size, 0, "G2 holds nothing")
        compare(quarneIdAt(0), amp)
        compare(quarneIdAt(1), delay, "the delay is where the device has it")
        verify(tile(delay) !== null && tile(delay).visible)
        waitForRendering(path)
        var after = plus.mapToItem(path, 0, 0)
        compare(after.x, plusAt.x, "the + did not move")
        compare(after.y, plusAt.y)
        saveScreenshot(path, "signal_path_drag_not_confirmed")

        // The next drag is taken again.
        sent = nodePeer.nodeCommands().length
        dragTile(tile(delay), tile(amp), tile(amp).width / 4, tile(amp).height / 2)
        tryVerify(function () { return commandsSince(sent).indexOf("move G1,G1," + delay + "," + amp) >= 0 }, 10000,
                  "a later drag reaches the device")
        verify(!note.visible, "a new action clears the note")
    }

    // Add, replace and remove that the device does not make end in the window: the block edited is drawn
    // pending, then the chain is what the device has, with the note where the user acted.
    function test_editsThatTheDeviceDoesNotMake_data() {
        return [ { tag: "add", noteIn: "lane" }, { tag: "replace", noteIn: "toolbar" },
                 { tag: "remove", noteIn: "toolbar" } ]
    }
    function test_editsThatTheDeviceDoesNotMake(data) {
        var sent = nodePeer.nodeCommands().length
        var toolbarButtons = ["bypassButton", "sceneEditButton", "addAfterButton", "removeButton"].map(function (n) {
            return findItem(path, n)
        })
        var lanesTop = lane().mapToItem(path, 0, 0).y
        var edited = null
        if (data.tag === "add") {
            mouseClick(findItem(lane(), "addBlockButton"))
            chooseInLibrary(otherDelay)
            tryVerify(function () { return commandsSince(sent).filter(function (c) {
                return c.indexOf("insert G1,") === 0 && c.indexOf(otherDelay) > 0 }).length === 1 }, 10000,
                "the insertion reached the device")
            var ghost = null
            tryVerify(function () { ghost = pendingIn(lane()); return ghost !== null }, 5000, "the new block is drawn pending")
            tryVerify(function () { return ghost.mapToItem(lane(), 0, 0).x > tile(delay).mapToItem(lane(), 0, 0).x },
                      5000, "at the end of G1")
        } else {
            var unit = data.tag === "replace" ? delay : amp
            var block = tile(unit)
            mouseClick(block, block.width / 2, block.height / 2 + 10)
            tryVerify(function () { return BlockSelection.node !== null && BlockSelection.node.quarneId === unit })
            edited = BlockSelection.node
            var before = toolbarButtons.map(function (b) { return b.mapToItem(path, 0, 0).x })
            if (data.tag === "replace") {
                mouseClick(findItem(path, "replaceButton"))
                chooseInLibrary(otherDelay)
                tryVerify(function () { return commandsSince(sent).indexOf("replace G1," + delay + "," + otherDelay) >= 0 },
                          10000, "the replacement reached the device")
            } else {
                mouseClick(findItem(path, "removeButton"))
                tryVerify(function () { return commandsSince(sent).indexOf("remove G1," + amp) >= 0 }, 10000,
                          "the removal reached the device")
            }
            tryVerify(function () { return findItem(tile(unit), "blockPlace").opacity < 1 }, 5000, "the block is drawn pending")
        }
        saveScreenshot(path, "signal_path_" + data.tag + "_pending")

        var note = data.noteIn === "lane" ? findItem(lane(), "laneNote") : findItem(path, "toolbarNote")
        tryCompare(note, "text", "Not confirmed by the device", 10000)
        verify(note.visible)
        compare(group().size, 2, "the chain is what the device has")
        compare(quarneIdAt(0), amp)
        compare(quarneIdAt(1), delay)
        compare(pendingIn(lane()), null)
        verify(findItem(tile(amp), "blockPlace").opacity === 1 && findItem(tile(delay), "blockPlace").opacity === 1,
               "nothing is dimmed")
        if (edited !== null) {
            compare(BlockSelection.node, edited, "the block stays selected")
            compare(toolbarButtons.map(function (b) { return b.mapToItem(path, 0, 0).x }), before,
                    "the toolbar's buttons did not move")
        }
        compare(lane().mapToItem(path, 0, 0).y, lanesTop, "the lanes did not move")
        waitForRendering(path)
        saveScreenshot(path, "signal_path_" + data.tag + "_not_confirmed")
    }

    function chooseInLibrary(unit) {
        var library = findItem(path, "blockLibrary")
        tryVerify(function () { return library.visible })
        var names = backend.device.categoryNodesLoader.categoryNames
        var category = null
        tryVerify(function () { category = findItem(library, "category_" + names.indexOf("Delay")); return category !== null },
                  5000, "the library lists its categories")
        tryVerify(function () { return category.height > 0 && findItem(library, "blockList").height > 0 }, 5000,
                  "the library is laid out")
        mouseClick(category)
        var row = null
        tryVerify(function () { row = findItem(library, "libraryRow_" + unit); return row !== null }, 10000, unit)
        mouseClick(row, row.width / 3, row.height / 2)
        var choose = findItem(library, "chooseBlockButton")
        tryVerify(function () { return choose.enabled }, 5000, "the selection rules allow " + unit)
        mouseClick(choose)
        tryVerify(function () { return !library.visible })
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

    // Selects the block of `unit` with a click.
    function select(unit) {
        var block = tile(unit)
        mouseClick(block, block.width / 2, block.height / 2 + 10)
        tryVerify(function () { return BlockSelection.node !== null && BlockSelection.node.quarneId === unit })
    }
    // Makes a block edit with the mouse and waits until it has reached the device: "add" puts the other
    // delay at the end of G1 from the lane's +, "replace" puts it in the delay's place, "remove" takes the
    // amp out, "move" drags the delay in front of the amp.
    function editBlock(kind) {
        var sent = nodePeer.nodeCommands().length
        var wanted = ""
        if (kind === "add") {
            mouseClick(findItem(lane(), "addBlockButton"))
            chooseInLibrary(otherDelay)
            tryVerify(function () { return commandsSince(sent).filter(function (c) {
                return c.indexOf("insert G1,") === 0 && c.indexOf(otherDelay) > 0 }).length === 1 }, 10000,
                "the insertion reached the device: " + commandsSince(sent))
            return
        }
        if (kind === "move") {
            dragTile(tile(delay), tile(amp), tile(amp).width / 4, tile(amp).height / 2)
            wanted = "move G1,G1," + delay + "," + amp
        } else if (kind === "replace") {
            select(delay)
            mouseClick(findItem(path, "replaceButton"))
            chooseInLibrary(otherDelay)
            wanted = "replace G1," + delay + "," + otherDelay
        } else {
            select(amp)
            mouseClick(findItem(path, "removeButton"))
            wanted = "remove G1," + amp
        }
        tryVerify(function () { return commandsSince(sent).indexOf(wanted) >= 0 }, 10000,
                  kind + " reached the device: " + commandsSince(sent))
    }
    function noteOf(kind) {
        return kind === "add" || kind === "move" ? findItem(lane(), "laneNote") : findItem(path, "toolbarNote")
    }
    function nothingDimmed() {
        return findItem(tile(amp), "blockPlace").opacity === 1 && findItem(tile(delay), "blockPlace").opacity === 1
    }
    // A connection of its own, as after the cable was pulled and put back.
    function reconnect() {
        backend.deviceManager.disconnect()
        tryVerify(function () { return !backend.device.isConnected }, 20000, "disconnected")
        backend.deviceManager.connectTo(backend.deviceManager.availableDevices.rowCount() - 1)
        tryVerify(function () { return backend.device.isConnected }, 20000, "connected again")
    }

    // The device's refusal of a block edit ends its wait at once, with its words where the user acted, and
    // the chain stays as the device has it.
    function test_editsTheDeviceRefuses_data() {
        return [ { tag: "add", code: 5, text: "The device refused to add the block." },
                 { tag: "replace", code: 14, text: "The device refused to replace the block." },
                 { tag: "remove", code: 12, text: "The device refused to remove the block." },
                 { tag: "move", code: 8, text: "The device refused to move the block." } ]
    }
    function test_editsTheDeviceRefuses(data) {
        // The time-out lies past every wait of this case: only the refusal can end the edit's wait.
        path.outcome.watch.timeout = 60000
        editBlock(data.tag)
        if (data.tag === "move") {
            tryVerify(function () { return pendingIn(lane()) !== null }, 5000, "the drag is drawn pending")
        } else {
            verify(path.outcome.watch.pending, "the edit waits for the device")
        }
        scriptedPeer.sendPresetError(data.code)
        var note = noteOf(data.tag)
        tryCompare(note, "text", data.text, 10000)
        verify(note.visible)
        verify(!path.outcome.watch.pending, "the wait is over")
        compare(backend.signalChain.pendingMoveNode, "")
        compare(pendingIn(lane()), null, "nothing is drawn pending")
        compare(group().size, 2, "the chain is what the device has")
        compare(quarneIdAt(0), amp)
        compare(quarneIdAt(1), delay)
        verify(nothingDimmed(), "nothing is dimmed")
        waitForRendering(path)
        saveScreenshot(path, "signal_path_" + data.tag + "_refused")
    }

    // A report of the chain that does not show the edit made (the same preset again, or the chain of a new
    // connection) is no answer: the edit goes on waiting, drawn pending, until its time runs out.
    function test_aChainWithoutTheEditIsNoAnswer_data() {
        return [ { tag: "remove, same chain", edit: "remove", report: "same" },
                 { tag: "remove, reconnection", edit: "remove", report: "reconnection" },
                 { tag: "replace, same chain", edit: "replace", report: "same" },
                 { tag: "add, same chain", edit: "add", report: "same" } ]
    }
    function test_aChainWithoutTheEditIsNoAnswer(data) {
        path.outcome.watch.timeout = 60000
        editBlock(data.edit)
        loads.clear()
        if (data.report === "same")
            nodePeer.sendPreset(preset())
        else
            reconnect()
        tryVerify(function () { return loads.count > 0 && tile(amp) !== null }, 20000, "the device reported its chain")
        waitForRendering(path)
        verify(path.outcome.watch.pending, "the edit still waits")
        var note = noteOf(data.edit)
        compare(note.text, "")
        if (data.edit === "add")
            verify(pendingIn(lane()) !== null, "the new block is still drawn pending")
        else
            verify(findItem(tile(data.edit === "remove" ? amp : delay), "blockPlace").opacity < 1,
                   "the block is still drawn pending")
        saveScreenshot(path, "signal_path_" + data.edit + "_" + data.report + "_still_waiting")

        path.outcome.watch.timeout = 100
        tryCompare(note, "text", "Not confirmed by the device", 10000)
        compare(quarneIdAt(0), amp)
        compare(pendingIn(lane()), null)
    }

    // A second drag while the device has not answered the first is not taken, and the lane it was dropped
    // in says why; the first drag's outcome is said in the first drag's lane. The first drag's wait is held
    // until the test has looked at the second.
    function test_aSecondDragWhileTheFirstWaits() {
        holdWatches()
        var second = findItem(path, "guitarLane1")
        var sent = nodePeer.nodeCommands().length
        dragTile(tile(delay), second, second.width / 2, second.height / 2)
        tryVerify(function () { return commandsSince(sent).indexOf("move G1,G2," + delay + ",") >= 0 }, 10000,
                  "the first drag reached the device: " + commandsSince(sent))
        tryVerify(function () { return pendingIn(second) !== null }, 5000, "drawn pending in G2")

        // The amp behind the delay, in G1.
        dragTile(tile(amp), tile(delay), tile(delay).width * 3 / 4, tile(delay).height / 2)
        var laneNote = findItem(lane(), "laneNote")
        tryCompare(laneNote, "text", "Waiting for the device\u2026", 5000)
        verify(laneNote.visible)
        compare(commandsSince(sent).filter(function (c) { return c.indexOf("move ") === 0 }).length, 1,
                "the second drag was not sent")
        compare(quarneIdAt(0), amp)
        compare(quarneIdAt(1), delay)
        verify(pendingIn(second) !== null, "the first drag still waits")
        waitForRendering(path)
        saveScreenshot(path, "signal_path_second_drag_waits")

        var secondNote = findItem(second, "laneNote")
        compare(secondNote.text, "", "nothing said of the first drag while it waits")
        runOutWatches()
        tryCompare(secondNote, "text", "Not confirmed by the device", 10000)
        verify(secondNote.visible)
        compare(laneNote.text, "", "the lane of the second drag says nothing of the first")
        waitForRendering(path)
        saveScreenshot(path, "signal_path_second_drag_first_not_confirmed")
        releaseWatches()
    }

    // An effects loop stands where the device keeps it, at the front of G1, wherever it was asked for: the
    // add or replace that brings one ends once the device reports it there, with nothing more said.
    function test_anEffectsLoopAtTheDevicesPlaceConfirms_data() {
        return [ { tag: "add" }, { tag: "replace" } ]
    }
    function test_anEffectsLoopAtTheDevicesPlaceConfirms(data) {
        var loop = "ACD_FxLoop1"
        nodePeer.sendProductProfile({ "combos": [amp], "delay": [delay, otherDelay], "fxLoops": [loop] })
        loads.clear()
        nodePeer.sendPreset(preset())
        tryVerify(function () { return loads.count > 0 && tile(delay) !== null }, 20000, "the chain is loaded again")
        waitForRendering(path)
        path.outcome.watch.timeout = 60000
        var sent = scriptedPeer.deviceCommands().length
        var nodeSent = nodePeer.nodeCommands().length
        if (data.tag === "add") {
            mouseClick(findItem(lane(), "addBlockButton"))
        } else {
            select(delay)
            mouseClick(findItem(path, "replaceButton"))
        }
        chooseIn("FX Loops", loop)
        tryVerify(function () {
            return scriptedPeer.deviceCommands().slice(sent).filter(function (c) {
                return c.indexOf("enableFxLoop1") === 0 && c.indexOf("enable=1") > 0 }).length === 1
        }, 10000, "the loop is switched on: " + scriptedPeer.deviceCommands().slice(sent))
        if (data.tag === "replace") {
            tryVerify(function () { return commandsSince(nodeSent).indexOf("remove G1," + delay) >= 0 }, 10000,
                      "the delay is taken out: " + commandsSince(nodeSent))
            nodePeer.sendNodeRemoved("G1", delay)
            tryVerify(function () { return tile(delay) === null }, 10000, "the delay is gone")
            verify(path.outcome.watch.pending, "the replace waits for the loop")
        }
        verify(scriptedPeer.sendDeviceText("presetMessage { fxLoop1EnableChanged { enable: true } }"))
        tryVerify(function () { return quarneIdAt(0) === loop }, 10000, "the loop stands at the front of G1")
        tryVerify(function () { return !path.outcome.watch.pending }, 5000, "the edit is confirmed")
        compare(noteOf(data.tag).text, "")
        compare(pendingIn(lane()), null)
        waitForRendering(path)
        saveScreenshot(path, "signal_path_fx_loop_" + data.tag)
    }

    // Chooses `unit` of `categoryName` in the open library.
    function chooseIn(categoryName, unit) {
        var library = findItem(path, "blockLibrary")
        tryVerify(function () { return library.visible })
        var names = backend.device.categoryNodesLoader.categoryNames
        var category = null
        tryVerify(function () {
            category = findItem(library, "category_" + names.indexOf(categoryName))
            return category !== null
        }, 5000, "the library lists " + categoryName + " among " + names)
        tryVerify(function () { return category.height > 0 && findItem(library, "blockList").height > 0 }, 5000,
                  "the library is laid out")
        // The last categories lie below the list's end: the wheel brings them up.
        var list = findItem(library, "categoryList")
        for (var turn = 0; turn < 20 && category.mapToItem(list, 0, category.height).y > list.height; ++turn) {
            mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
            waitForRendering(list)
        }
        mouseClick(category)
        var row = null
        tryVerify(function () { row = findItem(library, "libraryRow_" + unit); return row !== null }, 10000, unit)
        mouseClick(row, row.width / 3, row.height / 2)
        var choose = findItem(library, "chooseBlockButton")
        tryVerify(function () { return choose.enabled }, 5000, "the selection rules allow " + unit)
        mouseClick(choose)
        tryVerify(function () { return !library.visible })
    }
}
