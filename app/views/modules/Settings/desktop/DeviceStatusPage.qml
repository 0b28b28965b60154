import QtQuick 2.15
import SharedComponents 1.0
import SettingsComponents 1.0

// The connected device: whether one is connected, its firmware and the firmware this editor needs, and the
// firmware update the device may ask for.
SettingsPageFrame {
    id: root
    objectName: "deviceStatusPage"
    property var device: backend.device

    title: qsTr("Device")
    // Set from the device's answer to a factory reset made on the hardware.
    property string factoryResetResult: ""

    Connections {
        target: root.device
        function onFactoryResetComplete() { root.factoryResetResult = qsTr("The device was reset to its factory settings") }
        function onFactoryResetFailed() { root.factoryResetResult = qsTr("The device refused the factory reset") }
    }

    SettingsGroup {
        InfoLine {
            objectName: "deviceConnected"
            label: qsTr("Connection")
            value: root.device.isConnected ? qsTr("Connected") : qsTr("Not connected")
        }
        InfoLine {
            objectName: "deviceFirmware"
            label: qsTr("Firmware")
            value: root.device.firmwareVersion !== "" ? root.device.firmwareVersion : "-"
        }
        InfoLine {
            objectName: "requiredFirmware"
            label: qsTr("Firmware this editor needs")
            value: root.device.requiredFirmwareVersion
        }
        InfoLine {
            objectName: "factoryResetResult"
            visible: root.factoryResetResult !== ""
            label: root.factoryResetResult
        }
    }
    SettingsGroup {
        title: qsTr("Firmware update")
        InfoLine {
            objectName: "updateRequested"
            visible: root.device.isFirmwareUpdateRequested
            label: qsTr("The device asks for a firmware update")
        }
        FlatButton {
            objectName: "requestUpdateButton"
            text: qsTr("Update firmware")
            enabled: root.device.isConnected
            onClicked: root.device.requestFirmwareUpdate()
        }
        FlatButton {
            objectName: "readyForUpdateButton"
            text: qsTr("Ready for the update")
            visible: root.device.isFirmwareUpdateRequested
            onClicked: root.device.notifyReadyForFirmwareUpdate()
        }
    }
}
