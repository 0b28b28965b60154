import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import SharedComponents 1.0
import SettingsComponents 1.0
import Singletones 1.0

// The current preset's routing: the signal-path template its blocks are placed on, and which outputs each
// signal source feeds (the upper and lower paths and USB 1/2 to the headphones, output 1 and output 2).
// Sources the template does not use are shown but cannot be changed. A new template is asked of the device
// and shown once the device reports the preset again; a ticked flag goes to the device at once and shows
// once the device reports the output's state. Either says so where the device leaves it unconfirmed.
Rectangle {
    id: root
    objectName: "presetRouting"
    readonly property var chain: backend.signalChain
    // Why the connected device changes no routing, empty when it does. Referenced so that the reason is asked
    // again when another device connects.
    readonly property string unservedReason: backend.deviceManager.simulatedDeviceConnected
                                             ? backend.deviceManager.unservedReason("editRouting") : ""
    // The template and the ticks ask the device: disabled, before any click, where none is connected (the
    // work area says so) or where the connected one changes no routing (the panel says why).
    readonly property bool canEdit: backend.device.isConnected && unservedReason === ""
    // The tick last clicked, whose flag the outputs' note waits for.
    property Item watchedTick: null

    readonly property var templates: [
        { type: SignalPathTemplate.GtrSeries, text: qsTr("Guitar, series") },
        { type: SignalPathTemplate.GtrParallel1, text: qsTr("Guitar, parallel 1") },
        { type: SignalPathTemplate.GtrParallel2, text: qsTr("Guitar, parallel 2") },
        { type: SignalPathTemplate.GtrMicSeries, text: qsTr("Guitar and mic, series") },
        { type: SignalPathTemplate.MicSeries, text: qsTr("Mic, series") },
        { type: SignalPathTemplate.MicParallel1, text: qsTr("Mic, parallel") },
        { type: SignalPathTemplate.GtrMicParallel, text: qsTr("Guitar and mic, parallel") },
        { type: SignalPathTemplate.GtrMicMix, text: qsTr("Guitar and mic, mix") },
        { type: SignalPathTemplate.GtrMicMix2, text: qsTr("Guitar and mic, mix 2") },
        { type: SignalPathTemplate.GtrMicMix3, text: qsTr("Guitar and mic, mix 3") },
        { type: SignalPathTemplate.GtrSplit, text: qsTr("Guitar, split") },
        { type: SignalPathTemplate.MicSplit, text: qsTr("Mic, split") }
    ]
    function templateRow(type) {
        for (var i = 0; i < templates.length; ++i) {
            if (templates[i].type === type)
                return i
        }
        return -1
    }

    color: Theme.panel
    border.color: Theme.border
    radius: Theme.radius
    implicitHeight: column.implicitHeight + 2 * Theme.spacing
    implicitWidth: column.implicitWidth + 2 * Theme.spacing

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: Theme.spacing }
        spacing: Theme.spacing

        Text {
            objectName: "routingUnservedReason"
            Layout.fillWidth: true
            // As wide as the controls below: the reason wraps rather than widening the panel.
            Layout.preferredWidth: layout.implicitWidth
            visible: root.unservedReason !== ""
            text: root.unservedReason
            wrapMode: Text.WordWrap
            color: Theme.warning
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }

        RowLayout {
            id: layout
            spacing: Theme.spacing * 3

            ChoiceList {
                objectName: "templateChoice"
                Layout.alignment: Qt.AlignTop
                label: qsTr("Template")
                values: root.templates.map(function (t) { return t.text })
                currentIndex: root.templateRow(root.chain.templateType)
                enabled: root.canEdit
                // The template the device was asked for shows once it reports the preset on it; until then
                // the box keeps the preset's, and says so where the device does not answer or refuses it.
                note: templateNote.shown ? templateNote.text : ""
                noteRoom: templateNote.unconfirmedText.length >= templateNote.refusedText.length
                          ? templateNote.unconfirmedText : templateNote.refusedText
                onChoiceRequested: {
                    if (!root.canEdit || index === currentIndex)
                        return
                    templateNote.expect(root.templates[index].type)
                    backend.device.switchTemplate(root.templates[index].type)
                }
            }
            // The watch of the template asked for; its words stand in the box's caption.
            UnconfirmedNote {
                id: templateNote
                objectName: "templateNote"
                visible: false
                value: root.chain.templateType
                refusals: root.chain
                setting: "templateType"
            }

            Column {
                id: matrix
                objectName: "outputsMatrix"
                Layout.alignment: Qt.AlignTop
                spacing: Theme.spacing / 2
                readonly property int nameWidth: Theme.blockWidth
                readonly property int cellWidth: Theme.blockWidth

                Row {
                    Text {
                        width: matrix.nameWidth
                        text: qsTr("Outputs")
                        color: Theme.textDim
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                    }
                    Repeater {
                        model: [qsTr("Headphones"), qsTr("Output 1"), qsTr("Output 2")]
                        Text {
                            width: matrix.cellWidth
                            horizontalAlignment: Text.AlignHCenter
                            text: modelData
                            color: Theme.textDim
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSmall
                        }
                    }
                }
                Repeater {
                    model: root.chain.outputs
                    delegate: Row {
                        id: row
                        objectName: "outputRow_" + index
                        readonly property int rowIndex: index
                        readonly property var rowModel: model
                        readonly property bool used: model.inputEnabled
                        readonly property var roles: ["headphones", "out1", "out2"]
                        Text {
                            objectName: "outputSource"
                            width: matrix.nameWidth
                            height: Theme.buttonHeight
                            verticalAlignment: Text.AlignVCenter
                            text: model.inputName
                            color: row.used ? Theme.text : Theme.textDim
                            opacity: row.used ? 1 : Theme.disabledOpacity
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontNormal
                        }
                        Repeater {
                            model: 3
                            Item {
                                width: matrix.cellWidth
                                height: Theme.buttonHeight
                                FlatButton {
                                    id: tick
                                    objectName: "output_" + row.rowIndex + "_" + index
                                    anchors.centerIn: parent
                                    implicitWidth: Theme.buttonHeight * 1.5
                                    checkable: true
                                    checked: row.rowModel[row.roles[index]]
                                    text: checked ? "\u2713" : ""
                                    enabled: row.used && root.canEdit
                                    opacity: enabled ? 1 : Theme.disabledOpacity
                                    onClicked: {
                                        if (!root.canEdit)
                                            return
                                        root.watchedTick = tick
                                        outputsNote.expect(!checked)
                                        row.rowModel[row.roles[index]] = !checked
                                    }
                                }
                            }
                        }
                    }
                }
                // What became of the last tick: the device's word, or that it gave none. It speaks of the
                // preset the tick was made in, and ends with it.
                UnconfirmedNote {
                    id: outputsNote
                    objectName: "outputsNote"
                    value: root.watchedTick ? root.watchedTick.checked : undefined
                    Connections {
                        target: presetNavigator
                        function onPresetLoaded() {
                            root.watchedTick = null
                            outputsNote.expect(outputsNote.value)
                        }
                    }
                }
            }
        }
    }
}
