import QtQuick 2.15
import QtQuick.Controls 2.15 as Controls
import Singletones 1.0

// The whole text of a list row whose own line cuts it, shown while the row is pointed at.
Controls.ToolTip {
    id: root
    // The row it speaks for.
    property Item row: null

    parent: row
    visible: row !== null
    delay: Theme.toolTipDelay
    text: row ? row.text : ""
    contentItem: Text {
        objectName: "rowWholeText"
        text: root.text
        wrapMode: Text.Wrap
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
    }
    background: Rectangle {
        color: Theme.panelRaised
        border.color: Theme.border
        border.width: Theme.borderWidth
        radius: Theme.radius
    }
}
