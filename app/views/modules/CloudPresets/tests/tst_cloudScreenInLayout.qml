import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0

// The desktop layout reaches the cloud screen and comes back to the editor.
Item {
    id: scene
    width: 1440
    height: 900

    ViewTestCase {
        id: testCase
        name: "CloudScreenInLayout"

        function test_cloudScreenFromTheLayout() {
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            var layout = createTemporaryObject(component, scene, { width: scene.width, height: scene.height })
            verify(layout !== null)
            compare(findChild(layout, "cloudPresets"), null, "the cloud screen loads when first shown")
            var asked = cloudServices.requestCount("/api/tone/featured")
            mouseClick(findChild(layout, "cloudScreenButton"))
            tryVerify(function() { return findChild(layout, "cloudPresets") !== null }, 5000)
            var cloudSlot = findChild(layout, "cloudSlot")
            tryCompare(cloudSlot, "loaded", true)
            compare(cloudSlot.visible, true)
            compare(findChild(layout, "signalPathSlot").visible, false)
            tryVerify(function() { return cloudServices.requestCount("/api/tone/featured") > asked }, 15000,
                      "the screen asks for the featured presets")
            saveScreenshot(layout, "cloud_screen_in_layout")

            mouseClick(findChild(layout, "editorScreenButton"))
            tryCompare(cloudSlot, "visible", false)
            compare(findChild(layout, "signalPathSlot").visible, true)
        }
    }
}
