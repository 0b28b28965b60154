import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import UpperRibbons 1.0

// The tuner button over the simulated device, which has no tuner: a click says why at the button and asks
// the device nothing.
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
            tryCompare(tuner, "enabled", true, 5000)
            compare(note.visible, false)

            mouseClick(tuner)
            tryCompare(note, "visible", true, 5000)
            compare(note.text, backend.deviceManager.unservedReason("tuner"))
            compare(note.text, "The simulated device has no tuner; connect a Vexa to tune.")
            // Nothing was asked: no answer is awaited, and the button still reads off.
            compare(tempoAndTuner.tunerPending, false)
            compare(tuner.text, "Tuner off")
            saveWindowScreenshot(ribbon, "upper_ribbon_tuner_simulated_device")

            // A click elsewhere puts the note away; the next click on the tuner says it again.
            mouseClick(findChild(ribbon, "presetTitle"))
            tryCompare(note, "visible", false, 5000)
            tuner.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryCompare(note, "visible", true, 5000)
            compare(tempoAndTuner.tunerPending, false)
            compare(backend.globalSettings.tunerSettings.active, false)
        }
    }
}
