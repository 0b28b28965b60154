import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import IRManager 1.0

// The impulse-response screen at a laptop's window size, over the scripted peer: in a long, scrolled list
// the drag marker lies on the edge where the dragged impulse response will land (below the row it is
// dropped on when dragged down, above it when dragged up) and the move reaches the device; files dragged
// over the screen show their hint beside the list, covering neither the rows nor the empty list's text.
Item {
    id: scene
    width: 1440
    height: 900

    IRManager {
        id: irs
        anchors.fill: parent
    }

    // Stands for files dragged from the desktop: it carries what a file drag carries.
    Rectangle {
        id: files
        width: 40
        height: 40
        color: "transparent"
        Drag.keys: ["text/uri-list"]
        Drag.hotSpot.x: 20
        Drag.hotSpot.y: 20
    }

    ViewTestCase {
        name: "IRDragMarker"

        readonly property int count: 60

        function names() {
            var list = []
            for (var i = 1; i <= count; ++i)
                list.push("Cab " + i)
            return list
        }
        function rowItem(list, row) {
            list.positionViewAtIndex(row, ListView.Contain)
            return list.itemAtIndex(row)
        }
        // The y of an item's point in `space`.
        function yIn(item, y, space) {
            return item.mapToItem(space, 0, y).y
        }
        function overlaps(a, b) {
            var pa = a.mapToItem(scene, 0, 0)
            var pb = b.mapToItem(scene, 0, 0)
            return pa.x < pb.x + b.width && pb.x < pa.x + a.width && pa.y < pb.y + b.height && pb.y < pa.y + a.height
        }

        function initTestCase() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
        }

        function test_1_fileHintKeepsOffTheEmptyList() {
            scriptedPeer.sendUserIRList([])
            var empty = findChild(irs, "noIRsState")
            tryCompare(empty, "visible", true, 10000)
            var area = findChild(irs, "irDropArea")
            var centre = area.mapToItem(scene, area.width / 2, area.height / 2)
            files.x = centre.x - 20
            files.y = centre.y - 20
            files.Drag.active = true
            tryCompare(area, "containsDrag", true, 5000)
            var hint = findChild(irs, "fileDropHint")
            verify(hint.visible, "the hint shows")
            compare(findChild(hint, "fileDropHintText").text, "Drop .wav or .aif files to import them")
            verify(!overlaps(hint, findChild(empty, "emptyStateTitle")), "the hint leaves the empty list's title free")
            verify(!overlaps(hint, findChild(empty, "emptyStateDetail")), "and its line")
            verify(!overlaps(hint, area), "the hint stands beside the list, not on it")
            waitForRendering(scene)
            saveScreenshot(scene, "ir_manager_file_hint_empty")
            files.Drag.active = false
            tryCompare(area, "containsDrag", false, 5000)
        }

        function test_2_markerOnTheEdgeInAScrolledList() {
            scriptedPeer.sendUserIRList(names())
            var list = findChild(irs, "irListView")
            tryCompare(list, "count", count, 20000)
            var marker = findChild(irs, "irDropMarker")

            // Scrolled well down; row 30 dragged down onto row 33: it lands below 33.
            list.positionViewAtIndex(28, ListView.Beginning)
            verify(list.contentY > 0, "the list is scrolled")
            var from = rowItem(list, 30)
            var onto = rowItem(list, 33)
            var sent = scriptedPeer.libraryCommands().length
            mousePress(from, from.width / 2, from.height / 2)
            var steps = 6
            for (var s = 1; s <= steps; ++s)
                mouseMove(from, from.width / 2, from.height / 2 + (yIn(onto, onto.height / 2, from) - from.height / 2) * s / steps)
            tryCompare(marker, "visible", true, 5000)
            var markerMiddle = yIn(marker, marker.height / 2, list)
            compare(Math.round(markerMiddle), Math.round(yIn(onto, onto.height, list)),
                    "the marker lies on the lower edge of the row dropped on")
            verify(markerMiddle > yIn(onto, 0, list) + onto.height / 2, "not through the row")
            waitForRendering(scene)
            saveScreenshot(scene, "ir_manager_drag_marker_scrolled")
            mouseRelease(from, from.width / 2, yIn(onto, onto.height / 2, from))
            tryVerify(function() { return scriptedPeer.libraryCommands().slice(sent).join(",") === "ir move 31 34" }, 10000,
                      scriptedPeer.libraryCommands().slice(sent).join(","))
            compare(marker.visible, false, "no marker once dropped")

            // Row 40 dragged up onto row 36: it lands above 36.
            from = rowItem(list, 40)
            onto = rowItem(list, 36)
            sent = scriptedPeer.libraryCommands().length
            mousePress(from, from.width / 2, from.height / 2)
            for (s = 1; s <= steps; ++s)
                mouseMove(from, from.width / 2, from.height / 2 + (yIn(onto, onto.height / 2, from) - from.height / 2) * s / steps)
            tryCompare(marker, "visible", true, 5000)
            compare(Math.round(yIn(marker, marker.height / 2, list)), Math.round(yIn(onto, 0, list)),
                    "the marker lies on the upper edge of the row dropped on")
            mouseRelease(from, from.width / 2, yIn(onto, onto.height / 2, from))
            tryVerify(function() { return scriptedPeer.libraryCommands().slice(sent).join(",") === "ir move 41 37" }, 10000,
                      scriptedPeer.libraryCommands().slice(sent).join(","))
        }

        function test_3_fileHintKeepsOffTheRows() {
            var list = findChild(irs, "irListView")
            tryCompare(list, "count", count, 20000)
            var area = findChild(irs, "irDropArea")
            var centre = area.mapToItem(scene, area.width / 2, area.height / 2)
            files.x = centre.x - 20
            files.y = centre.y - 20
            files.Drag.active = true
            tryCompare(area, "containsDrag", true, 5000)
            var hint = findChild(irs, "fileDropHint")
            verify(hint.visible)
            verify(!overlaps(hint, list), "the hint covers no row")
            var line = findChild(irs, "irImportHint")
            verify(overlaps(hint, line), "the hint stands in the import line's place")
            compare(line.opacity, 0, "the hint is not drawn over the import line's words")
            verify(!overlaps(hint, findChild(irs, "importIRsButton")), "nor over the Import button")
            waitForRendering(scene)
            saveScreenshot(scene, "ir_manager_file_hint_rows")
            files.Drag.active = false
            tryCompare(area, "containsDrag", false, 5000)
            compare(line.opacity, 1, "the import line is back once the files have gone")
        }
    }
}
