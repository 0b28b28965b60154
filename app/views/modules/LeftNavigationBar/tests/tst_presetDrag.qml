import QtQuick 2.15
import QtTest 1.15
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
    }
}
