import QtQuick 2.15
import Singletones 1.0

// A text input for searching, with a clear mark; `searchRequested` follows every edit.
TextField {
    id: root
    signal searchRequested(string text)
    placeholderText: qsTr("Search")
    rightPadding: clearMark.width + Theme.spacing
    onTextEdited: root.searchRequested(text)

    Text {
        id: clearMark
        objectName: "searchClear"
        visible: root.text.length > 0
        anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
        text: "\u00d7"
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontLarge
        MouseArea {
            anchors.fill: parent
            onClicked: { root.clear(); root.searchRequested("") }
        }
    }
}
