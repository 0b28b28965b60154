import QtQuick 2.15
import Singletones 1.0

// "The device refused the change" on a control whose change the device refused (the control is back at the
// device's value by then), or "Not confirmed by the device" where the device's account of a change made here
// did not come in time (the control shows what was sent). It floats rather than making room, so that no control moves when it shows, and
// it stays inside its control: over a knob's dial (its `dialArea`), a slider's track or a choice's caption
// (its `captionArea`), never over the value text, which reads the device's value, nor over a neighbour. The words wrap to the control's width, in a
// smaller type where a word would not fit. A switch's note sits under the switch, in the room its row
// leaves. The next turn or the device's next report takes it away.
Rectangle {
    id: root
    property QtObject parameter: null
    // Where the control draws its position, when it says so; else the note sits at its foot.
    readonly property Item over: parent && parent.dialArea !== undefined ? parent.dialArea : null
    readonly property Item overCaption: parent && parent.captionArea !== undefined ? parent.captionArea : null
    readonly property real room: parent ? parent.width : noteText.implicitWidth + Theme.spacing
    readonly property real padding: Theme.borderWidth + 2
    // Just under its control, for a control with no part the note may cover: a switch's segments are
    // what it shows, and the state must stay in sight while the note says it went back.
    property bool under: false
    readonly property bool refused: parameter !== null && parameter.refused === true
    readonly property bool unconfirmed: parameter !== null && parameter.unconfirmed === true
    // Whether it shows: while its parameter says the device refused it or left it unconfirmed. A control that
    // is no parameter of its own (a block's on/off light) says when, and may say another outcome in `text`.
    property bool shown: refused || unconfirmed
    property string text: refused ? qsTr("The device refused the change") : qsTr("Not confirmed by the device")

    objectName: "parameterNote"
    visible: shown
    z: 10
    width: noteText.width + 2 * padding
    height: noteText.height + 2 * padding
    x: parent ? (parent.width - width) / 2 : 0
    y: !parent || overCaption ? 0 : under ? parent.height + Theme.spacing / 2 : over ? Math.max(0, over.y + (over.height - height) / 2) : parent.height - height
    radius: Theme.radius
    color: Theme.panelRaised
    border.color: Theme.error
    border.width: Theme.borderWidth

    Text {
        id: noteText
        objectName: "parameterNoteText"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, Math.max(0, root.room - 2 * root.padding))
        text: root.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.fontSmall - 2
        height: contentHeight
        color: Theme.error
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
}
