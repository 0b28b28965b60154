import QtQuick 2.15
import SharedComponents 1.0
import SettingsComponents 1.0
import com.quarne.Settings 1.0

// The connected device: whether one is connected, its firmware and the firmware this editor needs, the
// firmware update (asked for here or by the device) and the factory reset. Both ask first: the update
// restarts the device, the reset erases its presets and settings. Each waits for the device's answer and
// says so when none comes, so that neither button stays disabled for good.
SettingsPageFrame {
    id: root
    objectName: "deviceStatusPage"
    property var device: backend.device
    // How long the device has to answer an update request, a readiness or a factory reset.
    property int answerTimeout: 10000

    title: qsTr("Device")
    // Set from the device's answer to a factory reset.
    property string factoryResetResult: ""
    property bool factoryResetRunning: false
    // "" until an update is asked for here; then what the page knows of it.
    property string updateState: ""
    // What became of the last update, once it has ended one way or the other.
    property string updateOutcome: ""
    property bool updateFailed: false
    property bool factoryResetFailed: false
    // The device's update request holds for the connection it came on: after the update's reconnection it
    // is old news.
    property bool updateRequestedNow: device.isFirmwareUpdateRequested
    property bool updateInstalling: false
    property bool updateAwayForInstall: false
    // Count the device's answers the watches wait for: its readiness after an update request, its going
    // away to install after the go-ahead, its answer to a factory reset.
    property int readyAnswers: 0
    property int installAnswers: 0
    property int resetAnswers: 0

    readonly property string updateUnserved: (backend.deviceManager.simulatedDeviceConnected,
                                              backend.deviceManager.unservedReason("firmwareUpdate"))
    readonly property string resetUnserved: (backend.deviceManager.simulatedDeviceConnected,
                                             backend.deviceManager.unservedReason("factoryReset"))
    readonly property string waitingText: qsTr("Update asked for: waiting for the device")

    Connections {
        target: root.device
        function onFactoryResetComplete() {
            ++root.resetAnswers
            root.factoryResetRunning = false
            root.factoryResetFailed = false
            root.factoryResetResult = qsTr("The device was reset to its factory settings")
        }
        function onFactoryResetFailed() {
            ++root.resetAnswers
            root.factoryResetRunning = false
            root.factoryResetFailed = true
            root.factoryResetResult = qsTr("The device refused the factory reset")
        }
        function onIsFirmwareUpdateRequestedChanged() {
            root.updateRequestedNow = root.device.isFirmwareUpdateRequested
            if (root.device.isFirmwareUpdateRequested && root.updateState !== "") {
                ++root.readyAnswers
                root.updateState = qsTr("The device is ready: confirm below to let it install the update")
            }
        }
        function onIsConnectedChanged(connected) {
            if (!connected) {
                root.updateRequestedNow = false
                // Only a device that said it was ready and was told to go goes away to install: before
                // that, a disconnection is only a disconnection, and no update follows it.
                if (root.updateInstalling) {
                    ++root.installAnswers
                    root.updateAwayForInstall = true
                    root.updateState = qsTr("The device disconnected to install the update; it reconnects when it is done")
                } else if (root.updateState !== "") {
                    root.updateFailed = true
                    root.updateOutcome = qsTr("The device disconnected before it started the update. Connect it, then update again.")
                    root.updateState = ""
                }
            } else if (root.updateAwayForInstall) {
                root.updateAwayForInstall = false
                root.updateInstalling = false
                root.updateState = ""
                root.updateFailed = false
                root.updateOutcome = qsTr("The device reconnected after the update")
            }
        }
    }
    ConfirmationWatch {
        id: readyWatch
        value: root.readyAnswers
        timeout: root.answerTimeout
        onUnconfirmedChanged: if (unconfirmed && root.updateState === root.waitingText) {
            root.updateFailed = true
            root.updateOutcome = qsTr("The device did not answer the update request. Check that it is switched on and connected, then update again.")
            root.updateState = ""
        }
    }
    ConfirmationWatch {
        id: installWatch
        value: root.installAnswers
        timeout: root.answerTimeout
        onUnconfirmedChanged: if (unconfirmed && root.updateInstalling && !root.updateAwayForInstall) {
            root.updateFailed = true
            root.updateOutcome = qsTr("The device did not start installing the update. Check that it is switched on and connected, then update again.")
            root.updateInstalling = false
            root.updateState = ""
        }
    }
    ConfirmationWatch {
        id: resetWatch
        value: root.resetAnswers
        timeout: root.answerTimeout
        onUnconfirmedChanged: if (unconfirmed && root.factoryResetRunning) {
            root.factoryResetRunning = false
            root.factoryResetFailed = true
            root.factoryResetResult = qsTr("The device did not answer the factory reset. Check that it is switched on and connected, then reset again.")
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
            // Only the connected device's word counts: the last one's may be from before an update.
            value: root.device.isConnected && root.device.firmwareVersion !== "" ? root.device.firmwareVersion : "\u2014"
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
            objectName: "updateUnserved"
            visible: root.updateUnserved !== ""
            alert: true
            label: root.updateUnserved
        }
        InfoLine {
            objectName: "updateRequested"
            visible: root.updateRequestedNow
            label: qsTr("The device asks for a firmware update")
        }
        InfoLine {
            objectName: "updateState"
            visible: root.updateState !== ""
            label: root.updateState
        }
        InfoLine {
            objectName: "updateOutcome"
            visible: root.updateState === "" && root.updateOutcome !== ""
            alert: root.updateFailed
            label: root.updateOutcome
        }
        FlatButton {
            objectName: "requestUpdateButton"
            text: qsTr("Update firmware")
            enabled: root.device.isConnected && root.updateState === "" && root.updateUnserved === ""
            onClicked: updateConfirm.ask()
        }
        FlatButton {
            objectName: "readyForUpdateButton"
            text: qsTr("Ready for the update")
            visible: root.updateRequestedNow
            enabled: root.device.isConnected && !root.updateInstalling && root.updateUnserved === ""
            onClicked: {
                root.updateOutcome = ""
                root.updateInstalling = true
                installWatch.expectChange()
                root.device.notifyReadyForFirmwareUpdate()
                root.updateState = qsTr("Installing: the device shows the progress on its own screen and restarts when it is done")
            }
        }
    }
    SettingsGroup {
        title: qsTr("Factory reset")
        InfoLine {
            objectName: "resetUnserved"
            visible: root.resetUnserved !== ""
            alert: true
            label: root.resetUnserved
        }
        InfoLine {
            objectName: "factoryResetResult"
            visible: root.factoryResetResult !== "" || root.factoryResetRunning
            alert: !root.factoryResetRunning && root.factoryResetFailed
            label: root.factoryResetRunning ? qsTr("Resetting the device...") : root.factoryResetResult
        }
        FlatButton {
            objectName: "factoryResetButton"
            text: qsTr("Reset to factory settings")
            danger: true
            enabled: root.device.isConnected && !root.factoryResetRunning && root.resetUnserved === ""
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
            root.updateOutcome = ""
            readyWatch.expectChange()
            root.device.requestFirmwareUpdate()
            root.updateState = root.waitingText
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
            resetWatch.expectChange()
            root.device.requestFactoryReset()
        }
    }
}
