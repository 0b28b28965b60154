import QtQuick 2.15
import QtQuick.Controls 2.15
import Singletones 1.0

// A few words shown just below the ribbon item it belongs to (its parent): the whole of a line the ribbon
// has no room for, or what became of the action taken there. The ribbon has no height to spare, so the
// note floats over what lies beneath it, inside the window.
ToolTip {
    id: root
    // Marks a failure or a refusal rather than an explanation.
    property bool failure: false

    y: parent ? parent.height + Theme.spacing / 2 : 0
    // Never wider than a reader takes in at a glance.
    width: Math.min(implicitWidth, 2 * Theme.libraryWidth)
    margins: Theme.spacing
    padding: Theme.spacing
    delay: 0
    timeout: -1
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent

    contentItem: Text {
        objectName: root.objectName + "Text"
        text: root.text
        wrapMode: Text.WordWrap
        color: root.failure ? Theme.error : Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    background: Rectangle {
        color: Theme.panelRaised
        border.color: root.failure ? Theme.error : Theme.border
        border.width: Theme.borderWidth
        radius: Theme.radius
    }
}
