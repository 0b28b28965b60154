import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.VirtualKeyboard 2.1
import Singletones 1.0

// The window on the device's own screen, at that screen's size. Text fields type on the virtual keyboard,
// which slides up over the lower part of the screen while a field has the focus.
Window {
    id: root
    objectName: "mainWindow"
    width: LayoutMetrics.hardwareScreenWidth
    height: LayoutMetrics.hardwareScreenHeight
    visible: true
    title: qsTr("Calvex Vexa editor")
    color: Theme.background

    HardwareLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        // The screen gives way to the keyboard, so that the field being typed in stays in sight.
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
