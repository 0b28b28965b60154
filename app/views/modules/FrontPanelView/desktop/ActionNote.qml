import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0

// What became of an action, said where the user took it: the device did not confirm it, or the connected
// device does not do it. The note keeps its room whether it says anything or not, so that the controls
// around it never move when it appears.
Text {
    id: root
    // The room kept, in lines of the note's font.
    property int lines: 2

    objectName: "actionNote"
    Layout.fillWidth: true
    Layout.preferredHeight: root.lines * metrics.height
    height: root.lines * metrics.height
    wrapMode: Text.WordWrap
    maximumLineCount: root.lines
    elide: Text.ElideRight
    verticalAlignment: Text.AlignTop
    color: Theme.error
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontSmall

    FontMetrics {
        id: metrics
        font: root.font
    }
}
