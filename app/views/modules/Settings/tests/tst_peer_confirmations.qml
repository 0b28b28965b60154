import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Settings 1.0

// The settings pages' sliders, name fields, input gains and mixer faders against a scripted peer that stays
// silent until told otherwise: a change the device never confirms says "Not confirmed by the device" beside
// its control, and a change the device confirms says nothing.
Item {
    id: scene
    width: 1100
    height: 700

    SettingsView {
        id: view
        anchors.fill: parent
    }

    ViewTestCase {
        name: "SettingsPeerConfirmations"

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
        function awaitCommand(prefix, before) {
            tryVerify(function() { return commands(prefix).length > before }, 5000, prefix)
            var found = commands(prefix)
            return found[found.length - 1]
        }
        function item(parent, name) {
            var found = findChild(parent, name)
            verify(found, name)
            return found
        }
        function typeInto(field, text) {
            field.forceActiveFocus()
            field.selectAll()
            typeText(text)
            keyClick(Qt.Key_Return)
        }
        function placeOf(control) {
            var point = control.mapToItem(scene, 0, 0)
            return { x: point.x, y: point.y, width: control.width, height: control.height }
        }
        // The note stays hidden while the request is pending and shows once the watch's time is up, in room
        // it held all along: the controls beside and below it (`steady`) stay where they were.
        function awaitNote(note, steady) {
            compare(note.shown, false)
            var before = (steady || []).map(placeOf)
            var noteBefore = placeOf(note)
            tryCompare(note, "shown", true, 3000 + 5000)
            compare(note.text, "Not confirmed by the device")
            compare(note.visible, true)
            compare(JSON.stringify(placeOf(note)), JSON.stringify(noteBefore), "the note takes the room it kept")
            for (var i = 0; i < before.length; ++i)
                compare(JSON.stringify(placeOf(steady[i])), JSON.stringify(before[i]),
                        "control " + steady[i].objectName + " stays in place")
        }

        function initTestCase() {
            verify(scriptedPeer, "the scripted peer")
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
        }

        function test_aSliderStepTheDeviceLeavesUnansweredIsSaidSo() {
            var page = openPage(9, "userPreferencesPage")
            var slider = item(page, "brightnessSlider")
            // Nothing to step from until the device has reported its level.
            if (backend.globalSettings.userPreferences.brightnessLevel < 0) {
                compare(slider.enabled, false)
                compare(slider.valueText, "\u2014")
                verify(scriptedPeer.sendDeviceText('settingsMessage { displayBrightnessLevel { value: 40 } }'))
            }
            tryCompare(slider, "enabled", true, 5000)
            var note = item(page, "brightnessNote")
            var preferences = backend.globalSettings.userPreferences

            // A step the device confirms says nothing.
            var sent = commands("displayBrightnessLevel").length
            var start = preferences.brightnessLevel
            slider.forceActiveFocus()
            keyClick(start < 100 ? Qt.Key_Right : Qt.Key_Left)
            var command = awaitCommand("displayBrightnessLevel", sent)
            verify(scriptedPeer.confirmCommand(command), command)
            tryVerify(function() { return preferences.brightnessLevel !== start }, 5000, "confirmed level")
            tryCompare(note, "pending", false, 5000)
            compare(note.shown, false)

            // A step the device leaves unanswered says so; the slider keeps the device's level.
            var before = preferences.brightnessLevel
            sent = commands("displayBrightnessLevel").length
            keyClick(before < 100 ? Qt.Key_Right : Qt.Key_Left)
            command = awaitCommand("displayBrightnessLevel", sent)
            awaitNote(note, [slider])
            compare(slider.valueText, before + "%")
            saveScreenshot(page, "settings_peer_brightness_not_confirmed")

            // The device's late word clears it.
            verify(scriptedPeer.confirmCommand(command), command)
            tryCompare(note, "shown", false, 5000)
            verify(preferences.brightnessLevel !== before)
        }

        function test_aNameTheDeviceLeavesUnansweredIsSaidSo() {
            var page = openPage(7, "bluetoothPage")
            var field = item(page, "bluetoothNameField")
            var note = item(page, "bluetoothNameNote")
            var before = field.text
            typeInto(field, "Silent Rig")
            var command = awaitCommand("bluetoothDeviceName value=Silent Rig", 0)
            awaitNote(note, [field, item(page, "unpairButton")])
            compare(field.text, before)
            saveScreenshot(page, "settings_peer_bluetooth_name_not_confirmed")

            typeInto(field, "Loud Rig")
            command = awaitCommand("bluetoothDeviceName value=Loud Rig", 0)
            // A new request starts afresh.
            compare(note.shown, false)
            verify(scriptedPeer.confirmCommand(command), command)
            tryCompare(field, "text", "Loud Rig", 5000)
            compare(note.pending, false)
            compare(note.shown, false)
        }

        // The row shows a move at once; only the device's own report of the fader confirms it. A device that
        // goes on reporting its old level or says nothing leaves the move unconfirmed.
        function test_aFaderMoveTheDeviceDoesNotTakeIsSaidSo_data() {
            return [{ tag: "the device reports its own level" }, { tag: "the device says nothing" }]
        }
        function test_aFaderMoveTheDeviceDoesNotTakeIsSaidSo(data) {
            var silent = data.tag === "the device says nothing"
            var page = openPage(5, "outputMixerPage")
            scriptedPeer.sendMixerChannels([0.5, 0.5, 0.5, 0.5, 0.5, 0.5])
            var strip
            tryVerify(function() { strip = findChild(page, "mixerStrip_headphones"); return strip !== null }, 5000)
            var fader = item(strip, "channelFader")
            var note = item(strip, "faderNote")
            tryCompare(fader, "valueText", "50%", 5000)
            var sent = commands("setChannelFaderLevel").length
            fader.forceActiveFocus()
            keyClick(Qt.Key_Up)
            awaitCommand("setChannelFaderLevel", sent)
            if (!silent)
                scriptedPeer.sendMixerChannels([0.5, 0.5, 0.5, 0.5, 0.5, 0.5])
            awaitNote(note, [fader, item(strip, "muteButton"), findChild(page, "mixerStrip_output_1")])
            // Taken back by the device's report; shown as sent where the device said nothing.
            compare(fader.valueText, silent ? "51%" : "50%")
            saveScreenshot(page, "settings_peer_mixer_fader_not_confirmed" + (silent ? "_silent" : ""))

            keyClick(Qt.Key_Up)
            awaitCommand("setChannelFaderLevel", sent + 1)
            compare(note.shown, false)
            var level = silent ? 0.52 : 0.51
            scriptedPeer.sendMixerChannels([level, level, level, level, level, level])
            tryCompare(fader, "valueText", Math.round(level * 100) + "%", 5000)
            // The device's report confirms the move at once.
            tryCompare(note, "pending", false, 5000)
            compare(note.shown, false)
        }

        function device(text) { verify(scriptedPeer.sendDeviceText(text), text) }
        // A case that holds the waits gives them back, whether it passed or not.
        function cleanup() { releaseWatches() }

        // The device's link shows a gain's step at once; only the device's own report, its echo of the step
        // included, confirms it. Silence says so after the time, and a report after that takes the note away.
        function test_aGainStepIsTheDevicesOnlyWhenTheDeviceReportsIt_data() {
            return [{ tag: "line, unanswered", setting: "lineGainSetting", leaf: "lineInputGain" },
                    { tag: "line, echoed", setting: "lineGainSetting", leaf: "lineInputGain" },
                    { tag: "line, reported", setting: "lineGainSetting", leaf: "lineInputGain" },
                    { tag: "mic, unanswered then echoed", setting: "micGainSetting", leaf: "micInputGain" }]
        }
        function test_aGainStepIsTheDevicesOnlyWhenTheDeviceReportsIt(data) {
            var page = openPage(2, "inputsOutputsPage")
            var stepper = item(page, data.setting)
            var value = item(stepper, "stepperValue")
            var note = item(stepper, "settingNote")
            device("settingsMessage { " + data.leaf + " { value: 2 } }")
            tryCompare(value, "text", "2", 5000)
            holdWatches()
            mouseClick(item(stepper, "stepUp"))
            // The device's link shows the step at once.
            tryCompare(value, "text", "3", 5000)
            compare(note.shown, false, "nothing said while the device is asked")
            var echo = "settingsMessage { " + data.leaf + " { value: 3 originatorId: 1 } }"
            if (data.tag.indexOf("unanswered") >= 0) {
                runOutWatches()
                tryCompare(note, "shown", true, 5000)
                compare(note.text, "Not confirmed by the device")
                compare(value.text, "3", "the gain shows what was sent")
                if (data.tag.indexOf("echoed") >= 0) {
                    device(echo)
                    tryCompare(note, "shown", false, 5000)
                }
            } else {
                device(data.tag === "line, echoed" ? echo : "settingsMessage { " + data.leaf + " { value: 3 } }")
                tryCompare(note, "pending", false, 5000)
                runOutWatches()
                compare(note.shown, false, "the device reported the gain")
                compare(value.text, "3")
            }
            saveScreenshot(page, "settings_peer_gain_step_" + data.tag.replace(/[ ,]+/g, "_"))
        }
    }
}
