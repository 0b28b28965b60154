import QtQuick 2.15
import QtTest 1.15
import com.quarne.Parameters 1.0
import ViewTests 1.0
import Singletones 1.0
import SignalPathView 1.0
import DetailedView 1.0

// A knob's turn and a block's bypass flip show at once and stay: the device library drops the device's report
// of a change made here, so nothing confirms them. The device's refusal (its preset error 3, which the peer
// sends when told) takes back every change made since the device's last report, at once, with "The device
// refused the change" where the user acted. Against the simulated device, which takes and echoes every
// change, they stay.
ViewTestCase {
    id: testCase
    name: "ParameterRefusals"
    visible: true
    width: 1200
    height: 900

    readonly property string boost: "ACD_Boost"
    readonly property string delay: "ACD_BoilerPlateMono"
    // The device's preset error for a refused parameter change.
    readonly property int changeParameterFailed: 3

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

    SignalSpy {
        id: reports
        target: backend.signalChain
        signalName: "parameterUpdateReceived"
    }

    function cleanup() {
        BlockSelection.node = null
    }

    function nodeJson(unit) {
        return '{"nodeId":"' + unit + '","nodeType":"dspUnit","QuarneId":"' + unit
                + '","dspUnitParameters":{"bypass":false,"bypassType":"Post"}}'
    }
    function group() { return backend.signalChain.guitarGroupModelForIndex(0) }
    function lane() { return findItem(path, "guitarLane0") }
    function tileOf(unit) { return findItem(lane(), "block_G1$" + unit) }
    function commandsSince(count) { return scriptedPeer.deviceCommands().slice(count) }
    function waitForChange(count, nodeId, parameterId) {
        tryVerify(function () {
            return commandsSince(count).some(function (c) {
                return c.indexOf("changeParameter ") === 0 && c.indexOf(" nodeId=" + nodeId + " ") > 0
                        && c.indexOf(" parameterId=" + parameterId + " ") > 0
            })
        }, 10000, "a change of " + parameterId + " reached the device")
    }

    // Loads a first guitar group of the boost and a delay and selects the block of `unit` by a click.
    function loadAndSelect(unit) {
        tryVerify(function () { return backend.device.isConnected }, 30000, "the simulated device connects")
        nodePeer.sendProductProfile({ "combos": ["ACD_KV30Brilliant"], "vexabox": [boost], "delay": [delay] })
        var preset = nodePeer.demoPreset()
        var start = preset.indexOf('"G1":[')
        var end = preset.indexOf('],"G2"')
        verify(start > 0 && end > start, "the demo preset's first group is where expected")
        loads.clear()
        nodePeer.sendPreset(preset.substring(0, start) + '"G1":[' + nodeJson(boost) + "," + nodeJson(delay)
                            + preset.substring(end))
        tryVerify(function () {
            var g = group()
            return loads.count > 0 && g !== null && g.size === 2 && g.nodeModelForIndex(1).quarneId === delay
        }, 20000, "the chain holds the boost and the delay")
        tryVerify(function () { return tileOf(unit) !== null }, 10000, "the block is shown")
        waitForRendering(path)
        var tile = tileOf(unit)
        mouseClick(tile, tile.width / 2, tile.height / 2 + 10)
        tryVerify(function () { return BlockSelection.node !== null && BlockSelection.node.quarneId === unit })
        waitForRendering(detail)
        return BlockSelection.node
    }

    // The knobs of the selected block with their controls, once the view shows them.
    function knobs() {
        var found = []
        tryVerify(function () {
            found = []
            var params = BlockSelection.node.parametersModel.regularParameters
            for (var i = 0; i < params.length; ++i) {
                if (!(params[i] instanceof KnobParameter))
                    continue
                var control = findItem(detail, "parameter_" + params[i].parameterId)
                if (control && control.item)
                    found.push({ parameter: params[i], control: control.item })
            }
            return found.length >= 2
        }, 10000, "the block shows two knobs")
        waitForRendering(detail)
        return found
    }

    // Turns a knob by a vertical drag, whichever way leaves room.
    // Turns the knob by a drag, and returns once every change of the turn has reached the device: a
    // device's answer sent before the last of them would be an answer to a part of the turn only.
    function turn(knob) {
        var dial = findItem(knob.control, "knobMouseArea")
        verify(dial !== null)
        var parameter = knob.parameter
        var sent = scriptedPeer.deviceCommands().length
        var moves = 0
        var count = function () { ++moves }
        parameter.positionChanged.connect(count)
        var dy = parameter.normalizedPosition(parameter.position) < 0.5 ? -60 : 60
        mousePress(dial, dial.width / 2, dial.height / 2)
        for (var step = 1; step <= 6; ++step)
            mouseMove(dial, dial.width / 2, dial.height / 2 + dy * step / 6)
        mouseRelease(dial, dial.width / 2, dial.height / 2 + dy)
        parameter.positionChanged.disconnect(count)
        tryVerify(function () {
            return commandsSince(sent).filter(function (c) {
                return c.indexOf("changeParameter ") === 0 && c.indexOf(" parameterId=" + parameter.parameterId + " ") > 0
            }).length >= moves
        }, 10000, "every change of the turn reached the device")
    }

    // Moves a knob of the delay other than `turned` to an end of its range by a wire value, which the device
    // reports back as its word: once the knob shows it, the device's answers to everything sent before are
    // in too.
    function awaitDeviceAnswers(turned) {
        var node = group().nodeModelForIndex(1)
        var other = null
        var params = node.parametersModel.regularParameters
        for (var i = 0; other === null && i < params.length; ++i) {
            if (params[i] instanceof KnobParameter && params[i] !== turned)
                other = params[i]
        }
        verify(other !== null, "the delay has another knob")
        var target = other.position === other.minPosition ? other.maxPosition : other.minPosition
        var wire = other.wireValueOfTypedValue(String(target))
        verify(wire !== undefined && wire !== null, "a wire value for " + target)
        other.setWireValue(node.nodeId, wire)
        tryCompare(other, "position", target, 10000, "the device reported the wire change of " + other.parameterId)
    }

    function noteOf(knob) { return findItem(knob.control, "parameterNote") }

    function test_refusedTurnGoesBackWithTheNote() {
        loadAndSelect(delay)
        var found = knobs()
        var knob = found[0]
        var parameter = knob.parameter
        var before = parameter.position
        var beforeText = parameter.displayText
        var placeBefore = knob.control.mapToItem(stage, 0, 0)
        var otherPlace = found[1].control.mapToItem(stage, 0, 0)
        var sent = scriptedPeer.deviceCommands().length
        turn(knob)
        tryVerify(function () { return parameter.position !== before }, 5000, "the knob moved")
        waitForChange(sent, delay, parameter.parameterId)
        verify(!noteOf(knob).visible)
        var requests = scriptedPeer.deviceCommands().length

        scriptedPeer.sendPresetError(changeParameterFailed)
        tryCompare(parameter, "position", before, 5000)
        compare(parameter.displayText, beforeText)
        compare(findItem(knob.control, "knobValue").text, beforeText)
        var note = noteOf(knob)
        verify(note.visible, "the knob says the device refused the turn")
        compare(findItem(note, "parameterNoteText").text, "The device refused the change")
        verify(!noteOf(found[1]).visible, "the knob not turned says nothing")
        compare(commandsSince(requests), [], "going back asks the device for nothing")
        waitForRendering(stage)
        var placeAfter = knob.control.mapToItem(stage, 0, 0)
        compare(placeAfter.x, placeBefore.x, "the knob did not move")
        compare(placeAfter.y, placeBefore.y)
        compare(found[1].control.mapToItem(stage, 0, 0).y, otherPlace.y, "its row did not move")
        saveScreenshot(stage, "detailed_knob_refused")

        // The next turn takes the note away, and stays.
        sent = scriptedPeer.deviceCommands().length
        turn(knob)
        tryVerify(function () { return parameter.position !== before }, 5000, "the knob moved again")
        verify(!noteOf(knob).visible)
        waitForChange(sent, delay, parameter.parameterId)
        var turned = parameter.position
        awaitDeviceAnswers(parameter)
        compare(parameter.position, turned, "the device took the turn: it stays")
        verify(!noteOf(knob).visible)
    }

    function test_turnTheDeviceTakesStays() {
        loadAndSelect(delay)
        var found = knobs()
        var knob = found[0]
        var parameter = knob.parameter
        var before = parameter.position
        var sent = scriptedPeer.deviceCommands().length
        turn(knob)
        tryVerify(function () { return parameter.position !== before }, 5000, "the knob moved")
        var turned = parameter.position
        var turnedText = parameter.displayText
        waitForChange(sent, delay, parameter.parameterId)
        awaitDeviceAnswers(parameter)
        compare(parameter.position, turned)
        compare(findItem(knob.control, "knobValue").text, turnedText)
        verify(!noteOf(knob).visible)
        compare(knob.control.opacity, 1, "nothing is drawn pending")
        saveScreenshot(stage, "detailed_knob_taken")
    }

    // A flip by the toolbar's button, the detailed view's button or the tile's light: the note shows where
    // it was asked.
    function test_refusedFlipGoesBackWithTheNote_data() {
        return [ { tag: "toolbar", button: "bypassButton", note: "toolbarNote" },
                 { tag: "detailed view", button: "detailBypassButton", note: "detailBypassNote" },
                 { tag: "tile", button: "bypassLight", note: "laneNote" } ]
    }
    function test_refusedFlipGoesBackWithTheNote(data) {
        var node = loadAndSelect(boost)
        var bypass = node.parametersModel.bypass
        verify(!bypass.toggled)
        var button = data.tag === "tile" ? findItem(tileOf(boost), data.button)
                                         : findItem(data.tag === "toolbar" ? path : detail, data.button)
        verify(button !== null)
        var note = findItem(data.tag === "tile" ? lane() : (data.tag === "toolbar" ? path : detail), data.note)
        verify(note !== null)
        var sent = scriptedPeer.deviceCommands().length
        mouseClick(button)
        tryCompare(bypass, "toggled", true, 5000)
        waitForChange(sent, boost, "bypass")

        scriptedPeer.sendPresetError(changeParameterFailed)
        tryCompare(bypass, "toggled", false, 5000)
        tryCompare(note, "text", "The device refused the change", 5000)
        verify(note.visible)
        verify(!findItem(tileOf(boost), "bypassedText").visible, "the tile shows the block as the device has it")
        saveScreenshot(stage, "bypass_refused_" + data.tag.replace(" ", "_"))

        // A flip the device takes stays.
        sent = scriptedPeer.deviceCommands().length
        mouseClick(button)
        tryCompare(bypass, "toggled", true, 5000)
        waitForChange(sent, boost, "bypass")
        awaitDeviceAnswers(null)
        verify(bypass.toggled, "the device took the flip: it stays")
        verify(!note.visible || note.text === "", "a new flip clears the note")
        mouseClick(button)
        tryCompare(bypass, "toggled", false, 5000)
    }
}
