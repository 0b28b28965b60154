import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import SharedComponents 1.0
import Singletones 1.0
import DetailedView 1.0

// "The device refused the change" on the middle one of three knobs (and of three sliders, and of three
// choices) set as the detailed view sets them: the note stays inside its own control, whole, and covers no
// value text, its own included.
Item {
    id: scene
    width: 600
    height: 360

    // Stands in for a parameter whose turn the device refused.
    QtObject {
        id: refusedParameter
        property bool refused: true
    }

    Row {
        id: knobs
        x: Theme.spacing
        y: Theme.spacing
        spacing: Theme.spacing * 2
        Repeater {
            model: [{ label: "Time", value: "2.5 s" }, { label: "Mix", value: "50 %" }, { label: "Feedback", value: "35 %" }]
            delegate: Knob {
                objectName: "knob_" + index
                label: modelData.label
                valueText: modelData.value
                ParameterNote { parameter: index === 1 ? refusedParameter : null }
            }
        }
    }
    Column {
        id: sliders
        x: Theme.spacing
        y: knobs.y + knobs.height + 2 * Theme.spacing
        spacing: Theme.spacing
        Repeater {
            model: [{ label: "Low", value: "-3.0 dB" }, { label: "Mid", value: "+1.5 dB" }, { label: "High", value: "0.0 dB" }]
            delegate: Slider {
                objectName: "slider_" + index
                label: modelData.label
                valueText: modelData.value
                ParameterNote { parameter: index === 1 ? refusedParameter : null }
            }
        }
    }

    Row {
        id: choices
        x: Theme.spacing
        y: sliders.y + sliders.height + 2 * Theme.spacing
        spacing: Theme.spacing * 2
        Repeater {
            model: [{ label: "Mic", value: "Cond Z414" }, { label: "Mic Axis", value: "on" }, { label: "Mic Pos", value: "cap" }]
            delegate: ChoiceList {
                objectName: "choice_" + index
                label: modelData.label
                values: [modelData.value, "other"]
                currentIndex: 0
                ParameterNote { parameter: index === 1 ? refusedParameter : null }
            }
        }
    }

    ViewTestCase {
        name: "ParameterNote"

        function rect(item) {
            var at = item.mapToItem(scene, 0, 0)
            return { x: at.x, y: at.y, width: item.width, height: item.height }
        }
        function overlaps(a, b) {
            return a.x < b.x + b.width - 0.5 && b.x < a.x + a.width - 0.5
                    && a.y < b.y + b.height - 0.5 && b.y < a.y + a.height - 0.5
        }
        function inside(a, b) {
            return a.x >= b.x - 0.5 && a.y >= b.y - 0.5 && a.x + a.width <= b.x + b.width + 0.5
                    && a.y + a.height <= b.y + b.height + 0.5
        }

        function test_theNoteCoversNoValue_data() {
            return [{ tag: "knob", control: "knob_", value: "knobValue" },
                    { tag: "slider", control: "slider_", value: "sliderValue" },
                    { tag: "choice", control: "choice_", value: "choiceText" }]
        }
        function test_theNoteCoversNoValue(data) {
            waitForRendering(scene)
            var own = findChild(scene, data.control + "1")
            var note = findChild(own, "parameterNote")
            verify(note.visible)
            saveScreenshot(scene, "parameter_note_" + data.tag)
            var words = findChild(note, "parameterNoteText")
            compare(words.text, "The device refused the change")
            compare(words.truncated, false)
            verify(words.contentWidth <= words.width + 0.5 && words.height <= note.height, "the words fit the note")
            verify(inside(rect(note), rect(own)), "the note stays inside its control")
            for (var i = 0; i < 3; ++i) {
                var control = findChild(scene, data.control + i)
                verify(!overlaps(rect(note), rect(findChild(control, data.value))),
                       "the note covers the value of " + control.objectName)
                if (i !== 1)
                    verify(!overlaps(rect(note), rect(control)), "the note covers " + control.objectName)
                else
                    compare(findChild(control, "parameterNote").visible, true)
            }
        }
    }
}
