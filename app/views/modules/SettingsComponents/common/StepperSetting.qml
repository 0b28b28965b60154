import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// A whole-number setting stepped one at a time: the buttons, the wheel and the arrow keys ask for a step;
// the value shown is the model's; a step the device does not confirm says so beside the caption.
FocusScope {
    id: root
    property string label: ""
    property string valueText: ""
    // The value as the device itself last reported it, for a model that shows a step at once: only a change
    // of it confirms a step.
    property string reportedValueText: valueText
    // The model the setting is written to and the setting's name there: a step the device refuses says so
    // at once.
    property alias refusals: note.refusals
    property alias setting: note.setting
    // For a model that shows a step at once and has no report of the device's own to give: the step counts
    // as taken only if it still holds when the time is up, and a refusal ends it at once.
    property alias holdUntilTimeout: note.holdUntilTimeout

    signal stepRequested(int step)
    onStepRequested: note.expectChange()

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    activeFocusOnTab: true
    Keys.onUpPressed: root.stepRequested(1)
    Keys.onRightPressed: root.stepRequested(1)
    Keys.onDownPressed: root.stepRequested(-1)
    Keys.onLeftPressed: root.stepRequested(-1)

    ColumnLayout {
        id: column
        spacing: Theme.spacing / 2
        Row {
            spacing: Theme.spacing
            Text {
                text: root.label
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
            UnconfirmedNote {
                id: note
                value: root.reportedValueText
            }
        }
        RowLayout {
            spacing: Theme.spacing / 2
            // The arrow keys step the setting itself; its buttons are for the mouse, so Tab stops once, on
            // the setting.
            FlatButton {
                id: stepDown
                objectName: "stepDown"
                activeFocusOnTab: false
                text: "\u2212"
                onClicked: root.stepRequested(-1)
            }
            Text {
                objectName: "stepperValue"
                Layout.preferredWidth: Theme.switchSegmentWidth
                horizontalAlignment: Text.AlignHCenter
                text: root.valueText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontNormal
                // The keyboard's look, as on every other control (the accent marks what is loaded); a button
                // clicked keeps the focus and shows its own ring, the only one.
                FocusRing { shown: root.activeFocus && !stepDown.activeFocus && !stepUp.activeFocus }
            }
            FlatButton {
                id: stepUp
                objectName: "stepUp"
                activeFocusOnTab: false
                text: "+"
                onClicked: root.stepRequested(1)
            }
        }
    }
    WheelHandler {
        onWheel: root.stepRequested(event.angleDelta.y > 0 ? 1 : -1)
    }
}
