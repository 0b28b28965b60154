import QtQuick 2.15
import QtQuick.Controls 2.15
import Singletones 1.0

// The floating part of a RibbonNote: shown below the ribbon item the note belongs to, over what lies
// beneath it, inside the window.
ToolTip {
    id: root
    // The note this bubble shows: its text, its look and whether it is shown.
    property Item note: null

    parent: note ? note.parent : null
    visible: note !== null && note.visible
    text: note ? note.text : ""
    y: parent ? parent.height + Theme.spacing / 2 : 0
    // Never wider than a reader takes in at a glance.
    width: Math.min(implicitWidth, 2 * Theme.libraryWidth)
    margins: Theme.spacing
    padding: Theme.spacing
    delay: 0
    timeout: -1
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    onClosed: if (note) note.closed()

    contentItem: Text {
        objectName: root.note ? root.note.objectName + "Content" : ""
        text: root.text
        wrapMode: Text.WordWrap
        color: root.note && root.note.failure ? Theme.error : Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    background: Rectangle {
        color: Theme.panelRaised
        border.color: root.note && root.note.failure ? Theme.error : Theme.border
        border.width: Theme.borderWidth
        radius: Theme.radius
    }
}
