import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Settings 1.0

// Every settings page over the real models and the simulated device, which answers no settings command:
// each page says so under its title and its controls are disabled, so each control keeps the model's
// value and nothing waits for an answer that cannot come.
Item {
    id: scene
    width: 1100
    height: 700

    SettingsView {
        id: view
        anchors.fill: parent
    }

    SignalSpy { id: paintSpy; signalName: "painted" }

    ViewTestCase {
        name: "SettingsPages"

        function openPage(index, pageName) {
            if (view.currentPage === index)
                return findChild(view, "settingsPageLoader").item
            // The page list scrolls: bring the row into view before clicking it.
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

        function segment(control, position) {
            return findChild(control, "switchSegment" + position)
        }

        function initTestCase() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            verify(backend.globalSettings, "the global settings model")
        }

        function unservedLine(page) {
            var line = findChild(page, "pageUnservedReason")
            verify(line !== null, "the page's reason line")
            return line
        }

        function test_globalSettings() {
            var page = openPage(0, "globalSettingsPage")
            var reason = unservedLine(page)
            compare(reason.visible, true)
            compare(reason.text, "The simulated device does not change settings; connect a Vexa to change them.")
            compare(findChild(page, "settingsPageContent").enabled, false)
            // Nothing on the page came from the device, and the page says so.
            var notReported = findChild(page, "pageValuesNotReported")
            compare(notReported.visible, true)
            compare(notReported.text, "The values below are the editor's defaults: the device has not reported them.")
            var closeTuner = findChild(page, "closeTunerSetting")
            compare(closeTuner.position, 1)
            mouseClick(segment(closeTuner, 0))
            // Unconfirmed by the device: the switch stays on the model's value.
            compare(closeTuner.position, backend.globalSettings.footswitchSettings.closeTunerOnPresetLoad ? 1 : 0)
            saveScreenshot(page, "settings_global")
        }

        function test_footswitchLayouts() {
            var page = openPage(1, "footswitchLayoutsPage")
            verify(findChild(page, "presetLayoutSetting"))
            // Every layout shows a choice, also one the device has not reported or the editor does not know.
            var settings = ["presetLayoutSetting", "songsLayoutSetting", "songsLabelSetting", "effectsLayoutSetting"]
            for (var i = 0; i < settings.length; ++i) {
                var setting = findChild(page, settings[i])
                verify(setting.currentIndex >= 0, settings[i])
                verify(findChild(setting, "choiceCombo").displayText !== "", settings[i])
            }
            saveScreenshot(page, "settings_footswitch_layouts")
        }

        function test_inputsOutputs() {
            var page = openPage(2, "inputsOutputsPage")
            var pad = findChild(page, "padSetting")
            mouseClick(segment(pad, 1))
            compare(pad.position, backend.globalSettings.ioSettings.instrumentInputPad ? 1 : 0)
            var gain = findChild(page, "lineGainSetting")
            mouseClick(findChild(gain, "stepUp"))
            // The simulated device never reports its gains.
            compare(findChild(gain, "stepperValue").text, "\u2014")
            saveScreenshot(page, "settings_inputs_outputs")
        }

        // Renames, with the device's answer, are driven in tst_peer_settingsTasks.qml; here the page lists
        // all sixteen channels by number even before the device names them.
        function test_midi() {
            var page = openPage(3, "midiSettingsPage")
            var last
            tryVerify(function() { last = findChild(page, "channelName_16"); return last !== null }, 5000, "sixteen channels")
            verify(last.text !== "" || last.placeholderText === "Channel 16", "channel 16 is named or numbered")
            saveScreenshot(page, "settings_midi")
        }

        function test_globalEq() {
            var page = openPage(4, "globalEqPage")
            tryVerify(function() { return findChild(page, "eqBand_VOL") !== null }, 5000, "eleven bands")
            var band = findChild(page, "eqBand_1k")
            // The simulated device never reports its EQ.
            compare(findChild(page, "eqBand_VOL").valueText, "\u2014")
            compare(band.valueText, "\u2014")
            mouseDoubleClickSequence(band)
            compare(band.normalizedValue, backend.globalSettings.globalEqSettings.bands.getSubset(5, 5)[0].level)
            // The response curve runs through the ten bands and is drawn before the picture is taken.
            var curve = findChild(findChild(page, "eqCurve"), "eqResponse")
            compare(curve.points.length, 10)
            var plot = findChild(curve, "responsePlot")
            paintSpy.target = plot
            paintSpy.clear()
            plot.requestPaint()
            paintSpy.wait(5000)
            saveScreenshot(page, "settings_global_eq")
        }

        function test_outputMixer() {
            var page = openPage(5, "outputMixerPage")
            verify(page.polling, "meters are asked for while the page is shown")
            verify(findChild(page, "masterLevelKnob"))
            // The simulated device reports no outputs: the page says so instead of staying blank.
            compare(findChild(page, "noMixerOutputs").visible, true)
            saveScreenshot(page, "settings_output_mixer")
        }

        function test_tuner() {
            var page = openPage(6, "tunerSettingsPage")
            var instrument = findChild(page, "tunerInstrumentSetting")
            // The only listening input cannot be switched off.
            mouseClick(segment(instrument, 0))
            compare(instrument.position, 1)
            saveScreenshot(page, "settings_tuner")
        }

        function test_bluetooth() {
            var page = openPage(7, "bluetoothPage")
            compare(findChild(page, "bluetoothNameField").text, backend.globalSettings.bluetoothSettings.deviceName)
            // Nothing refused and no pairing asked for yet (pairing and unpairing: tst_peer_settingsTasks.qml).
            compare(findChild(page, "unpairRefused").visible, false)
            compare(findChild(page, "pairingRequest").visible, false)
            saveScreenshot(page, "settings_bluetooth")
        }

        function test_wifi() {
            var page = openPage(8, "wifiPage")
            // Nothing chosen yet: nothing to connect to.
            compare(findChild(page, "wifiConnectButton").enabled, false)
            saveScreenshot(page, "settings_wifi")
        }

        function test_userPreferences() {
            var page = openPage(9, "userPreferencesPage")
            var looper = findChild(page, "looperPositionSetting")
            compare(looper.currentIndex, backend.globalSettings.userPreferences.looperPosition)
            // A pick the device does not confirm snaps back to the model's value.
            var combo = findChild(looper, "choiceCombo")
            var shown = combo.currentIndex
            combo.forceActiveFocus()
            keyClick(shown === 3 ? Qt.Key_Up : Qt.Key_Down)
            compare(combo.currentIndex, shown)
            compare(combo.currentIndex, backend.globalSettings.userPreferences.looperPosition)
            saveScreenshot(page, "settings_user_preferences")
        }

        function test_deviceStatus() {
            var page = openPage(10, "deviceStatusPage")
            compare(findChild(findChild(page, "requiredFirmware"), "infoValue").text,
                    backend.device.requiredFirmwareVersion)
            // Nothing asked of the device yet (update and reset: tst_peer_settingsTasks.qml).
            compare(findChild(page, "factoryResetResult").visible, false)
            compare(findChild(page, "updateState").visible, false)
            // Neither is served by the simulated device: each says why beside its button.
            compare(findChild(page, "factoryResetButton").enabled, false)
            compare(findChild(page, "resetUnserved").visible, true)
            compare(findChild(page, "resetUnserved").label,
                    "The simulated device cannot be reset to its factory state; connect a Vexa to reset it.")
            compare(findChild(page, "requestUpdateButton").enabled, false)
            compare(findChild(page, "updateUnserved").label,
                    "The simulated device has no firmware to update; connect a Vexa to update it.")
            // Nothing has been asked of the device, so no outcome is shown, and the firmware it reports is shown.
            compare(findChild(page, "updateOutcome").visible, false)
            compare(unservedLine(page).visible, false)
            saveScreenshot(page, "settings_device_status")
        }

        function test_backups() {
            var page = openPage(11, "backupsPage")
            var name = findChild(page, "backupNameField")
            var button = findChild(page, "backupButton")
            compare(unservedLine(page).text,
                    "The simulated device does not make or restore backups; connect a Vexa to back it up.")
            // The page lists backups, not settings: it speaks of no values below it.
            compare(findChild(page, "pageValuesNotReported").visible, false)
            name.text = "Gig"
            compare(button.enabled, false, "a valid name, but the simulated device makes no backups")
            mouseClick(button)
            // Nothing was asked for, so nothing waits for an answer.
            compare(findChild(findChild(page, "backupStatus"), "infoValue").text, "")
            saveScreenshot(page, "settings_backups")
        }

        function test_credits() {
            var page = openPage(12, "creditsPage")
            verify(findChild(page, "creditsText").text.length > 400)
            saveScreenshot(page, "settings_credits")
        }
    }
}
