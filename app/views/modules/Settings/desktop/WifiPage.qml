import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.quarne.Enums 1.0
import Singletones 1.0
import SharedComponents 1.0
import SettingsComponents 1.0

// The device's Wi-Fi: on or off, the networks it sees, connecting with or without a passphrase (also to a
// hidden network), forgetting one, and its addresses. A failed connection shows as a notice from the model.
SettingsPageFrame {
    id: root
    objectName: "wifiPage"
    property var wifi: backend.globalSettings ? backend.globalSettings.wifiSettings : null
    property string chosenSsid: ""
    property int chosenSecurity: 0
    property bool chosenNeedsPassword: false
    WifiSecurity { id: securityKinds }

    title: qsTr("Wi-Fi")
    unservedAction: "changeSettings"
    enabled: wifi !== null

    function connectChosen() {
        var password = passwordField.text
        passwordField.text = ""
        if (hiddenSwitch.checked) {
            if (password !== "") root.wifi.connectToHiddenWithPassword(ssidField.text, root.chosenSecurity, password)
            else root.wifi.connectToHidden(ssidField.text, root.chosenSecurity)
        } else if (password !== "") {
            root.wifi.connectWithPassword(root.chosenSsid, root.chosenSecurity, password)
        } else {
            root.wifi.connect(root.chosenSsid, root.chosenSecurity)
        }
    }

    SettingsGroup {
        OnOffSetting {
            objectName: "wifiOnSetting"
            label: qsTr("Wi-Fi")
            checked: root.wifi ? root.wifi.isOn : false
            onToggleRequested: root.wifi.isOn = checked
        }
        FlatButton {
            objectName: "wifiScanButton"
            text: root.wifi && root.wifi.isScanning ? qsTr("Scanning...") : qsTr("Scan")
            enabled: root.wifi && root.wifi.isOn && !root.wifi.isScanning
            onClicked: root.wifi.rescan()
        }
        InfoLine { objectName: "wifiIp"; label: qsTr("IP address"); value: root.wifi && root.wifi.ipAddress !== "" ? root.wifi.ipAddress : "-" }
        InfoLine { objectName: "wifiMac"; label: qsTr("MAC address"); value: root.wifi && root.wifi.macAddress !== "" ? root.wifi.macAddress : "-" }
    }
    SettingsGroup {
        title: qsTr("Networks")
        ListView {
            id: networks
            objectName: "wifiNetworkList"
            width: Theme.libraryWidth * 1.5
            height: Math.max(Theme.rowHeight * 2, Math.min(contentHeight, Theme.rowHeight * 8))
            clip: true
            model: root.wifi ? root.wifi.networksListModel : null
            delegate: ListRow {
                objectName: "wifiNetwork_" + index
                width: networks.width
                text: model.ssid + (model.connected ? qsTr("  (connected)") : "")
                secondaryText: securityKinds.toDisplayString(model.security) + "  " + model.signal + "%"
                selected: model.ssid === root.chosenSsid && model.security === root.chosenSecurity
                onClicked: {
                    root.chosenSsid = model.ssid
                    root.chosenSecurity = model.security
                    root.chosenNeedsPassword = model.requiresPassword
                }
            }
        }
    }
    SettingsGroup {
        title: qsTr("Connect")
        OnOffSetting {
            id: hiddenSwitch
            objectName: "wifiHiddenSetting"
            label: qsTr("Hidden network")
            onToggleRequested: hiddenSwitch.checked = checked
        }
        TextField {
            id: ssidField
            objectName: "wifiSsidField"
            visible: hiddenSwitch.checked
            width: Theme.libraryWidth
            placeholderText: qsTr("Network name")
        }
        EnumSetting {
            objectName: "wifiHiddenSecuritySetting"
            visible: hiddenSwitch.checked
            label: qsTr("Security")
            options: [{ text: securityKinds.toDisplayString(WifiSecurity.None), value: WifiSecurity.None },
                      { text: securityKinds.toDisplayString(WifiSecurity.WEP), value: WifiSecurity.WEP },
                      { text: securityKinds.toDisplayString(WifiSecurity.WPA_WPA2_PSK), value: WifiSecurity.WPA_WPA2_PSK },
                      { text: securityKinds.toDisplayString(WifiSecurity.WPA_WPA2_EAP), value: WifiSecurity.WPA_WPA2_EAP }]
            value: root.chosenSecurity
            onValueRequested: root.chosenSecurity = value
        }
        PasswordField {
            id: passwordField
            objectName: "wifiPasswordField"
            width: Theme.libraryWidth
            placeholderText: qsTr("Passphrase")
            visible: hiddenSwitch.checked || root.chosenNeedsPassword
        }
        FlatButton {
            objectName: "wifiConnectButton"
            accent: true
            text: root.wifi && root.wifi.isConnecting ? qsTr("Connecting...") : qsTr("Connect")
            enabled: root.wifi && root.wifi.isOn && (hiddenSwitch.checked ? ssidField.text !== "" : root.chosenSsid !== "")
            onClicked: root.connectChosen()
        }
        FlatButton {
            objectName: "wifiForgetButton"
            text: qsTr("Forget")
            enabled: root.chosenSsid !== ""
            onClicked: root.wifi.forget(root.chosenSsid, root.chosenSecurity)
        }
        InfoLine {
            objectName: "wifiErrorText"
            visible: root.wifi !== null && root.wifi.hasError
            label: qsTr("The device could not connect to the network")
        }
        FlatButton {
            objectName: "wifiDismissErrorButton"
            text: qsTr("Dismiss error")
            enabled: root.wifi !== null && root.wifi.hasError
            onClicked: root.wifi.discardCurrentError()
        }
    }
}
