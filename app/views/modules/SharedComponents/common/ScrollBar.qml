import QtQuick 2.15
import Singletones 1.0

// A vertical scroll bar beside a Flickable's right edge, shown while its content is taller than the view: the
// handle shows where the view is and drags it; a press on the track moves the view a page that way.
// Declare it inside the Flickable and name it: `ScrollBar { flickable: flick }`.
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
