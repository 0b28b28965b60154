import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ViewTests 1.0
import Singletones 1.0
import Settings 1.0
import FrontPanelView 1.0

// Every task of the settings pages, driven with mouse and keys against the simulated device behind the
// scripted peer: each test reads the command that reached the device and what the page shows once the
// device answers (or refuses). Anything that erases or overwrites asks first, in the shared dialog.
Item {
    id: scene
    width: 1100
    height: 900

    SettingsView {
        id: view
        width: parent.width
        height: 640
    }
    // The front panel, to see a footswitch layout change reach the footswitches.
    FootswitchStrip {
        id: frontPanel
        y: view.height
        width: parent.width
        height: parent.height - view.height
    }

    ViewTestCase {
        name: "SettingsTasks"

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

        function commands(prefix) {
            return scriptedPeer.deviceCommands().filter(function(c) { return c.indexOf(prefix) === 0 })
        }
        function lastCommand(prefix) {
            var found = commands(prefix)
            return found.length > 0 ? found[found.length - 1] : ""
        }
        // Waits until more than `before` commands beginning with `prefix` reached the device; the newest.
        function awaitCommand(prefix, before) {
            tryVerify(function() { return commands(prefix).length > before }, 5000,
                      prefix + " (last: " + scriptedPeer.deviceCommands().slice(-4).join(" | ") + ")")
            return lastCommand(prefix)
        }
        function item(parent, name) {
            var found = findChild(parent, name)
            verify(found !== null, name)
            return found
        }
        function click(parent, name) {
            var button = item(parent, name)
            tryCompare(button, "enabled", true, 5000)
            clickSettled(button)
        }
        function dialogOf(page, name) {
            var dialog = item(page, name)
            tryCompare(dialog, "opened", true, 5000)
            return dialog
        }
        function answerDialog(dialog, accept) {
            mouseClick(item(dialog.contentItem, accept ? "confirmDialogAccept" : "confirmDialogCancel"))
            tryCompare(dialog, "visible", false, 5000)
        }
        function typeInto(field, text) {
            field.forceActiveFocus()
            tryCompare(field, "activeFocus", true, 5000)
            field.selectAll()
            typeText(text)
            keyClick(Qt.Key_Return)
        }
        // Presses a band's handle and moves the mouse over the curve by `dy` (the handle follows the
        // device's echo, so the moves are given in the curve's own coordinates).
        function dragOnCurve(curve, handle, dy) {
            var x = handle.x + handle.width / 2
            var y = handle.y + handle.height / 2
            mousePress(handle, handle.width / 2, handle.height / 2)
            for (var i = 1; i <= 5; ++i)
                mouseMove(curve, x, y + dy * i / 5)
            mouseRelease(curve, x, y + dy)
        }
        function saveWindow(name) { saveScreenshot(scene.Window.contentItem, name) }
        function device(text) { verify(scriptedPeer.sendDeviceText(text), text) }

        function initTestCase() {
            verify(scriptedPeer, "the scripted peer")
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
        }

        function test_1_midiChannelRenamedHereAndOnTheDevice() {
            var page = openPage(3, "midiSettingsPage")
            var field
            tryVerify(function() { field = findChild(page, "channelName_3"); return field !== null }, 5000)
            var before = field.text
            var sent = commands("setMidiChannelName").length
            typeInto(field, "Bass rig")
            var command = awaitCommand("setMidiChannelName", sent)
            compare(command, "setMidiChannelName index=3 channelName=Bass rig")
            compare(field.text, before, "shown only once the device confirms it")
            verify(scriptedPeer.confirmCommand(command))
            tryCompare(field, "text", "Bass rig", 5000)

            // A rename made on the device reaches the list.
            device('settingsMessage { setMidiChannelName { index: 5 channelName: "Keys" } }')
            tryCompare(item(page, "channelName_5"), "text", "Keys", 5000)
            compare(commands("setMidiChannelName").length, sent + 1, "the device's own rename is not sent back")
            saveScreenshot(page, "settings_tasks_midi_renamed")
        }

        function test_2_globalEqBandsByDragAndKeysKeepTheVolume() {
            var page = openPage(4, "globalEqPage")
            var bands = backend.globalSettings.globalEqSettings.bands
            var volume = item(page, "eqBand_VOL")
            var shownVolume = volume.normalizedValue
            var volumeText = volume.valueText
            compare(item(page, "eqFrequencyAxis_0").text, "31 Hz")
            compare(item(page, "eqFrequencyAxis_9").text, "16 kHz")
            compare(item(page, "eqLevelAxis_2").text, "0%")
            verify(item(page, "eqFlatLine").y > 0)

            var handle = item(page, "eqHandle_1k")
            var curve = item(page, "eqResponse")
            var sent = commands("setGlobalEqBandLevel").length
            // Dragged a quarter of the curve up from flat: a boost by the pixels past the drag distance.
            dragOnCurve(curve, handle, -curve.height / 4)
            // Each step of the drag is sent; the last one ends where the mouse stopped.
            var level = 0
            var dragged = 0.5 + (curve.height / 4 - Qt.styleHints.startDragDistance) / curve.height
            tryVerify(function() {
                level = Number(lastCommand("setGlobalEqBandLevel bandEnum=5").split("level=")[1])
                return Math.abs(level - dragged) < 0.011
            }, 5000, lastCommand("setGlobalEqBandLevel") + ", not " + dragged)
            var knob = item(page, "eqBand_1k")
            tryVerify(function() { return Math.abs(knob.normalizedValue - level) < 0.001 }, 5000, "the band follows")
            verify(knob.valueText.indexOf("+") === 0, knob.valueText)
            // The fault once seen here: the volume dropped to nothing at the first touch of a band.
            compare(volume.normalizedValue, shownVolume)
            compare(volume.valueText, volumeText)
            compare(commands("setGlobalEqOverallGain").length, 0, "the volume is never sent")

            // The keys step the focused band, which shows the focus ring alone, not the accent.
            compare(handle.activeFocus, true)
            var ring = item(handle, "focusRing")
            verify(ring.visible, "the focused band shows the focus ring")
            verify(String(handle.color) !== String(Theme.accent), "the accent marks a drag, not the keyboard")
            var stepped = commands("setGlobalEqBandLevel bandEnum=5").length
            var beforeKey = knob.normalizedValue
            keyClick(Qt.Key_Down)
            var down = awaitCommand("setGlobalEqBandLevel bandEnum=5", stepped)
            verify(Math.abs(Number(down.split("level=")[1]) - (beforeKey - 0.01)) < 0.0005, down + " after " + beforeKey)
            keyClick(Qt.Key_Home)
            tryVerify(function() { return lastCommand("setGlobalEqBandLevel bandEnum=5") === "setGlobalEqBandLevel bandEnum=5 level=0.5" }, 5000,
                      lastCommand("setGlobalEqBandLevel"))
            tryCompare(knob, "valueText", "0%", 5000)
            compare(volume.normalizedValue, shownVolume)

            // A press off the dot's centre and a one-pixel tremor move nothing: the level follows the
            // pointer's travel, not where on the grip it pressed.
            var flat = commands("setGlobalEqBandLevel bandEnum=5").length
            mousePress(handle, handle.width / 2, handle.height - 1)
            mouseMove(handle, handle.width / 2, handle.height)
            mouseRelease(handle, handle.width / 2, handle.height)
            compare(knob.normalizedValue, 0.5, "the press moved nothing")
            // A step by key follows: once it is at the device, whatever the press had sent would be too.
            keyClick(Qt.Key_Up)
            var after = awaitCommand("setGlobalEqBandLevel bandEnum=5", flat)
            compare(commands("setGlobalEqBandLevel bandEnum=5").slice(flat), ["setGlobalEqBandLevel bandEnum=5 level=0.51"],
                    "only the key's step reached the device")
            keyClick(Qt.Key_Home)
            awaitCommand("setGlobalEqBandLevel bandEnum=5", flat + 1)
            tryCompare(knob, "valueText", "0%", 5000)
            dragOnCurve(curve, item(page, "eqHandle_62"), curve.height / 4)
            tryVerify(function() { return item(page, "eqBand_62").valueText.indexOf("\u2212") === 0 }, 5000, "a cut reads below flat")
            saveScreenshot(page, "settings_tasks_global_eq_bands")
        }

        function test_3_globalEqUserSlotsAndTheirNames() {
            var page = openPage(4, "globalEqPage")
            var recall = item(page, "recallUserEq_1")
            compare(recall.checked, false)
            var sent = commands("setUserEq ").length
            click(page, "recallUserEq_1")
            compare(awaitCommand("setUserEq ", sent), "setUserEq userEqEnum=1")
            tryCompare(recall, "checked", true, 5000)
            // A slot recalled on the device moves the mark.
            device("mixerMessage { userEqSet { userEqEnum: 2 } }")
            tryCompare(item(page, "recallUserEq_2"), "checked", true, 5000)
            compare(recall.checked, false, "one slot at a time")

            var saves = commands("saveUserEq").length
            click(page, "saveUserEq_3")
            compare(awaitCommand("saveUserEq", saves), "saveUserEq userEqEnum=3")

            var name = item(page, "userEqName_0")
            var names = commands("setUserEqName").length
            typeInto(name, "Stage")
            compare(awaitCommand("setUserEqName", names), "setUserEqName name=Stage")
            compare(name.text, "USER 1")
            device('mixerMessage { userEqNamesChanged { userEq1Name: "Stage" userEq2Name: "USER 2" userEq3Name: "USER 3" userEq4Name: "USER 4" } }')
            tryCompare(name, "text", "Stage", 5000)
            saveScreenshot(page, "settings_tasks_global_eq_user_slots")
        }

        function test_4_bluetoothPairingAcceptedRefusedAndUnpairAll() {
            var page = openPage(7, "bluetoothPage")
            var request = item(page, "pairingRequest")
            compare(request.visible, false)
            device("settingsMessage { bluetoothPairRequest { pin: 482913 } }")
            tryCompare(request, "visible", true, 5000)
            verify(item(item(page, "pairingCode"), "infoValue").text.indexOf("482913") >= 0)
            saveScreenshot(page, "settings_tasks_bluetooth_pairing")
            var confirmations = commands("bluetoothPinConfirmation").length
            click(page, "acceptPairingButton")
            compare(awaitCommand("bluetoothPinConfirmation", confirmations), "bluetoothPinConfirmation confirmation=1")
            tryCompare(request, "visible", false, 5000)

            device("settingsMessage { bluetoothPairRequest { pin: 1234 } }")
            tryCompare(request, "visible", true, 5000)
            click(page, "rejectPairingButton")
            compare(awaitCommand("bluetoothPinConfirmation", confirmations + 1), "bluetoothPinConfirmation")
            tryCompare(request, "visible", false, 5000)

            // Unpairing every device asks first; cancelled, nothing is sent.
            var unpairs = commands("bluetoothUnpairAllRequest").length
            click(page, "unpairButton")
            var dialog = dialogOf(page, "unpairConfirm")
            verify(item(dialog.contentItem, "confirmDialogText").text.indexOf("forgotten") > 0)
            saveWindow("settings_tasks_bluetooth_unpair_confirm")
            answerDialog(dialog, false)
            compare(commands("bluetoothUnpairAllRequest").length, unpairs)

            click(page, "unpairButton")
            answerDialog(dialogOf(page, "unpairConfirm"), true)
            awaitCommand("bluetoothUnpairAllRequest", unpairs)
            var refused = item(page, "unpairRefused")
            var state = item(page, "unpairState")
            compare(refused.visible, false)
            compare(state.label, "Unpairing...")
            device("settingsMessage { bluetoothUnpairAllResponse { isRequested: false } }")
            tryCompare(refused, "visible", true, 5000)
            compare(state.visible, false)
            saveScreenshot(page, "settings_tasks_bluetooth_unpair_refused")

            // Asked again, and done this time.
            click(page, "unpairButton")
            answerDialog(dialogOf(page, "unpairConfirm"), true)
            awaitCommand("bluetoothUnpairAllRequest", unpairs + 1)
            compare(refused.visible, false)
            device("settingsMessage { bluetoothUnpairAllResponse { isRequested: true } }")
            tryCompare(state, "label", "All devices were unpaired", 5000)
            compare(state.visible, true)
            saveScreenshot(page, "settings_tasks_bluetooth_unpaired")
        }

        function test_5_sdCardBackupsRestoredAndDeletedAfterAsking() {
            var mounted = "isSdCardMountedRequest"
            var listed = "sdBackupFileListRequest"
            var askedMounted = commands(mounted).length
            var askedList = commands(listed).length
            var page = openPage(11, "backupsPage")
            awaitCommand(mounted, askedMounted)
            scriptedPeer.sendSdCardMounted(true)
            awaitCommand(listed, askedList)
            scriptedPeer.sendSdBackupFiles(["Gig", "Old rig"])
            var row
            tryVerify(function() { row = findChild(page, "backupRow_1"); return row !== null }, 5000, "listed")
            mouseClick(item(page, "backupRow_0"))

            var restores = commands("sdRestoreRequest").length
            click(page, "restoreButton")
            var dialog = dialogOf(page, "restoreConfirm")
            compare(dialog.title, "Restore \u201cGig\u201d?")
            saveWindow("settings_tasks_backup_restore_confirm")
            answerDialog(dialog, false)
            compare(commands("sdRestoreRequest").length, restores)

            click(page, "restoreButton")
            answerDialog(dialogOf(page, "restoreConfirm"), true)
            awaitCommand(mounted, askedMounted + 1)
            scriptedPeer.sendSdCardMounted(true)
            compare(awaitCommand("sdRestoreRequest", restores), "sdRestoreRequest filename=Gig")
            var status = item(item(page, "backupStatus"), "infoValue")
            device("backupMessage { backupRestoreState { state: SD_RESTORE_STARTED } }")
            tryCompare(status, "text", "Restoring...", 5000)
            device("backupMessage { backupRestoreState { state: RESTORE_SUCCESS } }")
            tryCompare(status, "text", "Restore finished", 5000)
            // The card is listed again after the restore.
            awaitCommand(mounted, askedMounted + 2)
            scriptedPeer.sendSdCardMounted(true)
            awaitCommand(listed, askedList + 1)
            scriptedPeer.sendSdBackupFiles(["Gig", "Old rig"])

            // Deleting asks first, then reports what became of the file and lists the card again.
            mouseClick(item(page, "backupRow_1"))
            click(page, "deleteBackupButton")
            var del = dialogOf(page, "deleteBackupConfirm")
            compare(del.title, "Delete \u201cOld rig\u201d?")
            answerDialog(del, false)
            compare(commands(mounted).length, askedMounted + 3, "a cancelled deletion asks nothing")
            click(page, "deleteBackupButton")
            answerDialog(dialogOf(page, "deleteBackupConfirm"), true)
            awaitCommand(mounted, askedMounted + 3)
            scriptedPeer.sendSdCardMounted(true)
            // This machine has no card mounted where the device mounts it: the file cannot go.
            tryCompare(status, "text", "Old rig could not be deleted", 5000)
            awaitCommand(mounted, askedMounted + 4)
            scriptedPeer.sendSdCardMounted(true)
            awaitCommand(listed, askedList + 2)
            scriptedPeer.sendSdBackupFiles(["Gig"])
            tryVerify(function() { return item(page, "backupList").count === 1 }, 5000, "the list follows the card")
            saveScreenshot(page, "settings_tasks_backups")
        }

        function test_6_wifiForgetAndDismissTheError() {
            var page = openPage(8, "wifiPage")
            var wifi = backend.globalSettings.wifiSettings
            if (!wifi.isOn) {
                mouseClick(item(item(page, "wifiOnSetting"), "switchSegment1"))
                awaitCommand("wifiEnable", 0)
                scriptedPeer.sendWifiStatus(true, false, "")
                tryCompare(wifi, "isOn", true, 5000)
            }
            scriptedPeer.sendWifiNetworks(["Studio", "Rehearsal room"], [80, 35])
            var row
            tryVerify(function() { row = findChild(page, "wifiNetwork_1"); return row !== null }, 5000, "networks")
            var dismiss = item(page, "wifiDismissErrorButton")
            compare(dismiss.enabled, false, "nothing to dismiss")
            compare(item(page, "wifiErrorText").visible, false)
            device("wifiMessage { wifiError { error: 3 } }")
            tryCompare(dismiss, "enabled", true, 5000)
            compare(item(page, "wifiErrorText").visible, true)
            saveScreenshot(page, "settings_tasks_wifi_error")
            mouseClick(dismiss)
            tryCompare(dismiss, "enabled", false, 5000)
            compare(item(page, "wifiErrorText").visible, false)

            mouseClick(item(page, "wifiNetwork_1"))
            var forgets = commands("wifiForgetNetwork").length
            click(page, "wifiForgetButton")
            compare(awaitCommand("wifiForgetNetwork", forgets), "wifiForgetNetwork ssid=Rehearsal room security=3")
            device('wifiMessage { wifiNetworkForgotten { ssid: "Rehearsal room" security: 3 } }')
            tryCompare(item(page, "wifiNetworkList"), "count", 1, 5000)
            saveScreenshot(page, "settings_tasks_wifi_forgotten")
        }

        function test_7_aFootswitchLayoutReachesTheFrontPanel() {
            tryVerify(function() { return backend.signalChain.presetName.length > 0 }, 20000, "a preset is loaded")
            scriptedPeer.sendPresetFootswitchLayout(0)
            var tile = function(i) { return findChild(frontPanel, "footswitch_" + i) }
            var top = function(i) { return findChild(tile(i), "footswitchTopText").text }
            var bottom = function(i) { return findChild(tile(i), "footswitchBottomText").text }
            tryVerify(function() { return bottom(1).length > 0 }, 20000, "six presets on the footswitches")
            var sixPresets = [top(1), bottom(1), top(3), bottom(3)].join("|")

            var page = openPage(1, "footswitchLayoutsPage")
            var setting = item(page, "presetLayoutSetting")
            compare(setting.currentIndex, 0)
            var combo = item(setting, "choiceCombo")
            combo.forceActiveFocus()
            var sent = commands("presetFootswitchModeLayout").length
            keyClick(Qt.Key_Down)
            var command = awaitCommand("presetFootswitchModeLayout", sent)
            compare(setting.currentIndex, 0, "asked only")
            verify(scriptedPeer.confirmCommand(command))
            tryCompare(setting, "currentIndex", 1, 5000)
            tryVerify(function() { return [top(1), bottom(1), top(3), bottom(3)].join("|") !== sixPresets }, 5000,
                      "the footswitches follow the layout")
            saveScreenshot(scene, "settings_tasks_footswitch_layout_front_panel")
        }

        function test_8_aMixerFaderMoveIsSentAndShownAsReported() {
            var page = openPage(5, "outputMixerPage")
            scriptedPeer.sendMixerChannels([0.8, 0.8, 0.8, 0.8, 0.8, 0.8])
            var strip
            tryVerify(function() { strip = findChild(page, "mixerStrip_headphones"); return strip !== null }, 5000)
            var fader = item(strip, "channelFader")
            tryCompare(fader, "valueText", "80%", 5000)
            var sent = commands("setChannelFaderLevel").length
            fader.forceActiveFocus()
            keyClick(Qt.Key_Up)
            var command = awaitCommand("setChannelFaderLevel", sent)
            verify(/^setChannelFaderLevel( idEnum=\d+)? level=0.81$/.test(command), command)
            scriptedPeer.sendMixerChannels([0.81, 0.81, 0.81, 0.81, 0.81, 0.81])
            tryCompare(fader, "valueText", "81%", 5000)
            // The device keeps its own level when it refuses: the strip shows the report, not the move.
            keyClick(Qt.Key_Up)
            awaitCommand("setChannelFaderLevel", sent + 1)
            scriptedPeer.sendMixerChannels([0.81, 0.81, 0.81, 0.81, 0.81, 0.81])
            tryCompare(fader, "valueText", "81%", 5000)
            saveScreenshot(page, "settings_tasks_mixer_fader")
        }

        function test_9_firmwareUpdateAsksThenFollowsTheDevice() {
            var page = openPage(10, "deviceStatusPage")
            var requests = commands("requestFirmwareUpdate").length
            click(page, "requestUpdateButton")
            var dialog = dialogOf(page, "updateConfirm")
            verify(item(dialog.contentItem, "confirmDialogText").text.indexOf("restarts") > 0)
            saveWindow("settings_tasks_firmware_update_confirm")
            answerDialog(dialog, false)
            compare(commands("requestFirmwareUpdate").length, requests)

            click(page, "requestUpdateButton")
            answerDialog(dialogOf(page, "updateConfirm"), true)
            awaitCommand("requestFirmwareUpdate", requests)
            var state = item(page, "updateState")
            compare(state.label, "Update asked for: waiting for the device")
            compare(item(page, "requestUpdateButton").enabled, false, "not started twice")
            device("backupMessage { firmwareUpdateRequested { } }")
            tryCompare(item(page, "readyForUpdateButton"), "visible", true, 5000)
            tryCompare(state, "label", "The device is ready: confirm below to let it install the update", 5000)
            var ready = commands("firmwareUpdateRequestedResponse").length
            click(page, "readyForUpdateButton")
            awaitCommand("firmwareUpdateRequestedResponse", ready)
            verify(state.label.indexOf("Installing") === 0, state.label)
            saveScreenshot(page, "settings_tasks_firmware_update")
        }

        function test_9b_factoryResetAsksThenShowsTheAnswer() {
            var page = openPage(10, "deviceStatusPage")
            var resets = commands("factoryResetRequest").length
            click(page, "factoryResetButton")
            var dialog = dialogOf(page, "factoryResetConfirm")
            verify(item(dialog.contentItem, "confirmDialogText").text.indexOf("erased") > 0)
            saveWindow("settings_tasks_factory_reset_confirm")
            answerDialog(dialog, false)
            compare(commands("factoryResetRequest").length, resets)

            click(page, "factoryResetButton")
            answerDialog(dialogOf(page, "factoryResetConfirm"), true)
            awaitCommand("factoryResetRequest", resets)
            var result = item(page, "factoryResetResult")
            compare(result.label, "Resetting the device...")
            device("settingsMessage { factoryResetResponse { isRequested: false } }")
            tryCompare(result, "label", "The device refused the factory reset", 5000)
            click(page, "factoryResetButton")
            answerDialog(dialogOf(page, "factoryResetConfirm"), true)
            awaitCommand("factoryResetRequest", resets + 1)
            device("settingsMessage { factoryResetResponse { isRequested: true } }")
            tryCompare(result, "label", "The device was reset to its factory settings", 5000)
            saveScreenshot(page, "settings_tasks_factory_reset")
        }
    }
}
