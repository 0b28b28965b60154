import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ViewTests 1.0
import Singletones 1.0

// The whole desktop window over the simulated device, at a laptop's window size: the disabled "Connect"
// beside the enabled "Disconnect" reads as disabled; the loaded preset and a picked one look apart; and
// the keyboard focus shows from the first Tab press on, up to a knob of the selected block, which then
// takes the arrow keys.
Item {
    id: scene
    width: 1440
    height: 900

    ViewTestCase {
        id: testCase
        name: "LooksOnScreen"

        property var layout: null

        function ringShown(item) {
            if (!item || !item.visible)
                return false
            if (item.objectName === "focusRing")
                return true
            for (var i = 0; i < item.children.length; ++i)
                if (ringShown(item.children[i]))
                    return true
            return false
        }
        // The focus ring that shows for the item with the active focus: its own, or that of the control
        // (a focus scope) around it.
        function focusShown(item) {
            for (var p = item; p && p !== layout; p = p.parent)
                if (ringShown(p))
                    return true
            return false
        }
        function rowOf(list, slot) {
            for (var i = 0; i < list.count; ++i) {
                list.positionViewAtIndex(i, ListView.Contain)
                var row = list.itemAtIndex(i)
                if (row && row.displayIndex === slot)
                    return row
            }
            return null
        }

        function initTestCase() {
            compare(scriptedPeer, null, "the simulated device, no scripted peer")
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            layout = component.createObject(scene, { width: scene.width, height: scene.height })
            verify(layout !== null)
            tryCompare(findChild(layout, "connectionStatusText"), "text", "Connected", 20000)
            var list = findChild(layout, "vexaList")
            tryVerify(function() { return list.count > 5 }, 20000, "the user presets are listed")
            tryVerify(function() {
                var group = backend.signalChain.guitarGroupModelForIndex(0)
                return group !== null && group.size > 0
            }, 20000, "the preset's blocks are in the chain")
        }
        function cleanupTestCase() {
            if (layout)
                layout.destroy()
        }

        function test_1_focusAfterOneTab() {
            waitForRendering(layout)
            keyClick(Qt.Key_Tab)
            var focused = layout.Window.activeFocusItem
            verify(focused !== null && focused !== layout, "the first Tab gives a control the focus: " + focused)
            verify(focusShown(focused), "and its focus shows at once: " + focused)
            waitForRendering(layout)
            saveScreenshot(layout, "screen_focus_after_one_tab")

            // Select the amp; Tab on until a knob of its panel takes the focus.
            var group = backend.signalChain.guitarGroupModelForIndex(0)
            var node = group.nodeModelForIndex(0)
            var tile = findChild(layout, "block_" + node.nodeIdAsString)
            mouseClick(tile, tile.width / 2, tile.height / 2 + 10)
            tryVerify(function() { return BlockSelection.node === node })
            var knob = null
            var hidden = []
            for (var presses = 0; presses < 300 && knob === null; ++presses) {
                keyClick(Qt.Key_Tab)
                var item = layout.Window.activeFocusItem
                if (item && !focusShown(item) && hidden.indexOf(String(item)) < 0)
                    hidden.push(String(item) + " " + item.objectName)
                for (var p = item; p; p = p.parent)
                    if (p.stepsRequested !== undefined && p.normalizedValue !== undefined && p.dragPixels !== undefined) {
                        knob = p
                        break
                    }
            }
            verify(knob !== null, "a knob takes the focus by Tab")
            compare(hidden, [], "every control the Tab reached showed its focus")
            verify(ringShown(knob), "the knob shows its focus ring")
            waitForRendering(layout)
            saveScreenshot(layout, "screen_focus_on_a_knob")
            var steps = 0
            var count = function() { ++steps }
            knob.stepsRequested.connect(count)
            keyClick(Qt.Key_Up)
            knob.stepsRequested.disconnect(count)
            compare(steps, 1, "the focused knob takes the arrow key")
            BlockSelection.node = null
        }

        function test_2_disabledBesideEnabled() {
            var connect = findChild(layout, "connectButton")
            var disconnect = findChild(layout, "disconnectButton")
            tryCompare(connect, "enabled", false, 5000)
            verify(disconnect.enabled)
            var off = findChild(connect, "buttonFace")
            var on = findChild(disconnect, "buttonFace")
            compare(String(off.color), String(Theme.controlDisabled), "the disabled main action is flat")
            verify(String(off.color) !== String(Theme.accent) && String(off.color) !== String(Theme.accentDim),
                   "no orange on a disabled button")
            verify(String(on.color) !== String(off.color))
            waitForRendering(layout)
            saveScreenshot(layout, "screen_disabled_beside_enabled_button")
        }

        function test_3_loadedAndSelectedPreset() {
            var list = findChild(layout, "vexaList")
            var two = rowOf(list, 2)
            mouseClick(two)
            tryCompare(presetNavigator, "currentDisplayIndex", 2, 20000)
            var five = rowOf(list, 5)
            mouseClick(five, five.width / 2, five.height / 2, Qt.LeftButton, Qt.ControlModifier)
            tryVerify(function() { return presetNavigator.selectedDisplayIndices.indexOf(5) >= 0 }, 5000)
            two = rowOf(list, 2)
            five = rowOf(list, 5)
            verify(two.loaded && !five.loaded)
            verify(five.selected)
            compare(String(findChild(two, "rowMarker").color), String(Theme.loaded), "the loaded preset's bar")
            compare(String(findChild(two, "rowText").color), String(Theme.loaded))
            compare(String(five.color), String(Theme.selection), "the picked preset's colour")
            compare(String(findChild(five, "rowText").color), String(Theme.text), "a picked preset's name is plain")
            verify(String(findChild(five, "rowMarker").color) !== String(Theme.loaded))
            var three = rowOf(list, 3)
            verify(!three.loaded && !three.selected, "a row neither loaded nor picked")
            waitForRendering(layout)
            saveScreenshot(layout, "screen_loaded_and_selected_preset")
            // Back to the one loaded preset alone.
            mouseClick(five, five.width / 2, five.height / 2, Qt.LeftButton, Qt.ControlModifier)
            tryVerify(function() { return presetNavigator.selectedDisplayIndices.indexOf(5) < 0 }, 5000)
        }
    }
}
