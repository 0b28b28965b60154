import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Singletones 1.0
import SignalPathView 1.0

// Over the simulated device, every block the library offers stands there by its name: the library is
// opened from a lane, each of its categories is opened in turn and every row of the category is scrolled
// into view and read, as a user would read it. The preset's own blocks in the chain are named as well.
ViewTestCase {
    id: testCase
    name: "BlockLibraryNames"
    visible: true
    width: 1440
    height: 900

    SignalPathView {
        id: path
        anchors.fill: parent
    }

    readonly property QtObject loader: backend.device.categoryNodesLoader

    function unnamed(text) {
        return text === undefined || text === "" || text === "?"
    }

    function initTestCase() {
        compare(scriptedPeer, null, "the simulated device, no scripted peer")
        tryVerify(function () { return backend.device.isConnected }, 30000, "the simulated device connects")
        tryVerify(function () { return loader.model.rowCount() > 0 }, 30000, "the library has its blocks")
        tryVerify(function () {
            var group = backend.signalChain.guitarGroupModelForIndex(0)
            return group && group.size > 0
        }, 30000, "the chain shows the preset's blocks")
    }

    function test_everyCategoryNamesEveryBlock() {
        var add = findItem(findItem(path, "guitarLane0"), "addBlockButton")
        viewTest.clearViewWarnings()
        mouseClick(add)
        var library = null
        tryVerify(function () { library = findItem(path, "blockLibrary"); return library !== null && library.visible })
        var categories = findItem(library, "categoryList")
        var blocks = findItem(library, "blockList")
        tryVerify(function () { return categories.width > 0 && blocks.width > 0 && categories.count > 0 })
        waitForRendering(path)
        saveScreenshot(path, "block_library_opened")
        // Sizing the columns to the names logs nothing (a binding that changed its own input did).
        compare(viewTest.viewWarnings(), [], "the library opened without a view warning")
        var missing = []
        var opened = []
        var rows = 0
        for (var c = 0; c < library.categories.length; ++c) {
            var category = library.categories[c]
            categories.positionViewAtIndex(c, ListView.Contain)
            var categoryRow = categories.itemAtIndex(c)
            verify(categoryRow !== null, category + " is listed")
            compare(cutTexts(categoryRow), [], "the category's whole name")
            mouseClick(categoryRow)
            if (library.currentCategory !== category)
                continue // the device offers no block of it
            opened.push(category)
            verify(loader.length > 0, category + " holds blocks")
            for (var i = loader.offset; i < loader.offset + loader.length; ++i) {
                blocks.positionViewAtIndex(i, ListView.Contain)
                var row = blocks.itemAtIndex(i)
                verify(row !== null, category + " row " + i + " is shown")
                ++rows
                if (unnamed(row.text))
                    missing.push(category + ": " + library.listModel.at(i).quarneId)
            }
            if (category === "Delay")
                saveScreenshot(path, "block_library_delay_names")
        }
        compare(missing, [], "every row has its name")
        // The device's categories: amps, effects, cabinets and the effects loops all open.
        for (var k = 0; k < ["Combo Amps", "Delay", "Reverb", "Cabinets", "FX Loops"].length; ++k) {
            var expected = ["Combo Amps", "Delay", "Reverb", "Cabinets", "FX Loops"][k]
            verify(opened.indexOf(expected) >= 0, expected + " opens: " + opened)
        }
        verify(rows > 300, "the library's rows were read: " + rows)
        mouseClick(findItem(library, "libraryCloseButton"))
    }

    function test_theChainsTilesAreNamed() {
        var group = backend.signalChain.guitarGroupModelForIndex(0)
        var lane = findItem(path, "guitarLane0")
        waitForRendering(path)
        for (var i = 0; i < group.size; ++i) {
            var node = group.nodeModelForIndex(i)
            var tile = findItem(lane, "block_" + node.nodeIdAsString)
            verify(tile !== null, "the tile of " + node.quarneId)
            var name = findItem(tile, "blockName")
            verify(!unnamed(name.text), node.quarneId + " is named: " + name.text)
            compare(name.text, node.nodeName, "the whole name, which fits")
        }
        saveScreenshot(path, "block_library_chain_tiles")
    }
}
