import QtQuick 2.15
import QtQuick.Window 2.15
import Singletones 1.0

// The floating part of a RibbonNote: shown below the ribbon item the note belongs to, over what lies
// beneath it, inside the window, and below what the note keeps clear of (the screen buttons). It takes no
// input: a press anywhere reaches what is drawn under it, and a press outside the item the note belongs
// to puts the note away.
Item {
    id: root
    // The note this bubble shows: its text, its look and whether it is shown.
    property Item note: null
    readonly property Item anchorItem: note ? note.parent : null
    readonly property Item windowItem: note && note.Window.window ? note.Window.window.contentItem : null
    readonly property alias text: content.text

    // Above everything in the window but the popups (a dialog opened meanwhile covers the note).
    parent: windowItem
    z: 1000000
    anchors.fill: parent
    visible: note !== null && note.visible && windowItem !== null

    // Where the item the note belongs to ends, in the window; read again as it moves or the window resizes.
    readonly property point anchorAt: {
        if (!visible || !anchorItem || !windowItem)
            return Qt.point(0, 0)
        void (anchorItem.x + anchorItem.y + anchorItem.width + anchorItem.height + windowItem.width)
        return anchorItem.mapToItem(windowItem, anchorItem.width / 2, anchorItem.height)
    }
    // The lowest edge, in the window, of what the note keeps clear of; the anchor's own edge without one.
    readonly property real clearBelow: {
        var clear = note ? note.clearOf : null
        if (!visible || !clear || !windowItem)
            return anchorAt.y
        void (clear.y + clear.height + windowItem.height)
        return Math.max(anchorAt.y, clear.mapToItem(windowItem, 0, clear.height).y)
    }

    function close() {
        if (note)
            note.closed()
    }

    MouseArea {
        id: catcher
        anchors.fill: parent
        // Sees the press and passes it on to whatever lies under it, the bubble included.
        onPressed: {
            mouse.accepted = false
            if (root.anchorItem && !root.anchorItem.contains(root.anchorItem.mapFromItem(catcher, mouse.x, mouse.y)))
                root.close()
        }
    }
    Shortcut {
        sequence: "Esc"
        enabled: root.visible
        onActivated: root.close()
    }

    Rectangle {
        id: box
        objectName: root.note ? root.note.objectName + "Box" : ""
        readonly property real margin: Theme.spacing
        width: content.width + 2 * Theme.spacing
        height: content.height + 2 * Theme.spacing
        x: Math.max(margin, Math.min(root.anchorAt.x - width / 2, root.width - width - margin))
        y: Math.min(root.clearBelow + Theme.spacing / 2, root.height - height - margin)
        color: Theme.panelRaised
        border.color: root.note && root.note.failure ? Theme.error : Theme.border
        border.width: Theme.borderWidth
        radius: Theme.radius

        Text {
            id: content
            objectName: root.note ? root.note.objectName + "Content" : ""
            x: Theme.spacing
            y: Theme.spacing
            // Never wider than a reader takes in at a glance, nor than the window.
            width: Math.min(implicitWidth, 2 * Theme.libraryWidth, root.width - 4 * Theme.spacing)
            text: root.note ? root.note.text : ""
            wrapMode: Text.WordWrap
            color: root.note && root.note.failure ? Theme.error : Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
    }
}
