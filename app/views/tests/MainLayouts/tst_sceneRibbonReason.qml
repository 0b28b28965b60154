import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0

// The scene ribbon in the window over the simulated device, at the window's usual and smallest sizes: the
// reason why it makes no scenes reads whole, and every control stays inside the window, apart from the others.
Item {
    id: scene
    width: 1440
    height: 900

    ViewTestCase {
        id: testCase
        name: "SceneRibbonReason"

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

        function createLayout(data) {
            scene.width = data.width
            scene.height = data.height
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            var layout = createTemporaryObject(component, scene, { width: data.width, height: data.height, screen: "editor" })
            verify(layout !== null)
            // The screen kept from an earlier run is shown first.
            layout.screen = "editor"
            tryCompare(findChild(layout, "connectionStatusText"), "text", "Connected", 20000)
            tryCompare(backend.deviceManager, "simulatedDeviceConnected", true, 20000)
            return findChild(layout, "sceneRibbon")
        }

        function sizes() {
            return [{ tag: "1440", width: 1440, height: 900 }, { tag: "1100", width: 1100, height: 700 }]
        }

        function test_theSimulatedDevicesReasonReadsWhole_data() { return sizes() }
        function test_theSimulatedDevicesReasonReadsWhole(data) {
            var ribbon = createLayout(data)
            mouseClick(findChild(ribbon, "newSceneButton"))
            var reason = findChild(ribbon, "sceneReasonText")
            tryCompare(reason, "visible", true, 5000)
            compare(reason.text, backend.deviceManager.unservedReason("editScenes"))
            waitForLayout(reason)
            waitForRendering(ribbon)
            saveScreenshot(ribbon.parent, "scene_ribbon_reason_" + data.tag)
            verifyParts(ribbon, ["baseSceneButton", "newSceneButton", "copySceneButton", "sceneReasonText",
                                 "renameSceneButton", "deleteSceneButton"])
        }
    }
}
