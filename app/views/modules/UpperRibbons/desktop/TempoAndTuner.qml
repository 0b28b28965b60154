import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The device's tap tempo (tap the button in time; the device reports the tempo, which shows beside it)
// and whether its tuner is on, which a click changes. While it is on, the note the tuner hears and how far
// off it is, in cents, show beside it, with a light that turns green when the string is in tune.
RowLayout {
    id: root
    objectName: "tempoAndTuner"

    readonly property var tempo: backend.signalChain ? backend.signalChain.tapTempoModel : null
    readonly property var tuner: backend.globalSettings ? backend.globalSettings.tunerSettings : null
    readonly property real bpm: tempo ? tempo.tapTempoBpm : 0
    readonly property bool tuning: tuner !== null && tuner.active
    readonly property bool noteHeard: tuning && tuner.noteName.length > 0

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
    StatusLight {
        objectName: "tunerInTuneLight"
        Layout.alignment: Qt.AlignVCenter
        visible: root.tuning
        lit: root.noteHeard
        litColor: root.noteHeard && root.tuner.inTune ? Theme.ok : Theme.warning
    }
    Text {
        objectName: "tunerNoteText"
        Layout.alignment: Qt.AlignVCenter
        Layout.minimumWidth: Theme.fontLarge * 2
        visible: root.tuning
        // No note heard yet: a dash.
        text: root.noteHeard ? root.tuner.noteName : "\u2013"
        color: root.noteHeard && root.tuner.inTune ? Theme.ok : Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontLarge
        font.bold: true
    }
    Text {
        objectName: "tunerCentsText"
        Layout.alignment: Qt.AlignVCenter
        Layout.minimumWidth: Theme.blockWidth
        visible: root.tuning
        readonly property real value: root.tuner ? root.tuner.cents : 0
        readonly property string cents: (value > 0 ? "+" : "") + Number(value).toFixed(1)
        text: !root.noteHeard ? "" : root.tuner.inTune ? qsTr("%1 ct, in tune").arg(cents) : qsTr("%1 ct").arg(cents)
        color: root.noteHeard && root.tuner.inTune ? Theme.ok : Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
    }
}
