import QtQuick 2.15
import QtQuick.Layouts 1.15
import Singletones 1.0
import SharedComponents 1.0
import SettingsComponents 1.0

// The device's Bluetooth: on or off, the name it shows to others, unpairing, and a pairing request with
// its code to compare.
SettingsPageFrame {
    id: root
    objectName: "bluetoothPage"
    property var bluetooth: backend.globalSettings ? backend.globalSettings.bluetoothSettings : null
    property string pairingCode: ""
    property bool unpairRefused: false
    property bool unpairAsked: false
    property bool unpaired: false

    title: qsTr("Bluetooth")
    unservedAction: "changeSettings"
    enabled: bluetooth !== null

    Connections {
        target: root.bluetooth
        function onPairingRequested(confirmationCode) { root.pairingCode = confirmationCode }
        function onUnpairFailed() { root.unpairAsked = false; root.unpairRefused = true }
        function onDevicesUnpaired() { root.unpairAsked = false; root.unpaired = true }
    }

    SettingsGroup {
        OnOffSetting {
            objectName: "bluetoothEnabledSetting"
            label: qsTr("Bluetooth")
            checked: root.bluetooth ? root.bluetooth.enabled : false
            refusals: root.bluetooth; setting: "enabled"
            onToggleRequested: root.bluetooth.enabled = checked
        }
        ColumnLayout {
            Text {
                text: qsTr("Device name")
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
            TextField {
                objectName: "bluetoothNameField"
                Layout.preferredWidth: Theme.libraryWidth
                text: root.bluetooth ? root.bluetooth.deviceName : ""
                // The typed name is only asked for: the field goes back to the device's name and shows the
                // new one once the device confirms it.
                onEditingFinished: {
                    if (text !== root.bluetooth.deviceName) {
                        bluetoothNameNote.expect(text)
                        root.bluetooth.deviceName = text
                    }
                    text = Qt.binding(function() { return root.bluetooth ? root.bluetooth.deviceName : "" })
                }
            }
            UnconfirmedNote {
                id: bluetoothNameNote
                objectName: "bluetoothNameNote"
                refusals: root.bluetooth
                setting: "deviceName"
                value: root.bluetooth ? root.bluetooth.deviceName : ""
            }
        }
        FlatButton {
            objectName: "unpairButton"
            text: qsTr("Unpair all devices")
            onClicked: unpairConfirm.ask()
        }
        InfoLine {
            objectName: "unpairRefused"
            visible: root.unpairRefused
            label: qsTr("The device could not unpair its devices")
        }
        InfoLine {
            objectName: "unpairState"
            visible: root.unpairAsked || root.unpaired
            label: root.unpairAsked ? qsTr("Unpairing...") : qsTr("All devices were unpaired")
        }
    }
    SettingsGroup {
        objectName: "pairingRequest"
        visible: root.pairingCode !== ""
        title: qsTr("Pairing request")
        InfoLine {
            objectName: "pairingCode"
            label: qsTr("Confirm this code on the other device")
            value: root.pairingCode
        }
        FlatButton {
            objectName: "acceptPairingButton"
            text: qsTr("Pair")
            accent: true
            onClicked: { root.bluetooth.acceptPairRequest(); root.pairingCode = "" }
        }
        FlatButton {
            objectName: "rejectPairingButton"
            text: qsTr("Reject")
            onClicked: { root.bluetooth.rejectPairRequest(); root.pairingCode = "" }
        }
    }

    ConfirmDialog {
        id: unpairConfirm
        objectName: "unpairConfirm"
        title: qsTr("Unpair all devices?")
        text: qsTr("Every phone, tablet and computer paired with the device is forgotten; each must be paired again to connect.")
        confirmText: qsTr("Unpair all")
        onAccepted: {
            root.unpairRefused = false
            root.unpaired = false
            root.unpairAsked = true
            root.bluetooth.unpairDevices()
        }
    }
}
