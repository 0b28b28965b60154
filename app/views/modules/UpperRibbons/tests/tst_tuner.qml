import QtQuick 2.15
import QtTest 1.15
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
    }
}
