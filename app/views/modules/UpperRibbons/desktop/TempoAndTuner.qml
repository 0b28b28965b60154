import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0
import com.quarne.Settings 1.0

// The device's tap tempo (tap the button in time; the device reports the tempo, which shows beside it)
// and whether its tuner is on, which a click changes. While it is on, the note the tuner hears and how far
// off it is, in cents, take the tempo's place, with a light that turns green when the string is in tune.
// Both share one slot of a fixed width, so that nothing in the ribbon moves when the tuner comes on.
// A click on the tuner that the device does not follow is said below the button once the device has had
// its time; on a device without a tuner the reason is said there at once and nothing is sent. A greyed
// button says why below it while the pointer rests on it, or after a click.
RowLayout {
    id: root
    objectName: "tempoAndTuner"

    readonly property var tempo: backend.signalChain ? backend.signalChain.tapTempoModel : null
    readonly property var tuner: backend.globalSettings ? backend.globalSettings.tunerSettings : null
    readonly property real bpm: tempo ? tempo.tapTempoBpm : 0
    readonly property bool tuning: tuner !== null && tuner.active
    readonly property bool noteHeard: tuning && tuner.noteName.length > 0
    // What the tuner button last asked for.
    property bool tunerWanted: false
    // Said below the tuner button: why a click did nothing, or that the device did not follow it.
    readonly property string tunerNote: refusal !== "" ? refusal
        : tunerWatch.unconfirmed ? (tunerWanted ? qsTr("The device did not turn the tuner on.")
                                                : qsTr("The device did not turn the tuner off."))
        : ""
    property string refusal: ""
    // What the tuner's note keeps clear of, hanging below it.
    property Item noteClearOf: null
    // Why the connected device has no tuner, empty when it has one: the button is disabled before any click
    // and says so itself, beside the connected device's note.
    readonly property string tunerUnserved: backend.deviceManager.simulatedDeviceConnected
                                            ? backend.deviceManager.unservedReason("tuner") : ""
    // A click on the tuner waits for the device's word.
    readonly property alias tunerPending: tunerWatch.pending
    // Why the tuner button is greyed, empty while it can be pressed: said below it, whole, while the pointer
    // rests on it or after a click, as the device's note is.
    readonly property string tunerReason: tunerUnserved !== "" ? tunerUnserved
        : !backend.device.isConnected || tuner === null
          ? qsTr("No device connected: the tuner is the device's own.")
          : ""

    function toggleTuner() {
        // Read in the handler, so that the reason follows the device connected now.
        var reason = backend.deviceManager.simulatedDeviceConnected ? backend.deviceManager.unservedReason("tuner")
                                                                    : ""
        if (reason !== "") {
            root.refusal = reason
            return
        }
        root.refusal = ""
        root.tunerWanted = !root.tuner.active
        tunerWatch.expect(root.tunerWanted)
        root.tuner.active = root.tunerWanted
    }

    spacing: Theme.spacing

    ConfirmationWatch {
        id: tunerWatch
        value: root.tuner !== null && root.tuner.active
    }
    Connections {
        target: backend.device
        // A refusal belongs to the device that refused.
        function onIsConnectedChanged() { root.refusal = "" }
    }
    TextMetrics { id: widestTempo; font: tempoText.font; text: qsTr("%1 BPM").arg("888.8") }
    TextMetrics { id: widestNote; font: noteText.font; text: "G\u266d" }
    TextMetrics { id: widestCents; font: centsText.font; text: "+88.8 ct," }
    TextMetrics { id: tunerOffLabel; font: tempoText.font; text: qsTr("Tuner off") }
    TextMetrics { id: tunerOnLabel; font: tempoText.font; text: qsTr("Tuner on") }
    TextMetrics { id: noTunerLabel; font: tempoText.font; text: qsTr("No tuner") }

    // The tempo, or while the tuner is on, what the tuner hears.
    Item {
        id: slot
        objectName: "tempoOrTunerSlot"
        Layout.alignment: Qt.AlignVCenter
        implicitWidth: Math.max(tempoRow.implicitWidth, tunerRow.implicitWidth)
        implicitHeight: Math.max(tempoRow.implicitHeight, tunerRow.implicitHeight)

        RowLayout {
            id: tempoRow
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.tuning
            spacing: Theme.spacing

            FlatButton {
                objectName: "tapTempoButton"
                Layout.alignment: Qt.AlignVCenter
                text: qsTr("Tap")
                enabled: root.tempo !== null && backend.device.isConnected
                onClicked: root.tempo.tempoButtonTap()
            }
            Text {
                id: tempoText
                objectName: "tapTempoBpmText"
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: Math.ceil(widestTempo.advanceWidth)
                // A tempo the device has not reported yet is shown as a dash.
                text: root.bpm > 0 ? qsTr("%1 BPM").arg(Number(root.bpm).toFixed(1)) : qsTr("\u2013 BPM")
                color: root.bpm > 0 ? Theme.text : Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontNormal
            }
        }
        RowLayout {
            id: tunerRow
            anchors.verticalCenter: parent.verticalCenter
            visible: root.tuning
            spacing: Theme.spacing / 2

            StatusLight {
                objectName: "tunerInTuneLight"
                Layout.alignment: Qt.AlignVCenter
                lit: root.noteHeard
                litColor: root.noteHeard && root.tuner.inTune ? Theme.ok : Theme.warning
            }
            Text {
                id: noteText
                objectName: "tunerNoteText"
                Layout.alignment: Qt.AlignVCenter
                Layout.preferredWidth: Math.ceil(widestNote.advanceWidth)
                horizontalAlignment: Text.AlignHCenter
                // No note heard yet: a dash.
                text: root.noteHeard ? root.tuner.noteName : "\u2013"
                color: root.noteHeard && root.tuner.inTune ? Theme.ok : Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLarge
                font.bold: true
            }
            Text {
                id: centsText
                objectName: "tunerCentsText"
                Layout.alignment: Qt.AlignVCenter
                // The words "in tune" go on a line of their own rather than widen the slot.
                Layout.preferredWidth: Math.ceil(widestCents.advanceWidth)
                readonly property real value: root.tuner ? root.tuner.cents : 0
                readonly property string cents: (value > 0 ? "+" : "") + Number(value).toFixed(1)
                text: !root.noteHeard ? "" : root.tuner.inTune ? qsTr("%1 ct, in tune").arg(cents) : qsTr("%1 ct").arg(cents)
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                color: root.noteHeard && root.tuner.inTune ? Theme.ok : Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
        }
    }
    // The button and, while it is greyed, what tells why.
    Item {
        objectName: "tunerPlace"
        Layout.alignment: Qt.AlignVCenter
        // As wide in either state: the ribbon does not shift when it changes.
        implicitWidth: Math.ceil(Math.max(tunerOffLabel.advanceWidth, tunerOnLabel.advanceWidth,
                                          noTunerLabel.advanceWidth)) + 2 * Theme.spacing + 1
        implicitHeight: tunerButton.implicitHeight
        FlatButton {
            id: tunerButton
            objectName: "tunerButton"
            anchors.fill: parent
            checkable: true
            checked: root.tuner !== null && root.tuner.active
            // A change asked for and not yet reported shows dimmed.
            // The reason it gives where the device has no tuner stays readable.
            opacity: root.tunerUnserved !== "" ? 1 : !enabled ? Theme.disabledOpacity : tunerWatch.pending ? 0.7 : 1
            text: root.tunerUnserved !== "" ? qsTr("No tuner") : checked ? qsTr("Tuner on") : qsTr("Tuner off")
            enabled: root.tuner !== null && backend.device.isConnected && root.tunerUnserved === ""
            onClicked: root.toggleTuner()

            RibbonNote {
                objectName: "tunerNote"
                failure: true
                clearOf: root.noteClearOf
                text: root.tunerNote
                visible: root.tunerNote !== ""
                // Closed by a click elsewhere: it shows again with the next outcome.
                onClosed: root.refusal = ""
            }
        }
        MouseArea {
            id: reasonArea
            objectName: "tunerReasonArea"
            anchors.fill: parent
            enabled: root.tunerReason !== ""
            hoverEnabled: true
            onClicked: reasonNote.pinned = !reasonNote.pinned
        }
        RibbonNote {
            id: reasonNote
            objectName: "tunerReasonNote"
            property bool pinned: false
            clearOf: root.noteClearOf
            text: root.tunerReason
            visible: root.tunerReason !== "" && (reasonArea.containsMouse || pinned)
            onClosed: pinned = false
        }
    }
}
