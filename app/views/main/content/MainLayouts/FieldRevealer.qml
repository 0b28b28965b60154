import QtQuick 2.15
import QtQuick.Window 2.15

// Keeps the field being typed in above the virtual keyboard: when `area` (the screens above the keyboard)
// gets shorter, the scrolling region around the field with the focus scrolls it into sight.
Item {
    id: root
    property Item area: parent

    Connections {
        target: root.area
        function onHeightChanged() { Qt.callLater(root.reveal) }
    }

    function reveal() {
        var window = root.Window.window
        var field = window ? window.activeFocusItem : null
        if (!field || !root.area)
            return
        for (var region = field.parent; region; region = region.parent) {
            if (region.contentItem === undefined || region.contentY === undefined || region.flicking === undefined)
                continue
            // The region may not be laid out anew yet: what the area leaves of it is what can be seen.
            var top = region.mapToItem(root.area, 0, 0).y
            var seen = Math.max(0, Math.min(region.height, root.area.height - top))
            var y = field.mapToItem(region.contentItem, 0, 0).y
            if (y < region.contentY)
                region.contentY = y
            else if (y + field.height > region.contentY + seen)
                region.contentY = Math.min(y + field.height - seen, Math.max(0, region.contentHeight - seen))
            return
        }
    }
}
