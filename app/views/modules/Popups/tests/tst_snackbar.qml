import QtQuick 2.15
import QtTest 1.15
import com.quarne.Enums 1.0
import com.quarne.Mailbox 1.0
import ViewTests 1.0
import Popups 1.0
import Singletones 1.0

// Notices from the mailbox shown as snackbars.
Item {
    id: scene
    width: 520
    height: 240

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
            PostalService.discardMessage(MailboxEventType.NoInternet)
            PostalService.discardMessage(MailboxEventType.CannotAddSecondMicSecondCab)
            tryCompare(host, "showing", false)
            tryCompare(host, "count", 0)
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
    
        // "No Internet Connection Detected" stays for the whole session and comes first in the mailbox; the
        // two notices posted after it are shown below it, each reachable, the newest outlined.
        function test_aLastingNoticeHidesNoOther() {
            PostalService.postMessage(MailboxEventType.NoInternet)
            PostalService.postMessage(MailboxEventType.MyDownloadsLimitReached)
            PostalService.postMessage(MailboxEventType.CannotAddSecondMicSecondCab)
            tryCompare(host, "count", 3)
            tryCompare(host, "text", "No Internet Connection Detected")
            var top = findChild(host, "snackbar")
            tryCompare(top, "opacity", 1)
            compare(findChild(top, "snackbarClose").visible, false, "the lasting notice is not dismissed by the user")

            var texts = []
            var newest = null
            for (var row = 1; row < 3; ++row) {
                var card = findChild(host, "notice_" + row)
                verify(card !== null && card.visible && card.height > 0, "notice " + row + " is shown")
                verify(card.mapToItem(host, 0, 0).y >= host.height, "notice " + row + " hangs below the top one")
                texts.push(card.text)
                compare(findChild(card, "snackbarClose").visible, true, card.text + " may be dismissed")
                if (card.text === "Presets are limited to two impulse responses")
                    newest = card
            }
            compare(texts.sort(), ["Downloaded Presets Limit Reached", "Presets are limited to two impulse responses"])
            verify(newest !== null, "the newest notice is shown")
            compare(String(newest.border.color), String(Theme.accent), "the newest notice is outlined")
            saveScreenshot(scene, "snackbar_three_notices")

            // Each dismissable notice goes by its own close mark; the lasting one stays on top.
            mouseClick(findChild(newest, "snackbarClose"))
            tryCompare(host, "count", 2)
            var other = findChild(host, "notice_1")
            compare(other.text, "Downloaded Presets Limit Reached")
            mouseClick(findChild(other, "snackbarClose"))
            tryCompare(host, "count", 1)
            compare(host.text, "No Internet Connection Detected")
        }
    }
}
