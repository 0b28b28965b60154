import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The selected block's parameters on a phone: its name and bypass above, then every control the desktop's
// detailed view gives the block, in one column that scrolls: the parametric EQ with its curve, the impulse
// response with its filters, the regular controls, the sliders and those kept apart, the amp, output and EQ
// levels with the noise gate, and the cabinets with their microphones. The editors are the desktop's own;
// only the control of one parameter is the phone's (a knob for every continuous parameter).
Rectangle {
    id: root
    objectName: "mobileBlockParameters"
    property QtObject node: BlockSelection.node
    readonly property QtObject parameters: node ? node.parametersModel : null
    readonly property QtObject bypass: parameters ? parameters.bypass : null
    // A flip of the bypass asked here, and what the device did not take of it ("" when nothing), said beside
    // the button as the desktop's detailed view says it.
    property string bypassNote: ""
    onBypassChanged: bypassNote = ""
    BypassFlip {
        id: bypassFlip
        bypass: root.bypass
        onOutcome: root.bypassNote = text
    }

    color: Theme.panel
    radius: Theme.radius
    border.color: Theme.border

    EmptyState {
        objectName: "mobileParametersEmpty"
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.spacing
        visible: !root.node
        title: qsTr("No block selected")
        detail: qsTr("Tap a block above to edit its parameters.")
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing
        visible: root.node !== null
        spacing: Theme.spacing

        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "mobileBlockName"
                Layout.fillWidth: true
                text: root.node ? root.node.nodeName : ""
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLarge
                elide: Text.ElideRight
            }
            Text {
                objectName: "mobileBypassNote"
                Layout.maximumWidth: root.width / 2
                visible: root.bypassNote !== ""
                text: root.bypassNote
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.WordWrap
                color: Theme.error
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
            FlatButton {
                objectName: "mobileBypassButton"
                visible: root.bypass !== null
                text: root.bypass && root.bypass.toggled ? qsTr("Bypassed") : qsTr("On")
                checked: visible && !root.bypass.toggled
                // Every control of the block sends to the device: without one none takes a press (the layout
                // says why).
                enabled: backend.device.isConnected
                // A flip on its way to the device is drawn dimmed.
                opacity: !enabled || (root.bypass !== null && root.bypass.pending) ? Theme.disabledOpacity : 1
                onClicked: {
                    if (!backend.device.isConnected)
                        return
                    root.bypassNote = ""
                    bypassFlip.flip()
                }
            }
        }
        Flickable {
            id: flick
            objectName: "mobileParametersFlickable"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: editors.height
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: editors
                objectName: "mobileParameterEditors"
                width: flick.width
                // The column scrolls all the same.
                enabled: backend.device.isConnected
                opacity: enabled ? 1 : Theme.disabledOpacity
                spacing: 2 * Theme.spacing

                ParametricEqEditor {
                    width: parent.width
                    visible: root.node !== null && root.node.isParametricEq
                    eqModel: visible ? root.node.parametricEqModel : null
                }
                ImpulseResponseEditor {
                    width: parent.width
                    visible: root.node !== null && root.node.isIR
                    irModel: visible && root.parameters ? root.parameters.irParametersModel : null
                }
                ParameterGrid {
                    objectName: "mobileRegularParameters"
                    width: parent.width
                    // The EQ's band controls sit with their bands above.
                    parameters: root.node && root.parameters && !root.node.isParametricEq ? root.parameters.regularParameters : []
                }
                ParameterGrid {
                    objectName: "mobileSliderParameters"
                    width: parent.width
                    title: qsTr("Sliders")
                    parameters: root.parameters ? root.parameters.sliderParameters : []
                }
                ParameterGrid {
                    objectName: "mobileSeparateParameters"
                    width: parent.width
                    title: qsTr("More")
                    parameters: root.parameters ? root.parameters.separateParameters : []
                }
                ParameterGrid {
                    objectName: "mobileLevelParameters"
                    width: parent.width
                    title: qsTr("Output")
                    parameters: {
                        var p = root.parameters
                        if (!p)
                            return []
                        return [p.ampLevel, p.outputLevel, p.parametricEqLevel, p.noiseGate].filter(function (x) { return x !== null })
                    }
                }
                CabinetEditor {
                    objectName: "mobileCabinetEditor1"
                    width: parent.width
                    title: qsTr("Cabinet")
                    cabModel: root.parameters ? root.parameters.cab1ParametersModel : null
                }
                CabinetEditor {
                    objectName: "mobileCabinetEditor2"
                    width: parent.width
                    title: qsTr("Second cabinet")
                    second: true
                    cabModel: root.parameters ? root.parameters.cab2ParametersModel : null
                }
            }
        }
    }
}
