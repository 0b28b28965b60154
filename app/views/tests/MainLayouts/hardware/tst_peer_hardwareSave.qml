import QtQuick 2.15
import QtTest 1.15
import QtQuick.VirtualKeyboard 2.1
import com.quarne.Enums 1.0
import com.quarne.FrontPanel 1.0
import com.quarne.Parameters 1.0
import ViewTests 1.0
import Singletones 1.0

// The hardware layout's Save: a new name goes first and the preset is stored only once the device has taken
// it, so a name the device refuses is said and nothing is saved under the old one; a name longer than the
// device keeps is not sent, and the screen says why before the click.
Item {
    id: scene
    width: LayoutMetrics.hardwareScreenWidth
    height: LayoutMetrics.hardwareScreenHeight

    // As the hardware window holds them: the screen above, the keyboard over its lower part.
    Item {
        id: screenArea
        anchors.fill: parent
        Loader {
            id: layoutLoader
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: inputPanel.active ? inputPanel.y : parent.height
            source: "qrc:/content/MainLayouts/HardwareLayout.qml"
        }
        InputPanel {
            id: inputPanel
            z: 1
            width: parent.width
            y: active ? parent.height - height : parent.height
        }
    }

    VirtualKeys {
        id: keys
        panel: inputPanel
    }

    SignalSpy {
        id: loads
        target: backend.signalChain
        signalName: "signalChainLoaded"
    }

    ViewTestCase {
        name: "HardwareSave"

        readonly property Item layout: layoutLoader.item

        function sentSince(count, prefix) {
            return scriptedPeer.deviceCommands().slice(count).filter(function(c) { return c.indexOf(prefix) === 0 })
        }
        function typeOnKeyboard(field, name) {
            mouseClick(field)
            tryCompare(inputPanel, "active", true, 5000)
            field.selectAll()
            for (var n = 0; n < 64 && field.text.length > 0; ++n)
                keys.press(this, Qt.Key_Backspace)
            keys.type(this, name)
            compare(field.text, name)
        }

        function initTestCase() {
            compare(layoutLoader.status, Loader.Ready, "the hardware layout loads")
            tryVerify(function() { return backend.device.isConnected }, 30000, "the simulated device connects")
            tryVerify(function() { return backend.signalChain.presetName.length > 0 }, 20000, "a preset is loaded")
            tryCompare(presetNavigator, "currentPresetType", Selection.My, 20000)
            verify(presetNavigator.loadedUserSlot > 0)
        }
        function cleanup() {
            scriptedPeer.releaseHolds()
            releaseWatches()
            // A case may stretch the rename note's wait past its own.
            findItem(layout, "hardwarePresetRenameNote").timeout = 3000
            Qt.inputMethod.hide()
        }
        function storedName(slot) {
            var presets = presetListSelector.getPresetsModel(Selection.My)
            return presets.getListItemName(presets.getListIndexByDisplayIndex(slot))
        }
        function acceptSave() {
            var dialog = findItem(layout, "hardwareSavePresetDialog")
            Qt.inputMethod.hide()
            mouseClick(findItem(layout, "hardwareSavePresetButton"))
            tryCompare(dialog, "opened", true, 5000)
            mouseClick(findItem(dialog.contentItem, "confirmDialogAccept"))
        }

        function test_aNameTheDeviceRefusesIsSaidAndNothingIsSaved() {
            var stored = backend.signalChain.presetName
            // Another name than the preset has: the device keeps its presets from run to run.
            var wanted = stored === "Refused name" ? "Refused name 2" : "Refused name"
            var field = findItem(layout, "hardwarePresetNameField")
            var note = findItem(layout, "hardwarePresetRenameNote")
            verify(note !== null, "the rename note")
            note.timeout = 60000
            typeOnKeyboard(field, wanted)
            var dialog = findItem(layout, "hardwareSavePresetDialog")
            verify(dialog !== null)
            var sent = scriptedPeer.deviceCommands().length
            scriptedPeer.holdDeviceAnswers(true)
            keys.press(this, Qt.Key_Return)
            tryCompare(dialog, "opened", true, 5000)
            mouseClick(findItem(dialog.contentItem, "confirmDialogAccept"))
            tryVerify(function() { return sentSince(sent, "renameCurrentPreset").length === 1 }, 10000,
                      scriptedPeer.deviceCommands().slice(sent).join(" | "))
            compare(sentSince(sent, "saveCurrentPreset"), [], "the save waits for the name")
            compare(note.pending, true, "waiting for the device")

            scriptedPeer.sendPresetError(13)
            tryCompare(note, "shown", true, 5000)
            compare(note.text, "The device refused to rename the preset.")
            compare(note.pending, false)
            compare(field.text, stored, "the device's name")
            Qt.inputMethod.hide()
            saveScreenshot(scene, "hardware_save_refused_name")

            // The simulated device does take the name once its answers pass; no save follows it, and the name
            // is put back. The put-back rename reached the device after anything a save could have sent.
            scriptedPeer.holdDeviceAnswers(false)
            tryCompare(backend.signalChain, "presetName", wanted, 10000)
            var undo = scriptedPeer.deviceCommands().length
            backend.device.renameCurrentPreset(stored)
            tryVerify(function() { return sentSince(undo, "renameCurrentPreset").length === 1 }, 10000, "put back")
            tryCompare(backend.signalChain, "presetName", stored, 10000)
            compare(sentSince(sent, "saveCurrentPreset"), [], "nothing saved under either name")
        }

        function test_aNameTooLongForTheDeviceIsNotSent() {
            var field = findItem(layout, "hardwarePresetNameField")
            var save = findItem(layout, "hardwareSavePresetButton")
            var limitNote = findItem(layout, "hardwarePresetNameLimitNote")
            verify(limitNote !== null, "the limit note")
            tryCompare(save, "enabled", true, 5000)
            compare(limitNote.shown, false)
            var sent = scriptedPeer.deviceCommands().length
            mouseClick(field)
            tryCompare(inputPanel, "active", true, 5000)
            // 2,001 bytes: 1,000 two-byte letters and one more.
            var name = "x"
            for (var i = 0; i < 1000; ++i)
                name += "\u00e9"
            field.text = name
            tryCompare(save, "enabled", false, 5000)
            compare(limitNote.shown, true)
            compare(limitNote.text, "Too long: names hold at most 255 bytes, not 2001.")
            saveScreenshot(scene, "hardware_save_name_too_long")
            // Return and a click send nothing.
            keys.press(this, Qt.Key_Return)
            Qt.inputMethod.hide()
            mouseClick(save)
            compare(findItem(layout, "hardwareSavePresetDialog").opened, false)
            // The preset's own name sent afterwards (which the device leaves as it is) reaches the device
            // behind anything the long one could have sent.
            var undo = scriptedPeer.deviceCommands().length
            backend.device.renameCurrentPreset(backend.signalChain.presetName)
            tryVerify(function() { return sentSince(undo, "renameCurrentPreset").length === 1 }, 10000, "a later rename")
            compare(sentSince(sent, "renameCurrentPreset").length, 1, "only the later rename")
            compare(sentSince(sent, "saveCurrentPreset"), [])
            field.text = backend.signalChain.presetName
            tryCompare(save, "enabled", true, 5000)
        }

        // Against a silent device: a new name the device does not take in time is said under the name as a
        // Save not made, and nothing is saved under either name, even once the name lands late, which leaves
        // the Save said as not made; a save the device always answers (here of a renamed preset) is said as
        // well, until the device shows it done.
        function test_aRenameOrSaveTheDeviceLeavesUnansweredIsSaid_data() {
            return [{ tag: "rename" }, { tag: "save of a renamed preset" }]
        }
        function test_aRenameOrSaveTheDeviceLeavesUnansweredIsSaid(data) {
            var rename = data.tag === "rename"
            var slot = presetNavigator.loadedUserSlot
            var stored = backend.signalChain.presetName
            var wanted = stored === "Unanswered" ? "Unanswered 2" : "Unanswered"
            var field = findItem(layout, "hardwarePresetNameField")
            // What the screen says of the Save: for a rename left unanswered, that the Save was not made.
            var note = findItem(layout, "hardwarePresetActionNote")
            verify(note !== null, "the note")
            var waiting = findItem(layout, rename ? "hardwarePresetRenameNote" : "hardwarePresetActionNote")
            var sent = scriptedPeer.deviceCommands().length
            if (!rename) {
                // The preset is renamed already, and so differs from what its slot keeps.
                backend.device.renameCurrentPreset(wanted)
                tryCompare(backend.signalChain, "presetName", wanted, 10000)
            }
            typeOnKeyboard(field, wanted)
            holdWatches()
            scriptedPeer.holdDeviceAnswers(true)
            var asked = scriptedPeer.deviceCommands().length
            acceptSave()
            var command = rename ? "renameCurrentPreset" : "saveCurrentPreset"
            tryVerify(function() { return sentSince(asked, command).length === 1 }, 10000,
                      scriptedPeer.deviceCommands().slice(asked).join(" | "))
            if (rename)
                compare(sentSince(asked, "saveCurrentPreset"), [], "the save waits for the name")
            compare(waiting.pending, true, "waiting for the device")
            compare(note.shown, false)
            compare(findItem(layout, "hardwarePresetRenameNote").shown, false)

            runOutWatches()
            tryCompare(note, "shown", true, 5000)
            var said = rename ? "Not saved: the device did not confirm the new name in time."
                              : "Not confirmed by the device"
            compare(note.text, said)
            compare(waiting.pending, false)
            verify(note.visible, "said under the name")
            var renameNote = findItem(layout, "hardwarePresetRenameNote")
            compare(renameNote.visible && renameNote.shown, false, "said once")
            saveScreenshot(scene, "hardware_save_unanswered_" + data.tag.replace(/ /g, "_"))

            // The device's answers pass: a save's note goes once the device shows what was asked; a Save
            // given up on stays said, as nothing was saved.
            scriptedPeer.holdDeviceAnswers(false)
            tryCompare(backend.signalChain, "presetName", wanted, 10000)
            if (!rename) {
                tryCompare(note, "shown", false, 10000)
            } else {
                tryCompare(findItem(layout, "hardwarePresetRenameNote"), "unconfirmed", false, 10000)
                compare(note.shown, true, "the Save is still said not made")
                compare(note.text, said)
                verify(note.visible)
                compare(sentSince(sent, "saveCurrentPreset"), [], "nothing saved once the name landed")
                saveScreenshot(scene, "hardware_save_name_landed_late")
            }
            // The name put back, and the slot saved back under it when this case saved it; the put-back
            // commands reach the device after anything the late name could have set off.
            var undo = scriptedPeer.deviceCommands().length
            backend.device.renameCurrentPreset(stored)
            tryVerify(function() { return sentSince(undo, "renameCurrentPreset").length === 1 }, 10000, "put back")
            tryCompare(backend.signalChain, "presetName", stored, 10000)
            if (rename) {
                compare(sentSince(sent, "saveCurrentPreset"), [], "nothing saved under either name")
            } else {
                compare(sentSince(sent, "saveCurrentPreset").length, 1, "one save")
                backend.device.saveAsCurrentPreset(slot, stored)
                tryVerify(function() { return sentSince(undo, "saveCurrentPreset").length === 1 }, 10000, "saved back")
                tryVerify(function() { return storedName(slot) === stored }, 10000, "the slot keeps its name")
            }
            field.text = backend.signalChain.presetName
        }

        // The device answers nothing to a save of an unchanged preset onto its own slot: no wait is started,
        // and none is said to be unconfirmed.
        function test_aSaveTheDeviceAnswersWithNothingWaitsForNothing() {
            var slot = presetNavigator.loadedUserSlot
            var note = findItem(layout, "hardwarePresetActionNote")
            var field = findItem(layout, "hardwarePresetNameField")
            var name = backend.signalChain.presetName
            // Stored as it is now, under the name it has.
            if (backend.signalChain.isDirty || storedName(slot) !== name)
                backend.device.saveAsCurrentPreset(slot, name)
            tryCompare(backend.signalChain, "isDirty", false, 10000)
            tryVerify(function() { return storedName(slot) === name }, 10000, "the slot keeps the name")
            field.text = name
            holdWatches()
            var sent = scriptedPeer.deviceCommands().length
            acceptSave()
            tryVerify(function() { return sentSince(sent, "saveCurrentPreset").length === 1 }, 10000, "the save")
            compare(note.pending, false, "nothing waits")
            runOutWatches()
            compare(note.shown, false, "nothing said")
        }
    }
}
