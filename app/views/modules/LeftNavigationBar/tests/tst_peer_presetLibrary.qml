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
            mouseDrag(source, source.width / 2, source.height / 2, 0, target.y - source.y, Qt.LeftButton)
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
            mouseDrag(second, second.width / 2, second.height / 2, 0, first.y - second.y, Qt.LeftButton)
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
    }
}
