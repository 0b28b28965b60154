import QtQuick 2.15
import Singletones 1.0

// A rotary control over a normalized travel (0..1). It never changes its own value: it asks through the
// signals and shows what its owner binds back. Vertical drag and the wheel turn it, arrow keys step it,
// double-click asks for the default.
FocusScope {
    id: root
    property real normalizedValue: 0
    property string valueText: ""
    property string label: ""
    property bool hasDefault: false
    property real dragPixels: Theme.knobDragPixels
    readonly property bool moving: dragArea.pressed
    // The dial, where a note on the knob's value may lie: it leaves the value text and the neighbours free.
    readonly property Item dialArea: dial

    signal normalizedValueRequested(real value)
    signal stepsRequested(real steps)
    signal resetRequested()

    implicitWidth: Math.max(Theme.knobSize, labelText.implicitWidth)
    implicitHeight: labelText.implicitHeight + Theme.knobSize + valueLabel.implicitHeight + 2 * Theme.spacing / 2
    activeFocusOnTab: true

    Keys.onUpPressed: root.stepsRequested(1)
    Keys.onRightPressed: root.stepsRequested(1)
    Keys.onDownPressed: root.stepsRequested(-1)
    Keys.onLeftPressed: root.stepsRequested(-1)
    Keys.onPressed: if (event.key === Qt.Key_Home && root.hasDefault) { root.resetRequested(); event.accepted = true }

    Text {
        id: labelText
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        text: root.label
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }

    Item {
        id: dial
        objectName: "knobDial"
        width: Theme.knobSize
        height: Theme.knobSize
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: labelText.bottom
        anchors.topMargin: Theme.spacing / 2

        // 270 degrees of travel starting at the lower left.
        readonly property real startAngle: 135
        readonly property real sweep: 270
        readonly property real r: (width - Theme.knobTrackWidth) / 2

        Canvas {
            id: arcs
            anchors.fill: parent
            readonly property real level: Math.max(0, Math.min(1, root.normalizedValue))
            readonly property color fill: Theme.controlFill
            onLevelChanged: requestPaint()
            onFillChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.lineWidth = Theme.knobTrackWidth
                ctx.lineCap = "round"
                var start = dial.startAngle * Math.PI / 180
                var sweep = dial.sweep * Math.PI / 180
                ctx.strokeStyle = Theme.controlTrack
                ctx.beginPath()
                ctx.arc(width / 2, height / 2, dial.r, start, start + sweep, false)
                ctx.stroke()
                if (level > 0) {
                    ctx.strokeStyle = fill
                    ctx.beginPath()
                    ctx.arc(width / 2, height / 2, dial.r, start, start + sweep * level, false)
                    ctx.stroke()
                }
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 4 * Theme.knobTrackWidth
            height: width
            radius: width / 2
            color: dragArea.containsMouse ? Theme.controlHover : Theme.panelRaised
            border.color: Theme.border
            Rectangle {
                width: Theme.knobTrackWidth / 2 + 1
                height: parent.height / 2 - Theme.knobTrackWidth
                color: Theme.controlHandle
                x: parent.width / 2 - width / 2
                y: Theme.knobTrackWidth
                transformOrigin: Item.Bottom
                rotation: -135 + 270 * Math.max(0, Math.min(1, root.normalizedValue))
                antialiasing: true
            }
        }

        FocusRing {
            shown: root.activeFocus
            radius: width / 2
        }
        MouseArea {
            id: dragArea
            objectName: "knobMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            preventStealing: true
            cursorShape: Qt.SizeVerCursor
            // A press alone, or a tremor of the hand, turns nothing; a drag turns from the value the knob had.
            property real startValue: 0
            property DragTravel travel: DragTravel { axes: Qt.Vertical }
            onPressed: {
                travel.press(this, mouse)
                startValue = root.normalizedValue
                root.forceActiveFocus()
            }
            onPositionChanged: {
                if (!pressed)
                    return
                var up = -travel.at(this, mouse).y
                if (!travel.dragging)
                    return
                var v = startValue + up / root.dragPixels
                root.normalizedValueRequested(Math.max(0, Math.min(1, v)))
            }
            onDoubleClicked: if (root.hasDefault) root.resetRequested()
            onWheel: {
                root.stepsRequested(wheel.angleDelta.y / 120)
                wheel.accepted = true
            }
        }
    }

    Text {
        id: valueLabel
        objectName: "knobValue"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: dial.bottom
        anchors.topMargin: Theme.spacing / 2
        text: root.valueText
        color: root.moving ? Theme.accent : Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.bold: root.moving
    }
}
