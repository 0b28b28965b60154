import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Singletones 1.0

// A block selected in a lower lane stays in view at the window's usual and smallest sizes: the lanes give
// room to its controls and scroll to the block just clicked, which shows beside them.
Item {
    id: scene
    width: 1440
    height: 900

    SignalSpy {
        id: loads
        target: backend.signalChain
        signalName: "signalChainLoaded"
    }

    ViewTestCase {
        id: testCase
        name: "SelectedBlockInView"

        readonly property string amp: "ACD_KV30Brilliant"
        readonly property string secondAmp: "ACD_MarkIIWClassA"

        function cleanup() { BlockSelection.node = null }

        function test_aBlockInTheSecondLaneStaysInView_data() {
            return [{ tag: "1440", width: 1440, height: 900 }, { tag: "1100", width: 1100, height: 700 }]
        }
        function test_aBlockInTheSecondLaneStaysInView(data) {
            scene.width = data.width
            scene.height = data.height
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            var layout = createTemporaryObject(component, scene, { width: data.width, height: data.height })
            verify(layout !== null)
            layout.screen = "editor"
            tryVerify(function() { return backend.device.isConnected }, 30000, "connected")

            nodePeer.sendProductProfile({ "combos": [amp, secondAmp] })
            var document = JSON.parse(nodePeer.demoPreset())
            document.audioGraph.guitarNodes.G2 = [{ nodeId: secondAmp, nodeType: "dspUnit", QuarneId: secondAmp,
                                                    dspUnitParameters: { bypass: false, bypassType: "Post" } }]
            loads.clear()
            nodePeer.sendPreset(JSON.stringify(document))
            var group = null
            tryVerify(function() {
                group = backend.signalChain.guitarGroupModelForIndex(1)
                return loads.count > 0 && group !== null && group.size === 1
            }, 20000, "the second lane holds a block")
            var flick = findItem(layout, "chainFlickable")
            var tile = null
            tryVerify(function() {
                tile = findItem(findItem(layout, "guitarLane1"), "block_" + group.nodeModelForIndex(0).nodeIdAsString)
                return tile !== null
            }, 10000, "the block is drawn")
            waitForLayout(tile)
            waitForRendering(layout)
            // Scrolled only as far as the block needs, as a player scrolls to it: its foot at the view's foot.
            flick.contentY = 0
            var at = tile.mapToItem(flick, 0, 0)
            if (at.y + tile.height > flick.height)
                flick.contentY = at.y + tile.height - flick.height
            at = tile.mapToItem(flick, 0, 0)
            verify(at.y >= -0.5 && at.y + tile.height <= flick.height + 0.5, "the block is in view before it is picked")

            mouseClick(tile, tile.width / 2, tile.height / 2 + 10)
            tryVerify(function() { return BlockSelection.node !== null && BlockSelection.node.quarneId === secondAmp },
                      10000, "the block is selected")
            var detail = findItem(layout, "detailedViewSlot")
            tryVerify(function() { return findItem(detail, "regularParameters") !== null }, 10000, "its controls show")
            waitForLayout(flick)
            waitForRendering(layout)
            // Wait for the lanes to settle at their new height and place.
            tryVerify(function() {
                var now = tile.mapToItem(flick, 0, 0)
                return now.y >= -0.5 && now.y + tile.height <= flick.height + 0.5
            }, 5000, "the selected block stays in view: at " + Math.round(tile.mapToItem(flick, 0, 0).y)
                     + " in " + Math.round(flick.height))
            saveScreenshot(layout, "selected_block_in_view_" + data.tag)
        }
    }
}
