import QtQuick 2.15
import QtTest 1.15
import QtQuick.VirtualKeyboard 2.1
import ViewTests 1.0
import Singletones 1.0

// The hardware layout's block tiles on its parameters screen, shown whole and shown in part (cut by the chain
// strip's right edge): a tap held still, and its release, select the block, leave the strip where it stands
// under the finger and send nothing to the device.
Item {
    id: scene
    width: LayoutMetrics.hardwareScreenWidth
    height: LayoutMetrics.hardwareScreenHeight

    Item {
        anchors.fill: parent
        Loader {
            id: layoutLoader
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: inputPanel.active ? inputPanel.y : parent.height
            source: "qrc:/content/MainLayouts/HardwareLayout.qml"
        }
        InputPanel {
            id: inputPanel
            z: 1
            width: parent.width
            y: active ? parent.height - height : parent.height
        }
    }

    SignalSpy {
        id: loads
        target: backend.signalChain
        signalName: "signalChainLoaded"
    }

    ViewTestCase {
        name: "PressChangesNothingHardware"

        readonly property Item layout: layoutLoader.item
        readonly property string amp: "ACD_KV30Brilliant"

        function initTestCase() {
            compare(layoutLoader.status, Loader.Ready, "the hardware layout loads")
            tryVerify(function () { return backend.device.isConnected }, 30000, "the simulated device connects")
        }
        function cleanup() {
            BlockSelection.node = null
            mouseClick(findItem(layout, "playScreenButton"))
        }

        function commandsSince(count) {
            // The meters and the tuner are read all the time; what a tap sends changes something.
            return scriptedPeer.deviceCommands().slice(count).filter(function (c) {
                return c.indexOf("get") !== 0 && c.indexOf("request") !== 0
            })
        }

        // A preset of sixteen amps in the first lane, more than the strip shows at once.
        function loadLongChain() {
            var group = backend.signalChain.guitarGroupModelForIndex(0)
            if (group && group.size === 16)
                return
            nodePeer.sendProductProfile({ "combos": [amp] })
            var document = JSON.parse(nodePeer.demoPreset())
            var blocks = []
            for (var i = 0; i < 16; ++i)
                blocks.push({ nodeId: amp + "_" + i, nodeType: "dspUnit", QuarneId: amp,
                              dspUnitParameters: { bypass: false, bypassType: "Post" } })
            document.audioGraph.guitarNodes.G1 = blocks
            loads.clear()
            nodePeer.sendPreset(JSON.stringify(document))
            tryVerify(function () {
                group = backend.signalChain.guitarGroupModelForIndex(0)
                return loads.count > 0 && group !== null && group.size === 16
            }, 20000, "the preset holds the sixteen amps")
        }

        // `item`, the tile tapped; `flick`, the strip; `sends`, what its tap asks of the device.
        function findItemOf(name) {
            loadLongChain()
            mouseClick(findItem(layout, "parametersScreenButton"))
            compare(layout.screen, "parameters")
            var strip = findItem(findItem(layout, "hardwareParametersScreen"), "chainStrip")
            var group = backend.signalChain.guitarGroupModelForIndex(0)
            var flick = null
            tryVerify(function () { flick = findItem(strip, "chainBlock_" + group.nodeModelForIndex(0).nodeIdAsString); return flick !== null },
                      10000, "the blocks' tiles")
            while (flick && flick.contentX === undefined)
                flick = flick.parent
            flick.contentX = 0
            waitForLayout(strip)
            // The first tile past the strip's right edge.
            for (var i = 0; i < group.size; ++i) {
                var node = group.nodeModelForIndex(i)
                var tile = findItem(strip, "chainBlock_" + node.nodeIdAsString)
                if (tile && tile.mapToItem(flick, 0, 0).x + tile.width > flick.width)
                    break
            }
            verify(i < group.size, "a tile lies past the strip's right edge")
            return { item: tile, flick: flick, sends: [], node: node, sideways: true }
        }

        function test_tapScrollsNothing_data() {
            var rows = []
            var names = ["chainTile"]
            for (var shown = 0; shown < 2; ++shown) {
                for (var n = 0; n < names.length; ++n)
                    rows.push({ tag: names[n] + (shown ? "_inPart" : "_whole"), name: names[n], inPart: shown === 1 })
            }
            return rows
        }
        function test_tapScrollsNothing(data) {
            verify(scriptedPeer, "the scripted peer")
            var found = findItemOf(data.name)
            var item = found.item
            var flick = found.flick
            waitForLayout(item)
            var at = item.mapToItem(flick.contentItem, 0, 0)
            if (found.sideways) {
                verify(flick.contentWidth > flick.width, "the strip scrolls")
                flick.contentX = data.inPart ? Math.max(0, Math.round(at.x + item.width / 2 - flick.width))
                                             : Math.max(0, Math.min(flick.contentWidth - flick.width, at.x - Theme.spacing))
            } else {
                verify(flick.contentHeight > flick.height, "the list scrolls")
                flick.contentY = data.inPart ? Math.max(0, Math.round(at.y + item.height / 2 - flick.height))
                                             : Math.max(0, Math.min(flick.contentHeight - flick.height, at.y - Theme.spacing))
            }
            waitForLayout(item)
            var shown = item.mapToItem(flick, 0, 0)
            var start = found.sideways ? shown.x : shown.y
            var size = found.sideways ? item.width : item.height
            var room = found.sideways ? flick.width : flick.height
            if (data.inPart)
                verify(start < room && start + size > room, "the item shows only in part")
            else
                verify(start >= -0.5 && start + size <= room + 0.5, "the item shows whole")
            var contentX = flick.contentX
            var contentY = flick.contentY
            var sent = scriptedPeer.deviceCommands().length

            var point = found.sideways ? Qt.point(data.inPart ? (room - start) / 2 : size / 2, item.height / 2)
                                       : Qt.point(item.width / 2, data.inPart ? (room - start) / 2 : size / 2)
            var p = item.mapToItem(scene, point.x, point.y)
            p = Qt.point(Math.round(p.x), Math.round(p.y))
            mousePress(scene, p.x, p.y)
            mouseMove(scene, p.x + 1, p.y)
            waitForRendering(scene)
            waitForLayout(item)
            compare(flick.contentX, contentX, "the press scrolled nothing sideways")
            compare(flick.contentY, contentY, "the press scrolled nothing under the finger")
            compare(commandsSince(sent), [], "the press sent nothing")
            mouseRelease(scene, p.x + 1, p.y)
            waitForRendering(scene)
            waitForLayout(item)
            compare(flick.contentX, contentX, "the tap scrolled nothing sideways")
            compare(flick.contentY, contentY, "the tap scrolled nothing under the finger")
            if (found.node)
                compare(BlockSelection.node, found.node, "the tap selects the block")
            for (var w = 0; w < found.sends.length; ++w) {
                var wanted = found.sends[w]
                tryVerify(function () { return commandsSince(sent).filter(function (c) { return c.indexOf(wanted) === 0 }).length === 1 },
                          10000, "the tap asked for " + wanted + ": " + commandsSince(sent).join(" | "))
            }
            if (found.sends.length === 0)
                compare(commandsSince(sent), [], "the tap sent nothing")
            compare(flick.contentY, contentY, "nothing scrolled after the tap")
            saveScreenshot(scene, "hardware_tap_" + data.tag)
        }
    }
}
