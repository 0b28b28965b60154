import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0

// The top ribbon of the desktop window: the loaded preset's name, the tap tempo and tuner, the device list,
// the connection and the problem report.
Rectangle {
    id: root
    objectName: "upperRibbon"
    implicitWidth: LayoutMetrics.mainWindowMinimumWidth
    implicitHeight: LayoutMetrics.ribbonHeight
    color: Theme.panel

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing * 2
        anchors.rightMargin: Theme.spacing * 2
        spacing: Theme.spacing * 2

        Text {
            id: presetTitle
            objectName: "presetTitle"
            Layout.fillWidth: true
            Layout.minimumWidth: Theme.libraryWidth / 2
            text: backend.signalChain.presetName + (backend.signalChain.isDirty ? " *" : "")
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.bold: true
            elide: Text.ElideRight
        }
        TempoAndTuner {
            id: tempoAndTuner
            Layout.alignment: Qt.AlignVCenter
        }
        DevicePicker {
            id: devicePicker
            Layout.alignment: Qt.AlignVCenter
            // Never wider than it needs; narrower, when the ribbon is short, by shortening its device note.
            Layout.fillWidth: true
            Layout.minimumWidth: widthWithoutNote
            Layout.maximumWidth: implicitWidth
        }
        ConnectionStatus {
            id: connectionStatus
            Layout.alignment: Qt.AlignVCenter
        }
        ReportProblem {
            id: reportProblem
            Layout.alignment: Qt.AlignVCenter
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.borderWidth
        color: Theme.border
    }
}
