import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import LowerRibbons 1.0

// The scene ribbon over the simulated device, which keeps no scenes: asking for a new scene says so where
// it was asked, and nothing is sent.
Item {
    id: scene
    width: 1000
    height: 60

    SceneRibbon {
        id: ribbon
        width: scene.width
    }

    ViewTestCase {
        name: "SceneRibbonSimulated"

        function test_aNewSceneOnTheSimulatedDeviceSaysWhyNot() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            tryVerify(function() { return backend.deviceManager.simulatedDeviceConnected }, 20000, "the simulated device")
            var reason = findChild(ribbon, "sceneReasonText")
            compare(reason.visible, false)
            mouseClick(findChild(ribbon, "newSceneButton"))
            tryCompare(reason, "visible", true, 5000)
            compare(reason.text, "The simulated device does not keep scenes; connect a Vexa to edit scenes.")
            compare(findChild(ribbon, "newSceneNameEditor").visible, false)
            compare(findChild(ribbon, "pendingSceneText").visible, false)
            saveScreenshot(ribbon, "scene_ribbon_simulated_device")
        }
    }
}
