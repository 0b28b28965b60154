import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import UpperRibbons 1.0

// The tap-tempo button, the tempo the device reports and the tuner's state in the upper ribbon.
Item {
    id: scene
    width: 1100
    height: 60

    UpperRibbon {
        id: ribbon
        width: scene.width
    }

    ViewTestCase {
        name: "TempoAndTuner"

        function test_tapFourTimesAndTheTempoShows() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            var tap = findChild(ribbon, "tapTempoButton")
            var shown = findChild(ribbon, "tapTempoBpmText")
            tryCompare(tap, "enabled", true, 5000)
            var sent = scriptedPeer.deviceCommands().length
            for (var i = 0; i < 4; ++i)
                mouseClick(tap)
            // The first tap starts the count; each one after it sends the tempo of its interval.
            var tempos = function() {
                return scriptedPeer.deviceCommands().slice(sent).filter(function(c) { return c.indexOf("tapTempoBpm ") === 0 })
            }
            tryVerify(function() { return tempos().length === 3 }, 10000, tempos().join(" | "))
            tryVerify(function() { return backend.signalChain.tapTempoModel.tapTempoBpm > 0 }, 10000, "a tempo reported")
            var bpm = backend.signalChain.tapTempoModel.tapTempoBpm
            compare(shown.text, Number(bpm).toFixed(1) + " BPM")
            saveScreenshot(ribbon, "upper_ribbon_tap_tempo")
        }

        function test_theTunerStateShowsAndAClickAsksForTheOther() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            var tuner = findChild(ribbon, "tunerButton")
            tryCompare(tuner, "enabled", true, 5000)
            var on = backend.globalSettings.tunerSettings.active
            compare(tuner.text, on ? "Tuner on" : "Tuner off")
            var sent = scriptedPeer.deviceCommands().length
            mouseClick(tuner)
            var asked = "activateTuner isActive=" + (on ? "0" : "1")
            tryVerify(function() { return scriptedPeer.deviceCommands().slice(sent).indexOf(asked) >= 0 }, 10000,
                      scriptedPeer.deviceCommands().slice(sent).join(" | "))
            // The state shown is the device's, whatever was asked.
            compare(tuner.text, backend.globalSettings.tunerSettings.active ? "Tuner on" : "Tuner off")
            saveScreenshot(ribbon, "upper_ribbon_tuner")
        }
    }
}
