import QtQuick 2.15
import QtTest 1.15
import com.quarne.Enums 1.0
import ViewTests 1.0
import LeftNavigationBar 1.0

// Working in the preset library: presets dragged to another slot, a range chosen with Shift+click, the
// search, renaming in place and clearing after asking, with what reached the device read from the peer.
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
        name: "PresetLibraryPeer"

        function rowOf(list, displayIndex) {
            var row = list.presets.getListIndexByDisplayIndex(displayIndex)
            list.positionViewAtIndex(row, ListView.Contain)
            return findChild(list, "presetRow_" + row)
        }

        function commandsSince(count, word) {
            return scriptedPeer.deviceCommands().slice(count).filter(function(c) {
                return c.toLowerCase().indexOf(word) >= 0
            })
        }

        // The note whose wait a case stretched past every wait of its own, given its time back in cleanup().
        property QtObject stretchedNote: null
        function cleanup() {
            scriptedPeer.releaseHolds()
            if (stretchedNote)
                stretchedNote.timeout = 3000
            stretchedNote = null
        }

        function init() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            mouseClick(findChild(library, "userTab"))
            var list = findChild(library, "vexaList")
            tryVerify(function() { return list.presets.size >= 8 && rowOf(list, 7) !== null }, 20000, "user presets listed")
        }

        // Drags the preset in slot `from` onto the row of slot `to` and returns the moves that reached the
        // device; waits until the device's list has the slot `to` filled.
        function dragPreset(list, from, to) {
            var source = rowOf(list, from)
            var target = rowOf(list, to)
            verify(source && target && source.text !== "<empty>", "slot " + from + " holds a preset")
            var sent = scriptedPeer.deviceCommands().length
            dragRow(list, source, target.y - source.y)
            var moves = []
            tryVerify(function() { moves = commandsSince(sent, "move"); return moves.length > 0 }, 10000, "a move sent")
            tryVerify(function() { var row = rowOf(list, to); return row && row.text !== "<empty>" }, 10000, "moved")
            return moves
        }

        function test_dragPresetThreeOntoSlotSeven() {
            var list = findChild(library, "vexaList")
            // The simulated device keeps its presets from run to run: a preset is put back into slot 3 first
            // when an earlier run left it empty.
            if (rowOf(list, 3).text === "<empty>")
                dragPreset(list, 7, 3)
            compare(dragPreset(list, 3, 7), ["moveUserPreset oldSlot=3 newSlot=7"])
            compare(findChild(list, "presetDropMarker").visible, false)
            saveScreenshot(library, "preset_library_dragged")
            compare(dragPreset(list, 7, 3), ["moveUserPreset oldSlot=7 newSlot=3"])
        }

        function test_dragFavouritesToReorderThem() {
            mouseClick(findChild(library, "favoritesTab"))
            var list = findChild(library, "vexaList")
            // Two favourites at least: the device is asked for them when it has fewer.
            if (list.presets.size < 2) {
                backend.device.addFavorite(1)
                backend.device.addFavorite(2)
            }
            tryVerify(function() { return list.presets.size >= 2 && findChild(list, "presetRow_1") !== null }, 20000,
                      "two favourites")
            // The rows in the order of the device's favourite positions, whichever user presets they show.
            list.positionViewAtIndex(0, ListView.Beginning)
            var first = findChild(list, "presetRow_0")
            var second = findChild(list, "presetRow_1")
            var sent = scriptedPeer.deviceCommands().length
            dragRow(list, second, first.y - second.y)
            var moves = []
            tryVerify(function() { moves = commandsSince(sent, "move"); return moves.length > 0 }, 10000, "a move sent")
            compare(moves, ["moveFavorite oldSlot=2 newSlot=1"])
            saveScreenshot(library, "preset_library_favourites_reordered")
            mouseClick(findChild(library, "userTab"))
        }

        function test_shiftClickChoosesARange() {
            var list = findChild(library, "vexaList")
            mouseClick(rowOf(list, 2))
            tryCompare(presetNavigator, "currentDisplayIndex", 2, 20000)
            var five = rowOf(list, 5)
            mouseClick(five, five.width / 2, five.height / 2, Qt.LeftButton, Qt.ShiftModifier)
            tryVerify(function() { return presetNavigator.selectedDisplayIndices.length === 4 }, 5000,
                      String(presetNavigator.selectedDisplayIndices))
            compare(Array.prototype.slice.call(presetNavigator.selectedDisplayIndices).sort(), [2, 3, 4, 5])
            verify(rowOf(list, 4).selected && !rowOf(list, 6).selected)
            compare(findChild(library, "exportPresetsButton").text, "Export (4)\u2026")
            saveScreenshot(library, "preset_library_range")
        }

        function test_searchKeepsMatchingPresets() {
            var list = findChild(library, "vexaList")
            var name = list.presets.getListItemName(list.presets.getListIndexByDisplayIndex(1))
            var search = findChild(library, "presetSearch")
            mouseClick(search)
            typeText(name.toUpperCase())
            tryVerify(function() { return list.count > 0 && list.count < list.presets.size }, 5000, "filtered")
            for (var row = 0; row < list.count; ++row)
                verify(list.model.getListItemName(row).toLowerCase().indexOf(name.toLowerCase()) >= 0)
            saveScreenshot(library, "preset_library_search")
            mouseClick(findChild(search, "searchClear"))
            tryCompare(list, "count", list.presets.size, 5000)
        }

        // The amp's volume as the detailed view would show it; the parameter is looked up each time, since
        // a reload of the preset builds its blocks again.
        function ampVolume() {
            var group = backend.signalChain.guitarGroupModelForIndex(0)
            var node = group ? group.nodeModelForIndex(0) : null
            var parameter = node && node.parametersModel ? node.parametersModel.parameterById("volume") : null
            return parameter ? parameter.value : ""
        }

        // Renaming the loaded preset in place keeps what was changed on it: the device is asked for a rename
        // and nothing else (no load, which would bring the stored preset back), and the save stores the
        // preset under the new name only when asked.
        function test_renameInPlaceKeepsTheEditsAndClearAfterAsking() {
            var list = findChild(library, "vexaList")
            var four = rowOf(list, 4)
            mouseClick(four)
            tryCompare(presetNavigator, "currentDisplayIndex", 4, 20000)
            tryVerify(function() { return ampVolume() !== "" }, 20000, "the amp's volume shown")
            var stored = ampVolume()
            // The volume turned up on the device, as a knob moved there reports it.
            verify(scriptedPeer.sendDeviceText('presetMessage { parameterChanged { originatorId: 7 groupId: "G1" '
                                               + 'nodeId: "ACD_KV30Brilliant" parameterId: "volume" floatVal: 0.85 } }'))
            tryVerify(function() { return ampVolume() !== stored }, 10000, "the volume moved from " + stored)
            var edited = ampVolume()

            var sent = scriptedPeer.deviceCommands().length
            four = rowOf(list, 4)
            mouseDoubleClickSequence(four, four.width / 2, four.height / 2)
            var editor = findChild(library, "presetRenameEditor")
            tryCompare(editor, "visible", true, 5000)
            keySequence(StandardKey.SelectAll)
            typeText("Renamed in place")
            saveScreenshot(library, "preset_library_renaming")
            keyClick(Qt.Key_Return)
            tryCompare(backend.signalChain, "presetName", "Renamed in place", 10000)
            var commands = scriptedPeer.deviceCommands().slice(sent)
            compare(commands.filter(function(c) { return c.indexOf("renameCurrentPreset") === 0 }),
                    ["renameCurrentPreset displayName=Renamed in place"])
            compare(commands.filter(function(c) { return /load|save/i.test(c) }), [], commands.join(" | "))
            compare(ampVolume(), edited)
            compare(findChild(library, "savePresetDialog").opened, false)
            compare(findChild(library, "presetNameField").text, "Renamed in place")
            saveScreenshot(library, "preset_library_renamed_in_place")

            // Stored when the player asks, after the question.
            mouseClick(findChild(library, "savePresetButton"))
            var save = findChild(library, "savePresetDialog")
            tryCompare(save, "opened", true, 5000)
            sent = scriptedPeer.deviceCommands().length
            mouseClick(findChild(save.contentItem, "confirmDialogAccept"))
            tryVerify(function() { return commandsSince(sent, "savecurrentpreset").length === 1 }, 10000,
                      scriptedPeer.deviceCommands().slice(sent).join(" | "))
            compare(commandsSince(sent, "savecurrentpreset"), ["saveCurrentPreset userSlot=4"])
            compare(ampVolume(), edited)

            // Clear: cancel sends nothing, confirm sends the clear of slot 4.
            mouseClick(findChild(library, "clearPresetButton"))
            var clear = findChild(library, "clearPresetDialog")
            tryCompare(clear, "opened", true, 5000)
            compare(clear.title, "Clear user preset 4?")
            saveWindowScreenshot(library, "preset_library_clear_asked")
            sent = scriptedPeer.deviceCommands().length
            keyClick(Qt.Key_Escape)
            tryCompare(clear, "visible", false, 5000)
            compare(commandsSince(sent, "clear"), [])
            mouseClick(findChild(library, "clearPresetButton"))
            tryCompare(clear, "opened", true, 5000)
            mouseClick(findChild(clear.contentItem, "confirmDialogAccept"))
            var cleared = []
            tryVerify(function() { cleared = commandsSince(sent, "clear"); return cleared.length > 0 }, 10000, "clear sent")
            compare(cleared, ["clearUserPreset userSlot=4"])
        }

        // The y of the controls under the notes, in the library: a note that shows must move none of them.
        function controlTops() {
            var names = ["savePresetButton", "clearPresetButton", "exportPresetsButton", "importPresetsButton"]
            return names.map(function(n) { var c = findChild(library, n); return c.mapToItem(library, 0, 0).y })
        }

        function sentSince(count, command) {
            return scriptedPeer.deviceCommands().slice(count).filter(function(c) { return c.indexOf(command) === 0 })
        }

        function loadUserPreset(list, slot) {
            mouseClick(findChild(library, "userTab"))
            var row = rowOf(list, slot)
            mouseClick(row)
            tryCompare(presetNavigator, "currentDisplayIndex", slot, 20000)
            tryCompare(presetNavigator, "loadedUserSlot", slot, 20000)
        }

        // The first user slot from `from` whose row is a preset (not empty) and is (or is not) a favourite.
        function presetSlot(list, favourite, from) {
            for (var slot = from; slot <= list.presets.size; ++slot) {
                var row = rowOf(list, slot)
                if (row && row.text !== "<empty>" && (list.favoriteSlots.indexOf(slot) >= 0) === favourite)
                    return slot
            }
            return -1
        }

        // A row dragged, driven on the list: a row the list builds again meanwhile (as at the favourites'
        // report that follows a move) is not held by the test.
        function dragRow(list, row, dy) {
            var at = row.mapToItem(list, row.width / 2, row.height / 2)
            mouseDrag(list, at.x, at.y, 0, dy, Qt.LeftButton)
        }

        function clickStar(list, slot) {
            mouseClick(findChild(rowOf(list, slot), "favoriteStar"))
        }

        // Each command the device refuses ends its wait at once (the notes wait a minute here, so only the
        // refusal can end them), with the device's refusal at the control that sent it; the controls below
        // stay where they were. The device's own answers are held meanwhile, then let through, and what the
        // device did is put back for the cases after.
        function test_refusalsEndTheWaitAtOnce_data() {
            return [
                { tag: "rename in place", code: 13, command: "renameCurrentPreset", note: "presetRenameNote",
                  words: "The device refused to rename the preset." },
                { tag: "save", code: 15, command: "saveCurrentPreset", note: "presetActionNote",
                  words: "The device refused to save the preset." },
                // Save sends the new name first, as a rename of its own.
                { tag: "save under a refused name", code: 13, command: "renameCurrentPreset",
                  note: "presetRenameNote", words: "The device refused to rename the preset." },
                { tag: "clear", code: 4, command: "clearUserPreset", note: "presetActionNote",
                  words: "The device refused to clear the preset." },
                { tag: "add favourite", code: 2, command: "addFavorite", note: "favouriteNote",
                  words: "The device refused to add the favourite." },
                { tag: "remove favourite", code: 11, command: "removeFavorite", note: "favouriteNote",
                  words: "The device refused to remove the favourite." },
                // After the favourites' cases: a move has the device list its favourites again, and a list
                // still on its way must not pass for the answer to a star.
                { tag: "move", code: 9, command: "moveUserPreset", note: "presetMoveNote",
                  words: "The device refused to move the preset." },
                { tag: "move favourite", code: 7, command: "moveFavorite", note: "presetMoveNote",
                  words: "The device refused to move the preset." },
            ]
        }

        function test_refusalsEndTheWaitAtOnce(data) {
            var list = findChild(library, "vexaList")
            var note = findChild(library, data.note)
            stretchedNote = note
            note.timeout = 60000
            var undo = function() {}
            // The slot the case acts on: a preset, loaded where the bar acts on the loaded one.
            var slot = presetSlot(list, data.tag === "remove favourite", 2)
            verify(slot > 0, "a preset for " + data.tag)
            if (data.tag === "rename in place" || data.tag.indexOf("save") === 0)
                loadUserPreset(list, slot)
            if (data.tag === "clear") {
                // An empty slot is cleared, so that nothing is lost when the device does clear it; with none,
                // the last slot, which no other case uses.
                for (slot = list.presets.size; slot > 0 && rowOf(list, slot).text !== "<empty>"; --slot) {}
                if (slot <= 0)
                    slot = list.presets.size
                loadUserPreset(list, slot)
            }
            if (data.tag === "move favourite") {
                mouseClick(findChild(library, "favoritesTab"))
                if (list.presets.size < 2) {
                    backend.device.addFavorite(1)
                    backend.device.addFavorite(2)
                }
                tryVerify(function() { return list.presets.size >= 2 && findChild(list, "presetRow_1") !== null },
                          20000, "two favourites")
                list.positionViewAtIndex(0, ListView.Beginning)
            }
            var tops = controlTops()
            var sent = scriptedPeer.deviceCommands().length
            scriptedPeer.holdDeviceAnswers(true)

            if (data.tag === "rename in place") {
                var row = rowOf(list, slot)
                mouseDoubleClickSequence(row, row.width / 2, row.height / 2)
                tryCompare(findChild(library, "presetRenameEditor"), "visible", true, 5000)
                // Another name than the preset has: the device keeps its presets from run to run.
                var original = backend.signalChain.presetName
                var wanted = original === "Refused name" ? "Refused name 2" : "Refused name"
                keySequence(StandardKey.SelectAll)
                typeText(wanted)
                keyClick(Qt.Key_Return)
                // The device does rename it once its answers pass: the name is put back.
                undo = function() {
                    tryCompare(backend.signalChain, "presetName", wanted, 10000)
                    backend.device.renameCurrentPreset(original)
                    tryCompare(backend.signalChain, "presetName", original, 10000)
                }
            } else if (data.tag === "save under a refused name") {
                var stored = backend.signalChain.presetName
                var field = findChild(library, "presetNameField")
                mouseClick(field)
                keySequence(StandardKey.SelectAll)
                typeText(stored === "Saved name" ? "Saved name 2" : "Saved name")
                var typed = field.text
                mouseClick(findChild(library, "savePresetButton"))
                var saveDialog = findChild(library, "savePresetDialog")
                tryCompare(saveDialog, "opened", true, 5000)
                mouseClick(findChild(saveDialog.contentItem, "confirmDialogAccept"))
                // The device does store it under that name once its answers pass: the old one goes back.
                undo = function() {
                    tryCompare(backend.signalChain, "presetName", typed, 10000)
                    backend.device.saveAsCurrentPreset(slot, stored)
                    tryCompare(backend.signalChain, "presetName", stored, 10000)
                    // The device answers the name while the save sent behind it may still be on its way.
                    tryVerify(function() { return sentSince(sent, "saveCurrentPreset").length >= 2 }, 10000,
                              "the save behind the name reached the device")
                    compare(sentSince(sent, "saveCurrentPreset").length, 2)
                }
            } else if (data.tag === "save" || data.tag === "clear") {
                mouseClick(findChild(library, data.tag === "save" ? "savePresetButton" : "clearPresetButton"))
                var dialog = findChild(library, data.tag === "save" ? "savePresetDialog" : "clearPresetDialog")
                tryCompare(dialog, "opened", true, 5000)
                mouseClick(findChild(dialog.contentItem, "confirmDialogAccept"))
            } else if (data.tag === "move") {
                var source = rowOf(list, slot)
                var target = rowOf(list, slot + 1)
                var moved = source.text
                dragRow(list, source, target.y - source.y)
                // Put back, and waited for until the list shows it back: the next case starts from a quiet device.
                undo = function() {
                    tryVerify(function() { return sentSince(sent, "moveUserPreset").length === 1 }, 10000)
                    var reads = function(at) { var row = rowOf(list, at); return row !== null && row.text === moved }
                    tryVerify(function() { return reads(slot + 1) }, 10000, "the device's move")
                    backend.device.moveMyPreset(slot + 1, slot)
                    tryVerify(function() { return reads(slot) }, 10000, "moved back")
                }
            } else if (data.tag === "move favourite") {
                var first = findChild(list, "presetRow_0")
                var second = findChild(list, "presetRow_1")
                dragRow(list, second, first.y - second.y)
                undo = function() { backend.device.moveFavoritePreset(1, 2) }
            } else {
                clickStar(list, slot)
                var favourite = data.tag === "add favourite"
                // The star is dimmed while the device has not answered.
                tryCompare(rowOf(list, slot), "favoritePending", true, 5000)
                // Put back, and waited for until the list shows it back: the next case picks its slot by
                // the stars.
                undo = function() {
                    tryVerify(function() { return (list.favoriteSlots.indexOf(slot) >= 0) === favourite }, 10000)
                    if (favourite)
                        backend.device.removeFavorite(slot)
                    else
                        backend.device.addFavorite(slot)
                    tryVerify(function() { return (list.favoriteSlots.indexOf(slot) >= 0) !== favourite }, 10000,
                              "put back")
                    tryCompare(rowOf(list, slot), "favoritePending", false, 5000)
                }
            }
            var commands = []
            tryVerify(function() { commands = sentSince(sent, data.command); return commands.length === 1 }, 10000,
                      scriptedPeer.deviceCommands().slice(sent).join(" | "))
            verify(note.pending || data.note === "presetActionNote" || data.note === "presetMoveNote",
                   "waiting for the device")

            scriptedPeer.sendPresetError(data.code)
            tryCompare(note, "text", data.words, 5000)
            compare(note.shown, true)
            compare(note.pending, false)
            compare(note.opacity, 1)
            compare(controlTops(), tops)
            if (data.tag === "add favourite" || data.tag === "remove favourite")
                compare(rowOf(list, slot).favoritePending, false)
            saveScreenshot(library, "preset_refused_" + data.tag.replace(/ /g, "_"))

            scriptedPeer.holdDeviceAnswers(false)
            undo()
            mouseClick(findChild(library, "userTab"))
        }

        // A name longer than the device keeps is not sent: Save is greyed, and the bar says why, with the
        // limit, before any click; a name that fits sends again.
        function test_aNameTooLongForTheDeviceIsRefusedBeforeTheClick() {
            var list = findChild(library, "vexaList")
            var slot = presetSlot(list, false, 2)
            if (slot < 0)
                slot = presetSlot(list, true, 2)
            loadUserPreset(list, slot)
            var field = findChild(library, "presetNameField")
            var save = findChild(library, "savePresetButton")
            var limitNote = findChild(library, "presetNameLimitNote")
            tryCompare(save, "enabled", true, 5000)
            var tops = controlTops()
            var sent = scriptedPeer.deviceCommands().length
            mouseClick(field)
            keySequence(StandardKey.SelectAll)
            // 2,001 bytes: 1,000 two-byte letters and one more.
            var name = "x"
            for (var i = 0; i < 1000; ++i)
                name += "\u00e9"
            field.text = name
            tryCompare(save, "enabled", false, 5000)
            compare(limitNote.shown, true)
            compare(limitNote.text, "Too long: names hold at most 255 bytes, not 2001.")
            compare(controlTops(), tops)
            saveScreenshot(library, "preset_name_too_long")
            // Return and a click send nothing.
            keyClick(Qt.Key_Return)
            mouseClick(save)
            compare(findChild(library, "savePresetDialog").opened, false)
            compare(sentSince(sent, "renameCurrentPreset"), [])
            compare(sentSince(sent, "saveCurrentPreset"), [])

            keySequence(StandardKey.SelectAll)
            typeText("Short enough")
            tryCompare(save, "enabled", true, 5000)
            compare(limitNote.shown, false)
            field.text = backend.signalChain.presetName
        }
    }
}
