import QtQuick 2.15
import QtTest 1.15
import QtQuick.VirtualKeyboard 2.1
import ViewTests 1.0
import Singletones 1.0

// The phone's rows and block tiles, shown whole and shown in part (cut by their list's lower edge, or the
// chain strip's right edge): a tap held still, and its release, leave the list where it stands under the
// finger. Only the tap's own request reaches the device: the preset's load, and nothing else.
Item {
    id: scene
    width: LayoutMetrics.mobileWindowWidth
    height: LayoutMetrics.mobileWindowHeight

    Item {
        anchors.fill: parent
        Loader {
            id: layoutLoader
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: inputPanel.active ? inputPanel.y : parent.height
            source: "qrc:/content/MainLayouts/MobileLayout.qml"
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
        name: "PressChangesNothingMobile"

        readonly property Item layout: layoutLoader.item
        readonly property string amp: "ACD_KV30Brilliant"

        function initTestCase() {
            compare(layoutLoader.status, Loader.Ready, "the mobile layout loads")
            tryVerify(function () { return backend.device.isConnected }, 30000, "the simulated device connects")
            // The screen asks for the featured presets as it is first shown.
            cloudServices.addPresets("featured", 30)
        }
        function cleanup() {
            BlockSelection.node = null
            layout.screen = "presets"
            layoutLoader.height = Qt.binding(function () { return inputPanel.active ? inputPanel.y : scene.height })
        }

        function commandsSince(count) {
            // The meters and the tuner are read all the time; what a tap sends changes something.
            return scriptedPeer.deviceCommands().slice(count).filter(function (c) {
                return c.indexOf("get") !== 0 && c.indexOf("request") !== 0
            })
        }

        // A preset of eight amps in the first lane, more than the strip shows at once.
        function loadLongChain() {
            var group = backend.signalChain.guitarGroupModelForIndex(0)
            if (group && group.size === 8)
                return
            nodePeer.sendProductProfile({ "combos": [amp] })
            var document = JSON.parse(nodePeer.demoPreset())
            var blocks = []
            for (var i = 0; i < 8; ++i)
                blocks.push({ nodeId: amp + "_" + i, nodeType: "dspUnit", QuarneId: amp,
                              dspUnitParameters: { bypass: false, bypassType: "Post" } })
            document.audioGraph.guitarNodes.G1 = blocks
            loads.clear()
            nodePeer.sendPreset(JSON.stringify(document))
            tryVerify(function () {
                group = backend.signalChain.guitarGroupModelForIndex(0)
                return loads.count > 0 && group !== null && group.size === 8
            }, 20000, "the preset holds the eight amps")
        }

        // `item`, the row or tile tapped; `flick`, its list; `sends`, what its tap asks of the device.
        function findItemOf(name) {
            if (name === "presetRow") {
                layout.screen = "presets"
                var list = findItem(layout, "mobilePresetList")
                tryVerify(function () { return list.count >= 6 }, 30000, "the presets are listed")
                // The screen made short, so that the list scrolls: three rows and a half.
                layoutLoader.height = layoutLoader.height - list.height + Theme.rowHeight * 3.5
                waitForLayout(list)
                list.contentY = list.originY
                waitForLayout(list)
                // Not the loaded preset, whose tap asks nothing.
                for (var r = 0; r < list.count; ++r) {
                    var row = findItem(list, "mobilePresetRow_" + r)
                    if (row && row.visible && !row.loaded && row.mapToItem(list, 0, 0).y + row.height > list.height)
                        return { item: row, flick: list, sends: ["loadPreset "] }
                }
                fail("no preset row lies below the list's foot")
            }
            if (name === "cloudRow") {
                layout.screen = "cloud"
                var cloudList = null
                tryVerify(function () { cloudList = findItem(layout, "mobileCloudList"); return cloudList && cloudList.count > 12 },
                          15000, "the featured presets are listed")
                // Not the current row, whose tap changes nothing.
                var cloudRow = cloudList.currentIndex === 7 ? 8 : 7
                return { item: findItem(cloudList, "mobileCloudRow_" + cloudRow), flick: cloudList, sends: [] }
            }
            loadLongChain()
            layout.screen = "signalPath"
            var strip = findItem(layout, "chainStrip")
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
            var names = ["presetRow", "cloudRow", "chainTile"]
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
            saveScreenshot(scene, "mobile_tap_" + data.tag)
        }
    }
}
