import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import FrontPanelView 1.0

// The assignment editors over the current preset of the simulated device, whose footswitch and pedal
// commands the scripted peer reads (the simulated device answers none of them).
Item {
    id: scene
    width: 900
    height: 560

    ViewTestCase {
        name: "AssignmentEditors"

        function waitForThePreset() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            tryVerify(function() { return backend.signalChain.presetName.length > 0 }, 20000, "a preset is loaded")
        }

        // A row of a list, once the list has made it.
        function row(editor, name) {
            tryVerify(function() { return findChild(editor, name) !== null }, 5000, name)
            return findChild(editor, name)
        }

        function commandsSince(before) {
            return scriptedPeer.assignmentCommands().slice(before)
        }

        function test_footswitchFunctionsAreShownAndRemoved() {
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; FootswitchAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            tryCompare(findChild(editor, "footswitchFunction_0"), "text", "ON/OFF", 20000)
            tryCompare(row(editor, "footswitchFunction_1"), "text", "Empty", 5000)
            compare(row(editor, "removeFunctionButton_1").visible, false)
            var before = scriptedPeer.assignmentCommands().length
            mouseClick(findChild(editor, "add_ampControl2"))
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(commandsSince(before), ["set 0 1"], "the function goes into the first empty row")

            mouseClick(findChild(editor, "assignmentFootswitch_2"))
            tryCompare(findChild(editor, "footswitchFunction_0"), "text", "AMP CONTROL 1", 5000)
            saveScreenshot(editor, "footswitch_assignment_editor")

            before = scriptedPeer.assignmentCommands().length
            mouseClick(findChild(editor, "removeFunctionButton_0"))
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(commandsSince(before), ["clear 2 0"])

            mouseClick(findChild(editor, "assignmentFootswitch_4"))
            tryCompare(findChild(editor, "footswitchFunction_0"), "text", "MIDI CC", 5000)
            before = scriptedPeer.assignmentCommands().length
            mouseClick(findChild(editor, "clearFootswitchButton"))
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(commandsSince(before), ["clear 4 0"])
        }

        function documentsSince(before) {
            return scriptedPeer.assignmentFunctionDocuments().slice(before).map(function(text) {
                return JSON.parse(text)
            })
        }

        // Each kind goes into the first empty row of the footswitch with the choices made beside it.
        function test_footswitchFunctionsOfEveryKindAreAdded() {
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; FootswitchAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            tryCompare(row(editor, "footswitchFunction_1"), "text", "Empty", 20000)
            tryVerify(function() { return findChild(editor, "newBlockChoice").values.length > 0 }, 5000, "blocks")
            findChild(editor, "newSceneChoice").choiceRequested(2)
            findChild(editor, "newLooperChoice").choiceRequested(1) // play/stop
            findChild(editor, "newMinField").text = "2"
            findChild(editor, "newMaxField").text = "7"
            var block = findChild(editor, "newBlockChoice").values[0]
            verify(block.length > 0)
            var kinds = [
                { name: "onOff", func: "on-off", check: function(sent) {
                    compare(sent.nodes.length, 1)
                    verify(sent.nodes[0].groupId.length > 0 && sent.nodes[0].nodeId.length > 0)
                } },
                { name: "paramChange", func: "param", check: function(sent) {
                    verify(sent.nodeId.length > 0 && sent.parameterId.length > 0, "a block and a parameter")
                    compare([sent.valueB, sent.valueA], [2, 7], "the off and on values")
                } },
                { name: "scene", func: "scene", check: function(sent) { compare(sent.sceneSlot, 2) } },
                { name: "looper", func: "looper", check: function(sent) { compare(sent.looperType, 1) } }
            ]
            for (var i = 0; i < kinds.length; ++i) {
                var before = scriptedPeer.assignmentCommands().length
                var documents = scriptedPeer.assignmentFunctionDocuments().length
                mouseClick(findChild(editor, "add_" + kinds[i].name))
                tryVerify(function() { return commandsSince(before).length === 1 }, 5000, kinds[i].name)
                compare(commandsSince(before), ["set 0 1"], kinds[i].name)
                var sent = documentsSince(documents)
                compare(sent.length, 1)
                compare(sent[0].func, kinds[i].func)
                kinds[i].check(sent[0])
            }
            saveScreenshot(editor, "footswitch_assignment_editor_choices")
        }

        // The chosen function's label, colours and own settings go to the device as a new value of its row.
        function test_footswitchFunctionSettingsAreEdited() {
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; FootswitchAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            mouseClick(findChild(editor, "assignmentFootswitch_4"))
            tryCompare(findChild(editor, "footswitchFunction_0"), "text", "MIDI CC", 20000)
            mouseClick(findChild(editor, "footswitchFunction_0"))
            var settings = findChild(editor, "functionSettings")
            tryCompare(settings, "visible", true, 5000)
            var edits = [
                { field: "labelField", text: "Wah", key: "customLabel", value: "WAH" },
                { field: "channelField", text: "5", key: "channel", value: 5 },
                { field: "numberField", text: "64", key: "cc", value: 64 },
                { field: "activeValueField", text: "100", key: "valueA", value: 100 }
            ]
            for (var i = 0; i < edits.length; ++i) {
                var before = scriptedPeer.assignmentCommands().length
                var documents = scriptedPeer.assignmentFunctionDocuments().length
                var field = findChild(settings, edits[i].field)
                var input = edits[i].field === "labelField" ? field : findChild(field, "numberInput")
                input.text = edits[i].text
                input.editingFinished()
                tryVerify(function() { return commandsSince(before).length === 1 }, 5000, edits[i].field)
                compare(commandsSince(before), ["set 4 0"], edits[i].field)
                var sent = documentsSince(documents)
                compare(sent.length, 1)
                compare(sent[0].func, "midi")
                compare(sent[0][edits[i].key], edits[i].value, edits[i].field)
            }
            before = scriptedPeer.assignmentFunctionDocuments().length
            findChild(settings, "colorAChoice").choiceRequested(9) // green
            tryVerify(function() { return documentsSince(before).length === 1 }, 5000, "the colour")
            compare(documentsSince(before)[0].colorA, 9)
            saveScreenshot(editor, "footswitch_function_settings")
        }

        function test_pedalFunctionsAreShownAddedAndRemoved() {
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; ExpPedalAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            var list = findChild(editor, "expFunctionsList")
            tryCompare(list, "count", 1, 20000)
            compare(findChild(editor, "expFunction_0").text, "Parameter sweep")

            mouseClick(findChild(editor, "expInput_2")) // MIDI Exp 1
            tryCompare(list, "count", 1, 5000)
            verify(findChild(editor, "expFunction_0").text.indexOf("MIDI CC") === 0)
            var before = scriptedPeer.assignmentCommands().length
            mouseClick(findChild(editor, "addMidiCcButton"))
            mouseClick(findChild(editor, "removeExpFunctionButton_0"))
            tryVerify(function() { return commandsSince(before).length === 2 }, 5000, "two commands")
            compare(commandsSince(before), ["add-exp 2", "remove-exp 2 0"])
            saveScreenshot(editor, "exp_pedal_assignment_editor")

            mouseClick(findChild(editor, "expInput_4")) // the toe switch
            tryCompare(findChild(editor, "expFunction_0"), "text", "On/off", 5000)
            compare(findChild(editor, "addMidiCcButton").visible, false)
            compare(findChild(editor, "addParameterButton").visible, false)
        }

        // A parameter sweep of a block of the chain is added, and a function's heel and toe are edited.
        function test_pedalParameterIsAddedAndSettingsEdited() {
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; ExpPedalAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            var list = findChild(editor, "expFunctionsList")
            tryCompare(list, "count", 1, 20000)
            tryVerify(function() { return findChild(editor, "addParameterButton").enabled }, 5000, "a parameter to add")
            var before = scriptedPeer.assignmentCommands().length
            var documents = scriptedPeer.assignmentFunctionDocuments().length
            mouseClick(findChild(editor, "addParameterButton"))
            tryVerify(function() { return commandsSince(before).length === 1 }, 5000, "one command")
            compare(commandsSince(before), ["add-exp 0"])
            var added = documentsSince(documents)
            compare(added.length, 1)
            compare(added[0].func, "param")
            verify(added[0].nodeId.length > 0 && added[0].paramId.length > 0, "a block and a parameter")

            mouseClick(findChild(editor, "expInput_2")) // MIDI Exp 1
            tryCompare(list, "count", 1, 5000)
            mouseClick(findChild(editor, "expFunction_0"))
            tryCompare(findChild(editor, "expFunctionSettings"), "visible", true, 5000)
            saveScreenshot(editor, "exp_pedal_function_settings")
            var edits = [{ field: "expCcField", text: "11", key: "cc", value: 11 },
                         { field: "expToeField", text: "100", key: "toe", value: 100 }]
            for (var i = 0; i < edits.length; ++i) {
                before = scriptedPeer.assignmentCommands().length
                documents = scriptedPeer.assignmentFunctionDocuments().length
                var input = findChild(findChild(editor, edits[i].field), "numberInput")
                input.text = edits[i].text
                input.editingFinished()
                tryVerify(function() { return commandsSince(before).length === 1 }, 5000, edits[i].field)
                compare(commandsSince(before), ["change-exp 2 0"], edits[i].field)
                var sent = documentsSince(documents)
                compare(sent.length, 1)
                compare(sent[0][edits[i].key], edits[i].value, edits[i].field)
            }
        }
    }
}
