import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Singletones 1.0
import SignalPathView 1.0
import DetailedView 1.0

// What a new user sees over the simulated device alone, at a common laptop window size: the demo preset's
// amp drawn with its category's picture and its whole name, the amp's parameters in the detailed view, and
// the preset's routing, each inside the window and not cut off.
ViewTestCase {
    id: testCase
    name: "SimulatedDeviceLook"
    visible: true
    width: 1280
    height: 800

    readonly property string amp: "ACD_KV30Brilliant"

    Item {
        id: stage
        anchors.fill: parent
        SignalPathView {
            id: path
            width: parent.width
            height: 380
        }
        DetailedView {
            id: detail
            y: path.height
            width: parent.width
            height: parent.height - path.height
        }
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
    // Whether `item` lies wholly inside `area` (both shown).
    function inside(item, area) {
        var p = item.mapToItem(area, 0, 0)
        return p.x >= -0.5 && p.y >= -0.5 && p.x + item.width <= area.width + 0.5 && p.y + item.height <= area.height + 0.5
    }
    function initTestCase() {
        compare(scriptedPeer, null, "the simulated device, no scripted peer")
        tryVerify(function () { return backend.device.isConnected }, 30000, "the simulated device connects")
        tryVerify(function () { return ampTile() !== null }, 30000, "the chain shows the preset's amp")
    }
    function cleanup() {
        BlockSelection.node = null
        path.showRouting = false
    }

    function test_theAmpTile() {
        var tile = ampTile()
        waitForRendering(path)
        var node = ampNode()
        verify(node.nodeName.length > 0 && node.nodeName !== "?", "the amp has its display name: " + node.nodeName)
        var picture = findItem(tile, "blockIcon")
        verify(picture !== null && picture.visible, "no image ships, so the category's picture is drawn")
        verify(picture.kind !== "unknown", "an amp's picture, not the unknown one: " + node.nodeCategory)
        var name = findItem(tile, "blockName")
        compare(name.text, node.nodeName, "the whole name, which fits")
        compare(name.truncated, false, "the name fits the tile: " + name.text)
        verify(inside(tile, path), "the tile lies inside the signal path")
        compare(cutTexts(path, []), [])
        // Lanes below the bottom edge are scrolled to, and the scroll bar shows there are more.
        var flick = findItem(path, "chainFlickable")
        if (flick.contentHeight > flick.height)
            verify(findItem(path, "chainScrollBar").visible, "the lanes' scroll bar is shown")
        saveScreenshot(path, "simulated_device_look_signal_path")
    }

    function test_theDetailedView() {
        var tile = ampTile()
        mouseClick(tile, tile.width / 2, tile.height / 2 + 10)
        tryVerify(function () { return BlockSelection.node !== null && BlockSelection.node.quarneId === amp })
        tryVerify(function () {
            var grid = findItem(detail, "regularParameters")
            return grid !== null && grid.visible && grid.height > 0
        }, 10000, "the amp's parameters are shown")
        waitForRendering(stage)
        compare(findItem(detail, "blockName").text, BlockSelection.node.nodeName)
        compare(cutTexts(detail, []), [])
        saveScreenshot(stage, "simulated_device_look_detailed_view")
    }

    function test_theRouting() {
        mouseClick(findItem(path, "routingButton"))
        var routing = findItem(path, "presetRouting")
        tryVerify(function () { return routing.visible && routing.height > 0 })
        waitForRendering(path)
        verify(inside(routing, path), "the routing lies inside the signal path")
        var matrix = findItem(routing, "outputsMatrix")
        verify(matrix !== null && matrix.visible)
        verify(inside(matrix, path), "the outputs lie inside the signal path")
        compare(cutTexts(routing, []), [])
        verify(ampTile() !== null && ampTile().visible, "the chain is still shown beside the routing")
        saveScreenshot(path, "simulated_device_look_routing")
    }
}
