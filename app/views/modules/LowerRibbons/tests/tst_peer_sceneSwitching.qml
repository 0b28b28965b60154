import QtQuick 2.15
import QtTest 1.15
import com.quarne.Enums 1.0
import ViewTests 1.0
import LowerRibbons 1.0

// Switching scenes from the ribbon, with the scripted peer speaking as the device for the scenes.
Item {
    id: scene
    width: 900
    height: 60

    SceneRibbon {
        id: ribbon
        width: scene.width
    }

    ViewTestCase {
        id: testCase
        name: "SceneSwitching"

        function test_switchScenes() {
            verify(scriptedPeer !== null, "run against the scripted peer")
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            scriptedPeer.sendSceneList(["Verse", "Chorus", "Solo"])
            tryVerify(function() { return findChild(ribbon, "sceneButton_2") !== null }, 20000, "three scenes shown")
            compare(findChild(ribbon, "sceneButton_1").text, "Chorus")
            // The buttons grow with their names: a click before the row is laid out again can land on the
            // button that has since moved under the mouse.
            tryCompare(findChild(ribbon, "sceneButton_2"), "text", "Solo")
            waitForRendering(ribbon)
            scriptedPeer.answersSceneLoads = true

            mouseClick(findChild(ribbon, "sceneButton_1"))
            tryCompare(backend.scenesManager, "currentSceneSlot", PresetSceneSlot.Scene2, 20000)
            tryCompare(findChild(ribbon, "sceneButton_1"), "checked", true)
            compare(findChild(ribbon, "baseSceneButton").checked, false)
            verify(scriptedPeer.sceneCommands().indexOf("load 1") >= 0, scriptedPeer.sceneCommands())
            saveScreenshot(ribbon, "scene_ribbon_scene2")

            mouseClick(findChild(ribbon, "sceneButton_2"))
            tryCompare(backend.scenesManager, "currentSceneSlot", PresetSceneSlot.Scene3, 20000)
            compare(findChild(ribbon, "sceneButton_1").checked, false)
            tryCompare(findChild(ribbon, "sceneButton_2"), "checked", true)
            saveScreenshot(ribbon, "scene_ribbon_scene3")

            mouseClick(findChild(ribbon, "baseSceneButton"))
            tryCompare(backend.scenesManager, "currentSceneSlot", PresetSceneSlot.BaseScene, 20000)
            tryCompare(findChild(ribbon, "baseSceneButton"), "checked", true)
            compare(findChild(ribbon, "sceneButton_2").checked, false)
        }
    }
}
