import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import com.quarne.Enums 1.0
import com.quarne.Mailbox 1.0
import ViewTests 1.0

// At the window's usual and smallest sizes no note takes a control's place: the tuner's refusal hangs below
// the screen buttons, covering none of them, and a click on one opens its screen and puts the note away; two
// notices at once leave the screen below them uncovered.
Item {
    id: scene
    width: 1440
    height: 900

    ViewTestCase {
        id: testCase
        name: "NotesCoverNothing"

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
            // The button itself is disabled over the simulated device: its refusal is asked for as the
            // button's handler asks for it.
            findChild(layout, "tempoAndTuner").toggleTuner()
            tryCompare(note, "visible", true, 5000)
            compare(note.text, backend.deviceManager.unservedReason("tuner"))
            var words = null
            tryVerify(function() {
                words = findItem(scene.Window.window.contentItem, "tunerNoteContent")
                return words !== null && words.visible
            }, 5000, "the note's bubble shows")
            return words
        }

        function sizes() {
            return [{ tag: "1440", width: 1440, height: 900 }, { tag: "1100", width: 1100, height: 700 }]
        }
        function createLayout(data) {
            scene.width = data.width
            scene.height = data.height
            var component = Qt.createComponent("qrc:/content/MainLayouts/DesktopLayout.qml")
            compare(component.status, Component.Ready, component.errorString())
            var layout = createTemporaryObject(component, scene, { width: data.width, height: data.height })
            verify(layout !== null)
            tryCompare(findChild(layout, "connectionStatusText"), "text", "Connected", 20000)
            return layout
        }

        function cleanup() {
            PostalService.discardMessage(MailboxEventType.MyDownloadsLimitReached)
            PostalService.discardMessage(MailboxEventType.CannotAddSecondMicSecondCab)
        }

        function test_theTunerNoteCoversNoScreenButton_data() { return sizes() }
        function test_theTunerNoteCoversNoScreenButton(data) {
            var layout = createLayout(data)
            tryCompare(backend.deviceManager, "simulatedDeviceConnected", true, 20000)

            var words = showTunerNote(layout)
            var box = findItem(scene.Window.window.contentItem, "tunerNoteBox")
            verify(box !== null)
            waitForRendering(layout)
            saveWindowScreenshot(layout, "tuner_note_below_screen_buttons_" + data.tag)
            var screens = ["editor", "cloud", "songs", "setlists", "irs", "frontPanel", "settings"]
            for (var i = 0; i < screens.length; ++i)
                verify(!overlaps(box, findChild(layout, screens[i] + "ScreenButton")),
                       "the note covers the " + screens[i] + " screen button")
            verify(!overlaps(box, findChild(layout, "screenBar")), "the note hangs below the screen buttons")
            compare(cutTexts(box), [], "the note reads whole")

            // A click on a screen button opens its screen and puts the note away.
            mouseClick(findChild(layout, "songsScreenButton"))
            tryCompare(layout, "screen", "songs")
            tryCompare(findChild(layout, "tunerNote"), "visible", false, 5000)
            compare(words.visible, false, "the note went away with the click")
        }

        // The report's popup leaves the cloud screen's Sign in uncovered and clickable, and its × closes it.
        function test_theReportLeavesSignInUncovered_data() { return sizes() }
        function test_theReportLeavesSignInUncovered(data) {
            var layout = createLayout(data)
            clickSettled(findChild(layout, "cloudScreenButton"))
            tryVerify(function() { return findChild(layout, "cloudSlot").loaded }, 10000, "the cloud screen is shown")
            var signIn = findChild(layout, "cloudAccountTab")
            tryCompare(signIn, "text", "Sign in", 10000)
            mouseClick(findChild(layout, "reportProblemButton"))
            var popup = null
            tryVerify(function() { popup = findChild(layout, "reportProblemPopup"); return popup !== null && popup.opened },
                      5000, "the report's popup opens")
            var panel = popup.contentItem
            waitForRendering(layout)
            saveWindowScreenshot(layout, "report_problem_on_cloud_" + data.tag)
            verify(!overlaps(panel, signIn), "the popup covers the Sign in button")
            verify(!overlaps(panel, findChild(layout, "upperRibbon")), "the popup covers the ribbon")
            var close = findChild(layout, "reportProblemClose")
            verify(close !== null && close.visible && overlaps(close, panel), "the popup shows its close control")
            mouseClick(close)
            tryCompare(popup, "opened", false)

            // With the popup open, Sign in takes the click.
            mouseClick(findChild(layout, "reportProblemButton"))
            tryCompare(popup, "opened", true)
            mouseClick(signIn)
            tryCompare(findChild(layout, "cloudPresets"), "page", "account")
            tryCompare(popup, "opened", false)
        }

        // The notices shown, where they are drawn.
        function shownNotices(host) {
            var shown = []
            var visit = function(item) {
                var shownHere = item.visible && item.opacity > 0
                if (!shownHere)
                    return
                if ((item.objectName === "snackbar" || /^notice_/.test(item.objectName)) && item.height > 0)
                    shown.push(item)
                for (var i = 0; i < item.children.length; ++i)
                    visit(item.children[i])
            }
            visit(host)
            return shown
        }

        function test_twoNoticesLeaveTheSignInButtonUncovered_data() { return sizes() }
        function test_twoNoticesLeaveTheSignInButtonUncovered(data) {
            var layout = createLayout(data)
            clickSettled(findChild(layout, "cloudScreenButton"))
            tryVerify(function() { return findChild(layout, "cloudSlot").loaded }, 10000, "the cloud screen is shown")
            var signIn = findChild(layout, "cloudAccountTab")
            tryCompare(signIn, "text", "Sign in", 10000)
            PostalService.postMessage(MailboxEventType.MyDownloadsLimitReached)
            PostalService.postMessage(MailboxEventType.CannotAddSecondMicSecondCab)
            var host = findChild(layout, "snackbarHost")
            tryCompare(host, "count", 2)
            tryCompare(findChild(host, "snackbar"), "opacity", 1)
            waitForLayout(signIn)
            saveScreenshot(layout, "two_notices_cloud_" + data.tag)

            var notices = shownNotices(host)
            verify(notices.length > 0)
            for (var i = 0; i < notices.length; ++i)
                verify(!overlaps(notices[i], signIn), notices[i].text + " covers the Sign in button")
            mouseClick(signIn)
            tryCompare(findChild(layout, "cloudPresets"), "page", "account")
        }
    }
}
