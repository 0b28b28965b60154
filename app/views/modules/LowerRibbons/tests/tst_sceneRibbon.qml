import QtQuick 2.15
import QtTest 1.15
import ViewTests 1.0
import LowerRibbons 1.0

// The scene ribbon over the simulated device, which keeps no scenes: "New scene", "Copy" and the base scene
// are drawn disabled before any click, with the reason on the ribbon, and a click opens nothing.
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

        function test_aNewSceneOnTheSimulatedDeviceIsRefusedBeforeTheClick() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            tryVerify(function() { return backend.deviceManager.simulatedDeviceConnected }, 20000, "the simulated device")
            var reason = findChild(ribbon, "sceneReasonText")
            compare(reason.visible, true, "the reason is shown before anything is asked")
            compare(reason.text, "The simulated device does not keep scenes; connect a Vexa to edit scenes.")
            var buttons = ["newSceneButton", "copySceneButton", "baseSceneButton"]
            for (var i = 0; i < buttons.length; ++i)
                compare(findChild(ribbon, buttons[i]).enabled, false, buttons[i] + " is drawn disabled")
            mouseClick(findChild(ribbon, "newSceneButton"))
            compare(findChild(ribbon, "newSceneNameEditor").visible, false)
            compare(findChild(ribbon, "pendingSceneText").visible, false)
            saveScreenshot(ribbon, "scene_ribbon_simulated_device")
        }
    }
}
