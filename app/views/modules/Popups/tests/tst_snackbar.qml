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

        // Each case starts and ends with no notice. The editor's start posts "No Internet Connection
        // Detected" until the cloud's first check answers, which on a busy machine comes after the first case
        // has begun: left in the mailbox, that notice took the host's place once the case closed its own.
        function discardAll() {
            PostalService.discardMessage(MailboxEventType.UserPresetsFull)
            PostalService.discardMessage(MailboxEventType.MyDownloadsLimitReached)
            PostalService.discardMessage(MailboxEventType.NoInternet)
            PostalService.discardMessage(MailboxEventType.CannotAddSecondMicSecondCab)
            tryCompare(host, "showing", false)
            tryCompare(host, "count", 0)
        }
        function init() { discardAll() }
        function cleanup() { discardAll() }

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
    
        // A notice that stays ("Preset Limit Reached", which the user cannot dismiss) never hides a newer one:
        // the notice posted last takes the host's place, outlined, and the others are counted beside it. They
        // hang below it, each reachable, only while that count is opened: below the host lie a screen's controls.
        function test_aLastingNoticeHidesNoOther() {
            PostalService.postMessage(MailboxEventType.UserPresetsFull)
            tryCompare(host, "text", "Preset Limit Reached")
            PostalService.postMessage(MailboxEventType.MyDownloadsLimitReached)
            tryCompare(host, "text", "Downloaded Presets Limit Reached")
            PostalService.postMessage(MailboxEventType.CannotAddSecondMicSecondCab)
            tryCompare(host, "count", 3)
            tryCompare(host, "text", "Presets are limited to two impulse responses")
            var top = findChild(host, "snackbar")
            tryCompare(top, "opacity", 1)
            compare(String(top.border.color), String(Theme.accent), "the newest notice is outlined")
            compare(findChild(top, "snackbarClose").visible, true, "the newest notice may be dismissed")
            var more = findChild(host, "moreNoticesButton")
            compare(more.visible, true)
            compare(more.text, "2 more")
            var topAt = top.mapToItem(host, 0, 0)
            var moreAt = more.mapToItem(host, 0, 0)
            verify(topAt.x + top.width <= moreAt.x && moreAt.x + more.width <= host.width + 0.5,
                   "the count stands beside the notice, inside the host")
            compare(findChild(host, "moreNotices").visible, false, "nothing hangs below the host unasked")
            saveScreenshot(scene, "snackbar_three_notices_folded")

            mouseClick(more)
            tryCompare(findChild(host, "moreNotices"), "visible", true)
            var texts = []
            for (var row = 0; row < 3; ++row) {
                var card = findChild(host, "notice_" + row)
                if (row === host.topRow) {
                    compare(card.visible, false, "the top notice is not shown twice")
                    continue
                }
                verify(card !== null && card.visible && card.height > 0, "notice " + row + " is shown")
                verify(card.mapToItem(host, 0, 0).y >= host.height, "notice " + row + " hangs below the top one")
                texts.push(card.text)
            }
            compare(texts.sort(), ["Downloaded Presets Limit Reached", "Preset Limit Reached"])
            saveScreenshot(scene, "snackbar_three_notices")

            // Each dismissable notice goes by its own close mark; the lasting one stays.
            mouseClick(findChild(top, "snackbarClose"))
            tryCompare(host, "count", 2)
            tryCompare(host, "text", "Downloaded Presets Limit Reached")
            compare(more.text, "1 more")
            mouseClick(findChild(top, "snackbarClose"))
            tryCompare(host, "count", 1)
            compare(host.text, "Preset Limit Reached")
            compare(more.visible, false)
            compare(findChild(host, "moreNotices").visible, false)
            compare(findChild(top, "snackbarClose").visible, false, "the lasting notice is not dismissed by the user")
        }
    }
}
