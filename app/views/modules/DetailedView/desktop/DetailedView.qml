import QtQuick 2.15
import QtQuick.Controls 2.15
import SharedComponents 1.0
import Singletones 1.0

// The selected block's parameters, each with the control that fits its kind, plus the editors of the
// kinds of block that need more than controls: the parametric EQ with its curve, the impulse response
// with its filters' curve, and the cabinets with their microphones. It shows BlockSelection.node.
Rectangle {
    id: root
    objectName: "detailedView"
    color: Theme.background

    readonly property QtObject node: BlockSelection.node
    readonly property QtObject parameters: node ? node.parametersModel : null
    readonly property QtObject bypass: parameters ? parameters.bypass : null

    Text {
        objectName: "noBlockText"
        anchors.centerIn: parent
        visible: root.node === null
        text: qsTr("Select a block in the signal path")
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
    }

    Item {
        id: header
        visible: root.node !== null
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing }
        height: Theme.buttonHeight + Theme.spacing
        Rectangle {
            id: band
            width: Theme.spacing / 2
            height: parent.height
            color: Theme.categoryColor(root.node ? root.node.nodeCategory : "")
        }
        Text {
            objectName: "blockName"
            anchors { left: band.right; leftMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
            text: root.node ? root.node.nodeName : ""
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontLarge
        }
        FlatButton {
            objectName: "detailBypassButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            visible: root.bypass !== null
            checkable: true
            // The bypass control is set while the block is bypassed.
            checked: root.bypass !== null && !root.bypass.toggled
            text: checked ? qsTr("On") : qsTr("Off")
            onClicked: root.bypass.setToggledState(!root.bypass.toggled)
        }
    }

    Flickable {
        id: flick
        objectName: "detailFlickable"
        visible: root.node !== null
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; margins: Theme.spacing }
        contentWidth: width
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            width: flick.width
            spacing: Theme.spacing * 2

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
                objectName: "regularParameters"
                width: parent.width
                title: qsTr("Controls")
                parameters: root.parameters && !root.node.isParametricEq ? root.parameters.regularParameters : []
            }
            ParameterGrid {
                objectName: "sliderParameters"
                width: parent.width
                title: qsTr("Sliders")
                parameters: root.parameters ? root.parameters.sliderParameters : []
            }
            ParameterGrid {
                objectName: "separateParameters"
                width: parent.width
                title: qsTr("More")
                parameters: root.parameters ? root.parameters.separateParameters : []
            }
            ParameterGrid {
                objectName: "levelParameters"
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
                objectName: "cabinetEditor1"
                width: parent.width
                title: qsTr("Cabinet")
                cabModel: root.parameters ? root.parameters.cab1ParametersModel : null
            }
            CabinetEditor {
                objectName: "cabinetEditor2"
                width: parent.width
                title: qsTr("Second cabinet")
                second: true
                cabModel: root.parameters ? root.parameters.cab2ParametersModel : null
            }
            BlockPresetsPanel {
                objectName: "blockPresetsPanel"
                width: parent.width
                node: root.node
            }
        }
    }
}
