import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Singletones 1.0

// The device's own screen over the built-in simulated device, which changes no settings and has neither a
// tuner nor a looper: those screens say so above their controls, which wait for nothing.
Item {
    id: scene
    width: LayoutMetrics.hardwareScreenWidth
    height: LayoutMetrics.hardwareScreenHeight

    Loader {
        id: layoutLoader
        anchors.fill: parent
        source: "qrc:/content/MainLayouts/HardwareLayout.qml"
    }

    ViewTestCase {
        name: "HardwareSimulatedDevice"

        readonly property Item layout: layoutLoader.item

        function initTestCase() {
            compare(layoutLoader.status, Loader.Ready, "the hardware layout loads")
            tryVerify(function() { return backend.device.isConnected }, 30000, "the simulated device connects")
            tryCompare(backend.deviceManager, "simulatedDeviceConnected", true, 5000)
        }

        function test_screensSayWhatTheSimulatedDeviceLeavesUndone_data() {
            return [{ tag: "settings", note: "hardwareSettingsUnserved", key: "changeSettings",
                      control: "hardwareBluetoothName" },
                    { tag: "tuner", note: "hardwareTunerUnserved", key: "tuner", control: "hardwareTunerActive" },
                    { tag: "looper", note: "looperUnserved", key: "looper", control: "looperRecDubButton" }]
        }

        function test_screensSayWhatTheSimulatedDeviceLeavesUndone(data) {
            mouseClick(findItem(layout, data.tag + "ScreenButton"))
            compare(layout.screen, data.tag)
            var note = findItem(layout, data.note)
            verify(note !== null)
            var reason = backend.deviceManager.unservedReason(data.key)
            verify(reason.indexOf("The simulated device") === 0, reason)
            tryCompare(note, "visible", true, 5000)
            compare(note.text, reason)
            var control = findItem(layout, data.control)
            verify(control !== null)
            compare(control.enabled, false, data.control + " waits for nothing")
            if (data.tag === "tuner")
                compare(findItem(findItem(layout, "hardwareTunerReference"), "stepperValue").text, "\u2014",
                        "no reference is made up")
            if (data.tag === "looper")
                compare(findItem(layout, "looperStateText").text, "\u2014", "no looper state is made up")
            waitForRendering(layout)
            saveScreenshot(scene, "hardware_simulated_" + data.tag)
        }
    }
}
