import QtQuick 2.15
import Singletones 1.0

// A two- or three-position switch drawn as segments, one per position text. It asks for a position and
// shows the one its owner binds back.
FocusScope {
    id: root
    property var values: []
    property int position: 0
    property string label: ""
    property string note: ""
    // The longest note this control may show: its room beside the caption is kept from the start, so that
    // the control does not widen, and push what stands beside it, when the note shows.
    property string noteRoom: ""
    readonly property real noteWidth: Math.max(note.visible ? Theme.spacing + note.implicitWidth : 0,
                                               noteRoom !== "" ? Theme.spacing + noteRoomMetrics.advanceWidth : 0)

    signal positionRequested(int position)

    implicitWidth: Math.max(row.implicitWidth, caption.implicitWidth + noteWidth)
    implicitHeight: caption.implicitHeight + Theme.buttonHeight + Theme.spacing / 2
    activeFocusOnTab: true
    Keys.onLeftPressed: if (position > 0) root.positionRequested(position - 1)
    Keys.onRightPressed: if (position < values.length - 1) root.positionRequested(position + 1)

    Text {
        id: caption
        text: root.label
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    TextMetrics {
        id: noteRoomMetrics
        text: root.noteRoom
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    // Said beside the caption, in the alarming colour: what became of the last request ("" says nothing).
    Text {
        id: note
        objectName: "settingNote"
        visible: root.note !== ""
        anchors.left: caption.right
        anchors.leftMargin: visible ? Theme.spacing : 0
        anchors.baseline: caption.baseline
        text: root.note
        color: Theme.error
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    FocusRing {
        target: row
        shown: root.activeFocus
    }
    Row {
        id: row
        anchors.bottom: parent.bottom
        Repeater {
            model: root.values
            delegate: Rectangle {
                objectName: "switchSegment" + index
                width: Math.max(Theme.switchSegmentWidth, segmentText.implicitWidth + Theme.spacing)
                height: Theme.buttonHeight
                // The chosen position looks as a toggled button does.
                color: index === root.position ? Theme.selection : Theme.panelRaised
                border.color: index === root.position ? Theme.selectionBorder : Theme.border
                border.width: Theme.borderWidth
                Text {
                    id: segmentText
                    anchors.centerIn: parent
                    text: modelData
                    color: index === root.position ? Theme.text : Theme.textDim
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: { root.forceActiveFocus(); root.positionRequested(index) }
                }
            }
        }
    }
}
