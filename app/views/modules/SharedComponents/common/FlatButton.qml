import QtQuick 2.15
import Singletones 1.0

// A flat text button; `accent` marks the main action, `checked` a toggled state. A disabled button is
// drawn flat and grey whatever its kind, so that it never passes for one that can be pressed.
FocusScope {
    id: root
    property string text: ""
    property bool accent: false
    // With `accent`: the main action of a question whose answer cannot be undone.
    property bool danger: false
    property bool checkable: false
    property bool checked: false

    signal clicked()
    signal doubleClicked()

    implicitWidth: Math.max(Theme.buttonHeight * 2, label.implicitWidth + 2 * Theme.spacing)
    implicitHeight: Theme.buttonHeight
    activeFocusOnTab: true
    Keys.onSpacePressed: root.clicked()
    Keys.onReturnPressed: root.clicked()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        objectName: "buttonFace"
        // Toggled on, a button looks picked, as a picked row does; the accent stays for the main action.
        color: !root.enabled ? Theme.controlDisabled
             : area.pressed ? Theme.accentDim
             : root.checked ? Theme.selection
             : root.accent ? (root.danger ? Theme.error : Theme.accent)
             : area.containsMouse ? Theme.controlHover : Theme.panelRaised
        border.color: root.enabled && root.checked ? Theme.selectionBorder : Theme.border
        border.width: Theme.borderWidth
    }
    FocusRing { shown: root.activeFocus }
    Text {
        id: label
        anchors.centerIn: parent
        // A button squeezed by its layout elides its text rather than spilling over its neighbours.
        width: Math.min(implicitWidth, root.width - Theme.spacing)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.text
        color: !root.enabled ? Theme.textDisabled : root.accent && !root.checked ? Theme.background : Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: { root.forceActiveFocus(); root.clicked() }
        onDoubleClicked: root.doubleClicked()
    }
}
