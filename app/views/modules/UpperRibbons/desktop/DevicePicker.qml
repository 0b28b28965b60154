import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0

// The devices that can be connected, one button each with a lamp that is lit on the connected one, and the
// connect, disconnect and rescan commands. Which device is picked is view state; what is connected, and
// whether the editor is looking for the device used last time, comes from the device manager.
RowLayout {
    id: root
    objectName: "devicePicker"

    readonly property var manager: backend.deviceManager
    property int pickedIndex: 0
    // What the connected device does not answer, said beside its name.
    readonly property string connectedNote: {
        for (var i = 0; backend.device.isConnected && i < devices.count; ++i) {
            var item = devices.itemAt(i)
            if (item && item.isConnected)
                return item.note
        }
        return ""
    }

    // The width the picker needs with its device note given up: the ribbon reads it to give the picker no
    // less. A device added to the list after the ribbon was laid out changes it.
    // Summed from the parts themselves: the note's own width follows the width it is given.
    readonly property real widthWithoutNote: {
        var width = 0
        var parts = 0
        for (var i = 0; i < children.length; ++i) {
            var part = children[i]
            if (part === deviceNote || part === devices || !part.visible)
                continue
            width += part.implicitWidth
            ++parts
        }
        return width + Math.max(0, parts - 1) * spacing
    }

    spacing: Theme.spacing

    Repeater {
        id: devices
        objectName: "deviceList"
        model: root.manager.availableDevices
        delegate: RowLayout {
            readonly property bool isConnected: backend.device.isConnected
                                                && root.manager.connectedDeviceId === model.id
            // What the device does not answer, when it answers less than the hardware.
            readonly property string note: model.note
            spacing: Theme.spacing / 2
            onIsConnectedChanged: if (isConnected) root.pickedIndex = index

            StatusLight {
                objectName: "deviceLight_" + index
                Layout.alignment: Qt.AlignVCenter
                lit: parent.isConnected
            }
            FlatButton {
                objectName: "device_" + index
                text: model.name
                checkable: true
                checked: index === root.pickedIndex
                onClicked: root.pickedIndex = index
            }
        }
    }
    Text {
        id: deviceNote
        objectName: "connectedDeviceNote"
        visible: text !== ""
        // The first to give way when the ribbon is short.
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        Layout.preferredWidth: Math.min(implicitWidth, Theme.libraryWidth * 6 / 5)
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
    Text {
        objectName: "autoconnectNotice"
        visible: root.manager.autoconnectionInProgress
        text: qsTr("Looking for the last device\u2026")
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    FlatButton {
        objectName: "connectButton"
        text: qsTr("Connect")
        accent: true
        // The device connected now is not connected again.
        enabled: devices.count > 0 && !root.manager.connectionInProgress
                 && !(devices.itemAt(root.pickedIndex) && devices.itemAt(root.pickedIndex).isConnected)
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
