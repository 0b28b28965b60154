import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Singletones 1.0

// The editor screen's height shared between the group lanes and the selected block's controls, over the
// simulated device: with the preset's amp selected, its controls, its output and its block presets are all
// in view without scrolling, and the lanes in use are shown above them.
Item {
    id: scene
    width: 1440
    height: 900

    ViewTestCase {
        id: testCase
        name: "EditorSplit"

        function cleanup() { BlockSelection.node = null }

        function ampNode() {
            var group = backend.signalChain.guitarGroupModelForIndex(0)
            var node = group && group.size > 0 ? group.nodeModelForIndex(0) : null
            return node && node.quarneId === "ACD_KV30Brilliant" ? node : null
        }
        // Whether `item` is shown wholly inside `area`.
        function inside(item, area) {
            var p = item.mapToItem(area, 0, 0)
            return item.visible && p.y >= -0.5 && p.y + item.height <= area.height + 0.5
        }

        function test_selectedBlockControlsWithoutScrolling_data() {
            return [{ tag: "1440x900", width: 1440, height: 900 }, { tag: "1100x700", width: 1100, height: 700 }]
        }
        function test_selectedBlockControlsWithoutScrolling(data) {
            compare(scriptedPeer, null, "the simulated device, no scripted peer")
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            var layout = createTemporaryObject(component, scene, { width: data.width, height: data.height })
            verify(layout !== null)
            // The screen an earlier case left is shown again at the start.
            mouseClick(findChild(layout, "editorScreenButton"))
            tryCompare(layout, "screen", "editor")
            tryVerify(function () { return ampNode() !== null }, 30000, "the preset's amp is in the chain")
            var tile = null
            tryVerify(function () {
                tile = findChild(layout, "block_" + ampNode().nodeIdAsString)
                return tile !== null && tile.width > 0
            }, 20000, "the amp is drawn")
            waitForRendering(layout)
            mouseClick(tile, tile.width / 2, tile.height / 2 + 10)
            tryVerify(function () { return BlockSelection.node === ampNode() }, 5000, "the amp is selected")
            var detail = findChild(layout, "detailedViewSlot")
            var flick = null
            tryVerify(function () {
                flick = findChild(detail, "detailFlickable")
                var grid = flick ? findChild(flick, "regularParameters") : null
                return grid !== null && grid.visible && grid.height > 0
            }, 10000, "the amp's controls are shown")
            waitForRendering(layout)
            saveScreenshot(layout, "editor_split_" + data.tag)
            // The loaded preset's name is whole in the ribbon, on two lines where it has to be.
            compare(cutTexts(findChild(layout, "presetTitle")), [])

            verify(flick.contentHeight <= flick.height + 0.5,
                   "the controls fit without scrolling: " + flick.contentHeight + " in " + flick.height)
            for (var name of ["regularParameters", "levelParameters", "blockPresetsPanel"]) {
                var part = findChild(flick, name)
                verify(part !== null, name)
                if (part.visible)
                    verify(inside(part, flick), name + " is in view")
            }
            // The lanes keep the room their blocks need: the amp's lane is in view above.
            var path = findChild(layout, "signalPathSlot")
            verify(inside(tile, path), "the amp's lane is in view")
            var emptyLane = findChild(layout, "guitarLane1")
            verify(emptyLane.height < findChild(layout, "guitarLane0").height, "an empty lane takes a thin row")
            verify(findChild(emptyLane, "addBlockButton").visible, "with its +")
        }
    }
}
