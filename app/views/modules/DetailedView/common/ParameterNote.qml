import QtQuick 2.15
import QtQuick.Window 2.15
import Singletones 1.0

// "The device refused the change" over the value of a control whose turn the device refused (the control
// is back at the device's value by then). It floats over its neighbours rather than making room, so that no
// control moves when it shows; the next turn or the device's next report takes it away.
Rectangle {
    id: root
    property QtObject parameter: null

    objectName: "parameterNote"
    visible: parameter !== null && parameter.refused === true
    z: 10
    // Centred under its control, and moved in as far as it takes to stay in the window: the controls at
    // the ends of a row are narrower than the note.
    property real shift: 0
    x: (parent ? (parent.width - width) / 2 : 0) + shift
    onVisibleChanged: if (visible) keepInWindow()
    function keepInWindow() {
        if (!parent || !Window.window)
            return
        var margin = Theme.spacing / 2
        var left = parent.mapToItem(null, (parent.width - width) / 2, 0).x
        var right = left + width
        var room = Window.window.width - margin
        shift = left < margin ? margin - left : (right > room ? room - right : 0)
    }
    width: noteText.implicitWidth + Theme.spacing
    height: noteText.implicitHeight + Theme.spacing / 2
    radius: Theme.radius
    color: Theme.panelRaised
    border.color: Theme.error
    border.width: Theme.borderWidth

    Text {
        id: noteText
        objectName: "parameterNoteText"
        anchors.centerIn: parent
        text: qsTr("The device refused the change")
        color: Theme.error
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
}
