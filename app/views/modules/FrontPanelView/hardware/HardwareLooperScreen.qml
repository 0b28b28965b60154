import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The looper on the device's own screen: what the looper is doing as the device reports it, its transport
// and its volume. The buttons only ask; the state shown changes when the device reports it.
Rectangle {
    id: root
    objectName: "hardwareLooperScreen"
    readonly property var looper: backend.looperManager
    // The device's looper states, in its numbering.
    readonly property var stateNames: [qsTr("Empty"), qsTr("Recording"), qsTr("Playing"), qsTr("Overdubbing"),
                                       qsTr("Stopped"), qsTr("One-shot play")]
    // The built-in simulated device has no looper: its buttons would wait for nothing.
    readonly property string unservedReason: backend.deviceManager.simulatedDeviceConnected
                                             ? backend.deviceManager.unservedReason("looper") : ""

    color: Theme.background

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 3 * Theme.spacing

        Text {
            objectName: "looperStateText"
            Layout.alignment: Qt.AlignHCenter
            // A device without a looper reports no state: none is made up for it.
            text: root.unservedReason !== "" ? "\u2014"
                  : root.looper.state >= 0 && root.looper.state < root.stateNames.length
                  ? root.stateNames[root.looper.state] : qsTr("Unknown")
            color: root.looper.state === 1 || root.looper.state === 3 ? Theme.error : Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 2 * Theme.fontLarge
            font.bold: true
        }
        Text {
            objectName: "looperModesText"
            Layout.alignment: Qt.AlignHCenter
            visible: root.unservedReason === ""
            text: [root.looper.halfSpeed ? qsTr("Half speed") : qsTr("Full speed"),
                   root.looper.reverse ? qsTr("Reverse") : qsTr("Forward")].join("  ·  ")
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontNormal
        }
        Text {
            objectName: "looperUnserved"
            Layout.alignment: Qt.AlignHCenter
            visible: root.unservedReason !== ""
            text: root.unservedReason
            color: Theme.warning
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.spacing
            enabled: root.unservedReason === ""
            Repeater {
                model: [{ name: "looperRecDub", text: qsTr("Record / Dub") },
                        { name: "looperPlayStop", text: qsTr("Play / Stop") },
                        { name: "looperOneShot", text: qsTr("One shot") },
                        { name: "looperUndo", text: qsTr("Undo") },
                        { name: "looperHalfSpeed", text: qsTr("Half speed") },
                        { name: "looperReverse", text: qsTr("Reverse") }]
                delegate: FlatButton {
                    objectName: modelData.name + "Button"
                    text: modelData.text
                    checked: (modelData.name === "looperHalfSpeed" && root.looper.halfSpeed)
                             || (modelData.name === "looperReverse" && root.looper.reverse)
                    onClicked: {
                        if (modelData.name === "looperRecDub") root.looper.recDub()
                        else if (modelData.name === "looperPlayStop") root.looper.playStop()
                        else if (modelData.name === "looperOneShot") root.looper.oneShot()
                        else if (modelData.name === "looperUndo") root.looper.undo()
                        else if (modelData.name === "looperHalfSpeed") root.looper.halfSpeedToggle()
                        else root.looper.fwdRwdToggle()
                    }
                }
            }
        }
        Knob {
            objectName: "looperVolumeKnob"
            Layout.alignment: Qt.AlignHCenter
            enabled: root.unservedReason === ""
            opacity: enabled ? 1 : Theme.disabledOpacity
            label: qsTr("Volume")
            normalizedValue: root.unservedReason !== "" ? 0 : root.looper.volume
            valueText: root.unservedReason !== "" ? "\u2014" : Math.round(root.looper.volumePct) + "%"
            onNormalizedValueRequested: root.looper.setVolume(value)
            onStepsRequested: steps > 0 ? root.looper.incrementVolume() : root.looper.decrementVolume()
        }
    }
}
