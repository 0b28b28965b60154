import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import FrontPanelView 1.0

// The built-in simulated device changes no assignments: the editors say so under their titles before
// anything is asked, every Add, removal, clearing and setting is drawn disabled, and a click on one asks
// nothing and adds nothing.
Item {
    id: scene
    width: 1000
    height: 760

    ViewTestCase {
        name: "AssignmentsOnSimulatedDevice"

        function waitForThePreset() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            tryVerify(function() { return backend.signalChain.presetName.length > 0 }, 20000, "a preset is loaded")
            tryCompare(backend.deviceManager, "simulatedDeviceConnected", true, 5000)
        }

        function test_footswitchEditsAreRefusedBeforeTheClick() {
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; FootswitchAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            var reason = backend.deviceManager.unservedReason("editAssignments")
            verify(reason.indexOf("The simulated device does not") === 0, reason)
            tryCompare(findChild(editor, "assignmentsUnservedLine"), "visible", true, 5000)
            compare(findChild(editor, "assignmentsUnservedLine").text, reason)
            tryCompareNamed(editor, "footswitchFunction_0", "text", "ON/OFF", 20000)

            var adds = ["add_scene", "add_midiPc", "add_onOff", "add_paramChange", "removeFunctionButton_0",
                        "clearFootswitchButton"]
            for (var i = 0; i < adds.length; ++i) {
                var button = findChild(editor, adds[i])
                compare(button.enabled, false, adds[i] + " is drawn disabled")
                mouseClick(button)
                compare(findChild(editor, "footswitchFunction_1").text, "Empty", adds[i] + " adds nothing")
                compare(findChild(editor, "footswitchFunction_0").text, "ON/OFF", adds[i] + " takes nothing away")
                compare(findChild(editor, "footswitchFunction_0").pending, false, adds[i] + " waits for nothing")
                compare(findChild(editor, "footswitchFunction_1").pending, false, adds[i] + " waits for nothing")
            }
            var notes = ["sceneFormNote", "plainFormNote", "onOffFormNote"]
            for (var j = 0; j < notes.length; ++j)
                compare(findChild(editor, notes[j]).text, "", notes[j] + ": nothing refused after the fact")
            compare(findChild(editor, "functionRowDetail_0").text.indexOf("The simulated device"), -1)
            saveScreenshot(editor, "footswitch_add_on_simulated_device")

            // The function's own settings would change nothing on this device.
            mouseClick(findChild(editor, "footswitchFunction_0"))
            var settings = findChild(editor, "functionSettings")
            tryCompare(settings, "visible", true, 5000)
            compare(settings.enabled, false)
        }

        function test_pedalEditsAreRefusedBeforeTheClick() {
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; ExpPedalAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            var reason = backend.deviceManager.unservedReason("editAssignments")
            tryCompare(findChild(editor, "pedalsUnservedLine"), "visible", true, 5000)
            var list = findChild(editor, "expFunctionsList")
            tryCompare(list, "count", 1, 20000)
            compare(findChild(editor, "pedalsUnservedLine").text, reason)
            var buttons = ["addMidiCcButton", "addParameterButton", "removeExpFunctionButton_0"]
            for (var i = 0; i < buttons.length; ++i) {
                var button = findChild(editor, buttons[i])
                compare(button.enabled, false, buttons[i] + " is drawn disabled")
                mouseClick(button)
                compare(findChild(editor, "expPendingFunction").visible, false, buttons[i] + " waits for nothing")
                compare(list.count, 1, buttons[i] + " changes nothing")
            }
            compare(findChild(editor, "expAddNote").text, "", "nothing refused after the fact")
            compare(findChild(editor, "expFunctionDetail_0").text.indexOf("The simulated device"), -1)
            saveScreenshot(editor, "exp_pedal_edit_on_simulated_device")
        }
    }
}
