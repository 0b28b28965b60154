import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0

// A titled group of settings, laid out left to right and wrapping.
ColumnLayout {
    id: root
    property string title: ""
    default property alias content: flow.data

    Layout.fillWidth: true
    spacing: Theme.spacing

    Text {
        text: root.title
        visible: root.title !== ""
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
        font.bold: true
    }
    Flow {
        id: flow
        Layout.fillWidth: true
        spacing: Theme.spacing * 2
    }
}
