import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ViewTests 1.0

// The tuner's refusal hangs below the ribbon, over the screen buttons: at the window's usual and smallest
// sizes a click on a screen button it covers still opens that screen, and puts the note away.
Item {
    id: scene
    width: 1440
    height: 900

    ViewTestCase {
        id: testCase
        name: "RibbonNoteOverScreens"

        function overlaps(a, b) {
            var at = a.mapToItem(scene, 0, 0)
            var bt = b.mapToItem(scene, 0, 0)
            return at.x < bt.x + b.width && bt.x < at.x + a.width && at.y < bt.y + b.height && bt.y < at.y + a.height
        }

        // Clicks the tuner on the editor screen, over the simulated device, which has no tuner; gives the bubble's words.
        function showTunerNote(layout) {
            clickSettled(findChild(layout, "editorScreenButton"))
            tryCompare(layout, "screen", "editor")
            var note = findChild(layout, "tunerNote")
            compare(note.visible, false)
            clickSettled(findChild(layout, "tunerButton"))
            tryCompare(note, "visible", true, 5000)
            compare(note.text, backend.deviceManager.unservedReason("tuner"))
            var words = null
            tryVerify(function() {
                words = findItem(scene.Window.window.contentItem, "tunerNoteContent")
                return words !== null && words.visible
            }, 5000, "the note's bubble shows")
            return words
        }

        function test_aScreenButtonUnderTheTunerNoteTakesTheClick_data() {
            return [{ tag: "1440", width: 1440, height: 900 }, { tag: "1100", width: 1100, height: 700 }]
        }
        function test_aScreenButtonUnderTheTunerNoteTakesTheClick(data) {
            scene.width = data.width
            scene.height = data.height
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            var layout = createTemporaryObject(component, scene, { width: data.width, height: data.height })
            verify(layout !== null)
            tryCompare(findChild(layout, "connectionStatusText"), "text", "Connected", 20000)
            tryCompare(backend.deviceManager, "simulatedDeviceConnected", true, 20000)
            tryCompare(findChild(layout, "tunerButton"), "enabled", true, 5000)

            var words = showTunerNote(layout)
            saveWindowScreenshot(layout, "tuner_note_over_screen_buttons_" + data.tag)
            var covered = []
            var screens = ["songs", "setlists", "irs", "frontPanel", "settings"]
            for (var i = 0; i < screens.length; ++i) {
                if (overlaps(words, findChild(layout, screens[i] + "ScreenButton")))
                    covered.push(screens[i])
            }
            verify(covered.length > 0, "the note hangs over some screen buttons")

            for (i = 0; i < covered.length; ++i) {
                if (i > 0)
                    words = showTunerNote(layout)
                // A click where the words and the button meet.
                var button = findChild(layout, covered[i] + "ScreenButton")
                var at = words.mapToItem(button, 0, 0)
                var left = Math.max(0, at.x), right = Math.min(button.width, at.x + words.width)
                var top = Math.max(0, at.y), bottom = Math.min(button.height, at.y + words.height)
                mouseClick(button, (left + right) / 2, (top + bottom) / 2)
                tryCompare(layout, "screen", covered[i])
                tryCompare(findChild(layout, "tunerNote"), "visible", false, 5000)
                compare(words.visible, false, "the note went away with the click")
            }
        }
    }
}
