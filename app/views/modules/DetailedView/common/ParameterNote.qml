import QtQuick 2.15
import Singletones 1.0

// "Not confirmed by the device" over the value of a control whose turn the device did not report in time
// (the control is back at the device's value by then). It floats over its neighbours rather than making
// room, so that no control moves when it shows; the next turn or the device's next report takes it away.
Rectangle {
    id: root
    property QtObject parameter: null

    objectName: "parameterNote"
    visible: parameter !== null && parameter.unconfirmed === true
    z: 10
    width: noteText.implicitWidth + Theme.spacing
    height: noteText.implicitHeight + Theme.spacing / 2
    radius: Theme.radius
    color: Theme.panelRaised
    border.color: Theme.error
    border.width: Theme.borderWidth

    Text {
        id: noteText
        anchors.centerIn: parent
        text: qsTr("Not confirmed by the device")
        color: Theme.error
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
}
