import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ViewTests 1.0

// At the window's usual and smallest sizes the keyboard focus never goes out of sight: Tab through the lanes
// of the signal path (onto their "+") and through the front panel's forms, and each item that takes the
// focus inside a scrolled area is scrolled into view.
Item {
    id: scene
    width: 1440
    height: 900

    ViewTestCase {
        id: testCase
        name: "FocusInView"

        function inside(node, ancestor) {
            for (var p = node; p; p = p.parent) {
                if (p === ancestor)
                    return true
            }
            return false
        }

        function test_tabKeepsTheFocusInView_data() {
            var rows = []
            var sizes = [{ size: "1440", width: 1440, height: 900 }, { size: "1100", width: 1100, height: 700 }]
            for (var i = 0; i < sizes.length; ++i) {
                rows.push({ tag: "lanes_" + sizes[i].size, width: sizes[i].width, height: sizes[i].height,
                            screen: "editor", flick: "chainFlickable", start: "addBlockButton" })
                rows.push({ tag: "frontPanel_" + sizes[i].size, width: sizes[i].width, height: sizes[i].height,
                            screen: "frontPanel", flick: "frontPanelFlick", start: "" })
            }
            return rows
        }
        function test_tabKeepsTheFocusInView(data) {
            scene.width = data.width
            scene.height = data.height
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            var layout = createTemporaryObject(component, scene, { width: data.width, height: data.height })
            verify(layout !== null)
            tryCompare(findChild(layout, "connectionStatusText"), "text", "Connected", 20000)
            layout.screen = data.screen
            var flick = null
            tryVerify(function() { flick = findItem(layout, data.flick); return flick !== null && flick.visible },
                      10000, data.flick + " is shown")
            tryVerify(function() { return flick.contentHeight > flick.height + 1 }, 10000,
                      "the area scrolls at this size: " + flick.contentHeight + " in " + flick.height)
            waitForLayout(flick.contentItem)
            flick.contentY = 0

            // The first item in the area that takes the focus by Tab.
            var first = flick.contentItem.nextItemInFocusChain(true)
            for (var guard = 0; first && !inside(first, flick.contentItem) && guard < 200; ++guard)
                first = first.nextItemInFocusChain(true)
            verify(first && inside(first, flick.contentItem), "something in the area takes the focus")
            first.forceActiveFocus()

            var window = scene.Window.window
            var reachedHidden = false
            for (var step = 0; step < 80; ++step) {
                var focused = window.activeFocusItem
                if (!inside(focused, flick.contentItem))
                    break
                waitForLayout(focused)
                var at = focused.mapToItem(flick, 0, 0)
                if (at.y >= -0.5 && at.y + Math.min(focused.height, flick.height) <= flick.height + 0.5) {
                    if (flick.contentY > 0)
                        reachedHidden = true
                } else {
                    saveScreenshot(layout, "focus_in_view_" + data.tag)
                    fail(focused.objectName + " has the focus out of view, at " + Math.round(at.y) + " in "
                         + Math.round(flick.height))
                }
                keyClick(Qt.Key_Tab)
            }
            verify(reachedHidden, "the focus went past the first view")
            saveScreenshot(layout, "focus_in_view_" + data.tag)
        }
    }
}
