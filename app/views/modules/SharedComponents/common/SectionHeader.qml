import QtQuick 2.15
import Singletones 1.0

// The title of a section, with a rule below it. The title reads as it is written, in sentence case like
// every other text of the editor, and a name in it (a preset's, a setlist's) keeps its own letters.
Item {
    id: root
    property string text: ""
    implicitWidth: title.implicitWidth
    implicitHeight: title.implicitHeight + Theme.spacing
    Text {
        id: title
        objectName: "sectionHeaderTitle"
        // A name longer than the room (a preset's may have 255 letters) is shortened, never drawn past it.
        width: root.width
        elide: Text.ElideRight
        text: root.text
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.bold: true
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.borderWidth
        color: Theme.border
    }
}
