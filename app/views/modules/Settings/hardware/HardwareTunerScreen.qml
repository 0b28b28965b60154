import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0
import SettingsComponents 1.0

// The tuner on the device's own screen: the note it hears in large type, how far off it is, and the
// switches a player reaches for while tuning.
Rectangle {
    id: root
    objectName: "hardwareTunerScreen"
    readonly property var tuner: backend.globalSettings ? backend.globalSettings.tunerSettings : null
    readonly property bool hearing: tuner !== null && tuner.noteName.length > 0
    // The built-in simulated device has no tuner: its switches would wait for nothing.
    readonly property string unservedReason: backend.deviceManager.simulatedDeviceConnected
                                             ? backend.deviceManager.unservedReason("tuner") : ""

    color: Theme.background
    enabled: tuner !== null

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 4 * Theme.spacing, 6 * Theme.footswitchWidth)
        spacing: 2 * Theme.spacing

        Text {
            objectName: "hardwareTunerNote"
            Layout.alignment: Qt.AlignHCenter
            text: root.hearing ? root.tuner.noteName : qsTr("No note")
            color: !root.hearing ? Theme.textDim : root.tuner.inTune ? Theme.ok : Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: root.hearing ? 5 * Theme.fontLarge : 2 * Theme.fontLarge
            font.bold: true
        }
        Meter {
            objectName: "hardwareTunerCents"
            Layout.fillWidth: true
            horizontal: true
            label: qsTr("Cents")
            // -50 to +50 cents across the bar, in tune at its middle; empty while nothing is heard.
            normalizedValue: root.hearing ? (root.tuner.cents + 50) / 100 : 0
            valueText: root.hearing ? (root.tuner.cents > 0 ? "+" : "") + root.tuner.cents.toFixed(1) : ""
            fillColor: root.hearing && root.tuner.inTune ? Theme.ok : Theme.warning
        }
        Text {
            objectName: "hardwareTunerUnserved"
            Layout.fillWidth: true
            visible: root.unservedReason !== ""
            text: root.unservedReason
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.warning
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 3 * Theme.spacing
            enabled: root.unservedReason === ""
            OnOffSetting {
                objectName: "hardwareTunerActive"
                label: qsTr("Tuner")
                checked: root.tuner ? root.tuner.active : false
                onToggleRequested: root.tuner.active = checked
            }
            OnOffSetting {
                objectName: "hardwareTunerMuted"
                label: qsTr("Mute while tuning")
                checked: root.tuner ? root.tuner.muted : false
                onToggleRequested: root.tuner.muted = checked
            }
            StepperSetting {
                objectName: "hardwareTunerReference"
                label: qsTr("Reference")
                // A device without a tuner reports no reference.
                valueText: root.unservedReason !== "" ? "\u2014"
                           : root.tuner ? root.tuner.referenceFrequency + " Hz" : ""
                onStepRequested: root.tuner.referenceFrequency = root.tuner.referenceFrequency + step
            }
        }
    }
}
