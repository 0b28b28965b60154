import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Settings 1.0

// A global EQ band changed from its knob or from the curve's handle, against a scripted peer that answers
// only when told: the device's link shows the change at once, but only the device's own report confirms
// it. A change the device does not report in time says so under the bands, one the device refuses goes
// back to the device's level and says so, one the device reports says nothing.
Item {
    id: scene
    width: 1100
    height: 900

    SettingsView {
        id: view
        anchors.fill: parent
    }

    ViewTestCase {
        name: "SettingsPeerEqBandOutcomes"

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
        function said(note) { return note.shown ? note.text : "" }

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

        // The device's whole global EQ: every band at 0.5, the 1 kHz band at `oneK`; `originator` set names
        // the report's originator (1: the echo of a change this editor made).
        function eqReport(oneK, originator) {
            var text = "mixerMessage { globalEqDisplayInfoChanged {"
            for (var band = 0; band < 10; ++band)
                text += " bandLevels { key: " + band + " value: " + (band === 5 ? oneK : 0.5) + " }"
            if (originator !== undefined)
                text += " originatorId: " + originator
            return text + " overallGain: 0.5 } }"
        }

        function initTestCase() {
            verify(scriptedPeer, "the scripted peer")
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
        }

        function test_aBandChangeIsTheDevicesOnlyWhenTheDeviceReportsIt_data() {
            var ways = [
                { way: "knob", act: function(page) {
                    var knob = item(page, "eqBand_1k")
                    knob.forceActiveFocus()
                    keyClick(Qt.Key_Up)
                } },
                { way: "curve key", act: function(page) {
                    var handle = item(page, "eqHandle_1k")
                    handle.forceActiveFocus()
                    keyClick(Qt.Key_Up)
                } },
                { way: "curve drag", act: function(page) {
                    var handle = item(page, "eqHandle_1k")
                    waitForLayout(handle)
                    // Measured on the page: the handle itself moves with the change shown at once.
                    var at = handle.mapToItem(page, handle.width / 2, handle.height / 2)
                    mousePress(page, at.x, at.y)
                    for (var step = 1; step <= 6; ++step)
                        mouseMove(page, at.x, at.y - step * 4)
                    mouseRelease(page, at.x, at.y - 24)
                } },
            ]
            var outcomes = ["unanswered", "refused", "echoed", "reported"]
            var rows = []
            for (var w = 0; w < ways.length; ++w) {
                for (var o = 0; o < outcomes.length; ++o)
                    rows.push({ tag: ways[w].way + ", " + outcomes[o], act: ways[w].act, outcome: outcomes[o] })
            }
            return rows
        }

        function test_aBandChangeIsTheDevicesOnlyWhenTheDeviceReportsIt(data) {
            var page = openPage(4, "globalEqPage")
            var knob = item(page, "eqBand_1k")
            var note = item(page, "eqBandNote")
            device(eqReport(0.6))
            tryCompare(knob, "valueText", "+20%", 5000)
            settle()
            // Only the device's word, or the time a test runs out, ends the wait here, however busy the machine.
            holdWatches()
            var asked = commands("globalEqDisplayInfoRequest").length
            var sent = commands("setGlobalEqBandLevel bandEnum=5").length
            data.act(page)
            tryVerify(function() { return commands("setGlobalEqBandLevel bandEnum=5").length > sent }, 5000, "the band sent")
            var level = scriptedPeer.lastGlobalEqBandLevel(5)
            verify(level > 0.6, "a boost was asked: " + level)
            // The device's link shows the change at once.
            tryVerify(function() { return Math.round(knob.normalizedValue * 100) === Math.round(level * 100) }, 5000,
                      "shown at once")
            settle()
            compare(said(note), "", "nothing said while the device is asked")

            if (data.outcome === "unanswered") {
                runOutWatches()
                tryVerify(function() { return said(note) !== "" }, 5000, "the time out is said")
                compare(said(note), "1 kHz: Not confirmed by the device")
            } else if (data.outcome === "refused") {
                verify(scriptedPeer.sendRefusal("mixer", 10))
                tryVerify(function() { return said(note) !== "" }, 5000, "the refusal is said")
                compare(said(note), "1 kHz: The device refused the change")
                tryVerify(function() { return commands("globalEqDisplayInfoRequest").length > asked }, 5000,
                          "the device's EQ asked for")
                device(eqReport(0.6))
                tryCompare(knob, "valueText", "+20%", 5000)
                compare(Math.round(knob.normalizedValue * 100), 60, "back to the device's level")
                runOutWatches()
                settle()
                compare(said(note), "1 kHz: The device refused the change", "still said")
            } else {
                // The device takes the level: as the echo of this editor's change, which its link does not
                // show again, or in a report of the device's own.
                device(data.outcome === "echoed" ? eqReport(level, 1) : eqReport(level))
                settle()
                runOutWatches()
                settle()
                compare(said(note), "", "the device reported the level")
                compare(Math.round(knob.normalizedValue * 100), Math.round(level * 100))
            }
            saveScreenshot(page, "settings_peer_eq_band_" + data.tag.replace(/[ ,]+/g, "_"))
            releaseWatches()
            // Flat again, as the tests after this one find it.
            device(eqReport(0.5))
            tryCompare(knob, "valueText", "0%", 5000)
        }
    }
}
