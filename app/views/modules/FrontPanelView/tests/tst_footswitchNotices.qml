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

        function test_theFootswitchNoticesAreShownAndDismissed() {
            PostalService.postMessage(MailboxEventType.FootswitchPresetsModeInfo)
            PostalService.postMessage(MailboxEventType.FootswitchEffectsModeInfo)
            var texts = function() {
                var shown = []
                for (var i = 0; i < 2; ++i) {
                    var card = findChild(panel, "footswitchNotice_" + i)
                    if (card)
                        shown.push(card.text)
                }
                return shown.sort()
            }
            tryCompare(texts(), "length", 2)
            tryVerify(function() {
                return texts().join("|") === ["Select Footswitch To Activate. Select Footswitch Display To Edit. Drag & Drop Footswitch To Reorder",
                                             "Select Footswitch To Toggle. Select Footswitch Display To Edit. Drag & Drop Footswitch To Reorder"].join("|")
            }, 5000, texts().join("|"))
            saveScreenshot(panel, "front_panel_footswitch_notices")

            for (var left = 2; left > 0; --left) {
                var card = findChild(panel, "footswitchNotice_0")
                var close = findChild(card, "snackbarClose")
                verify(close.visible, "may be dismissed")
                mouseClick(close)
                tryVerify(function() { return texts().length === left - 1 }, 5000)
            }
        }
    }
}
