import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0

// A read-only line of its own: a caption and its value (or, without a value, a message).
RowLayout {
    id: root
    property string label: ""
    property string value: ""
    // A message that needs the user's attention: why something was not done or cannot be.
    property bool alert: false

    // A line to itself, also among the settings that a group lays out side by side.
    width: parent ? parent.width : implicitWidth
    spacing: Theme.spacing
    Text {
        text: root.label
        color: root.alert ? Theme.warning : Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        // A message in place of a caption wraps within the line.
        wrapMode: Text.WordWrap
        Layout.preferredWidth: Math.max(Theme.sliderLength, implicitWidth)
        Layout.maximumWidth: root.value === "" ? root.width : Math.max(Theme.sliderLength, root.width / 2)
    }
    Text {
        objectName: "infoValue"
        Layout.fillWidth: true
        text: root.value
        wrapMode: Text.WordWrap
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
    }
}
