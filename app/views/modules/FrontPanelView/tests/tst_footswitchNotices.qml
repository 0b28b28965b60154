import QtQuick 2.15
import QtTest 1.15
import com.quarne.Enums 1.0
import com.quarne.Mailbox 1.0
import ViewTests 1.0
import FrontPanelView 1.0

// The footswitches' notices, which the window's notice area leaves to this screen, are shown here and go by
// their close marks.
Item {
    id: scene
    width: 1440
    height: 900

    FrontPanelView {
        id: panel
        anchors.fill: parent
    }

    ViewTestCase {
        name: "FootswitchNotices"

        // The hints of the two footswitch modes say nearly the same: one banner shows the newest, and its
        // close mark dismisses both.
        function test_theFootswitchNoticesAreShownAsOneBannerAndDismissed() {
            PostalService.postMessage(MailboxEventType.FootswitchPresetsModeInfo)
            PostalService.postMessage(MailboxEventType.FootswitchEffectsModeInfo)
            var shown = function() {
                var cards = []
                for (var i = 0; i < 2; ++i) {
                    var card = findChild(panel, "footswitchNotice_" + i)
                    if (card && card.visible)
                        cards.push(card)
                }
                return cards
            }
            tryVerify(function() { return findChild(panel, "footswitchNotice_1") !== null }, 5000, "both posted")
            tryCompare(shown(), "length", 1)
            compare(shown()[0].text,
                    "Select Footswitch To Toggle. Select Footswitch Display To Edit. Drag & Drop Footswitch To Reorder",
                    "the newest")
            saveScreenshot(panel, "front_panel_footswitch_notices")

            var close = findChild(shown()[0], "snackbarClose")
            verify(close.visible, "may be dismissed")
            mouseClick(close)
            tryVerify(function() { return findChild(panel, "footswitchNotice_0") === null }, 5000, "all dismissed")
        }
    }
}
