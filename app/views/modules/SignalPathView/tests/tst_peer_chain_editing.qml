import QtQuick 2.15
import QtTest 1.15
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

    SignalPathView {
        id: path
        width: testCase.width
        height: testCase.height
    }

    function findItem(item, name) {
        if (!item)
            return null
        if (item.objectName === name)
            return item
        var kids = item.children
        for (var i = 0; kids && i < kids.length; ++i) {
            var found = findItem(kids[i], name)
            if (found)
                return found
        }
        return null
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
        nodePeer.sendPreset(preset)
        tryVerify(function () { return quarneIdAt(0) === amp && quarneIdAt(1) === delay }, 20000,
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
        var library = findItem(path, "blockLibrary")
        if (library.auditioning)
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

    function openDelays(library) {
        var names = backend.device.categoryNodesLoader.categoryNames
        var category = findItem(library, "category_" + names.indexOf("Delay"))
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
        var output1 = []
        tryVerify(function () {
            output1 = scriptedPeer.deviceCommands().slice(sent).filter(function (c) {
                return c === "enableOutput1" || c.indexOf("enableOutput1 ") === 0
            })
            return output1.length > 0
        }, 10000, "the row's assignment reached the device")
        compare(output1[0].indexOf("enable=1") >= 0, !wasOn, output1[0])
        compare(output1[0].indexOf("output=") >= 0 ? Number(output1[0].split("output=")[1]) : 0, usedRow, output1[0])
        tryCompare(cell, "checked", !wasOn, 5000)
        compare(cell.text, wasOn ? "" : "\u2713")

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
    }
}
