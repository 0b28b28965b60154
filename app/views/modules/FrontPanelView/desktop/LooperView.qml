import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The looper as the device reports it: its state, where it sits in the signal path, and its volume, which
// is set here (dragged, or stepped up and down) in percent. Recording, playing and the rest of the
// transport are footswitch functions.
Rectangle {
    id: root
    objectName: "looperView"
    readonly property QtObject looper: backend.looperManager
    // Why the connected device has no looper, empty when it has one. The volume is set only where a device
    // with a looper is connected; otherwise its controls are disabled, under the reason.
    readonly property string unservedReason: backend.deviceManager.simulatedDeviceConnected
                                             ? backend.deviceManager.unservedReason("looper") : ""
    readonly property bool editable: backend.device.isConnected && unservedReason === ""

    color: Theme.panel
    implicitHeight: column.implicitHeight + 2 * Theme.spacing

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing }
        spacing: Theme.spacing

        SectionHeader {
            Layout.fillWidth: true
            text: qsTr("Looper")
        }
        Text {
            objectName: "looperUnservedReason"
            Layout.fillWidth: true
            visible: root.unservedReason !== ""
            text: root.unservedReason
            color: Theme.warning
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
        GridLayout {
            columns: 2
            columnSpacing: Theme.spacing * 2
            rowSpacing: Theme.spacing / 2
            Text {
                text: qsTr("State")
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
            Text {
                objectName: "looperStateText"
                text: root.looper.stateText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontNormal
            }
            Text {
                text: qsTr("Position")
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
            Text {
                objectName: "looperPositionText"
                text: root.looper.positionText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontNormal
            }
        }
        RowLayout {
            spacing: Theme.spacing
            enabled: root.editable
            opacity: enabled ? 1 : Theme.disabledOpacity
            FlatButton {
                objectName: "looperVolumeDown"
                Layout.alignment: Qt.AlignBottom
                implicitWidth: Theme.buttonHeight
                text: "\u2212"
                onClicked: root.looper.decrementVolume()
            }
            Slider {
                objectName: "looperVolumeSlider"
                label: qsTr("Volume")
                normalizedValue: root.looper.volume
                valueText: qsTr("%1 %").arg(root.looper.volumePct)
                // a step of the slider is a step of the device's volume
                onNormalizedValueRequested: root.looper.setVolume(value)
                onStepsRequested: steps > 0 ? root.looper.incrementVolume() : root.looper.decrementVolume()
            }
            FlatButton {
                objectName: "looperVolumeUp"
                Layout.alignment: Qt.AlignBottom
                implicitWidth: Theme.buttonHeight
                text: "+"
                onClicked: root.looper.incrementVolume()
            }
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Record, play and the other looper actions are footswitch functions: assign them under Footswitch assignments.")
            color: Theme.textDim
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
    }
}
