import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import ViewTests 1.0
import SharedComponents 1.0
import Singletones 1.0

ViewTestCase {
    name: "ConfirmDialog"

    Item {
        id: page
        width: 640
        height: 400
        Rectangle { anchors.fill: parent; color: Theme.background }
        ConfirmDialog {
            id: dialog
            title: "Delete 2 presets?"
            text: "\"Clean Lead\" and \"Crunch\" will be cleared on the device. This cannot be undone."
            confirmText: "Delete"
        }
    }
    SignalSpy { id: accepted; target: dialog; signalName: "accepted" }
    SignalSpy { id: rejected; target: dialog; signalName: "rejected" }

    function init() {
        accepted.clear()
        rejected.clear()
    }

    function openDialog() {
        dialog.ask()
        tryCompare(dialog, "opened", true, 5000)
    }

    // Every way out but the confirm button leaves the owner's data alone.
    function test_ways_out_data() {
        return [
            { tag: "cancel button", how: "cancel" },
            { tag: "escape", how: "escape" },
            { tag: "click beside", how: "outside" },
        ]
    }

    function test_ways_out(data) {
        openDialog()
        if (data.how === "cancel")
            mouseClick(findChild(dialog.contentItem, "confirmDialogCancel"))
        else if (data.how === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(page, 5, 5)
        tryCompare(dialog, "visible", false, 5000)
        compare(accepted.count, 0)
        compare(rejected.count, 1)
    }

    function test_confirm() {
        openDialog()
        saveWindowScreenshot(page, "confirm_dialog")
        mouseClick(findChild(dialog.contentItem, "confirmDialogAccept"))
        tryCompare(dialog, "visible", false, 5000)
        compare(accepted.count, 1)
        compare(rejected.count, 0)
    }
}
