import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0

// A read-only line of its own: a caption and its value (or, without a value, a message).
RowLayout {
    id: root
    property string label: ""
    property string value: ""

    // A line to itself, also among the settings that a group lays out side by side.
    width: parent ? parent.width : implicitWidth
    spacing: Theme.spacing
    Text {
        text: root.label
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        Layout.preferredWidth: Math.max(Theme.sliderLength, implicitWidth)
    }
    Text {
        objectName: "infoValue"
        Layout.fillWidth: true
        text: root.value
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
    }
}
