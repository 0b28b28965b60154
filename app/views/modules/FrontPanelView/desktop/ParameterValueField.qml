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
    // Whether the field shows why it refused a value below it; an owner that says so elsewhere turns it off.
    property bool showsProblem: true
    // Keeps the room of that line while it says nothing, so that nothing beside or below the field moves
    // when it appears.
    property bool keepsProblemRoom: false
    // The field holds a value the parameter refuses, typed or still being typed: an owner that takes the
    // value as it stands (an Add) must not go ahead with the last one accepted instead.
    readonly property bool refused: root.continuous && field.text !== root.shownText()
                                    && root.parameter.typedValueProblem(field.text) !== ""
    // Why the value the field holds is refused, or empty.
    readonly property string refusal: root.problem !== "" ? root.problem
                                      : root.refused ? root.parameter.typedValueProblem(field.text) : ""

    // Takes what the field holds as the value, as the end of an edit does; false when it is refused.
    function commit() {
        if (!root.continuous || field.text === root.shownText())
            return !root.refused
        var problem = root.parameter.typedValueProblem(field.text)
        root.problem = problem
        if (problem !== "")
            return false
        var wire = root.parameter.wireValueOfTypedValue(field.text)
        if (wire === undefined)
            return false
        root.valueRequested(wire)
        return true
    }

    function shownText() {
        if (root.value === undefined || root.value === null)
            return ""
        var p = root.parameter
        return p && p.displayTextOfWireValue !== undefined ? p.displayTextOfWireValue(root.value) : String(root.value)
    }
    // Shows the value held again, dropping what was typed.
    function showValue() { field.text = shownText(); problem = "" }
    onValueChanged: showValue()
    onParameterChanged: showValue()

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
            onEditingFinished: root.commit()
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
    Item {
        visible: root.showsProblem && root.keepsProblemRoom && !problemText.visible
        width: problemText.width
        height: 2 * problemMetrics.height
    }
    FontMetrics {
        id: problemMetrics
        font: problemText.font
    }
    Text {
        id: problemText
        objectName: "valueProblem"
        visible: root.showsProblem && text !== ""
        width: Math.max(field.width, Theme.sliderLength * 1.5)
        height: root.keepsProblemRoom ? Math.max(implicitHeight, 2 * problemMetrics.height) : implicitHeight
        text: root.problem !== "" ? root.problem
              : root.parameter === null && root.value !== undefined ? qsTr("The block is not in this preset")
              : ""
        color: root.problem !== "" ? Theme.error : Theme.textDim
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
}
