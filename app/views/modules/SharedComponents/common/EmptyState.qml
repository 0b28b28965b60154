import QtQuick 2.15
import Singletones 1.0

// What an area shows when it has nothing to show: a title and a line saying what to do about it.
Column {
    id: root
    property string title: ""
    property string detail: ""

    spacing: Theme.spacing / 2
    Text {
        objectName: "emptyStateTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.title
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontLarge
    }
    Text {
        objectName: "emptyStateDetail"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: text.length > 0
        text: root.detail
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
    }
}
