import QtQuick 2.15
import QtTest 1.15
import com.quarne.Enums 1.0
import com.quarne.Mailbox 1.0
import ViewTests 1.0
import Popups 1.0

// Notices from the mailbox shown as snackbars.
Item {
    id: scene
    width: 520
    height: 80

    SnackbarHost {
        id: host
        x: 20
        y: 18
    }

    ViewTestCase {
        id: testCase
        name: "Snackbar"

        function cleanup() {
            PostalService.discardMessage(MailboxEventType.UserPresetsFull)
            PostalService.discardMessage(MailboxEventType.MyDownloadsLimitReached)
            tryCompare(host, "showing", false)
        }

        function test_aNoticeIsShown() {
            PostalService.postMessage(MailboxEventType.UserPresetsFull)
            tryCompare(host, "showing", true)
            var snackbar = findChild(host, "snackbar")
            tryCompare(findChild(snackbar, "snackbarText"), "text", "Preset Limit Reached")
            tryCompare(snackbar, "opacity", 1)
            compare(findChild(snackbar, "snackbarClose").visible, false, "this notice is not dismissed by the user")
            saveScreenshot(scene, "snackbar_notice")
        }

        function test_aDiscardableNoticeIsDismissedByItsCloseMark() {
            PostalService.postMessage(MailboxEventType.MyDownloadsLimitReached)
            tryCompare(host, "text", "Downloaded Presets Limit Reached")
            tryCompare(findChild(host, "snackbar"), "opacity", 1)
            var close = findChild(host, "snackbarClose")
            compare(close.visible, true)
            saveScreenshot(scene, "snackbar_discardable")
            mouseClick(close)
            tryCompare(host, "showing", false)
            // The fading snackbar keeps its text instead of fading out empty.
            compare(findChild(host, "snackbarText").text, "Downloaded Presets Limit Reached")
        }
    }
}
