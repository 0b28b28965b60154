import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The devices that can be connected, one button each, and the connect, disconnect and rescan commands.
// Which device is picked is view state; what is connected comes from the device manager.
RowLayout {
    id: root
    objectName: "devicePicker"

    readonly property var manager: backend.deviceManager
    property int pickedIndex: 0
    // The picked device is the one connected now: there is nothing to connect.
    // (The device's own state goes first: the list hears of a disconnection a moment later.)
    readonly property bool pickedIsConnected: {
        var item = backend.device.isConnected && devices.count > root.pickedIndex ? devices.itemAt(root.pickedIndex)
                                                                                   : null
        return item !== null && item.connected
    }
    // What the connected device does not answer, said beside its name.
    readonly property string connectedNote: {
        for (var i = 0; backend.device.isConnected && i < devices.count; ++i) {
            var item = devices.itemAt(i)
            if (item && item.connected)
                return item.note
        }
        return ""
    }

    spacing: Theme.spacing

    Repeater {
        id: devices
        objectName: "deviceList"
        model: root.manager.availableDevices
        delegate: FlatButton {
            objectName: "device_" + index
            readonly property bool connected: model.connected
            readonly property string note: model.note
            text: model.name
            checkable: true
            checked: index === root.pickedIndex
            onClicked: root.pickedIndex = index
        }
    }
    Text {
        objectName: "connectedDeviceNote"
        visible: text !== ""
        Layout.maximumWidth: Theme.libraryWidth * 6 / 5
        text: root.connectedNote
        color: Theme.textDim
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    Text {
        objectName: "noDevices"
        visible: devices.count === 0
        text: root.manager.rescanInProgress ? qsTr("Searching\u2026") : qsTr("No devices")
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    FlatButton {
        objectName: "connectButton"
        text: qsTr("Connect")
        accent: true
        enabled: devices.count > 0 && !root.manager.connectionInProgress && !root.pickedIsConnected
        onClicked: root.manager.connectTo(root.pickedIndex)
    }
    FlatButton {
        objectName: "disconnectButton"
        text: qsTr("Disconnect")
        enabled: backend.device.isConnected
        onClicked: root.manager.disconnect()
    }
    FlatButton {
        objectName: "rescanButton"
        text: qsTr("Rescan")
        enabled: !root.manager.rescanInProgress
        onClicked: root.manager.rescan()
    }

    // The list is filled on demand: a first scan when the picker appears with nothing to show.
    Component.onCompleted: if (devices.count === 0) root.manager.rescan()
}
