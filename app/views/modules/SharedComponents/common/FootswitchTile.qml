import QtQuick 2.15
import Singletones 1.0

// One footswitch of the device: its small screen with two lines, the light ring below it in one of the
// footswitch colours (blinking at `blinkPeriodMs` when that is above 0) and the switch itself. Presses,
// holds and releases, by mouse or by the space key, are reported to the owner. Disabled (no device to
// send to), it takes none and is drawn dimmed.
Rectangle {
    id: root
    property string topText: ""
    property string bottomText: ""
    property int lightColor: 0
    property int blinkPeriodMs: 0
    readonly property alias down: area.pressed

    signal pressed()
    signal held()
    signal released()

    implicitWidth: Theme.footswitchWidth
    implicitHeight: Theme.footswitchHeight
    radius: Theme.radius
    opacity: enabled ? 1 : Theme.disabledOpacity
    color: area.pressed ? Theme.controlHover : Theme.panelRaised
    border.width: Theme.borderWidth
    border.color: area.containsMouse ? Theme.textDim : Theme.border
    activeFocusOnTab: true
    Keys.onPressed: if (event.key === Qt.Key_Space && !event.isAutoRepeat) { root.pressed(); event.accepted = true }
    Keys.onReleased: if (event.key === Qt.Key_Space && !event.isAutoRepeat) { root.released(); event.accepted = true }

    Rectangle {
        id: screen
        objectName: "footswitchScreen"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing / 2 }
        height: parent.height - light.height - 2 * Theme.spacing
        radius: Theme.radius
        color: Theme.footswitchScreen
        Column {
            anchors.centerIn: parent
            width: parent.width - Theme.spacing
            spacing: 2
            Text {
                objectName: "footswitchTopText"
                width: parent.width
                text: root.topText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: root.bottomText.length > 0 ? Theme.fontNormal : Theme.fontLarge
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.fontSmall
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
            }
            Text {
                objectName: "footswitchBottomText"
                width: parent.width
                visible: text.length > 0
                text: root.bottomText
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
                horizontalAlignment: Text.AlignHCenter
                // A preset's name goes on two lines before it is cut.
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
    Rectangle {
        id: light
        objectName: "footswitchLight"
        property bool blinkOn: true
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing / 2 }
        height: Theme.footswitchLightHeight
        radius: height / 2
        color: blinkOn ? Theme.footswitchLight(root.lightColor) : Theme.footswitchLight(0)
        Timer {
            running: root.blinkPeriodMs > 0
            interval: Math.max(1, root.blinkPeriodMs / 2)
            repeat: true
            onTriggered: light.blinkOn = !light.blinkOn
            onRunningChanged: light.blinkOn = true
        }
    }
    FocusRing { shown: root.activeFocus }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onPressed: { root.forceActiveFocus(); root.pressed() }
        onPressAndHold: root.held()
        onReleased: root.released()
        onCanceled: root.released()
    }
}
