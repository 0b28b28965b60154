import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0

// A read-only line: a caption and its value.
RowLayout {
    id: root
    property string label: ""
    property string value: ""

    spacing: Theme.spacing
    Text {
        text: root.label
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        Layout.preferredWidth: Theme.sliderLength
    }
    Text {
        objectName: "infoValue"
        text: root.value
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
    }
}
