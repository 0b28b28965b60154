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
        }
    }
}
