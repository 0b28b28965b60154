import QtQuick 2.15
import Singletones 1.0

// An endless rotary encoder with a push action, as on the device's front panel. It holds no value: it
// reports signed turn amounts (the wheel, a vertical drag, the arrow keys, or the two buttons, which turn
// it by `buttonStep`) and presses (a click on the dial, the space key), and its owner decides what they do.
FocusScope {
    id: root
    property int buttonStep: Theme.encoderKeyStep
    readonly property bool down: dialArea.pressed

    signal turned(int angle)
    signal pressed()

    implicitWidth: row.implicitWidth
    implicitHeight: Theme.encoderSize
    activeFocusOnTab: true
    opacity: enabled ? 1 : Theme.disabledOpacity

    Keys.onUpPressed: root.turnBy(Theme.encoderKeyStep)
    Keys.onRightPressed: root.turnBy(Theme.encoderKeyStep)
    Keys.onDownPressed: root.turnBy(-Theme.encoderKeyStep)
    Keys.onLeftPressed: root.turnBy(-Theme.encoderKeyStep)
    Keys.onSpacePressed: root.pressed()

    // The dial's marker follows what was turned, so that a turn is seen even at the end of a range.
    property real markerAngle: 0
    function turnBy(angle) {
        if (angle === 0)
            return
        markerAngle = (markerAngle + angle) % 360
        root.turned(angle)
    }

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing / 2

        FlatButton {
            objectName: "encoderDown"
            // the arrow keys turn the encoder itself; its buttons are for the mouse
            activeFocusOnTab: false
            width: Theme.buttonHeight
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2212"
            onClicked: root.turnBy(-root.buttonStep)
        }
        Rectangle {
            id: dial
            objectName: "encoderDial"
            width: Theme.encoderSize
            height: width
            radius: width / 2
            color: dialArea.pressed ? Theme.accentDim : dialArea.containsMouse ? Theme.controlHover : Theme.panelRaised
            border.width: Theme.borderWidth
            border.color: Theme.border
            FocusRing {
                shown: root.activeFocus
                radius: width / 2
            }
            Rectangle {
                width: Theme.knobTrackWidth / 2 + 1
                height: parent.height / 2 - Theme.knobTrackWidth
                color: Theme.controlHandle
                x: parent.width / 2 - width / 2
                y: Theme.knobTrackWidth
                transformOrigin: Item.Bottom
                rotation: root.markerAngle
                antialiasing: true
            }
            MouseArea {
                id: dialArea
                objectName: "encoderMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                preventStealing: true
                cursorShape: Qt.SizeVerCursor
                // A press with a tremor of the hand stays a press (a push of the encoder); a drag turns it.
                property DragTravel travel: DragTravel { axes: Qt.Vertical }
                // The pixels of the drag already turned.
                property int turned: 0
                readonly property bool dragged: travel.dragging
                onPressed: {
                    travel.press(this, mouse)
                    turned = 0
                    root.forceActiveFocus()
                }
                onPositionChanged: {
                    if (!pressed)
                        return
                    // Up turns forward; whole pixels only, the rest waits for the next move.
                    var pixels = Math.trunc(-travel.at(this, mouse).y) - turned
                    if (pixels === 0)
                        return
                    turned += pixels
                    root.turnBy(pixels * Theme.encoderDragPerPixel)
                }
                onClicked: if (!dragged) root.pressed()
                onWheel: {
                    root.turnBy(Math.round(wheel.angleDelta.y / 120 * Theme.encoderWheelNotch))
                    wheel.accepted = true
                }
            }
        }
        FlatButton {
            objectName: "encoderUp"
            activeFocusOnTab: false
            width: Theme.buttonHeight
            anchors.verticalCenter: parent.verticalCenter
            text: "+"
            onClicked: root.turnBy(root.buttonStep)
        }
    }
}
