import QtQuick 2.15
import Singletones 1.0

// The one line that says, above the work area, that no device is connected: every control that sends to
// the device is disabled then (they bind `enabled` to backend.device.isConnected), and this line says why,
// once, instead of each of them. It takes no room while a device is connected; while the editor is still
// connecting it says that instead.
Rectangle {
    id: root
    objectName: "noDeviceNotice"

    readonly property bool shown: !backend.device.isConnected
    readonly property bool connecting: backend.deviceManager.connectionInProgress
                                       || backend.deviceManager.autoconnectionInProgress

    visible: shown
    implicitHeight: shown ? label.implicitHeight + Theme.spacing : 0
    color: Theme.panelRaised

    Text {
        id: label
        objectName: "noDeviceNoticeText"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                  leftMargin: Theme.spacing * 2; rightMargin: Theme.spacing * 2 }
        text: root.connecting ? qsTr("Connecting to the device\u2026 Until it answers, nothing can be changed on it.")
                              : qsTr("No device connected. Connect a Vexa or the simulated device from the device list above.")
        elide: Text.ElideRight
        color: root.connecting ? Theme.textDim : Theme.warning
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Theme.borderWidth
        color: Theme.border
    }
}
