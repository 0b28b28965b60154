import QtQuick 2.15
import QtTest 1.15
import com.quarne.Parameters 1.0
import ViewTests 1.0
import Singletones 1.0
import LeftNavigationBar 1.0
import SignalPathView 1.0
import DetailedView 1.0

// The editor over the simulated device alone, no scripted peer: the device's own product profile keeps the
// blocks of its preset, a knob turned in the detailed view reaches the device and comes back, and another
// preset loaded from the library shows its blocks again.
ViewTestCase {
    id: testCase
    name: "SimulatedDevice"
    visible: true
    width: 1400
    height: 800

    readonly property string amp: "ACD_KV30Brilliant"

    Item {
        id: stage
        width: testCase.width
        height: testCase.height
        LeftNavigationBar {
            id: library
            width: 320
            height: parent.height
        }
        SignalPathView {
            id: path
            x: library.width
            width: parent.width - library.width
            height: 360
        }
        DetailedView {
            id: detail
            x: library.width
            y: path.height
            width: parent.width - library.width
            height: parent.height - path.height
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

    function ampNode() {
        var group = backend.signalChain.guitarGroupModelForIndex(0)
        var node = group && group.size > 0 ? group.nodeModelForIndex(0) : null
        return node && node.quarneId === amp ? node : null
    }

    function ampTile() {
        var node = ampNode()
        return node ? findItem(findItem(path, "guitarLane0"), "block_" + node.nodeIdAsString) : null
    }

    function firstKnob() {
        var grid = findItem(detail, "regularParameters")
        if (!grid || !BlockSelection.node)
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

    // Whether the device has reported a change made here since `reports` was last cleared.
    function ownChangeReported() {
        for (var i = 0; i < reports.count; ++i) {
            if (reports.signalArguments[i][3] === true)
                return true
        }
        return false
    }

    function findRow(list, row) {
        list.positionViewAtIndex(row, ListView.Contain)
        return findChild(list, "presetRow_" + row)
    }

    // The first listed preset that is not the loaded one.
    function otherPresetRow(list) {
        for (var row = 0; row < list.model.size; ++row) {
            var item = findRow(list, row)
            if (item && item.text !== "<empty>"
                    && list.model.getDisplayIndex(row) !== presetNavigator.currentDisplayIndex)
                return row
        }
        return -1
    }

    function cleanup() {
        BlockSelection.node = null
    }

    function test_presetBlocksKnobAndAnotherPreset() {
        compare(scriptedPeer, null, "the simulated device, no scripted peer")
        tryVerify(function () { return backend.device.isConnected }, 30000, "the simulated device connects")

        // The loaded preset's amp survives the device's product profile and is drawn.
        tryVerify(function () { return ampTile() !== null }, 30000, "the chain shows the preset's amp")
        verify(!findItem(path, "emptyChainState").visible, "the chain is not shown as empty")
        var provider = backend.processorUtilizationProvider
        tryVerify(function () { return provider.utilization > 0 }, 5000, "the amp counts in the budget")
        waitForRendering(path)
        saveScreenshot(path, "simulated_device_signal_path")

        // Selecting the block shows its knobs; turning one sends it to the device, which reports it back.
        var tile = ampTile()
        viewTest.clearViewWarnings()
        mouseClick(tile, tile.width / 2, tile.height / 2 + 10)
        tryVerify(function () { return BlockSelection.node !== null && BlockSelection.node.quarneId === amp })
        tryVerify(function () { return firstKnob() !== null }, 10000, "the block shows a knob")
        waitForRendering(detail)
        var found = firstKnob()
        var parameter = found.parameter
        var dial = findItem(found.control, "knobMouseArea")
        verify(dial !== null)
        reports.clear()
        var before = parameter.position
        var dy = parameter.normalizedPosition(before) < 0.5 ? -60 : 60
        mousePress(dial, dial.width / 2, dial.height / 2)
        for (var step = 1; step <= 6; ++step)
            mouseMove(dial, dial.width / 2, dial.height / 2 + dy * step / 6)
        mouseRelease(dial, dial.width / 2, dial.height / 2 + dy)
        tryVerify(function () { return parameter.position !== before }, 5000, "the knob moved")
        var turned = parameter.position
        tryVerify(ownChangeReported, 10000, "the device reports the change back")
        compare(parameter.position, turned)
        compare(findItem(found.control, "knobValue").text, parameter.displayText)
        waitForRendering(detail)
        saveScreenshot(stage, "simulated_device_detailed_view")

        // Another preset from the library: the device loads it, and its blocks are shown again.
        mouseClick(findChild(library, "userTab"))
        var list = findChild(library, "vexaList")
        tryVerify(function () { return list.count > 1 && otherPresetRow(list) >= 0 }, 20000, "user presets listed")
        var row = otherPresetRow(list)
        var item = findRow(list, row)
        var presetName = item.text
        loads.clear()
        mouseClick(item)
        tryCompare(backend.signalChain, "presetName", presetName, 20000)
        tryVerify(function () { return loads.count > 0 && ampTile() !== null }, 20000,
                  "the new preset's amp is shown")
        verify(!findItem(path, "emptyChainState").visible)
        waitForRendering(stage)
        // The selected block went with the old preset; the views took that without an error.
        compare(BlockSelection.node, null)
        compare(viewTest.viewWarnings(), [])
        saveScreenshot(stage, "simulated_device_second_preset")
    }
}
