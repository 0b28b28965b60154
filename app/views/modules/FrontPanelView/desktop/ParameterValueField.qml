import QtQuick 2.15
import Singletones 1.0
import SharedComponents 1.0

// One value an assignment keeps for a block's parameter (a pedal's heel or toe, a parameter change's off
// or on value), shown and typed in the parameter's display unit. A knob's or slider's value is typed as a
// number (its unit may follow); the parameter reads it, refuses one outside its range with the line shown
// below the field, and gives the wire value asked for. A switch's or list's value is picked by its name.
Column {
    id: root
    property string label: ""
    // The parameter object of the block (from its parameters model), or null while none is known.
    property var parameter: null
    // The value as the assignment keeps it: a wire value, or a position for a switch or a list.
    property var value: undefined

    signal valueRequested(var value)

    readonly property bool continuous: root.parameter !== null && root.parameter !== undefined
                                       && root.parameter.typedValueProblem !== undefined
    readonly property bool discrete: root.parameter !== null && root.parameter !== undefined && !root.continuous
                                     && root.parameter.values !== undefined
    property string problem: ""

    function shownText() {
        if (root.value === undefined || root.value === null)
            return ""
        var p = root.parameter
        return p && p.displayTextOfWireValue !== undefined ? p.displayTextOfWireValue(root.value) : String(root.value)
    }
    onValueChanged: { field.text = shownText(); problem = "" }
    onParameterChanged: { field.text = shownText(); problem = "" }

    spacing: Theme.spacing / 2
    Text {
        // a list carries its own caption
        visible: !root.discrete
        text: root.label
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    Row {
        visible: !root.discrete
        spacing: Theme.spacing / 2
        TextField {
            id: field
            objectName: "valueInput"
            width: Theme.knobSize + Theme.spacing * 3
            enabled: root.continuous
            text: root.shownText()
            onEditingFinished: {
                if (!root.continuous)
                    return
                var problem = root.parameter.typedValueProblem(text)
                root.problem = problem
                if (problem !== "")
                    return
                var wire = root.parameter.wireValueOfTypedValue(text)
                if (wire !== undefined)
                    root.valueRequested(wire)
            }
        }
        Text {
            objectName: "valueUnits"
            anchors.verticalCenter: field.verticalCenter
            text: root.continuous ? root.parameter.units : ""
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
    }
    ChoiceList {
        objectName: "valueChoice"
        visible: root.discrete
        width: Theme.sliderLength
        label: root.label
        values: {
            var out = []
            var list = root.discrete ? root.parameter.values : []
            for (var i = 0; list && i < list.length; ++i)
                out.push(list[i])
            return out
        }
        currentIndex: root.value === true ? 1 : root.value === false ? 0 : Number(root.value)
        onChoiceRequested: root.valueRequested(index)
    }
    Text {
        objectName: "valueProblem"
        visible: text !== ""
        width: Math.max(field.width, Theme.sliderLength * 1.5)
        text: root.problem !== "" ? root.problem
              : root.parameter === null && root.value !== undefined ? qsTr("The block is not in this preset")
              : ""
        color: root.problem !== "" ? Theme.error : Theme.textDim
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
}
