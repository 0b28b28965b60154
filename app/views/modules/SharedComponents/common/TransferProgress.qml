import QtQuick 2.15
import Singletones 1.0

// The progress of a transfer that takes longer than a moment: a bar and "done of total" in the unit the
// owner names ("files", "KB"; `unitOne` for a total of one, "file", where the unit has a singular).
// Hidden while nothing runs. A total of 0 shows a running transfer whose
// size is not known yet.
Column {
    id: root
    objectName: "transferProgress"
    property bool running: false
    property real done: 0
    property real total: 0
    property string unit: ""
    property string unitOne: unit
    property string label: ""

    readonly property real fraction: total > 0 ? Math.max(0, Math.min(1, done / total)) : 0
    readonly property string progressText: total > 0
        ? qsTr("%1 of %2 %3").arg(Math.round(done)).arg(Math.round(total))
              .arg(Math.round(total) === 1 ? unitOne : unit).trim()
        : qsTr("Starting\u2026")

    visible: running
    spacing: Theme.spacing / 2
    Text {
        objectName: "transferProgressText"
        width: parent.width
        text: root.label.length > 0 ? root.label + ": " + root.progressText : root.progressText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        elide: Text.ElideRight
    }
    Rectangle {
        width: parent.width
        height: Theme.sliderThickness
        radius: height / 2
        color: Theme.controlTrack
        Rectangle {
            objectName: "transferProgressBar"
            width: parent.width * root.fraction
            height: parent.height
            radius: parent.radius
            color: Theme.controlFill
        }
    }
}
