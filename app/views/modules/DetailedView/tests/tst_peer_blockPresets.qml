import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ViewTests 1.0
import Singletones 1.0
import DetailedView 1.0

// The selected block's block presets against the scripted peer, which offers the unit, loads it and lists
// its block presets as the device does: save, update, rename, move and delete reach the device as its block
// preset requests, the list follows the device's reports, and the limit says so.
ViewTestCase {
    id: testCase
    name: "BlockPresets"
    visible: true
    width: 1000
    height: 760

    readonly property string delay: "ACD_BoilerPlateMono"

    DetailedView {
        id: detail
        anchors.fill: parent
    }

    function sentSince(count, prefix) {
        return scriptedPeer.deviceCommands().slice(count).filter(function (c) { return c.indexOf(prefix) === 0 })
    }
    function waitForSent(count, prefix) {
        var found = []
        tryVerify(function () { found = sentSince(count, prefix); return found.length > 0 }, 10000, prefix)
        return found[found.length - 1]
    }
    function panel() { return findItem(detail, "blockPresetsPanel") }
    function reveal(item) {
        var flick = findItem(detail, "detailFlickable")
        var p = item.mapToItem(flick.contentItem, 0, 0)
        flick.contentY = Math.max(0, Math.min(p.y - Theme.spacing, flick.contentHeight - flick.height))
        waitForRendering(detail)
    }
    function click(name) {
        var item = findItem(panel(), name)
        verify(item !== null, name)
        reveal(item)
        verify(item.enabled, name + " is enabled")
        mouseClick(item)
    }
    function typeName(text) {
        var field = findItem(panel(), "blockPresetNameField")
        reveal(field)
        mouseClick(field)
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        typeText(text)
    }
    function confirm(dialog) {
        tryVerify(function () { return dialog.opened }, 5000, "the question is asked")
        return dialog
    }
    function rows() {
        var out = []
        for (var i = 0; ; ++i) {
            var row = findItem(panel(), "blockPreset_" + i)
            if (!row)
                return out
            out.push(row.text)
        }
    }

    function initTestCase() {
        tryVerify(function () { return backend.device.isConnected }, 30000, "the simulated device connects")
        nodePeer.sendProductProfile({ "combos": ["ACD_KV30Brilliant"], "delay": [delay] })
        var node = '{"nodeId":"' + delay + '","nodeType":"dspUnit","QuarneId":"' + delay
                + '","dspUnitParameters":{"bypass":false,"bypassType":"Post"}}'
        nodePeer.sendPreset(nodePeer.demoPreset().replace('"G2":[{}]', '"G2":[' + node + ']'))
        var model = null
        tryVerify(function () {
            var group = backend.signalChain.guitarGroupModelForIndex(1)
            model = group ? group.nodeModelForIndex(0) : null
            return model !== null && model.quarneId === delay
        }, 20000, "the chain holds the delay")
        var sent = scriptedPeer.deviceCommands().length
        BlockSelection.node = model
        waitForRendering(detail)
        // Showing the block asks the device for its block presets.
        waitForSent(sent, "nodeDefaultDisplayNamesRequest quarneId=" + delay)
        showDetailPage(detail, "presets")
    }

    function test_blockPresetsAreManaged() {
        var node = BlockSelection.node
        nodePeer.sendBlockPresets(delay, ["Slap", "Long"])
        tryVerify(function () { return rows().length === 2 }, 10000, "the device's list is shown")
        compare(rows(), ["Slap", "Long"])

        // Save the block's settings as a new one: the list grows when the device reports it.
        var sent = scriptedPeer.deviceCommands().length
        typeName("Ambient")
        click("saveBlockPresetButton")
        compare(waitForSent(sent, "saveBlockPreset "),
                "saveBlockPreset blockDisplayName=Ambient nodeId=" + delay + " groupId=G2")
        compare(rows().length, 2, "nothing is shown before the device answers")
        nodePeer.sendBlockPresets(delay, ["Slap", "Long", "Ambient"])
        tryVerify(function () { return rows().length === 3 }, 10000)
        saveScreenshot(detail, "block_presets_saved")

        // Rename the second.
        mouseClick(findItem(panel(), "blockPreset_1"))
        compare(findItem(panel(), "blockPresetNameField").text, "Long")
        sent = scriptedPeer.deviceCommands().length
        typeName("Long tail")
        click("renameBlockPresetButton")
        compare(waitForSent(sent, "renameBlockPreset "),
                "renameBlockPreset blockDisplayName=Long tail index=2 quarneId=" + delay)
        nodePeer.sendBlockPresets(delay, ["Slap", "Long tail", "Ambient"])
        tryVerify(function () { return rows()[1] === "Long tail" }, 10000, "the renamed one is shown")

        // Update it with the block's settings, after the question.
        sent = scriptedPeer.deviceCommands().length
        click("updateBlockPresetButton")
        var question = confirm(panel().updateDialog)
        mouseClick(findItem(question.contentItem, "confirmDialogAccept"))
        compare(waitForSent(sent, "updateBlockPreset "), "updateBlockPreset index=2 nodeId=" + delay + " groupId=G2")

        // Move it down, behind the third.
        sent = scriptedPeer.deviceCommands().length
        click("moveBlockPresetDownButton")
        compare(waitForSent(sent, "moveBlockPreset "), "moveBlockPreset oldIndex=2 newIndex=4 quarneId=" + delay)
        nodePeer.sendBlockPresets(delay, ["Slap", "Ambient", "Long tail"])
        tryVerify(function () { return rows()[2] === "Long tail" }, 10000, "the moved one is shown last")
        compare(findItem(panel(), "blockPreset_2").selected, true, "the moved one stays chosen")

        // Delete it, after the question; Escape first sends nothing.
        sent = scriptedPeer.deviceCommands().length
        click("deleteBlockPresetButton")
        question = confirm(panel().removalDialog)
        compare(question.text, "\"Long tail\" will be deleted from the device. This cannot be undone.")
        // the whole window: the question lies in its overlay
        saveScreenshot(detail.Window.contentItem, "block_presets_delete_question")
        keyClick(Qt.Key_Escape)
        tryVerify(function () { return !question.opened })
        compare(sentSince(sent, "removeBlockPreset ").length, 0)
        click("deleteBlockPresetButton")
        question = confirm(panel().removalDialog)
        mouseClick(findItem(question.contentItem, "confirmDialogAccept"))
        compare(waitForSent(sent, "removeBlockPreset "), "removeBlockPreset index=3 quarneId=" + delay)
        nodePeer.sendBlockPresets(delay, ["Slap", "Ambient"])
        tryVerify(function () { return rows().length === 2 }, 10000)
        verify(node === BlockSelection.node)
    }

    // The chosen block preset goes onto the block: the device is asked to replace the block by its unit
    // with the preset's settings, and the view shows them once the device reports the block anew.
    function test_aBlockPresetIsLoadedOntoTheBlock() {
        nodePeer.sendBlockPresets(delay, ["Slap", "Long"])
        tryVerify(function () { return rows().length === 2 }, 10000, "the device's list is shown")
        var load = findItem(panel(), "loadBlockPresetButton")
        verify(!load.enabled, "nothing to load before one is chosen")
        var bypass = findItem(detail, "detailBypassButton")
        compare(bypass.text, "On")

        var row = findItem(panel(), "blockPreset_1")
        reveal(row)
        mouseClick(row)
        var sent = scriptedPeer.deviceCommands().length
        var nodeSent = nodePeer.nodeCommands().length
        click("loadBlockPresetButton")
        compare(waitForSent(sent, "replaceNodeWithBlock "),
                "replaceNodeWithBlock destGroup=G2 nodeIdToReplace=" + delay + " quarneId=" + delay + " index=2")
        compare(nodePeer.nodeCommands().slice(nodeSent).filter(function (c) { return c.indexOf("remove") === 0 }),
                [], "the block is not removed")
        var line = findItem(panel(), "blockPresetLoadText")
        compare(line.text, "Loading \"Long\" onto the block…")
        compare(bypass.text, "On", "nothing changes before the device answers")

        // The preset's settings: the block bypassed.
        nodePeer.sendNodeReplaced("G2", delay, '{"nodeId":"' + delay + '","nodeType":"dspUnit","QuarneId":"' + delay
                                  + '","dspUnitParameters":{"bypass":true,"bypassType":"Post"}}')
        tryCompare(findItem(detail, "detailBypassButton"), "text", "Off", 10000)
        verify(BlockSelection.node !== null && BlockSelection.node.quarneId === delay, "the block stays selected")
        tryCompare(findItem(panel(), "blockPresetLoadText"), "text", "The block has the settings of \"Long\".", 10000)
        compare(rows(), ["Slap", "Long"])
        reveal(findItem(panel(), "blockPresetLoadText"))
        saveScreenshot(detail, "block_presets_loaded")
    }

    // A request the device does not follow in its time is said below the block presets, and the list and
    // the block stay as the device reported them.
    function test_requestsTheDeviceDoesNotFollowAreSaid_data() {
        return [{ tag: "load", button: "loadBlockPresetButton", command: "replaceNodeWithBlock " },
                { tag: "save", button: "saveBlockPresetButton", command: "saveBlockPreset ", name: "Ambient" },
                { tag: "rename", button: "renameBlockPresetButton", command: "renameBlockPreset ", name: "Short" }]
    }
    function test_requestsTheDeviceDoesNotFollowAreSaid(data) {
        // The list of this case, not one an earlier case left.
        nodePeer.sendBlockPresets(delay, [])
        tryVerify(function () { return rows().length === 0 }, 10000)
        nodePeer.sendBlockPresets(delay, ["Slap", "Long"])
        tryVerify(function () { return rows().length === 2 }, 10000, "the device's list is shown")
        var row = findItem(panel(), "blockPreset_1")
        reveal(row)
        mouseClick(row)
        if (data.name)
            typeName(data.name)
        var note = findItem(panel(), "blockPresetNote")
        compare(note.text, "")
        var bypass = findItem(detail, "detailBypassButton").text
        var sent = scriptedPeer.deviceCommands().length
        click(data.button)
        waitForSent(sent, data.command)
        tryCompare(note, "text", "Not confirmed by the device", 10000)
        verify(findItem(panel(), "blockPresetLoadText").text.indexOf("Loading") < 0, "nothing is said to be loading any more")
        compare(rows(), ["Slap", "Long"])
        compare(findItem(detail, "detailBypassButton").text, bypass, "the block as the device reported it")
        reveal(note)
        saveScreenshot(detail, "block_presets_not_confirmed_" + data.tag)

        // The device's next report of the list puts the note away with the next request.
        sent = scriptedPeer.deviceCommands().length
        click("loadBlockPresetButton")
        waitForSent(sent, "replaceNodeWithBlock ")
        compare(note.text, "")
        nodePeer.sendNodeReplaced("G2", delay, '{"nodeId":"' + delay + '","nodeType":"dspUnit","QuarneId":"' + delay
                                  + '","dspUnitParameters":{"bypass":false,"bypassType":"Post"}}')
        tryCompare(findItem(panel(), "blockPresetLoadText"), "text", "The block has the settings of \"Long\".", 10000)
        compare(note.text, "")
    }

    // At the device's limit saving is refused, and the view says why.
    function test_limitIsShown() {
        var creator = backend.blockPresetCreator
        var many = []
        for (var i = 0; i < creator.totalBlockPresetsLimit; ++i)
            many.push("Preset " + (i + 1))
        nodePeer.sendBlockPresets("ACD_KV30Brilliant", many)
        var limit = findItem(panel(), "blockPresetLimitText")
        tryVerify(function () { return limit.visible }, 10000, "the limit is shown")
        compare(limit.text, "The device holds 500 block presets, the most it can: delete one to save another.")
        typeName("One more")
        verify(!findItem(panel(), "saveBlockPresetButton").enabled, "saving is refused at the limit")
        reveal(limit)
        saveScreenshot(detail, "block_presets_limit")
        nodePeer.sendBlockPresets("ACD_KV30Brilliant", [])
        tryVerify(function () { return !limit.visible }, 10000)
        verify(findItem(panel(), "saveBlockPresetButton").enabled)
    }
}
