import QtQuick 2.15
import SharedComponents 1.0
import Singletones 1.0

// The impulse-response filters: the speaker-impedance curve choice, the filter knobs of the selected
// kind, and the filters' response as the model computes it.
Column {
    id: root
    property QtObject irModel: null
    property int revision: 0

    spacing: Theme.spacing

    Connections {
        target: root.irModel
        function onResponseDataChanged() { root.revision++ }
        function onTypeBoundParametersChanged() { root.revision++ }
    }

    FrequencyAxis {
        id: axis
        width: curve.width
        height: curve.height
    }
    SectionHeader { width: parent.width; text: qsTr("Response") }
    ResponseCurve {
        id: curve
        objectName: "irCurve"
        width: parent.width
        height: Theme.curveHeight
        gridX: axis.gridX()
        gridY: axis.gridY()
        points: {
            root.revision
            var model = root.irModel
            return model ? axis.curve(function (f) { return model.getResponseAt(f) }) : []
        }
    }
    Flow {
        width: parent.width
        spacing: Theme.spacing * 2
        ParameterControl {
            objectName: "sicChoice"
            parameter: root.irModel ? root.irModel.sicId : null
            visible: parameter !== null
        }
        Repeater {
            model: root.irModel ? root.irModel.typeBoundParameters : []
            ParameterControl { parameter: modelData || null; visible: parameter !== null }
        }
    }
}
