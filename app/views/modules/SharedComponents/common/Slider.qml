import QtQuick 2.15
import Singletones 1.0

// A horizontal control over a normalized travel (0..1), shown with its label and value text. Like the
// knob it only asks: drag and click move it, the wheel and arrow keys step it, double-click (or Home) asks
// for the default.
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
            function request(x) { root.normalizedValueRequested(Math.max(0, Math.min(1, x / width))) }
            onPressed: { root.forceActiveFocus(); request(mouse.x) }
            onPositionChanged: if (pressed) request(mouse.x)
            onDoubleClicked: if (root.hasDefault) root.resetRequested()
            onWheel: { root.stepsRequested(wheel.angleDelta.y / 120); wheel.accepted = true }
        }
    }
}
