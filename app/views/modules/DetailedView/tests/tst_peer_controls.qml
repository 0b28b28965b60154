import QtQuick 2.15
import QtTest 1.15
import com.quarne.Parameters 1.0
import ViewTests 1.0
import Singletones 1.0
import SignalPathView 1.0
import DetailedView 1.0

// Every kind of control of the detailed view, driven by mouse and keyboard against the simulated device
// behind the scripted peer (which offers the units and loads the chain): each change reaches the device as
// a parameter change of the selected block, and the view shows what the device reports back.
ViewTestCase {
    id: testCase
    name: "DetailedControls"
    visible: true
    width: 1200
    height: 900

    readonly property string boost: "ACD_Boost"
    readonly property string cabAmp: "ACD_KV30BrilliantCabIR"
    readonly property string userIR: "ACD_UserIRZQV"
    readonly property string delay: "ACD_BoilerPlateMono"
    readonly property string otherDelay: "ACD_BoilerPlateStereo"
    // The preset loadAndSelect loaded, as the device holds it.
    property string loadedPreset: ""

    Item {
        id: stage
        width: testCase.width
        height: testCase.height
        SignalPathView {
            id: path
            width: parent.width
            height: 440
        }
        DetailedView {
            id: detail
            y: 440
            width: parent.width
            height: parent.height - 440
        }
    }

    SignalSpy {
        id: loads
        target: backend.signalChain
        signalName: "signalChainLoaded"
    }

    function nodeJson(unit, parameters) {
        var p = parameters || '"bypass":false,"bypassType":"Post"'
        return '{"nodeId":"' + unit + '","nodeType":"dspUnit","QuarneId":"' + unit + '","dspUnitParameters":{' + p + '}}'
    }
    function group() { return backend.signalChain.guitarGroupModelForIndex(0) }
    function tileOf(unit) { return findItem(findItem(path, "guitarLane0"), "block_G1$" + unit) }
    function commandsSince(count) { return scriptedPeer.deviceCommands().slice(count) }
    // The parameter changes of `parameterId` on the node `nodeId` sent since `count`.
    function changesSince(count, nodeId, parameterId) {
        return commandsSince(count).filter(function (c) {
            return c.indexOf("changeParameter ") === 0 && c.indexOf(" nodeId=" + nodeId + " ") > 0
                    && c.indexOf(" parameterId=" + parameterId + " ") > 0
        })
    }
    function waitForChange(count, nodeId, parameterId) {
        var found = []
        tryVerify(function () { found = changesSince(count, nodeId, parameterId); return found.length > 0 }, 10000,
                  "a change of " + parameterId + " reached the device")
        return found[found.length - 1]
    }

    // Loads a first guitar group of the units and selects the block of `selected` by a click.
    function loadAndSelect(units, selected, parameters) {
        tryVerify(function () { return backend.device.isConnected }, 30000, "the simulated device connects")
        nodePeer.sendProductProfile({ "combos": ["ACD_KV30Brilliant", cabAmp], "vexabox": [boost],
                                      "delay": [delay, otherDelay], "IR": [userIR],
                                      "eq": [backend.signalChain.parametricEq5QuarneId] })
        var nodes = units.map(function (u) { return nodeJson(u, parameters ? parameters[u] : undefined) })
        loads.clear()
        loadedPreset = demoPresetWithFirstGroup(nodes)
        nodePeer.sendPreset(loadedPreset)
        tryVerify(function () {
            var g = group()
            return loads.count > 0 && g !== null && g.size === units.length
                    && g.nodeModelForIndex(units.length - 1).quarneId === units[units.length - 1]
        }, 20000, "the chain holds " + units.join(", "))
        tryVerify(function () { return tileOf(selected) !== null }, 10000, "the block is shown")
        waitForRendering(path)
        var tile = tileOf(selected)
        mouseClick(tile, tile.width / 2, tile.height / 2 + 10)
        tryVerify(function () { return BlockSelection.node !== null && BlockSelection.node.quarneId === selected })
        waitForRendering(detail)
        return BlockSelection.node
    }
    function control(parameterId) {
        var c = null
        tryVerify(function () { c = findItem(detail, "parameter_" + parameterId); return c !== null && c.item !== null },
                  10000, "the view shows " + parameterId)
        return c
    }
    // Scrolls the detailed view until `item` is in sight, so that the mouse reaches it.
    function reveal(item) {
        var flick = findItem(detail, "detailFlickable")
        var p = item.mapToItem(flick.contentItem, 0, 0)
        flick.contentY = Math.max(0, Math.min(p.y - Theme.spacing, flick.contentHeight - flick.height))
        waitForRendering(detail)
    }
    // Opens the choice list of `choiceItem` by a click and picks the entry `steps` rows below the current
    // one with the keyboard.
    function pickByKeys(choiceItem, steps) {
        var combo = findItem(choiceItem, "choiceCombo")
        reveal(combo)
        mouseClick(combo)
        tryVerify(function () { return combo.popup.opened }, 5000, "the list opens")
        for (var i = 0; i < Math.abs(steps); ++i)
            keyClick(steps > 0 ? Qt.Key_Down : Qt.Key_Up)
        keyClick(Qt.Key_Return)
        tryVerify(function () { return !combo.popup.visible }, 5000, "the list closes")
        return combo
    }

    function cleanup() {
        scriptedPeer.releaseHolds()
        releaseWatches()
        BlockSelection.node = null
    }

    // A choice list and a two-position switch of a drive.
    function test_choiceAndSwitch() {
        var node = loadAndSelect([boost], boost)
        var mode = control("mode")
        var parameter = mode.parameter
        compare(parameter.selectedIndex, 0)
        var sent = scriptedPeer.deviceCommands().length
        var combo = pickByKeys(mode.item, 2)
        var change = waitForChange(sent, node.nodeIdAsString.split("$")[1], "mode")
        verify(change.indexOf("groupId=G1") > 0, change)
        tryCompare(parameter, "selectedIndex", 2, 5000)
        tryCompare(combo, "displayText", "Mid", 5000)

        var bright = control("bright")
        verify(bright.item.objectName === "switch", "the bright control is a switch")
        var before = bright.parameter.position
        sent = scriptedPeer.deviceCommands().length
        var segment = findItem(bright.item, "switchSegment" + (1 - before))
        reveal(segment)
        mouseClick(segment)
        waitForChange(sent, boost, "bright")
        tryCompare(bright.parameter, "position", 1 - before, 5000)
        // The keyboard moves it back.
        sent = scriptedPeer.deviceCommands().length
        keyClick(before === 0 ? Qt.Key_Left : Qt.Key_Right)
        waitForChange(sent, boost, "bright")
        tryCompare(bright.parameter, "position", before, 5000)
        keyClick(before === 0 ? Qt.Key_Right : Qt.Key_Left)
        tryCompare(bright.parameter, "position", 1 - before, 5000)
        saveScreenshot(stage, "detailed_choice_and_switch")
    }

    // The block toolbar: bypass, add after and replace, each as the device gets it.
    function test_blockToolbar() {
        var node = loadAndSelect([boost, delay], boost)
        var bypass = node.parametersModel.bypass
        verify(!bypass.toggled)
        var sent = scriptedPeer.deviceCommands().length
        var button = findItem(path, "bypassButton")
        compare(button.text, "On")
        mouseClick(button)
        waitForChange(sent, boost, "bypass")
        tryCompare(bypass, "toggled", true, 5000)
        tryCompare(button, "text", "Off", 5000)
        verify(findItem(tileOf(boost), "bypassedText").visible, "the tile shows the block bypassed")
        saveScreenshot(path, "toolbar_bypassed")
        mouseClick(button)
        tryCompare(bypass, "toggled", false, 5000)

        // Add after: the library opens for the place behind the block.
        var nodeSent = nodePeer.nodeCommands().length
        mouseClick(findItem(path, "addAfterButton"))
        var library = findItem(path, "blockLibrary")
        tryVerify(function () { return library.visible })
        compare(path.libraryMode, "add")
        compare(path.targetPosition, 1)
        chooseInLibrary(library, "Delay", otherDelay)
        var insert = ""
        tryVerify(function () {
            insert = nodePeer.nodeCommands().slice(nodeSent).filter(function (c) { return c.indexOf("insert G1,") === 0 })[0] || ""
            return insert !== ""
        }, 10000, "the insertion reached the device")
        verify(insert.indexOf(otherDelay) > 0, insert)

        // Replace: the selected block's unit is swapped for the chosen one.
        nodeSent = nodePeer.nodeCommands().length
        mouseClick(findItem(path, "replaceButton"))
        tryVerify(function () { return library.visible && path.libraryMode === "replace" })
        chooseInLibrary(library, "Delay", otherDelay)
        tryVerify(function () {
            return nodePeer.nodeCommands().slice(nodeSent).indexOf("replace G1," + boost + "," + otherDelay) >= 0
        }, 10000, "the replacement reached the device")
        saveScreenshot(path, "toolbar_replace")
    }

    // The preset loaded again while a block is selected: the selection goes with the old blocks and the
    // detailed view empties without an error in the log.
    function test_presetReloadedWithABlockSelected() {
        viewTest.clearViewWarnings()
        loadAndSelect([boost, delay], delay)
        tryVerify(function () { var grid = findItem(detail, "regularParameters"); return grid !== null && grid.visible },
                  10000, "the delay's controls are shown")
        loadAndSelect([boost, delay], boost)
        compare(viewTest.viewWarnings(), [], "selecting blocks")
        loads.clear()
        nodePeer.sendPreset(nodePeer.demoPreset())
        tryVerify(function () { return loads.count > 0 }, 20000, "the preset is loaded again")
        tryCompare(BlockSelection, "node", null, 5000)
        tryVerify(function () { return findItem(detail, "noBlockText").visible }, 5000, "the view says no block is selected")
        waitForRendering(stage)
        compare(viewTest.viewWarnings(), [], "the reload")
        saveScreenshot(stage, "detailed_preset_reloaded")
    }

    function chooseInLibrary(library, category, unit) {
        var names = backend.device.categoryNodesLoader.categoryNames
        // The library is built when first opened: its category rows come with its first layout.
        var categoryRow = null
        tryVerify(function () { categoryRow = findItem(library, "category_" + names.indexOf(category)); return categoryRow !== null },
                  5000, "the library lists its categories")
        tryVerify(function () { return categoryRow.height > 0 && findItem(library, "blockList").height > 0 }, 5000,
                  "the library is laid out")
        mouseClick(categoryRow)
        var row = null

        tryVerify(function () { row = findItem(library, "libraryRow_" + unit); return row !== null }, 10000,
                  "the category lists " + unit)
        mouseClick(row, row.width / 3, row.height / 2)
        var choose = findItem(library, "chooseBlockButton")
        tryVerify(function () { return choose.enabled }, 5000, "the selection rules allow " + unit)
        mouseClick(choose)
        tryVerify(function () { return !library.visible })
    }

    // A cabinet chosen here shows through the device library's own echo. The device refuses it (its preset
    // error 3, which names no parameter) and answers the editor's request for the current preset with the
    // preset it holds: the cabinet, its list and the block's drawing go back, and the list says "The device
    // refused the change" until the next choice.
    function test_aRefusedCabinetGoesBackAndSaysSo() {
        var node = loadAndSelect([cabAmp], cabAmp)
        var cabinet = node.parametersModel.cab1ParametersModel.cabinet
        verify(cabinet !== null, "the amp has a first cabinet")
        showDetailPage(detail, "cabinet")
        var editor = findItem(detail, "cabinetEditor1")
        var choice = findItem(editor, "cabinetChoice")
        var note = findItem(choice, "parameterNote")
        verify(note !== null, "the cabinet list has its note")
        compare(note.visible, false)
        var before = cabinet.currentCabinetId
        var image = node.staticSeriesNodeImage
        var category = node.nodeVisualCategory
        var sent = scriptedPeer.deviceCommands().length
        // A device that refuses the choice neither takes nor echoes it.
        scriptedPeer.leaveParameterChangesToTheTest(true)
        var combo = pickByKeys(choice, 1)
        waitForChange(sent, cabAmp, "cabsimid")
        scriptedPeer.leaveParameterChangesToTheTest(false)
        tryVerify(function () { return cabinet.currentCabinetId !== before }, 5000, "the cabinet shows the choice")
        var asked = scriptedPeer.deviceCommands().length
        scriptedPeer.sendPresetError(3)
        tryVerify(function () {
            return commandsSince(asked).some(function (c) { return c.indexOf("currentPresetDataRequest") === 0 })
        }, 10000, "the editor asks the device for the current preset")
        compare(note.visible, false, "nothing is said before the answer")
        nodePeer.sendPreset(loadedPreset)
        tryCompare(cabinet, "currentCabinetId", before, 10000)
        tryCompare(note, "visible", true, 5000)
        compare(findItem(note, "parameterNoteText").text, "The device refused the change")
        compare(combo.currentIndex, cabinet.supportedCabinets.blockListIndex(before), "the list shows the device's cabinet")
        compare(node.staticSeriesNodeImage, image, "the block is drawn with the device's cabinet")
        compare(node.nodeVisualCategory, category)
        compare(BlockSelection.node, node, "the block stays selected")
        waitForRendering(detail)
        saveScreenshot(stage, "detailed_cabinet_refused")
        sent = scriptedPeer.deviceCommands().length
        pickByKeys(choice, 1)
        waitForChange(sent, cabAmp, "cabsimid")
        compare(note.visible, false, "the next choice takes the note away")
    }

    // Returns once the editor has taken everything the device sent before: a report of the preset's name,
    // which comes after them.
    property int syncs: 0
    function takenInOrder() {
        var name = "Sync " + (++syncs)
        verify(scriptedPeer.sendDeviceText('presetMessage { currentPresetInfoChanged { displayName: "' + name + '" } }'))
        tryCompare(backend.signalChain, "presetName", name, 10000, "the device's reports so far are taken")
    }

    // A cabinet chosen here, or the second cabinet switched on or off, that the device refuses without taking
    // or echoing it first, and whose account of the preset then never comes: after the confirmation time the
    // control shows what was sent and says "Not confirmed by the device"; a late account is taken in place and
    // says that the device refused it.
    function test_aCabinetChangeWhoseAccountNeverComesIsSaid_data() {
        return [{ tag: "cabinet" }, { tag: "second cabinet on or off" }]
    }
    function test_aCabinetChangeWhoseAccountNeverComesIsSaid(data) {
        var node = loadAndSelect([cabAmp], cabAmp)
        holdWatches()
        var second = data.tag !== "cabinet"
        var cabModel = second ? node.parametersModel.cab2ParametersModel : node.parametersModel.cab1ParametersModel
        verify(cabModel !== null && cabModel.cabinet !== null, "the amp has the cabinet")
        showDetailPage(detail, second ? "cabinet2" : "cabinet")
        var editor = findItem(detail, second ? "cabinetEditor2" : "cabinetEditor1")
        var note = second ? findItem(editor, "cabinetEnabledNote") : findItem(findItem(editor, "cabinetChoice"), "parameterNote")
        verify(note !== null, "the control has its note")
        compare(note.visible, false)
        var parameterId = second ? "cabsim2enabled" : "cabsimid"
        var shown = function () { return second ? cabModel.enabled : cabModel.cabinet.currentCabinetId }
        var before = shown()
        var sent = scriptedPeer.deviceCommands().length
        scriptedPeer.leaveNextParameterChangeToTheTest()
        if (second) {
            var button = findItem(editor, "cabinetEnabledButton")
            reveal(button)
            mouseClick(button)
        } else {
            pickByKeys(findItem(editor, "cabinetChoice"), 1)
        }
        waitForChange(sent, cabAmp, parameterId)
        tryVerify(function () { return shown() !== before }, 5000, "the control shows the change")
        var sentValue = shown()
        var asked = scriptedPeer.deviceCommands().length
        scriptedPeer.sendPresetError(3)
        tryVerify(function () {
            return commandsSince(asked).some(function (c) { return c.indexOf("currentPresetDataRequest") === 0 })
        }, 10000, "the editor asks the device for the current preset")
        // The device library asks before the editor has heard of the refusal: the wait for the account
        // starts once the editor has taken it, which a report sent after it shows.
        takenInOrder()
        compare(note.visible, false, "nothing is said while the device may still answer")

        runOutWatches()
        tryCompare(note, "visible", true, 5000)
        compare(findItem(note, "parameterNoteText").text, "Not confirmed by the device")
        compare(shown(), sentValue, "the control shows what was sent")
        waitForRendering(detail)
        saveScreenshot(stage, "detailed_" + (second ? "second_cabinet_switch" : "cabinet") + "_not_confirmed")

        // The account comes late: taken in place, as one in time is. The block and its editor stay, and the
        // control shows the device's cabinet and says that the device refused the change.
        loads.clear()
        nodePeer.sendPreset(loadedPreset)
        tryVerify(function () { return shown() === before }, 10000, "the late account shows the device's cabinet")
        tryCompare(note, "visible", true, 5000)
        compare(findItem(note, "parameterNoteText").text, "The device refused the change")
        compare(loads.count, 0, "the late account builds no chain anew")
        compare(group().nodeModelForIndex(0), node, "the block is the one shown")
        compare(BlockSelection.node, node, "the block stays selected")
        var parameter = second ? cabModel.enableSwitch : cabModel.cabinet
        verify(!parameter.unconfirmed && parameter.refused)
        waitForRendering(detail)
        saveScreenshot(stage, "detailed_" + (second ? "second_cabinet_switch" : "cabinet") + "_refused_late")
    }

    // The cabinet editor of an amp with two cabinets: the cabinet, the microphone, the second cabinet and the
    // blend between them.
    function test_cabinetEditor() {
        var node = loadAndSelect([cabAmp], cabAmp)
        var cab1 = node.parametersModel.cab1ParametersModel
        verify(cab1 !== null && cab1.cabinet !== null, "the amp has a first cabinet")
        var editors = [findItem(detail, "cabinetEditor1"), findItem(detail, "cabinetEditor2")]
        verify(editors[0] !== null && !editors[0].visible, "the amp opens on its controls")
        showDetailPage(detail, "cabinet")
        verify(editors[0].visible && !editors[1].visible, "each cabinet has a page of its own")

        // The first cabinet: another cabinet from its list.
        var cabinet = cab1.cabinet
        var before = cabinet.currentCabinetId
        var sent = scriptedPeer.deviceCommands().length
        var choice = findItem(editors[0], "cabinetChoice")
        var combo = pickByKeys(choice, 1)
        waitForChange(sent, cabAmp, "cabsimid")
        tryVerify(function () { return cabinet.currentCabinetId !== before }, 5000, "the cabinet changed")
        compare(combo.currentIndex, cabinet.supportedCabinets.blockListIndex(cabinet.currentCabinetId))
        // The tile names the cabinet: by its whole name where that fits, else by its short one.
        var tileName = findItem(findItem(editors[0], "cabinetTile"), "blockName")
        verify(tileName.text === cabinet.currentCabinetNameLong || tileName.text === cabinet.currentCabinetNameShort,
               "the tile names the chosen cabinet: " + tileName.text)
        verify(tileName.text !== "" && tileName.text !== "?")

        // Its microphone.
        var mic = findItem(editors[0], "parameter_" + cab1.microphone.parameterId)
        var micBefore = cab1.microphone.selectedIndex
        sent = scriptedPeer.deviceCommands().length
        pickByKeys(mic.item, micBefore > 0 ? -1 : 1)
        waitForChange(sent, cabAmp, cab1.microphone.parameterId)
        tryVerify(function () { return cab1.microphone.selectedIndex !== micBefore }, 5000, "the microphone changed")
        compare(findItem(mic.item, "choiceCombo").displayText, cab1.microphone.values[cab1.microphone.selectedIndex])

        // The second cabinet: switched on, then blended.
        var cab2 = node.parametersModel.cab2ParametersModel
        verify(cab2 !== null, "the amp has a second cabinet")
        showDetailPage(detail, "cabinet2")
        verify(editors[1].visible && !editors[0].visible)
        var enable = findItem(editors[1], "cabinetEnabledButton")
        reveal(enable)
        var wasOn = cab2.enabled
        sent = scriptedPeer.deviceCommands().length
        mouseClick(enable)
        waitForChange(sent, cabAmp, "cabsim2enabled")
        tryCompare(cab2, "enabled", !wasOn, 5000)
        if (!cab2.enabled) {
            mouseClick(enable)
            tryCompare(cab2, "enabled", true, 5000)
        }
        compare(enable.text, "On")
        var blend = findItem(editors[1], "parameter_" + cab2.blend.parameterId)
        verify(blend !== null && blend.item !== null)
        reveal(blend)
        var blendBefore = cab2.blend.position
        sent = scriptedPeer.deviceCommands().length
        var dial = findItem(blend.item, "knobMouseArea")
        mouseWheel(dial, dial.width / 2, dial.height / 2, 0, cab2.blend.normalizedPosition(blendBefore) < 0.5 ? 120 : -120)
        waitForChange(sent, cabAmp, cab2.blend.parameterId)
        tryVerify(function () { return cab2.blend.position !== blendBefore }, 5000, "the blend moved")
        compare(findItem(blend.item, "knobValue").text, cab2.blend.displayText)
        saveScreenshot(stage, "detailed_cabinet_editor")
    }

    // The impulse-response editor: the speaker-impedance curve and a filter knob, and the response drawn.
    function test_impulseResponseEditor() {
        var node = loadAndSelect([userIR], userIR)
        verify(node.isIR)
        var ir = node.parametersModel.irParametersModel
        verify(ir !== null)
        var curve = findItem(detail, "irCurve")
        tryVerify(function () { return curve.visible && curve.points.length > 1 }, 5000, "the response is drawn")
        var sic = null
        tryVerify(function () { sic = findItem(detail, "sicChoice"); return sic !== null && sic.item !== null },
                  10000, "the view shows the speaker-impedance curve")
        var sicBefore = ir.sicId.selectedIndex
        verify(ir.sicId.values.length > 1, "there are curves to choose from")
        var sent = scriptedPeer.deviceCommands().length
        pickByKeys(sic.item, sicBefore > 0 ? -1 : 1)
        waitForChange(sent, userIR, ir.sicId.parameterId)
        tryVerify(function () { return ir.sicId.selectedIndex !== sicBefore }, 5000, "the curve changed")

        var hpf = control(ir.lowCutFilter.parameterId)
        reveal(hpf)
        var pointsBefore = JSON.stringify(curve.points)
        var before = ir.lowCutFilter.position
        sent = scriptedPeer.deviceCommands().length
        var dial = findItem(hpf.item, "knobMouseArea")
        for (var i = 0; i < 5; ++i)
            mouseWheel(dial, dial.width / 2, dial.height / 2, 0, 120)
        waitForChange(sent, userIR, ir.lowCutFilter.parameterId)
        tryVerify(function () { return ir.lowCutFilter.position > before }, 5000, "the low cut rose")
        compare(findItem(hpf.item, "knobValue").text, ir.lowCutFilter.value + " Hz")
        compare(ir.lowCutFilter.units, "Hz")
        tryVerify(function () { return JSON.stringify(curve.points) !== pointsBefore }, 5000, "the response follows")
        saveScreenshot(stage, "detailed_ir_editor")
    }

    // Dragging a parametric EQ handle moves its band's frequency and gain on the device.
    function test_parametricEqHandleDrag() {
        var eq = backend.signalChain.parametricEq5QuarneId
        var node = loadAndSelect([eq], eq)
        verify(node.isParametricEq)
        var curve = findItem(detail, "eqCurve")
        var band = null
        var handle = null
        // the last band with a gain (its handle lies above the others): it moves both ways
        for (var i = node.parametricEqModel.rowCount() - 1; i >= 0; --i) {
            var h = findItem(curve, "eqHandle" + i)
            if (h && h.band.gainParameter && h.band.frequencyParameter) {
                handle = h
                band = h.band
                break
            }
        }
        verify(handle !== null, "a band has a gain")
        waitForRendering(detail)
        var frequency = band.frequency
        var gain = band.gain
        var sent = scriptedPeer.deviceCommands().length
        var start = { x: handle.width / 2, y: handle.height / 2 }
        var dx = handle.x + handle.width / 2 < curve.width / 2 ? 80 : -80
        var dy = handle.y + handle.height / 2 > curve.height / 3 ? -40 : 40
        mousePress(handle, start.x, start.y)
        for (var step = 1; step <= 8; ++step)
            mouseMove(handle, start.x + dx * step / 8, start.y + dy * step / 8)
        mouseRelease(handle, start.x + dx, start.y + dy)
        waitForChange(sent, eq, band.frequencyParameter.parameterId)
        waitForChange(sent, eq, band.gainParameter.parameterId)
        tryVerify(function () { return dx > 0 ? band.frequency > frequency : band.frequency < frequency }, 5000,
                  "the frequency followed the drag")
        tryVerify(function () { return dy < 0 ? band.gain > gain : band.gain < gain }, 5000,
                  "the gain followed the drag")
        saveScreenshot(detail, "detailed_parametric_eq_drag")
    }
}
