import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Settings 1.0

// Settings and mixer changes the device refuses, against a scripted peer that answers only when told: the
// refusal of a change ends its wait at once with "The device refused the change" at its control, and the
// control keeps the device's value; a refusal of another setting ends nothing.
Item {
    id: scene
    width: 1100
    height: 700

    SettingsView {
        id: view
        anchors.fill: parent
    }

    ViewTestCase {
        name: "SettingsPeerRefusals"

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
        function item(parent, name) {
            var found = findChild(parent, name)
            verify(found !== null, name)
            return found
        }
        function device(text) { verify(scriptedPeer.sendDeviceText(text), text) }
        // What a note says now: an UnconfirmedNote keeps its text while hidden, a caption note is empty.
        function said(note) {
            if (note.shown !== undefined)
                return note.shown ? note.text : ""
            return note.visible ? note.text : ""
        }
        function waiting(note) {
            return note.pending !== undefined ? note.pending : null
        }

        property int marks: 0
        // Sends a report after whatever was sent before and waits until the views have it: what was sent
        // earlier has reached them too.
        function settle() {
            ++marks
            var level = (marks % 9 + 1) / 10
            device("mixerMessage { masterLevelInfoChanged { masterLevel: " + level + " } }")
            tryVerify(function() {
                return Math.abs(backend.globalSettings.outputMixerSettings.masterVolumeLevel - level) < 0.001
            }, 5000, "the mark " + level)
        }

        function initTestCase() {
            verify(scriptedPeer, "the scripted peer")
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
        }

        // A test that holds the waits and fails half-way must not leave the next one held.
        function cleanup() { releaseWatches() }

        // One setter of each kind of control and of each model, with a refusal of another setting of the same
        // group that must leave the wait alone.
        function test_aRefusalEndsTheWaitOfItsOwnSetting_data() {
            return [
                { tag: "instrument pad", page: 2, pageName: "inputsOutputsPage", control: "padSetting",
                  command: "instrumentInputPadActive", group: "settings", code: 19, other: 37,
                  act: function(control) { mouseClick(item(control, "switchSegment" + (control.position === 1 ? 0 : 1))) },
                  shown: function(control) { return control.position } },
                { tag: "sample rate", page: 2, pageName: "inputsOutputsPage", control: "sampleRateSetting",
                  command: "sampleRate", group: "settings", code: 41, other: 24,
                  act: function(control) { item(control, "choiceCombo").forceActiveFocus(); keyClick(control.currentIndex < 5 ? Qt.Key_Down : Qt.Key_Up) },
                  shown: function(control) { return control.currentIndex } },
                { tag: "mic gain", page: 2, pageName: "inputsOutputsPage", control: "micGainSetting",
                  command: "micInputGain", group: "settings", code: 24, other: 20,
                  known: "settingsMessage { micInputGain { value: 10 } }",
                  act: function(control) { mouseClick(item(control, "stepUp")) },
                  shown: function(control) { return control.valueText } },
                { tag: "display brightness", page: 9, pageName: "userPreferencesPage", control: "brightnessSlider",
                  note: "brightnessNote", command: "displayBrightnessLevel", group: "settings", code: 11, other: 10,
                  known: "settingsMessage { displayBrightnessLevel { value: 0.51 } }",
                  act: function(control) { control.forceActiveFocus(); keyClick(Qt.Key_Right) },
                  shown: function(control) { return control.valueText } },
                { tag: "preset footswitch layout", page: 1, pageName: "footswitchLayoutsPage",
                  control: "presetLayoutSetting", command: "presetFootswitchModeLayout", group: "settings",
                  code: 38, other: 45,
                  act: function(control) { item(control, "choiceCombo").forceActiveFocus(); keyClick(control.currentIndex < 1 ? Qt.Key_Down : Qt.Key_Up) },
                  shown: function(control) { return control.currentIndex } },
                { tag: "mixer fader", page: 5, pageName: "outputMixerPage", control: "mixerStrip_headphones",
                  note: "faderNote", command: "setChannelFaderLevel", group: "mixer", code: 4, other: 7,
                  channels: [0.5, 0.5, 0.5, 0.5, 0.5, 0.5],
                  act: function(control) { item(control, "channelFader").forceActiveFocus(); keyClick(Qt.Key_Up) },
                  shown: function(control) { return item(control, "channelFader").valueText } },
                { tag: "global EQ on output 1", page: 4, pageName: "globalEqPage", control: "eqOutput1Setting",
                  command: "setChannelGlobalEqState", group: "mixer", code: 5, other: 4,
                  act: function(control) { mouseClick(item(control, "switchSegment" + (control.position === 1 ? 0 : 1))) },
                  shown: function(control) { return control.position } },
            ]
        }

        function test_aRefusalEndsTheWaitOfItsOwnSetting(data) {
            var page = openPage(data.page, data.pageName)
            if (data.known)
                device(data.known)
            if (data.channels)
                scriptedPeer.sendMixerChannels(data.channels)
            var control
            tryVerify(function() { control = findChild(page, data.control); return control !== null && control.enabled },
                      5000, data.control)
            settle()
            // A caption note is the control's own; a note under a control stands beside it on the page.
            var note = findChild(control, data.note || "settingNote") || item(page, data.note)
            compare(said(note), "")
            var before = data.shown(control)

            var sent = commands(data.command).length
            data.act(control)
            tryVerify(function() { return commands(data.command).length > sent }, 5000, data.command)
            compare(said(note), "", "nothing said while the device is asked")

            // Another setting's refusal is no word on this one.
            verify(scriptedPeer.sendRefusal(data.group, data.other))
            settle()
            compare(said(note), "", "another setting's refusal")
            if (waiting(note) !== null)
                compare(waiting(note), true, "still waiting")

            verify(scriptedPeer.sendRefusal(data.group, data.code))
            // At once: the watch's own time (3 s) has not run out when the refusal is said.
            tryVerify(function() { return said(note) !== "" }, 2000, "the refusal is said")
            compare(said(note), "The device refused the change")
            if (waiting(note) !== null)
                compare(waiting(note), false)
            compare(data.shown(control), before, "the control shows the device's value")
            saveScreenshot(page, "settings_peer_refused_" + data.tag.replace(/ /g, "_"))

            // A refusal heard while nothing waits is another request's: the next request starts afresh.
            sent = commands(data.command).length
            data.act(control)
            tryVerify(function() { return commands(data.command).length > sent }, 5000, data.command)
            compare(said(note), "", "a new request starts afresh")
        }

        // The device's whole global EQ: every band at `level`, the 1 kHz band at `oneK`.
        function eqReport(level, oneK) {
            var text = "mixerMessage { globalEqDisplayInfoChanged {"
            for (var band = 0; band < 10; ++band)
                text += " bandLevels { key: " + band + " value: " + (band === 5 ? oneK : level) + " }"
            return text + " overallGain: 0.5 } }"
        }

        // A band level the device refuses goes back to the device's own level, which the editor asks for, and
        // the refusal is said of the band that waited, under the bands; the other bands are not named.
        function test_aRefusedEqBandGoesBackToTheDevicesLevel() {
            var page = openPage(4, "globalEqPage")
            device(eqReport(0.5, 0.6))
            var knob = item(page, "eqBand_1k")
            var note = item(page, "eqBandNote")
            tryCompare(knob, "valueText", "+20%", 5000)
            settle()
            // Only the refusal can end the wait here, however busy the machine.
            holdWatches()
            var asked = commands("globalEqDisplayInfoRequest").length
            var sent = commands("setGlobalEqBandLevel bandEnum=5").length
            knob.forceActiveFocus()
            keyClick(Qt.Key_Up)
            tryVerify(function() { return commands("setGlobalEqBandLevel bandEnum=5").length > sent }, 5000, "the band sent")
            compare(said(note), "", "nothing said while the device is asked")

            verify(scriptedPeer.sendRefusal("mixer", 4)) // a fader's, not the band's
            settle()
            compare(said(note), "", "another setting's refusal")
            compare(commands("globalEqDisplayInfoRequest").length, asked, "nothing asked for another refusal")

            verify(scriptedPeer.sendRefusal("mixer", 10))
            tryVerify(function() { return said(note) !== "" }, 5000, "the refusal is said")
            compare(said(note), "1 kHz: The device refused the change", "said of the band that waited")
            // The editor asks the device what it holds, and shows that.
            tryVerify(function() { return commands("globalEqDisplayInfoRequest").length > asked }, 5000, "the device's EQ asked for")
            device(eqReport(0.5, 0.6))
            tryCompare(knob, "valueText", "+20%", 5000)
            compare(Math.round(knob.normalizedValue * 100), 60, "the device's level")
            compare(said(note), "1 kHz: The device refused the change", "still said after the device's answer")
            saveScreenshot(page, "settings_peer_refused_eq_band")
            releaseWatches()
            // Flat again, as the tests after this one find it.
            device(eqReport(0.5, 0.5))
            tryCompare(knob, "valueText", "0%", 5000)
        }

        // The name fields wait for their own refusal too.
        function test_aRefusedBluetoothNameIsSaidAtOnce() {
            var page = openPage(7, "bluetoothPage")
            var field = item(page, "bluetoothNameField")
            var note = item(page, "bluetoothNameNote")
            tryCompare(note, "pending", false, 10000)
            var before = field.text
            field.forceActiveFocus()
            field.selectAll()
            typeText("Refused Rig")
            keyClick(Qt.Key_Return)
            tryVerify(function() { return commands("bluetoothDeviceName value=Refused Rig").length > 0 }, 5000)
            verify(note.pending)
            verify(scriptedPeer.sendRefusal("settings", 5)) // the Bluetooth switch's, not the name's
            settle()
            verify(note.pending, "another setting's refusal")
            verify(scriptedPeer.sendRefusal("settings", 4))
            tryCompare(note, "shown", true, 2000)
            compare(note.text, "The device refused the change")
            compare(field.text, before)
            saveScreenshot(page, "settings_peer_refused_bluetooth_name")
        }
    }
}
