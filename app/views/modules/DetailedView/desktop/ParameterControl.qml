import QtQuick 2.15
import com.quarne.Parameters 1.0
import SharedComponents 1.0
import Singletones 1.0

// The control that fits one parameter object: a knob, a slider, a switch, a choice list or a meter. The
// control only asks the parameter; the parameter snaps, clamps, converts and tells the device, and the
// control shows the position and the display text it reports back.
Loader {
    id: root
    property QtObject parameter: null

    // The parameter types are registered for the views, so the control follows the object's type. The
    // continuous kinds are told apart before their common base, a choice's subclass through its base.
    readonly property string kind: !parameter ? ""
                                 : parameter instanceof KnobParameter ? "knob"
                                 : parameter instanceof SliderParameter ? "slider"
                                 : parameter instanceof MeterParameter ? "meter"
                                 : parameter instanceof SwitchParameter ? "switch"
                                 : parameter instanceof MultiParameter ? "choice"
                                 : ""

    objectName: parameter ? "parameter_" + parameter.parameterId : "parameter"
    // Its note floats over the controls beside it.
    z: parameter && parameter.refused === true ? 1 : 0

    // The value texts as a script array: the views' list models and repeaters do not take the parameters'
    // native text lists as they are.
    function texts(list) {
        var out = []
        for (var i = 0; list && i < list.length; ++i)
            out.push(list[i])
        return out
    }
    sourceComponent: kind === "knob" ? knob
                   : kind === "slider" ? slider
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
        id: slider
        Slider {
            objectName: "slider"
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
