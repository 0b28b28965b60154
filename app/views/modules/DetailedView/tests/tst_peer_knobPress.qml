import QtQuick 2.15
import QtTest 1.15
import com.quarne.Parameters 1.0
import ViewTests 1.0
import Singletones 1.0
import SignalPathView 1.0
import DetailedView 1.0

// A press on a knob that shows only in part at the lower edge of the block's controls scrolls it into view
// under the still pointer. Neither that press nor a one-pixel tremor after it is a turn: nothing reaches the
// device and the knob keeps its value, at both window sizes.
ViewTestCase {
    id: testCase
    name: "KnobPress"
    visible: true
    width: 1440
    height: 900

    Item {
        id: stage
        width: 1100
        height: 700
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

    SignalSpy {
        id: loads
        target: backend.signalChain
        signalName: "signalChainLoaded"
    }

    function cleanup() {
        BlockSelection.node = null
    }

    function changesOf(parameter, count) {
        return scriptedPeer.deviceCommands().slice(count).filter(function (c) {
            return c.indexOf("changeParameter ") === 0 && c.indexOf(" parameterId=" + parameter.parameterId + " ") > 0
        })
    }

    function showAmp() {
        tryVerify(function () { return backend.device.isConnected }, 30000, "the simulated device connects")
        nodePeer.sendProductProfile({ "combos": ["ACD_KV30Brilliant"] })
        loads.clear()
        nodePeer.sendPreset(nodePeer.demoPreset())
        tryVerify(function () {
            var second = backend.signalChain.guitarGroupModelForIndex(1)
            return loads.count > 0 && second !== null && second.size === 0
        }, 20000, "the demo preset is loaded")
        // The lanes are built again with each report of the chain: the block is found anew for the click.
        var firstBlock = function () {
            var node = backend.signalChain.guitarGroupModelForIndex(0).nodeModelForIndex(0)
            var lane = findItem(path, "guitarLane0")
            return lane && node ? findItem(lane, "block_" + node.nodeIdAsString) : null
        }
        tryVerify(function () { return firstBlock() !== null }, 30000, "the chain shows its first block")
        waitForRendering(path)
        tryVerify(function () {
            var block = firstBlock()
            if (block === null || block.width <= 0)
                return false
            mouseClick(block, block.width / 2, block.height / 2 + 10)
            return BlockSelection.node !== null
        }, 10000, "the block is selected")
        tryVerify(function () { return findItem(detail, "regularParameters") !== null }, 10000, "the block shows its controls")
        waitForRendering(detail)
    }

    // The last knob of the grid, with the view scrolled so that only the top half of its dial shows.
    function knobShownInPart() {
        var flick = findItem(detail, "detailFlickable")
        var grid = findItem(detail, "regularParameters")
        var params = BlockSelection.node.parametersModel.regularParameters
        var found = null
        for (var i = params.length - 1; i >= 0 && !found; --i) {
            if (params[i] instanceof KnobParameter) {
                var control = findItem(grid, "parameter_" + params[i].parameterId)
                if (control && control.item)
                    found = { parameter: params[i], dial: findItem(control.item, "knobMouseArea"), flick: flick }
            }
        }
        verify(found !== null && found.dial !== null, "the block has a knob")
        var at = found.dial.mapToItem(flick.contentItem, 0, 0)
        var contentY = at.y + found.dial.height / 2 - flick.height
        if (contentY < 0) {
            // The controls fit this view: make it shorter, so that the knob's dial is cut by its lower edge.
            detail.height = detail.height + contentY - Theme.spacing
            stage.height = path.height + detail.height
            waitForRendering(detail)
            at = found.dial.mapToItem(flick.contentItem, 0, 0)
            contentY = at.y + found.dial.height / 2 - flick.height
        }
        flick.contentY = Math.max(0, contentY)
        waitForRendering(detail)
        var shown = found.dial.mapToItem(flick, 0, 0)
        verify(shown.y < flick.height && shown.y + found.dial.height > flick.height, "the dial shows only in part")
        return found
    }

    function test_pressOnKnobShownInPart_data() {
        return [ { tag: "1100x700", width: 1100, height: 700 }, { tag: "1440x900", width: 1440, height: 900 } ]
    }
    function test_pressOnKnobShownInPart(data) {
        stage.width = data.width
        stage.height = data.height
        detail.height = data.height - path.height
        showAmp()
        var found = knobShownInPart()
        var parameter = found.parameter
        var before = parameter.position
        var sent = scriptedPeer.deviceCommands().length
        // The pointer stays where it pressed, in the window, and moves by one pixel.
        var press = found.dial.mapToItem(stage, found.dial.width / 2, found.dial.height / 4)
        mousePress(stage, press.x, press.y)
        waitForRendering(detail)
        mouseMove(stage, press.x, press.y + 1)
        saveScreenshot(stage, "detailed_knob_press_" + data.tag)
        mouseRelease(stage, press.x, press.y + 1)
        compare(parameter.position, before, "the press turned nothing")

        // A step by key follows: once it is at the device, whatever the press had sent would be there too.
        keyClick(Qt.Key_Up)
        tryVerify(function () { return changesOf(parameter, sent).length > 0 }, 10000, "the key's step reached the device")
        compare(changesOf(parameter, sent).length, 1, "only the key's step reached the device: "
                + changesOf(parameter, sent).join(" | "))
        tryVerify(function () { return parameter.position !== before }, 5000, "the key stepped the knob")
    }
}
