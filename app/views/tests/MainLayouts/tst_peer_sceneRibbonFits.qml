import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0

// The scene ribbon in the window at its usual and smallest sizes: with eight scenes every control lies inside
// the window, apart from every other, and no name is cut (the simulated device's reason: tst_sceneRibbonReason).
Item {
    id: scene
    width: 1440
    height: 900

    ViewTestCase {
        id: testCase
        name: "SceneRibbonFits"

        readonly property var parts: ["baseSceneButton", "sceneButton_0", "sceneButton_1", "sceneButton_2",
            "sceneButton_3", "sceneButton_4", "sceneButton_5", "sceneButton_6", "sceneButton_7", "newSceneButton",
            "copySceneButton", "sceneLimitText", "sceneReasonText", "moveSceneLeftButton", "moveSceneRightButton",
            "renameSceneButton", "deleteSceneButton"]

        function rect(item) {
            var at = item.mapToItem(scene, 0, 0)
            return { x: at.x, y: at.y, width: item.width, height: item.height }
        }
        function shown(item, top) {
            for (var node = item; node && node !== top; node = node.parent) {
                if (!node.visible || node.opacity === 0)
                    return false
            }
            return true
        }
        // The ribbon's parts that are shown, none outside the window or on top of another.
        function verifyParts(ribbon, expected) {
            var shownParts = []
            for (var i = 0; i < parts.length; ++i) {
                var item = findChild(ribbon, parts[i])
                if (item && shown(item, ribbon))
                    shownParts.push(parts[i])
            }
            for (i = 0; i < expected.length; ++i)
                verify(shownParts.indexOf(expected[i]) >= 0, expected[i] + " is shown")
            for (i = 0; i < shownParts.length; ++i) {
                var a = rect(findChild(ribbon, shownParts[i]))
                verify(a.width > 0 && a.x >= -0.5 && a.y >= -0.5 && a.x + a.width <= scene.width + 0.5
                       && a.y + a.height <= scene.height + 0.5, shownParts[i] + " lies inside the window")
                var r = rect(ribbon)
                verify(a.x >= r.x - 0.5 && a.x + a.width <= r.x + r.width + 0.5 && a.y >= r.y - 0.5
                       && a.y + a.height <= r.y + r.height + 0.5, shownParts[i] + " lies inside the ribbon")
                for (var j = i + 1; j < shownParts.length; ++j) {
                    var b = rect(findChild(ribbon, shownParts[j]))
                    verify(!(a.x < b.x + b.width - 0.5 && b.x < a.x + a.width - 0.5 && a.y < b.y + b.height - 0.5
                             && b.y < a.y + a.height - 0.5), shownParts[i] + " and " + shownParts[j] + " overlap")
                }
            }
            compare(cutTexts(ribbon), [], "texts cut in the ribbon")
        }

        function createLayout(data, names) {
            scene.width = data.width
            scene.height = data.height
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            var layout = createTemporaryObject(component, scene, { width: data.width, height: data.height, screen: "editor" })
            verify(layout !== null)
            // The screen kept from an earlier run is shown first.
            layout.screen = "editor"
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            var ribbon = findChild(layout, "sceneRibbon")
            scriptedPeer.sendSceneList(names)
            tryVerify(function() {
                var last = findChild(ribbon, "sceneButton_" + (names.length - 1))
                return last !== null && last.text === names[names.length - 1] && ribbon.names.length === names.length
            }, 20000, names.length + " scenes shown")
            return ribbon
        }

        function sizes() {
            return [{ tag: "1440", width: 1440, height: 900 }, { tag: "1100", width: 1100, height: 700 }]
        }

        function test_eightScenesFit_data() { return sizes() }
        function test_eightScenesFit(data) {
            viewTest.clearViewWarnings()
            var ribbon = createLayout(data, ["Verse", "Chorus", "Solo", "Bridge", "Intro", "Outro", "Clean", "Lead"])
            scriptedPeer.answersSceneLoads = true
            mouseClick(findChild(ribbon, "sceneButton_3"))
            tryCompare(findChild(ribbon, "sceneButton_3"), "checked", true, 20000)
            tryCompare(findChild(ribbon, "sceneLimitText"), "visible", true, 5000)
            compare(findChild(ribbon, "sceneLimitText").text, "All 8 scenes used")
            waitForLayout(findChild(ribbon, "deleteSceneButton"))
            waitForRendering(ribbon)
            saveScreenshot(ribbon.parent, "scene_ribbon_eight_scenes_" + data.tag)
            verifyParts(ribbon, ["baseSceneButton", "sceneButton_7", "sceneLimitText", "moveSceneLeftButton",
                                 "moveSceneRightButton", "renameSceneButton", "deleteSceneButton"])
            mouseClick(findChild(ribbon, "baseSceneButton"))
            tryCompare(findChild(ribbon, "baseSceneButton"), "checked", true, 20000)
            scriptedPeer.answersSceneLoads = false
            compare(viewTest.viewWarnings().filter(function(w) { return w.indexOf("Binding loop") >= 0 }), [],
                    "the ribbon lays out its eight scenes in one pass")
        }
    }
}
