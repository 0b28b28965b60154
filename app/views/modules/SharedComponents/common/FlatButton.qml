import QtQuick 2.15
import Singletones 1.0

// A flat text button; `accent` marks the main action, `checked` a toggled state.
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
    opacity: enabled ? 1 : Theme.disabledOpacity
    Keys.onSpacePressed: root.clicked()
    Keys.onReturnPressed: root.clicked()

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: root.checked || area.pressed ? Theme.accentDim
             : root.accent ? (root.danger ? Theme.error : Theme.accent)
             : area.containsMouse ? Theme.controlHover : Theme.panelRaised
        border.color: root.activeFocus ? Theme.accent : Theme.border
        border.width: Theme.borderWidth
    }
    Text {
        id: label
        anchors.centerIn: parent
        // A button squeezed by its layout elides its text rather than spilling over its neighbours.
        width: Math.min(implicitWidth, root.width - Theme.spacing)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.text
        color: root.accent && !root.checked ? Theme.background : Theme.text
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
