import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import FrontPanelView 1.0

// The values the assignment editors keep for a block's parameter, shown and typed in the parameter's unit
// and checked against its range, and the blocks and scenes the editors offer, against the scripted peer
// (which offers the units and loads the preset with its assignments).
Item {
    id: scene
    width: 1000
    height: 640

    SignalSpy {
        id: loads
        target: backend.signalChain
        signalName: "signalChainLoaded"
    }

    ViewTestCase {
        id: testCase
        name: "AssignmentValues"

        readonly property string amp: "ACD_KV30Brilliant"
        readonly property string delay: "ACD_BoilerPlateMono"
        readonly property string userIR: "ACD_UserIRZQV"

        function commandsSince(before) { return scriptedPeer.assignmentCommands().slice(before) }
        function documentsSince(before) {
            return scriptedPeer.assignmentFunctionDocuments().slice(before).map(function (t) { return JSON.parse(t) })
        }
        function delayNode() {
            var g = backend.signalChain.guitarGroupModelForIndex(0)
            for (var i = 0; g && i < g.size; ++i) {
                if (g.nodeModelForIndex(i).quarneId === delay)
                    return g.nodeModelForIndex(i)
            }
            return null
        }

        // The demo preset with a delay and a user impulse response behind the amp, the first pedal sweeping
        // the delay's low cut from `heel` to `toe` and the second footswitch changing it between `off` and `on`
        // (wire values). The profile sent first may load the chain once more before the preset comes: a case
        // waits for its own assignment (told by its values) to be listed before it opens it.
        function loadPreset(heel, toe, off, on) {
            tryVerify(function () { return backend.device.isConnected }, 30000, "connected")
            nodePeer.sendProductProfile({ "combos": [amp], "delay": [delay], "IR": [userIR] })
            var document = JSON.parse(nodePeer.demoPreset())
            var units = [delay, userIR]
            for (var u = 0; u < units.length; ++u)
                document.audioGraph.guitarNodes.G1.push({ nodeId: units[u], nodeType: "dspUnit", QuarneId: units[u],
                                                          dspUnitParameters: { bypass: false, bypassType: "Post" } })
            if (heel !== undefined)
                document.exp.exp1 = [{ func: "param", nodeId: delay, paramId: "lowcut", valueType: "float",
                                       toe: toe, heel: heel, taper: "t50", autoOn: false, groupId: "G1" }]
            if (off !== undefined)
                document.ftsw[1] = [{ func: "param", groupId: "G1", nodeId: delay, parameterId: "lowcut",
                                      valueA: on, valueB: off, valueType: 2, colorA: 3, colorB: 0,
                                      customLabel: "", switchType: 0, isActive: true }]
            loads.clear()
            nodePeer.sendPreset(JSON.stringify(document))
            tryVerify(function () {
                var first = backend.signalChain.guitarGroupModelForIndex(0)
                return loads.count > 0 && first !== null && first.size === 3 && delayNode() !== null
            }, 20000, "the preset is loaded")
        }
        // Leaves the demo preset as the other cases of this executable expect it.
        function cleanupTestCase() {
            nodePeer.sendProductProfile({ "combos": [amp] })
            loads.clear()
            nodePeer.sendPreset(nodePeer.demoPreset())
            tryVerify(function () {
                var first = backend.signalChain.guitarGroupModelForIndex(0)
                return loads.count > 0 && first !== null && first.size === 1
            }, 20000, "the demo preset is back")
        }
        function lowCut() { return delayNode().parametersModel.parameterById("lowcut") }

        // A sweep's heel and toe in Hz: typed values inside the range and at its bounds go to the device as
        // the wire values the parameter gives; values outside it, or not in Hz, are refused with a line
        // saying why, and nothing is sent.
        function test_pedalHeelAndToeInTheDisplayUnit() {
            tryVerify(function () { return backend.device.isConnected }, 30000, "connected")
            nodePeer.sendProductProfile({ "combos": [amp], "delay": [delay], "IR": [userIR] })
            loadPreset()
            var parameter = lowCut()
            verify(parameter !== null)
            compare(parameter.units, "Hz")
            compare(parameter.rangeText(), "20 to 1000 Hz")
            loadPreset(parameter.wireValueOfTypedValue("100"), parameter.wireValueOfTypedValue("800"))
            parameter = lowCut()

            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; ExpPedalAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            var list = findChild(editor, "expFunctionsList")
            tryCompare(list, "count", 1, 20000)
            tryVerify(function () {
                var row = findChild(editor, "expFunction_0")
                return row !== null && row.fn !== null && row.fn.parameterId !== undefined
                       && Math.abs(Number(row.fn.toe) - parameter.wireValueOfTypedValue("800")) < 1e-4
            }, 10000, "the sweep is listed")
            mouseClick(findChild(editor, "expFunction_0"))
            var heel = findChild(editor, "expHeelValue")
            var toe = findChild(editor, "expToeValue")
            tryCompare(heel, "visible", true, 5000)
            tryCompare(findChild(heel, "valueInput"), "text", "100", 5000)
            compare(findChild(toe, "valueInput").text, "800")
            compare(findChild(toe, "valueUnits").text, "Hz")
            verify(!findChild(editor, "expHeelField").visible, "a sweep's ends are not typed as wire numbers")

            var cases = [
                { typed: "250", sent: "250" }, { typed: "250 Hz", sent: "250" }, { typed: "20", sent: "20" },
                { typed: "1000 Hz", sent: "1000" },
                { typed: "19", problem: "19 Hz is outside the parameter's range, 20 to 1000 Hz." },
                { typed: "1500 Hz", problem: "1500 Hz is outside the parameter's range, 20 to 1000 Hz." },
                { typed: "250 ms", problem: "Enter a number from 20 to 1000 Hz." }
            ]
            var input = findChild(toe, "valueInput")
            for (var i = 0; i < cases.length; ++i) {
                var c = cases[i]
                var before = scriptedPeer.assignmentCommands().length
                var documents = scriptedPeer.assignmentFunctionDocuments().length
                input.forceActiveFocus()
                input.selectAll()
                keyClick(Qt.Key_Backspace)
                typeText(c.typed)
                keyClick(Qt.Key_Return)
                if (c.sent !== undefined) {
                    tryVerify(function () { return commandsSince(before).length === 1 }, 5000, c.typed)
                    compare(commandsSince(before), ["change-exp 0 0"], c.typed)
                    var sent = documentsSince(documents)
                    compare(sent.length, 1)
                    fuzzyCompare(sent[0].toe, parameter.wireValueOfTypedValue(c.sent), 1e-4, c.typed)
                    compare(findChild(toe, "valueProblem").visible, false, c.typed)
                } else {
                    tryCompare(findChild(toe, "valueProblem"), "text", c.problem, 5000)
                    verify(findChild(toe, "valueProblem").visible)
                    compare(commandsSince(before).length, 0, c.typed + " is not sent")
                    if (i === cases.length - 2)
                        saveScreenshot(editor, "exp_pedal_toe_out_of_range")
                }
            }
        }

        // A parameter change's off and on values are shown and typed in the parameter's unit.
        function test_parameterChangeValuesInTheDisplayUnit() {
            loadPreset()
            var parameter = lowCut()
            loadPreset(undefined, undefined, parameter.wireValueOfTypedValue("40"), parameter.wireValueOfTypedValue("600"))
            parameter = lowCut()
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; FootswitchAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            clickSettled(findChild(editor, "assignmentFootswitch_1"))
            tryVerify(function () {
                var row = findChild(editor, "footswitchFunction_0")
                return row !== null && row.fn !== null && row.fn.parameter !== undefined
                       && Math.abs(Number(row.fn.activeValue) - parameter.wireValueOfTypedValue("600")) < 1e-4
            }, 20000, "the parameter change is listed")
            mouseClick(findChild(editor, "footswitchFunction_0"))
            var settings = findChild(editor, "functionSettings")
            tryCompare(settings, "visible", true, 5000)
            var on = findChild(settings, "activeValueInput")
            var off = findChild(settings, "inactiveValueInput")
            tryCompare(findChild(on, "valueInput"), "text", "600", 5000)
            compare(findChild(off, "valueInput").text, "40")

            var before = scriptedPeer.assignmentCommands().length
            var documents = scriptedPeer.assignmentFunctionDocuments().length
            var input = findChild(on, "valueInput")
            input.forceActiveFocus()
            input.selectAll()
            keyClick(Qt.Key_Backspace)
            typeText("2000")
            keyClick(Qt.Key_Return)
            tryCompare(findChild(on, "valueProblem"), "text", "2000 Hz is outside the parameter's range, 20 to 1000 Hz.", 5000)
            compare(commandsSince(before).length, 0, "nothing is sent")
            saveScreenshot(editor, "footswitch_param_change_out_of_range")
            input.selectAll()
            keyClick(Qt.Key_Backspace)
            typeText("900 Hz")
            keyClick(Qt.Key_Return)
            tryVerify(function () { return commandsSince(before).length === 1 }, 5000, "the change is sent")
            compare(commandsSince(before), ["set 1 0"])
            var sent = documentsSince(documents)
            fuzzyCompare(sent[0].valueA, parameter.wireValueOfTypedValue("900"), 1e-4)
            fuzzyCompare(sent[0].valueB, parameter.wireValueOfTypedValue("40"), 1e-4)
            verify(!findChild(on, "valueProblem").visible)
        }

        // A list parameter's values are picked by their names: the delay's type from Digital to Tape.
        function test_parameterChangeOfAListByName() {
            loadPreset()
            var document = JSON.parse(nodePeer.demoPreset())
            document.audioGraph.guitarNodes.G1.push({ nodeId: delay, nodeType: "dspUnit", QuarneId: delay,
                                                      dspUnitParameters: { bypass: false, bypassType: "Post" } })
            document.ftsw[1] = [{ func: "param", groupId: "G1", nodeId: delay, parameterId: "type", valueA: 1,
                                  valueB: 0, valueType: 1, colorA: 3, colorB: 0, customLabel: "", switchType: 0,
                                  isActive: true }]
            loads.clear()
            nodePeer.sendPreset(JSON.stringify(document))
            tryVerify(function () { return loads.count > 0 && delayNode() !== null }, 20000, "the preset is loaded")
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; FootswitchAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            clickSettled(findChild(editor, "assignmentFootswitch_1"))
            tryVerify(function () {
                var row = findChild(editor, "footswitchFunction_0")
                return row !== null && row.fn !== null && row.fn.parameter !== undefined && Number(row.fn.activeValue) === 1
            }, 20000, "the parameter change is listed")
            mouseClick(findChild(editor, "footswitchFunction_0"))
            var settings = findChild(editor, "functionSettings")
            tryCompare(settings, "visible", true, 5000)
            var on = findChild(settings, "activeValueInput")
            var choice = findChild(on, "valueChoice")
            tryCompare(choice, "visible", true, 5000)
            verify(!findChild(on, "valueInput").visible, "a list's value is not typed")
            var combo = findChild(choice, "choiceCombo")
            compare(combo.displayText, "Analog")
            compare(findChild(findChild(settings, "inactiveValueInput"), "choiceCombo").displayText, "Digital")
            var before = scriptedPeer.assignmentCommands().length
            var documents = scriptedPeer.assignmentFunctionDocuments().length
            combo.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryVerify(function () { return combo.popup.opened }, 5000, "the list opens")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryVerify(function () { return commandsSince(before).length === 1 }, 5000, "the change is sent")
            compare(commandsSince(before), ["set 1 0"])
            compare(documentsSince(documents)[0].valueA, 2, "Tape, by its place in the list")
            saveScreenshot(editor, "footswitch_param_change_list_value")
        }

        // The pickers offer what the assignment filters allow: a user impulse response has no parameter to
        // sweep or change, while the toe switch and an on/off function switch any block; the preset's scenes are
        // offered by their names, and only those it has.
        function test_pickersFollowTheFiltersAndSceneNames() {
            loadPreset()
            var pedals = createTemporaryQmlObject("import FrontPanelView 1.0; ExpPedalAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            var names = function (name) { return findChild(pedals, name).values }
            tryVerify(function () { return names("expBlockChoice").length === 2 }, 10000, "two blocks to sweep")
            var ampName = backend.signalChain.guitarGroupModelForIndex(0).nodeModelForIndex(0).nodeName
            compare(names("expBlockChoice"), [ampName, delayNode().nodeName])
            mouseClick(findChild(pedals, "expInput_4")) // the toe switch
            tryVerify(function () { return names("toeBlockChoice").length === 3 }, 10000, "every block to switch")
            saveScreenshot(pedals, "exp_pedal_block_pickers")

            var footswitches = createTemporaryQmlObject("import FrontPanelView 1.0; FootswitchAssignmentEditor { anchors.fill: parent }",
                                                        scene)
            tryVerify(function () { return findChild(footswitches, "newParameterBlockChoice").values.length === 2 }, 10000)
            compare(findChild(footswitches, "newBlockChoice").values.length, 3)
            // Only the scenes the preset has: with its base scene alone there is none to offer, and Add scene
            // sends nothing.
            var sceneChoice = findChild(footswitches, "newSceneChoice")
            scriptedPeer.sendSceneList([])
            tryVerify(function () { return sceneChoice.values.length === 0 }, 10000, "no scene offered")
            compare(findChild(footswitches, "add_scene").enabled, false)
            var sent = scriptedPeer.assignmentFunctionDocuments().length
            mouseClick(findChild(footswitches, "add_scene"))
            compare(scriptedPeer.assignmentFunctionDocuments().length, sent, "nothing sent")
            waitForRendering(footswitches)
            saveScreenshot(findChild(footswitches, "sceneForm"), "footswitch_scene_form_without_scenes")
            scriptedPeer.sendSceneList(["Verse", "Chorus", "Solo"])
            tryVerify(function () { return sceneChoice.values[0] === "Verse" }, 10000, "the scenes are named")
            compare(sceneChoice.values, ["Verse", "Chorus", "Solo"])
            compare(findChild(footswitches, "add_scene").enabled, true)
            // The choice follows the list when the scene chosen goes away.
            sceneChoice.choiceRequested(2)
            compare(sceneChoice.currentIndex, 2)
            scriptedPeer.sendSceneList(["Verse"])
            tryVerify(function () { return sceneChoice.values.length === 1 }, 10000)
            compare(sceneChoice.currentIndex, 0)
            scriptedPeer.sendSceneList(["Verse", "Chorus", "Solo"])
            tryVerify(function () { return sceneChoice.values.length === 3 }, 10000)
            saveScreenshot(footswitches, "footswitch_pickers")
        }
    }
}
