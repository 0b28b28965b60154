import QtQuick 2.15
import com.quarne.Parameters 1.0
import SharedComponents 1.0
import Singletones 1.0

// One parameter as a finger works it: every continuous parameter (a knob or a slider on the desktop) is a
// knob turned by a vertical drag, a switch is a row of segments and a choice a list. The control only asks
// the parameter, which snaps, clamps, tells the device and reports the value back.
Loader {
    id: root
    property QtObject parameter: null

    readonly property string kind: !parameter ? ""
                                 : parameter instanceof MeterParameter ? "meter"
                                 : parameter instanceof KnobParameter || parameter instanceof SliderParameter ? "knob"
                                 : parameter instanceof SwitchParameter ? "switch"
                                 : parameter instanceof MultiParameter ? "choice"
                                 : ""

    objectName: parameter ? "parameter_" + parameter.parameterId : "parameter"
    // Its note floats over the controls beside it.
    z: parameter && parameter.refused === true ? 1 : 0

    // The value texts as a script array, which the shared controls take.
    function texts(list) {
        var out = []
        for (var i = 0; list && i < list.length; ++i)
            out.push(list[i])
        return out
    }
    sourceComponent: kind === "knob" ? knob
                   : kind === "meter" ? meter
                   : kind === "switch" ? switchControl
                   : kind === "choice" ? choice
                   : null

    Component {
        id: knob
        Knob {
            objectName: "knob"
            label: root.parameter.shortName
            normalizedValue: root.parameter.normalizedPosition(root.parameter.position)
            valueText: root.parameter.displayText
            hasDefault: true
            onNormalizedValueRequested: root.parameter.setPosition(root.parameter.positionFromNormalized(value))
            onStepsRequested: root.parameter.setPositionWithAcceleration(steps)
            onResetRequested: root.parameter.position = root.parameter.defaultPosition
            ParameterNote { parameter: root.parameter }
        }
    }
    Component {
        id: meter
        Meter {
            objectName: "meter"
            label: root.parameter.shortName
            normalizedValue: root.parameter.normalizedPosition(root.parameter.position)
            valueText: root.parameter.displayText
        }
    }
    Component {
        id: switchControl
        Switch {
            objectName: "switch"
            label: root.parameter.shortName
            values: root.texts(root.parameter.values)
            position: root.parameter.position
            onPositionRequested: root.parameter.position = position
            ParameterNote { parameter: root.parameter; under: true }
        }
    }
    Component {
        id: choice
        ChoiceList {
            objectName: "choice"
            label: root.parameter.shortName
            values: root.texts(root.parameter.values)
            currentIndex: root.parameter.selectedIndex
            onChoiceRequested: root.parameter.selectedIndex = index
            ParameterNote { parameter: root.parameter }
        }
    }
}
