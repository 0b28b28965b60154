import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import FrontPanelView 1.0

// Assignment edits against a device that answers as the hardware does, or not at all: what the device has
// not reported yet waits dimmed where it was asked for, what it never reports goes back with a note where
// the user acted, and a value the parameter refuses is never added.
Item {
    id: scene
    width: 1000
    height: 760

    SignalSpy {
        id: loads
        target: backend.signalChain
        signalName: "signalChainLoaded"
    }

    ViewTestCase {
        name: "AssignmentConfirmations"

        function waitForThePreset() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            tryVerify(function() { return backend.signalChain.presetName.length > 0 }, 20000, "a preset is loaded")
        }
        function row(editor, name) {
            tryVerify(function() { return findChild(editor, name) !== null }, 5000, name)
            return findChild(editor, name)
        }
        function commandsSince(before) { return scriptedPeer.assignmentCommands().slice(before) }
        function lastDocument() {
            var documents = scriptedPeer.assignmentFunctionDocuments()
            return documents[documents.length - 1]
        }
        function device(text) { verify(scriptedPeer.sendDeviceText(text), text) }
        function deviceStores(footswitch, index, document) {
            device("presetMessage { setFootswitchAssignment { footswitchAddress: " + footswitch + " functionIndex: "
                   + index + " functionJson: " + JSON.stringify(document) + " } }")
        }
        function deviceClears(footswitch, index) {
            device("presetMessage { clearFootswitchAssignment { footswitchAddress: " + footswitch
                   + " functionIndex: " + index + " } }")
        }

        // A test that holds the waits and fails half-way must not leave the next one held.
        function cleanup() { releaseWatches() }

        // An Add the device does not answer waits in the first empty row and then goes back, with the note
        // at its own form; one it answers is listed as assigned. A removal likewise, with the note in its row.
        function test_footswitchAddAndRemoveFollowTheDevice() {
            holdWatches()
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; FootswitchAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            tryCompareNamed(editor, "footswitchFunction_0", "text", "ON/OFF", 20000)
            tryCompareNamed(editor, "footswitchFunction_1", "text", "Empty", 5000)
            compare(findChild(editor, "assignedCountText").text, "1 function assigned")
            compare(findChild(editor, "assignmentsUnservedLine").visible, false, "the hardware assigns")

            // A scene to put on the footswitch.
            scriptedPeer.sendSceneList(["Verse"])
            tryCompare(findChild(editor, "add_scene"), "enabled", true, 5000)
            var before = scriptedPeer.assignmentCommands().length
            mouseClick(findChild(editor, "add_scene"))
            // Waiting from the click on: a busy machine may take the watch's time to carry the command.
            var added = findChild(editor, "footswitchFunction_1")
            compare(added.pending, true)
            compare(added.text, "Scene", "the new function in its place")
            compare(added.assigned, false, "not drawn as assigned")
            compare(added.enabled, false, "drawn dimmed")
            compare(findChild(editor, "functionRowDetail_1").text, "Waiting for the device")
            compare(findChild(editor, "assignedCountText").text, "1 function assigned")
            saveScreenshot(editor, "footswitch_add_pending")
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(commandsSince(before), ["set 0 1"])

            var note = findChild(editor, "sceneFormNote")
            var noteY = note.mapToItem(editor, 0, 0).y
            var addY = findChild(editor, "add_scene").mapToItem(editor, 0, 0).y
            runOutWatches()
            tryCompare(note, "text", "Not confirmed by the device", 10000)
            compare(added.pending, false)
            compare(added.text, "Empty", "back to what the device holds")
            compare(findChild(editor, "onOffFormNote").text, "", "said only where the user acted")
            compare(findChild(editor, "add_scene").mapToItem(editor, 0, 0).y, addY, "the note moves nothing")
            compare(note.mapToItem(editor, 0, 0).y, noteY)
            saveScreenshot(editor, "footswitch_add_unconfirmed")

            // Answered: the device stores what was sent and reports it.
            before = scriptedPeer.assignmentCommands().length
            mouseClick(findChild(editor, "add_ampControl1"))
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(commandsSince(before), ["set 0 1"])
            compare(JSON.parse(lastDocument()).func, "ampcontrol1")
            compare(note.text, "", "a new request starts afresh")
            deviceStores(0, 1, lastDocument())
            tryCompareNamed(editor, "footswitchFunction_1", "text", "AMP CONTROL 1", 5000)
            var assigned = findChild(editor, "footswitchFunction_1")
            compare(assigned.assigned, true)
            tryCompare(assigned, "pending", false, 5000)
            compare(findChild(editor, "assignedCountText").text, "2 functions assigned")
            compare(findChild(editor, "plainFormNote").text, "")
            saveScreenshot(editor, "footswitch_add_confirmed")

            // A removal the device does not answer leaves the function where it was, with the note in its row.
            before = scriptedPeer.assignmentCommands().length
            mouseClick(findChild(editor, "removeFunctionButton_1"))
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(commandsSince(before), ["clear 0 1"])
            tryCompare(assigned, "pending", true, 5000)
            compare(assigned.text, "AMP CONTROL 1", "still the device's function")
            runOutWatches()
            tryCompare(findChild(editor, "functionRowDetail_1"), "text", "Not confirmed by the device", 10000)
            compare(assigned.enabled, true)
            saveScreenshot(editor, "footswitch_remove_unconfirmed")

            // Answered this time.
            before = scriptedPeer.assignmentCommands().length
            mouseClick(findChild(editor, "removeFunctionButton_1"))
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            deviceClears(0, 1)
            tryCompareNamed(editor, "footswitchFunction_1", "text", "Empty", 5000)
            tryCompare(findChild(editor, "assignedCountText"), "text", "1 function assigned", 5000)
            compare(findChild(editor, "functionRowDetail_1").text, "")
        }

        // Clearing a footswitch dims its functions until the device reports them gone; unanswered, they stay
        // with the note beside the Clear.
        function test_footswitchClearFollowsTheDevice() {
            holdWatches()
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; FootswitchAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            var first = row(editor, "footswitchFunction_0")
            tryCompare(first, "text", "ON/OFF", 20000)
            var note = findChild(editor, "clearNote")

            var before = scriptedPeer.assignmentCommands().length
            mouseClick(findChild(editor, "clearFootswitchButton"))
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(commandsSince(before), ["clear 0 0"])
            tryCompare(first, "pending", true, 5000)
            compare(first.enabled, false, "drawn dimmed")
            runOutWatches()
            tryCompare(note, "text", "Not confirmed by the device", 10000)
            compare(first.pending, false)
            compare(first.text, "ON/OFF", "still the device's function")
            compare(first.enabled, true)
            saveScreenshot(editor, "footswitch_clear_unconfirmed")

            before = scriptedPeer.assignmentCommands().length
            mouseClick(findChild(editor, "clearFootswitchButton"))
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(note.text, "")
            deviceClears(0, 0)
            tryCompareNamed(editor, "footswitchFunction_0", "text", "Empty", 5000)
            compare(findChild(editor, "assignedCountText").text, "0 functions assigned")
            compare(note.text, "")

            // The demo preset again, with its function, as the other cases expect it.
            loads.clear()
            nodePeer.sendPreset(nodePeer.demoPreset())
            tryVerify(function() { return loads.count > 0 }, 20000, "the preset is loaded again")
            tryCompareNamed(editor, "footswitchFunction_0", "text", "ON/OFF", 20000)
        }

        // A function's label shows as typed while the device has not answered; never answered, the function
        // goes back to the device's label with the note above its settings; answered, it keeps the new one.
        function test_footswitchSettingsEditsFollowTheDevice() {
            holdWatches()
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; FootswitchAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            tryCompareNamed(editor, "footswitchFunction_0", "text", "ON/OFF", 20000)
            mouseClick(findChild(editor, "footswitchFunction_0"))
            var settings = findChild(editor, "functionSettings")
            tryCompare(settings, "visible", true, 5000)
            var fn = editor.selectedFunction
            var label = findChild(settings, "labelField")
            var note = findChild(editor, "settingsNote")
            var deviceLabel = fn.label
            var type = function(text) {
                label.forceActiveFocus()
                label.selectAll()
                keyClick(Qt.Key_Delete)
                for (var c = 0; c < text.length; ++c)
                    keyClick(text.charAt(c))
                keyClick(Qt.Key_Return)
            }

            var before = scriptedPeer.assignmentCommands().length
            type("lead")
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(commandsSince(before), ["set 0 0"])
            compare(JSON.parse(lastDocument()).customLabel, "LEAD")
            compare(fn.label, "LEAD", "shown as asked while the device has not answered")
            compare(note.text, "")
            runOutWatches()
            tryCompare(note, "text", "Not confirmed by the device", 10000)
            compare(fn.label, deviceLabel, "back to the device's label")
            compare(label.text, deviceLabel)
            compare(commandsSince(before).length, 1, "going back sends nothing")
            saveScreenshot(editor, "footswitch_settings_unconfirmed")

            before = scriptedPeer.assignmentCommands().length
            type("solo")
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(note.text, "", "a new edit starts afresh")
            deviceStores(0, 0, lastDocument())
            tryCompare(fn, "reports", 1, 5000)
            compare(fn.label, "SOLO")
            compare(note.text, "")
            // The label changed on the device itself, as the other cases expect it.
            var restored = JSON.parse(lastDocument())
            restored.customLabel = deviceLabel
            deviceStores(0, 0, JSON.stringify(restored))
            tryCompare(fn, "reports", 2, 5000)
            compare(fn.label, deviceLabel)
        }

        // Leaving a function's form while its edit waits (for another footswitch or another page) leaves the
        // wait running: unanswered, the function goes back to the device's label all the same, and the note
        // is there on coming back; answered meanwhile, the new label stays without a note.
        function test_footswitchSettingsEditOutlivesLeavingTheForm_data() {
            return [ { tag: "another footswitch", leave: "assignmentFootswitch_1", back: "assignmentFootswitch_0" },
                     { tag: "another page", leave: "assignmentPage_1", back: "assignmentPage_0" } ]
        }
        function test_footswitchSettingsEditOutlivesLeavingTheForm(data) {
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; FootswitchAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            tryCompareNamed(editor, "footswitchFunction_0", "text", "ON/OFF", 20000)
            var list = editor.functions
            var note = findChild(editor, "settingsNote")
            var edit = function(text) {
                mouseClick(findChild(editor, "footswitchFunction_0"))
                var settings = findChild(editor, "functionSettings")
                tryCompare(settings, "visible", true, 5000)
                var label = findChild(settings, "labelField")
                label.forceActiveFocus()
                label.selectAll()
                keyClick(Qt.Key_Delete)
                for (var c = 0; c < text.length; ++c)
                    keyClick(text.charAt(c))
                keyClick(Qt.Key_Return)
                return editor.selectedFunction
            }
            var leaveAndComeBack = function() {
                mouseClick(findChild(editor, data.leave))
                verify(editor.functions !== list, "another footswitch's functions are shown")
                compare(note.text, "", "the other footswitch has nothing unconfirmed")
                return function() {
                    mouseClick(findChild(editor, data.back))
                    compare(editor.functions, list, "the footswitch is shown again")
                }
            }
            // The wait is held until the test lets it run out.
            list.setConfirmationTimeout(600000)

            var before = scriptedPeer.assignmentCommands().length
            var fn = edit("lead")
            var deviceLabel = ""
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(commandsSince(before), ["set 0 0"])
            compare(fn.label, "LEAD")
            var comeBack = leaveAndComeBack()
            compare(list.settingsPending, true, "still waiting with the form left")
            list.setConfirmationTimeout(0)
            tryCompare(list, "settingsUnconfirmed", true, 5000)
            verify(fn.label !== "LEAD", "back to the device's label, unseen")
            deviceLabel = fn.label
            comeBack()
            compare(note.text, "Not confirmed by the device", "the outcome is there on coming back")
            compare(editor.functions.firstFunction.label, deviceLabel)
            compare(findChild(editor, "footswitchFunction_0").text.indexOf("LEAD"), -1)
            saveScreenshot(editor, "footswitch_settings_unconfirmed_after_leaving_" + data.tag.replace(" ", "_"))

            // Answered while the form is left: the new label stays, without a note.
            list.setConfirmationTimeout(600000)
            before = scriptedPeer.assignmentCommands().length
            fn = edit("solo")
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(note.text, "", "a new edit starts afresh")
            comeBack = leaveAndComeBack()
            var reports = fn.reports
            deviceStores(0, 0, lastDocument())
            tryCompare(fn, "reports", reports + 1, 5000)
            compare(list.settingsPending, false)
            list.setConfirmationTimeout(0)
            comeBack()
            compare(fn.label, "SOLO")
            compare(note.text, "")
            list.setConfirmationTimeout(3000)

            // The demo preset again, with new function objects, as the other cases expect them.
            loads.clear()
            nodePeer.sendPreset(nodePeer.demoPreset())
            tryVerify(function() { return loads.count > 0 }, 20000, "the preset is loaded again")
            tryVerify(function() { return editor.functions.firstFunction !== fn }, 20000, "the functions are new")
            tryCompareNamed(editor, "footswitchFunction_0", "text", "ON/OFF", 20000)
        }

        // A pedal's Add waits below the input's functions and goes back with the note at the Adds when the
        // device does not answer; answered, it is listed.
        function test_pedalAddFollowsTheDevice() {
            holdWatches()
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; ExpPedalAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            var list = findChild(editor, "expFunctionsList")
            tryCompare(list, "count", 1, 20000)
            var pending = findChild(editor, "expPendingFunction")
            var note = findChild(editor, "expAddNote")
            compare(pending.visible, false)

            var before = scriptedPeer.assignmentCommands().length
            mouseClick(findChild(editor, "addMidiCcButton"))
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(commandsSince(before), ["add-exp 0"])
            tryCompare(pending, "visible", true, 5000)
            compare(pending.text, "MIDI CC")
            compare(list.count, 1, "nothing listed before the device says so")
            saveScreenshot(editor, "exp_pedal_add_pending")
            runOutWatches()
            tryCompare(note, "text", "Not confirmed by the device", 10000)
            compare(pending.visible, false)
            compare(list.count, 1)
            saveScreenshot(editor, "exp_pedal_add_unconfirmed")

            before = scriptedPeer.assignmentCommands().length
            mouseClick(findChild(editor, "addMidiCcButton"))
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(note.text, "")
            var documents = scriptedPeer.assignmentFunctionDocuments()
            device("presetMessage { expPedalAssignmentAdded { expPedalTypeEnum: 0 expPedalFuncJson: "
                   + JSON.stringify(documents[documents.length - 1]) + " } }")
            tryCompare(list, "count", 2, 5000)
            tryCompare(pending, "visible", false, 5000)
            verify(findChild(editor, "expFunction_1").text.indexOf("MIDI CC") === 0)
            compare(note.text, "")
            saveScreenshot(editor, "exp_pedal_add_confirmed")

            device("presetMessage { expPedalAssignmentRemoved { expPedalTypeEnum: 0 functionIndex: 1 } }")
            tryCompare(list, "count", 1, 5000)
        }

        // A pedal's MIDI number waits for the device's report; never answered, the field shows the device's
        // number with the note above the settings; answered, it shows the new one.
        function test_pedalSettingsEditsFollowTheDevice() {
            holdWatches()
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; ExpPedalAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            mouseClick(findChild(editor, "expInput_2")) // MIDI Exp 1
            var list = findChild(editor, "expFunctionsList")
            tryCompare(list, "count", 1, 20000)
            mouseClick(findChild(editor, "expFunction_0"))
            tryCompare(findChild(editor, "expFunctionSettings"), "visible", true, 5000)
            var fn = editor.selectedFunction
            var deviceCc = fn.cc
            var input = findChild(findChild(editor, "expCcField"), "numberInput")
            var note = findChild(editor, "expSettingsNote")
            compare(input.text, String(deviceCc))
            var type = function(text) {
                input.forceActiveFocus()
                input.selectAll()
                keyClick(Qt.Key_Delete)
                for (var c = 0; c < text.length; ++c)
                    keyClick(text.charAt(c))
                keyClick(Qt.Key_Return)
            }

            var before = scriptedPeer.assignmentCommands().length
            type("11")
            // Waiting from the edit on: a busy machine may take the watch's time to carry the command.
            compare(fn.cc, deviceCc, "the function holds what the device reported")
            compare(editor.settingsPending, true)
            compare(note.text, "")
            compare(input.text, "11", "the number asked for, while it waits")
            compare(findChild(editor, "expCcField").pending, true)
            verify(input.opacity < 1, "drawn as waiting")
            saveScreenshot(editor, "exp_pedal_settings_pending")
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(commandsSince(before), ["change-exp 2 0"])
            runOutWatches()
            tryCompare(note, "text", "Not confirmed by the device", 10000)
            compare(input.text, String(deviceCc), "the device's number again")
            compare(fn.cc, deviceCc)
            compare(findChild(editor, "expCcField").pending, false)
            compare(input.opacity, 1)
            saveScreenshot(editor, "exp_pedal_settings_unconfirmed")

            before = scriptedPeer.assignmentCommands().length
            type("12")
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(note.text, "", "a new edit starts afresh")
            var document = lastDocument()
            device("presetMessage { expPedalAssignmentChanged { expPedalTypeEnum: 2 functionIndex: 0 functionJson: "
                   + JSON.stringify(document) + " } }")
            tryCompare(fn, "cc", 12, 5000)
            tryCompare(editor, "settingsPending", false, 5000)
            compare(input.text, "12")
            compare(note.text, "")
            // The number changed back on the device itself, as the other cases expect it.
            var restored = JSON.parse(document)
            restored.cc = deviceCc
            device("presetMessage { expPedalAssignmentChanged { expPedalTypeEnum: 2 functionIndex: 0 functionJson: "
                   + JSON.stringify(JSON.stringify(restored)) + " } }")
            tryCompare(fn, "cc", deviceCc, 5000)
        }

        // The line that says why a sweep's end is refused takes room kept for it: nothing beside or below the
        // field moves when it appears.
        function test_aRefusalLineMovesNothing() {
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; ExpPedalAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            var list = findChild(editor, "expFunctionsList")
            tryCompare(list, "count", 1, 20000)
            tryVerify(function() {
                var first = findChild(editor, "expFunction_0")
                return first !== null && first.fn !== null && first.fn.parameterId !== undefined
            }, 5000, "the sweep")
            mouseClick(findChild(editor, "expFunction_0"))
            var heel = findChild(editor, "expHeelValue")
            tryCompare(heel, "visible", true, 5000)
            tryVerify(function() { return editor.selectedParameter !== null }, 5000, "the swept parameter")
            waitForRendering(editor)
            var watched = ["expToeValue", "expTaperChoice", "expBlockChoice", "addMidiCcButton", "expFunction_0"]
            var places = watched.map(function(name) { return findChild(editor, name).mapToItem(editor, 0, 0) })
            var input = findChild(heel, "valueInput")
            var refused = String(editor.selectedParameter.maxPosition * 10)
            var before = scriptedPeer.assignmentCommands().length
            input.forceActiveFocus()
            input.selectAll()
            keyClick(Qt.Key_Delete)
            for (var c = 0; c < refused.length; ++c)
                keyClick(refused.charAt(c))
            keyClick(Qt.Key_Return)
            tryCompare(findChild(heel, "valueProblem"), "visible", true, 5000)
            waitForRendering(editor)
            for (var i = 0; i < watched.length; ++i) {
                var now = findChild(editor, watched[i]).mapToItem(editor, 0, 0)
                compare([now.x, now.y], [places[i].x, places[i].y], watched[i] + " stays where it was")
            }
            compare(commandsSince(before), [], "nothing sent")
            saveScreenshot(editor, "exp_pedal_refusal_in_its_room")
        }

        // While the on or off value holds a value the parameter refuses, typed or still being typed, the
        // parameter change cannot be added and nothing is sent; the form says why.
        function test_aRefusedValueIsNotAdded() {
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; FootswitchAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            tryCompareNamed(editor, "footswitchFunction_1", "text", "Empty", 20000)
            tryVerify(function() { return editor.parameter !== null }, 5000, "a parameter to change")
            var add = findChild(editor, "add_paramChange")
            tryCompare(add, "enabled", true, 5000)
            var parameter = editor.parameter
            var refused = String(parameter.maxPosition * 10)
            var problem = parameter.typedValueProblem(refused)
            verify(problem !== "", "out of range")

            var cases = [{ field: "newOnValue", finished: false }, { field: "newOnValue", finished: true },
                         { field: "newOffValue", finished: false }, { field: "newOffValue", finished: true }]
            for (var i = 0; i < cases.length; ++i) {
                var tag = cases[i].field + (cases[i].finished ? ", typed" : ", being typed")
                var input = findChild(findChild(editor, cases[i].field), "valueInput")
                var shown = input.text
                mouseClick(input)
                input.selectAll()
                keyClick(Qt.Key_Delete)
                for (var c = 0; c < refused.length; ++c)
                    keyClick(refused.charAt(c))
                if (cases[i].finished)
                    keyClick(Qt.Key_Return)
                tryCompare(add, "enabled", false, 5000)
                compare(findChild(editor, "paramChangeFormNote").text, problem, tag)
                if (i === 0)
                    saveScreenshot(editor, "footswitch_param_change_refused")
                var before = scriptedPeer.assignmentCommands().length
                mouseClick(add)
                keyClick(Qt.Key_Return)
                compare(commandsSince(before), [], tag + ": nothing sent")
                // An accepted value lets it be added again, with what the field shows.
                input.selectAll()
                keyClick(Qt.Key_Delete)
                for (c = 0; c < shown.length; ++c)
                    keyClick(shown.charAt(c))
                tryCompare(add, "enabled", true, 5000)
            }

            // A value still being typed is taken as it stands.
            input = findChild(findChild(editor, "newOnValue"), "valueInput")
            var accepted = String(parameter.minPosition + (parameter.maxPosition - parameter.minPosition) / 2)
            mouseClick(input)
            input.selectAll()
            keyClick(Qt.Key_Delete)
            for (c = 0; c < accepted.length; ++c)
                keyClick(accepted.charAt(c))
            var documents = scriptedPeer.assignmentFunctionDocuments().length
            before = scriptedPeer.assignmentCommands().length
            mouseClick(add)
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(commandsSince(before), ["set 0 1"])
            var sent = JSON.parse(scriptedPeer.assignmentFunctionDocuments()[documents])
            compare(sent.func, "param")
            fuzzyCompare(sent.valueA, parameter.wireValueOfTypedValue(accepted), 1e-4, "the on value typed")
        }
    }
}
