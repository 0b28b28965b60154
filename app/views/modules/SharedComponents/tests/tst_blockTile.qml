import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import SharedComponents 1.0
import Singletones 1.0

// The block tile draws its category's picture when it has no image of its own, shows its name and marks a
// bypassed block; its light asks for the bypass to change and its face selects it.
ViewTestCase {
    id: testCase
    name: "BlockTile"
    visible: true
    width: sheet.width
    height: sheet.height

    readonly property var categories: ["Combo Amps", "Half Stacks", "Cabinets", "Vexabox", "Delay", "Reverb",
        "Modulation", "Pitch", "Filter", "Dynamics", "EQ", "Synth", "Impulse Response", "FX Loops",
        "1 IN 2 OUT", "2 IN 1 OUT", "Unknown", "A category of a later firmware"]
    readonly property var kinds: ["amp", "amp", "cabinet", "drive", "delay", "reverb", "modulation", "pitch",
        "filter", "dynamics", "eq", "synth", "ir", "loop", "split", "mix", "unknown", "unknown"]

    Rectangle {
        id: sheet
        width: 6 * (Theme.blockWidth + Theme.spacing) + Theme.spacing
        height: 4 * (Theme.blockHeight + Theme.spacing) + Theme.spacing
        color: Theme.background
        Grid {
            x: Theme.spacing
            y: Theme.spacing
            columns: 6
            spacing: Theme.spacing
            Repeater {
                id: tiles
                model: testCase.categories.length + 2
                BlockTile {
                    // after the categories: a bypassed delay, selected, whose whole name fits, and a block
                    // whose whole name does not
                    readonly property bool extra: index === testCase.categories.length
                    readonly property bool wordy: index === testCase.categories.length + 1
                    category: extra ? "Delay" : wordy ? "Dynamics" : testCase.categories[index]
                    name: extra ? "Stereo Delay" : wordy ? "Studio Bus Compressor Deluxe" : category
                    shortName: extra ? "StDelay" : wordy ? "BusComp" : ""
                    bypassed: extra
                    selected: extra
                    hasBypass: category !== "1 IN 2 OUT" && category !== "2 IN 1 OUT"
                }
            }
        }
    }

    SignalSpy { id: toggles; signalName: "bypassToggleRequested" }
    SignalSpy { id: clicks; signalName: "clicked" }

    function test_everyCategoryHasItsPicture() {
        waitForRendering(sheet)
        for (var i = 0; i < categories.length; ++i) {
            var tile = tiles.itemAt(i)
            var icon = findItem(tile, "blockIcon")
            verify(!tile.showsPicture, "no image ships for " + categories[i])
            verify(icon.visible, categories[i] + " draws its picture")
            compare(icon.kind, kinds[i], categories[i])
            compare(String(icon.color), String(Theme.categoryColor(categories[i])), categories[i])
            compare(findItem(tile, "blockName").text, categories[i])
            verify(!findItem(tile, "bypassedText").visible)
        }
        var off = tiles.itemAt(categories.length)
        verify(findItem(off, "bypassedText").visible, "a bypassed block says so")
        compare(findItem(off, "bypassedText").text, "Off")
        compare(String(findItem(off, "blockIcon").color), String(Theme.textDim))
        compare(findItem(off, "blockName").text, "Stereo Delay", "the whole name where it fits")
        compare(String(off.border.color), String(Theme.selectionBorder), "a selected block looks picked, not loaded")
        var wordy = findItem(tiles.itemAt(categories.length + 1), "blockName")
        compare(wordy.text, "BusComp", "the short name where the whole one does not fit")
        compare(wordy.truncated, false)
        saveScreenshot(sheet, "block_tiles_every_category")
    }

    function test_lightAndFaceReportTheirClicks() {
        var tile = tiles.itemAt(4)
        toggles.target = tile
        clicks.target = tile
        toggles.clear()
        clicks.clear()
        var light = findItem(tile, "bypassLight")
        mouseClick(light)
        compare(toggles.count, 1)
        compare(clicks.count, 0)
        mouseClick(tile, tile.width / 2, tile.height - 6)
        compare(clicks.count, 1)
        compare(toggles.count, 1)
        verify(!findItem(tiles.itemAt(14), "bypassLight").visible, "a split point has no light")
    }
}
