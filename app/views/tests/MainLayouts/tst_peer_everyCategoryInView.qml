import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import Singletones 1.0

// The selected block's controls for a block of every category, each the unit of its category with the most
// controls: at the window's usual size they show whole without scrolling, and at its smallest the block
// just selected stays in view above them.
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
        name: "EveryCategoryInView"

        readonly property var units: [
            { category: "combos", unit: "ACD_MarkIIWClassACabIR" },
            { category: "cabinets", unit: "ACD_CabSimZQV" },
            { category: "IR", unit: "ACD_UserIRZQV" },
            { category: "delay", unit: "ACD_OrvenEchoStereo" },
            { category: "vexabox", unit: "ACD_Cremmont" },
            { category: "dynamicRange", unit: "ACD_ZFQ1176" },
            { category: "filter", unit: "ACD_FiveBandParamEQ" },
            { category: "modulation", unit: "ACD_StepTremolo" },
            { category: "pitch", unit: "ACD_GuitarSynth" },
            { category: "reverb", unit: "ACD_SpectralReverb" },
            { category: "fxLoops", unit: "ACD_FxLoop3_4" }
        ]

        // The preset showBlock loaded last, as the device holds it.
        property string loadedPreset: ""

        function cleanup() {
            scriptedPeer.releaseHolds()
            BlockSelection.node = null
        }
        // The next test file of this process finds every unit offered, and the simulated device's preset.
        function cleanupTestCase() {
            nodePeer.sendDemoProductProfile()
            nodePeer.sendPreset(nodePeer.demoPreset())
        }

        // Whether `item` is shown wholly inside `area`, top to bottom.
        function inside(item, area) {
            var p = item.mapToItem(area, 0, 0)
            return item.visible && p.y >= -0.5 && p.y + item.height <= area.height + 0.5
        }

        function test_theSelectedBlocksControls_data() {
            var rows = []
            for (var size of [{ tag: "1440x900", width: 1440, height: 900 }, { tag: "1100x700", width: 1100, height: 700 }]) {
                for (var row of units)
                    rows.push({ tag: row.category + "_" + size.tag, width: size.width, height: size.height,
                                category: row.category, unit: row.unit })
            }
            return rows
        }
        // The desktop layout at the size of `data`, with `data.unit` alone in the first lane, selected.
        function showBlock(data) {
            scene.width = data.width
            scene.height = data.height
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            var layout = createTemporaryObject(component, scene, { width: data.width, height: data.height })
            verify(layout !== null)
            layout.screen = "editor"
            tryVerify(function() { return backend.device.isConnected }, 30000, "connected")

            var profile = {}
            for (var row of units)
                profile[row.category] = [row.unit]
            nodePeer.sendProductProfile(profile)
            var document = JSON.parse(nodePeer.demoPreset())
            document.audioGraph.guitarNodes.G1 = [{ nodeId: data.unit, nodeType: "dspUnit", QuarneId: data.unit,
                                                    dspUnitParameters: { bypass: false, bypassType: "Post" } }]
            loads.clear()
            loadedPreset = JSON.stringify(document)
            nodePeer.sendPreset(loadedPreset)
            var node = null
            tryVerify(function() {
                var group = backend.signalChain.guitarGroupModelForIndex(0)
                node = group && group.size === 1 ? group.nodeModelForIndex(0) : null
                return loads.count > 0 && node !== null && node.quarneId === data.unit
            }, 20000, "the lane holds the block")
            var tile = null
            tryVerify(function() {
                tile = findItem(findItem(layout, "guitarLane0"), "block_" + node.nodeIdAsString)
                return tile !== null && tile.width > 0
            }, 10000, "the block is drawn")
            waitForLayout(tile)
            waitForRendering(layout)
            mouseClick(tile, tile.width / 2, tile.height / 2 + 10)
            tryVerify(function() { return BlockSelection.node === node }, 10000, "the block is selected")
            return { layout: layout, node: node, tile: tile }
        }

        function test_theSelectedBlocksControls(data) {
            var shown = showBlock(data)
            var layout = shown.layout
            var tile = shown.tile
            var detail = findItem(layout, "detailedViewSlot")
            var flick = null
            tryVerify(function() {
                flick = findItem(detail, "detailFlickable")
                return flick !== null && flick.visible && flick.contentHeight > 0
            }, 10000, "its controls show")
            var chain = findItem(layout, "chainFlickable")
            waitForLayout(flick)
            waitForRendering(layout)
            // The lanes and the controls settle at their new heights.
            tryVerify(function() { return inside(tile, chain) }, 5000,
                      "the selected block stays in view: at " + Math.round(tile.mapToItem(chain, 0, 0).y)
                      + " in " + Math.round(chain.height))
            saveScreenshot(layout, "every_category_" + data.tag)
            if (data.width >= 1440)
                verify(flick.contentHeight <= flick.height + 0.5,
                       "the controls show whole: " + Math.round(flick.contentHeight) + " in " + Math.round(flick.height))
            else
                verify(flick.height >= 2 * Theme.knobSize, "the controls keep a usable room: " + Math.round(flick.height))
        }

        // A flip of the bypass the device refuses, asked in the detailed view's header beside the tabs of a
        // block with every page: the note shows whole, clear of the tabs, and takes its room from the name
        // alone; the bypass stays where it was.
        function test_theHeadersNoteCoversNothing_data() {
            return [{ tag: "1440x900", width: 1440, height: 900 }, { tag: "1100x700", width: 1100, height: 700 }]
        }
        function test_theHeadersNoteCoversNothing(data) {
            var shown = showBlock({ width: data.width, height: data.height, unit: units[0].unit })
            var layout = shown.layout
            var detail = findItem(layout, "detailedViewSlot")
            var button = findItem(detail, "detailBypassButton")
            var note = findItem(detail, "detailBypassNote")
            var tabs = findItem(detail, "detailPages")
            tryVerify(function() { return tabs.visible && tabs.width > 0 }, 5000, "the amp's pages are offered")
            waitForLayout(button)
            var places = function() {
                return [button].map(function(item) { var p = item.mapToItem(layout, 0, 0); return p.x + "," + p.y })
            }
            var before = places()
            var bypass = shown.node.parametersModel.bypass
            var sent = scriptedPeer.deviceCommands().length
            // A device that refuses the flip neither takes nor echoes it.
            scriptedPeer.leaveNextParameterChangeToTheTest()
            mouseClick(button)
            tryVerify(function() { return scriptedPeer.deviceCommands().length > sent }, 5000, "the flip is sent")
            sent = scriptedPeer.deviceCommands().length
            scriptedPeer.sendPresetError(3)
            // The editor asks for the preset the device holds, which has the block on, as loaded.
            tryVerify(function() {
                return scriptedPeer.deviceCommands().slice(sent).some(function(c) {
                    return c.indexOf("currentPresetDataRequest") === 0
                })
            }, 10000, "the editor asks for the current preset")
            nodePeer.sendPreset(loadedPreset)
            tryCompare(note, "text", "The device refused the change", 5000)
            waitForRendering(layout)
            saveScreenshot(layout, "detail_header_note_" + data.tag)
            compare(places(), before, "the bypass did not move")
            compare(cutTexts(note), [], "the note is whole")
            var noteAt = note.mapToItem(layout, 0, 0)
            var tabsAt = tabs.mapToItem(layout, 0, 0)
            var buttonAt = button.mapToItem(layout, 0, 0)
            var textLeft = noteAt.x + note.width - note.contentWidth
            verify(tabsAt.x + tabs.width <= textLeft + 0.5, "the note stands clear of the tabs")
            verify(noteAt.x + note.width <= buttonAt.x + 0.5, "and of the bypass")
        }
    
        // With no note to show, the header's room goes to the block's name: a combo's name reads whole at both
        // sizes, beside the tabs of its pages and the bypass.
        function test_theHeadersNameReadsWholeWithoutANote_data() {
            return [{ tag: "1440x900", width: 1440, height: 900 }, { tag: "1100x700", width: 1100, height: 700 }]
        }
        function test_theHeadersNameReadsWholeWithoutANote(data) {
            var shown = showBlock({ width: data.width, height: data.height, unit: units[0].unit })
            var layout = shown.layout
            var detail = findItem(layout, "detailedViewSlot")
            var name = null
            tryVerify(function() {
                name = findItem(detail, "blockName")
                return name !== null && name.text === shown.node.nodeName && name.width > 0
            }, 5000, "the header names the block")
            var tabs = findItem(detail, "detailPages")
            tryVerify(function() { return tabs.visible && tabs.width > 0 }, 5000, "the amp's pages are offered")
            waitForLayout(name)
            waitForRendering(layout)
            saveScreenshot(layout, "detail_header_name_" + data.tag)
            verify(!name.truncated, "the name reads whole: " + name.text + " in " + Math.round(name.width) + " px")
            verify(!findItem(detail, "detailBypassNote").visible, "no note shows")
        }

        // The user impulse response's tile, with no file named by the device, reads a short name whole.
        function test_theImpulseResponsesTileReadsWhole_data() {
            return [{ tag: "1440x900", width: 1440, height: 900 }, { tag: "1100x700", width: 1100, height: 700 }]
        }
        function test_theImpulseResponsesTileReadsWhole(data) {
            var shown = showBlock({ width: data.width, height: data.height, unit: "ACD_UserIRZQV" })
            var name = findItem(shown.tile, "blockName")
            verify(name !== null)
            waitForRendering(shown.layout)
            saveScreenshot(shown.layout, "ir_tile_" + data.tag)
            compare(name.text, "User IR")
            compare(cutTexts(shown.tile), [], "the tile's texts read whole")
        }
}
}
