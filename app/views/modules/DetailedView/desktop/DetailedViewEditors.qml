import QtQuick 2.15
import SharedComponents 1.0
import Singletones 1.0

// The editors of the detailed view: the parametric EQ with its curve, the impulse response with its
// filters' curve, the parameter grids, the cabinets with their microphones and the block presets, for `node` and its
// `parameters`. A file of its own, so that the view's start compiles none of it.
Flickable {
    id: flick
    objectName: "detailFlickable"

    property QtObject node: null
    property QtObject parameters: null

    visible: flick.node !== null
    contentWidth: width
    contentHeight: content.height
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // The parameters past the bottom are there to scroll to.
    ScrollBar {
        objectName: "detailScrollBar"
        flickable: flick
    }

    Column {
        id: content
        width: flick.width
        spacing: Theme.spacing * 2

        ParametricEqEditor {
            width: parent.width
            visible: flick.node !== null && flick.node.isParametricEq
            eqModel: visible ? flick.node.parametricEqModel : null
        }
        ImpulseResponseEditor {
            width: parent.width
            visible: flick.node !== null && flick.node.isIR
            irModel: visible && flick.parameters ? flick.parameters.irParametersModel : null
        }
        // The grids stand side by side while the width lets them, so a usual block's controls, output
        // included, show without scrolling.
        Flow {
            objectName: "parameterGrids"
            width: parent.width
            spacing: Theme.spacing * 4

            ParameterGrid {
                objectName: "regularParameters"
                width: Math.min(parent.width, naturalWidth)
                title: qsTr("Controls")
                // The node and its parameters change one after the other when the selection goes.
                parameters: flick.node && flick.parameters && !flick.node.isParametricEq
                            ? flick.parameters.regularParameters : []
            }
            ParameterGrid {
                objectName: "sliderParameters"
                width: Math.min(parent.width, naturalWidth)
                title: qsTr("Sliders")
                parameters: flick.parameters ? flick.parameters.sliderParameters : []
            }
            ParameterGrid {
                objectName: "separateParameters"
                width: Math.min(parent.width, naturalWidth)
                title: qsTr("More")
                parameters: flick.parameters ? flick.parameters.separateParameters : []
            }
            ParameterGrid {
                objectName: "levelParameters"
                width: Math.min(parent.width, naturalWidth)
                title: qsTr("Output")
                parameters: {
                    var p = flick.parameters
                    if (!p)
                        return []
                    return [p.ampLevel, p.outputLevel, p.parametricEqLevel, p.noiseGate].filter(function (x) { return x !== null })
                }
            }
        }
        CabinetEditor {
            objectName: "cabinetEditor1"
            width: parent.width
            title: qsTr("Cabinet")
            cabModel: flick.parameters ? flick.parameters.cab1ParametersModel : null
        }
        CabinetEditor {
            objectName: "cabinetEditor2"
            width: parent.width
            title: qsTr("Second cabinet")
            second: true
            cabModel: flick.parameters ? flick.parameters.cab2ParametersModel : null
        }
        BlockPresetsPanel {
            objectName: "blockPresetsPanel"
            width: parent.width
            node: flick.node
        }
    }
}
