import QtQuick 2.15
import QtTest 1.15
import com.quarne.Enums 1.0
import ViewTests 1.0
import Singletones 1.0
import SignalPathView 1.0

// Editing the chain beyond its blocks, against the scripted peer, which speaks for the device where the
// simulated device does not: a block's scene following, trying blocks from the library (keep or cancel),
// the preset's template and its outputs. Each case asserts what reached the device and what the view shows
// once the device has answered.
ViewTestCase {
    id: testCase
    name: "ChainEditing"
    visible: true
    width: 1200
    height: 640

    readonly property string amp: "ACD_KV30Brilliant"
    readonly property string delay: "ACD_BoilerPlateMono"
    readonly property string otherDelay: "ACD_BoilerPlateStereo"
    readonly property string otherAmp: "ACD_MarkIIWClassA"
    readonly property string cabinet: "ACD_CabSimZQV"
    readonly property string impulseResponse: "ACD_UserIRZQV"

    SignalSpy {
        id: loads
        target: backend.signalChain
        signalName: "signalChainLoaded"
    }
    SignalSpy {
        id: presetLoads
        target: presetNavigator
        signalName: "presetLoaded"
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
    function nodeJson(unit) {
        return '{"nodeId":"' + unit + '","nodeType":"dspUnit","QuarneId":"' + unit
                + '","dspUnitParameters":{"bypass":false,"bypassType":"Post"}}'
    }
    function devicePrefix(count, prefix) {
        return scriptedPeer.deviceCommands().slice(count).filter(function (c) { return c.indexOf(prefix) === 0 })
    }
    function loadChain(preset) {
        loads.clear()
        nodePeer.sendPreset(preset)
        // this load, not an earlier one of the same blocks
        tryVerify(function () { return loads.count > 0 && quarneIdAt(0) === amp && quarneIdAt(1) === delay }, 20000,
                  "the chain holds the amp and the delay")
        tryVerify(function () { return tile(amp) !== null && tile(delay) !== null }, 10000, "both blocks shown")
        waitForRendering(path)
    }
    function presetWithDelay() {
        var preset = nodePeer.demoPreset()
        verify(preset.indexOf('}}],"G2"') > 0, "the demo preset's first group ends where expected")
        return preset.replace('}}],"G2"', '}},' + nodeJson(delay) + '],"G2"')
    }

    function init() {
        tryVerify(function () { return backend.device.isConnected }, 30000, "the simulated device connects")
        nodePeer.sendProductProfile({ "combos": [amp], "delay": [delay, otherDelay] })
        loadChain(presetWithDelay())
        BlockSelection.node = null
        path.showRouting = false
    }
    function cleanup() {
        scriptedPeer.releaseHolds()
        path.outcome.watch.timeout = 3000
        // A test that holds the waits and fails half-way must not leave the next one held.
        releaseWatches()
        var library = findItem(path, "blockLibrary")
        if (library)
            findItem(library, "librarySearch").text = ""
        if (library && library.auditioning)
            mouseClick(findItem(library, "cancelAuditionButton"))
        path.closeLibrary()
    }

    function select(unit) {
        var block = tile(unit)
        mouseClick(block, block.width / 2, block.height / 2 + 10)
        tryVerify(function () { return BlockSelection.node !== null && BlockSelection.node.quarneId === unit })
        return BlockSelection.node
    }

    // Whether a block's settings follow the scenes is asked of the device and shown as it reports it.
    function test_blockFollowsScenes() {
        var node = select(delay)
        var button = findItem(path, "sceneEditButton")
        verify(button.enabled)
        var before = node.sceneEditEnabled
        var sent = scriptedPeer.deviceCommands().length
        mouseClick(button)
        var asked = []
        tryVerify(function () { asked = devicePrefix(sent, "setNodeSceneEdit "); return asked.length === 1 }, 10000,
                  "the request reached the device")
        compare(asked[0], "setNodeSceneEdit nodeId=" + delay + " groupId=G1 sceneEditEnable=" + (before ? 0 : 1))
        compare(node.sceneEditEnabled, before, "nothing changes before the device answers")
        nodePeer.sendNodeSceneEdit("G1", delay, !before)
        tryCompare(node, "sceneEditEnabled", !before, 10000)
        compare(button.checked, !before)
        compare(button.text, before ? "Same in all scenes" : "Follows scenes")
        saveScreenshot(path, "signal_path_scene_edit")
        nodePeer.sendNodeSceneEdit("G1", delay, before)
        tryCompare(button, "checked", before, 10000)
    }

    // A scene-following change the device does not answer: the button keeps the device's state and the
    // toolbar says so, without moving the buttons beside it.
    function test_blockFollowsScenesUnanswered() {
        var node = select(delay)
        var button = findItem(path, "sceneEditButton")
        var before = node.sceneEditEnabled
        var place = findItem(path, "replaceButton").mapToItem(path, 0, 0)
        var sent = scriptedPeer.deviceCommands().length
        mouseClick(button)
        tryVerify(function () { return devicePrefix(sent, "setNodeSceneEdit ").length === 1 }, 10000,
                  "the request reached the device")
        var note = findItem(path, "toolbarNote")
        tryCompare(note, "text", "Not confirmed by the device", 10000)
        compare(node.sceneEditEnabled, before)
        compare(button.checked, before)
        var after = findItem(path, "replaceButton").mapToItem(path, 0, 0)
        compare(after.x, place.x, "the buttons did not move")
        compare(after.y, place.y)
        waitForRendering(path)
        saveScreenshot(path, "signal_path_scene_edit_not_confirmed")
    }

    function openDelays(library) {
        var names = backend.device.categoryNodesLoader.categoryNames
        // The library is built when first opened: its category rows come with its first layout.
        var category = null
        tryVerify(function () { category = findItem(library, "category_" + names.indexOf("Delay")); return category !== null },
                  5000, "the library lists its categories")
        tryVerify(function () { return category.height > 0 && findItem(library, "blockList").height > 0 }, 5000,
                  "the library is laid out")
        mouseClick(category)
    }
    function pick(library, unit) {
        var row = null
        tryVerify(function () { row = findItem(library, "libraryRow_" + unit); return row !== null }, 10000, unit)
        mouseClick(row, row.width / 3, row.height / 2)
        tryVerify(function () { return findItem(library, "auditionButton").enabled }, 5000, unit + " may be tried")
    }

    // Trying blocks at the end of the lane: the first try is inserted, the next replaces it, and a cancel
    // removes the tried block; a keep leaves the last one and closes the library.
    function test_auditionCancelAndKeep() {
        var sent = nodePeer.nodeCommands().length
        mouseClick(findItem(lane(), "addBlockButton"))
        var library = findItem(path, "blockLibrary")
        tryVerify(function () { return library.visible })
        openDelays(library)
        pick(library, otherDelay)
        mouseClick(findItem(library, "auditionButton"))
        tryVerify(function () {
            return nodePeer.nodeCommands().slice(sent).indexOf("insert G1,," + otherDelay) >= 0
        }, 10000, "the first try is inserted at the end")
        verify(library.auditioning)
        verify(findItem(library, "applyAuditionButton").visible && findItem(library, "cancelAuditionButton").visible)
        nodePeer.sendNodeInserted("G1", "", nodeJson(otherDelay))
        tryVerify(function () { return quarneIdAt(2) === otherDelay }, 10000, "the tried block is shown")
        saveScreenshot(path, "signal_path_audition")

        // The next try takes its place.
        sent = nodePeer.nodeCommands().length
        pick(library, delay)
        mouseClick(findItem(library, "auditionButton"))
        tryVerify(function () {
            return nodePeer.nodeCommands().slice(sent).indexOf("replace G1," + otherDelay + "," + delay) >= 0
        }, 10000, "the second try replaces the first")

        // Cancel: the tried block goes, and the chain is what it was.
        sent = nodePeer.nodeCommands().length
        mouseClick(findItem(library, "cancelAuditionButton"))
        tryVerify(function () {
            return nodePeer.nodeCommands().slice(sent).indexOf("remove G1," + otherDelay) >= 0
        }, 10000, "cancelling removes the tried block")
        verify(!library.auditioning)
        nodePeer.sendNodeRemoved("G1", otherDelay)
        tryVerify(function () { return group().size === 2 }, 10000, "the chain is back to two blocks")

        // Keep: nothing more is sent, and the library closes.
        sent = nodePeer.nodeCommands().length
        pick(library, otherDelay)
        mouseClick(findItem(library, "auditionButton"))
        tryVerify(function () {
            return nodePeer.nodeCommands().slice(sent).indexOf("insert G1,," + otherDelay) >= 0
        }, 10000, "tried again")
        nodePeer.sendNodeInserted("G1", "", nodeJson(otherDelay))
        tryVerify(function () { return quarneIdAt(2) === otherDelay }, 10000)
        var afterTry = nodePeer.nodeCommands().length
        mouseClick(findItem(library, "applyAuditionButton"))
        tryVerify(function () { return !library.visible })
        compare(nodePeer.nodeCommands().length, afterTry, "keeping sends nothing")
        compare(quarneIdAt(2), otherDelay)
        saveScreenshot(path, "signal_path_audition_kept")
    }

    // With the amp in the chain, an amp, a cabinet and an impulse response tried one after another at the end
    // of the lane: each try takes the place of the one before, so the one on trial does not count against
    // the next (the chain holds two blocks with a cabinet at most); cancelling then removes the last.
    function test_tryingAnAmpACabinetAndAnImpulseResponseInTurn() {
        nodePeer.sendProductProfile({ "combos": [amp, otherAmp], "delay": [delay, otherDelay],
                                      "cabinets": [cabinet], "IR": [impulseResponse] })
        mouseClick(findItem(lane(), "addBlockButton"))
        var library = findItem(path, "blockLibrary")
        tryVerify(function () { return library.visible })
        // The user's impulse responses are blocks of the library's search.
        scriptedPeer.sendUserIRList(["Room Verb"])
        var tries = [ { unit: otherAmp, category: "Combo Amps" }, { unit: cabinet, category: "Cabinets" },
                      { unit: impulseResponse, search: "Room Verb" } ]
        var onTrial = ""
        for (var i = 0; i < tries.length; ++i) {
            var unit = tries[i].unit
            var row = tries[i].search ? searchedRow(library, unit, tries[i].search) : categoryRow(library, unit, tries[i].category)
            mouseClick(row, row.width / 3, row.height / 2)
            waitForRendering(library)
            verify(!findItem(library, "restrictionHint").visible,
                   unit + " may be tried while " + (onTrial || "nothing") + " is on trial")
            verify(findItem(library, "auditionButton").enabled, unit + " may be tried")
            if (i === 1)
                saveScreenshot(path, "signal_path_trying_in_turn_" + i)
            var sent = nodePeer.nodeCommands().length
            mouseClick(findItem(library, "auditionButton"))
            var expected = onTrial === "" ? "insert G1,," + unit : "replace G1," + onTrial + "," + unit
            tryVerify(function () { return nodePeer.nodeCommands().slice(sent).indexOf(expected) >= 0 }, 10000,
                      "tried: " + expected + " in " + nodePeer.nodeCommands().slice(sent))
            if (onTrial === "")
                nodePeer.sendNodeInserted("G1", "", nodeJson(unit))
            else
                nodePeer.sendNodeReplaced("G1", onTrial, nodeJson(unit))
            tryVerify(function () { return quarneIdAt(2) === unit && group().size === 3 }, 10000, unit + " is on trial")
            verify(library.auditioning)
            onTrial = unit
        }
        waitForRendering(path)
        saveScreenshot(path, "signal_path_trying_in_turn")
        findItem(library, "librarySearch").text = ""

        var sentCancel = nodePeer.nodeCommands().length
        mouseClick(findItem(library, "cancelAuditionButton"))
        tryVerify(function () { return nodePeer.nodeCommands().slice(sentCancel).indexOf("remove G1," + onTrial) >= 0 },
                  10000, "cancelling removes the last block tried")
        nodePeer.sendNodeRemoved("G1", onTrial)
        tryVerify(function () { return group().size === 2 }, 10000, "the chain is back to the amp and the delay")
    }

    // Every user impulse response is the same unit: while one is on trial, a double-click on another tries
    // that one (its file), where a double-click on the one on trial would keep it and close the library.
    function test_doubleClickOnASecondUserImpulseResponseTriesIt() {
        nodePeer.sendProductProfile({ "combos": [amp], "delay": [delay, otherDelay], "IR": [impulseResponse] })
        mouseClick(findItem(lane(), "addBlockButton"))
        var library = findItem(path, "blockLibrary")
        tryVerify(function () { return library.visible })
        scriptedPeer.sendUserIRList(["Room Verb", "Hall Verb"])
        var first = searchedRow(library, impulseResponse, "Room Verb")
        mouseClick(first, first.width / 3, first.height / 2)
        tryVerify(function () { return findItem(library, "auditionButton").enabled }, 5000, "Room Verb may be tried")
        var sent = nodePeer.nodeCommands().length
        mouseClick(findItem(library, "auditionButton"))
        tryVerify(function () { return nodePeer.nodeCommands().slice(sent).indexOf("insert G1,," + impulseResponse) >= 0 },
                  10000, "Room Verb is tried")
        nodePeer.sendNodeInserted("G1", "", nodeJson(impulseResponse))
        tryVerify(function () { return quarneIdAt(2) === impulseResponse && group().size === 3 }, 10000, "on trial")

        findItem(library, "librarySearch").text = ""
        var second = searchedRow(library, impulseResponse, "Hall Verb")
        var sentToDevice = scriptedPeer.deviceCommands().length
        mouseDoubleClickSequence(second, second.width / 3, second.height / 2)
        // The same unit with another file: the block on trial takes the file.
        var expected = "changeParameter groupId=G1 nodeId=" + impulseResponse + " parameterId=file stringVal=Hall Verb"
        tryVerify(function () { return scriptedPeer.deviceCommands().slice(sentToDevice).indexOf(expected) >= 0 }, 10000,
                  "Hall Verb is tried in Room Verb's place")
        verify(library.visible, "the library stays open")
        verify(library.auditioning, "still trying")
        // The simulated device echoes the change it took: the library's wait ends without a note, and no time
        // running out later says the try was not confirmed.
        var hint = findItem(library, "auditionHint")
        tryVerify(function () { return hint.text !== "Waiting for the device" }, 10000, "the echo ends the wait")
        runOutWatches()
        wait(50)
        compare(findItem(library, "tryNote").text, "", "the taken try is not said to be unconfirmed")
        waitForRendering(path)
        saveScreenshot(path, "signal_path_second_user_ir_tried")
        findItem(library, "librarySearch").text = ""
    }
    // A second user impulse response tried is a change of the file of the one on trial: the device's refusal
    // (its preset error 3) names no parameter, and its answer to the editor's request for the current preset
    // holds the first file. The block's tile and name go back to it, and the library's wait ends with the
    // refusal said.
    function test_aSecondUserImpulseResponseTheDeviceRefusesGoesBack() {
        nodePeer.sendProductProfile({ "combos": [amp], "delay": [delay, otherDelay], "IR": [impulseResponse] })
        mouseClick(findItem(lane(), "addBlockButton"))
        var library = findItem(path, "blockLibrary")
        tryVerify(function () { return library.visible })
        scriptedPeer.sendUserIRList(["Room Verb", "Hall Verb"])
        var first = searchedRow(library, impulseResponse, "Room Verb")
        mouseClick(first, first.width / 3, first.height / 2)
        tryVerify(function () { return findItem(library, "auditionButton").enabled }, 5000, "Room Verb may be tried")
        var sent = nodePeer.nodeCommands().length
        mouseClick(findItem(library, "auditionButton"))
        tryVerify(function () { return nodePeer.nodeCommands().slice(sent).indexOf("insert G1,," + impulseResponse) >= 0 },
                  10000, "Room Verb is tried")
        nodePeer.sendNodeInserted("G1", "", nodeJson(impulseResponse))
        tryVerify(function () { return quarneIdAt(2) === impulseResponse && group().size === 3 }, 10000, "on trial")
        var node = group().nodeModelForIndex(2)
        tryCompare(node, "nodeName", "Room Verb", 10000)

        findItem(library, "librarySearch").text = ""
        var second = searchedRow(library, impulseResponse, "Hall Verb")
        var sentToDevice = scriptedPeer.deviceCommands().length
        scriptedPeer.leaveNextParameterChangeToTheTest()
        mouseDoubleClickSequence(second, second.width / 3, second.height / 2)
        var expected = "changeParameter groupId=G1 nodeId=" + impulseResponse + " parameterId=file stringVal=Hall Verb"
        tryVerify(function () { return scriptedPeer.deviceCommands().slice(sentToDevice).indexOf(expected) >= 0 }, 10000,
                  "Hall Verb is tried in Room Verb's place")
        tryCompare(node, "nodeName", "Hall Verb", 10000)
        var hint = findItem(library, "auditionHint")
        compare(hint.text, "Waiting for the device")
        var asked = scriptedPeer.deviceCommands().length
        scriptedPeer.sendPresetError(3)
        tryVerify(function () { return devicePrefix(asked, "currentPresetDataRequest").length > 0 }, 10000,
                  "the editor asks the device for the current preset")
        var withFirst = '{"nodeId":"' + impulseResponse + '","nodeType":"dspUnit","QuarneId":"' + impulseResponse
                + '","dspUnitParameters":{"bypass":false,"bypassType":"Post","file":"Room Verb"}}'
        var preset = presetWithDelay()
        nodePeer.sendPreset(preset.replace('],"G2"', ',' + withFirst + '],"G2"'))
        tryCompare(node, "nodeName", "Room Verb", 10000)
        compare(group().nodeModelForIndex(2), node, "the block is not built anew")
        tryCompare(findItem(tile(impulseResponse), "blockName"), "text", "Room Verb", 5000)
        tryCompare(findItem(library, "tryNote"), "text", "The device refused the change", 5000)
        verify(hint.text !== "Waiting for the device" || !hint.visible, "the wait has ended")
        waitForRendering(path)
        saveScreenshot(path, "signal_path_second_user_ir_refused")
        findItem(library, "librarySearch").text = ""
    }

    // Two quick tries of other files in the impulse response on trial: the second starts while the device's
    // echo of the first is still on its way. That echo answers the first try only: the second still waits,
    // and when the device refuses it, the block goes back to the first file and the library says so.
    SignalSpy {
        id: fileEchoes
        signalName: "confirmed"
    }
    function test_eachOfTwoQuickTriesEndsWithItsOwnAnswer() {
        // Only an answer ends a wait here, however busy the machine.
        holdWatches()
        nodePeer.sendProductProfile({ "combos": [amp], "delay": [delay, otherDelay], "IR": [impulseResponse] })
        mouseClick(findItem(lane(), "addBlockButton"))
        var library = findItem(path, "blockLibrary")
        tryVerify(function () { return library.visible })
        scriptedPeer.sendUserIRList(["Room Verb", "Hall Verb", "Plate Verb"])
        var first = searchedRow(library, impulseResponse, "Room Verb")
        mouseClick(first, first.width / 3, first.height / 2)
        tryVerify(function () { return findItem(library, "auditionButton").enabled }, 5000, "Room Verb may be tried")
        var sent = nodePeer.nodeCommands().length
        mouseClick(findItem(library, "auditionButton"))
        tryVerify(function () { return nodePeer.nodeCommands().slice(sent).indexOf("insert G1,," + impulseResponse) >= 0 },
                  10000, "Room Verb is tried")
        nodePeer.sendNodeInserted("G1", "", nodeJson(impulseResponse))
        tryVerify(function () { return quarneIdAt(2) === impulseResponse && group().size === 3 }, 10000, "on trial")
        var node = group().nodeModelForIndex(2)
        tryCompare(node, "nodeName", "Room Verb", 10000)
        fileEchoes.target = node.parametersModel.parameterById("file")
        fileEchoes.clear()
        var hint = findItem(library, "auditionHint")

        // Hall Verb: the device takes it, but its echo waits.
        scriptedPeer.holdDeviceAnswers(true)
        findItem(library, "librarySearch").text = ""
        var second = searchedRow(library, impulseResponse, "Hall Verb")
        var sentToDevice = scriptedPeer.deviceCommands().length
        mouseDoubleClickSequence(second, second.width / 3, second.height / 2)
        var change = "changeParameter groupId=G1 nodeId=" + impulseResponse + " parameterId=file stringVal="
        tryVerify(function () { return scriptedPeer.deviceCommands().slice(sentToDevice).indexOf(change + "Hall Verb") >= 0 },
                  10000, "Hall Verb is tried")
        compare(hint.text, "Waiting for the device")

        // Plate Verb: the device neither takes nor echoes it, and refuses it once the echo of Hall Verb is in.
        findItem(library, "librarySearch").text = ""
        var third = searchedRow(library, impulseResponse, "Plate Verb")
        scriptedPeer.leaveNextParameterChangeToTheTest()
        mouseDoubleClickSequence(third, third.width / 3, third.height / 2)
        tryVerify(function () { return scriptedPeer.deviceCommands().slice(sentToDevice).indexOf(change + "Plate Verb") >= 0 },
                  10000, "Plate Verb is tried")
        tryCompare(node, "nodeName", "Plate Verb", 10000)
        scriptedPeer.holdDeviceAnswers(false)
        tryCompare(fileEchoes, "count", 1, 10000, "the echo of Hall Verb")
        compare(hint.text, "Waiting for the device", "Plate Verb's try still waits for its own answer")
        compare(findItem(library, "tryNote").text, "")

        var asked = scriptedPeer.deviceCommands().length
        scriptedPeer.sendPresetError(3)
        tryVerify(function () { return devicePrefix(asked, "currentPresetDataRequest").length > 0 }, 10000,
                  "the editor asks the device for the current preset")
        var withHall = '{"nodeId":"' + impulseResponse + '","nodeType":"dspUnit","QuarneId":"' + impulseResponse
                + '","dspUnitParameters":{"bypass":false,"bypassType":"Post","file":"Hall Verb"}}'
        nodePeer.sendPreset(presetWithDelay().replace('],"G2"', ',' + withHall + '],"G2"'))
        tryCompare(node, "nodeName", "Hall Verb", 10000)
        tryCompare(findItem(tile(impulseResponse), "blockName"), "text", "Hall Verb", 5000)
        tryCompare(findItem(library, "tryNote"), "text", "The device refused the change", 5000)
        verify(hint.text !== "Waiting for the device" || !hint.visible, "the wait has ended")
        waitForRendering(path)
        saveScreenshot(path, "signal_path_second_of_two_quick_tries_refused")
        findItem(library, "librarySearch").text = ""
    }

    // The row of `unit` in the library's category `name`, once shown.
    function categoryRow(library, unit, name) {
        openCategory(library, name)
        var row = null
        tryVerify(function () { row = findItem(library, "libraryRow_" + unit); return row !== null }, 10000, unit)
        return row
    }
    // The row of `unit` named `text` among the library's search results for it.
    function searchedRow(library, unit, text) {
        var search = findItem(library, "librarySearch")
        mouseClick(search)
        typeText(text)
        var found = null
        tryVerify(function () {
            var rows = findItem(library, "blockList").contentItem.children
            for (var r = 0; r < rows.length; ++r) {
                if (rows[r].objectName === "libraryRow_" + unit && rows[r].text === text)
                    found = rows[r]
            }
            return found !== null
        }, 10000, text + " is found")
        return found
    }
    // Scrolls the library's categories to `name` and clicks it.
    function openCategory(library, name) {
        var index = backend.device.categoryNodesLoader.categoryNames.indexOf(name)
        verify(index >= 0, name)
        findItem(library, "categoryList").positionViewAtIndex(index, ListView.Contain)
        var category = null
        tryVerify(function () { category = findItem(library, "category_" + index); return category !== null && category.height > 0 },
                  5000, "the library lists " + name)
        mouseClick(category)
        tryVerify(function () { return backend.device.categoryNodesLoader.model.rowCount() > 0 }, 5000, name + " opens")
    }

    // A try the device never reports is said in the library, and the chain shows what the device has; the
    // next try it does report puts the note away.
    function test_aTryTheDeviceDoesNotMakeIsSaid() {
        holdWatches()
        mouseClick(findItem(lane(), "addBlockButton"))
        var library = findItem(path, "blockLibrary")
        tryVerify(function () { return library.visible })
        openDelays(library)
        pick(library, otherDelay)
        var sent = nodePeer.nodeCommands().length
        mouseClick(findItem(library, "auditionButton"))
        compare(findItem(library, "auditionHint").text, "Waiting for the device")
        tryVerify(function () { return nodePeer.nodeCommands().slice(sent).indexOf("insert G1,," + otherDelay) >= 0 },
                  10000, "the try is sent")
        var note = findItem(library, "tryNote")
        compare(note.text, "")
        runOutWatches()
        tryCompare(note, "text", "Not confirmed by the device", 10000)
        verify(note.visible)
        compare(group().size, 2, "the chain is the device's")
        // Nothing of the try stands to keep or take back: the library offers Try and Add again.
        verify(!library.auditioning)
        verify(findItem(library, "chooseBlockButton").visible)
        saveScreenshot(path, "signal_path_try_not_confirmed")

        // The next try starts afresh at the place.
        sent = nodePeer.nodeCommands().length
        pick(library, delay)
        mouseClick(findItem(library, "auditionButton"))
        tryVerify(function () { return nodePeer.nodeCommands().slice(sent).indexOf("insert G1,," + delay) >= 0 }, 10000,
                  "the next try is inserted: " + nodePeer.nodeCommands().slice(sent))
        compare(note.text, "", "a new try, a new outcome")
        nodePeer.sendNodeInserted("G1", "", nodeJson(delay))
        tryVerify(function () { return quarneIdAt(2) === delay }, 10000, "the try the device reports is shown")
        compare(note.text, "")
        verify(library.auditioning)
        compare(findItem(library, "auditionHint").text.indexOf("Trying blocks"), 0)
    }

    // A try the device refuses is said in the library at once, and nothing of it stands to keep or take back.
    function test_aTryTheDeviceRefusesIsSaid() {
        // The time-out lies past every wait of this case: only the refusal can end the try's wait.
        path.outcome.watch.timeout = 60000
        mouseClick(findItem(lane(), "addBlockButton"))
        var library = findItem(path, "blockLibrary")
        tryVerify(function () { return library.visible })
        openDelays(library)
        pick(library, otherDelay)
        var sent = nodePeer.nodeCommands().length
        mouseClick(findItem(library, "auditionButton"))
        tryVerify(function () { return nodePeer.nodeCommands().slice(sent).indexOf("insert G1,," + otherDelay) >= 0 },
                  10000, "the try is sent")
        scriptedPeer.sendPresetError(5)
        var note = findItem(library, "tryNote")
        tryCompare(note, "text", "The device refused to add the block.", 10000)
        verify(note.visible)
        verify(!library.auditioning)
        verify(findItem(library, "chooseBlockButton").visible)
        compare(group().size, 2, "the chain is the device's")
        saveScreenshot(path, "signal_path_try_refused")
    }

    // While a block is tried, a double-click on another block of the library tries that one in its place;
    // a double-click on the block on trial keeps it.
    function test_doubleClickWhileTrying() {
        mouseClick(findItem(lane(), "addBlockButton"))
        var library = findItem(path, "blockLibrary")
        tryVerify(function () { return library.visible })
        openDelays(library)
        pick(library, otherDelay)
        var sent = nodePeer.nodeCommands().length
        mouseClick(findItem(library, "auditionButton"))
        tryVerify(function () { return nodePeer.nodeCommands().slice(sent).indexOf("insert G1,," + otherDelay) >= 0 },
                  10000, "the first try is inserted")
        nodePeer.sendNodeInserted("G1", "", nodeJson(otherDelay))
        tryVerify(function () { return quarneIdAt(2) === otherDelay }, 10000, "the tried block is shown")

        sent = nodePeer.nodeCommands().length
        var row = findItem(library, "libraryRow_" + delay)
        mouseDoubleClickSequence(row, row.width / 3, row.height / 2)
        tryVerify(function () {
            return nodePeer.nodeCommands().slice(sent).indexOf("replace G1," + otherDelay + "," + delay) >= 0
        }, 10000, "the block double-clicked is tried in place of the first: " + nodePeer.nodeCommands().slice(sent))
        verify(library.auditioning, "still trying")
        verify(library.visible)
        nodePeer.sendNodeReplaced("G1", otherDelay, nodeJson(delay))
        tryVerify(function () { return quarneIdAt(2) === delay }, 10000, "the second try is shown")
        saveScreenshot(path, "signal_path_audition_double_click")

        // The block on trial, double-clicked: kept, nothing more sent.
        sent = nodePeer.nodeCommands().length
        row = findItem(library, "libraryRow_" + delay)
        mouseDoubleClickSequence(row, row.width / 3, row.height / 2)
        tryVerify(function () { return !library.visible }, 5000, "kept, the library closes")
        compare(nodePeer.nodeCommands().slice(sent), [], "keeping sends nothing")
        compare(quarneIdAt(2), delay)
    }

    // Trying blocks on the selected block's place: the device is asked for the block's settings first, each
    // try replaces what stands there, and a cancel gives the device the saved settings back. A block preset
    // chosen for the place is tried the same way and kept.
    function test_auditionOnTheSelectedBlock() {
        select(delay)
        mouseClick(findItem(path, "replaceButton"))
        var library = findItem(path, "blockLibrary")
        tryVerify(function () { return library.visible && path.libraryMode === "replace" })
        openDelays(library)
        pick(library, otherDelay)
        var sent = scriptedPeer.deviceCommands().length
        var nodeSent = nodePeer.nodeCommands().length
        mouseClick(findItem(library, "auditionButton"))
        tryVerify(function () {
            return devicePrefix(sent, "nodeJsonRequest ").indexOf("nodeJsonRequest groupId=G1 nodeId=" + delay) >= 0
        }, 10000, "the block's settings are asked for first")
        var saved = nodeJson(delay).replace('"bypass":false', '"bypass":true')
        nodePeer.sendNodeJson("G1", delay, saved)
        tryVerify(function () {
            return nodePeer.nodeCommands().slice(nodeSent).indexOf("replace G1," + delay + "," + otherDelay) >= 0
        }, 10000, "the try replaces the block")
        nodePeer.sendNodeReplaced("G1", delay, nodeJson(otherDelay))
        tryVerify(function () { return quarneIdAt(1) === otherDelay }, 10000, "the tried block is shown in its place")
        saveScreenshot(path, "signal_path_audition_replace")

        sent = scriptedPeer.deviceCommands().length
        mouseClick(findItem(library, "cancelAuditionButton"))
        var undo = []
        tryVerify(function () { undo = devicePrefix(sent, "undoReplaceNode "); return undo.length === 1 }, 10000,
                  "cancelling gives the device the block back")
        verify(undo[0].indexOf("groupId=G1 currentNodeIdToReplace=" + otherDelay) > 0, undo[0])
        verify(undo[0].indexOf('"bypass":true') > 0, "with the settings it had: " + undo[0])
        nodePeer.sendNodeReplaced("G1", otherDelay, saved)
        tryVerify(function () { return quarneIdAt(1) === delay }, 10000, "the block is back")

        // A block preset of the other delay, chosen for the place: tried, then kept.
        nodePeer.sendBlockPresets(otherDelay, ["Wide"])
        var row = null
        tryVerify(function () {
            row = findItem(library, "libraryRow_" + otherDelay)
            return row !== null && row.secondaryText === "1 preset"
        }, 10000, "the library counts its block preset")
        mouseClick(row, row.width / 3, row.height / 2)
        var nested = null
        tryVerify(function () { nested = findItem(library, "libraryRow_" + otherDelay + "_1"); return nested !== null },
                  10000, "the block preset is listed below its block")
        mouseClick(nested, nested.width / 2, nested.height / 2)
        sent = scriptedPeer.deviceCommands().length
        tryVerify(function () { return findItem(library, "chooseBlockButton").enabled }, 5000)
        mouseClick(findItem(library, "chooseBlockButton"))
        tryVerify(function () { return library.auditioning }, 5000, "a block preset goes on as a try")
        tryVerify(function () { return devicePrefix(sent, "nodeJsonRequest ").length === 1 }, 10000)
        nodePeer.sendNodeJson("G1", delay, saved)
        var withPreset = []
        tryVerify(function () { withPreset = devicePrefix(sent, "replaceNodeWithBlock "); return withPreset.length === 1 },
                  10000, "the block preset replaces the block")
        compare(withPreset[0], "replaceNodeWithBlock destGroup=G1 nodeIdToReplace=" + delay + " quarneId=" + otherDelay
                + " index=1")
        sent = scriptedPeer.deviceCommands().length
        mouseClick(findItem(library, "applyAuditionButton"))
        tryVerify(function () { return !library.visible })
        compare(devicePrefix(sent, "undoReplaceNode ").length, 0, "keeping gives nothing back")
    }

    // The template is asked of the device and shown once the device reports the preset on it.
    function test_templateChooser() {
        mouseClick(findItem(path, "routingButton"))
        var routing = findItem(path, "presetRouting")
        tryVerify(function () { return routing.visible })
        waitForRendering(path)
        var choice = findItem(routing, "templateChoice")
        var combo = findItem(choice, "choiceCombo")
        var current = backend.signalChain.templateType
        compare(choice.currentIndex, routing.templateRow(current))
        compare(combo.displayText, routing.templates[choice.currentIndex].text)
        var sent = scriptedPeer.deviceCommands().length
        mouseClick(combo)
        tryVerify(function () { return combo.popup.opened })
        // the first entry, the guitar's series template
        for (var i = 0; i < choice.currentIndex; ++i)
            keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Return)
        var asked = []
        tryVerify(function () { asked = devicePrefix(sent, "switchTemplate "); return asked.length === 1 }, 10000,
                  "the template request reached the device")
        compare(asked[0], "switchTemplate templateType=gtrSeries")
        compare(backend.signalChain.templateType, current, "nothing changes before the device answers")
        loadChain(presetWithDelay().replace('"template":"gtrMicSeries"', '"template":"gtrSeries"'))
        tryCompare(choice, "currentIndex", 0, 10000)
        tryCompare(combo, "displayText", "Guitar, series", 5000)
        saveScreenshot(path, "signal_path_template")
    }

    // A template the device never reports: the box keeps the preset's and says so beside its caption.
    function test_templateTheDeviceDoesNotReportIsSaid() {
        holdWatches()
        mouseClick(findItem(path, "routingButton"))
        var routing = findItem(path, "presetRouting")
        tryVerify(function () { return routing.visible })
        waitForRendering(path)
        var choice = findItem(routing, "templateChoice")
        var combo = findItem(choice, "choiceCombo")
        var current = backend.signalChain.templateType
        var shown = choice.currentIndex
        verify(shown > 0, "a template above the first")
        var note = findItem(choice, "settingNote")
        compare(note.visible, false)
        var sent = scriptedPeer.deviceCommands().length
        mouseClick(combo)
        tryVerify(function () { return combo.popup.opened })
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Return)
        tryVerify(function () { return devicePrefix(sent, "switchTemplate ").length === 1 }, 10000,
                  "the template request reached the device")
        compare(note.visible, false, "nothing said while the device may still answer")
        runOutWatches()
        tryCompare(note, "text", "Not confirmed by the device", 10000)
        verify(note.visible)
        compare(backend.signalChain.templateType, current, "the preset's template")
        compare(choice.currentIndex, shown)
        compare(combo.displayText, routing.templates[shown].text)
        waitForRendering(path)
        saveScreenshot(path, "signal_path_template_not_confirmed")
    }

    // A template the device refuses: the box keeps the preset's and says the refusal beside its caption at
    // once, and the chain stays as it was.
    function test_templateTheDeviceRefusesIsSaid() {
        // Held, the watch's time never runs out: only the refusal can end the wait.
        holdWatches()
        mouseClick(findItem(path, "routingButton"))
        var routing = findItem(path, "presetRouting")
        tryVerify(function () { return routing.visible })
        waitForRendering(path)
        var choice = findItem(routing, "templateChoice")
        var combo = findItem(choice, "choiceCombo")
        var current = backend.signalChain.templateType
        var shown = choice.currentIndex
        verify(shown > 0, "a template above the first")
        var note = findItem(choice, "settingNote")
        var outputsNote = findItem(routing, "outputsNote")
        var outputsSaid = outputsNote.shown ? outputsNote.text : ""
        var ticks = []
        for (var r = 0; r < backend.signalChain.outputs.rowCount(); ++r) {
            for (var c = 0; c < 3; ++c)
                ticks.push(findItem(routing, "output_" + r + "_" + c).checked)
        }
        var sent = scriptedPeer.deviceCommands().length
        mouseClick(combo)
        tryVerify(function () { return combo.popup.opened })
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Return)
        tryVerify(function () { return devicePrefix(sent, "switchTemplate ").length === 1 }, 10000,
                  "the template request reached the device")
        compare(note.visible, false, "nothing said before the device answers")
        scriptedPeer.sendPresetError(16)
        tryCompare(note, "text", "The device refused the change", 10000)
        verify(note.visible)
        compare(backend.signalChain.templateType, current, "the preset's template")
        compare(choice.currentIndex, shown)
        compare(combo.displayText, routing.templates[shown].text)
        compare(quarneIdAt(0), amp, "the chain is the device's")
        compare(quarneIdAt(1), delay)
        compare(group().size, 2)
        compare(outputsNote.shown ? outputsNote.text : "", outputsSaid, "the outputs say what they said")
        var ticksNow = []
        for (r = 0; r < backend.signalChain.outputs.rowCount(); ++r) {
            for (c = 0; c < 3; ++c)
                ticksNow.push(findItem(routing, "output_" + r + "_" + c).checked)
        }
        compare(ticksNow, ticks, "the outputs as they were")
        waitForRendering(path)
        saveScreenshot(path, "signal_path_template_refused")
    }

    // A ticked output goes to the device as the source's assignment; sources the template leaves out cannot
    // be ticked.
    function test_outputsMatrix() {
        // The guitar's series template leaves the lower path unused.
        loadChain(presetWithDelay().replace('"template":"gtrMicSeries"', '"template":"gtrSeries"'))
        mouseClick(findItem(path, "routingButton"))
        var routing = findItem(path, "presetRouting")
        tryVerify(function () { return routing.visible })
        waitForRendering(path)
        var outputs = backend.signalChain.outputs
        compare(outputs.rowCount(), 3)
        var usedRow = -1
        var unusedRow = -1
        for (var r = 0; r < 3; ++r) {
            var row = findItem(routing, "outputRow_" + r)
            verify(row !== null)
            if (row.used && usedRow < 0)
                usedRow = r
            if (!row.used && unusedRow < 0)
                unusedRow = r
        }
        verify(usedRow >= 0, "the template uses a source")
        var cell = findItem(routing, "output_" + usedRow + "_1")
        var wasOn = cell.checked
        var sent = scriptedPeer.deviceCommands().length
        mouseClick(cell)
        // The source's whole assignment goes out, one request per output; a false flag and source 0 are the
        // messages' defaults and do not show in their text.
        function named(commands, name) {
            return commands.filter(function (c) { return c === name || c.indexOf(name + " ") === 0 })
        }
        var output1 = []
        tryVerify(function () {
            var since = scriptedPeer.deviceCommands().slice(sent)
            output1 = named(since, "enableOutput1")
            return output1.length > 0 && named(since, "enableOutput2").length > 0
                    && named(since, "enableHeadphoneOutput").length > 0
        }, 10000, "the row's whole assignment reached the device")
        compare(output1[0].indexOf("enable=1") >= 0, !wasOn, output1[0])
        compare(output1[0].indexOf("output=") >= 0 ? Number(output1[0].split("output=")[1]) : 0, usedRow, output1[0])
        compare(cell.checked, wasOn, "nothing changes before the device answers")
        nodePeer.sendOutputState(1, usedRow, !wasOn)
        tryCompare(cell, "checked", !wasOn, 5000)
        compare(cell.text, wasOn ? "" : "\u2713")
        var note = findItem(routing, "outputsNote")
        compare(note.shown, false, "the device took it")

        compare(unusedRow, 1, "the lower path is unused")
        compare(findItem(findItem(routing, "outputRow_1"), "outputSource").opacity, Theme.disabledOpacity)
        {
            var off = findItem(routing, "output_" + unusedRow + "_0")
            verify(!off.enabled, "a source the template leaves out cannot be changed")
            sent = scriptedPeer.deviceCommands().length
            mouseClick(off)
            compare(devicePrefix(sent, "enable").length, 0, "nothing is sent for it")
        }
        saveScreenshot(path, "signal_path_outputs")

        // A tick the device never reports goes back to the device's state, and the panel says so.
        holdWatches()
        var other = findItem(routing, "output_" + usedRow + "_2")
        var otherOn = other.checked
        sent = scriptedPeer.deviceCommands().length
        mouseClick(other)
        tryVerify(function () { return named(scriptedPeer.deviceCommands().slice(sent), "enableOutput2").length > 0 },
                  10000, "the tick reached the device")
        compare(note.shown, false, "nothing said while the device may still answer")
        runOutWatches()
        tryCompare(note, "shown", true, 10000)
        compare(note.text, "Not confirmed by the device")
        compare(other.checked, otherOn, "the tick shows what the device has")
        waitForRendering(path)
        saveScreenshot(path, "signal_path_output_not_confirmed")
        releaseWatches()

        // The note speaks of the tick made in that preset: another preset loaded ends it.
        presetLoads.clear()
        var slot = presetNavigator.loadedUserSlot === 1 ? 2 : 1
        presetNavigator.loadPreset(Selection.My, slot)
        tryVerify(function () { return presetLoads.count > 0 }, 20000, "the device reports the preset loaded")
        tryCompare(presetNavigator, "loadedUserSlot", slot, 10000)
        tryCompare(note, "shown", false, 5000)
        verify(routing.visible)
        waitForRendering(path)
        saveScreenshot(path, "signal_path_outputs_next_preset")
    }
}
