import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Singletones 1.0
import SignalPathView 1.0

// Over the simulated device, every block the library offers stands there by its name: the library is
// opened from a lane, each of its categories is opened in turn and every row of the category is scrolled
// into view and read, as a user would read it: at the window's default and smallest sizes no two rows of a
// category read the same, and a name cut short shows whole while the pointer rests on it. The preset's own
// blocks in the chain are named as well.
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

    // What a text item shows of its text: the whole of it, or, cut, the lines it wraps into with the last
    // one elided, laid out as the item lays them out.
    TextMetrics { id: elider; elide: Text.ElideRight }
    Text { id: probe; visible: false }
    function fits(text, item) {
        probe.font = item.font
        probe.text = text
        return probe.implicitWidth <= item.width
    }
    function shownText(item) {
        if (!item.truncated)
            return item.text
        var rest = item.text
        var shown = ""
        for (var line = 1; item.wrapMode !== Text.NoWrap && line < item.maximumLineCount; ++line) {
            var words = rest.split(" ")
            var taken = 0
            while (taken < words.length && fits(words.slice(0, taken + 1).join(" "), item))
                ++taken
            var head = words.slice(0, taken).join(" ")
            if (taken === 0) { // a word wider than the line breaks anywhere
                head = rest.charAt(0)
                while (head.length < rest.length && fits(rest.substring(0, head.length + 1), item))
                    head = rest.substring(0, head.length + 1)
            }
            shown += head + "\n"
            rest = rest.substring(head.length).replace(/^ +/, "")
        }
        elider.font = item.font
        elider.elideWidth = item.width
        elider.text = rest
        return shown + elider.elidedText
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

    function test_everyCategoryNamesEveryBlock_data() {
        return [{ tag: "1440x900", width: 1440, height: 900 }, { tag: "1100x700", width: 1100, height: 700 }]
    }
    function test_everyCategoryNamesEveryBlock(data) {
        testCase.width = data.width
        testCase.height = data.height
        var add = findItem(findItem(path, "guitarLane0"), "addBlockButton")
        viewTest.clearViewWarnings()
        mouseClick(add)
        var library = null
        tryVerify(function () { library = findItem(path, "blockLibrary"); return library !== null && library.visible })
        var categories = findItem(library, "categoryList")
        var blocks = findItem(library, "blockList")
        tryVerify(function () { return categories.width > 0 && blocks.width > 0 && categories.count > 0 })
        waitForRendering(path)
        saveScreenshot(path, "block_library_opened_" + data.tag)
        // Sizing the columns to the names logs nothing (a binding that changed its own input did).
        compare(viewTest.viewWarnings(), [], "the library opened without a view warning")
        var missing = []
        var alike = []
        var unreadable = []
        var opened = []
        var rows = 0
        var toldApart = 0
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
            var readings = {}
            for (var i = loader.offset; i < loader.offset + loader.length; ++i) {
                blocks.positionViewAtIndex(i, ListView.Contain)
                var row = blocks.itemAtIndex(i)
                verify(row !== null, category + " row " + i + " is shown")
                ++rows
                if (unnamed(row.text))
                    missing.push(category + ": " + library.listModel.at(i).quarneId)
                var label = findItem(row, "rowText")
                var detail = findItem(row, "rowDetailText")
                var reading = shownText(label) + (detail.visible ? "\n" + shownText(detail) : "")
                if (detail.visible && toldApart++ === 0)
                    saveScreenshot(path, "block_library_told_apart_" + data.tag)
                if (readings[reading] !== undefined)
                    alike.push(category + ": " + JSON.stringify(reading) + " for " + readings[reading] + " and " + row.text)
                else
                    readings[reading] = row.text
                // A cut name is read whole by resting the pointer on it; once one is not, the others are
                // only counted, not each waited for.
                if (label.truncated) {
                    if (unreadable.length === 0) {
                        mouseMove(row, row.width / 2, row.height / 2)
                        tryVerify(function () { return row.wholeTextShown }, 3000)
                        if (category === "Combo Amps")
                            saveWindowScreenshot(path, "block_library_whole_name_" + data.tag)
                        mouseMove(path, 1, 1)
                        if (row.wholeTextShown)
                            continue
                    }
                    unreadable.push(category + ": " + JSON.stringify(reading) + " for " + row.text)
                }
            }
            if (category === "Delay" || category === "Combo Amps")
                saveScreenshot(path, "block_library_" + category.replace(" ", "_").toLowerCase() + "_names_" + data.tag)
        }
        compare(missing, [], "every row has its name")
        compare(alike, [], "no two rows of a category read the same")
        compare(unreadable, [], "every name cut short shows whole under the pointer")
        // The device's categories: amps, effects, cabinets and the effects loops all open.
        for (var k = 0; k < ["Combo Amps", "Delay", "Reverb", "Cabinets", "FX Loops"].length; ++k) {
            var expected = ["Combo Amps", "Delay", "Reverb", "Cabinets", "FX Loops"][k]
            verify(opened.indexOf(expected) >= 0, expected + " opens: " + opened)
        }
        verify(rows > 300, "the library's rows were read: " + rows)
        // The device names a few units alike; their rows say what differs.
        verify(toldApart >= 5, "rows of one name told apart: " + toldApart)
        mouseClick(findItem(library, "libraryCloseButton"))
    }

    // Escape closes the library, as its × does: from the lane's "+" that opened it and from its search.
    function test_escapeClosesTheLibrary_data() {
        return [{ tag: "1440x900", width: 1440, height: 900 }, { tag: "1100x700", width: 1100, height: 700 }]
    }
    function test_escapeClosesTheLibrary(data) {
        testCase.width = data.width
        testCase.height = data.height
        var add = findItem(findItem(path, "guitarLane0"), "addBlockButton")
        for (var where of ["opener", "search"]) {
            mouseClick(add)
            var library = null
            tryVerify(function () { library = findItem(path, "blockLibrary"); return library !== null && library.visible })
            compare(path.libraryMode, "add")
            if (where === "search") {
                var search = findItem(library, "librarySearch")
                mouseClick(search)
                tryVerify(function () { return search.activeFocus }, 5000, "the search has the keyboard")
            }
            waitForRendering(path)
            saveScreenshot(path, "block_library_before_escape_" + where + "_" + data.tag)
            keyClick(Qt.Key_Escape)
            tryCompare(library, "visible", false, 5000)
            compare(path.libraryMode, "")
        }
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
