import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Settings 1.0

// The settings pages against the simulated device behind a scripted peer, which speaks as the device for
// the settings: a change made on the hardware reaches its page, a choice shows once the device confirms it,
// the mixer's meters are asked for only while its page is open, Wi-Fi scans and joins with a passphrase,
// and a backup goes to the SD card and shows in the card's list.
Item {
    id: scene
    width: 1100
    height: 700

    SettingsView {
        id: view
        anchors.fill: parent
    }

    // A window of time in which a stopped poll would have ticked several times.
    Timer { id: quietWindow; interval: 400 }
    SignalSpy { id: quietWindowSpy; target: quietWindow; signalName: "triggered" }

    ViewTestCase {
        name: "SettingsPeer"

        function openPage(index, pageName) {
            if (view.currentPage === index)
                return findChild(view, "settingsPageLoader").item
            var list = findChild(view, "settingsPageList")
            list.positionViewAtIndex(index, ListView.Contain)
            var row
            tryVerify(function() { row = findChild(list, "settingsPageRow_" + index); return row && row.visible },
                      5000, "row " + index)
            mouseClick(row)
            var loader = findChild(view, "settingsPageLoader")
            tryVerify(function() { return loader.status === Loader.Ready && loader.item.objectName === pageName },
                      5000, pageName)
            return loader.item
        }

        function sent(command) {
            return scriptedPeer.deviceCommands().filter(function(c) { return c === command }).length
        }

        function awaitSent(command, times) {
            tryVerify(function() { return sent(command) >= times }, 5000, command)
        }

        function initTestCase() {
            verify(scriptedPeer, "the scripted peer")
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
        }

        function test_aChangeOnTheHardwareReachesItsPage() {
            var page = openPage(7, "bluetoothPage")
            scriptedPeer.sendBluetoothDeviceName("Stage Rig")
            tryCompare(findChild(page, "bluetoothNameField"), "text", "Stage Rig", 5000)
            compare(backend.globalSettings.bluetoothSettings.deviceName, "Stage Rig")
            saveScreenshot(page, "settings_peer_bluetooth_reported")

            // A typed name is asked for, shown only once the device confirms it.
            var field = findChild(page, "bluetoothNameField")
            field.forceActiveFocus()
            field.selectAll()
            typeText("Studio Rig")
            keyClick(Qt.Key_Return)
            awaitSent("bluetoothDeviceName value=Studio Rig", 1)
            compare(field.text, "Stage Rig")
            verify(scriptedPeer.confirmCommand("bluetoothDeviceName value=Studio Rig"))
            tryCompare(field, "text", "Studio Rig", 5000)
        }

        function test_aChoiceShowsOnceTheDeviceConfirmsIt() {
            var page = openPage(9, "userPreferencesPage")
            var looper = findChild(page, "looperPositionSetting")
            var combo = findChild(looper, "choiceCombo")
            var before = looper.currentIndex
            verify(before >= 0)
            var wanted = before === 3 ? 2 : before + 1
            combo.forceActiveFocus()
            keyClick(before === 3 ? Qt.Key_Up : Qt.Key_Down)
            var command = "looperPosition value=" + wanted
            awaitSent(command, 1)
            // Asked for only: the combo shows the model's value, not the pick.
            compare(combo.currentIndex, before)
            compare(combo.displayText, looper.values[before])
            verify(scriptedPeer.confirmCommand(command))
            tryCompare(combo, "currentIndex", wanted, 5000)
            compare(backend.globalSettings.userPreferences.looperPosition, wanted)
            compare(combo.displayText, looper.values[wanted])
            saveScreenshot(page, "settings_peer_user_preferences_confirmed")
        }

        function test_outputMixer() {
            var page = openPage(5, "outputMixerPage")
            verify(page.polling)
            var polls = "allChannelsDisplayDataRequest"
            var opened = sent(polls)
            awaitSent(polls, opened + 3)
            scriptedPeer.sendMixerChannels([0.8, 0.6, 0.5, 0.7, 0.4, 0.3])
            tryVerify(function() { return findChild(page, "mixerStrip_headphones") !== null }, 5000, "strips")
            compare(findChild(page, "noMixerOutputs").visible, false)
            saveScreenshot(page, "settings_peer_output_mixer")

            openPage(6, "tunerSettingsPage")
            // The polls asked for while the page showed may still be in the device's one command queue: a
            // request asked for now reaches the device behind all of them.
            var asked = sent("isSdCardMountedRequest")
            backend.localBackupsModel.requestIsSdCardMounted()
            tryVerify(function() { return sent("isSdCardMountedRequest") > asked }, 10000,
                      "a request asked for after the page went reached the device")
            // A poll already on its way may still arrive; none follows it.
            var left = sent(polls)
            quietWindowSpy.clear()
            quietWindow.start()
            quietWindowSpy.wait(2000)
            verify(sent(polls) <= left + 1, "polls after leaving: " + (sent(polls) - left))
        }

        function test_wifiScansAndJoinsWithAPassphrase() {
            var page = openPage(8, "wifiPage")
            var wifi = backend.globalSettings.wifiSettings
            if (!wifi.isOn) {
                mouseClick(findChild(findChild(page, "wifiOnSetting"), "switchSegment1"))
                awaitSent("wifiEnable isEnabled=1", 1)
                scriptedPeer.sendWifiStatus(true, false, "")
                tryCompare(wifi, "isOn", true, 5000)
            }
            var scans = sent("wifiScanNetworks")
            tryVerify(function() { return findChild(page, "wifiScanButton").enabled || wifi.isScanning }, 5000)
            if (!wifi.isScanning)
                mouseClick(findChild(page, "wifiScanButton"))
            awaitSent("wifiScanNetworks", Math.max(scans, 1))
            scriptedPeer.sendWifiNetworks(["Studio", "Rehearsal room"], [80, 35])
            var row
            tryVerify(function() { row = findChild(page, "wifiNetwork_0"); return row !== null }, 5000, "networks")
            verify(findChild(page, "wifiNetwork_1"))
            mouseClick(row)

            var passphrase = findChild(page, "wifiPasswordField")
            tryCompare(passphrase, "visible", true, 5000)
            compare(passphrase.echoMode, TextInput.Password)
            passphrase.forceActiveFocus()
            tryCompare(passphrase, "activeFocus", true, 5000)
            typeText("amp-secret")
            compare(passphrase.text, "amp-secret")
            verify(passphrase.displayText.indexOf("amp-secret") < 0, "the passphrase is never shown")
            saveScreenshot(page, "settings_peer_wifi_passphrase")

            mouseClick(findChild(page, "wifiConnectButton"))
            awaitSent("wifiConnect ssid=Studio security=3 passphrase=amp-secret", 1)
            // The page keeps no copy once the request is made.
            compare(passphrase.text, "")
            scriptedPeer.sendWifiStatus(true, true, "Studio")
            tryCompare(findChild(findChild(page, "wifiIp"), "infoValue"), "text", "192.168.1.20", 5000)
            compare(wifi.isConnecting, false)
            saveScreenshot(page, "settings_peer_wifi_joined")
        }

        function test_backupsBackUpAndList() {
            var mounted = "isSdCardMountedRequest"
            var listed = "sdBackupFileListRequest"
            var askedMounted = sent(mounted)
            var askedList = sent(listed)
            var page = openPage(11, "backupsPage")
            // The page lists the card when it opens.
            awaitSent(mounted, askedMounted + 1)
            scriptedPeer.sendSdCardMounted(true)
            awaitSent(listed, askedList + 1)
            scriptedPeer.sendSdBackupFiles(["Old rig"])
            tryVerify(function() { return findChild(page, "backupRow_0") !== null }, 5000, "listed backup")

            mouseClick(findChild(page, "backupNameField"))
            typeText("Gig")
            var button = findChild(page, "backupButton")
            tryCompare(button, "enabled", true, 5000)
            mouseClick(button)
            awaitSent(mounted, askedMounted + 2)
            scriptedPeer.sendSdCardMounted(true)
            awaitSent("sdBackupRequest filename=Gig", 1)
            scriptedPeer.sendSdBackupState("started")
            var status = findChild(findChild(page, "backupStatus"), "infoValue")
            tryCompare(status, "text", "Backing up...", 5000)
            scriptedPeer.sendSdBackupState("success")
            tryCompare(status, "text", "Backup finished", 5000)

            // A finished backup lists the card again.
            awaitSent(mounted, askedMounted + 3)
            scriptedPeer.sendSdCardMounted(true)
            awaitSent(listed, askedList + 2)
            scriptedPeer.sendSdBackupFiles(["Gig", "Old rig"])
            tryVerify(function() { return findChild(page, "backupRow_1") !== null }, 5000, "two backups")
            compare(findChild(page, "backupList").count, 2)
            saveScreenshot(page, "settings_peer_backups")
        }
    }
}
