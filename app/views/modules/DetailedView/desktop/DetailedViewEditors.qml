import QtQuick 2.15
import SharedComponents 1.0
import Singletones 1.0

// The editors of the detailed view: the parametric EQ with its curve, the impulse response with its
// filters' curve, the parameter grids, the cabinets with their microphones and the block presets, for `node` and its
// `parameters`. A file of its own, so that the view's start compiles none of it.
//
// They are shared out on pages, each of which shows whole in the view: the controls (with the EQ's or
// the impulse response's curve), the controls set apart, each cabinet, and the block presets. Only the
// pages the block has are offered; the view's header shows them as tabs.
Flickable {
    id: flick
    objectName: "detailFlickable"

    property QtObject node: null
    property QtObject parameters: null

    // The block's pages, in order: [{ key, title }].
    readonly property var pages: {
        var list = []
        if (!node || !parameters)
            return [{ key: "controls", title: qsTr("Controls") }]
        if (node.isParametricEq || node.isIR || parameters.regularParameters.length > 0
                || parameters.sliderParameters.length > 0 || levelParameters().length > 0)
            list.push({ key: "controls", title: qsTr("Controls") })
        if (parameters.separateParameters.length > 0)
            list.push({ key: "more", title: qsTr("More") })
        if (parameters.cab1ParametersModel && parameters.cab1ParametersModel.cabinet)
            list.push({ key: "cabinet", title: qsTr("Cabinet") })
        if (parameters.cab2ParametersModel && parameters.cab2ParametersModel.cabinet)
            list.push({ key: "cabinet2", title: qsTr("Second cabinet") })
        if (!node.isSplitMix)
            list.push({ key: "presets", title: qsTr("Block presets") })
        return list.length > 0 ? list : [{ key: "controls", title: qsTr("Controls") }]
    }
    // The page shown; every newly selected block opens on its first.
    property string page: "controls"
    onPagesChanged: {
        for (var i = 0; i < pages.length; ++i) {
            if (pages[i].key === page)
                return
        }
        page = pages[0].key
    }
    onNodeChanged: {
        page = pages[0].key
        contentY = 0
    }
    // The block's output controls, where it has them.
    function levelParameters() {
        var p = flick.parameters
        if (!p)
            return []
        return [p.ampLevel, p.outputLevel, p.parametricEqLevel, p.noiseGate].filter(function (x) { return x !== null })
    }
    Component {
        id: levelGrid
        ParameterGrid {
            objectName: "levelParameters"
            width: Math.min(flick.width, naturalWidth)
            title: qsTr("Output")
            parameters: flick.levelParameters()
        }
    }
    onPageChanged: contentY = 0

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
            visible: flick.page === "controls" && flick.node !== null && flick.node.isParametricEq
            eqModel: visible ? flick.node.parametricEqModel : null
            // The bands and the output share the page with a lower curve.
            curveHeight: Theme.curveHeight * 0.6
            trailing: visible ? levelGrid : null
        }
        ImpulseResponseEditor {
            width: parent.width
            visible: flick.page === "controls" && flick.node !== null && flick.node.isIR
            irModel: visible && flick.parameters ? flick.parameters.irParametersModel : null
        }
        // The grids stand side by side while the width lets them, so a usual block's controls, output
        // included, show without scrolling.
        Flow {
            objectName: "parameterGrids"
            width: parent.width
            spacing: Theme.spacing * 2
            visible: flick.page === "controls"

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
            // An EQ's output stands beside its last band.
            Loader {
                active: flick.node !== null && !flick.node.isParametricEq
                sourceComponent: levelGrid
            }
        }
        ParameterGrid {
            objectName: "separateParameters"
            width: parent.width
            parameters: flick.page === "more" && flick.parameters ? flick.parameters.separateParameters : []
        }
        CabinetEditor {
            objectName: "cabinetEditor1"
            width: parent.width
            shown: flick.page === "cabinet"
            cabModel: flick.parameters ? flick.parameters.cab1ParametersModel : null
        }
        CabinetEditor {
            objectName: "cabinetEditor2"
            width: parent.width
            shown: flick.page === "cabinet2"
            // Names its on/off switch.
            title: qsTr("Second cabinet")
            second: true
            cabModel: flick.parameters ? flick.parameters.cab2ParametersModel : null
        }
        BlockPresetsPanel {
            objectName: "blockPresetsPanel"
            width: parent.width
            shown: flick.page === "presets"
            node: flick.node
        }
    }
}
