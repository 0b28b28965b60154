import QtQuick 2.15
import QtTest 1.15
import com.quarne.Enums 1.0
import ViewTests 1.0
import LeftNavigationBar 1.0

// Save and Clear against a device that stays silent: where the device always answers (a save of a renamed
// preset, a clear) the wait ends with "Not confirmed by the device" under the buttons; a save of an
// unchanged preset onto its own slot, which the device answers with nothing, waits for nothing.
Item {
    id: scene
    width: 360
    height: 900

    LeftNavigationBar {
        id: library
        width: scene.width
        height: scene.height
    }

    ViewTestCase {
        name: "PresetSaveUnanswered"

        function rowOf(list, displayIndex) {
            var row = list.presets.getListIndexByDisplayIndex(displayIndex)
            list.positionViewAtIndex(row, ListView.Contain)
            return findChild(list, "presetRow_" + row)
        }
        function sentSince(count, command) {
            return scriptedPeer.deviceCommands().slice(count).filter(function(c) { return c.indexOf(command) === 0 })
        }
        function loadUserPreset(list, slot) {
            mouseClick(findChild(library, "userTab"))
            mouseClick(rowOf(list, slot))
            tryCompare(presetNavigator, "currentDisplayIndex", slot, 20000)
            tryCompare(presetNavigator, "loadedUserSlot", slot, 20000)
        }
        // The first user slot from `from` that holds a preset (or is empty).
        function slotThat(list, empty, from) {
            for (var slot = from; slot <= list.presets.size; ++slot) {
                var row = rowOf(list, slot)
                if (row && (row.text === "<empty>") === empty)
                    return slot
            }
            return -1
        }
        function accept(name) {
            var dialog = findChild(library, name)
            tryCompare(dialog, "opened", true, 5000)
            mouseClick(findChild(dialog.contentItem, "confirmDialogAccept"))
        }

        function init() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            mouseClick(findChild(library, "userTab"))
            var list = findChild(library, "vexaList")
            tryVerify(function() { return list.presets.size >= 8 && rowOf(list, 7) !== null }, 20000, "user presets listed")
        }
        function cleanup() {
            scriptedPeer.releaseHolds()
            releaseWatches()
        }

        function test_aSaveOrClearTheDeviceLeavesUnansweredIsSaid_data() {
            return [{ tag: "save of a renamed preset" }, { tag: "clear" }]
        }
        function test_aSaveOrClearTheDeviceLeavesUnansweredIsSaid(data) {
            var list = findChild(library, "vexaList")
            var note = findChild(library, "presetActionNote")
            var clear = data.tag === "clear"
            // A clear goes to an empty slot, so that nothing is lost once the device does clear it; with none,
            // to the last slot, which no other case uses.
            var slot = slotThat(list, clear, 2)
            if (clear && slot < 0)
                slot = list.presets.size
            verify(slot > 0, "a slot for " + data.tag)
            loadUserPreset(list, slot)
            var stored = backend.signalChain.presetName
            var wanted = stored === "Unanswered" ? "Unanswered 2" : "Unanswered"
            holdWatches()
            var sent = scriptedPeer.deviceCommands().length
            scriptedPeer.holdDeviceAnswers(true)
            if (clear) {
                mouseClick(findChild(library, "clearPresetButton"))
                accept("clearPresetDialog")
            } else {
                var field = findChild(library, "presetNameField")
                mouseClick(field)
                keySequence(StandardKey.SelectAll)
                typeText(wanted)
                mouseClick(findChild(library, "savePresetButton"))
                accept("savePresetDialog")
            }
            var command = clear ? "clearUserPreset" : "saveCurrentPreset"
            tryVerify(function() { return sentSince(sent, command).length === 1 }, 10000,
                      scriptedPeer.deviceCommands().slice(sent).join(" | "))
            compare(note.pending, true, "waiting for the device")
            compare(note.shown, false)

            runOutWatches()
            tryCompare(note, "shown", true, 5000)
            compare(note.text, "Not confirmed by the device")
            compare(note.pending, false)
            saveScreenshot(library, "preset_unanswered_" + data.tag.replace(/ /g, "_"))

            // The device's answers pass: the wait's outcome is the device's, and the name goes back.
            scriptedPeer.holdDeviceAnswers(false)
            tryCompare(note, "shown", false, 10000)
            if (!clear) {
                tryCompare(backend.signalChain, "presetName", wanted, 10000)
                backend.device.saveAsCurrentPreset(slot, stored)
                tryCompare(backend.signalChain, "presetName", stored, 10000)
                tryVerify(function() { return sentSince(sent, "saveCurrentPreset").length === 2 }, 10000,
                          "the save behind the name reached the device")
            }
        }

        // The device answers nothing to a save of an unchanged preset onto its own slot: no wait is started,
        // and none is said to be unconfirmed.
        function test_aSaveTheDeviceAnswersWithNothingWaitsForNothing() {
            var list = findChild(library, "vexaList")
            var note = findChild(library, "presetActionNote")
            var slot = slotThat(list, false, 2)
            verify(slot > 0, "a preset")
            loadUserPreset(list, slot)
            tryCompare(backend.signalChain, "isDirty", false, 10000)
            holdWatches()
            var sent = scriptedPeer.deviceCommands().length
            mouseClick(findChild(library, "savePresetButton"))
            accept("savePresetDialog")
            tryVerify(function() { return sentSince(sent, "saveCurrentPreset").length === 1 }, 10000, "the save")
            compare(note.pending, false, "nothing waits")
            runOutWatches()
            compare(note.shown, false, "nothing said")
        }
    }
}
