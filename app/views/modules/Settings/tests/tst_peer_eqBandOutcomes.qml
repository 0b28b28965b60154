import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Settings 1.0

// A global EQ band changed from its knob or from the curve's handle, against a scripted peer that answers
// only when told: the device's link shows the change at once, but only the device's own report confirms
// it. A change the device does not report in time says so under the bands, one the device refuses goes
// back to the device's level and says so, one the device reports says nothing. A built-in curve chosen
// for all bands at once fares the same, and so does an output's EQ switch.
Item {
    id: scene
    width: 1100
    height: 900

    SettingsView {
        id: view
        anchors.fill: parent
    }

    SignalSpy {
        id: curveRequests
        signalName: "levelRequested"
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

        // The device's whole global EQ, the bands at `levels`.
        function eqLevels(levels, originator) {
            var text = "mixerMessage { globalEqDisplayInfoChanged {"
            for (var band = 0; band < 10; ++band)
                text += " bandLevels { key: " + band + " value: " + levels[band] + " }"
            if (originator !== undefined)
                text += " originatorId: " + originator
            return text + " overallGain: 0.5 } }"
        }

        function initTestCase() {
            verify(scriptedPeer, "the scripted peer")
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
        }
        // A case that fails while it holds the waits leaves the next one its own time.
        function cleanup() { releaseWatches() }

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
                    curveRequests.target = item(page, "eqCurve")
                    curveRequests.clear()
                    waitForLayout(handle)
                    // Measured on the page: the handle itself moves with the change shown at once.
                    var at = handle.mapToItem(page, handle.width / 2, handle.height / 2)
                    mousePress(page, at.x, at.y)
                    for (var step = 1; step <= 6; ++step)
                        mouseMove(page, at.x, at.y - step * 4)
                    mouseRelease(page, at.x, at.y - 24)
                    // A drag asks for several levels: the last one asked for is what the device must report.
                    verify(curveRequests.count > 0, "the drag asked")
                    return curveRequests.signalArguments[curveRequests.count - 1][1]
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
            var last = data.act(page)
            tryVerify(function() { return commands("setGlobalEqBandLevel bandEnum=5").length > sent }, 5000, "the band sent")
            if (last !== undefined) {
                tryVerify(function() { return Math.abs(scriptedPeer.lastGlobalEqBandLevel(5) - last) < 1e-6 }, 5000,
                          "the last level sent")
            }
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

        // Output 1's state as the device reports it: the EQ switch `on`, everything else at rest; `originator`
        // set names the report's originator (1: the echo of a change this editor made).
        function outputReport(on, originator) {
            return "mixerMessage { channelDisplayStateChanged { record { idEnum: 0 globalEqActive: " + on + " }"
                    + (originator !== undefined ? " originatorId: " + originator : "") + " } }"
        }

        // The device's link shows a switch at once; only the device's own report, its echo of the change
        // included, confirms it. Silence says so after the time, and a report after that takes the note away.
        function test_anOutputSwitchIsTheDevicesOnlyWhenTheDeviceReportsIt_data() {
            return [ { tag: "unanswered" }, { tag: "refused" }, { tag: "echoed" }, { tag: "reported" },
                     { tag: "echoed late" } ]
        }

        function test_anOutputSwitchIsTheDevicesOnlyWhenTheDeviceReportsIt(data) {
            var page = openPage(4, "globalEqPage")
            var output = item(page, "eqOutput1Setting")
            device(outputReport(false))
            tryCompare(output, "position", 0, 5000)
            settle()
            holdWatches()
            var sent = commands("setChannelGlobalEqState").length
            mouseClick(item(output, "switchSegment1"))
            tryVerify(function() { return commands("setChannelGlobalEqState").length > sent }, 5000, "the switch sent")
            // The device's link shows the switch at once.
            tryCompare(output, "position", 1, 5000)
            settle()
            compare(output.note, "", "nothing said while the device is asked")

            if (data.tag === "unanswered" || data.tag === "echoed late") {
                runOutWatches()
                tryCompare(output, "note", "Not confirmed by the device", 5000)
                compare(output.position, 1, "the switch shows what was sent")
                if (data.tag === "echoed late") {
                    device(outputReport(true, 1))
                    tryCompare(output, "note", "", 5000)
                    compare(output.position, 1)
                }
            } else if (data.tag === "refused") {
                verify(scriptedPeer.sendRefusal("mixer", 5))
                tryCompare(output, "note", "The device refused the change", 5000)
                compare(output.position, 0, "back to the device's state")
            } else {
                device(data.tag === "echoed" ? outputReport(true, 1) : outputReport(true))
                settle()
                runOutWatches()
                settle()
                compare(output.note, "", "the device reported the switch")
                compare(output.position, 1)
            }
            saveScreenshot(page, "settings_peer_eq_output_" + data.tag.replace(/ /g, "_"))
            releaseWatches()
            // Off again, as the tests after this one find it.
            device(outputReport(false))
            tryCompare(output, "position", 0, 5000)
        }

        function test_aChosenCurveIsTheDevicesOnlyWhenTheDeviceReportsIt_data() {
            return [ { tag: "unanswered" }, { tag: "refused" }, { tag: "echoed" } ]
        }

        function test_aChosenCurveIsTheDevicesOnlyWhenTheDeviceReportsIt(data) {
            var page = openPage(4, "globalEqPage")
            var choice = item(page, "eqPresetSetting")
            var flat = [0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5]
            var highCut = [0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.25, 0.0]
            device(eqLevels(flat))
            tryCompare(choice, "currentIndex", 1, 5000) // Flat
            settle()
            holdWatches()
            var asked = commands("globalEqDisplayInfoRequest").length
            var sent = commands("setGlobalEqBandLevel bandEnum=9").length
            item(choice, "choiceCombo").forceActiveFocus()
            keyClick(Qt.Key_Down)
            tryVerify(function() { return commands("setGlobalEqBandLevel bandEnum=9").length > sent }, 5000, "the curve sent")
            // The device's link shows the curve at once.
            tryCompare(choice, "currentIndex", 2, 5000) // High cut
            settle()
            compare(choice.note, "", "nothing said while the device is asked")

            if (data.tag === "unanswered") {
                runOutWatches()
                tryCompare(choice, "note", "Not confirmed by the device", 5000)
            } else if (data.tag === "refused") {
                verify(scriptedPeer.sendRefusal("mixer", 10))
                tryCompare(choice, "note", "The device refused the change", 5000)
                tryVerify(function() { return commands("globalEqDisplayInfoRequest").length > asked }, 5000,
                          "the device's EQ asked for")
                device(eqLevels(flat))
                tryCompare(choice, "currentIndex", 1, 5000)
                runOutWatches()
                settle()
                compare(choice.note, "The device refused the change", "still said")
            } else {
                // The device echoes each band as it takes it.
                var levels = flat.slice()
                for (var band = 0; band < 10; ++band) {
                    levels[band] = highCut[band]
                    device(eqLevels(levels, 1))
                }
                settle()
                runOutWatches()
                settle()
                compare(choice.note, "", "the device reported the curve")
                compare(choice.currentIndex, 2)
            }
            saveScreenshot(page, "settings_peer_eq_curve_" + data.tag)
            releaseWatches()
            device(eqLevels(flat))
            tryCompare(choice, "currentIndex", 1, 5000)
        }
    }
}
