import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import DetailedView 1.0

// The signal path on a phone: the preset's blocks in a row that scrolls sideways, and below it the
// parameters of the block tapped.
Item {
    id: root
    objectName: "mobileSignalPath"

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        ChainStrip {
            Layout.fillWidth: true
        }
        MobileBlockParameters {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }
}
