import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import com.quarne.Parameters 1.0
import ViewTests 1.0
import Singletones 1.0
import SignalPathView 1.0
import DetailedView 1.0
import Settings 1.0
import FrontPanelView 1.0
import VexaList 1.0
import CloudPresets 1.0
import IRManager 1.0
import com.quarne.Enums 1.0
import Songs 1.0

// Every control that takes the pointer, shown whole and shown in part (cut by its scrolling area's lower
// edge), at the window's usual and smallest sizes, with the editor's drag distance: a press, a one-pixel
// tremor and a release send nothing to the device, change no value and scroll nothing under the pointer;
// a drag moves the value by the distance dragged past the drag distance, not by a jump, and a greyed control
// takes no drag and scrolls nothing either. The block tiles and the rows of the lists stay under the pointer
// as well, pressed, clicked or dragged; the keyboard's step onto a row out of view brings it into view.
Item {
    id: scene
    width: 1440
    height: 900

    // The editor screen: the lanes above, the selected block's controls below, as the editor shares them.
    Item {
        id: editorStage
        width: parent.width
        height: parent.height
        visible: false
        SignalPathView {
            id: path
            width: parent.width
            height: Math.round(parent.height * 0.45)
        }
        DetailedView {
            id: detail
            y: path.height
            width: parent.width
            height: parent.height - path.height
        }
    }
    SettingsView {
        id: settings
        width: parent.width
        height: parent.height
        visible: false
    }
    FrontPanelView {
        id: panel
        width: parent.width
        height: parent.height
        visible: false
    }

    // A user preset list, the cloud library and the impulse responses (whose import opens the editor's own file
    // dialog), each alone on the screen.
    VexaList {
        id: presetList
        objectName: "pressPresetList"
        width: 360
        height: Theme.rowHeight * 3.5
        visible: false
        listType: Selection.My
        presets: presetListSelector.getPresetsModel(Selection.My)
    }
    property Item cloudScreen: null
    Component {
        id: cloudComponent
        CloudPresets {
            width: scene.width
            height: scene.height
        }
    }
    Songs {
        id: songs
        width: 900
        height: parent.height
        visible: false
    }
    IRManager {
        id: irs
        width: 900
        height: parent.height
        visible: false
    }

    SignalSpy {
        id: loads
        target: backend.signalChain
        signalName: "signalChainLoaded"
    }
    SignalSpy { id: requests }
    SignalSpy { id: listResets; signalName: "modelReset" }

    ViewTestCase {
        id: testCase
        name: "PressChangesNothing"

        readonly property string amp: "ACD_KV30Brilliant"      // knobs and a list (its gate)
        readonly property string eqAmp: "ACD_MarkIIWClassA"    // a graphic EQ's sliders and switches
        // Pixels dragged past the drag distance.
        readonly property int beyond: 30

        // What each row drives: the view it sits in and how its control is found, pressed and read.
        readonly property var controls: ({
            knob: { view: "editor", block: "amp", kind: "knob" },
            slider: { view: "editor", block: "eqAmp", kind: "slider" },
            "switch": { view: "editor", block: "eqAmp", kind: "switch" },
            choice: { view: "editor", block: "amp", kind: "choice" },
            parametricEq: { view: "editor", block: "eq" },
            encoder: { view: "panel" },
            stepper: { view: "settings", page: 6, pageName: "tunerSettingsPage" },
            globalEq: { view: "settings", page: 4, pageName: "globalEqPage" },
            // As where the device does not serve the page: its controls disabled and dimmed.
            greyedGlobalEq: { view: "settings", page: 4, pageName: "globalEqPage", greyed: true }
        })

        function init() {
            editorStage.visible = false
            settings.visible = false
            panel.visible = false
            presetList.visible = false
            if (scene.cloudScreen)
                scene.cloudScreen.visible = false
            irs.visible = false
            songs.visible = false
        }
        function cleanup() {
            BlockSelection.node = null
            panel.page = "footswitches"
            var chooser = findChild(irs, "irFilesChooser")
            if (chooser && chooser.fallbackDialog && chooser.fallbackDialog.visible)
                keyClick(Qt.Key_Escape)
            // A page greyed by a row is built anew for the next.
            settings.currentPage = 0
            init()
        }

        function cleanupTestCase() {
            if (backend.cloudClient.isUserLoggedIn)
                backend.cloudClient.logOut()
        }

        function flickOf(item) {
            for (var p = item.parent; p; p = p.parent) {
                if (p.contentY !== undefined && p.contentItem !== undefined && p.flicking !== undefined)
                    return p
            }
            return null
        }

        // The demo preset with both amps in the first lane and the parametric EQ in the second.
        function loadPreset() {
            tryVerify(function () { return backend.device.isConnected }, 30000, "the simulated device connects")
            var eq = backend.signalChain.parametricEq5QuarneId
            verify(eq !== "", "a parametric EQ")
            var group = backend.signalChain.guitarGroupModelForIndex(0)
            var second = backend.signalChain.guitarGroupModelForIndex(1)
            if (group && group.size === 2 && second && second.size === 1)
                return
            nodePeer.sendProductProfile({ "combos": [amp, eqAmp], "eq": [eq] })
            var document = JSON.parse(nodePeer.demoPreset())
            var block = function (id) {
                return { nodeId: id, nodeType: "dspUnit", QuarneId: id,
                         dspUnitParameters: { bypass: false, bypassType: "Post" } }
            }
            document.audioGraph.guitarNodes.G1.push(block(eqAmp))
            document.audioGraph.guitarNodes.G2 = [block(eq)]
            loads.clear()
            nodePeer.sendPreset(JSON.stringify(document))
            tryVerify(function () {
                group = backend.signalChain.guitarGroupModelForIndex(0)
                second = backend.signalChain.guitarGroupModelForIndex(1)
                return loads.count > 0 && group !== null && group.size === 2 && second !== null && second.size === 1
            }, 20000, "the preset holds both amps and the EQ")
        }
        function blockModel(which) {
            if (which === "eq")
                return backend.signalChain.guitarGroupModelForIndex(1).nodeModelForIndex(0)
            var group = backend.signalChain.guitarGroupModelForIndex(0)
            return group.nodeModelForIndex(which === "amp" ? 0 : 1)
        }
        function openPage(index, pageName) {
            // The way to the page is not what is tested here.
            settings.currentPage = index
            var loader = findChild(settings, "settingsPageLoader")
            tryVerify(function() { return loader.status === Loader.Ready && loader.item.objectName === pageName },
                      5000, pageName)
            return loader.item
        }

        // The row's control: `item`, the part pressed; `view`, what holds it (its height may be lowered so
        // that the control can be cut); `value()`, what it shows; `drag`, how a drag is measured, if it drags.
        function findControl(name) {
            var spec = controls[name]
            loadPreset()
            if (spec.view === "editor") {
                editorStage.visible = true
                var node = blockModel(spec.block)
                BlockSelection.node = node
                if (spec.block === "eq") {
                    var curve = null
                    tryVerify(function () { curve = findItem(detail, "eqCurve"); return curve !== null && curve.visible },
                              10000, "the EQ's curve")
                    // The last band's dot, drawn over the others where they meet; the band list is built anew as the
                    // device reports the block, so its dot is found each time.
                    var eqDot = function () { return findItem(curve, "eqHandle4") }
                    verify(eqDot().band.gainParameter !== null, "the band has a gain")
                    var size = eqDot().width
                    return { get item() { return eqDot() }, press: Qt.point(size / 2, size / 2), view: detail,
                             value: function () { return eqDot().band.frequency + " Hz " + eqDot().band.gain + " dB" },
                             // The gain asked of the device, in dB: the curve's height spans twice its range.
                             drag: { axis: "y", room: curve.height, get dot() { return eqDot().y + size / 2 },
                                     get gainId() { return eqDot().band.gainParameter.parameterId },
                                     get frequencyId() { return eqDot().band.frequencyParameter.parameterId },
                                     start: function () { return eqDot().band.gain }, perPixel: -36 / curve.height } }
                }
                // The last control of its kind among the block's controls.
                var found = null
                var search = function (item) {
                    for (var i = 0; i < item.children.length; ++i) {
                        var child = item.children[i]
                        if (!child.visible)
                            continue
                        if (String(child.objectName).indexOf("parameter_") === 0 && child.kind === spec.kind && child.item)
                            found = child
                        else
                            search(child)
                    }
                }
                tryVerify(function () { found = null; search(detail); return found !== null }, 10000,
                          "the block shows a " + spec.kind)
                waitForLayout(found)
                var parameter = found.parameter
                var item = found.item
                var value = function () { return parameter.position }
                if (spec.kind === "knob") {
                    var dial = findItem(item, "knobMouseArea")
                    return { item: dial, press: Qt.point(dial.width / 2, dial.height / 2), view: detail, value: value,
                             drag: { axis: "y", spy: item, signal: "normalizedValueRequested",
                                     start: function () { return item.normalizedValue }, perPixel: -1 / item.dragPixels } }
                }
                if (spec.kind === "slider") {
                    var knob = findItem(item, "sliderHandle")
                    var track = findItem(item, "sliderMouseArea")
                    return { item: knob, press: Qt.point(knob.width / 2, knob.height / 2), view: detail, value: value,
                             drag: { axis: "x", spy: item, signal: "normalizedValueRequested",
                                     start: function () { return item.normalizedValue }, perPixel: 1 / (track.width - knob.width) } }
                }
                if (spec.kind === "switch") {
                    var segment = findItem(item, "switchSegment" + item.position)
                    return { item: segment, press: Qt.point(segment.width / 2, segment.height / 2), view: detail, value: value }
                }
                var combo = findItem(item, "choiceCombo")
                return { item: combo, press: Qt.point(combo.width / 2, combo.height / 2), view: detail, value: value,
                         popup: item }
            }
            if (spec.view === "panel") {
                panel.visible = true
                BlockSelection.node = blockModel("amp")
                mouseClick(findItem(panel, "parametersPageButton"))
                var cell = null
                tryVerify(function () {
                    for (var r = 5; r >= 0 && !cell; --r) {
                        var c = findItem(panel, "parameterControl_" + r)
                        if (c && c.control.parameter instanceof KnobParameter)
                            cell = c
                    }
                    return cell !== null
                }, 10000, "the parameters page holds a knob")
                waitForLayout(cell)
                var encoder = findItem(cell, "parameterEncoder")
                var encoderDial = findItem(encoder, "encoderMouseArea")
                var turnedParameter = cell.control.parameter
                return { item: encoderDial, press: Qt.point(encoderDial.width / 2, encoderDial.height / 2), view: panel,
                         value: function () { return turnedParameter.position },
                         drag: { axis: "y", spy: encoder, signal: "turned", sum: true,
                                 start: function () { return 0 }, perPixel: -Theme.encoderDragPerPixel } }
            }
            settings.visible = true
            var page = openPage(spec.page, spec.pageName)
            waitForLayout(page)
            if (name === "stepper") {
                var stepper = findItem(page, "referenceFrequencySetting")
                tryCompare(stepper, "enabled", true, 10000)
                var up = findItem(stepper, "stepUp")
                // The button steps on its click, as a button does: the press and the tremor ask for nothing.
                return { item: up, press: Qt.point(up.width / 2, up.height / 2), view: settings, clickSends: 1,
                         value: function () { return stepper.valueText } }
            }
            var bandHandle = findItem(page, "eqHandle_1k")
            var eqCurve = findItem(page, "eqResponse")
            var eqBands = eqCurve.parent
            if (spec.greyed) {
                findItem(page, "settingsPageContent").enabled = false
                // Greyed, it takes nothing: a drag asks for no level.
                return { item: bandHandle, press: Qt.point(bandHandle.width / 2, bandHandle.height / 2), view: settings,
                         value: function () { return bandHandle.level },
                         drag: { axis: "y", spy: eqBands, signal: "levelRequested", none: true,
                                 start: function () { return bandHandle.level }, perPixel: -1 / eqCurve.height } }
            }
            return { item: bandHandle, press: Qt.point(bandHandle.width / 2, bandHandle.height / 2), view: settings,
                     value: function () { return bandHandle.level },
                     drag: { axis: "y", spy: eqBands, signal: "levelRequested", argument: 1,
                             start: function () { return bandHandle.level }, perPixel: -1 / eqCurve.height } }
        }

        // Scrolls the control's area so that the control shows whole, or so that its lower edge cuts it in the
        // middle of the part pressed; where the area holds all it has, it is made shorter for that.
        function place(found, inPart) {
            var flick = flickOf(found.item)
            verify(flick !== null, "the control sits in a scrolling area")
            var item = found.item
            var at = item.mapToItem(flick.contentItem, 0, 0)
            if (!inPart) {
                flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height, at.y - Theme.spacing))
            } else {
                var contentY = at.y + item.height / 2 - flick.height
                if (contentY < 0) {
                    found.view.height = found.view.height + contentY - Theme.spacing
                    waitForLayout(item)
                    at = item.mapToItem(flick.contentItem, 0, 0)
                    contentY = at.y + item.height / 2 - flick.height
                }
                flick.contentY = Math.max(0, contentY)
            }
            waitForLayout(item)
            var shown = item.mapToItem(flick, 0, 0)
            if (inPart)
                verify(shown.y < flick.height && shown.y + item.height > flick.height, "the control shows only in part")
            else
                verify(shown.y >= -0.5 && shown.y + item.height <= flick.height + 0.5, "the control shows whole")
            return flick
        }

        function commandsSince(count) {
            // The meters and the tuner are read all the time; what a control sends changes something.
            return scriptedPeer.deviceCommands().slice(count).filter(function (c) {
                return c.indexOf("get") !== 0 && c.indexOf("request") !== 0
            })
        }
        // A change of another block's parameter, sent after the press: once it is at the device, whatever
        // the press had sent would be there too.
        function sendMarker() {
            var node = blockModel("eqAmp")
            var marker = node.parametersModel.parameterById("gain")
            marker.position = marker.position > marker.minPosition ? marker.minPosition : marker.maxPosition
            var id = " parameterId=" + marker.parameterId + " "
            return function (c) { return c.indexOf("changeParameter ") === 0 && c.indexOf(id) > 0 }
        }

        function test_pressChangesNothing_data() {
            var rows = []
            var sizes = [{ size: "1440x900", width: 1440, height: 900 }, { size: "1100x700", width: 1100, height: 700 }]
            var names = ["knob", "slider", "switch", "choice", "parametricEq", "encoder", "stepper", "globalEq",
                         "greyedGlobalEq"]
            for (var s = 0; s < sizes.length; ++s) {
                for (var shown = 0; shown < 2; ++shown) {
                    for (var n = 0; n < names.length; ++n) {
                        rows.push({ tag: names[n] + (shown ? "_inPart_" : "_whole_") + sizes[s].size, control: names[n],
                                    inPart: shown === 1, width: sizes[s].width, height: sizes[s].height })
                    }
                }
            }
            return rows
        }
        function test_pressChangesNothing(data) {
            verify(scriptedPeer, "the scripted peer")
            compare(Qt.styleHints.startDragDistance, 20, "the editor's drag distance")
            scene.width = data.width
            scene.height = data.height
            detail.height = Qt.binding(function () { return editorStage.height - path.height })
            settings.height = Qt.binding(function () { return scene.height })
            panel.height = Qt.binding(function () { return scene.height })
            var found = findControl(data.control)
            var flick = place(found, data.inPart)
            var contentY = flick.contentY
            var before = found.value()
            var sent = scriptedPeer.deviceCommands().length

            // The pointer stays where it pressed, in the window, moves by one pixel and lets go.
            var at = found.item.mapToItem(scene, found.press.x, data.inPart ? found.item.height / 4 : found.press.y)
            at = Qt.point(Math.round(at.x), Math.round(at.y))
            mousePress(scene, at.x, at.y)
            waitForLayout(found.item)
            mouseMove(scene, at.x, at.y + 1)
            mouseMove(scene, at.x + 1, at.y + 1)
            waitForLayout(found.item)
            compare(flick.contentY, contentY, "the press scrolled nothing under the pointer")
            compare(commandsSince(sent), [], "the press and the tremor sent nothing")
            compare(found.value(), before, "the press and the tremor changed nothing")
            saveScreenshot(scene, "press_" + data.tag)
            mouseRelease(scene, at.x + 1, at.y + 1)
            if (found.popup) {
                // A click opens the list; Escape closes it with nothing chosen.
                tryCompare(found.popup, "popupOpened", true, 5000)
                keyClick(Qt.Key_Escape)
                tryCompare(found.popup, "popupOpened", false, 5000)
            }
            compare(flick.contentY, contentY, "the click scrolled nothing under the pointer")
            var wanted = found.clickSends || 0
            var isMarker = sendMarker()
            tryVerify(function () { return commandsSince(sent).filter(isMarker).length > 0 }, 10000,
                      "the other parameter's change reached the device: " + commandsSince(sent).join(" | "))
            compare(commandsSince(sent).length, wanted + 1, "only the other parameter's change"
                    + (wanted ? " and the button's click" : "") + " reached the device: " + commandsSince(sent).join(" | "))
            if (wanted === 0)
                compare(found.value(), before, "the click changed nothing")
            if (!found.drag)
                return

            // A drag past the drag distance moves the value by the pixels beyond it.
            var drag = found.drag
            waitForLayout(found.item)
            var start = drag.start()
            if (drag.spy) {
                requests.clear()
                requests.target = drag.spy
                requests.signalName = drag.signal
            }
            // Towards the middle of the travel, where there is room to go.
            var direction = 1
            if (drag.spy && !drag.sum && (start > 0.5) === (drag.perPixel > 0))
                direction = -1
            if (drag.gainId)
                direction = drag.dot > drag.room / 2 ? -1 : 1
            var dragSent = scriptedPeer.deviceCommands().length
            var distance = Qt.styleHints.startDragDistance + beyond
            at = found.item.mapToItem(scene, found.press.x, data.inPart ? found.item.height / 4 : found.press.y)
            at = Qt.point(Math.round(at.x), Math.round(at.y))
            contentY = flick.contentY
            mousePress(scene, at.x, at.y)
            for (var step = 1; step <= 10; ++step) {
                var d = direction * Math.round(distance * step / 10)
                mouseMove(scene, at.x + (drag.axis === "x" ? d : 0), at.y + (drag.axis === "y" ? d : 0))
            }
            var end = direction * distance
            mouseRelease(scene, at.x + (drag.axis === "x" ? end : 0), at.y + (drag.axis === "y" ? end : 0))
            compare(flick.contentY, contentY, "the drag scrolled nothing")
            var moved = direction * beyond
            if (drag.gainId) {
                var asked = function (id) {
                    return commandsSince(dragSent).filter(function (c) { return c.indexOf(" parameterId=" + id + " ") > 0 })
                }
                var wantedGain = start + moved * drag.perPixel
                // The drag's changes reach the device one after another: the last one asked is the drag's end.
                var lastGain = function () {
                    var gains = asked(drag.gainId)
                    return gains.length > 0 ? Number(gains[gains.length - 1].split("floatVal=")[1]) : NaN
                }
                var gain = lastGain()
                for (var waited = 0; !(Math.abs(gain - wantedGain) <= 0.3) && waited < 5000; waited += 50) {
                    wait(50)
                    gain = lastGain()
                }
                verify(Math.abs(gain - wantedGain) <= 0.3, "the drag asked for " + gain + " dB, " + moved + " px from "
                       + start + " dB: " + wantedGain)
                compare(asked(drag.frequencyId), [], "an upright drag keeps the frequency")
            } else if (drag.none) {
                compare(requests.count, 0, "the greyed control asked for nothing")
                compare(found.value(), start, "the greyed control changed nothing")
            } else {
                verify(requests.count > 0, "the drag asked for a value")
                var last
                if (drag.sum) {
                    last = 0
                    for (var i = 0; i < requests.count; ++i)
                        last += requests.signalArguments[i][0]
                } else {
                    last = requests.signalArguments[requests.count - 1][drag.argument || 0]
                }
                var expected = start + moved * drag.perPixel
                verify(Math.abs(last - expected) <= Math.abs(drag.perPixel) * 0.51,
                       "the drag asked for " + last + ", " + moved + " px from " + start + ": " + expected)
            }
            saveScreenshot(scene, "drag_" + data.tag)
        }

        // The items of the scrolling lists and lanes, found as `control` rows are: `item`, the part pressed, `view`
        // what holds it, `sends`, what its click asks of the device; a block's tile also drags, a list also steps.
        function findItemOf(name) {
            if (name === "blockTile") {
                loadPreset()
                editorStage.visible = true
                var node = blockModel("eq")
                var tile = null
                tryVerify(function () { tile = findItem(path, "block_" + node.nodeIdAsString); return tile !== null },
                          10000, "the EQ's tile")
                waitForLayout(tile)
                return { item: tile, view: path, node: node, sends: [] }
            }
            if (name === "presetRow") {
                presetList.visible = true
                tryVerify(function () { return backend.device.isConnected && presetList.count >= 6 }, 30000,
                          "the user presets are listed: " + presetList.count)
                // Not the loaded one, whose click asks nothing.
                var row = rowPast(presetList, "presetRow_", function (r) { return !r.loaded })
                return { item: row, view: presetList, list: presetList, sends: ["loadPreset "] }
            }
            if (name === "cloudPresetRow") {
                var cloudScreen = openCloud()
                cloudScreen.page = "library"
                var cloudList = findItem(cloudScreen, "cloudPresetList")
                tryVerify(function () { return cloudList.count > 12 }, 15000, "the featured presets are listed")
                return { item: rowPast(cloudList, "cloudPresetRow_"), view: cloudScreen, list: cloudList, sends: [] }
            }
            if (name === "backupRow") {
                var screen = openCloud()
                var cloud = backend.cloudClient
                if (!cloud.isUserLoggedIn) {
                    cloudServices.addUser("press@example.org", "Pr3ss&pass", "Pia", "Ress", "user-press")
                    cloud.authenticate("press@example.org", "Pr3ss&pass")
                    tryCompare(cloud, "isUserLoggedIn", true, 15000)
                }
                var tab = findChild(screen, "cloudBackupsTab")
                var backups = findChild(screen, "backupList")
                // The page asks for the list as it opens, and the answer lists the rows anew.
                screen.page = "library"
                listResets.target = backups.model
                listResets.clear()
                tryCompare(tab, "enabled", true, 5000)
                clickSettled(tab)
                tryCompare(screen, "page", "backups")
                tryVerify(function () { return listResets.count > 0 }, 15000, "the backups are listed")
                // More backups than the list shows at once, each made as a player makes one.
                while (backups.count < 16) {
                    var title = findChild(screen, "backupTitle")
                    clickSettled(title)
                    typeText("Backup " + (backups.count + 1))
                    var backUp = findChild(screen, "backupButton")
                    tryCompare(backUp, "enabled", true, 5000)
                    var made = backups.count
                    clickSettled(backUp)
                    cloudServices.answerDeviceBackup("device-backup-bytes")
                    tryCompare(backups, "count", made + 1, 15000)
                }
                return { item: rowPast(backups, "backupRow_"), view: screen, list: backups, sends: [] }
            }
            if (name === "songFootswitch") {
                songs.visible = true
                tryVerify(function () { return backend.device.isConnected }, 30000, "connected")
                var song = backend.songsManager.activeSongModel
                if (!(song && song.slot === 1 && song.initialized)) {
                    scriptedPeer.sendSongList(["Intro", "Ballad"])
                    var songRow = null
                    tryVerify(function () { songRow = findChild(songs, "songRow_0"); return songRow !== null }, 20000,
                              "songs listed")
                    clickSettled(songRow)
                    scriptedPeer.sendSongPresets(1, [2, 3, 4, 0, 0, 0])
                    tryVerify(function () {
                        song = backend.songsManager.activeSongModel
                        return song && song.slot === 1 && song.initialized
                    }, 10000, "the song's footswitches")
                }
                var footswitches = findChild(songs, "songFootswitches")
                // Not the one chosen, whose click changes nothing.
                var last = footswitches.currentIndex === 5 ? 4 : 5
                var footswitch = findChild(songs, "songFootswitch_" + last)
                waitForLayout(footswitch)
                return { item: footswitch, view: songs, sends: [], chosen: footswitches, row: last }
            }
            // fileRow
            irs.visible = true
            tryVerify(function () { return backend.device.isConnected }, 30000, "connected")
            scriptedPeer.sendUserIRList(["Hall"])
            tryCompare(findChild(irs, "irListView"), "count", 1, 20000)
            var chooser = findChild(irs, "irFilesChooser")
            chooser.startFolder = backend.localFileUrl(testCase.irFolder())
            var button = findChild(irs, "importIRsButton")
            tryCompare(button, "enabled", true, 20000)
            mouseClick(button)
            tryCompare(chooser, "opened", true, 5000)
            tryCompare(chooser.fallbackDialog, "visible", true, 5000)
            var files = findChild(chooser.fallbackDialog, "fileChooserFiles")
            tryVerify(function () { return files && files.count === 20 }, 10000, "the folder's files are listed")
            return { item: rowPast(files, "fileRow_"), view: chooser.fallbackDialog, list: files, sends: [] }
        }
        function openCloud() {
            if (!scene.cloudScreen) {
                // The screen asks for the featured presets as it opens.
                cloudServices.addPresets("featured", 30)
                scene.cloudScreen = cloudComponent.createObject(scene)
            }
            scene.cloudScreen.visible = true
            return scene.cloudScreen
        }
        // The first row (not the current one, and one that `wanted` takes) below the rows `list` shows at its top,
        // scrolled to.
        function rowPast(list, prefix, wanted) {
            var found = -1
            tryVerify(function () {
                list.contentY = list.originY
                for (var r = 0; r < list.count; ++r) {
                    var item = findItem(list, prefix + r)
                    if (item && r !== list.currentIndex && item.mapToItem(list, 0, 0).y + item.height > list.height
                            && (!wanted || wanted(item))) {
                        found = r
                        return true
                    }
                }
                return false
            }, 10000, "a row of " + list.objectName + " lies below its foot")
            list.positionViewAtIndex(found, ListView.Contain)
            waitForLayout(list)
            return findItem(list, prefix + found)
        }
        property string irFolderMade: ""
        function irFolder() {
            if (irFolderMade === "") {
                irFolderMade = viewTest.makeFolder("press rows")
                for (var n = 0; n < 20; ++n)
                    verify(viewTest.writeImpulseResponse(irFolderMade + "/Room " + (n < 10 ? "0" : "") + n + ".wav"))
            }
            return irFolderMade
        }

        function test_pointerScrollsNothing_data() {
            var rows = []
            var names = ["blockTile", "presetRow", "cloudPresetRow", "backupRow", "fileRow", "songFootswitch"]
            for (var shown = 0; shown < 2; ++shown) {
                for (var n = 0; n < names.length; ++n)
                    rows.push({ tag: names[n] + (shown ? "_inPart" : "_whole"), name: names[n], inPart: shown === 1 })
            }
            return rows
        }
        // A press held still on an item, its click and (on a block) its drag leave the view where it stands: the item
        // stays under the pointer, shown whole or in part. Only the click's own request reaches the device.
        function test_pointerScrollsNothing(data) {
            verify(scriptedPeer, "the scripted peer")
            scene.width = 1100
            scene.height = 700
            path.height = Qt.binding(function () { return Math.round(editorStage.height * 0.45) })
            detail.height = Qt.binding(function () { return editorStage.height - path.height })
            presetList.height = Theme.rowHeight * 3.5
            songs.height = Qt.binding(function () { return scene.height })
            var found = findItemOf(data.name)
            var flick = place(found, data.inPart)
            // What the view does of its new size is done before the press.
            waitForRendering(scene)
            var contentX = flick.contentX
            var contentY = flick.contentY
            var sent = scriptedPeer.deviceCommands().length
            // What the editor reads of a block it shows (the names of its defaults) changes nothing.
            var commandsSince = function (count) {
                return testCase.commandsSince(count).filter(function (c) { return !/^\w+Request /.test(c) })
            }

            var item = found.item
            var at = item.mapToItem(scene, item.width / 2, data.inPart ? item.height / 3 : item.height / 2)
            at = Qt.point(Math.round(at.x), Math.round(at.y))
            mousePress(scene, at.x, at.y)
            mouseMove(scene, at.x, at.y + 1)
            waitForRendering(scene)
            waitForLayout(item)
            if (found.node)
                compare(BlockSelection.node, found.node, "the press selects the block")
            compare(flick.contentY, contentY, "the press scrolled nothing under the pointer")
            compare(flick.contentX, contentX, "the press scrolled nothing sideways")
            compare(commandsSince(sent), [], "the press sent nothing")
            saveWindowScreenshot(scene, "pointer_press_" + data.tag)
            mouseRelease(scene, at.x, at.y + 1)
            waitForRendering(scene)
            waitForLayout(item)
            compare(flick.contentY, contentY, "the click scrolled nothing under the pointer")
            compare(flick.contentX, contentX, "the click scrolled nothing sideways")
            if (found.list)
                compare(found.list.currentIndex, Number(item.objectName.split("_").pop()), "the row clicked is current")
            if (found.chosen)
                tryCompare(found.chosen, "currentIndex", found.row, 5000)
            for (var w = 0; w < found.sends.length; ++w) {
                var wanted = found.sends[w]
                tryVerify(function () { return commandsSince(sent).filter(function (c) { return c.indexOf(wanted) === 0 }).length === 1 },
                          10000, "the click asked for " + wanted + ": " + commandsSince(sent).join(" | "))
            }
            if (found.node) {
                // What the press had sent would be at the device before a change asked after it.
                var isMarker = sendMarker()
                tryVerify(function () { return commandsSince(sent).filter(isMarker).length > 0 }, 10000, "the marker")
                compare(commandsSince(sent).length, 1, "the click sent nothing: " + commandsSince(sent).join(" | "))
            } else if (found.sends.length === 0) {
                compare(commandsSince(sent), [], "the click sent nothing")
            }
            compare(flick.contentY, contentY, "nothing scrolled after the click")

            if (found.node) {
                // The block's drag starts at the editor's drag distance, and moving it scrolls nothing either.
                var dragArea = findItem(item, "blockDragArea")
                var distance = Qt.styleHints.startDragDistance
                sent = scriptedPeer.deviceCommands().length
                mousePress(scene, at.x, at.y)
                mouseMove(scene, at.x + Math.round(distance / 2), at.y + 1)
                mouseMove(scene, at.x + distance - 2, at.y + 1)
                verify(!dragArea.drag.active, "a move short of the drag distance is no drag")
                for (var step = 1; step <= 6; ++step)
                    mouseMove(scene, at.x + distance - 2 + step * 5, at.y + 1 + step * 3)
                verify(dragArea.drag.active, "a move past the drag distance drags the block")
                compare(flick.contentY, contentY, "the drag scrolled nothing")
                saveScreenshot(scene, "pointer_drag_" + data.tag)
                // Let go in its own place: the block stays.
                mouseMove(scene, at.x, at.y + 1)
                mouseRelease(scene, at.x, at.y + 1)
                waitForLayout(item)
                compare(flick.contentY, contentY, "the drop scrolled nothing")
                compare(commandsSince(sent), [], "a block let go in its own place moves nothing")
            }
        }

        // The lanes get shorter while a block is held pressed (the block's controls take room): the block stays
        // under the pointer until it is let go, and its lane is brought into view then.
        function test_lanesMadeShorterWaitForTheRelease() {
            scene.width = 1100
            scene.height = 700
            path.height = Qt.binding(function () { return Math.round(editorStage.height * 0.45) })
            detail.height = Qt.binding(function () { return editorStage.height - path.height })
            var found = findItemOf("blockTile")
            var flick = place(found, false)
            var item = found.item
            // The block's foot at the lanes' foot, as a player scrolls to it.
            flick.contentY = Math.max(0, item.mapToItem(flick.contentItem, 0, 0).y + item.height - flick.height)
            waitForRendering(scene)
            var at = item.mapToItem(scene, item.width / 2, item.height / 3)
            at = Qt.point(Math.round(at.x), Math.round(at.y))
            var contentY = flick.contentY
            mousePress(scene, at.x, at.y)
            compare(BlockSelection.node, found.node, "the press selects the block")
            // The lanes lose a third of the block's height: it no longer shows whole.
            path.height = path.height - Math.round(item.height / 3)
            waitForLayout(item)
            waitForRendering(scene)
            mouseMove(scene, at.x, at.y + 1)
            waitForRendering(scene)
            compare(flick.contentY, contentY, "the held block stays under the pointer")
            verify(item.mapToItem(flick, 0, 0).y + item.height > flick.height, "the block shows in part now")
            mouseRelease(scene, at.x, at.y + 1)
            tryVerify(function () {
                var now = item.mapToItem(flick, 0, 0)
                return now.y >= -0.5 && now.y + item.height <= flick.height + 0.5
            }, 5000, "once let go, the selected block is brought into view")
            saveScreenshot(scene, "lanes_shorter_after_release")
        }

        function test_keyboardBringsIntoView_data() {
            return [{ tag: "presetRow", name: "presetRow" }, { tag: "cloudPresetRow", name: "cloudPresetRow" },
                    { tag: "fileRow", name: "fileRow" }]
        }
        // The arrow keys that move the current row onto one out of view scroll it into view; a wheel step scrolls
        // the list and asks nothing of the device.
        function test_keyboardBringsIntoView(data) {
            scene.width = 1100
            scene.height = 700
            var found = findItemOf(data.name)
            var list = found.list
            var flick = place(found, true)
            var sent = scriptedPeer.deviceCommands().length
            var contentY = flick.contentY
            mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
            tryVerify(function () { return flick.contentY > contentY }, 5000, "the wheel scrolls the list")
            compare(commandsSince(sent).filter(function (c) { return c.indexOf("load") === 0 }), [],
                    "the wheel loads nothing")
            flick.contentY = 0
            var first = -1
            for (var r = 0; r < list.count && first < 0; ++r) {
                var rowItem = findItem(list, (data.name === "fileRow" ? "fileRow_" : data.name === "presetRow"
                                              ? "presetRow_" : "cloudPresetRow_") + r)
                if (rowItem && rowItem.mapToItem(list, 0, 0).y + rowItem.height > list.height)
                    first = r
            }
            verify(first > 0, "a row lies past the list's foot")
            list.forceActiveFocus()
            list.currentIndex = first - 1
            waitForLayout(list)
            var before = list.contentY
            keyClick(Qt.Key_Down)
            tryCompare(list, "currentIndex", first)
            tryVerify(function () {
                var shown = list.currentItem.mapToItem(list, 0, 0)
                return shown.y >= -0.5 && shown.y + list.currentItem.height <= list.height + 0.5
            }, 5000, "the row the keyboard moved to is brought into view")
            verify(list.contentY > before, "the list scrolled to it")
            saveWindowScreenshot(scene, "keyboard_step_" + data.tag)
        }
    }
}
