import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The device's tap tempo (tap the button in time; the device reports the tempo, which shows beside it)
// and whether its tuner is on, which a click changes.
RowLayout {
    id: root
    objectName: "tempoAndTuner"

    readonly property var tempo: backend.signalChain ? backend.signalChain.tapTempoModel : null
    readonly property var tuner: backend.globalSettings ? backend.globalSettings.tunerSettings : null
    readonly property real bpm: tempo ? tempo.tapTempoBpm : 0

    spacing: Theme.spacing

    FlatButton {
        objectName: "tapTempoButton"
        Layout.alignment: Qt.AlignVCenter
        text: qsTr("Tap")
        enabled: root.tempo !== null && backend.device.isConnected
        onClicked: root.tempo.tempoButtonTap()
    }
    Text {
        objectName: "tapTempoBpmText"
        Layout.alignment: Qt.AlignVCenter
        Layout.minimumWidth: Theme.blockWidth
        // A tempo the device has not reported yet is shown as a dash.
        text: root.bpm > 0 ? qsTr("%1 BPM").arg(Number(root.bpm).toFixed(1)) : qsTr("\u2013 BPM")
        color: root.bpm > 0 ? Theme.text : Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
    }
    FlatButton {
        objectName: "tunerButton"
        Layout.alignment: Qt.AlignVCenter
        checkable: true
        checked: root.tuner !== null && root.tuner.active
        text: checked ? qsTr("Tuner on") : qsTr("Tuner off")
        enabled: root.tuner !== null && backend.device.isConnected
        onClicked: root.tuner.active = !root.tuner.active
    }
}
