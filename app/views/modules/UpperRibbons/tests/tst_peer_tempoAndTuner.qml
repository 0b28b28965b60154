import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Singletones 1.0
import UpperRibbons 1.0

// The tap-tempo button, the tempo the device reports and the tuner's state in the upper ribbon.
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
        name: "TempoAndTuner"

        // Each test begins with the tuner off, as the device reports it.
        function init() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            verify(scriptedPeer.sendDeviceText("tunerMessage { tunerActivated { isActive: false } }"))
            tryCompare(backend.globalSettings.tunerSettings, "active", false, 10000)
        }

        // A test that holds the waits and fails half-way must not leave the next one held.
        function cleanup() { releaseWatches() }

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
    
        // The device takes the command and says nothing: once its time is up, the button says so, and the
        // button still shows what the device reported.
        function test_aClickTheDeviceDoesNotFollowIsSaidAtTheButton() {
            var tuner = findChild(ribbon, "tunerButton")
            var note = findChild(ribbon, "tunerNote")
            var tempoAndTuner = findChild(ribbon, "tempoAndTuner")
            tryCompare(tuner, "enabled", true, 5000)
            compare(note.visible, false)
            holdWatches()
            var sent = scriptedPeer.deviceCommands().length
            mouseClick(tuner)
            var asked = function() {
                return scriptedPeer.deviceCommands().slice(sent).filter(function(c) { return c.indexOf("activateTuner ") === 0 })
            }
            tryVerify(function() { return asked().length === 1 }, 10000, scriptedPeer.deviceCommands().slice(sent).join(" | "))
            compare(asked()[0], "activateTuner isActive=1")
            compare(tempoAndTuner.tunerPending, true, "the click waits for the device")
            compare(tuner.text, "Tuner off", "the device has not said it is on")
            compare(note.visible, false)
            runOutWatches()
            tryCompare(note, "visible", true, 10000)
            compare(note.text, "The device did not turn the tuner on.")
            compare(tempoAndTuner.tunerPending, false)
            compare(tuner.text, "Tuner off")
            saveWindowScreenshot(ribbon, "upper_ribbon_tuner_not_confirmed")

            // The device's word, when it comes late, is shown and ends the note.
            verify(scriptedPeer.sendDeviceText("tunerMessage { tunerActivated { isActive: true } }"))
            tryCompare(tuner, "text", "Tuner on", 10000)
            tryCompare(note, "visible", false, 5000)
            compare(asked().length, 1, "asked once")
        }

        function test_theTunerShowsTheNoteItHearsAndHowFarOffItIs() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            var tuner = findChild(ribbon, "tunerButton")
            var note = findChild(ribbon, "tunerNoteText")
            var cents = findChild(ribbon, "tunerCentsText")
            var light = findChild(ribbon, "tunerInTuneLight")
            var sent = scriptedPeer.deviceCommands().length

            verify(scriptedPeer.sendDeviceText("tunerMessage { tunerActivated { isActive: true } }"))
            tryCompare(tuner, "text", "Tuner on", 10000)
            compare(note.visible, true)
            compare(note.text, "\u2013")
            compare(light.lit, false)

            // The device measures MIDI notes: 40 is the low E string, 12.5 cents flat.
            verify(scriptedPeer.sendDeviceText("tunerMessage { tunerNoteStatus { midiNoteNumber: 40 midiCents: -12.5 } }"))
            tryCompare(note, "text", "E", 10000)
            tryCompare(cents, "text", "-12.5 ct", 5000)
            compare(light.lit, true)
            verify(Qt.colorEqual(light.litColor, Theme.warning))
            saveScreenshot(ribbon, "upper_ribbon_tuner_flat")

            // A (MIDI 57) a cent and a half sharp counts as in tune.
            verify(scriptedPeer.sendDeviceText("tunerMessage { tunerNoteStatus { midiNoteNumber: 57 midiCents: 1.5 } }"))
            tryCompare(note, "text", "A", 10000)
            tryCompare(cents, "text", "+1.5 ct, in tune", 5000)
            verify(Qt.colorEqual(light.litColor, Theme.ok))
            saveScreenshot(ribbon, "upper_ribbon_tuner_in_tune")

            verify(scriptedPeer.sendDeviceText("tunerMessage { tunerActivated { isActive: false } }"))
            tryCompare(tuner, "text", "Tuner off", 10000)
            compare(note.visible, false)
            compare(cents.visible, false)
            // What the tuner shows is only read: nothing went to the device.
            compare(scriptedPeer.deviceCommands().slice(sent).filter(function(c) {
                return c.toLowerCase().indexOf("tuner") >= 0 }), [])
        }
    }
}
