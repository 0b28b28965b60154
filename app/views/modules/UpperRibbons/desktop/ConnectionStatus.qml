import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Mailbox 1.0
import Singletones 1.0
import SharedComponents 1.0

// Whether the editor is connected to a device, and why the last attempt failed: the reason is the notice
// the device manager posts for the hardware once its retries are spent, which the device picker says below
// the status.
RowLayout {
    id: root
    objectName: "connectionStatus"

    readonly property bool connected: backend.device.isConnected
    readonly property bool connecting: backend.deviceManager.connectionInProgress
                                       || backend.deviceManager.autoconnectionInProgress
    readonly property string failureReason: hardwareNotices.isEmpty ? "" : hardwareNotices.message.text
    readonly property string status: connected ? "connected"
                                   : connecting ? "connecting"
                                   : failureReason !== "" ? "failed" : "disconnected"

    spacing: Theme.spacing

    Mailbox {
        id: hardwareNotices
        tags.include: ["hardware"]
    }

    StatusLight {
        objectName: "connectionLight"
        Layout.alignment: Qt.AlignVCenter
        lit: root.status !== "disconnected"
        litColor: root.status === "connected" ? Theme.ok
                : root.status === "connecting" ? Theme.warning : Theme.error
    }
    Text {
        objectName: "connectionStatusText"
        Layout.alignment: Qt.AlignVCenter
        Layout.fillWidth: true
        elide: Text.ElideRight
        text: root.status === "connected" ? qsTr("Connected")
            : root.status === "connecting" ? qsTr("Connecting\u2026")
            : root.status === "failed" ? qsTr("Connection failed") : qsTr("Not connected")
        color: root.status === "failed" ? Theme.error : Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
    }
}
