import QtQuick 2.15
import QtTest 1.15
import com.quarne.Enums 1.0
import ViewTests 1.0
import LeftNavigationBar 1.0

// Favourites and user presets dragged to new places, over the simulated device: the lists shown follow
// what the device reports after the move.
Item {
    id: scene
    width: 360
    height: 720

    LeftNavigationBar {
        id: library
        width: scene.width
        height: scene.height
    }

    ViewTestCase {
        name: "PresetDrag"

        function rowItem(list, row) {
            list.positionViewAtIndex(row, ListView.Contain)
            return findChild(list, "presetRow_" + row)
        }

        // "<name>@<user slot>" of every row, so that both the order and the slots the rows point to show.
        function rows(list) {
            var shown = []
            for (var row = 0; row < list.count; ++row) {
                var item = rowItem(list, row)
                shown.push(item ? item.text + "@" + item.displayIndex : "?")
            }
            return shown
        }

        function dragRow(list, from, to) {
            var source = rowItem(list, from)
            var target = rowItem(list, to)
            verify(source && target, "rows " + from + " and " + to + " shown")
            mouseDrag(source, source.width / 2, source.height / 2, 0, target.y - source.y, Qt.LeftButton)
        }

        function moved(shown, from, to) {
            var result = shown.slice()
            var item = result.splice(from, 1)[0]
            result.splice(to, 0, item)
            return result
        }

        function showList(tab, minimum) {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected to the simulated device")
            mouseClick(findChild(library, tab))
            var list = findChild(library, "vexaList")
            tryVerify(function() { return list.count >= minimum && rowItem(list, minimum - 1) !== null }, 20000,
                      minimum + " rows listed")
            return list
        }

        function test_dragFavouritesToReorderThem() {
            var list = showList("favoritesTab", 1)
            // The simulated device keeps its favourites from run to run: made up to four when fewer are left.
            for (var slot = 1; list.count < 4 && slot <= 8; ++slot) {
                if (list.presets.getListIndexByDisplayIndex(slot) >= 0)
                    continue
                var count = list.count
                backend.device.addFavorite(slot)
                tryVerify(function() { return list.count > count }, 10000, "favourite " + slot + " added")
            }
            tryVerify(function() { return list.count >= 4 }, 20000, "four favourites")
            var before = rows(list)

            // The third favourite onto the first: the rows follow the favourite positions the device moved.
            dragRow(list, 2, 0)
            var expected = moved(before, 2, 0)
            tryVerify(function() { return String(rows(list)) === String(expected) }, 10000,
                      "reordered: " + rows(list) + " expected " + expected)
            saveScreenshot(library, "preset_drag_favourites_reordered")

            // And the first down onto the fourth puts it back behind the other two.
            dragRow(list, 0, 3)
            var back = moved(expected, 0, 3)
            tryVerify(function() { return String(rows(list)) === String(back) }, 10000,
                      "moved down: " + rows(list) + " expected " + back)
            dragRow(list, 3, 2)
            tryVerify(function() { return String(rows(list)) === String(before) }, 10000,
                      "restored: " + rows(list) + " expected " + before)
        }

        function test_dragUserPresetToAnotherSlot() {
            var list = showList("userTab", 8)
            var before = rows(list)
            // A preset keeps its name and takes the slot of the row it is dropped on; those between shift.
            dragRow(list, 2, 6)
            var expected = moved(before.map(function(r) { return r.split("@")[0] }), 2, 6).map(function(name, row) {
                return name + "@" + (row + 1)
            })
            tryVerify(function() { return String(rows(list)) === String(expected) }, 10000,
                      "moved: " + rows(list) + " expected " + expected)
            saveScreenshot(library, "preset_drag_user_preset_moved")
            dragRow(list, 6, 2)
            tryVerify(function() { return String(rows(list)) === String(before) }, 10000,
                      "restored: " + rows(list) + " expected " + before)
        }
        function rowOfSlot(list, slot) {
            var row = list.presets.getListIndexByDisplayIndex(slot)
            return row >= 0 ? rowItem(list, row) : null
        }

        // The loaded preset in slot 2, a favourite, dragged to slot 5: the row lit is the one it moved to,
        // the favourites point to the slots the device now keeps their presets in, and the favourite
        // clicked loads the preset it shows, which the user list marks and which saves as a user preset.
        function test_favouritesFollowAMovedPreset() {
            var list = showList("userTab", 8)
            verify(rowOfSlot(list, 2).text !== "<empty>", "slot 2 holds a preset")
            var moved = rowOfSlot(list, 2).text
            if (presetListSelector.favoriteUserSlots.indexOf(2) < 0) {
                mouseClick(findChild(rowOfSlot(list, 2), "favoriteStar"))
                tryVerify(function() { return presetListSelector.favoriteUserSlots.indexOf(2) >= 0 }, 10000,
                          "slot 2 made a favourite")
            }
            mouseClick(rowOfSlot(list, 2))
            tryCompare(presetNavigator, "currentDisplayIndex", 2, 20000)
            tryCompare(presetNavigator, "currentPresetType", Selection.My, 20000)

            dragRow(list, list.presets.getListIndexByDisplayIndex(2), list.presets.getListIndexByDisplayIndex(5))
            tryVerify(function() { return rowOfSlot(list, 5).text === moved }, 10000, "moved to slot 5")
            tryCompare(presetNavigator, "currentDisplayIndex", 5, 10000)
            tryCompare(rowOfSlot(list, 5), "loaded", true, 5000)
            verify(!rowOfSlot(list, 2).loaded && !rowOfSlot(list, 2).selected, "slot 2 is no longer lit")
            compare(Array.prototype.slice.call(presetNavigator.selectedDisplayIndices), [5])
            saveScreenshot(library, "preset_drag_loaded_preset_moved")

            // Every favourite shows the preset its slot holds now.
            mouseClick(findChild(library, "favoritesTab"))
            var favourites = findChild(library, "vexaList")
            tryVerify(function() { return favourites.presets === presetListSelector.getPresetsModel(Selection.Favorite) },
                      5000)
            var users = presetListSelector.getPresetsModel(Selection.My)
            var nameAt = function(userSlot) { return users.getListItemName(users.getListIndexByDisplayIndex(userSlot)) }
            tryVerify(function() {
                for (var r = 0; r < favourites.count; ++r) {
                    var item = rowItem(favourites, r)
                    if (!item || item.text !== nameAt(item.displayIndex))
                        return false
                }
                return true
            }, 10000, "favourites: " + rows(favourites))
            var favourite = rowOfSlot(favourites, 5)
            verify(favourite !== null && favourite.text === moved, "the moved favourite shows slot 5: " + rows(favourites))
            saveScreenshot(library, "preset_drag_favourites_after_move")

            // Another preset first, then the favourite: the click loads what it shows.
            mouseClick(findChild(library, "userTab"))
            mouseClick(rowOfSlot(list, 1))
            tryCompare(presetNavigator, "currentDisplayIndex", 1, 20000)
            mouseClick(findChild(library, "favoritesTab"))
            mouseClick(rowOfSlot(favourites, 5))
            tryCompare(presetNavigator, "currentPresetType", Selection.Favorite, 20000)
            tryCompare(presetNavigator, "currentDisplayIndex", 5, 20000)
            tryCompare(backend.signalChain, "presetName", moved, 20000)
            compare(presetNavigator.loadedUserSlot, 5)

            // The user list marks it; Save and Export treat it as the user preset in slot 5.
            mouseClick(findChild(library, "userTab"))
            tryCompare(rowOfSlot(list, 5), "loaded", true, 5000)
            verify(!rowOfSlot(list, 2).loaded && !rowOfSlot(list, 2).selected, "slot 2 is no longer lit")
            var saveButton = findChild(library, "savePresetButton")
            tryCompare(saveButton, "enabled", true, 5000)
            // Export counts it as the one selected preset, though the simulated device exports nothing.
            compare(findChild(library, "exportPresetsButton").enabled, false)
            compare(findChild(library, "exportPresetsButton").text, "Export (1)\u2026")
            mouseClick(saveButton)
            var dialog = findChild(library, "savePresetDialog")
            tryCompare(dialog, "opened", true, 5000)
            compare(dialog.title, "Save over user preset 5?")
            saveWindowScreenshot(library, "preset_drag_favourite_save_asked")
            mouseClick(findChild(dialog.contentItem, "confirmDialogCancel"))
            tryCompare(dialog, "visible", false, 5000)

            // Put back for the next run.
            dragRow(list, list.presets.getListIndexByDisplayIndex(5), list.presets.getListIndexByDisplayIndex(2))
            tryVerify(function() { return rowOfSlot(list, 2).text === moved }, 10000, "moved back to slot 2")
        }
    }
}
