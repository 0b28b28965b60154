import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0

// The top ribbon of the desktop window: the loaded preset's name, the tap tempo and tuner, the device list
// with the connection's status, and the problem report. Every part keeps the width it needs at the window's
// smallest size; the preset's name and the connection's words share what is left, and neither takes its width
// from its text, so that a longer name, or the connection changing, moves nothing.
Rectangle {
    id: root
    objectName: "upperRibbon"
    implicitWidth: LayoutMetrics.mainWindowMinimumWidth
    implicitHeight: LayoutMetrics.ribbonHeight
    color: Theme.panel
    // What the tuner's note, hanging below the ribbon, keeps clear of (the screen buttons under it): it hangs
    // below that instead. The device's note shows while the pointer rests on it, beside the pointer.
    property Item notesClearOf: null

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.spacing * 2
        anchors.rightMargin: Theme.spacing * 2
        spacing: Theme.spacing

        Text {
            id: presetTitle
            objectName: "presetTitle"
            Layout.fillWidth: true
            Layout.minimumWidth: Theme.blockWidth
            Layout.preferredWidth: Theme.libraryWidth
            Layout.fillHeight: true
            text: backend.signalChain.presetName + (backend.signalChain.isDirty ? " *" : "")
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
            font.bold: true
            // A name longer than its room goes on two lines in a smaller type before it is cut.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.fontNormal
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        TempoAndTuner {
            id: tempoAndTuner
            Layout.alignment: Qt.AlignVCenter
            noteClearOf: root.notesClearOf
        }
        // The picker sits in an item of its own: the ribbon takes the item's sizes as they change, which it
        // does not do for a row nested in it when a device joins the list after the ribbon was laid out.
        Item {
            Layout.alignment: Qt.AlignVCenter
            // Never wider than it needs; narrower, when the ribbon is short, by narrowing the connection's
            // words, never by crowding its commands.
            Layout.fillWidth: true
            Layout.minimumWidth: devicePicker.widthWithoutNote + devicePicker.noteMinimumWidth
            Layout.preferredWidth: devicePicker.implicitWidth
            Layout.maximumWidth: devicePicker.implicitWidth
            implicitHeight: devicePicker.implicitHeight
            DevicePicker {
                id: devicePicker
                anchors.fill: parent
            }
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
