import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import FrontPanelView 1.0

// The built-in simulated device changes no assignments: the editors say so, and each Add or removal says
// the device's own reason where the user acted instead of waiting for an answer that never comes.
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

        function test_footswitchEditsSayTheSimulatedDevicesReason() {
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; FootswitchAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            var reason = backend.deviceManager.unservedReason("editAssignments")
            verify(reason.indexOf("The simulated device does not") === 0, reason)
            tryCompare(findChild(editor, "assignmentsUnservedLine"), "visible", true, 5000)
            compare(findChild(editor, "assignmentsUnservedLine").text, reason)
            tryCompareNamed(editor, "footswitchFunction_0", "text", "ON/OFF", 20000)

            // The simulated device's preset has its base scene alone: there is no scene to put on a footswitch.
            compare(findChild(editor, "newSceneChoice").values, [])
            compare(findChild(editor, "add_scene").enabled, false)
            var adds = [{ add: "add_looper", note: "looperFormNote" }, { add: "add_midiPc", note: "plainFormNote" },
                        { add: "add_onOff", note: "onOffFormNote" }]
            for (var i = 0; i < adds.length; ++i) {
                mouseClick(findChild(editor, adds[i].add))
                compare(findChild(editor, adds[i].note).text, reason, adds[i].add)
                compare(findChild(editor, "footswitchFunction_1").text, "Empty", adds[i].add + " adds nothing")
                compare(findChild(editor, "footswitchFunction_1").pending, false, adds[i].add + " waits for nothing")
                for (var j = 0; j < adds.length; ++j) {
                    if (j !== i)
                        compare(findChild(editor, adds[j].note).text, "", adds[i].add + ": only at its own form")
                }
            }
            saveScreenshot(editor, "footswitch_add_on_simulated_device")

            mouseClick(findChild(editor, "removeFunctionButton_0"))
            compare(findChild(editor, "functionRowDetail_0").text, reason)
            compare(findChild(editor, "footswitchFunction_0").pending, false)
            compare(findChild(editor, "footswitchFunction_0").text, "ON/OFF")

            // The function's own settings would change nothing on this device.
            mouseClick(findChild(editor, "footswitchFunction_0"))
            var settings = findChild(editor, "functionSettings")
            tryCompare(settings, "visible", true, 5000)
            compare(settings.enabled, false)
        }

        function test_pedalEditsSayTheSimulatedDevicesReason() {
            var editor = createTemporaryQmlObject("import FrontPanelView 1.0; ExpPedalAssignmentEditor { anchors.fill: parent }",
                                                  scene)
            waitForThePreset()
            var reason = backend.deviceManager.unservedReason("editAssignments")
            tryCompare(findChild(editor, "pedalsUnservedLine"), "visible", true, 5000)
            var list = findChild(editor, "expFunctionsList")
            tryCompare(list, "count", 1, 20000)
            mouseClick(findChild(editor, "addMidiCcButton"))
            compare(findChild(editor, "expAddNote").text, reason)
            compare(findChild(editor, "expPendingFunction").visible, false)
            compare(list.count, 1)
            mouseClick(findChild(editor, "removeExpFunctionButton_0"))
            compare(findChild(editor, "expFunctionDetail_0").text, reason)
            compare(findChild(editor, "expAddNote").text, "", "said where the user acted last")
            compare(list.count, 1)
            saveScreenshot(editor, "exp_pedal_edit_on_simulated_device")
        }
    }
}
