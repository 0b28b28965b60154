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
        // The group takes the page's width; what it holds wraps inside it. Its width never follows what it
        // holds: a line that spans the group (InfoLine) would otherwise widen the group it spans, without end.
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        spacing: Theme.spacing * 2
    }
}
