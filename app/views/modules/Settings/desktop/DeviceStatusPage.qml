import QtQuick 2.15
import SharedComponents 1.0
import SettingsComponents 1.0

// The connected device: whether one is connected, its firmware and the firmware this editor needs, the
// firmware update (asked for here or by the device) and the factory reset. Both ask first: the update
// restarts the device, the reset erases its presets and settings.
SettingsPageFrame {
    id: root
    objectName: "deviceStatusPage"
    property var device: backend.device

    title: qsTr("Device")
    // Set from the device's answer to a factory reset.
    property string factoryResetResult: ""
    property bool factoryResetRunning: false
    // "" until an update is asked for here; then what the page knows of it.
    property string updateState: ""

    Connections {
        target: root.device
        function onFactoryResetComplete() {
            root.factoryResetRunning = false
            root.factoryResetResult = qsTr("The device was reset to its factory settings")
        }
        function onFactoryResetFailed() {
            root.factoryResetRunning = false
            root.factoryResetResult = qsTr("The device refused the factory reset")
        }
        function onIsFirmwareUpdateRequestedChanged() {
            if (root.device.isFirmwareUpdateRequested && root.updateState !== "")
                root.updateState = qsTr("The device is ready: confirm below to let it install the update")
        }
        function onIsConnectedChanged(connected) {
            if (!connected && root.updateState !== "")
                root.updateState = qsTr("The device disconnected to install the update; it reconnects when it is done")
        }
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
    }
    SettingsGroup {
        title: qsTr("Firmware update")
        InfoLine {
            objectName: "updateRequested"
            visible: root.device.isFirmwareUpdateRequested
            label: qsTr("The device asks for a firmware update")
        }
        InfoLine {
            objectName: "updateState"
            visible: root.updateState !== ""
            label: root.updateState
        }
        FlatButton {
            objectName: "requestUpdateButton"
            text: qsTr("Update firmware")
            enabled: root.device.isConnected && root.updateState === ""
            onClicked: updateConfirm.ask()
        }
        FlatButton {
            objectName: "readyForUpdateButton"
            text: qsTr("Ready for the update")
            visible: root.device.isFirmwareUpdateRequested
            onClicked: {
                root.device.notifyReadyForFirmwareUpdate()
                root.updateState = qsTr("Installing: the device shows the progress on its own screen and restarts when it is done")
            }
        }
    }
    SettingsGroup {
        title: qsTr("Factory reset")
        InfoLine {
            objectName: "factoryResetResult"
            visible: root.factoryResetResult !== "" || root.factoryResetRunning
            label: root.factoryResetRunning ? qsTr("Resetting the device...") : root.factoryResetResult
        }
        FlatButton {
            objectName: "factoryResetButton"
            text: qsTr("Reset to factory settings")
            danger: true
            enabled: root.device.isConnected && !root.factoryResetRunning
            onClicked: resetConfirm.ask()
        }
    }

    ConfirmDialog {
        id: updateConfirm
        objectName: "updateConfirm"
        title: qsTr("Update the device's firmware?")
        text: qsTr("The device is asked to start a firmware update. It stops playing, installs the new firmware and restarts; do not unplug it until it is back. Presets and settings are kept.")
        confirmText: qsTr("Start update")
        destructive: false
        onAccepted: {
            root.device.requestFirmwareUpdate()
            root.updateState = qsTr("Update asked for: waiting for the device")
        }
    }
    ConfirmDialog {
        id: resetConfirm
        objectName: "factoryResetConfirm"
        title: qsTr("Reset the device to its factory settings?")
        text: qsTr("Every user preset, song, setlist, impulse response and setting on the device is erased and the factory state restored. Back up first to keep them.")
        confirmText: qsTr("Reset")
        onAccepted: {
            root.factoryResetResult = ""
            root.factoryResetRunning = true
            root.device.requestFactoryReset()
        }
    }
}
