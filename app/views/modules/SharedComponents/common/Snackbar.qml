import QtQuick 2.15
import Singletones 1.0

// A notice at the edge of a screen: its text, a severity stripe and, when the notice may be dismissed, a
// close mark that asks the owner to dismiss it. `critical` picks the alarming look.
Rectangle {
    id: root
    property string text: ""
    property bool critical: false
    property bool discardable: false

    signal discardRequested()

    implicitWidth: LayoutMetrics.snackbarWidth
    implicitHeight: LayoutMetrics.snackbarHeight
    radius: Theme.radius
    color: Theme.panelRaised
    border.color: Theme.border
    border.width: Theme.borderWidth

    Rectangle {
        id: stripe
        width: Theme.spacing / 2
        height: parent.height
        radius: Theme.radius
        color: root.critical ? Theme.error : Theme.accent
    }
    Text {
        id: message
        objectName: "snackbarText"
        anchors { left: stripe.right; leftMargin: Theme.spacing * 1.5; right: close.left; rightMargin: Theme.spacing
                  verticalCenter: parent.verticalCenter }
        text: root.text
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
        elide: Text.ElideRight
    }
    Text {
        id: close
        objectName: "snackbarClose"
        visible: root.discardable
        width: visible ? implicitWidth : 0
        anchors { right: parent.right; rightMargin: Theme.spacing * 1.5; verticalCenter: parent.verticalCenter }
        text: "\u2715"
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
        MouseArea {
            anchors.fill: parent
            anchors.margins: -Theme.spacing
            onClicked: root.discardRequested()
        }
    }
}
