import QtQuick 2.15
import QtQuick.Window 2.15
import Singletones 1.0

// A vertical scroll bar beside a Flickable's right edge, shown while its content is taller than the view: the
// handle shows where the view is and drags it; a press on the track moves the view a page that way.
// Declare it inside the Flickable and name it: `ScrollBar { id: bar; flickable: flick }`; content as wide as
// the view leaves the bar its width (`width: flick.width - bar.width`), or the bar lies over its right end
// and a press there pages the view instead of reaching the control drawn there. The room is kept while the
// bar is hidden too: content that narrowed only once the bar shows would change its own height, and with it
// whether the bar shows, in the same pass. Keyboard focus that moves
// to an item out of view in the Flickable (Tab onto a lane's "+", a form's field) scrolls it into view; the
// focus a press or a click gives never scrolls (KeyboardReveal).
Item {
    id: root
    property Flickable flickable: null
    readonly property bool needed: flickable !== null && flickable.contentHeight > flickable.height
    readonly property real range: flickable ? Math.max(0, flickable.contentHeight - flickable.height) : 0

    parent: flickable
    visible: needed
    z: 1
    width: Theme.spacing
    anchors { top: parent ? parent.top : undefined; bottom: parent ? parent.bottom : undefined
              right: parent ? parent.right : undefined }

    function scrollTo(contentY) {
        flickable.contentY = Math.max(0, Math.min(range, contentY))
    }

    // Scrolls the least that shows `item` (inside the Flickable's content) whole, or its top where it is taller
    // than the view; sideways the same where the content is wider.
    function reveal(item) {
        if (!flickable || !item)
            return
        var content = flickable.contentItem
        var inside = false
        for (var p = item.parent; p && !inside; p = p.parent)
            inside = p === content
        if (!inside)
            return
        var at = item.mapToItem(content, 0, 0)
        var top = flickable.contentY
        if (at.y < top)
            scrollTo(at.y)
        else if (at.y + item.height > top + flickable.height)
            scrollTo(Math.min(at.y, at.y + item.height - flickable.height))
        var wide = Math.max(0, flickable.contentWidth - flickable.width)
        if (wide > 0) {
            var left = flickable.contentX
            if (at.x < left)
                flickable.contentX = Math.max(0, at.x)
            else if (at.x + item.width > left + flickable.width)
                flickable.contentX = Math.min(wide, Math.min(at.x, at.x + item.width - flickable.width))
        }
    }
    Connections {
        target: root.Window.window
        ignoreUnknownSignals: true
        function onActiveFocusItemChanged() {
            // A press gives the focus to what the pointer is on, which may show only in part: it stays put.
            if (!KeyboardReveal.allowed)
                return
            root.reveal(root.Window.window ? root.Window.window.activeFocusItem : null)
        }
    }

    Rectangle {
        id: handle
        objectName: "scrollHandle"
        x: 2
        width: root.width - 4
        radius: width / 2
        height: root.flickable ? Math.max(Theme.spacing * 3,
                                          root.height * Math.min(1, root.flickable.visibleArea.heightRatio)) : 0
        y: root.range > 0 ? (root.flickable.contentY / root.range) * (root.height - height) : 0
        color: dragArea.pressed ? Theme.accent : Theme.border
    }

    MouseArea {
        id: dragArea
        anchors.fill: parent
        property real grab: -1
        onPressed: {
            if (mouse.y >= handle.y && mouse.y <= handle.y + handle.height) {
                grab = mouse.y - handle.y
            } else {
                grab = -1
                root.scrollTo(root.flickable.contentY + (mouse.y < handle.y ? -1 : 1) * root.flickable.height)
            }
        }
        onPositionChanged: {
            if (grab < 0 || root.height <= handle.height)
                return
            root.scrollTo((mouse.y - grab) / (root.height - handle.height) * root.range)
        }
        onReleased: grab = -1
    }
}
