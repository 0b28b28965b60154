import QtQuick 2.15
import QtTest 1.15
import com.quarne.Parameters 1.0
import ViewTests 1.0
import Singletones 1.0
import SignalPathView 1.0
import DetailedView 1.0

// Turning a knob of the selected block by mouse, against the simulated device (behind the
// scripted peer, which offers just the units a case needs): the parameter moves at once and
// the device gets the change. (The device library drops the device's report of it; the
// refusals are tst_peer_refusals.qml's.)
ViewTestCase {
    id: testCase
    name: "KnobTurn"
    visible: true
    width: 1200
    height: 800

    Item {
        id: stage
        width: 1200
        height: 800
        SignalPathView {
            id: path
            width: parent.width
            height: 360
        }
        DetailedView {
            id: detail
            y: 360
            width: parent.width
            height: 440
        }
    }

    SignalSpy {
        id: loads
        target: backend.signalChain
        signalName: "signalChainLoaded"
    }

    function cleanup() {
        BlockSelection.node = null
    }

    function firstBlock() {
        var lane = findItem(path, "guitarLane0")
        if (!lane)
            return null
        var node = backend.signalChain.guitarGroupModelForIndex(0).nodeModelForIndex(0)
        return node ? findItem(lane, "block_" + node.nodeIdAsString) : null
    }

    function firstKnob() {
        var grid = findItem(detail, "regularParameters")
        if (!grid)
            return null
        var params = BlockSelection.node.parametersModel.regularParameters
        for (var i = 0; i < params.length; ++i) {
            if (params[i] instanceof KnobParameter) {
                var control = findItem(grid, "parameter_" + params[i].parameterId)
                if (control && control.item)
                    return { parameter: params[i], control: control.item }
            }
        }
        return null
    }

    // Selects the amp of the demo preset and gives its first knob once the detailed view shows it.
    function showAmpKnob() {
        tryVerify(function () { return backend.device.isConnected }, 30000, "the simulated device connects")
        // The peer offers the amp of the demo preset alone and loads that preset again.
        nodePeer.sendProductProfile({ "combos": ["ACD_KV30Brilliant"] })
        loads.clear()
        nodePeer.sendPreset(nodePeer.demoPreset())
        // Wait until this load, not an earlier one, is shown: the demo preset holds the amp alone.
        tryVerify(function () {
            var second = backend.signalChain.guitarGroupModelForIndex(1)
            return loads.count > 0 && second !== null && second.size === 0
        }, 20000, "the demo preset is loaded")
        tryVerify(function () { return firstBlock() !== null }, 30000, "the chain shows its first block")
        var block = firstBlock()
        mouseClick(block, block.width / 2, block.height / 2 + 10)
        tryVerify(function () { return BlockSelection.node !== null })
        tryVerify(function () { return firstKnob() !== null }, 10000, "the block shows a knob")

        // The controls are placed when the scene is next laid out and drawn.
        waitForRendering(detail)
        return firstKnob()
    }

    // Whether a change of `parameter` reached the device since `count` commands had.
    function changeReachedDevice(parameter, count) {
        return scriptedPeer.deviceCommands().slice(count).some(function (c) {
            return c.indexOf("changeParameter ") === 0 && c.indexOf(" parameterId=" + parameter.parameterId + " ") > 0
        })
    }

    function test_turnKnobReachesDevice() {
        var found = showAmpKnob()
        var parameter = found.parameter
        var dial = findItem(found.control, "knobMouseArea")
        verify(dial !== null)
        var sent = scriptedPeer.deviceCommands().length
        var before = parameter.position
        var startNormalized = parameter.normalizedPosition(before)
        // Up turns the knob up, down turns it down: whichever way leaves room.
        var dy = startNormalized < 0.5 ? -60 : 60
        mousePress(dial, dial.width / 2, dial.height / 2)
        for (var step = 1; step <= 6; ++step)
            mouseMove(dial, dial.width / 2, dial.height / 2 + dy * step / 6)
        mouseRelease(dial, dial.width / 2, dial.height / 2 + dy)
        tryVerify(function () { return parameter.position !== before }, 5000, "the knob moved")
        var turned = parameter.position
        var valueText = findItem(found.control, "knobValue")
        compare(valueText.text, parameter.displayText)

        tryVerify(function () { return changeReachedDevice(parameter, sent) }, 10000, "the change reached the device")
        compare(parameter.position, turned)
        saveScreenshot(stage, "detailed_knob_turn")
    }

    // A double-click puts the knob back where a new block of the unit starts, and the device takes it.
    function test_doubleClickResetsKnob() {
        var found = showAmpKnob()
        var parameter = found.parameter
        var dial = findItem(found.control, "knobMouseArea")
        var reset = parameter.defaultPosition
        verify(reset > parameter.minPosition && reset < parameter.maxPosition, "the default lies inside the range")
        // Away from the default first, so that the reset has something to do.
        parameter.position = parameter.minPosition
        tryCompare(parameter, "position", parameter.minPosition)
        var sent = scriptedPeer.deviceCommands().length

        mouseDoubleClickSequence(dial, dial.width / 2, dial.height / 2)
        tryCompare(parameter, "position", reset, 5000)
        compare(findItem(found.control, "knobValue").text, parameter.displayText)
        compare(parameter.value, parameter.normalizedPositionToDisplayValue(parameter.normalizedPosition(reset)))
        tryVerify(function () { return changeReachedDevice(parameter, sent) }, 10000, "the reset reached the device")
        compare(parameter.position, reset)

        // The amp's other controls show their value texts: the gate's choice its selected text.
        var gate = BlockSelection.node.parametersModel.noiseGate
        verify(gate !== null)
        var gateControl = findItem(detail, "parameter_" + gate.parameterId)
        verify(gateControl !== null && gateControl.item !== null)
        verify(gate.values.length > 1)
        tryCompare(findItem(gateControl.item, "choiceCombo"), "displayText", gate.values[gate.selectedIndex])
        saveScreenshot(stage, "detailed_knob_reset")
    }

    // The same for a slider, on an amp with a graphic EQ: its bands start flat, in the middle of their range.
    function test_doubleClickResetsSlider() {
        tryVerify(function () { return backend.device.isConnected }, 30000, "the simulated device connects")
        var eqAmp = "ACD_MarkIIWClassA"
        nodePeer.sendProductProfile({ "combos": ["ACD_KV30Brilliant", eqAmp] })
        var node = '{"nodeId":"' + eqAmp + '","nodeType":"dspUnit","QuarneId":"' + eqAmp
                + '","dspUnitParameters":{"bypass":false,"bypassType":"Post","lowgeq":-9}}'
        var preset = nodePeer.demoPreset()
        verify(preset.indexOf('}}],"G2"') > 0, "the demo preset's first group ends where expected")
        loads.clear()
        nodePeer.sendPreset(preset.replace('}}],"G2"', '}},' + node + '],"G2"'))
        var group = null
        tryVerify(function () {
            group = backend.signalChain.guitarGroupModelForIndex(0)
            return loads.count > 0 && group !== null && group.size === 2
        }, 20000, "the chain holds both amps")
        var lane = null
        var block = null
        tryVerify(function () {
            lane = findItem(path, "guitarLane0")
            block = lane ? findItem(lane, "block_" + group.nodeModelForIndex(1).nodeIdAsString) : null
            return block !== null
        }, 10000, "the second amp is shown")
        waitForRendering(path)
        mouseClick(block, block.width / 2, block.height / 2 + 10)
        tryVerify(function () { return BlockSelection.node !== null && BlockSelection.node.quarneId === eqAmp })
        var control = null
        tryVerify(function () {
            control = findItem(findItem(detail, "sliderParameters"), "parameter_lowgeq")
            return control !== null && control.item !== null
        }, 10000, "the block shows its EQ sliders")
        waitForRendering(detail)
        var parameter = control.parameter
        var area = findItem(control.item, "sliderMouseArea")
        verify(area !== null)
        compare(parameter.defaultPosition, 0)
        // Away from the default first, so that the reset has something to do.
        parameter.position = parameter.minPosition
        tryCompare(parameter, "position", parameter.minPosition)
        var sent = scriptedPeer.deviceCommands().length

        // The presses of the double-click move the slider to the pointer; the double-click then resets it.
        mouseDoubleClickSequence(area, area.width / 5, area.height / 2)
        tryCompare(parameter, "position", 0, 5000)
        compare(findItem(control.item, "sliderValue").text, parameter.displayText)
        tryVerify(function () { return changeReachedDevice(parameter, sent) }, 10000, "the reset reached the device")
        compare(parameter.position, 0)
        saveScreenshot(stage, "detailed_slider_reset")
    }
}
