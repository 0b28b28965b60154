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

    // What to do about it, where the layout offers a way: the desktop's device list above.
    property string detail: qsTr("Connect a Vexa or the simulated device from the device list above.")

    visible: shown
    // One line of the label's type: the label's own implicit height follows its width, which the layout
    // gives from this height's row, and the two would chase each other.
    implicitHeight: shown ? Math.ceil(metrics.height) + Theme.spacing : 0
    color: Theme.panelRaised

    FontMetrics {
        id: metrics
        font: label.font
    }

    Text {
        id: label
        objectName: "noDeviceNoticeText"
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                  leftMargin: Theme.spacing * 2; rightMargin: Theme.spacing * 2 }
        text: root.connecting ? qsTr("Connecting to the device\u2026 Until it answers, nothing can be changed on it.")
                              : qsTr("No device connected.") + (root.detail.length > 0 ? " " + root.detail : "")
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
