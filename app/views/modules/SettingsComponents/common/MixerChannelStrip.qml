import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// One output of the mixer: its fader, switches and meters. Edits go through the list model's roles, which
// send them to the device; the strip shows the device's state as the row reports it.
Rectangle {
    id: root
    // The row's roles, handed in by the delegate.
    property string name: ""
    property real faderLevel: 0
    // The fader as the device itself last reported it; `faderLevel` shows a move at once.
    property real reportedFaderLevel: faderLevel
    property bool mute: false
    property bool solo: false
    property bool pre: false
    property bool assigned: false
    property bool bluetooth: false
    property bool aux: false
    property var meters: []
    // Writes a role of the row: (role name, value).
    property var writeRole: function(role, value) {}
    // The mixer model, which tells which role of the rows the device refused to change.
    property QtObject refusals: null

    implicitWidth: Theme.blockWidth + Theme.spacing * 2
    implicitHeight: column.implicitHeight + Theme.spacing * 2
    color: Theme.panel
    radius: Theme.radius
    border.color: Theme.border

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.spacing
        spacing: Theme.spacing

        Text {
            objectName: "outputName"
            // The model names outputs by their ids; the strip shows them as the device's panel labels them.
            text: ({ "headphones": qsTr("Headphones"), "output_1": qsTr("Output 1"), "output_2": qsTr("Output 2"),
                     "usb1_2": qsTr("USB 1/2"), "usb_3": qsTr("USB 3"), "usb_4": qsTr("USB 4") })[root.name] || root.name
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
            Layout.alignment: Qt.AlignHCenter
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.spacing / 2
            Repeater {
                model: root.meters
                delegate: Meter {
                    objectName: "channelMeter" + index
                    // -60 dB .. 0 dB over the bar.
                    normalizedValue: isFinite(modelData.value) ? (modelData.value + 60) / 60 : 0
                    fillColor: modelData.clip ? Theme.error : Theme.ok
                }
            }
        }
        Knob {
            objectName: "channelFader"
            Layout.alignment: Qt.AlignHCenter
            label: qsTr("Level")
            normalizedValue: root.faderLevel
            valueText: Math.round(root.faderLevel * 100) + "%"
            function request(level) {
                level = Math.max(0, Math.min(1, level))
                faderNote.expect(Math.round(level * 100))
                root.writeRole("faderLevel", level)
            }
            onNormalizedValueRequested: request(value)
            onStepsRequested: request(root.faderLevel + steps / 100)
        }
        UnconfirmedNote {
            id: faderNote
            objectName: "faderNote"
            // Compared in whole percent, as the device reports its levels. The row shows a move at once; only
            // the device's own report of the fader confirms it.
            value: Math.round(root.reportedFaderLevel * 100)
            refusals: root.refusals
            setting: "faderLevel"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
        }
        Flow {
            Layout.fillWidth: true
            spacing: Theme.spacing / 2
            FlatButton { objectName: "muteButton"; text: qsTr("M"); checkable: true; checked: root.mute; onClicked: root.writeRole("mute", !root.mute) }
            FlatButton { objectName: "soloButton"; text: qsTr("S"); checkable: true; checked: root.solo; onClicked: root.writeRole("solo", !root.solo) }
            FlatButton { objectName: "preButton"; text: qsTr("Pre"); checkable: true; checked: root.pre; onClicked: root.writeRole("pre", !root.pre) }
            FlatButton { objectName: "linkButton"; text: qsTr("Link"); checkable: true; checked: root.assigned; onClicked: root.writeRole("assigned", !root.assigned) }
            FlatButton { objectName: "btButton"; text: qsTr("BT"); checkable: true; checked: root.bluetooth; onClicked: root.writeRole("bluetooth", !root.bluetooth) }
            FlatButton { objectName: "auxButton"; text: qsTr("Aux"); checkable: true; checked: root.aux; onClicked: root.writeRole("aux", !root.aux) }
        }
    }
}
