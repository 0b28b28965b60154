import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SignalPathView 1.0

// The device's own screen for editing: the preset's blocks in a row, and the selected block's parameters
// six at a time on the footswitch encoders, which the device's screens above them follow.
Rectangle {
    id: root
    objectName: "hardwareParametersScreen"
    color: Theme.background

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 2 * Theme.spacing
        spacing: 2 * Theme.spacing

        ChainStrip {
            Layout.fillWidth: true
        }
        ParametersPage {
            Layout.fillWidth: true
            Layout.fillHeight: true
            enabled: root.visible
        }
    }
}
