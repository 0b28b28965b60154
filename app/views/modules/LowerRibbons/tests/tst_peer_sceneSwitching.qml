import QtQuick 2.15
import QtTest 1.15
import com.quarne.Enums 1.0
import ViewTests 1.0
import LowerRibbons 1.0
import Singletones 1.0

// Switching scenes from the ribbon, with the scripted peer speaking as the device for the scenes.
Item {
    id: scene
    width: 1000
    height: 60

    SceneRibbon {
        id: ribbon
        width: scene.width
    }

    ViewTestCase {
        id: testCase
        name: "SceneSwitching"

        // A test that holds the waits and fails half-way must not leave the next one held.
        function cleanup() { releaseWatches() }

        function test_switchScenes() {
            verify(scriptedPeer !== null, "run against the scripted peer")
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            scriptedPeer.sendSceneList(["Verse", "Chorus", "Solo"])
            tryVerify(function() { return findChild(ribbon, "sceneButton_2") !== null }, 20000, "three scenes shown")
            tryVerify(function() { return sceneText(1) === "Chorus" }, 10000, sceneText(1))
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

        // The button of each scene is made again with every list the device sends.
        function sceneText(index) {
            var button = findChild(ribbon, "sceneButton_" + index)
            return button ? button.text : ""
        }

        function sceneCommandsSince(count) {
            return scriptedPeer.sceneCommands().slice(count)
        }

        function test_renameMoveAndDeleteScenes() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            scriptedPeer.answersSceneLoads = true
            scriptedPeer.sendSceneList(["Verse", "Chorus", "Solo"])
            tryVerify(function() { var b = findChild(ribbon, "sceneButton_2"); return b !== null && b.text === "Solo" },
                      20000, "three scenes shown")
            waitForRendering(ribbon)
            mouseClick(findChild(ribbon, "sceneButton_1"))
            tryCompare(backend.scenesManager, "currentSceneSlot", PresetSceneSlot.Scene2, 20000)
            compare(findChild(ribbon, "sceneLimitText").visible, false)

            // Renamed in place: a double-click opens the name, Return sends it.
            var sent = scriptedPeer.sceneCommands().length
            var chorus = findChild(ribbon, "sceneButton_1")
            mouseDoubleClickSequence(chorus, chorus.width / 2, chorus.height / 2)
            var editor = findChild(ribbon, "sceneNameEditor")
            tryCompare(editor, "visible", true, 5000)
            compare(editor.text, "Chorus")
            // The editor covers the scene it renames and leaves the next one whole.
            var solo = findChild(ribbon, "sceneButton_2")
            tryVerify(function() {
                return editor.width >= Theme.blockWidth
                        && editor.mapToItem(ribbon, editor.width, 0).x <= solo.mapToItem(ribbon, 0, 0).x
            }, 5000, "the editor clears the next scene")
            compare(editor.mapToItem(ribbon, 0, 0).x, chorus.mapToItem(ribbon, 0, 0).x)
            waitForRendering(ribbon)
            saveScreenshot(ribbon, "scene_ribbon_renaming")
            keySequence(StandardKey.SelectAll)
            typeText("Hook")
            keyClick(Qt.Key_Return)
            tryVerify(function() { return sceneCommandsSince(sent).indexOf("name 1 Hook") >= 0 }, 10000,
                      sceneCommandsSince(sent).join(","))
            compare(editor.visible, false)
            scriptedPeer.sendSceneList(["Verse", "Hook", "Solo"])
            tryVerify(function() { return sceneText(1) === "Hook" }, 10000, "renamed")
            waitForRendering(ribbon)
            mouseClick(findChild(ribbon, "sceneButton_1"))
            tryCompare(backend.scenesManager, "currentSceneSlot", PresetSceneSlot.Scene2, 20000)

            // Moved one place to the left.
            sent = scriptedPeer.sceneCommands().length
            mouseClick(findChild(ribbon, "moveSceneLeftButton"))
            tryVerify(function() { return sceneCommandsSince(sent).indexOf("move 1 0") >= 0 }, 10000,
                      sceneCommandsSince(sent).join(","))

            // Deleted after asking: cancel sends nothing, confirm sends the delete.
            sent = scriptedPeer.sceneCommands().length
            mouseClick(findChild(ribbon, "deleteSceneButton"))
            var dialog = findChild(ribbon, "deleteSceneDialog")
            tryCompare(dialog, "opened", true, 5000)
            compare(dialog.title, "Delete scene \u201cHook\u201d?")
            mouseClick(findChild(dialog.contentItem, "confirmDialogCancel"))
            tryCompare(dialog, "visible", false, 5000)
            compare(sceneCommandsSince(sent), [])
            mouseClick(findChild(ribbon, "deleteSceneButton"))
            tryCompare(dialog, "opened", true, 5000)
            mouseClick(findChild(dialog.contentItem, "confirmDialogAccept"))
            tryVerify(function() { return sceneCommandsSince(sent).join(",") === "delete 1" }, 10000,
                      sceneCommandsSince(sent).join(","))

            // Eight scenes: the ribbon says the preset holds no more.
            scriptedPeer.sendSceneList(["1", "2", "3", "4", "5", "6", "7", "8"])
            tryCompare(findChild(ribbon, "sceneLimitText"), "visible", true, 10000)
            compare(findChild(ribbon, "sceneLimitText").text, "All 8 scenes used")
            saveScreenshot(ribbon, "scene_ribbon_limit")
        }
        // A new scene is named in the field that opens, asked of the device, and drawn only when the device
        // reports it made; a copy of the loaded scene the device leaves unanswered ends in the note, and the
        // name typed is offered again.
        function test_createScenes() {
            tryVerify(function() { return backend.device.isConnected }, 20000, "connected")
            scriptedPeer.answersSceneLoads = true
            scriptedPeer.sendSceneList(["Verse"])
            tryVerify(function() { return sceneText(0) === "Verse" && findChild(ribbon, "sceneButton_1") === null },
                      20000, "one scene shown")
            waitForRendering(ribbon)
            var note = findChild(ribbon, "sceneCreateNote")
            var pending = findChild(ribbon, "pendingSceneText")

            holdWatches()
            var sent = scriptedPeer.sceneCommands().length
            mouseClick(findChild(ribbon, "newSceneButton"))
            var editor = findChild(ribbon, "newSceneNameEditor")
            tryCompare(editor, "visible", true, 5000)
            compare(editor.text, "Scene 2")
            keySequence(StandardKey.SelectAll)
            typeText("Bridge")
            keyClick(Qt.Key_Return)
            tryVerify(function() { return sceneCommandsSince(sent).indexOf("create Bridge") >= 0 }, 10000,
                      sceneCommandsSince(sent).join(","))
            // Asked for, not made: no button yet, the name waits dimmed.
            compare(findChild(ribbon, "sceneButton_1"), null)
            compare(editor.visible, false)
            compare(pending.visible, true)
            compare(pending.text, "Bridge\u2026")
            compare(findChild(ribbon, "newSceneButton").enabled, false)
            saveScreenshot(ribbon, "scene_ribbon_creating")
            verify(scriptedPeer.sendDeviceText('presetMessage { sceneCreated { sceneSlot: 1 sceneName: "Bridge" } }'))
            tryVerify(function() { return sceneText(1) === "Bridge" }, 10000, "the device made the scene")
            compare(pending.visible, false)
            compare(note.shown, false)
            saveScreenshot(ribbon, "scene_ribbon_created")

            // A copy of the loaded scene, which the device does not answer.
            waitForRendering(ribbon)
            mouseClick(findChild(ribbon, "sceneButton_0"))
            tryCompare(backend.scenesManager, "currentSceneSlot", PresetSceneSlot.Scene1, 20000)
            sent = scriptedPeer.sceneCommands().length
            mouseClick(findChild(ribbon, "copySceneButton"))
            tryCompare(editor, "visible", true, 5000)
            compare(editor.text, "Verse copy")
            keyClick(Qt.Key_Return)
            tryVerify(function() { return sceneCommandsSince(sent).indexOf("createFrom Verse copy 0") >= 0 }, 10000,
                      sceneCommandsSince(sent).join(","))
            compare(note.shown, false)
            runOutWatches()
            tryCompare(note, "shown", true, 10000)
            compare(note.text, "Not confirmed by the device")
            compare(pending.visible, false)
            compare(findChild(ribbon, "sceneButton_2"), null)
            saveScreenshot(ribbon, "scene_ribbon_create_unconfirmed")
            mouseClick(findChild(ribbon, "newSceneButton"))
            tryCompare(editor, "visible", true, 5000)
            compare(editor.text, "Verse copy")
            keyClick(Qt.Key_Escape)
            tryCompare(editor, "visible", false, 5000)

            // With eight scenes there is no room for another: the ribbon says so and offers none.
            scriptedPeer.sendSceneList(["1", "2", "3", "4", "5", "6", "7", "8"])
            tryCompare(findChild(ribbon, "sceneLimitText"), "visible", true, 10000)
            compare(findChild(ribbon, "newSceneButton").enabled, false)
            compare(findChild(ribbon, "copySceneButton").enabled, false)
            sent = scriptedPeer.sceneCommands().length
            mouseClick(findChild(ribbon, "newSceneButton"))
            compare(editor.visible, false)
            compare(sceneCommandsSince(sent), [])
        }
    }
}
