import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0
import SettingsComponents 1.0

// The output mixer: one strip per output and the master level. The meters are asked for only while this
// page is shown: the bridge polls the device from the page's appearance to its disappearance.
SettingsPageFrame {
    id: root
    objectName: "outputMixerPage"
    property var mixer: backend.globalSettings ? backend.globalSettings.outputMixerSettings : null
    // Whether this page has asked the bridge to poll the meters.
    property bool polling: false

    function updatePolling() {
        var wanted = visible && mixer !== null
        if (wanted === polling)
            return
        polling = wanted
        if (wanted)
            mixer.startRequestingMixerChannelsData()
        else
            mixer.stopRequestingMixerChannelsData()
    }

    title: qsTr("Output mixer")
    unservedAction: "changeSettings"
    enabled: mixer !== null
    onVisibleChanged: updatePolling()
    Component.onCompleted: updatePolling()
    Component.onDestruction: if (polling && mixer) mixer.stopRequestingMixerChannelsData()

    SettingsGroup {
        title: qsTr("Master")
        ColumnLayout {
            spacing: Theme.spacing / 2
            Knob {
                objectName: "masterLevelKnob"
                Layout.alignment: Qt.AlignHCenter
                label: qsTr("Master level")
                // Until the device reports its level the knob shows none.
                readonly property bool known: root.mixer !== null && root.mixer.masterVolumeKnown
                // A level not known cannot be moved from: a step would start from a placeholder.
                enabled: known
                normalizedValue: known ? root.mixer.masterVolumeLevel : 0
                valueText: known ? Math.round(root.mixer.masterVolumeLevel * 100) + "%" : "\u2014"
                onNormalizedValueRequested: {
                    masterNote.expect(Math.round(value * 100))
                    root.mixer.masterVolumeLevel = value
                }
                onStepsRequested: {
                    // A step past either end changes nothing and is not waited for.
                    var level = root.mixer.masterVolumeLevel
                    if ((steps > 0 && level < 1) || (steps < 0 && level > 0))
                        masterNote.expectChange()
                    root.mixer.setMasterVolumeLevelWithAcceleration(steps)
                }
            }
            UnconfirmedNote {
                id: masterNote
                objectName: "masterLevelNote"
                // Compared as shown: the device keeps the level in whole percent. The model shows only the
                // level the device reports, so the report alone confirms a move.
                value: root.mixer ? Math.round(root.mixer.masterVolumeLevel * 100) : -1
                Layout.maximumWidth: Theme.blockWidth * 1.5
            }
        }
    }
    SettingsGroup {
        title: qsTr("Outputs")
        InfoLine {
            objectName: "noMixerOutputs"
            visible: outputs.count === 0
            label: qsTr("The device has not reported its outputs yet")
        }
        Repeater {
            id: outputs
            model: root.mixer ? root.mixer.model : null
            delegate: MixerChannelStrip {
                objectName: "mixerStrip_" + model.name
                name: model.name
                faderLevel: model.faderLevel
                reportedFaderLevel: model.reportedFaderLevel
                mute: model.mute
                solo: model.solo
                pre: model.pre
                assigned: model.assigned
                bluetooth: model.bluetooth
                aux: model.aux
                meters: model.meters
                writeRole: function(role, value) { model[role] = value }
                refusals: root.mixer
            }
        }
    }
}
