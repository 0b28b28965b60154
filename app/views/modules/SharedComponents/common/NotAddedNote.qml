import QtQuick 2.15
import Singletones 1.0

// Why an entry of a list was not added, or cannot be, for the line right below the list's Add button: the
// device's standing reason, its refusal, or its silence. The line keeps the room of its longest words, so that
// nothing below it moves when it shows.
Item {
    id: root
    // The object name of the shown line, for tests.
    property string noteName: ""
    // The reason the device leaves adding undone ("" when it does it).
    property string reason: ""
    // The outcome of the last add: refused by the device, or not confirmed in time.
    property bool refused: false
    property bool unconfirmed: false
    property string refusedText: ""
    property string unconfirmedText: ""

    implicitHeight: Math.max(note.implicitHeight, room.implicitHeight)

    Text {
        id: note
        objectName: root.noteName
        width: parent.width
        visible: root.unconfirmed || root.refused || root.reason !== ""
        text: root.reason !== "" ? root.reason : root.refused ? root.refusedText : root.unconfirmedText
        color: root.reason !== "" ? Theme.warning : Theme.error
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    Text {
        id: room
        visible: false
        width: parent.width
        text: root.unconfirmedText
        wrapMode: note.wrapMode
        font: note.font
    }
}
