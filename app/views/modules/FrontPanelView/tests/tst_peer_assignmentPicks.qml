import QtQuick 2.15
import QtTest 1.15
import com.quarne.Enums 1.0
import com.quarne.Mailbox 1.0
import ViewTests 1.0
import Singletones 1.0
import Popups 1.0
import FrontPanelView 1.0

// The block selected in the signal path handed to the assignment editors: a block the assignment's filters
// refuse posts the notice that says so, leaves the choice as it was and sends nothing; one they take
// becomes the choice, and the function added next names it. Against the scripted peer, which loads the demo
// preset on a parallel template with a delay and a user impulse response behind the amp.
Item {
    id: scene
    width: 1000
    height: 720

    Item {
        id: editors
        width: parent.width
        height: 640
    }
    SnackbarHost {
        id: snackbar
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
    }

    SignalSpy {
        id: loads
        target: backend.signalChain
        signalName: "signalChainLoaded"
    }

    ViewTestCase {
        id: testCase
        name: "AssignmentPicks"

        readonly property string amp: "ACD_KV30Brilliant"
        readonly property string delay: "ACD_BoilerPlateMono"
        readonly property string userIR: "ACD_UserIRZQV"
        readonly property string refusal: "Block Can Not Be Assigned To This Assignment Type"

        function node(quarneId) {
            if (quarneId === "split1") {
                var splits = backend.signalChain.splitterGroupModel
                return splits && splits.size > 0 ? splits.nodeModelForIndex(0) : null
            }
            var g = backend.signalChain.guitarGroupModelForIndex(0)
            for (var i = 0; g && i < g.size; ++i) {
                if (g.nodeModelForIndex(i).quarneId === quarneId)
                    return g.nodeModelForIndex(i)
            }
            return null
        }

        function initTestCase() {
            tryVerify(function () { return backend.device.isConnected }, 30000, "connected")
            var asked = scriptedPeer.deviceCommands().length
            nodePeer.sendProductProfile({ "combos": [amp], "delay": [delay], "IR": [userIR] })
            var document = JSON.parse(nodePeer.demoPreset())
            // A parallel template, whose split point the signal path shows and lets the user select.
            document.audioGraph.template = "gtrMicParallel"
            var units = [delay, userIR]
            for (var u = 0; u < units.length; ++u)
                document.audioGraph.guitarNodes.G1.push({ nodeId: units[u], nodeType: "dspUnit", QuarneId: units[u],
                                                          dspUnitParameters: { bypass: false, bypassType: "Post" } })
            loads.clear()
            nodePeer.sendPreset(JSON.stringify(document))
            tryVerify(function () {
                return loads.count > 0 && node(delay) !== null && node(userIR) !== null && node("split1") !== null
            }, 20000, "the preset is loaded")
            // The block library asks the device for the block presets of the units offered: the cases that
            // send nothing start once that request is there.
            tryVerify(function () {
                return scriptedPeer.deviceCommands().slice(asked).indexOf("requestAllBlockPresets") >= 0
            }, 10000, "the block presets are asked for")
        }
        // Leaves the demo preset as the other cases of this executable expect it.
        function cleanupTestCase() {
            BlockSelection.node = null
            nodePeer.sendProductProfile({ "combos": [amp] })
            loads.clear()
            nodePeer.sendPreset(nodePeer.demoPreset())
            tryVerify(function () {
                var first = backend.signalChain.guitarGroupModelForIndex(0)
                return loads.count > 0 && first !== null && first.size === 1
            }, 20000, "the demo preset is back")
        }
        function cleanup() {
            PostalService.discardMessage(MailboxEventType.BlockAssignmentConflict)
            tryCompare(snackbar, "showing", false)
        }

        function open(editor, input) {
            var made = createTemporaryQmlObject("import FrontPanelView 1.0; " + editor + " { anchors.fill: parent }",
                                                editors)
            if (input !== undefined)
                mouseClick(findChild(made, "expInput_" + input))
            waitForRendering(made)
            return made
        }
        function chosen(editor, choice) {
            var list = findChild(editor, choice)
            return list.currentIndex >= 0 && list.currentIndex < list.values.length ? list.values[list.currentIndex]
                                                                                    : ""
        }

        // What each picker refuses: the split and mix points never, blocks without a parameter to change or
        // sweep where a parameter is assigned (a user impulse response has none that counts).
        function test_aRefusedBlockPostsTheNoticeAndSendsNothing_data() {
            return [
                { tag: "on/off, a split point", editor: "FootswitchAssignmentEditor", button: "pickSelectedBlockButton",
                  choice: "newBlockChoice", block: "split1", shot: "assignment_pick_refused_split" },
                { tag: "parameter change, a user impulse response", editor: "FootswitchAssignmentEditor",
                  button: "pickSelectedParameterBlockButton", choice: "newParameterBlockChoice", block: userIR },
                { tag: "pedal sweep, a user impulse response", editor: "ExpPedalAssignmentEditor", input: 0,
                  button: "pickSelectedBlockButton", choice: "expBlockChoice", block: userIR,
                  shot: "assignment_pick_refused_sweep" },
                { tag: "toe switch, a split point", editor: "ExpPedalAssignmentEditor", input: 4,
                  button: "pickSelectedToeBlockButton", choice: "toeBlockChoice", block: "split1" }
            ]
        }
        function test_aRefusedBlockPostsTheNoticeAndSendsNothing(data) {
            var editor = open(data.editor, data.input)
            var before = chosen(editor, data.choice)
            verify(before !== "", "a block is chosen to begin with")
            BlockSelection.node = node(data.block)
            verify(BlockSelection.node !== null)
            var sent = scriptedPeer.deviceCommands().length
            var assignments = scriptedPeer.assignmentCommands().length
            var button = findChild(editor, data.button)
            verify(button.visible && button.enabled, data.button)
            var selected = BlockSelection.node
            compare(button.text, "Use " + (selected.nodeName || selected.shortNodeName), "the button names the block by its whole name")
            mouseClick(button)
            tryCompare(snackbar, "showing", true, 5000)
            tryCompare(findChild(snackbar, "snackbarText"), "text", refusal, 5000)
            compare(chosen(editor, data.choice), before, "the choice stays")
            compare(scriptedPeer.deviceCommands().slice(sent), [], "nothing reached the device")
            compare(scriptedPeer.assignmentCommands().length, assignments)
            if (data.shot) {
                tryCompare(findChild(snackbar, "snackbar"), "opacity", 1)
                saveScreenshot(scene, data.shot)
            }
        }

        // A block the filters take becomes the choice, without a notice, and the next function names it.
        function test_anAcceptedBlockBecomesTheChoice_data() {
            return [
                { tag: "on/off, the delay", editor: "FootswitchAssignmentEditor", button: "pickSelectedBlockButton",
                  choice: "newBlockChoice", block: delay, add: "add_onOff", command: "set 0 1",
                  check: function (sent) { compare(sent.nodes[0].nodeId, delay) } },
                { tag: "parameter change, the delay", editor: "FootswitchAssignmentEditor",
                  button: "pickSelectedParameterBlockButton", choice: "newParameterBlockChoice", block: delay,
                  add: "add_paramChange", command: "set 0 1",
                  check: function (sent) { compare(sent.nodeId, delay) } },
                { tag: "toe switch, a user impulse response", editor: "ExpPedalAssignmentEditor", input: 4,
                  button: "pickSelectedToeBlockButton", choice: "toeBlockChoice", block: userIR,
                  add: "addToeBlockButton", command: "add-exp 4",
                  check: function (sent) { compare([sent.func, sent.nodeId], ["on-off", userIR]) } }
            ]
        }
        function test_anAcceptedBlockBecomesTheChoice(data) {
            var editor = open(data.editor, data.input)
            BlockSelection.node = node(data.block)
            mouseClick(findChild(editor, data.button))
            tryCompare(findChild(editor, data.choice), "currentIndex",
                       findChild(editor, data.choice).values.indexOf(BlockSelection.node.nodeName), 5000)
            verify(findChild(editor, data.choice).currentIndex > 0, "not the first block, which was chosen anyway")
            compare(snackbar.showing, false, "no notice")
            var assignments = scriptedPeer.assignmentCommands().length
            var documents = scriptedPeer.assignmentFunctionDocuments().length
            mouseClick(findChild(editor, data.add))
            tryVerify(function () { return scriptedPeer.assignmentCommands().length > assignments }, 5000, data.add)
            compare(scriptedPeer.assignmentCommands().slice(assignments), [data.command])
            data.check(JSON.parse(scriptedPeer.assignmentFunctionDocuments()[documents]))
        }
    }
}
