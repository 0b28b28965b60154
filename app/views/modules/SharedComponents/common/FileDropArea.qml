import QtQuick 2.15
import Singletones 1.0

// Takes files dropped from the desktop on the item it covers and hands their URLs to `filesDropped`; the
// owner decides what it takes and says why it refuses the rest. While files are dragged over it, it shows
// that it takes drops, with `hint` saying what.
DropArea {
    id: root
    property string hint: ""

    signal filesDropped(var urls)

    keys: ["text/uri-list"]
    onDropped: {
        if (!drop.hasUrls)
            return
        drop.accept(Qt.CopyAction)
        var urls = []
        for (var i = 0; i < drop.urls.length; ++i)
            urls.push(drop.urls[i])
        root.filesDropped(urls)
    }

    Rectangle {
        objectName: "fileDropHighlight"
        anchors.fill: parent
        visible: root.containsDrag
        color: Theme.scrim
        border.color: Theme.accent
        border.width: Theme.focusWidth
        radius: Theme.radius
        Text {
            anchors.centerIn: parent
            width: parent.width - 4 * Theme.spacing
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.hint
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontNormal
        }
    }
}
