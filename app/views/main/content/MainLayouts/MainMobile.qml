import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.VirtualKeyboard 2.1
import Singletones 1.0

// The window on a phone or tablet, held sideways (start-up keeps its width 1.45 to 1.96 times its height).
// Text fields type on the virtual keyboard, which slides up over the lower part of the window.
Window {
    id: root
    objectName: "mainWindow"
    width: LayoutMetrics.mobileWindowWidth
    height: LayoutMetrics.mobileWindowHeight
    visible: true
    title: qsTr("Calvex Vexa editor")
    color: Theme.background

    MobileLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        // The column gives way to the keyboard, so that the field being typed in stays in sight.
        height: inputPanel.active ? inputPanel.y : parent.height
    }

    InputPanel {
        id: inputPanel
        objectName: "inputPanel"
        z: 1
        width: parent.width
        y: active ? parent.height - height : parent.height
    }
}
