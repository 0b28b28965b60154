import QtQuick 2.15
import QtTest 1.15
import QtQuick.Window 2.15
import ViewTests 1.0
import UpperRibbons 1.0

// The tuner button over the simulated device, which has no tuner: it is drawn disabled before any click and
// says so itself, and a click asks the device nothing.
Item {
    id: scene
    width: 1100
    // Room below the ribbon for the notes that float under it.
    height: 200

    UpperRibbon {
        id: ribbon
        width: scene.width
    }

    ViewTestCase {
        name: "Tuner"

        function test_theSimulatedDeviceSaysItHasNoTuner() {
            tryCompare(findChild(ribbon, "connectionStatusText"), "text", "Connected", 20000)
            tryCompare(backend.deviceManager, "simulatedDeviceConnected", true, 20000)
            var tuner = findChild(ribbon, "tunerButton")
            var note = findChild(ribbon, "tunerNote")
            var tempoAndTuner = findChild(ribbon, "tempoAndTuner")
            tryCompare(tuner, "text", "No tuner", 5000)
            compare(tuner.enabled, false, "refused before the click")
            compare(cutTexts(tuner), [], "said whole")
            compare(note.visible, false)

            mouseClick(tuner)
            tuner.forceActiveFocus()
            keyClick(Qt.Key_Space)
            // Nothing was asked: no answer is awaited, and nothing is refused after the fact.
            compare(note.visible, false)
            compare(tempoAndTuner.tunerPending, false)
            compare(backend.globalSettings.tunerSettings.active, false)
            saveWindowScreenshot(ribbon, "upper_ribbon_tuner_simulated_device")
        }

        // The greyed button says why, whole, below it while the pointer rests on it: the simulated device
        // has no tuner, and without a device there is none to turn on.
        function test_theGreyedTunerSaysWhy_data() {
            return [ { tag: "simulated device", connected: true },
                     { tag: "no device", connected: false,
                       reason: "No device connected: the tuner is the device's own." } ]
        }
        function test_theGreyedTunerSaysWhy(data) {
            tryCompare(findChild(ribbon, "connectionStatusText"), "text", "Connected", 20000)
            var reason = data.reason !== undefined ? data.reason : backend.deviceManager.unservedReason("tuner")
            verify(reason.length > 0)
            if (!data.connected) {
                backend.deviceManager.disconnect()
                tryVerify(function() { return !backend.device.isConnected }, 20000, "disconnected")
            }
            var tuner = findChild(ribbon, "tunerButton")
            var note = findChild(ribbon, "tunerReasonNote")
            compare(tuner.enabled, false)
            mouseMove(findChild(ribbon, "presetTitle"), 5, 5)
            tryCompare(note, "visible", false, 5000)
            mouseMove(tuner, tuner.width / 2, tuner.height / 2)
            tryCompare(note, "visible", true, 5000)
            var content = findChild(note.Window.window.contentItem, "tunerReasonNoteContent")
            verify(content !== null)
            compare(content.text, reason)
            compare(content.truncated, false, "said whole")
            var box = content.parent.mapToItem(ribbon, 0, 0)
            var place = tuner.mapToItem(ribbon, 0, 0)
            verify(box.y >= place.y + tuner.height, "below the button")
            saveWindowScreenshot(ribbon, "upper_ribbon_tuner_reason_" + data.tag.replace(/ /g, "_"))
            mouseMove(findChild(ribbon, "presetTitle"), 5, 5)
            tryCompare(note, "visible", false, 5000)
            if (!data.connected) {
                backend.deviceManager.connectTo(backend.deviceManager.availableDevices.rowCount() - 1)
                tryVerify(function() { return backend.device.isConnected }, 20000, "connected again")
            }
        }
    }
}
