import QtQuick 2.15
import QtTest 1.15
import com.quarne.Enums 1.0
import com.quarne.Mailbox 1.0
import ViewTests 1.0
import UpperRibbons 1.0

// The top ribbon at the window's usual and smallest widths, with the tuner on: every part stays inside it
// and beside the next, the device's note reads whole (in full on hover), and neither the tuner coming on,
// a long preset name nor the connection changing moves anything sideways.
Item {
    id: scene
    width: 1440
    // Room below the ribbon for the notes that float under it.
    height: 200

    Component {
        id: ribbonComponent
        UpperRibbon {}
    }

    ViewTestCase {
        name: "RibbonLayout"

        readonly property var parts: ["presetTitle", "tempoOrTunerSlot", "tunerButton", "device_0",
            "connectedDeviceNoteSlot", "connectButton", "disconnectButton", "rescanButton", "reportProblem"]
        // The connection's words, one below the other in the place between the devices and the commands.
        readonly property var words: ["connectionStatus", "connectedDeviceNote"]

        function tuner() { return backend.globalSettings.tunerSettings }

        function sendName(name) {
            var text = 'presetMessage { currentPresetInfoChanged { displayName: "' + name + '" } }'
            verify(scriptedPeer.sendDeviceText(text), text)
            tryCompare(backend.signalChain, "presetName", name, 10000)
        }

        function setTuner(on) {
            verify(scriptedPeer.sendDeviceText("tunerMessage { tunerActivated { isActive: " + on + " } }"))
            tryCompare(tuner(), "active", on, 10000)
        }

        // Where each part begins and ends, in the ribbon's coordinates.
        function places(ribbon) {
            var found = {}
            for (var i = 0; i < parts.length; ++i) {
                var item = findChild(ribbon, parts[i])
                verify(item !== null, parts[i])
                var at = item.mapToItem(ribbon, 0, 0)
                found[parts[i]] = Math.round(at.x) + "+" + Math.round(item.width)
            }
            return JSON.stringify(found)
        }

        function verifyInsideAndInOrder(ribbon) {
            // Read once the ribbon's layouts have placed the last change: a busy machine draws it later
            // (the words' column still stood as it was before the device's note came).
            for (var p = 0; p < parts.length; ++p)
                verify(waitForLayout(findChild(ribbon, parts[p])), parts[p] + " is placed")
            for (var w = 0; w < words.length; ++w)
                verify(waitForLayout(findChild(ribbon, words[w])), words[w] + " is placed")
            var previousEnd = 0
            for (var i = 0; i < parts.length; ++i) {
                var item = findChild(ribbon, parts[i])
                verify(item.visible, parts[i] + " is shown")
                var at = item.mapToItem(ribbon, 0, 0)
                verify(at.x >= previousEnd - 0.5, parts[i] + " begins after the part before it ends")
                verify(at.x + item.width <= ribbon.width + 0.5, parts[i] + " ends inside the ribbon")
                verify(at.y >= -0.5 && at.y + item.height <= ribbon.height + 0.5, parts[i] + " fits its height")
                if (parts[i] !== "presetTitle")
                    verify(item.width >= item.implicitWidth - 0.5, parts[i] + " has room for its text")
                previousEnd = at.x + item.width
            }
            var slot = findChild(ribbon, "connectedDeviceNoteSlot")
            var previousBottom = 0
            for (var j = 0; j < words.length; ++j) {
                var word = findChild(ribbon, words[j])
                if (!word.visible)
                    continue
                var place = word.mapToItem(slot, 0, 0)
                verify(place.x >= -0.5 && place.x + word.width <= slot.width + 0.5, words[j] + " stands in its place")
                verify(place.y >= previousBottom - 0.5, words[j] + " stands below the words before it")
                verify(word.mapToItem(ribbon, 0, 0).y >= -0.5 && word.mapToItem(ribbon, 0, word.height).y <= ribbon.height + 0.5,
                       words[j] + " fits the ribbon's height")
                previousBottom = place.y + word.height
            }
        }

        function init() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            setTuner(false)
        }
        function cleanup() {
            scriptedPeer.holdDeviceAnswers(false)
            PostalService.discardMessage(MailboxEventType.ConnectionUnsuccessful)
            // A test that ended while disconnected leaves the next one a connected device.
            if (!backend.device.isConnected && !backend.deviceManager.connectionInProgress)
                backend.deviceManager.connectTo(backend.deviceManager.availableDevices.rowCount() - 1)
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected again")
            setTuner(false)
        }

        // The ribbon's controls, and the texts between them, whose places must not change.
        readonly property var controls: ["presetTitle", "tapTempoButton", "tempoOrTunerSlot", "tunerButton",
            "device_0", "connectedDeviceNoteSlot", "connectionStatus", "connectButton", "disconnectButton",
            "rescanButton", "reportProblemButton"]

        // Read once the layouts have placed the last change, so that a move still to be drawn is seen.
        function controlPlaces(ribbon) {
            var found = {}
            for (var i = 0; i < controls.length; ++i) {
                var item = findChild(ribbon, controls[i])
                verify(item !== null, controls[i])
                verify(waitForLayout(item), controls[i] + " is placed")
                var at = item.mapToItem(ribbon, 0, 0)
                found[controls[i]] = Math.round(at.x) + "+" + Math.round(item.width)
            }
            return JSON.stringify(found)
        }

        // Connected (with the simulated device's note), disconnected, connecting, failed and connected again:
        // a click aimed at a button in one state finds it in the next.
        function test_theConnectionMovesNothing_data() {
            return [{ tag: "1440", width: 1440 }, { tag: "1100", width: 1100 }]
        }
        function test_theConnectionMovesNothing(data) {
            var ribbon = createTemporaryObject(ribbonComponent, scene, { width: data.width })
            verify(ribbon !== null)
            tryVerify(function() { return findChild(ribbon, "device_0") !== null }, 20000, "the device is listed")
            var note = findChild(ribbon, "connectedDeviceNote")
            tryCompare(note, "visible", true, 10000)
            sendName("A preset name long enough to go on two lines of the title")
            var connected = controlPlaces(ribbon)
            saveScreenshot(ribbon, "upper_ribbon_states_connected_" + data.tag)

            mouseClick(findChild(ribbon, "disconnectButton"))
            tryCompare(findChild(ribbon, "connectionStatusText"), "text", "Not connected", 20000)
            tryCompare(note, "visible", false, 10000)
            compare(controlPlaces(ribbon), connected, "disconnecting moves nothing")
            saveScreenshot(ribbon, "upper_ribbon_states_disconnected_" + data.tag)

            // The device's answers wait, so the attempt stays under way.
            scriptedPeer.holdDeviceAnswers(true)
            mouseClick(findChild(ribbon, "device_0"))
            mouseClick(findChild(ribbon, "connectButton"))
            tryCompare(findChild(ribbon, "connectionStatusText"), "text", "Connecting\u2026", 10000)
            compare(findChild(ribbon, "disconnectButton").text, "Stop Connecting")
            compare(controlPlaces(ribbon), connected, "connecting moves nothing")
            saveScreenshot(ribbon, "upper_ribbon_states_connecting_" + data.tag)

            mouseClick(findChild(ribbon, "disconnectButton"))
            tryCompare(findChild(ribbon, "connectionStatusText"), "text", "Not connected", 20000)
            scriptedPeer.holdDeviceAnswers(false)
            // What the device manager posts once its retries are spent.
            PostalService.postMessage(MailboxEventType.ConnectionUnsuccessful)
            tryCompare(findChild(ribbon, "connectionStatusText"), "text", "Connection failed", 10000)
            var reason = findChild(ribbon, "connectionFailureReason")
            compare(reason.visible, true)
            compare(reason.truncated, false, reason.text)
            compare(controlPlaces(ribbon), connected, "a failed connection moves nothing")
            saveScreenshot(ribbon, "upper_ribbon_states_failed_" + data.tag)
            PostalService.discardMessage(MailboxEventType.ConnectionUnsuccessful)

            var connect = findChild(ribbon, "connectButton")
            tryCompare(connect, "enabled", true, 20000)
            mouseClick(connect)
            tryCompare(findChild(ribbon, "connectionStatusText"), "text", "Connected", 20000)
            tryCompare(note, "visible", true, 10000)
            compare(controlPlaces(ribbon), connected, "connecting again moves nothing")
            verifyInsideAndInOrder(ribbon)
        }

        function test_theRibbonHoldsWithTheTunerOn_data() {
            return [{ tag: "1440", width: 1440 }, { tag: "1100", width: 1100 }]
        }

        function test_theRibbonHoldsWithTheTunerOn(data) {
            var ribbon = createTemporaryObject(ribbonComponent, scene, { width: data.width })
            verify(ribbon !== null)
            tryVerify(function() { return findChild(ribbon, "device_0") !== null }, 20000, "the device is listed")
            var note = findChild(ribbon, "connectedDeviceNote")
            tryCompare(note, "visible", true, 10000)
            var tunerButton = findChild(ribbon, "tunerButton")
            tryCompare(tunerButton, "enabled", true, 10000)
            sendName("Short")
            var before = places(ribbon)

            // The tuner comes on by a click that the device follows.
            var sent = scriptedPeer.deviceCommands().length
            mouseClick(tunerButton)
            tryVerify(function() { return scriptedPeer.deviceCommands().slice(sent).indexOf("activateTuner isActive=1") >= 0 },
                      10000, scriptedPeer.deviceCommands().slice(sent).join(" | "))
            setTuner(true)
            verify(scriptedPeer.sendDeviceText("tunerMessage { tunerNoteStatus { midiNoteNumber: 57 midiCents: -12.5 } }"))
            tryCompare(findChild(ribbon, "tunerNoteText"), "text", "A", 10000)
            compare(findChild(ribbon, "tunerNote").visible, false, "the device followed: nothing to say")
            verifyInsideAndInOrder(ribbon)
            compare(places(ribbon), before, "the tuner coming on moves nothing")

            // A name longer than there is room for is shortened where it stands.
            sendName("A preset with a name much longer than any ribbon has room for, and then some more")
            compare(places(ribbon), before, "a long name moves nothing")
            verify(findChild(ribbon, "presetTitle").truncated)

            // The device's note is never cut: its first line stands whole where the rest has no room.
            compare(note.truncated, false, note.text)
            verify(note.text.indexOf("Simulated device: presets and favourites only.") === 0, note.text)
            saveScreenshot(ribbon, "upper_ribbon_tuner_on_" + data.tag)

            // Hovering it shows the whole note below it.
            var bubble = findChild(ribbon, "connectedDeviceNoteBubble")
            compare(bubble.visible, false)
            mouseMove(note, note.width / 2, note.height / 2)
            tryCompare(bubble, "visible", true, 5000)
            compare(bubble.text, note.fullText)
            verify(bubble.text.indexOf("does not edit them") > 0, bubble.text)
            saveWindowScreenshot(ribbon, "upper_ribbon_device_note_" + data.tag)
            mouseMove(findChild(ribbon, "presetTitle"), 5, 5)
            tryCompare(bubble, "visible", false, 5000)

            setTuner(false)
            compare(places(ribbon), before, "the tuner going off moves nothing")
        }
    }
}
