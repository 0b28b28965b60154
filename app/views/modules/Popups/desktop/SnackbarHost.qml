import QtQuick 2.15
import com.quarne.Mailbox 1.0
import Singletones 1.0
import SharedComponents 1.0

// The window's place for notices: the best notice the mailbox holds for the tags below, as a snackbar.
// Notices that belong to a screen of their own (uploads, the footswitch modes, the impulse-response
// import) are left to that screen.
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

    Mailbox {
        id: mailbox
        tags.include: ["hardware", "presets", "scenes", "songs", "setlists", "looper", "sdcard", "export", "save",
                       "block_presets", "assignments", "second_mic", "second_cab", "cabinet_settings", "wifi",
                       "edit_drawer", "IR", "cloud"]
        tags.exclude: ["uploads", "footswitch_presets_mode_info", "footswitch_effects_mode_info", "IRImportFiles"]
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
    }
}
