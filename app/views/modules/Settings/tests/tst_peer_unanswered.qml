import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Settings 1.0

// Requests of the settings pages that the device never answers, against a scripted peer that stays silent:
// each says so where it was asked for and its control can be used again; values the device has not
// reported read as unknown; a note that shows takes room it kept, so nothing beside it moves.
Item {
    id: scene
    width: 1100
    height: 700

    SettingsView {
        id: view
        anchors.fill: parent
    }

    ViewTestCase {
        name: "SettingsUnanswered"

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
        function containing(text) {
            return scriptedPeer.deviceCommands().filter(function(c) { return c.indexOf(text) >= 0 }).length
        }
        function awaitCommand(prefix, before) {
            tryVerify(function() { return commands(prefix).length > before }, 5000,
                      prefix + " (last: " + scriptedPeer.deviceCommands().slice(-4).join(" | ") + ")")
            var found = commands(prefix)
            return found[found.length - 1]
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
        function confirm(page, name) {
            var dialog = item(page, name)
            tryCompare(dialog, "opened", true, 5000)
            mouseClick(item(dialog.contentItem, "confirmDialogAccept"))
            tryCompare(dialog, "visible", false, 5000)
        }
        function device(text) { verify(scriptedPeer.sendDeviceText(text), text) }
        function placeOf(control) {
            var point = control.mapToItem(scene, 0, 0)
            return { x: point.x, y: point.y, width: control.width, height: control.height }
        }

        function initTestCase() {
            verify(scriptedPeer, "the scripted peer")
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
        }

        function test_aFirmwareUpdateTheDeviceNeverAnswersGivesTheButtonBack() {
            var page = openPage(10, "deviceStatusPage")
            var button = item(page, "requestUpdateButton")
            var state = item(page, "updateState")
            var outcome = item(page, "updateOutcome")
            compare(findChild(page, "updateUnserved").visible, false, "a real device is asked")

            var requests = commands("requestFirmwareUpdate").length
            click(page, "requestUpdateButton")
            confirm(page, "updateConfirm")
            awaitCommand("requestFirmwareUpdate", requests)
            compare(state.label, "Update asked for: waiting for the device")
            compare(button.enabled, false, "not asked for twice while the device is asked")
            tryCompare(button, "enabled", true, page.answerTimeout + 5000)
            compare(state.visible, false)
            compare(outcome.visible, true)
            compare(outcome.label, "The device did not answer the update request. Check that it is switched on and connected, then update again.")
            saveScreenshot(page, "settings_unanswered_firmware_update")

            // Asked again: the device is ready, but never goes to install after the go-ahead.
            requests = commands("requestFirmwareUpdate").length
            click(page, "requestUpdateButton")
            confirm(page, "updateConfirm")
            awaitCommand("requestFirmwareUpdate", requests)
            compare(outcome.visible, false, "a new request starts afresh")
            device("backupMessage { firmwareUpdateRequested { } }")
            var ready = item(page, "readyForUpdateButton")
            tryCompare(state, "label", "The device is ready: confirm below to let it install the update", 5000)
            compare(ready.visible, true)
            var readies = commands("firmwareUpdateRequestedResponse").length
            click(page, "readyForUpdateButton")
            awaitCommand("firmwareUpdateRequestedResponse", readies)
            compare(ready.enabled, false)
            tryCompare(button, "enabled", true, page.answerTimeout + 5000)
            compare(outcome.label, "The device did not start installing the update. Check that it is switched on and connected, then update again.")
            compare(ready.enabled, true, "the go-ahead can be given again")
            saveScreenshot(page, "settings_unanswered_firmware_install")
        }

        // The device goes away to install and comes back: the page shows the device that came back, not
        // the update that was under way.
        function test_theFirmwarePageIsFreshAfterTheUpdatesReconnection() {
            var page = openPage(10, "deviceStatusPage")
            var state = item(page, "updateState")
            var requests = commands("requestFirmwareUpdate").length
            click(page, "requestUpdateButton")
            confirm(page, "updateConfirm")
            awaitCommand("requestFirmwareUpdate", requests)
            device("backupMessage { firmwareUpdateRequested { } }")
            tryCompare(state, "label", "The device is ready: confirm below to let it install the update", 5000)
            var readies = commands("firmwareUpdateRequestedResponse").length
            click(page, "readyForUpdateButton")
            awaitCommand("firmwareUpdateRequestedResponse", readies)

            backend.device.onDisconnect()
            tryCompare(state, "label", "The device disconnected to install the update; it reconnects when it is done", 10000)
            compare(item(item(page, "deviceFirmware"), "infoValue").text, "\u2014")
            compare(item(page, "updateRequested").visible, false, "the request was the last connection's")
            backend.device.onConnect()
            tryCompare(backend.device, "isConnected", true, 20000)
            var outcome = item(page, "updateOutcome")
            tryCompare(outcome, "visible", true, 5000)
            compare(outcome.label, "The device reconnected after the update")
            compare(state.visible, false)
            compare(item(page, "updateRequested").visible, false)
            compare(item(page, "readyForUpdateButton").visible, false)
            tryCompare(item(page, "requestUpdateButton"), "enabled", true, 5000)
            saveScreenshot(page, "settings_unanswered_firmware_reconnected")
        }

        // The cable pulled while the update is only asked for: the device never said it installs, so the
        // page says it went away before the update, and nothing of an update when it is back.
        function test_aCablePulledWhileTheUpdateIsAskedForIsNoInstall() {
            var page = openPage(10, "deviceStatusPage")
            var state = item(page, "updateState")
            var outcome = item(page, "updateOutcome")
            var requests = commands("requestFirmwareUpdate").length
            var readies = commands("firmwareUpdateRequestedResponse").length
            click(page, "requestUpdateButton")
            confirm(page, "updateConfirm")
            awaitCommand("requestFirmwareUpdate", requests)
            compare(state.label, "Update asked for: waiting for the device")

            backend.device.onDisconnect()
            tryCompare(backend.device, "isConnected", false, 10000)
            tryCompare(outcome, "visible", true, 5000)
            compare(outcome.label, "The device disconnected before it started the update. Connect it, then update again.")
            compare(state.visible, false)
            saveScreenshot(page, "settings_unanswered_firmware_cable_pulled")
            backend.device.onConnect()
            tryCompare(backend.device, "isConnected", true, 20000)
            tryCompare(item(page, "requestUpdateButton"), "enabled", true, 5000)
            compare(outcome.label, "The device disconnected before it started the update. Connect it, then update again.")
            compare(state.visible, false)
            compare(commands("firmwareUpdateRequestedResponse").length, readies, "no go-ahead was sent")
        }

        function test_aFactoryResetTheDeviceNeverAnswersGivesTheButtonBack() {
            var page = openPage(10, "deviceStatusPage")
            var button = item(page, "factoryResetButton")
            var result = item(page, "factoryResetResult")
            compare(findChild(page, "resetUnserved").visible, false, "a real device is asked")
            var resets = commands("factoryResetRequest").length
            click(page, "factoryResetButton")
            confirm(page, "factoryResetConfirm")
            awaitCommand("factoryResetRequest", resets)
            compare(result.label, "Resetting the device...")
            compare(button.enabled, false, "not asked for twice while the device is asked")
            tryCompare(button, "enabled", true, page.answerTimeout + 5000)
            compare(result.label, "The device did not answer the factory reset. Check that it is switched on and connected, then reset again.")
            saveScreenshot(page, "settings_unanswered_factory_reset")

            // The device's late word still shows.
            device("settingsMessage { factoryResetResponse { isRequested: true } }")
            tryCompare(result, "label", "The device was reset to its factory settings", 5000)
        }

        function test_anSdCardBackupTheDeviceNeverAnswersIsSaidSo() {
            var page = openPage(11, "backupsPage")
            var status = item(item(page, "backupStatus"), "infoValue")
            var field = item(page, "backupNameField")
            mouseClick(field)
            typeText("Night")
            var backups = commands("sdBackupRequest").length
            var asked = commands("isSdCardMountedRequest").length
            click(page, "backupButton")
            awaitCommand("isSdCardMountedRequest", asked)
            compare(status.text, "Asking the device for its SD card...")
            tryCompare(status, "text", "The device did not answer the backup request. Check that it is switched on and connected, then back up again.",
                       page.answerTimeout + 5000)
            compare(commands("sdBackupRequest").length, backups, "no backup without the card's answer")
            compare(field.text, "Night")
            compare(item(page, "backupButton").enabled, true, "it can be asked for again")
            saveScreenshot(page, "settings_unanswered_sd_backup")

            // Asked again, the device answers.
            asked = commands("isSdCardMountedRequest").length
            click(page, "backupButton")
            awaitCommand("isSdCardMountedRequest", asked)
            scriptedPeer.sendSdCardMounted(true)
            compare(awaitCommand("sdBackupRequest", backups), "sdBackupRequest filename=Night")
            tryCompare(status, "text", "", 5000)
            device("backupMessage { backupRestoreState { state: SD_BACKUP_STARTED progressSize: 0 progressTicks: 0 } }")
            device("backupMessage { backupRestoreState { state: BACKUP_SUCCESS progressSize: 0 progressTicks: 0 } }")
            tryCompare(status, "text", "Backup finished", 5000)

            // The list asked for after the backup comes; a restore from it is then never answered.
            awaitCommand("isSdCardMountedRequest", asked + 1)
            var listed = commands("sdBackupFileListRequest").length
            scriptedPeer.sendSdCardMounted(true)
            awaitCommand("sdBackupFileListRequest", listed)
            scriptedPeer.sendSdBackupFiles(["Night"])
            var row
            tryVerify(function() { row = findChild(page, "backupRow_0"); return row !== null }, 5000, "listed")
            mouseClick(row)
            var restores = commands("sdRestoreRequest").length
            asked = commands("isSdCardMountedRequest").length
            click(page, "restoreButton")
            confirm(page, "restoreConfirm")
            awaitCommand("isSdCardMountedRequest", asked)
            tryCompare(status, "text", "The device did not answer the restore request. Check that it is switched on and connected, then restore again.",
                       page.answerTimeout + 5000)
            compare(commands("sdRestoreRequest").length, restores, "no restore without the card's answer")
            compare(item(page, "restoreButton").enabled, true, "it can be asked for again")
            saveScreenshot(page, "settings_unanswered_sd_restore")
        }

        function test_theMasterLevelReadsUnknownUntilTheDeviceReportsIt() {
            var page = openPage(5, "outputMixerPage")
            var knob = item(page, "masterLevelKnob")
            compare(knob.valueText, "\u2014")
            // Nothing to step from: the knob takes no turn and sends nothing.
            compare(knob.enabled, false)
            var levels = containing("SetMasterLevel")
            knob.forceActiveFocus()
            keyClick(Qt.Key_Up)
            mouseWheel(knob, knob.width / 2, knob.height / 2, 0, 120)
            compare(containing("SetMasterLevel"), levels)
            saveScreenshot(page, "settings_unanswered_mixer_unknown")

            device("mixerMessage { masterLevelInfoChanged { masterLevel: 0.4 } }")
            tryCompare(knob, "valueText", "40%", 5000)
            compare(knob.normalizedValue.toFixed(2), "0.40")
        }

        function test_theGainsReadUnknownUntilTheDeviceReportsThem() {
            var page = openPage(2, "inputsOutputsPage")
            var line = item(item(page, "lineGainSetting"), "stepperValue")
            var mic = item(item(page, "micGainSetting"), "stepperValue")
            compare(line.text, "\u2014")
            compare(mic.text, "\u2014")
            var gains = containing("InputGain")
            mouseClick(item(item(page, "lineGainSetting"), "stepUp"))
            mouseClick(item(item(page, "micGainSetting"), "stepDown"))
            compare(containing("InputGain"), gains, "no step from a gain nobody reported")
            device("settingsMessage { lineInputGain { value: 0 } }")
            tryCompare(line, "text", "0", 5000)
            compare(item(page, "lineGainSetting").enabled, true)
            compare(mic.text, "\u2014", "one gain's report says nothing of the other")
            saveScreenshot(page, "settings_unanswered_gains")
        }

        // The gains and the brightness of a device that went read as unknown, as the mixer does: the
        // device that connects next has not said its own yet.
        function test_theGainsAndBrightnessReadUnknownAgainAfterADisconnection() {
            var page = openPage(2, "inputsOutputsPage")
            var line = item(item(page, "lineGainSetting"), "stepperValue")
            var mic = item(item(page, "micGainSetting"), "stepperValue")
            device("settingsMessage { lineInputGain { value: 6 } }")
            device("settingsMessage { micInputGain { value: 12 } }")
            device("settingsMessage { displayBrightnessLevel { value: 0.51 } }")
            tryCompare(line, "text", "6", 5000)
            tryCompare(mic, "text", "12", 5000)
            tryCompare(backend.globalSettings.userPreferences, "brightnessLevel", 50, 5000)

            backend.device.onDisconnect()
            tryCompare(backend.device, "isConnected", false, 10000)
            tryCompare(line, "text", "\u2014", 5000)
            compare(mic.text, "\u2014")
            compare(item(page, "lineGainSetting").enabled, false, "no step from the gain of a device that went")
            saveScreenshot(page, "settings_unanswered_gains_after_disconnection")
            var preferences = openPage(9, "userPreferencesPage")
            var slider = item(preferences, "brightnessSlider")
            compare(slider.valueText, "\u2014")
            compare(slider.enabled, false)
            saveScreenshot(preferences, "settings_unanswered_brightness_after_disconnection")

            backend.device.onConnect()
            tryCompare(backend.device, "isConnected", true, 20000)
            compare(slider.valueText, "\u2014", "the device that connects has not said its level yet")
        }

        function test_aSwitchNoteTakesRoomItKept() {
            var page = openPage(2, "inputsOutputsPage")
            var pad = item(page, "padSetting")
            var neighbours = [pad, item(page, "phantomSetting"), item(page, "lineGainSetting"), item(page, "reampSetting")]
            // The page laid out as it is first shown.
            waitForRendering(page)
            var before = neighbours.map(placeOf)
            var note = item(pad, "settingNote")
            compare(note.visible, false)
            mouseClick(item(pad, "switchSegment" + (pad.position === 1 ? 0 : 1)))
            tryCompare(note, "visible", true, 3000 + 5000)
            compare(note.text, "Not confirmed by the device")
            for (var i = 0; i < neighbours.length; ++i)
                compare(JSON.stringify(placeOf(neighbours[i])), JSON.stringify(before[i]),
                        neighbours[i].objectName + " stays in place")
            saveScreenshot(page, "settings_unanswered_switch_note")
        }
    }
}
