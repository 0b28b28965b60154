import QtQuick 2.15
import Singletones 1.0

// A horizontal control over a normalized travel (0..1), shown with its label and value text. Like the
// knob it only asks: the handle drags, a click on the track away from the handle moves it there, the wheel
// and arrow keys step it, double-click (or Home) asks for the default.
FocusScope {
    id: root
    property real normalizedValue: 0
    property string valueText: ""
    property string label: ""
    property bool hasDefault: false

    signal normalizedValueRequested(real value)
    signal stepsRequested(real steps)
    signal resetRequested()

    implicitWidth: Theme.sliderLength
    implicitHeight: caption.implicitHeight + Theme.handleSize + Theme.spacing
    activeFocusOnTab: true
    Keys.onRightPressed: root.stepsRequested(1)
    Keys.onUpPressed: root.stepsRequested(1)
    Keys.onLeftPressed: root.stepsRequested(-1)
    Keys.onDownPressed: root.stepsRequested(-1)
    Keys.onPressed: if (event.key === Qt.Key_Home && root.hasDefault) { root.resetRequested(); event.accepted = true }

    Text {
        id: caption
        anchors.left: parent.left
        text: root.label
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    Text {
        objectName: "sliderValue"
        anchors.right: parent.right
        text: root.valueText
        color: area.pressed ? Theme.accent : Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    Item {
        id: track
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Theme.handleSize
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: Theme.sliderThickness
            radius: height / 2
            color: Theme.controlTrack
            Rectangle {
                width: parent.width * Math.max(0, Math.min(1, root.normalizedValue))
                height: parent.height
                radius: parent.radius
                color: Theme.controlFill
            }
        }
        Rectangle {
            id: handle
            objectName: "sliderHandle"
            width: Theme.handleSize
            height: Theme.handleSize
            radius: width / 2
            color: Theme.controlHandle
            border.color: Theme.border
            border.width: Theme.borderWidth
            x: (track.width - width) * Math.max(0, Math.min(1, root.normalizedValue))
        }
        FocusRing { shown: root.activeFocus }
        MouseArea {
            id: area
            objectName: "sliderMouseArea"
            anchors.fill: parent
            preventStealing: true
            readonly property real travelWidth: Math.max(1, width - handle.width)
            // The value that puts the handle's centre at `x`, as the handle is drawn.
            function valueAt(x) { return Math.max(0, Math.min(1, (x - handle.width / 2) / travelWidth)) }
            // A press on the handle keeps the value, and a drag moves it on from there by the pointer's
            // travel, so that a press, or a tremor of the hand, asks for nothing. A press on the track away
            // from the handle asks for the value there, and a drag goes on from it.
            property real startValue: 0
            property DragTravel travel: DragTravel { axes: Qt.Horizontal }
            onPressed: {
                travel.press(this, mouse)
                if (mouse.x >= handle.x && mouse.x <= handle.x + handle.width) {
                    startValue = Math.max(0, Math.min(1, root.normalizedValue))
                } else {
                    startValue = valueAt(mouse.x)
                    root.normalizedValueRequested(startValue)
                }
                root.forceActiveFocus()
            }
            onPositionChanged: {
                if (!pressed)
                    return
                var right = travel.at(this, mouse).x
                if (travel.dragging)
                    root.normalizedValueRequested(Math.max(0, Math.min(1, startValue + right / travelWidth)))
            }
            onDoubleClicked: if (root.hasDefault) root.resetRequested()
            onWheel: { root.stepsRequested(wheel.angleDelta.y / 120); wheel.accepted = true }
        }
    }
}
