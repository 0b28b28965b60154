import QtQuick 2.15
import com.quarne.Mailbox 1.0
import Singletones 1.0
import SharedComponents 1.0

// The window's place for notices: every notice the mailbox holds for the tags below, as snackbars in the
// mailbox's own order. The top one sits in the host's own place; the others hang below it, so that a notice
// which stays for the whole session ("No Internet Connection Detected") never hides another. The notice
// posted last is outlined. Notices that belong to a screen of their own (uploads, the footswitch modes,
// the impulse-response import) are left to that screen.
Item {
    id: root
    objectName: "snackbarHost"

    readonly property bool showing: !mailbox.isEmpty
    readonly property string text: mailbox.isEmpty ? "" : mailbox.message.text
    // What the snackbar shows: the last notice's text, kept while the snackbar fades out after it went.
    property string shownText: ""
    onTextChanged: if (text !== "") shownText = text

    implicitWidth: LayoutMetrics.snackbarWidth
    implicitHeight: LayoutMetrics.snackbarHeight

    readonly property var includedTags: ["hardware", "presets", "scenes", "songs", "setlists", "looper", "sdcard", "export", "save",
                       "block_presets", "assignments", "second_mic", "second_cab", "cabinet_settings", "wifi",
                       "edit_drawer", "IR", "cloud"]
    readonly property var excludedTags: ["uploads", "footswitch_presets_mode_info", "footswitch_effects_mode_info",
                                         "IRImportFiles"]
    // Every notice shown, the top one included.
    readonly property int count: notices.count

    Mailbox {
        id: mailbox
        tags.include: root.includedTags
        tags.exclude: root.excludedTags
    }
    NoticeList {
        id: notices
        tags.include: root.includedTags
        tags.exclude: root.excludedTags
    }

    Snackbar {
        objectName: "snackbar"
        anchors.fill: parent
        visible: opacity > 0
        opacity: root.showing ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.animationMs } }
        text: root.shownText
        critical: !mailbox.isEmpty && mailbox.message.severity === EventSeverity.Critical
        discardable: !mailbox.isEmpty && mailbox.message.discardable
        onDiscardRequested: mailbox.message.discard()
        border.color: root.showing && notices.newestRow === 0 ? Theme.accent : Theme.border
    }

    // The notices below the top one, in the mailbox's order.
    Column {
        objectName: "moreNotices"
        y: root.height + spacing
        width: root.width
        spacing: Theme.spacing / 2
        Repeater {
            model: notices
            delegate: Snackbar {
                objectName: "notice_" + index
                width: parent.width
                height: index > 0 ? root.height : 0
                visible: index > 0
                text: model.text
                critical: model.severity === EventSeverity.Critical
                discardable: model.discardable
                border.color: index === notices.newestRow ? Theme.accent : Theme.border
                onDiscardRequested: notices.discard(index)
            }
        }
    }
}
