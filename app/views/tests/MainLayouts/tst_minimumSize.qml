import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0

// At the window's smallest size every screen's buttons and fields can be reached: each lies inside the
// window, or inside a view that scrolls to it.
Item {
    id: scene
    width: 1100
    height: 700

    ViewTestCase {
        id: testCase
        name: "MinimumSize"

        // Whether `item` sits inside something that scrolls (a Flickable whose content is larger than it).
        function scrolls(item, layout) {
            for (var parent = item.parent; parent && parent !== layout; parent = parent.parent) {
                if (parent.contentHeight !== undefined && parent.flicking !== undefined
                        && (parent.contentHeight > parent.height + 1 || parent.contentWidth > parent.width + 1))
                    return true
            }
            return false
        }
        function shown(item, layout) {
            for (var node = item; node && node !== layout; node = node.parent) {
                if (!node.visible || node.opacity === 0)
                    return false
            }
            return true
        }
        // The controls a player drives, named so by their objectName.
        function cutControls(layout) {
            var cut = []
            var visit = function(item) {
                var name = item.objectName || ""
                if ((/(Button|Field|Setting|Combo|Choice)(_\d+)?$/.test(name) || /^add_/.test(name)) && shown(item, layout) && item.width > 0) {
                    var at = item.mapToItem(layout, 0, 0)
                    var inside = at.x >= -1 && at.y >= -1 && at.x + item.width <= layout.width + 1
                                 && at.y + item.height <= layout.height + 1
                    if (!inside && !scrolls(item, layout))
                        cut.push(name + " at " + Math.round(at.x) + "," + Math.round(at.y) + " "
                                 + Math.round(item.width) + "x" + Math.round(item.height))
                }
                for (var i = 0; i < item.children.length; ++i)
                    visit(item.children[i])
            }
            visit(layout)
            return cut
        }

        function test_everyScreenAtTheSmallestSize_data() {
            return [{ tag: "editor" }, { tag: "cloud" }, { tag: "songs" }, { tag: "setlists" }, { tag: "irs" },
                    { tag: "frontPanel" }, { tag: "settings" }]
        }
        function test_everyScreenAtTheSmallestSize(data) {
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            var layout = createTemporaryObject(component, scene, { width: 1100, height: 700 })
            verify(layout !== null)
            tryCompare(findChild(layout, "connectionStatusText"), "text", "Connected", 20000)
            mouseClick(findChild(layout, data.tag + "ScreenButton"))
            tryCompare(layout, "screen", data.tag)
            var slot = data.tag === "editor" ? "signalPathSlot" : data.tag === "cloud" ? "cloudSlot" : "librarySlot"
            tryVerify(function() { return findChild(layout, slot).loaded }, 10000, data.tag + " is shown")
            saveScreenshot(layout, "minimum_size_" + data.tag)
            compare(cutControls(layout), [], "controls cut off on " + data.tag)
            mouseClick(findChild(layout, "editorScreenButton"))
        }
    }
}
